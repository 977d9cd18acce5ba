// SCORESEDITORFORM, the raw score editor: one stored player-week record of the score file, corrected by hand.
#pragma once

#include <vector>

#include "kit/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit {
class UpDown;
}

class RawScoresForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 13040;

    explicit RawScoresForm(QWidget* owner = nullptr, int user = 0);

    int InitRawScoresForm();
    void FillWeekCombo();
    void FillPositionCombo();
    void FillPlayerCombo();
    void FillGameCombo();
    void LoadRawScoreRecord();
    // Shows field f's value in value edit i and moves its up-down there.
    void ShowRawScoreValue(int edit, int field);
    void OnRawScoreSelector(int list);
    void OnRawScoreValueChanged(int edit);
    void OnRawScoreUpDown(int edit, int scrollCode, int position);
    void OnIncompleteGame();
    void OnPlayerType(int type);
    void CloseRawScoreEditor();
    void OnRawScoresCommand(int id);

    // 0 week, 1 team, 2 position, 3 player, 4 game, 5 extra statistic.
    kit::ComboBox* Combo(int index) const { return m_combos[static_cast<std::size_t>(index)]; }
    // 0 handicap, 1 points, 2 score, 3 extra statistic value.
    QLineEdit* Edit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    kit::UpDown* UpDown(int index) const { return m_upDowns[static_cast<std::size_t>(index)]; }
    QCheckBox* IncompleteCheck() const { return m_incomplete; }
    QPushButton* OkButton() const { return m_ok; }
    QRadioButton* PlayerTypeOption(int index) const { return m_options[static_cast<std::size_t>(index)]; }
    QLabel* RawScoreLabel(int index) const { return m_scoreLabels[static_cast<std::size_t>(index)]; }
    QLabel* RawSelectorLabel(int index) const { return m_selectorLabels[static_cast<std::size_t>(index)]; }
    QLabel* ExtraStatDescription() const { return m_description; }
    // 0 "Type of Player", 1 "RESULTS", 2 "CHANGES MADE IN THIS BOX WILL BE SAVED".
    QGroupBox* GroupBox(int index) const { return m_groups[static_cast<std::size_t>(index)]; }

protected:
    void CreateControls() override;
    int Init() override { return InitRawScoresForm(); }
    void OnMenuCommand(int id) override { OnRawScoresCommand(id); }
    void OnCloseBox() override { CloseRawScoreEditor(); }
    // The arrow keys move an up-down that has the focus, as its arrows do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddValueEdit(kit::Place editPlace, kit::Place upDownPlace, unsigned style);
    void SetLabelText(QLabel* label, const std::string& text);

    // Set once the form starts closing: the focused edit then reports a focus loss that is no user's.
    bool m_closing = false;
    std::vector<kit::ComboBox*> m_combos;
    std::vector<QLineEdit*> m_edits;
    std::vector<kit::UpDown*> m_upDowns;
    QCheckBox* m_incomplete = nullptr;
    QPushButton* m_ok = nullptr;
    std::vector<QRadioButton*> m_options;
    std::vector<QGroupBox*> m_groups;
    std::vector<QLabel*> m_scoreLabels;
    std::vector<QLabel*> m_selectorLabels;
    QLabel* m_description = nullptr;
};

// Fills a list with one entry per team slot (an inactive slot as "INACTIVE TEAM n"); selection := 1 and the
// first entry is selected. Shared with the statistics editor.
void FillTeamCombo(kit::ComboBox* list, int& selection);
// Fills a list with the abbreviations of the extra statistics; selection := 1 and the first entry is selected.
void FillExtraStatCombo(kit::ComboBox* list, int& selection);

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowRawScoresForm(QWidget* owner, int modal, int userValue);
