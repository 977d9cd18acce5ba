// XSTATFORM, the extra statistics form: up to ten extra statistics' descriptions and abbreviations, and the
// weekly fee that one unit of the statistic abbreviated "FEES" stands for.
#pragma once

#include <vector>

#include "kit/form.h"
#include "setup/extra_stats_commit.h"

class QLabel;
class QLineEdit;
class QPushButton;

class ExtraStatsForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 9000;

    explicit ExtraStatsForm(QWidget* owner = nullptr, int user = 0);

    void InitExtraStatsForm();
    void FillExtraStatList();
    void ShowSelectedExtraStat();
    // Asks for the description and abbreviation of a 0-based slot.
    void PromptExtraStat(int slot);
    // 0 OK, 1 Cancel, 2 Add, 3 Modify, 4 Delete.
    void OnExtraStatsButton(int button);
    void OnWeeklyFeeLeave();
    void OnExtraStatSelected();
    void OnExtraStatsClose();
    void OnExtraStatsCommand(int id);

    const ExtraStatsWorking& Working() const { return m_working; }
    QLabel* DescriptionBox() const { return m_description; }
    QLabel* CountLabel() const { return m_countLabel; }
    QLabel* Label(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    kit::ComboBox* AbbrevList() const { return m_list; }
    QLineEdit* FeeEntry() const { return m_fee; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

protected:
    void CreateControls() override;
    int Init() override;
    void OnMenuCommand(int id) override { OnExtraStatsCommand(id); }
    void OnCloseBox() override { OnExtraStatsClose(); }

private:
    // Set while the form is destroyed: the focused edit then reports a focus loss that is no user's.
    QLabel* m_description = nullptr;
    std::vector<QLabel*> m_labels;
    QLabel* m_countLabel = nullptr;
    kit::ComboBox* m_list = nullptr;
    QLineEdit* m_fee = nullptr;
    std::vector<QPushButton*> m_buttons;
    ExtraStatsWorking m_working;
};

// Opens the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowExtraStatsForm(QWidget* owner, int modal, int userValue);
