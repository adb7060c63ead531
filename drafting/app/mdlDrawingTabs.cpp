/*
 * Keeps the drawing window's tabs and controls, the floor lists in mdlWorkFile::Current() and the
 * drawing files in step. A drawing's name links the three, so operations look up tab and list
 * entry by name. A new tab runs through AddDrawingTab, InitDrawControl, then, where there is
 * content to bring in, a load, and ZoomFit. ActivateDrawing makes a drawing current and is also
 * called with -1 after a tab has gone. Tab indexes also address the drawing table and the control
 * vector, so an index must not be kept across a tab's removal or move.
 */
#include "mdlDrawingTabs.h"

#include "FrmDraw.h"
#include "plotweaver/Plotweaver.h"
#include "frmMain.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlWorkFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "data/mdlUniqueSetLine.h"
#include "sys/MessageService.h"
#include "sys/ShellOps.h"
#include "plotweaver/PwFile.h"
#include "settings/mdlDrawingName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace mdlDrawingTabs {

namespace {

// A name the user gives a drawing becomes its file name: one that would reach outside the
// project folder is refused with a message.
bool acceptableName(const QString& name)
{
    if (mdlDrawingName::IsSafeDrawingName(name))
        return true;
    psys::MessageBox(mdlDrawingName::RefusedNameMessage(name), QStringLiteral("図面名"), psys::MB_OK | psys::MB_ICONWARNING);
    return false;
}

// Null without a command host and also when the host is not a frmMain, so the result is tested
// before use.
frmMain* mainWindow() { return dynamic_cast<frmMain*>(mdlManageCommand::CommandHost()); }
FrmDraw* drawWindow()
{
    // Asked for at each call instead of being kept, so callers must be ready for null whenever no
    // host or window exists.
    ICommandHost* h = mdlManageCommand::CommandHost();
    return h ? h->DrawWindow() : nullptr;
}

}  // namespace

QStringList& LayerNames()
{
    // Stays empty until InitLayerNames fills it. InitDrawControl takes any size other than 256 as
    // a sign that this has not happened yet.
    static QStringList names;
    return names;
}

void InitLayerNames()
{
    QStringList& n = LayerNames();
    // The system's own layers are named; the others stay unnamed, free for the user's drawings
    // and for the layers a placed drawing brings.
    n = QStringList(256, QString());
    n[0] = QStringLiteral("BASELAYER");
    // The number in the name is one less than the layer number: i = 0 names layer 1 "配管レイヤ0" and i
    // = 9 names layer 10 "配管レイヤ9".
    for (int i = 0; i < 10; ++i)
        n[i + 1] = QStringLiteral("配管レイヤ%1").arg(i);
    n[21] = QStringLiteral("上水延長文字列レイヤ");
    n[22] = QStringLiteral("下水延長文字列レイヤ");
    // Names the system file gives win.
    const auto& defaults = mdlSystemFile::System().Layers;
    // An empty name in the system file leaves the built-in name, or the unnamed state, as set
    // above.
    for (int i = 0; i < 256; ++i)
        if (!defaults[size_t(i)].Name.isEmpty())
            n[i] = defaults[size_t(i)].Name;
}

namespace {
// The settings keep COLORREF (red in the low byte); the control's palette keeps 0xRRGGBB.
int64_t toRgb(quint32 colorref)
{
    // Red and blue change places and green stays: 0x112233 has 0x33 in its low byte and becomes
    // 0x332211.
    return int64_t(colorref & 0xFF) << 16 | int64_t((colorref >> 8) & 0xFF) << 8 | int64_t((colorref >> 16) & 0xFF);
}
// The user colours of the system settings into the drawing's palette.
void applyUserColours(PwDocument& doc)
{
    const auto& c = mdlSystemFile::System().Colors;
    // The count comes from the settings and is held to 0 to 16, so a negative count writes nothing
    // and a large one stops after place 15.
    for (int k = 0; k < std::clamp(c.UserCount, 0, 16); ++k)
        doc.PaletteColor(k, toRgb(c.UserColours[size_t(k)]));
}
}  // namespace

