// The top awards setup without its form: the working values 0..8 and their limits in the form's values, the
// row sentences, the checks of a numeric entry and of a category word, and what OK stores.
#pragma once

#include <string>

#include "kit/form_values.h"

inline constexpr int TopAwardsRowCount = 5;
inline constexpr int TopAwardsValueCount = 9;
// Working values 5..8 stand for the four check boxes.
inline constexpr int TopAwardsFirstCheck = 5;
// The main menu's Setup > Customized Special Awards.
inline constexpr int CustomAwardsMenuId = 6035;

// Clears the form's values and fills working values 0..8 and their limits from the league.
void InitTopAwardsValues(kit::FormValues& values);
// "Separate awards for females and males" from the two category words.
std::string SeparateAwardsCaptionText(const std::string& firstWord, const std::string& secondWord);
// The sentence of numeric row 0..4 with the sport's words.
std::string TopAwardsRowSentence(int row);
// The value a row takes when its working value is 0 or less.
int TopAwardsRowFallback(int row);
// Sentence + " (1 to 10)".
std::string TopAwardsRowText(const std::string& sentence, int minimum, int maximum);
// The working value after a numeric field of row k is left with text: the value brought into its limits, then
// the text's number rounded (halves to even); a number outside the limits beeps and keeps the value.
int TakeTopAwardsNumber(const kit::FormValues& values, int row, const std::string& text);
// The category word a field keeps when it is left: trimmed, cut to six characters with the "No more than 6
// characters" message, the stored word when empty.
std::string TakeCategoryWord(int index, const std::string& text);
// Stores the working values and the category words (OK); asks before deleting the custom awards and sets the
// main menu's custom awards command.
void StoreTopAwards(kit::FormValues& values, const std::string& firstWord, const std::string& secondWord);
