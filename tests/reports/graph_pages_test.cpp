// The page data of the five graph kinds from a small league written through the program's own files: item values
// worked by hand, labels, titles, paging, and the statistics and games to qualify as they were afterwards.
#include "reports/graph_pages.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "reports/graphs_lists.h"
#include "store/league_helpers.h"
#include "store/statistics_file.h"
#include "weekly/week_league.h"

namespace {

// The graph form as the page loops see it: selections by list, the two options, and every page shown.
class RecordedChoices final : public GraphChoices {
public:
    std::map<GraphList, std::vector<GraphListItem>> Lists;
    std::map<GraphList, std::set<int>> Selected;
    bool Scratch = true;
    bool Average = true;
    // ShowPage ends the graph after this many pages (-1: never).
    int StopAfter = -1;
    std::vector<GraphPage> Pages;
    // What the form would do between pages: changes made while a page waits.
    std::function<void(RecordedChoices&)> WhileWaiting;

    void Fill(GraphList list, std::vector<GraphListItem> items) { Lists[list] = std::move(items); }
    void Select(GraphList list, std::initializer_list<int> items) { Selected[list].insert(items); }

    int ItemCount(GraphList list) const override {
        const auto found = Lists.find(list);
        return found == Lists.end() ? 0 : static_cast<int>(found->second.size());
    }
    bool IsSelected(GraphList list, int item) const override {
        const auto found = Selected.find(list);
        return found != Selected.end() && found->second.count(item) != 0;
    }
    int ItemValue(GraphList list, int item) const override { return Lists.at(list).at(item).Value; }
    std::string ItemText(GraphList list, int item) const override { return Lists.at(list).at(item).Text; }
    bool ScratchChecked() const override { return Scratch; }
    bool AverageChecked() const override { return Average; }
    bool ShowPage(const GraphPage& page) override {
        Pages.push_back(page);
        if (WhileWaiting) WhileWaiting(*this);
        return StopAfter < 0 || static_cast<int>(Pages.size()) < StopAfter;
    }
};

std::vector<std::string> Trimmed(const std::vector<std::string>& labels) {
    std::vector<std::string> trimmed;
    for (const auto& label : labels) trimmed.push_back(TrimBlanks(label));
    return trimmed;
}

// Two teams of two bowlers, two of them bowling each week, three games, over two processed weeks.
// Week 1: T1P1 210 180 100 (handicap 10), T1P2 150 160 170 (handicap 20); T2P1 200 200 200, T2P2 forfeit.
// Week 2: team 1 forfeits; T2P1 190 190 190, T2P2 120 130 140 (handicap 30).
class GraphPages : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        MakeLeague(2, 2, 2);
        league.LeagueName = FixedText("FRIDAY MIXED", 30);
        league.WeeksProcessed = 2;
        league.ScheduledWeeks = 10;
        SetBowler(Bowler(1, 1), {160, 30, 1, 12});
        SetBowler(Bowler(1, 2), {150, 30, 1, 18});
        SetBowler(Bowler(2, 1), {190, 30, 1, 3});
        SetBowler(Bowler(2, 2), {130, 30, 0, 30});
        SetBowler(TeamRow(1), {155, 60, 1, 50});
        SetBowler(TeamRow(2), {160, 60, 1, 40});
        WriteWeek(1, {1, 2});
        WriteLineup(1, 1, 1, Bowler(1, 1), 10, {210, 180, 100});
        WriteLineup(1, 1, 2, Bowler(1, 2), 20, {150, 160, 170});
        WriteLineup(1, 2, 1, Bowler(2, 1), 0, {200, 200, 200});
        WriteLineup(1, 2, 2, Bowler(2, 2), 30, {0, 0, 0}, PlayerForfeit);
        WriteWeek(2, {2, 1});
        WriteLineup(2, 1, 1, Bowler(1, 1), 10, {0, 0, 0}, PlayerForfeit);
        WriteLineup(2, 1, 2, Bowler(1, 2), 20, {0, 0, 0}, PlayerForfeit);
        WriteLineup(2, 2, 1, Bowler(2, 1), 0, {190, 190, 190});
        WriteLineup(2, 2, 2, Bowler(2, 2), 30, {120, 130, 140});
    }

    RecordedChoices Run(int kind, RecordedChoices choices) {
        program.GraphKind = kind;
        RunGraphPages(choices);
        return choices;
    }
};

void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.005) << "value " << i;
}

