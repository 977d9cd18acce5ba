// The statistics file: one block of 2100 x 28 singles per session, names up to the highest record in use moved at
// a time.
#include <filesystem>

#include "store/league.h"
#include "store/record_bytes.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"

namespace {

// The bytes of one session's block: 2100 names x 28 columns x 4 bytes a single = 235200. Session s
// starts at (s - 1) x 235200.
constexpr std::size_t SessionBytes = 235200;

class StatisticsFile : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
    }
    // Fills names 0..count - 1 with values that tell session, name and column apart.
    void FillTable(int count, float session) {
        // Column 28 is filled as well, although only columns 0..27 are stored, so that a test can
        // see it stay out of the file. Session 1, name 2, column 27 gives 10000 + 200 + 27 + 0.5 =
        // 10227.5, which a single holds exactly, so values can be compared for equality.
        for (int n = 0; n < count; ++n)
            for (int c = 0; c <= 28; ++c) league.StatTable[n][c] = session * 10000 + n * 100 + c + 0.5f;
    }
};

TEST_F(StatisticsFile, WritesEachNamesTwentyEightColumnsInTheSessionsBlock) {
    league.NameCount = 2;
    FillTable(2, 0);
    league.StatTable[1][27] = -1.25f;
    WriteSessionStatistics(2);
    // Writing session 2 to a new file leaves the whole block of session 1 in front of it as zeros.
    std::string expected = Zeros(SessionBytes);
    for (int n = 0; n < 2; ++n)
        for (int c = 0; c < 28; ++c) expected += LeFloat(league.StatTable[n][c]);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT2")), expected);
    // Spelled out in bytes so that the check does not rest on LeFloat alone: -1.25 is 0xBFA00000,
    // lowest byte first, at name 1, column 27. The length 4 is needed because the text begins with
    // zero bytes.
    EXPECT_EQ(expected.substr(SessionBytes + 4 * 28 + 4 * 27, 4), std::string("\0\0\xA0\xBF", 4));
}

TEST_F(StatisticsFile, ReadingFillsOnlyStoredColumnsOfNamesInUse) {
    league.NameCount = 3;
    FillTable(3, 1);
    WriteSessionStatistics(1);
    FillTable(5, 9);
    ReadSessionStatistics(1);
    EXPECT_EQ(league.StatTable[0][0], 10000.5f);
    EXPECT_EQ(league.StatTable[2][27], 10227.5f);
    EXPECT_EQ(league.StatTable[2][28], 90228.5f) << "column 28 is never stored";
    EXPECT_EQ(league.StatTable[3][0], 90300.5f) << "names from NameCount on keep their values";
    EXPECT_EQ(league.CurrentSession, 1);
}

TEST_F(StatisticsFile, WritingTouchesOnlyTheNamesInUse) {
    // The file already holds 300 singles. Ten names take 10 x 28 = 280 of them, so single 279 is
    // the last one written and the 20 behind it must keep their bytes, with the file neither cut
    // nor extended.
    WriteBytes(DataFile("LEAGUE.DT2"), std::string(300 * 4, '\x7F'));
    league.NameCount = 10;
    FillTable(10, 1);
    WriteSessionStatistics(1);
    const std::string bytes = ReadBytes(DataFile("LEAGUE.DT2"));
    ASSERT_EQ(bytes.size(), 1200u);
    EXPECT_EQ(bytes.substr(279 * 4, 4), LeFloat(league.StatTable[9][27]));
    EXPECT_EQ(bytes.substr(280 * 4), std::string(20 * 4, '\x7F'));
}

