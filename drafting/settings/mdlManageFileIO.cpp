/*
 * Finds, names and reads the files of parts, frames, drawings and two small CSV tables, and saves
 * drawings through the DrawingStore handed to SetDrawingStore. Folders come from mdlSystemPath and
 * follow the current work kind and project, so the same call can give another path after either
 * changes. Part lookups go from the area folder to the common one, and parsed definitions are kept
 * in a small cache. Without a store, saving fails and paths by drawing index are empty.
 */
#include "mdlManageFileIO.h"

#include "mdlDrawingName.h"

#include "mdlRecordFile.h"
#include "mdlSystemPath.h"
#include "mdlToolboxCatalog.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cmath>

using namespace mdlRecordFile;

namespace mdlManageFileIO {

namespace {
// Borrowed, never deleted here. Whoever sets it must set another or nullptr before the store goes
// away.
DrawingStore* g_store = nullptr;
FixtureNameTable g_fixtures;
QHash<QString, PartFileDefinition> g_partCache;
// The keys of g_partCache in the order they were entered. Both must change together, or the
// eviction in ReadPartInfo would remove the wrong entry or none.
QStringList g_partCacheOrder;
constexpr int kPartCacheSize = 50;

QString withSep(const QString& f) { return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'); }

QStringList sortedFiles(const QString& folder, const QString& pattern)
{
    // An empty folder name must be caught here, because QDir takes it for the current directory
    // and would list whatever lies there.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    QDir d(folder);
    QStringList names = d.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return names;
}

QString frameFolder(int source)
{
    using namespace mdlSystemPath;
    switch (source) {
    case 0: return joinPath(SystemInfFolder(), QStringLiteral("Frame"));
    case 1: return joinPath(joinPath(SystemInfFolder(), QStringLiteral("Frame")), WorkFolderName(-1));
    case 2: return joinPath(AreaWorkFolder(), QStringLiteral("Frame"));
    default: return QString();
    }
}
} // namespace

void SetDrawingStore(DrawingStore* store) { g_store = store; }
DrawingStore* Store() { return g_store; }

QString PartFolder(int level, int workKind)
{
    using namespace mdlSystemPath;
    const QString part = joinPath(SystemInfFolder(), QStringLiteral("Part"));
    // The levels go from general to particular: 0 is common to both work kinds, 1 belongs to one
    // work kind and 2 to its area folder. Another level gives "", which callers take as no folder.
    switch (level) {
    case 0: return part;
    case 1: return joinPath(part, WorkFolderName(workKind));
    case 2: return joinPath(AreaWorkFolder(workKind), QStringLiteral("Part"));
    default: return QString();
    }
}

// Fills names and paths in step, so names[i] belongs to paths[i]. False means the level has no
// folder path; a folder that does not exist on disk gives True with a count of 0.
bool ListPartFiles(int level, int& count, QStringList& names, QStringList& paths, QString& folder, bool subfolders)
{
    count = 0;
    names.clear();
    paths.clear();
    const QString f = PartFolder(level);
    if (f.isEmpty())
        return false;
    folder = withSep(f);
    if (!QFileInfo(f).isDir())
        return true;
    QDirIterator it(f, {QStringLiteral("*.sif")}, QDir::Files,
                    subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList found;
    while (it.hasNext())
        found << it.next();
    // QDirIterator promises no order, so the paths are sorted here. The whole path is compared, so
    // with subfolders the files come grouped by folder rather than purely by name.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& p : found) {
        // Only the last extension goes: "a.b.sif" is listed as "a.b".
        names << QFileInfo(p).completeBaseName();
        paths << p;
    }
    count = int(names.size());
    return true;
}

bool LocatePartFile(const QString& name, int& level, int& workKind)
{
    const int cur = mdlSystemPath::WorkKind();
    // The current work kind comes first, and within each kind the area folder before the general
    // ones. With current kind 0 the order of (kind, level) is (0,2), (0,1), (0,0), (1,2), (1,1). 1
    // - cur relies on the kind being 0 or 1.
    for (int wk : {cur, 1 - cur})
        for (int lv : {2, 1, 0}) {
            if (lv == 0 && wk != cur)
                continue;   // the common folder belongs to both
            int n = 0;
            QStringList names, paths;
            QString folder;
            // ListPartFiles takes no work kind and uses the current one, so the kind is switched
            // for this pass. The guard must be made before the switch; it lives until the pass
            // ends, the early return included.
            mdlSystemPath::WorkKindGuard guard;
            mdlSystemPath::SetWorkMode(wk);
            ListPartFiles(lv, n, names, paths, folder, false);
            for (const QString& nm : names)
                if (nm.compare(name, Qt::CaseInsensitive) == 0) {
                    level = lv;
                    workKind = wk;
                    return true;
                }
        }
    level = -1;
    workKind = -1;
    return false;
}

bool FindPartFilePath(int code, const QString& name, QString& path)
{
    path.clear();
    if (name.isEmpty())
        return false;
    // Only the current work kind is searched, unlike in LocatePartFile. A part in the area folder
    // hides one of the same name in the more general folders.
    for (int lv : {2, 1, 0}) {
        int n = 0;
        QStringList names, paths;
        QString folder;
        ListPartFiles(lv, n, names, paths, folder, false);
        for (int i = 0; i < n; ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
                path = paths[i];
                return true;
            }
    }
    return false;
}

// Reads the entries in file order and sorts them by what came before: records ahead of the first
// DRAWBLOCK describe the whole part, later ones belong to the latest view or element. The result
// is built in a local and copied at the end, so def keeps its old content on failure.
bool OpenPartInfoFile(const QString& path, PartFileDefinition& def)
{
    RecordFile f;
    if (!f.load(path))
        return false;
    PartFileDefinition d;
    d.Path = path;
    d.Version = f.versionText();
    // Both pointers aim into growing containers, and push_back may move what they hold. Each is
    // therefore taken again right after its own push_back, and a new view resets elm so that no
    // record lands in the previous view's element.
    PartView* view = nullptr;
    PartElement* elm = nullptr;
    for (const RecordEntry& e : f.entries) {
        if (e.kind == RecordEntry::Block) {
            if (e.key.compare(QLatin1String("DRAWBLOCK"), Qt::CaseInsensitive) == 0) {
                d.Views.push_back(PartView());
                view = &d.Views.back();
                elm = nullptr;
            }
            continue;
        }
        if (e.kind != RecordEntry::Record)
            continue;
        const QString k = e.key.toUpper();
        if (!view) {
            if (k == QLatin1String("DATA"))
                d.Data << toText(e.values, 0);
            else if (k == QLatin1String("ANGLETYPE"))
                d.AngleType = toInt(e.values, 0);
            continue;
        }
        if (k == QLatin1String("BASEPNT")) {
            view->BasePoints.push_back(e.values);
        } else if (k == QLatin1String("ELMCOUNT")) {
            view->PlanReversed = toText(e.values, 1);
        } else if (k == QLatin1String("ELMTYPE")) {
            view->Elements.push_back(PartElement{toInt(e.values, 0), {}, {}});
            // ELMATTR and ELMDATAINF fill this element until the next ELMTYPE. In a view without
            // an element yet they are skipped, as elm is still null.
            elm = &view->Elements.back();
        } else if (elm && k == QLatin1String("ELMATTR")) {
            elm->Attr = e.values;
        } else if (elm && k == QLatin1String("ELMDATAINF")) {
            elm->Data = e.values;
        }
    }
    // 18 views are accepted, 19 make the whole file fail.
    if (d.Views.size() > 18)
        return false;
    def = d;
    return true;
}

bool ReadPartInfo(int code, const QString& name, PartFileDefinition& def, int flag)
{
    QString path;
    // The path is looked up on every call, before the cache, so a part file newly placed in a more
    // particular folder is found at once under its own path.
    if (!FindPartFilePath(code, name, path))
        return false;
    const auto hit = g_partCache.constFind(path);
    // A hit is returned without looking at the file. After a part file has changed on disk,
    // ClearPartInfoCache must run before the new content is seen.
    if (hit != g_partCache.constEnd()) {
        def = *hit;
        return true;
    }
    PartFileDefinition d;
    if (!OpenPartInfoFile(path, d))
        return false;
    // The entry made first goes, however often it was used since, because a hit does not move its
    // path in the order list. The path is not in the cache at this point, so the list gets no
    // duplicates.
    if (g_partCacheOrder.size() >= kPartCacheSize)
        g_partCache.remove(g_partCacheOrder.takeFirst());
    g_partCache.insert(path, d);
    g_partCacheOrder << path;
    def = d;
    return true;
}

void ClearPartInfoCache()
{
    g_partCache.clear();
    g_partCacheOrder.clear();
}

void ListDrawingFiles(int kind, int& count1, QStringList& names1, int& count2, QStringList& names2, QStringList& folders)
{
    count1 = count2 = 0;
    names1.clear();
    names2.clear();
    folders.clear();
    auto add = [&](const QString& folder, const QString& pattern, QStringList& names, int& count) {
        // A missing folder adds nothing to folders, so its places need not match the two lists:
        // with kind 2 and only the second folder present, folders[0] belongs to names2.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return;
        names = sortedFiles(folder, pattern);
        count = int(names.size());
        folders << mdlSystemPath::withoutTrailingSeparator(folder);
    };
    switch (kind) {
    case 2:
        add(mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(0), QStringLiteral("Frame")), QStringLiteral("*.drf"), names1, count1);
        add(mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(1), QStringLiteral("Frame")), QStringLiteral("*.drf"), names2, count2);
        break;
    case 3: add(mdlSystemPath::GetProjectFrameFolder(), QStringLiteral("*.drf"), names1, count1); break;
    case 4: add(mdlSystemPath::ProjectFolder(), QStringLiteral("*.sdr"), names1, count1); break;
    default: break;
    }
}

