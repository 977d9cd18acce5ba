// The score file: the 44-byte record, its numbering, the clean-ups on reading and the records that are refused.
#include <filesystem>

#include "store/league.h"
#include "store/record_bytes.h"
#include "store/score_file.h"
#include "support/league_fixture.h"

namespace {

// The fields stand in file order and default to zero, so a test can list them in braces from the
// name index onward and leave out what it doesn't need.
struct StoredScore {
    int Name = 0;
    int Handicap = 0;
    int Points = 0;
    int Type = 0;
    int Mask = 0;
    std::array<int, 12> Scores{};
    std::array<int, 11> Extras{};
};

// Three 16-bit numbers, a type byte, a 16-bit mask, twelve 16-bit scores and eleven single bytes
// give 6 + 1 + 2 + 24 + 11 = 44, with no padding. The sequence is spelled out here and not taken
// from WriteScoreRecord, so a changed layout there makes the comparison fail.
std::string ScoreBytes(const StoredScore& s) {
    std::string bytes = Le16(s.Name) + Le16(s.Handicap) + Le16(s.Points);
    bytes += static_cast<char>(s.Type);
    bytes += Le16(s.Mask);
    for (int score : s.Scores) bytes += Le16(score);
    for (int extra : s.Extras) bytes += static_cast<char>(extra);
    return bytes;
}

class ScoreFile : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
        league.MaxPlayersPerWeek = 10;
        // StoreAndRead uses this same team and position, so 456 is the name index a read must fall
        // back to when the stored one is unusable.
        league.RosterTable[3][4] = 456;
    }
    // Stores one record as week 1, team 3, position 4 (record 204) and reads it back.
    int StoreAndRead(const StoredScore& stored) {
        // The whole file is replaced on each call, so nothing of an earlier case survives. The
        // record begins at byte 203 * 44 = 8932.
        WriteBytes(DataFile("LEAGUE.DT5"), Zeros(203 * 44) + ScoreBytes(stored));
        int nameIndex = -99;
        ReadScoreRecord(1, 3, 4, nameIndex);
        return nameIndex;
    }
};

TEST_F(ScoreFile, WritesThePackedFortyFourByteRecord) {
    PlayerWeekRecord& r = league.ScoreRecord;
    r.WeekHandicap = 37;
    r.WeekPoints = 1.5f;
    r.PlayerType = PlayerRovingSub;
    // Bits 0, 2 and 11 are set, so both bytes of the mask have to arrive in the right order.
    r.IncompleteGames = 0x805;
    for (int g = 0; g < 12; ++g) r.GameScores[g] = 100 + g;
    r.GameScores[11] = 70000;  // low 16 bits: 4464
    for (int k = 0; k < 11; ++k) r.ExtraStatValues[k] = k + 1;
    r.ExtraStatValues[10] = 300;  // low 8 bits: 44
    WriteScoreRecord(2, 3, 4, 1234);

    // 1.5 points become 30 twentieths, and the roving substitute is stored as type 2.
    StoredScore expected{1234, 37, 30, 2, 0x805, {}, {}};
    for (int g = 0; g < 12; ++g) expected.Scores[g] = 100 + g;
    expected.Scores[11] = 4464;
    for (int k = 0; k < 11; ++k) expected.Extras[k] = k + 1;
    expected.Extras[10] = 44;
    // Week 2, team 3, position 4: record 1010 + 200 + 4 = 1214.
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT5")), Zeros(1213 * 44) + ScoreBytes(expected));
}

TEST_F(ScoreFile, RecordNumbersFollowWeekTeamAndPosition) {
    struct Case {
        int Week, Team, Position, MaxPerWeek;
        std::size_t Record;
    };
    // With a maximum of 10 a week takes 1010 numbers and a team step 100, so week 1, team 2,
    // position 3 is 100 + 3 = 103. The week step is 101 times the maximum: with 4 it is 404, and
    // week 3 starts at 808 + 1 = 809.
    const Case cases[] = {{1, 1, 1, 10, 1}, {2, 1, 1, 10, 1011}, {1, 2, 3, 10, 103}, {3, 1, 1, 4, 809}};
    for (const Case& c : cases) {
        // A file left by the previous case could already be longer than this record's end, and the
        // size check below would then prove nothing.
        std::filesystem::remove(DataFile("LEAGUE.DT5"));
        league.MaxPlayersPerWeek = c.MaxPerWeek;
        league.ScoreRecord = PlayerWeekRecord{};
        WriteScoreRecord(c.Week, c.Team, c.Position, 7);
        const std::string bytes = ReadBytes(DataFile("LEAGUE.DT5"));
        EXPECT_EQ(bytes.size(), c.Record * 44) << c.Week << "/" << c.Team << "/" << c.Position;
        EXPECT_EQ(bytes.substr((c.Record - 1) * 44, 2), Le16(7));
    }
}

