// The league parameters form's commit: the new league built from the form's rows.
#include "setup/parameters_commit.h"

#include "base/main_window.h"
#include "base/trace.h"
#include "setup/parameter_rows.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/roster_edits.h"
#include "store/schedule_edits.h"

// Replaces the league in memory with a new one and saves it. StoreParameterValues has to run
// first: it sets the sizes and empties the tables, and BuildLeagueFromParameters then fills them,
// reading back the team count just stored. Both work on the global league, so its former names and
// rosters are gone from memory after the first call.
const char* const CompletingSetupText =
    "The next step in completing the setup of your league is to click on the SETUP menu and work your way through "
    "each menu item starting with 'SCORING OPTIONS' and ending with 'TEAM PRIZES'. Complete all 10 menu selections. "
    "It is best to complete these in same order that they are in on the SETUP menu. If you are not sure how to use "
    "each of the SETUP menu selections, then press the F1 key for help.";
const char* const CompletingSetupCaption = "COMPLETING YOUR LEAGUE SETUP";

void StoreParameterValues(const kit::FormValues& rows) {
    WriteTraceLine("StoreParameterValues");
    const auto Row = [&rows](int row) { return rows.EditValues[static_cast<std::size_t>(row)]; };
    // These two maximums are kept with the league because PrepareParameterRow takes them as the
    // limits when the form is filled again.
    league.MaxPlayersPerWeek = rows.EditMaximums[PlayersRow];
    league.MaxSubs = rows.EditMaximums[SubsRow];
    league.TeamCount = Row(TeamsRow);
    league.PlayersPerTeam = Row(MembersRow);
    league.PlayersPerWeek = Row(PlayersRow);
    league.SubCount = Row(SubsRow);
    league.StartWeek = Row(StartWeekRow);
    // Weeks before the start week count as already processed: start week 5 gives 4, start week 1
    // gives 0.
    league.WeeksProcessed = league.StartWeek - 1;
    league.ScheduledWeeks = Row(WeeksRow);
    league.TeamSlotCount = 0;
    league.NameCount = 0;
    for (int index = 0; index < MaxNameIndex; ++index)
        league.NameTable[static_cast<std::size_t>(index)] = FixedText("?", 20);
    for (int team = 1; team <= MaxTeamNumber; ++team) league.RosterTable[static_cast<std::size_t>(team)].fill(0);
    // The column for teams in the handicap tables.
    league.ScratchBase[2] = league.PlayersPerWeek * 180;
}

void BuildLeagueFromParameters() {
    WriteTraceLine("BuildLeagueFromParameters");
    CreateTeamsAndSubs();
    league.CurrentSession = 1;
    league.SessionCount = 1;
    RebuildSchedule();
    // Gives each team its own lane number, 101 for team 1 and 112 for team 12.
    for (int k = 1; k <= league.TeamCount && k <= MaxTeamNumber; ++k)
        league.LaneTable[static_cast<std::size_t>(k)] = 100 + k;
    // Saving comes before opening, so that the league opened again is the one just built and not
    // what the files held before.
    SaveAllLeagueFiles();
    OpenLeague();
    FillStandingsGrid();
}
