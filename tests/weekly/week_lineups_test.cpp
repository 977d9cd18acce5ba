// Processed weeks with lineups of other kinds: substitutes, a week of four games, the team standard handicap,
// a team without games, and more lineup positions than the computation holds.
#include <gtest/gtest.h>

#include "store/league.h"
#include "weekly/week_computation.h"
#include "weekly/week_league.h"

class WeekLineups : public WeekLeagueTest {
protected:
    void ScratchPoints(int perGame, int perSeries) {
        league.PointsPerGameTeam = league.PointsPerGamePlayer = perGame;
        league.PointsPerSeriesTeam = league.PointsPerSeriesPlayer = perSeries;
        league.HighGamePoints = 0;
        league.MatchPointOptions = {0, 0};
    }
};

// Team 1's second position is bowled by substitute 35, team 2's by team 3's first bowler as a roving sub. Team
// games 330/335, 320/270, 310/270, series 960/875: team 1 takes 3 points, team 2 takes game 1.
TEST_F(WeekLineups, SubstitutesBowlForTheirOwnRowAndTheirTeamsSeries) {
    MakeLeague(3, 2, 2);
    league.HandicapMethod = 1;
    ScratchPoints(1, 1);
    league.NameCount = 40;
    league.NameTable[35] = FixedText("SUB ONE", 20);
    league.SubList[1] = 35;
    league.SubCount = 1;
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(35, {160, 3});
    SetBowler(Bowler(2, 1), {140, 3});
    SetBowler(Bowler(3, 1), {150, 3});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 150, 150});
    WriteLineup(1, 1, 2, 35, 0, {180, 170, 160}, PlayerSubstitute);
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {140, 140, 140});
    WriteLineup(1, 2, 2, Bowler(3, 1), 0, {195, 130, 130}, PlayerRovingSub);

    ProcessWeekResults(1);

    struct Row {
        int Name;
        float Games, Pins, Average, HighGame, HighSeries, Won, Lost;
    };
    const Row rows[] = {
        {35, 6, 990, 165, 180, 510, 3, 1},         {Bowler(3, 1), 6, 905, 150, 195, 455, 1, 3},  // 905 / 6 cut to 150
        {Bowler(1, 2), 0, 0, 0, 0, 0, 0, 0},  // the roster player who did not bowl
        {Bowler(2, 2), 0, 0, 0, 0, 0, 0, 0},       {TeamRow(1), 6, 960, 160, 330, 960, 3, 1},
        {TeamRow(2), 6, 875, 145, 335, 875, 1, 3},  // 875 / 6 cut to 145
        {TeamRow(3), 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto& s = league.StatTable[r.Name];
        EXPECT_FLOAT_EQ(s[StatGamesPlayed], r.Games);
        EXPECT_FLOAT_EQ(s[StatTotalPins], r.Pins);
        EXPECT_FLOAT_EQ(s[StatCurrentAverage], r.Average);
        EXPECT_FLOAT_EQ(s[StatHighScratchGame], r.HighGame);
        EXPECT_FLOAT_EQ(s[StatHighScratchSeries], r.HighSeries);
        EXPECT_FLOAT_EQ(s[StatPointsWon], r.Won);
        EXPECT_FLOAT_EQ(s[StatPointsLost], r.Lost);
    }
    EXPECT_EQ(StoredScoreRecord(1, 1, 2), ScoreBytes(35, 0, 60, PlayerSubstitute, 0, {180, 170, 160}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 2), ScoreBytes(31, 0, 20, PlayerRovingSub, 0, {195, 130, 130}));
    // The substitute's awards carry his own name.
    const std::vector<std::string> expectedLog = {
        "T1P1 earned a Triple Score Award in week 1.",
        "SUB ONE bowled a 510 series in week 1.",
        "T2P1 earned a Triple Score Award in week 1.",
        "T3P1 bowled highest pins (45) over average in week 1.",
    };
    EXPECT_EQ(AwardLogLines(), expectedLog);
}

