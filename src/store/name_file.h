// The name file (.DT1): 2100 lines, one per name index 0..2099: name (20), phone (12), establishing flag, games
// to establish.
#pragma once

void ReadNameFile();   // "(E05) DT1 read"
void WriteNameFile();  // "(E06) DT1 write"
// Reads the name file like ReadNameFile and returns the number of the last failure instead of showing it.
int TryReadNameFile();
