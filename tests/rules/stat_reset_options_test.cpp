// The statistics-reset bits: captions of the boxes, single clicks, the pins and games group, OK and Defaults.
#include "rules/stat_reset_options.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_fixture.h"

namespace {

// The shift is done on an unsigned 1 because one of the cases below uses bit 31, the sign bit of a
// signed int.
uint32_t Bit(int bit) {
    return 1u << bit;
}
uint32_t Options() {
    return static_cast<uint32_t>(league.StatResetOptions);
}

using StatResetOptionsTest = LeagueTest;

TEST_F(StatResetOptionsTest, CaptionsFollowTheStatisticNamesAndThresholds) {
    const char* const expected[StatResetBoxCount] = {"High Scratch Game",
                                                     "High Scratch Series",
                                                     "High Handicap Game",
                                                     "High Handicap Series",
                                                     "Scratch Games Over 200",
                                                     "Scratch Series Over 500",
                                                     "Scratch Series Over 600",
                                                     "Match Points Won and Match Points Lost",
                                                     "Total Pins",
                                                     "Total Pins plus Handicap",
                                                     "Games Played",
                                                     "Starting Average",
                                                     "Extra Statistics"};
    // Only the two series thresholds are set here; the 200 in the expected game caption comes from
    // the value the fixture leaves in AwardThresholdTable[0][0].
    league.AwardThresholdTable[1][0] = 500;
    league.AwardThresholdTable[2][0] = 600;
    for (int box = 0; box < StatResetBoxCount; ++box) EXPECT_EQ(StatResetBoxCaption(box), expected[box]) << box;
    league.AwardThresholdTable[0][0] = 250;
    EXPECT_EQ(StatResetBoxCaption(4), "Scratch Games Over 250");
    // A negative threshold shows how the number is joined on: its sign takes the place of the
    // blank that stands before a positive number, giving "Over-3" beside "Over 250".
    league.AwardThresholdTable[0][0] = -3;
    EXPECT_EQ(StatResetBoxCaption(4), "Scratch Games Over-3");
}

TEST_F(StatResetOptionsTest, EachBoxDrivesItsOwnBit) {
    // The order is that of the boxes, not of the bits: box 4 drives bit 12, while box 1 drives bit
    // 13.
    const int bits[StatResetBoxCount] = {11, 13, 15, 17, 12, 14, 16, 18, 21, 23, 25, 19, 30};
    for (int box = 0; box < StatResetBoxCount; ++box) {
        EXPECT_EQ(StatResetBoxBit(box), bits[box]);
        // Bit 7 is a scope bit without a box. It has to survive both the setting and the clearing
        // in every pass.
        league.StatResetOptions = static_cast<int32_t>(Bit(7));
        EXPECT_FALSE(IsStatResetBoxChecked(box));
        ApplyStatResetCheck(box, true);
        // Boxes 8 to 10 act as one, so checking box 9 alone sets bits 21, 23 and 25. Every other
        // box sets just its own bit.
        const uint32_t expected = box >= 8 && box <= 10 ? Bit(21) | Bit(23) | Bit(25) : Bit(bits[box]);
        EXPECT_EQ(Options(), Bit(7) | expected) << box;
        EXPECT_TRUE(IsStatResetBoxChecked(box));
        ApplyStatResetCheck(box, false);
        EXPECT_EQ(Options(), Bit(7)) << box;
    }
}

TEST_F(StatResetOptionsTest, PinsAndGamesChangeTogether) {
    SetStatResetDefaults();
    ApplyStatResetCheck(10, false);
    EXPECT_EQ(Options() & (Bit(21) | Bit(23) | Bit(25)), 0u);
    // Box 7 comes directly before the group and must keep its default check when the group is
    // cleared.
    EXPECT_TRUE(IsStatResetBoxChecked(7));
    ApplyStatResetCheck(8, true);
    EXPECT_EQ(Options() & (Bit(21) | Bit(23) | Bit(25)), Bit(21) | Bit(23) | Bit(25));
}

TEST_F(StatResetOptionsTest, DefaultsThenOkSetEveryColumnBitButCurrentAverageAndHandicap) {
    // Bits 9 and 2 lie below the column range that starts at 11, so both calls have to leave them
    // alone.
    league.StatResetOptions = static_cast<int32_t>(Bit(9) | Bit(2));
    SetStatResetDefaults();
    CompleteStatResetOptions();
    uint32_t expected = Bit(9) | Bit(2);
    for (int bit = 11; bit <= 30; ++bit)
        if (bit != 22 && bit != 24) expected |= Bit(bit);
    EXPECT_EQ(Options(), expected);
}

TEST_F(StatResetOptionsTest, OkMakesPointsLostFollowPointsWonAndPercentFollowStartingAverage) {
    struct Case {
        uint32_t Before;
        uint32_t After;
    };
    // In the first case bits 18 and 19 bring in 26 and 20. In the second, 26 and 20 are set
    // without the bits they follow and are cleared, together with 22 and 24. In the third, the
    // unrelated bit 31 stays, 26 is added for 18, and 22 is dropped.
    const Case cases[] = {
        {Bit(18) | Bit(19), Bit(18) | Bit(26) | Bit(19) | Bit(20)},
        {Bit(26) | Bit(20) | Bit(22) | Bit(24), 0},
        {Bit(31) | Bit(18) | Bit(22), Bit(31) | Bit(18) | Bit(26)},
    };
    for (const Case& c : cases) {
        // With bit 31 set the value does not fit a positive int32_t; the cast keeps the bit
        // pattern, and Options() turns it back for the comparison.
        league.StatResetOptions = static_cast<int32_t>(c.Before);
        CompleteStatResetOptions();
        EXPECT_EQ(Options(), c.After) << c.Before;
    }
}

}  // namespace
