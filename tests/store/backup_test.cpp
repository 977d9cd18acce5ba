/*
 * Checks how a league is packed into a weekly zip archive, restored from one and deleted with its
 * archives. BackupLeague saves the open league, packs its data files and refreshes the score file
 * in archives of earlier weeks. RestoreBackup takes 1 to offer a backup of the current files first
 * and 0 to go straight to the file dialog; it checks the archive before moving files into place
 * and tries to put the old ones back when a move fails. The tests share the globals program,
 * league and services and the replaceable calls SyncWrittenFile and RestoreMoveFile.
 */
#include "store/backup.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "store/file_manager.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

// The members of an archive and their contents.
std::map<std::string, std::string> ArchiveMembers(const std::string& path) {
    std::map<std::string, std::string> members;
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // An archive that does not open gives an empty map, the same as one without members, so
    // callers test for emptiness or for a member they know.
    if (zip == nullptr) return members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        // stat.size is the unpacked length that the archive declares. The buffer starts as zero
        // bytes, so a member that cannot be opened appears as that many zeros and not as missing.
        std::string bytes(stat.size, '\0');
        zip_file_t* member = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        if (member) {
            zip_fread(member, bytes.data(), bytes.size());
            zip_fclose(member);
        }
        // The key is copied from stat.name, which belongs to the open archive, so this has to
        // happen before zip_close.
        members[stat.name] = bytes;
    }
    zip_close(zip);
    return members;
}

