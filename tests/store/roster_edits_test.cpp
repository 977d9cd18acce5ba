/*
 * Runs the edits that create, add and drop teams, players and substitutes, then compares the
 * league tables in memory with the bytes of the statistics and score files. The name index ties
 * the data together: rosters, the substitute list and score records hold it, and statistics rows
 * are placed by it, so an edit has to keep all of them in step. Message boxes are part of the
 * result. A test queues the answers with ExpectBox before the edit and reads what appeared from
 * Shown afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "kit/services.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/roster_edits.h"
#include "store/score_file.h"
#include "support/league_fixture.h"

namespace {

class RosterEdits : public LeagueTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and the small settings are laid over it; the tests'
        // name indexes depend on three players per team.
        LeagueTest::SetUp();
        UseSmallLeagueSettings();
    }

    // Four teams of three players and two substitutes: team slot t holds name index 4(t - 1) as its own record
    // and 4(t - 1) + j at roster slot j; the substitutes are 16 and 17.
    void BuildLeague(int teams = 4, int subs = 2) {
        // The two counts are the order given to CreateTeamsAndSubs, which reads the wanted sizes
        // from them and builds the records to match.
        league.TeamCount = teams;
        league.SubCount = subs;
        CreateTeamsAndSubs();
    }

    // Tuesday.DT2 holds the statistics, one block of rows for each of twelve sessions; Tuesday.DT5
    // holds the score records by week, team and position.
    std::string Dt2() const { return DataFile("Tuesday.DT2"); }
    std::string Dt5() const { return DataFile("Tuesday.DT5"); }
};

TEST_F(RosterEdits, NewLeagueGetsPlaceholderTeamsVacanciesAndSubstitutes) {
    BuildLeague();
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.TeamSlotCount, 4);
    // Four teams take 1 + 3 records each and the substitutes two more: 4 x 4 + 2 = 18. Indexes 0
    // to 17 are in use and 18 is the first free one, shown by its "?".
    EXPECT_EQ(league.NameCount, 18);
    EXPECT_EQ(league.SubCount, 2);
    struct Case {
        int index;
        const char* name;
    };
    // Names fill 20 characters with blanks. A vacancy's number is team x 100 + roster slot, so
    // index 15, slot 3 of team 4, is 403.
    for (const Case& c :
         {Case{0, "TEAM 1              "}, Case{1, "*VACANCY 101        "}, Case{3, "*VACANCY 103        "},
          Case{12, "TEAM 4              "}, Case{15, "*VACANCY 403        "}, Case{16, "SUBSTITUTE 1        "},
          Case{17, "SUBSTITUTE 2        "}, Case{18, "?                   "}}) {
        EXPECT_EQ(league.NameTable[c.index], c.name) << c.index;
    }
    EXPECT_EQ(league.PhoneTable[5], "999-999-9999");
    EXPECT_EQ(league.RosterTable[2][0], 4);
    EXPECT_EQ(league.RosterTable[2][3], 7);
    EXPECT_EQ(league.SubList[1], 16);
    EXPECT_EQ(league.SubList[2], 17);
    // Progress: INT(100 t / (4 + 1)) for the teams, then 100 for the substitutes.
    EXPECT_EQ(services.Progress, (std::vector<int>{20, 40, 60, 80, 100}));

    // A vacancy: table index 1, starting and current average 120, handicap (180 - 120) x 80% = 48, class 1.
    const StatRow& vacancy = league.StatTable[1];
    EXPECT_EQ(vacancy[StatSexOrPosition], 1);
    EXPECT_EQ(vacancy[StatStartingAverage], 120);
    EXPECT_EQ(vacancy[StatCurrentAverage], 120);
    EXPECT_EQ(vacancy[StatHandicap], 48);
    EXPECT_EQ(vacancy[StatClassification], 1);
    // A team after RecalcTeamStats: average 120 of its three vacancies, handicap 3 x 144 / 3.
    const StatRow& team = league.StatTable[0];
    EXPECT_EQ(team[StatSexOrPosition], 2);
    EXPECT_EQ(team[StatStartingAverage], 120);
    EXPECT_EQ(team[StatCurrentAverage], 120);
    EXPECT_EQ(team[StatHandicap], 144);
}

TEST_F(RosterEdits, NewRecordsReachEverySessionBlockAndTheScoreFile) {
    // With 50 weeks processed only weeks 51 and 52 are still to come, so the checks below can tell
    // the weeks that get score records from those that do not.
    league.WeeksProcessed = 50;
    BuildLeague();
    const std::string stats = ReadBytes(Dt2());
    // The current session holds the table as in memory (the team row recalculated).
    EXPECT_EQ(StoredStat(stats, 1, 0, StatHandicap), 144);
    EXPECT_EQ(StoredStat(stats, 1, 17, StatStartingAverage), 120);
    // The other sessions hold each row as it was created: the team's own record with average 0 and the
    // team handicap table's maximum 80.
    for (int session : {2, 7, 12}) {
        EXPECT_EQ(StoredStat(stats, session, 0, StatStartingAverage), 0) << session;
        EXPECT_EQ(StoredStat(stats, session, 0, StatHandicap), 80) << session;
        EXPECT_EQ(StoredStat(stats, session, 0, StatSexOrPosition), 2) << session;
        EXPECT_EQ(StoredStat(stats, session, 6, StatHandicap), 48) << session;
        EXPECT_EQ(StoredStat(stats, session, 17, StatCurrentAverage), 120) << session;
    }
    // Score records of type 3 for weeks 51 and 52 only; none for a team's own record or a substitute.
    const std::string scores = ReadBytes(Dt5());
    // Week 51, team 3, position 2: the name index is 4 x (3 - 1) + 2 = 10.
    const ScoreLine vacancy = StoredScore(scores, 51, 3, 2);
    EXPECT_EQ(vacancy.NameIndex, 10);
    EXPECT_EQ(vacancy.Handicap, 48);
    EXPECT_EQ(vacancy.Type, PlayerVacancy);
    EXPECT_EQ(StoredScore(scores, 52, 4, 3).NameIndex, 15);
    // Week 50 counts as processed and gets no record, so its place in the file reads as zeros.
    // Name index 0 with type 0 therefore means an unwritten record here, not team 1's own record.
    EXPECT_EQ(StoredScore(scores, 50, 4, 3).NameIndex, 0);
    EXPECT_EQ(StoredScore(scores, 50, 4, 3).Type, 0);
    // Records are 44 bytes and numbered from 1, so the file must end exactly with the last
    // position of team 4 in week 52. A record written for a substitute behind it would make the
    // file longer.
    EXPECT_EQ(scores.size(), static_cast<std::size_t>(ScoreRecordNumber(52, 4, 3) * 44));
}

TEST_F(RosterEdits, DroppedPlayerBecomesTheLastSubstituteAndAVacancyTakesThePlace) {
    BuildLeague();
    // Record 10 is slot 2 of team 3, the player dropped below.
    league.NameTable[10] = FixedText("JONES", 20);
    league.WeeksProcessed = 2;
    // League.ScoreRecord is the buffer that WriteScoreRecord stores. The 177 gives the player a
    // result in week 2, the last processed week, which the drop must leave alone.
    league.ScoreRecord.GameScores[0] = 177;
    league.ScoreRecord.PlayerType = PlayerRegular;
    WriteScoreRecord(2, 3, 2, 10);
    services.ExpectBox(kit::IdYes, "ARE YOU SURE");
    DropPlayerFromTeam(3, 2);

    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "WARNING");
    EXPECT_EQ(services.Shown[0].Text,
              "Player JONES on team TEAM 3\r\n\r\nThis player is about to be dropped from the team\r\n"
              "The player will be kept as a substitute bowler\r\n\r\nARE YOU SURE YOU WANT TO DO THIS?\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(league.SubCount, 3);
    // The player keeps record 10 and only changes lists, so the name index in the old scores still
    // points to the right person. The vacancy needs a record of its own and takes 18, the first
    // free one, which raises NameCount to 19.
    EXPECT_EQ(league.SubList[3], 10);
    EXPECT_EQ(league.RosterTable[3][2], 18);
    EXPECT_EQ(league.NameTable[18], "*VACANCY 302        ");
    EXPECT_EQ(league.NameCount, 19);
    const std::string scores = ReadBytes(Dt5());
    // The first, a middle and the last of the weeks still to come: from week 3 on the place
    // belongs to the vacancy, with no score carried over.
    for (int week : {3, 30, 52}) {
        EXPECT_EQ(StoredScore(scores, week, 3, 2).NameIndex, 18) << week;
        EXPECT_EQ(StoredScore(scores, week, 3, 2).Type, PlayerVacancy) << week;
        EXPECT_EQ(StoredScore(scores, week, 3, 2).FirstGame, 0) << week;
    }
    EXPECT_EQ(StoredScore(scores, 2, 3, 2).NameIndex, 10);
    EXPECT_EQ(StoredScore(scores, 2, 3, 2).FirstGame, 177);
}

TEST_F(RosterEdits, DropsAreRefusedBeforeAnythingChangesWhenTheSubstitutesCannotTakeThePlayers) {
    BuildLeague();
    league.WeeksProcessed = 1;
    // Marks record 5, the first player of team 2, with an average that no new record has. The save
    // then brings the files level with memory before their bytes are kept for comparison.
    league.StatTable[5][StatCurrentAverage] = 171;
    SaveAllLeagueFiles();
    const std::string scoresBefore = ReadBytes(Dt5());
    const std::string statsBefore = ReadBytes(Dt2());
    const auto names = league.NameTable;
    const auto rosters = league.RosterTable;
    struct Case {
        const char* Name;
        int MaxSubs;
        std::function<void()> Drop;
    };
    // Two substitutes already: one more player fits under 3, a whole team of three fits only under 5.
    const std::vector<Case> cases = {{"player, list full", 2, [] { DropPlayerFromTeam(2, 1); }},
                                     {"team, list full", 2, [] { DropTeamFromLeague(2); }},
                                     {"team, room for two of three", 4, [] { DropTeamFromLeague(2); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        league.MaxSubs = c.MaxSubs;
        services.Shown.clear();
        services.ExpectBox(kit::IdOk, "NUMBER OF SUBS AT MAXIMUM; CAN'T KEEP THIS PLAYER AS A SUB");
        c.Drop();
        // The single box is the refusal, so the limit is tested before the user is asked to
        // confirm.
        ASSERT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(services.Shown[0].Caption, "");
        EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal);
        EXPECT_EQ(league.SubCount, 2);
        EXPECT_EQ(league.NameCount, 18);
        EXPECT_EQ(league.TeamCount, 4);
        EXPECT_EQ(league.NameTable, names);
        EXPECT_EQ(league.RosterTable, rosters);
        EXPECT_EQ(league.StatTable[5][StatCurrentAverage], 171);
        EXPECT_EQ(ReadBytes(Dt5()), scoresBefore);
        EXPECT_EQ(ReadBytes(Dt2()), statsBefore);
    }
}

TEST_F(RosterEdits, AnsweringNoOrNamingNoPlayerChangesNothing) {
    BuildLeague();
    services.ExpectBox(kit::IdNo, "ARE YOU SURE");
    DropPlayerFromTeam(1, 3);
    services.ExpectBox(kit::IdNo, "This entire team");
    DropTeamFromLeague(1);
    DropPlayerFromTeam(1, 4);  // beyond PlayersPerTeam
    DropPlayerFromTeam(5, 1);  // an inactive slot
    DropTeamFromLeague(5);
    // The two answers of No account for both boxes. The three calls that name no player or team
    // return without showing anything.
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(league.NameCount, 18);
    EXPECT_EQ(league.SubCount, 2);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.RosterTable[1][3], 3);
}

TEST_F(RosterEdits, DropPlayerIsRefusedWhenNoRecordIsLeftForTheVacancy) {
    BuildLeague();
    // Fills the free names but leaves NameCount at 18, so the refusal has to come from the search
    // for a free record and not from the count.
    for (int index = 18; index <= 2099; ++index) league.NameTable[index] = FixedText("X", 20);
    services.ExpectBox(kit::IdOk, "NUMBER OF NAMES AT MAXIMUM; CAN'T DROP THIS PLAYER");
    DropPlayerFromTeam(1, 1);
    EXPECT_EQ(league.RosterTable[1][1], 1);
    EXPECT_EQ(league.SubCount, 2);
}

TEST_F(RosterEdits, DroppedTeamMovesItsPlayersToTheSubstitutes) {
    BuildLeague();
    // Exactly enough room: two substitutes and the three players of team 2.
    league.MaxSubs = 5;
    services.ExpectBox(kit::IdYes, "This entire team");
    // One box per player, in roster order; the number is the player's new place in the substitute
    // list.
    services.ExpectBox(kit::IdOk, "is now sub number 3");
    services.ExpectBox(kit::IdOk, "is now sub number 4");
    services.ExpectBox(kit::IdOk, "is now sub number 5");
    DropTeamFromLeague(2);

    // The team name keeps its blanks up to 20 characters in this box, while the question for a
    // single player shows both names trimmed.
    EXPECT_EQ(services.Shown[0].Text,
              "TEAM 2              \r\n\r\nThis entire team is about to be dropped from the league\r\n"
              "The bowlers on the team will be kept as substitute bowlers\r\n\r\n"
              "ARE YOU SURE YOU WANT TO DO THIS?\r\n");
    EXPECT_EQ(services.Shown[1].Text, "*VACANCY 201        \r\n\r\nis now sub number 3\r\n");
    EXPECT_EQ(services.Shown[1].Caption, "NEW SUBSTITUTE");
    EXPECT_EQ(services.Shown[1].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    EXPECT_EQ(league.SubCount, 5);
    EXPECT_EQ(league.SubList[3], 5);
    EXPECT_EQ(league.SubList[4], 6);
    EXPECT_EQ(league.SubList[5], 7);
    EXPECT_EQ(league.NameTable[7], "*VACANCY 203        ");
    // Nobody gets a new record: players 5 to 7 only change lists and the team's own record 4
    // stays, so the count is still 18 although a team is gone.
    EXPECT_EQ(league.NameCount, 18);
    EXPECT_EQ(league.TeamCount, 3);
    EXPECT_EQ(league.TeamSlotCount, 4);  // a lower slot leaves the slot count
    for (int slot = 0; slot <= 3; ++slot) EXPECT_EQ(league.RosterTable[2][slot], 0);
    EXPECT_EQ(league.NameTable[4], "TEAM 2              ");  // the team's own record stays in use

    // The next team takes the free slot and leaves the slot count.
    int slot = 0;
    AddTeam(slot);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.TeamSlotCount, 4);
    EXPECT_EQ(league.NameTable[league.RosterTable[2][0]], "TEAM 2              ");
}

TEST_F(RosterEdits, RowsAboveTheCountSurviveADropASaveAndAReopen) {
    InstallShippedFile("SportsInfo.dat");
    league.LeagueSport = 1;
    league.SportCount = 1;
    BuildLeague();
    // Team 2's players let go (records 5..7 free): 15 names in use, yet team 4 and the substitutes hold records
    // 12..17.
    for (int index = 5; index <= 7; ++index) league.NameTable[index] = FixedText("?", 20);
    for (int slot = 0; slot <= 3; ++slot) league.RosterTable[2][slot] = 0;
    league.TeamCount = 3;
    league.NameCount = 15;
    ASSERT_EQ(league.NameCount, 15);
    // Rows 15 and 17 lie at or beyond NameCount 15. A save or load that stopped at the count would
    // lose them, so they get values that no new record has.
    league.StatTable[15][StatCurrentAverage] = 165;
    league.StatTable[17][StatCurrentAverage] = 171;
    SaveAllLeagueFiles();
    // Clears the rows in memory, so whatever the checks find after OpenLeague must have come from
    // the file.
    for (auto& row : league.StatTable) row.fill(0);
    OpenLeague();
    ASSERT_EQ(program.LeagueFileName, "Tuesday");
    EXPECT_EQ(league.NameCount, 15);
    EXPECT_EQ(league.NameTable[17], "SUBSTITUTE 2        ");
    EXPECT_EQ(league.StatTable[15][StatCurrentAverage], 165);
    EXPECT_EQ(league.StatTable[17][StatCurrentAverage], 171);
    EXPECT_EQ(league.StatTable[16][StatStartingAverage], 120);
    EXPECT_EQ(league.StatTable[12][StatSexOrPosition], 2) << "team 4's own row";
}

TEST_F(RosterEdits, DroppingTheHighestSlotLowersTheSlotCount) {
    BuildLeague(4, 0);
    services.ExpectBox(kit::IdYes, "TEAM 4");
    // These boxes are matched by their caption, where the drop of team 2 matches a piece of the
    // text.
    for (int i = 0; i < 3; ++i) services.ExpectBox(kit::IdOk, "NEW SUBSTITUTE");
    DropTeamFromLeague(4);
    EXPECT_EQ(league.TeamCount, 3);
    // Slot 4 was the highest, so the slot count falls with it, unlike a drop from the middle. The
    // next team then gets slot 4 again and raises the count back to 4.
    EXPECT_EQ(league.TeamSlotCount, 3);
    int slot = 0;
    AddTeam(slot);
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(league.TeamSlotCount, 4);
}

TEST_F(RosterEdits, RefusalsLeaveEveryTableUnchanged) {
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; they work on the
        // global league.
        void (*prepare)();
        void (*edit)();
        const char* message;
    };
    const Case cases[] = {
        {"substitute list full", [] { league.MaxSubs = 2; }, [] { AddSubstitute(); },
         "NUMBER OF BOWLERS AT MAXIMUM; CAN'T ADD A SUB"},
        {"2100 names", [] { league.NameCount = 2100; }, [] { AddSubstitute(); },
         "NUMBER OF BOWLERS AT MAXIMUM; CAN'T ADD A SUB"},
        {"no free record for a sub",
         [] {
             for (int index = 18; index <= 2099; ++index) league.NameTable[index] = FixedText("X", 20);
         },
         [] { AddSubstitute(); }, "NUMBER OF BOWLERS AT MAXIMUM; CAN'T ADD A SUB"},
        {"52 teams", [] { league.TeamCount = 52; },
         [] {
             // The 77 shows that a refused AddTeam leaves the caller's slot alone.
             // CreateNameRecord differs: its last case below starts at 5 and must come back as -1.
             int slot = 77;
             AddTeam(slot);
             EXPECT_EQ(slot, 77);
         },
         "NUMBER OF TEAMS AT MAXIMUM; CAN'T ADD A TEAM"},
        {"three free records for a team of four",
         [] {
             // Leaves 18, 19 and 20 free. A team needs 1 + 3 = 4 records, so it must be refused
             // before the first of them is taken.
             for (int index = 21; index <= 2099; ++index) league.NameTable[index] = FixedText("X", 20);
         },
         [] {
             int slot = 77;
             AddTeam(slot);
             EXPECT_EQ(slot, 77);
         },
         "NUMBER OF NAMES AT MAXIMUM; CAN'T ADD A TEAM"},
        {"no free record at all",
         [] {
             for (int index = 18; index <= 2099; ++index) league.NameTable[index] = FixedText("X", 20);
         },
         [] {
             int index = 5;
             CreateNameRecord("SMITH", "555", index, 1, 0, 1, 150);
             EXPECT_EQ(index, -1);
         },
         "NUMBER OF NAMES AT MAXIMUM; CAN'T ADD A NAME"},
    };
    for (const Case& c : cases) {
        // The case before may have lowered MaxSubs, raised a count to its limit or filled the free
        // names, so the limit is restored and the league built anew each time.
        league.MaxSubs = 100;
        BuildLeague();
        c.prepare();
        // Copied after the preparation, so counts and names altered on purpose are part of the
        // expected state and only changes by the edit itself show up.
        const League before = league;
        const std::string statsBefore = ReadBytes(Dt2());
        services.Shown.clear();
        services.ExpectBox(kit::IdOk, c.message);
        c.edit();
        ASSERT_EQ(services.Shown.size(), 1u) << c.what;
        EXPECT_EQ(services.Shown[0].Text, c.message) << c.what;
        EXPECT_EQ(services.Shown[0].Caption, "") << c.what;
        EXPECT_EQ(league.NameTable, before.NameTable) << c.what;
        EXPECT_EQ(league.RosterTable, before.RosterTable) << c.what;
        EXPECT_EQ(league.SubList, before.SubList) << c.what;
        EXPECT_EQ(league.NameCount, before.NameCount) << c.what;
        EXPECT_EQ(league.SubCount, before.SubCount) << c.what;
        EXPECT_EQ(league.TeamCount, before.TeamCount) << c.what;
        EXPECT_EQ(league.TeamSlotCount, before.TeamSlotCount) << c.what;
        EXPECT_EQ(ReadBytes(Dt2()), statsBefore) << c.what;
    }
}

TEST_F(RosterEdits, ANewRecordFillsTheLowestFreeRecordBelowTheHighest) {
    BuildLeague();
    // Frees a record in the middle and lowers the count to match, so 6 and everything from 18 up
    // are free. The new record must take 6; taking the index from NameCount would give 17, which a
    // substitute still holds.
    league.NameTable[6] = FixedText("?", 20);
    league.NameCount -= 1;
    league.MinGamesToEstablish = 9;
    int index = -1;
    CreateNameRecord("A \"LONG\" NAME OF MORE THAN TWENTY", "555-1234", index, 3, 0, 0, 150);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(league.NameCount, 18);
    // The 3 in the call is the place in the substitute list that receives the new index.
    EXPECT_EQ(league.SubList[3], 6);
    // Names are cut at 20 characters and the quotes count among them; the shorter phone number is
    // filled up with blanks to 12.
    EXPECT_EQ(league.NameTable[6], "A \"LONG\" NAME OF MOR");
    EXPECT_EQ(league.PhoneTable[6], "555-1234    ");
    // The league's setting of the moment is stored with the new record.
    EXPECT_EQ(league.GamesToEstablish[6], 9);
    // Female table: (180 - 150) x 80% = 24.
    EXPECT_EQ(league.StatTable[6][StatHandicap], 24);
    EXPECT_EQ(league.StatTable[6][StatSexOrPosition], 0);
    const std::string stats = ReadBytes(Dt2());
    // A new record's row goes to all twelve session blocks at once, not just to the current one.
    for (int session = 1; session <= 12; ++session) {
        EXPECT_EQ(StoredStat(stats, session, 6, StatStartingAverage), 150) << session;
        EXPECT_EQ(StoredStat(stats, session, 6, StatHandicap), 24) << session;
    }
}

TEST_F(RosterEdits, TheBlankRecordsOfANewLeagueAreFreeForNewTeams) {
    // A new league's unused names are 20 blanks: only record 0 holds "?".
    ASSERT_TRUE(OpenNewLeague("Tuesday"));
    league.PlayersPerTeam = 3;
    league.TeamCount = 0;
    league.NameCount = 0;
    ASSERT_EQ(league.NameTable[1], std::string(20, ' '));
    // Blank names must count as free just like "?"; otherwise the teams below would find no room
    // in a new league.
    EXPECT_EQ(CountFreeNameRecords(), MaxNameIndex);
    for (int team = 1; team <= 2; ++team) {
        int slot = 0;
        AddTeam(slot);
        EXPECT_EQ(slot, team);
    }
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_EQ(league.TeamCount, 2);
    EXPECT_EQ(league.NameCount, 8);
    EXPECT_EQ(league.RosterTable[2][0], 4);
    // Two teams of 1 + 3 records take 8, indexes 0 to 7, which is why the second team's own record
    // is 4.
    EXPECT_EQ(CountFreeNameRecords(), MaxNameIndex - 8);
}

TEST_F(RosterEdits, OtherSessionsKeepTheirOtherRows) {
    BuildLeague();
    // Session 3 holds a result of the team-1 vacancy; a new substitute must not disturb it.
    std::string stats = ReadBytes(Dt2());
    // Changes four bytes of session 3 directly in the file, so memory knows nothing of the 543.
    // Writing the whole table from memory to each session would wipe it out; adding a substitute
    // may write only the new row there.
    const std::size_t at = StatOffset(3, 1, StatTotalPins);
    stats.replace(at, 4, LeFloat(543.0f));
    WriteBytes(Dt2(), stats);
    AddSubstitute();
    EXPECT_EQ(league.NameTable[18], "SUBSTITUTE 3        ");
    const std::string after = ReadBytes(Dt2());
    EXPECT_EQ(StoredStat(after, 3, 1, StatTotalPins), 543);
    EXPECT_EQ(StoredStat(after, 3, 18, StatStartingAverage), 120);
    // Session 1 still has 0 for the same player, so the 543 did not spread to the current session.
    EXPECT_EQ(StoredStat(after, 1, 1, StatTotalPins), 0);
}

TEST_F(RosterEdits, FullSizeLeagueBuildsQuickly) {
    league.PlayersPerTeam = 20;
    league.PlayersPerWeek = 10;
    const auto start = std::chrono::steady_clock::now();
    BuildLeague(52, 100);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("BuildSeconds", std::to_string(seconds));
    std::printf("52 teams of 20 and 100 substitutes built in %.3f s\n", seconds);
    EXPECT_EQ(league.TeamCount, 52);
    // Each team takes 1 + 20 records: 52 x 21 + 100 = 1192 names, the last at index 1191.
    EXPECT_EQ(league.NameCount, 52 * 21 + 100);
    EXPECT_EQ(league.SubCount, 100);
    EXPECT_EQ(league.NameTable[52 * 21 + 99], "SUBSTITUTE 100      ");
    const std::string stats = ReadBytes(Dt2());
    EXPECT_EQ(StoredStat(stats, 12, 52 * 21 + 99, StatStartingAverage), 120);
    // Team 52 starts at 51 x 21 = 1071, so its tenth player is record 1081.
    EXPECT_EQ(StoredScore(ReadBytes(Dt5()), 52, 52, 10).NameIndex, 51 * 21 + 10);
    // The limit is elapsed time for the whole build, file writes included, so a slow disk counts
    // against it.
    EXPECT_LT(seconds, 5.0);
}

}  // namespace
