// The page loops of the five graph kinds: each gathers the items of one graph (a ranking, a week, a team's or a
// player's season), cuts them into pages and hands each page to the form.
#include "reports/graph_pages.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "weekly/standings.h"

namespace {

// Kept within 0 and 12 because the count indexes GameScores and the 12-element week totals of
// TeamToDateItems. At 0 the game loops run no round and MeanOf gives 0.
int GamesPerSeries() {
    return std::clamp(league.GamesPerSeries, 0, 12);
}

// The bound of every position loop here, so ReadScoreRecord is asked only for positions 1 to
// MaxPlayersPerWeek. MaxPlayersPerWeek must not be negative, as std::clamp needs its lower bound
// first.
int PlayersPerWeek() {
    return std::clamp(league.PlayersPerWeek, 0, league.MaxPlayersPerWeek);
}

// The starting value of a search for the lowest game: no game can lie above it.
int LowestGameStart() {
    // With a game parameter of 300 and 5 players per team the search starts at 1500, which leaves
    // room for a team's game as well as a player's.
    return league.GameParameters[0] * league.PlayersPerTeam;
}

// The stored text of a single: at most seven significant digits, no blanks.
std::string AverageText(float value) {
    return TrimBlanks(FormatNumberRight(value, 40));
}

// Highest, lowest and summed game of one search.
struct GameSpread {
    int High = 0;
    // Stays at its starting value until a game is added, just as High stays at 0.
    int Low = 0;
    float Sum = 0;

