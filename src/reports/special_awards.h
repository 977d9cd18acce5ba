// The special individual awards (report 8): the award log's lines of the chosen weeks and bowlers, each with the
// week's date, and the consolidation that sorts the log so that each person's lines stand together.
#pragma once

#include <string>
#include <vector>

void PrintSpecialAwards();
// Puts the generator in the report table for type 8.
void RegisterSpecialAwardsGenerator();
// Rewrites the award log with the same lines sorted descending in byte order; the new log replaces the old one
// whole, so a failure leaves the old log as it was ("(E29) special award sorting").
void ConsolidateSpecialAwards();
// The log's lines, their CR LF (or LF) ends removed.
std::vector<std::string> SplitLogLines(const std::string& bytes);
// The report's line routine: the page header first when nothing is on the page yet.
void PrintSpecialAwardsLine(const std::string& text, int blankLines);
