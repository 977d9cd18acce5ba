// The six numeric rows of the league parameters form (teams, members, players, substitutes, weeks, start week):
// their values, limits and label words in the form's working values, and the rules that tie them together.
#pragma once

#include <string>

#include "kit/form_values.h"

enum ParameterRow : int { TeamsRow = 0, MembersRow, PlayersRow, SubsRow, WeeksRow, StartWeekRow };
inline constexpr int ParameterRowCount = 6;
// Players per week never goes above this, whatever the members of a roster.
inline constexpr int MaxPlayersPerWeekLimit = 10;

// "words (minimum to maximum)", the numbers without blanks.
std::string BuildParameterRangeLabel(const std::string& words, int minimum, int maximum);

// Sets one row from its start value and limits; a start value outside the limits becomes the minimum.
void PrepareParameterRow(kit::FormValues& rows, int row);
// Sets every row, in the order 0, 1, 2, 3, 5, 4 (row 2's maximum follows row 1's value as just set, row 5's
// maximum is the league's ScheduledWeeks).
void PrepareParameterRows(kit::FormValues& rows);
// A value outside the row's limits becomes the row's default.
void ClampParameterRow(kit::FormValues& rows, int row);
// The number that a row's edit text gives: its leading number rounded half to even; outside the row's limits it
// beeps and the row's previous value stands. The row keeps the result.
int TakeParameterNumber(kit::FormValues& rows, int row, const std::string& text);
// After Members changed: Players' maximum becomes the smaller of Members and 10, and Players comes down to it.
// True when Players changed.
bool ApplyMembersLimit(kit::FormValues& rows);
// After Weeks changed: Start Week's maximum becomes Weeks, and Start Week comes down to it. True when it changed.
bool ApplyWeeksLimit(kit::FormValues& rows);
