// The league parameters form driven offscreen: its controls, rows, dependencies, sport list, New Sport, OK and
// the close box.
#include "setup/parameters_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "setup/parameter_rows.h"
#include "setup/parameters_commit.h"
#include "setup/sport_edit_tables.h"
#include "setup/sports_form.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "support/form_fixture.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"
#include "support/wheel.h"

namespace {

// Drives the league parameters form, whose six numbered rows hold the sizes of a league and whose
// list holds its sport. SetLeagueSizes fills the global league, CreateForm copies it into the
// rows, and an entry is checked and kept in the form's own row values when its field is left or an
// arrow move ends. OK and the close box both build the league from those values and then raise a
// message box, so a test that closes the form announces that box to services beforehand. A sport
// chosen in the opened list takes effect at once and reloads the rows from the league, which drops
// entries made so far.
class ParametersFormTest : public FormTest<ParametersForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // league that did not open.
        ASSERT_TRUE(OpenNewLeague("Params"));
        InstallShippedFile("SCHEDULE.DAT");
    }
    void CreateForm(QWidget* owner = nullptr) {
        // Takes an owner because the New Sport test checks which window the editor is opened over.
        form = std::make_unique<ParametersForm>(owner);
        ASSERT_TRUE(form->Create());
    }
    // Types into a row's edit and leaves it.
    void Enter(int row, const std::string& text) {
        form->RowEdit(row)->setText(QString::fromStdString(text));
        // Setting the text alone enters nothing; this call reads the field, checks the number and
        // puts the accepted value back into the edit.
        form->OnParameterChange(row);
    }
    std::string EditText(int row) const { return form->RowEdit(row)->text().toStdString(); }
    std::string LabelText(int row) const { return form->RowLabel(row)->text().toStdString(); }
    // A second sport in the sports file, known to the league.
    void AddSkittles() {
        // The sport is put together in the league's own sport fields, because that is where
        // WriteSportRecord takes record 2 from.
        SetDefaultSport();
        league.SportTerms = {"Skittles", "Throw", "Thrown", "Throwing", "Thrower",
                             "Throwers", "Pin",   "Alley",  "Set",      "Frame"};
        WriteSportRecord(2);
        league.SportCount = 2;
        // Reads the league's own sport back; without it the league would go on with the Skittles
        // words still in its fields.
        ReadSportRecord(league.LeagueSport);
    }
};

TEST_F(ParametersFormTest, ShowsItsControlsAndTheRowsOfTheLeague) {
    // The sizes are given in row order: teams, members, players, substitutes, weeks and start
    // week.
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "GENERAL LEAGUE SETUP PARAMETERS");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_PARAMETERSFORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(596, 280));
    EXPECT_EQ(form->SportNameLabel()->text().toStdString(), "Sport Name");
    EXPECT_TRUE(form->SportNameLabel()->font().bold());
    EXPECT_EQ(form->Note()->text().toStdString(),
              "* = This value cannot be changed after you click the OK button without starting a new league.");
    EXPECT_EQ(form->OkButton()->text().toStdString(), "OK");
    EXPECT_EQ(form->NewSportButton()->text().toStdString(), "New Sport");
    EXPECT_EQ(form->OkButton()->geometry(), QRect(416, 232, 40, 32));
    EXPECT_EQ(form->SportList()->geometry(), QRect(56, 34, 320, 23));
    EXPECT_EQ(form->focusWidget(), form->SportList());

    const int tops[] = {72, 96, 119, 144, 168, 192};
    const char* texts[] = {"8", "5", "4", "3", "30", "2"};
    for (int row = 0; row < ParameterRowCount; ++row) {
        EXPECT_EQ(form->RowNumber(row)->text().toStdString(), std::to_string(row + 1) + ".");
        EXPECT_EQ(form->RowEdit(row)->geometry(), QRect(56, tops[row], 40, 24));
        EXPECT_EQ(form->RowUpDown(row)->geometry(), QRect(96, tops[row], 18, 24));
        EXPECT_EQ(form->RowLabel(row)->geometry(), QRect(120, tops[row], 450, 20));
        EXPECT_EQ(EditText(row), texts[row]);
        // The arrows start from the number shown, so a step moves on from the league's value.
        EXPECT_EQ(form->RowUpDown(row)->Position(), std::stoi(texts[row]));
        EXPECT_TRUE(form->RowEdit(row)->alignment() & Qt::AlignRight);
    }
    EXPECT_EQ(LabelText(TeamsRow), "teams on the league (2 to 52)");
    EXPECT_EQ(LabelText(MembersRow), "bowlers on each team's roster (1 to 20)");
    EXPECT_EQ(LabelText(PlayersRow), "bowlers on each team that bowl each week (1 to 10)");
    EXPECT_EQ(LabelText(SubsRow), "substitute bowlers at this time (0 to 100)");
    EXPECT_EQ(LabelText(WeeksRow), "weeks of league bowling this season (1 to 52)");
    // The upper limit 30 is not fixed; it is the number of weeks given above.
    EXPECT_EQ(LabelText(StartWeekRow), "is the week number you will start with (1 to 30)");
    EXPECT_EQ(form->RowUpDown(WeeksRow)->Minimum(), 1);
    EXPECT_EQ(form->RowUpDown(WeeksRow)->Maximum(), 52);

    // The stars beside Members, Players and Start Week.
    const int starTops[] = {91, 114, 186};
    // The stars sit 5, 5 and 6 pixels above the tops of their rows, which are 96, 119 and 192.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(form->Stars()[static_cast<std::size_t>(index)]->text().toStdString(), "*");
        EXPECT_EQ(form->Stars()[static_cast<std::size_t>(index)]->y(), starTops[index]);
    }
    EXPECT_FALSE(form->Progress()->isVisible());
    EXPECT_EQ(form->Progress()->minimum(), 1);
    EXPECT_EQ(form->Progress()->maximum(), 100);

    EXPECT_EQ(TipOf(form->NewSportButton()), "Click here to add a new sport to the program");
    EXPECT_EQ(TipOf(form->SportList()), "Select a sport from the list");
    EXPECT_EQ(TipOf(form->SportNameLabel()), "Select a sport from the list");
    EXPECT_EQ(TipOf(form.get()),
              "Press F1 to see the help file for more information. Consult with your league officers on this option");
}

