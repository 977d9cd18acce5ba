// Focus-loss checks and cell edits with real message boxes: a refusal's box takes the focus from the form and gives
// it back, and neither runs another control's check, commits an open cell editor or shows a second box.
#include "kit/focus_loss.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "kit/form.h"
#include "kit/grid.h"
#include "support/grid_keys.h"
#include "support/real_boxes.h"
#include "support/scripted_services.h"

namespace {

class FocusLossTest : public ::testing::Test {
protected:
    void SetUp() override { kit::InstallServices(&services); }
    void TearDown() override { kit::InstallServices(nullptr); }

    // Shows the form as the active window with the focus in control.
    static void Focus(kit::Form& form, QWidget* control) {
        form.show();
        QApplication::setActiveWindow(&form);
        control->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
    }

    ScriptedServices services;
    RealBoxes boxes{services};
};

// Two amounts that both refuse what they hold, each with its box.
struct TwoAmounts {
    kit::Form Form{nullptr, "AMOUNTS", 200, 100};
    std::vector<std::string> Checked;
    QLineEdit* First = Form.AddEdit("", {0, 0, 60, 24}, [this] { Check(First, "First"); });
    QLineEdit* Second = Form.AddEdit("bad", {80, 0, 60, 24}, [this] { Check(Second, "Second"); });

