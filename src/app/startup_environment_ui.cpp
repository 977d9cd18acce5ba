// Start-up's view of the system over Qt and the kit.
#include "app/startup_environment_ui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>

#include "app/main_form.h"
#include "base/trace.h"
#include "kit/help_window.h"
#include "kit/program_style.h"
#include "kit/qt_print_device.h"
#include "kit/qt_services.h"
#include "kit/qt_text.h"
#include "store/league.h"
#include "store/league_file_path.h"

// Answers start-up's questions from Qt and the kit, and runs the program around those answers.
// RunProgram makes the application object first, then the style, the name and the services, and
// last a QtStartupEnvironment, which ProgramMain calls back.
QtStartupEnvironment::QtStartupEnvironment(const QString& lockPath) : m_lock(lockPath) {}

int QtStartupEnvironment::CheckSingleInstance() {
    WriteTraceLine("CheckSingleInstance");
    return m_lock.TryAcquire() ? 1 : 0;
}

std::string QtStartupEnvironment::ExecutablePath() {
    return kit::PathFromQt(QCoreApplication::applicationFilePath());
}

// The location contains the application name, so RunProgram sets the name before start-up asks for
// this folder.
std::string QtStartupEnvironment::UserDataFolder() {
    return kit::PathFromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void QtStartupEnvironment::ShowMainForm() {
    // Without the :: the name would find this member, which takes no arguments.
    kit::SetSeededHelpFolder(kit::PathToQt(program.ProgramFolder + "help"));
    ::ShowMainForm(nullptr, 1, 0);
}

void PrepareProgramUi() {
    kit::InstallProgramStyle();
    kit::SetPdfFileSuggestion(SuggestPdfFile);
}

int RunProgram(int& argc, char** argv, const std::function<void(QApplication&)>& watch) {
    QApplication application(argc, argv);
    PrepareProgramUi();
    // The per-user data folder is ~/.local/share/Scorewarden.
    QCoreApplication::setApplicationName("Scorewarden");
    if (watch) watch(application);
    kit::QtServices services;
    kit::InstallServices(&services);
    QtStartupEnvironment environment;
    const int exitCode = ProgramMain(environment);
    // services is a local, so the kit's pointer to it is cleared before it is destroyed.
    kit::InstallServices(nullptr);
    return exitCode;
}
