// The exit step.
#include "app/exit_program.h"

void WriteSettingsFile();
#include "app/trace.h"
#include "store/league.h"

std::function<void()> PromptBackupHook;

bool ExitProgram() {
    if (program.ExitStepStarted != 0) return false;
    program.ExitStepStarted = 1;
    WriteTraceLine("ExitProgram");
    if (IsLeagueOpen() && PromptBackupHook) PromptBackupHook();
    WriteSettingsFile();
    return true;
}
