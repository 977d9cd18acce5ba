// The sports information editor. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/sports_form.h"

#include "app/trace.h"

int ShowSportsForm(QWidget*, int, int) {
    WriteTraceLine("ShowSportsForm");
    return -1;
}
