// The scoring parameters form and its three pages driven offscreen: opening, the Points items and their captions,
// the option rules that keep the pages in step, the handicap method and grid, OK, Cancel and the close box.
#include "rules/scoring_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/services.h"
#include "kit/tab_pages.h"
#include "kit/up_down.h"
#include "rules/scoring_pages_form.h"
#include "rules/ten_pin_league.h"
#include "rules/up_down_clicks.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "support/form_fixture.h"
#include "support/tab_border.h"

namespace {

// QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one cast
// covers them. Anything else, and also a null pointer, gives an empty text instead of a crash.
std::string TextOf(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text().toStdString();
    return {};
}

// Shown within its page, whether or not the page's tab is current.
bool Shown(const QWidget* control) {
    // isVisible() would be false for everything on a page whose tab is not in front. isHidden()
    // tells only whether the control itself was hidden, which is what the option rules change.
    return !control->isHidden();
}

class ScoringFormTest : public FormTest<ScoringForm> {
protected:
    // A common starting point for the cases: four players a week, the handicap method stored as 0,
    // which is the second radio button, both match point options on and no automatic forfeit win.
    // A test that needs other settings must change them before CreateForm, because the pages load
    // the league while they are built.
    void SetUp() override {
        FormTest::SetUp();
        UseTenPinBowling();
        league.PlayersPerWeek = 4;
        league.HandicapMethod = 0;
        league.MatchPointOptions = {1, 1};
        league.AutoWinOnForfeit = 0;
    }
    // Builds the form and keeps its three pages at hand.
    void CreateForm() {
        // Hides the fixture's CreateForm on purpose, so that each new form also renews the page
        // pointers.
        FormTest::CreateForm();
        // A fatal failure in the called function ends only that function, so it has to be asked
        // for here before the form is used.
        if (HasFatalFailure()) return;
        points = form->Points();
        options = form->Options();
        handicap = form->Handicap();
    }
    // Sets the text and then calls the page's handler, so the number is settled at once and
    // without moving the focus. The settled value goes to the working copy and back into the edit.
    void EnterPoints(int k, const char* text) {
        points->PointsEdit(k)->setText(text);
        points->OnPointsValueChanged(k);
    }
    // The cells are numbered down the columns: 0 to 5 are the first column, 6 to 11 the second,
    // and 12 to 14 the team's three rows.
    void EnterCell(int k, const char* text) {
        handicap->HandicapEdit(k)->setText(text);
        handicap->OnHandicapCellChanged(k);
    }
    // Reads the shared working copy, not the league. The pages write their settled values there,
    // and the league gets them only with OK.
    static int Value(int k) { return scoringWork.Fields.EditValues[static_cast<std::size_t>(k)]; }

