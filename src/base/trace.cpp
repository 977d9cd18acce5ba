// The program trace file and the system report that may head it.
#include "base/trace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/error_box.h"
#include "base/main_window.h"
#include "base/program_base.h"
#include "kit/text_encoding.h"

namespace {

std::string TraceFilePath() {
    return programBase.DataPath + "SWProgramTrace.txt";
}

}  // namespace

void WriteTraceLine(const char* procedureName) {
    if (programBase.ProgramTrace == 0) return;
    WriteTraceLine(std::string(procedureName));
}

void WriteTraceLine(const std::string& procedureName) {
    if (programBase.ProgramTrace == 0 || procedureName == programBase.LastTracedProcedure) return;
    const int savedErrno = errno;
    programBase.LastTracedProcedure = procedureName;
    const std::string path = TraceFilePath();
    const std::string line = "\"" + procedureName + "\"\r\n";
    bool failed = false;
    int failure = 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        failed = true;
        failure = errno;
    } else {
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            failed = true;
            failure = errno;
        }
        if (std::fclose(file) != 0 && !failed) {
            failed = true;
            failure = errno;
        }
    }
    if (failed) {
        // Switch tracing off before the box: the error box traces itself, and a trace that cannot be
        // written would otherwise show a box for every procedure that follows.
        programBase.ProgramTrace = 0;
        UpdateMenuChecks();
        ShowProgramError(ErrorNumberFromErrno(failure), "Error writing file " + kit::PathForText(path));
    }
    errno = savedErrno;
}

void DeleteTraceFile() {
    WriteTraceLine("DeleteTraceFile");
    std::error_code ignored;
    std::filesystem::remove(TraceFilePath(), ignored);
}

int RunSystemReport() {
    WriteTraceLine("RunSystemReport");
    // The report library exists only on the original platform: it never runs here.
    const int result = 0;
    const std::string logPath = programBase.ProgramFolder + "ScorewardenLOG.TXT";
    std::error_code error;
    if (std::filesystem::is_regular_file(logPath, error)) {
        std::filesystem::copy_file(logPath, TraceFilePath(), std::filesystem::copy_options::overwrite_existing, error);
        WriteTraceLine("===== Start Trace =====");
    }
    return result;
}
