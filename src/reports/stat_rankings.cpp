// The statistic rankings report.
#include "reports/stat_rankings.h"

#include <algorithm>
#include <span>
#include <vector>

#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "weekly/standings.h"

namespace {

// Prints rankings for the chosen sessions and statistics, with a separate table for each group of
// teams or bowlers and each class. PrintStatRankings loads a session's statistics into the shared
// league table and walks the chosen columns, groups and classes. PrintRanking has RankByStatistic
// fill league.RankOrder for one such table and turns the order into rows. The rows go through
// PrintStatRankingsLine, which gets the session, column, group and class with each line because
// the page header is built from them when a page is still empty.
constexpr int RowWidth = 80;
constexpr int CodeTeams = 2;
constexpr int CodeAllBowlers = 3;

// The two numbers serve different ends: code picks the heading word and marks the team group,
// while category is what the ranking and the points calculation are given.
struct RankingGroup {
    int code;
    int category;
};

std::vector<RankingGroup> GroupsOfRankings() {
    std::vector<RankingGroup> groups{{CodeTeams, RankGroupTeams}};
    // Without separate awards the bowlers form one group that shares RankGroupMale with the men's
    // group below; the codes 3 and 1 are what keep their headings apart.
    if (league.SeparateAwardsBySex == 0)
        groups.push_back({CodeAllBowlers, RankGroupMale});
    else {
        groups.push_back({1, RankGroupMale});
        groups.push_back({0, RankGroupFemale});
    }
    return groups;
}

float RankedValue(int name, int column, int category, int decimals) {
    const StatRow& row = league.StatTable[name];
    // With decimals wanted, the average is worked out again from pins and games: 1000 pins in 6
    // games gives 166.67 at two digits. The test for games avoids a division by zero and falls
    // back to the stored average.
    if (column == StatCurrentAverage && decimals > 0 && row[StatGamesPlayed] > 0)
        return row[StatTotalPins] / row[StatGamesPlayed];
    float value = row[column];
    if (column == StatPointsWon) value += ComputePetersonPoints(name, category);
    return value;
}

void PrintRanking(int session, int column, const RankingGroup& group, int classNumber, int decimals,
                  TeamLabels& labels) {
    // PrintStatRankings has already started a page for the first group, so a new one is asked for
    // here once something stands on the current page.
    if (reportEngine.ReportLineCount != 0) StartNewPage();
    int32_t count = 0;
    const std::vector<int32_t> none{0};
    RankByStatistic(count, column, group.category, classNumber, std::span<const int32_t>(none), 0);
    const int offset = reportEngine.MarginWidth;
    const bool teamLabel = reportForm.IncludeTeamName == 1 && group.code != CodeTeams;
    int rank = 0;
    for (int i = 1; i <= count; ++i) {
        if (ReportOutputStopped()) return;
        const int name = league.RankOrder[i];
        const std::string nameText = FixedText(league.NameTable[name], 20);
        // Vacancies are passed over before the rank is counted, so the printed ranks have no gaps:
        // a bowler, a vacancy and another bowler come out as 1 and 2. Equal values still get
        // successive ranks.
        if (nameText.starts_with("*VACANCY")) continue;
        ++rank;
        std::string row(RowWidth, ' ');
        PlaceField(row, offset, 3, FormatNumberRight(static_cast<float>(rank), 2));
        PlaceField(row, offset, 6, nameText);
        PlaceField(row, offset, 29, FormatNumberRight(league.StatTable[name][StatGamesPlayed], 3));
        // Column 41 is the last one under the STATISTIC dashes, so values of different lengths
        // line up at their right end.
        PlaceFieldRight(row, offset, 41, FormatDecimals(RankedValue(name, column, group.category, decimals), decimals));
        if (teamLabel) PlaceField(row, offset, 44, labels.Of(nameText));
        PrintStatRankingsLine(row, 0, session, column, group.code, classNumber);
    }
}

}  // namespace

void PrintStatRankingsLine(const std::string& text, int blankLines, int session, int column, int code,
                           int classNumber) {
    PrintLineUnderHeader(text, blankLines, [&] {
        ReportEngine& e = reportEngine;
        const std::string& margin = e.MarginText;
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
        std::string title = TrimLeadingBlanks(ReportAwardLabel(column)) + " - " +
                            TrimLeadingBlanks(league.CategoryWords[std::clamp(code, 0, 3)]);
        if (code != CodeTeams && league.ClassCount != 1) title += " - CLASS " + NumberToLetter(classNumber);
        PrintReportLine(margin + TrimLeadingBlanks(league.LeagueName) + "  " + UpperCaseText(title));
        PrintBlankLines(1);
        PrintReportLine(margin + GetWeekDate(league.WeeksProcessed) + " -- PAGE" +
                        NumberTextWithBlank(e.ReportPageCount));
        PrintReportLine(margin + "FOR SESSION" + NumberTextWithBlank(session) + " WITH WEEK" +
                        NumberTextWithBlank(league.WeeksProcessed) + " OF" +
                        NumberTextWithBlank(league.ScheduledWeeks) + " COMPLETED");
        // A negative session start marks a session that began with fresh statistics. The range
        // test comes first because it protects the index.
        if (session >= 1 && session <= MaxSession && league.SessionStart[session - 1] < 0)
            PrintReportLine(margin + "Statistics Reset with the Start of this Session");
        PrintBlankLines(1);
        const bool teamLabel = reportForm.IncludeTeamName == 1 && code != CodeTeams;
        PrintReportLine(margin + "RANK  NAME                GAMES STATISTIC" + (teamLabel ? "   TEAM NAME" : ""));
        PrintReportLine(margin + "---- -------------------- ----- ---------" +
                        (teamLabel ? "  --------------------" : ""));
    });
}

void PrintStatRankings() {
    const ReportGeneratorRun run(0, reportEngine.HeaderWidth, true);
    {
        // Every bowler is ranked, however few games he has; the setting and the current table come back on exit.
        GamesToQualifyGuard allBowlers(0);
        KeptStatTable kept;
        TeamLabels labels;
        const int decimals = ReportDecimalDigits();
        const std::vector<int32_t> sessions = SelectedReportValues(ReportSessionList);
        const std::vector<int32_t> columns = SelectedReportValues(ReportAwardList);
        const std::vector<RankingGroup> groups = GroupsOfRankings();
        // A class count of zero still gives one round, so the bowlers are ranked even when no
        // classes are set up.
        const int classes = std::max(league.ClassCount, 1);
        int done = 0;
        for (int session : sessions) {
            if (session < 1 || session > MaxSession) continue;
            kept.Load(session);
            for (int column : columns) {
                // The column later indexes a row of the statistics table, so values outside it are
                // dropped here. After a stop the loops run on without printing.
                if (column < 0 || column > MaxStatColumn - 1 || ReportOutputStopped()) continue;
                StartNewPage();
                for (const RankingGroup& group : groups) {
                    // Teams are not divided into classes and get a single table.
                    const int groupClasses = group.code == CodeTeams ? 1 : classes;
                    for (int k = 1; k <= groupClasses; ++k) PrintRanking(session, column, group, k, decimals, labels);
                }
            }
            // The division is in whole numbers, so two of three sessions show 66; the list cannot
            // be empty inside this loop.
            kit::Svc().SetProgress(++done * 100 / static_cast<int>(sessions.size()));
        }
    }
}

void RegisterStatRankingsGenerator() {
    RegisterReportGenerator(6, PrintStatRankings);
}
