// The top awards form driven offscreen: its controls, the rows and their limits, numeric and category entries,
// the check boxes, OK with the custom awards question, Cancel, the award order button, tooltips and help.
#include "rules/top_awards_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/up_down.h"
#include "rules/award_options_form.h"
#include "rules/menu_recorder.h"
#include "rules/ten_pin_league.h"
#include "rules/up_down_clicks.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/form_fixture.h"

namespace {

// Drives a real form against the shared league. The form takes its values from the league when it
// is created, so tests change the league first and call CreateForm afterwards. The recorder notes
// menu refreshes and greyed commands, which tells a stored form from a cancelled one.
class TopAwardsFormTest : public FormTest<TopAwardsForm> {
protected:
    void SetUp() override {
        // The base set-up goes first so that the bowling words and sizes below are the last ones
        // written.
        FormTest::SetUp();
        UseTenPinBowling();
        // Three games of at most 300 give the series limit of 900 that rows 3 and 4 are checked
        // against.
        league.GamesPerSeries = 3;
        league.TeamCount = 10;
    }
    // Types into a numeric field and leaves it.
    void Enter(int row, const char* text) {
        form->NumericField(row)->setText(text);
        // Setting the text in code does not move the focus, so the check that normally follows
        // leaving the field is called directly.
        form->ValidateTopAwardsField(row);
    }
    std::string Field(int row) const { return form->NumericField(row)->text().toStdString(); }
    std::string RowText(int row) const { return form->RowText(row)->text().toStdString(); }

    MenuRecorder menu;
};

TEST_F(TopAwardsFormTest, ShowsItsControlsAndTheLeaguesValues) {
    league.TopAwardCount = 4;
    league.GamesToQualify = 9;
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "TOP AWARDS SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_TOPAWARDSFORM_CLASS");
    // The designed client, wider where a check box is widened to show its caption whole.
    EXPECT_EQ(form->Client()->height(), 444);
    EXPECT_GE(form->Client()->width(), 571);
    EXPECT_EQ(form->HelpContext(), 3000);
    // Creation order: each field followed by its spin control, then the categories, checks and buttons.
    EXPECT_EQ(form->ControlId(form->NumericField(0)), 1000);
    // Fields and spin controls alternate, so row r has ids 1000 + 2r and 1001 + 2r. Row 4 ends at
    // 1009, the two category fields take 1010 and 1011, and the check boxes run from 1012 to 1015.
    EXPECT_EQ(form->ControlId(form->SpinControl(0)), 1001);
    EXPECT_EQ(form->ControlId(form->SpinControl(4)), 1009);
    EXPECT_EQ(form->ControlId(form->CategoryField(1)), 1011);
    EXPECT_EQ(form->ControlId(form->CheckBox(3)), 1015);
    EXPECT_EQ(form->ControlId(form->Button(0)), 1016);
    // Button indexes do not follow creation order: the award options button is index 2 but was
    // created between OK and Cancel.
    EXPECT_EQ(form->ControlId(form->Button(2)), 1017);
    EXPECT_EQ(form->ControlId(form->Button(1)), 1018);
    EXPECT_EQ(form->ControlId(form->CategoriesGroup()), 1019);
    EXPECT_EQ(form->ControlId(form->OptionsGroup()), 1020);
    EXPECT_EQ(form->ControlId(form->CategoryHeading(1)), 1022);
    // The five row numbers take 1023 to 1027 and the five sentences 1028 to 1032.
    EXPECT_EQ(form->ControlId(form->RowNumberLabel(0)), 1023);
    EXPECT_EQ(form->ControlId(form->RowText(4)), 1032);

    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->Button(2)->text().toStdString(), "Report Award Options");
    EXPECT_EQ(form->CategoriesGroup()->title().toStdString(), "Categories");
    EXPECT_EQ(form->OptionsGroup()->title().toStdString(), "Special Options");
    EXPECT_EQ(form->CategoryHeading(0)->text().toStdString(), "First");
    EXPECT_EQ(form->CategoryHeading(1)->text().toStdString(), "Second");
    EXPECT_EQ(form->CheckBox(0)->text().toStdString(), "Separate awards for females and males");
    EXPECT_EQ(form->CheckBox(1)->text().toStdString(), "Substitutes can qualify for awards");
    EXPECT_EQ(form->CheckBox(2)->text().toStdString(), "Customize special awards (separate selection on Setup menu)");
    EXPECT_EQ(form->CheckBox(3)->text().toStdString(),
              "Recalculate individual handicap awards after minimum games played");
    EXPECT_EQ(form->CategoryField(0)->text().toStdString(), "Female");
    EXPECT_EQ(form->CategoryField(1)->text().toStdString(), "Male");
    EXPECT_TRUE(form->CategoryField(0)->font().bold());
    EXPECT_EQ(form->CategoryField(0)->font().pixelSize(), 16);
    // The group boxes stand behind the controls they frame, so those take their clicks.
    const QPoint inField = form->CategoryField(0)->geometry().center();
    // childAt returns the topmost child at a point, so a group box raised above the field would be
    // returned here instead.
    EXPECT_EQ(form->Client()->childAt(inField), form->CategoryField(0));

    // The first two values were set above; the other three are the score thresholds the form opens
    // with.
    const char* values[] = {"4", "9", "200", "500", "600"};
    const int maximums[] = {10, 300, 300, 900, 900};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(form->RowNumberLabel(row)->text().toStdString(), std::to_string(row + 1) + ".");
        EXPECT_EQ(Field(row), values[row]);
        EXPECT_TRUE(form->NumericField(row)->alignment() & Qt::AlignRight);
        // The spin control keeps a position of its own. If it did not match the field, the first
        // arrow click would jump away from the number shown.
        EXPECT_EQ(form->SpinControl(row)->Position(), std::stoi(values[row]));
        EXPECT_EQ(form->SpinControl(row)->Minimum(), 1);
        EXPECT_EQ(form->SpinControl(row)->Maximum(), maximums[row]);
    }
    EXPECT_EQ(RowText(0), "top awards in each category will be listed on standing sheet (1 to 10)");
    EXPECT_EQ(RowText(1), "or more games must be bowled to qualify for an award (1 to 300)");
    EXPECT_EQ(RowText(2), "or more scratch game statistics will be tracked for each bowler (1 to 300)");
    EXPECT_EQ(RowText(3), "or more scratch series statistics will be tracked for each bowler (1 to 900)");
    EXPECT_EQ(RowText(4), RowText(3));
    for (int box = 0; box < 4; ++box) EXPECT_FALSE(form->CheckBox(box)->isChecked());
}

