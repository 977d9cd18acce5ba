// Busy cursor and plain message box through the installed services.
#include "kit/cursor_and_message.h"

#include "kit/services.h"

void BusyCursorOn() {
    kit::Svc().SetBusyCursor(true);
}

void BusyCursorOff() {
    kit::Svc().SetBusyCursor(false);
}

void ShowMessage(const std::string& text) {
    kit::Svc().MessageBox(text, "", kit::MbOk | kit::MbTaskModal);
}

void ShowInformation(const std::string& text, const std::string& caption) {
    kit::Svc().MessageBox(text, caption, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
}
