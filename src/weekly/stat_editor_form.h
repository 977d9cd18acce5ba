// STATEDITORFORM, the statistics editor: one row of the statistics table of any session, corrected by hand.
#pragma once

#include <functional>
#include <vector>

#include "kit/form.h"
#include "weekly/stat_edits.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit {
class UpDown;
}

class StatEditorForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 13030;

    explicit StatEditorForm(QWidget* owner = nullptr, int user = 0);

    int InitStatEditorForm();
    void FillStatSessionCombo();
    void FillStatPlayerCombo(int team);
    void ShowStatRow();
    void ShowStatValue(int edit);
    // Runs before every command the form handles: the pending display first, then Help > Contents.
    void OnStatEditorCommand(int id);
    void OnStatRowKind(int kind);
    void OnStatSelector(int list);
    void OnStatEditDone(int edit);
    void OnStatUpDown(int edit, int scrollCode, int position);
    void OnStatSexOption(int option);
    void OnStatEditorOK();

    const StatEditorTables& Tables() const { return m_tables; }
    // 0 team, 1 player or substitute, 2 session, 3 extra statistic.
    kit::ComboBox* StatCombo(int index) const { return m_combos[static_cast<std::size_t>(index)]; }
    // Indexed by column 0..17, and 18 for the extra statistic.
    QLineEdit* StatEdit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    kit::UpDown* StatUpDown(int index) const { return m_upDowns[static_cast<std::size_t>(index)]; }
    // 0..18 the statistic rows, 19 team, 20 player, 21 session, 22 extra statistic headings.
    QLabel* StatLabel(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QLabel* PetersonNote() const { return m_petersonNote; }
    QRadioButton* SexOption(int index) const { return m_sexOptions[static_cast<std::size_t>(index)]; }
    QRadioButton* RowKindOption(int index) const { return m_kindOptions[static_cast<std::size_t>(index)]; }
    QPushButton* OkButton() const { return m_ok; }
    QGroupBox* SexGroup() const { return m_sexGroup; }

protected:
    void CreateControls() override;
    int Init() override { return InitStatEditorForm(); }
    void OnMenuCommand(int id) override { OnStatEditorCommand(id); }
    void OnCloseBox() override {
        RunCommand([this] { OnStatEditorOK(); });
    }

private:
    // A control's notification: the form's command step first, then the control's handler; a display the
    // handler asked for follows as the next command.
    void RunCommand(const std::function<void()>& handler);
    void QueueDisplay();
    void AddStatRow(int column, int x, int y);
    void SetLabelText(QLabel* label, const std::string& text);

    // Set once the form starts closing: the focused edit then reports a focus loss that is no user's.
    bool m_closing = false;
    StatEditorTables m_tables;
    QLabel* m_petersonNote = nullptr;
    std::vector<kit::ComboBox*> m_combos;
    std::vector<QLineEdit*> m_edits;
    std::vector<kit::UpDown*> m_upDowns;
    std::vector<QLabel*> m_labels;
    std::vector<QRadioButton*> m_sexOptions;
    std::vector<QRadioButton*> m_kindOptions;
    QPushButton* m_ok = nullptr;
    QGroupBox* m_sexGroup = nullptr;
    QGroupBox* m_kindGroup = nullptr;
    QGroupBox* m_statisticsGroup = nullptr;
};

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowStatEditorForm(QWidget* owner, int modal, int userValue);
