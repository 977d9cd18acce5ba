// SCHEDFORM, the lanes and schedule form: the lanes in the grid's first row, each week's pairings in a row of its own,
// and buttons that add, insert and drop weeks or apply the reference schedule.
#pragma once

#include <string>
#include <vector>

#include "kit/form.h"
#include "setup/schedule_grid_rules.h"

class QLabel;
class QPushButton;

namespace kit {
class Grid;
}

// The schedule grid's current cell, kept from one opening of the form to the next; (0, 0) at start-up.
struct ScheduleCell {
    int Row = 0;
    int Column = 0;
};
extern ScheduleCell scheduleCurrentCell;

class ScheduleForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 7000;
    enum Button : int { OkButton = 0, AddWeekButton, InsertWeekButton, DropWeekButton, ReferenceButton, CancelButton };

    explicit ScheduleForm(QWidget* owner = nullptr, int user = 0);

    void InitScheduleForm();
    void FillScheduleGrid();
    void ShowScheduleCounts();
    void SaveScheduleGrid();
    void OnScheduleButton(int index);
    // The grid's notification that the cell (row, column) was left for the grid's current cell.
    void OnScheduleCellChanged(int row, int column);
    // The grid's notification that a text was committed into the cell (row, column).
    void OnScheduleCellEdited(int row, int column);

    kit::Grid* ScheduleGrid() const { return m_grid; }
    QLabel* CountLabel(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QLabel* WeekLabel() const { return m_weekLabel; }
    QPushButton* ScheduleButton(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    const ScheduleFormState& State() const { return m_state; }

protected:
    void CreateControls() override;
    int Init() override;
    void OnCloseBox() override { OnScheduleButton(CancelButton); }

private:
    // The remembered current cell becomes the grid's current cell and the entered cell.
    void EnterRememberedCell();
    // The cell rule checks the current cell (its open editor was committed as the action settled the edits).
    void CheckCurrentCell();
    // After a change that wrote the schedule file at once, every league file is saved with it.
    void SaveScheduleStructure();
    void InsertPositionWeekAtCurrentRow();
    void DropWeekAtCurrentRow();
    void ApplyReferenceSchedule();

    QLabel* m_weekLabel = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<QPushButton*> m_buttons;
    kit::Grid* m_grid = nullptr;
    ScheduleFormState m_state;
};

// Runs the form for (owner, modal, user value); its close value (always 0), or -1 when it could not be created.
int ShowScheduleForm(QWidget* owner, int modal, int userValue);
