// A stand-in main window for the rules tests: keeps the main menu's states as the window's refresh sets them.
#pragma once

#include "app/main_window_state.h"
#include "base/main_window.h"

class MenuRecorder final : public MainWindowView {
public:
    MenuRecorder() { SetMainWindowView(this); }
    ~MenuRecorder() override { SetMainWindowView(nullptr); }
    MenuRecorder(const MenuRecorder&) = delete;
    MenuRecorder& operator=(const MenuRecorder&) = delete;

    void UpdateMainCaption() override {}
    void UpdateMenuState(int state) override {
        ++Refreshes;
        SetMenuStateTable(States, state);
    }
    void UpdateMenuChecks() override {}
    void FillStandingsGrid() override {}
    void ShowNewsLine(const std::string&) override {}
    void AbortAndExit() override {}

    bool Greyed(int id) const { return States.at(id).Greyed; }

    MainMenuStates States = InitialMainMenuStates();
    int Refreshes = 0;
};