// Writes an archive with the given members; a member named with a leading "@" is stored as a symbolic link.
void MakeArchive(const std::string& path, const std::map<std::string, std::string>& members) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : members) {
        const bool link = name[0] == '@';
        const std::string memberName = link ? name.substr(1) : name;
        // libzip reads the buffer when zip_close writes the archive, after the loop has ended, so
        // each member needs its own copy. The last argument of zip_source_buffer hands the copy
        // over to be released with free, hence malloc. The extra byte gives an empty member a real
        // allocation too.
        char* copy = static_cast<char*>(malloc(bytes.size() + 1));
        memcpy(copy, bytes.data(), bytes.size());
        zip_source_t* source = zip_source_buffer(zip, copy, bytes.size(), 1);
        const zip_int64_t index = zip_file_add(zip, memberName.c_str(), source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        // Stored, not deflated, so a member's text stands unchanged in the archive. The tests that
        // find and alter bytes in an archive rely on this.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        // The upper 16 bits of a Unix entry's external attributes hold the file mode. S_IFLNK
        // there makes the entry a link, and its contents are then the target path.
        if (link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    // The archive is written at this point, so trouble with the added members can still show up
    // here.
    ASSERT_EQ(zip_close(zip), 0);
}

// A score file that the open league's processed weeks can have: a text naming the week, then blank records up to
// the first record of the week (44 bytes a record, 101 x MaxPlayersPerWeek records a week).
std::string ScoresOfWeek(int week) {
    std::string bytes = "scores of week " + std::to_string(week);
    // The first record of week w has (w - 1) x 101 x MaxPlayersPerWeek records before it. Week 1
    // needs one record, so its 16 characters of text grow to 44 bytes; week 3 needs (202 x
    // MaxPlayersPerWeek + 1) x 44. The open league supplies MaxPlayersPerWeek, so it must be set
    // up first.
    const std::size_t needed = (static_cast<std::size_t>(week - 1) * 101 * league.MaxPlayersPerWeek + 1) * 44;
    // For week 0 the unsigned product wraps around and needed means nothing; the first condition
    // then leaves the bare text.
    if (week >= 1 && bytes.size() < needed) bytes.resize(needed, '\0');
    return bytes;
}

class Backup : public LeagueTest {
protected:
    // A small open league "MYLEAGUE" with weeks processed.
    void OpenTestLeague(int weeksProcessed) {
        ASSERT_TRUE(OpenNewLeague("MYLEAGUE"));
        // The week count is set before the save, so that the files carry it and a restore can
        // bring it back. The score text comes last and replaces whatever stood in that file.
        league.WeeksProcessed = weeksProcessed;
        SaveAllLeagueFiles();
        WriteBytes(DataFile("MYLEAGUE.DT5"), ScoresOfWeek(weeksProcessed));
    }
};

// A name that already starts with & comes out unchanged, and week 0 is written as Z00.
TEST_F(Backup, ArchiveNamesReplaceTheFirstCharacterAndNumberTheWeekWithTwoDigits) {
    struct Case {
        const char* league;
        int week;
        const char* name;
    } cases[] = {{"LEAGUE1", 5, "&EAGUE1.Z05"}, {"LEAGUE1", 0, "&EAGUE1.Z00"}, {"&OWN", 12, "&OWN.Z12"},
                 {"Tuesday", 52, "&uesday.Z52"}};
    for (const Case& c : cases) {
        program.LeagueFileName = c.league;
        EXPECT_EQ(BackupArchivePath(c.week), program.DataPath + c.name);
    }
}

TEST_F(Backup, WeeksArchiveHoldsTheDataFilesAndOlderArchivesReceiveTheScoreFile) {
    OpenTestLeague(3);
    // Archives lie on both sides of week 3, with a gap at week 1. Weeks 0 and 2 must get the new
    // score file and keep their other members, week 4 is later and stays as it is, and no Z01 may
    // appear.
    MakeArchive(DataFile("&YLEAGUE.Z00"), {{"MYLEAGUE.DT5", "old"}, {"MYLEAGUE.DT0", "old setup"}});
    MakeArchive(DataFile("&YLEAGUE.Z02"), {{"MYLEAGUE.DT5", "old"}});
    MakeArchive(DataFile("&YLEAGUE.Z04"), {{"MYLEAGUE.DT5", "later"}});
    WriteBytes(DataFile("MYLEAGUE.DT8"), "brackets");
    WriteBytes(DataFile("OTHER.DT0"), "another league");

    services.ExpectBox(kit::IdOk, "Created a backup file for week 03");
    EXPECT_TRUE(BackupLeague(3));

    const auto members = ArchiveMembers(DataFile("&YLEAGUE.Z03"));
    ASSERT_FALSE(members.empty());
    for (const auto& [name, bytes] : members) {
        EXPECT_EQ(name.substr(0, 11), "MYLEAGUE.DT") << name;
        EXPECT_EQ(bytes, ReadBytes(DataFile(name))) << name;
    }
    EXPECT_EQ(members.count("MYLEAGUE.DT0"), 1u);
    EXPECT_EQ(members.count("MYLEAGUE.DT8"), 1u);
    EXPECT_EQ(members.count("OTHER.DT0"), 0u);
    EXPECT_EQ(ArchiveMembers(DataFile("&YLEAGUE.Z00")).at("MYLEAGUE.DT5"), ScoresOfWeek(3));
    EXPECT_EQ(ArchiveMembers(DataFile("&YLEAGUE.Z00")).at("MYLEAGUE.DT0"), "old setup");
    EXPECT_EQ(ArchiveMembers(DataFile("&YLEAGUE.Z02")).at("MYLEAGUE.DT5"), ScoresOfWeek(3));
    EXPECT_FALSE(fs::exists(DataFile("&YLEAGUE.Z01")));
    EXPECT_EQ(ArchiveMembers(DataFile("&YLEAGUE.Z04")).at("MYLEAGUE.DT5"), "later");

    const ShownBox& box = services.Shown.back();
    EXPECT_EQ(box.Caption, "SUCCESS");
    EXPECT_EQ(box.Text, "Created a backup file for week 03\r\n\r\n   NAME:  &YLEAGUE.Z03\r\nFOLDER:  " +
                            program.DataPath);
}

TEST_F(Backup, WithoutALeagueNothingIsPackedAndPromptDoesNothing) {
    services.ExpectBox(kit::IdOk, "No data files open. BackUp not created.");
    EXPECT_FALSE(BackupLeague(0));
    EXPECT_EQ(services.Shown.back().Caption, "NO FILES TO BackUp");
    PromptBackup();
    // Still the one box from BackupLeague: with no league open the prompt returns without asking.
    EXPECT_EQ(services.Shown.size(), 1u);
}

// With AutoBackUp at 0 the user is asked, and No leaves no archive. At 1 the question is left out,
// so the success box is the one that has to be queued.
TEST_F(Backup, PromptAsksUnlessAutomaticBackupIsOn) {
    OpenTestLeague(0);
    program.AutoBackUp = 0;
    services.ExpectBox(kit::IdNo, "A BackUp of your data files is recommended at this time.");
    PromptBackup();
    EXPECT_FALSE(fs::exists(DataFile("&YLEAGUE.Z00")));
    EXPECT_EQ(services.Shown.back().Caption, "CREATE BackUp?");

    program.AutoBackUp = 1;
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    PromptBackup();
    EXPECT_TRUE(fs::exists(DataFile("&YLEAGUE.Z00")));
}

TEST_F(Backup, FailedBackupOffersRetryAndReportsTheErrors) {
    OpenTestLeague(1);
    fs::create_directory(DataFile("&YLEAGUE.Z01"));  // a folder where the archive must go
    // Retry runs the backup again, and it fails again on the same folder, so a second answer is
    // needed. Cancel ends the loop, and the result is false.
    services.ExpectBox(kit::IdRetry, "Backup FAILED!");
    services.ExpectBox(kit::IdCancel, "Click the Retry button to try making a backup again.");
    EXPECT_FALSE(BackupLeague(1));
    EXPECT_EQ(services.Shown.back().Caption, "Backup PROBLEM");
    EXPECT_NE(services.Shown.back().Text.find("Program Error is"), std::string::npos);
    EXPECT_NE(services.Shown.back().Text.find("; Backup Error is"), std::string::npos);
}

TEST_F(Backup, AFailedSaveGivesTheBackupProblemItsOwnErrorNumber) {
    OpenTestLeague(1);
    // The disk fills up: the save's first file cannot be written.
    SyncWrittenFile = [](int) {
        errno = ENOSPC;
        return -1;
    };
    services.ExpectBox(kit::IdOk, "An error (# 61)");
    services.ExpectBox(kit::IdCancel, "Program Error is 61; Backup Error is 0");
    // The result is kept in a variable so that the real fsync is back in place before the checks.
    const bool made = BackupLeague(1);
    SyncWrittenFile = ::fsync;
    EXPECT_FALSE(made);
    EXPECT_EQ(services.Shown.back().Caption, "Backup PROBLEM");
}

TEST_F(Backup, EveryBackupRestoresWhateverElseTheFolderHoldsUnderTheLeaguesName) {
    OpenTestLeague(0);
    // Neither name counts as a data file of the league. Packed along, they could make the restore
    // refuse its own backup, since an archive with a foreign member is turned down whole.
    WriteBytes(DataFile("MYLEAGUE.DTX"), "a stray file");
    WriteBytes(DataFile("MYLEAGUE.DT9"), "another");
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    ASSERT_TRUE(BackupLeague(0));
    const auto members = ArchiveMembers(DataFile("&YLEAGUE.Z00"));
    EXPECT_EQ(members.count("MYLEAGUE.DTX") + members.count("MYLEAGUE.DT9"), 0u);
    EXPECT_EQ(members.count("MYLEAGUE.DT0"), 1u);

    services.ExpectFile(DataFile("&YLEAGUE.Z00"));
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 00");
    EXPECT_TRUE(RestoreBackup(0));
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
    EXPECT_EQ(ReadBytes(DataFile("MYLEAGUE.DTX")), "a stray file");
}

TEST_F(Backup, RestoreWithNoLeagueOpenSaysThatThereIsNothingToBackUp) {
    services.ExpectBox(kit::IdYes, "Do you want to BackUp the current data files");
    services.ExpectBox(kit::IdOk, "No data files open. BackUp not created.");
    // An empty name stands for a dialog closed without a choice. The restore still reaches the
    // dialog after finding nothing to pack, and then returns false.
    services.ExpectFile("");
    EXPECT_FALSE(RestoreBackup(1));
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[1].Caption, "NO FILES TO BackUp");
    EXPECT_TRUE(fs::is_empty(DataFile("")));
}

TEST_F(Backup, RestoreUnpacksTheArchiveIntoItsFolderAndOpensItsLeague) {
    OpenTestLeague(2);
    services.ExpectBox(kit::IdOk, "Created a backup file for week 02");
    ASSERT_TRUE(BackupLeague(2));
    const std::string backedUpScores = ReadBytes(DataFile("MYLEAGUE.DT5"));

    fs::create_directories(m_root / "elsewhere");
    const std::string moved = (m_root / "elsewhere" / "&YLEAGUE.Z02").string();
    fs::rename(DataFile("&YLEAGUE.Z02"), moved);
    // With this name no league counts as open, which the question box then says. The league to
    // open has to come from the archive's contents.
    program.LeagueFileName = "NOT-OPEN";

    services.ExpectFile(moved);
    services.ExpectBox(kit::IdYes, "This BackUp holds the data files of the league MYLEAGUE; no league is open.");
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 02");
    EXPECT_TRUE(RestoreBackup(0));
    // Files are unpacked beside the archive and not into the former data folder, so DataPath moves
    // there. It keeps the slash at its end, because file names are simply appended to it.
    EXPECT_EQ(program.DataPath, (m_root / "elsewhere").string() + "/");
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
    EXPECT_EQ(ReadBytes(program.DataPath + "MYLEAGUE.DT5"), backedUpScores);
    EXPECT_EQ(league.WeeksProcessed, 2);
    EXPECT_EQ(services.FileRequests.back().Title, "Select BackUp to Restore");
}

TEST_F(Backup, RestoreFindsAnArchiveTypedWithItsExtensionInEitherCaseAndSaysWhenThereIsNone) {
    OpenTestLeague(1);
    const std::string leagueName = league.LeagueName;
    services.ExpectBox(kit::IdOk, "Created a backup file for week 01");
    ASSERT_TRUE(BackupLeague(1));
    // Changed in memory and on disk after the backup, so the return of the old name shows that the
    // files were replaced and loaded again.
    league.LeagueName = "CHANGED";
    SaveAllLeagueFiles();

    services.ExpectFile(DataFile("&YLEAGUE.z02"));  // no backup of week 2: the dialog stays open
    services.ExpectBox(kit::IdOk, "FILE NOT FOUND");
    services.ExpectFile(DataFile("&YLEAGUE.z01"));
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 01");
    EXPECT_TRUE(RestoreBackup(0));
    EXPECT_TRUE(services.AllUsed());
    ASSERT_EQ(services.Shown.size(), 3u);
    EXPECT_EQ(services.Shown[1].Text, "File not found\r\n\r\n   NAME:  &YLEAGUE.z02\r\nFOLDER:  " + DataFile(""));
    // The user typed .z01, but the box gives the name the file really has.
    EXPECT_NE(services.Shown[2].Text.find("NAME:  &YLEAGUE.Z01"), std::string::npos) << services.Shown[2].Text;
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
    EXPECT_EQ(league.LeagueName, leagueName);
}

// Everything in the data folder, by name.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) contents[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return contents;
}

