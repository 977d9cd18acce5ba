// The hourglass around long work and the plain message and information boxes, callable from core code and forms alike.
// Like the other small user-interface helpers they write no trace line.
#pragma once

#include <string>

// Shows the wait cursor. There is no nesting count: one BusyCursorOff ends any number of BusyCursorOn.
void BusyCursorOn();
// Gives the normal cursor back.
void BusyCursorOff();
// A task-modal box with the text, an OK button only, no icon and an empty caption.
void ShowMessage(const std::string& text);
// A task-modal information box with the text, the caption and an OK button.
void ShowInformation(const std::string& text, const std::string& caption);
