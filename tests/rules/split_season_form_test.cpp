// The split-season form driven offscreen: its controls, the rows as they open, typed and spun start weeks, OK,
// Cancel, the close box and the statistics-reset form it opens.
#include "rules/split_season_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/colours.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"
#include "rules/up_down_clicks.h"
#include "store/league.h"
#include "store/schedule_file.h"
#include "support/form_fixture.h"

namespace {

// Drives the form through its own controls and compares what they show with the league record
// before and after. A test fills the record with BuildLeague, adjusts single fields and only then
// calls CreateForm, because the form takes its rows, locks and marks from the record as it is
// built. Row r on the form is session r + 1 and belongs to SessionStart[r], so row 0 is the first
// session and a test that types into row 2 changes the third.
class SplitSeasonFormTest : public FormTest<SplitSeasonForm> {
protected:
    // The base SetUp runs first, so the recording opener is the one in place when a test body
    // starts. It only notes its arguments and returns 0, which lets a click on the customize
    // button finish without a second form appearing.
    void SetUp() override {
        FormTest::SetUp();
        statResetFormOpener = [this](QWidget* owner, int modal, int user) {
            openerCalls.push_back({owner, modal, user});
            return 0;
        };
    }
    // A schedule of `weeks` weeks (one pairing a week) in which the given weeks are position weeks; sessions
    // 2, 3, ... start as given, the rest unused.
    void BuildLeague(int weeks, std::vector<int> starts, std::vector<int> positionWeeks = {}) {
        program.LeagueFileName = "Split";
        league.PairsPerWeek = 1;
        league.ScheduledWeeks = weeks;
        for (int week = 1; week <= weeks; ++week) {
            bool position = false;
            for (int p : positionWeeks) position = position || p == week;
            // A 0 in the first slot of the pairing is what makes a week a position week; any other
            // week gets the pairing 1 against 2. The list is a single buffer refilled for each
            // week, so it must be written out before the next pass, and after the loop it still
            // holds the last week.
            league.PairingList[1] = position ? 0 : 1;
            league.PairingList[2] = 2;
            WriteScheduleWeek(week);
        }
        // 53 is the stored mark of an unused session, whatever the length of the schedule. The
        // sign of a used start carries the Stats box: -4 means week 4 with a statistics reset, 4
        // means week 4 without one. Session 1 is therefore -1, week 1 with a reset.
        league.SessionStart.fill(53);
        league.SessionStart[0] = -1;
        // The index shifts by one because slot 0 belongs to session 1: with starts {-4, 7}, slot 1
        // becomes -4 and slot 2 becomes 7, while slots 3 and up keep 53.
        for (std::size_t i = 0; i < starts.size(); ++i) league.SessionStart[i + 1] = starts[i];
    }
    // Types a week and leaves the edit, as a focus loss reports it.
    void TypeWeek(int row, const std::string& text) {
        // setText alone does not enter the week; the form judges the text when the edit loses
        // focus. Sending the event straight to the edit runs that handler before TypeWeek returns,
        // whether or not the edit really had the focus.
        form->StartWeekEdit(row)->setText(kit::ToQt(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->StartWeekEdit(row), &focusOut);
    }
    // Reads the twelve edits afresh on each call, with the index equal to the row, so a result
    // kept from before an action does not follow later changes.
    std::vector<std::string> Weeks() const {
        std::vector<std::string> texts;
        for (int row = 0; row < 12; ++row) texts.push_back(form->StartWeekEdit(row)->text().toStdString());
        return texts;
    }
    // Answers for the edit and also checks that the row's arrows and both boxes share its state,
    // so a row that is only partly locked fails here with its number, even when the caller tests
    // just the returned value.
    bool RowEnabled(int row) const {
        const bool edit = form->StartWeekEdit(row)->isEnabled();
        EXPECT_EQ(form->StartWeekSpin(row)->isEnabled(), edit) << row;
        EXPECT_EQ(form->ResetStatsCheck(row)->isEnabled(), edit) << row;
        EXPECT_EQ(form->ResetClassCheck(row)->isEnabled(), edit) << row;
        return edit;
    }
    std::string CountText() const { return form->SessionCountLabel()->text().toStdString(); }

    // The arguments of one call to the opener. Owner is kept only to be compared with the form's
    // address.
    struct OpenerCall {
        QWidget* Owner;
        int Modal;
        int User;
    };
    // Filled in call order, one entry per click on the customize button. An opener that a test
    // installs in place of the default one has to append here itself if the calls are to be
    // counted.
    std::vector<OpenerCall> openerCalls;
};

TEST_F(SplitSeasonFormTest, BuildsItsControlsInTabOrder) {
    BuildLeague(9, {});
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "SPLIT SEASON SCORING SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SPLITSEASONFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 2000);
    EXPECT_EQ(form->FormMenu()->Text(6000), "&Help");
    EXPECT_EQ(form->FormMenu()->Text(6001), "&Contents\tF1");

    // 82 controls; the creation order is the tab order.
    EXPECT_NE(form->Control(1081), nullptr);
    EXPECT_EQ(form->Control(1082), nullptr);
    // Ids run from 1000 in creation order. Rows 1 to 11 take four each, in the order edit, arrows,
    // Stats, Class, so a row's edit is 1001 + 4 * (row - 1): row 6 gives 1021, and the Class box
    // of row 11 is 1041 + 3 = 1044. Row 0 stands apart, among the labels, from 1061 on.
    const auto id = [this](QWidget* control) { return form->ControlId(control); };
    EXPECT_EQ(id(form->Button(2)), 1000);
    EXPECT_EQ(id(form->StartWeekEdit(1)), 1001);
    EXPECT_EQ(id(form->StartWeekSpin(1)), 1002);
    EXPECT_EQ(id(form->ResetStatsCheck(1)), 1003);
    EXPECT_EQ(id(form->ResetClassCheck(1)), 1004);
    EXPECT_EQ(id(form->StartWeekEdit(6)), 1021);
    EXPECT_EQ(id(form->ResetClassCheck(11)), 1044);
    EXPECT_EQ(id(form->ResetScopeOption(0)), 1045);
    EXPECT_EQ(id(form->ResetScopeOption(2)), 1047);
    EXPECT_EQ(id(form->Button(0)), 1048);
    EXPECT_EQ(id(form->Button(1)), 1049);
    EXPECT_EQ(id(form->ColumnHeadingLabel(1)), 1050);
    EXPECT_EQ(id(form->ColumnHeadingLabel(11)), 1060);
    EXPECT_EQ(id(form->StartWeekEdit(0)), 1061);
    EXPECT_EQ(id(form->StartWeekSpin(0)), 1062);
    EXPECT_EQ(id(form->StatusLabel(1)), 1063);
    EXPECT_EQ(id(form->SessionNumberLabel(1)), 1064);
    EXPECT_EQ(id(form->SessionNumberLabel(11)), 1074);
    EXPECT_EQ(id(form->ResetStatsCheck(0)), 1075);
    EXPECT_EQ(id(form->ResetClassCheck(0)), 1076);
    EXPECT_EQ(id(form->ResetScopeFrame()), 1077);
    EXPECT_EQ(id(form->SessionNumberLabel(0)), 1078);
    EXPECT_EQ(id(form->StatusLabel(0)), 1079);
    EXPECT_EQ(id(form->ColumnHeadingLabel(0)), 1080);
    EXPECT_EQ(id(form->SessionCountLabel()), 1081);

    const char* const headings[12] = {"Session", "Week",  "Stats", "Class",       "Session", "Week",
                                      "Stats",   "Class", "Start", "-- Reset --", "Start",   "-- Reset --"};
    for (int h = 0; h < 12; ++h) {
        QLabel* heading = form->ColumnHeadingLabel(h);
        EXPECT_EQ(heading->text().toStdString(), headings[h]);
        EXPECT_TRUE(heading->font().bold()) << h;
        // Headings 0 to 7 are the lower line of the two column groups and carry the underline; 8
        // to 11 are the "Start" and "-- Reset --" captions, which do not.
        EXPECT_EQ(heading->font().underline(), h <= 7) << h;
    }
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(form->SessionNumberLabel(row)->text().toStdString(), std::to_string(row + 1));
        EXPECT_TRUE(form->SessionNumberLabel(row)->font().bold());
        EXPECT_TRUE(form->StartWeekEdit(row)->alignment() & Qt::AlignRight);
        EXPECT_TRUE(form->ResetStatsCheck(row)->text().isEmpty());
    }
    // Rows lie 28 apart; row 6 stands level with row 0.
    EXPECT_EQ(form->StartWeekEdit(1)->y() - form->StartWeekEdit(0)->y(), 28);
    EXPECT_EQ(form->StartWeekEdit(6)->y(), form->StartWeekEdit(0)->y());
    EXPECT_GT(form->StartWeekEdit(6)->x(), form->ResetClassCheck(0)->x());
    EXPECT_EQ(form->StartWeekSpin(3)->size(), QSize(19, 24));
    // QRect::right() is the last pixel inside the rectangle, so right() + 1 means that the arrows
    // touch the edit with neither a gap nor an overlap.
    EXPECT_EQ(form->StartWeekSpin(3)->x(), form->StartWeekEdit(3)->geometry().right() + 1);
    EXPECT_EQ(form->Button(2)->size(), QSize(141, 28));
    EXPECT_EQ(form->Button(0)->size(), QSize(48, 28));
    EXPECT_LT(form->Button(0)->x(), form->SessionCountLabel()->x());
    EXPECT_GT(form->Button(1)->x(), form->SessionCountLabel()->x());

