// The standing sheet's award order without its form: captions, shown places, the check and the storing.
#include "rules/award_order.h"

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_helpers.h"
#include "support/league_fixture.h"

namespace {

class AwardOrderTest : public LeagueTest {};

// Values go in from row 0 on, one a row. The index is not checked against the size of
// PriorityTexts, so the list may hold no more values than there are rows; a shorter list leaves
// the later rows as the declaration made them.
PriorityTexts Texts(std::initializer_list<const char*> values) {
    PriorityTexts texts;
    std::size_t i = 0;
    for (const char* value : values) texts[i++] = value;
    return texts;
}

TEST_F(AwardOrderTest, CaptionsComeFromTheStatisticNamesAndThresholds) {
    const char* tenPin[] = {"1. High Scratch Game",       "2. High Scratch Series",     "3. High Handicap Game",
                            "4. High Handicap Series",    "5. Current Average",         "6. Scratch Games Over 200",
                            "7. Scratch Series Over 500", "8. Scratch Series Over 600", "9. Average (% Improved)",
                            "10. Match Points Won"};
    for (int row = 0; row < AwardCategoryCount; ++row) EXPECT_EQ(AwardCategoryCaption(row), tenPin[row]);

    // StatNames is looked up by award code, not by row: in the standard order row 5 has code 1 and
    // row 6 has code 3. Row 7 has another code, so its words stay although its threshold changes.
    league.StatNames[1] = "Games Above";
    league.StatNames[3] = "Sets Above";
    league.AwardThresholdTable[0][0] = 150;
    league.AwardThresholdTable[1][0] = 400;
    // The sign takes the place of the space between name and number: 150 is shown as " 150", but
    // -1 follows the name directly.
    league.AwardThresholdTable[2][0] = -1;
    EXPECT_EQ(AwardCategoryCaption(5), "6. Games Above 150");
    EXPECT_EQ(AwardCategoryCaption(6), "7. Sets Above 400");
    EXPECT_EQ(AwardCategoryCaption(7), "8. Scratch Series Over-1");
}

TEST_F(AwardOrderTest, TheStandardOrderShowsOneToTenFromTopToBottom) {
    SetDefaultAwardPriority();
    PriorityTexts texts =
        Texts({"Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1"});
    // The Text1 filler proves that the call writes each of the ten rows. The number has one space
    // in front whatever its length, so place 10 reads " 10".
    FillPriorityTexts(texts);
    EXPECT_EQ(texts, Texts({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10"}));
}

TEST_F(AwardOrderTest, UnknownCodesCountAsRowZeroAndUnplacedRowsKeepTheirText) {
    // Places 1..10 hold codes 0, 99 (unknown), 4, 6, 11, 1, 3, 5, 9, 7: nobody holds code 2 (row 1).
    league.AwardPriority = {};
    const int codes[] = {0, 99, 4, 6, 11, 1, 3, 5, 9, 7};
    for (int k = 0; k < 10; ++k) league.AwardPriority[static_cast<std::size_t>(k)] = codes[k];
    PriorityTexts texts =
        Texts({"Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1", "Text1"});
    FillPriorityTexts(texts);
    // Two places lead to row 0: code 0 in place 1 and the unknown 99 in place 2. The later place
    // overwrites the earlier one, so 2 is shown and no row shows 1.
    EXPECT_EQ(texts[0], " 2");
    EXPECT_EQ(texts[1], "Text1");
    EXPECT_EQ(texts[2], " 3");
    EXPECT_FALSE(ValidatePriorityOrder(texts));
}

TEST_F(AwardOrderTest, AnOrderIsValidOnlyWithEachNumberOneToTen) {
    struct Case {
        PriorityTexts Texts;
        bool Valid;
    };
    const Case cases[] = {
        {Texts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), true},
        {Texts({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}), true},
        // Leading numeric parts: 01 reads 1, "7 " reads 7, "3x" reads 3.
        {Texts({"01", "2", "3x", "4", "5", "6", "7 ", "8", "9", " 10"}), true},
        {Texts({"1", "2", "3", "4", "5", "5", "7", "8", "9", "10"}), false},
        {Texts({"0", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), false},
        {Texts({"11", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), false},
        {Texts({"", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), false},
        {Texts({"1.5", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), false},
    };
    // The texts of rows 0 and 5 together differ from case to case, so they name the failing one:
    // "1 5" is the repeated 5, "0 6" the number below the range.
    for (const Case& c : cases) EXPECT_EQ(ValidatePriorityOrder(c.Texts), c.Valid) << c.Texts[0] << " " << c.Texts[5];
}

TEST_F(AwardOrderTest, StoringPutsEachRowsCategoryInItsPlace) {
    // The texts go by row and the table by place: row 2 says 1, so its code 4 lands in
    // AwardPriority[0], and row 0 says 2, so its code 0 lands in AwardPriority[1]. The two flags
    // become OneAwardPerCategory and OneAwardOverall, in that order.
    StorePriorityOrder(Texts({"2", "3", "1", "4", "5", "6", "7", "8", "9", "10"}), true, false);
    const int expected[] = {4, 0, 2, 6, 11, 1, 3, 5, 9, 7};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(league.AwardPriority[static_cast<std::size_t>(k)], expected[k]) << k;
    EXPECT_EQ(league.OneAwardPerCategory, 1);
    EXPECT_EQ(league.OneAwardOverall, 0);
    // Shown again, the rows read 2, 3, 1.
    PriorityTexts texts;
    FillPriorityTexts(texts);
    EXPECT_EQ(texts[0], " 2");
    EXPECT_EQ(texts[1], " 3");
    EXPECT_EQ(texts[2], " 1");
}

TEST_F(AwardOrderTest, ResettingGivesTheStandardOrderAndNoLimitsAndLeavesLaterCells) {
    // Filling the whole table with 3 shows how far the reset writes: the ten places change and
    // cell 10 must still hold 3.
    league.AwardPriority.fill(3);
    league.OneAwardPerCategory = 1;
    league.OneAwardOverall = 1;
    ResetAwardOptions();
    const int standard[] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(league.AwardPriority[static_cast<std::size_t>(k)], standard[k]);
    EXPECT_EQ(league.AwardPriority[10], 3);
    EXPECT_EQ(league.OneAwardPerCategory, 0);
    EXPECT_EQ(league.OneAwardOverall, 0);
}

}  // namespace
