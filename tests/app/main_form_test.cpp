/*
 * Drives the main window through menu commands, timer ticks, layout calls and closing, then reads
 * the outcome back from its labels, grid, check marks and the global program and league state. The
 * form and the tests share those globals, so a test changes them directly and then triggers the
 * refresh that should show the change. Most tests create the form first and open the small
 * in-memory league afterwards, so that the refresh reaches a live window. Message boxes are
 * scripted: an expected box is queued with its answer before the action that raises it, and
 * services.Shown records what appeared. The closing tests follow one exit step, which may run once
 * however the program is ended.
 */
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/exit_program.h"
#include "app/main_form.h"
#include "base/error_box.h"
#include "base/main_window.h"
#include "kit/grid.h"
#include "kit/menu.h"
#include "kit/timer.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "reports/graphs_form.h"
#include "reports/report_engine.h"
#include "reports/reports_form.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_files.h"
#include "support/fake_print_device.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"
#include "support/recording_main_window.h"

namespace {

// The tip that the shared tooltip window holds for a control, empty when none.
std::string TipOf(QWidget* control) {
    // A missing shared window gives the same empty text as a control without a tip, so the tests
    // that expect an empty tip also read a filled one.
    kit::ToolTipWindow* tips = kit::SharedToolTipWindow();
    return tips ? tips->ToolText(control).toStdString() : std::string();
}

}  // namespace

class MainFormTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // Counting replaces the real backup prompt, so the closing tests can tell how often the
        // exit step got as far as offering a backup.
        PromptBackupHook = [this] { ++backupOffers; };
    }
    void TearDown() override {
        // The form goes first, while the hook and the league fixture it may still use are in
        // place. The hook holds this fixture's address, so it has to be replaced before the
        // fixture object is gone.
        form.reset();
        PromptBackupHook = PromptBackup;
        LeagueTest::TearDown();
    }
    // Boxes raised during creation must be queued before this call. A failed assertion in here
    // returns from this helper, not from the test that called it.
    void CreateForm() {
        form = std::make_unique<MainForm>();
        ASSERT_TRUE(form->Create());
    }

    // Opens (in memory) a handicap league of three teams: BOWLERS 12-4, ALLEYCATS 10-6, STRIKERS without games.
    void OpenSmallLeague() {
        // The names and the table are set before the two refreshes at the end, which read them.
        // The handicap method is left as it is, so a test can choose another one beforehand.
        program.LeagueFileName = "CITY";
        league.LeagueName = "CITY MIXED";
        UseThreeTeamStandings();
        league.ScheduledWeeks = 30;
        // What opening a league does to the window.
        UpdateMainCaption();
        FillStandingsGrid();
    }

    // Takes a menu command number, such as 6017 for File > Exit, and not a control identifier.
    bool Enabled(int id) const { return !form->FormMenu()->IsGreyed(id); }
    bool Checked(int id) const { return form->FormMenu()->IsChecked(id); }
    std::string Label(int id) const { return form->LabelText(id); }

    std::unique_ptr<MainForm> form;
    // Starts at 0 in each test, because GoogleTest builds a new fixture object for each one.
    int backupOffers = 0;
};

TEST_F(MainFormTest, WithoutALeagueShowsTheNoLeagueValuesAndGreysTheLeagueCommands) {
    CreateForm();
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden (21.96)");
    EXPECT_EQ(Label(MainForm::LeagueId), "League: ");
    EXPECT_EQ(Label(MainForm::DataFilesId), "Data Files: " + program.DataPath + "NOT-OPEN");
    EXPECT_EQ(Label(MainForm::WeekId), "Week 0 of 0");
    EXPECT_EQ(Label(MainForm::SessionId), "Session 1 of 1");
    EXPECT_EQ(Label(MainForm::LeagueAverageId), "Overall League Average: 0");
    EXPECT_EQ(Label(MainForm::NewsLineId), "WELCOME TO THE SCOREWARDEN!");
    EXPECT_EQ(form->StandingsGrid()->Rows(), 0);
    EXPECT_EQ(form->StandingsGrid()->Columns(), 6);  // the default handicap method is not scratch
    // With no league open the header is "Scratch "; filling the grid from a league makes it
    // "Scratch Pin".
    EXPECT_EQ(form->StandingsGrid()->Cell(0, 5), "Scratch ");

    for (int id :
         {6003, 6004, 6011, 6025, 6026, 6028, 6029, 6031, 6035, 6040, 6041, 6049, 6065, 6068, 6069, 6071, 6081})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {6001, 6002, 6005, 6007, 6008, 6017, 6019, 6075, 6084, 6086, 6092, 6096})
        EXPECT_TRUE(Enabled(id)) << id;
    // Of the three print destinations 6078, 6079 and 6080, the screen is the one marked at the
    // start.
    for (int id : {6075, 6076, 6078, 6083}) EXPECT_TRUE(Checked(id)) << id;
    for (int id : {6079, 6080, 6084}) EXPECT_FALSE(Checked(id)) << id;
    EXPECT_TRUE(Checked(6082));  // Printer Margins is on at start-up, greyed or not
    EXPECT_EQ(form->FormMenu()->Text(6017), "E&xit\tAlt+F4");

    EXPECT_TRUE(form->MainTimer()->IsRunning());
    EXPECT_EQ(form->MainTimer()->Period(), 15000);
    EXPECT_EQ(form->MainTimer()->Id(), 1002);
}

