// The raw score editor's work without its window: ranges, captions, list entries, reading a typed value,
// commits to the score file and the question on leaving.
#include "weekly/raw_score_edits.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/score_file.h"
#include "weekly/week_league.h"

namespace {

// Runs the raw score editor's logic on a league of two teams with three bowlers each, with no
// window. The tests put choices into the cells of the global rawScoreEditor, call the editor's
// functions, and look at the cells, at league.ScoreRecord, at the stored score file or at the
// message boxes caught by the scripted services. StartRawScoreState comes before any cell is set,
// because it puts the cells back to their opening values. The two callbacks only record that they
// were called, so no backup is restored.
class RawScoreEdits : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        MakeLeague(2, 3, 3);
        league.GameParameters[0] = 300;
        // The callbacks hold this fixture's address, so they may run only while the test lives.
        // Both are filled in before calls is copied to the global.
        calls.RestoreBackup = [this](int offer) { restores.push_back(offer); };
        calls.FillStandingsGrid = [this] { ++standingsFills; };
        rawScoreEditorCalls = calls;
    }
    // Returns a reference into the global form state, so a test can set a cell as a control would
    // and read back what the editor left there.
    static int& Cell(RawScoreCell cell) { return rawScoreEditor.FormState[static_cast<std::size_t>(cell)]; }

    RawScoreEditorCalls calls;
    // The argument of each restore request, in order; empty means that none was made.
    std::vector<int> restores;
    int standingsFills = 0;
};

// The larger of the team and player points counts in each term, and any non-zero match point
// option adds the three players to the team. Third case: max(1, 4) = 4 and max(0, 5) = 5 give 4 x
// (4 x 3 + 5) = 68. A negative high game value counts by its size.
TEST_F(RawScoreEdits, PointsMaximumCountsTheTeamsPlayersOnlyInAMatchPointLeague) {
    struct Case {
        int matchPoints, perGameTeam, perGamePlayer, perSeriesTeam, perSeriesPlayer, highGame, expected;
    };
    // (m x 3 + 1) x (max game points x 3 + max series points) + |high game points|.
    const Case cases[] = {
        {1, 2, 1, 3, 1, -2, 4 * (2 * 3 + 3) + 2},
        {0, 2, 1, 3, 1, -2, 1 * (2 * 3 + 3) + 2},
        {7, 1, 4, 0, 5, 0, 4 * (4 * 3 + 5)},
    };
    for (const Case& c : cases) {
        league.MatchPointOptions[0] = c.matchPoints;
        league.PointsPerGameTeam = c.perGameTeam;
        league.PointsPerGamePlayer = c.perGamePlayer;
        league.PointsPerSeriesTeam = c.perSeriesTeam;
        league.PointsPerSeriesPlayer = c.perSeriesPlayer;
        league.HighGamePoints = c.highGame;
        EXPECT_EQ(RawPointsMaximum(), c.expected) << c.matchPoints << " " << c.highGame;
    }
}

TEST_F(RawScoreEdits, OpeningStateSetsTheCellsAndTheRanges) {
    // Fills the arrays with a value the opening state does not use, so that a cell or default the
    // start forgets to set is noticed.
    rawScoreEditor.FormState.fill(9);
    rawScoreEditor.EditDefaults.fill(9);
    league.StartWeek = 3;
    league.MatchPointOptions[0] = 0;
    league.HighGamePoints = 0;
    StartRawScoreState();
    const std::vector<int> cells(rawScoreEditor.FormState.begin(), rawScoreEditor.FormState.begin() + 11);
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 1, 1, 1, 3, 0, 1, 0, 0}));
    for (int f = 0; f <= 12; ++f) EXPECT_EQ(rawScoreEditor.EditMaximums[f], 300) << f;
    // This limit is in whole points, while the value kept for field 13 is in half points.
    EXPECT_EQ(rawScoreEditor.EditMaximums[13], 1 * (1 * 3 + 1));
    for (int f = 14; f <= 23; ++f) EXPECT_EQ(rawScoreEditor.EditMaximums[f], 63) << f;
    EXPECT_EQ(rawScoreEditor.EditMaximums[24], 0);
    for (int f = 0; f <= 24; ++f) {
        EXPECT_EQ(rawScoreEditor.EditMinimums[f], 0);
        EXPECT_EQ(rawScoreEditor.EditDefaults[f], 0);
    }
}