TEST_F(GraphPages, WeeklyPlayerItemsCountRegularsAndSubsOnly) {
    RecordedChoices choices;
    choices.Fill(GraphList::Week, GraphWeekListItems());
    choices.Select(GraphList::Week, {0});
    choices.Scratch = true;
    auto scratch = Run(GraphWeeklyIndividual, choices);
    ASSERT_EQ(scratch.Pages.size(), 1u);
    const GraphPage& page = scratch.Pages[0];
    EXPECT_EQ(page.Chart, GraphChart::HighLow);
    // The forfeit record of T2P2 is not counted.
    EXPECT_EQ(Trimmed(page.Labels), (std::vector<std::string>{"T1P1", "T1P2", "T2P1"}));
    EXPECT_EQ(page.Labels[0].size(), 20u);
    ExpectValues(page.DataPoints, {160, 210, 100, 163.33, 150, 170, 150, 160, 190, 200, 200, 200});
    EXPECT_EQ(page.ChartTitle, "FRIDAY MIXED  12-17-2026");
    EXPECT_EQ(page.PageTitle, "Session 1 OF 1 - Week 1 OF 10 | Individual Results | Points 1 - 3");
    EXPECT_EQ(page.ValueAxisTitle, "Scratch Scores");

    choices.Scratch = false;
    auto handicapped = Run(GraphWeeklyIndividual, choices);
    ASSERT_EQ(handicapped.Pages.size(), 1u);
    // Reference: average plus the statistics' handicap; games plus the week's handicap.
    ExpectValues(
        std::vector<double>(handicapped.Pages[0].DataPoints.begin(), handicapped.Pages[0].DataPoints.begin() + 4),
        {172, 220, 110, 173.33});
    EXPECT_EQ(handicapped.Pages[0].ValueAxisTitle, "Handicap Scores");
}

TEST_F(GraphPages, AWeekTakesTheStatisticsOfItsSession) {
    // Session 2 starts at week 2; on file T2P1's average there is 100.
    league.SessionCount = 2;
    league.SessionStart[1] = 2;
    const StatTableType current = league.StatTable;
    league.StatTable[Bowler(2, 1)][StatCurrentAverage] = 100;
    WriteSessionStatistics(2);
    league.StatTable = current;
    EXPECT_EQ(SessionOfWeek(1), 1);
    EXPECT_EQ(SessionOfWeek(2), 2);
    EXPECT_EQ(SessionOfWeek(60), 12);

    RecordedChoices choices;
    choices.Fill(GraphList::Week, GraphWeekListItems());
    choices.Select(GraphList::Week, {0, 1});
    const auto result = Run(GraphWeeklyIndividual, choices);
    ASSERT_EQ(result.Pages.size(), 2u);
    EXPECT_EQ(result.Pages[0].DataPoints[8], 190);
    EXPECT_EQ(result.Pages[1].PageTitle, "Session 2 OF 2 - Week 2 OF 10 | Individual Results | Points 1 - 2");
    EXPECT_EQ(result.Pages[1].DataPoints[0], 100);
    EXPECT_TRUE(league.StatTable == current);
}

TEST_F(GraphPages, WeeklyPlayerItemsWithUnearnedPinsCountVacanciesButNeverForfeits) {
    WriteLineup(1, 2, 2, Bowler(2, 2), 0, {130, 130, 130}, PlayerVacancy);
    WriteLineup(1, 1, 2, Bowler(1, 2), 0, {0, 0, 0}, PlayerForfeit);
    EXPECT_EQ(WeeklyPlayerItems(1, true).size(), 2u);
    league.CreditUnearnedPins = 2;
    const auto items = WeeklyPlayerItems(1, true);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(TrimBlanks(items[2].Label), "T2P2");
}

TEST_F(GraphPages, WeeklyTeamItemsTakeEachPlayersGamesAndStopAtAForfeit) {
    RecordedChoices choices;
    choices.Fill(GraphList::Week, GraphWeekListItems());
    choices.Fill(GraphList::Teams, GraphTeamListItems());
    choices.Select(GraphList::Week, {0, 1});
    choices.Select(GraphList::Teams, {0, 1, 2});  // the prompt line never graphs
    choices.Scratch = false;
    const auto result = Run(GraphWeeklyTeam, choices);
    ASSERT_EQ(result.Pages.size(), 2u);
    // Week 1, team 1: games with handicap 220 190 110 and 170 180 190; reference 155 + 50 / 2.
    // Team 2: the forfeit record after T2P1 ends the reading; T2P1's games count.
    ExpectValues(result.Pages[0].DataPoints, {180, 220, 110, 176.67, 180, 200, 200, 200});
    EXPECT_EQ(Trimmed(result.Pages[0].Labels), (std::vector<std::string>{"TEAM 1", "TEAM 2"}));
    EXPECT_EQ(result.Pages[0].PageTitle, "Session 1 OF 1 - Week 1 OF 10 | Team Results | Points 1 - 2");
    // Week 2: team 1's first record is a forfeit: high 0, low 300 x 2, its current average as the mean.
    ExpectValues(result.Pages[1].DataPoints, {180, 0, 600, 155, 180, 190, 150, 175});
    EXPECT_EQ(result.Pages[1].PageTitle, "Session 1 OF 1 - Week 2 OF 10 | Team Results | Points 1 - 2");
}

