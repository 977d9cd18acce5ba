// The report engine's lines, pages and printer font: what reaches the printer, the text file and the screen.
#include "reports/report_engine.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "kit/services.h"
#include "reports/report_lines.h"
#include "store/league.h"
#include "support/report_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Pages = std::vector<Lines>;

// The fake printer's printable width (10000 - 200 - 200) holds 9600 / (10 x points) characters: exactly 80 at
// 12 points.
class ReportFontTest : public ReportTest {
protected:
    // The printer has to be the destination here: off it, FitPrinterFont takes the base size and
    // selects no font, so there would be no search to observe.
    void SetUp() override {
        ReportTest::SetUp();
        ToPrinter();
    }
};

TEST_F(ReportFontTest, TheSearchStartsOneBelowRoundedEightHundredOverWidthPlusThree) {
    struct Case {
        int width;
        int firstSize;
    };
    // Width 64 gives 800 / 64 = 12.5, which rounds up to 13, so the search starts at 13 + 3 - 1 =
    // 15. Width 65 gives 12.3, rounded to 12, and starts at 14.
    for (const Case c : {Case{64, 15}, Case{65, 14}, Case{70, 13}, Case{75, 13}, Case{80, 12}, Case{111, 9}}) {
        // The fake printer collects sizes across calls; without clearing, front() would still be
        // the first size of the first width.
        printer.FontSizes.clear();
        FitPrinterFont(c.width);
        ASSERT_FALSE(printer.FontSizes.empty());
        EXPECT_EQ(printer.FontSizes.front(), c.firstSize) << "width " << c.width;
        // Every size tried is one below the one before, down to the one chosen.
        for (std::size_t i = 1; i < printer.FontSizes.size(); ++i)
            EXPECT_EQ(printer.FontSizes[i], printer.FontSizes[i - 1] - 1) << "width " << c.width;
        EXPECT_EQ(printer.FontSizes.back(), reportEngine.ReportFontSize) << "width " << c.width;
    }
}

TEST_F(ReportFontTest, EightyCharactersAtTwelvePointsAreNotMoreThanEightySoElevenIsChosen) {
    FitPrinterFont(80);
    // The test is strictly "more than": 12 points hold 80 characters and are refused, 11 points
    // hold 87 and are taken.
    EXPECT_EQ(printer.FontSizes, (std::vector<int>{12, 11}));
    EXPECT_EQ(printer.Calls.back(), "Font Courier New 11");
    EXPECT_EQ(reportEngine.ReportFontSize, 11);
    EXPECT_FLOAT_EQ(reportEngine.FittedFontSize, 11.0f);
    // The fake printer's lines are 20 units high for each point, so 11 points give 220. The page
    // tests below count their lines with this.
    EXPECT_EQ(reportEngine.LineHeight, 220);
    EXPECT_EQ(reportEngine.BlankLineTemplate, std::string(80, ' '));
    EXPECT_EQ(reportEngine.MarginText, "");
    EXPECT_EQ(reportEngine.FittedMarginWidth, 0);
}

TEST_F(ReportFontTest, TheMarginKeepsTheWidthOfTenCharactersOfTenPoints) {
    view.Margin = true;
    view.Bold = true;
    // 9 points hold 107 characters, not more than 100 + 100 / 9; 8 points hold 120 > 100 + 12.5.
    FitPrinterFont(100);
    // The search starts at 800 / 100 + 3 - 1 = 10 points, which hold 96 characters and fail even
    // before the margin is added.
    EXPECT_EQ(printer.FontSizes, (std::vector<int>{10, 9, 8}));
    EXPECT_EQ(printer.Calls.back(), "Font Courier New 8 bold");
    EXPECT_EQ(reportEngine.MarginText, std::string(10, ' '));
    EXPECT_EQ(reportEngine.MarginWidth, 10);
    // Ten characters of ten points are as wide as 100 / 8 = 12.5 characters of eight points, cut
    // to 12. MarginWidth stays at 10, so the two fields must not be exchanged for each other.
    EXPECT_EQ(reportEngine.FittedMarginWidth, 12);
    EXPECT_EQ(reportEngine.FittedMarginText, std::string(12, ' '));
    // The template spans the fitted margin and the width asked: 12 + 100.
    EXPECT_EQ(reportEngine.BlankLineTemplate, std::string(112, ' '));

    // A line for a width beyond the template holds the width after the fitted margin of 12, where its fields stand.
    EXPECT_EQ(BuildBlankLineTemplate(100), reportEngine.BlankLineTemplate);
    // A narrower width gets the existing 112 blanks and not 12 + 90, so a line can be built for
    // part of the width without becoming shorter than the template.
    EXPECT_EQ(BuildBlankLineTemplate(90), reportEngine.BlankLineTemplate);
    EXPECT_EQ(BuildBlankLineTemplate(102), std::string(114, ' '));
    EXPECT_EQ(BuildBlankLineTemplate(103), std::string(115, ' '));
}

