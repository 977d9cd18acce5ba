// The schedule form's rules without the window: schedule codes as grid texts, the week shown for a slot, the rule
// run when a grid cell is left, saving the grid's texts to the lanes and the schedule file, and the dummy team.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int PositionWeekCode = 0;
inline constexpr int ToBeDecidedCode = 101;

// The schedule form's working state.
struct ScheduleFormState {
    // LaneEdits[1..2 x PairsPerWeek]: the lanes as edited.
    std::array<int32_t, 101> LaneEdits{};
    // ActiveTeamList[1..ActiveTeamCount]: the active team slots, ascending.
    std::array<int32_t, 101> ActiveTeamList{};
    int ActiveTeamCount = 0;
    // The code and text that the current cell had when it became current.
    int EnteredCode = 0;
    std::string EnteredText;
    bool CellRuleBusy = false;
};

// "POS" for 0, "TBD" for 101 and above, the digits of any other code.
std::string FormatScheduleEntry(int code);
// "POS" gives 0, "TBD" gives 101 (exactly, in capitals); any other text the whole number it begins with.
int ParseScheduleEntry(const std::string& text);

// The number of slots a week shows: 2 x PairsPerWeek, within the table bounds.
int ScheduleSlotsShown();
// Fills ActiveTeamList with the active team slots 1..TeamSlotCount.
void BuildActiveTeamList(ScheduleFormState& state);
// The code shown for slot of the loaded week: its code (101 for any code above it, a negative code as it is), or
// for a team slot no longer active an active team that no slot of the week holds, each such slot its own, in
// order (101 when none is left).
int ShownScheduleCode(const ScheduleFormState& state, int slot);

// "Scheduled weeks: n" and "Teams:  n".
std::string ScheduledWeeksText();
std::string TeamCountText();
// The reference schedule serves even team counts from 4 to 34.
bool IsReferenceScheduleOffered();

// The cell rule for the cell left at (row, column); row 1 is the lanes, row w + 1 week w. cells[1..slots] are the
// texts of that row (the left cell holding what was typed) and are rewritten as the rule says; the lanes row's
// rule also sets LaneEdits[column]. True when the entry was refused with a beep.
bool ApplyScheduleCellRule(ScheduleFormState& state, int row, int column, std::vector<std::string>& cells);

// Saves the grid (cellText(row, column) reads a cell): the lanes into LaneTable, every week from StartWeek not yet
// processed up to ScheduledWeeks into the schedule file with its points and handicaps kept,
// IncompleteScheduleFlag, and the notice when such a week holds "TBD".
void SaveScheduleTexts(const std::function<std::string(int row, int column)>& cellText);

// With an odd team count, asks whether a dummy team should be added and on Yes adds it and rebuilds the schedule.
void OfferDummyTeam();

// Keeps a remembered grid row within the lanes row and the week rows of ScheduledWeeks.
int ScheduleRowInRange(int row);
