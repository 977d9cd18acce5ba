// Fuzz target for the league readers: a small league with one of its files (FUZZ_EXTENSION) replaced by the input.
// The setup and name files decide everything the rest of the opening does, so their targets open the league
// afresh each run. The other targets open it once at start-up and then, each run, put the opened tables back and
// rerun only the reader of their own file, as the opening runs it, and what reads that file on afterwards.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/main_window_state.h"
#include "kit/services.h"
#include "reports/special_awards.h"
#include "small_league.h"
#include "store/bracket_file.h"
#include "store/bulletin_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/roster_file.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr bool OpensEachRun = std::string_view(FUZZ_EXTENSION) == ".DT0" || std::string_view(FUZZ_EXTENSION) == ".DT1";

std::string root;
// The tables each run starts from: as the program starts, pointed at the small league (targets that open it each
// run), or as the small league opened (the others). Kept for the life of the process: the copy back at each run
// reuses the room their texts already have.
League* baseLeague = nullptr;
Program* baseProgram = nullptr;

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string FuzzedPath() {
    return root + "/data/" + SmallLeagueName + FUZZ_EXTENSION;
}

// The reader the opening runs for the fuzzed file (0 or its error number), as OpenLeague runs it.
int ReadOwnFile() {
    const std::string_view extension = FUZZ_EXTENSION;
    if (extension == ".DT2") {
        const int error = TryReadSessionStatistics(league.CurrentSession);
        return error != 0 ? error : CheckStatisticsFileLength();
    }
    if (extension == ".DT3") return TryReadRosterFile();
    if (extension == ".DT5") return CheckScoreFileLength();
    if (extension == ".DT6") return TryReadBulletinFile();
    if (extension == ".DT8") return TryReadBracketMatches(1);
    return 0;  // the schedule and the award log are read only after the opening
}

// What the program reads next: the schedule, the processed weeks' score records, the other sessions, the award log.
void ReadOn() {
    const std::string_view extension = FUZZ_EXTENSION;
    if (OpensEachRun || extension == ".DT4" || extension == ".DT5") {
        for (int week = 1; week <= league.WeeksProcessed && week <= MaxWeek; ++week) {
            ReadScheduleWeek(week);
            for (int team = 1; team <= league.TeamCount && team <= 4; ++team)
                for (int position = 1; position <= league.MaxPlayersPerWeek && position <= 4; ++position) {
                    int nameIndex = 0;
                    ReadScoreRecord(week, team, position, nameIndex);
                }
        }
    }
    if (OpensEachRun || extension == ".DT2")
        for (int session = 1; session <= league.SessionCount && session <= MaxSession; ++session)
            TryReadSessionStatistics(session);
    // The award log is read by the news line and by the special awards report's sort.
    if (extension == ".DT7") {
        for (int line = 0; line < 3; ++line) NextNewsLine();
        ConsolidateSpecialAwards();
    }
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
    ResetToStartupDefaults();
    program.ProgramFolder = root + "/program/";
    program.DataPath = root + "/data/";
    program.LeagueFileName = SmallLeagueName;
    if (!OpensEachRun) {
        OpenLeague();
        if (!IsLeagueOpen()) std::abort();
    }
    baseLeague = new League(league);
    baseProgram = new Program(program);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    WriteFile(FuzzedPath(), data, size);
    league = *baseLeague;
    program = *baseProgram;
    if (OpensEachRun) {
        OpenLeague();
        if (IsLeagueOpen()) ReadOn();
    } else if (ReadOwnFile() == 0) {
        ReadOn();
    }
    return 0;
}
