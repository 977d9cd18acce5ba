// The silent fallback services used before the program or a test installs its own.
#include "kit/services.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <vector>

namespace kit {
namespace {

// Answer that a box gives when its default button is taken.
int DefaultAnswer(unsigned style) {
    const std::vector<int> answers = BoxAnswers(style);
    const std::size_t defaultIndex = (style & MbDefButton3) ? 2 : (style & MbDefButton2) ? 1 : 0;
    return answers[std::min(defaultIndex, answers.size() - 1)];
}

class SilentServices final : public Services {
public:
    int MessageBox(const std::string&, const std::string&, unsigned style) override { return DefaultAnswer(style); }
    void Beep() override {}
    bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
    std::string OpenFileDialog(const FileDialogRequest&) override { return {}; }
    std::string SaveFileDialog(const FileDialogRequest&) override { return {}; }
    std::string FolderDialog(const std::string&, const std::string&) override { return {}; }
    bool PrinterDialog(std::string&, int&) override { return false; }
    std::string DefaultPrinterName() override { return {}; }
    void SetProgress(int) override {}
    void PumpEvents() override {}
    void SetBusyCursor(bool) override {}
    DateTime Now() override {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    }
    double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void Randomize(unsigned seed) override { m_engine.seed(seed); }
    void ShowAwardPopup(const std::string&) override {}
    bool OpenExternal(const std::string&) override { return false; }

private:
    std::mt19937 m_engine{12345u};
};

SilentServices fallback;
Services* installed = nullptr;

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
        default:
            return {IdOk};
    }
}

Services& Svc() {
    return installed ? *installed : fallback;
}

void InstallServices(Services* services) {
    installed = services;
}

}  // namespace kit
