// The program error box through which every file routine reports a failure, and the mapping of system
// errors to the program's error numbers.
#pragma once

#include <array>
#include <functional>
#include <string>

struct ErrorTextEntry {
    int Number;
    const char* Text;
};

// The error numbers the file layer reports and their texts; any other number has no text.
extern const std::array<ErrorTextEntry, 31> ErrorTexts;

// The error numbers the file routines report by name.
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int PathFileAccessError = 75;

// The text of an error number, empty when the number has none.
std::string FindErrorText(int errorNumber);
// The text of the program error box for an error number and the failed operation's label.
std::string ProgramErrorText(int errorNumber, const std::string& label);

// Shows "PROGRAM ERROR!" for the error number and the failed operation's label. OK goes on; Cancel asks
// whether to leave the program and, on Yes, runs the exit step (unless it is already running).
void ShowProgramError(int errorNumber, const std::string& label);

// Work to be done before a box that may end the program, set while there is such work (an award log batch
// writes the lines it has gathered); null when there is none.
void SetWorkBeforeErrorBox(void (*work)());

// How many program error boxes have been shown since start: a routine compares it before and after the work it
// delegates to learn whether anything in it failed.
int ReportedProgramErrors();
// The error number of the last program error box shown, 0 before the first.
int LastReportedErrorNumber();

// The program's error number for a system errno value (ENOENT 53, EACCES 70, ...).
int ErrorNumberFromErrno(int errnoValue);

// Marks the exit step as begun. ExitProgram calls it first and returns at once when it answers false: the
// exit step has begun already (a failure inside it answered with "ABORT AND EXIT", or a second close).
bool BeginExitStep();