    // Reads the league when the spread is made, so the league must be loaded first; a new spread
    // is made for each item.
    GameSpread() : Low(LowestGameStart()) {}
    // Games of 180, 210 and 150 give High 210, Low 150 and Sum 540; the sum is divided later, by
    // the caller, who knows how many games it counted.
    void Add(int value) {
        High = std::max(High, value);
        Low = std::min(Low, value);
        Sum += static_cast<float>(value);
    }
};

// The games of the loaded score record, with its handicap unless scratch.
void AddRecordGames(GameSpread& spread, bool scratch) {
    // Works on the shared record, so the caller must have read the wanted record just before, with
    // no other read between.
    const PlayerWeekRecord& record = league.ScoreRecord;
    // The handicap is added to each game, not once per series: three games with a handicap of 20
    // raise the sum by 60, and High and Low by 20 each.
    for (int g = 0; g < GamesPerSeries(); ++g)
        spread.Add(record.GameScores[static_cast<std::size_t>(g)] + (scratch ? 0 : record.WeekHandicap));
}

float MeanOf(float sum, int games) {
    // No games give a mean of 0 instead of a division by zero.
    return games > 0 ? sum / static_cast<float>(games) : 0.0f;
}

GraphItem HighLowItem(float reference, const GameSpread& spread, float mean, std::string label) {
    GraphItem item;
    // The order is fixed: ShowGraphItems appends these four values to one flat list of points, and
    // the chart can tell them apart only by position.
    item.Values = {reference, static_cast<double>(spread.High), static_cast<double>(spread.Low), mean};
    item.Label = std::move(label);
    return item;
}

// A to-date item of a week: the mean alone for the line chart, else the high-low values; the label is the week.
GraphItem ToDateItem(bool average, float reference, const GameSpread& spread, float mean, int week, int name) {
    // The label handed to HighLowItem is empty because the next statement sets the week as label
    // for both charts.
    GraphItem item = average ? GraphItem{{mean}, {}, {}, {}} : HighLowItem(reference, spread, mean, {});
    item.Label = NumberToText(week);
    // The statistics of the week's session must be loaded by now: the row gives the averages that
    // the line chart's footer shows. The name is used as an index unchecked, so callers pass only
    // a checked one.
    const StatRow& row = league.StatTable[static_cast<std::size_t>(name)];
    item.StartingAverageText = AverageText(row[StatStartingAverage]);
    item.CurrentAverageText = AverageText(row[StatCurrentAverage]);
    return item;
}

using PageTitles = std::function<void(GraphPage&, const GraphItem& lastItem)>;

// Shows the items of one graph page by page; false when the graph was ended while a page waited. The page limit
// is taken afresh for every page, within the points one page holds.
bool ShowGraphItems(GraphChoices& choices, const std::vector<GraphItem>& items, GraphChart chart,
                    const PageTitles& titles) {
    // Must agree with the number of values the item builders put into Values, or a page could hold
    // more than MaxGraphPoints.
    const int pointsPerItem = chart == GraphChart::HighLow ? 4 : 1;
    // Counts from 0 into the items, while first counts from 1 for the titles. Ten items with a
    // limit of 4 give the pages 1 to 4, 5 to 8 and 9 to 10.
    std::size_t next = 0;
    int first = 1;
    while (next < items.size()) {
        // The limit is at least 1, so next moves forward on every round and the loop ends.
        const auto limit = static_cast<std::size_t>(PageItemLimit(choices.MaxItemsPerPage, pointsPerItem));
        const std::size_t end = std::min(items.size(), next + limit);
        GraphPage page;
        page.Chart = chart;
        page.FirstItemOnPage = first;
        // A page from item 5 with four items ends at 5 + 4 - 1 = 8.
        page.LastItemOnPage = first + static_cast<int>(end - next) - 1;
        for (std::size_t i = next; i < end; ++i) {
            page.DataPoints.insert(page.DataPoints.end(), items[i].Values.begin(), items[i].Values.end());
            page.Labels.push_back(items[i].Label);
        }
        // Called once the item numbers are set, since the titles quote them. The last item goes
        // along because the averages in the footer are those of the page's last week.
        titles(page, items[end - 1]);
        // The false travels up through every calling loop and ends the whole run. An empty item
        // list never gets here: it shows no page and counts as success, so the next graph follows.
        if (!choices.ShowPage(page)) return false;
        first = page.LastItemOnPage + 1;
        next = end;
    }
    return true;
}

// Makes one graph for each selected session, selected award, group and class, nested in that
// order. With separate awards by sex and two classes an award gives 1 + 2 + 2 = 5 graphs for each
// session.
bool GraphStatRankings(GraphChoices& choices, KeptStatTable& statistics) {
    WriteTraceLine("GraphStatRankings");
    const int sessions = choices.ItemCount(GraphList::Session);
    const int awards = choices.ItemCount(GraphList::Awards);
    // Every team and player qualifies while the rankings run, whatever their games.
    const GamesToQualifyGuard allQualify(0);
    for (int s = 1; s <= sessions; ++s) {
        // The list counts from 0 and sessions from 1. The selection is asked for anew on each
        // round, so a change made while a page waited counts for the rounds to come.
        if (!choices.IsSelected(GraphList::Session, s - 1)) continue;
        // Must come before RankingItems, which ranks whatever statistics are in memory.
        statistics.Load(s);
        // The position in the awards list is also the column of StatTable, so the list has to keep
        // the order of the columns.
        for (int c = 0; c < awards; ++c) {
            if (!choices.IsSelected(GraphList::Awards, c)) continue;
            const std::string statisticText = choices.ItemText(GraphList::Awards, c);
            // Without separate awards by sex the male group stands for all individuals, and
            // RankingCategory then takes the common word for it.
            std::vector<int> groups = {RankGroupTeams, RankGroupMale};
            if (league.SeparateAwardsBySex != 0) groups.push_back(RankGroupFemale);
            for (const int group : groups) {
                // Teams have no classes and get a single round; players get one for each class, so
                // a class count of 0 gives them no graph.
                const int classes = group == RankGroupTeams ? 1 : league.ClassCount;
                for (int k = 1; k <= classes; ++k) {
                    // Capturing by reference works here because ShowGraphItems calls the function
                    // only while these loop variables still exist.
                    const auto titles = [&](GraphPage& page, const GraphItem&) {
                        page.ChartTitle = GraphDateTitle("");
                        page.PageTitle =
                            RankingPageTitle(statisticText, group, k, s, page.FirstItemOnPage, page.LastItemOnPage);
                    };
                    if (!ShowGraphItems(choices, RankingItems(c, group, k), GraphChart::Bar, titles)) return false;
                }
            }
        }
    }
    return true;
}

// The weeks of the WEEK list that are selected now: item k stands for week StartWeek + k.
template <class EachWeek>
bool ForEachSelectedWeek(GraphChoices& choices, EachWeek eachWeek) {
    const int weeks = choices.ItemCount(GraphList::Week);
    // With StartWeek 3 and four items the loop runs over weeks 3 to 6 and asks for items 0 to 3.
    for (int w = league.StartWeek; w <= league.StartWeek + weeks - 1; ++w) {
        if (choices.IsSelected(GraphList::Week, w - league.StartWeek) && !eachWeek(w)) return false;
    }
    return true;
}

PageTitles WeeklyTitles(bool teams, bool scratch, int session, int week) {
    // Copies its values, unlike the titles of the rankings: the function is returned and used
    // after the parameters are gone.
    return [=](GraphPage& page, const GraphItem&) {
        page.ChartTitle = GraphDateTitle("");
        page.PageTitle = WeeklyPageTitle(teams, session, week, page.FirstItemOnPage, page.LastItemOnPage);
        page.ValueAxisTitle = ValueAxisTitle(scratch);
    };
}

bool GraphWeeklyTeamResults(GraphChoices& choices, KeptStatTable& statistics) {
    WriteTraceLine("GraphWeeklyTeamResults");
    // Read once for the whole run, so that the values of all weeks and the axis title speak of the
    // same kind of score.
    const bool scratch = choices.ScratchChecked();
    return ForEachSelectedWeek(choices, [&](int week) {
        // WeeklyTeamItem asks IsTeamScheduled about the schedule in memory and reads StatTable, so
        // the week and its session must both be loaded before the first team.
        ReadScheduleWeek(week);
        const int session = SessionOfWeek(week);
        statistics.Load(session);
        std::vector<GraphItem> items;
        const int teams = choices.ItemCount(GraphList::Teams);
        // Starts at 1 because item 0 is the prompt line, which stands for no team.
        for (int t = 1; t < teams; ++t) {
            GraphItem item;
            // The selection is tested first, so no score records are read for a team that was not
            // chosen; a team not scheduled this week is left out of the page.
            if (choices.IsSelected(GraphList::Teams, t) &&
                WeeklyTeamItem(week, choices.ItemValue(GraphList::Teams, t), scratch, item))
                items.push_back(std::move(item));
        }
        return ShowGraphItems(choices, items, GraphChart::HighLow, WeeklyTitles(true, scratch, session, week));
    });
}

bool GraphWeeklyPlayerResults(GraphChoices& choices, KeptStatTable& statistics) {
    WriteTraceLine("GraphWeeklyPlayerResults");
    const bool scratch = choices.ScratchChecked();
    return ForEachSelectedWeek(choices, [&](int week) {
        const int session = SessionOfWeek(week);
        statistics.Load(session);
        // No list of players is asked: the graph covers the counted players of the whole week, and
        // only the weeks are chosen.
        return ShowGraphItems(choices, WeeklyPlayerItems(week, scratch), GraphChart::HighLow,
                              WeeklyTitles(false, scratch, session, week));
    });
}

PageTitles ToDateTitles(const std::string& name, bool scratch, bool average) {
    return [=](GraphPage& page, const GraphItem& lastItem) {
        page.ChartTitle = GraphDateTitle(" - " + name);
        page.PageTitle = ToDatePageTitle(page.FirstItemOnPage, page.LastItemOnPage);
        page.ValueAxisTitle = ValueAxisTitle(scratch);
        // Only the line chart has a footer; without it the text stays empty.
        if (average) page.AverageFooter = AverageFooterText(lastItem.StartingAverageText, lastItem.CurrentAverageText);
    };
}

bool GraphTeamResultsToDate(GraphChoices& choices, KeptStatTable& statistics) {
    WriteTraceLine("GraphTeamResultsToDate");
    const int teams = choices.ItemCount(GraphList::Teams);
    const bool scratch = choices.ScratchChecked();
    const bool average = choices.AverageChecked();
    // Stored in the shared choices so that the form's check of the entered maximum reckons with
    // the chart being shown: one point for a mean, four for high-low.
    choices.PointsPerItem = average ? 1 : 4;
    const GraphChart chart = average ? GraphChart::Line : GraphChart::HighLow;
    for (int t = 1; t < teams; ++t) {
        if (!choices.IsSelected(GraphList::Teams, t)) continue;
        const std::string teamName = choices.ItemText(GraphList::Teams, t);
        const auto items = TeamToDateItems(choices.ItemValue(GraphList::Teams, t), scratch, average, statistics);
        // Each team starts its own graph with point 1. A team without a scheduled week gives no
        // items and is passed over without a page.
        if (!ShowGraphItems(choices, items, chart, ToDateTitles(teamName, scratch, average))) return false;
    }
    return true;
}

bool GraphPlayerResultsToDate(GraphChoices& choices, KeptStatTable& statistics) {
    WriteTraceLine("GraphPlayerResultsToDate");
    const int players = choices.ItemCount(GraphList::Players);
    const bool scratch = choices.ScratchChecked();
    const bool average = choices.AverageChecked();
    choices.PointsPerItem = average ? 1 : 4;
    const GraphChart chart = average ? GraphChart::Line : GraphChart::HighLow;
    for (int i = 0; i < players; ++i) {
        if (!choices.IsSelected(GraphList::Players, i)) continue;
        const int name = choices.ItemValue(GraphList::Players, i);
        // Checked before the name is used as an index into NameTable.
        if (!IsNameIndex(name)) continue;
        const std::string playerName = FixedText(league.NameTable[static_cast<std::size_t>(name)], 20);
        // Entries named "?" and vacancies are no real players, so they get no graph even when
        // selected.
        if (TrimBlanks(playerName) == "?" || IsVacancyNameIndex(name)) continue;
        const auto items = PlayerToDateItems(name, scratch, average, statistics);
        if (!ShowGraphItems(choices, items, chart, ToDateTitles(playerName, scratch, average))) return false;
    }
    return true;
}

}  // namespace

