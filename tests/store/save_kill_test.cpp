// The kill test: a child process saves, backs up, processes a week and edits the roster in a loop and is killed at
// a random moment; after each kill the league must open and every file must come from the same save. The number
// of trials is SCOREWARDEN_KILL_TRIALS (50 by default; `make fuzz` runs 200).
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "kit/services.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/roster_edits.h"
#include "store/whole_file.h"
#include "support/league_fixture.h"
#include "weekly/week_computation.h"

namespace fs = std::filesystem;

namespace {

const char* const ExampleLeague = "Example League";
// The statistics cell of name 0 that carries the save's number.
constexpr int MarkerColumn = 27;

std::string Trimmed(const std::string& text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Marks every file of the next save with its number: the league name (.DT0), name 0 (.DT1), a statistics cell
// (.DT2) and the bulletin (.DT6); an odd save has one substitute more than an even one (.DT0 and .DT3).
void MarkSave(int number, int baseSubs) {
    const int wanted = baseSubs + number % 2;
    while (league.SubCount < wanted) AddSubstitute();
    if (league.SubCount > wanted) league.SubCount = wanted;
    league.LeagueName = "KILL " + std::to_string(number);
    league.NameTable[0] = FixedText("SAVE " + std::to_string(number), 20);
    league.StatTable[0][MarkerColumn] = static_cast<float>(number);
    league.BulletinText = "save " + std::to_string(number);
}

// The child's loop; it never returns normally before the kill.
void KillAfter(long microseconds);

// The child's loop: the kill is armed once the first save is done; it never returns normally before the kill.
[[noreturn]] void SaveForever(int baseSubs, int pipe, long killDelay) {
    kit::InstallServices(nullptr);  // the silent services answer every box
    program.AutoBackUp = 1;
    for (int number = 1; number < 1000000; ++number) {
        if (number % 5 == 0 && league.WeeksProcessed >= 1) ProcessWeekResults(league.WeeksProcessed);
        MarkSave(number, baseSubs);
        SaveAllLeagueFiles();
        if (number % 3 == 0) BackupLeague(league.WeeksProcessed);
        const char done = 1;
        if (::write(pipe, &done, 1) != 1) break;
        if (number == 1) KillAfter(killDelay);
    }
    ::_exit(0);
}

void KillAfter(long microseconds) {
    ::signal(SIGALRM, [](int) { ::raise(SIGKILL); });
    itimerval timer{};
    timer.it_value.tv_sec = microseconds / 1000000;
    timer.it_value.tv_usec = microseconds % 1000000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

class SaveKill : public LeagueTest {
protected:
    void OpenExampleLeague() {
        for (const auto& entry : fs::directory_iterator(std::string(SCOREWARDEN_SOURCE_DIR) + "/data")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(std::string(ExampleLeague) + ".", 0) == 0) fs::copy_file(entry.path(), DataFile(name));
        }
        InstallShippedFile("SportsInfo.dat");
        InstallShippedFile("SCHEDULE.DAT");
        program.LeagueFileName = ExampleLeague;
        OpenLeague();
    }
};

TEST_F(SaveKill, EveryKillLeavesALeagueThatOpensWithTheFilesOfOneSave) {
    const char* trialsText = std::getenv("SCOREWARDEN_KILL_TRIALS");
    const int trials = trialsText != nullptr ? std::atoi(trialsText) : 50;
    // A kill, unlike a power loss, keeps what was written without a sync; the syncs would only make it slow.
    SyncWrittenFile = [](int) { return 0; };
    OpenExampleLeague();
    ASSERT_TRUE(IsLeagueOpen());
    const int baseSubs = league.SubCount;
    MarkSave(0, baseSubs);
    ASSERT_TRUE(SaveAllLeagueFiles());
    const std::string dataPath = program.DataPath;

    std::mt19937 random(20261217);
    int savesSeen = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int pipes[2];
        ASSERT_EQ(::pipe(pipes), 0);
        const long delay = std::uniform_int_distribution<long>(1, 60000)(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipes[0]);
            SaveForever(baseSubs, pipes[1], delay);
        }
        ::close(pipes[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        int saves = 0;
        char buffer[256];
        for (ssize_t got; (got = ::read(pipes[0], buffer, sizeof buffer)) > 0;) saves += static_cast<int>(got);
        ::close(pipes[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "trial " << trial;
        savesSeen += saves;

        ResetToStartupDefaults();
        program.ProgramFolder = ProgramFile("");
        program.DataPath = dataPath;
        program.LeagueFileName = ExampleLeague;
        OpenLeague();
        ASSERT_TRUE(IsLeagueOpen()) << "trial " << trial << " after " << saves << " saves";
        const std::string mark = Trimmed(league.LeagueName).substr(5);
        const int number = std::atoi(mark.c_str());
        SCOPED_TRACE("trial " + std::to_string(trial) + ", save " + mark);
        EXPECT_EQ(Trimmed(league.NameTable[0]), "SAVE " + mark);
        EXPECT_EQ(league.StatTable[0][MarkerColumn], static_cast<float>(number));
        EXPECT_EQ(league.BulletinText.substr(0, 5 + mark.size()), "save " + mark);
        EXPECT_EQ(league.SubCount, baseSubs + number % 2);
        for (const auto& entry : fs::directory_iterator(dataPath)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".swtmp"), std::string::npos) << name;
            EXPECT_NE(name, std::string(ExampleLeague) + ".SWJ");
        }
        // The next trial starts from this state, as the secretary would after the crash.
    }
    SyncWrittenFile = ::fsync;
    EXPECT_GT(savesSeen, trials) << "the kills fall on saves after the first one as well";
}

}  // namespace
