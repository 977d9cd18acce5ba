// Help window over QTextBrowser.
#include "kit/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

#include "kit/qt_text.h"

namespace kit {
namespace {

QString chosenFolder;
QString shippedFolder;
QString seededFolder;
QPointer<QTextBrowser> browser;

QString WithSlash(QString folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// The help window's frame (its title bar and borders) lies outside its size; until the window system has framed
// it, the style's title bar and border stand in for it.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (window->isVisible() && frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, titleBar + border, border, border};
}

// Keeps the whole help window, frame included, on the available part of its screen: no larger than that area,
// and moved in from any edge it would run past. A window opened for the first time stands centred over its owner.
void FitToScreen(QWidget* window, const QWidget* owner, bool centre) {
    const QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize most(room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom());
    window->resize(window->size().boundedTo(most).expandedTo(QSize(1, 1)));
    QRect outer(window->pos(), window->size().grownBy(frame));
    if (centre) outer.moveCenter(owner ? owner->frameGeometry().center() : room.center());
    outer.moveLeft(std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() - outer.height() + 1)));
    window->move(outer.topLeft());
}

// Escape closes the help window, as it closes every other window of the program.
class CloseOnEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                static_cast<QWidget*>(watched)->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void SetHelpFolder(const QString& folder) {
    chosenFolder = folder;
}

void SetShippedHelpFolder(const QString& folder) {
    shippedFolder = folder;
}

void SetSeededHelpFolder(const QString& folder) {
    seededFolder = folder;
}

QString HelpFolder() {
    QStringList candidates;
    if (!chosenFolder.isEmpty()) candidates << chosenFolder;
    // The help pages are program files: those shipped with this build come first, so a newer build's pages
    // are seen; the copy seeded into the program folder serves when the program has no pages beside it.
    candidates << (shippedFolder.isEmpty() ? QCoreApplication::applicationDirPath() + "/data/help" : shippedFolder);
    if (!seededFolder.isEmpty()) candidates << seededFolder;
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate + "/contexts.txt").isFile()) return WithSlash(QDir::cleanPath(candidate));
    }
    return {};
}

QString HelpPageFor(int context) {
    QFile map(HelpFolder() + "contexts.txt");
    if (map.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&map);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype equals = line.indexOf('=');
            if (line.startsWith('#') || equals < 0) continue;
            bool isNumber = false;
            const int number = line.left(equals).trimmed().toInt(&isNumber);
            if (isNumber && number == context) return line.mid(equals + 1).trimmed();
        }
    }
    return QStringLiteral("fallback.html");
}

bool OpenHelp(int context) {
    const QString folder = HelpFolder();
    if (folder.isEmpty()) return false;
    // Every form runs modally, the main window included, and a modal form takes the input from every window
    // that is not its own. The one help window therefore belongs to the form that runs on top; it moves to
    // whichever form asks for help next, and goes with its form when that form is not there any more.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    if (browser && owner == browser) owner = browser->parentWidget();
    if (!browser) {
        browser = new QTextBrowser(owner);
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QStringLiteral("The Scorewarden Help"));
        browser->installEventFilter(new CloseOnEscape(browser));
        browser->resize(640, 520);
        FitToScreen(browser, owner, true);
    } else if (browser->parentWidget() != owner) {
        const QRect place = browser->geometry();
        browser->setParent(owner, Qt::Window);
        browser->setGeometry(place);
    }
    browser->setSearchPaths({folder});
    QString page = HelpPageFor(context);
    if (!QFileInfo::exists(folder + page)) page = QStringLiteral("fallback.html");
    browser->setSource(QUrl::fromLocalFile(folder + page));
    browser->show();
    FitToScreen(browser, owner, false);
    browser->raise();
    browser->activateWindow();
    return true;
}

QTextBrowser* HelpBrowser() {
    return browser.data();
}

}  // namespace kit
