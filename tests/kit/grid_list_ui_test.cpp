// A list cell's drop-down editor: it opens on the entry the cell holds, and only a different entry chosen in it
// reaches the cell.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "kit/grid.h"

namespace {

// A grid of two rows, a list in column 2 between two text columns, its cursor on the list cell of row 1.
struct ListGrid {
    explicit ListGrid(const std::string& items, const std::string& cell) : Cells(nullptr, "r2/c3") {
        Cells.SetColumnList(2, items);
        Cells.SetCell(1, 2, cell);
        Cells.OnCellEdited = [this](int row, int column) {
            Edited.push_back(std::to_string(row) + "," + std::to_string(column) + " " + Cells.Cell(row, column));
        };
        Cells.resize(600, 200);
        Cells.show();
        QApplication::setActiveWindow(&Cells);
        Cells.setFocus();
        Cells.SelectCell(1, 2);
    }
    QComboBox* Editor() const { return qobject_cast<QComboBox*>(Cells.indexWidget(Cells.model()->index(0, 1))); }
    QPoint Centre(int row, int column) const {
        return Cells.visualRect(Cells.model()->index(row - 1, column - 1)).center();
    }

    kit::Grid Cells;
    std::vector<std::string> Edited;
};

using Gesture = std::function<void(ListGrid&)>;

const Gesture F2 = [](ListGrid& grid) { QTest::keyClick(&grid.Cells, Qt::Key_F2); };
// A double-click as the window system delivers it: a click, then the second press as a double-click, and its release.
const Gesture DoubleClick = [](ListGrid& grid) {
    const QPoint centre = grid.Centre(1, 2);
    QTest::mouseClick(grid.Cells.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(grid.Cells.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(grid.Cells.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
};
Gesture Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](ListGrid& grid) { QTest::keyClick(grid.Editor(), key, modifiers); };
}
const Gesture ClickElsewhere = [](ListGrid& grid) {
    QTest::mouseClick(grid.Cells.viewport(), Qt::LeftButton, Qt::NoModifier, grid.Centre(2, 3));
};
const Gesture CommitOpenEditor = [](ListGrid& grid) { grid.Cells.CommitOpenEditor(); };

const char* const Teams = "DROP or PICK FROM LIST,Alley Cats,Pin Pals";

// The cell's entry is found whatever blanks pad the cell or the list's entries and in whichever capitals the cell
// holds it; opened by F2 or a double-click and left by Tab, Enter, a click on another cell or a command, without
// a different entry chosen, the cell keeps its text, its chosen position and raises no edit. A cell whose text the
// list does not hold opens on the list's first entry, which it does not take unless it is chosen.
TEST(GridList, AListCellOpenedAndLeftUnchangedKeepsItsText) {
    struct Cell {
        const char* Name;
        const char* Items;
        const char* Text;
        const char* Shown;
    };
    const Cell cells[] = {
        {"a name padded to its field, the list's entry trimmed", Teams, "Alley Cats          ", "Alley Cats"},
        {"a padded name in a list of padded names", "SELECT TEAM MEMBER,Ann Lee             ,Bob Roe             ",
         "Bob Roe             ", "Bob Roe             "},
        {"the list's entry exactly", "Edit,Swap,Drop", "Swap", "Swap"},
        {"the entry in other capitals", Teams, "PIN PALS", "Pin Pals"},
        {"a text the list does not hold", Teams, "TBD", "DROP or PICK FROM LIST"},
    };
    const std::pair<const char*, Gesture> opens[] = {{"F2", F2}, {"a double-click", DoubleClick}};
    const std::pair<const char*, Gesture> leaves[] = {{"Tab", Key(Qt::Key_Tab)},
                                                      {"Shift+Tab", Key(Qt::Key_Backtab, Qt::ShiftModifier)},
                                                      {"Enter", Key(Qt::Key_Return)},
                                                      {"a click on another cell", ClickElsewhere},
                                                      {"a command committing the editor", CommitOpenEditor},
                                                      {"a choice made and taken back", [](ListGrid& grid) {
                                                           QTest::keyClick(grid.Editor(), Qt::Key_Up);
                                                           QTest::keyClick(grid.Editor(), Qt::Key_Down);
                                                           QTest::keyClick(grid.Editor(), Qt::Key_Tab);
                                                       }}};
    for (const Cell& cell : cells) {
        for (const auto& [openName, open] : opens) {
            for (const auto& [leaveName, leave] : leaves) {
                // Taking the first entry back onto a cell that did not hold it is a choice of it (below).
                if (std::string(cell.Text) == "TBD" && std::string(leaveName).find("taken back") != std::string::npos)
                    continue;
                SCOPED_TRACE(std::string(cell.Name) + ", opened by " + openName + ", left by " + leaveName);
                ListGrid grid(cell.Items, cell.Text);
                open(grid);
                QComboBox* editor = grid.Editor();
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->currentText().toStdString(), cell.Shown);
                leave(grid);
                QApplication::processEvents();
                EXPECT_EQ(grid.Cells.Cell(1, 2), cell.Text);
                EXPECT_EQ(grid.Cells.ListChoice(1, 2), -1);
                EXPECT_EQ(grid.Edited, std::vector<std::string>{});
            }
        }
    }
}

// A different entry chosen in the editor still becomes the cell's text, with its position and one edit raised; so
// does the list's first entry chosen into a cell whose text the list does not hold.
TEST(GridList, ADifferentEntryChosenInTheOpenListIsCommitted) {
    struct Case {
        const char* Name;
        const char* Text;
        std::vector<Qt::Key> Keys;
        const char* Committed;
        int Position;
    };
    const Case cases[] = {
        {"the entry after a padded name", "Alley Cats          ", {Qt::Key_Down}, "Pin Pals", 2},
        {"the entry before a padded name", "Alley Cats          ", {Qt::Key_Up}, "DROP or PICK FROM LIST", 0},
        {"the first entry over a text the list does not hold",
         "TBD",
         {Qt::Key_Down, Qt::Key_Up},
         "DROP or PICK FROM LIST",
         0},
    };
    for (const Case& c : cases) {
        for (const auto& [leaveName, leave] :
             {std::pair<const char*, Gesture>{"Tab", Key(Qt::Key_Tab)},
              std::pair<const char*, Gesture>{"a click on another cell", ClickElsewhere}}) {
            SCOPED_TRACE(std::string(c.Name) + ", left by " + leaveName);
            ListGrid grid(Teams, c.Text);
            F2(grid);
            ASSERT_NE(grid.Editor(), nullptr);
            for (Qt::Key key : c.Keys) QTest::keyClick(grid.Editor(), key);
            leave(grid);
            QApplication::processEvents();
            EXPECT_EQ(grid.Cells.Cell(1, 2), c.Committed);
            EXPECT_EQ(grid.Cells.ListChoice(1, 2), c.Position);
            EXPECT_EQ(grid.Edited, std::vector<std::string>{std::string("1,2 ") + c.Committed});
        }
    }
}

}  // namespace
