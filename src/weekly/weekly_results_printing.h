// Printing of the weekly results form: data-entry forms of the week to enter and recap sheets of a past week.
// Each chosen team is loaded into the form, the form is saved as a picture (BP_Image<n>.bmp in the data folder)
// and the picture is printed, one or two forms to a page, as the recap printing options say.
#pragma once

#include <array>
#include <string>

// The choices of the recap printing options form, read by the print run that opened it.
struct RecapPrintOptions {
    int RecapTeamCount = 0;             // 0: print nothing
    std::array<int, 101> RecapTeams{};  // team numbers in entries 1..RecapTeamCount, in the order printed
    int RecapPortrait = 0;              // 1 portrait, 0 landscape
    int RecapFormsPerPage = 2;
    int RecapFitHorizontal = 1;
    int RecapFitVertical = 1;
    int RecapColourMode = 0;  // 1 monochrome, 2 colour
    int RecapBlankLines = 0;
};

extern RecapPrintOptions recapPrintOptions;

// The options as the options form opens: every team of the loaded week in pairing order, landscape, two forms
// a page, stretched both ways, no colour mode chosen, no blank lines.
void ResetRecapPrintOptions();

// Data-entry forms of the week to enter; team is passed on to the grid set-up.
void PrintEntryForms(int team);
// The results of the week on show.
void PrintResultsForms(int team);
// Saves the form as the n-th picture of the run; the picture file's path.
std::string CaptureFormBitmap(int n);
// Prints a picture file in slot 1 (top) or 2 (bottom) of the page.
void PrintBitmapPage(const std::string& path, int slot);
// The width and height of a Windows bitmap file (bytes 18-21 and 22-25); false when the file is not one.
bool ReadBitmapSize(const std::string& path, int& width, int& height);
