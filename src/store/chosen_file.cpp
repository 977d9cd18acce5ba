// The lookups and the replace question of the league's file dialogs.
#include "store/chosen_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/error_box.h"
#include "base/program_base.h"
#include "kit/text_encoding.h"
#include "store/league.h"
#include "store/league_file_path.h"

namespace fs = std::filesystem;

// Splits at the last slash, which stays with the folder: "/a/b/X.DT0" gives "/a/b/" and "X.DT0",
// and a bare name gives an empty folder. The result is the path FindFile returned, or empty once
// the user has been told.
std::string FindChosenFile(const std::string& chosen) {
    const std::size_t slash = chosen.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : chosen.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const std::string found = FindFile(folder, name);
    std::error_code error;
    // With the error code overload a failed lookup gives false instead of throwing, so a folder of
    // that name or an unreadable path also ends in the message.
    if (fs::is_regular_file(found, error)) return found;
    kit::Svc().MessageBox(FindErrorText(FileNotFound) + CrLf + CrLf + "   NAME:  " + kit::PathForText(name) + CrLf +
                              "FOLDER:  " + kit::PathForText(folder),
                          "FILE NOT FOUND", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
    return {};
}

void RequireChosenFile(kit::FileDialogRequest& request) {
    request.FileMustExist = true;
    request.FindChosen = FindChosenFile;
}

// True lets the dialog go on with the chosen name.
bool ConfirmReplacingLeague(const std::string& title, const std::string& chosen, OpenLeagueName openLeague) {
    std::string folder;
    std::string name;
    SplitChosenPath(chosen, folder, name);
    if (openLeague == OpenLeagueName::TakenUnasked && IsLeagueOpen() &&
        SameLeagueFile(folder, name, program.DataPath, program.LeagueFileName))
        return true;
    // The league's file by its name on disk: that is what the user knows the league by, whatever was typed.
    const std::string existing = FindLeagueFile(folder, name);
    if (existing.empty()) return true;
    // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
    const std::string fileName = existing.substr(existing.find_last_of('/') + 1);
    // The second button, No, is the default, so pressing Enter replaces nothing.
    return kit::Svc().MessageBox(kit::PathForText(fileName) + " already exists." + CrLf + "Do you want to replace it?",
                                 title, kit::MbYesNo | kit::MbIconExclamation | kit::MbDefButton2 | kit::MbTaskModal) ==
           kit::IdYes;
}

void AskBeforeReplacingLeague(kit::FileDialogRequest& request, OpenLeagueName openLeague) {
    request.PromptOverwrite = true;
    // The title is copied here, so request.Title must be set before this call; a later change
    // would not reach the question.
    request.ConfirmChosen = [title = request.Title, openLeague](const std::string& chosen) {
        return ConfirmReplacingLeague(title, chosen, openLeague);
    };
}
