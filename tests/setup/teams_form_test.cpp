// The teams and players editor driven as a user does: its grid's cells typed into and left, its buttons
// clicked, its phone title edited and its close box used; the schedule form and the backup restore of its exit
// path are recorded by stand-ins.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "setup/teams_fixture.h"
#include "setup/teams_form.h"
#include "store/league_helpers.h"
#include "store/setup_file.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "support/in_sight.h"
#include "support/real_boxes.h"

namespace {

using Texts = std::vector<std::string>;

struct ScheduleCall {
    QWidget* Owner;
    int Modal;
    int User;
};

class TeamsFormTest : public TeamsLeague {
protected:
    void SetUp() override {
        TeamsLeague::SetUp();
        InstallShippedFile("SCHEDULE.DAT");
        kit::SetDesignerScale(1.0);
        teamsFormCalls.ShowSchedule = [this](QWidget* owner, int modal, int user) {
            scheduleCalls.push_back({owner, modal, user});
            return 0;
        };
        teamsFormCalls.RestoreBackup = [this](int offer) {
            restores.push_back(offer);
            return restoreSucceeds;
        };
    }
    void TearDown() override {
        form.reset();
        kit::SetDesignerScale(0);
        TeamsLeague::TearDown();
    }

    void Open(QWidget* owner = nullptr) {
        services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
        form = std::make_unique<TeamsForm>(owner, 0);
        ASSERT_TRUE(form->Create());
    }

    // The cursor arrives on a cell, the text is typed into it, and the cursor moves on to (toRow, toColumn):
    // the grid reports the typed change and the cell left, and the editor handles them once the event loop turns.
    void TypeInGrid(int row, int column, const std::string& text, int toRow, int toColumn) {
        kit::Grid* grid = form->TeamsGrid();
        grid->setCurrentCell(row - 1, column - 1);
        HandleNotifications();
        grid->item(row - 1, column - 1)->setText(QString::fromStdString(text));
        grid->setCurrentCell(toRow - 1, toColumn - 1);
        HandleNotifications();
    }
    // The cursor arrives on a cell and the text is committed into it; the grid's notification is still queued.
    void TypeAndLeaveQueued(int row, int column, const std::string& text) {
        kit::Grid* grid = form->TeamsGrid();
        grid->setCurrentCell(row - 1, column - 1);
        HandleNotifications();
        grid->item(row - 1, column - 1)->setText(QString::fromStdString(text));
    }
    static void HandleNotifications() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
    std::string Label(int index) const { return form->SummaryLabel(index)->text().toStdString(); }
    std::string Cell(int row, int column) const { return form->TeamsGrid()->Cell(row, column); }

