// A small league written by the program's own writers, the base the reader fuzz targets open and the source of
// their seeds: two teams of two players, one processed week of two, a bracket of two matches and an award line.
// Fuzzing runs fast on it where a whole example league spends each run on reading files of megabytes.
#pragma once

#include <string>

inline constexpr const char* SmallLeagueName = "Fuzz League";

// Writes the league's files into dataFolder (with its final "/"); programFolder (with its final "/") must hold
// the sports file. False when the written league does not open again.
bool WriteSmallLeague(const std::string& dataFolder, const std::string& programFolder);
