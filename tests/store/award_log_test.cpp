// The award log: its header line, one line per award, and the award pop-up.
#include <filesystem>

#include "base/error_box.h"
#include "store/award_log.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

// Gives the fixture's league the file name LEAGUE, so the log under test is LEAGUE.DT7 in the data
// folder.
class AwardLog : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LEAGUE";
    }
};

// The pop-up shows the bare text, while the log line adds the week and a full stop.
TEST_F(AwardLog, AnAwardIsShownAndAppendedWithItsWeek) {
    WriteBytes(DataFile("LEAGUE.DT7"), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\n");
    LogSpecialAward("Ann Lee bowled a 250 game", 12);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")),
              "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nAnn Lee bowled a 250 game in week 12.\r\n");
    EXPECT_EQ(services.Popups, std::vector<std::string>{"Ann Lee bowled a 250 game"});
}

TEST_F(AwardLog, WithPopupsOffTheLineIsWrittenAndNothingShown) {
    program.AwardPopups = 0;
    LogSpecialAward("Bo Wu rolled 5 over average", 3);
    ShowAwardPopup("Bracket won");
    EXPECT_TRUE(services.Popups.empty());
    // A missing log is created with the award line only.
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")), "Bo Wu rolled 5 over average in week 3.\r\n");
}

// Without an argument the header names the week after the last processed one, so 5 processed weeks
// give week 6. An argument is used as it is, and the second start drops the first header.
TEST_F(AwardLog, StartingTheLogRemovesEarlierLines) {
    WriteBytes(DataFile("LEAGUE.DT7"), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nOld award in week 2.\r\n");
    league.WeeksProcessed = 5;
    StartAwardLog();
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")), "SPECIAL AWARDS LOG STARTED ON WEEK 6\r\n");
    StartAwardLog(1);
    LogSpecialAward("X", 1);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nX in week 1.\r\n");
}

// The log is found under either case of its extension; a second file beside it would split the
// awards between two logs.
TEST_F(AwardLog, AnExistingLowerCaseLogIsAppendedTo) {
    WriteBytes(DataFile("LEAGUE.dt7"), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\n");
    program.AwardPopups = 0;
    LogSpecialAward("Y", 2);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.dt7")), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nY in week 2.\r\n");
    EXPECT_FALSE(std::filesystem::exists(DataFile("LEAGUE.DT7")));
}

TEST_F(AwardLog, AFailedWriteStillShowsTheAward) {
    // A folder under the log's name makes writing fail. Appending reports E19, creating reports
    // E20.
    std::filesystem::create_directory(DataFile("LEAGUE.DT7"));
    services.ExpectBox(kit::IdOk, "(E19) DT7 write");
    LogSpecialAward("Cy Po bowled a 300 game", 4);
    EXPECT_EQ(services.Popups.size(), 1u);
    services.ExpectBox(kit::IdOk, "(E20) DT7 create");
    StartAwardLog(1);
}

TEST_F(AwardLog, ABatchWritesItsLinesInOneGoWhenItEnds) {
    WriteBytes(DataFile("LEAGUE.DT7"), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\n");
    {
        // While the batch lives, lines are held back and pop-ups go on. The end of its scope
        // writes them in order, and later awards go straight to the file again.
        const AwardLogBatch batch;
        LogSpecialAward("A", 2);
        LogSpecialAward("B", 2);
        EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")), "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\n");
        EXPECT_EQ(services.Popups.size(), 2u) << "the awards are still shown as they come";
    }
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")),
              "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nA in week 2.\r\nB in week 2.\r\n");
    LogSpecialAward("C", 3);
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")),
              "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nA in week 2.\r\nB in week 2.\r\nC in week 3.\r\n");
}

// The program error box may end the program: the gathered lines are written before it shows, and a log that
// cannot be written says so first, once.
TEST_F(AwardLog, GatheredLinesAreWrittenBeforeAnErrorBox) {
    program.AwardPopups = 0;
    // The batch outlives both error boxes, so lines found on disk come from ShowProgramError and
    // not from the end of the batch.
    const AwardLogBatch batch;
    LogSpecialAward("A", 2);
    services.ExpectBox(kit::IdOk, "(E17) DT5 read");
    ShowProgramError(53, "(E17) DT5 read");
    EXPECT_EQ(ReadBytes(DataFile("LEAGUE.DT7")), "A in week 2.\r\n");

    // B is still waiting when a folder takes the log's place. Its failed write raises E19 ahead of
    // E18, which with the earlier E17 makes three boxes.
    LogSpecialAward("B", 2);
    std::filesystem::remove(DataFile("LEAGUE.DT7"));
    std::filesystem::create_directory(DataFile("LEAGUE.DT7"));
    services.ExpectBox(kit::IdOk, "(E19) DT7 write");
    services.ExpectBox(kit::IdOk, "(E18) DT5 write");
    ShowProgramError(53, "(E18) DT5 write");
    ASSERT_EQ(services.Shown.size(), 3u);
    EXPECT_NE(services.Shown[1].Text.find("(E19) DT7 write"), std::string::npos);
}

}  // namespace
