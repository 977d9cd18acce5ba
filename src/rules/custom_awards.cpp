// The customised special awards: grid texts, row correction and storing.
#include "rules/custom_awards.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// The whole part (toward minus infinity) of the cell's number, made positive; no number reads as 0.
double WholeMagnitude(const std::string& text) {
    // Flooring before dropping the sign matters for negatives: -2.5 becomes -3 and then 3, while
    // 2.9 becomes 2.
    return std::fabs(std::floor(LeadingNumberOfText(text)));
}

// The cast drops any fraction, so the text never carries a decimal point.
std::string WholeText(double value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

// The order is fixed by the stored types: StoreCustomAwards writes 0 for a game award and 1 for a
// series award, and CustomAwardRowAtOpening uses that number as the index here.
std::array<std::string, 3> BuildCustomAwardTypeList() {
    WriteTraceLine("BuildCustomAwardTypeList");
    return {"Game", league.SportTerms[8], "None"};
}

std::string CustomAwardHeader(int column) {
    WriteTraceLine("CustomAwardHeader");
    switch (column) {
        case 1:
            return "Award Type";
        case 2:
            return "Max Avg";
        case 3:
            return "Min " + league.SportTerms[6] + "s";
        case 4:
            return "Max " + league.SportTerms[6] + "s";
        default:
            return {};
    }
}

std::string CustomAwardsNoteText() {
    WriteTraceLine("CustomAwardsNoteText");
    return std::string("SELECT AWARD TYPE FROM DROP DOWN LIST IN FIRST COLUMN") + "\n" + "Define up to" + " " +
           std::to_string(CustomAwardRows) + " awards for games or " + LowerCaseText(league.SportTerms[8]) + "." +
           "\n" + "The award will be earned if the " + LowerCaseText(league.SportTerms[4]) +
           "'s average is less than the maximum with the " + LowerCaseText(league.SportTerms[6]) + "s " +
           LowerCaseText(league.SportTerms[2]) + " between the minimum and maximum values.";
}

CustomAwardRowTexts CustomAwardRowAtOpening(int row) {
    WriteTraceLine("CustomAwardRowAtOpening");
    // The count is clamped before use, so a damaged count cannot lead to a read past the last
    // award.
    const int count = std::clamp(league.CustomAwardCount, 0, MaxCustomAward);
    if (row < 1 || row > count) return {"None", "0", "0", "0"};
    // The first index of the table picks the value (type, maximum average, minimum, maximum) and
    // the second the award. Awards start at 1 because index 0 holds the thresholds
    // AwardCategoryCaption uses.
    const auto value = [row](int v) {
        return league.AwardThresholdTable[static_cast<std::size_t>(v)][static_cast<std::size_t>(row)];
    };
    const std::array<std::string, 3> types = BuildCustomAwardTypeList();
    // A damaged type outside the list shows as "None".
    const int type = value(0);
    const std::string typeText = type >= 0 && type <= 2 ? types[static_cast<std::size_t>(type)] : "None";
    return {typeText, std::to_string(value(1)), std::to_string(value(2)), std::to_string(value(3))};
}

void ValidateCustomAwardRow(CustomAwardRowTexts& row) {
    WriteTraceLine("ValidateCustomAwardRow");
    const double maximumScore = league.GameParameters[0];
    // The number of games scales the pin limit. With a maximum score of 300 and three games a
    // series award may go up to 900 pins and a game award up to 300. "None" gives 0 games, so any
    // pins on such a row exceed the limit and become 0.
    const double games = row.Type == "None" ? 0 : row.Type == "Game" ? 1 : league.GamesPerSeries;
    double average = WholeMagnitude(row.MaxAverage);
    if (games == 0 || average > maximumScore) {
        kit::Svc().Beep();
        average = 0;
    }
    row.MaxAverage = WholeText(average);
    double minimum = WholeMagnitude(row.MinPins);
    if (minimum > games * maximumScore) minimum = 0;
    row.MinPins = WholeText(minimum);
    double maximum = WholeMagnitude(row.MaxPins);
    if (maximum > games * maximumScore) maximum = 0;
    // This comes after both limit checks, so it also lifts a maximum that was just zeroed: at a
    // limit of 900, a minimum of 200 with a maximum of 950 ends as 200 and 200.
    if (minimum > maximum) maximum = minimum;
    row.MaxPins = WholeText(maximum);
}

// Uses the same two steps as ValidateCustomAwardRow, so a text that was merely rounded compares
// equal to the corrected cell.
std::string CustomAwardNumberText(const std::string& typed) {
    return WholeText(WholeMagnitude(typed));
}

void StoreCustomAwards(const std::vector<CustomAwardRowTexts>& rows) {
    WriteTraceLine("StoreCustomAwards");
    // The count doubles as the write position below, so it must start from 0.
    league.CustomAwardCount = 0;
    const int count = std::min(static_cast<int>(rows.size()), MaxCustomAward);
    for (int r = 1; r <= count; ++r) {
        // Clearing comes before the "None" test, so a skipped row leaves zeros behind. It cannot
        // wipe a packed award, because those lie below r: with Game, None and a series award in
        // rows 1 to 3, the third goes to position 2 and position 3 stays 0.
        for (auto& values : league.AwardThresholdTable) values[static_cast<std::size_t>(r)] = 0;
        const CustomAwardRowTexts& row = rows[static_cast<std::size_t>(r - 1)];
        if (row.Type == "None") continue;
        const auto award = static_cast<std::size_t>(++league.CustomAwardCount);
        league.AwardThresholdTable[0][award] = row.Type == "Game" ? 0 : 1;
        league.AwardThresholdTable[1][award] = LeadingWholeNumberOfText(row.MaxAverage);
        league.AwardThresholdTable[2][award] = LeadingWholeNumberOfText(row.MinPins);
        league.AwardThresholdTable[3][award] = LeadingWholeNumberOfText(row.MaxPins);
    }
}
