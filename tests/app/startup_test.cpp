/*
 * Runs ProgramMain from start to finish with a scripted environment and checks what it leaves on
 * disk, in the shared program, league and applicationInfo objects, and in the boxes shown. The
 * fixture puts shipped files in bin/data under the test's root and names a user folder that does
 * not exist yet; a start that is let through copies from the first to the second. Tests change the
 * environment's answers or either folder before the call. An expected box is queued with ExpectBox
 * before the call that shows it.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

// Answers start-up's questions from plain fields, so a test can change an answer right up to the
// call. Showing the main form only counts, so ProgramMain returns without a window.
class FakeEnvironment : public StartupEnvironment {
public:
    int CheckSingleInstance() override { return Single; }
    std::string ExecutablePath() override { return Executable; }
    std::string UserDataFolder() override { return UserFolder; }
    void ShowMainForm() override { ++MainFormRuns; }

    // 1 lets start-up go on; 0 makes ProgramMain show the "already running" box and return.
    int Single = 1;
    std::string Executable;
    std::string UserFolder;
    int MainFormRuns = 0;
};

}  // namespace

class Startup : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        namespace fs = std::filesystem;
        // The nested help folder makes the tests cover files below the top level of data.
        fs::create_directories(m_root / "bin" / "data" / "help");
        WriteBytes((m_root / "bin" / "data" / "SportsInfo.dat").string(), "shipped sports");
        WriteBytes((m_root / "bin" / "data" / "help" / "index.html").string(), "help");
        // No file is created here: start-up uses only the path, whose folder holds data.
        environment.Executable = (m_root / "bin" / "scorewarden").string();
        environment.UserFolder = (m_root / "user" / "Scorewarden").string();
    }
    FakeEnvironment environment;
};

TEST_F(Startup, SecondCopyShowsTheAlreadyRunningBoxAndEndsWithoutTouchingFiles) {
    environment.Single = 0;
    services.ExpectBox(kit::IdOk, "already running");
    EXPECT_EQ(ProgramMain(environment), 0);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "The program is already running on your computer. Please switch to the program that is running.");
    EXPECT_EQ(services.Shown[0].Caption, "THE SCOREWARDEN");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconStop | kit::MbSystemModal);
    EXPECT_EQ(environment.MainFormRuns, 0);
    // Checks the parent of the user folder, so not even an empty folder may be left behind.
    EXPECT_FALSE(std::filesystem::exists(m_root / "user"));
}

TEST_F(Startup, FirstCopySeedsTheProgramFolderResetsTheTablesAndRunsTheMainWindow) {
    // A leftover value, so that the 0 below proves the tables were reset.
    league.TeamCount = 7;
    EXPECT_EQ(ProgramMain(environment), 0);
    EXPECT_EQ(environment.MainFormRuns, 1);
    EXPECT_TRUE(services.Shown.empty());
    // The environment gives the folder without a closing "/"; start-up adds it, because file names
    // are appended straight to ProgramFolder.
    EXPECT_EQ(program.ProgramFolder, environment.UserFolder + "/");
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_EQ(league.TeamCount, 0);
    EXPECT_EQ(ReadBytes(environment.UserFolder + "/SportsInfo.dat"), "shipped sports");
    EXPECT_EQ(ReadBytes(environment.UserFolder + "/help/index.html"), "help");
    EXPECT_EQ(applicationInfo.ProductTitle, "The Scorewarden");
    EXPECT_EQ(applicationInfo.Description, "The Scorewarden -- Sports Records Management");
    EXPECT_EQ(applicationInfo.FileVersion, (std::array<int, 4>{21, 9, 6, 30}));
    EXPECT_EQ(applicationInfo.ExecutableName, "scorewarden");
    // The executable path is split at its last "/": ".../bin/scorewarden" gives the folder
    // ".../bin/" and the name "scorewarden".
    EXPECT_EQ(applicationInfo.ExecutableFolder, (m_root / "bin").string() + "/");
}

TEST_F(Startup, UserCopiesOfShippedFilesAreNeverReplaced) {
    std::filesystem::create_directories(environment.UserFolder);
    WriteBytes(environment.UserFolder + "/SportsInfo.dat", "user's own sports");
    EXPECT_EQ(ProgramMain(environment), 0);
    EXPECT_EQ(ReadBytes(environment.UserFolder + "/SportsInfo.dat"), "user's own sports");
    EXPECT_EQ(ReadBytes(environment.UserFolder + "/help/index.html"), "help");
}

TEST_F(Startup, WhatTheUserDeletesOfTheExampleLeagueStaysDeletedWhileMissingProgramFilesComeBack) {
    const auto shipped = [this](const std::string& name) { return (m_root / "bin" / "data" / name).string(); };
    const auto user = [this](const std::string& name) { return environment.UserFolder + "/" + name; };
    WriteBytes(shipped("SCHEDULE.DAT"), "shipped schedules");
    WriteBytes(shipped("SCWARDEN.INI"), "LeagueFileName = Example League\r\n");
    for (const char* extension : {".DT0", ".DT5"}) WriteBytes(shipped(std::string("Example League") + extension), "x");

    // The first start finds no folder and brings everything.
    ASSERT_EQ(ProgramMain(environment), 0);
    for (const char* name : {"SportsInfo.dat", "SCHEDULE.DAT", "SCWARDEN.INI", "Example League.DT0",
                             "Example League.DT5", "help/index.html"})
        EXPECT_TRUE(std::filesystem::exists(user(name))) << name;

    // File > Delete of the example league, a settings file reset, and program files lost.
    for (const char* name : {"Example League.DT0", "Example League.DT5", "SCWARDEN.INI", "SportsInfo.dat",
                             "SCHEDULE.DAT", "help/index.html"})
        std::filesystem::remove(user(name));
    // The help folder is still there, though its file is gone, so the user folder is not empty and
    // this counts as a later start: program files return, league and settings files do not.
    ASSERT_EQ(ProgramMain(environment), 0);
    for (const char* name : {"Example League.DT0", "Example League.DT5", "SCWARDEN.INI"})
        EXPECT_FALSE(std::filesystem::exists(user(name))) << name;
    EXPECT_EQ(ReadBytes(user("SportsInfo.dat")), "shipped sports");
    EXPECT_EQ(ReadBytes(user("SCHEDULE.DAT")), "shipped schedules");
    EXPECT_EQ(ReadBytes(user("help/index.html")), "help");

    // A folder emptied by the user is a first start again.
    std::filesystem::remove_all(environment.UserFolder);
    std::filesystem::create_directories(environment.UserFolder);
    ASSERT_EQ(ProgramMain(environment), 0);
    EXPECT_TRUE(std::filesystem::exists(user("Example League.DT0")));
    EXPECT_TRUE(std::filesystem::exists(user("SCWARDEN.INI")));
}

TEST_F(Startup, ProgramMainIsTheFirstTracedProcedure) {
    environment.Single = 0;
    program.ProgramTrace = 1;
    services.ExpectBox(kit::IdOk, "already running");
    ProgramMain(environment);
    // rfind with position 0 matches only at the very start, so this is a "begins with" test and
    // later trace lines do not matter.
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")).rfind("\"ProgramMain\"\r\n\"SetApplicationInfo\"\r\n", 0), 0u);
}
