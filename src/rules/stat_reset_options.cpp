// The column bits of StatResetOptions as the statistics-reset form edits them.
#include "rules/stat_reset_options.h"

#include <cstdint>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Maps each box of the reset form to a statistic column and to one bit of the league's
// StatResetOptions. Clicks and defaults change that shared word directly, one bit at a time, so
// the bits outside the edited range keep their values. Some bits have no box; they are settled by
// a completion step that must run after the last click or default.
struct ResetBox {
    int Column;  // the statistic column whose name is the caption; -1 for the extra statistics
    int Bit;
};
// Listed in box order. Where there is a column, the bit is the column plus 11, so column 10 has
// bit 21. The caption switch and the group bounds depend on these positions.
const ResetBox ResetBoxes[StatResetBoxCount] = {{0, 11}, {2, 13},  {4, 15},  {6, 17},  {1, 12}, {3, 14}, {5, 16},
                                                {7, 18}, {10, 21}, {12, 23}, {14, 25}, {8, 19}, {-1, 30}};

constexpr int PointsWonBit = 18;
constexpr int PointsLostBit = 26;
constexpr int StartingAverageBit = 19;
constexpr int PercentImprovedBit = 20;
constexpr int CurrentAverageBit = 22;
constexpr int CurrentHandicapBit = 24;
constexpr int FirstColumnBit = 11;
constexpr int LastColumnBit = 30;

uint32_t Bits() {
    return static_cast<uint32_t>(league.StatResetOptions);
}

void StoreBit(int bit, bool set) {
    const uint32_t mask = 1u << bit;
    league.StatResetOptions = static_cast<int32_t>(set ? Bits() | mask : Bits() & ~mask);
}

bool IsSet(int bit) {
    return (Bits() >> bit & 1u) != 0;
}

bool ValidBox(int box) {
    return box >= 0 && box < StatResetBoxCount;
}

}  // namespace

int StatResetBoxBit(int box) {
    return ValidBox(box) ? ResetBoxes[box].Bit : -1;
}

std::string StatResetBoxCaption(int box) {
    if (!ValidBox(box)) return {};
    const auto& names = league.StatNames;
    switch (box) {
        case 4:
        case 5:
        case 6:
            return names[static_cast<std::size_t>(ResetBoxes[box].Column)] +
                   JoinedNumber(league.AwardThresholdTable[static_cast<std::size_t>(box - 4)][0]);
        case 7:
            return names[7] + " and " + names[15];
        // Needs its own case, because its column of -1 is no valid index into the names.
        case 12:
            return "Extra Statistics";
        default:
            return names[static_cast<std::size_t>(ResetBoxes[box].Column)];
    }
}

bool IsStatResetBoxChecked(int box) {
    return ValidBox(box) && IsSet(ResetBoxes[box].Bit);
}

void ApplyStatResetCheck(int box, bool checked) {
    WriteTraceLine("ApplyStatResetCheck");
    if (!ValidBox(box)) return;
    if (box >= FirstGroupedResetBox && box <= LastGroupedResetBox) {
        for (int grouped = FirstGroupedResetBox; grouped <= LastGroupedResetBox; ++grouped)
            StoreBit(ResetBoxes[grouped].Bit, checked);
    } else {
        StoreBit(ResetBoxes[box].Bit, checked);
    }
}

void CompleteStatResetOptions() {
    WriteTraceLine("CompleteStatResetOptions");
    StoreBit(PointsLostBit, IsSet(PointsWonBit));
    StoreBit(PercentImprovedBit, IsSet(StartingAverageBit));
    StoreBit(CurrentAverageBit, false);
    StoreBit(CurrentHandicapBit, false);
}

void SetStatResetDefaults() {
    WriteTraceLine("SetStatResetDefaults");
    // This also sets bits 22 and 24, which CompleteStatResetOptions clears again. Starting at 11
    // leaves the reset-scope bits 7 to 9 alone.
    for (int bit = FirstColumnBit; bit <= LastColumnBit; ++bit) StoreBit(bit, true);
}
