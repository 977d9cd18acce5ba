// The week computation: one entered week becomes statistics, special awards, handicaps, points and standings.
#pragma once

// Processes the week's lineups pairing by pairing and writes the week's schedule record.
void ProcessWeekResults(int week);
// With forfeits not winning automatically: gives a forfeiting lineup the scores its opponents must beat.
void ApplyForfeits(int week);
