// The top awards setup without its form: working values, row sentences, entry checks and storing.
#include "rules/top_awards.h"

#include <gtest/gtest.h>

#include "kit/services.h"
#include "rules/ten_pin_league.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

// Tests the calculations behind the form: InitTopAwardsValues loads the league into numbered
// slots, the entry checks work on those slots, and StoreTopAwards writes them back. Slots 0 to 4
// are the numeric rows and 5 to 8 the switches.
class TopAwardsTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        UseTenPinBowling();
        league.GamesPerSeries = 3;
        league.TeamCount = 10;
    }
    int Value(int k) const { return values.EditValues[static_cast<std::size_t>(k)]; }

    kit::FormValues values;
};

TEST_F(TopAwardsTest, WorkingValuesAndLimitsComeFromTheLeague) {
    // Every slot starts with a leftover 7, so a slot the set-up failed to write would show. Slot
    // 9, past the named values, must come out as 0.
    values.EditValues.fill(7);
    league.TopAwardCount = 4;
    league.GamesToQualify = 9;
    league.AwardThresholdTable[0][0] = 210;
    league.AwardThresholdTable[1][0] = 520;
    league.AwardThresholdTable[2][0] = 610;
    league.SeparateAwardsBySex = 1;
    league.SubsQualify = 0;
    league.RecalcHandicapAwards = 1;
    InitTopAwardsValues(values);
    const int expected[] = {4, 9, 210, 520, 610, 1, 0, 0, 1};
    const int minimums[] = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    // Ten is the team count, and the series rows allow 3 games of 300, so 900. The switches run
    // from 0 to 1.
    const int maximums[] = {10, 300, 300, 900, 900, 1, 1, 1, 1};
    for (int k = 0; k < TopAwardsValueCount; ++k) {
        EXPECT_EQ(Value(k), expected[k]) << k;
        EXPECT_EQ(values.EditMinimums[static_cast<std::size_t>(k)], minimums[k]) << k;
        EXPECT_EQ(values.EditMaximums[static_cast<std::size_t>(k)], maximums[k]) << k;
    }
    EXPECT_EQ(values.EditValues[9], 0);

    // The custom-awards switch is on while either the switch or a defined award says so.
    league.CustomAwardCount = 2;
    InitTopAwardsValues(values);
    EXPECT_EQ(Value(7), 1);
    league.CustomAwardCount = 0;
    // The reverse of the case above: no award is defined, but the stored switch alone turns the
    // slot on.
    league.AwardThresholdTable[3][0] = 1;
    InitTopAwardsValues(values);
    EXPECT_EQ(Value(7), 1);
}

TEST_F(TopAwardsTest, RowSentencesRangesAndFallbacks) {
    EXPECT_EQ(TopAwardsRowText(TopAwardsRowSentence(0), 1, 10),
              "top awards in each category will be listed on standing sheet (1 to 10)");
    EXPECT_EQ(TopAwardsRowText(TopAwardsRowSentence(1), 1, 300),
              "or more games must be bowled to qualify for an award (1 to 300)");
    EXPECT_EQ(TopAwardsRowSentence(2), "or more scratch game statistics will be tracked for each bowler");
    EXPECT_EQ(TopAwardsRowSentence(3), "or more scratch series statistics will be tracked for each bowler");
    EXPECT_EQ(TopAwardsRowSentence(4), TopAwardsRowSentence(3));
    EXPECT_EQ(TopAwardsRowFallback(0), 3);
    league.TeamCount = 2;
    // The fallback for the first row is 3 or the team count, whichever is smaller. The games row
    // below keeps its 3 even with two teams.
    EXPECT_EQ(TopAwardsRowFallback(0), 2);
    EXPECT_EQ(TopAwardsRowFallback(1), 3);
    EXPECT_EQ(TopAwardsRowFallback(3), 500);
    EXPECT_EQ(SeparateAwardsCaptionText("Female", "Male"), "Separate awards for females and males");
    EXPECT_EQ(SeparateAwardsCaptionText("Boy", "Girl"), "Separate awards for boys and girls");
}

TEST_F(TopAwardsTest, NumericEntriesAreRoundedAndOutOfRangeOnesBeep) {
    InitTopAwardsValues(values);  // row 1: 3 of 1..300
    struct Case {
        const char* Text;
        int Result;
        int Beeps;
    };
    // Rounding comes before the range check and takes halves to the even number: 0.6 becomes 1 and
    // is accepted, while 0.4 becomes 0 and is refused. A refused entry gives 3 again even after
    // 300 was accepted, so one call does not affect the next.
    const Case cases[] = {
        {"12", 12, 0}, {"12.5", 12, 0}, {"13.5", 14, 0}, {" 7", 7, 0},  {"300", 300, 0}, {"0", 3, 1},
        {"301", 3, 1}, {"", 3, 1},      {"abc", 3, 1},   {"0.6", 1, 0}, {"0.4", 3, 1},   {"-5", 3, 1},
    };
    for (const Case& c : cases) {
        // The counter adds up across calls, so it is cleared to count each case alone.
        services.Beeps = 0;
        EXPECT_EQ(TakeTopAwardsNumber(values, 1, c.Text), c.Result) << c.Text;
        EXPECT_EQ(services.Beeps, c.Beeps) << c.Text;
    }
    // A stored value outside the limits is brought into them first.
    values.EditValues[0] = 50;
    // Ten teams limit the first row to 10, so the stored 50 is lowered to 10, and that is what the
    // refused "x" gives back.
    EXPECT_EQ(TakeTopAwardsNumber(values, 0, "x"), 10);
}

