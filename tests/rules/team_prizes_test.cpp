// The team prize setup without its form: money texts, working amounts, entry checks, fees and storing.
#include "rules/team_prizes.h"

#include <gtest/gtest.h>

#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/league_fixture.h"

namespace {

// Runs the prize calculations with no form. The league holds the settings in dollars and `values`
// holds the working amounts in cents, so a test sets the league, calls InitTeamPrizeAmounts to
// convert, and then calls UpdatePrizeAmounts or CheckPrizeAmount on the result.
class TeamPrizesTest : public LeagueTest {
protected:
    int Amount(int k) const { return values.EditValues[static_cast<std::size_t>(k)]; }
    // Takes dollars and changes only the league. Amounts already in `values` stay as they were
    // until InitTeamPrizeAmounts is called again.
    static void SetPrizes(float total, float expense, float teams, float difference, double rounding) {
        league.TotalMoneyAvailable = total;
        league.LeagueExpenseMoney = expense;
        league.TeamPrizeMoney = teams;
        league.PositionDifference = difference;
        league.PrizeRounding = rounding;
    }

    kit::FormValues values;
};

TEST_F(TeamPrizesTest, MoneyTextsAndReadings) {
    // The picture "#,.00": no digit before the point below one dollar.
    struct Shown {
        long long Cents;
        const char* Text;
    };
    // Only a whole-dollar part of zero is dropped, and the sign stays in front of the point, so
    // -29 cents shows as "-.29" while 100 cents keeps its "1".
    const Shown shown[] = {{0, ".00"},
                           {29, ".29"},
                           {99, ".99"},
                           {100, "1.00"},
                           {100000, "1,000.00"},
                           {10000000, "100,000.00"},
                           {123456789, "1,234,567.89"},
                           {-505, "-5.05"},
                           {-29, "-.29"}};
    for (const Shown& c : shown) EXPECT_EQ(MoneyPictureText(c.Cents), c.Text) << c.Cents;
    struct Case {
        const char* Text;
        long long Cents;
    };
    // In binary floating point 0.29 times 100 falls just under 29, so simply cutting the product
    // would lose a cent. Dollar signs, commas and outer blanks are skipped, and text without a
    // number counts as 0.
    const Case cases[] = {
        {"12.345", 1234}, {"0.29", 29},   {"$1,000", 100000}, {" $ 5,000.00 ", 500000}, {"abc", 0}, {"", 0},
        {"83.33", 8333},  {"1.005", 100}, {"0.07", 7},        {"99999.99", 9999999}};
    for (const Case& c : cases) EXPECT_EQ(DollarsToCents(ReadMoneyText(c.Text)), c.Cents) << c.Text;
    EXPECT_EQ(SettingToCents(0.125), 12);  // halves to the even cent
    // 13.5 cents goes up to 14 while 12.5 went down to 12. Together the two lines rule out both
    // plain cutting and always rounding halves up.
    EXPECT_EQ(SettingToCents(0.135), 14);
    // 1e12 dollars is 1e14 cents, too much for 32 bits, so the result stops at the largest int
    // instead of wrapping.
    EXPECT_EQ(SettingToCents(1e12), INT32_MAX);
}

TEST_F(TeamPrizesTest, OpeningTakesTheSettingsInCentsWithFallbacks) {
    league.TeamCount = 12;
    SetPrizes(5000, 500, 1000, 5, 1);
    InitTeamPrizeAmounts(values);
    // The first five are the settings times 100. The last two are derived: 5,000 less 500 of
    // expenses leaves 4,500 available, and less 1,000 for the teams leaves 3,500.
    const int amounts[] = {500000, 50000, 100000, 500, 100, 450000, 350000};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Amount(k), amounts[k]) << k;
    // The fallbacks repeat the opening amounts except for the rounding, which falls back to one
    // cent although the league's setting is 100 cents.
    const int fallbacks[] = {500000, 50000, 100000, 500, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(values.EditDefaults[static_cast<std::size_t>(k)], fallbacks[k]) << k;
    EXPECT_EQ(values.EditMinimums[PrizeRoundTo], 1);
    EXPECT_EQ(values.EditMinimums[PrizeDifference], 0);
    EXPECT_EQ(values.EditMaximums[PrizeTotal], MaximumTotalCents);
}

TEST_F(TeamPrizesTest, ShowingTheMoneyLowersWhatExceedsItsLimit) {
    league.TeamCount = 12;
    // The limits form a chain: expenses of 1,200 drop to the total of 1,000, which leaves nothing
    // available, so the team prizes and then both amounts limited by them drop to 0. Each limit
    // has to be worked out from the amount already lowered before it.
    SetPrizes(1000, 1200, 5000, 100, 90);
    InitTeamPrizeAmounts(values);
    UpdatePrizeAmounts(values);
    EXPECT_EQ(Amount(PrizeExpense), 100000);  // lowered to the total
    EXPECT_EQ(Amount(PrizeAvailable), 0);
    EXPECT_EQ(Amount(PrizeTeams), 0);  // lowered to the money available
    EXPECT_EQ(Amount(PrizeDifference), 0);
    EXPECT_EQ(Amount(PrizeRoundTo), 0);

    // 12 teams and 1,000.00 of team prizes: at most 83.33 between positions and for the rounding.
    SetPrizes(2000, 500, 1000, 100, 90);
    InitTeamPrizeAmounts(values);
    UpdatePrizeAmounts(values);
    EXPECT_EQ(Amount(PrizeAvailable), 150000);
    EXPECT_EQ(Amount(PrizeOther), 50000);
    EXPECT_EQ(values.EditMaximums[PrizeExpense], 200000);
    EXPECT_EQ(values.EditMaximums[PrizeTeams], 150000);
    // 100,000 cents over 12 teams is 8,333.33, cut to whole cents.
    EXPECT_EQ(values.EditMaximums[PrizeDifference], 8333);
    EXPECT_EQ(Amount(PrizeDifference), 8333);
    EXPECT_EQ(Amount(PrizeRoundTo), 8333);

    // No teams: the difference and the rounding are held at 0.
    league.TeamCount = 0;
    // InitTeamPrizeAmounts is not called again, so the new team count takes effect through the
    // update alone.
    UpdatePrizeAmounts(values);
    EXPECT_EQ(Amount(PrizeDifference), 0);
    EXPECT_EQ(Amount(PrizeRoundTo), 0);
}

// The rounding is held at 0 while the team prize money comes to less than a cent a team; when the money makes room,
// it is raised to its minimum of one cent, as silently as it is lowered.
TEST_F(TeamPrizesTest, ShowingTheMoneyHoldsOrRaisesTheRounding) {
    league.TeamCount = 12;
    SetPrizes(2000, 500, 0, 5, 1);
    InitTeamPrizeAmounts(values);
    UpdatePrizeAmounts(values);
    EXPECT_EQ(Amount(PrizeRoundTo), 0);
    // The minimum has to drop together with the maximum, since a range from 1 to 0 would accept no
    // entry. With both at 0, the ".00" typed below passes without a message.
    EXPECT_EQ(values.EditMinimums[PrizeRoundTo], 0);
    EXPECT_EQ(values.EditMaximums[PrizeRoundTo], 0);
    CheckPrizeAmount(values, PrizeRoundTo, ".00");
    EXPECT_TRUE(services.Shown.empty());

    // Changes the working amount, not the league, because the update works from `values`. 120,000
    // cents over 12 teams gives the new maximum of 10,000.
    values.EditValues[PrizeTeams] = 120000;
    UpdatePrizeAmounts(values);
    EXPECT_EQ(Amount(PrizeRoundTo), 1);
    EXPECT_EQ(values.EditMinimums[PrizeRoundTo], 1);
    EXPECT_EQ(values.EditMaximums[PrizeRoundTo], 10000);
    EXPECT_EQ(services.Beeps, 0);
}

TEST_F(TeamPrizesTest, AnAmountOutsideItsLimitsTakesTheFallbackAfterTheMessage) {
    league.TeamCount = 12;
    SetPrizes(2000, 500, 1000, 50, 1);
    InitTeamPrizeAmounts(values);
    UpdatePrizeAmounts(values);
    CheckPrizeAmount(values, PrizeTotal, "$2,500.50");
    EXPECT_EQ(Amount(PrizeTotal), 250050);
    EXPECT_EQ(services.Beeps, 0);

    // The answer is prepared before the call that opens the box. The entry of 90 dollars is 9,000
    // cents, above the limit of 8,333.
    services.ExpectBox(kit::IdOk, "Out of Range");
    CheckPrizeAmount(values, PrizeDifference, "90");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "Number must be between .00 and 83.33");
    // With the icon bits included in the mask, equality with MbOk shows a single OK button and no
    // icon.
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask), kit::MbOk);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Amount(PrizeDifference), 5000);

    // Not a number reads 0: accepted for the difference, below the rounding's minimum of one cent.
    CheckPrizeAmount(values, PrizeDifference, "x");
    EXPECT_EQ(Amount(PrizeDifference), 0);
    services.ExpectBox(kit::IdOk, "Number must be between .01 and 83.33");
    CheckPrizeAmount(values, PrizeRoundTo, "x");
    EXPECT_EQ(Amount(PrizeRoundTo), 1);

    services.ExpectBox(kit::IdOk, "Number must be between .00 and 100,000.00");
    CheckPrizeAmount(values, PrizeTotal, "100000.01");
    // The fallback is the opening amount of 2,000.00, not the 2,500.50 accepted earlier in this
    // test.
    EXPECT_EQ(Amount(PrizeTotal), 200000);
}