TEST_F(TopAwardsFormTest, EveryRowsArrowsOpenAtItsFieldsValueAndOneUpClickAddsOne) {
    league.TopAwardCount = 4;
    league.GamesToQualify = 9;
    CreateForm();
    for (int row = 0; row < TopAwardsRowCount; ++row)
        EXPECT_EQ(form->SpinControl(row)->Position(), std::stoi(Field(row))) << row;
    for (int row = 0; row < TopAwardsRowCount; ++row) {
        SCOPED_TRACE(row);
        const int before = std::stoi(Field(row));
        // A row already at its maximum cannot go up by one, so it is passed over. With the present
        // values no row is.
        if (before >= form->SpinControl(row)->Maximum()) continue;
        ClickUpArrow(form->SpinControl(row));
        EXPECT_EQ(Field(row), std::to_string(before + 1));
    }
}

TEST_F(TopAwardsFormTest, ASmallLeagueFallsBackToItsTeamCount) {
    league.TeamCount = 2;
    // Zero lies below the minimum of 1, so the row takes its fallback. That is normally 3 but
    // cannot exceed the number of teams, here 2.
    league.TopAwardCount = 0;
    CreateForm();
    EXPECT_EQ(Field(0), "2");
    EXPECT_EQ(RowText(0), "top awards in each category will be listed on standing sheet (1 to 2)");
}

TEST_F(TopAwardsFormTest, CategoryWordsNameTheSeparateAwardsAndTheChecksShowTheSwitches) {
    // The words are stored in the singular with a capital. The caption puts them in lower case and
    // adds an "s", so "Boy" becomes "boys".
    league.CategoryWords[0] = "Boy";
    league.CategoryWords[1] = "Girl";
    league.SeparateAwardsBySex = 1;
    league.RecalcHandicapAwards = 1;
    // Defined awards are enough to check the third box, even though the separate switch in
    // AwardThresholdTable[3][0] is not set here.
    league.CustomAwardCount = 2;
    CreateForm();
    EXPECT_EQ(form->CheckBox(0)->text().toStdString(), "Separate awards for boys and girls");
    EXPECT_TRUE(form->CheckBox(0)->isChecked());
    EXPECT_FALSE(form->CheckBox(1)->isChecked());
    EXPECT_TRUE(form->CheckBox(2)->isChecked());
    EXPECT_TRUE(form->CheckBox(3)->isChecked());
    form->CheckBox(1)->click();
    // A click goes into the working values at once. Check box b belongs to slot 5 + b, after the
    // five numeric rows.
    EXPECT_EQ(form->Values().EditValues[6], 1);
    form->CheckBox(0)->click();
    EXPECT_EQ(form->Values().EditValues[5], 0);
}

