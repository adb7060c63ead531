#include "mdlDrawingTabs.h"

#include "FrmDraw.h"
#include "Plotweaver.h"
#include "frmMain.h"
#include "mdlDrawingTable.h"
#include "mdlGlobal.h"
#include "mdlManageCommand.h"
#include "mdlManageFileIO.h"
#include "mdlSystemFile.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"

namespace mdlDrawingTabs {

namespace {

frmMain* mainWindow() { return dynamic_cast<frmMain*>(mdlManageCommand::CommandHost()); }
FrmDraw* drawWindow()
{
    ICommandHost* h = mdlManageCommand::CommandHost();
    return h ? h->DrawWindow() : nullptr;
}

}  // namespace

QStringList& LayerNames()
{
    static QStringList names;
    return names;
}

void InitLayerNames()
{
    QStringList& n = LayerNames();
    n.clear();
    for (int i = 0; i < 256; ++i)
        n.append(QStringLiteral("レイヤ%1").arg(i));
    n[0] = QStringLiteral("BASELAYER");
    for (int i = 0; i < 10; ++i)
        n[i + 1] = QStringLiteral("配管レイヤ%1").arg(i);
    n[21] = QStringLiteral("上水延長文字列レイヤ");
    n[22] = QStringLiteral("下水延長文字列レイヤ");
    // Names the system file gives win.
    const auto& defaults = mdlSystemFile::System().Layers;
    for (int i = 0; i < 256; ++i)
        if (!defaults[size_t(i)].Name.isEmpty())
            n[i] = defaults[size_t(i)].Name;
}

bool InitDrawControl(::Plotweaver* control, short kind, bool takeStateFromActive, bool copyLayers,
                     bool defaultsCurrentOnly, bool copyDrawArea, bool)
{
    if (!control)
        return false;
    PwDocument& doc = control->Doc();
    FrmDraw* draw = drawWindow();
    ::Plotweaver* act = draw ? draw->ActiveControl() : nullptr;
    if (act == control)
        act = nullptr;
    if (LayerNames().size() != 256)
        InitLayerNames();

    const auto& sys = mdlSystemFile::System();
    if (copyLayers && act) {
        for (int i = 0; i < 256; ++i) {
            QString name;
            bool active = false, visible = true, select = true;
            if (act->Doc().GetLayerNoInfo(i, name, active, visible, select))
                doc.SetLayerNoInfo(i, name, active, visible, select);
        }
    } else if (!defaultsCurrentOnly) {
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
        const double scale = sys.Draws.isEmpty() ? 100 : sys.Draws.front().Scale;
        // An A3 sheet at the drawing scale; drawing units are millimetres.
        control->SetDrawArea(0, 0, 420 * scale, 297 * scale, scale > 0 ? scale : 100);
    }
    doc.SelectAreaSize(std::max(1, sys.TargetSize));
    control->PointSize(std::max(1, sys.PointSize));
    control->SetCursorAngle(sys.BaseAngle, sys.BaseAngle + 90);
    if (takeStateFromActive && act) {
        control->GridSize(act->GridSize());
        bool disp = false, snap = false;
        act->GetGridMode(disp, snap);
        control->SetGridMode(disp, snap);
    } else {
        control->SetGridMode(sys.Grid.Display != 0, sys.Grid.Snap != 0);
    }
    (void)kind;
    return true;
}

bool ActivateDrawing(int index, short menuMode)
{
    FrmDraw* draw = drawWindow();
    if (!draw)
        return false;
    if (index < 0)
        index = mdlDrawingTable::GetCurrentDrawingIndex();
    if (index < 0 || size_t(index) >= draw->Plotweaver.size())
        return false;
    const short before = mdlDrawingTable::CurrentDrawingKind();
    mdlManageCommand::CancelAllCommands();
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ResetDrawingInput();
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

bool AddDrawing(short& errorFlag, short kind, int& newIndex, bool)
{
    FrmDraw* draw = drawWindow();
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
    if (draw->TabIndex(name) >= 0)
        return failed();
    newIndex = draw->AddDrawingTab(name, kind, 0, floors.isEmpty() ? 0 : int(floors.front().Drawings.size()) - 1);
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
    if (save)
        mdlManageFileIO::SaveDrawing(i, path);
    draw->RemoveDrawingTab(tabName);
}

bool RenameDrawing(const QString& oldName, const QString& newName)
{
    FrmDraw* draw = drawWindow();
    if (!draw || newName.isEmpty())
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
    int to = 0;
    for (int k = 0; k < count; ++k) {
        const int from = draw->TabIndex(names[k]);
        if (from < 0)
            continue;
        draw->MoveTab(from, to++);
    }
    return true;
}

}  // namespace mdlDrawingTabs
