// BULLETINRTFORM, the standing-sheet bulletin form. The text moves in and out of the rich edit as plain text,
// so pasted formatting is dropped; OK replaces BulletinText in memory and the bulletin file follows at the
// next save of the league.
#include "setup/bulletin_form.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "store/league.h"

namespace {

// Edits the league's bulletin text and shows its length while the user types. InitBulletinForm
// fills the editor, whose signals then lead to OnBulletinSelChange for a fresh count. The league
// keeps its old text until OK, so Erase can still be taken back by cancelling. Cancel and the
// close box share one question before the form closes.
constexpr const char* EditFont = "Segoe UI,12,0";
constexpr const char* ButtonFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* CountFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
// The second button, No, is the default, so pressing Enter by reflex neither erases the message
// nor drops the changes.
constexpr unsigned QuestionStyle = kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal | kit::MbDefButton2;

}  // namespace

std::string BulletinCountText(std::size_t length) {
    return "Characters Entered = " + std::to_string(length);
}

BulletinForm::BulletinForm(QWidget* owner, int user)
    : kit::Form(owner, "WEEKLY STANDING SHEET BULLETIN", 580, 339, user) {
    setObjectName("FORM_SCOREWARDEN_BULLETINRTFORM_CLASS");
    setSizeGripEnabled(true);
}

void BulletinForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_richEdit = AddTextEdit("", {4, 0, 555, 292}, true);
    kit::ApplyFont(m_richEdit, EditFont);
    m_richEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    m_richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of putting a tab character into the message.
    m_richEdit->setTabChangesFocus(true);
    m_richEdit->document()->setDocumentMargin(0);
    // One keystroke can raise several of these signals. The handler just recomputes the label from
    // the current text, so repeated calls give the same result.
    connect(m_richEdit, &QTextEdit::cursorPositionChanged, this, [this] { OnBulletinSelChange(); });
    connect(m_richEdit, &QTextEdit::selectionChanged, this, [this] { OnBulletinSelChange(); });
    // A deletion that leaves the caret where it was changes the count too.
    connect(m_richEdit, &QTextEdit::textChanged, this, [this] { OnBulletinSelChange(); });

    const kit::Place places[3] = {{8, 299, 45, 32}, {144, 299, 45, 32}, {272, 299, 45, 32}};
    const char* const texts[3] = {"OK", "Erase", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        // The order of creation fixes the index that both Button and OnBulletinButton use, so a
        // new button belongs at the end of the arrays.
        m_buttons.push_back(AddButton(texts[i], places[i], [this, i] { OnBulletinButton(i); }));
        kit::ApplyFont(m_buttons.back(), ButtonFont);
    }
    m_countLabel = AddLabel("", {336, 304, 206, 24});
    kit::ApplyFont(m_countLabel, CountFont);
    kit::SetColors(m_countLabel, palette().color(QPalette::WindowText), palette().color(QPalette::Button));
}

int BulletinForm::Init() {
    InitBulletinForm();
    return 0;
}

void BulletinForm::InitBulletinForm() {
    WriteTraceLine("InitBulletinForm");
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(m_richEdit), "Enter the message to be printed on the Standing Sheet");
        AddToolTip(this, ControlId(Button(0)), "Save the message");
        AddToolTip(this, ControlId(Button(1)), "Erase the message");
        AddToolTip(this, ControlId(Button(2)), "Exit without saving the message");
        AddToolTip(this, ControlId(m_countLabel), "Each message line on the Standing Sheet is about 60 characters");
    }
    // Set directly because the signals are blocked while the editor is filled, so
    // OnBulletinSelChange would not run for the loaded text.
    m_countLabel->setText(kit::ToQt(BulletinCountText(league.BulletinText.size())));
    {
        // Filling the control is not the user's change of the selection.
        const QSignalBlocker blocker(m_richEdit);
        // The blocker ends with this block, so the user's own edits are counted from here on.
        kit::SetRichEditText(m_richEdit, league.BulletinText);
    }
    m_richEdit->setFocus();
}

// Counts the same string that OK would store. Replacing the double quotes there is one character
// for one, so the number shown still fits the stored text.
void BulletinForm::OnBulletinSelChange() {
    WriteTraceLine("OnBulletinSelChange");
    m_countLabel->setText(kit::ToQt(BulletinCountText(kit::GetRichEditText(m_richEdit).size())));
}

// Asks even when the text is unchanged, as no comparison with the stored message is made.
bool BulletinForm::ConfirmCancel() {
    return kit::Svc().MessageBox(std::string("Are you sure?") + CrLf, "CANCELLING -- CHANGES WILL BE LOST",
                                 QuestionStyle) == kit::IdYes;
}

void BulletinForm::OnBulletinButton(int button) {
    WriteTraceLine("OnBulletinButton");
    switch (button) {
        case 0:
            // This overwrites the stored message, including with an empty one after Erase. The
            // quote replacement then works on the stored copy, not on the editor: 6" tall becomes
            // 6' tall.
            league.BulletinText = kit::GetRichEditText(m_richEdit);
            // The bulletin file keeps a double quote as a single one: memory holds what the file will hold.
            std::replace(league.BulletinText.begin(), league.BulletinText.end(), '"', '\'');
            CloseForm(0);
            break;
        case 1:
            if (kit::Svc().MessageBox(std::string("Are you sure?") + CrLf, "ERASE MESSAGE", QuestionStyle) ==
                kit::IdYes) {
                // Clearing a QTextEdit also drops its undo history, so Ctrl+Z cannot bring the
                // message back; hence the question first. The league's copy is untouched until OK.
                m_richEdit->clear();
                m_countLabel->setText(kit::ToQt(BulletinCountText(0)));
            }
            break;
        case 2:
            // Any answer but Yes leaves the form open with the text as it is.
            if (ConfirmCancel()) CloseForm(0);
            break;
        default:
            break;
    }
}

// Closing the window loses changes just as Cancel does, so it goes through the same question.
void BulletinForm::OnBulletinClose() {
    WriteTraceLine("OnBulletinClose");
    if (ConfirmCancel()) CloseForm(0);
}

void BulletinForm::OnBulletinCommand(int id) {
    WriteTraceLine("OnBulletinCommand");
    kit::Form::OnMenuCommand(id);
}

int ShowBulletinForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowBulletinForm");
    return kit::ShowForm<BulletinForm>(owner, modal, userValue);
}
