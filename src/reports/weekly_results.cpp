// The team and bowler weekly results reports.
#include "reports/weekly_results.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"

namespace {

// Prints the game scores of the chosen weeks in two reports, one with pages per team and one
// listing the bowlers of all active teams. Both read one score record at a time into
// league.ScoreRecord, from which GameRows and ExtraStatsRow build the rows, so a record must be
// used up before the next is read. The generators fill the shared current first, because
// PrintTeamWeeklyLine and PrintPlayerWeeklyLine take their page headers from it when the first
// line reaches an empty page. If extra statistics are switched on, a second pass prints them on
// pages of their own.
constexpr int RowWidth = 80;
constexpr int ResultsPass = 0;
constexpr int ExtraStatsPass = -1;

// What a generator and its page header share.
struct WeeklyReport {
    int week = 0;
    // Filled by the team report; the bowler report's header works the session out from the week
    // instead.
    int session = 0;
    std::string subjectName;
    // Found from the team's name for each listed team; the score records, the opponent and the
    // points in the header are all looked up with it.
    int teamSlot = 0;
    std::string opponent;
};
WeeklyReport current;

std::vector<int> PassesOfReport() {
    // The results pass is always present and comes first, which is why the extra pass can start
    // its own page without leaving an empty one.
    std::vector<int> passes{ResultsPass};
    if (league.ShowExtraStatAwards != 0) passes.push_back(ExtraStatsPass);
    return passes;
}

std::string PinHeading() {
    // Four characters is the width of the dashes under this heading; a longer word is cut so that
    // the columns after it stay in place.
    return FixedText(UpperCaseText(league.SportTerms[6]) + "S", 4);
}

std::string PlayerHeading() {
    return FixedText(UpperCaseText(league.SportTerms[4]), 20);
}

std::string NameText(int name) {
    // An index outside the name table gives blanks of the full width, so a row keeps its columns
    // even without a usable name.
    if (name < 0 || name > MaxNameIndex) return std::string(20, ' ');
    return FixedText(league.NameTable[name], 20);
}

int GamesInSeries() {
    // The limit bounds the index into the scores of a record, whatever the league setting holds.
    return std::clamp(static_cast<int>(league.GamesPerSeries), 0, 12);
}

int ExtraStats() {
    // Ten is also the size of the totals array in PrintTeamPass and the number of columns in the
    // heading, so a larger setting can overrun neither.
    return std::clamp(static_cast<int>(league.ExtraStatCount), 0, 10);
}

int Positions() {
    return std::clamp(static_cast<int>(league.PlayersPerWeek), 0, 20);
}

// The legend of the extra statistics and their column heading, as both reports print them.
void PrintExtraStatsHeading() {
    const std::string& margin = reportEngine.MarginText;
    PrintReportLine(margin + "EXTRA STATISTICS");
    // Three names go on a line: with seven statistics the lines hold 1 to 3, 4 to 6, and 7 alone.
    for (int k = 1; k <= ExtraStats(); k += 3) {
        std::string legend = margin;
        for (int n = k; n <= std::min(k + 2, ExtraStats()); ++n)
            legend += NumberTextWithBlank(n) + "= " + FixedText(league.ExtraStatNames[n - 1], 20) + " ";
        PrintReportLine(legend);
    }
    PrintBlankLines(1);
    // All ten column numbers are printed even when fewer statistics are in use; the columns left
    // over stay blank in the rows.
    PrintReportLine(reportEngine.FittedMarginText + PlayerHeading() + "  1   2   3   4   5   6   7   8   9  10");
    PrintReportLine(reportEngine.FittedMarginText + "-------------------- --- --- --- --- --- --- --- --- --- ---");
}

void FitForPass(int pass) {
    // The extra statistics need the wider line. The page headers change the font for their own
    // lines, so this is called again before column headings and rows.
    reportEngine.ReportWidth = pass == ExtraStatsPass ? 75 : 70;
    FitPrinterFont(reportEngine.ReportWidth);
}

// The extra statistics row of a bowler: name and the values of the record in hand.
std::string ExtraStatsRow(const std::string& name) {
    const int offset = reportEngine.FittedMarginWidth;
    std::string row(RowWidth, ' ');
    PlaceField(row, offset, 1, name);
    for (int j = 0; j < ExtraStats(); ++j)
        PlaceField(row, offset, 22 + 4 * j,
                   FormatNumberRight(static_cast<float>(league.ScoreRecord.ExtraStatValues[j]), 3));
    return row;
}

// The caller supplies the words because the two reports have different room. In the bowler report
// the note starts at 49 and INCOMPLETE at 56, so "ROVING SUB" would run into it where "ROVING"
// ends at 54.
std::string TypeNote(int type, const char* substitute, const char* roving) {
    switch (type) {
        case PlayerSubstitute:
            return substitute;
        case PlayerRovingSub:
            return roving;
        case PlayerRegularAbsent:
            return "ABSENT";
        default:
            return "";
    }
}

// The game rows of the record in hand: game, score, handicap and their sum (in a field of totalWidth), and the
// "SUM" row after them; noteFirstRow adds the notes of the first row.
std::vector<std::string> GameRows(int offset, int totalWidth, const std::function<void(std::string&)>& noteFirstRow) {
    // With games of 150, 160 and 170 and a handicap of 20, the rows total 170, 180 and 190, and
    // the SUM row shows 480, 60 and 540.
    const PlayerWeekRecord& r = league.ScoreRecord;
    const int games = GamesInSeries();
    std::vector<std::string> rows;
    long sum = 0;
    for (int g = 0; g < games; ++g) {
        std::string row(RowWidth, ' ');
        PlaceField(row, offset, 1, FormatNumberRight(static_cast<float>(g + 1), 4));
        PlaceField(row, offset, 6, FormatNumberRight(static_cast<float>(r.GameScores[g]), 4));
        PlaceField(row, offset, 11, FormatNumberRight(static_cast<float>(r.WeekHandicap), 3));
        PlaceField(row, offset, 15,
                   FormatNumberRight(static_cast<float>(r.WeekHandicap + r.GameScores[g]), totalWidth));
        sum += r.GameScores[g];
        // The caller's notes are written into the first row before it is stored, as the list
        // receives a copy. With no games in the series there is no first row and the notes are not
        // called.
        if (g == 0) noteFirstRow(row);
        rows.push_back(row);
    }
    // The handicap is given per game, so the series gets it once for every game.
    const long handicap = static_cast<long>(r.WeekHandicap) * games;
    std::string row(RowWidth, ' ');
    PlaceField(row, offset, 2, "SUM");
    PlaceField(row, offset, 6, FormatNumberRight(static_cast<float>(sum), 4));
    PlaceField(row, offset, 11, FormatNumberRight(static_cast<float>(handicap), 3));
    PlaceField(row, offset, 15, FormatNumberRight(static_cast<float>(handicap + sum), totalWidth));
    // This row is added even when there are no games, so the result is never empty and callers may
    // use its last element.
    rows.push_back(row);
    return rows;
}

// One team's positions in one pass.
void PrintTeamPass(int pass) {
    // The generator has already started the page for the results pass; the extra pass needs a new
    // one to get its own headings.
    if (pass == ExtraStatsPass) StartNewPage();
    std::array<long, 10> sums{};
    for (int p = 1; p <= Positions(); ++p) {
        int name = 0;
        ReadScoreRecord(current.week, current.teamSlot, p, name);
        // A reference to the shared record, not a copy: its contents change with the next
        // ReadScoreRecord.
        const PlayerWeekRecord& r = league.ScoreRecord;
        const std::string nameText = NameText(name);
        // One forfeited record ends the whole pass for the team: later positions are not read and
        // no team total is printed. Positions before it have already been printed.
        if (r.ForfeitFlag != 0) {
            PrintTeamWeeklyLine("THIS WEEK WAS FORFEITED", 1, pass);
            PrintTeamWeeklyLine("", pass == ResultsPass ? 1 : 0, pass);
            return;
        }
        if (pass == ResultsPass) {
            FitForPass(pass);
            // The lambda holds the name and the record by reference, which works because GameRows
            // calls it before this position is left.
            const auto notes = [&](std::string& row) {
                PlaceField(row, reportEngine.MarginWidth, 21, nameText);
                PlaceField(row, reportEngine.MarginWidth, 42, TypeNote(r.PlayerType, "SUBSTITUTE", "ROVING SUB"));
                if (r.IncompleteGames > 0) PlaceField(row, reportEngine.MarginWidth, 53, "INCOMPLETE");
            };
            for (const std::string& row : GameRows(reportEngine.MarginWidth, 5, notes))
                PrintTeamWeeklyLine(row, 0, pass);
        } else {
            FitForPass(pass);
            // Added up position by position, since the totals are printed after the last one.
            for (int j = 0; j < ExtraStats(); ++j) sums[j] += r.ExtraStatValues[j];
            PrintTeamWeeklyLine(ExtraStatsRow(nameText), 0, pass);
            // The total belongs inside the loop's last round, so a league with no positions prints
            // neither rows nor a total.
            if (p == Positions()) {
                PrintTeamWeeklyLine(
                    reportEngine.FittedMarginText + "-------------------- --- --- --- --- --- --- --- --- --- ---", 0,
                    pass);
                const int offset = reportEngine.FittedMarginWidth;
                std::string total(RowWidth, ' ');
                PlaceField(total, offset, 10, "Team Total");
                for (int j = 0; j < ExtraStats(); ++j)
                    PlaceField(total, offset, 22 + 4 * j, FormatNumberRight(static_cast<float>(sums[j]), 3));
                PrintTeamWeeklyLine(total, 0, pass);
            }
        }
        // The blank line separates the game blocks of the results pass; the extra pass has one row
        // per bowler and needs none.
        PrintTeamWeeklyLine("", pass == ResultsPass ? 1 : 0, pass);
    }
}

// One listed record of the bowler report in the results pass.
void PrintPlayerResults(int team, const std::string& nameText) {
    FitForPass(ResultsPass);
    const PlayerWeekRecord& r = league.ScoreRecord;
    const int offset = reportEngine.FittedMarginWidth;
    const auto notes = [&](std::string& row) {
        // The points end at column 26, the last one under the WON dashes, and the name follows at
        // 28.
        PlaceFieldRight(row, offset, 26, FormatDecimals(r.WeekPoints, 1));
        PlaceField(row, offset, 28, nameText);
        PlaceField(row, offset, 49, TypeNote(r.PlayerType, "SUB", "ROVING"));
        if (r.IncompleteGames > 0) PlaceField(row, offset, 56, "INCOMPLETE");
    };
    std::vector<std::string> rows = GameRows(offset, 4, notes);
    if (reportForm.IncludeTeamName == 1)
        PlaceField(rows.back(), offset, 49, "[" + TrimBlanks(NameText(league.RosterTable[team][0])) + "]");
    // Stops before the last row, which is printed separately with the blank line that sets this
    // bowler off from the next.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) PrintPlayerWeeklyLine(rows[i], 0, ResultsPass);
    PrintPlayerWeeklyLine(rows.back(), 1, ResultsPass);
}

}  // namespace

