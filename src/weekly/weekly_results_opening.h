// Opening the weekly results form on the week to enter: the session change of a split season, the pairings of
// a position week, the grid and lists, and one load of every team of the week.
#pragma once

// Runs while the form is created, after its controls exist (the form has installed its view). Returns 0.
int InitWeeklyResultsForm();
