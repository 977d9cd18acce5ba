// What the main window shows, worked out without a window: menu item states and check marks, caption,
// status label texts, the standings grid's contents, the clock text and the news line that walks the award log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/services.h"

// Enabled/greyed and check mark of one menu item.
struct MenuItemState {
    bool Greyed = false;
    bool Checked = false;
};
using MainMenuStates = std::map<int, MenuItemState>;

// Every item of the menu resource with its initial state.
MainMenuStates InitialMainMenuStates();
// Greys or enables the league commands: state 0 = a league is open, 1 = none.
void SetMenuStateTable(MainMenuStates& menu, int state);
// Sets the check marks of the option items from the program's options.
void SetMenuCheckTable(MainMenuStates& menu);

// "Scorewarden (21.96)", with the help hint while Tool Tips is off.
std::string MainCaptionText();

struct StatusLabelTexts {
    std::string League;
    std::string DataFiles;
    std::string Week;
    std::string Session;
    std::string LeagueAverage;
};
// The status labels; pinSum and gameSum are the standings' totals of pins and games.
StatusLabelTexts StatusLabels(float pinSum, float gameSum);

// The standings grid: the teams in standing order with won, lost, percent and pins.
struct StandingsGridContents {
    int Rows = 0;                                 // TeamCount
    int Columns = 5;                              // 6 in a handicap league; column 0 (the place) is not counted
    std::vector<std::string> Headers;             // [0..Columns], [0] empty
    std::vector<std::vector<std::string>> Cells;  // [row 0..Rows-1][column 0..Columns]
    float PinSum = 0;
    float GameSum = 0;
};
// Ranks the teams (ComputeStandingPositions) and builds the grid's texts.
StandingsGridContents BuildStandingsGrid();

// The clock label: "MM-dd-yy  hh:mm AM".
std::string ClockText(const kit::DateTime& now);

// The news line of one timer tick: the next line of the award log, or the default text at its header and end.
// Advances NewsLineIndex.
std::string NextNewsLine();
inline constexpr const char* DefaultNewsText = "Check the Scorewarden website for News and Updates";
