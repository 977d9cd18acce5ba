// The raw score editor driven offscreen: its opening notice, the record shown, commits of values, player,
// incomplete mark and player type to the score file, and leaving with or without changes.
#include "weekly/raw_scores_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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
#include "store/league.h"
#include "support/wheel.h"
#include "weekly/editor_help_folder.h"
#include "weekly/raw_score_edits.h"
#include "weekly/week_league.h"

namespace {

// Tests the raw score editor by working its controls and comparing the bytes of the score file
// afterwards. SetUp fills the shared league and writes four lineup records; a test that needs
// other data changes them before Open, because the form reads them as it opens. Choose and Type
// act on the controls, Shown and CheckedType read them back, and Leave closes the form through OK.
// Message boxes are answered in advance through services, so an expectation has to be queued
// before the step that brings up its box.
class RawScoresFormTest : public WeekLeagueTest {
protected:
    void SetUp() override {
        WeekLeagueTest::SetUp();
        kit::SetDesignerScale(1.0);
        MakeLeague(2, 3, 3);
        // This is the highest score the editor accepts: the score arrows take 300 as their
        // maximum, and a typed 301 is refused with a beep.
        league.GameParameters[0] = 300;
        // Weeks 3 to 6 give the week list four entries, 03 to 06, so entry 0 stands for week 3 and
        // not week 1.
        league.StartWeek = 3;
        league.ScheduledWeeks = 6;
        // With this set, a forfeit record is shown with zeros instead of the scores stored in it.
        league.AutoWinOnForfeit = 1;
        // Both calls are replaced by recorders, so a test can see whether leaving the form asked
        // for a restore or a refill without either being carried out.
        rawScoreEditorCalls.RestoreBackup = [this](int offer) { restores.push_back(offer); };
        rawScoreEditorCalls.FillStandingsGrid = [this] { ++standingsFills; };
        // Week 3, team 1: three lineup records; team 2 position 1 in week 4.
        WriteLineup(3, 1, 1, Bowler(1, 1), 20, {150, 160, 170}, PlayerRegular, 0b001);
        WriteLineup(3, 1, 2, Bowler(1, 2), 30, {180, 190, 200}, PlayerSubstitute);
        WriteLineup(3, 1, 3, Bowler(1, 3), 0, {0, 0, 0}, PlayerVacancy);
        WriteLineup(4, 2, 1, Bowler(2, 1), 12, {210, 220, 230});
        // This patches bytes of a record that WriteLineup has already written, so it must come
        // after it; 50 / 20 = 2.5.
        SetStoredPoints(3, 1, 1, 50);  // 2.5 points
    }
    void TearDown() override {
        // The form is destroyed first, while the league and services it works with are still set
        // up.
        form.reset();
        kit::SetDesignerScale(0);
        WeekLeagueTest::TearDown();
    }
    // Points are stored in twentieths.
    void SetStoredPoints(int week, int team, int position, int points20) {
        std::string bytes = ReadBytes(DataFile("WEEKTEST.DT5"));
        // Records are 44 bytes long and the points start at byte 4 of the record. For week 3, team
        // 1, position 1 the team and position terms are zero, which leaves 2 * 101 *
        // MaxPlayersPerWeek * 44 + 4. The record must already be in the file, since indexing does
        // not lengthen the string.
        const std::size_t at =
            static_cast<std::size_t>(((week - 1) * 101 * league.MaxPlayersPerWeek + (team - 1) * 100 + position - 1) *
                                     44) +
            4;
        // The low byte comes first: 50 is stored as 0x32 0x00.
        bytes[at] = static_cast<char>(points20 & 0xFF);
        bytes[at + 1] = static_cast<char>(points20 >> 8);
        WriteBytes(DataFile("WEEKTEST.DT5"), bytes);
    }
    void Open() {
        // The answer to the opening notice is queued before the form is created. OK there must
        // leave CloseRequested false, otherwise the form is not shown.
        services.ExpectBox(kit::IdOk, "Changes made using the form displayed next");
        form = std::make_unique<RawScoresForm>();
        ASSERT_TRUE(form->Create());
        ASSERT_FALSE(form->CloseRequested());
        form->show();
    }
    // Selects with the list open, as a user does. The entry is a zero-based list position, so
    // Choose(4, 2) picks game 3; in the player list the position is the number Bowler() returns.
    void Choose(int list, int entry) {
        kit::ComboBox* combo = form->Combo(list);
        combo->showPopup();
        combo->Select(entry);
        combo->hidePopup();
    }
    // Setting the text commits nothing by itself. The focus-out event sent afterwards makes the
    // form check and store the value, and it works whether or not the edit really has the focus.
    void Type(int edit, const std::string& text) {
        form->Edit(edit)->setText(kit::ToQt(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->Edit(edit), &focusOut);
    }
    std::string Shown(int edit) const { return form->Edit(edit)->text().toStdString(); }
    // The index of the checked button equals the player type stored in the record, so the result
    // compares directly with PlayerRegular and the others; -1 means that no button is checked.
    int CheckedType() const {
        for (int i = 0; i < 6; ++i)
            if (form->PlayerTypeOption(i)->isChecked()) return i;
        return -1;
    }
    // The answer also says which box is expected: IdOk belongs to the plain message after no
    // changes, while IdYes and IdNo answer the question asked after a change. A test therefore
    // proves whether the form counted a change by the answer it passes.
    void Leave(int answer) {
        services.ExpectBox(answer, answer == kit::IdOk ? "NO CHANGES MADE" : "IMPORTANT NOTICE");
        form->OkButton()->click();
        EXPECT_TRUE(form->CloseRequested());
    }

    std::unique_ptr<RawScoresForm> form;
    // Holds the argument of each RestoreBackup call in order; it stays empty when no restore was
    // asked for.
    std::vector<int> restores;
    int standingsFills = 0;
};

TEST_F(RawScoresFormTest, BuildsItsControlsWithTheSportsWords) {
    Open();
    EXPECT_EQ(form->windowTitle().toStdString(), "RAW SCORE EDITOR");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SCORESEDITORFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 13040);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(170, 213, 255));
    const std::vector<std::string> labels = {
        "1. HANDICAP", "2. BOWLER NAME", "3.WINS", "4. GAME", "5. SCORE", "6. INCOMPLETE FRAMES", "7. EXTRA STATISTIC"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form->RawScoreLabel(i)->text().toStdString(), labels[i]);
    EXPECT_EQ(form->RawSelectorLabel(0)->text().toStdString(), "WEEK");
    EXPECT_EQ(form->RawSelectorLabel(1)->text().toStdString(), "TEAM NAME");
    EXPECT_EQ(form->RawSelectorLabel(2)->text().toStdString(), "PLAYER");
    const std::vector<std::string> options = {"&A. Regular Bowler", "&B. Substitute Bowler", "&C. Roving Substitute",
                                              "&D. Vacancy",        "&E. Absent Bowler",     "&F. Games Forfeited"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form->PlayerTypeOption(i)->text().toStdString(), options[i]);
    EXPECT_EQ(form->GroupBox(0)->title().toStdString(), "Type of Player");
    EXPECT_EQ(form->GroupBox(1)->title().toStdString(), "RESULTS");
    EXPECT_EQ(form->GroupBox(2)->title().toStdString(), "CHANGES MADE IN THIS BOX WILL BE SAVED");
    EXPECT_EQ(form->OkButton()->text().toStdString(), "&OK");
    EXPECT_EQ(form->Edit(0)->font().weight(), QFont::Bold);
    EXPECT_EQ(form->Edit(0)->palette().color(QPalette::Text), QColor(196, 0, 0));
    EXPECT_EQ(form->Combo(0)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(form->RawScoreLabel(0)->palette().color(QPalette::WindowText), QColor(128, 64, 0));
    // No extra statistics: their row is hidden.
    for (QWidget* control : {static_cast<QWidget*>(form->RawScoreLabel(6)), static_cast<QWidget*>(form->Combo(5)),
                             static_cast<QWidget*>(form->ExtraStatDescription()), static_cast<QWidget*>(form->Edit(3)),
                             static_cast<QWidget*>(form->UpDown(3))})
        EXPECT_TRUE(control->isHidden());
    // The list of extra statistics is filled from the league, which has none here.
    EXPECT_EQ(form->Combo(5)->count(), 0);
    // The opening notice.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, RestoreWarningText);
    EXPECT_EQ(services.Shown[0].Caption, "IMPORTANT NOTICE");
    // Masking leaves the button and icon bits, so other style bits do not affect the comparison.
    EXPECT_EQ(services.Shown[0].Style & (kit::MbButtonMask | kit::MbIconMask),
              kit::MbOkCancel | kit::MbIconExclamation);
}

TEST_F(RawScoresFormTest, CancelAtTheNoticeNeverShowsTheFormAndWritesNothing) {
    // The whole file is kept, so a write to any record would be noticed.
    const std::string before = ReadBytes(DataFile("WEEKTEST.DT5"));
    services.ExpectBox(kit::IdCancel, "IMPORTANT NOTICE");
    EXPECT_EQ(ShowRawScoresForm(nullptr, 1, 0), 0);
    EXPECT_EQ(ReadBytes(DataFile("WEEKTEST.DT5")), before);
}

TEST_F(RawScoresFormTest, OpensOnTheFirstRecordOfTheStartWeek) {
    Open();
    const std::vector<std::string> weeks = {"03", "04", "05", "06"};
    ASSERT_EQ(form->Combo(0)->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Combo(0)->itemText(i).toStdString(), weeks[i]);
    EXPECT_EQ(form->Combo(1)->itemText(0).toStdString(), "TEAM 1              ");
    EXPECT_EQ(form->Combo(2)->count(), 3);
    EXPECT_EQ(form->Combo(3)->count(), league.NameCount);
    EXPECT_EQ(form->Combo(4)->itemText(2).toStdString(), "03");
    EXPECT_EQ(Shown(0), "20");
    EXPECT_EQ(Shown(1), "2.5");
    EXPECT_EQ(Shown(2), "150");
    EXPECT_EQ(form->Combo(3)->Selected(), Bowler(1, 1));
    // Entry 0 is game 1, whose bit is the lowest one in the incomplete mask 0b001; hence the
    // checked box below.
    EXPECT_EQ(form->Combo(4)->Selected(), 0);
    EXPECT_TRUE(form->IncompleteCheck()->isChecked());
    EXPECT_EQ(CheckedType(), PlayerRegular);
    EXPECT_EQ(form->UpDown(2)->Position(), 150);
    EXPECT_EQ(form->UpDown(2)->Maximum(), 300);
    // The arrows hold whole points, so 2.5 stored points give position 2 while the edit shows 2.5.
    EXPECT_EQ(form->UpDown(1)->Position(), 2);
    EXPECT_EQ(form->UpDown(1)->Maximum(), RawPointsMaximum());
}

TEST_F(RawScoresFormTest, ChoosingWeeksTeamsPositionsAndGamesOnlyLoads) {
    Open();
    const std::string before = ReadBytes(DataFile("WEEKTEST.DT5"));
    Choose(2, 1);
    EXPECT_EQ(Shown(0), "30");
    EXPECT_EQ(Shown(2), "180");
    EXPECT_EQ(CheckedType(), PlayerSubstitute);
    // The game stays chosen when another record is loaded, which is why the third score, 230,
    // appears after the moves to week 4 and team 2.
    Choose(4, 2);
    EXPECT_EQ(Shown(2), "200");
    EXPECT_FALSE(form->IncompleteCheck()->isChecked());
    Choose(0, 1);
    Choose(1, 1);
    Choose(2, 0);
    EXPECT_EQ(Shown(2), "230");
    EXPECT_EQ(form->Combo(3)->Selected(), Bowler(2, 1));
    // The first entry of the week list is the start week.
    Choose(0, 0);
    // Team 2 has no lineup written for week 3, so the third game shows 0; team 1's first record
    // would have shown 170.
    EXPECT_EQ(Shown(2), "0");
    EXPECT_EQ(ReadBytes(DataFile("WEEKTEST.DT5")), before);
    Leave(kit::IdOk);
    EXPECT_EQ(services.Shown.back().Text, "No changes were made to your data.\r\n");
}

TEST_F(RawScoresFormTest, LeavingAnEditUnchangedWritesTheRecordAndCountsAsAChange) {
    Open();
    std::string before = ReadBytes(DataFile("WEEKTEST.DT5"));
    // The value equals the stored one, so the bytes cannot reveal the write. The question box that
    // Leave expects is what shows that the form counted a change.
    Type(0, "20");
    EXPECT_EQ(ReadBytes(DataFile("WEEKTEST.DT5")), before);
    Leave(kit::IdNo);
    EXPECT_TRUE(restores.empty());
    EXPECT_EQ(standingsFills, 0);
}

TEST_F(RawScoresFormTest, YesOnLeavingRestoresABackupAndRefillsTheStandings) {
    Open();
    Type(2, "155");
    Leave(kit::IdYes);
    // Yes passes 1 to RestoreBackup, once, and the standings are filled once as well.
    EXPECT_EQ(restores, (std::vector<int>{1}));
    EXPECT_EQ(standingsFills, 1);
}

TEST_F(RawScoresFormTest, ValuesAreCommittedAndShownAsTheScoreFileNowHoldsThem) {
    Open();
    // The fraction is cut off and not rounded: 2.7 becomes 2.
    Type(2, "2.7");
    EXPECT_EQ(Shown(2), "2");
    Type(0, "300");
    // The arguments are player, handicap, points in twentieths, player type, incomplete mask and
    // scores. Only the handicap and the first score differ from the record SetUp wrote.
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 300, 50, 0, 1, {2, 160, 170}));
    // Above the maximum score: a beep, the stored score again, and that score written back.
    Type(2, "301");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(2), "2");
    // Text that is no number counts as 0 and is stored as such.
    Type(0, "abc");
    EXPECT_EQ(Shown(0), "0");
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 0, 50, 0, 1, {2, 160, 170}));
    // The score edit writes to the chosen game, so 199 replaces 160 and leaves the first and third
    // scores alone.
    Choose(4, 1);
    Type(2, "199");
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 0, 50, 0, 1, {2, 199, 170}));
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, PointsKeepWholeAndHalfPointsOnly) {
    SetStoredPoints(3, 1, 1, 45);  // 2.25 points
    Open();
    EXPECT_EQ(Shown(1), "2");
    // The edit shows 2 for the stored 2.25, and committing it stores what is shown: 2 * 20 = 40,
    // or 0x28. The length passed to std::string keeps the zero byte, which would otherwise end the
    // text.
    Type(1, "2");
    EXPECT_EQ(StoredScoreRecord(3, 1, 1).substr(4, 2), std::string("\x28\x00", 2));
    Type(1, "3.5");
    EXPECT_EQ(Shown(1), "3.5");
    // 3.5 * 20 = 70, or 0x46.
    EXPECT_EQ(StoredScoreRecord(3, 1, 1).substr(4, 2), std::string("\x46\x00", 2));
    Type(1, "1.3");
    EXPECT_EQ(Shown(1), "1");
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, TheUpDownPutsItsPositionInTheEditAndCommitsIt) {
    Open();
    form->UpDown(2)->Step(1);
    form->UpDown(2)->Step(1);
    // Steps alone write nothing; the score is stored when the scroll is finished.
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 20, 50, 0, 1, {150, 160, 170}));
    form->UpDown(2)->FinishScroll();
    EXPECT_EQ(Shown(2), "152");
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 20, 50, 0, 1, {152, 160, 170}));
    // The points arrows step whole points.
    form->UpDown(1)->Step(1);
    form->UpDown(1)->FinishScroll();
    EXPECT_EQ(Shown(1), "3");
    // The arrow keys move an up-down as its arrows do.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->UpDown(0), &press);
    QApplication::sendEvent(form->UpDown(0), &release);
    EXPECT_EQ(Shown(0), "19");
    // The points are now 60 twentieths, left by the 3 committed above.
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 19, 60, 0, 1, {152, 160, 170}));
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, PlayerIncompleteMarkAndTypeAreWrittenAtOnce) {
    Open();
    // No focus-out is needed here: choosing in the list already writes the record.
    Choose(3, Bowler(2, 3));
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(2, 3), 20, 50, 0, 1, {150, 160, 170}));
    Choose(4, 1);
    // Game 2 is chosen, so the click turns bit 1 on, 0b001 to 0b011, and the next click turns it
    // off without touching game 1's mark.
    form->IncompleteCheck()->click();
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(2, 3), 20, 50, 0, 0b011, {150, 160, 170}));
    form->IncompleteCheck()->click();
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(2, 3), 20, 50, 0, 0b001, {150, 160, 170}));
    form->PlayerTypeOption(4)->click();
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(2, 3), 20, 50, 4, 0b001, {150, 160, 170}));
    // Loading the record again shows the new name and type.
    Choose(2, 1);
    Choose(2, 0);
    EXPECT_EQ(form->Combo(3)->Selected(), Bowler(2, 3));
    EXPECT_EQ(CheckedType(), PlayerRegularAbsent);
    Leave(kit::IdNo);
}

