// Tooltips of every form, kept in one tooltip window that the whole program shares. The window is owned by
// the window that caused its creation and goes with it; the next AddToolTip makes a new one. Tips are at
// most 300 pixels wide and hide after 15 000 ms. Like the other small user-interface helpers these write no
// trace line.
#pragma once

#include <string>

class QWidget;

// Adds or updates the tip of control id of owner (0 = owner itself); text is at most 999 characters.
// The answer: 1 when the tip was added, 0 when its text was updated, 0 when it already had this text
// (then nothing is sent) or the control does not exist.
int AddToolTip(QWidget* owner, int id, const std::string& text);
// Removes the tip; 0 (also when there is no tooltip window).
int RemoveToolTip(QWidget* owner, int id);

namespace kit {

class ToolTipWindow;

// The shared tooltip window, null when none exists.
ToolTipWindow* SharedToolTipWindow();

}  // namespace kit
