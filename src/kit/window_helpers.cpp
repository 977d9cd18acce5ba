// Text width and the centred position of a window.
#include "kit/window_helpers.h"

#include <QFontMetrics>
#include <cstdint>

#include "kit/qt_text.h"

// Measures a text's pixel width in a font and works out the top-left corner that centres a window,
// keeping no state.
int MeasureTextWidth(const std::string& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(kit::ToQt(text));
}

namespace kit {

void CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight, int captionHeight, int& x,
                     int& y) {
    // A window wider than the screen gives a negative x: 800 on 640 gives -80.
    x = static_cast<std::int16_t>((screenWidth - windowWidth) / 2);
    y = static_cast<std::int16_t>((screenHeight - (windowHeight + captionHeight)) / 2);
}

}  // namespace kit