// The player list writes the record as soon as a player is chosen, so a player is chosen only in the opened list:
// neither the wheel over it, with the focus elsewhere or on it, nor a key on the closed list writes another player.
TEST_F(RawScoresFormTest, ThePlayerListChoosesOnlyWhenOpened) {
    Open();
    // Without an active window no control reports the focus, and the focus checks below would
    // fail.
    QApplication::setActiveWindow(form.get());
    const std::string stored = ScoreBytes(Bowler(1, 1), 20, 50, 0, 1, {150, 160, 170});
    ASSERT_EQ(StoredScoreRecord(3, 1, 1), stored);
    kit::ComboBox* players = form->Combo(3);
    const auto unchanged = [&](const std::string& how) {
        SCOPED_TRACE(how);
        // Queued events are handled first, so a delayed change of the selection would be seen by
        // the checks.
        QApplication::processEvents();
        EXPECT_FALSE(players->view()->isVisible());
        EXPECT_EQ(players->Selected(), Bowler(1, 1));
        EXPECT_EQ(StoredScoreRecord(3, 1, 1), stored);
    };
    // The focus in the week list, as the form opens.
    ASSERT_TRUE(form->Combo(0)->hasFocus());
    TurnWheelOver(players, true);
    unchanged("wheel with the focus in the week list");
    EXPECT_TRUE(form->Combo(0)->hasFocus());
    players->setFocus();
    // These are keys that move the selection of an ordinary closed combo box, including a letter
    // that searches the entries.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_T}) {
        QTest::keyClick(players, key);
        unchanged(QKeySequence(key).toString().toStdString());
    }
    TurnWheelOver(players, true);
    unchanged("wheel with the focus on the list");
    // Opened, the list chooses: Down and Enter write the next name.
    QTest::keyClick(players, Qt::Key_F4);
    ASSERT_TRUE(players->view()->isVisible());
    // The opened list takes the keys, so they are sent to its view and not to the combo box.
    QTest::keyClick(players->view(), Qt::Key_Down);
    QTest::keyClick(players->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1) + 1, 20, 50, 0, 1, {150, 160, 170}));
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, AForfeitReadWithAutomaticWinsShowsZerosAndTheFirstCommitWritesThem) {
    WriteLineup(3, 1, 1, Bowler(1, 1), 20, {150, 160, 170}, PlayerForfeit);
    Open();
    EXPECT_EQ(Shown(2), "0");
    EXPECT_EQ(CheckedType(), PlayerForfeit);
    // The handicap is unchanged, yet the commit writes the whole record as it was loaded, so the
    // stored 150, 160 and 170 are replaced by zeros.
    Type(0, "20");
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 20, 0, 5, 0, {0, 0, 0}));
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, InactiveTeamSlotsAreListedAndLoad) {
    // A third slot beyond the league's two teams; it has to be set before Open, which fills the
    // team list.
    league.TeamSlotCount = 3;
    league.RosterTable[3][0] = league.RosterTable[3][1] = 35;
    WriteLineup(3, 3, 1, 35, 7, {99, 98, 97});
    Open();
    EXPECT_EQ(form->Combo(1)->itemText(2).toStdString(), "INACTIVE TEAM 3");
    Choose(1, 2);
    EXPECT_EQ(Shown(0), "7");
    EXPECT_EQ(Shown(2), "99");
    Leave(kit::IdOk);
}

