// Centring a form on the primary screen, and the layout of a grid over a row of buttons.
#include "base/center_window_ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "kit/form.h"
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

void LayOutGridForm(QWidget* form, QWidget* grid, const std::vector<QWidget*>& buttons, int clientWidth,
                    int fullGridWidth, int mainWindowHeight, int minimumWidth) {
    const auto scaled = [](int units) { return kit::ScaleFromDesigner(units); };
    const int gridWidth = std::min(clientWidth, fullGridWidth);
    const int gridTop = grid->y();
    const int gridHeight = std::max(mainWindowHeight - gridTop - scaled(145), 0);
    // A maximised window keeps the size the screen gives it (sizing it would take the maximised state away): the
    // grid and the buttons are laid out inside it.
    const bool maximised = (form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    if (!maximised) {
        form->resize(std::max(gridWidth + scaled(20), scaled(minimumWidth)),
                     std::max(mainWindowHeight - scaled(50), 0));
        CENTERWINDOW(form);
    }
    // The width the window took: never less than its client needs to show every control.
    const int formWidth = form->width();
    grid->setGeometry(0, gridTop, std::max(gridWidth, 0), gridHeight);
    const int buttonTop = gridTop + gridHeight + scaled(5);
    const int half = scaled(37);
    const int last = static_cast<int>(buttons.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        const int left = k == 0      ? scaled(5)
                         : k == last ? formWidth - scaled(75)
                                     : static_cast<int>(std::lround(static_cast<double>(k * formWidth) / last)) - half;
        buttons[static_cast<std::size_t>(k)]->move(left, buttonTop);
    }
}
