// The customised special awards without their form: texts, row correction and storing.
#include "rules/custom_awards.h"

#include <gtest/gtest.h>

#include "rules/ten_pin_league.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

class CustomAwardsTest : public LeagueTest {
protected:
    // The sport must be set before the tests read words and limits: it supplies "Pins" and
    // "Series" for the texts and 300 as the highest game. Three games a series make 900 the most a
    // Series row accepts.
    void SetUp() override {
        LeagueTest::SetUp();
        UseTenPinBowling();
        league.GamesPerSeries = 3;
    }
};

TEST_F(CustomAwardsTest, TextsUseTheSportsWords) {
    EXPECT_EQ(BuildCustomAwardTypeList(), (std::array<std::string, 3>{"Game", "Series", "None"}));
    EXPECT_EQ(CustomAwardHeader(1), "Award Type");
    EXPECT_EQ(CustomAwardHeader(2), "Max Avg");
    EXPECT_EQ(CustomAwardHeader(3), "Min Pins");
    EXPECT_EQ(CustomAwardHeader(4), "Max Pins");
    EXPECT_EQ(CustomAwardsNoteText(),
              "SELECT AWARD TYPE FROM DROP DOWN LIST IN FIRST COLUMN\nDefine up to 20 awards for games or series.\n"
              "The award will be earned if the bowler's average is less than the maximum with the pins bowled "
              "between the minimum and maximum values.");
    // The terms are found by position: entry 0 replaces the pins, 2 "bowled", 4 the bowler and 8
    // the series. The type list and the headers keep the capitals, while the note writes the same
    // words in lower case.
    league.SportTerms = {"Skittles", "Throw",   "Thrown", "Throwing", "Thrower",
                         "Throwers", "Skittle", "Alley",  "Set",      "Frame"};
    EXPECT_EQ(BuildCustomAwardTypeList()[1], "Set");
    EXPECT_EQ(CustomAwardHeader(4), "Max Skittles");
    EXPECT_NE(CustomAwardsNoteText().find("games or set.\nThe award will be earned if the thrower's average"),
              std::string::npos);
    EXPECT_NE(CustomAwardsNoteText().find("with the skittles thrown between"), std::string::npos);
}

TEST_F(CustomAwardsTest, RowsAtOpeningShowTheStoredAwardsThenNone) {
    // Only indexes 1 to CustomAwardCount are awards. The table is filled one row further, with a
    // valid Series type, to prove that the count decides and not the content.
    league.CustomAwardCount = 2;
    league.AwardThresholdTable[0][1] = 0;
    league.AwardThresholdTable[1][1] = 150;
    league.AwardThresholdTable[2][1] = 200;
    league.AwardThresholdTable[3][1] = 300;
    league.AwardThresholdTable[0][2] = 1;
    league.AwardThresholdTable[1][2] = 120;
    league.AwardThresholdTable[2][2] = 500;
    league.AwardThresholdTable[3][2] = 900;
    league.AwardThresholdTable[0][3] = 1;  // past the count: not shown
    const auto row1 = CustomAwardRowAtOpening(1);
    EXPECT_EQ(row1.Type, "Game");
    EXPECT_EQ(row1.MaxAverage, "150");
    EXPECT_EQ(row1.MinPins, "200");
    EXPECT_EQ(row1.MaxPins, "300");
    const auto row2 = CustomAwardRowAtOpening(2);
    EXPECT_EQ(row2.Type, "Series");
    EXPECT_EQ(row2.MaxPins, "900");
    const auto row3 = CustomAwardRowAtOpening(3);
    EXPECT_EQ(row3.Type, "None");
    EXPECT_EQ(row3.MaxAverage, "0");
    EXPECT_EQ(row3.MinPins, "0");
    EXPECT_EQ(row3.MaxPins, "0");
    // A damaged count never reads past the table; a damaged type shows as None.
    league.CustomAwardCount = 500;
    // Row 20 lies within the count of 500, so its type is really read; 7 is neither Game (0) nor
    // Series (1).
    league.AwardThresholdTable[0][20] = 7;
    EXPECT_EQ(CustomAwardRowAtOpening(20).Type, "None");
}

