// Single-instance lock over QLockFile.
#include "kit/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace kit {

SingleInstanceLock::SingleInstanceLock(const QString& path) : m_lock(std::make_unique<QLockFile>(path)) {
    // A lock is stale only when its process is gone, never because it is old: the program runs for days.
    m_lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() {
    Release();
}

bool SingleInstanceLock::TryAcquire() {
    if (!m_held) m_held = m_lock->tryLock(0);
    return m_held;
}

void SingleInstanceLock::Release() {
    if (m_held) m_lock->unlock();
    m_held = false;
}

QString SingleInstanceLock::DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
    return folder + QStringLiteral("/The Scorewarden.lock");
}

}  // namespace kit
