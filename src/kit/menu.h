// A form's menu bar built from its table, every entry numbered in table order from the first identifier
// (pop-ups, items and separators alike; a separator uses up its number), items addressed by identifier,
// and keyboard accelerators that send an item's command.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace kit {

enum MenuItemState : unsigned { MenuEnabled = 0, MenuGreyed = 1, MenuChecked = 8 };

struct MenuEntry {
    // 0 for the pop-ups of the bar, 1 for their items, 2 for the items of a pop-up inside a pop-up, ...
    // An entry followed by a deeper one is a pop-up.
    int Level = 0;
    // The text with "&" before the mnemonic and, after a tab, the shortcut shown; "-" is a separator.
    std::string Text;
    unsigned State = MenuEnabled;
};

class Menu {
public:
    // Builds the bar into owner (which takes ownership of it) from the table.
    Menu(QWidget* owner, const std::vector<MenuEntry>& entries, int firstId = 6000);
    // Removes the bar and its accelerators from the owner.
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    QMenuBar* Bar() const { return m_bar; }
    bool Has(int id) const { return m_actions.count(id) != 0; }
    void SetGreyed(int id, bool greyed);
    void Enable(int id) { SetGreyed(id, false); }
    void Grey(int id) { SetGreyed(id, true); }
    // Sets or clears the check mark; the mark stays whatever the item's enabled state.
    void Check(int id, bool checked);
    bool IsGreyed(int id) const;
    bool IsChecked(int id) const;
    // The item's text as in the table (with "&" and the shown shortcut).
    std::string Text(int id) const;

    // Keys (for example "Ctrl+N", "F1", "Shift+F1") that send the command id while the owner window is active.
    void AddAccelerator(const QKeySequence& keys, int id);
    // Runs the command of an item as its click or accelerator would: nothing happens for a greyed item.
    void Trigger(int id);

    // Receives every command of the menu and its accelerators.
    std::function<void(int id)> OnCommand;

private:
    QAction* Action(int id) const;

    QPointer<QMenuBar> m_bar;
    std::map<int, QAction*> m_actions;
    std::map<int, std::string> m_texts;
    std::map<int, bool> m_checked;
};

}  // namespace kit
