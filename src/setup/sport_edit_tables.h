// The sports information editor's working tables: every sport of the sports file as being edited, with the
// value columns' limits, and the rules for reading, editing, adding and saving sports.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int SportWordCount = 10;
inline constexpr int SportValueCount = 8;
// Value column 3, round up averages, is chosen from a list and has no number field.
inline constexpr int RoundUpColumn = 3;

struct SportEditTables {
    // Row 0 is not used; rows 1..32 are sports 1..32.
    std::array<std::array<std::string, SportWordCount>, 33> SportEditWords;
    std::array<std::array<int32_t, SportValueCount>, 33> SportEditValues{};
    std::array<std::array<int32_t, SportValueCount>, 33> SportLoadedValues{};
    std::array<std::array<int32_t, SportValueCount>, 33> SportEditMinimums{};
    std::array<std::array<int32_t, SportValueCount>, 33> SportEditMaximums{};
    // The sports read from the file or added in the editor: only these are ever written.
    std::array<bool, 33> SportKnown{};
    // [0] the number of sports in the editor, [1] the selected sport.
    std::array<int32_t, 2> FormState{};
};

extern const char* const SaveSportsText;
extern const char* const SportsCancelledText;
extern const char* const MaximumSportsText;

// The number of whole records in the sports file, at most 32; 0 when there is no file.
int CountStoredSports();
// Loads sport s as the current sport when the sports file holds it; a sport beyond the file's records is
// loaded as ten empty words and zero values, as a record beyond the end reads, without touching the league's
// own sport.
void LoadListedSport(int sport);

// The number of sports the editor opens with: the sports file's records (added sports included, whichever league
// added them), 1 to 32.
int EditorSportCount();
// Makes the tables afresh and reads every sport of the editor into them, then the league's sport again;
// FormState[0] := the editor's count, FormState[1] := LeagueSport.
void LoadSportEditTables(SportEditTables& tables);
// The selected sport (FormState[1]) and its row of a table.
int SelectedSport(const SportEditTables& tables);
// Stores a word of the selected sport; an empty or blank text beeps and the stored word stays. The word now held.
std::string StoreSportTerm(SportEditTables& tables, int k, const std::string& text);
// Takes the number a value field's text gives for column k of the selected sport; outside the column's limits
// it beeps and the sport's value stands. The value now held.
int StoreSportValue(SportEditTables& tables, int k, const std::string& text);
// A value of column k outside the column's limits goes back to the value read when the editor opened.
int RefreshedSportValue(SportEditTables& tables, int k);
// Adds a sport after the last, named "New " + sport 1's words, with the last sport's values, and selects it.
// At 32 sports it shows the maximum box and changes nothing; false then.
bool AddEditorSport(SportEditTables& tables);
// After the confirmation: SportCount := the editor's count and every sport read or added is written to the sports
// file; a sport never read is never written.
void WriteEditorSports(const SportEditTables& tables);