    // The pages belong to the form. These pointers are valid only until that form is destroyed,
    // and CreateForm must run again before they are used.
    PointsPage* points = nullptr;
    OptionsPage* options = nullptr;
    HandicapPage* handicap = nullptr;
};

TEST_F(ScoringFormTest, OpensWithThreePagesOverTheTabsAndThePointsPageShown) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "GENERAL LEAGUE SCORING PARAMETERS");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SCOREP0FORM_CLASS");
    // The client ends a few pixels right of the tab control and below the buttons.
    const QSize client = form->Client()->size();
    // The width depends on how far the tab control had to grow, so a gap of 0 to 4 pixels is
    // accepted. The gap below the buttons is exactly 4.
    EXPECT_GE(client.width() - form->ScoringTabs()->geometry().right() - 1, 0);
    EXPECT_LE(client.width() - form->ScoringTabs()->geometry().right() - 1, 4);
    EXPECT_EQ(client.height() - form->ScoringButton(0)->geometry().bottom() - 1, 4);
    ASSERT_NE(form->FormMenu(), nullptr);
    EXPECT_EQ(form->FormMenu()->Text(6001), "&Contents\tF1");
    EXPECT_EQ(form->ControlId(form->ScoringTabs()), 1000);
    // At its place, grown from its designed size to hold its pages whole.
    EXPECT_EQ(form->ScoringTabs()->pos(), QPoint(0, 0));
    EXPECT_GE(form->ScoringTabs()->width(), 480);
    EXPECT_GE(form->ScoringTabs()->height(), 420);
    EXPECT_EQ(form->ScoringButton(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->ScoringButton(0)->geometry(), QRect(4, 424, 64, 28));
    EXPECT_EQ(form->ScoringButton(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->ScoringButton(1)->geometry(), QRect(412, 424, 64, 28));
    ASSERT_EQ(form->ScoringTabs()->PageCount(), 3);
    const char* captions[] = {"Points", "Options", "Handicapping"};
    const char* classes[] = {"FORM_SCOREWARDEN_SCOREP1FORM_CLASS", "FORM_SCOREWARDEN_SCOREP2FORM_CLASS",
                             "FORM_SCOREWARDEN_SCOREP3FORM_CLASS"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(form->ScoringTabs()->Bar()->tabText(index).toStdString(), captions[index]);
        auto* page = static_cast<kit::Form*>(form->ScoringTabs()->Page(index));
        EXPECT_EQ(page->windowTitle().toStdString(), captions[index]);
        EXPECT_EQ(page->objectName().toStdString(), classes[index]);
        // Each page is a form of its own class but lives inside the tab control as a child widget:
        // no window, no menu, and placed at the corner of the display area.
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->pos(), form->ScoringTabs()->DisplayArea().topLeft());
        EXPECT_TRUE(form->ScoringTabs()->DisplayArea().contains(page->geometry()));
        EXPECT_LE(page->Client()->width(), page->width()) << "the page shows its client whole";
        EXPECT_LE(page->Client()->height(), page->height());
        // Only the page of the current tab is visible; the other two exist already, so their
        // controls can be read and changed before their tab is ever selected.
        EXPECT_EQ(page->isVisible(), index == 0);
        EXPECT_EQ(page->FormMenu(), nullptr);
    }
    form->ScoringTabs()->Select(2);
    EXPECT_TRUE(handicap->isVisible());
    EXPECT_FALSE(points->isVisible());

    // Sport and category words in the captions.
    const char* labels[] = {"Games bowled in series each week (1 to 12)",
                            "Point(s) for each game won by bowler (0 to 99)",
                            "Point(s) for winning the series by bowler (0 to 99)",
                            "Point(s) for each game won by team (0 to 99)",
                            "Point(s) for winning the series by team (0 to 99)",
                            "Games must be bowled to establish new average (1 to 99)",
                            "Point(s) for high  game in series (0 to 99)"};
    // The last caption has two spaces in "high  game": with 0 points the words for score and
    // player are left out, and the blanks around them remain.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(TextOf(points->PointsLabel(k)), labels[k]) << k;
    EXPECT_EQ(TextOf(options->OptionCheck(2)), "Credit Team with Unearned Pins");
    EXPECT_EQ(TextOf(options->OptionCheck(3)), "Different Scoring: Male's and Female's");
    EXPECT_EQ(TextOf(handicap->HandicapColumnLabel(0)), "TEAM");
    EXPECT_EQ(TextOf(handicap->HandicapColumnLabel(1)), "MALE");
    EXPECT_EQ(TextOf(handicap->HandicapColumnLabel(2)), "FEMALE");
    EXPECT_EQ(TextOf(handicap->HandicapRowLabel(3)), "4. VACANCY SCORE: used if team cannot fill its roster");
    EXPECT_EQ(TextOf(handicap->HandicapRowLabel(4)),
              "5. ABSENTEE SCORE: score used for an absentee is average minus this number.");
    EXPECT_EQ(TextOf(options->OptionCheck(8)), "Use Percentage for Win Forfeit Score");
    EXPECT_EQ(options->OptionCheck(8)->geometry(), QRect(4, 166, 472, 24));
    EXPECT_EQ(options->PetersonGroup(1)->geometry(), QRect(236, 256, 172, 76));
    EXPECT_EQ(options->PetersonRecipientCheck(1)->geometry(), QRect(245, 301, 154, 16));
    EXPECT_EQ(TextOf(handicap->HandicapMethodOption(3)), "Team (Difference Method)");
    EXPECT_EQ(TextOf(handicap->HandicapRowLabel(0)), "1. SCRATCH SCORE: no handicap if average is over this number");
    EXPECT_EQ(handicap->HandicapGroup()->title().toStdString(), "Handicapping");
    EXPECT_EQ(points->HighGameGroup()->title().toStdString(), "High Game Point Options");
}

TEST_F(ScoringFormTest, OpeningLoadsTheLeaguesSettingsIntoThePages) {
    // Values that cannot be used are replaced at opening: 0 games a series and 0 games for an
    // average both become 3, and -2 high game points lose their sign.
    league.GamesPerSeries = 0;
    league.MinGamesToEstablish = 0;
    league.HighGamePoints = -2;
    // One number holds two choices: 3 checks the team button and the handicap button, while 0 is
    // an individual's scratch game.
    league.HighGameOption = 3;
    league.SortWithHandicap = 2;
    league.CreditUnearnedPins = 2;
    league.PetersonBonus = 1;
    league.PetersonBasis = 1;
    // The recipients add up: 1 is the team and 2 the bowlers. With 2, only the second box is
    // checked and only the bowler's row is shown.
    league.PetersonRecipients = 2;
    // The first entry serves all bowlers while male and female scoring is the same, the second is
    // used when they differ, and the third belongs to the team methods.
    league.ScratchBase = {210, 0, 0};
    CreateForm();
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "3");
    EXPECT_EQ(TextOf(points->PointsEdit(5)), "3");
    EXPECT_EQ(TextOf(points->PointsEdit(6)), "2");
    EXPECT_EQ(points->PointsUpDown(0)->Position(), 3);
    EXPECT_EQ(points->PointsUpDown(0)->Minimum(), 1);
    EXPECT_EQ(points->PointsUpDown(0)->Maximum(), 12);
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high handicap team game in series (0 to 99)");
    EXPECT_TRUE(Shown(points->HighGameGroup()));
    EXPECT_TRUE(points->HighGameWhoOption(1)->isChecked());
    EXPECT_TRUE(points->HighGameScoreOption(0)->isChecked());
    EXPECT_TRUE(options->OptionCheck(0)->isChecked());
    EXPECT_TRUE(options->OptionCheck(0)->isEnabled());
    EXPECT_TRUE(options->OptionCheck(1)->isChecked());
    EXPECT_TRUE(options->OptionCheck(2)->isChecked());
    EXPECT_FALSE(options->OptionCheck(4)->isChecked());
    EXPECT_TRUE(Shown(options->OptionCheck(8)));
    EXPECT_TRUE(options->PetersonBasisOption(1)->isChecked());
    EXPECT_FALSE(options->PetersonRecipientCheck(0)->isChecked());
    EXPECT_TRUE(options->PetersonRecipientCheck(1)->isChecked());
    EXPECT_TRUE(Shown(options->PetersonGroup(0)));
    EXPECT_EQ(TextOf(points->PointsLabel(7)),
              "PETERSON POINTS: one point for each set of these in total handicap score");
    // Labels run one ahead of their edits: label 7 is the heading of the Peterson rows, so label 8
    // names edit 7, label 9 edit 8 and label 10 edit 9.
    EXPECT_FALSE(Shown(points->PointsEdit(7)));
    EXPECT_TRUE(Shown(points->PointsEdit(8)));
    EXPECT_EQ(TextOf(points->PointsLabel(9)), "BOWLER:");
    EXPECT_FALSE(Shown(points->PointsEdit(9)));
    EXPECT_TRUE(handicap->HandicapMethodOption(1)->isChecked());
    EXPECT_EQ(TextOf(handicap->HandicapEdit(0)), "210");
    EXPECT_EQ(handicap->HandicapUpDown(0)->Maximum(), 300);
    EXPECT_TRUE(Shown(handicap->HandicapEdit(0)));
    // With one scoring for everybody only cells 0 to 5 are in use. The second column, the team
    // cells and the column headings would have nothing to tell apart and stay hidden.
    EXPECT_FALSE(Shown(handicap->HandicapEdit(6)));
    EXPECT_FALSE(Shown(handicap->HandicapEdit(12)));
    EXPECT_FALSE(Shown(handicap->HandicapColumnLabel(0)));
    EXPECT_FALSE(Shown(handicap->HandicapColumnLabel(2)));
}

