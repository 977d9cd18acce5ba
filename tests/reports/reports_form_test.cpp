// The report form driven offscreen: its controls by report, the lists, the option boxes and their flags, the
// number fields, the destinations (screen, text file through the save dialog), printer set-up, Options and
// closing.
#include "reports/reports_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "kit/qt_print_device.h"
#include "kit/qt_text.h"
#include "kit/text_fit.h"
#include "kit/up_down.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/sheet_league.h"
#include "rules/award_options_form.h"
#include "rules/team_prizes_form.h"
#include "store/league.h"
#include "store/statistics_file.h"
#include "support/form_fixture.h"
#include "support/golden.h"
#include "support/in_sight.h"
#include "support/printed_pdf.h"
#include "support/system_printers.h"

namespace {

class ReportsFormTest : public FormTest<ReportsForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(OpenNewLeague("SHEET"));
        sheet_league::BuildSheetLeague();
        WriteSessionStatistics(league.CurrentSession);
    }
    void Open(int reportType) {
        program.ReportType = reportType;
        CreateForm();
    }
    std::string ViewText() const { return kit::GetRichEditText(form->ReportView()); }
    // The line at the top of the view as it is scrolled now, and whether the view is scrolled to its left edge.
    std::string TopLine() const {
        QCoreApplication::processEvents();
        return kit::FromQt(form->ReportView()->cursorForPosition(QPoint(4, 4)).block().text());
    }
    bool AtLeftEdge() const {
        const QScrollBar* across = form->ReportView()->horizontalScrollBar();
        return across->value() == across->minimum();
    }
    // The first line of a text.
    static std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }
    std::vector<std::string> ListTexts(int list) const {
        std::vector<std::string> texts;
        for (int row = 0; row < form->List(list)->count(); ++row)
            texts.push_back(form->List(list)->item(row)->text().toStdString());
        return texts;
    }
};

