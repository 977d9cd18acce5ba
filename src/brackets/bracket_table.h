// The bracket table and the loaded bracket's match grid: the meaning of every setting and grid cell, the
// arithmetic of rounds and matches, the default bracket, the reset of a grid and the loading of a bracket.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bracket {

// Fields of a BracketSettings row.
enum Field : int {
    SeedCount = 0,
    RoundCount = 1,
    MatchCount = 2,
    CurrentRound = 3,
    BracketType = 4,
    IncludeSubs = 5,
    StatLength = 6,
    StatKind = 7,
    SeedingMethod = 8,
    UnopposedRule = 9,
    FeeCents = 10,
    BeatOffset = 11,
    BracketStartWeek = 12,
    BracketStatus = 13,
    TieBreaker = 14,
    WinnerIndex = 15,
    AbsenteeRule = 16,
};

// Planes of a BracketMatchGrid slot.
enum Plane : int { SeedStat = 0, Participant = 1, MatchResult = 2, WinFlag = 3 };

// Participant codes that are no name index.
inline constexpr int32_t Tbd = -1;
inline constexpr int32_t Bye = -2;

enum Status : int32_t { NotSeeded = 0, NotStarted = 1, InProgress = 2, Completed = 3 };

}  // namespace bracket

// The setting of bracket b (1..BracketCount).
int32_t& BracketSetting(int b, bracket::Field field);
// A cell of the loaded grid: match counted from 1 over the whole bracket, side 0 or 1.
int32_t& MatchCell(int match, int side, bracket::Plane plane);

// Rounds of a bracket of n seeds: the smallest r with 2^r >= n (0 for n of 1 or less).
int CountBracketRounds(int seeds);
// Matches of round r: the participants entering it halved and rounded up; round 0 gives the seeds.
int CountRoundMatches(int round, int seeds);
// Matches of all rounds.
int CountBracketMatches(int seeds);
// Number (from 1) of the first match of a round of bracket b.
int FindFirstMatchOfRound(int b, int round);

// Appends a bracket with the defaults and writes its empty grid.
void AddDefaultBracket();
// Gives bracket b n seeds and an empty grid (byes placed), status Not Seeded, and writes the grid.
void ResetBracketMatches(int b, int seeds);
// Reads bracket b's grid and, while the brackets form is open, shows it there.
void LoadBracket(int b);
// Installed by the brackets form while it is open: shows the loaded bracket's settings, lists and grid.
extern std::function<void(int b)> ShowLoadedBracketHook;

// Writes the setup file, which holds BracketSettings: called wherever grids reach the bracket file, so that
// the two files agree even when the league is left without saving.
void SaveBracketSettings();

// "$#.00" of whole cents: "$5.00", "$.50".
std::string FormatCents(int64_t cents);
// The prize of bracket b in whole cents.
int64_t BracketPrizeCents(int b);
// The text shown for a slot's participant: the stored 20-character name, "TBD", or "Bye"/"Beat Offset".
std::string ParticipantText(int b, int32_t participant);
