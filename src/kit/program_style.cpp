// The program's widget style.
#include "kit/program_style.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <initializer_list>
#include <utility>

namespace kit {
namespace {

// One of Qt's built-in images in each of its sizes, read as PNG when the icon is first drawn or measured: the
// extension button that shows it is hidden unless a bar is too narrow for its contents.
class BuiltInIconEngine : public QIconEngine {
public:
    explicit BuiltInIconEngine(QStringList files) : m_files(std::move(files)) {}

    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }
    QString key() const override { return QStringLiteral("scorewarden.builtin"); }
    bool isNull() override { return false; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }

private:
    const QIcon& Loaded() {
        if (m_loaded.isNull()) {
            for (const QString& file : m_files) {
                QImageReader reader(file, "png");
                reader.setAutoDetectImageFormat(false);
                m_loaded.addPixmap(QPixmap::fromImage(reader.read()));
            }
        }
        return m_loaded;
    }

    QStringList m_files;
    QIcon m_loaded;
};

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
    return QIcon(new BuiltInIconEngine(std::move(files)));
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
