// Font strings to QFont.
#include "kit/font_string.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "kit/qt_text.h"

namespace kit {
namespace {

// Turns a comma-separated font text into a QFont and sets it on a widget. ParseFontString splits
// the text, passes the first field through MapFontFamily and reads the others as numbers with
// Field, where a missing or non-numeric field counts as 0. Up to three fields are read as the
// short form, more as the long one.
int Field(const QStringList& fields, int index) {
    return index < fields.size() ? fields[index].trimmed().toInt() : 0;
}

}  // namespace

QString MapFontFamily(const QString& face) {
    struct Substitute {
        const char* Face;
        const char* Family;
    };
    static const Substitute substitutes[] = {
        {"Segoe UI", "Liberation Sans"},         {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},    {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},           {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(face, Qt::CaseInsensitive)) return face;
    for (const Substitute& substitute : substitutes) {
        if (face.compare(QLatin1String(substitute.Face), Qt::CaseInsensitive) == 0 &&
            installed.contains(QLatin1String(substitute.Family))) {
            return QLatin1String(substitute.Family);
        }
    }
    return face;
}

QFont ParseFontString(const std::string& text) {
    const QStringList fields = ToQt(text).split(',');
    QFont font;
    font.setFamily(MapFontFamily(fields.value(0).trimmed()));
    if (fields.size() <= 3) {
        const int points = Field(fields, 1);
        const int style = Field(fields, 2);
        // A size that is missing, zero or negative leaves the default font's size.
        if (points > 0) font.setPointSize(points);
        // The style bits add up: 5 gives bold and underline, since 5 & 1 and 5 & 4 are set while 5
        // & 2 and 5 & 8 are not.
        font.setBold(style & 1);
        font.setItalic(style & 2);
        font.setUnderline(style & 4);
        font.setStrikeOut(style & 8);
        return font;
    }
    const int height = Field(fields, 1);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A positive height is the cell height (ascent plus descent): scale the character size to fit it.
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        // Rounds to the nearest pixel: for height 20 and a measured cell of 24, (400 + 12) / 24
        // gives 17. The lower bound of 1 keeps a tiny height from becoming 0, which Qt does not
        // accept as a pixel size.
        if (cell > 0 && cell != height) font.setPixelSize(std::max(1, (height * height + cell / 2) / cell));
    }
    const int weight = Field(fields, 5);
    // Weight 0, also that of a missing field, means normal; others are held to the range QFont
    // accepts.
    font.setWeight(weight <= 0 ? QFont::Normal : static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(Field(fields, 6) != 0);
    font.setUnderline(Field(fields, 7) != 0);
    font.setStrikeOut(Field(fields, 8) != 0);
    return font;
}

void ApplyFont(QWidget* widget, const std::string& text) {
    widget->setFont(ParseFontString(text));
}

void SetUnshaped(QWidget* widget) {
    // Only the strategy is set on this font, so Qt fills in family, size and style from what the
    // widget inherits.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    widget->setFont(unshaped);
}

}  // namespace kit
