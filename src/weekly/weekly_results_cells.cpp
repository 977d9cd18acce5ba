// The weekly results form's cell rules, forfeits and saving.
#include "weekly/weekly_results_cells.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "store/week_arithmetic.h"
#include "weekly/automatic_scores.h"
#include "weekly/weekly_results_state.h"
#include "weekly/weekly_results_team.h"

namespace {

constexpr unsigned RefusalStyle = kit::MbOk | kit::MbIconStop | kit::MbTaskModal;

int Games() {
    return std::clamp(league.GamesPerSeries, 1, 12);
}
int Extras() {
    return std::clamp(league.ExtraStatCount, 0, 10);
}
int Players() {
    return std::clamp(league.PlayersPerWeek, 0, 10);
}
bool IsAutomaticType(int type) {
    return type == PlayerVacancy || type == PlayerRegularAbsent;
}

// The magnitude of the whole part of a typed number.
long long TypedWhole(const std::string& text) {
    return std::llabs(static_cast<long long>(std::floor(LeadingNumberOfText(text))));
}

// Set by a check that refused the entry being checked: the cursor goes back to its cell, so that what the user types
// next is the corrected entry.
bool entryRefused = false;

void Refuse(const std::string& text, const std::string& caption) {
    kit::Svc().MessageBox(text, caption, RefusalStyle);
    ResultsView()->SetCell(weeklyResults.EditedRow, weeklyResults.EditedColumn, weeklyResults.PriorCellText);
    entryRefused = true;
}

bool IsNameChosen(int row) {
    return IsNameIndex(weeklyResults.RowNameIndex[row]) &&
           ResultsView()->Cell(row, PlayerNameColumn).compare(0, 7, "SELECT ") != 0;
}

// A vacancy or an absent regular scores without bowling: its automatic score in every game, no incomplete game and
// no extra statistic.
void FillAutomaticScores(int row, int type, int name) {
    WeeklyResultsView* view = ResultsView();
    const int score = type == PlayerVacancy ? ComputeVacancyScore(name) : ComputeAbsenteeScore(name);
    for (int g = 1; g <= Games(); ++g) {
        view->SetCell(row, 2 * g + 3, WholeText(score));
        weeklyResults.RowIncomplete[row][g] = 0;
        view->SetCell(row, 2 * g + 4, "");
    }
    for (int k = 1; k <= Extras(); ++k) view->SetCell(row, weeklyResults.TotalColumn + k, "0");
}

// A row bowled again after scoring automatically: its games wait for the scores bowled.
void ClearAutomaticScores(int row) {
    for (int g = 1; g <= Games(); ++g) ResultsView()->SetCell(row, 2 * g + 3, "0");
}

int WrapRow(int row) {
    if (row < 1) return Players();
    if (row > Players()) return 1;
    return row;
}

}  // namespace

int OnWeeklyResultsGridNotify(int code, int row, int column, int value) {
    WriteTraceLine("OnWeeklyResultsGridNotify");
    // The grid blanked for a printed form holds nothing to check or keep.
    if (weeklyResults.ResultsFormReady == 0 || weeklyResults.PrintingForms != 0 || !ResultsView()) return 0;
    if (code == GridChangeNotification) {
        OnResultsCellChanged(row, column);
    } else if (code == GridChangeNotification2) {
        OnResultsCellChanged(row, column, column == PlayerNameColumn ? value : -1);
    } else if (code == GridCheckNotification) {
        // The stored flag follows its cell, which takes a check only where a flag may be set.
        if (row >= 0 && row <= 10 && IsIncompleteColumn(column))
            weeklyResults.RowIncomplete[row][(column - 4) / 2] = value == -1 ? 1 : 0;
    } else if (code == GridSaveNotification) {
        OnResultsGridSave();
    }
    return 0;
}

int OnResultsGridSave() {
    WriteTraceLine("OnResultsGridSave");
    SaveResultsGrid();
    return 0;
}

