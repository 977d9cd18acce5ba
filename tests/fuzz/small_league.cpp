/*
 * Builds the league in the program's global tables: empty files are created and opened first, then
 * the tables are filled in memory. Schedule weeks, score records and bracket matches go through
 * their own writers along the way, before the general save. The closing reopen tests that the
 * result can be read back.
 */
#include "small_league.h"

#include "store/award_log.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "support/league_builders.h"

bool WriteSmallLeague(const std::string& dataFolder, const std::string& programFolder) {
    ResetToStartupDefaults();
    program.ProgramFolder = programFolder;
    program.DataPath = dataFolder;
    program.LeagueFileName = SmallLeagueName;
    CreateEmptyLeagueFiles();
    OpenLeague();
    if (!IsLeagueOpen()) return false;

    league.LeagueName = "FUZZ";
    SetLeagueSizes(2, 2, 2, 0, 2, 1);
    league.TeamCount = 2;
    league.MaxPlayersPerWeek = 2;
    league.PairsPerWeek = 1;
    const char* names[] = {"?", "TEAM ONE", "TEAM TWO", "ANN", "BOB", "CAL", "DEE"};
    for (int n = 0; n < 7; ++n) league.NameTable[n] = FixedText(names[n], 20);
    league.NameCount = 7;
    // Each number is an index into NameTable, the team's own name first: team 1 is TEAM ONE (1)
    // with ANN (3) and BOB (4).
    league.RosterTable[1] = {1, 3, 4};
    league.RosterTable[2] = {2, 5, 6};
    league.PairingList[1] = 1;
    league.PairingList[2] = 2;
    for (int week = 1; week <= 2; ++week) WriteScheduleWeek(week);
    for (int team = 1; team <= 2; ++team)
        for (int position = 1; position <= 2; ++position) {
            const int name = league.RosterTable[team][position];
            // The one record is reused for each player, so it is cleared to keep the previous
            // player's values out.
            league.ScoreRecord = {};
            league.ScoreRecord.WeekHandicap = 10 * position;
            league.ScoreRecord.WeekPoints = 1.0f;
            for (int g = 0; g < 3; ++g) league.ScoreRecord.GameScores[g] = 150 + 10 * team + g;
            WriteScoreRecord(1, team, position, name);
            league.StatTable[name][StatTotalPins] = 463.0f + team;
            league.StatTable[name][StatCurrentAverage] = 154.0f;
        }
    // Only week 1 has score records; week 2 is scheduled but stays unprocessed.
    league.WeeksProcessed = 1;
    league.BracketCount = 1;
    league.BracketSettings[0][2] = 2;
    league.BracketMatchGrid[0][0] = {3, 154, 10, 0};
    league.BracketMatchGrid[1][1] = {5, 160, 0, 1};
    WriteBracketMatches(1);
    LogSpecialAward("ANN 200 game", 1);
    FlushAwardLog();
    if (!SaveAllLeagueFiles()) return false;
    OpenLeague();
    return IsLeagueOpen() && league.NameCount == 7 && league.WeeksProcessed == 1;
}
