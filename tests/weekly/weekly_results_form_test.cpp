// The weekly results form driven offscreen on a small league: opening the week to enter, lineups and scores
// typed through the grid's notifications, the cell rules, forfeits, past weeks, and the ways out of the form
// with and without processing the week.
#include "weekly/weekly_results_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/actions.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/qt_print_device.h"
#include "kit/qt_text.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "setup/teams_swaps.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "support/wheel.h"
#include "weekly/recap_print_form.h"
#include "weekly/weekly_results_state.h"

namespace {

using Texts = std::vector<std::string>;

// Name indices: team t's own row is 10 x t, its roster slot j is 10 x t + j.
int TeamRow(int team) {
    return 10 * team;
}
int Bowler(int team, int slot) {
    return 10 * team + slot;
}
std::string Name20(const std::string& text) {
    return FixedText(text, 20);
}

// Every column's width, from the first.
std::vector<int> ColumnWidths(const kit::Grid* grid) {
    std::vector<int> widths;
    for (int c = 1; c <= grid->Columns(); ++c) widths.push_back(grid->ColumnWidth(c));
    return widths;
}

// The Total column's right edge lies inside what the grid shows, with no part of the grid scrolled away.
bool TotalInSight(const kit::Grid* grid) {
    const int total = weeklyResults.TotalColumn - 1;
    return grid->horizontalScrollBar()->value() == 0 &&
           grid->columnViewportPosition(total) + grid->columnWidth(total) <= grid->viewport()->width();
}

class WeeklyResultsFormTest : public FormTest<WeeklyResultsForm> {
protected:
    // Four teams of three bowlers, two bowling a week, scratch scoring with a point a game and a point for the
    // series; weeks 1 and 2 paired (1-2, 3-4 and 1-3, 2-4), week 3 still TBD. Teams 1 and 3 average 150, teams 2
    // and 4 average 140.
    void BuildLeague(int games = 3, int extras = 0) {
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        program.AutoBackUp = 0;
        program.AwardPopups = 0;
        program.ToolTips = 0;
        league.LeagueName = "Tuesday Mixed";
        league.TeamCount = league.TeamSlotCount = 4;
        league.PairsPerWeek = 2;
        league.PlayersPerTeam = 3;
        league.PlayersPerWeek = 2;
        league.GamesPerSeries = games;
        league.ExtraStatCount = extras;
        for (int k = 0; k < extras; ++k)
            league.ExtraStatAbbrevs[static_cast<std::size_t>(k)] = FixedText("XS" + std::to_string(k + 1), 5);
        league.NameCount = 50;
        league.SubCount = 0;
        league.HandicapMethod = 1;
        league.PointsPerGameTeam = league.PointsPerSeriesTeam = 1;
        league.PointsPerGamePlayer = league.PointsPerSeriesPlayer = 0;
        league.MatchPointOptions = {0, 0};
        league.HighGamePoints = 0;
        league.ScheduledWeeks = 3;
        league.WeeksProcessed = 0;
        for (int n = 0; n < league.NameCount; ++n) league.NameTable[static_cast<std::size_t>(n)] = Name20("?");
        for (int t = 1; t <= 4; ++t) {
            league.RosterTable[t][0] = TeamRow(t);
            league.NameTable[TeamRow(t)] = Name20("TEAM " + std::to_string(t));
            league.StatTable[TeamRow(t)][StatSexOrPosition] = static_cast<float>(t);
            for (int j = 1; j <= 3; ++j) {
                const int name = Bowler(t, j);
                league.RosterTable[t][j] = name;
                league.NameTable[name] = Name20("T" + std::to_string(t) + "P" + std::to_string(j));
                auto& row = league.StatTable[name];
                row[StatStartingAverage] = row[StatCurrentAverage] = t % 2 == 1 ? 150.0f : 140.0f;
                row[StatGamesPlayed] = 9;
                row[StatTotalPins] = row[StatCurrentAverage] * 9;
                row[StatSexOrPosition] = 1;
            }
            league.LaneTable[t] = 10 + t;
        }
        // Every roster player has a lineup record of each week to come, as adding a player writes them.
        for (int week = 1; week <= 3; ++week) {
            for (int t = 1; t <= 4; ++t) {
                for (int position = 1; position <= 2; ++position) {
                    league.ScoreRecord = PlayerWeekRecord{};
                    WriteScoreRecord(week, t, position, Bowler(t, position));
                }
            }
        }
        WriteWeek(1, {1, 2, 3, 4});
        WriteWeek(2, {1, 3, 2, 4});
        WriteWeek(3, {101, 101, 101, 101});
        ASSERT_TRUE(SaveAllLeagueFiles());
        OpenLeague();
        ASSERT_EQ(league.TeamCount, 4);
        services.Shown.clear();
    }

    void WriteWeek(int week, std::vector<int> pairings) {
        league.PairingList.fill(0);
        league.TeamWeekPoints.fill(0);
        league.TeamWeekHandicap.fill(0);
        for (std::size_t i = 0; i < pairings.size(); ++i) league.PairingList[i + 1] = pairings[i];
        WriteScheduleWeek(week);
    }

    void OpenForm() {
        form = std::make_unique<WeeklyResultsForm>();
        ASSERT_TRUE(form->Create());
    }

    kit::Grid* Grid() const { return form->ResultsGrid(); }
    std::pair<int, int> CursorCell() const { return GridCursor(*Grid()); }
    std::string Cell(int row, int column) const { return Grid()->Cell(row, column); }

    // A typed entry as the grid reports it: the text is committed into the cell, the cursor moves on to the next
    // cell, and the grid's notification is handled when the event loop turns.
    void Enter(int row, int column, const std::string& text) {
        Grid()->item(row - 1, column - 1)->setText(kit::ToQt(text));
        Grid()->SelectCell(row, std::min(column + 1, Grid()->Columns()));
        QCoreApplication::processEvents();
    }
    // A choice from a list column's drop-down, made through the grid's editor; the cursor then moves on.
    void Choose(int row, int column, const std::string& text) {
        const QModelIndex index = Grid()->model()->index(row - 1, column - 1);
        QAbstractItemDelegate* delegate = Grid()->itemDelegate();
        std::unique_ptr<QWidget> editor(delegate->createEditor(Grid()->viewport(), QStyleOptionViewItem(), index));
        auto* list = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(list, nullptr);
        const int item = list->findText(kit::ToQt(text));
        ASSERT_GE(item, 0) << text;
        list->setCurrentIndex(item);
        delegate->setModelData(editor.get(), Grid()->model(), index);
        Grid()->SelectCell(row, column + 1);
        QCoreApplication::processEvents();
    }
    // The cursor arrives on a cell: the text it finds is the one a refused entry restores.
    void Arrive(int row, int column) {
        Grid()->SelectCell(row, column);
        weeklyResults.PriorCellText = Cell(row, column);
    }
    void EnterScores(int row, std::vector<int> scores) {
        for (std::size_t g = 0; g < scores.size(); ++g) {
            const int column = 2 * static_cast<int>(g) + 5;
            Arrive(row, column);
            Enter(row, column, std::to_string(scores[g]));
        }
    }
    // The grid asks for its data to be saved as the focus leaves it for the list.
    void ChooseTeam(int position) {
        form->GridNotify(GridSaveNotification, 1, 1);
        form->ResultsCombo(0)->showPopup();
        form->ResultsCombo(0)->Select(position);
        form->ResultsCombo(0)->hidePopup();
    }
    void ChooseWeek(int position) {
        form->ResultsCombo(1)->showPopup();
        form->ResultsCombo(1)->Select(position);
        form->ResultsCombo(1)->hidePopup();
    }
    Texts ListItems(int index) const {
        Texts items;
        for (int i = 0; i < form->ResultsCombo(index)->count(); ++i)
            items.push_back(kit::FromQt(form->ResultsCombo(index)->itemText(i)));
        return items;
    }
    std::string EnteredLine() const { return kit::FromQt(form->ResultsLabel(0)->text()); }

    // Every team of week 1 bowls 150 (teams 1, 3) or 140 (teams 2, 4) in every game, through the team list.
    void EnterWholeWeek() {
        for (int position = 0; position < 4; ++position) {
            ChooseTeam(position);
            const int team = weeklyResults.ShownTeam;
            const int score = team % 2 == 1 ? 150 : 140;
            for (int row = 1; row <= 2; ++row) EnterScores(row, {score, score, score});
        }
    }

    // The user's own ways into the grid: the form active with the focus in the grid, a click on a cell, keys to
    // whatever has the focus, and the turns of the event loop that handle what the grid reported.
    void MakeActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        Grid()->setFocus();
    }
    static void Settle() { SettleEvents(); }
    static void Press(Qt::Key key) { PressKey(key); }
    void ClickCell(int row, int column) { ClickGridCell(Grid(), row, column); }
    void TypeInCell(int row, int column, const std::string& text) { TypeInGridCell(Grid(), row, column, text); }
    // A list cell's editor as the user opens it: a click on the cell and F2.
    QComboBox* OpenListEditor(int row, int column) {
        ClickCell(row, column);
        Press(Qt::Key_F2);
        return qobject_cast<QComboBox*>(Grid()->indexWidget(Grid()->model()->index(row - 1, column - 1)));
    }
    static Texts Offered(const QComboBox* list) {
        Texts items;
        for (int i = 0; i < list->count(); ++i) items.push_back(kit::FromQt(list->itemText(i)));
        return items;
    }
    // Drops the editor's list down, goes to the item with the arrow keys, takes it with Enter and leaves the cell
    // with Tab.
    void PickItem(QComboBox* list, int item) {
        list->showPopup();
        QAbstractItemView* items = list->view();
        QTest::keyClick(items, Qt::Key_Home);
        for (int i = 0; i < item; ++i) QTest::keyClick(items, Qt::Key_Down);
        QTest::keyClick(items, Qt::Key_Return);
        ASSERT_EQ(list->currentIndex(), item);
        QTest::keyClick(list, Qt::Key_Tab);
        Settle();
    }
    void PickInCell(int row, int column, const std::string& text) {
        QComboBox* list = OpenListEditor(row, column);
        ASSERT_NE(list, nullptr);
        const int item = list->findText(kit::ToQt(text));
        ASSERT_GE(item, 0) << text << " is not offered";
        PickItem(list, item);
    }

    void TypeWithoutEntering(const std::string& text);
    // A new league whose team 1 has a vacancy in its second roster place, saved, with the form open on team 1.
    void OpenWeekWithAVacancyInTeamOne();
    // Cancel closes the form; then fill gives the vacancy's place to a bowler, the league is saved, and scores holds
    // the score file as it then is.
    void CancelThenFillThePlace(const std::function<void()>& fill, std::string& scores);
    PlayerWeekRecord StoredRecord(int week, int team, int position, int& name) {
        name = -99;
        ReadScoreRecord(week, team, position, name);
        return league.ScoreRecord;
    }
};

