// Opening and saving a league of the largest size the program builds (52 teams of 20 players, 100 substitutes,
// 12 sessions of statistics) against the floor of reading and writing the same bytes with plain calls; and
// building such a league from the league parameters.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maximum_league.h"
#include "setup/parameter_rows.h"
#include "setup/parameters_commit.h"
#include "side_by_side.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"

namespace {

std::filesystem::path Root() {
    return std::filesystem::temp_directory_path() / ("scorewarden-league-files-bench-" + std::to_string(::getpid()));
}

void MakeMaximumLeague() {
    const std::filesystem::path root = Root();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    BuildMaximumLeague(root);
    League& l = league;
    l.SessionCount = 12;
    const int name = l.NameCount;
    for (int n = 0; n < name; ++n)
        for (int c = 0; c <= 27; ++c) l.StatTable[n][c] = static_cast<float>(n + c) / 3.0f;
    for (int session = 1; session <= 12; ++session) WriteSessionStatistics(session);
    SaveAllLeagueFiles();
}

// The files a league's opening reads and its save writes, with the bytes of each (the statistics file only as
// far as the current session's table goes).
struct LeagueBytes {
    std::string Path;
    std::string Bytes;
};

std::vector<LeagueBytes> SavedFiles() {
    std::vector<LeagueBytes> files;
    for (const char* extension : {".DT0", ".DT1", ".DT2", ".DT3", ".DT6"}) {
        LeagueBytes file{program.DataPath + program.LeagueFileName + extension, {}};
        const int descriptor = ::open(file.Path.c_str(), O_RDONLY);
        const std::size_t size = std::string(extension) == ".DT2"
                                     ? static_cast<std::size_t>(StoredStatRowCount()) * 28 * 4
                                     : static_cast<std::size_t>(std::filesystem::file_size(file.Path));
        file.Bytes.resize(size);
        (void)!::pread(descriptor, file.Bytes.data(), size, 0);
        ::close(descriptor);
        files.push_back(std::move(file));
    }
    return files;
}

void ReadFloor(std::vector<LeagueBytes>& files) {
    for (LeagueBytes& file : files) {
        const int descriptor = ::open(file.Path.c_str(), O_RDONLY);
        (void)!::read(descriptor, file.Bytes.data(), file.Bytes.size());
        ::close(descriptor);
    }
}

// The same bytes as durable as a save makes them: each whole file written afresh under a temporary name, synced
// and renamed over the old one, the statistics written in place and synced, then the folder synced.
void WriteFloor(const std::vector<LeagueBytes>& files) {
    for (const LeagueBytes& file : files) {
        const bool inPlace = file.Path.ends_with(".DT2");
        const std::string target = inPlace ? file.Path : file.Path + ".floor";
        const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | (inPlace ? 0 : O_TRUNC), 0666);
        (void)!::write(descriptor, file.Bytes.data(), file.Bytes.size());
        ::fsync(descriptor);
        ::close(descriptor);
        if (!inPlace) std::filesystem::rename(target, file.Path);
    }
    const int folder = ::open(program.DataPath.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

void BuildFromMaximumParameters() {
    kit::FormValues rows;
    rows.EditValues[TeamsRow] = 52;
    rows.EditValues[MembersRow] = 20;
    rows.EditValues[PlayersRow] = 10;
    rows.EditValues[SubsRow] = 100;
    rows.EditValues[WeeksRow] = 52;
    rows.EditValues[StartWeekRow] = 1;
    rows.EditMaximums[PlayersRow] = 10;
    rows.EditMaximums[SubsRow] = 100;
    StoreParameterValues(rows);
    BuildLeagueFromParameters();
}

}  // namespace

int main() {
    std::printf("Opening and saving the largest league against reading and writing its bytes\n");
    MakeMaximumLeague();
    std::vector<LeagueBytes> files = SavedFiles();
    const auto nothing = [] {};
    // A save lasts a few milliseconds, most of them waiting for the disk: many repetitions steady the medians.
    constexpr int Repetitions = 51;
    // The goal is on open + save; the open alone (parsing 2,100 name lines against reading bytes) is shown for
    // its part in it.
    PrintSideBySide("open: 52 teams x 20, 100 subs", TimeSideBySide(Repetitions, nothing, [] {
        program.LeagueFileName = "Maximum";
        OpenLeague();
    }, [&] { ReadFloor(files); }), 0, 0);
    const auto save = [] { SaveAllLeagueFiles(); };
    PrintSideBySide("save", TimeSideBySide(Repetitions, nothing, save, [&] { WriteFloor(files); }), 0, 2.0);
    PrintSideBySide("open + save", TimeSideBySide(Repetitions, nothing, [] {
        program.LeagueFileName = "Maximum";
        OpenLeague();
        SaveAllLeagueFiles();
    }, [&] {
        ReadFloor(files);
        WriteFloor(files);
    }), 0, 2.0);

    std::printf("\nBuilding the largest league from the league parameters (New: 52 teams x 20, 100 subs)\n");
    PrintSideBySide("build", TimeSideBySide(5, [] {
        program.LeagueFileName = "Built";
        CreateEmptyLeagueFiles();
        OpenLeague();
    }, BuildFromMaximumParameters, [&] {
        ReadFloor(files);
        WriteFloor(files);
    }), 300, 0);
    std::filesystem::remove_all(Root());
    return 0;
}
