// The treasurer's report: fees per person, team and report against a golden file, and the FEES statistic.
#include <string>

#include <gtest/gtest.h>

#include "reports/fees_report.h"
#include "reports/money_league.h"
#include "store/league_helpers.h"
#include "support/golden.h"

namespace {

class FeesReport : public MoneyLeagueTest {
protected:
    // Rebuilds the list on every call, so choices from an earlier call are dropped; each number is
    // a zero-based position that must exist in the list, as the index is not checked.
    static void SelectTeams(std::initializer_list<int> items) {
        reportForm.Lists[ReportTeamList] = MakeReportTeamItems(14);
        for (int k : items) reportForm.Lists[ReportTeamList][static_cast<std::size_t>(k)].Selected = true;
    }
};

TEST_F(FeesReport, ChosenTeamsAndSubstitutesMatchTheGoldenFile) {
    SelectTeams({0, 1, 4});
    const std::string text = RunToFile(14);
    ExpectMatchesGolden("treasurers_report.txt", text);
    // Ann paid 5 fees of 12.50 this session; the report total is the sum of the three entries.
    EXPECT_NE(text.find("ANN ADAMS                $62.50"), std::string::npos) << text;
}

TEST_F(FeesReport, TheFeesStatisticIsFoundTrimmedInAnyCase) {
    // Blanks at either end and letter case are ignored, but the whole word must match: "FEE" is
    // too short and "FEESX" too long.
    struct Case {
        const char* abbreviation;
        bool fees;
    } cases[] = {{" fees", true}, {"FEES ", true}, {"Fees", true}, {"FEE  ", false}, {"FEESX", false}};
    for (const Case& c : cases) EXPECT_EQ(IsFeesAbbreviation(c.abbreviation), c.fees) << c.abbreviation;
    EXPECT_EQ(FeesStatColumn(), money_league::FeesColumn);
    // The abbreviation at index 1 is untouched, but a count of 1 stops short of it, so the search
    // gives -1.
    league.ExtraStatCount = 1;
    EXPECT_EQ(FeesStatColumn(), -1);
}

TEST_F(FeesReport, WithoutFeesNothingIsReportedAndWithoutSelectionOnlyTheTotal) {
    league.ExtraStatAbbrevs[1] = "DUES ";
    SelectTeams({1});
    program.ReportType = 14;
    // Registered before the run, so that AllUsed can tell afterwards whether the box came up.
    services.ExpectBox(kit::IdOk, "You either have not fully defined your report");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
    league.ExtraStatAbbrevs[1] = "FEES ";
    // An empty choice also clears team item 1 selected above.
    SelectTeams({});
    const std::string text = RunToFile(14);
    // A zero total prints without a leading zero, as $.00.
    EXPECT_NE(text.find(std::string(32, ' ') + "Total for this report: $.00 "), std::string::npos) << text;
    EXPECT_EQ(text.find("ANN ADAMS"), std::string::npos);
}

}  // namespace