// The flags choose between the active control and the system settings as the source. Without
// another active control the settings are used, whatever the flags ask. The kind affects just the
// scale of the draw area, and the last flag has no effect.
bool InitDrawControl(::Plotweaver* control, short kind, bool takeStateFromActive, bool copyLayers,
                     bool defaultsCurrentOnly, bool copyDrawArea, bool)
{
    if (!control)
        return false;
    PwDocument& doc = control->Doc();
    FrmDraw* draw = drawWindow();
    ::Plotweaver* act = draw ? draw->ActiveControl() : nullptr;
    // A control that is itself the active one has nothing to copy from, so it is prepared from the
    // settings like the first drawing.
    if (act == control)
        act = nullptr;
    // Loads the names on first use. A list already filled is kept.
    if (LayerNames().size() != 256)
        InitLayerNames();

    const auto& sys = mdlSystemFile::System();
    if (copyLayers && act) {
        for (int i = 0; i < 256; ++i) {
            QString name;
            bool active = false, visible = true, select = true;
            // A layer the active drawing gives no information for is left as it is in the new
            // control.
            if (act->Doc().GetLayerNoInfo(i, name, active, visible, select))
                doc.SetLayerNoInfo(i, name, active, visible, select);
        }
    } else if (!defaultsCurrentOnly) {
        // At most one layer becomes active, the first named one marked so: with layers 3 and 7
        // both marked, 3 sets current and 7 is passed active = false. A layer without a name in
        // the system file is shown and selectable whatever its other fields hold, even if it has a
        // built-in name. With defaultsCurrentOnly set and no copying, the layers are not touched
        // at all.
        int current = -1;
        for (int i = 0; i < 256; ++i) {
            const auto& l = sys.Layers[size_t(i)];
            const bool named = !l.Name.isEmpty();
            const bool active = named && l.Active != 0 && current < 0;
            if (active)
                current = i;
            doc.SetLayerNoInfo(i, LayerNames().value(i), active, named ? l.Show != 0 : true,
                               named ? l.Edit != 0 : true);
        }
    }

    if (copyDrawArea && act) {
        double x1, y1, x2, y2, s;
        act->GetDrawArea(x1, y1, x2, y2, s);
        control->SetDrawArea(x1, y1, x2, y2, s);
    } else {
        // Print drawings and frames are drawn in sheet millimetres, so at 1:1.
        const bool sheet = kind == mdlDrawingTable::KindPrint || kind == mdlDrawingTable::KindFrameDef;
        // Sheets get 420 by 297. Other kinds use the first drawing scale of the settings, so 50
        // gives 21000 by 14850, and an empty list falls back to 100, giving 42000 by 29700.
        const double scale = sheet ? 1 : sys.Draws.isEmpty() ? 100 : sys.Draws.front().Scale;
        // An A3 sheet at the drawing scale; drawing units are millimetres.
        control->SetDrawArea(0, 0, 420 * scale, 297 * scale, scale > 0 ? scale : 100);
    }
    // The user colours, so that figures drawn in them show as the colour lists name them.
    applyUserColours(doc);
    // A zero or negative size in the settings is raised to 1 here and in the next line.
    doc.SelectAreaSize(std::max(1, sys.TargetSize));
    control->PointSize(std::max(1, sys.PointSize));
    control->SetCursorAngle(sys.BaseAngle, sys.BaseAngle + 90);
    if (takeStateFromActive && act) {
        // The grid size is taken over from the active control alone. On the other branch the
        // control keeps the size it has and just the display and snap switches are set.
        control->GridSize(act->GridSize());
        bool disp = false, snap = false;
        act->GetGridMode(disp, snap);
        control->SetGridMode(disp, snap);
    } else {
        control->SetGridMode(sys.Grid.Display != 0, sys.Grid.Snap != 0);
    }
    mdlUniqueSetLine::ApplyLineTypeDefinitions(&doc);
    return true;
}

