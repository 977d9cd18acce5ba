// Names of league files and their lookup.
#include "store/league_file_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "store/league.h"

namespace fs = std::filesystem;

namespace {

// Entries are full paths, folder and name joined exactly as given, so a lookup matches only when
// its caller builds the path from the same folder text.
std::unordered_set<std::string> singleSpellings;

// Only a to z change, whatever the locale: the bytes of accented letters pass through, so names
// that differ in those stay different.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The path of the first entry of the folder whose name the rule takes for the name; the exact path when none is.
template <typename Rule>
std::string FindInFolder(const std::string& folder, const std::string& name, Rule same) {
    const std::string exact = folder + name;
    std::error_code error;
    // An empty folder is listed as the current directory, yet results are still built from the
    // empty text and carry no "./". The error code turns a folder that cannot be opened into the
    // exact path instead of an exception.
    fs::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error) return exact;
    for (const auto& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        // Directory order is unspecified, so callers test the exact spelling first and come here
        // only when it is absent.
        if (same(entryName, name)) return folder + entryName;
    }
    return exact;
}

}  // namespace

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes must be compared first, because std::equal reads as many characters of b as a
    // holds.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

bool SameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    const std::size_t dot = a.rfind('.');
    // Equal lengths with the last dot at the same index mean equally long stems: "Tues.dt0" and
    // "Tues.DT0" both have it at 4, so "Tues" is compared exactly and only the rest without case.
    if (dot == std::string::npos || b.rfind('.') != dot) return a == b;
    return a.compare(0, dot, b, 0, dot) == 0 && EqualsIgnoringCase(a.substr(dot), b.substr(dot));
}

std::string FindFile(const std::string& folder, const std::string& name) {
    const std::string exact = folder + name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    // Whatever is found now stands under another spelling: the next write of the name looks for it again.
    singleSpellings.erase(exact);
    // Only a name with an extension has other spellings.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return exact;
    return FindInFolder(folder, name, SameFileName);
}

void SplitChosenPath(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The cut is at the first dot, where SameFileName looks for the last. A path ending in "/"
    // leaves the name empty.
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
}

std::string FindLeagueFile(const std::string& folder, const std::string& name) {
    // An empty name would otherwise match a file called just ".DT0".
    if (name.empty()) return {};
    std::error_code error;
    for (int n = 0; n <= 8; ++n) {
        const std::string path = FindFile(folder, name + ".DT" + std::to_string(n));
        // FindFile returns a path even when nothing stands there, so the result needs this test,
        // which also passes over a directory of that name.
        if (fs::is_regular_file(path, error)) return path;
    }
    return {};
}

bool LeagueExists(const std::string& folder, const std::string& name) {
    return !FindLeagueFile(folder, name).empty();
}

std::string LeagueFilePath(const std::string& extension) {
    return FindFile(program.DataPath, program.LeagueFileName + extension);
}

std::string FindProgramFile(const std::string& name) {
    const std::string exact = program.ProgramFolder + name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    // The whole name is matched without case here, and the remembered spellings are left alone.
    return FindInFolder(program.ProgramFolder, name, EqualsIgnoringCase);
}

void SuggestPdfFile(std::string& folder, std::string& fileName) {
    folder = program.DataPath;
    fileName = program.LeagueFileName != NoLeagueMarker ? program.DataPath + program.LeagueFileName + ".pdf" : "";
}

void RememberSingleSpellings(const std::vector<std::string>& paths) {
    // An empty list forgets everything, which is what MigrateOldExtensions passes when its listing
    // fails.
    singleSpellings = std::unordered_set<std::string>(paths.begin(), paths.end());
}

bool HasSingleSpelling(const std::string& path) {
    return singleSpellings.contains(path);
}

void NoteSingleSpelling(const std::string& path) {
    singleSpellings.insert(path);
}

bool SameLeagueFile(const std::string& folderA, const std::string& nameA, const std::string& folderB,
                    const std::string& nameB) {
    if (nameA != nameB) return false;
    if (folderA == folderB) return true;
    std::error_code error;
    // Folders written differently can still be one directory, for example through a link; when the
    // comparison fails, the answer is false.
    return fs::equivalent(folderA.empty() ? "." : folderA, folderB.empty() ? "." : folderB, error);
}

std::vector<std::string> LeagueFileNames(const std::string& league) {
    std::vector<std::string> names;
    for (int i = 0; i <= 8; ++i) names.push_back(league + ".DT" + std::to_string(i));
    for (const char* old : {".CFG", ".IDS", ".STT", ".RST", ".SEA", ".SCR", ".MSG", ".SPC"})
        names.push_back(league + old);
    names.push_back(league + ".CSV");
    // The exports drop the league's first two characters: "Tues" gives "$1es.CSV" to "$3es.CSV",
    // and a name of two characters or fewer gives "$1.CSV" to "$3.CSV".
    const std::string tail = league.size() > 2 ? league.substr(2) : std::string();
    for (int kind = 1; kind <= 3; ++kind) names.push_back("$" + std::to_string(kind) + tail + ".CSV");
    return names;
}

std::string BackupBaseName(const std::string& league) {
    std::string base = league;
    // "Tues" becomes "&ues"; an empty name has no first character to replace and stays empty.
    if (!base.empty()) base[0] = '&';
    return base;
}