    // Declared before the form, so that the form goes first.
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TeamsForm> form;
    std::vector<ScheduleCall> scheduleCalls;
    std::vector<int> restores;
    bool restoreSucceeds = false;
};

TEST_F(TeamsFormTest, OpeningShowsTheNoticeAndTheLeaguesTeams) {
    teamsEditor.Values.FormState[6] = 1;
    teamsEditor.Values.FormState[3] = 1;
    Open();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "Changes made in the spreadsheet displayed next will be saved as you make them.\r\n\r\n"
              "Changes can only be undone by reloading the data from a backup file.\r\n\r\n"
              "NOTE: If 'Calc Start' is 'Start' then the 'Avg Start' value will be replaced by the calculated "
              "value.\r\n\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);

    EXPECT_EQ(form->objectName(), "FORM_SCOREWARDEN_TEAMGFORM_CLASS");
    EXPECT_EQ(form->windowTitle(), "TUESDAY MIXED -- TEAMS SETUP");
    EXPECT_EQ(Label(0), "4 TEAMS");
    EXPECT_EQ(Label(1), "3 BOWLERS PER TEAM");
    EXPECT_EQ(Label(2), "3 BOWLING EACH WEEK");
    EXPECT_EQ(Label(3), "2 SUBSTITUTE BOWLERS");
    EXPECT_EQ(form->PhoneLabelBox()->text(), "PHONE");
    EXPECT_EQ(form->Button(1)->text(), "Add Team");
    EXPECT_EQ(form->FormMenu()->Text(6001), "&Contents\tF1");

    kit::Grid* grid = form->TeamsGrid();
    EXPECT_EQ(grid->Rows(), 19);
    EXPECT_EQ(grid->Columns(), 11);
    const char* headers[] = {"",    "To Do", "No.",       "Team Name", "No.",    "Player Name",
                             "Sex", "Phone", "Avg Start", "Avg Now",   "Recalc", "Calc Start"};
    for (int column = 1; column <= 11; ++column) EXPECT_EQ(Cell(0, column), headers[column]) << column;
    EXPECT_EQ(Cell(2, 5), "ALICE               ");
    EXPECT_EQ(Cell(17, 3), "Substitutes");
    // Widths in the width of "N": the team name 20 of them (the To Do list is widened for its editor).
    EXPECT_EQ(grid->ColumnWidth(3), 20 * MeasureTextWidth("N", grid->font()));
    EXPECT_EQ(grid->ColumnFormat(1).Kind, kit::GridList);
    EXPECT_TRUE(grid->ColumnFormat(9).Locked);
    EXPECT_FALSE(grid->ColumnFormat(5).Locked);
    EXPECT_EQ(grid->width(), 1075);
    EXPECT_EQ(grid->height(), 400 - 5 - 24);
    int row = -1;
    int column = -1;
    grid->CurrentCell(row, column);
    EXPECT_EQ(row, 0);

    EXPECT_EQ(teamsEditor.GridReady, 1);
    EXPECT_EQ(teamsEditor.TeamCountAtOpen, 4);
    EXPECT_EQ(teamsEditor.GridFullWidth, 1069);
    EXPECT_EQ(teamsEditor.Values.FormState[3], 0);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
    EXPECT_EQ(teamsEditor.Values.FormState[4], 4);
    EXPECT_EQ(teamsEditor.Values.FormState[5], 2);
    EXPECT_EQ(teamsEditor.Values.EditMaximums[1], 300);
    EXPECT_EQ(teamsEditor.Values.EditMinimums[2], 2);

    kit::ToolTipWindow* tips = kit::SharedToolTipWindow();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->ToolText(form->Button(0)), "Accept the information in the spreadsheet and exit");
    EXPECT_EQ(tips->ToolText(form->Button(3)), "Quick exit from this spreadsheet");
    EXPECT_EQ(tips->ToolText(form->SummaryLabel(2)), "A summary of the current league setup");
    EXPECT_EQ(tips->ToolText(grid), "Press F1 to see the help file for how to use this spreadsheet");
    EXPECT_TRUE(tips->ToolText(form->PhoneLabelBox()).startsWith("Phone no. optional (12 characters)."));
}

TEST_F(TeamsFormTest, TooltipsOnlyWithTheOptionOnAndHelpAtItsContext) {
    program.ToolTips = 0;
    Open();
    kit::ToolTipWindow* tips = kit::SharedToolTipWindow();
    if (tips) {
        EXPECT_TRUE(tips->ToolText(form->Button(0)).isEmpty());
    }

    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_TRUE(kit::HelpBrowser()->source().toString().endsWith(kit::HelpPageFor(TeamsForm::HelpContext)));
    kit::HelpBrowser()->window()->close();
    kit::SetHelpFolder(QString());
}

TEST_F(TeamsFormTest, CancelAtOnceAsksNothingButRecomputesHandicapsAndWritesTheStatistics) {
    Open();
    league.StatTable[1][StatHandicap] = 5;
    WriteBytes(Dt2(), "");
    form->Button(3)->click();
    EXPECT_EQ(services.Shown.size(), 1u);  // the notice only
    EXPECT_EQ(league.StatTable[1][StatHandicap], 48);
    EXPECT_EQ(StoredStat(ReadBytes(Dt2()), 1, 1, StatHandicap), 48);
    EXPECT_TRUE(scheduleCalls.empty());
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(form->result(), 0);
}

