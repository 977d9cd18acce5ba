// The exit step.
#include "app/exit_program.h"

#include "app/settings_file.h"
#include "base/error_box.h"
#include "base/trace.h"
#include "store/backup.h"
#include "store/league.h"

// Lets BeginExitStep decide whether the exit work runs, then offers a backup of an open league
// before writing the settings.
std::function<void()> PromptBackupHook = PromptBackup;

bool ExitProgram() {
    WriteTraceLine("ExitProgram");
    if (!BeginExitStep()) return false;
    if (IsLeagueOpen() && PromptBackupHook) PromptBackupHook();
    WriteSettingsFile();
    return true;
}