TEST_F(MainFormTest, OpenLeagueFillsTheStandingsAndLabelsAndFollowsTheFirstWeek) {
    CreateForm();
    form->show();
    OpenSmallLeague();
    kit::Grid* grid = form->StandingsGrid();
    ASSERT_EQ(grid->Rows(), 3);
    ASSERT_EQ(grid->Columns(), 6);
    const char* headers[] = {"Team Name", "Won", "Lost", "Percent", "Scratch Pin", "Handicap Pin"};
    // Column 0 holds the rank, so the named columns start at 1 and the array index is one less.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid->Cell(0, c), headers[c - 1]);
    // Names keep their padding to twenty characters. The order follows the points won: BOWLERS
    // lead with 12 although ALLEYCATS have more handicap pins. The percentage is won out of won
    // plus lost, 12 / 16 = 75.00 and 10 / 16 = 62.50, and a team without games shows 0.00.
    const char* rows[3][7] = {{"1", "BOWLERS             ", "12.0", "4.0", "75.00", "5100", "5500"},
                              {"2", "ALLEYCATS           ", "10.0", "6.0", "62.50", "5000", "5600"},
                              {"3", "STRIKERS            ", "0.0", "0.0", "0.00", "0", "0"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c <= 6; ++c) EXPECT_EQ(grid->Cell(r + 1, c), rows[r][c]) << r << "," << c;
    }
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(grid->ColumnFormat(c).Locked) << c;
    // Widths are worked out from the grid's own font, so the checks hold whichever font the
    // machine supplies.
    const int w = MeasureTextWidth("N", grid->font());
    EXPECT_EQ(grid->ColumnWidth(1), 20 * w);
    EXPECT_EQ(grid->ColumnWidth(2), 4 * w + 10);
    EXPECT_EQ(grid->ColumnWidth(4), 5 * w + 20);
    EXPECT_EQ(grid->ColumnWidth(5), MeasureTextWidth("Scratch Pin", grid->font()) + 20);
    // Three is the number of teams; the header row is not counted among them but has to fit into
    // the extra 40.
    EXPECT_EQ(grid->height(), 3 * grid->RowHeight() + 40);

    EXPECT_EQ(Label(MainForm::LeagueId), "League: CITY MIXED");
    EXPECT_EQ(Label(MainForm::DataFilesId), "Data Files: " + program.DataPath + "CITY");
    EXPECT_EQ(Label(MainForm::WeekId), "Week 0 of 30");
    EXPECT_EQ(Label(MainForm::LeagueAverageId), "Overall League Average: 105");

    // Before the first processed week.
    for (int id : {6003, 6025, 6026, 6028, 6031, 6040, 6041, 6057, 6068, 6078}) EXPECT_TRUE(Enabled(id)) << id;
    for (int id : {6011, 6029, 6049, 6056, 6058, 6065, 6066, 6071}) EXPECT_FALSE(Enabled(id)) << id;

    // After it.
    league.WeeksProcessed = 1;
    league.WeeklyFee = 3;
    // Changing the league's fields does not touch the menu; this call works out the greying again
    // from them.
    UpdateMenuState(0);
    for (int id : {6011, 6013, 6029, 6049, 6056, 6058, 6065, 6071}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(6066));  // no prize money
}

