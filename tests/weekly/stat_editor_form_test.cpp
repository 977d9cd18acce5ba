// The statistics editor driven offscreen: its opening notice, the deferred display of a row, typed and spun
// values, team and substitute rows, the sex options, other sessions, and the confirmation on closing.
#include "weekly/stat_editor_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/statistics_file.h"
#include "weekly/editor_help_folder.h"
#include "weekly/week_league.h"

namespace {

// Drives the real editor window offscreen and checks what its controls show, what lands in
// league.StatTable and what reaches the stored session. The fixture builds a small league, stores
// it as session 1 and scripts the answer to each message box before the step that raises it. The
// helpers imitate a user and then run the event loop, because the form displays a row only when a
// posted command arrives. Which row, team and session are on screen is read from the shared
// StatCell cells. A test that commits a value must expect the undo question on closing, the others
// the no-changes box.
class StatEditorFormTest : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        kit::SetDesignerScale(1.0);
        MakeLeague(3, 3, 3);
        league.GameParameters[0] = 300;
        league.WeeksProcessed = 4;
        // The words are stored female first, while the form's option 0 shows word 1, so the two
        // sex options appear in the opposite order to this list.
        league.CategoryWords = {"Female", "Male", "", ""};
        league.AwardThresholdTable[0][0] = 200;
        league.AwardThresholdTable[1][0] = 500;
        league.AwardThresholdTable[2][0] = 600;
        for (int name = 0; name < league.NameCount; ++name) {
            auto& row = league.StatTable[name];
            // The score gives away the row it came from: name 11 shows 111 and substitute 35 shows
            // 135.
            row[StatHighScratchGame] = static_cast<float>(100 + name);
            row[StatCurrentAverage] = 150.5f;
            // Players keep their sex in this column and team rows their standing; 1 checks option
            // 0, "Male".
            row[StatSexOrPosition] = 1;
            row[StatClassification] = 2;
            row[StatFirstExtra] = 3;
            row[StatFirstExtra + 1] = 4;
        }
        league.StatTable[TeamRow(2)][StatSexOrPosition] = 3;
        // Session 1 has to be in the file before the form opens, since an undo or a return to the
        // current session is checked against stored data.
        WriteSessionStatistics(1);
    }
    void TearDown() override {
        // The window goes before the base fixture is taken down, so it does not outlive the league
        // and the scripted boxes it works with.
        form.reset();
        kit::SetDesignerScale(0);
        WeekLeagueTest::TearDown();
    }
    std::string StoredStats() const { return ReadBytes(DataFile("WEEKTEST.DT2")); }
    // Create itself raises the opening notice, so the answer is scripted first. A failed ASSERT
    // here leaves this helper but not the calling test.
    void Open() {
        services.ExpectBox(kit::IdOk, "Changes made using the form displayed next");
        form = std::make_unique<StatEditorForm>();
        ASSERT_TRUE(form->Create());
        ASSERT_FALSE(form->CloseRequested());
        form->show();
        Settle();
    }
    // Lets the next command message arrive, which displays a pending row.
    static void Settle() { QApplication::processEvents(); }
    // Goes through opening and closing the list because the form acts even when the chosen entry
    // was already selected.
    void Choose(int list, int entry) {
        kit::ComboBox* combo = form->StatCombo(list);
        combo->showPopup();
        combo->Select(entry);
        combo->hidePopup();
        Settle();
    }
    // Setting the text alone commits nothing; the edit's value is taken when it loses the focus,
    // so that event is sent by hand.
    void Type(int edit, const std::string& text) {
        form->StatEdit(edit)->setText(kit::ToQt(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->StatEdit(edit), &focusOut);
        Settle();
    }
    void Click(QAbstractButton* button) {
        button->click();
        Settle();
    }
    std::string Shown(int edit) const { return form->StatEdit(edit)->text().toStdString(); }
    int RowName() const { return StatCell(StatRowName); }
    // Usable only while StatChanged is 0. After a commit the OK button asks the undo question
    // instead, which this box would not match.
    void CloseWithoutChanges() {
        services.ExpectBox(kit::IdOk, "No changes were made to your data.");
        Click(form->OkButton());
        EXPECT_TRUE(form->CloseRequested());
    }

    std::unique_ptr<StatEditorForm> form;
};

