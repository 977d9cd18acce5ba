// A whole report run: dispatch and titles, copies, cancelled destinations, write failures and the statistics
// table that a run leaves as it found it.
#include "reports/report_engine.h"

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include "kit/services.h"
#include "reports/report_lines.h"
#include "store/league.h"
#include "store/statistics_file.h"
#include "support/report_fixture.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

// Runs whole reports through RunReport and checks what reaches the screen, the printer or a file,
// and which message boxes appear. A test picks the destination and report type, registers a
// generator for that type, queues the expected boxes and file names in services, and then starts
// the run. The generators mostly print through TestLine or SectionsReport, and the fake printer,
// view and services record the outcome. The state in program, reportEngine and services carries
// over from one run to the next within a test, so counters checked after a second run include the
// first.
const char* const MissingSelectionsText =
    "You either have not fully defined your report, or there are no results available for the selections you "
    "made.\r\n\r\nClick on one or more items in each list to define your report.\r\n\r\nTo select more than one "
    "item in a list:\r\n1. Hold down the CTRL key while clicking on each item, or\r\n2. Hold down the SHIFT key, "
    "click the first item, then click the last item\r\n";

TEST_F(ReportTest, EveryReportTypeRunsItsGeneratorUnderItsTitle) {
    league.SportTerms[3] = "Curling";
    league.SportTerms[4] = "Curler";
    // Types 1, 2 and 17 share one title, and types 10 to 12 build theirs from the two sport terms
    // set above. Type 15 is left out because it runs no generator.
    const std::vector<std::pair<int, std::string>> titles = {
        {1, "Weekly Standing Sheet"},  {2, "Weekly Standing Sheet"},     {3, "Statistical Summary"},
        {4, "Team Weekly Results"},    {5, "Team Results to Date"},      {6, "Statistic Rankings"},
        {7, "League Setup Options"},   {8, "Special Individual Awards"}, {9, "Team Rosters"},
        {10, "Curling Schedule"},      {11, "Curler Weekly Results"},    {12, "Curler Results to Date"},
        {13, "Average List"},          {14, "Treasurer's Report"},       {16, "Team Prize Money Distribution"},
        {17, "Weekly Standing Sheet"}, {18, "Brackets Summary Report"},  {19, "Bracket Details Report"},
    };
    std::vector<int> ran;
    // All generators are registered before the first run, so a run that picked the wrong one would
    // show in the printed type number. The type is copied into the lambda because the generator is
    // called after this loop has ended.
    for (const auto& [type, title] : titles)
        RegisterReportGenerator(type, [&ran, type = type] {
            ran.push_back(type);
            reportEngine.ReportPageCount = 1;
            TestLine("type " + std::to_string(type));
        });
    for (const auto& [type, title] : titles) {
        program.ReportType = type;
        RunReport();
        EXPECT_EQ(view.Captions.back(), "Scorewarden -- " + title);
        EXPECT_EQ(reportEngine.ScreenReportText, "HEADER 1\r\ntype " + std::to_string(type) + "\r\n");
        EXPECT_EQ(ran.back(), type);
    }
    EXPECT_EQ(ran.size(), titles.size());
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ReportTest, ATypeWithoutGeneratorEndsInOnlyTheNothingReportedMessage) {
    // Types 15 and 0 get the message even with a generator registered, while type 6 gets it
    // because this test registers none for it.
    RegisterReportGenerator(15, [] { TestLine("never"); });
    RegisterReportGenerator(0, [] { TestLine("never"); });
    for (const int type : {15, 0, 20, -1, 6}) {
        program.ReportType = type;
        services.ExpectBox(kit::IdOk);
        RunReport();
        ASSERT_EQ(services.Shown.size(), 1u) << "type " << type;
        EXPECT_EQ(services.Shown[0].Text, MissingSelectionsText);
        EXPECT_EQ(services.Shown[0].Caption, "MISSING SELECTIONS or NO AVAILABLE RESULTS");
        EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
        // Emptied so that the size check and Shown[0] refer to the next type's box alone.
        services.Shown.clear();
    }
    EXPECT_TRUE(view.Captions.empty());
    EXPECT_EQ(reportEngine.ScreenReportText, "");
    EXPECT_FALSE(services.BusyCursor);
}

TEST_F(ReportTest, AReportThatPrintsNoHeaderOnThePrinterStillEndsItsJob) {
    ToPrinter();
    reportEngine.PagingAnswer = kit::IdNo;
    program.ReportType = 6;
    // The generator selects a font but prints no line, so the run counts as having nothing to
    // report although its print job has begun.
    RegisterReportGenerator(6, [] { FitPrinterFont(80); });
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    RunReport();
    EXPECT_EQ(printer.Count("BeginJob"), 1);
    EXPECT_EQ(printer.Count("EndJob"), 1);
    // The job is closed and the printer released even when the run ends in the message.
    EXPECT_EQ(printer.Detached, 1);
}

