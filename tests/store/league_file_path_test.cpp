// League file names: the case-insensitive comparison and lookup.
#include "store/league_file_path.h"

#include <gtest/gtest.h>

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

class LeagueFilePathLookup : public LeagueTest {};

TEST_F(LeagueFilePathLookup, AFileIsFoundWhateverTheCaseOfItsName) {
    WriteBytes(DataFile("Tuesday.dt2"), "x");
    program.LeagueFileName = "TUESDAY";
    EXPECT_EQ(LeagueFilePath(".DT2"), DataFile("Tuesday.dt2"));
    EXPECT_EQ(LeagueFilePath(".DT3"), DataFile("TUESDAY.DT3"));  // none there: the name as asked
}
