// The special individual awards: line layouts against golden files, week and name matching, and the log's
// consolidation as a property (the same lines, sorted, the file replaced whole).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/results_league.h"
#include "reports/special_awards.h"
#include "store/whole_file.h"
#include "support/golden.h"

namespace {

class SpecialAwards : public ResultsLeagueTest {
protected:
    void SetUp() override {
        ResultsLeagueTest::SetUp();
        reportForm.Lists[ReportWeekList] = MakeReportWeekItems();
        reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
        // The log's week 50 is past the season; the list offers it so that week 5 can be told from it.
        reportForm.Lists[ReportWeekList].push_back({"50", 50, false});
    }
    std::string Log() { return ReadBytes(LeagueFileWritePath(".DT7")); }
};

TEST_F(SpecialAwards, AwardsWithTeamNamesMatchTheGoldenFile) {
    Select(ReportWeekList, {1, 2, 5});
    Select(ReportPlayerList, {Bowler(1, 1), Bowler(2, 1), Bowler(4, 2), 51});
    reportForm.IncludeTeamName = 1;
    const std::string text = RunToFile(8, {"Special Awards Sort"});
    ExpectMatchesGolden("special_awards_team_names.txt", text);
    // ANN is not ANNE; the triple line without the bowled word has no label.
    EXPECT_EQ(text.find("ANNE ADAMS"), std::string::npos);
    EXPECT_NE(text.find("CARL CRUZ 222 triple in week 5."), std::string::npos);
}

TEST_F(SpecialAwards, WeekFiveAndWeekFiftyAreToldApart) {
    Select(ReportPlayerList, {Bowler(1, 1)});
    Select(ReportWeekList, {50});
    std::string text = RunToFile(8, {"Special Awards Sort"});
    EXPECT_NE(text.find("in week 50."), std::string::npos);
    EXPECT_EQ(text.find("in week 5."), std::string::npos);
    Select(ReportWeekList, {5});
    text = RunToFile(8, {"Special Awards Sort"});
    EXPECT_NE(text.find("in week 5.(10-06-26)"), std::string::npos) << text;
    EXPECT_EQ(text.find("in week 50."), std::string::npos);
}

TEST_F(SpecialAwards, ConsolidationKeepsEveryLineAndSortsThem) {
    // A log of 1000 lines in a scrambled order, some equal.
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back("NAME " + std::to_string((i * 7919) % 313) + " bowled " + std::to_string(i % 50) + " in week " +
                        std::to_string(i % 26 + 1) + ".");
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteBytes(LeagueFileWritePath(".DT7"), bytes);
    ConsolidateSpecialAwards();
    const std::vector<std::string> after = SplitLogLines(Log());
    std::vector<std::string> expected = lines;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Log().size(), bytes.size());
    // No temporary file is left beside the log.
    EXPECT_TRUE(ReadBytes(LeagueFileWritePath(".DT7") + ".tmp").empty());
}

TEST_F(SpecialAwards, AMissingLogIsReportedAndNothingIsWritten) {
    std::remove(LeagueFileWritePath(".DT7").c_str());
    services.ExpectBox(kit::IdOk, "(E29) special award sorting");
    ConsolidateSpecialAwards();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_TRUE(Log().empty());
}

}  // namespace
