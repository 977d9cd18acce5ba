// The team and bowler weekly results: line layouts against golden files, forfeits, byes and the records listed.
#include <string>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/results_league.h"
#include "support/golden.h"

namespace {

class WeeklyResults : public ResultsLeagueTest {
protected:
    void SetUp() override {
        ResultsLeagueTest::SetUp();
        reportForm.Lists[ReportWeekList] = MakeReportWeekItems();
        reportForm.Lists[ReportTeamList] = MakeReportTeamItems(4);
        league.ShowExtraStatAwards = 0;
    }
};

TEST_F(WeeklyResults, TeamResultsMatchTheGoldenFile) {
    // Week 2 with a substitute and an incomplete game, week 5 with a forfeit.
    Select(ReportWeekList, {2, 5});
    Select(ReportTeamList, {1, 2, 4});
    ExpectMatchesGolden("team_weekly_results.txt", RunToFile(4));
}

TEST_F(WeeklyResults, TeamResultsWithExtraStatisticsMatchTheGoldenFile) {
    league.ShowExtraStatAwards = 1;
    league.ExtraStatNames[0] = FixedText("Strikes", 20);
    Select(ReportWeekList, {4});
    Select(ReportTeamList, {1});
    const std::string text = RunToFile(4);
    ExpectMatchesGolden("team_weekly_results_extra.txt", text);
    // A half point shows its fraction.
    EXPECT_NE(text.find("ALLEY CATS RESULTS. THEY WON 1.5 AGAINST PIN PALS"), std::string::npos);
}

TEST_F(WeeklyResults, BowlerResultsMatchTheGoldenFile) {
    Select(ReportWeekList, {2, 3});
    reportForm.IncludeTeamName = 1;
    ExpectMatchesGolden("bowler_weekly_results.txt", RunToFile(11));
}

TEST_F(WeeklyResults, BowlerResultsListVacanciesAndAbsenteesOnlyWithCreditForUnearnedPins) {
    Select(ReportWeekList, {3, 5});
    const std::string without = RunToFile(11);
    EXPECT_EQ(without.find("ABSENT"), std::string::npos);
    EXPECT_EQ(without.find("GUS GRAY"), std::string::npos);
    league.CreditUnearnedPins = 2;
    const std::string with = RunToFile(11);
    EXPECT_NE(with.find("ABSENT"), std::string::npos);
    EXPECT_NE(with.find("GUS GRAY"), std::string::npos);
    // The forfeit of week 5 is never listed: HAL HILL appears only for week 3.
    EXPECT_EQ(with.find("HAL HILL"), with.rfind("HAL HILL"));
}

TEST_F(WeeklyResults, OnlyThePromptOrAnUnscheduledTeamReportsNothing) {
    Select(ReportWeekList, {1});
    Select(ReportTeamList, {0});
    program.ReportType = 4;
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    RunReport();
    // A team left out of the week's pairings gets no page.
    league.PairsPerWeek = 1;
    Select(ReportTeamList, {3});
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
}

}  // namespace
