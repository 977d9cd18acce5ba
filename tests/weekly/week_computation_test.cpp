#include <gtest/gtest.h>

#include "store/league.h"
#include "weekly/week_computation.h"
#include "weekly/week_league.h"

class WeekComputation : public WeekLeagueTest {
protected:
    // Team 1 (averages 150 and 120, handicaps 40 and 64) meets team 2, whose whole lineup forfeits.
    void SetUpLeagueForForfeit(int autoWin) {
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.HandicapMethod = 0;
        league.ScratchBase = {200, 200, 800};
        league.AutoWinOnForfeit = autoWin;
        SetBowler(Bowler(1, 1), {150, 3, 1, 40});
        SetBowler(Bowler(1, 2), {120, 3, 1, 64});
        SetBowler(Bowler(2, 1), {160, 3, 1, 32});
        SetBowler(Bowler(2, 2), {180, 3, 1, 16});
        SetBowler(TeamRow(1), {135, 6, 1, 104});
        SetBowler(TeamRow(2), {170, 6, 1, 48});
        WriteWeek(1, {1, 2}, {104, 0});
        WriteLineup(1, 1, 1, Bowler(1, 1), 40, {150, 140, 160});
        WriteLineup(1, 1, 2, Bowler(1, 2), 64, {120, 110, 130});
        WriteLineup(1, 2, 1, Bowler(2, 1), 30, {0, 0, 0}, PlayerForfeit);
        WriteLineup(1, 2, 2, Bowler(2, 2), 20, {0, 0, 0}, PlayerForfeit);
    }
};

