// A stand-in main window for tests of code that calls into it: installed for its lifetime, it records the
// captions, news lines, menu states, check-mark refreshes and exit steps it is asked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/main_window.h"

class RecordingMainWindow : public MainWindowView {
public:
    RecordingMainWindow() { SetMainWindowView(this); }
    ~RecordingMainWindow() override { SetMainWindowView(nullptr); }
    RecordingMainWindow(const RecordingMainWindow&) = delete;
    RecordingMainWindow& operator=(const RecordingMainWindow&) = delete;

    void UpdateMainCaption() override { ++Captions; }
    void UpdateMenuState(int state) override { MenuStates.push_back(state); }
    void UpdateMenuChecks() override { ++MenuCheckUpdates; }
    void FillStandingsGrid() override {}
    void ShowNewsLine(const std::string& text) override { News.push_back(text); }
    void AbortAndExit() override {
        ++Exits;
        if (OnAbortAndExit) OnAbortAndExit();
    }

    int Captions = 0;
    std::vector<int> MenuStates;
    int MenuCheckUpdates = 0;
    std::vector<std::string> News;
    int Exits = 0;
    // What the exit step does besides being counted.
    std::function<void()> OnAbortAndExit;
};