TEST_F(TeamsFormTest, AddTeamThenOkRebuildsTheScheduleAndOpensTheScheduleForm) {
    mainWindow = std::make_unique<QWidget>();
    Open(mainWindow.get());
    form->Button(1)->click();
    EXPECT_EQ(league.TeamCount, 5);
    EXPECT_EQ(teamsEditor.Values.FormState[4], 5);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
    EXPECT_EQ(form->TeamsGrid()->Rows(), 23);
    EXPECT_EQ(Cell(17, 3), "TEAM 5              ");
    EXPECT_EQ(Label(0), "5 TEAMS");
    EXPECT_NE(ReadBytes(Dt1()).find("\"TEAM 5              \""), std::string::npos);

    // No change question; the schedule is rebuilt for five teams, which the reference rotation does not cover.
    services.ExpectBox(kit::IdOk, "Odd Number of Teams");
    form->Button(0)->click();
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(league.OddTeamFlag, 1);
    ASSERT_EQ(scheduleCalls.size(), 1u);
    EXPECT_EQ(scheduleCalls[0].Owner, mainWindow.get());
    EXPECT_EQ(scheduleCalls[0].Modal, 1);
    EXPECT_EQ(scheduleCalls[0].User, 0);
    // The setup file was saved after the rebuild: it carries the odd-team flag the rebuild set.
    league.OddTeamFlag = 0;
    ASSERT_EQ(TryReadSetupFile(), 0);
    EXPECT_EQ(league.OddTeamFlag, 1);
}

TEST_F(TeamsFormTest, ANameStillQueuedWhenOkOrTheCloseBoxIsUsedIsStoredFirst) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "OK");
        teamsEditor.Values.FormState[6] = 0;
        Open();
        form->show();
        const std::string name = closeBox ? "Ann Close" : "Alice Smith";
        TypeAndLeaveQueued(2, 5, name);
        services.ExpectBox(kit::IdNo, "LEAGUE SETUP CHANGED");
        if (closeBox)
            form->close();
        else
            form->Button(0)->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.NameTable[1], FixedText(name, 20));
        EXPECT_NE(ReadBytes(Dt1()).find("\"" + FixedText(name, 20) + "\""), std::string::npos);
        HandleNotifications();
        EXPECT_EQ(league.NameTable[1], FixedText(name, 20));
    }
}

TEST_F(TeamsFormTest, ANameStillQueuedWhenAddTeamRefillsTheFreedSlotGoesToItsOwnPlayer) {
    Open();
    services.ExpectBox(kit::IdYes, "This entire team is about to be dropped");
    for (int k = 0; k < 3; ++k) services.ExpectBox(kit::IdOk, "NEW SUBSTITUTE");
    TypeInGrid(5, 1, "Drop", 6, 1);
    ASSERT_EQ(league.TeamCount, 3);
    // Team 3 now stands where team 2 stood; the new team takes slot 2 and pushes team 3 down.
    const int player = league.RosterTable[3][1];
    ASSERT_EQ(Cell(6, 5), league.NameTable[player]);
    TypeAndLeaveQueued(6, 5, "Zed Young");
    form->Button(1)->click();
    HandleNotifications();
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.NameTable[player], FixedText("Zed Young", 20));
    EXPECT_EQ(league.NameTable[league.RosterTable[2][1]].substr(0, 3), "*VA");
    EXPECT_EQ(Cell(10, 5), FixedText("Zed Young", 20));
}

TEST_F(TeamsFormTest, AfterARestoredBackupTheExitStopsAndRewritesNothing) {
    league.ClassCount = 2;
    Open();
    form->Button(1)->click();
    ASSERT_EQ(league.TeamCount, 5);
    TypeInGrid(2, 5, "Alice Smith", 2, 6);
    // What the restore put back: no reclassify question, no handicap step and no schedule rebuild touch it.
    const std::string schedule = ReadBytes(DataFile("Tuesday.DT4"));
    WriteBytes(Dt2(), "restored statistics");
    restoreSucceeds = true;
    services.ExpectBox(kit::IdYes, "LEAGUE SETUP CHANGED");
    form->Button(0)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(restores, std::vector<int>{0});
    EXPECT_EQ(services.Shown.back().Caption, "LEAGUE SETUP CHANGED");
    EXPECT_TRUE(scheduleCalls.empty());
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT4")), schedule);
    EXPECT_EQ(ReadBytes(Dt2()), "restored statistics");
}

TEST_F(TeamsFormTest, TheCloseBoxWithANameStillInTheCellEditorStoresItFirst) {
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    grid->setCurrentCell(1, 4);
    HandleNotifications();
    grid->editItem(grid->item(1, 4));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Ann Editor");
    services.ExpectBox(kit::IdNo, "LEAGUE SETUP CHANGED");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.NameTable[1], FixedText("Ann Editor", 20));
    EXPECT_NE(ReadBytes(Dt1()).find("\"" + FixedText("Ann Editor", 20) + "\""), std::string::npos);
}