TEST_F(WeeklyResultsFormTest, OpeningShowsTheWeekToEnterWithTheFirstTeamOfItsPairings) {
    BuildLeague();
    league.StatTable[Bowler(4, 2)][StatHandicap] = 12;
    OpenForm();
    EXPECT_EQ(kit::FromQt(form->windowTitle()), "TUESDAY MIXED -- WEEKLY RESULTS");
    EXPECT_EQ(kit::FromQt(form->ResultsCheck(0)->text()), "Incomplete Frames");
    EXPECT_EQ(ListItems(0), (Texts{Name20("TEAM 1"), Name20("TEAM 2"), Name20("TEAM 3"), Name20("TEAM 4")}));
    // The week list ends before the first TBD week.
    EXPECT_EQ(ListItems(1), (Texts{"01", "02"}));
    EXPECT_EQ(form->ResultsCombo(1)->Selected(), 0);
    EXPECT_EQ(weeklyResults.ShownTeam, 1);
    EXPECT_EQ(weeklyResults.SessionAtOpen, 1);
    EXPECT_EQ(weeklyResults.ResultsFormReady, 1);
    EXPECT_EQ(weeklyResults.TeamTotalsLive, 1);
    EXPECT_EQ(kit::FromQt(form->ResultsEdit(1)->text()), Name20("TEAM 2"));
    EXPECT_EQ(kit::FromQt(form->ResultsLabel(5)->text()), "Lane 11");
    EXPECT_EQ(kit::FromQt(form->ResultsLabel(6)->text()), "Lane 12");
    EXPECT_EQ(EnteredLine(), "Results entered for 0 of the 4 teams");
    // An empty date shows today's.
    EXPECT_EQ(kit::FromQt(form->ResultsEdit(0)->text()), "12-17-26");

    // 3 games, no extra statistics: 11 columns; two players and the three total rows.
    ASSERT_EQ(Grid()->Columns(), 11);
    ASSERT_EQ(Grid()->Rows(), 5);
    const Texts headers = {"Player Type", "Hcp", "Player Name", "Avg", "Gm1", "I", "Gm2", "I", "Gm3", "I", "Total"};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(Cell(0, c), headers[static_cast<std::size_t>(c - 1)]);
    EXPECT_EQ(Cell(1, 1), "Regular");
    EXPECT_EQ(Cell(1, 3), Name20("T1P1"));
    EXPECT_EQ(Cell(2, 3), Name20("T1P2"));
    EXPECT_EQ(Cell(1, 4), "150");
    EXPECT_EQ(Cell(1, 2), "0");
    EXPECT_EQ(Cell(3, 3), "SUB TOTAL");
    EXPECT_EQ(Cell(4, 3), "HANDICAP");
    EXPECT_EQ(Cell(5, 3), "TOTAL WITH HANDICAP");
    EXPECT_EQ(Grid()->RowHighlight(2), -1);
    EXPECT_EQ(Grid()->RowHighlight(1), 0);
    EXPECT_EQ(Grid()->ColumnFormat(6).Kind, kit::GridCheck);
    EXPECT_TRUE(Grid()->ColumnFormat(2).Locked);
    EXPECT_EQ(Grid()->ColumnFormat(1).ListItems, "Regular,Substitute,Roving Sub,Vacancy,Regular - Absent,Forfeit");
    EXPECT_EQ(Grid()->ColumnFormat(3).ListItems,
              "SELECT TEAM MEMBER," + Name20("T1P1") + "," + Name20("T1P2") + "," + Name20("T1P3"));
    // Loading every team wrote each lineup with its player's current handicap.
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 4, 2, name).WeekHandicap, 12);
    EXPECT_EQ(name, Bowler(4, 2));
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(WeeklyResultsFormTest, AWholeWeekEnteredThroughTheGridIsProcessedAndSaved) {
    BuildLeague();
    OpenForm();
    // The first score goes through the grid's own signal, as typing does.
    Arrive(1, 5);
    Grid()->SelectCell(1, 7);
    Grid()->item(0, 4)->setText("150");
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(1, 11), "150");
    EXPECT_EQ(Cell(3, 5), "150");

    EnterWholeWeek();
    EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
    // Team 3's second place is bowled by team 1's third bowler, who sits out for team 1, as a roving sub.
    ChooseTeam(2);
    ASSERT_EQ(weeklyResults.ShownTeam, 3);
    league.PointsPerGamePlayer = 1;
    Arrive(2, 1);
    Choose(2, 1, "Roving Sub");
    EXPECT_EQ(Cell(2, 3), "SELECT FROM LIST");
    Choose(2, 3, "T1P3");
    EXPECT_EQ(Cell(2, 3), "T1P3");
    EXPECT_EQ(Cell(2, 4), "150");
    EnterScores(2, {150, 150, 150});
    EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
    ChooseTeam(0);
    EXPECT_EQ(Cell(1, 11), "450");
    EXPECT_EQ(Cell(3, 11), "900");
    EXPECT_EQ(Cell(5, 11), "900");
    form->ResultsEdit(0)->setText("12-01-26");

    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdYes, "PROCESS WEEKLY RESULTS");
    form->ResultsButton(0)->click();

    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    // A save the grid asks for on the way out writes nothing over the processed week.
    const std::string processed = ReadBytes(DataFile("Tuesday.DT5"));
    form->GridNotify(GridSaveNotification, 1, 1);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT5")), processed);
    EXPECT_EQ(services.Shown[1].Text,
              "Looks like all the scores are entered. Do you want to process all the scores and update the statistics "
              "now?");
    EXPECT_EQ(services.Shown[1].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    EXPECT_TRUE(services.AllUsed());
    // The league was saved with the new count and read back.
    EXPECT_EQ(league.WeeksProcessed, 1);
    EXPECT_EQ(GetWeekDate(1), "12-01-26");
    // Team 1 won every game and the series: 4 points, stored doubled in the schedule record.
    ReadScheduleWeek(1);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[1], 4);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[2], 0);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[3], 4);
    const std::string schedule = ReadBytes(DataFile("Tuesday.DT4"));
    ASSERT_GE(schedule.size(), 24u);
    EXPECT_EQ(schedule.substr(0, 6), std::string("\x01\x00\x08\x00\x00\x00", 6));
    // The lineup records: name, type Regular, three games.
    int name = 0;
    const PlayerWeekRecord record = StoredRecord(1, 2, 1, name);
    EXPECT_EQ(name, Bowler(2, 1));
    EXPECT_EQ(record.PlayerType, PlayerRegular);
    EXPECT_EQ(record.GameScores[0], 140);
    EXPECT_EQ(record.GameScores[2], 140);
    EXPECT_EQ(record.GameScores[3], 0);
    // The computation stored points won in the records.
    EXPECT_GT(StoredRecord(1, 1, 1, name).WeekPoints, 0);
    const PlayerWeekRecord rover = StoredRecord(1, 3, 2, name);
    EXPECT_EQ(name, Bowler(1, 3));
    EXPECT_EQ(rover.PlayerType, PlayerRovingSub);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 3)][StatGamesPlayed], 12);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(3, 2)][StatGamesPlayed], 9);
    // Statistics of the week, in memory and in the statistics file.
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatGamesPlayed], 12);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatTotalPins], 1800);
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], 4);
    ReadSessionStatistics(1);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(2, 2)][StatTotalPins], 140 * 12);
}

