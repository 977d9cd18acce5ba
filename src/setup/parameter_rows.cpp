// The league parameters form's six rows in the shared form scratch.
#include "setup/parameter_rows.h"

#include <algorithm>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "weekly/award_text.h"

namespace {

std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}

void SetRow(int row, int value, int minimum, int maximum, const std::string& words) {
    program.EditMinimums[At(row)] = minimum;
    program.EditMaximums[At(row)] = maximum;
    program.EditDefaults[At(row)] = minimum;
    program.EditLabels[At(row)] = words;
    program.EditValues[At(row)] = value < minimum || value > maximum ? minimum : value;
}

}  // namespace

std::string BuildParameterRangeLabel(const std::string& words, int minimum, int maximum) {
    WriteTraceLine("BuildParameterRangeLabel");
    return words + " (" + std::to_string(minimum) + " to " + std::to_string(maximum) + ")";
}

void PrepareParameterRow(int row) {
    WriteTraceLine("PrepareParameterRow");
    switch (row) {
        case TeamsRow:
            SetRow(row, league.TeamSlotCount, 2, MaxTeamsInSchedule, "teams on the league");
            break;
        case MembersRow:
            SetRow(row, league.PlayersPerTeam, 1, MaxRosterSlot, LowerSportWord(5) + " on each team's roster");
            break;
        case PlayersRow:
            SetRow(row, league.PlayersPerWeek, 1,
                   league.MaxPlayersPerWeek > 0 ? league.MaxPlayersPerWeek : program.EditValues[At(MembersRow)],
                   LowerSportWord(5) + " on each team that " + LowerSportWord(1) + " each week");
            break;
        case SubsRow:
            SetRow(row, league.SubCount, 0, league.MaxSubs > 0 ? std::min(league.MaxSubs, MaxSubNumber) : MaxSubNumber,
                   "substitute " + LowerSportWord(5) + " at this time");
            break;
        case WeeksRow:
            SetRow(row, league.ScheduledWeeks, 1, 52, "weeks of league " + LowerSportWord(3) + " this season");
            break;
        case StartWeekRow: {
            // At most the Weeks row's value, as that row shows it (1 when no week is scheduled yet).
            const int weeks = league.ScheduledWeeks >= 1 && league.ScheduledWeeks <= 52 ? league.ScheduledWeeks : 1;
            SetRow(row, league.StartWeek, 1, weeks, "is the week number you will start with");
            break;
        }
        default:
            break;
    }
}

void PrepareParameterRows() {
    WriteTraceLine("PrepareParameterRows");
    for (int row : {TeamsRow, MembersRow, PlayersRow, SubsRow, StartWeekRow, WeeksRow}) PrepareParameterRow(row);
}

void ClampParameterRow(int row) {
    WriteTraceLine("ClampParameterRow");
    int& value = program.EditValues[At(row)];
    if (value < program.EditMinimums[At(row)] || value > program.EditMaximums[At(row)])
        value = program.EditDefaults[At(row)];
}

int TakeParameterNumber(int row, const std::string& text) {
    WriteTraceLine("TakeParameterNumber");
    int value = LeadingWholeNumberOfText(text);
    if (value < program.EditMinimums[At(row)] || value > program.EditMaximums[At(row)]) {
        kit::Svc().Beep();
        value = program.EditValues[At(row)];
    }
    program.EditValues[At(row)] = value;
    return value;
}

bool ApplyMembersLimit() {
    WriteTraceLine("ApplyMembersLimit");
    const int maximum = std::min(program.EditValues[At(MembersRow)], MaxPlayersPerWeekLimit);
    program.EditMaximums[At(PlayersRow)] = maximum;
    if (program.EditValues[At(PlayersRow)] <= maximum) return false;
    program.EditValues[At(PlayersRow)] = maximum;
    return true;
}

bool ApplyWeeksLimit() {
    WriteTraceLine("ApplyWeeksLimit");
    const int maximum = program.EditValues[At(WeeksRow)];
    program.EditMaximums[At(StartWeekRow)] = maximum;
    if (program.EditValues[At(StartWeekRow)] <= maximum) return false;
    program.EditValues[At(StartWeekRow)] = maximum;
    return true;
}