TEST_F(ScoringFormTest, TypedPointsAreSettledWithTheirLimitsAndCaptions) {
    league.GamesPerSeries = 4;
    CreateForm();
    // 13 and 0 lie on either side of the range 1 to 12. Neither is cut to the nearest limit: both
    // times the 4 games of the league come back.
    EnterPoints(0, "13");
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "4");
    EnterPoints(0, "0");
    EXPECT_EQ(Value(0), 4);
    EnterPoints(0, "12");
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "12");
    EXPECT_EQ(points->PointsUpDown(0)->Position(), 12);
    // Halves go to the even neighbour: 7.5 becomes 8, but 6.5 becomes 6. Rounding halves up would
    // give 7 for the second.
    EnterPoints(3, "7.5");
    EXPECT_EQ(TextOf(points->PointsEdit(3)), "8");
    EnterPoints(3, "6.5");
    EXPECT_EQ(TextOf(points->PointsEdit(3)), "6");
    // Text without a number reads as 0. That is a valid number of points for item 3, but item 5
    // must be at least 1 and so falls back to 3.
    EnterPoints(3, "");
    EXPECT_EQ(TextOf(points->PointsEdit(3)), "0");
    EnterPoints(5, "letters");
    EXPECT_EQ(TextOf(points->PointsEdit(5)), "3");

    // High-game points: the group and the caption's words follow the settled value.
    EXPECT_FALSE(Shown(points->HighGameGroup()));
    // Any number above 0 brings up the group, and the caption then takes its words from the
    // checked buttons. Each click below changes one of the two words and leaves the 5 points as
    // they are.
    EnterPoints(6, "5");
    EXPECT_TRUE(Shown(points->HighGameGroup()));
    EXPECT_TRUE(Shown(points->HighGameWhoOption(0)));
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high scratch individual game in series (0 to 99)");
    points->HighGameWhoOption(1)->click();
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high scratch team game in series (0 to 99)");
    points->HighGameScoreOption(0)->click();
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high handicap team game in series (0 to 99)");
    EXPECT_EQ(Value(6), 5);
    points->HighGameWhoOption(0)->click();
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high handicap individual game in series (0 to 99)");
    // 100 is above the limit of 99 and becomes 0, which has the same effect as typing 0: the group
    // is hidden and both words leave the caption.
    EnterPoints(6, "100");
    EXPECT_EQ(TextOf(points->PointsEdit(6)), "0");
    EXPECT_FALSE(Shown(points->HighGameGroup()));
    EXPECT_FALSE(Shown(points->HighGameScoreOption(1)));
    EXPECT_EQ(TextOf(points->PointsLabel(6)), "Point(s) for high  game in series (0 to 99)");
}

TEST_F(ScoringFormTest, AnUpDownChangesTheEditOnlyWhenItsArrowIsLetGo) {
    CreateForm();
    // A step moves only the up-down's own position. The edit and the working copy follow when the
    // scroll is finished, so holding an arrow settles the item once: 3 plus two steps gives 5.
    points->PointsUpDown(0)->Step(1);
    points->PointsUpDown(0)->Step(1);
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "3");
    points->PointsUpDown(0)->FinishScroll();
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "5");
    EXPECT_EQ(Value(0), 5);
    handicap->HandicapUpDown(3)->Step(-1);
    EXPECT_EQ(TextOf(handicap->HandicapEdit(3)), "120");
    handicap->HandicapUpDown(3)->FinishScroll();
    EXPECT_EQ(TextOf(handicap->HandicapEdit(3)), "119");
    // The grid is stored by column and row: cell 3 is column 0, row 3, and cell 6 would be column
    // 1, row 0.
    EXPECT_EQ(scoringWork.HandicapGridValues[0][3], 119);
}

