// The league and officer names without their form.
#include "setup/names_commit.h"

#include <algorithm>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"

// Links the officer lists and name edits to the global league in memory. OfficerNameChoices reads
// the rosters and yields name indices in list order; the index picked for each officer comes back
// through CommitOfficers, which copies the name text from NameTable. The league name takes a
// separate path through the cutting and storing functions.
std::string DefaultOfficerTitle(int officer) {
    static const char* const titles[OfficerCount] = {"President", "Vice Pres", "Secretary", "Treasurer"};
    return officer >= 0 && officer < OfficerCount ? titles[officer] : std::string();
}

std::vector<int> OfficerNameChoices() {
    WriteTraceLine("OfficerNameChoices");
    std::vector<int> choices;
    // Slots and teams count from 1. Each loop is bounded by the league's own count and by the
    // table's limit, so a count above the limit does not index past the table.
    for (int team = 1; team <= league.TeamSlotCount && team <= MaxTeamNumber; ++team) {
        if (!IsTeamSlotActive(team)) continue;
        for (int slot = 1; slot <= league.PlayersPerTeam && slot <= MaxRosterSlot; ++slot)
            choices.push_back(league.RosterTable[team][slot]);
    }
    for (int sub = 1; sub <= league.SubCount && sub <= MaxSubNumber; ++sub) choices.push_back(league.SubList[sub]);
    return choices;
}

std::string CutLeagueNameText(const std::string& text) {
    return text.size() > LeagueNameWidth ? text.substr(0, LeagueNameWidth) : text;
}

std::string StoredLeagueName(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    // This result is three characters long and is not padded, unlike the other results.
    if (trimmed.empty()) return "TBD";
    std::string name = FixedText(trimmed, LeagueNameWidth);
    for (char& c : name) {
        if (c == '"') c = '_';
    }
    return name;
}

void CommitOfficers(const std::array<int, OfficerCount>& choices, const std::array<std::string, OfficerCount>& titles) {
    WriteTraceLine("CommitOfficers");
    for (int k = 0; k < OfficerCount; ++k) {
        Officer& officer = league.OfficerTable[static_cast<std::size_t>(k)];
        const int index = choices[static_cast<std::size_t>(k)];
        officer.NameIndex = index;
        // An index outside this range, such as -1 for no officer, leaves the former name text in
        // place although NameIndex has already changed.
        if (index >= 0 && index <= MaxNameIndex)
            officer.Name = FixedText(league.NameTable[static_cast<std::size_t>(index)], 20);
        std::string title = TrimBlanks(titles[static_cast<std::size_t>(k)]);
        // The setup file keeps a title's double quote as a single one: memory holds what the file will hold.
        std::replace(title.begin(), title.end(), '"', '\'');
        if (!title.empty()) officer.Title = title;
    }
}
