// Shared pieces of the roster, schedule and new-season tests: a small league's settings and readers of the
// statistics, score and schedule records as stored.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "store/league.h"
#include "store/record_bytes.h"

// Three players a team, all three in the weekly lineup, the default sport's words.
inline void UseSmallLeagueSettings() {
    program.LeagueFileName = "Tuesday";
    league.SportTerms = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    league.PlayersPerTeam = 3;
    league.PlayersPerWeek = 3;
}

inline std::size_t StatOffset(int session, int name, int column) {
    return std::size_t{235200} * (session - 1) + 112 * name + 4 * column;
}

// A statistic as stored; 0 beyond the end of the file.
inline float StoredStat(const std::string& bytes, int session, int name, int column) {
    const std::size_t at = StatOffset(session, name, column);
    if (at + 4 > bytes.size()) return 0;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline int32_t StoredInt16(const std::string& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

inline int64_t ScoreRecordNumber(int week, int team, int position) {
    return int64_t{week - 1} * 101 * league.MaxPlayersPerWeek + int64_t{team - 1} * 100 + position;
}

struct ScoreLine {
    int NameIndex = 0;
    int Handicap = 0;
    int Points = 0;
    int Type = 0;
    int FirstGame = 0;
};

inline ScoreLine StoredScore(const std::string& bytes, int week, int team, int position) {
    const std::size_t at = static_cast<std::size_t>((ScoreRecordNumber(week, team, position) - 1) * 44);
    ScoreLine line;
    line.NameIndex = StoredInt16(bytes, at);
    line.Handicap = StoredInt16(bytes, at + 2);
    line.Points = StoredInt16(bytes, at + 4);
    line.Type = at + 6 < bytes.size() ? static_cast<unsigned char>(bytes[at + 6]) : 0;
    line.FirstGame = StoredInt16(bytes, at + 9);
    return line;
}

// The team number stored in schedule slot of week (records of 6 bytes, 52 a week).
inline int StoredPairing(const std::string& bytes, int week, int slot) {
    return StoredInt16(bytes, static_cast<std::size_t>((52 * (week - 1) + slot - 1) * 6));
}
inline int StoredWeekPoints2(const std::string& bytes, int week, int slot) {
    return StoredInt16(bytes, static_cast<std::size_t>((52 * (week - 1) + slot - 1) * 6 + 2));
}
