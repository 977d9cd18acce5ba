// The sports information editor's three tab pages.
#include "setup/sports_pages_form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"
#include "setup/sport_edit_tables.h"
#include "setup/sports_form.h"
#include "store/league.h"

namespace {

// Builds the three pages and turns what the user does on them into changes of the selected sport's
// row in the editor's tables. A typed entry goes to a store function and the field then shows what
// that function returned, so a refused entry is replaced by the value still held. An arrow puts
// its position into the field and follows the same path as typing. Choosing or adding a sport
// changes the selection in the tables first and then has the editor repaint the pages. The ten-pin
// references beside the fields are fixed texts.
constexpr const char* HeaderFont = "Segoe UI,-11,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* TermsFont = "Segoe UI,-11,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* AddFont = "Tahoma,-11,0,0,0,400,0,0,0,0,0,0,0,0";
constexpr const char* ValuesFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";

// Word k stands beside word field k, so the order must be that of the word columns, with the
// sport's name first.
constexpr const char* TenPinWords[10] = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                                         "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
// Entries 0 to 2 stand beside value columns 0 to 2, and entry 3 beside the round up list.
constexpr const char* GameReferences[4] = {"Max Score: 300", "Max Games in Series: 4", "Decimals for Averages: 0",
                                           "Round Up Averages: False"};
// Entry k stands beside value column k + 4.
constexpr const char* AwardReferences[4] = {"Pins Bowled Over Average: 75", "Pins Bowled Over Average: 100",
                                            "Scratch Score Over: 275", "Series Pins Over Series Avg: 125"};

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// A page lies inside the editor's window, as a child of its client area.
void MakeChildPage(kit::Form* page, SportsForm* editor) {
    // The Qt::Widget flag makes the page an embedded child instead of a window of its own.
    page->setParent(editor ? editor->Client() : nullptr, Qt::Widget);
    // The editor keeps plain pointers to its pages, so closing a page must not delete it.
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->hide();
}

// The fixed ten-pin word or value beside a field: sunken, right-aligned.
QLabel* SunkenReference(QLabel* label) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

template <class Page>
QWidget* CreatePage(QWidget* owner, int userValue) {
    WriteTraceLine("CreatePage");
    // An owner that is not a SportsForm becomes null here. The edit handlers use the editor
    // without a check, so a working page needs the real editor as its owner.
    auto* page = new Page(dynamic_cast<SportsForm*>(owner), userValue);
    // A page that fails to create is deleted here, and the caller has only the null to deal with.
    if (!page->Create()) {
        delete page;
        return nullptr;
    }
    return page;
}

}  // namespace

// Here k is the column in the tables, not the field's number on its page. If the limit is 12 and
// the sport holds 4, typing 15 leaves the 4 in the table and puts 4 back into the field.
void ValidateSportParameter(SportsForm* editor, QLineEdit* field, int k) {
    WriteTraceLine("ValidateSportParameter");
    const int value = StoreSportValue(editor->Tables(), k, kit::FromQt(field->text()));
    field->setText(QString::number(value));
    // The arrows go on from the value now held, typed or not.
    if (kit::UpDown* upDown = editor->ValueUpDown(k)) upDown->SetPosition(value);
}

SportTermsPage::SportTermsPage(SportsForm* editor, int user)
    : kit::Form(editor, "Sport and Terms", 418, 316, user), m_editor(editor) {
    setObjectName("FORM_SCOREWARDEN_SPORTST1FORM_CLASS");
    MakeChildPage(this, editor);
}

void SportTermsPage::CreateControls() {
    m_header = AddLabel("10 Pin Bowling Term       Term for", {4, 11, 176, 18});
    kit::ApplyFont(m_header, HeaderFont);
    m_add = AddButton("&Add", {356, 5, 40, 32}, [this] { AddSport(); });
    kit::ApplyFont(m_add, AddFont);
    m_sportList = AddCombo({180, 9, 169, 21}, [this] { OnEditorSportSelected(); });
    m_sportList->setMaxVisibleItems(10);
    kit::ApplyFont(m_sportList, TermsFont);
    // Reference k and word field k share the top 37 + 20 * k, so the last pair stands at 217.
    for (int k = 0; k < 10; ++k) {
        m_references[At(k)] = SunkenReference(AddLabel(TenPinWords[k], {4, 37 + 20 * k, 124, 16}, {}, kit::AlignRight));
        kit::ApplyFont(m_references[At(k)], TermsFont);
    }
    for (int k = 0; k < 10; ++k) {
        // The handler captures k by value, because it runs long after the loop has ended.
        m_words[At(k)] = AddEdit("", {132, 37 + 20 * k, 220, 20}, [this, k] { OnSportTermEdit(k); });
        kit::ApplyFont(m_words[At(k)], TermsFont);
    }
}

