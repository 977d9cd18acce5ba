// Reading and replacing whole files: a whole-file writer writes a synced temporary file of its own name beside the
// old one and renames it over it, so a failure or a kill never leaves half a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class TextReader;

// DataPath + LeagueFileName + extension exactly as a writer names it (extension upper case, e.g. ".DT0").
std::string LeagueFileWritePath(const std::string& extension);
// Reads a whole file, its name found as FindFile finds it; 0 or the program's error number of the failure.
int ReadWholeFile(const std::string& path, std::string& bytes);
// Reads the league's file with the extension whole and hands its text to readItems, also when reading failed (its
// items then read as past the end). 0, else the number of the reading failure or of the last failed item.
int ReadLeagueTextFile(const std::string& extension, const std::function<void(TextReader&)>& readItems);
// Writes bytes to a new temporary file in path's folder, syncs it and renames it over path, then syncs the folder;
// a failure leaves the old file as it was. While a league save is open (save_journal.h) the rename is left to the
// save's commit. Other spellings of the same name (the old copy in other letter case) are removed once the new
// file is in place. 0 or the program's error number of the failure.
int ReplaceWholeFile(const std::string& path, const std::string& bytes);

// The suffix of every temporary file the writers make: "<file name>.XXXXXX" + TemporarySuffix.
inline constexpr const char* TemporarySuffix = ".swtmp";
// The sync of every written file and changed folder (::fsync by default): 0 or -1 with errno set. Replaceable so
// that a full disk can be tried.
extern int (*SyncWrittenFile)(int descriptor);
// Writes bytes to a new synced temporary file beside path and gives its path; 0 or the program's error number. The
// temporary has the permissions of the file at path, or where there is none those of a new file (0666 less the
// umask).
int WriteSyncedTemporary(const std::string& path, const std::string& bytes, std::string& temporary);
// Writes count bytes at offset in the open file, going on after short writes; 0 or the errno of the failure.
int WriteAllAt(int descriptor, const void* bytes, std::size_t count, int64_t offset);
// Syncs the folder that holds path, so that renames and removals in it survive a power loss.
void SyncFolderOf(const std::string& path);
// Removes the copies of path that differ from its name only in the letter case of the extension.
void RemoveOtherSpellings(const std::string& path);
