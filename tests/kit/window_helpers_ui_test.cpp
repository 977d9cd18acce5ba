// Text width in a font and the centred position of a window.
#include "kit/window_helpers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>

#include "kit/font_string.h"

namespace {

TEST(MeasureTextWidth, IsTheWidthOfTheWholeTextInTheFont) {
    const QFont font = kit::ParseFontString("Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34");
    const int n = MeasureTextWidth("N", font);
    EXPECT_GT(n, 0);
    EXPECT_EQ(MeasureTextWidth("NNNN", font), QFontMetrics(font).horizontalAdvance("NNNN"));
    EXPECT_EQ(MeasureTextWidth("", font), 0);
    // A bigger font gives a wider text; a Windows-1252 byte measures as its character.
    EXPECT_GT(MeasureTextWidth("N", kit::ParseFontString("Segoe UI,-26,0,0,0,400,0,0,0,0,3,2,1,34")), n);
    EXPECT_EQ(MeasureTextWidth("\x80", font), QFontMetrics(font).horizontalAdvance(QString(QChar(0x20AC))));
}

TEST(CenterWindow, CentredPositionCountsTheCaptionIntoTheHeight) {
    struct Case {
        int ScreenWidth, ScreenHeight, Width, Height, Caption, X, Y;
    };
    const Case cases[] = {
        {1920, 1080, 800, 600, 23, 560, 228},   // (1080 - 623) / 2 = 228.5 -> 228
        {1024, 768, 1075, 700, 20, -25, 24},    // wider than the screen: negative x
        {800, 600, 801, 900, 30, 0, -165},      // -0.5 -> 0 (toward zero); (600 - 930) / 2 = -165
        {800, 600, 70000, 100, 0, 30936, 250},  // (800 - 70000) / 2 = -34600 taken as 16 bits
    };
    for (const Case& c : cases) {
        int x = 0;
        int y = 0;
        kit::CentredPosition(c.ScreenWidth, c.ScreenHeight, c.Width, c.Height, c.Caption, x, y);
        EXPECT_EQ(x, c.X) << c.Width;
        EXPECT_EQ(y, c.Y) << c.Height;
    }
}

}  // namespace
