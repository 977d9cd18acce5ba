// Team statistics, highs, averages and handicaps.
#pragma once

#include <cstdint>

// After a team's lineup: its week handicap, handicap pins, high game and series, average and handicap.
void ProcessTeamWeek(int team, int teamName, int32_t& recordHandicapSum, int32_t& handicapSum, int32_t& oldAverageSum,
                     int32_t& newAverageSum);
// Raises the high scratch game (column 0) and high handicap game (column 4), each only when strictly higher.
void UpdateHighGame(float scratchGame, float handicapGame, int name);
// Raises the high scratch series (column 2) and high handicap series (column 6) the same way.
void UpdateHighSeries(int name, float scratchSeries, float handicapSeries);
// Current average (11), handicap (13) and percent improved (9) of a bowler or of a team's own row.
void UpdateAverageAndHandicap(int team, int name, int32_t& handicapSum, int32_t& newAverageSum);
// Lowers the high handicap game and series of the team's earlier weeks to what the new handicap gives;
// passes through the statistics file and reloads the current session.
void RecalcHandicapHighs(int name, int team, int newHandicap);
