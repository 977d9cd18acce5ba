// The shipped example league: it opens cleanly from a copy of the shipped files, holds a processed split season
// with standings, and the tool that makes it writes the same bytes every time.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_files.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"
#include "support/league_fixture.h"
#include "weekly/standings.h"

namespace fs = std::filesystem;

namespace {

const std::string ShippedFolder = std::string(SCOREWARDEN_SOURCE_DIR) + "/data/";
const char* const ExampleLeague = "Example League";

// The shipped files of the example league ("Example League.DT0" ...).
std::set<std::string> ExampleLeagueFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(ExampleLeague) + ".", 0) == 0) names.insert(name);
    }
    return names;
}

std::string Trimmed(const std::string& text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

class ExampleLeagueTest : public LeagueTest {
protected:
    void OpenShippedCopy() {
        for (const std::string& name : ExampleLeagueFiles(ShippedFolder))
            fs::copy_file(ShippedFolder + name, DataFile(name));
        for (const char* shared : {"SportsInfo.dat", "SCHEDULE.DAT"})
            fs::copy_file(ShippedFolder + shared, ProgramFile(shared));
        program.LeagueFileName = ExampleLeague;
        OpenLeague();
    }

    // Points won and lost of the teams, summed.
    std::pair<float, float> TeamPoints() const {
        float won = 0;
        float lost = 0;
        for (int t = 1; t <= league.TeamSlotCount; ++t) {
            won += league.StatTable[league.RosterTable[t][0]][StatPointsWon];
            lost += league.StatTable[league.RosterTable[t][0]][StatPointsLost];
        }
        return {won, lost};
    }
};

}  // namespace

TEST_F(ExampleLeagueTest, ShippedFilesOpenCleanlyAsASplitSeasonOfEightTeams) {
    ASSERT_EQ(ExampleLeagueFiles(ShippedFolder).size(), 8u);
    OpenShippedCopy();  // any error box fails the test
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(Trimmed(league.LeagueName), "Example League");
    EXPECT_EQ(league.TeamCount, 8);
    EXPECT_EQ(league.TeamSlotCount, 8);
    EXPECT_EQ(league.PairsPerWeek, 4);
    EXPECT_EQ(league.PlayersPerTeam, 4);
    EXPECT_EQ(league.PlayersPerWeek, 4);
    EXPECT_EQ(league.SubCount, 3);
    EXPECT_EQ(league.GamesPerSeries, 3);
    EXPECT_EQ(league.HandicapMethod, 0);  // individual handicaps
    EXPECT_EQ(league.ScheduledWeeks, 14);
    EXPECT_EQ(league.WeeksProcessed, 10);
    EXPECT_EQ(league.SessionCount, 2);
    EXPECT_EQ(league.CurrentSession, 2);
    EXPECT_EQ(league.SessionStart[1], -8);
    EXPECT_EQ(league.WeekDates[1], "09-07-21");
    EXPECT_EQ(league.WeekDates[10], "11-09-21");

    // Every name is a made-up person or team, none a placeholder, none twice.
    std::set<std::string> names;
    for (int t = 1; t <= 8; ++t)
        for (int j = 0; j <= 4; ++j) names.insert(Trimmed(league.NameTable[league.RosterTable[t][j]]));
    for (int s = 1; s <= 3; ++s) names.insert(Trimmed(league.NameTable[league.SubList[s]]));
    EXPECT_EQ(names.size(), 8u * 5 + 3);
    for (const std::string& name : names) {
        EXPECT_NE(name.rfind("*VACANCY", 0), 0u) << name;
        EXPECT_NE(name.rfind("?", 0), 0u) << name;
        EXPECT_NE(name.rfind("SUBSTITUTE", 0), 0u) << name;
    }

    // Every bowler has bowled, with a plausible average and the handicap that average gives.
    for (int t = 1; t <= 8; ++t) {
        for (int j = 1; j <= 4; ++j) {
            const auto& row = league.StatTable[league.RosterTable[t][j]];
            SCOPED_TRACE(league.NameTable[league.RosterTable[t][j]]);
            EXPECT_GE(row[StatGamesPlayed], 18.0f);
            EXPECT_LE(row[StatGamesPlayed], 30.0f);
            EXPECT_GE(row[StatCurrentAverage], 90.0f);
            EXPECT_LE(row[StatCurrentAverage], 220.0f);
        }
    }
}

