// Standings, rankings and position-week pairings.
#pragma once

// Ranks the teams by points won and stores each team's place in StatTable column 16; fills RankOrder/RankValues.
void ComputeStandingPositions();
// Fills PairingList from the standing places for a position week and writes the week's schedule record.
void BuildPositionPairings(int week);
