#include <utility>

#include <gtest/gtest.h>

#include "store/league.h"
#include "weekly/award_text.h"
#include "weekly/week_computation.h"
#include "weekly/week_league.h"

using PlayerAwards = WeekLeagueTest;

// One bowler of team 1 against a 100-average bowler of team 2 who bowls exactly his average: the award lines
// the week logs, in order, and the bowler's games and pins.
TEST_F(PlayerAwards, AwardLinesInTheOrderTheirTestsPass) {
    struct Case {
        const char* What;
        float Average;
        std::vector<int> Scores;
        int Mask;
        float Games, Pins;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {"over the whole part of the average",
         134.9f,
         {210, 100, 100},
         0,
         6,
         404.7f + 410,
         {"T1P1 bowled a 210 game in week 1.", "T1P1 bowled 210 (75 over avg.) in week 1.",
          "T1P1 with a 134.9 average bowled 210 in week 1.", "T1P1 bowled highest pins (75) over average in week 1."}},
        {"every award of a big series",
         200,
         {280, 280, 280},
         0,
         6,
         1440,
         {"T1P1 bowled a 280 game in week 1.", "T1P1 bowled 280 (75 over avg.) in week 1.",
          "T1P1 bowled a 280 game in week 1.", "T1P1 bowled a 280 game in week 1.",
          "T1P1 bowled 280 (75 over avg.) in week 1.", "T1P1 bowled a 280 game in week 1.",
          "T1P1 bowled a 280 game in week 1.", "T1P1 bowled 280 (75 over avg.) in week 1.",
          "T1P1 bowled a 280 game in week 1.", "T1P1 earned a Triple Score Award in week 1.",
          "T1P1 bowled 240 over series avg. in week 1.", "T1P1 bowled a 840 series in week 1.",
          "T1P1 bowled a 840 series in week 1.", "T1P1 bowled a 840 series in week 1.",
          "T1P1 bowled highest pins (80) over average in week 1."}},
        {"100 over is tried first",
         100,
         {205, 100, 101},
         0,
         6,
         706,
         {"T1P1 bowled a 205 game in week 1.", "T1P1 bowled 205 (100 over avg.) in week 1.",
          "T1P1 with a 100 average bowled 205 in week 1.", "T1P1 bowled highest pins (105) over average in week 1."}},
        // Game 2 incomplete: not counted, and no series award, high series or series count for the week.
        {"an incomplete game",
         150,
         {210, 260, 100},
         2,
         5,
         760,
         {"T1P1 bowled a 210 game in week 1.", "T1P1 with a 150 average bowled 210 in week 1.",
          "T1P1 bowled highest pins (60) over average in week 1."}},
        // 190 - 145.5 = 44.5 rounds to the even 44.
        {"custom awards",
         145.5f,
         {190, 160, 170},
         0,
         6,
         436.5f + 520,
         {"T1P1 with a 145.5 average bowled 190 in week 1.", "T1P1 with a 145.5 average bowled a 520 series in week 1.",
          "T1P1 bowled a 520 series in week 1.", "T1P1 bowled highest pins (44) over average in week 1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FreshLeague();
        MakeLeague(2, 1, 1);
        league.HandicapMethod = 1;
        league.CustomAwardCount = 3;
        // Row 1: games 180..300 for averages up to 150; row 2: series 500..900 likewise; row 3: average 0 only.
        const int custom[4][4] = {{0, 0, 1, 0}, {0, 150, 150, 0}, {0, 180, 500, 0}, {0, 300, 900, 300}};
        for (int v = 0; v < 4; ++v)
            for (int row = 1; row <= 3; ++row) league.AwardThresholdTable[v][row] = custom[v][row];
        SetBowler(Bowler(1, 1), {c.Average, 3});
        SetBowler(Bowler(2, 1), {100, 3});
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, c.Scores, PlayerRegular, c.Mask);
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {100, 100, 100});
        // The opponent's triple would log a line of its own; break it up.
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {99, 100, 101});

        ProcessWeekResults(1);

        EXPECT_EQ(AwardLogLines(), c.Log);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatGamesPlayed], c.Games);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatTotalPins], c.Pins);
    }
}

