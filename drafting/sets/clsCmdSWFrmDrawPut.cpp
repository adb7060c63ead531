/*
 * Places a copy of another drawing on the current one: the user picks the source, drags the copy
 * and clicks its position. chooseAndPrepare saves the source to a temporary file, filters and
 * relayers it in a hidden control, loads it into the current drawing and starts the drag, keeping
 * the added element numbers in elements_. EventAction restarts the drag when the strip changes and
 * fixes the copy on a click. endCommand closes or restarts the command and deletes the loaded
 * elements while placed_ is false, so placed_ must be set before it is called for a finished
 * placement.
 */
#include "clsCmdSWFrmDrawPut.h"

#include "mdlLayerNameUndo.h"
#include "mdlSelmElevation.h"
#include "mdlSetsCommands.h"
#include "bars/StripCombo.h"
#include "bars/frmSWFrmDrawPut.h"
#include "bars/frmSWFrmDrawPut2.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlUniqueSetLine.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDrawingName.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <set>

namespace {

const QString kTitle = QStringLiteral("図面配置");
const QString kChoose = QStringLiteral("配置する他図面を選択してください");

// For text that is not a number v becomes 0, so callers that ignore the result read a blank angle
// as 0.
bool number(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok;
}

QString layerName(PwDocument& d, int layer)
{
    QString n;
    bool a, v, s;
    d.GetLayerNoInfo(layer, n, a, v, s);
    return n;
}

// The other drawing's file when the print screen has taken its tab away.
QString drawingFile(const QString& name)
{
    // The name becomes part of a path. For an unsafe one the empty result makes chooseAndPrepare
    // skip the load, and the placement is reported as failed.
    if (!mdlDrawingName::IsSafeDrawingName(name))
        return QString();
    const QString plan = QDir(mdlSystemPath::ProjectFolder()).filePath(name + QStringLiteral(".sdr"));
    return mdlSystemPath::DrawingPhase() == 1 ? mdlManageFileIO::CompletionDrawingPath(plan) : plan;
}

}  // namespace

clsCmdSWFrmDrawPut::clsCmdSWFrmDrawPut() = default;

// Covers a command destroyed while its strip is still docked. endCommand(true) sets bar_ to null,
// so the dock is not released twice.
clsCmdSWFrmDrawPut::~clsCmdSWFrmDrawPut()
{
    if (bar_) {
        delete bar_;
        mdlDialogHost::ReleaseDockedDialog();
    }
}

// Picks a layer of the current drawing for each source layer from 50 to 255 that has elements: one
// of the same name, ignoring case, else the next unnamed one, else 253 with Shortage set. If the
// source uses 60 "A" and 61 "B", and the current drawing has only 52 named, as "a", then 60 goes
// to 52 and 61 to 50.
clsCmdSWFrmDrawPut::LayerMap clsCmdSWFrmDrawPut::MapLayers(::Plotweaver* work, ::Plotweaver* current)
{
    LayerMap m;
    PwDocument& w = work->Doc();
    for (int l = 50; l <= 255; ++l)
        if (w.ElementsOfLayer(l).Count() > 0)
            m.Used.emplace_back(l, layerName(w, l));
    PwDocument& c = current->Doc();
    std::vector<std::pair<int, QString>> named;
    // A layer counts as free by its lack of a name alone, whether or not it holds elements.
    std::vector<int> free;
    for (int l = 50; l <= 255; ++l) {
        const QString n = layerName(c, l);
        if (n.isEmpty())
            free.push_back(l);
        else
            named.emplace_back(l, n);
    }
    std::vector<std::pair<int, QString>> taken;  // free layers taken, with the names they record
    size_t cursor = 0;
    for (const auto& [src, name] : m.Used) {
        auto same = std::find_if(named.begin(), named.end(), [&](const auto& e) {
            return !name.isEmpty() && e.second.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same != named.end()) {
            m.Target[size_t(src)] = same->first;
        } else if (cursor < free.size()) {
            // The cursor moves on after each use, so two source layers never share a free layer.
            // Source layers of the same name do share a target when that name exists in the
            // current drawing.
            m.Target[size_t(src)] = free[cursor];
            taken.emplace_back(free[cursor], name);
            ++cursor;
        } else {
            m.Target[size_t(src)] = 253;
            m.Shortage = true;
        }
    }
    for (const auto& [layer, name] : taken) {
        if (name.isEmpty())
            break;
        m.ToName.emplace_back(short(layer), name);
    }
    return m;
}

// The ratio of the current drawing's scale to the one typed in the strip. With the current drawing
// at 100 and 50 typed, 100 / 50 = 2 and the copy is drawn twice as large. For a missing strip,
// unreadable text or 0 it gives 1 with ok false; the first drag accepts that 1, while a click or a
// strip change does nothing.
double clsCmdSWFrmDrawPut::factor(bool& ok) const
{
    double s = 0;
    ok = bar_ && number(bar_->imScale->currentText(), s) && s != 0;
    return ok ? mdlGlobal::DrawingScaleDenominator() / s : 1;
}

bool clsCmdSWFrmDrawPut::Execute(FrmDraw*)
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kChoose);
    return chooseAndPrepare();
}