TEST_F(RawScoresFormTest, ExtraStatisticsAreShownAndCommittedToTheirValue) {
    league.ExtraStatCount = 2;
    league.ExtraStatAbbrevs[0] = "STRIK";
    league.ExtraStatAbbrevs[1] = "SPARE";
    league.ExtraStatNames[0] = FixedText("Strikes", 20);
    league.ExtraStatNames[1] = FixedText("Spares", 20);
    WriteLineup(3, 1, 1, Bowler(1, 1), 20, {150, 160, 170}, PlayerRegular, 0, {4, 6});
    Open();
    EXPECT_FALSE(form->Edit(3)->isHidden());
    EXPECT_EQ(form->Combo(5)->count(), 2);
    EXPECT_EQ(form->ExtraStatDescription()->text().toStdString(), FixedText("Strikes", 20));
    EXPECT_EQ(Shown(3), "4");
    Choose(5, 1);
    EXPECT_EQ(form->ExtraStatDescription()->text().toStdString(), FixedText("Spares", 20));
    EXPECT_EQ(Shown(3), "6");
    // 63 is the largest value accepted for an extra statistic, so 64 beeps and 63 is stored.
    Type(3, "64");
    EXPECT_EQ(services.Beeps, 1);
    Type(3, "63");
    // The points are 0 because the WriteLineup above replaced the record that held 50. Only the
    // second statistic changes, as it is the one chosen.
    EXPECT_EQ(StoredScoreRecord(3, 1, 1), ScoreBytes(Bowler(1, 1), 20, 0, 0, 0, {150, 160, 170}, {4, 63}));
    Leave(kit::IdNo);
}

