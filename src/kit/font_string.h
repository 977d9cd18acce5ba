// Fonts given as texts, in the long form "Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34" (face, height in pixels -
// negative for the character height, positive for the cell height - width, escapement, orientation, weight,
// italic, underline, strike-out, then character set, precisions, quality and pitch, which Qt does not need)
// or the short form "Segoe UI,9,1" (face, size in points, style bits 1 bold, 2 italic, 4 underline,
// 8 strike-out). Faces that Linux lacks are replaced by installed ones of the same metrics.
#pragma once

#include <QFont>
#include <QString>
#include <string>

class QWidget;

namespace kit {

QFont ParseFontString(const std::string& text);
// The installed family that stands in for a face: the face itself when installed, otherwise its
// metric-compatible Liberation family, otherwise the face unchanged (the font matcher then chooses).
QString MapFontFamily(const QString& face);
// Sets a widget's font from a font string.
void ApplyFont(QWidget* widget, const std::string& text);
// Has a widget lay out its texts without OpenType shaping, in its own family, size and style. Windows-1252 texts
// (Latin letters, digits, punctuation) need no shaping: unshaped, they are laid out at a fraction of the cost, as
// plain Windows controls draw them (no kerning, no ligatures). Only for a widget whose every text is the
// program's own Windows-1252 text (a grid, a menu bar, a message box): a path or a name from the file system may
// be in any script and must be shaped.
void SetUnshaped(QWidget* widget);

}  // namespace kit
