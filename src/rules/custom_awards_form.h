// CUSTAWARDSFORM, the customised special awards: up to 20 game or series awards in a grid, stored into rows
// 1.. of AwardThresholdTable on OK.
#pragma once

#include <array>

#include "kit/form.h"
#include "rules/custom_awards.h"

class QLabel;
class QPushButton;

namespace kit {
class Grid;
}

class CustomAwardsForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 5000;

    explicit CustomAwardsForm(QWidget* owner = nullptr, int user = 0);

    int InitCustomAwardsForm();
    void SetupCustomAwardsGrid();
    // A grid notification naming a cell: its row is corrected, and a cell whose entry that changed takes the cursor
    // back.
    void OnCustomAwardsGridChange(int row, int column);
    void ValidateCustomAwardRow(int row);
    // 0 OK, 1 Cancel.
    void OnCustomAwardsButton(int index);
    void OnCustomAwardsClose();
    void OnCustomAwardsCommand(int command);

    kit::Grid* CustomAwardsGrid() const { return m_grid; }
    QLabel* CustomAwardsNote() const { return m_note; }
    QPushButton* CustomAwardsButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    const std::array<std::string, 3>& CustomAwardTypeList() const { return m_typeList; }

protected:
    void CreateControls() override;
    int Init() override { return InitCustomAwardsForm(); }
    void OnMenuCommand(int id) override { OnCustomAwardsCommand(id); }
    void OnCloseBox() override { OnCustomAwardsClose(); }

private:
    CustomAwardRowTexts RowTexts(int row) const;

    kit::Grid* m_grid = nullptr;
    QLabel* m_note = nullptr;
    std::array<QPushButton*, 2> m_buttons{};
    std::array<std::string, 3> m_typeList;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowCustomAwardsForm(QWidget* owner, int modal, int userValue);