TEST_F(ReportTest, TwoCopiesRunTheGeneratorTwiceInOneJobTheSecondOnANewSheet) {
    ToPrinter();
    program.PrintCopies = 2;
    program.ReportType = 9;
    std::vector<int> copies;
    RegisterReportGenerator(9, [&copies] {
        // Records which copy is being laid out; the counter starts at 1.
        copies.push_back(program.CopyCounter);
        SectionsReport({{"R1", "R2"}})();
    });
    // Conserving paper does not let a copy share the sheet of the one before.
    services.ExpectBox(kit::IdYes, "PAGING");
    RunReport();
    EXPECT_EQ(copies, (std::vector<int>{1, 2}));
    EXPECT_EQ(printer.Count("BeginJob"), 1);
    EXPECT_EQ(printer.Count("EndJob"), 1);
    // Both copies start with "HEADER 1" because SectionsReport sets the page count back to 1 each
    // time it is called.
    EXPECT_EQ(printer.Pages, (Pages{{"HEADER 1", "R1", "R2"}, {"HEADER 1", "R1", "R2"}}));
    EXPECT_EQ(view.Captions.size(), 2u);
    EXPECT_EQ(view.InProgress, (std::vector<bool>{true, false}));
    // The beep belongs to the finished job, not to each copy.
    EXPECT_EQ(services.Beeps, 1);
}

TEST_F(ReportTest, NoPrinterSaysSoOnceAndSendsThisRunAndTheNextToTheScreen) {
    services.PrinterNames.clear();
    ToPrinter();
    program.ReportType = 3;
    RegisterReportGenerator(3, SectionsReport({{"S"}}));
    services.ExpectBox(kit::IdOk, "cannot be printed");
    RunReport();
    // The run itself switches the destination, which is why the second run below needs no further
    // message.
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(reportEngine.ScreenReportText, "HEADER 1\r\nS\r\n");
    EXPECT_EQ(view.Text, reportEngine.ScreenReportText);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "PRINTING");
    EXPECT_NE(services.Shown[0].Text.find("goes to the screen"), std::string::npos);
    EXPECT_EQ(view.ScreenDestinations, 1);
    EXPECT_EQ(view.ReportStarts, 1);
    EXPECT_EQ(services.Beeps, 0);
    // The next run goes to the screen without another message.
    RunReport();
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(view.ReportStarts, 2);
}

TEST_F(ReportTest, APrinterThatCannotStartTheJobSaysSoOnceAndTheReportGoesToTheScreen) {
    printer.Name = "Office Laser";
    printer.BeginJobSucceeds = false;
    ToPrinter();
    program.PrintCopies = 2;
    program.ReportType = 3;
    int runs = 0;
    RegisterReportGenerator(3, [&runs] {
        ++runs;
        SectionsReport({{"S"}})();
    });
    // The paging question comes before the attempt to start the job, so its box is shown even
    // though nothing gets printed.
    services.ExpectBox(kit::IdNo, "PAGING");
    services.ExpectBox(kit::IdOk, "Office Laser could not start printing");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(program.PrintToPrinter, 0);
    EXPECT_EQ(view.ScreenDestinations, 1);
    // Once on the screen, not once a copy; no printer output and no end-of-job beep.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(view.Text, "HEADER 1\r\nS\r\n");
    EXPECT_EQ(printer.Count("EndJob"), 0);
    EXPECT_TRUE(printer.Pages.empty());
    EXPECT_EQ(services.Beeps, 0);
    // After the switch to the screen no report printer is left for later output to reach.
    EXPECT_EQ(ReportPrinter(), nullptr);
}

TEST_F(ReportTest, OnlyARunToTheScreenEndsByShowingTheReportFromItsStart) {
    program.ReportType = 3;
    RegisterReportGenerator(3, SectionsReport({{"S"}}));
    ToScreen();
    RunReport();
    EXPECT_EQ(view.ReportStarts, 1);
    ToPrinter();
    // An answer set beforehand keeps the PAGING box from being shown, so no box has to be queued
    // for this run.
    reportEngine.PagingAnswer = kit::IdNo;
    RunReport();
    // Still 1 from the screen run above: the printer run added nothing.
    EXPECT_EQ(view.ReportStarts, 1);
    EXPECT_EQ(view.ScreenDestinations, 0);
}

