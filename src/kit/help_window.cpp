// Help window over QTextBrowser.
#include "kit/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

#include "store/league.h"

namespace kit {
namespace {

QString chosenFolder;
QPointer<QTextBrowser> browser;

QString WithSlash(QString folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

}  // namespace

void SetHelpFolder(const QString& folder) {
    chosenFolder = folder;
}

QString HelpFolder() {
    QStringList candidates;
    if (!chosenFolder.isEmpty()) candidates << chosenFolder;
    if (!program.ProgramFolder.empty()) candidates << QString::fromStdString(program.ProgramFolder) + "help";
    candidates << QCoreApplication::applicationDirPath() + "/data/help";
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
    if (!browser) {
        browser = new QTextBrowser;
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(QStringLiteral("The Scorewarden Help"));
        browser->resize(640, 520);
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