TEST_F(ReportFontTest, TheSearchEndsAtSixPointsWhetherOrNotTheWidthFits) {
    // 7 points hold 137 characters and 6 points 160: neither is tested past 6.
    FitPrinterFont(150);
    // 800 / 150 rounds to 5, so the search starts at 5 + 3 - 1 = 7 points; these are too wide, and
    // 6 is the floor.
    EXPECT_EQ(printer.FontSizes, (std::vector<int>{7, 6}));
    EXPECT_EQ(reportEngine.ReportFontSize, 6);
}

TEST_F(ReportFontTest, OffThePrinterTheBaseSizeAndNoMarginWhateverTheOptions) {
    view.Margin = true;
    reportEngine.BaseFontSize = 10;
    // Both functions are static members, which is why their addresses can be called without a test
    // object.
    for (const auto destination : {&ReportTest::ToScreen, &ReportTest::ToFile}) {
        destination();
        FitPrinterFont(73);
        EXPECT_EQ(reportEngine.ReportFontSize, 10);
        EXPECT_FLOAT_EQ(reportEngine.FittedFontSize, 10.0f);
        EXPECT_EQ(reportEngine.MarginText, "");
        EXPECT_EQ(reportEngine.MarginWidth, 0);
        EXPECT_EQ(reportEngine.FittedMarginText, "");
        EXPECT_EQ(reportEngine.BlankLineTemplate, std::string(73, ' '));
        // The template of 73 blanks is handed out whole for a smaller width and exceeded for a
        // larger one, the same rule as on the printer but without a margin.
        EXPECT_EQ(BuildBlankLineTemplate(60).size(), 73u);
        EXPECT_EQ(BuildBlankLineTemplate(74), std::string(74, ' '));
    }
    // Neither destination may select a font on the printer, although one is available.
    EXPECT_TRUE(printer.FontSizes.empty());
}

TEST_F(ReportFontTest, ResetFontSizeSelectsNothing) {
    FitPrinterFont(80);
    const std::size_t calls = printer.Calls.size();
    // The reset changes the engine's number and makes no printer call, so the printer still holds
    // the 11 points selected above. A caller that wants another font on paper has to fit one
    // afterwards.
    ResetFontSize();
    EXPECT_EQ(reportEngine.ReportFontSize, reportEngine.BaseFontSize);
    EXPECT_EQ(printer.Calls.size(), calls);
}

TEST_F(ReportFontTest, AttachingMeasuresThePageAndAsksThePagingQuestionOncePerOpening) {
    // One answer is queued for two attachments: the second call finds PagingAnswer set and the
    // printer already attached, so it neither asks nor attaches again.
    services.ExpectBox(kit::IdYes);
    AttachReportPrinter();
    AttachReportPrinter();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "Conserve paper by minimizing the start of new pages?");
    EXPECT_EQ(services.Shown[0].Caption, "PAGING");
    // MbDefButton2 makes No the default, so pressing Enter does not choose to conserve paper.
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(reportEngine.PagingAnswer, kit::IdYes);
    EXPECT_EQ(reportEngine.PaperWidth, 10000);
    EXPECT_EQ(reportEngine.PaperHeight, 13000);
    EXPECT_EQ(reportEngine.PrinterMargins.Left, 200);
    EXPECT_EQ(reportEngine.PrinterMargins.Top, 500);
    EXPECT_EQ(reportEngine.PrintableWidth, 9600);
    // The height of 13000 less 500 at the top and 500 at the bottom.
    EXPECT_EQ(reportEngine.PageHeight, 12000);
    EXPECT_EQ(printer.Attached, 1);

    // The next opening of the report form asks again.
    services.ExpectBox(kit::IdNo);
    // Opening the engine drops the stored answer and goes back to the width of 65. That width
    // starts its search at 14 points, which hold 68 characters, so the first size tried is kept.
    OpenReportEngine(&view);
    EXPECT_EQ(reportEngine.PagingAnswer, kit::IdNo);
    EXPECT_EQ(reportEngine.ReportWidth, 65);
    EXPECT_EQ(reportEngine.HeaderWidth, 65);
    EXPECT_EQ(reportEngine.ReportFontSize, 14);
}