TEST_F(ExampleLeagueTest, StandingsAndProcessedWeeksAddUpInBothSessions) {
    OpenShippedCopy();
    ASSERT_TRUE(IsLeagueOpen());

    // Each pairing plays for 3 game points and 1 series point: 16 points a week. Session 2 started at week 8
    // with the points reset, so it holds weeks 8 to 10.
    EXPECT_EQ(TeamPoints(), std::make_pair(48.0f, 48.0f));
    // The standings hold the teams' own rows in order of points won.
    ComputeStandingPositions();
    std::set<int> ranked;
    for (int place = 1; place <= 8; ++place) {
        ranked.insert(league.RankOrder[place]);
        if (place > 1) {
            EXPECT_GE(league.StatTable[league.RankOrder[place - 1]][StatPointsWon],
                      league.StatTable[league.RankOrder[place]][StatPointsWon]);
        }
    }
    std::set<int> teamRows;
    for (int t = 1; t <= 8; ++t) teamRows.insert(league.RosterTable[t][0]);
    EXPECT_EQ(ranked, teamRows);

    // Session 1 closed after week 7; the averages carried over while the points started again.
    const StatTableType session2 = league.StatTable;
    ReadSessionStatistics(1);
    EXPECT_EQ(TeamPoints(), std::make_pair(112.0f, 112.0f));
    const int firstBowler = league.RosterTable[1][1];
    EXPECT_LT(league.StatTable[firstBowler][StatGamesPlayed], session2[firstBowler][StatGamesPlayed]);

    // Every processed week's record holds all eight teams and the 16 points won; the weeks after are scheduled.
    for (int week = 1; week <= 14; ++week) {
        SCOPED_TRACE(week);
        ReadScheduleWeek(week);
        std::set<int> teams(league.PairingList.begin() + 1, league.PairingList.begin() + 9);
        EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        float points = 0;
        for (int a = 1; a <= 8; ++a) points += league.TeamWeekPoints[a];
        EXPECT_EQ(points, week <= 10 ? 16.0f : 0.0f);
    }
}

TEST_F(ExampleLeagueTest, ShippedSettingsNameTheExampleLeagueInTheProgramFolder) {
    EXPECT_EQ(ReadBytes(ShippedFolder + "SCWARDEN.INI"),
              "DataPath = \r\nLeagueFileName = Example League\r\nAutoBackUp = 1\r\nToolTips = 1\r\n"
              "PrintMargins = 1\r\nAwardPopups = 1\r\nProgramTrace = 0\r\n");
}

TEST_F(ExampleLeagueTest, TheToolWritesTheSameBytesEveryRun) {
    // The tools are built beside the test folder.
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "make_example_league";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const std::string runs[2] = {DataFile("first/"), DataFile("second/")};
    for (const std::string& folder : runs) {
        fs::create_directories(folder);
        for (const char* shared : {"SportsInfo.dat", "SCHEDULE.DAT"})
            fs::copy_file(ShippedFolder + shared, folder + shared);
        const std::string command = "'" + tool.string() + "' '" + folder + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const auto made = ExampleLeagueFiles(runs[0]);
    EXPECT_EQ(made, ExampleLeagueFiles(ShippedFolder));
    EXPECT_EQ(made, ExampleLeagueFiles(runs[1]));
    for (const std::string& name : made) EXPECT_TRUE(ReadBytes(runs[0] + name) == ReadBytes(runs[1] + name)) << name;
    // The shipped league is what today's computation makes: after changing it, run `build/make_example_league data`.
    for (const std::string& name : made)
        EXPECT_TRUE(ReadBytes(runs[0] + name) == ReadBytes(ShippedFolder + name)) << name << " is out of date";
    EXPECT_EQ(ReadBytes(runs[0] + "SCWARDEN.INI"), ReadBytes(ShippedFolder + "SCWARDEN.INI"));
    // The shipped shared files are read, never rewritten.
    for (const char* shared : {"SportsInfo.dat", "SCHEDULE.DAT"})
        EXPECT_TRUE(ReadBytes(runs[0] + shared) == ReadBytes(ShippedFolder + shared)) << shared;
}
