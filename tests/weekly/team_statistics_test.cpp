#include <gtest/gtest.h>

#include "store/league.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"
#include "weekly/team_statistics.h"
#include "weekly/week_computation.h"
#include "weekly/week_league.h"

using TeamStatistics = WeekLeagueTest;

// A roster of 5 with 4 bowling a week: handicaps 10..50, starting averages 150..190, current averages
// 151.5, 161, 171, 181, 191 (the sum is rounded after every addition: 152 + 161 + ... = 856).
TEST_F(TeamStatistics, RecalcTeamStatsForEachHandicapMethod) {
    struct Case {
        int Method;
        float Handicap;
    };
    const Case cases[] = {
        {0, 4 * 150 / 5.0f},  // 120: the roster's handicaps scaled to the bowlers of a week
        {-1, 103},            // team table (800 - round(4 x 856 / 5) = 685) x 90 %
        {1, 0},
        {-2, 0},
        {7, 77},  // an unknown method leaves the handicap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Method);
        FreshLeague();
        MakeLeague(2, 5, 4);
        league.HandicapMethod = c.Method;
        league.ScratchBase[2] = 800;
        league.HandicapPercent[2] = 90;
        league.HandicapMaximum[2] = 200;
        const float averages[5] = {151.5f, 161, 171, 181, 191};
        for (int j = 1; j <= 5; ++j) {
            auto& row = league.StatTable[Bowler(1, j)];
            row[StatHandicap] = 10.0f * j;
            row[StatStartingAverage] = 140.0f + 10 * j;
            row[StatCurrentAverage] = averages[j - 1];
        }
        league.StatTable[TeamRow(1)][StatHandicap] = 77;

        RecalcTeamStats(1);

        const auto& team = league.StatTable[TeamRow(1)];
        EXPECT_FLOAT_EQ(team[StatStartingAverage], 170);  // floor(850 / 5)
        EXPECT_FLOAT_EQ(team[StatCurrentAverage], 171);   // floor(856 / 5)
        EXPECT_FLOAT_EQ(team[StatHandicap], c.Handicap);
        EXPECT_FLOAT_EQ(team[StatPercentImproved], 0.7f);  // (856 - 850) x 100 / 850 to one decimal
    }
}

TEST_F(TeamStatistics, RecalcTeamStatsDividesByTheRosterSizeWhateverTheSlotsHold) {
    MakeLeague(2, 4, 4);
    league.HandicapMethod = 0;
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 200;
    league.StatTable[Bowler(1, 1)][StatStartingAverage] = 200;
    league.RosterTable[1][3] = 0;  // an empty slot still counts in the division
    RecalcTeamStats(1);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatCurrentAverage], 50);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatStartingAverage], 50);

    // A league without players has nothing to divide by: the row is left alone.
    league.PlayersPerTeam = 0;
    league.StatTable[TeamRow(1)][StatCurrentAverage] = 33;
    RecalcTeamStats(1);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatCurrentAverage], 33);
}

TEST_F(TeamStatistics, HighsRiseOnlyWhenStrictlyHigher) {
    auto& row = league.StatTable[5];
    row[StatHighScratchGame] = 200;
    row[StatHighHandicapGame] = 230;
    UpdateHighGame(200, 240, 5);
    EXPECT_FLOAT_EQ(row[StatHighScratchGame], 200);
    EXPECT_FLOAT_EQ(row[StatHighHandicapGame], 240);
    UpdateHighSeries(5, 600, 0);
    EXPECT_FLOAT_EQ(row[StatHighScratchSeries], 600);
    EXPECT_FLOAT_EQ(row[StatHighHandicapSeries], 0);
}

