// The print device over QPrinter and QPainter: a system printer (CUPS) or "Print to PDF". Device units are the
// printer's dots (its resolution); positions are measured from the top left of the printable area.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"

namespace kit {

// The printers the system offers (through CUPS), followed by "Print to PDF".
std::vector<std::string> SystemPrinterNames();
// The system's default printer, or "Print to PDF" when the system has none.
std::string DefaultPrinter();

// Where the PDF printer's file dialog opens and the file name it suggests (empty for none), asked as a job
// begins: the program says where they come from (SetPdfFileSuggestion). Without one the dialog suggests nothing.
using PdfFileSuggestion = void (*)(std::string& folder, std::string& fileName);
void SetPdfFileSuggestion(PdfFileSuggestion suggestion);

class QtPrintDevice final : public PrintDevice {
public:
    // The named printer; empty is the default printer. Check IsValid: a name the system does not know makes no
    // printer.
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
    int m_x = 0;
    int m_y = 0;
};

}  // namespace kit
