#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/new_season.h"
#include "store/roster_edits.h"
#include "store/score_file.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"
#include "support/report_to_file.h"

namespace {

class NewSeason : public ReportToFile<LeagueTest> {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        UseSmallLeagueSettings();
        SetDefaultSport();
        league.LeagueSport = 1;
        league.SportCount = 1;
    }

    // League Tuesday in two sessions, five weeks processed: team slots 1 and 3 active (slot 2 dropped), names
    // 0..11 for the teams, substitutes 12 "SUBSTITUTE 1", 13 "substitute 2", 14 "JONES", 15 "*VACANCY 304".
    // Player 1 averaged 170 (handicap 8) in session 1 and 183.4 (handicap 13) in session 2, the current one.
    void BuildOldLeague() {
        league.TeamCount = 3;
        league.SubCount = 4;
        CreateTeamsAndSubs();
        league.RosterTable[2].fill(0);
        league.TeamCount = 2;
        league.NameTable[13] = FixedText("substitute 2", 20);
        league.NameTable[14] = FixedText("JONES", 20);
        league.NameTable[15] = FixedText("*VACANCY 304", 20);
        league.StatTable[1][StatCurrentAverage] = 170;
        league.StatTable[1][StatHandicap] = 8;
        WriteSessionStatistics(1);
        league.SessionCount = 2;
        league.CurrentSession = 2;
        StatRow& player = league.StatTable[1];
        player[StatCurrentAverage] = 183.4f;
        player[StatHandicap] = 13;
        player[StatGamesPlayed] = 15;
        player[StatPointsWon] = 20;
        player[StatClassification] = 3;
        player[StatFirstExtra] = 4;
        league.WeeksProcessed = 5;
        league.StartWeek = 2;
        league.ScheduledWeeks = 30;
        league.ClassCount = 3;
        league.ClassEnds[1] = 180;
        league.ClassEnds[2] = 150;
        league.WeekDates[1] = "09-01-26";
        league.BulletinText = "Bring snacks";
        league.LeagueName = "TUESDAY MEN";
        SaveAllLeagueFiles();
        league.ScoreRecord = PlayerWeekRecord{};
        league.ScoreRecord.GameScores = {200, 190, 180};
        league.ScoreRecord.WeekHandicap = 11;
        WriteScoreRecord(3, 1, 1, 1);
        WriteBytes(DataFile("Tuesday.DT4"), std::string(600, '\x01'));
        WriteBytes(DataFile("Tuesday.DT7"), "old awards\r\n");
        WriteBytes(DataFile("Tuesday.DT8"), "old brackets");
    }
};

