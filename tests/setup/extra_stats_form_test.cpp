// The extra statistics form driven offscreen: its controls, the list and description, Add, Modify and Delete
// with their boxes, the fee entry, the notice, OK with the Treasurer menu state, Cancel and the close box.
#include "setup/extra_stats_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/colours.h"

#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"
#include "support/recording_main_window.h"

namespace {

// Drives the extra statistics form through its list, buttons and fee entry, with its input and
// message boxes answered from a queue. Add, Modify, Delete and the fee entry change a working
// copy, read here through Working(); OK alone writes it to the league and sends a menu state to
// the main window. League data has to be set before CreateForm, and an opening notice answered in
// advance. Input boxes ask for the description first and the abbreviation second, so answers are
// queued in that order before the click.
class ExtraStatsFormTest : public FormTest<ExtraStatsForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // No week has been processed since the start week, so the opening notice stays away and a
        // case need not queue an answer for it.
        league.WeeksProcessed = 0;
        league.StartWeek = 1;
    }
    void Click(int button) { form->Button(button)->click(); }
    // Chooses a statistic as closing the drop-down list on it does.
    void Choose(int item) {
        // The form takes the choice over when the popup hides; Select alone leaves
        // Working().Selected as it was. item counts from 0, while Selected counts from 1.
        form->AbbrevList()->showPopup();
        form->AbbrevList()->Select(item);
        form->AbbrevList()->hidePopup();
    }
    void LeaveFee(const std::string& text) {
        // As with a typed class end, the text is read and rewritten only on the focus loss, so
        // setText must come before the event.
        form->FeeEntry()->setText(kit::ToQt(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->FeeEntry(), &focusOut);
    }
    std::vector<std::string> ListItems() const {
        std::vector<std::string> items;
        // The texts are taken as they stand, so the blanks that fill an abbreviation to five
        // characters belong to the expected values.
        for (int i = 0; i < form->AbbrevList()->count(); ++i)
            items.push_back(form->AbbrevList()->itemText(i).toStdString());
        return items;
    }
    std::string Description() const { return form->DescriptionBox()->text().toStdString(); }
    std::string CountText() const { return form->CountLabel()->text().toStdString(); }

    // Records the menu states the form sends. Each test gets a new fixture, so the record starts
    // empty.
    RecordingMainWindow mainWindow;
};

TEST_F(ExtraStatsFormTest, BuildsItsControls) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "EXTRA STATISTICS SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_XSTATFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 9000);
    EXPECT_EQ(form->Label(0)->text().toStdString(), "Abbreviation 5 Characters");
    EXPECT_EQ(form->Label(1)->text().toStdString(), "Stat Description");
    EXPECT_EQ(form->Label(2)->text().toStdString(), "Weekly Fee: $");
    EXPECT_EQ(form->DescriptionBox()->geometry(), QRect(96, 40, 132, 20));
    EXPECT_EQ(form->DescriptionBox()->palette().color(QPalette::WindowText), QColor(196, 0, 0));
    EXPECT_EQ(form->CountLabel()->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(form->AbbrevList()->geometry(), QRect(12, 40, 80, 23));
    EXPECT_EQ(form->FeeEntry()->geometry(), QRect(180, 70, 48, 20));
    const char* const texts[] = {"OK", "Cancel", "Add", "Modify", "Delete"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->Button(i)->text().toStdString(), texts[i]);
    EXPECT_EQ(form->Button(4)->geometry(), QRect(180, 104, 48, 24));
    // Tab order: list, fee entry, OK, Cancel, Add, Modify, Delete.
    EXPECT_EQ(form->ControlId(form->FeeEntry()), form->ControlId(form->AbbrevList()) + 1);
    // Ids one apart stand for neighbours in the tab order.
    EXPECT_EQ(form->ControlId(form->Button(0)), form->ControlId(form->FeeEntry()) + 1);

    // The shared ending of the longer tips. OK, Cancel and the count label go without it.
    const std::string hint = "Press F1 to see the help file for more information.";
    EXPECT_EQ(TipOf(form->Button(0)), "Save your changes");
    EXPECT_EQ(TipOf(form->Button(1)), "Exit with no changes");
    EXPECT_EQ(TipOf(form->Button(2)), "Add a new extra statistic. " + hint);
    EXPECT_EQ(TipOf(form->Button(3)), "Modify the selected statistic. " + hint);
    EXPECT_EQ(TipOf(form->Button(4)), "Delete the selected statistic. " + hint);
    EXPECT_EQ(TipOf(form->AbbrevList()), "Drop down the list to select the abbreviation. " + hint);
    EXPECT_EQ(TipOf(form->Label(0)), "An abbreviation of 5 or less characters is used for each extra stat. " + hint);
    EXPECT_EQ(TipOf(form->DescriptionBox()), "The Description of the extra statistic " + hint);
    EXPECT_EQ(TipOf(form->FeeEntry()), "One unit is for this dollar amount. Set Abbreviation to FEES to edit. " + hint);
    EXPECT_EQ(TipOf(form->CountLabel()), "The number of extra statistics defined");
}

