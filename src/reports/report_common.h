// Pieces that several list reports share: today's date, the week, session and league lines of their headers, names,
// money and whole numbers with thousands separators, and the people of a TEAMS list item.
#pragma once

#include <string>
#include <vector>

#include "store/league.h"

// Today's date (kit::Svc().Now()) as MM-DD-YYYY.
std::string ReportDateText();
// "WEEK 6 OF 10 -- SESSION 2 OF 2".
std::string ReportWeekSessionText();
// "LEAGUE: name; Session 2; Week 6 of 10": the league line of the bracket and statistical summary headers.
std::string ReportLeagueWeekText();
// The Decimal Digits field of the report form, kept within 0..3.
int ReportDecimalDigits();
// The 20-character stored name of a name index (20 blanks outside the table).
std::string ReportNameText(int nameIndex);
// The value rounded to a whole number with thousands separators ("12,345").
std::string ThousandsText(float value);
// The value with a dollar sign, thousands separators and two decimals, no digit before the point below one
// dollar ("$1,234.50", "$.75").
std::string DollarText(float value);

// The width a report asks of FitPrinterFont for lines of these texts (each without its margin): the width, or the
// longest text (trailing blanks aside) when that is longer.
int WidthForTexts(int width, const std::vector<std::string>& texts);
// For texts about to be printed in the report's font: when one is longer than ReportWidth, ReportWidth becomes its
// length and the font is fitted to it.
void WidenReportFor(const std::vector<std::string>& texts);

// The people of the report form's TEAMS list item k: item 0 the substitutes (team 0, label "SUBSTITUTE " and
// the plural player word), any other the roster slots of the team its name finds. False when it holds nobody.
struct ReportTeamEntry {
    int Team = 0;
    std::string Label;
    std::vector<int> Members;
};
bool ReportTeamEntryOf(std::size_t item, ReportTeamEntry& entry);
