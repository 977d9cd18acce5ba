// What the results and rankings reports and the graphs share: whether a week resets the statistics, the statistics
// of other sessions read beside the current one, the qualifying games of a run, the AWARDS labels, blank trimming
// and a name's team label.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "reports/report_common.h"
#include "store/league.h"

// True when the session of the week starts with it and resets its statistics (SessionStart stored negative).
bool IsStatResetWeek(int week);

// Keeps the current session's StatTable while a report loads other sessions' tables into it, and puts it back
// on every exit. Load(CurrentSession) brings back the kept table rather than the file's older copy; a read
// failure is shown by the file routine and leaves what was read.
class KeptStatTable {
public:
    KeptStatTable();
    ~KeptStatTable();
    KeptStatTable(const KeptStatTable&) = delete;
    KeptStatTable& operator=(const KeptStatTable&) = delete;
    // Makes session s's table the one in StatTable (read from the statistics file unless s is current).
    void Load(int session);

private:
    std::unique_ptr<StatTableType> m_kept;
    int m_loaded;
};

// Sets GamesToQualify for the life of the guard and puts the kept value back on every exit.
class GamesToQualifyGuard {
public:
    explicit GamesToQualifyGuard(int value);
    ~GamesToQualifyGuard();
    GamesToQualifyGuard(const GamesToQualifyGuard&) = delete;
    GamesToQualifyGuard& operator=(const GamesToQualifyGuard&) = delete;

private:
    int m_kept;
};

// Each other session's statistics read once into a table of its own; the current session's table is StatTable
// itself. StatTable is left as it was, also when a read fails (what was read is used, as the file routine's box
// said).
class SessionStatCopies {
public:
    const StatTableType& Table(int session);

private:
    std::array<std::unique_ptr<StatTableType>, MaxSession + 1> m_tables;
};

// Runs compute with row standing in StatTable for the name and puts the name's own row back on every exit: lets
// the league's formulas that read StatTable work on figures of another session or on scratch figures.
template <class Compute>
auto WithStatRow(int name, const StatRow& row, Compute compute) {
    struct Restore {
        StatRow& place;
        StatRow kept;
        ~Restore() { place = kept; }
    } restore{league.StatTable[name], league.StatTable[name]};
    restore.place = row;
    return compute();
}

// The AWARDS list's text of a statistics column as the form shows it (its caption when the list lacks it).
std::string ReportAwardLabel(int column);

// Left blanks of a text removed, trailing ones kept.
std::string TrimLeadingBlanks(const std::string& text);
// "SUB" for a substitute, the team's 20-character name for a rostered player, "TBD" when the name is not found.
std::string TeamLabelOfName(const std::string& name);
// The same label of the team FindPlayerByName gave (0 a substitute, -1 not found).
std::string TeamLabelOfTeam(int team);

// The rostered players and substitutes by their 20-character names, gathered in one pass: a report that looks up
// every player finds each at once rather than searching the rosters for each.
class RosterNames {
public:
    RosterNames();
    // What FindPlayerByName gives for the name (its first place in team and slot order, then the substitutes).
    void Find(const std::string& name, int& nameIndex, int& team, int& slot) const;

private:
    struct Place {
        int nameIndex;
        int team;
        int slot;
    };
    std::unordered_map<std::string, Place> m_places;
};

// TeamLabelOfName remembered by name for the life of the object: a report that labels a name on many rows
// looks it up once.
class TeamLabels {
public:
    const std::string& Of(const std::string& name);

private:
    RosterNames m_names;
    std::unordered_map<std::string, std::string> m_labels;
};