TEST_F(MainFormTest, ScratchLeagueShowsFiveColumns) {
    CreateForm();
    // Set before the league is opened, because filling the grid reads it to decide on the columns.
    // A scratch league loses the "Handicap Pin" column, and column 5 stays the scratch pins.
    league.HandicapMethod = 1;
    OpenSmallLeague();
    EXPECT_EQ(form->StandingsGrid()->Columns(), 5);
    EXPECT_EQ(form->StandingsGrid()->Cell(0, 5), "Scratch Pin");
}

TEST_F(MainFormTest, TheClockShowsTheTimeFromTheStartAndTheCaptionNamesTheOpenLeague) {
    CreateForm();
    EXPECT_EQ(Label(MainForm::ClockId), "12-17-26  07:30 PM");  // before any tick
    OpenSmallLeague();
    EXPECT_EQ(form->windowTitle().toStdString(), "CITY MIXED - Scorewarden (21.96)");
    // The name is a fixed-width field, so "no name" is twenty blanks and not an empty string. The
    // caption has to treat both the same way and fall back to CITY, the file's name.
    league.LeagueName = std::string(20, ' ');  // no name given: the file's name
    UpdateMainCaption();
    EXPECT_EQ(form->windowTitle().toStdString(), "CITY - Scorewarden (21.96)");
}

TEST_F(MainFormTest, TimerTicksWalkTheAwardLogAndAMenuCommandRestartsIt) {
    CreateForm();
    OpenSmallLeague();
    // The settings file (none here) has set the data folder to the program folder.
    WriteBytes(program.DataPath + "CITY.DT7",
               "SPECIAL AWARDS LOG STARTED ON WEEK 1\r\nANN 250 GAME in week 1.\r\nBOB 600 SERIES in week 2.\r\n");
    // The log's own first line is not shown; this text takes its place on the news line.
    const std::string header = "Check the Scorewarden website for News and Updates";
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::ClockId), "12-17-26  07:30 PM");
    EXPECT_EQ(Label(MainForm::NewsLineId), header);
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), "SPECIAL AWARD: ANN 250 GAME in week 1.");
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), "SPECIAL AWARD: BOB 600 SERIES in week 2.");
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), header);
    // Two ticks are needed here. ANN came on tick 2 and returns on tick 6, so a log of three lines
    // has a cycle of four ticks: going back to the start costs one more.
    form->OnMainTimer();
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), "SPECIAL AWARD: ANN 250 GAME in week 1.");

    // Edit > Undo does nothing but refill the grid, which starts the news from the log's first line again.
    form->OnMainMenuCommand(6019);
    EXPECT_EQ(program.NewsLineIndex, 0);
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), header);
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::NewsLineId), "SPECIAL AWARD: ANN 250 GAME in week 1.");

    // A morning time in another year shows the format: month, day and two-digit year, zero-padded,
    // then a twelve-hour time with AM or PM. The new time reaches the label with the tick that
    // follows.
    services.Clock = {2027, 1, 2, 9, 5, 0};
    form->OnMainTimer();
    EXPECT_EQ(Label(MainForm::ClockId), "01-02-27  09:05 AM");
}

TEST_F(MainFormTest, OptionCommandsSwitchTheirOptionsAndCheckMarks) {
    CreateForm();
    // These three options start switched on, so one command must clear the stored value and the
    // check mark together.
    form->OnMainMenuCommand(6075);
    EXPECT_EQ(program.AutoBackUp, 0);
    EXPECT_FALSE(Checked(6075));
    form->OnMainMenuCommand(6083);
    EXPECT_EQ(program.AwardPopups, 0);
    EXPECT_FALSE(Checked(6083));
    form->OnMainMenuCommand(6082);
    EXPECT_EQ(program.PrintMargins, 0);
    EXPECT_FALSE(Checked(6082));

    // Two flags hold three destinations, and the screen is the case where neither is set. Choosing
    // one must clear the other flag, or two marks would show at once.
    form->OnMainMenuCommand(6079);
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_TRUE(Checked(6079));
    EXPECT_FALSE(Checked(6078));
    form->OnMainMenuCommand(6080);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(program.PrintToFile, 1);
    EXPECT_TRUE(Checked(6080));
    EXPECT_FALSE(Checked(6079));
    form->OnMainMenuCommand(6078);
    EXPECT_TRUE(Checked(6078));
    EXPECT_FALSE(Checked(6080));

    // Tool Tips off removes the tips; the caption's help hint waits for the next caption update.
    EXPECT_EQ(TipOf(form->MainControl(MainForm::GridId)), "Standings are updated after weekly results are entered");
    form->OnMainMenuCommand(6076);
    EXPECT_EQ(program.ToolTips, 0);
    EXPECT_FALSE(Checked(6076));
    EXPECT_EQ(TipOf(form->MainControl(MainForm::GridId)), "");
    EXPECT_EQ(TipOf(form->MainControl(MainForm::WeekId)), "");
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden (21.96)");
    UpdateMainCaption();
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden (21.96) -- PRESS F1 ON ANY SCREEN FOR HELP");
    // Switching the option on again must put the removed tips back on controls that already exist.
    form->OnMainMenuCommand(6076);
    EXPECT_EQ(TipOf(form->MainControl(MainForm::SessionId)), "Current session of split season");
    EXPECT_EQ(TipOf(form->MainControl(MainForm::ClockId)), "");  // the clock has no tip
}

