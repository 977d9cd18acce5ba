// Scores a lineup record gets without being bowled: a vacancy, an absent regular, and a forfeiting lineup
// facing an opponent when forfeits do not win automatically.
#pragma once

#include <cstdint>

// A vacancy's score in every game: the vacancy score of the name's sex.
int32_t ComputeVacancyScore(int name);
// An absent regular's score in every game: the name's whole average less the absentee deduction of its sex, in
// points or in percent by AbsenteePercentOption; never below 0.
int32_t ComputeAbsenteeScore(int name);
// The score a forfeiting lineup bowls against the opponent name: the opponent's current average less the
// win-forfeit deduction of the opponent's sex, in points or percent by WinForfeitPercentOption; never below 0.
int32_t ComputeWinForfeitScore(int opponentName);
