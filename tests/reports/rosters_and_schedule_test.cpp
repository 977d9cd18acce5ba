// Team rosters and the season schedule against golden files.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/money_league.h"
#include "support/fake_print_device.h"
#include "support/golden.h"

namespace {

// Report 9 prints the items selected in the TEAMS list, so its tests call SelectTeams before
// running. Report 10 runs here with no selection and takes its content from the league and its
// schedule.
class RostersAndSchedule : public MoneyLeagueTest {
protected:
    // The TEAMS list as the form fills it for the report, with the items of the given indices selected.
    static void SelectTeams(int reportType, std::initializer_list<int> items) {
        // The list is built afresh from the league as it stands, so changes such as a new SubCount
        // must come before this call.
        reportForm.Lists[ReportTeamList] = MakeReportTeamItems(reportType);
        // Items are chosen by position in the list, not by team number, and an index past its end
        // is undefined behaviour.
        for (int k : items) reportForm.Lists[ReportTeamList][static_cast<std::size_t>(k)].Selected = true;
    }
};

TEST_F(RostersAndSchedule, RostersOfTheChosenTeamsAndSubstitutesMatchTheGoldenFile) {
    // Item 0 stands for the substitutes, which the roster numbers 0.
    SelectTeams(9, {0, 2, 5, 8});
    const std::string text = RunToFile(9);
    ExpectMatchesGolden("team_rosters.txt", text);
    EXPECT_NE(text.find(" 0 SUBSTITUTE BOWLERS     1 SUE SUBB"), std::string::npos) << text;
}

TEST_F(RostersAndSchedule, RostersWithNothingChosenReportNothing) {
    league.SubCount = 0;
    SelectTeams(9, {0});  // the prompt of a league without substitutes
    program.ReportType = 9;
    services.ExpectBox(kit::IdOk, "You either have not fully defined your report");
    RunReport();
    EXPECT_TRUE(services.AllUsed());
}

TEST_F(RostersAndSchedule, ScheduleMatchesItsGoldenFileAndLeavesTheProcessedWeekLoaded) {
    const std::string text = RunToFile(10);
    ExpectMatchesGolden("season_schedule.txt", text);
    EXPECT_NE(text.find("10-14POSITION"), std::string::npos) << text;
    // A pair without teams keeps its column, so 4-5 still prints under the fourth pair of lanes.
    EXPECT_NE(text.find("   8     1-  8   2-  7    -      4-  5"), std::string::npos) << text;
    EXPECT_NE(text.find("10-18   TBD  "), std::string::npos) << text;
    ReadScheduleWeek(6);
    const auto processed = league.PairingList;
    // PairingList is the shared buffer that ReadScheduleWeek fills. The copy is taken before the
    // second run, so the comparison fails if the report leaves another week's pairings there.
    RunToFile(10);
    EXPECT_EQ(league.PairingList, processed);
}

// A league of nine pairs a week: its schedule takes two sections.
void ScheduleNinePairs() {
    league.PairsPerWeek = 9;
    league.ScheduledWeeks = 3;
    league.WeeksProcessed = 2;
    // Nine pairs need 18 lane slots. Slots 15 to 18 become lanes 35 to 38, the heading of the
    // second section, so the first section takes the seven pairs before them.
    for (int slot = 9; slot <= 18; ++slot) league.LaneTable[slot] = slot + 20;
    money_league::WriteWeek(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    money_league::WriteWeek(2, {18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // A week whose pairings are all zero prints as POSITION, here the last line of each section.
    money_league::WriteWeek(3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(RostersAndSchedule, ScheduleOfNinePairsPrintsTwoSections) {
    ScheduleNinePairs();
    ExpectMatchesGolden("season_schedule_two_sections.txt", RunToFile(10));
}

TEST_F(RostersAndSchedule, ScheduleOnPaperPrintsItsSecondSectionOnASheetOfItsOwnWithoutAHeader) {
    ScheduleNinePairs();
    FakePrinter printer;
    services.PrinterNames = {printer.Name};
    // The lambda holds the printer by reference, so the printer must outlive RunReport.
    services.PrinterSource = [&](const std::string&) { return printer.Attach(); };
    program.ReportType = 10;
    program.PrintToPrinter = 1;
    program.PrintToFile = 0;
    program.PrintCopies = 1;
    reportEngine.PagingAnswer = kit::IdNo;
    RunReport();
    EXPECT_TRUE(services.AllUsed());

    // The sheet is ejected between the sections, not before the first line is printed.
    EXPECT_EQ(printer.Count("NewPage"), 1);
    // A fatal check, because both pages are indexed below.
    ASSERT_EQ(printer.Pages.size(), 2u);
    const auto begins = [](const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; };
    const std::vector<std::string>& first = printer.Pages[0];
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const auto& line) { return begins(line, "PAGE 1"); }));
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [&](const auto& line) { return begins(line, "10-10    1-  2"); }));
    ASSERT_FALSE(printer.Pages[1].empty());
    // The second sheet opens directly with the lane heading, which shows that no PAGE line
    // precedes it.
    EXPECT_TRUE(begins(printer.Pages[1].front(), "WEEK    35& 36  37& 38")) << printer.Pages[1].front();
    EXPECT_TRUE(begins(printer.Pages[1].back(), "10-12POSITION")) << printer.Pages[1].back();
}

}  // namespace