TEST_F(Backup, AnArchiveWithAnyMemberThatIsNotAFileOfItsLeagueIsRefusedWhole) {
    OpenTestLeague(0);
    const std::string setup = ReadBytes(DataFile("MYLEAGUE.DT0"));
    fs::create_directories(m_root / "abs");
    // Where a case has a setup file it is a good copy, so the rest of the archive must cause the
    // refusal. The last case has a schedule of 16225 bytes, one more than 52 x 52 x 6 = 16224.
    struct Case {
        const char* what;
        std::map<std::string, std::string> members;
        const char* error;
    } cases[] = {
        {"a link", {{"MYLEAGUE.DT0", setup}, {"@MYLEAGUE.DT6", "/etc/passwd"}}, "Bad file name"},
        {"a path out of the folder", {{"MYLEAGUE.DT0", setup}, {"../escaped.DT1", "outside"}}, "Bad file name"},
        {"a nested name", {{"MYLEAGUE.DT0", setup}, {"sub/MYLEAGUE.DT2", "nested"}}, "Bad file name"},
        {"an absolute name", {{"MYLEAGUE.DT0", setup}, {(m_root / "abs" / "MYLEAGUE.DT1").string(), "x"}},
         "Bad file name"},
        {"another league's file", {{"MYLEAGUE.DT0", setup}, {"OTHER.DT3", "other league"}}, "Bad file name"},
        {"another file of the league", {{"MYLEAGUE.DT0", setup}, {"MYLEAGUE.TXT", "text"}}, "Bad file name"},
        {"one file spelt twice", {{"MYLEAGUE.DT0", setup}, {"MYLEAGUE.DT4", "a"}, {"myleague.dt4", "b"}},
         "Bad file name"},
        {"no setup file", {{"MYLEAGUE.DT4", "schedule"}, {"MYLEAGUE.DT5", "scores"}}, "File not found"},
        {"a schedule larger than 52 weeks of 52 slots", {{"MYLEAGUE.DT0", setup}, {"MYLEAGUE.DT4", std::string(16225, 's')}},
         "Device I/O error"},
    };
    // Gives the link case a current file of the same name, which has to survive the refusal.
    WriteBytes(DataFile("MYLEAGUE.DT6"), "bulletin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeArchive(DataFile("&YLEAGUE.Z00"), c.members);
        // Taken after MakeArchive, because the archive lies in the same folder and belongs to the
        // expected contents.
        const auto before = FolderContents(m_root / "data");
        services.ExpectFile(DataFile("&YLEAGUE.Z00"));
        services.ExpectBox(kit::IdOk, std::string("Restore failed. Error: ") + c.error);
        EXPECT_FALSE(RestoreBackup(0));
        EXPECT_EQ(services.Shown.back().Caption, "RESTORE PROBLEM");
        EXPECT_EQ(FolderContents(m_root / "data"), before);
        // The folder above the data folder is where the name with ../ would land.
        EXPECT_FALSE(fs::exists(m_root / "escaped.DT1"));
        EXPECT_FALSE(fs::exists(m_root / "abs" / "MYLEAGUE.DT1"));
        // FolderContents lists regular files, so a work folder left behind by the restore would
        // not show up there and is looked for by name.
        for (const auto& entry : fs::directory_iterator(m_root / "data"))
            EXPECT_EQ(entry.path().filename().string().find(".scorewarden-restore"), std::string::npos);
    }
}

