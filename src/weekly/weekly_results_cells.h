// The weekly results form's cell rules: checking a changed cell of the week to enter, the automatic scores of
// vacancies and absent regulars, the cursor's way past the columns that are not typed into, the team forfeit and
// writing the grid back to the score file.
#pragma once

// A click of a check box: 1 the forfeit box (0, incomplete frames, does nothing here).
int OnWeeklyResultsForfeit(int index);
// Writes one player-week record per lineup row of the shown team (while the week to enter is live).
void SaveResultsGrid();
// A notification of the grid: code 1331 save, 1335 check-box cell (value -1 checked), 1336 and 1338 changed.
int OnWeeklyResultsGridNotify(int code, int row, int column, int value);
int OnResultsGridSave();
void OnResultsCellChanged(int row, int column);
void CheckPlayerCell();
void MoveGridCursor();
void CheckValueCell();
