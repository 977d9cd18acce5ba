// The average list of teams, players or substitutes.
#include "reports/average_list.h"

#include <algorithm>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Prints games, total pins, average and handicap, one row for each team, rostered player or
// substitute. PrintAverageList walks the entries of the chosen kind and hands each name index to
// PrintAverageRow, which places the fields in a blank line and passes it to PrintAverageListLine,
// where the page header is added when due. The choice held in reportForm decides the columns of
// both the header and the rows, so the two layouts have to be changed together.
constexpr int RowWidth = 70;

// ReportOnChoice is 0 for teams, 1 for rostered players and 2 for substitutes; only the players'
// list can carry a team name.
bool TeamsChosen() {
    return reportForm.ReportOnChoice == 0;
}

bool TeamNameShown() {
    return reportForm.ReportOnChoice == 1 && reportForm.IncludeTeamName == 1;
}

std::string GroupWord() {
    if (reportForm.ReportOnChoice == 1) return UpperCaseText(league.SportTerms[5]);
    if (reportForm.ReportOnChoice == 2) return "SUBSTITUTES";
    return "TEAMS";
}

void PrintAverageListHeader() {
    const std::string& margin = reportEngine.MarginText;
    reportEngine.ReportHasOutput = 1;
    const std::string title =
        league.LeagueName + " -- AVERAGES LIST -- PAGE" + NumberTextWithBlank(reportEngine.ReportPageCount);
    const std::string weekLine = ReportWeekSessionText() + " -- " + ReportDateText();
    WidenReportFor({title, weekLine});
    PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
    PrintReportLine(margin + title);
    PrintReportLine(margin + GroupWord());
    PrintReportLine(margin + weekLine);
    // The plural heading is fitted to seven places, the width of the pins column in the rule below
    // it.
    const std::string pins = FixedText(UpperCaseText(league.SportTerms[6]) + "S", 7);
    if (TeamsChosen()) {
        PrintReportLine(margin + " NAME                 GAMES  " + pins + "  AVERAGE  HANDICAP");
        PrintReportLine(margin + "--------------------  -----  -------  -------  --------");
        return;
    }
    const bool team = TeamNameShown();
    PrintReportLine(margin + " NAME                 " + FixedText(league.PhoneLabel, 12) + "  GAMES  " + pins +
                    "  AVERAGE  HANDICAP" + (team ? "  TEAM" : ""));
    // The rule without a team is 69 characters long, so one blank puts the team's dashes at column
    // 71, where PrintAverageRow appends the name.
    PrintReportLine(margin + "--------------------  ------------  -----  -------  -------  --------" +
                    (team ? " " + std::string(20, '-') : ""));
}

void PrintAverageRow(int name, int team) {
    // An index outside the name table is moved to its nearest end, so a bad roster entry cannot
    // read past the table.
    const StatRow& row = league.StatTable[std::clamp(name, 0, MaxNameIndex)];
    const int decimals = ReportDecimalDigits();
    const float games = row[StatGamesPlayed];
    // With decimals in use the average is worked out again: 501 pins in 4 games give 125.25.
    // Without decimals, or with no games to divide by, the stored average is printed.
    const float average = decimals != 0 && games != 0 ? row[StatTotalPins] / games : row[StatCurrentAverage];
    const int offset = reportEngine.FittedMarginWidth;
    // Players' fields sit 14 columns further right, after the phone.
    const int shift = TeamsChosen() ? 0 : 14;
    // A row is 70 characters after the margin, so that a team's name appended to it begins at column 71.
    const int margin = std::max(reportEngine.MarginWidth, reportEngine.FittedMarginWidth);
    std::string line(static_cast<std::size_t>(RowWidth + margin), ' ');
    PlaceField(line, offset, 1, ReportNameText(name));
    if (!TeamsChosen())
        PlaceField(line, offset, 23, FixedText(league.PhoneTable[std::clamp(name, 0, MaxNameIndex)], 12));
    PlaceField(line, offset, 23 + shift, FormatNumberRight(games, 5));
    PlaceField(line, offset, 30 + shift, FormatNumberRight(row[StatTotalPins], 7));
    PlaceFieldRight(line, offset, 45 + shift, FormatDecimals(average, decimals));
    PlaceFieldRight(line, offset, 55 + shift, FormatDecimals(row[StatHandicap], decimals));
    // Team and substitute rows pass team 0 and so never get a name appended. Place 0 of a team's
    // roster holds the team's own name index.
    if (team > 0 && TeamNameShown()) line += ReportNameText(league.RosterTable[team][0]);
    PrintAverageListLine(line, 0);
}

}  // namespace

void PrintAverageListLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintAverageListHeader(); });
}

void PrintAverageList() {
    WriteTraceLine("PrintAverageList");
    // The width of the rows: the teams' end with their handicap, the players' after the phone column, and with
    // the team's name after that.
    const ReportGeneratorRun run(1, TeamsChosen() ? 64 : TeamNameShown() ? RowWidth + 20 : RowWidth - 1, true);
    // Both counts are limited to the roster table's bounds, as they serve directly as loop ends
    // and indexes below.
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    if (reportForm.ReportOnChoice == 2) {
        for (int s = 1; s <= std::clamp(league.SubCount, 0, MaxSubNumber); ++s) PrintAverageRow(league.SubList[s], 0);
    } else {
        for (int t = 1; t <= slots; ++t) {
            if (IsTeamSlotActive(t) == 0) continue;
            if (TeamsChosen()) {
                kit::Svc().SetProgress(t * 100 / slots);
                PrintAverageRow(league.RosterTable[t][0], 0);
                continue;
            }
            for (int j = 1; j <= players; ++j) {
                kit::Svc().SetProgress((1 + j) * t * 100 / ((players + 1) * slots));
                PrintAverageRow(league.RosterTable[t][j], t);
            }
        }
    }
}

void RegisterAverageListGenerator() {
    RegisterReportGenerator(13, PrintAverageList);
}
