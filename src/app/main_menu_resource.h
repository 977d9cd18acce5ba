// The main window's menu bar MAINFORM_TOPMENU as a table: every entry with its identifier, text, shown
// shortcut, the pop-up it belongs to and its initial state. Separators use up identifiers of their own.
#pragma once

#include <vector>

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
