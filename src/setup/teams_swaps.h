// The "To Do" column of the teams spreadsheet: dropping a team or a player, and swapping two players or a
// player and a substitute. The swap state lives in teamsEditor.Values.FormState: [3] 1 while a swap is in
// progress, [0] the first player's team slot (0 for a substitute), [1] its roster position or substitute number,
// [2] its name index; [4] and [5] the team and substitute counts last seen, [6] 1 once the league was changed.
#pragma once

#include <string>

#include "setup/teams_grid_edits.h"

// "Edit", "Drop" or "Swap" chosen in the edited row's "To Do" cell.
void OnToDoCell(TeamsGridView& view, const TeamsRowPlace& place);
// "Edit": during a swap, in a row of the first player's team slot, offers to cancel the swap.
void OnToDoEdit(TeamsGridView& view, const TeamsRowPlace& place);
void DropFromTeamsGrid(TeamsGridView& view, const TeamsRowPlace& place);
// "Swap" on a first player marks it; "Swap" on a second player exchanges the two.
void SwapPlayers(TeamsGridView& view, const TeamsRowPlace& place);
// Asks whether to cancel the swap; No puts text back into the edited cell.
void AskCancelSwap(TeamsGridView& view, const std::string& text);

// Exchanges the places of the first player (firstSlot, firstPosition, firstName) and the second, rewrites both
// places' score records of the weeks not yet processed with their new players and recomputes the teams' own
// statistics rows. A slot of 0 is a substitute, its position its number in SubList.
void ExchangeSwapPlaces(int firstSlot, int firstPosition, int firstName, int secondSlot, int secondPosition,
                        int secondName);
