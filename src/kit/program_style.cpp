// The program's widget style.
#include "kit/program_style.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QStyleFactory>

#include <initializer_list>

namespace kit {
namespace {

// The icon of Qt's built-in images <stem>-<size>.png; a null icon when this Qt has no such images, and the
// platform's style then makes the icon as usual.
QIcon BuiltInIcon(const char* stem, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                 .arg(QLatin1StringView(stem))
                                 .arg(size);
        if (!QFile::exists(file)) return {};
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    QIcon builtIn;
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::layoutDirection() == Qt::RightToLeft;
        builtIn = BuiltInIcon(rightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32});
    } else if (icon == SP_ToolBarVerticalExtensionButton) {
        builtIn = BuiltInIcon("toolbar-ext-v", {5, 10, 20});
    }
    return builtIn.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : builtIn;
}

void InstallProgramStyle() {
    if (QStyle* platformStyle = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ProgramStyle(platformStyle));
}

}  // namespace kit
