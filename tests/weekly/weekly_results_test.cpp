// The weekly results form's logic without a window: the name lists, the grid's column numbering, the team totals
// with the week's team handicap by each method, and the entered-teams count, over a plain table for the view.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_fixture.h"
#include "weekly/weekly_results_state.h"
#include "weekly/weekly_results_team.h"

namespace {

// The window as a table of texts.
class TableView final : public WeeklyResultsView {
public:
    std::string Cell(int row, int column) const override {
        const auto found = cells.find({row, column});
        return found == cells.end() ? std::string() : found->second;
    }
    void SetCell(int row, int column, const std::string& text) override { cells[{row, column}] = text; }
    void CurrentCell(int& row, int& column) const override {
        row = current.first;
        column = current.second;
    }
    void SetCurrentCell(int row, int column) override { current = {row, column}; }
    void SetNameColumnList(const std::string& items) override { nameList = items; }
    void SetPlayerRowsEditable(bool) override {}
    void ResetPlayerRowFormats() override {}
    void EnableGrid(bool) override {}
    void ShowGrid(bool) override {}
    void SetupResultsGrid(int, int) override {}
    bool IsChecked(int index) const override { return checks[index]; }
    void SetChecked(int index, bool checked) override { checks[index] = checked; }
    void EnableCheck(int, bool) override {}
    void SetCheckText(int, const std::string&) override {}
    void ClearList(int index) override { lists[index].clear(); }
    void AddListItem(int index, const std::string& text) override { lists[index].push_back(text); }
    void SelectListItem(int index, int position) override { selected[index] = position; }
    int ListCount(int index) const override { return static_cast<int>(lists[index].size()); }
    std::string ListText(int index) const override {
        const int at = selected[index];
        return at >= 0 && at < ListCount(index) ? lists[index][static_cast<std::size_t>(at)] : std::string();
    }
    std::string EditText(int index) const override { return edits[index]; }
    void SetEditText(int index, const std::string& text) override { edits[index] = text; }
    void EnableEdit(int, bool) override {}
    void SetLabelText(int index, const std::string& text) override { labels[index] = text; }
    void SetButtonText(int, const std::string&) override {}
    void EnableButtons(bool) override {}
    void ShowProgress() override {}
    void SetCaption(const std::string&) override {}
    void Maximise() override {}
    void AddResultsTooltips() override {}
    void CloseForm(int) override {}

    std::map<std::pair<int, int>, std::string> cells;
    std::pair<int, int> current{1, 1};
    std::string nameList;
    bool checks[2] = {false, false};
    std::vector<std::string> lists[2];
    int selected[2] = {-1, -1};
    std::string edits[2];
    std::string labels[7];
};

class WeeklyResultsLogic : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        program.LeagueFileName = "LOGIC";
        weeklyResults.View = &view;
        weeklyResults.PlayerTypeNames = {"Regular", "Substitute",       "Roving Sub",
                                         "Vacancy", "Regular - Absent", "Forfeit"};
        league.TeamCount = league.TeamSlotCount = 2;
        league.PairsPerWeek = 1;
        league.PlayersPerTeam = 3;
        league.PlayersPerWeek = 2;
        league.GamesPerSeries = 3;
        weeklyResults.TotalColumn = 11;
        weeklyResults.ResultsColumnCount = 11;
        for (int t = 1; t <= 2; ++t) {
            league.RosterTable[t][0] = 10 * t;
            league.NameTable[10 * t] = FixedText("TEAM " + std::to_string(t), 20);
            for (int j = 1; j <= 3; ++j) {
                league.RosterTable[t][j] = 10 * t + j;
                league.NameTable[10 * t + j] = FixedText("P" + std::to_string(10 * t + j), 20);
            }
        }
        league.PairingList[1] = 1;
        league.PairingList[2] = 2;
    }
    void TearDown() override {
        weeklyResults.View = nullptr;
        LeagueTest::TearDown();
    }

    // Team 1 shown with two players' averages and handicaps in the grid, every game bowled.
    void ShowTeamOne(int average1, int average2, int handicap1 = 0, int handicap2 = 0) {
        weeklyResults.ShownTeam = 1;
        weeklyResults.OpponentSlot = 2;
        weeklyResults.ShownWeek = 5;  // a week other than the one to enter writes nothing
        league.WeeksProcessed = 0;
        view.SetCell(1, 4, std::to_string(average1));
        view.SetCell(2, 4, std::to_string(average2));
        view.SetCell(1, 2, std::to_string(handicap1));
        view.SetCell(2, 2, std::to_string(handicap2));
        for (int row : {1, 2}) {
            for (int column : {5, 7, 9}) view.SetCell(row, column, "100");
        }
    }

    TableView view;
};

TEST_F(WeeklyResultsLogic, NameListsKeepOrMakeBlanksAndReplaceCommas) {
    league.NameTable[12] = FixedText("SMITH, JO", 20);
    BuildMemberList(1);
    EXPECT_EQ(weeklyResults.MemberDropList, "SELECT TEAM MEMBER," + FixedText("P11", 20) + "," +
                                                FixedText("SMITH. JO", 20) + "," + FixedText("P13", 20));
    // A dropped team slot (roster slots 0 and 1 alike) offers no roving subs.
    league.TeamSlotCount = 3;
    league.RosterTable[3][0] = league.RosterTable[3][1] = 30;
    BuildRovingSubList();
    EXPECT_EQ(weeklyResults.RovingSubDropList, "SELECT ROVING SUB,P11,SMITH. JO,P13,P21,P22,P23");
    BuildSubList();
    EXPECT_EQ(weeklyResults.SubDropList, "SELECT SUB");
    league.SubCount = 1;
    league.SubList[1] = 40;
    league.NameTable[40] = FixedText("EXTRA", 20);
    BuildSubList();
    EXPECT_EQ(weeklyResults.SubDropList, "SELECT SUB,EXTRA");
}