bool ActivateDrawing(int index, short menuMode)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return false;
    // CloseDrawing and DeleteDrawing pass -1 after removing a tab, when the index they held no
    // longer fits.
    if (index < 0)
        index = mdlDrawingTable::GetCurrentDrawingIndex();
    // Tested again because there may be no current drawing. Returning here leaves running commands
    // undisturbed.
    if (index < 0 || size_t(index) >= draw->Plotweaver.size())
        return false;
    // Read before the tab changes, since it is compared with the new drawing's kind to decide on
    // the menus.
    const short before = mdlDrawingTable::CurrentDrawingKind();
    // Commands are cancelled while the drawing they run in is still the current one, before the
    // tab changes.
    mdlManageCommand::CancelAllCommands();
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ResetDrawingInput();
    // The flag is raised just for the selection and then gets its earlier value back, not false,
    // so a caller that had already raised it finds it unchanged.
    const bool keep = draw->TabActivation;
    draw->TabActivation = true;
    draw->SetSelectTabName(draw->name(index));
    draw->TabActivation = keep;
    frmMain* w = mainWindow();
    const bool kindChanged = mdlDrawingTable::CurrentDrawingKind() != before;
    if (w && (menuMode == 1 || (menuMode == 0 && kindChanged)))
        w->RebuildCommandMenus();
    return true;
}

// Makes drawings of kinds 1, 4 and 5 and fails for others. The outcome goes both into the return
// value and into errorFlag (0 or -1), and newIndex is written on success alone.
bool AddDrawing(short& errorFlag, short kind, int& newIndex, bool)
{
    FrmDraw* draw = drawWindow();
    // Kinds 4 and 5 fail without a message. An already open print or frame tab ends up here too,
    // so the caller has to look at the result.
    auto failed = [&] {
        if (kind != 4 && kind != 5)
            psys::MessageBox(QStringLiteral("追加に失敗しました"), QStringLiteral("図面追加エラー"),
                             psys::MB_OK | psys::MB_ICONINFORMATION);
        errorFlag = -1;
        return false;
    };
    if (!draw)
        return failed();
    QString name;
    auto& floors = mdlWorkFile::Current().Floors;
    if (kind == 1) {
        if (floors.isEmpty())
            return failed();
        auto& lowest = floors.front();
        // The loop stops once a name is found. A candidate must be free in the lowest floor's list
        // and among the tabs: with 立面図1 in the list and 立面図2 open as a tab, the result is 立面図3.
        for (int n = 1; n <= 100 && name.isEmpty(); ++n) {
            const QString candidate = QStringLiteral("立面図%1").arg(n);
            bool used = false;
            for (const auto& d : lowest.Drawings)
                used = used || d.Name == candidate;
            if (!used && draw->TabIndex(candidate) < 0)
                name = candidate;
        }
        if (name.isEmpty() || lowest.Drawings.size() >= mdlWorkFile::kMaxFloorDrawings)
            return failed();
        // The entry joins the list before the tab is made, because the tab takes the last position
        // of that list as its index in the floor.
        mdlWorkFile::FloorDrawing fd;
        fd.Name = name;
        fd.Kind = 1;
        fd.Order = int(lowest.Drawings.size()) + 1;
        lowest.Drawings.append(fd);
    } else if (kind == 4) {
        name = QStringLiteral("印刷");
    } else if (kind == 5) {
        name = QStringLiteral("印刷枠/部品 作成");
    } else {
        return failed();
    }
    // For kind 1 the loop above has already ruled this out, so the entry just appended is not left
    // behind without a tab.
    if (draw->TabIndex(name) >= 0)
        return failed();
    newIndex = draw->AddDrawingTab(name, kind, 0, floors.isEmpty() ? 0 : int(floors.front().Drawings.size()) - 1);
    // Grid and layers are copied from the drawing active until now. This has to come before
    // ActivateDrawing, after which the new control would be the active one and nothing would be
    // copied.
    InitDrawControl(draw->Plotweaver[size_t(newIndex)], kind, true, true);
    draw->Plotweaver[size_t(newIndex)]->ZoomFit();
    ActivateDrawing(newIndex, 0);
    errorFlag = 0;
    return true;
}

