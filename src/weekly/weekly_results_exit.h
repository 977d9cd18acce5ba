// Leaving the weekly results form: the four buttons and the close box. OK processes the week when every
// team's results are in; Cancel and the close box leave the week to enter as it is.
#pragma once

// 0 OK (exit and process), 1 Cancel, 2 Opponent, 3 print. Returns 0.
int OnWeeklyResultsButton(int index);
// The close box, the system menu's Close and Alt+F4: as Cancel. Returns 0.
int OnWeeklyResultsClose();
