// Printing of the weekly results form: data-entry forms of the week to enter and recap sheets of a past week.
// Printing needs the print device and the screen capture, which the program does not have yet: both
// operations write their trace line and print nothing.
#pragma once

// Data-entry forms of the week to enter; team is passed on to the grid set-up.
void PrintEntryForms(int team);
// The results of the week on show.
void PrintResultsForms(int team);
