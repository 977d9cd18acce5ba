// The statistic rankings (report 6): for every chosen session and statistic the teams, then the bowlers by
// category and class, ranked by that statistic.
#pragma once

#include <string>

void PrintStatRankings();
// Puts the generator in the report table for type 6.
void RegisterStatRankingsGenerator();
// The rankings' line routine: the page header of that session, statistic, group code (2 teams, 3 all bowlers,
// 1 men, 0 women) and class first when nothing is on the page yet, then the text unless it is empty, then the
// blank lines.
void PrintStatRankingsLine(const std::string& text, int blankLines, int session, int column, int code, int classNumber);
