// Vacancy, absent-regular and win-forfeit scores: the tables of the sex, the whole average, points or percent
// and the clamp at 0.
#include <gtest/gtest.h>

#include "store/league.h"
#include "weekly/automatic_scores.h"
#include "weekly/week_league.h"

// Checks the scores given to a bowler who did not bowl, using one bowler of team 1 in a two-team
// league. SetUp fixes the vacancy score and deductions, SetName gives the bowler an average and a
// sex in league.StatTable, and each test compares the computed score with one worked out by hand.
// The score functions take only a name index and read everything else from the shared league, so a
// test must set its options before the call.
class AutomaticScores : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        MakeLeague(2, 1, 1);
        // In these three tables index 0 is the female entry and index 1 the male one; the tests
        // use different values for each, so a mix-up shows.
        league.VacancyScore = {110, 125, 0};
        league.AbsenteeDeduction = {15, 10, 0};
        league.WinForfeitDeduction = {20, 10, 0};
        league.GameParameters = {300, 3, 0, 0};
    }
    void SetName(float average, float sex) {
        league.StatTable[Bowler(1, 1)][StatCurrentAverage] = average;
        league.StatTable[Bowler(1, 1)][StatSexOrPosition] = sex;
    }
};

TEST_F(AutomaticScores, VacancyScoresTheVacancyScoreOfItsSex) {
    const struct {
        float Sex;
        // The stored sex is a float and goes to the nearest index: 0.6 takes entry 1 (125), 0.4
        // takes entry 0 (110).
        int Expected;
    } cases[] = {{0, 110}, {1, 125}, {0.6f, 125}, {0.4f, 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sex);
        SetName(180, c.Sex);
        EXPECT_EQ(ComputeVacancyScore(Bowler(1, 1)), c.Expected);
    }
}

TEST_F(AutomaticScores, AbsentRegularScoresTheWholeAverageLessTheDeduction) {
    const struct {
        const char* What;
        int Percent, RoundUp;
        float Average, Sex;
        int Expected;
    } cases[] = {
        {"male, points", 0, 0, 145, 1, 135},
        {"female, points", 0, 0, 145, 0, 130},
        {"whole part of the average", 0, 0, 145.9f, 1, 135},
        {"average rounded up by the sport first", 0, 1, 145.5f, 1, 136},
        // floor(0.9 x 145 + 0.5) = floor(131)
        {"male, percent", 1, 0, 145, 1, 131},
        // floor(0.85 x 150 + 0.5) = floor(128)
        {"female, percent, half", 1, 0, 150, 0, 128},
        {"female, percent", 1, 0, 151, 0, 128},  // 128.35 + 0.5
        {"deduction above the average, points", 0, 0, 8, 1, 0},
        {"average 0, points", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        league.AbsenteePercentOption = c.Percent;
        // Element 3 switches the rounding up of averages: 145.5 counts as 146 with it, giving 136
        // after the male 10.
        league.GameParameters[3] = c.RoundUp;
        SetName(c.Average, c.Sex);
        EXPECT_EQ(ComputeAbsenteeScore(Bowler(1, 1)), c.Expected);
    }
}

// 150 less 120 percent would be -30, so the clamp at 0 has to cover the percent branch too.
TEST_F(AutomaticScores, PercentDeductionAboveAHundredGivesZero) {
    league.AbsenteePercentOption = 1;
    league.AbsenteeDeduction[1] = 120;
    SetName(150, 1);
    EXPECT_EQ(ComputeAbsenteeScore(Bowler(1, 1)), 0);
}

// Unlike the absentee score, this one keeps the fraction of the average and rounds only the
// result, with halves going to the even number: 151.5 - 10 = 141.5 gives 142.
TEST_F(AutomaticScores, WinForfeitScoreTakesTheOpponentsAverageAndSex) {
    const struct {
        const char* What;
        int Percent;
        float Average, Sex;
        int Expected;
    } cases[] = {
        {"female, points", 0, 150.5f, 0, 130},                                                 // round(130.5) to even
        {"male, points", 0, 151.5f, 1, 142},                                                   // round(141.5) to even
        {"female, percent", 1, 150, 0, 120},         {"male, percent, half", 1, 145, 1, 130},  // round(130.5) to even
        {"deduction above the average", 0, 6, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        league.WinForfeitPercentOption = c.Percent;
        SetName(c.Average, c.Sex);
        EXPECT_EQ(ComputeWinForfeitScore(Bowler(1, 1)), c.Expected);
    }
}

TEST_F(AutomaticScores, NameOutsideTheTableScoresZero) {
    EXPECT_EQ(ComputeVacancyScore(-1), 0);
    EXPECT_EQ(ComputeAbsenteeScore(2101), 0);
    EXPECT_EQ(ComputeWinForfeitScore(-5), 0);
}
