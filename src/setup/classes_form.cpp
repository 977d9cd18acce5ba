// The classifications form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/classes_form.h"

#include "app/trace.h"

int ShowClassesForm(QWidget*, int, int) {
    WriteTraceLine("ShowClassesForm");
    return -1;
}