TEST_F(StatEditorFormTest, BuildsItsControls) {
    league.SubCount = 0;
    // The name is longer than a caption may be; its first 25 characters end in the middle of
    // "Whole".
    league.StatNames[14] = "Games Bowled Over The Whole Season";
    Open();
    EXPECT_EQ(form->windowTitle().toStdString(), "INDIVIDUAL AND TEAM STATISTICS EDITOR");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_STATEDITORFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 13030);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(255, 255, 191));
    EXPECT_EQ(form->StatLabel(0)->text().toStdString(), "High Scratch Game");
    EXPECT_EQ(form->StatLabel(1)->text().toStdString(), "Scratch Games Over 200");
    EXPECT_EQ(form->StatLabel(5)->text().toStdString(), "Scratch Series Over 600");
    EXPECT_EQ(form->StatLabel(14)->text().toStdString(), "Games Bowled Over The Who");
    EXPECT_EQ(form->StatLabel(19)->text().toStdString(), "TEAM NAME");
    EXPECT_EQ(form->StatLabel(20)->text().toStdString(), "BOWLER NAME");
    EXPECT_EQ(form->StatLabel(21)->text().toStdString(), "SESSION");
    EXPECT_EQ(form->RowKindOption(0)->text().toStdString(), "Bowler");
    EXPECT_EQ(form->RowKindOption(1)->text().toStdString(), "T&eam");
    EXPECT_TRUE(form->RowKindOption(2)->isHidden());
    EXPECT_TRUE(form->RowKindOption(0)->isChecked());
    EXPECT_EQ(form->SexOption(0)->text().toStdString(), "Male");
    EXPECT_EQ(form->SexOption(1)->text().toStdString(), "Female");
    EXPECT_EQ(form->OkButton()->text().toStdString(), "O&K");
    EXPECT_TRUE(form->PetersonNote()->isHidden());
    EXPECT_EQ(form->PetersonNote()->text().toStdString(), "Peterson Bonus Points not included in \"Points Won\"");
    EXPECT_EQ(form->StatEdit(0)->palette().color(QPalette::Text), QColor(196, 0, 0));
    EXPECT_EQ(form->SexGroup()->title().toStdString(), "Se&x");
    // No extra statistics: their row is hidden.
    for (QWidget* control : {static_cast<QWidget*>(form->StatLabel(22)), static_cast<QWidget*>(form->StatCombo(3)),
                             static_cast<QWidget*>(form->StatEdit(18)), static_cast<QWidget*>(form->StatUpDown(18)),
                             static_cast<QWidget*>(form->StatLabel(18))})
        EXPECT_TRUE(control->isHidden());
    // The opening notice is the single box so far, so building the controls raised no other.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, RestoreWarningText);
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask),
              kit::MbOkCancel | kit::MbIconExclamation);
    CloseWithoutChanges();
}

TEST_F(StatEditorFormTest, PetersonNoteAndSubstituteOptionFollowTheLeague) {
    league.PetersonBonus = 1;
    league.SubCount = 1;
    // The substitute list counts from 1: with a SubCount of 1, the one substitute is in slot 1.
    league.SubList[1] = 35;
    Open();
    EXPECT_FALSE(form->PetersonNote()->isHidden());
    EXPECT_FALSE(form->RowKindOption(2)->isHidden());
    CloseWithoutChanges();
}