TEST_F(ParametersFormTest, MembersAndWeeksLowerTheRowsThatDependOnThem) {
    SetLeagueSizes(8, 12, 8, 0, 30, 20);
    CreateForm();
    // Five members pull the players down from 8 to 5 and become their upper limit.
    Enter(MembersRow, "5");
    EXPECT_EQ(EditText(PlayersRow), "5");
    EXPECT_EQ(LabelText(PlayersRow), "bowlers on each team that bowl each week (1 to 5)");
    EXPECT_EQ(form->RowUpDown(PlayersRow)->Maximum(), 5);
    // The limit of the players is the smaller of the members and 10, so 15 members give 10.
    // Raising it does not bring back the earlier 8: a dependent row is lowered when it must be,
    // never raised.
    Enter(MembersRow, "15");
    EXPECT_EQ(LabelText(PlayersRow), "bowlers on each team that bowl each week (1 to 10)");
    EXPECT_EQ(EditText(PlayersRow), "5");

    // Ten weeks lower both the start week, from 20 to 10, and its limit. The last check makes sure
    // that the kept row value moved with the text, as that is what OK uses.
    Enter(WeeksRow, "10");
    EXPECT_EQ(EditText(StartWeekRow), "10");
    EXPECT_EQ(LabelText(StartWeekRow), "is the week number you will start with (1 to 10)");
    EXPECT_EQ(form->Rows().EditValues[StartWeekRow], 10);
}

TEST_F(ParametersFormTest, PlayersOpenWithTheStoredLimitEvenWhenMembersAreFewer) {
    SetLeagueSizes(8, 3, 2, 0, 30, 1);
    CreateForm();
    EXPECT_EQ(LabelText(PlayersRow), "bowlers on each team that bowl each week (1 to 10)");
    // The members limit the players once the Members row is entered, not when the form opens, so 7
    // is accepted here with 3 members.
    Enter(PlayersRow, "7");
    EXPECT_EQ(EditText(PlayersRow), "7");
}

TEST_F(ParametersFormTest, WithoutScheduledWeeksStartWeekFollowsTheWeeksRow) {
    // No scheduled weeks, which the form shows as 1, the lowest number the row accepts. That
    // leaves 1 as the only start week.
    SetLeagueSizes(8, 5, 4, 0, 0, 1);
    CreateForm();
    EXPECT_EQ(EditText(WeeksRow), "1");
    EXPECT_EQ(EditText(StartWeekRow), "1");
    EXPECT_EQ(LabelText(StartWeekRow), "is the week number you will start with (1 to 1)");
    Enter(StartWeekRow, "1");
    EXPECT_EQ(services.Beeps, 0);
    // 2 lies outside 1 to 1, so the entry is refused with a beep and the old value returns.
    Enter(StartWeekRow, "2");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(StartWeekRow), "1");
    // Twelve weeks widen the start week's range to 1 to 12; the beep count staying at 1 shows that
    // 3 was accepted.
    Enter(WeeksRow, "12");
    Enter(StartWeekRow, "3");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(StartWeekRow), "3");
}