TEST_F(NewSeason, CopiesTheSetupAndStartsEveryResultAgain) {
    program.LeagueFileName = "Tuesday";
    BuildOldLeague();
    league.LeagueName = "TUESDAY MEN'S";  // not yet saved
    WriteBytes(DataFile("Season2.DT8"), "a bracket file of an older league named Season2");

    services.ExpectBox(kit::IdYes, "FRESH START FOR A NEW LEAGUE?");
    services.ExpectBox(kit::IdOk, "Created a backup file for week 05");
    services.ExpectFile(DataFile("Tuesday.DT0"));  // the same league: only the extension's case differs
    services.ExpectBox(kit::IdOk, "TRY AGAIN");
    services.ExpectFile(DataFile("Season2.dt0"));
    // The older league's bracket file alone is a league under the name: it is asked about.
    services.ExpectBox(kit::IdYes, "Season2.DT8 already exists.");
    services.ExpectBox(kit::IdNo, "EMPTY THE SUB LIST");
    services.ExpectBox(kit::IdYes, "CLEAN UP THE SUB LIST");
    services.ExpectBox(kit::IdOk, "FILES CREATED");
    StartNewSeason();

    ASSERT_EQ(services.Shown.size(), 7u);
    EXPECT_TRUE(std::filesystem::exists(DataFile("&uesday.Z05")));
    EXPECT_EQ(services.Shown[3].Caption, "Save to New File Name");
    services.Shown.erase(services.Shown.begin() + 3);
    services.Shown.erase(services.Shown.begin() + 1);
    EXPECT_EQ(services.Shown[0].Text,
              "The complete setup of the current league will be copied to create data files for a new league.\r\n\r\n"
              "This can save you a lot of time in creating data files for your next season.\r\n\r\n"
              "Are you sure you want to do this?");
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconExclamation);
    EXPECT_EQ(services.Shown[1].Text, "You must select a file name for the new league.");
    EXPECT_EQ(services.Shown[2].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    EXPECT_EQ(services.Shown[4].Text,
              "Your new league files have been created. Select Open from the File menu to open your new files.");
    EXPECT_EQ(services.Shown[4].Style, kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    ASSERT_EQ(services.FileRequests.size(), 2u);
    EXPECT_EQ(services.FileRequests[0].Title, "Save to New File Name");
    EXPECT_EQ(services.FileRequests[0].FileName.rfind(DataFile("Tuesday "), 0), 0u);
    EXPECT_EQ(services.FileRequests[0].DefaultExtension, "DT0");

    // The old league is open again, with the change that was not saved when the command began.
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_EQ(league.LeagueName, "TUESDAY MEN'S");
    EXPECT_EQ(league.WeeksProcessed, 5);
    EXPECT_EQ(league.SubCount, 4);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT8")), "old brackets");

    // The new league.
    EXPECT_FALSE(std::filesystem::exists(DataFile("Season2.DT8")));
    EXPECT_EQ(ReadBytes(DataFile("Season2.DT4")), std::string(600, '\x01'));
    EXPECT_EQ(ReadBytes(DataFile("Season2.DT7")).rfind("SPECIAL AWARDS LOG STARTED ON WEEK 1", 0), 0u);
    const std::string stats = ReadBytes(DataFile("Season2.DT2"));
    for (int session : {1, 2}) {
        EXPECT_FLOAT_EQ(StoredStat(stats, session, 1, StatStartingAverage), 183.4f) << session;
        EXPECT_FLOAT_EQ(StoredStat(stats, session, 1, StatCurrentAverage), 183.4f) << session;
        EXPECT_EQ(StoredStat(stats, session, 1, StatHandicap), 13) << session;
        EXPECT_EQ(StoredStat(stats, session, 1, StatSexOrPosition), 1) << session;
        EXPECT_EQ(StoredStat(stats, session, 1, StatClassification), 1) << session;
        for (int column : {StatGamesPlayed, StatPointsWon, StatFirstExtra, StatTotalPins})
            EXPECT_EQ(StoredStat(stats, session, 1, column), 0) << session << " " << column;
        EXPECT_EQ(StoredStat(stats, session, 0, StatSexOrPosition), 2) << session;
    }
    const std::string scores = ReadBytes(DataFile("Season2.DT5"));
    for (int week : {1, 3, 52}) {
        const ScoreLine line = StoredScore(scores, week, 1, 1);
        EXPECT_EQ(line.NameIndex, 1) << week;
        EXPECT_EQ(line.Handicap, 13) << week;
        EXPECT_EQ(line.Type, PlayerRegular) << week;
        EXPECT_EQ(line.FirstGame, 0) << week;
        EXPECT_EQ(StoredScore(scores, week, 3, 2).NameIndex, 10) << week;
        EXPECT_EQ(StoredScore(scores, week, 3, 2).Type, PlayerRegular) << week;
        EXPECT_EQ(StoredScore(scores, week, 3, 2).Handicap, 48) << week;
    }

    program.LeagueFileName = "Season2";
    OpenLeague();
    ASSERT_EQ(program.LeagueFileName, "Season2");
    EXPECT_EQ(league.LeagueName, "TUESDAY MEN'S");
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_EQ(league.StartWeek, 1);
    EXPECT_EQ(league.CurrentSession, 1);
    EXPECT_EQ(league.SessionCount, 2);
    EXPECT_EQ(league.ScheduledWeeks, 30);
    EXPECT_EQ(league.ClassCount, 1);
    EXPECT_EQ(league.ClassEnds[0], 300);
    EXPECT_EQ(league.ClassEnds[1], 0);
    EXPECT_EQ(league.WeekDates[1], "        ");
    EXPECT_EQ(league.BulletinText, "");
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_EQ(league.SubCount, 1);
    EXPECT_EQ(league.SubList[1], 14);
    EXPECT_EQ(league.NameTable[12][0], '?');
    EXPECT_EQ(league.NameTable[13][0], '?');
    EXPECT_EQ(league.NameTable[15][0], '?');
    EXPECT_EQ(league.NameCount, 16 - 3);
    EXPECT_FLOAT_EQ(league.StatTable[1][StatStartingAverage], 183.4f);
}

// The new league has one class and every name in use starts in it, as class 1: a classification of 0 would print
// as "@" in the class column of the team rosters (the class letter is "A" for 1), and the statistics editor,
// whose classification runs from 1, would refuse it.
TEST_F(NewSeason, EveryNameInUseStartsInTheOneClassAndTheRostersShowItAsClassA) {
    program.LeagueFileName = "Tuesday";
    program.AutoBackUp = 0;
    BuildOldLeague();
    services.ExpectBox(kit::IdYes, "FRESH START");
    services.ExpectFile(DataFile("Season2.dt0"));
    services.ExpectBox(kit::IdNo, "EMPTY THE SUB LIST");
    services.ExpectBox(kit::IdNo, "CLEAN UP THE SUB LIST");
    services.ExpectBox(kit::IdOk, "FILES CREATED");
    StartNewSeason();

    const std::string stats = ReadBytes(DataFile("Season2.DT2"));
    for (int session : {1, 2})
        for (int team : {1, 3})
            for (int position = 0; position <= 3; ++position)
                EXPECT_EQ(StoredStat(stats, session, league.RosterTable[team][position], StatClassification), 1)
                    << session << " " << team << " " << position;

    program.LeagueFileName = "Season2";
    OpenLeague();
    ASSERT_EQ(program.LeagueFileName, "Season2");
    RegisterReportGenerators();
    reportForm.Lists[ReportTeamList] = MakeReportTeamItems(9);
    for (ReportListItem& item : reportForm.Lists[ReportTeamList]) item.Selected = true;
    const std::string text = RunToFile(9);
    ResetReportEngine();
    ClearReportGenerators();
    int rows = 0;
    for (int team : {1, 3})
        for (int position = 1; position <= 3; ++position) {
            // The name is printed at column 29 and the class letter at column 55.
            const std::string& name = league.NameTable[league.RosterTable[team][position]];
            const std::size_t at = text.find(name);
            ASSERT_NE(at, std::string::npos) << name;
            EXPECT_EQ(text.substr(at + 26, 1), "A") << text.substr(at, 40);
            ++rows;
        }
    EXPECT_EQ(rows, 6);
}

TEST_F(NewSeason, EmptyingTheSubstituteListReleasesEverySubstitute) {
    program.LeagueFileName = "Tuesday";
    program.AutoBackUp = 0;
    BuildOldLeague();
    services.ExpectBox(kit::IdYes, "FRESH START");
    services.ExpectFile(DataFile("Season2.dt0"));
    services.ExpectBox(kit::IdYes, "EMPTY THE SUB LIST");
    services.ExpectBox(kit::IdOk, "FILES CREATED");
    program.ProgramTrace = 1;
    StartNewSeason();
    program.ProgramTrace = 0;
    EXPECT_FALSE(std::filesystem::exists(DataFile("&uesday.Z05")));
    // The new season clears the whole bracket table (the old league has a bracket file, so reopening it does not).
    const std::string trace = ReadBytes(DataFile("SWProgramTrace.txt"));
    EXPECT_NE(trace.find("\"StartAwardLog\"\r\n\"ClearBracketTable\"\r\n\"SaveAllLeagueFiles\""), std::string::npos);
    program.LeagueFileName = "Season2";
    OpenLeague();
    EXPECT_EQ(league.SubCount, 0);
    EXPECT_EQ(league.NameCount, 16 - 4);
    for (int index = 12; index <= 15; ++index) EXPECT_EQ(league.NameTable[index][0], '?') << index;
}

TEST_F(NewSeason, ASubstituteAboveTheNameCountKeepsHisCarriedAverage) {
    program.LeagueFileName = "Tuesday";
    program.AutoBackUp = 0;
    BuildOldLeague();
    // JONES (record 14) averaged 150 in session 1 and 160 in session 2, the current one.
    const auto current = std::make_unique<StatTableType>(league.StatTable);
    ReadSessionStatistics(1);
    league.StatTable[14][StatCurrentAverage] = 150;
    WriteSessionStatistics(1);
    league.StatTable = *current;
    league.StatTable[14][StatCurrentAverage] = 160;

    services.ExpectBox(kit::IdYes, "FRESH START");
    services.ExpectFile(DataFile("Season2.dt0"));
    services.ExpectBox(kit::IdNo, "EMPTY THE SUB LIST");
    services.ExpectBox(kit::IdYes, "CLEAN UP THE SUB LIST");
    services.ExpectBox(kit::IdOk, "FILES CREATED");
    StartNewSeason();

    // The clean-up leaves 13 names in use, JONES above them at 14; the save writes the last session's values.
    const std::string stats = ReadBytes(DataFile("Season2.DT2"));
    EXPECT_EQ(StoredStat(stats, 1, 14, StatStartingAverage), 160);
    EXPECT_EQ(StoredStat(stats, 2, 14, StatStartingAverage), 160);
    for (auto& row : league.StatTable) row.fill(0);
    program.LeagueFileName = "Season2";
    OpenLeague();
    ASSERT_EQ(league.NameCount, 13);
    EXPECT_EQ(league.SubList[1], 14);
    EXPECT_EQ(league.StatTable[14][StatStartingAverage], 160);
    EXPECT_EQ(league.StatTable[14][StatCurrentAverage], 160);
}

// A new season named in a folder that cannot be written (here under a regular file, which not even root can write
// into) stops at the new league's first save, as Save As does: one box for that failure, no box for every record
// of every week, no word that the files were created, and the old league open as it was.
TEST_F(NewSeason, AFolderThatCannotBeWrittenStopsTheCommandAtTheNewLeaguesFirstSave) {
    program.LeagueFileName = "Tuesday";
    program.AutoBackUp = 0;
    BuildOldLeague();
    WriteBytes(DataFile("blocker"), "a file where a folder is expected");
    services.ExpectBox(kit::IdYes, "FRESH START");
    services.ExpectFile(DataFile("blocker/Season2.dt0"));
    services.ExpectBox(kit::IdOk, "(E03) File Manager");  // the copies
    services.ExpectBox(kit::IdOk, "(E10) DT0 write");     // the save under the new name
    services.ExpectBox(kit::IdOk, "FILES NOT CREATED");
    StartNewSeason();
    EXPECT_TRUE(services.AllUsed());
    ASSERT_EQ(services.Shown.size(), 4u);
    EXPECT_EQ(services.Shown[3].Text, "The files of the new league Season2 could not be written in " +
                                          DataFile("blocker/") + ".\r\n\r\nTuesday is still open, as it was.");
    EXPECT_EQ(services.Shown[3].Style, kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_EQ(program.DataPath, DataFile(""));
    EXPECT_EQ(league.WeeksProcessed, 5);
    EXPECT_EQ(league.SubCount, 4);
    EXPECT_EQ(league.BulletinText, "Bring snacks");
    EXPECT_TRUE(SaveAllLeagueFiles());
}

TEST_F(NewSeason, NoOrCancelLeavesEverythingAsItWas) {
    program.LeagueFileName = "Tuesday";
    program.AutoBackUp = 0;
    BuildOldLeague();
    const auto filesBefore = std::distance(std::filesystem::directory_iterator(DataFile("")), {});
    services.ExpectBox(kit::IdNo, "FRESH START");
    StartNewSeason();
    services.ExpectBox(kit::IdYes, "FRESH START");
    services.ExpectFile("");
    StartNewSeason();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFile("")), {}), filesBefore);
    EXPECT_EQ(league.WeeksProcessed, 5);
    EXPECT_EQ(league.SubCount, 4);
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
}

}  // namespace
