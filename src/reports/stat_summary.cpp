// The statistical summary of the chosen sessions.
#include "reports/stat_summary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Prints one wide row of statistics per team, player and substitute for the chosen sessions, with
// an optional second pass for the extra statistics. PrintStatSummary loads a session into the
// shared league table, settles where the names stand and runs PrintPass, which walks the team
// slots and then the substitutes. PrintMemberRow builds each row and hands it to
// PrintStatSummaryLine, which puts the matching header on an empty page. The value nameBase
// travels through all of them: it is the offset of the number columns and also tells on which side
// the names are.
constexpr int ResultsPass = 0;
constexpr int ExtraPass = -1;

// Read by the page header, which receives just nameBase and pass; it has to be set before the
// first line of a session is printed.
int reportSession = 0;

// The columns after the points column move right when the points carry more than one decimal.
int Shift() {
    // Zero or one decimal gives no shift, three decimals give 2. Headings and rows of the results
    // pass both use it, so that the wider points column stays under its title.
    return std::max(ReportDecimalDigits() - 1, 0);
}

bool NamesOnRight(int nameBase) {
    // With names on the left nameBase lies 20 columns further in, so equality with the fitted
    // margin can stand for the right side. This holds as long as nameBase was taken under the same
    // fitted width.
    return nameBase == reportEngine.FittedMarginWidth;
}

// The three-character field of an award threshold's digits.
std::string ThresholdField(int which) {
    // The headings read characters 0, 1 and 2 of this text, one on each heading line, so it must
    // be three long even for a short number. A threshold of 200 is read downwards as 2, 0, 0.
    return FixedText(NumberToText(league.AwardThresholdTable[static_cast<std::size_t>(which)][0]), 3);
}

void PrintResultsHeadings(bool right) {
    const std::string& fitted = reportEngine.FittedMarginText;
    const int e = Shift();
    const std::string t2 = ThresholdField(2), t1 = ThresholdField(1), t0 = ThresholdField(0);
    // Names on the left take 20 columns before the numbers, which the first two heading lines have
    // to leave blank.
    const std::string pad = right ? "" : std::string(20, ' ');
    const std::string gap(static_cast<std::size_t>(e), ' ');
    const std::string pins = FixedText(UpperCaseText(league.SportTerms[6]) + "S", 4);
    const std::string name(20, '-');
    PrintReportLine(fitted + pad + t2[0] + "S " + t1[0] + "S " + t0[0] + "G        HIGH HIGH");
    PrintReportLine(fitted + pad + t2[1] + "R " + t1[1] + "R " + t0[1] + "A PCT.   SERS GAME  HIGH HIGH" + gap +
                    "  PTS   ---TOTAL " + pins + "---");
    // The line starts from a std::string because a char added to a literal would move a pointer
    // instead of joining text.
    const std::string third = std::string(1, t2[2]) + "S " + t1[2] + "S " + t0[2] + "M IMPR   HDCP HDCP  SERS GAME" +
                              gap + "  WON   SCRATCH HANDICAP GMS  AVG  HCP";
    PrintReportLine(right ? fitted + third + "  NAME" : fitted + "  NAME" + std::string(14, ' ') + third);
    const std::string dashes = "-- -- -- ----- ----- ---- ----- ---- " + std::string(static_cast<std::size_t>(e), '-') +
                               "------ ------- -------- --- ----- ---";
    // On the left, 19 dashes and a blank make up the 20 columns by which nameBase is moved in.
    PrintReportLine(right ? fitted + dashes + " " + name : fitted + std::string(19, '-') + " " + dashes);
}

