// The program's entry: the Qt application, the program's style and services, then start-up (RunProgram).
#include "app/startup_environment_ui.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
