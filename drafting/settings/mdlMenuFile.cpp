#include "mdlMenuFile.h"

#include "mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace mdlRecordFile;

namespace mdlMenuFile {

namespace {
const QString kMenuVersion = QStringLiteral("Ver1.33");
const QString kToolVersion = QStringLiteral("Ver1.4");
// Items whose value OPTION carries, in order; PARTSINF carries the others.
const int kOptionValueItems[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16};
const int kPartsInfItems[] = {14, 3, 15, 17, 18, 19, 20, 21};

QString num(int v) { return QString::number(v); }

QString foldName(const QString& s)
{
    return s.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

struct MenuIndexEntry {
    QString Name, File;
};
// [work kind][kind 1-3][level 0-2]
QHash<int, QVector<MenuIndexEntry>> g_index;
bool g_indexed = false;
QString g_indexedFor;   // the data root and district the index was built over
int indexKey(int wk, int kind, int level) { return wk * 100 + kind * 10 + level; }

QString levelFolder(int level, int workKind)
{
    switch (level) {
    case 0: return mdlSystemPath::joinPath(mdlSystemPath::SystemInfFolder(), QStringLiteral("Menu"));
    case 1: return mdlSystemPath::joinPath(mdlSystemPath::joinPath(mdlSystemPath::SystemInfFolder(), QStringLiteral("Menu")),
                                           mdlSystemPath::WorkFolderName(workKind));
    default: return mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(workKind), QStringLiteral("Menu"));
    }
}

void reindex()
{
    g_index.clear();
    for (int wk = 0; wk < 2; ++wk)
        for (int kind = 1; kind <= 3; ++kind)
            for (int level = 0; level <= 2; ++level) {
                QStringList names, files;
                ListMenuFilesInFolder(levelFolder(level, wk), kind, names, files);
                QVector<MenuIndexEntry>& list = g_index[indexKey(wk, kind, level)];
                for (int i = 0; i < names.size() && i < kMaxMenuFiles; ++i)
                    list.push_back({names[i], files[i]});
            }
    g_indexed = true;
    g_indexedFor = mdlSystemPath::Paths().DataRoot + QLatin1Char('|') + mdlSystemPath::AreaFolder();
}

QString findIn(int wk, int kind, int level, const QString& name)
{
    // A change of district (or data root) makes the old index meaningless.
    if (!g_indexed || g_indexedFor != mdlSystemPath::Paths().DataRoot + QLatin1Char('|') + mdlSystemPath::AreaFolder())
        reindex();
    const QString key = foldName(name);
    for (const MenuIndexEntry& e : g_index.value(indexKey(wk, kind, level)))
        if (foldName(e.Name) == key)
            return e.File;
    return QString();
}
} // namespace

bool MenuItem::operator==(const MenuItem& o) const
{
    return CommandId == o.CommandId && Caption == o.Caption && DispName == o.DispName && Interrupt == o.Interrupt
        && Parameter == o.Parameter && SubItems == o.SubItems;
}

void ClearMenuRecord(MenuRecord& r)
{
    r = MenuRecord();
    r.Kind = KindMenu;
}

void ClearToolMenuRecord(MenuRecord& r)
{
    const int kind = r.Kind == KindPopUp ? KindPopUp : KindToolBox;
    r = MenuRecord();
    r.Kind = kind;
}

bool ReadMenuRecord(const RecordFile& f, MenuRecord& r)
{
    if (f.version() <= 0)
        return false;
    r.Version = f.versionText();
    r.Menus.clear();
    r.Boxes.clear();
    MenuItem* parent = nullptr;   // menu item still waiting for sub-items
    int pendingSubs = 0;
    MenuItem* item = nullptr;
    ToolButton* button = nullptr;
    for (const RecordEntry& e : f.entries) {
        if (e.kind == RecordEntry::Block) {
            if (e.key == QLatin1String("MENUBLOCK")) {
                if (r.Kind == KindMenu)
                    r.Menus.push_back(MenuBlock());
                else
                    r.Boxes.push_back({});
                item = nullptr;
                button = nullptr;
                parent = nullptr;
                pendingSubs = 0;
            }
            continue;
        }
        if (e.kind != RecordEntry::Record)
            continue;
        const QString& k = e.key;
        const QStringList& v = e.values;
        if (k == QLatin1String("MENUNAME")) {
            r.MenuName = toText(v, 0);
            continue;
        }
        if (r.Kind == KindMenu) {
            if (r.Menus.isEmpty())
                continue;
            MenuBlock& b = r.Menus.back();
            if (k == QLatin1String("SUBMNUINF")) {
                b.Flag = toInt(v, 0);
                b.MenuName = toText(v, 1);
                b.ItemKey = toText(v, 2);
            } else if (k == QLatin1String("CMDID")) {
                if (parent && pendingSubs > 0) {
                    parent->SubItems.push_back(MenuItem());
                    item = &parent->SubItems.back();
                    if (--pendingSubs == 0) {
                        // The last sub-item still takes its CAPTION/DISPNAME/OPTION lines.
                    }
                } else {
                    b.Items.push_back(MenuItem());
                    item = &b.Items.back();
                    parent = nullptr;
                }
                item->CommandId = toInt(v, 0);
            } else if (item && k == QLatin1String("CAPTION")) {
                item->Caption = toText(v, 0);
            } else if (item && k == QLatin1String("DISPNAME")) {
                item->DispName = toText(v, 0);
            } else if (item && k == QLatin1String("OPTION")) {
                item->Interrupt = toInt(v, 0);
                item->Parameter = toText(v, 3);
                const int subs = std::clamp(toInt(v, 2), 0, 1000);
                if (!parent && subs > 0) {
                    parent = item;
                    pendingSubs = subs;
                    parent->SubItems.reserve(subs);   // keeps `item` pointers into it valid
                }
                if (parent && pendingSubs == 0 && item != parent)
                    parent = nullptr;
            }
        } else {
            if (r.Boxes.isEmpty())
                continue;
            QVector<ToolButton>& box = r.Boxes.back();
            if (k == QLatin1String("CMDID")) {
                box.push_back(ToolButton());
                button = &box.back();
                button->CommandId = toInt(v, 0);
            } else if (!button) {
                continue;
            } else if (k == QLatin1String("CAPTION")) {
                button->Caption = toText(v, 0);
            } else if (k == QLatin1String("CMDBTNINF")) {
                button->ButtonName = toText(v, 0);
                button->Image = toText(v, 1);
                button->BackColour = toText(v, 2);
                button->TextColour = toText(v, 3);
                button->Parameter = toText(v, 4);
            } else if (k == QLatin1String("OPTTYPE")) {
                button->SpecialOption = toInt(v, 0);
                if (v.size() > kOptionItems)
                    for (int i = 0; i < kOptionItems; ++i)
                        button->OptFlag[i] = toInt(v, 1 + i);
            } else if (k == QLatin1String("OPTION")) {
                button->Interrupt = toInt(v, 0);
                button->Link = toText(v, 1);
                button->ExtraCount = toInt(v, 2);
                const bool flagged = std::any_of(button->OptFlag.begin(), button->OptFlag.end(), [](int f) { return f != 0; });
                int j = 3;
                for (int item : kOptionValueItems) {
                    if (j >= v.size())
                        break;
                    // Without flags (an older file) the values fill the items in order.
                    if (flagged && !button->OptFlag[item])
                        continue;
                    button->OptText[item] = v[j++];
                    if (!flagged)
                        button->OptFlag[item] = 1;
                }
            } else if (k == QLatin1String("PARTSINF")) {
                for (int i = 0; i < 8 && i < v.size(); ++i)
                    button->OptText[kPartsInfItems[i]] = v[i];
            }
        }
    }
    return true;
}

void WriteMenuFile(RecordFile& f, const MenuRecord& r)
{
    f.entries.clear();
    f.comment(QStringLiteral("// メニュー用 定義ファイル"));
    f.record(QStringLiteral("FILEVERSION"), {r.Version.isEmpty() ? kMenuVersion : r.Version});
    f.record(QStringLiteral("MENUNAME"), {r.MenuName});
    f.block(QStringLiteral("DATABLOCK"));
    f.record(QStringLiteral("DATACOUNT"), {num(int(r.Menus.size()))});
    auto writeItem = [&](const MenuItem& it, bool sub) {
        f.record(QStringLiteral("CMDID"), {num(it.CommandId)});
        f.record(QStringLiteral("CAPTION"), {it.Caption});
        f.record(QStringLiteral("DISPNAME"), {it.DispName});
        f.record(QStringLiteral("OPTION"), {num(it.Interrupt), QString(), num(sub ? 0 : int(it.SubItems.size())), it.Parameter});
    };
    for (const MenuBlock& b : r.Menus) {
        f.block(QStringLiteral("MENUBLOCK"));
        f.record(QStringLiteral("SUBMNUINF"), {num(b.Flag), b.MenuName, b.ItemKey});
        f.record(QStringLiteral("CMDCOUNT"), {num(int(b.Items.size()))});
        f.block(QStringLiteral("CMDBLOCK"));
        for (const MenuItem& it : b.Items) {
            writeItem(it, false);
            for (const MenuItem& s : it.SubItems)
                writeItem(s, true);
        }
    }
}

void WriteToolMenuFile(RecordFile& f, const MenuRecord& r)
{
    f.entries.clear();
    f.comment(QStringLiteral("// ツールボックス/バー/ポップアップ用メニュー定義ファイル"));
    f.comment(QStringLiteral("// CMDID:コマンドID"));
    f.comment(QStringLiteral("// CAPTION:簡易ヘルプ"));
    f.comment(QStringLiteral("// CMDBUTTON:ボタン名称#イメージ#色"));
    f.comment(QStringLiteral("// OPTTYPE:部材名称#種別#高さ#口径#下水識別#下水路線No#下水勾配#桝種別#桝深#封水深#泥溜#部品ファイルパス"));
    f.comment(QStringLiteral("// OPTION:割込フラグ#ﾎﾟｯﾌﾟｱｯﾌﾟ名称#オプション情報変更対応#追加Option数"));
    f.record(QStringLiteral("FILEVERSION"), {r.Version.isEmpty() ? kToolVersion : r.Version});
    f.record(QStringLiteral("MENUNAME"), {r.MenuName});
    f.block(QStringLiteral("DATABLOCK"));
    int largest = 1;
    for (const auto& b : r.Boxes)
        largest = std::max<int>(largest, b.size());
    f.record(QStringLiteral("DATACOUNT"), {num(int(r.Boxes.size())), num(largest)});
    for (const auto& box : r.Boxes) {
        f.block(QStringLiteral("MENUBLOCK"));
        f.record(QStringLiteral("CMDCOUNT"), {num(int(box.size()))});
        f.block(QStringLiteral("CMDBLOCK"));
        for (const ToolButton& b : box) {
            f.record(QStringLiteral("CMDID"), {num(b.CommandId)});
            f.record(QStringLiteral("CAPTION"), {b.Caption});
            f.record(QStringLiteral("CMDBTNINF"), {b.ButtonName, b.Image, b.BackColour, b.TextColour, b.Parameter});
            QStringList opttype{num(b.SpecialOption)};
            if (b.SpecialOption > 0)
                for (int fl : b.OptFlag)
                    opttype << num(fl);
            f.record(QStringLiteral("OPTTYPE"), opttype);
            // Values follow for the set items only, so the flags must be written with them.
            int set = 0;
            QStringList values;
            if (b.SpecialOption > 0)
                for (int item : kOptionValueItems)
                    if (b.OptFlag[item]) {
                        values << b.OptText[item];
                        ++set;
                    }
            QStringList option{num(b.Interrupt), b.Link, num(std::max(b.ExtraCount, set))};
            option << values;
            f.record(QStringLiteral("OPTION"), option);
            QStringList parts;
            for (int item : kPartsInfItems)
                parts << b.OptText[item];
            f.record(QStringLiteral("PARTSINF"), parts);
        }
    }
}

bool ReadMenuSetFile(const QString& path, MenuRecord& r)
{
    RecordFile f;
    if (path.isEmpty() || !f.load(path))
        return false;
    return ReadMenuRecord(f, r);
}

bool SaveMenuFile(const QString& path, const MenuRecord& r)
{
    if (path.isEmpty())
        return false;
    RecordFile f;
    WriteMenuFile(f, r);
    return f.save(path);
}

bool SaveToolMenuFile(const QString& path, const MenuRecord& r, int& askFlag)
{
    if (path.isEmpty())
        return false;
    if (askFlag == -1 && QFileInfo::exists(path)) {
        const int answer = psys::MessageBox(QStringLiteral("指定ファイルは既に存在します。上書きしてよろしいですか？"),
                                            QStringLiteral("上書き確認"), psys::MB_OKCANCEL | psys::MB_ICONQUESTION);
        if (answer != psys::IDOK) {
            askFlag = 0;
            return true;
        }
    }
    RecordFile f;
    WriteToolMenuFile(f, r);
    return f.save(path);
}

QString ReadMenuName(const QString& path)
{
    RecordFile f;
    if (!f.load(path))
        return QString();
    return f.value(QString(), QStringLiteral("MENUNAME"), 0);
}

QString GetMenuFolder(int level)
{
    if (level == 0)
        return mdlSystemPath::joinPath(mdlSystemPath::AreaWorkFolder(), QStringLiteral("Menu"));
    return levelFolder(1, mdlSystemPath::WorkKind());
}

QString MenuFilePrefix(int kind)
{
    switch (kind) {
    case KindMenu: return QStringLiteral("Menu");
    case KindToolBox: return QStringLiteral("ToolBox");
    case KindPopUp: return QStringLiteral("PopUp");
    default: return QString();
    }
}

QString GetFreeMenuFileName(const QString& folder, int kind)
{
    const QString prefix = MenuFilePrefix(kind);
    if (prefix.isEmpty())
        return QString();
    for (int n = 1; n <= 301; ++n) {
        const QString name = QStringLiteral("%1%2.vrn").arg(prefix).arg(n);
        if (!QFileInfo::exists(mdlSystemPath::joinPath(folder, name)))
            return name;
    }
    // Every number is taken: say so, so the caller writes nothing rather than a nameless file.
    psys::MessageBox(QStringLiteral("%1 には新しい定義ファイル名(%21～%2301)の空きがありません。").arg(folder, prefix),
                     QStringLiteral("定義ファイル"), psys::MB_OK | psys::MB_ICONWARNING);
    return QString();
}

int ListMenuFilesInFolder(const QString& folder, int kind, QStringList& names, QStringList& files)
{
    names.clear();
    files.clear();
    const QString prefix = MenuFilePrefix(kind);
    if (prefix.isEmpty() || folder.isEmpty())
        return 0;
    QDir dir(folder);
    QStringList entries = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& e : entries) {
        if (!e.startsWith(prefix, Qt::CaseInsensitive) || !e.endsWith(QLatin1String(".vrn"), Qt::CaseInsensitive))
            continue;
        // "Menu" must not take "MenuX…" files of another kind: the rest is the number.
        const QString mid = e.mid(prefix.size(), e.size() - prefix.size() - 4);
        bool ok = false;
        mid.toInt(&ok);
        if (!ok)
            continue;
        const QString name = ReadMenuName(dir.filePath(e));
        if (name.isEmpty())
            continue;
        names << name;
        files << e;
    }
    return int(names.size());
}