TEST_F(ReportsFormTest, StatisticalSummaryShowsTheWelcomeTextAndOnlyItsControls) {
    Open(3);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Report");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_REPORTSFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 15000);
    EXPECT_EQ(ViewText(), ReportsWelcomeText);
    EXPECT_TRUE(QFontInfo(form->ReportView()->font()).fixedPitch());
    EXPECT_TRUE(form->ReportView()->isReadOnly());
    EXPECT_TRUE(form->List(ReportSessionList)->isVisible());
    EXPECT_EQ(ListTexts(ReportSessionList), (std::vector<std::string>{"01", "02"}));
    for (int list : {ReportWeekList, ReportAwardList, ReportTeamList, ReportPlayerList})
        EXPECT_FALSE(form->List(list)->isVisible()) << list;
    EXPECT_EQ(form->ListCaption(ReportPlayerList)->text().toStdString(), "BOWLERS");
    EXPECT_EQ(form->ReportOnOption(1)->text().toStdString(), "Bowlers");
    EXPECT_FALSE(form->Frame(1)->isVisible());
    for (int index : {1, 2, 4}) EXPECT_TRUE(form->Option(index)->isVisible()) << index;
    for (int index : {0, 3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_FALSE(form->Option(index)->isVisible()) << index;
    EXPECT_TRUE(form->NumberEdit(0)->isVisible());
    EXPECT_EQ(form->NumberEdit(0)->text().toStdString(), "1");
    EXPECT_FALSE(form->NumberEdit(1)->isVisible());
    EXPECT_FALSE(form->Button(3)->isVisible());
    EXPECT_FALSE(form->InProgressLabel()->isVisible());
    EXPECT_TRUE(form->PrintToOption(0)->isChecked());
    EXPECT_EQ(TipOf(form->ReportView()),
              "Scroll to view the report. Use small font or maximize this window to view more.");
}

TEST_F(ReportsFormTest, ListsCarryWhatTheirItemsStandForAndTheSelectionReachesTheState) {
    Open(8);
    EXPECT_EQ(ListTexts(ReportWeekList), (std::vector<std::string>{"01", "02", "03"}));
    QListWidget* players = form->List(ReportPlayerList);
    ASSERT_EQ(players->count(), 10);
    players->item(2)->setSelected(true);
    players->item(9)->setSelected(true);
    EXPECT_EQ(SelectedReportValues(ReportPlayerList), (std::vector<int32_t>{sheet_league::Bowler(2, 1), 52}));
    EXPECT_TRUE(form->Option(11)->isVisible());
}

// The rosters' TEAMS list opens with "SUBSTITUTE BOWLERS": the list is as wide as its widest item, beside its scroll
// bar, and still stands clear of the PLAYERS list.
TEST_F(ReportsFormTest, TheRosterListShowsEveryItemWhole) {
    Open(9);
    QApplication::processEvents();
    QListWidget* teams = form->List(ReportTeamList);
    ASSERT_TRUE(teams->isVisible());
    ASSERT_EQ(teams->item(0)->text().toStdString(), "SUBSTITUTE BOWLERS");
    const int margin = teams->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, teams) + 1;
    for (int row = 0; row < teams->count(); ++row) {
        const QString text = teams->item(row)->text().trimmed();
        EXPECT_LE(teams->fontMetrics().horizontalAdvance(text) + 2 * margin, teams->viewport()->width())
            << text.toStdString();
    }
    EXPECT_FALSE(teams->horizontalScrollBar()->isVisible());
    QListWidget* players = form->List(ReportPlayerList);
    if (players->isVisible()) EXPECT_LT(teams->geometry().right(), players->geometry().left());
}

TEST_F(ReportsFormTest, NormalStandingSheetRunsAtOnceIntoTheView) {
    reportForm.TopAwardsShown = 2;
    Open(1);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Weekly Standing Sheet");
    EXPECT_TRUE(form->Button(3)->isVisible());
    EXPECT_TRUE(form->Option(1)->isVisible());
    EXPECT_FALSE(form->Option(5)->isVisible());
    // The view holds the same lines the text file gets.
    ExpectMatchesGolden("standing_sheet_normal.txt", ViewText());
    EXPECT_EQ(ViewText(), reportEngine.ScreenReportText);
    EXPECT_FALSE(form->ProgressBar()->isVisible());
}

TEST_F(ReportsFormTest, ExcludeBoxesSetTheirFlagsOnAndOffForTheCustomSheet) {
    Open(17);
    EXPECT_NE(ViewText().find("   LEAGUE: TUESDAY MIXED"), std::string::npos);
    for (int index : {1, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(form->Option(index)->isVisible()) << index;
    EXPECT_TRUE(form->NumberEdit(1)->isVisible());
    EXPECT_EQ(form->NumberCaption(1)->text().toStdString(), "No. Top Awards (1 to 2)");
    form->Option(5)->click();
    EXPECT_EQ(league.ShowLeagueName, 0);
    form->Option(9)->click();
    EXPECT_EQ(league.ShowNextWeekSchedule, 0);
    form->Button(0)->click();
    EXPECT_EQ(ViewText().find("LEAGUE:"), std::string::npos);
    EXPECT_EQ(ViewText().find("SCHEDULE"), std::string::npos);
    // The No. Top Awards field sets the ranks per class.
    EXPECT_NE(ViewText().find("402   ALLEY CATS"), std::string::npos);
    form->NumberEdit(1)->setText("1");
    form->OnReportsSpinEdit(1);
    form->Button(0)->click();
    EXPECT_EQ(ViewText().find("402   ALLEY CATS"), std::string::npos);
    EXPECT_NE(ViewText().find("415   PIN PALS"), std::string::npos);
    form->Option(5)->click();
    EXPECT_EQ(league.ShowLeagueName, 1);
    form->Option(2)->click();
    EXPECT_EQ(league.NamesOnRight, 1);
    form->Option(2)->click();
    EXPECT_EQ(league.NamesOnRight, 0);
}

TEST_F(ReportsFormTest, ReportsGoToTextFilesThroughTheSaveDialogAndDoneRestoresTheDestination) {
    // Chosen on the main menu before the form opens, the text file takes the report the form runs at once.
    league.SeparateAwardsBySex = 1;
    program.PrintToFile = 1;
    const std::string first = DataFile("condensed.txt");
    services.ExpectFile(first);
    services.ExpectBox(kit::IdOk, "is done");
    Open(2);
    ASSERT_FALSE(services.FileRequests.empty());
    EXPECT_EQ(services.FileRequests.back().Title, "File to Print To");
    EXPECT_TRUE(form->PrintToOption(2)->isChecked());
    EXPECT_EQ(form->Button(0)->text().toStdString(), "View");
    ExpectMatchesGolden("standing_sheet_condensed.txt", ReadBytes(first));
    // View runs it again into another file; next week's pairings were stored by the first run, so the week no
    // longer reads as a position week.
    form->PrintToOption(2)->click();
    EXPECT_EQ(form->Button(0)->text().toStdString(), "File");
    const std::string second = DataFile("again.txt");
    services.ExpectFile(second);
    services.ExpectBox(kit::IdOk, "is done");
    form->Button(0)->click();
    std::string expected = ReadBytes(first);
    const std::string note = "SCHEDULE   POSITION WEEK   START";
    ASSERT_NE(expected.find(note), std::string::npos);
    expected.replace(expected.find(note), note.size(), "SCHEDULE      START");
    EXPECT_EQ(ReadBytes(second), expected);
    form->PrintToOption(0)->click();
    EXPECT_EQ(program.PrintToFile, 0);
    form->Button(2)->click();
    EXPECT_EQ(program.PrintToFile, 1);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(ReportsFormTest, PrinterSetupTakesThePrinterAndCancellingLeavesTheDestination) {
    program.PrintToFile = 1;
    Open(3);
    EXPECT_TRUE(form->PrintToOption(2)->isChecked());
    EXPECT_EQ(form->Button(0)->text().toStdString(), "View");
    services.ExpectFile("");  // the printer dialog cancelled
    form->Button(1)->click();
    EXPECT_EQ(program.PrintToFile, 1);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_TRUE(form->PrintToOption(2)->isChecked());
    services.PrinterCopies = 0;
    services.ExpectFile(kit::PdfPrinterName);
    form->Button(1)->click();
    EXPECT_EQ(program.PrinterName, kit::PdfPrinterName);
    EXPECT_EQ(program.PrintCopies, 1);
    EXPECT_EQ(program.PrintToFile, 1);
    // The close box restores the destination of the opening as Done does.
    form->PrintToOption(0)->click();
    EXPECT_EQ(program.PrintToFile, 0);
    form->close();
    EXPECT_EQ(program.PrintToFile, 1);
}

TEST_F(ReportsFormTest, DecimalDigitsOutsideTheirRangeBeepAndKeepTheOldValue) {
    Open(3);
    form->NumberEdit(0)->setText("7");
    form->OnReportsSpinEdit(0);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(form->NumberEdit(0)->text().toStdString(), "1");
    EXPECT_EQ(form->NumberArrows(0)->Minimum(), 0);
    EXPECT_EQ(form->NumberArrows(0)->Maximum(), 3);
    form->NumberArrows(0)->Step(1);
    form->NumberArrows(0)->FinishScroll();
    EXPECT_EQ(reportForm.EditValues[0], 2);
    EXPECT_EQ(form->NumberEdit(0)->text().toStdString(), "2");
}

TEST_F(ReportsFormTest, ReportOnPlayersTurnsTeamWeeklyResultsIntoBowlerWeeklyResults) {
    Open(4);
    EXPECT_FALSE(form->ReportOnOption(2)->isVisible());
    EXPECT_TRUE(form->List(ReportTeamList)->isVisible());
    form->ReportOnOption(1)->click();
    EXPECT_EQ(program.ReportType, 11);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden - Report Definition");
    EXPECT_FALSE(form->List(ReportTeamList)->isVisible());
    EXPECT_TRUE(form->Option(11)->isVisible());
    form->Option(11)->click();
    EXPECT_EQ(reportForm.IncludeTeamName, 1);
    form->ReportOnOption(0)->click();
    EXPECT_EQ(program.ReportType, 4);
    EXPECT_EQ(reportForm.IncludeTeamName, 0);
    EXPECT_FALSE(form->Option(11)->isVisible());
}

TEST_F(ReportsFormTest, OptionsOpensTheAwardOrderFormOverTheReportWindow) {
    QWidget* owner = nullptr;
    reportsAwardOptionsForm = [&owner](QWidget* opener, int modal, int) {
        EXPECT_EQ(modal, 1);
        owner = opener;
        return 0;
    };
    Open(2);
    form->Button(3)->click();
    EXPECT_EQ(owner, form.get());
}

// The words of every line that holds any, in order.
std::vector<std::vector<std::string>> WordLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::vector<std::string> words = Words(line); !words.empty()) lines.push_back(words);
        start = end + 1;
    }
    return lines;
}

TEST_F(ReportsFormTest, PrinterChosenOnTheMainMenuPrintsTheSheetToPdfWithTheSameLines) {
    // The main menu's Printer command leaves these for the form.
    program.PrintToPrinter = 1;
    program.PrintToFile = 0;
    program.PrinterName = kit::PdfPrinterName;
    services.Printers = {kit::PdfPrinterName};
    services.PrinterFactory = [](const std::string& name) { return std::make_unique<kit::QtPrintDevice>(name); };
    const std::string pdf = DataFile("sheet.pdf");
    services.ExpectBox(kit::IdNo, "Conserve paper");
    services.ExpectFile(pdf);
    reportForm.TopAwardsShown = 2;
    Open(1);
    EXPECT_TRUE(form->PrintToOption(1)->isChecked());
    EXPECT_TRUE(form->Option(0)->isVisible());
    EXPECT_TRUE(form->Option(3)->isVisible());
    EXPECT_TRUE(services.AllUsed());
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_FALSE(pages.empty());
    std::string printed;
    for (const std::string& page : pages) printed += page + "\n";
    std::ifstream golden(GoldenPath("standing_sheet_normal.txt"), std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    // The sheet runs onto a second sheet of paper, which begins with the page header and the awards heading.
    std::vector<std::vector<std::string>> lines = WordLines(expected);
    std::vector<std::vector<std::string>> secondPage = {lines[0]};
    secondPage[0][1] = "2";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i][0] == "AWARDS") secondPage.insert(secondPage.end(), {lines[i], lines[i + 1]});
    const std::vector<std::string> firstOnPageTwo = {"B", "6", "DEB", "DIAZ"};
    const auto at = std::find(lines.begin(), lines.end(), firstOnPageTwo);
    ASSERT_NE(at, lines.end());
    lines.insert(at, secondPage.begin(), secondPage.end());
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(WordLines(printed), lines) << printed;
    // The paging question is asked once per opening: Setup and another printer run attach again without it.
    services.ExpectFile(kit::PdfPrinterName);
    form->Button(1)->click();
    services.ExpectFile(DataFile("again.pdf"));
    form->Button(0)->click();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_FALSE(PdfPages(DataFile("again.pdf")).empty());
}

