// The weekly results form's team loading and totals.
#include "weekly/weekly_results_team.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/trace.h"
#include "kit/actions.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/team_averages.h"
#include "store/week_arithmetic.h"
#include "weekly/automatic_scores.h"
#include "weekly/weekly_results_state.h"

namespace {

// The form action in which the "MISSING NAME" notice was last shown: one press of a button or the close box saves
// the grid as its edits are settled and again in its handler, and says so once.
unsigned long missingNameAction = 0;

constexpr const char* MissingNameText =
    "One or more player names is missing. The data for this team cannot be changed without selecting a name for "
    "each player. The data you entered will be lost if you do not fix the problem.";

// The week after the last processed one is the only week whose handicaps, scores and schedule are
// written back while it is shown. The answer changes as soon as WeeksProcessed does.
bool IsWeekToEnter(int week) {
    return week == league.WeeksProcessed + 1;
}

// A team's name is found through roster entry 0. An invalid team or name gives 20 blanks, the same
// width as a real name, so list items and comparisons keep one form.
std::string TeamName(int team) {
    if (!IsTeamNumber(team)) return std::string(20, ' ');
    const int name = league.RosterTable[team][0];
    if (name < 0 || name > MaxNameIndex) return std::string(20, ' ');
    return FixedText(league.NameTable[name], 20);
}

int CurrentHandicap(int name) {
    return IsNameIndex(name) ? RoundToWhole(league.StatTable[name][StatHandicap]) : 0;
}

// Any fraction left after RoundAverage is dropped, so 150.9 shows as 150.
int WholeAverage(int name) {
    return IsNameIndex(name) ? FloorToWhole(RoundAverage(league.StatTable[name][StatCurrentAverage])) : 0;
}

// The name is one of the team's roster players.
bool OnTeamRoster(int team, int name) {
    // Searches the whole roster, not just the places that bowl in a week. The team number must
    // already be valid, since it indexes the table directly.
    for (int j = 1; j <= std::min(league.PlayersPerTeam, MaxRosterSlot); ++j) {
        if (league.RosterTable[team][j] == name) return true;
    }
    return false;
}

// The team's lineup of the week has been entered: one of its records other than a vacancy's holds a score or the
// forfeit. A vacancy scores by itself as its week is opened, so its scores alone say nothing.
bool TeamWeekEntered(int week, int team, int games) {
    for (int r = 1; r <= std::min(league.PlayersPerWeek, 10); ++r) {
        int name = league.RosterTable[team][r];
        // The record is read into the shared league.ScoreRecord, replacing what was there.
        // FillResultsGrid therefore calls this function before it starts on its own rows.
        ReadScoreRecord(week, team, r, name);
        const PlayerWeekRecord& record = league.ScoreRecord;
        if (record.PlayerType == PlayerVacancy) continue;
        if (record.ForfeitFlag != 0) return true;
        for (int g = 0; g < games; ++g) {
            if (record.GameScores[g] > 0) return true;
        }
    }
    return false;
}

// The view is used without a null check, so callers must have made sure that a form is open.
double CellNumber(int row, int column) {
    return LeadingNumberOfText(ResultsView()->Cell(row, column));
}

}  // namespace

void FillWeeklyResultsTeamList() {
    WriteTraceLine("FillWeeklyResultsTeamList");
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    view->ClearList(0);
    for (int i = 1; i <= std::min(2 * league.PairsPerWeek, MaxTeamNumber); ++i) {
        const int team = league.PairingList[i];
        // A team number without a name still gets a blank item, so list position i - 1 keeps
        // matching pairing slot i.
        view->AddListItem(0, TeamName(team));
        if (team >= 0 && team <= MaxTeamNumber) weeklyResults.PairingSlotOfTeam[team] = i;
    }
    view->SelectListItem(0, 0);
}

void FillWeeklyResultsWeekList() {
    WriteTraceLine("FillWeeklyResultsWeekList");
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    view->ClearList(1);
    for (int w = league.StartWeek; w <= std::min(league.ScheduledWeeks, MaxWeek); ++w) {
        ReadScheduleWeek(w);
        // A first pairing entry of 101 or more ends the list, even when later weeks are scheduled.
        if (league.PairingList[1] >= 101) break;
        view->AddListItem(1, TwoDigits(w));
    }
    // List positions count from 0. When the list starts at week 1 and five weeks are processed,
    // position 5 is week 6, the week to enter.
    view->SelectListItem(1, league.WeeksProcessed);
    // The loop has overwritten the pairings with those of other weeks, so the week to enter is
    // read back for the code that follows.
    ReadScheduleWeek(league.WeeksProcessed + 1);
}

