// A print device for the graph tests: a letter page in thousandths of an inch with fixed unprintable strips, which
// records the orientation, the job and every picture drawn (whether its file could be read as a picture then).
#pragma once

#include <QImage>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"
#include "kit/qt_text.h"
#include "support/scripted_services.h"

// Plays the printer for tests and keeps what was sent to it. PrintingServices hands out a new
// RecordingPrintDevice for each successful attachment, and these devices write into the one
// PrintRecord that the services object owns, so the record gathers over several jobs and can still
// be read after a device is destroyed. The other requests pass straight on to the ScriptedServices
// given at construction, held by reference, which therefore has to outlive the wrapper.
struct DrawnPicture {
    QRect Place;
    QSize PictureSize;
};

struct PrintRecord {
    std::vector<bool> Orientations;  // true: portrait
    int JobsBegun = 0;
    int JobsEnded = 0;
    std::vector<DrawnPicture> Pictures;
    // Makes BeginJob return false. The attempt still counts in JobsBegun, so a refused job can be
    // told from one that was not started.
    bool RefuseJob = false;
};

class RecordingPrintDevice final : public kit::PrintDevice {
public:
    explicit RecordingPrintDevice(PrintRecord& record) : m_record(record) {}

    std::string Name() const override { return "Recording printer"; }
    void SetOrientation(bool portrait) override {
        m_portrait = portrait;
        m_record.Orientations.push_back(portrait);
    }
    void SetColourMode(int) override {}
    // The paper size follows m_portrait, so a caller has to set the orientation before measuring:
    // 8500 by 11000 when portrait, 11000 by 8500 otherwise, which is also the state of a new
    // device.
    int PaperWidth() const override { return m_portrait ? 8500 : 11000; }
    int PaperHeight() const override { return m_portrait ? 11000 : 8500; }
    // Opposite strips add up to 500 each way, 250 + 250 and 200 + 300, which leaves 10500 by 8000
    // to draw on in landscape and 8000 by 10500 in portrait.
    kit::PageMargins UnprintableMargins() const override { return {250, 250, 200, 300}; }
    void SelectFont(const std::string&, int, bool) override {}
    int CharacterWidth() const override { return 100; }
    int CharacterHeight() const override { return 167; }
    bool BeginJob() override {
        ++m_record.JobsBegun;
        return !m_record.RefuseJob;
    }
    bool PrintText(const std::string&) override { return true; }
    bool NewLine() override { return true; }
    bool NewPage() override { return true; }
    int CurrentX() const override { return 0; }
    int CurrentY() const override { return 0; }
    bool DrawImage(const std::string& path, int x1, int y1, int x2, int y2) override {
        // The file is read during the call, so the record does not depend on it staying on disk.
        // An unreadable file is recorded too, with an empty size, and makes the call return false.
        const QImage picture(kit::PathToQt(path));
        m_record.Pictures.push_back({QRect(x1, y1, x2 - x1, y2 - y1), picture.size()});
        return !picture.isNull();
    }
    bool EndJob() override {
        ++m_record.JobsEnded;
        return true;
    }

private:
    PrintRecord& m_record;
    bool m_portrait = false;
};

// The scripted services with a printer: AttachPrinter gives a recording device, or none while NoPrinter is set.
class PrintingServices final : public kit::Services {
public:
    explicit PrintingServices(ScriptedServices& scripted) : m_scripted(scripted) {}

    PrintRecord Record;
    bool NoPrinter = false;
    std::vector<std::string> AttachedNames;

    std::unique_ptr<kit::PrintDevice> AttachPrinter(const std::string& name) override {
        // The name is noted before NoPrinter is looked at, so failed attachments are counted as
        // well.
        AttachedNames.push_back(name);
        if (NoPrinter) return nullptr;
        return std::make_unique<RecordingPrintDevice>(Record);
    }

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        return m_scripted.MessageBox(text, caption, style);
    }
    void Beep() override { m_scripted.Beep(); }
    bool InputBox(const std::string& prompt, const std::string& title, std::string& value) override {
        return m_scripted.InputBox(prompt, title, value);
    }
    std::string OpenFileDialog(const kit::FileDialogRequest& request) override {
        return m_scripted.OpenFileDialog(request);
    }
    std::string SaveFileDialog(const kit::FileDialogRequest& request) override {
        return m_scripted.SaveFileDialog(request);
    }
    std::string FolderDialog(const std::string& title, const std::string& initialFolder) override {
        return m_scripted.FolderDialog(title, initialFolder);
    }
    bool PrinterDialog(kit::PrinterSetup& setup) override { return m_scripted.PrinterDialog(setup); }
    std::string DefaultPrinterName() override { return m_scripted.DefaultPrinterName(); }
    void SetProgress(int percent) override { m_scripted.SetProgress(percent); }
    void PumpEvents() override { m_scripted.PumpEvents(); }
    void SetBusyCursor(bool on) override { m_scripted.SetBusyCursor(on); }
    kit::DateTime Now() override { return m_scripted.Now(); }
    double Random() override { return m_scripted.Random(); }
    void Randomize(unsigned seed) override { m_scripted.Randomize(seed); }
    void ShowAwardPopup(const std::string& text) override { m_scripted.ShowAwardPopup(text); }
    bool OpenExternal(const std::string& address) override { return m_scripted.OpenExternal(address); }

private:
    ScriptedServices& m_scripted;
};
