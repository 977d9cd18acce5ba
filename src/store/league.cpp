// Start-up values of the league tables and the program-wide state.
#include "store/league.h"

#include "base/startup_reset.h"
#include "store/league_helpers.h"

// Holds the one league and the one program state that the rest of the program shares as globals,
// and returns both to their start-up values. ResetToStartupDefaults wipes everything first and
// then sets the defaults that aren't zero or empty, so its order matters: later steps read values
// set by earlier ones. It leaves session starts and officers to two functions that can also be
// called alone. Whether a league is open isn't stored separately but follows from the league file
// name.
League league;
Program program;
// Refers to the same object as program, so a change made through either name is seen through both,
// including the wholesale assignment in the reset.
ProgramBase& programBase = program;

const char* const RestoreWarningText =
    "Changes made using the form displayed next can only be undone by restoring the data from BackUp files."
    "\r\n\r\n"
    "The recommended method for correcting errors is to restore a backup file for the week the error was made."
    " Once the backup is restored you can correct the error and continue from there."
    "\r\n\r\n"
    "Click on OK to continue or Cancel to exit.";

// Assigning LeagueFileName is thus what opens or closes a league as far as callers can tell; the
// reset closes it by storing the marker.
bool IsLeagueOpen() { return program.LeagueFileName != NoLeagueMarker; }

// Cuts or pads to exactly width bytes: with a width of 5, "Ann" gets two blanks and "Annabel"
// becomes "Annab".
std::string FixedText(const std::string& text, std::size_t width) {
    std::string fixed = text.substr(0, width);
    fixed.resize(width, ' ');
    return fixed;
}

