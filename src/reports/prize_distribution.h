// The Team Prize Money Distribution report (report 16): the team prize money shared among the teams by standing
// position or by points won, for the current session or for every session played so far.
#pragma once

#include <string>

void PrintPrizeDistribution();
// The report's line routine: the page header first when nothing is on the page yet.
void PrintPrizeLine(const std::string& text, int blankLines);
// A prize taken to the nearest multiple of the rounding amount, halves to the even multiple; a rounding amount
// of 0 or less leaves the prize as it is.
float RoundPrize(float prize, double rounding);
void RegisterPrizeDistributionGenerator();
