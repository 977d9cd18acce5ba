// Calls into the main window from code that has no window of its own (opening a league refreshes the caption,
// forms refill the standings). Without a main window they do nothing.
#pragma once

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    virtual void UpdateMainCaption() = 0;
    virtual void UpdateMenuState(int state) = 0;
    virtual void UpdateMenuChecks() = 0;
    virtual void FillStandingsGrid() = 0;
};

// The running main window (not owned); null when none.
void SetMainWindowView(MainWindowView* view);

void UpdateMainCaption();
void UpdateMenuState(int state);
void UpdateMenuChecks();
void FillStandingsGrid();