namespace {

// Version 21.9.6 gives the data version (100*21 + 10*9 + 6) / 100.
constexpr int VersionMajor = 21;
constexpr int VersionMinor = 9;
// Minor and revision each fill one decimal digit, so they must stay within 0 to 9; a minor of 10
// would carry into the major number.
constexpr int VersionRevision = 6;

// For 21.9.6 the sum is 2196, which gives "21.96". A trailing zero is dropped, so 2190 gives
// "21.9" and 2100 gives "21".
std::string MakeDataVersionText() {
    const int hundredths = 100 * VersionMajor + 10 * VersionMinor + VersionRevision;
    std::string text = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        // The tenths digit is written even when it is 0; otherwise 2106 would read "21.6" instead
        // of "21.06".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

}  // namespace

void ResetToStartupDefaults() {
    // Saved here because the assignment to program below erases it; step 12 puts it back.
    const std::string programFolder = program.ProgramFolder;

    // 1. Every table at its bounds, all cells 0 or empty. The fresh league, half a megabyte, is made once and kept
    // in static storage, never on the stack.
    static const League fresh;
    league = fresh;
    program = Program{};
    // Runs after the wipe and before the defaults, so where a reset and a step below set the same
    // value, the step below wins.
    RunStartupResets();

    // 2.
    league.BracketCount = 0;
    league.BracketsFormOpen = 0;
    league.AwardConstants = {75, 100, 275, 125};
    program.NewsLineIndex = 0;
    // The first value is the highest score of a game; steps 8 and 10 read it, so it must be set
    // before them.
    league.GameParameters = {300, 4, 0, 0};

    // 3.
    program.DataVersionText = MakeDataVersionText();

    // 4.
    league.ScoreRecord = PlayerWeekRecord{};
    league.AutoWinOnForfeit = 1;
    league.PetersonBonus = league.PetersonBasis = league.PetersonRecipients = 0;
    // Index 0 is a real slot of the name table, so -1 marks an officer who isn't linked to a name.
    for (Officer& officer : league.OfficerTable) officer.NameIndex = -1;
    league.LeagueSport = 0;
    league.PlayersPerTeam = league.PlayersPerWeek = league.TeamCount = league.SubCount = 0;
    league.NameCount = league.TeamSlotCount = league.PairsPerWeek = league.OddTeamFlag = 0;
    league.HandicapMethod = 0;
    league.AbsenteePercentOption = league.WinForfeitPercentOption = 0;

    // 5.
    league.HandicapPercent.fill(80);
    league.HandicapMaximum.fill(80);
    league.ScratchBase.fill(180);
    league.AbsenteeDeduction.fill(10);
    league.VacancyScore.fill(120);
    league.WinForfeitDeduction.fill(10);
    league.PetersonSetSize.fill(25);

    // 6.
    league.WeeksProcessed = 0;
    league.ScheduledWeeks = 0;
    league.StartWeek = 1;
    league.IncompleteScheduleFlag = 0;
    league.SessionCount = 1;
    league.CurrentSession = 1;
    // Step 10 computes the series thresholds from this count, so it has to be set by then.
    league.GamesPerSeries = 3;
    ResetSessionStarts();

    // 7.
    for (int week = 1; week <= MaxWeek; ++week) league.WeekDates[week] = std::string(8, ' ');
    // Fixed texts are always their full width: empty is all blanks.
    league.NameTable.fill(std::string(20, ' '));
    league.PhoneTable.fill(std::string(12, ' '));
    league.ExtraStatAbbrevs.fill(std::string(5, ' '));
    league.ExtraStatNames.fill(std::string(20, ' '));

    // 8.
    league.ClassCount = 1;
    league.ClassEnds.fill(0);
    // With a single class, its end is the highest possible score, 300 with these defaults.
    league.ClassEnds[0] = league.GameParameters[0];

    // 9.
    league.SeparateScoringBySex = 0;
    league.MinGamesToEstablish = 0;
    league.PointsPerGameTeam = league.PointsPerGamePlayer = 1;
    league.PointsPerSeriesTeam = league.PointsPerSeriesPlayer = 1;
    league.SortWithHandicap = 2;
    league.CreditUnearnedPins = 0;
    league.MatchPointOptions = {0, 1};
    league.HighGamePoints = league.HighGameOption = 0;
    league.TopAwardCount = 3;
    league.GamesToQualify = 3;
    league.SeparateAwardsBySex = league.SubsQualify = league.RecalcHandicapAwards = 0;
    league.CustomAwardCount = league.OneAwardPerCategory = league.OneAwardOverall = 0;
    league.SportCount = league.ExtraStatCount = 0;
    league.WeeklyFee = 0;
    league.StatResetOptions = 0;
    league.MaxPlayersPerWeek = 10;
    league.MaxSubs = 100;

    // 10. Series thresholds from the game parameters.
    const int games = league.GamesPerSeries;
    const int maxScore = league.GameParameters[0];
    league.AwardThresholdTable[0][0] = 200;
    // Five ninths and, on the next line, two thirds of a perfect series: 3 games of 300 give 500
    // and 600. Multiplying before dividing keeps the integer division from losing the fraction
    // early.
    league.AwardThresholdTable[1][0] = games * 5 * maxScore / 9;
    league.AwardThresholdTable[2][0] = games * 2 * maxScore / 3;
    league.AwardThresholdTable[3][0] = 0;

    // 11.
    program.AutoBackUp = program.ToolTips = program.PrintMargins = program.AwardPopups = 1;
    program.ProgramTrace = 0;
    program.PrintToPrinter = program.PrintToFile = 0;
    program.PrintCopies = 1;
    program.CopyCounter = 1;
    program.ReportType = program.GraphKind = 0;

    // 12.
    league.LeagueName.clear();
    program.ProgramFolder = programFolder;
    // Paths are built by plain concatenation, as in DataPath + file name, so the folder needs its
    // closing slash. An empty folder stays empty, because a lone slash would mean the root.
    if (!program.ProgramFolder.empty() && program.ProgramFolder.back() != '/') program.ProgramFolder += '/';
    program.DataPath = program.ProgramFolder;
    program.LeagueFileName = NoLeagueMarker;
    program.ReferenceSchedule.clear();

    // 13.
    ResetOfficers();
    static const char* const statNames[18] = {
        "High Scratch Game",  "Scratch Games Over",   "High Scratch Series",      "Scratch Series Over",
        "High Handicap Game", "Scratch Series Over",  "High Handicap Series",     "Match Points Won",
        "Starting Average",   "Average (% Improved)", "Total Pins",               "Current Average",
        "Total Pins plus Handicap", "Current Handicap", "Games Played",           "Match Points Lost",
        "Category or Standing", "Classification"};
    // Fills entries 0 to 17; the loop below handles the ten after them.
    for (int i = 0; i < 18; ++i) league.StatNames[i] = statNames[i];
    // For i from 1 to 10 this sets priorities 10 to 19 to the statistics 18 to 27 and empties
    // those names, which have no built-in text.
    for (int i = 1; i <= 10; ++i) {
        league.AwardPriority[9 + i] = 17 + i;
        league.StatNames[17 + i].clear();
    }

    // 14.
    SetDefaultAwardPriority();

    // 15.
    league.CategoryWords = {"Female", "Male", "Team", "Individual"};

    // 16. Empty names the system's default printer, which is looked up only when printing needs it.
    program.PrinterName.clear();
    program.PrinterPaper.clear();
    program.PrinterPortrait = 1;

    // 17.
    league.TotalMoneyAvailable = league.LeagueExpenseMoney = league.TeamPrizeMoney = 0;
    league.PositionDifference = 5;
    league.PrizeRounding = league.PrizesByPosition = league.PrizesAtSplits = 1.0;
    league.PhoneLabel = "PHONE";
}

// Sets both arrays together for indices 0 to 11. Only entry 0 differs from the rest, in line with
// the single session that the full reset sets up.
void ResetSessionStarts() {
    league.SessionStart[0] = -1;
    league.SessionResetClass[0] = 1;
    for (int i = 1; i <= 11; ++i) {
        league.SessionStart[i] = 53;
        league.SessionResetClass[i] = 0;
    }
}

// The order of the titles is a rule for other code: the averages export takes the secretary from
// index 2. Names and name links are cleared as well, so calling this on a filled league drops its
// officers.
void ResetOfficers() {
    static const char* const titles[4] = {"President", "Vice Pres", "Secretary", "Treasurer"};
    for (int k = 0; k < 4; ++k) {
        league.OfficerTable[k].NameIndex = -1;
        league.OfficerTable[k].Name = "TBD";
        league.OfficerTable[k].Title = titles[k];
    }
}
