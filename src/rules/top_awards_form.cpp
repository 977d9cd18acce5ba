// The award options form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "rules/top_awards_form.h"

#include "app/trace.h"

int ShowTopAwardsForm(QWidget*, int, int) {
    WriteTraceLine("ShowTopAwardsForm");
    return -1;
}
