// Every report of the shipped example league, every list item selected, printed to "Print to PDF" on A4 and
// Letter with the Margin option on and off, and written to a text file with the same selections: read back with
// `pdftotext -bbox-layout`, every non-blank line of the text file is on paper whole, no word lies outside the
// printable area, the pages carry their page numbers in order, and no copy had to be laid out again for lines
// wider than the width their report asked. On pages of other heights, also conserving paper, every sheet begins
// with a page header of the report and every subject is named where its rows begin.
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "kit/qt_print_device.h"
#include "kit/text_encoding.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/league.h"
#include "store/league_files.h"
#include "support/league_fixture.h"
#include "support/printed_pdf.h"
#include "support/report_fixture.h"

namespace {

namespace fs = std::filesystem;

// One report as the report form would run it.
struct PaperReport {
    const char* Name;
    int Type;
    int ReportOn = 0;         // 0 teams, 1 players, 2 substitutes
    int IncludeTeamName = 0;  // the Include Team Name box
};

// The example league keeps no fees statistic and no brackets: the Treasurer's Report and the bracket reports have
// nothing to print there.
const PaperReport Reports[] = {
    {"StandingSheet", 1},
    {"CondensedStandingSheet", 2},
    {"StatisticalSummary", 3},
    {"TeamWeeklyResults", 4},
    {"TeamResultsToDate", 5},
    {"StatisticRankings", 6},
    {"StatisticRankingsWithTeamNames", 6, 0, 1},
    {"LeagueSetupOptions", 7},
    {"SpecialIndividualAwards", 8},
    {"SpecialIndividualAwardsWithTeamNames", 8, 0, 1},
    {"TeamRosters", 9},
    {"BowlingSchedule", 10},
    {"BowlerWeeklyResults", 11, 1},
    {"BowlerWeeklyResultsWithTeamNames", 11, 1, 1},
    {"BowlerResultsToDate", 12, 1},
    {"BowlerResultsToDateWithTeamNames", 12, 1, 1},
    {"AverageListOfTeams", 13},
    {"AverageListOfBowlers", 13, 1},
    {"AverageListOfBowlersWithTeamNames", 13, 1, 1},
    {"AverageListOfSubstitutes", 13, 2},
    {"PrizeDistribution", 16},
    {"CustomStandingSheet", 17},
};

enum class Paper { A4, Letter };

// A word as pdftotext places it, in points from the page's top left corner.
struct PrintedWord {
    std::string Text;
    double XMin, YMin, XMax, YMax;
};

struct PrintedPage {
    double Width = 0;
    double Height = 0;
    std::vector<PrintedWord> Words;
};

std::string Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                                                            {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

// The pages of `pdftotext -bbox-layout` with their words.
std::vector<PrintedPage> PrintedPages(const std::string& pdf) {
    const std::string xml = CommandOutput("pdftotext -bbox-layout " + Quoted(pdf) + " - 2>/dev/null");
    std::vector<PrintedPage> pages;
    std::size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = xml.substr(at, end - at + 1);
        if (tag.rfind("<page ", 0) == 0) {
            pages.push_back({std::stod(Attribute(tag, "width")), std::stod(Attribute(tag, "height")), {}});
        } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
            const std::size_t close = xml.find("</word>", end);
            pages.back().Words.push_back({Unescaped(xml.substr(end + 1, close - end - 1)),
                                          std::stod(Attribute(tag, "xMin")), std::stod(Attribute(tag, "yMin")),
                                          std::stod(Attribute(tag, "xMax")), std::stod(Attribute(tag, "yMax"))});
        }
        at = end + 1;
    }
    return pages;
}

