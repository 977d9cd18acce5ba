/*
 * Runs the file manager's New, Open, Save As and Delete on leagues made in the fixture's data
 * folder. A test makes its leagues, queues the file dialog's choice and the box answers in the
 * order they will be asked for, and calls Run. It then checks which league is open, what the files
 * hold and which boxes were shown. Unsaved changes to the league in memory serve as markers:
 * finding such a text in a file, or not, tells whether and where the file manager saved.
 */
#include "store/file_manager.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

class FileManager : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        InstallShippedFile("SportsInfo.dat");
    }
    // Creates and opens a league of the data folder.
    void MakeLeague(const std::string& name) {
        // The league made last is the open one, so making Tuesday and then Monday leaves Monday
        // open and Tuesday on disk.
        program.DataPath = DataFile("");
        ASSERT_TRUE(OpenNewLeague(name));
    }
    // The names of the data folder's files with their bytes.
    std::map<std::string, std::string> FilesOfTheDataFolder() const {
        // Keyed by name, so comparing two of these maps reveals added, removed and changed files
        // alike. Subfolders are left out.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(DataFile("")))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path().string());
        return files;
    }
    int Run(int mode) {
        // Starts at -1, a value the tests do not expect, so a run that fails to set it cannot pass
        // for 0 or 1.
        int cancelled = -1;
        RunFileManager(mode, cancelled);
        return cancelled;
    }
};

TEST_F(FileManager, NewOverAnExistingLeagueCanBeRefused) {
    MakeLeague("Tuesday");
    MakeLeague("Monday");
    league.LeagueName = "UNSAVED";
    const std::string setup = ReadBytes(DataFile("Tuesday.DT0"));
    // The dialog returns a small-letter extension while the file on disk ends in .DT0. The
    // overwrite question must come all the same, or the existing league would be replaced unasked.
    services.ExpectFile(DataFile("Tuesday.dt0"));
    services.ExpectBox(kit::IdNo, "Overwrite the existing file with a new file");
    EXPECT_EQ(Run(FileNew), 1);
    EXPECT_EQ(program.LeagueFileName, "Monday");
    // After a No the other league's setup file must be byte for byte what it was, and Monday stays
    // open.
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT0")), setup);
    EXPECT_EQ(services.Shown.back().Caption, "WARNING");
    EXPECT_EQ(services.FileRequests.back().Title, "Create New League Files");
    EXPECT_EQ(services.FileRequests.back().Filter, "League Files|*.dt0;*.DT0;*.cfg;*.CFG|Old Files|*.cfg;*.CFG");
}

TEST_F(FileManager, NewSavesTheOpenLeagueFirstAndOpensTheNewOne) {
    MakeLeague("Monday");
    league.LeagueName = "MONDAY MIXED";
    services.ExpectFile(DataFile("Friday.dt0"));
    EXPECT_EQ(Run(FileNew), 0);
    EXPECT_EQ(program.LeagueFileName, "Friday");
    // The test itself does not save the new name, so it can have reached Monday's file only
    // through New saving the open league before switching.
    EXPECT_NE(ReadBytes(DataFile("Monday.DT0")).find("MONDAY MIXED"), std::string::npos);
    EXPECT_TRUE(fs::exists(DataFile("Friday.DT0")));
}

