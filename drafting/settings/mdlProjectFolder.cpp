/*
 * Decides whether a folder may be treated as a project and words the message for one that may not.
 * An empty folder passes, as does one holding at least one of the known project files directly
 * inside it.
 */
#include "mdlProjectFolder.h"

#include <QDir>
#include <QFileInfo>

namespace mdlProjectFolder {

bool IsProjectFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QDir dir(folder);
    // Hidden and system entries count, so a folder that merely looks empty must pass the file test
    // below.
    if (dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return true;
    const QStringList own = dir.entryList({QStringLiteral("SpcSettings.ini"), QStringLiteral("construc.ini"),
                                           QStringLiteral("WWorkSys.vrn"), QStringLiteral("SWorkSys.vrn"),
                                           QStringLiteral("*.sdr")},
                                          QDir::Files, QDir::NoSort);
    return !own.isEmpty();
}

QString NotAProjectMessage(const QString& folder)
{
    return QStringLiteral("起動情報(Planpick.ini)の物件フォルダは物件ではありません。\n%1\n作業ファイルは書き込みません。")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace mdlProjectFolder
