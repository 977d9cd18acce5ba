// The league parameters form: the size, sport and limits of a league, shown after File > New.
#pragma once

class QWidget;

// Runs the form for (owner, modal, user value); its close value, or -1 when it could not be created.
int ShowParametersForm(QWidget* owner, int modal, int userValue);