    // Row 0 is session 1: week 1, both boxes checked, nothing usable.
    EXPECT_EQ(form->StartWeekEdit(0)->text().toStdString(), "1");
    EXPECT_FALSE(form->StartWeekEdit(0)->isEnabled());
    EXPECT_FALSE(form->StartWeekSpin(0)->isEnabled());
    EXPECT_TRUE(form->ResetStatsCheck(0)->isChecked());
    EXPECT_TRUE(form->ResetClassCheck(0)->isChecked());
    EXPECT_FALSE(form->ResetStatsCheck(0)->isEnabled());
    EXPECT_FALSE(form->ResetClassCheck(0)->isEnabled());

    EXPECT_EQ(form->ResetScopeFrame()->title().toStdString(), "Stat Reset Option");
    EXPECT_EQ(form->ResetScopeOption(0)->text().toStdString(), "Teams Only");
    EXPECT_EQ(form->ResetScopeOption(1)->text().toStdString(), "Players Only");
    EXPECT_EQ(form->ResetScopeOption(2)->text().toStdString(), "Teams and Players");
    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->Button(2)->text().toStdString(), "Customize Stat Resets");
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(form->Button(b)->isDefault());
    // The customize button has the first id, 1000, and so is first in the tab order, which is
    // where the focus starts.
    EXPECT_EQ(form->focusWidget(), form->Button(2));

    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(form->StatusLabel(s)->font().bold());
        EXPECT_EQ(form->StatusLabel(s)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    EXPECT_TRUE(form->SessionCountLabel()->font().bold());
    EXPECT_EQ(form->SessionCountLabel()->font().pixelSize(), 13);
    EXPECT_EQ(form->SessionCountLabel()->palette().color(QPalette::Window), QColor(128, 255, 255));

    // The option buttons lie inside the frame and take clicks there.
    EXPECT_TRUE(form->ResetScopeFrame()->geometry().contains(form->ResetScopeOption(1)->geometry()));
    // childAt returns the topmost widget at a point. If the frame were stacked above the options
    // it would be found here instead, and the options would be visible but not clickable.
    EXPECT_EQ(form->Client()->childAt(form->ResetScopeOption(1)->geometry().center()), form->ResetScopeOption(1));
}

TEST_F(SplitSeasonFormTest, NineWeekLeagueWithThreeSessions) {
    BuildLeague(9, {-4, 7});
    league.WeeksProcessed = 4;
    league.SessionResetClass.fill(1);
    league.SessionResetClass[2] = 0;
    CreateForm();
    EXPECT_EQ(form->StatusLabel(0)->text().toStdString(), "Week 4 of 9 -- Session 1");
    EXPECT_EQ(form->StatusLabel(1)->text().toStdString(), "Position Weeks: None");
    // Used rows show their week without the sign. Unused rows show the week after the schedule, 9
    // + 1 = 10, rather than the stored 53.
    EXPECT_EQ(Weeks(), (std::vector<std::string>{"1", "4", "7", "10", "10", "10", "10", "10", "10", "10", "10", "10"}));
    EXPECT_TRUE(form->ResetStatsCheck(1)->isChecked());
    EXPECT_FALSE(form->ResetStatsCheck(2)->isChecked());
    EXPECT_TRUE(form->ResetClassCheck(1)->isChecked());
    EXPECT_FALSE(form->ResetClassCheck(2)->isChecked());
    // Row 3, the first unused one, stays open and keeps its marks; the rows after it are locked and cleared.
    EXPECT_TRUE(form->ResetClassCheck(3)->isChecked());
    for (int row = 1; row < 12; ++row) {
        EXPECT_EQ(RowEnabled(row), row <= 3) << row;
        // Red while open and white while locked, on the button face, each kept readable there; locked (disabled),
        // the text is dimmed as every disabled text and still reads.
        const QPalette colours = form->StartWeekEdit(row)->palette();
        const QColor face = form->ResetStatsCheck(0)->palette().color(QPalette::Button);
        EXPECT_EQ(colours.color(QPalette::Active, QPalette::Text),
                  kit::ReadableOn(row <= 3 ? QColor(255, 0, 0) : QColor(255, 255, 255), face))
            << row;
        EXPECT_GE(kit::ContrastRatio(colours.color(QPalette::Disabled, QPalette::Text),
                                     colours.color(QPalette::Disabled, QPalette::Base)),
                  kit::ReadableContrast)
            << row;
        if (row >= 4) {
            EXPECT_FALSE(form->ResetStatsCheck(row)->isChecked()) << row;
            EXPECT_FALSE(form->ResetClassCheck(row)->isChecked()) << row;
        }
    }
    // The lower limit is the week of the row above plus one, 4 + 1 = 5. The upper limit is one
    // past the schedule, 9 + 1 = 10, because choosing that week is how a session is marked as
    // unused.
    EXPECT_EQ(form->StartWeekSpin(2)->Minimum(), 5);
    EXPECT_EQ(form->StartWeekSpin(2)->Maximum(), 10);
    EXPECT_EQ(form->StartWeekSpin(2)->Position(), 7);
    // Only rows whose week lies within the schedule count: 1, 4 and 7 do, the tens do not.
    EXPECT_EQ(CountText(), "Sessions: 3");
    EXPECT_TRUE(form->ResetScopeFrame()->isEnabled());
    EXPECT_TRUE(form->ResetScopeOption(0)->isEnabled());
    // No scope bit set: Teams and Players.
    EXPECT_TRUE(form->ResetScopeOption(2)->isChecked());

    form->Button(0)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.SessionCount, 3);
    EXPECT_EQ(league.SessionStart[0], -1);
    EXPECT_EQ(league.SessionStart[1], -4);
    EXPECT_EQ(league.SessionStart[2], 7);
    // The 10 shown in an unused row goes back into the record as 53, so the display value must not
    // be stored as it stands.
    for (std::size_t r = 3; r < 12; ++r) EXPECT_EQ(league.SessionStart[r], 53) << r;
    // Row 3 was open and kept its Class mark, so its 1 survives; row 4 was locked and cleared, so
    // the 1 it had in the record is overwritten with 0.
    EXPECT_EQ(league.SessionResetClass[3], 1);
    EXPECT_EQ(league.SessionResetClass[4], 0);
    // The scope is kept as one bit: 7 for Teams Only, 9 for Teams and Players. The record began
    // with no scope bit, so storing writes the choice that the form showed by default.
    EXPECT_EQ(league.StatResetOptions, 1 << 9);
}

