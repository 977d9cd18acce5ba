// The league-file commands of the File menu: New, Open, Save, Save As and Delete.
#pragma once

enum FileManagerMode { FileNew = 0, FileOpen = 1, FileSave = 2, FileSaveAs = 3, FileDelete = 4 };

// Runs one command; cancelled is set to 1 when the user cancelled its dialog or refused to overwrite a league.
void RunFileManager(int& mode, int& cancelled);