TEST_F(TeamsFormTest, ALockedCalcStartCellOpensNoEditor) {
    league.StatTable[5][StatGamesPlayed] = 9;
    league.EstablishingFlags[5] = 1;
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    ASSERT_EQ(Cell(6, 11), "Calc");
    grid->setCurrentCell(5, 10);
    HandleNotifications();
    grid->editItem(grid->item(5, 10));
    EXPECT_EQ(grid->viewport()->findChild<QComboBox*>(), nullptr);
    // The cell still open for a player without the games is edited as before.
    grid->editItem(grid->item(1, 10));
    EXPECT_NE(grid->viewport()->findChild<QComboBox*>(), nullptr);
}

// The drop-down editor of a list column opens as wide as it needs for its widest item and its arrow.
TEST_F(TeamsFormTest, ListColumnsFitTheirOpenEditors) {
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    for (const int column : {1, 6, 11}) {
        ASSERT_EQ(grid->ColumnFormat(column).Kind, kit::GridList) << column;
        grid->setCurrentCell(1, column - 1);
        HandleNotifications();
        grid->editItem(grid->item(1, column - 1));
        auto* editor = qobject_cast<QComboBox*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(editor, nullptr) << column;
        EXPECT_GE(editor->width(), editor->sizeHint().width()) << column;
        grid->CommitOpenEditor();
        HandleNotifications();
    }
}

TEST_F(TeamsFormTest, AddTeamThenDroppingItLeavesTheScheduleAlone) {
    Open();
    form->Button(1)->click();
    services.ExpectBox(kit::IdYes, "This entire team is about to be dropped");
    for (int k = 0; k < 3; ++k) services.ExpectBox(kit::IdOk, "NEW SUBSTITUTE");
    TypeInGrid(17, 1, "Drop", 18, 1);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.SubCount, 5);
    EXPECT_EQ(Label(3), "5 SUBSTITUTE BOWLERS");

    // The drop changed the league; with one classification there is no reclassify question.
    services.ExpectBox(kit::IdNo, "LEAGUE SETUP CHANGED");
    form->Button(0)->click();
    EXPECT_EQ(services.Shown.back().Caption, "LEAGUE SETUP CHANGED");
    EXPECT_EQ(services.Shown.back().Style,
              kit::MbYesNo | kit::MbIconExclamation | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_TRUE(scheduleCalls.empty());
    EXPECT_TRUE(restores.empty());
}

TEST_F(TeamsFormTest, AfterAnEditTheExitOffersTheRestoreAndTheReclassification) {
    league.ClassCount = 2;
    league.ClassEnds[1] = 150;
    league.StatTable[2][StatClassification] = 99;
    Open();
    TypeInGrid(2, 5, "Alice Smith", 2, 6);
    EXPECT_EQ(league.NameTable[1], FixedText("Alice Smith", 20));

    services.ExpectBox(kit::IdYes, "LEAGUE SETUP CHANGED");
    services.ExpectBox(kit::IdYes, "RECLASSIFY BOWLERS");
    form->Button(3)->click();
    const ShownBox& question = services.Shown[1];
    EXPECT_EQ(question.Text,
              "The changes you have made have been saved in your data files. The only way to undo the changes you "
              "have made is to restore your current backup file.\r\n\r\nDo you want to undo the changes and restore "
              "a backup file now?");
    EXPECT_EQ(restores, std::vector<int>{0});
    EXPECT_EQ(services.Shown[2].Text, "Do you want to reclassify all bowlers now?\r\n");
    EXPECT_EQ(services.Shown[2].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(league.StatTable[2][StatClassification], ClassifyByAverage(2));
    EXPECT_NE(league.StatTable[2][StatClassification], 99);
}

TEST_F(TeamsFormTest, TheCloseBoxRunsTheExitPath) {
    Open();
    form->show();
    TypeInGrid(6, 7, "555-0199", 7, 7);
    services.ExpectBox(kit::IdNo, "LEAGUE SETUP CHANGED");
    league.StatTable[16][StatHandicap] = 1;
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.StatTable[16][StatHandicap], 48);
    EXPECT_EQ(form->result(), 0);
}

