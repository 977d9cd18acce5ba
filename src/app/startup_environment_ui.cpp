// Start-up's view of the system over Qt and the kit.
#include "app/startup_environment_ui.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "app/main_form.h"
#include "app/trace.h"
#include "kit/qt_text.h"

QtStartupEnvironment::QtStartupEnvironment(const QString& lockPath) : m_lock(lockPath) {}

int QtStartupEnvironment::CheckSingleInstance() {
    WriteTraceLine("CheckSingleInstance");
    return m_lock.TryAcquire() ? 1 : 0;
}

std::string QtStartupEnvironment::ExecutablePath() {
    return kit::PathFromQt(QCoreApplication::applicationFilePath());
}

std::string QtStartupEnvironment::UserDataFolder() {
    return kit::PathFromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void QtStartupEnvironment::ShowMainForm() {
    ::ShowMainForm(nullptr, 1, 0);
}
