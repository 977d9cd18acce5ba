// The score file (.DT5): one 44-byte record per week, team and lineup position.
#pragma once

// Reads the record into league.ScoreRecord; nameIndex receives the stored name index ("(E17) DT5 read").
void ReadScoreRecord(int week, int team, int position, int& nameIndex);
// Writes league.ScoreRecord with the name index as the record ("(E18) DT5 write").
void WriteScoreRecord(int week, int team, int position, int nameIndex);
// Puts a new name index into the record, every other byte as stored: a record moved to another player keeps its
// scores exactly as they were written.
void WriteScoreNameIndex(int week, int team, int position, int nameIndex);
// 0, or 62 when the file is there but ends before the first record of the last processed week: a file cut short
// (records beyond the file's end read as blank, so the damage would go unseen).
int CheckScoreFileLength();
