/*
 * Checks the league's setup text file by writing it from the shared league state, reading it back
 * and comparing bytes, fields and error boxes. A small league built by the fixture is the usual
 * starting point; tests then change fields, cut the file short or replace single lines before
 * reading again. Lines have no labels and are recognised by position alone, so a wrong count or a
 * stray quote would shift everything after it, and much of the checking is about that. Reading
 * fills the same global state that writing used, so tests clear or change fields in between to
 * prove that values really came from the file. The last tests cover failed writes and file names
 * that differ only in case.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <cerrno>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_helpers.h"
#include "store/setup_file.h"
#include "store/sports_file.h"
#include "store/text_codec.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"

namespace {

class SetupFile : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        SetDefaultSport();
        // The setup file refers to its sport by number, and looking up a sport in a missing sports
        // file shows a box. Record 1 is written up front so that tests expecting no box hold.
        WriteSportRecord(1);
        program.LeagueFileName = "Tuesday";
    }
    std::string SetupPath() { return DataFile("Tuesday.DT0"); }

    // A small league: two teams, one custom-award row less than none, one bracket, one extra statistic.
    void MakeSmallLeague() {
        // The quotes here and in the officer's title are deliberate: the byte comparison shows an
        // underscore in the first and an apostrophe in the second.
        league.LeagueName = "Tue \"Men\"";
        league.LeagueSport = 1;
        league.SportCount = 2;
        league.SportTerms[0] = "10 Pin Bowling";
        league.OfficerTable[0] = {3, "Ann Lee", "Pres \"A\""};
        league.PlayersPerTeam = 4;
        league.TeamCount = 2;
        league.SubCount = 1;
        league.NameCount = 12;
        league.TeamSlotCount = 2;
        league.WeeksProcessed = 3;
        league.ScheduledWeeks = 10;
        league.PairsPerWeek = 1;
        league.WeeklyFee = 2.5f;
        league.PlayersPerWeek = 4;
        // Bits 5, 6, 9 and 11 to 30. This is already the bit form, so reading leaves it alone and
        // the number is written back as 2147482208.
        league.StatResetOptions = 0x7FFFFA60;
        league.ExtraStatCount = 1;
        league.ExtraStatAbbrevs[0] = "FEES";
        league.ExtraStatNames[0] = "Weekly fees";
        // Lanes and week dates are filled from index 1, and the first lane line of the file holds
        // entry 1.
        league.LaneTable[1] = 1;
        league.LaneTable[2] = 2;
        league.WeekDates[1] = "09-01-26";
        league.BracketCount = 1;
        // Every field gets a different number, so two fields written in the wrong order cannot go
        // unnoticed.
        for (int f = 0; f < BracketFieldCount; ++f) league.BracketSettings[0][f] = f + 1;
    }

    // The lines of the file as a list, for counting and cutting.
    static std::vector<std::string> Lines(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }
};

}  // namespace

TEST_F(SetupFile, SmallLeagueIsWrittenByteForByte) {
    MakeSmallLeague();
    WriteSetupFile();
    std::string expected =
        "\"21.96\"\r\n"
        "\"Tue _Men_\",1,2\r\n"
        "3,\"Ann Lee\",\"Pres 'A'\"\r\n"
        "-1,\"TBD\",\"Vice Pres\"\r\n"
        "-1,\"TBD\",\"Secretary\"\r\n"
        "-1,\"TBD\",\"Treasurer\"\r\n"
        "4,2,1,0\r\n"
        "0,12,2,3,10,3\r\n"
        "1,2.5,0,1,1,0\r\n"
        "1,1,0,0,1,1\r\n"
        "4,2,0,0,1,1\r\n"
        "3,3,0,0,0\r\n"
        "0,1,10,100,0\r\n"
        "0,0,1,1,2147482208,1\r\n"
        "\"Female\",\"Male\"\r\n"
        "-1\r\n1\r\n";
    // Together with the -1 and 1 above this makes twelve pairs of lines, written in full although
    // the league has only one session.
    for (int i = 1; i <= 11; ++i) expected += "53\r\n0\r\n";
    expected += "300\r\n";
    for (int i = 1; i <= 12; ++i) expected += "0\r\n";
    // Abbreviations are padded to 5 characters and names to 20. All ten rows are written whatever
    // the number of statistics in use.
    expected += "\"FEES \",\"Weekly fees         \"\r\n";
    for (int i = 1; i <= 9; ++i) expected += "\"     \",\"                    \"\r\n";
    // Three groups of three lines, one group for each index of the handicap arrays: percent and
    // base, absentee deduction and vacancy score, maximum and forfeit deduction.
    for (int c = 0; c <= 2; ++c) expected += "80,180\r\n10,120\r\n80,10\r\n";
    expected += "1\r\n2\r\n";
    // These four lines are threshold row 0, one from each of the four tables. Row 0 is present
    // even when the custom award count is 0.
    expected += "200\r\n500\r\n600\r\n0\r\n";
    expected += "\"09-01-26\"\r\n";
    // All 52 dates are written, with eight blanks for a week that has none.
    for (int week = 2; week <= 52; ++week) expected += "\"        \"\r\n";
    // The same day number that the next test expects for 12-17-2026.
    expected += "\"2461392\"\r\n";
    expected += "0,0,0\r\n25\r\n25\r\n25\r\n0\r\n";
    expected += "0,0,0,5,1\r\n1,1\r\n";
    expected += "0,0,0,0,0,0,0,0\r\n";
    expected += "\"PHONE\"\r\n";
    expected += "1\r\n";
    for (int f = 1; f <= 17; ++f) expected += std::to_string(f) + "\r\n";
    // Two option lines, then the ten award priorities. Together with the eighteen bracket lines
    // these make up the last 29 lines, a number used again when the counts are tested.
    expected += "0,0\r\n0\r\n2\r\n4\r\n6\r\n11\r\n1\r\n3\r\n5\r\n9\r\n7\r\n";
    EXPECT_EQ(ReadBytes(SetupPath()), expected);
}

TEST_F(SetupFile, DayNumbersFollowTheJulianDayCount) {
    EXPECT_EQ(DateToDayNumber("01-01-2000"), 2451545);
    EXPECT_EQ(DateToDayNumber("12-17-2026"), 2461392);
    // 2024 is a leap year, so February 29 lies between the two dates.
    EXPECT_EQ(DateToDayNumber("03-01-2024") - DateToDayNumber("02-28-2024"), 2);
}

// Every item comes back: the second writing of what was read equals the first.
TEST_F(SetupFile, WritingWhatWasReadGivesTheSameFile) {
    // The values below differ from what an untouched league writes wherever possible. An item that
    // is left out of the writer or the reader would come back as its default and change the second
    // file.
    MakeSmallLeague();
    League& l = league;
    l.SeparateScoringBySex = 1;
    l.HandicapMethod = 2;
    l.OddTeamFlag = 1;
    l.GamesPerSeries = 4;
    l.StartWeek = 2;
    program.PrintCopies = 3;
    l.IncompleteScheduleFlag = 1;
    l.SessionCount = 3;
    l.CurrentSession = 2;
    l.MinGamesToEstablish = 9;
    l.PointsPerGameTeam = 2;
    l.PointsPerGamePlayer = 3;
    l.SortWithHandicap = 0;
    l.CreditUnearnedPins = 1;
    l.AbsenteePercentOption = 1;
    l.PointsPerSeriesTeam = 4;
    l.PointsPerSeriesPlayer = 5;
    l.TopAwardCount = 5;
    l.GamesToQualify = 6;
    l.SeparateAwardsBySex = 1;
    l.SubsQualify = 1;
    l.RecalcHandicapAwards = 1;
    l.MatchPointOptions = {1, 0};
    l.MaxPlayersPerWeek = 9;
    l.MaxSubs = 50;
    l.CustomAwardCount = 2;
    l.AwardThresholdTable[0][2] = 7;
    l.AwardThresholdTable[3][1] = 8;
    l.HighGamePoints = 2;
    l.HighGameOption = 1;
    l.AutoWinOnForfeit = 0;
    l.ClassCount = 3;
    l.CategoryWords = {"Women", "Men", "Team", "Individual"};
    l.SessionStart[1] = -5;
    l.SessionResetClass[1] = 1;
    l.ClassEnds = {300, 200, 150, 0};
    l.ExtraStatAbbrevs[9] = "X9";
    l.ExtraStatNames[9] = "Ninth";
    l.HandicapPercent = {90, 85, 70};
    l.ScratchBase = {200, 210, 220};
    l.AbsenteeDeduction = {1, 2, 3};
    l.VacancyScore = {4, 5, 6};
    l.HandicapMaximum = {7, 8, 9};
    l.WinForfeitDeduction = {10, 11, 12};
    l.PetersonBonus = 1;
    l.PetersonBasis = 1;
    l.PetersonRecipients = 2;
    l.PetersonSetSize = {30, 31, 32};
    l.WinForfeitPercentOption = 1;
    // The amounts are awkward on purpose: the text must carry enough digits for 1234.56 and 0.1 to
    // parse back to the identical float, since they are compared exactly.
    l.TotalMoneyAvailable = 1234.56f;
    l.LeagueExpenseMoney = 0.1f;
    l.TeamPrizeMoney = 1e8f;
    l.PositionDifference = 7.5f;
    l.PrizeRounding = 0.01;
    l.PrizesByPosition = 0;
    l.PrizesAtSplits = 0;
    l.ShowExtraStatAwards = 1;
    l.NamesOnRight = 1;
    l.ShowStandardAwards = 1;
    l.PhoneLabel = "CELL";
    l.OneAwardPerCategory = 1;
    l.OneAwardOverall = 1;
    l.AwardPriority[0] = 7;
    WriteSetupFile();
    const std::string first = ReadBytes(SetupPath());

    // The reset also clears the folder and the league's file name, so both have to be put back
    // before reading or the file would not be found.
    const std::string keepFolder = program.DataPath;
    ResetToStartupDefaults();
    program.DataPath = keepFolder;
    program.LeagueFileName = "Tuesday";
    ReadSetupFile();
    EXPECT_EQ(league.LeagueName, "Tue _Men_");
    EXPECT_EQ(league.TotalMoneyAvailable, 1234.56f);
    // Extra statistics also appear in the general name table 18 places higher: number 9 is entry
    // 27.
    EXPECT_EQ(league.StatNames[27], "Ninth               ");
    // The number of copies belongs to the program state and not to the league, yet it travels in
    // this file too.
    EXPECT_EQ(program.PrintCopies, 3);
    WriteSetupFile();
    EXPECT_EQ(ReadBytes(SetupPath()), first);
    EXPECT_TRUE(services.Shown.empty());
}

// An older file ends after the week dates or after any block of the tail; the missing blocks take their defaults.
TEST_F(SetupFile, EachMissingTailBlockTakesItsDefaults) {
    MakeSmallLeague();
    // At least one value in every tail block is moved away from its default, so a kept block can
    // be told from a missing one.
    league.PetersonSetSize = {30, 31, 32};
    league.TotalMoneyAvailable = 7;
    league.ShowLeagueName = 0;
    league.NamesOnRight = 1;
    league.PhoneLabel = "CELL";
    league.OneAwardOverall = 1;
    league.AwardPriority[0] = 7;
    WriteSetupFile();
    const std::vector<std::string> lines = Lines(ReadBytes(SetupPath()));
    // 71 fixed lines, 2 lanes, 4 thresholds and 52 dates: 129. The lane and threshold parts depend
    // on the small league's counts, so a change there moves every cut below.
    const int datesEnd = 71 + 2 + 4 + 52;  // lines up to the last week date
    struct Case {
        int Lines;
        int BlocksKept;  // of P, M, S, L, B, A
    };
    // After the dates come the day number (1 line), then blocks of 5, 2, 1, 1 and 18 lines, giving
    // the cuts at +6, +8, +9, +10 and +28. At +1 only the day number is left, which completes no
    // block.
    const Case cases[] = {{datesEnd, 0},     {datesEnd + 1, 0},  {datesEnd + 6, 1}, {datesEnd + 8, 2},
                          {datesEnd + 9, 3}, {datesEnd + 10, 4}, {datesEnd + 28, 5}};
    for (const Case& c : cases) {
        std::string cut;
        for (int i = 0; i < c.Lines; ++i) cut += lines[i] + "\r\n";
        WriteBytes(SetupPath(), cut);
        // Without the reset, values from the previous, longer or shorter cut would still be in
        // memory and could pass for defaults.
        ResetToStartupDefaults();
        program.DataPath = DataFile("");
        program.LeagueFileName = "Tuesday";
        ReadSetupFile();
        EXPECT_TRUE(services.Shown.empty()) << c.Lines;
        EXPECT_EQ(league.WeekDates[1], "09-01-26");
        EXPECT_EQ(league.PetersonSetSize[1], c.BlocksKept >= 1 ? 31 : 25) << c.Lines;
        EXPECT_EQ(league.TotalMoneyAvailable, c.BlocksKept >= 2 ? 7.0f : 100.0f) << c.Lines;
        // An untouched league writes 0 here and 5 for the position difference, but a missing money
        // block gives 100 and 1. A missing block is therefore not the same as a block of untouched
        // values.
        EXPECT_EQ(league.TeamPrizeMoney, c.BlocksKept >= 2 ? 0.0f : 100.0f) << c.Lines;
        EXPECT_EQ(league.PositionDifference, c.BlocksKept >= 2 ? 5.0f : 1.0f) << c.Lines;
        EXPECT_EQ(league.ShowLeagueName, c.BlocksKept >= 3 ? 0 : 1) << c.Lines;
        EXPECT_EQ(league.NamesOnRight, c.BlocksKept >= 3 ? 1 : 0) << c.Lines;
        EXPECT_EQ(league.PhoneLabel, c.BlocksKept >= 4 ? "CELL" : "PHONE") << c.Lines;
        EXPECT_EQ(league.BracketCount, c.BlocksKept >= 5 ? 1 : 0) << c.Lines;
        // The award block is cut off in every case, so its three checks expect defaults
        // throughout.
        EXPECT_EQ(league.OneAwardOverall, 0) << c.Lines;
        EXPECT_EQ(league.AwardPriority[0], 0) << c.Lines;
        EXPECT_EQ(league.AwardPriority[4], 11) << c.Lines;
    }
}

TEST_F(SetupFile, OldStatResetOptionsAreConvertedToTheBitForm) {
    // Bit 31 stays clear, which keeps the number positive in its signed 32-bit field.
    const int32_t everyColumn = 0x7FFFF800;  // bits 11..30
    struct Case {
        int32_t Stored;
        int32_t Read;
    };
    // Old values 0, 1 and 2 become bit 7, 8 or 9, and 12 adds bit 6 to what 2 gives. Bit 5 marks
    // the new form: a value that already has it passes unchanged, as the fifth case shows. An
    // unknown old value such as 7 gets the columns and the mark only.
    const Case cases[] = {
        {0, everyColumn | (1 << 5) | (1 << 7)},
        {1, everyColumn | (1 << 5) | (1 << 8)},
        {2, everyColumn | (1 << 5) | (1 << 9)},
        {12, everyColumn | (1 << 5) | (1 << 6) | (1 << 9)},
        {(1 << 5) | (1 << 8) | (1 << 12), (1 << 5) | (1 << 8) | (1 << 12)},
        {7, everyColumn | (1 << 5)},
    };
    for (const Case& c : cases) {
        league.StatResetOptions = c.Stored;
        ConvertStatResetOptions();
        EXPECT_EQ(league.StatResetOptions, c.Read) << c.Stored;
    }
}

TEST_F(SetupFile, ReadingFollowsScoringBySexHandicapMethodAndPairs) {
    MakeSmallLeague();
    // Five teams make two pairs, so the 3 stored next is corrected to 5 / 2 = 2 on reading.
    league.TeamCount = 5;
    league.PairsPerWeek = 3;
    league.SeparateScoringBySex = 0;
    league.HandicapMethod = 3;
    league.HandicapPercent = {90, 70, 60};
    league.ScratchBase = {200, 210, 220};
    league.PetersonSetSize = {30, 31, 32};
    WriteSetupFile();
    ResetToStartupDefaults();
    program.DataPath = DataFile("");
    program.LeagueFileName = "Tuesday";
    ReadSetupFile();
    EXPECT_EQ(league.PairsPerWeek, 2);
    // Without separate scoring by sex the second entry takes the value of the first, and the third
    // is kept. The set sizes are not touched by this rule.
    EXPECT_EQ(league.HandicapPercent, (std::array<int32_t, 3>{90, 90, 60}));
    EXPECT_EQ(league.ScratchBase, (std::array<int32_t, 3>{200, 200, 220}));
    EXPECT_EQ(league.PetersonSetSize, (std::array<int32_t, 3>{30, 31, 32}));
    EXPECT_EQ(league.HandicapMethod, 3);

    // With every percentage and base at zero, reading sets the handicap method back to 1 whatever
    // the file says.
    league.HandicapPercent.fill(0);
    league.ScratchBase.fill(0);
    WriteSetupFile();
    league.HandicapMethod = 3;
    ReadSetupFile();
    EXPECT_EQ(league.HandicapMethod, 1);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(SetupFile, ThresholdLinesFollowTheCustomAwardCount) {
    MakeSmallLeague();
    league.BracketCount = 0;
    WriteSetupFile();
    const std::size_t withNone = Lines(ReadBytes(SetupPath())).size();
    // Rows run from 0 up to the count, so going from 0 to 20 adds 20 rows of four lines, or 80.
    league.CustomAwardCount = 20;
    for (int row = 0; row <= 20; ++row) league.AwardThresholdTable[1][row] = 1000 + row;
    WriteSetupFile();
    EXPECT_EQ(Lines(ReadBytes(SetupPath())).size(), withNone + 80);
    league.AwardThresholdTable[1].fill(0);
    ReadSetupFile();
    EXPECT_EQ(league.AwardThresholdTable[1][20], 1020);
    EXPECT_EQ(league.AwardThresholdTable[1][0], 1000);
}

TEST_F(SetupFile, ShortExtraStatisticNamesReadBackBlankPadded) {
    MakeSmallLeague();
    league.ExtraStatAbbrevs[3] = "ST";
    league.ExtraStatNames[3] = "Strikes";
    WriteSetupFile();
    // Emptied so that the check at the end proves the reader fills the general name table again.
    league.StatNames[21].clear();
    ReadSetupFile();
    EXPECT_EQ(league.ExtraStatAbbrevs[3], "ST   ");
    EXPECT_EQ(league.ExtraStatNames[3], "Strikes             ");
    EXPECT_EQ(league.StatNames[21], "Strikes             ");
}

// No text can break the file: every double quote is replaced and the file reads back item for item.
TEST_F(SetupFile, QuotesInEveryTextAreReplaced) {
    MakeSmallLeague();
    league.LeagueName = "A\"B";
    league.OfficerTable[1].Name = "C\"D";
    league.OfficerTable[1].Title = "E\"F";
    league.CategoryWords[0] = "G\"H";
    league.ExtraStatAbbrevs[0] = "I\"J";
    league.ExtraStatNames[0] = "K\"L";
    league.WeekDates[2] = "1\"2";
    league.PhoneLabel = "M\"N";
    WriteSetupFile();
    ReadSetupFile();
    EXPECT_TRUE(services.Shown.empty());
    // The replacement depends on the item: names and extra statistics get an underscore, while
    // titles, category words, dates and the phone label get an apostrophe.
    EXPECT_EQ(league.LeagueName, "A_B");
    EXPECT_EQ(league.OfficerTable[1].Name, "C_D");
    EXPECT_EQ(league.OfficerTable[1].Title, "E'F");
    EXPECT_EQ(league.CategoryWords[0], "G'H");
    EXPECT_EQ(league.ExtraStatAbbrevs[0], "I_J  ");
    EXPECT_EQ(league.ExtraStatNames[0], "K_L                 ");
    EXPECT_EQ(league.WeekDates[2], "1'2     ");
    EXPECT_EQ(league.PhoneLabel, "M'N");
    // Bracket count and priorities come late in the file, so correct values here mean that no
    // earlier text put the reader out of step.
    EXPECT_EQ(league.BracketCount, 1);
    EXPECT_EQ(league.AwardPriority[4], 11);
}

TEST_F(SetupFile, CountsOutsideTheirTablesFailWithErrorNine) {
    struct Case {
        int Line;  // 0-based
        const char* Text;
    };
    // Most cases go just past a table's end or below its start. Others break a relation between
    // two values: a lineup maximum of 3 is too small for 4 players, and 11 players are too many
    // for a maximum of 10.
    const Case cases[] = {
        {6, "4,101,1,0"},       {6, "21,2,1,0"},       {6, "4,2,101,0"},      {7, "0,2101,2,3,10,3"},
        {7, "0,12,101,3,10,3"}, {7, "0,12,2,53,10,3"}, {7, "0,12,2,3,-1,3"},  {7, "0,12,2,3,10,13"},
        {9, "13,1,0,0,1,1"},    {9, "1,0,0,0,1,1"},    {12, "0,1,10,100,21"}, {2, "2101,\"Ann Lee\",\"Pres\""},
        {12, "0,1,11,100,0"},   {12, "0,1,-1,100,0"},  {12, "0,1,3,100,0"},   {10, "11,0,0,0,1,1"},
        {12, "0,1,10,101,0"},   {12, "0,1,10,-1,0"}};
    MakeSmallLeague();
    WriteSetupFile();
    const std::vector<std::string> lines = Lines(ReadBytes(SetupPath()));
    for (const Case& c : cases) {
        std::string bytes;
        // Only one line is replaced and the rest stay valid, so the error can come from nothing
        // else.
        for (std::size_t i = 0; i < lines.size(); ++i)
            bytes += (static_cast<int>(i) == c.Line ? c.Text : lines[i]) + "\r\n";
        WriteBytes(SetupPath(), bytes);
        EXPECT_EQ(TryReadSetupFile(), TextErrorOutOfRange) << c.Text;
        // Even after a failed read the counts in memory must stay usable as table bounds.
        EXPECT_LE(league.TeamCount, MaxTeamNumber);
        EXPECT_LE(league.NameCount, MaxNameIndex);
        EXPECT_GE(league.CurrentSession, 1);
    }
    std::string bytes;
    // Leaves out the last 29 lines, the bracket and award blocks, so that a bracket count of 501
    // can take their place.
    for (std::size_t i = 0; i + 29 < lines.size(); ++i) bytes += lines[i] + "\r\n";
    bytes += "501\r\n0,0\r\n";
    WriteBytes(SetupPath(), bytes);
    EXPECT_EQ(TryReadSetupFile(), TextErrorOutOfRange);
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(SetupFile, NoLineupOrSubstituteMaximumMeansTheDefaultAndNegativeAwardCountsMeanNone) {
    MakeSmallLeague();
    league.MaxPlayersPerWeek = 0;
    league.MaxSubs = 0;
    league.CustomAwardCount = -5;
    WriteSetupFile();
    // Different values again, so that the 10 and 100 below must come from the read.
    league.MaxPlayersPerWeek = 3;
    league.MaxSubs = 7;
    league.CustomAwardCount = 7;
    EXPECT_EQ(TryReadSetupFile(), 0);
    EXPECT_EQ(league.MaxPlayersPerWeek, 10);
    EXPECT_EQ(league.MaxSubs, 100);
    EXPECT_EQ(league.PlayersPerWeek, 4);
    // A count of -1 makes the loop over rows 0 to the count run zero times, so not even row 0 is
    // expected in the file.
    EXPECT_EQ(league.CustomAwardCount, -1);
    EXPECT_EQ(league.WeekDates[1], "09-01-26") << "no threshold line was read in place of a date";
}

TEST_F(SetupFile, HandicapValuesAreReadUpToTheirBoundsAndRefusedBeyond) {
    // Beyond their bounds the handicap arithmetic on these values could overflow; at the bounds it cannot.
    MakeSmallLeague();
    league.HandicapMethod = 2;
    league.SeparateScoringBySex = 1;
    // 100000 in either direction and 1000 percent are the outermost values accepted; 1001 percent
    // is already refused with error 9.
    league.ScratchBase = {100000, 100000, -100000};
    league.HandicapPercent = {1000, 1000, 0};
    WriteSetupFile();
    EXPECT_EQ(TryReadSetupFile(), 0);
    EXPECT_EQ(league.HandicapMethod, 2);
    league.ScratchBase = {2147483647, 1, 0};
    WriteSetupFile();
    EXPECT_EQ(TryReadSetupFile(), 9);
    league.ScratchBase = {0, 0, 0};
    league.HandicapPercent = {1001, 0, 0};
    WriteSetupFile();
    EXPECT_EQ(TryReadSetupFile(), 9);
}

TEST_F(SetupFile, ADamagedSecondLineGivesOneBoxAndLeavesTheSportsFile) {
    // A sport other than the default, so that a repair writing the default over record 1 would
    // change the bytes.
    league.SportTerms[0] = "Duckpins";
    WriteSportRecord(1);
    const std::string sports = ReadBytes(ProgramFile("SportsInfo.dat"));
    // The closing quote of the league name is missing: the sport number is never read.
    WriteBytes(SetupPath(), "\"21.96\"\r\n\"League,1,1\r\n");
    services.ExpectBox(kit::IdOk, "(E09) DT0 read");
    ReadSetupFile();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(ReadBytes(ProgramFile("SportsInfo.dat")), sports);
}

TEST_F(SetupFile, FailedReadShowsOneBoxWithTheLastFailure) {
    // The file ends after its second line, so the officers cannot be read. What was read before
    // that stays in memory: the name is set, while the team count is still 0.
    WriteBytes(SetupPath(), "\"21.96\"\r\n\"League\",1,1\r\n");
    services.ExpectBox(kit::IdOk, "(E09) DT0 read");
    ReadSetupFile();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_NE(services.Shown[0].Text.find("62"), std::string::npos);
    EXPECT_EQ(league.LeagueName, "League");
    EXPECT_EQ(league.TeamCount, 0);
}

TEST_F(SetupFile, FailedWriteLeavesTheOldFileIntact) {
    MakeSmallLeague();
    WriteSetupFile();
    const std::string before = ReadBytes(SetupPath());
    // Stands in for the sync step and reports a full disk. The old file may be replaced only after
    // that step succeeds.
    SyncWrittenFile = [](int) {
        errno = ENOSPC;
        return -1;
    };
    league.LeagueName = "Changed";
    services.ExpectBox(kit::IdOk, "(E10) DT0 write");
    WriteSetupFile();
    // The hook is global and outlives the test, so it must be restored or later writes would fail
    // as well.
    SyncWrittenFile = ::fsync;
    EXPECT_EQ(ReadBytes(SetupPath()), before);
}

TEST_F(SetupFile, LowerCaseFileIsReadAndReplacedByTheUpperCaseOne) {
    MakeSmallLeague();
    WriteSetupFile();
    // Only the extension changes case. Reading accepts this name, but the next write uses the
    // upper-case one and removes the old file, leaving no temporary file behind.
    std::filesystem::rename(SetupPath(), DataFile("Tuesday.dt0"));
    league.LeagueName = "";
    ReadSetupFile();
    EXPECT_EQ(league.LeagueName, "Tue _Men_");
    WriteSetupFile();
    EXPECT_TRUE(std::filesystem::exists(SetupPath()));
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.dt0")));
    for (const auto& entry : std::filesystem::directory_iterator(DataFile("")))
        EXPECT_EQ(entry.path().string().find(".swtmp"), std::string::npos) << entry.path();
}

// Only files whose league name matches letter for letter count as older copies: Tuesday.Dt0 goes,
// while tuesday.DT0 and TUESDAY.dt0 stay. The three names can only exist side by side on a
// case-sensitive file system.
TEST_F(SetupFile, AnotherLeagueWhoseNameDiffersInCaseIsLeftAlone) {
    WriteBytes(DataFile("tuesday.DT0"), "another league");
    WriteBytes(DataFile("TUESDAY.dt0"), "a third league");
    WriteBytes(DataFile("Tuesday.Dt0"), "the old copy");
    MakeSmallLeague();
    WriteSetupFile();
    EXPECT_EQ(ReadBytes(DataFile("tuesday.DT0")), "another league");
    EXPECT_EQ(ReadBytes(DataFile("TUESDAY.dt0")), "a third league");
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.Dt0")));
    EXPECT_NE(ReadBytes(SetupPath()).find("Tue _Men_"), std::string::npos);
}