void RemoveDrawing(const QString& tabName, const QString& path, bool save)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return;
    const int i = draw->TabIndex(tabName);
    if (i < 0)
        return;
    // Saving needs the tab's index and control, so it precedes the removal. The floor list is not
    // changed here, unlike in CloseDrawing and DeleteDrawing.
    if (save)
        mdlManageFileIO::SaveDrawing(i, path);
    draw->RemoveDrawingTab(tabName);
}

// Changes the tab's name alone. RenameDrawingFile also carries the floor list and the file along.
bool RenameDrawing(const QString& oldName, const QString& newName)
{
    FrmDraw* draw = drawWindow();
    if (!draw || newName.isEmpty() || !acceptableName(newName))
        return false;
    const int i = draw->TabIndex(oldName);
    if (i < 0 || (newName != oldName && draw->TabIndex(newName) >= 0))
        return false;
    draw->RenameTab(i, newName);
    return true;
}

bool ReorderDrawings(int count, const QStringList& names)
{
    FrmDraw* draw = drawWindow();
    if (!draw || count < 0 || count > names.size())
        return false;
    // Rises just for names that have a tab, so missing ones leave no gap: for A, X, B with X not
    // open, A goes to 0 and B to 1. The source index is looked up in each pass because earlier
    // moves shift the tabs.
    int to = 0;
    for (int k = 0; k < count; ++k) {
        const int from = draw->TabIndex(names[k]);
        if (from < 0)
            continue;
        draw->MoveTab(from, to++);
    }
    return true;
}

namespace {

// Gives the first entry of that name in floor order, or null with floorIndex left unwritten. The
// pointer leads into the floor's list, so it must not be used after entries are added to or
// removed from that list.
mdlWorkFile::FloorDrawing* floorEntry(const QString& name, int* floorIndex = nullptr)
{
    auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (auto& d : floors[f].Drawings)
            if (d.Name == name) {
                if (floorIndex)
                    *floorIndex = f;
                return &d;
            }
    return nullptr;
}

// Counts over all floors: orders 1, 2 and 5 give 6, and empty lists give 1.
int nextOrderNumber()
{
    int n = 0;
    for (const auto& floor : mdlWorkFile::Current().Floors)
        for (const auto& d : floor.Drawings)
            n = std::max(n, d.Order);
    return n + 1;
}

}  // namespace

bool RenameDrawingFile(const QString& oldName, const QString& newName)
{
    FrmDraw* draw = drawWindow();
    auto* entry = floorEntry(oldName);
    if (!draw || !entry || newName.isEmpty() || !acceptableName(newName))
        return false;
    const int tab = draw->TabIndex(oldName);
    if (newName != oldName && (floorEntry(newName) || draw->TabIndex(newName) >= 0))
        return false;
    // Whether a drawing is a frame is known from its tab, so a drawing that is not open is looked
    // for as .sdr in the project folder.
    const bool frame = tab >= 0 && draw->isFrame(tab);
    const QString folder = frame ? mdlSystemPath::GetProjectFrameFolder() : mdlSystemPath::ProjectFolder();
    const QString ext = frame ? QStringLiteral(".drf") : QStringLiteral(".sdr");
    const QString from = QDir(folder).filePath(oldName + ext), to = QDir(folder).filePath(newName + ext);
    // List and tab get the new name first and are set back if the file cannot be renamed, so the
    // three still agree after a failure.
    entry->Name = newName;
    if (tab >= 0)
        draw->RenameTab(tab, newName);
    if (QFileInfo::exists(from)) {
        if (QFileInfo::exists(to) || !QFile::rename(from, to)) {
            entry->Name = oldName;
            if (tab >= 0)
                draw->RenameTab(tab, oldName);
            return false;
        }
    } else if (tab >= 0) {
        // An open drawing without a file gets its first one under the new name. With neither file
        // nor tab, the list entry is all that changes.
        mdlManageFileIO::SaveDrawing(tab, to);
    }
    return true;
}

