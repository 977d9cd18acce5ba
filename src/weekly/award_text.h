// Number and word texts of the special-award lines.
#pragma once

#include <string>

// A single-precision value joined into a text: at most seven significant digits, no trailing zeros, one
// blank before it when zero or positive.
std::string JoinedSingle(float value);
// A name from NameTable without its trailing blanks.
std::string TrimmedName(int nameIndex);
// A sport word (SportTerms index) in lower case.
std::string LowerSportWord(int index);
