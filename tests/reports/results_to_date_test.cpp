// The team and bowler results to date: line layouts against golden files, running totals and points worked by
// hand, the session blocks, and the current session's statistics left as they were.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/results_league.h"
#include "reports/results_to_date.h"
#include "support/golden.h"

namespace {

class ResultsToDate : public ResultsLeagueTest {
protected:
    void SetUp() override {
        ResultsLeagueTest::SetUp();
        reportForm.Lists[ReportSessionList] = MakeReportSessionItems();
        reportForm.Lists[ReportAwardList] = MakeReportAwardItems();
        reportForm.Lists[ReportTeamList] = MakeReportTeamItems(5);
        reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
        InitReportNumberFields();
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The first line that begins with the prefix, its trailing blanks removed; empty when none does.
    static std::string LineStarting(const std::string& text, const std::string& prefix) {
        for (const std::string& line : Lines(text))
            if (line.starts_with(prefix)) return line.substr(0, line.find_last_not_of(' ') + 1);
        return "";
    }

    // A bowler's PLAYERS list item selected alone.
    static void SelectPlayer(int name) { Select(ReportPlayerList, {name}); }
};

TEST_F(ResultsToDate, TeamResultsMatchTheGoldenFile) {
    // PIN PALS with an incomplete game; GUTTER GANG with an absentee, a vacancy (unearned pins) and a forfeit;
    // both sessions' blocks in two decimals.
    Select(ReportTeamList, {2, 4});
    Select(ReportSessionList, {1, 2});
    reportForm.EditValues[0] = 2;
    ExpectMatchesGolden("team_results_to_date.txt", RunToFile(5));
}

TEST_F(ResultsToDate, BowlerResultsMatchTheGoldenFile) {
    // CARL CRUZ: an incomplete game in week 2, the statistics reset at week 4; no decimals.
    SelectPlayer(Bowler(2, 1));
    Select(ReportSessionList, {1, 2});
    reportForm.EditValues[0] = 0;
    ExpectMatchesGolden("bowler_results_to_date.txt", RunToFile(12));
}

TEST_F(ResultsToDate, BowlerResultsWithTeamNamesMatchTheGoldenFile) {
    // A substitute, an absentee and a bowler whose team forfeits; the team label in the header, three decimals.
    Select(ReportPlayerList, {51, Bowler(4, 2)});
    Select(ReportSessionList, {2});
    reportForm.IncludeTeamName = 1;
    reportForm.EditValues[0] = 3;
    ExpectMatchesGolden("bowler_results_to_date_team_names.txt", RunToFile(12));
}

TEST_F(ResultsToDate, TeamRunningTotalsAndPointsAreWorkedByHand) {
    // Points lost as the week computation gives them: every bowler's possible points (3 games of 2 and a series
    // of 0) for each of the two lineup positions, the team's 3 x 1 + 1, and 2 points for high game: 18 a week.
    league.MatchPointOptions = {1, 1};
    league.PointsPerGamePlayer = 2;
    league.PointsPerSeriesPlayer = 0;
    league.HighGamePoints = -2;
    Select(ReportTeamList, {1});
    const std::string text = RunToFile(5);
    // Week 1: 168 175 164 and 173 180 169; handicap 18 each. Week 2: 171 178 167 and SUE SUBB's 170 181 166
    // with handicap 12. Won 2 and 3 of 18.
    EXPECT_EQ(LineStarting(text, " 1#"),
              " 1#PIN PALS              2.0 16.0    1  341   36  377  1029   6    2.0   16.0");
    EXPECT_EQ(LineStarting(text, " 2 "),
              " 2 SPLIT ENDS            3.0 15.0    1  341   30  371  2062  12    5.0   31.0");
    EXPECT_EQ(LineStarting(text, "                                   SUM"),
              "                                   SUM 1029    0 1029");
    // Week 4 starts session 2 and its running totals: 177 184 173 and 182 189 178, 1.5 points won.
    EXPECT_EQ(LineStarting(text, " 4#"),
              " 4#PIN PALS              1.5 16.5    1  359   36  395  1083   6    1.5   16.5");
}

TEST_F(ResultsToDate, BowlerRunningAveragesCountEarnedPinsOnly) {
    SelectPlayer(Bowler(2, 1));
    Select(ReportSessionList, {1});
    const std::string text = RunToFile(12);
    // Week 2's second game (188) is incomplete: it shows but leaves the running pins and games; 4 points of 4
    // won a week.
    EXPECT_EQ(LineStarting(text, " 2 "), " 2    1  181  546   895   5 179.0   0    4.0    4.0");
    EXPECT_EQ(LineStarting(text, "      2*"), "      2* 188");
    // Week 3: 1,450 pins in 8 games, the average cut to 181.
    EXPECT_EQ(LineStarting(text, " 3 "), " 3    1  184  555  1450   8 181.0   0    6.0    6.0");
    // The session's game averages of earned pins: (178 + 181 + 184) / 3, (185 + 191) / 2, (174 + 177 + 180) / 3.
    EXPECT_EQ(LineStarting(text, "AVG"), "AVG   1  181                                        EARNED ONLY");
    EXPECT_EQ(LineStarting(text, "      2  188"), "      2  188                                        SESSION 1");
    EXPECT_EQ(LineStarting(text, "      3  177"), "      3  177");
    // The session block after week 3, the last of session 1; session 2 is not chosen, so week 5 has none.
    EXPECT_NE(text.find("SUMMARY STATISTICS FOR SESSION 1"), std::string::npos);
    EXPECT_EQ(text.find("SUMMARY STATISTICS FOR SESSION 2"), std::string::npos);
}

// The session block follows a session's last week for every chosen bowler with a record in the session, whether or
// not the bowler bowled that week; a session without the bowler's record has none. SAM SPARE takes CARL CRUZ's
// place in the weeks he misses. His game averages of earned pins: weeks 1 and 2 of session 1 give (178 + 181) / 2,
// 185 (week 2's 188 is incomplete) and (174 + 177) / 2; weeks 1 to 3 give 181, 188 and 177 as in the golden file;
// week 4 alone gives 187, 194 and 183; weeks 4 and 5 give 188, 195 and 184.
TEST_F(ResultsToDate, ABowlerWhoMissedASessionsLastWeekStillGetsItsBlock) {
    const auto missedBy = [](int name, std::vector<int> weeks) {
        return [name, weeks] {
            for (int week : weeks)
                results_league::WriteEntry(week, 2, 1, {name, PlayerSubstitute, 20, 1, 150, 150, 150});
        };
    };
    struct Case {
        const char* Name;
        std::function<void()> Change;
        int Bowler;
        // What the report holds, in this order.
        std::vector<std::string> Pieces;
        std::vector<std::string> Absent;
    };
    const std::string carl1 = "SUMMARY STATISTICS FOR SESSION 1\r\n-----------------------------------\r\n";
    const Case cases[] = {
        {"CARL CRUZ missed week 3, the last of session 1",
         missedBy(52, {3}),
         Bowler(2, 1),
         {" 2    1  181", "AVG   1  179", "      2  185", "SESSION 1", "      3  175", carl1, "1809  Total Pins",
          "PAGE 2", " 4#   1  187", "AVG   1  188", "SESSION 2", "1206  Total Pins"},
         {"\r\n 3 "}},
        {"CARL CRUZ missed week 5, the last processed",
         missedBy(52, {5}),
         Bowler(2, 1),
         {"AVG   1  181", "SESSION 1", "1809  Total Pins", " 4#   1  187", "AVG   1  187", "      2  194", "SESSION 2",
          "      3  183", "SUMMARY STATISTICS FOR SESSION 2", "1206  Total Pins"},
         {"\r\n 5 ", "PAGE 3"}},
        {"CARL CRUZ missed session 1 whole",
         missedBy(52, {1, 2, 3}),
         Bowler(2, 1),
         {" 4#   1  187", "AVG   1  188", "SESSION 2", "1206  Total Pins"},
         {"SESSION 1", "\r\n 1#", "\r\n 2 ", "\r\n 3 "}},
        {"SUE SUBB bowled week 2 only",
         [] {},
         51,
         {" 2    1  170", "AVG   1  170", "      2  181", "SESSION 1", "      3  166",
          "SUMMARY STATISTICS FOR SESSION 1", "510  Total Pins"},
         {"SESSION 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        results_league::BuildResultsLeague();
        reportForm.Lists[ReportSessionList] = MakeReportSessionItems();
        reportForm.Lists[ReportAwardList] = MakeReportAwardItems();
        reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
        InitReportNumberFields();
        c.Change();
        SelectPlayer(c.Bowler);
        Select(ReportSessionList, {1, 2});
        reportForm.EditValues[0] = 0;
        const std::string text = RunToFile(12);
        std::size_t at = 0;
        for (const std::string& piece : c.Pieces) {
            const std::size_t found = text.find(piece, at);
            if (found == std::string::npos) {
                ADD_FAILURE() << "\"" << piece << "\" is missing after what came before it in\n" << text;
                break;
            }
            at = found + piece.size();
        }
        for (const std::string& piece : c.Absent) EXPECT_EQ(text.find(piece), std::string::npos) << piece;
    }
}

// So does a team's: PIN PALS has a bye in week 3, the last week of session 1.
TEST_F(ResultsToDate, ATeamWithAByeInASessionsLastWeekStillGetsItsBlock) {
    sheet_league::WriteWeek(3, {1, 4}, {2, 1});
    Select(ReportTeamList, {2});
    Select(ReportSessionList, {1, 2});
    const std::string text = RunToFile(5);
    const std::size_t week2 = text.find("\r\n 2 ");
    const std::size_t block1 = text.find("SUMMARY STATISTICS FOR SESSION 1");
    const std::size_t week4 = text.find("\r\n 4#");
    ASSERT_NE(week2, std::string::npos);
    ASSERT_NE(block1, std::string::npos);
    ASSERT_NE(week4, std::string::npos);
    EXPECT_LT(week2, block1);
    EXPECT_LT(block1, week4);
    EXPECT_EQ(text.find("\r\n 3 "), std::string::npos);
    EXPECT_NE(text.find("SUMMARY STATISTICS FOR SESSION 2", week4), std::string::npos);
}

TEST_F(ResultsToDate, CurrentStatisticsStayAsTheyWereAlsoWhenASessionCannotBeRead) {
    // An unsaved change of the current session shows in its block and survives the run.
    league.StatTable[Team(1)][StatHighScratchGame] = 499;
    const StatTableType before = league.StatTable;
    Select(ReportTeamList, {1});
    Select(ReportSessionList, {1, 2});
    const std::string text = RunToFile(5);
    EXPECT_NE(text.find("499.0  High Scratch Game"), std::string::npos);
    EXPECT_EQ(league.StatTable, before);

    // The statistics file gone: the read's error box, and the current table is still untouched.
    std::filesystem::remove(LeagueFileWritePath(".DT2"));
    std::filesystem::create_directory(LeagueFileWritePath(".DT2"));
    program.ReportType = 5;
    program.PrintToFile = 0;
    services.ExpectBox(kit::IdOk, "DT2 read");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(league.StatTable, before);
}

TEST_F(ResultsToDate, NothingSelectedOrOnlyAVacancyReportsNothing) {
    league.NameTable[Bowler(3, 2)] = FixedText("*VACANCY*", 20);
    reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
    for (int type : {5, 12}) {
        Select(ReportPlayerList, {Bowler(3, 2)});
        Select(ReportTeamList, {0});
        program.ReportType = type;
        program.PrintToFile = 0;
        services.ExpectBox(kit::IdOk, "MISSING SELECTIONS");
        RunReport();
    }
    EXPECT_TRUE(services.AllUsed());
}

TEST(SessionSummary, PrintsTheSessionAndARule) {
    ResetReportEngine();
    PrintSessionSummary();
    const std::string& text = reportEngine.ScreenReportText;
    EXPECT_NE(text.find("SUMMARY STATISTICS FOR SESSION"), std::string::npos);
    EXPECT_NE(text.find(std::string(35, '-') + "\r\n"), std::string::npos);
}

}  // namespace
