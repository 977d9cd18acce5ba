// The award log (.DT7): a header line and one line per special award.
#pragma once

#include <string>

// Shows the award pop-up while Award Popups is on.
void ShowAwardPopup(const std::string& text);
// Shows the award and appends "<text> in week <week>." to the log ("(E19) DT7 write").
void LogSpecialAward(const std::string& text, int week);
// Starts a new log with its header line for the week.
void StartAwardLog(int week);
