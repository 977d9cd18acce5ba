// The main window's menu bar and accelerators.
#include "app/main_menu_resource.h"

namespace {

// Describes the main window's menu bar as data: a flat table in which each entry names its pop-up
// by identifier, so nesting comes from ParentId and not from the layout of the list. The table is
// built once, on first use, and handed out by reference; the lookup scans that same table.
// InitialMainMenuStates takes its starting greyed and checked flags from here, and later changes
// go into its own map, so these entries stay as they were built. The keyboard accelerators form a
// second table, tied to the first only through the command identifiers.
constexpr MenuEntryKind P = MenuEntryKind::Popup;
constexpr MenuEntryKind I = MenuEntryKind::Item;
constexpr MenuEntryKind S = MenuEntryKind::Separator;
// Names the sixth field of an entry, so that a row ending in Grey reads as a command that starts
// out disabled. Rows without it fall back on the struct's default, which is enabled and unchecked.
constexpr bool Grey = true;

// Each row fills MainMenuEntry by position: identifier, parent, kind, text, shortcut, greyed,
// checked. A later field can only be reached by writing the earlier ones, which is why a greyed
// command without a shortcut carries an empty string, and a command that starts checked carries an
// empty string and false before its true. Reordering the struct's fields would therefore shift the
// meaning of the rows.
std::vector<MainMenuEntry> BuildMainMenu() {
    // Keep a pop-up ahead of its own entries and the rows in identifier order, as the header
    // promises. Nesting can go deeper than one level: Players, 6013, hangs under Averages, 6012,
    // which hangs under Export, 6010, which hangs under File, 6000, whose parent 0 marks the menu
    // bar.
    return {
        {MenuFile, 0, P, "&File"},
        {CmdNew, MenuFile, I, "&New", "Ctrl+N"},
        {CmdOpen, MenuFile, I, "&Open", "Ctrl+O"},
        {CmdSave, MenuFile, I, "&Save", "Ctrl+S", Grey},
        {CmdSaveAs, MenuFile, I, "Save &As", "", Grey},
        {CmdDelete, MenuFile, I, "&Delete", "Ctrl+D"},
        {FileSeparator1, MenuFile, S},
        {CmdBackup, MenuFile, I, "&Backup", "Ctrl+B"},
        {CmdRestoreBackup, MenuFile, I, "&Restore Backup", "Ctrl+R"},
        {FileSeparator2, MenuFile, S},
        {MenuExport, MenuFile, P, "&Export"},
        {CmdExportRawScores, MenuExport, I, "&Raw Scores", "", Grey},
        {MenuExportAverages, MenuExport, P, "&Averages..."},
        {CmdExportPlayerAverages, MenuExportAverages, I, "&1. Players", "", Grey},
        {CmdExportPlayerAndSubAverages, MenuExportAverages, I, "&2. Players and Subs", "", Grey},
        {CmdExportTeamAverages, MenuExportAverages, I, "&3. Teams", "", Grey},
        {FileSeparator3, MenuFile, S},
        {CmdExit, MenuFile, I, "E&xit", "Alt+F4"},
        {MenuEdit, 0, P, "&Edit"},
        {CmdUndo, MenuEdit, I, "&Undo", "Ctrl+Z"},
        {EditSeparator1, MenuEdit, S},
        {CmdCut, MenuEdit, I, "Cu&t", "Ctrl+X"},
        {CmdCopy, MenuEdit, I, "&Copy", "Ctrl+C"},
        {CmdPaste, MenuEdit, I, "&Paste", "Ctrl+V"},
        {EditSeparator2, MenuEdit, S},
        {CmdBulletin, MenuEdit, I, "&Bulletin"},
        {CmdWeeklyScores, MenuEdit, I, "&Weekly Scores", "Ctrl+W", Grey},
        {EditSeparator3, MenuEdit, S},
        {CmdStatistics, MenuEdit, I, "Statistics", "", Grey},
        {CmdRawScores, MenuEdit, I, "Raw Scores", "", Grey},
        {MenuSetup, 0, P, "&Setup"},
        {CmdScoringOptions, MenuSetup, I, "&Scoring Options", "", Grey},
        {CmdSplitSeasonOptions, MenuSetup, I, "S&plit Season Options", "", Grey},
        {CmdAwardOptions, MenuSetup, I, "&Award Options", "", Grey},
        {CmdTeamsAndSubs, MenuSetup, I, "&Teams and Subs", "", Grey},
        {CmdCustomAwards, MenuSetup, I, "C&ustomized Special Awards", "", Grey},
        {CmdClassifications, MenuSetup, I, "&Classifications", "", Grey},
        {CmdLanesAndSchedule, MenuSetup, I, "&Lanes and Schedule", "", Grey},
        {CmdOfficerAndLeagueNames, MenuSetup, I, "&Officer and League Names", "", Grey},
        {CmdExtraStatsAndFees, MenuSetup, I, "&Extra Statistics and Fees", "", Grey},
        {CmdTeamPrizes, MenuSetup, I, "Team Pri&zes"},
        {CmdBrackets, MenuSetup, I, "Brac&kets"},
        {SetupSeparator1, MenuSetup, S},
        {CmdNewSeason, MenuSetup, I, "New Season", "", Grey},
        {SetupSeparator2, MenuSetup, S},
        {CmdSportInformation, MenuSetup, I, "Sport Information"},
        {MenuReports, 0, P, "&Reports"},
        {MenuStandingSheet, MenuReports, P, "&1 Standing Sheet..."},
        {CmdStandingSheetCondensed, MenuStandingSheet, I, "&Condensed", "", Grey},
        {CmdStandingSheetNormal, MenuStandingSheet, I, "&Normal", "", Grey},
        {CmdStandingSheetCustom, MenuStandingSheet, I, "C&ustom", "", Grey},
        {CmdStatisticalSummary, MenuReports, I, "&2 Statistical Summary", "", Grey},
        {MenuResults, MenuReports, P, "&3 Results..."},
        {CmdSeasonResults, MenuResults, I, "&Season", "", Grey},
        {CmdWeeklyResults, MenuResults, I, "&Weekly", "", Grey},
        {CmdRecapSheets, MenuResults, I, "&Recap Sheets", "", Grey},
        {CmdRankings, MenuReports, I, "&4 Rankings", "", Grey},
        {CmdLeagueOptions, MenuReports, I, "&5 League Options", "", Grey},
        {CmdSpecialAwards, MenuReports, I, "&6 Special Awards", "", Grey},
        {CmdTeamRosters, MenuReports, I, "&7 Team Rosters", "", Grey},
        {MenuSchedule, MenuReports, P, "&8 Schedule..."},
        {CmdSeasonSchedule, MenuSchedule, I, "&Season", "", Grey},
        {CmdRecapDataEntry, MenuSchedule, I, "&Recap Data Entry", "", Grey},
        {CmdAveragesReport, MenuReports, I, "&9 Averages", "", Grey},
        {MenuMoney, MenuReports, P, "&0 Money..."},
        {CmdTreasurerReport, MenuMoney, I, "&Treasurer", "", Grey},
        {CmdPrizesReport, MenuMoney, I, "&Prizes", "", Grey},
        {MenuBracketReports, MenuReports, P, "&B Brackets..."},
        {CmdBracketSummary, MenuBracketReports, I, "&Summary"},
        {CmdBracketDetails, MenuBracketReports, I, "&Details"},
        {MenuGraphs, 0, P, "&Graphs"},
        {CmdGraphRankings, MenuGraphs, I, "&1 Statistical Rankings"},
        {CmdGraphWeeklyResults, MenuGraphs, I, "&2 Weekly Results"},
        {CmdGraphToDateResults, MenuGraphs, I, "&3 To Date Results"},
        {MenuOption, 0, P, "&Option"},
        {CmdAutomaticBackup, MenuOption, I, "&Automatic Backup", "", false, true},
        {CmdToolTips, MenuOption, I, "&Tool Tips", "", false, true},
        {MenuPrintTo, MenuOption, P, "&Print To..."},
        {CmdPrintToScreen, MenuPrintTo, I, "&Screen", "", false, true},
        {CmdPrintToPrinter, MenuPrintTo, I, "&Printer"},
        {CmdPrintToFile, MenuPrintTo, I, "&PrintToFile"},
        {CmdPrinterSetup, MenuOption, I, "Printer &Setup", "", Grey},
        {CmdPrinterMargins, MenuOption, I, "Printer &Margins"},
        {CmdAwardPopups, MenuOption, I, "A&ward Popups", "", false, true},
        {CmdProgramTrace, MenuOption, I, "P&rogram Trace"},
        {MenuHelp, 0, P, "&Help"},
        {CmdHelpContents, MenuHelp, I, "&Contents", "F1"},
        {CmdHelpSearch, MenuHelp, I, "&Search", "Shift+F1"},
        {HelpSeparator1, MenuHelp, S},
        {CmdTutorial, MenuHelp, I, "Tutorial"},
        {CmdQuestions, MenuHelp, I, "&Frequently Asked Questions", "Ctrl+Q"},
        {HelpSeparator2, MenuHelp, S},
        {CmdAbout, MenuHelp, I, "&About The Scorewarden", "Ctrl+A"},
        {HelpSeparator3, MenuHelp, S},
        {HelpSeparator4, MenuHelp, S},
        {HelpSeparator5, MenuHelp, S},
        {CmdProgramUpdate, MenuHelp, I, "Check for Program &Update"},
    };
}

}  // namespace

