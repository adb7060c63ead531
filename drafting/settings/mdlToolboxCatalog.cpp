/*
 * Gathers the toolbox buttons of one work kind into a list that is looked up by name.
 * LoadToolboxCatalog goes from the menu sets in the work data to toolbox names, from each name to
 * its menu file, and from the file's pages to the single buttons. The result is kept in g_catalog,
 * one list for each work kind. The lookups read the list of the kind that is current when they are
 * called, and they do not load it themselves.
 */
#include "mdlToolboxCatalog.h"

#include "mdlMenuFile.h"
#include "mdlSystemPath.h"
#include "mdlWorkFile.h"

#include <QProgressDialog>
#include <QSet>

namespace mdlToolboxCatalog {

namespace {
std::array<QVector<CatalogEntry>, 2> g_catalog;
}

QVector<CatalogEntry>& Catalog(int workKind) { return g_catalog[workKind == 1 ? 1 : 0]; }

int CatalogKindOf(int command)
{
    switch (command) {
    case 1040: case 1122: case 1200: case 1210: case 1211: return 1;
    case 1095: return 2;
    default: return 0;
    }
}

// The local list replaces the kind's whole catalogue at the end, so a call with a box name or a
// page leaves only the matching entries. A toolbox whose file is not found or not readable is
// skipped, and the result is still true.
bool LoadToolboxCatalog(QWidget* progressParent, int workKind, const QString& boxName, int page)
{
    mdlSystemPath::WorkKindGuard guard;
    const int wk = workKind < 0 ? mdlSystemPath::WorkKind() : (workKind == 1 ? 1 : 0);
    mdlSystemPath::SetWorkMode(wk);
    QStringList boxes;
    for (const mdlWorkFile::MenuSetRecord& m : mdlWorkFile::Current().Work[wk].MenuSets)
        for (int i = 0; i < m.BoxCount && i < 10; ++i)
            if (!m.BoxNames[i].isEmpty() && !boxes.contains(m.BoxNames[i]) && (boxName.isEmpty() || boxName == m.BoxNames[i]))
                boxes << m.BoxNames[i];
    // At least one step, because a range of 0 to 0 would show a busy bar without progress.
    QProgressDialog progress(wk == 1 ? QStringLiteral("下水ツールボックスの情報を取得しています...")
                                     : QStringLiteral("上水ツールボックスの情報を取得しています..."),
                             QString(), 0, std::max<int>(1, boxes.size()), progressParent);
    progress.setMinimumDuration(500);
    QVector<CatalogEntry> out;
    QSet<QString> seen;
    int step = 0;
    for (const QString& box : boxes) {
        progress.setValue(step++);
        const QString path = mdlMenuFile::FindMenuFilePath(mdlMenuFile::KindToolBox, box);
        mdlMenuFile::MenuRecord rec;
        rec.Kind = mdlMenuFile::KindToolBox;
        if (path.isEmpty() || !mdlMenuFile::ReadMenuSetFile(path, rec))
            continue;
        for (int p = 0; p < rec.Boxes.size(); ++p) {
            if (page >= 0 && p != page)
                continue;
            for (const mdlMenuFile::ToolButton& b : rec.Boxes[p]) {
                const QString name = b.ButtonName.isEmpty() ? b.Caption : b.ButtonName;
                // The first button with a name wins, in the order of menu sets, boxes and pages.
                // Later ones are dropped because the lookups compare the name alone.
                if (name.isEmpty() || b.CommandId <= 0 || seen.contains(name) || out.size() >= kMaxCatalogEntries)
                    continue;
                seen.insert(name);
                CatalogEntry e;
                e.Name = name;
                e.CommandNumber = b.CommandId;
                e.Kind = CatalogKindOf(b.CommandId);
                e.Page = rec.MenuName;
                e.KindText = b.Parameter;
                e.Option.OptionType = b.SpecialOption;
                e.Option.OptionCount = b.ExtraCount;
                for (int i = 0; i < kCatalogOptions; ++i) {
                    e.Option.Text[i] = b.OptText[i];
                    e.Option.Present[i] = (b.OptFlag[i] || !b.OptText[i].isEmpty()) ? 1 : 0;
                }
                out.push_back(e);
            }
        }
    }
    progress.setValue(progress.maximum());
    g_catalog[wk] = out;
    return true;
}

bool FindCatalogEntry(const QString& name, CatalogEntry& entry)
{
    for (const CatalogEntry& e : Catalog(mdlSystemPath::WorkKind()))
        if (e.Name == name) {
            entry = e;
            return true;
        }
    return false;
}

bool FindCatalogEntry(const QString& name, CatalogOption& option)
{
    CatalogEntry e;
    if (!FindCatalogEntry(name, e))
        return false;
    option = e.Option;
    return true;
}

int GetCatalogTextKind(const QString& name, int& index)
{
    const QVector<CatalogEntry>& cat = Catalog(mdlSystemPath::WorkKind());
    // For a name at position 7 both the result and index become 7; an unknown name gives -1 and
    // leaves index as it was. With an index given, the name is not looked at.
    if (index < 0) {
        for (int i = 0; i < cat.size(); ++i)
            if (cat[i].Name == name) {
                index = i;
                return i;
            }
        return -1;
    }
    if (index >= cat.size())
        return 0;
    const QString& t = cat[index].KindText;
    static const char* const words[5] = {"変無", "変有", "定無", "定有", "役物"};
    int kind = 0;
    for (int k = 0; k < 5; ++k)
        if (t.contains(QString::fromUtf8(words[k])))
            kind = k;
    return kind;
}

QString PickSumpKindCode(int mode, const QString& codes)
{
    for (const QString& c : codes.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString t = c.trimmed();
        const bool kj = t == QLatin1String("KJ") || t == QLatin1String("KJK");
        // For "KJ: A1" mode 0 gives "A1" and mode 1 gives "KJ". The isEmpty test drops a part of
        // blanks only, which SkipEmptyParts lets through.
        if ((mode == 0 && !kj && !t.isEmpty()) || (mode == 1 && kj))
            return t;
    }
    return QString();
}

} // namespace mdlToolboxCatalog
