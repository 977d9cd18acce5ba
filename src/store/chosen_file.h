// What a name chosen in a league's file dialogs stands for. An open dialog takes only a name that a file stands
// under, found as FindFile finds it (the extension in either case). A save dialog that writes a league under the
// chosen name asks first when a league stands there: by LeagueExists, the rule that File > New asks by as well.
#pragma once

#include <string>

#include "kit/services.h"

// The file that a name chosen in an open dialog stands for, found as FindFile finds it (the extension in either
// case); when no file stands under the name, a message that names what was not found and an empty text.
std::string FindChosenFile(const std::string& chosen);
// Makes an open dialog take only a file that FindChosenFile finds, keeping it open for another name otherwise.
void RequireChosenFile(kit::FileDialogRequest& request);

// Whether a save dialog asks about the open league's own name as about any other name, or takes it without the
// question (for a caller that refuses that name itself).
enum class OpenLeagueName { Asked, TakenUnasked };
// Before a save dialog titled title takes chosen: when a league stands under its name (LeagueExists), asks whether
// to replace it, naming the league's first file as it is spelt on disk, No the default. True when no league is
// there, when it is the open league taken unasked, or when the answer is Yes.
bool ConfirmReplacingLeague(const std::string& title, const std::string& chosen,
                            OpenLeagueName openLeague = OpenLeagueName::Asked);
// Makes a save dialog ask ConfirmReplacingLeague before it takes a name, keeping it open for another on No.
void AskBeforeReplacingLeague(kit::FileDialogRequest& request, OpenLeagueName openLeague = OpenLeagueName::Asked);
