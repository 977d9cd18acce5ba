// The special individual awards report and the award log's consolidation.
#include "reports/special_awards.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "base/error_box.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/whole_file.h"

namespace {

const char* const SortQuestion =
    "Do you want to consolidate the special awards so that all the awards for each person are grouped together? "
    "NOTE: If you have a large league or many awards the sorting may take a few minutes to complete. Please be "
    "patient.";

std::string TodayText() {
    const kit::DateTime now = kit::Svc().Now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.Month, now.Day, now.Year);
    return text;
}

// The line of week w: it holds "week <w>" followed by "." when the line ends with one, so week 5 is not week 50.
bool LineOfWeek(const std::string& line, int week) {
    std::string key = "week" + NumberTextWithBlank(week);
    if (!line.empty() && line.back() == '.') key += ".";
    return line.find(key) != std::string::npos;
}

// The name an award line belongs to: the longest of the names that it begins with, followed by a blank. The names
// are spelt as the log writes them, without trailing blanks but with any leading blank the name keeps. The words
// after the name are not read, so lines logged under earlier sport words stay their person's, and the lines of
// "ANN ADAMS bowled ..." are not also those of ANN (nor those of ANNE). Empty when no name fits.
std::string OwnerOfLine(const std::string& line, const std::vector<std::string>& names) {
    std::string owner;
    for (const std::string& name : names)
        if (name.size() > owner.size() && line.size() > name.size() && line.starts_with(name) &&
            line[name.size()] == ' ')
            owner = name;
    return owner;
}

}  // namespace

std::vector<std::string> SplitLogLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void ConsolidateSpecialAwards() {
    BusyCursorOn();
    const std::string path = LeagueFileWritePath(".DT7");
    std::string bytes;
    int failure = ReadWholeFile(path, bytes);
    if (failure == 0) {
        std::vector<std::string> lines = SplitLogLines(bytes);
        std::stable_sort(lines.begin(), lines.end(), std::greater<>());
        std::string sorted;
        for (const std::string& line : lines) sorted += line + "\r\n";
        failure = ReplaceWholeFile(path, sorted);
    }
    BusyCursorOff();
    if (failure != 0) ShowProgramError(failure, "(E29) special award sorting");
}

void PrintSpecialAwardsLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] {
        ReportEngine& e = reportEngine;
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
        PrintReportLine(e.MarginText + league.LeagueName + " -- SPECIAL INDIVIDUAL AWARDS -- PAGE" +
                        NumberTextWithBlank(e.ReportPageCount));
        PrintReportLine(e.MarginText + TodayText() + " -- WEEK" + NumberTextWithBlank(league.WeeksProcessed) + " OF" +
                        NumberTextWithBlank(league.ScheduledWeeks) + " -- SESSION" +
                        NumberTextWithBlank(league.CurrentSession) + " OF" + NumberTextWithBlank(league.SessionCount) +
                        (reportForm.IncludeTeamName == 1 ? " [team name]" : ""));
        PrintBlankLines(1);
    });
}

void PrintSpecialAwards() {
    const int answer = AskReportQuestion(SortQuestion, "Special Awards Sort",
                                         kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    if (answer == kit::IdYes) ConsolidateSpecialAwards();
    BusyCursorOn();
    std::string bytes;
    const int failure = ReadWholeFile(LeagueFileWritePath(".DT7"), bytes);
    if (failure != 0) {
        BusyCursorOff();
        ShowProgramError(failure, "(E27) special award report");
        return;
    }
    reportEngine.ReportPageCount = 0;
    reportEngine.ReportWidth = 80;
    FitPrinterFont(reportEngine.ReportWidth);
    StartNewPage();
    std::vector<int32_t> weeks = SelectedReportValues(ReportWeekList);
    std::sort(weeks.begin(), weeks.end());
    const std::string bowled = LowerCaseText(TrimBlanks(league.SportTerms[2]));
    std::vector<std::string> names;
    for (const ReportListItem& item : reportForm.Lists[ReportPlayerList]) {
        if (!TrimBlanks(item.Text).empty()) names.push_back(TrimTrailingBlanks(item.Text));
    }
    // The awards are gathered first: the font is fitted to the widest.
    std::vector<std::string> awards;
    for (const std::string& line : SplitLogLines(bytes)) {
        const std::string owner = OwnerOfLine(line, names);
        if (owner.empty()) continue;
        for (int week : weeks) {
            if (!LineOfWeek(line, week)) continue;
            const std::string date =
                TrimBlanks(league.WeekDates[week]).size() == 8 ? "(" + league.WeekDates[week] + ")" : std::string();
            for (const ReportListItem& item : reportForm.Lists[ReportPlayerList]) {
                if (!item.Selected) continue;
                if (TrimTrailingBlanks(item.Text) != owner) continue;
                std::string award = line;
                if (reportForm.IncludeTeamName == 1 && !bowled.empty()) {
                    const std::size_t at = award.find(bowled);
                    if (at != std::string::npos) award.insert(at, "[" + TrimBlanks(TeamLabelOfName(item.Text)) + "] ");
                }
                awards.push_back(award + date);
            }
        }
    }
    WidenReportFor(awards);
    for (const std::string& award : awards) {
        if (ReportOutputStopped()) break;
        PrintSpecialAwardsLine(reportEngine.MarginText + award, 0);
    }
    BusyCursorOff();
}

void RegisterSpecialAwardsGenerator() {
    RegisterReportGenerator(8, PrintSpecialAwards);
}
