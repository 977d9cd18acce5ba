// League helpers: lookups, handicap and rounding arithmetic, points, award codes, dates and number texts.
#include <functional>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_helpers.h"
#include "support/league_fixture.h"

namespace {

// Stores the name through FixedText at 20 characters, the form in which the searches below compare
// names and GetOpponentName returns them. A shorter, unpadded name in the table would make those
// comparisons fail.
void SetName(int index, const std::string& name) {
    league.NameTable[index] = FixedText(name, 20);
}

}  // namespace

using LeagueHelpers = LeagueTest;

// The first character decides, except that a wholly blank or empty name is free as well. A blank
// followed by other text, as in " ?" or "   X", is therefore a name in use. Indexes outside 0 to
// MaxNameIndex give false, so a caller looking for a free record is not handed one outside the
// table.
TEST_F(LeagueHelpers, ARecordIsFreeWhenItsNameBeginsWithAQuestionMarkOrWasNeverGiven) {
    struct Case {
        const char* Name;
        bool Free;
    };
    const Case cases[] = {{"?", true},      {"?OLD NAME", true}, {"", true},    {"                    ", true},
                          {"SMITH", false}, {" ?", false},       {"A?", false}, {"   X", false}};
    for (const Case& c : cases) {
        league.NameTable[5] = c.Name;
        EXPECT_EQ(IsNameRecordFree(5), c.Free) << '"' << c.Name << '"';
    }
    // The last index is inside the table, so MaxNameIndex itself must be accepted while
    // MaxNameIndex + 1 is refused.
    league.NameTable[MaxNameIndex] = "?";
    EXPECT_TRUE(IsNameRecordFree(MaxNameIndex));
    EXPECT_FALSE(IsNameRecordFree(-1));
    EXPECT_FALSE(IsNameRecordFree(MaxNameIndex + 1));
}

TEST_F(LeagueHelpers, DroppedSlotIsInactiveAndLowersTheActiveNumberOfLaterSlots) {
    // Entries 0 and 1 of a row get different values, 10 and 11 for slot 1, because a row whose
    // first two entries are equal counts as dropped.
    for (int slot = 1; slot <= 5; ++slot) league.RosterTable[slot] = {{10 * slot, 10 * slot + 1}};
    league.RosterTable[3][0] = league.RosterTable[3][1] = 0;
    EXPECT_EQ(IsTeamSlotActive(2), 1);
    EXPECT_EQ(IsTeamSlotActive(3), 0);
    EXPECT_EQ(IsTeamSlotActive(6), 0);    // empty slot: 0 and 0
    EXPECT_EQ(IsTeamSlotActive(101), 0);  // outside the table
    // The count runs over slots 1 up to the argument and skips inactive ones: slots 1 and 2 give
    // 2, slot 3 adds nothing, and slots 4 and 5 bring it to 4. A limit of 0 or less gives 0, and a
    // limit of 500 gives the same 4 as the filled part of the table.
    EXPECT_EQ(CountActiveTeams(2), 2);
    EXPECT_EQ(CountActiveTeams(3), 2);
    EXPECT_EQ(CountActiveTeams(5), 4);
    EXPECT_EQ(CountActiveTeams(0), 0);
    EXPECT_EQ(CountActiveTeams(-3), 0);
    EXPECT_EQ(CountActiveTeams(500), 4);
}

