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
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "kit/qt_print_device.h"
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
#include "support/printed_pdf.h"

namespace {

class ReportsFormTest : public FormTest<ReportsForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ResetReportEngine();
        ASSERT_TRUE(OpenNewLeague("SHEET"));
        sheet_league::BuildSheetLeague();
        WriteSessionStatistics(league.CurrentSession);
    }
    void TearDown() override {
        FormTest::TearDown();
        reportsAwardOptionsForm = ShowAwardOptionsForm;
        reportsTeamPrizesForm = ShowTeamPrizesForm;
    }
    void Open(int reportType) {
        program.ReportType = reportType;
        CreateForm();
    }
    std::string ViewText() const { return kit::GetRichEditText(form->ReportView()); }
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
    EXPECT_EQ(program.EditValues[0], 2);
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

}  // namespace
