// The roster lookup of the reports against the search of the rosters it stands for.
#include "reports/report_sessions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/sheet_league.h"
#include "store/league_helpers.h"

namespace {

class RosterNamesTest : public SheetLeagueTest {};

TEST_F(RosterNamesTest, FindsWhatTheRosterSearchFindsAlsoForRepeatedMissingAndDamagedNames) {
    // A name twice on the rosters and once more among the substitutes, a roster slot outside the name table, and an
    // inactive team (both first slots the same) whose names are not searched.
    league.NameTable[Bowler(3, 2)] = league.NameTable[Bowler(1, 2)];
    league.NameTable[52] = league.NameTable[Bowler(2, 1)];
    league.RosterTable[2][2] = MaxNameIndex + 5;
    league.RosterTable[4][1] = league.RosterTable[4][0];
    std::vector<std::string> names = {FixedText("NOBODY", 20), FixedText("", 20), "ANN ADAMS"};
    for (int i = 0; i < league.NameCount; ++i) names.push_back(FixedText(league.NameTable[i], 20));

    const RosterNames rosterNames;
    for (const std::string& name : names) {
        int expectedIndex = -7;
        int expectedTeam = -7;
        int expectedSlot = -7;
        FindPlayerByName(name, expectedIndex, expectedTeam, expectedSlot);
        int nameIndex = -7;
        int team = -7;
        int slot = -7;
        rosterNames.Find(name, nameIndex, team, slot);
        EXPECT_EQ(nameIndex, expectedIndex) << name;
        EXPECT_EQ(team, expectedTeam) << name;
        EXPECT_EQ(slot, expectedSlot) << name;
    }

    // The repeated name is found at its first place; the substitute who shares a rostered name is found on the team.
    int nameIndex = 0;
    int team = 0;
    int slot = 0;
    rosterNames.Find(FixedText(league.NameTable[Bowler(1, 2)], 20), nameIndex, team, slot);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(slot, 2);
    rosterNames.Find(FixedText(league.NameTable[52], 20), nameIndex, team, slot);
    EXPECT_EQ(team, 2);
    rosterNames.Find(FixedText(league.NameTable[51], 20), nameIndex, team, slot);
    EXPECT_EQ(team, 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(TeamLabelOfTeam(0), "SUB");
    EXPECT_EQ(TeamLabelOfTeam(-1), "TBD");
}

}  // namespace