// A hit on a roster returns the team and its slot, while a hit in SubList returns team 0 and the
// position in that list. A failed search returns -1 for both. Name 22 stands in roster 3 and in
// SubList, which makes the order of the two searches visible.
TEST_F(LeagueHelpers, FindPlayerByNameSearchesActiveRostersThenSubstitutes) {
    // Slot 3 is the last team searched, and PlayersPerTeam 2 makes entries 0 to 2 of each row
    // count, with entry 0 holding the team's own name.
    league.TeamSlotCount = 3;
    league.PlayersPerTeam = 2;
    league.SubCount = 2;
    league.RosterTable[1] = {{10, 11, 12, 40}};  // slot 3 lies beyond PlayersPerTeam
    league.RosterTable[2] = {{13, 13, 14}};      // dropped: slots 0 and 1 alike
    league.RosterTable[3] = {{20, 21, 22}};
    league.SubList[1] = 22;
    league.SubList[2] = 30;
    SetName(10, "TEAM ONE");
    SetName(11, "ANN");
    SetName(12, "ANDY");
    SetName(40, "CARL");
    SetName(13, "DROPPED");
    SetName(14, "ZED");
    SetName(20, "TEAM THREE");
    SetName(21, "BEA");
    SetName(22, "BOB");
    SetName(30, "SUE");

    struct Case {
        std::string Name;
        int Team, Slot, Index;
    };
    const Case cases[] = {
        {FixedText("TEAM ONE", 20), 1, 0, 10},  // the team's own row is searched too
        {FixedText("ANDY", 20), 1, 2, 12},
        {FixedText("BOB", 20), 3, 2, 22},  // a player and a substitute: the roster entry wins
        {FixedText("SUE", 20), 0, 2, 30},  // substitute: team 0, slot = its number
        {"BOB", -1, -1, -1},               // a trimmed name does not match
        {FixedText("bob", 20), -1, -1, -1},
        {FixedText("ZED", 20), -1, -1, -1},   // only on a dropped team
        {FixedText("CARL", 20), -1, -1, -1},  // beyond the roster size
    };
    for (const Case& c : cases) {
        // The -7 values differ from every expected result, so an output that the function leaves
        // unwritten shows up as a mismatch in team or slot.
        int index = -7, team = -7, slot = -7;
        FindPlayerByName(c.Name, index, team, slot);
        EXPECT_EQ(team, c.Team) << c.Name;
        EXPECT_EQ(slot, c.Slot) << c.Name;
        // After a failed search the index is not compared, so a caller should test the team for -1
        // before using it.
        if (c.Team != -1) {
            EXPECT_EQ(index, c.Index) << c.Name;
        }
    }
}

// Slots pair up as 1 with 2, 3 with 4 and 5 with 6, so an odd slot looks one up and an even slot
// one down. The opponent's number leads to entry 0 of its roster row, and that entry leads to the
// name.
TEST_F(LeagueHelpers, OpponentIsTheOtherSlotOfThePairing) {
    league.TeamCount = 6;
    league.PairsPerWeek = 3;
    // Element 0 is a filler that keeps the array index equal to the slot number; the loop copies
    // from 1 on.
    const int pairing[] = {0, 6, 2, 5, 1, 4, 3};
    for (int i = 1; i <= 6; ++i) {
        league.PairingList[i] = pairing[i];
        league.RosterTable[i][0] = 100 + i;
        league.RosterTable[i][1] = 200 + i;
        SetName(100 + i, "TEAM " + std::to_string(i));
    }
    EXPECT_EQ(GetOpponentName(1), FixedText("TEAM 5", 20));  // found in slot 4: slot 3
    EXPECT_EQ(GetOpponentName(4), FixedText("TEAM 3", 20));  // found in slot 5: slot 6
    // Team 6 stands in slot 1, so its partner is read from slot 2, which holds team 2.
    EXPECT_EQ(GetOpponentName(6), FixedText("TEAM 2", 20));
    EXPECT_EQ(GetOpponentName(7), std::string(20, ' '));  // not in the week
    // 101 is no team slot, so it must not be used to read a roster row; the result is 20 blanks,
    // the same as for a team that is not paired.
    league.PairingList[2] = 101;                          // partner still to be decided
    EXPECT_EQ(GetOpponentName(6), std::string(20, ' '));
    league.PairingList[2] = 0;  // a position round
    EXPECT_EQ(GetOpponentName(6), std::string(20, ' '));
    // Slot 2 still holds 0 here, so a plain search for team 0 would find it and return TEAM 6 from
    // slot 1.
    EXPECT_EQ(GetOpponentName(0), std::string(20, ' ')) << "the position slots pair no team";
}

TEST_F(LeagueHelpers, OpponentIsSearchedInTheWeeksSlotsOnly) {
    // Five teams, two pairings: slots 5 and 6 hold what a week of more pairings left in the list.
    league.TeamCount = 5;
    // Two pairings use slots 1 to 4. A search that went on into slot 5 would find team 5 there and
    // wrongly name team 1 from slot 6 as its opponent.
    league.PairsPerWeek = 2;
    const int pairing[] = {0, 1, 2, 3, 4, 5, 1};
    for (int i = 1; i <= 6; ++i) {
        league.PairingList[i] = pairing[i];
        league.RosterTable[i][0] = 100 + i;
        league.RosterTable[i][1] = 200 + i;
        SetName(100 + i, "TEAM " + std::to_string(i));
    }
    EXPECT_EQ(GetOpponentName(5), std::string(20, ' ')) << "team 5 has no pairing this week";
    EXPECT_EQ(GetOpponentName(4), FixedText("TEAM 3", 20));
}