TEST_F(ReportsFormTest, StandingSheetsOpenAtTheirFirstLineAndEveryRunShowsItsStart) {
    reportForm.TopAwardsShown = 2;
    for (int type : {1, 2, 17}) {
        SCOPED_TRACE(type);
        form.reset();
        Open(type);
        const QScrollBar* down = form->ReportView()->verticalScrollBar();
        // The sheet is longer than the view: it could have been left anywhere.
        ASSERT_GT(down->maximum(), 0);
        EXPECT_EQ(down->value(), 0);
        EXPECT_TRUE(AtLeftEdge());
        EXPECT_EQ(TopLine(), FirstLine(ViewText()));
    }
    // Scrolled to the end of one run, the view shows the next run from its first line.
    form->ReportView()->verticalScrollBar()->setValue(form->ReportView()->verticalScrollBar()->maximum());
    form->ReportView()->horizontalScrollBar()->setValue(form->ReportView()->horizontalScrollBar()->maximum());
    ASSERT_NE(TopLine(), FirstLine(ViewText()));
    form->Button(0)->click();
    EXPECT_EQ(form->ReportView()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(AtLeftEdge());
    EXPECT_EQ(TopLine(), FirstLine(ViewText()));
}

// The view opens taller than designed (a screenful rather than a few lines). Resized and maximised, the lists grow
// taller by a quarter of the height gained and stretch with the width gained, the controls under them move down with
// them, the Print To and Report On column keeps to the right edge, and the view takes the rest of the window.
TEST_F(ReportsFormTest, TheListsAndTheViewTakeTheRoomTheWindowGives) {
    Open(8);
    QCoreApplication::processEvents();
    QTextEdit* view = form->ReportView();
    QListWidget* weeks = form->List(0);
    QListWidget* players = form->List(4);
    const auto lines = [view] { return view->viewport()->height() / QFontMetrics(view->font()).lineSpacing(); };
    EXPECT_GE(lines(), 20);
    const QSize opening = form->size();
    const QRect weeksAt = weeks->geometry();
    const QRect playersAt = players->geometry();
    const int rightGap = form->Client()->width() - form->Frame(0)->geometry().right();
    const int viewToButtons = view->y() - form->Button(0)->y();
    const auto check = [&](const std::string& where) {
        SCOPED_TRACE(where);
        const QSize gained = form->size() - opening;
        EXPECT_EQ(weeks->height(), weeksAt.height() + gained.height() / 4);
        EXPECT_EQ(players->height(), playersAt.height() + gained.height() / 4);
        EXPECT_GT(players->width(), playersAt.width() + gained.width() / 8);
        EXPECT_LE(players->geometry().right(), form->Frame(0)->x());
        EXPECT_EQ(weeks->x(), weeksAt.x());
        EXPECT_EQ(form->Client()->width() - form->Frame(0)->geometry().right(), rightGap);
        EXPECT_EQ(view->y() - form->Button(0)->y(), viewToButtons);
        EXPECT_GT(form->Button(0)->y(), players->geometry().bottom());
        // The view reaches the window's bottom and right edges.
        const QPoint bottomRight = view->mapTo(form.get(), QPoint(view->width(), view->height()));
        EXPECT_EQ(bottomRight, QPoint(form->width(), form->height()));
        EXPECT_EQ(OutOfSight(form.get()), "");
    };
    form->resize(opening + QSize(300, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), opening + QSize(300, 0));
    check("wider");
    form->resize(opening);
    QCoreApplication::processEvents();
    const QRect screen = form->screen()->availableGeometry();
    form->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isMaximized());
    EXPECT_LE(form->width(), screen.width());
    check("maximised");
    form->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), opening);
    EXPECT_EQ(weeks->geometry(), weeksAt);
    EXPECT_EQ(players->geometry(), playersAt);
}

