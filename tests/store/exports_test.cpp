/*
 * Runs the two CSV exports, final averages and raw scores, on a tiny league and compares the bytes
 * they write with the expected text. The fixture fills the global league tables and saves them. A
 * test then queues the answers to the message and input boxes in the order the export asks for
 * them, runs the export and reads the result from the data folder. Because the tables are shared,
 * a change made after SetUp is on disk only if the test writes it. Raw scores also need schedule
 * weeks and score records written beforehand.
 */
#include "store/exports.h"

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

// League "Tuesday": two teams of two bowlers, a dropped third slot and one substitute.
class Exports : public LeagueTest {
protected:
    // Fills the tables once the league is open and saves them at the end, so memory and files
    // agree when a test begins.
    void SetUp() override {
        LeagueTest::SetUp();
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        // Names 1 and 2 are the teams, 3 to 6 the bowlers, 7 the substitute and 8 the dropped
        // entry. The comma and the quotes are there because both are special characters in a CSV
        // field.
        const char* names[] = {"?", "Alley Cats", "Pin Pals, Inc", "Anne", "Bob \"Big\" B", "Cora", "Dan",
                               "Sub Sam", "Dropped"};
        for (int i = 0; i < 9; ++i) league.NameTable[i] = FixedText(names[i], 20);
        league.NameCount = 9;
        league.TeamCount = 2;
        league.TeamSlotCount = 3;
        league.PairsPerWeek = 1;
        league.PlayersPerTeam = 2;
        league.PlayersPerWeek = 2;
        league.RosterTable[1] = {1, 3, 4};
        league.RosterTable[2] = {2, 5, 6};
        // Slot 3 still points at name 8, which has 9 games of its own, so a line for Dropped would
        // break the comparisons if an export went by TeamSlotCount instead of TeamCount.
        league.RosterTable[3] = {8, 8, 0};
        league.SubCount = 1;
        league.SubList[1] = 7;
        // The header takes the secretary's name from this entry, not from name 3, which is Anne.
        // Index 3 leads to the phone number in PhoneTable.
        league.OfficerTable[2] = {3, "Pat Secretary", "Secretary"};
        league.PhoneTable[3] = FixedText("555-0100", 12);
        // Games, pins and average by name index. For name 4, 1372 / 9 is about 152.44 while 152.5
        // is stored, so the expected 152.5 shows that the average is copied and not computed
        // again.
        const float stats[9][3] = {{0, 0, 0},    {18, 2700, 150}, {18, 2610, 145}, {9, 1350, 150},   {9, 1372, 152.5f},
                                   {9, 1305, 145}, {9, 1305, 145},  {3, 420, 140},   {9, 900, 100}};
        for (int i = 0; i < 9; ++i) {
            league.StatTable[i][StatGamesPlayed] = stats[i][0];
            league.StatTable[i][StatTotalPins] = stats[i][1];
            league.StatTable[i][StatCurrentAverage] = stats[i][2];
        }
        // This bowler alone is listed as Male in the raw scores; the others keep 0 and are listed
        // as Female.
        league.StatTable[4][StatSexOrPosition] = 1;
        ASSERT_TRUE(SaveAllLeagueFiles());
    }
};

