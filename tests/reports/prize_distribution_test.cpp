// The team prize money distribution: the prize tables by position and by points, and the report's layout
// against golden files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/money_league.h"
#include "reports/prize_distribution.h"
#include "support/golden.h"

namespace {

// Checks how a sum of team prize money is divided among the teams and how the division is printed.
// RoundPrize is tried directly; the other tests change the league and its statistics in memory,
// run report type 16 through RunToFile, and then either read the prize column back with Prizes or
// compare the whole text with a golden file. The golden tests work on the league as the fixture
// leaves it, the others on the four teams of UseFourTeams.
TEST(PrizeRounding, HalvesGoToTheEvenMultiple) {
    // With a rounding of 5, 332.5 is 66.5 multiples and goes to 66, giving 330, while 337.5 is
    // 67.5 multiples and goes to 68, giving 340. A rounding of 0 leaves the amount as it is.
    struct Case {
        float prize;
        double rounding;
        float rounded;
    } cases[] = {{12.5f, 1, 12},   {13.5f, 1, 14},   {333.3333f, 1, 333}, {166.6667f, 5, 165}, {332.5f, 5, 330},
                 {337.5f, 5, 340}, {-25.4f, 1, -25}, {7.77f, 0.25, 7.75}, {42.42f, 0, 42.42f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundPrize(c.prize, c.rounding), c.rounded) << c.prize;
}

class PrizeDistribution : public MoneyLeagueTest {
protected:
    // Four teams with the given points in session 2 only, 1,000.00 to share.
    void UseFourTeams(std::initializer_list<float> points) {
        league.TeamCount = league.TeamSlotCount = 4;
        league.TeamPrizeMoney = 1000;
        league.PrizesAtSplits = 0;
        int t = 1;
        for (float p : points) {
            league.StatTable[Team(t)][StatPointsWon] = p;
            league.StatTable[Team(t)][StatPointsLost] = 30 - p;
            // Pins fall from 4990 for team 1 to 4960 for team 4, so teams level on points still
            // differ in pins.
            league.StatTable[Team(t)][StatPinsPlusHandicap] = 5000 - 10 * static_cast<float>(t);
            ++t;
        }
    }

    // The session prizes (columns 60-69) of the report's team lines, in standing order.
    static std::vector<std::string> Prizes(const std::string& text) {
        std::vector<std::string> prizes;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            // A team line is told from headings and totals by its length and by a digit in the
            // third column.
            if (line.size() >= 79 && line[2] >= '0' && line[2] <= '9') {
                const std::string prize = line.substr(59, 10);
                prizes.push_back(prize.substr(prize.find_first_not_of(' ')));
            }
            // When the last line has no line end, end is the text's size, so this steps past it
            // and the loop stops.
            start = end + 2;
        }
        return prizes;
    }
};

TEST_F(PrizeDistribution, ByPositionEachPlaceGetsTheDifferenceMoreThanTheNext) {
    UseFourTeams({30, 20, 10, 0});
    league.PositionDifference = 50;
    league.PrizeRounding = 1;
    const std::string text = RunToFile(16);
    // The mean prize is 1000 / 4 = 250 and the places lie 50 apart around it: 250 + 75, + 25, - 25
    // and - 75.
    EXPECT_EQ(Prizes(text), (std::vector<std::string>{"$325.00", "$275.00", "$225.00", "$175.00"}));
    EXPECT_NE(text.find("TOTAL" + FormatMoneyRight(1000, 10, 1) + FormatMoneyRight(1000, 10, 1)), std::string::npos)
        << text;
}

TEST_F(PrizeDistribution, ByPointsEachTeamGetsItsShareRoundedToTheAmount) {
    struct Case {
        // Of 60 points in all, 20 earn 333.33 and 10 earn 166.67; to multiples of 5 these become
        // 335 and 165.
        double rounding;
        std::vector<std::string> prizes;
    } cases[] = {{1, {"$500.00", "$333.00", "$167.00", "$0.00"}}, {5, {"$500.00", "$335.00", "$165.00", "$0.00"}}};
    for (const Case& c : cases) {
        UseFourTeams({30, 20, 10, 0});
        league.PrizesByPosition = 0;
        league.PrizeRounding = c.rounding;
        EXPECT_EQ(Prizes(RunToFile(16)), c.prizes) << c.rounding;
    }
}

TEST_F(PrizeDistribution, ByPointsWithoutPointsEveryPrizeIsZeroAndTeamsLevelOnPointsShareAlike) {
    UseFourTeams({0, 0, 0, 0});
    league.PrizesByPosition = 0;
    // With no points won the shares have a total of zero to divide by; the prizes must still print
    // as amounts.
    EXPECT_EQ(Prizes(RunToFile(16)), (std::vector<std::string>{"$0.00", "$0.00", "$0.00", "$0.00"}));
    UseFourTeams({20, 10, 20, 0});
    EXPECT_EQ(Prizes(RunToFile(16)), (std::vector<std::string>{"$400.00", "$400.00", "$200.00", "$0.00"}));
}

TEST_F(PrizeDistribution, ADifferenceTooLargeForTheMoneyPrintsNegativePrizes) {
    UseFourTeams({30, 20, 10, 0});
    league.PositionDifference = 400;
    league.PrizeRounding = 1;
    // The first place gets 250 + 1.5 x 400 = 850 and the last 250 - 600 = -350; the four still add
    // up to 1000.
    EXPECT_EQ(Prizes(RunToFile(16)), (std::vector<std::string>{"$850.00", "$450.00", "$50.00", "-$350.00"}));
}

TEST_F(PrizeDistribution, AtSplitsEverySessionPlayedSharesTheMoneyAndTheStatisticsStayAsTheyWere) {
    // The copy is taken before the run, so that any change the report leaves behind in the
    // statistics shows up.
    const auto before = league.StatTable;
    const std::string text = RunToFile(16);
    ExpectMatchesGolden("prize_distribution_splits.txt", text);
    EXPECT_NE(text.find("SESSION 1 OF 2"), std::string::npos);
    EXPECT_EQ(league.StatTable, before);
}

TEST_F(PrizeDistribution, WithoutSplitsOnlyTheCurrentSessionGetsTheWholeMoney) {
    league.PrizesAtSplits = 0;
    league.PrizesByPosition = 0;
    league.HandicapMethod = 1;
    const std::string text = RunToFile(16);
    ExpectMatchesGolden("prize_distribution_current_by_points.txt", text);
    EXPECT_EQ(text.find("SESSION 1 OF 2"), std::string::npos);
}

}  // namespace