// A click whose press and release arrive together: nothing queued in between has run.
void ClickAtOnce(QWidget* control) {
    const QPointF centre(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, control->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

TEST_F(WeeklyResultsFormTest, AScoreRefusedInTheCellEditorStopsOkAndTheNextClickProcessesTheWeek) {
    BuildLeague();
    OpenForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    EnterWholeWeek();
    const int team = weeklyResults.ShownTeam;
    const int prior = team % 2 == 1 ? 150 : 140;
    Grid()->setFocus();
    Arrive(1, 5);
    Grid()->editItem(Grid()->item(0, 4));
    auto* editor = Grid()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("350");
    // The score over the maximum is refused as the click settles it: the week is not processed.
    ClickAtOnce(form->ResultsButton(0));
    EXPECT_FALSE(form->CloseRequested());
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_EQ(Cell(1, 5), std::to_string(prior));
    EXPECT_TRUE(services.Shown.empty());
    // A score the form takes does not stop it.
    Arrive(1, 5);
    Grid()->editItem(Grid()->item(0, 4));
    editor = qobject_cast<QLineEdit*>(Grid()->indexWidget(Grid()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("201");
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdYes, "PROCESS WEEKLY RESULTS");
    ClickAtOnce(form->ResultsButton(0));
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.WeeksProcessed, 1);
    int name = 0;
    EXPECT_EQ(StoredRecord(1, team, 1, name).GameScores[0], 201);
    EXPECT_EQ(name, Bowler(team, 1));
}

// A score over the maximum typed with the keys, its editor still open, is refused as an action settles it: the
// action is held back, and the user hears so. The same action then runs.
TEST_F(WeeklyResultsFormTest, AnActionHeldBackByARefusedScoreBeeps) {
    struct Case {
        const char* Name;
        std::function<void(WeeklyResultsForm&)> Act;
        std::function<bool(WeeklyResultsForm&)> Ran;
    };
    const Case cases[] = {
        {"OK", [](WeeklyResultsForm& f) { QTest::mouseClick(f.ResultsButton(0), Qt::LeftButton); },
         [](WeeklyResultsForm& f) { return f.CloseRequested(); }},
        {"Cancel", [](WeeklyResultsForm& f) { QTest::mouseClick(f.ResultsButton(1), Qt::LeftButton); },
         [](WeeklyResultsForm& f) { return f.CloseRequested(); }},
        {"close box", [](WeeklyResultsForm& f) { f.close(); }, [](WeeklyResultsForm& f) { return f.CloseRequested(); }},
        {"Opponent", [](WeeklyResultsForm& f) { QTest::mouseClick(f.ResultsButton(2), Qt::LeftButton); },
         [](WeeklyResultsForm&) { return weeklyResults.ShownTeam == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        form.reset();
        BuildLeague();
        OpenForm();
        MakeActive();
        ASSERT_EQ(weeklyResults.ShownTeam, 1);
        services.Beeps = 0;
        ClickCell(1, 5);
        for (char key : std::string("350")) QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(Grid()->EditorOpen());
        c.Act(*form);
        EXPECT_FALSE(c.Ran(*form));
        EXPECT_EQ(Cell(1, 5), "0");
        EXPECT_EQ(services.Beeps, 1);
        EXPECT_TRUE(services.Shown.empty());
        // OK then leaves without processing: the week is not complete.
        if (std::string(c.Name) == "OK") {
            services.ExpectBox(kit::IdNo, "CREATE BackUp?");
            services.ExpectBox(kit::IdOk, "MISSING RESULTS");
        }
        c.Act(*form);
        EXPECT_TRUE(c.Ran(*form));
        EXPECT_EQ(services.Beeps, 1);
        EXPECT_TRUE(services.AllUsed());
    }
}

// Game 1 of the first bowler typed with the keys and not yet entered: the cell editor is still open.
void WeeklyResultsFormTest::TypeWithoutEntering(const std::string& text) {
    MakeActive();
    ClickCell(1, 5);
    for (char key : text) QTest::keyClick(QApplication::focusWidget(), key);
    Settle();
    ASSERT_TRUE(Grid()->EditorOpen());
}

TEST_F(WeeklyResultsFormTest, TheWheelOverTheTeamListLeavesAScoreBeingTypedAndTheTeamAsTheyAre) {
    BuildLeague();
    OpenForm();
    const int team = weeklyResults.ShownTeam;
    TypeWithoutEntering("155");
    QWidget* editor = QApplication::focusWidget();
    kit::ComboBox* teams = form->ResultsCombo(0);
    for (bool down : {true, false}) {
        TurnWheelOver(teams, down);
        Settle();
        EXPECT_EQ(weeklyResults.ShownTeam, team);
        EXPECT_EQ(teams->Selected(), 0);
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
    // The entry goes on where it was left.
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Cell(1, 5), "155");
}

// The team list reached with the mouse while a score is being typed: the click takes the focus from the cell editor,
// and the typed score is saved to its own team before the list acts, whether another team or the same one loads.
TEST_F(WeeklyResultsFormTest, AScoreTypedBeforeTheTeamListIsOpenedIsSavedToItsOwnTeam) {
    const struct {
        const char* Way;
        std::vector<Qt::Key> Keys;
        bool OtherTeam;
    } ways[] = {{"Down and Enter in the list", {Qt::Key_Down, Qt::Key_Return}, true},
                {"the list closed with Escape", {Qt::Key_Escape}, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        form.reset();
        BuildLeague();
        OpenForm();
        const int team = weeklyResults.ShownTeam;
        TypeWithoutEntering("155");
        kit::ComboBox* teams = form->ResultsCombo(0);
        QTest::mouseClick(teams, Qt::LeftButton);
        ASSERT_TRUE(teams->view()->isVisible());
        for (Qt::Key key : way.Keys) QTest::keyClick(teams->view(), key);
        Settle();
        EXPECT_FALSE(teams->view()->isVisible());
        EXPECT_EQ(weeklyResults.ShownTeam != team, way.OtherTeam);
        int name = 0;
        EXPECT_EQ(StoredRecord(1, team, 1, name).GameScores[0], 155);
        EXPECT_EQ(name, Bowler(team, 1));
        if (!way.OtherTeam) {
            EXPECT_EQ(Cell(1, 5), "155");
        }
    }
}

TEST_F(WeeklyResultsFormTest, ScoresAboveTheMaximumAreRefusedAndTypedNumbersTakeTheirWholeMagnitude) {
    BuildLeague(3, 1);
    OpenForm();
    ASSERT_EQ(Grid()->Columns(), 12);
    EXPECT_EQ(Cell(0, 12), "XS1  ");
    struct Case {
        const char* Typed;
        const char* Stored;
    };
    EnterScores(1, {200});
    for (const Case& c : {Case{"301", "200"}, Case{"-150", "150"}, Case{"187.9", "187"}, Case{"300", "300"}}) {
        Arrive(1, 5);
        Enter(1, 5, c.Typed);
        EXPECT_EQ(Cell(1, 5), c.Stored) << c.Typed;
    }
    // Extra statistics: 63 is the most.
    Arrive(1, 12);
    Enter(1, 12, "63");
    EXPECT_EQ(Cell(1, 12), "63");
    services.ExpectBox(kit::IdOk, "OUT OF RANGE");
    Arrive(1, 12);
    Enter(1, 12, "64");
    EXPECT_EQ(services.Shown.back().Text,
              "Extra statistics must be between 0 and 63. See the help file for more information on this.");
    EXPECT_EQ(Cell(1, 12), "63");
    EXPECT_EQ(Cell(3, 12), "63");
    // Saving writes what the grid holds.
    form->GridNotify(GridSaveNotification, 1, 1);
    int name = 0;
    const PlayerWeekRecord record = StoredRecord(1, 1, 1, name);
    EXPECT_EQ(record.GameScores[0], 300);
    EXPECT_EQ(record.ExtraStatValues[0], 63);
}

TEST_F(WeeklyResultsFormTest, CursorSkipsLockedAndFlagColumnsAndFlagsAreStoredAsAMask) {
    BuildLeague();
    OpenForm();
    Arrive(1, 5);
    Enter(1, 5, "150");  // the grid moved to the flag column 6: skipped to game 2
    int row = 0;
    int column = 0;
    Grid()->CurrentCell(row, column);
    EXPECT_EQ(column, 7);
    // From the last game the cursor passes the flag and total columns to the next row's first column.
    Arrive(1, 9);
    Enter(1, 9, "150");
    Grid()->CurrentCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);

    // With the box unchecked a click on a flag sets none: the cursor moves on past it.
    MakeActive();
    ClickCell(1, 5);
    ClickCell(1, 6);
    EXPECT_EQ(weeklyResults.RowIncomplete[1][1], 0);
    EXPECT_EQ(Cell(1, 6), "0");
    Grid()->CurrentCell(row, column);
    EXPECT_EQ(column, 7);

    // With the incomplete-frames box checked the flags are entered per game.
    form->ResultsCheck(0)->setChecked(true);
    for (int flagColumn : {6, 10}) {
        Grid()->SelectCell(1, flagColumn);
        Grid()->item(0, flagColumn - 1)->setCheckState(Qt::Checked);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(weeklyResults.RowIncomplete[1][1], 1);
    EXPECT_EQ(weeklyResults.RowIncomplete[1][2], 0);
    EXPECT_EQ(weeklyResults.RowIncomplete[1][3], 1);
    form->GridNotify(GridSaveNotification, 1, 1);
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).IncompleteGames, 5);
}

// A key with its modifiers, as the user presses it.
struct Keystroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// Every move of the cursor by the user, with the keys into the focused grid or a click, and with or without a score
// typed first, stops past the handicap, average and total columns and, while incomplete frames are not entered, past
// the flag columns; the grid's cursor leaves the total rows for the first player row.
TEST_F(WeeklyResultsFormTest, EveryCursorMoveStopsOnlyInCellsThatAreTypedInto) {
    // Columns: 1 type, 2 Hcp, 3 name, 4 Avg, 5 Gm1, 6 I, 7 Gm2, 8 I, 9 Gm3, 10 I, 11 Total, 12 XS1; rows 1 and 2.
    const Keystroke tab{Qt::Key_Tab};
    const Keystroke backTab{Qt::Key_Backtab, Qt::ShiftModifier};
    const Keystroke enter{Qt::Key_Return};
    const Keystroke left{Qt::Key_Left};
    const Keystroke right{Qt::Key_Right};
    const Keystroke down{Qt::Key_Down};
    const Keystroke up{Qt::Key_Up};
    struct Case {
        const char* Label;
        bool Incomplete;
        int FromRow, FromColumn;
        // Typed into the first cell before the move; empty for none.
        const char* Typed;
        std::vector<Keystroke> Keys;
        // A click ends the move instead, when given.
        int ClickRow, ClickColumn;
        int ToRow, ToColumn;
    };
    const Case cases[] = {
        {"Tab from game 1", false, 1, 5, "", {tab}, 0, 0, 1, 7},
        {"155 Tab from game 1", false, 1, 5, "155", {tab}, 0, 0, 1, 7},
        {"Shift+Tab from game 1", false, 1, 5, "", {backTab}, 0, 0, 1, 3},
        {"155 Shift+Tab from game 1", false, 1, 5, "155", {backTab}, 0, 0, 1, 3},
        {"Right from the player type", false, 1, 1, "", {right}, 0, 0, 1, 3},
        {"Left from the name", false, 1, 3, "", {left}, 0, 0, 1, 1},
        {"Right from the name", false, 1, 3, "", {right}, 0, 0, 1, 5},
        {"Left from game 2", false, 1, 7, "", {left}, 0, 0, 1, 5},
        {"Right from game 3", false, 1, 9, "", {right}, 0, 0, 1, 12},
        {"Tab from game 3", false, 1, 9, "", {tab}, 0, 0, 1, 12},
        {"155 Tab from game 3", false, 1, 9, "155", {tab}, 0, 0, 1, 12},
        {"Shift+Tab from the statistic", false, 1, 12, "", {backTab}, 0, 0, 1, 9},
        {"7 Shift+Tab from the statistic", false, 1, 12, "7", {backTab}, 0, 0, 1, 9},
        {"Tab from the statistic", false, 1, 12, "", {tab}, 0, 0, 2, 1},
        {"Shift+Tab from the second type", false, 2, 1, "", {backTab}, 0, 0, 1, 12},
        {"Tab from the second row's statistic", false, 2, 12, "", {tab}, 0, 0, 1, 1},
        {"7 Tab from the second row's statistic", false, 2, 12, "7", {tab}, 0, 0, 1, 1},
        {"Down from game 1", false, 1, 5, "", {down}, 0, 0, 2, 5},
        {"155 Down from game 1", false, 1, 5, "155", {down}, 0, 0, 2, 5},
        {"Down from the last player row", false, 2, 5, "", {down}, 0, 0, 1, 5},
        {"Up from the second row", false, 2, 7, "", {up}, 0, 0, 1, 7},
        {"Enter from game 1", false, 1, 5, "", {enter}, 0, 0, 1, 7},
        {"155 Enter from game 1", false, 1, 5, "155", {enter}, 0, 0, 1, 7},
        {"155 Enter from game 3", false, 1, 9, "155", {enter}, 0, 0, 1, 12},
        {"Enter from the player type", false, 1, 1, "", {enter}, 0, 0, 1, 3},
        {"a click on Hcp from the type", false, 1, 1, "", {}, 1, 2, 1, 3},
        {"a click on Avg from the name", false, 1, 3, "", {}, 1, 4, 1, 5},
        {"a click on a flag from game 1", false, 1, 5, "", {}, 1, 6, 1, 7},
        {"155 and a click on a flag from game 1", false, 1, 5, "155", {}, 1, 6, 1, 7},
        {"a click on a flag from game 2", false, 1, 7, "", {}, 1, 6, 1, 5},
        {"a click on the total from game 3", false, 1, 9, "", {}, 1, 11, 1, 12},
        {"a click on the next row's Hcp from game 1", false, 1, 5, "", {}, 2, 2, 2, 3},
        {"a click on the Hcp from the next row", false, 2, 5, "", {}, 1, 2, 1, 1},
        {"Shift+Tab from the first type", false, 1, 1, "", {backTab}, 0, 0, 2, 12},
        {"a click on a total row", false, 2, 7, "", {}, 3, 7, 1, 7},
        {"Tab from game 1, flags entered", true, 1, 5, "", {tab}, 0, 0, 1, 6},
        {"155 Enter from game 1, flags entered", true, 1, 5, "155", {enter}, 0, 0, 1, 6},
        {"Shift+Tab from game 2, flags entered", true, 1, 7, "", {backTab}, 0, 0, 1, 6},
        {"Right from game 1, flags entered", true, 1, 5, "", {right}, 0, 0, 1, 6},
        {"Tab, Tab from game 3, flags entered", true, 1, 9, "", {tab, tab}, 0, 0, 1, 12},
        {"Shift+Tab from game 1, flags entered", true, 1, 5, "", {backTab}, 0, 0, 1, 3},
        {"Right from the type, flags entered", true, 1, 1, "", {right}, 0, 0, 1, 3},
    };
    BuildLeague(3, 1);
    OpenForm();
    MakeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        if (form->ResultsCheck(0)->isChecked() != c.Incomplete)
            QTest::mouseClick(form->ResultsCheck(0), Qt::LeftButton);
        ASSERT_EQ(form->ResultsCheck(0)->isChecked(), c.Incomplete);
        ClickCell(c.FromRow, c.FromColumn);
        int row = 0;
        int column = 0;
        Grid()->CurrentCell(row, column);
        ASSERT_EQ(row, c.FromRow);
        ASSERT_EQ(column, c.FromColumn);
        const std::string before = Cell(c.FromRow, c.FromColumn);
        for (const char* key = c.Typed; *key != '\0'; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
        for (const Keystroke& key : c.Keys) {
            QTest::keyClick(QApplication::focusWidget(), key.Key, key.Modifiers);
            Settle();
        }
        if (c.ClickRow > 0) ClickCell(c.ClickRow, c.ClickColumn);
        Settle();
        Grid()->CurrentCell(row, column);
        EXPECT_EQ(row, c.ToRow);
        EXPECT_EQ(column, c.ToColumn);
        EXPECT_EQ(Cell(c.FromRow, c.FromColumn), *c.Typed != '\0' ? std::string(c.Typed) : before);
        // The keys that follow go into the cell the cursor stopped in.
        EXPECT_EQ(Grid()->hasFocus() || Grid()->EditorOpen(), true);
        if (c.Incomplete) continue;
        // No flag was set on the way.
        for (int r = 1; r <= 2; ++r) {
            for (int g = 1; g <= 3; ++g) {
                EXPECT_EQ(Cell(r, 2 * g + 4), "0") << r << "," << g;
                EXPECT_EQ(weeklyResults.RowIncomplete[r][g], 0) << r << "," << g;
            }
        }
    }
    form->GridNotify(GridSaveNotification, 1, 1);
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).IncompleteGames, 0);
}

// Flags set while incomplete frames were entered stay set when the box is unchecked, and stay the user's to clear:
// the cursor stops on a set flag, a click or the space bar clears it, and nothing sets a flag again until the box is
// checked.
TEST_F(WeeklyResultsFormTest, AFlagLeftSetWhenTheBoxIsUncheckedIsClearedByAClickOrSpaceAndNeverSet) {
    BuildLeague();
    OpenForm();
    MakeActive();
    QTest::mouseClick(form->ResultsCheck(0), Qt::LeftButton);
    ASSERT_TRUE(form->ResultsCheck(0)->isChecked());
    // Games 1 and 3 of the first row and game 2 of the second are flagged.
    for (const auto& [row, column] : {std::pair{1, 6}, std::pair{1, 10}, std::pair{2, 8}}) {
        ClickCell(row, column);
        ASSERT_EQ(Cell(row, column), "1") << row << "," << column;
    }
    QTest::mouseClick(form->ResultsCheck(0), Qt::LeftButton);
    ASSERT_FALSE(form->ResultsCheck(0)->isChecked());
    const auto flags = [] {
        return std::array<int, 3>{weeklyResults.RowIncomplete[1][1], weeklyResults.RowIncomplete[1][3],
                                  weeklyResults.RowIncomplete[2][2]};
    };
    // Unchecking the box changes no flag.
    ASSERT_EQ(flags(), (std::array<int, 3>{1, 1, 1}));
    // A click on a check box leaves the cursor where it is.
    ClickCell(1, 1);
    using Act = std::function<void()>;
    struct Case {
        const char* Label;
        Act Do;
        // Row 1 game 1, row 1 game 3, row 2 game 2.
        std::array<int, 3> Flags;
        int ToRow, ToColumn;
    };
    const auto click = [this](int row, int column) -> Act { return [=, this] { ClickCell(row, column); }; };
    const auto key = [](Qt::Key which) -> Act {
        return [which] {
            PressKey(which);
            SettleEvents();
        };
    };
    const Case cases[] = {
        {"a click on a set flag clears it", click(1, 6), {0, 1, 1}, 1, 1},
        {"a click on the flag cleared sets nothing; the cursor passes it", click(1, 6), {0, 1, 1}, 1, 7},
        {"Left from game 2 passes the flag cleared", key(Qt::Key_Left), {0, 1, 1}, 1, 5},
        {"Right from game 1 passes it too", key(Qt::Key_Right), {0, 1, 1}, 1, 7},
        {"Right from game 2 passes the flag never set", key(Qt::Key_Right), {0, 1, 1}, 1, 9},
        {"Right from game 3 stops on its set flag", key(Qt::Key_Right), {0, 1, 1}, 1, 10},
        {"Space on a set flag clears it; the cursor moves on", key(Qt::Key_Space), {0, 0, 1}, 2, 1},
        {"a click on the next row's set flag clears it", click(2, 8), {0, 0, 0}, 2, 1},
        {"a click on a flag never set sets nothing", click(2, 6), {0, 0, 0}, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        c.Do();
        Settle();
        EXPECT_EQ(flags(), c.Flags);
        EXPECT_EQ(Cell(1, 6), c.Flags[0] ? "1" : "0");
        EXPECT_EQ(Cell(1, 10), c.Flags[1] ? "1" : "0");
        EXPECT_EQ(Cell(2, 8), c.Flags[2] ? "1" : "0");
        EXPECT_EQ(Cell(2, 6), "0");
        EXPECT_EQ(CursorCell(), std::make_pair(c.ToRow, c.ToColumn));
        EXPECT_FALSE(form->ResultsCheck(0)->isChecked());
    }
    // The team's save stores the flags as the cells show them.
    QTest::mouseClick(form->ResultsButton(1), Qt::LeftButton);
    ASSERT_TRUE(form->CloseRequested());
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).IncompleteGames, 0);
    EXPECT_EQ(StoredRecord(1, 1, 2, name).IncompleteGames, 0);
}

// A drag let go over a cell that is not typed into (Hcp, Avg, Total, a flag while incomplete frames are not
// entered) leaves the cursor and the selection together on the cell the drag stopped in, and the keys that follow
// go there.
TEST_F(WeeklyResultsFormTest, ADragLetGoOverACellNotTypedIntoLeavesTheSelectionOnTheCursor) {
    struct Case {
        const char* Label;
        int FromColumn, OverColumn;
    };
    const Case cases[] = {
        {"from game 1 to Avg", 5, 4},     {"from the name to Hcp", 3, 2},  {"from game 3 to the total", 9, 11},
        {"from game 2 to a flag", 7, 6},  {"from game 1 to a flag", 5, 6}, {"from the type to Hcp", 1, 2},
        {"from game 3 to a flag", 9, 10},
    };
    BuildLeague();
    OpenForm();
    MakeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        ClickCell(1, c.FromColumn);
        const auto centre = [this](int column) {
            return Grid()->visualRect(Grid()->model()->index(0, column - 1)).center();
        };
        QTest::mousePress(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre(c.FromColumn));
        // The pointer crosses the cells between on its way.
        const int step = c.OverColumn < c.FromColumn ? -1 : 1;
        for (int column = c.FromColumn + step; column != c.OverColumn + step; column += step)
            QTest::mouseMove(Grid()->viewport(), centre(column));
        QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre(c.OverColumn));
        Settle();
        const QModelIndex current = Grid()->currentIndex();
        ASSERT_TRUE(current.isValid());
        EXPECT_NE(current.column() + 1, c.OverColumn);
        EXPECT_EQ(Grid()->selectionModel()->selectedIndexes(), QModelIndexList{current});
        EXPECT_FALSE(Grid()->selectionModel()->isColumnSelected(c.OverColumn - 1, QModelIndex()));
        EXPECT_FALSE(Grid()->EditorOpen());
    }
    // Typed after the drag, a score goes into the cell the cursor and the selection show.
    ClickCell(1, 5);
    const auto centre = [this](int column) {
        return Grid()->visualRect(Grid()->model()->index(0, column - 1)).center();
    };
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre(5));
    QTest::mouseMove(Grid()->viewport(), centre(4));
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre(4));
    Settle();
    QTest::keyClick(QApplication::focusWidget(), '1');
    ASSERT_TRUE(Grid()->EditorOpen());
    EXPECT_EQ(Grid()->selectionModel()->selectedIndexes(), QModelIndexList{Grid()->currentIndex()});
    EXPECT_EQ(Grid()->currentIndex().column() + 1, 5);
}

