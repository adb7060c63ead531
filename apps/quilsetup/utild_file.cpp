#include "utild_file.h"

#include "cab/Cabinet.h"
#include "sys/MessageService.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"

#include <QDir>
#include <QFileInfo>

namespace utild_file {

namespace {

QString withoutTrailingSeparator(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    return p;
}

} // namespace

bool PackFolderToCab(const QString& archive, const QString& folder)
{
    TFormCount count;
    count.setWindowTitle(QStringLiteral("圧縮中 ") + archive);
    const QString from = withoutTrailingSeparator(folder);
    // The working folder stays where it is: start-up selection files are looked up from it.
    const QList<cab::PackFile> files = cab::folderFiles(from);
    bool stopped = false;
    QString error;
    const bool ok = cab::write(archive, files, &error, [&](int index, int total, const QString& name) {
        if (count.Update(name, uint32_t(index), uint32_t(total))) {
            stopped = true;
            return false;
        }
        return true;
    });
    count.hide();
    if (stopped) {
        psys::MessageBox(QStringLiteral("圧縮を中止しました。\r\n%1 は作成されていません。").arg(archive), QString(),
                         psys::MB_OK);
        return false;
    }
    if (!ok) {
        psys::MessageBox(QStringLiteral("cabファイルを作成できません。\r\n%1\r\n%2").arg(archive, error), QString(),
                         psys::MB_OK);
        return false;
    }
    return true;
}

bool CabFileCallback(CabWalk& walk, const QString& name)
{
    const bool extract = walk.count && walk.count->max != 0 && !walk.destination.isEmpty();
    if (!walk.filter.isEmpty() && name.compare(walk.filter, Qt::CaseInsensitive) != 0)
        return extract;
    if (walk.count) {
        walk.count->pos += 1;
        if (walk.count->max != 0 && walk.count->Update(name, walk.count->pos, walk.count->max))
            walk.cancelled = true;
    }
    return extract;
}

int UnpackCab(const QString& archive, const QString& destination, const QString& filter)
{
    TFormCount count;
    count.setWindowTitle(QStringLiteral("展開中 ") + archive);
    CabWalk walk;
    walk.destination = Utild::d_incbs(destination);
    walk.filter = filter;
    walk.count = &count;

    // First walk: count, write nothing.
    QList<cab::Entry> entries;
    if (!cab::list(archive, entries))
        return 0;
    for (const cab::Entry& e : entries)
        CabFileCallback(walk, e.name);
    count.max = count.pos;
    count.pos = 0;
    if (walk.destination.isEmpty() || count.max == 0)
        return int(count.max);

    QString error;
    const int done = cab::extract(archive, walk.destination, &error, {},
                                  [&](int, int, const QString& name) {
                                      CabFileCallback(walk, name);
                                      return !walk.cancelled;
                                  });
    count.hide();
    if (done < 0) {
        const QString why = walk.cancelled ? QStringLiteral("展開を中止しました。") : error;
        psys::MessageBox(QStringLiteral("展開できません。\r\n%1\r\n%2").arg(archive, why), QString(), psys::MB_OK);
        return 0;
    }
    return int(count.max);
}

bool CheckCabKind(const QString& archive, const QString& destination, int kind)
{
    bool verdict = true;
    if (kind == KindProject) {
        if (UnpackCab(archive, QString(), QStringLiteral("construc.ini")) == 0
            && UnpackCab(archive, QString(), QStringLiteral("GUIDELIN")) == 0) {
            psys::MessageBox(QStringLiteral("圧縮物件ファイルではありません"), QStringLiteral("確認"), psys::MB_OK);
            verdict = false;
        }
    } else if (kind == KindSettings) {
        if (UnpackCab(archive, QString(), QStringLiteral("apparea.ini")) == 0) {
            psys::MessageBox(QStringLiteral("圧縮設定ファイルではありません"), QStringLiteral("確認"), psys::MB_OK);
            verdict = false;
        }
    }
    // Asked about the folder the unpack writes into.
    if (verdict && !destination.trimmed().isEmpty() && QFileInfo(destination.trimmed()).isDir()
        && psys::MessageBox(QStringLiteral("存在しています上書しますか？"), QStringLiteral("確認"), psys::MB_YESNO)
            != psys::IDYES)
        verdict = false;
    return verdict;
}

} // namespace utild_file
