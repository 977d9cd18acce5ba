// Writes the small league's files into the folder named on the command line, as the seeds of the fuzz targets.
#include <filesystem>
#include <iostream>
#include <string>

#include "kit/services.h"
#include "small_league.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <folder>\n";
        return 2;
    }
    kit::InstallServices(nullptr);
    const std::string folder = fs::absolute(argv[1]).string() + "/";
    const std::string programFolder = folder + "program/";
    fs::create_directories(programFolder);
    fs::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat", programFolder + "SportsInfo.dat",
                  fs::copy_options::overwrite_existing);
    if (!WriteSmallLeague(folder, programFolder)) {
        std::cerr << "fuzz_seeds: the small league does not open\n";
        return 1;
    }
    return 0;
}