// Home and End go to the first and last cells of the row that are typed into, Page Up and Page Down to those of the
// column, Ctrl+Home and Ctrl+End to those of the grid; a row that scores automatically has nothing typed after its
// name.
TEST_F(WeeklyResultsFormTest, HomeEndAndPageKeysGoToTheFirstAndLastCellsThatAreTypedInto) {
    // Columns: 1 type, 2 Hcp, 3 name, 4 Avg, 5 Gm1, 6 I, 7 Gm2, 8 I, 9 Gm3, 10 I, 11 Total; player rows 1 and 2.
    const Keystroke home{Qt::Key_Home};
    const Keystroke end{Qt::Key_End};
    const Keystroke ctrlHome{Qt::Key_Home, Qt::ControlModifier};
    const Keystroke ctrlEnd{Qt::Key_End, Qt::ControlModifier};
    const Keystroke pageUp{Qt::Key_PageUp};
    const Keystroke pageDown{Qt::Key_PageDown};
    struct Case {
        const char* Label;
        bool Incomplete;
        bool SecondRowAbsent;
        int FromRow, FromColumn;
        Keystroke Key;
        int ToRow, ToColumn;
    };
    const Case cases[] = {
        {"End from game 1", false, false, 1, 5, end, 1, 9},
        {"End from the type", false, false, 1, 1, end, 1, 9},
        {"End from game 3", false, false, 1, 9, end, 1, 9},
        {"End from the second row's name", false, false, 2, 3, end, 2, 9},
        {"Home from game 2", false, false, 1, 7, home, 1, 1},
        {"Home from the second row's game 3", false, false, 2, 9, home, 2, 1},
        {"Ctrl+End from game 1", false, false, 1, 5, ctrlEnd, 2, 9},
        {"Ctrl+Home from the second row's game 2", false, false, 2, 7, ctrlHome, 1, 1},
        {"Page Down from game 2", false, false, 1, 7, pageDown, 2, 7},
        {"Page Down from the last row", false, false, 2, 7, pageDown, 2, 7},
        {"Page Down from the type", false, false, 1, 1, pageDown, 2, 1},
        {"Page Up from the second row's game 2", false, false, 2, 7, pageUp, 1, 7},
        {"Page Up from the first row", false, false, 1, 3, pageUp, 1, 3},
        {"End from game 1, flags entered", true, false, 1, 5, end, 1, 10},
        {"Ctrl+End from the type, flags entered", true, false, 1, 1, ctrlEnd, 2, 10},
        {"End from the absent regular's type", false, true, 2, 1, end, 2, 3},
        {"Ctrl+End from game 1, last row absent", false, true, 1, 5, ctrlEnd, 2, 3},
        {"Page Down from game 1, last row absent", false, true, 1, 5, pageDown, 1, 5},
        {"Page Down from the name, last row absent", false, true, 1, 3, pageDown, 2, 3},
        {"Home from the absent regular's name", false, true, 2, 3, home, 2, 1},
    };
    BuildLeague();
    OpenForm();
    MakeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        if (c.SecondRowAbsent && weeklyResults.RowPlayerType[2] != PlayerRegularAbsent) {
            PickInCell(2, 1, "Regular - Absent");
            ASSERT_EQ(weeklyResults.RowPlayerType[2], PlayerRegularAbsent);
        }
        if (form->ResultsCheck(0)->isChecked() != c.Incomplete)
            QTest::mouseClick(form->ResultsCheck(0), Qt::LeftButton);
        ClickCell(c.FromRow, c.FromColumn);
        int row = 0;
        int column = 0;
        Grid()->CurrentCell(row, column);
        ASSERT_EQ(row, c.FromRow);
        ASSERT_EQ(column, c.FromColumn);
        QTest::keyClick(QApplication::focusWidget(), c.Key.Key, c.Key.Modifiers);
        Settle();
        Grid()->CurrentCell(row, column);
        EXPECT_EQ(row, c.ToRow);
        EXPECT_EQ(column, c.ToColumn);
        EXPECT_EQ(Grid()->selectionModel()->selectedIndexes(), QModelIndexList{Grid()->currentIndex()});
        EXPECT_FALSE(Grid()->EditorOpen());
    }
}

// Enter takes what was typed and moves on, as Tab does: scores typed one after the other land in game after game.
TEST_F(WeeklyResultsFormTest, ScoresEachFollowedByEnterFillTheGamesInTurn) {
    BuildLeague();
    OpenForm();
    MakeActive();
    ClickCell(1, 5);
    for (const char* score : {"155", "160", "171"}) {
        for (const char* key = score; *key != '\0'; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
        Press(Qt::Key_Return);
        Settle();
    }
    EXPECT_EQ(Cell(1, 5), "155");
    EXPECT_EQ(Cell(1, 7), "160");
    EXPECT_EQ(Cell(1, 9), "171");
    EXPECT_EQ(Cell(1, 11), "486");
    EXPECT_EQ(CursorCell(), std::make_pair(2, 1));
    form->GridNotify(GridSaveNotification, 2, 1);
    int name = 0;
    const PlayerWeekRecord record = StoredRecord(1, 1, 1, name);
    EXPECT_EQ(record.GameScores[0], 155);
    EXPECT_EQ(record.GameScores[1], 160);
    EXPECT_EQ(record.GameScores[2], 171);
}

// A score above the game's maximum is taken back with a beep, and the cursor stays on its cell, so that what the
// user types next is the corrected score, whichever key left the cell.
TEST_F(WeeklyResultsFormTest, ARefusedScoreKeepsTheCursorSoTheNextScoreTypedReplacesIt) {
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        form.reset();
        BuildLeague();
        OpenForm();
        MakeActive();
        services.Beeps = 0;
        ClickCell(1, 5);
        for (const char* score : {"310", "210"}) {
            for (const char* key = score; *key != '\0'; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
            Press(leave);
            Settle();
            if (std::string(score) == "310") {
                EXPECT_EQ(Cell(1, 5), "0");
                EXPECT_EQ(services.Beeps, 1);
                EXPECT_FALSE(Grid()->EditorOpen());
                EXPECT_EQ(CursorCell(), std::make_pair(1, 5));
            }
        }
        EXPECT_EQ(Cell(1, 5), "210");
        EXPECT_EQ(Cell(1, 7), "0");
        EXPECT_EQ(services.Beeps, 1);
        EXPECT_TRUE(services.Shown.empty());
        EXPECT_EQ(CursorCell(), std::make_pair(1, 7));
    }
}

// A player type refused with a box leaves the cursor on the type, with no editor open on the name beside it.
TEST_F(WeeklyResultsFormTest, ARefusedPlayerTypeKeepsTheCursor) {
    BuildLeague();
    OpenForm();
    MakeActive();
    QComboBox* types = OpenListEditor(1, 1);
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(types->findText("Forfeit"));
    services.ExpectBox(kit::IdOk, "USE CHECK BOX FOR FORFEIT");
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(Cell(1, 1), "Regular");
    EXPECT_FALSE(Grid()->EditorOpen());
    EXPECT_EQ(CursorCell(), std::make_pair(1, 1));
}

// A row that scores automatically has nothing to type after its name: the cursor goes on from there to the next
// row, and a move backward stops at the name, so that the cursor can still be taken back past the row.
TEST_F(WeeklyResultsFormTest, TheCursorPassesTheAutomaticScoresOfARowBothWays) {
    const Keystroke tab{Qt::Key_Tab};
    const Keystroke backTab{Qt::Key_Backtab, Qt::ShiftModifier};
    struct Case {
        const char* Label;
        int FromRow, FromColumn;
        std::vector<Keystroke> Keys;
        int ToRow, ToColumn;
    };
    const Case cases[] = {
        {"Tab from the name", 1, 3, {tab}, 2, 1},
        {"Right from the name", 1, 3, {{Qt::Key_Right}}, 2, 1},
        {"Shift+Tab from the next row", 2, 1, {backTab}, 1, 3},
        {"Shift+Tab twice from the next row", 2, 1, {backTab, backTab}, 1, 1},
        {"Shift+Tab from the first type round to the last row", 1, 1, {backTab}, 2, 9},
    };
    BuildLeague();
    OpenForm();
    MakeActive();
    PickInCell(1, 1, "Regular - Absent");
    ASSERT_EQ(weeklyResults.RowPlayerType[1], PlayerRegularAbsent);
    ASSERT_EQ(Cell(1, 5), "140");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        ClickCell(c.FromRow, c.FromColumn);
        for (const Keystroke& key : c.Keys) {
            QTest::keyClick(QApplication::focusWidget(), key.Key, key.Modifiers);
            Settle();
        }
        EXPECT_EQ(CursorCell(), std::make_pair(c.ToRow, c.ToColumn));
    }
}

// A player type chosen and left with Tab or Enter takes the cursor to the name, whose list, once opened, is the one
// of the type just chosen.
TEST_F(WeeklyResultsFormTest, TheNameCellReachedFromANewTypeOffersThatTypesList) {
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        form.reset();
        BuildLeague();
        OpenForm();
        MakeActive();
        QComboBox* types = OpenListEditor(1, 1);
        ASSERT_NE(types, nullptr);
        types->showPopup();
        QTest::keyClick(types->view(), Qt::Key_Home);
        for (int i = 0; i < 2; ++i) QTest::keyClick(types->view(), Qt::Key_Down);
        QTest::keyClick(types->view(), Qt::Key_Return);
        ASSERT_EQ(types->currentText().toStdString(), "Roving Sub");
        QTest::keyClick(types, leave);
        // No editor opens on the name before the type is checked: it would offer the list of the type before.
        EXPECT_FALSE(Grid()->EditorOpen());
        Settle();
        EXPECT_EQ(weeklyResults.RowPlayerType[1], PlayerRovingSub);
        EXPECT_EQ(Cell(1, 3), "SELECT FROM LIST");
        EXPECT_EQ(CursorCell(), std::make_pair(1, 3));
        // The form is the active window again once the drop-down has closed, the grid its focus.
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::focusWidget(), Grid());
        Press(Qt::Key_F2);
        auto* names = qobject_cast<QComboBox*>(Grid()->indexWidget(Grid()->model()->index(0, 2)));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(Offered(names).front(), "SELECT ROVING SUB");
    }
}

TEST_F(WeeklyResultsFormTest, PlayerTypeRules) {
    BuildLeague();
    league.NameTable[Bowler(1, 3)] = Name20("*VACANCY 1-3");
    OpenForm();
    // Forfeit only with the box; Vacancy only for a vacancy; Substitute only with substitutes.
    struct Case {
        const char* Type;
        const char* Caption;
    };
    for (const Case& c : {Case{"Forfeit", "USE CHECK BOX FOR FORFEIT"}, Case{"Vacancy", "WRONG PLAYER TYPE"},
                          Case{"Substitute", "NO SUBSTITUTES"}}) {
        services.ExpectBox(kit::IdOk, c.Caption);
        Arrive(1, 1);
        Choose(1, 1, c.Type);
        EXPECT_EQ(Cell(1, 1), "Regular") << c.Type;
        EXPECT_EQ(weeklyResults.RowPlayerType[1], PlayerRegular) << c.Type;
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    }
    EXPECT_EQ(services.Shown.back().Text,
              "No substitute bowlers have been established. To enter a substitute bowler, exit this form and select "
              "TEAMS AND SUBS from the Edit menu");

    // A roving sub needs no substitutes; its name is then chosen from every team's players.
    Arrive(1, 1);
    Choose(1, 1, "Roving Sub");
    EXPECT_EQ(weeklyResults.RowPlayerType[1], PlayerRovingSub);
    EXPECT_EQ(Cell(1, 3), "SELECT FROM LIST");
    int row = 0;
    int column = 0;
    Grid()->CurrentCell(row, column);
    EXPECT_EQ(column, 3);  // the handicap column is passed over
    EXPECT_EQ(Grid()->ColumnFormat(3).ListItems.substr(0, 32), "SELECT ROVING SUB,T1P1,T1P2,*VAC");
    // A score typed while the name is still to be chosen: the notice, and nothing is written.
    services.ExpectBox(kit::IdOk, "MISSING NAME");
    Arrive(1, 5);
    Enter(1, 5, "100");
    // Each recount shows it once: the save recounts.
    services.ExpectBox(kit::IdOk, "MISSING NAME");
    form->GridNotify(GridSaveNotification, 1, 1);
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).GameScores[0], 0);
    // A vacancy is no roving sub.
    services.ExpectBox(kit::IdOk, "WRONG PLAYER TYPE");
    Arrive(1, 3);
    Choose(1, 3, "*VACANCY 1-3");
    EXPECT_EQ(services.Shown.back().Text, "A vacancy cannot be selected as a roving sub");
    EXPECT_EQ(Cell(1, 3), "SELECT FROM LIST");
    Arrive(1, 3);
    Choose(1, 3, "T3P2");
    EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(3, 2));
    EXPECT_EQ(Cell(1, 4), "150");
    EXPECT_EQ(StoredRecord(1, 1, 1, name).PlayerType, PlayerRovingSub);
    EXPECT_EQ(name, Bowler(3, 2));
}

TEST_F(WeeklyResultsFormTest, ANameWrittenLastCommaFirstIsTakenByItsPlaceInTheList) {
    BuildLeague();
    league.NameTable[Bowler(3, 2)] = Name20("ROE, BEN");
    OpenForm();
    Arrive(1, 1);
    Choose(1, 1, "Roving Sub");
    Arrive(1, 3);
    // The list cannot hold the comma: the item reads "ROE. BEN", a text no name has.
    Choose(1, 3, "ROE. BEN");
    EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(3, 2));
    EXPECT_EQ(Cell(1, 4), "150");
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).PlayerType, PlayerRovingSub);
    EXPECT_EQ(name, Bowler(3, 2));
}

