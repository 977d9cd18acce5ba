// NAMESFORM, the league and officer names form. Everything stays in the controls until OK; nothing is written
// to disk here, the setup file takes the names at the next save of the league.
#include "setup/names_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/hint_texts.h"
#include "base/main_window.h"
#include "base/trace.h"
#include "kit/colours.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "store/league_files.h"

namespace {

// Shows the league name and one row per officer, and hands the result to the commit functions on
// OK. The controls are created empty, InitNamesForm fills them from the global league, and the
// handlers then keep m_officerChoice in step with the lists and the boxes. An item's position in a
// list is also its position in m_comboNameIndices, which is how a picked item becomes a name
// index. An unused officer has no flag of its own: the title text NotUsedTitle marks it.
const QColor FormColour(243, 243, 233);
const QColor Navy(0, 0, 128);
constexpr const char* BoldFont = "Segoe UI,-13,0,0,0,700,0,0,0,0,3,2,1,34";
// One top for each officer, 32 apart; the title, the list and the box of a row are all placed from
// it.
constexpr int OfficerRowTops[OfficerCount] = {72, 104, 136, 168};

// The std::string result lets the tooltip literals be joined to it with a plus sign.
std::string Hint() {
    return PressF1Hint;
}

}  // namespace

NamesForm::NamesForm(QWidget* owner, int user) : kit::Form(owner, "LEAGUE AND OFFICER NAMES", 500, 240, user) {
    setObjectName("FORM_SCOREWARDEN_NAMESFORM_CLASS");
    kit::SetBackgroundColour(this, FormColour);
}

// Must run before InitNamesForm, which uses the control pointers set here without testing them.
// The order of the two AddButton calls matters as well: OK becomes Button(0) and Cancel Button(1).
void NamesForm::CreateNamesFormControls() {
    SetHelpMenu(HelpContextId);
    const QColor windowText = palette().color(QPalette::WindowText);
    m_note = AddLabel("Max of 20 Characters", {400, 40, 64, 32});
    kit::SetColors(m_note, Navy, FormColour);
    m_leagueName = AddEdit("", {164, 40, 228, 28}, [this] { OnLeagueNameChange(); });
    // The last officer gets only the title here. Its list and box are created after the buttons,
    // so the order of creation differs from the order on screen.
    for (int officer = 0; officer < OfficerCount; ++officer) AddOfficerRow(officer, officer < OfficerCount - 1);
    m_buttons.push_back(AddButton("OK", {12, 208, 50, 24}, [this] { OnNamesButton(0); }));
    m_buttons.push_back(AddButton("Cancel", {422, 208, 50, 24}, [this] { OnNamesButton(1); }));
    AddOfficerListAndBox(OfficerCount - 1);
    m_heading = AddLabel("NAMES", {167, 8, 116, 28});
    kit::ApplyFont(m_heading, BoldFont);
    kit::SetColors(m_heading, windowText, FormColour);
    m_leagueLabel = AddLabel("League Name", {36, 40, 116, 28}, {}, kit::AlignRight);
    kit::SetColors(m_leagueLabel, windowText, FormColour);
}

void NamesForm::AddOfficerRow(int officer, bool withListAndBox) {
    m_titles[static_cast<std::size_t>(officer)] =
        AddEdit("", {8, OfficerRowTops[officer], 148, 28}, {}, kit::AlignRight);
    if (withListAndBox) AddOfficerListAndBox(officer);
}

// The handlers capture the officer number by value, so each list and box keeps reporting its own
// row after this call has returned.
void NamesForm::AddOfficerListAndBox(int officer) {
    const int top = OfficerRowTops[officer];
    m_lists[static_cast<std::size_t>(officer)] =
        AddCombo({164, top, 232, 29}, [this, officer] { OnOfficerSelected(officer); });
    QCheckBox* box = AddCheck("Not Used", {400, top + 4, 80, 20}, [this, officer] { OnOfficerNotUsed(officer); });
    kit::SetColors(box, palette().color(QPalette::WindowText), FormColour);
    m_notUsed[static_cast<std::size_t>(officer)] = box;
}