void CloseDrawing(const QString& name, const QString&, short remove)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return;
    const int i = draw->TabIndex(name);
    if (i < 0)
        return;
    // A running command is ended before the save, so its unfinished state is not what goes into
    // the file.
    mdlManageCommand::CancelAllCommands();
    mdlManageFileIO::SaveDrawing(i);
    // Shown = 0 makes OpenArticleDrawings pass the drawing over. With another value of remove the
    // entry is left as it is here.
    if (remove == 0)
        if (auto* e = floorEntry(name))
            e->Shown = 0;
    draw->RemoveDrawingTab(name);
    ActivateDrawing(-1, 0);
}

bool DeleteDrawing(const QString& name)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return false;
    const int i = draw->TabIndex(name);
    QString path;
    if (i >= 0) {
        // The path is worked out from the tab index, so it must be read before the tab is removed.
        path = mdlManageFileIO::DrawingFilePath(i);
        mdlManageCommand::CancelAllCommands();
        draw->RemoveDrawingTab(name);
    } else {
        path = QDir(mdlSystemPath::ProjectFolder()).filePath(name + QStringLiteral(".sdr"));
    }
    if (QFileInfo::exists(path))
        psys::shellFileOperation(psys::FO_DELETE, {path}, {}, psys::FOF_ALLOWUNDO | psys::FOF_NOCONFIRMATION);
    // 0 stands for "no entry removed" and switches the renumbering below off.
    int removedOrder = 0;
    for (auto& floor : mdlWorkFile::Current().Floors)
        for (int k = 0; k < floor.Drawings.size(); ++k)
            if (floor.Drawings[k].Name == name) {
                removedOrder = floor.Drawings[k].Order;
                floor.Drawings.removeAt(k);
                // Leaves the list just shortened; the outer loop still goes on to the other
                // floors.
                break;
            }
    // Closes the gap over all floors: when order 2 is deleted from 1, 2, 3, 4, the orders 3 and 4
    // become 2 and 3.
    if (removedOrder > 0)
        for (auto& floor : mdlWorkFile::Current().Floors)
            for (auto& d : floor.Drawings)
                if (d.Order > removedOrder)
                    --d.Order;
    // Once the last tab is gone there is nothing to activate.
    if (!draw->Plotweaver.empty())
        ActivateDrawing(-1, 0);
    return true;
}

bool OpenArticleDrawings(short mode, const QString& tabName)
{
    // No drawing window counts as success, since there are no tabs to bring in line.
    FrmDraw* draw = drawWindow();
    if (!draw)
        return true;
    struct Item {
        int order, floor, index;
        // Points into the floor lists, which therefore must not gain or lose entries until the
        // loop below has ended.
        const mdlWorkFile::FloorDrawing* d;
    };
    std::vector<Item> items;
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int f = 0; f < floors.size(); ++f)
        for (int k = 0; k < floors[f].Drawings.size(); ++k)
            if (floors[f].Drawings[k].Shown)
                items.push_back({floors[f].Drawings[k].Order, f, k, &floors[f].Drawings[k]});
    // Stable, so drawings with equal order numbers keep the order of floors and list positions in
    // which they were collected.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& it : items) {
        const int tab = draw->TabIndex(it.d->Name);
        if (mode != 0 && tab < 0) {
            const int n = draw->AddDrawingTab(it.d->Name, it.d->Kind, it.floor, it.index);
            InitDrawControl(draw->Plotweaver[size_t(n)], short(it.d->Kind));
            // The path is asked for by tab index, which is why the tab is added first. If there is
            // no file, the tab stays as an empty, prepared drawing.
            const QString path = mdlManageFileIO::DrawingFilePath(n);
            if (QFileInfo::exists(path))
                PwFile::LoadFile(draw->Plotweaver[size_t(n)]->Doc(), path);
            draw->Plotweaver[size_t(n)]->ZoomFit();
        } else if (mode == 0 && tab >= 0 && it.d->Name != tabName) {
            // The named tab is spared so that it can be selected afterwards. Tabs whose drawing is
            // not marked shown in a floor list are not closed either.
            draw->RemoveDrawingTab(it.d->Name);
        }
    }
    if (mode == 0 && !tabName.isEmpty())
        draw->TabSelect(tabName);
    draw->updateGeometry();
    return true;
}

