// The weekly results form on the example league reached by keys alone: Ctrl+Tab and Ctrl+Shift+Tab take the keyboard
// out of the grid, to OK, Cancel and the team list, with a score being typed committed on the way.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/form.h"
#include "kit/grid.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"
#include "weekly/weekly_results_form.h"

namespace {

constexpr int FirstGameColumn = 5;

class WeeklyResultsKeysTest : public ExampleLeagueFormsTest {
protected:
    void TearDown() override {
        form.reset();
        ExampleLeagueFormsTest::TearDown();
    }
    void OpenForm() {
        ASSERT_TRUE(OpenExampleLeague());
        program.AutoBackUp = 0;
        form = std::make_unique<WeeklyResultsForm>();
        ASSERT_TRUE(form->Create());
        form->show();
        QApplication::setActiveWindow(form.get());
        SettleEvents();
        services.Shown.clear();
    }

    std::unique_ptr<WeeklyResultsForm> form;
};

TEST_F(WeeklyResultsKeysTest, CtrlTabAndCtrlShiftTabLeaveTheGridForTheFormsOtherControls) {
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
        kit::Grid* grid = form->ResultsGrid();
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
