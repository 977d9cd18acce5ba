// The bracket file (.DT8): 4-byte little-endian whole numbers. Bracket b owns a block of 8 420 000 records
// from byte 33 680 000 x (b - 1), whatever its size; match i, side s, plane k is the record at
// 32 x i + 16 x s + 4 x k within the block. Offsets are 64-bit, so brackets beyond 256 are stored like the
// others, and the gaps between blocks are left as holes of a sparse file.
#include "store/bracket_file.h"

#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_record_files.h"
#include "store/record_file.h"

namespace {

constexpr int64_t BracketBlockLength = int64_t{8420000} * 4;
constexpr int MatchLength = 2 * 4 * 4;
constexpr int MatchCountField = 2;

// The bracket's number of matches, or -1 when the bracket or its count lies outside the tables.
int StoredMatchCount(int bracket) {
    if (bracket < 1 || bracket > MaxBrackets || league.BracketCount > MaxBrackets) return -1;
    const int count = league.BracketSettings[bracket - 1][MatchCountField];
    if (count > BracketMatchCount) return -1;
    return count < 0 ? 0 : count;
}

void ZeroMatches(int matchCount) {
    for (int i = 0; i < matchCount; ++i) league.BracketMatchGrid[i] = {};
}

}  // namespace

int TryReadBracketMatches(int bracket) {
    WriteTraceLine("ReadBracketMatches");
    if (league.BracketCount <= 0) return 0;
    const int matches = StoredMatchCount(bracket);
    if (matches < 0) return SubscriptOutOfRange;
    if (matches == 0) return 0;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(matches) * MatchLength);
    const int error = ReadLeagueRecord(".DT8", BracketBlockLength * (bracket - 1), bytes.data(), bytes.size());
    const unsigned char* cell = bytes.data();
    for (int i = 0; i < matches; ++i)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k, cell += 4) league.BracketMatchGrid[i][s][k] = GetInt32(cell);
    return error;
}

void ReadBracketMatches(int bracket) {
    const int error = TryReadBracketMatches(bracket);
    if (error != 0) ShowProgramError(error, "(E32) DT8 read");
}

void WriteBracketMatches(int bracket) {
    WriteTraceLine("WriteBracketMatches");
    if (league.BracketCount <= 0) return;
    const int matches = StoredMatchCount(bracket);
    if (matches < 0) {
        ShowProgramError(SubscriptOutOfRange, "(E31) DT8 write");
        return;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(matches) * MatchLength);
    unsigned char* cell = bytes.data();
    for (int i = 0; i < matches; ++i)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k, cell += 4) PutInt32(cell, league.BracketMatchGrid[i][s][k]);
    // The file is created even when the bracket has no matches yet.
    const int error = WriteLeagueRecord(".DT8", BracketBlockLength * (bracket - 1), bytes.data(), bytes.size());
    if (error != 0) ShowProgramError(error, "(E31) DT8 write");
}

void ClearBrackets() {
    WriteTraceLine("ClearBrackets");
    league.BracketCount = 0;
    ZeroMatches(2105);
}

void ClearBracketTable() {
    WriteTraceLine("ClearBracketTable");
    league.BracketCount = 0;
    ZeroMatches(BracketMatchCount);
}
