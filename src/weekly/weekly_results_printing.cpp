// Printing of the weekly results form; nothing is printed until the print device and the capture exist.
#include "weekly/weekly_results_printing.h"

#include "app/trace.h"

void PrintEntryForms(int) {
    WriteTraceLine("PrintEntryForms");
}

void PrintResultsForms(int) {
    WriteTraceLine("PrintResultsForms");
}
