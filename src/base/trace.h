// The program trace: with the option Program Trace on, every procedure writes its name on entry to
// SWProgramTrace.txt in the data folder, skipping consecutive repeats; and the system report that may head it.
#pragma once

#include <string>

// Appends the name as one quoted line while Program Trace is on and the name differs from the last one.
// A failed write is reported once and switches Program Trace off.
void WriteTraceLine(const std::string& procedureName);
// The same for a procedure's literal name; costs one comparison while tracing is off.
void WriteTraceLine(const char* procedureName);
// Deletes the trace file of the data folder; start-up calls it once the settings are read.
void DeleteTraceFile();
// Runs the system report library when there is one (on this system there is none) and puts its log,
// when the program folder holds one, at the head of the trace file. Returns the library's result or 0.
int RunSystemReport();
