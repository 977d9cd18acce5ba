// Reading and replacing whole files: a whole-file writer writes a temporary file beside the old one and renames
// it over it, so a failure never leaves half a file.
#pragma once

#include <functional>
#include <string>

class TextReader;

// DataPath + LeagueFileName + extension exactly as a writer names it (extension upper case, e.g. ".DT0").
std::string LeagueFileWritePath(const std::string& extension);
// Reads a whole file, its name found without regard to case; 0 or the program's error number of the failure.
int ReadWholeFile(const std::string& path, std::string& bytes);
// Reads the league's file with the extension whole and hands its text to readItems, also when reading failed (its
// items then read as past the end). 0, else the number of the reading failure or of the last failed item.
int ReadLeagueTextFile(const std::string& extension, const std::function<void(TextReader&)>& readItems);
// Writes bytes to path + ".tmp" and renames that over path; a failure leaves the old file as it was. Other
// spellings of the same name (the old copy in other letter case) are removed once the new file is in place.
// 0 or the program's error number of the failure.
int ReplaceWholeFile(const std::string& path, const std::string& bytes);
