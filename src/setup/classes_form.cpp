// CLASSFORM, the classifications form. Only the scratch arrays change while it is open; OK stores the ends
// and the class count and offers to reclassify everyone at once.
#include "setup/classes_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "setup/class_ends.h"
#include "store/league.h"
#include "weekly/session_change.h"

namespace {

// Lets the user edit class ends in two columns of six, with an up-down beside each edit. Init
// loads the working ends, shows them and normalizes them. After that a leaving edit and a finished
// scroll both end in CheckClassEnd, which accepts or rejects the number and has NormalizeClassEnds
// pull the lower classes down and redraw their rows. m_ends carries the values through all of
// this, and OK copies them to the league.
constexpr const char* LetterFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* HeadFont = "Segoe UI,-12,0,0,0,700,0,1,0,0,3,2,1,34";
constexpr const char* RegularFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
// Both columns share these rows through i % 6: class H, index 7, takes row 1 at 75.
constexpr int RowTops[6] = {51, 75, 99, 123, 147, 171};
constexpr const char* EndTip = "This classification will end at this score";

}  // namespace

ClassesForm::ClassesForm(QWidget* owner, int user) : kit::Form(owner, "CLASSIFICATION SETUP", 273, 240, user) {
    setObjectName("FORM_SCOREWARDEN_CLASSFORM_CLASS");
}

void ClassesForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_countLabel = AddLabel("Classes: 5", {76, 8, 100, 20}, {}, kit::Bordered | kit::AlignCentre);
    kit::ApplyFont(m_countLabel, LetterFont);
    kit::SetColors(m_countLabel, palette().color(QPalette::WindowText), QColor(0, 255, 255));
    const char* const heads[4] = {"CLASS", "ENDS", "CLASS", "ENDS"};
    const int headX[4] = {3, 49, 139, 183};
    for (int h = 0; h < 4; ++h) kit::ApplyFont(AddLabel(heads[h], {headX[h], 32, 40, 16}), HeadFont);
    for (int i = 0; i < 12; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        QLabel* label = AddLabel(letter, {i < 6 ? 13 : 149, RowTops[i % 6], 15, 24}, {}, kit::AlignCentre);
        kit::ApplyFont(label, LetterFont);
    }
    // AddEndColumn stores its controls by index, so both vectors need their full length first.
    m_edits.assign(12, nullptr);
    m_upDowns.assign(12, nullptr);
    // Tab order: edits 0 to 5, their up-downs, edits 6 to 11, their up-downs, OK, Cancel.
    AddEndColumn(0, 39, 88);
    AddEndColumn(6, 176, 225);
    m_buttons.push_back(AddButton("OK", {39, 208, 50, 24}, [this] { OnClassesButton(0); }));
    m_buttons.push_back(AddButton("Cancel", {176, 208, 50, 24}, [this] { OnClassesButton(1); }));
    for (QPushButton* button : m_buttons) kit::ApplyFont(button, RegularFont);
    // The up-down of class B alone answers the arrow keys.
    m_upDowns[1]->setFocusPolicy(Qt::TabFocus);
    m_upDowns[1]->installEventFilter(this);
}

// Two loops keep the six edits ahead of the six up-downs, because Qt's tab order follows creation
// by default. The controls start disabled; NormalizeClassEnds enables rows whose maximum is above
// 0.
void ClassesForm::AddEndColumn(int first, int editX, int upDownX) {
    for (int i = first; i < first + 6; ++i) {
        QLineEdit* edit = AddEdit(
            "", {editX, RowTops[i % 6], 50, 24}, [this, i] { CheckClassEnd(i); }, kit::AlignRight | kit::Disabled);
        // Admits digits and empty text, and the edit owns it as parent. The range is left to
        // CheckClassEnd, since it moves with the end of the class before.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        kit::ApplyFont(edit, RegularFont);
        m_edits[static_cast<std::size_t>(i)] = edit;
    }
    for (int i = first; i < first + 6; ++i) {
        kit::UpDown* upDown = AddUpDown({upDownX, RowTops[i % 6], 19, 24}, kit::Disabled);
        upDown->OnScroll = [this, i](int code, int position) { OnClassEndSpin(i, code, position); };
        m_upDowns[static_cast<std::size_t>(i)] = upDown;
    }
}

