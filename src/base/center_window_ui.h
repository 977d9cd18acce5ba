// Centring a form on the primary screen, as every form of the program that centres itself does.
#pragma once

class QWidget;

// Moves the window to x = (screen width - window width) / 2 and y = (screen height - (window height +
// caption height)) / 2, each taken as a 16-bit signed value (kit::CentredPosition); outer sizes of the window,
// primary screen. Writes its name to the trace, like every procedure of the program.
void CENTERWINDOW(QWidget* window);
