// Time of each list, money and results report (prizes, averages, rosters, schedule, fees, setup options,
// statistical summary, rankings, weekly results, special awards, results to date) run to a text file on a league
// of the largest shape: 52 teams of 20 players, 26 weeks processed in two sessions. Floor: the same file written
// line by line without a report, timed in the same run; a report should stay within 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bench_services.h"
#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"

namespace {

// Each benchmark builds its league afresh in a folder of its own process, picks a report by number
// and times nothing but RunReport, which writes to the path that the installed services give as
// the answer to the save dialog. BuildLeague fills the global league, program and reportForm
// objects and writes schedule and statistics files; BuildResultsLeague adds scores, an award log
// and further lists on top. All values come from small modulo formulas instead of random numbers,
// so the reports have the same input in each run. The folder is removed when a benchmark ends.
constexpr int Teams = 52;
constexpr int PlayersPerTeam = 20;
constexpr int Weeks = 26;

BenchServices services;

// Name numbers start at 1 in blocks of 21, with the team's own name in slot 0. Team 1 has 1 to 21,
// team 2 starts at 22, and the last player of team 52 has 1092.
int NameOf(int team, int slot) {
    return (team - 1) * (PlayersPerTeam + 1) + slot + 1;
}

// The process id keeps two runs at the same time from deleting each other's files.
std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("scorewarden-reports-bench-" + std::to_string(::getpid()));
}

// Overwrites the shared StatTable with the figures of one session. Totals are derived from the
// average so that the columns agree: for team 1, player 1, session 1 the average is 120 + 49 =
// 169, which gives 6591 pins in 39 games and 7566 with the handicap of 25.
void FillStatistics(int session) {
    for (int t = 1; t <= Teams; ++t)
        for (int j = 0; j <= PlayersPerTeam; ++j) {
            StatRow& row = league.StatTable[NameOf(t, j)];
            const float games = 39;
            const float average = 120 + static_cast<float>((t * 31 + j * 17 + session) % 90);
            row[StatGamesPlayed] = games;
            row[StatCurrentAverage] = row[StatStartingAverage] = average;
            row[StatTotalPins] = average * games;
            row[StatPinsPlusHandicap] = (average + 25) * games;
            row[StatHandicap] = 25;
            row[StatPointsWon] = static_cast<float>((t * 7 + j) % 40);
            // Won and lost add up to 40 in each row.
            row[StatPointsLost] = 40 - row[StatPointsWon];
            row[StatHighScratchGame] = average + 50;
            row[StatHighScratchSeries] = average * 3 + 90;
            // Team rows get 2, and players alternate between 1 and 0, so both player values occur
            // in each team.
            row[StatSexOrPosition] = j == 0 ? 2.0f : static_cast<float>(j % 2);
            row[StatClassification] = 1;
            for (int x = 0; x < 10; ++x) row[StatFirstExtra + x] = static_cast<float>((t + j + x) % 13);
        }
}

