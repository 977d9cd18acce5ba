// The league parameters form's rows (start values, limits, labels, typed numbers, dependencies) and the league
// that its commit builds.
#include <gtest/gtest.h>

#include "setup/parameter_rows.h"
#include "setup/parameters_commit.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

namespace {

// Checks the form's rows against the league they come from and the league they build.
// PrepareParameterRows fills parallel arrays in FormValues (value, minimum, maximum, default,
// label) indexed by the row constants. The tests then type a number or write a value straight into
// a row and run the matching limit function, because a direct write moves no other row's bounds.
// The commit test takes the opposite path, from rows through StoreParameterValues and
// BuildLeagueFromParameters to the files and back.
class ParameterRowsTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        SetDefaultSport();
    }
    int Value(int row) const { return rows.EditValues[static_cast<std::size_t>(row)]; }
    int Maximum(int row) const { return rows.EditMaximums[static_cast<std::size_t>(row)]; }
    // The range in the label comes from the row's present bounds, so comparing a label also checks
    // the minimum and maximum behind it.
    std::string Label(int row) const {
        const auto r = static_cast<std::size_t>(row);
        return BuildParameterRangeLabel(rows.EditLabels[r], rows.EditMinimums[r], rows.EditMaximums[r]);
    }

    kit::FormValues rows;
};

TEST_F(ParameterRowsTest, RowsStartFromTheLeagueAndCarryTheSportsWords) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    PrepareParameterRows(rows);
    const int values[] = {8, 5, 4, 3, 30, 2};
    const int minimums[] = {2, 1, 1, 0, 1, 1};
    // Start Week's maximum of 30 is the Weeks value, but Players keeps the league's stored limit
    // of 10 although Members is 5. Members bounds Players only once ApplyMembersLimit runs.
    const int maximums[] = {52, 20, 10, 100, 52, 30};
    for (int row = 0; row < ParameterRowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        EXPECT_EQ(rows.EditValues[r], values[row]) << row;
        EXPECT_EQ(rows.EditMinimums[r], minimums[row]) << row;
        EXPECT_EQ(rows.EditDefaults[r], minimums[row]) << row;
        EXPECT_EQ(rows.EditMaximums[r], maximums[row]) << row;
    }
    EXPECT_EQ(Label(TeamsRow), "teams on the league (2 to 52)");
    EXPECT_EQ(Label(MembersRow), "bowlers on each team's roster (1 to 20)");
    EXPECT_EQ(Label(PlayersRow), "bowlers on each team that bowl each week (1 to 10)");
    EXPECT_EQ(Label(SubsRow), "substitute bowlers at this time (0 to 100)");
    EXPECT_EQ(Label(WeeksRow), "weeks of league bowling this season (1 to 52)");
    EXPECT_EQ(Label(StartWeekRow), "is the week number you will start with (1 to 30)");
}

TEST_F(ParameterRowsTest, StartValuesOutsideTheLimitsBecomeTheMinimum) {
    // Start-up: every count 0, StartWeek 1, MaxPlayersPerWeek 10, MaxSubs 100.
    PrepareParameterRows(rows);
    // The stored 0 lies below the minimum of 2 and is replaced by it. Substitutes may be 0, so
    // that row keeps the league's own value.
    EXPECT_EQ(Value(TeamsRow), 2);
    EXPECT_EQ(Value(MembersRow), 1);
    EXPECT_EQ(Value(PlayersRow), 1);
    EXPECT_EQ(Value(SubsRow), 0);
    EXPECT_EQ(Value(WeeksRow), 1);
    // No scheduled weeks: Start Week opens as 1, at most the Weeks row's 1.
    EXPECT_EQ(Value(StartWeekRow), 1);
    EXPECT_EQ(Label(StartWeekRow), "is the week number you will start with (1 to 1)");
    EXPECT_EQ(Maximum(PlayersRow), 10);
}

TEST_F(ParameterRowsTest, WithoutStoredLimitsPlayersFollowMembersAndSubsStopAtOneHundred) {
    SetLeagueSizes(6, 3, 2, 150, 10, 1);
    league.MaxPlayersPerWeek = 0;
    league.MaxSubs = 0;
    PrepareParameterRows(rows);
    EXPECT_EQ(Maximum(PlayersRow), 3);
    EXPECT_EQ(Maximum(SubsRow), 100);
    // The stored 150 is above the maximum of 100, and such a value falls back to the minimum 0
    // instead of being cut to 100.
    EXPECT_EQ(Value(SubsRow), 0);
    // A stored limit beyond the substitute list is never offered.
    league.MaxSubs = 250;
    PrepareParameterRows(rows);
    EXPECT_EQ(Maximum(SubsRow), 100);
    league.MaxSubs = 40;
    PrepareParameterRows(rows);
    EXPECT_EQ(Maximum(SubsRow), 40);
}