TEST_F(StatisticsFile, LaterSessionsExtendTheFileAndKeepEarlierOnes) {
    league.NameCount = 4;
    FillTable(4, 1);
    WriteSessionStatistics(1);
    FillTable(4, 3);
    WriteSessionStatistics(3);
    // Two full blocks for sessions 1 and 2, then only four rows of 28 x 4 = 112 bytes, since the
    // file ends with the last row written.
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT2")).size(), 2 * SessionBytes + 4 * 112);

    ReadSessionStatistics(1);
    EXPECT_EQ(league.StatTable[3][5], 10305.5f);
    ReadSessionStatistics(2);  // never written: zeros, no box
    for (int n = 0; n < 4; ++n)
        for (int c = 0; c < 28; ++c) EXPECT_EQ(league.StatTable[n][c], 0.0f);
    ReadSessionStatistics(3);
    EXPECT_EQ(league.StatTable[0][0], 30000.5f);
    ReadSessionStatistics(5);  // beyond the end of the file
    EXPECT_EQ(league.StatTable[0][0], 0.0f);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(StatisticsFile, RowsAboveTheNameCountAreMovedUpToTheHighestRecordInUse) {
    // Record 2 was released below records 3 and 4: three names in use, the highest at index 4.
    league.NameCount = 3;
    // Both "?" and an all-blank name count as free, so records 5 and 6 do not raise the row count.
    // Record 2 is free too, but its row lies below the highest in use and moves with the rest.
    for (int n = 0; n <= 6; ++n) league.NameTable[n] = FixedText(n == 2 || n == 5 ? "?" : "PLAYER", 20);
    league.NameTable[6] = std::string(20, ' ');  // never given a name
    FillTable(7, 1);
    WriteSessionStatistics(1);
    const std::string bytes = ReadBytes(DataFile("LEAGUE.DT2"));
    ASSERT_EQ(bytes.size(), 5u * 112) << "rows 0..4, none beyond the highest record in use";
    EXPECT_EQ(bytes.substr(4 * 112 + 4 * 11, 4), LeFloat(10411.5f));

    FillTable(7, 9);
    ReadSessionStatistics(1);
    EXPECT_EQ(league.StatTable[4][11], 10411.5f);
    EXPECT_EQ(league.StatTable[3][0], 10300.5f);
    EXPECT_EQ(league.StatTable[5][0], 90500.5f) << "a free record above the highest in use is not read";
    EXPECT_EQ(StoredStatRowCount(), 5);
    league.NameCount = 6;
    EXPECT_EQ(StoredStatRowCount(), 6) << "never fewer than NameCount";
}

TEST_F(StatisticsFile, NothingHappensWhileTheLeagueHasAtMostOneName) {
    league.NameCount = 1;
    league.StatTable[0][0] = 5;
    WriteSessionStatistics(1);
    ReadSessionStatistics(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT2")));
    EXPECT_EQ(league.StatTable[0][0], 5.0f);
}

TEST_F(StatisticsFile, SwitchingWritesTheOldSessionAndLoadsTheNew) {
    league.NameCount = 2;
    FillTable(2, 2);
    WriteSessionStatistics(2);
    // Session 1 exists only in memory here; reading it back at the end shows that the switch wrote
    // it before loading session 2 over it.
    FillTable(2, 1);
    SwitchStatSession(1, 2);
    EXPECT_EQ(league.CurrentSession, 2);
    EXPECT_EQ(league.StatTable[1][1], 20101.5f);
    ReadSessionStatistics(1);
    EXPECT_EQ(league.StatTable[1][1], 10101.5f);
}

TEST_F(StatisticsFile, CountsOutsideTheTableAreRefused) {
    struct Case {
        int NameCount, Session;
        const char* Label;
    };
    // One name more than the table's 2100, then session numbers 13 and 0; the write and the read
    // each refuse every case with their own box.
    const Case cases[] = {{2101, 1, "(E24) DT2 read"}, {5, 13, "(E24) DT2 read"}, {5, 0, "(E24) DT2 read"}};
    for (const Case& c : cases) {
        league.NameCount = c.NameCount;
        services.ExpectBox(kit::IdOk, "(E25) DT2 write");
        WriteSessionStatistics(c.Session);
        services.ExpectBox(kit::IdOk, c.Label);
        ReadSessionStatistics(c.Session);
    }
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT2")));
    EXPECT_NE(services.Shown.back().Text.find("(# 9)"), std::string::npos);

    league.NameCount = 2;
    league.CurrentSession = 3;
    services.ExpectBox(kit::IdOk, "(E24) DT2 read");
    SwitchStatSession(3, 13);
    EXPECT_EQ(league.CurrentSession, 3) << "an impossible session never becomes current";
}

TEST_F(StatisticsFile, AFailedSwitchStillChangesTheSession) {
    // A directory under the file's name makes both the write and the read fail. Session 2 is a
    // possible number, though, so it becomes current in spite of the two boxes.
    std::filesystem::create_directory(DataFile("LEAGUE.DT2"));
    league.NameCount = 2;
    services.ExpectBox(kit::IdOk, "(E25) DT2 write");
    services.ExpectBox(kit::IdOk, "(E24) DT2 read");
    SwitchStatSession(1, 2);
    EXPECT_EQ(league.CurrentSession, 2);
}

}  // namespace
