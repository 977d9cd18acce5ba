// Work items that the steps of the week computation share while one week is processed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "store/league.h"

// Lineup positions the work tables hold (position 0 is the team).
inline constexpr int MaxLineupPosition = 10;

struct WeekWork {
    // Per game (index GamesPerSeries = series) and lineup position (0 = team): the sum over both sides of
    // sign x value, sign -1 for the first team of the pairing; below 0 the first team is ahead.
    std::array<std::array<float, MaxLineupPosition + 1>, 14> PairingMargins{};
    // Records of the pairing at each lineup position that are Vacancy or Regular - Absent (0, 1 or 2).
    std::array<int32_t, MaxLineupPosition + 1> AbsentVacancyCount{};
    int32_t PairHighGame = 0;
    // Team holding PairHighGame alone; 0 when nobody does.
    int32_t PairHighGameTeam = 0;
    int32_t WeekBestOverAverage = 0;
    // Name holding WeekBestOverAverage alone; -1 when nobody does.
    int32_t WeekBestOverAverageName = -1;
};

extern WeekWork weekWork;

// Lineup positions the week computation processes: PlayersPerWeek, but never a position beyond the work tables
// nor one the score file does not hold (above MaxPlayersPerWeek the reader reads nothing, which would process
// the record read before it again).
inline int LineupPositionCount() {
    return std::max(0, std::min({league.PlayersPerWeek, league.MaxPlayersPerWeek, MaxLineupPosition}));
}
