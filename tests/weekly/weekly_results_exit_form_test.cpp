// Leaving the weekly results form by keyboard and mouse on the example league while a lineup row still waits for
// its player's name: every way out saves the grid once, tells once that the name is missing, and closes. And the
// keys that take the keyboard out of the grid to the form's other controls.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/qt_text.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "weekly/weekly_results_form.h"
#include "weekly/weekly_results_state.h"

namespace {

constexpr int TypeColumn = 1;
constexpr int NameColumn = 3;
constexpr int FirstGameColumn = 5;

class WeeklyResultsExitTest : public ExampleLeagueFormsTest {
protected:
    void TearDown() override {
        form.reset();
        ExampleLeagueFormsTest::TearDown();
    }
    void OpenForm() {
        ASSERT_TRUE(OpenExampleLeague());
        program.AutoBackUp = 0;
        services.Shown.clear();
        form = std::make_unique<WeeklyResultsForm>();
        ASSERT_TRUE(form->Create());
        form->show();
        QApplication::setActiveWindow(form.get());
        Settle();
        services.Shown.clear();
    }
    kit::Grid* Grid() const { return form->ResultsGrid(); }
    static void Settle() { SettleEvents(); }
    static void Press(Qt::Key key) { PressKey(key); }
    void ClickCell(int row, int column) { ClickGridCell(Grid(), row, column); }
    // Opens the list cell's editor with F2, takes the item with the arrows and Enter, and leaves the cell with Tab.
    void PickInCell(int row, int column, const std::string& text) {
        ClickCell(row, column);
        Press(Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(Grid()->indexWidget(Grid()->model()->index(row - 1, column - 1)));
        ASSERT_NE(list, nullptr);
        const int item = list->findText(kit::ToQt(text));
        ASSERT_GE(item, 0) << text;
        list->showPopup();
        QTest::keyClick(list->view(), Qt::Key_Home);
        for (int i = 0; i < item; ++i) QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_Tab);
        Settle();
    }
    // The first lineup row made a roving sub's, its name not chosen, and a score typed into its first game: Tab
    // leaves the cell and the recount tells that the name is missing. The focus stays in the grid.
    void ScoreARowWithoutAName() {
        PickInCell(1, TypeColumn, "Roving Sub");
        ASSERT_EQ(Grid()->Cell(1, NameColumn), "SELECT FROM LIST");
        services.ExpectBox(kit::IdOk, "MISSING NAME");
        ClickCell(1, FirstGameColumn);
        for (char key : std::string("150")) QTest::keyClick(QApplication::focusWidget(), key);
        Press(Qt::Key_Tab);
        Settle();
        ASSERT_EQ(services.Shown.size(), 1u);
        ASSERT_EQ(Grid()->Cell(1, FirstGameColumn), "150");
        ASSERT_TRUE(Grid()->hasFocus());
        services.Shown.clear();
    }

