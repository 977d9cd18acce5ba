// Whether a window holding tab pages, drawn at a given screen scale, shows the top border of its tab control's
// display area.
#pragma once

#include <QColor>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include "kit/tab_pages.h"

// Beside the last tab, from just above the foot of the tabs down to the top of the pages, some row of the drawn form
// differs from its background: the border is there.
inline bool TopBorderShows(QWidget* form, kit::TabPages* tabs, double scale) {
    QImage image((QSizeF(form->size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    form->render(&image);
    const QTabBar* bar = tabs->Bar();
    const int lastTabRight = bar->tabRect(bar->count() - 1).right();
    const int x = bar->mapTo(form, QPoint((lastTabRight + bar->width()) / 2, 0)).x();
    const int from = bar->mapTo(form, QPoint(0, bar->height() - 2)).y();
    const int to = tabs->parentWidget()->mapTo(form, tabs->DisplayArea().topLeft()).y();
    const QColor background = form->palette().color(QPalette::Window);
    for (int row = static_cast<int>(from * scale); row < static_cast<int>(to * scale); ++row) {
        if (image.pixelColor(static_cast<int>(x * scale), row) != background) return true;
    }
    return false;
}
