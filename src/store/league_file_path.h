// Names of league and program files: found without regard to case on reading, made with upper-case
// extensions when a file is created.
#pragma once

#include <string>

// The path of folder + name; when a file whose name differs only in case exists there, that file's path.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// DataPath + LeagueFileName + extension (extension given upper case, e.g. ".DT4"), found as above.
std::string LeagueFilePath(const std::string& extension);
