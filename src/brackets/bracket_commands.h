// The changes the brackets form's commands make to the bracket table and the grids, kept apart from the form:
// the limits of its number fields, the texts of its spreadsheet, copying, deleting and quick-loading brackets,
// and the seeds entered into round 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/form_values.h"

// The form's state while it is open.
struct BracketsFormState {
    // Above 0 while the form writes into its own controls (a kit::Quiet holds it): the notifications that raises
    // are ignored.
    int Filling = 0;
    // From the end of the first display of a bracket until the form exits; before and after, notifications are
    // ignored as well.
    bool Shown = false;
    // The number fields' values, defaults and limits, by BracketsField.
    kit::FormValues Fields;
    std::string BracketTeamList;
    std::string BracketPlayerList;
    int BracketGridColumns = 11;
    // The spreadsheet row of round 1's last match.
    int RoundOneLastRow = 2;
    // The spreadsheet's designed width (taken at the first refresh) and the main window's height.
    int GridDesignWidth = 0;
    int MainWindowHeight = 0;
};
extern BracketsFormState bracketsForm;

// Number fields of the form, indices into the form's Fields.
enum BracketsField : int { SeedsField = 0, FeeField = 1, StartWeekField = 2, OffsetField = 3 };

// Sets the four fields' values, defaults and limits in bracketsForm.Fields, raising
// the start week of a bracket that has not started to the next week to be processed.
void SetBracketFieldLimits(int b);
// The last week a bracket of b's rounds can start in and still finish within the schedule.
int LatestBracketStartWeek(int b);
// The text a number field shows for a value: the fee in dollars ("$5.00"), the others as plain numbers.
std::string BracketFieldText(int field, int64_t value);
// The value typed into a field: "$" signs dropped, the fee read exactly in whole cents ("5.10" is 510), the
// others cut to the whole number at or below the leading number of the text.
int64_t ParseBracketField(int field, const std::string& text);

// 1 while the bracket's settings and seeds may change (Not Seeded or Not Started).
bool IsBracketChangeable(int b);

// The spreadsheet's texts for the loaded grid: rows 1..RoundCount + MatchCount, columns 1..11 (index 0 unused).
using BracketGridRow = std::array<std::string, 12>;
std::vector<BracketGridRow> BuildBracketGridRows(int b);

// A spreadsheet cell as (match over the bracket from 1, round, match within the round, side): a round's own
// row gives match within the round 0, a column outside 3..5 and 7..9 side -1. False for a row beyond the grid.
bool LocateGridCell(int b, int row, int column, int& match, int& round, int& matchInRound, int& side);

// Copies bracket b (whose grid is loaded) to a new last bracket that keeps round 1's seeds and stats and has
// no results; writes both grids. Returns the new bracket's number.
int CopyBracketData(int b);
// Removes bracket b: the later brackets move down one number with their grids.
void DeleteBracketData(int b);
// Gives bracket b n seeds and fills round 1 in order with the first names of the list (bye placed first).
void QuickLoadBracketData(int b, int n, const std::string& list);
// Empties every slot of bracket b's loaded grid that holds a substitute; returns how many.
int DropSubstituteSeeds(int b);

// The outcome of a seed entered into the spreadsheet.
struct SeedEntryOutcome {
    enum Kind { Unchanged, Accepted, Dropped, Refused } Result = Unchanged;
    std::string Text;
    std::string Caption;
    // The cell that shows the slot's stat, and its new text, when accepted.
    int StatColumn = 0;
};
// Applies the text entered at (row, column) of bracket b's spreadsheet to the loaded grid, writing the grid
// when it changes. The text is a list entry of the bracket's own list or DROP or PICK FROM LIST.
SeedEntryOutcome ApplySeedEntry(int b, int row, int column, const std::string& text);
// Empties one slot: TBD, the bracket Not Seeded, the grid written.
void DropSeedFromSlot(int b, int match, int side);
// True when the name index stands in round 1 of bracket b other than at (match within round 1, side).
bool IsSeedTakenInRoundOne(int b, int nameIndex, int matchInRound, int side);
