// The single-instance lock against a second process: held while the holder lives, free once it has let go
// or died.
#include "kit/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

namespace {

const char* const HelperVariable = "SCOREWARDEN_LOCK_HELPER";

// Run in a child process by the tests below: takes the lock, says so, and holds it until its input closes.
TEST(SingleInstanceHelper, HoldsTheLockUntilInputCloses) {
    const char* path = std::getenv(HelperVariable);
    if (!path) GTEST_SKIP() << "runs only as the helper process of the single-instance tests";
    kit::SingleInstanceLock lock(QString::fromLocal8Bit(path));
    std::cout << (lock.TryAcquire() ? "locked" : "refused") << std::endl;
    std::string ignored;
    std::getline(std::cin, ignored);
}

struct Holder {
    QProcess Process;

    explicit Holder(const QString& lockPath) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(HelperVariable, lockPath);
        Process.setProcessEnvironment(environment);
        Process.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=SingleInstanceHelper.HoldsTheLockUntilInputCloses"});
    }
    // Reads the helper's output until it tells whether it got the lock.
    std::string Answer() {
        std::string output;
        while (output.find("locked") == std::string::npos && output.find("refused") == std::string::npos) {
            if (!Process.waitForReadyRead(10000)) return "no answer: " + output;
            output += Process.readAllStandardOutput().toStdString();
        }
        return output.find("refused") != std::string::npos ? "refused" : "locked";
    }
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
    QTemporaryDir folder;
    const QString path = folder.filePath("The Scorewarden.lock");
    Holder holder(path);
    ASSERT_EQ(holder.Answer(), "locked");
    kit::SingleInstanceLock second(path);
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsHeld());
    holder.Process.closeWriteChannel();
    ASSERT_TRUE(holder.Process.waitForFinished(10000));
    EXPECT_TRUE(second.TryAcquire());
}

TEST(SingleInstance, LockOfACopyThatDiedIsFree) {
    QTemporaryDir folder;
    const QString path = folder.filePath("The Scorewarden.lock");
    Holder holder(path);
    ASSERT_EQ(holder.Answer(), "locked");
    holder.Process.kill();
    ASSERT_TRUE(holder.Process.waitForFinished(10000));
    kit::SingleInstanceLock next(path);
    EXPECT_TRUE(next.TryAcquire());
}

TEST(SingleInstance, AHeldLockRefusesAnotherProcess) {
    QTemporaryDir folder;
    const QString path = folder.filePath("The Scorewarden.lock");
    kit::SingleInstanceLock first(path);
    ASSERT_TRUE(first.TryAcquire());
    Holder holder(path);
    EXPECT_EQ(holder.Answer(), "refused");
    holder.Process.closeWriteChannel();
    holder.Process.waitForFinished(10000);
    first.Release();
    Holder after(path);
    EXPECT_EQ(after.Answer(), "locked");
    after.Process.closeWriteChannel();
    after.Process.waitForFinished(10000);
}

// In the shared temporary folder another user could put a link where the lock goes: it is not followed, so the
// file it points to is neither locked nor overwritten.
TEST(SingleInstance, ALinkWhereTheLockGoesIsNotFollowed) {
    QTemporaryDir folder;
    const QString target = folder.filePath("notes.txt");
    ASSERT_TRUE(WriteFile(target, "keep me"));
    QFile file(target);
    const QString path = folder.filePath("The Scorewarden.lock");
    ASSERT_TRUE(QFile::link(target, path));
    kit::SingleInstanceLock lock(path);
    EXPECT_FALSE(lock.TryAcquire());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}

// The file names its holder as a QLockFile does (process, program, host), whatever longer lines an earlier holder
// left in it.
TEST(SingleInstance, TheFileNamesItsHolderInQLockFilesLines) {
    QTemporaryDir folder;
    const QString path = folder.filePath("The Scorewarden.lock");
    ASSERT_TRUE(WriteFile(path, "4194303\nan-earlier-program-with-a-long-name\nan-earlier-host\n\n"));
    QFile file(path);
    kit::SingleInstanceLock lock(path);
    ASSERT_TRUE(lock.TryAcquire());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                                QSysInfo::machineHostName().toUtf8() + '\n';
    EXPECT_EQ(file.readAll(), expected);
}

TEST(SingleInstance, DefaultLockIsNamedAfterTheProduct) {
    EXPECT_TRUE(kit::SingleInstanceLock::DefaultLockPath().endsWith("/The Scorewarden.lock"));
}

}  // namespace
