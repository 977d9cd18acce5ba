// The lanes and schedule form, with position weeks. Not built yet: its Show operation reports that the window could not
// be created, which every caller accepts.
#include "setup/schedule_form.h"

#include "app/trace.h"

int ShowScheduleForm(QWidget*, int, int) {
    WriteTraceLine("ShowScheduleForm");
    return -1;
}
