// The program's widget style.
#pragma once

#include <QProxyStyle>

namespace kit {

// The platform's own style, with two differences in how it works, none in how it looks.
// - The arrows of a menu bar's or a tool bar's extension button, two of Qt's built-in images: Qt reads them as
//   the bar is made, through the image-format plugins, loading every plugin installed (a few milliseconds, the
//   first menu bar of the run pays them) to ask each whether it knows the file, before its own PNG reader. Here
//   they are read as PNG straight away, and only when first drawn: the button is hidden unless the bar is too
//   narrow for its contents. They are the same images.
// - A wide column header of the Fusion style is drawn as narrower pieces side by side. Fusion draws a section's
//   top edge as a translucent line, and Qt's painter hands a line of 96 pixels or more to a pool of painting
//   threads, which the first such header starts and waits for (about 2 ms at start-up, and their teardown at
//   the exit). A horizontal section is the same in every pixel column but its last, so the pieces give the
//   same pixels.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* platformStyle) : QProxyStyle(platformStyle) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Makes ProgramStyle, over a new copy of the style Qt chose for this desktop, the application's style. Called
// once the application object is made, before the first window.
void InstallProgramStyle();

}  // namespace kit