std::string GraphKindTitle(int kind) {
    switch (kind) {
        case GraphStatisticalRankings:
            return "Statistical Rankings";
        case GraphWeeklyIndividual:
            return "Weekly Individual Results";
        case GraphIndividualToDate:
            return "To Date Individual Results";
        case GraphWeeklyTeam:
            return "Weekly Team Results";
        case GraphTeamToDate:
            return "Team Results To Date";
        default:
            return {};
    }
}

std::string GraphLabel(const std::string& name) {
    std::string label = FixedText(name, 20);
    // Goes on behind each "+" just written, so "Smith*|Jones*|Lee" becomes "Smith+Jones+Lee", one
    // character shorter for each pair.
    for (std::size_t at = label.find("*|"); at != std::string::npos; at = label.find("*|", at + 1))
        label.replace(at, 2, "+");
    return label;
}

std::string SpacedNumber(int number) {
    // Lets the titles join words and numbers without blanks of their own: "Session" and 2 give
    // "Session 2".
    return number >= 0 ? " " + NumberToText(number) : NumberToText(number);
}

int PageItemLimit(int maxItemsPerPage, int pointsPerItem) {
    // With 3800 points a page, four points per item allow at most 950 items and one point 3800; a
    // request for 0 items becomes 1. The inner maximum prevents a division by zero.
    return std::clamp(maxItemsPerPage, 1, MaxGraphPoints / std::max(pointsPerItem, 1));
}

