// The graph form, for the graph in GraphKind.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowGraphsForm(QWidget* owner, int modal, int userValue);
