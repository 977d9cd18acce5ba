// A small league for the standing sheet tests: four teams of two bowlers and two substitutes, three of six weeks
// processed, next week a position week that starts session 2, two classes, one extra statistic, officers with
// and without a team, and a bulletin with a word too long for a line.
#pragma once

#include <string>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "support/league_fixture.h"

namespace sheet_league {

// Name indices: team t's own row is 10 t, its bowlers 10 t + 1 and 10 t + 2; substitutes 51 and 52.
inline int Team(int t) {
    // Steps of ten leave room for a team's bowlers after its own row: team 2 is 20 and its bowlers
    // are 21 and 22.
    return 10 * t;
}
// j counts from 1, since 0 would give the team's own row.
inline int Bowler(int t, int j) {
    return 10 * t + j;
}

// The tables below fill this by position, so reordering the members would silently shift the
// figures between statistics.
struct BowlerLine {
    const char* name;
    int sex;
    int classNumber;
    float average, games, highGame, highSeries, handicapGame, handicapSeries, gamesOver, seriesOver, strikes;
};

// Writes the team's name and statistics under its own name index and links that index from column
// 0 of its roster row. The standing place is not set here but in BuildSheetLeague.
inline void SetTeam(int t, const char* name, float won, float lost, float pins, float handicapPins, float games,
                    float highGame, float highSeries, float handicapGame, float handicapSeries) {
    league.RosterTable[t][0] = Team(t);
    league.NameTable[Team(t)] = FixedText(name, 20);
    StatRow& row = league.StatTable[Team(t)];
    row[StatPointsWon] = won;
    row[StatPointsLost] = lost;
    row[StatTotalPins] = pins;
    row[StatPinsPlusHandicap] = handicapPins;
    row[StatGamesPlayed] = games;
    row[StatHighScratchGame] = highGame;
    row[StatHighScratchSeries] = highSeries;
    row[StatHighHandicapGame] = handicapGame;
    row[StatHighHandicapSeries] = handicapSeries;
    // The average is per bowler, hence the division by the two lineup positions: 4500 pins in 12
    // games give 187.5. A team without games gets 0 instead of a division by zero.
    row[StatCurrentAverage] = games > 0 ? pins / games / 2 : 0;
}

// Total pins are derived from average and games, so the two agree: 190 over 9 games gives 1710.
// With a flat handicap of 20 the handicap total is 210 x 9 = 1890. No games gives zero totals but
// keeps the average.
inline void SetBowler(int name, const BowlerLine& b) {
    league.NameTable[name] = FixedText(b.name, 20);
    StatRow& row = league.StatTable[name];
    row[StatSexOrPosition] = static_cast<float>(b.sex);
    row[StatClassification] = static_cast<float>(b.classNumber);
    row[StatCurrentAverage] = row[StatStartingAverage] = b.average;
    row[StatGamesPlayed] = b.games;
    row[StatTotalPins] = b.average * b.games;
    row[StatPinsPlusHandicap] = (b.average + 20) * b.games;
    row[StatHighScratchGame] = b.highGame;
    row[StatHighScratchSeries] = b.highSeries;
    row[StatHighHandicapGame] = b.handicapGame;
    row[StatHighHandicapSeries] = b.handicapSeries;
    row[StatScratchGamesOver] = b.gamesOver;
    row[StatScratchSeriesOver] = b.seriesOver;
    row[StatFirstExtra] = b.strikes;
}

// Builds the week in the league's own buffers and saves it, so whatever week was loaded is lost.
// Both lists fill from index 1: pairings go by lane slot, points by team number. Slots that a
// short or empty list does not reach stay zero, which is how a bye or an unplayed week is written.
inline void WriteWeek(int week, std::initializer_list<int> pairings, std::initializer_list<float> points) {
    league.PairingList.fill(0);
    league.TeamWeekPoints.fill(0);
    int i = 1;
    for (int team : pairings) league.PairingList[i++] = team;
    i = 1;
    for (float p : points) league.TeamWeekPoints[i++] = p;
    WriteScheduleWeek(week);
}

// Fills the open league with the fixture and writes its schedule.
inline void BuildSheetLeague() {
    league.LeagueName = FixedText("TUESDAY MIXED", 20);
    league.SportTerms = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    league.TeamCount = league.TeamSlotCount = 4;
    league.PlayersPerTeam = 2;
    league.PairsPerWeek = 2;
    league.SubCount = 2;
    // One more than the highest name index, 52.
    league.NameCount = 53;
    league.ScheduledWeeks = 6;
    league.WeeksProcessed = 3;
    league.StartWeek = 1;
    league.SessionCount = 2;
    league.CurrentSession = 1;
    league.SessionStart[0] = -1;
    // Session 2 starts at week 4, the week after the last one processed.
    league.SessionStart[1] = -4;
    league.HandicapMethod = 0;
    league.ClassCount = 2;
    league.TopAwardCount = 2;
    // HAL HILL has the highest game, series and strikes but only 2 games, below this limit, while
    // SUE SUBB has exactly 3.
    league.GamesToQualify = 3;
    league.OneAwardPerCategory = 1;
    league.WeekDates[3] = "09-22-26";
    league.LaneTable[1] = 7;
    league.LaneTable[2] = 8;
    league.LaneTable[3] = 9;
    league.LaneTable[4] = 10;
    league.ExtraStatCount = 1;
    league.StatNames[18] = "Strikes";
    SetDefaultAwardPriority();
    // Set after the defaults so that they cannot overwrite it. The 18 is the index of the extra
    // statistic named above.
    league.AwardPriority[10] = 18;

    SetTeam(1, "ALLEY CATS", 7, 5, 4500, 4980, 12, 402, 1150, 430, 1270);
    SetTeam(2, "PIN PALS", 9, 3, 4620, 4860, 12, 415, 1190, 441, 1262);
    // Teams 3 and 4 tie on points, but team 4 leads in scratch pins and team 3 in pins with
    // handicap.
    SetTeam(3, "SPLIT ENDS", 4, 8, 4380, 5100, 12, 390, 1120, 455, 1290);
    SetTeam(4, "GUTTER GANG", 4, 8, 4410, 4890, 12, 380, 1101, 420, 1239);
    // The standing places that the last week computation stored: they pair next week's position week.
    const float places[] = {0, 2, 1, 3, 4};
    // A team's row keeps its place in the column where a bowler's row keeps the sex. By these
    // places week 4 pairs team 2 with team 1 and team 3 with team 4.
    for (int t = 1; t <= 4; ++t) league.StatTable[Team(t)][StatSexOrPosition] = places[t];
    //                         name          sex cls avg    g   hg   hs   hhg  hhs  over sover strikes
    const BowlerLine bowlers[] = {{"ANN ADAMS", 0, 1, 190, 9, 234, 601, 250, 650, 2, 1, 14},
                                  {"BOB BAKER", 1, 1, 185, 9, 225, 590, 249, 662, 1, 0, 11},
                                  {"CARL CRUZ", 1, 1, 201, 9, 268, 640, 280, 676, 4, 2, 19},
                                  {"DEB DIAZ", 0, 2, 150, 9, 190, 520, 236, 658, 0, 0, 6},
                                  {"EVE EVANS", 0, 2, 142, 9, 181, 470, 235, 632, 0, 0, 3},
                                  {"FRED FOX", 1, 1, 175, 9, 214, 600, 240, 675, 1, 1, 9},
                                  {"GUS GRAY", 1, 2, 160, 9, 205, 555, 251, 628, 1, 0, 5},
                                  {"HAL HILL", 1, 2, 148, 2, 300, 700, 320, 760, 3, 1, 30}};
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 2; ++j) {
            league.RosterTable[t][j] = Bowler(t, j);
            // The table runs team by team: t = 3, j = 2 gives index 5, FRED FOX.
            SetBowler(Bowler(t, j), bowlers[2 * (t - 1) + j - 1]);
        }
    league.SubList[1] = 51;
    league.SubList[2] = 52;
    SetBowler(51, {"SUE SUBB", 0, 1, 170, 3, 199, 510, 220, 570, 0, 0, 2});
    SetBowler(52, {"SAM SPARE", 1, 2, 130, 0, 0, 0, 0, 0, 0, 0, 0});

