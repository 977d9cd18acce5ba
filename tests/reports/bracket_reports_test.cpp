// The bracket reports: the summary and the details against golden files (to a text file, and on paper with the
// margin and a page break inside a bracket), byes, TBD slots, a played round, money in whole cents, and the
// selections that print nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brackets/bracket_league.h"
#include "reports/bracket_reports.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/bracket_file.h"
#include "support/golden.h"
#include "support/report_fixture.h"

using namespace bracket;

namespace {

class BracketReports : public BracketLeague {
protected:
    void SetUp() override {
        BracketLeague::SetUp();
        services.Clock = {2026, 10, 9, 14, 30, 0};
        ResetReportEngine();
        RegisterReportGenerators();
        services.PrinterNames = {printer.Name};
        services.PrinterSource = [this](const std::string&) { return printer.Attach(); };
        InstallReportView(&view);
        BuildBracketLeague();
    }
    void TearDown() override {
        ResetReportEngine();
        BracketLeague::TearDown();
    }

    // Four teams of two and a substitute, four of twelve weeks processed in session 2 of 2, and four brackets:
    //  1 a seeded team bracket of 4 that has not started;
    //  2 an individual bracket of 5 with substitutes, beat-the-offset, in round 2 after a played round 1;
    //  3 a completed bracket of 3 with plain byes, won by the phantom;
    //  4 a bracket of 2100 at the highest fee, not seeded.
    void BuildBracketLeague() {
        MakeTeams(4, 2);
        league.LeagueName = FixedText("  Tuesday Mixed", 30);
        league.ScheduledWeeks = 12;
        league.WeeksProcessed = 4;
        league.SessionCount = 2;
        league.CurrentSession = 2;
        league.WeekDates[4] = "09-29-26";
        league.SubCount = 1;
        league.SubList[1] = 200;
        league.NameTable[200] = FixedText("SAM SPARE", 20);

        const int first = NewBracket({{BracketStartWeek, 6}, {BracketStatus, NotStarted}, {StatLength, 0}});
        ResetBracketMatches(first, 4);
        BracketSetting(first, BracketStatus) = NotStarted;
        Seed(1, 0, TeamRow(1), 166);
        Seed(1, 1, TeamRow(4), 194);
        Seed(2, 0, TeamRow(2), 176);
        Seed(2, 1, TeamRow(3), 186);
        WriteBracketMatches(first);

        const int second = NewBracket({{BracketType, 1}, {IncludeSubs, 1}, {BeatOffset, -20}, {FeeCents, 1050}});
        ResetBracketMatches(second, 5);
        for (auto [field, value] : std::vector<std::pair<Field, int>>{
                 {BracketStatus, InProgress}, {CurrentRound, 2}, {BracketStartWeek, 3}, {TieBreaker, 0}})
            BracketSetting(second, field) = value;
        // Round 1: T1P1 beats the offset's target; T2P1 loses to SAM SPARE; T4P2 beats T3P1 on a tie (high stat).
        Seed(1, 0, Player(1, 1), 480, 512, 1);
        Seed(1, 1, Bye, 480, 460, 0);
        Seed(2, 0, Player(2, 1), 505, 498, 0);
        Seed(2, 1, 200, 470, 530, 1);
        Seed(3, 0, Player(3, 1), 512, 540, 0);
        Seed(3, 1, Player(4, 2), 520, 540, 1);
        // Round 2: the winners, the phantom's target not set yet; round 3 still to come.
        Seed(4, 0, Player(1, 1), 480);
        Seed(5, 0, 200, 470);
        Seed(5, 1, Player(4, 2), 520);
        WriteBracketMatches(second);

        const int third = NewBracket({{UnopposedRule, 0}, {FeeCents, 100000}, {SeedingMethod, 2}});
        ResetBracketMatches(third, 3);
        for (auto [field, value] : std::vector<std::pair<Field, int>>{
                 {BracketStatus, Completed}, {CurrentRound, 2}, {WinnerIndex, Bye}, {BracketStartWeek, 2}})
            BracketSetting(third, field) = value;
        Seed(1, 0, TeamRow(1), 170);
        Seed(2, 0, TeamRow(2), 175);
        Seed(2, 1, TeamRow(3), 185);
        WriteBracketMatches(third);

        const int fourth = NewBracket({{FeeCents, 100000}, {StatKind, 0}});
        ResetBracketMatches(fourth, 2100);
        WriteBracketMatches(fourth);
        // The form's last bracket shown stays the loaded one.
        ReadBracketMatches(first);
        ResetReportFormState();
        reportForm.Lists[ReportSessionList] = MakeReportBracketItems();
    }

    // One slot of the loaded grid: participant, stat, result, win flag.
    static void Seed(int match, int side, int participant, int stat, int result = 0, int won = -1) {
        MatchCell(match, side, Participant) = participant;
        MatchCell(match, side, SeedStat) = stat;
        MatchCell(match, side, MatchResult) = result;
        MatchCell(match, side, WinFlag) = won;
    }

    static void SelectBrackets(std::initializer_list<int> brackets) {
        for (ReportListItem& item : reportForm.Lists[ReportSessionList]) {
            item.Selected = false;
            for (int b : brackets) item.Selected = item.Selected || item.Value == b;
        }
    }

