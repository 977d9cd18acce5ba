/*
 * Fixes the text form of numbers and strings in comma-separated records, from both the writing and
 * the reading side. FormatSingle and FormatDouble are compared with exact texts, and their output
 * is then fed to TextReader to show that the values come back. The reader tests take items in
 * order from one text, so a read that used up too much or too little would upset the checks after
 * it. LastError tells a genuine zero or empty text from a failed item.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "store/text_codec.h"

// A single that no 7-digit text gives back (one third) keeps the 8 or 9 digits that do, so nothing is lost.
TEST(TextCodec, SinglesTakeTheirShortestFormWithoutALeadingZero) {
    struct Case {
        float Value;
        const char* Text;
    };
    // Negative zero loses its sign. Large values are written out up to 9999999 and take the
    // exponent form at 1E+07; on the small side .000015 is still written out while 2.5E-06 is not.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {-3.0f, "-3"},
        {0.5f, ".5"},
        {-0.25f, "-.25"},
        {100.0f, "100"},
        {123.45f, "123.45"},
        {2.5f, "2.5"},
        {0.1f, ".1"},
        {1.0f / 3.0f, ".33333334"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {-1e7f, "-1E+07"},
        {12345678.0f, "1.2345678E+07"},
        {3.4e38f, "3.4E+38"},
        {0.001f, ".001"},
        {0.0001234f, ".0001234"},
        {1e-10f, "1E-10"},
        {1.5e-5f, ".000015"},
        {2.5e-6f, "2.5E-06"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSingle(c.Value), c.Text) << c.Text;
}

TEST(TextCodec, DoublesUseUpToFifteenIntegerDigitsBeforeTheExponentForm) {
    EXPECT_EQ(FormatDouble(1.0), "1");
    EXPECT_EQ(FormatDouble(0.01), ".01");
    EXPECT_EQ(FormatDouble(0.1), ".1");
    EXPECT_EQ(FormatDouble(-12.75), "-12.75");
    EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(FormatDouble(1e15), "1E+15");
    EXPECT_EQ(FormatDouble(1e100), "1E+100");
}

TEST(TextCodec, NonFiniteNumbersAreWrittenAsZero) {
    EXPECT_EQ(FormatSingle(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(FormatSingle(std::numeric_limits<float>::infinity()), "0");
}

TEST(TextCodec, EverySingleAndDoubleReadsBackBitForBit) {
    // The fixed seed gives the same sequence of bit patterns in each run, so a failure can be
    // repeated.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = next();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN and infinity are written as 0 and cannot come back, so such patterns are passed
        // over.
        if (!std::isfinite(value)) continue;
        TextReader in(FormatSingle(value) + "\r\n");
        const float back = in.Single();
        // Compared as bits, except that -0 is written as 0 and so returns without its sign.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value) == 0 || (value == 0 && back == 0), true)
            << FormatSingle(value);
        ASSERT_EQ(in.LastError(), 0);
        uint64_t wide = (uint64_t{next()} << 32) | next();
        double number;
        std::memcpy(&number, &wide, sizeof number);
        if (!std::isfinite(number)) continue;
        TextReader inDouble(FormatDouble(number));
        const double backDouble = inDouble.Double();
        ASSERT_TRUE(backDouble == number) << FormatDouble(number);
    }
}

TEST(TextCodec, WriterJoinsItemsWithCommasAndEndsStatementsWithCrLf) {
    TextWriter out;
    // The second argument replaces each quote inside the text, because a quote would end the item;
    // commas and line breaks stay as they are within the quotes.
    out.Text("Tuesday, \"Men\"", '_');
    out.Whole(-42);
    out.Single(0.5f);
    out.Double(1.0);
    out.EndLine();
    out.Whole(7);
    out.EndLine();
    out.Text("say \"hi\"\r\nnext", '\'');
    out.EndLine();
    EXPECT_EQ(out.Bytes(), "\"Tuesday, _Men_\",-42,.5,1\r\n7\r\n\"say 'hi'\r\nnext\"\r\n");
}

TEST(TextCodec, ReaderTakesItemsAcrossCommasAndLineEndsWhateverTheLineBreaks) {
    // Quoted items keep their commas and line breaks, plain ones lose the blanks around them, and
    // CR LF, LF or CR alone ends an item. The blank line near the end is passed over: a single
    // Text takes the "" and leaves the reader at the end.
    TextReader in("\"a, b\r\nc\",12\r\n  plain text  ,-.5\n7\r8\r\n\r\n\"\"\r\n");
    EXPECT_EQ(in.Text(), "a, b\r\nc");
    EXPECT_EQ(in.Whole(), 12);
    EXPECT_EQ(in.Text(), "plain text");
    EXPECT_EQ(in.Single(), -0.5f);
    EXPECT_EQ(in.Whole(), 7);
    EXPECT_EQ(in.Whole(), 8);
    EXPECT_EQ(in.Text(), "");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.LastError(), 0);
}

TEST(TextCodec, NumbersReadInAnyDecimalFormAndWholeNumbersRoundHalvesToEven) {
    struct Case {
        const char* Text;
        int32_t Whole;
        double Value;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4 and -2.5 gives -2. D
    // marks an exponent just as E does. The lowest int32 is written as -2147483647 - 1 because
    // 2147483648 does not fit an int.
    const Case cases[] = {
        {".5", 0, 0.5},          {"0.5", 0, 0.5},    {"1.5", 2, 1.5},
        {"2.5", 2, 2.5},         {"-2.5", -2, -2.5}, {"3.5", 4, 3.5},
        {"2.6", 3, 2.6},         {"+3", 3, 3},       {"5.", 5, 5},
        {"1E+02", 100, 100},     {"1e2", 100, 100},  {"1D2", 100, 100},
        {"-1.25E-1", 0, -0.125}, {" 17 ", 17, 17},   {"", 0, 0},
        {"-0", 0, 0},            {"007", 7, 7},      {"+999999999", 999999999, 999999999},
        {"-999999999", -999999999, -999999999},      {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483647 - 1, -2147483648.0},
    };
    for (const Case& c : cases) {
        TextReader whole(c.Text + std::string(",x"));
        EXPECT_EQ(whole.Whole(), c.Whole) << c.Text;
        EXPECT_EQ(whole.Text(), "x") << c.Text;
        if (c.Text[0] == '\0') continue;
        TextReader number(c.Text + std::string("\r\n"));
        EXPECT_EQ(number.Double(), c.Value) << c.Text;
        EXPECT_EQ(number.LastError(), 0) << c.Text;
    }
}

TEST(TextCodec, FailedItemsGiveZeroOrEmptyAndTheNextItemIsStillRead) {
    // A quoted 5 is not taken as a number, and 99999999999 exceeds an int32. Each failed item is
    // still used up, so the 4 is read in its turn. The quote that never closes gives blanks, not
    // the part that was there, and nothing is left after it.
    TextReader in("abc,12x,\"5\",99999999999,4\r\n\"unterminated");
    EXPECT_EQ(in.Whole(), 0);
    EXPECT_EQ(in.LastError(), TextErrorBadItem);
    EXPECT_EQ(in.Single(), 0.0f);
    EXPECT_EQ(in.Whole(), 0);
    EXPECT_EQ(in.Whole(), 0);
    EXPECT_EQ(in.LastError(), TextErrorOverflow);
    EXPECT_EQ(in.Whole(), 4);
    EXPECT_EQ(in.FixedText(5), "     ");
    EXPECT_EQ(in.LastError(), TextErrorPastEnd);
    EXPECT_EQ(in.Whole(), 0);
    EXPECT_EQ(in.Text(), "");
    EXPECT_EQ(in.LastError(), TextErrorPastEnd);
}

TEST(TextCodec, FixedTextsAreCutOrBlankPaddedAndJunkAfterAQuoteIsSkipped) {
    // The whole item is used up even when its text is cut to the width, so the long name's own
    // comma and tail do not spill into 12345.
    TextReader in("\"Ann\"junk,\"A very long name indeed, really\",\"12345\"");
    EXPECT_EQ(in.FixedText(8), "Ann     ");
    EXPECT_EQ(in.FixedText(20), "A very long name ind");
    EXPECT_EQ(in.FixedText(5), "12345");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.LastError(), 0);
}

// Reading into a text that already holds one (a reopened league's names) leaves exactly what a fresh read gives.
TEST(TextCodec, TextsReadIntoAHeldTextReplaceItWhole) {
    const std::string bytes = "\"Ann\"junk, plain item ,\"A very long name indeed, really\",\"\",\"unterminated";
    TextReader fresh(bytes);
    TextReader into(bytes);
    std::string held = "Some earlier text much longer than any";
    for (const std::size_t width : {8u, 0u, 20u, 3u, 6u}) {
        const std::string expected = width == 0 ? fresh.Text() : fresh.FixedText(width);
        if (width == 0)
            into.Text(held);
        else
            into.FixedText(held, width);
        EXPECT_EQ(held, expected) << width;
        EXPECT_EQ(into.LastError(), fresh.LastError()) << width;
        // Put back so that each read starts on a text longer than its item, where a leftover tail
        // would show.
        held = "Some earlier text much longer than any";
    }
    EXPECT_EQ(into.LastError(), TextErrorPastEnd);
}
