// AWARDREPTOPTIONSFORM, the standing sheet's award options: the order of the ten award categories and the two
// limits on awards. Opened by the top-awards form and the report form; its OK stores into the league at once.
#pragma once

#include <array>

#include "kit/form.h"
#include "rules/award_order.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AwardOptionsForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 2000;

    explicit AwardOptionsForm(QWidget* owner = nullptr, int user = 0);

    int InitAwardOptionsForm();
    void ShowPriorityOrder();
    bool ValidatePriorityOrder() const;
    // 0 OK (store and close), 1 Defaults.
    void OnAwardOptionsButton(int index);
    void OnAwardLimitCheck(int index);
    void OnAwardOptionsClose();
    void OnAwardOptionsCommand(int command);

    QLineEdit* PriorityEdit(int row) const { return m_priorityEdits[static_cast<std::size_t>(row)]; }
    QLabel* AwardCategoryLabel(int row) const { return m_categoryLabels[static_cast<std::size_t>(row)]; }
    QLabel* AwardHeadingLabel(int index) const { return m_headingLabels[static_cast<std::size_t>(index)]; }
    QCheckBox* AwardLimitCheck(int index) const { return m_limitChecks[static_cast<std::size_t>(index)]; }
    QPushButton* AwardOptionsButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

protected:
    void CreateControls() override;
    int Init() override { return InitAwardOptionsForm(); }
    void OnMenuCommand(int id) override { OnAwardOptionsCommand(id); }
    void OnCloseBox() override { OnAwardOptionsClose(); }

private:
    PriorityTexts EditTexts() const;

    std::array<QLineEdit*, AwardCategoryCount> m_priorityEdits{};
    std::array<QLabel*, AwardCategoryCount> m_categoryLabels{};
    std::array<QLabel*, 3> m_headingLabels{};
    std::array<QCheckBox*, 2> m_limitChecks{};
    std::array<QPushButton*, 2> m_buttons{};
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowAwardOptionsForm(QWidget* owner, int modal, int userValue);
