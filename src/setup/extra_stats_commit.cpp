// The extra statistics form's working copies without the form.
#include "setup/extra_stats_commit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Keeps an editable copy of the league's extra statistics and writes it back on request.
// LoadExtraStatsWorking fills the copy, the setters and the deletion change it, and
// CommitExtraStats stores it together with the weekly fee, which travels as text outside the copy.
// Slots are 0-based while Selected is 1-based, so the two differ by one wherever they meet.
std::string WithoutQuotes(std::string text) {
    for (char& c : text) {
        if (c == '"') c = '_';
    }
    return text;
}

// Drops zeros at the end of a fraction and a point left without digits.
std::string WithoutTrailingZeros(std::string text) {
    // Without this test a whole number would lose its own zeros, 100 turning into 1. With a point,
    // 12.50 gives 12.5 and 3.00 gives 3.
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

ExtraStatsWorking LoadExtraStatsWorking() {
    WriteTraceLine("LoadExtraStatsWorking");
    ExtraStatsWorking working;
    for (int k = 0; k <= MaxExtraStats; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const bool used = k < MaxExtraStats && k < league.ExtraStatCount;
        working.Abbrevs[slot] =
            FixedText(used ? league.ExtraStatAbbrevs[slot] : DefaultExtraStatAbbrev, ExtraStatAbbrevWidth);
        working.Names[slot] = FixedText(used ? league.ExtraStatNames[slot] : DefaultExtraStatName, ExtraStatNameWidth);
    }
    working.Count = league.ExtraStatCount;
    working.Selected = 1;
    return working;
}

void SetExtraStatName(ExtraStatsWorking& working, int slot, const std::string& name) {
    if (slot < 0 || slot >= MaxExtraStats) return;
    working.Names[static_cast<std::size_t>(slot)] = FixedText(name, ExtraStatNameWidth);
}

void SetExtraStatAbbrev(ExtraStatsWorking& working, int slot, const std::string& abbrev) {
    if (slot < 0 || slot >= MaxExtraStats) return;
    std::string upper = abbrev;
    // Capitals let an abbreviation typed as fees match the form's test for FEES.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    working.Abbrevs[static_cast<std::size_t>(slot)] = FixedText(upper, ExtraStatAbbrevWidth);
}

void DeleteSelectedExtraStat(ExtraStatsWorking& working) {
    WriteTraceLine("DeleteSelectedExtraStat");
    const int count = working.Count;
    if (count <= 0) return;
    if (working.Selected < count) {
        // Deleting position 2 of 4 copies slots 2 and 3 into slots 1 and 2; Selected stays 2 and
        // now means the former third statistic.
        for (int j = std::max(working.Selected - 1, 0); j <= count - 2; ++j) {
            working.Names[static_cast<std::size_t>(j)] = working.Names[static_cast<std::size_t>(j + 1)];
            working.Abbrevs[static_cast<std::size_t>(j)] = working.Abbrevs[static_cast<std::size_t>(j + 1)];
        }
    } else {
        // The last one has nothing behind it to move, so its predecessor is selected. Deleting a
        // sole statistic gives 0, which FillExtraStatList sets back to 1.
        working.Selected = count - 1;
    }
    working.Count = count - 1;
    if (count - 1 < MaxExtraStats) {
        working.Names[static_cast<std::size_t>(count - 1)] = FixedText(DefaultExtraStatName, ExtraStatNameWidth);
        working.Abbrevs[static_cast<std::size_t>(count - 1)] = FixedText(DefaultExtraStatAbbrev, ExtraStatAbbrevWidth);
    }
}

void CommitExtraStats(ExtraStatsWorking& working, const std::string& feeText) {
    WriteTraceLine("CommitExtraStats");
    league.ExtraStatCount = working.Count;
    for (int k = 0; k < MaxExtraStats; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (k < league.ExtraStatCount) {
            // Swapping one character for one keeps the fixed width, and the working copy ends up
            // equal to the league's.
            working.Abbrevs[slot] = WithoutQuotes(working.Abbrevs[slot]);
            working.Names[slot] = WithoutQuotes(working.Names[slot]);
            league.ExtraStatAbbrevs[slot] = working.Abbrevs[slot];
            league.ExtraStatNames[slot] = working.Names[slot];
        } else {
            // Slots past the count are blanked in the league; loading goes by the count and puts
            // defaults in their place.
            league.ExtraStatAbbrevs[slot] = std::string(ExtraStatAbbrevWidth, ' ');
            league.ExtraStatNames[slot] = std::string(ExtraStatNameWidth, ' ');
        }
    }
    league.WeeklyFee = static_cast<float>(LeadingNumberOfText(feeText));
}

std::string ExtraStatCountText(int count) {
    return std::to_string(count) + " of 10 Defined";
}

std::string WeeklyFeeText(float fee) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(fee));
    std::string result = text;
    // %.7g changes to exponent form from 10000000 up and below 0.0001: 12345678 prints as
    // 1.234568e+07, then as 12345678.0000000000, and ends as 12345678.
    if (result.find('e') != std::string::npos) {
        // Very large or very small amounts still show as plain digits.
        std::snprintf(text, sizeof text, "%.10f", static_cast<double>(fee));
        result = WithoutTrailingZeros(text);
    }
    if (result == "-0") result = "0";
    return result;
}

std::string FeeEntryPictureText(const std::string& text) {
    // Cents rounded half away from zero, as the number picture does.
    const double cents = std::round(std::fabs(LeadingNumberOfText(text)) * 100.0);
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.2f", cents / 100.0);
    return WithoutTrailingZeros(rounded);
}

bool ExtraStatsNoticeDue(int workingCount) {
    // The first test matters for a start week of 0 or less, where the second would hold with no
    // week processed.
    return league.WeeksProcessed > 0 && league.StartWeek <= league.WeeksProcessed && workingCount > 0;
}