TEST_F(TopAwardsFormTest, NumericEntriesAreCheckedWhenTheFieldIsLeft) {
    CreateForm();
    // Zero is below the minimum of 1, so the form beeps and puts back the value the row held
    // before.
    Enter(1, "0");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Field(1), "3");
    Enter(1, "12.5");
    // Halves go to the even number, so 12.5 becomes 12. The field is rewritten with the number
    // taken, and the spin control follows it.
    EXPECT_EQ(Field(1), "12");
    EXPECT_EQ(form->SpinControl(1)->Position(), 12);
    Enter(3, "900");
    // 900 is still accepted and 901 is not. The beep counter runs on through the test, so one more
    // beep makes 2.
    Enter(4, "901");
    EXPECT_EQ(services.Beeps, 2);
    EXPECT_EQ(Field(3), "900");
    EXPECT_EQ(Field(4), "600");
    // The spin control acts only when the scroll ends.
    form->OnTopAwardsSpin(0, kit::UpDown::ThumbPosition, 7);
    EXPECT_EQ(Field(0), "3");
    form->OnTopAwardsSpin(0, kit::UpDown::EndScroll, 7);
    EXPECT_EQ(Field(0), "7");
    EXPECT_EQ(form->Values().EditValues[0], 7);
    // The arrows step the field as a click on them does.
    form->SpinControl(0)->Step(1);
    // Step only moves the position. FinishScroll ends the scroll, and that is when the field takes
    // the new number.
    form->SpinControl(0)->FinishScroll();
    EXPECT_EQ(Field(0), "8");
    // Leaving the field through the focus runs the check too.
    form->NumericField(2)->setText("250");
    QFocusEvent focusOut(QEvent::FocusOut);
    // The event is sent directly, so the test does not depend on the offscreen window really
    // having the focus. sendEvent returns only after the handler has run, so the result can be
    // checked at once.
    QApplication::sendEvent(form->NumericField(2), &focusOut);
    EXPECT_EQ(form->Values().EditValues[2], 250);
    EXPECT_EQ(Field(2), "250");
}

TEST_F(TopAwardsFormTest, CategoryNamesAreCutOrRestoredWhenLeft) {
    CreateForm();
    // Seven characters, one over the limit, so the name is cut to its first six after the message.
    form->CategoryField(0)->setText("Ladies1");
    services.ExpectBox(kit::IdOk, "No more than 6 characters");
    form->ValidateCategoryName(0);
    EXPECT_EQ(form->CategoryField(0)->text().toStdString(), "Ladies");
    EXPECT_EQ(services.Shown[0].Caption, "Category");
    form->CategoryField(1)->setText("  ");
    // A name of blanks only is replaced by the default word for that position.
    form->ValidateCategoryName(1);
    EXPECT_EQ(form->CategoryField(1)->text().toStdString(), "Male");
    // The words change only at OK, and the caption is built only at opening.
    EXPECT_EQ(league.CategoryWords[0], "Female");
    EXPECT_EQ(form->CheckBox(0)->text().toStdString(), "Separate awards for females and males");
    form->CategoryField(1)->setText("Gents");
    form->ValidateCategoryName(1);
    // OK is what carries both checked names into the league.
    form->Button(0)->click();
    EXPECT_EQ(league.CategoryWords[0], "Ladies");
    EXPECT_EQ(league.CategoryWords[1], "Gents");
}

TEST_F(TopAwardsFormTest, OkStoresTheEntriesAndSetsTheCustomAwardsCommand) {
    // Set before the form is created, so that the custom awards box opens checked and the click
    // further down clears it.
    league.CustomAwardCount = 2;
    CreateForm();
    Enter(0, "5");
    // More games than the three of a series are needed here. With 3 or fewer, the handicap
    // recalculation checked below would be stored as off.
    Enter(1, "9");
    Enter(2, "220");
    form->CheckBox(3)->click();
    form->CheckBox(2)->click();  // clear the custom awards
    // Clearing the box while awards are defined makes OK ask first. The answer has to be in place
    // before the click, because the question is asked inside it.
    services.ExpectBox(kit::IdNo, "Do you want to delete the custom awards that you previously defined?");
    form->Button(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(services.Shown[0].Caption, "CUSTOM AWARDS");
    EXPECT_EQ(league.TopAwardCount, 5);
    EXPECT_EQ(league.GamesToQualify, 9);
    EXPECT_EQ(league.AwardThresholdTable[0][0], 220);
    EXPECT_EQ(league.RecalcHandicapAwards, 1);
    // The No answer outweighs the cleared box: both awards remain, the switch is stored as 1 and
    // the menu command stays available.
    EXPECT_EQ(league.CustomAwardCount, 2);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 1);
    EXPECT_EQ(menu.Refreshes(), 1);
    EXPECT_FALSE(menu.Greyed(CustomAwardsMenuId));

    // The two awards survived the first round, so the new form opens with the box checked again
    // and this click clears it once more.
    CreateForm();
    form->CheckBox(2)->click();
    services.ExpectBox(kit::IdYes, "CUSTOM AWARDS");
    form->Button(0)->click();
    EXPECT_EQ(league.CustomAwardCount, 0);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 0);
    // The recorder counts across both forms, one refresh for each OK.
    EXPECT_EQ(menu.Refreshes(), 2);
    EXPECT_TRUE(menu.Greyed(CustomAwardsMenuId));
}