TEST_F(WeeklyResultsFormTest, VacanciesAndAbsentRegularsGetTheirScoresWhenTheNameIsChosen) {
    struct Case {
        int PercentOption;
        int AbsentScore;
    };
    for (const Case& c : {Case{0, 140}, Case{1, 135}}) {
        SCOPED_TRACE(c.PercentOption);
        form.reset();
        BuildLeague();
        league.NameTable[Bowler(1, 3)] = Name20("*VACANCY 1-3");
        league.AbsenteePercentOption = c.PercentOption;
        OpenForm();
        // A vacancy chosen in the name column makes the row a vacancy with the vacancy score in every game.
        Arrive(1, 3);
        Choose(1, 3, Name20("*VACANCY 1-3"));
        EXPECT_EQ(Cell(1, 1), "Vacancy");
        for (int column : {5, 7, 9}) EXPECT_EQ(Cell(1, column), "120");
        // Its scores cannot be typed over.
        Arrive(1, 5);
        Enter(1, 5, "200");
        EXPECT_EQ(Cell(1, 5), "120");
        int name = 0;
        PlayerWeekRecord record = StoredRecord(1, 1, 1, name);
        EXPECT_EQ(name, Bowler(1, 3));
        EXPECT_EQ(record.PlayerType, PlayerVacancy);
        EXPECT_EQ(record.GameScores[1], 120);

        // An absent regular: average 150 less 10, or 90 percent of it.
        Arrive(2, 1);
        Choose(2, 1, "Regular - Absent");
        Arrive(2, 3);
        Choose(2, 3, Name20("T1P2"));
        EXPECT_EQ(Cell(2, 9), std::to_string(c.AbsentScore));
        record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(record.PlayerType, PlayerRegularAbsent);
        EXPECT_EQ(record.GameScores[0], c.AbsentScore);
        EXPECT_EQ(EnteredLine(), "Results entered for 1 of the 4 teams");
    }
}

TEST_F(WeeklyResultsFormTest, ForfeitZeroesTheLineupCountsAsCompleteAndUncheckingMakesRowsRegular) {
    BuildLeague();
    OpenForm();
    EnterScores(1, {150, 151, 152});
    form->ResultsCheck(1)->click();
    EXPECT_TRUE(form->ResultsCheck(1)->isChecked());
    EXPECT_FALSE(Grid()->isEnabled());
    EXPECT_EQ(Cell(1, 1), "Forfeit");
    EXPECT_EQ(Cell(1, 5), "0");
    EXPECT_EQ(weeklyResults.TeamForfeited[1], 1);
    EXPECT_EQ(EnteredLine(), "Results entered for 1 of the 4 teams");
    int name = 0;
    for (int position : {1, 2}) {
        const std::string bytes = ReadBytes(DataFile("Tuesday.DT5")).substr((position - 1) * 44, 44);
        EXPECT_EQ(bytes[6], 5);
        EXPECT_EQ(StoredRecord(1, 1, position, name).GameScores[0], 0);
        EXPECT_EQ(name, Bowler(1, position));
    }
    // Another team and back: still shown as a forfeit.
    ChooseTeam(1);
    EXPECT_TRUE(Grid()->isEnabled());
    ChooseTeam(0);
    EXPECT_FALSE(Grid()->isEnabled());

    form->ResultsCheck(1)->click();
    EXPECT_FALSE(form->ResultsCheck(1)->isChecked());
    EXPECT_TRUE(Grid()->isEnabled());
    EXPECT_EQ(Cell(1, 1), "Regular");
    EXPECT_EQ(Cell(1, 3), Name20("T1P1"));
    EXPECT_EQ(StoredRecord(1, 1, 1, name).PlayerType, PlayerRegular);
    EXPECT_EQ(EnteredLine(), "Results entered for 0 of the 4 teams");
}

TEST_F(WeeklyResultsFormTest, MissingResultsKeepTheEnteredScoresAndCloseWithoutProcessing) {
    BuildLeague();
    OpenForm();
    EnterScores(1, {150, 150, 150});
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdOk, "MISSING RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_EQ(services.Shown.back().Text,
              "The results you entered have been saved but the scores will not be processed now because there are "
              "missing data.\r\n\r\nData are missing if there are any games with a score of zero for any bowler "
              "including vacancies and absentees.");
    EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.WeeksProcessed, 0);
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).GameScores[2], 150);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatGamesPlayed], 9);
}

TEST_F(WeeklyResultsFormTest, AnsweringNoLeavesTheWeekUnprocessed) {
    BuildLeague();
    OpenForm();
    EnterWholeWeek();
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdNo, "PROCESS WEEKLY RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_TRUE(services.AllUsed());
    ReadScheduleWeek(1);
    EXPECT_FLOAT_EQ(league.TeamWeekPoints[1], 1);  // the complete flag, not points
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(1)][StatPointsWon], 0);
}

TEST_F(WeeklyResultsFormTest, EveryTeamCompleteButNoWeekLeftIsMissingResults) {
    BuildLeague();
    OpenForm();
    EnterWholeWeek();
    league.ScheduledWeeks = 0;
    league.WeeksProcessed = 0;
    // With automatic backup the archive is made without a question.
    program.AutoBackUp = 1;
    services.ExpectBox(kit::IdOk, "Created a backup file for week 00");
    services.ExpectBox(kit::IdOk, "MISSING RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_TRUE(std::filesystem::exists(BackupArchivePath(0)));
}

TEST_F(WeeklyResultsFormTest, SessionStartChangesSessionAndCancelOrCloseBoxReturnsToTheOldOne) {
    BuildLeague();
    league.WeeksProcessed = 1;
    league.SessionCount = 2;
    league.SessionStart[1] = 2;
    OpenForm();
    EXPECT_EQ(league.CurrentSession, 2);
    EXPECT_EQ(weeklyResults.SessionAtOpen, 1);
    form->close();  // the close box: as Cancel
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.CurrentSession, 1);
    EXPECT_TRUE(services.Shown.empty());

    // No change with one session, nor when the week to enter is not the next session's start.
    struct Case {
        int Sessions, Processed;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        form.reset();
        league.SessionCount = c.Sessions;
        league.WeeksProcessed = c.Processed;
        OpenForm();
        EXPECT_EQ(league.CurrentSession, 1);
        form->ResultsButton(1)->click();
    }
}

TEST_F(WeeklyResultsFormTest, ProcessingTheFirstWeekOfASessionBacksUpTheOldSession) {
    BuildLeague();
    league.WeeksProcessed = 1;
    league.SessionCount = 2;
    league.SessionStart[1] = 2;
    OpenForm();
    ChooseWeek(1);
    for (int position = 0; position < 4; ++position) {
        ChooseTeam(position);
        for (int row = 1; row <= 2; ++row) EnterScores(row, {150, 150, 150});
    }
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdYes, "PROCESS WEEKLY RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_EQ(league.WeeksProcessed, 2);
    EXPECT_EQ(league.CurrentSession, 2);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatGamesPlayed], 12);
}

TEST_F(WeeklyResultsFormTest, APastWeekIsShownReadOnlyWithPointsWonAndOkGoesBackToTheWeekToEnter) {
    BuildLeague();
    // Week 1 processed by hand: team 1's first bowler won two and a half points.
    PlayerWeekRecord record;
    record.GameScores = {150, 160, 170};
    record.WeekPoints = 2.5f;
    league.ScoreRecord = record;
    WriteScoreRecord(1, 1, 1, Bowler(1, 1));
    league.WeekDates[1] = "11-30-26";
    league.WeekDates[2] = "12-07-26";
    league.WeeksProcessed = 1;
    OpenForm();
    EXPECT_EQ(kit::FromQt(form->ResultsEdit(0)->text()), "12-07-26");
    ChooseWeek(0);
    EXPECT_EQ(weeklyResults.WeekEditable, 0);
    EXPECT_EQ(weeklyResults.TeamTotalsLive, 0);
    EXPECT_EQ(weeklyResults.ShownWeek, 1);
    EXPECT_EQ(Cell(0, 4), "Won");
    EXPECT_EQ(Cell(1, 4), "2.5");
    EXPECT_EQ(Cell(2, 4), "0.0");
    EXPECT_EQ(Cell(1, 11), "480");
    EXPECT_EQ(kit::FromQt(form->ResultsButton(3)->text()), "&Print Results");
    EXPECT_FALSE(form->ResultsCheck(0)->isEnabled());
    EXPECT_FALSE(form->ResultsEdit(0)->isEnabled());
    EXPECT_TRUE(Grid()->ColumnFormat(5).Locked);
    EXPECT_NE(Grid()->ColumnFormat(6).Kind, kit::GridCheck);
    EXPECT_EQ(Grid()->RowHighlight(2), 0);
    EXPECT_EQ(kit::FromQt(form->ResultsEdit(0)->text()), "11-30-26");
    EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
    // Typing into a past week changes nothing.
    Enter(1, 5, "999");
    EXPECT_EQ(Cell(1, 11), "480");
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 1, name).GameScores[0], 150);

    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdOk, "MISSING RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_EQ(GetWeekDate(2), "12-07-26");
    EXPECT_EQ(GetWeekDate(1), "11-30-26");
}

// OK pressed on a past week: the form is back on the week to enter, in that week's layout, while its boxes are up.
TEST_F(WeeklyResultsFormTest, OkOnAPastWeekShowsTheWeekToEnterInItsOwnLayoutUnderTheBoxes) {
    BuildLeague();
    league.WeeksProcessed = 1;
    OpenForm();
    ChooseWeek(0);
    ASSERT_EQ(Cell(0, 4), "Won");
    ASSERT_NE(Grid()->ColumnFormat(6).Kind, kit::GridCheck);

    struct Layout {
        std::string Caption, Week, AverageHeading, PrintButton;
        int FlagKind;
        bool ScoresLocked, ForfeitEnabled, DateEnabled;
    };
    std::vector<Layout> shown;
    services.ShowBox = [this, &shown](const ShownBox& box, int answer) {
        shown.push_back({box.Caption, kit::FromQt(form->ResultsCombo(1)->currentText()), Cell(0, 4),
                         kit::FromQt(form->ResultsButton(3)->text()), Grid()->ColumnFormat(6).Kind,
                         Grid()->ColumnFormat(5).Locked, form->ResultsCheck(0)->isEnabled(),
                         form->ResultsEdit(0)->isEnabled()});
        return answer;
    };
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdOk, "MISSING RESULTS");
    form->ResultsButton(0)->click();
    EXPECT_TRUE(services.AllUsed());
    ASSERT_EQ(shown.size(), 2u);
    for (const Layout& layout : shown) {
        SCOPED_TRACE(layout.Caption);
        EXPECT_EQ(layout.Week, "02");
        EXPECT_EQ(layout.AverageHeading, "Avg");
        EXPECT_EQ(layout.PrintButton, "&Print Form");
        EXPECT_EQ(layout.FlagKind, kit::GridCheck);
        EXPECT_FALSE(layout.ScoresLocked);
        EXPECT_TRUE(layout.ForfeitEnabled);
        EXPECT_TRUE(layout.DateEnabled);
    }
    EXPECT_EQ(weeklyResults.ShownWeek, 2);
    EXPECT_EQ(weeklyResults.SelectedWeek, 2);
}

TEST_F(WeeklyResultsFormTest, AViewedPastWeekLeavesTheTeamDifferenceHandicapOfTheWeekToEnter) {
    BuildLeague();
    league.HandicapMethod = -2;
    league.HandicapPercent[2] = 100;
    league.HandicapMaximum[2] = 200;
    // Week 2 pairs team 1 (averages 150) with team 3 (averages 130).
    for (int j = 1; j <= 3; ++j) league.StatTable[Bowler(3, j)][StatCurrentAverage] = 130;
    league.WeeksProcessed = 1;
    OpenForm();
    const auto position = [this](const std::string& team) {
        const Texts items = ListItems(0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].compare(0, team.size(), team) == 0) return static_cast<int>(i);
        }
        return -1;
    };
    const auto handicapRow = [this] { return Grid()->Rows() - 1; };
    ChooseTeam(position("TEAM 1"));
    ChooseTeam(position("TEAM 3"));
    const std::string handicap = Cell(handicapRow(), 5);
    ASSERT_GT(std::stoi(handicap), 0);
    // Team 1 seen in the past week, whose column holds points won, then team 3 again in the week to enter.
    ChooseWeek(0);
    ChooseTeam(position("TEAM 1"));
    ChooseWeek(1);
    ASSERT_EQ(weeklyResults.ShownWeek, 2);
    ChooseTeam(position("TEAM 3"));
    EXPECT_EQ(Cell(handicapRow(), 5), handicap);
    // The schedule record keeps it for processing (team 3 is the third active team).
    ReadScheduleWeek(2);
    EXPECT_EQ(std::to_string(league.TeamWeekHandicap[3]), handicap);
}

TEST_F(WeeklyResultsFormTest, AWeekNotYetPairedLeavesTheFormAndItsListOnTheWeekToEnter) {
    BuildLeague();
    // Week 2 is a position week whose pairings are made only when it is entered.
    WriteWeek(2, {0, 0, 0, 0});
    OpenForm();
    ASSERT_EQ(ListItems(1), (Texts{"01", "02"}));
    ChooseWeek(1);
    EXPECT_EQ(weeklyResults.ShownWeek, 1);
    EXPECT_EQ(kit::FromQt(form->ResultsCombo(1)->currentText()), "01");
    EXPECT_EQ(Cell(0, 4), "Avg");
}