TEST_F(FileManager, NewStartsWithoutTheOpenLeaguesBracketsAndOfficersButWithItsRules) {
    MakeLeague("Monday");
    // Six names make the officers' indexes 2 to 5 valid.
    league.NameCount = 6;
    for (int k = 0; k < 4; ++k) {
        league.OfficerTable[k].NameIndex = 2 + k;
        league.OfficerTable[k].Name = FixedText("OFFICER " + std::to_string(k), 20);
    }
    league.OfficerTable[3].Title = "Money Keeper";
    league.BracketCount = 1;
    league.BracketSettings[0][2] = 3;
    league.BracketMatchGrid[0][0][1] = 1;
    // Gives Monday a match record on disk as well as a bracket count, so a count carried over to
    // Friday would refer to a bracket file Friday does not have.
    WriteBracketMatches(1);
    // The handicap settings are the rules that must carry over to the new league.
    league.HandicapMethod = 2;
    league.HandicapPercent[0] = 90;
    SaveAllLeagueFiles();

    services.ExpectFile(DataFile("Friday.dt0"));  // and no BRACKET FILE MISSING box
    EXPECT_EQ(Run(FileNew), 0);
    ASSERT_EQ(program.LeagueFileName, "Friday");
    // As opened, and as read again from its files.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(league.BracketCount, 0);
        EXPECT_EQ(league.BracketMatchGrid[0][0][1], 0);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(league.OfficerTable[k].NameIndex, -1) << k;
            EXPECT_EQ(league.OfficerTable[k].Name, "TBD") << k;
        }
        EXPECT_EQ(league.OfficerTable[3].Title, "Treasurer");
        EXPECT_EQ(league.HandicapMethod, 2);
        EXPECT_EQ(league.HandicapPercent[0], 90);
        // Spoils two of the checked values before the league is read again, so the second pass can
        // succeed only with what Friday's files hold and not with what was left in memory.
        league.BracketCount = 5;
        league.OfficerTable[0].NameIndex = 4;
        OpenLeague();
    }
    EXPECT_FALSE(fs::exists(DataFile("Friday.DT8")));
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(FileManager, OpenCancelledLeavesEverythingAsItWas) {
    // An empty file name stands for a cancelled dialog, which Run reports as 1.
    services.ExpectFile("");
    EXPECT_EQ(Run(FileOpen), 1);
    EXPECT_FALSE(IsLeagueOpen());
    EXPECT_TRUE(services.FileRequests.back().FileMustExist);
}

TEST_F(FileManager, OpenSavesTheOpenLeagueAndOpensTheChosenOne) {
    MakeLeague("Tuesday");
    // A league whose name differs from Monday only in case. On a file system that tells case apart
    // both sets of files exist side by side.
    MakeLeague("MONDAY");
    MakeLeague("Monday");
    league.LeagueName = "CHANGED";
    services.ExpectFile(DataFile("Tuesday.dt0"));
    EXPECT_EQ(Run(FileOpen), 0);
    // The open league's setup file as it stands on disk, never the other league's whose name differs in case.
    EXPECT_EQ(services.FileRequests.back().FileName, "Monday.DT0");
    EXPECT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_NE(ReadBytes(DataFile("Monday.DT0")).find("CHANGED"), std::string::npos);
}

TEST_F(FileManager, OpenAndDeleteSayWhatTheyDidNotFindAndStayOpenForAnotherName) {
    MakeLeague("Tuesday");
    MakeLeague("Monday");
    league.LeagueName = "CHANGED";
    for (int mode : {FileOpen, FileDelete}) {
        SCOPED_TRACE(mode);
        // Drops the boxes of the previous mode, so the checks on the last box concern this one.
        services.Shown.clear();
        // Delete shows its caution before the file dialog; Open goes straight to the dialog.
        if (mode == FileDelete) services.ExpectBox(kit::IdOk, "CAUTION");
        services.ExpectFile(DataFile("tuesday.dt0"));  // another league's name, by its case
        services.ExpectBox(kit::IdOk, "FILE NOT FOUND");
        services.ExpectFile(DataFile("Wednesday.DT0"));
        services.ExpectBox(kit::IdOk, "FILE NOT FOUND");
        // After each name that is not found the dialog comes up again, so an empty answer is
        // needed to end the run.
        services.ExpectFile("");
        EXPECT_EQ(Run(mode), 1);
        EXPECT_TRUE(services.AllUsed());
        ASSERT_FALSE(services.Shown.empty());
        EXPECT_EQ(services.Shown.back().Text,
                  "File not found\r\n\r\n   NAME:  Wednesday.DT0\r\nFOLDER:  " + DataFile(""));
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
        EXPECT_TRUE(services.FileRequests.back().FindChosen);
        EXPECT_EQ(program.LeagueFileName, "Monday");
        EXPECT_TRUE(fs::exists(DataFile("Tuesday.DT0")));
        // The open league is saved only once a chosen file has been found, so the change must
        // still be in memory alone.
        EXPECT_EQ(ReadBytes(DataFile("Monday.DT0")).find("CHANGED"), std::string::npos) << "nothing saved";
    }
}

