// RECAPPRINTFORM driven offscreen: its controls as it opens, the choices OK leaves, the teams chosen in list
// order, the blank-lines limits, Cancel and the close box, the printer set-up (which is the report engine's printer
// too) and the tooltips.
#include "weekly/recap_print_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/printer_setup_dialog.h"
#include "kit/qt_services.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"
#include "reports/report_engine.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/fake_print_device.h"
#include "support/form_fixture.h"
#include "support/system_printers.h"
#include "weekly/weekly_results_printing.h"

namespace {

// Tests the dialog that chooses how recap sheets are printed, mainly through the values it leaves
// in the global recapPrintOptions. SetUp prepares the league and turns tooltips off, but leaves
// creating the form to the test, since the form takes its lists, limits and tooltips from that
// state when it is created. OK stores the choices, while Cancel and the close box set the team
// count to 0, which means nothing is printed. The printer tests also follow the chosen printer
// into program and the report engine.
class RecapPrintFormTest : public FormTest<RecapPrintForm> {
protected:
    // Ten teams paired 10-9, 8-7, ... in the loaded week; four bowlers a week.
    void SetUp() override {
        FormTest::SetUp();
        league.TeamCount = 10;
        league.PairsPerWeek = 5;
        league.PlayersPerWeek = 4;
        // Slots count from 1: slot 1 holds team 10 and slot 10 holds team 1, so list order is the
        // reverse of team order and a mix-up of the two shows.
        for (int slot = 1; slot <= 10; ++slot) league.PairingList[static_cast<std::size_t>(slot)] = 11 - slot;
        for (int team = 1; team <= 10; ++team) {
            // Entry 0 of a team's roster row is the number of its name in NameTable: team 10 has
            // 110, where "TEAM 10" is put.
            league.RosterTable[team][0] = 100 + team;
            league.NameTable[static_cast<std::size_t>(100 + team)] = FixedText("TEAM " + std::to_string(team), 20);
        }
        // Off by default; the tooltip test turns it on and creates the form again.
        program.ToolTips = 0;
    }

    // RecapTeams is read from index 1 up to RecapTeamCount, so a count of 0 gives an empty list
    // whatever the array still holds.
    std::vector<int> ChosenTeams() const {
        std::vector<int> teams;
        for (int k = 1; k <= recapPrintOptions.RecapTeamCount; ++k)
            teams.push_back(recapPrintOptions.RecapTeams[static_cast<std::size_t>(k)]);
        return teams;
    }
    // Finds the visible text by the control's type; QAbstractButton covers check boxes, radio
    // buttons and push buttons alike. Other controls, such as the team list and the arrows, give
    // an empty string, which is what the expected texts hold for them.
    std::string Text(QWidget* control) const {
        if (auto* label = qobject_cast<QLabel*>(control)) return kit::FromQt(label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(control)) return kit::FromQt(edit->text());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) return kit::FromQt(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(control)) return kit::FromQt(group->title());
        return {};
    }
    // Types into the blank-lines edit and leaves it.
    void TypeBlankLines(const std::string& text) {
        // The check is called directly here, so no focus event is needed.
        form->BlankLinesEdit()->setText(kit::ToQt(text));
        form->ValidateBlankLines();
    }
};