void OnResultsCellChanged(int row, int column, int chosenName) {
    WriteTraceLine("OnResultsCellChanged");
    WeeklyResultsView* view = ResultsView();
    if (!view || weeklyResults.SelectedWeek != league.WeeksProcessed + 1) return;
    if (row < 1 || row > Players() || column < 1 || column > weeklyResults.ResultsColumnCount) return;
    weeklyResults.ResultsFormReady = 0;
    view->CurrentCell(weeklyResults.CursorRow, weeklyResults.CursorColumn);
    if (weeklyResults.CursorRow < 1 || weeklyResults.CursorColumn < 1) {
        weeklyResults.CursorRow = row;
        weeklyResults.CursorColumn = column;
    }
    weeklyResults.EditedRow = row;
    weeklyResults.EditedColumn = column;
    weeklyResults.EditedCellText = view->Cell(row, column);
    weeklyResults.EditedCellValue = GetResultsCellValue(row, column);
    weeklyResults.ChosenName = chosenName;
    entryRefused = false;
    if (column == PlayerTypeColumn || column == PlayerNameColumn) CheckPlayerCell();
    MoveGridCursor();
    CheckValueCell();
    if (entryRefused) {
        weeklyResults.CursorRow = row;
        weeklyResults.CursorColumn = column;
        view->SetCurrentCell(row, column);
    }
    weeklyResults.PriorCellText = view->Cell(weeklyResults.CursorRow, weeklyResults.CursorColumn);
    weeklyResults.ResultsFormReady = 1;
}

void CheckPlayerCell() {
    WriteTraceLine("CheckPlayerCell");
    WeeklyResultsView* view = ResultsView();
    const int row = weeklyResults.EditedRow;
    const std::string text = FixedText(weeklyResults.EditedCellText, 20);

    if (weeklyResults.EditedColumn == PlayerTypeColumn) {
        const std::string trimmed = TrimBlanks(text);
        int type = 0;
        for (int k = 0; k < 6; ++k) {
            if (weeklyResults.PlayerTypeNames[k] == trimmed) type = k;
        }
        if (type == PlayerForfeit && !view->IsChecked(1)) {
            Refuse("A forfeit can only be selected with the check box next to the team name on this form.",
                   "USE CHECK BOX FOR FORFEIT");
            return;
        }
        if (type == PlayerVacancy && !IsVacancyNameIndex(weeklyResults.RowNameIndex[row])) {
            Refuse(
                "A vacancy can only be selected if the player listed in this row of the spreadsheet is a vacancy. "
                "Select the a vacancy from the player list.",
                "WRONG PLAYER TYPE");
            return;
        }
        if (type == PlayerSubstitute && league.SubCount == 0) {
            Refuse("No substitute " + LowerCaseText(league.SportTerms[5]) +
                       " have been established. To enter a substitute " + LowerCaseText(league.SportTerms[4]) +
                       ", exit this form and select TEAMS AND SUBS from the Edit menu",
                   "NO SUBSTITUTES");
            return;
        }
        if (trimmed != TrimBlanks(weeklyResults.PriorCellText) &&
            (type == PlayerSubstitute || type == PlayerRovingSub)) {
            view->SetCell(row, PlayerNameColumn, "SELECT FROM LIST");
        }
        const int oldType = weeklyResults.RowPlayerType[row];
        weeklyResults.RowPlayerType[row] = type;
        weeklyResults.EditedCellText = text;
        weeklyResults.EditedCellValue = type;
        // The row's scores follow its type at once when its player is already chosen (otherwise the choice of the
        // name fills them): nobody types the scores of a vacancy or an absent regular.
        if (IsAutomaticType(type) && IsNameChosen(row)) {
            FillAutomaticScores(row, type, weeklyResults.RowNameIndex[row]);
            SaveResultsGrid();
        } else if (IsAutomaticType(oldType) && !IsAutomaticType(type)) {
            ClearAutomaticScores(row);
            SaveResultsGrid();
        }
        return;
    }

    // The name column.
    const bool vacancy = BeginsWithVacancy(text);
    int type = weeklyResults.RowPlayerType[row];
    if (vacancy && type == PlayerRovingSub) {
        Refuse("A vacancy cannot be selected as a roving sub", "WRONG PLAYER TYPE");
        return;
    }
    const int oldType = type;
    if (vacancy) {
        type = PlayerVacancy;
    } else if (type == PlayerVacancy) {
        type = PlayerRegular;
    }
    if (type != oldType) view->SetCell(row, PlayerTypeColumn, weeklyResults.PlayerTypeNames[type]);
    weeklyResults.RowPlayerType[row] = type;

    // The player of the item chosen, as the list its editor offered knew it: a name's text may not survive the list
    // (a comma in "ROE, BEN"), and the column may hold another row's list by now. A cell the form has written since
    // the choice no longer holds it.
    int name = weeklyResults.RowNameIndex[row];
    if (IsNameIndex(weeklyResults.ChosenName) && view->ChosenListItem(row, PlayerNameColumn) >= 0)
        name = weeklyResults.ChosenName;
    if (!IsNameIndex(name)) name = league.RosterTable[weeklyResults.ShownTeam][row];
    view->SetCell(row, HandicapColumn, WholeText(RoundToWhole(league.StatTable[name][StatHandicap])));
    view->SetCell(row, AverageColumn,
                  WholeText(FloorToWhole(RoundAverage(league.StatTable[name][StatCurrentAverage]))));
    if (IsAutomaticType(type)) {
        FillAutomaticScores(row, type, name);
    } else if (IsAutomaticType(oldType)) {
        ClearAutomaticScores(row);
    }
    // The row's record is written with the chosen name at once, not with the one it replaces.
    weeklyResults.RowNameIndex[row] = name;
    SaveResultsGrid();
    weeklyResults.EditedCellText = text;
    weeklyResults.EditedCellValue = name;
}

