// The scoring options form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "rules/scoring_form.h"

#include "app/trace.h"

int ShowScoringForm(QWidget*, int, int) {
    WriteTraceLine("ShowScoringForm");
    return -1;
}