TEST_F(RawScoresFormTest, AnEditLosingTheFocusToTheClosingBoxWritesNothing) {
    Open();
    const std::string before = ReadBytes(DataFile("WEEKTEST.DT5"));
    // The new text is never committed before the close, so the form reports no changes. The
    // focus-out that follows reaches a form already closed and must not store 250.
    form->Edit(2)->setText("250");
    services.ExpectBox(kit::IdOk, "No changes were made to your data.");
    form->close();
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(form->Edit(2), &focusOut);
    EXPECT_EQ(ReadBytes(DataFile("WEEKTEST.DT5")), before);
}

TEST_F(RawScoresFormTest, TheCloseBoxStoresTheCorrectionInTheFocusedEditFirst) {
    Open();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Here the edit really has the focus, so closing commits its text first and then asks the
    // question that follows a change.
    form->Edit(2)->setFocus();
    form->Edit(2)->setText("250");
    const std::string before = ReadBytes(DataFile("WEEKTEST.DT5"));
    services.ExpectBox(kit::IdNo, "IMPORTANT NOTICE");
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(Shown(2), "250");
    EXPECT_NE(ReadBytes(DataFile("WEEKTEST.DT5")), before);
}

TEST_F(RawScoresFormTest, HelpContentsOpensTheEditorsPage) {
    // The help folder is set up before the form opens and lasts until the test ends.
    EditorHelpFolder help(DataFile(""));
    Open();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), "scores.html");
    Leave(kit::IdOk);
}

TEST_F(RawScoresFormTest, TheCloseBoxLeavesAsOkDoes) {
    Open();
    services.ExpectBox(kit::IdOk, "NO CHANGES MADE");
    form->close();
    EXPECT_TRUE(form->CloseRequested());
    // The close value is 0, as nothing was changed.
    EXPECT_EQ(form->CloseValue(), 0);
}

}  // namespace
