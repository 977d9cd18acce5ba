// The bracket table and match grid: round arithmetic, the default bracket, resets and loading.
#include "brackets/bracket_table.h"

#include <algorithm>

#include "base/trace.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/setup_file.h"

using namespace bracket;

// InitBracketsForm sets this and the form's destructor and ExitBracketsForm clear it, so
// LoadBracket can run whether or not the form is open.
std::function<void(int b)> ShowLoadedBracketHook;

// Returns a reference, so callers assign through it. b counts from 1 and is not checked here: it
// must be between 1 and BracketCount.
int32_t& BracketSetting(int b, Field field) {
    return league.BracketSettings[static_cast<std::size_t>(b - 1)][field];
}

int32_t& MatchCell(int match, int side, Plane plane) {
    // A seed count from a damaged setup file must not reach beyond the grid.
    const auto index = static_cast<std::size_t>(std::clamp(match, 1, BracketMatchCount) - 1);
    // The low bit keeps side at 0 or 1. With the clamp above, match 0 gives the cell of match 1,
    // so a wrong number still reads or writes a real cell.
    return league.BracketMatchGrid[index][static_cast<std::size_t>(side & 1)][plane];
}

int CountBracketRounds(int seeds) {
    // For 5 seeds the powers 1, 2 and 4 are too small and 8 is enough, which gives 3 rounds. The
    // 64-bit shift keeps the test from overflowing for very large counts.
    int rounds = 0;
    while (seeds > 1 && (int64_t{1} << rounds) < seeds) ++rounds;
    return rounds;
}

int CountRoundMatches(int round, int seeds) {
    if (round <= 0) return seeds;
    // Halving round by round and rounding up equals CEIL(n / 2^r).
    int entering = seeds;
    // With 5 seeds the rounds have 3, 2 and 1 matches.
    for (int r = 1; r <= round; ++r) entering = (entering + 1) / 2;
    return entering;
}

int CountBracketMatches(int seeds) {
    int matches = 0;
    for (int r = 1, rounds = CountBracketRounds(seeds); r <= rounds; ++r) matches += CountRoundMatches(r, seeds);
    return matches;
}

int FindFirstMatchOfRound(int b, int round) {
    const int seeds = BracketSetting(b, SeedCount);
    int first = 1;
    // Round 3 of 5 seeds starts at match 1 + 3 + 2 = 6.
    for (int k = 1; k < round; ++k) first += CountRoundMatches(k, seeds);
    return first;
}

void AddDefaultBracket() {
    WriteTraceLine("AddDefaultBracket");
    // The limit MaxBrackets is not tested here, so the caller has to do that first. The grid
    // written at the end replaces the loaded one, and a caller showing another bracket must load
    // that one again.
    league.BracketCount += 1;
    const int b = league.BracketCount;
    auto& row = league.BracketSettings[static_cast<std::size_t>(b - 1)];
    row.fill(0);
    row[SeedCount] = 3;
    row[RoundCount] = CountBracketRounds(3);
    row[MatchCount] = CountBracketMatches(3);
    row[CurrentRound] = 1;
    row[BracketType] = 0;
    row[IncludeSubs] = 0;
    row[StatLength] = 1;
    row[StatKind] = 1;
    row[SeedingMethod] = 0;
    row[UnopposedRule] = 1;
    row[FeeCents] = 500;
    row[BeatOffset] = -10 * league.PlayersPerWeek;
    row[BracketStartWeek] = league.WeeksProcessed + 1;
    row[BracketStatus] = NotSeeded;
    row[TieBreaker] = 2;
    row[WinnerIndex] = -1;
    row[AbsenteeRule] = 1;
    ResetBracketMatches(b, 3);
}

// CurrentRound is left alone here: callers that empty a bracket already in use set it to 1
// themselves.
void ResetBracketMatches(int b, int seeds) {
    WriteTraceLine("ResetBracketMatches");
    BracketSetting(b, BracketStatus) = NotSeeded;
    BracketSetting(b, SeedCount) = seeds;
    BracketSetting(b, RoundCount) = CountBracketRounds(seeds);
    BracketSetting(b, MatchCount) = CountBracketMatches(seeds);
    if (BracketSetting(b, BracketStartWeek) < league.WeeksProcessed + 1)
        BracketSetting(b, BracketStartWeek) = league.WeeksProcessed + 1;
    int match = 0;
    for (int r = 1, rounds = BracketSetting(b, RoundCount); r <= rounds; ++r) {
        // An odd number entering a round leaves one without an opponent. With 5 seeds, 5 enter
        // round 1 and 3 enter round 2, so the first match of each gets a bye on side 1; 2 enter
        // round 3, which gets none.
        const bool oddEntry = CountRoundMatches(r - 1, seeds) % 2 == 1;
        for (int k = 1, matches = CountRoundMatches(r, seeds); k <= matches; ++k) {
            ++match;
            for (int side = 0; side <= 1; ++side) {
                MatchCell(match, side, SeedStat) = 0;
                MatchCell(match, side, Participant) = side == 1 && k == 1 && oddEntry ? Bye : Tbd;
                MatchCell(match, side, MatchResult) = 0;
                MatchCell(match, side, WinFlag) = -1;
            }
        }
    }
    WriteBracketMatches(b);
}

void LoadBracket(int b) {
    WriteTraceLine("LoadBracket");
    ReadBracketMatches(b);
    if (ShowLoadedBracketHook) ShowLoadedBracketHook(b);
}

void SaveBracketSettings() {
    WriteSetupFile();
}

std::string FormatCents(int64_t cents) {
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose positive value does
    // not fit the signed type.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    const uint64_t dollars = magnitude / 100;
    const uint64_t rest = magnitude % 100;
    std::string text = negative ? "-$" : "$";
    if (dollars != 0) text += std::to_string(dollars);
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

int64_t BracketPrizeCents(int b) {
    // Widened before multiplying so the product is 64-bit: 3 seeds at 500 cents give 1500.
    return int64_t{BracketSetting(b, SeedCount)} * BracketSetting(b, FeeCents);
}

std::string ParticipantText(int b, int32_t participant) {
    if (participant >= 0 && participant <= MaxNameIndex) return league.NameTable[static_cast<std::size_t>(participant)];
    if (participant == Bye) return BracketSetting(b, UnopposedRule) != 0 ? "Beat Offset" : "Bye";
    return "TBD";
}