// A bowler still establishing keeps the starting average (after the sport's rounding), and the handicap and
// percent improved come from it; once established the average is pins / games.
TEST_F(TeamStatistics, UpdateAverageAndHandicapWhileEstablishing) {
    struct Case {
        int GamesToEstablish;
        float Average, Handicap, Improved;
    };
    const Case cases[] = {{9, 150, 24, 0}, {6, 155, 20, 3.3f}, {0, 155, 20, 3.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.GamesToEstablish);
        MakeLeague(2, 2, 2);
        auto& row = league.StatTable[Bowler(1, 1)];
        row[StatStartingAverage] = 150.7f;
        row[StatTotalPins] = 930;
        row[StatGamesPlayed] = 6;
        row[StatSexOrPosition] = 0;
        league.GamesToEstablish[Bowler(1, 1)] = c.GamesToEstablish;
        int32_t handicapSum = 0, newAverageSum = 0;
        UpdateAverageAndHandicap(1, Bowler(1, 1), handicapSum, newAverageSum);
        EXPECT_FLOAT_EQ(row[StatCurrentAverage], c.Average);
        EXPECT_FLOAT_EQ(row[StatHandicap], c.Handicap);  // (180 - average) x 80 %
        EXPECT_FLOAT_EQ(row[StatPercentImproved], c.Improved);
    }
}

// Week 1 and 2 were bowled with a handicap of 40; the highs of week 1 (220 game, 630 series with handicap)
// come down to what a handicap of 30 gives; a high reached another way stays; the loaded record survives.
TEST_F(TeamStatistics, RecalcHandicapHighsLowersTheEarlierHighs) {
    struct Case {
        int NewHandicap;
        float HighGame, HighSeries;
    };
    const Case cases[] = {{30, 210, 600}, {40, 220, 630}, {50, 220, 630}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NewHandicap);
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.WeeksProcessed = 2;
        WriteLineup(1, 1, 1, Bowler(1, 2), 40, {100, 100, 100});
        WriteLineup(1, 1, 2, Bowler(1, 1), 40, {180, 170, 160});
        WriteLineup(2, 1, 1, Bowler(1, 1), 40, {150, 150, 151});
        auto& row = league.StatTable[Bowler(1, 1)];
        row[StatHighHandicapGame] = 220;
        row[StatHighHandicapSeries] = 630;
        league.StatTable[Bowler(1, 2)][StatHighHandicapGame] = 140;
        league.ScoreRecord.GameScores[0] = 277;
        WriteSessionStatistics(1);
        const std::string statisticsBefore = ReadBytes(DataFile("WEEKTEST.DT2"));
        ASSERT_FALSE(statisticsBefore.empty());

        RecalcHandicapHighs(Bowler(1, 1), 1, c.NewHandicap);

        EXPECT_FLOAT_EQ(row[StatHighHandicapGame], c.HighGame);
        EXPECT_FLOAT_EQ(row[StatHighHandicapSeries], c.HighSeries);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 2)][StatHighHandicapGame], 140);
        EXPECT_EQ(league.ScoreRecord.GameScores[0], 277);
        // The current session's row changes in memory only: no table is rewritten per bowler.
        EXPECT_EQ(ReadBytes(DataFile("WEEKTEST.DT2")), statisticsBefore);
    }
}

// Under individual handicaps with handicap awards recalculated, the week a bowler reaches the games to qualify
// (4 games: week 2 brings 6) lowers the highs of week 1, bowled with handicap 40, to the new handicap of 12.
TEST_F(TeamStatistics, QualifyingWeekRecalculatesTheHandicapHighs) {
    struct Case {
        int Recalc;
        float HighGame, HighSeries;
    };
    const Case cases[] = {{1, 12 + 180, 630 - 28 * 3}, {0, 220, 630}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Recalc);
        FreshLeague();
        MakeLeague(2, 1, 1);
        league.HandicapMethod = 0;
        league.RecalcHandicapAwards = c.Recalc;
        league.GamesToQualify = 4;
        league.WeeksProcessed = 1;
        auto& row = league.StatTable[Bowler(1, 1)];
        SetBowler(Bowler(1, 1), {170, 3, 1, 8});
        row[StatStartingAverage] = 130;
        row[StatHighHandicapGame] = 220;
        row[StatHighHandicapSeries] = 630;
        SetBowler(Bowler(2, 1), {150, 3, 1, 24});
        WriteLineup(1, 1, 1, Bowler(1, 1), 40, {180, 170, 160});
        WriteWeek(2, {1, 2});
        WriteLineup(2, 1, 1, Bowler(1, 1), 8, {150, 160, 170});
        WriteLineup(2, 2, 1, Bowler(2, 1), 24, {150, 151, 149});

        ProcessWeekResults(2);

        EXPECT_FLOAT_EQ(row[StatHandicap], 12);  // (180 - 165) x 80 %
        EXPECT_FLOAT_EQ(row[StatHighHandicapGame], c.HighGame);
        EXPECT_FLOAT_EQ(row[StatHighHandicapSeries], c.HighSeries);
        // Week 1's record is untouched; week 2's holds its point (game 3: 178 against 173).
        EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 40, 0, 0, 0, {180, 170, 160}));
        EXPECT_EQ(StoredScoreRecord(2, 1, 1), ScoreBytes(11, 8, 20, 0, 0, {150, 160, 170}));
    }
}

