// The graph form, for the graph in GraphKind. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "reports/graphs_form.h"

#include "app/trace.h"

int ShowGraphsForm(QWidget*, int, int) {
    WriteTraceLine("ShowGraphsForm");
    return -1;
}
