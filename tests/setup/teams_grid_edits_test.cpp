/*
 * Runs the teams grid against a small league of four teams of three players and two substitutes:
 * how rows are filled and located, which cells the cursor may rest on, and what a finished cell
 * edit does to the tables and the stored files. The three fixture aliases name one class, so the
 * suites differ only in name and share the same starting league. Tests change the league tables or
 * cursor fields directly, then call Refill, MoveTeamsGridCursor or the fixture's Enter, and
 * compare cell text, table values and file bytes. After a direct table change the grid has to be
 * refilled before its cells are compared. FormState[6] is read throughout as the mark that an edit
 * counted as a change, and FormState[3] switches swap mode.
 */
#include <gtest/gtest.h>

#include "setup/teams_fixture.h"
#include "setup/teams_grid_edits.h"
#include "setup/teams_grid_fill.h"
#include "store/name_file.h"

namespace {

using TeamsGridFill = TeamsLeague;
using TeamsCursor = TeamsLeague;
using TeamsCellEdits = TeamsLeague;

// The name file's line for a name index, as stored.
std::string NameFileLine(const std::string& bytes, int index) {
    // Skips index line ends, each two bytes long, then cuts up to the next one. The find results
    // are used unchecked, so the file must hold the requested line and end it with CR LF.
    std::size_t at = 0;
    for (int line = 0; line < index; ++line) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

TEST_F(TeamsGridFill, RowsShowTeamsPlayersAndSubstitutes) {
    // Four blocks of one team row and three players make 16 rows, then the heading on row 17 and
    // two substitutes give 19. Cells has one entry more because grid rows count from 1.
    EXPECT_EQ(CountTeamsGridRows(), 19);
    EXPECT_EQ(SubstitutesHeadingRow(), 17);
    const auto& rows = grid.Cells;
    // An assertion that stops the test here, since the lines below index rows up to 19 directly.
    ASSERT_EQ(rows.size(), 20u);
    using Row = std::array<std::string, TeamsGridColumns + 1>;
    // Element 0 of a row is blank because grid columns count from 1. Names appear padded to 20
    // characters, so expected texts must carry the trailing blanks.
    EXPECT_EQ(rows[1], (Row{"", "Edit", "1", "TEAM 1              ", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2],
              (Row{"", "Edit", "", "", "1", "ALICE               ", "Male", "999-999-9999", "120", "120", "2", "No"}));
    EXPECT_EQ(rows[8][4], "3");
    EXPECT_EQ(rows[8][5], "*VACANCY 203        ");
    EXPECT_EQ(rows[13][2], "4");
    EXPECT_EQ(rows[17], (Row{"", "Edit", "", "Substitutes", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[19][4], "2");
    EXPECT_EQ(rows[19][5], "SUBSTITUTE 2        ");
}

// Below three games the cell shows the flag as Yes or No, for substitutes too. From three games
// on, a roster player shows Calc with the flag set and Start without it, while a substitute shows
// N.A.
TEST_F(TeamsGridFill, CalcStartColumnFollowsGamesAndFlag) {
    struct Case {
        int row;
        int games;
        int flag;
        const char* shown;
    };
    // Rows 2 and 3 are roster players, 18 a substitute; three games make a series.
    for (const Case& c : {Case{2, 2, 1, "Yes"}, Case{2, 2, 0, "No"}, Case{2, 3, 1, "Calc"}, Case{3, 9, 0, "Start"},
                          Case{18, 3, 1, "N.A."}, Case{18, 2, 1, "Yes"}}) {
        // The tables are indexed by name, not by row: row 2 is name 1, but row 18 is name 16,
        // because the Substitutes heading takes a row without taking a name.
        const int index = LocateTeamsRow(c.row).NameIndex;
        league.StatTable[index][StatGamesPlayed] = static_cast<float>(c.games);
        league.EstablishingFlags[index] = c.flag;
        grid.Refill();
        EXPECT_EQ(grid.CellText(c.row, 11), c.shown) << c.row << " " << c.games << " " << c.flag;
    }
}

TEST_F(TeamsGridFill, VacanciesTakeTheVacancyScoreOfTheirCategoryBeforeTheyAreShown) {
    // A female vacancy with other averages: both become VacancyScore[0]; a player and a substitute stay.
    league.StatTable[3][StatSexOrPosition] = 0;
    league.StatTable[3][StatStartingAverage] = 150;
    league.StatTable[3][StatCurrentAverage] = 151.5f;
    league.StatTable[1][StatCurrentAverage] = 151.5f;
    league.StatTable[17][StatCurrentAverage] = 99;
    grid.Refill();
    // Refill changes the table itself and not just the cell text: both averages of name 3 go from
    // 150 and 151.5 to 110. Anything that reads StatTable after a fill sees the replaced values.
    EXPECT_EQ(league.StatTable[3][StatStartingAverage], 110);
    EXPECT_EQ(league.StatTable[3][StatCurrentAverage], 110);
    EXPECT_EQ(grid.CellText(4, 6), "Female");
    EXPECT_EQ(grid.CellText(4, 9), "110");
    // The current average is shown with its decimal, so 151.5 isn't rounded here.
    EXPECT_EQ(grid.CellText(2, 9), "151.5");
    EXPECT_EQ(league.StatTable[17][StatCurrentAverage], 99);
}

// A slot whose RosterTable entry is 0 takes no rows, so the next block moves up while keeping its
// own slot number and names. Row 5 then shows team 3, and row 6 is that team's first player, name
// 9, from (3 - 1) x 4 + 1. With three blocks of four rows the heading falls on row 13.
TEST_F(TeamsGridFill, DroppedSlotsHaveNoBlock) {
    league.RosterTable[2][0] = 0;
    // TeamCount is lowered together with the roster entries; the tests keep the two in step before
    // refilling.
    league.RosterTable[2][1] = 0;
    league.TeamCount = 3;
    grid.Refill();
    EXPECT_EQ(grid.CellText(5, 2), "3");
    const TeamsRowPlace place = LocateTeamsRow(6);
    EXPECT_EQ(place.TeamSlot, 3);
    EXPECT_EQ(place.Position, 1);
    EXPECT_EQ(place.NameIndex, 9);
    EXPECT_EQ(SubstitutesHeadingRow(), 13);
}

TEST_F(TeamsGridFill, ColumnsSummaryAndPhoneTitle) {
    auto columns = TeamsGridColumnTable();
    EXPECT_EQ(columns[6].Header, "Sex");
    EXPECT_EQ(columns[6].ListItems, "Male,Female");
    EXPECT_EQ(columns[7].Header, "Phone");
    EXPECT_EQ(columns[1].ListItems, "Edit,Swap,Drop");
    EXPECT_EQ(columns[11].ListItems, "No,Yes");
    EXPECT_TRUE(columns[9].Locked);
    EXPECT_FALSE(columns[8].Locked);
    league.CategoryWords[0] = "Junior";
    league.CategoryWords[1] = "Senior";
    // The column table is built from the category words at the time of the call, so it has to be
    // fetched again after they change. Word 1 comes first in the list, matching Male (1) before
    // Female (0), and custom words also turn the header from Sex to Cat.
    columns = TeamsGridColumnTable();
    EXPECT_EQ(columns[6].Header, "Cat");
    EXPECT_EQ(columns[6].ListItems, "Senior,Junior");

    EXPECT_EQ(TeamsSummaryTexts(), (std::array<std::string, 4>{"4 TEAMS", "3 BOWLERS PER TEAM", "3 BOWLING EACH WEEK",
                                                               "2 SUBSTITUTE BOWLERS"}));

    struct Case {
        const char* typed;
        const char* label;
        const char* header;
    };
    // Typed text is trimmed, put in capitals and cut to 12 characters, and blank text falls back
    // to PHONE. "sanction no. and more" therefore ends as "SANCTION NO.", exactly 12 long. In the
    // mixed-case header a capital follows a blank but not a hyphen, as "E-mail" shows.
    for (const Case& c :
         {Case{"", "PHONE", "Phone"}, Case{"   ", "PHONE", "Phone"},
          Case{"sanction no. and more", "SANCTION NO.", "Sanction No."}, Case{"  e-mail  ", "E-MAIL", "E-mail"},
          Case{"usbc card id", "USBC CARD ID", "Usbc Card Id"}}) {
        EXPECT_EQ(PhoneLabelFromText(c.typed), c.label) << c.typed;
        EXPECT_EQ(MixedCaseText(PhoneLabelFromText(c.typed)), c.header) << c.typed;
    }
}

TEST_F(TeamsCellEdits, LocateRowGivesSlotPositionAndNameIndex) {
    struct Case {
        int row;
        int slot;
        int position;
        int name;
    };
    // On roster rows the name index is the row less one, and position 0 is the team itself. The
    // heading, row 17, has slot 0 and position 0 yet still returns a name index, SubList[0], so
    // callers can't recognize it by a missing name.
    for (const Case& c : {Case{1, 1, 0, 0}, Case{3, 1, 2, 2}, Case{8, 2, 3, 7}, Case{13, 4, 0, 12},
                          Case{17, 0, 0, league.SubList[0]}, Case{18, 0, 1, 16}, Case{19, 0, 2, 17}}) {
        const TeamsRowPlace place = LocateTeamsRow(c.row);
        EXPECT_EQ(place.TeamSlot, c.slot) << c.row;
        EXPECT_EQ(place.Position, c.position) << c.row;
        EXPECT_EQ(place.NameIndex, c.name) << c.row;
    }
    // One row past the last substitute gives -1, which must not be used as a table index.
    EXPECT_EQ(LocateTeamsRow(20).NameIndex, -1);
}

TEST_F(TeamsCursor, LockedCells) {
    league.StatTable[7][StatGamesPlayed] = 3;  // row 8 has a series
    struct Case {
        int row;
        int column;
        int swapping;
        int locked;
    };
    // Team rows open only columns 1 and 3; player rows open 1, 5 to 8, 10 and 11, the last only
    // until the player has a series. In swap mode column 1 alone stays open, even where the cell
    // is normally editable.
    for (const Case& c : {Case{1, 1, 0, 0},  Case{1, 2, 0, 1},  Case{1, 3, 0, 0},  Case{1, 5, 0, 1},  Case{1, 11, 0, 1},
                          Case{2, 2, 0, 1},  Case{2, 3, 0, 1},  Case{2, 4, 0, 1},  Case{2, 9, 0, 1},  Case{2, 5, 0, 0},
                          Case{2, 6, 0, 0},  Case{2, 7, 0, 0},  Case{2, 8, 0, 0},  Case{2, 10, 0, 0}, Case{2, 11, 0, 0},
                          Case{8, 11, 0, 1}, Case{17, 1, 0, 0}, Case{17, 3, 0, 1}, Case{18, 5, 0, 0}, Case{2, 1, 1, 0},
                          Case{2, 5, 1, 1},  Case{1, 3, 1, 1},  Case{18, 10, 1, 1}}) {
        teamsEditor.Values.FormState[3] = c.swapping;
        teamsEditor.CurrentRow = c.row;
        teamsEditor.CurrentColumn = c.column;
        EXPECT_EQ(IsTeamsCellLocked(), c.locked) << c.row << "," << c.column << " swap " << c.swapping;
    }
}

TEST_F(TeamsCursor, SkipsLockedCellsInTheDirectionItMoved) {
    league.StatTable[15][StatGamesPlayed] = 6;  // the last player of the last team, row 16, has a series
    struct Case {
        int editedRow, editedColumn, currentRow, currentColumn;
        int swapping;
        int row, column;
    };
    // The direction comes from comparing the edited cell with the current one. Column 1 of the
    // heading row isn't locked by IsTeamsCellLocked, yet the cursor passes over that row too, so
    // the skip needs its own rule for it.
    for (const Case& c : {
             // Right from column 10 into the locked column 11 of row 16: first substitute's "To Do", past the heading.
             Case{16, 10, 16, 11, 0, 18, 1},
             // Right into "Avg Now" goes on to "Recalc"; left into the locked numbers and team name reaches "To Do".
             Case{2, 8, 2, 9, 0, 2, 10},
             Case{2, 5, 2, 4, 0, 2, 1},
             // Down into a team row's player column goes on to the next row.
             Case{4, 5, 5, 5, 0, 6, 5},
             // Up from the first substitute's name lands past the heading on the last player of team 4.
             Case{18, 5, 17, 5, 0, 16, 5},
             // Beyond the last row is row 1, before row 1 the last row.
             Case{19, 1, 20, 1, 0, 1, 1},
             Case{1, 1, 0, 1, 0, 19, 1},
             // During a swap only "To Do" is open: right from it goes to the next row's "To Do".
             Case{2, 1, 2, 2, 1, 3, 1},
             Case{19, 1, 19, 2, 1, 1, 1},
             // Column 2 is locked on every row: a move down it ends on "To Do".
             Case{3, 2, 4, 2, 0, 4, 1},
             // No direction: the cursor stays.
             Case{2, 9, 2, 9, 0, 2, 9},
         }) {
        teamsEditor.Values.FormState[3] = c.swapping;
        teamsEditor.EditedRow = c.editedRow;
        teamsEditor.EditedColumn = c.editedColumn;
        teamsEditor.CurrentRow = c.currentRow;
        teamsEditor.CurrentColumn = c.currentColumn;
        // The highlight starts on the row being left, so the later comparison with a one-element
        // set also proves that the old row was cleared.
        grid.Highlighted = {c.editedRow};
        MoveTeamsGridCursor(grid);
        EXPECT_EQ(grid.Row, c.row) << c.editedRow << "," << c.editedColumn << " -> " << c.currentRow << ","
                                   << c.currentColumn;
        EXPECT_EQ(grid.Column, c.column) << c.editedRow << "," << c.editedColumn;
        EXPECT_EQ(grid.Highlighted, (std::set<int>{c.row})) << c.editedRow << "," << c.editedColumn;
    }
}

TEST_F(TeamsCursor, ACellChangeRecordsTheNewCurrentCellsTextAsTheOldText) {
    // The cursor must arrive on the cell first, so that its present text is on record before the
    // typed text is compared with it.
    Arrive(2, 10);
    Type("2", 2, 11);  // unchanged games to establish; the cursor goes on into "Calc Start"
    // "No" is the text of column 11, the cell just entered, and not the "2" of the cell that was
    // left. The next edit is compared with this text, so a stale value would make an untouched
    // cell look changed.
    EXPECT_EQ(teamsEditor.OldCellText, "No");
    EXPECT_EQ(teamsEditor.GridReady, 1);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(TeamsCellEdits, NamesAreStoredAtOnceInTheNameFile) {
    Enter(3, 5, "Robert \"Bob\" Smith-Jones the Third");
    // Double quotes become underscores because the name file encloses names in quotes. The cut
    // comes at 20 characters: "Robert _Bob_ " takes 13 and "Smith-J" the other 7.
    EXPECT_EQ(league.NameTable[2], "Robert _Bob_ Smith-J");
    EXPECT_EQ(grid.CellText(3, 5), "Robert _Bob_ Smith-J");
    EXPECT_EQ(NameFileLine(ReadBytes(Dt1()), 2), "\"Robert _Bob_ Smith-J\",\"999-999-9999\",0,2");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);

    Enter(1, 3, "Pin Pals");
    EXPECT_EQ(league.NameTable[0], FixedText("Pin Pals", 20));
    // The reserved word is refused only at the start of a name, so this one is accepted.
    Enter(7, 5, "x*VACANCY");
    EXPECT_EQ(league.NameTable[6], FixedText("x*VACANCY", 20));
    // A leading "?" would mark the record free for the next new name.
    Enter(18, 5, "?Sue");
    EXPECT_EQ(league.NameTable[16], FixedText("_Sue", 20));
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(TeamsCellEdits, RefusedNamesKeepTheOldName) {
    struct Case {
        const char* typed;
        const char* caption;
        const char* text;
    };
    // The checks ignore case and outer blanks, so "  alice " clashes with ALICE. Uniqueness covers
    // players, teams and substitutes together. A null text means that only the caption is
    // compared.
    for (const Case& c : {
             Case{"", "NO NAME ENTERED", "You did not enter a name. Name will not be changed."},
             // All blanks would mark the record free for the next new name.
             Case{"   ", "NO NAME ENTERED", "You did not enter a name. Name will not be changed."},
             Case{"*vacancy joe", "NAME NOT ALLOWED",
                  "A name starting with *VACANCY cannot be used since this is a keyword for the program"},
             Case{"  alice ", "DUPLICATE NAME ENTERED",
                  "Each player and team name must be unique. You have already used this name. Please enter a "
                  "different name."},
             Case{"team 3", "DUPLICATE NAME ENTERED", nullptr},
             Case{"substitute 2", "DUPLICATE NAME ENTERED", nullptr},
         }) {
        services.Shown.clear();
        // Cleared for each case, so the 1 expected below comes from this very entry. The flag is
        // set even though the name is refused and the old one stays.
        teamsEditor.Values.FormState[6] = 0;
        services.ExpectBox(kit::IdOk, c.caption);
        Enter(3, 5, c.typed);
        EXPECT_EQ(league.NameTable[2], FixedText("BOB", 20)) << c.typed;
        EXPECT_EQ(grid.CellText(3, 5), FixedText("BOB", 20)) << c.typed;
        EXPECT_EQ(teamsEditor.Values.FormState[6], 1) << c.typed;
        ASSERT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(services.Shown[0].Caption, c.caption);
        if (c.text) {
            EXPECT_EQ(services.Shown[0].Text, c.text);
        }
        EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    }
    // A name that only gains blanks is not a change.
    teamsEditor.Values.FormState[6] = 0;
    // Trimming and padding to 20 characters gives back the stored name, so the flag stays 0.
    Enter(3, 5, "  BOB  ");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

TEST_F(TeamsCellEdits, SubstitutesHeadingAndEmptyCellsOfARowChangeNothing) {
    const std::string before = league.NameTable[league.SubList[0]];
    // Row 17 maps to a real name index, SubList[0]. Without a guard for the heading, this edit
    // would rename that entry.
    Enter(17, 3, "Spares");
    EXPECT_EQ(grid.CellText(17, 3), "Substitutes");
    EXPECT_EQ(league.NameTable[league.SubList[0]], before);
    // Row 1 maps to name 0, whose starting average of 120 exists in the table although the team
    // row shows no such cell. Text entered there must not reach it.
    Enter(1, 8, "200");
    EXPECT_EQ(grid.CellText(1, 8), "");
    EXPECT_EQ(league.StatTable[0][StatStartingAverage], 120);
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

TEST_F(TeamsCellEdits, CategoryChangesEverySessionsStatistics) {
    // Session 2 holds ALICE with another average, so each session's handicap comes from its own row.
    league.SessionCount = 2;
    // StatTable holds one session at a time. Session 2 is loaded, changed and written, and session
    // 1 is loaded again so that the edit starts from the current session.
    ReadSessionStatistics(2);
    league.StatTable[1][StatCurrentAverage] = 150;
    WriteSessionStatistics(2);
    ReadSessionStatistics(1);

    Enter(2, 6, "Female");
    const std::string stats = ReadBytes(Dt2());
    struct Case {
        int session;
        float handicap;
        float teamHandicap;
    };
    // Female table: (200 - average) x 90%; the team's handicap is 3 x (its three handicaps) / 3.
    for (const Case& c : {Case{1, 72, 72 + 48 + 48}, Case{2, 45, 45 + 48 + 48}}) {
        EXPECT_EQ(StoredStat(stats, c.session, 1, StatSexOrPosition), 0) << c.session;
        EXPECT_EQ(StoredStat(stats, c.session, 1, StatHandicap), c.handicap) << c.session;
        EXPECT_EQ(StoredStat(stats, c.session, 0, StatHandicap), c.teamHandicap) << c.session;
    }
    EXPECT_EQ(league.StatTable[1][StatHandicap], 72);  // the current session is read back
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);

    // The same category again writes nothing.
    teamsEditor.Values.FormState[6] = 0;
    // Emptying the file first makes any write visible, as the file would no longer be empty.
    WriteBytes(Dt2(), "");
    Enter(2, 6, "Female");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
    EXPECT_EQ(ReadBytes(Dt2()), "");
}

TEST_F(TeamsCellEdits, StartingAverageOfAPlayerWithoutGamesSetsAverageAndHandicap) {
    league.SessionCount = 2;
    Enter(2, 8, "150");
    EXPECT_EQ(grid.CellText(2, 8), "150");
    const std::string stats = ReadBytes(Dt2());
    // Without games the starting average also stands in for the current one, and the edit reaches
    // the stored rows of both sessions, not just the current one.
    for (int session : {1, 2}) {
        EXPECT_EQ(StoredStat(stats, session, 1, StatStartingAverage), 150);
        EXPECT_EQ(StoredStat(stats, session, 1, StatCurrentAverage), 150);
        EXPECT_EQ(StoredStat(stats, session, 1, StatHandicap), 24);  // (180 - 150) x 80%
        // The team: averages (150 + 120 + 120) / 3, handicap 3 x (24 + 48 + 48) / 3.
        EXPECT_EQ(StoredStat(stats, session, 0, StatStartingAverage), 130);
        EXPECT_EQ(StoredStat(stats, session, 0, StatCurrentAverage), 130);
        EXPECT_EQ(StoredStat(stats, session, 0, StatHandicap), 120);
    }
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);
}

TEST_F(TeamsCellEdits, StartingAverageOfAPlayerWithGamesChangesOnlyItAndThePercentImproved) {
    // A reference into the live table, so the checks after the edit see the updated row.
    StatRow& alice = league.StatTable[1];
    alice[StatGamesPlayed] = 9;
    alice[StatCurrentAverage] = 160;
    alice[StatHandicap] = 16;
    // The changed row is stored before the edit, so that file and table agree when an edit reads
    // the session back.
    WriteSessionStatistics(1);
    Enter(2, 8, "140");
    EXPECT_EQ(alice[StatStartingAverage], 140);
    EXPECT_EQ(alice[StatCurrentAverage], 160);
    EXPECT_EQ(alice[StatHandicap], 16);
    EXPECT_FLOAT_EQ(alice[StatPercentImproved], 14.3f);  // (160 - 140) / 140 = 14.29%, to one decimal
    EXPECT_EQ(StoredStat(ReadBytes(Dt2()), 1, 1, StatStartingAverage), 140);
}

TEST_F(TeamsCellEdits, AStartingAverageOutsideItsLimitsBeepsKeepsTheOldValueAndTheCursor) {
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    };
    // The cases build on each other: the three refused entries show 300 because the first case
    // stored it. Limits are 1 to 300 inclusive, and text without a number is refused. Halves go to
    // the even neighbor, 150.5 to 150 and 151.5 to 152.
    for (const Case& c :
         {Case{"300", "300", false}, Case{"0", "300", true}, Case{"301", "300", true}, Case{"abc", "300", true},
          Case{"  150.5", "150", false}, Case{"151.5", "152", false}, Case{"1", "1", false}}) {
        SCOPED_TRACE(c.typed);
        // The beep count runs on over all cases, so only the difference belongs to this entry.
        const int beeps = services.Beeps;
        const float before = league.StatTable[2][StatStartingAverage];
        Enter(3, 8, c.typed);
        EXPECT_EQ(grid.CellText(3, 8), c.shown);
        EXPECT_EQ(services.Beeps - beeps, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(league.StatTable[2][StatStartingAverage], before);
            // A refused entry holds the cursor on the cell, and the old text is recorded again for
            // the next try. An accepted one lets it move down to row 4.
            EXPECT_EQ(grid.Row, 3);
            EXPECT_EQ(grid.Column, 8);
            EXPECT_EQ(teamsEditor.OldCellText, c.shown);
        } else {
            EXPECT_EQ(grid.Row, 4);
        }
    }
    EXPECT_EQ(league.StatTable[2][StatStartingAverage], 1);
}

TEST_F(TeamsCellEdits, GamesToEstablishOutsideTheirLimitsTakeTheDefault) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Accepted values run from 2 to 624. Unlike a starting average, a value outside is replaced by
    // 3 without a beep, and the cursor isn't held. Only the leading digits count, so "12x" gives
    // 12.
    for (const Case& c : {Case{"625", "3"}, Case{"1", "3"}, Case{"624", "624"}, Case{"2", "2"}, Case{"12x", "12"}}) {
        Enter(3, 10, c.typed);
        EXPECT_EQ(grid.CellText(3, 10), c.shown) << c.typed;
    }
    EXPECT_EQ(services.Beeps, 0);
    EXPECT_EQ(league.GamesToEstablish[2], 12);
    EXPECT_EQ(NameFileLine(ReadBytes(Dt1()), 2), "\"BOB                 \",\"999-999-9999\",0,12");
}

TEST_F(TeamsCellEdits, AnEstablishedPlayersCalcStartTakesNoEdit) {
    // Nine games and a set flag make the cell read Calc, the state in which column 11 is locked.
    // The edit must leave flag, file and change mark alone.
    league.StatTable[5][StatGamesPlayed] = 9;
    league.EstablishingFlags[5] = 1;
    WriteBytes(Dt1(), "");
    Enter(6, 11, "No");
    EXPECT_EQ(league.EstablishingFlags[5], 1);
    EXPECT_EQ(grid.CellText(6, 11), "Calc");
    EXPECT_EQ(ReadBytes(Dt1()), "");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
}

TEST_F(TeamsCellEdits, PhoneAndCalcStartReachTheNameFile) {
    Enter(6, 7, "  555-0142  ");
    // The phone is trimmed and then padded to 12 characters, the width it also has in the file.
    EXPECT_EQ(league.PhoneTable[5], FixedText("555-0142", 12));
    Enter(6, 11, "Yes");
    EXPECT_EQ(league.EstablishingFlags[5], 1);
    // The line holds name, phone, Calc Start flag and games to establish, in that order, so both
    // edits show up in it: the new phone and the 1.
    EXPECT_EQ(NameFileLine(ReadBytes(Dt1()), 5), "\"CAROL               \",\"555-0142    \",1,2");
    // An emptied phone cell ends up showing the filler number instead of staying blank.
    Enter(7, 7, "");
    EXPECT_EQ(grid.CellText(7, 7), "999-999-9999");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 1);

    // Nothing changed: no file is written.
    teamsEditor.Values.FormState[6] = 0;
    WriteBytes(Dt1(), "");
    // Typed without padding, the number still equals the stored 12-character text, so the
    // comparison has to be made on the normalized form.
    Enter(6, 7, "555-0142");
    Enter(6, 11, "Yes");
    Enter(6, 10, "2");
    EXPECT_EQ(teamsEditor.Values.FormState[6], 0);
    EXPECT_EQ(ReadBytes(Dt1()), "");
}

TEST_F(TeamsCellEdits, ExitRecomputesHandicapsOfPlayersWithoutGamesAndEveryTeam) {
    league.StatTable[1][StatHandicap] = 5;     // no games: recomputed from 120 -> 48
    league.StatTable[2][StatGamesPlayed] = 3;  // games: kept
    league.StatTable[2][StatHandicap] = 7;
    league.StatTable[16][StatCurrentAverage] = 170;  // a substitute: (180 - 170) x 80%
    league.StatTable[16][StatHandicap] = 0;
    league.StatTable[0][StatHandicap] = 0;
    // Players come before teams in the calculation, since a team's value is built from its
    // players' handicaps: the team gets 48 + 7 + 48 = 103, including the kept 7 of the player with
    // games.
    RecalcHandicapsOnExit();
    EXPECT_EQ(league.StatTable[1][StatHandicap], 48);
    EXPECT_EQ(league.StatTable[2][StatHandicap], 7);
    EXPECT_EQ(league.StatTable[16][StatHandicap], 8);
    EXPECT_EQ(league.StatTable[0][StatHandicap], 48 + 7 + 48);
    // The results must reach the stored session as well as the table, for players, substitutes and
    // teams alike.
    const std::string stats = ReadBytes(Dt2());
    EXPECT_EQ(StoredStat(stats, 1, 1, StatHandicap), 48);
    EXPECT_EQ(StoredStat(stats, 1, 16, StatHandicap), 8);
    EXPECT_EQ(StoredStat(stats, 1, 0, StatHandicap), 103);
}

}  // namespace