// Returns false while the drag waits for a position and true when the command is over. Each early
// exit goes through endCommand(true), which also removes the strip and any elements already
// loaded.
bool clsCmdSWFrmDrawPut::chooseAndPrepare()
{
    placed_ = false;
    ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
    QString tab;
    {
        frmSWFrmDrawPut2 dlg;
        psys::runModal(&dlg);
        if (dlg.gnRet == 0 || !cur)
            return endCommand(true);
        tab = dlg.gcTab;
    }
    // The source: its tab's control, or its file when the print screen took the tab away.
    ::Plotweaver loaded;
    ::Plotweaver* src = nullptr;
    const short index = mdlDrawingTable::FindDrawingTab(tab);
    if (index >= 0)
        src = mdlDrawingTable::GetDrawingControl(index);
    else if (const QString f = drawingFile(tab); !f.isEmpty() && loaded.LoadFile(f))
        src = &loaded;
    // A drawing cannot be placed on itself, so choosing the current one is reported in the same
    // way as a source that was not found.
    if (!src || src == cur) {
        psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"), psys::MB_OK | psys::MB_ICONWARNING);
        return endCommand(true);
    }
    // Layers hidden in the source are left out of the copy. The flags are read here and applied to
    // the work control below; v starts as true, so a layer for which the call sets nothing counts
    // as visible.
    std::array<bool, 256> visible{};
    for (int l = 0; l < 256; ++l) {
        QString n;
        bool a = false, v = true, s = true;
        src->Doc().GetLayerNoInfo(l, n, a, v, s);
        visible[size_t(l)] = v;
    }
    // The folder is removed when tmp goes out of scope, so both loads of the dummy file have to
    // happen inside this method. The file first holds the plain source and later the prepared
    // copy.
    QTemporaryDir tmp;
    const QString dummy = tmp.filePath(QStringLiteral("_dummy_"));
    if (!tmp.isValid() || !src->SaveFile(dummy)) {
        psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"), psys::MB_OK | psys::MB_ICONWARNING);
        return endCommand(true);
    }
    sourceKind_ = short(mdlWorkFile::GetDrawingKindByName(tab));
    // A strip still docked from an earlier choice is used again. The restart key deletes it first,
    // so a new one is made in that case.
    if (!bar_) {
        bar_ = new frmSWFrmDrawPut;
        mdlDialogHost::DockDialog(bar_, 0);
    }
    // Stays 0 when the source has no readable header, and is handed to the strip like that.
    double sourceScale = 0;
    {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int c = 0, f = 0;
        if (mdlDrawingHeader::ReadDrawingHeader(src, rec, c, f))
            sourceScale = rec.Scale;
    }
    bar_->SetFirstSetting(sourceKind_, sourceScale);

    // Prepared in a hidden work control.
    {
        ::Plotweaver work;
        if (!work.LoadFile(dummy))
            return endCommand(true);
        PwDocument& w = work.Doc();
        for (int l = 0; l < 256; ++l) {
            if (visible[size_t(l)])
                continue;
            const PwElements on = w.ElementsOfLayer(l);
            // The numbers are collected first and deleted in one call, so nothing is removed from
            // the list while it is walked.
            std::vector<int> nos;
            for (int i = 0; i < on.Count(); ++i)
                nos.push_back(on.Item(i).ElmNo());
            if (!nos.empty())
                w.Delete(int(nos.size()), nos);
        }
        // Riser marks are the riser's own; the placed copy goes without them.
        const PwElements all = w.AllElements();
        std::vector<int> riserMarks;
        // Names of the parts in use, gathered after the hidden layers were emptied. A definition
        // that only a hidden layer used is therefore dropped further down.
        std::set<QString> partNames;
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() == 16) {
                int kind = 0;
                if (mdlZsh::GetElementKind(e.ElmNo(), kind, &w) && (kind == 220 || kind == 440)) {
                    const PwElements g = w.ElementsOfGroup(e.GetGroup());
                    for (int k = 0; k < g.Count(); ++k) {
                        const PwElement m = g.Item(k);
                        if ((m.Type() == 3 || m.Type() == 4) && m.GetUserAreaInt(0) == 1)
                            riserMarks.push_back(m.ElmNo());
                    }
                }
            } else if (e.Type() == 12) {
                QString name;
                int pos, n;
                std::vector<double> x, y;
                double a, s;
                bool mir;
                if (e.GetPartData(name, pos, n, x, y, a, s, mir))
                    partNames.insert(name);
            }
        }
        // Two matching type 16 elements in one group would list the same marks twice, so
        // duplicates are removed before the delete.
        std::sort(riserMarks.begin(), riserMarks.end());
        riserMarks.erase(std::unique(riserMarks.begin(), riserMarks.end()), riserMarks.end());
        if (!riserMarks.empty())
            w.Delete(int(riserMarks.size()), riserMarks);

        // Runs after the deletions, because MapLayers gives a target to each layer that has
        // elements.
        map_ = MapLayers(&work, cur);
        if (map_.Shortage)
            psys::MessageBox(QStringLiteral("使用出来るレイヤに空きがありません。追加できなかったレイヤに存在する要素は追加した最後のレイヤにまとめました。"),
                             kTitle, psys::MB_OK | psys::MB_ICONINFORMATION);
        const PwElements again = w.AllElements();
        std::vector<int> unusedDefs;
        for (int i = 0; i < again.Count(); ++i) {
            PwElement e = again.Item(i);
            int c, t, lw, layer;
            double v;
            if (!e.GetAttr(c, t, lw, v, layer))
                continue;
            // Elements on layers 0 to 49 keep their number and so arrive on the same layer of the
            // current drawing.
            if (layer >= 50 && layer <= 255) {
                const int to = map_.Target[size_t(layer)];
                if (to >= 0 && to != layer)
                    e.SetAttr(c, t, lw, to);
            }
            if (e.Type() == 13) {
                QString name;
                int n;
                std::vector<double> x, y;
                if (e.GetPartDefData(name, n, x, y) && !partNames.count(name))
                    unusedDefs.push_back(e.ElmNo());
            }
        }
        if (!unusedDefs.empty())
            w.Delete(int(unusedDefs.size()), unusedDefs);
        double x1, y1, x2, y2, s, cx1, cy1, cx2, cy2, cs;
        w.GetDrawArea(x1, y1, x2, y2, s);
        cur->Doc().GetDrawArea(cx1, cy1, cx2, cy2, cs);
        // The copy keeps its own extents but takes the current drawing's scale. Resizing the
        // geometry is left to factor() at the drag and the move.
        w.SetDrawArea(x1, y1, x2, y2, cs);
        if (!work.SaveFile(dummy))
            return endCommand(true);
    }
    // Read now and kept in members for the click, because src may point at the local control
    // loaded, which is gone once this method returns.
    mdlSelmElevation::GetElevationHidePipeGap(src, hideMark_, hideWidth_, hideType_, hideFlags_);

    PwDocument& d = cur->Doc();
    // Elements with a number above this one are taken below as those the load added, so it must be
    // read before LoadFile.
    const int last = mdlZsh::LastElementNumber(d);
    double vx1, vy1, vx2, vy2;
    cur->GetViewArea(vx1, vy1, vx2, vy2);
    mdlDrawingHeader::DrawingInfoRecord header;
    int count = 0, flag = 0;
    const bool hasHeader = mdlDrawingHeader::ReadDrawingHeader(cur, header, count, flag);
    double gx1, gy1, gx2, gy2, px, py, ga1, ga2;
    int sx, sy;
    bool gDisp, gSnap;
    d.GetGridArea(gx1, gy1, gx2, gy2, px, py, sx, sy);
    d.GetGridAngle(ga1, ga2);
    d.GetGridMode(gDisp, gSnap);
    double ax1, ay1, ax2, ay2, as;
    d.GetDrawArea(ax1, ay1, ax2, ay2, as);
    // The control takes layers, palette, line types and the drawing's own area from a loaded
    // file; the current drawing keeps its own.
    const pw::Tables tables = d.tables();
    const pw::UserArea area = d.drawingUserArea();
    d.PushAttr();
    const bool loadedOk = cur->LoadFile(dummy);
    mdlDrawingHeader::DrawingInfoRecord placedHeader;
    int pc = 0, pf = 0;
    // Only the projection and its two angles are taken over from the placed drawing. The other
    // header fields go back as they were read before the load.
    if (loadedOk && hasHeader && mdlDrawingHeader::ReadDrawingHeader(cur, placedHeader, pc, pf)) {
        header.Projection = placedHeader.Projection;
        header.ProjectionAngle1 = placedHeader.ProjectionAngle1;
        header.ProjectionAngle2 = placedHeader.ProjectionAngle2;
    }
    // Everything from here to SetViewArea is put back before loadedOk is tested, so a failed load
    // also leaves the current drawing with its own settings.
    d.PopAttr();
    d.setTables(tables);
    d.setDrawingUserArea(area);
    d.SetDrawArea(ax1, ay1, ax2, ay2, as);
    d.SetGridArea(gx1, gy1, gx2, gy2, px, py, sx, sy);
    d.SetGridAngle(ga1, ga2);
    d.SetGridMode(gDisp, gSnap);
    if (hasHeader)
        mdlDrawingHeader::WriteDrawingHeader(cur, header, count);
    mdlUniqueSetLine::ApplyLineTypeDefinitions(&d);
    cur->SetViewArea(vx1, vy1, vx2, vy2);
    if (!loadedOk) {
        psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"), psys::MB_OK | psys::MB_ICONWARNING);
        return endCommand(true);
    }

    elements_.clear();
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.ElmNo() > last && e.Type() != 13 && !d.IsDeleted(e.ElmNo()))
            elements_.push_back(e.ElmNo());
    }
    // A source with nothing on its visible layers ends the command here, before a drag is started.
    if (elements_.empty())
        return endCommand(true);
    bool ok = false;
    const double f = factor(ok);
    // The base point is the lower left corner of all the areas, and the click will put that corner
    // at the picked position. Areas (200, 100)-(500, 400) and (50, 300)-(90, 350) give (50, 100).
    // Taking both corners into the minimum makes their order irrelevant, and if no element has an
    // area the base falls back to (0, 0).
    baseX_ = std::numeric_limits<double>::max();
    baseY_ = std::numeric_limits<double>::max();
    for (int no : elements_) {
        const PwElement e(&d, no);
        if (e.Type() == 13 || e.Type() == 16)
            continue;
        double x1, y1, x2, y2;
        if (e.GetArea(x1, y1, x2, y2)) {
            baseX_ = std::min({baseX_, x1, x2});
            baseY_ = std::min({baseY_, y1, y2});
        }
    }
    if (baseX_ == std::numeric_limits<double>::max())
        baseX_ = baseY_ = 0;
    double angle = 0;
    number(bar_->imAngle->currentText(), angle);
    cur->SetDrag(int(elements_.size()), elements_, baseX_, baseY_, angle, f, false);
    // The loaded elements are hidden while the drag stands in for them, otherwise the copy would
    // also show at its source position. The click makes them visible again.
    for (int no : elements_)
        PwElement(&d, no).Visible(false);
    mdlManageCommand::SetGuidance(QStringLiteral("配置位置を指定して下さい"));
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    return false;
}

