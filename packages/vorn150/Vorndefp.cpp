/*
 * Holds the settings the package's programs share and rewrites a "::" record file as an ini file:
 * "::A" becomes "[A]" and "K::5" becomes "K=5", with later "::" in the line kept.
 */
#include "Vorndefp.h"

#include "text/TextFile.h"
#include "vorn150d/UtildIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TAPPINFO PRM;
int LOGLEVEL = 0;
int SDEBUG = 0;

QString pelkvrn2ini(const QString& path, QString* error)
{
    const QString ini = QDir(Vorndef::d_gettemppath()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".ini"));
    // Removed first, so a missing or unreadable source leaves no ini from an earlier run.
    QFile::remove(ini);
    if (!QFileInfo::exists(path))
        return QString();
    QStringList lines;
    if (!ptext::readLines(path, lines, error, ptext::Encoding::Cp932, true))
        return QString();
    const QString mark = QStringLiteral("::");
    for (QString& line : lines) {
        if (line.startsWith(mark))
            line = QLatin1Char('[') + line.mid(2, 255) + QLatin1Char(']');
        else if (const int at = int(line.indexOf(mark)); at > 0)
            line.replace(at, 2, QStringLiteral("="));
    }
    if (!Utild::saveconf(lines, ini, error))
        return QString();
    return ini;
}
