// The average list: teams, players (with and without their team) and substitutes against golden files.
#include <string>

#include <gtest/gtest.h>

#include "reports/money_league.h"
#include "support/golden.h"

namespace {

// Runs report type 13 on the shared league fixture and checks the text it produces. The report
// form's fields select the group, the team column and the number of decimals, and they keep their
// values between runs, so a test sets what it depends on before each run. Whole reports are
// compared with golden files, while single lines are searched for where only one rule matters.
class AverageList : public MoneyLeagueTest {};

TEST_F(AverageList, EachGroupAndDecimalCountMatchesItsGoldenFile) {
    struct Case {
        int choice;
        int includeTeam;
        int decimals;
        const char* golden;
    } cases[] = {
        {0, 0, 1, "average_list_teams.txt"},
        {1, 1, 2, "average_list_players_with_team.txt"},
        {1, 0, 0, "average_list_players.txt"},
        {2, 0, 3, "average_list_substitutes.txt"},
    };
    for (const Case& c : cases) {
        reportForm.ReportOnChoice = c.choice;
        reportForm.IncludeTeamName = c.includeTeam;
        reportForm.EditValues[0] = c.decimals;
        ExpectMatchesGolden(c.golden, RunToFile(13));
    }
}

TEST_F(AverageList, AverageIsRecomputedWithDecimalsExceptWithoutGames) {
    reportForm.ReportOnChoice = 2;
    reportForm.EditValues[0] = 2;
    const std::string text = RunToFile(13);
    // Sue: 514 pins in 3 games; Sam has no games and keeps his stored average.
    EXPECT_NE(text.find("    3      514   171.33     31.20"), std::string::npos) << text;
    // Without games there is no quotient to compute, so the stored 130 is printed.
    EXPECT_NE(text.find("    0        0   130.00      0.00"), std::string::npos) << text;
    reportForm.EditValues[0] = 0;
    // Only the decimals changed. The two columns shorten differently: 514 / 3 = 171.33 is expected
    // as 172, but 31.20 as 31.
    EXPECT_NE(RunToFile(13).find("    3      514      172        31"), std::string::npos);
}

TEST_F(AverageList, DroppedTeamsAreLeftOutAndNoSubstitutesReportNothing) {
    league.RosterTable[2][1] = league.RosterTable[2][0];  // slot 2 dropped
    reportForm.ReportOnChoice = 1;
    const std::string text = RunToFile(13);
    EXPECT_EQ(text.find("DEB DIAZ"), std::string::npos);
    EXPECT_NE(text.find("GUS GRAY"), std::string::npos);
    league.SubCount = 0;
    reportForm.ReportOnChoice = 2;
    program.ReportType = 13;
    program.PrintToFile = 0;
    // The expected box must be queued before the report runs; AllUsed then proves that it really
    // appeared.
    services.ExpectBox(kit::IdOk, "You either have not fully defined your report");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
}

}  // namespace
