// What the teams editor's spreadsheet shows, built from the league tables.
#include "setup/teams_grid_fill.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Turns the league tables into the texts the teams spreadsheet shows. BuildTeamsGridCells lays the
// rows out in order: one row for an active team, its roster rows below it, then the substitutes
// heading and the substitutes, with FillPlayerCells doing columns 4 to 11 for rostered players and
// substitutes alike. CountTeamsGridRows and SubstitutesHeadingRow hold the row arithmetic that
// sizes and places this layout, so the three must change together. Building the cells also writes
// to StatTable, so it is not a pure read.
const char* const SubstitutesHeading = "Substitutes";

// The whole part of a stored category, kept to the two categories the tables hold words and scores for.
int CategoryOf(int nameIndex) {
    // A stored 1.25 gives 1, and 2 or more is held at 1. The index is not checked here, so callers
    // test it with IsStoredNameIndex first.
    const int sex = static_cast<int>(std::floor(league.StatTable[nameIndex][StatSexOrPosition]));
    return std::clamp(sex, 0, 1);
}

bool IsStoredNameIndex(int nameIndex) {
    return nameIndex >= 0 && nameIndex <= MaxNameIndex;
}

// Fills a player's or substitute's cells from column 4 on.
void FillPlayerCells(std::array<std::string, TeamsGridColumns + 1>& cells, int number, int nameIndex, bool rostered) {
    // A place without a stored name keeps columns 4 to 11 empty, while the "Edit" its caller put
    // in column 1 stays.
    if (!IsStoredNameIndex(nameIndex)) return;
    const StatRow& stats = league.StatTable[nameIndex];
    cells[4] = NumberToText(number);
    cells[5] = league.NameTable[nameIndex];
    cells[6] = league.CategoryWords[CategoryOf(nameIndex)];
    cells[7] = league.PhoneTable[nameIndex];
    cells[8] = SingleText(stats[StatStartingAverage]);
    cells[9] = SingleText(stats[StatCurrentAverage]);
    cells[10] = NumberToText(league.GamesToEstablish[nameIndex]);
    const bool flagged = league.EstablishingFlags[nameIndex] == 1;
    // Below one full series the cell answers Yes or No; from then on a rostered player shows Calc
    // or Start. With GamesPerSeries 3, a flagged player shows "Yes" after 2 games and "Calc" after
    // 3, and a substitute with 3 games shows "N.A.".
    if (stats[StatGamesPlayed] < static_cast<float>(league.GamesPerSeries))
        cells[11] = flagged ? "Yes" : "No";
    else if (rostered)
        cells[11] = flagged ? "Calc" : "Start";
    else
        cells[11] = "N.A.";
}

}  // namespace

std::string MixedCaseText(const std::string& text) {
    std::string result = text;
    bool wordStart = true;
    for (char& c : result) {
        // Only a blank or tab begins a new word, so "O'NEIL" becomes "O'neil" and "3RD" becomes
        // "3rd".
        if (c == ' ' || c == '\t') {
            wordStart = true;
            continue;
        }
        if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!wordStart && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        wordStart = false;
    }
    return result;
}

std::string PhoneLabelFromText(const std::string& text) {
    // The cut comes before the trim, so leading blanks use up some of the 12 characters.
    const std::string label = TrimBlanks(FixedText(UpperCaseText(text), 12));
    return label.empty() ? std::string("PHONE") : label;
}

std::array<TeamsGridColumn, TeamsGridColumns + 1> TeamsGridColumnTable() {
    WriteTraceLine("TeamsGridColumnTable");
    const auto& words = league.CategoryWords;
    // The match is exact in spelling, letter case and order; other category words get the neutral
    // "Cat".
    const std::string sexHeader = words[0] == "Female" && words[1] == "Male" ? "Sex" : "Cat";
    return {{
        {},
        {"To Do", 5, 2, false, "Edit,Swap,Drop"},
        {"No.", 3, 2, true, ""},
        {"Team Name", 20, 0, false, ""},
        {"No.", 3, 2, true, ""},
        {"Player Name", 20, 0, false, ""},
        {sexHeader, 6, 2, false, words[1] + "," + words[0]},
        {MixedCaseText(league.PhoneLabel), 12, 2, false, ""},
        {"Avg Start", 8, 2, false, ""},
        {"Avg Now", 8, 2, true, ""},
        {"Recalc", 6, 2, false, ""},
        {"Calc Start", 8, 2, false, "No,Yes"},
    }};
}

