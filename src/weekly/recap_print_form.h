// RECAPPRINTFORM, "Data Entry Form Printing": the teams and page layout of a print run of the weekly results
// form, and the printer set-up. OK leaves the choices in recapPrintOptions; Cancel leaves no team to print.
#pragma once

#include <array>

#include "kit/form.h"
#include "kit/form_values.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kit {
class NumberField;
class UpDown;
}  // namespace kit

class RecapPrintForm final : public kit::Form {
public:
    explicit RecapPrintForm(QWidget* owner = nullptr, int user = 0);

    QCheckBox* AllTeamsCheck() const { return m_allTeams; }
    QListWidget* RecapTeamList() const { return m_teamList; }
    // 0 OK, 1 Cancel, 2 Printer Setup.
    QPushButton* RecapButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    // 0 Orientation, 1 Forms Per Page, 2 Adjust to Fit.
    QGroupBox* RecapGroup(int index) const { return m_groups[static_cast<std::size_t>(index)]; }
    QRadioButton* OrientationOption(int index) const { return m_orientation[static_cast<std::size_t>(index)]; }
    QRadioButton* FormsPerPageOption(int index) const { return m_formsPerPage[static_cast<std::size_t>(index)]; }
    QCheckBox* FitCheck(int index) const { return m_fit[static_cast<std::size_t>(index)]; }
    QCheckBox* ColourPrintCheck() const { return m_colour; }
    QLabel* BlankLinesLabel() const { return m_blankLinesLabel; }
    QLineEdit* BlankLinesEdit() const;
    kit::UpDown* BlankLinesArrows() const;

    void OnRecapPrintButton(int index);
    void OnAllTeamsToggle();
    // The blank-lines edit lost the focus or its arrows stopped: a value outside 0..PlayersPerWeek beeps and
    // goes back to the previous one.
    void ValidateBlankLines();

protected:
    void CreateControls() override;
    int Init() override;
    void OnCloseBox() override { OnRecapPrintButton(1); }

private:
    int InitRecapPrintForm();
    void FillRecapTeamList();
    void SetBlankLinesField();
    void SetRecapPrintTooltips();

    QCheckBox* m_allTeams = nullptr;
    QListWidget* m_teamList = nullptr;
    std::array<QPushButton*, 3> m_buttons{};
    std::array<QGroupBox*, 3> m_groups{};
    std::array<QRadioButton*, 2> m_orientation{};
    std::array<QRadioButton*, 2> m_formsPerPage{};
    std::array<QCheckBox*, 2> m_fit{};
    QCheckBox* m_colour = nullptr;
    QLabel* m_blankLinesLabel = nullptr;
    kit::NumberField* m_blankLines = nullptr;
    // Entry 0: the Blank Lines field's value, limits and default.
    kit::FormValues m_values;
};

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowRecapPrintForm(QWidget* owner, int modal, int userValue);
