// The Average List (report 13): games, total pins, average and handicap of the teams, the rostered players or
// the substitutes from the current session's statistics, in roster order.
#pragma once

#include <string>

void PrintAverageList();
// The report's line routine: the page header first when nothing is on the page yet.
void PrintAverageListLine(const std::string& text, int blankLines);
void RegisterAverageListGenerator();
