// Team standings, statistic rankings and position-week pairings over small leagues built in the test.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_fixture.h"
#include "weekly/standings.h"

namespace {

struct BowlerRow {
    int Name;
    float Games;
    float Sex;
    float Class;
    float HighGame;  // column 0, the ranked statistic
    float Pins;      // column 10
};

// A league of four teams of two bowlers and two substitutes: team t is name index t, its bowlers are 10t + 1
// and 10t + 2, the substitutes 51 and 52.
class RankingTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "RANKLG";
        league.PlayersPerTeam = 2;
        league.PlayersPerWeek = 2;
        league.TeamCount = 4;
        league.TeamSlotCount = 4;
        league.PairsPerWeek = 2;
        league.NameCount = 60;
        league.SortWithHandicap = 0;
        for (int team = 1; team <= 4; ++team) {
            league.RosterTable[team][0] = team;
            league.RosterTable[team][1] = 10 * team + 1;
            league.RosterTable[team][2] = 10 * team + 2;
        }
        league.SubCount = 2;
        league.SubList[1] = 51;
        league.SubList[2] = 52;
        // Each record gets a text of its own because exclusions compare name texts; equal texts
        // would exclude several names at once.
        for (int name = 0; name < 60; ++name) league.NameTable[name] = FixedText("Name " + std::to_string(name), 20);
    }

    // The vectors start at 0, the teams at 1. Only points bounds the loop, so pins and
    // handicapPins need at least as many entries.
    void SetTeams(const std::vector<float>& points, const std::vector<float>& pins,
                  const std::vector<float>& handicapPins) {
        for (int team = 1; team <= static_cast<int>(points.size()); ++team) {
            league.StatTable[team][StatPointsWon] = points[team - 1];
            league.StatTable[team][StatTotalPins] = pins[team - 1];
            league.StatTable[team][StatPinsPlusHandicap] = handicapPins[team - 1];
        }
    }

    // 11, 21 and 41 share a high game of 250, which puts the tie-breaks to work: 21 leads on 1600
    // pins, while 11 and 41 also tie on 1500 and stay in roster order. Bowlers 12 and 42, with 2
    // and 0 games, fall below a minimum of 3.
    void SetBowlers() {
        const BowlerRow rows[] = {
            {11, 9, 1, 1, 250, 1500}, {12, 2, 0, 2, 280, 400},  {21, 9, 0, 1, 250, 1600}, {22, 6, 1, 2, 210, 1000},
            {31, 3, 1, 1, 199, 500},  {32, 9, 0, 2, 230, 1400}, {41, 9, 1, 1, 250, 1500}, {42, 0, 0, 1, 0, 0},
            {51, 6, 0, 1, 260, 900},  {52, 6, 1, 2, 240, 1100},
        };
        for (const BowlerRow& row : rows) {
            StatRow& stats = league.StatTable[row.Name];
            stats[StatGamesPlayed] = row.Games;
            stats[StatSexOrPosition] = row.Sex;
            stats[StatClassification] = row.Class;
            stats[StatHighScratchGame] = row.HighGame;
            stats[StatTotalPins] = row.Pins;
        }
    }

    static std::vector<int> Ranked(int count) {
        std::vector<int> names;
        for (int i = 1; i <= count; ++i) names.push_back(league.RankOrder[i]);
        return names;
    }
    // The keys the ranking sorted by, place for place with Ranked. They differ from the stored
    // statistic when a Peterson bonus has been added.
    static std::vector<float> Keys(int count) {
        std::vector<float> keys;
        for (int i = 1; i <= count; ++i) keys.push_back(league.RankValues[i]);
        return keys;
    }
};

// ---- Team standings -------------------------------------------------------------------------------------

struct StandingCase {
    const char* Label;
    // 0 breaks ties by scratch pins; the 2 used below breaks them by pins with handicap.
    int SortWithHandicap;
    int PetersonBonus;
    // 0 takes the bonus from scratch pins, 1 from pins with handicap.
    int PetersonBasis;
    // 1 gives the bonus to teams, 2 to players, 3 to both.
    int PetersonRecipients;
    std::vector<float> Points, Pins, HandicapPins;
    std::vector<int> Order;  // team name indices, first place first
    std::vector<float> Keys;
};