TEST_F(PlayerAwards, IncompleteGameStopsTheHighSeriesButNotTheMarginsOrTheTeamTotals) {
    MakeLeague(2, 1, 1);
    league.HandicapMethod = 1;
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(Bowler(2, 1), {150, 3});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 190, 150}, PlayerRegular, 2);
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 180, 151});

    ProcessWeekResults(1);

    const auto& bowler = league.StatTable[Bowler(1, 1)];
    EXPECT_FLOAT_EQ(bowler[StatHighScratchGame], 150);
    EXPECT_FLOAT_EQ(bowler[StatHighScratchSeries], 0);
    EXPECT_FLOAT_EQ(bowler[StatGamesPlayed], 5);
    EXPECT_FLOAT_EQ(bowler[StatCurrentAverage], 150);  // (450 + 300) / 5
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatHighScratchGame], 190);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatTotalPins], 490);
    // Game 2 (190 against 180) and the series (490 against 481) go to team 1.
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], 2.5f);
    EXPECT_EQ(AwardLogLines(), std::vector<std::string>{"T2P1 bowled highest pins (30) over average in week 1."});
}

TEST_F(PlayerAwards, PopUpShowsEveryAwardWhileAwardPopupsIsOn) {
    MakeLeague(2, 1, 1);
    program.AwardPopups = 1;
    league.HandicapMethod = 1;
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(Bowler(2, 1), {150, 3});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {201, 150, 148});
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 149, 151});
    ProcessWeekResults(1);

    ASSERT_EQ(AwardLogLines().size(), 2u);
    EXPECT_EQ(services.Popups,
              (std::vector<std::string>{"T1P1 bowled a 201 game", "T1P1 bowled highest pins (51) over average"}));
}

// Extra statistics go to the bowler and the team for every record, a vacancy's included.
TEST_F(PlayerAwards, ExtraStatisticsForEveryRecord) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = 1;
    league.ExtraStatCount = 2;
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 150, 151}, PlayerRegular, 0, {3, 5, 7});
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {120, 120, 121}, PlayerVacancy, 0, {1, 2});
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 150, 152});
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {150, 150, 153});

    ProcessWeekResults(1);

    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatFirstExtra], 3);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatFirstExtra + 1], 5);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatFirstExtra + 2], 0);  // only ExtraStatCount of them
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 2)][StatFirstExtra], 1);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatFirstExtra], 4);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatFirstExtra + 1], 7);
}

// A position week (first pairing 0) is paired from the standings before anything else: 1 v 2, 3 v 4.
TEST_F(PlayerAwards, PositionWeekIsPairedFromTheStandings) {
    MakeLeague(4, 1, 1);
    league.HandicapMethod = 1;
    const int places[5] = {0, 3, 1, 4, 2};
    for (int t = 1; t <= 4; ++t) {
        league.StatTable[TeamRow(t)][StatSexOrPosition] = static_cast<float>(places[t]);
        SetBowler(Bowler(t, 1), {150, 3});
    }
    WriteWeek(1, {0, 0, 0, 0});
    for (int t = 1; t <= 4; ++t) WriteLineup(1, t, 1, Bowler(t, 1), 0, {140 + t, 150, 150 + 2 * t});

    ProcessWeekResults(1);

    // Team 2 (place 1) meets team 4 (place 2), team 1 (place 3) meets team 3.
    EXPECT_EQ(StoredScheduleSlot(1, 1).substr(0, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(StoredScheduleSlot(1, 2).substr(0, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(StoredScheduleSlot(1, 3).substr(0, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(StoredScheduleSlot(1, 4).substr(0, 2), std::string("\x03\x00", 2));
    // Game 2 is tied in both pairings.
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(4)][StatPointsWon], 3.5f);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(3)][StatPointsWon], 3.5f);
    EXPECT_EQ(services.Progress, (std::vector<int>{50, 100}));
}

// Singles in award texts: seven significant digits, a blank in a positive number's sign place; whole numbers
// below ten million in their digits, larger ones in the exponent form those seven digits take.
TEST(AwardText, SinglesJoinWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {612.0f, " 612"},        {-0.0f, " 0"},    {-3.0f, "-3"},  {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568e+07"}, {180.5f, " 180.5"}, {134.9f, " 134.9"}, {-0.25f, "-0.25"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JoinedSingle(value), text) << value;
}