TEST_F(ParametersFormTest, TypedEntriesAreReadAsTheirLeadingNumber) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    // Text without a number reads as 0. That is below the 2 teams required, so 8 comes back with a
    // beep, while for the substitutes 0 is in range and replaces the 3 silently.
    Enter(TeamsRow, "abc");
    EXPECT_EQ(EditText(TeamsRow), "8");
    EXPECT_EQ(services.Beeps, 1);
    Enter(SubsRow, "abc");
    EXPECT_EQ(EditText(SubsRow), "0");
    // A half is rounded to the even neighbour: 7.5 becomes 8 and 6.5 becomes 6. Both are valid
    // entries, so the beep count stays at 1.
    Enter(TeamsRow, "7.5");
    EXPECT_EQ(EditText(TeamsRow), "8");
    Enter(TeamsRow, "6.5");
    EXPECT_EQ(EditText(TeamsRow), "6");
    EXPECT_EQ(form->RowUpDown(TeamsRow)->Position(), 6);
    EXPECT_EQ(services.Beeps, 1);
}

TEST_F(ParametersFormTest, MoreThan52TeamsAreRefusedAtTheField) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    EXPECT_EQ(form->RowUpDown(TeamsRow)->Maximum(), 52);
    // The first number past the limit: neither the text nor the kept value may change from 8. The
    // limit itself, 52, is accepted below.
    Enter(TeamsRow, "53");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(TeamsRow), "8");
    EXPECT_EQ(form->Rows().EditValues[TeamsRow], 8);
    Enter(TeamsRow, "52");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(EditText(TeamsRow), "52");
}

TEST_F(ParametersFormTest, OnlyTheEndOfAnArrowMoveEntersItsPosition) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    // A step moves only the arrows' own position. The edit and the row value follow when the move
    // is finished, so the positions passed on the way are not entered.
    form->RowUpDown(TeamsRow)->Step(1);
    EXPECT_EQ(EditText(TeamsRow), "8");
    form->RowUpDown(TeamsRow)->FinishScroll();
    EXPECT_EQ(EditText(TeamsRow), "9");
    EXPECT_EQ(form->Rows().EditValues[TeamsRow], 9);
    // The end of a move of Members applies its dependency as an entry does.
    for (int step = 0; step < 3; ++step) form->RowUpDown(MembersRow)->Step(-1);
    // Three steps take Members from 5 to 2, and finishing the move lowers Players from 4 to 2.
    form->RowUpDown(MembersRow)->FinishScroll();
    EXPECT_EQ(EditText(MembersRow), "2");
    EXPECT_EQ(EditText(PlayersRow), "2");
}

TEST_F(ParametersFormTest, ChoosingASportPutsEveryRowBackAndTakesItsWords) {
    // The second sport is added before the form is created so that the list holds it from the
    // start.
    AddSkittles();
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    ASSERT_EQ(form->SportList()->count(), 2);
    EXPECT_EQ(form->SportList()->itemText(1).toStdString(), "Skittles");
    EXPECT_EQ(form->SportList()->Selected(), 0);
    // An entry that differs from the league's 8, to show below that choosing a sport drops it.
    Enter(TeamsRow, "12");

    // Moved with the arrow keys while the list stays closed: not applied.
    form->SportList()->setCurrentIndex(1);
    // LeagueSport counts from 1 and the list from 0, so item 1 stands for sport 2.
    EXPECT_EQ(league.LeagueSport, 1);
    // The list closes on Skittles.
    form->SportList()->showPopup();
    form->SportList()->hidePopup();
    EXPECT_EQ(league.LeagueSport, 2);
    EXPECT_EQ(league.SportTerms[0], "Skittles");
    EXPECT_EQ(form->SportList()->Selected(), 1);
    EXPECT_EQ(EditText(TeamsRow), "8");
    // The labels take their words from SportTerms in lower case: Throwers here, Throw and Throwing
    // in the next two.
    EXPECT_EQ(LabelText(MembersRow), "throwers on each team's roster (1 to 20)");
    EXPECT_EQ(LabelText(PlayersRow), "throwers on each team that throw each week (1 to 10)");
    EXPECT_EQ(LabelText(WeeksRow), "weeks of league throwing this season (1 to 52)");
}