TEST_F(SplitSeasonFormTest, SessionsUnderWayAreLockedAndStoredUnchanged) {
    BuildLeague(9, {-4, 7});
    // With session 2 current, row 1 has already begun and is locked, while row 2 is still to come
    // and stays open.
    league.CurrentSession = 2;
    league.SessionResetClass[1] = 1;
    league.StatResetOptions = 1 << 7;
    CreateForm();
    EXPECT_EQ(form->StatusLabel(0)->text().toStdString(), "Week 0 of 9 -- Session 2");
    EXPECT_FALSE(RowEnabled(1));
    EXPECT_EQ(form->StartWeekEdit(1)->palette().color(QPalette::Active, QPalette::Text),
              kit::ReadableOn(Qt::white, form->ResetStatsCheck(0)->palette().color(QPalette::Button)));
    EXPECT_TRUE(RowEnabled(2));
    EXPECT_TRUE(form->ResetScopeOption(0)->isChecked());
    form->Button(0)->click();
    // The minus sign and the Class mark must both survive the save, although the row could not be
    // edited.
    EXPECT_EQ(league.SessionStart[1], -4);
    EXPECT_EQ(league.SessionResetClass[1], 1);
    EXPECT_EQ(league.SessionStart[2], 7);
    EXPECT_EQ(league.StatResetOptions, 1 << 7);
}

