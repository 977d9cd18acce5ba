// Program start-up: the application's identity, the per-user program folder, the single-copy check, the
// tables' start-up values and the main window's run. The system-facing steps come through StartupEnvironment.
#pragma once

#include <array>
#include <string>

// What start-up needs from the system and the window kit.
class StartupEnvironment {
public:
    virtual ~StartupEnvironment() = default;
    // 1 when this copy is the only one running (and now holds the lock until it ends), 0 otherwise.
    virtual int CheckSingleInstance() = 0;
    // Full path of the running executable.
    virtual std::string ExecutablePath() = 0;
    // The per-user application data folder, without a final "/".
    virtual std::string UserDataFolder() = 0;
    // Creates and runs the main window; returns when it has closed.
    virtual void ShowMainForm() = 0;
};

struct ApplicationInfo {
    std::string ProductTitle;
    std::string Description;
    std::array<int, 4> ProductVersion{};
    std::array<int, 4> FileVersion{};
    std::string ExecutableName;
    std::string ExecutableFolder;  // ends with "/"
};
extern ApplicationInfo applicationInfo;

inline constexpr const char* AlreadyRunningText =
    "The program is already running on your computer. Please switch to the program that is running.";

// Runs the program; the result is the process exit code, always 0.
int ProgramMain(StartupEnvironment& environment);
// The start hook: 0 to go on to the main window, 1 when this copy must end at once (another copy runs).
int InitializeProgram(StartupEnvironment& environment);
void SetApplicationInfo(const std::string& executablePath);
// Creates the program folder when missing and copies into it the shipped files from shippedFolder that the user
// does not have: at the first start (no folder, or an empty one) all of them; later the program's own files only,
// never the example league or the settings file again. Returns false when the folder could not be created.
bool PrepareProgramFolder(const std::string& programFolder, const std::string& shippedFolder);
