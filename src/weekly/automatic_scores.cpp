// Scores a lineup record gets without being bowled: vacancy, absent regular and win-forfeit scores, each with
// its own rounding.
#include "weekly/automatic_scores.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/week_arithmetic.h"

namespace {

// The handicap table row of a bowler: column 16 rounded, anything but female taken as male.
int SexIndex(int name) {
    return RoundToWhole(league.StatTable[name][StatSexOrPosition]) <= 0 ? 0 : 1;
}

}  // namespace

int32_t ComputeVacancyScore(int name) {
    WriteTraceLine("ComputeVacancyScore");
    if (!IsNameIndex(name)) return 0;
    return league.VacancyScore[SexIndex(name)];
}

int32_t ComputeAbsenteeScore(int name) {
    WriteTraceLine("ComputeAbsenteeScore");
    if (!IsNameIndex(name)) return 0;
    const int32_t average = FloorToWhole(RoundAverage(league.StatTable[name][StatCurrentAverage]));
    const int32_t deduction = league.AbsenteeDeduction[SexIndex(name)];
    // Worked in double precision: neither the average nor the deduction is a stored single here.
    const int32_t score = league.AbsenteePercentOption != 0 ? FloorToWhole((1.0 - deduction / 100.0) * average + 0.5)
                                                            : average - deduction;
    // The score file keeps a score's magnitude, so a negative score would come back as a gain.
    return std::max(0, score);
}

int32_t ComputeWinForfeitScore(int opponentName) {
    WriteTraceLine("ComputeWinForfeitScore");
    if (!IsNameIndex(opponentName)) return 0;
    const double average = league.StatTable[opponentName][StatCurrentAverage];
    const int32_t deduction = league.WinForfeitDeduction[SexIndex(opponentName)];
    const double value =
        league.WinForfeitPercentOption == 0 ? average - deduction : average * (100 - deduction) / 100.0;
    // As with absent regulars, a deduction above the average gives 0 rather than a score read back as a gain.
    return std::max(0, RoundToWhole(value));
}