void PrintTeamWeeklyLine(const std::string& text, int blankLines, int pass) {
    PrintLineUnderHeader(text, blankLines, [&] {
        ReportEngine& e = reportEngine;
        const int active = CountActiveTeams(current.teamSlot);
        // The week's points are indexed by the result of CountActiveTeams for the slot, not by the
        // slot number itself. A result outside the table prints as zero points.
        const float won = active >= 0 && active <= MaxTeamNumber ? league.TeamWeekPoints[active] : 0.0f;
        const std::string title = "P." + NumberTextWithBlank(e.ReportPageCount) + " SESSION" +
                                  NumberTextWithBlank(current.session) + "  WEEK" + NumberTextWithBlank(current.week) +
                                  " OF" + NumberTextWithBlank(league.ScheduledWeeks) + "   " + league.LeagueName +
                                  "  " + GetWeekDate(current.week);
        const std::string result = TrimTrailingBlanks(current.subjectName) + " RESULTS. THEY WON" +
                                   SingleTextWithBlank(won) + " AGAINST " + TrimTrailingBlanks(current.opponent);
        // Both texts are built before the font is chosen, because their lengths vary with the
        // names and the fit has to take them into account.
        FitPrinterFont(WidthForTexts(e.HeaderWidth, {title, result}));
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
        PrintReportLine(e.MarginText + title);
        PrintBlankLines(1);
        PrintReportLine(e.MarginText + result);
        PrintBlankLines(1);
        // Leaves the width of the long title lines and returns to that of the pass, under which
        // the column headings and rows are printed.
        FitForPass(pass);
        if (pass == ExtraStatsPass)
            PrintExtraStatsHeading();
        else {
            PrintReportLine(e.MarginText + "GAME " + PinHeading() + " HCP TOTAL " + PlayerHeading() + "  NOTES");
            PrintReportLine(e.MarginText + "---- ---- --- ----- -------------------- --------------------");
        }
    });
}

