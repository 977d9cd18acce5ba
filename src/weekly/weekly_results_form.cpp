// The weekly results form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "weekly/weekly_results_form.h"

#include "app/trace.h"

int ShowWeeklyResultsForm(QWidget*, int, int) {
    WriteTraceLine("ShowWeeklyResultsForm");
    return -1;
}
