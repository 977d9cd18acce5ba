// The schedule form's rules without the window: entry texts, the cell rule, the shown week and saving.
#include "setup/schedule_grid_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kit/services.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/schedule_file.h"
#include "support/league_fixture.h"

namespace {

// Puts an empty string in front so that the text of grid column c stands at index c. Grid columns
// count from 1, and index 0 is never a cell.
std::vector<std::string> Row(std::vector<std::string> texts) {
    texts.insert(texts.begin(), std::string());
    return texts;
}

// The tests work on the global league tables and on one ScheduleFormState. UseTeams fills the
// tables and the active team list, then Leave plays a single cell edit against them. UseTeams has
// to come first, because a typed team number is judged against the active teams.
class ScheduleGridRules : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        UseSmallLeagueSettings();
    }

    // Active team slots; the other slots up to TeamSlotCount are dropped ones.
    void UseTeams(const std::vector<int>& active, int slotCount, int pairs) {
        for (int slot : active) {
            // Nonzero roster entries mark the slot as active. Slots not named in the call keep
            // what they had, so a test that moves on to fewer teams must first clear the roster of
            // the slot it drops.
            league.RosterTable[slot][0] = 10 * slot;
            league.RosterTable[slot][1] = 10 * slot + 1;
        }
        league.TeamCount = static_cast<int>(active.size());
        league.TeamSlotCount = slotCount;
        league.PairsPerWeek = pairs;
        // The list is derived from the tables set above, so it is built last. Built earlier, it
        // would still describe the previous teams.
        BuildActiveTeamList(state);
    }

    // Runs the rule for the cell left at (row, column) that held entered and now holds what the row gives.
    bool Leave(int row, int column, const std::string& entered, std::vector<std::string>& cells) {
        // The rule compares the cell with this text to see whether anything changed, and falls
        // back on it when the entry is refused. The result is true when the entry is refused with
        // a beep; corrections are made in cells itself.
        state.EnteredText = entered;
        return ApplyScheduleCellRule(state, row, column, cells);
    }

    ScheduleFormState state;
};

TEST_F(ScheduleGridRules, EntriesFormatAndParseAsScheduleCodes) {
    // Codes above 100 read as TBD, not just 101, and 0 reads as POS. A negative code is printed as
    // a plain number.
    const std::pair<int, const char*> formats[] = {{0, "POS"}, {101, "TBD"}, {150, "TBD"},
                                                   {1, "1"},   {34, "34"},   {-3, "-3"}};
    for (const auto& [code, text] : formats) EXPECT_EQ(FormatScheduleEntry(code), text) << code;
    // Only the exact capitals POS and TBD are words here, so "tbd" falls through to the number
    // reading and gives 0. Numbers are read from the start of the text (" 7x" gives 7) and halves
    // go to the even neighbour: 2.5 gives 2, 3.5 gives 4. "150" stays 150 although it would be
    // formatted as TBD, so the two functions are not exact inverses.
    const std::pair<const char*, int> parses[] = {{"POS", 0}, {"TBD", 101}, {"tbd", 0},  {"pos", 0},
                                                  {"12", 12}, {" 7x", 7},   {"2.5", 2},  {"3.5", 4},
                                                  {"", 0},    {"abc", 0},   {"150", 150}};
    for (const auto& [text, code] : parses) EXPECT_EQ(ParseScheduleEntry(text), code) << text;
}

TEST_F(ScheduleGridRules, CountLabelsAndReferenceButton) {
    league.ScheduledWeeks = 3;
    league.TeamCount = 5;
    EXPECT_EQ(ScheduledWeeksText(), "Scheduled weeks: 3");
    EXPECT_EQ(TeamCountText(), "Teams:  5");
    // The cases fit an even team count from 4 to 34. 2 and 36 are even but lie just outside the
    // range, while 5 lies inside it but is odd.
    const std::pair<int, bool> offered[] = {{2, false}, {3, false},  {4, true},   {5, false},
                                            {34, true}, {35, false}, {36, false}, {0, false}};
    for (const auto& [teams, shown] : offered) {
        league.TeamCount = teams;
        EXPECT_EQ(IsReferenceScheduleOffered(), shown) << teams;
    }
}

