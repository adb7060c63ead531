/*
 * Tells the workbook's kind from its first eight bytes and hands the path to the matching reader;
 * both readers fill the same XlsBook. The file size is checked before either one runs. Every
 * failure goes through one lambda that empties the book again, so a partly read workbook does not
 * reach the caller. The readers give the bare reason, and the file name is put before it here.
 */
#include "XlsTemplate.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace pxlsx {

// The two readers (XlsxReader.cpp, XlsBiffReader.cpp).
bool readXlsx(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits);
bool readXlsBiff(const QString& path, XlsBook& out, QString& error, const ReadLimits& limits);

bool readWorkbook(const QString& path, XlsBook& out, QString* error, const ReadLimits& limits)
{
    out = XlsBook();
    QString why;
    auto failed = [&](const QString& reason) {
        out = XlsBook();
        if (error)
            *error = reason;
        return false;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("ファイル %1 を開けません。").arg(QFileInfo(path).fileName()));
    if (f.size() > limits.maxFileBytes)
        return failed(QStringLiteral("ファイル %1 が大きすぎます。").arg(QFileInfo(path).fileName()));
    const QByteArray head = f.read(8);
    f.close();
    bool ok = false;
    if (head.startsWith("PK\x03\x04"))
        ok = readXlsx(path, out, why, limits);
    else if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        ok = readXlsBiff(path, out, why, limits);
    else
        why = QStringLiteral("表計算のブックではありません。");
    if (!ok)
        return failed(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), why));
    // The index was read from the file; one that names no sheet falls back to the first.
    if (out.active < 0 || out.active >= out.sheets.size())
        out.active = 0;
    return true;
}

} // namespace pxlsx
