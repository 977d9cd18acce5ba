// The award log (.DT7): plain text lines ended by CR LF, no quotes. The first line is
// "SPECIAL AWARDS LOG STARTED ON WEEK <n>", then one "<award> in week <w>." line per award.
#include "store/award_log.h"

#include <cerrno>
#include <cstdio>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_file_path.h"

namespace {

// Writes text to the file opened with mode; the program's error number, 0 on success.
int WriteToFile(const std::string& path, const char* mode, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) return ErrorNumberFromErrno(errno);
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) error = ErrorNumberFromErrno(errno);
    if (std::fclose(file) != 0 && error == 0) error = ErrorNumberFromErrno(errno);
    return error;
}

// The lines of the open batch, not yet written.
bool batchOpen = false;
std::string pendingLines;

void AppendToLog(const std::string& lines) {
    const int error = WriteToFile(LeagueFilePath(".DT7"), "ab", lines);
    if (error != 0) ShowProgramError(error, "(E19) DT7 write");
}

}  // namespace

AwardLogBatch::AwardLogBatch() {
    batchOpen = true;
    SetWorkBeforeErrorBox(FlushAwardLog);
}

AwardLogBatch::~AwardLogBatch() {
    FlushAwardLog();
    SetWorkBeforeErrorBox(nullptr);
    batchOpen = false;
}

void FlushAwardLog() {
    if (pendingLines.empty()) return;
    // Taken out first: a failed write shows an error box, which flushes again.
    const std::string lines = std::move(pendingLines);
    pendingLines.clear();
    AppendToLog(lines);
}

void ShowAwardPopup(const std::string& text) {
    WriteTraceLine("ShowAwardPopup");
    if (program.AwardPopups != 0) kit::Svc().ShowAwardPopup(text);
}

void LogSpecialAward(const std::string& text, int week) {
    WriteTraceLine("LogSpecialAward");
    ShowAwardPopup(text);
    // A positive week is written with a blank in its sign position, a negative one with its minus sign.
    std::string line;
    std::string& target = batchOpen ? pendingLines : line;
    target += text;
    target += week >= 0 ? " in week " : " in week";
    target += std::to_string(week);
    target += ".";
    target += CrLf;
    if (!batchOpen) AppendToLog(line);
}

void StartAwardLog(int week) {
    WriteTraceLine("StartAwardLog");
    const std::string weekText = (week >= 0 ? " " : "") + std::to_string(week);
    const int error = WriteToFile(LeagueFilePath(".DT7"), "wb", "SPECIAL AWARDS LOG STARTED ON WEEK" + weekText + CrLf);
    if (error != 0) ShowProgramError(error, "(E20) DT7 create");
}

void StartAwardLog() {
    WriteTraceLine("StartAwardLog");
    StartAwardLog(league.WeeksProcessed + 1);
}
