// Start-up's view of the system over Qt and the kit.
#include "app/startup_environment_ui.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "app/main_form.h"
#include "app/trace.h"

QtStartupEnvironment::QtStartupEnvironment(const QString& lockPath) : m_lock(lockPath) {}

int QtStartupEnvironment::CheckSingleInstance() {
    WriteTraceLine("CheckSingleInstance");
    return m_lock.TryAcquire() ? 1 : 0;
}

std::string QtStartupEnvironment::ExecutablePath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string QtStartupEnvironment::UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void QtStartupEnvironment::ShowMainForm() {
    ::ShowMainForm(nullptr, 1, 0);
}
