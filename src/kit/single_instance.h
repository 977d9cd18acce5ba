// The lock that keeps a second copy of the program from running: a lock file named after the product title
// in the user's runtime folder (the temporary folder when there is none). It is held until the object is
// destroyed, and a lock left by a process that has died counts as free.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace kit {

class SingleInstanceLock {
public:
    // path defaults to DefaultLockPath().
    explicit SingleInstanceLock(const QString& path = DefaultLockPath());
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this copy now holds the lock, false when another running copy holds it.
    bool TryAcquire();
    bool IsHeld() const { return m_held; }
    void Release();

    static QString DefaultLockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

}  // namespace kit