// Two teams of two under individual handicaps (base 200, 80 %, maximum 80); team 2 takes every game with its
// handicap and the individual high game.
TEST_F(WeekComputation, IndividualHandicapWeekGivesStatisticsPointsAndRecords) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = 0;
    league.ScratchBase = {200, 200, 800};
    league.HighGamePoints = 2;
    league.HighGameOption = 0;
    league.WeeksProcessed = 1;
    SetBowler(Bowler(1, 1), {150, 3, 1, 40});
    SetBowler(Bowler(1, 2), {120, 3, 1, 64});
    SetBowler(Bowler(2, 1), {160, 3, 1, 32});
    SetBowler(Bowler(2, 2), {180, 3, 1, 16});
    SetBowler(TeamRow(1), {135, 6, 1, 104});
    SetBowler(TeamRow(2), {170, 6, 1, 48});
    WriteWeek(2, {1, 2});
    WriteLineup(2, 1, 1, Bowler(1, 1), 40, {160, 150, 170});
    WriteLineup(2, 1, 2, Bowler(1, 2), 64, {130, 110, 120});
    WriteLineup(2, 2, 1, Bowler(2, 1), 32, {150, 170, 160});
    WriteLineup(2, 2, 2, Bowler(2, 2), 16, {205, 170, 190});

    ProcessWeekResults(2);

    struct Row {
        int Name;
        float HighGame, HighSeries, HighHandicapGame, HighHandicapSeries, Pins, PinsWithHandicap, Games, Average,
            Handicap, Improved, PointsWon, PointsLost, GamesOver, SeriesOver;
    };
    const Row rows[] = {
        {Bowler(1, 1), 170, 480, 210, 600, 930, 1170, 6, 155, 36, 3.3f, 0, 4, 0, 0},
        {Bowler(1, 2), 130, 360, 194, 552, 720, 1104, 6, 120, 64, 0, 0, 4, 0, 0},
        {Bowler(2, 1), 170, 480, 202, 576, 960, 1152, 6, 160, 32, 0, 4, 0, 0, 0},
        {Bowler(2, 2), 205, 565, 221, 613, 1105, 1201, 6, 184, 12, 2.2f, 4, 0, 1, 1},
        // Team rows: week handicaps 104 and 48 (the records' handicaps), new handicap the lineup's new ones.
        {TeamRow(1), 290, 840, 394, 1152, 1650, 1434 + 840 + 312, 12, 137, 100, 1.5f, 0, 6, 0, 0},
        {TeamRow(2), 355, 1045, 403, 1189, 2065, 1308 + 1045 + 144, 12, 172, 44, 1.2f, 6, 0, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto& s = league.StatTable[r.Name];
        EXPECT_FLOAT_EQ(s[StatHighScratchGame], r.HighGame);
        EXPECT_FLOAT_EQ(s[StatHighScratchSeries], r.HighSeries);
        EXPECT_FLOAT_EQ(s[StatHighHandicapGame], r.HighHandicapGame);
        EXPECT_FLOAT_EQ(s[StatHighHandicapSeries], r.HighHandicapSeries);
        EXPECT_FLOAT_EQ(s[StatTotalPins], r.Pins);
        EXPECT_FLOAT_EQ(s[StatPinsPlusHandicap], r.PinsWithHandicap);
        EXPECT_FLOAT_EQ(s[StatGamesPlayed], r.Games);
        EXPECT_FLOAT_EQ(s[StatCurrentAverage], r.Average);
        EXPECT_FLOAT_EQ(s[StatHandicap], r.Handicap);
        EXPECT_FLOAT_EQ(s[StatPercentImproved], r.Improved);
        EXPECT_FLOAT_EQ(s[StatPointsWon], r.PointsWon);
        EXPECT_FLOAT_EQ(s[StatPointsLost], r.PointsLost);
        EXPECT_FLOAT_EQ(s[StatScratchGamesOver], r.GamesOver);
        EXPECT_FLOAT_EQ(s[StatScratchSeriesOver], r.SeriesOver);
    }
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatSexOrPosition], 1);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatSexOrPosition], 2);

    EXPECT_EQ(StoredScoreRecord(2, 1, 1), ScoreBytes(11, 40, 0, 0, 0, {160, 150, 170}));
    EXPECT_EQ(StoredScoreRecord(2, 1, 2), ScoreBytes(12, 64, 0, 0, 0, {130, 110, 120}));
    EXPECT_EQ(StoredScoreRecord(2, 2, 1), ScoreBytes(21, 32, 80, 0, 0, {150, 170, 160}));
    EXPECT_EQ(StoredScoreRecord(2, 2, 2), ScoreBytes(22, 16, 80, 0, 0, {205, 170, 190}));
    EXPECT_EQ(StoredScheduleSlot(2, 1), ScheduleBytes(1, 0, 104));
    EXPECT_EQ(StoredScheduleSlot(2, 2), ScheduleBytes(2, 12, 48));

    const std::vector<std::string> expectedLog = {
        "T2P2 bowled a 205 game in week 2.",
        "T2P2 bowled a 565 series in week 2.",
        "T2P2 bowled highest pins (25) over average in week 2.",
    };
    EXPECT_EQ(AwardLogLines(), expectedLog);
    EXPECT_EQ(services.Progress, std::vector<int>{100});
    EXPECT_EQ(services.Pumps, 1);
    EXPECT_FALSE(services.BusyCursor);
    EXPECT_TRUE(services.Popups.empty());
}

