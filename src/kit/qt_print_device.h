// The print device over QPrinter and QPainter: a system printer (CUPS) or "Print to PDF". Device units are the
// printer's dots (its resolution); positions are measured from the top left of the printable area.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"

namespace kit {

// The system's printers as the kit sees them: their names and the name of the one the system calls its default
// (empty when it names none).
struct SystemPrinterList {
    std::vector<std::string> Names;
    std::string Default;
};
// Replaces how the system's printers are looked up (tests give fixed lists); an empty function brings back the
// system's own list (Qt's, through CUPS). Looked up when asked, never at start-up.
void SetSystemPrinterLookup(std::function<SystemPrinterList()> lookup);

// The printers offered: the system's, then "Print to PDF".
std::vector<std::string> SystemPrinterNames();
// The system's default printer when the system offers it; otherwise (no printer, or a default that is not among
// the printers) "Print to PDF".
std::string DefaultPrinter();
// The printer a job for the name goes to: the named one while it is offered, else (empty, or a printer that is
// gone) the default.
std::string ResolvePrinterName(const std::string& name);

// The paper names offered for a printer (its own sizes for a system printer, the common sizes for "Print to
// PDF"), and the page size of a paper name (invalid for a name not known).
std::vector<std::string> PaperNames(const std::string& printer);
QPageSize PaperSize(const std::string& paper);

// Where the PDF printer's file dialog opens and the file name it suggests (empty for none), asked as a job
// begins: the program says where they come from (SetPdfFileSuggestion). Without one the dialog suggests nothing.
using PdfFileSuggestion = void (*)(std::string& folder, std::string& fileName);
void SetPdfFileSuggestion(PdfFileSuggestion suggestion);

class QtPrintDevice final : public PrintDevice {
public:
    // The named printer; empty, or a printer the system no longer offers, is the default printer. The page starts
    // with the paper and orientation of the program's printer set-up. Check IsValid.
    explicit QtPrintDevice(const std::string& name);
    ~QtPrintDevice() override;

    bool IsValid() const { return m_valid; }
    // The PDF printer writes here instead of asking when the job starts (tests, and callers that chose the file).
    void SetPdfFile(const std::string& path) { m_pdfFile = path; }
    QPrinter& Printer() { return m_printer; }
    // The job's painter, in device units from the top left of the printable area; active between BeginJob and
    // EndJob (the graphs draw their charts into it).
    QPainter& Painter() { return m_painter; }

    std::string Name() const override { return m_name; }
    void SetPaper(const std::string& paper) override;
    void SetOrientation(bool portrait) override;
    void SetColourMode(int mode) override;
    int PaperWidth() const override;
    int PaperHeight() const override;
    PageMargins UnprintableMargins() const override;
    void SelectFont(const std::string& face, int points, bool bold) override;
    int CharacterWidth() const override;
    int CharacterHeight() const override;
    int TextWidth(const std::string& text) const override;
    bool BeginJob() override;
    bool JobCancelled() const override { return m_cancelled; }
    bool PrintText(const std::string& text) override;
    bool NewLine() override;
    bool NewPage() override;
    int CurrentX() const override { return m_x; }
    int CurrentY() const override { return m_y; }
    bool DrawImage(const std::string& path, int x1, int y1, int x2, int y2) override;
    bool EndJob() override;

private:
    bool IsPdf() const { return m_name == PdfPrinterName; }

    std::string m_name;
    bool m_valid = false;
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    QFont m_font;
    std::string m_pdfFile;
    // Colour mode 1 monochrome, 2 colour: kept here, as a running job cannot change the printer's.
    int m_colourMode = 0;
    bool m_cancelled = false;
    int m_x = 0;
    int m_y = 0;
};

}  // namespace kit
