// TOPAWARDSFORM, the top awards setup.
#include "rules/top_awards_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "base/hint_texts.h"
#include "base/main_window.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "rules/award_options_form.h"
#include "store/league.h"

// Runs the top awards dialog on top of the working values in m_values. Init loads them from the
// league and draws the rows, and field exits, spins and check boxes then change m_values while the
// league stays as it was. The category words are the exception: they live in their edit fields
// until OK reads them. OK stores everything and refreshes the main menu, while Cancel and the
// close box just close the form.
std::function<int(QWidget* owner, int modal, int userValue)> topAwardsAwardOptionsForm = ShowAwardOptionsForm;
// The variable exists for its initializer, which registers the reset during static initialization.
// The reset puts the real form back after the hook has been replaced.
static const bool registered = AddStartupReset([] { topAwardsAwardOptionsForm = ShowAwardOptionsForm; });

namespace {

constexpr const char* CategoryFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
// Placeholder texts for the labels at creation. ApplyTopAwardsRow overwrites them with the sport's
// words and the league's limits, so the ranges written here do not limit an entry.
constexpr const char* DesignerRowTexts[TopAwardsRowCount] = {
    "top awards in each category will be listed on standing sheet (1 to 4)",
    "or more games must be bowled to qualify for an award (1 to 300)",
    "or more scratch game statistics will be tracked for each bowler (1 to 300)",
    "or more scratch series statistics will be tracked for each bowler (1 to 900)",
    "or more scratch series statistics will be tracked for each bowler (1 to 900)",
};

// Number, field, spin and text of a row take their top from this one layout, so a change here
// moves them together.
constexpr kit::RowLayout Rows{16, 32};

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

TopAwardsForm::TopAwardsForm(QWidget* owner, int user) : kit::Form(owner, "TOP AWARDS SETUP", 571, 444, user) {
    setObjectName("FORM_SCOREWARDEN_TOPAWARDSFORM_CLASS");
}

void TopAwardsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    for (int row = 0; row < TopAwardsRowCount; ++row) {
        // The callback captures row by value, so each field keeps its own index after the loop has
        // ended.
        QLineEdit* field = AddEdit(
            "1", {40, Rows.Top(row), 48, 24}, [this, row] { ValidateTopAwardsField(row); }, kit::AlignRight);
        // The pattern also accepts an empty field, so the user can clear it before typing a new
        // number. Signs and letters cannot be typed.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
        m_fields[At(row)] = field;
        kit::UpDown* spin = AddUpDown({88, Rows.Top(row), 18, 24});
        // A provisional range and position; ApplyTopAwardsRow sets the real ones during Init.
        spin->SetRange(1, 100);
        spin->SetPosition(1);
        spin->OnScroll = [this, row](int code, int position) { OnTopAwardsSpin(row, code, position); };
        m_spins[At(row)] = spin;
    }
    const char* words[] = {"Female", "Male"};
    for (int index = 0; index < 2; ++index) {
        QLineEdit* field =
            AddEdit(words[index], {32, 232 + 56 * index, 128, 28}, [this, index] { ValidateCategoryName(index); });
        kit::ApplyFont(field, CategoryFont);
        m_categoryFields[At(index)] = field;
    }
    const char* checks[] = {"Separate awards for females and males", "Substitutes can qualify for awards",
                            "Customize special awards (separate selection on Setup menu)",
                            "Recalculate individual handicap awards after minimum games played"};
    for (int index = 0; index < 4; ++index) {
        m_checks[At(index)] =
            AddCheck(checks[index], {200, 212 + 32 * index, 352, 24}, [this, index] { OnTopAwardsCheck(index); });
    }
    // The buttons are created from left to right, but their indexes follow OnTopAwardsButton,
    // where 1 is Cancel and 2 is Report Award Options.
    m_buttons[0] = AddButton("OK", {16, 392, 88, 32}, [this] { OnTopAwardsButton(0); });
    m_buttons[2] = AddButton("Report Award Options", {205, 392, 160, 32}, [this] { OnTopAwardsButton(2); });
    m_buttons[1] = AddButton("Cancel", {467, 392, 88, 32}, [this] { OnTopAwardsButton(1); });
    m_categoriesGroup = AddGroupBox("Categories", {16, 184, 160, 176});
    m_optionsGroup = AddGroupBox("Special Options", {184, 184, 371, 176});
    m_categoryHeadings[0] = AddLabel("First", {32, 212, 128, 18});
    m_categoryHeadings[1] = AddLabel("Second", {32, 268, 128, 18});
    for (int row = 0; row < TopAwardsRowCount; ++row)
        m_rowNumbers[At(row)] = AddLabel(std::to_string(row + 1) + ".", {16, Rows.Top(row) + 3, 24, 20});
    for (int row = 0; row < TopAwardsRowCount; ++row)
        m_rowTexts[At(row)] = AddLabel(DesignerRowTexts[row], {112, Rows.Top(row) + 3, 448, 20});
}

