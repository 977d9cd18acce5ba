// Seeding a bracket: the stat averages of its slots, the bye of round 1, the fit into the schedule, and the
// automatic, random or manual order of round 1.
#pragma once

// Sets the SeedStat of one slot of the loaded grid (match from 1 over the whole bracket) from the current
// session's statistics; a TBD or bye slot gets 0. Writes nothing.
void ComputeSeedStatAverage(int b, int match, int side);
// Recomputes the stats of round 1 (allRounds 0) or of every round (1), sets round 1's bye again and writes
// the grid.
void UpdateSeedStats(int b, int allRounds);
// Gives round 1's bye the stat of its opponent and the target of the offset rule (0 and 0 for a plain bye),
// and writes the grid.
void SetByeSlots(int b);
// 1 when no slot of round 1 is TBD.
int IsRoundOneSeeded(int b);
// The seeding questions and the seeding of bracket b.
void SeedBracket(int b);
// 1 when a bracket of that many seeds fits the weeks from the start week to the last week and has enough
// participants; else 0 after a "TOO LARGE" message.
int CheckBracketFits(int b, int seeds, int startWeek, int lastWeek);