// Uses the same limit as the opponent search: a team counts when its number stands in slots 1 to 2
// x PairsPerWeek, here 4, 1, 3 and 2. Team 5 is in the list but past that limit, and team 9 is not
// in it at all.
TEST_F(LeagueHelpers, ScheduledMeansInTheWeeksPairedSlots) {
    league.PairsPerWeek = 2;
    const int pairing[] = {0, 4, 1, 3, 2, 5, 6};
    for (int i = 1; i <= 6; ++i) league.PairingList[i] = pairing[i];
    EXPECT_EQ(IsTeamScheduled(4), 1);
    EXPECT_EQ(IsTeamScheduled(2), 1);
    EXPECT_EQ(IsTeamScheduled(5), 0);  // slot 5 lies beyond 2 x PairsPerWeek
    EXPECT_EQ(IsTeamScheduled(9), 0);
}

// Blanks stand both for a week without a stored date and for a week number outside the table, so
// callers get eight characters in either case and cannot tell the two apart.
TEST_F(LeagueHelpers, WeekDateIsTheStoredTextOrEightBlanks) {
    league.WeekDates[3] = "09-14-26";
    EXPECT_EQ(GetWeekDate(3), "09-14-26");
    EXPECT_EQ(GetWeekDate(4), "        ");
    EXPECT_EQ(GetWeekDate(0), "        ");
    EXPECT_EQ(GetWeekDate(53), "        ");
    EXPECT_EQ(GetWeekDate(-1), "        ");
}

// Texts are month, day and four-digit year. Consecutive dates give consecutive numbers, even
// across a year: 12-31-1999 is one below 01-01-2000. The distance from there to 03-01-2000 is 60
// days, 31 for January and 29 for the leap February.
TEST_F(LeagueHelpers, DayNumbersAreJulianDayNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"01-01-2000", 2451545}, {"12-31-1999", 2451544}, {"03-01-2000", 2451605}, {"02-29-2024", 2460370},
        {"10-15-1582", 2299161}, {"12-17-2026", 2461392}, {"ab-cd-efgh", 1721028},  // nothing numeric: the formula on
                                                                                    // 0, 0, 0
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateToDayNumber(text), expected) << text;
}

TEST_F(LeagueHelpers, ClassIsTheHighestWhoseEndReachesTheAverage) {
    league.ClassCount = 4;
    // Each value is the upper end of a class, in falling order. An average of 180 is within 300
    // and 200 but above 170, so it falls in class 2. Exactly 170 still reaches the third end and
    // gives class 3.
    league.ClassEnds = {300, 200, 170, 150};
    struct Case {
        float Average;
        int Class;
    };
    // Both edges are covered: 301 is above every end and stays in class 1, and 100 is below all of
    // them and goes to the last class.
    const Case cases[] = {{210, 1}, {200, 2}, {180, 2}, {170.5f, 2}, {170, 3}, {151, 3}, {150, 4}, {100, 4}, {301, 1}};
    for (const Case& c : cases) {
        league.StatTable[7][StatCurrentAverage] = c.Average;
        EXPECT_EQ(ClassifyByAverage(7), c.Class) << c.Average;
    }
    // The four ends stay in place, but ClassCount limits how many are considered, so 100 now gives
    // class 1 instead of 4.
    league.ClassCount = 1;
    league.StatTable[7][StatCurrentAverage] = 100;
    EXPECT_EQ(ClassifyByAverage(7), 1);
}

