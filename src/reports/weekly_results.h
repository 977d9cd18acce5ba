// The weekly results reports: team weekly results (report 4), one block per chosen team and week, and bowler
// weekly results (report 11), every bowler of the chosen weeks team after team; each with an optional pass of
// the extra statistics.
#pragma once

#include <string>

void PrintTeamWeeklyResults();
void PrintPlayerWeeklyResults();
// Puts both generators in the report table for types 4 and 11.
void RegisterWeeklyResultsGenerators();

// The reports' line routines: the page header of the pass (0 results, -1 extra statistics) first when nothing is
// on the page yet, then the text unless it is empty, then the blank lines.
void PrintTeamWeeklyLine(const std::string& text, int blankLines, int pass);
void PrintPlayerWeeklyLine(const std::string& text, int blankLines, int pass);