TEST_F(TeamsFormTest, ThePhoneTitleIsStoredWhenItsBoxLosesTheFocus) {
    Open();
    QLineEdit* box = form->PhoneLabelBox();
    struct Case {
        const char* typed;
        const char* label;
        const char* header;
    };
    for (const Case& c : {Case{"sanction no. and more", "SANCTION NO.", "Sanction No."}, Case{"", "PHONE", "Phone"}}) {
        WriteBytes(DataFile("Tuesday.DT0"), "");
        box->setText(c.typed);
        QFocusEvent focusOut(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &focusOut);
        EXPECT_EQ(box->text(), c.label);
        EXPECT_EQ(league.PhoneLabel, c.label);
        EXPECT_EQ(Cell(0, 7), c.header);
        EXPECT_NE(ReadBytes(DataFile("Tuesday.DT0")).find(std::string("\"") + c.label + "\""), std::string::npos);
    }
}

TEST_F(TeamsFormTest, OneCellChangeIsHandledOnceAndTheCursorSkipsLockedCells) {
    Open();
    // A duplicate name committed by moving away: one refusal, not two.
    services.ExpectBox(kit::IdOk, "DUPLICATE NAME ENTERED");
    TypeInGrid(3, 5, "dan", 4, 5);
    EXPECT_EQ(Cell(3, 5), "BOB                 ");

    // A starting average typed and left to the right: the cursor passes "Avg Now" and lands on "Recalc".
    TypeInGrid(2, 8, "150", 2, 9);
    EXPECT_EQ(league.StatTable[1][StatStartingAverage], 150);
    int row = 0;
    int column = 0;
    form->TeamsGrid()->CurrentCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(teamsEditor.OldCellText, "2");
    EXPECT_NE(form->TeamsGrid()->RowHighlight(2), 0);
}

// A starting average typed into its cell's editor: Avg Now shows the current average as stored at once, the new
// average for a player without games, the one the games made for a player with games.
TEST_F(TeamsFormTest, AvgNowShowsTheStoredCurrentAverageRightAfterAStartingAverageIsTyped) {
    StatRow& carol = league.StatTable[5];
    carol[StatGamesPlayed] = 9;
    carol[StatCurrentAverage] = 161.5f;
    WriteSessionStatistics(1);
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    struct Case {
        int Row;
        int NameIndex;
        const char* Typed;
        const char* AvgNow;
    };
    for (const Case& c : {Case{2, 1, "150", "150"}, Case{6, 5, "140", "161.5"}, Case{18, 16, "97", "97"}}) {
        SCOPED_TRACE(c.Row);
        TypeInGridCell(grid, c.Row, 8, c.Typed);
        EXPECT_EQ(Cell(c.Row, 8), c.Typed);
        EXPECT_EQ(league.StatTable[c.NameIndex][StatStartingAverage], std::stof(c.Typed));
        EXPECT_EQ(SingleText(league.StatTable[c.NameIndex][StatCurrentAverage]), c.AvgNow);
        EXPECT_EQ(Cell(c.Row, 9), c.AvgNow);
    }
    EXPECT_EQ(services.Beeps, 0);
}

TEST_F(TeamsFormTest, APhoneTypedThenTabAndAnAverageTypedReplacesTheAverage) {
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    const std::string before = Cell(2, 8);
    QApplication::setActiveWindow(form.get());
    grid->setFocus();
    grid->setCurrentCell(1, 6);
    HandleNotifications();
    // The first key opens the cell's editor; Tab commits the phone and takes the cursor to the next cell, opening no
    // editor there, and the handled edit highlights the row. The first key typed there opens its editor.
    TypeKeys("555-1234");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(grid->RowHighlight(2), 0);
    int row = 0;
    int column = 0;
    grid->CurrentCell(row, column);
    ASSERT_EQ(column, 8) << "from " << before;
    EXPECT_FALSE(grid->EditorOpen());
    TypeKeys("172");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(league.PhoneTable[1], FixedText("555-1234", 12));
    EXPECT_EQ(Cell(2, 8), "172");
    EXPECT_EQ(league.StatTable[1][StatStartingAverage], 172);
    EXPECT_EQ(services.Beeps, 0);
}