// In the first case teams 2 and 4 lead with 12 points and 1900 pins each, so the lower slot comes
// first. Teams 3 and 1 follow on 10 points, where 2100 pins beat 2000.
TEST_F(RankingTest, StandingsBreakTiesByPinsThenTeamSlotAndAddPetersonPoints) {
    const StandingCase cases[] = {
        // Equal points: more scratch pins first; equal pins too: lower team slot first.
        {"scratch tie-break",
         0,
         0,
         0,
         0,
         {10, 12, 10, 12},
         {2000, 1900, 2100, 1900},
         {2300, 2200, 2250, 2400},
         {2, 4, 3, 1},
         {12, 12, 10, 10}},
        // Sorting with handicap breaks the same ties by pins with handicap.
        {"handicap tie-break",
         2,
         0,
         0,
         0,
         {10, 12, 10, 12},
         {2000, 1900, 2100, 1900},
         {2300, 2200, 2250, 2400},
         {4, 2, 1, 3},
         {12, 12, 10, 10}},
        // Peterson for teams: points + pins / 100 -> 30, 31, 31.5, 30; the tie at 30 goes to more pins.
        {"Peterson teams",
         0,
         1,
         0,
         1,
         {10, 12, 10, 12},
         {2000, 1900, 2150, 1800},
         {0, 0, 0, 0},
         {3, 2, 1, 4},
         {31.5f, 31, 30, 30}},
        // Peterson for teams and players on pins with handicap: 10 + 22 = 32, 12 + 19 = 31, 10 + 20 = 30, 12 + 23.
        {"Peterson handicap basis",
         0,
         1,
         1,
         3,
         {10, 12, 10, 12},
         {0, 0, 0, 0},
         {2200, 1900, 2000, 2300},
         {4, 1, 2, 3},
         {35, 32, 31, 30}},
        // Peterson for players only: teams rank on their points alone.
        {"Peterson players only",
         0,
         1,
         0,
         2,
         {10, 12, 10, 12},
         {2000, 1900, 2150, 1800},
         {0, 0, 0, 0},
         {2, 4, 3, 1},
         {12, 12, 10, 10}},
    };
    for (const StandingCase& c : cases) {
        SCOPED_TRACE(c.Label);
        league.SortWithHandicap = c.SortWithHandicap;
        league.PetersonBonus = c.PetersonBonus;
        league.PetersonBasis = c.PetersonBasis;
        league.PetersonRecipients = c.PetersonRecipients;
        // The third entry is the divisor for teams: 2150 pins add 2150 / 100 = 21.5 points. Taking
        // one of the 25s by mistake would add 86 and fail the keys.
        league.PetersonSetSize = {25, 25, 100};
        SetTeams(c.Points, c.Pins, c.HandicapPins);
        // Stale entries just past the four teams. The ranking zeroes the key but leaves the name,
        // so a reader of RankOrder has to go by the count or the key.
        league.RankOrder[5] = 777;
        league.RankValues[5] = 9;

        ComputeStandingPositions();

        EXPECT_EQ(Ranked(4), c.Order);
        EXPECT_EQ(Keys(4), c.Keys);
        EXPECT_EQ(league.RankValues[5], 0.0f);
        EXPECT_EQ(league.RankOrder[5], 777) << "entries above the count keep an earlier ranking's names";
        // The place is written back to the team's row, where BuildPositionPairings later reads it.
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(league.StatTable[c.Order[place - 1]][StatSexOrPosition], static_cast<float>(place));
        for (int team = 1; team <= 4; ++team)
            EXPECT_EQ(league.StatTable[team][StatPointsWon], c.Points[team - 1]) << "the bonus is never stored";
    }
}