TEST_F(TopAwardsFormTest, CancelAndTheCloseBoxStoreNothing) {
    // The first pass uses the Cancel button and the second closes the window. The league must be
    // unchanged after each, so the second pass starts from the same state.
    for (int way = 0; way < 2; ++way) {
        CreateForm();
        Enter(0, "6");
        form->CheckBox(1)->click();
        if (way == 0)
            form->Button(1)->click();
        else
            form->close();
        EXPECT_TRUE(form->CloseRequested());
        EXPECT_FALSE(form->isVisible());
        // The 6 and the checked box reached only the form's working values, which are dropped with
        // the form.
        EXPECT_EQ(league.TopAwardCount, 3);
        EXPECT_EQ(league.SubsQualify, 0);
        EXPECT_EQ(menu.Refreshes(), 0);
    }
}

TEST_F(TopAwardsFormTest, TheAwardOrderFormStoresItsOrderWhateverThisFormDoesAfterwards) {
    SetDefaultAwardPriority();
    std::vector<QWidget*> owners;
    // Replaces the function the button calls, to record the owner and the arguments, and then
    // passes the call on to the real form.
    topAwardsAwardOptionsForm = [&owners](QWidget* owner, int modal, int user) {
        owners.push_back(owner);
        EXPECT_EQ(modal, 1);
        EXPECT_EQ(user, 0);
        // The award order form runs for real and is saved with rows 0 and 1 swapped.
        QTimer::singleShot(0, [] {
            // The timer fires inside the modal loop of the award order form, so that form is the
            // active modal widget by then.
            auto* shown = dynamic_cast<AwardOptionsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->PriorityEdit(0)->setText("2");
            shown->PriorityEdit(1)->setText("1");
            shown->AwardOptionsButton(0)->click();
        });
        // This call does not return until the award order form closes, so the timer that fills it
        // in has to be queued beforehand.
        return ShowAwardOptionsForm(owner, modal, user);
    };
    CreateForm();
    form->Button(2)->click();
    ASSERT_EQ(owners.size(), 1u);
    EXPECT_EQ(owners[0], form.get());
    // Coming back from the award order form leaves this one open.
    EXPECT_FALSE(form->CloseRequested());
    form->Button(1)->click();
    // The award order form stored its order at its own OK, so cancelling this form does not take
    // it back.
    EXPECT_EQ(league.AwardPriority[0], 2);
    EXPECT_EQ(league.AwardPriority[1], 0);
}

TEST_F(TopAwardsFormTest, TooltipsOnlyWhileTheOptionIsOn) {
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->NumericField(0)), "");
    EXPECT_EQ(TipOf(form->CategoryField(0)), "");
    program.ToolTips = 1;
    // A second form is created so that it opens with the option already on.
    CreateForm();
    const std::string hint =
        "Press F1 to see the help file for more information. Consult with your league officers on this option";
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(TipOf(form->NumericField(row)), hint);
        EXPECT_EQ(TipOf(form->SpinControl(row)), hint);
    }
    for (int box = 0; box < 4; ++box) EXPECT_EQ(TipOf(form->CheckBox(box)), hint);
    const std::string category = "Enter a singular category name of up to six characters";
    EXPECT_EQ(TipOf(form->CategoriesGroup()), category);
    EXPECT_EQ(TipOf(form->CategoryField(0)), category);
    EXPECT_EQ(TipOf(form->CategoryField(1)), category);
    // Buttons and row sentences have no tip even while the option is on.
    EXPECT_EQ(TipOf(form->Button(0)), "");
    EXPECT_EQ(TipOf(form->RowText(0)), "");
}

TEST_F(TopAwardsFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    // Queued before the form is shown, because ShowTopAwardsForm blocks in its modal loop. The
    // timer runs inside that loop and works on the form created there, not on the fixture's own.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<TopAwardsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Runs the help command from the form's menu, which must open the page for context 3000,
        // the form's help context.
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(3000));
        shown->NumericField(0)->setText("4");
        shown->ValidateTopAwardsField(0);
        // OK ends the modal loop, so the call below returns 0 with the new count stored.
        shown->Button(0)->click();
    });
    EXPECT_EQ(ShowTopAwardsForm(nullptr, 1, 0), 0);
    EXPECT_EQ(league.TopAwardCount, 4);
}

}  // namespace