TEST_F(ExtraStatsFormTest, WithoutStatisticsOnlyAddIsOffered) {
    CreateForm();
    // With nothing defined the list still holds one placeholder item, so its item count does not
    // tell how many statistics exist.
    EXPECT_EQ(ListItems(), std::vector<std::string>{"TBD"});
    EXPECT_EQ(Description(), "Undefined");
    EXPECT_EQ(CountText(), "0 of 10 Defined");
    EXPECT_FALSE(form->AbbrevList()->isEnabled());
    EXPECT_FALSE(form->Button(3)->isEnabled());
    EXPECT_FALSE(form->Button(4)->isEnabled());
    EXPECT_FALSE(form->FeeEntry()->isEnabled());
    EXPECT_TRUE(form->Button(2)->isEnabled());
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "0");
}

// The list and the fee entry keep their dark red text while enabled; disabled, under a light or a dark desktop
// palette, their text is dimmed as every disabled text, and still reads.
TEST_F(ExtraStatsFormTest, TheDisabledListAndFeeAreDimmedUnderALightAndADarkTheme) {
    // Kept to be put back at the end, because the application palette is shared with the tests
    // that run afterwards.
    const QPalette theme = QApplication::palette();
    QPalette dark = theme;
    // Each colour group is set, since a disabled control draws from its own group. Its text is a
    // mid grey here, the other two groups have near-white text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(group, role, QColor(45, 45, 45));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(group, role, off ? QColor(128, 128, 128) : QColor(238, 238, 238));
    }
    for (const QPalette& desktop : {QApplication::style()->standardPalette(), dark}) {
        // Set before CreateForm, so that the form is built under the palette being tried.
        QApplication::setPalette(desktop);
        CreateForm();
        // No statistic is defined, which is what disables both controls. The colour checks below
        // would say nothing about disabled text otherwise.
        ASSERT_FALSE(form->AbbrevList()->isEnabled());
        ASSERT_FALSE(form->FeeEntry()->isEnabled());
        // The two controls draw their text with different roles: the list uses ButtonText on a
        // Button background, the fee entry Text on Base. The background compared below is chosen
        // to match.
        const struct {
            QWidget* Control;
            QPalette::ColorRole Text;
        } controls[] = {{form->AbbrevList(), QPalette::ButtonText}, {form->FeeEntry(), QPalette::Text}};
        for (const auto& [control, role] : controls) {
            const QPalette& colours = control->palette();
            EXPECT_NE(colours.color(QPalette::Disabled, role), colours.color(QPalette::Active, role));
            const QColor background =
                colours.color(QPalette::Disabled, role == QPalette::Text ? QPalette::Base : QPalette::Button);
            // The dimmed colour is worked out from the control's own disabled background, so it
            // differs between the light and the dark palette. It must also reach the
            // ReadableContrast ratio against that background.
            EXPECT_EQ(colours.color(QPalette::Disabled, role), kit::DimmedOn(background));
            EXPECT_GE(kit::ContrastRatio(colours.color(QPalette::Disabled, role), background), kit::ReadableContrast);
            // While enabled, the text is the dark red 196, 0, 0 as ReadableOn fits it to the Base
            // colour. That holds for the list too, although its disabled text is measured against
            // Button.
            EXPECT_EQ(colours.color(QPalette::Active, role),
                      kit::ReadableOn(QColor(196, 0, 0), colours.color(QPalette::Active, QPalette::Base)));
        }
        // The form is destroyed before the next palette is set, so that change does not reach a
        // form built under the former one.
        form.reset();
    }
    QApplication::setPalette(theme);
}

