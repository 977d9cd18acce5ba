// The team prize money distribution: per session the standings with each team's prize and its prizes to date.
#include "reports/prize_distribution.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "weekly/standings.h"

namespace {

// PrintPrizeDistribution sets this before each session; PrintPrizeHeader reads it because the
// header callback takes no arguments.
int reportSession = 0;

std::string PinsHeadingWord() {
    // Both words are eight characters long, so the headings after them stay in place.
    return league.HandicapMethod == 1 ? "SCRATCH " : "HANDICAP";
}

void PrintPrizeHeader() {
    const std::string& margin = reportEngine.MarginText;
    reportEngine.ReportHasOutput = 1;
    // Only a printed page gets this top gap, and PrintBlankLines skips it when the section goes on
    // on the same sheet.
    if (program.PrintToPrinter == 1) PrintBlankLines(3);
    PrintReportLine(margin + "TEAM PRIZE MONEY DISTRIBUTION -- SESSION" + NumberTextWithBlank(reportSession) + " OF" +
                    NumberTextWithBlank(league.SessionCount) + " -- Page" +
                    NumberTextWithBlank(reportEngine.ReportPageCount));
    PrintBlankLines(1);
    PrintReportLine(margin + std::string(51, ' ') + PinsHeadingWord() + "  SESSION     TOTAL");
    PrintReportLine(margin + "TEAM NAME                   WON    LOST    PCT       " +
                    UpperCaseText(league.SportTerms[6]) + "S    PRIZE      PRIZES");
    PrintReportLine(margin + "---- -------------------- ------- ------- ------ ---------- --------- ---------");
}

// One session's prizes; totals[n] gathers team n's prizes over the sessions printed, totals[0] everyone's.
void PrintSessionPrizes(float money, std::array<float, MaxTeamNumber + 1>& totals) {
    // The caller has loaded the session's statistics by now, and RankOrder is read only after this
    // call.
    ComputeStandingPositions();
    const int teams = std::clamp(league.TeamCount, 0, MaxTeamNumber);
    const float difference = league.PositionDifference;
    const bool byPosition = league.PrizesByPosition == 1;
    const float n = static_cast<float>(teams);
    float first = 0;
    double perPoint = 0;
    if (byPosition && teams > 0) {
        // Prizes fall by the difference from place to place and add up to the money before
        // rounding. With 1000 for 4 teams and a difference of 50, last is (1000 - 300) / 4 = 175
        // and first is 325, giving 325, 275, 225 and 175.
        const float last = (money - difference * n * (n - 1) / 2) / n;
        first = last + difference * (n - 1);
    } else if (!byPosition) {
        // The sum counts the same points as won below, Peterson points included, so the shares use
        // up the money before rounding: 600 over 120 points is 5 a point, and 30 points earn 150.
        double points = 0;
        for (int i = 1; i <= teams; ++i) {
            const int team = league.RankOrder[i];
            points += league.StatTable[team][StatPointsWon] + ComputePetersonPoints(team, 2);
        }
        // Before any points are won every prize is 0.
        perPoint = points != 0 ? money / points : 0.0;
    }
    const int offset = reportEngine.FittedMarginWidth;
    float sessionTotal = 0;
    for (int i = 1; i <= teams; ++i) {
        const int team = league.RankOrder[i];
        const StatRow& row = league.StatTable[team];
        const float won = row[StatPointsWon] + ComputePetersonPoints(team, 2);
        const float lost = row[StatPointsLost];
        // A team with nothing won or lost shows 0 instead of dividing by zero.
        const float percent = won + lost != 0 ? won * 100 / (won + lost) : 0.0f;
        const float pins = league.HandicapMethod == 1 ? row[StatTotalPins] : row[StatPinsPlusHandicap];
        const float unrounded =
            byPosition ? first - difference * static_cast<float>(i - 1) : static_cast<float>(perPoint * won);
        const float prize = RoundPrize(unrounded, league.PrizeRounding);
        totals[0] += prize;
        int nameIndex = 0, number = -1, slot = -1;
        // The totals are kept by team number, so the ranked entry's name is looked up to get it. A
        // number outside 1..MaxTeamNumber adds to no team's total and prints 0 to date, but its
        // prize still counts in totals[0].
        FindPlayerByName(ReportNameText(team), nameIndex, number, slot);
        if (number > 0 && number <= MaxTeamNumber) totals[number] += prize;
        // Sums the rounded prizes, so the printed total matches the column and may differ from the
        // money shared out.
        sessionTotal += prize;

        // The run was fitted for width 82, so the template returned is long enough for the ten
        // characters placed from position 70.
        std::string line = BuildBlankLineTemplate(70);
        PlaceField(line, offset, 2, FormatNumberRight(static_cast<float>(i), 2));
        PlaceField(line, offset, 6, ReportNameText(team));
        PlaceField(line, offset, 27, FormatMoneyRight(won, 7, 0));
        PlaceField(line, offset, 35, FormatMoneyRight(lost, 7, 0));
        PlaceField(line, offset, 43, FormatNumberRight(std::round(percent * 100) / 100, 6));
        PlaceFieldRight(line, offset, 59, ThousandsText(pins));
        PlaceField(line, offset, 60, FormatMoneyRight(prize, 10, 1));
        // Read after this session's prize was added, so the last column includes it.
        const float toDate = number > 0 && number <= MaxTeamNumber ? totals[number] : 0.0f;
        PlaceField(line, offset, 70, FormatMoneyRight(toDate, 10, 1));
        PrintPrizeLine(line, 0);
    }
    std::string dashes = BuildBlankLineTemplate(70);
    PlaceField(dashes, offset, 61, "--------- ---------");
    PrintPrizeLine(dashes, 0);
    std::string total = BuildBlankLineTemplate(70);
    PlaceField(total, offset, 55, "TOTAL");
    PlaceField(total, offset, 60, FormatMoneyRight(sessionTotal, 10, 1));
    PlaceField(total, offset, 70, FormatMoneyRight(totals[0], 10, 1));
    PrintPrizeLine(total, 1);
}

}  // namespace