void PrintExtraHeadings(bool right) {
    const std::string& fitted = reportEngine.FittedMarginText;
    // The abbreviations are printed downwards: line i carries letter i of all ten, each in a group
    // five columns wide. Padding them to five characters keeps the index valid for shorter ones.
    for (int i = 0; i < 5; ++i) {
        std::string groups;
        for (int j = 0; j < 10; ++j)
            groups +=
                "  " + std::string(1, FixedText(league.ExtraStatAbbrevs[static_cast<std::size_t>(j)], 5)[i]) + "  ";
        // The last of the five lines also carries the titles of the closing columns and the name,
        // so that they sit directly above the dashes.
        if (i == 4) {
            groups += std::string(11, ' ') + "GMS  AVG  HCP";
            const std::string name = "  NAME" + std::string(14, ' ');
            PrintReportLine(right ? fitted + groups + name : fitted + name + groups);
        } else {
            PrintReportLine(right ? fitted + groups + " " + std::string(20, ' ')
                                  : fitted + std::string(20, ' ') + groups);
        }
    }
    const std::string dashes = "---- ---- ---- ---- ---- ---- ---- ---- ---- ----            --- ----- ---";
    PrintReportLine(right ? fitted + dashes + " " + std::string(20, '-')
                          : fitted + std::string(19, '-') + " " + dashes);
}

void PrintSummaryHeader(int nameBase, int pass) {
    ReportEngine& eng = reportEngine;
    eng.ReportHasOutput = 1;
    FitPrinterFont(eng.HeaderWidth);
    if (program.PrintToPrinter == 1) PrintBlankLines(3);
    PrintReportLine(eng.MarginText + "Page" + NumberTextWithBlank(eng.ReportPageCount) + " -- SESSION" +
                    NumberTextWithBlank(reportSession) + " OF" + NumberTextWithBlank(league.SessionCount) +
                    " STATISTICS -- " + GetWeekDate(league.WeeksProcessed));
    if (league.SessionStart[static_cast<std::size_t>(std::clamp(reportSession - 1, 0, MaxSession))] < 0)
        PrintReportLine(eng.MarginText + std::string(6, ' ') + "Statistics Reset At Start of this Session");
    PrintBlankLines(1);
    PrintReportLine(eng.MarginText + ReportLeagueWeekText());
    PrintBlankLines(1);
    // The titles above are printed at the header width. The report width has to be fitted again
    // before the column headings, because these and the rows after them use the fitted margin, and
    // NamesOnRight compares nameBase with it.
    FitPrinterFont(eng.ReportWidth);
    if (pass == ResultsPass)
        PrintResultsHeadings(NamesOnRight(nameBase));
    else
        PrintExtraHeadings(NamesOnRight(nameBase));
}

// Serves teams, players and substitutes alike. Position 0 means the team's own entry; substitutes
// are numbered from 1 and so are never taken for a team.
void PrintMemberRow(int name, int position, int nameBase, int pass) {
    const int e = Shift();
    const bool right = NamesOnRight(nameBase);
    const StatRow& row = league.StatTable[static_cast<std::size_t>(std::clamp(name, 0, MaxNameIndex))];
    // A name on the right is never cut: its line is one character longer than the template.
    std::string line = BuildBlankLineTemplate(94 + e + (right ? 1 : 0));
    const int n = nameBase;
    const auto number = [&](int column, int statColumn, int width) {
        PlaceField(line, n, column, FormatNumberRight(row[static_cast<std::size_t>(statColumn)], width));
    };
    if (pass == ResultsPass) {
        number(1, StatCountOverThird, 2);
        number(4, StatScratchSeriesOver, 2);
        number(7, StatScratchGamesOver, 2);
        PlaceFieldRight(line, n, 14, FormatDecimals(row[StatPercentImproved], 1));
        number(16, StatHighHandicapSeries, 5);
        number(22, StatHighHandicapGame, 4);
        number(27, StatHighScratchSeries, 5);
        number(33, StatHighScratchGame, 4);
        // A team's entry is given category 2 outright. For a bowler the category is read from the
        // row, where it is stored as a float, and is therefore rounded and then held within 0 to
        // 2.
        const int category = position == 0 ? 2 : static_cast<int>(std::lround(row[StatSexOrPosition]));
        const float won = row[StatPointsWon] + ComputePetersonPoints(name, std::clamp(category, 0, 2));
        // The points end at 43 + e and the pins start at 45 + e: with three decimals e is 2, so
        // the field grows by two columns and everything after it moves along.
        PlaceFieldRight(line, n, 43 + e, FormatDecimals(won, ReportDecimalDigits()));
        number(45 + e, StatTotalPins, 7);
        number(53 + e, StatPinsPlusHandicap, 8);
    } else {
        // The extra statistics lie from column 18 of the row onwards: k = 1 reads 18 and prints at
        // 1 + e, k = 10 reads 27 and prints at 46 + e.
        for (int k = 1; k <= std::clamp(league.ExtraStatCount, 0, 10); ++k) number(5 * k - 4 + e, 17 + k, 4);
    }
    number(62 + e, StatGamesPlayed, 3);
    PlaceFieldRight(line, n, 70 + e, FormatDecimals(row[StatCurrentAverage], 1));
    // In the default rounding mode an exact half goes to the even number, so 24.5 prints as 24 and
    // 25.5 as 26.
    PlaceField(line, n, 72 + e, FormatNumberRight(std::nearbyint(row[StatHandicap]), 3));
    const int fitted = reportEngine.FittedMarginWidth;
    // The name is placed from the fitted margin and not from nameBase, which puts it before the
    // numbers on the left and after them on the right.
    PlaceField(line, fitted, right ? 76 + e : 1, ReportNameText(name));
    PrintStatSummaryLine(line, 0, nameBase, pass);
}

