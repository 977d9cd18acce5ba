/*
 * Checks the contents and permissions that ReplaceWholeFile leaves: a new file follows the process
 * umask, while an existing one keeps its own mode.
 */
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace {

class WholeFile : public LeagueTest {
protected:
    void TearDown() override {
        ::umask(m_umask);
        LeagueTest::TearDown();
    }

    static mode_t ModeOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    // Sets a known umask and holds the one it replaces, which TearDown puts back because the umask
    // belongs to the whole process.
    const mode_t m_umask = ::umask(022);
};

TEST_F(WholeFile, NewFileGetsThePermissionsTheUmaskGivesANewFile) {
    for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{027}, mode_t{077}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        const std::string path = DataFile("Export" + std::to_string(mask) + ".TXT");
        ASSERT_EQ(ReplaceWholeFile(path, "text"), 0);
        // For example, mask 027 gives 0666 & ~027 = 0640.
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
        EXPECT_EQ(ReadBytes(path), "text");
    }
}

TEST_F(WholeFile, ReplacedFileKeepsItsOwnPermissions) {
    const std::string path = DataFile("Tuesday.DT6");
    for (const mode_t kept : {mode_t{0640}, mode_t{0604}, mode_t{0600}, mode_t{0664}}) {
        SCOPED_TRACE(kept);
        WriteBytes(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), kept), 0);
        ::umask(077);
        // Under umask 077 a new file would get 0600, so a mode such as 0640 can only come from the
        // file replaced.
        ASSERT_EQ(ReplaceWholeFile(path, "new"), 0);
        EXPECT_EQ(ModeOf(path), kept);
        EXPECT_EQ(ReadBytes(path), "new");
        ::umask(022);
    }
}

}  // namespace
