// The statistics editor's work without its window: its state cells, the ranges of the columns, the commit of
// one typed value to the row shown, the confirmation that may undo the row's changes, and closing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/league.h"

// Cells of statEditorCells while the statistics editor is open.
enum StatEditorCell : int {
    StatRowName = 0,
    StatTeam = 1,
    StatSession = 2,
    StatExtra = 3,
    StatChangedAtOk = 4,
    StatLimitRow = 5,
    StatChanged = 6,
    StatReady = 7,
    StatDisplayPending = 8,
    StatTeamShow = 9,
    StatPlayerShow = 10,
};
inline constexpr int StatEditorCellCount = 11;

// The statistics editor's state cells.
extern std::array<int, StatEditorCellCount> statEditorCells;

// The value edit of the chosen extra statistic; edits 0..17 stand for the columns of the same number.
inline constexpr int StatExtraEdit = 18;

// The editor's own arrays, indexed by column (by edit for the values shown).
struct StatEditorTables {
    StatRow StatEditMinimums{};
    std::array<StatRow, 2> StatEditLimits{};  // [0] player or substitute row, [1] team row
    StatRow StatEditValues{};
    StatRow StatEditSnapshot{};
};

int& StatCell(StatEditorCell cell);

// The opening state: the cells and the arrays cleared, then the ranges filled from the settings.
void StartStatEditorState(StatEditorTables& tables);
void FillStatEditRanges(StatEditorTables& tables);
// The captions of the statistic rows 0..17: the statistic names, rows 1, 3 and 5 with their threshold.
std::array<std::string, 18> StatLabelTexts();
// The names of a team's players (team 0: the substitutes), in list order.
std::vector<std::string> StatPlayerEntries(int team);
// Column 0..6, 10, 12, 13, 14, 16 and 17 keep whole numbers only.
bool IsWholeStatColumn(int column);
// The table column of value edit 0..18.
int StatColumnOfEdit(int edit);
// A value as the edits show it: shortest decimal text, no blanks.
std::string StatValueText(float value);

// Reads an edit's text for its column and stores it in the row shown; a value out of range beeps and keeps
// the value shown before. Returns the value now held.
float CommitStatEdit(StatEditorTables& tables, int edit, const std::string& text);
// Copies the row shown, as it is in memory now.
void TakeStatSnapshot(StatEditorTables& tables);
// When anything changed: asks whether to undo the row shown, then writes the session shown.
void ConfirmStatChanges(StatEditorTables& tables);
// Leaving: the confirmation or the "no changes" notice, and the current session's table back in memory.
void FinishStatEditing(StatEditorTables& tables);
