// Start-up's view of the system over Qt and the kit: the single-copy lock, the executable's path, the
// per-user data folder and the main window; and the program's run over Qt.
#pragma once

#include <QString>
#include <functional>

#include "app/startup.h"
#include "kit/single_instance.h"

class QtStartupEnvironment final : public StartupEnvironment {
public:
    // lockPath defaults to the kit's lock in the user's runtime folder.
    explicit QtStartupEnvironment(const QString& lockPath = kit::SingleInstanceLock::DefaultLockPath());

    // Takes the lock, which this copy then holds until it ends.
    int CheckSingleInstance() override;
    std::string ExecutablePath() override;
    std::string UserDataFolder() override;
    void ShowMainForm() override;

private:
    kit::SingleInstanceLock m_lock;
};

class QApplication;

// The program's Qt side, once the application object is made and before the first window: the program's style,
// and the PDF printer told where to suggest its file. The program and the form tests start so.
void PrepareProgramUi();

// The program's run: the Qt application, its Qt side (PrepareProgramUi), the program's services, then start-up.
// watch, when given, sees the application before start-up (the start-up benchmark installs its watcher there).
// Returns the program's exit code.
int RunProgram(int& argc, char** argv, const std::function<void(QApplication&)>& watch = {});
