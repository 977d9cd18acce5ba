// The standing-sheet bulletin form driven offscreen: its controls, the character count as text is typed,
// OK, Erase, Cancel and the close box with their questions.
#include "setup/bulletin_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/services.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/league_fixture.h"

namespace {

// Drives the bulletin form through typed keys and button clicks, then compares
// league.BulletinText, the character count and the boxes recorded in services.Shown. The form
// edits the text in its rich edit and only OK carries it to the league, so Erase and Cancel leave
// the stored bulletin alone. League text has to be set before CreateForm, and an answer queued
// with ExpectBox before the click that asks. QuestionStyle is the whole style both questions must
// use; MbDefButton2 makes No the default, so a stray Enter loses no text.
constexpr unsigned QuestionStyle = kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal | kit::MbDefButton2;

// Gives the league a known bulletin before any form exists, so a case that needs another text
// replaces it before it calls CreateForm.
class BulletinFormTest : public FormTest<BulletinForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        league.BulletinText = "Old news";
    }
    // Types keys into the rich edit; "\n" is the Enter key.
    void Type(const std::string& keys) {
        // The key code is worked out for lower-case letters, 'c' giving Key_A + 2 = Key_C. Other
        // characters reach the edit through the event's text, which QTextEdit inserts.
        for (char c : keys) {
            const int key = c == '\n' ? Qt::Key_Return : Qt::Key_A + (c - 'a');
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == '\n' ? QString("\r") : QString(QChar(c)));
            // sendEvent delivers at once, so the event can live on the stack and the count label
            // can be read as soon as Type returns.
            QApplication::sendEvent(form->RichEdit(), &press);
        }
    }
    // Typing goes in at the cursor, so this must precede Type when a case expects its text after
    // the loaded bulletin.
    void MoveToEnd() { form->RichEdit()->moveCursor(QTextCursor::End); }
    std::string CountText() const { return form->CountLabel()->text().toStdString(); }
};

TEST_F(BulletinFormTest, BuildsItsControls) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "WEEKLY STANDING SHEET BULLETIN");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_BULLETINRTFORM_CLASS");
    EXPECT_EQ(form->HelpContext(), 13020);
    EXPECT_EQ(form->RichEdit()->geometry(), QRect(4, 0, 555, 292));
    EXPECT_EQ(form->RichEdit()->font().pointSize(), 12);
    EXPECT_EQ(form->RichEdit()->lineWrapMode(), QTextEdit::WidgetWidth);
    const char* const texts[] = {"OK", "Erase", "&Cancel"};
    const int lefts[] = {8, 144, 272};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form->Button(i)->text().toStdString(), texts[i]);
        EXPECT_EQ(form->Button(i)->geometry(), QRect(lefts[i], 299, 45, 32));
    }
    EXPECT_EQ(form->CountLabel()->geometry(), QRect(336, 304, 206, 24));
    EXPECT_TRUE(form->CountLabel()->font().bold());
    EXPECT_EQ(form->focusWidget(), form->RichEdit());

    EXPECT_EQ(TipOf(form->RichEdit()), "Enter the message to be printed on the Standing Sheet");
    EXPECT_EQ(TipOf(form->Button(0)), "Save the message");
    EXPECT_EQ(TipOf(form->Button(1)), "Erase the message");
    EXPECT_EQ(TipOf(form->Button(2)), "Exit without saving the message");
    EXPECT_EQ(TipOf(form->CountLabel()), "Each message line on the Standing Sheet is about 60 characters");
}

TEST_F(BulletinFormTest, CountsTheCharactersOfTheBulletinAsItIsTyped) {
    struct Case {
        const char* Bulletin;
        const char* Count;
    };
    // "ab\r\ncd" counts 2 + 2 + 2 = 6, a blank counts as a character, and the text read back from
    // the control must keep its "\r\n".
    for (const Case& c : {Case{"", "Characters Entered = 0"}, Case{" ", "Characters Entered = 1"},
                          Case{"ab\r\ncd", "Characters Entered = 6"}}) {
        league.BulletinText = c.Bulletin;
        CreateForm();
        EXPECT_EQ(CountText(), c.Count) << c.Bulletin;
        EXPECT_EQ(kit::GetRichEditText(form->RichEdit()), c.Bulletin);
    }

    league.BulletinText = "";
    CreateForm();
    Type("ab\ncd");
    // The line break counts two characters.
    EXPECT_EQ(CountText(), "Characters Entered = 6");
    // The break was typed as one Enter key, yet OK must store it as "\r\n", in step with the count
    // of 6.
    form->Button(0)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.BulletinText, "ab\r\ncd");
}

