// A printer as the report engine, the recap sheets and the graphs see it: a job of pages in device units,
// text in a chosen font at a current position that moves down line by line, and pictures stretched into
// rectangles. Core code reaches it through kit::Svc().AttachPrinter; the Qt device lives in the kit and tests
// use a fake one with fixed page and character sizes.
#pragma once

#include <string>

namespace kit {

// The name of the printer that is always offered: it writes the job to a PDF file chosen when the job starts.
inline constexpr const char* PdfPrinterName = "Print to PDF";

// Unprintable strips at the page's edges, in device units.
struct PageMargins {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual std::string Name() const = 0;

    // Page set-up; takes effect for the pages that follow. Colour mode 1 is monochrome, 2 colour. A paper is
    // named as in the printer set-up ("A4", "Letter"); an empty or unknown name keeps the printer's own.
    virtual void SetPaper(const std::string& paper) { (void)paper; }
    virtual void SetOrientation(bool portrait) = 0;
    virtual void SetColourMode(int mode) = 0;

    // Geometry of the current page set-up in device units; known before the job starts.
    virtual int PaperWidth() const = 0;
    virtual int PaperHeight() const = 0;
    virtual PageMargins UnprintableMargins() const = 0;

    // Selects a font by face, size in points and weight; character sizes are those of one character of the
    // selected (fixed-pitch) font in device units.
    virtual void SelectFont(const std::string& face, int points, bool bold) = 0;
    virtual int CharacterWidth() const = 0;
    virtual int CharacterHeight() const = 0;
    // The width the text takes in the selected font, in device units.
    virtual int TextWidth(const std::string& text) const { return CharacterWidth() * static_cast<int>(text.size()); }

    // Starts the job; false when it could not start or the user cancelled (the PDF printer asks for its file
    // here). Nothing is output before it.
    virtual bool BeginJob() = 0;
    // True when the last BeginJob failed because the user cancelled it, not because the printer could not print.
    virtual bool JobCancelled() const { return false; }
    // Prints the text (the program's single-byte text) at the current position; x moves past it.
    virtual bool PrintText(const std::string& text) = 0;
    // x back to the left edge of the printable area, y down one line of the selected font.
    virtual bool NewLine() = 0;
    // Ejects the page; the position goes to the top left of the next one.
    virtual bool NewPage() = 0;
    // The current position, measured from the top left corner of the printable area.
    virtual int CurrentX() const = 0;
    virtual int CurrentY() const = 0;
    // Draws the picture file stretched into the rectangle (x1, y1)-(x2, y2) of the printable area.
    virtual bool DrawImage(const std::string& path, int x1, int y1, int x2, int y2) = 0;
    // Ends the job and hands it to the spooler (or finishes the PDF file); false when the job failed.
    virtual bool EndJob() = 0;
};

}  // namespace kit
