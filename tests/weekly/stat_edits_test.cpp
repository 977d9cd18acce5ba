// The statistics editor's work without its window: the ranges of the columns, captions, the commit of a typed
// value, and the confirmation that may undo the row on screen before the session is written.
#include "weekly/stat_edits.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/statistics_file.h"
#include "weekly/week_league.h"

namespace {

// Tests the editor's rules directly on its functions, without a window. StartStatEditorState works
// out the column limits from the league and puts them in the tables object, which also holds the
// values shown and the snapshot of a row. The row, session and change flag live in the shared
// StatCell cells, which the tests set by hand in place of the form. CommitStatEdit checks a text
// against the limits and writes the table; ConfirmStatChanges and FinishStatEditing then undo or
// keep the changes and write the session.
class StatEdits : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        MakeLeague(4, 3, 2, 3);
        league.GameParameters[0] = 300;
        league.WeeksProcessed = 5;
        league.MatchPointOptions = {1, 1};
        league.PointsPerGamePlayer = 1;
        league.PointsPerSeriesPlayer = 2;
        league.PointsPerGameTeam = 3;
        league.PointsPerSeriesTeam = 4;
        league.HighGamePoints = -1;
        // Comes last because the limits are worked out from the league settings above; a later
        // change to them needs another call.
        StartStatEditorState(tables);
    }
    std::string StoredStats() const { return ReadBytes(DataFile("WEEKTEST.DT2")); }

    StatEditorTables tables;
};

TEST_F(StatEdits, RangesOfPlayerAndTeamRows) {
    // M 300, G 3, W 5, P 2, R 3, T 4.
    struct Case {
        int column;
        float minimum, player, team;
    };
    // The points a player or team can win depend on the per-game and per-series values set in
    // SetUp, so these two limits are worked out by formula.
    const float playerPoints = 5 * ((1 * 3 + 1) * (1 * 3 + 2) + 1);        // 105
    const float teamPoints = 2 * 5 * ((1 * 3 * 1 + 1) * (3 * 3 + 4) + 1);  // 530
    // Column 10, for example, allows a player 300 * 3 games * 5 weeks = 4500, and a team of 2
    // bowling players twice that. Averages and single games do not grow with the weeks.
    const Case cases[] = {
        {0, 0, 300, 600},     {1, 0, 30, 60},     {2, 0, 900, 1800},   {3, 0, 10, 20},
        {4, 0, 480, 960},     {5, 0, 10, 20},     {6, 0, 1440, 2880},  {7, 0, playerPoints, teamPoints},
        {8, 0, 300, 600},     {9, 0, 2000, 2000}, {10, 0, 4500, 9000}, {11, 0, 300, 600},
        {12, 0, 7200, 14400}, {13, 0, 300, 600},  {14, 0, 30, 60},     {15, 0, playerPoints, teamPoints},
        {16, 1, 4, 4},        {17, 1, 12, 1},     {18, 0, 3900, 7800}, {27, 0, 3900, 7800},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(tables.StatEditMinimums[c.column], c.minimum) << c.column;
        // Limit row 0 is for players and row 1 for teams; the minimums are shared by both.
        EXPECT_FLOAT_EQ(tables.StatEditLimits[0][c.column], c.player) << c.column;
        EXPECT_FLOAT_EQ(tables.StatEditLimits[1][c.column], c.team) << c.column;
    }
}

TEST_F(StatEdits, StartUpResetClearsTheEditorsCells) {
    StatCell(StatSession) = 2;
    StatCell(StatChanged) = 1;
    ResetToStartupDefaults();
    // Compares the whole array, so a cell that the reset passed over would show up here.
    EXPECT_EQ(statEditorCells, (std::array<int, StatEditorCellCount>{}));
}

TEST_F(StatEdits, BeforeTheFirstWeekEveryCountAndTotalTakesOnlyZero) {
    league.WeeksProcessed = 0;
    // The limits from SetUp were worked out for 5 weeks and have to be built again for 0.
    StartStatEditorState(tables);
    for (int column : {1, 3, 5, 7, 10, 12, 14, 15, 18, 22, 27}) {
        EXPECT_EQ(tables.StatEditLimits[0][column], 0) << column;
        EXPECT_EQ(tables.StatEditLimits[1][column], 0) << column;
    }
}