TEST_F(SplitSeasonFormTest, WeekOutsideTheRowsRangeBeepsAndTheFormerWeekComesBack) {
    BuildLeague(9, {4, 7});
    CreateForm();
    // Row 1 holds week 4, so row 2 accepts 5 to 10. The entries 3 and 4 are too low, 11 is too
    // high and the empty text has no number; each gives one beep and puts 7 back.
    for (const char* text : {"3", "4", "11", ""}) {
        TypeWeek(2, text);
        EXPECT_EQ(form->StartWeekEdit(2)->text().toStdString(), "7") << text;
    }
    EXPECT_EQ(services.Beeps, 4);
    TypeWeek(1, "11");
    EXPECT_EQ(services.Beeps, 5);
    EXPECT_EQ(form->StartWeekEdit(1)->text().toStdString(), "4");
}

TEST_F(SplitSeasonFormTest, ATypedWeekIsTheNumberItBeginsWithAndAnEntryWithoutOneBeeps) {
    BuildLeague(30, {10, 20});
    CreateForm();
    struct Case {
        const char* Keys;
        const char* Shown;
        int Beeps;
    };
    // The cases build on each other: the 15 that "abc", "x5" and the empty entry fall back to is
    // the week accepted just before them, so reordering the table changes the expected texts.
    const Case cases[] = {
        {"12.5", "12", 0},      // halves go to the even week
        {"13.5", "14", 0},      //
        {"15 weeks", "15", 0},  // the leading number
        {"abc", "15", 1},       // no number: a beep, and the week before stays
        {"x5", "15", 1},        //
        {"", "15", 1},          //
        {"16", "16", 0},        //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        // The beep counter runs on through the whole test, so each case compares against its value
        // at the start of the case.
        const int beeps = services.Beeps;
        QLineEdit* edit = form->StartWeekEdit(1);
        edit->setFocus();
        edit->selectAll();
        // Deleting the selection first empties the edit, which also makes the case with no keys a
        // real empty entry. The keys then go in one by one, so a filter on typing would show up in
        // the check below, before the focus loss judges the text.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.Keys);
        EXPECT_EQ(edit->text().toStdString(), c.Keys) << "the edit takes what is typed";
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(edit, &focusOut);
        EXPECT_EQ(edit->text().toStdString(), c.Shown);
        EXPECT_EQ(services.Beeps - beeps, c.Beeps);
    }
    EXPECT_EQ(form->Values().EditValues[1], 16);
}

