// The classification ends without their form: loading, normalising, checking a typed end, the commit and texts.
#include "setup/class_ends.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_helpers.h"
#include "support/league_fixture.h"

namespace {

// Exercises the arithmetic of the classification ends on a kit::FormValues scratch, with no
// window. LoadClassEndScratch fills the scratch from the league, NormalizeClassEndScratch makes
// the ends fall and sets limits and count, CheckedClassEnd judges typed text against those limits,
// and CommitClassEnds writes ends and count back. A case loads first, then normalises before it
// relies on the falling limits or the count.
class ClassEndsTest : public LeagueTest {
protected:
    void Load(std::vector<int> stored) {
        league.GameParameters[0] = 300;
        // Clears the ends of an earlier load, so entries past the given ones are 0. The list must
        // not be longer than ClassEnds, as the copy does not check.
        league.ClassEnds.fill(0);
        for (std::size_t i = 0; i < stored.size(); ++i) league.ClassEnds[i] = stored[i];
        LoadClassEndScratch(ends);
    }
    std::vector<int> Values(std::size_t count) const {
        return std::vector<int>(ends.EditValues.begin(), ends.EditValues.begin() + static_cast<long>(count));
    }

    kit::FormValues ends;
};

TEST_F(ClassEndsTest, LoadingTakesTheEndsWithLimitsUpToTheMaximumScore) {
    Load({300, 180, 160});
    EXPECT_EQ(Values(4), (std::vector<int>{300, 180, 160, 0}));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ends.EditMinimums[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(ends.EditMaximums[static_cast<std::size_t>(i)], 300);
    }
}

TEST_F(ClassEndsTest, NormalisingMakesTheEndsFallAndCountsTheClasses) {
    struct Case {
        std::vector<int> Before;
        int Changed;  // entry set before normalising, -1 for none
        int NewEnd;
        std::vector<int> After;
        int Count;
    };
    const Case cases[] = {
        {{300, 180, 170, 165}, 1, 160, {300, 160, 159, 158, 0}, 4},
        {{300, 180, 160, 150}, 1, 155, {300, 155, 154, 150, 0}, 4},
        {{300, 180, 170, 165}, 1, 0, {300, 0, 0, 0, 0}, 1},
        {{300, 200, 200}, -1, 0, {300, 200, 199, 0}, 3},
        {{300, 0}, -1, 0, {300, 0, 0}, 1},
        {{300, 2, 5, 9}, -1, 0, {300, 2, 1, 0, 0}, 3},
        {{300, 1, 1}, -1, 0, {300, 1, 0, 0}, 2},
    };
    // An end not below the one before it becomes that one less 1, but not under 0: after 160, 170
    // becomes 159 and 165 becomes 158. Lower ends stay, as 150 does after 154. The count is the
    // number of ends above 0.
    for (const Case& c : cases) {
        Load(c.Before);
        if (c.Changed >= 0) ends.EditValues[static_cast<std::size_t>(c.Changed)] = c.NewEnd;
        NormalizeClassEndScratch(ends);
        EXPECT_EQ(Values(c.After.size()), c.After);
        EXPECT_EQ(ends.FormState[0], c.Count);
        // Behind an end of 0 the next maximum is therefore -1.
        for (std::size_t i = 1; i < 12; ++i) EXPECT_EQ(ends.EditMaximums[i], ends.EditValues[i - 1] - 1);
    }
    EXPECT_EQ(ClassCountText(ends), "Classes: 2");
}

TEST_F(ClassEndsTest, TypedEndOutsideItsLimitsGivesTheFormerEnd) {
    Load({300, 180});
    NormalizeClassEndScratch(ends);
    struct Case {
        const char* Text;
        int End;
        bool OutOfLimits;
    };
    // Entry 1 may run from 0 to 299, one below the 300 before it. Leading digits are read, letters
    // alone give 0, and halves go to the even number: 170.5 to 170, 171.5 to 172.
    const Case cases[] = {{"300", 180, true}, {"299", 299, false}, {"0", 0, false},       {"  150xyz", 150, false},
                          {"abc", 0, false},  {"-1", 180, true},   {"170.5", 170, false}, {"171.5", 172, false}};
    for (const Case& c : cases) {
        bool outOfLimits = false;
        // The call only returns the end: "-1" still gives back 180 after "299" was accepted.
        EXPECT_EQ(CheckedClassEnd(ends, 1, c.Text, outOfLimits), c.End) << c.Text;
        EXPECT_EQ(outOfLimits, c.OutOfLimits) << c.Text;
    }
}

TEST_F(ClassEndsTest, CommitStoresEndsAndCountThenClassesFollowTheAverages) {
    Load({300, 180, 160});
    NormalizeClassEndScratch(ends);
    CommitClassEnds(ends);
    EXPECT_EQ(league.ClassCount, 3);
    EXPECT_EQ(league.ClassEnds[1], 180);
    EXPECT_EQ(league.ClassEnds[2], 160);
    // Against ends of 300, 180 and 160, 170 is within class 2 but above class 3's end, 150 falls
    // in class 3, and 250 is above 180, so class 1.
    const std::array<std::pair<float, int>, 3> averages = {{{170, 2}, {150, 3}, {250, 1}}};
    for (const auto& [average, expected] : averages) {
        league.StatTable[5][StatCurrentAverage] = average;
        EXPECT_EQ(ClassifyByAverage(5), expected) << average;
    }
}

TEST_F(ClassEndsTest, ReclassifyQuestionUsesTheSportsWordForPlayers) {
    league.SportTerms[5] = "Bowlers";
    EXPECT_EQ(ReclassifyQuestionText(), "Do you want to reclassify all bowlers now?\r\n");
    EXPECT_EQ(ReclassifyQuestionCaption(), "RECLASSIFY BOWLERS");
}

}  // namespace
