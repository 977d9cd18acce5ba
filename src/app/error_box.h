// The program error box through which every file routine reports a failure, and the mapping of system
// errors to the program's error numbers.
#pragma once

#include <functional>
#include <string>

// Shows "PROGRAM ERROR!" for the error number and the failed operation's label. OK goes on; Cancel asks
// whether to leave the program and, on Yes, runs the exit step.
void ShowProgramError(int errorNumber, const std::string& label);

// The program's error number for a system errno value (ENOENT 53, EACCES 70, ...).
int ErrorNumberFromErrno(int errnoValue);

// The exit step that "ABORT AND EXIT" runs; the main window installs it.
extern std::function<void()> ExitProgramHook;
