// Form tests run offscreen inside one QApplication, with the program's Qt side as the program has it.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/startup_environment_ui.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    PrepareProgramUi();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