TEST_F(TeamPrizesTest, CollectedFeesSumTheFeesStatisticOfRostersAndSubstitutes) {
    EXPECT_EQ(SumCollectedFees(), 0);
    EXPECT_EQ(services.Beeps, 0);

    league.ExtraStatCount = 3;
    league.ExtraStatAbbrevs[0] = "GAMES";
    league.ExtraStatAbbrevs[1] = "FEE  ";
    // "FEE" alone does not match. Case and the leading blank are ignored for this one, so the fees
    // are in the third extra column, index 2.
    league.ExtraStatAbbrevs[2] = " fees";  // found in any case, as the reports find it
    EXPECT_EQ(SumCollectedFees(), 0);      // no player: the sum is 0
    EXPECT_EQ(services.Beeps, 1);

    league.WeeklyFee = 12.5f;
    league.TeamCount = 2;
    league.PlayersPerTeam = 2;
    league.RosterTable[1] = {};
    // Slot 0 of a roster row holds the team's own statistics row, and the players follow from slot
    // 1. Substitutes are also listed from index 1.
    league.RosterTable[1][0] = 1;
    league.RosterTable[1][1] = 3;
    league.RosterTable[1][2] = 4;
    league.RosterTable[2][0] = 2;
    league.RosterTable[2][1] = 5;
    league.RosterTable[2][2] = 6;
    league.SubCount = 1;
    league.SubList[1] = 7;
    const std::size_t column = StatFirstExtra + 2;
    league.StatTable[1][column] = 100;  // a team's own row is not counted
    league.StatTable[3][column] = 4;
    league.StatTable[4][column] = 3;
    league.StatTable[5][column] = 2;
    league.StatTable[6][column] = 0;
    league.StatTable[7][column] = 1;
    league.StatTable[3][StatFirstExtra + 1] = 50;  // another statistic
    // The weeks are 4 + 3 from the first team, 2 + 0 from the second and 1 from the substitute.
    // The 100 and the 50 must stay out of the sum.
    EXPECT_EQ(SumCollectedFees(), 12500);          // 12.50 x 10 weeks
    league.WeeklyFee = 0.29f;
    // As a float, 0.29 lies slightly below its decimal value, so cutting instead of rounding would
    // not reach 290.
    EXPECT_EQ(SumCollectedFees(), 290);
}

