// The league and officer names without their form: the listed names, the stored league name and the commit.
#include "setup/names_commit.h"

#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

namespace {

class NamesCommitTest : public LeagueTest {};

TEST_F(NamesCommitTest, StoredLeagueNameIsTrimmedPaddedCutAndFreeOfQuotes) {
    struct Case {
        const char* Typed;
        const char* Stored;
    };
    const Case cases[] = {
        {"  Monday Mixers  ", "Monday Mixers       "},
        {"", "TBD"},
        {"     ", "TBD"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
        {"The \"Big\" League", "The _Big_ League    "},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredLeagueName(c.Typed), c.Stored) << c.Typed;
    EXPECT_EQ(CutLeagueNameText("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(CutLeagueNameText("Short "), "Short ");
}

TEST_F(NamesCommitTest, ListsThePlayersOfActiveTeamsThenTheSubstitutes) {
    UseTwoTeamsAroundADroppedSlot();
    EXPECT_EQ(OfficerNameChoices(), (std::vector<int>{2, 3, 6, 7, 8, 9}));
}

TEST_F(NamesCommitTest, CommitTakesChoicesNamesAndNonEmptyTitles) {
    league.NameTable[12] = "ANN SMITH";
    league.OfficerTable[1].Name = "OLD NAME";
    league.OfficerTable[1].NameIndex = 40;
    league.NameTable[40] = FixedText("CURRENT", 20);
    CommitOfficers({12, 40, -1, -1}, {"  Chair  ", "", NotUsedTitle, "A title longer than twenty characters"});
    EXPECT_EQ(league.OfficerTable[0].NameIndex, 12);
    EXPECT_EQ(league.OfficerTable[0].Name, "ANN SMITH           ");
    EXPECT_EQ(league.OfficerTable[0].Title, "Chair");
    // An emptied title keeps the stored one; an index of no listed player still copies its current name.
    EXPECT_EQ(league.OfficerTable[1].Title, "Vice Pres");
    EXPECT_EQ(league.OfficerTable[1].Name, FixedText("CURRENT", 20));
    // An office not used keeps its name text.
    EXPECT_EQ(league.OfficerTable[2].NameIndex, -1);
    EXPECT_EQ(league.OfficerTable[2].Name, "TBD");
    EXPECT_EQ(league.OfficerTable[2].Title, NotUsedTitle);
    EXPECT_EQ(league.OfficerTable[3].Title, "A title longer than twenty characters");
}

}  // namespace