TEST_F(WeeklyResultsFormTest, APositionWeekIsPairedFromTheStandingsBeforeTheGridIsFilled) {
    BuildLeague();
    WriteWeek(1, {0, 0, 0, 0});
    // Standing places: team 4 first, then 3, 2, 1.
    for (int t = 1; t <= 4; ++t) league.StatTable[TeamRow(t)][StatSexOrPosition] = static_cast<float>(5 - t);
    OpenForm();
    ReadScheduleWeek(1);
    ASSERT_NE(league.PairingList[1], 0);
    const Texts expected = {Name20("TEAM " + std::to_string(league.PairingList[1])),
                            Name20("TEAM " + std::to_string(league.PairingList[2])),
                            Name20("TEAM " + std::to_string(league.PairingList[3])),
                            Name20("TEAM " + std::to_string(league.PairingList[4]))};
    EXPECT_EQ(ListItems(0), expected);
    EXPECT_EQ(league.PairingList[1], 4);
    // The first team shown is the one of slot 1.
    EXPECT_EQ(weeklyResults.ShownTeam, league.PairingList[1]);
}

TEST_F(WeeklyResultsFormTest, OpponentButtonShowsTheOtherTeamOfThePair) {
    BuildLeague();
    OpenForm();
    ChooseTeam(3);
    EXPECT_EQ(weeklyResults.ShownTeam, 4);
    form->ResultsButton(2)->click();
    EXPECT_EQ(weeklyResults.ShownTeam, 3);
    EXPECT_EQ(form->ResultsCombo(0)->Selected(), 2);
    EXPECT_EQ(Cell(1, 3), Name20("T3P1"));
    // The print button serves the week to enter with data-entry forms and does not close the form.
    EXPECT_EQ(kit::FromQt(form->ResultsButton(3)->text()), "Print Form");
    QTimer::singleShot(0, [] {
        auto* options = dynamic_cast<RecapPrintForm*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        options->RecapButton(1)->click();
    });
    form->ResultsButton(3)->click();
    EXPECT_FALSE(form->CloseRequested());
}

TEST_F(WeeklyResultsFormTest, AnEstablishingPlayerTakesTheFirstSeriesAsAverageAndHandicap) {
    BuildLeague();
    league.HandicapMethod = 0;
    league.ScratchBase = {200, 200, 800};
    league.HandicapPercent = {80, 80, 80};
    league.HandicapMaximum = {80, 80, 80};
    const int player = Bowler(1, 2);
    league.EstablishingFlags[player] = 1;
    league.StatTable[player][StatGamesPlayed] = 0;
    league.StatTable[player][StatCurrentAverage] = 0;
    OpenForm();
    EnterScores(2, {150, 160, 171});
    // 481 / 3 = 160; handicap (200 - 160) x 80% = 32.
    EXPECT_FLOAT_EQ(league.StatTable[player][StatStartingAverage], 160);
    EXPECT_FLOAT_EQ(league.StatTable[player][StatCurrentAverage], 160);
    EXPECT_FLOAT_EQ(league.StatTable[player][StatHandicap], 32);
    EXPECT_EQ(Cell(2, 4), "160");
    EXPECT_EQ(Cell(2, 2), "32");
    EXPECT_EQ(Cell(4, 5), "32");  // the team handicap: sum of the players'
}

TEST_F(WeeklyResultsFormTest, DateFieldFallsBackToTodayWhenEmptyOrTooLong) {
    BuildLeague();
    OpenForm();
    struct Case {
        const char* Typed;
        const char* Kept;
    };
    for (const Case& c :
         {Case{"", "12-17-26"}, Case{"123456789", "12-17-26"}, Case{"Dec 1", "Dec 1"}, Case{"12345678", "12345678"}}) {
        form->ResultsEdit(0)->setText(c.Typed);
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->ResultsEdit(0), &focusOut);
        EXPECT_EQ(kit::FromQt(form->ResultsEdit(0)->text()), c.Kept) << c.Typed;
    }
}

TEST_F(WeeklyResultsFormTest, TooltipsOnlyWithTheOption) {
    BuildLeague();
    program.ToolTips = 1;
    OpenForm();
    kit::ToolTipWindow* tips = kit::SharedToolTipWindow();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->ToolText(form->ResultsCheck(0)).toStdString(), "Check this box if not all frame completed");
    EXPECT_EQ(tips->ToolText(form->ResultsLabel(5)).toStdString(), "The lane this team bowled on this week");
    EXPECT_EQ(tips->ToolText(form->ResultsEdit(1)).toStdString(), "The opposing team. Click button to edit.");
    EXPECT_EQ(tips->ToolText(form->ResultsEdit(0)).toStdString(), "");
}

TEST_F(WeeklyResultsFormTest, GridSetUpFollowsGamesExtraStatisticsAndLineup) {
    struct Case {
        int Games, Extras, Players;
        Texts Headers;
    };
    const Case cases[] = {
        {1, 0, 2, {"Player Type", "Hcp", "Player Name", "Avg", "Gm1", "I", "Total"}},
        {3,
         2,
         5,
         {"Player Type", "Hcp", "Player Name", "Avg", "Gm1", "I", "Gm2", "I", "Gm3", "I", "Total", "XS1  ", "XS2  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Games);
        form.reset();
        BuildLeague(c.Games, c.Extras);
        league.PlayersPerWeek = c.Players;
        OpenForm();
        ASSERT_EQ(Grid()->Columns(), static_cast<int>(c.Headers.size()));
        for (int col = 1; col <= Grid()->Columns(); ++col)
            EXPECT_EQ(Cell(0, col), c.Headers[static_cast<std::size_t>(col - 1)]);
        ASSERT_EQ(Grid()->Rows(), c.Players + 3);
        EXPECT_EQ(Cell(c.Players + 1, 3), "SUB TOTAL");
        EXPECT_EQ(Cell(c.Players + 3, 3), "TOTAL WITH HANDICAP");
        for (int r = 1; r <= c.Players + 3; ++r)
            EXPECT_EQ(Grid()->RowHighlight(r), r <= c.Players && r % 2 == 0 ? -1 : 0) << r;
        // The total rows are never typed into.
        EXPECT_FALSE(Grid()->item(c.Players, 4)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(Grid()->item(0, 4)->flags() & Qt::ItemIsEditable);
        EXPECT_GT(weeklyResults.GridFirstSize[0], 0);
    }
    // A set-up while a past week is shown shades nothing and locks the flag columns.
    weeklyResults.WeekEditable = 0;
    form->SetupResultsGrid(1, 0);
    EXPECT_EQ(Grid()->RowHighlight(2), 0);
    EXPECT_EQ(Grid()->ColumnFormat(6).Kind, kit::GridText);
    EXPECT_TRUE(Grid()->ColumnFormat(6).Locked);
    EXPECT_EQ(Cell(0, 4), "Won");
}

TEST_F(WeeklyResultsFormTest, LayoutFitsTheFormToTheGridAndHidesThePrintedLines) {
    BuildLeague();
    OpenForm();
    form->LayoutWeeklyResultsForm(0, 900, 700);
    EXPECT_EQ(weeklyResults.ResultsFormReady, 1);
    EXPECT_EQ(kit::FromQt(form->ResultsLabel(3)->text()), "of 3");
    EXPECT_EQ(kit::FromQt(form->ResultsLabel(2)->text()), "Results for week");
    EXPECT_LE(Grid()->width(), weeklyResults.GridFirstSize[0]);
    EXPECT_EQ(Grid()->x(), 0);
    EXPECT_FALSE(form->SignatureLabel(0)->isVisibleTo(form.get()));
    EXPECT_FALSE(form->SignatureLabel(1)->isVisibleTo(form.get()));
    EXPECT_FALSE(form->ResultsProgress()->isVisibleTo(form.get()));
    EXPECT_EQ(form->ResultsButton(0)->y(), Grid()->y() + Grid()->height() + 5);
    EXPECT_EQ(form->ResultsButton(0)->x(), 5);
    // Nothing moves while the form is not ready or minimised.
    weeklyResults.ResultsFormReady = 0;
    form->ResultsLabel(3)->setText("x");
    form->LayoutWeeklyResultsForm(0, 900, 700);
    EXPECT_EQ(kit::FromQt(form->ResultsLabel(3)->text()), "x");
}

TEST_F(WeeklyResultsFormTest, OpeningAgainStartsAtTheWeekToEnter) {
    BuildLeague();
    league.WeeksProcessed = 1;
    OpenForm();
    ChooseWeek(0);
    EXPECT_EQ(weeklyResults.ShownWeek, 1);
    form->ResultsButton(1)->click();
    form.reset();
    OpenForm();
    EXPECT_EQ(weeklyResults.ShownWeek, 2);
    EXPECT_EQ(weeklyResults.SelectedWeek, 2);
    EXPECT_EQ(weeklyResults.WeekEditable, -1);
    EXPECT_EQ(Cell(0, 4), "Avg");
    EXPECT_EQ(form->ResultsCombo(1)->Selected(), 1);
    // Choosing the week to enter from the list makes it editable again.
    ChooseWeek(0);
    ChooseWeek(1);
    EXPECT_EQ(weeklyResults.TeamTotalsLive, 1);
    EXPECT_EQ(kit::FromQt(form->ResultsButton(3)->text()), "&Print Form");
    EXPECT_TRUE(form->ResultsCheck(0)->isEnabled());
}

TEST_F(WeeklyResultsFormTest, HelpOpensAtItsContext) {
    BuildLeague();
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    OpenForm();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(14000).toStdString());
}

TEST_F(WeeklyResultsFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    BuildLeague();
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<WeeklyResultsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->ResultsButton(1)->click();
    });
    EXPECT_EQ(ShowWeeklyResultsForm(nullptr, 1, 0), 0);
    EXPECT_EQ(weeklyResults.View, nullptr);
}

TEST_F(WeeklyResultsFormTest, RowsWithoutScoresGoBackToTheirRosterPlaceAndRowsWithScoresKeepTheirPlayer) {
    BuildLeague();
    league.NameTable[Bowler(2, 2)] = Name20("*VACANCY 2-2");
    // Team 1: place 1 bowled by a player of another team, with scores; place 2 by one without scores.
    PlayerWeekRecord record;
    record.GameScores = {150, 150, 150};
    league.ScoreRecord = record;
    WriteScoreRecord(1, 1, 1, Bowler(3, 3));
    league.ScoreRecord = PlayerWeekRecord{};
    WriteScoreRecord(1, 1, 2, Bowler(4, 3));
    OpenForm();
    EXPECT_EQ(Cell(1, 3), Name20("T3P3"));
    EXPECT_EQ(Cell(1, 1), "Regular");
    EXPECT_EQ(Cell(1, 11), "450");
    EXPECT_EQ(Cell(2, 3), Name20("T1P2"));
    EXPECT_EQ(weeklyResults.RowNameIndex[2], Bowler(1, 2));
    // A vacancy in the roster place shows as a vacancy.
    ChooseTeam(1);
    EXPECT_EQ(Cell(2, 1), "Vacancy");
    EXPECT_EQ(Cell(2, 3), Name20("*VACANCY 2-2"));
    EXPECT_EQ(Cell(1, 1), "Regular");
}

// Wide entries typed into the game cells leave the columns as wide as the scores stored there need, and Total in sight.
TEST_F(WeeklyResultsFormTest, WideEntriesTypedIntoGameCellsLeaveTheColumnsAndTotalAsTheyWere) {
    BuildLeague();
    CreateForm();
    Settle();
    ASSERT_TRUE(form->isMaximized());
    const std::vector<int> opened = ColumnWidths(Grid());
    ASSERT_TRUE(TotalInSight(Grid()));
    const std::vector<std::string> entries = {"150.7", "-150", "12abc"};
    for (std::size_t g = 0; g < entries.size(); ++g) TypeInCell(1, 2 * static_cast<int>(g) + 5, entries[g]);
    for (std::size_t g = 0; g < entries.size(); ++g) {
        const std::string stored = Grid()->Cell(1, 2 * static_cast<int>(g) + 5);
        EXPECT_LE(stored.size(), 3u) << entries[g] << " stored as " << stored;
    }
    EXPECT_EQ(ColumnWidths(Grid()), opened);
    EXPECT_TRUE(TotalInSight(Grid()));
}

// A column that its stored text widens makes the grid wider where the window has room, so that Total stays in sight.
TEST_F(WeeklyResultsFormTest, AColumnWidenedByItsTextWidensTheGridWithinTheWindow) {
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
    EXPECT_TRUE(TotalInSight(Grid()));
}

}  // namespace

TEST_F(WeeklyResultsFormTest, ARowWhosePlayerIsStillToBeChosenKeepsTheWeekFromBeingProcessed) {
    // The row is switched to a substitute after the whole week was entered; in the second case a score is then
    // typed before a name is chosen.
    for (const bool scoreTyped : {false, true}) {
        SCOPED_TRACE(scoreTyped);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        league.SubCount = 1;
        league.SubList[1] = 45;
        league.NameTable[45] = Name20("SUB ONE");
        OpenForm();
        EnterWholeWeek();
        ChooseTeam(0);
        ASSERT_EQ(weeklyResults.ShownTeam, 1);
        EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
        Arrive(1, 1);
        Choose(1, 1, "Substitute");
        EXPECT_EQ(Cell(1, 3), "SELECT FROM LIST");
        EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(1, 1));
        EXPECT_EQ(EnteredLine(), "Results entered for 3 of the 4 teams");
        if (scoreTyped) {
            services.ExpectBox(kit::IdOk, "MISSING NAME");
            Arrive(1, 5);
            Enter(1, 5, "160");
            services.ExpectBox(kit::IdOk, "MISSING NAME");
        }
        services.ExpectBox(kit::IdNo, "CREATE BackUp?");
        services.ExpectBox(kit::IdOk, "MISSING RESULTS");
        form->ResultsButton(0)->click();

        EXPECT_TRUE(form->CloseRequested());
        EXPECT_EQ(league.WeeksProcessed, 0);
        EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatGamesPlayed], 9);
        // The regular's record is as last saved: no substitute under the regular's name.
        int name = 0;
        const PlayerWeekRecord record = StoredRecord(1, 1, 1, name);
        EXPECT_EQ(name, Bowler(1, 1));
        EXPECT_EQ(record.PlayerType, PlayerRegular);
        EXPECT_EQ(record.GameScores[0], 150);
        EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT5"))[6], PlayerRegular);
        ReadScheduleWeek(1);
        EXPECT_FLOAT_EQ(league.TeamWeekPoints[1], 0);
    }
}

