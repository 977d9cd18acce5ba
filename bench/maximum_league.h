// The largest league the program builds, for benchmarks: 52 teams of 20 players in the roster, 10 bowling a
// week, 100 substitutes, names and phones filled, lanes 1..52; created empty in the folder and opened first.
#pragma once

#include <filesystem>
#include <string>

#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"

inline void BuildMaximumLeague(const std::filesystem::path& root) {
    program.ProgramFolder = root.string() + "/";
    ResetToStartupDefaults();
    SetDefaultSport();
    WriteSportRecord(1);
    program.LeagueFileName = "Maximum";
    CreateEmptyLeagueFiles();
    OpenLeague();
    League& l = league;
    l.TeamCount = l.TeamSlotCount = 52;
    l.PairsPerWeek = 26;
    l.PlayersPerTeam = 20;
    l.PlayersPerWeek = 10;
    l.SubCount = 100;
    int name = 0;
    for (int team = 1; team <= 52; ++team) {
        for (int slot = 0; slot <= 20; ++slot) {
            l.RosterTable[team][slot] = name;
            l.NameTable[name] = FixedText("Name " + std::to_string(name), 20);
            l.PhoneTable[name] = FixedText("555-" + std::to_string(name), 12);
            ++name;
        }
        l.LaneTable[team] = team;
    }
    for (int sub = 1; sub <= 100; ++sub) {
        l.SubList[sub] = name;
        l.NameTable[name++] = FixedText("Sub " + std::to_string(sub), 20);
    }
    l.NameCount = name;
}
