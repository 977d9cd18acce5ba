// The league and officer names form.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowNamesForm(QWidget* owner, int modal, int userValue);
