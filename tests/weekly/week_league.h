// A small league built in memory for the week computation tests: teams of named bowlers with their
// statistics, a week's pairings and lineup records written through the program's own file routines.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "store/league.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "support/league_fixture.h"

// Name indices: team t's own row is 10 x t, its roster slot j is 10 x t + j.
inline int TeamRow(int team) { return 10 * team; }
inline int Bowler(int team, int slot) { return 10 * team + slot; }

struct BowlerStats {
    float Average = 0;  // starting and current average
    float Games = 0;
    int Sex = 1;
    float Handicap = 0;
};

class WeekLeagueTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        StartLeague();
    }

    // Start-up defaults again, with the league's files removed, for a table of cases in one test.
    void FreshLeague() {
        ResetToStartupDefaults();
        program.DataPath = DataFile("");
        for (const char* extension : {".DT2", ".DT4", ".DT5", ".DT7"})
            std::filesystem::remove(DataFile(std::string("WEEKTEST") + extension));
        StartLeague();
    }

    void StartLeague() {
        program.LeagueFileName = "WEEKTEST";
        program.AwardPopups = 0;
        league.SportTerms = {"Bowling", "Bowl", "Bowled", "Bowling", "Bowler", "Bowlers", "Pin", "Lane", "Series",
                             "Frame"};
    }

    // teams x playersPerTeam, playersPerWeek bowling, names "T<t>P<j>" and "TEAM <t>".
    void MakeLeague(int teams, int playersPerTeam, int playersPerWeek, int games = 3) {
        league.TeamCount = league.TeamSlotCount = teams;
        league.PairsPerWeek = teams / 2;
        league.PlayersPerTeam = playersPerTeam;
        league.PlayersPerWeek = playersPerWeek;
        league.GamesPerSeries = games;
        league.NameCount = 10 * teams + 10;
        league.ScheduledWeeks = 10;
        for (int t = 1; t <= teams; ++t) {
            league.RosterTable[t][0] = TeamRow(t);
            league.NameTable[TeamRow(t)] = FixedText("TEAM " + std::to_string(t), 20);
            for (int j = 1; j <= playersPerTeam; ++j) {
                league.RosterTable[t][j] = Bowler(t, j);
                league.NameTable[Bowler(t, j)] = FixedText("T" + std::to_string(t) + "P" + std::to_string(j), 20);
            }
        }
    }

    // A bowler whose average came from earlier games: pins = average x games.
    void SetBowler(int name, BowlerStats stats) {
        auto& row = league.StatTable[name];
        row[StatStartingAverage] = row[StatCurrentAverage] = stats.Average;
        row[StatGamesPlayed] = stats.Games;
        row[StatTotalPins] = stats.Average * stats.Games;
        row[StatPinsPlusHandicap] = (stats.Average + stats.Handicap) * stats.Games;
        row[StatSexOrPosition] = static_cast<float>(stats.Sex);
        row[StatHandicap] = stats.Handicap;
    }

    void WriteWeek(int week, std::initializer_list<int> pairings, std::initializer_list<int> handicaps = {}) {
        league.PairingList.fill(0);
        league.TeamWeekPoints.fill(0);
        league.TeamWeekHandicap.fill(0);
        int i = 1;
        for (int team : pairings) league.PairingList[i++] = team;
        i = 1;
        for (int handicap : handicaps) league.TeamWeekHandicap[i++] = handicap;
        for (int k = 1; k <= 2 * league.PairsPerWeek; ++k) league.TeamWeekPoints[k] = 1;  // results complete
        WriteScheduleWeek(week);
    }

    void WriteLineup(int week, int team, int position, int name, int handicap, std::vector<int> scores,
                     int type = PlayerRegular, int mask = 0, std::vector<int> extras = {}) {
        PlayerWeekRecord record;
        record.WeekHandicap = handicap;
        record.PlayerType = type;
        record.IncompleteGames = mask;
        for (std::size_t g = 0; g < scores.size(); ++g) record.GameScores[g] = scores[g];
        for (std::size_t e = 0; e < extras.size(); ++e) record.ExtraStatValues[e] = extras[e];
        league.ScoreRecord = record;
        WriteScoreRecord(week, team, position, name);
    }

    // The 44 stored bytes of a lineup record.
    std::string StoredScoreRecord(int week, int team, int position) {
        const int number = (week - 1) * 101 * league.MaxPlayersPerWeek + (team - 1) * 100 + position;
        return ReadBytes(DataFile("WEEKTEST.DT5")).substr(static_cast<std::size_t>(number - 1) * 44, 44);
    }
    // The 6 stored bytes of schedule slot i of a week.
    std::string StoredScheduleSlot(int week, int slot) {
        return ReadBytes(DataFile("WEEKTEST.DT4")).substr(static_cast<std::size_t>(52 * (week - 1) + slot - 1) * 6, 6);
    }
    std::vector<std::string> AwardLogLines() {
        std::istringstream in(ReadBytes(DataFile("WEEKTEST.DT7")));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

// The bytes a score record should hold, packed by hand from its fields.
inline std::string ScoreBytes(int name, int handicap, int points20, int type, int mask, std::vector<int> scores,
                              std::vector<int> extras = {}) {
    std::string bytes(44, '\0');
    auto put16 = [&](int at, int value) {
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    };
    put16(0, name);
    put16(2, handicap);
    put16(4, points20);
    bytes[6] = static_cast<char>(type);
    put16(7, mask);
    for (std::size_t g = 0; g < scores.size(); ++g) put16(9 + 2 * static_cast<int>(g), scores[g]);
    for (std::size_t e = 0; e < extras.size(); ++e) bytes[33 + e] = static_cast<char>(extras[e]);
    return bytes;
}

inline std::string ScheduleBytes(int team, int points2, int handicap) {
    std::string bytes(6, '\0');
    const int values[3] = {team, points2, handicap};
    for (int k = 0; k < 3; ++k) {
        bytes[2 * k] = static_cast<char>(values[k] & 0xFF);
        bytes[2 * k + 1] = static_cast<char>((values[k] >> 8) & 0xFF);
    }
    return bytes;
}