bool ListMenuFiles(int kind, int level, int& count, QStringList& names, QStringList& files, QString& folder, int oneList)
{
    count = 0;
    names.clear();
    files.clear();
    if (oneList == 0) {
        reindex();
        return true;
    }
    if (kind < 1 || kind > 3 || level < 0 || level > 2)
        return false;
    folder = levelFolder(level, mdlSystemPath::WorkKind());
    count = std::min(ListMenuFilesInFolder(folder, kind, names, files), kMaxMenuFiles);
    names = names.mid(0, count);
    files = files.mid(0, count);
    return true;
}

QString FindMenuFilePath(int kind, const QString& name)
{
    const int wk = mdlSystemPath::WorkKind();
    for (int level : {2, 1, 0}) {
        const QString file = findIn(wk, kind, level, name);
        if (!file.isEmpty())
            return mdlSystemPath::joinPath(levelFolder(level, wk), file);
    }
    return QString();
}

bool LocateMenuFile(int kind, const QString& name, int& level, int& workKind)
{
    const int cur = mdlSystemPath::WorkKind();
    bool commonTried = false;
    for (int wk : {cur, 1 - cur}) {
        for (int lv : {2, 1, 0}) {
            if (lv == 0) {
                if (commonTried)
                    continue;
                commonTried = true;
            }
            if (!findIn(wk, kind, lv, name).isEmpty()) {
                level = lv;
                workKind = wk;
                return true;
            }
        }
    }
    level = -1;
    workKind = -1;
    return false;
}

} // namespace mdlMenuFile
