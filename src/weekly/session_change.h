// Session change of a split season: keeping the closing session's statistics, resetting the chosen columns
// for the next session, and re-classifying the bowlers.
#pragma once

// StatResetOptions bits of the reset scope and of the columns that are not plain "reset column c" bits.
inline constexpr int ResetScopeTeamsBit = 7;
inline constexpr int ResetScopePlayersBit = 8;
inline constexpr int ResetScopeBothBit = 9;
inline constexpr int ResetFirstColumnBit = 11;  // bit 11 + c resets column c
inline constexpr int ResetStartingAverageBit = 19;
inline constexpr int ResetExtraStatsBit = 30;

// Writes the closing session s, applies the split season's resets (with the "STATISTICS RESET" notice) when
// session s + 1 starts with a reset, writes the result as session s + 1 and reads session s back.
void PrepareNextSession(int session);
// Applies the column bits of StatResetOptions to one name index.
void ResetStatColumns(int name);
// Sets every rostered name's and substitute's classification from its current average; a nonzero writeFlag
// then writes the current session's statistics.
void ReclassifyAllPlayers(int writeFlag);