TEST_F(MainFormTest, PrinterSetupChoosesThePrinterTheReportFormPrintsOn) {
    OfficePrinters printers;
    printers.Install(services);
    program.PrinterName = "Office Laser";
    program.PrintCopies = 1;
    CreateForm();
    OpenSmallLeague();
    // The scripted answer to the printer dialog: two copies and the other printer. Both differ
    // from the values set above, so the checks prove that the dialog's choice was taken over.
    services.PrinterCopies = 2;
    services.ExpectFile("Back Room Inkjet");
    form->OnMainMenuCommand(6081);
    EXPECT_EQ(program.PrinterName, "Back Room Inkjet");
    EXPECT_EQ(program.PrintCopies, 2);

    // The report form is made after the choice and attaches the printer by its stored name. The
    // laser, chosen earlier, must not be attached at all.
    ReportsForm reports(nullptr, 0);
    EXPECT_TRUE(reports.Create());
    EXPECT_EQ(services.AttachedPrinters, std::vector<std::string>{"Back Room Inkjet"});
    EXPECT_EQ(printers.Inkjet.Attached, 1);
    EXPECT_EQ(printers.Laser.Attached, 0);
    EXPECT_NE(ReportPrinter(), nullptr);
    EXPECT_TRUE(services.AllUsed());
    ResetReportEngine();  // the attached device writes into printers
}

// Option > Print To's check marks (Screen 6078, Printer 6079, Text File 6080) show the destination whatever changed
// it: the graphs form (which leaves the default printer, an empty name, as the printer), the report form's Print To
// choice and its Done, and the report engine's fall-back to the screen when no printer can be attached.
TEST_F(MainFormTest, PrintToCheckMarksFollowTheDestinationWhateverChangesIt) {
    FakePrinter printer;
    // The factory ignores the name it is given, since the default printer has an empty one here.
    services.PrinterFactory = [&printer](const std::string&) { return printer.Attach(); };
    program.PrinterName.clear();
    CreateForm();
    OpenSmallLeague();
    using Marks = std::array<bool, 3>;
    // Reads the menu at the moment it is called, so it can also be used inside the form hooks
    // below.
    const auto marks = [this] { return Marks{Checked(6078), Checked(6079), Checked(6080)}; };
    // Replaces the opening of the graphs form: the form is created and its Done button clicked at
    // once, so no modal loop waits for a user.
    mainMenuForms.Graphs = [](QWidget*, int, int) {
        GraphsForm graphs;
        EXPECT_TRUE(graphs.Create());
        graphs.ButtonAt(GraphsForm::DoneButton)->click();
        return 0;
    };
    form->OnMainMenuCommand(6079);
    form->OnMainMenuCommand(6071);  // Graphs > Statistical Rankings
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_EQ(marks(), (Marks{false, true, false}));
    services.Printers.clear();  // no printer at all
    // The same command and the same form, but now the list of printers is empty, so the
    // destination must move to the screen and take the check mark with it.
    form->OnMainMenuCommand(6071);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(marks(), (Marks{true, false, false}));

    Marks onOpening{};
    Marks onTextFile{};
    // The marks are sampled while the report form is open. Its Done puts the earlier destination
    // back, so reading them afterwards would miss both changes.
    mainMenuForms.Reports = [&](QWidget*, int, int) {
        ReportsForm reports(nullptr, 0);
        EXPECT_TRUE(reports.Create());
        onOpening = marks();
        reports.PrintToOption(2)->click();
        onTextFile = marks();
        reports.Button(2)->click();  // Done
        return 0;
    };
    // The menu accepts the printer although none is left. The lack shows when the report form
    // opens: the "PRINTING" box appears and the form starts with the screen as destination.
    form->OnMainMenuCommand(6079);
    services.ExpectBox(kit::IdOk, "PRINTING");
    form->OnMainMenuCommand(6051);  // Reports > Statistical Summary
    EXPECT_EQ(onOpening, (Marks{true, false, false}));
    EXPECT_EQ(onTextFile, (Marks{false, false, true}));
    // Done gives back the destination the form opened with.
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_EQ(marks(), (Marks{false, true, false}));
    EXPECT_TRUE(services.AllUsed());
    ResetReportEngine();
}