    std::unique_ptr<WeeklyResultsForm> form;
};

TEST_F(WeeklyResultsExitTest, EveryWayOutWithANameMissingTellsOnceAndCloses) {
    struct Case {
        const char* Name;
        std::function<void(WeeklyResultsForm&)> Act;
        // The boxes after the one "MISSING NAME", answered as scripted.
        std::vector<std::pair<int, const char*>> Then;
    };
    const Case cases[] = {
        {"Escape in the grid", [](WeeklyResultsForm&) { Press(Qt::Key_Escape); }, {}},
        {"close box", [](WeeklyResultsForm& f) { f.close(); }, {}},
        {"click on Cancel", [](WeeklyResultsForm& f) { QTest::mouseClick(f.ResultsButton(1), Qt::LeftButton); }, {}},
        {"click on OK",
         [](WeeklyResultsForm& f) { QTest::mouseClick(f.ResultsButton(0), Qt::LeftButton); },
         {{kit::IdNo, "CREATE BackUp?"}, {kit::IdOk, "MISSING RESULTS"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenForm();
        const int processed = league.WeeksProcessed;
        ScoreARowWithoutAName();
        services.ExpectBox(kit::IdOk, "MISSING NAME");
        for (const auto& [answer, caption] : c.Then) services.ExpectBox(answer, caption);
        c.Act(*form);
        Settle();
        EXPECT_TRUE(services.AllUsed());
        ASSERT_EQ(services.Shown.size(), 1 + c.Then.size());
        EXPECT_EQ(services.Shown[0].Caption, "MISSING NAME");
        EXPECT_TRUE(form->CloseRequested());
        EXPECT_EQ(form->CloseValue(), 0);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.WeeksProcessed, processed);
        form.reset();
    }
}

// A score above the maximum typed and committed as the focus goes to the team list, its check still waiting, and a
// key moves the list: the check refuses the score, the team stays, and the list names the team shown.
TEST_F(WeeklyResultsExitTest, ATeamListMoveThatARefusedScoreHoldsBackShowsTheTeamStill) {
    OpenForm();
    kit::ComboBox* teams = form->ResultsCombo(0);
    const int team = weeklyResults.ShownTeam;
    const std::string shown = kit::FromQt(teams->currentText());
    ASSERT_EQ(teams->Selected(), 0);
    ClickCell(1, FirstGameColumn);
    const std::string before = Grid()->Cell(1, FirstGameColumn);
    for (char key : std::string("999")) QTest::keyClick(QApplication::focusWidget(), key);
    teams->setFocus();
    QTest::keyClick(teams, Qt::Key_Down);
    Settle();
    EXPECT_EQ(Grid()->Cell(1, FirstGameColumn), before);
    EXPECT_EQ(weeklyResults.ShownTeam, team);
    EXPECT_EQ(teams->Selected(), 0);
    EXPECT_EQ(kit::FromQt(teams->currentText()), shown);
    // The next move is taken.
    QTest::keyClick(teams, Qt::Key_Down);
    Settle();
    EXPECT_EQ(teams->Selected(), 1);
    EXPECT_NE(weeklyResults.ShownTeam, team);
    EXPECT_TRUE(services.Shown.empty());
}

// Ctrl+Tab and Ctrl+Shift+Tab take the keyboard out of the grid, to OK, Cancel and the team list, with a score being
// typed committed on the way.
TEST_F(WeeklyResultsExitTest, CtrlTabAndCtrlShiftTabLeaveTheGridForTheFormsOtherControls) {
    struct Case {
        const char* Name;
        const char* Typed;  // typed into the first game before the keys ("" for none)
        Qt::KeyboardModifiers Out;
        std::function<QWidget*(WeeklyResultsForm&)> Target;
    };
    const Qt::KeyboardModifiers forward = Qt::ControlModifier;
    const Qt::KeyboardModifiers back = Qt::ControlModifier | Qt::ShiftModifier;
    const auto ok = [](WeeklyResultsForm& f) -> QWidget* { return f.ResultsButton(0); };
    const auto cancel = [](WeeklyResultsForm& f) -> QWidget* { return f.ResultsButton(1); };
    const auto teams = [](WeeklyResultsForm& f) -> QWidget* { return f.ResultsCombo(0); };
    const Case cases[] = {
        {"OK", "", forward, ok},
        {"OK with a score being typed", "150", forward, ok},
        {"Cancel", "", forward, cancel},
        {"the team list", "", back, teams},
        {"the team list with a score being typed", "150", back, teams},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenForm();
        kit::Grid* grid = Grid();
        ClickGridCell(grid, 1, FirstGameColumn);
        const std::string before = grid->Cell(1, FirstGameColumn);
        TypeKeys(c.Typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, c.Out);
        SettleEvents();
        EXPECT_FALSE(grid->hasFocus());
        EXPECT_FALSE(grid->EditorOpen());
        EXPECT_EQ(grid->Cell(1, FirstGameColumn), *c.Typed ? c.Typed : before);
        EXPECT_EQ(QApplication::focusWidget(), c.Out == forward ? form->ResultsButton(0) : form->ResultsButton(2))
            << "the control next to the grid in tab order";
        // On from there with Tab or Shift+Tab, as between any other controls.
        QWidget* target = c.Target(*form);
        for (int presses = 0; presses < 6 && QApplication::focusWidget() != target; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            c.Out == forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), target);
        EXPECT_TRUE(form->isVisible());
        form.reset();
    }
}

}  // namespace
