// The save journal: the text a save writes, what opening the league does with a journal left behind (whole,
// damaged, or of the first version), and when the removal of a carried-out journal is made durable.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/file_manager.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_record_files.h"
#include "store/record_file.h"
#include "store/save_journal.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

// A row is 28 cells of 4 bytes each, 28 x 4 = 112, the layout StatBlock below builds with
// PutFloat.
constexpr int64_t StatRowLength = 112;
// Every session has room for 2100 rows, used or not, so session 2 begins at byte 2100 x 112 =
// 235200. The tests use this length as the offset of session 2's block.
constexpr int64_t StatSessionLength = 2100 * StatRowLength;

class SaveJournal : public LeagueTest {
protected:
    // The tests swap this hook, which outlives the fixture. Restoring it here also covers a test
    // that leaves early on a failed ASSERT, so a failing or recording sync can't leak into the
    // next test.
    void TearDown() override {
        SyncWrittenFile = ::fsync;
        LeagueTest::TearDown();
    }

    // An open league "Tuesday" of three names in session 2, its statistics numbered so every cell differs.
    void MakeLeague() {
        // A failed ASSERT in a helper ends only the helper; the calling test runs on.
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        league.NameCount = 3;
        league.SessionCount = 2;
        // Session 2 gives the statistics block an offset other than zero, so a block written at
        // the start of the file would be noticed.
        league.CurrentSession = 2;
        for (int n = 0; n < 3; ++n) {
            league.NameTable[n] = FixedText("Name " + std::to_string(n), 20);
            // Row 2, column 5 holds 205.5. Columns stop at 27, so the rows' ranges never meet and
            // a misplaced row or cell shows up as different bytes.
            for (int c = 0; c < 28; ++c) league.StatTable[n][c] = static_cast<float>(100 * n + c) + 0.5f;
        }
    }

    // The statistics block of the current session as the file stores it.
    static std::string StatBlock(int rows) {
        // Sized before the cell pointer is taken, because growing the string later could move its
        // bytes. The pointer then advances 4 bytes a cell with no gap between rows: three rows
        // give 336 bytes.
        std::string bytes(static_cast<std::size_t>(rows * StatRowLength), '\0');
        auto* cell = reinterpret_cast<unsigned char*>(bytes.data());
        for (int n = 0; n < rows; ++n)
            for (int c = 0; c < 28; ++c, cell += 4) PutFloat(cell, league.StatTable[n][c]);
        return bytes;
    }

    std::string Journal() const { return DataFile("Tuesday.SWJ"); }

    // The order of a directory listing is unspecified, so the result can be compared directly only
    // while at most one name is expected, as the tests here do.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataFile("")))
            if (entry.path().string().ends_with(TemporarySuffix)) names.push_back(entry.path().filename().string());
        return names;
    }
};

// The save gets as far as its renames and then can't write the records, which leaves a journal
// with one unfinished entry. The test checks that journal's text, clears the obstacle and lets
// recovery finish the work.
TEST_F(SaveJournal, ASaveWhoseRecordWriteFailsKeepsItsJournalAndTheNextOpenCarriesItOut) {
    MakeLeague();
    // A folder in the statistics file's place: every entry but the record write can be carried out.
    fs::remove(DataFile("Tuesday.DT2"));
    fs::create_directory(DataFile("Tuesday.DT2"));
    services.ExpectBox(kit::IdOk, "Error writing file");
    EXPECT_FALSE(SaveAllLeagueFiles());

    // The journal, byte for byte: the renames, then the statistics block after its own line, then the count.
    const std::string text = ReadBytes(Journal());
    const std::string block = StatBlock(3);
    // The line gives target, offset and byte count, here 235200 and 336; the bytes themselves
    // follow it.
    const std::string dataLine =
        "D\tTuesday.DT2\t" + std::to_string(StatSessionLength) + "\t" + std::to_string(block.size()) + "\n";
    const std::size_t data = text.find(dataLine);
    ASSERT_NE(data, std::string::npos) << text.substr(0, 300);
    // One byte more than the block is taken, to check the line feed that closes it.
    EXPECT_EQ(text.substr(data + dataLine.size(), block.size() + 1), block + "\n");
    // The block is raw floats, which may contain any byte, so it is cut out by its length. What
    // remains is plain text that the regular expression can match.
    const std::string lines = text.substr(0, data) + text.substr(data + dataLine.size() + block.size() + 1);
    // Only the six characters in each temporary's name vary from run to run. The closing count of
    // 5 is the four renames and the one data entry.
    const std::regex expected(
        "SCOREWARDEN SAVE JOURNAL 2\n"
        "R\tTuesday\\.DT0\\.[A-Za-z0-9]{6}\\.swtmp\tTuesday\\.DT0\n"
        "R\tTuesday\\.DT1\\.[A-Za-z0-9]{6}\\.swtmp\tTuesday\\.DT1\n"
        "R\tTuesday\\.DT3\\.[A-Za-z0-9]{6}\\.swtmp\tTuesday\\.DT3\n"
        "R\tTuesday\\.DT6\\.[A-Za-z0-9]{6}\\.swtmp\tTuesday\\.DT6\n"
        "END\t5\n");
    EXPECT_TRUE(std::regex_match(lines, expected)) << lines;

    // The renames were carried out; the statistics follow once their file can be written.
    fs::remove(DataFile("Tuesday.DT2"));
    // Recovery meets renames whose temporaries have already been moved, and must still go on to
    // the statistics entry and return 0.
    EXPECT_EQ(RecoverLeagueFiles(DataFile(""), "Tuesday"), 0);
    EXPECT_FALSE(fs::exists(Journal()));
    EXPECT_TRUE(Temporaries().empty());
    const std::string statistics = ReadBytes(DataFile("Tuesday.DT2"));
    // The file is created afresh, so session 1's space is filled in before the block: 235200 + 336
    // = 235536 bytes.
    ASSERT_EQ(statistics.size(), static_cast<std::size_t>(StatSessionLength) + block.size());
    EXPECT_EQ(statistics.substr(static_cast<std::size_t>(StatSessionLength)), block);
}

