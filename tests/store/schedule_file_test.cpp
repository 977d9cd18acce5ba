// The schedule file: record layout, week numbering, points in halves, bounds and failures.
#include <filesystem>

#include "store/league.h"
#include "store/record_bytes.h"
#include "store/schedule_file.h"
#include "support/league_fixture.h"

namespace {

// All tests but one keep two pairs, so a week is four records, or 24 bytes.
class ScheduleFile : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
        league.PairsPerWeek = 2;
    }
    // The arrays count from 0 and the slots from 1; slot 0 is left alone.
    void LoadWeek(std::array<int, 4> pairings, std::array<float, 4> points, std::array<int, 4> handicaps) {
        for (int i = 1; i <= 4; ++i) {
            league.PairingList[i] = pairings[i - 1];
            league.TeamWeekPoints[i] = points[i - 1];
            league.TeamWeekHandicap[i] = handicaps[i - 1];
        }
    }
};

// The values cover a negative handicap, one too large for a single byte, the "to be decided"
// number and points that aren't a whole number of halves.
TEST_F(ScheduleFile, WritesSixByteRecordsAtFiftyTwoRecordsAWeek) {
    LoadWeek({3, 1, 101, 0}, {2.5f, 0.0f, 1.0f, 2.75f}, {-5, 300, 0, 7});
    WriteScheduleWeek(2);
    // Week 2 begins at 52 x 6 = 312, and week 1, never written, is filled with zeros. Each record
    // holds the pairing, twice the points and the handicap, so 2.5 points are stored as 5. Nothing
    // follows the fourth record.
    const std::string expected = Zeros(52 * 6) + Le16(3) + Le16(5) + Le16(-5) + Le16(1) + Le16(0) + Le16(300) +
                                 Le16(101) + Le16(2) + Le16(0) + Le16(0) + Le16(5) + Le16(7);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT4")), expected);

    // Other values in memory, so that a read which changed nothing can't pass.
    LoadWeek({9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 9, 9});
    ReadScheduleWeek(2);
    EXPECT_EQ(league.PairingList[1], 3);
    EXPECT_EQ(league.PairingList[3], 101);
    EXPECT_EQ(league.PairingList[4], 0);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[1], 2.5f);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[4], 2.5f);  // 2.75 was stored as floor(5.5) = 5 halves
    EXPECT_EQ(league.TeamWeekHandicap[1], -5);
    EXPECT_EQ(league.TeamWeekHandicap[2], 300);
    EXPECT_EQ(league.PairingList[5], 0) << "slots above 2 x PairsPerWeek are not read";
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ScheduleFile, WritingAWeekKeepsTheOtherWeeks) {
    LoadWeek({1, 2, 3, 4}, {1, 1, 1, 1}, {1, 1, 1, 1});
    WriteScheduleWeek(1);
    // Week 3 is written before week 2, so the later write lands between two weeks already stored.
    WriteScheduleWeek(3);
    LoadWeek({4, 3, 2, 1}, {2, 2, 2, 2}, {2, 2, 2, 2});
    WriteScheduleWeek(2);
    const std::string bytes = ReadBytes(DataFile("LEAGUE.DT4"));
    // Week 3 begins at 2 x 312 = 624 and its four records end the file at 648.
    ASSERT_EQ(bytes.size(), 2u * 52 * 6 + 24);
    EXPECT_EQ(bytes.substr(0, 2), Le16(1));
    EXPECT_EQ(bytes.substr(52 * 6, 2), Le16(4));
    EXPECT_EQ(bytes.substr(104 * 6, 2), Le16(1));
}

