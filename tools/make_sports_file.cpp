// Writes the shipped sports file: SportsInfo.dat holding the default sport (ten-pin bowling) as record 1,
// made by the program's own sports-file writer. Usage: make_sports_file <output folder>
#include <cstdio>
#include <filesystem>

#include "store/league.h"
#include "store/sports_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    ResetToStartupDefaults();
    program.ProgramFolder = std::filesystem::path(argv[1]).string() + "/";
    std::filesystem::remove(program.ProgramFolder + "SportsInfo.dat");
    SetDefaultSport();
    WriteSportRecord(1);
    return std::filesystem::file_size(program.ProgramFolder + "SportsInfo.dat") == 336 ? 0 : 1;
}
