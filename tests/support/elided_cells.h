// Which cells of a grid the view draws elided: each cell in sight is drawn as the view draws it and again with
// eliding turned off; a cell whose two pictures differ lost part of its text to an ellipsis. For form tests only.
#pragma once

#include <QImage>
#include <QTableWidget>
#include <string>
#include <vector>

// "row,column text" (rows and columns from 1) of every cell in sight whose text is elided.
inline std::vector<std::string> ElidedCells(QTableWidget* grid) {
    const Qt::TextElideMode mode = grid->textElideMode();
    const QImage drawn = grid->viewport()->grab().toImage();
    grid->setTextElideMode(Qt::ElideNone);
    const QImage whole = grid->viewport()->grab().toImage();
    grid->setTextElideMode(mode);
    std::vector<std::string> elided;
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* cell = grid->item(r, c);
            if (!cell || cell->text().isEmpty()) continue;
            const QRect place = grid->visualItemRect(cell).intersected(grid->viewport()->rect());
            if (place.isEmpty()) continue;
            const qreal ratio = drawn.devicePixelRatio();
            const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
            if (drawn.copy(pixels) != whole.copy(pixels))
                elided.push_back(std::to_string(r + 1) + "," + std::to_string(c + 1) + " " +
                                 cell->text().toStdString());
        }
    }
    return elided;
}