TEST_F(SplitSeasonFormTest, RaisingAStartPushesTheLaterSessionsAlong) {
    BuildLeague(9, {4, 7});
    CreateForm();
    TypeWeek(1, "8");
    // Row 2 stood at 7, which is no longer after 8, so it moves to the first week that is, 8 + 1 =
    // 9. That is still within the schedule, so the count stays at three.
    EXPECT_EQ(Weeks()[2], "9");
    EXPECT_EQ(CountText(), "Sessions: 3");
    TypeWeek(1, "9");
    // The push to 9 + 1 = 10 carries session 3 past the end of the schedule, which drops it from
    // the count. It happens without a beep, as the typed week itself was in range.
    EXPECT_EQ(Weeks()[2], "10");
    EXPECT_EQ(CountText(), "Sessions: 2");
    EXPECT_EQ(services.Beeps, 0);

    // Ending the split at session 2 leaves one session; the scope is stored all the same.
    TypeWeek(1, "10");
    EXPECT_EQ(CountText(), "Sessions: 1");
    EXPECT_FALSE(form->ResetScopeFrame()->isEnabled());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(form->ResetScopeOption(k)->isEnabled());
    // Row 1 is now the first unused row and must stay open, or the split could not be taken up
    // again; row 2 behind it locks.
    EXPECT_TRUE(RowEnabled(1));
    EXPECT_FALSE(RowEnabled(2));
    form->Button(0)->click();
    EXPECT_EQ(league.SessionCount, 1);
    for (std::size_t r = 1; r < 12; ++r) EXPECT_EQ(league.SessionStart[r], 53) << r;
    EXPECT_EQ(league.StatResetOptions, 1 << 9);
}

