// Program start-up.
#include "app/startup.h"

#include <filesystem>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_file_path.h"

ApplicationInfo applicationInfo;

void SetApplicationInfo(const std::string& executablePath) {
    WriteTraceLine("SetApplicationInfo");
    const std::filesystem::path path(executablePath);
    applicationInfo.ProductTitle = "The Scorewarden";
    applicationInfo.Description = "The Scorewarden -- Sports Records Management";
    applicationInfo.ProductVersion = {21, 9, 6, 0};
    applicationInfo.FileVersion = {21, 9, 6, 30};
    applicationInfo.ExecutableName = path.filename().string();
    applicationInfo.ExecutableFolder = path.parent_path().string() + "/";
}

namespace {

// The shipped files that belong to the user once copied: the example league's data files and the settings file
// that opens it. Everything else shipped (the sports file, the reference schedules, the help) is the program's own.
bool IsUsersShippedFile(const std::filesystem::path& name) {
    const std::string text = name.string();
    if (text == "SCWARDEN.INI") return true;
    const std::size_t dot = text.rfind('.');
    return dot != std::string::npos && text.size() - dot == 4 && EqualsIgnoringCase(text.substr(dot, 3), ".DT") &&
           text.back() >= '0' && text.back() <= '9';
}

}  // namespace

bool PrepareProgramFolder(const std::string& programFolder, const std::string& shippedFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The first start is the one that finds no program folder, or an empty one.
    const bool firstStart = !fs::exists(programFolder, error) || fs::is_empty(programFolder, error);
    fs::create_directories(programFolder, error);
    if (!fs::is_directory(programFolder, error)) return false;
    const fs::path source(shippedFolder);
    if (!fs::is_directory(source, error)) return true;
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        // The entries lie under source by construction: their relative path is read off the name, without the
        // symbolic-link resolution (several system calls a file) that fs::relative does.
        const fs::path relative = it->path().lexically_relative(source);
        const fs::path target = fs::path(programFolder) / relative;
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            fs::create_directories(target, ignored);
        } else if ((firstStart || !IsUsersShippedFile(relative)) && !fs::exists(target, ignored)) {
            // A user's own copy is never replaced, and what the user deleted of the example league stays deleted.
            // A program file that is missing comes back (a reinstall repairs it); a copy that fails leaves the
            // shipped file missing, which the routine reading it reports.
            fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ignored);
        }
    }
    return true;
}

int InitializeProgram(StartupEnvironment& environment) {
    WriteTraceLine("InitializeProgram");
    if (environment.CheckSingleInstance() == 0) {
        kit::Svc().MessageBox(AlreadyRunningText, "THE SCOREWARDEN", kit::MbOk | kit::MbIconStop | kit::MbSystemModal);
        return 1;
    }
    program.ProgramFolder = environment.UserDataFolder() + "/";
    PrepareProgramFolder(program.ProgramFolder, applicationInfo.ExecutableFolder + "data");
    ResetToStartupDefaults();
    return 0;
}

int ProgramMain(StartupEnvironment& environment) {
    WriteTraceLine("ProgramMain");
    // The rich-edit and grid controls are part of the window kit here: nothing to load, nothing to free.
    SetApplicationInfo(environment.ExecutablePath());
    if (InitializeProgram(environment) == 0) environment.ShowMainForm();
    return 0;
}