// With bEnd true the strip goes and the command ends. With false the user chooses again, and the
// result is that of chooseAndPrepare, which may itself come back here with true.
bool clsCmdSWFrmDrawPut::endCommand(bool bEnd)
{
    auto& s = mdlSetsCommands::Services();
    if (s.ResetControlState)
        s.ResetControlState();
    ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
    if (cur)
        cur->ResetDrag();
    if (!placed_ && !elements_.empty() && cur) {
        std::vector<int> live;
        for (int no : elements_)
            if (!cur->Doc().IsDeleted(no))
                live.push_back(no);
        if (!live.empty())
            cur->Doc().Delete(int(live.size()), live);
    }
    // Emptied before chooseAndPrepare can run, so a nested call finds no old numbers to delete.
    elements_.clear();
    bool result = true;
    if (bEnd) {
        if (bar_) {
            delete bar_;
            bar_ = nullptr;
            mdlDialogHost::ReleaseDockedDialog();
        }
    } else {
        if (cur)
            cur->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kChoose);
        result = chooseAndPrepare();
    }
    if (cur)
        cur->ReDraw();
    return result;
}

// Returns true only when the command is over; events it has no use for give false and leave the
// drag running.
bool clsCmdSWFrmDrawPut::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                     double& dY)
{
    ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
    if (nEvtID == EvtEnd)
        return endCommand(true);
    if (nEvtID == EvtText) {
        if (cString.compare(mdlGlobal::RestartKeyword, Qt::CaseInsensitive) == 0) {
            if (bar_) {
                delete bar_;
                bar_ = nullptr;
                mdlDialogHost::ReleaseDockedDialog();
            }
            return endCommand(false);
        }
        // The running drag has a fixed angle and factor, so a change in the strip drops it and
        // starts a new one. While the scale is being edited and is blank or 0, the old drag stays.
        if (cString == CommandKeyword::DialogChange && cur && !elements_.empty()) {
            bool ok = false;
            const double f = factor(ok);
            if (!ok)
                return false;
            double angle = 0;
            number(bar_->imAngle->currentText(), angle);
            cur->ResetDrag();
            cur->SetDrag(int(elements_.size()), elements_, baseX_, baseY_, angle, f, false);
            mdlZsh2::FocusInputBox();
        }
        return false;
    }
    if (nEvtID != EvtButtonDown || nButton != ButtonTable::Get(1) || !cur)
        return false;
    // Snapping works on copies, so the caller's dX and dY stay unchanged. If it fails the click is
    // ignored and the drag goes on.
    double x = dX, y = dY;
    if (!mdlZshSnap::SnapPoint(x, y, false, cur))
        return false;
    if (elements_.empty())
        return endCommand(false);
    bool ok = false;
    const double f = factor(ok);
    if (!ok)
        return false;  // a scale of 0 places nothing; the drag goes on
    PwDocument& d = cur->Doc();
    std::vector<int> live;
    for (int no : elements_)
        if (!d.IsDeleted(no)) {
            PwElement(&d, no).Visible(true);
            live.push_back(no);
        }
    double angle = 0;
    number(bar_->imAngle->currentText(), angle);
    cur->ResetDrag();
    // Uses the same base, angle and factor rule as the drag, so the copy lands as it was shown,
    // with its base point on the snapped position.
    d.EditMove(int(live.size()), live, baseX_, baseY_, angle, f, false, x, y);
    // The fixture outlines of the plan stay out of the placed copy's view.
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        PwElement e = all.Item(i);
        int c, t, lw, layer;
        double v;
        if (e.Type() == 5 && e.GetAttr(c, t, lw, v, layer) && c == 13 && layer >= 11 && layer <= 20)
            e.Visible(false);
    }
    // This is a reference to the setting itself, not a copy. The strip's width is put into it just
    // for the refresh, and savedWidth has to go back straight afterwards or later work would use
    // the changed value.
    double& planWidth = mdlWorkFile::PlanHiddenLineWidth(mdlSystemPath::WorkKind());
    const double savedWidth = planWidth;
    double hideW = 0, scale = 0;
    double placedWidth = hideWidth_;
    if (number(bar_->imHideW->currentText(), hideW))
        planWidth = hideW;
    if (number(bar_->imScale->currentText(), scale) && scale != 0) {
        // Both widths are brought from 100 to the typed scale: a width of 2 becomes 4 at scale 50
        // and 1 at scale 200. A scale of 0 is left out, as it would divide by zero.
        planWidth *= 100 / scale;
        placedWidth *= 100 / scale;
    }
    short kind = sourceKind_;
    mdlSelmHidePipe::RefreshDrawingHiddenPipes(cur, kind, true, placedWidth, hideType_, false, true);
    planWidth = savedWidth;
    bool toCurrent = false;
    mdlEditSpecialElm::DecomposeSpecialElements(cur, false, toCurrent, true, true);
    placed_ = true;
    for (const auto& [layer, name] : map_.ToName) {
        QString n;
        bool a, v, s;
        // The layer's flags are read and written back as they are, so only the name changes.
        // Naming waits until the copy is placed, so a cancelled placement leaves the layer names
        // alone.
        d.GetLayerNoInfo(layer, n, a, v, s);
        d.SetLayerNoInfo(layer, name, a, v, s);
    }
    if (!map_.ToName.empty())
        mdlLayerNameUndo::Push(&d, map_.ToName, false);
    return endCommand(true);
}
