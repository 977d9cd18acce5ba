// The program's services over Qt: message and input boxes, file, folder and printer dialogs, printers, beep,
// progress, event pump, busy cursor, clock, random numbers, award pop-up and the desktop's link handler.
// The boxes are built by the Build... functions so that their look can be checked without running them.
#pragma once

#include <QString>
#include <memory>
#include <random>

#include "kit/services.h"

class QAbstractButton;
class QFileDialog;
class QInputDialog;
class QMessageBox;

namespace kit {

class QtServices final : public Services {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override;
    void Beep() override;
    bool InputBox(const std::string& prompt, const std::string& title, std::string& value) override;
    std::string OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;
    std::string FolderDialog(const std::string& title, const std::string& initialFolder) override;
    // The kit's printer set-up dialog: printer, copies, paper and orientation.
    bool PrinterDialog(PrinterSetup& setup) override;
    // The system's default printer, or "Print to PDF" when the system has none.
    std::string DefaultPrinterName() override;
    std::vector<std::string> InstalledPrinters() override;
    std::unique_ptr<PrintDevice> AttachPrinter(const std::string& name) override;
    void SetProgress(int percent) override;
    void PumpEvents() override;
    // The wait cursor without nesting: on twice and off once leaves the normal cursor.
    void SetBusyCursor(bool on) override;
    DateTime Now() override;
    double Random() override;
    void Randomize(unsigned seed) override;
    // A task-modal information box with the text, the caption "CONGRATULATIONS" and OK.
    void ShowAwardPopup(const std::string& text) override;
    bool OpenExternal(const std::string& address) override;

private:
    std::mt19937 m_engine{std::random_device{}()};
    bool m_busy = false;
};

// The message box for a text, caption and style (buttons, icon, default button, modality).
std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, const std::string& caption, unsigned style);
// The answer (IdOk, IdYes, ...) of a button of a box made by BuildMessageBox; IdCancel for none.
int AnswerOf(const QMessageBox& box, const QAbstractButton* clicked);
std::unique_ptr<QInputDialog> BuildInputBox(const std::string& prompt, const std::string& title,
                                            const std::string& value);
// "Text files|*.txt|All files|*.*" as a Qt name filter: "Text files (*.txt);;All files (*.*)".
QString ConvertFileFilter(const std::string& filter);
// The file name a dialog proposes: the request's, in the case of a file on disk that differs only by case.
QString ProposedFileName(const FileDialogRequest& request);
// The extension that filter pair index of a request's filter names ("PNG" for "*.PNG"); empty when its pattern
// names none or several ("*.*", "*.txt;*.TXT").
std::string FilterExtension(const std::string& filter, int index);
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save);
// The chosen path of a save dialog with the default extension added when the name has none.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace kit
