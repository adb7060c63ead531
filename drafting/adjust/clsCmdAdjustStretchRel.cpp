#include "clsCmdAdjustStretchRel.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "mdlAdjustPipeRepair.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("相対ストレッチする領域の第１点を指定してください");
const QString kSecond = QStringLiteral("相対ストレッチする領域の第２点を指定してください");
const QString kBase = QStringLiteral("調整基準点を指定して下さい");
const QString kTarget = QStringLiteral("移動先の点を指定して下さい");

bool isRiserCode(int k) { return k == 220 || k == 221 || k == 440 || k == 441; }
}  // namespace

clsCmdAdjustStretchRel::clsCmdAdjustStretchRel()
    : clsCmdAdjustEdit(QStringLiteral("相対ストレッチ"), kFirst)
{
    keyInput(true);
}

void clsCmdAdjustStretchRel::EndCommand(bool bEnd)
{
    moved_.clear();
    clsCmdAdjustEdit::EndCommand(bEnd);
    if (!bEnd) {
        keyInput(true);
        mdlZsh2::SetGridSuspend(-1, control());
    }
}

bool clsCmdAdjustStretchRel::SelectStretchWindow(double x1, double x2, double y1, double y2)
{
    PwDocument* d = doc();
    // Group records stay: the moved copies join their groups and the records follow.
    return findCandidates(x1, x2, y1, y2, -1, [d](const PwElement& e) {
        return e.Type() != mdlZsh::ElmGroupRecord && !d->IsDeleted(e.ElmNo());
    });
}

