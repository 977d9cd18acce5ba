// The statistic rankings: line layouts against golden files, the order of ties, the sessions read beside the
// current one and the games-to-qualify setting kept through the run.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/results_league.h"
#include "reports/stat_rankings.h"
#include "store/statistics_file.h"
#include "support/golden.h"

namespace {

class StatRankings : public ResultsLeagueTest {
protected:
    void SetUp() override {
        ResultsLeagueTest::SetUp();
        reportForm.Lists[ReportSessionList] = MakeReportSessionItems();
        reportForm.Lists[ReportAwardList] = MakeReportAwardItems();
        InitReportNumberFields();
    }
};

TEST_F(StatRankings, BothSessionsOneClassMatchTheGoldenFile) {
    // Session 1 from the file, session 2 from memory with an unsaved change that must show.
    league.ClassCount = 1;
    league.StatTable[Bowler(2, 2)][StatHighScratchGame] = 299;
    Select(ReportSessionList, {1, 2});
    Select(ReportAwardList, {StatHighScratchGame, StatPointsWon, StatCurrentAverage});
    reportForm.EditValues[0] = 0;
    const StatTableType before = league.StatTable;
    ExpectMatchesGolden("stat_rankings_sessions.txt", RunToFile(6));
    EXPECT_EQ(league.StatTable, before);
    EXPECT_EQ(league.GamesToQualify, 3);
}

TEST_F(StatRankings, SexesApartClassesAndTeamNamesMatchTheGoldenFile) {
    // Women and men apart, two classes, substitutes ranked, team labels, the average as pins per game.
    league.SeparateAwardsBySex = 1;
    league.SubsQualify = 1;
    league.NameTable[Bowler(4, 2)] = FixedText("*VACANCY*", 20);
    reportForm.IncludeTeamName = 1;
    Select(ReportSessionList, {2});
    Select(ReportAwardList, {StatCurrentAverage});
    reportForm.EditValues[0] = 2;
    ExpectMatchesGolden("stat_rankings_by_sex.txt", RunToFile(6));
}

TEST_F(StatRankings, EqualValuesKeepTheOrderOfTotalPinsThenOfTheRoster) {
    league.ClassCount = 1;
    for (int name : {Bowler(1, 1), Bowler(1, 2), Bowler(2, 1)}) league.StatTable[name][StatHighScratchGame] = 200;
    league.StatTable[Bowler(1, 2)][StatTotalPins] = 9999;
    league.SortWithHandicap = 0;
    league.SubsQualify = 1;
    Select(ReportSessionList, {2});
    Select(ReportAwardList, {StatHighScratchGame});
    const std::string text = RunToFile(6);
    const auto bob = text.find("BOB BAKER"), ann = text.find("ANN ADAMS"), carl = text.find("CARL CRUZ");
    ASSERT_NE(carl, std::string::npos);
    // BOB BAKER has the most pins; CARL CRUZ (1206 pins) before ANN ADAMS (1140).
    EXPECT_LT(bob, carl);
    EXPECT_LT(carl, ann);
    // A substitute with no games is ranked all the same.
    EXPECT_NE(text.find("SAM SPARE"), std::string::npos);
}

TEST_F(StatRankings, NothingSelectedReportsNothing) {
    Select(ReportSessionList, {2});
    program.ReportType = 6;
    program.PrintToFile = 0;
    services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
}

TEST(GamesToQualifyGuard, PutsTheSettingBackOnEveryExit) {
    league.GamesToQualify = 7;
    {
        GamesToQualifyGuard guard(0);
        EXPECT_EQ(league.GamesToQualify, 0);
    }
    EXPECT_EQ(league.GamesToQualify, 7);
    try {
        GamesToQualifyGuard guard(0);
        throw std::runtime_error("failed half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(league.GamesToQualify, 7);
}

}  // namespace
