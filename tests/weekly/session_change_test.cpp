// Session change of a split season: the closing and next session's tables, the resets by scope and column,
// the team rows recomputed afterwards, and re-classification.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"
#include "weekly/session_change.h"

namespace {

constexpr int TeamOne = 1, TeamTwo = 2, DroppedTeam = 3;
const std::vector<int> TeamOnePlayers = {11, 12}, TeamTwoPlayers = {21, 22};
constexpr int Sub = 51;
const std::vector<int> EveryName = {1, 2, 3, 11, 12, 21, 22, 51};

// The shift works on an unsigned 1, so Bit(31) is well defined.
uint32_t Bit(int bit) {
    return 1u << bit;
}
// Column bits used by the scope cases: high game (0), points won (7, with points lost 15), games (14).
const uint32_t ColumnBits = Bit(11 + 0) | Bit(11 + 7) | Bit(11 + 14);

// Two teams of two bowlers under individual handicaps, a dropped third slot and one substitute; session 1 of
// two closes at week 5. Every statistic holds a distinct value 100 x name + column unless set below.
class SessionChangeTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "SPLITLG";
        league.PlayersPerTeam = 2;
        league.PlayersPerWeek = 2;
        league.TeamCount = 2;
        league.TeamSlotCount = 3;
        league.PairsPerWeek = 1;
        league.NameCount = 60;
        league.HandicapMethod = 0;
        // A roster row starts with the team's own index, followed by its bowlers. Where the first
        // bowler entry repeats the team's index, as for slot 3, the slot is dropped.
        league.RosterTable[TeamOne] = {TeamOne, 11, 12};
        league.RosterTable[TeamTwo] = {TeamTwo, 21, 22};
        league.RosterTable[DroppedTeam] = {DroppedTeam, DroppedTeam};
        league.SubCount = 1;
        league.SubList[1] = Sub;
        league.SessionCount = 2;
        league.CurrentSession = 1;
        // The sign carries the choice: -5 asks for a reset at the change, +5 for a plain copy.
        league.SessionStart[1] = -5;
        league.ClassCount = 2;
        league.ClassEnds[0] = 300;
        league.ClassEnds[1] = 165;
        // Runs before SetBowler and the team loop, which overwrite only some of the columns. Name
        // 12, column 7 becomes 1207, so a value that ends up in the wrong cell stands out.
        for (int name : EveryName)
            for (int c = 0; c <= 27; ++c) league.StatTable[name][c] = static_cast<float>(100 * name + c);
        //              start, current, handicap, sex, class
        SetBowler(11, 150, 160, 20, 1, 1);
        // Each bowler starts in the class the averages do not give: 12 has 175, above 165 and so
        // class 1, but stands in class 2. A skipped re-classification therefore shows.
        SetBowler(12, 170, 175, 4, 0, 2);
        SetBowler(21, 140, 131, 39, 1, 1);
        SetBowler(22, 180, 190, 0, 0, 2);
        SetBowler(Sub, 120, 130, 45, 0, 1);
        // The rosters cannot produce 999, so a team row still holding it was not recomputed. 3 -
        // team gives places 2 and 1, which must survive the change.
        for (int team : {TeamOne, TeamTwo}) {
            StatRow& row = league.StatTable[team];
            row[StatStartingAverage] = row[StatCurrentAverage] = row[StatHandicap] = 999;
            row[StatPercentImproved] = 99;
            row[StatSexOrPosition] = static_cast<float>(3 - team);
            row[StatClassification] = 1;
        }
        // Copied last: a cell set after this line would look like a change made by the tested
        // code.
        closing = league.StatTable;
    }

    static void SetBowler(int name, float start, float current, float handicap, float sex, float classNumber) {
        StatRow& row = league.StatTable[name];
        row[StatStartingAverage] = start;
        row[StatCurrentAverage] = current;
        row[StatHandicap] = handicap;
        row[StatSexOrPosition] = sex;
        row[StatClassification] = classNumber;
    }

    // The next session's table as the file holds it; the table in memory is put back afterwards.
    StatTableType NextSessionTable() {
        // ReadSessionStatistics loads into league.StatTable itself. Without the save and restore,
        // later checks of the closing table would look at session 2's rows.
        const StatTableType inMemory = league.StatTable;
        ReadSessionStatistics(2);
        StatTableType next = league.StatTable;
        league.StatTable = inMemory;
        return next;
    }

    static void ExpectRowsEqual(const StatTableType& actual, const StatTableType& expected, int name) {
        for (int c = 0; c <= 27; ++c) EXPECT_EQ(actual[name][c], expected[name][c]) << "name " << name << " col " << c;
    }

    StatTableType closing{};
};