TEST_F(RecapPrintFormTest, OpensWithEveryTeamLandscapeTwoAPageStretchedAndNoBlankLines) {
    CreateForm();
    EXPECT_EQ(kit::FromQt(form->windowTitle()), "Data Entry Form Printing");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_RECAPPRINTFORM_CLASS");
    // Controls in creation order.
    const std::vector<std::string> texts = {"All Teams",
                                            "",
                                            "Printer Setup",
                                            "Orientation",
                                            "Forms Per Page",
                                            "One",
                                            "Two",
                                            "Adjust to Fit",
                                            "Horizontal",
                                            "Vertical",
                                            "Color Print",
                                            "Blank Lines",
                                            "0",
                                            "",
                                            "OK",
                                            "Cancel",
                                            "Portrait",
                                            "Landscape"};
    // Control numbers start at 1000 in creation order, so a control added in the middle shifts the
    // ones after it.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Text(form->Control(1000 + static_cast<int>(i))), texts[i]) << i;
    EXPECT_TRUE(form->AllTeamsCheck()->isChecked());
    EXPECT_FALSE(form->RecapTeamList()->isEnabled());
    EXPECT_EQ(form->RecapTeamList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    ASSERT_EQ(form->RecapTeamList()->count(), 10);
    EXPECT_EQ(kit::FromQt(form->RecapTeamList()->item(0)->text()), FixedText("TEAM 10", 20));
    // Nothing is selected while All Teams is checked, yet OK below still takes all ten: the check
    // box decides, not the selection.
    EXPECT_TRUE(form->RecapTeamList()->selectedItems().isEmpty());
    EXPECT_TRUE(form->OrientationOption(1)->isChecked());
    EXPECT_TRUE(form->FormsPerPageOption(1)->isChecked());
    EXPECT_TRUE(form->FitCheck(0)->isChecked());
    EXPECT_TRUE(form->FitCheck(1)->isChecked());
    EXPECT_FALSE(form->ColourPrintCheck()->isChecked());
    EXPECT_EQ(form->BlankLinesArrows()->Minimum(), 0);
    // The upper limit is the number of players a week, 4 in this league.
    EXPECT_EQ(form->BlankLinesArrows()->Maximum(), 4);

    // OK untouched: every team in pairing order, landscape, two a page, stretched both ways, monochrome.
    form->RecapButton(0)->click();
    EXPECT_EQ(ChosenTeams(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(recapPrintOptions.RecapPortrait, 0);
    EXPECT_EQ(recapPrintOptions.RecapFormsPerPage, 2);
    EXPECT_EQ(recapPrintOptions.RecapFitHorizontal, 1);
    EXPECT_EQ(recapPrintOptions.RecapFitVertical, 1);
    // 1 is the value for monochrome; with the colour box checked it becomes 2.
    EXPECT_EQ(recapPrintOptions.RecapColourMode, 1);
    EXPECT_EQ(recapPrintOptions.RecapBlankLines, 0);
    EXPECT_TRUE(form->CloseRequested());
}

TEST_F(RecapPrintFormTest, ChosenTeamsPrintInListOrderAndTheOtherChoicesAreTaken) {
    CreateForm();
    form->AllTeamsCheck()->click();
    EXPECT_TRUE(form->RecapTeamList()->isEnabled());
    // The rows are selected out of order on purpose. Row r holds team 10 - r, so rows 0, 3 and 7
    // must come out as teams 10, 7 and 3.
    for (int position : {7, 0, 3}) form->RecapTeamList()->item(position)->setSelected(true);
    form->OrientationOption(0)->click();
    form->FormsPerPageOption(0)->click();
    form->FitCheck(1)->click();
    form->ColourPrintCheck()->click();
    form->BlankLinesArrows()->Step(1);
    // The edit receives the arrows' position once the scroll is finished.
    form->BlankLinesArrows()->FinishScroll();
    EXPECT_EQ(Text(form->BlankLinesEdit()), "1");
    form->RecapButton(0)->click();
    EXPECT_EQ(ChosenTeams(), (std::vector<int>{10, 7, 3}));
    EXPECT_EQ(recapPrintOptions.RecapPortrait, 1);
    EXPECT_EQ(recapPrintOptions.RecapFormsPerPage, 1);
    EXPECT_EQ(recapPrintOptions.RecapFitHorizontal, 1);
    EXPECT_EQ(recapPrintOptions.RecapFitVertical, 0);
    EXPECT_EQ(recapPrintOptions.RecapColourMode, 2);
    EXPECT_EQ(recapPrintOptions.RecapBlankLines, 1);
}

TEST_F(RecapPrintFormTest, NoTeamSelectedWithAllTeamsOffPrintsNothing) {
    CreateForm();
    // Three clicks in all: off, on, off. The list is disabled again after the second, and the last
    // leaves All Teams off with no row selected, so the count is 0.
    form->AllTeamsCheck()->click();
    form->AllTeamsCheck()->click();
    EXPECT_FALSE(form->RecapTeamList()->isEnabled());
    form->AllTeamsCheck()->click();
    form->RecapButton(0)->click();
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 0);
}

TEST_F(RecapPrintFormTest, BlankLinesOutsideTheLineupBeepAndKeepThePreviousValue) {
    CreateForm();
    TypeBlankLines("3");
    EXPECT_EQ(Text(form->BlankLinesEdit()), "3");
    EXPECT_EQ(form->BlankLinesArrows()->Position(), 3);
    EXPECT_EQ(services.Beeps, 0);
    // The cases run in sequence on one form: each starts from the value the previous one left, and
    // Beeps is the running total. After 3, a 9 is above the limit of 4, so 3 returns with the
    // first beep. An empty field becomes 0 and 2.4 becomes 2 without a beep, while 3x is refused
    // as a whole and not read as 3.
    const struct {
        const char* Typed;
        const char* Shown;
        int Beeps;
    } cases[] = {{"9", "3", 1},   {"", "0", 1},   {"4", "4", 1},   {"2.4", "2", 1},
                 {"abc", "2", 2}, {"3x", "2", 3}, {" 1 ", "1", 3}, {"5", "1", 4}};
    for (const auto& c : cases) {
        TypeBlankLines(c.Typed);
        EXPECT_EQ(Text(form->BlankLinesEdit()), c.Shown) << c.Typed;
        EXPECT_EQ(services.Beeps, c.Beeps) << c.Typed;
    }
    EXPECT_EQ(Text(form->BlankLinesLabel()), "Blank Lines");
    form->RecapButton(0)->click();
    // The last entry, 5, was refused, so OK stores the 1 accepted before it.
    EXPECT_EQ(recapPrintOptions.RecapBlankLines, 1);
}

TEST_F(RecapPrintFormTest, ALetterTypedIntoTheBlankLinesBeepsAsTheFieldIsLeftAndThePreviousValueComesBack) {
    CreateForm();
    TypeBlankLines("2");
    QLineEdit* edit = form->BlankLinesEdit();
    // The second text begins with a valid digit and must still be refused.
    for (const char* typed : {"x", "1-"}) {
        // The old text is selected so that the keys replace it and are not added to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // The field takes every key; the value is checked when it is left.
        EXPECT_EQ(Text(edit), typed);
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(edit, &focusOut);
        EXPECT_EQ(Text(edit), "2") << typed;
    }
    EXPECT_EQ(services.Beeps, 2);
    // The arrows keep the last accepted value along with the edit.
    EXPECT_EQ(form->BlankLinesArrows()->Position(), 2);
    form->RecapButton(0)->click();
    EXPECT_EQ(recapPrintOptions.RecapBlankLines, 2);
}

TEST_F(RecapPrintFormTest, CancelAndTheCloseBoxLeaveNoTeamToPrint) {
    CreateForm();
    form->RecapButton(1)->click();
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 0);
    EXPECT_TRUE(form->CloseRequested());

    CreateForm();
    // Creating the form sets a count above 0 again after the Cancel, so the 0 checked below comes
    // from the close box.
    ASSERT_GT(recapPrintOptions.RecapTeamCount, 0);
    form->close();
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 0);
}

