// The about box: its controls, texts, fonts and colours, the links handed to the desktop and closing.
#include "app/about_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/text_fit.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/league_fixture.h"

namespace {

// Only the release is sent, without a press, so a label has to act on the release alone to pass.
// sendEvent delivers it before returning, so a test can check the effect on its next line.
void Click(QWidget* control) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

// Label indexes used throughout: 0 the title, 1 the version, 2 to 4 the contact lines, 5 the
// e-mail address, 6 the web site.
class AboutFormTest : public FormTest<AboutForm> {
protected:
    std::string Text(int index) const { return form->AboutLabel(index)->text().toStdString(); }
};

TEST_F(AboutFormTest, ShowsTitleVersionContactLinesAndLinks) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "About");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_ABOUTFORM_CLASS");
    EXPECT_EQ(Text(0), "The Scorewarden");
    EXPECT_EQ(Text(1), "Version 21.96");
    for (int line = 0; line < 3; ++line) EXPECT_EQ(Text(2 + line), MakerContactLines[line]);
    EXPECT_EQ(Text(5), program.SupportMailAddress);
    EXPECT_EQ(Text(6), program.WebSiteAddress);
    EXPECT_EQ(form->OkButton()->text().toStdString(), "OK");
    EXPECT_EQ(form->focusWidget(), form->OkButton());

    // Controls in creation order: labels 1 to 6, OK, then the title.
    for (int index = 1; index <= 6; ++index) EXPECT_EQ(form->ControlId(form->AboutLabel(index)), 999 + index);
    // Ids follow creation order, not label index: label 6 has 999 + 6 = 1005, OK takes the next,
    // and the title, though index 0, comes last with 1007.
    EXPECT_EQ(form->ControlId(form->OkButton()), 1006);
    EXPECT_EQ(form->ControlId(form->AboutLabel(0)), 1007);
    // The e-mail address is widened from its designer place until it shows whole.
    const QRect mail = form->AboutLabel(5)->geometry();
    EXPECT_EQ(mail.topLeft(), QPoint(192, 192));
    EXPECT_EQ(mail.height(), 24);
    // The width is only a lower bound because the widening depends on the address and the font;
    // the zero lacking width below is what proves that the text fits.
    EXPECT_GE(mail.width(), 240);
    EXPECT_EQ(kit::TextWidthLacking(form->AboutLabel(5)), 0);
    EXPECT_EQ(form->AboutLabel(6)->geometry(), QRect(16, 240, 272, 24));
    EXPECT_EQ(form->OkButton()->geometry(), QRect(344, 232, 56, 32));

    const QFont title = form->AboutLabel(0)->font();
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.italic());
    EXPECT_EQ(title.pixelSize(), 37);
    const QFont version = form->AboutLabel(1)->font();
    EXPECT_TRUE(version.bold());
    EXPECT_EQ(version.pixelSize(), 24);
    EXPECT_FALSE(form->AboutLabel(2)->font().underline());
    EXPECT_TRUE(form->AboutLabel(5)->font().underline());
    EXPECT_TRUE(form->AboutLabel(6)->font().bold());
    EXPECT_EQ(form->AboutLabel(6)->font().pixelSize(), 16);

    const QColor lightCyan(128, 255, 255);
    EXPECT_EQ(form->AboutLabel(1)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    for (int index = 0; index <= 6; ++index)
        EXPECT_EQ(form->AboutLabel(index)->palette().color(QPalette::Window), lightCyan) << index;
    EXPECT_EQ(form->AboutLabel(5)->palette().color(QPalette::WindowText), QColor(196, 0, 0));
    EXPECT_EQ(form->AboutLabel(6)->palette().color(QPalette::WindowText), QColor(196, 0, 0));
}

TEST_F(AboutFormTest, OnlyTheTwoLinksOpenSomethingAndTheBoxStaysOpen) {
    CreateForm();
    // The plain labels are clicked first and the list checked before any link is used, so an entry
    // here could only come from one of them.
    for (int index = 0; index <= 4; ++index) Click(form->AboutLabel(index));
    EXPECT_TRUE(services.Opened.empty());
    Click(form->AboutLabel(5));
    Click(form->AboutLabel(6));
    // Comparing the whole vector checks the order too, and that each click opens its link exactly
    // once.
    EXPECT_EQ(services.Opened,
              (std::vector<std::string>{"mailto:" + program.SupportMailAddress, program.WebSiteAddress}));
    EXPECT_TRUE(form->isVisible());

    // A link that cannot be opened fails silently.
    services.OpenExternalResult = false;
    Click(form->AboutLabel(6));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(AboutFormTest, AddressesAreOurOwnPlaceholders) {
    for (const std::string& address : {program.SupportMailAddress, program.WebSiteAddress, program.DownloadPageAddress})
        EXPECT_NE(address.find("example.org"), std::string::npos) << address;
    // The click on the address puts the scheme in front, so a stored prefix would come out doubled
    // as "mailto:mailto:".
    EXPECT_EQ(program.SupportMailAddress.find("mailto:"), std::string::npos);
}

TEST_F(AboutFormTest, TooltipsOnlyWithTheOption) {
    CreateForm();
    EXPECT_EQ(TipOf(form->AboutLabel(5)), "Send Email for questions or tech support");
    EXPECT_EQ(TipOf(form->AboutLabel(6)), "Visit the website for news and updates");
    EXPECT_EQ(TipOf(form->AboutLabel(1)), "");
    // The first box is destroyed before the option changes, so the second one is built with
    // tooltips already off.
    form.reset();
    program.ToolTips = 0;
    CreateForm();
    EXPECT_EQ(TipOf(form->AboutLabel(5)), "");
    EXPECT_EQ(TipOf(form->AboutLabel(6)), "");
}

TEST_F(AboutFormTest, OkAndTheCloseBoxCloseWithZero) {
    CreateForm();
    form->OkButton()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    // A second box is created so that the close box is tried on a form that OK has not already
    // closed.
    CreateForm();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);

    // ShowAboutForm does not return until its box closes, so the click is queued beforehand and
    // runs once the modal event loop starts. The cast gives null if another kind of widget is the
    // active modal one.
    QTimer::singleShot(0, [] {
        auto* box = dynamic_cast<AboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->OkButton()->click();
    });
    EXPECT_EQ(ShowAboutForm(nullptr, 1, 0), 0);
}

TEST_F(AboutFormTest, HelpOpensTheBoxsContext) {
    // The folder is set before the help command runs, and is built from the source directory so
    // that the pages do not depend on the working directory.
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    CreateForm();
    EXPECT_EQ(form->HelpContext(), 19030);
    // Calls the command handler directly with the id of the Contents menu item, whose text is
    // checked at the end.
    form->OnAboutCommand(6001);
    // An assertion rather than an expectation, because the next line dereferences the browser.
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(19030).toStdString());
    EXPECT_EQ(form->FormMenu()->Text(6001), "&Contents\tF1");
}

}  // namespace
