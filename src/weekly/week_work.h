// Work items that the steps of the week computation share while one week is processed.
#pragma once

#include <array>
#include <cstdint>

struct WeekWork {
    // Per game (index GamesPerSeries = series) and lineup position (0 = team): the sum over both sides of
    // sign x value, sign -1 for the first team of the pairing; below 0 the first team is ahead.
    std::array<std::array<float, 11>, 14> PairingMargins{};
    // Records of the pairing at each lineup position that are Vacancy or Regular - Absent (0, 1 or 2).
    std::array<int32_t, 11> AbsentVacancyCount{};
    int32_t PairHighGame = 0;
    // Team holding PairHighGame alone; 0 when nobody does.
    int32_t PairHighGameTeam = 0;
    int32_t WeekBestOverAverage = 0;
    // Name holding WeekBestOverAverage alone; -1 when nobody does.
    int32_t WeekBestOverAverageName = -1;
};

extern WeekWork weekWork;
