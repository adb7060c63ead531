/*
 * Opens a chosen print frame as a new print drawing that takes the place of the floor drawings.
 * Execute asks for the file, runs OpenFrame and then resets the command state whatever the
 * outcome. OpenFrame depends on its order: a tab is created, renamed and loaded first, so that a
 * failure can remove it while the floor drawings still have theirs. Only after a successful load
 * are those saved and closed, and the new drawing gets its header, extents and fresh undo state.
 */
#include "clsCmdWCalcFrmOpen.h"

#include "mdlSetsCommands.h"
#include "bars/frmUsubFrame.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlDrwFrame.h"
#include "sys/MessageService.h"

#include <QFile>

#include <cmath>

namespace {

using mdlSetsCommands::Services;
using namespace mdlDrawingTable;

const QString kNewTag = QStringLiteral("新規");
const QString kOldTag = QStringLiteral("既存");

void openFailed(int icon)
{
    psys::MessageBox(QStringLiteral("印刷枠選択開始に失敗しました。"), QStringLiteral("印刷枠選択開始 不正"), psys::MB_OK | icon);
}

// The floor drawings lose their tabs, and with them their controls: what they hold unsaved is
// written to their own files first.
void saveFloorDrawings()
{
    auto& table = DrawingTable();
    for (int i = 0; i < int(table.size()); ++i) {
        const DrawingEntry& e = table[size_t(i)];
        if (e.Kind != KindPrint && e.Kind != KindFrameDef && e.Control && IsDrawingModified(e.Control))
            mdlManageFileIO::SaveDrawing(i);
    }
}

}  // namespace

bool clsCmdWCalcFrmOpen::OpenFrame(const QString& path, const QString& frameName, short kind)
{
    auto& s = Services();
    ::Plotweaver* prev = mdlGlobal::ActiveDrawingControl();
    // The view is read before the new entry is created and put back afterwards, so that creating
    // the entry does not disturb what the previous drawing shows.
    double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    if (prev)
        prev->GetViewArea(vx1, vy1, vx2, vy2);
    if (!s.CreateDrawingEntry || !s.CreateDrawingEntry(KindPrint, short(mdlSystemPath::WorkKind()), 0, 0, 0, QString()))
        return false;
    if (prev)
        prev->SetViewArea(vx1, vy1, vx2, vy2);
    const QString entryName = QStringLiteral("印刷");
    // The new entry goes by this fixed name only until the rename succeeds; the later exits must
    // remove it under its new name instead.
    auto dropEntry = [&] { s.RemoveDrawing(entryName, QString(), false); };
    QString name = frameName;
    const QString projectPath = mdlDrwFrame::GetFrameFilePath(name, kind);
    if (!s.RenameDrawing(entryName, name)) {
        dropEntry();
        return false;
    }
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw) {
        s.RemoveDrawing(name, QString(), false);
        return false;
    }
    mdlZsh::DeleteAllElements(&pw->Doc());
    if (!pw->LoadFile(path)) {
        // No stray tab is left for a frame that did not open.
        s.RemoveDrawing(name, QString(), false);
        return false;
    }
    mdlDrawingHeader::UpgradeDrawingHeader(pw, KindPrint);
    saveFloorDrawings();
    s.OpenArticleDrawings(0, name);
    s.InitDrawControl(pw, KindPrint);
    const bool flicker = pw->FlickerFree();
    pw->FlickerFree(true);
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    if (mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag)) {
        // The record keeps the name as it was picked, while the tab goes by the copy that was
        // passed through GetFrameFilePath.
        rec.FrameName = frameName;
        rec.Kind = KindPrint;
        mdlDrawingHeader::WriteDrawingHeader(pw, rec, count);
    }
    double x1, y1, x2, y2, scale;
    pw->Doc().GetDrawArea(x1, y1, x2, y2, scale);
    pw->ZoomFit();
    pw->ReDraw();
    pw->GetViewArea(x1, y1, x2, y2);
    const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    // The sheet starts at 0, 0, as wide as the fitted view and a tenth taller: a view of 400 by
    // 200 gives an area of 400 by 220. The scale is the one read before zooming.
    pw->SetDrawArea(0, 0, w, 1.1 * h, scale);
    pw->SetViewArea(0, 0, w, 1.1 * h);
    if (kind == 0) {
        double gx1, gy1, gx2, gy2, px, py;
        int sx, sy;
        pw->Doc().GetGridArea(gx1, gy1, gx2, gy2, px, py, sx, sy);
        // Only kind 0 has its grid stretched over the new sheet; the last four values go back as
        // they were read.
        pw->SetGridArea(0, 0, w, 1.1 * h, px, py, sx, sy);
    }
    mdlGlobal::AfterViewChange(pw);
    pw->ZoomFit();
    if (s.SetLastMousePosition)
        s.SetLastMousePosition(w / 2, h / 2);
    pw->FlickerFree(flicker);
    const short index = FindDrawingTab(name);
    if (index >= 0) {
        mdlManageFileIO::SaveDrawing(index, projectPath);
        s.TabTag(1, name, kind == 1 ? kOldTag : kNewTag);
    }
    pw->Doc().Compress();
    pw->Doc().UndoCount(0);
    pw->Doc().BeginCmd();
    pw->Doc().UndoCount(-1);
    // Comes last, so that the resizing and header changes above do not leave a frame just opened
    // marked as modified.
    ClearDrawingModified(pw);
    return true;
}

bool clsCmdWCalcFrmOpen::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(QStringLiteral("印刷枠選択"));
    mdlManageCommand::SetGuidance(QStringLiteral("印刷用表示する印刷枠を指定してください"));
    QString path, name;
    short kind = 0;
    if (frmUsubFrame::ChooseFrameFile(QString(), path, name, kind)) {
        if (path.isEmpty() || name.isEmpty())
            openFailed(psys::MB_ICONINFORMATION);
        else if (OpenFrame(path, name, kind))
            mdlZsh2::ApplyDrawingDisplayDefaults(mdlGlobal::ActiveDrawingControl(), KindPrint);
        else
            openFailed(psys::MB_ICONWARNING);
    }
    // Reached after a success, a failure and a picker that returned false alike, so the command
    // does not stay active in any of these cases.
    if (Services().ResetControlState)
        Services().ResetControlState();
    mdlManageCommand::SetCommandName(QString());
    mdlManageCommand::SetGuidance(mdlManageCommand::IdlePrompt);
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl())
        pw->ReDraw();
    return true;
}
