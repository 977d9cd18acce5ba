// The standing sheet of the largest league (52 teams of 20 bowlers, 100 substitutes, ten extra statistics,
// awards apart by sex in three classes) run to a text file, against the floor of writing the same bytes to a
// file; both are timed in the same run and their ratio printed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_services.h"
#include "kit/services.h"
#include "maximum_league.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "side_by_side.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"

namespace {

// Fills the global league with repeatable values, has the standing sheet written once to learn its
// bytes, and then times further runs in turn with plain writes of those bytes. The league must be
// complete and the generators registered before the first RunReport. The goals only decide what is
// printed; the exit code is 0 even when one is missed.
void MakeMaximumLeague(const std::filesystem::path& root) {
    BuildMaximumLeague(root);
    League& l = league;
    l.SubsQualify = 1;
    l.ScheduledWeeks = 52;
    l.WeeksProcessed = 30;
    l.ClassCount = 3;
    l.TopAwardCount = 3;
    l.SeparateAwardsBySex = 1;
    l.MatchPointOptions[0] = 1;
    l.ExtraStatCount = 10;
    // The ten extras take statistics 18 to 27, and priority entries 10 to 19 point to them in the
    // same order.
    for (int e = 0; e < 10; ++e) {
        l.StatNames[18 + e] = "Extra " + std::to_string(e + 1);
        l.AwardPriority[10 + e] = 18 + e;
    }
    l.OfficerTable[0] = {21, "Name 21", "President"};
    l.BulletinText = std::string(400, 'x');
    // Cuts the text into words of at most eight letters, which gives it places to break lines.
    for (std::size_t at = 7; at < l.BulletinText.size(); at += 9) l.BulletinText[at] = ' ';
    const int name = l.NameCount;
    for (int n = 0; n < name; ++n) {
        // Fills all 28 columns with values from 0 to 249; the columns that need a sensible value
        // are set after this, or the fill would overwrite them.
        for (int c = 0; c <= 27; ++c) l.StatTable[n][c] = static_cast<float>((n * 37 + c * 11) % 250);
        l.StatTable[n][StatGamesPlayed] = 90;
        l.StatTable[n][StatSexOrPosition] = static_cast<float>(n % 2);
        // Cycles through classes 1 to 3, in line with ClassCount.
        l.StatTable[n][StatClassification] = static_cast<float>(1 + n % 3);
    }
    for (int week = 1; week <= 52; ++week) {
        for (int slot = 1; slot <= 52; ++slot) l.PairingList[slot] = 1 + (slot + week) % 52;
        WriteScheduleWeek(week);
    }
    // The loop leaves the pairings of week 52 in PairingList, so the week that matches
    // WeeksProcessed is read back.
    ReadScheduleWeek(l.WeeksProcessed);
    SaveAllLeagueFiles();
    ResetReportFormState();
}

}  // namespace

int main() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "scorewarden-standing-sheet-bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    BenchServices services;
    kit::InstallServices(&services);
    MakeMaximumLeague(root);
    RegisterReportGenerators();
    services.ReportPath = (root / "sheet.txt").string();
    program.ReportType = 1;
    program.PrintToFile = 1;

    // One run first, for the bytes the floor writes.
    RunReport();
    std::ifstream in(services.ReportPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A path of its own, so the floor does not overwrite the sheet.
    const std::string floorPath = (root / "floor.txt").string();
    std::printf("The standing sheet of the largest league to a text file (%zu bytes), against writing the same bytes\n",
                bytes.size());
    PrintSideBySide("standing sheet, 52 teams",
                    TimeSideBySide(
                        15, [] {}, [] { RunReport(); },
                        [&] {
                            // The stream is closed as the lambda returns, which is still inside
                            // the timed call.
                            std::ofstream out(floorPath, std::ios::binary | std::ios::trunc);
                            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                        }),
                    50, 5.0);
    // The services object is local to main, so it is uninstalled before it is destroyed.
    kit::InstallServices(nullptr);
    std::filesystem::remove_all(root);
    return 0;
}
