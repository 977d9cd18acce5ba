// Readable colours: wherever a form or control is given a background colour, its text gets a colour that
// reads on it, under a light or a dark desktop theme alike. Everything without a given colour follows the theme.
#pragma once

#include <QColor>
#include <QPalette>

class QMenuBar;
class QWidget;

namespace kit {

// The colour `share` of the way from one colour to another (0 the first, 1 the second), per channel.
QColor Blend(const QColor& from, const QColor& to, double share);
// The contrast ratio of two colours by their relative luminance, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
// The least contrast a text keeps with its background.
constexpr double ReadableContrast = 4.5;
// Black or white, whichever reads better on the background.
QColor InkOn(const QColor& background);
// The colour itself when it reads on the background; otherwise the colour moved towards InkOn(background) just
// far enough to read.
QColor ReadableOn(const QColor& text, const QColor& background);
// The text of a disabled control on a background: half way from the ink that reads there to the background, kept
// readable.
QColor DimmedOn(const QColor& background);
// The colour a control's text is drawn on: its own background when it paints one, else that of the nearest
// parent that does, up to its window.
QColor BackgroundBehind(const QWidget* control);

// The whole palette of a window whose background colour is given, built from that colour alone: window, base and
// alternate rows, texts, buttons and their bevels, check indicators, tooltips, in every colour group; only the
// selection's colours come from the theme, kept readable. So a form reads the same under a light and a dark desktop
// theme, with no control half in the theme's colours.
QPalette FormPalette(const QColor& background, const QPalette& theme);
// Gives a form (or another window) its background colour: it is drawn with FormPalette of that colour, its menu bar
// with the texts of that palette.
void SetBackgroundColour(QWidget* control, const QColor& background);
// Gives a menu bar the text colour of its window's given background; nothing when the window has none.
void MatchMenuBar(QMenuBar* bar);

}  // namespace kit