TEST_F(MainFormTest, FileExitRunsTheExitStepOnceAndClosesWithZero) {
    CreateForm();
    OpenSmallLeague();
    form->show();
    form->OnMainMenuCommand(6017);
    // File > Exit closes with 0, while the close box and an abort close with 1; ShowMainForm hands
    // such a value back to its caller.
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(backupOffers, 1);
    EXPECT_TRUE(program.ExitStepStarted);
    // A later close asks for nothing more.
    form->close();
    // Still one offer: ExitStepStarted is already set, and a second close must not go through the
    // exit step again.
    EXPECT_EQ(backupOffers, 1);
}

TEST_F(MainFormTest, CloseBoxRunsTheExitStepAndClosesWithOne) {
    CreateForm();
    OpenSmallLeague();
    form->show();
    form->close();
    EXPECT_EQ(form->CloseValue(), 1);
    EXPECT_EQ(backupOffers, 1);
}

TEST_F(MainFormTest, WithoutALeagueTheExitStepOffersNoBackup) {
    CreateForm();
    form->show();
    form->close();
    EXPECT_EQ(backupOffers, 0);
    // The step itself still runs without a league; just the backup offer is left out.
    EXPECT_TRUE(program.ExitStepStarted);
}

TEST_F(MainFormTest, EscapeDoesNotEndTheProgram) {
    CreateForm();
    form->show();
    // Qt's dialogs close on Escape by default, so this window has to hold the key back itself.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(program.ExitStepStarted);
}

TEST_F(MainFormTest, AcceleratorsSendTheirCommandOnlyWhileTheItemIsEnabled) {
    CreateForm();
    form->show();
    QShortcut* f4 = nullptr;
    QShortcut* ctrlW = nullptr;
    for (QShortcut* shortcut : form->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence("F4")) f4 = shortcut;
        if (shortcut->key() == QKeySequence("Ctrl+W")) ctrlW = shortcut;
    }
    // Fatal checks, because the pointers are used below and a missing shortcut would otherwise
    // crash the test.
    ASSERT_NE(f4, nullptr);
    ASSERT_NE(ctrlW, nullptr);
    // The number of accelerators is pinned, so adding or removing one means changing it here as
    // well.
    EXPECT_EQ(form->findChildren<QShortcut*>().size(), 16);
    // Any value other than 0 would do. A command that runs refills the grid, which sets the index
    // back to 0, so a 5 that survives proves that nothing ran.
    program.NewsLineIndex = 5;
    // Emitting the signal skips Qt's own key handling, so the test for a greyed item has to be
    // made where the signal is received.
    emit ctrlW->activated();  // Weekly Scores is greyed without a league: nothing runs, not even the refill
    EXPECT_EQ(program.NewsLineIndex, 5);
    emit f4->activated();
    EXPECT_TRUE(program.ExitStepStarted);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, ClickingAStatusLabelRefillsTheStandings) {
    CreateForm();
    OpenSmallLeague();
    // Team 3 is STRIKERS. With 20 points it passes BOWLERS at 12 and belongs in row 1, but the
    // grid cannot show that until it is filled again.
    league.StatTable[3][StatPointsWon] = 20;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // No press comes before it: the label reacts to the release of the button alone.
    QCoreApplication::sendEvent(form->MainControl(MainForm::WeekId), &release);
    EXPECT_EQ(form->StandingsGrid()->Cell(1, 1), "STRIKERS            ");
}

