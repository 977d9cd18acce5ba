// The weekly standing sheet: its line layouts against golden files, and the pieces it is made of.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "reports/report_text.h"
#include "reports/sheet_league.h"
#include "reports/standing_sheet.h"
#include "store/statistics_file.h"
#include "support/fake_print_device.h"
#include "support/golden.h"
#include "support/report_to_file.h"

namespace {

TEST(StandingSheetBulletin, BreaksAtBlanksAndCutsAWordLongerThanALine) {
    const std::string word70(70, 'W');
    const std::string sixtyFour = std::string(30, 'a') + " " + std::string(33, 'b');
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"short text", {"short text"}},
        // A piece ends at its blank; the blanks after it are dropped.
        {std::string(60, 'x') + " yyyyyyyy   zz", {std::string(60, 'x') + " ", "yyyyyyyy   zz"}},
        // Exactly 64 characters before a blank fit on one line.
        {sixtyFour + " next", {sixtyFour, "next"}},
        {"see " + word70 + " end", {"see ", word70.substr(0, 64), word70.substr(64) + " end"}},
        {word70, {word70.substr(0, 64), word70.substr(64)}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitBulletinLines(c.text), c.lines) << c.text;
}

TEST(StandingSheetText, PicturesRoundHalvesAwayFromZeroOnTheDecimalForm) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    } cases[] = {{58.333332f, 2, "58.33"}, {0.125f, 2, "0.13"}, {62.345f, 2, "62.35"}, {7.25f, 1, "7.3"}, {0, 1, "0.0"},
                 {100, 2, "100.00"},       {-2.5f, 0, "-3"}};
    for (const Case& c : cases) EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text) << c.value;
    std::string line(12, ' ');
    PlaceFieldRight(line, 2, 6, "1.5");
    PlaceField(line, 2, 9, "ABCDEF");
    EXPECT_EQ(line, "     1.5  AB");
}

class StandingSheet : public ReportToFile<SheetLeagueTest> {
protected:
    // The sheet reads the current session's statistics from the file: they are saved before every run.
    std::string RunToFile(int reportType) {
        WriteSessionStatistics(league.CurrentSession);
        return ReportToFile::RunToFile(reportType);
    }
};

TEST_F(StandingSheet, NormalSheetMatchesItsGoldenFile) {
    reportForm.TopAwardsShown = 2;
    const std::string text = RunToFile(1);
    ExpectMatchesGolden("standing_sheet_normal.txt", text);
    // Next week was a position week: its pairings came from the standings and were stored.
    ReadScheduleWeek(4);
    EXPECT_EQ(league.PairingList[1], 2);
    EXPECT_EQ(league.PairingList[2], 1);
    // The loaded week is the processed week again.
    ReadScheduleWeek(3);
    const auto processed = league.PairingList;
    RunToFile(1);
    EXPECT_EQ(league.PairingList, processed);
}

TEST_F(StandingSheet, CondensedSheetMatchesItsGoldenFileAndIgnoresTheOptions) {
    league.ShowLeagueName = league.ShowOfficerNames = league.ShowTeamStandings = 0;
    league.ShowNextWeekSchedule = league.ShowStandardAwards = league.ShowExtraStatAwards = 0;
    league.SeparateAwardsBySex = 1;
    ExpectMatchesGolden("standing_sheet_condensed.txt", RunToFile(2));
}

TEST_F(StandingSheet, CustomSheetMatchesItsGoldenFile) {
    // Sexes apart, one award a name over the whole block, league name and standings left out (so the league
    // average is 0), a match point league (the tenth position is listed) and one rank per class.
    league.SeparateAwardsBySex = 1;
    league.OneAwardPerCategory = 0;
    league.OneAwardOverall = 1;
    league.ShowLeagueName = 0;
    league.ShowTeamStandings = 0;
    league.MatchPointOptions[0] = 1;
    reportForm.TopAwardsShown = 1;
    ExpectMatchesGolden("standing_sheet_custom.txt", RunToFile(17));
}