TEST_F(FileManager, SaveAsCopiesTheRecordFilesAndKeepsUnsavedChanges) {
    MakeLeague("Tuesday");
    // Plain text instead of real records: the new files can match it only if they are copied byte
    // for byte.
    WriteBytes(DataFile("Tuesday.DT2"), "statistics of every session");
    WriteBytes(DataFile("Tuesday.DT5"), "scores");
    WriteBytes(DataFile("Tuesday.DT8"), "brackets");
    league.LeagueName = "NOT SAVED YET";
    services.ExpectFile(DataFile("Tuesday 42.dt0"));
    EXPECT_EQ(Run(FileSaveAs), 0);
    EXPECT_EQ(program.LeagueFileName, "Tuesday 42");
    for (const char* extension : {".DT2", ".DT4", ".DT5", ".DT7", ".DT8"})
        EXPECT_EQ(ReadBytes(DataFile(std::string("Tuesday 42") + extension)),
                  ReadBytes(DataFile(std::string("Tuesday") + extension)))
            << extension;
    // The unsaved name goes into the new league's setup file and must not appear in the old one's,
    // which keeps its last saved state.
    EXPECT_NE(ReadBytes(DataFile("Tuesday 42.DT0")).find("NOT SAVED YET"), std::string::npos);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT0")).find("NOT SAVED YET"), std::string::npos);
    const std::string proposed = services.FileRequests.back().FileName;
    // Checks the start and the end of the proposed name; what stands between them is left open.
    EXPECT_EQ(proposed.substr(0, DataFile("Tuesday ").size()), DataFile("Tuesday "));
    EXPECT_EQ(proposed.substr(proposed.size() - 4), ".dt0");
    EXPECT_TRUE(services.FileRequests.back().PromptOverwrite);
}

TEST_F(FileManager, SaveAsOntoItselfOnlySavesAndAMissingScoreFileIsReported) {
    MakeLeague("Tuesday");
    const std::string schedule = ReadBytes(DataFile("Tuesday.DT4"));
    services.ExpectFile(DataFile("Tuesday.DT0"));  // the same league: only the extension's case differs
    services.ExpectBox(kit::IdYes, "Tuesday.DT0 already exists.");
    EXPECT_EQ(Run(FileSaveAs), 0);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT4")), schedule);

    // A missing score file is reported, yet the Save As goes through and the new league opens. The
    // missing bracket file gets no box, since a league without brackets has none.
    fs::remove(DataFile("Tuesday.DT5"));
    services.ExpectFile(DataFile("Wednesday.dt0"));
    services.ExpectBox(kit::IdOk, "(E03) File Manager");
    EXPECT_EQ(Run(FileSaveAs), 0);
    EXPECT_EQ(program.LeagueFileName, "Wednesday");
    EXPECT_FALSE(fs::exists(DataFile("Wednesday.DT8")));
}

TEST_F(FileManager, SaveAsOverAnotherLeagueKeepsNoneOfItsRecordFiles) {
    MakeLeague("Wednesday");
    // Tuesday has neither a bracket nor a score file to copy over these two. If they were left in
    // place, the new Wednesday would pick up another league's records.
    WriteBytes(DataFile("Wednesday.DT8"), "brackets of the old Wednesday league");
    WriteBytes(DataFile("Wednesday.DT5"), "scores of the old Wednesday league");
    MakeLeague("Tuesday");
    fs::remove(DataFile("Tuesday.DT5"));
    // Makes sure of the starting point: with a bracket file in Tuesday, the check at the end would
    // prove nothing.
    ASSERT_FALSE(fs::exists(DataFile("Tuesday.DT8")));
    services.ExpectFile(DataFile("Wednesday.dt0"));
    services.ExpectBox(kit::IdYes, "Wednesday.DT0 already exists.");
    services.ExpectBox(kit::IdOk, "(E03) File Manager");  // the missing score file, as before
    EXPECT_EQ(Run(FileSaveAs), 0);
    EXPECT_EQ(program.LeagueFileName, "Wednesday");
    EXPECT_FALSE(fs::exists(DataFile("Wednesday.DT8")));
    EXPECT_FALSE(fs::exists(DataFile("Wednesday.DT5")));
    // The schedule, which Tuesday does have, must replace the old one.
    EXPECT_EQ(ReadBytes(DataFile("Wednesday.DT4")), ReadBytes(DataFile("Tuesday.DT4")));
}

