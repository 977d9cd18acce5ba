// Running a report to a text file, for the fixtures of the report tests: Fixture is the league fixture the report
// runs on (LeagueTest or one derived from it).
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "reports/report_engine.h"
#include "store/league.h"
#include "support/league_fixture.h"

template <class Fixture>
class ReportToFile : public Fixture {
protected:
    // Runs the report of the type to a text file through the save dialog, answering No to each box of
    // declinedBoxes before the closing "is done", and returns the file's bytes.
    std::string RunToFile(int reportType, std::initializer_list<std::string> declinedBoxes = {}) {
        program.ReportType = reportType;
        program.PrintToPrinter = 0;
        program.PrintToFile = 1;
        const std::string path = this->DataFile("report.txt");
        this->services.ExpectFile(path);
        for (const std::string& box : declinedBoxes) this->services.ExpectBox(kit::IdNo, box);
        this->services.ExpectBox(kit::IdOk, "is done");
        RunReport();
        EXPECT_TRUE(this->services.AllUsed());
        return ReadBytes(path);
    }
};