void PrintPlayerWeeklyLine(const std::string& text, int blankLines, int pass) {
    PrintLineUnderHeader(text, blankLines, [&] {
        ReportEngine& e = reportEngine;
        // The previous page may have ended in the font fitted to its rows, so the size is reset
        // before the title lines.
        ResetFontSize();
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 0);
        PrintReportLine(e.MarginText + "PAGE" + NumberTextWithBlank(e.ReportPageCount) + " -- SESSION" +
                        NumberTextWithBlank(SessionOfWeek(current.week)) + " -- WEEK" +
                        NumberTextWithBlank(current.week) + " OF" + NumberTextWithBlank(league.ScheduledWeeks) +
                        " -- RESULTS -- " + GetWeekDate(current.week));
        PrintBlankLines(1);
        PrintReportLine(e.MarginText + "LEAGUE: " + league.LeagueName);
        FitForPass(pass);
        PrintBlankLines(1);
        if (pass == ExtraStatsPass)
            PrintExtraStatsHeading();
        else {
            // The heading mentions the team name under the same setting by which
            // PrintPlayerResults writes it on the SUM row.
            const bool teamName = reportForm.IncludeTeamName == 1;
            PrintReportLine(e.MarginText + "GAME " + PinHeading() + " HCP TOTAL  WON   " + PlayerHeading() + "  NOTES" +
                            (teamName ? " [Team Name]" : ""));
            PrintReportLine(e.MarginText + "---- ---- --- ----- ------ -------------------- ---------------------");
        }
    });
}