TEST_F(TeamPrizesTest, OkStoresTheDollarsAsTyped) {
    // The texts are total, expenses, team prizes, difference and rounding. A difference of zero is
    // stored as 10 dollars and a rounding of zero as one cent.
    StoreTeamPrizes({"5,000.00", "500.00", "1,000.00", "0.00", "0"}, false, true);
    EXPECT_FLOAT_EQ(league.TotalMoneyAvailable, 5000);
    EXPECT_FLOAT_EQ(league.LeagueExpenseMoney, 500);
    EXPECT_FLOAT_EQ(league.TeamPrizeMoney, 1000);
    EXPECT_FLOAT_EQ(league.PositionDifference, 10);
    EXPECT_DOUBLE_EQ(league.PrizeRounding, 0.01);
    EXPECT_EQ(league.PrizesByPosition, 0);
    EXPECT_EQ(league.PrizesAtSplits, 1);

    // Both switches are reversed from the first call, which shows that each argument reaches its
    // own setting. A difference and a rounding above zero are stored unchanged.
    StoreTeamPrizes({"100.00", "0.00", "0.00", "12.34", "5.00"}, true, false);
    EXPECT_FLOAT_EQ(league.PositionDifference, 12.34f);
    EXPECT_DOUBLE_EQ(league.PrizeRounding, 5.0);
    EXPECT_EQ(league.PrizesByPosition, 1);
    EXPECT_EQ(league.PrizesAtSplits, 0);
}

}  // namespace
