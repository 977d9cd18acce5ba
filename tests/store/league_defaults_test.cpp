/*
 * Pins down the values that ResetToStartupDefaults gives the global league and program and the
 * working state kept beside them. Several tests read the globals straight away, so they depend on
 * the LeagueTest fixture handing them over in start-up state; the others spoil some state, call
 * the reset and look at what it left. The expected texts and numbers are literal copies, so a
 * changed default has to be changed here too. The last test dirties forms, report engine, printer
 * and editor calls together and expects a single reset to bring them back.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "base/hint_texts.h"
#include "brackets/bracket_commands.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "rules/scoring_parameters.h"
#include "setup/teams_grid_edits.h"
#include "store/league.h"
#include "support/fake_print_device.h"
#include "support/league_fixture.h"
#include "weekly/raw_score_edits.h"
#include "weekly/week_work.h"
#include "weekly/weekly_results_printing.h"
#include "weekly/weekly_results_state.h"

using LeagueDefaults = LeagueTest;

TEST_F(LeagueDefaults, NoLeagueIsOpenAndEveryCountIsZero) {
    // "NOT-OPEN" is a marker kept in the file name itself, so the name must never be taken for a
    // league's without asking IsLeagueOpen.
    EXPECT_EQ(program.LeagueFileName, "NOT-OPEN");
    EXPECT_FALSE(IsLeagueOpen());
    EXPECT_EQ(league.TeamCount, 0);
    EXPECT_EQ(league.NameCount, 0);
    EXPECT_EQ(league.SubCount, 0);
    EXPECT_EQ(league.TeamSlotCount, 0);
    EXPECT_EQ(league.WeeksProcessed, 0);
    EXPECT_EQ(league.ScheduledWeeks, 0);
    // Sessions are counted from 1, so the start-up state already has one session and stands in it,
    // unlike the counts above.
    EXPECT_EQ(league.SessionCount, 1);
    EXPECT_EQ(league.CurrentSession, 1);
    EXPECT_EQ(program.DataVersionText, "21.96");
    // The path is compared only after a reset made here, so the check covers what the reset sets
    // and not a folder the fixture may have chosen.
    ResetToStartupDefaults();
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
}

TEST_F(LeagueDefaults, TablesHoldTheirStartupValues) {
    EXPECT_EQ(league.AwardThresholdTable[0][0], 200);
    EXPECT_EQ(league.AwardThresholdTable[1][0], 500);
    EXPECT_EQ(league.AwardThresholdTable[2][0], 600);
    EXPECT_EQ(league.AwardThresholdTable[3][0], 0);
    // Slot 0 and slot 12 differ from the eleven slots between them and are checked on their own;
    // the loop must stop at 11, because slot 12 holds 0 and not 53.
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
    // An unset date is eight blanks, the width of a date such as 09-02-26, and not an empty
    // string.
    EXPECT_EQ(league.WeekDates[1], "        ");
    EXPECT_EQ(league.WeekDates[52], "        ");
    EXPECT_EQ(league.StatNames[5], "Scratch Series Over");
    // Entries 3 and 5 carry the same text, so a statistic can be told apart only by its index,
    // never by looking up its name.
    EXPECT_EQ(league.StatNames[3], league.StatNames[5]);
    EXPECT_EQ(league.StatNames[17], "Classification");
    EXPECT_EQ(league.StatNames[18], "");
    // The order is neither sorted nor a full run: entry 4 holds 11 and entry 8 holds 9, while 8,
    // 10 and 12 to 17 do not occur among these twenty.
    const int priority[20] = {0, 2, 4, 6, 11, 1, 3, 5, 9, 7, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(league.AwardPriority[i], priority[i]) << i;
    // Row t of this table belongs to pointer t in the list below, so the two must be reordered
    // together. Row 2, for example, says that the three entries of ScratchBase are 180.
    const std::array<int, 3> expected[7] = {{80, 80, 80},    {80, 80, 80}, {180, 180, 180}, {10, 10, 10},
                                            {120, 120, 120}, {10, 10, 10}, {25, 25, 25}};
    const std::array<int32_t, 3>* tables[7] = {
        &league.HandicapPercent, &league.HandicapMaximum,     &league.ScratchBase,    &league.AbsenteeDeduction,
        &league.VacancyScore,    &league.WinForfeitDeduction, &league.PetersonSetSize};
    for (int t = 0; t < 7; ++t)
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*tables[t])[i], expected[t][i]) << t;
    EXPECT_EQ(league.OfficerTable[0].Title, "President");
    EXPECT_EQ(league.OfficerTable[3].Title, "Treasurer");
    EXPECT_EQ(league.OfficerTable[1].Name, "TBD");
    // No name is linked yet. The marker has to be -1, since 0 is a usable index into the name
    // table.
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

TEST_F(LeagueDefaults, PrinterNameIsEmptyForTheDefaultPrinterWhichStartUpDoesNotLookUp) {
    // Two different names are planted so that each wrong outcome shows: "Office Laser" would mean
    // that the old choice survived, "Back Room Inkjet" that the reset asked the system.
    program.PrinterName = "Office Laser";
    services.PrinterName = "Back Room Inkjet";
    // Cleared just before the reset, so that lookups made earlier by the fixture do not count.
    services.PrinterLookups = 0;
    ResetToStartupDefaults();
    EXPECT_EQ(program.PrinterName, "");
    EXPECT_EQ(services.PrinterLookups, 0);
}

TEST_F(LeagueDefaults, FixedTextsHoldBlanksOfTheirWidth) {
    // A pointer to the first entry with a count lets arrays of different lengths share one loop.
    // The pointers go straight into league, so nothing is copied.
    struct Case {
        const char* Table;
        const std::string* First;
        std::size_t Count;
        std::size_t Width;
    };
    const Case cases[] = {
        {"NameTable", league.NameTable.data(), league.NameTable.size(), 20},
        {"PhoneTable", league.PhoneTable.data(), league.PhoneTable.size(), 12},
        {"ExtraStatAbbrevs", league.ExtraStatAbbrevs.data(), league.ExtraStatAbbrevs.size(), 5},
        {"ExtraStatNames", league.ExtraStatNames.data(), league.ExtraStatNames.size(), 20},
    };
    // ASSERT ends the test at the first wrong entry; with EXPECT a broken table of 2101 entries
    // would print a message for each. The message runs table and index together, as in
    // "NameTable7".
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.Count; ++i) ASSERT_EQ(c.First[i], std::string(c.Width, ' ')) << c.Table << i;
    // 2101 entries give the indices 0 to 2100. The phone table has the same size because a phone
    // number is stored under the index of its name.
    EXPECT_EQ(league.NameTable.size(), 2101u);
    EXPECT_EQ(league.PhoneTable.size(), 2101u);
    EXPECT_EQ(league.ExtraStatNames.size(), 11u);
}

TEST_F(LeagueDefaults, HeaderScalarsHoldTheirStartupValues) {
    // Everything is widened to double so that whole numbers and floating-point fields fit one
    // table; a 32-bit integer survives that exactly. The values are read while the array is built,
    // so a reset placed after it would not be seen by the loop.
    struct Case {
        const char* Name;
        double Value;
        double Expected;
    };
    const Case cases[] = {
        {"GamesPerSeries", static_cast<double>(league.GamesPerSeries), 3},
        {"StartWeek", static_cast<double>(league.StartWeek), 1},
        {"TopAwardCount", static_cast<double>(league.TopAwardCount), 3},
        {"GamesToQualify", static_cast<double>(league.GamesToQualify), 3},
        {"MaxPlayersPerWeek", static_cast<double>(league.MaxPlayersPerWeek), 10},
        {"MaxSubs", static_cast<double>(league.MaxSubs), 100},
        {"PointsPerGameTeam", static_cast<double>(league.PointsPerGameTeam), 1},
        {"PointsPerGamePlayer", static_cast<double>(league.PointsPerGamePlayer), 1},
        {"PointsPerSeriesTeam", static_cast<double>(league.PointsPerSeriesTeam), 1},
        {"PointsPerSeriesPlayer", static_cast<double>(league.PointsPerSeriesPlayer), 1},
        {"ClassCount", static_cast<double>(league.ClassCount), 1},
        {"PrizeRounding", league.PrizeRounding, 1.0},
        {"PrizesByPosition", league.PrizesByPosition, 1.0},
        {"PrizesAtSplits", league.PrizesAtSplits, 1.0},
        {"ToolTips", static_cast<double>(program.ToolTips), 1},
        {"PrintMargins", static_cast<double>(program.PrintMargins), 1},
        {"AwardPopups", static_cast<double>(program.AwardPopups), 1},
        {"PrintCopies", static_cast<double>(program.PrintCopies), 1},
        {"CopyCounter", static_cast<double>(program.CopyCounter), 1},
        {"PrintToPrinter", static_cast<double>(program.PrintToPrinter), 0},
        {"PrintToFile", static_cast<double>(program.PrintToFile), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Value, c.Expected) << c.Name;
}

TEST_F(LeagueDefaults, StartupTextsAreWordForWord) {
    const char* const statNames[18] = {"High Scratch Game",        "Scratch Games Over",   "High Scratch Series",
                                       "Scratch Series Over",      "High Handicap Game",   "Scratch Series Over",
                                       "High Handicap Series",     "Match Points Won",     "Starting Average",
                                       "Average (% Improved)",     "Total Pins",           "Current Average",
                                       "Total Pins plus Handicap", "Current Handicap",     "Games Played",
                                       "Match Points Lost",        "Category or Standing", "Classification"};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(league.StatNames[i], statNames[i]) << i;
    // The entries past the last named one are truly empty, unlike the extra statistic names, which
    // are filled with blanks.
    for (int i = 18; i <= 28; ++i) EXPECT_EQ(league.StatNames[i], "") << i;

    EXPECT_EQ(ConsultOfficersHint, "Consult with your league officers on this option");
    EXPECT_EQ(PressF1Hint, "Press F1 to see the help file for more information.");
    // The conversion makes the comparison go by characters. The adjoining literals below join into
    // one text, so a blank lost at the end of a piece would show as a failure.
    EXPECT_EQ(std::string(RestoreWarningText),
              "Changes made using the form displayed next can only be undone by restoring the data from BackUp "
              "files.\r\n\r\nThe recommended method for correcting errors is to restore a backup file for the week "
              "the error was made. Once the backup is restored you can correct the error and continue from "
              "there.\r\n\r\nClick on OK to continue or Cancel to exit.");
}

// ProgramFolder is an input to the reset, which keeps it and adds a slash only where none is
// there: "/program" gains one, and "/program/" does not become "/program//". DataPath then takes
// the completed folder.
TEST_F(LeagueDefaults, TheProgramFolderEndsWithASlash) {
    const std::string root = m_root.string();
    struct Case {
        std::string Folder;
        std::string Expected;
    };
    const Case cases[] = {
        {root + "/program", root + "/program/"},
        {root + "/program/", root + "/program/"},
    };
    for (const Case& c : cases) {
        program.ProgramFolder = c.Folder;
        ResetToStartupDefaults();
        EXPECT_EQ(program.ProgramFolder, c.Expected) << c.Folder;
        EXPECT_EQ(program.DataPath, c.Expected) << c.Folder;
    }
}

// The state kept beside the league - forms' working state, the report engine's run with its printer, the week
// computation's work, the raw score editor's calls - is back at its start-up value after the reset, as the
// league is: opening another league, and every test, starts from it.
TEST_F(LeagueDefaults, StateKeptBesideTheLeagueReturnsToItsStartupValue) {
    FakePrinter printer;
    services.PrinterNames = {printer.Name};
    // The source holds the printer by reference, so it may be called only while this test runs.
    // The reset below also lets the printer go before it leaves scope.
    services.PrinterSource = [&printer](const std::string&) { return printer.Attach(); };
    program.PrinterName = printer.Name;
    AttachReportPrinter();
    // Without a printer really attached here, the null check after the reset would prove nothing.
    ASSERT_NE(ReportPrinter(), nullptr);
    // From here on, each field gets a value other than its start-up value. One that already
    // matched would pass even if the reset skipped it, so a field added to this list needs a
    // differing value too.
    reportEngine.ScreenReportText = "A REPORT\r\n";
    reportEngine.ReportWidth = 80;
    reportEngine.PagingAnswer = 6;
    reportForm.ReportOnChoice = 2;
    reportForm.TopAwardsShown = 3;
    reportForm.Lists[ReportTeamList].push_back({"TEAM 1", 1, true});
    weeklyResults.ShownWeek = 7;
    weeklyResults.WeekEditable = 1;
    weeklyResults.MemberDropList = "ANN,BOB";
    weeklyResults.MemberDropIndices = {-1, 4, 5};
    bracketsForm.Shown = true;
    bracketsForm.Filling = 1;
    bracketsForm.BracketTeamList = "TEAM 1,TEAM 2";
    bracketsForm.Fields.EditMaximums[SeedsField] = 8;
    teamsEditor.OldCellText = "OLD NAME";
    teamsEditor.GridReady = 1;
    scoringWork.OptionStates[0] = 1;
    scoringWork.HandicapGridValues[1][2] = 90;
    weekWork.PairHighGame = 300;
    weekWork.WeekBestOverAverageName = 12;
    weekWork.PairingMargins[3][1] = -4.5f;
    recapPrintOptions.RecapTeamCount = 2;
    recapPrintOptions.RecapFormsPerPage = 1;
    recapPrintOptions.RecapTeams[1] = 9;
    int restores = 0;
    // The lambda has a type of its own, which the checks at the end use to recognise it; the
    // counter shows whether it was ever called.
    const auto restoreStandIn = [&restores](int) { ++restores; };
    rawScoreEditorCalls.RestoreBackup = restoreStandIn;
    // One call is replaced and this one emptied, so the reset has to do both: throw out a foreign
    // target and fill a missing one.
    rawScoreEditorCalls.FillStandingsGrid = nullptr;
    league.TeamCount = 12;
    league.NameTable[5] = FixedText("ANN", 20);

    ResetToStartupDefaults();

    // The printer is let go, not left attached for the next league.
    EXPECT_EQ(ReportPrinter(), nullptr);
    // Equal tallies mean that no attachment is left over, which the null pointer alone would not
    // show.
    EXPECT_EQ(printer.Detached, printer.Attached);
    EXPECT_EQ(reportEngine.ScreenReportText, "");
    // Not every start-up value is zero: 65 here, -1 for WeekEditable and WeekBestOverAverageName,
    // and 2 for RecapFormsPerPage. Clearing the memory would therefore not do as a reset.
    EXPECT_EQ(reportEngine.ReportWidth, 65);
    EXPECT_EQ(reportEngine.PagingAnswer, 0);
    EXPECT_EQ(reportForm.ReportOnChoice, 0);
    EXPECT_EQ(reportForm.TopAwardsShown, 0);
    EXPECT_TRUE(reportForm.Lists[ReportTeamList].empty());
    EXPECT_EQ(weeklyResults.ShownWeek, 0);
    EXPECT_EQ(weeklyResults.WeekEditable, -1);
    EXPECT_EQ(weeklyResults.MemberDropList, "");
    EXPECT_TRUE(weeklyResults.MemberDropIndices.empty());
    EXPECT_FALSE(bracketsForm.Shown);
    EXPECT_EQ(bracketsForm.Filling, 0);
    EXPECT_EQ(bracketsForm.BracketTeamList, "");
    EXPECT_EQ(bracketsForm.Fields.EditMaximums[SeedsField], 0);
    EXPECT_EQ(teamsEditor.OldCellText, "");
    EXPECT_EQ(teamsEditor.GridReady, 0);
    EXPECT_EQ(scoringWork.OptionStates[0], 0);
    EXPECT_EQ(scoringWork.HandicapGridValues[1][2], 0);
    EXPECT_EQ(weekWork.PairHighGame, 0);
    EXPECT_EQ(weekWork.WeekBestOverAverageName, -1);
    EXPECT_EQ(weekWork.PairingMargins[3][1], 0.0f);
    EXPECT_EQ(recapPrintOptions.RecapTeamCount, 0);
    EXPECT_EQ(recapPrintOptions.RecapFormsPerPage, 2);
    EXPECT_EQ(recapPrintOptions.RecapTeams[1], 0);
    // The editor's calls are the program's own again, not the stand-in.
    ASSERT_TRUE(rawScoreEditorCalls.RestoreBackup);
    ASSERT_TRUE(rawScoreEditorCalls.FillStandingsGrid);
    EXPECT_NE(rawScoreEditorCalls.RestoreBackup.target_type(), typeid(restoreStandIn));
    EXPECT_EQ(rawScoreEditorCalls.RestoreBackup.target_type(),
              DefaultRawScoreEditorCalls().RestoreBackup.target_type());
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(league.TeamCount, 0);
    EXPECT_EQ(league.NameTable[5], std::string(20, ' '));
}
