// What a control does when the focus leaves it, kept where its form can also run it without a focus change: a
// form runs it for the focused control when it settles the edits before an action.
//
// Only the user leaving a control runs it. A message box (or any modal window put up over the control's window)
// takes the focus while it is up and gives it back when it closes: neither is the user leaving a control, so a
// refusal's box never runs the check of the control it took the focus from. Nor does a focus change that a check
// itself brings about while it runs.
#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace kit {

// Runs handler whenever control loses the focus to another control (see above). A control that holds others (a grid
// and its cell editor) loses it when the focus leaves it and everything inside it, never as the focus moves within.
void OnFocusLost(QWidget* control, std::function<void()> handler);
// Runs what control does on a focus loss, as if the focus had just left it.
void RunFocusLost(QWidget* control);
// True when event is control's focus loss to a modal window put up over control's own window (a message box):
// the focus comes back to control when that window closes.
bool FocusTakenByBox(const QWidget* control, const QEvent* event);

}  // namespace kit