bool ClassesForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_upDowns[1] && m_upDowns[1]->isEnabled()) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // A held key can send releases marked as auto-repeat between its repeated presses.
                // Every press steps, but the scroll is finished once, at the real release.
                if (event->type() == QEvent::KeyPress)
                    m_upDowns[1]->Step(key->key() == Qt::Key_Up ? 1 : -1);
                else if (!key->isAutoRepeat())
                    m_upDowns[1]->FinishScroll();
                return true;
            }
        }
    }
    return kit::Form::eventFilter(watched, event);
}

int ClassesForm::Init() {
    InitClassesForm();
    return 0;
}

// Puts the stored end back over whatever the edit held, so a rejected entry gives way to the
// former number.
void ClassesForm::ShowEnd(int index) {
    const auto i = static_cast<std::size_t>(index);
    m_edits[i]->setText(QString::number(m_ends.EditValues[i]));
    m_upDowns[i]->SetRange(m_ends.EditMinimums[i], m_ends.EditMaximums[i]);
    m_upDowns[i]->SetPosition(m_ends.EditValues[i]);
}

void ClassesForm::InitClassesForm() {
    WriteTraceLine("InitClassesForm");
    LoadClassEndScratch(m_ends);
    for (int i = 0; i < 12; ++i) {
        // Row 0 must be shown here, because NormalizeClassEnds redraws and enables from row 1.
        ShowEnd(i);
        if (program.ToolTips != 0) AddToolTip(this, ControlId(m_edits[static_cast<std::size_t>(i)]), EndTip);
    }
    // Class A's end is the sport's maximum score.
    m_edits[0]->setEnabled(false);
    m_upDowns[0]->setEnabled(false);
    NormalizeClassEnds();
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(m_countLabel), "The number of classifications");
        AddToolTip(this, ControlId(Button(0)), "Save classification setup");
        AddToolTip(this, ControlId(Button(1)), "Exit with no changes");
    }
}

// One changed end can shift every lower class, so rows 1 to 11 are all redrawn. With 300, 200,
// 150, 0, setting class B to 140 lowers class C to 139; class D stays 0 with maximum 138 and is
// editable, while class E gets maximum -1.
void ClassesForm::NormalizeClassEnds() {
    WriteTraceLine("NormalizeClassEnds");
    NormalizeClassEndScratch(m_ends);
    for (int i = 1; i < 12; ++i) {
        ShowEnd(i);
        // Once editable, a class stays editable until the form closes.
        if (m_ends.EditMaximums[static_cast<std::size_t>(i)] > 0) {
            m_edits[static_cast<std::size_t>(i)]->setEnabled(true);
            m_upDowns[static_cast<std::size_t>(i)]->setEnabled(true);
        }
    }
    m_countLabel->setText(kit::ToQt(ClassCountText(m_ends)));
}

void ClassesForm::CheckClassEnd(int index) {
    WriteTraceLine("CheckClassEnd");
    if (index < 0 || index >= 12) return;
    bool outOfLimits = false;
    const int end =
        CheckedClassEnd(m_ends, index, kit::FromQt(m_edits[static_cast<std::size_t>(index)]->text()), outOfLimits);
    if (outOfLimits) kit::Svc().Beep();
    m_ends.EditValues[static_cast<std::size_t>(index)] = end;
    ShowEnd(index);
    NormalizeClassEnds();
}

void ClassesForm::OnClassEndSpin(int index, int scrollCode, int position) {
    WriteTraceLine("OnClassEndSpin");
    if (index < 0 || index >= 12 || scrollCode != kit::UpDown::EndScroll) return;
    // The position travels as edit text so that spinning and typing pass the same check.
    m_edits[static_cast<std::size_t>(index)]->setText(" " + QString::number(position));
    CheckClassEnd(index);
}

void ClassesForm::OnClassesButton(int button) {
    WriteTraceLine("OnClassesButton");
    if (button == 0) {
        // Refreshes the count in FormState[0] that CommitClassEnds stores. Ends already in falling
        // order come through unchanged.
        NormalizeClassEnds();
        // The ends are stored before the question is asked: answering No skips the
        // reclassification but keeps them.
        CommitClassEnds(m_ends);
        const int answer =
            kit::Svc().MessageBox(ReclassifyQuestionText(), ReclassifyQuestionCaption(),
                                  kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
        if (answer == kit::IdYes) ReclassifyAllPlayers(1);
        CloseForm(0);
    } else if (button == 1) {
        // Cancel and the close box leave the ends alone, yet a class count below 1 is raised to 1
        // here.
        if (league.ClassCount < 1) league.ClassCount = 1;
        CloseForm(0);
    }
}

int ShowClassesForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowClassesForm");
    return kit::ShowForm<ClassesForm>(owner, modal, userValue);
}
