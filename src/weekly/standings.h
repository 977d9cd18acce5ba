// Standings, rankings and position-week pairings.
#pragma once

#include <cstdint>
#include <span>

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
// Appends the name at RankOrder[count + 1] and raises count when it qualifies for the ranking.
void AddIfQualified(int32_t& count, int name, int group, int classNumber, std::span<const int32_t> excludeList,
                    int excludeCount);
// Ranks the teams by points won and stores each team's place in StatTable column 16; fills RankOrder/RankValues.
void ComputeStandingPositions();
// Fills PairingList from the standing places for a position week and writes the week's schedule record.
void BuildPositionPairings(int week);