// Columns 0, 7 and 14 are the ones in ColumnBits, and 15 is cleared along with 7. Columns 8, 9, 11
// and 13 are in neither list because team rows get them recomputed whatever the scope.
void ExpectColumnsResetOrKept(const StatRow& row, const StatRow& before, bool reset, int name) {
    for (int c : {0, 7, 14, 15}) EXPECT_EQ(row[c], reset ? 0.0f : before[c]) << "name " << name << " col " << c;
    for (int c : {1, 2, 3, 4, 5, 6, 10, 12, 16, 17, 18, 27})
        EXPECT_EQ(row[c], before[c]) << "name " << name << " col " << c;
}

// Averages compare exactly because they are cut to whole pins: 335 / 2 = 167.5 gives 167. The
// improvement comes from the uncut sums, 15 / 320 = 4.6875 percent, rounded to 4.7; taken from 167
// and 160 it would be 4.4.
void ExpectTeamRecomputed(const StatRow& row, float start, float current, float handicap, float improved) {
    EXPECT_EQ(row[StatStartingAverage], start);
    EXPECT_EQ(row[StatCurrentAverage], current);
    EXPECT_FLOAT_EQ(row[StatHandicap], handicap);
    EXPECT_FLOAT_EQ(row[StatPercentImproved], improved);
}

struct ScopeCase {
    uint32_t ScopeBits;
    const char* ScopeText;
    bool Teams;
    bool Players;  // roster players and substitutes
};

TEST_F(SessionChangeTest, ResetScopeFollowsTheHighestScopeBitAndDefaultsToTeamsAndPlayers) {
    // Bits 7 and 8 together mean players, not both groups; both groups need bit 9 or no scope bit
    // at all.
    const ScopeCase cases[] = {
        {Bit(7), "teams", true, false},
        {Bit(8), "players", false, true},
        {Bit(9), "teams and players", true, true},
        {0, "teams and players", true, true},
        {Bit(7) | Bit(8), "players", false, true},
        {Bit(7) | Bit(9), "teams and players", true, true},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.ScopeText + std::string(" bits ") + std::to_string(c.ScopeBits));
        league.StatTable = closing;
        league.StatResetOptions = static_cast<int32_t>(c.ScopeBits | ColumnBits);
        services.ExpectBox(kit::IdOk, "STATISTICS RESET");

        PrepareNextSession(1);

        // Calling back() on an empty vector is undefined, hence ASSERT. The last box is this
        // case's, whatever earlier cases have shown.
        ASSERT_FALSE(services.Shown.empty());
        const ShownBox& box = services.Shown.back();
        EXPECT_EQ(box.Caption, "STATISTICS RESET");
        EXPECT_EQ(box.Text, "The statistics for " + std::string(c.ScopeText) +
                                " are being reset for the next session as you specified in the split season setup.");
        EXPECT_EQ(box.Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
        for (int name : EveryName) ExpectRowsEqual(league.StatTable, closing, name);  // closing table is back
        EXPECT_EQ(league.CurrentSession, 1);

        const StatTableType next = NextSessionTable();
        for (int team : {TeamOne, TeamTwo}) ExpectColumnsResetOrKept(next[team], closing[team], c.Teams, team);
        for (int name : {11, 12, 21, 22, Sub}) ExpectColumnsResetOrKept(next[name], closing[name], c.Players, name);
        for (int name : {11, 12, 21, 22, Sub}) {
            // Unchanged even with players in scope: ColumnBits lacks bit 19, and this test does
            // not ask for re-classification.
            EXPECT_EQ(next[name][StatStartingAverage], closing[name][StatStartingAverage]);
            EXPECT_EQ(next[name][StatClassification], closing[name][StatClassification]);
        }
        ExpectRowsEqual(next, closing, DroppedTeam);
        // Team rows always recomputed from their rosters: sums 320/335 and 320/321, handicaps 24 and 39.
        ExpectTeamRecomputed(next[TeamOne], 160, 167, 24, 4.7f);
        ExpectTeamRecomputed(next[TeamTwo], 160, 160, 39, 0.3f);
        EXPECT_EQ(next[TeamOne][StatSexOrPosition], 2.0f);
        EXPECT_EQ(next[TeamTwo][StatSexOrPosition], 1.0f);
    }
}

