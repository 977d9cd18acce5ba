// The sports file SportsInfo.dat in the program folder: one 336-byte record per sport (at most 32), each with
// the sport's ten words, four game parameters and four award constants.
#pragma once

#include <string>

// Loads the sport's record as the current sport (SportTerms, GameParameters, AwardConstants) and refreshes
// ClassEnds[0] and the statistic names that carry the sport's words. A missing file or a sport the file does
// not hold gives "(E22) sport info read" and the league falls back to sport 1.
void ReadSportRecord(int sport);
// Stores the current sport as the sport's record ("(E23) sport info write").
void WriteSportRecord(int sport);
// The default sport: ten-pin bowling.
void SetDefaultSport();
// Every letter that starts the text or follows a non-letter upper case, every other letter lower case.
std::string ProperCaseSportWord(const std::string& word);
