/*
 * Checks the text files of a league byte for byte: names in DT1, the roster in DT3 and the
 * bulletin in DT6. Most tests fill the global league, write a file, compare its bytes, spoil the
 * values in memory and read them back, so that a match can only come from the file. The others
 * cover a missing file, values out of range and writes that fail. Error boxes have to be queued in
 * the scripted services before the call that shows them.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "store/bulletin_file.h"
#include "store/league.h"
#include "store/name_file.h"
#include "store/roster_file.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace {

class TextLeagueFiles : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "Tuesday";
    }
    // Counts only full CR LF pairs and steps over both characters, so a lone line feed adds
    // nothing: "1\r\n2\r\n" gives 2.
    static std::size_t LineCount(const std::string& bytes) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++count;
        return count;
    }
};

}  // namespace

TEST_F(TextLeagueFiles, NameFileHoldsOneLinePerNameWithPaddedTexts) {
    for (int n = 0; n < MaxNameIndex; ++n) league.NameTable[n] = FixedText("?", 20);
    league.NameTable[0] = "Ann \"Ace\" Lee";
    league.PhoneTable[0] = "555-\"1\"";
    league.EstablishingFlags[0] = 1;
    league.GamesToEstablish[0] = 9;
    // The file holds indexes 0 to 2099, one line each. The entry at 2100 exists in memory but must
    // not add a line.
    league.NameTable[2099] = "Last";
    league.NameTable[2100] = "Never stored";
    WriteNameFile();
    const std::string bytes = ReadBytes(DataFile("Tuesday.DT1"));
    EXPECT_EQ(LineCount(bytes), 2100u);
    // Names are padded to 20 characters and phones to 12. A double quote would end the quoted
    // field, so it is stored as "_" in a name and as an apostrophe in a phone.
    const std::string firstLines = "\"Ann _Ace_ Lee       \",\"555-'1'     \",1,9\r\n\"?                   \",";
    EXPECT_EQ(bytes.substr(0, firstLines.size()), firstLines);
    // The last line is 43 bytes: 22 for the quoted name, 1 for the comma, 14 for the quoted phone,
    // 4 for ",0,0" and 2 for the line end.
    EXPECT_EQ(bytes.substr(bytes.size() - 43), "\"Last                \",\"            \",0,0\r\n");

    league.NameTable[0] = league.NameTable[2099] = "";
    league.GamesToEstablish[0] = 0;
    ReadNameFile();
    EXPECT_EQ(league.NameTable[0], "Ann _Ace_ Lee       ");
    EXPECT_EQ(league.PhoneTable[0], "555-'1'     ");
    EXPECT_EQ(league.GamesToEstablish[0], 9);
    EXPECT_EQ(league.NameTable[2099], "Last                ");
    EXPECT_EQ(league.NameTable[1], "?                   ");
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(TextLeagueFiles, MissingNameFileShowsItsBoxAndLeavesBlankNames) {
    league.NameTable[5] = "Old";
    league.EstablishingFlags[5] = 1;
    services.ExpectBox(kit::IdOk, "(E05) DT1 read");
    ReadNameFile();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_NE(services.Shown[0].Text.find("53"), std::string::npos);
    // A failed read does not keep the previous names: the old entry turns into 20 spaces and its
    // flag into 0.
    EXPECT_EQ(league.NameTable[5], std::string(20, ' '));
    EXPECT_EQ(league.EstablishingFlags[5], 0);
}

TEST_F(TextLeagueFiles, RosterFileWithoutSubstitutesHasExactly2100Lines) {
    league.RosterTable[1] = {1, 2, 3};
    // Teams 1 to 100 with positions 0 to 20 make 100 * 21 = 2100 lines, so this is the last line
    // of the file.
    league.RosterTable[100][20] = 2100;
    league.SubCount = 0;
    WriteRosterFile();
    const std::string bytes = ReadBytes(DataFile("Tuesday.DT3"));
    EXPECT_EQ(LineCount(bytes), 2100u);
    EXPECT_EQ(bytes.substr(0, 12), "1\r\n2\r\n3\r\n0\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "0\r\n2100\r\n");
    league.RosterTable[1][2] = 0;
    league.SubList[1] = 77;
    ReadRosterFile();
    EXPECT_EQ(league.RosterTable[1][2], 3);
    EXPECT_EQ(league.RosterTable[100][20], 2100);
    // With a SubCount of 0 no substitute lines are read, and the list in memory stays untouched.
    EXPECT_EQ(league.SubList[1], 77);
}

TEST_F(TextLeagueFiles, SubstituteLinesFollowTheSetupCount) {
    league.SubCount = 5;
    league.SubList = {0, 11, 12, 13, 14, 15};
    WriteRosterFile();
    EXPECT_EQ(LineCount(ReadBytes(DataFile("Tuesday.DT3"))), 2105u);
    league.SubList.fill(0);
    // The count in memory, not the file's length, decides how many are read: five are stored,
    // three come back, and slot 4 keeps its 0.
    league.SubCount = 3;
    ReadRosterFile();
    EXPECT_EQ(league.SubList[3], 13);
    EXPECT_EQ(league.SubList[4], 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(TextLeagueFiles, RosterValueOutsideTheNameTableReadsAsZeroWithErrorNine) {
    std::string bytes;
    for (int line = 1; line <= 2100; ++line)
        bytes += (line == 22 ? "2101" : line == 23 ? "-1" : "4") + std::string("\r\n");
    WriteBytes(DataFile("Tuesday.DT3"), bytes);
    EXPECT_EQ(TryReadRosterFile(), 9);
    EXPECT_EQ(league.RosterTable[2][0], 0);
    EXPECT_EQ(league.RosterTable[2][1], 0);
    EXPECT_EQ(league.RosterTable[2][2], 4);
    services.ExpectBox(kit::IdOk, "(E12) DT3 read");
    ReadRosterFile();
}

TEST_F(TextLeagueFiles, BulletinWithLinesCommasAndQuotesReadsBack) {
    league.BulletinText = "Bowl-off Friday, 7 pm.\r\nBring \"your\" shoes";
    WriteBulletinFile();
    // The whole bulletin is one quoted field, which lets commas and line breaks stay as they are;
    // only inner double quotes change, to apostrophes.
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT6")), "\"Bowl-off Friday, 7 pm.\r\nBring 'your' shoes\"\r\n");
    league.BulletinText.clear();
    ReadBulletinFile();
    EXPECT_EQ(league.BulletinText, "Bowl-off Friday, 7 pm.\r\nBring 'your' shoes");
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(TextLeagueFiles, FailedWritesLeaveTheOldFilesIntact) {
    league.BulletinText = "old";
    WriteBulletinFile();
    WriteRosterFile();
    WriteNameFile();
    const std::string bulletin = ReadBytes(DataFile("Tuesday.DT6"));
    const std::string roster = ReadBytes(DataFile("Tuesday.DT3"));
    const std::string names = ReadBytes(DataFile("Tuesday.DT1"));
    // Every sync now fails as on a full disk, after the good files have been written and their
    // bytes kept.
    SyncWrittenFile = [](int) {
        errno = ENOSPC;
        return -1;
    };
    league.BulletinText = "new";
    league.RosterTable[1][1] = 5;
    league.NameTable[0] = "New";
    services.ExpectBox(kit::IdOk, "(E08) DT6 write");
    WriteBulletinFile();
    services.ExpectBox(kit::IdOk, "(E13) DT3 write");
    WriteRosterFile();
    services.ExpectBox(kit::IdOk, "(E06) DT1 write");
    WriteNameFile();
    // The hook is global, so it must be put back or later writes in this process would fail too.
    SyncWrittenFile = ::fsync;
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT6")), bulletin);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT3")), roster);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT1")), names);
    EXPECT_EQ(services.Shown.back().Text.find("Disk full") != std::string::npos, true);
    // A failed write must also remove its temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(DataFile("")))
        EXPECT_EQ(entry.path().string().find(".swtmp"), std::string::npos) << entry.path();
}
