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
#include "store/award_log.h"
#include "store/whole_file.h"
#include "support/golden.h"
#include "weekly/award_text.h"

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

// A player whose name begins another's: each line goes to the one whole name it begins with, whatever award words
// follow it, so with both players chosen every line prints once.
TEST_F(SpecialAwards, ANameThatBeginsAnotherTakesOnlyItsOwnLines) {
    league.NameTable[Bowler(2, 1)] = FixedText("ANN", 20);
    reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
    WriteBytes(LeagueFileWritePath(".DT7"),
               "ANN ADAMS bowled a 234 game in week 1.\r\n"
               "ANN bowled a 201 game in week 1.\r\n"
               "ANN ADAMS with a 190 average bowled 250 in week 1.\r\n"
               "ANN earned a Triple Score Award in week 1.\r\n"
               "ANN ADAMS earned a Triple Score Award in week 1.\r\n"
               "ANN 222 triple in week 1.\r\n"
               "ANNE ADAMS bowled a 199 game in week 1.\r\n");
    Select(ReportWeekList, {1});
    Select(ReportPlayerList, {Bowler(1, 1), Bowler(2, 1)});
    reportForm.IncludeTeamName = 1;
    const std::string text = RunToFile(8, {"Special Awards Sort"});
    const auto count = [&text](const std::string& piece) {
        std::size_t found = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("ANN ADAMS [ALLEY CATS] bowled a 234 game"), 1u) << text;
    EXPECT_EQ(count("ANN ADAMS with a 190 average [ALLEY CATS] bowled 250"), 1u) << text;
    EXPECT_EQ(count("ANN ADAMS earned a Triple Score Award"), 1u) << text;
    EXPECT_EQ(count("ANN [PIN PALS] bowled a 201 game"), 1u) << text;
    EXPECT_EQ(count("ANN earned a Triple Score Award"), 1u) << text;
    EXPECT_EQ(count("ANN 222 triple"), 1u) << text;
    EXPECT_EQ(count("ANNE"), 0u) << text;
    EXPECT_EQ(count("[PIN PALS]"), 1u) << "no line of ANN ADAMS under the other player's team";
}

// The log keeps the words the sport had when each award was logged: a later change of the sport's words in the
// sports editor must not take a player's earlier lines away, nor give them to a player whose name begins theirs.
// A name kept with a leading blank is logged with it, and only its own lines are its.
TEST_F(SpecialAwards, EarlierLinesStayTheirPlayersAfterTheSportsWordsChange) {
    league.NameTable[Bowler(2, 1)] = FixedText("ANN", 20);
    league.NameTable[Bowler(3, 1)] = FixedText(" ANN", 20);
    reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
    WriteBytes(LeagueFileWritePath(".DT7"),
               "ANN ADAMS bowled a 234 game in week 1.\r\n"
               "ANN ADAMS bowled highest pins (57) over average in week 1.\r\n"
               "ANN rolled a 201 game in week 1.\r\n"
               "ANN ADAMS with a 190 average bowled 250 in week 1.\r\n"
               "ANN ADAMS earned a Triple Score Award in week 1.\r\n"
               " ANN rolled a 210 game in week 1.\r\n"
               "ANNE ADAMS bowled a 199 game in week 1.\r\n");
    league.SportTerms[2] = "Delivered";
    Select(ReportWeekList, {1});
    struct Case {
        int player;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Bowler(1, 1),
         {"ANN ADAMS bowled a 234 game in week 1.", "ANN ADAMS bowled highest pins (57) over average in week 1.",
          "ANN ADAMS with a 190 average bowled 250 in week 1.", "ANN ADAMS earned a Triple Score Award in week 1."}},
        {Bowler(2, 1), {"ANN rolled a 201 game in week 1."}},
        {Bowler(3, 1), {" ANN rolled a 210 game in week 1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        Select(ReportPlayerList, {c.player});
        const std::string text = RunToFile(8, {"Special Awards Sort"});
        std::vector<std::string> printed;
        for (const std::string& line : SplitLogLines(text))
            if (line.find(" in week ") != std::string::npos) printed.push_back(line.substr(0, line.rfind('(')));
        EXPECT_EQ(printed, c.lines) << text;
    }
}

// Awards logged by the week computation for a name with a leading blank (the teams editor keeps it) are that
// player's, beside another player's.
TEST_F(SpecialAwards, AwardsLoggedForANameWithALeadingBlankAreReported) {
    league.NameTable[Bowler(1, 1)] = FixedText(" ZED ZORN", 20);
    league.NameTable[Bowler(1, 2)] = FixedText("YVES YARD", 20);
    reportForm.Lists[ReportPlayerList] = MakeReportPlayerItems();
    WriteBytes(LeagueFileWritePath(".DT7"), "");
    for (int player : {Bowler(1, 1), Bowler(1, 2)}) LogSpecialAward(TrimmedName(player) + " bowled a 250 game", 1);
    Select(ReportWeekList, {1});
    Select(ReportPlayerList, {Bowler(1, 1), Bowler(1, 2)});
    const std::string text = RunToFile(8, {"Special Awards Sort"});
    std::vector<std::string> printed;
    for (const std::string& line : SplitLogLines(text))
        if (line.find(" in week ") != std::string::npos) printed.push_back(line.substr(0, line.rfind('(')));
    const std::vector<std::string> expected = {" ZED ZORN bowled a 250 game in week 1.",
                                               "YVES YARD bowled a 250 game in week 1."};
    EXPECT_EQ(printed, expected) << text;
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
