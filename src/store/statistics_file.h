// The statistics file (.DT2): one table of StatTable columns 0..27 per session of a split season.
#pragma once

void ReadSessionStatistics(int session);   // "(E24) DT2 read"
void WriteSessionStatistics(int session);  // "(E25) DT2 write"
// Reads the session like ReadSessionStatistics and returns the number of the failure instead of showing it.
int TryReadSessionStatistics(int session);
// Writes the session to save, reads the session to load and makes it current.
void SwitchStatSession(int sessionToSave, int sessionToLoad);