TEST_F(ExtraStatsFormTest, ChoosingAStatisticShowsItsDescriptionAndFeesEnablesTheFee) {
    DefineExtraStats({{"STRIK", "Strikes"}, {"FEES", "Weekly fees"}});
    league.WeeklyFee = 2.5f;
    CreateForm();
    // Stored texts have fixed widths: "FEES" is filled to 5 characters and "Strikes" to 20, and
    // the form shows them with their blanks.
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"STRIK", "FEES "}));
    EXPECT_EQ(Description(), "Strikes             ");
    EXPECT_EQ(CountText(), "2 of 10 Defined");
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "2.5");
    // The fee entry is open only while FEES is the selected statistic. On any other it still shows
    // the amount, but disabled.
    EXPECT_FALSE(form->FeeEntry()->isEnabled());
    // Moving in the open list changes nothing until it closes up.
    form->AbbrevList()->showPopup();
    form->AbbrevList()->Select(1);
    // Selected counts from 1, so this is still the first statistic although the open list stands
    // on its second item.
    EXPECT_EQ(form->Working().Selected, 1);
    form->AbbrevList()->hidePopup();
    EXPECT_EQ(form->Working().Selected, 2);
    EXPECT_EQ(Description(), "Weekly fees         ");
    EXPECT_TRUE(form->FeeEntry()->isEnabled());
    Choose(0);
    EXPECT_FALSE(form->FeeEntry()->isEnabled());
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "2.5");
}

TEST_F(ExtraStatsFormTest, TheListShowsAbbreviationsStoredInLowerCaseInCapitals) {
    DefineExtraStats({{"strik", "Strikes"}, {"fees", "Weekly fees"}});
    CreateForm();
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"STRIK", "FEES "}));
    // The first statistic is selected on opening, and it is not the fees one.
    EXPECT_FALSE(form->FeeEntry()->isEnabled());
    Choose(1);
    // Fees stored in lower case are recognised as FEES as well.
    EXPECT_TRUE(form->FeeEntry()->isEnabled());
}

TEST_F(ExtraStatsFormTest, AddAsksUntilAnsweredAndStoresUpperCaseAbbreviations) {
    CreateForm();
    // An empty answer, a Cancel and blanks only ask again, for the description and for the abbreviation.
    services.ExpectInput("");
    services.ExpectInput("", true);
    services.ExpectInput("   ");
    // Thirty characters, cut to the first 20: "Weekly fees paid by " with its final blank. The
    // abbreviation question then quotes the shortened text.
    services.ExpectInput("Weekly fees paid by the player");
    services.ExpectInput("     ");
    services.ExpectInput("fees");
    Click(2);
    ASSERT_EQ(services.Shown.size(), 6u);
    // Boxes 0 to 3 asked for the description, 4 and 5 for the abbreviation. Dropping 4 and then 2
    // leaves three description boxes and the last abbreviation box, at index 3. The higher index
    // goes first so that the lower one still fits.
    services.Shown.erase(services.Shown.begin() + 4);
    services.Shown.erase(services.Shown.begin() + 2);
    EXPECT_EQ(services.Shown[0].Caption, "EXTRA STAT DescRIPTION");
    EXPECT_EQ(services.Shown[0].Text,
              "Enter a Description of the statistic\r\n\r\nMaximum of 20 characters\r\n\r\n"
              "Example Description = Strikes");
    EXPECT_EQ(services.Shown[3].Caption, "EXTRA STAT ABBREVIATION");
    EXPECT_EQ(services.Shown[3].Text,
              "Enter an abbreviation for Weekly fees paid by \r\n\r\nMaximum of 5 characters\r\n\r\n"
              "Example Abbreviation = STRIK\r\n\r\nUse FEES for weekly fees");
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"FEES "}));
    EXPECT_EQ(Description(), "Weekly fees paid by ");
    EXPECT_EQ(CountText(), "1 of 10 Defined");
    // Being FEES, it enables the fee entry at once.
    EXPECT_TRUE(form->FeeEntry()->isEnabled());
    EXPECT_TRUE(form->Button(3)->isEnabled());
    EXPECT_TRUE(form->AbbrevList()->isEnabled());
}