TEST_F(ReportFontTest, NoPrinterInstalledSaysSoAndSendsTheOutputToTheScreenWithoutThePagingQuestion) {
    // Without an installed printer the engine itself switches the destination. Code that runs
    // after AttachReportPrinter therefore has to expect a null ReportPrinter and PrintToPrinter at
    // 0.
    services.PrinterNames.clear();
    services.ExpectBox(kit::IdOk, "cannot be printed");
    AttachReportPrinter();
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(ReportPrinter(), nullptr);
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(view.ScreenDestinations, 1);
    // Off the printer nothing is said: the screen and the text file need no printer.
    ToFile();
    AttachReportPrinter();
    EXPECT_EQ(services.Shown.size(), 1u);
}

TEST_F(ReportFontTest, APrinterThatIsGoneGivesWayToTheDefaultAndAChosenPrinterReplacesTheAttachedOne) {
    // The source yields null for the missing printer without calling printer.Attach, so that
    // request does not count in Attached. The engine then asks again with an empty name, which
    // stands for the default printer.
    services.PrinterSource = [this](const std::string& name) { return name == "Gone" ? nullptr : printer.Attach(); };
    // An answer set beforehand keeps the paging question out of this test, which queues no box for
    // it.
    reportEngine.PagingAnswer = kit::IdNo;
    program.PrinterName = "Gone";
    AttachReportPrinter();
    EXPECT_EQ(services.AttachRequests, (std::vector<std::string>{"Gone", ""}));
    ASSERT_NE(ReportPrinter(), nullptr);

    program.PrinterName = "Office";
    AttachReportPrinter();
    EXPECT_EQ(services.AttachRequests.back(), "Office");
    EXPECT_EQ(printer.Attached, 2);
    // The default printer is let go when "Office" takes its place: two attachments, one
    // detachment, one printer still held.
    EXPECT_EQ(printer.Detached, 1);

    // A paper or orientation chosen since (on the main menu) attaches the printer afresh, once.
    program.PrinterPaper = "Letter";
    AttachReportPrinter();
    program.PrinterPortrait = 0;
    AttachReportPrinter();
    AttachReportPrinter();
    EXPECT_EQ(printer.Attached, 4);
    EXPECT_EQ(printer.Detached, 3);
}

TEST_F(ReportFontTest, PrintToChoicesAndPrinterSetup) {
    services.ExpectBox(kit::IdNo, "PAGING");
    // Choice 1 is the printer and choice 2 the text file. Both refit the font at once: 14 points
    // for the width of 65 on the printer, the base size of 10 in the file.
    ChooseReportDestination(1);
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_EQ(reportEngine.ReportFontSize, 14);

    ChooseReportDestination(2);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(program.PrintToFile, 1);
    EXPECT_EQ(reportEngine.ReportFontSize, 10);

    ToPrinter();
    // The printer dialog takes its answer from the same queue as the file dialogs: a name is the
    // chosen printer, an empty text a cancel.
    services.ExpectFile("Office");
    services.PrinterCopies = 0;
    services.PrinterPaper = "Letter";
    services.PrinterPortrait = 0;
    EXPECT_TRUE(SetupReportPrinter());
    EXPECT_EQ(program.PrinterName, "Office");
    // The dialog returned 0 copies; the count is raised to 1 so that a run prints something.
    EXPECT_EQ(program.PrintCopies, 1);
    EXPECT_EQ(program.PrinterPaper, "Letter");
    EXPECT_EQ(program.PrinterPortrait, 0);
    EXPECT_EQ(services.AttachRequests.back(), "Office");

    // The dialog opens on the set-up chosen before; a cancel keeps it.
    services.ExpectFile("");
    EXPECT_FALSE(SetupReportPrinter());
    ASSERT_EQ(services.PrinterSetups.size(), 2u);
    EXPECT_EQ(services.PrinterSetups[1].Name, "Office");
    EXPECT_EQ(services.PrinterSetups[1].Paper, "Letter");
    EXPECT_FALSE(services.PrinterSetups[1].Portrait);
    // After a cancel the printer's name and paper are kept, but the destination is no longer the
    // printer.
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(program.PrinterName, "Office");
    EXPECT_EQ(program.PrinterPaper, "Letter");
}