// A cancel is the user's own choice: no box follows it, least of all one that blames the report's selections.
TEST_F(ReportTest, CancellingTheFileDialogRunsNothingCreatesNoFileAndShowsNoBox) {
    ToFile();
    program.ReportType = 3;
    int runs = 0;
    RegisterReportGenerator(3, [&runs] { ++runs; });
    services.ExpectFile("");
    RunReport();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(services.Shown.empty());
    EXPECT_TRUE(services.AllUsed());
    // The data folder is still empty, so nothing was created ahead of the dialog's answer.
    EXPECT_TRUE(std::filesystem::is_empty(program.DataPath));
}

TEST_F(ReportTest, CancellingThePdfFileEndsTheRunLikeACancelledFileDialog) {
    printer.Name = kit::PdfPrinterName;
    printer.BeginJobSucceeds = false;
    // This flag separates a cancel from a failed start. BeginJob fails in both cases, but a failed
    // start shows a box and sends the report to the screen, while a cancel ends the run quietly.
    printer.BeginJobCancelled = true;
    services.PrinterNames = {kit::PdfPrinterName};
    program.PrinterName = kit::PdfPrinterName;
    ToPrinter();
    program.ReportType = 3;
    int runs = 0;
    RegisterReportGenerator(3, [&runs] { ++runs; });
    services.ExpectBox(kit::IdNo, "PAGING");
    RunReport();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(printer.Count("BeginJob"), 1);
    EXPECT_EQ(printer.Count("EndJob"), 0);
    EXPECT_TRUE(printer.Pages.empty());
    // The one box is the paging question, which was asked before the job was tried.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "PAGING");
    EXPECT_EQ(services.Beeps, 0);
    // A cancel is the user's choice: the destination stays the printer.
    EXPECT_EQ(program.PrintToPrinter, 1);
    EXPECT_EQ(view.ScreenDestinations, 0);
}

TEST_F(ReportTest, APrinterWriteFailureIsShownOnceAndEndsTheRun) {
    ToPrinter();
    reportEngine.PagingAnswer = kit::IdNo;
    program.PrintCopies = 2;
    program.ReportType = 3;
    int runs = 0;
    RegisterReportGenerator(3, [&runs] {
        ++runs;
        SectionsReport({{"1", "2", "3", "4", "5"}, {"6", "7"}}, 1)();
    });
    // The header and line 1 print; the blank line after line 1 fails.
    printer.FailAfterOutputs = 4;
    services.ExpectBox(kit::IdOk, "(E21) printing to file");
    services.ExpectBox(kit::IdOk, "The printing stopped at a write error. The report was not printed in full.");
    RunReport();
    // The second copy is not started once the output has stopped.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[0].Caption, "PROGRAM ERROR!");
    EXPECT_EQ(printer.Count("Text 2"), 0);
    // The generator runs on to its second section after the failure, yet its page break reaches
    // the printer no more than its lines do.
    EXPECT_EQ(printer.Count("NewPage"), 0);
    EXPECT_EQ(printer.Count("EndJob"), 1);
    EXPECT_EQ(printer.Detached, 1);
    EXPECT_EQ(services.Beeps, 0);
    // The stopped state outlasts the run, so it can still be asked for here; the next run clears
    // it.
    EXPECT_TRUE(ReportOutputStopped());

    // The next run starts afresh.
    printer.FailAfterOutputs = -1;
    RunReport();
    EXPECT_FALSE(ReportOutputStopped());
    // One run before the failure plus the two copies of this one.
    EXPECT_EQ(runs, 3);
}

TEST_F(ReportTest, AJobThePrinterCannotFinishIsReported) {
    ToPrinter();
    reportEngine.PagingAnswer = kit::IdNo;
    program.ReportType = 3;
    RegisterReportGenerator(3, SectionsReport({{"1"}}));
    // All lines print here and the failure comes when the job is closed, yet it gives the same
    // pair of boxes as a failure in the middle.
    printer.EndJobSucceeds = false;
    services.ExpectBox(kit::IdOk, "(E28) writing to printer");
    services.ExpectBox(kit::IdOk, "The printing stopped at a write error.");
    RunReport();
    EXPECT_EQ(services.Shown.size(), 2u);
}

TEST_F(ReportTest, AFullDiskIsShownOnceAndTheMessageSaysTheFileStoppedThere) {
    ToFile();
    program.ReportType = 3;
    RegisterReportGenerator(3, SectionsReport({{"1", "2", "3"}, {"4"}}));
    // On Linux this device refuses every write with "no space left", which gives a full disk
    // without filling one.
    services.ExpectFile("/dev/full");
    services.ExpectBox(kit::IdOk, "(E28) writing to printer");
    // No text is given here because the whole message is compared below.
    services.ExpectBox(kit::IdOk);
    RunReport();
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_NE(services.Shown[0].Text.find("Disk full"), std::string::npos);
    EXPECT_EQ(services.Shown[1].Text,
              "The printing to the file /dev/full stopped at a write error. The file holds the report up to that "
              "point.");
}

