// The settings file: its exact lines, the round trip, key matching, fall-backs, and read and write failures.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "support/league_fixture.h"
#include "support/recording_main_window.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public LeagueTest {
protected:
    std::string IniPath() const { return ProgramFile("SCWARDEN.INI"); }

    RecordingMainWindow mainWindow;  // every league opening ends by bringing the caption up to date
};

}  // namespace

TEST_F(SettingsFile, WritesEveryKeyInOrder) {
    program.DataPath = DataFile("");
    program.LeagueFileName = "Tuesday Men";
    program.AutoBackUp = 0;
    program.PrintMargins = 0;
    program.ProgramTrace = 1;
    WriteSettingsFile();
    EXPECT_EQ(ReadBytes(IniPath()), "DataPath = " + DataFile("") +
                                        "\r\nLeagueFileName = Tuesday Men\r\nAutoBackUp = 0\r\nToolTips = 1\r\n"
                                        "PrintMargins = 0\r\nAwardPopups = 1\r\nProgramTrace = 1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ProgramFile("")), {}), 1);  // no temporary left
}

TEST_F(SettingsFile, RoundTripReopensTheLeagueWithItsOptions) {
    ASSERT_TRUE(OpenNewLeague("Tuesday Men"));
    league.LeagueName = "TUESDAY MEN";
    ASSERT_TRUE(SaveAllLeagueFiles());
    // A setup file with its old extension is renamed before the settings look for the league.
    fs::rename(DataFile("Tuesday Men.DT0"), DataFile("Tuesday Men.CFG"));
    program.ToolTips = 0;
    program.AwardPopups = 0;
    WriteSettingsFile();

    ResetToStartupDefaults();
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, DataFile(""));
    EXPECT_EQ(program.LeagueFileName, "Tuesday Men");
    EXPECT_EQ(program.AutoBackUp, 1);
    EXPECT_EQ(program.ToolTips, 0);
    EXPECT_EQ(program.PrintMargins, 1);
    EXPECT_EQ(program.AwardPopups, 0);
    EXPECT_EQ(program.ProgramTrace, 0);
    EXPECT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.LeagueName, "TUESDAY MEN");
    EXPECT_TRUE(fs::is_regular_file(DataFile("Tuesday Men.DT0")));
    EXPECT_FALSE(fs::exists(DataFile("Tuesday Men.CFG")));
}

TEST_F(SettingsFile, LeagueThatDoesNotReadCleanlyStaysClosed) {
    ASSERT_TRUE(OpenNewLeague("Tuesday"));
    WriteSettingsFile();
    fs::remove(DataFile("Tuesday.DT1"));
    fs::create_directory(DataFile("Tuesday.DT1"));  // a folder in the name file's place cannot be read

    ResetToStartupDefaults();
    const std::string startName = league.LeagueName;
    services.ExpectBox(kit::IdOk, "(E05) DT1 read");
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, DataFile(""));
    EXPECT_FALSE(IsLeagueOpen());
    EXPECT_EQ(league.LeagueName, startName);
}

TEST_F(SettingsFile, MissingFileGivesEveryDefaultAndNoLeague) {
    program.DataPath = DataFile("");
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_EQ(program.AutoBackUp + program.ToolTips + program.PrintMargins + program.AwardPopups, 4);
    EXPECT_EQ(program.ProgramTrace, 0);
    EXPECT_EQ(mainWindow.Captions, 1);  // the opening ran and found no league to read
}

TEST_F(SettingsFile, LeagueWhoseSetupFileIsGoneFallsBackToTheProgramFolder) {
    WriteBytes(IniPath(), "DataPath = " + DataFile("") + "\r\nLeagueFileName = Gone\r\nAutoBackUp = 0\r\n");
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_EQ(program.AutoBackUp, 0);

    // The league's files are DataPath + name: a folder without its closing "/" does not hold them.
    WriteBytes(DataFile("Kept.DT0"), "\"21.96\"\r\n");
    std::string folder = DataFile("");
    folder.pop_back();
    WriteBytes(IniPath(), "DataPath = " + folder + "\r\nLeagueFileName = Kept\r\n");
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");

    // A folder name cut short by a NUL (or holding another control character) names no folder, though the part
    // before it does.
    for (const char control : {'\0', '\t', '\x1b'}) {
        WriteBytes(IniPath(),
                   "DataPath = " + DataFile("") + std::string(1, control) + "x/\r\nLeagueFileName = Kept\r\n");
        ReadSettingsFile();
        EXPECT_EQ(program.DataPath, program.ProgramFolder) << int(control);
        EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    }

    // A data folder without a league key: there is no setup file for "NOT-OPEN" either.
    WriteBytes(IniPath(), "DataPath = " + DataFile("") + "\r\n");
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
}

TEST_F(SettingsFile, KeysMatchWholeAndExactly) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"DataPath = /leagues/ToolTips = 0/\rToolTips = 1\r", "1"},  // a key inside another line's value
        {"LeagueFileName = ToolTips = 0\r", "default"},
        {"ToolTips=0\r", "default"},  // no blanks around the equals sign
        {"tooltips = 0\r", "default"},
        {"XToolTips = 0\r", "default"},
        {"ToolTips = 0", "default"},  // no line end
        {"ToolTips =  0 \r", " 0 "},  // the value is not trimmed
        {"ToolTips = 0 = 1\r", "0 = 1"},
        {"ToolTips = \rToolTips = 1\r", ""},  // the first line wins, even when empty
        {"", "default"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindSettingValue(c.Text, "ToolTips", "default"), c.Expected) << c.Text;
}

