// The League Setup Options report (report 7): every setting of the open league in plain sentences.
#pragma once

#include <string>

void PrintLeagueSetup();
// The report's line routine: the page header first when nothing is on the page yet.
void PrintLeagueSetupLine(const std::string& text, int blankLines);
void RegisterLeagueSetupGenerator();
