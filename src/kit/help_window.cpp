// Help window over QTextBrowser.
#include "kit/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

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
        browser->resize(640, 520);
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
    browser->raise();
    browser->activateWindow();
    return true;
}

QTextBrowser* HelpBrowser() {
    return browser.data();
}

}  // namespace kit