TEST_F(SessionChangeTest, StartingAveragesCarryOverAndBowlersAreReclassified) {
    // Players scope, with the bits for starting averages (column 8, bit 19), total pins (column
    // 10) and games (column 14).
    league.StatResetOptions = static_cast<int32_t>(Bit(8) | Bit(19) | Bit(11 + 10) | Bit(11 + 14));
    league.SessionResetClass[1] = 1;
    services.ExpectBox(kit::IdOk, "players");

    PrepareNextSession(1);

    const StatTableType next = NextSessionTable();
    // Each new start is the closing current average, also where that fell: bowler 21 goes from 140
    // to 131.
    const float starts[][2] = {{11, 160}, {12, 175}, {21, 131}, {22, 190}, {Sub, 130}};
    for (const auto& s : starts) {
        const int name = static_cast<int>(s[0]);
        EXPECT_EQ(next[name][StatStartingAverage], s[1]) << name;
        EXPECT_EQ(next[name][StatTotalPins], 0.0f) << name;
        EXPECT_EQ(next[name][StatGamesPlayed], 0.0f) << name;
        // The average stays although pins and games are now 0; it is not worked out again from
        // them.
        EXPECT_EQ(next[name][StatCurrentAverage], closing[name][StatCurrentAverage]) << name;
    }
    // Teams are out of the scope, but their rows follow the new starting averages: no improvement left.
    EXPECT_EQ(next[TeamOne][StatTotalPins], closing[TeamOne][StatTotalPins]);
    ExpectTeamRecomputed(next[TeamOne], 167, 167, 24, 0);
    ExpectTeamRecomputed(next[TeamTwo], 160, 160, 39, 0);
    // Class ends 300 and 165: an average of 165 or less is class 2.
    const float classes[][2] = {{11, 2}, {12, 1}, {21, 2}, {22, 1}, {Sub, 2}, {TeamOne, 1}, {TeamTwo, 2}};
    // Re-classification has to follow the recomputing of the team rows: TeamTwo gets class 2
    // through its new average of 160, while the 999 of its closing row would have put it in class
    // 1.
    for (const auto& k : classes)
        EXPECT_EQ(next[static_cast<int>(k[0])][StatClassification], k[1]) << static_cast<int>(k[0]);
    ExpectRowsEqual(next, closing, DroppedTeam);
    for (int name : EveryName) ExpectRowsEqual(league.StatTable, closing, name);
}

TEST_F(SessionChangeTest, SessionStartWithoutResetCopiesTheClosingTableSilently) {
    league.SessionStart[1] = 5;
    league.SessionResetClass[1] = 1;
    // Scope, columns, starting averages and extras are all asked for, yet the positive session
    // start overrules them. Even the team rows keep their 999.
    league.StatResetOptions = static_cast<int32_t>(Bit(9) | ColumnBits | Bit(19) | Bit(30));

    PrepareNextSession(1);

    EXPECT_TRUE(services.Shown.empty());
    const StatTableType next = NextSessionTable();
    for (int name : EveryName) ExpectRowsEqual(next, closing, name);
    for (int name : EveryName) ExpectRowsEqual(league.StatTable, closing, name);
    // Both sessions lie in the file: 2 x 2100 x 28 cells of 4 bytes, the second ending at name 59.
    EXPECT_EQ(ReadBytes(DataFile("SPLITLG.DT2")).size(), 4u * (58800u + 28u * 60u));
}

TEST_F(SessionChangeTest, NoSessionFollowsTheLastOne) {
    // Slot 12 even asks for a reset, but the change is carried out neither for 12 nor for 0.
    league.SessionStart[12] = -5;
    PrepareNextSession(12);
    PrepareNextSession(0);
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFile("SPLITLG.DT2")));
    for (int name : EveryName) ExpectRowsEqual(league.StatTable, closing, name);
}

// ---- Column bits -------------------------------------------------------------------------------------------

TEST_F(SessionChangeTest, EachColumnBitResetsItsOwnColumn) {
    // Column 8 is left out because its bit copies a value instead of clearing one; 9, 11 and 13
    // because no bit resets them.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 14}) {
        SCOPED_TRACE("column " + std::to_string(c));
        league.StatTable = closing;
        // No scope bit is set: ResetStatColumns acts on the name it is given and goes by the
        // column bits, while PrepareNextSession applies the scope.
        league.StatResetOptions = static_cast<int32_t>(Bit(11 + c));
        ResetStatColumns(11);
        for (int k = 0; k <= MaxStatColumn; ++k) {
            const bool cleared = k == c || (c == StatPointsWon && k == StatPointsLost);
            EXPECT_EQ(league.StatTable[11][k], cleared ? 0.0f : closing[11][k]) << "col " << k;
        }
        ExpectRowsEqual(league.StatTable, closing, 12);
    }
}