bool CreateDrawingEntry(short kind, short workKind, short floor, short index, short, const QString& name)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return false;
    QString n = name;
    if (n.isEmpty() && kind == 4)
        n = QStringLiteral("印刷");
    if (n.isEmpty() && kind == 5)
        n = QStringLiteral("印刷枠/部品 作成");
    // Just kinds 4 and 5 have a name of their own to fall back on; other kinds must bring one.
    if (n.isEmpty())
        return false;
    // An open tab of that name is activated as it stands; the kind, work kind and floor passed in
    // are then ignored.
    int i = draw->TabIndex(n);
    if (i < 0) {
        i = draw->AddDrawingTab(n, kind, floor, index);
        // The drawing table and the control vector share the tab's index, so the entry at i
        // belongs to the tab just added.
        mdlDrawingTable::DrawingTable()[size_t(i)].WorkKind = workKind;
        InitDrawControl(draw->Plotweaver[size_t(i)], kind);
        draw->Plotweaver[size_t(i)]->ZoomFit();
    }
    return ActivateDrawing(i, 0);
}

bool AddArticleDrawing(short mode, short kind, QString name, const QString& source, bool registerIt, short& floor,
                       short& entry, bool shown, const QString& path)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return false;
    auto& floors = mdlWorkFile::Current().Floors;
    if (mode == 2) {
        auto* e = floorEntry(name);
        if (!e)
            return false;
        // Marking the entry is enough, as OpenArticleDrawings adds the tab. It also opens other
        // shown drawings that lack one, and floor and entry are not written on this path.
        e->Shown = 1;
        return OpenArticleDrawings(1, name);
    }
    if (name.isEmpty()) {
        // Takes the first number from 1 to 999 that is free in all floor lists and among the tabs.
        for (int n = 1; n <= 999 && name.isEmpty(); ++n) {
            const QString candidate = QStringLiteral("図面%1").arg(n);
            if (!floorEntry(candidate) && draw->TabIndex(candidate) < 0)
                name = candidate;
        }
    }
    QString unusedPath;
    const int check = mdlManageFileIO::CheckNewDrawingName(name, unusedPath);
    // An opened file may reuse a taken name, never one that is no file name.
    if (!acceptableName(name) || (check != 0 && mode != 3))
        return false;
    const int i = draw->AddDrawingTab(name, kind < 0 ? 0 : kind, 0, 0);
    ::Plotweaver* pw = draw->Plotweaver[size_t(i)];
    InitDrawControl(pw, kind < 0 ? 0 : kind, true, true);
    bool ok = true;
    if (mode == 1) {
        // The source must be open in a tab; otherwise from is -1 and the new tab is taken away
        // again below.
        const int from = draw->TabIndex(source);
        // The copy goes through a file written from the source's document in memory, so edits not
        // yet saved are included. The folder is deleted when this block ends.
        QTemporaryDir tmp;
        const QString copy = tmp.filePath(QStringLiteral("copy.sdr"));
        ok = from >= 0 && PwFile::SaveFile(draw->Plotweaver[size_t(from)]->Doc(), copy) && PwFile::LoadFile(pw->Doc(), copy);
    } else if (mode == 3) {
        ok = PwFile::LoadFile(pw->Doc(), path);
    }
    // Failure is handled before the floor list is touched, so removing the tab undoes everything.
    if (!ok) {
        draw->RemoveDrawingTab(name);
        return false;
    }
    pw->ZoomFit();
    if (registerIt) {
        mdlWorkFile::FloorDrawing d;
        d.Name = name;
        // A negative kind is recorded as -1, while the tab itself was made with kind 0.
        d.Kind = kind < 0 ? -1 : kind;
        d.Shown = shown ? 1 : 0;
        d.Order = nextOrderNumber();
        // With two floors present, kind 0 appends a third and returns floor 2, entry 0. Other
        // kinds go to the end of floor 0's list, unless there is no floor yet and one has to be
        // made.
        if (kind == 0 || floors.isEmpty()) {
            mdlWorkFile::FloorRecord f;
            f.Name = name;
            f.Drawings.append(d);
            floors.append(f);
            floor = short(floors.size() - 1);
            entry = 0;
        } else {
            floors[0].Drawings.append(d);
            floor = 0;
            entry = short(floors[0].Drawings.size() - 1);
        }
        // The table entry gets the same place and order as the list entry, so the open tab and the
        // work file describe one position.
        auto& e = mdlDrawingTable::DrawingTable()[size_t(i)];
        e.Floor = floor;
        e.IndexInFloor = entry;
        e.Order = d.Order;
    }
    // A hidden drawing needs its tab just long enough to be written to its file.
    if (!shown) {
        mdlManageFileIO::SaveDrawing(i);
        draw->RemoveDrawingTab(name);
        return true;
    }
    return ActivateDrawing(i, 0);
}

