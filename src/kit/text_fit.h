// Places that show their texts whole: a designer place is the least a control gets. Labels, check boxes,
// options and buttons are widened, in the font they really use, where their text would be cut; a grid is
// widened into the free room beside it until its columns show without scrolling.
#pragma once

#include <QString>

class QWidget;

namespace kit {

// The shown text of a caption with "&" mnemonic marks: "&&" reads "&", a single "&" is not shown.
QString WithoutMnemonics(const QString& text);
// The width a control's text needs, and how much of it its place lacks (0 when nothing is cut); controls
// without a measured text lack nothing.
int TextWidthLacking(const QWidget* control);
// Widens a control whose text would be cut (a label also grows to one line's height); true when it moved.
bool FitControlToText(QWidget* control);
// Widens a grid into the free room on its right, up to its parent's edge and the first control beside it.
void FitGridWidth(QWidget* grid);

}  // namespace kit
