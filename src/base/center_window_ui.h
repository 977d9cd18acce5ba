// Centring a form on the primary screen, as every form of the program that centres itself does, and the layout
// of a form that is a grid over a row of buttons.
#pragma once

#include <vector>

class QWidget;
namespace kit {
class Form;
}

// Moves the window to x = (screen width - window width) / 2 and y = (screen height - (window height +
// caption height)) / 2, each taken as a 16-bit signed value (kit::CentredPosition); outer sizes of the window,
// primary screen. Writes its name to the trace, like every procedure of the program.
void CENTERWINDOW(QWidget* window);

// Sizes a form that is a grid over a row of buttons as it opens, for the main window's height (in pixels; margins in
// designer units): 20 units wider than the grid's full width, at least minimumWidth units wide, and 50 units lower
// than the main window, never larger than the screen's room nor smaller than the form allows; then centres it
// (CENTERWINDOW).
void SizeGridForm(kit::Form* form, int fullGridWidth, int mainWindowHeight, int minimumWidth);

// Lays out a grid over a row of buttons in the client the window gives (pixels; margins in designer units); the
// window keeps the size it has, so a restored window has the size it had and no size hides a button. The grid keeps
// its top and is as wide as the client allows, at most fullGridWidth, and reaches down to 5 units above the row of
// buttons, which stands 10 units above the client's foot: the first button 5 units from the left, the last 75 units
// from the right edge, those between spread evenly by their middles, none beyond the client's right edge.
void LayOutGridForm(QWidget* grid, const std::vector<QWidget*>& buttons, int clientWidth, int clientHeight,
                    int fullGridWidth);
