/*
 * Makes the base name fit for a file name, reserves a unique file in the temporary folder, saves
 * the workbook over it and passes the path to an opener. The opener is process-wide state: the
 * function last set through setDesktopOpener, or QDesktopServices while that is empty. A failed
 * save removes the reserved file, a failed open leaves it.
 */
#include "XlsDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace pxlsx {

namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> f;
    return f;
}

} // namespace

void setDesktopOpener(std::function<bool(const QString& path)> f) { opener() = std::move(f); }

bool saveAndOpen(const XlsWorkbook& book, const QString& baseName, QString* written, QString* error)
{
    QString base = baseName;
    for (QChar& c : base) {
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    // An empty name becomes "book" and ".a" becomes "book.a", so no name starts with a dot.
    if (base.isEmpty() || base.startsWith(u'.'))
        base.prepend(QStringLiteral("book"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The name is reserved first so that two exports never write the same file.
    QTemporaryFile reserve(QDir(folder).filePath(base.left(100) + QStringLiteral("-XXXXXX.xlsx")));
    // Otherwise the destructor would delete the workbook on return, while the handler may still be
    // loading it.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        if (error)
            *error = QStringLiteral("%1 にファイルを作成できません。").arg(folder);
        return false;
    }
    const QString path = reserve.fileName();
    reserve.close();
    if (!book.save(path, error)) {
        QFile::remove(path);
        return false;
    }
    if (written)
        *written = path;
    const bool opened = opener() ? opener()(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened && error)
        *error = QStringLiteral("ブック %1 を開くプログラムがありません。").arg(path);
    return opened;
}

} // namespace pxlsx
