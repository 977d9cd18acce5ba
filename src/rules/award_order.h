// The standing sheet's award order without its form: the category captions, the place numbers the ten
// priority edits show, and the check and storing of the order typed into them.
#pragma once

#include <array>
#include <string>

inline constexpr int AwardCategoryCount = 10;
using PriorityTexts = std::array<std::string, AwardCategoryCount>;

// The caption of category row 0..9 from the statistic names and the counting thresholds: "6. Scratch Games
// Over 200".
std::string AwardCategoryCaption(int row);
// The place numbers of AwardPriority written into the rows' texts (" 1" .. " 10"); a row whose category no
// place holds keeps its text, and an unknown code counts as row 0's.
void FillPriorityTexts(PriorityTexts& texts);
// True when each of 1..10 is the number read from at least one text.
bool ValidatePriorityOrder(const PriorityTexts& texts);
// Stores a valid order into AwardPriority[0..9] (row r's category in the place its text names) and the two
// limit flags.
void StorePriorityOrder(const PriorityTexts& texts, bool onePerCategory, bool oneOverall);
// Standard order and both limits off, at once in the league.
void ResetAwardOptions();
