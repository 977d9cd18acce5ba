// Time to process one week against its floor: reading and writing the same score and schedule records, and
// appending the same award lines, with plain calls on files opened beforehand. Run for the largest shape the
// schedule file holds (52 teams of 20, 10 bowling, 12 games), once more as a second week with a forfeiting team
// and every bowler qualifying (the handicap highs of week 1 are recalculated from its records), and for smaller
// shapes, so that the cost is seen to grow with the records touched.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "side_by_side.h"
#include "store/league.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "weekly/week_computation.h"

namespace {

struct Shape {
    int Teams;
    int PlayersPerTeam;
    int Bowling;
    int Games;
};

int NameOf(const Shape& shape, int team, int slot) {
    return (team - 1) * (shape.PlayersPerTeam + 1) + slot + 1;
}

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("scorewarden-week-bench-" + std::to_string(::getpid()));
}

// Builds the league in a fresh folder with the lineups of weeks 1 .. week entered; the week to process is the
// last of them.
void BuildLeague(const Shape& shape, int week) {
    const auto folder = BenchFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ResetToStartupDefaults();
    program.DataPath = folder.string() + "/";
    program.LeagueFileName = "BENCH";
    program.AwardPopups = 0;
    league.SportTerms = {"Bowling", "Bowl", "Bowled", "Bowling", "Bowler", "Bowlers", "Pin", "Lane", "Series", "Frame"};
    league.TeamCount = league.TeamSlotCount = shape.Teams;
    league.PairsPerWeek = shape.Teams / 2;
    league.PlayersPerTeam = shape.PlayersPerTeam;
    league.PlayersPerWeek = shape.Bowling;
    league.MaxPlayersPerWeek = shape.Bowling;
    league.GamesPerSeries = shape.Games;
    league.GameParameters[1] = shape.Games;
    league.HandicapMethod = 0;
    league.MatchPointOptions = {1, 1};
    league.HighGamePoints = 1;
    league.ScheduledWeeks = 30;
    league.NameCount = shape.Teams * (shape.PlayersPerTeam + 1) + 1;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> average(110, 210);
    for (int t = 1; t <= shape.Teams; ++t) {
        league.RosterTable[t][0] = NameOf(shape, t, 0);
        league.NameTable[NameOf(shape, t, 0)] = FixedText("TEAM " + std::to_string(t), 20);
        for (int j = 1; j <= shape.PlayersPerTeam; ++j) {
            const int name = NameOf(shape, t, j);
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
        for (int t = 1; t <= shape.Teams; ++t) {
            for (int p = 1; p <= shape.Bowling; ++p) {
                const int name = NameOf(shape, t, p);
                league.ScoreRecord = PlayerWeekRecord{};
                league.ScoreRecord.WeekHandicap = 20;
                for (int g = 0; g < shape.Games; ++g) {
                    const float score = league.StatTable[name][StatCurrentAverage] + spread(random);
                    league.ScoreRecord.GameScores[g] = std::clamp(static_cast<int>(score), 0, 300);
                }
                WriteScoreRecord(w, t, p, name);
            }
        }
    }
    // The bowlers' statistics hold the weeks before the one to process.
    league.WeeksProcessed = week - 1;
    for (int t = 1; t <= shape.Teams; ++t) {
        for (int p = 1; p <= shape.Bowling; ++p) {
            auto& row = league.StatTable[NameOf(shape, t, p)];
            row[StatGamesPlayed] = static_cast<float>(shape.Games * (week - 1));
            row[StatTotalPins] = row[StatCurrentAverage] * row[StatGamesPlayed];
            row[StatPinsPlusHandicap] = row[StatTotalPins] + 20.0f * row[StatGamesPlayed];
        }
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Processes the week against the floor: each lineup record of the week read and written once, the records of
// the earlier weeks that recalculating handicap highs must read (earlierWeeks of them a bowler), the week's
// schedule records read and written, and the award lines the program wrote appended in one write.
void Compare(const std::string& name, const Shape& shape, int week, int earlierWeeks, double limitMs) {
    const auto folder = BenchFolder();
    const StatTableType start = league.StatTable;
    const auto award = folder / "BENCH.DT7";
    // One run first, for the award lines the floor appends.
    ProcessWeekResults(week);
    const std::string awardLines = ReadFile(award);
    const auto prepare = [&] {
        league.StatTable = start;
        std::filesystem::remove(award);
    };
    const auto floor = [&] {
        const int scores = ::open((folder / "BENCH.DT5").c_str(), O_RDWR);
        const int schedule = ::open((folder / "BENCH.DT4").c_str(), O_RDWR);
        const int log = ::open(award.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
        unsigned char record[44];
        unsigned char weekRecords[52 * 6];
        const auto at = [&](int w, int t, int p) {
            return static_cast<off_t>((w - 1) * 101 * shape.Bowling + (t - 1) * 100 + p - 1) * 44;
        };
        (void)!::pread(schedule, weekRecords, sizeof weekRecords, (week - 1) * 52 * 6);
        for (int t = 1; t <= shape.Teams; ++t) {
            for (int p = 1; p <= shape.Bowling; ++p) {
                for (int w = week - earlierWeeks; w < week; ++w) (void)!::pread(scores, record, 44, at(w, t, p));
                (void)!::pread(scores, record, 44, at(week, t, p));
                (void)!::pwrite(scores, record, 44, at(week, t, p));
            }
        }
        (void)!::pwrite(schedule, weekRecords, sizeof weekRecords, (week - 1) * 52 * 6);
        (void)!::write(log, awardLines.data(), awardLines.size());
        ::close(scores);
        ::close(schedule);
        ::close(log);
    };
    PrintSideBySide(name, TimeSideBySide(15, prepare, [&] { ProcessWeekResults(week); }, floor), limitMs, 2.0);
}

}  // namespace

int main() {
    std::printf("One week's processing against reading and writing its records on open files\n");
    const Shape shapes[] = {{4, 4, 4, 3}, {13, 5, 5, 3}, {26, 10, 10, 3}, {52, 20, 10, 12}};
    for (const Shape& shape : shapes) {
        BuildLeague(shape, 1);
        Compare(std::to_string(shape.Teams) + " teams x " + std::to_string(shape.PlayersPerTeam) + ", " +
                    std::to_string(shape.Bowling) + " bowling, " + std::to_string(shape.Games) + " games",
                shape, 1, 0, shape.Teams == 52 ? 20 : 0);
    }
    // Week 2: team 1's whole lineup forfeits, and with 24 games to qualify every bowler qualifies this week.
    const Shape largest{52, 20, 10, 12};
    BuildLeague(largest, 2);
    for (int p = 1; p <= largest.Bowling; ++p) {
        int name = NameOf(largest, 1, p);
        ReadScoreRecord(2, 1, p, name);
        league.ScoreRecord.PlayerType = PlayerForfeit;
        WriteScoreRecord(2, 1, p, name);
    }
    league.AutoWinOnForfeit = 0;
    league.RecalcHandicapAwards = 1;
    league.GamesToQualify = 2 * largest.Games;
    Compare("week 2, a team forfeiting, 510 qualifying", largest, 2, 1, 20);
    std::filesystem::remove_all(BenchFolder());
    return 0;
}
