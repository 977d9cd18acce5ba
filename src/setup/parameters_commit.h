// Building a new league from the six values of the league parameters form: its size, teams, substitutes,
// schedule and lanes, then saving and opening it again.
#pragma once

#include "kit/form_values.h"

// The text of the box that tells the user what to set up next.
extern const char* const CompletingSetupText;
extern const char* const CompletingSetupCaption;

// Stores the rows' values and limits as the league's size and empties the name and roster tables.
void StoreParameterValues(const kit::FormValues& rows);
// Builds the teams and substitutes (moving the progress), the schedule and the lanes, saves all league files,
// opens the league again and refills the standings.
void BuildLeagueFromParameters();
