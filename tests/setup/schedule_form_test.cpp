// The lanes and schedule form driven offscreen: its controls, typing into the grid, the week buttons, the reference
// schedule, the dummy team, saving and closing.
#include "setup/schedule_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "store/schedule_edits.h"
#include "store/setup_file.h"
#include "support/elided_cells.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "support/league_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Drives a real ScheduleForm offscreen and compares three places: the grid, the league in memory
// and the pairings in Tuesday.DT4. A test builds a league, creates the form, enters cells or
// clicks buttons, then reads those places back. A message box has to be announced with ExpectBox
// before the step that raises it, which for an odd league is CreateForm itself. Grid rows and
// columns count from 1 with the lanes in row 1, so week n stands in row n + 1, while the Qt items
// underneath count from 0.
class ScheduleFormTest : public FormTest<ScheduleForm> {
protected:
    // A new league built as the parameters form builds it: teams of three, the schedule from the reference rotation
    // (when SCHEDULE.DAT is installed), lanes 101 upward.
    void BuildLeague(int teams, int weeks, bool referenceFile = true) {
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        if (referenceFile) InstallShippedFile("SCHEDULE.DAT");
        league.PlayersPerTeam = 3;
        league.PlayersPerWeek = 3;
        league.TeamCount = teams;
        league.SubCount = 0;
        league.StartWeek = 1;
        league.WeeksProcessed = 0;
        league.ScheduledWeeks = weeks;
        // With both counts at 0 the teams and names are created from the start, so a test can call
        // BuildLeague again for each of its cases.
        league.TeamSlotCount = 0;
        league.NameCount = 0;
        CreateTeamsAndSubs();
        // The missing file is announced first, whatever the team count. With the file in place an
        // odd count raises its own box, and an even count raises none.
        if (!referenceFile)
            services.ExpectBox(kit::IdOk, "Reference Schedule Missing");
        else if (teams % 2 != 0)
            services.ExpectBox(kit::IdOk, "Odd Number of Teams");
        RebuildSchedule();
        for (int k = 1; k <= teams; ++k) league.LaneTable[k] = 100 + k;
        // Drops the boxes shown while building, so a test that finds Shown empty or looks at its
        // last entry sees the form's own boxes.
        services.Shown.clear();
    }

    void CreateForm() {
        form = std::make_unique<ScheduleForm>();
        ASSERT_TRUE(form->Create());
        form->show();
        // The grid belongs to the form just created, so the pointer has to be fetched again at
        // each opening. One kept from an earlier form must not be used.
        grid = form->ScheduleGrid();
    }

    Texts RowTexts(int row) const {
        Texts texts;
        // Column 0 holds the row's heading, "LANE" or the week number, and is left out.
        for (int c = 1; c <= grid->Columns(); ++c) texts.push_back(grid->Cell(row, c));
        return texts;
    }
    Texts WeekInFile(int week) const {
        // The file is read afresh on each call, so the result shows what has been written so far
        // and not what the grid or the league holds.
        const std::string bytes = ReadBytes(DataFile("Tuesday.DT4"));
        Texts texts;
        // Two slots for each pair: four teams make two pairs and four slots. A league of five also
        // has four, since one team is left without an opponent.
        for (int slot = 1; slot <= 2 * league.PairsPerWeek; ++slot) {
            const int code = StoredPairing(bytes, week, slot);
            texts.push_back(code == 0 ? "POS" : code >= 101 ? "TBD" : std::to_string(code));
        }
        return texts;
    }
    // The user moves the grid's cursor to a cell.
    void MoveTo(int row, int column) { grid->setCurrentCell(row - 1, column - 1); }
    // The user goes to a cell, types a text into it and moves on to another cell.
    void Type(int row, int column, const std::string& text, int nextRow, int nextColumn) {
        // The order matters: entering the cell records its text in EnteredText, setText changes
        // the cell without opening an editor, and leaving it runs the check. The next cell must
        // therefore differ from this one, or the entry stays unchecked.
        MoveTo(row, column);
        grid->item(row - 1, column - 1)->setText(QString::fromStdString(text));
        MoveTo(nextRow, nextColumn);
    }
    void Click(int button) { form->ScheduleButton(button)->click(); }
    std::string Label(int index) const { return form->CountLabel(index)->text().toStdString(); }

    kit::Grid* grid = nullptr;
};