int TopAwardsForm::InitTopAwardsForm() {
    WriteTraceLine("InitTopAwardsForm");
    // Must come before the rows and check boxes are shown, since both are drawn from m_values.
    InitTopAwardsValues(m_values);
    // The words go into the fields before the caption is built, because ShowSeparateAwardsCaption
    // reads the fields and not the league.
    SetText(ControlId(m_categoryFields[0]), league.CategoryWords[0]);
    SetText(ControlId(m_categoryFields[1]), league.CategoryWords[1]);
    ShowSeparateAwardsCaption();
    const std::string tip = PressF1Hint + " " + ConsultOfficersHint;
    for (int row = 0; row < TopAwardsRowCount; ++row) {
        ShowTopAwardsRow(row);
        if (program.ToolTips != 0) {
            AddToolTip(this, ControlId(m_fields[At(row)]), tip);
            AddToolTip(this, ControlId(m_spins[At(row)]), tip);
        }
    }
    for (int index = 0; index < 4; ++index) {
        // Check box index and working value differ by TopAwardsFirstCheck: box 2, the custom
        // awards, shows value 7.
        m_checks[At(index)]->setChecked(m_values.EditValues[At(TopAwardsFirstCheck + index)] != 0);
        if (program.ToolTips != 0) AddToolTip(this, ControlId(m_checks[At(index)]), tip);
    }
    if (program.ToolTips != 0) {
        const std::string categoryTip = "Enter a singular category name of up to six characters";
        AddToolTip(this, ControlId(m_categoriesGroup), categoryTip);
        for (QLineEdit* field : m_categoryFields) AddToolTip(this, ControlId(field), categoryTip);
    }
    return 0;
}

void TopAwardsForm::ShowSeparateAwardsCaption() {
    WriteTraceLine("ShowSeparateAwardsCaption");
    SetText(ControlId(m_checks[0]),
            SeparateAwardsCaptionText(Text(ControlId(m_categoryFields[0])), Text(ControlId(m_categoryFields[1]))));
}

void TopAwardsForm::ShowTopAwardsRow(int row) {
    WriteTraceLine("ShowTopAwardsRow");
    ApplyTopAwardsRow(row, TopAwardsRowSentence(row), m_values.EditMinimums[At(row)], m_values.EditMaximums[At(row)],
                      TopAwardsRowFallback(row));
}

// Draws one row from its working value and repairs that value on the way. It does not read the
// field, so text not yet taken into m_values is overwritten.
void TopAwardsForm::ApplyTopAwardsRow(int row, const std::string& sentence, int minimum, int maximum, int fallback) {
    WriteTraceLine("ApplyTopAwardsRow");
    SetText(ControlId(m_rowTexts[At(row)]), TopAwardsRowText(sentence, minimum, maximum));
    // A reference, so the fallback also lands in m_values and OK stores it. In a league of eight
    // teams, a top award count of 0 shows as 3 and is saved as 3.
    int32_t& value = m_values.EditValues[At(row)];
    if (value <= 0) value = fallback;
    SetText(ControlId(m_fields[At(row)]), std::to_string(value));
    // The range goes first so that a value such as 200 is not set while the spin still has its
    // initial range of 1 to 100.
    m_spins[At(row)]->SetRange(minimum, maximum);
    m_spins[At(row)]->SetPosition(value);
}

