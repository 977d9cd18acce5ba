// One lineup position of one team in the week computation: the bowler's and the team's statistics, the
// special awards, and the pairing's margins and high game.
#pragma once

#include <cstdint>

// Reads the position's record (name receives its name index) and adds it to the statistics; sign is -1 for the
// first team of the pairing and +1 for the second; the four side sums are in and out.
void ProcessPlayerWeek(int week, int team, int position, int& name, int teamName, int sign,
                       int32_t& recordHandicapSum, int32_t& handicapSum, int32_t& oldAverageSum,
                       int32_t& newAverageSum);