TEST_F(SplitSeasonFormTest, StartsOfTwoSessionsInAThirtyWeekSchedule) {
    BuildLeague(30, {10, -20});
    CreateForm();
    EXPECT_EQ(Weeks()[1], "10");
    EXPECT_EQ(Weeks()[2], "20");
    EXPECT_TRUE(form->ResetStatsCheck(2)->isChecked());
    TypeWeek(1, "25");
    EXPECT_EQ(Weeks()[2], "26");
    TypeWeek(1, "10");
    // Pushing works one way only: lowering row 1 back to 10 leaves row 2 at 26 and does not bring
    // back the former 20.
    EXPECT_EQ(Weeks()[2], "26");
    // A start equal to the previous session's beeps.
    TypeWeek(2, "10");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Weeks()[2], "26");
    // Clearing a Stats box stores the week unsigned.
    form->ResetStatsCheck(2)->click();
    form->Button(0)->click();
    EXPECT_EQ(league.SessionCount, 3);
    EXPECT_EQ(league.SessionStart[1], 10);
    EXPECT_EQ(league.SessionStart[2], 26);
    EXPECT_EQ(league.SessionStart[3], 53);
}

TEST_F(SplitSeasonFormTest, EveryOpenRowsArrowsOpenAtItsWeekAndOneUpClickAddsOne) {
    BuildLeague(30, {10, -20});
    CreateForm();
    for (int row = 1; row < 12; ++row)
        EXPECT_EQ(form->StartWeekSpin(row)->Position(), std::stoi(Weeks()[static_cast<std::size_t>(row)])) << row;
    // Only the two used rows are clicked. Row 3 already shows 31, the top of its range for 30
    // weeks, and has no week to go up to. Row 1 moves from 10 to 11, still below row 2's 20, so
    // neither click disturbs the other row.
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        const int before = std::stoi(Weeks()[static_cast<std::size_t>(row)]);
        ClickUpArrow(form->StartWeekSpin(row));
        EXPECT_EQ(Weeks()[static_cast<std::size_t>(row)], std::to_string(before + 1));
    }
    EXPECT_EQ(services.Beeps, 0);
}

