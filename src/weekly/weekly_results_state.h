// The weekly results form's shared state, the window operations its logic drives (the form implements them over
// its controls; tests over a plain table), the three drop-down name lists and the grid's column numbering.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Grid columns that do not move with the number of games.
inline constexpr int PlayerTypeColumn = 1;
inline constexpr int HandicapColumn = 2;
inline constexpr int PlayerNameColumn = 3;
inline constexpr int AverageColumn = 4;
// Grid notifications: the grid asks for its data to be saved, a check-box cell was clicked, a cell changed.
inline constexpr int GridSaveNotification = 1331;
inline constexpr int GridCheckNotification = 1335;
inline constexpr int GridChangeNotification = 1336;
inline constexpr int GridChangeNotification2 = 1338;

// What the logic of the form does to the window. Control indices are those of the form's control arrays:
// checks 0 incomplete frames, 1 forfeit; edits 0 date, 1 opposing team; lists 0 team, 1 week; buttons 0 OK,
// 1 Cancel, 2 Opponent, 3 print; labels 0..6.
class WeeklyResultsView {
public:
    virtual ~WeeklyResultsView() = default;

    // The grid, rows and columns from 1; row 0 holds the headers.
    virtual std::string Cell(int row, int column) const = 0;
    virtual void SetCell(int row, int column, const std::string& text) = 0;
    // The grid's current cell, (0, 0) when none.
    virtual void CurrentCell(int& row, int& column) const = 0;
    virtual void SetCurrentCell(int row, int column) = 0;
    virtual void SetNameColumnList(const std::string& items) = 0;
    // The position in its list of the item last chosen into a list cell; -1 when its text was not chosen there.
    virtual int ChosenListItem(int row, int column) const {
        (void)row;
        (void)column;
        return -1;
    }
    // The player rows of the shown week: editable with every even row shaded, or read-only and unshaded.
    virtual void SetPlayerRowsEditable(bool editable) = 0;
    // Every player row back to the standard row format; even rows shaded while the week is editable.
    virtual void ResetPlayerRowFormats() = 0;
    virtual void EnableGrid(bool enabled) = 0;
    virtual void ShowGrid(bool shown) = 0;
    // Sizes and formats the grid for PlayersPerWeek + extra rows (the form measures its font).
    virtual void SetupResultsGrid(int team, int extraRows) = 0;

    virtual bool IsChecked(int index) const = 0;
    virtual void SetChecked(int index, bool checked) = 0;
    virtual void EnableCheck(int index, bool enabled) = 0;
    virtual void SetCheckText(int index, const std::string& text) = 0;

    virtual void ClearList(int index) = 0;
    virtual void AddListItem(int index, const std::string& text) = 0;
    virtual void SelectListItem(int index, int position) = 0;
    virtual int ListCount(int index) const = 0;
    // The selected item's text; empty when none.
    virtual std::string ListText(int index) const = 0;

    virtual std::string EditText(int index) const = 0;
    virtual void SetEditText(int index, const std::string& text) = 0;
    virtual void EnableEdit(int index, bool enabled) = 0;

    virtual void SetLabelText(int index, const std::string& text) = 0;
    virtual void SetButtonText(int index, const std::string& text) = 0;
    virtual void EnableButtons(bool enabled) = 0;
    // Shows the progress bar at position 0 (the week computation moves it).
    virtual void ShowProgress() = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Maximise() = 0;
    virtual void AddResultsTooltips() = 0;
    virtual void CloseForm(int value) = 0;

    // Printing the form. The recap printing options, run modally over the form (Cancel leaves no team to print).
    virtual void ShowRecapPrintOptions();
    // The printed look: the OK, Cancel and print buttons hidden and the signature lines shown; or the normal look.
    virtual void ShowPrintLook(bool printing) { (void)printing; }
    // Saves a picture of the whole form, as it looks now, as a Windows bitmap file; false when it could not.
    virtual bool SaveFormBitmap(const std::string& path) {
        (void)path;
        return false;
    }
};

struct WeeklyResultsState {
    WeeklyResultsView* View = nullptr;

    int ShownWeek = 0;
    int SelectedWeek = 0;
    int ShownTeam = 0;
    int SessionAtOpen = 1;
    int ResultsFormReady = 0;
    int WeekEditable = -1;
    int TeamTotalsLive = 0;
    int MissingNameReported = 0;
    int ResultsColumnCount = 0;
    int TotalColumn = 0;
    std::array<int, 2> GridFirstSize{};

    std::array<std::string, 6> PlayerTypeNames;
    std::string MemberDropList;
    std::string RovingSubDropList;
    std::string SubDropList;
    std::string SavedMemberDropList;
    // The name index of each item of those lists, in list order (-1 for the heading item), and of the list the name
    // column holds: a name cell's editor takes the indices of the list it offers, and a chosen item is known by its
    // position there, never by its text.
    std::vector<int> MemberDropIndices;
    std::vector<int> RovingSubDropIndices;
    std::vector<int> SubDropIndices;
    std::vector<int> SavedMemberDropIndices;

    std::array<int, 11> RowPlayerType{};
    std::array<int, 11> RowNameIndex{};
    std::array<std::array<int, 13>, 11> RowIncomplete{};
    std::array<int, 101> TeamAverageTotal{};
    std::array<int, 101> TeamForfeited{};
    std::array<int, 101> PairingSlotOfTeam{};

    // 1 while the form is being printed: the total rows are not shaded and the grid, blanked for the printed
    // form, is never saved.
    int PrintingForms = 0;

    // Team loading and cell edits.
    int OpponentSlot = 0;
    int TeamsEntered = 0;
    int EditedRow = 1;
    int EditedColumn = 1;
    int CursorRow = 1;
    int CursorColumn = 1;
    std::string EditedCellText;
    std::string PriorCellText;
    int EditedCellValue = 0;
    // The player a list choice into the edited name cell stands for; -1 when its text was not chosen there.
    int ChosenName = -1;
};

extern WeeklyResultsState weeklyResults;

// The view the logic drives; null when no form is open (then the operations do nothing).
WeeklyResultsView* ResultsView();

// The drop-down lists of the name column.
void BuildMemberList(int team);
void BuildRovingSubList();
void BuildSubList();
// Gives the name column a list, and keeps it, with its items' name indices, as the list the column holds.
void GiveNameColumnList(const std::string& list, const std::vector<int>& indices);
// Gives the name column the list a row's name is chosen from, by the row's player type: the substitutes, the
// roving substitutes or the members of the team shown.
void GiveNameColumnListOfRow(int row);
// The player types joined for the type column's list.
std::string PlayerTypeListText();

// Grid column kinds of the shown league: G games, X extra statistics.
bool IsGameColumn(int column);
bool IsIncompleteColumn(int column);
bool IsExtraStatColumn(int column);
// The first rows after the player rows: sub total, handicap, total with handicap.
int SubTotalRow();

// "MM-dd-yy" of today's date.
std::string TodayDateText();
// A whole number written without blanks.
std::string WholeText(long long value);