TEST_F(RawScoreEdits, StartUpResetClearsTheEditorsWorkingValues) {
    StartRawScoreState();
    // Gives the defaults something to lose, since the opening state leaves them at 0; the reset
    // must bring back the values of a fresh FormValues.
    rawScoreEditor.EditDefaults[RawHandicapField] = 12;
    ResetToStartupDefaults();
    EXPECT_EQ(rawScoreEditor.FormState, kit::FormValues{}.FormState);
    EXPECT_EQ(rawScoreEditor.EditMaximums, kit::FormValues{}.EditMaximums);
    EXPECT_EQ(rawScoreEditor.EditDefaults, kit::FormValues{}.EditDefaults);
}

// Field captions take the sport's word in capitals, the player type captions take it as written,
// and the incomplete games caption adds a plural S: "End" becomes "ENDS".
TEST_F(RawScoreEdits, CaptionsFollowTheSportsWords) {
    league.SportTerms[4] = "Curler";
    league.SportTerms[9] = "End";
    const RawScoreCaptions captions = MakeRawScoreCaptions();
    EXPECT_EQ(captions.PlayerName, "&2. CURLER NAME");
    EXPECT_EQ(captions.Handicap, "&1. HANDICAP");
    EXPECT_EQ(captions.Game, "&4. GAME");
    EXPECT_EQ(captions.Incomplete, "&6. INCOMPLETE ENDS");
    EXPECT_EQ(captions.Regular, "&A. Regular Curler");
    EXPECT_EQ(captions.Substitute, "&B. Substitute Curler");
    EXPECT_EQ(captions.Absent, "&E. Absent Curler");
    EXPECT_EQ(captions.Forfeited, "&F. Games Forfeited");
}

TEST_F(RawScoreEdits, ListEntries) {
    league.TeamSlotCount = 3;
    // Equal entries in the first two places of its roster row mark the team as dropped. It still
    // gets an entry, so that a list index plus 1 remains the team number.
    league.RosterTable[3][0] = league.RosterTable[3][1] = 40;  // a dropped slot
    EXPECT_EQ(TeamComboEntries(),
              (std::vector<std::string>{"TEAM 1              ", "TEAM 2              ", "INACTIVE TEAM 3"}));
    EXPECT_EQ(TwoDigitEntries(3, 5), (std::vector<std::string>{"03", "04", "05"}));
    // A range whose end lies before its start gives an empty list.
    EXPECT_TRUE(TwoDigitEntries(4, 3).empty());
    league.ExtraStatCount = 2;
    league.ExtraStatAbbrevs[0] = "STRIK";
    league.ExtraStatAbbrevs[1] = "FEES ";
    EXPECT_EQ(ExtraStatComboEntries(), (std::vector<std::string>{"STRIK", "FEES "}));
    league.NameCount = 3;
    league.NameTable[0] = "A";
    league.NameTable[1] = "B";
    league.NameTable[2] = "C";
    // The names are listed from index 0 without gaps, so the chosen list index serves directly as
    // the name index.
    EXPECT_EQ(PlayerComboEntries(), (std::vector<std::string>{"A", "B", "C"}));
}

// Edit 0 is the handicap, 1 the points and 2 the game score. The number at the start of the text
// counts, and text without one reads as 0. A value out of range beeps once and gives back the
// stored value of that field. Points are doubled and cut to a whole number: 2.25 becomes 4.5 and
// then 4, while 4.5 exceeds the maximum of 4 and gives back the stored 5.
TEST_F(RawScoreEdits, ReadingATypedValueKeepsItInRangeAndInHalfPoints) {
    league.MatchPointOptions[0] = 0;
    league.HighGamePoints = 0;
    StartRawScoreState();  // points 0..4
    Cell(RawGame) = 2;
    rawScoreEditor.EditDefaults[1] = 187;  // the score of game 2 as stored
    rawScoreEditor.EditDefaults[12] = 20;  // handicap
    rawScoreEditor.EditDefaults[13] = 5;   // 2.5 points
    struct Case {
        int edit;
        const char* text;
        int expected;
        int beeps;
    };
    const Case cases[] = {
        {2, "300", 300, 0},  {2, "301", 187, 1}, {2, "2.7", 2, 0},   {2, "abc", 0, 0},  {2, "", 0, 0},
        {2, " 45xy", 45, 0}, {2, "-1", 187, 1},  {0, "300", 300, 0}, {0, "400", 20, 1}, {1, "2.5", 5, 0},
        {1, "2.25", 4, 0},   {1, "3.9", 7, 0},   {1, "4", 8, 0},     {1, "4.5", 5, 1},
    };
    for (const Case& c : cases) {
        // The beep count runs on over all the cases, so each case is judged by its increase.
        const int beepsBefore = services.Beeps;
        EXPECT_EQ(ReadRawScoreValue(c.edit, c.text), c.expected) << c.edit << " '" << c.text << "'";
        EXPECT_EQ(services.Beeps - beepsBefore, c.beeps) << c.text;
    }
}

