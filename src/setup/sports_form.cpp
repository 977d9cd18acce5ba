// SPORTST0FORM, the sports information editor.
#include "setup/sports_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tab_pages.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "setup/sports_pages_form.h"
#include "store/league.h"
#include "store/sports_file.h"

namespace {

// Three tab pages share one set of working tables here, and this code moves words, values and
// limits from the tables into the page fields. Controls are created first; initialization then
// loads the tables and fills the lists and fields from them. The pages' handlers change the tables
// directly and call back here to repaint whenever the selected sport or its name changes. The
// tables are written out only after a Yes to the question that OK asks. OK, Cancel and the close
// box all end in OnSportsButton.
constexpr const char* TabFont = "Tahoma,-11,0,0,0,400,0,0,0,0,0,0,0,0";
constexpr const char* PageTip = "Click each tab to change all adjustable values";

// The tables take an unsigned index, so a negative int would turn into a huge one; pass 0 or more.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// AllowedTip(12) gives "1 to 12 allowed". The lower bound is part of the text, which is why value
// column 2, with 0 allowed, has a tip of its own.
std::string AllowedTip(int maximum) {
    return "1 to " + std::to_string(maximum) + " allowed";
}

void ShowChangesCancelled(QWidget*) {
    ShowInformation(SportsCancelledText, "CHANGES CANCELLED");
}

}  // namespace

SportsForm::SportsForm(QWidget* owner, int user) : kit::Form(owner, "Sports Information", 500, 370, user) {
    setObjectName("FORM_SCOREWARDEN_SPORTST0FORM_CLASS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
}

void SportsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_tabs = new kit::TabPages(Client());
    m_tabs->setGeometry(kit::ScaleFromDesigner(8), kit::ScaleFromDesigner(16), kit::ScaleFromDesigner(424),
                        kit::ScaleFromDesigner(344));
    kit::ApplyFont(m_tabs, TabFont);
    m_tabs->SetTabHeight(kit::ScaleFromDesigner(22));
    // Each function makes exactly the page type it is cast to. A page that could not be made stays
    // null through the cast, and InitSportsForm then returns -1.
    m_termsPage = static_cast<SportTermsPage*>(ShowSportTermsPageForm(this, 0, 0));
    m_parametersPage = static_cast<GameParametersPage*>(ShowGameParametersPageForm(this, 0, 0));
    m_constantsPage = static_cast<AwardConstantsPage*>(ShowAwardConstantsPageForm(this, 0, 0));
    m_tabs->AddPage("Sport and Terms", m_termsPage);
    m_tabs->AddPage("Game Parameters", m_parametersPage);
    m_tabs->AddPage("Award Constants", m_constantsPage);
    // The numbers 0 and 1 are the ones OnSportsButton tells apart.
    m_ok = AddButton("&OK", {436, 46, 45, 33}, [this] { OnSportsButton(0); });
    m_cancel = AddButton("&Cancel", {436, 322, 45, 33}, [this] { OnSportsButton(1); });
    kit::ApplyFont(m_ok, TabFont);
    kit::ApplyFont(m_cancel, TabFont);
    m_tabs->ShowCurrentPage();
}

int SportsForm::InitSportsForm() {
    WriteTraceLine("InitSportsForm");
    if (!m_termsPage || !m_parametersPage || !m_constantsPage) return -1;
    // Comes before any list or field is filled, since the sport count, the selected sport and the
    // words are all read from the tables.
    LoadSportEditTables(m_tables);
    FillEditorSportList();
    ShowSport();
    // ShowSport has already set the round up choice, but on a list without entries. Filling the
    // list then selects "True", so ShowSportValues has to run again afterwards to select what the
    // sport really holds.
    FillRoundUpList();
    ShowSportValues();
    SetSportValueCaptions();
    // Shows each number column with the value the limits rule returns for it. Column 3 is left out
    // because it has no number field.
    for (int k : {0, 1, 2, 4, 5, 6, 7}) RefreshSportValueField(ValueField(k), ValueUpDown(k), k);
    if (program.ToolTips != 0) {
        SportTermsPage* terms = m_termsPage;
        AddToolTip(terms, terms->ControlId(terms->SportList()), "Select a sport from the list");
        AddToolTip(terms, terms->ControlId(terms->AddSportButton()), "Add a new sport");
        for (int k = 0; k < 10; ++k) {
            AddToolTip(terms, terms->ControlId(terms->WordField(k)),
                       "Enter terms for this sport that are similar to bowling terms");
        }
        AddToolTip(terms, 0, PageTip);
        GameParametersPage* game = m_parametersPage;
        AddToolTip(game, game->ControlId(game->RoundUpList()), "Specify whether you want results rounded up");
        AddToolTip(game, game->ControlId(game->NumberField(0)), AllowedTip(10000));
        AddToolTip(game, game->ControlId(game->NumberField(1)), AllowedTip(12));
        AddToolTip(game, game->ControlId(game->NumberField(2)), "0 or 1 allowed");
        AddToolTip(game, 0, PageTip);
        AwardConstantsPage* awards = m_constantsPage;
        for (int k = 0; k < 4; ++k) AddToolTip(awards, awards->ControlId(awards->NumberField(k)), AllowedTip(10000));
        AddToolTip(awards, 0, PageTip);
    }
    return 0;
}

