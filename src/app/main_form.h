// MAINFORM, the program's main window: menu bar, status labels, standings grid, clock and news line.
#pragma once

#include <QDialog>
#include <QTimer>
#include <map>

#include "app/main_window.h"
#include "app/main_window_state.h"

class QAction;
class QLabel;
class QMenuBar;
class QTableWidget;

class MainForm final : public QDialog, public MainWindowView {
    Q_OBJECT
public:
    // Control identifiers.
    enum : int {
        GridId = 1000,
        NewsLineId = 1002,
        DataFilesId = 1003,
        LeagueAverageId = 1004,
        WeekId = 1005,
        SessionId = 1006,
        ClockId = 1007,
        LeagueId = 1008,
    };
    static constexpr int MainTimerId = 1002;
    static constexpr int MainTimerPeriod = 15000;

    // Creates the window and its controls and runs InitMainForm; the timer starts when that succeeds.
    explicit MainForm(QWidget* owner = nullptr);
    ~MainForm() override;

    int InitMainForm();
    void UpdateMainCaption() override;
    void SetMainCaption(const std::string& caption);
    void UpdateMenuState(int state) override;
    void UpdateMenuChecks();
    void FillStandingsGrid() override;
    void LayoutMainWindow(int sizeType, int clientWidth, int clientHeight);
    void OnMainSize();
    void SetMainTooltips();
    void OnMainTimer();
    int OnMainMenuCommand(int commandId);
    // The close box, Alt+F4 and the system menu's Close.
    void OnMainSysCommand();
    // Escape does not end the program: every way out runs the exit step.
    void reject() override;
    // Ends the window's modal run with the close value.
    void CloseForm(int closeValue);

    // For the program's own checks and tests.
    QAction* MenuItem(int id) const;
    QWidget* Control(int id) const;
    QString LabelText(int id) const;
    QTableWidget* Grid() const { return m_grid; }
    const MainMenuStates& MenuStates() const { return m_menuStates; }
    QTimer& Timer() { return m_timer; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMainFormControls();
    void ApplyMenuStates();
    QLabel* AddStatusLabel(int id, const char* text, int x, int y, int width, int height);
    int Scaled(int designerUnits) const;

    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    QTableWidget* m_grid = nullptr;
    std::map<int, QLabel*> m_labels;
    std::map<int, QAction*> m_items;
    MainMenuStates m_menuStates;
    QTimer m_timer;
    int m_gridWidth = 0;
    bool m_closing = false;
};

// Creates the main window and runs it modally until it closes; returns its close value.
int ShowMainForm(QWidget* owner, int modal, int userValue);