std::vector<GraphItem> RankingItems(int column, int group, int classNumber) {
    WriteTraceLine("RankingItems");
    int32_t count = 0;
    // Fills count and league.RankOrder, which later rankings overwrite, so the items are copied
    // out at once.
    RankByStatistic(count, column, group, classNumber, {}, 0);
    std::vector<GraphItem> items;
    // The ranking is stored from place 1 on. Names skipped below leave no gap: the points in the
    // page title count the items shown, not the ranks.
    for (int j = 1; j <= count; ++j) {
        const int name = league.RankOrder[static_cast<std::size_t>(j)];
        if (!IsNameIndex(name) || IsVacancyNameIndex(name)) continue;
        items.push_back({{league.StatTable[static_cast<std::size_t>(name)][static_cast<std::size_t>(column)]},
                         GraphLabel(league.NameTable[static_cast<std::size_t>(name)]),
                         {},
                         {}});
    }
    return items;
}

std::string RankingCategory(int group, int classNumber) {
    std::string text;
    if (group == RankGroupTeams)
        text = league.CategoryWords[2];
    else if (league.SeparateAwardsBySex == 0)
        text = league.CategoryWords[3];
    else
        text = league.CategoryWords[group == RankGroupMale ? 1 : 0];
    // The class is named only when there is more than one; class 2 of the individuals adds " -
    // Class B". Teams never get it.
    if (group != RankGroupTeams && league.ClassCount > 1) text += " - Class " + NumberToLetter(classNumber);
    return text;
}

