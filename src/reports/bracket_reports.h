// The bracket reports: the Brackets Summary (report 18), one line per bracket with its size, kind, status, prize
// and winner, and the Bracket Details (report 19), the settings and every match of each bracket chosen in the
// report form's bracket list.
#pragma once

#include <cstdint>
#include <string>

void PrintBracketsSummary();
void PrintBracketDetails();
// Puts the two generators in the report table for types 18 and 19.
void RegisterBracketReportGenerators();

// The summary's line routine: the page header first when nothing is on the page yet, then the line unless it is
// empty, then the blank lines.
void PrintBracketsSummaryHeader(const std::string& line, int blankLines);
// The details' line routine; round 0 marks the start of a round, at which a new page also gets the bracket's
// settings block.
void PrintBracketDetailsHeader(const std::string& line, int b, int round, int blankLines);

// Whole cents as dollars with a dollar sign, thousands separators and two decimals ("$1,234.50", "$0.50").
std::string DollarsOfCents(int64_t cents);
