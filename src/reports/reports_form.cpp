// The report form, for the report in ReportType. Not built yet: its Show operation reports that the window could not be
// created, which every caller accepts.
#include "reports/reports_form.h"

#include "app/trace.h"

int ShowReportsForm(QWidget*, int, int) {
    WriteTraceLine("ShowReportsForm");
    return -1;
}
