// The weekly results form's grid on a maximised window: its columns fit what their cells hold and the grid takes the
// room the window gives, whatever is typed into its cells.
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/qt_text.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "weekly/weekly_results_form.h"
#include "weekly/weekly_results_state.h"

namespace {

class WeeklyResultsLayoutTest : public FormTest<WeeklyResultsForm> {
protected:
    // Four teams of three bowlers, two bowling a week, three games; week 1 paired 1-2 and 3-4.
    void BuildLeague() {
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        program.AutoBackUp = 0;
        program.AwardPopups = 0;
        program.ToolTips = 0;
        league.LeagueName = "Tuesday Mixed";
        league.TeamCount = league.TeamSlotCount = 4;
        league.PairsPerWeek = 2;
        league.PlayersPerTeam = 3;
        league.PlayersPerWeek = 2;
        league.GamesPerSeries = 3;
        league.ExtraStatCount = 0;
        league.NameCount = 50;
        league.SubCount = 0;
        league.HandicapMethod = 1;
        league.PointsPerGameTeam = league.PointsPerSeriesTeam = 1;
        league.ScheduledWeeks = 2;
        league.WeeksProcessed = 0;
        for (int n = 0; n < league.NameCount; ++n) league.NameTable[static_cast<std::size_t>(n)] = FixedText("?", 20);
        for (int t = 1; t <= 4; ++t) {
            league.RosterTable[t][0] = 10 * t;
            league.NameTable[10 * t] = FixedText("TEAM " + std::to_string(t), 20);
            league.StatTable[10 * t][StatSexOrPosition] = static_cast<float>(t);
            for (int j = 1; j <= 3; ++j) {
                const int name = 10 * t + j;
                league.RosterTable[t][j] = name;
                league.NameTable[name] = FixedText("T" + std::to_string(t) + "P" + std::to_string(j), 20);
                auto& row = league.StatTable[name];
                row[StatStartingAverage] = row[StatCurrentAverage] = 150.0f;
                row[StatGamesPlayed] = 9;
                row[StatTotalPins] = 1350.0f;
                row[StatSexOrPosition] = 1;
            }
            league.LaneTable[t] = 10 + t;
        }
        for (int week = 1; week <= 2; ++week) {
            for (int t = 1; t <= 4; ++t) {
                for (int position = 1; position <= 2; ++position) {
                    league.ScoreRecord = PlayerWeekRecord{};
                    WriteScoreRecord(week, t, position, 10 * t + position);
                }
            }
            league.PairingList.fill(0);
            for (int slot = 1; slot <= 4; ++slot) league.PairingList[static_cast<std::size_t>(slot)] = slot;
            WriteScheduleWeek(week);
        }
        ASSERT_TRUE(SaveAllLeagueFiles());
        OpenLeague();
        services.Shown.clear();
    }

    kit::Grid* Grid() const { return form->ResultsGrid(); }
    static void Settle() { SettleEvents(); }
    void ClickCell(int row, int column) { ClickGridCell(Grid(), row, column); }
    void TypeInCell(int row, int column, const std::string& text) { TypeInGridCell(Grid(), row, column, text); }
    std::vector<int> ColumnWidths() const {
        std::vector<int> widths;
        for (int c = 1; c <= Grid()->Columns(); ++c) widths.push_back(Grid()->ColumnWidth(c));
        return widths;
    }
    // The Total column's right edge lies inside what the grid shows, with no part of the grid scrolled away.
    bool TotalInSight() const {
        const int total = weeklyResults.TotalColumn - 1;
        return Grid()->horizontalScrollBar()->value() == 0 &&
               Grid()->columnViewportPosition(total) + Grid()->columnWidth(total) <= Grid()->viewport()->width();
    }
};

// Wide entries typed into the game cells leave the columns as wide as the scores stored there need, and Total in sight.
TEST_F(WeeklyResultsLayoutTest, WideEntriesTypedIntoGameCellsLeaveTheColumnsAndTotalAsTheyWere) {
    BuildLeague();
    CreateForm();
    Settle();
    ASSERT_TRUE(form->isMaximized());
    const std::vector<int> opened = ColumnWidths();
    ASSERT_TRUE(TotalInSight());
    const std::vector<std::string> entries = {"150.7", "-150", "12abc"};
    for (std::size_t g = 0; g < entries.size(); ++g) TypeInCell(1, 2 * static_cast<int>(g) + 5, entries[g]);
    for (std::size_t g = 0; g < entries.size(); ++g) {
        const std::string stored = Grid()->Cell(1, 2 * static_cast<int>(g) + 5);
        EXPECT_LE(stored.size(), 3u) << entries[g] << " stored as " << stored;
    }
    EXPECT_EQ(ColumnWidths(), opened);
    EXPECT_TRUE(TotalInSight());
}

// A column that its stored text widens makes the grid wider where the window has room, so that Total stays in sight.
TEST_F(WeeklyResultsLayoutTest, AColumnWidenedByItsTextWidensTheGridWithinTheWindow) {
    BuildLeague();
    CreateForm();
    Settle();
    ASSERT_TRUE(form->isMaximized());
    const int before = Grid()->width();
    Grid()->SetCell(Grid()->Rows(), 3, std::string(30, 'N'));
    Settle();
    ASSERT_LE(Grid()->FullWidth(), form->Client()->width());
    EXPECT_GT(Grid()->width(), before);
    EXPECT_EQ(Grid()->width(), Grid()->FullWidth());
    EXPECT_TRUE(TotalInSight());
}

}  // namespace
