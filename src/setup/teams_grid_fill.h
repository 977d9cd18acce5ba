// What the teams editor's spreadsheet shows: its rows, its eleven columns and their cell texts, the summary
// labels above it and the title of its phone column. No controls here; the form copies these into its grid.
#pragma once

#include <array>
#include <string>
#include <vector>

// The teams spreadsheet has eleven columns, numbered 1..11.
inline constexpr int TeamsGridColumns = 11;

// One column's header, width (in widths of the letter "N"), alignment (0 left, 2 centred), whether the grid
// itself refuses typing in it, and its drop-down list (empty when it has none).
struct TeamsGridColumn {
    std::string Header;
    int WidthInN = 0;
    int Alignment = 0;
    bool Locked = false;
    std::string ListItems;
};

// Columns 1..11 (index 0 unused), for the league's category words and phone column title.
std::array<TeamsGridColumn, TeamsGridColumns + 1> TeamsGridColumnTable();

// (PlayersPerTeam + 1) x TeamCount + SubCount + 1: a block per active team, the substitutes heading and the
// substitutes.
int CountTeamsGridRows();
// The row of the substitutes heading: (PlayersPerTeam + 1) x TeamCount + 1.
int SubstitutesHeadingRow();

// Every row's cells, rows 1..CountTeamsGridRows() and columns 1..11 (row 0 and column 0 empty). Before a
// roster vacancy is listed, its starting and current averages in StatTable become VacancyScore of its category.
std::vector<std::array<std::string, TeamsGridColumns + 1>> BuildTeamsGridCells();

// The four summary labels, index 0 teams, 1 roster size, 2 players each week, 3 substitutes.
std::array<std::string, 4> TeamsSummaryTexts();

// The phone column's title from the text typed into its box: upper case, cut to 12 characters, trimmed,
// "PHONE" when nothing is left.
std::string PhoneLabelFromText(const std::string& text);
// Each word's first letter in upper case, the rest in lower case ("SANCTION NO." -> "Sanction No.").
std::string MixedCaseText(const std::string& text);

