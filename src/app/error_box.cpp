// The program error box.
#include "app/error_box.h"

#include <cerrno>

#include "kit/services.h"

// Reports a failure in a box and, after a second, confirming question, hands over to
// ExitProgramHook; while no hook is installed, a confirmed abort simply returns to the caller,
// just as OK does.
std::function<void()> ExitProgramHook;

void ShowProgramError(int errorNumber, const std::string& label) {
    const std::string text = "An error (#" + std::to_string(errorNumber) + ") has occured in the program.\r\n" + label;
    const int answer = kit::Svc().MessageBox(text, "PROGRAM ERROR!", kit::MbOkCancel | kit::MbIconStop);
    if (answer == kit::IdCancel &&
        kit::Svc().MessageBox("Are you sure you want to exit the program?", "ABORT AND EXIT",
                              kit::MbYesNo | kit::MbIconQuestion) == kit::IdYes &&
        ExitProgramHook) {
        ExitProgramHook();
    }
}

int ErrorNumberFromErrno(int errnoValue) {
    switch (errnoValue) {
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
    default:
        // An errno without a case of its own, 0 included, becomes 75.
        return 75;
    }
}
