// ZIP backups of a league's data files, one archive per processed-week count, and their restore.
#pragma once

#include <string>

// The archive path for a processed-week count: DataPath + the league file name with its first character
// replaced by "&" + ".Z" + the count with at least two digits.
std::string BackupArchivePath(int week);

// The move a restore puts files in place with (std::rename by default): 0 on success, else errno is set.
// Replaceable so that a failed move can be tried.
extern int (*RestoreMoveFile)(const char* from, const char* to);

// Offers a backup (or makes it at once with AutoBackUp on); nothing when no league is open.
void PromptBackup();
// Saves the league and packs its data files into the week's archive; adds the score file to older archives.
// Returns true when the week's archive was made.
bool BackupLeague(int week);
// Unpacks a chosen archive over the league's files in the archive's folder and opens the league again.
// offer = 1 first asks whether to back up the current files. True when an archive was unpacked and the league
// opened again.
bool RestoreBackup(int offer);

// The notice of the editors whose changes only a restore can undo ("IMPORTANT NOTICE"): true on OK.
bool ShowRestoreWarning();