// Games count from 1 and extra statistics from 0: game 4 is field 3, and extra statistic 2 is
// field 14 + 2 = 16. Storing goes by the same cells, and 5 half points reach the record as 2.5.
TEST_F(RawScoreEdits, FieldsOfTheEditsFollowTheGameAndExtraStatisticShown) {
    Cell(RawGame) = 4;
    Cell(RawExtraStat) = 2;
    EXPECT_EQ(RawScoreFieldOfEdit(0), 12);
    EXPECT_EQ(RawScoreFieldOfEdit(1), 13);
    EXPECT_EQ(RawScoreFieldOfEdit(2), 3);
    EXPECT_EQ(RawScoreFieldOfEdit(3), 16);
    // Starts from an empty record, so that the values checked below can only come from the four
    // stores.
    league.ScoreRecord = PlayerWeekRecord{};
    StoreRawScoreValue(0, 25);
    StoreRawScoreValue(1, 5);
    StoreRawScoreValue(2, 211);
    StoreRawScoreValue(3, 9);
    EXPECT_EQ(league.ScoreRecord.WeekHandicap, 25);
    EXPECT_FLOAT_EQ(league.ScoreRecord.WeekPoints, 2.5f);
    EXPECT_EQ(league.ScoreRecord.GameScores[3], 211);
    // Extra statistic k (from 0) is value k of the record, as the week computation counts it.
    EXPECT_EQ(league.ScoreRecord.ExtraStatValues[2], 9);
}

// Game n owns bit n - 1, and the other bits must survive. Marking game 2 turns 101 into 111, and
// clearing game 1 turns 101 into 100.
TEST_F(RawScoreEdits, IncompleteMarkOfTheGameShownIsItsOwnBit) {
    league.ScoreRecord.IncompleteGames = 0b101;
    Cell(RawGame) = 2;
    MarkRawIncompleteGame(true);
    EXPECT_EQ(league.ScoreRecord.IncompleteGames, 0b111);
    MarkRawIncompleteGame(false);
    EXPECT_EQ(league.ScoreRecord.IncompleteGames, 0b101);
    Cell(RawGame) = 1;
    MarkRawIncompleteGame(false);
    EXPECT_EQ(league.ScoreRecord.IncompleteGames, 0b100);
}

TEST_F(RawScoreEdits, LoadKeepsTheStoredValuesOfTheRecord) {
    league.ExtraStatCount = 2;
    WriteLineup(2, 1, 3, Bowler(1, 3), 14, {150, 160, 170}, PlayerSubstitute, 0b10, {7, 8, 9});
    league.ScoreRecord.WeekPoints = 0;
    // Must come before the cells are chosen, as it sets them back; the team cell keeps its opening
    // value of 1.
    StartRawScoreState();
    Cell(RawWeek) = 2;
    Cell(RawPosition) = 3;
    LoadRawScoreValues();
    EXPECT_EQ(Cell(RawNameIndex), Bowler(1, 3));
    EXPECT_EQ(rawScoreEditor.EditDefaults[12], 14);
    EXPECT_EQ(rawScoreEditor.EditDefaults[0], 150);
    EXPECT_EQ(rawScoreEditor.EditDefaults[2], 170);
    EXPECT_EQ(rawScoreEditor.EditDefaults[14], 7);
    EXPECT_EQ(rawScoreEditor.EditDefaults[15], 8);
    // Only the extra statistics in use are loaded.
    EXPECT_EQ(rawScoreEditor.EditDefaults[16], 0);
}

TEST_F(RawScoreEdits, CommitWritesAndLoadsOnlyOnceTheFormIsReady) {
    WriteLineup(1, 1, 1, Bowler(1, 1), 10, {100, 110, 120});
    StartRawScoreState();
    // Differs from the name in the stored record, which shows below that a commit takes the name
    // from this cell.
    Cell(RawNameIndex) = Bowler(1, 2);
    int loads = 0;
    Cell(RawPendingAction) = RawActionWriteLoad;
    CommitRawScoreRecord([&] { ++loads; });
    // Before the form is ready the commit neither writes nor loads, and it leaves the action
    // pending so that it is not lost.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Cell(RawPendingAction), RawActionWriteLoad);
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(Bowler(1, 1), 10, 0, 0, 0, {100, 110, 120}));

    // With the form ready and a record shown, the same pending action now writes once, loads once
    // and is cleared.
    Cell(RawFormReady) = 1;
    Cell(RawRecordShown) = 1;
    league.ScoreRecord.GameScores[1] = 111;
    CommitRawScoreRecord([&] { ++loads; });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Cell(RawPendingAction), RawActionNone);
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(Bowler(1, 2), 10, 0, 0, 0, {100, 111, 120}));

    // Nothing pending: nothing happens.
    league.ScoreRecord.GameScores[1] = 112;
    CommitRawScoreRecord([&] { ++loads; });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(StoredScoreRecord(1, 1, 1), ScoreBytes(Bowler(1, 2), 10, 0, 0, 0, {100, 111, 120}));
}

