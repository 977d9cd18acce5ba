// Opening the weekly results form on the week to enter.
#include "weekly/weekly_results_opening.h"

#include <algorithm>
#include <cstdlib>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"
#include "weekly/session_change.h"
#include "weekly/standings.h"
#include "weekly/weekly_results_state.h"
#include "weekly/weekly_results_team.h"

// Sets the form's starting flags, makes a due session change, then builds the grid, the drop-down
// lists and the team and week lists. It then loads each team once and shows the one selected in
// the team list. The schedule week is read first because the team list and the loads work from
// league.PairingList. TeamTotalsLive stays 0 through the loads, so team handicaps that depend on
// team averages are left as stored while the totals are still being gathered.
int InitWeeklyResultsForm() {
    WriteTraceLine("InitWeeklyResultsForm");
    WeeklyResultsView* view = ResultsView();
    if (!view) return 0;
    WeeklyResultsState& state = weeklyResults;
    view->ShowGrid(false);
    state.ResultsFormReady = 0;
    state.WeekEditable = -1;
    state.TeamTotalsLive = 0;
    if (program.ToolTips != 0) view->AddResultsTooltips();
    state.GridFirstSize = {0, 0};
    state.MissingNameReported = 0;
    view->Maximise();
    view->SetCaption(UpperCaseText(league.LeagueName) + " -- WEEKLY RESULTS");
    state.PlayerTypeNames = {"Regular", "Substitute", "Roving Sub", "Vacancy", "Regular - Absent", "Forfeit"};
    view->SetCheckText(0, "Incomplete " + league.SportTerms[9] + "s");
    state.SessionAtOpen = league.CurrentSession;

    const int weekToEnter = league.WeeksProcessed + 1;
    const int session = league.CurrentSession;
    // The start week is compared by absolute value: with 10 weeks processed, SessionStart[session]
    // of 11 or -11 starts the change. The upper bound keeps session + 1 within MaxSession.
    if (league.SessionCount > 1 && session >= 1 && session < MaxSession &&
        weekToEnter == std::abs(league.SessionStart[session])) {
        PrepareNextSession(session);
        SwitchStatSession(session, session + 1);
    }

    for (int t = 1; t <= std::min(league.TeamSlotCount, MaxTeamNumber); ++t) {
        state.TeamAverageTotal[t] = 0;
        state.TeamForfeited[t] = 0;
    }
    state.ShownWeek = state.SelectedWeek = weekToEnter;
    ReadScheduleWeek(weekToEnter);
    if (league.PairingList[1] == 0) BuildPositionPairings(weekToEnter);
    view->SetChecked(0, false);
    const int games = std::clamp(league.GamesPerSeries, 1, 12);
    // With 3 games and 2 extra statistics the total stands in column 11 and the grid has 13
    // columns.
    state.ResultsColumnCount = 2 * games + 5 + std::clamp(league.ExtraStatCount, 0, 10);
    state.TotalColumn = 2 * games + 5;
    view->SetupResultsGrid(1, 0);
    BuildRovingSubList();
    BuildSubList();
    FillWeeklyResultsTeamList();
    FillWeeklyResultsWeekList();

    // Every team once, so that each one's totals, entered state and lineup average are known; a slot without a
    // team number is passed over.
    for (int s = std::min(2 * league.PairsPerWeek, MaxTeamNumber); s >= 1; --s) {
        const int team = league.PairingList[s];
        if (team < 1 || team > MaxTeamNumber) continue;
        state.ShownTeam = team;
        LoadTeamResults();
        SelectShownTeamInList();
    }
    int name = 0;
    int team = -1;
    int slot = -1;
    FindPlayerByName(FixedText(view->ListText(0), 20), name, team, slot);
    // If the name is not found, ShownTeam stays the last team loaded above.
    if (team >= 1 && team <= MaxTeamNumber) state.ShownTeam = team;
    LoadTeamResults();
    SelectShownTeamInList();
    state.ResultsFormReady = 1;
    state.TeamTotalsLive = 1;
    view->ShowGrid(true);
    return 0;
}
