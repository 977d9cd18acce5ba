// The brackets form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "brackets/brackets_form.h"

#include "app/trace.h"

int ShowBracketsForm(QWidget*, int, int) {
    WriteTraceLine("ShowBracketsForm");
    return -1;
}