TEST_F(RankingTest, StandingsLeaveDroppedSlotsAndBowlersAlone) {
    league.TeamSlotCount = 5;
    league.RosterTable[5][0] = 5;
    league.RosterTable[5][1] = 5;  // a dropped slot
    // With 99 points slot 5 would come first if it were ranked; its old place 3 must not be
    // touched either.
    league.StatTable[5][StatPointsWon] = 99;
    league.StatTable[5][StatSexOrPosition] = 3;
    SetBowlers();
    SetTeams({1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0});

    ComputeStandingPositions();

    EXPECT_EQ(Ranked(4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(league.RankValues[5], 0.0f);
    EXPECT_EQ(league.StatTable[5][StatSexOrPosition], 3.0f);
    // The column that holds a team's place holds the sex in a bowler's row, so numbering bowler
    // rows would destroy it.
    EXPECT_EQ(league.StatTable[11][StatSexOrPosition], 1.0f);
    EXPECT_EQ(league.StatTable[21][StatSexOrPosition], 0.0f);
}

// ---- Statistic rankings of bowlers -------------------------------------------------------------------------

struct QualifyCase {
    const char* Label;
    // The minimum is inclusive: at 3, bowler 31 with 3 games ranks and 12 with 2 does not.
    int GamesToQualify;
    int SubsQualify;
    int SeparateBySex;
    int ClassCount;
    // Filters by sex only when SeparateBySex is set; otherwise 0 and 1 give the same list.
    int Group;
    // 0 takes every class; another number filters only when ClassCount is above 1.
    int Class;
    std::vector<int32_t> Excluded;  // entries from 1
    // Entries 1 to ExcludeCount are read. {0, 59, 51} with a count of 1 excludes by 59 alone, so
    // 51 stays in the ranking.
    int ExcludeCount;
    std::vector<int> Order;
};

// The case with substitutes and a minimum of 3, traced: 51 leads on 260; 21, 11 and 41 follow on
// 250 in pins order; then 52 on 240, 32 on 230, 22 on 210 and 31 on 199. Without a minimum, 12
// goes to the top on 280 and 42 comes last with 0.
TEST_F(RankingTest, BowlerRankingsApplyTheQualificationRules) {
    // Pins order of the bowlers: 21 (1600), 11 and 41 (1500), 32 (1400), 52 (1100), 22, 51 (900), 31, 12, 42.
    const QualifyCase cases[] = {
        {"games to qualify, no subs", 3, 0, 0, 1, 1, 0, {}, 0, {21, 11, 41, 32, 22, 31}},
        {"group 0 is everybody when not separated", 3, 0, 0, 1, 0, 0, {}, 0, {21, 11, 41, 32, 22, 31}},
        {"subs after the rosters", 3, 1, 0, 1, 1, 0, {}, 0, {51, 21, 11, 41, 52, 32, 22, 31}},
        {"no minimum of games", 0, 0, 0, 1, 1, 0, {}, 0, {12, 21, 11, 41, 32, 22, 31, 42}},
        {"women only", 3, 1, 1, 1, 0, 0, {}, 0, {51, 21, 32}},
        {"men only, no subs", 3, 0, 1, 1, 1, 0, {}, 0, {11, 41, 22, 31}},
        {"class 2 of two", 3, 1, 0, 2, 1, 2, {}, 0, {52, 32, 22}},
        {"class 1 of two, women", 3, 1, 1, 2, 0, 1, {}, 0, {51, 21}},
        {"class ignored with one class", 3, 0, 0, 1, 1, 2, {}, 0, {21, 11, 41, 32, 22, 31}},
        {"excluded names, one by its text only", 3, 1, 0, 1, 1, 0, {0, 51, 59}, 2, {11, 41, 52, 32, 22, 31}},
        {"exclusion count below the list", 3, 1, 0, 1, 1, 0, {0, 59, 51}, 1, {51, 11, 41, 52, 32, 22, 31}},
    };
    SetBowlers();
    // Excluding 59 therefore removes 21 from the ranking, although index 21 is not in the list.
    league.NameTable[59] = league.NameTable[21];  // another record holding the same name text as 21
    for (const QualifyCase& c : cases) {
        SCOPED_TRACE(c.Label);
        league.GamesToQualify = c.GamesToQualify;
        league.SubsQualify = c.SubsQualify;
        league.SeparateAwardsBySex = c.SeparateBySex;
        league.ClassCount = c.ClassCount;
        // An impossible start value shows that the count is set by the call, not added to.
        int32_t count = -5;
        RankByStatistic(count, StatHighScratchGame, c.Group, c.Class, c.Excluded, c.ExcludeCount);
        ASSERT_EQ(count, static_cast<int>(c.Order.size()));
        EXPECT_EQ(Ranked(count), c.Order);
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(league.RankValues[i], league.StatTable[c.Order[i - 1]][StatHighScratchGame]);
        EXPECT_EQ(league.RankValues[count + 1], 0.0f);

        // The same ranking in two steps: the qualifying names gathered without exclusions, then ranked.
        const std::vector<int32_t> candidates = RankingCandidates(c.Group, c.Class);
        league.RankValues.fill(7.0f);
        int32_t twoSteps = -5;
        // Exclusions are applied in this second step, so the candidate list itself does not depend
        // on them.
        RankCandidatesByStatistic(twoSteps, StatHighScratchGame, c.Group, candidates, c.Excluded, c.ExcludeCount);
        ASSERT_EQ(twoSteps, count);
        EXPECT_EQ(Ranked(twoSteps), c.Order);
        EXPECT_EQ(league.RankValues[count + 1], 0.0f);
        // Only the first two places wanted: those two are the same, and a place nobody takes holds 0.
        league.RankValues.fill(7.0f);
        // The last argument says how many places are wanted, so the checks that follow look no
        // further than place 2.
        RankCandidatesByStatistic(twoSteps, StatHighScratchGame, c.Group, candidates, c.Excluded, c.ExcludeCount, 2);
        const std::vector<int> ranked = Ranked(std::min(twoSteps, 2));
        EXPECT_EQ(ranked, std::vector<int>(c.Order.begin(), c.Order.begin() + std::min<int>(twoSteps, 2)));
        for (int place = twoSteps + 1; place <= 2; ++place) EXPECT_EQ(league.RankValues[place], 0.0f) << place;
    }
}

TEST_F(RankingTest, TeamRankingTakesEveryTeamWhateverItsGamesAndNoSubs) {
    SetBowlers();
    // These three settings filter bowlers. A team ranking has to ignore them, together with the
    // class argument 2 passed below.
    league.SubsQualify = 1;
    league.SeparateAwardsBySex = 1;
    league.ClassCount = 3;
    for (int team = 1; team <= 4; ++team) league.StatTable[team][StatHighScratchSeries] = 600.0f + team;
    // Team 3 has no games and carries place 4 in the column that means sex for a bowler. It still
    // takes second place with 603.
    league.StatTable[3][StatGamesPlayed] = 0;
    league.StatTable[3][StatSexOrPosition] = 4;

    int32_t count = 0;
    RankByStatistic(count, StatHighScratchSeries, RankGroupTeams, 2, {}, 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Ranked(4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(Keys(4), (std::vector<float>{604, 603, 602, 601}));

    const std::vector<int32_t> excluded = {0, 2};
    RankByStatistic(count, StatHighScratchSeries, RankGroupTeams, 0, excluded, 1);
    EXPECT_EQ(Ranked(count), (std::vector<int>{4, 3, 1})) << "an excluded team is passed over";
}

TEST_F(RankingTest, DroppedTeamSlotsGiveNoCandidates) {
    SetBowlers();
    league.GamesToQualify = 0;
    // Only bowler 41's entry is overwritten, yet the whole row is skipped. With no minimum of
    // games 42 would otherwise qualify, so its absence below comes from the dropped slot alone.
    league.RosterTable[4][1] = 4;  // slot 4 dropped; bowler 42 still sits in roster slot 2
    int32_t count = 0;
    RankByStatistic(count, StatHighScratchGame, RankGroupMale, 0, {}, 0);
    EXPECT_EQ(Ranked(count), (std::vector<int>{12, 21, 11, 32, 22, 31}));
    RankByStatistic(count, StatHighScratchGame, RankGroupTeams, 0, {}, 0);
    EXPECT_EQ(Ranked(count), (std::vector<int>{1, 2, 3}));
}

TEST_F(RankingTest, PointsRankingsOfBowlersTakePetersonPointsFromTheirGroupsTable) {
    SetBowlers();
    const float points[][2] = {{21, 4}, {11, 5}, {41, 5}, {32, 4}, {22, 6}, {31, 8}};
    for (const auto& p : points) league.StatTable[static_cast<int>(p[0])][StatPointsWon] = p[1];
    league.PetersonBonus = 1;
    league.PetersonBasis = 0;
    // One divisor for each group: 25 for the female table, 1000 for the male table, 100 for teams.
    league.PetersonSetSize = {25, 1000, 100};
    int32_t count = 0;

    // Male table (1000): 21 -> 4 + 1.6, 11 and 41 -> 5 + 1.5, 32 -> 4 + 1.4, 22 -> 6 + 1, 31 -> 8 + 0.5.
    league.PetersonRecipients = 2;
    RankByStatistic(count, StatPointsWon, RankGroupMale, 0, {}, 0);
    EXPECT_EQ(Ranked(count), (std::vector<int>{31, 22, 11, 41, 21, 32}));
    EXPECT_FLOAT_EQ(league.RankValues[1], 8.5f);
    EXPECT_FLOAT_EQ(league.RankValues[5], 5.6f);

    // Female table (25) for group 0, everybody ranked together: 21 -> 68, 11 and 41 -> 65, 32 -> 60, 22 -> 46.
    RankByStatistic(count, StatPointsWon, RankGroupFemale, 0, {}, 0);
    // The group picks the divisor even though nobody is filtered by sex. At 25 the pins outweigh
    // the points: 21 rises to 4 + 1600 / 25 = 68, and 31 falls from first to last with 8 + 500 /
    // 25 = 28.
    EXPECT_EQ(Ranked(count), (std::vector<int>{21, 11, 41, 32, 22, 31}));
    EXPECT_EQ(Keys(count), (std::vector<float>{68, 65, 65, 60, 46, 28}));

    // Teams only: the bowlers rank on their points alone, ties in pins order.
    league.PetersonRecipients = 1;
    RankByStatistic(count, StatPointsWon, RankGroupMale, 0, {}, 0);
    EXPECT_EQ(Ranked(count), (std::vector<int>{31, 22, 11, 41, 21, 32}));
    EXPECT_EQ(Keys(count), (std::vector<float>{8, 6, 5, 5, 4, 4}));
    for (const auto& p : points) EXPECT_EQ(league.StatTable[static_cast<int>(p[0])][StatPointsWon], p[1]);
}

// The ranking's order is that of an exchange sort that swaps neighbours on a strictly greater later key, run by
// pins and then by the statistic: checked against one written out here, over many tied keys, and over keys
// holding a value that is not a number (a damaged statistics file), which such a sort leaves where it stands.
TEST_F(RankingTest, RankingOrderIsTheExchangeSortsAlsoWithTiesAndDamagedKeys) {
    // Passes repeat until one makes no swap. Equal keys are never swapped, so ties keep their
    // incoming order. Every comparison with a NaN is false, so such a name stays put and no
    // neighbour can move past it; a sort that assumes a proper ordering need not give this result.
    const auto exchangeSort = [](std::vector<int>& names, int key) {
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t j = 0; j + 1 < names.size(); ++j) {
                if (league.StatTable[names[j + 1]][key] > league.StatTable[names[j]][key]) {
                    std::swap(names[j], names[j + 1]);
                    swapped = true;
                }
            }
        }
    };
    league.GamesToQualify = 0;
    league.SubsQualify = 0;
    league.SeparateAwardsBySex = 0;
    league.ClassCount = 1;
    league.PlayersPerTeam = 12;
    std::vector<int> collected;
    for (int team = 1; team <= 4; ++team) {
        for (int slot = 1; slot <= 12; ++slot) {
            const int name = 100 + team * 12 + slot;
            league.RosterTable[team][slot] = name;
            league.StatTable[name][StatGamesPlayed] = 3;
            // Five pin counts and four statistic values over 48 names leave many ties on both
            // keys. Name 113, for example: 791 % 5 = 1 gives 100 pins, and 1469 % 4 = 1 gives a
            // high game of 10.
            league.StatTable[name][StatTotalPins] = static_cast<float>((name * 7) % 5 * 100);
            league.StatTable[name][StatHighScratchGame] = static_cast<float>((name * 13) % 4 * 10);
            collected.push_back(name);
        }
    }
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* Label;
        int Name;  // 0: none
        int Column;
        float Value;
    } cases[] = {
        {"ties only", 0, 0, 0},
        {"a damaged key of the statistic", 130, StatHighScratchGame, notANumber},
        {"a damaged pin count", 121, StatTotalPins, notANumber},
        {"negative zero ties with zero", 140, StatHighScratchGame, -0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        if (c.Name != 0) league.StatTable[c.Name][c.Column] = c.Value;
        std::vector<int> expected = collected;
        // The order of the two runs matters: the statistic sorts last and decides, and since equal
        // keys do not swap, the pins order survives within each tie.
        exchangeSort(expected, StatTotalPins);
        exchangeSort(expected, StatHighScratchGame);
        int32_t count = 0;
        RankByStatistic(count, StatHighScratchGame, RankGroupMale, 0, {}, 0);
        EXPECT_EQ(Ranked(count), expected);
        // The first places alone, over the many ties, are the same as the whole ranking's.
        const std::vector<int32_t> candidates = RankingCandidates(RankGroupMale, 0);
        // Asking for 7 of the 48 places must not change who takes them, not even when a NaN splits
        // the list.
        RankCandidatesByStatistic(count, StatHighScratchGame, RankGroupMale, candidates, {}, 0, 7);
        EXPECT_EQ(Ranked(7), std::vector<int>(expected.begin(), expected.begin() + 7));
        // The cell goes to 0, not back to its formula value (20 for the high game of name 130).
        // Both sorts read the table afresh in each round, so they still agree.
        if (c.Name != 0) league.StatTable[c.Name][c.Column] = 0;
    }
}

TEST_F(RankingTest, RankingWithNobodyQualifiedClearsTheKeys) {
    SetBowlers();
    league.GamesToQualify = 100;
    league.RankValues.fill(5.0f);
    // The name at place 1 outlives an empty ranking; the count and the zero key show that nobody
    // holds it.
    league.RankOrder[1] = 31;
    int32_t count = 7;
    RankByStatistic(count, StatHighScratchGame, RankGroupMale, 0, {}, 0);
    EXPECT_EQ(count, 0);
    for (float value : league.RankValues) ASSERT_EQ(value, 0.0f);
    EXPECT_EQ(league.RankOrder[1], 31);

    // A column outside the statistics ranks nobody instead of reading past the row.
    league.GamesToQualify = 0;
    // The minimum of games is 0 again, so the empty result comes from the column alone; 28 is the
    // last valid one.
    RankByStatistic(count, 29, RankGroupMale, 0, {}, 0);
    EXPECT_EQ(count, 0);
}

// ---- Position weeks ----------------------------------------------------------------------------------------

std::string Int16(int value) {
    // The cast to unsigned keeps the two's complement bits of negative handicaps, and the low byte
    // goes first: -2 is FFFE and gives the bytes FE FF.
    const auto bits = static_cast<uint16_t>(value);
    return std::string{static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// The schedule file's records of a week: 6 bytes a slot (team, points x 2, handicap), 52 records a week.
std::string WeekRecordBytes(const std::string& file, int week, int slots) {
    const std::string bytes = ReadBytes(file);
    // A week takes 6 x 52 = 312 bytes, so week 5 starts at byte 1248.
    const std::size_t offset = 6u * 52u * static_cast<std::size_t>(week - 1);
    // A file that is too short gives an empty string, which fails the comparison; substr would
    // throw if the offset lay past the end.
    if (bytes.size() < offset + 6u * slots) return {};
    return bytes.substr(offset, 6u * slots);
}

class PositionWeekTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "POSLG";
        league.PlayersPerTeam = 1;
        league.PlayersPerWeek = 1;
        league.TeamCount = 8;
        league.TeamSlotCount = 8;
        league.PairsPerWeek = 4;
        league.NameCount = 20;
        for (int team = 1; team <= 8; ++team) {
            league.RosterTable[team][0] = team;
            league.RosterTable[team][1] = 10 + team;
            league.PairingList[team] = 0;  // "POS"
            // Half points make the stored doubled value equal the slot number, 1 to 8, which
            // Expected writes as its second field. The handicaps run from -2 to 5 and so cover
            // negative values too.
            league.TeamWeekPoints[team] = 0.5f * team;
            league.TeamWeekHandicap[team] = team - 3;
        }
    }
    void Place(const std::vector<float>& positions) {
        for (int team = 1; team <= static_cast<int>(positions.size()); ++team)
            league.StatTable[team][StatSexOrPosition] = positions[team - 1];
    }
    std::vector<int> Pairings(int slots) const {
        std::vector<int> list;
        for (int i = 1; i <= slots; ++i) list.push_back(league.PairingList[i]);
        return list;
    }
    std::string Expected(const std::vector<int>& pairings) const {
        std::string bytes;
        for (int i = 1; i <= static_cast<int>(pairings.size()); ++i)
            bytes += Int16(pairings[i - 1]) + Int16(i) + Int16(i - 3);
        return bytes;
    }
};

// Slot n takes the team in place n, and slots 1 and 2, 3 and 4 and so on meet. Team 2 is first and
// team 4 second, so the list opens with 2, 4; team 3 in eighth place closes it.
TEST_F(PositionWeekTest, FirstPlaceMeetsSecondAndTheWeekIsWritten) {
    Place({3, 1, 8, 2, 5, 7, 4, 6});
    BuildPositionPairings(5);
    const std::vector<int> expected = {2, 4, 1, 7, 5, 8, 6, 3};
    EXPECT_EQ(Pairings(8), expected);
    EXPECT_EQ(WeekRecordBytes(DataFile("POSLG.DT4"), 5, 8), Expected(expected));
    // The file ends right after the eighth slot of week 5, at 6 x 216 = 1296 bytes, though only
    // that week was written.
    EXPECT_EQ(ReadBytes(DataFile("POSLG.DT4")).size(), 6u * (52u * 4u + 8u));
}

TEST_F(PositionWeekTest, BeforeAnyStandingsEveryTeamTakesASlotInSlotOrder) {
    BuildPositionPairings(1);
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Pairings(8), expected);
    EXPECT_EQ(WeekRecordBytes(DataFile("POSLG.DT4"), 1, 8), Expected(expected));
}

TEST_F(PositionWeekTest, TeamsWithoutAUsablePlaceFillTheFreeSlots) {
    // Places: 2; -5 read as 5; none; 3.9 read as 3; 3 again (taken); far out of range; 7; 1. The three teams
    // without a usable place take the free slots 4, 6 and 8 in team order; a dropped slot takes none.
    league.TeamSlotCount = 9;
    league.RosterTable[9][0] = 9;
    league.RosterTable[9][1] = 9;
    // Slots 1, 2, 3, 5 and 7 go to teams 8, 1, 4, 2 and 7 by their places. Teams 3, 5 and 6 are
    // left over and fill slots 4, 6 and 8. The ninth value would claim slot 4, but team 9 is
    // dropped.
    Place({2, -5, 0, 3.9f, 3, 5000, 7, 1, 4});
    BuildPositionPairings(2);
    const std::vector<int> expected = {8, 1, 4, 3, 2, 5, 7, 6};
    EXPECT_EQ(Pairings(8), expected);
    EXPECT_EQ(WeekRecordBytes(DataFile("POSLG.DT4"), 2, 8), Expected(expected));
}

TEST_F(PositionWeekTest, StandingsComputedThenPairedAfterWeekFour) {
    for (int team = 1; team <= 8; ++team) {
        // 5 and 8 share no factor, so the eight point totals are all different and the equal pins
        // never decide a place.
        league.StatTable[team][StatPointsWon] = static_cast<float>((team * 5) % 8);  // 5 2 7 4 1 6 3 0
        league.StatTable[team][StatTotalPins] = 1000;
    }
    league.SortWithHandicap = 0;
    // Has to run first: the pairing reads the places that this call writes to the team rows. Team
    // 3 with 7 points then meets team 6 with 6.
    ComputeStandingPositions();
    BuildPositionPairings(5);
    EXPECT_EQ(Pairings(8), (std::vector<int>{3, 6, 1, 4, 7, 2, 5, 8}));
}

}  // namespace
