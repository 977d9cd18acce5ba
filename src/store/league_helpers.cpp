// Small league helpers used throughout the program.
#include "store/league_helpers.h"

#include "store/league.h"

void SetDefaultAwardPriority() {
    static const int order[10] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7};
    for (int i = 0; i < 10; ++i) league.AwardPriority[i] = order[i];
}
