// Font strings to fonts, with the families Linux lacks replaced.
#include "kit/font_string.h"

#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

// Tells whether Qt's font database lists the family under exactly this name. The replacement test
// uses it to leave out what the machine cannot show.
bool Installed(const char* family) {
    return QFontDatabase::families().contains(QLatin1String(family));
}

// After the face come height, width, escapement, orientation, weight, italic, underline and
// strikeout, as in a Windows LOGFONT. A negative height is the character size in pixels, so -13
// gives 13. A weight of 0 counts as normal, and an italic field of 255 is as good as 1.
TEST(FontString, LongFormGivesPixelHeightWeightAndStyles) {
    struct Case {
        const char* Text;
        int PixelSize;
        int Weight;
        bool Italic;
        bool Underline;
        bool StrikeOut;
    };
    const Case cases[] = {
        {"Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34", 13, QFont::Normal, false, false, false},
        {"Segoe UI,-24,0,0,0,700,0,0,0,0,3,2,1,34", 24, QFont::Bold, false, false, false},
        {"Segoe UI,-16,0,0,0,700,0,1,0,0,3,2,1,34", 16, QFont::Bold, false, true, false},
        {"Segoe UI,-37,0,0,0,700,255,0,0,0,3,2,1,34", 37, QFont::Bold, true, false, false},
        {"Courier New,-12,0,0,0,0,0,0,1,0,3,2,1,49", 12, QFont::Normal, false, false, true},
    };
    for (const Case& c : cases) {
        const QFont font = kit::ParseFontString(c.Text);
        EXPECT_EQ(font.pixelSize(), c.PixelSize) << c.Text;
        EXPECT_EQ(font.weight(), c.Weight) << c.Text;
        EXPECT_EQ(font.italic(), c.Italic) << c.Text;
        EXPECT_EQ(font.underline(), c.Underline) << c.Text;
        EXPECT_EQ(font.strikeOut(), c.StrikeOut) << c.Text;
    }
}

// The last number is a sum of style bits: 1 bold, 2 italic, 4 underline, 8 strikeout. So 15 sets
// all four and 0 none.
TEST(FontString, ShortFormGivesPointsAndStyleBits) {
    struct Case {
        const char* Text;
        int Points;
        bool Bold, Italic, Underline, StrikeOut;
    };
    const Case cases[] = {
        {"Segoe UI,9,1", 9, true, false, false, false}, {"Segoe UI,12,0", 12, false, false, false, false},
        {"Arial,10,2", 10, false, true, false, false},  {"Arial,10,4", 10, false, false, true, false},
        {"Arial,10,8", 10, false, false, false, true},  {"Arial,11,15", 11, true, true, true, true},
    };
    for (const Case& c : cases) {
        const QFont font = kit::ParseFontString(c.Text);
        EXPECT_EQ(font.pointSize(), c.Points) << c.Text;
        EXPECT_EQ(font.bold(), c.Bold) << c.Text;
        EXPECT_EQ(font.italic(), c.Italic) << c.Text;
        EXPECT_EQ(font.underline(), c.Underline) << c.Text;
        EXPECT_EQ(font.strikeOut(), c.StrikeOut) << c.Text;
    }
}

TEST(FontString, PositiveHeightIsTheCellHeight) {
    const QFont font = kit::ParseFontString("Arial,20,0,0,0,400,0,0,0,0,3,2,1,34");
    // The character size is smaller than the cell it must fill.
    EXPECT_LT(font.pixelSize(), 20);
    // Pixel sizes are whole numbers, so the line height may miss the wanted 20 by one.
    EXPECT_NEAR(QFontMetrics(font).height(), 20, 1);
}

TEST(FontString, MissingWindowsFacesBecomeMetricCompatibleFamilies) {
    if (!Installed("Liberation Sans") || !Installed("Liberation Mono") || !Installed("Liberation Serif")) {
        GTEST_SKIP() << "fonts-liberation is not installed";
    }
    struct Case {
        const char* Face;
        const char* Family;
    };
    const Case cases[] = {{"Segoe UI", "Liberation Sans"},      {"Arial", "Liberation Sans"},
                          {"MS Sans Serif", "Liberation Sans"}, {"Tahoma", "Liberation Sans"},
                          {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"}};
    for (const Case& c : cases) {
        // A face that is really installed needs no replacement, so its case says nothing on this
        // machine.
        if (Installed(c.Face)) continue;
        EXPECT_EQ(kit::MapFontFamily(c.Face), c.Family) << c.Face;
    }
    // An installed family and a name without a replacement both come back unchanged.
    EXPECT_EQ(kit::MapFontFamily("Liberation Mono"), "Liberation Mono");
    EXPECT_EQ(kit::MapFontFamily("No Such Face"), "No Such Face");
    const QFont font = kit::ParseFontString("Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34");
    if (!Installed("Segoe UI")) {
        // QFontInfo reports the family Qt really matched, so this shows that the parsed font uses
        // the replacement too.
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    }
}

}  // namespace
