// Text width and window centring.
#include "kit/window_helpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cstdint>

#include "app/trace.h"
#include "kit/qt_text.h"

int MeasureTextWidth(const std::string& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(kit::ToQt(text));
}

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

namespace kit {

void CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight, int captionHeight, int& x,
                     int& y) {
    x = static_cast<std::int16_t>((screenWidth - windowWidth) / 2);
    y = static_cast<std::int16_t>((screenHeight - (windowHeight + captionHeight)) / 2);
}

}  // namespace kit
