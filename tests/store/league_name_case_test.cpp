// Two leagues whose names differ only in letter case ("tues" and "Tues") are two leagues: no operation on one
// reads, writes, copies, packs or removes a file of the other. Only the case of an extension is ignored.
#include <zip.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/special_awards.h"
#include "store/award_log.h"
#include "store/backup.h"
#include "store/bracket_file.h"
#include "store/file_manager.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/new_season.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

// Every file of the folder whose name is the league's name, a "." and an extension, with its bytes.
std::map<std::string, std::string> LeagueFiles(const std::string& folder, const std::string& name) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // Position 0 makes this a prefix test, and the dot ends the league's name: "tues." matches
        // tues.DT0 but not tuesday.DT0. The comparison respects case, so Tues.DT0 is left out when
        // the name is "tues".
        if (file.rfind(name + ".", 0) == 0) files[file] = ReadBytes(entry.path().string());
    }
    return files;
}

// An archive that cannot be opened gives an empty list, so a caller that loops over the names must
// first check that there are some.
std::vector<std::string> ArchiveMemberNames(const std::string& path) {
    std::vector<std::string> names;
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    zip_close(zip);
    return names;
}

class LeagueNameCase : public LeagueTest {
protected:
    // League "tues" with every data file: names, statistics of session 1, a schedule week, a score record, an
    // award and a bracket. "Tues" has only its whole files, as a league copied from elsewhere: every record file
    // of its own is still to be made. "Monday" is a new empty league. Tues and Monday are made in a folder of
    // their own and moved beside tues.
    void SetUp() override {
        LeagueTest::SetUp();
        for (const char* name : {"Tues", "Monday"}) {
            program.DataPath = DataFile("apart/");
            fs::create_directories(program.DataPath);
            ASSERT_TRUE(OpenNewLeague(name));
            for (const auto& entry : fs::directory_iterator(program.DataPath)) {
                const std::string file = entry.path().filename().string();
                const std::string extension = file.substr(file.rfind('.'));
                // Monday keeps every file it was made with. Of Tues, four files are moved and the
                // rest stay in the folder "apart", to go when that folder is removed.
                if (std::string(name) == "Monday" || extension == ".DT0" || extension == ".DT1" ||
                    extension == ".DT3" || extension == ".DT6")
                    fs::rename(entry.path(), DataFile(file));
            }
            // The next league starts in an empty folder; otherwise the leftovers of Tues would be
            // moved along with Monday's files.
            fs::remove_all(DataFile("apart"));
        }

        program.DataPath = DataFile("");
        ASSERT_TRUE(OpenNewLeague("tues"));
        league.NameCount = 3;
        league.NameTable[1] = FixedText("ANN", 20);
        league.NameTable[2] = FixedText("BOB", 20);
        league.StatTable[1][StatCurrentAverage] = 171;
        league.PairingList[1] = 1;
        league.PairingList[2] = 2;
        WriteScheduleWeek(1);
        league.ScoreRecord.GameScores = {201, 202, 203};
        WriteScoreRecord(1, 1, 1, 1);
        LogSpecialAward("ANN bowled a 250 game", 1);
        league.BracketCount = 1;
        league.BracketSettings[0][2] = 1;
        league.BracketMatchGrid[0][0][1] = 1;
        WriteBracketMatches(1);
        SaveAllLeagueFiles();
        // This snapshot is what each test compares with at its end, so it must be taken after the
        // last write to tues and before any operation.
        others = LeagueFiles(DataFile(""), "tues");
        for (const char* extension : {".DT2", ".DT4", ".DT5", ".DT7", ".DT8"})
            ASSERT_TRUE(others.contains(std::string("tues") + extension)) << extension;
        ASSERT_FALSE(fs::exists(DataFile("Tues.DT5")));
        // With no league open and the record cleared, the 201 of tues is gone from memory: if it
        // turns up in a later read, it came from a file.
        program.LeagueFileName = NoLeagueMarker;
        league.ScoreRecord = PlayerWeekRecord{};
    }

public:
    // These members are public because the operations below are plain functions outside the class
    // and cannot reach the protected members of the fixture.
    std::string File(const std::string& name) const { return DataFile(name); }
    ScriptedServices& Services() { return services; }

    // The name is checked again after OpenLeague, so an open that ends with another name in place
    // fails here. The assertion leaves only this helper; the calling operation goes on.
    void Open(const std::string& name) {
        program.DataPath = DataFile("");
        program.LeagueFileName = name;
        OpenLeague();
        ASSERT_EQ(program.LeagueFileName, name);
    }

