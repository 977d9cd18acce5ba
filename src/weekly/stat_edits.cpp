// The statistics editor's work on the statistics table of the session shown. A typed value goes into the
// table as it is; no other column is recomputed from it.
#include "weekly/stat_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league_helpers.h"
#include "store/statistics_file.h"

// Checks hand corrections to one row of league.StatTable and stores them, with shared cells saying
// which row, session and set of limits apply. StartStatEditorState has to run first, because
// CommitStatEdit tests against the ranges it fills. TakeStatSnapshot copies the row before
// editing; CommitStatEdit then writes straight into the table in memory, and ConfirmStatChanges
// can put the copy back before the session is written. FinishStatEditing closes the work and
// leaves the current session's table loaded.
std::array<int, StatEditorCellCount> statEditorCells{};
static const bool registered = AddStartupResetOf(statEditorCells);

int& StatCell(StatEditorCell cell) {
    return statEditorCells[static_cast<std::size_t>(cell)];
}

// Limits containing w grow with the weeks processed; while w is 0 those columns accept nothing but
// 0. With m 300, 3 games and 10 weeks, column 10 allows a player 10 * 3 * 300 = 9000, and a team
// with p 4 allows 36000.
void FillStatEditRanges(StatEditorTables& tables) {
    WriteTraceLine("FillStatEditRanges");
    const float m = static_cast<float>(league.GameParameters[0]);
    const float g = static_cast<float>(league.GamesPerSeries);
    const float w = static_cast<float>(league.WeeksProcessed);
    const float p = static_cast<float>(league.PlayersPerWeek);
    const float r = static_cast<float>(league.PlayersPerTeam);
    const float t = static_cast<float>(league.TeamCount);
    // The absolute values keep a negative setting from lowering the limits.
    const float mp0 = static_cast<float>(std::abs(league.MatchPointOptions[0]));
    const float mp1 = static_cast<float>(std::abs(league.MatchPointOptions[1]));
    const float highGame = static_cast<float>(std::abs(league.HighGamePoints));
    // With mp0 1, r 4, 2 points a game, 1 a series, 3 games, 10 weeks and no high game points: 10
    // * ((1 * 4 + 1) * (2 * 3 + 1) + 0) = 350.
    const float playerPoints = w * ((mp0 * r + 1) * (static_cast<float>(league.PointsPerGamePlayer) * g +
                                                     static_cast<float>(league.PointsPerSeriesPlayer)) +
                                    highGame);
    const float teamPoints = p * w *
                             ((mp0 * r * mp1 + 1) * (static_cast<float>(league.PointsPerGameTeam) * g +
                                                     static_cast<float>(league.PointsPerSeriesTeam)) +
                              highGame);
    const float player[18] = {m, 2 * g * w, g * m,     2 * w, m + 180,           2 * w, g * (m + 180), playerPoints,
                              m, 2000,      w * g * m, m,     w * g * (m + 180), m,     2 * g * w,     playerPoints,
                              t, 12};
    StatRow& minimums = tables.StatEditMinimums;
    StatRow& playerLimits = tables.StatEditLimits[0];
    StatRow& teamLimits = tables.StatEditLimits[1];
    for (std::size_t c = 0; c < 18; ++c) {
        minimums[c] = 0;
        playerLimits[c] = player[c];
        teamLimits[c] = p * player[c];
    }
    // For these columns p times the player limit is not the team limit. The assignments must
    // follow the loop, which would otherwise overwrite them.
    teamLimits[StatPointsWon] = teamPoints;
    teamLimits[StatPointsLost] = teamPoints;
    teamLimits[StatPercentImproved] = 2000;
    minimums[StatSexOrPosition] = 1;
    teamLimits[StatSexOrPosition] = t;
    minimums[StatClassification] = 1;
    teamLimits[StatClassification] = 1;
    // The extra columns share one range, so CommitStatEdit can test edit 18 at index 18 whichever
    // extra statistic is chosen.
    for (std::size_t c = StatFirstExtra; c <= 27; ++c) {
        minimums[c] = 0;
        playerLimits[c] = 260 * g * w;
        teamLimits[c] = p * 260 * g * w;
    }
}

// The ranges are filled last, because clearing the tables would wipe them.
void StartStatEditorState(StatEditorTables& tables) {
    WriteTraceLine("StartStatEditorState");
    statEditorCells.fill(0);
    tables = StatEditorTables{};
    FillStatEditRanges(tables);
}

std::array<std::string, 18> StatLabelTexts() {
    WriteTraceLine("StatLabelTexts");
    std::array<std::string, 18> texts;
    for (int c = 0; c < 18; ++c) {
        std::string text = league.StatNames[static_cast<std::size_t>(c)];
        // Integer division takes captions 1, 3 and 5 to threshold rows 0, 1 and 2.
        if (c == 1 || c == 3 || c == 5) text += " " + NumberToText(league.AwardThresholdTable[c / 2][0]);
        // The cut comes after the threshold is added, so a long name can lose it: 24 characters
        // plus " 200" keep only the blank.
        if (text.size() > 25) text.resize(25);
        texts[static_cast<std::size_t>(c)] = text;
    }
    return texts;
}