TEST_F(StatEdits, CaptionsCarryTheThresholdsAndAreCutAt25) {
    league.AwardThresholdTable[0][0] = 200;
    league.AwardThresholdTable[1][0] = 500;
    league.AwardThresholdTable[2][0] = 600;
    league.StatNames[12] = "Total Pins plus Handicap and more";
    // The captions are built from the league at the time of the call, so the thresholds and name
    // set just above are used.
    const auto texts = StatLabelTexts();
    EXPECT_EQ(texts[0], "High Scratch Game");
    EXPECT_EQ(texts[1], "Scratch Games Over 200");
    EXPECT_EQ(texts[3], "Scratch Series Over 500");
    EXPECT_EQ(texts[5], "Scratch Series Over 600");
    // The cut is by length alone: the 25th character is the space after "Handicap", and it stays.
    EXPECT_EQ(texts[12], "Total Pins plus Handicap ");
    EXPECT_EQ(texts[17], "Classification");
}

TEST_F(StatEdits, PlayerEntriesOfATeamOrTheSubstitutes) {
    league.SubCount = 2;
    league.SubList[1] = 50;
    league.SubList[2] = 51;
    league.NameTable[50] = "SUB ONE";
    league.NameTable[51] = "SUB TWO";
    // The entries cover the whole roster of 3, although the team limits reckon with 2 bowling
    // players. Team 0 stands for the substitutes, and a negative team gives an empty list.
    EXPECT_EQ(StatPlayerEntries(2),
              (std::vector<std::string>{FixedText("T2P1", 20), FixedText("T2P2", 20), FixedText("T2P3", 20)}));
    EXPECT_EQ(StatPlayerEntries(0), (std::vector<std::string>{"SUB ONE", "SUB TWO"}));
    EXPECT_TRUE(StatPlayerEntries(-1).empty());
}

TEST_F(StatEdits, CommitKeepsWholeColumnsWholeAndRefusesValuesOutOfRange) {
    StatCell(StatRowName) = Bowler(1, 1);
    auto& row = league.StatTable[Bowler(1, 1)];
    struct Case {
        int edit;
        const char* text;
        float shownBefore;
        float expected;
        int beeps;
    };
    // Fractions are dropped before the range check, so 12.9 becomes 12 and passes a maximum of 12.
    // Text that is no number reads as 0, which column 0 accepts, while column 17 starts at 1 and
    // refuses 0.
    const Case cases[] = {
        {1, "2.7", 4, 2, 0},        {11, "187.35", 150, 187.35f, 0},
        {11, "300.5", 150, 150, 1}, {0, "301", 250, 250, 1},
        {0, "abc", 250, 0, 0},      {17, "0", 3, 3, 1},
        {17, "12.9", 3, 12, 0},     {7, "104.5", 2, 104.5f, 0},
        {7, "-0.5", 2, 2, 1},       {9, "1999.99", 5, 1999.99f, 0},
    };
    for (const Case& c : cases) {
        // A refused text falls back to the value last shown. After 187.35 was committed to column
        // 11, the refused 300.5 puts this 150 into the row, not the 187.35 it held.
        tables.StatEditValues[c.edit] = c.shownBefore;
        const int beepsBefore = services.Beeps;
        EXPECT_FLOAT_EQ(CommitStatEdit(tables, c.edit, c.text), c.expected) << c.edit << " " << c.text;
        EXPECT_FLOAT_EQ(row[c.edit], c.expected) << c.edit;
        EXPECT_FLOAT_EQ(tables.StatEditValues[c.edit], c.expected) << c.edit;
        EXPECT_EQ(services.Beeps - beepsBefore, c.beeps) << c.text;
    }
}

TEST_F(StatEdits, TeamRowsUseTheTeamLimitsAndTheExtraEditItsColumn) {
    StatCell(StatRowName) = TeamRow(2);
    // The limit row is a cell of its own and has to agree with the kind of row named above it.
    StatCell(StatLimitRow) = 1;
    EXPECT_FLOAT_EQ(CommitStatEdit(tables, 0, "600"), 600);
    EXPECT_FLOAT_EQ(CommitStatEdit(tables, 16, "4"), 4);
    // 5 is above the number of teams, so it beeps and returns the 4 committed just before.
    EXPECT_FLOAT_EQ(CommitStatEdit(tables, 16, "5"), 4);
    EXPECT_EQ(services.Beeps, 1);
    // The extra statistics count from 1: number 3 is column 18 + 3 - 1 = 20, and column 18, whose
    // number the edit bears, stays 0.
    StatCell(StatExtra) = 3;
    EXPECT_FLOAT_EQ(CommitStatEdit(tables, StatExtraEdit, "12.5"), 12.5f);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][20], 12.5f);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][StatExtraEdit], 0);
}

