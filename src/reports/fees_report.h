// The Treasurer's Report (report 14): the fees that the members of the chosen teams and the substitutes have
// paid, counted by the FEES extra statistic, with a total per team and for the report.
#pragma once

#include <string>

void PrintFeesReport();
// The report's line routine: the page header first when nothing is on the page yet.
void PrintFeesLine(const std::string& text, int blankLines);
// The statistics column of the extra statistic whose abbreviation, trimmed and in capitals, is "FEES"
// (IsFeesAbbreviation); -1 when the league tracks no fees.
int FeesStatColumn();
void RegisterFeesReportGenerator();
