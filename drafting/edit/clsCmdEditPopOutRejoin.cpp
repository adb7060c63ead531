/*
 * Joins lines and arcs that end on a box back into whole figures. A temporary polygon is drawn
 * along the box, the ungrouped elements around it are read into Piece records with their contacts
 * on that polygon, and pieces that agree in look and geometry are replaced by one new element.
 * Joined lines lose their old pieces at once, whereas the partners of an arc are collected and
 * deleted after the search. The polygon is deleted and the attributes are popped after the try
 * block, so an exception inside it does not skip either.
 */
#include "clsCmdEditPopOut.h"

#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <algorithm>
#include <cmath>

namespace {
// Serves both as a distance in drawing units and as a difference of angles in degrees.
constexpr double kTol = 0.005;
struct Pt {
    double x, y;
};
double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Attr {
    int color = 0, lineType = 0, width = 0, layer = 0;
    double real = 0;
    // Layer is left out here: arcs are matched by this test alone, lines must also share the
    // layer. The real value is compared in neither case.
    bool sameLook(const Attr& o) const { return color == o.color && lineType == o.lineType && width == o.width; }
    bool sameLayerLook(const Attr& o) const { return sameLook(o) && layer == o.layer; }
};
Attr attrOf(const PwElement& e)
{
    Attr a;
    e.GetAttr(a.color, a.lineType, a.width, a.real, a.layer);
    return a;
}

// contacts are the points shared with the outline, endContacts the number of them within kTol of
// an end. A line running right through the box has two contacts but no endContacts, so touches()
// is false and it is left alone.
struct Piece {
    int no = 0, type = 0;
    Attr attr;
    Pt ends[2] = {};
    double cx = 0, cy = 0, r = 0;
    std::vector<Pt> contacts;
    int endContacts = 0;
    bool touches() const { return !contacts.empty() && endContacts > 0; }
    bool touchesWithOneEnd() const { return touches() && contacts.size() == 1; }
    Pt first() const { return contacts.front(); }
    // The end farther from the first contact; none when both are as far.
    bool freeEnd(Pt& out) const
    {
        // Needs at least one contact. With the ends 0 and 40 away from it, the end at 40 is the
        // free one.
        const double a = dist(ends[0], first()), b = dist(ends[1], first());
        if (std::abs(a - b) < 1e-12)
            return false;
        out = a > b ? ends[0] : ends[1];
        return true;
    }
};

std::vector<Pt> realIntersections(const PwDocument& d, int a, int b, std::vector<Pt>* virt = nullptr)
{
    int n1 = 0, n2 = 0;
    std::vector<double> x1, y1, x2, y2;
    // Asked with room for 0 points, the first call yields only the counts; the second fetches the
    // points, at most 100 of each kind.
    d.GetIntersectPoint(a, b, n1, 0, x1, y1, n2, 0, x2, y2);
    n1 = std::min(n1, 100);
    n2 = std::min(n2, 100);
    d.GetIntersectPoint(a, b, n1, n1, x1, y1, n2, n2, x2, y2);
    std::vector<Pt> out;
    for (int i = 0; i < n1 && size_t(i) < x1.size(); ++i)
        out.push_back({x1[size_t(i)], y1[size_t(i)]});
    if (virt)
        for (int i = 0; i < n2 && size_t(i) < x2.size(); ++i)
            virt->push_back({x2[size_t(i)], y2[size_t(i)]});
    return out;
}

bool readPiece(PwDocument& d, int no, int outline, Piece& p)
{
    const PwElement e = d.ElementByNo(no);
    p.no = no;
    p.type = e.Type();
    p.attr = attrOf(e);
    if (p.type == 2) {
        e.GetLineData(p.ends[0].x, p.ends[0].y, p.ends[1].x, p.ends[1].y);
    } else if (p.type == 4) {
        double s = 0, t = 0;
        e.GetArcData(p.cx, p.cy, p.r, s, t);
        d.GetAngPos(p.cx, p.cy, s, p.r, p.ends[0].x, p.ends[0].y);
        d.GetAngPos(p.cx, p.cy, t, p.r, p.ends[1].x, p.ends[1].y);
    } else {
        return false;
    }
    std::vector<Pt> virt;
    p.contacts = realIntersections(d, no, outline, &virt);
    const auto nearEnd = [&](Pt q) { return dist(q, p.ends[0]) < kTol || dist(q, p.ends[1]) < kTol; };
    // Points of the second kind count only where an end lies within kTol of them: an end 0.003
    // away still makes contact, one 0.02 away does not.
    for (Pt q : virt)
        if (nearEnd(q))
            p.contacts.push_back(q);
    p.endContacts = int(std::count_if(p.contacts.begin(), p.contacts.end(), nearEnd));
    return true;
}

// The new element takes the look and layer of the piece it replaces.
void styled(PwDocument& d, int no, const Attr& a)
{
    if (no > 0)
        d.ElementByNo(no).SetElementAttr(a.color, a.lineType, a.width, a.real, a.layer);
}
}  // namespace

