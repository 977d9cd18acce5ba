// The report form, for the report in ReportType.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowReportsForm(QWidget* owner, int modal, int userValue);
