// The split-season form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "rules/split_season_form.h"

#include "app/trace.h"

int ShowSplitSeasonForm(QWidget*, int, int) {
    WriteTraceLine("ShowSplitSeasonForm");
    return -1;
}
