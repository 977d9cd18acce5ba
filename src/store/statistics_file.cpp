// The statistics file (.DT2): 4-byte little-endian singles. Session s (1..12) owns 2100 x 28 records from
// byte 235 200 x (s - 1); name n, column c (0..27) is the record at 112 x n + 4 x c within the block. Names are
// moved up to the highest record in use (at least NameCount), so a record released below a newer one never hides
// the newer one's row; one session is one contiguous run of bytes, read or written in one go.
#include "store/statistics_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_helpers.h"
#include "store/league_record_files.h"
#include "store/record_file.h"
#include "store/save_journal.h"

namespace {

constexpr int StoredColumns = 28;
constexpr int64_t NameLength = 4 * StoredColumns;
constexpr int64_t SessionLength = int64_t{2100} * NameLength;

bool SessionFits(int session) {
    return session >= 1 && session <= MaxSession && league.NameCount <= MaxNameIndex;
}

bool IsRecordInUse(int index) {
    return !IsNameRecordFree(index);
}

int RowsToMove() {
    const int count = std::clamp(league.NameCount, 0, MaxNameIndex);
    for (int index = MaxNameIndex - 1; index >= count; --index)
        if (IsRecordInUse(index)) return index + 1;
    return count;
}

}  // namespace

int StoredStatRowCount() {
    WriteTraceLine("StoredStatRowCount");
    return RowsToMove();
}

int TryReadSessionStatistics(int session) {
    WriteTraceLine("ReadSessionStatistics");
    if (!SessionFits(session)) return league.NameCount <= 1 ? 0 : SubscriptOutOfRange;
    const int rows = RowsToMove();
    if (rows <= 1) return 0;
    // The room is kept from one read to the next: a league's open and every session switch read a block.
    static std::vector<unsigned char> bytes;
    bytes.resize(static_cast<std::size_t>(rows * NameLength));
    int error = ReadLeagueRecord(".DT2", SessionLength * (session - 1), bytes.data(), bytes.size());
    if (error != 0) return error;
    const unsigned char* cell = bytes.data();
    for (int n = 0; n < rows; ++n)
        for (int c = 0; c < StoredColumns; ++c, cell += 4)
            if (!GetStoredValue(cell, league.StatTable[n][c])) return BadRecordNumber;
    return 0;
}

int CheckStatisticsFileLength() {
    WriteTraceLine("CheckStatisticsFileLength");
    if (league.NameCount <= 1 || !SessionFits(league.CurrentSession)) return 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(LeagueFilePath(".DT2"), error);
    if (error) return 0;
    const int64_t needed = SessionLength * (league.CurrentSession - 1) + int64_t{league.NameCount} * NameLength;
    return static_cast<int64_t>(size) < needed ? InputPastEnd : 0;
}

void ReadSessionStatistics(int session) {
    const int error = TryReadSessionStatistics(session);
    if (error != 0) ShowProgramError(error, "(E24) DT2 read");
}

void WriteSessionStatistics(int session) {
    WriteTraceLine("WriteSessionStatistics");
    if (!SessionFits(session)) {
        if (league.NameCount > 1) ShowProgramError(SubscriptOutOfRange, "(E25) DT2 write");
        return;
    }
    const int rows = RowsToMove();
    if (rows <= 1) return;
    const std::size_t count = static_cast<std::size_t>(rows * NameLength);
    const int64_t offset = SessionLength * (session - 1);
    // Within a league save the block goes into the save's journal, written with the save's other files, all of
    // them or none.
    std::vector<char> own;
    char* block = StageRecordBlock(LeagueFilePath(".DT2"), offset, count);
    if (block == nullptr) {
        own.resize(count);
        block = own.data();
    }
    auto* cell = reinterpret_cast<unsigned char*>(block);
    for (int n = 0; n < rows; ++n)
        for (int c = 0; c < StoredColumns; ++c, cell += 4) PutFloat(cell, league.StatTable[n][c]);
    if (own.empty()) return;
    const int error = WriteLeagueRecord(".DT2", offset, block, count);
    if (error != 0) ShowProgramError(error, "(E25) DT2 write");
}

void ReadStatisticsRow(int session, int name, StatRow& row) {
    WriteTraceLine("ReadStatisticsRow");
    if (session < 1 || session > MaxSession || name < 0 || name >= MaxNameIndex) {
        ShowProgramError(SubscriptOutOfRange, "(E24) DT2 read");
        return;
    }
    unsigned char bytes[NameLength];
    const int error = ReadLeagueRecord(".DT2", SessionLength * (session - 1) + NameLength * name, bytes, sizeof bytes);
    bool whole = true;
    for (int c = 0; c < StoredColumns; ++c) whole = GetStoredValue(bytes + 4 * c, row[c]) && whole;
    if (error != 0) ShowProgramError(error, "(E24) DT2 read");
    else if (!whole) ShowProgramError(BadRecordNumber, "(E24) DT2 read");
}

void WriteStatisticsRow(int session, int name, const StatRow& row) {
    WriteTraceLine("WriteStatisticsRow");
    if (session < 1 || session > MaxSession || name < 0 || name >= MaxNameIndex) {
        ShowProgramError(SubscriptOutOfRange, "(E25) DT2 write");
        return;
    }
    unsigned char bytes[NameLength];
    for (int c = 0; c < StoredColumns; ++c) PutFloat(bytes + 4 * c, row[c]);
    const int error = WriteLeagueRecord(".DT2", SessionLength * (session - 1) + NameLength * name, bytes, sizeof bytes);
    if (error != 0) ShowProgramError(error, "(E25) DT2 write");
}

void SwitchStatSession(int sessionToSave, int sessionToLoad) {
    WriteTraceLine("SwitchStatSession");
    WriteSessionStatistics(sessionToSave);
    ReadSessionStatistics(sessionToLoad);
    // A session number outside 1..12 is refused by the read; it never becomes the current session.
    if (sessionToLoad >= 1 && sessionToLoad <= MaxSession) league.CurrentSession = sessionToLoad;
}