// A refused starting average takes the cursor back to its cell while the phone cell that Shift+Tab reached already
// holds what the user typed at once: the phone is stored and checked as any edit left is, then the cursor moves.
TEST_F(TeamsFormTest, APhoneTypedWhileARefusedAverageTakesTheCursorBackIsStored) {
    Open();
    form->show();
    kit::Grid* grid = form->TeamsGrid();
    const std::string average = Cell(2, 8);
    const std::string phone = Cell(2, 7);
    ASSERT_NE(phone, "555-1234");
    QApplication::setActiveWindow(form.get());
    grid->setFocus();
    grid->setCurrentCell(1, 7);
    HandleNotifications();
    TypeKeys("999");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(grid->EditorOpen());
    TypeKeys("555-1234");
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(services.Beeps, 1);
    int row = 0;
    int column = 0;
    grid->CurrentCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 8);
    EXPECT_EQ(Cell(2, 8), average);
    EXPECT_EQ(Cell(2, 7), "555-1234");
    EXPECT_EQ(league.PhoneTable[1], FixedText("555-1234", 12));
    EXPECT_EQ(teamsEditor.OldCellText, average);
}

// Every entry the editor refuses, with a box, a beep or silently, takes the cursor back to the refused cell with no
// editor open, whichever key left it: the keys typed next are the corrected entry of that cell, and the cell the key
// would have gone on to (a list that takes a letter as a choice) is left as it was.
TEST_F(TeamsFormTest, AnEntryTypedAfterARefusalGoesIntoTheRefusedCell) {
    struct Case {
        const char* Name;
        int Row, Column;
        const char* Keys;  // typed after the cell is clicked; null: the cell is cleared (F2, select all, Delete)
        Qt::Key Leave;
        const char* Box;  // the box shown, or "" for a beep or a silent refusal
        int Beeps;
        const char* Shown;    // the refused cell's text afterwards ("" for the text it held before)
        const char* Retyped;  // then typed and left with Enter ("" for none)
        const char* Kept;     // the refused cell's text after that
    };
    const Case cases[] = {
        {"a name used already", 3, 5, "dan", Qt::Key_Return, "DUPLICATE NAME ENTERED", 0, "", "Fred",
         "Fred                "},
        {"a vacancy's name", 6, 5, "*vacancy 9", Qt::Key_Tab, "NAME NOT ALLOWED", 0, "", "Bo", "Bo                  "},
        {"no name", 2, 5, nullptr, Qt::Key_Return, "NO NAME ENTERED", 0, "", "", ""},
        {"a starting average above the maximum", 2, 8, "999", Qt::Key_Tab, "", 1, "", "150", "150"},
        {"games to establish above the limit", 2, 10, "625", Qt::Key_Return, "", 0, "3", "12", "12"},
        {"a substitute dropped", 18, 1, "D", Qt::Key_Return, "SUBSTITUTES", 0, "Edit", "", ""},
        {"a team swapped", 1, 1, "S", Qt::Key_Tab, "Only players can be swapped", 0, "Edit", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        form->show();
        kit::Grid* grid = form->TeamsGrid();
        const std::string shown = *c.Shown ? c.Shown : Cell(c.Row, c.Column);
        const Texts sexes = {Cell(c.Row, 6), Cell(c.Row + 1, 6)};
        services.Beeps = 0;
        ClickGridCell(grid, c.Row, c.Column);
        if (*c.Box) services.ExpectBox(kit::IdOk, c.Box);
        if (!c.Keys) {
            PressKey(Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            PressKey(Qt::Key_Delete);
        } else {
            TypeKeys(c.Keys);
        }
        PressKey(c.Leave);
        SettleEvents();
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(services.Beeps, c.Beeps);
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.Row, c.Column));
        EXPECT_FALSE(grid->EditorOpen());
        EXPECT_EQ(Cell(c.Row, c.Column), shown);
        EXPECT_EQ((Texts{Cell(c.Row, 6), Cell(c.Row + 1, 6)}), sexes);
        if (*c.Retyped) {
            TypeKeys(c.Retyped);
            PressKey(Qt::Key_Return);
            SettleEvents();
            EXPECT_EQ(Cell(c.Row, c.Column), c.Kept);
        }
        EXPECT_EQ((Texts{Cell(c.Row, 6), Cell(c.Row + 1, 6)}), sexes);
        form.reset();
    }
    EXPECT_EQ(league.NameTable[2], FixedText("Fred", 20));
    EXPECT_EQ(league.NameTable[5], FixedText("Bo", 20));
    EXPECT_EQ(league.StatTable[1][StatStartingAverage], 150);
    EXPECT_EQ(league.GamesToEstablish[1], 12);
}

