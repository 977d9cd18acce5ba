// League file names on a case-sensitive file system: files are written with upper-case extensions and found
// without regard to case, so leagues copied from elsewhere (".dt0") still open.
#pragma once

#include <string>
#include <vector>

#include "store/league_file_path.h"

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
// True when two folder-and-name pairs name the same league, compared without regard to case.
bool SameLeagueFile(const std::string& folderA, const std::string& nameA, const std::string& folderB,
                    const std::string& nameB);
// Every file name that belongs to a league: .DT0-.DT8, the old extensions and its comma-separated exports.
std::vector<std::string> LeagueFileNames(const std::string& league);
// The league's backup archives "&" + name from its second character + ".Z00" .. ".Z52".
std::vector<std::string> BackupArchiveNames(const std::string& league);
// "&" + the league name from its second character: the base name of its backup archives.
std::string BackupBaseName(const std::string& league);
