// The bulletin file (.DT6): the standing-sheet bulletin as one quoted text, which may hold commas and line breaks.
#pragma once

void ReadBulletinFile();   // "(E07) DT6 read"
void WriteBulletinFile();  // "(E08) DT6 write"
// Reads the bulletin like ReadBulletinFile and returns the number of the last failure instead of showing it.
int TryReadBulletinFile();
