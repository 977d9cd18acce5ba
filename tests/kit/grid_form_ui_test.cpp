// A grid on a form: where the keyboard is when the form opens, and how its columns follow the texts they hold.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "kit/form.h"
#include "kit/grid.h"

namespace {

// A label, a grid with its first cell current, and a button, in that tab order; optionally the form gives the focus
// to the button itself.
class GridForm : public kit::Form {
public:
    explicit GridForm(bool focusOnButton) : kit::Form(nullptr, "GRID", 300, 200), m_focusOnButton(focusOnButton) {}
    kit::Grid* grid = nullptr;
    QPushButton* button = nullptr;

protected:
    void CreateControls() override {
        AddLabel("Lanes", {8, 0, 100, 16});
        grid = AddGrid("r2/c3", {8, 20, 280, 120});
        button = AddButton("OK", {8, 150, 50, 24});
        grid->SelectCell(1, 1);
        if (m_focusOnButton) button->setFocus();
    }

private:
    bool m_focusOnButton;
};

TEST(GridForm, TheCellShownCurrentAtOpeningTakesTheFirstKeyTyped) {
    GridForm form(false);
    ASSERT_TRUE(form.Create());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_EQ(QApplication::focusWidget(), form.grid);
    QTest::keyClick(QApplication::focusWidget(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), '8');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.grid->Cell(1, 1), "7");
    EXPECT_EQ(form.grid->Cell(1, 2), "8");
}

TEST(GridForm, AControlTheFormGivesTheFocusKeepsItAtOpening) {
    GridForm form(true);
    ASSERT_TRUE(form.Create());
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(QApplication::focusWidget(), form.button);
}

// A column the grid widened for a text narrows again when the text is replaced by a shorter one, never below the
// width the form gave it; a width the form sets itself stays.
TEST(GridForm, AColumnWidenedForATextNarrowsWhenTheTextGoes) {
    kit::Grid grid(nullptr, "r3/c2");
    grid.SetColumnWidth(1, 30);
    grid.SetColumnWidth(2, 30);
    grid.SetCell(1, 1, "150");
    EXPECT_EQ(grid.ColumnWidth(1), 30);
    grid.SetCell(1, 1, "12abcdefghij");
    grid.SetCell(2, 1, "12abcdef");
    const int wide = grid.ColumnWidth(1);
    EXPECT_GT(wide, 30);
    grid.SetCell(2, 1, "12");
    EXPECT_EQ(grid.ColumnWidth(1), wide);
    grid.SetCell(1, 1, "12");
    EXPECT_EQ(grid.ColumnWidth(1), 30);
    // Typed and committed by the user: the same.
    grid.item(0, 1)->setText("150.7777777");
    EXPECT_GT(grid.ColumnWidth(2), 30);
    grid.SetCell(1, 2, "151");
    EXPECT_EQ(grid.ColumnWidth(2), 30);
    // A width the form sets itself is the new least width.
    grid.SetColumnWidth(2, 100);
    grid.SetCell(1, 2, "1");
    EXPECT_EQ(grid.ColumnWidth(2), 100);
    // A refill measures its texts anew.
    grid.SetCell(3, 1, "a much longer text");
    grid.BeginFill();
    grid.SetCell(3, 1, "1");
    grid.EndFill();
    EXPECT_EQ(grid.ColumnWidth(1), 30);
}

}  // namespace
