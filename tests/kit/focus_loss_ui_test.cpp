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

// A grid whose edits are checked once the event loop turns, as the forms check them: a cell may not hold "9".
struct CheckedGrid {
    kit::Form Form{nullptr, "GRID", 400, 200};
    kit::Grid* Cells = Form.AddGrid("r3/c3", {0, 0, 400, 200});
    std::vector<std::pair<int, int>> Edited;

    CheckedGrid() {
        Cells->SetColumnList(3, "SELECT TEAM MEMBER,ANN,BOB");
        Cells->SetCell(1, 2, "120");
        Cells->OnCellEdited = [this](int row, int column) {
            Edited.emplace_back(row, column);
            Form.Post([this, row, column] {
                if (Cells->Cell(row, column) != "9") return;
                kit::Svc().MessageBox("The cell may not hold 9", "Out of Range", kit::MbOk);
                Cells->SetCell(row, column, "");
            });
        };
    }
};

TEST_F(FocusLossTest, ARefusedCellShowsOneBoxAndTheNextCellsOpenEditorKeepsItsEntry) {
    struct Case {
        const char* Name;
        int Column;         // the cell refused; Tab opens the editor of the cell to its right
        const char* Typed;  // typed into that editor before the refusal is shown
        const char* Kept;   // what the next cell holds after the box
    };
    const Case cases[] = {
        {"text cell", 1, "4", "120"},
        // The list's first item stands in its editor until a choice is made.
        {"list cell", 2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Shown.clear();
        boxes.Shown = boxes.Focused = 0;
        CheckedGrid grid;
        grid.Cells->SelectCell(1, c.Column);
        Focus(grid.Form, grid.Cells);
        services.ExpectBox(kit::IdOk, "The cell may not hold 9");
        QTest::keyClick(grid.Cells, '9');
        QWidget* editor = grid.Cells->indexWidget(grid.Cells->currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Tab);
        const QPointer<QWidget> next = grid.Cells->indexWidget(grid.Cells->currentIndex());
        ASSERT_NE(next, nullptr);
        if (*c.Typed) QTest::keyClicks(next, c.Typed);
        // The queued check runs and shows its box; the focus the box gives back reaches the form on the next turn.
        QApplication::processEvents();
        QApplication::processEvents();

        EXPECT_EQ(boxes.Shown, 1);
        EXPECT_EQ(boxes.Focused, 1);
        EXPECT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(grid.Cells->Cell(1, c.Column), "");
        EXPECT_EQ(grid.Cells->Cell(1, c.Column + 1), c.Kept);
        EXPECT_EQ(grid.Edited, (std::vector<std::pair<int, int>>{{1, c.Column}}));
        // The editor is still open with the entry, and the focus back in it.
        EXPECT_TRUE(grid.Cells->EditorOpen());
        EXPECT_TRUE(next && grid.Cells->indexWidget(grid.Cells->currentIndex()) == next && next->hasFocus());
        if (auto* line = qobject_cast<QLineEdit*>(next.data())) {
            EXPECT_EQ(line->text().toStdString(), c.Typed);
        }
        if (auto* list = qobject_cast<QComboBox*>(next.data())) {
            EXPECT_EQ(list->currentText().toStdString(), "SELECT TEAM MEMBER");
        }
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
