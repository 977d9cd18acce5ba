/*
 * Adds a fake printer and a recording view to the league fixture, and picks a report's destination
 * with two flags, both zero for the screen.
 */
#include "support/report_fixture.h"

#include "store/league.h"

void ReportTest::SetUp() {
    LeagueTest::SetUp();
    ClearReportGenerators();
    services.PrinterNames = {printer.Name};
    services.PrinterSource = [this](const std::string&) { return printer.Attach(); };
    InstallReportView(&view);
}

void ReportTest::TearDown() {
    // Runs while the league fixture's services are still installed.
    ResetReportEngine();
    ClearReportGenerators();
    LeagueTest::TearDown();
}

void ReportTest::ToScreen() {
    program.PrintToPrinter = 0;
    program.PrintToFile = 0;
}

void ReportTest::ToPrinter() {
    program.PrintToPrinter = 1;
    program.PrintToFile = 0;
}

void ReportTest::ToFile() {
    program.PrintToPrinter = 0;
    program.PrintToFile = 1;
}
