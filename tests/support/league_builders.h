// Small pieces of league that several tests set up the same way: the parameters' sizes, the extra statistics
// and a roster of two teams with a dropped slot between them and two substitutes.
#pragma once

#include <initializer_list>
#include <utility>

#include "store/league.h"

// The six sizes the league parameters show, in their rows' order (teams as the slot count).
inline void SetLeagueSizes(int teams, int members, int players, int subs, int weeks, int startWeek) {
    league.TeamSlotCount = teams;
    league.PlayersPerTeam = members;
    league.PlayersPerWeek = players;
    league.SubCount = subs;
    league.ScheduledWeeks = weeks;
    league.StartWeek = startWeek;
}

// Defines the league's extra statistics from abbreviation and description pairs.
inline void DefineExtraStats(std::initializer_list<std::pair<const char*, const char*>> stats) {
    league.ExtraStatCount = static_cast<int>(stats.size());
    std::size_t slot = 0;
    for (const auto& [abbrev, name] : stats) {
        league.ExtraStatAbbrevs[slot] = FixedText(abbrev, 5);
        league.ExtraStatNames[slot] = FixedText(name, 20);
        ++slot;
    }
}

// Team slots 1 and 3 of two players each (indices 1-3 and 5-7, the team's own record first); slot 2 is dropped
// (its roster slots 0 and 1 hold the same index, 4); substitutes 8 and 9.
inline void UseTwoTeamsAroundADroppedSlot() {
    league.TeamSlotCount = 3;
    league.PlayersPerTeam = 2;
    league.RosterTable[1] = {1, 2, 3};
    league.RosterTable[2] = {4, 4, 4};
    league.RosterTable[3] = {5, 6, 7};
    league.SubCount = 2;
    league.SubList[1] = 8;
    league.SubList[2] = 9;
}

// Three teams with standings (name indices 1..3, one player each at 4..6): ALLEYCATS 10-6, BOWLERS 12-4 and
// STRIKERS without games; pins 5000/5600, 5100/5500, 48 games each for the first two.
inline void UseThreeTeamStandings() {
    league.TeamCount = 3;
    league.TeamSlotCount = 3;
    league.PlayersPerTeam = 1;
    league.SportTerms[6] = "Pin";
    const char* names[] = {"", "ALLEYCATS", "BOWLERS", "STRIKERS"};
    const float stats[4][5] = {{}, {10, 6, 5000, 5600, 48}, {12, 4, 5100, 5500, 48}, {0, 0, 0, 0, 0}};
    for (int t = 1; t <= 3; ++t) {
        league.NameTable[t] = FixedText(names[t], 20);
        league.RosterTable[t][0] = t;
        league.RosterTable[t][1] = 3 + t;
        league.StatTable[t][StatPointsWon] = stats[t][0];
        league.StatTable[t][StatPointsLost] = stats[t][1];
        league.StatTable[t][StatTotalPins] = stats[t][2];
        league.StatTable[t][StatPinsPlusHandicap] = stats[t][3];
        league.StatTable[t][StatGamesPlayed] = stats[t][4];
    }
}
