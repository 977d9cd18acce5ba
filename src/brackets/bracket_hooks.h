// What the weekly results form asks of the brackets when a week is processed.
#pragma once

// Starts the brackets due this week: mode 1 sets them in progress, mode 0 offers to reseed each first.
void StartDueBrackets(int mode);
// Lets every bracket in progress play its rounds of the week just processed.
void ProcessBracketsForWeek();