TEST_F(Backup, AMemberLargerThanItDeclaresIsRefused) {
    OpenTestLeague(0);
    MakeArchive(DataFile("&YLEAGUE.Z00"), {{"MYLEAGUE.DT0", ReadBytes(DataFile("MYLEAGUE.DT0"))},
                                            {"MYLEAGUE.DT5", std::string(3000, 'x')}});
    // The central directory and the local header declare 30 bytes; the data inflates to 3000.
    std::string bytes = ReadBytes(DataFile("&YLEAGUE.Z00"));
    // 3000 is 0x0BB8, stored low byte first. A zip header keeps the packed length followed by the
    // unpacked one, and since MakeArchive stores without packing, both are 3000 and the pair can
    // be searched for. The second of the two becomes 30 (0x1E), and the step of 8 goes past the
    // pair.
    const std::string declared("\xB8\x0B\x00\x00", 4);
    for (std::size_t at = 0; (at = bytes.find(declared + declared, at)) != std::string::npos; at += 8)
        bytes.replace(at + 4, 4, std::string("\x1E\x00\x00\x00", 4));
    WriteBytes(DataFile("&YLEAGUE.Z00"), bytes);
    const auto before = FolderContents(m_root / "data");
    services.ExpectFile(DataFile("&YLEAGUE.Z00"));
    services.ExpectBox(kit::IdOk, "Restore failed. Error: ");
    EXPECT_FALSE(RestoreBackup(0));
    EXPECT_EQ(services.Shown.back().Caption, "RESTORE PROBLEM");
    EXPECT_EQ(FolderContents(m_root / "data"), before);
}