int NamesForm::Init() {
    InitNamesForm();
    return 0;
}

// Fills the controls in steps that build on each other: titles first, then the boxes derived from
// those titles, then the list items, and last the selections, which need the items to be there.
void NamesForm::InitNamesForm() {
    WriteTraceLine("InitNamesForm");
    // The size set here also caps the number of list items, because the filling loop stops at the
    // end of this table.
    m_comboNameIndices.assign(MaxNameIndex + 1, 0);
    m_officerChoice.fill(-1);

    m_leagueName->setText(kit::ToQt(league.LeagueName));
    for (int k = 0; k < OfficerCount; ++k) {
        const Officer& officer = league.OfficerTable[static_cast<std::size_t>(k)];
        m_officerChoice[static_cast<std::size_t>(k)] = officer.NameIndex;
        TitleEdit(k)->setText(kit::ToQt(officer.Title));
    }
    // Reads back the titles set by the loop above. An exact match with NotUsedTitle ticks the box
    // and locks both the title and the list.
    for (int k = 0; k < OfficerCount; ++k) {
        const bool notUsed = kit::FromQt(TitleEdit(k)->text()) == NotUsedTitle;
        NotUsedBox(k)->setChecked(notUsed);
        TitleEdit(k)->setEnabled(!notUsed);
        NameList(k)->setEnabled(!notUsed);
        NameList(k)->clear();
    }

    // The same items in all four lists; an officer's item is the last one holding its name index.
    const std::vector<int> choices = OfficerNameChoices();
    std::array<int, OfficerCount> selected;
    selected.fill(-1);
    // With choices 7, 3, 7 and an officer whose index is 7, selected becomes 0 at the first item
    // and 2 at the third, so item 2 is shown. An index that is not among the choices leaves
    // selected at -1.
    for (std::size_t n = 0; n < choices.size() && n < m_comboNameIndices.size(); ++n) {
        const int index = choices[n];
        m_comboNameIndices[n] = index;
        // An index outside the name table still gets an item, made of 20 blanks. Skipping it would
        // shift the later items against m_comboNameIndices, and a pick would then store another
        // person's index.
        const std::string name = index >= 0 && index <= MaxNameIndex
                                     ? FixedText(league.NameTable[static_cast<std::size_t>(index)], 20)
                                     : std::string(20, ' ');
        for (int k = 0; k < OfficerCount; ++k) {
            NameList(k)->AddItem(name);
            if (m_officerChoice[static_cast<std::size_t>(k)] == index)
                selected[static_cast<std::size_t>(k)] = static_cast<int>(n);
        }
    }

    // The test for -1 comes before the use of selected, so a table entry that happens to be -1 is
    // not shown as the officer's name.
    for (int k = 0; k < OfficerCount; ++k) {
        // An officer without a name shows no name until one is picked.
        const int item =
            m_officerChoice[static_cast<std::size_t>(k)] == -1 ? -1 : selected[static_cast<std::size_t>(k)];
        NameList(k)->Select(item);
        if (program.ToolTips != 0) {
            AddToolTip(this, ControlId(TitleEdit(k)), "Editable Officer Title. Maximum number of characters is 20");
            AddToolTip(this, ControlId(NotUsedBox(k)),
                       "Check this box if your league does not have this officer. " + Hint());
            AddToolTip(this, ControlId(NameList(k)),
                       "Select the name of the officer from the drop down list. " + Hint());
        }
    }
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(m_leagueLabel), "Maximum number of characters is 20");
        AddToolTip(this, ControlId(m_heading), "The league officer names. " + Hint());
        AddToolTip(this, ControlId(m_note), "Max of 20 characters for each name. " + Hint());
        AddToolTip(this, ControlId(m_leagueName), "Enter the League name here. " + Hint());
        AddToolTip(this, ControlId(Button(0)), "Save entries and exit");
        AddToolTip(this, ControlId(Button(1)), "Discard entries and exit");
    }
    m_leagueName->setFocus();
}