TEST_F(Exports, FinalAveragesListRosterPlacesThenSubstitutesInTheSetupFileForm) {
    const std::string header =
        "\"League Code: Not Applicable\",\" \",\" \",\" \"\r\n"
        "\"Secretary: Pat Secretary\",\" \",\" \",\" \"\r\n"
        "\"Phone: 555-0100    \",\" \",\" \",\" \"\r\n"
        "\" \",\" \",\" \",\" \"\r\n"
        "\"NAME\",\"GAMES BOWLED\",\"TOTAL PINS\",\"AVERAGE\"\r\n";
    const std::string players =
        "\"Anne                \",9,1350,150\r\n"
        "\"Bob _Big_ B         \",9,1372,152.5\r\n"
        "\"Cora                \",9,1305,145\r\n"
        "\"Dan                 \",9,1305,145\r\n";
    // Kind 0 lists the roster places, 1 adds the substitutes and 2 lists the teams. The file name
    // puts $ and kind + 1 in place of the league name's first two letters: Tuesday with kind 0
    // gives $1esday.CSV.
    struct Case {
        int kind;
        const char* file;
        std::string lines;
    } cases[] = {
        {0, "$1esday.CSV", players},
        {1, "$2esday.CSV", players + "\"Sub Sam             \",3,420,140\r\n"},
        {2, "$3esday.CSV", "\"Alley Cats          \",18,2700,150\r\n\"Pin Pals, Inc       \",18,2610,145\r\n"},
    };
    for (Case& c : cases) {
        services.ExpectBox(kit::IdYes, "of final averages is about to be created");
        // Leaving the code box without an answer does not stop the export; the header then says
        // Not Applicable.
        services.ExpectInput("", false);
        services.ExpectBox(kit::IdOk, "Created averages file: " + DataFile(c.file));
        ExportFinalAverages(c.kind);
        EXPECT_EQ(ReadBytes(DataFile(c.file)), header + c.lines) << c.file;
    }
    EXPECT_EQ(services.Shown[0].Caption, "EXPORT FINAL AVERAGES");
    EXPECT_EQ(services.Shown[1].Caption, "LEAGUE CODE");
    EXPECT_EQ(services.Shown[2].Caption, "SUCCESS");
}

TEST_F(Exports, FinalAveragesTakeTheLeagueCodeAndStopOnNo) {
    int kind = 2;
    // No input box is queued here, because a No must end the export before it asks for the league
    // code.
    services.ExpectBox(kit::IdNo, "EXPORT FINAL AVERAGES");
    ExportFinalAverages(kind);
    EXPECT_FALSE(fs::exists(DataFile("$3esday.CSV")));

    services.ExpectBox(kit::IdYes, "EXPORT FINAL AVERAGES");
    services.ExpectInput("BFJ-07");
    services.ExpectBox(kit::IdOk, "SUCCESS");
    ExportFinalAverages(kind);
    // The 22 characters are the whole first field with its quotes and comma: 1 + 13 for the label
    // + 6 for the code + 2.
    EXPECT_EQ(ReadBytes(DataFile("$3esday.CSV")).substr(0, 22), "\"League Code: BFJ-07\",");
}

TEST_F(Exports, TheMessagesShowANonAsciiFolderAsWindows1252Text) {
    // "Ménage 日" in UTF-8: é has a Windows-1252 byte, 日 has none.
    const std::string folder = DataFile("M\xC3\xA9nage \xE6\x97\xA5/");
    fs::create_directories(folder);
    program.DataPath = folder;
    // The boxes show the two UTF-8 bytes of é as the single byte E9 and the three bytes of 日 as
    // one question mark, while the file itself must land in the folder with the real name.
    const std::string shownFolder = DataFile("M\xE9nage ?/");
    int kind = 2;
    services.ExpectBox(kit::IdYes, "The file " + shownFolder + "$3esday.CSV of final averages");
    services.ExpectInput("", false);
    services.ExpectBox(kit::IdOk, "Created averages file: " + shownFolder + "$3esday.CSV");
    ExportFinalAverages(kind);
    EXPECT_TRUE(fs::exists(folder + "$3esday.CSV"));
}

