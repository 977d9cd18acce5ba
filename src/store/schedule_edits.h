// Schedule edits: adding, dropping and inserting weeks of the schedule file, and rebuilding the unprocessed
// weeks after the team count changed.
#pragma once

// Removes an unprocessed week, moving the later weeks up by one.
void DropScheduleWeek(int week);
// Appends week (ScheduledWeeks + 1) with the next week of the reference rotation, or TBD pairings.
void AddScheduleWeek(int week);
// Inserts a position week (every slot POS) after week, moving the later weeks down by one.
void InsertPositionWeek(int week);
// After a change of the team count: new pair count, the rotation reloaded, the unprocessed weeks made again.
void RebuildSchedule();
