// Each routine of the record files writes its own name to the trace first.
#include "base/trace.h"
#include "store/award_log.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/reference_schedule.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"

namespace {

class RecordFilesTrace : public LeagueTest {};

// Fifteen calls give eighteen names, because some routines call others that trace too.
// SwitchStatSession adds WriteSessionStatistics and ReadSessionStatistics in that order, and
// LogSpecialAward adds ShowAwardPopup, which traces its name even with AwardPopups at 0.
TEST_F(RecordFilesTrace, EveryRoutineTracesItsName) {
    program.LeagueFileName = "LEAGUE";
    program.ProgramTrace = 1;
    program.AwardPopups = 0;
    league.PairsPerWeek = 1;
    league.NameCount = 2;
    league.TeamCount = 4;
    // One week for four teams, the first rotation after the title, so the load at the end finds
    // valid data for TeamCount 4.
    WriteBytes(ProgramFile("SCHEDULE.DAT"), "\"x\"\r\n1,\"#$%&\"\r\n");
    int nameIndex = 0;
    ReadScheduleWeek(1);
    WriteScheduleWeek(1);
    ReadScoreRecord(1, 1, 1, nameIndex);
    WriteScoreRecord(1, 1, 1, nameIndex);
    SwitchStatSession(1, 1);
    StartAwardLog(1);
    LogSpecialAward("A", 1);
    ClearBrackets();
    ClearBracketTable();
    ReadBracketMatches(1);
    WriteBracketMatches(1);
    SetDefaultSport();
    WriteSportRecord(1);
    ReadSportRecord(1);
    LoadReferenceSchedule();
    std::string expected;
    for (const char* name :
         {"ReadScheduleWeek", "WriteScheduleWeek", "ReadScoreRecord", "WriteScoreRecord", "SwitchStatSession",
          "WriteSessionStatistics", "ReadSessionStatistics", "StartAwardLog", "LogSpecialAward", "ShowAwardPopup",
          "ClearBrackets", "ClearBracketTable", "ReadBracketMatches", "WriteBracketMatches", "SetDefaultSport",
          "WriteSportRecord", "ReadSportRecord", "LoadReferenceSchedule"})
        expected += std::string("\"") + name + "\"\r\n";
    // The whole file is compared, so an extra name, a missing one or a changed call order fails
    // the test.
    EXPECT_EQ(ReadBytes(DataFile("SWProgramTrace.txt")), expected);
}

}  // namespace
