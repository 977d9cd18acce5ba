// The bracket reports through the report form: the summary runs as the form opens, the details print the
// brackets chosen in its BRACKET list, here to a PDF read back with pdftotext.
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "kit/form.h"
#include "kit/qt_print_device.h"
#include "kit/window_helpers.h"
#include "reports/bracket_report_league.h"
#include "reports/reports_form.h"
#include "support/golden.h"
#include "support/printed_pdf.h"

namespace {

class BracketReportsFormTest : public BracketReportLeague {
protected:
    void SetUp() override {
        BracketReportLeague::SetUp();
        kit::SetDesignerScale(1.0);
    }
    void TearDown() override {
        form.reset();
        kit::SetDesignerScale(0);
        BracketReportLeague::TearDown();
    }
    void Open(int reportType) {
        program.ReportType = reportType;
        form = std::make_unique<ReportsForm>();
        ASSERT_TRUE(form->Create());
        form->show();
    }

    std::unique_ptr<ReportsForm> form;
};

// The words of every line that holds any, form feeds left out.
std::vector<std::vector<std::string>> WordLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    for (std::string line : PageLines(text)) {
        std::erase(line, '\r');
        std::erase(line, '\f');
        if (std::vector<std::string> words = Words(line); !words.empty()) lines.push_back(words);
    }
    return lines;
}

TEST_F(BracketReportsFormTest, TheSummaryRunsAsTheFormOpens) {
    Open(18);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Brackets Summary Report");
    ExpectMatchesGolden("brackets_summary.txt", kit::GetRichEditText(form->ReportView()));
}

TEST_F(BracketReportsFormTest, TheBracketsChosenInTheListPrintToPdfWithTheLinesOfTheTextFile) {
    program.PrintToPrinter = 1;
    program.PrintToFile = 0;
    program.PrinterName = kit::PdfPrinterName;
    services.Printers = {kit::PdfPrinterName};
    services.PrinterFactory = [](const std::string& name) { return std::make_unique<kit::QtPrintDevice>(name); };
    services.ExpectBox(kit::IdNo, "Conserve paper");
    Open(19);
    QListWidget* list = form->List(ReportSessionList);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text().toStdString(), "04");
    list->item(0)->setSelected(true);
    list->item(1)->setSelected(true);
    const std::string pdf = DataFile("brackets.pdf");
    services.ExpectFile(pdf);
    form->Button(0)->click();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Bracket Details Report");

    // One sheet per bracket, each with the lines of the text file (both read back in UTF-8, en dashes and all).
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    std::ifstream golden(GoldenPath("bracket_details.txt"), std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    EXPECT_EQ(WordLines(pages[0] + pages[1]), WordLines(expected));
}

}  // namespace
