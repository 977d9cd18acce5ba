// The bracket table and match grid: round arithmetic, the default bracket, resets and the bracket file blocks.
#include <filesystem>
#include <numeric>

#include <gtest/gtest.h>

#include "brackets/bracket_league.h"
#include "brackets/bracket_lists.h"
#include "brackets/bracket_table.h"
#include "store/bracket_file.h"
#include "store/setup_file.h"

using namespace bracket;

namespace {

// Distance in bytes between the starts of two brackets' blocks. It is 64-bit because the offsets
// outgrow an int: bracket 257 starts at 33680000 * 256 = 8622080000.
constexpr int64_t BlockBytes = 33680000;

// Each round has half the entrants' number of matches, rounded up, and an odd number of entrants
// leaves one bye. Five seeds play 3, 2 and 1 matches: 5 enter round 1 and 3 enter round 2, both
// odd, so rounds 1 and 2 have byes.
TEST(BracketRounds, RoundsMatchesAndByesFollowTheSeeds) {
    struct Case {
        int Seeds;
        int Rounds;
        std::vector<int> PerRound;
        std::vector<int> ByeRounds;
    };
    const Case cases[] = {
        {3, 2, {2, 1}, {1}},
        {4, 2, {2, 1}, {}},
        {5, 3, {3, 2, 1}, {1, 2}},
        {6, 3, {3, 2, 1}, {2}},
        {7, 3, {4, 2, 1}, {1}},
        {9, 4, {5, 3, 2, 1}, {1, 2, 3}},
        {100, 7, {50, 25, 13, 7, 4, 2, 1}, {3, 4, 5}},
        {2048, 11, {1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1}, {}},
        {2049, 12, {1025, 513, 257, 129, 65, 33, 17, 9, 5, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {2100, 12, {1050, 525, 263, 132, 66, 33, 17, 9, 5, 3, 2, 1}, {3, 4, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountBracketRounds(c.Seeds), c.Rounds) << c.Seeds;
        std::vector<int> perRound;
        std::vector<int> byeRounds;
        for (int r = 1; r <= c.Rounds; ++r) perRound.push_back(CountRoundMatches(r, c.Seeds));
        EXPECT_EQ(perRound, c.PerRound) << c.Seeds;
        EXPECT_EQ(CountBracketMatches(c.Seeds), std::accumulate(c.PerRound.begin(), c.PerRound.end(), 0)) << c.Seeds;
        // Round 0 stands for the seeds themselves, so the parity test on round r - 1 below works
        // for round 1 as well.
        EXPECT_EQ(CountRoundMatches(0, c.Seeds), c.Seeds);
        for (int r = 1; r <= c.Rounds; ++r)
            if (CountRoundMatches(r - 1, c.Seeds) % 2 == 1) byeRounds.push_back(r);
        EXPECT_EQ(byeRounds, c.ByeRounds) << c.Seeds;
    }
    // The largest case here, 2100 seeds, adds up to 2106 matches, which must equal the constant.
    EXPECT_EQ(CountBracketMatches(2100), BracketMatchCount);
    EXPECT_EQ(CountBracketRounds(1), 0);
    EXPECT_EQ(CountBracketRounds(0), 0);
    EXPECT_EQ(CountBracketRounds(-5), 0);
}

class BracketTable : public BracketLeague {};

TEST_F(BracketTable, ANewBracketTakesTheDefaultsAndWritesItsEmptyGrid) {
    league.WeeksProcessed = 4;
    league.PlayersPerWeek = 5;
    const int b = NewBracket();
    EXPECT_EQ(b, 1);
    // The start week, 5, is the one after the four weeks processed. Brackets count from 1 but
    // their settings rows from 0, hence row 0 for bracket 1.
    const std::array<int32_t, 17> expected = {3, 2, 3, 1, 0, 0, 1, 1, 0, 1, 500, -50, 5, 0, 2, -1, 1};
    for (int f = 0; f < 17; ++f) EXPECT_EQ(league.BracketSettings[0][f], expected[f]) << "field " << f;
    // Match 1: a TBD slot against the bye; matches 2 and 3 all TBD.
    EXPECT_EQ(MatchOf(1), (std::array<int, 6>{-1, 0, -1, -2, 0, -1}));
    EXPECT_EQ(MatchOf(2), (std::array<int, 6>{-1, 0, -1, -1, 0, -1}));
    EXPECT_EQ(MatchOf(3), (std::array<int, 6>{-1, 0, -1, -1, 0, -1}));
    const std::string bytes = ReadBytes(DataFile("BRACKETS.DT8"));
    // A match takes 32 bytes, 16 for each side. The participant sits 4 bytes into its side, low
    // byte first, so FE FF FF FF is -2, the bye.
    ASSERT_EQ(bytes.size(), 3u * 32);
    EXPECT_EQ(bytes.substr(16 + 4, 4), std::string("\xFE\xFF\xFF\xFF", 4)) << "the bye's participant";
}

TEST_F(BracketTable, ResetsPlaceTheByesOfEveryRoundAndRaiseAPastStartWeek) {
    league.WeeksProcessed = 6;
    const int b = NewBracket();
    // The same bracket is reset again and again, so every reset must also clear byes the last one
    // placed.
    for (int seeds : {4, 5, 6, 100, 2049, 2100}) {
        ResetBracketMatches(b, seeds);
        int match = 0;
        for (int r = 1; r <= CountBracketRounds(seeds); ++r) {
            const bool bye = CountRoundMatches(r - 1, seeds) % 2 == 1;
            for (int k = 1; k <= CountRoundMatches(r, seeds); ++k) {
                // Matches are numbered straight through the rounds. With 5 seeds, round 1 is
                // matches 1 to 3, round 2 is 4 and 5, and round 3 is 6; the byes stand on the
                // second side of matches 1 and 4, the first of their rounds.
                ++match;
                ASSERT_EQ(MatchCell(match, 1, Participant), bye && k == 1 ? Bye : Tbd) << seeds << " " << r << " " << k;
                ASSERT_EQ(MatchCell(match, 0, Participant), Tbd);
            }
        }
        EXPECT_EQ(BracketSetting(b, MatchCount), match);
    }
    // With six weeks processed, week 3 is past and moves up to 7, while week 9 is still to come
    // and stays.
    BracketSetting(b, BracketStartWeek) = 3;
    ResetBracketMatches(b, 3);
    EXPECT_EQ(BracketSetting(b, BracketStartWeek), 7);
    BracketSetting(b, BracketStartWeek) = 9;
    ResetBracketMatches(b, 3);
    EXPECT_EQ(BracketSetting(b, BracketStartWeek), 9);
}

TEST_F(BracketTable, AResetToFewerSeedsLeavesTheLaterMatchesAlone) {
    const int b = NewBracket();
    ResetBracketMatches(b, 8);
    // Eight seeds make 4 + 2 + 1 = 7 matches and five make 3 + 2 + 1 = 6, so match 7 falls just
    // outside the smaller bracket.
    MatchCell(7, 0, Participant) = 42;
    WriteBracketMatches(b);
    BracketSetting(b, CurrentRound) = 3;
    BracketSetting(b, BracketStatus) = InProgress;
    ResetBracketMatches(b, 5);
    EXPECT_EQ(BracketSetting(b, BracketStatus), NotSeeded);
    EXPECT_EQ(BracketSetting(b, CurrentRound), 3) << "the reset keeps the round; its callers set it";
    EXPECT_EQ(BracketSetting(b, MatchCount), 6);
    EXPECT_EQ(MatchCell(7, 0, Participant), 42);
    const std::string bytes = ReadBytes(DataFile("BRACKETS.DT8"));
    ASSERT_EQ(bytes.size(), 7u * 32);
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(bytes.substr(6 * 32, 4), std::string("\0\0\0\0", 4));
    EXPECT_EQ(bytes.substr(6 * 32 + 4, 4), std::string("\x2A\0\0\0", 4));
}

TEST_F(BracketTable, BracketsBeyondTwoHundredFiftySixKeepTheirOwnBlocks) {
    for (int b : {257, 500}) {
        // Raising the count makes the next bracket number b without creating those before it.
        league.BracketCount = b - 1;
        NewBracket();
        ASSERT_EQ(league.BracketCount, b);
        const std::string path = DataFile("BRACKETS.DT8");
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(path)), BlockBytes * (b - 1) + 3 * 32);
        // Spoils the cell in memory, so the values checked next can only come from the file.
        MatchCell(2, 1, Participant) = 0;
        ReadBracketMatches(b);
        EXPECT_EQ(MatchCell(1, 1, Participant), Bye);
        EXPECT_EQ(MatchCell(2, 1, Participant), Tbd);
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(BracketTable, LoadingReadsTheGridAndShowsIt) {
    const int b = NewBracket();
    // This change is not written, so loading must replace it with the file's TBD.
    MatchCell(1, 0, Participant) = 77;
    std::vector<int> shown;
    ShowLoadedBracketHook = [&shown](int bracket) { shown.push_back(bracket); };
    LoadBracket(b);
    // The hook holds a reference to the local vector and must be cleared before the test ends.
    ShowLoadedBracketHook = nullptr;
    EXPECT_EQ(MatchCell(1, 0, Participant), Tbd);
    EXPECT_EQ(shown, std::vector<int>{b});
}

TEST(BracketMoney, WholeCentsShowWithTheDollarPicture) {
    const std::pair<int64_t, const char*> cases[] = {
        {500, "$5.00"}, {1500, "$15.00"}, {250, "$2.50"},   {2000, "$20.00"},
        {50, "$.50"},   {0, "$.00"},      {1234, "$12.34"}, {int64_t{2100} * 100000, "$2100000.00"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(FormatCents(cents), text) << cents;
}

TEST_F(BracketTable, ParticipantListsAreSortedAndSkipVacancies) {
    MakeTeams(3, 2);
    league.NameTable[TeamRow(1)] = FixedText("ZEBRAS, INC", 20);
    league.NameTable[TeamRow(2)] = FixedText("alley", 20);
    // Team 3 has nothing but vacancies, and neither the team list nor the player lists show it.
    league.NameTable[Player(3, 1)] = FixedText("*VACANCY 1", 20);
    league.NameTable[Player(3, 2)] = FixedText("*VACANCY 2", 20);
    league.SubCount = 1;
    league.SubList[1] = 200;
    league.NameTable[200] = FixedText("SUBBY", 20);
    const int b = NewBracket();
    // Commas separate the entries, so a comma inside a name is carried as \x1F; ListEntryToName
    // turns it back and pads the name to 20.
    EXPECT_EQ(BuildBracketTeamList(), std::string("DROP or PICK FROM LIST,ZEBRAS\x1F INC,alley"));
    // The leading "DROP or PICK FROM LIST" entry is not counted as a name.
    EXPECT_EQ(CountListNames(BuildBracketTeamList()), 2);
    EXPECT_EQ(BuildBracketPlayerList(b), "DROP or PICK FROM LIST,T1P1,T1P2,T2P1,T2P2");
    BracketSetting(b, IncludeSubs) = 1;
    EXPECT_EQ(BuildBracketPlayerList(b), "DROP or PICK FROM LIST,SUBBY,T1P1,T1P2,T2P1,T2P2");
    EXPECT_EQ(ListEntryToName("ZEBRAS\x1F INC"), FixedText("ZEBRAS, INC", 20));
}

}  // namespace
