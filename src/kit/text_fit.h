// Places that show their texts whole: a designer place is the least a control gets. Labels, check boxes,
// options, buttons, lists and group boxes (for their titles) are widened, in the font they really use, where their text
// would be cut; a grid is widened into the free room beside it until its columns show without scrolling; a tab control
// grows to hold its pages.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace kit {

// Turns the fitting of forms to their texts off and on (on at the start); with it off, a form keeps the designer's
// places, for comparing them with the fitted ones.
void SetFittingToTexts(bool on);
bool FittingToTexts();

// The shown text of a caption with "&" mnemonic marks: "&&" reads "&", a single "&" is not shown.
QString WithoutMnemonics(const QString& text);
// The width a control's text needs, and how much of it its place lacks (0 when nothing is cut); controls
// without a measured text lack nothing.
int TextWidthLacking(const QWidget* control);
// Widens a control whose text would be cut (a label also grows to one line's height, a list to its widest item, a
// tab control to hold its pages whole); true when it moved.
bool FitControlToText(QWidget* control);
// Widens a grid into the free room on its right, up to its parent's edge and the first control beside it.
void FitGridWidth(QWidget* grid);

// Keeps the designer's layout readable once controls were widened: sibling controls that did not overlap at their
// places before (the same order as controls) and do now are set apart (the later one on a shared row moves
// right, otherwise the lower one moves down, carrying the controls to its right or below along), and a group box
// grows around the controls that stood inside it, never closer to its frame than they stood (on the right, not
// closer than they stood on the left either).
void KeepApart(const std::vector<QWidget*>& controls, const std::vector<QRect>& before);

}  // namespace kit
