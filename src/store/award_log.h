// The award log (.DT7): a header line and one line per special award.
#pragma once

#include <string>

// Shows the award pop-up while Award Popups is on.
void ShowAwardPopup(const std::string& text);
// Shows the award and appends "<text> in week <week>." to the log ("(E19) DT7 write").
void LogSpecialAward(const std::string& text, int week);
// Creates or empties the log and writes its header line naming week, the first week it covers ("(E20) DT7 create").
void StartAwardLog(int week);
// The same for the league's next week, WeeksProcessed + 1.
void StartAwardLog();
