// The customised special awards form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "rules/custom_awards_form.h"

#include "app/trace.h"

int ShowCustomAwardsForm(QWidget*, int, int) {
    WriteTraceLine("ShowCustomAwardsForm");
    return -1;
}
