// Standings, rankings and position-week pairings.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Group codes of a ranking: female bowlers, male bowlers (all bowlers when awards are not separated by sex),
// teams.
inline constexpr int RankGroupFemale = 0;
inline constexpr int RankGroupMale = 1;
inline constexpr int RankGroupTeams = 2;

// Collects the teams (group 2) or the bowlers of a group and class that qualify and sorts them, best first, by
// the statistics column; ties keep the order of total pins (pins with handicap when sorting with handicap) and
// then the order of collection. Fills RankOrder[1..count] and RankValues[1..count]; RankValues above count are
// 0. excludeList[1..excludeCount] are name indices whose names are passed over.
void RankByStatistic(int32_t& count, int column, int group, int classNumber, std::span<const int32_t> excludeList,
                     int excludeCount);
// The same ranking in two steps, for a report that ranks one group and class by many statistics: the names that
// qualify, in the order RankByStatistic collects them (RankOrder is used on the way), then their ranking by a
// column with the excluded names passed over. The league's statistics must not change between the two. With
// `places` above 0 only that many first places are put in order (the other candidates follow in no set order) and
// RankValues are cleared only as far as those places.
std::vector<int32_t> RankingCandidates(int group, int classNumber);
void RankCandidatesByStatistic(int32_t& count, int column, int group, std::span<const int32_t> candidates,
                               std::span<const int32_t> excludeList, int excludeCount, int places = 0);
// Appends the name at RankOrder[count + 1] and raises count when it qualifies for the ranking.
void AddIfQualified(int32_t& count, int name, int group, int classNumber, std::span<const int32_t> excludeList,
                    int excludeCount);
// Ranks the teams by points won and stores each team's place in StatTable column 16; fills RankOrder/RankValues.
void ComputeStandingPositions();
// Fills PairingList from the standing places for a position week and writes the week's schedule record.
void BuildPositionPairings(int week);
