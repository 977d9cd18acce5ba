// The standing sheet award options form driven offscreen: its controls, the shown order, OK, Defaults, the
// close box, tooltips and help.
#include "rules/award_options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/form_fixture.h"

namespace {

// Drives the award options form offscreen: a test prepares the global league, calls CreateForm,
// works the controls as a user would, then reads back both the form and the league. The form shows
// one fixed row per award category and the number typed there is its rank, while the league keeps
// the inverse, a list of category codes in rank order. Most expectations are about the conversion
// between the two and about which actions store it. League settings must be in place before
// CreateForm, since the rows, captions and checks are filled from them.
class AwardOptionsFormTest : public FormTest<AwardOptionsForm> {
protected:
    // Starts each test from the standard order, codes 0, 2, 4, 6, 11, 1, 3, 5, 9, 7 for rows 0 to
    // 9. No form is created here, so a test can still change the league before its form reads it.
    void SetUp() override {
        FormTest::SetUp();
        SetDefaultAwardPriority();
    }
    // Rows count from 0 while ranks count from 1. The text comes back exactly as shown, with the
    // blank the form puts before a number it fills in itself.
    std::string EditText(int row) const { return form->PriorityEdit(row)->text().toStdString(); }
    void Enter(int row, const char* text) { form->PriorityEdit(row)->setText(text); }
    // Copies the first ten entries, which are indexed by rank and not by row: entry 0 is the code
    // of the category listed first.
    std::vector<int> Priority() const {
        return std::vector<int>(league.AwardPriority.begin(), league.AwardPriority.begin() + 10);
    }
};

TEST_F(AwardOptionsFormTest, ShowsItsControlsWithTheStandardOrder) {
    // Match point scoring is turned on because the tenth edit is enabled only then, and the loop
    // below expects all ten enabled.
    league.MatchPointOptions[0] = 1;
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "STANDING SHEET AWARD OPTIONS");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_AWARDREPTOPTIONSFORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(335, 462));
    EXPECT_EQ(form->HelpContext(), 2000);
    // Creation order: the ten edits first, then the checks, the buttons and the labels.
    EXPECT_EQ(form->ControlId(form->PriorityEdit(0)), 1000);
    EXPECT_EQ(form->ControlId(form->PriorityEdit(9)), 1009);
    EXPECT_EQ(form->ControlId(form->AwardLimitCheck(1)), 1011);
    EXPECT_EQ(form->ControlId(form->AwardOptionsButton(1)), 1013);
    // The thirteen labels, three headings and ten categories, take ids 1014 to 1026 in creation
    // order, which is not their index order: category 6 comes before heading 1, and category 0 is
    // next to last.
    EXPECT_EQ(form->ControlId(form->AwardHeadingLabel(2)), 1014);
    EXPECT_EQ(form->ControlId(form->AwardCategoryLabel(6)), 1015);
    EXPECT_EQ(form->ControlId(form->AwardHeadingLabel(1)), 1019);
    EXPECT_EQ(form->ControlId(form->AwardCategoryLabel(0)), 1025);
    EXPECT_EQ(form->ControlId(form->AwardHeadingLabel(0)), 1026);
    EXPECT_EQ(form->AwardHeadingLabel(2)->text().toStdString(), "AWARD CATEGORIES FOR STANDING SHEETS");
    EXPECT_EQ(form->AwardHeadingLabel(1)->text().toStdString(), "Your Priority Order");
    EXPECT_EQ(form->AwardHeadingLabel(0)->text().toStdString(), "Default Priority Order");
    EXPECT_TRUE(form->AwardHeadingLabel(0)->font().bold());
    EXPECT_TRUE(form->AwardHeadingLabel(0)->font().underline());
    EXPECT_FALSE(form->AwardCategoryLabel(0)->font().bold());
    EXPECT_EQ(form->AwardLimitCheck(0)->text().toStdString(), "Only one award can be won in each category");
    EXPECT_EQ(form->AwardLimitCheck(1)->text().toStdString(), "Only one award can be won over all categories");
    EXPECT_EQ(form->AwardOptionsButton(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->AwardOptionsButton(1)->text().toStdString(), "Defaults");
    const char* captions[] = {"1. High Scratch Game",       "2. High Scratch Series",     "3. High Handicap Game",
                              "4. High Handicap Series",    "5. Current Average",         "6. Scratch Games Over 200",
                              "7. Scratch Series Over 500", "8. Scratch Series Over 600", "9. Average (% Improved)",
                              "10. Match Points Won"};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(form->AwardCategoryLabel(row)->text().toStdString(), captions[row]);
        // In the standard order each row's rank is its own number, so row 0 shows " 1" and row 9
        // shows " 10".
        EXPECT_EQ(EditText(row), " " + std::to_string(row + 1));
        EXPECT_TRUE(form->PriorityEdit(row)->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(form->PriorityEdit(row)->isEnabled());
    }
    EXPECT_FALSE(form->AwardLimitCheck(0)->isChecked());
    EXPECT_EQ(form->focusWidget(), form->PriorityEdit(0));
}

