// Calls into the main window from code that has no window of its own (opening a league refreshes the caption,
// saving shows its notice on the news line, forms refill the standings, "ABORT AND EXIT" runs the exit step).
// Without a main window they do nothing.
#pragma once

#include <string>

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    virtual void UpdateMainCaption() = 0;
    virtual void UpdateMenuState(int state) = 0;
    virtual void UpdateMenuChecks() = 0;
    virtual void FillStandingsGrid() = 0;
    // Shows a notice on the news line; an empty text puts back what the line showed before the notice.
    virtual void ShowNewsLine(const std::string& text) = 0;
    // The exit step that "ABORT AND EXIT" runs: the window's ExitProgram, then the window closes.
    virtual void AbortAndExit() = 0;
};

// The running main window (not owned); null when none.
void SetMainWindowView(MainWindowView* view);

void UpdateMainCaption();
void UpdateMenuState(int state);
void UpdateMenuChecks();
void FillStandingsGrid();
void ShowNewsLine(const std::string& text);
void AbortAndExit();
