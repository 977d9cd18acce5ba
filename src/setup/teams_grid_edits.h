// The cell edits of the teams editor's spreadsheet: which cells may be edited, how the cursor moves on after a
// change, and what each column's edit does to the league tables and files. Every edit is written at once.
// The grid is reached through TeamsGridView, which the form implements over its grid control.
#pragma once

#include <string>

#include "kit/form_values.h"

// What the edits need of the spreadsheet and its form. Rows and columns count from 1.
class TeamsGridView {
public:
    virtual ~TeamsGridView() = default;
    virtual std::string CellText(int row, int column) const = 0;
    virtual void SetCellText(int row, int column, const std::string& text) = 0;
    virtual void HighlightRow(int row, bool on) = 0;
    // The grid's current cell; (0, 0) when it has none.
    virtual void CurrentCell(int& row, int& column) const = 0;
    virtual void SelectCell(int row, int column) = 0;
    // Locks columns 2..11 while a swap is in progress.
    virtual void LockColumnsForSwap() = 0;
    // Rebuilds the whole grid from the tables (which also ends the column locks of a swap).
    virtual void SetupTeamsGrid() = 0;
};

// The editor's state.
struct TeamsEditorState {
    // The number columns' limits and values ([1] starting average, [2] games to establish) and the swap and
    // change state of the "To Do" column (see teams_swaps.h).
    kit::FormValues Values;
    int EditedRow = 0;
    int EditedColumn = 0;
    int CurrentRow = 0;
    int CurrentColumn = 0;
    std::string NewCellText;
    // The text the current cell held when the cursor arrived on it; kept from one opening to the next.
    std::string OldCellText;
    int GridRowCount = 0;
    // 0 while the editor itself changes the grid or its layout: notifications and size changes are ignored.
    int GridReady = 0;
    int TeamCountAtOpen = 0;
    int MainWindowHeight = 0;
    // The grid's width as first created; 0 until then.
    int GridFullWidth = 0;
};
extern TeamsEditorState teamsEditor;
// Back to the state at program start.
void ResetTeamsEditorState();

// The place a row stands for: team slot (0 for the substitutes), roster position or substitute number (0 for a
// heading row), and name index (-1 when the row lies outside the league).
struct TeamsRowPlace {
    int TeamSlot = 0;
    int Position = 0;
    int NameIndex = -1;
};
TeamsRowPlace LocateTeamsRow(int row);
// A team row or the substitutes heading row.
bool IsTeamsHeadingRow(int row);

// The limits, defaults and values of the two number columns: [1] starting average 1..maximum score, default
// 120; [2] games to establish MinGamesToEstablish..624, default GamesPerSeries.
void SetTeamsEditLimits();

// 1 when the cursor may not stay on (CurrentRow, CurrentColumn).
int IsTeamsCellLocked();
// The same for any cell.
int IsTeamsCellLockedAt(int row, int column);
// Moves the cursor on from a cell that may not be edited, in the direction it moved, and highlights its row.
void MoveTeamsGridCursor(TeamsGridView& view);
// A cell was left or changed: moves the cursor on, applies the edit, records the new current cell's text.
void OnTeamsCellChanged(TeamsGridView& view, int row, int column);
// Applies the edit of (EditedRow, EditedColumn).
void EditTeamsCell(TeamsGridView& view);
// Refuses the edit of (EditedRow, EditedColumn): the cell shows text again and, when the user had changed it, the
// cursor goes back to it, so that what the user types next is the corrected entry.
void RefuseTeamsEdit(TeamsGridView& view, const std::string& text);
// The number in NewCellText for field 1 (starting average) or 2 (games to establish), its default when
// outside the field's limits; also kept in EditValues[field].
std::string ValidateNumberCell(int field);

void CheckNameCell(TeamsGridView& view, const TeamsRowPlace& place);
void SetPlayerSex(TeamsGridView& view, const TeamsRowPlace& place);
void SetPlayerPhone(TeamsGridView& view, const TeamsRowPlace& place);
void SetStartAverage(TeamsGridView& view, const TeamsRowPlace& place);
void SetGamesToEstablish(TeamsGridView& view, const TeamsRowPlace& place);
void SetEstablishingFlag(TeamsGridView& view, const TeamsRowPlace& place);

// The exit step: handicaps of players without games from their averages, every team's own row, and the current
// session's statistics written.
void RecalcHandicapsOnExit();
// Every player's handicap from the current average under the league's handicap rules, games or not, then the
// teams', written with the current session's statistics.
void RecalcAllHandicaps();
