// The reference schedules SCHEDULE.DAT in the program folder: a ready-made rotation of pairings for every even
// team count from 4 to 34, from which the schedule edits take the pairings of the weeks they add.
#pragma once

// Loads the rotation for TeamCount into ReferenceSchedule and ReferenceWeekCount, with ReferenceWeekIndex at
// WeeksProcessed and IncompleteScheduleFlag 0. Without a usable rotation (no file, odd or out-of-range team
// count, a damaged file) the count and index are 0 and IncompleteScheduleFlag is 1.
void LoadReferenceSchedule();
