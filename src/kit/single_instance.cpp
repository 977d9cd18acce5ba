// Single-instance lock over flock(2) on the lock file.
#include "kit/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace kit {

SingleInstanceLock::SingleInstanceLock(const QString& path) : m_path(path) {}

SingleInstanceLock::~SingleInstanceLock() {
    Release();
}

bool SingleInstanceLock::TryAcquire() {
    if (IsHeld()) return true;
    const QByteArray path = QFile::encodeName(m_path);
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return false;
    // Each open of the file is a lock of its own, so a second lock in this same process is refused too.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return false;
    }
    // Who holds it, in the lines a QLockFile writes (process, program, host), so that an earlier copy of the
    // program, which locked with QLockFile, also finds it held. The kernel holds the lock itself: nothing needs
    // to reach the disk.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                              QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName()) + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    // The lines are for information only: the lock holds without them. They are written over the old ones, then
    // the file is cut to their length: emptying the file first would have the file system free its block and
    // take another, several times the cost of the write.
    const auto length = static_cast<ssize_t>(holder.size());
    if (::pwrite(file, holder.constData(), static_cast<size_t>(length), 0) == length) {
        [[maybe_unused]] const int cut = ::ftruncate(file, length);
    }
    m_file = file;
    return true;
}

void SingleInstanceLock::Release() {
    if (!IsHeld()) return;
    // The file stays: removing it could let a copy that opened it just before lock the removed file while a
    // third copy locks a new one.
    ::close(m_file);
    m_file = -1;
}

QString SingleInstanceLock::DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
    return folder + QStringLiteral("/The Scorewarden.lock");
}

}  // namespace kit