TEST_F(SplitSeasonFormTest, ArrowsMoveTheWeekWhenLetGo) {
    BuildLeague(30, {10, 20});
    CreateForm();
    kit::UpDown* arrows = form->StartWeekSpin(1);
    // Step moves only the position of the arrows; the edit and the stored value follow when the
    // scroll ends, which spares the other rows the weeks passed on the way.
    arrows->Step(1);
    EXPECT_EQ(Weeks()[1], "10");
    arrows->FinishScroll();
    EXPECT_EQ(Weeks()[1], "11");
    EXPECT_EQ(form->Values().EditValues[1], 11);
    arrows->OnScroll(kit::UpDown::EndScroll, 12);
    EXPECT_EQ(Weeks()[1], "12");
    // Other scroll codes do nothing; a position beyond the range beeps.
    arrows->OnScroll(kit::UpDown::ThumbPosition, 15);
    EXPECT_EQ(Weeks()[1], "12");
    // The schedule has 30 weeks, so 31 is the highest position accepted; 40 is refused with a beep
    // and the week stays at 12.
    arrows->OnScroll(kit::UpDown::EndScroll, 40);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Weeks()[1], "12");
    // The range follows the rows: row 2 cannot go below row 1's week + 1.
    for (int step = 0; step < 20; ++step) form->StartWeekSpin(2)->Step(-1);
    form->StartWeekSpin(2)->FinishScroll();
    EXPECT_EQ(Weeks()[2], "13");
}

TEST_F(SplitSeasonFormTest, StartAtOrBeforeTheWeeksProcessedIsAccepted) {
    BuildLeague(30, {});
    league.WeeksProcessed = 10;
    CreateForm();
    // The lower limit comes from the row above and not from the weeks processed, so week 5 is
    // taken although ten weeks are done.
    TypeWeek(1, "5");
    EXPECT_EQ(services.Beeps, 0);
    EXPECT_EQ(Weeks()[1], "5");
}

TEST_F(SplitSeasonFormTest, UnusedSessionsShowTheWeekAfterTheSchedule) {
    BuildLeague(52, {});
    CreateForm();
    // With 52 weeks, the shown week after the schedule, 52 + 1, happens to equal the stored mark
    // for an unused session. The shorter schedules in the other tests keep the two apart.
    EXPECT_EQ(Weeks()[5], "53");
    EXPECT_EQ(CountText(), "Sessions: 1");
    EXPECT_TRUE(RowEnabled(1));
    EXPECT_FALSE(RowEnabled(2));
    EXPECT_FALSE(form->ResetScopeFrame()->isEnabled());

    // No schedule at all: every row shows 1 and is locked.
    league.ScheduledWeeks = 0;
    CreateForm();
    for (int row = 1; row < 12; ++row) {
        EXPECT_EQ(Weeks()[static_cast<std::size_t>(row)], "1") << row;
        EXPECT_FALSE(RowEnabled(row)) << row;
    }
    EXPECT_EQ(CountText(), "Sessions: 1");
}

TEST_F(SplitSeasonFormTest, PositionWeeksAreListed) {
    BuildLeague(9, {}, {5, 9});
    league.WeeksProcessed = 3;
    CreateForm();
    EXPECT_EQ(form->StatusLabel(1)->text().toStdString(), "Position Weeks:  5 9");
    // BuildLeague left a 0 here because its last week, 9, is a position week. Finding 1 shows that
    // listing the weeks did not leave the shared pairing buffer on week 9.
    EXPECT_EQ(league.PairingList[1], 1);
}

TEST_F(SplitSeasonFormTest, CancelAndTheCloseBoxStoreNothingButStatisticsChoicesStay) {
    BuildLeague(9, {-4, 7});
    league.StatResetOptions = 1 << 8;
    statResetFormOpener = [this](QWidget* owner, int modal, int user) {
        openerCalls.push_back({owner, modal, user});
        // Stands in for a choice made in the statistics-reset form, which writes to the league
        // record at once and not through this form.
        league.StatResetOptions |= 1 << 11;
        return 0;
    };
    // Both ways out run against the same record, so the second pass also relies on the first
    // having stored nothing.
    for (bool closeBox : {false, true}) {
        CreateForm();
        TypeWeek(1, "6");
        form->ResetStatsCheck(2)->click();
        form->ResetClassCheck(1)->click();
        form->ResetScopeOption(0)->click();
        form->Button(2)->click();
        EXPECT_TRUE(form->isVisible());
        if (closeBox)
            form->close();
        else
            form->Button(1)->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->CloseValue(), 0);
        // BuildLeague does not set the session count. Storing would have made it 3, for the starts
        // 1, 6 and 7, so the 1 shows that nothing was written.
        EXPECT_EQ(league.SessionCount, 1);
        EXPECT_EQ(league.SessionStart[1], -4);
        EXPECT_EQ(league.SessionStart[2], 7);
        EXPECT_EQ(league.SessionResetClass[1], 0);
        // Bit 8 is the scope from before, untouched by the click on Teams Only, which would have
        // stored bit 7. Bit 11 came from the opener and has to outlive the cancel.
        EXPECT_EQ(league.StatResetOptions, (1 << 8) | (1 << 11));
    }
    // Has to stop the test on a mismatch, since the lines below index the second entry. That entry
    // is the one to compare with the form, because the first pass's form has been replaced by
    // then.
    ASSERT_EQ(openerCalls.size(), 2u);
    EXPECT_EQ(openerCalls[1].Modal, 1);
    EXPECT_EQ(openerCalls[1].User, 0);
    EXPECT_EQ(openerCalls[1].Owner, form.get());
}

