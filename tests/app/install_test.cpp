// `make install` and `make uninstall` into a private PREFIX: the program with its shipped data and help, the link
// in bin/, the menu entry and the icon, and nothing of them left afterwards; `make run` builds the program alone, and
// a dry run of it runs nothing.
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

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// find() in the checks below.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The trailing blank lets a target be appended directly. With -s and --no-print-directory make
// stays quiet, which the comparisons with an empty output below rely on.
const std::string Make =
    "make -s --no-print-directory -C '" SCOREWARDEN_SOURCE_DIR "' BUILD='" SCOREWARDEN_BUILD_DIR "' ";

}  // namespace

TEST(Install, PutsTheProgramItsFilesMenuEntryAndIconUnderThePrefixAndUninstallTakesThemAway) {
    if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    // The random suffix keeps runs going on at the same time out of one another's folder.
    const fs::path prefix =
        fs::temp_directory_path() / ("scorewarden-install-" + std::to_string(std::random_device{}()));
    // Errors are merged into the output, so a single warning makes it non-empty and stops the test
    // here.
    ASSERT_EQ(RunCommand(Make + "install-files PREFIX='" + prefix.string() + "' 2>&1"), "");

    const fs::path program = prefix / "lib/scorewarden/scorewarden";
    struct stat info {};
    ASSERT_EQ(::stat(program.c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXOTH);
    EXPECT_TRUE(fs::is_symlink(prefix / "bin/scorewarden"));
    // Both sides are resolved, so the link may be relative or absolute.
    EXPECT_EQ(fs::canonical(prefix / "bin/scorewarden"), fs::canonical(program));
    for (const char* shipped :
         {"data/SportsInfo.dat", "data/SCHEDULE.DAT", "data/help/contents.html", "data/Example League.DT0"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "lib/scorewarden" / shipped)) << shipped;
    const std::string entry = ReadText(prefix / "share/applications/scorewarden.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    // The line breaks on both sides pin the whole line; "TryExec=scorewarden" would not match.
    EXPECT_NE(entry.find("\nExec=scorewarden\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=scorewarden\n"), std::string::npos);
    EXPECT_NE(ReadText(prefix / "share/icons/hicolor/scalable/apps/scorewarden.svg").find("<svg"), std::string::npos);

    ASSERT_EQ(RunCommand(Make + "uninstall PREFIX='" + prefix.string() + "' 2>&1"), "");
    // symlink_status looks at the link itself. A plain exists() follows it and would call a
    // dangling bin link gone.
    for (const char* installed : {"lib/scorewarden", "bin/scorewarden", "share/applications/scorewarden.desktop",
                                  "share/icons/hicolor/scalable/apps/scorewarden.svg"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(prefix / installed))) << installed;
    fs::remove_all(prefix);
}

TEST(Install, RunBuildsOnlyTheProgramAndSaysWhenItRunsOnAVirtualScreen) {
    if (std::system("command -v make >/dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    // A dry run runs nothing: every command it could reach leaves a mark when it runs.
    const fs::path tools =
        fs::temp_directory_path() / ("scorewarden-dry-run-" + std::to_string(std::random_device{}()));
    fs::create_directories(tools);
    const fs::path mark = tools / "ran";
    for (const char* tool : {"dpkg-query", "apt-get", "sudo", "cmake", "xvfb-run", "ninja"}) {
        std::ofstream script(tools / tool);
        script << "#!/bin/sh\necho " << tool << " >> '" << mark.string() << "'\n";
        script.close();
        fs::permissions(tools / tool, fs::perms::owner_all);
    }
    // $PATH stands outside the single quotes so that the shell expands it. Both display variables
    // are removed to reach the virtual screen message.
    const std::string dryRun =
        RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY PATH='" + tools.string() + ":'\"$PATH\" " + Make + "-n run 2>&1");
    EXPECT_FALSE(fs::exists(mark)) << ReadText(mark);
    // The one build is the program's.
    std::istringstream lines(dryRun);
    int builds = 0;
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 matches at the start of the line only.
        if (line.rfind("cmake --build ", 0) != 0) continue;
        ++builds;
        EXPECT_NE(line.find(" --target scorewarden"), std::string::npos) << line;
    }
    EXPECT_EQ(builds, 1) << dryRun;
    EXPECT_NE(dryRun.find("No display: Scorewarden runs on a virtual screen"), std::string::npos) << dryRun;
    fs::remove_all(tools);
}
