// Number and word texts of the special-award lines.
#include "weekly/award_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "store/league.h"
#include "store/league_helpers.h"

std::string JoinedSingle(float value) {
    // A whole number below ten million is written in its digits by "%.7g" as well (a series, a count).
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return JoinedNumber(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    if (text == "-0") text = "0";
    return value >= 0 ? " " + text : text;
}

std::string TrimmedName(int nameIndex) {
    std::string name = league.NameTable[nameIndex];
    const auto end = name.find_last_not_of(' ');
    name.erase(end == std::string::npos ? 0 : end + 1);
    return name;
}

std::string LowerSportWord(int index) {
    std::string word = league.SportTerms[index];
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}