TEST_F(ScheduleFile, WeekZeroReadsWeekOneAndIsNeverWritten) {
    LoadWeek({2, 1, 4, 3}, {0, 2, 0, 2}, {10, 20, 30, 40});
    // Week 0 is refused when writing but stands for week 1 when reading, so the two calls treat it
    // differently.
    WriteScheduleWeek(0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT4")));
    WriteScheduleWeek(1);
    LoadWeek({0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    ReadScheduleWeek(0);
    EXPECT_EQ(league.PairingList[1], 2);
    EXPECT_EQ(league.TeamWeekHandicap[4], 40);
}

TEST_F(ScheduleFile, AWeekBeyondTheEndReadsAsZerosWithoutABox) {
    LoadWeek({1, 2, 3, 4}, {1, 1, 1, 1}, {1, 1, 1, 1});
    WriteScheduleWeek(1);
    // Week 7 would begin at 6 x 312 = 1872, far past the 24 bytes stored. Memory still holds week
    // 1's values, so the read itself must set the zeros.
    ReadScheduleWeek(7);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(league.PairingList[i], 0);
        EXPECT_EQ(league.TeamWeekPoints[i], 0.0f);
        EXPECT_EQ(league.TeamWeekHandicap[i], 0);
    }
    ReadScheduleWeek(1);  // a league without its file yet reads zeros too
    EXPECT_EQ(league.PairingList[2], 2);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ScheduleFile, AnExistingLowerCaseFileIsReadAndWrittenInPlace) {
    // A single record under a lower-case ending. The write must find this file again instead of
    // creating a second one with an upper-case ending.
    WriteBytes(DataFile("LEAGUE.dt4"), Le16(4) + Le16(6) + Le16(12));
    ReadScheduleWeek(1);
    EXPECT_EQ(league.PairingList[1], 4);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[1], 3.0f);
    EXPECT_EQ(league.TeamWeekHandicap[1], 12);
    league.PairingList[1] = 8;
    WriteScheduleWeek(1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT4")));
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.dt4")).substr(0, 2), Le16(8));
}

TEST_F(ScheduleFile, TooManyPairsIsRefusedWithSubscriptOutOfRange) {
    league.PairsPerWeek = 51;
    // A marker: a refused read must leave the pairing list as it was, not fill part of it first.
    league.PairingList[1] = 77;
    services.ExpectBox(kit::IdOk, "(E14) DT4 read");
    ReadScheduleWeek(1);
    services.ExpectBox(kit::IdOk, "(E15) DT4 write");
    WriteScheduleWeek(1);
    EXPECT_EQ(league.PairingList[1], 77);
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT4")));
    ASSERT_EQ(services.Shown.size(), 2u);
    // Number 9 is the error for a subscript out of range.
    EXPECT_NE(services.Shown[0].Text.find("(# 9)"), std::string::npos);
}

TEST_F(ScheduleFile, StoredTeamNumbersOutsideTheTableReadAsToBeDecided) {
    // 0 (position round), 100 and 101 (to be decided) are kept; -1, 102 and 32767 fail with one box.
    WriteBytes(DataFile("LEAGUE.DT4"), Le16(0) + Le16(4) + Le16(0) + Le16(100) + Le16(0) + Le16(0) + Le16(101) +
                                           Le16(0) + Le16(0) + Le16(5) + Le16(6) + Le16(3));
    ReadScheduleWeek(1);
    EXPECT_EQ(league.PairingList[1], 0);
    EXPECT_EQ(league.PairingList[2], 100);
    EXPECT_EQ(league.PairingList[3], 101);
    EXPECT_EQ(league.PairingList[4], 5);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[4], 3.0f);
    EXPECT_EQ(league.TeamWeekHandicap[4], 3);
    EXPECT_TRUE(services.Shown.empty());

    struct Case {
        int Stored;
    };
    // The bad number stands in the second record. The first is still read as 2 and the bad one
    // becomes 101, so later code never gets a number outside the table.
    for (const Case c : {Case{-1}, Case{102}, Case{32767}}) {
        WriteBytes(DataFile("LEAGUE.DT4"), Le16(2) + Le16(0) + Le16(0) + Le16(c.Stored) + Le16(0) + Le16(0));
        services.ExpectBox(kit::IdOk, "(E14) DT4 read");
        ReadScheduleWeek(1);
        EXPECT_EQ(league.PairingList[1], 2) << c.Stored;
        EXPECT_EQ(league.PairingList[2], 101) << c.Stored;
        EXPECT_NE(services.Shown.back().Text.find("(# 9)"), std::string::npos) << c.Stored;
    }
    // One box for each of the three bad files, and none for the good one before them.
    EXPECT_EQ(services.Shown.size(), 3u);
}

TEST_F(ScheduleFile, AFileThatCannotBeUsedGivesOneBoxPerCall) {
    // A folder under the file's name makes both writing and reading fail.
    std::filesystem::create_directory(DataFile("LEAGUE.DT4"));
    services.ExpectBox(kit::IdOk, "(E15) DT4 write");
    WriteScheduleWeek(1);
    services.ExpectBox(kit::IdOk, "(E14) DT4 read");
    ReadScheduleWeek(1);
    EXPECT_EQ(services.Shown.size(), 2u);
}

}  // namespace