// A printable page 2200 units high holds 8 lines of 11 points (220 units each): the count after the eighth line
// finds 8 x 220 + 2 x 220 >= 2200 and starts a new page.
class ReportPagingTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        ToPrinter();
        // The type has to match the number under which the tests register their generators, or
        // RunReport would not reach them.
        program.ReportType = 3;
        // The top and bottom margins take 1000 units together, which leaves the 2200 described
        // above.
        printer.PaperHeight = 3200;
    }
    // The question is put only while PagingAnswer is unset, so a test that calls Run twice has to
    // set PagingAnswer to 0 in between; otherwise the second queued box is left over.
    void Run(int pagingAnswer) {
        services.ExpectBox(pagingAnswer, "PAGING");
        RunReport();
    }
};

TEST_F(ReportPagingTest, ConservingPaperWithRoomSeparatesSectionsByTwoBlankLinesAndTheHeaderInPlace) {
    RegisterReportGenerator(3, SectionsReport({{"A1", "A2"}, {"B1"}}));
    Run(kit::IdYes);
    // The header names the next section where it begins, with the number of the sheet it is on.
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "A1", "A2", "", "", "HEADER 1", "B1"}}));
    // Both sections stay on one sheet, so the page count stays at 1 and the second header repeats
    // the number 1.
    EXPECT_EQ(printer.Count("NewPage"), 0);
    EXPECT_EQ(printer.Count("BeginJob"), 1);
    EXPECT_EQ(printer.Count("EndJob"), 1);
    // The printer is released when the job ends, and the next run attaches it anew.
    EXPECT_EQ(printer.Detached, 1);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(reportEngine.ReportPageCount, 1);
}

TEST_F(ReportPagingTest, ConservingPaperWithoutRoomEjectsThePageAndPrintsTheHeader) {
    // Seven lines of 11 points leave room for two more of them, but not for two lines of 14 points.
    RegisterReportGenerator(3, [] {
        reportEngine.ReportPageCount = 1;
        FitPrinterFont(80);
        for (const char* line : {"A1", "A2", "A3", "A4", "A5", "A6"}) TestLine(line);
        // The larger font is selected before StartNewPage because the room is measured in lines of
        // the current font. Seven lines use 1540 units; two more of 220 reach 1980, but two of 280
        // reach 2100.
        FitPrinterFont(65);
        StartNewPage();
        FitPrinterFont(80);
        TestLine("B1");
    });
    // The page is 3000 - 1000 = 2000 units high here, between those two sums, so the font alone
    // decides the outcome.
    printer.PaperHeight = 3000;
    Run(kit::IdYes);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "A1", "A2", "A3", "A4", "A5", "A6"}, {"HEADER 2", "B1"}}));
    EXPECT_EQ(printer.Count("NewPage"), 1);
}

TEST_F(ReportPagingTest, AnswerNoEjectsAtEverySectionBreak) {
    // One row to a section leaves plenty of room on the sheet; the ejection comes from the answer
    // and not from a full page.
    RegisterReportGenerator(3, SectionsReport({{"A1"}, {"B1"}, {"C1"}}));
    Run(kit::IdNo);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "A1"}, {"HEADER 2", "B1"}, {"HEADER 3", "C1"}}));
    EXPECT_EQ(printer.Count("NewPage"), 2);
}

// Sections of a subject each, every line through the engine's line routine under a header that begins with a blank
// line and names the subject.
ReportGenerator SubjectsReport(std::vector<std::pair<std::string, Lines>> subjects) {
    // The subjects are captured by value because the generator runs after this function has
    // returned.
    return [subjects] {
        reportEngine.ReportPageCount = 1;
        FitPrinterFont(80);
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            // The page count already starts at 1, so a page start before the first subject would
            // make it 2 and eject an empty sheet.
            if (s > 0) StartNewPage();
            const std::string& subject = subjects[s].first;
            for (const std::string& line : subjects[s].second) {
                // The header is handed over as a function, so the engine can print it wherever a
                // sheet or section begins and print it again, with the new page number, after
                // taking it back.
                PrintLineUnderHeader(line, 0, [&subject] {
                    PrintBlankLines(1);
                    PrintReportLine("HEADER " + std::to_string(reportEngine.ReportPageCount));
                    PrintReportLine("SUBJECT " + subject);
                });
            }
        }
    };
}

