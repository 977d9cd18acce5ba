// Points of a pairing in processed weeks: a forfeit by the first team, a position vacant or absent on both sides
// in a match point league, and the individual handicap high game.
#include <gtest/gtest.h>

#include "store/league.h"
#include "weekly/week_computation.h"
#include "weekly/week_league.h"

class PairingPoints : public WeekLeagueTest {
protected:
    void Points(int perGame, int perSeries, int highGame) {
        league.PointsPerGameTeam = league.PointsPerGamePlayer = perGame;
        league.PointsPerSeriesTeam = league.PointsPerSeriesPlayer = perSeries;
        league.HighGamePoints = highGame;
    }
};

// Team 1, in the first (odd) slot, forfeits against team 2 with forfeits not winning automatically. Its lineup
// bowls team 2's averages less the deduction of each opponent's sex: 150 - 20 (female) and 160 - 10 (male),
// with their handicaps 24 and 16, and team 2's week handicap of 40. Team 1's 320 a game takes game 1 from
// team 2's 310; team 2 takes games 2 and 3 (340, 370) and the series (1020 against 960).
TEST_F(PairingPoints, ForfeitByTheFirstTeamAgainstAFemaleOpponent) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = 0;
    league.AutoWinOnForfeit = 0;
    league.WinForfeitDeduction = {20, 10, 0};
    Points(1, 1, 0);
    SetBowler(Bowler(1, 1), {170, 3, 1, 8});
    SetBowler(Bowler(1, 2), {170, 3, 1, 8});
    SetBowler(Bowler(2, 1), {150, 3, 0, 24});
    SetBowler(Bowler(2, 2), {160, 3, 1, 16});
    WriteWeek(1, {1, 2}, {0, 40});
    WriteLineup(1, 1, 1, Bowler(1, 1), 8, {0, 0, 0}, PlayerForfeit);
    WriteLineup(1, 1, 2, Bowler(1, 2), 8, {0, 0, 0}, PlayerForfeit);
    WriteLineup(1, 2, 1, Bowler(2, 1), 24, {130, 150, 160});
    WriteLineup(1, 2, 2, Bowler(2, 2), 16, {140, 150, 170});

    ApplyForfeits(1);

    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 24, 0, PlayerForfeit, 0, {130, 130, 130}));
    EXPECT_EQ(StoredScoreRecord(1, 1, 2), ScoreBytes(12, 16, 0, PlayerForfeit, 0, {150, 150, 150}));
    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 2, 40));

    ProcessWeekResults(1);

    // The forfeit records end with zero scores and handicap but keep their points; the week handicap is 0.
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 0, 20, PlayerForfeit, 0, {0, 0, 0}));
    EXPECT_EQ(StoredScoreRecord(1, 1, 2), ScoreBytes(12, 0, 20, PlayerForfeit, 0, {0, 0, 0}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 1), ScoreBytes(21, 24, 60, 0, 0, {130, 150, 160}));
    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 2, 0));
    EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 6, 40));
    struct Row {
        int Name;
        float Won, Lost, Games;
    };
    const Row rows[] = {{Bowler(1, 1), 1, 3, 3}, {TeamRow(1), 1, 3, 0}, {Bowler(2, 1), 3, 1, 6}, {TeamRow(2), 3, 1, 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_FLOAT_EQ(league.StatTable[r.Name][StatPointsWon], r.Won);
        EXPECT_FLOAT_EQ(league.StatTable[r.Name][StatPointsLost], r.Lost);
        EXPECT_FLOAT_EQ(league.StatTable[r.Name][StatGamesPlayed], r.Games);
    }
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatHighHandicapGame], 370);
    EXPECT_TRUE(AwardLogLines().empty());
}

// Match point league, 1 point a game and series for teams and bowlers. Position 2 is a vacancy (120s) on team
// 1 and an absent regular (130s) on team 2: both records end with 0 points. Team games 270/280, 280/280,
// 260/280, series 810/840; position 1 splits 2 to 2. The absentee's points go to the side that took each team
// game: game 2 (a tie) to team 1, games 1 and 3 and the series to team 2. Player points reach the team only
// with the second option.
TEST_F(PairingPoints, BothRecordsOfAPositionVacantOrAbsent) {
    struct Case {
        int PlayerPointsToTeam;
        float Team1, Team2, Possible;
    };
    const Case cases[] = {{1, 3.5f, 8.5f, 12}, {0, 0.5f, 3.5f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PlayerPointsToTeam);
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.HandicapMethod = 1;
        league.MatchPointOptions = {1, c.PlayerPointsToTeam};
        Points(1, 1, 0);
        league.NameTable[Bowler(1, 2)] = FixedText("*VACANCY", 20);
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 160, 140});
        WriteLineup(1, 1, 2, Bowler(1, 2), 0, {120, 120, 120}, PlayerVacancy);
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 150, 150});
        WriteLineup(1, 2, 2, Bowler(2, 2), 0, {130, 130, 130}, PlayerRegularAbsent);

        ProcessWeekResults(1);

        EXPECT_EQ(StoredScoreRecord(1, 1, 2), ScoreBytes(12, 0, 0, PlayerVacancy, 0, {120, 120, 120}));
        EXPECT_EQ(StoredScoreRecord(1, 2, 2), ScoreBytes(22, 0, 0, PlayerRegularAbsent, 0, {130, 130, 130}));
        EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 0, 40, 0, 0, {150, 160, 140}));
        struct Row {
            int Name;
            float Won, Lost;
        };
        const Row rows[] = {
            {Bowler(1, 1), 2, 2},
            {Bowler(1, 2), 0, 4},
            {Bowler(2, 1), 2, 2},
            {Bowler(2, 2), 0, 4},
            {TeamRow(1), c.Team1, c.Possible - c.Team1},
            {TeamRow(2), c.Team2, c.Possible - c.Team2},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.Name);
            EXPECT_FLOAT_EQ(league.StatTable[r.Name][StatPointsWon], r.Won);
            EXPECT_FLOAT_EQ(league.StatTable[r.Name][StatPointsLost], r.Lost);
        }
        EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, static_cast<int>(2 * c.Team1), 0));
        EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, static_cast<int>(2 * c.Team2), 0));
    }
}

// High-game points 2 and nothing else: team 1's bowler bowls 180 with the record's handicap, team 2's 210
// scratch. The scratch option gives team 2 the points; the handicap option team 1 (220), or splits them on a tie.
TEST_F(PairingPoints, IndividualHandicapHighGame) {
    struct Case {
        int Option, Handicap;
        float Team1;
    };
    const Case cases[] = {{0, 40, 0}, {1, 40, 2}, {1, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option * 100 + c.Handicap);
        FreshLeague();
        MakeLeague(2, 1, 1);
        league.HandicapMethod = 0;
        league.HighGameOption = c.Option;
        Points(0, 0, 2);
        SetBowler(Bowler(1, 1), {150, 3});
        SetBowler(Bowler(2, 1), {150, 3});
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), c.Handicap, {180, 150, 150});
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {210, 150, 150});

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], c.Team1);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsLost], 2 - c.Team1);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 2 - c.Team1);
    }
}
