// The classifications form driven offscreen: its controls, typed and spun ends, OK with the reclassify
// question, Cancel and the close box.
#include "setup/classes_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "store/league.h"
#include "store/statistics_file.h"
#include "support/form_fixture.h"
#include "support/league_fixture.h"

namespace {

// Drives the classification form by typing ends, spinning up-downs and clicking buttons, then
// reads back the edits, the count label and the league. The form keeps its own scratch, Ends(), so
// a changed end shows in the later edits at once but reaches league.ClassEnds and ClassCount only
// through OK, which then asks whether to reclassify. League values have to be in place before
// CreateForm, because the form loads them as it is built. The starting state is one class ending
// at the maximum score of 300.
class ClassesFormTest : public FormTest<ClassesForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        league.GameParameters[0] = 300;
        league.SportTerms[5] = "Bowlers";
        SetEnds({300});
        league.ClassCount = 1;
    }
    // Zeroes the remaining entries so that a longer list from an earlier form leaves nothing
    // behind. ClassCount is not touched; a case that needs another count sets it separately.
    static void SetEnds(std::vector<int> ends) {
        league.ClassEnds.fill(0);
        for (std::size_t i = 0; i < ends.size(); ++i) league.ClassEnds[i] = ends[i];
    }
    // Types an end and leaves the edit, as a focus loss reports it.
    void TypeEnd(int index, const std::string& text) {
        // setText alone runs no check. The form judges the text on the focus-out event, which is
        // sent directly so that no real focus change is needed.
        form->EndEdit(index)->setText(kit::ToQt(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->EndEdit(index), &focusOut);
    }
    std::string Shown(int index) const { return form->EndEdit(index)->text().toStdString(); }
    std::vector<std::string> ShownEnds(int count) const {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(Shown(i));
        return texts;
    }
    std::string CountText() const { return form->CountLabel()->text().toStdString(); }
};

TEST_F(ClassesFormTest, BuildsItsControls) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "CLASSIFICATION SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_CLASSFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 6000);
    EXPECT_EQ(form->CountLabel()->geometry(), QRect(76, 8, 100, 20));
    EXPECT_TRUE(form->CountLabel()->font().bold());
    EXPECT_EQ(form->CountLabel()->palette().color(QPalette::Window), QColor(0, 255, 255));
    // The edits stand in two columns of six rows, 24 pixels apart: entry 5 is at 51 + 5 * 24 =
    // 171, and entry 6 starts the second column at 51 again.
    EXPECT_EQ(form->EndEdit(0)->geometry(), QRect(39, 51, 50, 24));
    EXPECT_EQ(form->EndEdit(11)->geometry(), QRect(176, 171, 50, 24));
    EXPECT_EQ(form->EndUpDown(5)->geometry(), QRect(88, 171, 19, 24));
    EXPECT_EQ(form->EndUpDown(6)->geometry(), QRect(225, 51, 19, 24));
    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->geometry(), QRect(176, 208, 50, 24));
    EXPECT_TRUE(form->EndEdit(3)->alignment() & Qt::AlignRight);
    // Tab order: edits 0..5, up-downs 0..5, edits 6..11, up-downs 6..11, OK, Cancel.
    EXPECT_EQ(form->ControlId(form->EndUpDown(0)), form->ControlId(form->EndEdit(5)) + 1);
    // Control ids follow the tab order, so ids one apart where two groups meet show that no
    // control lies between them.
    EXPECT_EQ(form->ControlId(form->EndEdit(6)), form->ControlId(form->EndUpDown(5)) + 1);
    EXPECT_EQ(form->ControlId(form->Button(0)), form->ControlId(form->EndUpDown(11)) + 1);

    EXPECT_EQ(TipOf(form->CountLabel()), "The number of classifications");
    EXPECT_EQ(TipOf(form->EndEdit(7)), "This classification will end at this score");
    EXPECT_EQ(TipOf(form->Button(0)), "Save classification setup");
    EXPECT_EQ(TipOf(form->Button(1)), "Exit with no changes");
}