// Four games a week, 1 point a game and 5 for the series. Series thresholds 666 and 800 (the defaults for four
// games of 300), series over average from 125 x 4 / 3 = 166.7.
TEST_F(WeekLineups, WeekOfFourGames) {
    MakeLeague(2, 1, 1, 4);
    league.HandicapMethod = 1;
    ScratchPoints(1, 5);
    league.AwardThresholdTable[0][0] = 200;
    league.AwardThresholdTable[1][0] = 666;
    league.AwardThresholdTable[2][0] = 800;
    SetBowler(Bowler(1, 1), {150, 4});
    SetBowler(Bowler(2, 1), {150, 4});
    WriteWeek(1, {1, 2});
    // Four equal games earn no Triple; 768 is 168 over the series average, 766 only 166.
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {192, 192, 192, 192});
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {191, 191, 192, 192});

    ProcessWeekResults(1);

    // Games 1 and 2 and the series to team 1, games 3 and 4 tied.
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], 8);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsLost], 1);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatPointsWon], 1);
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 0, 160, 0, 0, {192, 192, 192, 192}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 1), ScoreBytes(21, 0, 20, 0, 0, {191, 191, 192, 192}));
    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 16, 0));
    EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 2, 0));
    const auto& bowler = league.StatTable[Bowler(1, 1)];
    EXPECT_FLOAT_EQ(bowler[StatGamesPlayed], 8);
    EXPECT_FLOAT_EQ(bowler[StatTotalPins], 1368);
    EXPECT_FLOAT_EQ(bowler[StatCurrentAverage], 171);
    EXPECT_FLOAT_EQ(bowler[StatHighScratchSeries], 768);
    EXPECT_FLOAT_EQ(bowler[StatScratchSeriesOver], 1);
    EXPECT_FLOAT_EQ(bowler[StatCountOverThird], 0);
    const auto& team = league.StatTable[TeamRow(1)];
    EXPECT_FLOAT_EQ(team[StatGamesPlayed], 4);
    EXPECT_FLOAT_EQ(team[StatHighScratchGame], 192);
    EXPECT_FLOAT_EQ(team[StatHighScratchSeries], 768);
    const std::vector<std::string> expectedLog = {
        "T1P1 bowled 168 over series avg. in week 1.",
        "T1P1 bowled a 768 series in week 1.",
        "T2P1 bowled a 766 series in week 1.",
    };
    EXPECT_EQ(AwardLogLines(), expectedLog);
}

// Team standard handicap (team table: base 400, 50 %, maximum 100). Week handicaps from the averages before the
// week: team 1 (150 + 140) 55, team 2 (180 + 170) 25. With them game 1 and 2 and the series go to team 2 and
// game 3 ties at 345. The team rows' handicap comes from the averages after the week: 150 + 140 gives 55 again,
// 176 + 165 gives floor(29.5) = 29.
TEST_F(WeekLineups, TeamStandardHandicapWeek) {
    MakeLeague(2, 2, 2);
    league.HandicapMethod = -1;
    ScratchPoints(2, 3);
    league.ScratchBase[2] = 400;
    league.HandicapPercent[2] = 50;
    league.HandicapMaximum[2] = 100;
    SetBowler(Bowler(1, 1), {150, 3});
    SetBowler(Bowler(1, 2), {140, 3});
    SetBowler(Bowler(2, 1), {180, 3});
    SetBowler(Bowler(2, 2), {170, 3});
    SetBowler(TeamRow(1), {145, 6});
    SetBowler(TeamRow(2), {175, 6});
    WriteWeek(1, {1, 2});
    WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 150, 150});
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {140, 140, 140});
    WriteLineup(1, 2, 1, Bowler(2, 1), 0, {180, 180, 160});
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {170, 150, 160});

    ProcessWeekResults(1);

    EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 2, 55));
    EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 16, 25));
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(11, 0, 20, 0, 0, {150, 150, 150}));
    EXPECT_EQ(StoredScoreRecord(1, 2, 2), ScoreBytes(22, 0, 160, 0, 0, {170, 150, 160}));
    struct Row {
        int Name;
        float Handicap, Average, Pins, PinsWithHandicap, HighGame, HighHandicapGame, HighSeries, HighHandicapSeries,
            Won;
    };
    const Row rows[] = {
        {TeamRow(1), 55, 145, 1740, 870 + 870 + 165, 290, 345, 870, 1035, 1},
        {TeamRow(2), 29, 170, 2050, 1050 + 1000 + 75, 350, 375, 1000, 1075, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const auto& s = league.StatTable[r.Name];
        EXPECT_FLOAT_EQ(s[StatHandicap], r.Handicap);
        EXPECT_FLOAT_EQ(s[StatCurrentAverage], r.Average);
        EXPECT_FLOAT_EQ(s[StatTotalPins], r.Pins);
        EXPECT_FLOAT_EQ(s[StatPinsPlusHandicap], r.PinsWithHandicap);
        EXPECT_FLOAT_EQ(s[StatHighScratchGame], r.HighGame);
        EXPECT_FLOAT_EQ(s[StatHighHandicapGame], r.HighHandicapGame);
        EXPECT_FLOAT_EQ(s[StatHighScratchSeries], r.HighSeries);
        EXPECT_FLOAT_EQ(s[StatHighHandicapSeries], r.HighHandicapSeries);
        EXPECT_FLOAT_EQ(s[StatPointsWon], r.Won);
        EXPECT_FLOAT_EQ(s[StatPointsLost], 9 - r.Won);
    }
    const std::vector<std::string> expectedLog = {
        "T1P1 earned a Triple Score Award in week 1.",
        "T1P2 earned a Triple Score Award in week 1.",
        "T2P1 bowled a 520 series in week 1.",
    };
    EXPECT_EQ(AwardLogLines(), expectedLog);
}