TEST_F(SettingsFile, NamesHoldingAKeyAreNotReadAsThatKey) {
    const std::string folder = DataFile("ToolTips = 0 ProgramTrace = 1/");
    std::filesystem::create_directories(folder);
    program.DataPath = folder;
    ASSERT_TRUE(OpenNewLeague("AutoBackUp = 0"));
    WriteBytes(IniPath(), "DataPath = " + folder + "\r\nLeagueFileName = AutoBackUp = 0\r\nPrintMargins = 0\r\n");
    ResetToStartupDefaults();
    ReadSettingsFile();
    EXPECT_EQ(program.DataPath, folder);
    EXPECT_EQ(program.LeagueFileName, "AutoBackUp = 0");
    EXPECT_TRUE(IsLeagueOpen());
    EXPECT_EQ(program.ToolTips, 1);
    EXPECT_EQ(program.ProgramTrace, 0);
    EXPECT_EQ(program.AutoBackUp, 1);
    EXPECT_EQ(program.PrintMargins, 0);
}

TEST_F(SettingsFile, FlagsAreOnWhenTheirValueReadsAsNonZero) {
    WriteBytes(IniPath(),
               "AutoBackUp = 2\r\nToolTips = abc\r\nPrintMargins =  1\r\nAwardPopups = 0\nProgramTrace = 1\r\n");
    ReadSettingsFile();
    EXPECT_EQ(program.AutoBackUp, 1);
    EXPECT_EQ(program.ToolTips, 0);
    EXPECT_EQ(program.PrintMargins, 1);
    EXPECT_EQ(program.AwardPopups, 0);  // a line ended by LF alone reads as well
    EXPECT_EQ(program.ProgramTrace, 1);
}

TEST_F(SettingsFile, StartDeletesTheOldTraceAndTracingHeadsTheNewOneWithTheReport) {
    ASSERT_TRUE(OpenNewLeague("League"));
    fs::rename(DataFile("League.DT0"), DataFile("League.dt0"));  // found whatever the case of its extension
    WriteBytes(DataFile("SWProgramTrace.txt"), "\"LastRun\"\r\n");
    WriteBytes(IniPath(), "DataPath = " + DataFile("") + "\r\nLeagueFileName = League\r\n");
    ReadSettingsFile();
    EXPECT_FALSE(std::filesystem::exists(DataFile("SWProgramTrace.txt")));
    EXPECT_TRUE(IsLeagueOpen());

    WriteBytes(DataFile("SWProgramTrace.txt"), "\"LastRun\"\r\n");
    WriteBytes(ProgramFile("ScorewardenLOG.TXT"), "REPORT\r\n");
    WriteBytes(IniPath(), "DataPath = " + DataFile("") + "\r\nLeagueFileName = League\r\nProgramTrace = 1\r\n");
    ReadSettingsFile();
    // The report and the start line head the trace; the league's opening is traced after them.
    const std::string heading = "REPORT\r\n\"===== Start Trace =====\"\r\n\"OpenLeague\"\r\n";
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")).substr(0, heading.size()), heading);
    EXPECT_TRUE(IsLeagueOpen());
}

TEST_F(SettingsFile, UnreadableFileReportsAndKeepsTheDefaults) {
    std::filesystem::create_directories(IniPath());  // a folder in the file's place cannot be read
    services.ExpectBox(kit::IdOk, "(E01) INI read");
    ReadSettingsFile();
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_EQ(program.ToolTips, 1);
}

TEST_F(SettingsFile, FailedWriteReportsAndLeavesNoTemporaryFile) {
    std::filesystem::create_directories(IniPath() + "/keep");  // rename over a folder fails
    services.ExpectBox(kit::IdOk, "(E02) INI write");
    WriteSettingsFile();
    EXPECT_NE(services.Shown[0].Text.find("(# 75)"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ProgramFile("")), {}), 1);

    program.ProgramFolder = DataFile("missing/");
    services.ExpectBox(kit::IdOk, "(# 53)");
    WriteSettingsFile();
}

TEST_F(SettingsFile, ADataFolderWithoutAFullPathLiesInTheProgramFolder) {
    std::filesystem::create_directories(ProgramFile("leagues"));
    program.DataPath = ProgramFile("");
    ASSERT_TRUE(OpenNewLeague("Shipped"));
    program.DataPath = ProgramFile("leagues/");
    ASSERT_TRUE(OpenNewLeague("Mine"));
    struct Case {
        std::string DataPathValue;
        std::string League;
        std::string Folder;
    };
    const Case cases[] = {{"", "Shipped", ProgramFile("")}, {"leagues/", "Mine", ProgramFile("leagues/")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.League);
        WriteBytes(IniPath(), "DataPath = " + c.DataPathValue + "\r\nLeagueFileName = " + c.League + "\r\n");
        ReadSettingsFile();
        EXPECT_EQ(program.DataPath, c.Folder);
        EXPECT_EQ(program.LeagueFileName, c.League);
    }
}
