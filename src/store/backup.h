// ZIP backups of a league's data files, one archive per processed-week count, and their restore.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The archive path for a processed-week count: DataPath + the league file name with its first character
// replaced by "&" + ".Z" + the count with at least two digits. When that archive holds another league's files
// (two names that differ only in the first character), "&" + the whole league name is used instead.
std::string BackupArchivePath(int week);
// The archive that keeps the current files when a restore is asked to back them up first: the week's archive
// name with " before restore" before its extension, which no week's backup writes.
std::string PreRestoreArchivePath(int week);

// True when the archive holds a file of a league other than leagueName (a "<other>.DT0".."<other>.DT8" member).
bool HoldsAnotherLeague(const std::string& archive, const std::string& leagueName);
// The backup archives of the league in folder: its week archives and those kept before a restore, under either
// name, that exist and hold no other league's files.
std::vector<std::string> LeagueBackupArchiveNames(const std::string& folder, const std::string& leagueName);

// Unpacks an archive over the league files in folder, whole or not at all. Every member must be a plain file
// "<league>.DT0".."<league>.DT8" of one league, the setup file among them, and no larger than that file can be
// for the league the setup describes nor than the folder's free space. confirmLeague is asked with the
// archive's league before any file is replaced (false: -1, nothing changed). On success leagueName is the
// archive's league. When a failed move cannot be undone, keptAside names the folder that holds the files that
// were in place. Returns 0, -1 or the program's error number.
int ExtractLeagueArchive(const std::string& archive, const std::string& folder, std::string& leagueName,
                         const std::function<bool(const std::string&)>& confirmLeague, std::string& keptAside);

// The move a restore puts files in place and back with (std::rename by default): 0 on success, else errno is
// set. Replaceable so that a failed move can be tried.
extern int (*RestoreMoveFile)(const char* from, const char* to);

// Offers a backup (or makes it at once with AutoBackUp on); nothing when no league is open.
void PromptBackup();
// Saves the league and packs its data files into the week's archive; adds the score file to older archives.
// Returns true when the week's archive was made.
bool BackupLeague(int week);
// Unpacks a chosen archive over the league's files in the archive's folder and opens the league again.
// offer = 1 first asks whether to back up the current files (into PreRestoreArchivePath). True when an archive was unpacked and the league
// opened again.
bool RestoreBackup(int offer);

// The notice of the editors whose changes only a restore can undo ("IMPORTANT NOTICE"): true on OK.
bool ShowRestoreWarning();
