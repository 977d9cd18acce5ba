// The sports information editor's tables: reading every sport, word and number entries, adding sports and
// writing them all back to the sports file.
#include <gtest/gtest.h>

#include "setup/sport_edit_tables.h"
#include "store/league.h"
#include "store/sports_file.h"
#include "support/league_fixture.h"

namespace {

// Column order is that of SportEditValues and of the eight numbers that end a sport record.
const std::array<int32_t, 8> TenPinValues = {300, 4, 0, 0, 75, 100, 275, 125};

// Each test starts with a sports file holding ten-pin bowling as its one record, which is also the
// league's current sport. The editor functions take their data from tables, filled by
// LoadSportEditTables, so that call comes before any edit.
class SportEditTablesTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        InstallShippedFile("SportsInfo.dat");
        league.SportCount = 1;
        league.LeagueSport = 1;
        ReadSportRecord(1);
    }
    // Writes sport n named name (the other words and values of ten-pin bowling) to the sports file.
    void WriteSport(int n, const std::string& name, int maximumScore) {
        // The defaults replace all words and values, so the name and maximum score are set after
        // them. The league's current sport is left as the one just written; tests that need
        // another must read it back before loading the tables.
        SetDefaultSport();
        league.SportTerms[0] = name;
        league.GameParameters[0] = maximumScore;
        WriteSportRecord(n);
    }
    std::string SportsFile() const { return ReadBytes(ProgramFile("SportsInfo.dat")); }

    SportEditTables tables;
};

TEST_F(SportEditTablesTest, OpeningReadsEverySportAndSetsTheLimits) {
    WriteSport(2, "Skittles", 200);
    league.SportCount = 2;
    league.LeagueSport = 2;
    ReadSportRecord(2);
    LoadSportEditTables(tables);
    // FormState[0] is the number of sports in the editor and FormState[1] the sport being edited,
    // which starts as the league's sport.
    EXPECT_EQ(tables.FormState[0], 2);
    EXPECT_EQ(tables.FormState[1], 2);
    EXPECT_EQ(tables.SportEditWords[1][0], "10 Pin Bowling");
    EXPECT_EQ(tables.SportEditWords[1][9], "Frame");
    EXPECT_EQ(tables.SportEditWords[2][0], "Skittles");
    EXPECT_EQ(tables.SportEditValues[1], TenPinValues);
    EXPECT_EQ(tables.SportLoadedValues[2][0], 200);
    // Two copies are kept of each sport's values: one that edits change and one that remembers
    // what was read.
    EXPECT_EQ(tables.SportEditValues[2], tables.SportLoadedValues[2]);
    // Column 2 is a 0 or 1 switch, column 1 goes from 1 to 12 and the others from 1 to 10000.
    // Sport 5 is looked at although only two were read, so the limits are also there for sports
    // added later.
    for (int k = 0; k < 8; ++k) {
        const int minimum = k == 2 ? 0 : 1;
        const int maximum = k == 1 ? 12 : k == 2 ? 1 : 10000;
        EXPECT_EQ(tables.SportEditMinimums[5][static_cast<std::size_t>(k)], minimum) << k;
        EXPECT_EQ(tables.SportEditMaximums[5][static_cast<std::size_t>(k)], maximum) << k;
    }
    // The current sport is the league's again.
    EXPECT_EQ(league.SportTerms[0], "Skittles");
    EXPECT_EQ(league.LeagueSport, 2);
}

TEST_F(SportEditTablesTest, TheEditorShowsRecordsBeyondTheLeaguesCountSoAnAddedSportTakesAFreeNumber) {
    WriteSport(2, "Skittles", 200);
    WriteSport(3, "Candlepin", 10000);
    // WriteSport left Candlepin in the league fields; this brings back sport 1. league.SportCount
    // is still 1, so the 3 below can only come from the file.
    ReadSportRecord(1);
    LoadSportEditTables(tables);
    EXPECT_EQ(tables.FormState[0], 3);
    EXPECT_EQ(tables.SportEditWords[3][0], "Candlepin");
    ASSERT_TRUE(AddEditorSport(tables));
    EXPECT_EQ(tables.FormState[1], 4);
}

