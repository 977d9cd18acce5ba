// The results-to-date reports: team results to date (report 5) and bowler results to date (report 12), a season
// record week by week with running totals that restart with the season and at every session that resets the
// statistics, and a block of the session's statistics where a chosen session closes.
#pragma once

#include <string>

void PrintTeamResultsToDate();
void PrintPlayerResultsToDate();
// Puts both generators in the report table for types 5 and 12.
void RegisterResultsToDateGenerators();

// The reports' line routines: when nothing is on the page yet, the page header, ending with the session block's
// heading when the flag is set and with the column headings otherwise; then the text unless it is empty and the
// blank lines.
void PrintTeamToDateLine(const std::string& text, int blankLines, int flag);
void PrintPlayerToDateLine(const std::string& text, int blankLines, int flag);
// The heading of a session block: "SUMMARY STATISTICS FOR SESSION n" and a rule of 35 dashes.
void PrintSessionSummary();