bool WeeklyTeamItem(int week, int teamSlot, bool scratch, GraphItem& item) {
    WriteTraceLine("WeeklyTeamItem");
    // The range is tested before the slot is used for the schedule or the roster. On false the
    // caller's item is left untouched.
    if (teamSlot < 1 || teamSlot > MaxTeamNumber || IsTeamScheduled(teamSlot) == 0) return false;
    GameSpread spread;
    int players = 0;
    for (int p = 1; p <= PlayersPerWeek(); ++p) {
        int name = 0;
        ReadScoreRecord(week, teamSlot, p, name);
        // Ends the reading but keeps the players already counted: a forfeit at position 3 leaves
        // two players, and with three games the mean is taken over six. TeamToDateItems instead
        // drops such a week's games.
        if (league.ScoreRecord.ForfeitFlag != 0) break;
        ++players;
        AddRecordGames(spread, scratch);
    }
    // Column 0 of the roster holds the name index of the team itself, under which its statistics
    // row and its name are found.
    const int team = league.RosterTable[static_cast<std::size_t>(teamSlot)][0];
    const StatRow& row = league.StatTable[static_cast<std::size_t>(std::clamp(team, 0, MaxNameIndex))];
    // Here the mean is per player and game. If not even the first player counts, the team's
    // current average takes its place.
    const float mean = players > 0 ? MeanOf(spread.Sum, GamesPerSeries() * players) : row[StatCurrentAverage];
    float reference = row[StatCurrentAverage];
    if (!scratch && league.PlayersPerWeek != 0)
        reference += row[StatHandicap] / static_cast<float>(league.PlayersPerWeek);
    item = HighLowItem(reference, spread, mean, GraphLabel(league.NameTable[static_cast<std::size_t>(team)]));
    return true;
}

std::vector<GraphItem> WeeklyPlayerItems(int week, bool scratch) {
    WriteTraceLine("WeeklyPlayerItems");
    std::vector<GraphItem> items;
    for (int team = 1; team <= std::clamp(league.TeamSlotCount, 0, MaxTeamNumber); ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        for (int p = 1; p <= PlayersPerWeek(); ++p) {
            int name = 0;
            ReadScoreRecord(week, team, p, name);
            // Regular players and substitutes count; vacancies and absentees too while unearned pins are credited.
            if (league.ScoreRecord.PlayerType >= league.CreditUnearnedPins + 3 || !IsNameIndex(name)) continue;
            GameSpread spread;
            AddRecordGames(spread, scratch);
            const StatRow& row = league.StatTable[static_cast<std::size_t>(name)];
            // A player's handicap counts in full, in line with AddRecordGames, which adds the
            // week's handicap to every game.
            const float reference = row[StatCurrentAverage] + (scratch ? 0.0f : row[StatHandicap]);
            items.push_back(HighLowItem(reference, spread, MeanOf(spread.Sum, GamesPerSeries()),
                                        GraphLabel(league.NameTable[static_cast<std::size_t>(name)])));
        }
    }
    return items;
}

