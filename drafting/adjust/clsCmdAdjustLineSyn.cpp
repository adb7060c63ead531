/*
 * Joins two picked elements into one, or closes a single arc into a circle. Dispatch collects the
 * picks: SelectJoinCandidates filters what lies under the click, and take stores the element in
 * elms_ and its foot point in foot_. A second pick, or a confirm in its place, runs JoinElements,
 * followed by the pipe clean-up and a restart.
 */
#include "clsCmdAdjustLineSyn.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("線合成1要素目を指定して下さい");
const QString kSecond = QStringLiteral("線合成2要素目を指定して下さい(右ｸﾘｯｸ:省略)");

// The end an arc keeps: the one away from where it was picked.
double keptAngle(double s, double e, double phi)
{
    // Angles are in degrees. For an arc from 10 to 80 picked at 20 the distances are 10 and 60, so
    // 80 is kept.
    if (std::abs(s - phi) < std::abs(e - phi))
        return e;
    // An arc passing through 0 has s > e, so its start is also tried one turn lower. For 350 to 40
    // picked at 5, the start counts as -10, 15 away against 35, and 40 is kept.
    if (s > e && std::abs(s - 360 - phi) < std::abs(e - phi))
        return e;
    return s;
}
}  // namespace

clsCmdAdjustLineSyn::clsCmdAdjustLineSyn() : clsCmdAdjustEdit(QStringLiteral("線合成"), kFirst) {}

void clsCmdAdjustLineSyn::ClearRun()
{
    // Zero means not picked; the candidate filter and JoinElements both test for it.
    elms_[0] = elms_[1] = 0;
}

bool clsCmdAdjustLineSyn::SelectJoinCandidates(double x1, double x2, double y1, double y2)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1, 0, 0);
    d.ClearElementMask();
    picked_.clear();
    if (!ok)
        return false;
    // Once the first element is taken, the second must have the same type, so a line is never
    // paired with an arc. Grouped elements and those on a reference layer are passed over for both
    // picks.
    const int firstType = elms_[0] > 0 ? d.ElementByNo(elms_[0]).Type() : 0;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const int t = e.Type();
        if (firstType && t != firstType)
            continue;
        if (!e.GetGroupData().isEmpty() || onReferenceLayer(&d, e.ElmNo()))
            continue;
        if (t != mdlZsh::ElmLine && t != mdlZsh::ElmArc)
            continue;
        d.AddSelect(e.ElmNo());
        picked_.push_back(e.ElmNo());
    }
    return true;
}

// Uses step_ to choose the slot, so it must run before Dispatch advances the step.
void clsCmdAdjustLineSyn::take(int elmNo, double x, double y)
{
    PwDocument* d = doc();
    clearRubber();
    const int k = step_ == 0 ? 0 : 1;
    elms_[k] = elmNo;
    d->ClearSelect();
    d->AddSelect(elmNo);
    d->GetOnPointElm(elmNo, x, y, foot_[k][0], foot_[k][1]);
}

void clsCmdAdjustLineSyn::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                   double& dX, double& dY)
{
    PwDocument* d = doc();
    if (!d)
        return;
    const bool answer = nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart && (mdlZshSelect::CandidateCount() >= 2 || step_ == 1))
            f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown && !answer)
        return;
    // The restart is requested whether or not JoinElements made anything, so picks that do not fit
    // end the run as well.
    const auto closing = [&] {
        JoinElements();
        mdlEditSpecialElm::DeleteOrphanPipeRemains(control());
        mdlEditSpecialElm::RestoreSewerPipeEndPoints(control());
        f.Restart = true;
    };
    // Confirming instead of a second pick leaves elms_[1] at 0: an arc then becomes a full circle,
    // while a line stays as it is.
    if (step_ == 1 && !answer && isConfirm(nButton)) {
        closing();
        return;
    }
    if (!answer && isConfirm(nButton))
        return;
    int chosen = 0;
    if (answer) {
        chosen = mdlZshSelect::AcceptedElement();
    } else {
        pickX_ = dX;
        pickY_ = dY;
        SelectJoinCandidates(dX, dX, dY, dY);
        if (!picked_.empty()) {
            short cycling = 0;
            chosen = chooseCandidate(dX, dY, cycling);
            if (cycling)
                return;
        }
    }
    if (chosen <= 0) {
        // The candidate search has cleared the selection, so the first element is selected again
        // and the step goes on waiting.
        d->ClearSelect();
        if (step_ == 1 && elms_[0] > 0)
            d->AddSelect(elms_[0]);
        return;
    }
    take(chosen, pickX_, pickY_);
    if (step_ == 0) {
        guidance(kSecond);
        step_ = 1;
        return;
    }
    closing();
}

