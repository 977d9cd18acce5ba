// SPLITSTATRESETFORM, the statistics-reset form opened from the split-season form. It keeps no working copy:
// StatResetOptions is its state.
#include "rules/stat_reset_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "base/center_window_ui.h"
#include "base/program_icon_ui.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/tooltips.h"
#include "rules/stat_reset_options.h"
#include "store/league.h"

namespace {

// Shows one check box per resettable statistic and writes each click straight into the league's
// option bits through the functions of stat_reset_options. The controls are built first with
// provisional captions and checks, then the init step replaces both from the league's names and
// bits. Both OK and the close box finish the dependent bits before closing, so there is no way to
// leave that undoes earlier clicks. The form must keep the three grouped boxes showing the same
// state, because their bits change together.
constexpr const char* RegularFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* NoteFont = "Segoe UI,-12,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr int HelpContentsCommand = 6001;
constexpr const char* CreatedCaptions[StatResetBoxCount] = {
    "High Scratch Game",        "High Scratch Series",    "High Handicap Game",
    "High Handicap Series",     "Scratch Games over 200", "High Series over 5/9",
    "High Series over 2/3",     "Points Won and Lost",    "Total Pins",
    "Total Pins Plus Handicap", "Games Played",           "Starting Average",
    "Extra Statistics"};

// Rows are 28 apart: box 0 starts at 36 and box 12 at 372, so with a height of 24 the last one
// ends at 396, above the buttons at 410.
int BoxTop(int box) {
    return 36 + 28 * box;
}

// The bracket beside the pins and games group, drawn at the picture's size on the button face.
QPixmap LeftBracketPicture(QSize size, const QColor& face, const QColor& ink) {
    QPixmap picture(size);
    picture.fill(face);
    QPainter painter(&picture);
    painter.setPen(QPen(ink, 2));
    // For the 18 by 80 label this gives right 15, left 6, bottom 76 and middle 40: two arms from
    // 15 to 6, a spine at 6 and a short tick from 2 to 6 at half height.
    const int right = size.width() - 3;
    const int left = size.width() / 3;
    const int bottom = size.height() - 4;
    const int middle = size.height() / 2;
    painter.drawLine(right, 4, left, 4);
    painter.drawLine(left, 4, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(2, middle, left, middle);
    return picture;
}

}  // namespace

StatResetForm::StatResetForm(QWidget* owner, int user)
    : kit::Form(owner, "STATISTICS TO RESET AT SPLITS", 307, 446, user) {
    setObjectName("FORM_SCOREWARDEN_SPLITSTATRESETFORM_CLASS");
}

void StatResetForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_buttons.assign(2, nullptr);
    // The vectors get their full size before controls are stored by index; Init and the click
    // handlers use these pointers without a null test.
    m_checks.assign(StatResetBoxCount, nullptr);
    m_buttons[1] = AddButton("Defaults", {219, 410, 70, 28}, [this] { OnStatResetButton(1); });
    // The label runs from the top of box 8 (260) to the bottom of box 10 (340), so changing the
    // group's bounds moves and resizes the bracket with it. It has to exist before its picture is
    // drawn, since the picture takes the label's size.
    m_bracket = AddLabel(
        "", {14, BoxTop(FirstGroupedResetBox), 18, BoxTop(LastGroupedResetBox) + 24 - BoxTop(FirstGroupedResetBox)});
    m_bracket->setScaledContents(true);
    m_bracket->setPixmap(LeftBracketPicture(m_bracket->size(), palette().color(QPalette::Button),
                                            palette().color(QPalette::ButtonText)));
    m_buttons[0] = AddButton("OK", {18, 410, 70, 28}, [this] { OnStatResetButton(0); });
    for (int box = 0; box < StatResetBoxCount; ++box) {
        QCheckBox* check =
            AddCheck(CreatedCaptions[box], {40, BoxTop(box), 250, 24}, [this, box] { OnStatResetCheck(box); });
        check->setChecked(true);
        kit::ApplyFont(check, RegularFont);
        m_checks[static_cast<std::size_t>(box)] = check;
    }
    m_note = AddLabel("Unchecked Stats will not be reset", {10, 8, 287, 20}, {}, kit::AlignCentre);
    kit::ApplyFont(m_note, NoteFont);
    for (QPushButton* button : m_buttons) kit::ApplyFont(button, RegularFont);
    setWindowIcon(ScorewardenIcon());
    CENTERWINDOW(this);
}

// Needs CreateControls to have run. Captions and checks come from the league here, so renamed
// statistics and changed award thresholds appear when the form opens.
int StatResetForm::InitStatResetForm() {
    WriteTraceLine("InitStatResetForm");
    for (int box = 0; box < StatResetBoxCount; ++box) {
        QCheckBox* check = m_checks[static_cast<std::size_t>(box)];
        check->setText(kit::ToQt(StatResetBoxCaption(box)));
        check->setChecked(IsStatResetBoxChecked(box));
    }
    if (program.ToolTips != 0) {
        for (QCheckBox* check : m_checks)
            AddToolTip(this, ControlId(check),
                       "If you do not want this statistic to reset at the split, clear the "
                       "check mark.");
        AddToolTip(this, ControlId(m_bracket), "These stats change as a group");
        AddToolTip(this, ControlId(m_buttons[0]), "Save the changes");
        AddToolTip(this, ControlId(m_buttons[1]), "All checked by default");
    }
    return 0;
}

void StatResetForm::OnStatResetCheck(int box) {
    WriteTraceLine("OnStatResetCheck");
    // The index is tested before it reaches m_checks, which has no bounds check of its own.
    if (box < 0 || box >= StatResetBoxCount) return;
    const bool checked = m_checks[static_cast<std::size_t>(box)]->isChecked();
    ApplyStatResetCheck(box, checked);
    // ApplyStatResetCheck has already changed all three bits; this loop brings the boxes into
    // line. Clearing box 9, for example, clears bits 21, 23 and 25 and unchecks boxes 8, 9 and 10.
    if (box >= FirstGroupedResetBox && box <= LastGroupedResetBox) {
        for (int grouped = FirstGroupedResetBox; grouped <= LastGroupedResetBox; ++grouped)
            m_checks[static_cast<std::size_t>(grouped)]->setChecked(checked);
    }
}

void StatResetForm::OnStatResetButton(int button) {
    WriteTraceLine("OnStatResetButton");
    if (button == 0) {
        CompleteStatResetOptions();
        CloseForm(0);
    } else if (button == 1) {
        // The defaults go into the league at once, while the form stays open. The boxes are then
        // checked by hand, because nothing here rereads the bits.
        SetStatResetDefaults();
        for (QCheckBox* check : m_checks) check->setChecked(true);
    }
}

void StatResetForm::OnStatResetClose() {
    WriteTraceLine("OnStatResetClose");
    // Closing counts as accepting: the clicks are already stored, and skipping this step would
    // leave bits 20 and 26 out of step with the bits they follow.
    CompleteStatResetOptions();
    CloseForm(0);
}

void StatResetForm::OnStatResetCommand(int commandId) {
    WriteTraceLine("OnStatResetCommand");
    if (commandId == HelpContentsCommand) kit::OpenHelp(HelpContextId);
}

int ShowStatResetForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowStatResetForm");
    return kit::ShowForm<StatResetForm>(owner, modal, userValue);
}