TEST_F(RecapPrintFormTest, PrinterSetupTakesTheChosenPrinterWithOneCopyAndAsksAgainWithoutOne) {
    program.PrinterName = "Office Laser";
    program.PrintCopies = 3;
    CreateForm();
    // The copies offered by the printer set-up differ from the 3 set before; the result must be 1,
    // neither of the two.
    services.PrinterCopies = 5;
    // The queued name is the printer the set-up returns; an empty one, as used further down,
    // stands for no choice.
    services.ExpectFile("Back Room Inkjet");
    form->RecapButton(2)->click();
    EXPECT_EQ(program.PrinterName, "Back Room Inkjet");
    EXPECT_EQ(program.PrintCopies, 1);
    EXPECT_FALSE(form->CloseRequested());

    services.ExpectFile("");  // the dialog closed without a printer
    services.ExpectBox(kit::IdOk, "Printer Selection");
    form->RecapButton(2)->click();
    EXPECT_EQ(program.PrinterName, "Back Room Inkjet");
    // A single box in all: the first set-up, which returned a printer, showed none.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "You must select a printer if you want to print the recap sheets.\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);

    // Cancel afterwards prints nothing, but the printer stays chosen.
    form->RecapButton(1)->click();
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 0);
    EXPECT_EQ(program.PrinterName, "Back Room Inkjet");
}

