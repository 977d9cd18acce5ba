// `make install` and `make uninstall` into a private PREFIX: the program with its shipped data and help, the link
// in bin/, the menu entry and the icon, and nothing of them left afterwards; `make run` builds the program alone.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string Make =
    "make -s --no-print-directory -C '" SCOREWARDEN_SOURCE_DIR "' BUILD='" SCOREWARDEN_BUILD_DIR "' ";

}  // namespace

TEST(Install, PutsTheProgramItsFilesMenuEntryAndIconUnderThePrefixAndUninstallTakesThemAway) {
    if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    const fs::path prefix =
        fs::temp_directory_path() / ("scorewarden-install-" + std::to_string(std::random_device{}()));
    ASSERT_EQ(RunCommand(Make + "install-files PREFIX='" + prefix.string() + "' 2>&1"), "");

    const fs::path program = prefix / "lib/scorewarden/scorewarden";
    struct stat info {};
    ASSERT_EQ(::stat(program.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXOTH);
    EXPECT_TRUE(fs::is_symlink(prefix / "bin/scorewarden"));
    EXPECT_EQ(fs::canonical(prefix / "bin/scorewarden"), fs::canonical(program));
    for (const char* shipped :
         {"data/SportsInfo.dat", "data/SCHEDULE.DAT", "data/help/contents.html", "data/Example League.DT0"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "lib/scorewarden" / shipped)) << shipped;
    const std::string entry = ReadText(prefix / "share/applications/scorewarden.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=scorewarden\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=scorewarden\n"), std::string::npos);
    EXPECT_NE(ReadText(prefix / "share/icons/hicolor/scalable/apps/scorewarden.svg").find("<svg"), std::string::npos);

    ASSERT_EQ(RunCommand(Make + "uninstall PREFIX='" + prefix.string() + "' 2>&1"), "");
    for (const char* installed : {"lib/scorewarden", "bin/scorewarden", "share/applications/scorewarden.desktop",
                                  "share/icons/hicolor/scalable/apps/scorewarden.svg"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(prefix / installed))) << installed;
    fs::remove_all(prefix);
}

TEST(Install, RunBuildsOnlyTheProgramAndSaysWhenItRunsOnAVirtualScreen) {
    // Read from the Makefile itself: a dry run would still run the package check's recursive make.
    const std::string makefile = ReadText(SCOREWARDEN_SOURCE_DIR "/Makefile");
    EXPECT_NE(makefile.find("\nrun: program\n"), std::string::npos);
    const std::size_t program = makefile.find("\nprogram: configure\n");
    ASSERT_NE(program, std::string::npos);
    const std::string recipe = makefile.substr(program, makefile.find("\n\n", program) - program);
    EXPECT_NE(recipe.find("cmake --build $(BUILD) -j $(JOBS) --target scorewarden"), std::string::npos) << recipe;
    const std::size_t run = makefile.find("\nrun: program\n");
    const std::string runRecipe = makefile.substr(run, makefile.find("\n\n", run) - run);
    EXPECT_NE(runRecipe.find("echo \"No display: Scorewarden runs on a virtual screen"), std::string::npos)
        << runRecipe;
}
