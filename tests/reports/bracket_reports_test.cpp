// The bracket reports: the summary and the details against golden files (to a text file, and on paper with the
// margin and a page break inside a bracket), byes, TBD slots, a played round, money in whole cents, and the
// selections that print nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/bracket_report_league.h"
#include "reports/bracket_reports.h"
#include "support/golden.h"

using namespace bracket;

namespace {

using BracketReports = BracketReportLeague;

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
    printer.PaperHeight = 5540;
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
    EXPECT_NE(details.find("          1 TBD  TBD                  TBD   194 TEAM 4"), std::string::npos) << details;
}

// "TBD" is a text: it starts at its column (stat 13 and 44, name 18 and 49, result 39 and 70), where a number ends
// at the column's last place.
TEST_F(BracketReports, TbdStartsAtItsColumnAndNumbersEndAtTheirsInTheDetails) {
    SelectBrackets({1});
    const std::string details = RunToFile(19);
    std::vector<std::string> matchLines;
    for (std::size_t start = 0; start < details.size();) {
        std::size_t end = details.find("\r\n", start);
        if (end == std::string::npos) end = details.size();
        const std::string line = details.substr(start, end - start);
        if (line.size() > 12 && line.substr(0, 10) == std::string(10, ' ') && line[10] != ' ')
            matchLines.push_back(line);
        start = end + 2;
    }
    ASSERT_FALSE(matchLines.empty()) << details;
    int tbdFields = 0;
    for (const std::string& line : matchLines) {
        for (int column : {13, 39, 44, 70}) {
            const std::string field = line.substr(static_cast<std::size_t>(column - 1), 4);
            if (field.find("TBD") != std::string::npos) {
                EXPECT_EQ(field, "TBD ") << column << " in \"" << line << "\"";
                ++tbdFields;
            } else {
                EXPECT_NE(field.back(), ' ')
                    << "a number ends at its column's last place: " << column << " in \"" << line << "\"";
            }
        }
    }
    EXPECT_GT(tbdFields, 0);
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