bool ListFrameFiles(int source, int& count, QStringList& names, QString& folder, QString& pattern)
{
    count = 0;
    names.clear();
    const QString f = frameFolder(source);
    if (f.isEmpty())
        return false;
    // The default is written back, so the caller sees the pattern used. It carries no extension:
    // "A*" searches for "A*.drf".
    if (pattern.isEmpty())
        pattern = QStringLiteral("*");
    folder = withSep(f);
    names = sortedFiles(f, pattern + QStringLiteral(".drf"));
    count = int(names.size());
    return true;
}

QString CompletionDrawingPath(const QString& planPath)
{
    // Only the file name is changed, so a folder containing 申請 stays as it is. Without a slash,
    // sep is -1, the folder comes out empty and the whole text is the file name.
    const qsizetype sep = planPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = planPath.left(sep + 1);
    QString file = planPath.mid(sep + 1);
    if (file.isEmpty())
        return QString();
    const QString plan = QStringLiteral("申請"), done = QStringLiteral("竣工");
    // "/p/申請図.sdr" becomes "/p/竣工図.sdr"; if the word occurs more than once, each occurrence is
    // replaced.
    if (file.contains(plan))
        return folder + file.replace(plan, done);
    // A leading dot starts a name, not an extension.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // "A.sdr" becomes "A_竣工.sdr" and "A" becomes "A_竣工".
    const qsizetype at = dot > 0 ? dot : file.size();
    return folder + file.insert(at, QStringLiteral("_") + done);
}