TEST_F(GraphPages, WeeklyTeamItemsLeaveOutATeamThatIsNotScheduled) {
    WriteWeek(1, {2, 0});
    ReadScheduleWeek(1);
    GraphItem item;
    EXPECT_FALSE(WeeklyTeamItem(1, 1, true, item));
    EXPECT_TRUE(WeeklyTeamItem(1, 2, true, item));
}

TEST_F(GraphPages, TeamToDateItemsTotalTheTeamsGamesAndPlotAForfeitedWeekAsZero) {
    RecordedChoices choices;
    choices.Fill(GraphList::Teams, GraphTeamListItems());
    choices.Select(GraphList::Teams, {1});
    choices.Average = false;
    choices.Scratch = true;
    const auto highLow = Run(GraphTeamToDate, choices);
    EXPECT_EQ(highLow.PointsPerItem, 4);
    ASSERT_EQ(highLow.Pages.size(), 1u);
    // Week 1: team games 360 340 270, mean 323.33, reference 2 x 155. Week 2 forfeited: nothing counted.
    ExpectValues(highLow.Pages[0].DataPoints, {310, 360, 270, 323.33, 310, 0, 600, 0});
    EXPECT_EQ(highLow.Pages[0].Labels, (std::vector<std::string>{"1", "2"}));
    // The team's name as the list shows it: 20 characters.
    EXPECT_EQ(highLow.Pages[0].ChartTitle, "FRIDAY MIXED - TEAM 1" + std::string(14 + 2, ' ') + "12-17-2026");
    EXPECT_EQ(highLow.Pages[0].PageTitle, "Week Number | Points 1 - 2");
    EXPECT_EQ(highLow.Pages[0].Chart, GraphChart::HighLow);
    EXPECT_TRUE(highLow.Pages[0].AverageFooter.empty());

    choices.Average = true;
    choices.Scratch = false;
    const auto line = Run(GraphTeamToDate, choices);
    EXPECT_EQ(line.PointsPerItem, 1);
    ASSERT_EQ(line.Pages.size(), 1u);
    EXPECT_EQ(line.Pages[0].Chart, GraphChart::Line);
    // With handicap: (360 + 30) + (340 + 30) + (270 + 30) over three games.
    ExpectValues(line.Pages[0].DataPoints, {353.33, 0});
    EXPECT_EQ(line.Pages[0].AverageFooter, "Starting Average = 155 | Current Average = 155");
    EXPECT_EQ(line.Pages[0].ValueAxisTitle, "Handicap Scores");
}

TEST_F(GraphPages, PlayerToDateItemsFindThePlayersRecordInEachWeek) {
    RecordedChoices choices;
    choices.Fill(GraphList::Players, GraphPlayerListItems());
    choices.Select(GraphList::Players, {3});  // T2P2
    choices.Average = false;
    choices.Scratch = false;
    const auto result = Run(GraphIndividualToDate, choices);
    ASSERT_EQ(result.Pages.size(), 1u);
    // Week 1: the forfeit record is found all the same (the player type is not tested); week 2 with handicap 30.
    ExpectValues(result.Pages[0].DataPoints, {160, 30, 30, 30, 160, 170, 150, 160});
    EXPECT_EQ(result.Pages[0].ChartTitle, "FRIDAY MIXED - T2P2" + std::string(16 + 2, ' ') + "12-17-2026");

    // A player without a record in a week has no item for it; an empty roster place is never graphed.
    WriteLineup(1, 2, 2, Bowler(1, 2), 0, {1, 2, 3});
    league.NameTable[Bowler(1, 1)] = FixedText("?", 20);
    choices.Select(GraphList::Players, {0});
    choices.Average = true;
    const auto gaps = Run(GraphIndividualToDate, choices);
    ASSERT_EQ(gaps.Pages.size(), 1u);
    EXPECT_EQ(gaps.Pages[0].Labels, (std::vector<std::string>{"2"}));
}