TEST_F(ScoringFormTest, EveryUpDownOpensAtItsFieldsValueAndOneUpClickAddsOne) {
    // Peterson set sizes above 100 (125 for a team of five), as the set sizes of a real league are.
    league.PlayersPerWeek = 5;
    league.GamesPerSeries = 4;
    league.MinGamesToEstablish = 9;
    league.HighGamePoints = 2;
    league.PetersonBonus = 1;
    league.PetersonRecipients = 3;
    league.SeparateScoringBySex = 1;
    league.PetersonSetSize = {110, 130, 125};
    league.ScratchBase = {200, 210, 0};
    CreateForm();
    // Edit 7 is the team's set size, the last entry of PetersonSetSize. A value above 100 matters
    // because the up-down's range has to include it, or the position could not match the edit.
    ASSERT_EQ(Value(7), 125);
    // All ten edits can be shown only with the bonus on, both recipients chosen and separate
    // scoring for the sexes; the settings above were picked for that.
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(Shown(points->PointsEdit(k))) << k;
        EXPECT_EQ(points->PointsUpDown(k)->Position(), Value(k)) << k;
    }
    // Every settled item refreshes every up-down: the Peterson items go first, straight from the opening.
    for (int k = 9; k >= 0; --k) {
        SCOPED_TRACE(k);
        const int before = Value(k);
        ClickUpArrow(points->PointsUpDown(k));
        EXPECT_EQ(TextOf(points->PointsEdit(k)), std::to_string(before + 1));
        EXPECT_EQ(Value(k), before + 1);
    }

    form->ScoringTabs()->Select(2);
    int cells = 0;
    for (int k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        // Hidden cells are passed over, because a user cannot click their arrows; the count at the
        // end makes sure the loop did not skip too many.
        if (!Shown(handicap->HandicapEdit(k))) continue;
        ++cells;
        const int before = std::stoi(TextOf(handicap->HandicapEdit(k)));
        EXPECT_EQ(handicap->HandicapUpDown(k)->Position(), before);
        // A cell that already stands at its maximum cannot go up by one, so only its starting
        // position is checked.
        if (before >= handicap->HandicapUpDown(k)->Maximum()) continue;
        ClickUpArrow(handicap->HandicapUpDown(k));
        EXPECT_EQ(TextOf(handicap->HandicapEdit(k)), std::to_string(before + 1));
    }
    // Two columns of six rows: the separate scoring shows both bowler columns, and the three team
    // cells stay hidden under this handicap method.
    EXPECT_EQ(cells, 12);
}

TEST_F(ScoringFormTest, MatchPointLeagueEnablesTheBowlerPoints) {
    league.PointsPerGamePlayer = 2;
    league.PointsPerSeriesPlayer = 3;
    league.PointsPerGameTeam = 4;
    league.PointsPerSeriesTeam = 5;
    CreateForm();
    EXPECT_EQ(TextOf(points->PointsEdit(1)), "2");
    EXPECT_TRUE(points->PointsEdit(1)->isEnabled());
    // Box 1 is the match point league itself. Turning it off clears and disables the bowlers'
    // points on the other page, and disables box 6 without unchecking it.
    options->OptionCheck(1)->click();
    EXPECT_FALSE(options->OptionCheck(1)->isChecked());
    EXPECT_EQ(TextOf(points->PointsEdit(1)), "0");
    EXPECT_EQ(TextOf(points->PointsEdit(2)), "0");
    for (int k : {1, 2}) {
        EXPECT_FALSE(points->PointsEdit(k)->isEnabled());
        EXPECT_FALSE(points->PointsUpDown(k)->isEnabled());
    }
    EXPECT_FALSE(options->OptionCheck(6)->isEnabled());
    EXPECT_TRUE(options->OptionCheck(6)->isChecked());
    // Turning the box on again enables the edits but does not bring back the 2 and 3: the working
    // copy was cleared, so the user has to enter them again.
    options->OptionCheck(1)->click();
    EXPECT_TRUE(points->PointsEdit(1)->isEnabled());
    EXPECT_TRUE(options->OptionCheck(6)->isEnabled());
    EXPECT_EQ(TextOf(points->PointsEdit(1)), "0");
    options->OptionCheck(1)->click();
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.MatchPointOptions[0], 0);
    EXPECT_EQ(league.MatchPointOptions[1], 1);
    // Outside a match point league OK stores the team's points for the players as well: 4 a game
    // and 5 a series, although the disabled edits show 0.
    EXPECT_EQ(league.PointsPerGamePlayer, 4);
    EXPECT_EQ(league.PointsPerSeriesPlayer, 5);
}

TEST_F(ScoringFormTest, OutsideAMatchPointLeagueSettlingTheTeamPointsZeroesTheBowlers) {
    league.MatchPointOptions = {0, 0};
    league.PointsPerGamePlayer = 2;
    CreateForm();
    EXPECT_EQ(TextOf(points->PointsEdit(1)), "0");
    EXPECT_FALSE(points->PointsEdit(1)->isEnabled());
    // Disabled edits cannot be typed into, so the sixes are put straight into the working copy to
    // have something to clear.
    scoringWork.Fields.EditValues[1] = 6;
    scoringWork.Fields.EditValues[2] = 6;
    // Each team item clears only its own counterpart: settling item 3, the game, clears item 1 and
    // leaves the 6 in item 2, which goes when item 4, the series, is settled.
    EnterPoints(3, "2");
    EXPECT_EQ(TextOf(points->PointsEdit(1)), "0");
    EXPECT_EQ(TextOf(points->PointsEdit(2)), "6");
    EnterPoints(4, "2");
    EXPECT_EQ(TextOf(points->PointsEdit(2)), "0");
}

