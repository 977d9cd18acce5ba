// Leaving the weekly results form: saving, the backup, the missing-results check, processing the week and the
// return to the statistics session of the opening.
#include "weekly/weekly_results_exit.h"

#include "base/trace.h"
#include "brackets/bracket_hooks.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"
#include "weekly/week_computation.h"
#include "weekly/weekly_results_cells.h"
#include "weekly/weekly_results_printing.h"
#include "weekly/weekly_results_state.h"
#include "weekly/weekly_results_team.h"

namespace {

void ReturnToOpeningSession() {
    SwitchStatSession(league.CurrentSession, weeklyResults.SessionAtOpen);
}

void ExitAndProcess(WeeklyResultsView& view) {
    const int weekToEnter = league.WeeksProcessed + 1;
    if (weeklyResults.SelectedWeek != weekToEnter) {
        // Back to the week to enter, in its own layout: the boxes that follow are shown over it.
        weeklyResults.SelectedWeek = weeklyResults.ShownWeek = weekToEnter;
        FillWeeklyResultsWeekList();
        SetResultsWeekLayout(true);
        ReadScheduleWeek(weeklyResults.ShownWeek);
        LoadTeamResults();
        SelectShownTeamInList();
    }
    if (weeklyResults.ShownWeek >= 0 && weeklyResults.ShownWeek <= MaxWeek)
        league.WeekDates[weeklyResults.ShownWeek] = FixedText(view.EditText(0), 8);
    // The form is closing: a grid notification still on its way (the focus leaving the grid for a message box)
    // must not rewrite the week's records, least of all after the computation has stored the points.
    weeklyResults.ResultsFormReady = 0;

    if (weeklyResults.SessionAtOpen == league.CurrentSession) {
        PromptBackup();
    } else {
        // The backup keeps the league as it was before the session change.
        SwitchStatSession(league.CurrentSession, weeklyResults.SessionAtOpen);
        PromptBackup();
        SwitchStatSession(league.CurrentSession, league.CurrentSession + 1);
    }

    if (weeklyResults.TeamsEntered != 2 * league.PairsPerWeek || league.ScheduledWeeks == league.WeeksProcessed) {
        ShowInformation(
            std::string("The results you entered have been saved but the scores will not be processed now because "
                        "there are missing data.") +
                CrLf + CrLf + "Data are missing if there are any games with a score of zero for any " +
                LowerCaseText(league.SportTerms[4]) + " including vacancies and absentees.",
            "MISSING RESULTS");
        ReturnToOpeningSession();
        view.CloseForm(0);
        return;
    }

    StartDueBrackets(0);
    const int answer = kit::Svc().MessageBox(
        "Looks like all the scores are entered. Do you want to process all the scores and update the statistics now?",
        "PROCESS WEEKLY RESULTS", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    if (answer == kit::IdYes) {
        StartDueBrackets(1);
        weeklyResults.TeamTotalsLive = 0;
        view.EnableButtons(false);
        view.ShowProgress();
        ProcessWeekResults(weeklyResults.ShownWeek);
        league.WeeksProcessed += 1;
        SaveAllLeagueFiles();
        OpenLeague();
        ProcessBracketsForWeek();
    } else {
        ReturnToOpeningSession();
    }
    view.CloseForm(0);
}

}  // namespace

int OnWeeklyResultsButton(int index) {
    WriteTraceLine("OnWeeklyResultsButton");
    WeeklyResultsView* view = ResultsView();
    if (!view) return 0;
    SaveResultsGrid();
    switch (index) {
        case 0:
            ExitAndProcess(*view);
            break;
        case 1:
            weeklyResults.ResultsFormReady = 0;
            ReturnToOpeningSession();
            view->CloseForm(0);
            break;
        case 2: {
            const int opponent = league.PairingList[weeklyResults.OpponentSlot];
            if (opponent < 1 || opponent > MaxTeamNumber) break;
            weeklyResults.ShownTeam = opponent;
            LoadTeamResults();
            SelectShownTeamInList();
            break;
        }
        case 3:
            if (weeklyResults.SelectedWeek == league.WeeksProcessed + 1) {
                PrintEntryForms(weeklyResults.ShownTeam);
            } else {
                PrintResultsForms(weeklyResults.ShownTeam);
            }
            break;
        default:
            break;
    }
    return 0;
}

int OnWeeklyResultsClose() {
    WriteTraceLine("OnWeeklyResultsClose");
    OnWeeklyResultsButton(1);
    return 0;
}
