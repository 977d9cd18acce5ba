// Opening, saving and creating a league: moving the whole league between its files and the tables.
#pragma once

// Opens the league named by DataPath and LeagueFileName; a league that does not read cleanly stays closed.
void OpenLeague();
// Writes the setup, name, current statistics, roster and bulletin files of the open league.
void SaveAllLeagueFiles();
// Renames the open league's files with old extensions (.CFG, .IDS, .STT, .RST, .SEA, .SCR, .MSG, .SPC) to
// .DT0 to .DT7, replacing files that already have the new extension.
void MigrateOldExtensions();
