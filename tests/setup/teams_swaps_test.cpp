/*
 * Drives the swap and drop commands of the teams editor through its grid and checks what they
 * leave in memory, on screen and in the league files. A swap takes two choices in the To Do
 * column: the first marks a player in teamsEditor.Values.FormState and locks the grid, the second
 * asks, exchanges the places, saves and rebuilds. Other tests call ExchangeSwapPlaces directly,
 * without grid or boxes. Message boxes are scripted: services.ExpectBox queues an answer before
 * the typing that raises the box, and services.Shown keeps what appeared.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "setup/teams_fixture.h"
#include "setup/teams_swaps.h"
#include "store/team_averages.h"

namespace {

using TeamsSwaps = TeamsLeague;
using TeamsDrops = TeamsLeague;

// Line n (from 1) of a text file.
std::string FileLine(const std::string& bytes, int n) {
    // Each step jumps past one line end, so after n - 1 steps at stands on the first character of
    // line n; the text must hold that many line ends. A last line without a line end works too,
    // because the npos length is cut at the end of the text.
    std::size_t at = 0;
    for (int line = 1; line < n; ++line) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

// The roster file's line of RosterTable(slot, position); substitutes follow the 2100 roster lines.
int RosterLine(int slot, int position) {
    return slot == 0 ? 2100 + position : (slot - 1) * 21 + position + 1;
}

struct StoredRecord {
    int Name = 0;
    PlayerWeekRecord Record;
};

// ReadScoreRecord leaves the record in the shared league.ScoreRecord and the name index in its
// argument. Both are copied out, so a caller can keep one record while later calls reuse the
// buffer.
StoredRecord ReadRecord(int week, int slot, int position) {
    StoredRecord stored;
    ReadScoreRecord(week, slot, position, stored.Name);
    stored.Record = league.ScoreRecord;
    return stored;
}

// A record with something in every field, for checking that a swap rewrites only the name index.
void PlantRecord(int week, int slot, int position, int name) {
    PlayerWeekRecord& record = league.ScoreRecord;
    record = PlayerWeekRecord{};
    record.WeekHandicap = 30;
    record.WeekPoints = 2;
    record.PlayerType = PlayerSubstitute;
    record.GameScores[0] = 150;
    record.GameScores[1] = 160;
    record.GameScores[2] = 170;
    record.ExtraStatValues[0] = 4;
    WriteScoreRecord(week, slot, position, name);
}

// Adds the steps of a swap to the league fixture. In its grid a team takes four rows, its own and
// three players, so team 2 starts at row 5 and its second player stands in row 7. Row 17 heads the
// substitutes, and the first of them is in row 18.
class TeamsSwapFlow : public TeamsLeague {
protected:
    // Chooses "Swap" in the "To Do" cell of a row and moves the cursor down.
    void ChooseSwap(int row) {
        // Type also names the cell the cursor moves to, because a choice takes effect when its
        // cell is left.
        Arrive(row, 1);
        Type("Swap", row + 1, 1);
    }
    void StartSwap(int row) {
        services.ExpectBox(kit::IdOk, "SWAPPING STARTED");
        services.ExpectBox(kit::IdOk, "SELECT THE PLAYER TO SWAP WITH");
        ChooseSwap(row);
    }
};

TEST_F(TeamsSwapFlow, TwoRosterPlayersOfDifferentTeamsChangePlacesAndTheirComingWeeks) {
    // DAN (team 2, place 2) averages 180 without handicap; ALICE (team 1, place 1) 120.
    league.StatTable[6][StatStartingAverage] = 180;
    league.StatTable[6][StatCurrentAverage] = 180;
    league.StatTable[6][StatHandicap] = 0;
    // With three weeks processed the exchange covers weeks 4 to 52. Records are planted on both
    // sides of that limit, in week 3 and in week 4.
    league.WeeksProcessed = 3;
    PlantRecord(3, 1, 1, 1);
    PlantRecord(4, 1, 1, 1);

    StartSwap(2);
    // FormState[3] marks a swap in progress, and elements 0 and 1 keep the first player's slot and
    // place. ALICE has 1 for both; a substitute, as in TwoSubstitutesStillSaveAndRebuild, gives
    // slot 0 and place 1.
    EXPECT_EQ(teamsEditor.Values.FormState[3], 1);
    EXPECT_EQ(teamsEditor.Values.FormState[0], 1);
    EXPECT_EQ(teamsEditor.Values.FormState[1], 1);
    EXPECT_EQ(teamsEditor.Values.FormState[2], 1);
    EXPECT_TRUE(grid.Locked);
    EXPECT_EQ(grid.CellText(2, 1), "Swap");
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[0].Text,
              "You selected to swap a PLAYER or SUB\r\n\r\nIf you did this by mistake then click on the CANCEL "
              "button\r\n\r\nIf it is your intention to swap then click on the OK button.");
    // The second button is the default, so a bare Enter cancels.
    EXPECT_EQ(services.Shown[0].Style, kit::MbOkCancel | kit::MbIconQuestion | kit::MbDefButton2);
    EXPECT_EQ(services.Shown[1].Text,
              "To continue swapping select the PLAYER you want to swap with \r\n\r\nALICE               ");
    EXPECT_EQ(services.Shown[1].Style, kit::MbOk);

    // Leaving the marked cell, which still reads "Swap", does nothing more.
    Arrive(2, 1);
    Type("Swap", 3, 1);
    EXPECT_EQ(services.Shown.size(), 2u);

    services.ExpectBox(kit::IdYes, "READY TO SWAP");
    ChooseSwap(7);
    ASSERT_EQ(services.Shown.size(), 3u);
    EXPECT_EQ(services.Shown[2].Text,
              "Are you sure you want to swap \r\n\r\nPLAYER ALICE\r\n\r\n with \r\n\r\nPLAYER DAN");
    EXPECT_EQ(services.Shown[2].Style, kit::MbYesNo | kit::MbIconQuestion);

    EXPECT_EQ(league.RosterTable[1][1], 6);
    EXPECT_EQ(league.RosterTable[2][2], 1);
    for (int week = 4; week <= 52; ++week) {
        EXPECT_EQ(ReadRecord(week, 1, 1).Name, 6) << week;
        EXPECT_EQ(ReadRecord(week, 2, 2).Name, 1) << week;
    }
    // The processed week keeps its player; a coming week keeps every other field.
    EXPECT_EQ(ReadRecord(3, 1, 1).Name, 1);
    const StoredRecord week4 = ReadRecord(4, 1, 1);
    EXPECT_EQ(week4.Record.WeekHandicap, 30);
    EXPECT_EQ(week4.Record.PlayerType, PlayerSubstitute);
    EXPECT_EQ(week4.Record.GameScores[2], 170);
    EXPECT_EQ(week4.Record.ExtraStatValues[0], 4);
    const std::string scores = ReadBytes(Dt5());
    EXPECT_EQ(StoredScore(scores, 52, 1, 1).NameIndex, 6);
    EXPECT_EQ(StoredScore(scores, 4, 1, 1).FirstGame, 150);

    // The teams' own rows: team 1 now (180 + 120 + 120) / 3 with handicap 0 + 48 + 48; team 2 all at 120.
    EXPECT_EQ(league.StatTable[0][StatStartingAverage], 140);
    EXPECT_EQ(league.StatTable[0][StatHandicap], 96);
    EXPECT_EQ(league.StatTable[4][StatStartingAverage], 120);
    EXPECT_EQ(league.StatTable[4][StatHandicap], 144);
    // Every league file saved: rosters and the current session's statistics.
    const std::string rosters = ReadBytes(Dt3());
    EXPECT_EQ(FileLine(rosters, RosterLine(1, 1)), "6");
    EXPECT_EQ(FileLine(rosters, RosterLine(2, 2)), "1");
    EXPECT_EQ(StoredStat(ReadBytes(Dt2()), 1, 0, StatStartingAverage), 140);

    EXPECT_EQ(grid.Rebuilds, 1);
    EXPECT_FALSE(grid.Locked);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(teamsEditor.Values.FormState[k], 0) << k;
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);  // a swap does not count as a change
    EXPECT_EQ(grid.CellText(7, 5), "ALICE               ");
}

// Each side is given as slot, place and number, with slot 0 for the substitutes. Score records
// belong to team places, so the rewriting falls on team 1, place 2, in weeks 11 to 52.
TEST_F(TeamsSwaps, RosterPlayerAndSubstituteChangePlaces) {
    league.WeeksProcessed = 10;
    // First a substitute (SUE, number 1), then BOB (team 1, place 2).
    ExchangeSwapPlaces(0, 1, 16, 1, 2, 2);
    EXPECT_EQ(league.RosterTable[1][2], 16);
    EXPECT_EQ(league.SubList[1], 2);
    for (int week : {11, 30, 52}) EXPECT_EQ(ReadRecord(week, 1, 2).Name, 16) << week;
    EXPECT_EQ(ReadRecord(10, 1, 2).Name, 2);

    // And the other way round: BOB in the team first, SUE's place second.
    ExchangeSwapPlaces(1, 2, 16, 0, 1, 2);
    EXPECT_EQ(league.RosterTable[1][2], 2);
    EXPECT_EQ(league.SubList[1], 16);
    EXPECT_EQ(ReadRecord(11, 1, 2).Name, 2);
}

// Compares raw bytes, because ReadScoreRecord would return cleaned values and hide a rewrite that
// had stored them. The records stay at their places, and the number at the front of each changes.
TEST_F(TeamsSwaps, MovedRecordsKeepEveryByteButTheNameIndex) {
    // Stored values the reader would clean up: a forfeit's game 150 (read as 0 when forfeits win), a game of
    // -140 (read as 140) and a handicap of 400 (read as 0).
    league.AutoWinOnForfeit = 1;
    PlayerWeekRecord& record = league.ScoreRecord;
    record = PlayerWeekRecord{};
    record.WeekHandicap = 400;
    record.PlayerType = PlayerForfeit;
    record.ForfeitFlag = 1;
    record.GameScores[0] = 150;
    record.GameScores[1] = -140;
    record.IncompleteGames = 5;
    record.ExtraStatValues[10] = 63;
    // One buffer goes to two places, so the records differ in the number alone: 2 in team 1, place
    // 2 and 5 in team 2, place 1.
    WriteScoreRecord(20, 1, 2, 2);
    WriteScoreRecord(20, 2, 1, 5);
    constexpr std::size_t Length = 44;
    // A week is a block of 101 x MaxPlayersPerWeek records, and teams lie 100 records apart in it.
    // Team 2, place 1 in week 20 is record 19 x 101 x MaxPlayersPerWeek + 100, times 44 bytes.
    const auto at = [](int week, int team, int position) {
        return (static_cast<std::size_t>(week - 1) * 101 * league.MaxPlayersPerWeek + (team - 1) * 100 + position - 1) *
               Length;
    };
    const std::string before = ReadBytes(Dt5());
    ExchangeSwapPlaces(1, 2, 2, 2, 1, 5);
    const std::string after = ReadBytes(Dt5());
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [team, position, name] : {std::tuple{1, 2, 5}, std::tuple{2, 1, 2}}) {
        const std::size_t offset = at(20, team, position);
        // The number is stored low byte first. The casts keep a byte above 127 from being
        // sign-extended.
        EXPECT_EQ(static_cast<unsigned char>(after[offset]) | static_cast<unsigned char>(after[offset + 1]) << 8, name);
        EXPECT_EQ(after.substr(offset + 2, Length - 2), before.substr(offset + 2, Length - 2)) << team;
    }
}

TEST_F(TeamsSwaps, SameTeamExchangesPositionsAndRecomputesTheTeamTheSame) {
    league.StatTable[1][StatCurrentAverage] = 150;
    // The average was changed by hand, so the team's row is brought up to date before the
    // snapshot. Otherwise the recalculation in the exchange could differ for that reason alone.
    RecalcTeamStats(1);
    const StatRow before = league.StatTable[0];
    ExchangeSwapPlaces(1, 1, 1, 1, 3, 3);
    EXPECT_EQ(league.RosterTable[1][1], 3);
    EXPECT_EQ(league.RosterTable[1][3], 1);
    EXPECT_EQ(ReadRecord(52, 1, 3).Name, 1);
    EXPECT_EQ(ReadRecord(52, 1, 1).Name, 3);
    EXPECT_EQ(league.StatTable[0], before);
}

// Two substitutes keep their places: SubList still reads 16, 17 afterwards. With 52 weeks
// processed there is no coming week to rewrite, so a team swap changes the roster and leaves the
// score file as it was.
TEST_F(TeamsSwaps, TwoSubstitutesOrASeasonWithoutComingWeeksWriteNoScore) {
    const std::string scores = ReadBytes(Dt5());
    ExchangeSwapPlaces(0, 1, 16, 0, 2, 17);
    EXPECT_EQ(league.SubList[1], 16);
    EXPECT_EQ(league.SubList[2], 17);
    EXPECT_EQ(ReadBytes(Dt5()), scores);

    league.WeeksProcessed = 52;
    ExchangeSwapPlaces(1, 1, 1, 2, 2, 6);
    EXPECT_EQ(league.RosterTable[1][1], 6);
    EXPECT_EQ(ReadBytes(Dt5()), scores);
}

TEST_F(TeamsSwapFlow, TwoSubstitutesStillSaveAndRebuild) {
    StartSwap(18);
    EXPECT_EQ(teamsEditor.Values.FormState[0], 0);
    EXPECT_EQ(teamsEditor.Values.FormState[1], 1);
    services.ExpectBox(kit::IdYes, "READY TO SWAP");
    WriteBytes(Dt3(), "");
    ChooseSwap(19);
    EXPECT_EQ(league.SubList[1], 16);
    EXPECT_EQ(grid.Rebuilds, 1);
    EXPECT_EQ(FileLine(ReadBytes(Dt3()), RosterLine(0, 2)), "17");
}

TEST_F(TeamsSwapFlow, SwapOnATeamRowOrTheSubstitutesHeadingIsRefused) {
    for (int row : {5, 17}) {
        // Forgets the box of the previous pass, so the count of one refers to this row.
        services.Shown.clear();
        services.ExpectBox(kit::IdOk, "Only players can be swapped");
        ChooseSwap(row);
        EXPECT_EQ(grid.CellText(row, 1), "Edit");
        ASSERT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(services.Shown[0].Text, "Only players can be swapped. Can't swap Teams or the Sub Group");
        EXPECT_EQ(services.Shown[0].Caption, "");
        EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal);
        EXPECT_EQ(teamsEditor.Values.FormState[3], 0);
    }
}

// Declining either box leads to the CANCEL SWAP question. No keeps the swap going with ALICE still
// marked; Yes clears the state, unlocks the grid and rebuilds it without touching the roster.
TEST_F(TeamsSwapFlow, CancellingTheStartOrTheExchange) {
    // Cancel at the start, then No to cancelling: the swap goes on and the cell reads "Swap" again.
    services.ExpectBox(kit::IdCancel, "SWAPPING STARTED");
    services.ExpectBox(kit::IdNo, "CANCEL SWAP");
    ChooseSwap(2);
    EXPECT_EQ(teamsEditor.Values.FormState[3], 1);
    EXPECT_EQ(grid.CellText(2, 1), "Swap");
    EXPECT_EQ(services.Shown.back().Style, kit::MbYesNo | kit::MbIconQuestion);
    EXPECT_EQ(services.Shown.back().Text, "Do you want to cancel the swapping?");

    // No to the exchange, No to cancelling: the cell reads "Edit" and the swap goes on.
    services.ExpectBox(kit::IdNo, "READY TO SWAP");
    services.ExpectBox(kit::IdNo, "CANCEL SWAP");
    ChooseSwap(7);
    EXPECT_EQ(teamsEditor.Values.FormState[3], 1);
    EXPECT_EQ(grid.CellText(7, 1), "Edit");
    EXPECT_EQ(league.RosterTable[2][2], 6);

    // "Edit" in another team's row does nothing; in the first player's team it offers the cancel. Yes ends it.
    Arrive(6, 1);
    Type("Edit", 7, 1);
    services.ExpectBox(kit::IdYes, "CANCEL SWAP");
    // Row 3 is not the marked row but lies in ALICE's team, which is enough to raise the question.
    Arrive(3, 1);
    Type("Edit", 4, 1);
    EXPECT_EQ(teamsEditor.Values.FormState[3], 0);
    EXPECT_EQ(teamsEditor.Values.FormState[2], 0);
    EXPECT_EQ(grid.Rebuilds, 1);
    EXPECT_FALSE(grid.Locked);
    EXPECT_EQ(league.RosterTable[1][1], 1);
}

// The drop is not carried out while a swap is open, and FormState[6] stays 0, whereas a drop
// declined outside a swap sets it.
TEST_F(TeamsSwapFlow, DropDuringASwapOnlyAsksToCancel) {
    StartSwap(2);
    services.ExpectBox(kit::IdNo, "CANCEL SWAP");
    Arrive(5, 1);
    Type("Drop", 6, 1);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(grid.CellText(5, 1), "Edit");
    EXPECT_EQ(teamsEditor.Values.FormState[3], 1);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

TEST_F(TeamsDrops, SubstitutesCannotBeDropped) {
    for (int row : {17, 18}) {
        services.ExpectBox(kit::IdOk, "SUBSTITUTES");
        Arrive(row, 1);
        Type("Drop", row + 1, 1);
        EXPECT_EQ(grid.CellText(row, 1), "Edit");
        EXPECT_EQ(services.Shown.back().Text, "Substitute players cannot be dropped until you start a new league.");
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    }
    EXPECT_EQ(league.SubCount, 2);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

TEST_F(TeamsDrops, DroppingATeamSavesAndRebuilds) {
    services.ExpectBox(kit::IdYes, "This entire team is about to be dropped");
    // One box for each of the team's three players, who join the two substitutes to make five.
    for (int k = 0; k < 3; ++k) services.ExpectBox(kit::IdOk, "NEW SUBSTITUTE");
    WriteBytes(Dt3(), "");
    Arrive(5, 1);
    Type("Drop", 6, 1);
    EXPECT_EQ(league.TeamCount, 3);
    EXPECT_EQ(league.SubCount, 5);
    EXPECT_EQ(teamsEditor.Values.FormState[4], 3);
    EXPECT_EQ(teamsEditor.Values.FormState[5], 5);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);
    EXPECT_EQ(grid.Rebuilds, 1);
    EXPECT_EQ(grid.CellText(5, 2), "3");
    EXPECT_EQ(grid.CellText(5, 1), "Edit");
    EXPECT_EQ(FileLine(ReadBytes(Dt3()), RosterLine(0, 4)), "6");
}

TEST_F(TeamsDrops, ADeclinedDropStillCountsAsAChange) {
    services.ExpectBox(kit::IdNo, "This entire team is about to be dropped");
    Arrive(5, 1);
    Type("Drop", 6, 1);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(grid.Rebuilds, 0);
    EXPECT_EQ(grid.CellText(5, 1), "Edit");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);
}

TEST_F(TeamsDrops, DroppingAPlayerKeepsItAsASubstitute) {
    services.ExpectBox(kit::IdYes, "This player is about to be dropped");
    Arrive(7, 1);
    Type("Drop", 8, 1);
    EXPECT_EQ(league.SubCount, 3);
    EXPECT_EQ(league.SubList[3], 6);
    EXPECT_EQ(teamsEditor.Values.FormState[5], 3);
    EXPECT_EQ(grid.Rebuilds, 1);
    // The team keeps its four rows after losing a player, so the third substitute appears in row
    // 17 + 3 = 20.
    EXPECT_EQ(grid.CellText(20, 5), "DAN                 ");
    EXPECT_EQ(FileLine(ReadBytes(Dt3()), RosterLine(0, 3)), "6");
}

TEST_F(TeamsDrops, DroppingAPlayerWithTheSubstituteListFullIsRefusedAndChangesNothing) {
    // The league starts with two substitutes, so this limit makes the list full. The refusal comes
    // before the question about dropping, which is why a single box is queued.
    league.MaxSubs = 2;
    const std::string names = ReadBytes(Dt1());
    const std::string scores = ReadBytes(Dt5());
    const int dan = league.RosterTable[2][2];
    services.ExpectBox(kit::IdOk, "NUMBER OF SUBS AT MAXIMUM");
    Arrive(7, 1);
    Type("Drop", 8, 1);
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(league.SubCount, 2);
    EXPECT_EQ(league.RosterTable[2][2], dan);
    EXPECT_EQ(league.NameTable[dan], "DAN                 ");
    EXPECT_EQ(teamsEditor.Values.FormState[5], 2);
    EXPECT_EQ(grid.CellText(7, 1), "Edit");
    EXPECT_EQ(grid.Rebuilds, 0);
    EXPECT_EQ(ReadBytes(Dt1()), names);
    EXPECT_EQ(ReadBytes(Dt5()), scores);
}

}  // namespace
