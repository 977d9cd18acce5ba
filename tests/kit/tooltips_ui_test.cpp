// The shared tooltip window: add, update and no-op answers, removal, its owner and its look.
#include "kit/tooltips.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "kit/form.h"
#include "kit/help_window.h"
#include "kit/tooltip_window.h"

namespace {

// Exercises the one tooltip window that all forms share, through AddToolTip and RemoveToolTip and
// through the window's own counters and texts. A tip is addressed by form and control identifier,
// and the window is created by the first add as a child of that form, so it disappears with it.
// Because this window is global, what one test leaves behind can be seen by the next, and each
// test therefore builds its own forms. Display is tested by sending help events to a button or by
// calling ShowTip directly. In this fixture the form is declared before the buttons because
// members are initialised in declaration order and the buttons are created from it.
struct TipForm {
    kit::Form Form{nullptr, "TIPS", 300, 200};
    QPushButton* Ok = Form.AddButton("OK", {10, 10, 50, 24});          // 1000
    QPushButton* Cancel = Form.AddButton("Cancel", {70, 10, 50, 24});  // 1001
};

TEST(ToolTips, RemoveBeforeAnyTipReturnsZeroAndCreatesNothing) {
    TipForm form;
    // The test needs a process in which no tip window exists yet, so it skips instead of failing
    // when another test left one.
    if (kit::SharedToolTipWindow()) GTEST_SKIP() << "a tooltip window survives from another test";
    EXPECT_EQ(RemoveToolTip(&form.Form, 1000), 0);
    EXPECT_EQ(kit::SharedToolTipWindow(), nullptr);
}

TEST(ToolTips, SameTextIsSentOnceAndAChangedTextReplacesIt) {
    TipForm form;
    EXPECT_EQ(AddToolTip(&form.Form, 1000, "Save the schedule and exit"), 1);
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    ASSERT_NE(window, nullptr);
    // The count is remembered rather than compared with a fixed number, so only a further add by
    // the repeated call can fail the check.
    const int adds = window->Adds;
    EXPECT_EQ(AddToolTip(&form.Form, 1000, "Save the schedule and exit"), 0);
    EXPECT_EQ(window->Adds, adds);
    EXPECT_EQ(window->Updates, 0);
    // The answer 1 is kept for a new tip. A changed text also answers 0, so only the Updates
    // counter and the stored text tell it from a call that did nothing.
    EXPECT_EQ(AddToolTip(&form.Form, 1000, "Cancel all schedule changes"), 0);
    EXPECT_EQ(window->Updates, 1);
    EXPECT_EQ(window->ToolText(form.Ok), "Cancel all schedule changes");
    // Identifier 0 is the form itself; an identifier without a control adds nothing.
    EXPECT_EQ(AddToolTip(&form.Form, 0, "Press F1 to see the help file for more information."), 1);
    EXPECT_EQ(window->ToolText(&form.Form), "Press F1 to see the help file for more information.");
    EXPECT_EQ(AddToolTip(&form.Form, 1500, "nothing"), 0);
}

TEST(ToolTips, RemovedTipIsGoneAndCanBeAddedAgain) {
    TipForm form;
    AddToolTip(&form.Form, 1001, "Cancel all schedule changes");
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    // Removal answers 0 here just as it does when there is nothing to remove, so the empty text on
    // the next line is the real proof.
    EXPECT_EQ(RemoveToolTip(&form.Form, 1001), 0);
    EXPECT_EQ(window->ToolText(form.Cancel), "");
    // The same text would answer 0 if the old entry were still remembered; 1 shows that removal
    // forgot it.
    EXPECT_EQ(AddToolTip(&form.Form, 1001, "Cancel all schedule changes"), 1);
}

TEST(ToolTips, OneWindowServesEveryFormAndIsMadeAgainAfterItsOwnerCloses) {
    // Held by pointer so that the owner of the tooltip window can be destroyed while the second
    // form lives on.
    auto first = std::make_unique<TipForm>();
    TipForm second;
    AddToolTip(&first->Form, 1000, "first");
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &first->Form);
    AddToolTip(&second.Form, 1000, "second");
    EXPECT_EQ(kit::SharedToolTipWindow(), window);
    EXPECT_EQ(window->ToolText(second.Ok), "second");
    // Destroying the form deletes its child window too, so the local window pointer dangles from
    // here on and the shared window must be asked for again.
    first.reset();
    EXPECT_EQ(kit::SharedToolTipWindow(), nullptr);
    EXPECT_EQ(RemoveToolTip(&second.Form, 1000), 0);
    // This text was registered before, but the registration went with the old window, so it counts
    // as new and the second form becomes the owner.
    EXPECT_EQ(AddToolTip(&second.Form, 1000, "second"), 1);
    ASSERT_NE(kit::SharedToolTipWindow(), nullptr);
    EXPECT_EQ(kit::SharedToolTipWindow()->parentWidget(), &second.Form);
}

TEST(ToolTips, TipShowsAtMost300PixelsWideAndHidesAfter15Seconds) {
    TipForm form;
    form.Form.show();
    // The run of x has no space to break at, which tests the width limit on unbreakable text. With
    // 25, 30 and 52 characters before it the tip has 1307, well over the cut at 999.
    const std::string longText(1200, 'x');
    AddToolTip(&form.Form, 1000,
               "Enter the schedule here. " + std::string(30, ' ') +
                   "Press F1 to see the help file for more information. " + longText);
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    // Sending the help event directly stands for hovering, without waiting for Qt's own tooltip
    // delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), form.Ok->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form.Ok, &help);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->text().startsWith("Enter the schedule here."));
    EXPECT_LE(window->width(), kit::ToolTipWindow::MaximumTipWidth);
    EXPECT_EQ(window->HideDelay(), 15000);
    // Texts are cut to 999 characters.
    EXPECT_EQ(window->ToolText(form.Ok).size(), 999);
}

