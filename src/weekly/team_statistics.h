// Team statistics, highs, averages and handicaps.
#pragma once

// Recomputes the team's own statistics row in memory from its roster positions.
void RecalcTeamStats(int teamSlot);
