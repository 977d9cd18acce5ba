// Form tests run offscreen inside one QApplication, with the program's style.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "kit/program_style.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    kit::InstallProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
