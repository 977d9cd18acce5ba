// A team's own statistics row worked out from its roster: the roster edits, the teams editor and the week
// computation all keep it in step with the players' rows.
#pragma once

#include "store/league.h"
#include "store/league_helpers.h"

// The team row's handicap by HandicapMethod: none (1, -2), from its players' handicaps (0), from the team table
// on the team's average (-1); any other method leaves it. The values are worked out only for the method in use.
template <typename PlayersHandicap, typename TeamAverage>
void SetTeamHandicap(float& handicap, PlayersHandicap playersHandicap, TeamAverage teamAverage) {
    switch (league.HandicapMethod) {
        case 1:
        case -2:
            handicap = 0;
            break;
        case 0:
            handicap = playersHandicap();
            break;
        case -1:
            handicap = static_cast<float>(ComputeHandicap(teamAverage(), 2));
            break;
        default:
            break;
    }
}

// Recomputes the team's own statistics row in memory from its roster positions.
void RecalcTeamStats(int teamSlot);
