// Start-up's view of the system over Qt and the kit: the single-copy lock, the executable's path, the
// per-user data folder and the main window.
#pragma once

#include <QString>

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
