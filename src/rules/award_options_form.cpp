// AWARDREPTOPTIONSFORM, the standing sheet's award options.
#include "rules/award_options_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/center_window_ui.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "store/league.h"

namespace {

constexpr const char* HeadingFont = "Segoe UI,9,5";
constexpr const char* ControlFont = "Segoe UI,9,0";
// The edit and the caption of a category take their top from the same Rows.Top(row), so a change
// here moves both together and the pair stays side by side.
constexpr kit::RowLayout Rows{64, 30};

// The cast adds no range check, so callers must pass a row of 0 to 9.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

AwardOptionsForm::AwardOptionsForm(QWidget* owner, int user)
    : kit::Form(owner, "STANDING SHEET AWARD OPTIONS", 335, 462, user) {
    setObjectName("FORM_SCOREWARDEN_AWARDREPTOPTIONSFORM_CLASS");
}

// The category captions given here are only a start: InitAwardOptionsForm replaces them with texts
// built from the league.
void AwardOptionsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    for (int row = 0; row < AwardCategoryCount; ++row)
        m_priorityEdits[At(row)] = AddEdit("Text1", {240, Rows.Top(row), 64, 24}, {}, kit::AlignCentre);
    m_limitChecks[0] =
        AddCheck("Only one award can be won in each category", {16, 368, 304, 20}, [this] { OnAwardLimitCheck(0); });
    m_limitChecks[1] =
        AddCheck("Only one award can be won over all categories", {16, 392, 304, 20}, [this] { OnAwardLimitCheck(1); });
    m_buttons[0] = AddButton("OK", {16, 424, 72, 28}, [this] { OnAwardOptionsButton(0); });
    m_buttons[1] = AddButton("Defaults", {247, 424, 72, 28}, [this] { OnAwardOptionsButton(1); });
    m_headingLabels[2] = AddLabel("AWARD CATEGORIES FOR STANDING SHEETS", {8, 8, 319, 20}, {}, kit::AlignCentre);
    // The calls below do not follow row order. The row argument decides both the slot in
    // m_categoryLabels and the height on the form, and it must match the row of the edit beside
    // it, since the two are paired by row alone.
    auto addCategory = [this](int row, const char* caption) {
        m_categoryLabels[At(row)] = AddLabel(caption, {16, Rows.Top(row) + 3, 216, 20});
    };
    addCategory(6, "7. Scratch Series Over 500");
    addCategory(5, "6. Scratch Games Over 200");
    addCategory(4, "5. Current Average");
    addCategory(7, "8. Scratch Series Over 600");
    m_headingLabels[1] = AddLabel("Your Priority Order", {216, 36, 112, 20}, {}, kit::AlignCentre);
    addCategory(9, "10. Match Points Won");
    addCategory(8, "9. Average (% Improved)");
    addCategory(1, "2. High Scratch Series");
    addCategory(2, "3. High Handicap Game");
    addCategory(3, "4. High Handicap Series");
    addCategory(0, "1. High Scratch Game");
    m_headingLabels[0] = AddLabel("Default Priority Order", {16, 36, 192, 20});