QString DrawingFilePath(int index, int phase)
{
    if (!g_store || index < 0 || index >= g_store->count())
        return QString();
    const QString name = g_store->name(index);
    if (!mdlDrawingName::IsSafeDrawingName(name))
        return QString();   // no file outside the project folder, whatever the tab is called
    const QString plan = g_store->isFrame(index)
        ? QDir(mdlSystemPath::GetProjectFrameFolder()).filePath(name + QStringLiteral(".drf"))
        : QDir(mdlSystemPath::ProjectFolder()).filePath(name + QStringLiteral(".sdr"));
    // A negative phase stands for the current one. Phase 1 gives the completion file, other values
    // the plan file.
    if (phase < 0)
        phase = mdlSystemPath::DrawingPhase();
    return phase == 1 ? CompletionDrawingPath(plan) : plan;
}

QString GetCurrentDrawingPath() { return g_store ? DrawingFilePath(g_store->currentIndex()) : QString(); }

bool GetDrawTmpPath(QString& path, int flag)
{
    path = QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("draw.tmp"));
    // path is filled in either way; only flag -1 makes a missing file count as failure.
    return !(flag == -1 && !QFileInfo::exists(path));
}

bool GetTallyTmpPath(int mode, QString& path, int first, int second, bool mustExist)
{
    // Each negative value is replaced by its part of the current drawing's position; a value given
    // by the caller stays.
    if ((first < 0 || second < 0) && g_store) {
        int f = 0, i = 0;
        if (g_store->currentFloorPosition(f, i)) {
            if (first < 0) first = f;
            if (second < 0) second = i;
        }
    }
    // floor + index + 1 collides for (0, 1) and (1, 0): the first drawing in floor order keeps
    // it, a later one takes the next free number, so no drawing overwrites another's file.
    int number = first + second + 1;
    // The numbering is worked out anew from the floor list on each call, so a drawing keeps its
    // number only while the drawings before it stay the same. A position not in the list keeps the
    // plain sum.
    QSet<int> used;
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (int i = 0; i < floors[f].Drawings.size(); ++i) {
            // With two floors of two drawings, (0,0) gets 1 and (0,1) gets 2; (1,0) would be 2 and
            // moves to 3, then (1,1) would be 3 and moves to 4.
            int n = f + i + 1;
            while (used.contains(n))
                ++n;
            used.insert(n);
            if (f == first && i == second)
                number = n;
        }
    path = QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("集計%1.tmp").arg(number));
    return !(mustExist && !QFileInfo::exists(path));
}