TEST_F(SportEditTablesTest, TheSportCountComesFromTheFileAndASportNeverReadIsNeverWritten) {
    // The setup file says three sports; the sports file holds one record.
    league.SportCount = 3;
    const std::string before = SportsFile();
    // One record is ten words of 32 bytes and eight values of 2 bytes: 320 + 16 = 336.
    ASSERT_EQ(before.size(), 336u);
    LoadSportEditTables(tables);
    EXPECT_EQ(tables.FormState[0], 1);
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    WriteEditorSports(tables);
    EXPECT_EQ(league.SportCount, 1);
    EXPECT_EQ(SportsFile(), before);
    // A sport the editor never read is never written, even when the count would reach it.
    tables.FormState[0] = 3;
    WriteEditorSports(tables);
    EXPECT_EQ(SportsFile(), before);
    // An added sport is written.
    tables.FormState[0] = 1;
    ASSERT_TRUE(AddEditorSport(tables));
    WriteEditorSports(tables);
    EXPECT_EQ(SportsFile().size(), 2 * 336u);
}

TEST_F(SportEditTablesTest, WithoutASportsFileTheLeaguesSportIsRepairedFirst) {
    std::filesystem::remove(ProgramFile("SportsInfo.dat"));
    league.SportCount = 4;
    // The missing file is reported once, then a single default record is written and loaded; the
    // count of 4 in the league is not used.
    services.ExpectBox(kit::IdOk, "(E22) sport info read");
    LoadSportEditTables(tables);
    EXPECT_EQ(tables.FormState[0], 1);
    EXPECT_EQ(tables.SportEditWords[1][0], "10 Pin Bowling");
    EXPECT_EQ(tables.SportEditValues[1], TenPinValues);
    EXPECT_EQ(SportsFile().size(), 336u);
}

TEST_F(SportEditTablesTest, AnEmptyOrBlankWordIsRefusedAndAnyOtherIsKeptAsTyped) {
    LoadSportEditTables(tables);
    // The return value is the text the field should show: the stored word after a refusal,
    // otherwise the new one. Words go to the sport in FormState[1], here sport 1.
    EXPECT_EQ(StoreSportTerm(tables, 1, ""), "Bowl");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(StoreSportTerm(tables, 1, "   "), "Bowl");
    EXPECT_EQ(services.Beeps, 2);
    services.Beeps = 1;
    EXPECT_EQ(StoreSportTerm(tables, 1, " throw "), " throw ");
    EXPECT_EQ(tables.SportEditWords[1][1], " throw ");
    EXPECT_EQ(services.Beeps, 1);
}

TEST_F(SportEditTablesTest, NumbersAreRoundedHalfToEvenAndRefusedOutsideTheirColumn) {
    LoadSportEditTables(tables);
    struct Case {
        int Column;
        const char* Text;
        int Expected;
        bool Beep;
    };
    // The cases build on each other, since accepted values stay in the table. "abc" reads as 0,
    // which column 0 refuses and column 2 accepts. "13" exceeds the 12 of column 1 and brings back
    // the 4 that "3.5" left there.
    const Case cases[] = {
        {0, "abc", 300, true},   {2, "abc", 0, false},       {1, "2.5", 2, false}, {1, "3.5", 4, false},
        {0, "10001", 300, true}, {0, "10000", 10000, false}, {1, "13", 4, true},   {2, "2", 0, true},
        {2, "1", 1, false},      {4, "0", 75, true},         {5, "-5", 100, true}, {7, " 126", 126, false},
    };
    for (const Case& c : cases) {
        const int beeps = services.Beeps;
        EXPECT_EQ(StoreSportValue(tables, c.Column, c.Text), c.Expected) << c.Column << " " << c.Text;
        EXPECT_EQ(tables.SportEditValues[1][static_cast<std::size_t>(c.Column)], c.Expected);
        EXPECT_EQ(services.Beeps - beeps, c.Beep ? 1 : 0) << c.Column << " " << c.Text;
    }
}

