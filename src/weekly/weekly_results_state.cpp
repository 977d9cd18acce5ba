// The weekly results form's shared state, its name lists and the grid's column numbering.
#include "weekly/weekly_results_state.h"

#include <algorithm>
#include <cstdio>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "weekly/weekly_results_printing.h"

// Holds the form's one shared state object and builds the lists offered in the name column. Each
// list is a comma-joined text with a vector of name indices that grows in step with it, so a
// chosen position leads to a name without comparing texts. GiveNameColumnListOfRow picks a list by
// the row's player type, and GiveNameColumnList passes it to the view and records it as the one
// held. The column tests rest on TotalColumn and are false for every column while it is 0.
WeeklyResultsState weeklyResults;
static const bool registered = AddStartupResetOf(weeklyResults);

namespace {

// A name as a list item: "," would split it, so it becomes ".".
std::string ListItem(std::string name) {
    for (char& c : name) {
        if (c == ',') c = '.';
    }
    return name;
}

}  // namespace

// A view that does not override this leaves no team chosen, which StartPrintRun treats as a
// cancelled print.
void WeeklyResultsView::ShowRecapPrintOptions() {
    recapPrintOptions.RecapTeamCount = 0;
}

WeeklyResultsView* ResultsView() {
    return weeklyResults.View;
}

void BuildMemberList(int team) {
    WriteTraceLine("BuildMemberList");
    std::string list = "SELECT TEAM MEMBER";
    std::vector<int> indices{-1};
    if (team >= 0 && team <= MaxTeamNumber) {
        // Roster entry 0 is the team's own name, so the players start at 1.
        for (int j = 1; j <= std::min(league.PlayersPerTeam, MaxRosterSlot); ++j) {
            const int name = league.RosterTable[team][j];
            // An unusable slot is left out of both text and indices. With slots 1 and 3 filled,
            // position 2 is the player of slot 3.
            if (name < 0 || name > MaxNameIndex) continue;
            list += "," + ListItem(FixedText(league.NameTable[name], 20));
            indices.push_back(name);
        }
    }
    weeklyResults.MemberDropList = list;
    weeklyResults.MemberDropIndices = indices;
}

void BuildRovingSubList() {
    WriteTraceLine("BuildRovingSubList");
    std::string list = "SELECT ROVING SUB";
    std::vector<int> indices{-1};
    for (int t = 1; t <= std::min(league.TeamSlotCount, MaxTeamNumber); ++t) {
        if (IsTeamSlotActive(t) == 0) continue;
        for (int j = 1; j <= std::min(league.PlayersPerTeam, MaxRosterSlot); ++j) {
            const int name = league.RosterTable[t][j];
            if (name < 0 || name > MaxNameIndex) continue;
            list += "," + ListItem(TrimTrailingBlanks(league.NameTable[name]));
            indices.push_back(name);
        }
    }
    weeklyResults.RovingSubDropList = list;
    weeklyResults.RovingSubDropIndices = indices;
}

void BuildSubList() {
    WriteTraceLine("BuildSubList");
    std::string list = "SELECT SUB";
    std::vector<int> indices{-1};
    for (int k = 1; k <= std::min(league.SubCount, MaxSubNumber); ++k) {
        const int name = league.SubList[k];
        if (name < 0 || name > MaxNameIndex) continue;
        list += "," + ListItem(TrimTrailingBlanks(league.NameTable[name]));
        indices.push_back(name);
    }
    weeklyResults.SubDropList = list;
    weeklyResults.SubDropIndices = indices;
}

void GiveNameColumnList(const std::string& list, const std::vector<int>& indices) {
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    // The view is called only when the text differs from the list it already holds.
    if (list != weeklyResults.SavedMemberDropList) view->SetNameColumnList(list);
    weeklyResults.SavedMemberDropList = list;
    // Two lists may read alike (names are not unique), so the indices always follow.
    weeklyResults.SavedMemberDropIndices = indices;
}

void GiveNameColumnListOfRow(int row) {
    // A row outside 0 to 10 counts as type 0 and so gets the team members.
    const int type = row >= 0 && row <= 10 ? weeklyResults.RowPlayerType[static_cast<std::size_t>(row)] : 0;
    if (type == PlayerSubstitute) {
        GiveNameColumnList(weeklyResults.SubDropList, weeklyResults.SubDropIndices);
    } else if (type == PlayerRovingSub) {
        GiveNameColumnList(weeklyResults.RovingSubDropList, weeklyResults.RovingSubDropIndices);
    } else {
        GiveNameColumnList(weeklyResults.MemberDropList, weeklyResults.MemberDropIndices);
    }
}

std::string PlayerTypeListText() {
    std::string list;
    for (const std::string& name : weeklyResults.PlayerTypeNames) {
        if (!list.empty()) list += ",";
        list += name;
    }
    return list;
}

bool IsGameColumn(int column) {
    // With TotalColumn 11 these are columns 5, 7 and 9.
    return column >= 5 && column < weeklyResults.TotalColumn && column % 2 == 1;
}

bool IsIncompleteColumn(int column) {
    // With TotalColumn 11 these are columns 6, 8 and 10, each just right of its game's score.
    return column > 5 && column < weeklyResults.TotalColumn && column % 2 == 0;
}

bool IsExtraStatColumn(int column) {
    // There is no upper bound, so a column beyond the last statistic also passes.
    return column > weeklyResults.TotalColumn && weeklyResults.TotalColumn > 0;
}

int SubTotalRow() {
    return league.PlayersPerWeek + 1;
}

std::string TodayDateText() {
    const kit::DateTime now = kit::Svc().Now();
    char text[16];
    // The remainders keep each part to two digits, so a year of 2005 is written 05.
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", now.Month % 100, now.Day % 100, now.Year % 100);
    return text;
}

std::string WholeText(long long value) {
    return std::to_string(value);
}
