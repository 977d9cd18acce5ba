// The Makefile's package list: once `make` has installed it, every package reads as installed, so later runs
// never call apt-get again (a virtual package never reads as installed).
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/run_command.h"

TEST(Makefile, EveryPackageItInstallsReadsAsInstalledAfterwards) {
    if (std::system("command -v dpkg-query >/dev/null 2>&1 && command -v make >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "not a Debian system";
    EXPECT_EQ(RunCommand("make -s --no-print-directory -C '" SCOREWARDEN_SOURCE_DIR "' missing-packages 2>&1"), "");
}