// With one box scripted, a cancel must end the form without a closing confirmation, and the file
// is compared byte for byte.
TEST_F(StatEditorFormTest, CancelAtTheNoticeClosesAtOnceAndWritesNothing) {
    const std::string before = StoredStats();
    services.ExpectBox(kit::IdCancel, "IMPORTANT NOTICE");
    EXPECT_EQ(ShowStatEditorForm(nullptr, 1, 0), 0);
    EXPECT_EQ(StoredStats(), before);
}

// Repeats the steps of Open without its Settle, to look at the form between its creation and the
// display of the first row.
TEST_F(StatEditorFormTest, TheFirstPlayerOfTeamOneIsShownByTheFirstCommand) {
    services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
    form = std::make_unique<StatEditorForm>();
    ASSERT_TRUE(form->Create());
    // Until the posted command arrives the editor is not ready and its edits still hold 0, not the
    // values of a row.
    EXPECT_EQ(StatCell(StatReady), 0);
    EXPECT_EQ(Shown(0), "0");
    Settle();
    EXPECT_EQ(StatCell(StatReady), 1);
    EXPECT_EQ(RowName(), Bowler(1, 1));
    EXPECT_EQ(Shown(0), "111");
    EXPECT_EQ(Shown(11), "150.5");
    EXPECT_EQ(Shown(17), "2");
    EXPECT_TRUE(form->SexOption(0)->isChecked());
    // Edits 16 and 17 take turns: a player row shows the classification, a team row the standing.
    EXPECT_TRUE(form->StatEdit(16)->isHidden());
    EXPECT_FALSE(form->StatEdit(17)->isHidden());
    EXPECT_EQ(form->StatUpDown(0)->Position(), 111);
    // The up-down holds whole positions, so an average of 150.5 puts it at 150 while the edit
    // keeps the fraction.
    EXPECT_EQ(form->StatUpDown(11)->Position(), 150);
    EXPECT_EQ(form->StatUpDown(0)->Maximum(), 300);
    EXPECT_EQ(form->StatUpDown(17)->Minimum(), 1);
    EXPECT_EQ(form->StatUpDown(17)->Maximum(), 12);
    EXPECT_EQ(form->StatCombo(1)->count(), 3);
    EXPECT_EQ(form->StatCombo(2)->itemText(0).toStdString(), "01");
    CloseWithoutChanges();
}

TEST_F(StatEditorFormTest, TypedValuesFollowTheirColumnsRulesAndStayInTheTable) {
    Open();
    // Column 1 holds whole numbers, so the fraction is dropped and 2 is both shown and stored.
    Type(1, "2.7");
    EXPECT_EQ(Shown(1), "2");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][1], 2);
    Type(11, "187.35");
    EXPECT_EQ(Shown(11), "187.35");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][11], 187.35f);
    EXPECT_EQ(form->StatUpDown(11)->Position(), 187);
    // 301 is above the player limit of 300: the form beeps and both the edit and the table go back
    // to 111.
    Type(0, "301");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(0), "111");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 111);
    // Nothing else is recomputed.
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatHandicap], 0);
    // No means keep the changes; the session is then written with them.
    services.ExpectBox(kit::IdNo, "Do you want to undo your changes");
    Click(form->OkButton());
    // The opening notice and the undo question make two, so no no-changes box follows.
    EXPECT_EQ(services.Shown.size(), 2u);
    const std::string stored = StoredStats();
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 1), 1), 2);
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 1), 11), 187.35f);
}

// The limit of a count is a product with the weeks processed, so with 0 weeks both its ends are 0.
TEST_F(StatEditorFormTest, BeforeTheFirstWeekCountsAcceptOnlyZero) {
    league.WeeksProcessed = 0;
    Open();
    Type(14, "1");
    EXPECT_EQ(services.Beeps, 1);
    // 0 lies within the range and adds no beep, but the commit still marks a change, hence the
    // question on closing.
    Type(14, "0");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(14), "0");
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    Click(form->OkButton());
}

