#include <gtest/gtest.h>

#include "store/league.h"
#include "support/league_fixture.h"

using LeagueDefaults = LeagueTest;

TEST_F(LeagueDefaults, NoLeagueIsOpenAndEveryCountIsZero) {
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_FALSE(IsLeagueOpen());
    EXPECT_EQ(league.TeamCount, 0);
    EXPECT_EQ(league.NameCount, 0);
    EXPECT_EQ(league.SubCount, 0);
    EXPECT_EQ(league.TeamSlotCount, 0);
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_EQ(league.ScheduledWeeks, 0);
    EXPECT_EQ(league.SessionCount, 1);
    EXPECT_EQ(league.CurrentSession, 1);
    EXPECT_EQ(program.DataVersionText, "21.96");
    ResetToStartupDefaults();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
}

TEST_F(LeagueDefaults, TablesHoldTheirStartupValues) {
    EXPECT_EQ(league.AwardThresholdTable[0][0], 200);
    EXPECT_EQ(league.AwardThresholdTable[1][0], 500);
    EXPECT_EQ(league.AwardThresholdTable[2][0], 600);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 0);
    EXPECT_EQ(league.SessionStart[0], -1);
    EXPECT_EQ(league.SessionResetClass[0], 1);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(league.SessionStart[i], 53);
        EXPECT_EQ(league.SessionResetClass[i], 0);
    }
    EXPECT_EQ(league.SessionStart[12], 0);
    EXPECT_EQ(league.SessionResetClass[12], 0);
    EXPECT_EQ(league.ClassEnds[0], 300);
    EXPECT_EQ(league.ClassEnds[1], 0);
    EXPECT_EQ(league.WeekDates[1], "        ");
    EXPECT_EQ(league.WeekDates[52], "        ");
    EXPECT_EQ(league.StatNames[5], "Scratch Series Over");
    EXPECT_EQ(league.StatNames[3], league.StatNames[5]);
    EXPECT_EQ(league.StatNames[17], "Classification");
    EXPECT_EQ(league.StatNames[18], "");
    const int priority[20] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(league.AwardPriority[i], priority[i]) << i;
    const std::array<int, 3> expected[7] = {{80, 80, 80},    {80, 80, 80}, {180, 180, 180}, {10, 10, 10},
                                            {120, 120, 120}, {10, 10, 10}, {25, 25, 25}};
    const std::array<int32_t, 3>* tables[7] = {&league.HandicapPercent,   &league.HandicapMaximum,
                                               &league.ScratchBase,       &league.AbsenteeDeduction,
                                               &league.VacancyScore,      &league.WinForfeitDeduction,
                                               &league.PetersonSetSize};
    for (int t = 0; t < 7; ++t)
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*tables[t])[i], expected[t][i]) << t;
    EXPECT_EQ(league.OfficerTable[0].Title, "President");
    EXPECT_EQ(league.OfficerTable[3].Title, "Treasurer");
    EXPECT_EQ(league.OfficerTable[1].Name, "TBD");
    EXPECT_EQ(league.OfficerTable[2].NameIndex, -1);
    EXPECT_EQ(league.CategoryWords[3], "Individual");
    EXPECT_EQ(league.PositionDifference, 5.0f);
    EXPECT_EQ(league.PhoneLabel, "PHONE");
    EXPECT_EQ(league.AwardConstants, (std::array<int32_t, 4>{75, 100, 275, 125}));
    EXPECT_EQ(league.GameParameters, (std::array<int32_t, 4>{300, 4, 0, 0}));
    EXPECT_EQ(league.SortWithHandicap, 2);
    EXPECT_EQ(league.MatchPointOptions[1], 1);
    EXPECT_EQ(league.AutoWinOnForfeit, 1);
    EXPECT_EQ(program.AutoBackUp, 1);
    EXPECT_EQ(program.ProgramTrace, 0);
}

TEST_F(LeagueDefaults, PrinterNameComesFromTheSystemDefaultAndMayBeEmpty) {
    EXPECT_EQ(program.PrinterName, "");
    services.PrinterName = "Office Laser";
    ResetToStartupDefaults();
    EXPECT_EQ(program.PrinterName, "Office Laser");
}
