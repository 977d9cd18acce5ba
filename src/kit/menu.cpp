// Menu bar from a table, with items addressed by identifier.
#include "kit/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

#include "kit/font_string.h"
#include "kit/qt_text.h"

namespace kit {

Menu::Menu(QWidget* owner, const std::vector<MenuEntry>& entries, int firstId) : m_bar(new QMenuBar(owner)) {
    // The bar's texts are Windows-1252.
    SetUnshaped(m_bar);
    // The pop-up open at each level; level 0 adds to the bar itself.
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        const int id = firstId + static_cast<int>(i);
        open.resize(static_cast<std::size_t>(std::max(entry.Level, 0)));
        QMenu* parent = open.empty() ? nullptr : open.back();
        if (entry.Text == "-") {
            if (parent) parent->addSeparator();
            continue;
        }
        const bool isPopup = i + 1 < entries.size() && entries[i + 1].Level > entry.Level;
        const QString text = ToQt(entry.Text);
        QAction* action = nullptr;
        if (isPopup) {
            QMenu* popup = parent ? parent->addMenu(text) : m_bar->addMenu(text);
            open.push_back(popup);
            action = popup->menuAction();
        } else {
            action = parent ? parent->addAction(text) : m_bar->addAction(text);
            QObject::connect(action, &QAction::triggered, m_bar, [this, id] {
                // Qt toggles a checkable item by itself; the program alone decides the mark.
                Action(id)->setChecked(m_checked[id]);
                if (OnCommand) OnCommand(id);
            });
        }
        m_actions[id] = action;
        m_texts[id] = entry.Text;
        m_checked[id] = false;
        if (entry.State & MenuGreyed) action->setEnabled(false);
        if (entry.State & MenuChecked) Check(id, true);
    }
}

Menu::~Menu() {
    delete m_bar.data();
}

QAction* Menu::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void Menu::SetGreyed(int id, bool greyed) {
    if (QAction* action = Action(id)) action->setEnabled(!greyed);
}

void Menu::Check(int id, bool checked) {
    QAction* action = Action(id);
    if (!action) return;
    m_checked[id] = checked;
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
}

bool Menu::IsGreyed(int id) const {
    const QAction* action = Action(id);
    return action && !action->isEnabled();
}

bool Menu::IsChecked(int id) const {
    const auto found = m_checked.find(id);
    return found != m_checked.end() && found->second;
}

std::string Menu::Text(int id) const {
    const auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

void Menu::AddAccelerator(const QKeySequence& keys, int id) {
    // The accelerator belongs to the bar, so it goes with the menu; it acts in the owner's whole window.
    auto* shortcut = new QShortcut(keys, m_bar);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, m_bar, [this, id] { Trigger(id); });
}

void Menu::Trigger(int id) {
    // An accelerator of a greyed item sends nothing, as a click on it does nothing.
    if (Has(id) && IsGreyed(id)) return;
    if (OnCommand) OnCommand(id);
}

}  // namespace kit
