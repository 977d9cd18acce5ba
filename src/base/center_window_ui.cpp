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

// Works out sizes and positions for centred windows and for grids over a button row. SizeGridForm
// sets the opening size and then calls CENTERWINDOW, which measures the window as it is at that
// moment, so the resize has to come first. LayOutGridForm sizes nothing but the grid and fits the
// rest to the client it is given.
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

void SizeGridForm(kit::Form* form, int fullGridWidth, int mainWindowHeight, int minimumWidth) {
    const auto scaled = [](int units) { return kit::ScaleFromDesigner(units); };
    const QSize wanted(std::max(fullGridWidth + scaled(20), scaled(minimumWidth)),
                       std::max(mainWindowHeight - scaled(50), 0));
    // The minimum size is applied last, so it wins when the screen's room is smaller.
    form->resize(wanted.boundedTo(form->ScreenRoom()).expandedTo(form->minimumSize()));
    CENTERWINDOW(form);
}

void LayOutGridForm(QWidget* grid, const std::vector<QWidget*>& buttons, int clientWidth, int clientHeight,
                    int fullGridWidth) {
    const auto scaled = [](int units) { return kit::ScaleFromDesigner(units); };
    int rowHeight = 0;
    for (const QWidget* button : buttons) rowHeight = std::max(rowHeight, button->height());
    const int gridTop = grid->y();
    // At a scale of 1, a client 400 high with the grid at 30 and buttons 25 high puts the row at
    // 365 and makes the grid 330 high. In a client 50 high the row stops at 35 and the grid's
    // height is 0.
    const int buttonTop = std::max(clientHeight - scaled(10) - rowHeight, gridTop + scaled(5));
    const int gridHeight = std::max(buttonTop - scaled(5) - gridTop, 0);
    grid->setGeometry(0, gridTop, std::max(std::min(clientWidth, fullGridWidth), 0), gridHeight);
    const int half = scaled(37);
    const int last = static_cast<int>(buttons.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        QWidget* button = buttons[static_cast<std::size_t>(k)];
        // A single button takes the first branch, so the division is reached only when last is 2
        // or more. With four buttons, a width of 600 and a scale of 1, the left edges are 5, 163,
        // 363 and 525.
        const int left = k == 0 ? scaled(5)
                         : k == last
                             ? clientWidth - scaled(75)
                             : static_cast<int>(std::lround(static_cast<double>(k * clientWidth) / last)) - half;
        // A button widened for its text stays inside the client.
        button->move(std::max(std::min(left, clientWidth - button->width()), 0), buttonTop);
    }
}
