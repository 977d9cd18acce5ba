// Readable colours: wherever a form or control is given a background colour, its text gets a colour that
// reads on it, under a light or a dark desktop theme alike. Everything without a given colour follows the theme.
#pragma once

#include <QColor>

class QMenuBar;
class QWidget;

namespace kit {

// The contrast ratio of two colours by their relative luminance, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
// The least contrast a text keeps with its background.
constexpr double ReadableContrast = 4.5;
// Black or white, whichever reads better on the background.
QColor InkOn(const QColor& background);
// The colour itself when it reads on the background; otherwise the colour moved towards InkOn(background) just
// far enough to read.
QColor ReadableOn(const QColor& text, const QColor& background);
// The colour a control's text is drawn on: its own background when it paints one, else that of the nearest
// parent that does, up to its window.
QColor BackgroundBehind(const QWidget* control);

// Gives a window or control the background colour and the matching text colours (normal and disabled) of
// the texts drawn straight on it: labels, check boxes, options, group box titles and menu bars.
void SetBackgroundColour(QWidget* control, const QColor& background);
// Gives a menu bar the text colour of its window's given background; nothing when the window has none.
void MatchMenuBar(QMenuBar* bar);

}  // namespace kit
