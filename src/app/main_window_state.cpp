// The main window's menu states, caption, labels, standings texts, clock and news line.
#include "app/main_window_state.h"

#include <cstdio>
#include <fstream>

#include "app/main_menu_resource.h"
#include "base/trace.h"
#include "kit/text_encoding.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_helpers.h"
#include "weekly/standings.h"

// Works out what the main window shows from the globals league and program, and returns it as
// plain values that the window can put into its controls. Menu states start as a copy of the
// resource's flags; SetMenuStateTable then rewrites greying and SetMenuCheckTable the check marks,
// neither disturbing the other's flag. BuildStandingsGrid also adds up the pins and games from
// which StatusLabels derives the league average, so the grid comes first. NextNewsLine is the one
// that keeps a position between calls, in program.NewsLineIndex.
MainMenuStates InitialMainMenuStates() {
    MainMenuStates menu;
    for (const MainMenuEntry& entry : MainMenuResource()) {
        // Separators can be neither greyed nor checked, so they get no state; pop-ups do get one.
        if (entry.Kind == MenuEntryKind::Separator) continue;
        menu[entry.Id] = MenuItemState{entry.Greyed, entry.Checked};
    }
    return menu;
}

// A state of 0 means a league is open, and anything else greys the commands that need one. Further
// conditions can only add greying: split season options also need CurrentSession to be within
// SessionCount, the treasurer report a weekly fee, and the prizes report prize money above zero.
// Commands not named here, such as New, Open and Exit, keep the state they came with.
void SetMenuStateTable(MainMenuStates& menu, int state) {
    const bool noLeague = state != 0;
    // R: greyed until the first week has been processed.
    const int weeksState = league.StartWeek > league.WeeksProcessed ? 1 : state;
    // Touches Greyed alone, so the check marks on the print targets and margins survive.
    auto set = [&menu](int id, int greyed) { menu[id].Greyed = greyed != 0; };

    for (int id : {CmdSave,
                   CmdSaveAs,
                   CmdBulletin,
                   CmdWeeklyScores,
                   CmdScoringOptions,
                   CmdAwardOptions,
                   CmdTeamsAndSubs,
                   CmdClassifications,
                   CmdLanesAndSchedule,
                   CmdOfficerAndLeagueNames,
                   CmdExtraStatsAndFees,
                   CmdNewSeason,
                   CmdSportInformation,
                   CmdLeagueOptions,
                   CmdTeamRosters,
                   CmdSeasonSchedule,
                   CmdAveragesReport,
                   CmdPrintToScreen,
                   CmdPrintToPrinter,
                   CmdPrintToFile,
                   CmdPrinterSetup,
                   CmdPrinterMargins}) {
        set(id, state);
    }
    // The exports and the raw score editor have nothing to work on before the first processed week; greyed then
    // rather than keeping whatever state the previous league left.
    for (int id : {CmdExportRawScores, CmdExportPlayerAverages, CmdExportPlayerAndSubAverages, CmdExportTeamAverages,
                   CmdRawScores})
        set(id, weeksState);
    // Statistics, team prizes, brackets and the bracket reports need a league, nothing more.
    for (int id : {CmdStatistics, CmdTeamPrizes, CmdBrackets, CmdBracketSummary, CmdBracketDetails}) set(id, state);
    set(CmdSplitSeasonOptions, league.SessionCount < league.CurrentSession ? 1 : state);
    // Customized Special Awards only while the top awards setup has them switched on.
    set(CmdCustomAwards, noLeague || league.AwardThresholdTable[3][0] == 0 ? 1 : 0);
    // With StartWeek 5 and WeeksProcessed 4 these are greyed even though a league is open; once
    // week 5 is processed they follow state.
    for (int id : {CmdStandingSheetCondensed, CmdStandingSheetNormal, CmdStandingSheetCustom, CmdStatisticalSummary,
                   CmdSeasonResults, CmdWeeklyResults, CmdRecapSheets, CmdRankings, CmdSpecialAwards, CmdRecapDataEntry,
                   CmdGraphRankings, CmdGraphWeeklyResults, CmdGraphToDateResults})
        set(id, weeksState);
    set(CmdTreasurerReport, league.WeeklyFee == 0 ? 1 : weeksState);
    set(CmdPrizesReport, league.TeamPrizeMoney > 0 ? weeksState : 1);
}

// The three print targets act as one choice, with file taking precedence over printer and screen
// standing for neither. If both flags are set, only the file entry is checked, so exactly one mark
// shows.
void SetMenuCheckTable(MainMenuStates& menu) {
    menu[CmdAutomaticBackup].Checked = program.AutoBackUp != 0;
    menu[CmdToolTips].Checked = program.ToolTips != 0;
    menu[CmdPrinterMargins].Checked = program.PrintMargins != 0;
    menu[CmdAwardPopups].Checked = program.AwardPopups != 0;
    menu[CmdProgramTrace].Checked = program.ProgramTrace != 0;
    menu[CmdPrintToScreen].Checked = program.PrintToPrinter == 0 && program.PrintToFile == 0;
    menu[CmdPrintToPrinter].Checked = program.PrintToPrinter != 0 && program.PrintToFile == 0;
    menu[CmdPrintToFile].Checked = program.PrintToFile != 0;
}

