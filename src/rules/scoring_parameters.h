// The working values of the scoring parameters form and their rules, apart from any control: the ten Points
// items (limits, defaults, captions, settling a typed value), the handicap grid (cells in use, limits, defaults,
// loading, settling) and the commit of everything into the league's scoring options and handicap tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/form_values.h"

// Points items: index k of the working EditValues, EditMinimums, EditMaximums and EditDefaults.
enum PointsItem : int {
    GamesPerSeriesItem = 0,
    PlayerGamePointsItem,
    PlayerSeriesPointsItem,
    TeamGamePointsItem,
    TeamSeriesPointsItem,
    EstablishGamesItem,
    HighGamePointsItem,
    TeamPetersonItem,
    MalePetersonItem,
    FemalePetersonItem
};
inline constexpr int PointsItemCount = 10;
// Items 0..6 have a caption with their range; 7..9 are the Peterson rows.
inline constexpr int RangedPointsItemCount = 7;

// Handicap grid: column c (0 female, 1 male, 2 team, the index of HandicapTables) and row r.
enum HandicapGridRow : int { ScratchBaseRow = 0, PercentRow, MaximumRow, VacancyRow, AbsenteeRow, WinForfeitRow };
inline constexpr int HandicapGridColumns = 3;
inline constexpr int HandicapGridRows = 6;
inline constexpr int TeamColumn = 2;
// The team column has rows 0..2 only: fifteen cells, cell n = c x 6 + r.
inline constexpr int TeamGridRows = 3;
inline constexpr int HandicapCellCount = 15;

// HandicapMethod codes.
inline constexpr int ScratchLeagueMethod = 1;
inline constexpr int IndividualMethod = 0;
inline constexpr int TeamStandardMethod = -1;
inline constexpr int TeamDifferenceMethod = -2;

using HandicapGridTable = std::array<std::array<int32_t, HandicapGridRows>, HandicapGridColumns>;

// The form's working arrays: created on the form's first opening, sized afresh at every opening, kept until the
// program ends.
struct ScoringWorkArrays {
    // The Points items' values, limits and defaults; FormState[0] the HandicapMethod code being edited.
    kit::FormValues Fields;
    // Cell 0: the state (0 or 1) the program last gave the box "Sort Statistics and Awards with Handicap".
    std::array<int32_t, 7> OptionStates{};
    HandicapGridTable HandicapGridValues{};
    HandicapGridTable HandicapGridMinimums{};
    HandicapGridTable HandicapGridMaximums{};
    HandicapGridTable HandicapGridDefaults{};
};
extern ScoringWorkArrays scoringWork;

// The states of the form's option controls that shape the values and the commit.
struct ScoringChoices {
    // OptionChecks[0..8]: 0 sort with handicap, 1 match point league, 2 credit unearned pins, 3 different scoring
    // by sex, 4 auto win on forfeit, 5 absentee percent, 6 player points to the team, 7 Peterson bonus,
    // 8 win-forfeit percent.
    std::array<bool, 9> OptionChecks{};
    bool HighGameIndividual = false;  // else Team
    bool HighGameHandicap = false;    // else Scratch
    bool PetersonScratch = true;      // else Handicap Scores
    bool PetersonTeams = false;
    bool PetersonPlayers = false;
};

// What shapes the handicap grid: the method being edited and four option boxes.
struct HandicapGridShape {
    int Method = IndividualMethod;
    bool SeparateBySex = false;
    bool AutoWin = false;
    bool AbsenteePercent = false;
    bool WinForfeitPercent = false;
};

// Sizes the working arrays afresh: the Points items, the form state, OptionStates and the four grid tables all 0.
void ResetScoringWorkArrays();

// Items 0..9: limits and default from the league settings, each value set to its default; the bowler items 1 and
// 2 start at 0 (defaults kept) when the league is not a match point league.
void LoadPointsItems();
// The caption of item k without its range; empty for the Peterson items 7..9. The high game's kind and scope
// words stand in item 6's caption only while its value is not 0.
std::string PointsItemCaption(int k, bool highGameHandicap, bool highGameIndividual);
// "caption (minimum to maximum)".
std::string PointsRangeLabel(const std::string& caption, int minimum, int maximum);
// An item outside its limits takes its default.
void ClampPointsItem(int k);
// Settles item k from its edit's text: the leading number rounded half to even, its default when outside the
// limits; settling a team item (3, 4) outside a match point league sets the bowler item of the same kind to 0.
void SettlePointsItem(int k, const std::string& text, bool matchPointLeague);
// The caption of the Peterson rows.
std::string PetersonCaptionText(bool scratchScores);

// The HandicapMethod code of method button k (0..3) and the button of a code (0 for an unknown code).
int HandicapMethodOfButton(int button);
int HandicapMethodButton(int method);
// True when the grid cell is in use under the method and the sex option.
bool HandicapCellInUse(int column, int row, int method, bool separateBySex);
// True when the cell's edit and up-down are shown.
bool HandicapCellShown(int column, int row, const HandicapGridShape& shape);
// Every cell's limits, default and value afresh from the league's stored tables.
void ComputeHandicapGrid(const HandicapGridShape& shape);
// The captions of rows 4 and 5 by their percent modes.
std::string AbsenteeRowCaption(bool percent);
std::string WinForfeitRowCaption(bool percent);
// Settles cell n (c x 6 + r) from its edit's text: its default when outside the cell's limits.
void SettleHandicapCell(int cell, const std::string& text);

// Copies the working values and the option states into the league's scoring options and handicap tables, and
// raises every name's games to establish to the league minimum.
void CommitScoringValues(const ScoringChoices& choices);