TEST_F(ParameterRowsTest, TypedNumbersAreRoundedHalfToEvenAndRefusedOutsideTheLimits) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    PrepareParameterRows(rows);
    struct Case {
        int Row;
        const char* Text;
        int Expected;
        int Beeps;
    };
    // The cases share one set of rows and run in order, so a refused entry shows the last accepted
    // number: 12 survives "53", "101" and "1". Text without a number counts as 0, which is refused
    // for teams (minimum 2) but accepted for substitutes (minimum 0).
    const Case cases[] = {
        {TeamsRow, "abc", 8, 1},      {SubsRow, "abc", 0, 0},     {TeamsRow, "7.5", 8, 0},     {TeamsRow, "6.5", 6, 0},
        {TeamsRow, "  12xyz", 12, 0}, {TeamsRow, "53", 12, 1},    {TeamsRow, "101", 12, 1},    {TeamsRow, "1", 12, 1},
        {WeeksRow, "53", 30, 1},      {StartWeekRow, "31", 2, 1}, {StartWeekRow, "30", 30, 0}, {TeamsRow, "52", 52, 0},
    };
    for (const Case& c : cases) {
        // Beeps is a running count, so each case looks at the increase.
        const int beeps = services.Beeps;
        EXPECT_EQ(TakeParameterNumber(rows, c.Row, c.Text), c.Expected) << c.Text;
        EXPECT_EQ(Value(c.Row), c.Expected) << c.Text;
        EXPECT_EQ(services.Beeps - beeps, c.Beeps) << c.Text;
    }
}

TEST_F(ParameterRowsTest, MembersBoundPlayersAtTheSmallerOfMembersAndTen) {
    SetLeagueSizes(8, 12, 8, 0, 30, 1);
    PrepareParameterRows(rows);
    rows.EditValues[MembersRow] = 5;
    // The result says whether the Players value had to change: 8 drops to 5 here. With 15 members
    // the maximum rises from 5 to 10, but the value 5 still fits and the result is false.
    EXPECT_TRUE(ApplyMembersLimit(rows));
    EXPECT_EQ(Value(PlayersRow), 5);
    EXPECT_EQ(Label(PlayersRow), "bowlers on each team that bowl each week (1 to 5)");
    rows.EditValues[MembersRow] = 15;
    EXPECT_FALSE(ApplyMembersLimit(rows));
    EXPECT_EQ(Maximum(PlayersRow), 10);
    EXPECT_EQ(Value(PlayersRow), 5);
}

TEST_F(ParameterRowsTest, WeeksBoundStartWeek) {
    SetLeagueSizes(8, 5, 4, 0, 30, 20);
    PrepareParameterRows(rows);
    rows.EditValues[WeeksRow] = 10;
    // Start Week 20 no longer fits into 10 weeks and is lowered to 10. Raising Weeks to 40 lifts
    // the maximum again but does not bring the old 20 back.
    EXPECT_TRUE(ApplyWeeksLimit(rows));
    EXPECT_EQ(Value(StartWeekRow), 10);
    EXPECT_EQ(Maximum(StartWeekRow), 10);
    rows.EditValues[WeeksRow] = 40;
    EXPECT_FALSE(ApplyWeeksLimit(rows));
    EXPECT_EQ(Value(StartWeekRow), 10);
    EXPECT_EQ(Maximum(StartWeekRow), 40);
}

class ParametersCommitTest : public LeagueTest {
protected:
    kit::FormValues rows;
};

TEST_F(ParametersCommitTest, BuildsSavesAndReopensTheLeagueOfTheRows) {
    ASSERT_TRUE(OpenNewLeague("Built"));
    InstallShippedFile("SCHEDULE.DAT");
    PrepareParameterRows(rows);
    const int values[] = {4, 3, 2, 2, 10, 5};
    for (int row = 0; row < ParameterRowCount; ++row) rows.EditValues[static_cast<std::size_t>(row)] = values[row];
    // The maximums are committed along with the values: these two come back below as
    // MaxPlayersPerWeek and MaxSubs.
    rows.EditMaximums[PlayersRow] = 3;
    rows.EditMaximums[SubsRow] = 40;

    // This must come before the build, which is given no rows and works from what was stored in
    // the league.
    StoreParameterValues(rows);
    EXPECT_EQ(league.ScratchBase[2], 360);
    // The weeks before the start week count as processed: start week 5 gives 4.
    EXPECT_EQ(league.WeeksProcessed, 4);
    BuildLeagueFromParameters();

    // What the league holds after it was saved and opened again.
    ResetToStartupDefaults();
    program.DataPath = DataFile("");
    program.LeagueFileName = "Built";
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.TeamSlotCount, 4);
    EXPECT_EQ(league.PlayersPerTeam, 3);
    EXPECT_EQ(league.PlayersPerWeek, 2);
    EXPECT_EQ(league.SubCount, 2);
    EXPECT_EQ(league.MaxPlayersPerWeek, 3);
    EXPECT_EQ(league.MaxSubs, 40);
    EXPECT_EQ(league.StartWeek, 5);
    EXPECT_EQ(league.WeeksProcessed, 4);
    EXPECT_EQ(league.ScheduledWeeks, 10);
    EXPECT_EQ(league.SessionCount, 1);
    EXPECT_EQ(league.CurrentSession, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(league.LaneTable[static_cast<std::size_t>(k)], 100 + k);
    // The roster's entry 0 and the substitute list hold indexes into NameTable, not names. Just
    // the leading characters are compared, so whatever follows them in the stored name does not
    // matter.
    EXPECT_EQ(league.NameTable[static_cast<std::size_t>(league.RosterTable[1][0])].substr(0, 6), "TEAM 1");
    EXPECT_EQ(league.NameTable[static_cast<std::size_t>(league.SubList[1])].substr(0, 10), "SUBSTITUTE");
    EXPECT_FALSE(services.Progress.empty());
    EXPECT_EQ(services.Progress.back(), 100);
}

}  // namespace