TEST_F(SplitSeasonFormTest, TooltipsOnlyWhileTheOptionIsOn) {
    BuildLeague(9, {});
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->Button(0)), "");
    EXPECT_EQ(TipOf(form->StartWeekEdit(1)), "");

    // Switching the option on is followed by a new form, since the tips are set up while the form
    // is built. Even then the arrows, the customize button and the fixed row 0 have none.
    program.ToolTips = 1;
    CreateForm();
    for (int row = 1; row < 12; ++row) {
        EXPECT_EQ(TipOf(form->ResetStatsCheck(row)), "Check to reset statistics at session start");
        EXPECT_EQ(TipOf(form->ResetClassCheck(row)), "Check to reset classifications at session start");
        EXPECT_EQ(TipOf(form->StartWeekEdit(row)), "The week number this session starts");
        EXPECT_EQ(TipOf(form->StartWeekSpin(row)), "");
    }
    EXPECT_EQ(TipOf(form->StartWeekEdit(0)), "");
    EXPECT_EQ(TipOf(form->ResetStatsCheck(0)), "");
    EXPECT_EQ(TipOf(form->Button(0)), "Save split season setup and exit form");
    EXPECT_EQ(TipOf(form->Button(1)), "Exit form with no changes");
    EXPECT_EQ(TipOf(form->Button(2)), "");
    EXPECT_EQ(TipOf(form->ResetScopeFrame()), "Option for stat resets at splits");
    EXPECT_EQ(TipOf(form->SessionCountLabel()), "The number of scheduled sessions");
    EXPECT_EQ(TipOf(form->StatusLabel(0)), "Current Information");
    EXPECT_EQ(TipOf(form->StatusLabel(1)), "Start session and reset stats after these?");
    EXPECT_EQ(TipOf(form->ResetScopeOption(0)), "Reset stats at splits for teams only");
    EXPECT_EQ(TipOf(form->ResetScopeOption(1)), "Reset stats at splits for players only");
    EXPECT_EQ(TipOf(form->ResetScopeOption(2)), "Reset stats at splits for teams and players");
}

TEST_F(SplitSeasonFormTest, HelpOpensTheFormsContext) {
    BuildLeague(9, {});
    // The folder must be set before the menu command runs, as the page is looked up there. Command
    // 6001 is the Contents entry, and 2000 is the form's help context.
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    CreateForm();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(2000).toStdString());
}

TEST_F(SplitSeasonFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    BuildLeague(9, {-4});
    // ShowSplitSeasonForm does not return until the form closes, so the click has to be queued
    // beforehand; the timer fires inside the modal event loop. The form is found as the active
    // modal widget because this test does not use the fixture's own form.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<SplitSeasonForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->Button(0)->click();
    });
    EXPECT_EQ(ShowSplitSeasonForm(nullptr, 1, 0), 0);
    // The starts are weeks 1 and 4, so the count of 2 shows that OK stored the rows before the
    // call returned.
    EXPECT_EQ(league.SessionCount, 2);
}

}  // namespace