TEST_F(StandingSheet, WithoutStandardAwardsOnlyMatchPointsAndExtraStatisticsAreListed) {
    league.ShowStandardAwards = 0;
    league.MatchPointOptions[0] = 1;
    std::string text = RunToFile(17);
    EXPECT_EQ(text.find("High Scratch Game"), std::string::npos);
    EXPECT_NE(text.find("Match Points Won"), std::string::npos);
    EXPECT_NE(text.find("Strikes"), std::string::npos);
    // Standard awards only, in a league without match points: the tenth position and the extras are left out.
    league.ShowStandardAwards = 1;
    league.ShowExtraStatAwards = 0;
    league.MatchPointOptions[0] = 0;
    text = RunToFile(17);
    EXPECT_NE(text.find("High Scratch Game"), std::string::npos);
    EXPECT_EQ(text.find("Match Points Won"), std::string::npos);
    EXPECT_EQ(text.find("Strikes"), std::string::npos);
    // Neither: no awards block at all.
    league.ShowStandardAwards = 0;
    text = RunToFile(1);
    EXPECT_EQ(text.find("AWARDS"), std::string::npos);
}

TEST_F(StandingSheet, ScratchLeagueLeavesHandicapBlankAndSkipsHandicapAwards) {
    league.HandicapMethod = 1;
    const std::string text = RunToFile(1);
    EXPECT_EQ(text.find("Handicap"), std::string::npos);
    EXPECT_NE(text.find("  1     4620            75.00"), std::string::npos) << text;
}

TEST_F(StandingSheet, EndOfSeasonGivesNoLaneAndNoSchedule) {
    league.WeeksProcessed = 6;
    league.WeekDates[6] = "10-13-26";
    const std::string text = RunToFile(1);
    EXPECT_NE(text.find("PRESIDENT: " + FixedText("ANN ADAMS", 20) + "\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("SCHEDULE"), std::string::npos);
    EXPECT_NE(text.find("WEEK 6 OF 6  STANDING SHEET  10-13-26"), std::string::npos);
}

TEST_F(StandingSheet, AFirstWeekThatResetTheStatisticsIsNotedAndAOneCharacterBulletinIsLeftOut) {
    league.WeeksProcessed = 1;
    league.BulletinText = " ";
    const std::string normal = RunToFile(1);
    EXPECT_NE(normal.find("     ---TOTAL PINS----  STATISTICS RESET THIS WEEK\r\n"), std::string::npos) << normal;
    EXPECT_EQ(normal.find("Welcome"), std::string::npos);
    EXPECT_NE(RunToFile(2).find("\r\nSTATISTICS RESET THIS WEEK\r\n"), std::string::npos);
}

TEST_F(StandingSheet, OnPaperOfEveryHeightEachSheetBeginsWithItsHeaderNumberedInOrder) {
    // Page heights from a few lines to a whole sheet, one 10-point line (200 units) apart and shifted by a quarter
    // line each time, so that every block's last line (some asking blank lines after them) ends a sheet somewhere.
    FakePrinter printer;
    services.PrinterNames = {printer.Name};
    services.PrinterSource = [&printer](const std::string&) { return printer.Attach(); };
    program.PrintToPrinter = 1;
    program.PrintToFile = 0;
    reportEngine.PagingAnswer = kit::IdNo;
    WriteSessionStatistics(league.CurrentSession);
    for (int type : {1, 2}) {
        for (int height = 3000; height <= 13000; height += 250) {
            printer.PaperHeight = height;
            program.ReportType = type;
            RunReport();
            for (std::size_t p = 0; p < printer.Pages.size(); ++p) {
                const std::vector<std::string>& page = printer.Pages[p];
                const auto first = std::find_if(page.begin(), page.end(),
                                                [](const std::string& line) { return !TrimBlanks(line).empty(); });
                ASSERT_NE(first, page.end()) << "type " << type << ", height " << height << ": sheet " << p + 1;
                EXPECT_TRUE(first->starts_with("P. " + std::to_string(p + 1) + "  SESSION"))
                    << "type " << type << ", height " << height << ": sheet " << p + 1 << " begins \"" << *first
                    << "\"";
            }
        }
    }
}

TEST_F(StandingSheet, NextWeekLaneFollowsTheOfficersTeamOnly) {
    ReadScheduleWeek(5);  // teams 1 v 2 on lanes 7-8, 3 v 4 on lanes 9-10
    EXPECT_EQ(FormatNextWeekLane(Bowler(1, 1)), " IS ON LANE 7");
    EXPECT_EQ(FormatNextWeekLane(Bowler(4, 2)), " IS ON LANE 10");
    EXPECT_EQ(FormatNextWeekLane(51), "");  // a substitute
    EXPECT_EQ(FormatNextWeekLane(-1), "");
    EXPECT_EQ(FormatNextWeekLane(Team(1)), "");  // the team's own name is not searched
    ReadScheduleWeek(6);                         // still TBD
    EXPECT_EQ(FormatNextWeekLane(Bowler(1, 1)), "");
}

}  // namespace
