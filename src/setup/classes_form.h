// The classifications form.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowClassesForm(QWidget* owner, int modal, int userValue);
