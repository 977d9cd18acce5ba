// The program's own icon, drawn in code.
#include "base/program_icon_ui.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Draws on a 32 by 32 grid and scales it by the requested size, so at 16 pixels a unit is 0.5 and
// the ball starts at 2 and is 12 wide.
QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, and the corners outside the rounded tile are never
    // painted, so they must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 32.0;
    // A rounded teal tile.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 110, 120));
    painter.drawRoundedRect(QRectF(0, 0, size, size), 6 * unit, 6 * unit);
    // The ball.
    painter.setBrush(QColor(239, 248, 248));
    painter.drawEllipse(QRectF(4 * unit, 4 * unit, 24 * unit, 24 * unit));
    // Its finger holes.
    painter.setBrush(QColor(196, 0, 0));
    painter.drawEllipse(QRectF(10 * unit, 9 * unit, 4.5 * unit, 4.5 * unit));
    painter.drawEllipse(QRectF(16.5 * unit, 9 * unit, 4.5 * unit, 4.5 * unit));
    painter.drawEllipse(QRectF(13.25 * unit, 15 * unit, 5 * unit, 5 * unit));
    return pixmap;
}

}  // namespace

QIcon ScorewardenIcon() {
    QIcon icon;
    icon.addPixmap(DrawIcon(16));
    icon.addPixmap(DrawIcon(32));
    return icon;
}