std::vector<GraphItem> TeamToDateItems(int teamSlot, bool scratch, bool average, KeptStatTable& statistics) {
    WriteTraceLine("TeamToDateItems");
    std::vector<GraphItem> items;
    if (teamSlot < 1 || teamSlot > MaxTeamNumber) return items;
    const int team = std::clamp(league.RosterTable[static_cast<std::size_t>(teamSlot)][0], 0, MaxNameIndex);
    for (int week = league.StartWeek; week <= league.WeeksProcessed; ++week) {
        ReadScheduleWeek(week);
        // A week without a match gives no item, so the week labels can jump, for example from 4 to
        // 6.
        if (IsTeamScheduled(teamSlot) == 0) continue;
        // New totals for each week; twelve places match the upper bound of GamesPerSeries.
        std::array<int, 12> scratchTotals{};
        std::array<int, 12> handicapTotals{};
        GameSpread spread;
        // Loaded for each week, since the season can cross into another session. It must precede
        // the reading of row below.
        statistics.Load(SessionOfWeek(week));
        int players = 0;
        bool forfeited = false;
        for (int p = 1; p <= PlayersPerWeek(); ++p) {
            int name = 0;
            ReadScoreRecord(week, teamSlot, p, name);
            if (league.ScoreRecord.ForfeitFlag != 0) {
                forfeited = true;
                break;
            }
            ++players;
            for (int g = 0; g < GamesPerSeries(); ++g) {
                // Adds the same game of all players, so that the spread sees team games: 180, 170
                // and 150 in game 1 make one game of 500.
                scratchTotals[static_cast<std::size_t>(g)] +=
                    league.ScoreRecord.GameScores[static_cast<std::size_t>(g)];
                handicapTotals[static_cast<std::size_t>(g)] += league.ScoreRecord.WeekHandicap;
            }
        }
        // A week whose reading ended at a forfeit counts no game at all.
        if (!forfeited) {
            for (int g = 0; g < GamesPerSeries(); ++g) {
                const auto at = static_cast<std::size_t>(g);
                spread.Add(scratch ? scratchTotals[at] : scratchTotals[at] + handicapTotals[at]);
            }
            // From here Sum holds the mean team game, which is how it is passed on below. After a
            // forfeit it is still 0, and the week keeps its place in the graph.
            if (players > 0) spread.Sum = MeanOf(spread.Sum, GamesPerSeries());
        }
        const StatRow& row = league.StatTable[static_cast<std::size_t>(team)];
        // This graph shows team games, so the average is multiplied up and the team's handicap
        // added whole: 5 times 170 plus 60 gives 910, where WeeklyTeamItem would give 182.
        float reference = static_cast<float>(league.PlayersPerWeek) * row[StatCurrentAverage];
        if (!scratch) reference += row[StatHandicap];
        items.push_back(ToDateItem(average, reference, spread, spread.Sum, week, team));
    }
    return items;
}

std::vector<GraphItem> PlayerToDateItems(int name, bool scratch, bool average, KeptStatTable& statistics) {
    WriteTraceLine("PlayerToDateItems");
    std::vector<GraphItem> items;
    if (!IsNameIndex(name)) return items;
    for (int week = league.StartWeek; week <= league.WeeksProcessed; ++week) {
        statistics.Load(SessionOfWeek(week));
        bool found = false;
        for (int team = 1; team <= std::clamp(league.TeamSlotCount, 0, MaxTeamNumber) && !found; ++team) {
            if (IsTeamSlotActive(team) == 0) continue;
            for (int p = 1; p <= PlayersPerWeek() && !found; ++p) {
                int recordName = 0;
                ReadScoreRecord(week, team, p, recordName);
                // Both loops test found before they read again, so the player's record is still
                // the one in league.ScoreRecord when AddRecordGames uses it. A player with records
                // in two slots counts with the first.
                found = recordName == name;
            }
        }
        // A week in which the player has no record is left out instead of being drawn as zero.
        if (!found) continue;
        GameSpread spread;
        AddRecordGames(spread, scratch);
        const StatRow& row = league.StatTable[static_cast<std::size_t>(name)];
        const float reference = row[StatCurrentAverage] + (scratch ? 0.0f : row[StatHandicap]);
        items.push_back(ToDateItem(average, reference, spread, MeanOf(spread.Sum, GamesPerSeries()), week, name));
    }
    return items;
}

