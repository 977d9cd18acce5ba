// The sport most rules tests run on: ten-pin bowling's words and its game parameters (a 300 top score).
#pragma once

#include "store/league.h"

inline void UseTenPinBowling() {
    league.SportTerms = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    league.GameParameters = {300, 4, 0, 0};
}
