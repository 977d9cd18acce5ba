// Small league helpers used throughout the program: slots, lookups, handicaps, rounding, classes, award
// codes, dates and number texts.
#pragma once

// AwardPriority[0..9] = 0, 2, 4, 6, 11, 1, 3, 5, 9, 7: the standing sheet's default award order.
void SetDefaultAwardPriority();
