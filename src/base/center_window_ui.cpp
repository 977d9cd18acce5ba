// Centring a form on the primary screen.
#include "base/center_window_ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "base/trace.h"
#include "kit/window_helpers.h"

void CENTERWINDOW(QWidget* window) {
    WriteTraceLine("CENTERWINDOW");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen) return;
    const QRect outer = window->frameGeometry();
    int x = 0;
    int y = 0;
    kit::CentredPosition(screen->geometry().width(), screen->geometry().height(), outer.width(), outer.height(),
                         window->style()->pixelMetric(QStyle::PM_TitleBarHeight), x, y);
    window->move(x, y);
}
