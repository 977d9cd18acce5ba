// Small league helpers used throughout the program.
#include "store/league_helpers.h"

#include "app/trace.h"
#include "store/league.h"

int MapPositionToAwardCode(int position) {
    static const int codes[10] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7};
    return position >= 0 && position <= 9 ? codes[position] : 0;
}

int MapAwardCodeToPosition(int code) {
    for (int position = 0; position <= 9; ++position)
        if (MapPositionToAwardCode(position) == code) return position;
    return 0;
}

void SetDefaultAwardPriority() {
    WriteTraceLine("SetDefaultAwardPriority");
    for (int i = 0; i <= 9; ++i) league.AwardPriority[i] = MapPositionToAwardCode(i);
}
