// Fuzz target for the league readers: a small league is opened with one of its files (FUZZ_EXTENSION) replaced
// by the input, and what the open left in the tables is read on as the program would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/main_window_state.h"
#include "kit/services.h"
#include "reports/special_awards.h"
#include "small_league.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

namespace {

std::string root;
std::string shippedBytes;  // the small league's own file of the fuzzed kind
bool shipped = false;

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string FuzzedPath() {
    return root + "/data/" + SmallLeagueName + FUZZ_EXTENSION;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kit::InstallServices(nullptr);
    // What is synced does not matter to the readers; without the syncs a run costs no disk flush.
    SyncWrittenFile = [](int) { return 0; };
    root = (fs::temp_directory_path() / ("scorewarden-fuzz-" + std::to_string(::getpid()))).string();
    fs::create_directories(root + "/data");
    fs::create_directories(root + "/program");
    for (const char* name : {"SportsInfo.dat", "SCHEDULE.DAT"})
        fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/" + name, root + "/program/" + name,
                      fs::copy_options::overwrite_existing);
    if (!WriteSmallLeague(root + "/data/", root + "/program/")) std::abort();
    std::ifstream in(FuzzedPath(), std::ios::binary);
    shipped = in.good();
    shippedBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ResetToStartupDefaults();
    program.ProgramFolder = root + "/program/";
    program.DataPath = root + "/data/";
    program.LeagueFileName = SmallLeagueName;
    WriteFile(FuzzedPath(), data, size);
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
        // The award log is read by the news line and by the special awards report's sort.
        if (std::string(FUZZ_EXTENSION) == ".DT7") {
            for (int line = 0; line < 3; ++line) NextNewsLine();
            ConsolidateSpecialAwards();
        }
    }
    // The next input starts from the small league's own file again.
    if (shipped) {
        WriteFile(FuzzedPath(), reinterpret_cast<const uint8_t*>(shippedBytes.data()), shippedBytes.size());
    } else {
        std::error_code error;
        fs::remove(FuzzedPath(), error);
    }
    return 0;
}