TEST_F(CustomAwardsTest, RowCorrectionKeepsEachTypeWithinItsLimits) {
    // In is the row as the grid would hand it over, Out the row after correction. Beeps tells a
    // rejected average, which is heard, from rejected pins, which become 0 silently.
    struct Case {
        CustomAwardRowTexts In;
        CustomAwardRowTexts Out;
        int Beeps;
    };
    // The order of the steps shows in the results: limits come first, and only then is the maximum
    // raised to the minimum. Thus a Series with 600 and 901 first gets a maximum of 0 and ends
    // with 600 and 600, while -2.5 as an average goes down to -3 and is shown as 3.
    const Case cases[] = {
        {{"Game", "150", "200", "300"}, {"Game", "150", "200", "300"}, 0},
        // A game is limited to one maximum score, a series of three games to 900.
        {{"Game", "150", "301", "301"}, {"Game", "150", "0", "0"}, 0},
        {{"Series", "150", "900", "900"}, {"Series", "150", "900", "900"}, 0},
        {{"Series", "150", "600", "901"}, {"Series", "150", "600", "600"}, 0},
        // A maximum average above the maximum score beeps and becomes 0.
        {{"Game", "301", "10", "20"}, {"Game", "0", "10", "20"}, 1},
        // None always ends with zeros, beeping for its average.
        {{"None", "150", "200", "300"}, {"None", "0", "0", "0"}, 1},
        // Whole part toward minus infinity, made positive; no number reads 0.
        {{"Game", "-2.5", "12.9", "abc"}, {"Game", "3", "12", "12"}, 0},
        {{"Game", "1e9", "250", "240"}, {"Game", "0", "250", "250"}, 1},
    };
    for (const Case& c : cases) {
        // The counter is shared by the cases and must be cleared for each, or a beep of an earlier
        // case would be counted again.
        services.Beeps = 0;
        // ValidateCustomAwardRow changes the row it is given, so it gets a copy; the failure
        // messages still need the untouched input.
        CustomAwardRowTexts row = c.In;
        ValidateCustomAwardRow(row);
        EXPECT_EQ(row.Type, c.Out.Type);
        EXPECT_EQ(row.MaxAverage, c.Out.MaxAverage) << c.In.Type << " " << c.In.MaxAverage;
        EXPECT_EQ(row.MinPins, c.Out.MinPins) << c.In.Type << " " << c.In.MinPins;
        EXPECT_EQ(row.MaxPins, c.Out.MaxPins) << c.In.Type << " " << c.In.MaxPins;
        EXPECT_EQ(services.Beeps, c.Beeps) << c.In.Type << " " << c.In.MaxAverage;
    }
}

TEST_F(CustomAwardsTest, StoringPacksTheAwardsInGridOrder) {
    // Old awards in rows 1..5 that the store replaces.
    league.CustomAwardCount = 5;
    for (int r = 1; r <= 5; ++r) {
        // 99 goes into all four values, so anything left of an old award would show up in the
        // comparison below.
        for (auto& values : league.AwardThresholdTable) values[static_cast<std::size_t>(r)] = 99;
    }
    std::vector<CustomAwardRowTexts> rows(20, {"None", "0", "0", "0"});
    // The vector counts from 0: these are grid rows 2, 5 and 9, with None rows before, between and
    // after them.
    rows[1] = {"Game", "150", "200", "300"};
    rows[4] = {"Series", "180", "600", "700"};
    rows[8] = {"Game", "120", "250", "260"};
    StoreCustomAwards(rows);
    EXPECT_EQ(league.CustomAwardCount, 3);
    // Three packed awards are followed by zeros: rows 4 and 5 held 99 before, so storing has to
    // clear the old awards beyond the new count. Row 6 was never filled and checks that nothing is
    // written after them.
    const int expected[6][4] = {{0, 150, 200, 300}, {1, 180, 600, 700}, {0, 120, 250, 260},
                                {0, 0, 0, 0},       {0, 0, 0, 0},       {0, 0, 0, 0}};
    for (int r = 1; r <= 6; ++r) {
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(league.AwardThresholdTable[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)],
                      expected[r - 1][v])
                << "row " << r << " value " << v;
        }
    }
    // Row 0, the counting thresholds, is not touched.
    EXPECT_EQ(league.AwardThresholdTable[0][0], 200);
    // Read back, the rows come in grid rows 1 to 3.
    EXPECT_EQ(CustomAwardRowAtOpening(2).Type, "Series");
    EXPECT_EQ(CustomAwardRowAtOpening(3).MinPins, "250");
    EXPECT_EQ(CustomAwardRowAtOpening(4).Type, "None");
}

}  // namespace
