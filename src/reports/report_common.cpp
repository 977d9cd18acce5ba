// Shared pieces of the list reports.
#include "reports/report_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_text.h"
#include "store/league_helpers.h"

std::string ReportDateText() {
    const kit::DateTime now = kit::Svc().Now();
    char text[32];
    // Month and day are padded to two digits, and snprintf cuts the text rather than run past the
    // buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.Month, now.Day, now.Year);
    return text;
}

std::string ReportWeekSessionText() {
    // NumberTextWithBlank brings the blank before each number, so the words end without one.
    return "WEEK" + NumberTextWithBlank(league.WeeksProcessed) + " OF" + NumberTextWithBlank(league.ScheduledWeeks) +
           " -- SESSION" + NumberTextWithBlank(league.CurrentSession) + " OF" +
           NumberTextWithBlank(league.SessionCount);
}

std::string ReportLeagueWeekText() {
    return "LEAGUE: " + TrimBlanks(league.LeagueName) + "; Session" + NumberTextWithBlank(league.CurrentSession) +
           "; Week" + NumberTextWithBlank(league.WeeksProcessed) + " of" + NumberTextWithBlank(league.ScheduledWeeks);
}

int ReportDecimalDigits() {
    // A fraction is dropped before the limits apply: 2.9 gives 2, 7 gives 3 and -1 gives 0.
    return std::clamp(static_cast<int>(reportForm.EditValues[0]), 0, 3);
}

std::string ReportNameText(int nameIndex) {
    // Blanks of full width keep the columns after the name in place.
    if (nameIndex < 0 || nameIndex > MaxNameIndex) return std::string(20, ' ');
    return FixedText(league.NameTable[nameIndex], 20);
}

namespace {

// Digits of a non-negative whole number with a comma between groups of three.
std::string GroupDigits(unsigned long long value) {
    std::string digits = std::to_string(value);
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at 0 keeps a comma from leading 123.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

std::string ThousandsText(float value) {
    // llround has no defined result for infinity or NaN, so these print as 0.
    if (!std::isfinite(value)) value = 0;
    // Halves go away from zero, so 1234.5 gives 1,235. The sign is taken from the rounded number,
    // so -0.4 prints as 0 without a minus.
    const long long whole = std::llround(static_cast<double>(value));
    const std::string digits = GroupDigits(static_cast<unsigned long long>(whole < 0 ? -whole : whole));
    return whole < 0 ? "-" + digits : digits;
}

std::string DollarText(float value) {
    if (!std::isfinite(value)) value = 0;
    // Rounded to whole cents before the sign is chosen, so -0.004 prints no minus.
    const long long cents = std::llround(static_cast<double>(value) * 100);
    return std::string(cents < 0 ? "-$" : "$") + MoneyPictureText(cents < 0 ? -cents : cents);
}

int WidthForTexts(int width, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // A text with line ends inside is printed line by line.
        std::size_t start = 0;
        for (;;) {
            // Without another line end the search gives npos, which min turns into the end of the
            // text.
            const std::size_t stop = std::min(text.find_first_of("\r\n", start), text.size());
            const std::size_t end = text.find_last_not_of(' ', stop == 0 ? 0 : stop - 1);
            // The backward search can run past a blank or empty piece into the line before it;
            // such a piece is not counted. For "ab  " and "abcde" on two lines the pieces measure
            // 2 and 5.
            if (stop > start && end != std::string::npos && end >= start)
                width = std::max(width, static_cast<int>(end + 1 - start));
            if (stop == text.size()) break;
            start = stop + 1;
        }
    }
    return width;
}

void WidenReportFor(const std::vector<std::string>& texts) {
    ReportEngine& e = reportEngine;
    const int width = WidthForTexts(e.ReportWidth, texts);
    // The width never shrinks here, and the font is left alone when every text fits.
    if (width == e.ReportWidth) return;
    e.ReportWidth = width;
    // The fit also replaces the margins and the blank line template, so lines should be built
    // after this call.
    FitPrinterFont(width);
}

bool ReportTeamEntryOf(std::size_t item, ReportTeamEntry& entry) {
    const std::vector<ReportListItem>& items = reportForm.Lists[ReportTeamList];
    // Cleared first, so members from an earlier call do not stay in a reused entry.
    entry = ReportTeamEntry{};
    if (item >= items.size()) return false;
    if (item == 0) {
        // The first item stands for the substitutes (or is the prompt of a league without any).
        entry.Label = "SUBSTITUTE " + UpperCaseText(league.SportTerms[5]);
        // Entries are read from 1, and the clamp keeps a stored count from reaching past the
        // table.
        for (int s = 1; s <= std::clamp(league.SubCount, 0, MaxSubNumber); ++s)
            entry.Members.push_back(league.SubList[s]);
        return !entry.Members.empty();
    }
    int nameIndex = 0, slot = -1;
    entry.Team = -1;
    FindPlayerByName(items[item].Text, nameIndex, entry.Team, slot);
    // A name that finds no valid team number is refused before RosterTable is indexed with it.
    if (entry.Team < 1 || entry.Team > MaxTeamNumber) return false;
    entry.Label = items[item].Text;
    for (int j = 1; j <= std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot); ++j)
        entry.Members.push_back(league.RosterTable[entry.Team][j]);
    return true;
}
