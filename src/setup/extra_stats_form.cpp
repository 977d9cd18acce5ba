// XSTATFORM, the extra statistics form. It works on private copies and stores them in the league only on OK;
// the values of the statistics are never moved or cleared here.
#include "setup/extra_stats_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/hint_texts.h"
#include "base/main_window.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Shows the extra statistics in a drop-down list and lets the user add, modify and delete them
// through input boxes. The buttons change m_working; FillExtraStatList then rebuilds the list from
// it, and ShowSelectedExtraStat reads the selection back from the list to update the description
// and the fee entry. The selection thus lives in both the list and m_working.Selected, and the
// refill must come before the read. OK hands the copy and the fee text to CommitExtraStats, while
// Cancel closes without storing.
constexpr const char* RegularFont = "Segoe UI,-12,0,0,0,400,0,0,0,1,0,0,0,0";
constexpr const char* BoldFont = "Segoe UI,-12,0,0,0,700,0,0,0,0,3,2,1,34";
const QColor DarkRed(196, 0, 0);

constexpr const char* NoticeText =
    "You have already setup extra statistics and entered weekly results.\r\n\r\n"
    "Changes made in the extra statistic descriptions will not change the data already entered and can create "
    "misleading results.\r\n\r\n"
    "Please consider this carefully if you make any changes.\r\n";

std::string WithHint(const std::string& text) {
    return text + PressF1Hint;
}

// An input box that cannot be left without an answer; Cancel and blanks only count as an empty answer.
std::string AskUntilAnswered(const std::string& prompt, const std::string& title, const std::string& proposal) {
    // The proposal is put back before every round, so clearing the box or cancelling brings the
    // former text up again. Blanks are trimmed for the test alone; the answer is returned as
    // typed.
    for (;;) {
        std::string answer = proposal;
        if (!kit::Svc().InputBox(prompt, title, answer)) answer.clear();
        if (!TrimBlanks(answer).empty()) return answer;
    }
}

}  // namespace

ExtraStatsForm::ExtraStatsForm(QWidget* owner, int user) : kit::Form(owner, "EXTRA STATISTICS SETUP", 252, 184, user) {
    setObjectName("FORM_SCOREWARDEN_XSTATFORM_CLASS");
    setSizeGripEnabled(true);
}

void ExtraStatsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    const QColor windowText = palette().color(QPalette::WindowText);
    const QColor buttonFace = palette().color(QPalette::Button);
    const QColor windowColour = palette().color(QPalette::Base);

    m_description = AddLabel("", {96, 40, 132, 20});
    m_description->setFrameShape(QFrame::Panel);
    m_description->setFrameShadow(QFrame::Sunken);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kit::ApplyFont(m_description, BoldFont);
    kit::SetColors(m_description, DarkRed, Qt::white);

    // Label(i) depends on the order of these push_back calls: 0 abbreviation, 1 description, 2
    // fee.
    m_labels.push_back(AddLabel("Abbreviation 5 Characters", {16, 8, 76, 28}));
    kit::ApplyFont(m_labels[0], BoldFont);
    kit::SetColors(m_labels[0], windowText, buttonFace);

    m_countLabel = AddLabel("", {69, 154, 100, 20}, {}, kit::Bordered | kit::AlignCentre);
    kit::ApplyFont(m_countLabel, RegularFont);
    kit::SetColors(m_countLabel, windowText, QColor(0, 255, 255));

    m_labels.push_back(AddLabel("Stat Description", {108, 23, 100, 16}));
    m_labels.push_back(AddLabel("Weekly Fee: $", {98, 72, 82, 16}));
    for (int index : {1, 2}) kit::ApplyFont(m_labels[static_cast<std::size_t>(index)], BoldFont);

    m_list = AddCombo({12, 40, 80, 23}, [this] { OnExtraStatSelected(); });
    kit::ApplyFont(m_list, RegularFont);
    kit::SetColors(m_list, DarkRed, windowColour);

    m_fee = AddEdit("", {180, 70, 48, 20}, [this] { OnWeeklyFeeLeave(); });
    kit::ApplyFont(m_fee, RegularFont);
    kit::SetColors(m_fee, DarkRed, windowColour);

    const kit::Place places[5] = {
        {8, 152, 48, 24}, {180, 152, 48, 24}, {8, 104, 48, 24}, {98, 104, 48, 24}, {180, 104, 48, 24}};
    // The position in both arrays is the button number that OnExtraStatsButton switches on and
    // Button(i) takes, so a new order here must be carried through there.
    const char* const texts[5] = {"OK", "Cancel", "Add", "Modify", "Delete"};
    for (int i = 0; i < 5; ++i)
        m_buttons.push_back(AddButton(texts[i], places[i], [this, i] { OnExtraStatsButton(i); }));
}

