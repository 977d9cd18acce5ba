/*
 * Exercises the storing of a league on disk: saving, opening, creating, migrating old extensions,
 * and refusing files that do not read. A test usually has BuildLeague write a known league
 * "Tuesday" into the data folder, damages or renames a file there, calls Restart to forget the
 * league in memory, and calls OpenLeague. The result is then read from the global league and
 * program, from the message boxes noted in services, and from the files' bytes. Restart has to
 * come between writing and opening, or values left in memory would pass for values read.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"
#include "support/recording_main_window.h"

namespace {

// Fixture that starts with a sport chosen and its record on disk, and offers the helpers that
// write, damage and reopen the league "Tuesday".
class LeagueFiles : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // The sport has to be set before its record is written, as the record is taken from the
        // terms in memory. With the record there, opening a league does not raise the box about a
        // missing sports file.
        SetDefaultSport();
        WriteSportRecord(1);
    }

    // Start-up state pointing at the league "Tuesday" in the data folder.
    void Restart() {
        // The reset overwrites both the data path and the league's name, so it must come before
        // they are set. Naming the league does not load it; OpenLeague does that.
        ResetToStartupDefaults();
        program.DataPath = DataFile("");
        program.LeagueFileName = "Tuesday";
    }

    // A league of 4 teams of 3 players and 2 substitutes, in session 2 of 3, with one bracket.
    void BuildLeague() {
        Restart();
        // ASSERT in a helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        League& l = league;
        l.LeagueName = "Tuesday Mixed";
        l.PlayersPerTeam = 3;
        l.PlayersPerWeek = 3;
        l.TeamCount = l.TeamSlotCount = 4;
        l.PairsPerWeek = 2;
        l.SubCount = 2;
        // 4 teams with a name of their own and 3 players each make 16 names, and the 2 substitutes
        // bring them to 18, at indices 0 to 17.
        l.NameCount = 18;
        l.SessionCount = 3;
        l.CurrentSession = 2;
        // Sets bits 5 and 9, which makes 544; two separate bits show that the options are stored
        // as a whole number and not as a single yes or no.
        l.StatResetOptions = (1 << 5) | (1 << 9);
        l.WeeklyFee = 1.25f;
        int name = 0;
        for (int team = 1; team <= 4; ++team) {
            // Slot 0 holds the index of the team's own name and slots 1 to 3 those of its players.
            // Team 1 gets names 0 to 3 and team 4 gets 12 to 15, so name 5 is "Player 5", the
            // first player of team 2.
            for (int slot = 0; slot <= 3; ++slot) {
                l.RosterTable[team][slot] = name;
                l.NameTable[name] = FixedText((slot == 0 ? "Team " : "Player ") + std::to_string(name), 20);
                l.PhoneTable[name] = FixedText("555-" + std::to_string(1000 + name), 12);
                l.EstablishingFlags[name] = name % 2;
                l.GamesToEstablish[name] = name % 5;
                ++name;
            }
            l.LaneTable[team] = 10 + team;
        }
        for (int sub = 1; sub <= 2; ++sub) {
            // The substitutes follow the teams, at name indices 16 and 17; the list itself is
            // filled from 1.
            l.SubList[sub] = name;
            l.NameTable[name++] = FixedText("Sub " + std::to_string(sub), 20);
        }
        // Starts at 18, the first name not in use. The reopening test compares the whole name
        // table, so the unused entries also have to come back as they are set here.
        for (int n = name; n < MaxNameIndex; ++n) l.NameTable[n] = FixedText("?", 20);
        // Each cell gets a value of its own, so a swapped row or column shows. Cell [3][4] is (3 *
        // 28 + 4) * 0.25 = 22. Quarters are exact in a float, so the tests can compare without a
        // tolerance.
        for (int n = 0; n < l.NameCount; ++n)
            for (int c = 0; c <= 27; ++c) l.StatTable[n][c] = static_cast<float>(n * 28 + c) * 0.25f;
        // The comma and the line break are there on purpose: a reader that split the text at
        // either would bring back only a part of it.
        l.BulletinText = "Line one, with a comma\r\nLine two";
        l.WeekDates[1] = "09-02-26";
        l.BracketCount = 1;
        l.BracketSettings[0][2] = 3;
        // No two cells share a value: match 0 uses 0 to 7 and match 1 uses 10 to 17. Cell
        // [1][0][0] is 10, which a later test looks for after reopening.
        for (int match = 0; match < 3; ++match)
            for (int side = 0; side <= 1; ++side)
                for (int plane = 0; plane <= 3; ++plane)
                    l.BracketMatchGrid[match][side][plane] = match * 10 + side * 4 + plane;
        SaveAllLeagueFiles();
        WriteBracketMatches(1);
        // Only the caption count starts afresh, so that tests count their own openings. The news
        // lines stay, because the first test reads the notices of this save from them.
        mainWindow.Captions = 0;
    }

    // Cuts the setup file at each CR LF and leaves the breaks out, so the first line has index 0.
    // Text after the last break is dropped: "a", break, "b", break gives two lines and no empty
    // third one.
    std::vector<std::string> SetupLines() {
        std::vector<std::string> lines;
        const std::string bytes = ReadBytes(DataFile("Tuesday.DT0"));
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }
    // Rewrites the setup file from its present contents, with one line exchanged and at most keep
    // lines written. An index of -1 matches no line and so only shortens the file. Changes made by
    // successive calls add up.
    void WriteSetupWithLine(int index, const std::string& text, std::size_t keep = 100000) {
        const std::vector<std::string> lines = SetupLines();
        std::string bytes;
        for (std::size_t i = 0; i < lines.size() && i < keep; ++i)
            bytes += (static_cast<int>(i) == index ? text : lines[i]) + "\r\n";
        WriteBytes(DataFile("Tuesday.DT0"), bytes);
    }

    // Opens the league from start-up state over marked tables and expects it refused with one box of the label:
    // the league stays closed and every table is as it was.
    void ExpectOpeningRefused(const std::string& label, const std::string& what) {
        // The marks must be set after the restart, which would wipe them. They differ from what
        // BuildLeague saved, 22 and 10 in these two cells, so a load that stopped halfway and left
        // its values behind would show.
        Restart();
        league.LeagueName = "Before";
        league.NameTable[1] = "Kept";
        league.StatTable[3][4] = -1;
        league.BracketMatchGrid[1][0][0] = -1;
        // Boxes from earlier cases are dropped, so that the count of one below belongs to this
        // opening alone.
        services.Shown.clear();
        services.ExpectBox(kit::IdOk, label);
        OpenLeague();
        EXPECT_EQ(services.Shown.size(), 1u) << what;
        EXPECT_EQ(program.LeagueFileName, "NOT-OPEN") << what;
        EXPECT_EQ(league.LeagueName, "Before") << what;
        EXPECT_EQ(league.NameTable[1], "Kept") << what;
        // The counts are still those of the restart: a refused league must not leave 18 names or 4
        // teams behind.
        EXPECT_EQ(league.NameCount, 0) << what;
        EXPECT_EQ(league.TeamCount, 0) << what;
        EXPECT_EQ(league.StatTable[3][4], -1) << what;
        EXPECT_EQ(league.BracketMatchGrid[1][0][0], -1) << what;
        // The busy cursor has to be put back on the failing path too.
        EXPECT_FALSE(services.BusyCursor) << what;
    }

    // Notes the caption updates and news lines it is asked for. As a member it is made anew for
    // each test, so nothing carries over.
    RecordingMainWindow mainWindow;
};

}  // namespace

TEST_F(LeagueFiles, SavedLeagueOpensWithEveryTableAsItWas) {
    BuildLeague();
    // The save's notice, then the news line put back as the save ends.
    EXPECT_EQ(mainWindow.News, (std::vector<std::string>{"SAVING DATA, PLEASE WAIT", ""}));
    // A full copy, since the restart empties the original. It lives on the heap because League
    // holds its tables in itself, thousands of entries that could be too much for the stack.
    const auto expected = std::make_unique<League>(league);
    Restart();
    OpenLeague();
    ASSERT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_FALSE(services.BusyCursor);
    EXPECT_EQ(mainWindow.Captions, 1);
    const League& e = *expected;
    const League& l = league;
    EXPECT_EQ(l.NameTable, e.NameTable);
    EXPECT_EQ(l.PhoneTable, e.PhoneTable);
    EXPECT_EQ(l.EstablishingFlags, e.EstablishingFlags);
    EXPECT_EQ(l.GamesToEstablish, e.GamesToEstablish);
    EXPECT_EQ(l.RosterTable, e.RosterTable);
    EXPECT_EQ(l.SubList, e.SubList);
    // Compared inside EXPECT_TRUE, so that a difference does not print the whole table.
    EXPECT_TRUE(l.StatTable == e.StatTable);
    EXPECT_EQ(l.StatNames, e.StatNames);
    EXPECT_EQ(l.LaneTable, e.LaneTable);
    EXPECT_EQ(l.WeekDates, e.WeekDates);
    EXPECT_EQ(l.AwardThresholdTable, e.AwardThresholdTable);
    EXPECT_EQ(l.AwardPriority, e.AwardPriority);
    EXPECT_EQ(l.ClassEnds, e.ClassEnds);
    EXPECT_EQ(l.SessionStart, e.SessionStart);
    EXPECT_EQ(l.SessionResetClass, e.SessionResetClass);
    EXPECT_EQ(l.CategoryWords, e.CategoryWords);
    // Padded to five characters before comparing, so this holds whether or not the text in memory
    // already had its full width.
    EXPECT_EQ(l.ExtraStatAbbrevs[0], FixedText(e.ExtraStatAbbrevs[0], 5));
    EXPECT_EQ(l.BracketSettings, e.BracketSettings);
    EXPECT_TRUE(l.BracketMatchGrid == e.BracketMatchGrid);
    EXPECT_EQ(l.HandicapPercent, e.HandicapPercent);
    EXPECT_EQ(l.PetersonSetSize, e.PetersonSetSize);
    EXPECT_EQ(l.SportTerms, e.SportTerms);
    EXPECT_EQ(l.GameParameters, e.GameParameters);
    EXPECT_EQ(l.BulletinText, e.BulletinText);
    EXPECT_EQ(l.LeagueName, e.LeagueName);
    EXPECT_EQ(l.CurrentSession, 2);
    EXPECT_EQ(l.SessionCount, 3);
    EXPECT_EQ(l.WeeklyFee, 1.25f);
    EXPECT_EQ(l.BracketCount, 1);

    // Every stored scalar: saving the opened league under another name gives the same bytes.
    std::filesystem::create_directory(DataFile("again"));
    // Only the folder changes and the file name stays, so the second save lands beside the first
    // and can be compared byte for byte. This catches fields that the comparisons above do not
    // list.
    program.DataPath = DataFile("again/");
    SaveAllLeagueFiles();
    for (const char* extension : {".DT0", ".DT1", ".DT3", ".DT6"})
        EXPECT_EQ(ReadBytes(DataFile(std::string("again/Tuesday") + extension)),
                  ReadBytes(DataFile(std::string("Tuesday") + extension)))
            << extension;
}

TEST_F(LeagueFiles, LeagueThatDoesNotReadCleanlyStaysClosedWithOneBox) {
    BuildLeague();
    struct Case {
        const char* What;
        int Line;
        const char* Text;
        std::size_t Keep;
    };
    // The first case exchanges no line and keeps 20 of them. The other two pass 100000, in effect
    // no limit, and put a letter where a number belongs or a number past its bound.
    const Case cases[] = {
        {"truncated", -1, "", 20}, {"garbled", 7, "0,18,4,x,10,3", 100000}, {"out of bound", 6, "3,101,2,0", 100000}};
    const std::vector<std::string> original = SetupLines();
    for (const Case& c : cases) {
        WriteSetupWithLine(c.Line, c.Text, c.Keep);
        ExpectOpeningRefused("(E09) DT0 read", c.What);
        SaveAllLeagueFiles();  // nothing is open, so the good files cannot be overwritten
        EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT1")).substr(0, 6), "\"Team ") << c.What;
    }
}

// The setup file is intact here, yet its values must not reach the league either: the name has to
// stay "Before" although the file that holds it could be read.
TEST_F(LeagueFiles, MissingNameFileKeepsTheLeagueClosed) {
    BuildLeague();
    std::filesystem::remove(DataFile("Tuesday.DT1"));
    ExpectOpeningRefused("(E05) DT1 read", "no name file");
}

TEST_F(LeagueFiles, UnreadableStatisticsOrBracketFileKeepsTheLeagueClosed) {
    BuildLeague();
    struct Case {
        const char* Extension;
        const char* Label;
    };
    const Case cases[] = {{".DT2", "(E24) DT2 read"}, {".DT8", "(E32) DT8 read"}};
    for (const Case& c : cases) {
        const std::string path = DataFile(std::string("Tuesday") + c.Extension);
        const std::string saved = path + ".saved";
        std::filesystem::rename(path, saved);
        std::filesystem::create_directory(path);  // a folder in the file's place: opening works, reading fails
        ExpectOpeningRefused(c.Label, c.Extension);
        // The folder has to go before the real file can take its name again; otherwise the next
        // case would fail on this extension instead of its own.
        std::filesystem::remove(path);
        std::filesystem::rename(saved, path);
    }
    // With both files back the same league opens, which shows that the refusals came from the
    // folders and did no harm to the files.
    Restart();
    OpenLeague();
    EXPECT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.BracketMatchGrid[1][0][0], 10);
}

// The version cannot be judged by size alone: 97.1 is refused while the smaller 21.96, the current
// one, opens. 98.0 and 99 open, 9 and 9.5 do not, and an empty version is let through. The quotes
// make no difference to the refusal of 9.5.
TEST_F(LeagueFiles, OldDataVersionsAreRefused) {
    BuildLeague();
    struct Case {
        const char* Version;
        bool Opens;
    };
    const Case cases[] = {{"\"9.5\"", false}, {"\"97.1\"", false}, {"\"9\"", false}, {"\"98.0\"", true},
                          {"\"99\"", true},   {"\"21.96\"", true}, {"\"\"", true},   {"9.5", false}};
    for (const Case& c : cases) {
        WriteSetupWithLine(0, c.Version);
        Restart();
        // A box is announced only for the versions to be refused.
        if (!c.Opens) services.ExpectBox(kit::IdOk, "ATTENTION");
        OpenLeague();
        EXPECT_EQ(IsLeagueOpen(), c.Opens) << c.Version;
        EXPECT_EQ(league.LeagueName, c.Opens ? "Tuesday Mixed" : "") << c.Version;
    }
    ASSERT_FALSE(services.Shown.empty());
    // The boxes pile up over the loop, so the first one belongs to the first case, which is why
    // the text names version 9.5.
    const ShownBox& box = services.Shown[0];
    EXPECT_EQ(box.Caption, "ATTENTION");
    EXPECT_EQ(box.Text,
              "Your data files were created with version 9.5 of The Pinmarshal.\r\n\r\n"
              "They cannot be used with version 21.96.\r\n\r\n"
              "You will need to create new files to take advantage of the new features of this upgraded version.");
    EXPECT_EQ(box.Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
}

// An empty setup file counts the same as none: no league and no box. The caption is still brought
// up to date by each of the three openings, the last of which starts with no league named at all.
TEST_F(LeagueFiles, MissingOrEmptySetupFileLeavesNoLeagueSilently) {
    Restart();
    OpenLeague();
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    WriteBytes(DataFile("Tuesday.DT0"), "");
    Restart();
    OpenLeague();
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_EQ(mainWindow.Captions, 2);
    program.LeagueFileName = "NOT-OPEN";
    OpenLeague();
    EXPECT_EQ(mainWindow.Captions, 3);
}

// The data folder must stay empty. A save that went ahead would create files named after the
// "NOT-OPEN" marker.
TEST_F(LeagueFiles, SavingWithNoLeagueOpenWritesAndShowsNothing) {
    SaveAllLeagueFiles();
    EXPECT_TRUE(std::filesystem::is_empty(DataFile("")));
    EXPECT_TRUE(mainWindow.News.empty());
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(LeagueFiles, NewLeagueStartsAtItsStartWeekAndOpensWithoutABox) {
    Restart();
    // Set after the restart, which would put the start week back to 1.
    league.StartWeek = 5;
    CreateEmptyLeagueFiles();
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT7")), "SPECIAL AWARDS LOG STARTED ON WEEK 5\r\n");
    for (const char* extension : {".DT0", ".DT1", ".DT3", ".DT4", ".DT6"})
        EXPECT_TRUE(std::filesystem::exists(DataFile(std::string("Tuesday") + extension))) << extension;
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT6")), "\" \"\r\n");
    Restart();
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_TRUE(services.Shown.empty());
    // A league that starts in week 5 counts the weeks before it as done, so 5 - 1 = 4.
    EXPECT_EQ(league.WeeksProcessed, 4);
    EXPECT_EQ(league.LeagueName, "NEW");
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.NameCount, 1);
    EXPECT_EQ(league.NameTable[0], FixedText("?", 20));
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    // The standing sheet options that an older setup file without them gets: all included, names on the left.
    const int32_t options[] = {league.ShowExtraStatAwards,  league.NamesOnRight,      league.ShowLeagueName,
                               league.ShowOfficerNames,     league.ShowTeamStandings, league.ShowLeagueAverage,
                               league.ShowNextWeekSchedule, league.ShowStandardAwards};
    EXPECT_THAT(options, ::testing::ElementsAre(1, 0, 1, 1, 1, 1, 1, 1));
}

// Creating and opening together show one box: the file is put in place along the way, so the sport
// can be read from then on.
TEST_F(LeagueFiles, ANewLeagueWithoutASportsFileShowsOneBoxAndCreatesIt) {
    std::filesystem::remove(ProgramFile("SportsInfo.dat"));
    Restart();
    services.ExpectBox(kit::IdOk, "(E22) sport info read");
    CreateEmptyLeagueFiles();
    Restart();
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    const std::string sports = ReadBytes(ProgramFile("SportsInfo.dat"));
    // One record is 336 bytes: texts of 32 bytes each up to byte 320, then the numbers.
    ASSERT_EQ(sports.size(), 336u);
    EXPECT_EQ(sports.substr(0, 14), "10 Pin Bowling");
}

TEST_F(LeagueFiles, SavingRewritesTheLeaguesSportRecordFromASportThatWasRead) {
    BuildLeague();
    // Reads the first record afresh at each call, so it shows the file as it stands after the
    // latest save.
    const auto record = [this] { return ReadBytes(ProgramFile("SportsInfo.dat")).substr(0, 336); };
    league.SportTerms[8] = "GAME SET";
    league.GameParameters[0] = 12;
    SaveAllLeagueFiles();
    const std::string saved = record();
    // Term 8 starts at byte 256. It is stored with only the first letter of each word in upper
    // case and filled with 24 blanks to its 32 bytes.
    EXPECT_EQ(saved.substr(32 * 8, 32), "Game Set" + std::string(24, ' '));
    // The number 12 is stored low byte first. The length has to be given, since the text would
    // otherwise end at its zero byte.
    EXPECT_EQ(saved.substr(320, 2), std::string("\x0C\0", 2));

    // Words that were never read (an empty sport name) or a sport number outside the file's range leave it.
    league.SportTerms[0].clear();
    league.SportTerms[8] = "Innings";
    SaveAllLeagueFiles();
    EXPECT_EQ(record(), saved);
    // A name is set again so that the sport number alone can stop the write in the loop below.
    league.SportTerms[0] = "Cricket";
    for (int sport : {0, 33}) {
        league.LeagueSport = sport;
        SaveAllLeagueFiles();
        EXPECT_EQ(record(), saved) << sport;
        // A record written for sport 33 would lie beyond the first one and make the file longer,
        // which the check of the first record would miss.
        EXPECT_EQ(ReadBytes(ProgramFile("SportsInfo.dat")).size(), 336u) << sport;
    }
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(LeagueFiles, MissingBracketFileKeepsTheBracketSettingsAndClearsTheMatches) {
    BuildLeague();
    const int brackets = league.BracketCount;
    ASSERT_GT(brackets, 0);
    std::filesystem::remove(DataFile("Tuesday.DT8"));
    Restart();
    // Lies far outside the three matches that BuildLeague wrote, so the clearing has to cover the
    // whole grid and not only the saved part.
    league.BracketMatchGrid[2105][1][3] = 9;
    services.ExpectBox(kit::IdOk, "Tuesday.DT8 is missing");
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.BracketCount, brackets);
    // This cell held 1 when the league was saved, so 0 shows that it was cleared.
    EXPECT_EQ(league.BracketMatchGrid[0][0][1], 0);
    EXPECT_EQ(league.BracketMatchGrid[2105][1][3], 0);
}

TEST_F(LeagueFiles, LowerCaseExtensionsOpenAndAreSavedUpperCase) {
    BuildLeague();
    // These are the six files that the test gives a lower-case extension; the opening has to find
    // each of them under its changed spelling.
    for (const char* extension : {"0", "1", "2", "3", "6", "8"})
        std::filesystem::rename(DataFile(std::string("Tuesday.DT") + extension),
                                DataFile(std::string("Tuesday.dt") + extension));
    Restart();
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.NameTable[5], FixedText("Player 5", 20));
    EXPECT_EQ(league.StatTable[3][4], (3 * 28 + 4) * 0.25f);
    SaveAllLeagueFiles();
    // The pairs of checks need a file system that tells upper from lower case; elsewhere both
    // spellings would name one file.
    EXPECT_TRUE(std::filesystem::exists(DataFile("Tuesday.DT0")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.dt0")));
    EXPECT_TRUE(std::filesystem::exists(DataFile("Tuesday.DT1")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.dt1")));
}

// The folder is listed for other spellings when the league opens, not on every save: a file under one spelling
// at open is saved without a search, and a copy in other letter case that appears only later stays beside it
// while the league reads its own file; a copy that was there at open is removed by the first save.
TEST_F(LeagueFiles, SavingLooksForOtherSpellingsOnlyOfFilesThatHadThemAtOpen) {
    BuildLeague();
    Restart();
    // Must be written before the opening, since that is when the folder is listed; the copy of the
    // names file below comes after it for the same reason.
    WriteBytes(DataFile("Tuesday.dt6"), "stale bulletin");
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    const std::string namesAtOpen = ReadBytes(DataFile("Tuesday.DT1"));
    WriteBytes(DataFile("Tuesday.dt1"), namesAtOpen);
    league.NameTable[5] = FixedText("Renamed", 20);
    ASSERT_TRUE(SaveAllLeagueFiles());
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.dt6")));
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.dt1")), namesAtOpen);
    // Shows that the names file really was rewritten, so the untouched copy beside it is not just
    // the result of a save that did nothing.
    EXPECT_NE(ReadBytes(DataFile("Tuesday.DT1")), namesAtOpen);
    Restart();
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.NameTable[5], FixedText("Renamed", 20));
    // Listed again at this open, the later copy goes with the next save.
    ASSERT_TRUE(SaveAllLeagueFiles());
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.dt1")));
    EXPECT_TRUE(std::filesystem::exists(DataFile("Tuesday.DT1")));
}

// Each old extension has its own new one: CFG becomes DT0, IDS becomes DT1 and SPC becomes DT7,
// found in lower case too. Where the new file exists both are left alone, so the current data win.
// Files of another league keep their names.
TEST_F(LeagueFiles, MigrationRenamesOldFilesOnlyWhereNoCurrentFileIs) {
    program.DataPath = DataFile("");
    program.LeagueFileName = "Tuesday";
    WriteBytes(DataFile("Tuesday.CFG"), "old setup");
    WriteBytes(DataFile("Tuesday.DT0"), "current setup");
    WriteBytes(DataFile("Tuesday.ids"), "old names");
    WriteBytes(DataFile("Tuesday.SPC"), "old log");
    WriteBytes(DataFile("Other.SEA"), "another league");
    MigrateOldExtensions();
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT0")), "current setup");
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.CFG")), "old setup");
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT1")), "old names");
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.ids")));
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT7")), "old log");
    EXPECT_EQ(ReadBytes(DataFile("Other.SEA")), "another league");
    EXPECT_FALSE(std::filesystem::exists(DataFile("Other.DT4")));
}

// The renaming has to come before the setup file is looked for; otherwise the league would be
// taken as missing and quietly left closed.
TEST_F(LeagueFiles, OpeningMigratesAnOldSetupFileFirst) {
    BuildLeague();
    std::filesystem::rename(DataFile("Tuesday.DT0"), DataFile("Tuesday.CFG"));
    Restart();
    OpenLeague();
    EXPECT_TRUE(IsLeagueOpen());
    EXPECT_TRUE(std::filesystem::exists(DataFile("Tuesday.DT0")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("Tuesday.CFG")));
}

TEST_F(LeagueFiles, SplitLeaguePathGivesFolderAndNameCutAtTheFirstPoint) {
    struct Case {
        const char* Path;
        const char* Folder;
        const char* Name;
    };
    // The name is cut at the first point after the last slash, so "Mr. Smith" becomes "Mr", while
    // the point in the folder "/a.b/" does not count.
    const Case cases[] = {{"/leagues/Tuesday Men.DT0", "/leagues/", "Tuesday Men"},
                          {"/data/Mr. Smith.dt0", "/data/", "Mr"},
                          {"League.DT0", "", "League"},
                          {"/a.b/Plain", "/a.b/", "Plain"}};
    for (const Case& c : cases) {
        SplitLeaguePath(c.Path);
        EXPECT_EQ(program.DataPath, c.Folder) << c.Path;
        EXPECT_EQ(program.LeagueFileName, c.Name) << c.Path;
    }
    // An empty path changes nothing: the name is still "Plain" from the last case, so that case
    // has to stay last.
    SplitLeaguePath("");
    EXPECT_EQ(program.LeagueFileName, "Plain");
}
