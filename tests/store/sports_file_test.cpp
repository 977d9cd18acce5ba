// The sports file: the 336-byte record, proper case, the sport's statistic names and the repairs of a missing
// file or sport; the shipped file holds exactly the default sport.
#include <filesystem>

#include <sys/resource.h>
#include <unistd.h>

#include "store/league.h"
#include "store/record_bytes.h"
#include "store/sports_file.h"
#include "support/league_fixture.h"

namespace {

// The text may have at most 32 characters; with more, the unsigned subtraction wraps round and the
// string constructor throws.
std::string Word(const std::string& text) {
    return text + std::string(32 - text.size(), ' ');
}

// Ten words of 32 bytes and eight 16-bit numbers make 320 + 16 = 336 bytes.
std::string SportBytes(const std::array<std::string, 10>& words, std::array<int, 4> game, std::array<int, 4> award) {
    std::string bytes;
    for (const auto& word : words) bytes += Word(word);
    for (int value : game) bytes += Le16(value);
    for (int value : award) bytes += Le16(value);
    return bytes;
}

std::string DefaultSportBytes() {
    return SportBytes(
        {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler", "Bowlers", "Pin", "Lane", "Series", "Frame"},
        {300, 4, 0, 0}, {75, 100, 275, 125});
}

// Differs from the default sport in every word and has a negative last constant, so the tests can
// tell the two records apart and see that the sign is kept.
std::string CurlingBytes() {
    return SportBytes(
        {"Curling", "Throw", "Thrown", "Throwing", "Curler", "Curlers", "Point", "Sheet", "Game Set", "End"},
        {12, 2, 1, 1}, {3, 4, 8, -5});
}

class SportsFile : public LeagueTest {
protected:
    std::string SportsPath() { return ProgramFile("SportsInfo.dat"); }
};

TEST_F(SportsFile, TheShippedFileHoldsExactlyTheDefaultSport) {
    // The path comes from a macro set by the build, so this test needs the source tree in place
    // when it runs.
    EXPECT_EQ(ReadBytes(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat"), DefaultSportBytes());
}

TEST_F(SportsFile, WritesTheRecordInProperCaseAtItsPlace) {
    league.SportTerms = {"CURLING", "throw", "Thrown", "THROWING", "curler",
                         "Curlers", "POINT", "sheet",  "game SET", "end"};
    league.GameParameters = {12, 2, 1, 1};
    league.AwardConstants = {3, 4, 8, 65536 - 5};  // low 16 bits of the last are -5
    // Writing record 2 into a new file leaves record 1 as 336 zero bytes.
    WriteSportRecord(2);
    EXPECT_EQ(ReadBytes(SportsPath()), Zeros(336) + CurlingBytes());
}

TEST_F(SportsFile, ReadingLoadsTheSportAndItsStatisticNames) {
    // The blanks around two words and the odd capitals must be gone after reading, though the file
    // itself holds them.
    WriteBytes(SportsPath(), DefaultSportBytes() + SportBytes({"  curling ", "Throw", "Thrown", "Throwing", "Curler",
                                                               "Curlers", "point", "Sheet", " GAME SET", "End"},
                                                              {12, 2, 1, 1}, {3, 4, 8, -5}));
    ReadSportRecord(2);
    EXPECT_EQ(league.SportTerms[0], "Curling");
    EXPECT_EQ(league.SportTerms[8], "Game Set");
    EXPECT_EQ(league.GameParameters, (std::array<int32_t, 4>{12, 2, 1, 1}));
    EXPECT_EQ(league.AwardConstants, (std::array<int32_t, 4>{3, 4, 8, -5}));
    // The sport's highest score, 12 here, also becomes the first class limit.
    EXPECT_EQ(league.ClassEnds[0], 12);
    // The statistic names are put together from the sport's own words: the ninth word gives "Game
    // Set" and the seventh "Point" gives "Total Points".
    EXPECT_EQ(league.StatNames[2], "High Scratch Game Set");
    EXPECT_EQ(league.StatNames[3], "Scratch Game Set Over");
    EXPECT_EQ(league.StatNames[5], "Scratch Game Set Over");
    EXPECT_EQ(league.StatNames[6], "High Handicap Game Set");
    EXPECT_EQ(league.StatNames[10], "Total Points");
    EXPECT_EQ(league.StatNames[12], "Total Points plus Handicap");
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(SportsFile, ProperCaseStartsEveryRunOfLetters) {
    // Anything but a plain letter ends a run: digits, blanks, hyphens and apostrophes do, and so
    // does the byte C9, which is why the Q after it stays a capital.
    const std::pair<const char*, const char*> cases[] = {
        {"10 PIN BOWLING", "10 Pin Bowling"}, {"10pin", "10Pin"}, {"TEN PIN", "Ten Pin"},
        {"o'neil-SMITH", "O'Neil-Smith"},     {"", ""},           {"\xC9QUIPE", "\xC9Quipe"},
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(ProperCaseSportWord(word), expected) << word;
}

TEST_F(SportsFile, AMissingFileIsCreatedWithTheDefaultSport) {
    league.LeagueSport = 3;
    league.SportCount = 3;
    league.SportTerms[0] = "Darts";
    services.ExpectBox(kit::IdOk, "(E22) sport info read");
    ReadSportRecord(3);
    // The sport number and count drop from 3 to 1 because the new file holds just one record.
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.SportCount, 1);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    EXPECT_EQ(league.StatNames[3], "Scratch Series Over");
    EXPECT_EQ(ReadBytes(SportsPath()), DefaultSportBytes());
}

TEST_F(SportsFile, ASportTheFileDoesNotHoldFallsBackToTheFilesFirstSport) {
    // Curling comes first, so falling back to record 1 looks different from falling back to the
    // built-in default, which is the second record.
    const std::string file = CurlingBytes() + DefaultSportBytes();
    for (int sport : {0, -1, 3, 33}) {
        WriteBytes(SportsPath(), file);
        league.LeagueSport = sport;
        league.SportCount = 2;
        services.ExpectBox(kit::IdOk, "(E22) sport info read");
        ReadSportRecord(sport);
        EXPECT_EQ(league.LeagueSport, 1) << sport;
        // The file is intact and still holds two sports, so only the league's choice changes and
        // the count does not.
        EXPECT_EQ(league.SportCount, 2) << sport;
        EXPECT_EQ(league.SportTerms[0], "Curling") << sport;
        EXPECT_EQ(ReadBytes(SportsPath()), file) << "record 1 is never overwritten by the default";
    }
}

TEST_F(SportsFile, AFirstSportThatCannotBeReadIsNeverOverwritten) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer runtime itself needs file descriptors while none are left";
#endif
    WriteBytes(SportsPath(), CurlingBytes());
    league.SportCount = 1;
    // No file can be opened any more: the file exists and holds one sport, but record 1 cannot be read.
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    // dup returns the lowest free descriptor, so all lower ones are in use. Making that number the
    // limit means the next open must fail, while files already open keep working.
    const int firstFree = dup(0);
    ASSERT_GE(firstFree, 0);
    close(firstFree);
    rlimit exhausted = limits;
    exhausted.rlim_cur = static_cast<rlim_t>(firstFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    services.ExpectBox(kit::IdOk, "(E22) sport info read");
    ReadSportRecord(1);
    // Only the soft limit was lowered, so it can be raised again. This has to happen before any
    // check, since ReadBytes below needs a descriptor and a failed ASSERT would leave the test
    // early.
    setrlimit(RLIMIT_NOFILE, &limits);

    ASSERT_EQ(services.Shown.size(), 1u) << "no attempt to write the default over record 1";
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling") << "the default serves in memory";
    EXPECT_EQ(ReadBytes(SportsPath()), CurlingBytes());
}

TEST_F(SportsFile, ALowerCaseFileNameIsFound) {
    WriteBytes(ProgramFile("sportsinfo.dat"), CurlingBytes());
    ReadSportRecord(1);
    EXPECT_EQ(league.SportTerms[0], "Curling");
    league.SportTerms[0] = "Ice Curling";
    WriteSportRecord(1);
    // The existing lower-case file is updated under its own name, unlike the setup file, which is
    // replaced by an upper-case one.
    EXPECT_FALSE(std::filesystem::exists(SportsPath()));
    EXPECT_EQ(ReadBytes(ProgramFile("sportsinfo.dat")).substr(0, 11), "Ice Curling");
}

TEST_F(SportsFile, SportNumbersOutsideTheFileAreNotWritten) {
    // Numbers on both sides of the valid range give error 9, and the check comes before the file
    // is created.
    for (int sport : {0, 33}) {
        services.ExpectBox(kit::IdOk, "(E23) sport info write");
        WriteSportRecord(sport);
        EXPECT_NE(services.Shown.back().Text.find("(# 9)"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(SportsPath()));
}

}  // namespace
