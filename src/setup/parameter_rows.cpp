// The league parameters form's six rows in the form's working values.
#include "setup/parameter_rows.h"

#include <algorithm>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "weekly/award_text.h"

namespace {

// Keeps value, minimum, maximum, default and label words for each row in parallel arrays of
// FormValues, indexed by row number. PrepareParameterRow loads a row from the global league; the
// clamping and number-taking functions then hold its value within the limits. The two Apply
// functions carry a changed row over to the one that depends on it. Nothing here writes to the
// league or to a control, so the caller has to show the results.
std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}

// The default is the minimum, so ClampParameterRow later falls back to the same number as this
// function does. With limits 1 to 52, a stored 0 or 60 gives 1.
void SetRow(kit::FormValues& rows, int row, int value, int minimum, int maximum, const std::string& words) {
    rows.EditMinimums[At(row)] = minimum;
    rows.EditMaximums[At(row)] = maximum;
    rows.EditDefaults[At(row)] = minimum;
    rows.EditLabels[At(row)] = words;
    rows.EditValues[At(row)] = value < minimum || value > maximum ? minimum : value;
}

}  // namespace

std::string BuildParameterRangeLabel(const std::string& words, int minimum, int maximum) {
    WriteTraceLine("BuildParameterRangeLabel");
    return words + " (" + std::to_string(minimum) + " to " + std::to_string(maximum) + ")";
}

void PrepareParameterRow(kit::FormValues& rows, int row) {
    WriteTraceLine("PrepareParameterRow");
    switch (row) {
        case TeamsRow:
            SetRow(rows, row, league.TeamSlotCount, 2, MaxTeamsInSchedule, "teams on the league");
            break;
        case MembersRow:
            SetRow(rows, row, league.PlayersPerTeam, 1, MaxRosterSlot, LowerSportWord(5) + " on each team's roster");
            break;
        // If the league has no maximum of its own yet, the limit is read from the Members row,
        // which must therefore have been prepared before this one.
        case PlayersRow:
            SetRow(rows, row, league.PlayersPerWeek, 1,
                   league.MaxPlayersPerWeek > 0 ? league.MaxPlayersPerWeek : rows.EditValues[At(MembersRow)],
                   LowerSportWord(5) + " on each team that " + LowerSportWord(1) + " each week");
            break;
        // The only row whose minimum is 0: a league may have no substitutes. A stored maximum
        // counts only up to MaxSubNumber.
        case SubsRow:
            SetRow(rows, row, league.SubCount, 0,
                   league.MaxSubs > 0 ? std::min(league.MaxSubs, MaxSubNumber) : MaxSubNumber,
                   "substitute " + LowerSportWord(5) + " at this time");
            break;
        case WeeksRow:
            SetRow(rows, row, league.ScheduledWeeks, 1, 52, "weeks of league " + LowerSportWord(3) + " this season");
            break;
        // The limit comes from the league and not from the Weeks row, so this row can be prepared
        // before that one. With 30 scheduled weeks, a start week of 31 becomes 1; with 60, the
        // limit itself is 1.
        case StartWeekRow: {
            // At most the Weeks row's value, as that row shows it (1 when no week is scheduled yet).
            const int weeks = league.ScheduledWeeks >= 1 && league.ScheduledWeeks <= 52 ? league.ScheduledWeeks : 1;
            SetRow(rows, row, league.StartWeek, 1, weeks, "is the week number you will start with");
            break;
        }
        default:
            break;
    }
}

void PrepareParameterRows(kit::FormValues& rows) {
    WriteTraceLine("PrepareParameterRows");
    for (int row : {TeamsRow, MembersRow, PlayersRow, SubsRow, StartWeekRow, WeeksRow}) PrepareParameterRow(rows, row);
}

// Falls back to the default, not to the nearest limit: 12 in a row of 1 to 10 with default 1
// becomes 1, not 10.
void ClampParameterRow(kit::FormValues& rows, int row) {
    WriteTraceLine("ClampParameterRow");
    int& value = rows.EditValues[At(row)];
    if (value < rows.EditMinimums[At(row)] || value > rows.EditMaximums[At(row)]) value = rows.EditDefaults[At(row)];
}

// Unlike ClampParameterRow, a refused number brings back the row's last value: if the row holds 4
// and allows 1 to 10, the text 12 beeps and gives 4.
int TakeParameterNumber(kit::FormValues& rows, int row, const std::string& text) {
    WriteTraceLine("TakeParameterNumber");
    int value = LeadingWholeNumberOfText(text);
    if (value < rows.EditMinimums[At(row)] || value > rows.EditMaximums[At(row)]) {
        kit::Svc().Beep();
        value = rows.EditValues[At(row)];
    }
    rows.EditValues[At(row)] = value;
    return value;
}

// With Members 6 and Players 8, Players becomes 6; with Members 15 the maximum is 10. Raising
// Members raises the maximum but leaves Players alone. The maximum can change even when the result
// is false, so the range and label need refreshing either way.
bool ApplyMembersLimit(kit::FormValues& rows) {
    WriteTraceLine("ApplyMembersLimit");
    const int maximum = std::min(rows.EditValues[At(MembersRow)], MaxPlayersPerWeekLimit);
    rows.EditMaximums[At(PlayersRow)] = maximum;
    if (rows.EditValues[At(PlayersRow)] <= maximum) return false;
    rows.EditValues[At(PlayersRow)] = maximum;
    return true;
}

// With Weeks lowered to 20, a start week of 25 becomes 20 and one of 12 stays. As with Members,
// false says nothing about the maximum.
bool ApplyWeeksLimit(kit::FormValues& rows) {
    WriteTraceLine("ApplyWeeksLimit");
    const int maximum = rows.EditValues[At(WeeksRow)];
    rows.EditMaximums[At(StartWeekRow)] = maximum;
    if (rows.EditValues[At(StartWeekRow)] <= maximum) return false;
    rows.EditValues[At(StartWeekRow)] = maximum;
    return true;
}