// Shows ShownTeam in the form: its member list, opponent, lanes, grid rows and totals. The
// schedule of ShownWeek must already be loaded. An invalid team number changes nothing. The grid
// is filled before the totals because ComputeTeamTotals reads its numbers back from the cells.
void LoadTeamResults() {
    WriteTraceLine("LoadTeamResults");
    WeeklyResultsView* view = ResultsView();
    if (!view || !IsTeamNumber(weeklyResults.ShownTeam)) return;
    BusyCursorOn();
    BuildMemberList(weeklyResults.ShownTeam);
    // The name column offers the members of the team shown from the moment it is shown: a name chosen there is
    // taken by its place in this list.
    GiveNameColumnList(weeklyResults.MemberDropList, weeklyResults.MemberDropIndices);
    int slot = 0;
    for (int i = 1; i <= std::min(league.TeamCount, MaxTeamNumber); ++i) {
        if (league.PairingList[i] == weeklyResults.ShownTeam) {
            slot = i;
            break;
        }
    }
    // Slots are paired 1 with 2, 3 with 4 and so on, so slot 3 gives 4 and slot 4 gives 3. A team
    // that is not in the pairings has slot 0, which would give -1 and is held at 0.
    weeklyResults.OpponentSlot = std::max(0, slot % 2 == 1 ? slot + 1 : slot - 1);
    view->SetEditText(1, TeamName(league.PairingList[weeklyResults.OpponentSlot]));
    view->SetLabelText(5, "Lane " + WholeText(league.LaneTable[slot]));
    view->SetLabelText(6, "Lane " + WholeText(league.LaneTable[weeklyResults.OpponentSlot]));
    FillResultsGrid();
    BusyCursorOff();
    ComputeTeamTotals();

    // The edit state starts again at the first cell, so text and values remembered from the
    // previous team are not taken for this one's.
    weeklyResults.EditedRow = weeklyResults.EditedColumn = 1;
    view->SetCurrentCell(1, 1);
    weeklyResults.EditedCellText.clear();
    weeklyResults.PriorCellText = view->Cell(1, 1);
    weeklyResults.EditedCellValue = GetResultsCellValue(1, 1);

    // The shared record still holds the last row that was read, and its player type decides for
    // the whole team whether the grid is locked and the forfeit box checked.
    const bool forfeited = league.ScoreRecord.PlayerType == PlayerForfeit;
    view->EnableGrid(!forfeited);
    view->SetChecked(1, forfeited);
}

