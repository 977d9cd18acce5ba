// The report output engine. Every report is a stream of fixed-pitch text lines that a generator composes and
// hands to the engine, which sends each line to the report form's view (the screen), the printer or a text file,
// counts lines and pages, fits the printer font to the report's width and drives a whole run (RunReport).
//
// Writing a generator (a `void()` function registered with RegisterReportGenerator):
//  1. At its start it sets reportEngine.ReportPageCount (to 1, or to 0 followed by StartNewPage), sets
//     reportEngine.ReportWidth to its body width and calls FitPrinterFont(ReportWidth). While it works it shows the
//     wait cursor (BusyCursorOn/Off) and, when it has one, the form's progress bar (ShowReportProgress, moved with
//     kit::Svc().SetProgress).
//  2. Every line goes through the generator's own line routine: when ReportLineCount is 0 it first prints the
//     page header (and sets ReportHasOutput to 1); then PrintReportLine (an empty line is skipped) and
//     PrintBlankLines for the blank lines asked for.
//  3. StartNewPage where a section must begin on a new page; the printer's own page breaks come from the engine.
//  4. Lines begin with MarginText (FittedMarginText for lines laid out in the fitted font); copies of
//     BlankLineTemplate (or BuildBlankLineTemplate) place fields at fixed columns.
//  5. It never opens or closes the destination: RunReport does both, and runs it once per printed copy; each copy
//     after the first starts on a new sheet with its header.
//  6. Statistics: RunReport keeps a copy of league.StatTable taken when the run starts and puts it back when the
//     run ends, so a generator may load another session's table with ReadSessionStatistics (or read it into a
//     table of its own) without losing unsaved changes of the current one; RestoreReportStatistics brings the
//     run's table back in the middle of a run. The current session is never re-read from disk.
//  7. After a write failure (shown once, by the engine) the run stops: further lines are dropped and no further
//     copy runs; a long generator may test ReportOutputStopped to leave early. Today's date is kit::Svc().Now().
//  8. It asks with FitPrinterFont the width it prints: a line wider than the width asked does not fit the paper.
//     As a safety net, on paper each copy is gathered before it is printed; when a line (trailing blanks aside)
//     is wider than the printable width, every width whose fit printed such a line is widened to what its widest
//     line needs, and the copy runs again (questions asked with AskReportQuestion keep their answers); the widths
//     asked and BlankLineTemplate stay as they are, so the lines keep their text. The text file and the view never
//     change.
//
// The report form installs its view with OpenReportEngine when it opens and removes it with CloseReportEngine;
// without a view the engine works all the same (screen text in ScreenReportText only, Bold and Margin off).
// The destination, copies, printer name and report type are program.PrintToPrinter, PrintToFile, PrintCopies,
// PrinterName and ReportType; the copy being printed is program.CopyCounter. Texts are the program's
// single-byte (Windows-1252) texts; the text file is written in UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"
#include "kit/services.h"

// The engine's process-wide state; nothing of it is stored in a file.
struct ReportEngine {
    int32_t ReportLineCount = 0;    // lines on the current page; 0: the next line needs a page header
    int32_t ReportPageCount = 0;    // pages begun in the current report (set by the generator, shown by headers)
    int32_t ReportWidth = 65;       // body width in characters of the current report
    int32_t HeaderWidth = 65;       // width to which page headers fit the font
    int32_t BaseFontSize = 10;      // reference size in points
    int32_t ReportFontSize = 10;    // printer font size chosen by the last fit (BaseFontSize off the printer)
    float FittedFontSize = 10;      // the same as a real number
    std::string MarginText;         // ten blanks on the printer with the Margin option on, else empty
    int32_t MarginWidth = 0;        // length of MarginText
    int32_t FittedMarginWidth = 0;  // the margin in characters of the fitted font; 0 off the printer
    std::string FittedMarginText;   // FittedMarginWidth blanks
    std::string BlankLineTemplate;  // FittedMarginWidth + width blanks, built by the last fit
    int32_t ReportHasOutput = 0;    // set by a page header; still 0 after a run: nothing was reported
    std::string ScreenReportText;   // the whole on-screen report, every line followed by CR LF
    std::string PrintFileName;      // path of the text file of a print-to-file run (empty after a failed open)
    int32_t PagingAnswer = 0;       // the paging question: 0 not asked, 6 Yes (conserve paper), 7 No
    int32_t PaperWidth = 0;         // printer page in device units
    int32_t PaperHeight = 0;
    kit::PageMargins PrinterMargins;  // unprintable left, right, top and bottom strips
    int32_t PrintableWidth = 0;       // PaperWidth - left - right
    int32_t PageHeight = 0;           // PaperHeight - top - bottom
    int32_t LineHeight = 0;           // height of one character of the current printer font
};

