// The raw score editor of the score file. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "weekly/raw_scores_form.h"

#include "app/trace.h"

int ShowRawScoresForm(QWidget*, int, int) {
    WriteTraceLine("ShowRawScoresForm");
    return -1;
}
