// Opening and saving a league of the largest size the program builds: 52 teams of 20 players, 100 substitutes,
// 12 sessions of statistics.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"

namespace {

std::filesystem::path MakeMaximumLeague() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "scorewarden-league-files-bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    program.ProgramFolder = root.string() + "/";
    ResetToStartupDefaults();
    SetDefaultSport();
    WriteSportRecord(1);
    program.LeagueFileName = "Maximum";
    CreateEmptyLeagueFiles();
    OpenLeague();
    League& l = league;
    l.TeamCount = l.TeamSlotCount = 52;
    l.PairsPerWeek = 26;
    l.PlayersPerTeam = 20;
    l.PlayersPerWeek = 10;
    l.SubCount = 100;
    l.SessionCount = 12;
    int name = 0;
    for (int team = 1; team <= 52; ++team) {
        for (int slot = 0; slot <= 20; ++slot) {
            l.RosterTable[team][slot] = name;
            l.NameTable[name] = FixedText("Name " + std::to_string(name), 20);
            l.PhoneTable[name] = FixedText("555-" + std::to_string(name), 12);
            ++name;
        }
        l.LaneTable[team] = team;
    }
    for (int sub = 1; sub <= 100; ++sub) {
        l.SubList[sub] = name;
        l.NameTable[name++] = FixedText("Sub " + std::to_string(sub), 20);
    }
    l.NameCount = name;
    for (int n = 0; n < name; ++n)
        for (int c = 0; c <= 27; ++c) l.StatTable[n][c] = static_cast<float>(n + c) / 3.0f;
    for (int session = 1; session <= 12; ++session) WriteSessionStatistics(session);
    SaveAllLeagueFiles();
    return root;
}

void BM_OpenLeague(benchmark::State& state) {
    const std::filesystem::path root = MakeMaximumLeague();
    for (auto _ : state) {
        program.LeagueFileName = "Maximum";
        OpenLeague();
        benchmark::DoNotOptimize(league.NameCount);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_OpenLeague)->Unit(benchmark::kMillisecond);

void BM_SaveAllLeagueFiles(benchmark::State& state) {
    const std::filesystem::path root = MakeMaximumLeague();
    for (auto _ : state) SaveAllLeagueFiles();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SaveAllLeagueFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
