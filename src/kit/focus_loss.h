// What a control does when the focus leaves it, kept where its form can also run it without a focus change: a
// form runs it for the focused control when it settles the edits before an action.
#pragma once

#include <functional>

class QWidget;

namespace kit {

// Runs handler whenever control loses the focus.
void OnFocusLost(QWidget* control, std::function<void()> handler);
// Runs what control does on a focus loss, as if the focus had just left it.
void RunFocusLost(QWidget* control);

}  // namespace kit
