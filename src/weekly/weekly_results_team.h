// The weekly results form's team loading and totals: the team and week lists, a team's grid rows from the score
// file, the team totals with the week's team handicap and complete flag, and the switch between the week to
// enter and the weeks already processed.
#pragma once

#include <string>

void FillWeeklyResultsTeamList();
void FillWeeklyResultsWeekList();
// Loads ShownTeam of ShownWeek into the grid.
void LoadTeamResults();
void FillResultsGrid();
void ComputeTeamTotals();
// The stored value behind a cell: the row's player type, name index or incomplete-frame flag; else 0.
int GetResultsCellValue(int row, int column);
// A list closed or changed its choice: 0 the team list, 1 the week list.
int OnWeeklyResultsSelection(int index);
// Lays the form out for the week to enter (averages, I boxes, rows and date open to typing, "&Print Form") or for
// any other week (points won, everything read only, "&Print Results").
void SetResultsWeekLayout(bool weekToEnter);
// An edit lost the focus: 0 the date, 1 the opposing team.
int OnWeeklyResultsDateEdit(int index);
void SelectShownTeamInList();
// The team handicap of the difference method from two lineup average totals (HandicapPercent and
// HandicapMaximum of the team table).
int DifferenceTeamHandicap(int ownTotal, int opponentTotal);
