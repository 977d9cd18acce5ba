// The standing sheet's award order: captions, shown places, the check and storing of the typed order.
#include "rules/award_order.h"

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

std::string AwardCategoryCaption(int row) {
    WriteTraceLine("AwardCategoryCaption");
    const int code = MapPositionToAwardCode(row);
    std::string caption = std::to_string(row + 1) + ". " + league.StatNames[static_cast<std::size_t>(code)];
    // Rows 5..7 count games or series over a threshold, values 0..2 of the table's row 0.
    if (row >= 5 && row <= 7) caption += JoinedNumber(league.AwardThresholdTable[static_cast<std::size_t>(row - 5)][0]);
    return caption;
}

void FillPriorityTexts(PriorityTexts& texts) {
    WriteTraceLine("FillPriorityTexts");
    for (int place = 0; place < AwardCategoryCount; ++place) {
        const int row = MapAwardCodeToPosition(league.AwardPriority[static_cast<std::size_t>(place)]);
        texts[static_cast<std::size_t>(row)] = JoinedNumber(place + 1);
    }
}

bool ValidatePriorityOrder(const PriorityTexts& texts) {
    WriteTraceLine("ValidatePriorityOrder");
    for (int number = 1; number <= AwardCategoryCount; ++number) {
        bool found = false;
        for (const std::string& text : texts) {
            if (LeadingNumberOfText(text) == number) found = true;
        }
        if (!found) return false;
    }
    return true;
}

void StorePriorityOrder(const PriorityTexts& texts, bool onePerCategory, bool oneOverall) {
    WriteTraceLine("StorePriorityOrder");
    league.OneAwardPerCategory = onePerCategory ? 1 : 0;
    league.OneAwardOverall = oneOverall ? 1 : 0;
    for (int row = 0; row < AwardCategoryCount; ++row) {
        const int place = static_cast<int>(LeadingNumberOfText(texts[static_cast<std::size_t>(row)]));
        // A valid order holds each place once; anything else is never written outside the ten places.
        if (place < 1 || place > AwardCategoryCount) continue;
        league.AwardPriority[static_cast<std::size_t>(place - 1)] = MapPositionToAwardCode(row);
    }
}

void ResetAwardOptions() {
    WriteTraceLine("ResetAwardOptions");
    league.OneAwardPerCategory = 0;
    league.OneAwardOverall = 0;
    SetDefaultAwardPriority();
}
