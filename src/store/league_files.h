// Opening, saving and creating a league: moving the whole league between its files and the tables.
#pragma once

// Opens the league named by DataPath and LeagueFileName; a league that does not read cleanly stays closed.
void OpenLeague();
// Writes the setup, name, current statistics, roster and bulletin files of the open league.
// Returns false when any of them failed (the failure has been reported).
bool SaveAllLeagueFiles();
