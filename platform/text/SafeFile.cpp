#include "SafeFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ptext {
namespace {

std::atomic<SafeFileStep> g_fault{SafeFileStep::None};

bool fault(SafeFileStep s) { return g_fault.load(std::memory_order_relaxed) == s; }

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

// A copy (not a move, not a link) keeps the old file in place and unshared until the new one is
// renamed over it.
bool makeBackup(const QString& path, const QString& bak)
{
    if (QFileInfo::exists(bak) && !QFile::remove(bak)) return false;
    return QFile::copy(path, bak);
}

} // namespace

void setSafeFileFault(SafeFileStep step) { g_fault.store(step, std::memory_order_relaxed); }

bool replaceFile(const QString& pathIn, const QByteArray& data, QString* error, bool keepBak)
{
    // Replace what a link points to, not the link itself.
    QString path = pathIn;
    const QFileInfo fi(pathIn);
    if (fi.isSymLink() && fi.exists()) path = fi.canonicalFilePath();
    const bool hadOld = QFileInfo::exists(path);

    // A name of its own for each write: two writers of one file never share a temporary file.
    QString tmp;
    int fd = -1;
    if (!fault(SafeFileStep::Open)) {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            tmp = path + QStringLiteral(".tmp") +
                  (attempt == 0 ? QString() : QString::number(QRandomGenerator::global()->generate() % 1000000));
            fd = ::open(QFile::encodeName(tmp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        setError(error, QStringLiteral("ファイル「%1」を作成できません。").arg(QDir::toNativeSeparators(path + QStringLiteral(".tmp"))));
        return false;
    }
    auto discard = [&](const QString& msg) {
        out.close();
        QFile::remove(tmp);
        setError(error, msg.arg(QDir::toNativeSeparators(pathIn)));
        return false;
    };
    if (fault(SafeFileStep::Write)) {
        out.write(data.constData(), data.size() / 2);
        return discard(QStringLiteral("ファイル「%1」の書き込みに失敗しました。"));
    }
    if (out.write(data) != data.size())
        return discard(QStringLiteral("ファイル「%1」の書き込みに失敗しました。"));
    if (fault(SafeFileStep::Flush) || !out.flush() || ::fsync(out.handle()) != 0)
        return discard(QStringLiteral("ファイル「%1」の書き込みに失敗しました。"));
    out.close();
    if (hadOld) QFile::setPermissions(tmp, QFile::permissions(path));

    if (hadOld && keepBak) {
        if (fault(SafeFileStep::Backup) || !makeBackup(path, path + QStringLiteral(".bak")))
            return discard(QStringLiteral("ファイル「%1」のバックアップを作成できません。"));
    }
    // rename(2) replaces the old file in one step: readers see the old or the new one whole.
    const QByteArray t = QFile::encodeName(tmp), p = QFile::encodeName(path);
    if (fault(SafeFileStep::Rename) || ::rename(t.constData(), p.constData()) != 0)
        return discard(QStringLiteral("ファイル「%1」を置き換えられません。"));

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