// The roster sums are rounded half to even after every addition, added in double precision (in single
// precision 2000 + 181.49998 becomes 2181.5 and rounds to 2182); the team-standard quotient rounds half to even.
TEST_F(TeamStatistics, RecalcTeamStatsRoundsTheSumsHalfToEvenInDoublePrecision) {
    struct Case {
        const char* What;
        int PlayersPerTeam, PlayersPerWeek, Method;
        std::vector<float> Averages;
        float Average, Handicap;
    };
    const Case cases[] = {
        {"a bowler's 152.5 counts 152", 1, 1, 1, {152.5f}, 152, 0},
        // 150 + 149 = 299: average floor(149.5); quotient 3 x 299 / 2 = 448.5 -> 448, handicap 800 - 448.
        {"team standard quotient of a half", 2, 3, -1, {150, 149}, 149, 352},
        // 2181 / 2 = 1090.5, whose whole part is 1090 (1091 with the single-precision sum).
        {"sum added in double", 2, 2, 1, {2000, 181.49998f}, 1090, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FreshLeague();
        MakeLeague(2, c.PlayersPerTeam, c.PlayersPerWeek);
        league.HandicapMethod = c.Method;
        league.ScratchBase[2] = 800;
        league.HandicapPercent[2] = 100;
        league.HandicapMaximum[2] = 500;
        for (int j = 1; j <= c.PlayersPerTeam; ++j) {
            auto& row = league.StatTable[Bowler(1, j)];
            row[StatStartingAverage] = row[StatCurrentAverage] = c.Averages[j - 1];
        }

        RecalcTeamStats(1);

        const auto& team = league.StatTable[TeamRow(1)];
        EXPECT_FLOAT_EQ(team[StatStartingAverage], c.Average);
        EXPECT_FLOAT_EQ(team[StatCurrentAverage], c.Average);
        EXPECT_FLOAT_EQ(team[StatHandicap], c.Handicap);
        EXPECT_FLOAT_EQ(team[StatPercentImproved], 0);
    }
}

// Session 2 starts at week 3. The bowler's handicap highs of session 1 (week 1, handicap 40: 220 and 630) and of
// session 2 (week 3, handicap 40: 215 and 595) each come down in their own session's table to a handicap of 30.
TEST_F(TeamStatistics, RecalcHandicapHighsRewritesEachWeeksOwnSession) {
    MakeLeague(2, 1, 1);
    league.SessionCount = 2;
    league.SessionStart[1] = -3;
    league.WeeksProcessed = 3;
    WriteLineup(1, 1, 1, Bowler(1, 1), 40, {180, 170, 160});
    WriteLineup(2, 1, 1, Bowler(1, 1), 40, {150, 150, 150});
    WriteLineup(3, 1, 1, Bowler(1, 1), 40, {175, 150, 150});
    auto& row = league.StatTable[Bowler(1, 1)];
    row[StatHighHandicapGame] = 220;
    row[StatHighHandicapSeries] = 630;
    WriteSessionStatistics(1);
    league.CurrentSession = 2;
    row[StatHighHandicapGame] = 215;
    row[StatHighHandicapSeries] = 595;

    RecalcHandicapHighs(Bowler(1, 1), 1, 30);

    EXPECT_EQ(league.CurrentSession, 2);
    EXPECT_FLOAT_EQ(row[StatHighHandicapGame], 205);
    EXPECT_FLOAT_EQ(row[StatHighHandicapSeries], 565);
    ReadSessionStatistics(1);
    EXPECT_FLOAT_EQ(row[StatHighHandicapGame], 210);
    EXPECT_FLOAT_EQ(row[StatHighHandicapSeries], 600);
}