// What stands where it should not: a shown list or list caption that runs into the Print To / Report On column,
// a frame of that column not whole inside the client or away from the client's right edge; one line each.
std::string ColumnFaults(const ReportsForm& form, int rightGap) {
    std::ostringstream faults;
    const QRect client(QPoint(0, 0), form.Client()->size());
    for (int frame = 0; frame < 2; ++frame) {
        const QRect place = form.Frame(frame)->geometry();
        if (!client.contains(place)) faults << "frame " << frame << " runs out of the client\n";
        if (client.width() - place.right() != rightGap) faults << "frame " << frame << " left the right edge\n";
    }
    const int columnLeft = std::min(form.Frame(0)->x(), form.Frame(1)->x());
    for (int list = 0; list < 5; ++list) {
        for (const QWidget* control :
             {static_cast<const QWidget*>(form.List(list)), static_cast<const QWidget*>(form.ListCaption(list))}) {
            if (control->isVisibleTo(&form) && control->geometry().right() >= columnLeft)
                faults << "list " << list << " runs into the column\n";
        }
    }
    return faults.str();
}

// Season results: the lists, the players' list too once Bowlers is chosen, end left of the Print To / Report On
// column at every size, maximised and restored, and the column keeps to the client's right edge, whole, when Teams
// is chosen again. A window that is not maximised widens for the players' names.
TEST_F(ReportsFormTest, TheListsEndLeftOfThePrintToAndReportOnColumnAtEverySize) {
    // Names as long as a name can be widen the players' list for its texts.
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 2; ++j)
            league.NameTable[sheet_league::Bowler(t, j)] = "MAXIMILIAN WORTHING" + std::to_string(2 * t + j - 2);
    Open(5);
    QCoreApplication::processEvents();
    const int rightGap = form->Client()->width() - form->Frame(0)->geometry().right();
    const QSize opening = form->size();
    const auto turn = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"opening", [] {}},
        {"wider", [&] { form->resize(opening + QSize(200, 0)); }},
        {"maximised", [&] { form->showMaximized(); }},
        {"restored", [&] { form->showNormal(); }},
    };
    for (const auto& [step, act] : steps) {
        act();
        turn();
        for (const int choice : {1, 0, 1, 0}) {
            form->ReportOnOption(choice)->click();
            turn();
            const std::string where = std::string(step) + (choice == 1 ? ", players" : ", teams");
            EXPECT_EQ(form->List(4)->isVisible(), choice == 1) << where;
            EXPECT_EQ(ColumnFaults(*form, rightGap), "") << where;
            EXPECT_EQ(kit::TextWidthLacking(form->List(4)), 0) << where << ": the players' names show whole";
            EXPECT_EQ(OutOfSight(form.get()), "") << where;
        }
    }
}