void SportTermsPage::OnSportTermEdit(int k) {
    WriteTraceLine("OnSportTermEdit");
    QLineEdit* field = m_words[At(k)];
    const std::string word = StoreSportTerm(m_editor->Tables(), k, kit::FromQt(field->text()));
    field->setText(kit::ToQt(word));
    // Word 0 is the name shown in the sport list, so the list is filled again to show it. The
    // selected sport stays the same, as the refill selects it from FormState[1].
    if (k == 0) m_editor->FillEditorSportList();
}

void SportTermsPage::OnEditorSportSelected() {
    WriteTraceLine("OnEditorSportSelected");
    // The list counts from 0 and sports from 1, so entry 2 is sport 3.
    const int n = m_sportList->Selected() + 1;
    SportEditTables& tables = m_editor->Tables();
    // A number outside the editor's sports changes nothing, which keeps FormState[1] on a row in
    // use.
    if (n < 1 || n > tables.FormState[0]) return;
    // Set before ShowSport, which finds the sport to show through this entry.
    tables.FormState[1] = n;
    m_editor->ShowSport();
}

void SportTermsPage::AddSport() {
    WriteTraceLine("AddSport");
    // At the maximum of 32 sports nothing was added, so there is nothing to repaint.
    if (!AddEditorSport(m_editor->Tables())) return;
    // The new sport is already the selected one. The list gets its entry first, and then the
    // fields show its words and values.
    m_editor->FillEditorSportList();
    m_editor->ShowSport();
}

GameParametersPage::GameParametersPage(SportsForm* editor, int user)
    : kit::Form(editor, "Game Parameters", 418, 316, user), m_editor(editor) {
    setObjectName("FORM_SCOREWARDEN_SPORTST2FORM_CLASS");
    MakeChildPage(this, editor);
}

void GameParametersPage::CreateControls() {
    m_headers[0] = AddLabel("10 Pin Bowling Parameter", {6, 21, 182, 15});
    m_references[0] = SunkenReference(AddLabel(GameReferences[0], {8, 46, 180, 16}, {}, kit::AlignRight));
    m_fields[0] = AddEdit("", {196, 44, 184, 20}, [this] { OnGameParameterEdit(0); });
    m_headers[1] = AddLabel("Other Sport Parameter", {196, 24, 182, 15});
    m_fields[1] = AddEdit("", {196, 68, 184, 20}, [this] { OnGameParameterEdit(1); });
    m_fields[2] = AddEdit("", {196, 92, 184, 20}, [this] { OnGameParameterEdit(2); });
    const int referenceTops[3] = {70, 94, 119};
    for (int index = 1; index <= 3; ++index) {
        m_references[At(index)] = SunkenReference(
            AddLabel(GameReferences[index], {8, referenceTops[index - 1], 180, 16}, {}, kit::AlignRight));
    }
    m_roundUp = AddCombo({196, 116, 200, 23}, [this] { OnRoundUpSelected(); });
    // Each up-down has the top of its field, 44 + 24 * k: 44, 68 and 92. Moving a field means
    // moving its arrows too.
    for (int k = 0; k < 3; ++k) {
        kit::UpDown* upDown = AddUpDown({378, 44 + 24 * k, 18, 20});
        upDown->OnScroll = [this, k](int code, int position) {
            // Only the end of a scroll stores a value; the other scroll codes are passed over.
            if (code == kit::UpDown::EndScroll) OnGameParameterSpin(k, position);
        };
        m_upDowns[At(k)] = upDown;
    }
    // Every child gets the values font first and the headers get theirs afterwards. In the other
    // order the headers would lose their bold font.
    for (QWidget* control : findChildren<QWidget*>()) kit::ApplyFont(control, ValuesFont);
    for (QLabel* header : m_headers) kit::ApplyFont(header, HeaderFont);
}