// Callers share a single table, so the reference, and pointers to its entries, stay good until the
// program shuts down.
const std::vector<MainMenuEntry>& MainMenuResource() {
    // A local static is filled at the first call, so code that runs during start-up can ask for
    // the table without depending on the order in which source files are initialised.
    static const std::vector<MainMenuEntry> entries = BuildMainMenu();
    return entries;
}

// Searches from the top and stops at the first match, so identifiers have to be unique for each
// entry to be reachable. Pop-ups and separators are found as well as commands; callers that want a
// command must check Kind. The parent value 0 belongs to no entry, so a walk up through ParentId
// ends with null once it has passed the menu bar's pop-up.
const MainMenuEntry* FindMainMenuEntry(int id) {
    for (const MainMenuEntry& entry : MainMenuResource()) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

// These bindings are independent of the Shortcut texts, which are only shown. Exit, for one, shows
// Alt+F4 in the menu while the key listed here is F4, so a changed shortcut has to be edited in
// both tables. A binding carries no greyed state either: Ctrl+S is listed although Save starts out
// greyed.
const std::vector<MainAccelerator>& MainAccelerators() {
    static const std::vector<MainAccelerator> accelerators = {
        {"Ctrl+N", CmdNew},      {"Ctrl+O", CmdOpen},          {"Ctrl+S", CmdSave},      {"Ctrl+D", CmdDelete},
        {"Ctrl+B", CmdBackup},   {"Ctrl+R", CmdRestoreBackup}, {"F4", CmdExit},          {"Ctrl+Z", CmdUndo},
        {"Ctrl+X", CmdCut},      {"Ctrl+C", CmdCopy},          {"Ctrl+V", CmdPaste},     {"Ctrl+W", CmdWeeklyScores},
        {"F1", CmdHelpContents}, {"Shift+F1", CmdHelpSearch},  {"Ctrl+Q", CmdQuestions}, {"Ctrl+A", CmdAbout},
    };
    return accelerators;
}
