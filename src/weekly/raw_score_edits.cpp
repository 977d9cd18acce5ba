// The raw score editor's work on the loaded score record: every change goes to the score file at once and
// nothing else is recomputed.
#include "weekly/raw_score_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/main_window.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"

kit::FormValues rawScoreEditor;
static const bool editorRegistered = AddStartupResetOf(rawScoreEditor);

int& RawCell(RawScoreCell cell) {
    return rawScoreEditor.FormState[static_cast<std::size_t>(cell)];
}

namespace {

const std::string& PlayerWord() {
    return league.SportTerms[4];
}

}  // namespace

RawScoreEditorCalls DefaultRawScoreEditorCalls() {
    return {[](int offer) { RestoreBackup(offer); }, [] { FillStandingsGrid(); }};
}

RawScoreEditorCalls rawScoreEditorCalls = DefaultRawScoreEditorCalls();
static const bool callsRegistered = AddStartupReset([] { rawScoreEditorCalls = DefaultRawScoreEditorCalls(); });

RawScoreCaptions MakeRawScoreCaptions() {
    WriteTraceLine("MakeRawScoreCaptions");
    RawScoreCaptions captions;
    captions.PlayerName = "&2. " + UpperCaseText(PlayerWord()) + " NAME";
    captions.Game = "&4. GAME";
    captions.Handicap = "&1. HANDICAP";
    captions.Incomplete = "&6. INCOMPLETE " + UpperCaseText(league.SportTerms[9]) + "S";
    captions.Regular = "&A. Regular " + PlayerWord();
    captions.Substitute = "&B. Substitute " + PlayerWord();
    captions.Absent = "&E. Absent " + PlayerWord();
    captions.Forfeited = "&F. Games Forfeited";
    return captions;
}

int RawPointsMaximum() {
    WriteTraceLine("RawPointsMaximum");
    const int m = league.MatchPointOptions[0] != 0 ? 1 : 0;
    const int perGame = std::max(league.PointsPerGameTeam, league.PointsPerGamePlayer);
    const int perSeries = std::max(league.PointsPerSeriesTeam, league.PointsPerSeriesPlayer);
    return (m * league.PlayersPerTeam + 1) * (perGame * league.GamesPerSeries + perSeries) +
           std::abs(league.HighGamePoints);
}

void StartRawScoreState() {
    WriteTraceLine("StartRawScoreState");
    rawScoreEditor.FormState.fill(0);
    rawScoreEditor.EditMinimums.fill(0);
    rawScoreEditor.EditMaximums.fill(0);
    rawScoreEditor.EditDefaults.fill(0);
    RawCell(RawPendingAction) = RawActionLoad;
    RawCell(RawTeam) = 1;
    RawCell(RawPosition) = 1;
    RawCell(RawWeek) = league.StartWeek;
    RawCell(RawGame) = 1;
    const int maximumScore = league.GameParameters[0];
    for (int f = 0; f <= RawHandicapField; ++f) rawScoreEditor.EditMaximums[static_cast<std::size_t>(f)] = maximumScore;
    rawScoreEditor.EditMaximums[RawPointsField] = RawPointsMaximum();
    for (int f = RawFirstExtraField; f <= 23; ++f) rawScoreEditor.EditMaximums[static_cast<std::size_t>(f)] = 63;
}

std::vector<std::string> TeamComboEntries() {
    WriteTraceLine("TeamComboEntries");
    std::vector<std::string> entries;
    for (int s = 1; s <= league.TeamSlotCount && s <= MaxTeamNumber; ++s) {
        if (IsTeamSlotActive(s)) {
            const int name = league.RosterTable[static_cast<std::size_t>(s)][0];
            entries.push_back(name >= 0 && name <= MaxNameIndex ? league.NameTable[static_cast<std::size_t>(name)]
                                                                : std::string());
        } else {
            entries.push_back("INACTIVE TEAM " + std::to_string(s));
        }
    }
    return entries;
}

std::vector<std::string> ExtraStatComboEntries() {
    WriteTraceLine("ExtraStatComboEntries");
    std::vector<std::string> entries;
    for (int i = 0; i < league.ExtraStatCount && i < 10; ++i)
        entries.push_back(league.ExtraStatAbbrevs[static_cast<std::size_t>(i)]);
    return entries;
}

std::vector<std::string> TwoDigitEntries(int first, int last) {
    WriteTraceLine("TwoDigitEntries");
    std::vector<std::string> entries;
    for (int n = first; n <= last; ++n) entries.push_back(TwoDigits(n));
    return entries;
}

std::vector<std::string> PlayerComboEntries() {
    WriteTraceLine("PlayerComboEntries");
    std::vector<std::string> entries;
    for (int k = 0; k < league.NameCount && k <= MaxNameIndex; ++k)
        entries.push_back(league.NameTable[static_cast<std::size_t>(k)]);
    return entries;
}

int RawScoreFieldOfEdit(int edit) {
    switch (edit) {
        case 0:
            return RawHandicapField;
        case 1:
            return RawPointsField;
        case 2:
            return std::clamp(RawCell(RawGame) - 1, 0, 11);
        default:
            return RawFirstExtraField + std::clamp(RawCell(RawExtraStat), 0, 9);
    }
}

float RawScoreShownNumber(int field) {
    const float stored = static_cast<float>(rawScoreEditor.EditDefaults[static_cast<std::size_t>(field)]);
    return field == RawPointsField ? stored / 2.0f : stored;
}

std::string RawNumberText(float value) {
    return SingleText(value);
}

