// Start-up to the main window painted and idle, with the example league, against a bare Qt window: each is a
// fresh process of this executable (the same libraries to load), started in turn; the parent times them from
// start to exit. A child exits at once when its window has painted and the event queue is empty; message boxes
// on the way (the example league's notice) are shown and answered as soon as they are up.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/startup_environment_ui.h"
#include "side_by_side.h"

extern char** environ;

namespace {

// Answers message boxes once they are shown and ends the process once the watched window has painted and
// nothing is left to do.
class UntilPainted : public QObject {
public:
    explicit UntilPainted(bool mainForm) : m_mainForm(mainForm) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) QTimer::singleShot(0, box, &QMessageBox::accept);
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const bool wanted =
                widget && widget->isWindow() && (m_mainForm ? dynamic_cast<MainForm*>(widget) != nullptr : true);
            if (wanted) {
                m_painted = true;
                // The single-copy lock ends with the process, as it does for a program that ends.
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
        }
        return false;
    }

private:
    bool m_mainForm;
    bool m_painted = false;
};

// The program's own start (RunProgram, as app/main.cpp), with the watcher installed.
int RunProgramWatched(int argc, char** argv) {
    UntilPainted until(true);
    return RunProgram(argc, argv, [&until](QApplication& application) { application.installEventFilter(&until); });
}

int RunBare(int argc, char** argv) {
    QApplication application(argc, argv);
    UntilPainted until(false);
    application.installEventFilter(&until);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}

// Wall time of one child from its start to its exit, in milliseconds.
double TimeChild(const std::string& self, const char* mode) {
    std::vector<char*> arguments = {const_cast<char*>(self.c_str()), const_cast<char*>(mode), nullptr};
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    if (::posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--program") return RunProgramWatched(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--bare") return RunBare(argc, argv);

    // The children run offscreen in a home folder of their own, which the first (untimed) start seeds with the
    // shipped files; the shipped files are the build's data folder beside the program.
    const auto home =
        std::filesystem::temp_directory_path() / ("scorewarden-startup-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    // A runtime folder must be the owner's alone, or Qt warns on every start.
    std::filesystem::permissions(home, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::printf("Start-up to the painted main window with the example league, against a bare Qt window\n");
    TimeChild(self, "--program");
    TimeChild(self, "--bare");
    SideBySide times;
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    // A start lasts a tenth of a second, and this machine's starts fall into a fast and a slow group, a fifth
    // apart, for both sides alike: many starts of each steady the medians. The two of a pair start in turn,
    // the program first in one pair and the bare window first in the next.
    for (int i = 0; i < 61; ++i) {
        if (i % 2 == 0) {
            programTimes.push_back(TimeChild(self, "--program"));
            bareTimes.push_back(TimeChild(self, "--bare"));
        } else {
            bareTimes.push_back(TimeChild(self, "--bare"));
            programTimes.push_back(TimeChild(self, "--program"));
        }
    }
    std::sort(programTimes.begin(), programTimes.end());
    std::sort(bareTimes.begin(), bareTimes.end());
    times.ProgramMin = programTimes.front();
    times.ProgramMedian = programTimes[programTimes.size() / 2];
    times.FloorMin = bareTimes.front();
    times.FloorMedian = bareTimes[bareTimes.size() / 2];
    PrintSideBySide("start-up (floor: a bare Qt window)", times, 0, 1.5);
    std::filesystem::remove_all(home);
    return 0;
}
