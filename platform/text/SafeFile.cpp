#include "SafeFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ptext {
namespace {

std::atomic<SafeFileStep> g_fault{SafeFileStep::None};
std::atomic<int> g_faultErrno{EIO};

// The step fails as the injected error; errno carries it like a real failure.
bool fault(SafeFileStep s)
{
    if (g_fault.load(std::memory_order_relaxed) != s) return false;
    errno = g_faultErrno.load(std::memory_order_relaxed);
    return true;
}

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

const QString kDiskFull = QStringLiteral("ディスクがいっぱいのため、ファイル「%1」を保存できません。");

QString failure(int err, const QString& usual)
{
    return err == ENOSPC ? kDiskFull : usual;
}

// 0, or the errno of the failure.
int writeAll(int fd, const char* p, qint64 n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(std::min<qint64>(n, 1 << 20)));
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (w == 0) return EIO;
        p += w;
        n -= w;
    }
    return 0;
}

// A new file of this process's own name for target, created exclusively and locked, so that a
// sweep by another program instance never takes it for a leftover.
int createTemporary(const QString& target, bool bak, QString& name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = temporaryName(target, ::getpid(), QRandomGenerator::global()->generate(), bak);
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The old file copied to a locked temporary beside its .bak, flushed, then renamed over the old
// .bak in one step: there is a .bak at every moment. 0 or the errno of the failure.
int makeBackup(const QString& path, const QString& bak)
{
    QString tmp;
    const int out = createTemporary(path, true, tmp);
    if (out < 0) return errno ? errno : EIO;
    const QByteArray t = QFile::encodeName(tmp);
    int err = 0;
    const int in = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) err = errno;
    struct stat st{};
    if (!err && ::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 07777);
    if (!err && fault(SafeFileStep::Backup)) err = errno;
    char buf[1 << 16];
    while (!err) {
        const ssize_t r = ::read(in, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            err = errno;
        } else if (r == 0) {
            break;
        } else {
            err = writeAll(out, buf, r);
        }
    }
    if (in >= 0) ::close(in);
    if (!err && ::fsync(out) != 0) err = errno;
    if (!err && ::rename(t.constData(), QFile::encodeName(bak).constData()) != 0) err = errno;
    if (err) ::unlink(t.constData());
    ::close(out);
    return err;
}

// name holds a temporary of target when it is <target>[.bak].tmp.<pid>-<tag>; the pid is given.
bool temporaryOf(const QString& name, const QString& target, qint64& pid)
{
    static const QRegularExpression tail(QStringLiteral("^(\\.bak)?\\.tmp\\.([1-9][0-9]{0,9})-[0-9a-f]{8}$"));
    if (!name.startsWith(target)) return false;
    const QRegularExpressionMatch m = tail.match(QStringView(name).mid(target.size()));
    if (!m.hasMatch()) return false;
    pid = m.captured(2).toLongLong();
    return true;
}

// A leftover only when nothing suggests a writer: a regular file of this user, its writer's
// process gone (a live one, or one of this process, may still be about to lock it) and no lock
// on it. It is removed while locked, so no writer can take it up meanwhile.
bool removeIfStale(const QString& file, qint64 pid)
{
    if (pid <= 0 || pid > 0x7fffffff || pid == ::getpid()) return false;
    if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) return false;
    const QByteArray f = QFile::encodeName(file);
    const int fd = ::open(f.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{}, now{};
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(f.constData(), &now) == 0 &&
        now.st_ino == st.st_ino && now.st_dev == st.st_dev)
        removed = ::unlink(f.constData()) == 0;
    ::close(fd);
    return removed;
}

// Leftovers in folder; with target, only those of the file of that name.
int sweep(const QString& folder, const QString& target)
{
    DIR* d = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!d) return 0;
    static const QRegularExpression any(QStringLiteral("^(.+?)(\\.bak)?\\.tmp\\.[1-9][0-9]{0,9}-[0-9a-f]{8}$"));
    int n = 0;
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (!name.contains(QLatin1String(".tmp."))) continue;
        QString base = target;
        if (base.isEmpty()) {
            const QRegularExpressionMatch m = any.match(name);
            if (!m.hasMatch()) continue;
            base = m.captured(1);
        }
        qint64 pid = 0;
        if (temporaryOf(name, base, pid) && removeIfStale(QDir(folder).filePath(name), pid)) ++n;
    }
    ::closedir(d);
    return n;
}

} // namespace

void setSafeFileFault(SafeFileStep step, int systemError)
{
    g_faultErrno.store(systemError, std::memory_order_relaxed);
    g_fault.store(step, std::memory_order_relaxed);
}

QString temporaryName(const QString& path, qint64 pid, quint32 tag, bool bak)
{
    return path + (bak ? QStringLiteral(".bak.tmp.") : QStringLiteral(".tmp.")) + QString::number(pid) + u'-' +
           QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0'));
}

int removeStaleTemporaries(const QString& folder) { return sweep(folder, QString()); }

bool replaceFile(const QString& pathIn, const QByteArray& data, QString* error, bool keepBak)
{
    // Replace what a link points to, not the link itself.
    QString path = pathIn;
    const QFileInfo fi(pathIn);
    if (fi.isSymLink() && fi.exists()) path = fi.canonicalFilePath();
    const bool hadOld = QFileInfo::exists(path);
    sweep(QFileInfo(path).path(), QFileInfo(path).fileName());

    // A name of its own for each write: two writers of one file never share a temporary file.
    QString tmp;
    errno = 0;
    const int fd = fault(SafeFileStep::Open) ? -1 : createTemporary(path, false, tmp);
    if (fd < 0) {
        setError(error, failure(errno, QStringLiteral("ファイル「%1」を作成できません。"))
                            .arg(QDir::toNativeSeparators(fault(SafeFileStep::Open) || tmp.isEmpty() ? path : tmp)));
        return false;
    }
    auto discard = [&](int err, const QString& msg) {
        ::unlink(QFile::encodeName(tmp).constData());
        ::close(fd);
        setError(error, failure(err, msg).arg(QDir::toNativeSeparators(pathIn)));
        return false;
    };
    const QString writeFailed = QStringLiteral("ファイル「%1」の書き込みに失敗しました。");
    if (fault(SafeFileStep::Write)) {
        const int err = errno;
        writeAll(fd, data.constData(), data.size() / 2);
        return discard(err, writeFailed);
    }
    if (const int err = writeAll(fd, data.constData(), data.size())) return discard(err, writeFailed);
    if (fault(SafeFileStep::Flush) || ::fsync(fd) != 0) return discard(errno, writeFailed);
    if (hadOld) QFile::setPermissions(tmp, QFile::permissions(path));

    if (hadOld && keepBak) {
        if (const int err = makeBackup(path, path + QStringLiteral(".bak")))
            return discard(err, QStringLiteral("ファイル「%1」のバックアップを作成できません。"));
    }
    // rename(2) replaces the old file in one step: readers see the old or the new one whole.
    const QByteArray t = QFile::encodeName(tmp), p = QFile::encodeName(path);
    if (fault(SafeFileStep::Rename) || ::rename(t.constData(), p.constData()) != 0)
        return discard(errno, QStringLiteral("ファイル「%1」を置き換えられません。"));
    ::close(fd);

    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool readFile(const QString& path, QByteArray& data, QString* error)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("ファイル「%1」を開けません。").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("ファイル「%1」を読み込めません。").arg(QDir::toNativeSeparators(path)));
        data.clear();
        return false;
    }
    return true;
}

} // namespace ptext
