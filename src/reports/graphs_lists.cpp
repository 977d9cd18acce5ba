// The graph form's lists and the check of its "Max of" count.
#include "reports/graphs_lists.h"

#include <algorithm>
#include <cstdio>

#include "base/trace.h"
#include "reports/graph_pages.h"
#include "store/league.h"
#include "store/league_helpers.h"

// Turns the global league record into the rows of the graph form's selection lists, each pairing a
// shown text with the number it stands for. The builders read the league afresh and return a new
// vector, so a list must be rebuilt after the league changes. Callers should use an item's Value
// and not its row, because skipped teams and a first week above 1 make the two differ. The two
// functions at the end are plain arithmetic on a count and do not touch the league.
std::vector<GraphListItem> GraphWeekListItems() {
    WriteTraceLine("FillGraphsWeekList");
    std::vector<GraphListItem> items;
    if (league.WeeksProcessed <= 0 || league.WeeksProcessed < league.StartWeek) {
        items.push_back({TwoDigits(league.WeeksProcessed), league.StartWeek});
        return items;
    }
    for (int week = league.StartWeek; week <= league.WeeksProcessed; ++week) items.push_back({TwoDigits(week), week});
    return items;
}

std::vector<GraphListItem> GraphSessionListItems() {
    WriteTraceLine("FillGraphsSessionList");
    std::vector<GraphListItem> items;
    // At least one session is listed even when SessionCount is 0, and the upper bound holds for an
    // oversized count.
    const int sessions = std::clamp(league.SessionCount, 1, MaxSession);
    for (int session = 1; session <= sessions; ++session) items.push_back({TwoDigits(session), session});
    return items;
}

std::vector<GraphListItem> GraphAwardListItems() {
    WriteTraceLine("FillGraphsAwardList");
    std::vector<GraphListItem> items;
    // With no extra statistics the list ends just before StatFirstExtra; two extras add two
    // columns. The upper clamp keeps the index inside StatNames.
    const int last = std::clamp(StatFirstExtra - 1 + league.ExtraStatCount, StatFirstExtra - 1, MaxStatColumn - 1);
    for (int column = 0; column <= last; ++column) {
        std::string text = league.StatNames[static_cast<std::size_t>(column)];
        // The counting statistics show the threshold they count against.
        if (column == StatScratchGamesOver || column == StatScratchSeriesOver || column == StatCountOverThird)
            text += " " + NumberToText(league.AwardThresholdTable[static_cast<std::size_t>(column / 2)][0]);
        items.push_back({text, column});
    }
    return items;
}

std::vector<GraphListItem> GraphTeamListItems() {
    WriteTraceLine("FillGraphsTeamList");
    // The prompt takes row 0, and inactive slots are skipped: with only slots 1 and 3 active, row
    // 2 stands for team 3.
    std::vector<GraphListItem> items{{"SELECT ONE OR MORE TEAMS", 0}};
    for (int team = 1; team <= ActiveSlotLimit(); ++team) {
        if (IsTeamSlotActive(team) != 0)
            items.push_back({StoredName(league.RosterTable[static_cast<std::size_t>(team)][0]), team});
    }
    return items;
}

std::vector<GraphListItem> GraphPlayerListItems() {
    WriteTraceLine("FillGraphsPlayerList");
    std::vector<GraphListItem> items;
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int team = 1; team <= ActiveSlotLimit(); ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        for (int slot = 1; slot <= players; ++slot) {
            // Entry 0 of a roster row is the team's own name, so players start at slot 1.
            const int name = league.RosterTable[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)];
            items.push_back({StoredName(name), name});
        }
    }
    const int subs = std::clamp(league.SubCount, 0, MaxSubNumber);
    for (int sub = 1; sub <= subs; ++sub) {
        const int name = league.SubList[static_cast<std::size_t>(sub)];
        items.push_back({StoredName(name), name});
    }
    return items;
}

int AllItemsPerPage(int pointsPerItem) {
    // The division rounds down, so a part item never counts: 3800 points at 30 an item allow 126.
    // A point count of 0 or less is taken as 1, which avoids dividing by zero.
    return MaxGraphPoints / std::max(pointsPerItem, 1);
}

bool CheckMaxItemsText(const std::string& text, int pointsPerItem, int& count) {
    const int typed = LeadingWholeNumberOfText(text);
    // A refused text leaves count as the caller had it.
    if (typed < 2 || typed > AllItemsPerPage(pointsPerItem)) return false;
    count = typed;
    return true;
}
