#include <QString>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "app/startup_environment_ui.h"
#include "support/league_fixture.h"

// Runs start-up without a main window: only the lock is real.
class LockOnlyEnvironment final : public StartupEnvironment {
public:
    explicit LockOnlyEnvironment(const QString& lockPath, std::string userFolder)
        : m_real(lockPath), m_userFolder(std::move(userFolder)) {}
    int CheckSingleInstance() override { return m_real.CheckSingleInstance(); }
    std::string ExecutablePath() override { return m_userFolder + "/../bin/scorewarden"; }
    std::string UserDataFolder() override { return m_userFolder; }
    void ShowMainForm() override { ++MainFormRuns; }
    int MainFormRuns = 0;

private:
    QtStartupEnvironment m_real;
    std::string m_userFolder;
};

using SingleCopy = LeagueTest;

TEST_F(SingleCopy, ASecondCopyIsRefusedWhileTheFirstRunsAndStartsAfterIt) {
    const QString lockPath = QString::fromStdString((m_root / "Scorewarden.lock").string());
    const std::string firstFolder = (m_root / "first").string();
    const std::string secondFolder = (m_root / "second").string();
    auto first = std::make_unique<LockOnlyEnvironment>(lockPath, firstFolder);
    EXPECT_EQ(ProgramMain(*first), 0);
    EXPECT_EQ(first->MainFormRuns, 1);

    // The first copy still runs (holds its lock): the second shows the box once and ends without files.
    LockOnlyEnvironment second(lockPath, secondFolder);
    services.ExpectBox(kit::IdOk, "already running");
    EXPECT_EQ(ProgramMain(second), 0);
    EXPECT_EQ(second.MainFormRuns, 0);
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Caption, "THE SCOREWARDEN");
    EXPECT_FALSE(std::filesystem::exists(secondFolder));
    EXPECT_TRUE(std::filesystem::exists(firstFolder));

    // After the first copy has ended, a new copy starts normally.
    first.reset();
    LockOnlyEnvironment third(lockPath, secondFolder);
    EXPECT_EQ(ProgramMain(third), 0);
    EXPECT_EQ(third.MainFormRuns, 1);
    EXPECT_EQ(services.Shown.size(), 1u);
}