// The printed lines of a page, top to bottom, each as its words from left to right: words drawn by one line of
// text share their top edge.
std::vector<std::vector<std::string>> PrintedLines(const PrintedPage& page) {
    std::map<long, std::vector<const PrintedWord*>> rows;
    for (const PrintedWord& word : page.Words) rows[std::lround(word.YMin * 10)].push_back(&word);
    std::vector<std::vector<std::string>> lines;
    for (auto& [top, words] : rows) {
        std::sort(words.begin(), words.end(), [](const auto* a, const auto* b) { return a->XMin < b->XMin; });
        std::vector<std::string> line;
        for (const PrintedWord* word : words) line.push_back(word->Text);
        lines.push_back(line);
    }
    return lines;
}

bool IsPageWord(const std::string& word) {
    return word == "PAGE" || word == "Page" || word == "P.";
}

bool IsNumber(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words joined by one blank, a page number standing as "#": paper breaks pages where the text file does not,
// so a header's number differs between them (the numbers on paper are checked on their own).
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool number = i > 0 && IsPageWord(words[i - 1]) && IsNumber(words[i]);
        text += (i == 0 ? "" : " ") + (number ? std::string("#") : words[i]);
    }
    return text;
}

// The text file's lines that hold any word, as UTF-8 words.
std::vector<std::vector<std::string>> FileLines(const std::string& bytes) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(kit::Windows1252ToUtf8(bytes));
    for (std::string line; std::getline(in, line);) {
        for (char& c : line)
            if (c == '\r' || c == '\f') c = ' ';
        if (std::vector<std::string> words = Words(line); !words.empty()) lines.push_back(words);
    }
    return lines;
}

// The first line holding a word of each page of the text file (pages end at form-feed lines): the first lines of
// the report's page headers.
std::set<std::string> FilePageFirstLines(const std::string& bytes) {
    std::set<std::string> firsts;
    std::istringstream in(kit::Windows1252ToUtf8(bytes));
    bool pageStart = true;
    for (std::string line; std::getline(in, line);) {
        if (line.find('\f') != std::string::npos) {
            pageStart = true;
            continue;
        }
        for (char& c : line)
            if (c == '\r') c = ' ';
        const std::vector<std::string> words = Words(line);
        if (pageStart && !words.empty()) {
            firsts.insert(Joined(words));
            pageStart = false;
        }
    }
    return firsts;
}

// The page number a page's header shows: the number after "PAGE", "Page" or "P.", 0 when none.
int ShownPageNumber(const std::vector<std::vector<std::string>>& lines) {
    for (const std::vector<std::string>& line : lines) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            if (IsPageWord(line[i]) && IsNumber(line[i + 1])) return std::stoi(line[i + 1]);
    }
    return 0;
}

// A page size as the printer is set up for it.
struct PaperSheet {
    const char* Name;
    QPageSize Size;
    bool Portrait;
};

// What a run printed and how: its report, paper, the Margin option and the paging answer.
struct PrintedRun {
    PaperReport Report;
    PaperSheet Sheet;
    bool Margin = false;
    int PagingAnswer = kit::IdNo;
};

class PaperPrintTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        const std::string shipped = std::string(SCOREWARDEN_SOURCE_DIR) + "/data/";
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename().string().rfind("Example League", 0) == 0)
                fs::copy_file(entry.path(), DataFile(entry.path().filename().string()));
        }
        InstallShippedFile("SportsInfo.dat");
        InstallShippedFile("SCHEDULE.DAT");
        program.DataPath = DataFile("");
        program.LeagueFileName = "Example League";
        program.AwardPopups = 0;
        OpenLeague();
        RegisterReportGenerators();
    }
    void TearDown() override {
        ResetReportEngine();
        ClearReportGenerators();
        LeagueTest::TearDown();
    }

    // The report form's state for the report: every item of every list selected.
    void SelectEverything(const PaperReport& report) {
        ResetReportFormState();
        InitReportNumberFields();
        reportForm.Lists[ReportWeekList] = MakeReportWeekItems();
        reportForm.Lists[ReportSessionList] = report.Type == 19 ? MakeReportBracketItems() : MakeReportSessionItems();
        reportForm.Lists[ReportAwardList] = MakeReportAwardItems();
        reportForm.Lists[ReportTeamList] = MakeReportTeamItems(report.Type);
        reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
        for (std::vector<ReportListItem>& list : reportForm.Lists)
            for (ReportListItem& item : list) item.Selected = true;
        reportForm.ReportOnChoice = report.ReportOn;
        reportForm.IncludeTeamName = report.IncludeTeamName;
        program.ReportType = report.Type;
        program.PrintCopies = 1;
    }

    // Boxes that the report asks before it prints.
    void ExpectQuestions(const PaperReport& report) {
        if (report.Type == 8) services.ExpectBox(kit::IdNo, "consolidate the special awards");
    }

    // Runs the report to a text file and then to paper, and checks what is on paper against the text file: every
    // line of the file whole on paper, no word outside the printable area, page numbers in order, every sheet
    // beginning with a page header's first line, and no copy laid out again.
    void PrintAndCheck(const PrintedRun& run) {
        const PaperReport& report = run.Report;
        ASSERT_TRUE(IsLeagueOpen());
        SelectEverything(report);
        view.Margin = run.Margin;
        program.PrintToPrinter = 0;
        program.PrintToFile = 0;
        OpenReportEngine(&view);

        // The text file of the run.
        const std::string text = DataFile("report.txt");
        program.PrintToFile = 1;
        services.ExpectFile(text);
        ExpectQuestions(report);
        services.ExpectBox(kit::IdOk, "is done");
        RunReport();
        ASSERT_TRUE(services.AllUsed());
        const std::string bytes = ReadBytes(text);
        const std::vector<std::vector<std::string>> fileLines = FileLines(bytes);
        ASSERT_FALSE(fileLines.empty());
        const std::set<std::string> headerFirstLines = FilePageFirstLines(bytes);

        // The same report on paper.
        const std::string pdf = DataFile("report.pdf");
        program.PrintToFile = 0;
        program.PrintToPrinter = 1;
        program.PrinterName = kit::PdfPrinterName;
        program.PrinterPortrait = run.Sheet.Portrait ? 1 : 0;
        services.Printers = {kit::PdfPrinterName};
        services.PrinterFactory = [&](const std::string& name) {
            auto device = std::make_unique<kit::QtPrintDevice>(name);
            device->Printer().setPageSize(run.Sheet.Size);
            device->SetPdfFile(pdf);
            return device;
        };
        reportEngine.PagingAnswer = run.PagingAnswer;
        ExpectQuestions(report);
        RunReport();
        ASSERT_TRUE(services.AllUsed());
        EXPECT_EQ(ReportCopiesLaidOutAgain(), 0) << "a line was wider than the width its report asked";
        const std::vector<PrintedPage> pages = PrintedPages(pdf);
        ASSERT_FALSE(pages.empty()) << "nothing printed";

        // Inside the printable area: the page less its unprintable quarter inch on every side.
        constexpr double Strip = 6.35 * 72 / 25.4;
        constexpr double Tolerance = 0.5;
        std::set<std::string> printed;
        int outside = 0;
        std::vector<int> pageNumbers;
        std::vector<std::string> firstLines;
        for (const PrintedPage& page : pages) {
            for (const PrintedWord& word : page.Words) {
                const bool inside = word.XMin >= Strip - Tolerance && word.XMax <= page.Width - Strip + Tolerance &&
                                    word.YMin >= Strip - 2 * Tolerance && word.YMax <= page.Height - Strip + Tolerance;
                if (!inside && ++outside <= 5)
                    ADD_FAILURE() << "\"" << word.Text << "\" lies outside the printable area: x " << word.XMin
                                  << " to " << word.XMax << ", y " << word.YMin << " to " << word.YMax
                                  << " on a page of " << page.Width << " x " << page.Height;
            }
            const std::vector<std::vector<std::string>> lines = PrintedLines(page);
            for (const std::vector<std::string>& line : lines) printed.insert(Joined(line));
            pageNumbers.push_back(ShownPageNumber(lines));
            firstLines.push_back(lines.empty() ? std::string() : Joined(lines.front()));
        }
        EXPECT_EQ(outside, 0) << "words outside the printable area";

        // Every line of the text file, the page headers that name each subject among them, is on paper whole.
        int missing = 0;
        for (const std::vector<std::string>& line : fileLines) {
            if (printed.count(Joined(line)) != 0) continue;
            if (++missing <= 8) ADD_FAILURE() << "not on paper whole: \"" << Joined(line) << "\"";
        }
        EXPECT_EQ(missing, 0) << "of " << fileLines.size() << " lines of the text file";

        // Each sheet begins with its header: when the first page shows its number, every page shows the next one.
        for (std::size_t p = 0; p < firstLines.size(); ++p)
            EXPECT_EQ(headerFirstLines.count(firstLines[p]), 1u)
                << "sheet " << p + 1 << " of " << firstLines.size() << " begins \"" << firstLines[p] << "\"";
        if (pageNumbers.front() != 0) {
            for (std::size_t p = 1; p < pageNumbers.size(); ++p)
                EXPECT_EQ(pageNumbers[p], pageNumbers[p - 1] + 1)
                    << "page " << p + 1 << " of " << pageNumbers.size() << " begins \"" << firstLines[p] << "\"";
        }
    }

    RecordingReportView view;
};

