// The program trace: quoted lines, skipped repeats, the failure that switches tracing off, the start-up
// deletion and the system report's log at the head of the file.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/exit_program.h"
#include "base/trace.h"
#include "store/league.h"
#include "support/league_fixture.h"

using Trace = LeagueTest;

// Exercises the program trace through the bytes it leaves in the data directory. Tracing depends
// on shared state: program.ProgramTrace switches it, program.DataPath places the file, and the
// last traced name decides whether a line is a repeat. Tests that need tracing therefore switch it
// on before their first call.
TEST_F(Trace, NothingIsWrittenWhileTheOptionIsOff) {
    WriteTraceLine("OpenLeague");
    EXPECT_FALSE(std::filesystem::exists(DataFile("SWProgramTrace.txt")));
}

TEST_F(Trace, EachNameIsOneQuotedLineAndDirectRepeatsAreSkipped) {
    program.ProgramTrace = 1;
    WriteTraceLine("ReadScoreRecord");
    WriteTraceLine("ReadScoreRecord");
    // The std::string overload carries the same text from another address, so repeats have to be
    // matched by content.
    WriteTraceLine(std::string("ReadScoreRecord"));
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")), "\"ReadScoreRecord\"\r\n");
    WriteTraceLine("ComputeHandicap");
    // Written again, because another name came between; a repeat counts against the line directly
    // before it.
    WriteTraceLine("ReadScoreRecord");
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")),
              "\"ReadScoreRecord\"\r\n\"ComputeHandicap\"\r\n\"ReadScoreRecord\"\r\n");
}

TEST_F(Trace, AFailedWriteIsReportedOnceAndSwitchesTracingOff) {
    // DataPath keeps its trailing slash because the file name is appended to it directly.
    program.DataPath = DataFile("gone/");
    program.ProgramTrace = 1;
    services.ExpectBox(kit::IdOk, "Error writing file " + program.DataPath + "SWProgramTrace.txt");
    WriteTraceLine("OpenLeague");
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_NE(services.Shown[0].Text.find("(# 53)"), std::string::npos);
    EXPECT_EQ(program.ProgramTrace, 0);
    // Two different names, so the silence cannot come from the skipping of repeats.
    WriteTraceLine("ReadSetupFile");
    WriteTraceLine("ReadNameFile");
    EXPECT_EQ(services.Shown.size(), 1u);
}

TEST_F(Trace, StartUpDeletesTheTraceFile) {
    WriteBytes(DataFile("SWProgramTrace.txt"), "\"Old\"\r\n");
    DeleteTraceFile();
    EXPECT_FALSE(std::filesystem::exists(DataFile("SWProgramTrace.txt")));
    DeleteTraceFile();  // none there: nothing to report
}

TEST_F(Trace, SystemReportFindsNoLibraryAndLeavesTheTraceWithoutALog) {
    program.ProgramTrace = 1;
    WriteTraceLine("UpdateMenuChecks");
    EXPECT_EQ(RunSystemReport(), 0);
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")), "\"UpdateMenuChecks\"\r\n\"RunSystemReport\"\r\n");
}

TEST_F(Trace, SystemReportLogReplacesTheTraceAndHeadsIt) {
    program.ProgramTrace = 1;
    WriteBytes(ProgramFile("ScorewardenLOG.TXT"), "System: test machine\r\n");
    WriteTraceLine("UpdateMenuChecks");
    EXPECT_EQ(RunSystemReport(), 0);
    // The two names traced before the log was taken in are gone.
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")), "System: test machine\r\n\"===== Start Trace =====\"\r\n");
    EXPECT_EQ(ReadBytes(ProgramFile("ScorewardenLOG.TXT")), "System: test machine\r\n");
}

TEST_F(Trace, TheExitStepTracesItsOwnNameFirst) {
    program.ProgramTrace = 1;
    // Without this, a last name equal to "ExitProgram" would make the first line a skipped repeat.
    program.LastTracedProcedure.clear();
    ExitProgram();
    // rfind from position 0 tests the beginning, so later exit lines may follow.
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")).rfind("\"ExitProgram\"\r\n\"BeginExitStep\"\r\n", 0), 0u);
}