TEST_F(TeamsFormTest, ASwapLocksEveryColumnButToDoUntilItEnds) {
    Open();
    services.ExpectBox(kit::IdOk, "SWAPPING STARTED");
    services.ExpectBox(kit::IdOk, "SELECT THE PLAYER TO SWAP WITH");
    TypeInGrid(2, 1, "Swap", 3, 1);
    kit::Grid* grid = form->TeamsGrid();
    for (int column = 2; column <= 11; ++column) {
        EXPECT_TRUE(grid->ColumnFormat(column).Locked) << column;
        const int alignment = column == 3 || column == 5 ? kit::GridAlignLeft : kit::GridAlignCentre;
        EXPECT_EQ(grid->ColumnFormat(column).Alignment, alignment) << column;
    }
    EXPECT_FALSE(grid->ColumnFormat(1).Locked);

    // Every cell the cursor leaves is reported: leaving an "Edit" cell of the first player's team offers the cancel.
    services.ExpectBox(kit::IdNo, "CANCEL SWAP");
    services.ExpectBox(kit::IdYes, "READY TO SWAP");
    TypeInGrid(18, 1, "Swap", 19, 1);
    EXPECT_EQ(Cell(3, 1), "Edit");
    EXPECT_EQ(league.RosterTable[1][1], 16);
    EXPECT_EQ(league.SubList[1], 1);
    EXPECT_FALSE(grid->ColumnFormat(5).Locked);
    EXPECT_TRUE(grid->ColumnFormat(9).Locked);
    EXPECT_EQ(Cell(2, 5), "SUE                 ");
    EXPECT_EQ(Cell(18, 5), "ALICE               ");
}

TEST_F(TeamsFormTest, AddSubSavesAndRebuildsEvenWhenRefused) {
    Open();
    form->Button(2)->click();
    EXPECT_EQ(league.SubCount, 3);
    EXPECT_EQ(teamsEditor.Values.FormState[5], 3);
    EXPECT_EQ(form->TeamsGrid()->Rows(), 20);
    EXPECT_EQ(Label(3), "3 SUBSTITUTE BOWLERS");

    league.MaxSubs = 3;
    services.ExpectBox(kit::IdOk, "NUMBER OF BOWLERS AT MAXIMUM; CAN'T ADD A SUB");
    WriteBytes(Dt1(), "");
    form->Button(2)->click();
    EXPECT_EQ(league.SubCount, 3);
    EXPECT_FALSE(ReadBytes(Dt1()).empty());
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

// The grid reaches down to 5 units above the row of buttons, which stands 10 units above the client's foot; the
// buttons are spread over the client's width (Add Team at a third, Add Sub at two thirds, by their middles) and every
// control is in sight.
void ExpectLaidOut(TeamsForm& form, double scale, const std::string& where) {
    const auto scaled = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
    const QSize client = form.Client()->size();
    EXPECT_EQ(OutOfSight(&form), "") << where;
    const int buttonTop = form.Button(0)->y();
    EXPECT_EQ(buttonTop + form.Button(0)->height() + scaled(10), client.height()) << where;
    EXPECT_EQ(form.TeamsGrid()->geometry().bottom() + 1 + scaled(5), buttonTop) << where;
    EXPECT_EQ(form.TeamsGrid()->width(), std::min(client.width(), teamsEditor.GridFullWidth)) << where;
    EXPECT_EQ(form.Button(0)->pos(), QPoint(scaled(5), buttonTop)) << where;
    EXPECT_EQ(form.Button(1)->x(), static_cast<int>(std::lround(client.width() / 3.0)) - scaled(37)) << where;
    EXPECT_EQ(form.Button(2)->x(), static_cast<int>(std::lround(client.width() * 2 / 3.0)) - scaled(37)) << where;
    EXPECT_EQ(form.Button(3)->pos(), QPoint(client.width() - scaled(75), buttonTop)) << where;
}

// The editor opens 50 units lower than the main window and 20 units wider than its grid; after that the window keeps
// every size the user gives it, a restored window the size it had before it was maximised, and the grid and the
// buttons are laid out in it with every button in sight.
TEST_F(TeamsFormTest, TheWindowKeepsTheSizeItIsGivenWithTheGridAndButtonsInIt) {
    Open();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(teamsEditor.MainWindowHeight, form->screen()->availableGeometry().height());
    const QSize opening = form->size();
    EXPECT_EQ(opening, QSize(1069 + 20, teamsEditor.MainWindowHeight - 50));
    ExpectLaidOut(*form, 1.0, "opening");
    const QSize smallest = form->minimumSize();
    EXPECT_LT(smallest.height(), 494);
    const std::pair<const char*, QSize> sizes[] = {
        {"shorter", opening - QSize(0, 200)},
        {"narrower", opening - QSize(300, 0)},
        {"smallest", smallest},
        {"larger", opening + QSize(150, 20)},
    };
    for (const auto& [name, size] : sizes) {
        form->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(form->size(), size) << name;
        ExpectLaidOut(*form, 1.0, name);
    }
    const QSize before = form->size();
    form->showMaximized();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(form->height(), before.height());
    ExpectLaidOut(*form, 1.0, "maximised");
    form->showNormal();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    ExpectLaidOut(*form, 1.0, "restored");
}

// At one and a half times the designer scale the margins grow with it and every button stays in the window, also in
// the smallest window the form allows.
TEST_F(TeamsFormTest, OnALargerScaleTheMarginsGrowAndEveryButtonStaysInTheWindow) {
    kit::SetDesignerScale(1.5);
    Open();
    form->show();
    QApplication::processEvents();
    ExpectLaidOut(*form, 1.5, "opening");
    form->resize(form->minimumSize());
    QApplication::processEvents();
    QApplication::processEvents();
    ExpectLaidOut(*form, 1.5, "smallest");
}

TEST_F(TeamsFormTest, ShowTeamsFormRunsModallyAndGivesZero) {
    services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* teams = dynamic_cast<TeamsForm*>(widget); teams && teams->isVisible()) teams->Button(3)->click();
        }
    });
    EXPECT_EQ(ShowTeamsForm(nullptr, 1, 0), 0);
}

