// The exit step that every way of ending the program runs: the backup offer and the settings file.
#pragma once

#include <functional>

// Offers (or, with Automatic Backup on, makes) the backup of the open league: PromptBackup unless a test has
// put a stand-in in its place.
extern std::function<void()> PromptBackupHook;

// Runs the exit step once: later calls (an exit chosen in an error box raised by the exit step itself, or the
// close box after File > Exit) do nothing. Returns true when it ran now.
bool ExitProgram();
