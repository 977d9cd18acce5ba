// Small league helpers used throughout the program: slots, lookups, handicaps, rounding, classes, award
// codes, dates and number texts.
#pragma once

#include <string>

// 1 when the team slot holds a team (roster slots 0 and 1 differ), 0 for a dropped slot.
int IsTeamSlotActive(int team);
// The number of active team slots among 1..team: the team's index into TeamWeekPoints and TeamWeekHandicap.
int CountActiveTeams(int team);
// Searches the active teams' rosters (slots 0..PlayersPerTeam) and then the substitutes; team and slot stay -1
// when nothing matches, team is 0 for a substitute.
void FindPlayerByName(const std::string& name, int& nameIndex, int& team, int& slot);
// The handicap of a whole-number average from handicap table index c (0 female, 1 male, 2 team).
int ComputeHandicap(int average, int tableIndex);
// Cuts (or, with round-up, rounds half up) an average to the sport's decimals, in single precision.
float RoundAverage(float value);
// Percent improvement of the current over the starting average, to one decimal; 0 unless 0 < start < current.
float ComputePercentImproved(int startingAverage, int currentAverage);
float ComputePetersonPoints(int nameIndex, int tableIndex);
// Adds points to column 7 and the possible points minus the points to column 15; position 0 is a team row.
void AddPointsWonLost(float points, int nameIndex, int position);
int ClassifyByAverage(int nameIndex);
int MapPositionToAwardCode(int position);
int MapAwardCodeToPosition(int code);
// AwardPriority[0..9] = 0, 2, 4, 6, 11, 1, 3, 5, 9, 7: the standing sheet's default award order.
void SetDefaultAwardPriority();
