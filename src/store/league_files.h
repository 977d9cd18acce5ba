// Opening, saving and creating a league: moving the whole league between its files and the tables.
#pragma once

#include <functional>
#include <string>

// Opens the league named by DataPath and LeagueFileName; a league that does not read cleanly stays closed.
void OpenLeague();
// Writes the setup, name, current statistics, roster and bulletin files of the open league.
// Returns false when any of them failed (the failure has been reported).
bool SaveAllLeagueFiles();
// Lays down the files of a new, empty league under DataPath and LeagueFileName.
void CreateEmptyLeagueFiles();
// Renames the league's files with the old extensions (.CFG ... .SPC) to .DT0 ... .DT7 where no current file is.
void MigrateOldExtensions();
// DataPath := path up to and including its last "/", LeagueFileName := the rest cut before its first ".".
void SplitLeaguePath(const std::string& path);

// Shows a text on the main window's news line while the work of its scope lasts ("SAVING DATA, PLEASE WAIT").
class NewsLineNotice {
public:
    explicit NewsLineNotice(const std::string& text);
    ~NewsLineNotice();
    NewsLineNotice(const NewsLineNotice&) = delete;
    NewsLineNotice& operator=(const NewsLineNotice&) = delete;
};