    int Run(int mode) {
        // The start value of -1 is neither result of interest: an operation that expects 0 passes
        // only if RunFileManager itself has set it.
        int cancelled = -1;
        RunFileManager(mode, cancelled);
        return cancelled;
    }

    std::map<std::string, std::string> others;
};

// Run is a bare function pointer, so an operation captures nothing and gets all its state from the
// fixture passed in and the global league and program.
struct Operation {
    const char* Name;
    void (*Run)(LeagueNameCase& t);
};

const Operation operations[] = {
    {"reading and writing each record file of Tues",
     [](LeagueNameCase& t) {
         t.Open("Tues");
         league.PairsPerWeek = 1;
         // The 7 tells the outcomes apart: 0 means the missing schedule was read as zeros, 7 that
         // the read left the table alone, and 2 that the schedule of tues was read.
         league.PairingList.fill(7);
         int nameIndex = -1;
         ReadScoreRecord(1, 1, 1, nameIndex);
         EXPECT_EQ(league.ScoreRecord.GameScores[0], 0) << "Tues has no score record yet";
         ReadScheduleWeek(1);
         EXPECT_EQ(league.PairingList[2], 0) << "nor a schedule";
         std::string log;
         EXPECT_NE(ReadWholeFile(t.File("Tues.DT7"), log), 0) << "nor an award log";
         league.NameCount = 2;
         WriteSessionStatistics(1);
         WriteScheduleWeek(2);
         league.ScoreRecord.GameScores = {99};
         WriteScoreRecord(1, 1, 1, 1);
         LogSpecialAward("TUES AWARD", 1);
         league.BracketCount = 1;
         league.BracketSettings[0][2] = 1;
         WriteBracketMatches(1);
         SaveAllLeagueFiles();
         // Setup left Tues without these five files, so their presence shows that the writes above
         // created them under its own name.
         for (const char* extension : {".DT2", ".DT4", ".DT5", ".DT7", ".DT8"})
             EXPECT_TRUE(fs::exists(t.File(std::string("Tues") + extension))) << extension;
     }},
    {"Save As from tues to Tues, then Delete of Tues",
     [](LeagueNameCase& t) {
         t.Open("tues");
         // Answers are queued before the command runs. The chosen name ends in ".dt0" while the
         // box speaks of Tues.DT0: the extension's case is ignored, but the capital T counts.
         t.Services().ExpectFile(t.File("Tues.dt0"));
         t.Services().ExpectBox(kit::IdYes, "Tues.DT0 already exists.");
         EXPECT_EQ(t.Run(FileSaveAs), 0);
         EXPECT_EQ(program.LeagueFileName, "Tues");
         // Tues had none of these files before, so equal bytes mean that each was copied whole
         // from tues.
         for (const char* extension : {".DT2", ".DT4", ".DT5", ".DT7", ".DT8"})
             EXPECT_EQ(ReadBytes(t.File(std::string("Tues") + extension)), t.others[std::string("tues") + extension])
                 << extension;
         program.LeagueFileName = NoLeagueMarker;
         t.Services().ExpectBox(kit::IdOk, "CAUTION");
         t.Services().ExpectFile(t.File("Tues.DT0"));
         t.Services().ExpectBox(kit::IdYes, "Are you sure you want to delete all the data files for the Tues");
         t.Services().ExpectBox(kit::IdNo, "BACKUP FILE DELETION");
         EXPECT_EQ(t.Run(FileDelete), 0);
         // No file may be left under the exact name Tues; the files of tues do not count here and
         // are compared at the end of the test.
         EXPECT_TRUE(LeagueFiles(t.File(""), "Tues").empty());
     }},
    {"Delete of Tues while tues is open",
     [](LeagueNameCase& t) {
         t.Open("tues");
         t.Services().ExpectBox(kit::IdOk, "CAUTION");
         t.Services().ExpectFile(t.File("Tues.dt0"));
         t.Services().ExpectBox(kit::IdYes, "CONFIRM FILE DELETION");
         t.Services().ExpectBox(kit::IdNo, "BACKUP FILE DELETION");
         EXPECT_EQ(t.Run(FileDelete), 0);
         EXPECT_FALSE(fs::exists(t.File("Tues.DT0")));
     }},
    {"New Season from Monday into TUES",
     [](LeagueNameCase& t) {
         t.Open("Monday");
         program.AutoBackUp = 0;
         t.Services().ExpectBox(kit::IdYes, "FRESH START FOR A NEW LEAGUE?");
         // TUES is a third spelling. Both Tues.DT0 and tues.DT0 exist, yet no "already exists" box
         // is queued, because neither belongs to a league of that name.
         t.Services().ExpectFile(t.File("TUES.dt0"));
         t.Services().ExpectBox(kit::IdOk, "(E03) File Manager");  // Monday has no statistics or scores yet
         t.Services().ExpectBox(kit::IdNo, "EMPTY THE SUB LIST");
         t.Services().ExpectBox(kit::IdNo, "CLEAN UP THE SUB LIST");
         t.Services().ExpectBox(kit::IdOk, "FILES CREATED");
         StartNewSeason();
         for (const char* extension : {".DT0", ".DT4", ".DT7"})
             EXPECT_TRUE(fs::exists(t.File(std::string("TUES") + extension))) << extension;
     }},
    {"Backup of tues, then of Tues",
     [](LeagueNameCase& t) {
         t.Open("tues");
         t.Services().ExpectBox(kit::IdOk, "NAME:  &ues.Z00");
         EXPECT_TRUE(BackupLeague(0));
         // The "&" stands in for the first letter, so tues and Tues would both give &ues.Z00. The
         // bytes are kept to show that the second backup, which takes &Tues.Z00 instead, did not
         // write over the first.
         const std::string archiveOfTues = ReadBytes(t.File("&ues.Z00"));
         t.Open("Tues");
         t.Services().ExpectBox(kit::IdOk, "NAME:  &Tues.Z00");  // the archive name of tues is taken
         EXPECT_TRUE(BackupLeague(0));
         EXPECT_EQ(ReadBytes(t.File("&ues.Z00")), archiveOfTues);
         const std::vector<std::string> members = ArchiveMemberNames(t.File("&Tues.Z00"));
         // Without this check an unreadable or empty archive would pass, since the loop below
         // would have nothing to compare.
         EXPECT_FALSE(members.empty());
         for (const std::string& member : members) EXPECT_EQ(member.rfind("Tues.DT", 0), 0u) << member;
     }},
    {"Consolidating the award log of Tues",
     [](LeagueNameCase& t) {
         t.Open("Tues");
         t.Services().ExpectBox(kit::IdOk, "(E29) special award sorting");  // Tues has no award log
         ConsolidateSpecialAwards();
         // The log of tues is in the same folder. The box shows that it was not taken for the log
         // of Tues, and this line that no new log was made.
         EXPECT_FALSE(fs::exists(t.File("Tues.DT7")));
     }},
};