TEST_F(Backup, TwoLeaguesWhoseNamesDifferInTheFirstCharacterKeepTheirOwnArchives) {
    ASSERT_TRUE(OpenNewLeague("A League"));
    league.WeeksProcessed = 3;
    services.ExpectBox(kit::IdOk, "Created a backup file for week 03");
    ASSERT_TRUE(BackupLeague(3));
    // An older archive of A, which B's backup must pass by when it refreshes the score file of
    // earlier weeks.
    MakeArchive(DataFile("& League.Z00"), {{"A League.DT0", "A's old setup"}, {"A League.DT5", "A's old scores"}});
    const std::string archiveOfA = ReadBytes(DataFile("& League.Z03"));
    const std::string olderOfA = ReadBytes(DataFile("& League.Z00"));

    ASSERT_TRUE(OpenNewLeague("B League"));
    league.WeeksProcessed = 3;
    WriteBytes(DataFile("B League.DT5"), "B's scores");
    // The short name & League.Z03 is taken by A's files, so B's archive keeps its whole league
    // name after the &. BackupArchivePath below must agree, or later calls would look in A's
    // archive.
    services.ExpectBox(kit::IdOk, "NAME:  &B League.Z03");
    ASSERT_TRUE(BackupLeague(3));
    EXPECT_EQ(ReadBytes(DataFile("& League.Z03")), archiveOfA);
    EXPECT_EQ(ReadBytes(DataFile("& League.Z00")), olderOfA);
    EXPECT_EQ(ArchiveMembers(DataFile("&B League.Z03")).count("B League.DT0"), 1u);
    EXPECT_EQ(BackupArchivePath(3), DataFile("&B League.Z03"));

    // B's backup, while A is open, replaces nothing before the user agrees, and then only B's files.
    ASSERT_TRUE(OpenNewLeague("A League"));
    const auto before = FolderContents(m_root / "data");
    services.ExpectFile(DataFile("&B League.Z03"));
    services.ExpectBox(kit::IdNo, "This BackUp holds the data files of the league B League; the open league is A League.");
    EXPECT_FALSE(RestoreBackup(0));
    EXPECT_EQ(services.Shown.back().Caption, "RESTORE OTHER LEAGUE?");
    EXPECT_EQ(FolderContents(m_root / "data"), before);
    EXPECT_EQ(program.LeagueFileName, "A League");
}

