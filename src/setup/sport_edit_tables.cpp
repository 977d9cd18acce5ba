// The sports information editor's working tables.
#include "setup/sport_edit_tables.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/trace.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_helpers.h"
#include "store/sports_file.h"

// Keeps a working copy of the sports in the master sports file while they are edited.
// LoadSportEditTables reads each record into the tables, the store functions change the selected
// sport there, AddEditorSport appends one, and WriteEditorSports writes the copies back.
// FormState[0] holds the number of sports and FormState[1] the selected one. Records pass through
// the league's own sport fields in both directions, so loading ends by reading the league's sport
// again.
const char* const SaveSportsText =
    "Any changes you have made will be saved to the master sports information file.\r\n\r\n"
    "Are you sure you want to do this?";
const char* const SportsCancelledText = "No changes have been made in the Sport Information.\r\n";
const char* const MaximumSportsText =
    "There is a maximum of 32 sports in the master file. You have reached this maximum and cannot add any more";

namespace {

constexpr int SportRecordLength = 336;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

int CountStoredSports() {
    WriteTraceLine("CountStoredSports");
    std::error_code error;
    const auto size = std::filesystem::file_size(FindProgramFile("SportsInfo.dat"), error);
    if (error) return 0;
    // The count follows from the file's length, and an incomplete last record is not counted: 1000
    // bytes make 2 sports. A file whose size cannot be read counts as none.
    return static_cast<int>(std::min<std::uintmax_t>(size / SportRecordLength, MaxSport));
}

void LoadListedSport(int sport) {
    WriteTraceLine("LoadListedSport");
    if (sport >= 1 && sport <= CountStoredSports()) {
        ReadSportRecord(sport);
        return;
    }
    // A sport without a record is given blank fields, so that the values of the sport read before
    // it are not taken for its own.
    league.SportTerms.fill(std::string());
    league.GameParameters.fill(0);
    league.AwardConstants.fill(0);
}

int EditorSportCount() {
    WriteTraceLine("EditorSportCount");
    // At least 1, so the editor has a sport to show even when the file holds none.
    return std::clamp(CountStoredSports(), 1, MaxSport);
}

void LoadSportEditTables(SportEditTables& tables) {
    WriteTraceLine("LoadSportEditTables");
    tables = SportEditTables();
    // Without a sports file the league's sport is read first: that reports the loss and lays down sport 1.
    if (CountStoredSports() == 0) ReadSportRecord(league.LeagueSport);
    tables.FormState[1] = league.LeagueSport;
    tables.FormState[0] = EditorSportCount();
    // Starts at 0 because SelectedSport can return 0, and that entry needs limits as well.
    for (int s = 0; s <= MaxSport; ++s) {
        tables.SportEditMinimums[At(s)].fill(1);
        tables.SportEditMaximums[At(s)].fill(10000);
        tables.SportEditMaximums[At(s)][1] = 12;
        tables.SportEditMinimums[At(s)][2] = 0;
        tables.SportEditMaximums[At(s)][2] = 1;
    }
    const int stored = CountStoredSports();
    for (int s = 1; s <= tables.FormState[0]; ++s) {
        LoadListedSport(s);
        // An entry listed without a stored record stays unknown, and WriteEditorSports passes over
        // it.
        tables.SportKnown[At(s)] = s <= stored;
        tables.SportEditWords[At(s)] = league.SportTerms;
        for (int k = 0; k < 4; ++k) {
            tables.SportLoadedValues[At(s)][At(k)] = league.GameParameters[At(k)];
            // Game parameters take places 0 to 3 and award constants 4 to 7; WriteEditorSports
            // splits them the same way.
            tables.SportLoadedValues[At(s)][At(k + 4)] = league.AwardConstants[At(k)];
        }
        tables.SportEditValues[At(s)] = tables.SportLoadedValues[At(s)];
    }
    ReadSportRecord(league.LeagueSport);
}

int SelectedSport(const SportEditTables& tables) {
    WriteTraceLine("SelectedSport");
    return std::clamp(tables.FormState[1], 0, MaxSport);
}

std::string StoreSportTerm(SportEditTables& tables, int k, const std::string& text) {
    WriteTraceLine("StoreSportTerm");
    std::string& word = tables.SportEditWords[At(SelectedSport(tables))][At(k)];
    // A blank text leaves the old word in place, and the return value lets the caller show it
    // again. Other texts are stored as typed, with their outer blanks.
    if (TrimBlanks(text).empty()) {
        kit::Svc().Beep();
    } else {
        word = text;
    }
    return word;
}

int StoreSportValue(SportEditTables& tables, int k, const std::string& text) {
    WriteTraceLine("StoreSportValue");
    const int s = SelectedSport(tables);
    int value = LeadingWholeNumberOfText(text);
    // A value outside the limits is replaced by the one held before: for k = 1, whose maximum is
    // 12, typing 13 over 9 beeps and gives 9.
    if (value < tables.SportEditMinimums[At(s)][At(k)] || value > tables.SportEditMaximums[At(s)][At(k)]) {
        kit::Svc().Beep();
        value = tables.SportEditValues[At(s)][At(k)];
    }
    tables.SportEditValues[At(s)][At(k)] = value;
    return value;
}

int RefreshedSportValue(SportEditTables& tables, int k) {
    WriteTraceLine("RefreshedSportValue");
    const int s = SelectedSport(tables);
    int& value = tables.SportEditValues[At(s)][At(k)];
    // Falls back to the value as loaded, which is not itself checked against the limits.
    if (value < tables.SportEditMinimums[At(s)][At(k)] || value > tables.SportEditMaximums[At(s)][At(k)])
        value = tables.SportLoadedValues[At(s)][At(k)];
    return value;
}

bool AddEditorSport(SportEditTables& tables) {
    WriteTraceLine("AddEditorSport");
    if (tables.FormState[0] >= MaxSport) {
        kit::Svc().MessageBox(MaximumSportsText, "MAXIMUM REACHED",
                              kit::MbOk | kit::MbIconInformation | kit::MbSetForeground);
        return false;
    }
    const int n = ++tables.FormState[0];
    tables.FormState[1] = n;
    tables.SportKnown[At(n)] = true;
    // The words come from sport 1 but the values from the sport before the new one: a sixth sport
    // gets "New " before each word of sport 1 and the numbers of sport 5.
    for (int k = 0; k < SportWordCount; ++k)
        tables.SportEditWords[At(n)][At(k)] = "New " + tables.SportEditWords[1][At(k)];
    tables.SportEditValues[At(n)] = tables.SportEditValues[At(n - 1)];
    // The fallback values are set too, or RefreshedSportValue would have only zeros or leftovers
    // to return to.
    tables.SportLoadedValues[At(n)] = tables.SportEditValues[At(n - 1)];
    return true;
}

void WriteEditorSports(const SportEditTables& tables) {
    WriteTraceLine("WriteEditorSports");
    league.SportCount = std::clamp(tables.FormState[0], 1, MaxSport);
    for (int s = 1; s <= league.SportCount; ++s) {
        if (!tables.SportKnown[At(s)]) continue;
        // WriteSportRecord is given only the sport's number, so the league's fields must hold that
        // sport's words and values before the call.
        league.SportTerms = tables.SportEditWords[At(s)];
        for (int k = 0; k < 4; ++k) {
            league.GameParameters[At(k)] = tables.SportEditValues[At(s)][At(k)];
            league.AwardConstants[At(k)] = tables.SportEditValues[At(s)][At(k + 4)];
        }
        WriteSportRecord(s);
    }
}
