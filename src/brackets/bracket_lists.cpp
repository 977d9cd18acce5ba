// The participant lists of a bracket.
#include "brackets/bracket_lists.h"

#include <algorithm>

#include "base/trace.h"
#include "brackets/bracket_table.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Builds the comma-joined lists of who may fill a bracket's seed slots, and takes such lists apart
// again. The builders collect names through the roster's indexes into the name table, leave out
// vacancies, encode each name and hand them to one sorting and joining step. Counting and
// splitting rely on that encoding: a comma in a list is a separator and not part of a name.
constexpr char CommaStandIn = 31;

// Compares bytes as unsigned, so codes above 127 sort after plain letters and capitals before
// small letters ("Zed" before "adam"). With no names the list is just the first entry.
std::string JoinSorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    std::string list = DropOrPickText;
    for (const std::string& name : names) list += "," + name;
    return list;
}

// Clamping makes a bad index yield the first or last table entry instead of reading outside the
// table.
const std::string& NameOf(int index) {
    return league.NameTable[static_cast<std::size_t>(std::clamp(index, 0, MaxNameIndex))];
}

}  // namespace

std::string NameToListEntry(const std::string& name) {
    std::string entry = TrimTrailingBlanks(name);
    std::replace(entry.begin(), entry.end(), ',', CommaStandIn);
    return entry;
}

std::string ListEntryToName(const std::string& entry) {
    std::string name = entry;
    std::replace(name.begin(), name.end(), CommaStandIn, ',');
    return FixedText(name, 20);
}

std::string BuildBracketTeamList() {
    WriteTraceLine("BuildBracketTeamList");
    std::vector<std::string> names;
    for (int t = 1; t <= league.TeamSlotCount && t <= MaxTeamNumber; ++t) {
        if (!IsTeamSlotActive(t)) continue;
        // Stays true when PlayersPerTeam is 0, so such a team is left out too.
        bool allVacant = true;
        for (int p = 1; p <= league.PlayersPerTeam && p <= MaxRosterSlot; ++p)
            if (!ContainsVacancy(TrimTrailingBlanks(NameOf(league.RosterTable[t][p])))) allVacant = false;
        if (allVacant) continue;
        // Roster position 0 holds the team's own name; players start at 1.
        names.push_back(NameToListEntry(NameOf(league.RosterTable[t][0])));
    }
    return JoinSorted(std::move(names));
}

std::string BuildBracketPlayerList(int b) {
    WriteTraceLine("BuildBracketPlayerList");
    std::vector<std::string> names;
    auto take = [&names](int index) {
        const std::string name = TrimTrailingBlanks(NameOf(index));
        if (!ContainsVacancy(name)) names.push_back(NameToListEntry(name));
    };
    for (int t = 1; t <= league.TeamSlotCount && t <= MaxTeamNumber; ++t) {
        if (!IsTeamSlotActive(t)) continue;
        for (int p = 1; p <= league.PlayersPerTeam && p <= MaxRosterSlot; ++p) take(league.RosterTable[t][p]);
    }
    // A bracket number out of range only leaves the substitutes out.
    if (b >= 1 && b <= MaxBrackets && BracketSetting(b, bracket::IncludeSubs) == 1)
        for (int s = 1; s <= league.SubCount && s <= MaxSubNumber; ++s) take(league.SubList[s]);
    return JoinSorted(std::move(names));
}

std::string BracketParticipantList(int b) {
    return BracketSetting(b, bracket::BracketType) == 0 ? BuildBracketTeamList() : BuildBracketPlayerList(b);
}

// Each name brings one comma in front of it, so "first,A,B" counts 2.
int CountListNames(const std::string& list) {
    return static_cast<int>(std::count(list.begin(), list.end(), ','));
}

// The text after the last comma is an entry as well, so an empty list gives one empty entry.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        entries.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return entries;
}