void RelinkDrawingFloors()
{
    // Drawings that are not the first of a floor keep the floor number they have. If two floors
    // begin with the same name, the lower index is taken.
    const auto& floors = mdlWorkFile::Current().Floors;
    for (mdlDrawingTable::DrawingEntry& e : mdlDrawingTable::DrawingTable())
        for (int f = 0; f < floors.size(); ++f)
            if (!floors[f].Drawings.isEmpty() && floors[f].Drawings.front().Name == e.Name) {
                e.Floor = short(f);
                break;
            }
}

void ApplyCursorAngleAll()
{
    const double base = mdlSystemFile::System().BaseAngle;
    for (const mdlDrawingTable::DrawingEntry& e : mdlDrawingTable::DrawingTable())
        if (e.Control) {
            e.Control->SetCursorAngle(base, base + 90);
            e.Control->ReDraw();
        }
}

void ApplyDisplaySettingsAll()
{
    const auto& sys = mdlSystemFile::System();
    const auto& sv = mdlSystemSettings::Values();
    const int users = std::clamp(sys.Colors.UserCount, 0, 16);
    auto& table = mdlGlobal::PaletteTable();
    // The shared table takes the settings' values unconverted, whereas the documents below get
    // them through toRgb. Places from the user count upward are left alone.
    for (int k = 0; k < users; ++k)
        table[size_t(k)] = sys.Colors.UserColours[size_t(k)];
    for (const mdlDrawingTable::DrawingEntry& e : mdlDrawingTable::DrawingTable()) {
        ::Plotweaver* pw = e.Control;
        if (!pw)
            continue;
        PwDocument& doc = pw->Doc();
        applyUserColours(doc);
        // The suite's palette places: background 31, rubber band 30, cursor 29, selection 28,
        // grid 27, upper floor 26, frame 25, reference drawing 24, lower floor 23. The paper
        // colour is the drawing kind's own (set with the drawing's display defaults).
        static const int place[9] = {31, 30, 29, 28, 27, 24, 25, 26, 23};
        // The order of place must match that of SystemColours and is no plain countdown: index 5
        // goes to place 24 and index 7 to place 26.
        for (int i = 0; i < 9; ++i)
            doc.PaletteColor(place[i], toRgb(sys.Colors.SystemColours[size_t(i)]));
        // These are palette places, not colours, and must agree with the first five numbers of the
        // table above.
        pw->BackColor(31);
        pw->RubberColor(30);
        pw->CursorColor(29);
        pw->SelectColor(28);
        pw->GridColor(27);
        doc.SelectAreaSize(std::max(1, sys.TargetSize));
        pw->CursorType(sv.CursorType);
        doc.CursorSize(std::max(1, sv.CursorSize));
        pw->ReDraw();
    }
}

}  // namespace mdlDrawingTabs
