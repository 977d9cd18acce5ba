// The report engine on paper: lines wider than the page refit the font and run the copy again, texts with line ends
// inside are printed line by line, and every page begins with its header, numbered in order, with no blank sheet.
#include <gtest/gtest.h>

#include "kit/services.h"
#include "reports/report_engine.h"
#include "store/league.h"
#include "support/report_fixture.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

// A line routine in the generators' manner: the header "PAGE <n>" under the margin.
void PaperLine(const std::string& text, int blanks = 0) {
    PrintLineUnderHeader(text, blanks, [] {
        PrintReportLine(reportEngine.MarginText + "PAGE " + std::to_string(reportEngine.ReportPageCount));
    });
}

// The font selected when each printed text was printed: "Font ..." calls followed by "Text <text>".
std::string FontOf(const FakePrinter& printer, const std::string& text) {
    std::string font;
    for (const std::string& call : printer.Calls) {
        if (call.rfind("Font ", 0) == 0) font = call;
        if (call == "Text " + text) return font;
    }
    return "not printed";
}

class ReportPaperTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        program.ReportType = 3;
        reportEngine.PagingAnswer = kit::IdNo;
    }
    // Runs the report to the text file and gives its bytes.
    std::string RunToFile() {
        ToFile();
        const std::string path = DataFile("report.txt");
        services.ExpectFile(path);
        services.ExpectBox(kit::IdOk, "is done");
        RunReport();
        return ReadBytes(path);
    }
};

TEST_F(ReportPaperTest, ALineWiderThanThePaperFitsTheFontToItAndRunsTheCopyAgainAskingNothingTwice) {
    // Width 80 fits 11 points (87 characters of 9600 units); the 95-character line needs 10 points (96).
    const std::string wide(95, 'W');
    std::vector<int> answers;
    RegisterReportGenerator(3, [&] {
        answers.push_back(AskReportQuestion("Sort first?", "QUESTION", kit::MbYesNo));
        reportEngine.ReportPageCount = 1;
        reportEngine.ReportWidth = 80;
        FitPrinterFont(reportEngine.ReportWidth);
        PaperLine("short");
        PaperLine(wide + "     ");
        EXPECT_EQ(BuildBlankLineTemplate(80).size(), 80u) << "the width asked keeps its template";
    });
    ToPrinter();
    services.ExpectBox(kit::IdNo, "Sort first?");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(answers, (std::vector<int>{kit::IdNo, kit::IdNo})) << "the second layout is given the answer";
    EXPECT_EQ(ReportCopiesLaidOutAgain(), 1);
    EXPECT_EQ(printer.Pages, (Pages{{"PAGE 1", "short", wide + "     "}}));
    EXPECT_EQ(FontOf(printer, "PAGE 1"), "Font Courier New 10");
    EXPECT_EQ(FontOf(printer, wide + "     "), "Font Courier New 10");
    EXPECT_EQ(printer.Count("Text short"), 1) << "only the last run is printed";

    // The next run fits afresh, and the text file is as the generator wrote it.
    FitPrinterFont(80);
    EXPECT_EQ(reportEngine.ReportFontSize, 11);
    services.ExpectBox(kit::IdYes, "Sort first?");
    EXPECT_EQ(RunToFile(), "PAGE 1\r\nshort\r\n" + wide + "     \r\n");
    EXPECT_EQ(answers, (std::vector<int>{kit::IdNo, kit::IdNo, kit::IdYes})) << "each run asks afresh";
    EXPECT_EQ(ReportCopiesLaidOutAgain(), 0);
}

TEST_F(ReportPaperTest, ACopyAfterTheFirstIsGivenTheAnswersOfTheRun) {
    std::vector<int> answers;
    RegisterReportGenerator(3, [&] {
        answers.push_back(AskReportQuestion("Sort first?", "QUESTION", kit::MbYesNo));
        answers.push_back(AskReportQuestion("Totals too?", "QUESTION", kit::MbYesNo));
        reportEngine.ReportPageCount = 1;
        FitPrinterFont(80);
        PaperLine("line");
    });
    program.PrintCopies = 2;
    ToPrinter();
    services.ExpectBox(kit::IdYes, "Sort first?");
    services.ExpectBox(kit::IdNo, "Totals too?");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(answers, (std::vector<int>{kit::IdYes, kit::IdNo, kit::IdYes, kit::IdNo}));
    EXPECT_EQ(printer.Pages, (Pages{{"PAGE 1", "line"}, {"PAGE 1", "line"}}));
}