TEST_F(TopAwardsTest, CategoryWordsAreTrimmedCutOrRestored) {
    EXPECT_EQ(TakeCategoryWord(0, "  Girl  "), "Girl");
    services.ExpectBox(kit::IdOk, "No more than 6 characters");
    // Only the first six letters are kept, once the message has been answered.
    EXPECT_EQ(TakeCategoryWord(1, "Gentlemen"), "Gentle");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "Category");
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask), kit::MbOk);
    // Nothing is left after trimming, so the default word for the second category returns.
    EXPECT_EQ(TakeCategoryWord(1, "   "), "Male");
}

TEST_F(TopAwardsTest, StoringWritesTheSettings) {
    InitTopAwardsValues(values);
    // The numeric slots all get different numbers, so two settings stored in each other's place
    // would be noticed.
    values.EditValues[0] = 5;
    values.EditValues[1] = 9;
    values.EditValues[2] = 220;
    values.EditValues[3] = 550;
    values.EditValues[4] = 650;
    values.EditValues[5] = 1;
    values.EditValues[6] = 1;
    values.EditValues[7] = 1;
    values.EditValues[8] = 1;
    StoreTopAwards(values, "Boy", "Girl");
    EXPECT_EQ(league.TopAwardCount, 5);
    EXPECT_EQ(league.GamesToQualify, 9);
    EXPECT_EQ(league.AwardThresholdTable[0][0], 220);
    EXPECT_EQ(league.AwardThresholdTable[1][0], 550);
    EXPECT_EQ(league.AwardThresholdTable[2][0], 650);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 1);
    EXPECT_EQ(league.SeparateAwardsBySex, 1);
    EXPECT_EQ(league.SubsQualify, 1);
    EXPECT_EQ(league.CategoryWords[0], "Boy");
    EXPECT_EQ(league.CategoryWords[1], "Girl");
    EXPECT_EQ(league.RecalcHandicapAwards, 1);
}

TEST_F(TopAwardsTest, HandicapRecalculationIsKeptOnlyWhenMoreGamesThanASeriesAreNeeded) {
    struct Case {
        int Games;
        int Check;
        int Stored;
    };
    // A series has three games, so 3 is not enough and 4 is the first count that keeps the switch.
    // The last case shows that enough games do not turn it on by themselves.
    for (const Case& c : {Case{3, 1, 0}, Case{4, 1, 1}, Case{9, 1, 1}, Case{9, 0, 0}}) {
        // The previous case has already changed the league, so the slots are loaded again and the
        // two under test are then overwritten.
        InitTopAwardsValues(values);
        values.EditValues[1] = c.Games;
        values.EditValues[8] = c.Check;
        StoreTopAwards(values, "Female", "Male");
        EXPECT_EQ(league.RecalcHandicapAwards, c.Stored) << c.Games << " " << c.Check;
    }
}

TEST_F(TopAwardsTest, ClearingCustomAwardsAsksOnlyWhenAwardsAreDefined) {
    // None defined: no question, switched off.
    league.AwardThresholdTable[3][0] = 1;
    InitTopAwardsValues(values);
    values.EditValues[7] = 0;
    StoreTopAwards(values, "Female", "Male");
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_EQ(league.AwardThresholdTable[3][0], 0);

    // Defined, answered Yes: deleted.
    league.CustomAwardCount = 3;
    league.AwardThresholdTable[1][2] = 150;
    InitTopAwardsValues(values);
    // Loading turned this slot on because awards are defined. Setting it to 0 stands for the user
    // clearing the check box.
    values.EditValues[7] = 0;
    services.ExpectBox(kit::IdYes, "Do you want to delete the custom awards that you previously defined?");
    StoreTopAwards(values, "Female", "Male");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "CUSTOM AWARDS");
    // The whole style is compared here, not just the button and icon bits.
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    EXPECT_EQ(league.CustomAwardCount, 0);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 0);
    EXPECT_EQ(league.AwardThresholdTable[1][2], 150);  // the rows stay; they no longer count

    // Defined, answered No: kept and switched on again.
    league.CustomAwardCount = 3;
    InitTopAwardsValues(values);
    values.EditValues[7] = 0;
    services.ExpectBox(kit::IdNo, "CUSTOM AWARDS");
    StoreTopAwards(values, "Female", "Male");
    EXPECT_EQ(league.CustomAwardCount, 3);
    // The switch is stored as 1 although the slot was 0, so the setting still agrees with the
    // three awards that were kept.
    EXPECT_EQ(league.AwardThresholdTable[3][0], 1);
}

}  // namespace