TEST_F(ReportPagingTest, ConservingPaperAHeaderInPlaceThatTheSheetCannotHoldBeginsTheNextSheet) {
    // Ten lines of 11 points to a page.
    printer.PaperHeight = 3200 + 2 * 220;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Lines>> subjects;
        Pages pages;
    } cases[] = {
        {"room for the header and a line",
         {{"A", {"A1"}}, {"B", {"B1"}}},
         {{"", "HEADER 1", "SUBJECT A", "A1", "", "", "HEADER 1", "SUBJECT B", "B1"}}},
        // The header's second line fills the sheet: the separating lines and the header are taken back.
        {"no room for a line after the header",
         {{"A", {"A1", "A2", "A3"}}, {"B", {"B1"}}},
         {{"", "HEADER 1", "SUBJECT A", "A1", "A2", "A3"}, {"", "HEADER 2", "SUBJECT B", "B1"}}},
    };
    for (const Case& c : cases) {
        // The fake printer's pages from the case before must go, or they would be compared with
        // this case's.
        printer.Pages.clear();
        RegisterReportGenerator(3, SubjectsReport(c.subjects));
        Run(kit::IdYes);
        EXPECT_EQ(printer.Pages, c.pages) << c.name;
        // A header taken back must not leave its number behind: the count has to equal the sheets
        // really used.
        EXPECT_EQ(reportEngine.ReportPageCount, static_cast<int>(c.pages.size())) << c.name;
        // Clearing the answer makes the next case ask again and use up the box that Run queues for
        // it.
        reportEngine.PagingAnswer = 0;
    }
}

// Subjects as the bowler's results to date prints them: every subject begins at the header width, and a header
// that names a subject with a long name widens the report for that subject.
ReportGenerator WideningSubjectsReport(std::vector<std::pair<std::string, Lines>> subjects) {
    return [subjects] {
        ReportEngine& e = reportEngine;
        // Starting at 0 lets every subject, the first included, call StartNewPage: the first call
        // makes the count 1 and writes nothing.
        e.ReportPageCount = 0;
        for (const auto& [subject, lines] : subjects) {
            StartNewPage();
            // The width goes back before the subject's first line. Without this, a subject after a
            // wide one would keep the small font.
            e.ReportWidth = e.HeaderWidth;
            FitPrinterFont(e.ReportWidth);
            for (const std::string& line : lines) {
                PrintLineUnderHeader(line, 0, [&subject] {
                    const std::string title = "SUBJECT " + subject;
                    // The widening happens inside the header and before its first line, so the
                    // long title is printed in the font that was fitted for it.
                    if (static_cast<int>(title.size()) > reportEngine.ReportWidth) {
                        reportEngine.ReportWidth = static_cast<int>(title.size());
                        FitPrinterFont(reportEngine.ReportWidth);
                    }
                    PrintBlankLines(1);
                    PrintReportLine("HEADER " + std::to_string(reportEngine.ReportPageCount));
                    PrintReportLine(title);
                });
            }
        }
    };
}

// The point size of the font selected when the line was printed; 0 when the line was not printed.
int FontOfLine(const FakePrinter& printer, const std::string& line) {
    int points = 0;
    for (const std::string& call : printer.Calls) {
        // The prefix is 17 characters long, and stoi stops after the digits, so a trailing " bold"
        // does no harm.
        if (call.starts_with("Font Courier New ")) points = std::stoi(call.substr(17));
        if (call == "Text " + line) return points;
    }
    return 0;
}

