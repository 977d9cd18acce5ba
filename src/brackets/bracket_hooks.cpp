// What the weekly results form asks of the brackets when a week is processed: the due brackets started
// (after the offer to reseed them) and the week played into every bracket in progress.
#include "brackets/bracket_hooks.h"

#include <string>

#include "base/trace.h"
#include "brackets/bracket_play.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"

using namespace bracket;

void StartDueBrackets(int mode) {
    WriteTraceLine("StartDueBrackets");
    for (int b = 1; b <= league.BracketCount && b <= MaxBrackets; ++b) {
        const int start = BracketSetting(b, BracketStartWeek);
        if (start != 0 && start != league.WeeksProcessed + 1) continue;
        if (BracketSetting(b, BracketStatus) != NotStarted) continue;
        if (mode == 1) {
            BracketSetting(b, BracketStatus) = InProgress;
            continue;
        }
        const std::string question = "BRACKET #" + NumberToText(b) + " processing will start this week." + CrLf + CrLf +
                                     "Do you want to update the stats and reseed the bracket before it starts?";
        if (kit::Svc().MessageBox(question, "BRACKET STARTING",
                                  kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal) ==
            kit::IdYes) {
            BracketSetting(b, BracketStatus) = NotSeeded;
            SeedBracket(b);
        }
    }
}

void ProcessBracketsForWeek() {
    WriteTraceLine("ProcessBracketsForWeek");
    if (league.BracketCount <= 0) return;
    BusyCursorOn();
    const int week = league.WeeksProcessed;
    ReadScheduleWeek(week);
    // The rounds played changed settings as well as grids: both files are brought up to date together.
    if (PlayWeekIntoBrackets(week)) SaveBracketSettings();
    ReadSessionStatistics(league.CurrentSession);
    BusyCursorOff();
}