TEST_F(MainFormTest, LayoutCentresTheGridAndKeepsTheNewsLineBelowIt) {
    CreateForm();
    form->show();
    OpenSmallLeague();
    form->LayoutMainWindow(2, 1000, 700);
    kit::Grid* grid = form->StandingsGrid();
    const int w = MeasureTextWidth("N", grid->font());
    // The column widths added up, plus 75. Won and Lost share one width, hence the factor 2, and
    // the two pin columns are measured from their header texts.
    const int gridWidth = 20 * w + 2 * (4 * w + 10) + 5 * w + 20 + MeasureTextWidth("Scratch Pin", grid->font()) + 20 +
                          MeasureTextWidth("Handicap Pin", grid->font()) + 20 + 75;
    EXPECT_EQ(grid->width(), gridWidth);
    EXPECT_EQ(grid->x(), static_cast<int>(std::lround((1000 - gridWidth) / 2.0)));
    QWidget* news = form->MainControl(MainForm::NewsLineId);
    // The news line hangs on the grid's lower edge, so the grid has to be placed and sized before
    // it.
    EXPECT_EQ(news->y(), grid->y() + grid->height() + 10);
    EXPECT_EQ(news->x(), (1000 - news->width()) / 2);
    QWidget* clock = form->MainControl(MainForm::ClockId);
    EXPECT_EQ(clock->x(), 1000 - clock->width());
    EXPECT_EQ(form->MainControl(MainForm::WeekId)->x(), clock->x());
    EXPECT_EQ(form->MainControl(MainForm::SessionId)->x(), clock->x());

    // A narrow window: the grid starts at 5 and shrinks, the clock stays at 357 or more.
    form->LayoutMainWindow(2, 300, 120);
    EXPECT_EQ(grid->x(), 5);
    // The grid keeps 5 free on both sides: 300 - 2 * 5 = 290.
    EXPECT_EQ(grid->width(), 290);
    EXPECT_EQ(grid->height(), 20);
    // 357 lies outside a window 300 wide: the clock is held at its smallest position and does not
    // follow the right edge any further.
    EXPECT_EQ(clock->x(), 357);
    EXPECT_GE(form->MainControl(MainForm::LeagueAverageId)->x(), 155);

    // Only the maximised size type lays out.
    form->LayoutMainWindow(0, 1000, 700);
    // Still the position from the narrow layout, although the window passed in is 1000 wide, so
    // the call changed nothing.
    EXPECT_EQ(grid->x(), 5);
}

TEST_F(MainFormTest, OpeningALeagueRefreshesTheCaptionAndSavingShowsItsNotice) {
    CreateForm();
    // Set directly and not through the menu, so the caption is out of date until the call below.
    // The help hint appears in it only while the tips are off.
    program.ToolTips = 0;
    ::UpdateMainCaption();  // as every OpenLeague ends
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden (21.96) -- PRESS F1 ON ANY SCREEN FOR HELP");
    const std::string news = Label(MainForm::NewsLineId);
    {
        // The notice lasts as long as this object. Its destructor puts the earlier news text back,
        // which is why it stands in a block of its own.
        NewsLineNotice notice("SAVING DATA, PLEASE WAIT");
        EXPECT_EQ(Label(MainForm::NewsLineId), "SAVING DATA, PLEASE WAIT");
    }
    EXPECT_EQ(Label(MainForm::NewsLineId), news);
    // A window that is gone is called no more.
    form.reset();
    // Takes the main window's place once the form is gone. Exactly one caption call must arrive
    // here, and none may go to the destroyed form.
    RecordingMainWindow later;
    ::UpdateMainCaption();
    EXPECT_EQ(later.Captions, 1);
}

TEST_F(MainFormTest, SwitchingTraceOnRunsTheSystemReportOnceNotAtEveryCheckMarkUpdate) {
    CreateForm();
    // A marker text in the file that the system report copies into the trace; finding it there
    // tells that the report has run.
    WriteBytes(program.ProgramFolder + "ScorewardenLOG.TXT", "SYSTEM-REPORT-COPY\r\n");
    const std::string tracePath = program.DataPath + "SWProgramTrace.txt";
    form->OnMainMenuCommand(6084);
    EXPECT_EQ(program.ProgramTrace, 1);
    EXPECT_TRUE(Checked(6084));
    EXPECT_EQ(ReadBytes(tracePath).rfind("SYSTEM-REPORT-COPY", 0), 0u);

    // With the old trace removed, what is read next was written by the following command alone.
    std::filesystem::remove(tracePath);
    form->OnMainMenuCommand(6075);  // sets the check marks again while tracing is on
    const std::string trace = ReadBytes(tracePath);
    EXPECT_EQ(trace.find("SYSTEM-REPORT-COPY"), std::string::npos);
    // Shows that the trace was really written again; without this the missing report could just
    // mean an empty file.
    EXPECT_NE(trace.find("\"UpdateMenuChecks\""), std::string::npos);

    form->OnMainMenuCommand(6084);
    EXPECT_EQ(program.ProgramTrace, 0);
    EXPECT_FALSE(Checked(6084));
}

