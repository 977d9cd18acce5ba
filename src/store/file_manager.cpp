// The league-file commands of the File menu. The league that is open is saved before another one is made or
// opened; Save As copies the record files first and saves the tables under the new name after, so unsaved
// changes are kept; Delete removes only the league's own file names, never a wildcard of the user's text.
#include "store/file_manager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/backup.h"
#include "store/chosen_file.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/save_journal.h"

namespace fs = std::filesystem;

namespace {

const char* const LeagueFilter = "League Files|*.dt0;*.DT0;*.cfg;*.CFG|Old Files|*.cfg;*.CFG";

kit::FileDialogRequest LeagueDialog(const std::string& title) {
    kit::FileDialogRequest request;
    request.Title = title;
    request.Filter = LeagueFilter;
    request.InitialFolder = program.DataPath;
    request.DefaultExtension = "DT0";
    return request;
}

void NewLeague(int& cancelled) {
    kit::FileDialogRequest request = LeagueDialog("Create New League Files");
    // The dialog names a league to create, existing or not: its button says so.
    request.AcceptLabel = "Create";
    const std::string chosen = kit::Svc().OpenFileDialog(request);
    if (chosen.empty()) {
        cancelled = 1;
        return;
    }
    const std::string keptPath = program.DataPath;
    const std::string keptName = program.LeagueFileName;
    std::string path = chosen;
    SplitLeaguePath(path);
    if (LeagueExists(program.DataPath, program.LeagueFileName)) {
        // Yes wipes the league: Enter must not.
        const int answer =
            kit::Svc().MessageBox("Overwrite the existing file with a new file", "WARNING",
                                  kit::MbYesNo | kit::MbIconExclamation | kit::MbDefButton2 | kit::MbTaskModal);
        if (answer != kit::IdYes) {
            cancelled = 1;
            program.DataPath = keptPath;
            program.LeagueFileName = keptName;
            return;
        }
    }
    if (keptName != NoLeagueMarker) {
        program.DataPath = keptPath;
        program.LeagueFileName = keptName;
        SaveAllLeagueFiles();
        path = chosen;
        SplitLeaguePath(path);
    }
    CreateEmptyLeagueFiles();
    OpenLeague();
}

void OpenExisting(int& cancelled) {
    kit::FileDialogRequest request = LeagueDialog("Open Existing League Files");
    RequireChosenFile(request);
    // The open league's own setup file, by its name on disk: the dialog, which matches a name that is not there
    // without regard to case, would otherwise offer another league's file whose name differs only in case.
    if (IsLeagueOpen())
        request.FileName = fs::path(FindFile(program.DataPath, program.LeagueFileName + ".dt0")).filename().string();
    std::string chosen = kit::Svc().OpenFileDialog(request);
    if (chosen.empty()) {
        cancelled = 1;
        return;
    }
    if (IsLeagueOpen()) SaveAllLeagueFiles();
    SplitLeaguePath(chosen);
    OpenLeague();
}

void SaveAs(int& cancelled) {
    const kit::DateTime now = kit::Svc().Now();
    kit::Svc().Randomize(static_cast<unsigned>(now.Hour * 3600 + now.Minute * 60 + now.Second));
    std::string chosen = kit::Svc().SaveFileDialog(SaveAsDialogRequest(OpenLeagueName::Asked));
    if (chosen.empty()) {
        cancelled = 1;
        return;
    }
    const std::string oldFolder = program.DataPath;
    const std::string oldName = program.LeagueFileName;
    std::string newFolder;
    std::string newName;
    SplitChosenPath(chosen, newFolder, newName);
    const bool sameLeague = SameLeagueFile(newFolder, newName, oldFolder, oldName);
    int lastFailure = 0;
    if (!sameLeague && IsLeagueOpen()) {
        kit::Svc().SetBusyCursor(true);
        for (const char* extension : {".DT4", ".DT5", ".DT7", ".DT2"}) {
            const int failure = CopyLeagueFile(oldFolder, oldName + extension, newFolder, newName + extension);
            if (failure != 0) lastFailure = failure;
        }
        // The bracket file is copied only when the old league has one; without one, a bracket file that a league
        // of the new name left behind goes, and that is no failure.
        const int failure = CopyLeagueFile(oldFolder, oldName + ".DT8", newFolder, newName + ".DT8");
        if (failure != 0 && failure != 53) lastFailure = failure;
        kit::Svc().SetBusyCursor(false);
    }
    SplitLeaguePath(chosen);
    // A league that could not be saved under the new name stays open under the name its files have: named after
    // files that were never written, every later save and backup would fail.
    const bool saved = SaveAllLeagueFiles();
    if (!saved) {
        program.DataPath = oldFolder;
        program.LeagueFileName = oldName;
    }
    if (lastFailure != 0) ShowProgramError(lastFailure, "(E03) File Manager");
    if (!saved)
        kit::Svc().MessageBox("The league was not saved as " + kit::PathForText(newName) + " in " +
                                  kit::PathForText(newFolder) + "." + CrLf + CrLf + "It is still open as " +
                                  kit::PathForText(oldName) + " in " + kit::PathForText(oldFolder) + ".",
                              "NOT SAVED", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
}

// Deletes the named files of a folder, each under every spelling of its extension. Gives the last failure, 53
// when none of them existed.
int DeleteNamedFiles(const std::string& folder, const std::vector<std::string>& names) {
    SettleRemovedJournal();
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (std::any_of(names.begin(), names.end(), [&entry](const std::string& n) { return SameFileName(entry, n); }))
            found.push_back(folder + entry);
    }
    int failure = 0;
    bool deleted = false;
    for (const std::string& path : found) {
        if (std::remove(path.c_str()) == 0)
            deleted = true;
        else
            failure = ErrorNumberFromErrno(errno);
    }
    return failure != 0 ? failure : deleted ? 0 : 53;
}

// The league's comma-separated exports that belong to it alone: the averages exports are named from the league
// name's third character on, so another league of the folder whose name ends the same way shares them, and they
// stay.
std::vector<std::string> OwnLeagueFileNames(const std::string& folder, const std::string& name) {
    std::vector<std::string> names = LeagueFileNames(name);
    const std::string tail = name.size() > 2 ? name.substr(2) : std::string();
    bool shared = false;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end && !shared;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        const std::size_t dot = entry.rfind('.');
        if (dot == std::string::npos || !EqualsIgnoringCase(entry.substr(dot), ".DT0")) continue;
        const std::string other = entry.substr(0, dot);
        shared = other != name && (other.size() > 2 ? other.substr(2) : std::string()) == tail;
    }
    if (shared) std::erase_if(names, [](const std::string& n) { return !n.empty() && n[0] == '$'; });
    return names;
}

