// The statistics-reset form driven offscreen: captions and checks at opening, clicks that change
// StatResetOptions at once, the pins and games group, Defaults, OK and the close box.
#include "rules/stat_reset_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdint>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "rules/split_season_form.h"
#include "store/league.h"
#include "support/form_fixture.h"

namespace {

// The unsigned 1u matters: the results are compared with Options(), and shifting a signed 1 as far
// as bit 31 would reach the sign bit.
uint32_t Bit(int bit) {
    return 1u << bit;
}
// The league keeps the bits in a signed int, so they are converted here to let EXPECT_EQ compare
// unsigned with unsigned.
uint32_t Options() {
    return static_cast<uint32_t>(league.StatResetOptions);
}

using StatResetFormTest = FormTest<StatResetForm>;

TEST_F(StatResetFormTest, OpensWithCaptionsFromTheLeagueAndChecksFromTheBits) {
    league.AwardThresholdTable[1][0] = 500;
    league.AwardThresholdTable[2][0] = 600;
    // Bits 11, 18 and 30 each belong to a box. Bit 9 is one of the reset scope bits kept in the
    // same word and has no box, so it must not check anything.
    league.StatResetOptions = static_cast<int32_t>(Bit(11) | Bit(18) | Bit(30) | Bit(9));
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "STATISTICS TO RESET AT SPLITS");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SPLITSTATRESETFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 2000);
    EXPECT_EQ(form->NoteLabel()->text().toStdString(), "Unchecked Stats will not be reset");
    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->text().toStdString(), "Defaults");
    // Creation order: Defaults, the bracket, OK, the boxes, the note.
    EXPECT_EQ(form->ControlId(form->Button(1)), 1000);
    EXPECT_EQ(form->ControlId(form->BracketPicture()), 1001);
    EXPECT_EQ(form->ControlId(form->Button(0)), 1002);
    EXPECT_EQ(form->ControlId(form->ResetCheck(0)), 1003);
    EXPECT_EQ(form->ControlId(form->ResetCheck(12)), 1015);
    EXPECT_EQ(form->ControlId(form->NoteLabel()), 1016);
    // OK stands left of Defaults although Defaults is created first, so neither screen position
    // nor button index follows the id order.
    EXPECT_LT(form->Button(0)->x(), form->Button(1)->x());
    // The bracket stands at the left of the pins and games group.
    EXPECT_LT(form->BracketPicture()->geometry().right(), form->ResetCheck(8)->x());
    EXPECT_LE(form->BracketPicture()->y(), form->ResetCheck(8)->y());
    EXPECT_GE(form->BracketPicture()->geometry().bottom(), form->ResetCheck(10)->geometry().bottom());
    EXPECT_FALSE(form->BracketPicture()->pixmap().isNull());

    EXPECT_EQ(form->ResetCheck(4)->text().toStdString(), "Scratch Games Over 200");
    EXPECT_EQ(form->ResetCheck(5)->text().toStdString(), "Scratch Series Over 500");
    EXPECT_EQ(form->ResetCheck(7)->text().toStdString(), "Match Points Won and Match Points Lost");
    EXPECT_EQ(form->ResetCheck(12)->text().toStdString(), "Extra Statistics");
    // Bit 11 checks box 0, bit 18 checks box 7 and bit 30 checks box 12; the other ten stay clear.
    for (int box = 0; box < 13; ++box) EXPECT_EQ(form->ResetCheck(box)->isChecked(), box == 0 || box == 7 || box == 12);

    // A threshold changed meanwhile shows at the next opening; no bit set shows every box clear.
    league.AwardThresholdTable[0][0] = 230;
    league.StatResetOptions = 0;
    // Captions and checks are expected to be taken from the league when a form is created, so a
    // new form is needed to see the changed threshold and bits.
    CreateForm();
    EXPECT_EQ(form->ResetCheck(4)->text().toStdString(), "Scratch Games Over 230");
    for (int box = 0; box < 13; ++box) EXPECT_FALSE(form->ResetCheck(box)->isChecked()) << box;
}

TEST_F(StatResetFormTest, ClicksChangeTheBitsAtOnceAndThePinsGroupMovesTogether) {
    league.StatResetOptions = 0;
    CreateForm();
    form->Button(1)->click();
    for (int box = 0; box < 13; ++box) EXPECT_TRUE(form->ResetCheck(box)->isChecked()) << box;
    EXPECT_TRUE(form->isVisible());

    // Defaults left the whole group checked, so this click clears box 10 and has to take boxes 8
    // and 9 with it. Their bits are 21, 23 and 25, and the form must repaint the two boxes that
    // were not clicked.
    form->ResetCheck(10)->click();
    EXPECT_FALSE(form->ResetCheck(8)->isChecked());
    EXPECT_FALSE(form->ResetCheck(9)->isChecked());
    EXPECT_EQ(Options() & (Bit(21) | Bit(23) | Bit(25)), 0u);
    // A different member of the group is clicked this time, to show that any of the three can lead
    // and not just the one used before.
    form->ResetCheck(9)->click();
    EXPECT_TRUE(form->ResetCheck(8)->isChecked());
    EXPECT_TRUE(form->ResetCheck(10)->isChecked());
    EXPECT_EQ(Options() & (Bit(21) | Bit(23) | Bit(25)), Bit(21) | Bit(23) | Bit(25));

    // No OK follows these clicks: the bits in the league must already be changed when click()
    // returns.
    form->ResetCheck(0)->click();
    EXPECT_EQ(Options() & Bit(11), 0u);
    form->ResetCheck(12)->click();
    EXPECT_EQ(Options() & Bit(30), 0u);
}

