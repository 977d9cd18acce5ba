// Windows-1252 <-> UTF-8 conversion, byte by byte.
#include "kit/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between Windows-1252 and UTF-8 from single code points up to whole strings
// and file paths. Single values go through a table of expected code points, and strings are then
// converted in both directions. Input that has no Windows-1252 byte is held to a fixed
// replacement, so the result stays predictable for damaged text too. The tests share no state and
// can run in any order.
TEST(TextEncoding, HighRangeMapsToTheWindowsCharacters) {
    const char32_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        EXPECT_EQ(kit::Windows1252ToUnicode(static_cast<unsigned char>(byte)), expected[byte - 0x80]) << byte;
    }
    EXPECT_EQ(kit::Windows1252ToUnicode(0x41), U'A');
    EXPECT_EQ(kit::Windows1252ToUnicode(0xA0), 0xA0u);
    EXPECT_EQ(kit::Windows1252ToUnicode(0xFF), 0xFFu);
}

TEST(TextEncoding, KnownBytesGiveTheirUtf8) {
    struct Case {
        std::string Bytes;
        std::string Utf8;
    };
    // Each row is used in both directions, so it must be reversible. The last row gives its length
    // explicitly because a plain literal would end at the embedded zero byte and test only "a".
    const Case cases[] = {
        {"ABC", "ABC"},
        {"\x80", "\xE2\x82\xAC"},                      // euro sign
        {"\x93Hi\x94", "\xE2\x80\x9CHi\xE2\x80\x9D"},  // curly quotes
        {"Jos\xE9", "Jos\xC3\xA9"},                    // e acute
        {"\x9F", "\xC5\xB8"},                          // Y diaeresis
        {"\x81", "\xC2\x81"},                          // unassigned byte: control character U+0081
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::Windows1252ToUtf8(c.Bytes), c.Utf8);
        EXPECT_EQ(kit::Utf8ToWindows1252(c.Utf8), c.Bytes);
    }
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
    // Bytes such as 0x81 have no assigned character, yet they survive because they pass through
    // the control character of the same value.
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(kit::Utf8ToWindows1252(kit::Windows1252ToUtf8(all)), all);
}

TEST(TextEncoding, UnmappableAndMalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(kit::Utf8ToWindows1252("\xE2\x82\xB9"), "?");        // rupee sign: no byte
    EXPECT_EQ(kit::Utf8ToWindows1252("\xF0\x9F\x98\x80x"), "?x");  // emoji
    EXPECT_EQ(kit::Utf8ToWindows1252("a\xC3"), "a?");              // cut sequence
    // Malformed bytes are replaced one by one, so two bytes give two marks, while a well-formed
    // character without a byte gives a single mark however long its sequence is.
    EXPECT_EQ(kit::Utf8ToWindows1252("\xC0\xA9"), "??");           // overlong form
    EXPECT_EQ(kit::Utf8ToWindows1252("\xED\xA0\x80"), "???");      // surrogate
    EXPECT_EQ(kit::UnicodeToWindows1252(0x20AC), 0x80);
    // A single code point reports failure as -1; the question mark appears only when strings are
    // converted.
    EXPECT_EQ(kit::UnicodeToWindows1252(0x0100), -1);
}

TEST(TextEncoding, PathsBecomeTextWithUnmappableCharactersAsQuestionMarks) {
    EXPECT_EQ(kit::PathForText("/home/zo\xC3\xAB/Leagues/"), "/home/zo\xEB/Leagues/");
    // Two characters of three bytes each become two marks. The backslash keeps the literal from
    // containing the trigraph formed by two question marks and a slash.
    EXPECT_EQ(kit::PathForText("/data/\xE6\x97\xA5\xE6\x9C\xAC/x.DT0"), "/data/?\?/x.DT0");
    EXPECT_EQ(kit::PathForText("/plain/ascii/"), "/plain/ascii/");
}

}  // namespace
