// TEAMGFORM, the teams and players editor: the teams spreadsheet, its summary labels, the editable title of the
// phone column, Add Team, Add Sub, and the one exit path of "OK", "Cancel" and the close box.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "kit/form.h"
#include "setup/teams_grid_edits.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {
class Grid;
}

// The calls of the exit path that open another form or reopen the league: the schedule form (with the main
// window as owner) and the restore of a backup. They are the real ones unless a test has put stand-ins in
// their place.
struct TeamsFormCalls {
    std::function<int(QWidget* owner, int modal, int userValue)> ShowSchedule;
    // True when a backup was restored and the league opened again.
    std::function<bool(int offer)> RestoreBackup;
};
TeamsFormCalls DefaultTeamsFormCalls();
extern TeamsFormCalls teamsFormCalls;

class TeamsForm final : public kit::Form, public TeamsGridView {
public:
    // Grid notifications: a cell's text was changed, the cursor left a cell.
    static constexpr int CellChangedNotification = 1336;
    static constexpr int CellLeftNotification = 1338;
    static constexpr int HelpContext = 4000;

    TeamsForm(QWidget* owner, int user);
    ~TeamsForm() override;

    void CreateTeamsFormControls();
    int InitTeamsForm();
    void OnTeamsFormCommand(int id);
    void OnTeamsButton(int index);
    void OnPhoneLabelEdited();
    void OnTeamsGridNotify(int notification, int row, int column);
    void OnTeamsFormSize(int width, int height);
    void OnTeamsFormClose();
    void ShowTeamsSummary();
    void FillTeamsGrid();
    void OpenScheduleIfTeamsChanged();

    // TeamsGridView over the grid control.
    std::string CellText(int row, int column) const override;
    void SetCellText(int row, int column, const std::string& text) override;
    void HighlightRow(int row, bool on) override;
    void CurrentCell(int& row, int& column) const override;
    void SelectCell(int row, int column) override;
    void LockColumnsForSwap() override;
    void SetupTeamsGrid() override;

    kit::Grid* TeamsGrid() const { return m_grid; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QLabel* SummaryLabel(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QLineEdit* PhoneLabelBox() const { return m_phoneBox; }

protected:
    void CreateControls() override { CreateTeamsFormControls(); }
    int Init() override { return InitTeamsForm(); }
    void OnMenuCommand(int id) override { OnTeamsFormCommand(id); }
    void OnCloseBox() override { OnTeamsFormClose(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Queues a grid notification; one change of a cell reaches the editor once.
    void PostGridNotification(int notification, int row, int column);
    void SetTeamsTooltips();
    // The smallest client that shows the summary row, the phone title, a few rows of the grid and the buttons.
    QSize SmallestTeamsClient() const;

    kit::Grid* m_grid = nullptr;
    std::vector<QPushButton*> m_buttons;
    std::vector<QLabel*> m_labels;
    QLineEdit* m_phoneBox = nullptr;
    struct PendingNotification {
        int Notification;
        int Row;
        int Column;
    };
    std::vector<PendingNotification> m_pending;
    bool m_exiting = false;
    bool m_sized = false;
};

// Runs the form for (owner, modal, user value); its close value (always 0), or -1 when it could not be created.
int ShowTeamsForm(QWidget* owner, int modal, int userValue);
