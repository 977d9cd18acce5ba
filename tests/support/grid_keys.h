// The user's own ways into a form's grid in the form tests: a click on a cell, keys to whatever has the focus, and
// the turns of the event loop that handle what the grid reported. For form tests only (links Qt).
#pragma once

#include <QApplication>
#include <QTest>
#include <string>
#include <utility>

#include "kit/grid.h"

// Enough turns of the event loop for a grid's notifications and the checks they post.
inline void SettleEvents() {
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
}

// A key to whatever has the focus.
inline void PressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Keys typed one by one to whatever has the focus, as the user types them: the first key typed into a grid opens the
// cell's editor, which takes the keys that follow.
inline void TypeKeys(const std::string& text) {
    for (char key : text) QTest::keyClick(QApplication::focusWidget(), key);
}

// A click on a cell. The grid's window becomes the active one first (a list's drop-down was, while it was open).
inline void ClickGridCell(kit::Grid* grid, int row, int column) {
    QApplication::setActiveWindow(grid->window());
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, column - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    SettleEvents();
}

// A text typed into a cell: a click on it, the keys (the first opens the cell's editor), and Tab to leave it.
inline void TypeInGridCell(kit::Grid* grid, int row, int column, const std::string& text) {
    ClickGridCell(grid, row, column);
    TypeKeys(text);
    PressKey(Qt::Key_Tab);
    SettleEvents();
}

// The grid's cursor as (row, column); (0, 0) when there is none.
inline std::pair<int, int> GridCursor(const kit::Grid& grid) {
    int row = 0;
    int column = 0;
    grid.CurrentCell(row, column);
    return {row, column};
}
