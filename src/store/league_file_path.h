// Names of league and program files on a case-sensitive file system. A file is found by its exact name, with
// only the letter case of its extension ignored (a league copied from elsewhere as "Tues.dt0" still opens), and
// made with an upper-case extension. Names that differ anywhere else in case ("tues" and "Tues") are two leagues.
#pragma once

#include <string>
#include <vector>

// True when two texts differ at most in the case of their ASCII letters.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);
// True when two file names name the same file: equal, but for the letter case of the extension (what follows
// the last "."); "Tues.dt0" and "Tues.DT0" are one file's names, "tues.DT0" another file's.
bool SameFileName(const std::string& a, const std::string& b);
// The path of folder + name; when no file stands under that name but one whose name is the same file name
// (SameFileName) does, that file's path.
std::string FindFile(const std::string& folder, const std::string& name);
// The folder (with its final "/", empty when the path has none) and the league name, cut at its first ".", of a
// path chosen in a file dialog: "/data/Mr. Smith.dt0" gives "/data/" and "Mr".
void SplitChosenPath(const std::string& path, std::string& folder, std::string& name);
// The first of the league's files .DT0 to .DT8 that stands under the name in the folder, found as FindFile finds
// it (its extension in either case) and spelt as on disk; empty when none of them is there.
std::string FindLeagueFile(const std::string& folder, const std::string& name);
// True when a league stands under the name in the folder: any of its files .DT0 to .DT8 is there. A folder that
// holds some of them but not the setup file still holds that league, and nothing writes over its files unasked.
bool LeagueExists(const std::string& folder, const std::string& name);
// DataPath + LeagueFileName + extension (extension given upper case, e.g. ".DT4"), found as above.
std::string LeagueFilePath(const std::string& extension);
// ProgramFolder + name for a file the program itself names ("SportsInfo.dat", "SCHEDULE.DAT"); when no file stands
// under that name, one whose name differs from it only in letter case. These names are fixed and no league's.
std::string FindProgramFile(const std::string& name);
// Where the PDF printer suggests its file: the data folder, and the open league's name with ".pdf" (no name
// while no league is open).
void SuggestPdfFile(std::string& folder, std::string& fileName);
// The whole files of a league that its folder held under one spelling only when it was listed (the league's
// opening lists it once): writing one of them afresh need not look for other spellings of its name. Each call
// replaces what was remembered before.
void RememberSingleSpellings(const std::vector<std::string>& paths);
// True when path was remembered so (or noted below) since the last listing, and no lookup of its name since
// then found it missing under its own spelling.
bool HasSingleSpelling(const std::string& path);
// Notes that path now stands under its one spelling (its other spellings were just removed).
void NoteSingleSpelling(const std::string& path);
// True when two folder-and-name pairs name the same league: the names equal, the folders the same folder.
bool SameLeagueFile(const std::string& folderA, const std::string& nameA, const std::string& folderB,
                    const std::string& nameB);
// Every file name that belongs to a league: .DT0-.DT8, the old extensions and its comma-separated exports.
std::vector<std::string> LeagueFileNames(const std::string& league);
// "&" + the league name from its second character: the base name of its backup archives.
std::string BackupBaseName(const std::string& league);