bool clsCmdEditPopOut::RejoinCutFigures(::Plotweaver* pw, double x1, double y1, double x2, double y2, int elmNo)
{
    PwDocument& d = pw->Doc();
    // Pushed before the attributes of elmNo are applied, so that PopAttr at the end restores the
    // earlier ones.
    d.PushAttr();
    mdlZsh::ApplyElementAttr(&d, elmNo);
    // The cut was made at the box, so the box is the outline the pieces end on.
    const int outline = d.AddPoly(5, {x1, x2, x2, x1, x1}, {y1, y1, y2, y2, y1});
    std::vector<int> partners;
    try {
        const int mode = d.SelectMode();
        d.SelectMode(0);
        d.ClearElementMask();
        d.ClearSelect();
        // The search reaches 10 units beyond the box on each side, and min and max allow its
        // corners in either order.
        mdlZshSelect::SelectUngroupedInWindow(0, std::min(x1, x2) - 10, std::min(y1, y2) - 10,
                                              std::max(x1, x2) + 10, std::max(y1, y2) + 10, pw, 0, -1);
        d.SelectMode(mode);
        std::vector<Piece> pieces;
        for (int no : d.SelectedElements().numbers()) {
            Piece p;
            if (no != outline && readPiece(d, no, outline, p))
                pieces.push_back(p);
        }
        d.ClearSelect();
        std::vector<int> used;
        const auto isUsed = [&](int no) { return std::find(used.begin(), used.end(), no) != used.end(); };
        for (const Piece& e : pieces) {
            // pieces is a snapshot taken before the joining, so elements used up by an earlier
            // pass must be skipped here.
            if (!e.touches() || isUsed(e.no) || d.IsDeleted(e.no))
                continue;
            if (e.type == 2) {
                // Example: E runs from (0,0) to (10,0) and F from (20,0) to (30,0), with the box
                // between 10 and 20. Seen from (0,0) both ends of F lie at angle 0 and the
                // directions agree, so the free ends give one line from (0,0) to (30,0).
                const double dirE = d.GetVectAngle(e.ends[1].x - e.ends[0].x, e.ends[1].y - e.ends[0].y);
                for (const Piece& f : pieces) {
                    if (f.no == e.no || f.type != 2 || isUsed(f.no) || d.IsDeleted(f.no) || !f.attr.sameLayerLook(e.attr))
                        continue;
                    if (!f.touchesWithOneEnd())
                        continue;
                    const double a1 = d.GetVectAngle(f.ends[0].x - e.ends[0].x, f.ends[0].y - e.ends[0].y);
                    const double a2 = d.GetVectAngle(f.ends[1].x - e.ends[0].x, f.ends[1].y - e.ends[0].y);
                    const double dirF = d.GetVectAngle(f.ends[1].x - f.ends[0].x, f.ends[1].y - f.ends[0].y);
                    const auto sameDir = [](double a, double b) {
                        // Folded to 180 degrees, so pieces drawn in opposite directions still
                        // match: 0 and 180 give 0, and 0 and 359.999 leave 0.001.
                        const double k = std::fmod(std::abs(a - b), 180.0);
                        return k < kTol || 180.0 - k < kTol;
                    };
                    // F lies on E's line: on a ray from E's first end and running E's way.
                    if (std::abs(a1 - a2) >= kTol || !sameDir(dirE, dirF))
                        continue;
                    Pt fe{}, ff{};
                    if (!e.freeEnd(fe) || !f.freeEnd(ff))
                        continue;
                    const int joined = d.AddLine(fe.x, fe.y, ff.x, ff.y);
                    // The old pieces are deleted only once the new line exists; if adding it
                    // fails, both stay.
                    if (joined <= 0)
                        continue;
                    styled(d, joined, e.attr);
                    d.Delete(2, {e.no, f.no});
                    used.push_back(f.no);
                    break;
                }
            } else if (e.type == 4) {
                bool oneEnd = e.touchesWithOneEnd();
                bool joinedState = false;
                Pt eFree{}, fFree{};
                if (oneEnd)
                    e.freeEnd(eFree);
                size_t total = e.contacts.size();
                std::vector<int> mine;
                for (const Piece& f : pieces) {
                    if (f.no == e.no || f.type != 4 || !f.attr.sameLook(e.attr) || d.IsDeleted(f.no))
                        continue;
                    // Arcs belong together when centre and radius agree within kTol and the other
                    // arc also has an end on the outline.
                    if (std::hypot(f.cx - e.cx, f.cy - e.cy) >= kTol || std::abs(f.r - e.r) >= kTol ||
                        f.endContacts == 0)
                        continue;
                    used.push_back(f.no);
                    mine.push_back(f.no);
                    total += f.contacts.size();
                    // The first partner with a single contact supplies the far end; later matches
                    // still add to mine and total but no longer change fFree.
                    if (oneEnd && !joinedState && f.touchesWithOneEnd() && f.freeEnd(fFree))
                        joinedState = true;
                }
                if (joinedState) {
                    // The contact on the box is passed between the two free ends; as a point of
                    // the old arc it fixes which way round the new one runs.
                    const int arc = d.AddArc(eFree.x, eFree.y, e.first().x, e.first().y, fFree.x, fFree.y);
                    if (arc > 0) {
                        styled(d, arc, e.attr);
                        d.Delete(1, {e.no});
                        partners.insert(partners.end(), mine.begin(), mine.end());
                    }
                } else if (!oneEnd && e.contacts.size() >= 2) {
                    const int circle = d.AddCircle(e.cx, e.cy, e.r);
                    if (circle > 0) {
                        // The full circle must not meet the outline more often than the pieces
                        // did. With 2 contacts in all and a circle crossing at 4 points, the
                        // circle is removed again and the arcs stay.
                        if (realIntersections(d, circle, outline).size() <= total) {
                            styled(d, circle, e.attr);
                            d.Delete(1, {e.no});
                            partners.insert(partners.end(), mine.begin(), mine.end());
                        } else {
                            d.Delete(1, {circle});
                        }
                    }
                }
            }
        }
    } catch (...) {
    }
    // The same partner can be listed more than once, hence the test before each delete.
    for (int no : partners)
        if (!d.IsDeleted(no))
            d.Delete(1, {no});
    if (outline > 0 && !d.IsDeleted(outline))
        d.Delete(1, {outline});
    d.PopAttr();
    return true;
}
