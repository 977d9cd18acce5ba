/*
 * Stands in for a printer: a device records the calls that act on it in a FakePrinter and keeps
 * only its cursor, font size, output count and unfinished line to itself. Text gathers in that
 * line until NewLine, NewPage or EndJob moves it to the current page. Output calls pass through
 * one counter that can make them fail from a chosen point on. BeginJob must have succeeded before
 * NewLine or NewPage, since they add to the last page.
 */
#include "support/fake_print_device.h"

#include <algorithm>

#include "support/scripted_services.h"

namespace {

class FakePrintDevice final : public kit::PrintDevice {
public:
    explicit FakePrintDevice(FakePrinter& printer) : m_printer(printer) { ++m_printer.Attached; }
    ~FakePrintDevice() override { ++m_printer.Detached; }

    std::string Name() const override { return m_printer.Name; }
    void SetOrientation(bool portrait) override { m_printer.Calls.push_back(portrait ? "Portrait" : "Landscape"); }
    void SetColourMode(int mode) override { m_printer.Calls.push_back("Colour " + std::to_string(mode)); }
    int PaperWidth() const override { return m_printer.PaperWidth; }
    int PaperHeight() const override { return m_printer.PaperHeight; }
    kit::PageMargins UnprintableMargins() const override { return m_printer.Margins; }

    void SelectFont(const std::string& face, int points, bool bold) override {
        m_points = points;
        m_printer.FontSizes.push_back(points);
        m_printer.Calls.push_back("Font " + face + " " + std::to_string(points) + (bold ? " bold" : ""));
    }
    int CharacterWidth() const override { return m_printer.WidthPerPoint * m_points; }
    int CharacterHeight() const override { return m_printer.HeightPerPoint * m_points; }

    bool BeginJob() override {
        m_printer.Calls.push_back("BeginJob");
        if (!m_printer.BeginJobSucceeds) return false;
        // Pages of an earlier job are dropped here, while Calls and FontSizes go on growing.
        m_printer.Pages.assign(1, {});
        m_x = m_y = 0;
        return true;
    }
    bool JobCancelled() const override { return !m_printer.BeginJobSucceeds && m_printer.BeginJobCancelled; }
    bool PrintText(const std::string& text) override {
        // Recorded before the failure check, so Calls also shows the attempt that failed.
        m_printer.Calls.push_back("Text " + text);
        if (!Succeeds()) return false;
        m_line += text;
        // With the default 10 units per point and 10 points, three characters move the cursor by 3
        // x 100 = 300.
        m_x += CharacterWidth() * static_cast<int>(text.size());
        return true;
    }
    bool NewLine() override {
        m_printer.Calls.push_back("NewLine");
        if (!Succeeds()) return false;
        m_printer.Pages.back().push_back(m_line);
        m_line.clear();
        m_x = 0;
        m_y += CharacterHeight();
        return true;
    }
    bool NewPage() override {
        m_printer.Calls.push_back("NewPage");
        if (!Succeeds()) return false;
        // A page break ends an unfinished line, but unlike NewLine it adds no empty one.
        if (!m_line.empty()) m_printer.Pages.back().push_back(m_line);
        m_line.clear();
        m_printer.Pages.emplace_back();
        m_x = m_y = 0;
        return true;
    }
    int CurrentX() const override { return m_x; }
    int CurrentY() const override { return m_y; }
    bool DrawImage(const std::string& path, int, int, int, int) override {
        m_printer.Calls.push_back("Image " + path);
        return Succeeds();
    }
    bool EndJob() override {
        m_printer.Calls.push_back("EndJob");
        // Pages is empty when no job has begun, and back() on an empty vector is undefined.
        if (!m_line.empty() && !m_printer.Pages.empty()) m_printer.Pages.back().push_back(m_line);
        m_line.clear();
        return m_printer.EndJobSucceeds;
    }

private:
    // With FailAfterOutputs = 2 the first two calls pass and the later ones fail, because the
    // count stops at 2. BeginJob does not reset it, so it runs on across the jobs of one device.
    bool Succeeds() {
        if (m_printer.FailAfterOutputs < 0) return true;
        if (m_outputs >= m_printer.FailAfterOutputs) return false;
        ++m_outputs;
        return true;
    }

    FakePrinter& m_printer;
    int m_points = 10;
    int m_x = 0;
    int m_y = 0;
    int m_outputs = 0;
    std::string m_line;
};

}  // namespace

std::unique_ptr<kit::PrintDevice> FakePrinter::Attach() {
    return std::make_unique<FakePrintDevice>(*this);
}

int FakePrinter::Count(const std::string& call) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

std::vector<std::string> FakePrinter::AllLines() const {
    std::vector<std::string> lines;
    for (const auto& page : Pages) lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

void OfficePrinters::Install(ScriptedServices& services) {
    services.Printers = {"Office Laser", "Back Room Inkjet"};
    // The lambda holds this, so the OfficePrinters must outlive the factory's use. Any name other
    // than the inkjet's gets the laser.
    services.PrinterFactory = [this](const std::string& name) {
        return name == "Back Room Inkjet" ? Inkjet.Attach() : Laser.Attach();
    };
}