float RoundPrize(float prize, double rounding) {
    // Written as a negation so that a NaN rounding amount also leaves the prize unchanged.
    if (!(rounding > 0)) return prize;
    // In the default rounding mode, 12.5 with an amount of 5 is 2.5 steps and becomes 10, while
    // 17.5 is 3.5 steps and becomes 20.
    return static_cast<float>(rounding * std::nearbyint(static_cast<double>(prize) / rounding));
}

void PrintPrizeLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintPrizeHeader(); });
}

void PrintPrizeDistribution() {
    WriteTraceLine("PrintPrizeDistribution");
    std::array<float, MaxTeamNumber + 1> totals{};
    // Must come before any line is built: it sets the page number to 1 and fits the font, which
    // sets the margins the fields are placed by.
    const ReportGeneratorRun run(1, 82, false);
    // At least 1, so the division below cannot be by zero.
    const int current = std::clamp(league.CurrentSession, 1, MaxSession);
    const bool atSplits = league.PrizesAtSplits == 1;
    // At splits the money is shared evenly over the sessions up to the current one: 1200 in
    // session 3 gives 400 to each of sessions 1 to 3.
    const float money = atSplits ? league.TeamPrizeMoney / static_cast<float>(current) : league.TeamPrizeMoney;
    KeptStatTable statistics;
    // Without splits the loop runs once, for the current session with the whole money.
    for (int session = atSplits ? 1 : current; session <= current; ++session) {
        if (ReportOutputStopped()) break;
        reportSession = session;
        statistics.Load(session);
        PrintSessionPrizes(money, totals);
        // Sets the line count back to 0, which makes the next session's first line print a header
        // with its own session number.
        StartNewPage();
    }
}

void RegisterPrizeDistributionGenerator() {
    RegisterReportGenerator(16, PrintPrizeDistribution);
}
