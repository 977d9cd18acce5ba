// Seeding: stat averages from the statistics, the bye's target, the automatic, random and manual orders, the
// fit check, and the setup file that follows the grid.
#include <algorithm>

#include <gtest/gtest.h>

#include "brackets/bracket_league.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "store/bracket_file.h"
#include "store/setup_file.h"

using namespace bracket;

namespace {

// Seeds round 1 of small brackets and checks the order, the stats, the bye's target, the status
// and the boxes shown. FivePlayerBracket sets the averages first, then adds the bracket, resets
// its grid for five seeds, fills round 1 and writes it; tests then adjust settings, queue the
// answers and call SeedBracket. The statistics table feeds the stats, and the bye takes its values
// from the seed it faces. Some tests also call the stat calculation or the fit check directly.
class BracketSeeding : public BracketLeague {
protected:
    void SetUp() override {
        BracketLeague::SetUp();
        MakeTeams(1, 5);
    }
    // An individual scratch-series bracket of the five players with the given averages.
    int FivePlayerBracket(std::array<float, 5> averages, int method) {
        for (int j = 1; j <= 5; ++j) SetStats(Player(1, j), averages[static_cast<std::size_t>(j - 1)]);
        const int b = NewBracket({{BracketType, 1}, {StatKind, 0}, {SeedingMethod, method}});
        ResetBracketMatches(b, 5);
        // Filled from the last player to the first, so with falling averages the weakest seed
        // faces the bye until a seeding changes the order.
        FillRoundOne(b, {Player(1, 5), Player(1, 4), Player(1, 3), Player(1, 2), Player(1, 1)});
        WriteBracketMatches(b);
        return b;
    }
    static std::vector<int> RoundOneOrder() {
        std::vector<int> order;
        // Five players and the bye make six slots, read as match 1 side 0, match 1 side 1, match 2
        // side 0 and so on.
        for (int slot = 0; slot < 6; ++slot) order.push_back(MatchCell(slot / 2 + 1, slot % 2, Participant));
        return order;
    }
};

TEST_F(BracketSeeding, StatAveragesFollowKindLengthAndType) {
    struct Case {
        int Type, Length, Kind;
        float Average, Games, Handicap;
        int PlayersPerWeek;
        int Expected;
    };
    const Case cases[] = {
        {1, 1, 1, 180.5f, 9, 20, 5, 601},   // 3 x (180.5 + 20)
        {1, 0, 0, 180.9f, 9, 20, 5, 180},   // scratch game, cut down
        {1, 0, 1, 150, 0, 30, 5, 180},      // no games yet: the starting average
        {0, 1, 1, 150.5f, 9, 40, 4, 1926},  // team: (150.5 + 40 / 4) x 3 x 4
        {0, 0, 0, 150.5f, 9, 40, 4, 602},   // team scratch game: 150.5 x 4
    };
    // One bracket serves all cases; its settings are changed between calls, so a result must not
    // depend on the case before.
    const int b = NewBracket();
    for (const Case& c : cases) {
        league.PlayersPerWeek = c.PlayersPerWeek;
        BracketSetting(b, BracketType) = c.Type;
        BracketSetting(b, StatLength) = c.Length;
        BracketSetting(b, StatKind) = c.Kind;
        auto& row = league.StatTable[Player(1, 1)];
        row[StatStartingAverage] = c.Average;
        // With no games bowled the current average is made absurd: using it would give 999 + 30 =
        // 1029 instead of the expected 180.
        row[StatCurrentAverage] = c.Games == 0 ? 999 : c.Average;
        row[StatGamesPlayed] = c.Games;
        row[StatHandicap] = c.Handicap;
        // Match 2 is used because the bye can hold side 1 of match 1. The same name index serves
        // the team cases too, since the bracket type selects the formula.
        MatchCell(2, 0, Participant) = Player(1, 1);
        ComputeSeedStatAverage(b, 2, 0);
        EXPECT_EQ(MatchCell(2, 0, SeedStat), c.Expected) << c.Expected;
    }
    // An empty slot must overwrite the 602 left by the last case with 0, not keep it.
    MatchCell(2, 0, Participant) = Tbd;
    ComputeSeedStatAverage(b, 2, 0);
    EXPECT_EQ(MatchCell(2, 0, SeedStat), 0);
}

TEST_F(BracketSeeding, AutomaticSeedingPairsTheSeedsByStatWithTheTopSeedAgainstTheBye) {
    const int b = FivePlayerBracket({190, 185, 185, 170, 160}, 0);
    BracketSetting(b, BeatOffset) = -50;
    services.ExpectBox(kit::IdYes, "SEEDING");
    SeedBracket(b);
    const std::vector<int> order = RoundOneOrder();
    EXPECT_EQ(order[0], Player(1, 1));
    EXPECT_EQ(order[1], Bye);
    std::vector<int> middle(order.begin() + 2, order.begin() + 4);
    // The two seeds of 185 are equal, so either may come first; sorting accepts both orders.
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<int>{Player(1, 2), Player(1, 3)})) << "the two 185 seeds meet";
    EXPECT_EQ(order[4], Player(1, 4));
    EXPECT_EQ(order[5], Player(1, 5));
    EXPECT_EQ(MatchCell(1, 0, SeedStat), 570);
    // The bye copies its opponent's stat, 3 x 190 = 570, and the offset of -50 goes into its
    // result alone.
    EXPECT_EQ(MatchCell(1, 1, SeedStat), 570);
    EXPECT_EQ(MatchCell(1, 1, MatchResult), 520) << "the phantom's target: the stat plus the offset";
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotStarted);
    EXPECT_EQ(services.Shown[0].Text, "STATS UPDATED\r\n\r\nDo you want to seed ROUND #1 of BRACKET #1 now?");
    // MbDefButton2 makes No the default answer, so a stray Enter does not reorder the round.
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);

    // Both files hold the seeded bracket, as a run left without saving would find them.
    ReadBracketMatches(b);
    EXPECT_EQ(RoundOneOrder(), order);
    // Spoiled in memory first, so NotStarted can come back from the setup file alone.
    league.BracketSettings[0][BracketStatus] = NotSeeded;
    ReadSetupFile();
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotStarted);
}