void clsCmdAdjustStretchRel::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                      double& dX, double& dY)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d)
        return;
    if (nEvtID == EvtText) {
        if (cString != CommandKeyword::Restart)
            return;
        if (step_ == 3) {
            step_ = 2;
            guidance(kBase);
            if (ICommandHost* h = mdlManageCommand::CommandHost())
                h->ControlSetAngleMode(false);
            mdlManageCommand::ClearInputPoints();
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    switch (step_) {
    case 0:
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 7);
        c1x_ = dX, c1y_ = dY;
        step_ = 1;
        guidance(kSecond);
        return;
    case 1:
        pw->ResetRubber();
        c2x_ = dX, c2y_ = dY;
        SelectStretchWindow(c1x_, c2x_, c1y_, c2y_);
        if (picked_.empty()) {
            f.Restart = true;
            return;
        }
        guidance(kBase);
        step_ = 2;
        mdlZsh2::SetGridSuspend(1, pw);
        return;
    default:
        break;
    }
    double x = dX, y = dY;
    if (isPick(nButton) && !mdlZshSnap::SnapPoint(x, y, false, pw)) {
        beep();
        return;
    }
    if (step_ == 2) {
        bx_ = x, by_ = y;
        step_ = 3;
        guidance(kTarget);
        mdlManageCommand::ClearInputPoints();
        mdlManageCommand::AddInputPoint(0, x, y, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(pw, 1, x, y, 1);
        return;
    }
    pw->ResetRubber();
    tx_ = x, ty_ = y;
    step_ = 4;
    StretchWindowContents();
    mdlZshRubber::SetRubberBand(pw, 1, x, y, 0);
    mdlEditSpecialElm::RestoreSewerPipeEndPoints(pw);
    f.Restart = true;
}

bool clsCmdAdjustStretchRel::StretchWindowContents()
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    const std::vector<int> sel = picked_;
    const double xmin = std::min(c1x_, c2x_), xmax = std::max(c1x_, c2x_);
    const double ymin = std::min(c1y_, c2y_), ymax = std::max(c1y_, c2y_);
    // The window's edges belong to it.
    const auto inside = [&](double x, double y) { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; };
    const double angle = d->GetVectAngle(tx_ - bx_, ty_ - by_), dist = d->Get2PDist(bx_, by_, tx_, ty_);
    const auto move = [&](double& x, double& y) {
        if (inside(x, y))
            d->GetAngPos(x, y, angle, dist, x, y);
    };
    std::vector<int> made;
    const auto moveWhole = [&](int no) {
        if (!d->EditCopy(1, {no}, bx_, by_, 0, 1.0, false, tx_, ty_))
            return 0;
        Vi g, nos;
        return d->GetUpdatedElmNo(1, g, nos) > 0 && !nos.empty() ? nos[0] : 0;
    };
    d->PushAttr();
    moved_.clear();
    try {
        for (int no : sel) {
            if (d->IsDeleted(no))
                continue;
            const PwElement e = d->ElementByNo(no);
            mdlZsh::ApplyElementAttr(d, no);
            const QString group = e.GetGroupData();
            d->SetCurrentGroup(group);
            d->SetCurrentTag(e.GetTag());
            int kind = 0;
            if (!mdlZsh::GetElementKind(no, kind, d))
                kind = 0;
            int nw = 0;
            if (mdlAdjustPipeRepair::IsPartOrRiserCode(kind)) {
                const bool first = std::none_of(moved_.begin(), moved_.end(),
                                                [&](const Moved& m) { return m.group == group; });
                Moved m{0, 0, 0, 0, group, no, 0, first};
                mdlSelmPart::PartRecord part;
                mdlSelmPart::RiserRecord riser;
                short code = 0;
                if (first) {
                    if (isRiserCode(kind)) {
                        mdlSelmPart::ReadPartPlacement(group, code, riser, pw);
                        m.ox = riser.X, m.oy = riser.Y;
                    } else {
                        mdlSelmPart::ReadPartGroup(group, code, part, pw, true, true);
                        m.ox = part.X, m.oy = part.Y;
                    }
                    m.nx = m.ox, m.ny = m.oy;
                    d->GetAngPos(m.ox, m.oy, angle, dist, m.nx, m.ny);
                }
                nw = moveWhole(no);
                m.newElm = nw;
                moved_.push_back(m);
                if (first) {
                    if (isRiserCode(kind)) {
                        riser.X = m.nx, riser.Y = m.ny;
                        mdlSelmPart::StorePartRecord(group, code, riser, pw);
                    } else {
                        part.X = m.nx, part.Y = m.ny;
                        mdlSelmPart::WritePartGroup(group, code, part, pw);
                    }
                }
            } else if (e.Type() == mdlZsh::ElmLine) {
                double ax, ay, bx, by;
                e.GetLineData(ax, ay, bx, by);
                const bool ain = inside(ax, ay), bin = inside(bx, by);
                double nax = ax, nay = ay, nbx = bx, nby = by;
                move(nax, nay);
                move(nbx, nby);
                nw = d->AddLine(nax, nay, nbx, nby);
                if (ain)
                    moved_.push_back({ax, ay, nax, nay, group, no, nw, true});
                if (bin)
                    moved_.push_back({bx, by, nbx, nby, group, no, nw, true});
                if (!ain && !bin)
                    copyUserArea(d, no, nw);
            } else if (int dimKind = -1; e.Type() == mdlZsh::ElmDimension && e.GetDimKind(dimKind) &&
                                         (dimKind <= 2 || dimKind >= 8)) {
                int type = 0, nDef = 0, nDsp = 0;
                Vd dfx, dfy, dsx, dsy;
                QString text;
                e.GetLenDimData(type, nDef, dfx, dfy, 10, nDsp, dsx, dsy, 10, text);
                dfx.resize(size_t(std::max(nDef, 0)));
                dfy.resize(size_t(std::max(nDef, 0)));
                for (int i = 0; i < nDef; ++i)
                    move(dfx[i], dfy[i]);
                mdlZsh2::ReadDimensionDefaults(d, no);
                mdlZsh2::DimensionAttrRecord rec;
                const bool hasRec = mdlZsh2::ReadDimensionUserArea(no, rec, d);
                short unit = 0, shown = 0, lead = 0;
                QString value;
                double px1, py1, px2, py2;
                bool number = false;
                if (nDef >= 2 && mdlZsh2::ParseDimensionText(no, unit, shown, value, px1, py1, px2, py2, lead, d))
                    value.trimmed().toDouble(&number);
                if (number)
                    text = mdlZsh2::FormatDimensionValue(hasRec ? rec : mdlZsh2::DimSettings(), dimKind + 1, dfx[0],
                                                         dfy[0], dfx[1], dfy[1], d);
                if (nDsp > 0) {
                    nw = d->AddLenDim(type, nDef, dfx, dfy, nDsp, dsx, dsy, text);
                } else if (nDef >= 3) {
                    nw = d->AddLenDim(type > 10 ? type - 10 : type, 2, {dfx[0], dfx[1]}, {dfy[0], dfy[1]}, 1,
                                      {dfx[2]}, {dfy[2]}, text);
                } else {
                    nw = moveWhole(no);
                }
                if (nw > 0 && hasRec)
                    mdlZsh2::WriteDimensionUserArea(nw, rec, d);
            } else if (e.Type() == mdlZsh::ElmPoly) {
                int n = 0;
                Vd vx, vy;
                if (e.GetPolyData(n, 0, vx, vy) && n > 0 && e.GetPolyData(n, n, vx, vy) && int(vx.size()) >= n) {
                    for (int i = 0; i < n; ++i)
                        move(vx[i], vy[i]);
                    nw = d->AddPoly(n, vx, vy);
                    copyUserArea(d, no, nw);
                }
            } else {
                nw = moveWhole(no);
            }
            if (nw > 0)
                made.push_back(nw);
        }
        if (!moved_.empty())
            RepairStretchedEnds();
        for (int no : sel)
            if (!d->IsDeleted(no))
                d->Delete(1, {no});
    } catch (...) {
        // Nothing half done: the replacements go, the originals stay.
        std::vector<int> live;
        for (int no : made)
            if (!d->IsDeleted(no))
                live.push_back(no);
        if (!live.empty())
            d->Delete(int(live.size()), live);
        moved_.clear();
        d->SetCurrentGroup(QString());
        d->SetCurrentTag(0);
        pw->ReDraw();
        d->PopAttr();
        throw;
    }
    d->SetCurrentTag(0);
    d->SetCurrentGroup(QString());
    pw->ReDraw();
    d->PopAttr();
    return true;
}

