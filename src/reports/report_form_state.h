// What the report form holds that report generators read: its five lists with their selections, its option
// boxes, Report On and Include Team Name, and the two number fields. Kept apart from the form so that
// generators stay free of Qt and tests can set a selection without building the form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The report form's lists, by index.
enum ReportListIndex : int {
    ReportWeekList = 0,
    ReportSessionList = 1,
    ReportAwardList = 2,
    ReportTeamList = 3,
    ReportPlayerList = 4,
};
inline constexpr int ReportListCount = 5;

// The option boxes, by index.
enum ReportOptionIndex : int {
    ReportOptionBold = 0,
    ReportOptionExcludeExtraStats = 1,
    ReportOptionNamesOnRight = 2,
    ReportOptionMargin = 3,
    ReportOptionSmallFont = 4,
    ReportOptionExcludeLeagueName = 5,
    ReportOptionExcludeOfficers = 6,
    ReportOptionExcludeStandings = 7,
    ReportOptionExcludeAverage = 8,
    ReportOptionExcludeSchedule = 9,
    ReportOptionExcludeStandardAwards = 10,
    ReportOptionIncludeTeamName = 11,
};
inline constexpr int ReportOptionCount = 12;

// The Teams list's first item stands for no team (Value 0) or for the substitutes (Value -1).
inline constexpr int32_t ReportSubstitutesItem = -1;

// One list item: its text and what it stands for (a week, session, statistics column, team slot, name index
// or bracket number), so that nothing is looked up by its text.
struct ReportListItem {
    std::string Text;
    int32_t Value = 0;
    bool Selected = false;
};

struct ReportFormState {
    std::array<std::vector<ReportListItem>, ReportListCount> Lists;
    // 1 for a box that is on.
    std::array<int32_t, ReportOptionCount> Options{};
    // 0 teams, 1 players, 2 substitutes.
    int32_t ReportOnChoice = 0;
    int32_t IncludeTeamName = 0;
    // The number fields (0 Decimal Digits, 1 No. Top Awards): value, limits and default of each.
    std::array<int32_t, 2> EditValues{};
    std::array<int32_t, 2> EditMinimums{};
    std::array<int32_t, 2> EditMaximums{};
    std::array<int32_t, 2> EditDefaults{};
    // The No. Top Awards field: ranks per class in the standing sheet's awards (1..TopAwardCount).
    int32_t TopAwardsShown = 0;
    // The destination as it was when the form opened.
    int32_t SavedPrintToPrinter = 0;
    int32_t SavedPrintToFile = 0;
};

extern ReportFormState reportForm;

// The form state of a fresh opening: empty lists, every box off, teams, ranks TopAwardCount.
void ResetReportFormState();

// The lists' items as the form fills them, none selected.
std::vector<ReportListItem> MakeReportWeekItems();
std::vector<ReportListItem> MakeReportSessionItems();
std::vector<ReportListItem> MakeReportAwardItems();
// reportType decides whether the first item offers the substitutes (Team Rosters and Treasurer's Report).
std::vector<ReportListItem> MakeReportTeamItems(int reportType);
std::vector<ReportListItem> MakeReportPlayerItems();
std::vector<ReportListItem> MakeReportBracketItems();

// The AWARDS list's text of a statistics column: its name, for columns 1, 3 and 5 followed by the threshold.
std::string ReportAwardCaption(int column);
// The values of a list's selected items, in list order.
std::vector<int32_t> SelectedReportValues(int list);
// Ranks per class in the standing sheet's awards: the No. Top Awards field, kept within 1..TopAwardCount.
int StandingSheetRanks();

// The number fields (0 Decimal Digits, 1 No. Top Awards) keep value and limits in reportForm's EditValues,
// EditMinimums, EditMaximums and EditDefaults.
void InitReportNumberFields();
// The typed text of a number field as it loses the focus: its number taken to the nearest whole (halves to
// even); outside the limits a beep and the previous value. The value is stored and returned.
int TakeReportNumber(int field, const std::string& text);
// The caption of a number field: "Decimal Digits" or "No. Top Awards (1 to 3)".
std::string ReportNumberCaption(int field);