TEST_F(SessionChangeTest, StartingAverageAndExtraStatisticBitsAndColumnsNeverReset) {
    league.StatTable[11][StatSnapshot] = 42;
    // Bit 19 moves the current average into the start, so 150 becomes 160 rather than 0. The 42 in
    // column 28 has to stay.
    league.StatResetOptions = static_cast<int32_t>(Bit(19));
    ResetStatColumns(11);
    for (int k = 0; k <= MaxStatColumn; ++k)
        EXPECT_EQ(league.StatTable[11][k], k == StatStartingAverage ? 160.0f : (k == 28 ? 42.0f : closing[11][k]));

    league.StatTable = closing;
    league.StatResetOptions = static_cast<int32_t>(Bit(30));
    ResetStatColumns(TeamOne);
    for (int k = 0; k <= 27; ++k)
        EXPECT_EQ(league.StatTable[TeamOne][k], k >= StatFirstExtra ? 0.0f : closing[TeamOne][k]) << k;

    // Percent improved, current average, handicap, points lost alone, sex or standing and class are never
    // reset, nor does any other bit touch a column.
    league.StatTable = closing;
    league.StatResetOptions =
        static_cast<int32_t>(Bit(7) | Bit(8) | Bit(9) | Bit(10) | Bit(11 + 9) | Bit(11 + 11) | Bit(11 + 13) |
                             Bit(11 + 15) | Bit(11 + 16) | Bit(11 + 17) | Bit(29) | Bit(31));
    for (int name : {TeamOne, 11, Sub}) ResetStatColumns(name);
    for (int name : EveryName) ExpectRowsEqual(league.StatTable, closing, name);

    // Indices just outside the table on either side. There is no assertion; the calls only have to
    // return normally.
    ResetStatColumns(-1);
    ResetStatColumns(MaxNameIndex + 1);
}

// ---- Re-classification -------------------------------------------------------------------------------------

float StoredCell(const std::string& bytes, int session, int name, int column) {
    // A session block is 2100 names of 28 cells, 58800 in all. Session 2, name 12, column 17 lies
    // at 4 x (58800 + 336 + 17) = 236612. With 28 cells a row, column 28 has no place in the file.
    const std::size_t offset = 4u * (58800u * static_cast<std::size_t>(session - 1) + 28u * name + column);
    // Returned when the file ends before the cell; no check below expects -1, so a short file
    // fails.
    float value = -1;
    if (bytes.size() >= offset + 4) std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

TEST_F(SessionChangeTest, ReclassifyAllPlayersSetsEveryRosterNameAndSubAndWritesOnRequest) {
    // The write goes to the current session's block, which StoredCell then reads as session 2.
    league.CurrentSession = 2;
    ReclassifyAllPlayers(0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("SPLITLG.DT2")));
    // Team rows keep their 999 current averages: above every class end, so class 1.
    const float classes[][2] = {{11, 2}, {12, 1}, {21, 2}, {22, 1}, {Sub, 2}, {TeamOne, 1}, {TeamTwo, 1}};
    for (const auto& k : classes)
        EXPECT_EQ(league.StatTable[static_cast<int>(k[0])][StatClassification], k[1]) << static_cast<int>(k[0]);
    EXPECT_EQ(league.StatTable[DroppedTeam][StatClassification], closing[DroppedTeam][StatClassification]);

    // Dropping 12 from 175 to 150 turns class 1 into class 2. The 2 found in the file therefore
    // shows that the class was set anew before the write.
    league.StatTable[12][StatCurrentAverage] = 150;
    ReclassifyAllPlayers(1);
    const std::string bytes = ReadBytes(DataFile("SPLITLG.DT2"));
    ASSERT_EQ(bytes.size(), 4u * (58800u + 28u * 60u)) << "only session 2's cells are written";
    EXPECT_EQ(StoredCell(bytes, 2, 12, StatClassification), 2.0f);
    EXPECT_EQ(StoredCell(bytes, 2, 22, StatClassification), 1.0f);
    EXPECT_EQ(StoredCell(bytes, 2, Sub, StatClassification), 2.0f);
    // An average in the file shows that whole rows are written, not just the class column.
    EXPECT_EQ(StoredCell(bytes, 2, 11, StatCurrentAverage), 160.0f);
}

}  // namespace