// The text is set again only if something was cut; a name of 20 characters or fewer stays
// untouched in the edit.
void NamesForm::OnLeagueNameChange() {
    WriteTraceLine("OnLeagueNameChange");
    const std::string text = kit::FromQt(m_leagueName->text());
    const std::string cut = CutLeagueNameText(text);
    if (cut != text) m_leagueName->setText(kit::ToQt(cut));
}

// Ticking the box puts the marker title in the edit and -1 in the choice. After OK that title is
// stored, and InitNamesForm recognises the officer as unused by it the next time. Clearing the box
// goes back to what the league holds, not to what was typed before the box was ticked.
void NamesForm::OnOfficerNotUsed(int officer) {
    WriteTraceLine("OnOfficerNotUsed");
    if (officer < 0 || officer >= OfficerCount) return;
    const auto k = static_cast<std::size_t>(officer);
    const Officer& stored = league.OfficerTable[k];
    if (NotUsedBox(officer)->isChecked()) {
        TitleEdit(officer)->setText(NotUsedTitle);
        m_officerChoice[k] = -1;
        TitleEdit(officer)->setEnabled(false);
        NameList(officer)->setEnabled(false);
    } else {
        // If the stored title is itself the marker, restoring it would leave the officer marked as
        // unused, so the default title takes its place, for example "Secretary" for officer 2.
        const std::string title = stored.Title == NotUsedTitle ? DefaultOfficerTitle(officer) : stored.Title;
        TitleEdit(officer)->setText(kit::ToQt(title));
        m_officerChoice[k] = stored.NameIndex;
        TitleEdit(officer)->setEnabled(true);
        NameList(officer)->setEnabled(true);
    }
}

void NamesForm::OnOfficerSelected(int officer) {
    WriteTraceLine("OnOfficerSelected");
    // Qt closes the list of a combo box that is being disabled: that is no choice of the user's.
    if (officer < 0 || officer >= OfficerCount || !NameList(officer)->isEnabled()) return;
    const int item = NameList(officer)->Selected();
    // With no item selected, or one beyond the index table, the earlier choice stands.
    if (item < 0 || item >= NameList(officer)->count() || item >= static_cast<int>(m_comboNameIndices.size())) return;
    // Translates the list position into a name index: if the third item stands for name 41, item 2
    // stores 41. The league itself is not touched until OK.
    m_officerChoice[static_cast<std::size_t>(officer)] = m_comboNameIndices[static_cast<std::size_t>(item)];
}

// OK writes the league name, the titles and the choices into the league. Cancel only closes the
// form, which is enough because the other handlers change nothing but the controls and
// m_officerChoice.
void NamesForm::OnNamesButton(int button) {
    WriteTraceLine("OnNamesButton");
    if (button == 0) {
        // Has to come before the caption update below, which would otherwise still show the former
        // name.
        league.LeagueName = StoredLeagueName(kit::FromQt(m_leagueName->text()));
        std::array<std::string, OfficerCount> titles;
        for (int k = 0; k < OfficerCount; ++k) titles[static_cast<std::size_t>(k)] = kit::FromQt(TitleEdit(k)->text());
        // The choices come from m_officerChoice, not from the lists, so an officer marked as
        // unused is passed as -1 whatever item its list still shows.
        CommitOfficers(m_officerChoice, titles);
        // The main window's caption names the league.
        UpdateMainCaption();
        CloseForm(0);
    } else if (button == 1) {
        CloseForm(0);
    }
}

// The form's close box counts as Cancel.
void NamesForm::OnNamesClose() {
    WriteTraceLine("OnNamesClose");
    OnNamesButton(1);
}

// The qualified call goes straight to the base class. An unqualified one would reach this class's
// override, which calls this method again without end.
void NamesForm::OnNamesCommand(int id) {
    WriteTraceLine("OnNamesCommand");
    kit::Form::OnMenuCommand(id);
}

int ShowNamesForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowNamesForm");
    return kit::ShowForm<NamesForm>(owner, modal, userValue);
}
