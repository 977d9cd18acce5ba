// The extra statistics and fees form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/extra_stats_form.h"

#include "app/trace.h"

int ShowExtraStatsForm(QWidget*, int, int) {
    WriteTraceLine("ShowExtraStatsForm");
    return -1;
}
