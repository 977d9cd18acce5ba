// The setup file (.DT0): the league header, officers, split season, classes, extra statistics, handicap tables,
// lanes, award thresholds, week dates and the optional tail (Peterson, prizes, standing sheet, phone label,
// brackets, award order), as write statements of the text form.
#pragma once

// Reads the setup file into the tables with its side effects; a failure shows "(E09) DT0 read".
void ReadSetupFile();
// Reads the setup file like ReadSetupFile but returns the number of the last failure (0 when it read cleanly)
// instead of showing it. A count outside its table stops the reading with error 9.
int TryReadSetupFile();
// Writes the setup file whole (and the league's sport record); a failure shows "(E10) DT0 write".
void WriteSetupFile();
// Converts an old decimal StatResetOptions (0..2, plus 10 for carry-over) into the bit form in place.
void ConvertStatResetOptions();
// The standing sheet options of a setup file that has none, and of a new league: everything included,
// names on the left.
void ApplyStandingSheetDefaults();