void PrintPass(int nameBase, int pass, int session, int sessions) {
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int t = 1; t <= slots; ++t) {
        if (IsTeamSlotActive(t) == 0) continue;
        // Every session of the list has an equal share of the bar: in session 2 of 4, slot 5 of 10
        // gives (100 + 50) / 4 = 37.
        kit::Svc().SetProgress(((session - 1) * 100 + t * 100 / std::max(slots, 1)) / std::max(sessions, 1));
        // Roster place 0 holds the team itself, so its row comes before those of its players.
        for (int j = 0; j <= players; ++j) PrintMemberRow(league.RosterTable[t][j], j, nameBase, pass);
        PrintStatSummaryLine("", 1, nameBase, pass);
    }
    const int subs = std::clamp(league.SubCount, 0, MaxSubNumber);
    if (subs > 0) {
        for (int s = 1; s <= subs; ++s) PrintMemberRow(league.SubList[s], s, nameBase, pass);
        PrintStatSummaryLine("", 1, nameBase, pass);
    }
}

}  // namespace

void PrintStatSummaryLine(const std::string& text, int blankLines, int nameBase, int pass) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintSummaryHeader(nameBase, pass); });
}

void PrintStatSummary() {
    WriteTraceLine("PrintStatSummary");
    const ReportGeneratorRun run(0, 93, true);
    ReportEngine& eng = reportEngine;
    const std::vector<ReportListItem>& items = reportForm.Lists[ReportSessionList];
    const int sessions = static_cast<int>(items.size());
    KeptStatTable statistics;
    for (int session = 1; session <= sessions; ++session) {
        // The session number is the place in the list counted from 1, not the item's value.
        // Unselected sessions still count towards the progress.
        if (!items[static_cast<std::size_t>(session - 1)].Selected || ReportOutputStopped()) continue;
        reportSession = session;
        statistics.Load(session);
        StartNewPage();
        eng.ReportWidth = 93;
        FitPrinterFont(eng.ReportWidth);
        // Taken after the fit to 93 columns, since it is later compared with the fitted margin of
        // that same width.
        const int nameBase = league.NamesOnRight != 0 ? eng.FittedMarginWidth : eng.FittedMarginWidth + 20;
        PrintPass(nameBase, ResultsPass, session, sessions);
        if (league.ShowExtraStatAwards != 0) {
            // The extra pass has other column headings, and a header is printed just at the top of
            // an empty page.
            StartNewPage();
            PrintPass(nameBase, ExtraPass, session, sessions);
        }
    }
}

void RegisterStatSummaryGenerator() {
    RegisterReportGenerator(3, PrintStatSummary);
}
