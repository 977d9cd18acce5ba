// The main window's menu bar MAINFORM_TOPMENU as a table: every entry with its identifier, text, shown
// shortcut, the pop-up it belongs to and its initial state. Separators use up identifiers of their own.
#pragma once

#include <vector>

// The identifiers of the menu's entries, 6000 to 6096 in resource order: pop-ups (Menu...), commands (Cmd...)
// and separators, which use up identifiers of their own.
enum MainMenuId : int {
    MenuFile = 6000,
    CmdNew = 6001,
    CmdOpen = 6002,
    CmdSave = 6003,
    CmdSaveAs = 6004,
    CmdDelete = 6005,
    FileSeparator1 = 6006,
    CmdBackup = 6007,
    CmdRestoreBackup = 6008,
    FileSeparator2 = 6009,
    MenuExport = 6010,
    CmdExportRawScores = 6011,
    MenuExportAverages = 6012,
    CmdExportPlayerAverages = 6013,
    CmdExportPlayerAndSubAverages = 6014,
    CmdExportTeamAverages = 6015,
    FileSeparator3 = 6016,
    CmdExit = 6017,
    MenuEdit = 6018,
    CmdUndo = 6019,
    EditSeparator1 = 6020,
    CmdCut = 6021,
    CmdCopy = 6022,
    CmdPaste = 6023,
    EditSeparator2 = 6024,
    CmdBulletin = 6025,
    CmdWeeklyScores = 6026,
    EditSeparator3 = 6027,
    CmdStatistics = 6028,
    CmdRawScores = 6029,
    MenuSetup = 6030,
    CmdScoringOptions = 6031,
    CmdSplitSeasonOptions = 6032,
    CmdAwardOptions = 6033,
    CmdTeamsAndSubs = 6034,
    CmdCustomAwards = 6035,
    CmdClassifications = 6036,
    CmdLanesAndSchedule = 6037,
    CmdOfficerAndLeagueNames = 6038,
    CmdExtraStatsAndFees = 6039,
    CmdTeamPrizes = 6040,
    CmdBrackets = 6041,
    SetupSeparator1 = 6042,
    CmdNewSeason = 6043,
    SetupSeparator2 = 6044,
    CmdSportInformation = 6045,
    MenuReports = 6046,
    MenuStandingSheet = 6047,
    CmdStandingSheetCondensed = 6048,
    CmdStandingSheetNormal = 6049,
    CmdStandingSheetCustom = 6050,
    CmdStatisticalSummary = 6051,
    MenuResults = 6052,
    CmdSeasonResults = 6053,
    CmdWeeklyResults = 6054,
    CmdRecapSheets = 6055,
    CmdRankings = 6056,
    CmdLeagueOptions = 6057,
    CmdSpecialAwards = 6058,
    CmdTeamRosters = 6059,
    MenuSchedule = 6060,
    CmdSeasonSchedule = 6061,
    CmdRecapDataEntry = 6062,
    CmdAveragesReport = 6063,
    MenuMoney = 6064,
    CmdTreasurerReport = 6065,
    CmdPrizesReport = 6066,
    MenuBracketReports = 6067,
    CmdBracketSummary = 6068,
    CmdBracketDetails = 6069,
    MenuGraphs = 6070,
    CmdGraphRankings = 6071,
    CmdGraphWeeklyResults = 6072,
    CmdGraphToDateResults = 6073,
    MenuOption = 6074,
    CmdAutomaticBackup = 6075,
    CmdToolTips = 6076,
    MenuPrintTo = 6077,
    CmdPrintToScreen = 6078,
    CmdPrintToPrinter = 6079,
    CmdPrintToFile = 6080,
    CmdPrinterSetup = 6081,
    CmdPrinterMargins = 6082,
    CmdAwardPopups = 6083,
    CmdProgramTrace = 6084,
    MenuHelp = 6085,
    CmdHelpContents = 6086,
    CmdHelpSearch = 6087,
    HelpSeparator1 = 6088,
    CmdTutorial = 6089,
    CmdQuestions = 6090,
    HelpSeparator2 = 6091,
    CmdAbout = 6092,
    HelpSeparator3 = 6093,
    HelpSeparator4 = 6094,
    HelpSeparator5 = 6095,
    CmdProgramUpdate = 6096,
};

enum class MenuEntryKind { Popup, Item, Separator };

struct MainMenuEntry {
    int Id = 0;
    int ParentId = 0;  // 0 for the pop-ups of the menu bar itself
    MenuEntryKind Kind = MenuEntryKind::Item;
    const char* Text = "";
    const char* Shortcut = "";  // the shortcut shown after the text; the accelerators are separate
    bool Greyed = false;
    bool Checked = false;
};

// The entries in resource order, one for every identifier from 6000 to 6096.
const std::vector<MainMenuEntry>& MainMenuResource();
// The entry with the identifier, or null.
const MainMenuEntry* FindMainMenuEntry(int id);

// A keyboard accelerator of the main window.
struct MainAccelerator {
    const char* Keys;  // in the portable form "Ctrl+N", "F4", "Shift+F1"
    int CommandId;
};
const std::vector<MainAccelerator>& MainAccelerators();
