// The team prize money form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "rules/team_prizes_form.h"

#include "app/trace.h"

int ShowTeamPrizesForm(QWidget*, int, int) {
    WriteTraceLine("ShowTeamPrizesForm");
    return -1;
}