bool clsCmdAdjustLineSyn::JoinElements()
{
    PwDocument* d = doc();
    if (!d || elms_[0] <= 0)
        return false;
    const int a = elms_[0], b = elms_[1];
    d->PushAttr();
    int made = 0;
    try {
        mdlZsh::ApplyElementAttr(d, a);
        const PwElement ea = d->ElementByNo(a);
        d->SetCurrentTag(ea.GetTag());
        if (ea.Type() == mdlZsh::ElmLine && b > 0) {
            double sax, say, eax, eay, sbx, sby, ebx, eby, fx, fy;
            ea.GetLineData(sax, say, eax, eay);
            d->ElementByNo(b).GetLineData(sbx, sby, ebx, eby);
            d->GetOnPointElm(a, sbx, sby, fx, fy);
            // Both ends of the second line must lie within 1 of their foot points on the first;
            // otherwise no line is made.
            const bool startOn = d->Get2PDist(fx, fy, sbx, sby) <= 1;
            d->GetOnPointElm(a, ebx, eby, fx, fy);
            const bool endOn = d->Get2PDist(fx, fy, ebx, eby) <= 1;
            if (startOn && endOn) {
                // Takes the end of b farther from a's start, then the end of a farther from that
                // point. With a from 0 to 10 and b from 15 to 20, p2 is 20 and p1 is 0.
                const bool farEnd = d->Get2PDist(sax, say, sbx, sby) < d->Get2PDist(sax, say, ebx, eby);
                const double p2x = farEnd ? ebx : sbx, p2y = farEnd ? eby : sby;
                const bool aEnd = d->Get2PDist(p2x, p2y, sax, say) < d->Get2PDist(p2x, p2y, eax, eay);
                const double p1x = aEnd ? eax : sax, p1y = aEnd ? eay : say;
                // A line lying within the other must not shorten the join: take the outermost
                // of the four ends along the new line's direction.
                const double ux = p2x - p1x, uy = p2y - p1y;
                // Coinciding points give no direction to measure along, so no line is made.
                if (ux * ux + uy * uy > 0) {
                    std::array<double, 2> lo{p1x, p1y}, hi{p2x, p2y};
                    // t is 0 at p1 and the squared length at p2. With a from 0 to 10 and b from 2
                    // to 4, p1 is 10 and p2 is 4, so thi starts at 36; a's start gives 60 and
                    // replaces hi, and the join spans 10 to 0.
                    double tlo = 0, thi = ux * ux + uy * uy;
                    const auto consider = [&](double x, double y) {
                        const double t = (x - p1x) * ux + (y - p1y) * uy;
                        if (t < tlo) {
                            tlo = t;
                            lo = {x, y};
                        } else if (t > thi) {
                            thi = t;
                            hi = {x, y};
                        }
                    };
                    consider(sax, say);
                    consider(eax, eay);
                    consider(sbx, sby);
                    consider(ebx, eby);
                    made = d->AddLine(lo[0], lo[1], hi[0], hi[1]);
                }
            }
        } else if (ea.Type() == mdlZsh::ElmArc) {
            double xa, ya, ra, sa, eaAng;
            ea.GetArcData(xa, ya, ra, sa, eaAng);
            if (b > 0) {
                double xb, yb, rb, sb, eb;
                d->ElementByNo(b).GetArcData(xb, yb, rb, sb, eb);
                // Centre coordinates and radius may each differ by up to 1; the new arc takes
                // those of the first.
                if (std::abs(xa - xb) <= 1 && std::abs(ya - yb) <= 1 && std::abs(ra - rb) <= 1) {
                    const double alpha = d->GetVectAngle(foot_[0][0] - xa, foot_[0][1] - ya);
                    const double beta = d->GetVectAngle(foot_[1][0] - xa, foot_[1][1] - ya);
                    // Each arc gives up the end nearer its pick. Arcs 0 to 90 picked at 80 and 180
                    // to 270 picked at 190 keep 0 and 270, passed in pick order.
                    made = d->AddArc2(xa, ya, ra, keptAngle(sa, eaAng, alpha), keptAngle(sb, eb, beta));
                }
            } else {
                made = d->AddCircle(xa, ya, ra);
            }
        }
        // The originals are deleted only once a replacement exists. The user area is copied while
        // the first still exists, and picking the same element twice lists it once.
        if (made > 0) {
            copyUserArea(d, a, made);
            Vi gone{a};
            if (b > 0 && b != a)
                gone.push_back(b);
            d->Delete(int(gone.size()), gone);
        }
    } catch (...) {
        d->SetCurrentTag(0);
        d->PopAttr();
        throw;
    }
    d->SetCurrentTag(0);
    d->PopAttr();
    return made > 0;
}
