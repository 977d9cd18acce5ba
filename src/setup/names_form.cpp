// The league and officer names form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/names_form.h"

#include "app/trace.h"

int ShowNamesForm(QWidget*, int, int) {
    WriteTraceLine("ShowNamesForm");
    return -1;
}