// OK in the printer set-up without a change of printer chooses the default printer (an empty name): no complaint
// that none was chosen.
TEST_F(RecapPrintFormTest, PrinterSetupOkWithTheDefaultPrinterChoosesIt) {
    FixedSystemPrinters printers({"Office Laser"}, "Office Laser");
    program.PrinterName.clear();
    program.PrintCopies = 3;
    CreateForm();
    kit::QtServices qt;
    // The real services take over so that the real dialog runs; the fake ones would answer without
    // showing it.
    kit::InstallServices(&qt);
    // Queued before the click, because the click does not return until the modal dialog is closed.
    // The timer fires inside the dialog's own event loop and accepts it.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<kit::PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    form->RecapButton(2)->click();
    // The fixture's services go back in before the local qt object is destroyed, so no pointer to
    // it is left installed.
    kit::InstallServices(&services);
    EXPECT_TRUE(services.Shown.empty());
    // The name stays empty, which stands for the default printer, while the copies go from 3 to 1
    // as with a named printer.
    EXPECT_EQ(program.PrinterName, "");
    EXPECT_EQ(program.PrintCopies, 1);
    ResetReportEngine();
}

TEST_F(RecapPrintFormTest, PrinterSetupMakesTheChosenPrinterTheReportEnginesPrinter) {
    OfficePrinters printers;
    printers.Install(services);
    program.PrinterName = "Office Laser";
    program.PrintToPrinter = 0;
    // A printer has to be attached already, so that the test can see the set-up exchange it.
    AttachReportPrinter();  // as the report form left it
    EXPECT_NE(ReportPrinter(), nullptr);
    EXPECT_EQ(printers.Laser.Attached, 1);

    CreateForm();
    services.ExpectFile("Back Room Inkjet");
    form->RecapButton(2)->click();
    // The new printer is attached during the set-up itself, and the old one is detached exactly
    // once.
    EXPECT_EQ(services.AttachedPrinters, (std::vector<std::string>{"Office Laser", "Back Room Inkjet"}));
    EXPECT_EQ(printers.Laser.Detached, 1);
    EXPECT_EQ(printers.Inkjet.Attached, 1);
    EXPECT_NE(ReportPrinter(), nullptr);
    EXPECT_TRUE(services.AllUsed());
    ResetReportEngine();  // the attached device writes into printers
}

TEST_F(RecapPrintFormTest, TooltipsOnlyWithTheOption) {
    CreateForm();
    EXPECT_EQ(TipOf(form->AllTeamsCheck()), "");
    program.ToolTips = 1;
    // Tooltips are given when the form is created, so changing the option calls for a new form.
    CreateForm();
    EXPECT_EQ(TipOf(form->AllTeamsCheck()), "Print a form for each team");
    EXPECT_EQ(TipOf(form->RecapTeamList()), "Select one or more teams");
    EXPECT_EQ(TipOf(form->OrientationOption(1)), "Select page orientation for print out");
    EXPECT_EQ(TipOf(form->RecapGroup(1)), "Select number of forms per printed page");
    EXPECT_EQ(TipOf(form->FitCheck(0)), "Stretch height and width to fit page");
    EXPECT_EQ(TipOf(form->ColourPrintCheck()),
              "Print in color if checked (Must have color printer with current drivers).");
    EXPECT_EQ(TipOf(form->BlankLinesArrows()), "Blank lines to add on form for write in info");
    EXPECT_EQ(TipOf(form->RecapButton(0)), "Print forms");
    EXPECT_EQ(TipOf(form->RecapButton(1)), "Cancel the printing");
    EXPECT_EQ(TipOf(form->RecapButton(2)), "Select and setup the printer");
}

TEST_F(RecapPrintFormTest, ShowRunsTheFormModally) {
    // ShowRecapPrintForm does not return until the form closes, so the click on OK is queued first
    // and runs inside the modal loop.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<RecapPrintForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->RecapButton(0)->click();
    });
    EXPECT_EQ(ShowRecapPrintForm(nullptr, 1, 0), 0);
    // OK with nothing changed takes all ten teams.
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 10);
}

}  // namespace
