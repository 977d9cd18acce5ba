// Text pieces that report lines are made of: fields placed at fixed columns of a blank line, numbers in the
// pictures "0.0" and "0.00", and number texts with their leading blank.
#pragma once

#include <string>

// Writes the field into the line from column (counted from 1 after the first `offset` characters); what would
// run past the end of the line is cut.
void PlaceField(std::string& line, int offset, int column, const std::string& field);
// Writes the field so that its last character falls on endColumn.
void PlaceFieldRight(std::string& line, int offset, int endColumn, const std::string& field);
// The value with exactly `decimals` decimals, halves rounded away from zero on its seven-digit decimal form.
std::string FormatDecimals(float value, int decimals);
// The shortest decimal form of a whole number or a single, with one leading blank when it is not negative.
std::string NumberTextWithBlank(int value);
std::string SingleTextWithBlank(float value);