TEST_F(ScheduleGridRules, TypedTeamChangesPlacesWithTheTeamTheCellHeld) {
    UseTeams({1, 2, 3, 4}, 4, 2);
    // Grid row 2 is week 1, since row 1 holds the lanes. Column 1 held team 1 and now says 3,
    // which column 3 also holds, so column 3 receives the former 1 and the week still has each
    // team once.
    std::vector<std::string> cells = Row({"3", "2", "3", "4"});
    EXPECT_FALSE(Leave(2, 1, "1", cells));
    EXPECT_EQ(cells, Row({"3", "2", "1", "4"}));

    // Five teams, four slots: typing the team without a slot puts it in, and team 2 has no slot that week.
    UseTeams({1, 2, 3, 4, 5}, 5, 2);
    // No other cell holds 5, so there is nothing to exchange and the row stays as typed.
    cells = Row({"1", "5", "3", "4"});
    EXPECT_FALSE(Leave(3, 2, "2", cells));
    EXPECT_EQ(cells, Row({"1", "5", "3", "4"}));
}

TEST_F(ScheduleGridRules, BadTeamEntriesBeepAndShowTheFormerTeam) {
    UseTeams({1, 2, 3, 4}, 4, 2);
    // "0" parses to the same code as POS but is refused as a team entry, and so are "abc" and the
    // empty text, which also parse to 0. A position week needs the word itself. "5" is one past
    // the last slot.
    for (const char* typed : {"0", "abc", "5", "-1", ""}) {
        std::vector<std::string> cells = Row({"1", typed, "3", "4"});
        EXPECT_TRUE(Leave(2, 2, "2", cells)) << typed;
        EXPECT_EQ(cells, Row({"1", "2", "3", "4"})) << typed;
    }
}

TEST_F(ScheduleGridRules, PositionAndUndecidedFillTheWholeWeek) {
    UseTeams({1, 2, 3, 4}, 4, 2);
    // The cell rule ignores case, unlike ParseScheduleEntry: "tbd" is taken as the word and
    // written back in capitals. One such cell turns the whole week, because a week is either
    // paired or not.
    std::vector<std::string> cells = Row({"POS", "POS", "tbd", "POS"});
    EXPECT_FALSE(Leave(2, 3, "POS", cells));
    EXPECT_EQ(cells, Row({"TBD", "TBD", "TBD", "TBD"}));
    // The same happens when the cell held a team: the pairings in the other three columns are
    // given up as well.
    cells = Row({"1", "POS", "3", "4"});
    EXPECT_FALSE(Leave(2, 2, "2", cells));
    EXPECT_EQ(cells, Row({"POS", "POS", "POS", "POS"}));
    cells = Row({"1", "2", "3", "Pos"});
    EXPECT_FALSE(Leave(2, 4, "4", cells));
    EXPECT_EQ(cells, Row({"POS", "POS", "POS", "POS"}));
}