TEST(ToolTips, ALongTipFillsItsLinesUpTo300PixelsAndAShortOneKeepsOneLine) {
    TipForm form;
    form.Form.show();
    const std::string longTip =
        "Click on the option to make your selection. Press F1 to see the help file for more information.";
    AddToolTip(&form.Form, 1000, longTip);
    AddToolTip(&form.Form, 1001, "Save settings and exit");
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    ASSERT_NE(window, nullptr);
    const QFontMetrics metrics(window->font());
    const int most = kit::ToolTipWindow::MaximumTipWidth;
    // Guards the test's premise: if the font were so narrow that the text fitted on one line, the
    // check for filled lines below would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(longTip)), most) << "the tip needs two lines";

    window->ShowTip(form.Ok, form.Ok->mapToGlobal(QPoint(5, 5)));
    EXPECT_LE(window->width(), most);
    // Every line but the last is filled to within a word of the limit.
    EXPECT_GT(window->width(), most - metrics.horizontalAdvance("information. "));
    // The height has to belong to the final width; one computed for another width would cut off
    // lines or leave empty space.
    EXPECT_EQ(window->height(), window->heightForWidth(window->width()));

    window->ShowTip(form.Cancel, form.Cancel->mapToGlobal(QPoint(5, 5)));
    // Less than two line spacings leaves room for one line of text only.
    EXPECT_LT(window->height(), 2 * metrics.lineSpacing());
    EXPECT_LT(window->width(), most / 2);
}

}  // namespace

TEST(ToolTips, AFormFindsOnlyItsOwnControlsNotThoseOfAPageInsideIt) {
    kit::Form outer(nullptr, "TABS", 400, 300);
    // A tab page is a form of its own inside the outer one, numbering its controls from 1000 too.
    auto* page = new kit::Form(nullptr, "PAGE", 300, 200);
    // Qt::Widget embeds the page instead of leaving it a separate window, and the new parent takes
    // ownership, so the test does not delete it.
    page->setParent(outer.Client(), Qt::Widget);
    QPushButton* pageButton = page->AddButton("Add a Week", {10, 10, 80, 24});  // 1000 of the page
    QPushButton* ok = outer.AddButton("OK", {10, 250, 50, 24});                 // 1000 of the outer form
    // Both forms have a control 1000, so a search that descended into the page could attach this
    // tip to the wrong button.
    EXPECT_EQ(AddToolTip(&outer, 1000, "Save and exit"), 1);
    kit::ToolTipWindow* window = kit::SharedToolTipWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ToolText(ok), "Save and exit");
    EXPECT_EQ(window->ToolText(pageButton), "");
    EXPECT_EQ(AddToolTip(page, 1000, "Add a week to the schedule"), 1);
    EXPECT_EQ(window->ToolText(pageButton), "Add a week to the schedule");
    EXPECT_EQ(RemoveToolTip(&outer, 1000), 0);
    EXPECT_EQ(window->ToolText(ok), "");
    EXPECT_EQ(window->ToolText(pageButton), "Add a week to the schedule");
}

TEST(ToolTips, AnOwnerThatIsNotAFormSkipsTheControlsOfFormsInsideIt) {
    QWidget owner;
    auto* page = new kit::Form(nullptr, "PAGE", 300, 200);
    page->setParent(&owner, Qt::Widget);
    page->AddButton("Add a Week", {10, 10, 80, 24});  // 1000 of the page
    // The only control 1000 belongs to the nested form, so the answer 0 shows that the search
    // stops there even when the owner is a plain widget.
    EXPECT_EQ(AddToolTip(&owner, 1000, "nothing of its own"), 0);
}

namespace {

// A form with the usual help menu whose context opens the shipped help.
class HelpTipForm : public kit::Form {
public:
    HelpTipForm() : Form(nullptr, "REPORT", 300, 200) { SetHelpMenu(15000); }
};

}  // namespace

// A tip shown over a form goes as soon as another window opens over it: the help window F1 opens, or another form.
TEST(ToolTips, AWindowThatOpensHidesTheTip) {
    kit::SetHelpFolder(QStringLiteral(SCOREWARDEN_SOURCE_DIR "/data/help"));
    const std::pair<const char*, std::function<void(HelpTipForm&)>> openings[] = {
        {"help by F1", [](HelpTipForm& form) { QTest::keyClick(&form, Qt::Key_F1); }},
        {"another form",
         [](HelpTipForm&) {
             auto* other = new kit::Form(nullptr, "OTHER", 200, 100);
             other->setAttribute(Qt::WA_DeleteOnClose);
             // The other form is closed again, and thereby deleted, before the check, so the tip
             // must have been hidden by the opening and must not return afterwards.
             other->show();
             other->close();
         }},
    };
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        // A new form for each opening takes the previous tip window with it, so every pass starts
        // with a fresh add that answers 1.
        HelpTipForm form;
        QPushButton* button = form.AddButton("Setup", {10, 10, 60, 24});
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_EQ(AddToolTip(&form, form.ControlId(button), "Setup the printer"), 1);
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &help);
        ASSERT_TRUE(kit::SharedToolTipWindow()->isVisible());
        open(form);
        EXPECT_FALSE(kit::SharedToolTipWindow()->isVisible());
        // Removes the help window before the next pass. Deleting a null pointer does nothing, so
        // no test for one is needed.
        delete kit::HelpBrowser();
    }
    // The help folder is global state, so it is reset for the tests that follow.
    kit::SetHelpFolder(QString());
}