TEST_F(Backup, DeletingALeagueTakesItsSaveLeftoversAndArchivesButNoOtherLeaguesFiles) {
    ASSERT_TRUE(OpenNewLeague("A League"));
    league.WeeksProcessed = 3;
    services.ExpectBox(kit::IdOk, "NAME:  & League.Z03");
    ASSERT_TRUE(BackupLeague(3));
    ASSERT_TRUE(OpenNewLeague("B League"));
    league.WeeksProcessed = 3;
    services.ExpectBox(kit::IdOk, "NAME:  &B League.Z03");
    ASSERT_TRUE(BackupLeague(3));
    const std::string archiveOfA = ReadBytes(DataFile("& League.Z03"));
    // Opens A again, so that B is deleted while another league is the open one.
    ASSERT_TRUE(OpenNewLeague("A League"));
    // What a save of B killed before its journal was carried out leaves; beside it the temporaries of A, of a
    // league whose name begins with B's and of the league "b league", another league than B.
    const std::vector<std::string> leftoversOfB = {"B League.SWJ", "B League.DT3.a1b2c3.swtmp",
                                                   "B League.SWJ.d4e5f6.swtmp", "B League.RECORDS.g7h8i9.swtmp"};
    for (const std::string& name : leftoversOfB) WriteBytes(DataFile(name), "B's unfinished save");
    // Near misses that must stay: a temporary of another league, longer league names beginning
    // with B League, an ending other than .swtmp, and the same name in lower case.
    const std::vector<std::string> others = {"A League.DT3.j1k2l3.swtmp", "B Leagues.DT3.m4n5o6.swtmp",
                                             "B League.DT3.keep", "B Leagues.SWJ", "b league.RECORDS.p7q8r9.swtmp"};
    for (const std::string& name : others) WriteBytes(DataFile(name), "not B's");

    services.ExpectBox(kit::IdOk, "CAUTION");
    services.ExpectFile(DataFile("B League.dt0"));
    services.ExpectBox(kit::IdYes, "CONFIRM FILE DELETION");
    services.ExpectBox(kit::IdYes, "BACKUP FILE DELETION");
    int mode = FileDelete;
    // A starting value of -1 lets the later 0 show that RunFileManager set it.
    int cancelled = -1;
    RunFileManager(mode, cancelled);
    EXPECT_EQ(cancelled, 0);
    for (const std::string& gone : leftoversOfB) EXPECT_FALSE(fs::exists(DataFile(gone))) << gone;
    for (const char* gone : {"B League.DT0", "B League.DT3", "&B League.Z03"})
        EXPECT_FALSE(fs::exists(DataFile(gone))) << gone;
    for (const std::string& kept : others) EXPECT_EQ(ReadBytes(DataFile(kept)), "not B's") << kept;
    EXPECT_EQ(ReadBytes(DataFile("& League.Z03")), archiveOfA) << "A's archive under the name B's once had";
    EXPECT_TRUE(fs::exists(DataFile("A League.DT0")));
}

TEST_F(Backup, AnotherLeaguesArchiveUnderThisLeaguesNameNeverReplacesThisLeaguesFiles) {
    OpenTestLeague(1);
    // The archive's own name points to MYLEAGUE while its members belong to OTHER. The question
    // names the league found in the members, and No leaves the files of both leagues as they were.
    MakeArchive(DataFile("&YLEAGUE.Z01"),
                {{"OTHER.DT0", ReadBytes(DataFile("MYLEAGUE.DT0"))}, {"OTHER.DT5", "other scores"}});
    WriteBytes(DataFile("OTHER.DT0"), "other's current setup");
    const auto before = FolderContents(m_root / "data");
    services.ExpectFile(DataFile("&YLEAGUE.Z01"));
    services.ExpectBox(kit::IdNo, "league OTHER; the open league is MYLEAGUE");
    EXPECT_FALSE(RestoreBackup(0));
    EXPECT_EQ(FolderContents(m_root / "data"), before);
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
}