std::string GraphDateTitle(const std::string& middle) {
    const kit::DateTime now = kit::Svc().Now();
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.Month, now.Day, now.Year);
    std::string name = league.LeagueName;
    // For a name of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole name
    // is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name + middle + "  " + date;
}

std::string RankingPageTitle(const std::string& statisticText, int group, int classNumber, int session, int first,
                             int last) {
    // SpacedNumber supplies the blank before each number, so the end reads like "Points 1 - 20".
    return statisticText + " - " + RankingCategory(group, classNumber) + " | Session" + SpacedNumber(session) + " of" +
           SpacedNumber(league.SessionCount) + " - Week" + SpacedNumber(league.WeeksProcessed) + " of" +
           SpacedNumber(league.ScheduledWeeks) + " | Points" + SpacedNumber(first) + " -" + SpacedNumber(last);
}

std::string WeeklyPageTitle(bool teams, int session, int week, int first, int last) {
    return "Session" + SpacedNumber(session) + " OF" + SpacedNumber(league.SessionCount) + " - Week" +
           SpacedNumber(week) + " OF" + SpacedNumber(league.ScheduledWeeks) +
           (teams ? " | Team Results" : " | Individual Results") + " | Points" + SpacedNumber(first) + " -" +
           SpacedNumber(last);
}

std::string ValueAxisTitle(bool scratch) {
    return std::string(scratch ? "Scratch " : "Handicap ") + "Scores";
}

std::string ToDatePageTitle(int first, int last) {
    return "Week Number | Points" + SpacedNumber(first) + " -" + SpacedNumber(last);
}

std::string AverageFooterText(const std::string& startingAverage, const std::string& currentAverage) {
    return "Starting Average = " + startingAverage + " | Current Average = " + currentAverage;
}

// Picks the loop by the kind set at the start. The loop gathers items, ShowGraphItems cuts them
// into pages and choices.ShowPage waits on each one, so this call lasts until the user is through.
// The loops' results are dropped: the caller needs no difference between finished and ended.
void RunGraphPages(GraphChoices& choices) {
    WriteTraceLine("RunGraphPages");
    // One table serves all Load calls of the run and lives until the function returns.
    KeptStatTable statistics;
    switch (program.GraphKind) {
        case GraphStatisticalRankings:
            GraphStatRankings(choices, statistics);
            break;
        case GraphWeeklyIndividual:
            GraphWeeklyPlayerResults(choices, statistics);
            break;
        case GraphIndividualToDate:
            GraphPlayerResultsToDate(choices, statistics);
            break;
        case GraphWeeklyTeam:
            GraphWeeklyTeamResults(choices, statistics);
            break;
        case GraphTeamToDate:
            GraphTeamResultsToDate(choices, statistics);
            break;
        default:
            break;
    }
}

std::string DefaultGraphFileName(const std::string& leagueFileName) {
    std::string name = "Graph001";
    if (leagueFileName == NoLeagueMarker) return name;
    // Replaces as many characters as it puts in, so the length stays at eight: "AB" gives
    // "ABaph001" here, and an empty name changes nothing.
    name.replace(0, std::min<std::size_t>(leagueFileName.size(), 8), leagueFileName.substr(0, 8));
    // Comes last so that the number survives a long name: "LEAGUE01" becomes "LEAGU001".
    name.replace(5, 3, "001");
    return name;
}
