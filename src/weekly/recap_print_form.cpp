// RECAPPRINTFORM, the recap printing options.
#include "weekly/recap_print_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>
#include <string>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/number_field.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "reports/report_engine.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/week_arithmetic.h"
#include "weekly/weekly_results_printing.h"

namespace {

// Collects the choices for printing recap sheets and hands them over in the shared
// recapPrintOptions. InitRecapPrintForm resets those options and builds the team list from them;
// the blank line count is held in m_values while the form is open. OK copies the controls into the
// options, whereas Cancel sets the team count to 0. Printer setup takes effect at once and does
// not wait for OK.
constexpr const char* ControlFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";

// A number as typed: blanks around a sign, digits and a decimal point; an empty field reads 0.
bool IsNumberText(const std::string& text) {
    // The whole text must fit, so "12a" is refused although it starts with a number, while "5.",
    // ".5" and "-3" pass. The optional group lets an empty or blank field through.
    static const QRegularExpression number(R"(^\s*([+-]?(\d+\.?\d*|\.\d+))?\s*$)");
    return number.match(kit::ToQt(text)).hasMatch();
}

}  // namespace

RecapPrintForm::RecapPrintForm(QWidget* owner, int user)
    : kit::Form(owner, "Data Entry Form Printing", 326, 395, user) {
    setObjectName("FORM_SCOREWARDEN_RECAPPRINTFORM_CLASS");
}

QLineEdit* RecapPrintForm::BlankLinesEdit() const {
    return m_blankLines->Edit();
}

kit::UpDown* RecapPrintForm::BlankLinesArrows() const {
    return m_blankLines->Arrows();
}

