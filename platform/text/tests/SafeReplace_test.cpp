#include "text/SafeFile.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ptext;

namespace {

class SafeReplace : public TempFolder {
protected:
    QStringList temporaries() const { return QDir(dir.path()).entryList({"*.tmp.*"}, QDir::Files | QDir::System); }
    void TearDown() override { setSafeFileFault(SafeFileStep::None); }
};

// A process id that no process has any more: a child that has ended and been waited for.
qint64 endedPid()
{
    const pid_t p = ::fork();
    if (p == 0)
        ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

// A write killed before its rename leaves its temporary; the next save of that file, or a sweep
// of the folder at start-up, removes such leftovers and nothing else: not a temporary of a
// writer that still runs or still holds its lock, not names the program does not make, not
// links.
TEST_F(SafeReplace, LeftoversOfWritersThatAreGoneAreRemoved)
{
    const qint64 gone = endedPid();
    const qint64 alive = ::getppid();
    put("a.dat", "old");
    const QString staleMain = temporaryName("a.dat", gone, 0x1234abcd);
    const QString staleBak = temporaryName("a.dat", gone, 0x00000001, true);
    const QString running = temporaryName("a.dat", alive, 0xdeadbeef);
    const QString locked = temporaryName("a.dat", gone, 0x0badf00d);
    const QString otherFile = temporaryName("b.dat", gone, 0x11111111);
    const QStringList notOurs{"a.dat.tmp", "a.dat.tmp123456", "a.dat.tmp.12x-1234abcd", "a.dat.tmp.77-1234ABCD",
                              "a.dat.tmp.77-1234abcd.keep", "a.dat.old.tmp.77-1234abcd"};
    for (const QString& n : QStringList{staleMain, staleBak, running, locked, otherFile} + notOurs)
        put(n, "half");
    ASSERT_TRUE(QFile::link(path(otherFile), path(temporaryName("a.dat", gone, 0x22222222))));
    const int holder = ::open(QFile::encodeName(path(locked)).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(replaceFile(path("a.dat"), "new"));
    EXPECT_EQ(bytes("a.dat"), "new");
    EXPECT_EQ(bytes("a.dat.bak"), "old");
    for (const QString& n : {staleMain, staleBak})
        EXPECT_FALSE(QFile::exists(path(n))) << n.toStdString();
    for (const QString& n : QStringList{running, locked, otherFile} + notOurs)
        EXPECT_EQ(bytes(n), "half") << n.toStdString();
    EXPECT_TRUE(QFileInfo(path(temporaryName("a.dat", gone, 0x22222222))).isSymLink());

    // At start-up the whole folder is swept: the other file's leftover goes too, once unlocked
    // the locked one, and still nothing else.
    ::close(holder);
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 2);
    EXPECT_FALSE(QFile::exists(path(otherFile)));
    EXPECT_FALSE(QFile::exists(path(locked)));
    EXPECT_EQ(bytes(running), "half");
    for (const QString& n : notOurs)
        EXPECT_EQ(bytes(n), "half") << n.toStdString();
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 0);
}

// A writer's own temporaries carry its process id and are gone after every save, good or failed.
TEST_F(SafeReplace, WritesLeaveNoTemporaries)
{
    put("c.dat", "old");
    for (SafeFileStep step : {SafeFileStep::None, SafeFileStep::Write, SafeFileStep::Flush, SafeFileStep::Backup,
                              SafeFileStep::Rename}) {
        setSafeFileFault(step);
        replaceFile(path("c.dat"), "new");
        EXPECT_EQ(temporaries(), QStringList()) << int(step);
    }
}

// The new .bak is made beside the old one and renamed over it: a save that fails while making
// it leaves the old .bak as it was (there is never a moment without one).
TEST_F(SafeReplace, FailedBackupKeepsTheOldBackup)
{
    const QByteArray old(200000, 'o');
    put("d.dat", old);
    put("d.dat.bak", "previous backup");

    // A real failure in the middle of the copy: a file size limit the old file is over.
    struct rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString err;
    const bool ok = replaceFile(path("d.dat"), "new", &err);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(err.contains(u"バックアップ"_qs)) << err.toStdString();
    EXPECT_EQ(bytes("d.dat"), old);
    EXPECT_EQ(bytes("d.dat.bak"), "previous backup");
    EXPECT_EQ(temporaries(), QStringList());

    setSafeFileFault(SafeFileStep::Backup);
    EXPECT_FALSE(replaceFile(path("d.dat"), "new"));
    EXPECT_EQ(bytes("d.dat.bak"), "previous backup");
    setSafeFileFault(SafeFileStep::None);
    ASSERT_TRUE(replaceFile(path("d.dat"), "new"));
    EXPECT_EQ(bytes("d.dat.bak"), old);
    EXPECT_EQ(bytes("d.dat"), "new");
}

// A full disk is named as the cause, wherever the write meets it; other failures keep their
// own messages.
TEST_F(SafeReplace, FullDiskIsSaidToBeTheCause)
{
    for (SafeFileStep step : {SafeFileStep::Open, SafeFileStep::Write, SafeFileStep::Flush, SafeFileStep::Backup,
                              SafeFileStep::Rename}) {
        put("e.dat", "old");
        put("e.dat.bak", "older");
        setSafeFileFault(step, ENOSPC);
        QString err;
        EXPECT_FALSE(replaceFile(path("e.dat"), "new", &err)) << int(step);
        EXPECT_TRUE(err.contains(u"ディスクがいっぱい"_qs)) << int(step) << err.toStdString();
        EXPECT_EQ(bytes("e.dat"), "old");
        // the rename comes after the new .bak: that one is already the old file's copy
        EXPECT_EQ(bytes("e.dat.bak"), step == SafeFileStep::Rename ? "old" : "older");
        EXPECT_EQ(temporaries(), QStringList()) << int(step);

        setSafeFileFault(step, EIO);
        EXPECT_FALSE(replaceFile(path("e.dat"), "new", &err));
        EXPECT_FALSE(err.contains(u"ディスク"_qs)) << err.toStdString();
    }
}

} // namespace