// Takes the typed text through TakeTopAwardsNumber and writes the accepted number back to
// m_values, field and spin, so the three agree again even after a refused entry.
void TopAwardsForm::ValidateTopAwardsField(int row) {
    WriteTraceLine("ValidateTopAwardsField");
    const int value = TakeTopAwardsNumber(m_values, row, Text(ControlId(m_fields[At(row)])));
    m_values.EditValues[At(row)] = value;
    SetText(ControlId(m_fields[At(row)]), std::to_string(value));
    m_spins[At(row)]->SetRange(m_values.EditMinimums[At(row)], m_values.EditMaximums[At(row)]);
    m_spins[At(row)]->SetPosition(value);
    for (int shown = 0; shown < TopAwardsRowCount; ++shown) ShowTopAwardsRow(shown);
}

void TopAwardsForm::OnTopAwardsSpin(int row, int scrollCode, int position) {
    WriteTraceLine("OnTopAwardsSpin");
    // Intermediate scroll steps are ignored; the field changes once, when the scrolling ends.
    if (scrollCode != kit::UpDown::EndScroll) return;
    // Setting text from code bypasses the digits-only validator, so the leading blank gets in.
    // ValidateTopAwardsField then replaces it with the plain number, giving a spun value the same
    // checks as a typed one.
    SetText(ControlId(m_fields[At(row)]), " " + std::to_string(position));
    ValidateTopAwardsField(row);
}

void TopAwardsForm::OnTopAwardsCheck(int index) {
    WriteTraceLine("OnTopAwardsCheck");
    m_values.EditValues[At(TopAwardsFirstCheck + index)] = m_checks[At(index)]->isChecked() ? 1 : 0;
}

// The accepted word stays in the field and has no copy in m_values; OK reads it from there.
void TopAwardsForm::ValidateCategoryName(int index) {
    WriteTraceLine("ValidateCategoryName");
    QLineEdit* field = m_categoryFields[At(index)];
    SetText(ControlId(field), TakeCategoryWord(index, Text(ControlId(field))));
}

void TopAwardsForm::OnTopAwardsButton(int index) {
    WriteTraceLine("OnTopAwardsButton");
    switch (index) {
        case 0:
            // Storing may ask about deleting custom awards. Answering No keeps the awards but does
            // not stop OK: the other settings are already stored and the form still closes.
            StoreTopAwards(m_values, Text(ControlId(m_categoryFields[0])), Text(ControlId(m_categoryFields[1])));
            // The main window's menu states decide Customized Special Awards from the stored flag.
            UpdateMenuState(0);
            CloseForm(0);
            break;
        case 1:
            // Nothing has to be undone, as the edits so far went to m_values and the fields, not
            // to the league.
            CloseForm(0);
            break;
        case 2:
            // Calling an empty std::function would throw, hence the test. The form is opened as
            // modal with this form as its owner.
            if (topAwardsAwardOptionsForm) topAwardsAwardOptionsForm(this, 1, 0);
            break;
        default:
            break;
    }
}

// The close box acts like Cancel and drops the edits without asking.
void TopAwardsForm::OnTopAwardsClose() {
    WriteTraceLine("OnTopAwardsClose");
    CloseForm(0);
}

void TopAwardsForm::OnTopAwardsCommand(int command) {
    WriteTraceLine("OnTopAwardsCommand");
    kit::Form::OnMenuCommand(command);
}

int ShowTopAwardsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowTopAwardsForm");
    return kit::ShowForm<TopAwardsForm>(owner, modal, userValue);
}