std::vector<std::string> StatPlayerEntries(int team) {
    WriteTraceLine("StatPlayerEntries");
    std::vector<std::string> entries;
    // An index outside the name table gives a blank entry instead of being skipped, so entry k
    // still belongs to roster slot or substitute k + 1.
    auto nameOf = [](int index) {
        return index >= 0 && index <= MaxNameIndex ? league.NameTable[static_cast<std::size_t>(index)] : std::string();
    };
    if (team != 0) {
        if (team < 1 || team > MaxTeamNumber) return entries;
        for (int s = 1; s <= league.PlayersPerTeam && s <= MaxRosterSlot; ++s)
            entries.push_back(nameOf(league.RosterTable[static_cast<std::size_t>(team)][static_cast<std::size_t>(s)]));
    } else {
        for (int k = 1; k <= league.SubCount && k <= MaxSubNumber; ++k)
            entries.push_back(nameOf(league.SubList[static_cast<std::size_t>(k)]));
    }
    return entries;
}

// Edit 18 is not listed, so an extra statistic keeps its fraction.
bool IsWholeStatColumn(int column) {
    return (column >= 0 && column <= 6) || column == 10 || column == 12 || column == 13 || column == 14 ||
           column == 16 || column == 17;
}

int StatColumnOfEdit(int edit) {
    if (edit < StatExtraEdit) return edit;
    // The clamp covers the cleared cell: 0 gives column 18, as 1 does, and 10 gives column 27.
    return 17 + std::clamp(StatCell(StatExtra), 1, 10);
}

std::string StatValueText(float value) {
    return SingleText(value);
}

// StatChanged is not set here. The caller has to set it for a change, or ConfirmStatChanges
// returns without asking or writing.
float CommitStatEdit(StatEditorTables& tables, int edit, const std::string& text) {
    WriteTraceLine("CommitStatEdit");
    if (edit < 0 || edit > StatExtraEdit) return 0;
    const auto i = static_cast<std::size_t>(edit);
    const int limitRow = StatCell(StatLimitRow) == 1 ? 1 : 0;
    float number = static_cast<float>(LeadingNumberOfText(text));
    // Rounding down comes before the range test, so 300.7 passes a limit of 300, while -0.5
    // becomes -1 and is refused.
    if (IsWholeStatColumn(edit)) number = std::floor(number);
    // Written as a negated "in range" test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(number >= tables.StatEditMinimums[i] && number <= tables.StatEditLimits[limitRow][i])) {
        kit::Svc().Beep();
        number = tables.StatEditValues[i];
    }
    tables.StatEditValues[i] = number;
    const int row = StatCell(StatRowName);
    if (row >= 0 && row <= MaxNameIndex)
        league.StatTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(StatColumnOfEdit(edit))] = number;
    return number;
}

// Has to run after the row's session is loaded and before its first edit, since an undo restores
// exactly this copy.
void TakeStatSnapshot(StatEditorTables& tables) {
    WriteTraceLine("TakeStatSnapshot");
    const int row = StatCell(StatRowName);
    if (row >= 0 && row <= MaxNameIndex) tables.StatEditSnapshot = league.StatTable[static_cast<std::size_t>(row)];
}

void ConfirmStatChanges(StatEditorTables& tables) {
    WriteTraceLine("ConfirmStatChanges");
    if (StatCell(StatChanged) == 0) return;
    const std::string question =
        std::string("You have changed some data. The changes have not been saved yet.") + CrLf + CrLf +
        "You can undo the changes by reloading the unchanged information from the data files now." + CrLf + CrLf +
        "Do you want to undo your changes and reload the data now?" + CrLf + CrLf + "YES -- Undo the changes" + CrLf +
        "NO  -- Keep the changes";
    const int answer = kit::Svc().MessageBox(
        question, "IMPORTANT NOTICE",
        kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal | kit::MbSetForeground);
    // Only the row named by StatRowName comes back, so this must be called before that cell moves
    // to another row.
    if (answer == kit::IdYes) {
        const int row = StatCell(StatRowName);
        if (row >= 0 && row <= MaxNameIndex) league.StatTable[static_cast<std::size_t>(row)] = tables.StatEditSnapshot;
        kit::Svc().MessageBox("Your data has been restored and your changes have been undone.", "Stats Editor",
                              kit::MbOk | kit::MbIconInformation | kit::MbTaskModal | kit::MbSetForeground);
    }
    // Written after either answer, from the table in memory, which must therefore still be that of
    // the session shown.
    WriteSessionStatistics(StatCell(StatSession));
    StatCell(StatChanged) = 0;
}

void FinishStatEditing(StatEditorTables& tables) {
    WriteTraceLine("FinishStatEditing");
    // Kept aside because ConfirmStatChanges clears StatChanged; without the copy, the "no changes"
    // notice would also appear after real changes.
    StatCell(StatChangedAtOk) = StatCell(StatChanged);
    ConfirmStatChanges(tables);
    if (StatCell(StatChangedAtOk) == 0) ShowInformation("No changes were made to your data.", "NO CHANGES MADE");
    // Reading before the confirmation would replace the table in memory, and the current session's
    // rows would be written under the session shown.
    if (StatCell(StatSession) != league.CurrentSession) ReadSessionStatistics(league.CurrentSession);
}