TEST_F(ClassesFormTest, TenPinLeagueWithOneClassLetsOnlyClassBBeEdited) {
    CreateForm();
    EXPECT_EQ(CountText(), "Classes: 1");
    EXPECT_EQ(Shown(0), "300");
    EXPECT_FALSE(form->EndEdit(0)->isEnabled());
    EXPECT_FALSE(form->EndUpDown(0)->isEnabled());
    EXPECT_TRUE(form->EndEdit(1)->isEnabled());
    EXPECT_TRUE(form->EndUpDown(1)->isEnabled());
    // Only the entry after the last class in use is open, since a later class needs an end above 0
    // before it.
    for (int i = 2; i < 12; ++i) EXPECT_FALSE(form->EndEdit(i)->isEnabled()) << i;

    // 180 in B opens C; the label counts two classes.
    TypeEnd(1, "180");
    EXPECT_EQ(CountText(), "Classes: 2");
    EXPECT_TRUE(form->EndEdit(2)->isEnabled());
    EXPECT_FALSE(form->EndEdit(3)->isEnabled());
    // C must end below B, so its up-down stops at 180 - 1 = 179.
    EXPECT_EQ(form->EndUpDown(2)->Maximum(), 179);

    // Lowering B to 0 leaves C editable: nothing disables a class again while the form is open.
    TypeEnd(1, "0");
    EXPECT_EQ(CountText(), "Classes: 1");
    EXPECT_TRUE(form->EndEdit(2)->isEnabled());
}

TEST_F(ClassesFormTest, LoweringAnEndPushesTheLaterEndsDown) {
    SetEnds({300, 180, 170, 165});
    CreateForm();
    // 170 and 165 are no longer below their predecessors and become 159 and 158.
    TypeEnd(1, "160");
    EXPECT_EQ(ShownEnds(5), (std::vector<std::string>{"300", "160", "159", "158", "0"}));

    SetEnds({300, 180, 160, 150});
    CreateForm();
    // Here only 160 has to move, to 154; 150 is already below that and stays.
    TypeEnd(1, "155");
    EXPECT_EQ(ShownEnds(5), (std::vector<std::string>{"300", "155", "154", "150", "0"}));
    EXPECT_EQ(CountText(), "Classes: 4");
    // Nothing can lie below 0, so each later end falls to 0 with B and one class is left.
    TypeEnd(1, "0");
    EXPECT_EQ(ShownEnds(5), (std::vector<std::string>{"300", "0", "0", "0", "0"}));
    EXPECT_EQ(CountText(), "Classes: 1");
}

TEST_F(ClassesFormTest, EndOutsideItsLimitsBeepsAndTheFormerEndComesBack) {
    SetEnds({300, 180});
    CreateForm();
    // The first end is 300, so 299 is the highest B may take. 300 beeps, while 299 below is
    // accepted and leaves the beep count at 1.
    TypeEnd(1, "300");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(1), "180");
    TypeEnd(1, "299");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(1), "299");
    EXPECT_EQ(form->Ends().EditValues[1], 299);
}

TEST_F(ClassesFormTest, EndsReadOutOfOrderAreCorrectedInTheFormOnly) {
    SetEnds({300, 200, 200});
    league.ClassCount = 3;
    CreateForm();
    // The repeated 200 is corrected to 199 on loading, before anything is typed. Cancel must then
    // leave the league's own 200 as it was.
    EXPECT_EQ(ShownEnds(4), (std::vector<std::string>{"300", "200", "199", "0"}));
    form->Button(1)->click();
    EXPECT_EQ(league.ClassEnds[2], 200);
}

TEST_F(ClassesFormTest, LettingGoOfAnArrowChecksTheSpunEnd) {
    SetEnds({300, 180, 160});
    CreateForm();
    kit::UpDown* arrows = form->EndUpDown(2);
    // Step moves only the up-down's position. FinishScroll stands for letting go of the arrow, and
    // that is when the form checks the position and writes it to the edit.
    arrows->Step(1);
    arrows->Step(1);
    // While the arrow is held the edit does not follow.
    EXPECT_EQ(Shown(2), "160");
    arrows->FinishScroll();
    EXPECT_EQ(Shown(2), "162");
    EXPECT_EQ(form->Ends().EditValues[2], 162);

    // The up-down stops at its range, one below the previous end; a position beyond it beeps.
    for (int step = 0; step < 30; ++step) arrows->Step(1);
    // Thirty steps from 162 would reach 192, but the range holds the position at 179. It is a
    // valid end, so no beep follows.
    arrows->FinishScroll();
    EXPECT_EQ(Shown(2), "179");
    EXPECT_EQ(services.Beeps, 0);
    // Handing the form a position of 185 directly bypasses the up-down's range, so this reaches
    // the form's own limit check.
    arrows->OnScroll(kit::UpDown::EndScroll, 185);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Shown(2), "179");

    // Class B's up-down also answers the arrow keys.
    form->EndUpDown(1)->setFocus();
    // B goes from 180 to 179. C already stood at 179, so it is pushed down to 178.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->EndUpDown(1), &press);
    QApplication::sendEvent(form->EndUpDown(1), &release);
    EXPECT_EQ(Shown(1), "179");
    EXPECT_EQ(Shown(2), "178");
}

