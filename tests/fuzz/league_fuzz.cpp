// Fuzz target for the league readers: the example league is opened with one of its files (FUZZ_EXTENSION)
// replaced by the input, and what the open left in the tables is read on as the program would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/services.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"

namespace fs = std::filesystem;

namespace {

std::string root;

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kit::InstallServices(nullptr);
    root = (fs::temp_directory_path() / ("scorewarden-fuzz-" + std::to_string(::getpid()))).string();
    fs::create_directories(root + "/data");
    fs::create_directories(root + "/program");
    for (const auto& entry : fs::directory_iterator(std::string(SCOREWARDEN_SOURCE_DIR) + "/data")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Example League.", 0) == 0 || name == "SportsInfo.dat" || name == "SCHEDULE.DAT")
            fs::copy_file(entry.path(), root + (name.rfind("Example", 0) == 0 ? "/data/" : "/program/") + name,
                          fs::copy_options::overwrite_existing);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ResetToStartupDefaults();
    program.ProgramFolder = root + "/program/";
    program.DataPath = root + "/data/";
    program.LeagueFileName = "Example League";
    WriteFile(program.DataPath + "Example League" + FUZZ_EXTENSION, data, size);
    OpenLeague();
    if (IsLeagueOpen()) {
        // What the program reads next: the schedule, the processed weeks' score records, the other sessions.
        for (int week = 1; week <= league.WeeksProcessed && week <= MaxWeek; ++week) {
            ReadScheduleWeek(week);
            for (int team = 1; team <= league.TeamCount && team <= 4; ++team)
                for (int position = 1; position <= league.MaxPlayersPerWeek && position <= 4; ++position) {
                    int nameIndex = 0;
                    ReadScoreRecord(week, team, position, nameIndex);
                }
        }
        for (int session = 1; session <= league.SessionCount && session <= MaxSession; ++session)
            TryReadSessionStatistics(session);
    }
    // The next input starts from the shipped file again.
    fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/Example League" + FUZZ_EXTENSION,
                  program.DataPath + "Example League" + FUZZ_EXTENSION, fs::copy_options::overwrite_existing);
    return 0;
}
