// What the weekly results form asks of the brackets when a week is processed. The bracket play itself comes
// with the brackets; until then no bracket is ever seeded, so there is nothing to start or play.
#include "brackets/bracket_hooks.h"

#include "app/trace.h"

void StartDueBrackets(int) { WriteTraceLine("StartDueBrackets"); }

void ProcessBracketsForWeek() { WriteTraceLine("ProcessBracketsForWeek"); }