TEST_F(BulletinFormTest, OkStoresTheTextInMemoryOnly) {
    ASSERT_TRUE(OpenNewLeague("BULLETIN"));
    // The bytes are read before the form is opened, so the comparison after OK shows that the file
    // was not rewritten.
    const std::string before = ReadBytes(DataFile("BULLETIN.DT6"));
    CreateForm();
    MoveToEnd();
    Type("x");
    // The new league's bulletin is a single blank, not "Old news", so one typed letter makes the
    // count 2 and the stored text " x".
    EXPECT_EQ(CountText(), "Characters Entered = 2");
    form->Button(0)->click();
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.BulletinText, " x");
    EXPECT_EQ(ReadBytes(DataFile("BULLETIN.DT6")), before);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(BulletinFormTest, ADoubleQuoteIsStoredAsTheFileWillHoldIt) {
    CreateForm();
    MoveToEnd();
    Type("Bring a \"spare\" ball");
    form->Button(0)->click();
    // OK turns each double quote into an apostrophe and leaves the other characters as typed.
    EXPECT_EQ(league.BulletinText, "Old newsBring a 'spare' ball");
}

TEST_F(BulletinFormTest, PastedFormattingIsStoredAsItsCharactersOnly) {
    CreateForm();
    form->RichEdit()->clear();
    // The rich edit does take the bold and the colour into its document; the check is that OK
    // keeps only the plain characters.
    form->RichEdit()->textCursor().insertHtml("<b>Bold</b> <span style=\"color:#ff0000\">red</span>");
    form->Button(0)->click();
    EXPECT_EQ(league.BulletinText, "Bold red");
}

TEST_F(BulletinFormTest, EraseAsksThenEmptiesTheControlButNotTheBulletin) {
    CreateForm();
    services.ExpectBox(kit::IdNo);
    form->Button(1)->click();
    EXPECT_EQ(kit::GetRichEditText(form->RichEdit()), "Old news");
    // ASSERT rather than EXPECT, because the lines below index Shown[0] and must not run on an
    // empty list.
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text, "Are you sure?\r\n");
    EXPECT_EQ(services.Shown[0].Caption, "ERASE MESSAGE");
    EXPECT_EQ(services.Shown[0].Style, QuestionStyle);

    services.ExpectBox(kit::IdYes, "ERASE MESSAGE");
    form->Button(1)->click();
    EXPECT_EQ(kit::GetRichEditText(form->RichEdit()), "");
    EXPECT_EQ(CountText(), "Characters Entered = 0");
    // The control is already empty here while the league still holds the old text: Erase works on
    // the control alone.
    EXPECT_EQ(league.BulletinText, "Old news");
    EXPECT_TRUE(form->isVisible());

    // Erase, then Cancel answered Yes, keeps the old bulletin.
    services.ExpectBox(kit::IdYes, "CANCELLING -- CHANGES WILL BE LOST");
    form->Button(2)->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.BulletinText, "Old news");

    // Erase, then OK, stores an empty bulletin.
    CreateForm();
    services.ExpectBox(kit::IdYes, "ERASE MESSAGE");
    form->Button(1)->click();
    form->Button(0)->click();
    EXPECT_EQ(league.BulletinText, "");
}

TEST_F(BulletinFormTest, CancelAndCloseBoxAskAndStayOpenOnNo) {
    for (bool closeBox : {false, true}) {
        // Shown keeps its boxes from one form to the next. The first pass leaves two, so without
        // this the size check of 1 would fail in the second.
        services.Shown.clear();
        CreateForm();
        MoveToEnd();
        Type("s");
        const auto cancel = [&] {
            if (closeBox)
                form->close();
            else
                form->Button(2)->click();
        };
        // No must leave the form open with the typed "s" still in the edit, so the second attempt
        // below starts from the same text.
        services.ExpectBox(kit::IdNo);
        cancel();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(kit::GetRichEditText(form->RichEdit()), "Old newss");
        ASSERT_EQ(services.Shown.size(), 1u);
        EXPECT_EQ(services.Shown[0].Text, "Are you sure?\r\n");
        EXPECT_EQ(services.Shown[0].Caption, "CANCELLING -- CHANGES WILL BE LOST");
        EXPECT_EQ(services.Shown[0].Style, QuestionStyle);

        services.ExpectBox(kit::IdYes);
        cancel();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->CloseValue(), 0);
        EXPECT_EQ(league.BulletinText, "Old news");
    }
}

TEST_F(BulletinFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    // The running form is closed from the event loop as soon as it is up.
    QTimer::singleShot(0, [] {
        // ShowBulletinForm keeps the form to itself, so the test reaches it as the active modal
        // widget. A failed ASSERT here leaves only the lambda, not the test.
        auto* shown = dynamic_cast<BulletinForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->Button(0)->click();
    });
    // The timer has to be queued before this call, which does not return until the form has
    // closed.
    EXPECT_EQ(ShowBulletinForm(nullptr, 1, 0), 0);
}

}  // namespace