// A first good save sets the state to compare with. Then every sync fails, and the test checks
// that the files, the folder and the changes in memory are as they were before the second save.
TEST_F(SaveJournal, ASaveOnAFullDiskStopsAtItsFirstFailedWriteWithOneBoxAndKeepsTheChangesToSaveAgain) {
    MakeLeague();
    ASSERT_TRUE(SaveAllLeagueFiles());
    const std::vector<std::string> files = {"Tuesday.DT0", "Tuesday.DT1", "Tuesday.DT2", "Tuesday.DT3", "Tuesday.DT6"};
    std::vector<std::string> saved;
    for (const std::string& file : files) saved.push_back(ReadBytes(DataFile(file)));
    league.LeagueName = FixedText("Renamed", 20);
    league.NameTable[1] = FixedText("New Name", 20);
    league.BulletinText = "new bulletin";
    // No byte reaches the disk.
    SyncWrittenFile = [](int) {
        // The hook must set errno as fsync does on failure, since the box is expected to say that
        // the disk is full.
        errno = ENOSPC;
        return -1;
    };
    services.ExpectBox(kit::IdOk, "(E10) DT0 write");
    EXPECT_FALSE(SaveAllLeagueFiles());
    // One box in all: the save gives up at the first file and doesn't go on to report each of the
    // others.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_NE(services.Shown[0].Text.find("Disk full"), std::string::npos) << services.Shown[0].Text;
    // All five files are compared, so a save that replaced some of them before failing would be
    // caught.
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadBytes(DataFile(files[i])), saved[i]) << files[i];
    EXPECT_FALSE(fs::exists(Journal()));
    EXPECT_TRUE(Temporaries().empty());
    // The edits must survive in memory, because the second attempt below saves them without
    // entering them again.
    EXPECT_EQ(league.LeagueName, FixedText("Renamed", 20));
    EXPECT_EQ(league.NameTable[1], FixedText("New Name", 20));

    // Room again: the same changes are saved.
    SyncWrittenFile = ::fsync;
    // The list still holds the box of the failed save; without clearing it the check for no boxes
    // would fail.
    services.Shown.clear();
    ASSERT_TRUE(SaveAllLeagueFiles());
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_NE(ReadBytes(DataFile("Tuesday.DT6")).find("new bulletin"), std::string::npos);
    EXPECT_NE(ReadBytes(DataFile("Tuesday.DT1")).find("New Name"), std::string::npos);
    EXPECT_NE(ReadBytes(DataFile("Tuesday.DT0")).find("Renamed"), std::string::npos);
}

// A journal found at opening: "Tuesday.DT6" and "Tuesday.DT2" beside it hold "old bulletin" and "0123456789".
struct FoundJournal {
    const char* Case;
    std::string Text;
    // False means that neither entry may take effect, including a sound rename that stands before
    // the damaged part.
    bool CarriedOut;
};