// The button indexes are the cases of OnRecapPrintButton: 0 accepts, 1 cancels, 2 sets up the
// printer. They do not follow the order of creation.
void RecapPrintForm::CreateControls() {
    m_allTeams = AddCheck("All Teams", {12, 12, 140, 20}, [this] { OnAllTeamsToggle(); });
    m_teamList = AddList({12, 36, 150, 300}, {}, kit::Disabled);
    m_teamList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_teamList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_buttons[2] = AddButton("Printer Setup", {176, 12, 136, 28}, [this] { OnRecapPrintButton(2); });
    m_groups[0] = AddGroupBox("Orientation", {176, 48, 136, 68});
    m_groups[1] = AddGroupBox("Forms Per Page", {176, 122, 136, 48});
    m_formsPerPage[0] = AddOption("One", {188, 142, 56, 20}, 1);
    m_formsPerPage[1] = AddOption("Two", {248, 142, 56, 20}, 1);
    m_groups[2] = AddGroupBox("Adjust to Fit", {176, 176, 136, 72});
    m_fit[0] = AddCheck("Horizontal", {188, 196, 116, 20});
    m_fit[1] = AddCheck("Vertical", {188, 220, 116, 20});
    m_colour = AddCheck("Color Print", {180, 256, 132, 20});
    m_blankLinesLabel = AddLabel("Blank Lines:", {176, 288, 80, 22}, {}, kit::AlignRight);
    QLineEdit* edit = AddEdit("0", {262, 288, 32, 22}, {}, kit::AlignRight);
    kit::UpDown* arrows = AddUpDown({294, 288, 18, 22});
    m_blankLines = new kit::NumberField(edit, arrows);
    // Ties the field to ValidateBlankLines, the one place where typed or scrolled input becomes
    // the kept value.
    m_blankLines->OnSettled = [this] { ValidateBlankLines(); };
    m_buttons[0] = AddButton("OK", {12, 355, 80, 28}, [this] { OnRecapPrintButton(0); });
    m_buttons[1] = AddButton("Cancel", {234, 355, 80, 28}, [this] { OnRecapPrintButton(1); });
    m_orientation[0] = AddOption("Portrait", {188, 68, 116, 20}, 0);
    m_orientation[1] = AddOption("Landscape", {188, 90, 116, 20}, 0);

    // Has to stay last, since it reaches only the controls that exist by now. It visits direct
    // children and not the widgets nested inside them.
    for (QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kit::ApplyFont(control, ControlFont);
}

int RecapPrintForm::Init() {
    return InitRecapPrintForm();
}

// The options are reset before the list is filled, because FillRecapTeamList reads the teams from
// them. The limits of the blank lines must likewise be in place before SetBlankLinesField uses
// them.
int RecapPrintForm::InitRecapPrintForm() {
    WriteTraceLine("InitRecapPrintForm");
    ResetRecapPrintOptions();
    FillRecapTeamList();
    m_allTeams->setChecked(true);
    // Matches the checked "All Teams" box: the list can be used only while that box is clear.
    m_teamList->setEnabled(false);
    m_orientation[1]->setChecked(true);
    m_formsPerPage[1]->setChecked(true);
    m_fit[0]->setChecked(true);
    m_fit[1]->setChecked(true);
    m_colour->setChecked(false);
    m_values.EditValues[0] = 0;
    m_values.EditMinimums[0] = 0;
    // A league with 5 players per week allows 0 to 5 blank lines.
    m_values.EditMaximums[0] = league.PlayersPerWeek;
    m_values.EditDefaults[0] = 0;
    SetBlankLinesField();
    SetRecapPrintTooltips();
    return 0;
}

// Row i - 1 shows the team in RecapTeams[i], two teams to a pair, so 10 pairs give 20 rows unless
// MaxTeamNumber is lower. A slot without a usable name still gets an empty row; skipping it would
// break the link between row and slot on which OnRecapPrintButton relies.
void RecapPrintForm::FillRecapTeamList() {
    WriteTraceLine("FillRecapTeamList");
    m_teamList->clear();
    for (int i = 1; i <= std::min(2 * league.PairsPerWeek, MaxTeamNumber); ++i) {
        const int team = recapPrintOptions.RecapTeams[static_cast<std::size_t>(i)];
        // The team number is checked before it indexes the roster; -1 then stands for no name.
        const int name = team >= 0 && team <= MaxTeamNumber ? league.RosterTable[team][0] : -1;
        m_teamList->addItem(kit::ToQt(IsNameIndex(name) ? FixedText(league.NameTable[name], 20) : ""));
    }
}

void RecapPrintForm::SetBlankLinesField() {
    WriteTraceLine("SetBlankLinesField");
    m_blankLinesLabel->setText("Blank Lines");
    int32_t& value = m_values.EditValues[0];
    // The reference makes this correction change the kept value too, not just the one shown. The
    // range is set before the value, so the value meets the current limits.
    if (value < m_values.EditMinimums[0]) value = m_values.EditDefaults[0];
    m_blankLines->SetRange(m_values.EditMinimums[0], m_values.EditMaximums[0]);
    m_blankLines->SetValue(value);
}

// The field is rewritten from the kept value whether the input was accepted or refused, so the two
// agree afterwards.
void RecapPrintForm::ValidateBlankLines() {
    WriteTraceLine("ValidateBlankLines");
    // The end of a scroll of the arrows has written their position into the edit before this runs.
    const std::string text = m_blankLines->Text();
    // Rounding comes before the range test: with a maximum of 5, "5.4" is accepted as 5. Halves go
    // to the even number, so "2.5" gives 2 and "3.5" gives 4.
    int value = static_cast<int>(std::nearbyint(LeadingNumberOfText(text)));
    if (!IsNumberText(text) || value < m_values.EditMinimums[0] || value > m_values.EditMaximums[0]) {
        kit::Svc().Beep();
        // Refused input falls back to the last accepted value, not to the default.
        value = m_values.EditValues[0];
    }
    m_values.EditValues[0] = value;
    SetBlankLinesField();
}

void RecapPrintForm::OnAllTeamsToggle() {
    WriteTraceLine("OnAllTeamsToggle");
    m_teamList->setEnabled(!m_allTeams->isChecked());
}

// OK and Cancel both close with 0, so the close value does not tell them apart; the result lies in
// recapPrintOptions.
void RecapPrintForm::OnRecapPrintButton(int index) {
    WriteTraceLine("OnRecapPrintButton");
    RecapPrintOptions& options = recapPrintOptions;
    switch (index) {
        case 0:
            options.RecapPortrait = m_orientation[1]->isChecked() ? 0 : 1;
            options.RecapFormsPerPage = m_formsPerPage[1]->isChecked() ? 2 : 1;
            options.RecapFitHorizontal = m_fit[0]->isChecked() ? 1 : 0;
            options.RecapFitVertical = m_fit[1]->isChecked() ? 1 : 0;
            options.RecapColourMode = m_colour->isChecked() ? 2 : 1;
            // Takes the last value accepted by ValidateBlankLines, not the text in the edit.
            options.RecapBlankLines = m_values.EditValues[0];
            // With "All Teams" checked, the team count and team slots stay as they are.
            if (!m_allTeams->isChecked()) {
                options.RecapTeamCount = 0;
                // Packs the selected teams to the front of the same array. With rows 2 and 4
                // selected, slot 1 takes slot 2's team, slot 2 takes slot 4's, and the count is 2.
                // The count cannot pass i, so no slot is overwritten before it is read. With
                // nothing selected the count stays 0, as after Cancel.
                for (int i = 1; i <= std::min(league.TeamCount, m_teamList->count()); ++i) {
                    if (!m_teamList->item(i - 1)->isSelected()) continue;
                    ++options.RecapTeamCount;
                    options.RecapTeams[static_cast<std::size_t>(options.RecapTeamCount)] =
                        options.RecapTeams[static_cast<std::size_t>(i)];
                }
            }
            CloseForm(0);
            break;
        case 1:
            // Changes the team count alone; the layout options keep their values.
            options.RecapTeamCount = 0;
            CloseForm(0);
            break;
        case 2: {
            kit::PrinterSetup setup = ProgramPrinterSetup();
            // OK chooses a printer: an empty name is the default printer.
            if (kit::Svc().PrinterDialog(setup)) {
                // The setup is taken over before AttachReportPrinter, which receives no argument.
                // The form stays open in either outcome.
                TakePrinterSetup(setup);
                program.PrintCopies = 1;
                // The chosen printer is the report engine's too.
                AttachReportPrinter();
            } else {
                kit::Svc().MessageBox("You must select a printer if you want to print the recap sheets.\r\n",
                                      "Printer Selection", kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
            }
            break;
        }
        default:
            break;
    }
}

// Needs the controls from CreateControls, whose ids it looks up. Group boxes share one text with
// the options inside them, so the hint is the same wherever the pointer rests in the group.
void RecapPrintForm::SetRecapPrintTooltips() {
    WriteTraceLine("SetRecapPrintTooltips");
    if (program.ToolTips == 0) return;
    const auto tip = [this](QWidget* control, const char* text) { AddToolTip(this, ControlId(control), text); };
    tip(m_allTeams, "Print a form for each team");
    tip(m_teamList, "Select one or more teams");
    for (QWidget* control : {static_cast<QWidget*>(m_groups[0]), static_cast<QWidget*>(m_orientation[0]),
                             static_cast<QWidget*>(m_orientation[1])})
        tip(control, "Select page orientation for print out");
    for (QWidget* control : {static_cast<QWidget*>(m_groups[1]), static_cast<QWidget*>(m_formsPerPage[0]),
                             static_cast<QWidget*>(m_formsPerPage[1])})
        tip(control, "Select number of forms per printed page");
    for (QWidget* control :
         {static_cast<QWidget*>(m_groups[2]), static_cast<QWidget*>(m_fit[0]), static_cast<QWidget*>(m_fit[1])})
        tip(control, "Stretch height and width to fit page");
    tip(m_colour, "Print in color if checked (Must have color printer with current drivers).");
    for (QWidget* control : {static_cast<QWidget*>(m_blankLinesLabel), static_cast<QWidget*>(BlankLinesEdit()),
                             static_cast<QWidget*>(BlankLinesArrows())})
        tip(control, "Blank lines to add on form for write in info");
    tip(m_buttons[0], "Print forms");
    tip(m_buttons[1], "Cancel the printing");
    tip(m_buttons[2], "Select and setup the printer");
}

int ShowRecapPrintForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowRecapPrintForm");
    return kit::ShowForm<RecapPrintForm>(owner, modal, userValue);
}