// Lets the process write files of at most limit bytes while it lives: writes beyond fail (EFBIG).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. It has to be
        // ignored before the limit is set, so that the write returns an error instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        // The soft limit alone is lowered. The hard limit stays as it was, so an unprivileged
        // process can raise the soft one again in the destructor.
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so the signal's default action is not in force
        // while the small limit still applies.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Both saved settings belong to the whole process, so nested limits must end in reverse order
    // to restore the right values.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(ReportTest, AFileWriteFailureLeavesTheFileCompleteUpToIt) {
    ToFile();
    program.ReportType = 3;
    int runs = 0;
    RegisterReportGenerator(3, [&runs] {
        ++runs;
        SectionsReport({{"first", "second", "third"}, {"fourth"}}, 1)();
    });
    const std::string path = DataFile("full.txt");
    services.ExpectFile(path);
    // The blank line after "first" does not fit.
    services.ExpectBox(kit::IdOk, "(E21) printing to file");
    services.ExpectBox(kit::IdOk, "stopped at a write error");
    {
        // "HEADER 1" with its line end takes 10 bytes and "first" takes 7, which makes 17, so the
        // next line end is the first write over the limit. The block lifts the limit before the
        // file is read back.
        FileSizeLimit limit(17);
        RunReport();
    }
    EXPECT_EQ(ReadBytes(path), "HEADER 1\r\nfirst\r\n");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(services.Shown.size(), 2u);
}

// A report far longer than one written block: the file holds every byte before the failed write (part of a line
// when only part of it fit), and the failure is shown once under the label of the line that did not fit.
TEST_F(ReportTest, ALongReportToAFileIsWholeAndAFailureDeepInItStopsAtItsLine) {
    ToFile();
    program.ReportType = 3;
    std::vector<std::string> lines;
    // With the header these lines come to 64900 bytes.
    for (int i = 0; i < 6000; ++i) lines.push_back("line " + std::to_string(i));
    RegisterReportGenerator(3, SectionsReport({lines}));
    const std::string path = DataFile("long.txt");
    services.ExpectFile(path);
    services.ExpectBox(kit::IdOk, "is done");
    RunReport();
    const std::string whole = ReadBytes(path);
    std::string expected = "HEADER 1\r\n";
    for (const std::string& line : lines) expected += line + "\r\n";
    // Stops the test on a mismatch, because the limit and the expected remainder below are both
    // taken from this content.
    ASSERT_EQ(whole, expected);

    // The limit falls inside the last line.
    const std::size_t limit = whole.size() - 5;
    services.ExpectFile(path);
    // The line that fails is a text line, hence E28; the blank line in the test before gave E21.
    services.ExpectBox(kit::IdOk, "(E28) writing to printer");
    services.ExpectBox(kit::IdOk, "stopped at a write error");
    {
        FileSizeLimit sizeLimit(limit);
        RunReport();
    }
    EXPECT_EQ(ReadBytes(path), whole.substr(0, limit));
    // One box from the complete run and two from the failed one.
    EXPECT_EQ(services.Shown.size(), 3u);
}

TEST_F(ReportTest, ARunLeavesTheStatisticsTableAsItFoundItAfterLoadingAnotherSession) {
    program.LeagueFileName = "STATS";
    league.NameCount = 4;
    league.SessionCount = 2;
    league.CurrentSession = 1;
    // Session 2 is written first with 222, then session 1 with 111, so each file has its own value
    // and the table ends up holding the current session.
    league.StatTable[2][StatTotalPins] = 222;
    WriteSessionStatistics(2);
    league.StatTable[2][StatTotalPins] = 111;
    WriteSessionStatistics(1);
    // Unsaved change of the current session.
    league.StatTable[2][StatTotalPins] = 999;
    league.StatTable[3][StatCurrentAverage] = 150.5f;
    // A full copy, so the comparison at the end covers the whole table and not just the two cells
    // changed here.
    const StatTableType before = league.StatTable;

    program.ReportType = 5;
    std::vector<float> seen;
    RegisterReportGenerator(5, [&seen] {
        reportEngine.ReportPageCount = 1;
        ReadSessionStatistics(2);
        seen.push_back(league.StatTable[2][StatTotalPins]);
        // A generator may restore the table in the middle of a run and go on; 999 must be back at
        // once.
        RestoreReportStatistics();
        seen.push_back(league.StatTable[2][StatTotalPins]);
        // Session 2 is loaded again and left in the table on purpose, so the end of the run has to
        // restore it as well.
        ReadSessionStatistics(2);
        // Some output is needed, or the run would end in the message for an empty report.
        TestLine("read");
    });
    RunReport();
    EXPECT_EQ(seen, (std::vector<float>{222, 999}));
    EXPECT_TRUE(league.StatTable == before);
}

}  // namespace