extern ReportEngine reportEngine;

// Start-up values of the engine's state; ends a job left open, detaches the printer, closes the text file and
// removes the view. Generators stay registered.
void ResetReportEngine();

// The report form as the engine sees it.
class ReportView {
public:
    virtual ~ReportView() = default;
    // Appends text (lines ended by CR LF) to the view RichEdit1 and shows it at once.
    virtual void AppendReportText(const std::string& text) = 0;
    virtual void ClearReportText() = 0;
    virtual void SetReportCaption(const std::string& caption) = 0;
    // Shows the "In Progress" label (painted at once) or hides it.
    virtual void ShowInProgress(bool shown) = 0;
    // Shows or hides the form's progress bar.
    virtual void ShowProgressBar(bool shown) = 0;
    // The Bold and Margin options of the printer.
    virtual bool BoldChecked() const = 0;
    virtual bool MarginChecked() const = 0;
    // The destination went from the printer to the screen (nothing could be printed): the form shows Screen.
    virtual void ShowScreenDestination() {}
    // A run to the screen has ended: the view shows the report from its first line.
    virtual void ShowReportStart() {}
};

// Installs the view (not owned); null removes it.
void InstallReportView(ReportView* view);
ReportView* InstalledReportView();

// Report types and generators. Types 1..19; 15 has no report.
using ReportGenerator = std::function<void()>;
// Puts the generator in the table for the type (replacing one there); 15 and a type outside 1..19 are ignored.
void RegisterReportGenerator(int reportType, ReportGenerator generator);
// Empties the table.
void ClearReportGenerators();
// The title of a report type ("Weekly Standing Sheet", the sport's word + " Schedule", ...); empty for 15 and
// any type without a report.
std::string ReportTitle(int reportType);

