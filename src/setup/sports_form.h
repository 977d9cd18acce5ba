// SPORTST0FORM, the sports information editor: every sport of the sports file with its ten words, game
// parameters and award constants, edited on three tab pages and written back on a confirmed OK.
#pragma once

#include <string>

#include "kit/form.h"
#include "setup/sport_edit_tables.h"

class QLineEdit;
class QPushButton;

namespace kit {
class TabPages;
class UpDown;
}  // namespace kit

class SportTermsPage;
class GameParametersPage;
class AwardConstantsPage;

class SportsForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 12000;

    explicit SportsForm(QWidget* owner = nullptr, int user = 0);

    int InitSportsForm();
    // 0 OK, 1 Cancel; then the form closes with 0.
    void OnSportsButton(int index);
    void OnSportsClose();
    void OnSportsCommand(int command);
    void ShowSport();
    void ShowSportValues();
    void SetSportValueCaptions();
    void FillEditorSportList();
    void FillRoundUpList();
    void RefreshSportValueField(QLineEdit* field, kit::UpDown* upDown, int k);
    // The number field and up-down of value column k (any column but RoundUpColumn).
    QLineEdit* ValueField(int k) const;
    kit::UpDown* ValueUpDown(int k) const;

    SportEditTables& Tables() { return m_tables; }
    kit::TabPages* Tabs() const { return m_tabs; }
    SportTermsPage* TermsPage() const { return m_termsPage; }
    GameParametersPage* ParametersPage() const { return m_parametersPage; }
    AwardConstantsPage* ConstantsPage() const { return m_constantsPage; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void CreateControls() override;
    int Init() override { return InitSportsForm(); }
    void OnMenuCommand(int id) override { OnSportsCommand(id); }
    void OnCloseBox() override { OnSportsClose(); }

private:
    // The number field and up-down of value column k (0..2 on the game parameters page, 4..7 on the award
    // constants page).

    SportEditTables m_tables;
    kit::TabPages* m_tabs = nullptr;
    SportTermsPage* m_termsPage = nullptr;
    GameParametersPage* m_parametersPage = nullptr;
    AwardConstantsPage* m_constantsPage = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Runs the editor for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowSportsForm(QWidget* owner, int modal, int userValue);
