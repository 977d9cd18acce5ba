// Record files of the open league: every access goes to the file under the league's name at that moment, and
// inside a kept-files scope the same holds through handles kept open for the scope.
#include <filesystem>
#include <optional>

#include "store/league.h"
#include "store/league_record_files.h"
#include "support/league_fixture.h"

namespace {

class LeagueRecordFiles : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
    }
    std::string Read(const char* extension, int64_t offset, std::size_t count) {
        std::string bytes(count, 'x');
        EXPECT_EQ(ReadLeagueRecord(extension, offset, bytes.data(), count), 0);
        return bytes;
    }
};

TEST_F(LeagueRecordFiles, AWriteIsInTheFileAtOnceAndWhatIsMissingReadsAsZeros) {
    for (const bool inScope : {false, true}) {
        std::filesystem::remove(DataFile("LEAGUE.DT5"));
        std::optional<KeptRecordFiles> scope;
        if (inScope) scope.emplace();
        EXPECT_EQ(Read(".DT5", 100, 4), std::string(4, '\0'));
        EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT5"))) << "reading never creates the file";
        EXPECT_EQ(WriteLeagueRecord(".DT5", 2, "abcd", 4), 0);
        EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT5")), std::string("\0\0abcd", 6)) << inScope;
        EXPECT_EQ(Read(".DT5", 4, 4), std::string("cd\0\0", 4)) << inScope;
    }
}

// Records read again in a scope come from memory: they must always be what the file holds after the scope's
// writes, whatever their sizes and overlaps.
TEST_F(LeagueRecordFiles, RecordsReadAgainInAScopeAreWhatTheFileHolds) {
    const KeptRecordFiles scope;
    ASSERT_EQ(WriteLeagueRecord(".DT5", 0, "0123456789", 10), 0);
    EXPECT_EQ(Read(".DT5", 2, 4), "2345");
    EXPECT_EQ(Read(".DT5", 6, 4), "6789");
    ASSERT_EQ(WriteLeagueRecord(".DT5", 4, "ab", 2), 0);  // inside the first, touching neither end
    ASSERT_EQ(WriteLeagueRecord(".DT5", 9, "Z", 1), 0);   // the last byte of the second
    EXPECT_EQ(Read(".DT5", 2, 4), "23ab");
    EXPECT_EQ(Read(".DT5", 6, 4), "678Z");
    EXPECT_EQ(Read(".DT5", 2, 2), "23");                  // where a longer record is held, a shorter one
    EXPECT_EQ(Read(".DT5", 2, 4), "23ab");                // and the longer one again
    ASSERT_EQ(WriteLeagueRecord(".DT5", 5, "cd", 2), 0);  // from the middle of one into the next
    EXPECT_EQ(Read(".DT5", 2, 4), "23ac");
    EXPECT_EQ(Read(".DT5", 6, 4), "d78Z");
    ASSERT_EQ(WriteLeagueRecord(".DT5", 2, "wxyz!?", 6), 0);  // where one starts, over both
    EXPECT_EQ(Read(".DT5", 6, 4), "!?8Z");
    EXPECT_EQ(Read(".DT5", 2, 4), "wxyz");
    std::string large(200, 'L');
    ASSERT_EQ(WriteLeagueRecord(".DT5", 0, large.data(), large.size()), 0);
    EXPECT_EQ(Read(".DT5", 2, 4), "LLLL");
    EXPECT_EQ(Read(".DT5", 198, 4), std::string("LL\0\0", 4));
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT5")), large);
}

TEST_F(LeagueRecordFiles, AnExistingFileIsFoundWhateverTheCaseOfItsName) {
    WriteBytes(DataFile("LEAGUE.dt4"), "abcd");
    const KeptRecordFiles scope;
    EXPECT_EQ(Read(".DT4", 1, 2), "bc");
    EXPECT_EQ(WriteLeagueRecord(".DT4", 0, "A", 1), 0);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.dt4")), "Abcd");
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT4")));
}

TEST_F(LeagueRecordFiles, KeptFilesFollowTheLeagueAndItsFolder) {
    const KeptRecordFiles scope;
    ASSERT_EQ(WriteLeagueRecord(".DT4", 0, "AA", 2), 0);
    program.LeagueFileName = "OTHER";
    ASSERT_EQ(WriteLeagueRecord(".DT4", 0, "BB", 2), 0);
    std::filesystem::create_directories(DataFile("elsewhere"));
    program.DataPath = DataFile("elsewhere") + "/";
    ASSERT_EQ(WriteLeagueRecord(".DT4", 0, "CC", 2), 0);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT4")), "AA");
    EXPECT_EQ(ReadBytes(DataFile("OTHER.DT4")), "BB");
    EXPECT_EQ(ReadBytes(DataFile("elsewhere/OTHER.DT4")), "CC");
}

// Outside a scope nothing is kept: a file replaced under the league's name is the one read and written next, and a
// vanished folder is a failed write, not a write into a removed file.
TEST_F(LeagueRecordFiles, OutsideAScopeEachAccessUsesTheFileThatIsThere) {
    ASSERT_EQ(WriteLeagueRecord(".DT5", 0, "old!", 4), 0);
    {
        const KeptRecordFiles scope;
        EXPECT_EQ(Read(".DT5", 0, 4), "old!");
    }
    WriteBytes(DataFile("new.DT5"), "new!");
    std::filesystem::rename(DataFile("new.DT5"), DataFile("LEAGUE.DT5"));
    EXPECT_EQ(Read(".DT5", 0, 4), "new!");
    std::filesystem::remove_all(DataFile(""));
    EXPECT_NE(WriteLeagueRecord(".DT5", 0, "lost", 4), 0);
}

TEST_F(LeagueRecordFiles, AFileThatCannotBeOpenedFailsEveryAccess) {
    std::filesystem::create_directory(DataFile("LEAGUE.DT2"));
    for (const bool inScope : {false, true}) {
        std::optional<KeptRecordFiles> scope;
        if (inScope) scope.emplace();
        char bytes[4];
        EXPECT_NE(WriteLeagueRecord(".DT2", 0, "abcd", 4), 0);
        EXPECT_NE(ReadLeagueRecord(".DT2", 0, bytes, 4), 0);
        EXPECT_NE(WriteLeagueRecord(".DT2", 0, "abcd", 4), 0);
    }
}

}  // namespace
