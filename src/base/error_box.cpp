// The program error box and the error numbers of system failures.
#include "base/error_box.h"

#include <cerrno>

#include "base/main_window.h"
#include "base/program_base.h"
#include "base/trace.h"
#include "kit/services.h"

// Turns a failure into a numbered message and lets the user carry on or stop the program. A caller
// maps errno with ErrorNumberFromErrno and hands the number and a label to ShowProgramError, which
// looks up the wording in this table through ProgramErrorText and FindErrorText. The way out
// depends on the exit flag that BeginExitStep sets.
const std::array<ErrorTextEntry, 31> ErrorTexts = {{
    {0, "No Error"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript/Pointer out of range"},
    {11, "Division by zero"},
    {24, "Device timeout"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File is open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {69, "Comm error"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {72, "Disk media error"},
    {74, "Rename across disks"},
    {75, "Path/file access error"},
    {76, "Path not found"},
    {98, "Print preview error"},
    {99, "Object error"},
    {241, "Global memory corrupt"},
    {242, "String space corrupt"},
}};

// A number that is not in the table gives an empty string, which ProgramErrorText replaces with
// its general wording.
std::string FindErrorText(int errorNumber) {
    WriteTraceLine("FindErrorText");
    for (const ErrorTextEntry& entry : ErrorTexts)
        if (entry.Number == errorNumber) return entry.Text;
    return {};
}

// For 53 the message says "(# 53)" and "File not found"; a negative number such as -1 appears as
// "(#-1)". An empty label drops the sentence about the source.
std::string ProgramErrorText(int errorNumber, const std::string& label) {
    WriteTraceLine("ProgramErrorText");
    // A number joined into a message has one leading blank when it is not negative.
    const std::string number = (errorNumber >= 0 ? " " : "") + std::to_string(errorNumber);
    std::string errorText = FindErrorText(errorNumber);
    const auto first = errorText.find_first_not_of(' ');
    // The test for npos covers a text that is empty or all blanks, where there is no first
    // character to cut from.
    errorText = first == std::string::npos ? "" : errorText.substr(first, errorText.find_last_not_of(' ') - first + 1);
    if (errorText.empty()) errorText = "Computer System Error";

    std::string text = "An error (#" + number + ") has occured in the program. The error is described as:" + CrLf +
                       CrLf + errorText + CrLf + CrLf;
    if (!label.empty()) text += "The source of the error is reported to be: " + label + CrLf + CrLf;
    text += std::string("Try clicking OK to see if the error clears up or click Cancel to stop the program.") + CrLf +
            CrLf + "If the error repeats, please contact the author for help. " +
            "If you do contact the author, it will be helpful to have the error number and the source of the error.";
    return text;
}

namespace {
int reportedErrors = 0;
int lastReportedNumber = 0;
void (*workBeforeBox)() = nullptr;
}  // namespace

// There is one slot: a later call replaces the earlier function, and a null pointer switches the
// step off.
void SetWorkBeforeErrorBox(void (*work)()) {
    workBeforeBox = work;
}

int ReportedProgramErrors() {
    return reportedErrors;
}

int LastReportedErrorNumber() {
    return lastReportedNumber;
}

// Returns to the caller unless the user picks Cancel and then Yes, so callers must be able to go
// on after a reported error.
void ShowProgramError(int errorNumber, const std::string& label) {
    WriteTraceLine("ShowProgramError");
    ++reportedErrors;
    // Count and number are recorded before any box opens, so they include errors the user
    // dismisses with OK.
    lastReportedNumber = errorNumber;
    // The box may end the program: work that waits to be done (award lines gathered for the log) is done first.
    if (workBeforeBox) workBeforeBox();
    const std::string text = ProgramErrorText(errorNumber, label);
    if (kit::Svc().MessageBox(text, "PROGRAM ERROR!", kit::MbOkCancel | kit::MbIconStop | kit::MbTaskModal) !=
        kit::IdCancel)
        return;
    if (kit::Svc().MessageBox("Are you sure you want to exit the program?", "ABORT AND EXIT",
                              kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal) != kit::IdYes)
        return;
    // Inside the exit step the step that is running finishes and closes the window itself.
    if (programBase.ExitStepStarted == 0) AbortAndExit();
}

// Only the first call gets true. The flag is not cleared here, so later calls get false, and
// ShowProgramError no longer calls AbortAndExit once it is set.
bool BeginExitStep() {
    WriteTraceLine("BeginExitStep");
    if (programBase.ExitStepStarted != 0) return false;
    programBase.ExitStepStarted = 1;
    return true;
}

// The results are numbers from ErrorTexts, so each has its own wording in the box.
int ErrorNumberFromErrno(int errnoValue) {
    WriteTraceLine("ErrorNumberFromErrno");
    switch (errnoValue) {
        // A missing folder in the path also sets ENOENT and so reads "File not found"; 76 is given
        // only for ENOTDIR.
        case ENOENT:
            return 53;
        case EACCES:
        case EPERM:
        case EROFS:
            return 70;
        case ENOSPC:
            return 61;
        case EEXIST:
            return 58;
        case EIO:
            return 57;
        case EMFILE:
            return 67;
        case ENOTDIR:
            return 76;
        // Any other value, 0 included, becomes 75, so a failure is never shown as "No Error".
        default:
            return 75;
    }
}