TEST_F(BracketSeeding, AnsweringNoLeavesTheOrderButFreshensTheStats) {
    const int b = FivePlayerBracket({190, 185, 185, 170, 160}, 0);
    services.ExpectBox(kit::IdNo, "SEEDING");
    SeedBracket(b);
    EXPECT_EQ(RoundOneOrder(),
              (std::vector<int>{Player(1, 5), Bye, Player(1, 4), Player(1, 3), Player(1, 2), Player(1, 1)}));
    // The stat is 3 x 160 = 480 for the seed in the first slot, computed although the seeding was
    // declined.
    EXPECT_EQ(MatchCell(1, 0, SeedStat), 480);
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotSeeded);
}

TEST_F(BracketSeeding, ManualSeedingKeepsTheOrderSetsTheByeAndSkipsTheFitCheck) {
    league.ScheduledWeeks = 1;  // three rounds do not fit
    const int b = FivePlayerBracket({190, 185, 185, 170, 160}, 1);
    services.ExpectBox(kit::IdOk, "MANUAL SEEDING SELECTED");
    SeedBracket(b);
    EXPECT_EQ(services.Shown[0].Text, "STATS UPDATED\r\n\r\n. Your manual seeding accepted for BRACKET #1");
    EXPECT_EQ(RoundOneOrder()[0], Player(1, 5));
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotStarted);
    EXPECT_EQ(MatchCell(1, 1, SeedStat), 480) << "the bye is set after every stat update";
    // No offset was given, so the default applies: 480 - 50 = 430.
    EXPECT_EQ(MatchCell(1, 1, MatchResult), 480 - 10 * 5);

    // A bracket seeded already only gets fresh stats.
    SetStats(Player(1, 5), 200);
    // The status is no longer NotSeeded, so another box appears and the order is left alone. The
    // average of 200 gives a stat of 600, and the bye's target follows it to 550.
    services.ExpectBox(kit::IdOk, "SEEDING COMPLETED");
    SeedBracket(b);
    EXPECT_EQ(MatchCell(1, 0, SeedStat), 600);
    EXPECT_EQ(MatchCell(1, 1, MatchResult), 550);
}

