// Printing of the weekly results form: the form is loaded team by team, saved as a picture and printed.
#include "weekly/weekly_results_printing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_engine.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "weekly/weekly_results_state.h"
#include "weekly/weekly_results_team.h"

RecapPrintOptions recapPrintOptions;
static const bool registered = AddStartupResetOf(recapPrintOptions);

namespace {

// Printer units left free around each form.
constexpr int FormMargin = 10;

// The printer of the run in progress; null when none could be attached.
std::unique_ptr<kit::PrintDevice> printRunDevice;
// A page is full and the next form starts a new one. The break waits for that form, so the job never ends
// with an empty sheet.
bool pageBreakDue = false;

int32_t LittleEndian32(const unsigned char* bytes) {
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// Says that the forms cannot be printed.
void ShowCannotPrint(const std::string& reason) {
    kit::Svc().MessageBox(reason + " Nothing was printed." + CrLf + CrLf + "Choose a printer with Printer Setup (\"" +
                              kit::PdfPrinterName + "\" writes a PDF file) and print again.",
                          "PRINTING", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
}

// Attaches the chosen printer (the default when it is gone) and opens the options form. False when nothing is to
// be printed: the options were cancelled, the printer's job did not start (its PDF file was not chosen), or no
// printer could print, which a message says.
bool StartPrintRun(WeeklyResultsView& view) {
    printRunDevice = AttachChosenPrinter();
    const kit::PrinterSetup attached = ProgramPrinterSetup();
    view.ShowRecapPrintOptions();
    if (recapPrintOptions.RecapTeamCount <= 0) {
        printRunDevice.reset();
        return false;
    }
    // A printer or paper chosen on the options form is the one printed on.
    const kit::PrinterSetup chosen = ProgramPrinterSetup();
    if (!printRunDevice || chosen.Name != attached.Name || chosen.Paper != attached.Paper)
        printRunDevice = AttachChosenPrinter();
    pageBreakDue = false;
    if (!printRunDevice) {
        ShowCannotPrint("No printer can be attached, so the forms cannot be printed.");
        return false;
    }
    printRunDevice->SetOrientation(recapPrintOptions.RecapPortrait != 0);
    printRunDevice->SetColourMode(recapPrintOptions.RecapColourMode);
    if (!printRunDevice->BeginJob()) {
        const bool cancelled = printRunDevice->JobCancelled();
        const std::string name = printRunDevice->Name();
        printRunDevice.reset();
        if (!cancelled) ShowCannotPrint("The printer " + name + " could not start printing.");
        return false;
    }
    return true;
}

// Loads the k-th chosen team into the form, as the team list would.
bool LoadChosenTeam(int k) {
    const int team = recapPrintOptions.RecapTeams[static_cast<std::size_t>(k)];
    if (team < 1 || team > MaxTeamNumber) return false;
    weeklyResults.ShownTeam = team;
    SelectShownTeamInList();
    LoadTeamResults();
    SelectShownTeamInList();
    return true;
}

// Captures the form in its printed look and prints it in its slot of the page.
void PrintShownForm(WeeklyResultsView& view, int k) {
    view.Maximise();
    view.ShowPrintLook(true);
    const std::string path = CaptureFormBitmap(k);
    if (!path.empty()) PrintBitmapPage(path, k % 2 == 1 ? 1 : 2);
}

// Ends the job and puts the form back as it was: the normal grid and look, and the team shown before.
void EndPrintRun(WeeklyResultsView& view, int team, int shownTeam) {
    if (printRunDevice) printRunDevice->EndJob();
    printRunDevice.reset();
    weeklyResults.PrintingForms = 0;
    view.SetupResultsGrid(team, 0);
    view.Maximise();
    BusyCursorOff();
    view.ShowPrintLook(false);
    weeklyResults.ShownTeam = shownTeam;
    SelectShownTeamInList();
    LoadTeamResults();
}

// Empties what the players write in by hand: every score of a player still to bowl (a vacancy, an absent
// regular and a forfeit keep the scores they are given), the incomplete-frame marks, the extra statistics,
// the blank rows and the totals; the handicap row keeps the team handicap.
void BlankEntryForm(WeeklyResultsView& view, int rows) {
    const int players = std::clamp(league.PlayersPerWeek, 0, 10);
    const int games = std::clamp(league.GamesPerSeries, 1, 12);
    const int extras = std::clamp(league.ExtraStatCount, 0, 10);
    const int total = weeklyResults.TotalColumn;
    if (rows > players) {
        // The totals were written below the lineup; the team handicap belongs in the handicap row.
        for (int g = 1; g <= games; ++g) view.SetCell(rows + 2, 2 * g + 3, view.Cell(players + 2, 2 * g + 3));
        view.SetCell(rows + 2, total, view.Cell(players + 2, total));
    }
    for (int r = 1; r <= rows; ++r) {
        const bool blankRow = r > players;
        const bool scoresToCome = blankRow || weeklyResults.RowPlayerType[static_cast<std::size_t>(r)] < PlayerVacancy;
        for (int g = 1; g <= games; ++g) {
            view.SetCell(r, 2 * g + 4, "");
            if (scoresToCome) view.SetCell(r, 2 * g + 3, "");
        }
        if (scoresToCome) view.SetCell(r, total, "");
        for (int k = 1; k <= extras; ++k) view.SetCell(r, total + k, "");
        if (blankRow) view.SetCell(r, PlayerNameColumn, "");
    }
    for (int g = 1; g <= games; ++g) {
        view.SetCell(rows + 1, 2 * g + 3, "");
        view.SetCell(rows + 3, 2 * g + 3, "");
    }
    view.SetCell(rows + 1, total, "");
    view.SetCell(rows + 3, total, "");
    for (int k = 1; k <= extras; ++k) view.SetCell(rows + 1, total + k, "");
}

}  // namespace

void ResetRecapPrintOptions() {
    recapPrintOptions = RecapPrintOptions{};
    recapPrintOptions.RecapTeamCount = league.TeamCount;
    for (int i = 1; i <= std::min(2 * league.PairsPerWeek, MaxTeamNumber); ++i)
        recapPrintOptions.RecapTeams[static_cast<std::size_t>(i)] = league.PairingList[static_cast<std::size_t>(i)];
}

void PrintEntryForms(int team) {
    WriteTraceLine("PrintEntryForms");
    WeeklyResultsView* view = ResultsView();
    if (!view || !StartPrintRun(*view)) return;
    const int shownTeam = weeklyResults.ShownTeam;
    BusyCursorOn();
    const int rows = std::clamp(league.PlayersPerWeek, 0, 10) + std::max(recapPrintOptions.RecapBlankLines, 0);
    weeklyResults.PrintingForms = 1;
    view->SetupResultsGrid(team, recapPrintOptions.RecapBlankLines);
    view->Maximise();
    for (int k = 1; k <= std::min(recapPrintOptions.RecapTeamCount, MaxTeamNumber); ++k) {
        if (!LoadChosenTeam(k)) continue;
        view->SetEditText(0, "");
        BlankEntryForm(*view, rows);
        PrintShownForm(*view, k);
    }
    EndPrintRun(*view, team, shownTeam);
}

void PrintResultsForms(int team) {
    WriteTraceLine("PrintResultsForms");
    WeeklyResultsView* view = ResultsView();
    if (!view || !StartPrintRun(*view)) return;
    const int shownTeam = weeklyResults.ShownTeam;
    BusyCursorOn();
    weeklyResults.PrintingForms = 1;
    view->SetupResultsGrid(team, 0);
    for (int k = 1; k <= std::min(recapPrintOptions.RecapTeamCount, MaxTeamNumber); ++k) {
        if (LoadChosenTeam(k)) PrintShownForm(*view, k);
    }
    EndPrintRun(*view, team, shownTeam);
}

std::string CaptureFormBitmap(int n) {
    WriteTraceLine("CaptureFormBitmap");
    WeeklyResultsView* view = ResultsView();
    const std::string path = program.DataPath + "BP_Image" + std::to_string(n) + ".bmp";
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // A picture that could not be saved leaves this team's form out rather than printing an old one.
    if (!view || std::filesystem::exists(path, ignored) || !view->SaveFormBitmap(path)) return {};
    return path;
}

bool ReadBitmapSize(const std::string& path, int& width, int& height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != 'B' || header[1] != 'M')
        return false;
    width = LittleEndian32(header + 18);
    // A negative height is a picture stored from the top row down.
    height = std::abs(LittleEndian32(header + 22));
    return width > 0 && height > 0;
}

void PrintBitmapPage(const std::string& path, int slot) {
    WriteTraceLine("PrintBitmapPage");
    kit::PrintDevice* printer = printRunDevice.get();
    if (!printer) return;
    printer->SetOrientation(recapPrintOptions.RecapPortrait != 0);
    printer->SetColourMode(recapPrintOptions.RecapColourMode);
    const kit::PageMargins margins = printer->UnprintableMargins();
    const int usableWidth = printer->PaperWidth() - margins.Left - margins.Right;
    const int usableHeight = printer->PaperHeight() - margins.Top - margins.Bottom;
    int width = 0;
    int height = 0;
    if (!ReadBitmapSize(path, width, height)) return;

    const int x1 = FormMargin;
    int x2 = usableWidth - FormMargin;
    if (width < x2 - x1 && recapPrintOptions.RecapFitHorizontal == 0) x2 = x1 + width;
    const bool twoForms = recapPrintOptions.RecapFormsPerPage == 2;
    int y1 = FormMargin;
    int y2 = usableHeight - FormMargin;
    if (twoForms && slot == 1) y2 = usableHeight / 2 - FormMargin;
    if (twoForms && slot == 2) {
        y1 = usableHeight / 2 + FormMargin;
        y2 = usableHeight;
    }
    if (height < y2 - y1 && recapPrintOptions.RecapFitVertical == 0) y2 = y1 + height;

    if (pageBreakDue) printer->NewPage();
    pageBreakDue = false;
    printer->DrawImage(path, x1, y1, x2, y2);
    if (!twoForms || slot == 2) pageBreakDue = true;
}