// A commit sets StatChanged without comparing old and new values, so the unchanged 150.5 is enough
// to bring up the undo question.
TEST_F(StatEditorFormTest, LeavingAnEditUntouchedStillCountsAsAChange) {
    Open();
    Type(11, Shown(11));
    EXPECT_EQ(StatCell(StatChanged), 1);
    services.ExpectBox(kit::IdNo, "YES -- Undo the changes");
    Click(form->OkButton());
    EXPECT_FLOAT_EQ(StoredStat(StoredStats(), 1, Bowler(1, 1), StatCurrentAverage), 150.5f);
}

// Stepping moves the position from 111 to 112 but leaves the edit and the table alone; the end of
// the scroll commits the value once.
TEST_F(StatEditorFormTest, TheUpDownCommitsItsPositionAtTheEndOfAClick) {
    Open();
    form->StatUpDown(0)->Step(1);
    EXPECT_EQ(Shown(0), "111");
    form->StatUpDown(0)->FinishScroll();
    Settle();
    EXPECT_EQ(Shown(0), "112");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 112);
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    Click(form->OkButton());
}

TEST_F(StatEditorFormTest, TeamRowsShowTheStandingAndHideTheSexAndClassification) {
    Open();
    Click(form->RowKindOption(1));
    EXPECT_EQ(RowName(), TeamRow(1));
    EXPECT_TRUE(form->StatCombo(1)->isHidden());
    EXPECT_EQ(form->StatLabel(20)->text().toStdString(), "");
    // List entries count from 0 and teams from 1, so entry 1 is team 2, the row given a standing
    // of 3 in SetUp.
    Choose(0, 1);
    EXPECT_EQ(RowName(), TeamRow(2));
    EXPECT_EQ(Shown(16), "3");
    EXPECT_FALSE(form->StatEdit(16)->isHidden());
    EXPECT_TRUE(form->StatEdit(17)->isHidden());
    EXPECT_TRUE(form->SexOption(0)->isHidden());
    EXPECT_TRUE(form->SexGroup()->isHidden());
    // A team's limit is the player limit times the players bowling: 300 * 3 = 900. The standing
    // stops at the number of teams, 3, so the 4 typed below is refused.
    EXPECT_EQ(form->StatUpDown(0)->Maximum(), 900);
    EXPECT_EQ(form->StatUpDown(16)->Maximum(), 3);
    Type(16, "4");
    EXPECT_EQ(services.Beeps, 1);
    // The limit itself is accepted, and a player row would have refused 900.
    Type(0, "900");
    EXPECT_FLOAT_EQ(league.StatTable[TeamRow(2)][0], 900);
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    Click(form->OkButton());
}

TEST_F(StatEditorFormTest, TheSexOptionWritesAtOnceAndAnUndoKeepsIt) {
    Open();
    // Changed behind the form's back; choosing the player again below is what makes the form read
    // the 7.
    league.StatTable[Bowler(1, 1)][StatSexOrPosition] = 7;
    Choose(1, 0);
    // Any value but 1 checks the female word's option.
    EXPECT_TRUE(form->SexOption(1)->isChecked());
    // The option needs no loss of focus: the table holds 1 as soon as the click is handled.
    Click(form->SexOption(0));
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatSexOrPosition], 1);
    Type(0, "250");
    services.ExpectBox(kit::IdYes, "Do you want to undo your changes");
    services.ExpectBox(kit::IdOk, "Your data has been restored");
    Click(form->OkButton());
    // The undo takes the score from 250 back to 111 but leaves the sex at 1 instead of returning
    // it to 7, and the file gets the same.
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 111);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][StatSexOrPosition], 1);
    EXPECT_FLOAT_EQ(StoredStat(StoredStats(), 1, Bowler(1, 1), StatSexOrPosition), 1);
}

