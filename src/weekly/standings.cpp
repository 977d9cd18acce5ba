// Standings, rankings and position-week pairings: the one ranking routine of the program and its two uses
// for the team standings.
#include "weekly/standings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"

namespace {

// The ranking's order where a key is not a number: an exchange sort that swaps neighbours on a strictly greater
// later key. Such a key compares neither way and so stops the sort where it stands, the order it has always had.
// Keys that are all numbers are sorted by SortRanked in the same order, faster.
void SortRankingDescending(int count) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int j = 1; j <= count - 1; ++j) {
            if (league.RankValues[j + 1] > league.RankValues[j]) {
                std::swap(league.RankValues[j], league.RankValues[j + 1]);
                std::swap(league.RankOrder[j], league.RankOrder[j + 1]);
                swapped = true;
            }
        }
    }
}

bool IsBowlerGroup(int group) {
    return group == RankGroupFemale || group == RankGroupMale;
}

bool QualifiesForRanking(int name, int group, int classNumber) {
    if (!IsNameIndex(name)) return false;
    if (group == RankGroupTeams) return true;
    const StatRow& row = league.StatTable[name];
    return row[StatGamesPlayed] >= static_cast<float>(league.GamesToQualify) &&
           (league.SeparateAwardsBySex == 0 || row[StatSexOrPosition] == static_cast<float>(group)) &&
           (league.ClassCount <= 1 || row[StatClassification] == static_cast<float>(classNumber));
}

// Whether the name's text is that of one of excludeList[1..excludeCount].
bool ExcludedFromRanking(int name, std::span<const int32_t> excludeList, int excludeCount) {
    const int lastExcluded = std::min<int>(excludeCount, static_cast<int>(excludeList.size()) - 1);
    if (lastExcluded < 1) return false;
    const std::string text = StoredName(name);
    for (int i = 1; i <= lastExcluded; ++i) {
        const int excluded = excludeList[i];
        if (IsNameIndex(excluded) && StoredName(excluded) == text) return true;
    }
    return false;
}

// Sorts RankOrder[1..count], best first, by the column, ties by pins (with handicap when the league sorts so)
// and then by their order of collection; RankValues[1..count] take the column's values. Only the first `places`
// places are put in order when fewer are wanted (0: all); the others follow them in no set order.
void SortRanked(int32_t count, int column, int group, int places = 0) {
    // Peterson points come from the group's own table: female, male, or team for every other group.
    const bool bowlers = IsBowlerGroup(group);
    const int petersonTable = bowlers ? group : 2;
    const int firstKey = league.SortWithHandicap != 0 ? StatPinsPlusHandicap : StatTotalPins;
    const auto keyValue = [petersonTable](int name, int key) {
        float value = league.StatTable[name][key];
        if (key == StatPointsWon) value += ComputePetersonPoints(name, petersonTable);
        return value;
    };
    // Ranked by the first key, then stably by the column: the same order as one stable sort on the column with
    // the first key breaking its ties. Keys that are not numbers keep the two sorts, whose order they decide.
    struct Entry {
        float value;
        float tieBreak;
        int32_t name;
        int32_t collected;
    };
    static thread_local std::vector<Entry> entries;
    entries.clear();
    bool numbers = true;
    for (int j = 1; j <= count; ++j) {
        const int name = league.RankOrder[j];
        const Entry entry{keyValue(name, column), keyValue(name, firstKey), name, j};
        numbers = numbers && !std::isnan(entry.value) && !std::isnan(entry.tieBreak);
        entries.push_back(entry);
    }
    if (numbers) {
        // With the order of collection as the last key no two entries tie, so a partial sort gives the first places
        // exactly as the whole stable sort does.
        const auto before = [](const Entry& a, const Entry& b) {
            if (a.value != b.value) return a.value > b.value;
            if (a.tieBreak != b.tieBreak) return a.tieBreak > b.tieBreak;
            return a.collected < b.collected;
        };
        if (places > 0 && places < count)
            std::partial_sort(entries.begin(), entries.begin() + places, entries.end(), before);
        else
            std::sort(entries.begin(), entries.end(), before);
        for (int j = 1; j <= count; ++j) {
            league.RankValues[j] = entries[static_cast<std::size_t>(j - 1)].value;
            league.RankOrder[j] = entries[static_cast<std::size_t>(j - 1)].name;
        }
        return;
    }
    for (const int key : {firstKey, column}) {
        for (int j = 1; j <= count; ++j) league.RankValues[j] = keyValue(league.RankOrder[j], key);
        SortRankingDescending(count);
    }
}