// Scratch match-point league with player points going to the team: team 1 bowls a vacancy at position 3, team
// 2's position-2 regular is absent. Team points per game are 0, so only the margins' sign tells who took a game.
TEST_F(WeekComputation, ScratchMatchPointWeekWithVacancyAndAbsentee) {
    MakeLeague(2, 3, 3);
    league.HandicapMethod = 1;
    league.MatchPointOptions = {1, 1};
    league.PointsPerGameTeam = 0;
    league.PointsPerSeriesTeam = 2;
    league.PointsPerGamePlayer = 1;
    league.PointsPerSeriesPlayer = 1;
    league.NameTable[Bowler(1, 3)] = FixedText("*VACANCY", 20);
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(Bowler(1, 2), {140, 3});
    SetBowler(Bowler(2, 1), {160, 3});
    SetBowler(Bowler(2, 2), {140, 3});
    SetBowler(Bowler(2, 3), {150, 3});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 200, 170});
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {140, 130, 150});
    WriteLineup(1, 1, 3, Bowler(1, 3), 0, {145, 120, 120}, PlayerVacancy);
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {170, 150, 160});
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {130, 130, 130}, PlayerRegularAbsent);
    WriteLineup(1, 2, 3, Bowler(2, 3), 0, {140, 160, 150});

    ProcessWeekResults(1);

    // Margins: game 1 team 2 by 5, game 2 team 1 by 10, game 3 tied, series team 1 by 5. The vacancy's game-1
    // point goes to team 2 and the absentee's half point of game 2 to team 1.
    struct Points {
        int Name;
        float Won, Lost;
    };
    const Points points[] = {
        {Bowler(1, 1), 3, 1}, {Bowler(1, 2), 3.5f, 0.5f}, {Bowler(1, 3), 1, 3}, {TeamRow(1), 9, 5},
        {Bowler(2, 1), 1, 3}, {Bowler(2, 2), 0, 4},       {Bowler(2, 3), 3, 1}, {TeamRow(2), 5, 9},
    };
    for (const Points& p : points) {
        SCOPED_TRACE(p.Name);
        EXPECT_FLOAT_EQ(league.StatTable[p.Name][StatPointsWon], p.Won);
        EXPECT_FLOAT_EQ(league.StatTable[p.Name][StatPointsLost], p.Lost);
    }
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 0, 60, 0, 0, {150, 200, 170}));
    EXPECT_EQ(StoredScoreRecord(1, 1, 2), ScoreBytes(12, 0, 70, 0, 0, {140, 130, 150}));
    EXPECT_EQ(StoredScoreRecord(1, 1, 3), ScoreBytes(13, 0, 20, PlayerVacancy, 0, {145, 120, 120}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 1), ScoreBytes(21, 0, 20, 0, 0, {170, 150, 160}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 2), ScoreBytes(22, 0, 0, PlayerRegularAbsent, 0, {130, 130, 130}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 3), ScoreBytes(23, 0, 60, 0, 0, {140, 160, 150}));
    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 18, 0));
    EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 10, 0));

    // The vacancy and the absentee add nothing to their own statistics nor, without unearned pins, to the team.
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 3)][StatGamesPlayed], 0);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 2)][StatGamesPlayed], 3);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 2)][StatHighScratchGame], 0);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatTotalPins], 940);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatGamesPlayed], 6);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatTotalPins], 930);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatHighScratchGame], 450);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatHandicap], 0);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatCurrentAverage], 161);

    const std::vector<std::string> expectedLog = {
        "T1P1 bowled a 200 game in week 1.",
        "T1P1 bowled a 520 series in week 1.",
        "T1P1 bowled highest pins (50) over average in week 1.",
    };
    EXPECT_EQ(AwardLogLines(), expectedLog);
}

TEST_F(WeekComputation, UnearnedPinsCreditTheTeamWithVacancyAndAbsenteeSeries) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = 1;
    league.CreditUnearnedPins = 2;
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(Bowler(2, 1), {150, 3});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 140, 130});
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {120, 120, 121}, PlayerVacancy);
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 140, 131});
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {100, 101, 102}, PlayerForfeit);

    ProcessWeekResults(1);

    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatTotalPins], 420 + 361);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatGamesPlayed], 6);
    // A forfeit is never credited (with forfeits winning automatically its scores read as 0 anyway).
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatTotalPins], 421);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatGamesPlayed], 3);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 2)][StatGamesPlayed], 0);
}

// Team 2 forfeits its whole lineup against team 1 (averages 150 and 120, handicaps 40 and 64).
struct ForfeitCase {
    int AutoWin;
    float Team1Points, Team2Points;
    int Team2Handicap;         // week handicap stored for team 2
    float ForfeitPointsWon;    // statistics of team 2's first bowler
    float ForfeitPointsLost;
    std::string ForfeitRecord;  // stored record of team 2, position 1
};

TEST_F(WeekComputation, ForfeitWithAutoWinOnAndOff) {
    const ForfeitCase cases[] = {
        // Auto-win: the forfeit scores read as 0 and count without handicap; team 2 gets no team step.
        {1, 4, 0, 0, 0, 0, ScoreBytes(21, 30, 0, PlayerForfeit, 0, {0, 0, 0})},
        // No auto-win: the forfeit lineup bowls the opponents' averages less 10 (140, 110) with their handicaps
        // and team 1's week handicap: game 2 ties. Afterwards its scores and handicaps are 0 again.
        {0, 3.5f, 0.5f, 0, 0.5f, 3.5f, ScoreBytes(21, 0, 10, PlayerForfeit, 0, {0, 0, 0})},
    };
    for (const ForfeitCase& c : cases) {
        SCOPED_TRACE(c.AutoWin);
        SetUpLeagueForForfeit(c.AutoWin);

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], c.Team1Points);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], c.Team2Points);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsLost], 4 - c.Team2Points);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatPointsWon], c.Team1Points);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 1)][StatPointsWon], c.ForfeitPointsWon);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 1)][StatPointsLost], c.ForfeitPointsLost);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 1)][StatGamesPlayed], 3);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatGamesPlayed], 6);
        EXPECT_EQ(StoredScoreRecord(1, 2, 1), c.ForfeitRecord);
        EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, static_cast<int>(2 * c.Team1Points), 104));
        EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, static_cast<int>(2 * c.Team2Points), c.Team2Handicap));
        EXPECT_TRUE(AwardLogLines().empty());
    }
}

