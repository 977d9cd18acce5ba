// The forms' grid: set-up string, cells and headers, formats, selection and the user's notifications.
#include "kit/grid.h"

#include <gtest/gtest.h>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/grid_keys.h"

namespace {

struct Notified {
    std::vector<std::pair<int, int>> Left;
    std::vector<std::pair<int, int>> Edited;
};

void Watch(kit::Grid& grid, Notified& notified) {
    grid.OnCellLeft = [&notified](int row, int column) { notified.Left.emplace_back(row, column); };
    grid.OnCellEdited = [&notified](int row, int column) { notified.Edited.emplace_back(row, column); };
}

TEST(Grid, SetupStringGivesRowsAndColumns) {
    struct Case {
        const char* Setup;
        int Rows, Columns;
    };
    const Case cases[] = {
        {"r2/c5/f1", 2, 5}, {"r53/c50/e2/t2/h2/w1", 53, 50}, {"r10c5", 10, 5}, {"c3", 0, 3}, {"", 0, 0}};
    for (const Case& c : cases) {
        kit::Grid grid(nullptr, c.Setup);
        EXPECT_EQ(grid.Rows(), c.Rows) << c.Setup;
        EXPECT_EQ(grid.Columns(), c.Columns) << c.Setup;
    }
}

// A grid's texts are laid out unshaped, in the font of the form it is on: set before or after the grid is made.
TEST(Grid, LaysItsTextOutUnshapedInItsFormsFont) {
    QWidget form;
    QFont before = form.font();
    before.setPixelSize(17);
    form.setFont(before);
    kit::Grid grid(&form, "r2/c2");
    EXPECT_TRUE(grid.font().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_TRUE(grid.horizontalHeader()->font().styleStrategy() & QFont::PreferNoShaping);
    EXPECT_EQ(grid.font().pixelSize(), 17);
    QFont after = form.font();
    after.setPixelSize(23);
    after.setBold(true);
    form.setFont(after);
    EXPECT_EQ(grid.font().pixelSize(), 23);
    EXPECT_TRUE(grid.font().bold());
    EXPECT_TRUE(grid.font().styleStrategy() & QFont::PreferNoShaping);
}

TEST(Grid, CellsHeadersAndRowHeadsAreAddressedFromOne) {
    kit::Grid grid(nullptr, "r2/c3");
    grid.SetCell(0, 1, "Team Name");
    grid.SetCell(1, 0, "1");
    grid.SetCell(1, 1, "Caf\xE9 Kings");
    grid.SetCell(2, 3, "12.5");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Team Name");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "1");
    EXPECT_EQ(grid.item(0, 0)->text(), QString::fromUtf8("Caf\u00E9 Kings"));
    EXPECT_EQ(grid.Cell(0, 1), "Team Name");
    EXPECT_EQ(grid.Cell(1, 0), "1");
    EXPECT_EQ(grid.Cell(1, 1), "Caf\xE9 Kings");
    EXPECT_EQ(grid.Cell(2, 3), "12.5");
    EXPECT_EQ(grid.Cell(2, 2), "");
    grid.SetCell(3, 1, "outside");  // ignored
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(Grid, RedimensionKeepsCellsFormatsAndRowFormatsInside) {
    kit::Grid grid(nullptr, "r2/c2");
    grid.SetCell(1, 1, "a");
    grid.SetCell(2, 2, "b");
    grid.SetColumnFormat(1, {kit::GridText, kit::GridAlignCentre, true, ""});
    grid.SetRowFormat(1, -1, 2);
    grid.Redimension(4, 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Columns(), 1);
    EXPECT_EQ(grid.Cell(1, 1), "a");
    EXPECT_EQ(grid.Cell(4, 1), "");
    EXPECT_TRUE(grid.ColumnFormat(1).Locked);
    EXPECT_FALSE(grid.item(3, 0)->flags() & Qt::ItemIsEditable);  // a new row takes the column's format
    EXPECT_EQ(grid.RowHighlight(1), -1);
    EXPECT_EQ(grid.RowAttribute(1), 2);
}

TEST(Grid, ColumnFormatsLockAlignListAndCheck) {
    kit::Grid grid(nullptr, "r2/c4");
    grid.SetColumnFormat(1, {kit::GridText, kit::GridAlignCentre, true, ""});
    grid.SetColumnList(2, "Edit,Swap,Drop");
    grid.SetColumnFormat(3, {kit::GridCheck, kit::GridAlignLeft, false, ""});
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid.item(0, 0)->textAlignment(), Qt::AlignCenter);
    EXPECT_TRUE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid.ColumnFormat(2).ListItems, "Edit,Swap,Drop");
    // A check column reads and writes 1 and 0.
    EXPECT_EQ(grid.Cell(1, 3), "0");
    grid.SetCell(1, 3, "1");
    EXPECT_EQ(grid.item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(grid.Cell(1, 3), "1");
    // A list column is edited with a drop-down of its items, and the choice becomes the text.
    grid.SetCell(1, 2, "Edit");
    QWidget* editor = grid.itemDelegate()->createEditor(grid.viewport(), {}, grid.model()->index(0, 1));
    auto* list = qobject_cast<QComboBox*>(editor);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    grid.itemDelegate()->setEditorData(list, grid.model()->index(0, 1));
    EXPECT_EQ(list->currentText(), "Edit");
    list->setCurrentIndex(2);
    grid.itemDelegate()->setModelData(list, grid.model(), grid.model()->index(0, 1));
    EXPECT_EQ(grid.Cell(1, 2), "Drop");
    delete editor;
}

// The user picks from a list cell's drop-down, opened by the view, and commits it the ways a user does: the
// cell, its chosen position and the notification all carry the choice, whatever the cell held before.
TEST(Grid, AChoiceCommittedFromTheViewsDropDownIsTheCellsNewText) {
    struct Case {
        const char* Name;
        const char* Before;
        std::function<void(kit::Grid&, QWidget*)> Commit;
    };
    const auto key = [](Qt::Key which) {
        return [which](kit::Grid&, QWidget* editor) {
            QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier);
            QApplication::sendEvent(editor, &press);
            // Enter commits once the editor has had the key.
            QApplication::processEvents();
        };
    };
    const Case cases[] = {
        {"Enter over a text not in the list", "DROP or PICK FROM LIST", key(Qt::Key_Return)},
        {"Tab (on to the next cell) over another item", "Edit", key(Qt::Key_Tab)},
        {"an action committing the open editor", "Swap", [](kit::Grid& grid, QWidget*) { grid.CommitOpenEditor(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        kit::Grid grid(nullptr, "r2/c3");
        grid.SetColumnList(2, "Edit,Swap,Drop");
        grid.SetCell(1, 2, c.Before);
        std::vector<std::string> notified;
        grid.OnCellEdited = [&](int row, int column) {
            notified.push_back(std::to_string(row) + "," + std::to_string(column) + " " + grid.Cell(row, column));
        };
        grid.show();
        grid.setFocus();
        grid.SelectCell(1, 2);
        grid.edit(grid.model()->index(0, 1));
        auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(0, 1)));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(grid.EditorOpen());
        list->setCurrentIndex(2);
        c.Commit(grid, list);
        EXPECT_EQ(grid.indexWidget(grid.model()->index(0, 1)), nullptr);
        EXPECT_EQ(grid.Cell(1, 2), "Drop");
        EXPECT_EQ(grid.ListChoice(1, 2), 2);
        EXPECT_EQ(notified, std::vector<std::string>{"1,2 Drop"});
    }
}

// Typing into the current cell: the first key opens its editor, the others go into it.
void TypeIntoCurrentCell(kit::Grid& grid, const std::string& text) {
    for (char key : text) {
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        QTest::keyClick(editor ? editor : &grid, key);
    }
}

// Enter leaves a cell as Tab does, from a cell without an editor and out of an editor, whose text it commits first.
TEST(Grid, EnterMovesTheCursorOnAsTabDoes) {
    struct Case {
        const char* Name;
        const char* Typed;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const Case cases[] = {
        {"Enter", "", Qt::Key_Return, Qt::NoModifier},
        {"the keypad's Enter", "", Qt::Key_Enter, Qt::KeypadModifier},
        {"Enter after typing", "155", Qt::Key_Return, Qt::NoModifier},
        {"the keypad's Enter after typing", "155", Qt::Key_Enter, Qt::KeypadModifier},
        {"Tab after typing", "155", Qt::Key_Tab, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        kit::Grid grid(nullptr, "r2/c3");
        Notified notified;
        Watch(grid, notified);
        grid.show();
        grid.setFocus();
        grid.SelectCell(1, 2);
        const bool typing = *c.Typed != '\0';
        if (typing) TypeIntoCurrentCell(grid, c.Typed);
        QWidget* target = typing ? grid.indexWidget(grid.currentIndex()) : &grid;
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, c.Key, c.Modifiers);
        QApplication::processEvents();
        EXPECT_EQ(GridCursor(grid), std::make_pair(1, 3));
        EXPECT_EQ(grid.Cell(1, 2), c.Typed);
        EXPECT_EQ(notified.Left, (std::vector<std::pair<int, int>>{{1, 2}}));
        EXPECT_EQ(notified.Edited.size(), typing ? 1u : 0u);
    }
}

// A grid whose form steers the user's cursor, here past column 2 (a check column) the way the move went: every move
// by a key, Enter, a click or a drag stops where the form says, a click on the cell passed checks nothing, and Tab
// or Enter out of an editor opens none on the cell it stops in. The program's own moves are not steered.
TEST(Grid, TheUsersMovesOfTheCursorStopWhereTheFormSteersThem) {
    using Move = std::function<void(kit::Grid&)>;
    const auto key = [](Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [which, modifiers](kit::Grid&) { QTest::keyClick(QApplication::focusWidget(), which, modifiers); };
    };
    const auto click = [](int row, int column) {
        return [row, column](kit::Grid& grid) {
            const QRect cell = grid.visualRect(grid.model()->index(row - 1, column - 1));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        };
    };
    const auto drag = [](kit::Grid& grid) {
        const auto centre = [&grid](int column) {
            return grid.visualRect(grid.model()->index(0, column - 1)).center();
        };
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(1));
        QTest::mouseMove(grid.viewport(), centre(2));
        int row = 0;
        int column = 0;
        grid.CurrentCell(row, column);
        EXPECT_EQ(column, 1) << "while the drag is over the cell passed";
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre(2));
    };
    struct Case {
        const char* Name;
        int FromColumn;
        const char* Typed;
        Move Moves;
        int ToRow, ToColumn;
    };
    const Case cases[] = {
        {"Right", 1, "", key(Qt::Key_Right), 1, 3},
        {"Left", 3, "", key(Qt::Key_Left), 1, 1},
        {"Tab", 1, "", key(Qt::Key_Tab), 1, 3},
        {"Shift+Tab", 3, "", key(Qt::Key_Backtab, Qt::ShiftModifier), 1, 1},
        {"Enter", 1, "", key(Qt::Key_Return), 1, 3},
        {"Tab out of an editor", 1, "7", key(Qt::Key_Tab), 1, 3},
        {"Enter out of an editor", 1, "7", key(Qt::Key_Return), 1, 3},
        {"Shift+Tab out of an editor", 3, "7", key(Qt::Key_Backtab, Qt::ShiftModifier), 1, 1},
        {"a click on the cell passed", 1, "", click(1, 2), 1, 3},
        {"a click on the cell passed, back", 3, "", click(1, 2), 1, 1},
        {"a click on the cell passed out of an editor", 1, "7", click(1, 2), 1, 3},
        {"a drag over the cell passed", 1, "", drag, 1, 1},
        {"Down, kept", 1, "", key(Qt::Key_Down), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        kit::Grid grid(&window, "r2/c3");
        grid.SetColumnFormat(2, {kit::GridCheck, kit::GridAlignLeft, false, ""});
        std::vector<std::pair<int, int>> asked;
        grid.SteerCursor = [&asked](int&, int& column, int fromRow, int fromColumn) {
            asked.emplace_back(fromRow, fromColumn);
            if (column == 2) column += column < fromColumn ? -1 : 1;
        };
        window.resize(400, 200);
        grid.resize(400, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        grid.setFocus();
        grid.SelectCell(1, c.FromColumn);
        const bool typing = *c.Typed != '\0';
        if (typing) TypeIntoCurrentCell(grid, c.Typed);
        c.Moves(grid);
        QApplication::processEvents();
        EXPECT_EQ(GridCursor(grid), std::make_pair(c.ToRow, c.ToColumn));
        // The selection stays with the cursor, also where a drag was let go.
        EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.currentIndex()});
        EXPECT_FALSE(asked.empty());
        EXPECT_EQ(grid.Cell(1, 2), "0");
        EXPECT_FALSE(grid.EditorOpen());
        if (typing) {
            EXPECT_EQ(grid.Cell(1, c.FromColumn), "7");
        }
    }
    // The program puts the cursor where it likes.
    kit::Grid grid(nullptr, "r2/c3");
    bool asked = false;
    grid.SteerCursor = [&asked](int&, int&, int, int) { asked = true; };
    grid.SelectCell(1, 2);
    int row = 0;
    int column = 0;
    grid.CurrentCell(row, column);
    EXPECT_EQ(column, 2);
    EXPECT_FALSE(asked);
}

// Home, End, the pages and the corners stop in the cell nearest their edge that the form lets a move stop in: here
// column 2, the last column and the last row are never stopped in (a move there stays where it was).
TEST(Grid, EdgeMovesStopInTheCellNearestTheirEdgeThatTheFormSteersTo) {
    struct Case {
        const char* Name;
        int FromRow, FromColumn;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int ToRow, ToColumn;
    };
    const Case cases[] = {
        {"End", 1, 1, Qt::Key_End, Qt::NoModifier, 1, 3},
        {"End at the row's last stop", 2, 3, Qt::Key_End, Qt::NoModifier, 2, 3},
        {"Home", 2, 3, Qt::Key_Home, Qt::NoModifier, 2, 1},
        {"Ctrl+End", 1, 1, Qt::Key_End, Qt::ControlModifier, 2, 3},
        {"Ctrl+Home", 2, 3, Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {"Page Down", 1, 3, Qt::Key_PageDown, Qt::NoModifier, 2, 3},
        {"Page Down from the last row stopped in", 2, 1, Qt::Key_PageDown, Qt::NoModifier, 2, 1},
        {"Page Up", 2, 1, Qt::Key_PageUp, Qt::NoModifier, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget window;
        kit::Grid grid(&window, "r3/c4");
        grid.SteerCursor = [](int& row, int& column, int fromRow, int fromColumn) {
            if (row == 3 || column == 2 || column == 4) {
                row = fromRow;
                column = fromColumn;
            }
        };
        window.resize(400, 200);
        grid.resize(400, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        grid.setFocus();
        grid.SelectCell(c.FromRow, c.FromColumn);
        QTest::keyClick(&grid, c.Key, c.Modifiers);
        EXPECT_EQ(GridCursor(grid), std::make_pair(c.ToRow, c.ToColumn));
        EXPECT_EQ(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.currentIndex()});
    }
}

TEST(Grid, WidthsRowHeightAndHighlights) {
    kit::Grid grid(nullptr, "r3/c2");
    grid.SetColumnWidth(1, 140);
    grid.SetColumnWidth(0, 30);
    EXPECT_EQ(grid.ColumnWidth(1), 140);
    EXPECT_EQ(grid.verticalHeader()->width(), 30);
    grid.SetRowHeight(18);
    EXPECT_EQ(grid.RowHeight(), 18);
    grid.HighlightRow(2, true);
    EXPECT_NE(grid.RowHighlight(2), 0);
    EXPECT_NE(grid.item(1, 0)->background(), QBrush());
    int resized = 0;
    grid.OnResized = [&resized] { ++resized; };
    grid.show();
    grid.resize(400, 120);
    QApplication::sendPostedEvents(&grid, QEvent::Resize);
    EXPECT_GE(resized, 1);
    grid.HighlightRow(2, false);
    EXPECT_EQ(grid.RowHighlight(2), 0);
    EXPECT_EQ(grid.item(1, 0)->background(), QBrush());
}

TEST(Grid, SelectingCellsAndFillingRaiseNoNotification) {
    kit::Grid grid(nullptr, "r3/c3");
    Notified notified;
    Watch(grid, notified);
    grid.SelectCell(2, 3);
    EXPECT_EQ(GridCursor(grid), std::make_pair(2, 3));
    grid.SelectCell(1, 1);
    grid.SetCell(1, 1, "x");
    grid.SetColumnFormat(2, {kit::GridCheck, 0, false, ""});
    grid.SetCell(1, 2, "1");
    grid.Redimension(4, 3);
    grid.BeginFill();
    grid.EndFill();
    grid.SelectNone();
    EXPECT_EQ(GridCursor(grid), std::make_pair(0, 0));
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    EXPECT_TRUE(notified.Left.empty());
    EXPECT_TRUE(notified.Edited.empty());
}

TEST(Grid, BeginFillClearsCellsRowHeadsAndRowFormats) {
    kit::Grid grid(nullptr, "r2/c2");
    grid.SetCell(1, 1, "a");
    grid.SetCell(1, 0, "7");
    grid.SetRowFormat(2, -1);
    grid.BeginFill();
    EXPECT_EQ(grid.Cell(1, 1), "");
    EXPECT_EQ(grid.Cell(1, 0), "");
    EXPECT_EQ(grid.RowHighlight(2), 0);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.EndFill();
    EXPECT_TRUE(grid.updatesEnabled());
}

TEST(Grid, UserMovesNameTheCellLeftAndUserEditsNameTheCellEdited) {
    kit::Grid grid(nullptr, "r3/c3");
    Notified notified;
    Watch(grid, notified);
    grid.SelectCell(1, 1);
    grid.show();
    grid.setFocus();
    // The user moves right with the arrow key: the cell left is (1, 1); the grid is on (1, 2) already.
    int currentRow = 0;
    int currentColumn = 0;
    grid.OnCellLeft = [&](int row, int column) {
        notified.Left.emplace_back(row, column);
        grid.CurrentCell(currentRow, currentColumn);
    };
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&grid, &right);
    ASSERT_EQ(notified.Left.size(), 1u);
    EXPECT_EQ(notified.Left[0], std::make_pair(1, 1));
    EXPECT_EQ(currentRow, 1);
    EXPECT_EQ(currentColumn, 2);
    // The user types into (1, 2) and commits.
    grid.editItem(grid.item(0, 1));
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Ann Lee");
    grid.itemDelegate()->setModelData(editor, grid.model(), grid.model()->index(0, 1));
    ASSERT_EQ(notified.Edited.size(), 1u);
    EXPECT_EQ(notified.Edited[0], std::make_pair(1, 2));
    EXPECT_EQ(grid.Cell(1, 2), "Ann Lee");
}

TEST(Grid, TypingAndTabbingOnRaisesTheEditBeforeTheMove) {
    kit::Grid grid(nullptr, "r2/c3");
    std::vector<std::string> order;
    grid.OnCellEdited = [&](int row, int column) {
        order.push_back("edited " + std::to_string(row) + "," + std::to_string(column));
    };
    grid.OnCellLeft = [&](int row, int column) {
        order.push_back("left " + std::to_string(row) + "," + std::to_string(column) + " text " +
                        grid.Cell(row, column));
    };
    grid.show();
    grid.SelectCell(2, 1);
    grid.editItem(grid.item(1, 0));
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("7");
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    EXPECT_EQ(order, (std::vector<std::string>{"edited 2,1", "left 2,1 text 7"}));
    EXPECT_EQ(GridCursor(grid), std::make_pair(2, 2));
}

// The form taking the cursor back to a refused cell leaves the cell whose editor is open as the user's move would:
// what was typed there is stored and reported as an edit while that cell is still current, and then the cursor moves.
TEST(Grid, ACursorTheFormMovesCommitsAnEditorOpenOnAnotherCellAndReportsItFirst) {
    kit::Grid grid(nullptr, "r2/c3");
    Notified notified;
    Watch(grid, notified);
    std::vector<std::pair<int, int>> currentWhenEdited;
    grid.OnCellEdited = [&](int row, int column) {
        notified.Edited.emplace_back(row, column);
        int currentRow = 0;
        int currentColumn = 0;
        grid.CurrentCell(currentRow, currentColumn);
        currentWhenEdited.emplace_back(currentRow, currentColumn);
    };
    grid.SetCell(1, 2, "120");
    grid.show();
    grid.setFocus();
    grid.SelectCell(1, 2);
    QTest::keyClick(&grid, '1');
    auto* typed = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(typed, nullptr);
    QTest::keyClicks(typed, "2ab");
    grid.SelectCell(1, 1);
    QApplication::processEvents();
    EXPECT_FALSE(grid.EditorOpen());
    EXPECT_EQ(grid.Cell(1, 2), "12ab");
    EXPECT_EQ(notified.Edited, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(currentWhenEdited, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(notified.Left.empty());
    EXPECT_EQ(GridCursor(grid), std::make_pair(1, 1));
    // An editor on the cell the cursor is put on stays open with its text, and nothing is reported.
    QTest::keyClick(&grid, '7');
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    grid.SelectCell(1, 1);
    EXPECT_TRUE(grid.EditorOpen());
    EXPECT_EQ(editor->text().toStdString(), "7");
    EXPECT_EQ(notified.Edited.size(), 1u);
}

// Restyling changes no text: an open editor keeps what it shows and what is selected in it, so typing replaces.
TEST(Grid, AnOpenEditorKeepsItsTextAndSelectionAcrossARestyle) {
    kit::Grid grid(nullptr, "r2/c3");
    grid.SetCell(1, 2, "120");
    grid.show();
    const std::pair<const char*, std::function<void()>> restyles[] = {
        {"highlighted row", [&] { grid.SetRowFormat(1, 1); }},
        {"shaded row", [&] { grid.HighlightRow(1, false); }},
        {"cell colour", [&] { grid.SetCellColour(1, 2, QColor(200, 220, 240)); }},
    };
    for (const auto& [name, restyle] : restyles) {
        grid.SelectCell(1, 2);
        grid.editItem(grid.item(0, 1));
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << name;
        ASSERT_EQ(editor->selectedText().toStdString(), "120") << name;
        restyle();
        EXPECT_EQ(editor->text().toStdString(), "120") << name;
        EXPECT_EQ(editor->selectedText().toStdString(), "120") << name;
        grid.CommitOpenEditor();
    }
}

// Tab opens no editor on the next cell; typing there does, and replaces its text even when the edit left is handled
// (restyling the row) while that editor is open.
TEST(Grid, TabThenTypingReplacesTheNextCellWhenTheEditRestylesTheRow) {
    kit::Grid grid(nullptr, "r2/c3");
    grid.SetCell(1, 2, "120");
    // As a form does: the edit is handled once the event loop turns, and it highlights the row.
    grid.OnCellEdited = [&grid](int row, int) {
        QTimer::singleShot(0, &grid, [&grid, row] { grid.HighlightRow(row, true); });
    };
    grid.show();
    grid.SelectCell(1, 1);
    // The first key opens the editor and goes into it.
    QTest::keyClick(&grid, '5');
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "55-1234");
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(grid.EditorOpen());
    QTest::keyClick(&grid, '1');
    editor = grid.indexWidget(grid.currentIndex());
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(grid.RowHighlight(1), 1);
    QTest::keyClicks(editor, "72");
    grid.CommitOpenEditor();
    EXPECT_EQ(grid.Cell(1, 1), "555-1234");
    EXPECT_EQ(grid.Cell(1, 2), "172");
}

}  // namespace