// The teams editor on the shipped example league, as a new user meets it.
class TeamsExampleLeagueTest : public ExampleLeagueFormsTest {
protected:
    void TearDown() override {
        form.reset();
        ExampleLeagueFormsTest::TearDown();
    }
    std::unique_ptr<TeamsForm> form;
};

// Boris Mendelow's name clicked, a name in use typed and Enter: the box; the box closed and "Fred" typed with Enter.
// Boris is renamed Fred, and the Sex list that Enter reached took no letter: the statistics file is as it was.
TEST_F(TeamsExampleLeagueTest, ANameTypedAfterTheDuplicateBoxRenamesTheBowlerAndChangesNothingElse) {
    ASSERT_TRUE(OpenExampleLeague());
    services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
    form = std::make_unique<TeamsForm>(nullptr, 0);
    ASSERT_TRUE(form->Create());
    form->show();
    RealBoxes boxes(services);
    kit::Grid* grid = form->TeamsGrid();
    int row = 1;
    while (row <= grid->Rows() && TrimBlanks(grid->Cell(row, 5)) != "Boris Mendelow") ++row;
    ASSERT_LE(row, grid->Rows());
    const int boris = LocateTeamsRow(row).NameIndex;
    ASSERT_EQ(TrimBlanks(league.NameTable[boris]), "Boris Mendelow");
    const std::string sex = grid->Cell(row, 6);
    const float storedSex = league.StatTable[boris][StatSexOrPosition];
    const std::string statistics = ReadBytes(DataFile("Example League.DT2"));

    ClickGridCell(grid, row, 5);
    services.ExpectBox(kit::IdOk, "DUPLICATE NAME ENTERED");
    TypeKeys("Ada Quillfeather");
    PressKey(Qt::Key_Return);
    SettleEvents();
    EXPECT_EQ(boxes.Shown, 1);
    EXPECT_TRUE(services.AllUsed());
    TypeKeys("Fred");
    PressKey(Qt::Key_Return);
    SettleEvents();

    EXPECT_EQ(boxes.Shown, 1);
    EXPECT_EQ(grid->Cell(row, 5), FixedText("Fred", 20));
    EXPECT_EQ(league.NameTable[boris], FixedText("Fred", 20));
    EXPECT_EQ(grid->Cell(row, 6), sex);
    EXPECT_FALSE(grid->EditorOpen());
    int currentRow = 0;
    int currentColumn = 0;
    grid->CurrentCell(currentRow, currentColumn);
    EXPECT_EQ(std::make_pair(currentRow, currentColumn), std::make_pair(row, 6));
    EXPECT_EQ(ReadBytes(DataFile("Example League.DT2")), statistics);
    ReadSessionStatistics(league.CurrentSession);
    EXPECT_EQ(league.StatTable[boris][StatSexOrPosition], storedSex);
}

}  // namespace
