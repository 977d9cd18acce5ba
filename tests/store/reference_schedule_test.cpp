// The reference schedules: loading the rotation of the league's team count, the refusals, damaged files, and
// the shipped file's rotations being proper round robins.
#include <filesystem>
#include <set>
#include <utility>

#include "store/league.h"
#include "store/reference_schedule.h"
#include "support/league_fixture.h"

namespace {

// A small file whose rotation for n teams is one week: teams n, n - 1, .., 1.
std::string SmallScheduleFile(int lastTeams) {
    // The comma inside the quotes checks that the title is read as one item; splitting it there
    // would shift the items after it.
    std::string text = "\"test rotations, with a comma\"\r\n";
    for (int n = 4; n <= lastTeams; n += 2) {
        text += "1,\"";
        // Team t is stored as the character t + 34, so team 1 is '#' and team 34 is 'D'. The range
        // starts just after the quote character, so no team can end the quoted string early.
        for (int team = n; team >= 1; --team) text += static_cast<char>(team + 34);
        text += "\"\r\n";
    }
    return text;
}

class ReferenceSchedule : public LeagueTest {
protected:
    // The state a failed load must leave: no weeks, position 0 and the schedule marked incomplete.
    void ExpectNoRotation() {
        EXPECT_EQ(program.ReferenceWeekCount, 0);
        EXPECT_EQ(program.ReferenceWeekIndex, 0);
        EXPECT_EQ(league.IncompleteScheduleFlag, 1);
    }
};

TEST_F(ReferenceSchedule, LoadsTheRotationOfTheTeamCount) {
    WriteBytes(ProgramFile("SCHEDULE.DAT"), SmallScheduleFile(34));
    league.TeamCount = 10;
    // WeeksProcessed is carried into ReferenceWeekIndex as it is: 4 comes out as 4 although this
    // rotation has a single week. The flag starts at 1 so that the check for 0 shows the load
    // cleared it.
    league.WeeksProcessed = 4;
    league.IncompleteScheduleFlag = 1;
    LoadReferenceSchedule();
    EXPECT_EQ(program.ReferenceWeekCount, 1);
    EXPECT_EQ(program.ReferenceSchedule, ",+*)('&%$#");  // teams 10 down to 1
    EXPECT_EQ(program.ReferenceWeekIndex, 4);
    EXPECT_EQ(league.IncompleteScheduleFlag, 0);
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ReferenceSchedule, OnlyTheTeamCountsOwnItemsAreChecked) {
    // The pair for four teams has a count that is no number and a text that is no rotation. With
    // six teams it must be stepped over, still as two items despite its comma, to reach the pair
    // behind it.
    WriteBytes(ProgramFile("SCHEDULE.DAT"), "\"x\"\r\nabc,\"garbled, \"\r\n1,\"('&%$#\"\r\n");
    league.TeamCount = 6;
    LoadReferenceSchedule();
    EXPECT_EQ(program.ReferenceWeekCount, 1);
    EXPECT_EQ(program.ReferenceSchedule, "('&%$#");
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ReferenceSchedule, ALowerCaseFileNameIsFound) {
    // Matters where file names are case sensitive: the load must find the file although its name
    // is not in capitals.
    WriteBytes(ProgramFile("schedule.dat"), SmallScheduleFile(4));
    league.TeamCount = 4;
    LoadReferenceSchedule();
    EXPECT_EQ(program.ReferenceSchedule, "&%$#");
}

TEST_F(ReferenceSchedule, RefusalsShowTheirBoxAndLeaveNoRotation) {
    struct Case {
        bool FilePresent;
        int Teams;
        const char* Caption;
    };
    const Case cases[] = {
        {false, 10, "Reference Schedule Missing"}, {true, 7, "Odd Number of Teams"},
        {true, 35, "Odd Number of Teams"},  // the odd test comes first
        {true, 36, "Team Size Out of Range"},      {true, 2, "Team Size Out of Range"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ProgramFile("SCHEDULE.DAT"));
        if (c.FilePresent) WriteBytes(ProgramFile("SCHEDULE.DAT"), SmallScheduleFile(34));
        league.TeamCount = c.Teams;
        // Values other than 0, so that ExpectNoRotation proves the refusal reset them.
        // WeeksProcessed is 3 as well, which shows that a refusal does not copy it into the index.
        program.ReferenceWeekCount = 9;
        program.ReferenceWeekIndex = 3;
        league.WeeksProcessed = 3;
        services.ExpectBox(kit::IdOk, c.Caption);
        LoadReferenceSchedule();
        ASSERT_FALSE(services.Shown.empty());
        EXPECT_EQ(services.Shown.back().Caption, c.Caption);
        EXPECT_EQ(services.Shown.back().Style, unsigned{kit::MbOk | kit::MbIconInformation | kit::MbTaskModal});
        ExpectNoRotation();
    }
    // Shown is not cleared between the cases, so entry 0 belongs to the missing file and entry 3
    // to the 36 teams.
    EXPECT_EQ(services.Shown[0].Text,
              "The file named SCHEDULE.DAT with the reference schedules was not found on your system. You should be "
              "able to fix this by re-installing the program. You can also contact the author for a copy of the "
              "missing file.");
    EXPECT_EQ(services.Shown[3].Text, "The reference schedule is only covers team sizes from 4 to 34.");
}

TEST_F(ReferenceSchedule, ADamagedRotationGivesTheReadErrorAndNoRotation) {
    // With four teams a valid week is four characters from '#' to '&'. The first text has three,
    // the apostrophe in the second stands for team 5, and '!' in the third lies below team 1.
    const std::pair<const char*, std::string> cases[] = {
        {"too short", "\"x\"\r\n1,\"#$%\"\r\n"},
        {"team beyond n", "\"x\"\r\n1,\"#$%'\"\r\n"},
        {"character below #", "\"x\"\r\n1,\"#$%!\"\r\n"},
        {"no weeks", "\"x\"\r\n0,\"\"\r\n"},
        {"garbled count", "\"x\"\r\nabc,\"#$%&\"\r\n"},
        {"ends early", "\"x\"\r\n"},
        {"empty", ""},
    };
    league.TeamCount = 4;
    for (const auto& [name, text] : cases) {
        WriteBytes(ProgramFile("SCHEDULE.DAT"), text);
        services.ExpectBox(kit::IdOk, "(E11) schedule read");
        LoadReferenceSchedule();
        ExpectNoRotation();
        // The text itself must be gone too, not just its week count, so no part of a damaged
        // rotation stays behind.
        EXPECT_TRUE(program.ReferenceSchedule.empty()) << name;
    }
}

// Every rotation of the shipped file: whole cycles of n - 1 weeks covering a 52-week season, every team once
// a week, every two teams once a cycle.
TEST_F(ReferenceSchedule, EveryShippedRotationIsARoundRobin) {
    InstallShippedFile("SCHEDULE.DAT");
    for (int teams = 4; teams <= 34; teams += 2) {
        league.TeamCount = teams;
        LoadReferenceSchedule();
        const int weeks = program.ReferenceWeekCount;
        const std::string& rotation = program.ReferenceSchedule;
        ASSERT_EQ(league.IncompleteScheduleFlag, 0) << teams;
        // Stops the test before the loops below index the text by week and slot, which relies on
        // exactly weeks * teams characters.
        ASSERT_EQ(rotation.size(), static_cast<std::size_t>(weeks * teams)) << teams;
        EXPECT_GE(weeks, 52) << teams;
        // A cycle is the n - 1 weeks in which each team can meet all the others once: 54 weeks for
        // four teams are 18 cycles of 3, and 66 weeks for 34 teams are 2 cycles of 33.
        ASSERT_EQ(weeks % (teams - 1), 0) << teams;
        for (int cycle = 0; cycle < weeks / (teams - 1); ++cycle) {
            std::set<std::pair<int, int>> pairs;
            for (int week = cycle * (teams - 1); week < (cycle + 1) * (teams - 1); ++week) {
                std::set<int> playing;
                // Neighbouring slots are opponents, so a week of n characters holds n / 2 matches.
                for (int slot = 0; slot < teams; slot += 2) {
                    const int a = rotation[week * teams + slot] - 34;
                    const int b = rotation[week * teams + slot + 1] - 34;
                    ASSERT_TRUE(a >= 1 && a <= teams && b >= 1 && b <= teams && a != b) << teams << "/" << week;
                    playing.insert(a);
                    playing.insert(b);
                    // The smaller team goes first, so 1-4 and 4-1 count as the same pair and a
                    // return match within one cycle is caught.
                    EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second)
                        << teams << " teams: " << a << "-" << b << " twice in cycle " << cycle;
                }
                EXPECT_EQ(playing.size(), static_cast<std::size_t>(teams)) << teams << "/" << week;
            }
            // All pairs of n teams: for four teams 4 x 3 / 2 = 6, which is 3 weeks of 2 matches.
            EXPECT_EQ(pairs.size(), static_cast<std::size_t>(teams * (teams - 1) / 2)) << teams;
        }
    }
    EXPECT_TRUE(services.Shown.empty());
}

TEST_F(ReferenceSchedule, ShippedRotationsForFourAndThirtyFourTeams) {
    InstallShippedFile("SCHEDULE.DAT");
    league.TeamCount = 4;
    LoadReferenceSchedule();
    EXPECT_EQ(program.ReferenceWeekCount, 54);
    // Less 34, the twelve characters are three weeks of four slots: 1-4 2-3, then 3-1 4-2, then
    // 1-2 3-4.
    EXPECT_EQ(program.ReferenceSchedule.substr(0, 12), "#&$%%#&$#$%&");  // 1-4 2-3, 4-1 3-2, 1-2 3-4
    league.TeamCount = 34;
    league.WeeksProcessed = 7;
    LoadReferenceSchedule();
    EXPECT_EQ(program.ReferenceWeekCount, 66);
    EXPECT_EQ(program.ReferenceSchedule.substr(0, 2), "#D");  // team 1 meets team 34 in the first week
    EXPECT_EQ(program.ReferenceWeekIndex, 7);
}

}  // namespace
