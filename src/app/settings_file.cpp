// The settings file SCWARDEN.INI: one "key = value" line per setting, CR LF after each.
#include "app/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/whole_file.h"

namespace {

std::string SettingsFilePath() {
    return program.ProgramFolder + "SCWARDEN.INI";
}

// The settings file's lines, each followed by a carriage return; the lines read before a failure when
// reading fails (reported as "(E01) INI read"); empty when there is no file.
std::string ReadSettingsText() {
    const std::string path = SettingsFilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    std::string bytes;
    bool failed = false;
    int failure = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        failed = true;
        failure = errno;
    } else {
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
        if (std::ferror(file)) {
            failed = true;
            failure = errno;
        }
        std::fclose(file);
    }
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool complete = end != std::string::npos;
        if (!complete) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A last line without its line end is read only when the file was read to its end.
        if (complete || !failed) text += line + '\r';
        start = end + 1;
    }
    if (failed) ShowProgramError(ErrorNumberFromErrno(failure), "(E01) INI read");
    return text;
}

// Whether DataPath + LeagueFileName + ".dt0" exists, its extension in any letter case.
bool LeagueSetupFileExists() {
    const std::filesystem::path setupPath(program.DataPath + program.LeagueFileName + ".dt0");
    const std::string wanted = setupPath.filename().string();
    std::error_code error;
    const std::filesystem::path folder = setupPath.has_parent_path() ? setupPath.parent_path() : ".";
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return false;
    for (const auto& entry : entries) {
        if (!SameFileName(entry.path().filename().string(), wanted)) continue;
        std::error_code typeError;
        if (!entry.is_directory(typeError)) return true;
    }
    return false;
}

bool IsFlagOn(const std::string& value) {
    return LeadingWholeNumberOfText(value) != 0;
}

}  // namespace

std::string FindSettingValue(const std::string& settingsText, const std::string& key, const std::string& defaultValue) {
    WriteTraceLine("FindSettingValue");
    std::size_t start = 0;
    while (start < settingsText.size()) {
        const std::size_t end = settingsText.find('\r', start);
        if (end == std::string::npos) break;
        const std::string line = settingsText.substr(start, end - start);
        const std::size_t equals = line.find(" = ");
        if (equals != std::string::npos && line.compare(0, equals, key) == 0 && equals == key.size())
            return line.substr(equals + 3);
        start = end + 1;
    }
    return defaultValue;
}

void ReadSettingsFile() {
    WriteTraceLine("ReadSettingsFile");
    const std::string text = ReadSettingsText();
    program.DataPath = FindSettingValue(text, "DataPath", program.DataPath);
    // A data folder without a full path (the shipped settings give none) lies in the program folder, never in
    // whatever folder the program happens to be started from.
    if (program.DataPath.empty() || program.DataPath[0] != '/')
        program.DataPath = program.ProgramFolder + program.DataPath;
    program.LeagueFileName = FindSettingValue(text, "LeagueFileName", NoLeagueMarker);
    MigrateOldExtensions();
    // A folder name holding a control character (a NUL cut it short) is damage: refused like a missing folder.
    const bool controlByte = std::any_of(program.DataPath.begin(), program.DataPath.end(),
                                         [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    if (controlByte || !LeagueSetupFileExists()) {
        program.DataPath = program.ProgramFolder;
        program.LeagueFileName = NoLeagueMarker;
    }
    program.AutoBackUp = IsFlagOn(FindSettingValue(text, "AutoBackUp", "1")) ? 1 : 0;
    program.ToolTips = IsFlagOn(FindSettingValue(text, "ToolTips", "1")) ? 1 : 0;
    program.PrintMargins = IsFlagOn(FindSettingValue(text, "PrintMargins", "1")) ? 1 : 0;
    program.AwardPopups = IsFlagOn(FindSettingValue(text, "AwardPopups", "1")) ? 1 : 0;
    program.ProgramTrace = IsFlagOn(FindSettingValue(text, "ProgramTrace", "0")) ? 1 : 0;
    DeleteTraceFile();
    if (program.ProgramTrace != 0) RunSystemReport();
    OpenLeague();
}

void WriteSettingsFile() {
    WriteTraceLine("WriteSettingsFile");
    const auto flag = [](int value) { return std::string(value != 0 ? "1" : "0"); };
    const std::string bytes = "DataPath = " + program.DataPath + CrLf +                //
                              "LeagueFileName = " + program.LeagueFileName + CrLf +    //
                              "AutoBackUp = " + flag(program.AutoBackUp) + CrLf +      //
                              "ToolTips = " + flag(program.ToolTips) + CrLf +          //
                              "PrintMargins = " + flag(program.PrintMargins) + CrLf +  //
                              "AwardPopups = " + flag(program.AwardPopups) + CrLf +    //
                              "ProgramTrace = " + flag(program.ProgramTrace) + CrLf;
    const int failure = ReplaceWholeFile(SettingsFilePath(), bytes);
    if (failure != 0) ShowProgramError(failure, "(E02) INI write");
}
