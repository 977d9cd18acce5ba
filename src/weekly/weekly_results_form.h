// The weekly results form: entry and processing of the week WeeksProcessed + 1.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowWeeklyResultsForm(QWidget* owner, int modal, int userValue);