void MoveGridCursor() {
    WriteTraceLine("MoveGridCursor");
    WeeklyResultsView* view = ResultsView();
    int& row = weeklyResults.CursorRow;
    int& column = weeklyResults.CursorColumn;
    SteerResultsCursor(row, column, weeklyResults.EditedRow, weeklyResults.EditedColumn);
    if (column == PlayerNameColumn) GiveNameColumnListOfRow(row);
    view->SetCurrentCell(row, column);
}

void SteerResultsCursor(int& row, int& column, int fromRow, int fromColumn) {
    WeeklyResultsView* view = ResultsView();
    if (!view || weeklyResults.SelectedWeek != league.WeeksProcessed + 1 || Players() < 1) return;
    const int columns = weeklyResults.ResultsColumnCount;
    // Backward is up a row or left along one (Shift+Tab from a row's first cell reaches the row above at its last
    // column); a cursor left on its own cell steps forward.
    int step = row < fromRow || (row == fromRow && column < fromColumn) ? -1 : 1;
    // Below the player rows: reached from the first row the move went backward round the grid (Shift+Tab from its
    // first cell) and stops on the last player row; reached from further down it went on round to the first.
    if (row > Players() && fromRow == 1) {
        row = Players();
        step = -1;
    }
    row = WrapRow(row);
    const auto skipped = [&](int c) {
        return c == HandicapColumn || c == AverageColumn || c == weeklyResults.TotalColumn || IsFlagCellShut(row, c);
    };
    for (int guard = 0; skipped(column) && guard <= columns; ++guard) {
        column += step;
        bool wrapped = false;
        if (column > columns) {
            column = 1;
            wrapped = true;
        } else if (column < 1) {
            column = columns;
            wrapped = true;
        }
        if (wrapped) row = WrapRow(row + step);
    }
    // Nothing after the name of a row that scores automatically is typed: going forward the cursor goes on to the
    // next row, going backward it stops at the name (else it could never get back past the row).
    if (column > PlayerNameColumn && IsAutomaticType(weeklyResults.RowPlayerType[row])) {
        if (step < 0) {
            column = PlayerNameColumn;
        } else {
            column = PlayerTypeColumn;
            row = WrapRow(row + 1);
        }
    }
}

bool IsFlagCellShut(int row, int column) {
    const WeeklyResultsView* view = ResultsView();
    return view && IsIncompleteColumn(column) && !view->IsChecked(0) && view->Cell(row, column) != "1";
}