int ExtraStatsForm::Init() {
    InitExtraStatsForm();
    return 0;
}

void ExtraStatsForm::InitExtraStatsForm() {
    WriteTraceLine("InitExtraStatsForm");
    // The order matters: the list is built from the working copy, and ShowSelectedExtraStat then
    // reads the selection from the list.
    m_working = LoadExtraStatsWorking();
    // The fee has no place in the working copy; until OK it lives as text in this edit.
    m_fee->setText(kit::ToQt(WeeklyFeeText(league.WeeklyFee)));
    FillExtraStatList();
    ShowSelectedExtraStat();
    if (ExtraStatsNoticeDue(m_working.Count))
        kit::Svc().MessageBox(NoticeText, "IMPORTANT NOTICE", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(Button(0)), "Save your changes");
        AddToolTip(this, ControlId(Button(1)), "Exit with no changes");
        AddToolTip(this, ControlId(Button(2)), WithHint("Add a new extra statistic. "));
        AddToolTip(this, ControlId(Button(3)), WithHint("Modify the selected statistic. "));
        AddToolTip(this, ControlId(Button(4)), WithHint("Delete the selected statistic. "));
        AddToolTip(this, ControlId(m_list), WithHint("Drop down the list to select the abbreviation. "));
        AddToolTip(this, ControlId(Label(0)),
                   WithHint("An abbreviation of 5 or less characters is used for each extra stat. "));
        for (QWidget* control : {static_cast<QWidget*>(Label(1)), static_cast<QWidget*>(m_description)})
            AddToolTip(this, ControlId(control), WithHint("The Description of the extra statistic "));
        for (QWidget* control : {static_cast<QWidget*>(Label(2)), static_cast<QWidget*>(m_fee)})
            AddToolTip(this, ControlId(control),
                       WithHint("One unit is for this dollar amount. Set Abbreviation to FEES to edit. "));
        AddToolTip(this, ControlId(m_countLabel), "The number of extra statistics defined");
    }
    // With no statistics the list is disabled, and as Qt gives a disabled widget no focus, the
    // call then has no effect.
    m_list->setFocus();
}

void ExtraStatsForm::FillExtraStatList() {
    WriteTraceLine("FillExtraStatList");
    m_list->clear();
    if (m_working.Count <= 0) {
        // Deleting the sole statistic leaves Selected at 0; 1 makes it point to the placeholder
        // entry added next.
        m_working.Selected = 1;
        m_list->AddItem("TBD");
    } else {
        // An upper-case list: an abbreviation stored in lower case shows, and is chosen, in capitals.
        for (int k = 0; k < m_working.Count && k < MaxExtraStats; ++k)
            m_list->AddItem(UpperCaseText(m_working.Abbrevs[static_cast<std::size_t>(k)]));
    }
    m_countLabel->setText(kit::ToQt(ExtraStatCountText(m_working.Count)));
    m_list->Select(m_working.Selected - 1);
    const bool any = m_working.Count > 0;
    m_list->setEnabled(any);
    Button(3)->setEnabled(any);
    Button(4)->setEnabled(any);
    Button(2)->setEnabled(m_working.Count < MaxExtraStats);
}

void ExtraStatsForm::ShowSelectedExtraStat() {
    WriteTraceLine("ShowSelectedExtraStat");
    // The list decides the selection: a value set in Selected before is overwritten here. Code
    // that changes Selected must therefore run FillExtraStatList first, as Add does through
    // PromptExtraStat and Delete does directly.
    m_working.Selected = m_list->Selected() + 1;
    const int slot = m_working.Selected - 1;
    if (m_working.Count == 0 || slot < 0 || slot >= MaxExtraStats)
        m_description->setText("Undefined");
    else
        m_description->setText(kit::ToQt(m_working.Names[static_cast<std::size_t>(slot)]));
    // Stored abbreviations are padded to five, so FEES can have a blank behind it that must go
    // before the comparison. For other selections the fee is shown but locked.
    m_fee->setEnabled(TrimBlanks(m_list->SelectedText()) == "FEES");
}

