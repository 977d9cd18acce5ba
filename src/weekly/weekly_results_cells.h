// The weekly results form's cell rules: checking a changed cell of the week to enter, the automatic scores of
// vacancies and absent regulars, the cursor's way past the columns that are not typed into, the team forfeit and
// writing the grid back to the score file.
#pragma once

// A click of a check box: 1 the forfeit box (0, incomplete frames, does nothing here).
int OnWeeklyResultsForfeit(int index);
// Writes one player-week record per lineup row of the shown team (while the week to enter is live).
void SaveResultsGrid();
// A notification of the grid: code 1331 save, 1335 check-box cell (value -1 checked), 1336 a cell changed and
// 1338 a list choice (for the name column, value is the name index of the item chosen, -1 when unknown).
int OnWeeklyResultsGridNotify(int code, int row, int column, int value);
int OnResultsGridSave();
// chosenName: the player a list choice into a name cell stands for, resolved through the list its editor offered;
// -1 when the change was not such a choice.
void OnResultsCellChanged(int row, int column, int chosenName = -1);
void CheckPlayerCell();
void MoveGridCursor();
// The cell a move of the cursor from (fromRow, fromColumn) to (row, column) stops in, in the week to enter: on a
// player row (one past the last wraps to the first), past the handicap, average and total columns and the flag cells
// that are shut, stepping the way the move went in reading order (forward when it stayed on its cell); from a score
// of a vacancy or an absent regular on to the next row's player type, or back to its name when the move went
// backward.
void SteerResultsCursor(int& row, int& column, int fromRow, int fromColumn);
// Flags are entered only while the incomplete-frames box is checked: while it is not, a flag cell is shut (the cursor
// passes it and it takes no check), save one still holding a flag set before, which the user may clear.
bool IsFlagCellShut(int row, int column);
void CheckValueCell();
