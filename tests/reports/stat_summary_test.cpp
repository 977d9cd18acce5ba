// The statistical summary against golden files: names on either side, decimals that move the columns, the
// extra statistics pass, and the current session's table left as it was.
#include <string>

#include <gtest/gtest.h>

#include "reports/money_league.h"
#include "support/golden.h"

namespace {

class StatSummary : public MoneyLeagueTest {
protected:
    void SetUp() override {
        MoneyLeagueTest::SetUp();
        league.AwardThresholdTable[0][0] = 200;
        league.AwardThresholdTable[1][0] = 500;
        league.AwardThresholdTable[2][0] = 600;
        reportForm.Lists[ReportSessionList] = MakeReportSessionItems();
    }
    static void SelectSessions(std::initializer_list<int> sessions) {
        for (int s : sessions) reportForm.Lists[ReportSessionList][static_cast<std::size_t>(s - 1)].Selected = true;
    }
};

TEST_F(StatSummary, BothSessionsWithExtraStatisticsAndNamesOnTheLeft) {
    SelectSessions({1, 2});
    league.ShowExtraStatAwards = 1;
    league.NamesOnRight = 0;
    reportForm.EditValues[0] = 1;
    const auto before = league.StatTable;
    const std::string text = RunToFile(3);
    ExpectMatchesGolden("stat_summary_left_extra.txt", text);
    EXPECT_EQ(league.StatTable, before);
    // Session 2 reset its statistics at its start, like session 1 always does.
    EXPECT_NE(text.find("-- SESSION 2 OF 2 STATISTICS"), std::string::npos);
}

TEST_F(StatSummary, NamesOnTheRightAreWholeAndDecimalsMoveTheColumns) {
    SelectSessions({2});
    league.ShowExtraStatAwards = 0;
    league.NamesOnRight = 1;
    reportForm.EditValues[0] = 3;
    const std::string text = RunToFile(3);
    ExpectMatchesGolden("stat_summary_right_three_decimals.txt", text);
    EXPECT_NE(text.find("XAVI YORK           \r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("SESSION 1 OF 2"), std::string::npos);
}

TEST_F(StatSummary, NoSessionChosenReportsNothing) {
    program.ReportType = 3;
    services.ExpectBox(kit::IdOk, "You either have not fully defined your report");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
}

}  // namespace