TEST_F(ReportPagingTest, AHeaderTakenBackKeepsTheWidthTheNextSubjectBeganWith) {
    // The title comes to 8 + 91 = 99 characters, beyond the header width of 65, and is fitted at 9
    // points, which hold 106.
    const std::string wide = "A" + std::string(90, '-');
    const std::vector<std::pair<std::string, Lines>> subjects = {{wide, {"A1", "A2", "A3", "A4"}}, {"B", {"B1"}}};

    // The subject with the short name alone.
    RegisterReportGenerator(3, WideningSubjectsReport({subjects[1]}));
    Run(kit::IdYes);
    const int freshSize = FontOfLine(printer, "B1");
    ASSERT_EQ(freshSize, 14);

    // After the wide subject the sheet has room for the two separating lines but not for the next header and a
    // line after it: the header is taken back and begins the next sheet, at the size of a fresh run.
    printer.Calls.clear();
    printer.Pages.clear();
    reportEngine.PagingAnswer = 0;
    RegisterReportGenerator(3, WideningSubjectsReport(subjects));
    Run(kit::IdYes);
    // Seven lines of 180 units and two separating lines reach 1620 of 2200. Three header lines and
    // a row at 14 points, 280 each, would need 1120 more, so subject B moves to the next sheet.
    ASSERT_EQ(printer.Pages, (Pages{{"", "HEADER 1", "SUBJECT " + wide, "A1", "A2", "A3", "A4"},
                                    {"", "HEADER 2", "SUBJECT B", "B1"}}));
    EXPECT_LT(FontOfLine(printer, "A1"), freshSize);
    EXPECT_EQ(FontOfLine(printer, "SUBJECT B"), freshSize);
    EXPECT_EQ(FontOfLine(printer, "B1"), freshSize);
    // Widening the report from within a header must not count as a copy that had to be laid out
    // again.
    EXPECT_EQ(ReportCopiesLaidOutAgain(), 0);
}

TEST_F(ReportPagingTest, AFullPageIsEjectedEvenWhenConservingPaper) {
    RegisterReportGenerator(3, SectionsReport({{"1", "2", "3", "4", "5", "6", "7", "8", "9"}}));
    Run(kit::IdYes);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "1", "2", "3", "4", "5", "6", "7"}, {"HEADER 2", "8", "9"}}));
    // The ninth row lands on a second sheet although the answer was Yes: conserving paper affects
    // section breaks, not full pages.
    EXPECT_EQ(reportEngine.ReportPageCount, 2);
}

TEST_F(ReportPagingTest, BlankLinesStopAtAPageBreak) {
    RegisterReportGenerator(3, [] {
        reportEngine.ReportPageCount = 1;
        FitPrinterFont(80);
        for (const char* line : {"1", "2", "3", "4"}) TestLine(line);
        // The page fills after the second of five blank lines.
        TestLine("X", 5);
        TestLine("Y", 0);
        // A count of zero or below prints nothing; Y stays the last line of its page.
        PrintBlankLines(0);
        PrintBlankLines(-3);
    });
    Run(kit::IdNo);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "1", "2", "3", "4", "X", "", ""}, {"HEADER 2", "Y"}}));
}

TEST_F(ReportPagingTest, MarginBlanksArePrintedAsBlankLinesOnPaper) {
    view.Margin = true;
    RegisterReportGenerator(3, SectionsReport({{"A1"}}, 1));
    Run(kit::IdNo);
    const std::string margin(10, ' ');
    // The third line is the blank line after A1: it reaches the printer as the ten blanks of the
    // margin, not as an empty text.
    EXPECT_EQ(printer.Pages, (Pages{{margin + "HEADER 1", margin + "A1", margin}}));
}

// Page starts on every destination: a count that becomes 1 writes nothing, one that becomes 2 breaks the page even
// when nothing was printed yet.
class ReportNewPageTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        program.ReportType = 3;
        // With the answer given in advance, the printer test below runs without a paging box.
        reportEngine.PagingAnswer = kit::IdNo;
    }
    // Nothing is printed before StartNewPage, so the tests see the page start by itself: from 0
    // the count becomes 1, from 1 it becomes 2.
    static ReportGenerator StartingAt(int pageCount) {
        return [pageCount] {
            reportEngine.ReportPageCount = pageCount;
            FitPrinterFont(80);
            StartNewPage();
            TestLine("only");
        };
    }
};

TEST_F(ReportNewPageTest, ToTheTextFile) {
    const std::string path = DataFile("pages.txt");
    for (const int start : {0, 1}) {
        RegisterReportGenerator(3, StartingAt(start));
        ToFile();
        services.ExpectFile(path);
        services.ExpectBox(kit::IdOk, "is done.");
        RunReport();
        // The form feed stands on a line of its own with its own line end, ahead of the header of
        // the page it opens.
        const std::string expected = start == 0 ? "HEADER 1\r\nonly\r\n" : "\x0c\r\nHEADER 2\r\nonly\r\n";
        EXPECT_EQ(ReadBytes(path), expected) << "starting at " << start;
    }
}

