// WEEKLYRESULTSFORM, the weekly results form: entry and processing of the week WeeksProcessed + 1, one team at a
// time, and a read-only view of the weeks already processed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/form.h"
#include "weekly/weekly_results_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kit {
class Grid;
}

class WeeklyResultsForm final : public kit::Form, public WeeklyResultsView {
public:
    static constexpr int HelpContext = 14000;

    explicit WeeklyResultsForm(QWidget* owner = nullptr, int user = 0);
    ~WeeklyResultsForm() override;

    // A notification of the grid as the grid raises it, handled at once (the grid's own signals queue theirs).
    void GridNotify(int code, int row, int column, int value = 0);
    void LayoutWeeklyResultsForm(int sizeType, int clientWidth, int clientHeight);

    kit::Grid* ResultsGrid() const { return m_grid; }
    QCheckBox* ResultsCheck(int index) const { return m_checks[static_cast<std::size_t>(index)]; }
    QLineEdit* ResultsEdit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    kit::ComboBox* ResultsCombo(int index) const { return m_combos[static_cast<std::size_t>(index)]; }
    QPushButton* ResultsButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QLabel* ResultsLabel(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QLabel* SignatureLabel(int index) const { return m_signatures[static_cast<std::size_t>(index)]; }
    QProgressBar* ResultsProgress() const { return m_progress; }

    // WeeklyResultsView
    std::string Cell(int row, int column) const override;
    void SetCell(int row, int column, const std::string& text) override;
    void CurrentCell(int& row, int& column) const override;
    void SetCurrentCell(int row, int column) override;
    void SetNameColumnList(const std::string& items) override;
    int ChosenListItem(int row, int column) const override;
    void SetPlayerRowsEditable(bool editable) override;
    void ResetPlayerRowFormats() override;
    void EnableGrid(bool enabled) override;
    void ShowGrid(bool shown) override;
    void SetupResultsGrid(int team, int extraRows) override;
    bool IsChecked(int index) const override;
    void SetChecked(int index, bool checked) override;
    void EnableCheck(int index, bool enabled) override;
    void SetCheckText(int index, const std::string& text) override;
    void ClearList(int index) override;
    void AddListItem(int index, const std::string& text) override;
    void SelectListItem(int index, int position) override;
    int ListCount(int index) const override;
    std::string ListText(int index) const override;
    std::string EditText(int index) const override;
    void SetEditText(int index, const std::string& text) override;
    void EnableEdit(int index, bool enabled) override;
    void SetLabelText(int index, const std::string& text) override;
    void SetButtonText(int index, const std::string& text) override;
    void EnableButtons(bool enabled) override;
    void ShowProgress() override;
    void SetCaption(const std::string& caption) override;
    void Maximise() override;
    void AddResultsTooltips() override;
    void CloseForm(int value) override { kit::Form::CloseForm(value); }
    void ShowRecapPrintOptions() override;
    void ShowPrintLook(bool printing) override;
    bool SaveFormBitmap(const std::string& path) override;

protected:
    void CreateControls() override;
    int Init() override;
    void OnCloseBox() override;
    // Help > Contents and F1 open the help at the form's context; the controls' own handlers do the rest.
    void OnMenuCommand(int id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The grid's width follows its columns' widths, as far as the window's client allows.
    void FollowGridColumnWidths();
    void FitGridToColumns();
    void CreateWeeklyResultsFormControls();
    // Grid signals are handled after the grid has finished its own work on the event.
    void PostGridNotification(int code, int row, int column, int value);
    // A changed cell (or a clicked flag) waits to be checked.
    bool ChangePending() const;
    // The three total rows: apart from the player rows and never typed into.
    void StyleTotalRows();
    void ApplyColumnFormats();

    struct PendingNotification {
        int Code, Row, Column, Value;
    };

    kit::Grid* m_grid = nullptr;
    std::vector<QCheckBox*> m_checks;
    std::vector<QLineEdit*> m_edits;
    std::vector<kit::ComboBox*> m_combos;
    std::vector<QPushButton*> m_buttons;
    std::vector<QLabel*> m_labels;
    std::vector<QLabel*> m_signatures;
    QProgressBar* m_progress = nullptr;
    std::vector<PendingNotification> m_pending;
    // Cleared as the form is taken down; the grid's reports (callbacks that outlive the form's members) check it.
    std::shared_ptr<bool> m_gridReports = std::make_shared<bool>(true);
    int m_playerRows = 0;
    bool m_printLook = false;
    bool m_gridFitPending = false;
};

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowWeeklyResultsForm(QWidget* owner, int modal, int userValue);
