/*
 * Passes each status text to the installed hook and drops it while none is set.
 */
#include "store/status_text.h"

std::function<void(const std::string&)> StatusTextHook;

void ShowStatusText(const std::string& text) {
    if (StatusTextHook) StatusTextHook(text);
}