void BuildLeague() {
    const auto folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ResetToStartupDefaults();
    kit::InstallServices(&services);
    services.ReportPath = (folder / "report.txt").string();
    program.DataPath = folder.string() + "/";
    program.LeagueFileName = "BENCH";
    league.LeagueName = FixedText("BENCH LEAGUE", 20);
    league.SportTerms = {"Bowling", "Bowl", "Bowled", "Bowling", "Bowler", "Bowlers", "Pin", "Lane", "Series", "Frame"};
    league.CategoryWords = {"Female", "Male", "Team", "Individual"};
    league.TeamCount = league.TeamSlotCount = Teams;
    league.PairsPerWeek = Teams / 2;
    league.PlayersPerTeam = PlayersPerTeam;
    league.PlayersPerWeek = 10;
    league.SubCount = 0;
    // One more than the highest name number: 52 * 21 + 1 = 1093.
    league.NameCount = Teams * (PlayersPerTeam + 1) + 1;
    league.ScheduledWeeks = league.WeeksProcessed = Weeks;
    league.SessionCount = 2;
    league.CurrentSession = 2;
    league.SessionStart[0] = -1;
    league.SessionStart[1] = -14;
    league.ExtraStatCount = 10;
    // Both forms are five characters long, blanks included.
    for (int x = 0; x < 10; ++x) league.ExtraStatAbbrevs[x] = x == 9 ? "FEES " : "XS" + std::to_string(x) + "  ";
    league.WeeklyFee = 10;
    league.TotalMoneyAvailable = league.TeamPrizeMoney = 52000;
    league.PrizesAtSplits = 1;
    league.CustomAwardCount = 20;
    for (int t = 1; t <= Teams; ++t) {
        league.LaneTable[t] = t;
        for (int j = 0; j <= PlayersPerTeam; ++j) {
            league.RosterTable[t][j] = NameOf(t, j);
            league.NameTable[NameOf(t, j)] =
                FixedText((j == 0 ? "TEAM " : "BOWLER ") + std::to_string(NameOf(t, j)), 20);
            league.PhoneTable[NameOf(t, j)] = FixedText("555-0100", 12);
        }
    }
    for (int w = 1; w <= Weeks; ++w) {
        league.WeekDates[w] = "10-01-26";
        // Rotates the teams by one place a week, so each team appears exactly once in a week. Slot
        // 1 holds team 2 in week 1 and team 3 in week 2; slot 52 wraps round to team 1 in week 1.
        for (int slot = 1; slot <= Teams; ++slot) league.PairingList[slot] = (slot + w - 1) % Teams + 1;
        WriteScheduleWeek(w);
    }
    // Both sessions pass through the same table, so session 1 must be written before session 2 is
    // filled in. The table is left holding session 2, the current one.
    FillStatistics(1);
    WriteSessionStatistics(1);
    FillStatistics(2);
    WriteSessionStatistics(2);
    RegisterReportGenerators();
    ResetReportFormState();
    // The lists are made once the names, rosters and sessions are in place, and after the form has
    // been reset.
    reportForm.Lists[ReportTeamList] = MakeReportTeamItems(9);
    for (ReportListItem& item : reportForm.Lists[ReportTeamList]) item.Selected = true;
    reportForm.Lists[ReportSessionList] = MakeReportSessionItems();
    for (ReportListItem& item : reportForm.Lists[ReportSessionList]) item.Selected = true;
    reportForm.ReportOnChoice = 1;
    reportForm.IncludeTeamName = 1;
    league.ShowExtraStatAwards = 1;
    reportForm.EditValues[0] = 2;
    program.PrintToPrinter = 0;
    program.PrintToFile = 1;
}

// The league with every week's scores, an award log of every week, and the report form's week, statistics and
// players lists filled.
void BuildResultsLeague() {
    // Must come first: it empties the folder and sets the league sizes that the loops below use.
    BuildLeague();
    for (int w = 1; w <= Weeks; ++w)
        for (int t = 1; t <= Teams; ++t)
            for (int p = 1; p <= league.PlayersPerWeek; ++p) {
                PlayerWeekRecord& r = league.ScoreRecord;
                // The reference is to the one shared record, so clearing it drops the previous
                // player's values before new ones are set.
                r = {};
                r.WeekHandicap = 20 + p;
                r.WeekPoints = static_cast<float>((w + t + p) % 3);
                // Scatters the special cases through the season: week 1, team 6, player 10 adds up
                // to 17 and becomes a substitute, while week 4, team 5, player 9 gives 29 and has
                // 2 incomplete games.
                r.PlayerType = (w + t + p) % 17 == 0 ? PlayerSubstitute : PlayerRegular;
                r.IncompleteGames = (w * t + p) % 29 == 0 ? 2 : 0;
                for (int g = 0; g < league.GamesPerSeries; ++g)
                    r.GameScores[g] = 120 + (w * 7 + t * 3 + p * 11 + g) % 120;
                for (int x = 0; x < 10; ++x) r.ExtraStatValues[x] = (w + t + p + x) % 9;
                WriteScoreRecord(w, t, p, NameOf(t, p));
            }
    // One line for every second team in each week, 26 * 26 = 676 in all. The first reads "BOWLER 3
    // bowled 211 in week 1."; names are trimmed because they are stored padded to 20 characters.
    std::string log = "Award log\r\n";
    for (int w = 1; w <= Weeks; ++w)
        for (int t = 1; t <= Teams; t += 2)
            log += TrimBlanks(league.NameTable[NameOf(t, 1 + w % 10)]) + " bowled 2" + std::to_string(w + 10) +
                   " in week " + std::to_string(w) + ".\r\n";
    ReplaceWholeFile(LeagueFileWritePath(".DT7"), log);
    reportForm.Lists[ReportWeekList] = MakeReportWeekItems();
    reportForm.Lists[ReportAwardList] = MakeReportAwardItems();
    reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
    // Replaces the team list that BuildLeague made, so its items have to be selected again. The
    // week list is left out of the selection below, as that choice belongs to the select function
    // of each benchmark.
    reportForm.Lists[ReportTeamList] = MakeReportTeamItems(5);
    for (int list : {ReportTeamList, ReportPlayerList, ReportAwardList})
        for (ReportListItem& item : reportForm.Lists[list]) item.Selected = true;
}

