// The pages of the five graph kinds: the values, labels and titles of each page, gathered from the statistics,
// schedule and score files. The graph form draws each page and waits for Next; everything here runs without a
// window, so the page loops are tested through a stand-in for the form.
#pragma once

#include <string>
#include <vector>

#include "reports/report_sessions.h"
#include "store/league.h"

// The graph kinds of GraphKind.
enum GraphKindCode : int {
    GraphStatisticalRankings = 1,
    GraphWeeklyIndividual = 2,
    GraphIndividualToDate = 3,
    GraphWeeklyTeam = 4,
    GraphTeamToDate = 5,
};

// The most data points one page holds.
inline constexpr int MaxGraphPoints = 3800;

enum class GraphChart { Bar, HighLow, Line };

// One item of a graph: one value for the bar and the line chart; reference average, highest game, lowest game
// and mean game for the high-low chart.
struct GraphItem {
    std::vector<double> Values;
    std::string Label;
    // The to-date kinds: the starting and current average texts of the item's week, for the line chart's footer.
    std::string StartingAverageText;
    std::string CurrentAverageText;
};

// One page as the chart draws it.
struct GraphPage {
    GraphChart Chart = GraphChart::Bar;
    std::vector<double> DataPoints;
    std::vector<std::string> Labels;
    std::string ChartTitle;
    std::string PageTitle;
    std::string ValueAxisTitle;
    std::string AverageFooter;
    int FirstItemOnPage = 1;
    int LastItemOnPage = 0;
};

// The form's lists as the page loops read them.
enum class GraphList { Week, Session, Awards, Teams, Players };

// What the page loops need of the graph form. The lists and options are asked for when a loop reaches them,
// so a change made while a page waits applies to the pages still to come.
class GraphChoices {
public:
    virtual ~GraphChoices() = default;
    virtual int ItemCount(GraphList list) const = 0;
    virtual bool IsSelected(GraphList list, int item) const = 0;
    // What the item stands for: a team slot in TEAMS, a name index in PLAYERS (0 for the TEAMS prompt line).
    virtual int ItemValue(GraphList list, int item) const = 0;
    virtual std::string ItemText(GraphList list, int item) const = 0;
    virtual bool ScratchChecked() const = 0;
    virtual bool AverageChecked() const = 0;
    // Draws the page and waits for Next; false when the graph is to end at once (Done, the close box, a change of
    // graph kind).
    virtual bool ShowPage(const GraphPage& page) = 0;

    // Data points of one item and the most items a page holds, shared with the form's options.
    int PointsPerItem = 1;
    int MaxItemsPerPage = MaxGraphPoints;
};

// The title of a graph kind ("Statistical Rankings" ...); empty for another number.
std::string GraphKindTitle(int kind);
// A name as a label: its 20 characters, each "*|" shown as "+".
std::string GraphLabel(const std::string& name);
// " n" for a number that is not negative, "-n" otherwise.
std::string SpacedNumber(int number);
// The most items a page holds now: MaxItemsPerPage kept within 1 and the points a page holds.
int PageItemLimit(int maxItemsPerPage, int pointsPerItem);

// Kind 1: the ranked names of the loaded statistics (games to qualify as they stand), with the column's value
// each; names beginning "*VACANCY" are left out.
std::vector<GraphItem> RankingItems(int column, int group, int classNumber);
// The category and class words of a ranking page: "Team", "Individual", or the sex's category word, and
// " - Class A" when players are classified.
std::string RankingCategory(int group, int classNumber);
// Kind 4: the item of a team in a week; the week's schedule and its session's statistics are loaded. False when the
// team is not scheduled that week.
bool WeeklyTeamItem(int week, int teamSlot, bool scratch, GraphItem& item);
// Kind 2: every counted player record of the week, in team and position order.
std::vector<GraphItem> WeeklyPlayerItems(int week, bool scratch);
// Kinds 5 and 3: one item per week in which the team is scheduled, or the player has a record; each week loads its
// session through statistics.
std::vector<GraphItem> TeamToDateItems(int teamSlot, bool scratch, bool average, KeptStatTable& statistics);
std::vector<GraphItem> PlayerToDateItems(int name, bool scratch, bool average, KeptStatTable& statistics);

// Titles of the pages.
std::string GraphDateTitle(const std::string& middle);
std::string RankingPageTitle(const std::string& statisticText, int group, int classNumber, int session, int first,
                             int last);
std::string WeeklyPageTitle(bool teams, int session, int week, int first, int last);
std::string ValueAxisTitle(bool scratch);
std::string ToDatePageTitle(int first, int last);
std::string AverageFooterText(const std::string& startingAverage, const std::string& currentAverage);

// Runs the page loop of GraphKind, page by page through choices.ShowPage, and returns when the last page was
// acknowledged, nothing was selected, or ShowPage ended the graph. The statistics in memory and GamesToQualify are
// as they were when it returns.
void RunGraphPages(GraphChoices& choices);

// The picture file name that Save proposes: "Graph001" with the league file name written over its first
// characters and "001" over its last three ("ABC" gives "ABCph001"); "Graph001" while no league is open.
std::string DefaultGraphFileName(const std::string& leagueFileName);
