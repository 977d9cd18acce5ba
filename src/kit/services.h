// The few things core code needs from the user interface and the system: message and input boxes, file
// dialogs, beep, progress, event pump, busy cursor, clock, random numbers and the award pop-up.
// Core code calls kit::Svc(); the program installs the Qt implementation and tests install a scripted one.
// Texts passed here are the program's own single-byte (Windows-1252) texts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"

namespace kit {

// Message box style bits, numbered as the program's message boxes have always been numbered.
enum MessageStyle : unsigned {
    MbOk = 0x0,
    MbOkCancel = 0x1,
    MbYesNoCancel = 0x3,
    MbYesNo = 0x4,
    MbRetryCancel = 0x5,
    MbIconStop = 0x10,
    MbIconQuestion = 0x20,
    MbIconExclamation = 0x30,
    MbIconInformation = 0x40,
    MbDefButton2 = 0x100,
    MbDefButton3 = 0x200,
    MbSystemModal = 0x1000,
    MbTaskModal = 0x2000,
    // The box comes to the foreground (every box does on Qt).
    MbSetForeground = 0x10000,
};
inline constexpr unsigned MbButtonMask = 0xF;
inline constexpr unsigned MbIconMask = 0xF0;

// Answers of a message box.
enum Answer : int { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

// The answers of a box's buttons, in the order the buttons stand (OK; OK, Cancel; Yes, No, Cancel; Yes, No;
// Retry, Cancel).
std::vector<int> BoxAnswers(unsigned style);

struct DateTime {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// A file dialog request. Filter is "Description|*.ext|Description|*.ext2" pairs.
struct FileDialogRequest {
    std::string Title;
    std::string Filter;
    std::string InitialFolder;
    std::string FileName;
    std::string DefaultExtension;
    bool FileMustExist = false;    // open: only a file that exists is taken (see FindChosen)
    bool PromptOverwrite = false;  // save: ask before replacing an existing file
    std::string AcceptLabel;       // the accept button's text when it is not the dialog's own "Open" or "Save"
    // When set, receives the index of the filter (description and pattern pair) the dialog was left on, 0 for the
    // first. A save dialog gives a name typed without an extension the chosen filter's extension when its pattern
    // names one ("*.PNG"), else DefaultExtension.
    int* ChosenFilter = nullptr;
    // With FileMustExist, the program's own lookup of an accepted name: it gives the path of the file that the name
    // stands for (its extension may be spelt on disk in another case), or an empty text when it found none and told
    // the user so; the dialog then stays open for another name. The dialog itself refuses no name that does not
    // exist as typed. Unset, a name must exist as given.
    std::function<std::string(const std::string& chosen)> FindChosen;
    // With PromptOverwrite, the program's own question before a save dialog takes an accepted name (given with the
    // default extension added): true takes the name, false keeps the dialog open for another. Set, it asks in place
    // of the dialog, which knows only the file named as typed and not what else the name stands for.
    std::function<bool(const std::string& chosen)> ConfirmChosen;
};

// The printer set-up: the printer, the copies, the paper and the orientation a job uses.
struct PrinterSetup {
    std::string Name;  // empty: the default printer
    int Copies = 1;
    std::string Paper;  // a paper name ("A4", "Letter"); empty: the printer's own
    bool Portrait = true;
};

class Services {
public:
    virtual ~Services() = default;

    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned style) = 0;
    virtual void Beep() = 0;
    // Returns false when the box was cancelled; value holds the default on entry and the answer on return.
    virtual bool InputBox(const std::string& prompt, const std::string& title, std::string& value) = 0;
    // Return the chosen full path, or an empty text when the dialog was cancelled.
    virtual std::string OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string SaveFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string FolderDialog(const std::string& title, const std::string& initialFolder) = 0;
    // Printer choice and set-up, starting from the set-up given; returns false when cancelled, else the set-up
    // holds what was chosen.
    virtual bool PrinterDialog(PrinterSetup& setup) = 0;
    virtual std::string DefaultPrinterName() = 0;
    // The printers offered: the system's and "Print to PDF". Looked up when asked, never at start-up.
    virtual std::vector<std::string> InstalledPrinters() { return {}; }
    // Attaches the named printer (empty: the default); null when it cannot be attached.
    virtual std::unique_ptr<PrintDevice> AttachPrinter(const std::string& name) {
        (void)name;
        return nullptr;
    }

    virtual void SetProgress(int percent) = 0;
    virtual void PumpEvents() = 0;
    virtual void SetBusyCursor(bool on) = 0;

    virtual DateTime Now() = 0;
    // Uniform in [0, 1).
    virtual double Random() = 0;
    virtual void Randomize(unsigned seed) = 0;

    virtual void ShowAwardPopup(const std::string& text) = 0;
    // Opens a web address or mail link with the desktop's default handler.
    virtual bool OpenExternal(const std::string& address) = 0;
};

// The installed services. Never null: before anything is installed a silent fallback answers.
Services& Svc();
// How many message boxes, input boxes and beeps have reached the user through Svc() so far (kit/actions.h tells a
// refusal of a value from a notice about the form's state).
unsigned long NoticesShown();
// A check that refuses a value without taking it back where it was typed (the old value simply stays) counts the
// refusal here: the action waiting on the settled edits does not run (kit/actions.h), and the settling beeps when
// nothing else reached the user, so no action is held back in silence.
void NoteSilentRefusal();
// Installs services (not owned); null restores the silent fallback.
void InstallServices(Services* services);

}  // namespace kit