// The destination option the form shows, and the first button's text.
std::pair<int, std::string> ShownDestination(const ReportsForm& form) {
    int shown = -1;
    for (int index = 0; index < 3; ++index)
        if (form.PrintToOption(index)->isChecked()) shown = index;
    return {shown, form.Button(0)->text().toStdString()};
}

TEST_F(ReportsFormTest, WithNoSystemPrinterPrintGoesToPdfAndAsksForItsFile) {
    // The system names a default printer that cannot be reached, and no printer.
    FixedSystemPrinters printers({}, "Ghost Printer");
    AttachThroughTheKit(services);
    program.PrinterName.clear();
    Open(3);
    services.ExpectBox(kit::IdNo, "Conserve paper");
    form->PrintToOption(1)->click();
    EXPECT_EQ(ShownDestination(*form), std::make_pair(1, std::string("Print")));
    form->List(ReportSessionList)->item(0)->setSelected(true);
    const std::string pdf = DataFile("summary.pdf");
    services.ExpectFile(pdf);
    form->Button(0)->click();
    EXPECT_TRUE(services.AllUsed());
    ASSERT_FALSE(services.FileRequests.empty());
    EXPECT_EQ(services.FileRequests.back().Title, kit::PdfPrinterName);
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].find("SESSION 1 OF 2 STATISTICS"), std::string::npos) << pages[0];
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_EQ(services.Beeps, 1);
}