// The result is the base minus the average, times the percent, with the fraction cut and the
// table's maximum applied. For average 151 in table 1 that is 49 x 90 percent = 44.1, giving 44.
// An average at or above the base gives 0, not a negative handicap.
TEST_F(LeagueHelpers, HandicapIsAPercentOfTheDifferenceCutAndCapped) {
    league.ScratchBase = {180, 200, 700};
    league.HandicapPercent = {80, 90, 33};
    league.HandicapMaximum = {80, 80, 200};
    struct Case {
        int Average, Table, Handicap;
    };
    // The average of -20 gives a difference of 200 and 80 percent of it is 160, so the maximum of
    // 80 applies. A table number outside 0 to 2 gives 0.
    const Case cases[] = {
        {151, 1, 44},                              // 44.1
        {150, 1, 45},  {100, 1, 80},               // 90 capped
        {200, 1, 0},   {250, 1, 0},  {173, 0, 5},  // 80 percent of 7 = 5.6
        {180, 0, 0},   {-20, 0, 80}, {670, 2, 9},  // 33 percent of 30 = 9.9
        {100, 2, 198},                             // 33 percent of 600, just under the cap
        {100, 3, 0},   {100, -1, 0},               // no such table
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeHandicap(c.Average, c.Table), c.Handicap) << c.Average << "/" << c.Table;
}

TEST_F(LeagueHelpers, RoundAverageReadsSevenDigitsThenCutsOrRoundsHalfUp) {
    struct Case {
        int Decimals, RoundUp;
        float Value, Expected;
    };
    // Whole numbers below ten million are their own seven digits; above, seven digits cut them (12345678).
    const Case cases[] = {
        {0, 0, 180.7f, 180},     {0, 0, 180.99999f, 181},  // seven digits: 181
        {0, 0, 180.9999f, 180},  {0, 1, 180.5f, 181},     {0, 1, 180.4f, 180},    {0, 1, 180.0f, 180},
        {1, 1, 180.66f, 180.7f}, {1, 0, 180.66f, 180.6f}, {1, 0, 180.7f, 180.7f},  // 180.69999 as a single, 180.7 in
                                                                                   // seven digits
        {1, 1, 180.0f, 180},     {0, 0, 9999999.0f, 9999999.0f}, {0, 0, -250.0f, -250.0f},
        {0, 0, 12345678.0f, 12345680.0f}, {0, 1, 16777215.0f, 16777220.0f},
    };
    for (const Case& c : cases) {
        // GameParameters[2] holds the number of decimals and GameParameters[3] chooses rounding
        // (1) or cutting (0), so both must be set before each call.
        league.GameParameters[2] = c.Decimals;
        league.GameParameters[3] = c.RoundUp;
        EXPECT_EQ(RoundAverage(c.Value), c.Expected) << c.Value << " " << c.Decimals << "/" << c.RoundUp;
    }
}