TEST_F(ExtraStatsFormTest, AddProposesTheSlotsTextsAndStopsAtTen) {
    DefineExtraStats(
        {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}, {"G", "g"}, {"H", "h"}, {"I", "i"}});
    CreateForm();
    services.ExpectInput("Tenth statistic");
    // Cut to five characters and put in capitals, this becomes "STRIK".
    services.ExpectInput("strikes");
    Click(2);
    EXPECT_EQ(CountText(), "10 of 10 Defined");
    // The list counts from 0, so 9 is the tenth statistic: Add selects what it has just added.
    EXPECT_EQ(form->AbbrevList()->Selected(), 9);
    EXPECT_EQ(ListItems().back(), "STRIK");
    // Ten is the limit, so Add is closed until a Delete frees a place.
    EXPECT_FALSE(form->Button(2)->isEnabled());
    // Delete enables Add again.
    services.ExpectBox(kit::IdYes, "CONFIRMATION");
    Click(4);
    EXPECT_TRUE(form->Button(2)->isEnabled());
    EXPECT_EQ(CountText(), "9 of 10 Defined");
}

TEST_F(ExtraStatsFormTest, ModifyProposesTheSelectedTexts) {
    DefineExtraStats({{"STRIK", "Strikes"}, {"SPARE", "Spares"}});
    CreateForm();
    Choose(1);
    services.ExpectInput("Spares made");
    // The shorter abbreviation is filled with two blanks. Modify rewrites the entry in place, so
    // its position and the selection stay.
    services.ExpectInput("SPM");
    Click(3);
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"STRIK", "SPM  "}));
    EXPECT_EQ(form->Working().Selected, 2);
    EXPECT_EQ(Description(), "Spares made         ");
}

TEST_F(ExtraStatsFormTest, DeleteAsksAndMovesTheSelection) {
    DefineExtraStats({{"AA", "First"}, {"BB", "Second"}, {"CC", "Third"}});
    CreateForm();
    Choose(1);
    // No must leave all three statistics, and the second one selected for the next click.
    services.ExpectBox(kit::IdNo);
    Click(4);
    EXPECT_EQ(CountText(), "3 of 10 Defined");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "Are you sure you want to delete this extra statistic?");
    EXPECT_EQ(services.Shown[0].Caption, "CONFIRMATION");
    // There is no MbDefButton2 in this style, so Yes is the default button, unlike in the
    // reclassify question.
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);

    // The middle one: the later one moves into its place and the selection stays at position 2.
    services.ExpectBox(kit::IdYes);
    Click(4);
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"AA   ", "CC   "}));
    // List item 1 is position 2, which now holds "CC" instead of the deleted "BB".
    EXPECT_EQ(form->AbbrevList()->Selected(), 1);
    EXPECT_EQ(Description(), FixedText("Third", 20));
    // The last one: the selection moves to the one before it.
    services.ExpectBox(kit::IdYes);
    Click(4);
    EXPECT_EQ(ListItems(), (std::vector<std::string>{"AA   "}));
    // Position 2 no longer exists once "CC" is gone, so the selection falls back to position 1.
    EXPECT_EQ(Description(), FixedText("First", 20));
    // The only one: back to the empty state.
    services.ExpectBox(kit::IdYes);
    Click(4);
    // Deleting the last statistic brings back the placeholder texts and disables Delete, as on a
    // form opened without statistics.
    EXPECT_EQ(ListItems(), std::vector<std::string>{"TBD"});
    EXPECT_EQ(Description(), "Undefined");
    EXPECT_FALSE(form->Button(4)->isEnabled());
}

TEST_F(ExtraStatsFormTest, FeeEntryShowsThePositiveAmountWhenLeft) {
    DefineExtraStats({{"FEES", "Fees"}});
    CreateForm();
    // Leaving the entry drops the sign, reads text without a number as 0, and rounds to two
    // decimals, so 3.456 becomes 3.46.
    LeaveFee("-12.5");
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "12.5");
    LeaveFee("letters");
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "0");
    LeaveFee("3.456");
    EXPECT_EQ(form->FeeEntry()->text().toStdString(), "3.46");
}

