// Time to process one week of a league of the largest shape the schedule file holds: 52 teams of 20 players,
// 10 bowling, 12 games a week; plainly, and as the second week of a season with one team forfeiting (forfeits
// not winning automatically) and every bowler reaching the games to qualify, so that the handicap highs of the
// earlier week are recalculated for each of them.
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

int NameOf(int team, int slot) {
    return (team - 1) * (PlayersPerTeam + 1) + slot + 1;
}

// Builds the league in a fresh folder with the lineups of weeks 1 .. week entered; the week to process is the
// last of them.
std::filesystem::path BuildLeague(int week) {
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
    std::normal_distribution<float> spread(0.0f, 25.0f);
    for (int w = 1; w <= week; ++w) {
        WriteScheduleWeek(w);
        for (int t = 1; t <= Teams; ++t) {
            for (int p = 1; p <= Bowling; ++p) {
                const int name = NameOf(t, p);
                league.ScoreRecord = PlayerWeekRecord{};
                league.ScoreRecord.WeekHandicap = 20;
                for (int g = 0; g < Games; ++g) {
                    const float score = league.StatTable[name][StatCurrentAverage] + spread(random);
                    league.ScoreRecord.GameScores[g] = std::clamp(static_cast<int>(score), 0, 300);
                }
                WriteScoreRecord(w, t, p, name);
            }
        }
    }
    // The bowlers' statistics hold the weeks before the one to process.
    league.WeeksProcessed = week - 1;
    for (int t = 1; t <= Teams; ++t) {
        for (int p = 1; p <= Bowling; ++p) {
            auto& row = league.StatTable[NameOf(t, p)];
            row[StatGamesPlayed] = static_cast<float>(Games * (week - 1));
            row[StatTotalPins] = row[StatCurrentAverage] * row[StatGamesPlayed];
            row[StatPinsPlusHandicap] = row[StatTotalPins] + 20.0f * row[StatGamesPlayed];
        }
    }
    return folder;
}

void RunWeeks(benchmark::State& state, const std::filesystem::path& folder, int week) {
    const StatTableType start = league.StatTable;
    for (auto _ : state) {
        state.PauseTiming();
        league.StatTable = start;
        std::filesystem::remove(folder / "BENCH.DT7");
        state.ResumeTiming();
        ProcessWeekResults(week);
    }
    std::filesystem::remove_all(folder);
}

void ProcessOneWeek(benchmark::State& state) {
    const auto folder = BuildLeague(1);
    state.SetLabel("52 teams x 20 players, 10 bowling, 12 games");
    RunWeeks(state, folder, 1);
}

// Week 2: team 1's whole lineup forfeits, and with 24 games to qualify every bowler qualifies this week.
void ProcessWeekWithForfeitAndHandicapHighs(benchmark::State& state) {
    const auto folder = BuildLeague(2);
    for (int p = 1; p <= Bowling; ++p) {
        int name = NameOf(1, p);
        ReadScoreRecord(2, 1, p, name);
        league.ScoreRecord.PlayerType = PlayerForfeit;
        WriteScoreRecord(2, 1, p, name);
    }
    league.AutoWinOnForfeit = 0;
    league.RecalcHandicapAwards = 1;
    league.GamesToQualify = 2 * Games;
    state.SetLabel("week 2, one team forfeiting, 510 bowlers qualifying");
    RunWeeks(state, folder, 2);
}

}  // namespace

BENCHMARK(ProcessOneWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(ProcessWeekWithForfeitAndHandicapHighs)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
