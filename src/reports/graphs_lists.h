// The graph form's lists and its "Max of" count, without the form: the items each list offers, with what each
// item stands for, and the check of a typed count.
#pragma once

#include <string>
#include <vector>

// One list item: its text and what it stands for (a week, a session, a statistics column, a team slot or a
// player's name index; 0 for the TEAMS prompt line).
struct GraphListItem {
    std::string Text;
    int Value = 0;
};

// "01", "02" ... for weeks StartWeek to WeeksProcessed; one item, WeeksProcessed in two digits, before any.
std::vector<GraphListItem> GraphWeekListItems();
// "01" to the session count; one "01" without a split season.
std::vector<GraphListItem> GraphSessionListItems();
// The statistic names of columns 0 to 17 + ExtraStatCount, the three counting statistics with their thresholds.
std::vector<GraphListItem> GraphAwardListItems();
// The prompt line, then the 20-character name of every active team.
std::vector<GraphListItem> GraphTeamListItems();
// The players of every active team in roster order, then the substitutes.
std::vector<GraphListItem> GraphPlayerListItems();

// The most items a page may hold with All: 3800 data points over the points of one item.
int AllItemsPerPage(int pointsPerItem);
// Checks a typed "Max of" count: true and the count when it is a whole number of 2 up to the limit for the
// points per item; false otherwise.
bool CheckMaxItemsText(const std::string& text, int pointsPerItem, int& count);