void GameParametersPage::OnGameParameterEdit(int k) {
    WriteTraceLine("OnGameParameterEdit");
    ValidateSportParameter(m_editor, m_fields[At(k)], k);
}

void GameParametersPage::OnGameParameterSpin(int k, int position) {
    WriteTraceLine("OnGameParameterSpin");
    // Position 12 is put in as " 12"; the edit handler then reads it, checks it like typed text
    // and writes back the plain "12".
    m_fields[At(k)]->setText(QString(" ") + QString::number(position));
    OnGameParameterEdit(k);
}

void GameParametersPage::OnRoundUpSelected() {
    WriteTraceLine("OnRoundUpSelected");
    const int selected = m_roundUp->Selected();
    SportEditTables& tables = m_editor->Tables();
    // Entry 0, "True", stores 1 and any other selection stores 0, the reverse of what
    // ShowSportValues does. The value needs no check against limits.
    tables.SportEditValues[At(SelectedSport(tables))][RoundUpColumn] = selected == 0 ? 1 : 0;
}

AwardConstantsPage::AwardConstantsPage(SportsForm* editor, int user)
    : kit::Form(editor, "Award Constants", 418, 316, user), m_editor(editor) {
    setObjectName("FORM_SCOREWARDEN_SPORTST3FORM_CLASS");
    MakeChildPage(this, editor);
}

void AwardConstantsPage::CreateControls() {
    m_headers[0] = AddLabel("10 Pin Bowling Value", {6, 7, 190, 13});
    m_references[0] = SunkenReference(AddLabel(AwardReferences[0], {4, 26, 192, 20}, {}, kit::AlignRight));
    m_headers[1] = AddLabel("Other Sport Value", {200, 8, 190, 13});
    for (int index = 1; index <= 3; ++index) {
        m_references[At(index)] =
            SunkenReference(AddLabel(AwardReferences[index], {4, 26 + 28 * index, 192, 20}, {}, kit::AlignRight));
    }
    // Fields and arrows both use the top 24 + 28 * k, giving 24, 52, 80 and 108.
    for (int k = 0; k < 4; ++k)
        m_fields[At(k)] = AddEdit("", {200, 24 + 28 * k, 176, 24}, [this, k] { OnAwardConstantEdit(k); });
    for (int k = 0; k < 4; ++k) {
        kit::UpDown* upDown = AddUpDown({373, 24 + 28 * k, 18, 24});
        upDown->OnScroll = [this, k](int code, int position) {
            // As on the parameters page, the value is stored once, when the scroll ends.
            if (code == kit::UpDown::EndScroll) OnAwardConstantSpin(k, position);
        };
        m_upDowns[At(k)] = upDown;
    }
    // The headers come last here as well, so that this pass over all children does not replace
    // their font.
    for (QWidget* control : findChildren<QWidget*>()) kit::ApplyFont(control, ValuesFont);
    for (QLabel* header : m_headers) kit::ApplyFont(header, HeaderFont);
}

void AwardConstantsPage::OnAwardConstantEdit(int k) {
    WriteTraceLine("OnAwardConstantEdit");
    // This page's fields 0 to 3 are value columns 4 to 7, so field 2 checks and stores column 6.
    ValidateSportParameter(m_editor, m_fields[At(k)], k + 4);
}

void AwardConstantsPage::OnAwardConstantSpin(int k, int position) {
    WriteTraceLine("OnAwardConstantSpin");
    m_fields[At(k)]->setText(QString(" ") + QString::number(position));
    OnAwardConstantEdit(k);
}

// The modal argument is ignored in all three functions; a page is only created, and the tab
// control decides when it is seen.
QWidget* ShowSportTermsPageForm(QWidget* owner, int, int userValue) {
    WriteTraceLine("ShowSportTermsPageForm");
    return CreatePage<SportTermsPage>(owner, userValue);
}

QWidget* ShowGameParametersPageForm(QWidget* owner, int, int userValue) {
    WriteTraceLine("ShowGameParametersPageForm");
    return CreatePage<GameParametersPage>(owner, userValue);
}

QWidget* ShowAwardConstantsPageForm(QWidget* owner, int, int userValue) {
    WriteTraceLine("ShowAwardConstantsPageForm");
    return CreatePage<AwardConstantsPage>(owner, userValue);
}
