// The cell edits of the teams editor's spreadsheet.
#include "setup/teams_grid_edits.h"

#include <algorithm>
#include <cmath>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "setup/teams_grid_fill.h"
#include "setup/teams_swaps.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/name_file.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"

// The one record the functions below share. OnTeamsCellChanged puts the edited cell, the cursor
// and the typed text in it, and the cursor search and the cell setters read them from here instead
// of taking them as parameters, so calling a setter alone works on whatever the last change left.
TeamsEditorState teamsEditor;
static const bool registered = AddStartupResetOf(teamsEditor);

namespace {

// Twelve characters, exactly the width SetPlayerPhone stores, so the cut there leaves it whole.
const char* const PlaceholderPhone = "999-999-9999";
// The name file stores records 0..2099.
constexpr int HighestStoredName = MaxNameIndex - 1;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Rounds down, also below zero: 179.9 gives 179. Averages and the sex code go through it before a
// handicap is computed.
int WholePart(float value) {
    return static_cast<int>(std::floor(value));
}

// Halves go to the even neighbour in the default rounding mode: 150.5 gives 150, 151.5 gives 152.
int NearestWhole(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The range check that has to come before a name index is used on the name, phone or statistics
// tables; a row or roster place without a record fails it.
bool IsNameRecord(int nameIndex) {
    return nameIndex >= 0 && nameIndex <= HighestStoredName;
}

// Wraps a row into 1..GridRowCount.
int WrapRow(int row) {
    // Any row past one end lands on the opposite end, however far past it was; this is not a
    // modulo. With 20 rows, 0 gives 20 and both 21 and 25 give 1.
    if (row < 1) return teamsEditor.GridRowCount;
    if (row > teamsEditor.GridRowCount) return 1;
    return row;
}

// Runs a change of one name's statistics in every session of the statistics file, then reads the current
// session back. change returns true when it changed the session's row.
template <class Change>
void ChangeEverySession(const TeamsRowPlace& place, Change change) {
    // Each read replaces league.StatTable, so change sees the name's row as that session stored it
    // and must take its inputs from that row, not from values read before the loop.
    for (int session = 1; session <= std::min(league.SessionCount, MaxSession); ++session) {
        ReadSessionStatistics(session);
        if (!change(league.StatTable[place.NameIndex])) continue;
        // Team totals are recalculated while this session is loaded and before it is written, so
        // the file gets the player's row and the totals together. A substitute has team slot 0 and
        // no totals to update.
        if (place.TeamSlot != 0) RecalcTeamStats(place.TeamSlot);
        WriteSessionStatistics(session);
        teamsEditor.Values.FormState[6] = 1;
    }
    // The loop leaves the last session it read in the table; without this read the grid and the
    // next edit would work on that one.
    ReadSessionStatistics(league.CurrentSession);
}

}  // namespace

// The edit limits live in this state too, so SetTeamsEditLimits has to run again after a reset
// before a number cell can be checked.
void ResetTeamsEditorState() {
    teamsEditor = TeamsEditorState{};
}

// Entry 1 belongs to the starting average (column 8), entry 2 to the games to establish (column
// 10). The league's settings are copied here, so a later change of them has no effect on the
// checks until this is called again.
void SetTeamsEditLimits() {
    WriteTraceLine("SetTeamsEditLimits");
    teamsEditor.Values.EditMinimums[1] = 1;
    teamsEditor.Values.EditMaximums[1] = league.GameParameters[0];
    teamsEditor.Values.EditDefaults[1] = 120;
    teamsEditor.Values.EditValues[1] = 120;
    teamsEditor.Values.EditMinimums[2] = league.MinGamesToEstablish;
    teamsEditor.Values.EditMaximums[2] = 624;
    teamsEditor.Values.EditDefaults[2] = league.GamesPerSeries;
    teamsEditor.Values.EditValues[2] = league.GamesPerSeries;
}

// A team takes one heading row and then its players. With 4 players per team a block has 5 rows
// and the headings are rows 1, 6, 11 and so on. The upper bound keeps substitutes' rows, where the
// same remainder comes up again, from counting as headings.
bool IsTeamsHeadingRow(int row) {
    const int blockRows = league.PlayersPerTeam + 1;
    return blockRows > 0 && (row - 1) % blockRows == 0 && row <= SubstitutesHeadingRow();
}

// Turns a grid row into team slot, position and name record. With 4 players per team and 3 teams,
// row 8 is block 1, position 2: the second player of the second active team. Row 18 lies past the
// 15 team rows and gives 18 - 15 - 1 = 2, the second substitute. Callers must check NameIndex,
// since not every row has a record.
TeamsRowPlace LocateTeamsRow(int row) {
    WriteTraceLine("LocateTeamsRow");
    TeamsRowPlace place;
    const int blockRows = league.PlayersPerTeam + 1;
    if (row < 1 || blockRows < 1) return place;
    if (row <= blockRows * league.TeamCount) {
        const int block = (row - 1) / blockRows;
        // Position 0 is the heading; roster entry 0 holds the team's own name record, which is how
        // a team name is edited like a player's.
        place.Position = (row - 1) % blockRows;
        // The block's team is the block-th active slot, the number its first row shows.
        int seen = -1;
        // Active slots can have gaps, so the block number can't serve as the slot: with slots 1, 3
        // and 4 active, block 1 is slot 3.
        for (int slot = 1; slot <= MaxTeamNumber; ++slot) {
            if (IsTeamSlotActive(slot) && ++seen == block) {
                place.TeamSlot = slot;
                break;
            }
        }
        if (place.TeamSlot != 0 && place.Position <= MaxRosterSlot)
            place.NameIndex = league.RosterTable[place.TeamSlot][place.Position];
        return place;
    }
    // Position 0 is the substitutes heading; the substitutes themselves start at entry 1. TeamSlot
    // stays unset here, which the setters take as "no team".
    place.Position = row - blockRows * league.TeamCount - 1;
    if (place.Position >= 0 && place.Position <= std::min(league.SubCount, MaxSubNumber))
        place.NameIndex = league.SubList[place.Position];
    return place;
}

int IsTeamsCellLocked() {
    WriteTraceLine("IsTeamsCellLocked");
    return IsTeamsCellLockedAt(teamsEditor.CurrentRow, teamsEditor.CurrentColumn);
}

// Returns 1 for locked, 0 for open. The order of the tests matters: when FormState[3] is 1, just
// column 1 is open, whatever the row, and the heading test must come before the player columns
// because column 3 is open on a team heading but locked on a player's row.
int IsTeamsCellLockedAt(int row, int column) {
    if (column < 1 || column > TeamsGridColumns) return 1;
    if (teamsEditor.Values.FormState[3] == 1) return column != 1 ? 1 : 0;
    if (IsTeamsHeadingRow(row)) {
        // The substitutes heading names no record: only its "To Do" cell is open.
        if (row == SubstitutesHeadingRow()) return column != 1 ? 1 : 0;
        return column != 1 && column != 3 ? 1 : 0;
    }
    if (column == 2 || column == 3 || column == 4 || column == 9) return 1;
    if (column == 11) {
        // Calc Start closes once the player's games reach the league's games per series. This
        // depends on the statistics now loaded, so the answer can differ between sessions.
        const TeamsRowPlace place = LocateTeamsRow(row);
        if (IsNameRecord(place.NameIndex) &&
            league.StatTable[place.NameIndex][StatGamesPlayed] >= static_cast<float>(league.GamesPerSeries))
            return 1;
    }
    return 0;
}

// Finds the next open cell in the direction the cursor went, taken from the edited cell to the
// current one. After an edit in row 2, column 1, a cursor on column 2 has column step 1 and row
// step 0; on a player's row it passes the locked columns 2, 3 and 4 and stops on 5.
void MoveTeamsGridCursor(TeamsGridView& view) {
    WriteTraceLine("MoveTeamsGridCursor");
    TeamsEditorState& e = teamsEditor;
    e.CurrentRow = WrapRow(e.CurrentRow);
    const int columnStep = Sign(e.CurrentColumn - e.EditedColumn);
    const int rowStep = Sign(e.CurrentRow - e.EditedRow);
    // Column 1 is never locked; a search that has gone round every row without an open cell in its column
    // (columns 2, 4 and 9 are locked on every row) ends there, in the row the cursor was moved to.
    const int searchLimit = e.GridRowCount + TeamsGridColumns + 2;
    const int startRow = e.CurrentRow;
    int steps = 0;
    while (IsTeamsCellLocked() != 0) {
        // The cursor is still on the edited cell, so there is no direction to search in; it stays
        // there even if the cell is locked.
        if (columnStep == 0 && rowStep == 0) break;
        if (++steps > searchLimit) {
            e.CurrentRow = startRow;
            e.CurrentColumn = 1;
            break;
        }
        e.CurrentColumn += columnStep;
        int rowChange = 0;
        if (e.CurrentColumn > TeamsGridColumns) {
            e.CurrentColumn = 1;
            rowChange = columnStep;
        } else if (e.CurrentColumn < 1) {
            e.CurrentColumn = TeamsGridColumns;
            rowChange = columnStep;
        }
        // A vertical move sets the row change by itself and overrides the one from a column wrap,
        // so a pass never moves two rows for both reasons.
        if (rowStep != 0) rowChange = rowStep;
        if (rowChange != 0) {
            e.CurrentRow += rowChange;
            // The substitutes heading is stepped over during the search, as its one open cell is
            // column 1.
            if (e.CurrentRow == SubstitutesHeadingRow()) e.CurrentRow += rowChange;
            e.CurrentRow = WrapRow(e.CurrentRow);
        }
    }
    if (e.CurrentRow != e.EditedRow) {
        view.HighlightRow(e.EditedRow, false);
        view.HighlightRow(e.CurrentRow, true);
    }
    view.SelectCell(e.CurrentRow, e.CurrentColumn);
}

// Handles one committed change from start to end. GridReady stays 0 while the handler itself
// writes cells and moves the cursor, and goes back to 1 as the last step.
void OnTeamsCellChanged(TeamsGridView& view, int row, int column) {
    WriteTraceLine("OnTeamsCellChanged");
    TeamsEditorState& e = teamsEditor;
    e.GridReady = 0;
    view.CurrentCell(e.CurrentRow, e.CurrentColumn);
    e.EditedRow = row;
    e.EditedColumn = column;
    // A change committed while the grid has no current cell leaves the cursor where the change was.
    if (e.CurrentRow < 1 || e.CurrentColumn < 1) {
        e.CurrentRow = row;
        e.CurrentColumn = column;
    }
    e.NewCellText = view.CellText(row, column);
    if (e.OldCellText.empty()) e.OldCellText = e.NewCellText;
    view.HighlightRow(e.EditedRow, true);
    // The cursor moves on before the edit is checked, because a refusal has to undo that move:
    // RefuseTeamsEdit compares the new cursor row with the edited one and brings the highlight
    // back.
    MoveTeamsGridCursor(view);
    EditTeamsCell(view);
    // Read after the edit, when the cursor is final: this is the text a refusal of the next change
    // will put back, so it must come from the cell the user is now in.
    e.OldCellText = view.CellText(e.CurrentRow, e.CurrentColumn);
    e.GridReady = 1;
}

// Puts text in the edited cell and, if that differs from what was typed, takes the cursor back
// there. Typing 0 as a starting average of 150 restores 150 and returns to the cell.
void RefuseTeamsEdit(TeamsGridView& view, const std::string& text) {
    TeamsEditorState& e = teamsEditor;
    view.SetCellText(e.EditedRow, e.EditedColumn, text);
    // A cell merely passed over keeps its text and lets the cursor go on.
    if (e.NewCellText == text) return;
    if (e.CurrentRow != e.EditedRow) {
        view.HighlightRow(e.CurrentRow, false);
        view.HighlightRow(e.EditedRow, true);
    }
    e.CurrentRow = e.EditedRow;
    e.CurrentColumn = e.EditedColumn;
    view.SelectCell(e.CurrentRow, e.CurrentColumn);
}

// Sends the edit to the setter of its column. Column 1 is tested first because it is open on
// headings and needs no name record; cells that can't be edited are restored next, and the record
// check comes last before the setters.
void EditTeamsCell(TeamsGridView& view) {
    WriteTraceLine("EditTeamsCell");
    const int row = teamsEditor.EditedRow;
    const int column = teamsEditor.EditedColumn;
    const TeamsRowPlace place = LocateTeamsRow(row);
    if (column == 1) {
        OnToDoCell(view, place);
        return;
    }
    // An established player's "Calc Start" is locked: whatever reached it is put back and nothing is stored.
    if (column == 11 && IsTeamsCellLockedAt(row, column) != 0 && IsNameRecord(place.NameIndex)) {
        const bool flagged = league.EstablishingFlags[place.NameIndex] == 1;
        RefuseTeamsEdit(view, place.TeamSlot != 0 ? (flagged ? "Calc" : "Start") : "N.A.");
        return;
    }
    // Cells without anything to edit in their row (a heading's player columns, a player's team name, the
    // substitutes heading) never reach a record: an edit that got into one is put back.
    const bool heading = IsTeamsHeadingRow(row);
    if (heading && row == SubstitutesHeadingRow() && column == 3) {
        RefuseTeamsEdit(view, league.SubCount > 0 ? "Substitutes" : "");
        return;
    }
    if ((heading && column >= 5) || (!heading && column == 3)) {
        RefuseTeamsEdit(view, "");
        return;
    }
    // The setters index the league's tables with NameIndex without a check of their own and rely
    // on this one.
    if (!IsNameRecord(place.NameIndex)) return;
    // Column 3 gets here just for a team heading and column 5 just for a player's or substitute's
    // row; both are entries of the same name table.
    switch (column) {
        case 3:
        case 5:
            CheckNameCell(view, place);
            break;
        case 6:
            SetPlayerSex(view, place);
            break;
        case 7:
            SetPlayerPhone(view, place);
            break;
        case 8:
            SetStartAverage(view, place);
            break;
        case 10:
            SetGamesToEstablish(view, place);
            break;
        case 11:
            SetEstablishingFlag(view, place);
            break;
        default:
            break;
    }
}

// Uses the limits at index field, leaves the accepted number in EditValues and returns its text. A
// number outside the limits becomes the default: with field 1, "0" is below the minimum of 1 and
// gives 120.
std::string ValidateNumberCell(int field) {
    WriteTraceLine("ValidateNumberCell");
    int value = LeadingWholeNumberOfText(teamsEditor.NewCellText);
    if (value < teamsEditor.Values.EditMinimums[field] || value > teamsEditor.Values.EditMaximums[field])
        value = teamsEditor.Values.EditDefaults[field];
    teamsEditor.Values.EditValues[field] = value;
    return NumberToText(value);
}

void CheckNameCell(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("CheckNameCell");
    const std::string& typed = teamsEditor.NewCellText;
    if (TrimBlanks(typed) == TrimBlanks(teamsEditor.OldCellText)) return;
    std::string result;
    bool refused = true;
    // An all-blank name would mark the record free, to be given to the next new name.
    if (TrimBlanks(typed).empty()) {
        ShowInformation("You did not enter a name. Name will not be changed.", "NO NAME ENTERED");
        result = teamsEditor.OldCellText;
    } else {
        std::string name = FixedText(typed, 20);
        // A double quote is never stored in a name: Al "Ace" Fox becomes Al _Ace_ Fox.
        std::replace(name.begin(), name.end(), '"', '_');
        // A record whose name begins with "?" counts as free and would be given to the next new name.
        if (name[0] == '?') name[0] = '_';
        if (BeginsWithVacancyInAnyCase(name)) {
            result = teamsEditor.OldCellText;
            ShowInformation("A name starting with *VACANCY cannot be used since this is a keyword for the program",
                            "NAME NOT ALLOWED");
        } else {
            const std::string wanted = UpperCaseText(TrimBlanks(name));
            bool duplicate = false;
            // Teams and players share one table, so a player can't take a team's name either. Case
            // and outer blanks don't count: "bob lee" clashes with "Bob Lee". The record's own
            // entry is skipped, which lets a user change just the case of a name.
            for (int index = 0; index <= HighestStoredName && !duplicate; ++index) {
                const std::string& other = league.NameTable[index];
                if (index == place.NameIndex || IsNameRecordFree(index)) continue;
                duplicate = UpperCaseText(TrimBlanks(other)) == wanted;
            }
            if (duplicate) {
                ShowInformation(
                    "Each player and team name must be unique. You have already used this name. Please enter a "
                    "different name.",
                    "DUPLICATE NAME ENTERED");
                result = teamsEditor.OldCellText;
            } else {
                league.NameTable[place.NameIndex] = name;
                WriteNameFile();
                result = name;
                refused = false;
            }
        }
    }
    if (refused) {
        RefuseTeamsEdit(view, result);
    } else {
        view.SetCellText(teamsEditor.EditedRow, teamsEditor.EditedColumn, result);
    }
    teamsEditor.Values.FormState[6] = 1;
}

void SetPlayerSex(TeamsGridView&, const TeamsRowPlace& place) {
    WriteTraceLine("SetPlayerSex");
    // Any text other than the second category word counts as 0.
    const int sex = teamsEditor.NewCellText == league.CategoryWords[1] ? 1 : 0;
    ChangeEverySession(place, [sex](StatRow& stats) {
        if (WholePart(stats[StatSexOrPosition]) == sex) return false;
        stats[StatSexOrPosition] = static_cast<float>(sex);
        // The handicap depends on sex, so it is recomputed from the average of the session being
        // changed.
        stats[StatHandicap] = static_cast<float>(ComputeHandicap(WholePart(stats[StatCurrentAverage]), sex));
        return true;
    });
}

void SetPlayerPhone(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("SetPlayerPhone");
    // Compared with the stored phone, not with the old cell text, so passing over the cell writes
    // no file.
    if (TrimBlanks(league.PhoneTable[place.NameIndex]) == TrimBlanks(teamsEditor.NewCellText)) return;
    std::string phone = TrimBlanks(FixedText(teamsEditor.NewCellText, 12));
    if (phone.empty()) {
        phone = PlaceholderPhone;
        view.SetCellText(teamsEditor.EditedRow, teamsEditor.EditedColumn, phone);
    }
    league.PhoneTable[place.NameIndex] = FixedText(phone, 12);
    WriteNameFile();
    teamsEditor.Values.FormState[6] = 1;
}

void SetStartAverage(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("SetStartAverage");
    TeamsEditorState& e = teamsEditor;
    const int typed = LeadingWholeNumberOfText(e.NewCellText);
    // Tested before ValidateNumberCell, which would quietly turn a bad number into the default of
    // 120; here the old average has to stay.
    if (typed < teamsEditor.Values.EditMinimums[1] || typed > teamsEditor.Values.EditMaximums[1]) {
        // Refused: the old average stays and the cursor goes back to the cell.
        kit::Svc().Beep();
        RefuseTeamsEdit(view, e.OldCellText);
        return;
    }
    const std::string text = ValidateNumberCell(1);
    view.SetCellText(teamsEditor.EditedRow, teamsEditor.EditedColumn, text);
    const int value = teamsEditor.Values.EditValues[1];
    ChangeEverySession(place, [value](StatRow& stats) {
        if (stats[StatStartingAverage] == static_cast<float>(value)) return false;
        stats[StatStartingAverage] = static_cast<float>(value);
        // Decided per session. Without games the starting average also is the current one, and the
        // handicap follows it. With games the current average and handicap stay, and just the
        // improvement, measured from the start, changes.
        if (stats[StatGamesPlayed] == 0) {
            stats[StatCurrentAverage] = static_cast<float>(value);
            stats[StatHandicap] = static_cast<float>(ComputeHandicap(value, WholePart(stats[StatSexOrPosition])));
        } else {
            stats[StatPercentImproved] = ComputePercentImproved(NearestWhole(stats[StatStartingAverage]),
                                                                NearestWhole(stats[StatCurrentAverage]));
        }
        return true;
    });
    // Avg Now shows the current average as stored, which the starting average sets for a player without games.
    view.SetCellText(teamsEditor.EditedRow, 9, SingleText(league.StatTable[place.NameIndex][StatCurrentAverage]));
}

void SetGamesToEstablish(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("SetGamesToEstablish");
    const int typed = LeadingWholeNumberOfText(teamsEditor.NewCellText);
    const std::string text = ValidateNumberCell(2);
    // A number outside the limits is refused silently: the cell takes the default, which is stored.
    if (typed != teamsEditor.Values.EditValues[2]) {
        RefuseTeamsEdit(view, text);
    } else {
        view.SetCellText(teamsEditor.EditedRow, teamsEditor.EditedColumn, text);
    }
    const int value = teamsEditor.Values.EditValues[2];
    // This number is kept per name in the name file, not per session, so no pass over the sessions
    // is needed.
    if (value == league.GamesToEstablish[place.NameIndex]) return;
    league.GamesToEstablish[place.NameIndex] = value;
    WriteNameFile();
    teamsEditor.Values.FormState[6] = 1;
}

void SetEstablishingFlag(TeamsGridView&, const TeamsRowPlace& place) {
    WriteTraceLine("SetEstablishingFlag");
    const int flag = teamsEditor.NewCellText == "Yes" ? 1 : 0;
    if (flag == league.EstablishingFlags[place.NameIndex]) return;
    league.EstablishingFlags[place.NameIndex] = flag;
    WriteNameFile();
    teamsEditor.Values.FormState[6] = 1;
}

namespace {

// Each roster player's and substitute's handicap from the current average (every one, or only those without
// games), then every active team's totals, written with the current session's statistics.
void RecalcHandicaps(bool everyPlayer) {
    const auto recalcHandicap = [everyPlayer](int nameIndex) {
        if (!IsNameRecord(nameIndex)) return;
        StatRow& stats = league.StatTable[nameIndex];
        // Without everyPlayer, a player who has games keeps the stored handicap.
        if (!everyPlayer && stats[StatGamesPlayed] != 0) return;
        stats[StatHandicap] = static_cast<float>(
            ComputeHandicap(WholePart(stats[StatCurrentAverage]), WholePart(stats[StatSexOrPosition])));
    };
    const int playersPerTeam = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int slot = 1; slot <= std::min(league.TeamSlotCount, MaxTeamNumber); ++slot) {
        if (!IsTeamSlotActive(slot)) continue;
        for (int position = 1; position <= playersPerTeam; ++position)
            recalcHandicap(league.RosterTable[slot][position]);
        // Comes after the team's players, so the totals are taken with their new handicaps.
        RecalcTeamStats(slot);
    }
    for (int number = 1; number <= std::min(league.SubCount, MaxSubNumber); ++number)
        recalcHandicap(league.SubList[number]);
    // league.StatTable must hold the current session at this point, as ChangeEverySession leaves
    // it; otherwise another session's rows would be written over it.
    WriteSessionStatistics(league.CurrentSession);
}

}  // namespace

void RecalcHandicapsOnExit() {
    WriteTraceLine("RecalcHandicapsOnExit");
    RecalcHandicaps(false);
}

void RecalcAllHandicaps() {
    WriteTraceLine("RecalcAllHandicaps");
    RecalcHandicaps(true);
}
