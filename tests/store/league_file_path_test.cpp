// League file names: a league is found by its exact name, only its extension's letter case ignored.
#include "store/league_file_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/league.h"
#include "support/league_fixture.h"

TEST(LeagueFilePath, NamesAreEqualWhenOnlyTheCaseOfAsciiLettersDiffers) {
    struct Case {
        const char* A;
        const char* B;
        bool Equal;
    };
    const Case cases[] = {
        {"Tuesday.DT0", "tuesday.dt0", true},
        {"", "", true},
        {"Tuesday.DT0", "Tuesday.DT", false},  // a prefix is not the name
        {"a[", "A{", false},                   // '[' and '{' lie 32 apart but are not letters
        {"caf\xc3\xa9", "CAF\xc3\xa9", true},  // bytes beyond ASCII compare exactly
        {"caf\xc3\xa9", "CAF\xc3\x89", false},
    };
    for (const Case& c : cases) EXPECT_EQ(EqualsIgnoringCase(c.A, c.B), c.Equal) << c.A << " / " << c.B;
}

TEST(LeagueFilePath, FileNamesAreTheSameWhenOnlyTheCaseOfTheirExtensionDiffers) {
    struct Case {
        const char* A;
        const char* B;
        bool Same;
    };
    const Case cases[] = {
        {"Tuesday.DT0", "Tuesday.dt0", true},
        {"Tuesday.DT0", "Tuesday.Dt0", true},
        {"Tuesday.DT0", "tuesday.DT0", false},  // two leagues
        {"Tuesday.DT0", "TUESDAY.dt0", false},
        {"Mr. Smith.DT0", "Mr. smith.dt0", false},  // only what follows the last "." is the extension
        {"Tuesday", "tuesday", false},
        {"Tuesday.DT0", "Tuesday.DT1", false},
        {"Tuesday.DT0", "Tuesday.DT", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameFileName(c.A, c.B), c.Same) << c.A << " / " << c.B;
        EXPECT_EQ(SameFileName(c.B, c.A), c.Same) << c.B << " / " << c.A;
    }
}

class LeagueFilePathLookup : public LeagueTest {};

// A league stands under a name when any of its files .DT0 to .DT8 is there, its extension in either case: a
// folder that holds some of a league's files but not its setup file still holds that league, and nothing may
// write over them unasked. The file found is the first of them, spelt as it stands on disk.
TEST_F(LeagueFilePathLookup, ALeagueStandsUnderANameWhenAnyOfItsFilesIsThereWithItsExtensionInEitherCase) {
    for (const char* file :
         {"Tues.dt0", "Tues.DT3", "Wed.DT0", "Thu.DT1", "Sat.dt8", "Sun.DT9", "Mon.CSV", "Mon.CFG", "Mr. Smith.DT0"})
        WriteBytes(DataFile(file), "x");
    for (int n = 1; n <= 7; ++n) WriteBytes(DataFile("Part.DT" + std::to_string(n)), "x");
    std::filesystem::create_directory(DataFile("Fri.DT0"));
    struct Case {
        const char* Name;
        const char* Found;  // empty: no league
    };
    const Case cases[] = {
        {"Tues", "Tues.dt0"},  // the setup file first, as it is spelt
        {"Wed", "Wed.DT0"},
        {"Thu", "Thu.DT1"},    // a names file alone
        {"Part", "Part.DT1"},  // every file but the setup file
        {"Sat", "Sat.dt8"},    // the bracket file alone
        {"Sun", ""},           // not a league's extension
        {"Mon", ""},           // an export and an old extension are not the league's files
        {"Mr", ""},            // "Mr. Smith.DT0" is no file of league Mr
        {"tues", ""},          // another league, by the case of its name
        {"WED", ""},
        {"Tue", ""},  // a prefix of a league's name
        {"Fri", ""},  // a folder in a setup file's place
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string found = c.Found[0] != 0 ? DataFile(c.Found) : std::string();
        EXPECT_EQ(FindLeagueFile(DataFile(""), c.Name), found) << c.Name;
        EXPECT_EQ(LeagueExists(DataFile(""), c.Name), !found.empty()) << c.Name;
    }
}

TEST_F(LeagueFilePathLookup, AChosenPathSplitsIntoItsFolderAndTheLeagueNameCutAtItsFirstFullStop) {
    std::string folder;
    std::string name;
    SplitChosenPath(DataFile("Mr. Smith.dt0"), folder, name);
    EXPECT_EQ(folder, DataFile(""));
    EXPECT_EQ(name, "Mr");
    SplitChosenPath("Tues.dt0", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "Tues");
}

TEST_F(LeagueFilePathLookup, AFileIsFoundByItsExactNameWithItsExtensionInEitherCase) {
    WriteBytes(DataFile("Tuesday.dt2"), "x");
    program.LeagueFileName = "Tuesday";
    EXPECT_EQ(LeagueFilePath(".DT2"), DataFile("Tuesday.dt2"));
    EXPECT_EQ(LeagueFilePath(".DT3"), DataFile("Tuesday.DT3"));  // none there: the name as asked
    program.LeagueFileName = "TUESDAY";
    EXPECT_EQ(LeagueFilePath(".DT2"), DataFile("TUESDAY.DT2")) << "another league's file is never found";
    WriteBytes(DataFile("TUESDAY.DT2"), "y");
    program.LeagueFileName = "Tuesday";
    EXPECT_EQ(LeagueFilePath(".DT2"), DataFile("Tuesday.dt2"));
}

TEST_F(LeagueFilePathLookup, TheProgramsOwnFilesAreFoundWhateverTheCaseOfTheirNames) {
    WriteBytes(ProgramFile("sportsinfo.DAT"), "x");
    EXPECT_EQ(FindProgramFile("SportsInfo.dat"), ProgramFile("sportsinfo.DAT"));
    EXPECT_EQ(FindProgramFile("SCHEDULE.DAT"), ProgramFile("SCHEDULE.DAT"));
}