TEST_F(Backup, TheBackupBeforeARestoreNeverReplacesTheArchiveThenRestored) {
    OpenTestLeague(1);
    const std::string teamName = league.NameTable[0];
    services.ExpectBox(kit::IdOk, "Created a backup file for week 01");
    ASSERT_TRUE(BackupLeague(1));
    const std::string archive = ReadBytes(DataFile("&YLEAGUE.Z01"));

    // Renamed after the first backup, so the two archives differ: the old name must come back into
    // the league, and the new one must be found in the archive made before the restore.
    league.NameTable[0] = FixedText("Renamed", 20);
    SaveAllLeagueFiles();
    services.ExpectBox(kit::IdYes, "Do you want to BackUp the current data files");
    // Both backups are of week 1 and would share the name &YLEAGUE.Z01. Under its own name the
    // second one cannot overwrite the archive that is picked next.
    services.ExpectBox(kit::IdOk, "NAME:  &YLEAGUE before restore.Z01");
    services.ExpectFile(DataFile("&YLEAGUE.Z01"));
    services.ExpectBox(kit::IdOk, "Restored BackUp file for week 01");
    ASSERT_TRUE(RestoreBackup(1));
    EXPECT_NE(services.Shown.back().Text.find("before the restore are kept in &YLEAGUE before restore.Z01."),
              std::string::npos);
    EXPECT_EQ(ReadBytes(DataFile("&YLEAGUE.Z01")), archive);
    EXPECT_EQ(league.NameTable[0], teamName);
    EXPECT_NE(ArchiveMembers(DataFile("&YLEAGUE before restore.Z01")).at("MYLEAGUE.DT1").find("Renamed"),
              std::string::npos);
}

TEST_F(Backup, FailedRestoreLeavesTheFilesAndTheOpenLeagueAlone) {
    OpenTestLeague(1);
    const std::string scores = ReadBytes(DataFile("MYLEAGUE.DT5"));
    const std::string dataPath = program.DataPath;

    struct Case {
        std::string file;
        std::string text;
    } cases[] = {{DataFile("DATA.TXT"), "Restore failed. Error: Bad file name"},
                 {DataFile("&YLEAGUE.Z07"), "Restore failed. Error: "}};
    WriteBytes(DataFile("DATA.TXT"), "text");
    // The member damaged below comes second, after DT0 in the map's order. The current score file
    // must survive even though the first member can be read.
    MakeArchive(DataFile("&YLEAGUE.Z07"), {{"MYLEAGUE.DT0", std::string(4000, 'x')}, {"MYLEAGUE.DT5", "new"}});
    // Damage the stored data of the archive so that its CRC no longer matches.
    std::string bytes = ReadBytes(DataFile("&YLEAGUE.Z07"));
    const std::size_t at = bytes.find("new");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'N';
    WriteBytes(DataFile("&YLEAGUE.Z07"), bytes);

    for (const Case& c : cases) {
        services.ExpectFile(c.file);
        services.ExpectBox(kit::IdOk, c.text);
        EXPECT_FALSE(RestoreBackup(0));
        EXPECT_EQ(services.Shown.back().Caption, "RESTORE PROBLEM");
        EXPECT_EQ(program.DataPath, dataPath);
        EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
        EXPECT_EQ(ReadBytes(DataFile("MYLEAGUE.DT5")), scores);
    }
}

// Fails the move of the new schedule file into the data folder.
int FailMovingTheNewScheduleIn(const char* from, const char* to) {
    const std::string source = from;
    const std::string target = to;
    // A source under /current/ is a set-aside file on its way back, and such moves are let through
    // so that the rollback can succeed. The size is tested before substr, which throws when its
    // start lies beyond the end; MYLEAGUE.DT4 has 12 characters.
    if (source.find("/current/") == std::string::npos && target.size() >= 12 &&
        target.substr(target.size() - 12) == "MYLEAGUE.DT4") {
        errno = EIO;
        return -1;
    }
    return std::rename(from, to);
}

TEST_F(Backup, AFailedMoveIntoPlacePutsEveryCurrentFileBack) {
    OpenTestLeague(1);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(m_root / "data"))
        before[entry.path().filename().string()] = ReadBytes(entry.path().string());
    // The new setup and statistics files move in before the schedule file fails; there is no statistics file yet.
    MakeArchive(DataFile("&YLEAGUE.Z01"),
                {{"MYLEAGUE.DT0", "new setup"}, {"MYLEAGUE.DT2", "new statistics"}, {"MYLEAGUE.DT4", "new schedule"}});
    // The archive was made after the snapshot, so it is added by hand.
    before["&YLEAGUE.Z01"] = ReadBytes(DataFile("&YLEAGUE.Z01"));
    // With no statistics file beforehand, the rollback must also take away the new one; putting
    // old files back would not be enough.
    ASSERT_EQ(before.count("MYLEAGUE.DT2"), 0u);

    RestoreMoveFile = FailMovingTheNewScheduleIn;
    services.ExpectFile(DataFile("&YLEAGUE.Z01"));
    services.ExpectBox(kit::IdOk, "Restore failed. Error: ");
    EXPECT_FALSE(RestoreBackup(0));
    // The hook is global, so it is reset before the checks and later tests do not run with the
    // failing move.
    RestoreMoveFile = std::rename;

    EXPECT_EQ(services.Shown.back().Caption, "RESTORE PROBLEM");
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(m_root / "data"))
        after[entry.path().filename().string()] = ReadBytes(entry.path().string());
    EXPECT_EQ(after, before);
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
    EXPECT_EQ(league.WeeksProcessed, 1);
}

