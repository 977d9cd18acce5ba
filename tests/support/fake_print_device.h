// A printer for tests: a fixed page, character sizes in proportion to the point size, and a record of every call
// (fonts, text line by line and page by page, form feeds), kept in the FakePrinter that outlives its devices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/print_device.h"

struct FakePrinter {
    // Set-up, read when a device is attached and while it prints.
    std::string Name = "Fake Printer";
    int PaperWidth = 10000;
    int PaperHeight = 13000;
    kit::PageMargins Margins{200, 200, 500, 500};
    // One character of a font of p points is WidthPerPoint x p wide and HeightPerPoint x p high.
    int WidthPerPoint = 10;
    int HeightPerPoint = 20;
    bool BeginJobSucceeds = true;
    // A failed BeginJob was the user's cancel (as the PDF printer's file dialog), not a printer that cannot print.
    bool BeginJobCancelled = false;
    bool EndJobSucceeds = true;
    // Output calls (PrintText, NewLine, NewPage) that succeed before every later one fails; -1: none fails.
    int FailAfterOutputs = -1;

    // Record.
    // Every call in order: "BeginJob", "Font Courier New 11" (+ " bold"), "Text <text>", "NewLine", "NewPage",
    // "EndJob", "Image <path>".
    std::vector<std::string> Calls;
    // The printed lines of each page of the job: a line is the text printed before its NewLine.
    std::vector<std::vector<std::string>> Pages;
    // Point sizes of every SelectFont, in order.
    std::vector<int> FontSizes;
    int Attached = 0;
    int Detached = 0;

    // A device printing into this record; the test keeps the FakePrinter alive longer than the device.
    std::unique_ptr<kit::PrintDevice> Attach();

    // How many calls were exactly call.
    int Count(const std::string& call) const;
    // Every printed line of every page in order.
    std::vector<std::string> AllLines() const;
};

class ScriptedServices;

// Two printers, "Office Laser" and "Back Room Inkjet", each printing into its own record.
struct OfficePrinters {
    FakePrinter Laser;
    FakePrinter Inkjet;
    // Makes the two the only printers the services offer and attach; the records outlive the devices.
    void Install(ScriptedServices& services);
};
