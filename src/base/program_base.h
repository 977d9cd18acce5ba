// The part of the program-wide state that the base services (trace, program errors) work with. The store's
// Program (store/league.h) extends it; `programBase` is the program's own state, `program`, seen as this part.
#pragma once

#include <cstdint>
#include <string>

struct ProgramBase {
    std::string ProgramFolder;  // ends with "/"
    std::string DataPath;       // ends with "/"
    int32_t ProgramTrace = 0;
    std::string LastTracedProcedure;
    // Set when the exit step has begun, so that a failure inside it never starts it again.
    int32_t ExitStepStarted = 0;
};

// Defined with `program` (store/league.cpp).
extern ProgramBase& programBase;

// The line end of the program's texts and files.
inline constexpr const char* CrLf = "\r\n";
