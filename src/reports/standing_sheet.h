// The weekly standing sheet in its three forms: normal (report 1) and customised (report 17) through
// PrintStandingSheet, condensed (report 2) through PrintCondensedStandingSheet.
#pragma once

#include <string>
#include <vector>

void PrintStandingSheet();
// Puts both generators in the report table for types 1, 2 and 17.
void RegisterStandingSheetGenerators();
void PrintCondensedStandingSheet();

// The sheet's line routine: the page header first when nothing is on the page yet, then the text unless it is
// empty, then the blank lines.
void PrintStandingSheetLine(const std::string& text, int blankLines);
// " IS ON LANE 7": the lane on which the team of that player plays in the loaded week; empty when none applies.
std::string FormatNextWeekLane(int nameIndex);
// The bulletin cut into pieces of at most 64 characters at blanks (a longer word is cut at 64).
std::vector<std::string> SplitBulletinLines(const std::string& text);
