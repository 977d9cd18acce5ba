// TEAMPRIZEFORM, the team prize setup.
#include "rules/team_prizes_form.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "base/hint_texts.h"
#include "base/main_window.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Lets the user divide the league's money between expenses, team prizes and other prizes, working
// on whole cents held in the form's values. Leaving an edit checks its text, then a common refresh
// clamps the amounts that depend on it and rewrites all the edits. The league is read when the
// form opens and written only by OK, so the other ways out just close. OK stores the texts shown
// in the edits, not the working cents.
constexpr const char* BoldFont = "MS Sans Serif,8,1";
constexpr const char* PlainFont = "MS Sans Serif,8,0";
constexpr const char* HelpTip = "Press F1 for detailed help on how to use this form";

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

TeamPrizesForm::TeamPrizesForm(QWidget* owner, int user) : kit::Form(owner, "Team Prize Distribution", 315, 338, user) {
    setObjectName("FORM_SCOREWARDEN_TEAMPRIZEFORM_CLASS");
}

// The index is captured by value, so each edit reports its own amount number on exit. It must
// match the PrizeAmount order, because the same number selects the working value. The initial text
// is a placeholder that ShowPrizeMoney replaces.
QLineEdit* TeamPrizesForm::AddAmountEdit(int index, kit::Place place) {
    QLineEdit* edit = AddEdit(
        "5,000.00", place, [this, index] { OnPrizeAmountExit(index); }, kit::AlignRight);
    edit->setTextMargins(0, 0, 0, 0);
    edit->installEventFilter(this);
    m_edits[At(index)] = edit;
    return edit;
}

void TeamPrizesForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    // Labels 5 and 3 carry an amount inside their caption. ShowPrizeMoney writes the whole caption
    // again, so a change of wording has to be made in both places.
    m_labels[5] = AddLabel("Available for Other Prizes   $ 0.00", {8, 218, 296, 16}, {}, kit::AlignRight);
    m_labels[4] = AddLabel("Team Prize Money   $", {8, 190, 208, 16}, {}, kit::AlignRight);
    m_labels[3] = AddLabel("Money Available for Prizes   $ 0.00", {8, 162, 296, 16}, {}, kit::AlignRight);
    m_groups[1] = AddGroupBox("Prizes at Splits", {164, 28, 140, 64});
    m_labels[7] = AddLabel("Round Prizes to Nearest   $", {8, 274, 208, 16}, {}, kit::AlignRight);
    m_labels[6] = AddLabel("Difference Between Each Position   $", {8, 246, 208, 16}, {}, kit::AlignRight);
    m_groups[0] = AddGroupBox("Prizes based on", {8, 28, 148, 64});
    m_labels[0] = AddLabel("Number of Teams: 12", {8, 6, 296, 16}, {}, kit::AlignCentre);
    m_labels[1] = AddLabel("Total Money Available   $", {72, 106, 144, 16}, {}, kit::AlignRight);
    m_labels[2] = AddLabel("League Expense Money   $", {8, 134, 208, 16}, {}, kit::AlignRight);
    m_buttons[2] = AddButton("Collected", {8, 102, 60, 24}, [this] { OnTeamPrizesButton(2); });
    AddAmountEdit(0, {216, 102, 88, 22});
    // The Yes and No options have no handler; their state is read when OK is pressed.
    m_yes = AddOption("Yes", {180, 46, 100, 18}, 1);
    m_no = AddOption("No", {180, 66, 100, 18}, 1);
    AddAmountEdit(1, {216, 130, 88, 22});
    AddAmountEdit(2, {216, 186, 88, 22});
    AddAmountEdit(3, {216, 242, 88, 22});
    AddAmountEdit(4, {216, 270, 88, 22});
    m_buttons[0] = AddButton("OK", {8, 304, 72, 26}, [this] { OnTeamPrizesButton(0); });
    m_buttons[1] = AddButton("Cancel", {232, 304, 72, 26}, [this] { OnTeamPrizesButton(1); });
    m_teamPosition = AddOption("Team Position", {20, 46, 128, 18}, 0, [this] { OnPrizeBasisChoice(); });
    m_teamPoints = AddOption("Team Points", {20, 66, 128, 18}, 0, [this] { OnPrizeBasisChoice(); });

    // The plain font goes to every direct child first, and the bold font then replaces it on
    // labels and groups. In the reverse order the bold would be lost.
    for (QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kit::ApplyFont(control, PlainFont);
    for (QLabel* label : m_labels) kit::ApplyFont(label, BoldFont);
    for (QGroupBox* group : m_groups) kit::ApplyFont(group, BoldFont);
    // The group boxes' captions are bold, not the options they frame.
    for (QRadioButton* option : {m_yes, m_no, m_teamPosition, m_teamPoints}) kit::ApplyFont(option, PlainFont);
}