TEST_F(ScheduleFormTest, ShowsItsControlsLanesAndWeeks) {
    BuildLeague(4, 6);
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "LEAGUE SCHEDULE SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SCHEDFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 7000);
    EXPECT_EQ(form->FormMenu()->Text(6001), "&Contents\tF1");

    // Controls in tab order: the week label, label 0, the grid, label 1, then the six buttons.
    EXPECT_EQ(form->ControlId(form->WeekLabel()), 1000);
    EXPECT_EQ(form->ControlId(form->CountLabel(0)), 1001);
    EXPECT_EQ(form->ControlId(grid), 1002);
    EXPECT_EQ(form->ControlId(form->CountLabel(1)), 1003);
    const char* texts[] = {"OK", "Add a Week", "Insert Position Wk", "Drop a Week", "Get Ref Sched", "Cancel"};
    const QRect places[] = {{8, 436, 50, 24},   {62, 436, 72, 24},  {138, 436, 112, 24},
                            {254, 436, 80, 24}, {338, 436, 86, 24}, {428, 436, 50, 24}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form->ControlId(form->ScheduleButton(i)), 1004 + i);
        EXPECT_EQ(form->ScheduleButton(i)->text().toStdString(), texts[i]);
        EXPECT_EQ(form->ScheduleButton(i)->geometry(), places[i]);
        EXPECT_EQ(form->ScheduleButton(i)->font().pixelSize(), 12);
    }
    EXPECT_TRUE(form->ScheduleButton(ScheduleForm::ReferenceButton)->isVisible());
    EXPECT_EQ(form->WeekLabel()->text().toStdString(), "W E E K");
    EXPECT_EQ(form->WeekLabel()->geometry(), QRect(5, 61, 16, 88));
    EXPECT_EQ(form->WeekLabel()->font().pixelSize(), 16);
    EXPECT_TRUE(form->WeekLabel()->font().bold());
    EXPECT_EQ(form->CountLabel(0)->geometry(), QRect(32, 0, 172, 16));
    EXPECT_EQ(form->CountLabel(1)->geometry(), QRect(377, 4, 95, 16));
    EXPECT_EQ(form->CountLabel(1)->font().pixelSize(), 15);
    EXPECT_EQ(grid->geometry(), QRect(24, 24, 452, 408));
    EXPECT_EQ(Label(0), "Scheduled weeks: 6");
    EXPECT_EQ(Label(1), "Teams:  4");

    const std::string hint = "Press F1 to see the help file for more information.";
    EXPECT_EQ(TipOf(form->WeekLabel()), "One row for each week of competition");
    EXPECT_EQ(TipOf(form->CountLabel(0)), "Number of weeks in the schedule");
    EXPECT_EQ(TipOf(grid), "Enter the schedule here. " + hint);
    EXPECT_EQ(TipOf(form->CountLabel(1)), "Number of teams to schedule each week");
    EXPECT_EQ(TipOf(form->ScheduleButton(0)), "Save the schedule and exit");
    EXPECT_EQ(TipOf(form->ScheduleButton(2)), "Insert a position week in the schedule. " + hint);
    EXPECT_EQ(TipOf(form->ScheduleButton(4)), "Use the program's standard schedule. " + hint);
    EXPECT_EQ(TipOf(form->ScheduleButton(5)), "Cancel all schedule changes");

    // One row for the lanes and one for each of the six weeks.
    ASSERT_EQ(grid->Rows(), 7);
    ASSERT_EQ(grid->Columns(), 4);
    EXPECT_EQ(grid->Cell(1, 0), "LANE");
    EXPECT_EQ(RowTexts(1), (Texts{"101", "102", "103", "104"}));
    for (int week = 1; week <= 6; ++week) {
        EXPECT_EQ(grid->Cell(week + 1, 0), std::to_string(week));
        EXPECT_EQ(RowTexts(week + 1), WeekInFile(week)) << week;
        // The shading follows the week number, not the row: week 1 in row 2 is highlighted with
        // -1, week 2 in row 3 has 0.
        EXPECT_EQ(grid->RowHighlight(week + 1), week % 2 == 1 ? -1 : 0) << week;
    }
    // The shipped rotation for four teams starts with 1-4 and 2-3.
    EXPECT_EQ(RowTexts(2), (Texts{"1", "4", "2", "3"}));
    const int letter = MeasureTextWidth("N", grid->font());
    for (int c = 1; c <= 4; ++c) {
        // Three letters wide at least, and wide enough for the lane number whole.
        EXPECT_GE(grid->ColumnWidth(c), 3 * letter);
        EXPECT_GE(grid->ColumnWidth(c), MeasureTextWidth(grid->Cell(1, c), grid->font()) + 6) << c;
        EXPECT_EQ(grid->ColumnFormat(c).Alignment, kit::GridAlignCentre);
        EXPECT_FALSE(grid->ColumnFormat(c).Locked);
    }
    // The first opening starts on the lanes row.
    int row = 0;
    int column = 0;
    grid->CurrentCell(row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    // EnteredText already holds the first lane although no cursor move was made, so the first
    // entry typed after opening can be compared with it.
    EXPECT_EQ(form->State().EnteredText, "101");
}