int ReadRawScoreValue(int edit, const std::string& text) {
    WriteTraceLine("ReadRawScoreValue");
    const int field = RawScoreFieldOfEdit(edit);
    const auto f = static_cast<std::size_t>(field);
    double number = LeadingNumberOfText(text);
    if (number < rawScoreEditor.EditMinimums[f] || number > rawScoreEditor.EditMaximums[f]) {
        kit::Svc().Beep();
        number = RawScoreShownNumber(field);
    }
    return static_cast<int>(std::floor(number * (field == RawPointsField ? 2.0 : 1.0)));
}

void StoreRawScoreValue(int edit, int value) {
    WriteTraceLine("StoreRawScoreValue");
    PlayerWeekRecord& record = league.ScoreRecord;
    switch (edit) {
        case 0:
            record.WeekHandicap = value;
            break;
        case 1:
            record.WeekPoints = static_cast<float>(value) / 2.0f;
            break;
        case 2:
            record.GameScores[static_cast<std::size_t>(RawScoreFieldOfEdit(2))] = value;
            break;
        case 3:
            record.ExtraStatValues[static_cast<std::size_t>(RawScoreFieldOfEdit(3) - RawFirstExtraField)] = value;
            break;
        default:
            break;
    }
}

void LoadRawScoreValues() {
    WriteTraceLine("LoadRawScoreValues");
    int nameIndex = RawCell(RawNameIndex);
    ReadScoreRecord(RawCell(RawWeek), RawCell(RawTeam), RawCell(RawPosition), nameIndex);
    RawCell(RawNameIndex) = nameIndex;
    const PlayerWeekRecord& record = league.ScoreRecord;
    rawScoreEditor.EditDefaults[RawHandicapField] = record.WeekHandicap;
    rawScoreEditor.EditDefaults[RawPointsField] = static_cast<int>(std::floor(record.WeekPoints * 2.0f));
    for (std::size_t g = 0; g < 12; ++g) rawScoreEditor.EditDefaults[g] = record.GameScores[g];
    for (int k = 0; k < league.ExtraStatCount && k < 10; ++k)
        rawScoreEditor.EditDefaults[static_cast<std::size_t>(RawFirstExtraField + k)] =
            record.ExtraStatValues[static_cast<std::size_t>(k)];
}

void CommitRawScoreRecord(const std::function<void()>& load) {
    WriteTraceLine("CommitRawScoreRecord");
    if (RawCell(RawFormReady) != 1 || RawCell(RawRecordShown) != 1 || RawCell(RawPendingAction) <= 0) return;
    const int action = RawCell(RawPendingAction);
    if (action == RawActionWrite || action == RawActionWriteLoad)
        WriteScoreRecord(RawCell(RawWeek), RawCell(RawTeam), RawCell(RawPosition), RawCell(RawNameIndex));
    if (action == RawActionLoad || action == RawActionWriteLoad) {
        if (load) load();
    }
    RawCell(RawPendingAction) = RawActionNone;
}

bool ChooseRawScoreRecord(int list, int k) {
    WriteTraceLine("ChooseRawScoreRecord");
    // A list closed with no entry selected names no record: nothing is loaded or written.
    if (k < 0) return false;
    switch (list) {
        case 0:
            RawCell(RawWeek) = league.StartWeek + k;
            RawCell(RawPendingAction) = RawActionLoad;
            break;
        case 1:
            RawCell(RawTeam) = k + 1;
            RawCell(RawPendingAction) = RawActionLoad;
            break;
        case 2:
            RawCell(RawPosition) = k + 1;
            RawCell(RawPendingAction) = RawActionLoad;
            break;
        case 3:
            RawCell(RawNameIndex) = k;
            RawCell(RawDataChanged) = 1;
            RawCell(RawPendingAction) = RawActionWrite;
            break;
        case 4:
            RawCell(RawGame) = k + 1;
            RawCell(RawPendingAction) = RawActionLoad;
            break;
        case 5:
            RawCell(RawExtraStat) = k;
            RawCell(RawPendingAction) = RawActionLoad;
            break;
        default:
            return false;
    }
    return true;
}

void MarkRawIncompleteGame(bool checked) {
    WriteTraceLine("MarkRawIncompleteGame");
    const int game = std::clamp(RawCell(RawGame), 1, 12);
    const int32_t bit = int32_t{1} << (game - 1);
    if (checked)
        league.ScoreRecord.IncompleteGames |= bit;
    else
        league.ScoreRecord.IncompleteGames &= ~bit;
}

void FinishRawScoreEditing() {
    WriteTraceLine("FinishRawScoreEditing");
    if (RawCell(RawDataChanged) == 1) {
        const std::string question =
            std::string("You have changed some data. The changes have been saved.") + CrLf + CrLf +
            "The only way to accurately restore the data will be to restore a BackUp of the data or use this same "
            "form to carefully restore the data you changed." +
            CrLf + CrLf +
            "Statistics, standings and awards of weeks already processed are not recomputed from edited scores. "
            "To bring them in line, correct them with the statistics editor." +
            CrLf + CrLf + "Do you want to restore your most current BackUp now?";
        const int answer = kit::Svc().MessageBox(
            question, "IMPORTANT NOTICE",
            kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal | kit::MbSetForeground);
        if (answer == kit::IdYes) {
            if (rawScoreEditorCalls.RestoreBackup) rawScoreEditorCalls.RestoreBackup(1);
            if (rawScoreEditorCalls.FillStandingsGrid) rawScoreEditorCalls.FillStandingsGrid();
        }
    } else {
        ShowInformation(std::string("No changes were made to your data.") + CrLf, "NO CHANGES MADE");
    }
}