// The editor keeps one snapshot, retaken for each row displayed. Moving from the first player to
// the second therefore gives up the means to undo the first one's change.
TEST_F(StatEditorFormTest, AnUndoAfterTwoRowsReturnsOnlyTheRowOnScreen) {
    Open();
    Type(0, "200");
    Choose(1, 1);
    EXPECT_EQ(RowName(), Bowler(1, 2));
    Type(0, "210");
    services.ExpectBox(kit::IdYes, "IMPORTANT NOTICE");
    services.ExpectBox(kit::IdOk, "Stats Editor");
    Click(form->OkButton());
    const std::string stored = StoredStats();
    // The first player's 200 survives the undo and is written; the second goes from 210 back to
    // 112.
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 1), 0), 200);
    EXPECT_FLOAT_EQ(StoredStat(stored, 1, Bowler(1, 2), 0), 112);
}

TEST_F(StatEditorFormTest, ReclosingTheTeamListShowsTheTeamsFirstPlayer) {
    Open();
    Choose(1, 2);
    EXPECT_EQ(RowName(), Bowler(1, 3));
    // Entry 0 is already selected, yet closing the list leaves player 3 and shows the team's first
    // player again.
    Choose(0, 0);
    EXPECT_EQ(RowName(), Bowler(1, 1));
    EXPECT_EQ(Shown(0), "111");
    Choose(0, 2);
    EXPECT_EQ(RowName(), Bowler(3, 1));
    EXPECT_EQ(form->StatCombo(1)->itemText(0).toStdString(), FixedText("T3P1", 20));
    CloseWithoutChanges();
}

TEST_F(StatEditorFormTest, AnInactiveTeamEntryReadsNoRow) {
    league.TeamSlotCount = 4;
    // The fourth slot has the same number in its first two roster cells and serves as the inactive
    // team.
    league.RosterTable[4][0] = league.RosterTable[4][1] = 38;
    Open();
    Choose(0, 1);
    EXPECT_EQ(RowName(), Bowler(2, 1));
    // The choice is turned down: the list returns to entry 1, and the row and team cells stay with
    // team 2.
    Choose(0, 3);
    EXPECT_EQ(RowName(), Bowler(2, 1));
    EXPECT_EQ(form->StatCombo(0)->Selected(), 1);
    EXPECT_EQ(StatCell(StatTeam), 2);
    CloseWithoutChanges();
}

TEST_F(StatEditorFormTest, SubstituteRows) {
    league.SubCount = 2;
    league.SubList[1] = 35;
    league.SubList[2] = 36;
    league.NameTable[35] = FixedText("SUB A", 20);
    league.NameTable[36] = FixedText("SUB B", 20);
    Open();
    // For substitutes the team list is hidden and the player list is filled from SubList, so its
    // entry 1 is slot 2, name 36.
    Click(form->RowKindOption(2));
    EXPECT_EQ(RowName(), 35);
    EXPECT_EQ(form->StatLabel(20)->text().toStdString(), "SUB NAME");
    EXPECT_TRUE(form->StatCombo(0)->isHidden());
    EXPECT_EQ(Shown(0), "135");
    Choose(1, 1);
    EXPECT_EQ(RowName(), 36);
    EXPECT_EQ(Shown(0), "136");
    Click(form->RowKindOption(0));
    EXPECT_EQ(RowName(), Bowler(1, 1));
    EXPECT_EQ(form->StatLabel(20)->text().toStdString(), "BOWLER NAME");
    CloseWithoutChanges();
}

