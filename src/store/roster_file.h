// The roster file (.DT3): RosterTable of teams 1..100, slots 0..20, one value a line, then SubList[1..SubCount].
#pragma once

void ReadRosterFile();   // "(E12) DT3 read"
void WriteRosterFile();  // "(E13) DT3 write"
// Reads the roster file like ReadRosterFile and returns the number of the last failure instead of showing it.
// A name index outside 0..2100 reads as 0 with error 9.
int TryReadRosterFile();
