// The team prize form driven offscreen: its controls, the amounts shown and their limits, entries left out of
// range, Collected, the prize basis, OK, Cancel, tooltips and help.
#include "rules/team_prizes_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "rules/menu_recorder.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/real_boxes.h"

namespace {

// Sets up a league whose amounts give round figures: 5,000 less 500 of expenses leaves 4,500, and
// 1,000 of team prizes over 12 teams allows at most 83.33 a team. The form is not created here, so
// a test can still change the league before it calls CreateForm().
class TeamPrizesFormTest : public FormTest<TeamPrizesForm> {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the values below are laid over the league it
        // prepares.
        FormTest::SetUp();
        league.TeamCount = 12;
        league.TotalMoneyAvailable = 5000;
        league.LeagueExpenseMoney = 500;
        league.TeamPrizeMoney = 1000;
        league.PositionDifference = 5;
        league.PrizeRounding = 1;
    }
    // Types into an edit and leaves it.
    void Enter(int index, const char* text) {
        form->Edit(index)->setText(text);
        // setText() does not move the focus, so the form would not check the entry by itself. The
        // focus-out event is sent by hand, and sendEvent() returns only after it has been handled,
        // so the results can be read at once.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->Edit(index), &focusOut);
    }
    std::string EditText(int index) const { return form->Edit(index)->text().toStdString(); }
    std::string LabelText(int index) const { return form->Label(index)->text().toStdString(); }

    // Records the menu refreshes and which commands are greyed, so that the effect of OK on the
    // prizes report can be checked without a main window.
    MenuRecorder menu;
};

TEST_F(TeamPrizesFormTest, ShowsItsControlsAndTheStoredAmounts) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "Team Prize Distribution");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_TEAMPRIZEFORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(315, 338));
    EXPECT_EQ(form->HelpContext(), 10000);
    // The indexes used by the accessors are not in id order: label 5 has the first id, 1000, while
    // edit 0 has 1011. Creating the controls in another order would shift these ids.
    EXPECT_EQ(form->ControlId(form->Label(5)), 1000);
    EXPECT_EQ(form->ControlId(form->Group(1)), 1003);
    EXPECT_EQ(form->ControlId(form->Group(0)), 1006);
    EXPECT_EQ(form->ControlId(form->Label(2)), 1009);
    EXPECT_EQ(form->ControlId(form->Button(2)), 1010);
    EXPECT_EQ(form->ControlId(form->Edit(0)), 1011);
    EXPECT_EQ(form->ControlId(form->YesOption()), 1012);
    EXPECT_EQ(form->ControlId(form->NoOption()), 1013);
    EXPECT_EQ(form->ControlId(form->Edit(4)), 1017);
    EXPECT_EQ(form->ControlId(form->Button(1)), 1019);
    EXPECT_EQ(form->ControlId(form->TeamPointsOption()), 1021);

    EXPECT_EQ(LabelText(0), "Number of Teams: 12");
    EXPECT_EQ(LabelText(1), "Total Money Available   $");
    EXPECT_EQ(LabelText(2), "League Expense Money   $");
    EXPECT_EQ(LabelText(4), "Team Prize Money   $");
    EXPECT_EQ(LabelText(6), "Difference Between Each Position   $");
    EXPECT_EQ(LabelText(7), "Round Prizes to Nearest   $");
    EXPECT_TRUE(form->Label(1)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(form->Label(1)->font().bold());
    EXPECT_TRUE(form->Group(0)->font().bold());
    // Bold is meant for the labels and group titles only. The edits and the options have to keep a
    // normal font even though the controls around them are bold.
    EXPECT_FALSE(form->Edit(0)->font().bold());
    EXPECT_FALSE(form->YesOption()->font().bold());
    EXPECT_EQ(form->Group(0)->title().toStdString(), "Prizes based on");
    EXPECT_EQ(form->Group(1)->title().toStdString(), "Prizes at Splits");
    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->Button(2)->text().toStdString(), "Collected");
    EXPECT_EQ(form->TeamPositionOption()->text().toStdString(), "Team Position");
    EXPECT_EQ(form->TeamPointsOption()->text().toStdString(), "Team Points");
    EXPECT_EQ(form->YesOption()->text().toStdString(), "Yes");
    EXPECT_EQ(form->NoOption()->text().toStdString(), "No");

    EXPECT_EQ(EditText(0), "5,000.00");
    EXPECT_EQ(EditText(1), "500.00");
    EXPECT_EQ(EditText(2), "1,000.00");
    EXPECT_EQ(EditText(3), "5.00");
    EXPECT_EQ(EditText(4), "1.00");
    // 5,000.00 in total less 500.00 of expenses.
    EXPECT_EQ(LabelText(3), "Money Available for Prizes   $ 4,500.00");
    // The 4,500.00 above less the 1,000.00 of team prize money.
    EXPECT_EQ(LabelText(5), "Available for Other Prizes   $ 3,500.00");
    // The set-up above does not touch PrizesByPosition or PrizesAtSplits, so these two checks rest
    // on the values of the base fixture.
    EXPECT_TRUE(form->TeamPositionOption()->isChecked());
    EXPECT_TRUE(form->YesOption()->isChecked());
    EXPECT_TRUE(form->Edit(3)->isEnabled());
    EXPECT_TRUE(form->Label(6)->isEnabled());
}