// With forfeits not winning automatically, a forfeit lineup's records take the opponents' averages less the
// deduction (points or percent) and the opponents' handicaps; a position whose opponent forfeited too keeps its
// stored values. A deduction above the average gives 0, never a negative score.
TEST_F(WeekComputation, ApplyForfeitsGivesTheForfeitLineupScoresToBeat) {
    struct Case {
        int PercentOption;
        float Average;
        int Expected;
    };
    const Case cases[] = {{0, 150.5f, 140}, {0, 151.5f, 142}, {1, 150, 135}, {0, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        SetUpLeagueForForfeit(0);
        league.WinForfeitPercentOption = c.PercentOption;
        league.StatTable[Bowler(1, 1)][StatCurrentAverage] = c.Average;
        league.StatTable[Bowler(1, 1)][StatHandicap] = 40.5f;
        WriteLineup(1, 1, 2, Bowler(1, 2), 64, {120, 110, 130}, PlayerForfeit);

        ApplyForfeits(1);

        EXPECT_EQ(StoredScoreRecord(1, 2, 1), ScoreBytes(21, 40, 0, PlayerForfeit, 0, {c.Expected, c.Expected, c.Expected}));
        EXPECT_EQ(StoredScoreRecord(1, 2, 2), ScoreBytes(22, 20, 0, PlayerForfeit, 0, {0, 0, 0}));
        EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 2, 104));
    }
}

// Team difference handicap: the week handicap the results form stored (25 for team 2) decides the games; the
// team rows' handicap is 0 while the bowlers' handicaps follow their averages.
TEST_F(WeekComputation, TeamDifferenceHandicapUsesTheStoredWeekHandicap) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = -2;
    for (int t = 1; t <= 2; ++t) {
        for (int j = 1; j <= 2; ++j) SetBowler(Bowler(t, j), {150, 3});
        SetBowler(TeamRow(t), {150, 6, 1, 33});
    }
    WriteWeek(1, {1, 2}, {0, 25});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 150, 160});
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {150, 140, 140});
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {140, 150, 150});
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {150, 150, 140});

    ProcessWeekResults(1);

    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 0, 0));
    EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 8, 25));
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatHandicap], 0);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatHandicap], 0);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPinsPlusHandicap], 1098 + 880 + 75);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatHighHandicapGame], 325);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatHighHandicapSeries], 955);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 4);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatCurrentAverage], 151);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatHandicap], 23);  // (180 - 151) x 80 %
    EXPECT_EQ(AwardLogLines(), std::vector<std::string>{"T1P1 bowled highest pins (10) over average in week 1."});
}

// Team 1 takes every point (14 against 8) but team 2 has far more pins; with the team Peterson bonus (pins / 200)
// team 2 leads the standings, without storing the bonus in its points won.
TEST_F(WeekComputation, PetersonPointsOrderTheStandings) {
    struct Case {
        int Bonus, Recipients;
        int Team2Position;
        float FirstValue;
    };
    const Case cases[] = {{1, 1, 1, 8 + 3421.0f / 200}, {1, 3, 1, 8 + 3421.0f / 200}, {1, 2, 2, 14}, {0, 1, 2, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bonus * 10 + c.Recipients);
        FreshLeague();
        MakeLeague(2, 1, 1);
        league.HandicapMethod = 1;
        league.SortWithHandicap = 0;
        league.PetersonBonus = c.Bonus;
        league.PetersonBasis = 0;
        league.PetersonRecipients = c.Recipients;
        league.PetersonSetSize = {25, 25, 200};
        SetBowler(Bowler(1, 1), {150, 3});
        SetBowler(Bowler(2, 1), {140, 3});
        league.StatTable[TeamRow(1)][StatPointsWon] = 10;
        league.StatTable[TeamRow(1)][StatTotalPins] = 1000;
        league.StatTable[TeamRow(2)][StatPointsWon] = 8;
        league.StatTable[TeamRow(2)][StatTotalPins] = 3000;
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 151, 149});
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {140, 140, 141});

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], 14);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 8);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatSexOrPosition], static_cast<float>(c.Team2Position));
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatSexOrPosition], static_cast<float>(3 - c.Team2Position));
        EXPECT_EQ(league.RankOrder[1], c.Team2Position == 1 ? TeamRow(2) : TeamRow(1));
        EXPECT_FLOAT_EQ(league.RankValues[1], c.FirstValue);
    }
}