TEST_F(WeeklyResultsFormTest, ARowMarkedAbsentOrVacancyAfterItsNameIsChosenScoresAtOnceAndTheWeekIsProcessed) {
    struct Case {
        const char* Label;
        const char* Type;
        int PercentOption;
        bool VacancyInPlace;
        int Score;
    };
    // Team 1 averages 150: an absent regular scores 150 less 10, or 90 percent of it; a vacancy 120.
    const Case cases[] = {
        {"absent, points", "Regular - Absent", 0, false, 140},
        {"absent, percent", "Regular - Absent", 1, false, 135},
        {"vacancy", "Vacancy", 0, true, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        if (c.VacancyInPlace) league.NameTable[Bowler(1, 2)] = Name20("*VACANCY 1-2");
        league.AbsenteePercentOption = c.PercentOption;
        OpenForm();
        MakeActive();
        // Every lineup bowled but team 1's second place.
        for (int position = 0; position < 4; ++position) {
            ChooseTeam(position);
            const int team = weeklyResults.ShownTeam;
            for (int row = 1; row <= 2; ++row) {
                if (team != 1 || row != 2) EnterScores(row, {150, 150, 150});
            }
        }
        ChooseTeam(0);
        ASSERT_EQ(weeklyResults.ShownTeam, 1);
        // A vacancy in its roster place scores from the start; choosing its type again keeps its scores.
        ASSERT_EQ(Cell(2, 5), c.VacancyInPlace ? std::to_string(c.Score) : "0");
        Grid()->setFocus();

        PickInCell(2, 1, c.Type);
        EXPECT_EQ(Cell(2, 1), c.Type);
        for (int column : {5, 7, 9}) EXPECT_EQ(Cell(2, column), std::to_string(c.Score)) << column;
        EXPECT_EQ(Cell(2, 11), std::to_string(3 * c.Score));
        int name = 0;
        PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, Bowler(1, 2));
        EXPECT_EQ(record.PlayerType, c.VacancyInPlace ? PlayerVacancy : PlayerRegularAbsent);
        EXPECT_EQ(record.GameScores[2], c.Score);
        EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
        // The automatic score is not typed over.
        TypeInCell(2, 5, "200");
        EXPECT_EQ(Cell(2, 5), std::to_string(c.Score));

        services.ExpectBox(kit::IdNo, "CREATE BackUp?");
        services.ExpectBox(kit::IdYes, "PROCESS WEEKLY RESULTS");
        QTest::mouseClick(form->ResultsButton(0), Qt::LeftButton);
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(league.WeeksProcessed, 1);
        record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, Bowler(1, 2));
        EXPECT_EQ(record.GameScores[0], c.Score);
    }
}

TEST_F(WeeklyResultsFormTest, ARowBowledAgainLosesItsAutomaticScores) {
    struct Case {
        const char* Label;
        // The row scores automatically: a type chosen in column 1, or a vacancy's name in column 3.
        int AutomaticColumn;
        const char* Automatic;
        // Then bowled again: a type or a name.
        int BowledColumn;
        const char* Bowled;
        int BowledName;
    };
    const Case cases[] = {
        {"absent, then regular", 1, "Regular - Absent", 1, "Regular", Bowler(1, 2)},
        {"vacancy, then a member", 3, "*VACANCY 1-3", 3, "T1P2", Bowler(1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        league.NameTable[Bowler(1, 3)] = Name20("*VACANCY 1-3");
        OpenForm();
        MakeActive();
        PickInCell(2, c.AutomaticColumn, c.AutomaticColumn == 3 ? Name20(c.Automatic) : c.Automatic);
        ASSERT_NE(Cell(2, 5), "0");
        PickInCell(2, c.BowledColumn, c.BowledColumn == 3 ? Name20(c.Bowled) : c.Bowled);
        EXPECT_EQ(Cell(2, 1), "Regular");
        for (int column : {5, 7, 9}) EXPECT_EQ(Cell(2, column), "0") << column;
        EXPECT_EQ(Cell(2, 11), "0");
        int name = 0;
        PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, c.BowledName);
        EXPECT_EQ(record.PlayerType, PlayerRegular);
        EXPECT_EQ(record.GameScores[0], 0);
        // The scores bowled are typed again.
        TypeInCell(2, 5, "170");
        EXPECT_EQ(Cell(2, 5), "170");
    }
}

TEST_F(WeeklyResultsFormTest, ARefusedScoreTakesBackTheCellsOwnScoreNotTheOneOfTheRowLeft) {
    struct Case {
        const char* Label;
        // What the second row is made before the cursor comes to it from the first.
        const char* Type;
        const char* Typed;
        const char* Kept;
    };
    const Case cases[] = {
        {"above the maximum", "Regular", "350", "150"},
        {"an absent regular's score", "Regular - Absent", "180", "140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        OpenForm();
        MakeActive();
        TypeInCell(2, 5, "150");
        PickInCell(2, 1, c.Type);
        TypeInCell(1, 5, "201");
        // Back to the first row's score, and from there straight down to the second row's.
        ClickCell(1, 5);
        ClickCell(2, 5);
        TypeInCell(2, 5, c.Typed);
        EXPECT_EQ(Cell(2, 5), c.Kept);
        EXPECT_EQ(Cell(1, 5), "201");
        form->GridNotify(GridSaveNotification, 2, 5);
        int name = 0;
        EXPECT_EQ(StoredRecord(1, 1, 2, name).GameScores[0], std::stoi(c.Kept));
    }
}

TEST_F(WeeklyResultsFormTest, TheNameColumnOffersTheMembersOfTheTeamShownAndStoresTheChoiceForThatTeam) {
    struct Case {
        const char* Label;
        // Week 1's pairings, and how team 2 comes to be shown.
        std::vector<int> Pairings;
        int Way;
    };
    enum { AtOpening, FromTheTeamList, ByTheOpponentButton };
    const Case cases[] = {
        {"shown first at the opening", {2, 1, 3, 4}, AtOpening},
        {"chosen in the team list", {1, 2, 3, 4}, FromTheTeamList},
        {"the opponent shown", {1, 2, 3, 4}, ByTheOpponentButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        WriteWeek(1, c.Pairings);
        OpenForm();
        MakeActive();
        if (c.Way == FromTheTeamList) ChooseTeam(1);
        if (c.Way == ByTheOpponentButton) QTest::mouseClick(form->ResultsButton(2), Qt::LeftButton);
        ASSERT_EQ(weeklyResults.ShownTeam, 2);
        const Texts members = {"SELECT TEAM MEMBER", Name20("T2P1"), Name20("T2P2"), Name20("T2P3")};
        EXPECT_EQ(Grid()->ColumnFormat(3).ListItems,
                  "SELECT TEAM MEMBER," + Name20("T2P1") + "," + Name20("T2P2") + "," + Name20("T2P3"));
        // The first thing done: the third member chosen for the first place.
        QComboBox* list = OpenListEditor(1, 3);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Offered(list), members);
        PickItem(list, 3);
        EXPECT_EQ(Cell(1, 3), Name20("T2P3"));
        EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(2, 3));
        int name = 0;
        StoredRecord(1, 2, 1, name);
        EXPECT_EQ(name, Bowler(2, 3));
        // Team 1's lineup is as it was.
        StoredRecord(1, 1, 1, name);
        EXPECT_EQ(name, Bowler(1, 1));
    }
}

TEST_F(WeeklyResultsFormTest, ANameCellOpenedStraightAwayOffersTheListOfItsRowsType) {
    BuildLeague();
    // Team 1's second place was bowled by team 3's first bowler as a roving sub.
    PlayerWeekRecord record;
    record.PlayerType = PlayerRovingSub;
    record.GameScores = {150, 150, 150};
    league.ScoreRecord = record;
    WriteScoreRecord(1, 1, 2, Bowler(3, 1));
    OpenForm();
    MakeActive();
    ASSERT_EQ(Cell(2, 1), "Roving Sub");
    QComboBox* list = OpenListEditor(2, 3);
    ASSERT_NE(list, nullptr);
    const Texts offered = Offered(list);
    ASSERT_EQ(offered.size(), 13u);
    EXPECT_EQ(offered.front(), "SELECT ROVING SUB");
    EXPECT_EQ(offered.back(), "T4P3");
    PickItem(list, 11);  // T4P2
    EXPECT_EQ(weeklyResults.RowNameIndex[2], Bowler(4, 2));
    int name = 0;
    EXPECT_EQ(StoredRecord(1, 1, 2, name).PlayerType, PlayerRovingSub);
    EXPECT_EQ(name, Bowler(4, 2));
    // The first place, a regular, is chosen from the team's members again.
    list = OpenListEditor(1, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Offered(list), (Texts{"SELECT TEAM MEMBER", Name20("T1P1"), Name20("T1P2"), Name20("T1P3")}));
    PickItem(list, 3);
    StoredRecord(1, 1, 1, name);
    EXPECT_EQ(name, Bowler(1, 3));
}
TEST_F(WeeklyResultsFormTest, AFormTakenDownWithANameStillInItsCellEditorWritesNothing) {
    BuildLeague();
    OpenForm();
    MakeActive();
    QComboBox* list = OpenListEditor(2, 3);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_End);
    ASSERT_EQ(kit::FromQt(list->currentText()), Name20("T1P3"));
    const std::string scores = ReadBytes(DataFile("Tuesday.DT5"));
    form.reset();
    EXPECT_EQ(weeklyResults.View, nullptr);
    EXPECT_EQ(ReadBytes(DataFile("Tuesday.DT5")), scores);
    EXPECT_EQ(weeklyResults.RowNameIndex[2], Bowler(1, 2));
}