TEST_F(TeamPrizesFormTest, PrizesByPointsAndNoSplitsDisableTheDifference) {
    league.PrizesByPosition = 0;
    league.PrizesAtSplits = 0;
    CreateForm();
    EXPECT_TRUE(form->TeamPointsOption()->isChecked());
    EXPECT_TRUE(form->NoOption()->isChecked());
    // The difference between positions applies only to prizes by position, so its edit and its
    // label are disabled together while Team Points is chosen.
    EXPECT_FALSE(form->Edit(3)->isEnabled());
    EXPECT_FALSE(form->Label(6)->isEnabled());
    form->TeamPositionOption()->click();
    EXPECT_TRUE(form->Edit(3)->isEnabled());
    EXPECT_TRUE(form->Label(6)->isEnabled());
    form->TeamPointsOption()->click();
    EXPECT_FALSE(form->Edit(3)->isEnabled());
    // The Yes / No choice is still its own group.
    form->YesOption()->click();
    EXPECT_TRUE(form->TeamPointsOption()->isChecked());
}

TEST_F(TeamPrizesFormTest, LeavingAnEditLowersTheAmountsThatExceedTheirLimits) {
    CreateForm();
    // The upper limit for the expense is the total, 5,000.00, so 6,000 is refused and the edit
    // returns to 500.00.
    services.ExpectBox(kit::IdOk, "Number must be between .00 and 5,000.00");
    Enter(1, "6000");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "Out of Range");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(1), "500.00");

    // Entries keep their cents, drop fractions of a cent and lose their dollar signs and separators.
    Enter(3, "12.345");
    // The third decimal is cut off and not rounded: 12.345 becomes 12.34.
    EXPECT_EQ(EditText(3), "12.34");
    Enter(3, "0.29");
    // In binary floating point 0.29 times 100 comes out just below 29, so simply cutting off the
    // fraction would give .28. This entry guards the conversion to cents.
    EXPECT_EQ(EditText(3), ".29");
    Enter(0, "$1,000");
    EXPECT_EQ(EditText(0), "1,000.00");
    // The total fell below the expense and the team prizes: both are lowered to what is left.
    Enter(0, "600");
    // The expense of 500 still fits into a total of 600 and stays. What is left is 600 - 500 =
    // 100, and the team prizes are cut to that, which leaves nothing for other prizes.
    EXPECT_EQ(EditText(1), "500.00");
    EXPECT_EQ(LabelText(3), "Money Available for Prizes   $ 100.00");
    EXPECT_EQ(EditText(2), "100.00");
    EXPECT_EQ(LabelText(5), "Available for Other Prizes   $ .00");
    // 100.00 over 12 teams: the difference is held at 8.33.
    EXPECT_EQ(EditText(3), ".29");
    // The limit itself is accepted: 100.00 / 12 is 8.333, cut to 8.33. The .29 before it was below
    // the limit and was therefore left as it was.
    Enter(3, "8.33");
    EXPECT_EQ(EditText(3), "8.33");
    // One entry runs through the whole chain: the expense is lowered to 400, nothing is left for
    // team prizes, and with no prize money the limits of the difference and of the rounding fall
    // to zero as well.
    Enter(0, "400");
    EXPECT_EQ(EditText(1), "400.00");
    EXPECT_EQ(EditText(2), ".00");
    EXPECT_EQ(EditText(3), ".00");
    EXPECT_EQ(EditText(4), ".00");
}

