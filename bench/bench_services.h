// Services for benchmarks: the save dialog answers with the report file and every box with OK; the clock is
// fixed, so report runs are repeatable.
#pragma once

#include <string>

#include "kit/services.h"

class BenchServices final : public kit::Services {
public:
    std::string ReportPath;
    int MessageBox(const std::string&, const std::string&, unsigned) override { return kit::IdOk; }
    void Beep() override {}
    bool InputBox(const std::string&, const std::string&, std::string&) override { return false; }
    std::string OpenFileDialog(const kit::FileDialogRequest&) override { return {}; }
    std::string SaveFileDialog(const kit::FileDialogRequest&) override { return ReportPath; }
    std::string FolderDialog(const std::string&, const std::string&) override { return {}; }
    bool PrinterDialog(kit::PrinterSetup&) override { return false; }
    std::string DefaultPrinterName() override { return {}; }
    void SetProgress(int) override {}
    void PumpEvents() override {}
    void SetBusyCursor(bool) override {}
    kit::DateTime Now() override { return {2026, 12, 17, 19, 30, 0}; }
    double Random() override { return 0.5; }
    void Randomize(unsigned) override {}
    void ShowAwardPopup(const std::string&) override {}
    bool OpenExternal(const std::string&) override { return false; }
};
