// Team Rosters (report 9): the chosen teams' players, or the substitutes, with sex, class, averages, handicap and
// phone. Season schedule (report 10): every week's pairings in sections of seven pairs under their lanes.
#pragma once

#include <string>

void PrintTeamRosters();
void PrintSeasonSchedule();
// The reports' line routines: the page header first when nothing is on the page yet.
void PrintTeamRostersLine(const std::string& text, int blankLines);
void PrintScheduleLine(const std::string& text, int blankLines);
void RegisterRostersAndScheduleGenerators();