TEST_F(ReportNewPageTest, ToThePrinter) {
    ToPrinter();
    RegisterReportGenerator(3, StartingAt(0));
    RunReport();
    EXPECT_EQ(printer.Count("NewPage"), 0);
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "only"}}));

    ToPrinter();
    RegisterReportGenerator(3, StartingAt(1));
    RunReport();
    // The empty first entry is a sheet ejected with nothing on it, the paper counterpart of the
    // form feed at the top of the file.
    EXPECT_EQ(printer.Pages, (Pages{{}, {"HEADER 2", "only"}}));
}

TEST_F(ReportNewPageTest, ToTheScreen) {
    RegisterReportGenerator(3, StartingAt(1));
    RunReport();
    // On the screen the page start leaves no mark of its own; it shows just in the header's
    // number.
    EXPECT_EQ(reportEngine.ScreenReportText, "HEADER 2\r\nonly\r\n");
    EXPECT_EQ(view.Text, reportEngine.ScreenReportText);
}

class ReportFileTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        ToFile();
        program.ReportType = 3;
    }
};

TEST_F(ReportFileTest, ThreeSectionsGiveTwoFormFeedLinesAndNoMarginBlanks) {
    // The Margin option is on, yet no line of the expected file is indented: the margin is for
    // paper.
    view.Margin = true;
    RegisterReportGenerator(3, [] {
        // From 0 the first section's page start writes no form feed, which is why three sections
        // give two of them.
        reportEngine.ReportPageCount = 0;
        reportEngine.ReportWidth = 80;
        FitPrinterFont(reportEngine.ReportWidth);
        for (const char* section : {"Caf\xe9", "Two", "Three"}) {
            StartNewPage();
            // The second argument is the number of blank lines after the line, here 1, and 2 after
            // "end".
            TestLine(section, 1);
            TestLine("end", 2);
        }
    });
    const std::string path = DataFile("report.txt");
    services.ExpectFile(path);
    services.ExpectBox(kit::IdOk);
    RunReport();

    EXPECT_EQ(ReadBytes(path),
              "HEADER 1\r\nCaf\xc3\xa9\r\n\r\nend\r\n\r\n\r\n"
              "\x0c\r\n"
              "HEADER 2\r\nTwo\r\n\r\nend\r\n\r\n\r\n"
              "\x0c\r\n"
              "HEADER 3\r\nThree\r\n\r\nend\r\n\r\n\r\n");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "The printing to the file " + path + " is done.");
    EXPECT_EQ(services.Shown[0].Caption, "");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    EXPECT_EQ(reportEngine.PrintFileName, path);
    // The view is told when the run to the file starts and when it ends.
    EXPECT_EQ(view.InProgress, (std::vector<bool>{true, false}));
    // A run to the file leaves the screen's text alone.
    EXPECT_EQ(view.Text, "");
}