TEST_F(ScheduleFormTest, TypingSwapsTeamsRefusesBadEntriesAndOkSavesTheGrid) {
    BuildLeague(4, 4);
    CreateForm();
    // The week reads 1 4 2 3. Typing 2 over the 1 sends 1 to the place where 2 stood, giving 2 4 1
    // 3, so each team still bowls once.
    Type(2, 1, "2", 2, 2);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    EXPECT_EQ(services.Beeps, 0);
    Type(2, 2, "x", 3, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    EXPECT_EQ(services.Beeps, 1);
    // Lower case is accepted, and one cell is enough to turn the whole week into TBD.
    Type(3, 1, "tbd", 4, 1);
    EXPECT_EQ(RowTexts(3), (Texts{"TBD", "TBD", "TBD", "TBD"}));
    // A team typed into a TBD week fills it with the active teams, the typed one where it was typed.
    Type(3, 2, "4", 4, 1);
    EXPECT_EQ(RowTexts(3), (Texts{"1", "4", "3", "2"}));
    Type(4, 1, "pos", 1, 1);
    EXPECT_EQ(RowTexts(4), (Texts{"POS", "POS", "POS", "POS"}));
    // Leaving a cell unchanged changes nothing.
    MoveTo(2, 3);
    MoveTo(1, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    EXPECT_EQ(services.Beeps, 1);
    Type(1, 3, "250", 1, 1);

    // By now week 2 has been filled again and week 3 is a position week. No TBD is left, so OK
    // closes without the incomplete schedule notice and the flag is 0.
    Click(ScheduleForm::OkButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(WeekInFile(1), (Texts{"2", "4", "1", "3"}));
    EXPECT_EQ(WeekInFile(2), (Texts{"1", "4", "3", "2"}));
    EXPECT_EQ(WeekInFile(3), (Texts{"POS", "POS", "POS", "POS"}));
    EXPECT_EQ(league.LaneTable[1], 101);
    EXPECT_EQ(league.LaneTable[3], 250);
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ScheduleFormTest, TextTypedInTheCellEditorIsCheckedWhenTheCursorMovesOn) {
    BuildLeague(4, 2);
    CreateForm();
    MoveTo(2, 3);
    // Item (1, 2) is the cell that MoveTo calls (2, 3). The text set below stays in the editor
    // until the cursor moves, which commits it and then checks it: 4 changes places with 2, and 1
    // 4 2 3 becomes 1 2 4 3.
    grid->editItem(grid->item(1, 2));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("4");
    MoveTo(3, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"1", "2", "4", "3"}));
}

TEST_F(ScheduleFormTest, AnEntryCommittedInTheCurrentCellIsCheckedBeforeOkSavesIt) {
    BuildLeague(4, 3);
    // Each entry is committed into the cell (as Enter does) and OK is clicked without moving on.
    struct Case {
        int Row;
        int Column;
        const char* Text;
        int Beeps;
        Texts Week1;
        Texts Week2;
        int Lane1;
        int Lane2;
    };
    const Texts unchanged1{"1", "4", "2", "3"};
    const Texts tbd{"TBD", "TBD", "TBD", "TBD"};
    // WeekInFile(2) is read while this table is built, before any case saves, so each use stands
    // for the original week 2. The cases work on one league in turn, which is why the last one
    // expects week 1 as the fifth left it.
    const Case cases[] = {
        {1, 1, "0", 1, unchanged1, WeekInFile(2), 101, 102},
        {1, 2, "999", 1, unchanged1, WeekInFile(2), 101, 102},
        {2, 1, "9", 1, unchanged1, WeekInFile(2), 101, 102},
        {2, 2, "x", 1, unchanged1, WeekInFile(2), 101, 102},
        // A team typed over a team changes places with it rather than standing in the week twice.
        {2, 1, "2", 0, {"2", "4", "1", "3"}, WeekInFile(2), 101, 102},
        // "tbd" becomes TBD for the whole week, not a position week.
        {3, 1, "tbd", 0, {"2", "4", "1", "3"}, tbd, 101, 102},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Text);
        services.Beeps = 0;
        // Of these entries just "tbd" leaves an undecided week behind, so it alone meets the
        // notice when OK saves.
        if (std::string(entry.Text) == "tbd") services.ExpectBox(kit::IdOk, "INCOMPLETE SCHEDULE");
        CreateForm();
        MoveTo(entry.Row, entry.Column);
        grid->item(entry.Row - 1, entry.Column - 1)->setText(QString::fromStdString(entry.Text));
        Click(ScheduleForm::OkButton);
        // A refused entry does not hold the form open here: it beeps, the old text returns, and OK
        // saves that and closes.
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(services.Beeps, entry.Beeps);
        EXPECT_EQ(WeekInFile(1), entry.Week1);
        EXPECT_EQ(WeekInFile(2), entry.Week2);
        EXPECT_EQ(league.LaneTable[1], entry.Lane1);
        EXPECT_EQ(league.LaneTable[2], entry.Lane2);
    }
    EXPECT_EQ(league.IncompleteScheduleFlag, 1);
}