TEST_F(Exports, RawScoresListEveryPositionOfEveryProcessedWeekWithTheWeeksSessionAverage) {
    // Week 2 opens session 2, whose stored table gives Anne another average.
    league.SessionCount = 2;
    // SessionStart counts from 0, so entry 1 holds the first week of session 2.
    league.SessionStart[1] = 2;
    league.StatTable[3][StatCurrentAverage] = 160;
    league.CurrentSession = 2;
    // Stores Anne with 160 and Cora with 145 for session 2. The lines after it go back to session
    // 1 in memory, so the two sessions differ in the table and on disk.
    WriteSessionStatistics(2);
    league.CurrentSession = 1;
    league.StatTable[3][StatCurrentAverage] = 150;
    league.StatTable[5][StatCurrentAverage] = 147;  // an unsaved change of the current session
    league.WeeksProcessed = 2;
    league.PairingList[1] = 1;
    league.PairingList[2] = 2;
    WriteScheduleWeek(1);
    WriteScheduleWeek(2);
    // Writes one bowler's week. The shared record is cleared first so that nothing from the
    // previous bowler stays in it.
    const auto score = [](int week, int team, int position, int name, int type, int incomplete) {
        league.ScoreRecord = PlayerWeekRecord{};
        league.ScoreRecord.WeekHandicap = 20;
        league.ScoreRecord.WeekPoints = 2.5f;
        league.ScoreRecord.PlayerType = type;
        league.ScoreRecord.IncompleteGames = incomplete;
        league.ScoreRecord.GameScores = {150, 160, 170};
        WriteScoreRecord(week, team, position, name);
    };
    for (int week = 1; week <= 2; ++week) {
        score(week, 1, 1, 3, PlayerRegular, 0);
        score(week, 1, 2, 4, PlayerVacancy, 0);
        // The 2 marks the incomplete game: in Cora's lines game 2 has NO while games 1 and 3 keep
        // Yes.
        score(week, 2, 1, 5, PlayerSubstitute, 2);
        score(week, 2, 2, 6, PlayerRegularAbsent, 0);
    }
    league.PairingList[1] = 0;  // the loaded week must come back as the processed week's record

    services.ExpectBox(kit::IdYes, "of the raw scores from week 1 to week 2 is about to be created.");
    services.ExpectBox(kit::IdOk, "Created raw scores file: " + DataFile("Tuesday.CSV"));
    ExportRawScores();

    // Fields are not quoted here, so commas and quotes inside names become spaces; otherwise Pin
    // Pals, Inc would split into two fields. Cora has her unsaved 147 in week 1, taken from
    // memory, and 145 in week 2, taken from the stored session 2.
    const std::string expected =
        "SESSION, WEEK NO., TEAM NAME, OPPOSING TEAM, BOWLER NAME, CATEGORY, HANDICAP, SESSION AVG, POINTS WON, TYPE, "
        "GAME 1 SCORE, GAME 1 CREDIT, GAME 2 SCORE, GAME 2 CREDIT, GAME 3 SCORE, GAME 3 CREDIT\r\n"
        "1, 1, Alley Cats, Pin Pals  Inc, Anne, Female, 20, 150, 2.5, Regular, 150, Yes, 160, Yes, 170, Yes\r\n"
        "1, 1, Alley Cats, Pin Pals  Inc, Bob  Big  B, Male, 20, 152.5, 2.5, Vacancy, 150, NO, 160, NO, 170, NO\r\n"
        "1, 1, Pin Pals  Inc, Alley Cats, Cora, Female, 20, 147, 2.5, Sub, 150, Yes, 160, NO, 170, Yes\r\n"
        "1, 1, Pin Pals  Inc, Alley Cats, Dan, Female, 20, 145, 2.5, Absent, 150, NO, 160, NO, 170, NO\r\n"
        "2, 2, Alley Cats, Pin Pals  Inc, Anne, Female, 20, 160, 2.5, Regular, 150, Yes, 160, Yes, 170, Yes\r\n"
        "2, 2, Alley Cats, Pin Pals  Inc, Bob  Big  B, Male, 20, 152.5, 2.5, Vacancy, 150, NO, 160, NO, 170, NO\r\n"
        "2, 2, Pin Pals  Inc, Alley Cats, Cora, Female, 20, 145, 2.5, Sub, 150, Yes, 160, NO, 170, Yes\r\n"
        "2, 2, Pin Pals  Inc, Alley Cats, Dan, Female, 20, 145, 2.5, Absent, 150, NO, 160, NO, 170, NO\r\n";
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.CSV")), expected);
    // Reading session 2 replaces the table during the export, so the current session must be back
    // afterwards with its unsaved 147.
    EXPECT_EQ(league.StatTable[5][StatCurrentAverage], 147.0f);
    EXPECT_EQ(league.StatTable[3][StatCurrentAverage], 150.0f);
    EXPECT_EQ(league.PairingList[1], 1);

    // With pins credited, only the incomplete game loses its credit.
    league.CreditUnearnedPins = 2;
    services.ExpectBox(kit::IdYes, "EXPORT RAW SCORES");
    services.ExpectBox(kit::IdOk, "SUCCESS");
    ExportRawScores();
    EXPECT_NE(ReadBytes(DataFile("Tuesday.CSV")).find("Bob  Big  B, Male, 20, 152.5, 2.5, Vacancy, 150, Yes, 160, Yes"),
              std::string::npos);
}

