// A stand-in main window for the rules tests: records the menu items that forms enable or grey.
#pragma once

#include <map>

#include "app/main_window.h"

class MenuRecorder final : public MainWindowView {
public:
    MenuRecorder() { SetMainWindowView(this); }
    ~MenuRecorder() override { SetMainWindowView(nullptr); }
    MenuRecorder(const MenuRecorder&) = delete;
    MenuRecorder& operator=(const MenuRecorder&) = delete;

    void UpdateMainCaption() override {}
    void UpdateMenuState(int) override {}
    void UpdateMenuChecks() override {}
    void FillStandingsGrid() override {}
    void SetMenuItemGreyed(int id, bool greyed) override { Greyed[id] = greyed; }

    // Items set so far: true greyed, false enabled.
    std::map<int, bool> Greyed;
};
