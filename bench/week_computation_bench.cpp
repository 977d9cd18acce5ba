// Time to process one week of a league of the largest shape the schedule file holds: 52 teams of 20 players,
// 10 bowling, 12 games a week.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "store/league.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "weekly/week_computation.h"

namespace {

constexpr int Teams = 52;
constexpr int PlayersPerTeam = 20;
constexpr int Bowling = 10;
constexpr int Games = 12;

int NameOf(int team, int slot) { return (team - 1) * (PlayersPerTeam + 1) + slot + 1; }

// Builds the league in a fresh folder with week 1's lineups entered.
std::filesystem::path BuildLeague() {
    const auto folder = std::filesystem::temp_directory_path() / ("scorewarden-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ResetToStartupDefaults();
    program.DataPath = folder.string() + "/";
    program.LeagueFileName = "BENCH";
    program.AwardPopups = 0;
    league.SportTerms = {"Bowling", "Bowl", "Bowled", "Bowling", "Bowler", "Bowlers", "Pin", "Lane", "Series", "Frame"};
    league.TeamCount = league.TeamSlotCount = Teams;
    league.PairsPerWeek = Teams / 2;
    league.PlayersPerTeam = PlayersPerTeam;
    league.PlayersPerWeek = Bowling;
    league.MaxPlayersPerWeek = Bowling;
    league.GamesPerSeries = Games;
    league.GameParameters[1] = Games;
    league.HandicapMethod = 0;
    league.MatchPointOptions = {1, 1};
    league.HighGamePoints = 1;
    league.ScheduledWeeks = 30;
    league.NameCount = Teams * (PlayersPerTeam + 1) + 1;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> average(110, 210);
    for (int t = 1; t <= Teams; ++t) {
        league.RosterTable[t][0] = NameOf(t, 0);
        league.NameTable[NameOf(t, 0)] = FixedText("TEAM " + std::to_string(t), 20);
        for (int j = 1; j <= PlayersPerTeam; ++j) {
            const int name = NameOf(t, j);
            league.RosterTable[t][j] = name;
            league.NameTable[name] = FixedText("BOWLER " + std::to_string(name), 20);
            auto& row = league.StatTable[name];
            row[StatStartingAverage] = row[StatCurrentAverage] = static_cast<float>(average(random));
            row[StatSexOrPosition] = static_cast<float>(j % 2);
        }
        league.PairingList[t] = t;
    }
    WriteScheduleWeek(1);
    std::normal_distribution<float> spread(0.0f, 25.0f);
    for (int t = 1; t <= Teams; ++t) {
        for (int p = 1; p <= Bowling; ++p) {
            const int name = NameOf(t, p);
            league.ScoreRecord = PlayerWeekRecord{};
            league.ScoreRecord.WeekHandicap = 20;
            for (int g = 0; g < Games; ++g) {
                const float score = league.StatTable[name][StatCurrentAverage] + spread(random);
                league.ScoreRecord.GameScores[g] = std::clamp(static_cast<int>(score), 0, 300);
            }
            WriteScoreRecord(1, t, p, name);
        }
    }
    return folder;
}

void ProcessOneWeek(benchmark::State& state) {
    const auto folder = BuildLeague();
    const StatTableType start = league.StatTable;
    for (auto _ : state) {
        state.PauseTiming();
        league.StatTable = start;
        std::filesystem::remove(folder / "BENCH.DT7");
        state.ResumeTiming();
        ProcessWeekResults(1);
    }
    state.SetLabel("52 teams x 20 players, 10 bowling, 12 games");
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(ProcessOneWeek)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
