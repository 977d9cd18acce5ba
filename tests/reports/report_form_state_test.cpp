// The report form's lists as they are filled, and its number fields, without the form.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/report_form_state.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

namespace {

// Checks the report form's list entries and number limits by calling the functions behind them
// directly. The list tests write the counts and names they need into the shared league, call a
// Make function and compare the returned items, mostly as bare texts or values through the two
// helpers, which keep the items' order. The lists follow the league as it stands at the call, so a
// test can change one count and ask again. The number test also works on reportForm and follows
// the beeps counted in services.
std::vector<std::string> Texts(const std::vector<ReportListItem>& items) {
    std::vector<std::string> texts;
    for (const ReportListItem& item : items) texts.push_back(item.Text);
    return texts;
}

std::vector<int32_t> Values(const std::vector<ReportListItem>& items) {
    std::vector<int32_t> values;
    for (const ReportListItem& item : items) values.push_back(item.Value);
    return values;
}

class ReportLists : public LeagueTest {};

TEST_F(ReportLists, WeeksRunFromTheStartWeekToTheLastProcessedOrShowTheProcessedCount) {
    // A processed count below the start week gives one item with that count, not an empty list:
    // start 5 with 4 processed gives "04".
    struct Case {
        int start, processed;
        std::vector<std::string> texts;
    } cases[] = {{1, 0, {"00"}}, {1, 3, {"01", "02", "03"}}, {9, 12, {"09", "10", "11", "12"}}, {5, 4, {"04"}}};
    for (const Case& c : cases) {
        league.StartWeek = c.start;
        league.WeeksProcessed = c.processed;
        EXPECT_EQ(Texts(MakeReportWeekItems()), c.texts) << c.start << " " << c.processed;
    }
    // The league still holds the loop's last case, so the single item carries 4 as its value.
    EXPECT_EQ(Values(MakeReportWeekItems()), std::vector<int32_t>{4});
}

TEST_F(ReportLists, SessionsAndBracketsAreTwoDigitNumbers) {
    league.SessionCount = 1;
    EXPECT_EQ(Texts(MakeReportSessionItems()), std::vector<std::string>{"01"});
    league.SessionCount = 3;
    EXPECT_EQ(Texts(MakeReportSessionItems()), (std::vector<std::string>{"01", "02", "03"}));
    // A count of zero still gives one bracket, "01".
    league.BracketCount = 0;
    EXPECT_EQ(Texts(MakeReportBracketItems()), std::vector<std::string>{"01"});
    league.BracketCount = 120;
    const std::vector<ReportListItem> brackets = MakeReportBracketItems();
    ASSERT_EQ(brackets.size(), 120u);
    EXPECT_EQ(brackets[0].Text, "01");
    EXPECT_EQ(brackets[98].Text, "99");
    // Two digits are the minimum width: index 99 is bracket 100 and keeps all three.
    EXPECT_EQ(brackets[99].Text, "100");
    EXPECT_EQ(brackets[119].Value, 120);
}

TEST_F(ReportLists, AwardsCarryTheirColumnAndTheThresholdsOfTheCountingStatistics) {
    league.ExtraStatCount = 0;
    std::vector<ReportListItem> awards = MakeReportAwardItems();
    ASSERT_EQ(awards.size(), 18u);
    EXPECT_EQ(awards[1].Text, "Scratch Games Over 200");
    EXPECT_EQ(awards[3].Text, "Scratch Series Over 500");
    EXPECT_EQ(awards[5].Text, "Scratch Series Over 600");
    EXPECT_EQ(awards[17].Value, 17);
    DefineExtraStats({{"A", "a"},
                      {"B", "b"},
                      {"C", "c"},
                      {"D", "d"},
                      {"E", "e"},
                      {"F", "f"},
                      {"G", "g"},
                      {"H", "h"},
                      {"I", "i"},
                      {"J", "j"}});
    league.StatNames[27] = "Tenth Extra";
    awards = MakeReportAwardItems();
    // The ten extras follow the 18 fixed awards, so the last one has index 27, the same index as
    // its name in StatNames.
    ASSERT_EQ(awards.size(), 28u);
    EXPECT_EQ(awards[27].Text, "Tenth Extra");
    EXPECT_EQ(awards[27].Value, 27);
}

TEST_F(ReportLists, TeamsAndPlayersCarryTheirSlotOrNameIndexAndSkipDroppedSlots) {
    UseTwoTeamsAroundADroppedSlot();
    league.SportTerms[5] = "Bowlers";
    for (int name = 1; name <= 9; ++name) league.NameTable[name] = "NAME" + std::to_string(name);
    std::vector<ReportListItem> teams = MakeReportTeamItems(9);
    EXPECT_EQ(Texts(teams),
              (std::vector<std::string>{"SUBSTITUTE BOWLERS", FixedText("NAME1", 20), FixedText("NAME5", 20)}));
    EXPECT_EQ(Values(teams), (std::vector<int32_t>{ReportSubstitutesItem, 1, 3}));
    EXPECT_EQ(MakeReportTeamItems(14)[0].Text, "SUBSTITUTE BOWLERS");
    // The argument decides the first item: 9 and 14 offer the substitutes, 4 shows a prompt.
    EXPECT_EQ(MakeReportTeamItems(4)[0].Text, "SELECT ONE OR MORE TEAMS");
    // Without substitutes the first item's value falls back to 0.
    league.SubCount = 0;
    EXPECT_EQ(MakeReportTeamItems(9)[0].Value, 0);
    league.SubCount = 2;
    // These are name indexes, not slots; the names 1 and 5 used by the teams are absent.
    EXPECT_EQ(Values(MakeReportPlayerItems()), (std::vector<int32_t>{2, 3, 6, 7, 8, 9}));
}

TEST_F(ReportLists, NumberFieldsBeepAndKeepTheirValueOutsideTheirLimits) {
    league.TopAwardCount = 3;
    InitReportNumberFields();
    EXPECT_EQ(ReportNumberCaption(1), "No. Top Awards (1 to 3)");
    // The order matters: a refused text must leave the value that the case before it stored.
    struct Case {
        int field;
        const char* text;
        int value;
        int beeps;
    } cases[] = {{0, "7", 1, 1}, {0, "2.5", 2, 0}, {0, "3", 3, 0}, {0, "-1", 3, 1},
                 {1, "2", 2, 0}, {1, "0", 2, 1},   {1, "x", 2, 1}, {1, "3", 3, 0}};
    int beeps = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(TakeReportNumber(c.field, c.text), c.value) << c.text;
        beeps += c.beeps;
        // The beep count is never reset, so it is compared with a running total.
        EXPECT_EQ(services.Beeps, beeps) << c.text;
    }
    EXPECT_EQ(reportForm.TopAwardsShown, 3);
    reportForm.TopAwardsShown = 2;
    EXPECT_EQ(StandingSheetRanks(), 2);
    reportForm.TopAwardsShown = 0;
    // With 0 shown, the ranks come out as 3, the value TopAwardCount has here.
    EXPECT_EQ(StandingSheetRanks(), 3);
}

}  // namespace
