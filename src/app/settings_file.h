// The settings file SCWARDEN.INI in the program folder: data folder, open league and the option flags,
// read once at start and written once by the exit step.
#pragma once

#include <string>

// Reads the settings, falls back to the program folder and no league when the named league's setup file is
// gone, deletes the old trace file, runs the system report when tracing is on and opens the league.
void ReadSettingsFile();
// The value of the first line of the settings text whose key, up to its first " = ", is exactly key;
// defaultValue when there is none. Each line of the text ends with a carriage return.
std::string FindSettingValue(const std::string& settingsText, const std::string& key, const std::string& defaultValue);
// Writes every setting anew ("(E02) INI write" on failure); a failure leaves the old file as it was.
void WriteSettingsFile();
