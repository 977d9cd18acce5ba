// The program's widget style.
#pragma once

#include <QProxyStyle>

namespace kit {

// The platform's own style, with one difference in how it reads two of Qt's built-in images: the arrows of
// a menu bar's or a tool bar's extension button. Qt reads them as the bar is made, through the image-format
// plugins, loading every plugin installed (a few milliseconds, the first menu bar of the run pays them) to ask
// each whether it knows the file, before its own PNG reader. Here they are read as PNG straight away, and only
// when first drawn: the button is hidden unless the bar is too narrow for its contents. They are the same
// images.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* platformStyle) : QProxyStyle(platformStyle) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes ProgramStyle, over a new copy of the style Qt chose for this desktop, the application's style. Called
// once the application object is made, before the first window.
void InstallProgramStyle();

}  // namespace kit