TEST_F(ScoringFormTest, AutoWinHidesTheWinForfeitBoxAndRow) {
    CreateForm();
    EXPECT_TRUE(Shown(handicap->HandicapEdit(5)));
    // Box 4 makes a forfeit an automatic win, so neither a win forfeit score nor its percent box
    // has any use. The whole row 5 goes, with edit, up-down and label, and a second click brings
    // everything back.
    options->OptionCheck(4)->click();
    EXPECT_FALSE(Shown(options->OptionCheck(8)));
    EXPECT_FALSE(options->OptionCheck(8)->isEnabled());
    EXPECT_FALSE(Shown(handicap->HandicapEdit(5)));
    EXPECT_FALSE(Shown(handicap->HandicapUpDown(5)));
    EXPECT_FALSE(Shown(handicap->HandicapRowLabel(5)));
    options->OptionCheck(4)->click();
    EXPECT_TRUE(Shown(options->OptionCheck(8)));
    EXPECT_TRUE(options->OptionCheck(8)->isEnabled());
    EXPECT_TRUE(Shown(handicap->HandicapEdit(5)));
    EXPECT_TRUE(Shown(handicap->HandicapRowLabel(5)));
}

TEST_F(ScoringFormTest, PercentBoxesRewriteTheirRowsAndBringBackTheStoredValues) {
    league.AbsenteeDeduction = {150, 0, 0};
    league.WinForfeitDeduction = {150, 0, 0};
    CreateForm();
    EXPECT_EQ(TextOf(handicap->HandicapEdit(4)), "150");
    // This 200 is an edit that has not been stored. It is there to show that changing a percent
    // box loads the grid from the league again: row 3 returns to its 120.
    EnterCell(3, "200");
    options->OptionCheck(5)->click();
    // As a percent the absentee number may not exceed 100, so the stored 150 is shown as 100, and
    // the caption changes from a number to a percent.
    EXPECT_EQ(TextOf(handicap->HandicapEdit(4)), "100");
    EXPECT_EQ(TextOf(handicap->HandicapEdit(3)), "120");
    EXPECT_EQ(TextOf(handicap->HandicapRowLabel(4)),
              "5. ABSENTEE SCORE: score used for an absentee is average minus this percent.");
    options->OptionCheck(8)->click();
    EXPECT_EQ(TextOf(handicap->HandicapEdit(5)), "150");
    EXPECT_EQ(handicap->HandicapUpDown(5)->Maximum(), 100);
    EXPECT_EQ(TextOf(handicap->HandicapRowLabel(5)),
              "6. WIN FORFEIT SCORE: score must exceed average minus this percent to win forfeit");
}

TEST_F(ScoringFormTest, PetersonRowsFollowTheBonusAndItsRecipients) {
    league.PetersonSetSize = {30, 40, 0};
    CreateForm();
    EXPECT_FALSE(Shown(options->PetersonGroup(0)));
    EXPECT_FALSE(Shown(points->PointsLabel(7)));
    EXPECT_FALSE(Shown(points->PointsEdit(8)));
    // The bonus box brings up the two groups and the heading, but no row to type in: the rows wait
    // until a recipient is chosen.
    options->OptionCheck(7)->click();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Shown(options->PetersonGroup(i)));
        EXPECT_TRUE(Shown(options->PetersonBasisOption(i)));
        EXPECT_TRUE(Shown(options->PetersonRecipientCheck(i)));
    }
    EXPECT_TRUE(Shown(points->PointsLabel(7)));
    EXPECT_FALSE(Shown(points->PointsEdit(7)));
    EXPECT_FALSE(Shown(points->PointsEdit(8)));
    options->PetersonRecipientCheck(0)->click();
    EXPECT_TRUE(Shown(points->PointsEdit(7)));
    EXPECT_TRUE(Shown(points->PointsLabel(8)));
    // No set size is stored for the team, so the row opens with 100 for the four players of this
    // league.
    EXPECT_EQ(TextOf(points->PointsEdit(7)), "100");
    options->PetersonRecipientCheck(1)->click();
    EXPECT_TRUE(Shown(points->PointsEdit(8)));
    EXPECT_EQ(TextOf(points->PointsLabel(9)), "BOWLER:");
    EXPECT_FALSE(Shown(points->PointsEdit(9)));
    EXPECT_FALSE(Shown(points->PointsLabel(10)));
    // Separate scoring turns the single BOWLER row into two: label 9 changes to MALE, and the
    // FEMALE row appears below it.
    options->OptionCheck(3)->click();
    EXPECT_EQ(TextOf(points->PointsLabel(9)), "MALE:");
    EXPECT_EQ(TextOf(points->PointsLabel(10)), "FEMALE:");
    EXPECT_TRUE(Shown(points->PointsEdit(9)));
    // The basis changes only the words of the heading. Switching the bonus off afterwards hides
    // the rows even though both recipients remain checked.
    options->PetersonBasisOption(1)->click();
    EXPECT_EQ(TextOf(points->PointsLabel(7)),
              "PETERSON POINTS: one point for each set of these in total handicap score");
    options->OptionCheck(7)->click();
    EXPECT_FALSE(Shown(options->PetersonGroup(1)));
    EXPECT_FALSE(Shown(points->PointsLabel(7)));
    EXPECT_FALSE(Shown(points->PointsEdit(7)));
    EXPECT_FALSE(Shown(points->PointsEdit(9)));
}