// Operations that generators call.
// Writes the whole line (margin included) to the destination, then CountReportLine.
void PrintReportLine(const std::string& text);
// Writes up to n blank lines (MarginText on paper and in a file); stops early when a new page began.
void PrintBlankLines(int n);
// Counts a line; on the printer starts a new page when fewer than two lines of room are left.
void CountReportLine();
// Ends the current page: a form-feed line in a file, on the printer two blank lines (conserving paper, with room)
// or an ejected page; nothing when the page count becomes 1 or less, nor on the screen. ReportLineCount := 0.
void StartNewPage();
// On paper the lines that follow begin a new sheet, without a page header; false (nothing done) when the report
// is not being printed on paper.
bool EjectReportSheet();
// Chooses and selects the printer font for the width (off the printer: BaseFontSize); sets the margin texts and
// BlankLineTemplate.
void FitPrinterFont(int width);
// ReportFontSize := BaseFontSize; the printer keeps the font of the last fit.
void ResetFontSize();
// BlankLineTemplate when it holds at least width + margin characters, else that many blanks; the margin is the
// longer of MarginWidth and FittedMarginWidth.
std::string BuildBlankLineTemplate(int width);
// Shows or hides the report form's progress bar.
void ShowReportProgress(bool shown);
// A generator's start and end: for the life of the object the wait cursor is on and, when the generator has one,
// the progress bar is shown (at 0); at the start ReportPageCount := pageCount, ReportWidth := width and the font
// is fitted to it. The bar is hidden and the cursor turned off on every exit.
class ReportGeneratorRun {
public:
    ReportGeneratorRun(int pageCount, int width, bool progressBar);
    ~ReportGeneratorRun();
    ReportGeneratorRun(const ReportGeneratorRun&) = delete;
    ReportGeneratorRun& operator=(const ReportGeneratorRun&) = delete;

private:
    bool m_progressBar;
};
// The lines a text makes on paper: on the printer a text with line ends inside (CR LF, LF or CR) is broken into
// its lines, each after the first led by the margin the text begins with; elsewhere the text itself, whose line
// ends the text file and the view keep.
std::vector<std::string> PaperLines(const std::string& text);
// What every generator's line routine does: when nothing is on the page yet, ReportHasOutput := 1 and the page
// header prints; then the text unless it is empty, then the blank lines.
// A text with line ends inside is printed on paper line by line, each line under the page header when it begins
// a page. Blank lines asked after a line that filled its page are dropped, so the next page begins with its header.
// After a section break that conserves paper the header prints in place, below the two separating lines (blank
// lines it begins with are dropped); when the sheet cannot hold it and a first line after it, it is taken back
// with the separating lines and begins the next sheet instead.
void PrintLineUnderHeader(const std::string& text, int blankLines, const std::function<void()>& printPageHeader);
// Puts back the StatTable that the run started with.
void RestoreReportStatistics();
// True once a write of this run failed: further output is dropped.
bool ReportOutputStopped();
// A question a generator asks before it prints (a message box of the services): asked once a run, its answer
// given again when the generator runs again in the same run (a further copy, or a copy laid out again).
int AskReportQuestion(const std::string& text, const std::string& caption, unsigned style);
// How many times the last run laid a printed copy out again because some of its lines were wider than the width
// asked for them; 0 when every generator asked the width it printed.
int ReportCopiesLaidOutAgain();

// Operations of the report form and the recap-sheet printing.
// Called when the report form opens: installs its view, PagingAnswer := 0, BaseFontSize := 10, HeaderWidth and
// ReportWidth := 65, AttachReportPrinter and FitPrinterFont(ReportWidth).
void OpenReportEngine(ReportView* view);
// Called when the report form closes: removes its view.
void CloseReportEngine();
// One complete run of the report program.ReportType to the chosen destination.
void RunReport();
// Attaches the printer named program.PrinterName (the default when empty; the default as well when that one
// cannot be attached). With no printer while printing to the printer, a message says the report cannot be
// printed and the destination becomes the screen. When printing to the printer, asks the paging question once
// per opening of the form and measures the page.
void AttachReportPrinter();
// The printer that reports and recap sheets print on: the one program.PrinterName names, or the default when it
// is empty or cannot be attached (a printer that is gone); null when none can be attached.
std::unique_ptr<kit::PrintDevice> AttachChosenPrinter();
// The program's printer set-up (printer, copies, paper, orientation), and taking a set-up chosen in the printer
// dialog as the program's (0 copies count as 1).
kit::PrinterSetup ProgramPrinterSetup();
void TakePrinterSetup(const kit::PrinterSetup& setup);
// Detaches the printer (ending a job left open).
void DetachReportPrinter();
// The attached printer, null when none.
kit::PrintDevice* ReportPrinter();
// The save dialog and the opening of the text file; cancelled = 0 when the file is open, 1 when the dialog was
// cancelled, 2 when the chosen file could not be opened (the error has been shown).
void ChoosePrintFile(int& cancelled);
// The message that nothing was reported.
void ShowMissingSelections();
// The form's Print To choice: 0 screen, 1 printer (attaches it), 2 text file; then the font is fitted again.
void ChooseReportDestination(int index);
// The form's Setup button: the printer dialog; the chosen printer, copies (0 counts as 1), paper and orientation
// become the program's, the printer is attached and the font fitted again; false when cancelled, which sends the
// report to the screen.
bool SetupReportPrinter();
