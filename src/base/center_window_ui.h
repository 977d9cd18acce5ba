// Centring a form on the primary screen, as every form of the program that centres itself does, and the layout
// of a form that is a grid over a row of buttons.
#pragma once

#include <vector>

class QWidget;

// Moves the window to x = (screen width - window width) / 2 and y = (screen height - (window height +
// caption height)) / 2, each taken as a 16-bit signed value (kit::CentredPosition); outer sizes of the window,
// primary screen. Writes its name to the trace, like every procedure of the program.
void CENTERWINDOW(QWidget* window);

// Lays out a form that is a grid over a row of buttons for the main window's height (sizes in pixels, margins in
// designer units): the grid as wide as the form's client width allows, at most fullGridWidth, from its top to 145
// units above the main window's foot; the form 20 units wider than the grid, at least minimumWidth units, and 50
// units lower than the main window (a window is never made smaller than its client), then centred (CENTERWINDOW),
// unless it is maximised; the buttons in a row 5 units under the grid, the first 5 units from the left, the last 75
// units from the window's right edge, those between spread evenly by their middles.
void LayOutGridForm(QWidget* form, QWidget* grid, const std::vector<QWidget*>& buttons, int clientWidth,
                    int fullGridWidth, int mainWindowHeight, int minimumWidth);