TEST_F(ScoringFormTest, OkWithTheBonusButNoRecipientStoresTheBonusOff) {
    CreateForm();
    // Only the bonus is switched on. A bonus that nobody receives has no meaning, so OK stores
    // both settings as 0 instead of refusing to close.
    options->OptionCheck(7)->click();
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.PetersonBonus, 0);
    EXPECT_EQ(league.PetersonRecipients, 0);
}

TEST_F(ScoringFormTest, OkWithOneBowlerRowStoresItsSetSizeForBothSexes) {
    league.PetersonBonus = 1;
    league.PetersonRecipients = 2;
    league.PetersonSetSize = {30, 40, 0};
    CreateForm();
    // One row is shown for all bowlers, so its 55 replaces the 30 as well as the 40. The third
    // entry was 0 and is stored as the team's 100, although that row was never shown.
    EnterPoints(8, "55");
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.PetersonSetSize, (std::array<int32_t, 3>{55, 55, 100}));
    EXPECT_EQ(league.PetersonBonus, 1);
}

TEST_F(ScoringFormTest, DifferentScoringShowsTheMaleColumnAndBringsBackStoredValues) {
    league.ScratchBase = {200, 210, 0};
    CreateForm();
    // The 190 reaches the working copy only. Box 3 then loads both columns from the league, so
    // cell 0 shows 200 again and the typed number is lost.
    EnterCell(0, "190");
    EXPECT_EQ(scoringWork.HandicapGridValues[0][0], 190);
    options->OptionCheck(3)->click();
    EXPECT_EQ(TextOf(handicap->HandicapEdit(0)), "200");
    EXPECT_EQ(TextOf(handicap->HandicapEdit(6)), "210");
    EXPECT_TRUE(Shown(handicap->HandicapEdit(6)));
    EXPECT_TRUE(Shown(handicap->HandicapColumnLabel(1)));
    EXPECT_TRUE(Shown(handicap->HandicapColumnLabel(2)));
    // The TEAM heading belongs to the team methods; under this one only the headings of the two
    // bowler columns appear.
    EXPECT_FALSE(Shown(handicap->HandicapColumnLabel(0)));
}

TEST_F(ScoringFormTest, ScratchLeagueLeavesThreeRowsAndLocksTheSortBox) {
    league.SortWithHandicap = 2;
    CreateForm();
    // The first button is the scratch league, stored as method 1. Without a handicap the first
    // three rows have no meaning, so they are hidden and also set to 0; the vacancy, absentee and
    // forfeit rows remain.
    handicap->HandicapMethodOption(0)->click();
    EXPECT_EQ(scoringWork.Fields.FormState[0], 1);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(Shown(handicap->HandicapEdit(r)));
        EXPECT_FALSE(Shown(handicap->HandicapRowLabel(r)));
        EXPECT_EQ(scoringWork.HandicapGridValues[0][static_cast<std::size_t>(r)], 0);
    }
    for (int r = 3; r < 6; ++r) EXPECT_TRUE(Shown(handicap->HandicapEdit(r)));
    EXPECT_FALSE(Shown(handicap->HandicapColumnLabel(0)));
    // Sorting with handicap makes no sense without one, so the box on the other page is unchecked
    // and disabled, and its state in the working copy follows.
    EXPECT_FALSE(options->OptionCheck(0)->isChecked());
    EXPECT_FALSE(options->OptionCheck(0)->isEnabled());
    EXPECT_EQ(scoringWork.OptionStates[0], 0);
    // Going back to a handicap method not only enables the sort box but checks it again, so trying
    // the scratch button does not cost the user that setting.
    handicap->HandicapMethodOption(1)->click();
    EXPECT_TRUE(options->OptionCheck(0)->isEnabled());
    EXPECT_TRUE(options->OptionCheck(0)->isChecked());
    EXPECT_EQ(scoringWork.OptionStates[0], 1);
    options->OptionCheck(0)->click();
    handicap->HandicapMethodOption(0)->click();
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.HandicapMethod, 1);
    EXPECT_EQ(league.SortWithHandicap, 0);
    // The zeros that the scratch method put into the hidden rows are stored too: the old scratch
    // base is gone after OK.
    EXPECT_EQ(league.ScratchBase, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(ScoringFormTest, AScratchLeagueOpensWithTheSortBoxOffAndStoresItOff) {
    // Here the league itself holds both settings, scratch and sorting with handicap. Opening
    // already applies the rule, so OK writes the 0 without a click on any button.
    league.HandicapMethod = 1;
    league.SortWithHandicap = 2;
    CreateForm();
    EXPECT_TRUE(handicap->HandicapMethodOption(0)->isChecked());
    EXPECT_FALSE(options->OptionCheck(0)->isChecked());
    EXPECT_FALSE(options->OptionCheck(0)->isEnabled());
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.SortWithHandicap, 0);
}

