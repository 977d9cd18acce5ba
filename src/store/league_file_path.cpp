// Case-insensitive lookup of file names.
#include "store/league_file_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "store/league.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string exact = folder + name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    const std::string searchFolder = folder.empty() ? "." : folder;
    std::filesystem::directory_iterator entries(searchFolder, error);
    if (error) return exact;
    for (const auto& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        if (SameIgnoringCase(entryName, name)) return folder + entryName;
    }
    return exact;
}

std::string LeagueFilePath(const std::string& extension) {
    return FindFileIgnoringCase(program.DataPath, program.LeagueFileName + extension);
}
