// The schedule file (.DT4): one record a week of pairings, team points and team handicaps.
#pragma once

// Reads the week's record into PairingList, TeamWeekPoints and TeamWeekHandicap ("(E14) DT4 read").
void ReadScheduleWeek(int week);
// Writes the loaded week as the week's record ("(E15) DT4 write").
void WriteScheduleWeek(int week);