TEST_F(GraphPages, PlayersAreGraphedByTheNameIndexTheirItemKeeps) {
    // A dropped slot before the team: the items still stand for the right players.
    league.TeamSlotCount = 3;
    league.RosterTable[3] = league.RosterTable[2];
    league.RosterTable[2] = {40, 40, 40};
    const auto items = GraphPlayerListItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2].Value, Bowler(2, 1));
    const auto teams = GraphTeamListItems();
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[2].Value, 3);
}

// Twenty-five bowlers on five teams, ranked by current average 200 down to 176.
class GraphRankings : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        MakeLeague(5, 5, 5);
        league.LeagueName = "RANKED LEAGUE";
        league.WeeksProcessed = 10;
        league.ScheduledWeeks = 30;
        league.GamesToQualify = 9;
        int average = 200;
        for (int t = 1; t <= 5; ++t) {
            SetBowler(TeamRow(t), {150.0f + static_cast<float>(t), 0});
            for (int j = 1; j <= 5; ++j) SetBowler(Bowler(t, j), {static_cast<float>(average--), 3, j % 2});
        }
        choices.Fill(GraphList::Session, GraphSessionListItems());
        choices.Fill(GraphList::Awards, GraphAwardListItems());
        choices.Select(GraphList::Session, {0});
        choices.Select(GraphList::Awards, {StatCurrentAverage});
        choices.MaxItemsPerPage = 10;
    }

    RecordedChoices choices;
};

TEST_F(GraphRankings, ARankingLongerThanAPageSplitsIntoNumberedPages) {
    program.GraphKind = GraphStatisticalRankings;
    RunGraphPages(choices);
    // The teams' ranking (one page of five), then the players' in pages of ten.
    ASSERT_EQ(choices.Pages.size(), 4u);
    EXPECT_EQ(choices.Pages[0].PageTitle, "Current Average - Team | Session 1 of 1 - Week 10 of 30 | Points 1 - 5");
    const char* const titles[] = {"Points 1 - 10", "Points 11 - 20", "Points 21 - 25"};
    for (int k = 0; k < 3; ++k) {
        const GraphPage& page = choices.Pages[static_cast<std::size_t>(k + 1)];
        EXPECT_EQ(page.PageTitle,
                  "Current Average - Individual | Session 1 of 1 - Week 10 of 30 | " + std::string(titles[k]));
        EXPECT_EQ(page.Chart, GraphChart::Bar);
        EXPECT_EQ(page.ChartTitle, "RANKED LEAGUE  12-17-2026");
    }
    EXPECT_EQ(choices.Pages[1].DataPoints.size(), 10u);
    EXPECT_EQ(choices.Pages[1].DataPoints.front(), 200);
    EXPECT_EQ(TrimBlanks(choices.Pages[1].Labels.front()), "T1P1");
    EXPECT_EQ(choices.Pages[3].DataPoints, (std::vector<double>{180, 179, 178, 177, 176}));
    // Every player qualified although none reached the games to qualify, which are back afterwards.
    EXPECT_EQ(league.GamesToQualify, 9);
}

TEST_F(GraphRankings, APageNeverHoldsMoreThanItsPoints) {
    struct Case {
        int maxItems;
        int points;
        int limit;
    };
    for (const Case c :
         {Case{999999, 1, 3800}, Case{999999, 4, 950}, Case{3800, 4, 950}, Case{0, 1, 1}, Case{2, 4, 2}}) {
        EXPECT_EQ(PageItemLimit(c.maxItems, c.points), c.limit) << c.maxItems << " / " << c.points;
    }
    // A count below one still moves on item by item.
    choices.MaxItemsPerPage = 0;
    program.GraphKind = GraphStatisticalRankings;
    RunGraphPages(choices);
    ASSERT_EQ(choices.Pages.size(), 30u);
    EXPECT_EQ(choices.Pages.back().PageTitle.substr(choices.Pages.back().PageTitle.rfind('|')), "| Points 25 - 25");
}

TEST_F(GraphRankings, PlayersAreRankedByCategoryAndClassAndVacanciesNeverShow) {
    league.SeparateAwardsBySex = 1;
    league.ClassCount = 2;
    for (int t = 1; t <= 5; ++t)
        for (int j = 1; j <= 5; ++j) league.StatTable[Bowler(t, j)][StatClassification] = t <= 2 ? 1.0f : 2.0f;
    league.NameTable[Bowler(1, 1)] = FixedText("*VACANCY*", 20);
    league.NameTable[Bowler(1, 3)] = FixedText("ANN*|BOB*X", 20);
    choices.MaxItemsPerPage = 3800;
    program.GraphKind = GraphStatisticalRankings;
    RunGraphPages(choices);
    std::vector<std::string> captions;
    for (const auto& page : choices.Pages) captions.push_back(page.PageTitle.substr(0, page.PageTitle.find(" |")));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Current Average - Team", "Current Average - Male - Class A",
                                        "Current Average - Male - Class B", "Current Average - Female - Class A",
                                        "Current Average - Female - Class B"}));
    // Male class A: T1P1 (a vacancy), T1P3, T1P5, T2P1, T2P3, T2P5 less the vacancy.
    EXPECT_EQ(Trimmed(choices.Pages[1].Labels),
              (std::vector<std::string>{"ANN+BOB*X", "T1P5", "T2P1", "T2P3", "T2P5"}));
}

