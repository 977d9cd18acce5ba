// Two window helpers of the league helpers family: the pixel width of a text in a font, and centring a
// window on the primary screen. MeasureTextWidth writes no trace line; CENTERWINDOW does, like every
// procedure of the program.
#pragma once

#include <string>

class QFont;
class QWidget;

// The width in pixels of the whole text (Windows-1252) drawn in the font on the screen.
int MeasureTextWidth(const std::string& text, const QFont& font);
// Moves the window to x = (screen width - window width) / 2 and y = (screen height - (window height +
// caption height)) / 2, each taken as a 16-bit signed value; outer sizes of the window, primary screen.
void CENTERWINDOW(QWidget* window);

namespace kit {
// The position CENTERWINDOW gives, for a screen, an outer window size and a caption height.
void CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight, int captionHeight, int& x,
                     int& y);
}  // namespace kit