TEST_F(ScheduleGridRules, TeamTypedIntoAWeekWithoutPairingsFillsItWithTheActiveTeams) {
    // Entered is the word that stood in all four cells before the edit, Typed is what column
    // Column now holds, and Week is the full row expected afterwards.
    struct Case {
        std::vector<int> Active;
        int Slots;
        int Column;
        const char* Typed;
        const char* Entered;
        bool Beeps;
        std::vector<std::string> Week;
    };
    // The week is first filled with the active teams in slot order, then the typed team changes
    // places with the one in its cell. In the first case 1 2 3 4 with 3 typed in column 1 becomes
    // 3 2 1 4. In the third case 9 is refused with a beep, yet the week stays filled and does not
    // go back to POS.
    const Case cases[] = {
        {{1, 2, 3, 4}, 4, 1, "3", "POS", false, {"3", "2", "1", "4"}},
        {{1, 2, 3, 4}, 4, 4, "4", "TBD", false, {"1", "2", "3", "4"}},
        {{1, 2, 3, 4}, 4, 2, "9", "POS", true, {"1", "2", "3", "4"}},
        // A dropped slot is no team to schedule.
        {{1, 2, 4, 5}, 5, 1, "3", "TBD", true, {"1", "2", "4", "5"}},
        {{1, 2, 4, 5}, 5, 1, "5", "TBD", false, {"5", "2", "4", "1"}},
        // The fifth team has no place in the order's four slots: typed, it takes the typed cell.
        {{1, 2, 3, 4, 5}, 5, 2, "5", "POS", false, {"1", "5", "3", "4"}},
    };
    for (const Case& c : cases) {
        UseTeams(c.Active, c.Slots, 2);
        // Five texts are the unused index 0 and the four columns of two pairs. Index 0 is emptied
        // next so that the result can be compared with Row.
        std::vector<std::string> cells(5, c.Entered);
        cells[0].clear();
        cells[static_cast<std::size_t>(c.Column)] = c.Typed;
        EXPECT_EQ(Leave(2, c.Column, c.Entered, cells), c.Beeps) << c.Typed;
        EXPECT_EQ(cells, Row(c.Week)) << c.Typed;
        // Without this, slot 3 would still have a roster from the earlier cases and count as
        // active in the case where it must be a dropped one.
        for (int slot : c.Active) league.RosterTable[slot] = {};
    }
}

// Leaving a lane cell updates two things, the text in the row and the number in state.LaneEdits.
// They may differ: "12ab" stays on screen as typed while lane 12 is stored.
TEST_F(ScheduleGridRules, LanesFromOneTo500AreTakenOthersBeepAndKeepTheFormerLane) {
    UseTeams({1, 2, 3, 4}, 4, 2);
    struct Case {
        const char* Typed;
        bool Beeps;
        const char* Shown;
        int Lane;
    };
    const Case cases[] = {{"1", false, "1", 1},        {"500", false, "500", 500}, {"0", true, "101", 101},
                          {"501", true, "101", 101},   {"TBD", true, "101", 101},  {"", true, "101", 101},
                          {"12ab", false, "12ab", 12}, {"600", true, "101", 101}};
    for (const Case& c : cases) {
        // Set again for each case, as an accepted lane such as 500 would otherwise be the former
        // lane of the next one.
        state.LaneEdits[1] = 101;
        std::vector<std::string> cells = Row({c.Typed, "102", "103", "104"});
        EXPECT_EQ(Leave(1, 1, "101", cells), c.Beeps) << c.Typed;
        EXPECT_EQ(cells[1], c.Shown) << c.Typed;
        EXPECT_EQ(state.LaneEdits[1], c.Lane) << c.Typed;
    }
}

TEST_F(ScheduleGridRules, ACellLeftUnchangedChangesNothing) {
    UseTeams({1, 2, 3, 4}, 4, 2);
    // Deliberately different from the 102 in the cell: if the rule parsed an unchanged text, the 7
    // would be overwritten with 102.
    state.LaneEdits[2] = 7;
    std::vector<std::string> lanes = Row({"101", "102", "103", "104"});
    EXPECT_FALSE(Leave(1, 2, "102", lanes));
    EXPECT_EQ(state.LaneEdits[2], 7);
    // Team 1 stands here twice. The rule does not repair a duplicate while the cell's text is the
    // same as on entry.
    std::vector<std::string> week = Row({"1", "2", "1", "4"});
    EXPECT_FALSE(Leave(3, 1, "1", week));
    EXPECT_EQ(week, Row({"1", "2", "1", "4"}));
}

