// Window helpers: the pixel width of a text in a font, and where a window centred on a screen stands (the
// program's CENTERWINDOW, base/center_window_ui.h, moves its forms there). They write no trace line.
#pragma once

#include <string>

class QFont;

// The width in pixels of the whole text (Windows-1252) drawn in the font on the screen.
int MeasureTextWidth(const std::string& text, const QFont& font);

namespace kit {
// The position CENTERWINDOW gives, for a screen, an outer window size and a caption height.
void CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight, int captionHeight, int& x,
                     int& y);
}  // namespace kit