    // This runs after the last control is added, because findChildren sees only what exists by
    // then. The headings come second: they are direct children too, and the other order would
    // leave them in ControlFont.
    for (QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kit::ApplyFont(control, ControlFont);
    for (QLabel* heading : m_headingLabels) kit::ApplyFont(heading, HeadingFont);
}

int AwardOptionsForm::InitAwardOptionsForm() {
    WriteTraceLine("InitAwardOptionsForm");
    CENTERWINDOW(this);
    // Statistic names and thresholds come from the league, so a renamed statistic shows under its
    // own name here.
    for (int row = 0; row < AwardCategoryCount; ++row)
        SetText(ControlId(m_categoryLabels[At(row)]), AwardCategoryCaption(row));
    m_limitChecks[0]->setChecked(league.OneAwardPerCategory != 0);
    m_limitChecks[1]->setChecked(league.OneAwardOverall != 0);
    // Match points are a category only in a match point league; its place still shows and counts.
    if (league.MatchPointOptions[0] == 0) m_priorityEdits[9]->setEnabled(false);
    // The edits get their place numbers from league.AwardPriority, the disabled match point edit
    // included.
    ShowPriorityOrder();
    if (program.ToolTips != 0) {
        for (QLineEdit* edit : m_priorityEdits)
            AddToolTip(this, ControlId(edit), "Set the priority order for listing of awards on the standing sheet.");
        AddToolTip(this, ControlId(m_categoryLabels[9]), "Only available for match point leagues.");
        for (QCheckBox* check : m_limitChecks)
            AddToolTip(this, ControlId(check), "Check this option to set limits on award assignments");
        AddToolTip(this, ControlId(m_buttons[0]), "Save the changes");
        AddToolTip(this, ControlId(m_buttons[1]), "Reset to the defaults");
    }
    m_priorityEdits[0]->setFocus();
    return 0;
}

// Returns the texts by row, as typed and unparsed; reading the numbers is left to the award order
// functions.
PriorityTexts AwardOptionsForm::EditTexts() const {
    PriorityTexts texts;
    for (int row = 0; row < AwardCategoryCount; ++row) texts[At(row)] = Text(ControlId(m_priorityEdits[At(row)]));
    return texts;
}

// The current texts are read first because FillPriorityTexts writes only rows whose category holds
// a place; another row keeps what it showed. If AwardPriority[2] holds the code of row 5, that
// row's edit gets place 3.
void AwardOptionsForm::ShowPriorityOrder() {
    WriteTraceLine("ShowPriorityOrder");
    PriorityTexts texts = EditTexts();
    FillPriorityTexts(texts);
    for (int row = 0; row < AwardCategoryCount; ++row) SetText(ControlId(m_priorityEdits[At(row)]), texts[At(row)]);
}

// Ten texts must supply the ten numbers 1 to 10, so a duplicate always leaves a gap: with 3 typed
// twice and no 4, the search for 4 fails. The leading :: is needed because the member hides the
// free function of the same name.
bool AwardOptionsForm::ValidatePriorityOrder() const {
    return ::ValidatePriorityOrder(EditTexts());
}

void AwardOptionsForm::OnAwardOptionsButton(int index) {
    WriteTraceLine("OnAwardOptionsButton");
    if (index == 0) {
        // The check comes before anything is written, so an invalid order leaves the league as it
        // was and the form open for correction.
        if (!ValidatePriorityOrder()) {
            kit::Svc().MessageBox("Error in Your Priority List. Numbers 1 to 10 only. Check for duplicate numbers.",
                                  "PROBLEM", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
            return;
        }
        StorePriorityOrder(EditTexts(), m_limitChecks[0]->isChecked(), m_limitChecks[1]->isChecked());
        CloseForm(0);
    } else if (index == 1) {
        // Defaults changes the league at once, before any OK, and the form stays open. The reset
        // has to precede ShowPriorityOrder, which reads the new order back from the league; the
        // two boxes are cleared by hand because that method fills only the edits.
        ResetAwardOptions();
        m_limitChecks[0]->setChecked(false);
        m_limitChecks[1]->setChecked(false);
        ShowPriorityOrder();
    }
}

void AwardOptionsForm::OnAwardLimitCheck(int) {
    // The box toggles itself; the flags change only when the entries are stored.
    WriteTraceLine("OnAwardLimitCheck");
}

void AwardOptionsForm::OnAwardOptionsClose() {
    WriteTraceLine("OnAwardOptionsClose");
    // The close box stores a valid order like OK; with an invalid one it shows the problem and closes anyway.
    OnAwardOptionsButton(0);
    // After a valid order the OK path has already called CloseForm, so this second call is for the
    // order that was refused.
    if (!CloseRequested()) CloseForm(0);
}

void AwardOptionsForm::OnAwardOptionsCommand(int command) {
    WriteTraceLine("OnAwardOptionsCommand");
    kit::Form::OnMenuCommand(command);
}

int ShowAwardOptionsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowAwardOptionsForm");
    return kit::ShowForm<AwardOptionsForm>(owner, modal, userValue);
}