TEST_F(ReportsFormTest, APrinterThatIsGoneFallsBackToTheDefault) {
    FixedSystemPrinters printers({}, "");
    AttachThroughTheKit(services);
    program.PrinterName = "Old Office Laser";
    program.PrintToPrinter = 1;
    services.ExpectBox(kit::IdNo, "Conserve paper");
    const std::string pdf = DataFile("sheet.pdf");
    services.ExpectFile(pdf);
    reportForm.TopAwardsShown = 2;
    Open(1);
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(PdfPages(pdf).size(), 2u);
    EXPECT_EQ(program.PrinterName, "Old Office Laser");
    EXPECT_EQ(ShownDestination(*form).first, 1);
}

TEST_F(ReportsFormTest, AJobThatCannotPrintSaysSoOnceAndTheFormShowsTheScreen) {
    // Offered by the system but unknown to the print system behind it.
    FixedSystemPrinters printers({"Office Laser"}, "Office Laser");
    AttachThroughTheKit(services);
    program.PrintToPrinter = 1;
    reportForm.TopAwardsShown = 2;
    services.ExpectBox(kit::IdNo, "Conserve paper");
    services.ExpectBox(kit::IdOk, "Office Laser could not start printing");
    Open(1);
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown.back().Caption, "PRINTING");
    // The sheet is on the screen, from its first line, and the form says so.
    ExpectMatchesGolden("standing_sheet_normal.txt", ViewText());
    EXPECT_EQ(TopLine(), FirstLine(ViewText()));
    EXPECT_EQ(ShownDestination(*form), std::make_pair(0, std::string("View")));
    EXPECT_FALSE(form->Option(0)->isVisible());
    EXPECT_FALSE(form->Option(3)->isVisible());
    EXPECT_TRUE(form->Option(4)->isVisible());
    EXPECT_EQ(program.PrintToPrinter, 0);
    // The next View shows the sheet again without a word about printing.
    form->Button(0)->click();
    EXPECT_EQ(services.Shown.size(), 2u);

    // With no printer at all, choosing Printer says so and the form stays on the screen.
    services.Printers.clear();
    services.ExpectBox(kit::IdOk, "cannot be printed");
    form->PrintToOption(1)->click();
    EXPECT_EQ(services.Shown.size(), 3u);
    EXPECT_EQ(ShownDestination(*form), std::make_pair(0, std::string("View")));
    EXPECT_EQ(program.PrintToPrinter, 0);
}

TEST_F(ReportsFormTest, PrinterSetupPaperOrientationAndCopiesReachTheJob) {
    FixedSystemPrinters printers({}, "");
    AttachThroughTheKit(services);
    Open(3);
    services.ExpectBox(kit::IdNo, "Conserve paper");
    form->PrintToOption(1)->click();
    services.ExpectFile(kit::PdfPrinterName);
    services.PrinterPaper = "Letter";
    services.PrinterPortrait = 0;
    services.PrinterCopies = 2;
    form->Button(1)->click();
    EXPECT_EQ(program.PrinterPaper, "Letter");
    EXPECT_EQ(program.PrinterPortrait, 0);
    EXPECT_EQ(program.PrintCopies, 2);
    form->List(ReportSessionList)->item(0)->setSelected(true);
    const std::string pdf = DataFile("letter.pdf");
    services.ExpectFile(pdf);
    form->Button(0)->click();
    EXPECT_TRUE(services.AllUsed());
    const std::string info = CommandOutput("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
    // Two copies, each from its first page.
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(pages.size() % 2, 0u);
    const std::size_t half = pages.size() / 2;
    for (std::size_t i = 0; i < half; ++i) EXPECT_EQ(pages[i], pages[half + i]) << i;
}

}  // namespace
