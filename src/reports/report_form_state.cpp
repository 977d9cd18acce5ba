// The report form's Qt-free state and the items of its lists.
#include "reports/report_form_state.h"

#include <algorithm>
#include <cstdio>

#include "base/startup_reset.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"

// Builds the items of the report form's lists from the global league and keeps the form's
// selections and number fields in the global reportForm. The functions that make items return
// fresh vectors and leave reportForm alone, so the caller has to store them in Lists before
// SelectedReportValues can find anything. The number fields need InitReportNumberFields after a
// reset: until then both limits are 0 and TakeReportNumber accepts nothing but 0.
ReportFormState reportForm;
// Has to stay below reportForm: statics of one file are initialised in the order they are written,
// so the object exists before it is registered.
static const bool registered = AddStartupResetOf(reportForm);

namespace {

// The number with a leading blank when it is not negative.
std::string SignedNumberText(int n) {
    return n >= 0 ? " " + NumberToText(n) : NumberToText(n);
}

ReportListItem Item(std::string text, int32_t value) {
    return ReportListItem{std::move(text), value, false};
}

}  // namespace

void ResetReportFormState() {
    reportForm = ReportFormState{};
    // The assignment above leaves this at 0, so the league's count is copied in afterwards; a
    // later change of TopAwardCount does not reach it by itself.
    reportForm.TopAwardsShown = league.TopAwardCount;
}

std::vector<ReportListItem> MakeReportWeekItems() {
    std::vector<ReportListItem> items;
    // StartWeek 5 with WeeksProcessed 8 lists weeks 5 to 8. StartWeek 9 with WeeksProcessed 8, or
    // no processed week at all, gives the single item WeeksProcessed instead of an empty list.
    if (league.WeeksProcessed > 0 && league.StartWeek <= league.WeeksProcessed) {
        for (int week = std::max(league.StartWeek, 0); week <= std::min(league.WeeksProcessed, MaxWeek); ++week)
            items.push_back(Item(TwoDigits(week), week));
    } else {
        items.push_back(Item(TwoDigits(league.WeeksProcessed), league.WeeksProcessed));
    }
    return items;
}

std::vector<ReportListItem> MakeReportSessionItems() {
    std::vector<ReportListItem> items;
    // A count of 0 or 1 still offers session 1, and a larger count is held to MaxSession.
    const int sessions = league.SessionCount > 1 ? std::min(league.SessionCount, MaxSession) : 1;
    for (int session = 1; session <= sessions; ++session) items.push_back(Item(TwoDigits(session), session));
    return items;
}

std::string ReportAwardCaption(int column) {
    if (column < 0 || column >= MaxStatColumn) return {};
    std::string caption = league.StatNames[column];
    // The three threshold columns take their number from entry 0 of rows 0, 1 and 2; a threshold
    // of 200 adds " 200", the blank coming from SignedNumberText.
    if (column == StatScratchGamesOver) caption += SignedNumberText(league.AwardThresholdTable[0][0]);
    if (column == StatScratchSeriesOver) caption += SignedNumberText(league.AwardThresholdTable[1][0]);
    if (column == StatCountOverThird) caption += SignedNumberText(league.AwardThresholdTable[2][0]);
    return caption;
}

std::vector<ReportListItem> MakeReportAwardItems() {
    std::vector<ReportListItem> items;
    // Columns 0 to 17 are listed whatever the league has, and extra statistics follow:
    // ExtraStatCount 3 makes 20 the last column. The cap at MaxStatColumn - 1 matches the range
    // check in ReportAwardCaption, so no item gets its empty out-of-range text.
    const int last = std::min(17 + std::clamp(league.ExtraStatCount, 0, 10), MaxStatColumn - 1);
    for (int column = 0; column <= last; ++column) items.push_back(Item(ReportAwardCaption(column), column));
    return items;
}

