// Roster edits: adding and dropping teams, players and substitutes while keeping the name records, rosters,
// substitute list, statistics file and score file consistent with each other.
#pragma once

#include <string>

// The most teams a league may have: a week of the schedule file holds 52 slots.
constexpr int MaxTeamsInSchedule = 52;

// Builds the placeholder for the loaded player type: 3 gives the vacancy of (teamSlot, rosterSlot), any other
// type the substitute numbered SubCount. Phone "999-999-9999", table index 1, starting average VacancyScore[1].
void MakePlaceholderName(std::string& name, std::string& phone, int rosterSlot, int teamSlot, int& tableIndex,
                         int& startingAverage);
// Takes the lowest free name record (name beginning with "?") and fills it, its statistics row in every session
// and, for a roster player, its score records of every unprocessed week. teamSlot 0 puts the record into
// SubList[rosterSlot]. When no record is free it shows "NUMBER OF NAMES AT MAXIMUM; CAN'T ADD A NAME", changes
// nothing and returns nameIndex -1.
void CreateNameRecord(const std::string& name, const std::string& phone, int& nameIndex, int rosterSlot, int teamSlot,
                      int tableIndex, int startingAverage);
// Puts a vacancy placeholder (player type 3) at roster slot rosterSlot of team slot teamSlot.
void FillVacancySlot(int rosterSlot, int teamSlot);

// Asks, then moves the player to the substitutes (or releases the record when the list is full) and puts a
// vacancy in the place.
void DropPlayerFromTeam(int teamSlot, int rosterSlot);
// Asks, then moves every player of the team to the substitutes (or releases them) and makes the slot inactive.
void DropTeamFromLeague(int teamSlot);
// Appends a placeholder substitute to SubList.
void AddSubstitute();
// A placeholder team in the first inactive slot (returned through teamSlot), every roster place a vacancy.
// Refused at 52 teams, since the schedule file keeps 52 slots a week; teamSlot is then unchanged.
void AddTeam(int& teamSlot);
// Builds a new league's TeamCount teams and SubCount substitutes from an empty name table.
void CreateTeamsAndSubs();

// The number of free name records among 0..2099.
int CountFreeNameRecords();