TEST_F(ScoringFormTest, TheDifferenceMethodShowsItsNoticeOnEveryClickAndHidesTheTeamBase) {
    league.ScratchBase = {200, 0, 900};
    CreateForm();
    // An unsaved number in the bowlers' column, which the difference method then hides together
    // with its row.
    EnterCell(1, "90");
    // The message box is answered from what was registered beforehand, so the expectation must
    // stand before the click that shows the box.
    services.ExpectBox(kit::IdOk, "OPPONENT button");
    handicap->HandicapMethodOption(3)->click();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "You will need to use the OPPONENT button when entering scores to have the handicap computed "
              "correctly. Press F1 to see the help file for more information.");
    EXPECT_EQ(services.Shown[0].Caption, "");
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask), kit::MbOk);
    // The fourth button is held as -2 in the working copy; the state is not simply the button's
    // number.
    EXPECT_EQ(scoringWork.Fields.FormState[0], -2);
    EXPECT_FALSE(Shown(handicap->HandicapEdit(12)));
    EXPECT_TRUE(Shown(handicap->HandicapEdit(13)));
    EXPECT_TRUE(Shown(handicap->HandicapEdit(14)));
    EXPECT_FALSE(Shown(handicap->HandicapRowLabel(0)));
    EXPECT_TRUE(Shown(handicap->HandicapColumnLabel(0)));
    EXPECT_FALSE(Shown(handicap->HandicapEdit(1)));
    // The team's base is hidden but not cleared: the cell still holds 900. Its maximum is 1200,
    // four players with 300 each.
    EXPECT_EQ(TextOf(handicap->HandicapEdit(12)), "900");
    EXPECT_EQ(handicap->HandicapUpDown(12)->Maximum(), 1200);
    EnterCell(13, "50");
    services.ExpectBox(kit::IdOk, "OPPONENT button");
    // A click on the button that is already checked counts as a new choice: the notice comes
    // again, and the grid is loaded anew, so the typed 50 gives way to 80.
    handicap->HandicapMethodOption(3)->click();
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(TextOf(handicap->HandicapEdit(13)), "80");
    // The third button is also a team method, but it uses the team's base and shows no notice, so
    // the number of boxes stays at 2.
    handicap->HandicapMethodOption(2)->click();
    EXPECT_TRUE(Shown(handicap->HandicapEdit(12)));
    EXPECT_TRUE(Shown(handicap->HandicapRowLabel(0)));
    EXPECT_EQ(services.Shown.size(), 2u);
}

TEST_F(ScoringFormTest, HandicapCellsKeepValuesWithinTheirLimits) {
    CreateForm();
    const struct {
        int Cell;
        const char* Text;
        const char* Shown;
    } cases[] = {{0, "301", "180"}, {0, "300", "300"}, {0, "7.5", "8"}, {0, "6.5", "6"},
                 {0, "", "180"},    {4, "", "0"},      {4, "-1", "10"}};
    for (const auto& c : cases) {
        EnterCell(c.Cell, c.Text);
        EXPECT_EQ(TextOf(handicap->HandicapEdit(c.Cell)), c.Shown) << c.Cell << " '" << c.Text << "'";
    }
    // Unlike the average in the award grid, a replaced handicap number makes no sound.
    EXPECT_EQ(services.Beeps, 0);
}

TEST_F(ScoringFormTest, OkStoresAValueStoredAboveItsMaximumUnchanged) {
    // 15 lies above the 12 a user may enter. Limits act only on an item that is settled by itself,
    // so opening, refreshing after another item and OK all leave it alone.
    league.GamesPerSeries = 15;
    CreateForm();
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "15");
    EXPECT_EQ(points->PointsUpDown(0)->Maximum(), 12);
    // Settling item 3 refreshes the other items too, which is the moment the 15 could be cut to
    // the up-down's maximum.
    EnterPoints(3, "2");
    EXPECT_EQ(TextOf(points->PointsEdit(0)), "15");
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.GamesPerSeries, 15);
}

TEST_F(ScoringFormTest, OkCommitsEveryPageAndClosesWithZero) {
    league.GamesToEstablish[7] = 1;
    CreateForm();
    EnterPoints(0, "4");
    EnterPoints(5, "6");
    EnterPoints(6, "3");
    points->HighGameWhoOption(0)->click();
    options->OptionCheck(2)->click();
    // The box must be clicked before the cells are filled: it loads the grid from the league, and
    // numbers typed earlier would be lost.
    options->OptionCheck(3)->click();
    // Cells 6 and 9 are rows 0 and 3 of the second column, so they are stored at index 1 of
    // ScratchBase and VacancyScore. The team's entry at index 2 stays 0.
    EnterCell(6, "220");
    EnterCell(9, "130");
    form->ScoringButton(0)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.GamesPerSeries, 4);
    EXPECT_EQ(league.MinGamesToEstablish, 6);
    EXPECT_EQ(league.HighGamePoints, 3);
    EXPECT_EQ(league.HighGameOption, 0);
    EXPECT_EQ(league.CreditUnearnedPins, 2);
    EXPECT_EQ(league.SeparateScoringBySex, 1);
    EXPECT_EQ(league.ScratchBase[1], 220);
    EXPECT_EQ(league.VacancyScore[1], 130);
    EXPECT_EQ(league.VacancyScore[2], 0);
    // The new minimum of 6 games is also written to the GamesToEstablish table, here checked at
    // one cell that held 1 before.
    EXPECT_EQ(league.GamesToEstablish[7], 6);
}