TEST_F(ExtraStatsFormTest, OkStoresEverythingAndSetsTheTreasurerMenuState) {
    // The league is opened before the statistic is defined, so that the definition goes into the
    // league the form will load.
    ASSERT_TRUE(OpenNewLeague("XSTATS"));
    DefineExtraStats({{"STRIK", "Strikes"}});
    CreateForm();
    services.ExpectInput("Say \"cheese\"");
    services.ExpectInput("fees");
    Click(2);
    // The fee can be entered at this point because Add has selected the new FEES entry.
    LeaveFee("4");
    Click(0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.ExtraStatCount, 2);
    EXPECT_EQ(league.ExtraStatAbbrevs[0], "STRIK");
    EXPECT_EQ(league.ExtraStatAbbrevs[1], "FEES ");
    // Double quotes become underscores here, not apostrophes as in the bulletin. The 12 characters
    // are then filled to 20 with blanks.
    EXPECT_EQ(league.ExtraStatNames[1], "Say _cheese_        ");
    // A slot past the count holds five blanks, not an empty text.
    EXPECT_EQ(league.ExtraStatAbbrevs[2], "     ");
    EXPECT_FLOAT_EQ(league.WeeklyFee, 4.0f);
    // The comparison with a one-entry list also shows that OK sends the state just once.
    EXPECT_EQ(mainWindow.MenuStates, std::vector<int>{0});
}

TEST_F(ExtraStatsFormTest, NoticeOnlyWhenResultsAndStatisticsExist) {
    league.WeeksProcessed = 2;
    DefineExtraStats({{"STRIK", "Strikes"}});
    // The notice comes up while the form is being created, so its answer has to be queued before
    // CreateForm.
    services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
    CreateForm();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "You have already setup extra statistics and entered weekly results.\r\n\r\n"
              "Changes made in the extra statistic descriptions will not change the data already entered and can "
              "create misleading results.\r\n\r\nPlease consider this carefully if you make any changes.\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);

    // No statistic defined, or no week processed since the start week: no notice.
    league.ExtraStatCount = 0;
    // Two weeks are processed, but no statistic is defined. Below it is the other way round: a
    // statistic exists, but start week 3 lies after the 2 processed weeks. The box count of 1 at
    // the end covers both forms.
    CreateForm();
    DefineExtraStats({{"STRIK", "Strikes"}});
    league.StartWeek = 3;
    CreateForm();
    EXPECT_EQ(services.Shown.size(), 1u);
}

TEST_F(ExtraStatsFormTest, CancelAndCloseBoxKeepTheLeaguesStatistics) {
    DefineExtraStats({{"STRIK", "Strikes"}, {"FEES", "Fees"}});
    league.WeeklyFee = 1.5f;
    for (bool closeBox : {false, true}) {
        // Each pass takes the working copy through every kind of change but Modify: a third
        // statistic is added and deleted again, then FEES is chosen and its fee set to 9. None of
        // it may reach the league.
        CreateForm();
        services.ExpectInput("Spares");
        services.ExpectInput("SPARE");
        Click(2);
        services.ExpectBox(kit::IdYes);
        Click(4);
        Choose(1);
        LeaveFee("9");
        if (closeBox)
            form->close();
        else
            Click(1);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.ExtraStatCount, 2);
        EXPECT_EQ(league.ExtraStatAbbrevs[0], "STRIK");
        EXPECT_EQ(league.ExtraStatNames[1], FixedText("Fees", 20));
        EXPECT_FLOAT_EQ(league.WeeklyFee, 1.5f);
    }
    // Neither way of leaving sends a menu state; that belongs to OK.
    EXPECT_TRUE(mainWindow.MenuStates.empty());
}

TEST_F(ExtraStatsFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    // The running form is closed from the event loop as soon as it is up.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<ExtraStatsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Cancel leaves the league as it was and needs no queued answer, so the modal call can
        // return.
        shown->Button(1)->click();
    });
    EXPECT_EQ(ShowExtraStatsForm(nullptr, 1, 0), 0);
}

}  // namespace
