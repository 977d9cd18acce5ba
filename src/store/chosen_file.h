// What a name chosen in a league's file dialogs stands for: an open dialog takes only a name that some file stands
// under, and a save dialog asks before it takes a name that stands for a league (or a file) already there. Both
// look names up as FindFile does, the extension in either case.
#pragma once

#include <string>

#include "kit/services.h"

// The file that a name chosen in an open dialog stands for, found as FindFile finds it (the extension in either
// case); when no file stands under the name, a message that names what was not found and an empty text.
std::string FindChosenFile(const std::string& chosen);
// Makes an open dialog take only a file that FindChosenFile finds, keeping it open for another name otherwise.
void RequireChosenFile(kit::FileDialogRequest& request);

// Before a save dialog titled title takes chosen: when a league stands under its name (LeagueExists), or the file
// itself exists, asks whether to replace it, No the default. True when nothing is there or the answer is Yes.
bool ConfirmReplacingLeague(const std::string& title, const std::string& chosen);
// Makes a save dialog ask ConfirmReplacingLeague before it takes a name, keeping it open for another on No.
void AskBeforeReplacingLeague(kit::FileDialogRequest& request);
