// The column bits of StatResetOptions that the statistics-reset form edits: which statistics a session start
// with a reset sets back. Box i of the form stands for one statistic column (or all extra statistics).
#pragma once

#include <string>

inline constexpr int StatResetBoxCount = 13;
// Boxes 8, 9 and 10 (total pins, total pins plus handicap, games played) are checked and cleared together.
inline constexpr int FirstGroupedResetBox = 8;
inline constexpr int LastGroupedResetBox = 10;

// The bit that box i drives (its first bit, for the boxes that carry a second one at OK).
int StatResetBoxBit(int box);
// The caption of box i from the statistic names and award thresholds.
std::string StatResetBoxCaption(int box);
// Box i's bit is set in StatResetOptions.
bool IsStatResetBoxChecked(int box);
// A click left box i checked or cleared: its bit (for the pins and games group all three bits) follows at once.
void ApplyStatResetCheck(int box, bool checked);
// OK and the close box: bit 26 follows bit 18, bit 20 follows bit 19, bits 22 and 24 are cleared.
void CompleteStatResetOptions();
// Defaults: every column bit 11..30 set.
void SetStatResetDefaults();
