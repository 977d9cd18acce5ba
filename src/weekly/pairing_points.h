// Points won and lost of one pairing: per game and series for teams and lineup positions, high-game points,
// vacancies, absentees and forfeits.
#pragma once

// Gives out the points of pairing d (1..PairsPerWeek) of the week after both lineups were processed.
void AwardPairingPoints(int week, int pairing);
// The first side's points of a game (game = GamesPerSeries: the series) at a position as they are for side 0,
// and the remainder of that game's or series' value for side 1.
float PointsForSide(float points, int side, int game, int position);
