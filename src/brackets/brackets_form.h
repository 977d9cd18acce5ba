// The brackets form: settings and match grids of the league's brackets.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowBracketsForm(QWidget* owner, int modal, int userValue);