TEST_F(ScheduleGridRules, ADroppedTeamShowsAsTheFirstActiveTeamMissingFromTheWeek) {
    // Slot 2 is inside the slot count but has no roster, so code 2 in the pairings below names a
    // dropped team.
    UseTeams({1, 3, 4, 5}, 5, 2);
    league.PairingList = {};
    // The leading 0 only pads the list so that slot numbers index it directly. The week holds 1,
    // 2, 3, 2, which leaves active teams 4 and 5 out; the dropped slots get them in that order.
    for (int slot : {1, 2, 3, 4}) league.PairingList[slot] = std::vector<int>{0, 1, 2, 3, 2}[slot];
    EXPECT_EQ(ShownScheduleCode(state, 1), 1);
    EXPECT_EQ(ShownScheduleCode(state, 2), 4);
    EXPECT_EQ(ShownScheduleCode(state, 4), 5);  // the second dropped slot: the next team left out
    // Every active team already stands in the week: TBD is shown.
    league.RosterTable[5] = {};
    UseTeams({1, 3, 4}, 5, 2);
    league.PairingList[2] = 4;
    league.PairingList[4] = 2;
    EXPECT_EQ(ShownScheduleCode(state, 4), 101);
    league.PairingList[4] = 101;
    EXPECT_EQ(ShownScheduleCode(state, 4), 101);
}

TEST_F(ScheduleGridRules, CodesOutsideTheTeamsAreNeverLookedUpAndDroppedSlotsShowDistinctTeams) {
    UseTeams({1, 3, 4, 5}, 5, 2);
    // Codes above 101 read as TBD, negative ones stay what they are; neither becomes a team.
    league.PairingList = {};
    // Each code is above the TBD code, negative or a real team, so a lookup by code without a
    // range check would read outside the team tables.
    for (int slot : {1, 2, 3, 4}) league.PairingList[slot] = std::vector<int>{0, 1, 150, -3, 4}[slot];
    EXPECT_EQ(ShownScheduleCode(state, 2), 101);
    EXPECT_EQ(FormatScheduleEntry(ShownScheduleCode(state, 2)), "TBD");
    EXPECT_EQ(ShownScheduleCode(state, 3), -3);
    // Two dropped teams (2 twice) in a week holding 1 and 5: the first takes 3, the second 4.
    for (int slot : {1, 2, 3, 4}) league.PairingList[slot] = std::vector<int>{0, 1, 2, 2, 5}[slot];
    EXPECT_EQ(ShownScheduleCode(state, 2), 3);
    EXPECT_EQ(ShownScheduleCode(state, 3), 4);
    // Only one team left out: the second dropped slot shows TBD.
    league.RosterTable[5] = {};
    UseTeams({1, 3, 4}, 5, 2);
    for (int slot : {1, 2, 3, 4}) league.PairingList[slot] = std::vector<int>{0, 1, 2, 2, 4}[slot];
    EXPECT_EQ(ShownScheduleCode(state, 2), 3);
    EXPECT_EQ(ShownScheduleCode(state, 3), 101);
}

// Saving is tested against a real schedule file. SetUp stores four weeks, a test fills cells as
// the grid would show them, and Save hands them over through a callback. File bytes are then
// compared or decoded.
class ScheduleGridSave : public ScheduleGridRules {
protected:
    void SetUp() override {
        ScheduleGridRules::SetUp();
        UseTeams({1, 2, 3, 4}, 4, 2);
        for (int week = 1; week <= 4; ++week) {
            for (int slot = 1; slot <= 4; ++slot) {
                // WriteScheduleWeek stores what the league tables hold at that moment, so they are
                // filled anew for each week. Points equal to the week number make it visible later
                // whether a rewritten week kept its own points.
                league.PairingList[slot] = slot;
                league.TeamWeekPoints[slot] = static_cast<float>(week);
                league.TeamWeekHandicap[slot] = 10 * week + slot;
            }
            WriteScheduleWeek(week);
        }
        league.ScheduledWeeks = 4;
    }
    void Save() {
        // A cell that no test line has set reads as an empty text, because the map creates it on
        // access.
        SaveScheduleTexts([this](int row, int column) { return cells[{row, column}]; });
    }
    void SetWeek(int week, const std::vector<std::string>& texts) {
        // Week w is grid row w + 1, below the lane row. These texts have no empty entry in front,
        // hence c - 1.
        for (int c = 1; c <= 4; ++c) cells[{week + 1, c}] = texts[static_cast<std::size_t>(c - 1)];
    }

    std::map<std::pair<int, int>, std::string> cells;
};

