// The program trace: with the option Program Trace on, every procedure writes its name on entry to
// SWProgramTrace.txt in the data folder, skipping consecutive repeats.
#pragma once

#include <string>

void WriteTraceLine(const std::string& procedureName);
