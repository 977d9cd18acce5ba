// TOPAWARDSFORM, the top awards setup: the number of top awards, the games to qualify, the three counting
// thresholds, the category words and four award switches. Its Report Award Options button opens the award
// order form.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "kit/form.h"
#include "rules/top_awards.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {
class UpDown;
}

// The award order form's Show operation as Report Award Options calls it: ShowAwardOptionsForm unless a test
// has put a stand-in in its place.
extern std::function<int(QWidget* owner, int modal, int userValue)> topAwardsAwardOptionsForm;

class TopAwardsForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 3000;

    explicit TopAwardsForm(QWidget* owner = nullptr, int user = 0);

    int InitTopAwardsForm();
    void ShowSeparateAwardsCaption();
    void ShowTopAwardsRow(int row);
    void ApplyTopAwardsRow(int row, const std::string& sentence, int minimum, int maximum, int fallback);
    void ValidateTopAwardsField(int row);
    void OnTopAwardsSpin(int row, int scrollCode, int position);
    void OnTopAwardsCheck(int index);
    void ValidateCategoryName(int index);
    // 0 OK, 1 Cancel, 2 Report Award Options.
    void OnTopAwardsButton(int index);
    void OnTopAwardsClose();
    void OnTopAwardsCommand(int command);

    QLineEdit* NumericField(int row) const { return m_fields[static_cast<std::size_t>(row)]; }
    kit::UpDown* SpinControl(int row) const { return m_spins[static_cast<std::size_t>(row)]; }
    QLabel* RowNumberLabel(int row) const { return m_rowNumbers[static_cast<std::size_t>(row)]; }
    QLabel* RowText(int row) const { return m_rowTexts[static_cast<std::size_t>(row)]; }
    QLineEdit* CategoryField(int index) const { return m_categoryFields[static_cast<std::size_t>(index)]; }
    QCheckBox* CheckBox(int index) const { return m_checks[static_cast<std::size_t>(index)]; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QGroupBox* CategoriesGroup() const { return m_categoriesGroup; }
    QGroupBox* OptionsGroup() const { return m_optionsGroup; }
    QLabel* CategoryHeading(int index) const { return m_categoryHeadings[static_cast<std::size_t>(index)]; }
    // Working values 0..8 and their limits.
    const kit::FormValues& Values() const { return m_values; }

protected:
    void CreateControls() override;
    int Init() override { return InitTopAwardsForm(); }
    void OnMenuCommand(int id) override { OnTopAwardsCommand(id); }
    void OnCloseBox() override { OnTopAwardsClose(); }

private:
    kit::FormValues m_values;
    std::array<QLineEdit*, TopAwardsRowCount> m_fields{};
    std::array<kit::UpDown*, TopAwardsRowCount> m_spins{};
    std::array<QLabel*, TopAwardsRowCount> m_rowNumbers{};
    std::array<QLabel*, TopAwardsRowCount> m_rowTexts{};
    std::array<QLineEdit*, 2> m_categoryFields{};
    std::array<QCheckBox*, 4> m_checks{};
    std::array<QPushButton*, 3> m_buttons{};
    std::array<QLabel*, 2> m_categoryHeadings{};
    QGroupBox* m_categoriesGroup = nullptr;
    QGroupBox* m_optionsGroup = nullptr;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowTopAwardsForm(QWidget* owner, int modal, int userValue);