// Each case lays out the same files, puts one journal beside them and recovers. The bulletin shows
// whether the rename was done and the statistics file whether the bytes were written, so a journal
// carried out by halves fails one of the two checks.
TEST_F(SaveJournal, OpeningCarriesOutAWholeJournalOfEitherVersionAndDropsADamagedOne) {
    // In every damaged case but the last this sound entry comes ahead of the bad part. Recovery
    // that acted while still reading would leave "new bulletin" behind.
    const std::string rename = "R\tTuesday.DT6.abc123.swtmp\tTuesday.DT6\n";
    const std::string v2 = "SCOREWARDEN SAVE JOURNAL 2\n";
    const std::string v1 = "SCOREWARDEN SAVE JOURNAL 1\n";
    // The good entry puts the three bytes X, LF, Z at offset 4, turning "0123456789" into "0123X",
    // LF, "Z789". The line feed inside the data shows that the length, not the line end, marks
    // where it stops. With a length of 2 the data would end after X and LF, and the next byte is Z
    // instead of the closing line feed.
    const std::vector<FoundJournal> cases = {
        {"whole", v2 + rename + "D\tTuesday.DT2\t4\t3\nX\nZ\nEND\t2\n", true},
        {"first version", v1 + rename + "W\tTuesday.RECORDS.def456.swtmp\tTuesday.DT2\t4\nEND\t2\n", true},
        {"cut in the bytes", v2 + rename + "D\tTuesday.DT2\t4\t3\nX\n", false},
        {"length past the end", v2 + rename + "D\tTuesday.DT2\t4\t30\nX\nZ\nEND\t2\n", false},
        {"bytes not ended by LF", v2 + rename + "D\tTuesday.DT2\t4\t2\nX\nZ\nEND\t2\n", false},
        {"count wrong", v2 + rename + "D\tTuesday.DT2\t4\t3\nX\nZ\nEND\t3\n", false},
        {"text after the end", v2 + rename + "D\tTuesday.DT2\t4\t3\nX\nZ\nEND\t2\nR\n", false},
        {"negative offset", v2 + rename + "D\tTuesday.DT2\t-4\t3\nX\nZ\nEND\t2\n", false},
        {"record bytes in a file, second version",
         v2 + rename + "W\tTuesday.RECORDS.def456.swtmp\tTuesday.DT2\t4\nEND\t2\n", false},
        {"bytes inline, first version", v1 + rename + "D\tTuesday.DT2\t4\t3\nX\nZ\nEND\t2\n", false},
        {"a target outside the folder", v2 + rename + "D\t../Tuesday.DT2\t4\t3\nX\nZ\nEND\t2\n", false},
        {"a temporary as target", v2 + rename + "D\tTuesday.DT3.a1b2c3.swtmp\t4\t3\nX\nZ\nEND\t2\n", false},
        {"another league's temporary", v2 + "R\tMonday.DT6.abc123.swtmp\tTuesday.DT6\nEND\t1\n", false},
    };
    for (const FoundJournal& found : cases) {
        SCOPED_TRACE(found.Case);
        // Recovery removes the journal and temporaries and may change both targets, so every round
        // writes all the files again.
        WriteBytes(DataFile("Tuesday.DT6"), "old bulletin");
        WriteBytes(DataFile("Tuesday.DT2"), "0123456789");
        WriteBytes(DataFile("Tuesday.DT6.abc123.swtmp"), "new bulletin");
        // A first-version entry names this file and an offset but no length; its whole content
        // goes to the target.
        WriteBytes(DataFile("Tuesday.RECORDS.def456.swtmp"), "X\nZ");
        WriteBytes(DataFile("Monday.DT6.abc123.swtmp"), "Monday's");
        WriteBytes(Journal(), found.Text);
        // The result is 0 for a dropped journal too, so dropping one doesn't count as a failure.
        EXPECT_EQ(RecoverLeagueFiles(DataFile(""), "Tuesday"), 0);
        EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT6")), found.CarriedOut ? "new bulletin" : "old bulletin");
        EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT2")), found.CarriedOut ? "0123X\nZ789" : "0123456789");
        EXPECT_FALSE(fs::exists(Journal()));
        // Tuesday's temporaries go either way; another league's stay.
        EXPECT_EQ(Temporaries(), std::vector<std::string>{"Monday.DT6.abc123.swtmp"});
    }
}

