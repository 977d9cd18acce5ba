// The session rows of the split-season form without the form.
#include "rules/split_season_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "weekly/session_change.h"

namespace {

// Turns the league's stored session starts into editable week rows, keeps them in rising order and
// writes them back. Loading comes first and a recount second, because loading leaves the minimums
// at 0 and the recount supplies the limits and the session count. A typed week is checked against
// those limits and returned without being stored, so the caller has to store it and recount. The
// rows live in the form's values, and league changes only at the commit.
constexpr int64_t MaxShownWeek = 1000000;

int LastWeekPlusOne() {
    return league.ScheduledWeeks + 1;
}

}  // namespace

void LoadSessionRows(kit::FormValues& values) {
    WriteTraceLine("LoadSessionRows");
    values.EditValues.fill(0);
    values.EditMinimums.fill(0);
    values.EditMaximums.fill(0);
    values.EditValues[0] = 1;
    values.EditMinimums[0] = 1;
    values.EditMaximums[0] = 1;
    for (std::size_t r = 1; r < SessionRowCount; ++r) {
        // A damaged value cannot overflow the week arithmetic of the recount.
        const int week = static_cast<int>(std::min<int64_t>(std::llabs(int64_t{league.SessionStart[r]}), MaxShownWeek));
        values.EditMaximums[r] = LastWeekPlusOne();
        // The magnitude is compared, so the reset sign plays no part: with 30 scheduled weeks a
        // stored -11 shows as 11 and 53 shows as 31.
        values.EditValues[r] = week == UnusedSessionStart ? LastWeekPlusOne() : week;
    }
}

bool StoredSessionResets(int row) {
    return league.SessionStart[static_cast<std::size_t>(row)] <= 0;
}

// With 30 scheduled weeks, rows 1, 10, 8, 31 become 1, 10, 11, 31 and the count is 3. Once a row
// lies past the schedule, all later rows do too, so the sessions in use are a leading run.
void RecountSessionRows(kit::FormValues& values) {
    WriteTraceLine("RecountSessionRows");
    auto& weeks = values.EditValues;
    const int limit = LastWeekPlusOne();
    values.FormState[0] = 1;
    for (std::size_t r = 1; r < SessionRowCount; ++r) {
        // Raising one week at a time while the week is not above the previous one lands here.
        if (weeks[r] <= weeks[r - 1] && weeks[r] < limit) weeks[r] = std::min(weeks[r - 1] + 1, limit);
        if (weeks[r] <= league.ScheduledWeeks) ++values.FormState[0];
        values.EditMinimums[r] = weeks[r - 1] + 1;
    }
}

bool IsSessionRowOpen(const kit::FormValues& values, int row) {
    // Row r is session r + 1, so with CurrentSession 2 the first row that can open is row 2.
    return values.EditMinimums[static_cast<std::size_t>(row)] <= league.ScheduledWeeks && row >= league.CurrentSession;
}

int CheckedSessionStartWeek(const kit::FormValues& values, int row, const std::string& text, bool& outOfLimits) {
    WriteTraceLine("CheckedSessionStartWeek");
    const auto r = static_cast<std::size_t>(row);
    const int week = LeadingWholeNumberOfText(text);
    outOfLimits = week < values.EditMinimums[r] || week > values.EditMaximums[r];
    return outOfLimits ? values.EditValues[r] : week;
}

std::string SplitSeasonStatusText() {
    return "Week" + JoinedNumber(league.WeeksProcessed) + " of" + JoinedNumber(league.ScheduledWeeks) + " -- Session" +
           JoinedNumber(league.CurrentSession);
}

std::string PositionWeeksText() {
    WriteTraceLine("PositionWeeksText");
    std::string text = "Position Weeks: ";
    bool any = false;
    for (int week = 1; week <= league.ScheduledWeeks; ++week) {
        ReadScheduleWeek(week);
        if (league.PairingList[1] == 0) {
            text += JoinedNumber(week);
            any = true;
        }
    }
    // ReadScheduleWeek replaces the shared PairingList, so the scan must end by loading the
    // processed week again.
    ReadScheduleWeek(league.WeeksProcessed);
    return any ? text : text + "None";
}

std::string SessionCountText(const kit::FormValues& values) {
    return "Sessions:" + JoinedNumber(values.FormState[0]);
}

int StoredResetScope() {
    const auto bits = static_cast<uint32_t>(league.StatResetOptions);
    for (int k = 0; k < 3; ++k) {
        if ((bits >> (ResetScopeTeamsBit + k) & 1u) != 0) return k;
    }
    return 2;
}

void CommitSplitSeason(kit::FormValues& values, const std::array<bool, SessionRowCount>& stats,
                       const std::array<bool, SessionRowCount>& classes, int scope) {
    WriteTraceLine("CommitSplitSeason");
    RecountSessionRows(values);
    league.SessionCount = values.FormState[0];
    // Session 1 is stored as week 1 with a reset, whatever stats[0] holds.
    league.SessionStart[0] = -1;
    for (std::size_t r = 1; r < SessionRowCount; ++r) {
        // This test relies on the recount above having left no gap among the used rows.
        if (static_cast<int>(r) < league.SessionCount)
            league.SessionStart[r] = stats[r] ? -values.EditValues[r] : values.EditValues[r];
        else
            league.SessionStart[r] = UnusedSessionStart;
        league.SessionResetClass[r] = classes[r] ? 1 : 0;
    }
    auto bits = static_cast<uint32_t>(league.StatResetOptions);
    for (int k = 0; k < 3; ++k) {
        const uint32_t bit = 1u << (ResetScopeTeamsBit + k);
        // Sets the chosen scope bit and clears the other two; a scope outside 0..2 clears all
        // three, which StoredResetScope reads back as 2.
        bits = k == scope ? bits | bit : bits & ~bit;
    }
    league.StatResetOptions = static_cast<int32_t>(bits);
}
