// Comma-separated exports for other programs: final averages and the raw scores of every processed week.
#pragma once

#include <string>

enum FinalAveragesKind { AveragesPlayers = 0, AveragesPlayersAndSubs = 1, AveragesTeams = 2 };

// DataPath + "$" + (kind + 1) + the league file name from its third character + ".CSV".
std::string FinalAveragesFilePath(int kind);
void ExportFinalAverages(int& kind);
void ExportRawScores();