TEST_F(AwardOptionsFormTest, CaptionsFollowTheThresholdsAndTheLimitsAreShown) {
    // Only two thresholds are changed, to values unlike the usual 200 and 600, so a caption with a
    // fixed number would fail. The first index picks the caption: 0 is the games line in row 5, 2
    // the higher series line in row 7.
    league.AwardThresholdTable[0][0] = 180;
    league.AwardThresholdTable[2][0] = 650;
    league.OneAwardPerCategory = 1;
    league.OneAwardOverall = 1;
    CreateForm();
    EXPECT_EQ(form->AwardCategoryLabel(5)->text().toStdString(), "6. Scratch Games Over 180");
    EXPECT_EQ(form->AwardCategoryLabel(7)->text().toStdString(), "8. Scratch Series Over 650");
    EXPECT_TRUE(form->AwardLimitCheck(0)->isChecked());
    EXPECT_TRUE(form->AwardLimitCheck(1)->isChecked());
}

TEST_F(AwardOptionsFormTest, OkStoresARearrangedOrderThatTheNextOpeningShows) {
    CreateForm();
    EXPECT_EQ(form->PriorityEdit(9)->isEnabled(), false);  // not a match point league
    // Ranks 2, 3 and 1 for the first three rows still use every number once, as an accepted order
    // must.
    Enter(0, "2");
    Enter(1, "3");
    Enter(2, "1");
    form->AwardLimitCheck(1)->click();
    form->AwardOptionsButton(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    // Row 2 (code 4) has rank 1, row 0 (code 0) rank 2 and row 1 (code 2) rank 3, so the list
    // begins 4, 0, 2. The other seven rows keep their places.
    EXPECT_EQ(Priority(), (std::vector<int>{4, 0, 2, 6, 11, 1, 3, 5, 9, 7}));
    EXPECT_EQ(league.OneAwardPerCategory, 0);
    EXPECT_EQ(league.OneAwardOverall, 1);

    // A new form has to turn the stored list back into ranks: code 0 is now at index 1, so row 0
    // shows " 2".
    CreateForm();
    EXPECT_EQ(EditText(0), " 2");
    EXPECT_EQ(EditText(1), " 3");
    EXPECT_EQ(EditText(2), " 1");
    EXPECT_TRUE(form->AwardLimitCheck(1)->isChecked());
}

TEST_F(AwardOptionsFormTest, AnInvalidOrderIsRefusedAndTheFormStaysOpen) {
    CreateForm();
    // "5" repeats row 4's number, "0" and "11" are just outside the range, and the last two are no
    // whole number. "1.5" matters because cutting it to 1 would give a valid order.
    const char* bad[] = {"5", "0", "11", "", "1.5"};
    for (const char* text : bad) {
        Enter(0, text);
        // Every refused click shows its own box, so the answer is set up anew before each click.
        services.ExpectBox(kit::IdOk,
                           "Error in Your Priority List. Numbers 1 to 10 only. Check for duplicate numbers.");
        form->AwardOptionsButton(0)->click();
        EXPECT_FALSE(form->CloseRequested()) << text;
        ASSERT_FALSE(services.Shown.empty());
        EXPECT_EQ(services.Shown.back().Caption, "PROBLEM");
        EXPECT_EQ(services.Shown.back().Style, kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
    }
    // The disabled match points edit keeps its number, and the others move around it.
    Enter(0, "2");
    Enter(1, "1");
    form->AwardOptionsButton(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    // Row 1 (code 2) now comes before row 0 (code 0). Row 9 still holds 10, so its code 7 stays
    // last although the edit cannot be changed.
    EXPECT_EQ(Priority(), (std::vector<int>{2, 0, 4, 6, 11, 1, 3, 5, 9, 7}));
}

TEST_F(AwardOptionsFormTest, DefaultsChangeTheLeagueAtOnceAndTheCloseBoxStores) {
    // Swaps the first two categories and sets both limits, so that Defaults has something to undo
    // in the league as well as on the form.
    league.AwardPriority[0] = 2;
    league.AwardPriority[1] = 0;
    league.OneAwardPerCategory = 1;
    league.OneAwardOverall = 1;
    CreateForm();
    EXPECT_EQ(EditText(0), " 2");
    form->AwardOptionsButton(1)->click();
    EXPECT_FALSE(form->CloseRequested());
    // Checked before the form closes: Defaults writes to the league itself and does not wait for
    // OK.
    EXPECT_EQ(Priority(), (std::vector<int>{0, 2, 4, 6, 11, 1, 3, 5, 9, 7}));
    EXPECT_EQ(league.OneAwardPerCategory, 0);
    EXPECT_EQ(league.OneAwardOverall, 0);
    EXPECT_FALSE(form->AwardLimitCheck(0)->isChecked());
    for (int row = 0; row < 10; ++row) EXPECT_EQ(EditText(row), " " + std::to_string(row + 1));
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Priority(), (std::vector<int>{0, 2, 4, 6, 11, 1, 3, 5, 9, 7}));
}

TEST_F(AwardOptionsFormTest, TheCloseBoxWithAnInvalidOrderWarnsAndClosesWithoutStoring) {
    CreateForm();
    form->AwardLimitCheck(0)->click();
    form->AwardLimitCheck(1)->click();
    // Row 0 already holds 1, so this duplicate makes the order invalid.
    Enter(3, "1");
    services.ExpectBox(kit::IdOk, "PROBLEM");
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    // Both checks were ticked, yet neither limit reaches the league: an invalid order holds back
    // the limits along with the priorities. Unlike OK, the close box still closes the form after
    // the warning.
    EXPECT_EQ(league.OneAwardPerCategory, 0);
    EXPECT_EQ(league.OneAwardOverall, 0);
    EXPECT_EQ(Priority(), (std::vector<int>{0, 2, 4, 6, 11, 1, 3, 5, 9, 7}));
}

TEST_F(AwardOptionsFormTest, TooltipsOnlyWhileTheOptionIsOn) {
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->PriorityEdit(0)), "");
    program.ToolTips = 1;
    // A fresh form is created after the option changes, so its controls are set up with tooltips
    // on.
    CreateForm();
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(TipOf(form->PriorityEdit(row)),
                  "Set the priority order for listing of awards on the standing sheet.");
    }
    EXPECT_EQ(TipOf(form->AwardCategoryLabel(9)), "Only available for match point leagues.");
    EXPECT_EQ(TipOf(form->AwardLimitCheck(0)), "Check this option to set limits on award assignments");
    EXPECT_EQ(TipOf(form->AwardLimitCheck(1)), "Check this option to set limits on award assignments");
    EXPECT_EQ(TipOf(form->AwardOptionsButton(0)), "Save the changes");
    EXPECT_EQ(TipOf(form->AwardOptionsButton(1)), "Reset to the defaults");
    EXPECT_EQ(TipOf(form->AwardCategoryLabel(0)), "");
}

TEST_F(AwardOptionsFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    // Queued before the form is shown because ShowAwardOptionsForm returns only once the form
    // closes. The callback runs inside the modal event loop, finds the form as the active modal
    // widget, and ends the loop by clicking OK.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<AwardOptionsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(2000));
        // Rows 4 and 0 briefly share rank 1, which does no harm because the order is checked on OK
        // and not while typing.
        shown->PriorityEdit(4)->setText("1");
        shown->PriorityEdit(0)->setText("5");
        shown->AwardOptionsButton(0)->click();
    });
    EXPECT_EQ(ShowAwardOptionsForm(nullptr, 1, 0), 0);
    // Row 4 (code 11) took rank 1 and row 0 (code 0) rank 5, so they have traded places at indexes
    // 0 and 4.
    EXPECT_EQ(league.AwardPriority[0], 11);
    EXPECT_EQ(league.AwardPriority[4], 0);
}

}  // namespace
