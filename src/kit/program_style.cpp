// The program's widget style.
#include "kit/program_style.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <initializer_list>
#include <utility>

#include "kit/deferred_icon.h"

namespace kit {
namespace {

// The icon of Qt's built-in images <stem>-<size>.png; a null icon when this Qt has no such images, and the
// platform's style then makes the icon as usual.
QIcon BuiltInIcon(const char* stem, std::initializer_list<int> sizes) {
    QStringList files;
    for (const int size : sizes) {
        files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                     .arg(QLatin1StringView(stem))
                     .arg(size);
        if (!QFile::exists(files.back())) return {};
    }
    // Read as PNG when the icon is first drawn or measured: the extension button that shows it is hidden unless
    // a bar is too narrow for its contents.
    return DeferredIcon([files = std::move(files)] {
        QIcon icon;
        for (const QString& file : files) {
            QImageReader reader(file, "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    });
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

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // The painter hands a line of 96 pixels or more to its threads. Only an unscaled painter draws the line a
    // pixel at a time; a scaled one fills it as a rectangle, one run of pixels per row.
    constexpr int widest = 95;
    constexpr int piece = 64;
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const bool split = element == CE_HeaderSection && header && header->orientation == Qt::Horizontal &&
                       option->rect.width() > widest &&
                       baseStyle()->name().compare(QLatin1StringView("fusion"), Qt::CaseInsensitive) == 0 &&
                       painter->device()->devicePixelRatio() == 1.0 && qApp->devicePixelRatio() == 1.0 &&
                       painter->deviceTransform().type() <= QTransform::TxTranslate;
    if (!split) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Every piece but the last is drawn as a last section, which has no line on its right.
    QStyleOptionHeaderV2 part;
    if (const auto* withDragTarget = qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
        part = *withDragTarget;
    else
        static_cast<QStyleOptionHeader&>(part) = *header;
    const QRect whole = option->rect;
    int left = whole.left();
    for (; whole.right() + 1 - left > widest; left += piece) {
        part.rect = QRect(left, whole.top(), piece, whole.height());
        part.position = QStyleOptionHeader::End;
        QProxyStyle::drawControl(element, &part, painter, widget);
    }
    part.rect = QRect(left, whole.top(), whole.right() + 1 - left, whole.height());
    part.position = header->position;
    QProxyStyle::drawControl(element, &part, painter, widget);
}

void InstallProgramStyle() {
    if (QStyle* platformStyle = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ProgramStyle(platformStyle));
}

}  // namespace kit