std::vector<ReportListItem> MakeReportTeamItems(int reportType) {
    std::vector<ReportListItem> items;
    // The first item is a substitutes choice only when the report type allows it and there are
    // substitutes; otherwise it is a prompt with value 0. Neither value can be mistaken for a
    // team, since team slots start at 1.
    if ((reportType == 9 || reportType == 14) && league.SubCount > 0)
        items.push_back(Item("SUBSTITUTE " + UpperCaseText(league.SportTerms[5]), ReportSubstitutesItem));
    else
        items.push_back(Item("SELECT ONE OR MORE TEAMS", 0));
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    for (int team = 1; team <= slots; ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        // Slot 0 of a roster row holds the name index of the team itself; its players start at
        // slot 1.
        const int name = league.RosterTable[team][0];
        if (name < 0 || name > MaxNameIndex) continue;
        // The value is the team slot and not the place in the list. With slots 1 and 3 active and
        // 2 inactive, the third item stands for team 3.
        items.push_back(Item(FixedText(league.NameTable[name], 20), team));
    }
    return items;
}

std::vector<ReportListItem> MakeReportPlayerItems() {
    std::vector<ReportListItem> items;
    // Drops indexes outside NameTable but not duplicates: a name that stands in two places is
    // listed twice, with the same value.
    const auto add = [&items](int name) {
        if (name >= 0 && name <= MaxNameIndex) items.push_back(Item(FixedText(league.NameTable[name], 20), name));
    };
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int team = 1; team <= slots; ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        for (int slot = 1; slot <= players; ++slot) add(league.RosterTable[team][slot]);
    }
    const int subs = std::clamp(league.SubCount, 0, MaxSubNumber);
    for (int sub = 1; sub <= subs; ++sub) add(league.SubList[sub]);
    return items;
}

std::vector<ReportListItem> MakeReportBracketItems() {
    std::vector<ReportListItem> items;
    const int brackets = std::min(league.BracketCount, MaxBrackets);
    // Zero or a negative count is treated like one bracket, so there is an item to select.
    if (brackets <= 1) {
        items.push_back(Item("01", 1));
        return items;
    }
    for (int bracket = 1; bracket <= brackets; ++bracket) items.push_back(Item(TwoDigits(bracket), bracket));
    return items;
}

std::vector<int32_t> SelectedReportValues(int list) {
    std::vector<int32_t> values;
    // An unknown list number gives the same empty result as a list with nothing selected.
    if (list < 0 || list >= ReportListCount) return values;
    for (const ReportListItem& item : reportForm.Lists[list])
        if (item.Selected) values.push_back(item.Value);
    return values;
}

int StandingSheetRanks() {
    // At least one rank is given even when TopAwardCount is 0. With a count of 3, a shown value of
    // 0 gives 3, 2 gives 2 and 5 gives 3.
    const int most = std::max(league.TopAwardCount, 1);
    if (reportForm.TopAwardsShown < 1) return most;
    return std::min(reportForm.TopAwardsShown, most);
}

void InitReportNumberFields() {
    reportForm.EditMinimums[0] = 0;
    reportForm.EditMaximums[0] = 3;
    reportForm.EditDefaults[0] = 1;
    reportForm.EditValues[0] = 1;
    reportForm.EditMinimums[1] = 1;
    // The limit is a copy, whereas ReportNumberCaption reads the league anew; call this again
    // after TopAwardCount changes or the two will disagree.
    reportForm.EditMaximums[1] = league.TopAwardCount;
    reportForm.EditDefaults[1] = league.TopAwardCount;
    reportForm.EditValues[1] = league.TopAwardCount;
    reportForm.TopAwardsShown = league.TopAwardCount;
}

int TakeReportNumber(int field, const std::string& text) {
    // Any field number other than 1 is handled as field 0, which keeps the index inside the
    // two-element arrays.
    const std::size_t at = field == 1 ? 1 : 0;
    const int typed = LeadingWholeNumberOfText(text);
    // Typing 4 for Decimal Digits, whose limits are 0 to 3, beeps and returns the earlier value,
    // which the caller can show again.
    if (typed < reportForm.EditMinimums[at] || typed > reportForm.EditMaximums[at])
        kit::Svc().Beep();
    else
        reportForm.EditValues[at] = typed;
    // StandingSheetRanks reads TopAwardsShown and not EditValues, so the two are kept equal here,
    // after a rejected entry too.
    if (at == 1) reportForm.TopAwardsShown = reportForm.EditValues[1];
    return reportForm.EditValues[at];
}

std::string ReportNumberCaption(int field) {
    if (field == 0) return "Decimal Digits";
    return "No. Top Awards (1 to" + SignedNumberText(league.TopAwardCount) + ")";
}