TEST_F(ReportPaperTest, OnlyTheWidthWhoseLinesAreTooWideIsRefittedAndTheSmallestSizeEndsTheSearch) {
    // The header is fitted to 65 and holds; the body's 200 characters cannot be held even at 6 points (160).
    const std::string wide(200, 'X');
    int runs = 0;
    RegisterReportGenerator(3, [&] {
        ++runs;
        reportEngine.ReportPageCount = 1;
        PrintLineUnderHeader(wide, 0, [] {
            FitPrinterFont(65);
            PrintReportLine("HEADER");
            FitPrinterFont(100);
        });
    });
    ToPrinter();
    RunReport();
    EXPECT_EQ(FontOf(printer, "HEADER"), "Font Courier New 14");
    EXPECT_EQ(FontOf(printer, wide), "Font Courier New 6");
    EXPECT_LE(runs, 5);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER", wide}}));
}

TEST_F(ReportPaperTest, ATextWithLineEndsIsPrintedLineByLineUnderTheMarginAndTheHeaderOfEachPage) {
    view.Margin = true;
    const std::string margin(10, ' ');
    const std::string list = "LIST:\r\nA, B, C, \r\nD, E, \r\n";
    RegisterReportGenerator(3, [&] {
        reportEngine.ReportPageCount = 1;
        reportEngine.ReportWidth = 80;
        FitPrinterFont(reportEngine.ReportWidth);
        PaperLine(reportEngine.MarginText + list, 1);
        PaperLine(reportEngine.MarginText + "after");
    });
    ToPrinter();
    RunReport();
    const std::string m = reportEngine.MarginText;
    EXPECT_EQ(printer.Pages, (Pages{{m + "PAGE 1", m + "LIST:", m + "A, B, C, ", m + "D, E, ", m, m, m + "after"}}));
    EXPECT_EQ(printer.Count("Text " + m + list), 0) << "never drawn as one line";

    // On a page that ends inside the list, its rest begins the next page under the header (10 points with the
    // margin: lines of 200 units, and a page of six lines ends when fewer than two are left below the position).
    printer = FakePrinter{};
    printer.PaperHeight = 1000 + 6 * 200;
    ToPrinter();
    RunReport();
    EXPECT_EQ(printer.Pages,
              (Pages{{m + "PAGE 1", m + "LIST:", m + "A, B, C, ", m + "D, E, "}, {m + "PAGE 2", m, m, m + "after"}}));

    // The text file keeps the line ends as they are, without the margin.
    EXPECT_EQ(RunToFile(), "PAGE 1\r\n" + list + "\r\n\r\nafter\r\n");
}

TEST_F(ReportPaperTest, EveryPageBeginsWithItsHeaderNumberedInOrderAndNoSheetIsLeftBlank) {
    // 11 points: lines of 220 units; a page of six lines ends after its fourth.
    printer.PaperHeight = 1000 + 6 * 220;
    RegisterReportGenerator(3, [] {
        reportEngine.ReportPageCount = 0;
        reportEngine.ReportWidth = 80;
        FitPrinterFont(reportEngine.ReportWidth);
        for (const char* section : {"A", "B"}) {
            StartNewPage();
            for (int i = 1; i <= 2; ++i) PaperLine(std::string(section) + std::to_string(i), 1);
        }
        StartNewPage();
    });
    ToPrinter();
    RunReport();
    // A2 fills page 1: its blank line would begin page 2 and hide the header. Section B begins on the page that
    // A2's break began, as page 2, not after a blank sheet; the breaks at the end add no sheet.
    EXPECT_EQ(printer.Pages, (Pages{{"PAGE 1", "A1", "", "A2"}, {"PAGE 2", "B1", "", "B2"}}));
    EXPECT_EQ(printer.Count("NewPage"), 1);

    // Conserving paper, the section break after a full page leaves no two blank lines at the top of the next.
    printer = FakePrinter{};
    printer.PaperHeight = 1000 + 6 * 220;
    reportEngine.PagingAnswer = kit::IdYes;
    ToPrinter();
    RunReport();
    EXPECT_EQ(printer.Pages, (Pages{{"PAGE 1", "A1", "", "A2"}, {"PAGE 2", "B1", "", "B2"}}));
}

}  // namespace