std::string MainCaptionText() {
    std::string caption = "Scorewarden (" + program.DataVersionText + ")";
    // The open league's name comes first, as desktop windows name their document.
    if (IsLeagueOpen()) {
        // A name made of blanks counts as missing, and the file name stands in so that the caption
        // still identifies the league.
        std::string name = TrimBlanks(league.LeagueName);
        if (name.empty()) name = program.LeagueFileName;
        caption = name + " - " + caption;
    }
    if (program.ToolTips == 0) caption += " -- PRESS F1 ON ANY SCREEN FOR HELP";
    return caption;
}

StatusLabelTexts StatusLabels(float pinSum, float gameSum) {
    StatusLabelTexts labels;
    labels.League = "League: " + league.LeagueName;
    labels.DataFiles = "Data Files: " + kit::PathForText(program.DataPath + program.LeagueFileName);
    labels.Week = "Week" + BlankNumber(static_cast<float>(league.WeeksProcessed)) + " of" +
                  BlankNumber(static_cast<float>(league.ScheduledWeeks));
    labels.Session = "Session" + BlankNumber(static_cast<float>(league.CurrentSession)) + " of" +
                     BlankNumber(static_cast<float>(league.SessionCount));
    // A league without games shows an average of 0 instead of dividing by zero. For example, 54000
    // pins over 300 games give 180 before rounding.
    const float average = gameSum == 0 ? 0.0f : RoundAverage(pinSum / gameSum);
    labels.LeagueAverage = "Overall League Average:" + BlankNumber(average);
    return labels;
}

namespace {

std::string Picture(float value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace

StandingsGridContents BuildStandingsGrid() {
    StandingsGridContents grid;
    // Columns leaves out the leading position column, so headers and rows hold one cell more than
    // this: six for 5, seven for 6.
    grid.Columns = league.HandicapMethod != 1 ? 6 : 5;
    grid.Rows = league.TeamCount;
    grid.Headers = {"", "Team Name", "Won", "Lost", "Percent", "Scratch " + league.SportTerms[6]};
    if (grid.Columns == 6) grid.Headers.push_back("Handicap " + league.SportTerms[6]);

    // Has to come before the loop, which picks its teams through league.RankOrder.
    ComputeStandingPositions();
    for (int i = 1; i <= grid.Rows; ++i) {
        const int n = league.RankOrder[i];
        const StatRow& stats = league.StatTable[n];
        // Peterson points count as won before the percentage is taken: 20 won plus 4 Peterson
        // points against 8 lost gives 24 * 100 / 32, shown as 75.00. A team with nothing won or
        // lost shows 0.00.
        const float won = stats[StatPointsWon] + ComputePetersonPoints(n, 2);
        const float lost = stats[StatPointsLost];
        std::vector<std::string> row = {std::to_string(i),
                                        FixedText(league.NameTable[n], 20),
                                        Picture(won, 1),
                                        Picture(lost, 1),
                                        Picture(won + lost == 0 ? 0.0f : won * 100 / (won + lost), 2),
                                        SingleText(stats[StatTotalPins])};
        if (grid.Columns == 6) row.push_back(SingleText(stats[StatPinsPlusHandicap]));
        grid.Cells.push_back(std::move(row));
        grid.PinSum += stats[StatTotalPins];
        grid.GameSum += stats[StatGamesPlayed];
    }
    return grid;
}

std::string ClockText(const kit::DateTime& now) {
    // Hours 0 and 12 both show as 12, told apart by AM and PM; hour 13 becomes 01 PM.
    const int hour12 = now.Hour % 12 == 0 ? 12 : now.Hour % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d  %02d:%02d %s", now.Month, now.Day, now.Year % 100, hour12,
                  now.Minute, now.Hour < 12 ? "AM" : "PM");
    return text;
}

namespace {

// Line number (counting from 1) of the award log, empty when the log ends first or cannot be read.
std::string ReadAwardLogLine(int number) {
    // Opened afresh for each line, so awards added since the last call are seen. A file that
    // cannot be opened fails at the first getline and yields an empty string.
    std::ifstream log(LeagueFilePath(".DT7"), std::ios::binary);
    std::string line;
    for (int i = 1; i <= number; ++i) {
        if (!std::getline(log, line)) return {};
    }
    // Binary mode leaves the carriage return of a CR LF line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

std::string NextNewsLine() {
    const std::string line = ReadAwardLogLine(program.NewsLineIndex + 1);
    if (!line.empty() && line.rfind("SPECIAL", 0) != 0) {
        ++program.NewsLineIndex;
        return "SPECIAL AWARD: " + line;
    }
    program.NewsLineIndex = line.empty() ? 0 : program.NewsLineIndex + 1;
    return DefaultNewsText;
}