TEST_F(LeagueHelpers, RoundToDecimalsHasNoSevenDigitStep) {
    struct Case {
        float Value;
        int Decimals, RoundUp;
        float Expected;
    };
    // Cutting goes downward, not toward zero: -1.25 with one decimal becomes -12.5, then -13,
    // giving -1.3. The 0.7 case gives 0.6 here, whereas RoundAverage keeps 180.7 thanks to its
    // seven-digit step, so the two functions cannot replace each other.
    const Case cases[] = {
        {6.6666665f, 1, 1, 6.7f}, {2.25f, 1, 0, 2.2f},     {2.25f, 1, 1, 2.3f},
        {0.7f, 1, 0, 0.6f},  // 0.69999999 x 10 is cut to 6
        {-1.25f, 1, 0, -1.3f},    {180.66f, 0, 1, 181.0f}, {180.66f, 2, 0, 180.66f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToDecimals(c.Value, c.Decimals, c.RoundUp), c.Expected) << c.Value << " " << c.Decimals;
}

// The gain is divided by the start and rounded through RoundToDecimals: 10 / 150 is 6.67 percent,
// giving 6.7. A start of 0 or less, or a current average that is not higher, gives 0, which also
// avoids a division by zero.
TEST_F(LeagueHelpers, PercentImprovedIsRoundedHalfUpToOneDecimal) {
    struct Case {
        int Start, Current;
        float Expected;
    };
    const Case cases[] = {
        {150, 160, 6.7f}, {100, 150, 50.0f}, {150, 151, 0.7f}, {120, 125, 4.2f},
        {3, 4, 33.3f},    {400, 401, 0.3f},  // 0.25 rounds up
        {0, 160, 0},      {160, 160, 0},     {170, 160, 0},    {-5, 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputePercentImproved(c.Start, c.Current), c.Expected) << c.Start;
}

TEST_F(LeagueHelpers, PetersonPointsArePinsOverTheSetSize) {
    league.StatTable[5][StatTotalPins] = 1001;
    league.StatTable[5][StatPinsPlusHandicap] = 1250;
    league.PetersonSetSize = {25, 20, 3};
    league.PetersonBonus = 1;
    struct Case {
        int Basis, Recipients, Table;
        float Expected;
    };
    // PetersonRecipients 1 gives 0 for table 0 but pays table 2, and 2 does the reverse for table
    // 2 and pays table 1. With 0 all three tables pay.
    const Case cases[] = {
        {0, 0, 0, 40.04f}, {0, 0, 1, 50.05f},      {0, 0, 2, 333.66666f},  // not rounded
        {1, 0, 0, 50.0f},  {1, 3, 2, 1250.0f / 3},                         // basis 1: pins plus handicap
        {0, 1, 0, 0},      {0, 1, 2, 333.66666f},                          // teams only
        {0, 2, 2, 0},      {0, 2, 1, 50.05f},                              // players only
        {0, 0, 3, 0},                                                      // no such table
    };
    for (const Case& c : cases) {
        league.PetersonBasis = c.Basis;
        league.PetersonRecipients = c.Recipients;
        EXPECT_FLOAT_EQ(ComputePetersonPoints(5, c.Table), c.Expected) << c.Basis << c.Recipients << c.Table;
        // The first check allows a small float difference; this one demands the exact value of a
        // double division narrowed once to float. The column is 10 for basis 0 and 12 for basis 1.
        // The branch for 0 avoids reading a set size for table 3, which does not exist.
        EXPECT_EQ(ComputePetersonPoints(5, c.Table),
                  c.Expected == 0 ? 0.0f
                                  : static_cast<float>(static_cast<double>(league.StatTable[5][10 + 2 * c.Basis]) /
                                                       league.PetersonSetSize[c.Table]));
    }
    league.PetersonRecipients = 0;
    league.PetersonBasis = 0;
    // A set size of 0 must give 0 points instead of a division by zero.
    league.PetersonSetSize[0] = 0;
    EXPECT_EQ(ComputePetersonPoints(5, 0), 0);
    // The valid size is restored first, so the 0 that follows can come only from PetersonBonus
    // being off and not from the divisor.
    league.PetersonSetSize[0] = 25;
    league.PetersonBonus = 0;
    EXPECT_EQ(ComputePetersonPoints(5, 0), 0);
}

TEST_F(LeagueHelpers, PointsWonAndLostAgainstThePossiblePoints) {
    // Defaults: 1 point a game, 1 for the series, 3 games: 4 possible for a player, 4 for a team.
    league.StatTable[9][StatPointsWon] = 10;
    league.StatTable[9][StatPointsLost] = 2;
    // Points are added to what the row holds, and the lost points are the possible ones minus
    // those won: 4 - 3 = 1 raises the 2 to 3. The last argument selects the kind of row, 0 for a
    // team and 1 or 2 here for a player.
    AddPointsWonLost(3, 9, 2);
    EXPECT_EQ(league.StatTable[9][StatPointsWon], 13);
    EXPECT_EQ(league.StatTable[9][StatPointsLost], 3);

    // Team row without match points: the team's possible points plus the size of HighGamePoints.
    league.HighGamePoints = -2;
    // HighGamePoints counts by its size, so -2 adds 2: 4 + 2 - 2.5 = 3.5 lost.
    AddPointsWonLost(2.5f, 8, 0);
    EXPECT_EQ(league.StatTable[8][StatPointsWon], 2.5f);
    EXPECT_EQ(league.StatTable[8][StatPointsLost], 3.5f);

    // Both match point options: the players' possible points count PlayersPerWeek times.
    league.MatchPointOptions = {1, 1};
    league.PlayersPerWeek = 5;
    league.HighGamePoints = 0;
    league.PointsPerGamePlayer = 2;  // players: 2 x 3 + 1 = 7
    AddPointsWonLost(10, 7, 0);
    // Five players with 7 possible points each make 35, the team adds its own 4, and the 10 points
    // won leave 29 lost.
    EXPECT_EQ(league.StatTable[7][StatPointsLost], 5 * 7 + 4 - 10);
    // With the second option off, the players' share drops out entirely and the possible points
    // are back to the team's 4.
    league.MatchPointOptions = {1, 0};
    AddPointsWonLost(0, 6, 0);
    EXPECT_EQ(league.StatTable[6][StatPointsLost], 4);

    // A forfeit record adds nothing to a player while the forfeit wins automatically.
    league.ScoreRecord.PlayerType = PlayerForfeit;
    AddPointsWonLost(3, 5, 1);
    EXPECT_EQ(league.StatTable[5][StatPointsWon], 0);
    EXPECT_EQ(league.StatTable[5][StatPointsLost], 0);
    AddPointsWonLost(3, 4, 0);  // the team row still counts
    EXPECT_EQ(league.StatTable[4][StatPointsWon], 3);
    // Without the automatic win the same forfeit record is booked like any other: 7 possible minus
    // 3 won gives 4 lost.
    league.AutoWinOnForfeit = 0;
    AddPointsWonLost(3, 5, 1);
    EXPECT_EQ(league.StatTable[5][StatPointsLost], 4);
}

// The two maps undo each other for positions 0 to 9 and the ten codes listed. Everything else maps
// to 0, which is also the valid pair of position 0 and code 0, so a result of 0 does not prove
// that the input was known.
TEST_F(LeagueHelpers, AwardCodeMapsAreInverse) {
    const int codes[10] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7};
    for (int position = 0; position <= 9; ++position) {
        EXPECT_EQ(MapPositionToAwardCode(position), codes[position]);
        EXPECT_EQ(MapAwardCodeToPosition(codes[position]), position);
        EXPECT_EQ(MapAwardCodeToPosition(MapPositionToAwardCode(position)), position);
    }
    for (int other : {-1, 10, 28}) EXPECT_EQ(MapPositionToAwardCode(other), 0) << other;
    for (int other : {8, 10, 12, 28, -1, -11}) EXPECT_EQ(MapAwardCodeToPosition(other), 0) << other;

    // The filler 99 is not one of the codes, so an entry that was skipped would show. Entry 10
    // must keep it, because the defaults cover entries 0 to 9 only.
    league.AwardPriority.fill(99);
    SetDefaultAwardPriority();
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(league.AwardPriority[i], codes[i]);
    EXPECT_EQ(league.AwardPriority[10], 99);
}

TEST_F(LeagueHelpers, LettersAndWholeNumberTexts) {
    EXPECT_EQ(NumberToLetter(1), "A");
    EXPECT_EQ(NumberToLetter(2), "B");
    EXPECT_EQ(NumberToLetter(26), "Z");
    EXPECT_EQ(NumberToText(12), "12");
    EXPECT_EQ(NumberToText(-5), "-5");
    EXPECT_EQ(NumberToText(0), "0");
}

// The number is first turned into at most seven significant digits and then padded on the left to
// the width. A text that is too long keeps its leftmost characters, so 1234.5 in width 3 reads
// "123"; callers must choose a width that fits the value.
TEST_F(LeagueHelpers, NumberTextsAreSevenDigitsRightAligned) {
    struct Case {
        float Value;
        int Width;
        const char* Expected;
    };
    const Case cases[] = {
        {1234.5f, 3, "123"},
        {5, 4, "   5"},
        {180.66667f, 9, " 180.6667"},
        {12.0f, 2, "12"},
        {-5, 3, " -5"},
        {0.5f, 4, " 0.5"},
        {1234567.5f, 8, " 1234568"},  // a tie at the seventh digit goes to the even neighbour
        {1234568.5f, 8, " 1234568"},
        {5, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumberRight(c.Value, c.Width), c.Expected) << c.Value;
}

// SingleText gives the bare digits without padding, while BlankNumber puts a blank where a minus
// sign would stand, so 7 and -5 take the same width.
TEST_F(LeagueHelpers, SinglesInTextsHaveSevenDigitsAndLabelsABlankSign) {
    EXPECT_EQ(SingleText(180.66667f), "180.6667");
    EXPECT_EQ(SingleText(12.0f), "12");
    EXPECT_EQ(SingleText(0.5f), "0.5");
    EXPECT_EQ(BlankNumber(7), " 7");
    EXPECT_EQ(BlankNumber(-5), "-5");
    EXPECT_EQ(BlankNumber(0), " 0");
}

TEST_F(LeagueHelpers, MoneyTextsHaveTwoDecimalsAndThousandsSeparators) {
    struct Case {
        float Value;
        int Width, Dollar;
        const char* Expected;
    };
    // The width includes the dollar sign, separators and minus sign, with the minus in front of
    // the dollar. Ties are judged on the value the float really holds: 0.125 is exactly half a
    // cent and goes to 0.12, while 0.375 goes to 0.38.
    const Case cases[] = {
        {1234.5f, 10, 1, " $1,234.50"},
        {1234.5f, 8, 0, "1,234.50"},
        {1234567.25f, 14, 1, " $1,234,567.25"},
        {100, 7, 1, "$100.00"},
        {0, 5, 1, "$0.00"},
        {0.5f, 6, 0, "  0.50"},
        {0.125f, 5, 0, " 0.12"},  // exact halves of a cent go to the even neighbour
        {0.375f, 5, 0, " 0.38"},
        {-5, 7, 1, " -$5.00"},
        {1234.5f, 4, 1, "$1,2"},            // cut to the width
        {999999.9f, 11, 0, " 999,999.88"},  // 999999.875 as a single
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMoneyRight(c.Value, c.Width, c.Dollar), c.Expected) << c.Value;
}

TEST_F(LeagueHelpers, LeadingNumberOfATextRoundsHalvesToEven) {
    // Reading skips a leading blank and stops at the first character that cannot continue the
    // number, so " 12abc" gives 12. An exponent is accepted, and a text without digits gives 0.
    const std::pair<const char*, int> cases[] = {{" 12abc", 12}, {"abc", 0}, {"2.5", 2},    {"3.5", 4}, {"-7", -7},
                                                 {"", 0},        {".", 0},   {"1e3", 1000}, {"+4", 4},  {"0.4", 0}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(LeadingWholeNumberOfText(text), expected) << text;
    // The unrounded variant keeps the fraction, which LeadingWholeNumberOfText would round away.
    EXPECT_EQ(LeadingNumberOfText(".5"), 0.5);
}

TEST_F(LeagueHelpers, EveryHelperWritesItsNameToTheTrace) {
    program.ProgramTrace = 1;
    int index = 0, team = 0, slot = 0;
    // Each entry is expected to add exactly one line, its own name, in the order of this table. A
    // helper that begins to call another traced helper with these arguments needs a changed
    // expectation.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"IsTeamSlotActive", [] { IsTeamSlotActive(1); }},
        {"FindPlayerByName", [&] { FindPlayerByName("X", index, team, slot); }},
        {"GetOpponentName", [] { GetOpponentName(1); }},
        {"IsTeamScheduled", [] { IsTeamScheduled(1); }},
        {"GetWeekDate", [] { GetWeekDate(1); }},
        {"DateToDayNumber", [] { DateToDayNumber("01-01-2000"); }},
        {"ClassifyByAverage", [] { ClassifyByAverage(1); }},
        {"ComputeHandicap", [] { ComputeHandicap(150, 0); }},
        {"RoundAverage", [] { RoundAverage(1); }},
        {"ComputePetersonPoints", [] { ComputePetersonPoints(1, 0); }},
        {"AddPointsWonLost", [] { AddPointsWonLost(1, 1, 1); }},
        {"MapPositionToAwardCode", [] { MapPositionToAwardCode(1); }},
        {"MapAwardCodeToPosition", [] { MapAwardCodeToPosition(1); }},
        {"NumberToLetter", [] { NumberToLetter(1); }},
        {"NumberToText", [] { NumberToText(1); }},
        {"FormatNumberRight", [] { FormatNumberRight(1, 2); }},
        {"FormatMoneyRight", [] { FormatMoneyRight(1, 2, 0); }},
    };
    std::string expected;
    for (const auto& [name, call] : calls) {
        call();
        expected += "\"" + std::string(name) + "\"\r\n";
    }
    // Helpers that call others: their own name comes first.
    CountActiveTeams(1);
    // A limit of 1 looks at a single slot, which accounts for the one nested line.
    expected += "\"CountActiveTeams\"\r\n\"IsTeamSlotActive\"\r\n";
    ComputePercentImproved(150, 160);
    expected += "\"ComputePercentImproved\"\r\n\"RoundToDecimals\"\r\n";
    SetDefaultAwardPriority();
    // A single MapPositionToAwardCode line is expected here, although the call fills ten entries.
    expected += "\"SetDefaultAwardPriority\"\r\n\"MapPositionToAwardCode\"\r\n";
    // The whole file is compared, so an extra, missing or reordered line fails the test. Each name
    // is in double quotes and ends with a carriage return and line feed.
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")), expected);
}
