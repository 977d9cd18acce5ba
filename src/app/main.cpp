// The program's entry: the start-up heap and Qt's code mapped and the font configuration read ahead, the
// program's style, the Qt application, the program's services, then start-up.
#include <QApplication>

#include "app/startup.h"
#include "app/startup_environment_ui.h"
#include "kit/program_style.h"
#include "kit/qt_services.h"
#include "kit/startup_fonts.h"
#include "kit/startup_memory.h"

int main(int argc, char** argv) {
    // The heap's helper then maps the code of the Qt libraries the main thread runs first.
    kit::StartupHeap heap(kit::StartupHeap::DefaultBytes, kit::MapQtStartupCode);
    kit::FontConfigWarmUp fontConfig;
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
