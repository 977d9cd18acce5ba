// The statistics editor of the current session.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowStatEditorForm(QWidget* owner, int modal, int userValue);