bool TeamPrizesForm::eventFilter(QObject* watched, QEvent* event) {
    // An amount edit selects its whole text when it receives the focus.
    if (event->type() == QEvent::FocusIn) {
        // Selecting is put off until the event loop runs again, because a mouse press that gives
        // the focus goes on to place the cursor and would drop a selection made now. With the edit
        // as context object, the call is dropped if the edit is destroyed first.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    return kit::Form::eventFilter(watched, event);
}

int TeamPrizesForm::InitTeamPrizesForm() {
    WriteTraceLine("InitTeamPrizesForm");
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(m_buttons[0]), "Save settings and exit");
        AddToolTip(this, ControlId(m_buttons[1]), "Scrap changes and exit");
        AddToolTip(this, ControlId(m_buttons[2]), "Auto fill in of money collected. " + PressF1Hint);
        const std::string optionTip = "Click on the option to make your selection. " + PressF1Hint;
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_groups[0], m_groups[1], m_yes, m_no, m_teamPosition, m_teamPoints})
            AddToolTip(this, ControlId(control), optionTip);
        for (QLabel* label : m_labels) AddToolTip(this, ControlId(label), HelpTip);
        for (QLineEdit* edit : m_edits) AddToolTip(this, ControlId(edit), HelpTip);
    }
    // JoinedNumber brings its own leading blank, so the text has none after the colon.
    SetText(ControlId(m_labels[0]), "Number of Teams:" + JoinedNumber(league.TeamCount));
    // Must come before ShowPrizeMoney, which derives its limits and totals from these values. It
    // also records the fallbacks that a refused entry returns to.
    InitTeamPrizeAmounts(m_values);
    // A stored value other than 1 selects Team Points.
    const bool byPosition = league.PrizesByPosition == 1;
    m_teamPosition->setChecked(byPosition);
    m_teamPoints->setChecked(!byPosition);
    m_labels[6]->setEnabled(byPosition);
    m_edits[PrizeDifference]->setEnabled(byPosition);
    if (league.PrizesAtSplits == 1)
        m_yes->setChecked(true);
    else
        m_no->setChecked(true);
    ShowPrizeMoney();
    return 0;
}

// Updates before showing, so an amount cut by a clamp appears at once. With 12 teams, a total of
// 1,000.00, expenses of 200.00 and team prizes of 900.00, the available money is 800.00, team
// prizes drop to 800.00, other prizes are 0.00, and the difference and rounding may be at most
// 66.67 (80000 / 12 = 6666.67 cents, rounded to 6667).
void TeamPrizesForm::ShowPrizeMoney() {
    WriteTraceLine("ShowPrizeMoney");
    UpdatePrizeAmounts(m_values);
    for (int k = 0; k < PrizeEditCount; ++k)
        SetText(ControlId(m_edits[At(k)]), MoneyPictureText(m_values.EditValues[At(k)]));
    SetText(ControlId(m_labels[3]),
            "Money Available for Prizes   $ " + MoneyPictureText(m_values.EditValues[PrizeAvailable]));
    SetText(ControlId(m_labels[5]),
            "Available for Other Prizes   $ " + MoneyPictureText(m_values.EditValues[PrizeOther]));
}

void TeamPrizesForm::OnPrizeAmountExit(int index) {
    WriteTraceLine("OnPrizeAmountExit");
    // The text "$1,234.56" becomes 123456 cents. A refused number is replaced by the value loaded
    // at opening, not by the last accepted one, and the refresh below then puts it into the edit.
    CheckPrizeAmount(m_values, index, Text(ControlId(m_edits[At(index)])));
    ShowPrizeMoney();
}

// Serves both options by reading just one of them. Disabling the difference leaves its amount in
// place, and OK still stores it.
void TeamPrizesForm::OnPrizeBasisChoice() {
    WriteTraceLine("OnPrizeBasisChoice");
    const bool byPosition = m_teamPosition->isChecked();
    m_labels[6]->setEnabled(byPosition);
    m_edits[PrizeDifference]->setEnabled(byPosition);
}

void TeamPrizesForm::OnTeamPrizesButton(int index) {
    WriteTraceLine("OnTeamPrizesButton");
    switch (index) {
        case 0: {
            std::array<std::string, PrizeEditCount> texts;
            for (int k = 0; k < PrizeEditCount; ++k) texts[At(k)] = Text(ControlId(m_edits[At(k)]));
            // The league must hold the new amounts before the menu update reads them. A difference
            // of zero is stored as 10 and a rounding of zero as 0.01.
            StoreTeamPrizes(texts, m_teamPosition->isChecked(), m_yes->isChecked());
            // The main window's menu states decide the Prizes report from the stored prize money.
            UpdateMenuState(0);
            CloseForm(0);
            break;
        }
        case 1:
            // No handler has touched the league before OK, so closing is enough to discard the
            // changes.
            CloseForm(0);
            break;
        case 2: {
            const long long collected = SumCollectedFees();
            // The sum has 64 bits and the working value 32, so it is clamped before the cast.
            m_values.EditValues[PrizeTotal] = static_cast<int32_t>(std::clamp<long long>(collected, INT_MIN, INT_MAX));
            // A negative amount (a negative fee from a damaged file) is refused as a typed one is.
            if (collected < 0) CheckPrizeCents(m_values, PrizeTotal, collected);
            // The total is already 0 here, so the refresh below also brings expenses, team prizes,
            // difference and rounding down to 0. The user has to enter the total first, because
            // the limits of the others follow from it.
            if (collected == 0) {
                kit::Svc().MessageBox("No collected fees tracked by the program. Manually enter your values.",
                                      "Fee tracking", kit::MbOk);
            }
            ShowPrizeMoney();
            break;
        }
        default:
            break;
    }
}

void TeamPrizesForm::OnTeamPrizesClose() {
    WriteTraceLine("OnTeamPrizesClose");
    // Stores nothing, just as Cancel does.
    CloseForm(0);
}

void TeamPrizesForm::OnTeamPrizesCommand(int command) {
    WriteTraceLine("OnTeamPrizesCommand");
    // The qualified name calls the base class's handler directly, without going through an
    // override.
    kit::Form::OnMenuCommand(command);
}

int ShowTeamPrizesForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowTeamPrizesForm");
    return kit::ShowForm<TeamPrizesForm>(owner, modal, userValue);
}