// Collects into RankOrder[1..count], in roster order and then the substitutes, the teams or bowlers that qualify.
void GatherRanking(int32_t& count, int group, int classNumber, std::span<const int32_t> excludeList, int excludeCount) {
    const bool bowlers = IsBowlerGroup(group);
    const int playersPerTeam = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int team = 1; team <= ActiveSlotLimit(); ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        if (bowlers) {
            for (int slot = 1; slot <= playersPerTeam; ++slot)
                AddIfQualified(count, league.RosterTable[team][slot], group, classNumber, excludeList, excludeCount);
        } else {
            AddIfQualified(count, league.RosterTable[team][0], group, classNumber, excludeList, excludeCount);
        }
    }
    if (bowlers && league.SubsQualify != 0) {
        const int subCount = std::clamp(league.SubCount, 0, MaxSubNumber);
        for (int sub = 1; sub <= subCount; ++sub)
            AddIfQualified(count, league.SubList[sub], group, classNumber, excludeList, excludeCount);
    }
}

}  // namespace

void AddIfQualified(int32_t& count, int name, int group, int classNumber, std::span<const int32_t> excludeList,
                    int excludeCount) {
    WriteTraceLine("AddIfQualified");
    if (count < 0 || count >= MaxNameIndex || !QualifiesForRanking(name, group, classNumber)) return;
    if (ExcludedFromRanking(name, excludeList, excludeCount)) return;
    ++count;
    league.RankOrder[count] = name;
}

void RankByStatistic(int32_t& count, int column, int group, int classNumber, std::span<const int32_t> excludeList,
                     int excludeCount) {
    WriteTraceLine("RankByStatistic");
    count = 0;
    league.RankValues.fill(0.0f);
    if (column < 0 || column >= MaxStatColumn) return;
    GatherRanking(count, group, classNumber, excludeList, excludeCount);
    if (count == 0) return;
    SortRanked(count, column, group);
}

std::vector<int32_t> RankingCandidates(int group, int classNumber) {
    int32_t count = 0;
    GatherRanking(count, group, classNumber, {}, 0);
    return {league.RankOrder.begin() + 1, league.RankOrder.begin() + 1 + count};
}

void RankCandidatesByStatistic(int32_t& count, int column, int group, std::span<const int32_t> candidates,
                               std::span<const int32_t> excludeList, int excludeCount, int places) {
    WriteTraceLine("RankCandidatesByStatistic");
    count = 0;
    if (places > 0)
        std::fill_n(league.RankValues.begin() + 1, std::min(places, MaxNameIndex), 0.0f);
    else
        league.RankValues.fill(0.0f);
    if (column < 0 || column >= MaxStatColumn) return;
    for (const int32_t name : candidates) {
        if (count >= MaxNameIndex) break;
        if (ExcludedFromRanking(name, excludeList, excludeCount)) continue;
        league.RankOrder[++count] = name;
    }
    if (count == 0) return;
    SortRanked(count, column, group, places);
}

void ComputeStandingPositions() {
    WriteTraceLine("ComputeStandingPositions");
    int32_t count = 0;
    RankByStatistic(count, StatPointsWon, RankGroupTeams, 0, {}, 0);
    for (int i = 1; i <= count; ++i) league.StatTable[league.RankOrder[i]][StatSexOrPosition] = static_cast<float>(i);
}

void BuildPositionPairings(int week) {
    WriteTraceLine("BuildPositionPairings");
    // The team in standing position k takes schedule slot k, so first meets second, third meets fourth.
    // A team without a usable position (none yet, or a place another team already holds) takes the first
    // schedule slot left free, in team slot order, so that every slot of the week holds a team.
    const int slotCount = std::clamp(2 * league.PairsPerWeek, 0, MaxTeamNumber);
    std::array<bool, MaxTeamNumber + 1> taken{};
    std::vector<int> unplaced;
    for (int team = 1; team <= ActiveSlotLimit(); ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        const int name = league.RosterTable[team][0];
        const float stored = IsNameIndex(name) ? std::fabs(league.StatTable[name][StatSexOrPosition]) : 0.0f;
        const int position = std::isfinite(stored) && stored < MaxTeamNumber + 1 ? static_cast<int>(stored) : 0;
        if (position >= 1 && !taken[position]) {
            league.PairingList[position] = team;
            taken[position] = true;
        } else {
            unplaced.push_back(team);
        }
    }
    int freeSlot = 1;
    for (const int team : unplaced) {
        while (freeSlot <= slotCount && taken[freeSlot]) ++freeSlot;
        if (freeSlot > slotCount) break;
        league.PairingList[freeSlot] = team;
        taken[freeSlot] = true;
    }
    WriteScheduleWeek(week);
}
