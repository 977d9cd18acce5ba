// Fuzz target for the restore: the input is unpacked as a backup archive over a folder holding the example
// league, with the question about another league answered Yes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/services.h"
#include "store/backup.h"
#include "store/league.h"

namespace fs = std::filesystem;

namespace {

std::string root;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kit::InstallServices(nullptr);
    root = (fs::temp_directory_path() / ("scorewarden-fuzz-restore-" + std::to_string(::getpid()))).string();
    fs::create_directories(root + "/program");
    fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat", root + "/program/SportsInfo.dat",
                  fs::copy_options::overwrite_existing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ResetToStartupDefaults();
    program.ProgramFolder = root + "/program/";
    const std::string folder = root + "/data/";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(std::string(SCOREWARDEN_SOURCE_DIR) + "/data")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Example League.DT0", 0) == 0 || name.rfind("Example League.DT1", 0) == 0)
            fs::copy_file(entry.path(), folder + name);
    }
    const std::string archive = folder + "&xample League.Z01";
    {
        std::ofstream out(archive, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    program.DataPath = folder;
    std::string leagueName;
    std::string keptAside;
    ExtractLeagueArchive(archive, folder, leagueName, [](const std::string&) { return true; }, keptAside);
    return 0;
}
