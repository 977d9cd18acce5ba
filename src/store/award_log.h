// The award log (.DT7): a header line and one line per special award.
#pragma once

#include <string>

// Shows the award pop-up while Award Popups is on.
void ShowAwardPopup(const std::string& text);
// Shows the award and appends "<text> in week <week>." to the log ("(E19) DT7 write"); while a batch is open the
// line is gathered and written with the batch.
void LogSpecialAward(const std::string& text, int week);
// Gathers the award lines logged while it lives and appends them to the log in one write when it ends (a week's
// processing logs hundreds of lines). Batches do not nest.
class AwardLogBatch {
public:
    AwardLogBatch();
    ~AwardLogBatch();
    AwardLogBatch(const AwardLogBatch&) = delete;
    AwardLogBatch& operator=(const AwardLogBatch&) = delete;
};
// Writes the lines gathered so far by the open batch, if any; called before any box that may end the program.
void FlushAwardLog();
// Creates or empties the log and writes its header line naming week, the first week it covers ("(E20) DT7 create").
void StartAwardLog(int week);
// The same for the league's next week, WeeksProcessed + 1.
void StartAwardLog();
