// Names of league and program files on a case-sensitive file system: found without regard to case on reading
// (so leagues copied from elsewhere, ".dt0", still open), made with upper-case extensions when a file is created.
#pragma once

#include <string>
#include <vector>

// True when two names differ at most in the case of their ASCII letters.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);
// The path of folder + name; when a file whose name differs only in case exists there, that file's path.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// DataPath + LeagueFileName + extension (extension given upper case, e.g. ".DT4"), found as above.
std::string LeagueFilePath(const std::string& extension);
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
// True when two folder-and-name pairs name the same league, compared without regard to case.
bool SameLeagueFile(const std::string& folderA, const std::string& nameA, const std::string& folderB,
                    const std::string& nameB);
// Every file name that belongs to a league: .DT0-.DT8, the old extensions and its comma-separated exports.
std::vector<std::string> LeagueFileNames(const std::string& league);
// "&" + the league name from its second character: the base name of its backup archives.
std::string BackupBaseName(const std::string& league);