TEST_F(StatResetFormTest, DefaultsThenOkLeavesCurrentAverageAndHandicapClear) {
    // Bit 8 is a scope bit. It is set beforehand so that the test notices if Defaults or OK
    // overwrites the word instead of changing only the column bits.
    league.StatResetOptions = static_cast<int32_t>(Bit(8));
    CreateForm();
    form->Button(1)->click();
    form->Button(0)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    // The range 11 to 30 holds 20 bits, and leaving out 22 and 24 makes 18. Only 13 of these have
    // a box; bits 20 and 26 to 29 must be set without one.
    uint32_t expected = Bit(8);
    for (int bit = 11; bit <= 30; ++bit)
        if (bit != 22 && bit != 24) expected |= Bit(bit);
    EXPECT_EQ(Options(), expected);
}

TEST_F(StatResetFormTest, OkAndTheCloseBoxCompleteTheDerivedBits) {
    for (bool closeBox : {false, true}) {
        // Clicks write straight into the league, so the word is cleared again for the second way
        // of closing.
        league.StatResetOptions = 0;
        CreateForm();
        // Defaults sets the bits first, so that the next two clicks clear boxes 7 and 11, which
        // are bits 18 and 19.
        form->Button(1)->click();
        form->ResetCheck(7)->click();   // points won and lost
        form->ResetCheck(11)->click();  // starting average
        if (closeBox)
            form->close();
        else
            form->Button(0)->click();
        EXPECT_FALSE(form->isVisible());
        // Bit 26 has to follow bit 18, and bit 20 has to follow bit 19. Bits 22 and 24 end up
        // clear whichever way the form is left.
        EXPECT_EQ(Options() & (Bit(18) | Bit(26) | Bit(19) | Bit(20) | Bit(22) | Bit(24)), 0u) << closeBox;
        // Bit 21 belongs to the pins group, which was not clicked. It shows that closing drops
        // only the dependent bits and not the whole set of defaults.
        EXPECT_EQ(Options() & Bit(21), Bit(21));
    }
}

TEST_F(StatResetFormTest, Tooltips) {
    program.ToolTips = 1;
    CreateForm();
    for (int box = 0; box < 13; ++box)
        EXPECT_EQ(TipOf(form->ResetCheck(box)),
                  "If you do not want this statistic to reset at the split, clear the check mark.");
    EXPECT_EQ(TipOf(form->BracketPicture()), "These stats change as a group");
    EXPECT_EQ(TipOf(form->Button(0)), "Save the changes");
    EXPECT_EQ(TipOf(form->Button(1)), "All checked by default");

    // The option is changed before the form is created anew, as the texts are checked on a fresh
    // form each time.
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->Button(0)), "");
}

TEST_F(StatResetFormTest, HelpOpensTheFormsContext) {
    // The folder has to be set before the help command runs, because the page is looked up in it.
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    CreateForm();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(2000).toStdString());
}

// The split-season form's button opens this form over it; clicks stay when the split-season form is cancelled.
TEST_F(StatResetFormTest, OpenedFromTheSplitSeasonFormItsClicksOutliveCancel) {
    league.ScheduledWeeks = 0;
    league.StatResetOptions = static_cast<int32_t>(Bit(7) | Bit(11) | Bit(12));
    SplitSeasonForm split;
    ASSERT_TRUE(split.Create());
    split.show();
    // The timer must be queued before the button is clicked: the click runs the second form
    // modally and returns only after that form is closed from within this callback.
    QTimer::singleShot(0, [&split] {
        auto* shown = dynamic_cast<StatResetForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parentWidget(), &split);
        shown->ResetCheck(0)->click();
        // Bits 18 and 19 are both clear here, so OK has no dependent bit to add and only the
        // clicked bit 11 changes.
        shown->Button(0)->click();
    });
    split.Button(2)->click();
    EXPECT_TRUE(split.isVisible());
    split.Button(1)->click();
    // Bits 7, 11 and 12 were set at the start. The click removed 11, and cancelling the
    // split-season form does not bring it back.
    EXPECT_EQ(Options(), Bit(7) | Bit(12));
}

}  // namespace