// A sport is chosen only in the opened list: the wheel over the list while a row is being typed, and the keys and
// the wheel on the closed list with the focus, leave the sport, the rows and the entry as they are.
TEST_F(ParametersFormTest, TheClosedSportListTakesNeitherTheWheelNorTheKeys) {
    AddSkittles();
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    form->show();
    // Without an active window no widget would hold the application's focus, and the focus checks
    // below could not pass.
    QApplication::setActiveWindow(form.get());
    QLineEdit* teams = form->RowEdit(TeamsRow);
    teams->setFocus();
    // With the old text selected, the typed 5 replaces the 8 instead of being added to it.
    teams->selectAll();
    QTest::keyClick(teams, '5');
    kit::ComboBox* sports = form->SportList();
    for (bool down : {true, false}) {
        TurnWheelOver(sports, down);
        EXPECT_EQ(league.LeagueSport, 1);
        EXPECT_EQ(sports->Selected(), 0);
        // The wheel must not take the focus either: leaving the row would enter the half-typed
        // number.
        EXPECT_EQ(QApplication::focusWidget(), teams);
        EXPECT_EQ(EditText(TeamsRow), "5");
    }
    // Moving the focus to the list leaves the row, which enters the 5.
    sports->setFocus();
    EXPECT_EQ(form->Rows().EditValues[TeamsRow], 5);
    // Down, End and Page Down would move an ordinary closed list to its second item, and S would
    // find Skittles by its first letter.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_S}) {
        QTest::keyClick(sports, key);
        EXPECT_EQ(sports->Selected(), 0) << QKeySequence(key).toString().toStdString();
    }
    TurnWheelOver(sports, true);
    QApplication::processEvents();
    EXPECT_EQ(sports->Selected(), 0);
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(EditText(TeamsRow), "5");
    EXPECT_EQ(form->Rows().EditValues[TeamsRow], 5);
    // In the opened list, Down and Enter choose Skittles, and the rows start again.
    QTest::keyClick(sports, Qt::Key_F4);
    ASSERT_TRUE(sports->view()->isVisible());
    QTest::keyClick(sports->view(), Qt::Key_Down);
    QTest::keyClick(sports->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(league.LeagueSport, 2);
    // The 5 is gone because the rows were read from the league again, where the number of teams is
    // still 8.
    EXPECT_EQ(EditText(TeamsRow), "8");
}

TEST_F(ParametersFormTest, NewSportOpensTheEditorOverTheMainWindowAndRefillsTheList) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    QWidget mainWindow;
    CreateForm(&mainWindow);
    std::vector<QWidget*> owners;
    parametersSportsForm = [&](QWidget* owner, int modal, int user) {
        owners.push_back(owner);
        EXPECT_EQ(modal, 1);
        EXPECT_EQ(user, 0);
        AddSkittles();
        return 0;
    };
    Enter(TeamsRow, "12");
    form->NewSportButton()->click();
    ASSERT_EQ(owners.size(), 1u);
    // The editor belongs to the form's owner, not to the form itself.
    EXPECT_EQ(owners[0], &mainWindow);
    ASSERT_EQ(form->SportList()->count(), 2);
    // The list is filled again with both sports, but the league's own sport stays selected; adding
    // one does not choose it.
    EXPECT_EQ(form->SportList()->Selected(), 0);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    // The rows keep their entries.
    EXPECT_EQ(EditText(TeamsRow), "12");
    // mainWindow ends with this test while form is a member of the fixture and would outlive it,
    // so the form is released here.
    form.reset();  // before its owner goes
}

TEST_F(ParametersFormTest, ASportAddedInTheEditorIsListed) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    parametersSportsForm = [this](QWidget* owner, int, int) {
        // This time the real editor is created and worked directly, without a modal loop of its
        // own that would have to be ended from outside.
        auto editor = std::make_unique<SportsForm>(owner);
        EXPECT_TRUE(editor->Create());
        // The answer must be waiting before the button is pressed, because the box is raised
        // during that call.
        services.ExpectBox(kit::IdYes, "SAVE CHANGES");
        AddEditorSport(editor->Tables());
        editor->OnSportsButton(0);
        return editor->CloseValue();
    };
    form->OnParametersButton(1);
    EXPECT_EQ(league.SportCount, 2);
    ASSERT_EQ(form->SportList()->count(), 2);
    EXPECT_EQ(form->SportList()->itemText(1).toStdString(), "New 10 Pin Bowling");
}