TEST_F(SportEditTablesTest, AValueOutsideItsColumnIsRefreshedFromTheValueRead) {
    LoadSportEditTables(tables);
    // Written straight into the table, because StoreSportValue would refuse both numbers.
    tables.SportEditValues[1][0] = 0;
    tables.SportEditValues[1][5] = 20000;
    EXPECT_EQ(RefreshedSportValue(tables, 0), 300);
    EXPECT_EQ(RefreshedSportValue(tables, 5), 100);
    EXPECT_EQ(RefreshedSportValue(tables, 6), 275);
}

TEST_F(SportEditTablesTest, AnAddedSportTakesSportOnesWordsAfterNewAndTheLastSportsValues) {
    LoadSportEditTables(tables);
    ASSERT_TRUE(AddEditorSport(tables));
    EXPECT_EQ(tables.FormState[0], 2);
    EXPECT_EQ(tables.FormState[1], 2);
    EXPECT_EQ(tables.SportEditWords[2][0], "New 10 Pin Bowling");
    EXPECT_EQ(tables.SportEditWords[2][1], "New Bowl");
    EXPECT_EQ(tables.SportEditWords[2][9], "New Frame");
    EXPECT_EQ(tables.SportEditValues[2], TenPinValues);
    // A second one: still sport 1's words, but the values of sport 2 as edited.
    StoreSportValue(tables, 0, "250");
    ASSERT_TRUE(AddEditorSport(tables));
    // Words come from sport 1 each time, so the prefix does not pile up to "New New".
    EXPECT_EQ(tables.SportEditWords[3][0], "New 10 Pin Bowling");
    EXPECT_EQ(tables.SportEditValues[3][0], 250);
    // The loaded copy is filled too; without it an added sport would have no value to fall back on
    // when an edit leaves the limits.
    EXPECT_EQ(tables.SportLoadedValues[3][0], 250);
}

TEST_F(SportEditTablesTest, ThirtyTwoSportsAreTheMost) {
    LoadSportEditTables(tables);
    // One sport is loaded and 31 are added. The box is expected only after the loop, for the
    // attempt at number 33, which must leave the count alone.
    for (int n = 2; n <= 32; ++n) ASSERT_TRUE(AddEditorSport(tables));
    services.ExpectBox(kit::IdOk, "MAXIMUM REACHED");
    EXPECT_FALSE(AddEditorSport(tables));
    EXPECT_EQ(tables.FormState[0], 32);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(
        services.Shown[0].Text,
        "There is a maximum of 32 sports in the master file. You have reached this maximum and cannot add any more");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbSetForeground);
}

TEST_F(SportEditTablesTest, WritingStoresEverySportAsARecordAndTheCount) {
    const std::string before = SportsFile();
    LoadSportEditTables(tables);
    ASSERT_TRUE(AddEditorSport(tables));
    StoreSportTerm(tables, 0, "curling ROCKS");
    StoreSportValue(tables, 0, "8");
    StoreSportValue(tables, 7, "9");
    WriteEditorSports(tables);
    EXPECT_EQ(league.SportCount, 2);
    const std::string file = SportsFile();
    ASSERT_EQ(file.size(), 672u);
    EXPECT_EQ(file.substr(0, 336), before);
    const std::string record = file.substr(336);
    // Capitals are put right when the record is written, not when the word is stored. The 13
    // letters are filled up with 19 spaces to 32.
    EXPECT_EQ(record.substr(0, 32), "Curling Rocks" + std::string(19, ' '));
    EXPECT_EQ(record.substr(32, 32), "New Bowl" + std::string(24, ' '));
    // Values follow the ten words at offset 320, low byte first: 08 00 is 8 and 04 00 is 4. The
    // explicit length 8 is needed because the text would otherwise end at the first zero byte.
    EXPECT_EQ(record.substr(320, 8), std::string("\x08\x00\x04\x00\x00\x00\x00\x00", 8));
    // The last four values are 75, 100, 275 (13 01 is 19 + 256) and the edited 9.
    EXPECT_EQ(record.substr(328, 8), std::string("\x4b\x00\x64\x00\x13\x01\x09\x00", 8));
}

}  // namespace
