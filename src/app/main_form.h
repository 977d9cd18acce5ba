// MAINFORM, the program's main window: menu bar, status labels, standings grid, clock and news line.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/main_window_state.h"
#include "base/main_window.h"
#include "kit/form.h"

class QLabel;

namespace kit {
class Grid;
class Timer;
}  // namespace kit

// The Show operations of the forms that the menu opens, each called as (main window, 1, 0). They are the
// forms' own operations unless a test has put stand-ins in their place.
using MenuFormOpener = std::function<int(QWidget* owner, int modal, int userValue)>;
struct MainMenuForms {
    MenuFormOpener About, Parameters, Names, Teams, Schedule, Classes, Sports, ExtraStats, Bulletin;
    MenuFormOpener WeeklyResults, StatEditor, RawScores;
    MenuFormOpener Scoring, SplitSeason, TopAwards, CustomAwards, TeamPrizes;
    MenuFormOpener Reports, Graphs, Brackets;
};
// The forms' own Show operations.
MainMenuForms DefaultMainMenuForms();
extern MainMenuForms mainMenuForms;

class MainForm final : public kit::Form, public MainWindowView {
public:
    // The controls' identifiers.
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

    explicit MainForm(QWidget* owner = nullptr, int user = 0);
    ~MainForm() override;

    int InitMainForm();
    void UpdateMainCaption() override;
    void SetMainCaption(const std::string& caption);
    void UpdateMenuState(int state) override;
    void UpdateMenuChecks() override;
    void FillStandingsGrid() override;
    void ShowNewsLine(const std::string& text) override;
    void AbortAndExit() override;
    void LayoutMainWindow(int sizeType, int clientWidth, int clientHeight);
    void OnMainSize();
    void SetMainTooltips();
    void OnMainTimer();
    int OnMainMenuCommand(int commandId);
    // The close box, Alt+F4 and the system menu's Close.
    void OnMainSysCommand();

    // The control with one of the identifiers above.
    QWidget* MainControl(int id) const;
    std::string LabelText(int id) const;
    kit::Grid* StandingsGrid() const { return m_grid; }
    kit::Timer* MainTimer() const { return m_timer; }
    // The close value of the last form a menu command opened.
    int MenuFormAnswer() const { return m_menuFormAnswer; }

protected:
    void CreateControls() override;
    // Creation: InitMainForm, then the timer starts.
    int Init() override;
    void OnMenuCommand(int id) override { OnMainMenuCommand(id); }
    void OnCloseBox() override { OnMainSysCommand(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Escape, every other form's Cancel, never ends the program.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Opens a form with the main window as owner; its close value goes into m_menuFormAnswer.
    void RunMenuForm(const MenuFormOpener& show);
    void OnWeeklyScoresCommand();
    void OnRecapCommand();
    void OnPrinterSetupCommand();
    void OnProgramUpdateCommand();

    QLabel* AddStatusLabel(int id, const char* text, kit::Place place, unsigned style = kit::StyleNone);
    void ApplyMenuStates();

    kit::Grid* m_grid = nullptr;
    kit::Timer* m_timer = nullptr;
    int m_menuFormAnswer = 0;
    std::map<int, QLabel*> m_labels;
    // What the news line showed before a notice of work in progress took it; empty while none does.
    std::optional<QString> m_newsBeforeNotice;
    MainMenuStates m_menuStates;
    int m_gridWidth = 0;
};

// Creates the main window and runs it modally until it closes; its close value, or -1 when it could not be
// created.
int ShowMainForm(QWidget* owner, int modal, int userValue);
