// Session and statistics helpers of the results and rankings reports.
#include "reports/report_sessions.h"

#include <algorithm>
#include <cstdlib>

#include "reports/report_form_state.h"
#include "store/league_helpers.h"
#include "store/statistics_file.h"

// Gives reports the statistics of other sessions and turns names into team labels. League formulas
// work on the global StatTable, so KeptStatTable swaps tables there and its destructor restores
// the first one; SessionStatCopies uses it briefly to fill one cached copy per session. TeamLabels
// caches labels on top of RosterNames, whose index is a snapshot of the rosters at construction. A
// reset week is recognised by sign: a SessionStart entry of -12 matches week 12, an entry of 12
// does not.
bool IsStatResetWeek(int week) {
    const int s = SessionOfWeek(week);
    return -league.SessionStart[s - 1] == week;
}

// Whatever StatTable holds now is taken for the current session's table, so construct this before
// anything loads another session there.
KeptStatTable::KeptStatTable()
    : m_kept(std::make_unique<StatTableType>(league.StatTable)), m_loaded(league.CurrentSession) {}

KeptStatTable::~KeptStatTable() {
    // Changes made to StatTable while the object lived are lost here as well.
    league.StatTable = *m_kept;
}

void KeptStatTable::Load(int session) {
    if (session == m_loaded) return;
    // Noted before the read, so asking again for the same session does not read the file a second
    // time, even after a failure.
    m_loaded = session;
    if (session == league.CurrentSession)
        league.StatTable = *m_kept;
    else
        ReadSessionStatistics(session);
}

GamesToQualifyGuard::GamesToQualifyGuard(int value) : m_kept(league.GamesToQualify) {
    league.GamesToQualify = value;
}

GamesToQualifyGuard::~GamesToQualifyGuard() {
    league.GamesToQualify = m_kept;
}

const StatTableType& SessionStatCopies::Table(int session) {
    // The result here is the live StatTable, which changes with later loads, unlike the cached
    // copies. The range check also keeps the index inside m_tables.
    if (session < 1 || session > MaxSession || session == league.CurrentSession) return league.StatTable;
    std::unique_ptr<StatTableType>& copy = m_tables[static_cast<std::size_t>(session)];
    if (!copy) {
        // The copy must be taken while this object lives; at the end of the block StatTable is
        // back to what it was.
        KeptStatTable kept;
        kept.Load(session);
        copy = std::make_unique<StatTableType>(league.StatTable);
    }
    return *copy;
}

std::string ReportAwardLabel(int column) {
    for (const ReportListItem& item : reportForm.Lists[ReportAwardList])
        if (item.Value == column) return item.Text;
    return ReportAwardCaption(column);
}

std::string TrimLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

RosterNames::RosterNames() {
    // The same places in the same order as FindPlayerByName; the first place of a name is kept.
    const auto add = [this](int nameIndex, int team, int slot) {
        if (nameIndex < 0 || nameIndex > MaxNameIndex) return;
        m_places.emplace(FixedText(league.NameTable[nameIndex], 20), Place{nameIndex, team, slot});
    };
    const int lastTeam = std::min(league.TeamSlotCount, MaxTeamNumber);
    const int lastPlayer = std::min(league.PlayersPerTeam, MaxRosterSlot);
    for (int s = 1; s <= lastTeam; ++s) {
        if (IsTeamSlotActive(s) == 0) continue;
        // Starts at slot 0, so team names can be found too, not just players.
        for (int j = 0; j <= lastPlayer; ++j) add(league.RosterTable[s][j], s, j);
    }
    const int lastSub = std::min(league.SubCount, MaxSubNumber);
    // Substitutes are stored with team 0, which TeamLabelOfTeam turns into "SUB".
    for (int k = 1; k <= lastSub; ++k) add(league.SubList[k], 0, k);
}

void RosterNames::Find(const std::string& name, int& nameIndex, int& team, int& slot) const {
    const auto found = m_places.find(name);
    if (found == m_places.end()) {
        // A name nobody has: FindPlayerByName's own answer for it.
        FindPlayerByName(name, nameIndex, team, slot);
        return;
    }
    nameIndex = found->second.nameIndex;
    team = found->second.team;
    slot = found->second.slot;
}

const std::string& TeamLabels::Of(const std::string& name) {
    const auto found = m_labels.find(name);
    if (found != m_labels.end()) return found->second;
    int nameIndex = 0;
    int team = 0;
    int slot = 0;
    // The cache is keyed by the name as given, but the search needs the 20-character form that
    // RosterNames uses for its keys.
    m_names.Find(FixedText(name, 20), nameIndex, team, slot);
    // Later insertions do not move the elements of an unordered_map, so the returned reference
    // stays valid as long as this object.
    return m_labels.emplace(name, TeamLabelOfTeam(team)).first->second;
}

std::string TeamLabelOfName(const std::string& name) {
    int nameIndex = 0;
    int team = 0;
    int position = 0;
    FindPlayerByName(FixedText(name, 20), nameIndex, team, position);
    return TeamLabelOfTeam(team);
}

std::string TeamLabelOfTeam(int team) {
    if (team == 0) return "SUB";
    // Must come before the table access below, since a name that was not found arrives as -1.
    if (team < 0 || team > MaxTeamNumber) return "TBD";
    return FixedText(league.NameTable[league.RosterTable[team][0]], 20);
}