TEST_F(Exports, RawScoresOfAnOddTeamAndFourGamesAWeek) {
    // Three teams, one pairing: team 3 has no opponent, though slots 3 and 4 still hold an older week's teams.
    league.NameTable[8] = FixedText("Odd Ones", 20);
    // Team 3 takes its name from entry 8 and its single weekly bowler from entry 7, the substitute
    // of the fixture.
    league.RosterTable[3] = {8, 7, 0};
    league.TeamCount = 3;
    league.PairsPerWeek = 1;
    league.PlayersPerWeek = 1;
    league.GamesPerSeries = 4;
    league.SessionStart[1] = 40;
    league.WeeksProcessed = 1;
    league.PairingList[1] = 1;
    league.PairingList[2] = 2;
    WriteScheduleWeek(1);
    // Set after the week is written, so the stored pairing is 1 against 2. A search for the
    // opponent that ran past the first pairing would find team 1 beside team 3 and print Alley
    // Cats instead of an empty field.
    league.PairingList[3] = 3;
    league.PairingList[4] = 1;
    for (const auto& [team, name] : {std::pair{1, 3}, std::pair{2, 5}, std::pair{3, 7}}) {
        league.ScoreRecord = PlayerWeekRecord{};
        league.ScoreRecord.WeekHandicap = 20;
        league.ScoreRecord.WeekPoints = 2.5f;
        league.ScoreRecord.GameScores = {150, 160, 170, 180};
        WriteScoreRecord(1, team, 1, name);
    }
    services.ExpectBox(kit::IdYes, "EXPORT RAW SCORES");
    services.ExpectBox(kit::IdOk, "SUCCESS");
    ExportRawScores();

    const std::string games = ", 150, Yes, 160, Yes, 170, Yes, 180, Yes\r\n";
    const std::string expected =
        "SESSION, WEEK NO., TEAM NAME, OPPOSING TEAM, BOWLER NAME, CATEGORY, HANDICAP, SESSION AVG, POINTS WON, TYPE, "
        "GAME 1 SCORE, GAME 1 CREDIT, GAME 2 SCORE, GAME 2 CREDIT, GAME 3 SCORE, GAME 3 CREDIT, GAME 4 SCORE, "
        "GAME 4 CREDIT\r\n"
        "1, 1, Alley Cats, Pin Pals  Inc, Anne, Female, 20, 150, 2.5, Regular" + games +
        "1, 1, Pin Pals  Inc, Alley Cats, Cora, Female, 20, 145, 2.5, Regular" + games +
        "1, 1, Odd Ones, , Sub Sam, Female, 20, 140, 2.5, Regular" + games;
    const std::string bytes = ReadBytes(DataFile("Tuesday.CSV"));
    EXPECT_EQ(bytes, expected);
    // Every line has 10 + 2 x 4 fields.
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        int fields = 1;
        // Counts separators up to the line's end. Stepping by 2 also finds the second one in ", ,
        // ", so the empty opponent counts as a field.
        for (std::size_t at = bytes.find(", ", start); at < end; at = bytes.find(", ", at + 2)) ++fields;
        EXPECT_EQ(fields, 18) << bytes.substr(start, end - start);
    }
}

TEST_F(Exports, RawScoresBeforeTheFirstWeekHoldTheHeaderOnlyAndAFailedWriteIsReported) {
    // No week has been processed, so the range ends before it starts and the loop over weeks adds
    // no line.
    services.ExpectBox(kit::IdYes, "from week 1 to week 0");
    services.ExpectBox(kit::IdOk, "SUCCESS");
    ExportRawScores();
    const std::string bytes = ReadBytes(DataFile("Tuesday.CSV"));
    // The first line end is also the last two bytes, so the file holds exactly one line.
    EXPECT_EQ(bytes.find("\r\n"), bytes.size() - 2);

    fs::remove(DataFile("Tuesday.CSV"));
    // A folder with the export's name makes opening the file for writing fail, whatever rights the
    // tests run with.
    fs::create_directory(DataFile("Tuesday.CSV"));
    services.ExpectBox(kit::IdYes, "EXPORT RAW SCORES");
    services.ExpectBox(kit::IdOk, "(E16) scores export");
    ExportRawScores();
    EXPECT_EQ(services.Shown.back().Caption, "PROGRAM ERROR!");
}

}  // namespace
