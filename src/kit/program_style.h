// The program's widget style.
#pragma once

#include <QProxyStyle>

namespace kit {

// The platform's own style, with one difference in how it works, none in how it looks: the arrows of a menu
// bar's or a tool bar's extension button, two of Qt's built-in images, are read as PNG straight away. Qt reads
// them through the image-format plugins as the bar is made, loading every plugin installed (a few milliseconds,
// the first menu bar of the run pays them) to ask each whether it knows the file, before its own PNG reader.
// They are the same images.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* platformStyle) : QProxyStyle(platformStyle) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes ProgramStyle, over a new copy of the style Qt chose for this desktop, the application's style. Called
// once the application object is made, before the first window.
void InstallProgramStyle();

}  // namespace kit
