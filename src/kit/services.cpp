// The silent fallback services used before the program or a test installs its own.
#include "kit/services.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include "kit/actions.h"

namespace kit {
namespace {

// Answer that a box gives when its default button is taken.
int DefaultAnswer(unsigned style) {
    const std::vector<int> answers = BoxAnswers(style);
    // The third-button bit is tested first, so it wins when both default bits are set. MbYesNo
    // with MbDefButton2 (0x104) gives index 1 and so IdNo.
    const std::size_t defaultIndex = (style & MbDefButton3) ? 2 : (style & MbDefButton2) ? 1 : 0;
    // A default beyond the last button falls back to the last one: MbOk with MbDefButton3 asks for
    // index 2 of one answer and gets IdOk. BoxAnswers returns at least one answer, so size() - 1
    // cannot wrap.
    return answers[std::min(defaultIndex, answers.size() - 1)];
}

// Input box and dialogs answer as if cancelled, so callers go on without waiting for a user. The
// printer list and AttachPrinter are not overridden: the base class gives an empty list and null.
class SilentServices final : public Services {
public:
    int MessageBox(const std::string&, const std::string&, unsigned style) override { return DefaultAnswer(style); }
    void Beep() override {}
    bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
    std::string OpenFileDialog(const FileDialogRequest&) override { return {}; }
    std::string SaveFileDialog(const FileDialogRequest&) override { return {}; }
    std::string FolderDialog(const std::string&, const std::string&) override { return {}; }
    bool PrinterDialog(PrinterSetup&) override { return false; }
    std::string DefaultPrinterName() override { return {}; }
    void SetProgress(int) override {}
    void PumpEvents() override {}
    void SetBusyCursor(bool) override {}
    DateTime Now() override {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0, while DateTime holds calendar numbers: 100
        // and 0 become 2000 and 1.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    }
    double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void Randomize(unsigned seed) override { m_engine.seed(seed); }
    void ShowAwardPopup(const std::string&) override {}
    bool OpenExternal(const std::string&) override { return false; }

private:
    // The fixed seed makes Random give the same sequence in every run until Randomize is called.
    std::mt19937 m_engine{12345u};
};

SilentServices fallback;
Services* installed = nullptr;
unsigned long notices = 0;
unsigned long refusals = 0;
unsigned long actionsBegun = 0;
// The number of the innermost living ActionScope, 0 when there is none.
unsigned long actionUnderway = 0;

// What Svc() gives: passes every call to the installed services and counts what the user was shown.
class CountingServices final : public Services {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        // Counted before the call, so the count already includes this box while it is still open.
        ++notices;
        return Target().MessageBox(text, caption, style);
    }
    void Beep() override {
        ++notices;
        Target().Beep();
    }
    bool InputBox(const std::string& prompt, const std::string& title, std::string& value) override {
        ++notices;
        return Target().InputBox(prompt, title, value);
    }
    std::string OpenFileDialog(const FileDialogRequest& request) override { return Target().OpenFileDialog(request); }
    std::string SaveFileDialog(const FileDialogRequest& request) override { return Target().SaveFileDialog(request); }
    std::string FolderDialog(const std::string& title, const std::string& initialFolder) override {
        return Target().FolderDialog(title, initialFolder);
    }
    bool PrinterDialog(PrinterSetup& setup) override { return Target().PrinterDialog(setup); }
    std::string DefaultPrinterName() override { return Target().DefaultPrinterName(); }
    std::vector<std::string> InstalledPrinters() override { return Target().InstalledPrinters(); }
    std::unique_ptr<PrintDevice> AttachPrinter(const std::string& name) override {
        return Target().AttachPrinter(name);
    }
    void SetProgress(int percent) override { Target().SetProgress(percent); }
    void PumpEvents() override { Target().PumpEvents(); }
    void SetBusyCursor(bool on) override { Target().SetBusyCursor(on); }
    DateTime Now() override { return Target().Now(); }
    double Random() override { return Target().Random(); }
    void Randomize(unsigned seed) override { Target().Randomize(seed); }
    // Passed on uncounted, like the file, folder and printer dialogs: only message boxes, input
    // boxes and beeps raise the count.
    void ShowAwardPopup(const std::string& text) override { Target().ShowAwardPopup(text); }
    bool OpenExternal(const std::string& address) override { return Target().OpenExternal(address); }

private:
    // Chosen anew at each call, so a reference kept from Svc() follows a later InstallServices.
    static Services& Target() { return installed ? *installed : fallback; }
};

CountingServices counting;

}  // namespace

std::vector<int> BoxAnswers(unsigned style) {
    switch (style & MbButtonMask) {
        case MbOkCancel:
            return {IdOk, IdCancel};
        case MbYesNoCancel:
            return {IdYes, IdNo, IdCancel};
        case MbYesNo:
            return {IdYes, IdNo};
        case MbRetryCancel:
            return {IdRetry, IdCancel};
        // MbOk and any button value not listed above, such as 0x2, get the single OK button.
        default:
            return {IdOk};
    }
}

Services& Svc() {
    return counting;
}

unsigned long NoticesShown() {
    return notices;
}

void NoteSilentRefusal() {
    ++refusals;
}

// The count only grows, so a refusal shows as a difference between two readings.
unsigned long RefusalsNoted() {
    return refusals;
}

unsigned long ActionUnderway() {
    return actionUnderway;
}

// Each scope takes a fresh number and remembers the one it interrupts. If the first scope is 1 and
// one nested in it is 2, 1 is underway again when the inner ends, and the next scope gets 3.
// Scopes must therefore end in the reverse order of their making.
ActionScope::ActionScope() : m_outer(actionUnderway) {
    actionUnderway = ++actionsBegun;
}

ActionScope::~ActionScope() {
    actionUnderway = m_outer;
}

void InstallServices(Services* services) {
    // Only the pointer is kept, so the object must live until another or null is installed.
    installed = services;
}

}  // namespace kit