int CountTeamsGridRows() {
    // The 1 added to PlayersPerTeam is the team's own row, the last 1 the substitutes heading.
    // With 6 teams of 4 and 3 substitutes this is 5 x 6 + 3 + 1 = 34 rows, the heading in row 31.
    return (league.PlayersPerTeam + 1) * league.TeamCount + league.SubCount + 1;
}

int SubstitutesHeadingRow() {
    return (league.PlayersPerTeam + 1) * league.TeamCount + 1;
}

std::vector<std::array<std::string, TeamsGridColumns + 1>> BuildTeamsGridCells() {
    WriteTraceLine("BuildTeamsGridCells");
    // One element more than the row count, so that grid row numbers index the vector directly.
    std::vector<std::array<std::string, TeamsGridColumns + 1>> rows(static_cast<std::size_t>(CountTeamsGridRows()) + 1);
    const int playersPerTeam = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    std::size_t row = 1;
    for (int slot = 1; slot <= std::min(league.TeamSlotCount, MaxTeamNumber); ++slot) {
        // An inactive slot takes no row, so blocks close up: with 4 players per team and slots 1
        // and 3 active, slot 3 starts in row 6.
        if (!IsTeamSlotActive(slot)) continue;
        // More active slots than TeamCount says would not fit the rows; the count decides the grid.
        if (row + static_cast<std::size_t>(playersPerTeam) >= static_cast<std::size_t>(SubstitutesHeadingRow())) break;
        auto& teamCells = rows[row++];
        teamCells[1] = "Edit";
        teamCells[2] = NumberToText(slot);
        // Roster position 0 holds the name index of the team itself.
        const int team = league.RosterTable[slot][0];
        if (IsStoredNameIndex(team)) teamCells[3] = league.NameTable[team];
        for (int position = 1; position <= playersPerTeam; ++position) {
            auto& cells = rows[row++];
            cells[1] = "Edit";
            const int player = league.RosterTable[slot][position];
            // The index test must come first, since it guards the NameTable read. The scores are
            // set before FillPlayerCells so that columns 8 and 9 already show them.
            if (IsStoredNameIndex(player) && BeginsWithVacancyInAnyCase(league.NameTable[player])) {
                const float score = static_cast<float>(league.VacancyScore[CategoryOf(player)]);
                league.StatTable[player][StatStartingAverage] = score;
                league.StatTable[player][StatCurrentAverage] = score;
            }
            FillPlayerCells(cells, position, player, true);
        }
    }
    if (league.SubCount > 0) {
        // The row is set afresh instead of counted on, because fewer active slots than TeamCount
        // would leave it short of the heading's place; the rows between stay blank.
        row = static_cast<std::size_t>(SubstitutesHeadingRow());
        rows[row][1] = "Edit";
        rows[row][3] = SubstitutesHeading;
        for (int number = 1; number <= std::min(league.SubCount, MaxSubNumber); ++number) {
            auto& cells = rows[row + static_cast<std::size_t>(number)];
            cells[1] = "Edit";
            FillPlayerCells(cells, number, league.SubList[number], false);
        }
    }
    return rows;
}

std::array<std::string, 4> TeamsSummaryTexts() {
    WriteTraceLine("TeamsSummaryTexts");
    const std::string players = UpperCaseText(league.SportTerms[5]);
    return {NumberToText(league.TeamCount) + " TEAMS",
            NumberToText(league.PlayersPerTeam) + " " + players + " PER TEAM",
            NumberToText(league.PlayersPerWeek) + " " + UpperCaseText(league.SportTerms[3]) + " EACH WEEK",
            NumberToText(league.SubCount) + " SUBSTITUTE " + players};
}
