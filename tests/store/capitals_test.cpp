// Capitals of the program's single-byte (Windows-1252) texts: every small letter with a capital in the code page
// becomes that capital; every other byte stays.
#include <string>

#include <gtest/gtest.h>

#include "store/league_helpers.h"

namespace {

// The capital of each small letter of the code page, as its two bytes.
TEST(Capitals, EverySmallLetterOfTheCodePageHasItsCapital) {
    struct Case {
        unsigned char Small, Capital;
    };
    const Case letters[] = {
        {'a', 'A'},
        {'z', 'Z'},
        {0x9A, 0x8A} /* s caron */,
        {0x9C, 0x8C} /* oe */,
        {0x9E, 0x8E} /* z caron */,
        {0xFF, 0x9F} /* y diaeresis */,
        {0xE0, 0xC0} /* a grave */,
        {0xE9, 0xC9} /* e acute */,
        {0xEB, 0xCB} /* e diaeresis */,
        {0xF1, 0xD1} /* n tilde */,
        {0xF6, 0xD6} /* o diaeresis */,
        {0xF8, 0xD8} /* o stroke */,
        {0xFE, 0xDE} /* thorn */,
    };
    for (const Case& c : letters) {
        const std::string small(1, static_cast<char>(c.Small));
        EXPECT_EQ(UpperCaseText(small), std::string(1, static_cast<char>(c.Capital))) << int(c.Small);
    }
    // Every small letter from a grave to thorn, the division sign between them excepted.
    for (int small = 0xE0; small <= 0xFE; ++small) {
        if (small == 0xF7) continue;
        EXPECT_EQ(UpperCaseText(std::string(1, static_cast<char>(small))),
                  std::string(1, static_cast<char>(small - 0x20)))
            << small;
    }
}

// What is no small letter with a capital stays: capitals, digits, signs, dashes, sharp s, micro, the division sign.
TEST(Capitals, EveryOtherByteStays) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const bool small = (byte >= 'a' && byte <= 'z') || byte == 0x9A || byte == 0x9C || byte == 0x9E ||
                           byte == 0xFF || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        if (small) continue;
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(UpperCaseText(text), text) << byte;
    }
}

TEST(Capitals, ALeagueNameInCapitals) {
    // "Ligue d'été – Zoë" with its en dash; sharp s stays.
    EXPECT_EQ(UpperCaseText("Ligue d'\xE9t\xE9 \x96 Zo\xEB"), "LIGUE D'\xC9T\xC9 \x96 ZO\xCB");
    EXPECT_EQ(UpperCaseText("Stra\xDF"
                            "e \x9C"
                            "uvre \x9A"
                            "ampion \xFF"),
              "STRA\xDF"
              "E \x8C"
              "UVRE \x8A"
              "AMPION \x9F");
}

}  // namespace
