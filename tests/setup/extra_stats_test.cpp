// The extra statistics' working copies without the form: loading, widths, deletion, fee texts and the commit.
#include "setup/extra_stats_commit.h"

#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

namespace {

// Exercises the functions that edit a detached copy of the league's extra statistics and write it
// back. The copy is loaded from the global league, changed through the setters or the deletion,
// and reaches the league again through CommitExtraStats, so the tests look at the copy first and
// at league after a commit. Names are held 20 characters wide and abbreviations 5. The fee texts
// and the notice condition are checked without a copy, as tables of cases.
class ExtraStatsCommitTest : public LeagueTest {
protected:
};

TEST_F(ExtraStatsCommitTest, WorkingCopiesHoldTheLeaguesStatisticsThenTheDefaults) {
    DefineExtraStats({{"STRIK", "Strikes"}, {"FEES", "Weekly fees"}});
    const ExtraStatsWorking working = LoadExtraStatsWorking();
    EXPECT_EQ(working.Count, 2);
    // Selected counts from 1 while the arrays count from 0, so 1 means the entry at index 0.
    EXPECT_EQ(working.Selected, 1);
    EXPECT_EQ(working.Abbrevs[1], "FEES ");
    EXPECT_EQ(working.Names[0], "Strikes             ");
    // Entries past Count hold the default texts, not blanks, so raising Count brings up a ready
    // statistic.
    EXPECT_EQ(working.Abbrevs[2], "XSTAT");
    EXPECT_EQ(working.Names[9], "New Extra Stat      ");
}

TEST_F(ExtraStatsCommitTest, TextsAreCutOrPaddedAndAbbreviationsUpperCase) {
    ExtraStatsWorking working = LoadExtraStatsWorking();
    SetExtraStatName(working, 0, "A description of 25 chars");
    SetExtraStatAbbrev(working, 0, "strikes");
    EXPECT_EQ(working.Names[0], "A description of 25 ");
    EXPECT_EQ(working.Abbrevs[0], "STRIK");
    SetExtraStatAbbrev(working, 1, "fees");
    EXPECT_EQ(working.Abbrevs[1], "FEES ");
}

TEST_F(ExtraStatsCommitTest, DeletingMovesTheLaterStatisticsUp) {
    DefineExtraStats({{"AA", "First"}, {"BB", "Second"}, {"CC", "Third"}});
    ExtraStatsWorking working = LoadExtraStatsWorking();
    // Selected 2 is BB at index 1; CC moves from index 2 to 1, and index 2 gets the defaults
    // again.
    working.Selected = 2;
    DeleteSelectedExtraStat(working);
    EXPECT_EQ(working.Count, 2);
    EXPECT_EQ(working.Selected, 2);
    EXPECT_EQ(working.Abbrevs[1], "CC   ");
    EXPECT_EQ(working.Names[1], FixedText("Third", 20));
    EXPECT_EQ(working.Abbrevs[2], "XSTAT");
    EXPECT_EQ(working.Names[2], FixedText("New Extra Stat", 20));

    // The last one deleted: the selection moves to the one before it.
    DeleteSelectedExtraStat(working);
    EXPECT_EQ(working.Count, 1);
    EXPECT_EQ(working.Selected, 1);
    EXPECT_EQ(working.Abbrevs[0], "AA   ");
    EXPECT_EQ(working.Abbrevs[1], "XSTAT");
}

TEST_F(ExtraStatsCommitTest, CommitStoresTextsWithoutQuotesBlanksTheRestAndReadsTheFee) {
    // A leftover beyond the new count, which the commit has to blank.
    league.ExtraStatAbbrevs[4] = "OLD  ";
    ExtraStatsWorking working = LoadExtraStatsWorking();
    working.Count = 2;
    SetExtraStatName(working, 0, "6\" pins");
    SetExtraStatAbbrev(working, 0, "A\"B");
    SetExtraStatAbbrev(working, 1, "FEES");
    CommitExtraStats(working, "2.5");
    EXPECT_EQ(league.ExtraStatCount, 2);
    EXPECT_EQ(league.ExtraStatNames[0], "6_ pins             ");
    EXPECT_EQ(league.ExtraStatAbbrevs[0], "A_B  ");
    // The commit also puts the replaced quote into the working copy, so copy and league agree.
    EXPECT_EQ(working.Abbrevs[0], "A_B  ");
    EXPECT_EQ(league.ExtraStatAbbrevs[1], "FEES ");
    EXPECT_EQ(league.ExtraStatNames[1], "New Extra Stat      ");
    EXPECT_EQ(league.ExtraStatAbbrevs[4], "     ");
    EXPECT_EQ(league.ExtraStatNames[9], std::string(20, ' '));
    EXPECT_FLOAT_EQ(league.WeeklyFee, 2.5f);
    // Text without a number stores 0 instead of keeping the earlier 2.5.
    CommitExtraStats(working, "dollars");
    EXPECT_EQ(league.WeeklyFee, 0.0f);
}

TEST_F(ExtraStatsCommitTest, FeeTexts) {
    struct Case {
        float Fee;
        const char* Text;
    };
    for (const Case& c :
         {Case{2.5f, "2.5"}, Case{0, "0"}, Case{12, "12"}, Case{1234567, "1234567"}, Case{0.25f, "0.25"}})
        EXPECT_EQ(WeeklyFeeText(c.Fee), c.Text) << c.Fee;
    struct Typed {
        const char* Text;
        const char* Shown;
    };
    // The sign is dropped, reading stops at the first character that is no part of the number, and
    // the result has at most two decimals: 1.999 gives 2 and 4.125 gives 4.13.
    for (const Typed& t : {Typed{"-12.5", "12.5"}, Typed{"abc", "0"}, Typed{"3", "3"}, Typed{"1.999", "2"},
                           Typed{" 4.125x", "4.13"}, Typed{"0.5", "0.5"}})
        EXPECT_EQ(FeeEntryPictureText(t.Text), t.Shown) << t.Text;
    EXPECT_EQ(ExtraStatCountText(3), "3 of 10 Defined");
}

TEST_F(ExtraStatsCommitTest, NoticeIsDueOnlyWithResultsAndStatistics) {
    struct Case {
        int WeeksProcessed;
        int StartWeek;
        int Count;
        bool Due;
    };
    // Equal weeks count as results: 3 processed with start week 3 is due, with start week 4 it is
    // not.
    for (const Case& c :
         {Case{3, 1, 1, true}, Case{0, 1, 1, false}, Case{3, 4, 1, false}, Case{3, 3, 1, true}, Case{3, 1, 0, false}}) {
        league.WeeksProcessed = c.WeeksProcessed;
        league.StartWeek = c.StartWeek;
        EXPECT_EQ(ExtraStatsNoticeDue(c.Count), c.Due) << c.WeeksProcessed << " " << c.StartWeek << " " << c.Count;
    }
}

}  // namespace