void CheckValueCell() {
    WriteTraceLine("CheckValueCell");
    WeeklyResultsView* view = ResultsView();
    const int row = weeklyResults.EditedRow;
    const int column = weeklyResults.EditedColumn;
    if (IsGameColumn(column)) {
        const long long typed = TypedWhole(weeklyResults.EditedCellText);
        long long value = typed;
        if (value > league.GameParameters[0] || IsAutomaticType(weeklyResults.RowPlayerType[row])) {
            value = static_cast<long long>(std::floor(LeadingNumberOfText(weeklyResults.PriorCellText)));
            // Refused with a beep and no message; the action that settled the cell (OK, a button) does not run.
            if (typed != value) {
                kit::NoteSilentRefusal();
                kit::Svc().Beep();
                entryRefused = true;
            }
        }
        weeklyResults.EditedCellText = WholeText(value);
        view->SetCell(row, column, weeklyResults.EditedCellText);
    } else if (IsIncompleteColumn(column)) {
        weeklyResults.RowIncomplete[row][(column - 4) / 2] = weeklyResults.EditedCellValue;
    } else if (column == PlayerTypeColumn) {
        weeklyResults.RowPlayerType[row] = weeklyResults.EditedCellValue;
    } else if (column == PlayerNameColumn) {
        weeklyResults.RowNameIndex[row] = weeklyResults.EditedCellValue;
    } else if (IsExtraStatColumn(column)) {
        long long value = TypedWhole(weeklyResults.EditedCellText);
        if (value > 63) {
            kit::Svc().MessageBox(
                "Extra statistics must be between 0 and 63. See the help file for more information on this.",
                "OUT OF RANGE", RefusalStyle);
            value = RoundToWhole(LeadingNumberOfText(weeklyResults.PriorCellText));
            entryRefused = true;
        }
        weeklyResults.EditedCellText = WholeText(value);
        view->SetCell(row, column, weeklyResults.EditedCellText);
    }
    ComputeTeamTotals();
}

int OnWeeklyResultsForfeit(int index) {
    WriteTraceLine("OnWeeklyResultsForfeit");
    WeeklyResultsView* view = ResultsView();
    const int team = weeklyResults.ShownTeam;
    if (!view || index != 1 || team < 1 || team > MaxTeamNumber) return 0;
    BusyCursorOn();
    const bool checked = view->IsChecked(1);
    league.ScoreRecord.ForfeitFlag = checked ? 1 : 0;
    weeklyResults.TeamForfeited[team] = checked ? 1 : 0;
    for (int r = 1; r <= Players(); ++r) {
        if (checked) {
            weeklyResults.RowNameIndex[r] = league.RosterTable[team][r];
            weeklyResults.RowPlayerType[r] = PlayerForfeit;
            for (int g = 1; g <= Games(); ++g) {
                view->SetCell(r, 2 * g + 3, "0");
                weeklyResults.RowIncomplete[r][g] = 0;
            }
            for (int k = 1; k <= Extras(); ++k) view->SetCell(r, weeklyResults.TotalColumn + k, "0");
        } else {
            weeklyResults.RowPlayerType[r] = PlayerRegular;
        }
    }
    view->ResetPlayerRowFormats();
    BusyCursorOff();
    SaveResultsGrid();
    LoadTeamResults();
    SelectShownTeamInList();
    return 0;
}

void SaveResultsGrid() {
    WriteTraceLine("SaveResultsGrid");
    WeeklyResultsView* view = ResultsView();
    const int team = weeklyResults.ShownTeam;
    if (!view || weeklyResults.PrintingForms != 0 || team < 1 || team > MaxTeamNumber) return;
    BusyCursorOn();
    ComputeTeamTotals();
    if (weeklyResults.MissingNameReported == 0) {
        const bool forfeit = view->IsChecked(1);
        for (int r = 1; r <= Players(); ++r) {
            // Until its player is chosen the row still holds the previous player's index: its record stays as it was.
            if (!forfeit && view->Cell(r, PlayerNameColumn).compare(0, 7, "SELECT ") == 0) continue;
            const int name = weeklyResults.RowNameIndex[r];
            PlayerWeekRecord record;
            record.PlayerType = forfeit ? PlayerForfeit : weeklyResults.RowPlayerType[r];
            record.ForfeitFlag = record.PlayerType == PlayerForfeit ? 1 : 0;
            record.WeekPoints = 0;
            record.WeekHandicap = IsNameIndex(name) ? RoundToWhole(league.StatTable[name][StatHandicap]) : 0;
            for (int g = 1; g <= Games(); ++g) {
                if (weeklyResults.RowIncomplete[r][g] != 0) record.IncompleteGames += 1 << (g - 1);
                record.GameScores[g - 1] = RoundToWhole(LeadingNumberOfText(view->Cell(r, 2 * g + 3)));
            }
            for (int k = 1; k <= Extras(); ++k)
                record.ExtraStatValues[k - 1] =
                    RoundToWhole(LeadingNumberOfText(view->Cell(r, weeklyResults.TotalColumn + k)));
            league.ScoreRecord = record;
            if (weeklyResults.TeamTotalsLive == 1) WriteScoreRecord(weeklyResults.ShownWeek, team, r, name);
        }
    }
    BusyCursorOff();
}