// High-game points (2, individual scratch) and the week's best game over average (every average 150) when
// bowlers tie: teammates keep the high game for their team, a tie across the pairing splits it; a bowler
// matching his own best keeps the award, another bowler's tie clears it.
TEST_F(WeekComputation, TiesOfTheHighGameAndOfTheBestOverAverage) {
    struct Case {
        const char* What;
        std::vector<int> A, B, C, D;  // team 1 positions 1, 2; team 2 positions 1, 2
        float Team1Points;
        std::vector<std::string> Log;
    };
    const Case cases[] = {
        {"teammates tie", {190, 150, 150}, {190, 150, 150}, {180, 150, 150}, {170, 150, 150}, 2, {}},
        {"opponents tie", {190, 150, 150}, {150, 151, 150}, {190, 150, 150}, {150, 150, 151}, 1, {}},
        {"tie then teammate tie", {190, 150, 152}, {150, 150, 151}, {190, 150, 153}, {190, 150, 154}, 1, {}},
        {"tie then higher", {180, 150, 152}, {150, 150, 151}, {180, 150, 153}, {185, 150, 154}, 0,
         {"T2P2 bowled highest pins (35) over average in week 1."}},
        {"own tie", {190, 190, 150}, {150, 150, 151}, {150, 150, 152}, {150, 150, 153}, 2,
         {"T1P1 bowled a 530 series in week 1.", "T1P1 bowled highest pins (40) over average in week 1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.HandicapMethod = 1;
        league.PointsPerGameTeam = league.PointsPerSeriesTeam = 0;
        league.PointsPerGamePlayer = league.PointsPerSeriesPlayer = 0;
        league.HighGamePoints = 2;
        league.HighGameOption = 0;
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 2; ++j) SetBowler(Bowler(t, j), {150, 3});
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, c.A);
        WriteLineup(1, 1, 2, Bowler(1, 2), 0, c.B);
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, c.C);
        WriteLineup(1, 2, 2, Bowler(2, 2), 0, c.D);

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], c.Team1Points);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 2 - c.Team1Points);
        EXPECT_EQ(AwardLogLines(), c.Log);
    }
}

// Team high game (option 2): equal best team games split the points; the higher one takes them.
TEST_F(WeekComputation, TeamHighGameTiesSplitThePoints) {
    struct Case {
        int Option;
        int Team2Handicap;
        float Team1Points;
    };
    // Team games: team 1 best 330, team 2 best 330 scratch; team 2's handicap of 5 wins the handicap option.
    const Case cases[] = {{2, 0, 1.5f}, {2, 5, 1.5f}, {3, 5, 0}, {3, 0, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Option * 100 + c.Team2Handicap);
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.HandicapMethod = -2;
        league.PointsPerGameTeam = league.PointsPerSeriesTeam = 0;
        league.PointsPerGamePlayer = league.PointsPerSeriesPlayer = 0;
        league.HighGamePoints = -3;  // its magnitude counts
        league.HighGameOption = c.Option;
        for (int t = 1; t <= 2; ++t)
            for (int j = 1; j <= 2; ++j) SetBowler(Bowler(t, j), {150, 3});
        WriteWeek(1, {1, 2}, {0, c.Team2Handicap});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, {160, 150, 140});
        WriteLineup(1, 1, 2, Bowler(1, 2), 0, {170, 150, 140});
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {150, 165, 140});
        WriteLineup(1, 2, 2, Bowler(2, 2), 0, {150, 165, 141});

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], c.Team1Points);
        EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 3 - c.Team1Points);
    }
}