// Selects only the last processed week of the WEEK list.
void SelectLastWeek() {
    // Assigning the comparison also clears any other week that was selected.
    for (ReportListItem& item : reportForm.Lists[ReportWeekList]) item.Selected = item.Value == Weeks;
}

// The order matters: build remakes the form's lists, so select can only follow it, and the report
// type is set after the defaults have been reset. Work outside the state loop is not timed. The
// byte count is taken from the last report, before the folder goes.
void RunReportType(benchmark::State& state, int reportType, const char* label, void (*build)() = BuildLeague,
                   void (*select)() = nullptr) {
    build();
    if (select != nullptr) select();
    program.ReportType = reportType;
    for (auto _ : state) RunReport();
    state.SetLabel(label);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(services.ReportPath));
    std::filesystem::remove_all(Folder());
}

// The floor: 3,000 lines of 96 characters written to the same kind of file.
void Floor(benchmark::State& state) {
    // Needed here only for the folder and the report path.
    BuildLeague();
    const std::string line(96, 'x');
    for (auto _ : state) {
        // The stream closes at the end of each iteration, so flushing is part of the time. With
        // its line ending a line has 98 bytes, 294,000 in all.
        std::ofstream out(services.ReportPath, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 3000; ++i) out << line << "\r\n";
    }
    state.SetLabel("floor: 3,000 lines written");
    std::filesystem::remove_all(Folder());
}

void Prizes(benchmark::State& state) {
    RunReportType(state, 16, "prize distribution, 2 sessions");
}
void Averages(benchmark::State& state) {
    RunReportType(state, 13, "average list, 1,040 players with teams");
}
void Rosters(benchmark::State& state) {
    RunReportType(state, 9, "team rosters, 52 teams");
}
void Schedule(benchmark::State& state) {
    RunReportType(state, 10, "season schedule, 26 weeks x 26 pairs");
}
void Fees(benchmark::State& state) {
    RunReportType(state, 14, "treasurer's report, 52 teams");
}
void SetupOptions(benchmark::State& state) {
    RunReportType(state, 7, "league setup options");
}
void StatSummary(benchmark::State& state) {
    RunReportType(state, 3, "statistical summary, 2 sessions with extras");
}
void Rankings(benchmark::State& state) {
    // With no select function, the week list stays as MakeReportWeekItems returned it.
    RunReportType(state, 6, "statistic rankings, 2 sessions x 28 statistics", BuildResultsLeague);
}
void TeamWeekly(benchmark::State& state) {
    RunReportType(state, 4, "team weekly results, 52 teams, last week", BuildResultsLeague, SelectLastWeek);
}
void BowlerWeekly(benchmark::State& state) {
    RunReportType(state, 11, "bowler weekly results, last week", BuildResultsLeague, SelectLastWeek);
}
void SpecialAwards(benchmark::State& state) {
    // A lambda without captures converts to the plain function pointer that RunReportType takes.
    RunReportType(state, 8, "special awards, 26 weeks, all players", BuildResultsLeague, [] {
        for (ReportListItem& item : reportForm.Lists[ReportWeekList]) item.Selected = true;
    });
}
void TeamToDate(benchmark::State& state) {
    RunReportType(state, 5, "team results to date, 52 teams x 26 weeks", BuildResultsLeague);
}
void BowlerToDate(benchmark::State& state) {
    RunReportType(state, 12, "bowler results to date, 1,040 bowlers x 26 weeks", BuildResultsLeague);
}

}  // namespace

// Benchmarks run in the order registered, so the floor heads the results.
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Prizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Averages)->Unit(benchmark::kMillisecond);
BENCHMARK(Rosters)->Unit(benchmark::kMillisecond);
BENCHMARK(Schedule)->Unit(benchmark::kMillisecond);
BENCHMARK(Fees)->Unit(benchmark::kMillisecond);
BENCHMARK(SetupOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(StatSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(Rankings)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamWeekly)->Unit(benchmark::kMillisecond);
BENCHMARK(BowlerWeekly)->Unit(benchmark::kMillisecond);
BENCHMARK(SpecialAwards)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BowlerToDate)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
