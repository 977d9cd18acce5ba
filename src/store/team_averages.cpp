// A team's own statistics row from its roster: starting and current average, handicap and percent improved.
#include "store/team_averages.h"

#include <algorithm>

#include "base/trace.h"
#include "store/week_arithmetic.h"

void RecalcTeamStats(int teamSlot) {
    WriteTraceLine("RecalcTeamStats");
    // A roster without players (or a slot number outside the table) has nothing to divide by.
    if (teamSlot < 1 || teamSlot > MaxTeamNumber || league.PlayersPerTeam < 1) return;
    const int playersPerTeam = std::min<int>(league.PlayersPerTeam, MaxRosterSlot);
    int32_t handicaps = 0;
    int32_t starts = 0;
    int32_t averages = 0;
    for (int j = 1; j <= playersPerTeam; ++j) {
        const int name = league.RosterTable[teamSlot][j];
        if (!IsNameIndex(name)) continue;
        const auto& row = league.StatTable[name];
        // Added in double precision: in single precision a sum like 2000 + 181.49998 rounds up to a half first.
        handicaps = RoundToWhole(static_cast<double>(handicaps) + row[StatHandicap]);
        starts = RoundToWhole(static_cast<double>(starts) + row[StatStartingAverage]);
        averages = RoundToWhole(static_cast<double>(averages) + row[StatCurrentAverage]);
    }
    const int teamName = league.RosterTable[teamSlot][0];
    if (!IsNameIndex(teamName)) return;
    auto& row = league.StatTable[teamName];
    row[StatStartingAverage] = static_cast<float>(FloorToWhole(static_cast<double>(starts) / playersPerTeam));
    row[StatCurrentAverage] =
        RoundAverage(static_cast<float>(FloorToWhole(static_cast<double>(averages) / playersPerTeam)));
    SetTeamHandicap(
        row[StatHandicap],
        [&] { return static_cast<float>(league.PlayersPerWeek * handicaps) / static_cast<float>(playersPerTeam); },
        [&] { return RoundToWhole(static_cast<double>(league.PlayersPerWeek) * averages / playersPerTeam); });
    row[StatPercentImproved] = ComputePercentImproved(starts, averages);
}
