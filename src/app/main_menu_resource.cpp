// The main window's menu bar and accelerators.
#include "app/main_menu_resource.h"

namespace {

constexpr MenuEntryKind P = MenuEntryKind::Popup;
constexpr MenuEntryKind I = MenuEntryKind::Item;
constexpr MenuEntryKind S = MenuEntryKind::Separator;
constexpr bool Grey = true;

std::vector<MainMenuEntry> BuildMainMenu() {
    return {
        {6000, 0, P, "&File"},
        {6001, 6000, I, "&New", "Ctrl+N"},
        {6002, 6000, I, "&Open", "Ctrl+O"},
        {6003, 6000, I, "&Save", "Ctrl+S", Grey},
        {6004, 6000, I, "Save &As", "", Grey},
        {6005, 6000, I, "&Delete", "Ctrl+D"},
        {6006, 6000, S},
        {6007, 6000, I, "&Backup", "Ctrl+B"},
        {6008, 6000, I, "&Restore Backup", "Ctrl+R"},
        {6009, 6000, S},
        {6010, 6000, P, "&Export"},
        {6011, 6010, I, "&Raw Scores", "", Grey},
        {6012, 6010, P, "&Averages..."},
        {6013, 6012, I, "&1. Players", "", Grey},
        {6014, 6012, I, "&2. Players and Subs", "", Grey},
        {6015, 6012, I, "&3. Teams", "", Grey},
        {6016, 6000, S},
        {6017, 6000, I, "E&xit", "Alt+F4"},
        {6018, 0, P, "&Edit"},
        {6019, 6018, I, "&Undo", "Ctrl+Z"},
        {6020, 6018, S},
        {6021, 6018, I, "Cu&t", "Ctrl+X"},
        {6022, 6018, I, "&Copy", "Ctrl+C"},
        {6023, 6018, I, "&Paste", "Ctrl+V"},
        {6024, 6018, S},
        {6025, 6018, I, "&Bulletin"},
        {6026, 6018, I, "&Weekly Scores", "Ctrl+W", Grey},
        {6027, 6018, S},
        {6028, 6018, I, "Statistics", "", Grey},
        {6029, 6018, I, "Raw Scores", "", Grey},
        {6030, 0, P, "&Setup"},
        {6031, 6030, I, "&Scoring Options", "", Grey},
        {6032, 6030, I, "S&plit Season Options", "", Grey},
        {6033, 6030, I, "&Award Options", "", Grey},
        {6034, 6030, I, "&Teams and Subs", "", Grey},
        {6035, 6030, I, "C&ustomized Special Awards", "", Grey},
        {6036, 6030, I, "&Classifications", "", Grey},
        {6037, 6030, I, "&Lanes and Schedule", "", Grey},
        {6038, 6030, I, "&Officer and League Names", "", Grey},
        {6039, 6030, I, "&Extra Statistics and Fees", "", Grey},
        {6040, 6030, I, "Team Pri&zes"},
        {6041, 6030, I, "Brac&kets"},
        {6042, 6030, S},
        {6043, 6030, I, "New Season", "", Grey},
        {6044, 6030, S},
        {6045, 6030, I, "Sport Information"},
        {6046, 0, P, "&Reports"},
        {6047, 6046, P, "&1 Standing Sheet..."},
        {6048, 6047, I, "&Condensed", "", Grey},
        {6049, 6047, I, "&Normal", "", Grey},
        {6050, 6047, I, "C&ustom", "", Grey},
        {6051, 6046, I, "&2 Statistical Summary", "", Grey},
        {6052, 6046, P, "&3 Results..."},
        {6053, 6052, I, "&Season", "", Grey},
        {6054, 6052, I, "&Weekly", "", Grey},
        {6055, 6052, I, "&Recap Sheets", "", Grey},
        {6056, 6046, I, "&4 Rankings", "", Grey},
        {6057, 6046, I, "&5 League Options", "", Grey},
        {6058, 6046, I, "&6 Special Awards", "", Grey},
        {6059, 6046, I, "&7 Team Rosters", "", Grey},
        {6060, 6046, P, "&8 Schedule..."},
        {6061, 6060, I, "&Season", "", Grey},
        {6062, 6060, I, "&Recap Data Entry", "", Grey},
        {6063, 6046, I, "&9 Averages", "", Grey},
        {6064, 6046, P, "&0 Money..."},
        {6065, 6064, I, "&Treasurer", "", Grey},
        {6066, 6064, I, "&Prizes", "", Grey},
        {6067, 6046, P, "&B Brackets..."},
        {6068, 6067, I, "&Summary"},
        {6069, 6067, I, "&Details"},
        {6070, 0, P, "&Graphs"},
        {6071, 6070, I, "&1 Statistical Rankings"},
        {6072, 6070, I, "&2 Weekly Results"},
        {6073, 6070, I, "&3 To Date Results"},
        {6074, 0, P, "&Option"},
        {6075, 6074, I, "&Automatic Backup", "", false, true},
        {6076, 6074, I, "&Tool Tips", "", false, true},
        {6077, 6074, P, "&Print To..."},
        {6078, 6077, I, "&Screen", "", false, true},
        {6079, 6077, I, "&Printer"},
        {6080, 6077, I, "&PrintToFile"},
        {6081, 6074, I, "Printer &Setup", "", Grey},
        {6082, 6074, I, "Printer &Margins"},
        {6083, 6074, I, "A&ward Popups", "", false, true},
        {6084, 6074, I, "P&rogram Trace"},
        {6085, 0, P, "&Help"},
        {6086, 6085, I, "&Contents", "F1"},
        {6087, 6085, I, "&Search", "Shift+F1"},
        {6088, 6085, S},
        {6089, 6085, I, "Tutorial"},
        {6090, 6085, I, "&Frequently Asked Questions", "Ctrl+Q"},
        {6091, 6085, S},
        {6092, 6085, I, "&About The Scorewarden", "Ctrl+A"},
        {6093, 6085, S},
        {6094, 6085, S},
        {6095, 6085, S},
        {6096, 6085, I, "Check for Program &Update"},
    };
}

}  // namespace

const std::vector<MainMenuEntry>& MainMenuResource() {
    static const std::vector<MainMenuEntry> entries = BuildMainMenu();
    return entries;
}

const MainMenuEntry* FindMainMenuEntry(int id) {
    for (const MainMenuEntry& entry : MainMenuResource()) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

const std::vector<MainAccelerator>& MainAccelerators() {
    static const std::vector<MainAccelerator> accelerators = {
        {"Ctrl+N", 6001}, {"Ctrl+O", 6002},   {"Ctrl+S", 6003}, {"Ctrl+D", 6005}, {"Ctrl+B", 6007}, {"Ctrl+R", 6008},
        {"F4", 6017},     {"Ctrl+Z", 6019},   {"Ctrl+X", 6021}, {"Ctrl+C", 6022}, {"Ctrl+V", 6023}, {"Ctrl+W", 6026},
        {"F1", 6086},     {"Shift+F1", 6087}, {"Ctrl+Q", 6090}, {"Ctrl+A", 6092},
    };
    return accelerators;
}