    std::string RunToFile(int reportType) {
        program.ReportType = reportType;
        program.PrintToPrinter = 0;
        program.PrintToFile = 1;
        const std::string path = DataFile("report.txt");
        services.ExpectFile(path);
        services.ExpectBox(kit::IdOk, "is done");
        RunReport();
        EXPECT_TRUE(services.AllUsed());
        return ReadBytes(path);
    }

    // The printed pages, each line ended by CR LF and each page after the first begun by a form-feed line.
    std::string RunToPrinter(int reportType) {
        program.ReportType = reportType;
        program.PrintToPrinter = 1;
        program.PrintToFile = 0;
        program.PrintCopies = 1;
        services.ExpectBox(kit::IdNo, "Conserve paper");
        RunReport();
        EXPECT_TRUE(services.AllUsed());
        std::string text;
        for (std::size_t p = 0; p < printer.Pages.size(); ++p) {
            if (p > 0) text += "\f\r\n";
            for (const std::string& line : printer.Pages[p]) text += line + "\r\n";
        }
        return text;
    }

    FakePrinter printer;
    RecordingReportView view;
};

TEST_F(BracketReports, TheSummaryMatchesTheGoldenFile) {
    const auto grid = league.BracketMatchGrid;
    ExpectMatchesGolden("brackets_summary.txt", RunToFile(18));
    // Only the table is read: nothing of the brackets changes.
    EXPECT_EQ(BracketSetting(2, CurrentRound), 2);
    EXPECT_EQ(league.BracketMatchGrid, grid);
}

TEST_F(BracketReports, TheSummaryOnPaperWithTheMarginMatchesTheGoldenFile) {
    // Before the first week, with the bracket of three won by TEAM 2.
    view.Margin = true;
    league.WeeksProcessed = 0;
    BracketSetting(3, WinnerIndex) = TeamRow(2);
    ExpectMatchesGolden("brackets_summary_printer_margin.txt", RunToPrinter(18));
}

TEST_F(BracketReports, TheDetailsOfTheChosenBracketsMatchTheGoldenFile) {
    // Bracket 1 seeded, bracket 2 with its byes and played round; bracket 3 is not chosen.
    SelectBrackets({1, 2});
    const auto grid = league.BracketMatchGrid;
    ExpectMatchesGolden("bracket_details.txt", RunToFile(19));
    EXPECT_EQ(league.BracketMatchGrid, grid) << "the bracket loaded before the report is loaded again";
    EXPECT_EQ(view.ProgressBar, (std::vector<bool>{true, false}));
}

TEST_F(BracketReports, TheDetailsOnPaperBreakPagesInsideABracketWithTheMarginAndMatchTheGoldenFile) {
    // Short pages: bracket 2 runs onto a second page in round 2, where the settings block does not come again,
    // and bracket 3 starts a page with its settings; the margin is 11 places at 9 points.
    view.Margin = true;
    printer.PaperHeight = 5700;
    SelectBrackets({2, 3});
    const std::string printed = RunToPrinter(19);
    ExpectMatchesGolden("bracket_details_printer_margin.txt", printed);
    EXPECT_EQ(printer.FontSizes.back(), 9);
    EXPECT_EQ(reportEngine.FittedMarginWidth, 11);
}

TEST_F(BracketReports, NothingToReportShowsTheMissingSelectionsMessage) {
    // No bracket chosen: blank lines only, then the message.
    SelectBrackets({});
    program.ReportType = 19;
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    std::string blanks;
    for (int i = 0; i < 4 * 2; ++i) blanks += "\r\n";
    EXPECT_EQ(view.Text, blanks) << "two blank lines for each of the four brackets of the list";

    // A league without brackets: its list's single entry names no bracket, and the summary prints no header.
    league.BracketCount = 0;
    reportForm.Lists[ReportSessionList] = MakeReportBracketItems();
    SelectBrackets({1});
    for (int type : {18, 19}) {
        program.ReportType = type;
        services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
        RunReport();
        EXPECT_TRUE(services.AllUsed()) << type;
        EXPECT_EQ(view.Text.find("BRACKET"), std::string::npos) << type;
    }
}

TEST_F(BracketReports, CodesOutsideTheNameTableShowNoName) {
    // A damaged file: a slot and a winner beyond the name table.
    BracketSetting(1, WinnerIndex) = 9999;
    MatchCell(1, 0, Participant) = 5000;
    WriteBracketMatches(1);
    const std::string summary = RunToFile(18);
    EXPECT_NE(summary.find("Not Started       $20.00" + std::string(22, ' ') + "\r\n"), std::string::npos) << summary;
    SelectBrackets({1});
    const std::string details = RunToFile(19);
    EXPECT_NE(details.find("          1  TBD TBD                   TBD  194 TEAM 4"), std::string::npos) << details;
}

TEST(BracketMoney, WholeCentsWithThousandsSeparators) {
    struct Case {
        int64_t cents;
        const char* text;
    };
    for (const Case& c : {Case{0, "$0.00"}, Case{50, "$0.50"}, Case{1050, "$10.50"}, Case{123456789, "$1,234,567.89"},
                          Case{210000000, "$2,100,000.00"}, Case{-5, "-$0.05"}})
        EXPECT_EQ(DollarsOfCents(c.cents), c.text) << c.cents;
}

}  // namespace
