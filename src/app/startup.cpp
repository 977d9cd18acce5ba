// Program start-up.
#include "app/startup.h"

#include <filesystem>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"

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

bool PrepareProgramFolder(const std::string& programFolder, const std::string& shippedFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(programFolder, error);
    if (!fs::is_directory(programFolder, error)) return false;
    const fs::path source(shippedFolder);
    if (!fs::is_directory(source, error)) return true;
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        // The entries lie under source by construction: their relative path is read off the name, without the
        // symbolic-link resolution (several system calls a file) that fs::relative does.
        const fs::path target = fs::path(programFolder) / it->path().lexically_relative(source);
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            fs::create_directories(target, ignored);
        } else if (!fs::exists(target, ignored)) {
            // A user's own copy is never replaced; a copy that fails leaves the shipped file missing, which the
            // routine reading it reports.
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