    void Check(QLineEdit* edit, const std::string& name) {
        Checked.push_back(name);
        if (edit->text() != "bad") return;
        kit::Svc().MessageBox(name + " is out of range", "Out of Range", kit::MbOk);
        edit->setText("1");
    }
};

TEST_F(FocusLossTest, ARefusalShowsOneBoxAndRunsNoOtherCheck) {
    struct Case {
        const char* Name;
        Qt::Key Key;
    };
    // Tab moves the focus on to the second amount; Escape settles the edit before it cancels, and its refusal stops
    // the cancel.
    const Case cases[] = {{"Tab", Qt::Key_Tab}, {"Escape", Qt::Key_Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Shown.clear();
        boxes.Shown = boxes.Focused = 0;
        TwoAmounts amounts;
        Focus(amounts.Form, amounts.First);
        services.ExpectBox(kit::IdOk, "First is out of range");
        QTest::keyClicks(amounts.First, "bad");
        QTest::keyClick(amounts.First, c.Key);
        QApplication::processEvents();
        EXPECT_EQ(boxes.Shown, 1);
        EXPECT_EQ(boxes.Focused, 1);
        EXPECT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(amounts.Checked, std::vector<std::string>{"First"});
        EXPECT_EQ(amounts.First->text().toStdString(), "1");
        EXPECT_EQ(amounts.Second->text().toStdString(), "bad");
        EXPECT_FALSE(amounts.Form.CloseRequested());
    }
}

TEST_F(FocusLossTest, AnActionSettlesTheFocusedEditWithOneBox) {
    TwoAmounts amounts;
    bool acted = false;
    QPushButton* button = amounts.Form.AddButton("Go", {0, 40, 60, 24}, [&acted] { acted = true; });
    button->setFocusPolicy(Qt::NoFocus);
    Focus(amounts.Form, amounts.First);
    services.ExpectBox(kit::IdOk, "First is out of range");
    amounts.First->setText("bad");
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(boxes.Shown, 1);
    EXPECT_EQ(boxes.Focused, 1);
    EXPECT_EQ(amounts.Checked, std::vector<std::string>{"First"});
    EXPECT_FALSE(acted);
    EXPECT_TRUE(amounts.First->hasFocus());
    // With an entry its check accepts, the action runs.
    button->click();
    EXPECT_TRUE(acted);
    EXPECT_EQ(boxes.Shown, 1);
}

// A grid on a form between an edit and a button, whose form refuses "9" in any cell as the forms refuse an entry: it
// beeps or shows a box, puts the cell's text back and takes the cursor back to the refused cell. It checks a cell
// when the grid reports it edited or left, at once or once the event loop turns (posted, as most forms do).
struct RefusingGrid {
    enum Report { Edited, Left };
    kit::Form Form{nullptr, "GRID", 400, 240};
    QLineEdit* Before = Form.AddEdit("", {0, 0, 80, 24});
    kit::Grid* Cells = Form.AddGrid("r2/c3", {0, 30, 400, 160});
    QPushButton* After = Form.AddButton("OK", {0, 200, 60, 24});
    const std::vector<std::string> Texts{"5", "120", "7"};
    int Refusals = 0;

    RefusingGrid(Report report, bool posted, bool box) {
        for (int column = 1; column <= 3; ++column) Cells->SetCell(1, column, Texts[column - 1]);
        const auto check = [this, box](int row, int column) {
            if (Cells->Cell(row, column) != "9") return;
            ++Refusals;
            if (box) {
                kit::Svc().MessageBox("The cell may not hold 9", "Out of Range", kit::MbOk);
            } else {
                kit::Svc().Beep();
            }
            Cells->SetCell(row, column, Texts[static_cast<std::size_t>(column - 1)]);
            Cells->SelectCell(row, column);
        };
        const auto reported = [this, posted, check](int row, int column) {
            if (posted) {
                Form.Post([check, row, column] { check(row, column); });
            } else {
                check(row, column);
            }
        };
        if (report == Edited) {
            Cells->OnCellEdited = reported;
        } else {
            Cells->OnCellLeft = reported;
        }
    }
    std::vector<std::string> Row() const { return {Cells->Cell(1, 1), Cells->Cell(1, 2), Cells->Cell(1, 3)}; }
    std::pair<int, int> Current() const { return GridCursor(*Cells); }
};

// Whatever way the user leaves a cell whose entry the form refuses, the move ends on the refused cell: no editor is
// open on the cell the cursor arrived at (the check of the cell left may still be to come), the cursor is back on
// the refused cell once the check has run, and the keys typed next replace that cell's text. An accepted entry lets
// the move go on, with no editor open where it stops either.
TEST_F(FocusLossTest, AfterARefusalTheKeysTypedNextGoIntoTheRefusedCell) {
    struct Case {
        const char* Name;
        RefusingGrid::Report Report;
        bool Posted;
        bool Box;
        const char* Typed;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Column;  // where the cursor is once the check has run
    };
    const Case cases[] = {
        {"a beep from the edit, Tab", RefusingGrid::Edited, false, false, "9", Qt::Key_Tab, Qt::NoModifier, 2},
        {"a beep from the edit, Enter", RefusingGrid::Edited, false, false, "9", Qt::Key_Return, Qt::NoModifier, 2},
        {"a beep from the edit, Shift+Tab", RefusingGrid::Edited, false, false, "9", Qt::Key_Backtab, Qt::ShiftModifier,
         2},
        {"a beep from the cell left, Tab", RefusingGrid::Left, false, false, "9", Qt::Key_Tab, Qt::NoModifier, 2},
        {"a beep from the cell left, Shift+Tab", RefusingGrid::Left, false, false, "9", Qt::Key_Backtab,
         Qt::ShiftModifier, 2},
        {"a posted box from the edit, Enter", RefusingGrid::Edited, true, true, "9", Qt::Key_Return, Qt::NoModifier, 2},
        {"a posted box from the edit, Shift+Tab", RefusingGrid::Edited, true, true, "9", Qt::Key_Backtab,
         Qt::ShiftModifier, 2},
        {"a posted box from the cell left, Tab", RefusingGrid::Left, true, true, "9", Qt::Key_Tab, Qt::NoModifier, 2},
        {"accepted, Tab", RefusingGrid::Edited, false, false, "6", Qt::Key_Tab, Qt::NoModifier, 3},
        {"accepted, posted, Enter", RefusingGrid::Left, true, true, "6", Qt::Key_Return, Qt::NoModifier, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Shown.clear();
        services.Beeps = 0;
        boxes.Shown = boxes.Focused = 0;
        RefusingGrid grid(c.Report, c.Posted, c.Box);
        grid.Cells->SelectCell(1, 2);
        Focus(grid.Form, grid.Cells);
        const bool refused = std::string(c.Typed) == "9";
        if (refused && c.Box) services.ExpectBox(kit::IdOk, "The cell may not hold 9");
        QTest::keyClick(grid.Cells, *c.Typed);
        QWidget* editor = grid.Cells->indexWidget(grid.Cells->currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, c.Key, c.Modifiers);
        EXPECT_FALSE(grid.Cells->EditorOpen()) << "an editor open where the cursor arrived";
        // The posted check runs and shows its box; the focus the box gives back reaches the form on the next turn.
        QApplication::processEvents();
        QApplication::processEvents();

        EXPECT_EQ(grid.Refusals, refused ? 1 : 0);
        EXPECT_EQ(boxes.Shown, refused && c.Box ? 1 : 0);
        EXPECT_EQ(services.Beeps, refused && !c.Box ? 1 : 0);
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(grid.Current(), std::make_pair(1, c.Column));
        EXPECT_FALSE(grid.Cells->EditorOpen());
        EXPECT_TRUE(grid.Cells->hasFocus());
        std::vector<std::string> expected = grid.Texts;
        if (!refused) expected[1] = c.Typed;
        EXPECT_EQ(grid.Row(), expected);

        QTest::keyClicks(QApplication::focusWidget(), "4");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        expected[static_cast<std::size_t>(c.Column - 1)] = "4";
        EXPECT_EQ(grid.Row(), expected);
        EXPECT_EQ(grid.Refusals, refused ? 1 : 0);
    }
}

// A double-click on another cell while the entry typed is refused opens no editor there: the cursor is back on the
// refused cell, and the keys typed next replace its text.
TEST_F(FocusLossTest, ADoubleClickThatLeavesARefusedEntryOpensNoEditorWhereItClicked) {
    for (const bool posted : {false, true}) {
        SCOPED_TRACE(posted ? "posted" : "at once");
        services.Shown.clear();
        services.Beeps = 0;
        RefusingGrid grid(RefusingGrid::Left, posted, false);
        grid.Cells->SelectCell(1, 2);
        Focus(grid.Form, grid.Cells);
        QTest::keyClick(grid.Cells, '9');
        ASSERT_TRUE(grid.Cells->EditorOpen());
        const QPoint third = grid.Cells->visualRect(grid.Cells->model()->index(0, 2)).center();
        QTest::mouseClick(grid.Cells->viewport(), Qt::LeftButton, Qt::NoModifier, third);
        QTest::mouseDClick(grid.Cells->viewport(), Qt::LeftButton, Qt::NoModifier, third);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(grid.Refusals, 1);
        EXPECT_EQ(grid.Current(), std::make_pair(1, 2));
        EXPECT_FALSE(grid.Cells->EditorOpen());
        QTest::keyClicks(QApplication::focusWidget(), "4");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(grid.Row(), (std::vector<std::string>{"5", "4", "7"}));
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab take the focus out of the grid to the form's next and previous control, from the grid
// and from an open cell editor, whose entry is committed first; an entry the form refuses keeps the focus in the grid
// with the cursor on the refused cell.
TEST_F(FocusLossTest, CtrlTabLeavesTheGridForTheNextOrPreviousControl) {
    struct Case {
        const char* Name;
        const char* Typed;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Focused;  // "after", "before" or "grid"
        const char* Kept;     // the cell's text afterwards
    };
    const Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        {"Ctrl+Tab", "", Qt::Key_Tab, Qt::ControlModifier, "after", "120"},
        {"Ctrl+Shift+Tab", "", Qt::Key_Backtab, back, "before", "120"},
        {"Ctrl+Shift+Tab as Tab with Shift", "", Qt::Key_Tab, back, "before", "120"},
        {"Ctrl+Tab out of an editor", "6", Qt::Key_Tab, Qt::ControlModifier, "after", "6"},
        {"Ctrl+Shift+Tab out of an editor", "6", Qt::Key_Backtab, back, "before", "6"},
        {"Ctrl+Tab out of a refused entry", "9", Qt::Key_Tab, Qt::ControlModifier, "grid", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Shown.clear();
        boxes.Shown = boxes.Focused = 0;
        RefusingGrid grid(RefusingGrid::Edited, true, true);
        grid.Cells->SelectCell(1, 2);
        Focus(grid.Form, grid.Cells);
        QWidget* target = grid.Cells;
        if (*c.Typed) {
            QTest::keyClick(grid.Cells, *c.Typed);
            target = grid.Cells->indexWidget(grid.Cells->currentIndex());
            ASSERT_NE(target, nullptr);
        }
        const bool refused = std::string(c.Typed) == "9";
        if (refused) services.ExpectBox(kit::IdOk, "The cell may not hold 9");
        QTest::keyClick(target, c.Key, c.Modifiers);
        QApplication::processEvents();
        QApplication::processEvents();

        const std::string focused = grid.After->hasFocus()    ? "after"
                                    : grid.Before->hasFocus() ? "before"
                                    : grid.Cells->hasFocus()  ? "grid"
                                                              : "elsewhere";
        EXPECT_EQ(focused, c.Focused);
        EXPECT_FALSE(grid.Cells->EditorOpen());
        EXPECT_EQ(grid.Current(), std::make_pair(1, 2));
        EXPECT_EQ(grid.Cells->Cell(1, 2), c.Kept);
        EXPECT_EQ(boxes.Shown, refused ? 1 : 0);
        EXPECT_TRUE(services.AllUsed());
    }
}

// A grid whose rows are saved when the cursor leaves a row and whenever the grid loses the focus; the save of a row
// without a name says so in a box, which takes the focus from the grid.
TEST_F(FocusLossTest, AGridsOwnFocusLossIsNotRaisedByTheBoxOfItsSave) {
    kit::Form form(nullptr, "GRID", 400, 200);
    kit::Grid* grid = form.AddGrid("r3/c3", {0, 0, 400, 160});
    int saves = 0;
    // The grid's focus loss as the form is taken down saves nothing: the test's state is gone by then.
    const auto running = std::make_shared<bool>(true);
    struct StopOnExit {
        std::shared_ptr<bool> Flag;
        ~StopOnExit() { *Flag = false; }
    } stop{running};
    const auto save = [&, running] {
        if (!*running) return;
        form.Post([&] {
            ++saves;
            if (grid->Cell(1, 1).empty()) kit::Svc().MessageBox("A name is missing", "MISSING NAME", kit::MbOk);
        });
    };
    kit::OnFocusLost(grid, save);
    grid->OnCellLeft = [&](int, int) { save(); };
    grid->SelectCell(1, 1);
    Focus(form, grid);
    services.ExpectBox(kit::IdOk, "MISSING NAME");
    QTest::keyClick(grid, Qt::Key_Down);
    // The queued save runs and shows its box; the focus the box gives back reaches the form on the next turn.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(boxes.Shown, 1);
    EXPECT_EQ(boxes.Focused, 1);
    EXPECT_TRUE(grid->hasFocus());
}

// A grid loses the focus when the focus leaves its cell editor for another control, as when it leaves the grid
// itself; the editor opening, and a box put up while it is open, are no loss.
TEST_F(FocusLossTest, AGridLosesTheFocusWithItsCellEditorAndNotToIt) {
    kit::Form form(nullptr, "GRID", 400, 240);
    kit::Grid* grid = form.AddGrid("r3/c3", {0, 0, 400, 160});
    QLineEdit* other = form.AddEdit("", {0, 180, 80, 24});
    int losses = 0;
    const auto counting = std::make_shared<bool>(true);
    struct StopOnExit {
        std::shared_ptr<bool> Flag;
        ~StopOnExit() { *Flag = false; }
    } stop{counting};
    kit::OnFocusLost(grid, [&losses, counting] {
        if (*counting) ++losses;
    });
    grid->SelectCell(1, 1);
    Focus(form, grid);
    QTest::keyClick(grid, '4');
    QApplication::processEvents();
    ASSERT_TRUE(grid->EditorOpen());
    EXPECT_EQ(losses, 0);
    services.ExpectBox(kit::IdOk, "A note");
    kit::Svc().MessageBox("A note", "NOTE", kit::MbOk);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Shown, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(grid->EditorOpen());
    // A click on another control takes the focus from the editor: the entry is committed and the grid has lost it.
    QTest::mouseClick(other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(grid->Cell(1, 1), "4");
    EXPECT_EQ(losses, 1);
}

}  // namespace