TEST_F(BracketSeeding, ARoundOneWithAnEmptySlotIsNotSeeded) {
    // Round 1 is never filled here, so its slots are still empty when seeding is asked for.
    const int b = NewBracket({{BracketType, 1}});
    services.ExpectBox(kit::IdOk, "MISSING SEEDS");
    SeedBracket(b);
    EXPECT_EQ(services.Shown[0].Text, "All Seeds for ROUND #1 of BRACKET #1 must be entered first");
    EXPECT_EQ(IsRoundOneSeeded(b), 0);
}

TEST_F(BracketSeeding, ABracketThatDoesNotFitStaysNotSeeded) {
    struct Case {
        int Length, ScheduledWeeks, Games;
        bool Fits;
    };
    // Three rounds: a series bracket needs three weeks, a game bracket one week of three games, or two of two.
    const Case cases[] = {{1, 3, 3, true}, {1, 2, 3, false}, {0, 1, 3, true}, {0, 1, 2, false}, {0, 2, 2, true}};
    for (const Case& c : cases) {
        league.ScheduledWeeks = c.ScheduledWeeks;
        league.GamesPerSeries = c.Games;
        const int b = FivePlayerBracket({190, 185, 185, 170, 160}, 0);
        // Changed before SeedBracket because the fit check inside it depends on the length: with
        // one week of two games, a game bracket gets through two of its three rounds.
        BracketSetting(b, StatLength) = c.Length;
        services.ExpectBox(kit::IdYes, "SEEDING");
        if (!c.Fits) {
            // Two boxes in this order: the reason from the fit check, then the refusal from the
            // seeding.
            services.ExpectBox(kit::IdOk, "will not fit into the current league schedule.");
            services.ExpectBox(kit::IdOk, "DOES NOT FIT");
        }
        SeedBracket(b);
        EXPECT_EQ(BracketSetting(b, BracketStatus), c.Fits ? NotStarted : NotSeeded) << c.ScheduledWeeks;
    }
    // Not enough players for the seeds.
    const int b = NewBracket({{BracketType, 1}});
    services.ExpectBox(kit::IdOk, "enough teams or players");
    // The league has five players, so six seeds are refused with a box, while five pass without
    // one.
    EXPECT_EQ(CheckBracketFits(b, 6, 1, 30), 0);
    EXPECT_EQ(CheckBracketFits(b, 5, 1, 30), 1);
}

TEST_F(BracketSeeding, RandomSeedingShufflesFromTheKitsGeneratorAndKeepsTheBye) {
    const int b = FivePlayerBracket({190, 185, 185, 170, 160}, 2);
    services.ExpectBox(kit::IdYes, "SEEDING");
    SeedBracket(b);
    std::vector<int> order = RoundOneOrder();
    EXPECT_EQ(order[1], Bye);
    EXPECT_NE(order, (std::vector<int>{Player(1, 5), Bye, Player(1, 4), Player(1, 3), Player(1, 2), Player(1, 1)}));
    // The bye is taken out before sorting; what remains must be the five players, none lost and
    // none doubled.
    order.erase(order.begin() + 1);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{Player(1, 1), Player(1, 2), Player(1, 3), Player(1, 4), Player(1, 5)}));
    for (int slot = 0; slot < 6; ++slot) {
        const int n = MatchCell(slot / 2 + 1, slot % 2, Participant);
        // A negative participant has no row in the statistics table, so it must not be used as an
        // index.
        if (n >= 0) {
            EXPECT_EQ(MatchCell(slot / 2 + 1, slot % 2, SeedStat),
                      static_cast<int>(3 * league.StatTable[n][StatCurrentAverage]));
        }
    }
    // The bye's stat has to follow whichever player the shuffle put opposite it.
    EXPECT_EQ(MatchCell(1, 1, SeedStat), MatchCell(1, 0, SeedStat));
}

}  // namespace
