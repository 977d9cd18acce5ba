// The league-file commands of the File menu: New, Open, Save, Save As and Delete.
#pragma once

#include <string>

#include "kit/services.h"
#include "store/chosen_file.h"

enum FileManagerMode { FileNew = 0, FileOpen = 1, FileSave = 2, FileSaveAs = 3, FileDelete = 4 };

// Runs one command; cancelled is set to 1 when the user cancelled its dialog or refused to overwrite a league.
void RunFileManager(int& mode, int& cancelled);

// The Save As dialog: its title, filters and folder, a proposed name (the open league's name and a number 1..99
// drawn from the generator, which the caller seeds) and the question before it takes a name under which a league
// stands. New Season, which refuses the open league's own name itself, takes that name unasked.
kit::FileDialogRequest SaveAsDialogRequest(OpenLeagueName openLeague);

// Copies one league file (folder + name, found as FindFile finds it) over the other league's file; returns 0
// or the program's error number (53 when the source does not exist). When the source does not exist the
// target's file is removed, so the copy never keeps a file left by another league of the target's name.
int CopyLeagueFile(const std::string& fromFolder, const std::string& fromName, const std::string& toFolder,
                   const std::string& toName);
