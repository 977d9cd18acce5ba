// The teams editor's tests: a small open league (four teams of three, two substitutes) and an in-memory
// spreadsheet standing in for the form's grid.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "setup/teams_grid_edits.h"
#include "setup/teams_grid_fill.h"
#include "store/edit_fixture.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/roster_edits.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"

class FakeTeamsGrid final : public TeamsGridView {
public:
    void Refill() {
        Cells = BuildTeamsGridCells();
        teamsEditor.GridRowCount = CountTeamsGridRows();
    }
    std::string CellText(int row, int column) const override {
        if (row < 1 || row >= static_cast<int>(Cells.size()) || column < 1 || column > TeamsGridColumns) return {};
        return Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void SetCellText(int row, int column, const std::string& text) override {
        if (row < 1 || row >= static_cast<int>(Cells.size()) || column < 1 || column > TeamsGridColumns) return;
        Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
    void HighlightRow(int row, bool on) override {
        if (on)
            Highlighted.insert(row);
        else
            Highlighted.erase(row);
    }
    void CurrentCell(int& row, int& column) const override {
        row = Row;
        column = Column;
    }
    void SelectCell(int row, int column) override {
        Row = row < 1 ? 0 : row;
        Column = column < 1 ? 0 : column;
    }
    void LockColumnsForSwap() override { Locked = true; }
    void SetupTeamsGrid() override {
        ++Rebuilds;
        Locked = false;
        Highlighted.clear();
        Refill();
        SelectCell(-1, -1);
    }

    std::vector<std::array<std::string, TeamsGridColumns + 1>> Cells;
    int Row = 0;
    int Column = 0;
    std::set<int> Highlighted;
    bool Locked = false;
    int Rebuilds = 0;
};

// Rows of the small league: team slot t's row is 4(t - 1) + 1 and its players follow; name index 4(t - 1) is the
// team, 4(t - 1) + j its player j; the substitutes heading is row 17, substitutes 16 and 17 are rows 18 and 19.
class TeamsLeague : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        UseSmallLeagueSettings();
        league.LeagueName = "Tuesday Mixed";
        league.GameParameters[0] = 300;
        league.GamesPerSeries = 3;
        league.MinGamesToEstablish = 2;
        league.ScratchBase = {200, 180, 600};
        league.HandicapPercent = {90, 80, 100};
        league.HandicapMaximum = {100, 100, 300};
        league.VacancyScore = {110, 120, 0};
        league.TeamCount = 4;
        league.SubCount = 2;
        CreateTeamsAndSubs();
        Rename(1, "ALICE");
        Rename(2, "BOB");
        Rename(5, "CAROL");
        Rename(6, "DAN");
        Rename(16, "SUE");
        SaveAllLeagueFiles();
        ResetTeamsEditorState();
        SetTeamsEditLimits();
        teamsEditor.Values.FormState.fill(0);
        teamsEditor.Values.FormState[4] = league.TeamCount;
        teamsEditor.Values.FormState[5] = league.SubCount;
        teamsEditor.GridReady = 1;
        grid.Refill();
    }
    void TearDown() override {
        ResetTeamsEditorState();
        LeagueTest::TearDown();
    }

    static void Rename(int index, const std::string& name) { league.NameTable[index] = FixedText(name, 20); }

    // The cursor arrives on a cell: its text becomes the old text, as the form records it.
    void Arrive(int row, int column) {
        grid.Row = row;
        grid.Column = column;
        teamsEditor.OldCellText = grid.CellText(row, column);
    }
    // Types a text into the cell the cursor is on and moves the cursor to (toRow, toColumn), which notifies the
    // editor of the change of the cell left.
    void Type(const std::string& text, int toRow, int toColumn) {
        const int row = grid.Row;
        const int column = grid.Column;
        grid.SetCellText(row, column, text);
        grid.Row = toRow;
        grid.Column = toColumn;
        OnTeamsCellChanged(grid, row, column);
    }
    // Arrives on a cell, types and moves one row down in column 1.
    void Enter(int row, int column, const std::string& text) {
        Arrive(row, column);
        Type(text, row + 1 > teamsEditor.GridRowCount ? 1 : row + 1, 1);
    }

    std::string Dt1() const { return DataFile("Tuesday.DT1"); }
    std::string Dt2() const { return DataFile("Tuesday.DT2"); }
    std::string Dt3() const { return DataFile("Tuesday.DT3"); }
    std::string Dt5() const { return DataFile("Tuesday.DT5"); }

    FakeTeamsGrid grid;
};
