// The session rows of the split-season form without the form: the form's EditValues, EditMinimums and
// EditMaximums (entry r for session r + 1, r = 0..11), the count of sessions in use in FormState[0], and what
// OK stores into SessionCount, SessionStart, SessionResetClass and the reset-scope bits of StatResetOptions.
#pragma once

#include <array>
#include <string>

#include "kit/form_values.h"

inline constexpr int SessionRowCount = 12;
// SessionStart's mark of a session that is not used.
inline constexpr int UnusedSessionStart = 53;

// Clears the values, then row 0 := week 1 and every row 1..11 takes its stored start week (an unused
// session shows as ScheduledWeeks + 1) with the highest week ScheduledWeeks + 1; minimums stay 0 until the recount.
void LoadSessionRows(kit::FormValues& values);
// The Stats box of row r as stored: the start week is 0 or negative.
bool StoredSessionResets(int row);
// Keeps every start week above the previous one (none pushed past ScheduledWeeks + 1), sets each row's lowest
// week to the previous row's week + 1 and counts the sessions in use into FormState[0].
void RecountSessionRows(kit::FormValues& values);
// Row r can be edited: a week is left for it and its session has not started yet.
bool IsSessionRowOpen(const kit::FormValues& values, int row);
// The week that row r takes from its edit's text: the number the text begins with (halves to even), or the
// row's former week when that number is outside the row's limits (outOfLimits then tells the caller to beep).
int CheckedSessionStartWeek(const kit::FormValues& values, int row, const std::string& text, bool& outOfLimits);

// "Week 4 of 9 -- Session 1".
std::string SplitSeasonStatusText();
// "Position Weeks: " and every position week of the schedule with its leading blank, or "None"; reads every
// scheduled week's pairings and leaves week WeeksProcessed loaded.
std::string PositionWeeksText();
// "Sessions: 3".
std::string SessionCountText(const kit::FormValues& values);
// The reset scope to select: 0 teams only, 1 players only, 2 teams and players, from the first of bits 7, 8, 9
// of StatResetOptions that is set (2 when none is).
int StoredResetScope();

// OK: recounts the rows and stores them; stats[r] and classes[r] are the rows' boxes, scope the selected option.
void CommitSplitSeason(kit::FormValues& values, const std::array<bool, SessionRowCount>& stats,
                       const std::array<bool, SessionRowCount>& classes, int scope);