TEST_F(GraphRankings, OtherSessionsComeFromTheFileAndTheCurrentTableStaysAsItWas) {
    league.SessionCount = 2;
    league.CurrentSession = 1;
    // Session 2 on file: T1P1 at 100.
    const StatTableType current = league.StatTable;
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 100;
    WriteSessionStatistics(2);
    // Session 1 on file differs from the unsaved table in memory.
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 50;
    WriteSessionStatistics(1);
    league.StatTable = current;
    league.StatTable[Bowler(1, 1)][StatCurrentAverage] = 250;  // an unsaved change
    const StatTableType inMemory = league.StatTable;

    choices.Fill(GraphList::Session, GraphSessionListItems());
    choices.Select(GraphList::Session, {0, 1});
    choices.MaxItemsPerPage = 3800;
    program.GraphKind = GraphStatisticalRankings;
    RunGraphPages(choices);
    ASSERT_EQ(choices.Pages.size(), 4u);
    EXPECT_EQ(choices.Pages[1].DataPoints.front(), 250);  // session 1 as it stands in memory
    EXPECT_EQ(choices.Pages[3].DataPoints.back(), 100);   // session 2 from the file
    EXPECT_NE(choices.Pages[3].PageTitle.find("Session 2 of 2"), std::string::npos);
    EXPECT_TRUE(league.StatTable == inMemory);
    EXPECT_EQ(league.GamesToQualify, 9);

    // Ended while a page of session 2 waits: the same on that way out.
    RecordedChoices stopped = choices;
    stopped.Pages.clear();
    stopped.StopAfter = 3;
    RunGraphPages(stopped);
    EXPECT_EQ(stopped.Pages.size(), 3u);
    EXPECT_TRUE(league.StatTable == inMemory);
    EXPECT_EQ(league.GamesToQualify, 9);
}

TEST_F(GraphRankings, AChangeWhileAPageWaitsAppliesToThePagesStillToCome) {
    choices.Select(GraphList::Awards, {StatGamesPlayed});
    choices.WhileWaiting = [](RecordedChoices& shown) {
        shown.MaxItemsPerPage = 20;
        shown.Selected[GraphList::Awards].erase(StatGamesPlayed);
    };
    program.GraphKind = GraphStatisticalRankings;
    RunGraphPages(choices);
    ASSERT_EQ(choices.Pages.size(), 3u);
    EXPECT_EQ(choices.Pages[1].DataPoints.size(), 20u);
    EXPECT_EQ(choices.Pages[2].FirstItemOnPage, 21);
}

TEST_F(GraphRankings, NothingSelectedDrawsNoPage) {
    choices.Fill(GraphList::Week, GraphWeekListItems());
    choices.Fill(GraphList::Teams, GraphTeamListItems());
    choices.Fill(GraphList::Players, GraphPlayerListItems());
    choices.Selected.clear();
    for (int kind = 1; kind <= 5; ++kind) {
        program.GraphKind = kind;
        RunGraphPages(choices);
    }
    EXPECT_TRUE(choices.Pages.empty());
}

TEST(GraphNames, PictureFileNameTakesTheLeagueFileNamesFirstCharacters) {
    struct Case {
        const char* league;
        const char* name;
    };
    for (const Case c : {Case{"ABC", "ABCph001"}, Case{"Example League", "Examp001"}, Case{"LEAGUE", "LEAGU001"},
                         Case{"NOT-OPEN", "Graph001"}}) {
        EXPECT_EQ(DefaultGraphFileName(c.league), c.name) << c.league;
    }
}

TEST(GraphNames, LabelsShowTheBarSequenceAsPlus) {
    EXPECT_EQ(GraphLabel("A*|B*|C"), "A+B+C" + std::string(13, ' '));
    EXPECT_EQ(GraphLabel("STAR*"), "STAR*" + std::string(15, ' '));
    EXPECT_EQ(SpacedNumber(12), " 12");
    EXPECT_EQ(SpacedNumber(-3), "-3");
}

}  // namespace
