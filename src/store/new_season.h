// The New Season command: the open league's setup copied into the files of a new league under a name the
// user chooses, with every accumulated result started again; the open league is opened again afterwards.
#pragma once

#include <functional>

void StartNewSeason();

// The backup that the command makes first while AutoBackUp is on: BackupLeague(WeeksProcessed), installed by the
// program where the backup module is linked. Unset, no backup is made.
extern std::function<void(int)> NewSeasonBackupHook;
