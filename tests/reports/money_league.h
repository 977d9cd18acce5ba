// The league of the list and money reports: eight teams of three bowlers and two substitutes, six of ten weeks
// processed in two sessions (the second resets the statistics at week 4), a FEES extra statistic and a
// strike count, and a week whose pairings are not yet known.
// Its reports' golden files are rewritten on purpose with `SCOREWARDEN_UPDATE_GOLDEN=1 build/tests/reports_tests`
// (then review the diff of tests/golden/).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"
#include "support/report_to_file.h"

namespace money_league {

// Name indices: team t's own row is 10 t, its bowlers 10 t + 1 .. 10 t + 3; substitutes 91 and 92.
inline int Team(int t) {
    // Multiples of ten leave the units digit free for bowlers, so teams 1 to 8 take rows 10 to 80.
    return 10 * t;
}
// j must stay below 10, or the row runs into the next team: Bowler(1, 10) would equal Team(2).
inline int Bowler(int t, int j) {
    return 10 * t + j;
}
// Lies above the last bowler's row, 83. The second substitute is addressed as FirstSub + 1.
inline constexpr int FirstSub = 91;
// The second extra statistic, so it has to agree with entry 1 of ExtraStatNames and
// ExtraStatAbbrevs.
inline constexpr int FeesColumn = StatFirstExtra + 1;

inline const char* const TeamNames[] = {"ALLEY CATS", "PIN PALS",   "SPLIT ENDS",  "GUTTER GANG",
                                        "STRIKERS",   "LUCKY LANE", "SPARE PARTS", "TEN UP"};
// In roster order, three to a team, read with a running number from 1 to 24: the first bowler of
// team 2 is number 4, DEB DIAZ.
inline const char* const BowlerNames[] = {"ANN ADAMS", "BOB BAKER", "CARL CRUZ", "DEB DIAZ",  "EVE EVANS", "FRED FOX",
                                          "GUS GRAY",  "HAL HILL",  "IDA IVES",  "JOE JONES", "KAY KING",  "LOU LONG",
                                          "MAY MOORE", "NED NASH",  "OLA OWENS", "PAT PIKE",  "QUIN QUAY", "RAY ROSS",
                                          "SUE SMITH", "TED TODD",  "UMA UNGER", "VIC VANCE", "WES WADE",  "XAVI YORK"};

// The statistics of one session; the session number shifts the values so that the two tables differ.
inline void FillStatistics(int session) {
    // The function runs once per session on the same table, and columns not assigned below must
    // read as zero.
    for (StatRow& row : league.StatTable) row.fill(0);
    const float base = session == 1 ? 9 : 6;  // games of each bowler in the session
    for (int t = 1; t <= 8; ++t) {
        StatRow& team = league.StatTable[Team(t)];
        // The remainder is at most 16, so even with the half point the 18 points split without a
        // negative loss. Team 3 in session 1 gets 18 % 17 = 1, plus 0.5, and loses 16.5.
        team[StatPointsWon] = static_cast<float>((t * 5 + session * 3) % 17) + (t == 3 ? 0.5f : 0.0f);
        team[StatPointsLost] = 18 - team[StatPointsWon];
        team[StatSexOrPosition] = 2;
        float pins = 0, handicapPins = 0;
        for (int j = 1; j <= 3; ++j) {
            StatRow& row = league.StatTable[Bowler(t, j)];
            const int k = 3 * (t - 1) + j;
            // Averages run from 140 to 209 and do not repeat within a session, because 37 and 70
            // share no factor and there are just 24 bowlers. Bowler 1 gets 140 + 48 = 188 in
            // session 1 and 199 in session 2.
            const float average = 140 + static_cast<float>((k * 37 + session * 11) % 70);
            row[StatSexOrPosition] = static_cast<float>(k % 2);
            // The limit of 175 must match ClassEnds[1] in BuildMoneyLeague.
            row[StatClassification] = average >= 175 ? 1 : 2;
            row[StatStartingAverage] = average - 4;
            row[StatCurrentAverage] = average;
            row[StatGamesPlayed] = base;
            // The extra 0 to 2 pins keep some totals from being exact multiples of the games:
            // bowler 1 in session 1 has 188 * 9 + 1 = 1693.
            row[StatTotalPins] = average * base + static_cast<float>(k % 3);
            // Rounded down to whole pins: an average of 188 gives 22 * 0.8 = 17.6, stored as 17.
            row[StatHandicap] = std::floor(std::max(0.0f, (210 - average) * 0.8f));
            row[StatPinsPlusHandicap] = row[StatTotalPins] + row[StatHandicap] * base;
            row[StatHighScratchGame] = average + 40;
            row[StatHighScratchSeries] = average * 3 + 60;
            row[StatHighHandicapGame] = average + 40 + row[StatHandicap];
            row[StatHighHandicapSeries] = average * 3 + 60 + 3 * row[StatHandicap];
            row[StatScratchGamesOver] = static_cast<float>(k % 4);
            row[StatScratchSeriesOver] = static_cast<float>(k % 2);
            // True for the third bowler of each team, since k is a multiple of 3 exactly when j is
            // 3.
            row[StatCountOverThird] = static_cast<float>(k % 3 == 0);
            row[StatPointsWon] = static_cast<float>(k % 5);
            row[StatPointsLost] = static_cast<float>(4 - k % 5);
            row[StatPercentImproved] = static_cast<float>(k % 7) / 2;
            row[StatFirstExtra] = static_cast<float>(k % 9 + session);
            row[FeesColumn] = base - static_cast<float>(k % 2);
            pins += row[StatTotalPins];
            handicapPins += row[StatPinsPlusHandicap];
        }
        team[StatTotalPins] = pins;
        team[StatPinsPlusHandicap] = handicapPins;
        team[StatGamesPlayed] = base;
        // Pins per game per bowler: team 1 in session 1 has 4818 / 9 / 3, about 178.4.
        team[StatCurrentAverage] = pins / base / 3;
        team[StatHandicap] = league.StatTable[Bowler(t, 1)][StatHandicap] * 3;
        team[StatHighScratchGame] = 600 + static_cast<float>(t);
        team[StatHighScratchSeries] = 1700 + static_cast<float>(t);
        team[StatHighHandicapGame] = 700 + static_cast<float>(t);
        team[StatHighHandicapSeries] = 2000 + static_cast<float>(t);
    }
    StatRow& sue = league.StatTable[FirstSub];
    sue[StatCurrentAverage] = 171.5f;
    sue[StatStartingAverage] = 168;
    sue[StatGamesPlayed] = 3;
    sue[StatTotalPins] = 514;
    sue[StatHandicap] = 31.2f;
    sue[StatClassification] = 2;
    sue[FeesColumn] = 3;
    // Games and pins stay at zero from the clearing above, which gives the reports a substitute
    // who has an average but has not bowled.
    StatRow& sam = league.StatTable[FirstSub + 1];
    sam[StatCurrentAverage] = 130;
    sam[StatStartingAverage] = 130;
    sam[StatSexOrPosition] = 1;
    sam[StatClassification] = 2;
}

inline void WriteWeek(int week, std::initializer_list<int> pairings) {
    league.PairingList.fill(0);
    // Pairings start at entry 1; entry 0 stays zero, as do entries past the end of a shorter list.
    int i = 1;
    for (int team : pairings) league.PairingList[i++] = team;
    WriteScheduleWeek(week);
}

inline void BuildMoneyLeague() {
    league.LeagueName = FixedText("THURSDAY TRIOS", 20);
    league.SportTerms = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    league.CategoryWords = {"Female", "Male", "Team", "Individual"};
    league.TeamCount = league.TeamSlotCount = 8;
    league.PlayersPerTeam = league.PlayersPerWeek = 3;
    league.PairsPerWeek = 4;
    league.SubCount = 2;
    // One more than the highest name index in use, 92.
    league.NameCount = 93;
    league.ScheduledWeeks = 10;
    league.WeeksProcessed = 6;
    league.StartWeek = 1;
    league.GamesPerSeries = 3;
    league.SessionCount = 2;
    league.CurrentSession = 2;
    league.SessionStart[0] = -1;
    // The magnitude is the week in which the session starts, here week 4.
    league.SessionStart[1] = -4;
    league.ClassCount = 2;
    // Bounds run downward, and two classes take three of them: 300 to 175 and 175 to 0.
    league.ClassEnds[0] = 300;
    league.ClassEnds[1] = 175;
    league.ClassEnds[2] = 0;
    league.StatResetOptions = (1 << 9) | (1 << 11) | (1 << 13) | (1 << 17) | (1 << 18) | (1 << 21) | (1 << 25);
    league.ExtraStatCount = 2;
    league.ExtraStatNames[0] = FixedText("Strikes", 20);
    league.ExtraStatAbbrevs[0] = "STRK ";
    league.ExtraStatNames[1] = FixedText("Weekly Fees", 20);
    league.ExtraStatAbbrevs[1] = " fees";
    // The extra statistics are named here as well as in ExtraStatNames, so a renaming has to touch
    // both.
    league.StatNames[18] = "Strikes";
    league.StatNames[19] = "Weekly Fees";
    league.WeeklyFee = 12.5f;
    league.TotalMoneyAvailable = 5000;
    league.LeagueExpenseMoney = 400;
    league.TeamPrizeMoney = 3600;
    league.PositionDifference = 60;
    league.PrizeRounding = 5;
    league.PrizesByPosition = 1;
    league.PrizesAtSplits = 1;
    league.PhoneLabel = "PHONE";
    for (int d = 1; d <= 10; ++d) {
        const std::string day = (d + 9 < 10 ? "0" : "") + std::to_string(d + 9);
        league.WeekDates[d] = "10-" + day + "-26";
    }
    league.WeekDates[8] = "";  // a week without a full date
    for (int slot = 1; slot <= 8; ++slot) league.LaneTable[slot] = slot + 20;

    for (int t = 1; t <= 8; ++t) {
        // Entry 0 of a roster row is the team's own name index; its bowlers follow from entry 1.
        league.RosterTable[t][0] = Team(t);
        league.NameTable[Team(t)] = FixedText(TeamNames[t - 1], 20);
        for (int j = 1; j <= 3; ++j) {
            const int k = 3 * (t - 1) + j;
            league.RosterTable[t][j] = Bowler(t, j);
            league.NameTable[Bowler(t, j)] = FixedText(BowlerNames[k - 1], 20);
            league.PhoneTable[Bowler(t, j)] = FixedText("555-01" + std::to_string(10 + k), 12);
        }
    }
    league.SubList[1] = FirstSub;
    league.SubList[2] = FirstSub + 1;
    league.NameTable[FirstSub] = FixedText("SUE SUBB", 20);
    league.NameTable[FirstSub + 1] = FixedText("SAM SPARE", 20);
    league.PhoneTable[FirstSub] = FixedText("555-0199", 12);
    league.PhoneTable[FirstSub + 1] = FixedText("", 12);

    // Both sessions pass through the one StatTable, so each must be written before the next fill.
    // Session 2 goes last and stays in memory, matching CurrentSession.
    FillStatistics(1);
    WriteSessionStatistics(1);
    FillStatistics(2);
    WriteSessionStatistics(2);

    // Neighbouring numbers form a pair, so week 1 has 1 against 2, 3 against 4, and so on.
    WriteWeek(1, {1, 2, 3, 4, 5, 6, 7, 8});
    WriteWeek(2, {1, 3, 2, 4, 5, 7, 6, 8});
    WriteWeek(3, {1, 4, 2, 3, 5, 8, 6, 7});
    WriteWeek(4, {1, 5, 2, 6, 3, 7, 4, 8});
    // Falls within the six processed weeks, so reports on past weeks also meet a week with no team
    // numbers.
    WriteWeek(5, {0, 0, 0, 0, 0, 0, 0, 0});
    WriteWeek(6, {1, 6, 2, 5, 3, 8, 4, 7});
    WriteWeek(7, {1, 7, 2, 8, 3, 5, 4, 6});
    WriteWeek(8, {1, 8, 2, 7, 101, 101, 4, 5});
    WriteWeek(9, {101, 101, 101, 101, 101, 101, 101, 101});
    WriteWeek(10, {2, 1, 4, 3, 6, 5, 8, 7});
    // The writes above leave week 10 in PairingList, so the last processed week, 6, is read back
    // once all the weeks exist.
    ReadScheduleWeek(league.WeeksProcessed);
    ResetReportFormState();
}

}  // namespace money_league

// Fixture for tests that need the filled league. A derived fixture must call this SetUp before
// changing `league`, since building the league overwrites many of its fields.
class MoneyLeagueTest : public ReportToFile<LeagueTest> {
protected:
    // These forwarders let tests outside the money_league namespace write Team(t) and Bowler(t, j)
    // unqualified.
    static int Team(int t) { return money_league::Team(t); }
    static int Bowler(int t, int j) { return money_league::Bowler(t, j); }

    void SetUp() override {
        LeagueTest::SetUp();
        RegisterReportGenerators();
        // On failure the assertion returns from SetUp, so the league's statistics and schedule are
        // not written without an open league.
        ASSERT_TRUE(OpenNewLeague("TRIOS"));
        money_league::BuildMoneyLeague();
    }
};