// One edit serves all the extra statistics, and list 3 picks the column behind it: entry 0 is
// column 18, entry 1 column 19.
TEST_F(StatEditorFormTest, ExtraStatisticsEditTheirOwnColumns) {
    league.ExtraStatCount = 2;
    league.ExtraStatAbbrevs[0] = "STRIK";
    league.ExtraStatAbbrevs[1] = "SPARE";
    league.ExtraStatNames[0] = FixedText("Strikes", 20);
    league.ExtraStatNames[1] = FixedText("Spares", 20);
    Open();
    EXPECT_FALSE(form->StatEdit(18)->isHidden());
    EXPECT_EQ(form->StatLabel(18)->text().toStdString(), FixedText("Strikes", 20));
    EXPECT_EQ(Shown(18), "3");
    Choose(3, 1);
    EXPECT_EQ(form->StatLabel(18)->text().toStdString(), FixedText("Spares", 20));
    EXPECT_EQ(Shown(18), "4");
    // The value must go to the chosen column 19, while column 18, which the edit showed before,
    // keeps its 3.
    Type(18, "9.5");
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][19], 9.5f);
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][18], 3);
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    Click(form->OkButton());
}

TEST_F(StatEditorFormTest, AnotherSessionIsConfirmedWrittenReadAndTheCurrentOneComesBack) {
    league.SessionCount = 2;
    // Session 2 is stored with 222 and the table is then set back to 111, so a shown score tells
    // which session was read.
    league.StatTable[Bowler(1, 1)][0] = 222;
    WriteSessionStatistics(2);
    league.StatTable[Bowler(1, 1)][0] = 111;
    Open();
    Type(0, "120");
    // Switching settles the open session first: it asks, writes 120 to session 1, and then reads
    // session 2 over the same table.
    services.ExpectBox(kit::IdNo, "Do you want to undo your changes");
    Choose(2, 1);
    EXPECT_FLOAT_EQ(StoredStat(StoredStats(), 1, Bowler(1, 1), 0), 120);
    EXPECT_EQ(StatCell(StatSession), 2);
    EXPECT_EQ(Shown(0), "222");
    // Looking at another session leaves the league's current session alone; closing uses it to
    // read session 1 back, with its 120.
    EXPECT_EQ(league.CurrentSession, 1);
    CloseWithoutChanges();
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 120);
    EXPECT_EQ(league.CurrentSession, 1);
}

TEST_F(StatEditorFormTest, AnEditLosingTheFocusToTheClosingBoxChangesNothing) {
    Open();
    form->StatEdit(0)->setText("250");
    services.ExpectBox(kit::IdOk, "No changes were made to your data.");
    form->close();
    // Closing has already been settled when this event arrives, so the 250 still in the edit must
    // not be committed.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(form->StatEdit(0), &focusOut);
    Settle();
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 111);
    EXPECT_EQ(StatCell(StatChanged), 0);
}

TEST_F(StatEditorFormTest, TheCloseBoxTakesTheCorrectionInTheFocusedEditFirst) {
    Open();
    // Qt gives a widget the focus only in the active window, so the form is activated before
    // setFocus.
    QApplication::setActiveWindow(form.get());
    form->StatEdit(0)->setFocus();
    form->StatEdit(0)->setText("250");
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    // The focused edit is committed before the change flag is looked at, so 250 counts and the
    // undo question appears.
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_FLOAT_EQ(league.StatTable[Bowler(1, 1)][0], 250);
}

TEST_F(StatEditorFormTest, HelpContentsDisplaysAPendingRowAndOpensTheEditorsPage) {
    EditorHelpFolder help(DataFile(""));
    services.ExpectBox(kit::IdOk, "IMPORTANT NOTICE");
    form = std::make_unique<StatEditorForm>();
    ASSERT_TRUE(form->Create());
    // Nothing has run the event loop since Create, so the 111 checked next was displayed by the
    // menu command itself.
    form->FormMenu()->Trigger(6001);
    EXPECT_EQ(Shown(0), "111");
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), "stats.html");
    CloseWithoutChanges();
}

// The window's close box and the OK button share one path, so the no-changes box appears here too.
TEST_F(StatEditorFormTest, TheCloseBoxRunsTheOkPath) {
    Open();
    services.ExpectBox(kit::IdOk, "NO CHANGES MADE");
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
}

}  // namespace
