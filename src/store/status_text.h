// The main window's status line, reached from core code while long file work runs
// ("SAVING DATA, PLEASE WAIT", "BACKING UP DATA, PLEASE WAIT").
#pragma once

#include <functional>
#include <string>

void ShowStatusText(const std::string& text);

// Installed by the main window; without it the text goes nowhere.
extern std::function<void(const std::string&)> StatusTextHook;
