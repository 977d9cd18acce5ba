// Seeding and one week of play for 20 individual brackets of 128 entries each (32 teams of 4 bowlers, 3 games),
// half of them series brackets and half game brackets, seeded in the order entered. The floor, timed in the same run,
// is the file work the week cannot do without: reading the week's score records once and writing every bracket's block
// and the setup file once. The counters give both times and their ratio.
// The bracket reports of the same twenty brackets, seeded and played, run to a text file: the summary and the details
// of every bracket; their floor is the same number of lines of the details' width written to a file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_services.h"

#include "brackets/bracket_hooks.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/setup_file.h"
#include "store/sports_file.h"

namespace {

// Both benchmarks build the same league in a temporary folder, through the global program and
// league objects that the store and report calls work on. SetUpBrackets puts the brackets back to
// their unseeded state; seeding, starting the due brackets, raising WeeksProcessed and processing
// the week then follow in that order. The first benchmark repeats this whole path in each
// iteration, while the second walks it once and repeats only the reports. Each adds up its own
// clock readings for work and floor, apart from the time the library reports.
constexpr int Teams = 32;
constexpr int Bowlers = 4;
constexpr int Brackets = 20;
constexpr int Seeds = Teams * Bowlers;

// Name numbers come in blocks of five: slot 0 is the team's own name and slots 1 to 4 are its
// bowlers. Team 1 has 5 to 9 and team 32 has 160 to 164, so no two slots share a number.
int NameOf(int team, int slot) {
    return team * (Bowlers + 1) + slot;
}

std::filesystem::path BuildLeague() {
    const auto root = std::filesystem::temp_directory_path() / "scorewarden-brackets-bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    program.ProgramFolder = root.string() + "/";
    ResetToStartupDefaults();
    SetDefaultSport();
    WriteSportRecord(1);
    program.LeagueFileName = "BRACKETS";
    program.AwardPopups = 0;
    CreateEmptyLeagueFiles();
    OpenLeague();
    league.TeamCount = league.TeamSlotCount = Teams;
    league.PairsPerWeek = Teams / 2;
    league.PlayersPerTeam = league.PlayersPerWeek = Bowlers;
    league.GamesPerSeries = 3;
    league.ScheduledWeeks = 30;
    // The fixed seed gives each call the same averages and scores, so both benchmarks play the
    // same week.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> average(110, 210);
    std::normal_distribution<float> spread(0.0f, 25.0f);
    for (int t = 1; t <= Teams; ++t) {
        league.RosterTable[t][0] = NameOf(t, 0);
        league.NameTable[NameOf(t, 0)] = FixedText("TEAM " + std::to_string(t), 20);
        league.PairingList[t] = t;
        league.TeamWeekHandicap[t] = 40;
        for (int j = 1; j <= Bowlers; ++j) {
            const int name = NameOf(t, j);
            league.RosterTable[t][j] = name;
            league.NameTable[name] = FixedText("BOWLER " + std::to_string(name), 20);
            auto& row = league.StatTable[name];
            row[StatStartingAverage] = row[StatCurrentAverage] = static_cast<float>(average(random));
            row[StatGamesPlayed] = 9;
            row[StatHandicap] = 20;
        }
    }
    // One past the highest name number: 32 * 5 + 4 + 1 = 165.
    league.NameCount = NameOf(Teams, Bowlers) + 1;
    WriteScheduleWeek(1);
    for (int t = 1; t <= Teams; ++t)
        for (int p = 1; p <= Bowlers; ++p) {
            const int name = NameOf(t, p);
            // The record is shared by all bowlers, so it is cleared first to keep the previous
            // one's fields out. The scores below need their clamp, because an average of 210 with
            // a spread of 25 can pass 300.
            league.ScoreRecord = PlayerWeekRecord{};
            league.ScoreRecord.WeekHandicap = 20;
            for (int g = 0; g < 3; ++g)
                league.ScoreRecord.GameScores[g] =
                    std::clamp(static_cast<int>(league.StatTable[name][StatCurrentAverage] + spread(random)), 0, 300);
            WriteScoreRecord(1, t, p, name);
        }
    SaveAllLeagueFiles();
    return root;
}

// Twenty brackets not yet seeded, round 1 holding every bowler in roster order.
void SetUpBrackets() {
    ClearBracketTable();
    // An earlier iteration leaves this at 1, and the brackets must be set up as before the first
    // week.
    league.WeeksProcessed = 0;
    for (int b = 1; b <= Brackets; ++b) {
        AddDefaultBracket();
        BracketSetting(b, bracket::BracketType) = 1;
        // Odd brackets get 1 and even ones 0, which makes ten of each kind.
        BracketSetting(b, bracket::StatLength) = b % 2;
        BracketSetting(b, bracket::TieBreaker) = 0;
        // Manual seeding asks nothing that the silent services would answer No to.
        BracketSetting(b, bracket::SeedingMethod) = 1;
        ResetBracketMatches(b, Seeds);
        // Slots 0 to 127 fill matches 1 to 64, two sides each. Slot 5, for example, is side 1 of
        // match 3 and takes the second bowler of team 2, name 12.
        for (int slot = 0; slot < Seeds; ++slot)
            MatchCell(slot / 2 + 1, slot % 2, bracket::Participant) = NameOf(slot / Bowlers + 1, slot % Bowlers + 1);
        // MatchCell takes no bracket number, so these matches are written before the next bracket
        // resets them.
        WriteBracketMatches(b);
    }
}

void Floor() {
    for (int t = 1; t <= Teams; ++t)
        for (int p = 1; p <= Bowlers; ++p) {
            int name = 0;
            ReadScoreRecord(1, t, p, name);
            // Keeps the compiler from treating the value read as unused.
            benchmark::DoNotOptimize(name);
        }
    for (int b = 1; b <= Brackets; ++b) WriteBracketMatches(b);
    WriteSetupFile();
}

void SeedAndPlayTwentyBrackets(benchmark::State& state) {
    const auto root = BuildLeague();
    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        // Set-up and floor stay out of the library's time; the floor is measured by its own clock
        // readings instead.
        state.PauseTiming();
        SetUpBrackets();
        const auto floorStart = Clock::now();
        Floor();
        floorSeconds += std::chrono::duration<double>(Clock::now() - floorStart).count();
        state.ResumeTiming();

        const auto start = Clock::now();
        for (int b = 1; b <= Brackets; ++b) SeedBracket(b);
        StartDueBrackets(1);
        // ProcessBracketsForWeek takes no week number, so the count is raised before the call.
        league.WeeksProcessed = 1;
        ProcessBracketsForWeek();
        workSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    // The totals become milliseconds per iteration: 0.5 s of work over 10 iterations gives 50, and
    // 0.1 s of floor then makes the ratio 5.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1000.0 * floorSeconds / iterations;
    state.counters["work_ms"] = 1000.0 * workSeconds / iterations;
    state.counters["ratio"] = floorSeconds > 0 ? workSeconds / floorSeconds : 0.0;
    state.SetLabel("20 brackets x 128 bowlers: seeding and one week; target under 100 ms");
    std::filesystem::remove_all(root);
}

// Static, because it is still installed when BracketReports returns.
BenchServices reportServices;

// The lines of a text file.
int CountLines(const std::string& path) {
    // Binary mode leaves the bytes as they are; a last line without a line feed is not counted.
    std::ifstream in(path, std::ios::binary);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

void BracketReports(benchmark::State& state) {
    const auto root = BuildLeague();
    kit::InstallServices(&reportServices);
    reportServices.ReportPath = (root / "report.txt").string();
    SetUpBrackets();
    for (int b = 1; b <= Brackets; ++b) SeedBracket(b);
    StartDueBrackets(1);
    league.WeeksProcessed = 1;
    ProcessBracketsForWeek();
    RegisterReportGenerators();
    ResetReportFormState();
    reportForm.Lists[ReportSessionList] = MakeReportBracketItems();
    for (ReportListItem& item : reportForm.Lists[ReportSessionList]) item.Selected = true;
    program.PrintToPrinter = 0;
    program.PrintToFile = 1;
    program.ReportType = 19;
    // An untimed run of type 19 supplies the line count that sizes the floor.
    RunReport();
    const int lines = CountLines(reportServices.ReportPath);
    const std::string line(94, 'x');

    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        // The floor is not paused here, so the library's own time covers floor and reports
        // together; the counters keep them apart. The inner block closes the stream before the
        // clock is read, so flushing counts too.
        const auto floorStart = Clock::now();
        {
            std::ofstream out(reportServices.ReportPath, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < lines; ++i) out << line << "\r\n";
        }
        floorSeconds += std::chrono::duration<double>(Clock::now() - floorStart).count();
        const auto start = Clock::now();
        for (int type : {18, 19}) {
            program.ReportType = type;
            RunReport();
        }
        workSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1000.0 * floorSeconds / iterations;
    state.counters["work_ms"] = 1000.0 * workSeconds / iterations;
    state.counters["ratio"] = floorSeconds > 0 ? workSeconds / floorSeconds : 0.0;
    state.counters["lines"] = lines;
    state.SetLabel("summary and details of 20 brackets x 128 bowlers; target under 100 ms");
    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(SeedAndPlayTwentyBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BracketReports)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
