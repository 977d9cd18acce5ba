// The teams and players editor. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/teams_form.h"

#include "app/trace.h"

int ShowTeamsForm(QWidget*, int, int) {
    WriteTraceLine("ShowTeamsForm");
    return -1;
}