// The lists turn an index into a value in different ways: weeks start at StartWeek (3 + 2 = 5),
// teams, positions and games add 1, and names and extra statistics use the index itself. Choosing
// a player changes the record and so asks for a write; the other lists only ask for a load.
TEST_F(RawScoreEdits, ChoosingARecord) {
    league.StartWeek = 3;
    StartRawScoreState();
    struct Case {
        int list, k;
        RawScoreCell cell;
        int value, action;
    };
    const Case cases[] = {
        {0, 0, RawWeek, 3, RawActionLoad},       {0, 2, RawWeek, 5, RawActionLoad},
        {1, 1, RawTeam, 2, RawActionLoad},       {2, 2, RawPosition, 3, RawActionLoad},
        {3, 7, RawNameIndex, 7, RawActionWrite}, {4, 1, RawGame, 2, RawActionLoad},
        {5, 3, RawExtraStat, 3, RawActionLoad},
    };
    for (const Case& c : cases) {
        // Cleared before each choice, so that the action checked is the one this choice set.
        Cell(RawPendingAction) = RawActionNone;
        EXPECT_TRUE(ChooseRawScoreRecord(c.list, c.k));
        EXPECT_EQ(Cell(c.cell), c.value) << c.list;
        EXPECT_EQ(Cell(RawPendingAction), c.action) << c.list;
    }
    // Only the player choice counts as a change.
    EXPECT_EQ(Cell(RawDataChanged), 1);
    Cell(RawDataChanged) = 0;
    Cell(RawPendingAction) = RawActionNone;
    // Index -1 means nothing is selected: the choice is refused, and the cells keep what they had,
    // such as name 7 from the cases above.
    for (int list = 0; list <= 5; ++list) EXPECT_FALSE(ChooseRawScoreRecord(list, -1));
    EXPECT_EQ(Cell(RawPendingAction), RawActionNone);
    EXPECT_EQ(Cell(RawDataChanged), 0);
    EXPECT_EQ(Cell(RawNameIndex), 7);
}

TEST_F(RawScoreEdits, LeavingAfterAChangeSaysWhatIsNotRecomputedAndOffersTheRestoreOfABackup) {
    StartRawScoreState();
    Cell(RawDataChanged) = 1;
    // Scripts the answer to the next box, recognised by a piece of its text; it has to be set
    // before the call that shows the box.
    services.ExpectBox(kit::IdNo, "Do you want to restore your most current BackUp now?");
    FinishRawScoreEditing();
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(standingsFills, 0);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "You have changed some data. The changes have been saved.\r\n\r\n"
              "The only way to accurately restore the data will be to restore a BackUp of the data or use this same "
              "form to carefully restore the data you changed.\r\n\r\n"
              "Statistics, standings and awards of weeks already processed are not recomputed from edited scores. "
              "To bring them in line, correct them with the statistics editor.\r\n\r\n"
              "Do you want to restore your most current BackUp now?");
    // Only the buttons, the icon and the default button are compared. The second button, No, is
    // the default, so pressing Enter does not start a restore.
    EXPECT_EQ(services.Shown[0].Caption, "IMPORTANT NOTICE");
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask | kit::MbDefButton2),
              kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2);

    // The change mark is still set after the first leaving, so the question comes again. Yes asks
    // for the restore with offer 1 and then has the standings grid filled once.
    services.ExpectBox(kit::IdYes, "IMPORTANT NOTICE");
    FinishRawScoreEditing();
    EXPECT_EQ(restores, (std::vector<int>{1}));
    EXPECT_EQ(standingsFills, 1);
}

// The opening state clears the change mark, so leaving shows a plain notice with OK alone and
// calls neither callback.
TEST_F(RawScoreEdits, LeavingWithoutAChangeSaysSo) {
    StartRawScoreState();
    services.ExpectBox(kit::IdOk, "NO CHANGES MADE");
    FinishRawScoreEditing();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "No changes were made to your data.\r\n");
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask), kit::MbOk | kit::MbIconInformation);
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(standingsFills, 0);
}

}  // namespace
