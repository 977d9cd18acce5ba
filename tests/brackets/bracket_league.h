// A small open league for the bracket tests: teams of named players with their statistics, brackets set up
// in the table, and lineup records written through the program's own file routines.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "brackets/bracket_table.h"
#include "store/league.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "support/league_fixture.h"

// Name indices: team t's own row is 10 x t, its roster slot j is 10 x t + j; substitutes from 200.
inline int TeamRow(int team) {
    return 10 * team;
}
inline int Player(int team, int slot) {
    return 10 * team + slot;
}

class BracketLeague : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        ASSERT_TRUE(OpenNewLeague("BRACKETS"));
        program.AwardPopups = 1;
    }

    // teams x players, all bowling, names "T<t>P<j>" and "TEAM <t>", a 30-week schedule.
    void MakeTeams(int teams, int players, int games = 3) {
        league.TeamCount = league.TeamSlotCount = teams;
        league.PairsPerWeek = teams / 2;
        league.PlayersPerTeam = players;
        league.PlayersPerWeek = players;
        league.MaxPlayersPerWeek = std::max(players, 1);
        league.GamesPerSeries = games;
        league.GameParameters[0] = 300;
        league.NameCount = 10 * teams + 10;
        league.ScheduledWeeks = 30;
        for (int t = 1; t <= teams; ++t) {
            league.RosterTable[t][0] = TeamRow(t);
            league.NameTable[TeamRow(t)] = FixedText("TEAM " + std::to_string(t), 20);
            for (int j = 1; j <= players; ++j) {
                league.RosterTable[t][j] = Player(t, j);
                league.NameTable[Player(t, j)] = FixedText("T" + std::to_string(t) + "P" + std::to_string(j), 20);
            }
        }
    }

    // A name's statistics: starting and current average, games bowled, handicap.
    static void SetStats(int name, float average, float games = 9, float handicap = 0) {
        auto& row = league.StatTable[name];
        row[StatStartingAverage] = row[StatCurrentAverage] = average;
        row[StatGamesPlayed] = games;
        row[StatHandicap] = handicap;
    }

    // A bracket with the defaults, then the given settings.
    int NewBracket(std::initializer_list<std::pair<bracket::Field, int>> settings = {}) {
        AddDefaultBracket();
        const int b = league.BracketCount;
        for (const auto& [field, value] : settings) BracketSetting(b, field) = value;
        return b;
    }

    // Round 1 of the loaded grid filled in slot order (match 1 side 0, match 1 side 1, ...), the bye kept.
    static void FillRoundOne(int b, std::initializer_list<int> names) {
        auto name = names.begin();
        for (int slot = 0; name != names.end(); ++slot) {
            if (MatchCell(slot / 2 + 1, slot % 2, bracket::Participant) == bracket::Bye) continue;
            MatchCell(slot / 2 + 1, slot % 2, bracket::Participant) = *name++;
        }
        (void)b;
    }

    // One lineup record of a week: games, handicap and player type.
    static void WriteLineup(int week, int team, int position, int name, std::initializer_list<int> games,
                            int handicap = 0, int type = PlayerRegular) {
        league.ScoreRecord = PlayerWeekRecord{};
        int g = 0;
        for (int score : games) league.ScoreRecord.GameScores[static_cast<std::size_t>(g++)] = score;
        league.ScoreRecord.WeekHandicap = handicap;
        league.ScoreRecord.PlayerType = type;
        WriteScoreRecord(week, team, position, name);
    }

    // The slots of a match as (participant, result, win flag) of both sides.
    static std::array<int, 6> MatchOf(int match) {
        using namespace bracket;
        return {MatchCell(match, 0, Participant), MatchCell(match, 0, MatchResult), MatchCell(match, 0, WinFlag),
                MatchCell(match, 1, Participant), MatchCell(match, 1, MatchResult), MatchCell(match, 1, WinFlag)};
    }
};