TEST_F(ScoringFormTest, OkAfterAHandicapRuleChangeRecomputesTheBowlersHandicaps) {
    league.HandicapMethod = 0;
    league.SeparateScoringBySex = 0;
    league.ScratchBase = {200, 200, 0};
    league.HandicapPercent = {80, 80, 0};
    league.HandicapMaximum = {100, 100, 0};
    league.TeamSlotCount = league.TeamCount = 1;
    league.PlayersPerTeam = 2;
    league.NameCount = 3;
    // Slot 0 of a roster row points to the team's name and the slots after it to its bowlers. The
    // bowlers are therefore names 1 and 2, and NameCount is 3 with the team.
    league.RosterTable[1][0] = 0;
    league.NameTable[0] = FixedText("TEAM 1", 20);
    for (int n : {1, 2}) {
        league.RosterTable[1][n] = n;
        league.NameTable[n] = FixedText("BOWLER " + std::to_string(n), 20);
        auto& stats = league.StatTable[n];
        // The averages are 160 and 170, different on purpose so that the two new handicaps can be
        // told apart.
        stats[StatCurrentAverage] = static_cast<float>(150 + 10 * n);
        stats[StatGamesPlayed] = 9;
        stats[StatSexOrPosition] = 1;
        stats[StatHandicap] = 5;  // left from rules no longer in force
    }
    // OK without a change of the rules leaves the handicaps alone.
    CreateForm();
    // The games needed for an average are no handicap rule, so the old 5 must survive this OK.
    EnterPoints(5, "6");
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.StatTable[1][StatHandicap], 5);
    // A new scratch base: (220 - 160) x 80% = 48 and (220 - 170) x 80% = 40, games played or not.
    CreateForm();
    EnterCell(0, "220");
    form->ScoringButton(0)->click();
    EXPECT_EQ(league.ScratchBase[0], 220);
    EXPECT_EQ(league.StatTable[1][StatHandicap], 48);
    EXPECT_EQ(league.StatTable[2][StatHandicap], 40);
}

TEST_F(ScoringFormTest, CancelAndTheCloseBoxChangeNothing) {
    // A full copy taken before the first form, so that both ways of leaving are compared with the
    // same state, and a change made by the first would still show after the second.
    const League before = league;
    for (int way = 0; way < 2; ++way) {
        CreateForm();
        // One change on each page, so that a page writing to the league before OK would be
        // noticed.
        EnterPoints(0, "5");
        options->OptionCheck(1)->click();
        handicap->HandicapMethodOption(2)->click();
        if (way == 0) {
            form->ScoringButton(1)->click();
        } else {
            form->close();
        }
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->CloseValue(), 0);
        EXPECT_EQ(league.GamesPerSeries, before.GamesPerSeries);
        EXPECT_EQ(league.MatchPointOptions, before.MatchPointOptions);
        EXPECT_EQ(league.HandicapMethod, before.HandicapMethod);
        EXPECT_EQ(league.GamesToEstablish, before.GamesToEstablish);
        EXPECT_EQ(league.ScratchBase, before.ScratchBase);
    }
}

TEST_F(ScoringFormTest, TooltipsGoOnEveryControlWhileTheOptionIsOn) {
    program.ToolTips = 1;
    CreateForm();
    EXPECT_EQ(TipOf(form->ScoringTabs()), "Click on each TAB to set all your scoring options");
    EXPECT_EQ(TipOf(form->ScoringButton(0)), "Click here to exit and save your selections");
    EXPECT_EQ(TipOf(form->ScoringButton(1)), "Click here to exit without saving your selections");
    // One text serves the controls of the three pages; only the tab control and the two buttons
    // have their own. The controls looked at include ones that are hidden under these settings.
    const std::string common =
        "Press F1 to see the help file for more information. Consult with your league officers on this option";
    EXPECT_EQ(TipOf(points->PointsLabel(10)), common);
    EXPECT_EQ(TipOf(points->PointsUpDown(9)), common);
    EXPECT_EQ(TipOf(points->HighGameGroup()), common);
    EXPECT_EQ(TipOf(options->OptionCheck(8)), common);
    EXPECT_EQ(TipOf(options->PetersonRecipientCheck(1)), common);
    EXPECT_EQ(TipOf(handicap->HandicapEdit(14)), common);
    EXPECT_EQ(TipOf(handicap->HandicapGroup()), common);
    EXPECT_EQ(TipOf(handicap->HandicapColumnLabel(0)), common);
    // The option is read while the form is built, so the old form has to go and a new one be made
    // for the change to take effect.
    form.reset();
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->ScoringButton(0)), "");
    EXPECT_EQ(TipOf(handicap->HandicapEdit(0)), "");
}

TEST_F(ScoringFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    league.GamesPerSeries = 3;
    // Queued before the form is shown, because ShowScoringForm returns only after the form has
    // closed; the click on OK at the end closes it.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<ScoringForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(1010));
        shown->Points()->PointsEdit(0)->setText("6");
        // The text alone is not enough: the handler has to settle the 6 into the working copy,
        // from which OK stores it.
        shown->Points()->OnPointsValueChanged(0);
        shown->ScoringButton(0)->click();
    });
    EXPECT_EQ(ShowScoringForm(nullptr, 1, 0), 0);
    EXPECT_EQ(league.GamesPerSeries, 6);
}

// On a screen scaled one and a half times the tab control's display area keeps its top border beside the tabs.
TEST_F(ScoringFormTest, TheTabsDisplayAreaShowsItsTopBorderOnAScreenScaledOneAndAHalfTimes) {
    CreateForm();
    // Lets the events from building the form run before its border is examined.
    QApplication::processEvents();
    EXPECT_TRUE(TopBorderShows(form.get(), form->ScoringTabs(), 1.5));
}

}  // namespace
