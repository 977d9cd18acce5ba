// A stand-in main window for the rules tests: besides what it records, keeps the main menu's states as the
// window's refresh sets them.
#pragma once

#include "app/main_window_state.h"
#include "support/recording_main_window.h"

class MenuRecorder final : public RecordingMainWindow {
public:
    void UpdateMenuState(int state) override {
        RecordingMainWindow::UpdateMenuState(state);
        SetMenuStateTable(States, state);
    }

    bool Greyed(int id) const { return States.at(id).Greyed; }
    int Refreshes() const { return static_cast<int>(MenuStates.size()); }

    MainMenuStates States = InitialMainMenuStates();
};