void PrintTeamWeeklyResults() {
    const ReportGeneratorRun run(0, 70, true);
    const std::vector<int> passes = PassesOfReport();
    const std::vector<int32_t> weeks = SelectedReportValues(ReportWeekList);
    int done = 0;
    for (int week : weeks) {
        if (ReportOutputStopped()) break;
        // The schedule of the week has to be in place before the teams are looked at, as the test
        // for a scheduled team and the opponent's name are about that week.
        ReadScheduleWeek(week);
        current.week = week;
        current.session = SessionOfWeek(week);
        for (const ReportListItem& item : reportForm.Lists[ReportTeamList]) {
            if (!item.Selected || item.Value <= 0) continue;
            current.subjectName = item.Text;
            int name = 0;
            int position = 0;
            // The name is padded to 20 characters, as names are elsewhere in these reports, and
            // the slot found goes straight into the shared state.
            FindPlayerByName(FixedText(item.Text, 20), name, current.teamSlot, position);
            // Tested before the page is started, so a team that is not found or does not play that
            // week leaves no empty page.
            if (current.teamSlot < 1 || IsTeamScheduled(current.teamSlot) == 0) continue;
            StartNewPage();
            // The opponent is part of the page header and must be known before PrintTeamPass
            // prints its first line.
            current.opponent = GetOpponentName(current.teamSlot);
            for (int pass : passes) PrintTeamPass(pass);
        }
        // Counted by weeks: the first of four shows 25.
        kit::Svc().SetProgress(++done * 100 / static_cast<int>(weeks.size()));
    }
}

void PrintPlayerWeeklyResults() {
    const ReportGeneratorRun run(0, 65, true);
    const std::vector<int> passes = PassesOfReport();
    const int slots = std::clamp(static_cast<int>(league.TeamSlotCount), 0, MaxTeamNumber);
    for (int week : SelectedReportValues(ReportWeekList)) {
        if (ReportOutputStopped()) break;
        StartNewPage();
        // Set before the first line of the week, since the header takes both the week and its
        // session from here.
        current.week = week;
        for (int pass : passes) {
            if (pass == ExtraStatsPass) StartNewPage();
            for (int team = 1; team <= slots; ++team) {
                if (IsTeamSlotActive(team) == 0) continue;
                // Progress follows the team slots and so starts again for each pass and each week.
                kit::Svc().SetProgress(team * 100 / std::max(slots, 1));
                for (int p = 1; p <= Positions(); ++p) {
                    int name = 0;
                    ReadScoreRecord(week, team, p, name);
                    // Records with a type of 3 or more are left out. When CreditUnearnedPins is 1
                    // the bound moves to 4, and records of type 3 are listed as well.
                    if (league.ScoreRecord.PlayerType >= 3 + league.CreditUnearnedPins) continue;
                    if (pass == ResultsPass)
                        PrintPlayerResults(team, NameText(name));
                    else {
                        // Fitted before the row is built, because ExtraStatsRow places its columns
                        // from the fitted margin.
                        FitForPass(pass);
                        PrintPlayerWeeklyLine(ExtraStatsRow(NameText(name)), 0, pass);
                    }
                }
            }
        }
    }
    // Puts the fitted size back to the base size after the last row, so that the width of the last
    // pass does not linger in the shared engine state.
    reportEngine.FittedFontSize = static_cast<float>(reportEngine.BaseFontSize);
}

void RegisterWeeklyResultsGenerators() {
    // The numbers are the report types under which the generators are entered: 4 for the teams and
    // 11 for the bowlers.
    RegisterReportGenerator(4, PrintTeamWeeklyResults);
    RegisterReportGenerator(11, PrintPlayerWeeklyResults);
}
