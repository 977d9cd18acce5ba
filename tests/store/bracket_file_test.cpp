// The bracket file: a block of 33 680 000 bytes per bracket, 32 bytes per match, written sparsely.
#include <sys/stat.h>

#include <filesystem>

#include "store/bracket_file.h"
#include "store/league.h"
#include "store/record_bytes.h"
#include "support/league_fixture.h"

namespace {

// Checks how bracket matches travel between the in-memory grid and the .DT8 file. The tests share
// one pattern: set the bracket count and the bracket's match count, fill the grid with
// recognisable numbers, write, then inspect the raw file or read it back. The grid is a single
// buffer that serves whichever bracket is being written or read, so a test refills it before
// reading to prove that the values came from disk.
constexpr std::size_t BlockBytes = 33680000;

class BracketFile : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
    }
    // Each cell encodes its own position, so a misplaced value shows up: with seed 1, match 2,
    // side 1, cell 3 holds 1 + 200 + 10 + 3 = 214.
    void FillGrid(int matches, int seed) {
        for (int i = 0; i < matches; ++i)
            for (int s = 0; s < 2; ++s)
                for (int k = 0; k < 4; ++k) league.BracketMatchGrid[i][s][k] = seed + 100 * i + 10 * s + k;
    }
    // Bytes the file really occupies on disk.
    int64_t AllocatedBytes(const std::string& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return -1;
        // st_blocks counts units of 512 bytes, whatever block size the file system uses; holes in
        // a sparse file add nothing to it.
        return int64_t{info.st_blocks} * 512;
    }
};

TEST_F(BracketFile, NothingMovesWithoutBrackets) {
    league.BracketCount = 0;
    // A bracket's match count sits at index 2 of its zero-based settings row. With no brackets,
    // even this count of 3 moves nothing.
    league.BracketSettings[0][2] = 3;
    FillGrid(3, 1);
    WriteBracketMatches(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT8")));
    ReadBracketMatches(1);
    EXPECT_EQ(league.BracketMatchGrid[2][1][3], 1 + 200 + 10 + 3);
}

TEST_F(BracketFile, AMatchIsEightCellsSideBySidePlaneByPlane) {
    league.BracketCount = 1;
    league.BracketSettings[0][2] = 7;
    FillGrid(7, 0);
    league.BracketMatchGrid[0][1][1] = -2;  // a bye
    league.BracketMatchGrid[6][0][3] = -1;  // undecided
    WriteBracketMatches(1);
    std::string expected;
    for (int i = 0; i < 7; ++i)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k) expected += Le32(league.BracketMatchGrid[i][s][k]);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT8")), expected);
    // Side 1 begins after four 4-byte cells, and its cell 1 lies 4 bytes further, at offset 20.
    EXPECT_EQ(expected.substr(16 + 4, 4), Le32(-2));
}

TEST_F(BracketFile, LaterBracketsStartAtTheirBlockAndLeaveHoles) {
    league.BracketCount = 2;
    league.BracketSettings[1][2] = 1;
    FillGrid(1, 5000);
    WriteBracketMatches(2);
    const std::string path = DataFile("LEAGUE.DT8");
    EXPECT_EQ(std::filesystem::file_size(path), BlockBytes + 32);
    EXPECT_LT(AllocatedBytes(path), 1 << 20) << "the gap before bracket 2 is not written";

    league.BracketSettings[0][2] = 2;
    // Writing bracket 1 after bracket 2 must leave the later block intact; the reads below check
    // both.
    WriteBracketMatches(1);
    FillGrid(2, 7);
    ReadBracketMatches(2);
    EXPECT_EQ(league.BracketMatchGrid[0][1][2], 5000 + 10 + 2);
    EXPECT_EQ(league.BracketMatchGrid[1][0][0], 7 + 100) << "matches beyond the bracket's count keep their cells";
    ReadBracketMatches(1);
    EXPECT_EQ(league.BracketMatchGrid[0][0][0], 5000);
}

TEST_F(BracketFile, ABracketBeyondTheFileReadsAsZeros) {
    league.BracketCount = 3;
    league.BracketSettings[0][2] = 2;
    FillGrid(2, 1);
    WriteBracketMatches(1);
    league.BracketSettings[2][2] = 2;
    // Match 1 still holds 101 to 114 from the fill, so zeros here show that the read overwrites
    // the cells, and does so without an error box.
    ReadBracketMatches(3);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(league.BracketMatchGrid[1][s][k], 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(BracketFile, BracketsBeyondTwoHundredFiftySixAreStoredLikeTheOthers) {
    league.BracketCount = 500;
    for (int bracket : {257, 500}) {
        league.BracketSettings[bracket - 1][2] = 2;
        FillGrid(2, bracket);
        WriteBracketMatches(bracket);
        const std::string path = DataFile("LEAGUE.DT8");
        // Bracket 257 starts at 33 680 000 x 256 = 8 622 080 000, beyond 32 bits, so file offsets
        // need 64-bit arithmetic.
        EXPECT_EQ(std::filesystem::file_size(path), BlockBytes * (bracket - 1) + 64);
        EXPECT_LT(AllocatedBytes(path), 1 << 20);
        FillGrid(2, 0);
        ReadBracketMatches(bracket);
        EXPECT_EQ(league.BracketMatchGrid[1][1][3], bracket + 113);
    }
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(BracketFile, BracketsAndMatchCountsOutsideTheTablesAreRefused) {
    struct Case {
        int Count, Bracket, Matches;
    };
    // Bracket 0, bracket 501, a bracket count of 501 and a match count of 2107 each fail alone,
    // the other values being acceptable.
    const Case cases[] = {{500, 0, 1}, {500, 501, 1}, {501, 1, 1}, {5, 1, 2107}};
    for (const Case& c : cases) {
        league.BracketCount = c.Count;
        league.BracketSettings[0][2] = c.Matches;
        // A marker that must survive: a refused read leaves the grid alone.
        league.BracketMatchGrid[0][0][0] = 42;
        services.ExpectBox(kit::IdOk, "(E31) DT8 write");
        WriteBracketMatches(c.Bracket);
        services.ExpectBox(kit::IdOk, "(E32) DT8 read");
        ReadBracketMatches(c.Bracket);
        EXPECT_EQ(league.BracketMatchGrid[0][0][0], 42);
        EXPECT_NE(services.Shown.back().Text.find("(#9)"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT8")));
}

TEST_F(BracketFile, ClearingZeroesTheGridAndTheCountButWritesNothing) {
    league.BracketCount = 4;
    FillGrid(BracketMatchCount, 1);
    ClearBrackets();
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_EQ(league.BracketMatchGrid[2104][1][3], 0);
    // ClearBrackets stops after match index 2104; the last fill value at 2105 goes only with
    // ClearBracketTable.
    EXPECT_EQ(league.BracketMatchGrid[2105][0][0], 1 + 210500);
    ClearBracketTable();
    EXPECT_EQ(league.BracketMatchGrid[2105][0][0], 0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT8")));
}

TEST_F(BracketFile, AFileThatCannotBeUsedGivesTheOperationsBox) {
    // A directory under the file's name makes opening fail even for a user whom file permissions
    // would not stop.
    std::filesystem::create_directory(DataFile("LEAGUE.DT8"));
    league.BracketCount = 1;
    league.BracketSettings[0][2] = 1;
    services.ExpectBox(kit::IdOk, "(E31) DT8 write");
    WriteBracketMatches(1);
    services.ExpectBox(kit::IdOk, "(E32) DT8 read");
    ReadBracketMatches(1);
}

}  // namespace
