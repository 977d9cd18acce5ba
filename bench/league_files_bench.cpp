// Opening and saving a league of the largest size the program builds: 52 teams of 20 players, 100 substitutes,
// 12 sessions of statistics.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "maximum_league.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"

namespace {

std::filesystem::path MakeMaximumLeague() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "scorewarden-league-files-bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    BuildMaximumLeague(root);
    League& l = league;
    l.SessionCount = 12;
    const int name = l.NameCount;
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