void ExtraStatsForm::PromptExtraStat(int slot) {
    WriteTraceLine("PromptExtraStat");
    if (slot < 0 || slot >= MaxExtraStats) return;
    const auto k = static_cast<std::size_t>(slot);
    const std::string namePrompt = std::string("Enter a Description of the statistic") + CrLf + CrLf +
                                   "Maximum of 20 characters" + CrLf + CrLf + "Example Description = Strikes";
    // Stored before the second question, whose prompt quotes the new description. The slot's
    // current texts serve as proposals, so Modify can keep either one by accepting it.
    SetExtraStatName(m_working, slot, AskUntilAnswered(namePrompt, "EXTRA STAT DescRIPTION", m_working.Names[k]));
    const std::string abbrevPrompt = "Enter an abbreviation for " + m_working.Names[k] + CrLf + CrLf +
                                     "Maximum of 5 characters" + CrLf + CrLf + "Example Abbreviation = STRIK" + CrLf +
                                     CrLf + "Use FEES for weekly fees";
    SetExtraStatAbbrev(m_working, slot,
                       AskUntilAnswered(abbrevPrompt, "EXTRA STAT ABBREVIATION", m_working.Abbrevs[k]));
    FillExtraStatList();
}

void ExtraStatsForm::OnExtraStatsButton(int button) {
    WriteTraceLine("OnExtraStatsButton");
    switch (button) {
        case 0:
            // Takes the fee text as it stands, even when the entry is locked, so an untouched fee
            // is stored again from its displayed digits.
            CommitExtraStats(m_working, kit::FromQt(m_fee->text()));
            // The Treasurer report follows the fee at once.
            UpdateMenuState(IsLeagueOpen() ? 0 : 1);
            CloseForm(0);
            break;
        case 1:
            CloseForm(0);
            break;
        case 2:
            // Add is disabled at ten statistics.
            if (m_working.Count >= MaxExtraStats) return;
            // The count grows before the prompts because FillExtraStatList, called at their end,
            // lists no more than Count entries. From 3 statistics, Count and Selected become 4 and
            // slot 3 is filled. The prompts end only with an answer, so there is no cancelled Add
            // whose count would have to be taken back.
            ++m_working.Count;
            m_working.Selected = m_working.Count;
            PromptExtraStat(m_working.Count - 1);
            ShowSelectedExtraStat();
            break;
        case 3:
            if (m_working.Count <= 0) return;
            PromptExtraStat(m_working.Selected - 1);
            ShowSelectedExtraStat();
            break;
        case 4:
            if (m_working.Count <= 0) return;
            if (kit::Svc().MessageBox("Are you sure you want to delete this extra statistic?", "CONFIRMATION",
                                      kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal) != kit::IdYes)
                return;
            // Fixed order: the deletion adjusts Selected, the refill turns a 0 into 1 and selects
            // that row, and the last call takes the description and the fee lock from it.
            DeleteSelectedExtraStat(m_working);
            FillExtraStatList();
            ShowSelectedExtraStat();
            break;
        default:
            break;
    }
}

void ExtraStatsForm::OnWeeklyFeeLeave() {
    WriteTraceLine("OnWeeklyFeeLeave");
    // The picture drops a minus sign and trailing zeros, so -12.50 turns into 12.5 in view; the
    // league is not touched.
    m_fee->setText(kit::ToQt(FeeEntryPictureText(kit::FromQt(m_fee->text()))));
}

void ExtraStatsForm::OnExtraStatSelected() {
    WriteTraceLine("OnExtraStatSelected");
    // Qt closes the list of a combo box that is being disabled: that is no choice of the user's.
    if (!m_list->isEnabled()) return;
    ShowSelectedExtraStat();
}

// The close box comes here and counts as Cancel, so nothing is stored and no question is asked.
void ExtraStatsForm::OnExtraStatsClose() {
    WriteTraceLine("OnExtraStatsClose");
    OnExtraStatsButton(1);
}

void ExtraStatsForm::OnExtraStatsCommand(int id) {
    WriteTraceLine("OnExtraStatsCommand");
    // The explicit kit::Form:: is needed: OnMenuCommand is virtual and its override in this class
    // calls this method, so a plain call would recurse without end.
    kit::Form::OnMenuCommand(id);
}

int ShowExtraStatsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowExtraStatsForm");
    return kit::ShowForm<ExtraStatsForm>(owner, modal, userValue);
}