// GoogleTest finds this overload by the type's namespace and uses it in failure messages in place
// of the raw bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.Name;
}

class LeagueNameCaseOperation : public LeagueNameCase, public ::testing::WithParamInterface<Operation> {};

// Each operation on "Tues" (or from "tues" to another name) leaves every file of "tues" as it was.
TEST_P(LeagueNameCaseOperation, LeavesEveryFileOfTheOtherLeagueAsItWas) {
    GetParam().Run(*this);
    // An answer left in the queue means that the command ended before it reached that box or file
    // dialog.
    EXPECT_TRUE(services.AllUsed());
    // Comparing whole maps catches a changed file as well as one that was removed or added under
    // the name tues.
    EXPECT_EQ(LeagueFiles(DataFile(""), "tues"), others);
}

INSTANTIATE_TEST_SUITE_P(Operations, LeagueNameCaseOperation, ::testing::ValuesIn(operations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             std::string name;
                             // GoogleTest does not accept spaces or punctuation in a test name, so
                             // "Delete of Tues while tues is open" becomes
                             // DeleteofTueswhiletuesisopen. Two operations must still differ after
                             // this, as names have to be unique.
                             for (const char* c = info.param.Name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(LeagueNameCase, ALeagueIsFoundWithItsExtensionInEitherCase) {
    // The position is the folder's length plus 5 for "Tues.", which lands on the "DT"; two
    // characters are replaced and the digit stays, so Tues.DT0 becomes Tues.dt0.
    for (const char* extension : {".DT0", ".DT1", ".DT3", ".DT6"})
        fs::rename(DataFile(std::string("Tues") + extension),
                   DataFile(std::string("Tues") + extension).replace(DataFile("").size() + 5, 2, "dt"));
    ASSERT_TRUE(fs::exists(DataFile("Tues.dt0")));
    Open("Tues");
    // Setup gave tues a count of 3, so reading the wrong league's names would show here.
    EXPECT_EQ(league.NameCount, 1) << "the names of Tues, not of tues";
    SaveAllLeagueFiles();
    // The save writes the upper-case names and leaves no second spelling behind.
    EXPECT_TRUE(fs::exists(DataFile("Tues.DT0")));
    EXPECT_FALSE(fs::exists(DataFile("Tues.dt0")));
    EXPECT_EQ(LeagueFiles(DataFile(""), "tues"), others);
}

}  // namespace