TEST_F(ScheduleGridSave, WritesLanesAndShownWeeksKeepingPointsAndLeavesEarlierWeeks) {
    league.StartWeek = 3;
    league.WeeksProcessed = 2;
    const std::string before = ReadBytes(DataFile("Tuesday.DT4"));
    for (int c = 1; c <= 4; ++c) cells[{1, c}] = std::to_string(200 + c) + (c == 2 ? "x" : "");
    // Team 9 does not exist, so any write to weeks 1 or 2 would show up in the byte comparison.
    SetWeek(1, {"9", "9", "9", "9"});
    SetWeek(2, {"9", "9", "9", "9"});
    SetWeek(3, {"4", "3", "2", "1"});
    SetWeek(4, {"POS", "POS", "POS", "POS"});
    Save();
    EXPECT_EQ(league.LaneTable[1], 201);
    EXPECT_EQ(league.LaneTable[2], 202);
    EXPECT_EQ(league.LaneTable[4], 204);
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
    const std::string after = ReadBytes(DataFile("Tuesday.DT4"));
    // Weeks 1 and 2 (52 records of 6 bytes each) are as they were.
    EXPECT_EQ(after.substr(0, 2 * 52 * 6), before.substr(0, 2 * 52 * 6));
    EXPECT_EQ((std::vector<int>{StoredPairing(after, 3, 1), StoredPairing(after, 3, 2), StoredPairing(after, 3, 3),
                                StoredPairing(after, 3, 4)}),
              (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(StoredPairing(after, 4, 3), 0);
    // The helper gives twice the points: week 3 was stored with 3.0 points and yields 6, week 4
    // yields 8. Only the pairings were replaced.
    EXPECT_EQ(StoredWeekPoints2(after, 3, 2), 6);
    EXPECT_EQ(StoredWeekPoints2(after, 4, 1), 8);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ScheduleGridSave, TbdInAnOpenWeekMarksTheScheduleIncompleteAndShowsTheNotice) {
    league.WeeksProcessed = 1;
    for (int week = 1; week <= 4; ++week) SetWeek(week, {"1", "2", "3", "4"});
    SetWeek(3, {"TBD", "TBD", "TBD", "TBD"});
    // Set up before Save, because the box opens during that call.
    services.ExpectBox(kit::IdOk, "INCOMPLETE SCHEDULE");
    Save();
    EXPECT_EQ(league.IncompleteScheduleFlag, 1);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "Incomplete schedule with 'TBD' entries saved.\r\n\r\nWithout a schedule for each week, the program will "
              "not work properly.\r\n\r\nIf you do not know the schedule at this time, simply set the unknown week as "
              "a position week for now, and enter the schedule when you know what it will be.");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    // The notice does not stop the save; the undecided week is in the file as code 101.
    EXPECT_EQ(StoredPairing(ReadBytes(DataFile("Tuesday.DT4")), 3, 2), 101);
}

TEST_F(ScheduleGridSave, ProcessedWeeksAreNeverRewritten) {
    league.WeeksProcessed = 2;
    // Starts at 1 to show that a save without TBD in an open week clears the flag.
    league.IncompleteScheduleFlag = 1;
    const std::string before = ReadBytes(DataFile("Tuesday.DT4"));
    for (int week = 1; week <= 4; ++week) SetWeek(week, {"1", "2", "3", "4"});
    // Whatever the processed weeks' cells hold is not written, and their TBD is no notice.
    SetWeek(1, {"4", "3", "2", "1"});
    SetWeek(2, {"1", "TBD", "3", "4"});
    // A number above 100 typed without leaving the cell is no "TBD" text and no undecided code.
    SetWeek(4, {"1", "2", "3", "150"});
    Save();
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
    const std::string after = ReadBytes(DataFile("Tuesday.DT4"));
    EXPECT_EQ(after.substr(0, 2 * 52 * 6), before.substr(0, 2 * 52 * 6));
    // The number goes to the file unchanged, although the form would show it as TBD.
    EXPECT_EQ(StoredPairing(after, 4, 4), 150);
}

}  // namespace