// A Save As that cannot write the league under the new name leaves it open under its old name and folder, its
// files as they were and its changes still to be saved, and says that it was not saved under the new name: a
// league named after files that were never written would make every later save and backup fail. A folder under
// a regular file cannot be written even by root; a read-only folder is tried too when the tests do not run as
// root.
TEST_F(FileManager, ASaveAsThatCannotWriteTheNewNameKeepsTheLeagueUnderItsOldName) {
    WriteBytes(DataFile("blocker"), "a file where a folder is expected");
    // This path runs through a regular file, so no folder can exist there and every write below it
    // fails.
    std::vector<std::string> folders = {DataFile("blocker/")};
    if (::geteuid() != 0) {
        fs::create_directory(DataFile("read-only"));
        fs::permissions(DataFile("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
        folders.push_back(DataFile("read-only/"));
    }
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        MakeLeague("Tuesday");
        WriteBytes(DataFile("Tuesday.DT5"), "scores");
        league.LeagueName = "NOT SAVED YET";
        // Taken after the scores are written and while the new name is in memory only, so it must
        // match the folder again after the failed Save As.
        const std::map<std::string, std::string> before = FilesOfTheDataFolder();
        services.Shown.clear();
        services.ExpectFile(folder + "Wednesday.dt0");
        services.ExpectBox(kit::IdOk, "PROGRAM ERROR!");      // the save's own box
        services.ExpectBox(kit::IdOk, "(E03) File Manager");  // the copies'
        services.ExpectBox(kit::IdOk, "NOT SAVED");
        // The result is 0 although nothing was saved: 1 is kept for a cancelled dialog, and the
        // failure is told by the boxes.
        EXPECT_EQ(Run(FileSaveAs), 0);
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(program.LeagueFileName, "Tuesday");
        // The folder must be put back together with the name, or later saves would go to the
        // folder that cannot be written.
        EXPECT_EQ(program.DataPath, DataFile(""));
        EXPECT_EQ(FilesOfTheDataFolder(), before);
        ASSERT_FALSE(services.Shown.empty());
        EXPECT_EQ(services.Shown.back().Text, "The league was not saved as Wednesday in " + folder +
                                                  ".\r\n\r\nIt is still open as Tuesday in " + DataFile("") + ".");
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
        // The next save writes the league's own files, with the change, and nothing fails.
        EXPECT_TRUE(SaveAllLeagueFiles());
        EXPECT_NE(ReadBytes(DataFile("Tuesday.DT0")).find("NOT SAVED YET"), std::string::npos);
    }
    if (::geteuid() != 0) fs::permissions(DataFile("read-only"), fs::perms::owner_all);
}

TEST_F(FileManager, SaveAsTakesOtherSessionsFromTheFileAndTheCurrentOneFromMemory) {
    MakeLeague("Tuesday");
    WriteBytes(DataFile("Tuesday.DT5"), "scores");
    // Three names, so that index 2, whose average is followed below, belongs to the league's
    // names.
    league.NameCount = 3;
    for (int n = 0; n < 3; ++n) league.NameTable[n] = FixedText("PLAYER " + std::to_string(n), 20);
    league.SessionCount = 2;
    league.StatTable[2][StatCurrentAverage] = 150;
    // Three values tell the sources apart: 150 is stored for session 1, 160 for session 2, and 165
    // replaces 160 in memory without being stored.
    WriteSessionStatistics(1);
    league.StatTable[2][StatCurrentAverage] = 160;
    WriteSessionStatistics(2);
    league.CurrentSession = 2;
    league.StatTable[2][StatCurrentAverage] = 165;  // not saved yet
    services.ExpectFile(DataFile("Tuesday 7.dt0"));
    EXPECT_EQ(Run(FileSaveAs), 0);
    const std::string stats = ReadBytes(DataFile("Tuesday 7.DT2"));
    // Reads name 2's average from the new file. A session takes 235200 bytes and a name's row 112,
    // so for session 2 the row begins at 235200 + 224 = 235424. A file too short for the value
    // gives 0 instead of a read past its end.
    const auto stored = [&stats](int session) {
        float value = 0;
        const std::size_t at = 235200 * (session - 1) + 112 * 2 + 4 * StatCurrentAverage;
        if (at + 4 <= stats.size()) std::memcpy(&value, stats.data() + at, 4);
        return value;
    };
    EXPECT_EQ(stored(1), 150) << "the other session comes from the copy";
    EXPECT_EQ(stored(2), 165) << "the current session comes from memory";
    const std::string oldStats = ReadBytes(DataFile("Tuesday.DT2"));
    float oldValue = 0;
    // The same place in session 2 of the old file, which must still hold the stored 160 and not
    // the 165 from memory.
    std::memcpy(&oldValue, oldStats.data() + 235200 + 112 * 2 + 4 * StatCurrentAverage, 4);
    EXPECT_EQ(oldValue, 160) << "the old league keeps its file";
}

TEST_F(FileManager, DeleteRemovesOnlyTheLeaguesOwnFilesAndBackups) {
    MakeLeague("Tuesday");
    MakeLeague("Monday");
    // Four files that belong to Tuesday, with exports under its name and under $1 and backups
    // under &, and two that merely look like it: one with a foreign extension and one whose league
    // name is longer by a letter. A deletion by name prefix would take those two as well.
    for (const char* name :
         {"Tuesday.CSV", "$1esday.CSV", "&uesday.Z00", "&uesday.Z07", "Tuesday.keep", "Tuesdays.DT0"})
        WriteBytes(DataFile(name), "x");
    services.ExpectBox(kit::IdOk, "WARNING: The file delete operation is provided as a convenience to you.");
    services.ExpectFile(DataFile("Tuesday.dt0"));
    services.ExpectBox(kit::IdYes, "Are you sure you want to delete all the data files for the Tuesday league?");
    // The backups are asked about separately, so they can be kept or deleted independently of the
    // league files.
    services.ExpectBox(kit::IdYes, "Do you also want to delete the backup files");
    EXPECT_EQ(Run(FileDelete), 0);
    for (const char* gone : {"Tuesday.DT0", "Tuesday.DT7", "Tuesday.CSV", "$1esday.CSV", "&uesday.Z00", "&uesday.Z07"})
        EXPECT_FALSE(fs::exists(DataFile(gone))) << gone;
    for (const char* kept : {"Tuesday.keep", "Tuesdays.DT0", "Monday.DT0"})
        EXPECT_TRUE(fs::exists(DataFile(kept))) << kept;
    EXPECT_EQ(services.Shown[0].Caption, "CAUTION");
    EXPECT_EQ(services.Shown[1].Caption, "CONFIRM FILE DELETION");
    EXPECT_EQ(services.Shown[2].Caption, "BACKUP FILE DELETION");
}

TEST_F(FileManager, DeleteRefusesTheOpenLeagueAndReportsWhenNothingWasThere) {
    MakeLeague("Monday");
    services.ExpectBox(kit::IdOk, "CAUTION");
    services.ExpectFile(DataFile("Monday.DT0"));  // the same league: only the extension's case differs
    // The refusal ends the run at once with 0, without offering the dialog again as a file that is
    // not found does.
    services.ExpectBox(kit::IdOk, "You cannot delete the files that you currently have open.");
    EXPECT_EQ(Run(FileDelete), 0);
    EXPECT_TRUE(fs::exists(DataFile("Monday.DT0")));

    MakeLeague("Tuesday");
    MakeLeague("Monday");
    services.ExpectBox(kit::IdOk, "CAUTION");
    services.ExpectFile(DataFile("Tuesday.dt0"));
    // No to the league files and Yes to the backups, of which Tuesday has none. Nothing can be
    // deleted, which brings the E30 box, and the setup file must survive because of the first
    // answer.
    services.ExpectBox(kit::IdNo, "CONFIRM FILE DELETION");
    services.ExpectBox(kit::IdYes, "BACKUP FILE DELETION");
    services.ExpectBox(kit::IdOk, "(E30) File Manager");
    EXPECT_EQ(Run(FileDelete), 0);
    EXPECT_TRUE(fs::exists(DataFile("Tuesday.DT0")));
}

}  // namespace