TEST_F(MainFormTest, AFailureInsideTheExitStepAnsweredAbortDoesNotRunItAgain) {
    CreateForm();
    OpenSmallLeague();
    form->show();
    // Changed after the window was made, so creation is not affected and the failure comes inside
    // the exit step.
    program.ProgramFolder = (m_root / "gone").string() + "/";  // the settings file cannot be written
    // Cancel on the error box leads to the question whether to abort, and Yes to that asks for an
    // exit while one is already running. That second request must not start the step over.
    services.ExpectBox(kit::IdCancel, "(E02) INI write");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    form->OnMainMenuCommand(6017);
    EXPECT_EQ(backupOffers, 1);
    EXPECT_EQ(services.Shown.size(), 2u);
    // The value of File > Exit stands; the abort from within does not turn it into 1.
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, AbortAndExitFromAnotherFailureRunsTheExitStepAndClosesWithOne) {
    CreateForm();
    OpenSmallLeague();
    form->show();
    ::AbortAndExit();
    EXPECT_EQ(backupOffers, 1);
    EXPECT_EQ(form->CloseValue(), 1);
    EXPECT_FALSE(form->isVisible());
    // The settings file is written by the exit step, so its presence shows that an abort goes
    // through the whole step.
    EXPECT_TRUE(std::filesystem::exists(program.ProgramFolder + "SCWARDEN.INI"));
}

TEST_F(MainFormTest, TheExampleLeagueOpenedAtStartIsAnnouncedAndEnablesTheLeagueCommands) {
    std::filesystem::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat",
                               program.ProgramFolder + "SportsInfo.dat");
    // Folder and name are set just for creating the files. The reset afterwards takes them back,
    // so the names checked below must come from the settings file.
    program.DataPath = DataFile("");
    program.LeagueFileName = "Example League";
    CreateEmptyLeagueFiles();
    ResetToStartupDefaults();
    WriteBytes(program.ProgramFolder + "SCWARDEN.INI", "DataPath = " + DataFile("") +
                                                           "\r\nLeagueFileName = Example League\r\nAutoBackUp = 1\r\n"
                                                           "ToolTips = 1\r\nPrintMargins = 1\r\nAwardPopups = 1\r\n"
                                                           "ProgramTrace = 0\r\n");
    services.ExpectBox(kit::IdOk, "EXAMPLE DATA FILES");
    CreateForm();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    // rfind with position 0 checks how the text begins; the find after it pins the blank line
    // between two paragraphs.
    EXPECT_EQ(services.Shown[0].Text.rfind("You are opening the data files for the example league", 0), 0u);
    EXPECT_NE(services.Shown[0].Text.find("all the data for your league.\r\n\r\nIt is highly recommended"),
              std::string::npos);
    EXPECT_EQ(program.LeagueFileName, "Example League");
    EXPECT_EQ(Label(MainForm::DataFilesId), "Data Files: " + DataFile("") + "Example League");
    for (int id : {6003, 6025, 6026, 6031, 6040}) EXPECT_TRUE(Enabled(id)) << id;
}

