// The table of report generators that the report form fills before it runs a report.
#pragma once

// Registers every report generator of the program with RegisterReportGenerator (report_engine.h). Each generator
// file offers its own registration, which this function calls; calling it again changes nothing.
void RegisterReportGenerators();