const PaperSheet A4{"A4", QPageSize(QPageSize::A4), true};
const PaperSheet Letter{"Letter", QPageSize(QPageSize::Letter), true};

class PaperPrint : public PaperPrintTest, public ::testing::WithParamInterface<std::tuple<PaperReport, Paper, bool>> {};

TEST_P(PaperPrint, EveryLineOfTheTextFileIsOnPaperWholeInsideThePrintableArea) {
    const auto& [report, paper, margin] = GetParam();
    PrintAndCheck({report, paper == Paper::A4 ? A4 : Letter, margin, kit::IdNo});
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<PaperReport, Paper, bool>>& info) {
    const auto& [report, paper, margin] = info.param;
    return std::string(report.Name) + (paper == Paper::A4 ? "_A4" : "_Letter") + (margin ? "_Margin" : "");
}

INSTANTIATE_TEST_SUITE_P(ExampleLeague, PaperPrint,
                         ::testing::Combine(::testing::ValuesIn(Reports), ::testing::Values(Paper::A4, Paper::Letter),
                                            ::testing::Bool()),
                         CaseName);

// Pages of other heights: the landscape A4 sheet, a half sheet and a short page only a little taller than the
// longest page header and its first lines; each with and without conserving paper.
const PaperSheet OtherSheets[] = {
    {"A4Landscape", QPageSize(QPageSize::A4), false},
    {"A5", QPageSize(QPageSize::A5), true},
    {"Short", QPageSize(QSizeF(210, 105), QPageSize::Millimeter, "Short", QPageSize::ExactMatch), true},
};

class SheetHeaders : public PaperPrintTest,
                     public ::testing::WithParamInterface<std::tuple<PaperReport, PaperSheet, bool>> {};

TEST_P(SheetHeaders, EverySheetBeginsWithItsHeaderAndEverySubjectIsNamed) {
    const auto& [report, sheet, conserve] = GetParam();
    PrintAndCheck({report, sheet, false, conserve ? kit::IdYes : kit::IdNo});
}

std::string SheetCaseName(const ::testing::TestParamInfo<std::tuple<PaperReport, PaperSheet, bool>>& info) {
    const auto& [report, sheet, conserve] = info.param;
    return std::string(report.Name) + "_" + sheet.Name + (conserve ? "_ConservingPaper" : "");
}

INSTANTIATE_TEST_SUITE_P(ExampleLeague, SheetHeaders,
                         ::testing::Combine(::testing::ValuesIn(Reports), ::testing::ValuesIn(OtherSheets),
                                            ::testing::Bool()),
                         SheetCaseName);

}  // namespace