// Fails the new schedule file's move, and putting the setup file back afterwards.
int FailMovingTheNewScheduleInAndTheSetupBack(const char* from, const char* to) {
    const std::string source = from;
    // The schedule's failure starts the rollback, and this condition then stops the setup file on
    // its way back. Other moves go on to the first function, which decides about them.
    if (source.find("/current/") != std::string::npos && source.substr(source.size() - 12) == "MYLEAGUE.DT0") {
        errno = EIO;
        return -1;
    }
    return FailMovingTheNewScheduleIn(from, to);
}

TEST_F(Backup, AFailedRollbackKeepsTheSetAsideFilesAndSaysWhereTheyAre) {
    OpenTestLeague(1);
    const std::string setup = ReadBytes(DataFile("MYLEAGUE.DT0"));
    MakeArchive(DataFile("&YLEAGUE.Z01"), {{"MYLEAGUE.DT0", setup}, {"MYLEAGUE.DT4", "new schedule"}});
    RestoreMoveFile = FailMovingTheNewScheduleInAndTheSetupBack;
    services.ExpectFile(DataFile("&YLEAGUE.Z01"));
    services.ExpectBox(kit::IdOk, "could not all be put back; they are kept in ");
    EXPECT_FALSE(RestoreBackup(0));
    RestoreMoveFile = std::rename;
    const std::string text = services.Shown.back().Text;
    // Cuts the folder out of the box text. The words "kept in " are 8 characters long, so at
    // points to the start of the path, and the - 1 below drops the one character that closes the
    // sentence.
    const std::size_t at = text.find("kept in ") + 8;
    const std::string folder = text.substr(at, text.size() - at - 1);
    EXPECT_EQ(ReadBytes(folder + "/MYLEAGUE.DT0"), setup);
    // The setup file is not back in its place, so the league is closed and not left open on an
    // incomplete set of files.
    EXPECT_FALSE(IsLeagueOpen());
}

TEST_F(Backup, OlderArchivesReceiveTheScoreFileUnderItsUpperCaseName) {
    OpenTestLeague(1);
    fs::rename(DataFile("MYLEAGUE.DT5"), DataFile("MYLEAGUE.dt5"));
    MakeArchive(DataFile("&YLEAGUE.Z00"), {{"MYLEAGUE.dt5", "old"}, {"MYLEAGUE.DT0", "old setup"}});
    services.ExpectBox(kit::IdOk, "Created a backup file for week 01");
    ASSERT_TRUE(BackupLeague(1));
    const auto members = ArchiveMembers(DataFile("&YLEAGUE.Z00"));
    // Comparing the whole map also catches a MYLEAGUE.dt5 left beside the new member: the
    // refreshed file has to replace the old one whatever the case of its extension.
    EXPECT_EQ(members, (std::map<std::string, std::string>{{"MYLEAGUE.DT0", "old setup"},
                                                           {"MYLEAGUE.DT5", ScoresOfWeek(1)}}));
}

TEST_F(Backup, RestoreOfferCanBackUpFirstOrCancel) {
    OpenTestLeague(1);
    // Cancel ends the restore before the file dialog, so no file answer is queued.
    services.ExpectBox(kit::IdCancel, "Do you want to BackUp the current data files");
    EXPECT_FALSE(RestoreBackup(1));
    EXPECT_EQ(services.Shown.back().Caption, "BackUp CURRENT DATA FILES?");

    services.ExpectBox(kit::IdYes, "Do you want to BackUp the current data files");
    services.ExpectBox(kit::IdOk, "NAME:  &YLEAGUE before restore.Z01");
    // The dialog is closed without a choice after the backup was made. The restore returns false,
    // yet the new archive stays, and no archive appears under the plain weekly name.
    services.ExpectFile("");
    EXPECT_FALSE(RestoreBackup(1));
    EXPECT_TRUE(fs::exists(DataFile("&YLEAGUE before restore.Z01")));
    EXPECT_FALSE(fs::exists(DataFile("&YLEAGUE.Z01")));
    EXPECT_EQ(program.LeagueFileName, "MYLEAGUE");
}

}  // namespace
