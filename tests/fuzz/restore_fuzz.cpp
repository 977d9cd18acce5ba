// Fuzz target for the restore: the input is unpacked as a backup archive over a folder holding the small
// league's setup and name files, with the question about another league answered Yes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/services.h"
#include "small_league.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

namespace {

std::string root;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kit::InstallServices(nullptr);
    root = (fs::temp_directory_path() / ("scorewarden-fuzz-restore-" + std::to_string(::getpid()))).string();
    // What is synced does not matter here; without the syncs a run costs no disk flush.
    SyncWrittenFile = [](int) { return 0; };
    fs::create_directories(root + "/program");
    fs::create_directories(root + "/league");
    fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat", root + "/program/SportsInfo.dat",
                  fs::copy_options::overwrite_existing);
    if (!WriteSmallLeague(root + "/league/", root + "/program/")) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ResetToStartupDefaults();
    program.ProgramFolder = root + "/program/";
    const std::string folder = root + "/data/";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    for (const char* extension : {".DT0", ".DT1"})
        fs::copy_file(root + "/league/" + SmallLeagueName + extension, folder + SmallLeagueName + extension);
    const std::string archive = folder + "&" + std::string(SmallLeagueName).substr(1) + ".Z01";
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