// A removed file's directory entry can come back after a power loss until the folder is synced. A
// journal that returned could then be carried out over newer records, so the first write after a
// save must sync the folder before it changes anything.
TEST_F(SaveJournal, ARemovedJournalIsMadeDurableOnceBeforeTheNextWriteOfARecordOrOfTheLeaguesFiles) {
    MakeLeague();
    // Each check below runs after a save, with every sync recorded: what was synced, and whether the save's
    // statistics cell then still held its saved value.
    static std::vector<std::string> synced;
    // Static, so that the hook can use it without a capture; the tests set it anew for each round.
    static std::function<void()> onSync;
    SyncWrittenFile = [](int descriptor) {
        char path[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        // readlink adds no terminating zero, so the name is built from the returned length. A
        // failed call is recorded as an empty name.
        const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
        synced.push_back(length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string());
        // This runs before the real sync, so the callback sees the files as they were when the
        // sync was asked for.
        if (onSync) onSync();
        return ::fsync(descriptor);
    };
    // The links under /proc give resolved paths, so the folder is resolved as well before the two
    // are compared.
    const std::string folder = fs::canonical(DataFile("")).string();
    const std::string statistics = DataFile("Tuesday.DT2");
    struct Write {
        const char* Case;
        std::function<void()> Run;
    };
    const std::vector<Write> writes = {
        {"a statistics row",
         [] {
             StatRow row{};
             row[0] = 7;
             WriteStatisticsRow(2, 1, row);
         }},
        {"a copy of a league file", [this] { CopyLeagueFile(DataFile(""), "Tuesday.DT2", DataFile(""), "Copy.DT2"); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.Case);
        ASSERT_TRUE(SaveAllLeagueFiles());
        EXPECT_FALSE(fs::exists(Journal()));
        const std::string saved = ReadBytes(statistics);
        // Starting from false makes the check fail when no sync happens at all, not only when one
        // comes too late.
        bool unchangedAtSync = false;
        onSync = [&] { unchangedAtSync = ReadBytes(statistics) == saved; };
        synced.clear();
        write.Run();
        // The folder is the only thing synced; the row written here is not itself synced by this
        // call.
        EXPECT_EQ(synced, std::vector<std::string>{folder});
        EXPECT_TRUE(unchangedAtSync);
        // Once is enough.
        synced.clear();
        write.Run();
        EXPECT_TRUE(synced.empty());
        // The callback refers to variables of this round, which are about to end, and the next
        // save syncs again.
        onSync = nullptr;
    }
    // A save's own writes do not wait for it: its journal takes the old one's place.
    ASSERT_TRUE(SaveAllLeagueFiles());
    synced.clear();
    ASSERT_TRUE(SaveAllLeagueFiles());
    ASSERT_FALSE(synced.empty());
    // Only the first sync is checked; the folder may well be synced later in the same save.
    EXPECT_NE(synced.front(), folder);
}

// Two records are written outside a save, by different routes, and the order of the next save's
// syncs is compared with the place of its journal.
TEST_F(SaveJournal, RecordsWrittenSinceTheLastSaveAreSyncedBeforeItsJournal) {
    MakeLeague();
    ASSERT_TRUE(SaveAllLeagueFiles());
    static std::vector<std::string> synced;
    SyncWrittenFile = [](int descriptor) {
        char path[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
        synced.push_back(length > 0 ? fs::path(std::string(path, static_cast<std::size_t>(length))).filename().string()
                                    : std::string());
        return ::fsync(descriptor);
    };
    // A name that was never synced gives -1, which would pass a "less than" check. That is why
    // each such check below is paired with one for zero or more.
    const auto position = [](const std::string& prefix) {
        const auto found = std::find_if(synced.begin(), synced.end(),
                                        [&prefix](const std::string& name) { return name.starts_with(prefix); });
        return found == synced.end() ? -1 : static_cast<int>(found - synced.begin());
    };
    // A score record through its own handle, a schedule week through a handle kept for a scope.
    WriteScoreRecord(1, 1, 1, 0);
    {
        // The kept handle's scope ends before the save, so the save must still sync a file whose
        // handle was kept only until then.
        const KeptRecordFiles keep;
        league.PairsPerWeek = 1;
        WriteScheduleWeek(1);
    }
    // Syncs made by the record writes themselves are dropped; only those of the save count.
    synced.clear();
    ASSERT_TRUE(SaveAllLeagueFiles());
    // The closing dot matches the journal's temporary name, under which it is synced before it
    // becomes "Tuesday.SWJ".
    const int journal = position("Tuesday.SWJ.");
    ASSERT_GE(journal, 0);
    EXPECT_GE(position("Tuesday.DT5"), 0);
    EXPECT_LT(position("Tuesday.DT5"), journal);
    EXPECT_GE(position("Tuesday.DT4"), 0);
    EXPECT_LT(position("Tuesday.DT4"), journal);
    // Nothing written since: the next save syncs neither again.
    synced.clear();
    ASSERT_TRUE(SaveAllLeagueFiles());
    EXPECT_EQ(position("Tuesday.DT5"), -1);
    EXPECT_EQ(position("Tuesday.DT4"), -1);
}

}  // namespace
