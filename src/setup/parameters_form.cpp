// The league parameters form. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "setup/parameters_form.h"

#include "app/trace.h"

int ShowParametersForm(QWidget*, int, int) {
    WriteTraceLine("ShowParametersForm");
    return -1;
}