TEST_F(ScheduleFormTest, TextLeftOpenInTheCellEditorIsCheckedWhenOkIsClicked) {
    BuildLeague(4, 2);
    CreateForm();
    MoveTo(2, 2);
    grid->editItem(grid->item(1, 1));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // A league of four has no team 7. OK has to commit the open editor and check its text before
    // saving, or the 7 would be lost without a beep or reach the file.
    editor->setText("7");
    Click(ScheduleForm::OkButton);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"1", "4", "2", "3"}));
    EXPECT_EQ(WeekInFile(1), (Texts{"1", "4", "2", "3"}));
}

TEST_F(ScheduleFormTest, ACellTheRuleRewroteIsEnteredWithItsNewText) {
    BuildLeague(4, 2);
    CreateForm();
    Type(2, 1, "2", 2, 3);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    // The cursor moved to column 3 while it still showed 2, and the swap then rewrote it to 1. Had
    // 2 been remembered, typing 4 there would send 2 to the place of the 4 and give 2 2 4 3.
    EXPECT_EQ(form->State().EnteredText, "1");
    // Leaving the swapped cell with another team swaps with the team it now shows, so no team stands twice.
    Type(2, 3, "4", 1, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "1", "4", "3"}));
}

TEST_F(ScheduleFormTest, BadLanesBeepAndLaneEditsOutliveARefill) {
    BuildLeague(4, 4);
    CreateForm();
    // 600 is refused where 250 is accepted in an earlier test, and the cell goes back to 101.
    Type(1, 1, "600", 1, 2);
    EXPECT_EQ(grid->Cell(1, 1), "101");
    EXPECT_EQ(services.Beeps, 1);
    Type(1, 2, "7", 2, 1);
    Type(2, 1, "2", 1, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    // Adding a week refills the grid from the file: the typed pairing goes, the lane edit stays.
    Click(ScheduleForm::AddWeekButton);
    EXPECT_EQ(league.ScheduledWeeks, 5);
    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(Label(0), "Scheduled weeks: 5");
    EXPECT_EQ(RowTexts(1), (Texts{"101", "7", "103", "104"}));
    EXPECT_EQ(RowTexts(2), (Texts{"1", "4", "2", "3"}));
    EXPECT_EQ(RowTexts(6), WeekInFile(5));
    // Cancel keeps the added week but saves no lane.
    Click(ScheduleForm::CancelButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.ScheduledWeeks, 5);
    // The grid showed 7 for this lane, but lanes reach LaneTable at OK. The added week was written
    // by its own button, so Cancel does not take it back.
    EXPECT_EQ(league.LaneTable[2], 102);
}

// An entry the rule refuses (it beeps) keeps the cursor on its cell, whichever key left it, with no editor open: what
// the user types next is the corrected entry of that cell, never an entry of the cell the key would have gone on to.
TEST_F(ScheduleFormTest, AnEntryTypedAfterARefusalGoesIntoTheRefusedCell) {
    struct Case {
        const char* Name;
        int Row, Column;
        const char* Refused;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Retyped;
        int CheckedRow;
        Texts After;
    };
    const Case cases[] = {
        {"a team number, Enter", 2, 1, "99", Qt::Key_Return, Qt::NoModifier, "2", 2, {"2", "4", "1", "3"}},
        {"a team number, Tab", 2, 1, "99", Qt::Key_Tab, Qt::NoModifier, "2", 2, {"2", "4", "1", "3"}},
        {"letters, Shift+Tab", 2, 2, "x", Qt::Key_Backtab, Qt::ShiftModifier, "3", 2, {"1", "3", "2", "4"}},
        {"a lane", 1, 1, "600", Qt::Key_Return, Qt::NoModifier, "7", 1, {"7", "102", "103", "104"}},
        {"a team that is no team in a week to be decided",
         3,
         2,
         "9",
         Qt::Key_Return,
         Qt::NoModifier,
         "4",
         3,
         {"1", "4", "3", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh league and schedule, so the expected rows do not depend on the
        // cases before it.
        BuildLeague(4, 4);
        CreateForm();
        // Week 2 is made undecided for the last case. The beep count is cleared after this, so
        // just the refusal is counted.
        Type(3, 1, "tbd", 1, 1);
        ASSERT_EQ(RowTexts(3), (Texts{"TBD", "TBD", "TBD", "TBD"}));
        services.Beeps = 0;
        ClickGridCell(grid, c.Row, c.Column);
        TypeKeys(c.Refused);
        // While text is being typed the keyboard focus is in the cell editor, not the grid, so the
        // key goes to whichever widget has it, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), c.Key, c.Modifiers);
        SettleEvents();
        EXPECT_EQ(services.Beeps, 1);
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        // Enter, Tab and Shift+Tab would each move to another cell, so finding the cursor here
        // shows that the refusal held it or brought it back.
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.Row, c.Column));
        EXPECT_FALSE(grid->EditorOpen());

        TypeKeys(c.Retyped);
        PressKey(Qt::Key_Return);
        SettleEvents();
        EXPECT_EQ(RowTexts(c.CheckedRow), c.After);
        EXPECT_EQ(services.Beeps, 1);
        // The form is destroyed before the next BuildLeague replaces the league it was showing.
        form.reset();
    }
}

// Ctrl+Tab takes the keyboard from the grid to OK, with the entry left in the cell editor checked on the way, and
// Enter there saves the schedule: the form is done without the mouse.
TEST_F(ScheduleFormTest, CtrlTabReachesOkFromTheGridAndEnterSaves) {
    BuildLeague(4, 4);
    CreateForm();
    ClickGridCell(grid, 2, 1);
    TypeKeys("2");
    // Makes sure the 2 is still in the editor when Ctrl+Tab is pressed. Otherwise the test would
    // not show that leaving the grid commits and checks it.
    ASSERT_TRUE(grid->EditorOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    SettleEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->ScheduleButton(ScheduleForm::OkButton));
    EXPECT_EQ(RowTexts(2), (Texts{"2", "4", "1", "3"}));
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(WeekInFile(1), (Texts{"2", "4", "1", "3"}));
}

// The form opens with lane 1 current and the keyboard in the grid: the first key typed goes into lane 1 and Tab
// takes the next key to lane 2, and so on along the lanes.
TEST_F(ScheduleFormTest, TheFirstKeysTypedAtOpeningGoIntoTheLanesFromLaneOne) {
    BuildLeague(4, 4);
    CreateForm();
    // Qt reports a focus widget just for the active window, so the form is activated before the
    // focus is looked at.
    QApplication::setActiveWindow(form.get());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    for (const char* lane : {"7", "8", "9"}) {
        TypeKeys(lane);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // No Tab follows the last lane, so its 12 is still in the open editor when OK is clicked and
    // has to be taken from there.
    TypeKeys("12");
    Click(ScheduleForm::OkButton);
    EXPECT_EQ(services.Beeps, 0);
    EXPECT_EQ(league.LaneTable[1], 7);
    EXPECT_EQ(league.LaneTable[2], 8);
    EXPECT_EQ(league.LaneTable[3], 9);
    EXPECT_EQ(league.LaneTable[4], 12);
}

// Every cell shows its text whole: a position week's "POS" across eight lanes and a lane typed with letters after it.
TEST_F(ScheduleFormTest, NoCellTextIsElided) {
    BuildLeague(8, 4);
    CreateForm();
    services.ExpectBox(kit::IdYes, "POSITION WEEK");
    Click(ScheduleForm::InsertWeekButton);
    ASSERT_EQ(RowTexts(2), Texts(8, "POS"));
    // Letters after a lane number are not refused, and the cell keeps them, which makes this the
    // longest lane text in the test.
    Type(1, 1, "12ab", 1, 2);
    ASSERT_EQ(grid->Cell(1, 1), "12ab");
    // Lets pending layout and resize events finish, since the column widths decide whether a text
    // is cut short.
    QApplication::processEvents();
    EXPECT_EQ(ElidedCells(grid), std::vector<std::string>{});
}

TEST_F(ScheduleFormTest, OnTheLanesRowInsertMakesWeekOneAPositionWeekAndDropRefuses) {
    BuildLeague(4, 4);
    // Read before the insert, to show below that the old week 1 moved to week 2 unchanged.
    const Texts oldWeek1 = WeekInFile(1);
    CreateForm();
    // The lanes row counts as week 0. A week can be dropped when its number is above
    // WeeksProcessed, and 0 is not above 0. Inserting after a week needs a number at least equal
    // to WeeksProcessed, so the same row allows that.
    services.ExpectBox(kit::IdOk, "Cannot drop weeks already completed");
    Click(ScheduleForm::DropWeekButton);
    EXPECT_EQ(services.Shown.back().Caption, "Week Completed");
    EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);

    services.ExpectBox(kit::IdYes, "POSITION WEEK");
    Click(ScheduleForm::InsertWeekButton);
    EXPECT_EQ(services.Shown.back().Text, "Insert a position week after week number 0?\r\n");
    // The second button, No, is the default, so pressing Enter at once inserts nothing.
    EXPECT_EQ(services.Shown.back().Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(league.ScheduledWeeks, 5);
    EXPECT_EQ(WeekInFile(1), (Texts{"POS", "POS", "POS", "POS"}));
    EXPECT_EQ(WeekInFile(2), oldWeek1);
    EXPECT_EQ(RowTexts(2), (Texts{"POS", "POS", "POS", "POS"}));
    EXPECT_EQ(RowTexts(3), oldWeek1);
    EXPECT_EQ(Label(0), "Scheduled weeks: 5");
}

TEST_F(ScheduleFormTest, ProcessedWeeksLimitInsertingAndDropping) {
    BuildLeague(4, 10);
    league.WeeksProcessed = 7;
    CreateForm();
    // Row 8 is week 7, the last processed one, and row 9 is the first open week.
    EXPECT_EQ(grid->RowAttribute(8), 2);
    EXPECT_EQ(grid->RowAttribute(9), 0);

    MoveTo(8, 1);
    // Week 7 is the boundary: a week may be inserted after it, but it may not be dropped. One row
    // higher, at week 6, the insert is refused as well.
    services.ExpectBox(kit::IdNo, "Insert a position week after week number 7?");
    Click(ScheduleForm::InsertWeekButton);
    services.ExpectBox(kit::IdOk, "Cannot drop weeks already completed");
    Click(ScheduleForm::DropWeekButton);
    MoveTo(7, 2);
    services.ExpectBox(kit::IdOk, "Cannot insert a position week within weeks already completed");
    Click(ScheduleForm::InsertWeekButton);
    EXPECT_EQ(services.Shown.back().Caption, "Week Completed");
    EXPECT_EQ(league.ScheduledWeeks, 10);

    // Taken before the drop, because removing week 8 moves week 9 into its place.
    const Texts week9 = WeekInFile(9);
    MoveTo(9, 1);
    services.ExpectBox(kit::IdYes, "DROP A WEEK");
    Click(ScheduleForm::DropWeekButton);
    EXPECT_EQ(services.Shown.back().Text, "Drop week 8 from the schedule?\r\n");
    EXPECT_EQ(league.ScheduledWeeks, 9);
    EXPECT_EQ(WeekInFile(8), week9);
    EXPECT_EQ(grid->Rows(), 10);

    // Dropping the last week moves the remembered row onto the new last week.
    MoveTo(10, 1);
    services.ExpectBox(kit::IdYes, "Drop week 9 from the schedule?");
    Click(ScheduleForm::DropWeekButton);
    EXPECT_EQ(league.ScheduledWeeks, 8);
    // Row 10 no longer exists with eight weeks left. The position is kept in scheduleCurrentCell,
    // outside the form, and would point below the grid if it were not moved up.
    EXPECT_EQ(scheduleCurrentCell.Row, 9);
    int row = 0;
    int column = 0;
    grid->CurrentCell(row, column);
    EXPECT_EQ(row, 9);

    // The current cell is kept from one opening to the next.
    Click(ScheduleForm::CancelButton);
    CreateForm();
    grid->CurrentCell(row, column);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(form->State().EnteredText, grid->Cell(9, 1));

    // Until the program's state returns to its start-up value, as when another league is opened.
    Click(ScheduleForm::CancelButton);
    ResetToStartupDefaults();
    EXPECT_EQ(scheduleCurrentCell.Row, 0);
    EXPECT_EQ(scheduleCurrentCell.Column, 0);
}

TEST_F(ScheduleFormTest, EveryChangeThatWritesTheScheduleAtOnceSavesTheSetupFileWithIt) {
    BuildLeague(4, 6);
    league.IncompleteScheduleFlag = 1;
    // Puts six weeks and a flag of 1 into the setup file, so a button that failed to save it would
    // be found out by the old values.
    ASSERT_TRUE(SaveAllLeagueFiles());
    CreateForm();
    struct Case {
        const char* Name;
        int Button;
        const char* Question;
        int Weeks;
    };
    // The week counts build on each other from the six at the start: 7, 8, 7, and 7 again, since
    // the reference schedule replaces weeks without changing their number. The order of the cases
    // is therefore fixed.
    const Case cases[] = {{"add", ScheduleForm::AddWeekButton, nullptr, 7},
                          {"insert", ScheduleForm::InsertWeekButton, "POSITION WEEK", 8},
                          {"drop", ScheduleForm::DropWeekButton, "DROP A WEEK", 7},
                          {"reference", ScheduleForm::ReferenceButton, "STANDARD REFERENCE SCHEDULE", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Row 3 is week 2. No week has been processed, so both inserting after it and dropping it
        // are allowed.
        MoveTo(3, 1);
        if (c.Question) services.ExpectBox(kit::IdYes, c.Question);
        Click(c.Button);
        ASSERT_EQ(league.ScheduledWeeks, c.Weeks);
        // What the setup file holds now is what a league left without saving reopens with.
        const int flag = league.IncompleteScheduleFlag;
        // Both values are spoiled in memory first, so a match after the read can come just from
        // the file.
        league.ScheduledWeeks = 0;
        league.IncompleteScheduleFlag = -1;
        ASSERT_EQ(TryReadSetupFile(), 0);
        EXPECT_EQ(league.ScheduledWeeks, c.Weeks);
        EXPECT_EQ(league.IncompleteScheduleFlag, flag);
    }
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
}

TEST_F(ScheduleFormTest, ProcessedWeeksAreReadOnlyAndNeverSavedAgain) {
    BuildLeague(4, 3);
    league.WeeksProcessed = 1;
    const std::string before = ReadBytes(DataFile("Tuesday.DT4"));
    CreateForm();
    for (int c = 1; c <= 4; ++c) {
        // Item row 1 is week 1, which is processed, and item row 2 is week 2, which is open.
        EXPECT_FALSE(grid->item(1, c - 1)->flags() & Qt::ItemIsEditable) << c;
        EXPECT_TRUE(grid->item(2, c - 1)->flags() & Qt::ItemIsEditable) << c;
    }
    // Even a text that reached a processed week's cell is not written.
    grid->item(1, 0)->setText("3");
    Click(ScheduleForm::OkButton);
    EXPECT_FALSE(form->isVisible());
    const std::string after = ReadBytes(DataFile("Tuesday.DT4"));
    EXPECT_EQ(WeekInFile(1), (Texts{"1", "4", "2", "3"}));
    // A week takes 52 * 6 = 312 bytes at the front of the file. Comparing them all also covers the
    // bytes WeekInFile does not look at.
    EXPECT_EQ(after.substr(0, 52 * 6), before.substr(0, 52 * 6));
}

TEST_F(ScheduleFormTest, ReferenceScheduleReplacesTheOpenWeeksAfterAYes) {
    BuildLeague(4, 3, false);
    EXPECT_EQ(league.IncompleteScheduleFlag, 1);
    // The file arrives after the league was built without it, so the weeks are still TBD when the
    // button finds the rotation.
    InstallShippedFile("SCHEDULE.DAT");
    CreateForm();
    EXPECT_EQ(RowTexts(2), (Texts{"TBD", "TBD", "TBD", "TBD"}));
    services.ExpectBox(kit::IdNo, "STANDARD REFERENCE SCHEDULE");
    Click(ScheduleForm::ReferenceButton);
    EXPECT_EQ(services.Shown.back().Text,
              "Are you sure you want to replace the schedule from week 1 to the end of the season with a standard "
              "reference schedule?\r\n");
    EXPECT_EQ(WeekInFile(1), (Texts{"TBD", "TBD", "TBD", "TBD"}));

    services.ExpectBox(kit::IdYes, "STANDARD REFERENCE SCHEDULE");
    Click(ScheduleForm::ReferenceButton);
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
    EXPECT_EQ(league.ScheduledWeeks, 3);
    EXPECT_EQ(WeekInFile(1), (Texts{"1", "4", "2", "3"}));
    EXPECT_EQ(RowTexts(2), (Texts{"1", "4", "2", "3"}));
    EXPECT_EQ(RowTexts(4), WeekInFile(3));
}

TEST_F(ScheduleFormTest, TbdLeftInTheGridIsSavedWithTheNotice) {
    BuildLeague(4, 2, false);
    CreateForm();
    // An undecided week is filled with 1 2 3 4 and the typed team then changes places: 3 goes to
    // the front, 1 to the third place, giving 3 2 1 4. Week 2 stays TBD, which brings the notice
    // at OK.
    Type(2, 1, "3", 1, 1);
    EXPECT_EQ(RowTexts(2), (Texts{"3", "2", "1", "4"}));
    services.ExpectBox(kit::IdOk, "INCOMPLETE SCHEDULE");
    Click(ScheduleForm::OkButton);
    EXPECT_EQ(league.IncompleteScheduleFlag, 1);
    EXPECT_EQ(WeekInFile(1), (Texts{"3", "2", "1", "4"}));
    EXPECT_EQ(WeekInFile(2), (Texts{"TBD", "TBD", "TBD", "TBD"}));
}

TEST_F(ScheduleFormTest, AnOddLeagueIsOfferedADummyTeamAtEveryOpeningUntilYes) {
    BuildLeague(5, 4);
    const std::string question =
        "There is an odd number of teams.\r\n\r\nShould a dummy team be added to the league so the odd team can bowl "
        "each week?\r\n";
    // The question comes up while the form is being created, so the answer has to be ready before
    // CreateForm.
    services.ExpectBox(kit::IdNo, "ODD NUMBER OF TEAMS");
    CreateForm();
    EXPECT_EQ(services.Shown.back().Text, question);
    EXPECT_EQ(services.Shown.back().Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    EXPECT_EQ(league.TeamCount, 5);
    EXPECT_FALSE(form->ScheduleButton(ScheduleForm::ReferenceButton)->isVisible());
    // Five teams make two pairs, so there are four columns although the label counts five teams.
    // After a Yes, six teams make three pairs and six columns.
    EXPECT_EQ(grid->Columns(), 4);
    EXPECT_EQ(Label(1), "Teams:  5");
    Click(ScheduleForm::CancelButton);

    services.ExpectBox(kit::IdYes, "ODD NUMBER OF TEAMS");
    CreateForm();
    EXPECT_EQ(league.TeamCount, 6);
    EXPECT_EQ(league.PairsPerWeek, 3);
    EXPECT_EQ(league.OddTeamFlag, 0);
    EXPECT_TRUE(form->ScheduleButton(ScheduleForm::ReferenceButton)->isVisible());
    EXPECT_EQ(grid->Columns(), 6);
    EXPECT_EQ(Label(1), "Teams:  6");
    // A copy that can be sorted: the test asks that each of the six teams bowls once, whatever the
    // order of the pairs.
    Texts week1 = WeekInFile(1);
    EXPECT_EQ(RowTexts(2), week1);
    std::sort(week1.begin(), week1.end());
    EXPECT_EQ(week1, (Texts{"1", "2", "3", "4", "5", "6"}));
    // The new team's lane is 0 until one is typed.
    EXPECT_EQ(RowTexts(1), (Texts{"101", "102", "103", "104", "105", "0"}));
}

TEST_F(ScheduleFormTest, TheDummyTeamIsSavedWithAllLeagueFilesAtOnce) {
    BuildLeague(5, 4);
    ASSERT_TRUE(SaveAllLeagueFiles());
    services.ExpectBox(kit::IdYes, "ODD NUMBER OF TEAMS");
    CreateForm();
    ASSERT_EQ(league.TeamCount, 6);
    // The form goes away without OK, so the files hold just what was saved while it opened.
    form.reset();

    // The league read back from its files, with no further save, knows the sixth team, its name and its roster.
    const auto rosters = league.RosterTable;
    const auto names = league.NameTable;
    const int nameCount = league.NameCount;
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.TeamCount, 6);
    EXPECT_EQ(league.TeamSlotCount, 6);
    EXPECT_EQ(league.NameCount, nameCount);
    EXPECT_EQ(league.RosterTable, rosters);
    EXPECT_EQ(league.NameTable, names);
}

TEST_F(ScheduleFormTest, NoReferenceButtonForTwoTeams) {
    BuildLeague(2, 2, false);
    CreateForm();
    // Two is an even number, so the hidden button here has another cause than in the odd league.
    EXPECT_FALSE(form->ScheduleButton(ScheduleForm::ReferenceButton)->isVisible());
    EXPECT_EQ(grid->Columns(), 2);
}

TEST_F(ScheduleFormTest, EarlierWeeksThanTheStartWeekStayEmptyAndUnsaved) {
    BuildLeague(4, 5);
    // Set after building, so the file already holds pairings for weeks 1 and 2 that the grid
    // leaves blank. OK must skip those rows, or the blanks would replace them.
    league.StartWeek = 3;
    league.WeeksProcessed = 2;
    const std::string before = ReadBytes(DataFile("Tuesday.DT4"));
    CreateForm();
    for (int row : {2, 3}) {
        EXPECT_EQ(grid->Cell(row, 0), "");
        EXPECT_EQ(RowTexts(row), (Texts{"", "", "", ""}));
    }
    EXPECT_EQ(grid->Cell(4, 0), "3");
    Type(4, 1, "2", 1, 1);
    Click(ScheduleForm::OkButton);
    const std::string after = ReadBytes(DataFile("Tuesday.DT4"));
    EXPECT_EQ(after.substr(0, 2 * 52 * 6), before.substr(0, 2 * 52 * 6));
    // Shows that OK did write week 3. Without this, the comparison above would also pass if
    // nothing had been saved.
    EXPECT_NE(after, before);
}

TEST_F(ScheduleFormTest, CancelAndTheCloseBoxKeepTheFileAsItWas) {
    BuildLeague(4, 3);
    const std::string before = ReadBytes(DataFile("Tuesday.DT4"));
    CreateForm();
    Type(2, 1, "2", 1, 1);
    // Closes the window as its close box does, with an edited pairing still in the grid that must
    // not reach the file.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT4")), before);

    // ShowScheduleForm does not return until the form closes, so the click is queued beforehand
    // and runs inside the form's own event loop. Finding the form as the active modal widget also
    // shows that it opened modally.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<ScheduleForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->ScheduleButton(ScheduleForm::CancelButton)->click();
    });
    EXPECT_EQ(ShowScheduleForm(nullptr, 1, 0), 0);
}

TEST_F(ScheduleFormTest, HelpOpensTheFormsContext) {
    BuildLeague(4, 2);
    // The help folder has to be set before the menu entry is triggered, because the page is loaded
    // from there. The check then compares the file name alone, so the folder's location does not
    // matter.
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    CreateForm();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(7000).toStdString());
}

}  // namespace
