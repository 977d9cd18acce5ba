// The Statistical Summary (report 3): for every chosen session one row of statistics for every team, rostered
// player and substitute, and optionally a second pass with the extra statistics.
#pragma once

#include <string>

void PrintStatSummary();
// The report's line routine: the page header of the pass (0 results, -1 extra statistics) first when nothing is
// on the page yet; the names stand on the right when nameBase is the fitted margin.
void PrintStatSummaryLine(const std::string& text, int blankLines, int nameBase, int pass);
void RegisterStatSummaryGenerator();
