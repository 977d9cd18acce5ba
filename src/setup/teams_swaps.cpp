// Drops and swaps chosen in the "To Do" column of the teams spreadsheet.
#include "setup/teams_swaps.h"

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "setup/teams_grid_fill.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "store/score_file.h"
#include "store/team_averages.h"

namespace {

// Carries out the "To Do" choices of the teams spreadsheet. OnToDoCell passes the edited row's
// place to the edit, drop or swap step. A swap spans two separate cell edits: the first stores the
// player in FormState and locks columns, the second exchanges the two through ExchangeSwapPlaces,
// and AskCancelSwap is the way out in between. Completed changes follow one order: tables first,
// then the league files, then a rebuild of the grid.
void ClearSwapState() {
    // Elements 4 to 6 are left alone, because the counts and the change mark must outlive a swap.
    for (int k = 0; k <= 3; ++k) teamsEditor.Values.FormState[k] = 0;
}

void PutEditedCell(TeamsGridView& view, const std::string& text) {
    view.SetCellText(teamsEditor.EditedRow, teamsEditor.EditedColumn, text);
}

// Puts a name index into a team's roster place or, for slot 0, into SubList.
void PutIntoPlace(int slot, int position, int nameIndex) {
    if (slot != 0)
        league.RosterTable[slot][position] = nameIndex;
    else
        league.SubList[position] = nameIndex;
}

// Gives the place's score record of the week a new name index, every other byte as stored.
void RewriteScorePlace(int week, int slot, int position, int nameIndex) {
    WriteScoreNameIndex(week, slot, position, nameIndex);
}

}  // namespace

void OnToDoCell(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("OnToDoCell");
    const std::string& choice = teamsEditor.NewCellText;
    // Texts are compared exactly, and one that matches none of the three does nothing.
    if (choice == "Edit")
        OnToDoEdit(view, place);
    else if (choice == "Drop")
        DropFromTeamsGrid(view, place);
    else if (choice == "Swap")
        SwapPlayers(view, place);
}

void OnToDoEdit(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("OnToDoEdit");
    // Only the team slot is compared, not the position. After a swap begun at team 3, position 2,
    // "Edit" in any row of team 3 asks, while one in team 5 does nothing.
    if (teamsEditor.Values.FormState[3] == 1 && place.TeamSlot == teamsEditor.Values.FormState[0])
        AskCancelSwap(view, teamsEditor.OldCellText);
}