TEST_F(TeamPrizesFormTest, DifferenceAndRoundingAreLimitedToThePrizeMoneyPerTeam) {
    CreateForm();
    // 1,000.00 / 12 is 83.333, cut to 83.33. The next two entries try one cent above the limit and
    // the limit itself.
    services.ExpectBox(kit::IdOk, "Number must be between .00 and 83.33");
    Enter(3, "83.34");
    EXPECT_EQ(EditText(3), "5.00");
    Enter(3, "83.33");
    EXPECT_EQ(EditText(3), "83.33");
    // The rounding may not be zero while there is prize money, so its range starts at .01, whereas
    // the difference may be .00.
    services.ExpectBox(kit::IdOk, "Number must be between .01 and 83.33");
    Enter(4, "abc");
    // Text without a number ends at the lower limit and not at the earlier 1.00, unlike the 83.34
    // above, which gave way to the earlier 5.00.
    EXPECT_EQ(EditText(4), ".01");
    // An empty difference counts as zero, which lies within its range, so no further box is
    // expected.
    Enter(3, "");
    EXPECT_EQ(EditText(3), ".00");
}

// The refusal's box is a real one that takes the focus from the form. The rounding edit holds a text above its
// maximum that nobody left: were it checked because of the box, it too would be refused.
TEST_F(TeamPrizesFormTest, ARefusedDifferenceShowsOneBoxAndLeavesTheOtherAmountsAlone) {
    struct Case {
        const char* Name;
        Qt::Key Key;
        int FocusAfter;  // the edit that has the focus once the box is closed
    };
    const Case cases[] = {
        {"Tab on to the rounding", Qt::Key_Tab, 4},
        // Escape settles the edit still focused before it cancels: the refusal stops the cancel.
        {"Escape", Qt::Key_Escape, 3},
    };
    // 150.00 / 12 gives the limit of 12.50 named in the box. Both the typed 150 and the 999 in the
    // rounding lie above it.
    league.TeamPrizeMoney = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list of boxes shown keeps growing across passes, so it is emptied to let each case
        // count its own.
        services.Shown.clear();
        CreateForm();
        RealBoxes boxes(services);
        // Focus changes reach the edits only in an active window, and the offscreen form has to be
        // made active explicitly.
        QApplication::setActiveWindow(form.get());
        form->Edit(3)->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(form->Edit(3)->hasFocus());
        // The text is set without focus, so no check has run on it yet. If the box taking the
        // focus set off a check of all edits, this value would bring up a second box.
        form->Edit(4)->setText("999");
        services.ExpectBox(kit::IdOk, "Number must be between .00 and 12.50");
        QTest::keyClicks(form->Edit(3), "150");
        QTest::keyClick(form->Edit(3), c.Key);
        QApplication::processEvents();

        EXPECT_EQ(boxes.Shown, 1);
        EXPECT_EQ(boxes.Focused, 1);
        EXPECT_EQ(services.Shown.size(), 1u);
        EXPECT_TRUE(services.AllUsed());
        EXPECT_EQ(EditText(3), "5.00");
        // The unchecked 999 is gone too: the edit shows the amount the form holds, which never
        // changed.
        EXPECT_EQ(EditText(4), "1.00");
        // The form keeps its amounts as whole cents, so 1.00 is held as 100.
        EXPECT_EQ(form->Values().EditValues[4], 100);
        EXPECT_EQ(EditText(2), "150.00");
        EXPECT_FALSE(form->CloseRequested());
        EXPECT_EQ(QApplication::focusWidget(), form->Edit(c.FocusAfter));
    }
}