TEST_F(ScoreFile, PointsAreStoredInTwentiethsRoundedDown) {
    struct Case {
        float Points;
        int Stored;
        float ReadBack;
    };
    // 0.525 * 20 is 10.5, stored as 10 and read back as 0.5; the other two values are whole
    // twentieths and return unchanged.
    for (const Case& c : {Case{1.5f, 30, 1.5f}, Case{0.525f, 10, 0.5f}, Case{2.0f, 40, 2.0f}}) {
        league.ScoreRecord.WeekPoints = c.Points;
        WriteScoreRecord(1, 1, 1, 1);
        EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT5")).substr(4, 2), Le16(c.Stored));
        // Overwriting the points first makes sure the value checked below comes from the file and
        // not from the earlier assignment.
        league.ScoreRecord.WeekPoints = -1;
        int nameIndex = 0;
        ReadScoreRecord(1, 1, 1, nameIndex);
        EXPECT_FLOAT_EQ(league.ScoreRecord.WeekPoints, c.ReadBack);
    }
}

TEST_F(ScoreFile, ARecordNeverWrittenReadsAsZeros) {
    // The file holds one record, while the one asked for is 39 * 1010 + 9900 + 10 = 49300, far
    // past the end. The stale values set next must all be cleared, and no box may appear.
    WriteBytes(DataFile("LEAGUE.DT5"), Zeros(44));
    league.ScoreRecord.GameScores[5] = 9;
    league.ScoreRecord.ForfeitFlag = 1;
    league.ScoreRecord.WeekPoints = 3;
    int nameIndex = -99;
    ReadScoreRecord(40, 100, 10, nameIndex);
    EXPECT_EQ(nameIndex, 0);
    const PlayerWeekRecord& r = league.ScoreRecord;
    EXPECT_EQ(r.WeekHandicap, 0);
    EXPECT_EQ(r.WeekPoints, 0.0f);
    EXPECT_EQ(r.PlayerType, 0);
    EXPECT_EQ(r.IncompleteGames, 0);
    EXPECT_EQ(r.GameScores, (std::array<int32_t, 12>{}));
    EXPECT_EQ(r.ExtraStatValues, (std::array<int32_t, 11>{}));
    EXPECT_EQ(r.ForfeitFlag, 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ScoreFile, NameIndicesOutsideTheTableComeFromTheRoster) {
    struct Case {
        int Stored, Expected;
    };
    // 2100 is the last index accepted and 2101 the first replaced. Zero is kept as it is and does
    // not trigger the roster lookup.
    for (const Case& c : {Case{-1, 456}, Case{2101, 456}, Case{2100, 2100}, Case{0, 0}, Case{17, 17}}) {
        StoredScore stored;
        stored.Name = c.Stored;
        EXPECT_EQ(StoreAndRead(stored), c.Expected) << c.Stored;
    }
}

TEST_F(ScoreFile, DamagedValuesAreCleanedUpOnReading) {
    // The first game parameter is the highest score of the sport and also caps the handicap: 301
    // is dropped to 0, while 300 is kept further down.
    league.GameParameters[0] = 300;
    StoredScore stored{5, 301, -40, 3, 0x801, {}, {63, 0, 255}};
    // Negative scores lose their sign, but a positive one is not capped by the sport: 32767 passes
    // even though the maximum is 300.
    stored.Scores = {-180, 200, 0, 32767, -1};
    StoreAndRead(stored);
    const PlayerWeekRecord& r = league.ScoreRecord;
    EXPECT_EQ(r.WeekHandicap, 0) << "above the sport's maximum score";
    EXPECT_EQ(r.WeekPoints, 0.0f) << "negative points";
    EXPECT_EQ(r.PlayerType, PlayerVacancy);
    EXPECT_EQ(r.IncompleteGames, 0x801);
    EXPECT_EQ(r.GameScores[0], 180);
    EXPECT_EQ(r.GameScores[1], 200);
    EXPECT_EQ(r.GameScores[3], 32767);
    EXPECT_EQ(r.GameScores[4], 1);
    EXPECT_EQ(r.ExtraStatValues[0], 63);
    EXPECT_EQ(r.ExtraStatValues[2], 255);

    stored.Handicap = -3;
    StoreAndRead(stored);
    EXPECT_EQ(league.ScoreRecord.WeekHandicap, 0) << "negative handicap";
    // The limit itself is still a valid handicap; only values above it are cleared.
    stored.Handicap = 300;
    StoreAndRead(stored);
    EXPECT_EQ(league.ScoreRecord.WeekHandicap, 300);
}

TEST_F(ScoreFile, PlayerTypesAndForfeits) {
    struct Case {
        int Type;
        int AutoWin;
        int ExpectedType, ExpectedForfeit, ExpectedFirstScore;
    };
    const Case cases[] = {
        {5, 1, 5, 1, 0},    // forfeit with auto-win: scores dropped
        {5, 0, 5, 1, 190},  // forfeit without auto-win keeps its scores
        {9, 1, 0, 0, 190},  // unknown type reads as Regular, no forfeit
        {4, 1, 4, 0, 190},
    };
    // The same first score of 190 goes in every time, so a 0 afterwards can only come from the
    // forfeit rule, which needs both type 5 and the auto-win option.
    for (const Case& c : cases) {
        league.AutoWinOnForfeit = c.AutoWin;
        StoredScore stored;
        stored.Type = c.Type;
        stored.Scores[0] = 190;
        StoreAndRead(stored);
        EXPECT_EQ(league.ScoreRecord.PlayerType, c.ExpectedType) << c.Type << "/" << c.AutoWin;
        EXPECT_EQ(league.ScoreRecord.ForfeitFlag, c.ExpectedForfeit) << c.Type << "/" << c.AutoWin;
        EXPECT_EQ(league.ScoreRecord.GameScores[0], c.ExpectedFirstScore) << c.Type << "/" << c.AutoWin;
    }
}

TEST_F(ScoreFile, ArgumentsThatNameNoRecordOfTheirOwnDoNothing) {
    // Record 0, and places whose number would land on another player's record.
    struct Case {
        int Week, Team, Position;
    };
    // Week 2, team 1, position 0 would compute to 1010, which is also week 1, team 11, position
    // 10. Each argument therefore has to be checked by itself; a test of the final number would
    // let this one through.
    const Case cases[] = {{1, 1, 0}, {0, 100, 1}, {2, 1, 0}, {1, 0, 1}, {1, 101, 1}, {1, 1, 11}};
    for (const Case& c : cases) {
        // The score and the name index below are markers: a refused read must leave both the
        // shared record and the caller's variable untouched.
        league.ScoreRecord.GameScores[0] = 123;
        WriteScoreRecord(c.Week, c.Team, c.Position, 5);
        int nameIndex = 77;
        ReadScoreRecord(c.Week, c.Team, c.Position, nameIndex);
        EXPECT_EQ(nameIndex, 77);
        EXPECT_EQ(league.ScoreRecord.GameScores[0], 123);
    }
    // A refused write must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT5")));
}

TEST_F(ScoreFile, AFileThatCannotBeUsedGivesTheOperationsBox) {
    // A directory under the file's name makes writing and reading fail alike. Each expected box is
    // announced before the call that shows it.
    std::filesystem::create_directory(DataFile("LEAGUE.DT5"));
    services.ExpectBox(kit::IdOk, "(E18) DT5 write");
    WriteScoreRecord(1, 1, 1, 1);
    services.ExpectBox(kit::IdOk, "(E17) DT5 read");
    int nameIndex = 0;
    ReadScoreRecord(1, 1, 1, nameIndex);
    EXPECT_EQ(services.Shown.size(), 2u);
}

}  // namespace