TEST_F(WeeklyResultsFormTest, ANameTakenBeforeAnotherRowsNameListOpensIsThePlayerItsOwnListOffered) {
    struct Case {
        const char* Type;
        // What the second row's list offers at the place of the first row's choice (T2P2, item 2).
        int OtherListsPlayer;
        // The second row's own choice, item 1 of its list.
        int SecondRowsPlayer;
    };
    const Case cases[] = {
        {"Substitute", 46, 45},
        {"Roving Sub", Bowler(1, 2), Bowler(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        form.reset();
        services.Shown.clear();
        BuildLeague();
        league.SubCount = 2;
        league.SubList[1] = 45;
        league.SubList[2] = 46;
        league.NameTable[45] = Name20("SUB ONE");
        league.NameTable[46] = Name20("SUB TWO");
        // Team 2 is shown first: its members are not the first items of the roving subs' list.
        WriteWeek(1, {2, 1, 3, 4});
        OpenForm();
        MakeActive();
        ASSERT_EQ(weeklyResults.ShownTeam, 2);
        PickInCell(2, 1, c.Type);
        ASSERT_EQ(Cell(2, 3), "SELECT FROM LIST");

        // The first row's second member is taken with the arrow keys and Tab leaves the cell; before the event loop
        // turns (and so before that choice is checked), the second row's name cell is clicked and its editor opened
        // with F2.
        QComboBox* list = OpenListEditor(1, 3);
        ASSERT_NE(list, nullptr);
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(kit::FromQt(list->currentText()), Name20("T2P2"));
        ASSERT_EQ(Cell(1, 3), Name20("T2P1"));
        QTest::keyClick(list, Qt::Key_Tab);
        const QRect cell = Grid()->visualRect(Grid()->model()->index(1, 2));
        QApplication::setActiveWindow(form.get());
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        Press(Qt::Key_F2);
        QComboBox* second = qobject_cast<QComboBox*>(Grid()->indexWidget(Grid()->model()->index(1, 2)));
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(second->count(), std::string(c.Type) == "Substitute" ? 3 : 13);
        Settle();

        EXPECT_EQ(Cell(1, 3), Name20("T2P2"));
        EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(2, 2));
        int name = 0;
        EXPECT_EQ(StoredRecord(1, 2, 1, name).PlayerType, PlayerRegular);
        EXPECT_EQ(name, Bowler(2, 2));
        EXPECT_NE(name, c.OtherListsPlayer);

        // The second row's own choice is taken from its own list.
        second = qobject_cast<QComboBox*>(Grid()->indexWidget(Grid()->model()->index(1, 2)));
        ASSERT_NE(second, nullptr);
        PickItem(second, 1);
        EXPECT_EQ(weeklyResults.RowNameIndex[2], c.SecondRowsPlayer);
        EXPECT_EQ(StoredRecord(1, 2, 2, name).PlayerType,
                  std::string(c.Type) == "Substitute" ? PlayerSubstitute : PlayerRovingSub);
        EXPECT_EQ(name, c.SecondRowsPlayer);
        EXPECT_EQ(weeklyResults.RowNameIndex[1], Bowler(2, 2));
    }
}

TEST_F(WeeklyResultsFormTest, RosterVacanciesScoreAsTheirWeekIsOpenedForEntryAndTheWeekIsProcessed) {
    BuildLeague();
    // Team 1's second place and team 3's first are vacancies of their rosters, team 3's a woman's place.
    league.NameTable[Bowler(1, 2)] = Name20("*VACANCY 1-2");
    league.NameTable[Bowler(3, 1)] = Name20("*VACANCY 3-1");
    league.StatTable[Bowler(3, 1)][StatSexOrPosition] = 0;
    league.VacancyScore[0] = 110;
    league.VacancyScore[1] = 120;
    OpenForm();
    ASSERT_EQ(weeklyResults.ShownTeam, 1);
    EXPECT_EQ(Cell(2, 1), "Vacancy");
    for (int column : {5, 7, 9}) EXPECT_EQ(Cell(2, column), "120") << column;
    EXPECT_EQ(Cell(2, 11), "360");
    int name = 0;
    PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
    EXPECT_EQ(name, Bowler(1, 2));
    EXPECT_EQ(record.PlayerType, PlayerVacancy);
    EXPECT_EQ(record.GameScores, (std::array<int32_t, 12>{120, 120, 120}));
    // Team 3 was loaded by the opening, not shown: its vacancy's record holds its scores all the same.
    record = StoredRecord(1, 3, 1, name);
    EXPECT_EQ(name, Bowler(3, 1));
    EXPECT_EQ(record.PlayerType, PlayerVacancy);
    EXPECT_EQ(record.GameScores, (std::array<int32_t, 12>{110, 110, 110}));

    // Everyone else bowls; the vacancies are typed into by nobody.
    for (int position = 0; position < 4; ++position) {
        ChooseTeam(position);
        const int team = weeklyResults.ShownTeam;
        for (int row = 1; row <= 2; ++row) {
            if (weeklyResults.RowPlayerType[row] != PlayerVacancy) EnterScores(row, {150, 150, 150});
        }
        if (team == 3) {
            EXPECT_EQ(Cell(1, 5), "110");
        }
    }
    EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
    services.ExpectBox(kit::IdNo, "CREATE BackUp?");
    services.ExpectBox(kit::IdYes, "PROCESS WEEKLY RESULTS");
    QTest::mouseClick(form->ResultsButton(0), Qt::LeftButton);
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(league.WeeksProcessed, 1);
    record = StoredRecord(1, 3, 1, name);
    EXPECT_EQ(record.GameScores[2], 110);
}

TEST_F(WeeklyResultsFormTest, ARosterVacancyOfAProcessedWeekKeepsItsStoredScores) {
    BuildLeague();
    league.NameTable[Bowler(1, 2)] = Name20("*VACANCY 1-2");
    league.WeeksProcessed = 1;
    OpenForm();
    // Week 2, the week to enter, shows the vacancy's scores.
    ASSERT_EQ(weeklyResults.ShownWeek, 2);
    ASSERT_EQ(weeklyResults.ShownTeam, 1);
    EXPECT_EQ(Cell(2, 5), "120");
    // Week 1 is shown as it was processed.
    ChooseWeek(0);
    ASSERT_EQ(weeklyResults.ShownWeek, 1);
    EXPECT_EQ(Cell(2, 3), Name20("*VACANCY 1-2"));
    for (int column : {5, 7, 9}) EXPECT_EQ(Cell(2, column), "0") << column;
    int name = 0;
    const PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
    EXPECT_EQ(record.PlayerType, PlayerRegular);
    EXPECT_EQ(record.GameScores[0], 0);
}

namespace {

// The ways the teams editor puts a bowler in the place of team 1's roster vacancy *VACANCY 1-2 (Bowler(1, 2)).
struct PlaceFilling {
    const char* Name;
    std::function<void()> FillPlace;
    // The bowler who now holds the place, and that bowler's name.
    int Bowler;
    const char* Shown;
    // The player of the week's record of the place after the filling: a swap moves the records of the weeks to come
    // with the place, the vacancy's type and scores as they were.
    int Recorded;
};

std::vector<PlaceFilling> PlaceFillings() {
    return {
        {"a name typed over the vacancy's", [] { league.NameTable[Bowler(1, 2)] = Name20("NEW BOWLER"); }, Bowler(1, 2),
         "NEW BOWLER", Bowler(1, 2)},
        {"a substitute swapped into the place", [] { ExchangeSwapPlaces(1, 2, Bowler(1, 2), 0, 1, 45); }, 45, "SUB ONE",
         45},
        {"another team's bowler swapped into the place",
         [] { ExchangeSwapPlaces(1, 2, Bowler(1, 2), 2, 3, Bowler(2, 3)); }, Bowler(2, 3), "T2P3", Bowler(2, 3)},
        {"a new name in the place, the vacancy leaving the team",
         [] {
             league.RosterTable[1][2] = 46;
             league.NameTable[46] = Name20("NEW NAME");
             league.StatTable[46][StatCurrentAverage] = 170;
             league.StatTable[46][StatHandicap] = 8;
         },
         46, "NEW NAME", Bowler(1, 2)},
        {"the place given the substitute, the vacancy made a substitute",
         [] {
             league.RosterTable[1][2] = 45;
             league.SubList[1] = Bowler(1, 2);
         },
         45, "SUB ONE", Bowler(1, 2)},
    };
}

// Team 1's second roster place is a vacancy; a substitute stands by.
void VacancyInTeamOnesSecondPlace() {
    league.NameTable[Bowler(1, 2)] = Name20("*VACANCY 1-2");
    league.SubCount = 1;
    league.SubList[1] = 45;
    league.NameTable[45] = Name20("SUB ONE");
    league.StatTable[45][StatCurrentAverage] = 160;
    for (int bowler : {Bowler(1, 2), Bowler(2, 3), 45}) league.StatTable[bowler][StatHandicap] = 8;
}

}  // namespace

void WeeklyResultsFormTest::OpenWeekWithAVacancyInTeamOne() {
    form.reset();
    services.Shown.clear();
    BuildLeague();
    VacancyInTeamOnesSecondPlace();
    ASSERT_TRUE(SaveAllLeagueFiles());
    OpenForm();
    MakeActive();
}

void WeeklyResultsFormTest::CancelThenFillThePlace(const std::function<void()>& fill, std::string& scores) {
    QTest::mouseClick(form->ResultsButton(1), Qt::LeftButton);
    ASSERT_TRUE(form->CloseRequested());
    form.reset();
    fill();
    ASSERT_TRUE(SaveAllLeagueFiles());
    scores = ReadBytes(LeagueFilePath(".DT5"));
}

// The week is opened (its roster vacancy scored) and left with Cancel before anyone is entered; the teams editor then
// puts a bowler in the vacancy's place. Opened again, the place shows that bowler as a Regular with no games while
// the score file stays as it was; the team's next save stores the bowler, a score typed with the keys is taken and
// stored as the bowler's, and it is still there the next time.
TEST_F(WeeklyResultsFormTest, ABowlerPutInAVacancysPlaceBeforeItsWeekIsEnteredBowlsAsARegular) {
    for (const PlaceFilling& c : PlaceFillings()) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(OpenWeekWithAVacancyInTeamOne());
        ASSERT_EQ(weeklyResults.ShownTeam, 1);
        ASSERT_EQ(Cell(2, 5), "120");
        std::string scores;
        ASSERT_NO_FATAL_FAILURE(CancelThenFillThePlace(c.FillPlace, scores));
        OpenForm();
        MakeActive();
        ASSERT_EQ(weeklyResults.ShownTeam, 1);
        EXPECT_EQ(Cell(2, 1), "Regular");
        EXPECT_EQ(Cell(2, 3), Name20(c.Shown));
        EXPECT_EQ(Cell(2, 2), "8");
        for (int column : {5, 7, 9, 11}) EXPECT_EQ(Cell(2, column), "0") << column;
        // Shown, not written: the week's records are as the first opening left them.
        EXPECT_TRUE(ReadBytes(LeagueFilePath(".DT5")) == scores) << "the score file was written";
        int name = 0;
        PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, c.Recorded);
        EXPECT_EQ(record.PlayerType, PlayerVacancy);
        EXPECT_EQ(record.GameScores[0], 120);
        // The team's next save (the button's) stores what the place shows.
        QTest::mouseClick(form->ResultsButton(1), Qt::LeftButton);
        ASSERT_TRUE(form->CloseRequested());
        form.reset();
        record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, c.Bowler);
        EXPECT_EQ(record.PlayerType, PlayerRegular);
        EXPECT_EQ(record.WeekHandicap, 8);
        EXPECT_EQ(record.GameScores[0], 0);

        OpenForm();
        MakeActive();
        EXPECT_EQ(Cell(2, 3), Name20(c.Shown));
        const unsigned long refusals = kit::RefusalsNoted();
        TypeInCell(2, 5, "180");
        EXPECT_EQ(Cell(2, 5), "180");
        EXPECT_EQ(kit::RefusalsNoted(), refusals);
        QTest::mouseClick(form->ResultsButton(1), Qt::LeftButton);
        EXPECT_TRUE(form->CloseRequested());
        EXPECT_TRUE(services.Shown.empty());
        record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, c.Bowler);
        EXPECT_EQ(record.PlayerType, PlayerRegular);
        EXPECT_EQ(record.GameScores, (std::array<int32_t, 12>{180}));
        form.reset();

        OpenForm();
        EXPECT_EQ(Cell(2, 1), "Regular");
        EXPECT_EQ(Cell(2, 3), Name20(c.Shown));
        EXPECT_EQ(Cell(2, 5), "180");
    }
}

// The whole week is entered, the vacancy bowling its 120s, and left with Cancel; then a bowler takes the vacancy's
// place for the weeks to come. The lineup that bowled is the one kept: opening the form, viewing the team and
// printing the entry forms leave the score file as it was, the vacancy's row shows with its scores and the team
// stays entered.
TEST_F(WeeklyResultsFormTest, AWeekEnteredWithAVacancyKeepsItWhenABowlerTakesThePlace) {
    for (const PlaceFilling& c : PlaceFillings()) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(OpenWeekWithAVacancyInTeamOne());
        for (int position = 0; position < 4; ++position) {
            ChooseTeam(position);
            for (int row = 1; row <= 2; ++row) {
                if (weeklyResults.RowPlayerType[row] != PlayerVacancy) EnterScores(row, {150, 150, 150});
            }
        }
        ASSERT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
        std::string scores;
        ASSERT_NO_FATAL_FAILURE(CancelThenFillThePlace(c.FillPlace, scores));
        const auto vacancyKept = [&](const char* when) {
            SCOPED_TRACE(when);
            ASSERT_EQ(weeklyResults.ShownTeam, 1);
            EXPECT_EQ(Cell(2, 1), "Vacancy");
            EXPECT_EQ(Cell(2, 3), league.NameTable[c.Recorded]);
            for (int column : {5, 7, 9}) EXPECT_EQ(Cell(2, column), "120") << column;
            EXPECT_EQ(Cell(2, 11), "360");
            EXPECT_EQ(Cell(1, 5), "150");
            EXPECT_EQ(EnteredLine(), "Results entered for 4 of the 4 teams");
            EXPECT_TRUE(ReadBytes(LeagueFilePath(".DT5")) == scores) << "the score file was written";
        };
        OpenForm();
        MakeActive();
        vacancyKept("opened");
        ChooseTeam(1);
        ChooseTeam(0);
        vacancyKept("viewed again");
        services.PrinterFactory = [this](const std::string&) {
            auto device = std::make_unique<kit::QtPrintDevice>(kit::PdfPrinterName);
            device->SetPdfFile(DataFile("entry.pdf"));
            return device;
        };
        QTimer::singleShot(0, [] {
            auto* options = dynamic_cast<RecapPrintForm*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            options->RecapButton(0)->click();
        });
        form->ResultsButton(3)->click();
        EXPECT_TRUE(std::filesystem::exists(DataFile("entry.pdf")));
        vacancyKept("entry forms printed");
        QTest::mouseClick(form->ResultsButton(1), Qt::LeftButton);
        ASSERT_TRUE(form->CloseRequested());
        EXPECT_TRUE(services.Shown.empty());
        int name = 0;
        const PlayerWeekRecord record = StoredRecord(1, 1, 2, name);
        EXPECT_EQ(name, c.Recorded);
        EXPECT_EQ(record.PlayerType, PlayerVacancy);
        EXPECT_EQ(record.GameScores, (std::array<int32_t, 12>{120, 120, 120}));
        form.reset();
        OpenForm();
        vacancyKept("opened again");
    }
}

// A row given the vacancy of another roster place of its team stays that vacancy, its scores kept.
TEST_F(WeeklyResultsFormTest, AVacancyOfAnotherPlaceOfItsTeamKeepsItsRowAndScores) {
    BuildLeague();
    league.NameTable[Bowler(1, 3)] = Name20("*VACANCY 1-3");
    league.ScoreRecord = PlayerWeekRecord{};
    league.ScoreRecord.PlayerType = PlayerVacancy;
    WriteScoreRecord(1, 1, 2, Bowler(1, 3));
    ASSERT_TRUE(SaveAllLeagueFiles());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        form.reset();
        OpenForm();
        EXPECT_EQ(Cell(2, 1), "Vacancy");
        EXPECT_EQ(Cell(2, 3), Name20("*VACANCY 1-3"));
        EXPECT_EQ(Cell(2, 5), "120");
        int name = 0;
        EXPECT_EQ(StoredRecord(1, 1, 2, name).GameScores[2], 120);
        EXPECT_EQ(name, Bowler(1, 3));
    }
}

TEST_F(WeeklyResultsFormTest, HelpSaysWhenTheAutomaticScoresAreFilledInAndTakenAway) {
    BuildLeague();
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    OpenForm();
    MakeActive();
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    const std::string page = kit::FromQt(kit::HelpBrowser()->toPlainText().simplified());
    for (const char* words :
         {// A vacancy: by its name, by its type, and in its roster place as its week is opened for entry.
          "as soon as the vacancy is chosen in the name column or the row is given the type Vacancy",
          "where the roster place holds a vacancy, as soon as the team is shown for the week being entered",
          // An absent regular: by its type once its player is named, else by the name.
          "as soon as the row is given this type when its player is already named, or else when the name is chosen",
          // Back to a bowled type.
          "to a type that bowls (or a vacancy's row given a player's name) has its games set to 0",
          "Weeks already processed keep the scores they were processed with"})
        EXPECT_NE(page.find(words), std::string::npos) << words;
    EXPECT_EQ(page.find("When the name is chosen, each game gets"), std::string::npos);
}