// Fills one grid row per lineup place from the stored score records. A row with scores or a
// forfeit keeps its stored player, while a row without them follows the current roster. For the
// week to enter this also writes: handicaps are refreshed and vacancy scores are stored just by
// showing the team.
void FillResultsGrid() {
    WriteTraceLine("FillResultsGrid");
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    const int team = weeklyResults.ShownTeam;
    const int week = weeklyResults.ShownWeek;
    const bool toEnter = IsWeekToEnter(week);
    const int games = std::clamp(league.GamesPerSeries, 1, 12);
    view->EnableCheck(0, IsWeekToEnter(weeklyResults.SelectedWeek));
    // The box starts cleared and is checked again below as soon as one row has an incomplete game.
    view->SetChecked(0, false);
    const bool entered = toEnter && TeamWeekEntered(week, team, games);

    for (int r = 1; r <= std::min(league.PlayersPerWeek, 10); ++r) {
        int name = league.RosterTable[team][r];
        ReadScoreRecord(week, team, r, name);
        PlayerWeekRecord& record = league.ScoreRecord;
        if (toEnter) {
            // Until the week is processed, the record follows the player's current handicap. A
            // past week is not rewritten and keeps the handicap stored with it.
            record.WeekHandicap = CurrentHandicap(name);
            WriteScoreRecord(week, team, r, name);
        }
        int type = record.PlayerType;
        const bool vacancyOnRoster = IsVacancyNameIndex(name) && OnTeamRoster(team, name);
        // A vacancy's scores are its place's, not bowled: while nothing of the team's week has been entered, a place
        // whose vacancy has been renamed or has left the team (another player took the place) is shown as a row
        // without scores, for the player now in it. The record changes with the team's next save; a week already
        // entered keeps the lineup that bowled, the vacancy with its scores.
        const bool vacancyGone = toEnter && !entered && type == PlayerVacancy && !vacancyOnRoster;
        if (vacancyGone) {
            // This clears the scores in memory only. The write for the refreshed handicap has
            // already been made with the old scores in place.
            for (int g = 0; g < games; ++g) record.GameScores[g] = 0;
        }
        bool hasScores = record.ForfeitFlag != 0;
        for (int g = 0; g < games; ++g) hasScores = hasScores || record.GameScores[g] > 0;
        bool onRoster = !vacancyGone;
        // Only regulars, present or absent, are checked against the roster. Substitutes and roving
        // substitutes may come from elsewhere, so their absence from it means nothing.
        if ((type == PlayerRegular || type == PlayerRegularAbsent) && name != league.RosterTable[team][r])
            onRoster = OnTeamRoster(team, name);
        int handicap = record.WeekHandicap;
        // Without scores the stored lineup is only a proposal. If the stored regular has left the
        // team, the player now in that place is shown instead, with that player's current
        // handicap.
        if (!hasScores) {
            if (!onRoster) name = league.RosterTable[team][r];
            handicap = CurrentHandicap(name);
            if (IsVacancyNameIndex(name)) {
                type = PlayerVacancy;
            } else if (!onRoster || type == PlayerVacancy) {
                // A real player in a place still marked as a vacancy becomes a regular. A stored
                // substitute without scores keeps both name and type.
                type = PlayerRegular;
            }
        }
        // The type indexes the six PlayerTypeNames below, so a value outside 0 to 5 must be
        // replaced first.
        if (type < 0 || type > 5) type = PlayerRegular;
        // A vacancy of the team's roster scores without bowling from the moment its week is open for entry: its
        // vacancy score in every game, no incomplete game and no extra statistic, kept in its record at once.
        if (toEnter && type == PlayerVacancy && IsVacancyNameIndex(name) && OnTeamRoster(team, name)) {
            const int score = ComputeVacancyScore(name);
            for (int g = 0; g < games; ++g) record.GameScores[g] = score;
            record.IncompleteGames = 0;
            record.ExtraStatValues.fill(0);
            record.PlayerType = PlayerVacancy;
            WriteScoreRecord(week, team, r, name);
        }
        weeklyResults.RowPlayerType[r] = type;
        view->SetCell(r, PlayerTypeColumn, weeklyResults.PlayerTypeNames[type]);
        view->SetCell(r, HandicapColumn, WholeText(toEnter ? CurrentHandicap(name) : handicap));
        if (toEnter) {
            view->SetCell(r, AverageColumn, WholeText(WholeAverage(name)));
        } else {
            // For a past week this column shows the points won to one decimal, such as 2.5, in
            // place of the average.
            char points[32];
            std::snprintf(points, sizeof points, "%.1f", static_cast<double>(record.WeekPoints));
            view->SetCell(r, AverageColumn, points);
        }
        weeklyResults.RowNameIndex[r] = name;
        view->SetCell(r, PlayerNameColumn, IsNameIndex(name) ? FixedText(league.NameTable[name], 20) : "");
        for (int g = 1; g <= games; ++g) {
            view->SetCell(r, 2 * g + 3, WholeText(record.GameScores[g - 1]));
            // Bit g - 1 marks game g: a value of 5, binary 101, marks games 1 and 3 as incomplete.
            const bool incomplete = (record.IncompleteGames >> (g - 1) & 1) != 0;
            weeklyResults.RowIncomplete[r][g] = incomplete ? 1 : 0;
            view->SetCell(r, 2 * g + 4, incomplete ? "1" : "");
            if (incomplete) view->SetChecked(0, true);
        }
        for (int k = 1; k <= std::clamp(league.ExtraStatCount, 0, 10); ++k)
            view->SetCell(r, weeklyResults.TotalColumn + k, WholeText(record.ExtraStatValues[k - 1]));
    }
    const std::string date = GetWeekDate(week);
    // Eight blanks mean that the week has no date yet, so today's is proposed.
    view->SetEditText(0, date == std::string(8, ' ') ? TodayDateText() : date);
}