TEST_F(ReportFileTest, TheTextFileIsWrittenInUtf8WhileTheScreenAndThePrinterKeepTheProgramsTexts) {
    // The program's texts are Windows-1252: an en dash (0x96), accented names, the euro sign (0x80).
    const std::vector<std::string> lines = {"----- \x96---- \x96---", "Jos\xe9 M\xfcller", "\x80 12.50"};
    RegisterReportGenerator(3, SectionsReport({lines}));
    const std::string path = DataFile("report.txt");
    services.ExpectFile(path);
    services.ExpectBox(kit::IdOk, "is done.");
    RunReport();
    EXPECT_EQ(ReadBytes(path),
              "HEADER 1\r\n"
              "----- \xe2\x80\x93---- \xe2\x80\x93---\r\n"
              "Jos\xc3\xa9 M\xc3\xbcller\r\n"
              "\xe2\x82\xac 12.50\r\n");

    // The same generator runs again for the other destinations. They keep one byte for each of
    // these characters, so the conversion must stay at the writing of the file.
    ToScreen();
    RunReport();
    EXPECT_EQ(reportEngine.ScreenReportText,
              "HEADER 1\r\n" + lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n");

    ToPrinter();
    reportEngine.PagingAnswer = kit::IdNo;
    RunReport();
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", lines[0], lines[1], lines[2]}}));
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(ReportFileTest, TheDoneMessageShowsAPathWithAccentsAsWritten) {
    // "Café" as the file system spells it (UTF-8); the message shows it in the program's own characters.
    const std::string folder = DataFile("Caf\xc3\xa9");
    // The folder must exist first, because the engine answers a path in a missing folder with an
    // error box.
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    RegisterReportGenerator(3, SectionsReport({{"line"}}));
    services.ExpectFile(folder + "/report.txt");
    services.ExpectBox(kit::IdOk, "is done.");
    RunReport();
    EXPECT_EQ(ReadBytes(folder + "/report.txt"), "HEADER 1\r\nline\r\n");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "The printing to the file " + DataFile("Caf\xe9") + "/report.txt is done.");
}

TEST_F(ReportFileTest, TheSaveDialogProposesTheLeagueNameInTheDataFolder) {
    for (const bool open : {false, true}) {
        program.LeagueFileName = open ? "TUESDAY" : NoLeagueMarker;
        // The empty answer cancels the dialog, so nothing is printed and just the recorded request
        // is examined.
        services.ExpectFile("");
        RunReport();
        const kit::FileDialogRequest& request = services.FileRequests.back();
        EXPECT_EQ(request.Title, "File to Print To");
        EXPECT_EQ(request.InitialFolder, program.DataPath);
        // Without an open league there is no name to propose, and the marker text must not turn up
        // as a file name.
        EXPECT_EQ(request.FileName, open ? program.DataPath + "TUESDAY.txt" : "");
        EXPECT_EQ(request.DefaultExtension, "TXT");
        EXPECT_TRUE(request.PromptOverwrite);
    }
}

TEST_F(ReportFileTest, AnExistingFileIsReplaced) {
    const std::string path = DataFile("old.txt");
    // The old content is much longer than the new report, so a file that was overwritten but not
    // shortened would show its remaining x characters.
    WriteBytes(path, std::string(500, 'x'));
    RegisterReportGenerator(3, SectionsReport({{"new"}}));
    services.ExpectFile(path);
    services.ExpectBox(kit::IdOk, "is done.");
    RunReport();
    EXPECT_EQ(ReadBytes(path), "HEADER 1\r\nnew\r\n");
}

TEST_F(ReportFileTest, AFileThatCannotBeOpenedReportsNothing) {
    services.ExpectFile(DataFile("missing-folder/report.txt"));
    services.ExpectBox(kit::IdOk, "(E26) opening print to file");
    // The failed opening is treated like a run without a destination: a second box follows the
    // error, the generator is not called and no file name is kept.
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    int runs = 0;
    RegisterReportGenerator(3, [&runs] { ++runs; });
    RunReport();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(reportEngine.PrintFileName, "");
    EXPECT_EQ(services.Shown.size(), 2u);
}

TEST_F(ReportTest, OnTheScreenPagesAreCountedEverySectionHasItsHeaderAndNoFormFeedIsShown) {
    ToScreen();
    program.ReportType = 3;
    view.Margin = true;
    // Text already on the screen has to disappear when the report starts, and not stand before its
    // first header.
    reportEngine.ScreenReportText = "WELCOME";
    RegisterReportGenerator(3, SectionsReport({{"A1", "A2"}, {"B1"}, {"C1"}}, 1));
    RunReport();
    const std::string expected = "HEADER 1\r\nA1\r\n\r\nA2\r\n\r\nHEADER 2\r\nB1\r\n\r\nHEADER 3\r\nC1\r\n\r\n";
    EXPECT_EQ(reportEngine.ScreenReportText, expected);
    // The view was emptied once and then only appended to, line by line.
    EXPECT_EQ(view.Clears, 1);
    EXPECT_EQ(view.Text, expected);
    // One append for each line: three headers, four rows and a blank line after each row make 11.
    EXPECT_EQ(view.Appends, 11);
    EXPECT_EQ(reportEngine.ReportPageCount, 3);
    EXPECT_EQ(view.Captions, (std::vector<std::string>{"Scorewarden -- Statistical Summary"}));
    // A run to the screen reports just the end to the view, unlike the run to a file, which also
    // reports its start.
    EXPECT_EQ(view.InProgress, (std::vector<bool>{false}));
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_EQ(printer.Count("BeginJob"), 0);
}

}  // namespace
