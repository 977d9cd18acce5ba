// Small test reports for the engine: a line routine in the generators' manner and a generator made of sections.
#pragma once

#include <string>
#include <vector>

#include "reports/report_engine.h"

// A generator's line routine: the page header "HEADER <page>" when the page is new, the line unless it is empty,
// then the blank lines.
inline void TestLine(const std::string& text, int blanks = 0) {
    ReportEngine& e = reportEngine;
    if (e.ReportLineCount == 0) {
        e.ReportHasOutput = 1;
        PrintReportLine(e.MarginText + "HEADER " + std::to_string(e.ReportPageCount));
    }
    if (!text.empty()) PrintReportLine(e.MarginText + text);
    PrintBlankLines(blanks);
}

// A generator of width 80 printing each section's lines (with one blank line after each when blanks is 1), every
// section after the first on a new page; pages counted from 1.
inline ReportGenerator SectionsReport(std::vector<std::vector<std::string>> sections, int blanks = 0) {
    return [sections, blanks] {
        reportEngine.ReportPageCount = 1;
        reportEngine.ReportWidth = 80;
        FitPrinterFont(reportEngine.ReportWidth);
        for (std::size_t s = 0; s < sections.size(); ++s) {
            if (s > 0) StartNewPage();
            for (const std::string& line : sections[s]) TestLine(line, blanks);
        }
    };
}