TEST_F(WeeklyResultsLogic, ColumnsFollowTheGamesAndExtraStatistics) {
    // Three games and two extra statistics: games in 5, 7, 9, flags in 6, 8, 10, total 11, statistics 12, 13.
    weeklyResults.TotalColumn = 11;
    weeklyResults.ResultsColumnCount = 13;
    for (int c = 1; c <= 13; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(IsGameColumn(c), c == 5 || c == 7 || c == 9);
        EXPECT_EQ(IsIncompleteColumn(c), c == 6 || c == 8 || c == 10);
        EXPECT_EQ(IsExtraStatColumn(c), c >= 12);
    }
    weeklyResults.RowPlayerType[2] = 4;
    weeklyResults.RowNameIndex[2] = 12;
    weeklyResults.RowIncomplete[2][2] = 1;
    EXPECT_EQ(GetResultsCellValue(2, 1), 4);
    EXPECT_EQ(GetResultsCellValue(2, 3), 12);
    EXPECT_EQ(GetResultsCellValue(2, 8), 1);
    EXPECT_EQ(GetResultsCellValue(2, 6), 0);
    EXPECT_EQ(GetResultsCellValue(2, 5), 0);
}

TEST_F(WeeklyResultsLogic, DifferenceHandicapFromTheTwoLineupAverages) {
    league.HandicapPercent[2] = 80;
    league.HandicapMaximum[2] = 80;
    struct Case {
        int Own, Opponent, Handicap;
    };
    for (const Case& c : {Case{600, 700, 80}, Case{600, 690, 72}, Case{700, 600, 0}, Case{600, 600, 0},
                          Case{600, 800, 80}, Case{600, 650, 40}}) {
        EXPECT_EQ(DifferenceTeamHandicap(c.Own, c.Opponent), c.Handicap) << c.Own << " " << c.Opponent;
    }
}

TEST_F(WeeklyResultsLogic, TeamHandicapOfTheWeekByMethod) {
    league.HandicapPercent[2] = 80;
    league.HandicapMaximum[2] = 80;
    league.ScratchBase[2] = 700;
    struct Case {
        int Method;
        int Live;
        bool OpponentForfeited;
        int Expected;
    };
    // Averages 290 + 310 = 600; handicaps 7 + 5; opponent's lineup average 690; previous handicap 99.
    for (const Case& c :
         {Case{1, 1, false, 0}, Case{0, 1, false, 12}, Case{-1, 1, false, 80}, Case{-1, 0, false, 99},
          Case{-2, 1, false, 72}, Case{-2, 1, true, 0}, Case{-2, 0, false, 99}, Case{7, 1, false, 99}}) {
        SCOPED_TRACE(c.Method * 10 + c.Live);
        league.HandicapMethod = c.Method;
        weeklyResults.TeamTotalsLive = c.Live;
        weeklyResults.TeamAverageTotal[2] = 690;
        weeklyResults.TeamForfeited[2] = c.OpponentForfeited ? 1 : 0;
        league.TeamWeekHandicap[1] = 99;
        ShowTeamOne(290, 310, 7, 5);
        ComputeTeamTotals();
        EXPECT_EQ(league.TeamWeekHandicap[1], c.Expected);
        // The shown week is not the one to enter: its totals are never kept for the opponents' handicaps.
        EXPECT_EQ(weeklyResults.TeamAverageTotal[1], 0);
        // Handicap row and totals with handicap.
        EXPECT_EQ(view.Cell(4, 5), std::to_string(c.Expected));
        EXPECT_EQ(view.Cell(5, 5), std::to_string(200 + c.Expected));
        EXPECT_EQ(view.Cell(4, 11), std::to_string(3 * c.Expected));
        EXPECT_EQ(view.Cell(5, 11), std::to_string(600 + 3 * c.Expected));
    }
}

TEST_F(WeeklyResultsLogic, CompleteFlagAndTheEnteredCountOfThePastAndTheWeekToEnter) {
    league.HandicapMethod = 1;
    ShowTeamOne(150, 150);
    view.SetCell(2, 9, "0");
    ComputeTeamTotals();
    // Another week shows every team as entered.
    EXPECT_EQ(view.labels[0], "Results entered for 2 of the 2 teams");
    EXPECT_EQ(league.TeamWeekPoints[1], 0);
    EXPECT_EQ(view.Cell(1, 11), "300");
    EXPECT_EQ(view.Cell(2, 11), "200");
    EXPECT_EQ(view.Cell(3, 11), "500");

    // The week to enter counts the complete flags; a forfeit counts as complete with its zeros.
    program.DataPath = DataFile("");
    weeklyResults.ShownWeek = 1;
    league.TeamWeekPoints[2] = 1;
    ComputeTeamTotals();
    EXPECT_EQ(view.labels[0], "Results entered for 1 of the 2 teams");
    league.ScoreRecord.ForfeitFlag = 1;
    ComputeTeamTotals();
    EXPECT_EQ(view.labels[0], "Results entered for 2 of the 2 teams");
}

}  // namespace