TEST_F(ClassesFormTest, OkStoresTheEndsAndAsksToReclassifyEveryTime) {
    SetEnds({300, 180, 160});
    // The ends do not change between the two passes, so the second shows that the question comes
    // on every OK, not just after an edit.
    for (int answer : {kit::IdNo, kit::IdYes}) {
        CreateForm();
        services.ExpectBox(answer, "RECLASSIFY BOWLERS");
        form->Button(0)->click();
        EXPECT_FALSE(form->isVisible());
        // The box must really have come up: an answer still waiting in the queue fails here.
        EXPECT_TRUE(services.AllUsed());
    }
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[0].Text, "Do you want to reclassify all bowlers now?\r\n");
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(league.ClassCount, 3);
    EXPECT_EQ(league.ClassEnds[1], 180);
    EXPECT_EQ(league.ClassEnds[2], 160);
}

TEST_F(ClassesFormTest, YesReclassifiesEveryoneAndWritesTheSessionStatistics) {
    // The league is opened first, as the statistics written later need its files. The values from
    // SetUp are then set again on the opened league.
    ASSERT_TRUE(OpenNewLeague("CLASSES"));
    league.GameParameters[0] = 300;
    league.SportTerms[5] = "Bowlers";
    SetEnds({300});
    league.TeamSlotCount = 1;
    league.PlayersPerTeam = 2;
    // Numbers 1 to 3 stand on team 1's roster and 4 in the substitute list, so reclassifying has
    // to go through both.
    league.RosterTable[1] = {1, 2, 3};
    league.SubCount = 1;
    league.SubList[1] = 4;
    league.NameCount = 5;
    // Entry 0 is a filler, so that an average's index is the player's number.
    const float averages[] = {0, 160, 170, 150, 250};
    for (int n = 1; n <= 4; ++n) league.StatTable[static_cast<std::size_t>(n)][StatCurrentAverage] = averages[n];

    CreateForm();
    TypeEnd(1, "180");
    TypeEnd(2, "160");
    services.ExpectBox(kit::IdYes, "RECLASSIFY");
    form->Button(0)->click();
    EXPECT_EQ(league.ClassCount, 3);
    // 160 is at most class C's end, 170 above it, 250 above class B's.
    const float expected[] = {0, 3, 2, 3, 1};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(league.StatTable[static_cast<std::size_t>(n)][StatClassification], expected[n]);

    // The classes are in the current session's statistics file.
    for (int n = 1; n <= 4; ++n) league.StatTable[static_cast<std::size_t>(n)][StatClassification] = 0;
    // The classes in memory were just set to 0, so the values compared below can only have come
    // from the file.
    ReadSessionStatistics(league.CurrentSession);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(league.StatTable[static_cast<std::size_t>(n)][StatClassification], expected[n]);
}

TEST_F(ClassesFormTest, CancelAndCloseBoxLeaveTheTablesAndRaiseACountBelowOne) {
    SetEnds({300, 180});
    for (bool closeBox : {false, true}) {
        // Set again in each pass, because leaving the first form has raised the count to 1.
        league.ClassCount = 0;
        CreateForm();
        // Both typed ends are valid and so enter the form's scratch. The league's 180 and 0 must
        // still be there after leaving.
        TypeEnd(1, "150");
        TypeEnd(2, "100");
        if (closeBox)
            form->close();
        else
            form->Button(1)->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.ClassEnds[1], 180);
        EXPECT_EQ(league.ClassEnds[2], 0);
        EXPECT_EQ(league.ClassCount, 1);
    }
    // Unlike the bulletin form, this one is left without a question even after changes.
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ClassesFormTest, DestroyingTheFormWithAnEditFocusedChecksNothing) {
    CreateForm();
    // A widget gets real focus only in an active window, so the window is activated and its events
    // handled first. The ASSERT below confirms that the edit holds the focus.
    form->activateWindow();
    QApplication::processEvents();
    form->EndEdit(1)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form->EndEdit(1));
    // 999 is above B's maximum of 299, so a check run while the form is being destroyed would show
    // up as a beep.
    form->EndEdit(1)->setText("999");
    form.reset();
    EXPECT_EQ(services.Beeps, 0);
}

TEST_F(ClassesFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    // The running form is closed from the event loop as soon as it is up.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<ClassesForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // Cancel closes without a box. OK would ask the reclassify question, and no answer is
        // queued for it.
        shown->Button(1)->click();
    });
    EXPECT_EQ(ShowClassesForm(nullptr, 1, 0), 0);
}

}  // namespace
