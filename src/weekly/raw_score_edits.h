// The raw score editor's work without its window: its state cells, value ranges, list entries, the commit of
// one value to the loaded score record, and what leaving the editor asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/form_values.h"

// The raw score editor's working values: its state cells and the value fields' limits and stored values.
extern kit::FormValues rawScoreEditor;

// Cells of rawScoreEditor.FormState while the raw score editor is open.
enum RawScoreCell : int {
    RawFormReady = 0,
    RawRecordShown = 1,
    RawDataChanged = 2,
    RawPendingAction = 3,
    RawTeam = 4,
    RawPosition = 5,
    RawWeek = 6,
    RawNameIndex = 7,
    RawGame = 8,
    RawExtraStat = 9,
};
// The editor's state cell in rawScoreEditor.FormState.
int& RawCell(RawScoreCell cell);

// What CommitRawScoreRecord does next.
enum RawScoreAction : int { RawActionNone = 0, RawActionLoad = 1, RawActionWrite = 2, RawActionWriteLoad = 3 };

// Value fields of rawScoreEditor.EditMinimums / EditMaximums / EditDefaults: 0..11 game scores, then these.
inline constexpr int RawHandicapField = 12;
inline constexpr int RawPointsField = 13;
inline constexpr int RawFirstExtraField = 14;

// The editor's calls into the rest of the program on leaving; tests replace them to record the calls.
struct RawScoreEditorCalls {
    std::function<void(int offer)> RestoreBackup;
    std::function<void()> FillStandingsGrid;
};
RawScoreEditorCalls DefaultRawScoreEditorCalls();
extern RawScoreEditorCalls rawScoreEditorCalls;

// The texts of the form's numbered labels and player-type options that follow the sport's words.
struct RawScoreCaptions {
    std::string Handicap, PlayerName, Game, Incomplete;
    std::string Regular, Substitute, Absent, Forfeited;
};
RawScoreCaptions MakeRawScoreCaptions();

// The opening state: FormState and the value arrays cleared, the opening cells set, the ranges filled.
void StartRawScoreState();
// The most points a player-week record can hold.
int RawPointsMaximum();

// Entries of the lists: team slots 1..TeamSlotCount (an inactive slot as "INACTIVE TEAM n"), the extra
// statistics' abbreviations, numbers first..last as two digits, and every name of the name table.
std::vector<std::string> TeamComboEntries();
std::vector<std::string> ExtraStatComboEntries();
std::vector<std::string> TwoDigitEntries(int first, int last);
std::vector<std::string> PlayerComboEntries();

// The value field that value edit 0..3 stands for.
int RawScoreFieldOfEdit(int edit);
// The number a field shows: its stored value, in points for the points field.
float RawScoreShownNumber(int field);
// The text of a number as an edit shows it: shortest decimal text, no blanks.
std::string RawNumberText(float value);

// Reads an edit's text for its field; a value out of range beeps and gives the stored value back. The result
// is the whole value to store: half points for the points field.
int ReadRawScoreValue(int edit, const std::string& text);
// Puts a read value into the loaded record.
void StoreRawScoreValue(int edit, int value);
// Reads the record of (RawWeek, RawTeam, RawPosition) and keeps its values as the fields' stored values.
void LoadRawScoreValues();
// Writes and/or loads as RawPendingAction says, once the form is ready; load shows the loaded record.
void CommitRawScoreRecord(const std::function<void()>& load);
// A choice from selector list 0..5 (week, team, position, player, game, extra statistic) at entry k; false
// when nothing was chosen (k below 0) and nothing is to be done.
bool ChooseRawScoreRecord(int list, int k);
// Sets or clears the incomplete-frame mark of the game shown.
void MarkRawIncompleteGame(bool checked);

// The question or notice on leaving, and the restore of a backup when asked for.
void FinishRawScoreEditing();