// Adds up the grid's cells, not the score records, so unsaved edits count. It writes the row
// totals and the three team rows, works out the team handicap and updates the count of teams
// entered. For the week to enter it also stores the schedule week and may set a new player's first
// average.
void ComputeTeamTotals() {
    WriteTraceLine("ComputeTeamTotals");
    WeeklyResultsView* view = ResultsView();
    const int team = weeklyResults.ShownTeam;
    if (!view || !IsTeamNumber(team)) return;
    BusyCursorOn();
    const int games = std::clamp(league.GamesPerSeries, 1, 12);
    const int extras = std::clamp(league.ExtraStatCount, 0, 10);
    const int players = std::min(league.PlayersPerWeek, 10);
    // TeamWeekPoints and TeamWeekHandicap are indexed by this count, not by the team number.
    const int active = CountActiveTeams(team);
    weeklyResults.MissingNameReported = 0;
    // The team counts as entered until a row proves otherwise: a zero score or an unchosen name
    // sets this to 0, unless the record carries a forfeit. The entries are summed further down to
    // count the teams entered.
    league.TeamWeekPoints[active] = 1;
    std::array<long long, 13> gameSums{};
    std::array<long long, 11> extraSums{};
    int handicapSum = 0;
    int averageSum = 0;

    for (int r = 1; r <= players; ++r) {
        const bool nameUnchosen = view->Cell(r, PlayerNameColumn).compare(0, 7, "SELECT ") == 0;
        // The notice waits until the edited cell lies beyond the name column, so it does not
        // interrupt someone who is still choosing the name.
        if (nameUnchosen && weeklyResults.MissingNameReported == 0 && weeklyResults.EditedColumn > 3) {
            const unsigned long action = kit::ActionUnderway();
            // Action 0 means that none is under way, and then the notice is shown each time.
            // Within one action it is shown once, even if the totals are computed again.
            if (action == 0 || action != missingNameAction)
                kit::Svc().MessageBox(MissingNameText, "MISSING NAME", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
            missingNameAction = action;
            weeklyResults.MissingNameReported = 1;
        }
        // A row whose player is still to be chosen cannot be saved, so the team is not entered until it is.
        if (nameUnchosen && league.ScoreRecord.ForfeitFlag == 0) league.TeamWeekPoints[active] = 0;
        handicapSum = RoundToWhole(handicapSum + CellNumber(r, HandicapColumn));
        averageSum = RoundToWhole(averageSum + CellNumber(r, AverageColumn));
        long long rowTotal = 0;
        for (int g = 1; g <= games; ++g) {
            const int score = RoundToWhole(CellNumber(r, 2 * g + 3));
            rowTotal += score;
            gameSums[g] += score;
            if (league.ScoreRecord.ForfeitFlag == 0 && score == 0) league.TeamWeekPoints[active] = 0;
        }
        view->SetCell(r, weeklyResults.TotalColumn, WholeText(rowTotal));

        // A player still establishing an average takes the first series of the week to enter as the average.
        const int name = weeklyResults.RowNameIndex[r];
        if (IsWeekToEnter(weeklyResults.ShownWeek) && weeklyResults.RowPlayerType[r] < PlayerVacancy &&
            IsNameIndex(name) && league.EstablishingFlags[name] != 0 && league.StatTable[name][StatGamesPlayed] == 0 &&
            rowTotal > 0) {
            // The fraction is dropped, so a series of 451 over 3 games gives 150. While no games
            // played are recorded, each new computation repeats this, and the average follows
            // corrections to the scores.
            const int average = FloorToWhole(static_cast<double>(rowTotal) / games);
            const int sex = FloorToWhole(league.StatTable[name][StatSexOrPosition]);
            const int handicap = ComputeHandicap(average, std::clamp(sex, 0, 1));
            league.StatTable[name][StatStartingAverage] = RoundAverage(static_cast<float>(average));
            league.StatTable[name][StatCurrentAverage] = RoundAverage(static_cast<float>(average));
            // The old cell value is already in the sum, so only the difference is added: an old 0
            // and a new 150 add 150. This must come before the cell is overwritten; the handicap
            // below works the same way.
            averageSum += average - RoundToWhole(CellNumber(r, AverageColumn));
            view->SetCell(r, AverageColumn, WholeText(average));
            league.StatTable[name][StatHandicap] = static_cast<float>(handicap);
            handicapSum += handicap - RoundToWhole(CellNumber(r, HandicapColumn));
            view->SetCell(r, HandicapColumn, WholeText(handicap));
            RecalcTeamStats(team);
        }
        for (int k = 1; k <= extras; ++k) extraSums[k] += RoundToWhole(CellNumber(r, weeklyResults.TotalColumn + k));
    }
    // A past week's column holds points won, not averages: only the week to enter gives the totals its team
    // handicaps use.
    if (IsWeekToEnter(weeklyResults.ShownWeek)) weeklyResults.TeamAverageTotal[team] = averageSum;

    // This is a reference into the league's table, so a method that assigns nothing leaves the
    // stored handicap in force, and that value is shown in the total rows.
    int& teamHandicap = league.TeamWeekHandicap[active];
    switch (league.HandicapMethod) {
        case 1:
            teamHandicap = 0;
            break;
        case 0:
            // The team handicap is the sum of the players' handicaps, including any just worked
            // out for a new average.
            teamHandicap = handicapSum;
            break;
        case -1:
            if (weeklyResults.TeamTotalsLive == 1) {
                const int average = RoundToWhole(RoundAverage(static_cast<float>(averageSum)));
                // The small addition keeps a result that falls just under a whole number through
                // floating-point error from losing a full pin.
                teamHandicap = FloorToWhole(ComputeHandicap(average, 2) + 0.000001);
            }
            break;
        case -2:
            if (weeklyResults.TeamTotalsLive == 1) {
                const int opponent = league.PairingList[weeklyResults.OpponentSlot];
                const bool opponentForfeited = IsTeamNumber(opponent) && weeklyResults.TeamForfeited[opponent] != 0;
                const int opponentTotal = IsTeamNumber(opponent) ? weeklyResults.TeamAverageTotal[opponent] : 0;
                // An opponent whose total is still 0 gives no handicap, because the difference
                // only counts when the opponent's total is higher. This is why opening the form
                // loads every team once.
                teamHandicap = opponentForfeited ? 0 : DifferenceTeamHandicap(averageSum, opponentTotal);
            }
            break;
        default:
            break;
    }

    const int subTotalRow = SubTotalRow();
    long long series = 0;
    for (int g = 1; g <= games; ++g) {
        series += gameSums[g];
        view->SetCell(subTotalRow, 2 * g + 3, WholeText(gameSums[g]));
        // The team handicap applies to each game and is multiplied by the games only in the total
        // column: 20 pins over 3 games show as 20, 20, 20 and 60.
        view->SetCell(subTotalRow + 1, 2 * g + 3, WholeText(teamHandicap));
        view->SetCell(subTotalRow + 2, 2 * g + 3, WholeText(gameSums[g] + teamHandicap));
    }
    view->SetCell(subTotalRow, weeklyResults.TotalColumn, WholeText(series));
    view->SetCell(subTotalRow + 1, weeklyResults.TotalColumn, WholeText(static_cast<long long>(games) * teamHandicap));
    view->SetCell(subTotalRow + 2, weeklyResults.TotalColumn,
                  WholeText(static_cast<long long>(games) * teamHandicap + series));
    for (int k = 1; k <= extras; ++k)
        view->SetCell(subTotalRow, weeklyResults.TotalColumn + k, WholeText(extraSums[k]));

    if (IsWeekToEnter(weeklyResults.ShownWeek)) {
        double entered = 0;
        for (int t = 1; t <= std::min(league.TeamSlotCount, MaxTeamNumber); ++t) {
            // Each active team adds its entered mark of 1 or 0, so the sum is the number of teams
            // completed.
            if (IsTeamSlotActive(t) != 0) entered += league.TeamWeekPoints[CountActiveTeams(t)];
        }
        weeklyResults.TeamsEntered = RoundToWhole(entered);
    } else {
        // For a past week every paired team is taken as entered, without looking at its scores.
        weeklyResults.TeamsEntered = 2 * league.PairsPerWeek;
    }
    view->SetLabelText(0, "Results entered for " + WholeText(weeklyResults.TeamsEntered) + " of the " +
                              WholeText(2 * league.PairsPerWeek) + " teams");
    // Stores the entered marks and handicaps with the week. The schedule held in memory must be
    // that of ShownWeek, or another week's pairings would be written under this number. Past weeks
    // are left untouched.
    if (IsWeekToEnter(weeklyResults.ShownWeek)) WriteScheduleWeek(weeklyResults.ShownWeek);
    BusyCursorOff();
}

int DifferenceTeamHandicap(int ownTotal, int opponentTotal) {
    if (opponentTotal <= ownTotal) return 0;
    // For totals of 800 and 850 at 80 percent this is (8.5 - 8.0) * 80 = 40 pins, then limited to
    // the maximum. The team with the higher or equal total gets 0.
    const int handicap =
        FloorToWhole((opponentTotal / 100.0 - ownTotal / 100.0) * league.HandicapPercent[2] + 0.000001);
    return std::min(handicap, league.HandicapMaximum[2]);
}

int GetResultsCellValue(int row, int column) {
    WriteTraceLine("GetResultsCellValue");
    if (row < 0 || row > 10) return 0;
    if (column == PlayerTypeColumn) return weeklyResults.RowPlayerType[row];
    if (column == PlayerNameColumn) return weeklyResults.RowNameIndex[row];
    // This reverses the column numbering of the marks: column 6 is game 1 and column 8 is game 2.
    if (IsIncompleteColumn(column)) return weeklyResults.RowIncomplete[row][std::clamp((column - 4) / 2, 0, 12)];
    return 0;
}

// Switches the form between entering and viewing. Column 4 changes its heading along with its
// meaning, and the checks, the date and the player rows are open only for the week to enter. The
// cells themselves are filled by the team load that follows.
void SetResultsWeekLayout(bool weekToEnter) {
    WriteTraceLine("SetResultsWeekLayout");
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    weeklyResults.WeekEditable = weekToEnter ? -1 : 0;
    view->SetCell(0, AverageColumn, weekToEnter ? "Avg" : "Won");
    view->SetButtonText(3, weekToEnter ? "&Print Form" : "&Print Results");
    view->EnableCheck(0, weekToEnter);
    view->EnableCheck(1, weekToEnter);
    view->EnableEdit(0, weekToEnter);
    view->SetPlayerRowsEditable(weekToEnter);
}

int OnWeeklyResultsSelection(int index) {
    WriteTraceLine("OnWeeklyResultsSelection");
    WeeklyResultsView* view = ResultsView();
    if (!view) return 0;
    if (index == 0) {
        int name = 0;
        int team = -1;
        int slot = -1;
        FindPlayerByName(FixedText(view->ListText(0), 20), name, team, slot);
        // The team is found by the text of the selected item. If no team has that name, the one on
        // show stays.
        if (!IsTeamNumber(team)) return 0;
        weeklyResults.ShownTeam = team;
        LoadTeamResults();
        SelectShownTeamInList();
    } else if (index == 1) {
        const int weekToEnter = league.WeeksProcessed + 1;
        if (view->ListText(1).empty()) return 0;
        weeklyResults.SelectedWeek = LeadingWholeNumberOfText(view->ListText(1));
        ReadScheduleWeek(weeklyResults.SelectedWeek);
        if (league.PairingList[1] == 0) {
            // A week not yet paired cannot be shown: the form stays on the week to enter, and so does the list.
            weeklyResults.SelectedWeek = weekToEnter;
            const std::string shown = TwoDigits(weekToEnter);
            for (int i = 0; i < view->ListCount(1); ++i) {
                // The view gives only the selected item's text, so each item is selected in turn
                // until the wanted week is found.
                view->SelectListItem(1, i);
                if (view->ListText(1) == shown) break;
            }
        }
        const bool toEnter = weeklyResults.SelectedWeek == weekToEnter;
        SetResultsWeekLayout(toEnter);
        weeklyResults.ShownWeek = toEnter ? weekToEnter : weeklyResults.SelectedWeek;
        // This second read matters when an unpaired week was refused: the pairings in memory are
        // then those of the refused week, not of the one shown.
        ReadScheduleWeek(weeklyResults.ShownWeek);
        LoadTeamResults();
        SelectShownTeamInList();
        weeklyResults.TeamTotalsLive = toEnter ? 1 : 0;
    }
    return 0;
}

int OnWeeklyResultsDateEdit(int index) {
    WriteTraceLine("OnWeeklyResultsDateEdit");
    WeeklyResultsView* view = ResultsView();
    if (!view || index != 0) return 0;
    const std::string text = view->EditText(0);
    // Only the length is checked: an empty text or one of more than 8 characters is replaced with
    // today's date, and anything else is left as typed.
    if (text.empty() || text.size() > 8) view->SetEditText(0, TodayDateText());
    return 0;
}

void SelectShownTeamInList() {
    WriteTraceLine("SelectShownTeamInList");
    WeeklyResultsView* view = ResultsView();
    if (!view) return;
    // The list was filled through the same TeamName, so padding and cut-off agree. Of two teams
    // with the same name the first is selected, and without a match the last item stays selected.
    const std::string name = TeamName(weeklyResults.ShownTeam);
    const int count = view->ListCount(0);
    for (int i = 0; i < count; ++i) {
        view->SelectListItem(0, i);
        if (view->ListText(0) == name) return;
    }
}