bool SaveDrawing(int index, const QString& path)
{
    if (!g_store || index < 0 || index >= g_store->count())
        return false;
    // An empty path means the drawing's own file for the current phase. That is empty too when the
    // name is refused, and then nothing is written.
    const QString target = path.isEmpty() ? DrawingFilePath(index) : path;
    if (target.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString err;
    if (!g_store->save(index, target, &err)) {
        psys::MessageBox(QStringLiteral("図面の保存に失敗しました。\n%1\n%2").arg(target, err), QStringLiteral("図面保存"),
                         psys::MB_OK | psys::MB_ICONERROR);
        return false;   // the drawing stays marked modified
    }
    g_store->setModified(index, false);
    return true;
}

bool SaveModifiedDrawings()
{
    if (!g_store)
        return false;
    // Runs before the modified marks are read, so a drawing marked during it is still saved in
    // this pass.
    g_store->preSave();
    bool ok = true;
    // SaveDrawing stands before "&& ok" so that it runs even after an earlier failure; the other
    // way round, one failed drawing would keep the rest from being saved.
    for (int i = 0; i < g_store->count(); ++i)
        if (g_store->isModified(i))
            ok = SaveDrawing(i) && ok;
    return ok;
}

bool SaveBackupCopy(const QString& name)
{
    if (!g_store || mdlSystemPath::ProjectFolder().isEmpty())
        return false;
    const QString folder = QDir(mdlSystemPath::ProjectFolder()).filePath(QStringLiteral("Backup"));
    if (!QDir().mkpath(folder))
        return false;
    bool ok = true;
    bool any = false;
    for (int i = 0; i < g_store->count(); ++i) {
        // An empty name backs up every drawing in the store; otherwise the name must match
        // exactly, case included. If none matches, the result is False.
        if (!name.isEmpty() && g_store->name(i) != name)
            continue;
        any = true;
        QString err;
        // Named after the open phase's file, so plan and completion backups stay apart. A
        // backup leaves the drawing's modified mark as it was.
        const QString base = QFileInfo(DrawingFilePath(i)).completeBaseName();
        // As in SaveModifiedDrawings, the save stands first so a failure does not stop the
        // remaining copies. The error text is not shown here; the caller only gets False.
        ok = g_store->save(i, QDir(folder).filePath(base + QStringLiteral("._bk")), &err) && ok;
    }
    return ok && any;
}

// Gives 0 for a free name, -1 for a blank one, 3 for one that cannot be used, 1 when a drawing in
// the store has it and 2 when a file has it. path is set for 0, 1 and 2 and stays empty for the
// others.
int CheckNewDrawingName(const QString& name, QString& path)
{
    path.clear();
    if (name.trimmed().isEmpty())
        return -1;
    static const QString forbidden = QStringLiteral("\\/,:;*\"<>|");
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return 3;
    // These two contain no forbidden character but stand for folders, so they need their own test.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return 3;
    path = QDir(mdlSystemPath::ProjectFolder()).filePath(name + QStringLiteral(".sdr"));
    if (g_store)
        for (int i = 0; i < g_store->count(); ++i)
            if (g_store->name(i).compare(name, Qt::CaseInsensitive) == 0)
                return 1;
    // Frames count as well, because sheets and frames share one list of names in the store.
    if (QFileInfo::exists(mdlSystemPath::joinPath(mdlSystemPath::ProjectFolder(), name + QStringLiteral(".sdr")))
        || QFileInfo::exists(mdlSystemPath::joinPath(mdlSystemPath::GetProjectFrameFolder(), name + QStringLiteral(".drf"))))
        return 2;
    return 0;
}

QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start)
{
    QFileDialog dlg(owner, title, start);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

FixtureNameTable& FixtureNames() { return g_fixtures; }

bool LoadFixtureNameTable()
{
    const QString folder = mdlSystemPath::joinPath(mdlSystemPath::Paths().DataRoot, QStringLiteral("WATER"));
    const QString path = mdlSystemPath::joinPath(folder, QStringLiteral("wptName.csv"));
    if (path.isEmpty())
        return false;
    QStringList lines;
    // A missing table is created with just its version line, so the first load succeeds with no
    // entries.
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(folder);
        if (!ptext::writeLines(path, {QStringLiteral("Ver-101")}))
            return false;
    }
    if (!ptext::readLines(path, lines))
        return false;
    // Version 101 added the display name as the second column; an older table gets it from the
    // catalogue's part names and is written back in the new form.
    int version = 0;
    // "Ver-101,x" gives 101. A table without a version line stays at 0 and is converted like an
    // old one.
    if (!lines.isEmpty() && lines.first().startsWith(QLatin1String("Ver-")))
        version = lines.first().mid(4).section(QLatin1Char(','), 0, 0).toInt();
    if (version <= 100) {
        QStringList converted{QStringLiteral("Ver-101")};
        bool header = true;
        for (const QString& l : lines) {
            // The old version line and lines without a comma are left out of the new table; the
            // first line that remains is taken as the column header.
            if (l.startsWith(QLatin1String("Ver-")) || !l.contains(QLatin1Char(',')))
                continue;
            QStringList v = l.split(QLatin1Char(','));
            // The entry's own name stands in when the catalogue does not know it or has no text
            // for it.
            QString display = header ? QStringLiteral("表示名") : v.value(0);
            if (!header) {
                mdlToolboxCatalog::CatalogOption opt;
                if (mdlToolboxCatalog::FindCatalogEntry(v.value(0), opt) && !opt.Text[14].isEmpty())
                    display = opt.Text[14];
            }
            // "X,a,b" becomes "X,name,a,b", which moves the later columns one place to the right,
            // where the reading below expects them.
            v.insert(1, display);
            converted << v.join(QLatin1Char(','));
            header = false;
        }
        if (!ptext::writeLines(path, converted))
            return false;
        lines = converted;
    }
    // The table is filled aside and assigned only at the end, so a failure on the way leaves the
    // names loaded before in use.
    FixtureNameTable t;
    bool header = true;
    for (const QString& l : lines) {
        if (!l.contains(QLatin1Char(',')))
            continue;
        const QStringList v = l.split(QLatin1Char(','));
        if (header) {
            t.UserColumns = v.mid(6);
            header = false;
            continue;
        }
        // The first six columns are fixed and the rest belong to the user columns named in the
        // header. value() gives "" for columns a short row lacks.
        t.Entries.push_back({v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5), v.mid(6)});
    }
    g_fixtures = t;
    return true;
}

double GetSewerPipeThickness(double bore)
{
    QStringList lines;
    const QString path = mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(1), QStringLiteral("SPipeThick.csv"));
    if (path.isEmpty() || !ptext::readLines(path, lines))
        return 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList v = lines[i].split(QLatin1Char(','));
        bool ok1 = false, ok2 = false;
        const double b = v.value(0).trimmed().toDouble(&ok1);
        const double t = v.value(1).trimmed().toDouble(&ok2);
        // The first row within 1.0 of the bore wins, so its order in the file matters: 100.5 finds
        // a row for 100. Rows whose first two fields are not numbers are passed over, and no match
        // gives 0.
        if (ok1 && ok2 && std::fabs(b - bore) <= 1.0)
            return t;
    }
    return 0;
}

} // namespace mdlManageFileIO