TEST_F(StatEdits, NothingChangedAsksNothingAndWritesNothing) {
    ConfirmStatChanges(tables);
    EXPECT_TRUE(services.Shown.empty());
    // The fixture has stored no session, so an empty result shows that nothing was written.
    EXPECT_TRUE(StoredStats().empty());
}

TEST_F(StatEdits, UndoReturnsTheRowOnScreenToItsSnapshotThenTheSessionIsWritten) {
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 150;
    league.StatTable[Bowler(1, 2)][StatCurrentAverage] = 160;
    StatCell(StatSession) = 1;
    StatCell(StatRowName) = Bowler(1, 1);
    TakeStatSnapshot(tables);
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 151;
    StatCell(StatRowName) = Bowler(1, 2);
    // Replaces the snapshot of the first player, whose 151 can then no longer be undone.
    TakeStatSnapshot(tables);
    league.StatTable[Bowler(1, 2)][StatCurrentAverage] = 161;
    // The table was changed directly, without a commit, so the flag that makes the confirmation
    // ask is set by hand.
    StatCell(StatChanged) = 1;
    services.ExpectBox(kit::IdYes, "Do you want to undo your changes");
    services.ExpectBox(kit::IdOk, "Your data has been restored and your changes have been undone.");
    ConfirmStatChanges(tables);
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[0].Text,
              "You have changed some data. The changes have not been saved yet.\r\n\r\n"
              "You can undo the changes by reloading the unchanged information from the data files now.\r\n\r\n"
              "Do you want to undo your changes and reload the data now?\r\n\r\n"
              "YES -- Undo the changes\r\nNO  -- Keep the changes");
    EXPECT_EQ(services.Shown[0].Caption, "IMPORTANT NOTICE");
    // The second button, No, is the default, so a hasty Enter keeps the changes.
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask | kit::MbDefButton2),
              kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2);
    EXPECT_EQ(services.Shown[1].Caption, "Stats Editor");
    EXPECT_EQ(services.Shown[1].Style & kit::MbIconMask, kit::MbIconInformation);
    EXPECT_EQ(StatCell(StatChanged), 0);
    const std::string stored = StoredStats();
    // The session is written after the undo as well: 151 stays for the first player, and the
    // second goes from 161 back to 160.
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 1), StatCurrentAverage), 151);
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 2), StatCurrentAverage), 160);
}

TEST_F(StatEdits, KeepingTheChangesWritesTheSessionShown) {
    league.SessionCount = 2;
    StatCell(StatSession) = 2;
    StatCell(StatRowName) = Bowler(2, 1);
    TakeStatSnapshot(tables);
    league.StatTable[Bowler(2, 1)][StatHandicap] = 17;
    StatCell(StatChanged) = 1;
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    ConfirmStatChanges(tables);
    const std::string stored = StoredStats();
    // The write goes to the session on screen, not the current one, so session 1 still holds 0 for
    // this player.
    EXPECT_FLOAT_EQ(StoredStat(stored, 2, Bowler(2, 1), StatHandicap), 17);
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(2, 1), StatHandicap), 0);
}

TEST_F(StatEdits, FinishingWithoutChangesSaysSoAndBringsBackTheCurrentSession) {
    league.SessionCount = 2;
    league.CurrentSession = 1;
    league.StatTable[Bowler(1, 1)][StatTotalPins] = 450;
    WriteSessionStatistics(1);
    // Leaves 900 in memory and 450 in the stored session 1, so the 450 expected later can come
    // only from reading that session back.
    league.StatTable[Bowler(1, 1)][StatTotalPins] = 900;
    WriteSessionStatistics(2);
    const std::string before = StoredStats();
    StatCell(StatSession) = 2;
    services.ExpectBox(kit::IdOk, "No changes were made to your data.");
    FinishStatEditing(tables);
    EXPECT_EQ(services.Shown[0].Caption, "NO CHANGES MADE");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatTotalPins], 450);
    // Bringing the session back is a read; the file must stay the same to the byte.
    EXPECT_EQ(StoredStats(), before);
    EXPECT_EQ(league.CurrentSession, 1);
}

TEST_F(StatEdits, FinishingAfterAChangeAsksAndShowsNoSecondBox) {
    StatCell(StatSession) = 1;
    StatCell(StatChanged) = 1;
    services.ExpectBox(kit::IdNo, "Do you want to undo your changes");
    FinishStatEditing(tables);
    EXPECT_EQ(services.Shown.size(), 1u);
    // The confirmation clears StatChanged, so the state at the start of finishing is kept in this
    // cell, which still tells that there was a change.
    EXPECT_EQ(StatCell(StatChangedAtOk), 1);
    EXPECT_FALSE(StoredStats().empty());
}

}  // namespace