TEST_F(ParametersFormTest, OkBuildsTheLeagueAndTellsWhatToSetUpNext) {
    SetLeagueSizes(8, 5, 4, 3, 30, 2);
    CreateForm();
    // Members are entered before Players and Weeks before Start Week, since the first of each pair
    // sets the limit of the second.
    Enter(TeamsRow, "6");
    Enter(MembersRow, "4");
    Enter(PlayersRow, "3");
    Enter(SubsRow, "1");
    Enter(WeeksRow, "12");
    Enter(StartWeekRow, "5");
    services.ExpectBox(kit::IdOk, CompletingSetupCaption);
    form->OkButton()->click();

    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "COMPLETING YOUR LEAGUE SETUP");
    EXPECT_EQ(services.Shown[0].Text,
              "The next step in completing the setup of your league is to click on the SETUP menu and work your way "
              "through each menu item starting with 'SCORING OPTIONS' and ending with 'TEAM PRIZES'. Complete all 10 "
              "menu selections. It is best to complete these in same order that they are in on the SETUP menu. If you "
              "are not sure how to use each of the SETUP menu selections, then press the F1 key for help.");
    EXPECT_EQ(services.Shown[0].Style, kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    EXPECT_EQ(form->CloseValue(), 0);
    // The busy cursor must be off again when the league has been built.
    EXPECT_FALSE(services.BusyCursor);
    // isVisible would be false in a form that is not on screen, so isHidden is asked: it tells
    // whether the bar itself was left switched on.
    EXPECT_FALSE(form->Progress()->isHidden());

    EXPECT_TRUE(IsLeagueOpen());
    EXPECT_EQ(league.TeamCount, 6);
    EXPECT_EQ(league.PlayersPerTeam, 4);
    EXPECT_EQ(league.PlayersPerWeek, 3);
    EXPECT_EQ(league.SubCount, 1);
    EXPECT_EQ(league.ScheduledWeeks, 12);
    EXPECT_EQ(league.StartWeek, 5);
    // The weeks before the start week count as processed: starting with week 5 gives 4.
    EXPECT_EQ(league.WeeksProcessed, 4);
    // This comes out as the roster size of 4, not as the 3 who play each week.
    EXPECT_EQ(league.MaxPlayersPerWeek, 4);
    EXPECT_EQ(league.MaxSubs, 100);
    EXPECT_EQ(league.LaneTable[6], 106);
}

TEST_F(ParametersFormTest, ClickingOkTakesTheFocusSoATypedEntryCountsFirst) {
    SetLeagueSizes(4, 3, 2, 0, 10, 1);
    CreateForm();
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    form->RowEdit(TeamsRow)->setFocus();
    QApplication::processEvents();
    // If the field did not hold the focus, moving it to OK would enter nothing and the test would
    // prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), form->RowEdit(TeamsRow));
    form->RowEdit(TeamsRow)->setText("6");
    services.ExpectBox(kit::IdOk, "COMPLETING YOUR LEAGUE SETUP");
    // A click on OK first moves the focus to it, as the mouse press does.
    form->OkButton()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->Rows().EditValues[TeamsRow], 6);
    form->OkButton()->click();
    EXPECT_EQ(league.TeamCount, 6);
}

TEST_F(ParametersFormTest, TheCloseBoxBuildsTheLeagueWithoutTakingAnUnfinishedEntry) {
    SetLeagueSizes(4, 3, 2, 0, 10, 1);
    CreateForm();
    form->show();
    // The field never has the focus here, so it is never left and the 8 is not entered; the league
    // is built with the 4 it had. Unlike on the names form, the close box does not discard.
    form->RowEdit(TeamsRow)->setText("8");
    services.ExpectBox(kit::IdOk, "COMPLETING YOUR LEAGUE SETUP");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.TeamCount, 4);
    EXPECT_EQ(league.ScheduledWeeks, 10);
}

TEST_F(ParametersFormTest, TheCloseBoxTakesTheEntryInTheFocusedFieldFirst) {
    SetLeagueSizes(4, 3, 2, 0, 10, 1);
    CreateForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    // This focus is what separates the test from the one before: closing the form now leaves the
    // field, and its 8 is entered before the league is built.
    form->RowEdit(TeamsRow)->setFocus();
    form->RowEdit(TeamsRow)->setText("8");
    services.ExpectBox(kit::IdOk, "COMPLETING YOUR LEAGUE SETUP");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.TeamCount, 8);
}

TEST_F(ParametersFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    SetLeagueSizes(4, 3, 2, 0, 10, 1);
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    // The box and the timer are both prepared before ShowParametersForm, which does not return
    // until the form is closed.
    services.ExpectBox(kit::IdOk, "COMPLETING YOUR LEAGUE SETUP");
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<ParametersForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Help is opened while the form is still running, since the menu belongs to the form; OK
        // then ends the modal loop.
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(17000));
        shown->OkButton()->click();
    });
    EXPECT_EQ(ShowParametersForm(nullptr, 1, 0), 0);
    EXPECT_EQ(league.TeamCount, 4);
}

}  // namespace