void DeleteLeague(int& cancelled) {
    kit::Svc().MessageBox(std::string("WARNING: The file delete operation is provided as a convenience to you.") +
                              CrLf + CrLf + "Files that you delete will be lost.",
                          "CAUTION", kit::MbOk | kit::MbIconExclamation);
    kit::FileDialogRequest request = LeagueDialog("SELECT THE SET OF LEAGUE DATA FILES TO DELETE");
    RequireChosenFile(request);
    const std::string chosen = kit::Svc().OpenFileDialog(request);
    if (chosen.empty()) {
        cancelled = 1;
        return;
    }
    std::string folder;
    std::string name;
    SplitChosenPath(chosen, folder, name);
    if (IsLeagueOpen() && SameLeagueFile(folder, name, program.DataPath, program.LeagueFileName)) {
        kit::Svc().MessageBox("You cannot delete the files that you currently have open.", "CANNOT DELETE",
                              kit::MbOk | kit::MbIconStop);
        return;
    }
    int failure = 0;
    if (kit::Svc().MessageBox(
            "Are you sure you want to delete all the data files for the " + kit::PathForText(name) + " league?",
            "CONFIRM FILE DELETION", kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2) == kit::IdYes) {
        // The journal and temporaries of a killed save go first: left behind, they would be carried out over a
        // new league of the same name.
        std::vector<std::string> names = LeagueTemporaryNames(folder, name);
        names.insert(names.begin(), SaveJournalPath("", name));
        for (const std::string& file : OwnLeagueFileNames(folder, name)) names.push_back(file);
        failure = DeleteNamedFiles(folder, names);
    }
    if (kit::Svc().MessageBox("Do you also want to delete the backup files", "BACKUP FILE DELETION",
                              kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2) == kit::IdYes)
        failure = DeleteNamedFiles(folder, LeagueBackupArchiveNames(folder, name));
    if (failure != 0) ShowProgramError(failure, "(E30) File Manager");
}

}  // namespace

kit::FileDialogRequest SaveAsDialogRequest(OpenLeagueName openLeague) {
    kit::FileDialogRequest request = LeagueDialog("Save to New File Name");
    // A name under which a league stands (any of its files, the extension typed in any case) is asked about first.
    AskBeforeReplacingLeague(request, openLeague);
    if (IsLeagueOpen()) {
        const int proposal = 1 + static_cast<int>(kit::Svc().Random() * 99);
        request.FileName = program.DataPath + program.LeagueFileName + " " + std::to_string(proposal) + ".dt0";
    }
    return request;
}

int CopyLeagueFile(const std::string& fromFolder, const std::string& fromName, const std::string& toFolder,
                   const std::string& toName) {
    WriteTraceLine("CopyLeagueFile");
    SettleRemovedJournal();
    const std::string source = FindFile(fromFolder, fromName);
    const std::string target = FindFile(toFolder, toName);
    std::error_code error;
    if (!fs::exists(source, error)) {
        fs::remove(target, error);
        return 53;
    }
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error))
        return ErrorNumberFromErrno(error.value());
    return 0;
}

void RunFileManager(int& mode, int& cancelled) {
    WriteTraceLine("RunFileManager");
    cancelled = 0;
    switch (mode) {
        case FileNew:
            NewLeague(cancelled);
            break;
        case FileOpen:
            OpenExisting(cancelled);
            break;
        case FileSave:
            SaveAllLeagueFiles();
            break;
        case FileSaveAs:
            SaveAs(cancelled);
            break;
        case FileDelete:
            DeleteLeague(cancelled);
            break;
        default:
            break;
    }
}