TEST_F(TeamPrizesFormTest, CollectedFillsTheTotalWithTheFeesOrSaysThereAreNone) {
    CreateForm();
    // No extra statistic is named as fees at this point, so there is nothing to add up and the
    // user is told to type the amounts.
    services.ExpectBox(kit::IdOk, "No collected fees tracked by the program. Manually enter your values.");
    form->Button(2)->click();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "Fee tracking");
    EXPECT_EQ(EditText(0), ".00");
    // The total became zero, and the expense, which may not exceed it, was lowered with it.
    EXPECT_EQ(EditText(1), ".00");

    league.ExtraStatCount = 1;
    // The abbreviation is padded with a blank to five characters and must still be recognised as
    // the fees statistic.
    league.ExtraStatAbbrevs[0] = "FEES ";
    league.WeeklyFee = 15;
    league.PlayersPerTeam = 1;
    // One player in each of two teams, so the sum has to run over the teams and not stop at the
    // first.
    league.RosterTable[1][1] = 20;
    league.RosterTable[2][1] = 21;
    // The statistic counts fees paid, and each is multiplied by the weekly fee: 10 x 15 = 150 and
    // 8,000 x 15 = 120,000, together 120,150.00.
    league.StatTable[20][StatFirstExtra] = 10;
    league.StatTable[21][StatFirstExtra] = 8000;  // 120,000.00: above the limit, kept until the edit is left
    form->Button(2)->click();
    EXPECT_EQ(EditText(0), "120,150.00");
    EXPECT_EQ(services.Beeps, 1);  // only a league that tracks fees beeps
    services.ExpectBox(kit::IdOk, "Number must be between .00 and 100,000.00");
    // Leaving the edit with its text unchanged is enough to have it checked. The amount is above
    // 100,000.00, so it gives way to the 5,000.00 stored in the league, not to the .00 shown
    // earlier.
    Enter(0, EditText(0).c_str());
    EXPECT_EQ(EditText(0), "5,000.00");
}

TEST_F(TeamPrizesFormTest, CollectedFindsTheFeesStatisticInAnyCaseAsTheReportsDo) {
    CreateForm();
    league.ExtraStatCount = 2;
    league.ExtraStatAbbrevs[0] = "GAMES";
    // The fees are the second extra statistic here and written in lower case, so both the search
    // and the column that follows from it are tested.
    league.ExtraStatAbbrevs[1] = "fees ";
    league.WeeklyFee = 2.5f;
    league.PlayersPerTeam = 1;
    league.RosterTable[1][1] = 20;
    // A decoy in the first column: reading it instead of the second would give 30 x 2.50 = 75.00,
    // while the right column gives 4 x 2.50 = 10.00.
    league.StatTable[20][StatFirstExtra] = 30;
    league.StatTable[20][StatFirstExtra + 1] = 4;
    form->Button(2)->click();
    EXPECT_TRUE(services.Shown.empty()) << "no \"Fee tracking\" box for a league that tracks fees";
    EXPECT_EQ(EditText(0), "10.00");
    EXPECT_EQ(services.Beeps, 1);
}

TEST_F(TeamPrizesFormTest, ACollectedAmountBelowZeroIsRefusedAsATypedOneIs) {
    CreateForm();
    league.ExtraStatCount = 1;
    league.ExtraStatAbbrevs[0] = "FEES ";
    league.WeeklyFee = -15;  // a damaged setup file
    league.PlayersPerTeam = 1;
    league.RosterTable[1][1] = 20;
    league.StatTable[20][StatFirstExtra] = 10;
    services.ExpectBox(kit::IdOk, "Number must be between .00 and 100,000.00");
    // 10 x -15 gives -150.00. Unlike an amount above the limit, which stays until the edit is
    // left, this one is refused during the click itself.
    form->Button(2)->click();
    EXPECT_EQ(services.Shown.back().Caption, "Out of Range");
    EXPECT_EQ(EditText(0), "5,000.00");
    // The value held behind the edit is checked as well, since OK takes its amounts from the form
    // and a negative one must not remain there unseen.
    EXPECT_GE(form->Values().EditValues[0], 0);
}