bool clsCmdAdjustStretchRel::RepairStretchedEnds()
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    QStringList groups;
    int previous = -1;
    for (const Moved& m : moved_) {
        const bool changed = m.newElm != previous;
        if (changed)
            d->SetCurrentGroup(m.group);
        // Copied before the old element goes, so that its user area is still there to read.
        if (changed && m.newElm > 0 && !d->IsDeleted(m.oldElm))
            copyUserArea(d, m.oldElm, m.newElm);
        if (m.first) {
            int kind = 0;
            mdlZsh::GetElementKind(m.newElm, kind, d);
            if (!d->IsDeleted(m.oldElm))
                d->Delete(1, {m.oldElm});
            if (mdlAdjustPipeRepair::IsPipeCode(kind)) {
                // The level of the end that was at O, whichever end of its pipe it is.
                const double level = mdlAdjustPipeRepair::PipeLevelAt(pw, m.group, m.nx, m.ny);
                mdlAdjustPipeRepair::RepairLeftEnd(pw, kind, m.ox, m.oy, level);
            } else if (mdlAdjustPipeRepair::IsPartOrRiserCode(kind) && !isRiserCode(kind)) {
                short code = 0;
                mdlSelmPart::PartRecord rec;
                mdlSelmPart::ReadPartGroup(m.group, code, rec, pw, true, true);
                mdlAdjustPipeRepair::RepairLeftEnd(pw, kind, m.ox, m.oy, rec.Height + rec.GL);
            }
        }
        if (m.first) {
            int kind = 0;
            mdlZsh::GetElementKind(m.newElm, kind, d);
            if (mdlAdjustPipeRepair::IsPipeCode(kind)) {
                mdlAdjustPipeRepair::RepairReachedEnd(pw, m.group, m.nx, m.ny, false);
            } else if (mdlAdjustPipeRepair::IsPartOrRiserCode(kind) && !isRiserCode(kind)) {
                short code = 0;
                mdlSelmPart::PartRecord rec;
                mdlSelmPart::ReadPartGroup(m.group, code, rec, pw, true, true);
                const double level = rec.Height + rec.GL;
                const QString t = QString::number(level);
                mdlSelmPipe::UpdatePipeConnections(pw, m.nx, m.ny, t, t, false, level, false, false);
            }
        }
        if (!m.group.isEmpty())
            groups << m.group;
        previous = m.newElm;
    }
    mdlAdjustPipeRepair::RefreshGroups(pw, groups);
    d->SetCurrentGroup(QString());
    return true;
}
