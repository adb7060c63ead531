/*
 * Builds the path of a project frame file, creating the folder if needed, and for a new frame
 * takes the first number from 1 upwards whose file does not exist yet.
 */
#include "mdlDrwFrame.h"

#include "settings/mdlSystemPath.h"

#include <QDir>
#include <QFileInfo>

namespace mdlDrwFrame {

QString GetFrameFilePath(QString& name, short frameKind)
{
    const QString folder = mdlSystemPath::GetProjectFrameFolder();
    QDir().mkpath(folder);
    QString base = name;
    base.remove(QStringLiteral(".drf"));
    QString candidate;
    if (frameKind == 0) {
        for (int n = 1;; ++n) {
            candidate = QStringLiteral("/") + base + QStringLiteral(" ") + QString::number(n) + QStringLiteral(".drf");
            if (!QFileInfo::exists(folder + candidate))
                break;
        }
    } else {
        candidate = QStringLiteral("/") + base + QStringLiteral(".drf");
    }
    // Drops the leading slash and the four characters of ".drf": "/A 1.drf" gives "A 1".
    name = candidate.mid(1, candidate.size() - 5);
    return folder + candidate;
}

}  // namespace mdlDrwFrame
