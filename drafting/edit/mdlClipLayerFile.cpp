/*
 * Carries layer names and flags between drawings through a small CSV file. Write dumps the whole
 * layer table of one document, and NameUnnamedLayers reads the same line layout back into a
 * document, filling only layers that have no name yet. Both find the file through Path(), so the
 * column order is the contract between them.
 */
#include "mdlClipLayerFile.h"

#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemPath.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <QStringList>

namespace mdlClipLayerFile {

QString Path() { return mdlSystemPath::DataRootParentFolder() + QStringLiteral("/TmpClipBoard.csv"); }

bool Write(const PwDocument& doc)
{
    QStringList lines;
    for (int i = 0; i <= 255; ++i) {
        QString name;
        bool active = false, visible = false, select = false;
        doc.GetLayerNoInfo(i, name, active, visible, select);
        const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        // The four-argument arg() substitutes in one pass, so a name that itself contains %3 is
        // not filled in with a flag.
        lines << QStringLiteral("%1,%2,%3,%4,%5").arg(i).arg(name, flag(active), flag(visible), flag(select));
    }
    return ptext::writeLines(Path(), lines);
}

void NameUnnamedLayers(PwDocument& doc)
{
    const QString path = Path();
    if (!QFileInfo::exists(path))
        return;
    QStringList lines;
    if (!ptext::readLines(path, lines))
        return;
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        const QStringList f = line.split(QLatin1Char(','));
        if (f.size() < 5)
            continue;
        bool numeric = false;
        const int n = f[0].trimmed().toInt(&numeric);
        if (!numeric || n < 0 || n > 255)
            continue;
        // A name may hold commas: it is everything between the number and the last three flags.
        const QString name = f.mid(1, f.size() - 4).join(QLatin1Char(','));
        QString own;
        bool active = false, visible = false, select = false;
        if (!doc.GetLayerNoInfo(n, own, active, visible, select) || !own.isEmpty() || name.isEmpty())
            continue;
        // Counting from the end keeps the flags right when the name holds commas: 5,a,b,1,1,0
        // splits into 6 fields, the name is a,b, visible is field 4 and selectable is field 5.
        const int k = int(f.size());
        doc.SetLayerNoInfo(n, name, active, f[k - 2].trimmed() == QLatin1String("1"),
                           f[k - 1].trimmed() == QLatin1String("1"));
    }
}

}  // namespace mdlClipLayerFile
