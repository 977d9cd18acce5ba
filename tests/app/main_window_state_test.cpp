/*
 * Checks the data behind the main window as plain values: menu entries, accelerators, caption,
 * status labels, clock, news line and standings grid. Each test sets fields of the shared league
 * and program objects, calls one of the builders and compares what comes back. For the menu, a
 * table starts from the resource state, and separate calls then write its greyed flags and its
 * check marks. The standings grid also returns pin and game sums, which the status labels turn
 * into the league average. The news line keeps its position in the program object between calls,
 * so the order of calls matters there.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/main_menu_resource.h"
#include "app/main_window_state.h"
#include "store/league.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

using MainMenu = LeagueTest;

TEST_F(MainMenu, ResourceHoldsEveryIdentifierFrom6000To6096InOrder) {
    const auto& entries = MainMenuResource();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().Id, 6000);
    EXPECT_EQ(entries.back().Id, 6096);
    // With the first and last identifiers fixed above, this loop also fixes the count: 6096 - 6000
    // + 1 = 97 entries. An entry added or dropped in the middle shifts every later identifier and
    // fails here.
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].Id, 6000 + static_cast<int>(i));
    // Every item's parent is a pop-up that comes before it.
    for (const MainMenuEntry& entry : entries) {
        // A parent of 0 means the entry has no pop-up above it, so there is nothing to look up.
        if (entry.ParentId == 0) continue;
        const MainMenuEntry* parent = FindMainMenuEntry(entry.ParentId);
        // An assertion rather than an expectation, because the next lines dereference the pointer.
        ASSERT_NE(parent, nullptr) << entry.Id;
        EXPECT_EQ(parent->Kind, MenuEntryKind::Popup) << entry.Id;
        // Identifiers rise with position, so a smaller parent identifier means that the pop-up has
        // already been passed when its items are reached.
        EXPECT_LT(parent->Id, entry.Id);
    }
}

TEST_F(MainMenu, ResourceTextsShortcutsAndInitialStates) {
    struct Case {
        int Id;
        const char* Text;
        const char* Shortcut;
        bool Greyed;
        bool Checked;
    };
    // The shortcut is the text shown beside the item, and the two flags are the state before any
    // league or option is applied. For example, 6003 starts greyed, while 6075 and 6078 start
    // ticked.
    const Case cases[] = {
        {6000, "&File", "", false, false},
        {6003, "&Save", "Ctrl+S", true, false},
        {6017, "E&xit", "Alt+F4", false, false},
        {6026, "&Weekly Scores", "Ctrl+W", true, false},
        {6040, "Team Pri&zes", "", false, false},
        {6051, "&2 Statistical Summary", "", true, false},
        {6068, "&Summary", "", false, false},
        {6075, "&Automatic Backup", "", false, true},
        {6078, "&Screen", "", false, true},
        {6081, "Printer &Setup", "", true, false},
        {6084, "P&rogram Trace", "", false, false},
        {6087, "&Search", "Shift+F1", false, false},
        {6096, "Check for Program &Update", "", false, false},
    };
    for (const Case& c : cases) {
        const MainMenuEntry* entry = FindMainMenuEntry(c.Id);
        ASSERT_NE(entry, nullptr) << c.Id;
        // Compares the characters. EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(entry->Text, c.Text) << c.Id;
        EXPECT_STREQ(entry->Shortcut, c.Shortcut) << c.Id;
        EXPECT_EQ(entry->Greyed, c.Greyed) << c.Id;
        EXPECT_EQ(entry->Checked, c.Checked) << c.Id;
    }
    // Separators use up numbers without being items.
    for (int id : {6006, 6009, 6016, 6020, 6024, 6027, 6042, 6044, 6088, 6091}) {
        const MainMenuEntry* entry = FindMainMenuEntry(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->Kind, MenuEntryKind::Separator) << id;
    }
    // Two levels of nesting: 6013 sits in pop-up 6012, which itself sits in pop-up 6010.
    EXPECT_EQ(FindMainMenuEntry(6013)->ParentId, 6012);
    EXPECT_EQ(FindMainMenuEntry(6012)->ParentId, 6010);
    EXPECT_EQ(FindMainMenuEntry(6017)->ParentId, 6000);
}

TEST_F(MainMenu, SixteenAcceleratorsWithF4ForExit) {
    const auto& accelerators = MainAccelerators();
    ASSERT_EQ(accelerators.size(), 16u);
    std::set<std::string> keys;
    for (const MainAccelerator& accelerator : accelerators) keys.insert(accelerator.Keys);
    // The set drops duplicates, so 16 distinct keys out of 16 accelerators means that no key
    // combination is bound twice.
    EXPECT_EQ(keys.size(), 16u);
    // Gives 0 for a key that is not bound, which can't equal a real command, so a missing
    // accelerator fails the comparison.
    auto commandOf = [&](const std::string& keys) {
        for (const MainAccelerator& accelerator : accelerators)
            if (keys == accelerator.Keys) return accelerator.CommandId;
        return 0;
    };
    // The menu text of 6017 shows Alt+F4, but the accelerator table binds plain F4. The two are
    // separate data and have to be changed separately.
    EXPECT_EQ(commandOf("F4"), 6017);
    EXPECT_EQ(commandOf("Shift+F1"), 6087);
    EXPECT_EQ(commandOf("Ctrl+A"), 6092);
    EXPECT_EQ(commandOf("Ctrl+W"), 6026);
}

// Greyed state of the items that the league decides, for: no league, a league before its first processed week,
// a league after it. The league has a weekly fee, prize money and customised awards, so only the week decides
// 6065 and 6066 and only the league 6035.
TEST_F(MainMenu, StateTableForNoLeagueBeforeAndAfterTheFirstWeek) {
    struct Case {
        int Id;
        bool NoLeague;
        bool BeforeWeek1;
        bool AfterWeek1;
    };
    const Case cases[] = {
        {6003, true, false, false},
        {6004, true, false, false},
        {6011, true, true, false},
        {6013, true, true, false},
        {6014, true, true, false},
        {6015, true, true, false},
        {6025, true, false, false},
        {6026, true, false, false},
        {6028, true, false, false},
        {6029, true, true, false},
        {6031, true, false, false},
        {6032, true, false, false},
        {6033, true, false, false},
        {6034, true, false, false},
        {6035, true, false, false},
        {6036, true, false, false},
        {6037, true, false, false},
        {6038, true, false, false},
        {6039, true, false, false},
        {6040, true, false, false},
        {6041, true, false, false},
        {6043, true, false, false},
        {6045, true, false, false},
        {6048, true, true, false},
        {6049, true, true, false},
        {6050, true, true, false},
        {6051, true, true, false},
        {6053, true, true, false},
        {6054, true, true, false},
        {6055, true, true, false},
        {6056, true, true, false},
        {6057, true, false, false},
        {6058, true, true, false},
        {6059, true, false, false},
        {6061, true, false, false},
        {6062, true, true, false},
        {6063, true, false, false},
        {6065, true, true, false},
        {6066, true, true, false},
        {6068, true, false, false},
        {6069, true, false, false},
        {6071, true, true, false},
        {6072, true, true, false},
        {6073, true, true, false},
        {6078, true, false, false},
        {6079, true, false, false},
        {6080, true, false, false},
        {6081, true, false, false},
        {6082, true, false, false},
        // Never touched: file commands, editing, options and help keep their resource state.
        {6001, false, false, false},
        {6002, false, false, false},
        {6005, false, false, false},
        {6007, false, false, false},
        {6008, false, false, false},
        {6017, false, false, false},
        {6019, false, false, false},
        {6075, false, false, false},
        {6084, false, false, false},
        {6086, false, false, false},
        {6096, false, false, false},
    };
    // These stay set for all three states below, so a difference between the states can't come
    // from them.
    league.WeeklyFee = 2.5f;
    league.TeamPrizeMoney = 100;
    league.AwardThresholdTable[3][0] = 1;

    MainMenuStates noLeague = InitialMainMenuStates();
    // The second argument is 1 when no league is open and 0 when one is.
    SetMenuStateTable(noLeague, 1);

    // A copy, so the no-league result stays intact for the comparison. Its league items are
    // already greyed, so the next call has to enable them: 6003 must go from greyed to enabled.
    MainMenuStates before = noLeague;  // a league opened after the no-league state
    league.StartWeek = 1;
    league.WeeksProcessed = 0;
    SetMenuStateTable(before, 0);

    MainMenuStates after = before;
    // The only change between the last two states is this week count going from 0 to 1, which has
    // to enable items such as 6011 and 6065.
    league.WeeksProcessed = 1;
    SetMenuStateTable(after, 0);

    for (const Case& c : cases) {
        EXPECT_EQ(noLeague[c.Id].Greyed, c.NoLeague) << "no league, item " << c.Id;
        EXPECT_EQ(before[c.Id].Greyed, c.BeforeWeek1) << "before week 1, item " << c.Id;
        EXPECT_EQ(after[c.Id].Greyed, c.AfterWeek1) << "after week 1, item " << c.Id;
    }

    // Back to a league before its first week: the week-bound items grey again instead of staying enabled.
    league.WeeksProcessed = 0;
    // Reuses the table in which these items were just enabled, so the call must write the greyed
    // flag in both directions.
    SetMenuStateTable(after, 0);
    EXPECT_TRUE(after[6011].Greyed);
    EXPECT_TRUE(after[6029].Greyed);
}

TEST_F(MainMenu, StateTableConditionsOfSplitSeasonCustomAwardsTreasurerAndPrizes) {
    // Weeks have been processed, so the greyed items below are due to their own conditions and not
    // to the week.
    league.WeeksProcessed = 3;
    MainMenuStates menu = InitialMainMenuStates();

    league.SessionCount = 1;
    league.CurrentSession = 2;
    league.WeeklyFee = 0;
    league.TeamPrizeMoney = 0;
    league.AwardThresholdTable[3][0] = 1;
    // With a single session 6032 is greyed even though the current session is 2. A zero fee greys
    // 6065 and zero prize money greys 6066.
    SetMenuStateTable(menu, 0);
    EXPECT_TRUE(menu[6032].Greyed);
    EXPECT_FALSE(menu[6035].Greyed);  // customised awards switched on
    EXPECT_TRUE(menu[6065].Greyed);
    EXPECT_TRUE(menu[6066].Greyed);

    league.SessionCount = 2;
    league.WeeklyFee = 1;
    // The smallest amount in cents. It would become 0 if the condition cut it to a whole number,
    // and 6066 would stay greyed.
    league.TeamPrizeMoney = 0.01f;
    SetMenuStateTable(menu, 0);
    EXPECT_FALSE(menu[6032].Greyed);
    EXPECT_FALSE(menu[6065].Greyed);
    EXPECT_FALSE(menu[6066].Greyed);

    league.AwardThresholdTable[3][0] = 0;
    SetMenuStateTable(menu, 0);
    EXPECT_TRUE(menu[6035].Greyed);  // switched off

    league.AwardThresholdTable[3][0] = 1;
    // The award switch is on again, so only the missing league can grey 6035 here.
    SetMenuStateTable(menu, 1);
    EXPECT_TRUE(menu[6035].Greyed);  // no league
}

TEST_F(MainMenu, StateChangesKeepCheckMarks) {
    MainMenuStates menu = InitialMainMenuStates();
    program.PrintMargins = 1;
    SetMenuCheckTable(menu);
    // Runs after the check marks are set. It greys 6082 and must leave the tick alone, so the two
    // flags are independent.
    SetMenuStateTable(menu, 1);
    EXPECT_TRUE(menu[6082].Greyed);
    EXPECT_TRUE(menu[6082].Checked);
}

TEST_F(MainMenu, CheckMarksFollowTheOptionsAndPrintDestination) {
    struct Case {
        int AutoBackUp, ToolTips, PrintMargins, AwardPopups, ProgramTrace, PrintToPrinter, PrintToFile;
        bool Checks[8];  // 6075 6076 6082 6083 6084 6078 6079 6080
    };
    // The print destination ticks exactly one of 6078, 6079 and 6080. Both flags 0 give 6078, the
    // printer flag alone gives 6079, and the file flag gives 6080 even when the printer flag is
    // also 1, as in the last row.
    const Case cases[] = {
        {1, 1, 1, 1, 0, 0, 0, {true, true, true, true, false, true, false, false}},
        {0, 0, 0, 0, 1, 1, 0, {false, false, false, false, true, false, true, false}},
        {1, 0, 1, 0, 0, 0, 1, {true, false, true, false, false, false, false, true}},
        {0, 1, 0, 1, 0, 1, 1, {false, true, false, true, false, false, false, true}},
    };
    // Must stay in the same order as Checks, since both are read with the same index.
    const int ids[8] = {6075, 6076, 6082, 6083, 6084, 6078, 6079, 6080};
    for (const Case& c : cases) {
        program.AutoBackUp = c.AutoBackUp;
        program.ToolTips = c.ToolTips;
        program.PrintMargins = c.PrintMargins;
        program.AwardPopups = c.AwardPopups;
        program.ProgramTrace = c.ProgramTrace;
        program.PrintToPrinter = c.PrintToPrinter;
        program.PrintToFile = c.PrintToFile;
        // A fresh table for each case, so no tick carries over from the previous one. 6075 and
        // 6078 start ticked, so the second case also shows that ticks are removed.
        MainMenuStates menu = InitialMainMenuStates();
        SetMenuCheckTable(menu);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(menu[ids[k]].Checked, c.Checks[k]) << ids[k];
    }
}

using MainWindowTexts = LeagueTest;

TEST_F(MainWindowTexts, CaptionCarriesTheHelpHintWhileToolTipsAreOff) {
    program.ToolTips = 1;
    EXPECT_EQ(MainCaptionText(), "Scorewarden (21.96)");
    program.ToolTips = 0;
    EXPECT_EQ(MainCaptionText(), "Scorewarden (21.96) -- PRESS F1 ON ANY SCREEN FOR HELP");
}

TEST_F(MainWindowTexts, NoLeagueLabels) {
    program.DataPath = program.ProgramFolder;
    // Zero pins in zero games: the average has to come out as 0 without a division by the game
    // count.
    const StatusLabelTexts labels = StatusLabels(0, 0);
    EXPECT_EQ(labels.League, "League: ");
    // The folder and the word are joined directly, so the path must already end in its separator.
    EXPECT_EQ(labels.DataFiles, "Data Files: " + program.ProgramFolder + "NOT-OPEN");
    EXPECT_EQ(labels.Week, "Week 0 of 0");
    EXPECT_EQ(labels.Session, "Session 1 of 1");
    EXPECT_EQ(labels.LeagueAverage, "Overall League Average: 0");
}

TEST_F(MainWindowTexts, ClockUsesTwelveHourTimeWithTwoDigitFields) {
    // Fields are year, month, day, hour, minute and second. Hour 19 becomes 19 - 12 = 7 and is
    // padded to 07, and the year keeps its last two digits.
    EXPECT_EQ(ClockText({2026, 12, 17, 19, 30, 0}), "12-17-26  07:30 PM");
    // Hour 12 stays 12 and is PM; subtracting 12 here would show 00.
    EXPECT_EQ(ClockText({2008, 12, 22, 12, 59, 0}), "12-22-08  12:59 PM");
    // Hour 0 is shown as 12 AM.
    EXPECT_EQ(ClockText({2031, 3, 4, 0, 5, 0}), "03-04-31  12:05 AM");
    EXPECT_EQ(ClockText({2000, 1, 1, 11, 0, 0}), "01-01-00  11:00 AM");
}

using NewsLine = LeagueTest;

TEST_F(NewsLine, WalksTheAwardLogAndStartsAgainAfterItsEnd) {
    program.LeagueFileName = "CITY";
    // Lines end in CR LF, and the expected texts carry neither character. The heading line holds
    // position 0 and is not shown; the default text appears in its place.
    WriteBytes(DataFile("CITY.DT7"),
               "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\n"
               "ANN 250 GAME in week 1.\r\n"
               "BOB 600 SERIES in week 2.\r\n");
    const std::string expected[] = {
        DefaultNewsText,
        "SPECIAL AWARD: ANN 250 GAME in week 1.",
        "SPECIAL AWARD: BOB 600 SERIES in week 2.",
        DefaultNewsText,
        DefaultNewsText,
        "SPECIAL AWARD: ANN 250 GAME in week 1.",
    };
    // Position after each call. Call 3 reads BOB at 2 and moves to 3; call 4 finds no line at 3,
    // shows the default text and returns to 0; call 5 shows it again for position 0. That is why
    // the default text comes twice in a row.
    const int indexAfter[] = {1, 2, 3, 0, 1, 2};
    for (int tick = 0; tick < 6; ++tick) {
        EXPECT_EQ(NextNewsLine(), expected[tick]) << "tick " << tick;
        EXPECT_EQ(program.NewsLineIndex, indexAfter[tick]) << "tick " << tick;
    }
}

TEST_F(NewsLine, FindsTheLogWhateverTheCaseOfItsExtension) {
    program.LeagueFileName = "CITY";
    WriteBytes(DataFile("CITY.dt7"), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nANN 250 GAME in week 1.\r\n");
    // Starts at the first award. At position 0 the default text would appear whether or not the
    // file was found.
    program.NewsLineIndex = 1;
    EXPECT_EQ(NextNewsLine(), "SPECIAL AWARD: ANN 250 GAME in week 1.");
}

TEST_F(NewsLine, MissingLogShowsTheDefaultTextAndStaysAtTheStart) {
    program.LeagueFileName = "CITY";
    // A position left over from a longer log: it must be reset to 0, not kept.
    program.NewsLineIndex = 4;
    EXPECT_EQ(NextNewsLine(), DefaultNewsText);
    EXPECT_EQ(program.NewsLineIndex, 0);
    EXPECT_EQ(NextNewsLine(), DefaultNewsText);
    // With a log present, a call at position 0 moves on to 1. Without one it stays at 0.
    EXPECT_EQ(program.NewsLineIndex, 0);
}

class StandingsGrid : public LeagueTest {
protected:
    // Three teams (name indices 1..3, one player each at 4..6) with won, lost, pins, pins with handicap, games.
    void SetUp() override {
        LeagueTest::SetUp();
        UseThreeTeamStandings();
    }
};

TEST_F(StandingsGrid, HandicapLeagueListsTeamsInStandingOrderWithSixColumns) {
    // Method 0 gives the handicap column; the scratch test uses 1.
    league.HandicapMethod = 0;
    const StandingsGridContents grid = BuildStandingsGrid();
    EXPECT_EQ(grid.Rows, 3);
    // Counts the columns without the leading place number, so headers and rows hold one more
    // element: 7 for 6 columns.
    EXPECT_EQ(grid.Columns, 6);
    const std::vector<std::string> headers = {"", "Team Name", "Won", "Lost", "Percent", "Scratch Pin", "Handicap Pin"};
    EXPECT_EQ(grid.Headers, headers);
    // Percent is won over games decided: 12 / (12 + 4) = 75.00 and 10 / 16 = 62.50. A team with no
    // games shows 0.00 instead of dividing by zero. BOWLERS lead on wins although ALLEYCATS have
    // more handicap pins. Names keep their trailing padding.
    const std::vector<std::vector<std::string>> cells = {
        {"1", "BOWLERS             ", "12.0", "4.0", "75.00", "5100", "5500"},
        {"2", "ALLEYCATS           ", "10.0", "6.0", "62.50", "5000", "5600"},
        {"3", "STRIKERS            ", "0.0", "0.0", "0.00", "0", "0"},
    };
    EXPECT_EQ(grid.Cells, cells);
    // Each team's place is stored in its statistics.
    EXPECT_EQ(league.StatTable[2][StatSexOrPosition], 1.0f);
    // The index is the team's name index and the value its place, so team 1 is second. Building
    // the grid writes these as a side effect.
    EXPECT_EQ(league.StatTable[1][StatSexOrPosition], 2.0f);
    EXPECT_EQ(league.StatTable[3][StatSexOrPosition], 3.0f);

    // 10100 pins in 96 games: 105.2083, cut to the sport's 0 decimals.
    EXPECT_FLOAT_EQ(grid.PinSum, 10100);
    // Both sums run over the teams, and the pins are scratch pins: 5100 + 5000 + 0 = 10100. The
    // handicap pins would give 11100.
    EXPECT_FLOAT_EQ(grid.GameSum, 96);
    EXPECT_EQ(StatusLabels(grid.PinSum, grid.GameSum).LeagueAverage, "Overall League Average: 105");
}

TEST_F(StandingsGrid, ScratchLeagueHasNoHandicapColumn) {
    league.HandicapMethod = 1;
    const StandingsGridContents grid = BuildStandingsGrid();
    EXPECT_EQ(grid.Columns, 5);
    ASSERT_EQ(grid.Headers.size(), 6u);
    EXPECT_EQ(grid.Headers[5], "Scratch Pin");
    // Five columns plus the leading place number, so the rows shrink together with the headers.
    for (const auto& row : grid.Cells) EXPECT_EQ(row.size(), 6u);
}

TEST_F(StandingsGrid, LeagueLabels) {
    league.LeagueName = "THURSDAY MIXED";
    program.LeagueFileName = "THURSDAY";
    league.WeeksProcessed = 12;
    league.ScheduledWeeks = 30;
    league.CurrentSession = 2;
    league.SessionCount = 3;
    const StatusLabelTexts labels = StatusLabels(0, 0);
    EXPECT_EQ(labels.League, "League: THURSDAY MIXED");
    // The file name follows the data path directly and has no extension.
    EXPECT_EQ(labels.DataFiles, "Data Files: " + program.DataPath + "THURSDAY");
    EXPECT_EQ(labels.Week, "Week 12 of 30");
    EXPECT_EQ(labels.Session, "Session 2 of 3");
}
