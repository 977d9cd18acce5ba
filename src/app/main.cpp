// The program's entry: the Qt application, the program's style and services, then start-up.
#include <QApplication>

#include "app/startup.h"
#include "app/startup_environment_ui.h"
#include "kit/program_style.h"
#include "kit/qt_services.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kit::InstallProgramStyle();
    // The per-user data folder is ~/.local/share/Scorewarden.
    QCoreApplication::setApplicationName("Scorewarden");
    kit::QtServices services;
    kit::InstallServices(&services);
    QtStartupEnvironment environment;
    const int exitCode = ProgramMain(environment);
    kit::InstallServices(nullptr);
    return exitCode;
}