// Team 2 bowls two vacancies (records' handicaps 10 and 15) with a stored week handicap of 30. Without unearned
// pins the team has no games, gets no team step and keeps its week handicap, highs, average and handicap; with
// them it has 6 games and its week handicap becomes the records' 25.
TEST_F(WeekLineups, TeamWithoutGamesGetsNoTeamStep) {
    struct Case {
        int Credit;
        float Games, Average, HighGame, HighHandicapGame, Handicap;
        int WeekHandicap;
    };
    const Case cases[] = {{0, 0, 0, 0, 0, 7, 30}, {2, 6, 120, 240, 265, 0, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Credit);
        FreshLeague();
        MakeLeague(2, 2, 2);
        league.HandicapMethod = 0;
        league.CreditUnearnedPins = c.Credit;
        ScratchPoints(1, 1);
        SetBowler(Bowler(1, 1), {150, 3});
        SetBowler(Bowler(1, 2), {150, 3});
        SetBowler(TeamRow(2), {0, 0, 1, 7});
        WriteWeek(1, {1, 2}, {0, 30});
        WriteLineup(1, 1, 1, Bowler(1, 1), 0, {150, 150, 150});
        WriteLineup(1, 1, 2, Bowler(1, 2), 0, {150, 150, 150});
        WriteLineup(1, 2, 1, Bowler(2, 1), 10, {120, 120, 120}, PlayerVacancy);
        WriteLineup(1, 2, 2, Bowler(2, 2), 15, {120, 120, 120}, PlayerVacancy);

        ProcessWeekResults(1);

        const auto& team = league.StatTable[TeamRow(2)];
        EXPECT_FLOAT_EQ(team[StatGamesPlayed], c.Games);
        EXPECT_FLOAT_EQ(team[StatCurrentAverage], c.Average);
        EXPECT_FLOAT_EQ(team[StatHighScratchGame], c.HighGame);
        EXPECT_FLOAT_EQ(team[StatHighHandicapGame], c.HighHandicapGame);
        EXPECT_FLOAT_EQ(team[StatHandicap], c.Handicap);
        // 240 + the week handicap stays below team 1's 300 in every game.
        EXPECT_EQ(StoredScheduleSlot(1, 2), ScheduleBytes(2, 0, c.WeekHandicap));
        EXPECT_EQ(StoredScheduleSlot(1, 1), ScheduleBytes(1, 8, 0));
    }
}

// A league carrying 12 lineup positions: the computation processes positions 1..10 only. With the score file
// holding 12 positions the records at 11 and 12 are left alone; with it holding 10 the reader reads nothing
// there, and position 10 is not processed again. Positions 1..10 bowl 150 each except team 2's tenth, 160.
TEST_F(WeekLineups, PositionsBeyondTheWorkTablesAreNotProcessed) {
    for (int maxPlayersPerWeek : {12, 10}) {
        SCOPED_TRACE(maxPlayersPerWeek);
        FreshLeague();
        MakeLeague(2, 0, 12);
        league.MaxPlayersPerWeek = maxPlayersPerWeek;
        league.PlayersPerTeam = 12;
        league.NameCount = 300;
        league.HandicapMethod = 1;
        league.AutoWinOnForfeit = 0;
        ScratchPoints(1, 1);
        WriteWeek(1, {1, 2});
        for (int t = 1; t <= 2; ++t) {
            league.RosterTable[t][0] = 100 * t;
            for (int p = 1; p <= 12; ++p) {
                league.RosterTable[t][p] = 100 * t + p;
                const int score = p > 10 ? (t == 1 ? 300 : 100) : (t == 2 && p == 10 ? 160 : 150);
                WriteLineup(1, t, p, 100 * t + p, 0, {score, score, score});
            }
        }

        ProcessWeekResults(1);

        EXPECT_FLOAT_EQ(league.StatTable[100][StatPointsWon], 0);
        EXPECT_FLOAT_EQ(league.StatTable[200][StatPointsWon], 4);
        EXPECT_FLOAT_EQ(league.StatTable[100][StatTotalPins], 4500);
        EXPECT_FLOAT_EQ(league.StatTable[200][StatTotalPins], 4530);
        EXPECT_FLOAT_EQ(league.StatTable[200][StatGamesPlayed], 30);
        EXPECT_FLOAT_EQ(league.StatTable[210][StatGamesPlayed], 3);
        EXPECT_FLOAT_EQ(league.StatTable[210][StatPointsWon], 4);
        for (int name : {111, 112, 211, 212}) {
            SCOPED_TRACE(name);
            EXPECT_FLOAT_EQ(league.StatTable[name][StatGamesPlayed], 0);
            EXPECT_FLOAT_EQ(league.StatTable[name][StatPointsWon], 0);
            EXPECT_FLOAT_EQ(league.StatTable[name][StatPointsLost], 0);
        }
        EXPECT_EQ(StoredScoreRecord(1, 2, 10), ScoreBytes(210, 0, 80, 0, 0, {160, 160, 160}));
        if (maxPlayersPerWeek == 12) {
            EXPECT_EQ(StoredScoreRecord(1, 1, 11), ScoreBytes(111, 0, 0, 0, 0, {300, 300, 300}));
        }
    }
}
