// The schedule file (.DT4): 6-byte records, slot i of week w at record 52 x (w - 1) + i:
//   int16 team number of the slot (0 position week, 101 to be decided), int16 points x 2, int16 handicap.
// Points and handicaps are those of the i-th active team. Week 0 reads week 1 and is never written.
#include "store/schedule_file.h"

#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_record_files.h"
#include "store/record_file.h"

namespace {

constexpr int ScheduleRecordLength = 6;
constexpr int RecordsPerWeek = 52;
constexpr int ToBeDecided = 101;

int64_t WeekOffset(int week) {
    const int64_t base = week < 1 ? 0 : int64_t{RecordsPerWeek} * (week - 1);
    return base * ScheduleRecordLength;
}

}  // namespace

void ReadScheduleWeek(int week) {
    WriteTraceLine("ReadScheduleWeek");
    const int slots = 2 * league.PairsPerWeek;
    if (league.PairsPerWeek > MaxTeamNumber / 2) {
        ShowProgramError(SubscriptOutOfRange, "(E14) DT4 read");
        return;
    }
    if (slots <= 0) return;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(slots) * ScheduleRecordLength);
    int error = ReadLeagueRecord(".DT4", WeekOffset(week), bytes.data(), bytes.size());
    for (int i = 1; i <= slots; ++i) {
        const unsigned char* record = &bytes[static_cast<std::size_t>(i - 1) * ScheduleRecordLength];
        league.PairingList[i] = GetInt16(record);
        // A team number outside the table would index past it wherever the week is used: the slot becomes
        // "to be decided" and the read fails.
        if (league.PairingList[i] < 0 || league.PairingList[i] > ToBeDecided) {
            league.PairingList[i] = ToBeDecided;
            error = SubscriptOutOfRange;
        }
        league.TeamWeekPoints[i] = static_cast<float>(GetInt16(record + 2)) / 2.0f;
        league.TeamWeekHandicap[i] = GetInt16(record + 4);
    }
    if (error != 0) ShowProgramError(error, "(E14) DT4 read");
}

void WriteScheduleWeek(int week) {
    WriteTraceLine("WriteScheduleWeek");
    const int slots = 2 * league.PairsPerWeek;
    if (league.PairsPerWeek > MaxTeamNumber / 2) {
        ShowProgramError(SubscriptOutOfRange, "(E15) DT4 write");
        return;
    }
    // Week 0 shares week 1's records on reading; writing it would overwrite week 1.
    if (week < 1 || slots <= 0) return;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(slots) * ScheduleRecordLength);
    for (int i = 1; i <= slots; ++i) {
        unsigned char* record = &bytes[static_cast<std::size_t>(i - 1) * ScheduleRecordLength];
        PutInt16(record, league.PairingList[i]);
        PutInt16(record + 2, FloorToInt32(2.0f * league.TeamWeekPoints[i]));
        PutInt16(record + 4, league.TeamWeekHandicap[i]);
    }
    const int error = WriteLeagueRecord(".DT4", WeekOffset(week), bytes.data(), bytes.size());
    if (error != 0) ShowProgramError(error, "(E15) DT4 write");
}
