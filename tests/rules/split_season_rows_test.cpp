// The split-season rows without the form: loading, the recount, checking a typed week, the status texts and
// what OK stores.
#include "rules/split_season_rows.h"

#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/schedule_file.h"
#include "support/league_fixture.h"

namespace {

class SplitSeasonRowsTest : public LeagueTest {
protected:
    // Stored starts of sessions 2, 3, ...; the rest unused.
    static void SetStarts(int scheduledWeeks, std::vector<int> starts) {
        league.ScheduledWeeks = scheduledWeeks;
        league.SessionStart.fill(UnusedSessionStart);
        league.SessionStart[0] = -1;
        for (std::size_t i = 0; i < starts.size(); ++i) league.SessionStart[i + 1] = starts[i];
    }
    std::vector<int> Values() const {
        return std::vector<int>(values.EditValues.begin(), values.EditValues.begin() + SessionRowCount);
    }
    void LoadAndRecount() {
        LoadSessionRows(values);
        RecountSessionRows(values);
    }

    kit::FormValues values;
};

TEST_F(SplitSeasonRowsTest, NineWeekLeagueWithThreeSessions) {
    SetStarts(9, {-4, 7});
    LoadAndRecount();
    EXPECT_EQ(Values(), (std::vector<int>{1, 4, 7, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(values.FormState[0], 3);
    EXPECT_EQ(SessionCountText(values), "Sessions: 3");
    EXPECT_TRUE(StoredSessionResets(1));
    EXPECT_FALSE(StoredSessionResets(2));
    // Rows 1 to 3 are open (row 3 is where a fourth session could start); row 4 has no week left.
    EXPECT_EQ(values.EditMinimums[3], 8);
    EXPECT_EQ(values.EditMinimums[4], 11);
    EXPECT_EQ(values.EditMaximums[4], 10);
    for (int row = 1; row < SessionRowCount; ++row) EXPECT_EQ(IsSessionRowOpen(values, row), row <= 3) << row;

    // Sessions under way are locked: with session 2 current, row 1 is.
    league.CurrentSession = 2;
    EXPECT_FALSE(IsSessionRowOpen(values, 1));
    EXPECT_TRUE(IsSessionRowOpen(values, 2));
}

TEST_F(SplitSeasonRowsTest, RecountKeepsWeeksRisingWithoutPassingTheEndOfTheSchedule) {
    struct Case {
        int Weeks;
        std::vector<int> Starts;
        std::vector<int> Expected;  // rows 0..4
        int Sessions;
    };
    const Case cases[] = {
        {30, {25, 20}, {1, 25, 26, 31, 31}, 3},      // a later start not above an earlier one is raised
        {30, {10, 10, 10}, {1, 10, 11, 12, 31}, 4},  // equal starts become consecutive weeks
        {30, {0, -20}, {1, 2, 20, 31, 31}, 3},       // a stored 0 is raised to week 2
        {9, {8, 9}, {1, 8, 9, 10, 10}, 3},
        {9, {9, 9}, {1, 9, 10, 10, 10}, 2},  // pushed to ScheduledWeeks + 1: out of use
        {9, {10}, {1, 10, 10, 10, 10}, 1},
        {30, {40, 20}, {1, 40, 31, 31, 31}, 1},  // a start beyond a shortened schedule counts as unused
        {0, {}, {1, 1, 1, 1, 1}, 1},             // no schedule: every row shows 1
        {52, {}, {1, 53, 53, 53, 53}, 1},
    };
    for (const Case& c : cases) {
        SetStarts(c.Weeks, c.Starts);
        LoadAndRecount();
        const std::vector<int> weeks = Values();
        EXPECT_EQ(std::vector<int>(weeks.begin(), weeks.begin() + 5), c.Expected) << c.Weeks;
        EXPECT_EQ(values.FormState[0], c.Sessions) << c.Weeks;
    }
    // No schedule: no row is open.
    SetStarts(0, {});
    LoadAndRecount();
    for (int row = 1; row < SessionRowCount; ++row) EXPECT_FALSE(IsSessionRowOpen(values, row)) << row;
}

TEST_F(SplitSeasonRowsTest, TypedWeekMustLieBetweenThePreviousStartPlusOneAndTheEndOfTheSchedule) {
    SetStarts(9, {4, 7});
    LoadAndRecount();
    struct Case {
        int Row;
        const char* Text;
        int Week;
        bool Refused;
    };
    const Case cases[] = {
        {2, "3", 7, true}, {2, "4", 7, true},  {2, "5", 5, false},  {2, "10", 10, false}, {2, "11", 7, true},
        {1, "", 4, true},  {1, "2", 2, false}, {1, " 6", 6, false}, {1, "1", 4, true},    {3, "8", 8, false},
    };
    for (const Case& c : cases) {
        bool refused = false;
        EXPECT_EQ(CheckedSessionStartWeek(values, c.Row, c.Text, refused), c.Week) << c.Text;
        EXPECT_EQ(refused, c.Refused) << c.Text;
    }
}

TEST_F(SplitSeasonRowsTest, StatusLineAndPositionWeeks) {
    league.WeeksProcessed = 4;
    league.ScheduledWeeks = 9;
    league.CurrentSession = 1;
    EXPECT_EQ(SplitSeasonStatusText(), "Week 4 of 9 -- Session 1");

    program.LeagueFileName = "Rows";
    league.PairsPerWeek = 1;
    for (int week = 1; week <= 9; ++week) {
        league.PairingList[1] = week == 5 || week == 9 ? 0 : 1;
        league.PairingList[2] = 2;
        WriteScheduleWeek(week);
    }
    EXPECT_EQ(PositionWeeksText(), "Position Weeks:  5 9");
    // The week processed last is the loaded one afterwards.
    EXPECT_EQ(league.PairingList[1], 1);

    league.PairingList[1] = 1;
    for (int week : {5, 9}) WriteScheduleWeek(week);
    EXPECT_EQ(PositionWeeksText(), "Position Weeks: None");
}

TEST_F(SplitSeasonRowsTest, ResetScopeIsTheFirstScopeBitSet) {
    struct Case {
        int Bits;
        int Scope;
    };
    const Case cases[] = {{0, 2},
                          {1 << 7, 0},
                          {1 << 8, 1},
                          {1 << 9, 2},
                          {(1 << 8) | (1 << 9), 1},
                          {(1 << 7) | (1 << 9) | (1 << 11), 0},
                          {1 << 11, 2}};
    for (const Case& c : cases) {
        league.StatResetOptions = c.Bits;
        EXPECT_EQ(StoredResetScope(), c.Scope) << c.Bits;
    }
}

TEST_F(SplitSeasonRowsTest, CommitStoresUsedSessionsSignedAndTheRestAsUnused) {
    SetStarts(30, {10, -20});
    league.StatResetOptions = (1 << 8) | (1 << 11) | (1 << 30);
    LoadSessionRows(values);
    std::array<bool, SessionRowCount> stats{};
    std::array<bool, SessionRowCount> classes{};
    stats[2] = true;
    stats[3] = true;  // a box of an unused row stores nothing but 53
    classes[1] = true;
    classes[5] = true;
    CommitSplitSeason(values, stats, classes, 2);
    EXPECT_EQ(league.SessionCount, 3);
    EXPECT_EQ(league.SessionStart[0], -1);
    EXPECT_EQ(league.SessionStart[1], 10);
    EXPECT_EQ(league.SessionStart[2], -20);
    for (std::size_t r = 3; r < SessionRowCount; ++r) EXPECT_EQ(league.SessionStart[r], 53) << r;
    for (std::size_t r = 1; r < SessionRowCount; ++r) EXPECT_EQ(league.SessionResetClass[r], r == 1 || r == 5) << r;
    // Exactly the chosen scope bit; the column bits stay.
    EXPECT_EQ(league.StatResetOptions, (1 << 9) | (1 << 11) | (1 << 30));

    // A start beyond the shortened schedule is stored as unused.
    SetStarts(9, {12});
    LoadSessionRows(values);
    CommitSplitSeason(values, {}, {}, 0);
    EXPECT_EQ(league.SessionCount, 1);
    EXPECT_EQ(league.SessionStart[1], 53);
    EXPECT_EQ(league.StatResetOptions, (1 << 7) | (1 << 11) | (1 << 30));
}

}  // namespace