    league.OfficerTable[0] = {Bowler(1, 1), FixedText("ANN ADAMS", 20), "President"};
    league.OfficerTable[1] = {51, FixedText("SUE SUBB", 20), "Vice Pres"};
    // An index of -1 links the officer to no name in the league.
    league.OfficerTable[2] = {-1, FixedText("NOBODY", 20), "* NOT USED *"};
    league.OfficerTable[3] = {-1, FixedText("JOE OUTSIDE", 20), "Treasurer"};

    league.BulletinText =
        "Welcome back! The banquet is on the last week of the season; please bring a dish to share. "
        "Prize money is paid out by team standing. See "
        "https://scorewarden.example.org/leagues/tuesday-mixed/banquet/signup-sheet for the list.";

    WriteWeek(1, {1, 2, 3, 4}, {2, 1, 3, 0});
    WriteWeek(2, {1, 3, 2, 4}, {3, 0, 3, 0});
    WriteWeek(3, {1, 4, 2, 3}, {2, 1, 3, 0});
    // The position week has no pairings stored yet.
    WriteWeek(4, {0, 0, 0, 0}, {});
    WriteWeek(5, {1, 2, 3, 4}, {});
    WriteWeek(6, {101, 101, 101, 101}, {});
    // The writes above leave week 6 in the buffers, so the last processed week is loaded again.
    ReadScheduleWeek(league.WeeksProcessed);
    ResetReportFormState();
}
}  // namespace sheet_league

class SheetLeagueTest : public LeagueTest {
protected:
    // These wrappers let the tests use the index helpers without naming the namespace.
    static int Team(int t) { return sheet_league::Team(t); }
    static int Bowler(int t, int j) { return sheet_league::Bowler(t, j); }

    void SetUp() override {
        LeagueTest::SetUp();
        RegisterReportGenerators();
        // The league must be open before it is built, because WriteWeek saves to its schedule
        // file.
        ASSERT_TRUE(OpenNewLeague("SHEET"));
        sheet_league::BuildSheetLeague();
    }
};
