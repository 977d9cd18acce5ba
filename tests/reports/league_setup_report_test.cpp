// The league setup options report against golden files: a plain league and one with every optional block.
#include <string>

#include <gtest/gtest.h>

#include "reports/money_league.h"
#include "support/golden.h"

namespace {

// Each test starts from the shared money league plus the setup options filled in here, changes
// `league` further, runs report 7 into a string and compares it with a golden file. A value
// changed in SetUp therefore reaches both golden files.
class LeagueSetupReport : public MoneyLeagueTest {
protected:
    void SetUp() override {
        // The base has to run first: it opens the league and fills it, and the lines below replace
        // or extend what it left.
        MoneyLeagueTest::SetUp();
        league.OfficerTable[0] = {Bowler(1, 1), FixedText("ANN ADAMS", 20), "President"};
        league.OfficerTable[1] = {-1, FixedText("", 20), "* NOT USED *"};
        // Index -1 with a real name gives an officer who has no row in the name table; the entries
        // beside it use a bowler's index and a substitute's.
        league.OfficerTable[2] = {-1, FixedText("JOE OUTSIDE", 20), "Secretary"};
        league.OfficerTable[3] = {FirstSubName(), FixedText("SUE SUBB", 20), "Treasurer"};
        league.HandicapPercent = {80, 90, 100};
        league.ScratchBase = {200, 210, 220};
        league.HandicapMaximum = {60, 70, 80};
        league.VacancyScore = {120, 130, 140};
        league.AbsenteeDeduction = {10, 10, 30};
        league.WinForfeitDeduction = {5, 6, 7};
        league.PetersonSetSize = {150, 160, 200};
        league.MinGamesToEstablish = 9;
        league.AwardThresholdTable[0][0] = 200;
        league.AwardThresholdTable[1][0] = 500;
        league.AwardThresholdTable[2][0] = 600;
        const char* const names[] = {
            "High Scratch Game",        "Scratch Games Over",   "High Scratch Series",  "Scratch Series Over",
            "High Handicap Game",       "Scratch Series Over",  "High Handicap Series", "Match Points Won",
            "Starting Average",         "Average (% Improved)", "Total Pins",           "Current Average",
            "Total Pins plus Handicap", "Current Handicap",     "Games Played",         "Match Points Lost"};
        for (int c = 0; c < 16; ++c) league.StatNames[c] = names[c];
        // Carries on the base numbering of slots 1 to 8 (lanes 21 to 28) with lanes 29 to 38,
        // enough for the nine pairs of the second test.
        for (int slot = 9; slot <= 18; ++slot) league.LaneTable[slot] = slot + 20;
    }
    static int FirstSubName() { return money_league::FirstSub; }
};

TEST_F(LeagueSetupReport, PlainLeagueMatchesItsGoldenFile) {
    league.SessionCount = 1;
    league.CurrentSession = 1;
    league.TotalMoneyAvailable = 0;
    league.ExtraStatCount = 0;
    const std::string text = RunToFile(7);
    ExpectMatchesGolden("league_setup_plain.txt", text);
    // Golden files can be regenerated from current output, so these checks pin the absent blocks
    // separately.
    EXPECT_EQ(text.find("Split season"), std::string::npos);
    EXPECT_EQ(text.find("team prize"), std::string::npos);
}

TEST_F(LeagueSetupReport, EveryOptionalBlockMatchesItsGoldenFile) {
    // Split season, both reset lists, an odd team, two to four games, forfeits, match points, high game points,
    // Peterson points for teams and bowlers, three custom awards, the fee and prizes, nine pairs of lanes.
    league.TeamCount = 7;
    // TeamSlotCount keeps the 8 set by the base, so seven teams share eight slots.
    league.OddTeamFlag = 1;
    league.GamesPerSeries = 0;
    league.IncompleteScheduleFlag = 1;
    league.AutoWinOnForfeit = 0;
    league.WinForfeitPercentOption = 1;
    league.MatchPointOptions = {1, 0};
    league.CreditUnearnedPins = 1;
    league.HighGamePoints = -2;
    league.HighGameOption = 3;
    league.PetersonBonus = 1;
    league.PetersonRecipients = 3;
    league.RecalcHandicapAwards = 1;
    league.SeparateAwardsBySex = 1;
    league.SubsQualify = 1;
    league.CustomAwardCount = 3;
    // Each row is one award, but the table is indexed threshold first: awards[1][2], 200, lands in
    // AwardThresholdTable[2][2]. Column 0 keeps the values from SetUp.
    const int awards[3][4] = {{1, 150, 550, 650}, {0, 140, 200, 250}, {1, 180, 600, 700}};
    for (int k = 1; k <= 3; ++k)
        for (int v = 0; v < 4; ++v) league.AwardThresholdTable[v][k] = awards[k - 1][v];
    league.PairsPerWeek = 9;
    league.BracketCount = 2;
    const std::string text = RunToFile(7);
    ExpectMatchesGolden("league_setup_options.txt", text);
    EXPECT_NE(text.find("  Weekly Fee: $12.5\r\n"), std::string::npos) << text;
    // 160 is the middle entry of PetersonSetSize.
    EXPECT_NE(text.find("    BOWLER: One point awarded for every 160 scratch pins"), std::string::npos);
    // The fifteenth lane of a block is shown whole.
    EXPECT_NE(text.find(" 33  34  35\r\n"), std::string::npos);
}

}  // namespace