TEST_F(TeamPrizesFormTest, OkStoresTheEditsAndChoicesAndSetsThePrizesCommand) {
    league.StartWeek = 1;
    league.WeeksProcessed = 1;  // the report waits for a processed week as well
    CreateForm();
    // The order matters: the total of 2,000 less 500 of expenses leaves 1,500, so the 1,200
    // entered next is within its limit.
    Enter(0, "2,000");
    Enter(2, "1,200");
    Enter(3, "0");
    form->TeamPointsOption()->click();
    form->NoOption()->click();
    form->Button(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_FLOAT_EQ(league.TotalMoneyAvailable, 2000);
    EXPECT_FLOAT_EQ(league.LeagueExpenseMoney, 500);
    EXPECT_FLOAT_EQ(league.TeamPrizeMoney, 1200);
    EXPECT_FLOAT_EQ(league.PositionDifference, 10);  // a difference of 0 is stored as 10
    EXPECT_DOUBLE_EQ(league.PrizeRounding, 1);
    EXPECT_EQ(league.PrizesByPosition, 0);
    EXPECT_EQ(league.PrizesAtSplits, 0);
    // OK has to refresh the menu once, because whether the prizes report is available depends on
    // the amounts just stored.
    EXPECT_EQ(menu.Refreshes(), 1);
    EXPECT_FALSE(menu.Greyed(PrizesReportMenuId));

    CreateForm();
    // The reopened form reads the league again and so shows the 10 that replaced the zero entered
    // before.
    EXPECT_EQ(EditText(3), "10.00");
    // Without team prize money there is nothing to report, so after this OK the command has to be
    // greyed although a week has been processed.
    Enter(2, "0");
    form->Button(0)->click();
    EXPECT_EQ(menu.Refreshes(), 2);
    EXPECT_TRUE(menu.Greyed(PrizesReportMenuId));
}

TEST_F(TeamPrizesFormTest, WithoutTeamsTheDifferenceAndRoundingAreHeldAtZero) {
    // With no teams there is no share per team to work out, so the form has to avoid the division
    // and hold both limits at zero.
    league.TeamCount = 0;
    CreateForm();
    EXPECT_EQ(LabelText(0), "Number of Teams: 0");
    EXPECT_EQ(EditText(3), ".00");
    EXPECT_EQ(EditText(4), ".00");
    form->Button(0)->click();
    // Neither zero is stored as it stands: the difference becomes 10 and the rounding .01, the
    // smallest step.
    EXPECT_FLOAT_EQ(league.PositionDifference, 10);
    EXPECT_DOUBLE_EQ(league.PrizeRounding, 0.01);
}

// Without prize money per position the rounding is held at .00 as it is without teams: passing through it (Tab on,
// or OK clicked) shows no box, and OK stores the smallest rounding. Money entered later raises it to .01 silently.
TEST_F(TeamPrizesFormTest, ARoundingHeldWithoutPrizeMoneyIsPassedWithoutABox) {
    struct Case {
        const char* Name;
        int Teams;
        float TeamPrizes;
        bool LeaveByOk;
    };
    // In the third case there is some prize money, but .05 / 12 is less than half a cent and is
    // cut to zero, so the rounding is held just as if there were none.
    const Case cases[] = {
        {"no team prize money, Tab", 12, 0, false},
        {"no team prize money, OK", 12, 0, true},
        {"less than a cent a team, Tab", 12, 0.05f, false},
        {"no teams, OK", 0, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        services.Shown.clear();
        services.Beeps = 0;
        league.TeamCount = c.Teams;
        league.TeamPrizeMoney = c.TeamPrizes;
        // A pass that ends with OK leaves .01 in the league, so the rounding is put back to 1 to
        // start every case alike.
        league.PrizeRounding = 1;
        CreateForm();
        QApplication::setActiveWindow(form.get());
        // The rounding has to hold the focus, because it is leaving this edit that sets off the
        // check under test.
        form->Edit(4)->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(form->Edit(4)->hasFocus());
        EXPECT_EQ(EditText(4), ".00");
        if (c.LeaveByOk)
            QTest::mouseClick(form->Button(0), Qt::LeftButton);
        else
            QTest::keyClick(form->Edit(4), Qt::Key_Tab);
        QApplication::processEvents();
        // The message is evaluated only if the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(services.Shown.empty()) << services.Shown.front().Text;
        EXPECT_EQ(services.Beeps, 0);
        if (c.LeaveByOk) {
            EXPECT_TRUE(form->CloseRequested());
            EXPECT_DOUBLE_EQ(league.PrizeRounding, 0.01);
        } else {
            EXPECT_EQ(EditText(4), ".00");
        }
    }
}

TEST_F(TeamPrizesFormTest, PrizeMoneyEnteredLaterRaisesTheHeldRoundingSilently) {
    league.TeamPrizeMoney = 0;
    CreateForm();
    RealBoxes boxes(services);
    QApplication::setActiveWindow(form.get());
    form->Edit(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(EditText(3), ".00");
    EXPECT_EQ(EditText(4), ".00");
    // Receiving the focus selected the whole text, so the typed digits replace .00 instead of
    // being added to it.
    QTest::keyClicks(form->Edit(2), "1200");
    QTest::keyClick(form->Edit(2), Qt::Key_Tab);  // on to the difference
    QApplication::processEvents();
    EXPECT_EQ(EditText(2), "1,200.00");
    EXPECT_EQ(EditText(3), ".00");  // 0 is within its limits
    // With 1,200.00 / 12 = 100.00 a team, the range of the rounding starts at .01 again. The held
    // .00 is now below it and is raised without a box, since the user did not type it.
    EXPECT_EQ(EditText(4), ".01");
    // One cent, the unit in which the form holds its amounts.
    EXPECT_EQ(form->Values().EditValues[4], 1);
    // Through the difference and the rounding, then OK: nothing was typed there, so no box.
    QTest::keyClick(form->Edit(3), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(form->Edit(4)->hasFocus());
    QTest::mouseClick(form->Button(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Shown, 0);
    EXPECT_TRUE(services.Shown.empty()) << services.Shown.front().Text;
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_FLOAT_EQ(league.TeamPrizeMoney, 1200);
    EXPECT_DOUBLE_EQ(league.PrizeRounding, 0.01);
}

// A rounding typed while it is held at .00 is refused with the one range a value can meet.
TEST_F(TeamPrizesFormTest, ARoundingTypedWhileHeldNamesTheHeldRange) {
    league.TeamPrizeMoney = 0;
    CreateForm();
    // While there is no prize money both ends of the range are zero. Naming the usual lower limit
    // of .01 here would describe a range that no value can satisfy.
    services.ExpectBox(kit::IdOk, "Number must be between .00 and .00");
    Enter(4, "5");
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(4), ".00");
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(TeamPrizesFormTest, CancelAndTheCloseBoxStoreNothing) {
    // The first pass leaves by the Cancel button and the second by the close box; both have to
    // discard the edits.
    for (int way = 0; way < 2; ++way) {
        CreateForm();
        Enter(0, "9,000");
        form->TeamPointsOption()->click();
        if (way == 0)
            form->Button(1)->click();
        else
            form->close();
        EXPECT_TRUE(form->CloseRequested());
        EXPECT_FALSE(form->isVisible());
        EXPECT_FLOAT_EQ(league.TotalMoneyAvailable, 5000);
        EXPECT_EQ(league.PrizesByPosition, 1);
        // The menu depends only on stored amounts, so leaving without storing must not refresh it.
        EXPECT_EQ(menu.Refreshes(), 0);
    }
    // A new form shows the league's amounts again, so nothing of the 9,000 or of the changed
    // option is carried over from the discarded forms.
    CreateForm();
    EXPECT_EQ(EditText(0), "5,000.00");
    EXPECT_TRUE(form->TeamPositionOption()->isChecked());
}

TEST_F(TeamPrizesFormTest, AnEditSelectsItsWholeTextWhenItGetsTheFocus) {
    CreateForm();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form->Edit(2), &focusIn);
    // Lets any queued work finish before the selection is read.
    QApplication::processEvents();
    EXPECT_EQ(form->Edit(2)->selectedText().toStdString(), "1,000.00");
}

TEST_F(TeamPrizesFormTest, TooltipsOnlyWhileTheOptionIsOn) {
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->Button(0)), "");
    program.ToolTips = 1;
    CreateForm();
    EXPECT_EQ(TipOf(form->Button(0)), "Save settings and exit");
    EXPECT_EQ(TipOf(form->Button(1)), "Scrap changes and exit");
    EXPECT_EQ(TipOf(form->Button(2)),
              "Auto fill in of money collected. Press F1 to see the help file for more information.");
    const std::string option =
        "Click on the option to make your selection. Press F1 to see the help file for more information.";
    // The element type is spelled out because the list mixes group boxes and radio buttons, from
    // which a common pointer type could not be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{form->Group(0), form->Group(1), form->YesOption(), form->NoOption(),
                                         form->TeamPositionOption(), form->TeamPointsOption()})
        EXPECT_EQ(TipOf(control), option);
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(TipOf(form->Label(index)), "Press F1 for detailed help on how to use this form") << index;
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(TipOf(form->Edit(index)), "Press F1 for detailed help on how to use this form") << index;
}

TEST_F(TeamPrizesFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    // Queued before the form is shown, as ShowTeamPrizesForm() returns only once the form has been
    // closed, which the last line of this callback does.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<TeamPrizesForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(10000));
        shown->Button(1)->click();
    });
    // The callback leaves by Cancel, so the call returns 0 and the total in the league is
    // unchanged.
    EXPECT_EQ(ShowTeamPrizesForm(nullptr, 1, 0), 0);
    EXPECT_FLOAT_EQ(league.TotalMoneyAvailable, 5000);
}

}  // namespace
