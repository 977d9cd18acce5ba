// The statistics file (.DT2): one table of StatTable columns 0..27 per session of a split season.
#pragma once

#include "store/league.h"

void ReadSessionStatistics(int session);   // "(E24) DT2 read"
void WriteSessionStatistics(int session);  // "(E25) DT2 write"
// Reads the session like ReadSessionStatistics and returns the number of the failure instead of showing it.
int TryReadSessionStatistics(int session);
// 0, or 62 when the file is there but ends before the named players' rows of the current session, which every
// save writes: a file cut short (rows beyond the end read as blank, so the damage would go unseen).
int CheckStatisticsFileLength();
// The rows the file holds for each session: names 0 up to the highest record in use (a free record's name
// begins with "?"), and at least NameCount.
int StoredStatRowCount();
// One name's row (columns 0..27) of a session's table, read or written alone ("(E24) DT2 read",
// "(E25) DT2 write"): for work that changes a few names of other sessions without moving whole tables.
void ReadStatisticsRow(int session, int name, StatRow& row);
void WriteStatisticsRow(int session, int name, const StatRow& row);
// Writes the session to save, reads the session to load and makes it current.
void SwitchStatSession(int sessionToSave, int sessionToLoad);
