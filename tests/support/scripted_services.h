// Services for tests: every message, input and file box is answered from a script written before the code
// under test runs, and everything shown is recorded. A box nobody expected fails the test.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/services.h"

struct ShownBox {
    std::string Text;
    std::string Caption;
    unsigned Style = 0;
};

class ScriptedServices final : public kit::Services {
public:
    // Queues the answer to the next message box; when fragment is given, the box's caption or text must hold it.
    void ExpectBox(int answer, std::string fragment = {});
    // Queues the answer to the next input box; cancelled = true answers Cancel.
    void ExpectInput(std::string value, bool cancelled = false);
    // Queues the path that the next file or folder dialog returns (empty = cancelled), and for a file dialog the
    // index of the filter it was left on, which a request that asks for it receives. A name that an open dialog's
    // lookup (FindChosen) does not find, or that a save dialog's question (ConfirmChosen) refuses, keeps the dialog
    // open: the next queued path is its next answer.
    void ExpectFile(std::string path, int filter = 0);
    // The next queued path, for a file dialog put before the user for real (an empty text when none is queued).
    std::string NextFilePath(const std::string& title);
    // When set, every file dialog is put before the user instead (support/real_file_dialogs.h shows Qt's own
    // dialog and types the queued paths into it); called with the request and whether it saves, it gives the path.
    std::function<std::string(const kit::FileDialogRequest& request, bool save)> ShowFileDialog;
    // When set, every message box is also put before the user: called with the box and its scripted answer, it gives
    // the answer the box was closed with (support/real_boxes.h shows Qt's own modal box, which takes the focus).
    std::function<int(const ShownBox& box, int answer)> ShowBox;
    // True when every queued answer was used.
    bool AllUsed() const { return m_boxes.empty() && m_inputs.empty() && m_files.empty(); }

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void Beep() override { ++Beeps; }
    bool InputBox(const std::string& prompt, const std::string& title, std::string& value) override;
    std::string OpenFileDialog(const kit::FileDialogRequest& request) override;
    std::string SaveFileDialog(const kit::FileDialogRequest& request) override;
    std::string FolderDialog(const std::string& title, const std::string& initialFolder) override;
    // Answers with the next queued file as the printer's name (empty = cancelled) and the Printer... answers below.
    bool PrinterDialog(kit::PrinterSetup& setup) override;
    std::string DefaultPrinterName() override {
        ++PrinterLookups;
        return PrinterName;
    }
    std::vector<std::string> InstalledPrinters() override {
        ++PrinterLookups;
        return Printers;
    }
    // The device that PrinterFactory makes for the name; null when there is no factory or it makes none.
    std::unique_ptr<kit::PrintDevice> AttachPrinter(const std::string& name) override;
    void SetProgress(int percent) override { Progress.push_back(percent); }
    void PumpEvents() override { ++Pumps; }
    void SetBusyCursor(bool on) override { BusyCursor = on; }
    kit::DateTime Now() override { return Clock; }
    double Random() override;
    void Randomize(unsigned seed) override { m_seed = seed; }
    void ShowAwardPopup(const std::string& text) override { Popups.push_back(text); }
    bool OpenExternal(const std::string& address) override {
        Opened.push_back(address);
        return OpenExternalResult;
    }

    std::vector<ShownBox> Shown;
    std::vector<kit::FileDialogRequest> FileRequests;
    std::vector<std::string> Popups;
    std::vector<std::string> Opened;
    std::vector<int> Progress;
    int Beeps = 0;
    int Pumps = 0;
    bool BusyCursor = false;
    std::string PrinterName;
    // The printers offered, and the maker of the attached device (form tests install one that prints a real
    // PDF); the names asked for are recorded.
    std::vector<std::string> Printers{kit::PdfPrinterName};
    std::function<std::unique_ptr<kit::PrintDevice>(const std::string& name)> PrinterFactory;
    std::vector<std::string> AttachedPrinters;
    // How often the system's printers were looked up (default name or list).
    int PrinterLookups = 0;
    // The copies, paper and orientation (1 portrait, 0 landscape) that the printer dialog gives on OK; negative
    // or empty leaves the caller's value. The set-ups it was opened with are recorded.
    int PrinterCopies = -1;
    std::string PrinterPaper;
    int PrinterPortrait = -1;
    std::vector<kit::PrinterSetup> PrinterSetups;
    // What OpenExternal answers: false as when no handler could open the link.
    bool OpenExternalResult = true;
    kit::DateTime Clock{2026, 12, 17, 19, 30, 0};
    // The same three under the names the report engine's tests use.
    std::vector<std::string>& PrinterNames = Printers;
    std::function<std::unique_ptr<kit::PrintDevice>(const std::string& name)>& PrinterSource = PrinterFactory;
    std::vector<std::string>& AttachRequests = AttachedPrinters;

private:
    struct BoxAnswer {
        int Answer;
        std::string Fragment;
    };
    struct InputAnswer {
        std::string Value;
        bool Cancelled;
    };
    struct FileAnswer {
        std::string Path;
        int Filter;
    };
    FileAnswer NextFile(const char* kind, const std::string& title);
    // Records a file dialog's request and answers it.
    std::string AnswerFileDialog(const char* kind, const kit::FileDialogRequest& request, bool save);
    // Records a message box and gives the answer the script holds for it.
    int ScriptedAnswer(const std::string& text, const std::string& caption, unsigned style);

    std::deque<BoxAnswer> m_boxes;
    std::deque<InputAnswer> m_inputs;
    std::deque<FileAnswer> m_files;
    unsigned m_seed = 1;
};