void DropFromTeamsGrid(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("DropFromTeamsGrid");
    // A drop could change the place the swap has stored, so nothing is dropped here; after
    // cancelling, the user has to choose "Drop" again.
    if (teamsEditor.Values.FormState[3] == 1) {
        AskCancelSwap(view, teamsEditor.OldCellText);
        return;
    }
    // This test must precede the one for position 0: the substitutes heading has slot 0 and
    // position 0 and would otherwise be dropped as a team.
    if (place.TeamSlot == 0) {
        kit::Svc().MessageBox("Substitute players cannot be dropped until you start a new league.", "SUBSTITUTES",
                              kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
        RefuseTeamsEdit(view, teamsEditor.OldCellText);
        return;
    }
    if (place.Position == 0) {
        DropTeamFromLeague(place.TeamSlot);
        // The count tells whether the team was really dropped. If it went from 8 to 7 the files
        // are saved and the grid rebuilt; if it is still 8, neither happens.
        if (league.TeamCount != teamsEditor.Values.FormState[4]) {
            teamsEditor.Values.FormState[4] = league.TeamCount;
            // Refreshed here too, so that the next player drop compares against the present number
            // of substitutes.
            teamsEditor.Values.FormState[5] = league.SubCount;
            SaveAllLeagueFiles();
            view.SetupTeamsGrid();
        }
    } else {
        // A dropped player joins the substitutes; the vacancy's statistics and score records are written at once,
        // so the names and rosters follow now, and the grid shows the vacancy.
        DropPlayerFromTeam(place.TeamSlot, place.Position);
        if (league.SubCount != teamsEditor.Values.FormState[5]) {
            teamsEditor.Values.FormState[5] = league.SubCount;
            SaveAllLeagueFiles();
            view.SetupTeamsGrid();
        }
    }
    teamsEditor.Values.FormState[6] = 1;
    // Without a rebuild the cell would go on showing "Drop".
    PutEditedCell(view, "Edit");
}

void SwapPlayers(TeamsGridView& view, const TeamsRowPlace& place) {
    WriteTraceLine("SwapPlayers");
    // Position 0 covers team rows, the substitutes heading and rows outside the league.
    if (place.Position == 0) {
        RefuseTeamsEdit(view, "Edit");
        ShowMessage("Only players can be swapped. Can't swap Teams or the Sub Group");
        return;
    }
    // The name index is used below to read NameTable, so a negative one must stop here.
    if (place.NameIndex < 0) return;
    // First choice: the swap is recorded before the user confirms it, so backing out has to go
    // through AskCancelSwap to clear the state again.
    if (teamsEditor.Values.FormState[3] == 0) {
        teamsEditor.Values.FormState[3] = 1;
        teamsEditor.Values.FormState[0] = place.TeamSlot;
        teamsEditor.Values.FormState[1] = place.Position;
        teamsEditor.Values.FormState[2] = place.NameIndex;
        view.LockColumnsForSwap();
        const std::string question = std::string("You selected to swap a PLAYER or SUB") + CrLf + CrLf +
                                     "If you did this by mistake then click on the CANCEL button" + CrLf + CrLf +
                                     "If it is your intention to swap then click on the OK button.";
        const int answer = kit::Svc().MessageBox(question, "SWAPPING STARTED",
                                                 kit::MbOkCancel | kit::MbIconQuestion | kit::MbDefButton2);
        // Cancel does not end the swap by itself. It leads to a second question, and No there
        // keeps the swap going with "Swap" in the cell.
        if (answer != kit::IdOk) {
            AskCancelSwap(view, "Swap");
        } else {
            kit::Svc().MessageBox(std::string("To continue swapping select the PLAYER you want to swap with ") + CrLf +
                                      CrLf + league.NameTable[place.NameIndex],
                                  "SELECT THE PLAYER TO SWAP WITH", kit::MbOk);
        }
        return;
    }
    // Choosing the first player again is ignored, and the swap stays open.
    if (place.NameIndex == teamsEditor.Values.FormState[2]) return;
    const int firstSlot = teamsEditor.Values.FormState[0];
    const int firstPosition = teamsEditor.Values.FormState[1];
    const int firstName = teamsEditor.Values.FormState[2];
    const std::string question = std::string("Are you sure you want to swap ") + CrLf + CrLf + "PLAYER " +
                                 TrimBlanks(league.NameTable[firstName]) + CrLf + CrLf + " with " + CrLf + CrLf +
                                 "PLAYER " + TrimBlanks(league.NameTable[place.NameIndex]);
    // After No here and No to cancelling, the first player stays marked, so a different second
    // player can still be chosen.
    if (kit::Svc().MessageBox(question, "READY TO SWAP", kit::MbYesNo | kit::MbIconQuestion) != kit::IdYes) {
        AskCancelSwap(view, "Edit");
        return;
    }
    ExchangeSwapPlaces(firstSlot, firstPosition, firstName, place.TeamSlot, place.Position, place.NameIndex);
    ClearSwapState();
    // The exchange has rewritten score records by now, so the changed rosters must be saved with
    // no step between that could abandon them.
    SaveAllLeagueFiles();
    view.SetupTeamsGrid();
}

void AskCancelSwap(TeamsGridView& view, const std::string& text) {
    WriteTraceLine("AskCancelSwap");
    // The text matters only for No, which leaves the swap state as it was; Yes redraws the grid
    // and with it this cell.
    if (kit::Svc().MessageBox("Do you want to cancel the swapping?", "CANCEL SWAP",
                              kit::MbYesNo | kit::MbIconQuestion) == kit::IdYes) {
        ClearSwapState();
        view.SetupTeamsGrid();
    } else {
        PutEditedCell(view, text);
    }
}

void ExchangeSwapPlaces(int firstSlot, int firstPosition, int firstName, int secondSlot, int secondPosition,
                        int secondName) {
    WriteTraceLine("ExchangeSwapPlaces");
    // Two substitutes change nothing: their order in SubList stays.
    if (firstSlot != 0 || secondSlot != 0) {
        // Only name indexes change places; names and statistics stay under their own index.
        // Swapping team 2, position 3 (name 14) with substitute 5 (name 40) puts 40 into
        // RosterTable[2][3] and 14 into SubList[5].
        PutIntoPlace(firstSlot, firstPosition, secondName);
        PutIntoPlace(secondSlot, secondPosition, firstName);
    }
    if (league.WeeksProcessed < MaxWeek) {
        // Processed weeks keep the player who was in the place then: with 10 weeks processed,
        // rewriting starts at week 11.
        for (int week = league.WeeksProcessed + 1; week <= MaxWeek; ++week) {
            // A substitute has no score place, so slot 0 is skipped and a swap with a substitute
            // rewrites one record a week.
            if (secondSlot != 0) RewriteScorePlace(week, secondSlot, secondPosition, firstName);
            if (firstSlot != 0) RewriteScorePlace(week, firstSlot, firstPosition, secondName);
        }
    }
    // Runs after both places are filled, so that the team rows are worked out with the new
    // rosters. Slot 0 has no team row.
    if (secondSlot != 0) RecalcTeamStats(secondSlot);
    if (firstSlot != 0) RecalcTeamStats(firstSlot);
}
