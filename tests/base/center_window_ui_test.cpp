// Centring a form on the primary screen.
#include "base/center_window_ui.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

TEST(CenterWindow, MovesTheWindowAndKeepsItsSize) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window.frameGeometry();
    const int caption = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    CENTERWINDOW(&window);
    // The title bar height is added to the frame height before halving. With a 300x200 frame, a 20
    // pixel title bar and an 800x600 screen, the corner is (250, 190). The frame is measured
    // before the move.
    EXPECT_EQ(window.frameGeometry().topLeft(),
              QPoint((screen.width() - outer.width()) / 2, (screen.height() - (outer.height() + caption)) / 2));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

}  // namespace
