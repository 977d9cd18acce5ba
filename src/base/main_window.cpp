// Calls into the main window from code that has no window of its own.
#include "base/main_window.h"

namespace {
MainWindowView* mainWindow = nullptr;
}

void SetMainWindowView(MainWindowView* view) {
    mainWindow = view;
}

void UpdateMainCaption() {
    if (mainWindow) mainWindow->UpdateMainCaption();
}

void UpdateMenuState(int state) {
    if (mainWindow) mainWindow->UpdateMenuState(state);
}

void UpdateMenuChecks() {
    if (mainWindow) mainWindow->UpdateMenuChecks();
}

void FillStandingsGrid() {
    if (mainWindow) mainWindow->FillStandingsGrid();
}

void ShowNewsLine(const std::string& text) {
    if (mainWindow) mainWindow->ShowNewsLine(text);
}

void AbortAndExit() {
    if (mainWindow) mainWindow->AbortAndExit();
}
