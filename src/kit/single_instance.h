// The lock that keeps a second copy of the program from running: a lock file named after the product title
// in the user's runtime folder (the temporary folder when there is none). The lock is the system's lock on the
// open file, held until the object is destroyed or the process ends, however it ends: a lock never outlives its
// process, and the file left behind is taken again by the next copy.
#pragma once

#include <QString>

namespace kit {

class SingleInstanceLock {
public:
    // path defaults to DefaultLockPath().
    explicit SingleInstanceLock(const QString& path = DefaultLockPath());
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this copy now holds the lock, false when another running copy holds it (or the file cannot be
    // opened).
    bool TryAcquire();
    bool IsHeld() const { return m_file >= 0; }
    void Release();

    static QString DefaultLockPath();

private:
    QString m_path;
    int m_file = -1;
};

}  // namespace kit