// Abort and exit answered while the window is being made (the settings' league does not read) ends the
// program there: the exit step runs once, writes the settings once, and the window never runs.
TEST_F(MainFormTest, AbortAndExitDuringCreationEndsTheProgramWithoutRunningTheWindow) {
    InstallShippedFile("SportsInfo.dat");
    program.LeagueFileName = "BROKEN";
    CreateEmptyLeagueFiles();
    std::filesystem::remove(DataFile("BROKEN.DT1"));
    // A folder under the file's name exists but cannot be read as a file, which makes the read
    // fail whatever rights the user running the test has.
    std::filesystem::create_directory(DataFile("BROKEN.DT1"));
    WriteBytes(program.ProgramFolder + "SCWARDEN.INI",
               "DataPath = " + DataFile("") + "\r\nLeagueFileName = BROKEN\r\nProgramTrace = 1\r\n");
    services.ExpectBox(kit::IdCancel, "(E05) DT1 read");
    services.ExpectBox(kit::IdYes, "ABORT AND EXIT");
    bool ran = false;
    // Fires as soon as an event loop runs. If the window did start its modal loop, this ends it
    // with 99, so the test fails instead of hanging.
    QTimer::singleShot(0, [&ran] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ran = true;
            modal->done(99);
        }
    });
    EXPECT_EQ(ShowMainForm(nullptr, 1, 0), 1);
    // Delivers the timer when no loop has run. It must happen before the function ends, because
    // the callback writes to the local variable ran.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_EQ(services.Shown.size(), 2u);
    // The league that failed is saved as NOT-OPEN and so is not tried at the next start. The three
    // options missing from the settings above are written with their default of 1.
    EXPECT_EQ(ReadBytes(program.ProgramFolder + "SCWARDEN.INI"),
              "DataPath = " + DataFile("") +
                  "\r\nLeagueFileName = NOT-OPEN\r\nAutoBackUp = 1\r\nToolTips = 1\r\nPrintMargins = 1\r\n"
                  "AwardPopups = 1\r\nProgramTrace = 1\r\n");
    const std::string trace = ReadBytes(DataFile("SWProgramTrace.txt"));
    // Counts the places where the text occurs. The quotes in the searched text keep it from
    // matching part of a longer name.
    const auto count = [&trace](const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = trace.find(line); at != std::string::npos; at = trace.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("\"ExitProgram\""), 1u);
    EXPECT_EQ(count("\"WriteSettingsFile\""), 1u);
}

TEST_F(MainFormTest, ATraceThatCannotBeWrittenTakesTheProgramTraceCheckMarkOff) {
    CreateForm();
    form->OnMainMenuCommand(6084);
    ASSERT_TRUE(Checked(6084));
    // The folder does not exist, so the next traced step cannot write its line.
    program.DataPath = DataFile("gone/");
    services.ExpectBox(kit::IdOk, "Error writing file");
    form->OnMainMenuCommand(6075);
    // Tracing switches itself off at the first failure. One box is expected, and the steps that
    // follow must not raise more.
    EXPECT_EQ(program.ProgramTrace, 0);
    EXPECT_FALSE(Checked(6084));
}

TEST_F(MainFormTest, TheDataFilesLabelShowsAFolderNameInTheFileSystemsEncoding) {
    CreateForm();
    program.DataPath = DataFile("Ligue d\xC3\xA9t\xC3\xA9/");  // "Ligue d'été" as the file system spells it
    form->FillStandingsGrid();
    // The label is read as Qt text and not through Label(), so decoded characters are compared.
    // The two bytes C3 A9 must come out as the one character U+00E9.
    const auto* label = qobject_cast<QLabel*>(form->MainControl(MainForm::DataFilesId));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              "Data Files: " + QString::fromUtf8(DataFile("")) + QString::fromUtf8("Ligue d\u00e9t\u00e9/NOT-OPEN"));
}

TEST_F(MainFormTest, ControlsCarryTheirIdentifiersAndTheWindowItsOwnIcon) {
    CreateForm();
    EXPECT_EQ(form->Control(1000), form->StandingsGrid());
    EXPECT_EQ(form->Control(1001), nullptr);
    // 1001 is not used, so the numbers run from 1000 for the grid to 1002 up to 1008 for the other
    // controls. Both lookups and the way back from control to number must agree.
    for (int id = 1002; id <= 1008; ++id) {
        ASSERT_NE(form->Control(id), nullptr) << id;
        EXPECT_EQ(form->Control(id), form->MainControl(id)) << id;
        EXPECT_EQ(form->ControlId(form->Control(id)), id);
    }
    EXPECT_EQ(form->Control(1009), nullptr);
    EXPECT_EQ(TipOf(form->Control(1002)), "Special award alerts");
    EXPECT_EQ(TipOf(form->Control(1008)), "The name of this league");

    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(32, 32).toImage();
    // Compares a point near the left edge with the centre; an icon filled with one colour would
    // have the same value in both.
    EXPECT_NE(image.pixel(1, 16), image.pixel(16, 16));  // a drawing, not a plain square
}