// Columns 0 to 2 are fields 0 to 2 of the parameters page, and columns 4 to 7 are fields 0 to 3 of
// the constants page: column 6 gives field 2. Column 3 would ask for field -1.
QLineEdit* SportsForm::ValueField(int k) const {
    return k < RoundUpColumn ? m_parametersPage->NumberField(k) : m_constantsPage->NumberField(k - 4);
}

kit::UpDown* SportsForm::ValueUpDown(int k) const {
    return k < RoundUpColumn ? m_parametersPage->UpDown(k) : m_constantsPage->UpDown(k - 4);
}

void SportsForm::OnSportsButton(int index) {
    WriteTraceLine("OnSportsButton");
    if (index == 0) {
        // The second button, No, is the default, so a hasty Enter does not write the file.
        const int answer =
            kit::Svc().MessageBox(SaveSportsText, "SAVE CHANGES",
                                  kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbSetForeground);
        if (answer == kit::IdYes) {
            WriteEditorSports(m_tables);
        } else {
            ShowChangesCancelled(this);
        }
        // Follows either answer, so the league's own sport is read from the file after a possible
        // write.
        ReadSportRecord(league.LeagueSport);
    } else {
        ShowChangesCancelled(this);
    }
    // A No to the question also closes the form; the edits are dropped and the user does not
    // return to them.
    CloseForm(0);
}

void SportsForm::OnSportsClose() {
    WriteTraceLine("OnSportsClose");
    // The close box counts as Cancel, with the same message and no question about saving.
    OnSportsButton(1);
}

void SportsForm::OnSportsCommand(int command) {
    WriteTraceLine("OnSportsCommand");
    if (command == 6001) kit::OpenHelp(HelpContextId);
}

void SportsForm::ShowSport() {
    WriteTraceLine("ShowSport");
    // The row comes from FormState[1], so a caller that changes the sport must set that first.
    const auto& words = m_tables.SportEditWords[At(SelectedSport(m_tables))];
    for (int k = 0; k < SportWordCount; ++k) m_termsPage->WordField(k)->setText(kit::ToQt(words[At(k)]));
    ShowSportValues();
    SetSportValueCaptions();
}

void SportsForm::ShowSportValues() {
    WriteTraceLine("ShowSportValues");
    const int s = SelectedSport(m_tables);
    for (int k : {0, 1, 2, 4, 5, 6, 7}) {
        const int value = m_tables.SportEditValues[At(s)][At(k)];
        ValueField(k)->setText(QString::number(value));
        kit::UpDown* upDown = ValueUpDown(k);
        // The range goes in before the position, so that the new value meets this sport's limits
        // and not those of the sport shown before.
        upDown->SetRange(m_tables.SportEditMinimums[At(s)][At(k)], m_tables.SportEditMaximums[At(s)][At(k)]);
        upDown->SetPosition(value);
    }
    // Entry 0 is "True" and entry 1 is "False", so a stored 1 selects entry 0 and a stored 0
    // selects entry 1.
    m_parametersPage->RoundUpList()->Select(m_tables.SportEditValues[At(s)][RoundUpColumn] != 0 ? 0 : 1);
}

void SportsForm::SetSportValueCaptions() {
    WriteTraceLine("SetSportValueCaptions");
    const std::string& name = m_tables.SportEditWords[At(SelectedSport(m_tables))][0];
    m_parametersPage->Header(1)->setText(kit::ToQt(name + " Parameters"));
    m_constantsPage->Header(1)->setText(kit::ToQt(name + " Values"));
}

void SportsForm::FillEditorSportList() {
    WriteTraceLine("FillEditorSportList");
    kit::ComboBox* list = m_termsPage->SportList();
    list->clear();
    for (int s = 1; s <= m_tables.FormState[0] && s <= MaxSport; ++s) list->AddItem(m_tables.SportEditWords[At(s)][0]);
    // List entries count from 0 and sports from 1: sport 3 is entry 2. Clearing the list lost the
    // selection, so it is set again here.
    list->Select(m_tables.FormState[1] - 1);
}

void SportsForm::FillRoundUpList() {
    WriteTraceLine("FillRoundUpList");
    kit::ComboBox* list = m_parametersPage->RoundUpList();
    list->clear();
    list->AddItem("True");
    list->AddItem("False");
    list->Select(0);
}

// The field and the up-down must be the pair that belongs to column k, because the value and the
// limits are both looked up by k.
void SportsForm::RefreshSportValueField(QLineEdit* field, kit::UpDown* upDown, int k) {
    WriteTraceLine("RefreshSportValueField");
    const int s = SelectedSport(m_tables);
    const int value = RefreshedSportValue(m_tables, k);
    field->setText(QString::number(value));
    upDown->SetRange(m_tables.SportEditMinimums[At(s)][At(k)], m_tables.SportEditMaximums[At(s)][At(k)]);
    upDown->SetPosition(value);
}

int ShowSportsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowSportsForm");
    return kit::ShowForm<SportsForm>(owner, modal, userValue);
}
