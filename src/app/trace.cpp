// The program trace file.
#include "app/trace.h"

#include <cerrno>
#include <cstdio>

#include "app/error_box.h"
#include "store/league.h"

// Appends the name, quoted and ended by CR LF, to the trace file, opening and closing the file for
// each line so that no handle stays open between calls.
void WriteTraceLine(const std::string& procedureName) {
    if (program.ProgramTrace == 0 || procedureName == program.LastTracedProcedure) return;
    program.LastTracedProcedure = procedureName;
    const std::string path = program.DataPath + "SWProgramTrace.txt";
    std::FILE* file = std::fopen(path.c_str(), "ab");
    const std::string line = "\"" + procedureName + "\"\r\n";
    if (file == nullptr || std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
        // The number is worked out before fclose, which may change errno.
        const int number = ErrorNumberFromErrno(errno);
        if (file) std::fclose(file);
        ShowProgramError(number, "Error writing file " + path);
        return;
    }
    std::fclose(file);
}
