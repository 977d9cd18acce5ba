// The report output engine: destinations, line and page counting, the printer font fit and the report run.
#include "reports/report_engine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/error_box.h"
#include "base/main_window.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/league.h"

ReportEngine reportEngine;
// The run's printer, print file and gathered pages go with it: ResetReportEngine, not a fresh value alone.
static const bool registered = AddStartupReset(ResetReportEngine);

namespace {

enum class Destination { Screen, Printer, File };

constexpr int LastReportType = 19;
// The one type in 1..19 that has no report.
constexpr int NoReportType = 15;
// The error number of a printer that refused to print ("Device I/O error").
constexpr int PrinterFailure = 57;
constexpr const char* LineWriteLabel = "(E28) writing to printer";
constexpr const char* BlankLineWriteLabel = "(E21) printing to file";
constexpr const char* PrinterFace = "Courier New";
constexpr int MarginCharacters = 10;
constexpr int SmallestFontSize = 6;
// Runs of one printed copy at most: the first, and those that fit the font again to lines found too wide.
constexpr int MaxPaperPasses = 5;

ReportView* view = nullptr;
std::array<ReportGenerator, LastReportType + 1> generators;

std::unique_ptr<kit::PrintDevice> printer;
// The printer set-up (name, paper, orientation) the printer was attached for, so that a set-up chosen since then
// replaces it.
std::string printerAttachedFor;
bool pageMeasured = false;
bool jobActive = false;

int printFile = -1;  // PrintFileNumber
// Set by the first failed write of a run: the error has been shown and the run is ending.
bool outputStopped = false;
// The StatTable the run started with, put back when it ends.
std::unique_ptr<StatTableType> runStatTable;

// A printed copy is gathered before it goes to the printer: its fonts, lines and page ejects in order, with the
// position the printer would reach, so that a line wider than the printable width is found while nothing is on
// paper yet. The copy then runs again with the font fitted to the lines that hold it.
struct PaperStep {
    enum Kind { Font, Line, Eject } Step;
    std::string Text;  // Line: the text; Font: the face
    int Points = 0;
    bool Bold = false;
    const char* Label = nullptr;  // Line: what a failure is shown under
};
struct PaperCopy {
    std::vector<PaperStep> Steps;
    int Y = 0;
    // A page break has just begun a page that holds nothing yet.
    bool FreshPage = false;
};
std::unique_ptr<PaperCopy> paperCopy;  // the copy being gathered, null otherwise
PaperStep selectedFont{PaperStep::Font, PrinterFace, 10, false, nullptr};
// The width asked of the last fit, and by width asked: the width the font is fitted to in this run (widened for
// lines wider than the width asked), the size the fit chose, and the widest need of the pass's lines too wide.
int fitAsked = 0;
std::map<int, int> fitWidths;
std::map<int, int> fitSizes;
std::map<int, int> widerNeeds;
// Copies of the current run laid out again for lines too wide.
int copiesLaidOutAgain = 0;
// The answers to the questions of the current run in the order asked, and how many of them the generator running
// now has asked.
std::vector<int> questionAnswers;
std::size_t questionsAsked = 0;

// A section that conserving paper goes on on the same sheet: where its two separating lines began, so that a page
// header printed in place that the sheet cannot hold is taken back and begins the next sheet instead. Pending from
// the break until a line is printed outside a page header. Only the page is the break's: widths and fonts the
// generator sets after the break are its own and stay.
struct InPlaceBreak {
    bool Pending = false;
    std::size_t Steps = 0;
    int Y = 0;
    bool FreshPage = false;
    int32_t PageCount = 0;  // the number of the sheet the section goes on on
};
InPlaceBreak inPlace;
bool inPageHeader = false;

Destination CurrentDestination() {
    if (program.PrintToFile != 0) return Destination::File;
    if (program.PrintToPrinter != 0) return Destination::Printer;
    return Destination::Screen;
}

void StopOutput(int errorNumber, const char* label) {
    if (outputStopped) return;
    outputStopped = true;
    ShowProgramError(errorNumber, label);
}

void AppendToScreen(const std::string& text) {
    reportEngine.ScreenReportText += text;
    if (view != nullptr) view->AppendReportText(text);
}

// Lines for the text file are gathered and written a block at a time (one write a line would cost a system call
// each); each line keeps the label its failure is reported under.
struct PendingLine {
    std::size_t End;  // offset in pendingBytes just past the line
    const char* Label;
};
std::string pendingBytes;
std::vector<PendingLine> pendingLines;
constexpr std::size_t PrintFileBlock = 32768;

// Writes the gathered lines to the open text file. On a failure the lines before the one that failed are in the
// file (and as much of that line as was written, as when each line was written on its own); the failing line's
// label and the program's error number are returned, 0 when all was written.
int FlushPrintFile(const char*& failedLabel) {
    const char* next = pendingBytes.data();
    std::size_t left = pendingBytes.size();
    int error = 0;
    while (left > 0) {
        const ssize_t written = ::write(printFile, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = ErrorNumberFromErrno(errno);
            break;
        }
        if (written == 0) {
            error = ErrorNumberFromErrno(ENOSPC);
            break;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (error != 0) {
        const std::size_t done = pendingBytes.size() - left;
        failedLabel = pendingLines.empty() ? LineWriteLabel : pendingLines.back().Label;
        for (const PendingLine& line : pendingLines) {
            if (line.End > done) {
                failedLabel = line.Label;
                break;
            }
        }
    }
    pendingBytes.clear();
    pendingLines.clear();
    return error;
}

// Adds a line for the text file, writing the gathered block once it is full; false when a write failed (the
// error is then shown). The file is read on this system, so the line goes in as UTF-8.
bool WriteToPrintFile(const std::string& text, const char* label) {
    pendingBytes += kit::Windows1252ToUtf8(text);
    pendingBytes += CrLf;
    pendingLines.push_back({pendingBytes.size(), label});
    if (pendingBytes.size() < PrintFileBlock) return true;
    const char* failedLabel = nullptr;
    const int error = FlushPrintFile(failedLabel);
    if (error == 0) return true;
    StopOutput(error, failedLabel);
    return false;
}

// Writes what is gathered and closes the text file; 0 or the program's error number of the failure (a failed
// write is shown under its line's label, and its number returned too).
int ClosePrintFile() {
    if (printFile < 0) return 0;
    const char* failedLabel = nullptr;
    const int writeError = FlushPrintFile(failedLabel);
    if (writeError != 0) StopOutput(writeError, failedLabel);
    const int result = ::close(printFile);
    printFile = -1;
    if (writeError != 0) return 0;
    return result == 0 ? 0 : ErrorNumberFromErrno(errno);
}

void SelectPrinterFont(int points, bool bold) {
    printer->SelectFont(PrinterFace, points, bold);
    selectedFont = {PaperStep::Font, PrinterFace, points, bold, nullptr};
    if (paperCopy == nullptr) return;
    // Only the last of fonts selected one after another matters on paper.
    if (!paperCopy->Steps.empty() && paperCopy->Steps.back().Step == PaperStep::Font) paperCopy->Steps.pop_back();
    paperCopy->Steps.push_back(selectedFont);
}

// The printer's vertical position, the gathered copy's while one is gathered.
int PaperY() {
    return paperCopy != nullptr ? paperCopy->Y : printer->CurrentY();
}

// One line of the copy being gathered; a line wider than the printable width notes the width it needs.
void PaperLine(const std::string& text, const char* label) {
    ReportEngine& e = reportEngine;
    const std::size_t end = text.find_last_not_of(' ');
    const std::string shown = end == std::string::npos ? std::string() : text.substr(0, end + 1);
    if (printer->TextWidth(shown) > e.PrintableWidth) {
        // The width this line needs of the fit it is printed in; the fitted margin is the fit's own.
        int& widest = widerNeeds[fitAsked];
        widest = std::max(widest, static_cast<int>(shown.size()) - e.FittedMarginWidth);
    }
    paperCopy->Steps.push_back({PaperStep::Line, text, 0, false, label});
    paperCopy->Y += printer->CharacterHeight();
    if (!shown.empty()) paperCopy->FreshPage = false;
}

// A page eject in the copy being gathered.
void PaperEject() {
    inPlace.Pending = false;
    paperCopy->Steps.push_back({PaperStep::Eject, {}, 0, false, LineWriteLabel});
    paperCopy->Y = 0;
    paperCopy->FreshPage = true;
}

// The value of the key in the map, fallback when it holds none.
int ValueOr(const std::map<int, int>& map, int key, int fallback) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

// Widens the fit of every width whose lines were too wide, to the widest line's need and at least one more
// character; false when none can be widened (its font is at the smallest size already).
bool WidenFits() {
    bool widened = false;
    for (const auto& [asked, need] : widerNeeds) {
        if (fitSizes.count(asked) != 0 && fitSizes[asked] <= SmallestFontSize) continue;
        fitWidths[asked] = std::max(need, ValueOr(fitWidths, asked, asked) + 1);
        widened = true;
    }
    return widened;
}

// Prints a gathered copy; a failed step shows its error once and ends the output. Page ejects after the last line
// are left out: they would only add a blank sheet.
void PrintPaperCopy(const PaperCopy& copy) {
    std::size_t end = copy.Steps.size();
    while (end > 0 && copy.Steps[end - 1].Step != PaperStep::Line) --end;
    for (std::size_t i = 0; i < copy.Steps.size(); ++i) {
        const PaperStep& step = copy.Steps[i];
        if (outputStopped) return;
        if (step.Step == PaperStep::Eject && i >= end) continue;
        switch (step.Step) {
            case PaperStep::Font:
                printer->SelectFont(step.Text, step.Points, step.Bold);
                break;
            case PaperStep::Line:
                if (!printer->PrintText(step.Text) || !printer->NewLine()) StopOutput(PrinterFailure, step.Label);
                break;
            case PaperStep::Eject:
                if (!printer->NewPage()) StopOutput(PrinterFailure, step.Label);
                break;
        }
    }
}

// One copy on paper: the generator's output is gathered; while lines are wider than the printable width, the
// fonts of their widths are fitted to them and the copy runs again (the generator asks its questions only the
// first time); then the copy is printed.
void RunCopyOnPaper(const ReportGenerator& generator) {
    ReportEngine& e = reportEngine;
    const int32_t lineCount = e.ReportLineCount;
    const int32_t hadOutput = e.ReportHasOutput;
    const PaperStep startFont = selectedFont;
    for (int pass = 1;; ++pass) {
        // Each run of the copy starts where the printer stands, in the font it had.
        if (pass > 1) printer->SelectFont(startFont.Text, startFont.Points, startFont.Bold);
        selectedFont = startFont;
        paperCopy = std::make_unique<PaperCopy>();
        paperCopy->Y = printer->CurrentY();
        paperCopy->Steps.push_back(startFont);
        widerNeeds.clear();
        inPlace = InPlaceBreak{};
        questionsAsked = 0;
        generator();
        if (widerNeeds.empty() || pass == MaxPaperPasses || !WidenFits()) break;
        ++copiesLaidOutAgain;
        RestoreReportStatistics();
        e.ReportLineCount = lineCount;
        e.ReportHasOutput = hadOutput;
    }
    const std::unique_ptr<PaperCopy> copy = std::move(paperCopy);
    PrintPaperCopy(*copy);
}

// Writes one line to the destination; false when the write failed (the error is shown with label).
bool WriteLine(const std::string& text, const char* label) {
    switch (CurrentDestination()) {
        case Destination::Printer:
            // A job's lines are gathered into the copy (RunCopyOnPaper) and printed when it is complete.
            if (printer == nullptr || !jobActive || paperCopy == nullptr) return true;
            for (const std::string& line : PaperLines(text)) PaperLine(line, label);
            return true;
        case Destination::File: {
            if (printFile < 0) return true;
            return WriteToPrintFile(text, label);
        }
        case Destination::Screen:
            AppendToScreen(text + CrLf);
            return true;
    }
    return true;
}

std::string PrinterSetupKey() {
    return program.PrinterName + '\n' + program.PrinterPaper + '\n' + std::to_string(program.PrinterPortrait);
}

// Attaches the printer program.PrinterName names (the default when empty, and the default as well when that one
// is gone) with the paper and orientation of the set-up; false when there is none.
bool AttachDevice() {
    if (printer != nullptr && printerAttachedFor == PrinterSetupKey()) return true;
    DetachReportPrinter();
    printer = AttachChosenPrinter();
    if (printer == nullptr) return false;
    printerAttachedFor = PrinterSetupKey();
    pageMeasured = false;
    return true;
}

void MeasurePage() {
    ReportEngine& e = reportEngine;
    e.PaperWidth = printer->PaperWidth();
    e.PaperHeight = printer->PaperHeight();
    e.PrinterMargins = printer->UnprintableMargins();
    e.PageHeight = e.PaperHeight - e.PrinterMargins.Top - e.PrinterMargins.Bottom;
    e.PrintableWidth = e.PaperWidth - e.PrinterMargins.Left - e.PrinterMargins.Right;
    pageMeasured = true;
}

// Nothing can be printed: the message says so once and the report goes to the screen instead.
void SendToScreenInstead(const std::string& reason) {
    program.PrintToPrinter = 0;
    UpdateMenuChecks();
    kit::Svc().MessageBox(reason + " The report goes to the screen instead." + CrLf + CrLf +
                              "Choose a printer with Setup (\"" + kit::PdfPrinterName +
                              "\" writes a PDF file) and print again.",
                          "PRINTING", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
    if (view != nullptr) view->ShowScreenDestination();
}

constexpr const char* NoPrinterReason = "No printer can be attached, so the report cannot be printed.";

// The printer to fit the font on: attached (and measured) again when a run has detached it since.
kit::PrintDevice* PrinterForFit() {
    if (!AttachDevice()) {
        SendToScreenInstead(NoPrinterReason);
        return nullptr;
    }
    if (!pageMeasured) MeasurePage();
    return printer.get();
}

// Each printed copy after the first begins on a sheet of its own, with its page header.
void StartCopyOnNewSheet() {
    if (printer != nullptr && jobActive && (reportEngine.ReportLineCount > 0 || printer->CurrentY() > 0)) {
        if (!printer->NewPage()) StopOutput(PrinterFailure, LineWriteLabel);
    }
    reportEngine.ReportLineCount = 0;
}

void FinishFile() {
    const int error = ClosePrintFile();
    if (error != 0) StopOutput(error, LineWriteLabel);
    // The path is the file system's (UTF-8); the message is the program's text.
    const std::string path = kit::PathForText(reportEngine.PrintFileName);
    const std::string text = outputStopped
                                 ? "The printing to the file " + path +
                                       " stopped at a write error. The file holds the report up to that point."
                                 : "The printing to the file " + path + " is done.";
    kit::Svc().MessageBox(text, "", kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
}

void FinishPrinterJob() {
    jobActive = false;
    if (printer != nullptr && !printer->EndJob()) StopOutput(PrinterFailure, LineWriteLabel);
    DetachReportPrinter();
    if (outputStopped)
        kit::Svc().MessageBox("The printing stopped at a write error. The report was not printed in full.", "",
                              kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    else
        kit::Svc().Beep();
}

}  // namespace

void ResetReportEngine() {
    if (jobActive && printer != nullptr) printer->EndJob();
    jobActive = false;
    printer.reset();
    printerAttachedFor.clear();
    pageMeasured = false;
    pendingBytes.clear();
    pendingLines.clear();
    ClosePrintFile();
    outputStopped = false;
    runStatTable.reset();
    paperCopy.reset();
    fitWidths.clear();
    fitSizes.clear();
    widerNeeds.clear();
    copiesLaidOutAgain = 0;
    questionAnswers.clear();
    questionsAsked = 0;
    inPlace = InPlaceBreak{};
    inPageHeader = false;
    view = nullptr;
    reportEngine = ReportEngine{};
}

void InstallReportView(ReportView* reportView) {
    view = reportView;
}

ReportView* InstalledReportView() {
    return view;
}

void RegisterReportGenerator(int reportType, ReportGenerator generator) {
    if (reportType < 1 || reportType > LastReportType || reportType == NoReportType) return;
    generators[reportType] = std::move(generator);
}

void ClearReportGenerators() {
    for (ReportGenerator& generator : generators) generator = nullptr;
}

std::string ReportTitle(int reportType) {
    switch (reportType) {
        case 1:
        case 2:
        case 17:
            return "Weekly Standing Sheet";
        case 3:
            return "Statistical Summary";
        case 4:
            return "Team Weekly Results";
        case 5:
            return "Team Results to Date";
        case 6:
            return "Statistic Rankings";
        case 7:
            return "League Setup Options";
        case 8:
            return "Special Individual Awards";
        case 9:
            return "Team Rosters";
        case 10:
            return league.SportTerms[3] + " Schedule";
        case 11:
            return league.SportTerms[4] + " Weekly Results";
        case 12:
            return league.SportTerms[4] + " Results to Date";
        case 13:
            return "Average List";
        case 14:
            return "Treasurer's Report";
        case 16:
            return "Team Prize Money Distribution";
        case 18:
            return "Brackets Summary Report";
        case 19:
            return "Bracket Details Report";
        default:
            return {};
    }
}

void PrintReportLine(const std::string& text) {
    WriteTraceLine("PrintReportLine");
    if (outputStopped) return;
    if (!inPageHeader) inPlace.Pending = false;
    if (!WriteLine(text, LineWriteLabel)) return;
    CountReportLine();
}

void PrintBlankLines(int n) {
    WriteTraceLine("PrintBlankLines");
    // The two lines that separate a section on the same sheet stand for the blank lines its header begins with.
    if (inPlace.Pending && reportEngine.ReportLineCount == 0) return;
    for (int i = 1; i <= n; ++i) {
        if (outputStopped) return;
        if (CurrentDestination() == Destination::Screen) {
            AppendToScreen(CrLf);
        } else if (!WriteLine(reportEngine.MarginText, BlankLineWriteLabel)) {
            return;
        }
        CountReportLine();
        if (reportEngine.ReportLineCount == 0) return;
    }
}

void CountReportLine() {
    WriteTraceLine("CountReportLine");
    ReportEngine& e = reportEngine;
    ++e.ReportLineCount;
    if (outputStopped || CurrentDestination() != Destination::Printer || printer == nullptr) return;
    if (PaperY() + 2 * e.LineHeight >= e.PageHeight) StartNewPage();
}

void StartNewPage() {
    WriteTraceLine("StartNewPage");
    ReportEngine& e = reportEngine;
    ++e.ReportPageCount;
    e.ReportLineCount = 0;
    inPlace.Pending = false;
    const Destination destination = CurrentDestination();
    if (destination == Destination::Screen || e.ReportPageCount <= 1 || outputStopped) return;
    if (destination == Destination::File) {
        WriteLine("\x0c", LineWriteLabel);
        return;
    }
    if (printer == nullptr || !jobActive || paperCopy == nullptr) return;
    if (paperCopy->FreshPage) {
        // A break has just begun a page that holds nothing yet: it is the new page, and keeps its number.
        --e.ReportPageCount;
        return;
    }
    if (e.PagingAnswer == kit::IdYes && PaperY() + 2 * e.LineHeight < e.PageHeight) {
        // Conserving paper: the section goes on on this sheet after two blank lines, under its page header printed
        // in place; the page number stays the sheet's.
        --e.ReportPageCount;
        const InPlaceBreak mark{true, paperCopy->Steps.size(), paperCopy->Y, paperCopy->FreshPage, e.ReportPageCount};
        PrintBlankLines(2);
        // When the separating lines filled the sheet, the next one has begun: its header prints at its top.
        if (e.ReportLineCount == 0) return;
        e.ReportLineCount = 0;
        inPlace = mark;
    } else {
        PaperEject();
    }
}

namespace {

void PrintPageHeaderOnce(const std::function<void()>& printPageHeader) {
    reportEngine.ReportHasOutput = 1;
    inPageHeader = true;
    printPageHeader();
    inPageHeader = false;
}

// The page header. Printed in place after a section break that conserves paper, it is taken back with the
// separating lines when a page break came while it printed (the sheet cannot hold it and a first line after it):
// the sheet is ejected and the header printed again at the top of the next, from the state it began in (the
// widths and the font the generator chose for the section, which the header may have changed while it printed).
void PrintPageHeader(const std::function<void()>& printPageHeader) {
    const InPlaceBreak mark = inPlace;
    if (!mark.Pending || paperCopy == nullptr) {
        PrintPageHeaderOnce(printPageHeader);
        inPlace.Pending = false;
        return;
    }
    const ReportEngine atStart = reportEngine;
    const PaperStep fontAtStart = selectedFont;
    const int fitAskedAtStart = fitAsked;
    PrintPageHeaderOnce(printPageHeader);
    inPlace.Pending = false;
    ReportEngine& e = reportEngine;
    if (paperCopy == nullptr || outputStopped || e.ReportPageCount == mark.PageCount) return;
    paperCopy->Steps.resize(mark.Steps);
    paperCopy->Y = mark.Y;
    paperCopy->FreshPage = mark.FreshPage;
    SelectPrinterFont(fontAtStart.Points, fontAtStart.Bold);
    fitAsked = fitAskedAtStart;
    e = atStart;
    PaperEject();
    e.ReportPageCount = mark.PageCount + 1;
    e.ReportLineCount = 0;
    PrintPageHeaderOnce(printPageHeader);
}

}  // namespace

void PrintLineUnderHeader(const std::string& text, int blankLines, const std::function<void()>& printPageHeader) {
    for (const std::string& line : PaperLines(text)) {
        if (reportEngine.ReportLineCount == 0) PrintPageHeader(printPageHeader);
        if (!text.empty()) PrintReportLine(line);
    }
    if (reportEngine.ReportLineCount > 0) PrintBlankLines(blankLines);
}

int AskReportQuestion(const std::string& text, const std::string& caption, unsigned style) {
    WriteTraceLine("AskReportQuestion");
    if (questionsAsked < questionAnswers.size()) return questionAnswers[questionsAsked++];
    const int answer = kit::Svc().MessageBox(text, caption, style);
    questionAnswers.push_back(answer);
    ++questionsAsked;
    return answer;
}

int ReportCopiesLaidOutAgain() {
    return copiesLaidOutAgain;
}

bool EjectReportSheet() {
    WriteTraceLine("EjectReportSheet");
    if (outputStopped || CurrentDestination() != Destination::Printer || printer == nullptr || !jobActive ||
        paperCopy == nullptr)
        return false;
    PaperEject();
    return true;
}

void FitPrinterFont(int width) {
    WriteTraceLine("FitPrinterFont");
    ReportEngine& e = reportEngine;
    kit::PrintDevice* device = CurrentDestination() == Destination::Printer ? PrinterForFit() : nullptr;
    if (device == nullptr) {
        e.ReportFontSize = e.BaseFontSize;
        e.FittedFontSize = static_cast<float>(e.BaseFontSize);
        e.MarginWidth = 0;
        e.FittedMarginWidth = 0;
        e.MarginText.clear();
        e.FittedMarginText.clear();
        e.BlankLineTemplate = std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
        return;
    }
    const bool bold = view != nullptr && view->BoldChecked();
    e.MarginText = view != nullptr && view->MarginChecked() ? std::string(MarginCharacters, ' ') : std::string();
    e.MarginWidth = static_cast<int32_t>(e.MarginText.size());
    // A report whose lines on paper are wider than the width asked has its font fitted to the width they need.
    fitAsked = width;
    const int fitted = ValueOr(fitWidths, width, width);
    // Halves go to the even neighbour, as the rounding of the first size always has.
    int size = static_cast<int>(std::nearbyint(800.0 / std::max(fitted, 1) + 3));
    for (;;) {
        --size;
        SelectPrinterFont(size, bold);
        const int characterWidth = device->CharacterWidth();
        e.LineHeight = device->CharacterHeight();
        const double perLine =
            characterWidth > 0 ? std::nearbyint(static_cast<double>(e.PrintableWidth) / characterWidth) : 0.0;
        // The margin keeps the width of ten characters of the base size; above that size a line led by MarginText
        // (ten characters of the font) needs its ten characters.
        const double margin =
            std::max(static_cast<double>(e.MarginWidth) * e.BaseFontSize / size, static_cast<double>(e.MarginWidth));
        if (perLine > fitted + margin || size <= SmallestFontSize) break;
    }
    fitSizes[width] = size;
    e.ReportFontSize = size;
    e.FittedFontSize = static_cast<float>(size);
    e.FittedMarginWidth = e.BaseFontSize * e.MarginWidth / size;
    e.FittedMarginText = std::string(static_cast<std::size_t>(e.FittedMarginWidth), ' ');
    e.BlankLineTemplate = std::string(static_cast<std::size_t>(e.FittedMarginWidth + std::max(width, 0)), ' ');
}

void ResetFontSize() {
    WriteTraceLine("ResetFontSize");
    reportEngine.ReportFontSize = reportEngine.BaseFontSize;
}

std::string BuildBlankLineTemplate(int width) {
    WriteTraceLine("BuildBlankLineTemplate");
    // Fields stand after the fitted margin, which on paper is longer than the margin below 10 points: the line
    // holds the longer of the two, so that no field of the width is cut.
    const int length = width + std::max(reportEngine.MarginWidth, reportEngine.FittedMarginWidth);
    if (static_cast<int>(reportEngine.BlankLineTemplate.size()) >= length) return reportEngine.BlankLineTemplate;
    return std::string(static_cast<std::size_t>(std::max(length, 0)), ' ');
}

void ShowReportProgress(bool shown) {
    if (view != nullptr) view->ShowProgressBar(shown);
}

ReportGeneratorRun::ReportGeneratorRun(int pageCount, int width, bool progressBar) : m_progressBar(progressBar) {
    BusyCursorOn();
    if (m_progressBar) {
        ShowReportProgress(true);
        kit::Svc().SetProgress(0);
    }
    reportEngine.ReportPageCount = pageCount;
    reportEngine.ReportWidth = width;
    FitPrinterFont(reportEngine.ReportWidth);
}

ReportGeneratorRun::~ReportGeneratorRun() {
    if (m_progressBar) ShowReportProgress(false);
    BusyCursorOff();
}

void RestoreReportStatistics() {
    if (runStatTable != nullptr) league.StatTable = *runStatTable;
}

bool ReportOutputStopped() {
    return outputStopped;
}

std::vector<std::string> PaperLines(const std::string& text) {
    if (CurrentDestination() != Destination::Printer || text.find_first_of("\r\n") == std::string::npos) return {text};
    const std::string& margin = reportEngine.MarginText;
    const bool led = !margin.empty() && text.starts_with(margin);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!lines.empty() && led && !line.starts_with(margin)) line.insert(0, margin);
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

void OpenReportEngine(ReportView* reportView) {
    WriteTraceLine("OpenReportEngine");
    view = reportView;
    ReportEngine& e = reportEngine;
    e.PagingAnswer = 0;
    e.BaseFontSize = 10;
    e.HeaderWidth = 65;
    e.ReportWidth = 65;
    AttachReportPrinter();
    FitPrinterFont(e.ReportWidth);
}

void CloseReportEngine() {
    WriteTraceLine("CloseReportEngine");
    view = nullptr;
}

void AttachReportPrinter() {
    WriteTraceLine("AttachReportPrinter");
    if (!AttachDevice()) {
        if (program.PrintToPrinter != 0) SendToScreenInstead(NoPrinterReason);
        return;
    }
    if (program.PrintToPrinter != 1) return;
    if (reportEngine.PagingAnswer == 0) {
        reportEngine.PagingAnswer =
            kit::Svc().MessageBox("Conserve paper by minimizing the start of new pages?", "PAGING",
                                  kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    }
    MeasurePage();
}

std::unique_ptr<kit::PrintDevice> AttachChosenPrinter() {
    if (kit::Svc().InstalledPrinters().empty()) return nullptr;
    std::unique_ptr<kit::PrintDevice> device = kit::Svc().AttachPrinter(program.PrinterName);
    if (device == nullptr && !program.PrinterName.empty()) device = kit::Svc().AttachPrinter("");
    if (device != nullptr) {
        device->SetPaper(program.PrinterPaper);
        device->SetOrientation(program.PrinterPortrait != 0);
    }
    return device;
}

kit::PrinterSetup ProgramPrinterSetup() {
    return {program.PrinterName, program.PrintCopies, program.PrinterPaper, program.PrinterPortrait != 0};
}

void TakePrinterSetup(const kit::PrinterSetup& setup) {
    program.PrinterName = setup.Name;
    program.PrintCopies = setup.Copies <= 0 ? 1 : setup.Copies;
    program.PrinterPaper = setup.Paper;
    program.PrinterPortrait = setup.Portrait ? 1 : 0;
}

void DetachReportPrinter() {
    WriteTraceLine("DetachReportPrinter");
    if (jobActive && printer != nullptr) printer->EndJob();
    jobActive = false;
    printer.reset();
    printerAttachedFor.clear();
    pageMeasured = false;
}

kit::PrintDevice* ReportPrinter() {
    return printer.get();
}

void ChoosePrintFile(int& cancelled) {
    WriteTraceLine("ChoosePrintFile");
    cancelled = 0;
    kit::FileDialogRequest request;
    request.Title = "File to Print To";
    request.Filter = "Text Files|*.txt;*.TXT";
    request.InitialFolder = program.DataPath;
    request.FileName = IsLeagueOpen() ? program.DataPath + program.LeagueFileName + ".txt" : std::string();
    request.DefaultExtension = "TXT";
    request.PromptOverwrite = true;
    const std::string chosen = kit::Svc().SaveFileDialog(request);
    if (chosen.empty()) {
        cancelled = 1;
        return;
    }
    ClosePrintFile();
    printFile = ::open(chosen.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (printFile < 0) {
        ShowProgramError(ErrorNumberFromErrno(errno), "(E26) opening print to file");
        cancelled = 2;
        reportEngine.PrintFileName.clear();
        return;
    }
    reportEngine.PrintFileName = chosen;
}

void ShowMissingSelections() {
    WriteTraceLine("ShowMissingSelections");
    const std::string text =
        std::string(
            "You either have not fully defined your report, or there are no results available for the "
            "selections you made.") +
        CrLf + CrLf + "Click on one or more items in each list to define your report." + CrLf + CrLf +
        "To select more than one item in a list:" + CrLf + "1. Hold down the CTRL key while clicking on each item, or" +
        CrLf + "2. Hold down the SHIFT key, click the first item, then click the last item" + CrLf;
    kit::Svc().MessageBox(text, "MISSING SELECTIONS or NO AVAILABLE RESULTS",
                          kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
}

void ChooseReportDestination(int index) {
    WriteTraceLine("ChooseReportDestination");
    program.PrintToPrinter = index == 1 ? 1 : 0;
    program.PrintToFile = index == 2 ? 1 : 0;
    UpdateMenuChecks();
    if (index == 1) AttachReportPrinter();
    FitPrinterFont(reportEngine.ReportWidth);
}

bool SetupReportPrinter() {
    WriteTraceLine("SetupReportPrinter");
    kit::PrinterSetup setup = ProgramPrinterSetup();
    if (!kit::Svc().PrinterDialog(setup)) {
        program.PrintToPrinter = 0;
        UpdateMenuChecks();
        return false;
    }
    // The printer is attached afresh: a new paper or orientation takes a device set up for it.
    DetachReportPrinter();
    TakePrinterSetup(setup);
    FitPrinterFont(reportEngine.ReportWidth);
    AttachReportPrinter();
    return true;
}

void RunReport() {
    WriteTraceLine("RunReport");
    ReportEngine& e = reportEngine;
    int copies = 1;
    // A file or PDF dialog the user cancelled ends the run without output and without the nothing-reported
    // message, which would blame the selections.
    bool userCancelled = false;
    e.ReportLineCount = 0;
    outputStopped = false;
    runStatTable = std::make_unique<StatTableType>(league.StatTable);
    fitWidths.clear();
    fitSizes.clear();
    copiesLaidOutAgain = 0;
    questionAnswers.clear();

    Destination destination = CurrentDestination();
    if (destination != Destination::Screen) {
        BusyCursorOn();
        if (view != nullptr) view->ShowInProgress(true);
        if (destination == Destination::File) {
            int cancelled = 0;
            ChoosePrintFile(cancelled);
            if (cancelled != 0) copies = 0;
            userCancelled = cancelled == 1;
        } else {
            AttachReportPrinter();
            if (CurrentDestination() != Destination::Printer) {
                // No printer at all (the message has said so): this run and the following ones go to the screen.
                destination = Destination::Screen;
            } else {
                copies = std::max(program.PrintCopies, 0);
                if (copies > 0 && !printer->BeginJob()) {
                    const bool cancelled = printer->JobCancelled();
                    const std::string name = printer->Name();
                    DetachReportPrinter();
                    if (cancelled) {
                        // Like a cancelled file dialog (the PDF printer asks for its file here).
                        copies = 0;
                        userCancelled = true;
                    } else {
                        SendToScreenInstead("The printer " + name +
                                            " could not start printing, so the report cannot be printed.");
                        destination = Destination::Screen;
                        copies = 1;
                    }
                }
                jobActive = copies > 0 && destination == Destination::Printer;
            }
        }
    }
    if (destination == Destination::Screen) {
        e.ScreenReportText.clear();
        if (view != nullptr) view->ClearReportText();
    }

    e.ReportHasOutput = 0;
    const int type = program.ReportType;
    const ReportGenerator generator = type >= 1 && type <= LastReportType ? generators[type] : ReportGenerator(nullptr);
    for (program.CopyCounter = 1; program.CopyCounter <= copies && !outputStopped; ++program.CopyCounter) {
        if (program.CopyCounter > 1) StartCopyOnNewSheet();
        if (!generator) continue;
        if (view != nullptr) view->SetReportCaption("Scorewarden -- " + ReportTitle(type));
        questionsAsked = 0;
        if (destination == Destination::Printer && jobActive)
            RunCopyOnPaper(generator);
        else
            generator();
    }

    if (view != nullptr) view->ShowInProgress(false);
    if (destination == Destination::Screen && view != nullptr) view->ShowReportStart();
    if (copies > 0 && destination == Destination::File) FinishFile();
    if (copies > 0 && destination == Destination::Printer) FinishPrinterJob();
    if (e.ReportHasOutput == 0 && !userCancelled) ShowMissingSelections();
    RestoreReportStatistics();
    runStatTable.reset();
    fitWidths.clear();
    fitSizes.clear();
    BusyCursorOff();
}
