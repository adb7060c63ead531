// mdlEditSpecialElm, third file: special elements turned into plain figures.
#include "mdlEditSpecialElm.h"

#include "data/mdlEditCommonElm.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPipe.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>

namespace mdlEditSpecialElm {

namespace {

// A layer of -1 stands for attributes that could not be read and lies outside every layer range
// tested in this file.
struct Attr {
    int color = 0, lineType = 0, width = 0, layer = -1;
    double value = 0;
};
Attr attrOf(const PwElement& e)
{
    Attr a;
    if (!e.GetAttr(a.color, a.lineType, a.width, a.value, a.layer))
        a.layer = -1;
    return a;
}

// Elements whose type and layer both pass.
std::vector<int> where(PwDocument& d, const std::function<bool(int type, int layer)>& keep)
{
    // Collects numbers rather than elements, so callers can regroup, move or delete while walking
    // the result.
    std::vector<int> out;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (keep(e.Type(), attrOf(e).layer))
            out.push_back(e.ElmNo());
    }
    return out;
}

// Colour, line type and width are passed back unchanged because ChangeAttr sets all four values
// together.
void moveTo(PwDocument& d, int n, int layer)
{
    PwElement e = d.ElementByNo(n);
    const Attr a = attrOf(e);
    e.ChangeAttr(a.color, a.lineType, a.width, layer);
}

// The layers named 管, 器具 and 桝 among 50-255, made on unnamed layers when missing.
bool namedLayers(PwDocument& d, int& pipe, int& fixture, int& sump)
{
    pipe = fixture = sump = -1;
    auto scan = [&] {
        // Running downwards lets the lowest layer win when a name occurs twice.
        for (int l = 255; l >= 50; --l) {
            QString name;
            bool active, visible, select;
            if (!d.GetLayerNoInfo(l, name, active, visible, select))
                continue;
            if (name == PipeLayerName) pipe = l;
            else if (name == FixtureLayerName) fixture = l;
            else if (name == SumpLayerName) sump = l;
        }
    };
    scan();
    // Fills the gaps from the top, in the order sump, fixture, pipe: with none of the names
    // present and 253 to 255 unnamed, the sump layer becomes 255, the fixture layer 254 and the
    // pipe layer 253. With too few unnamed layers the result is false, but names already given
    // stay.
    for (int l = 255; l >= 50 && (pipe < 0 || fixture < 0 || sump < 0); --l) {
        QString name;
        bool active, visible, select;
        if (!d.GetLayerNoInfo(l, name, active, visible, select) || !name.isEmpty())
            continue;
        int* slot = sump < 0 ? &sump : fixture < 0 ? &fixture : &pipe;
        const QString give = slot == &sump ? SumpLayerName : slot == &fixture ? FixtureLayerName : PipeLayerName;
        if (d.SetLayerNoInfo(l, give, active, true, true))
            *slot = l;
    }
    return pipe >= 0 && fixture >= 0 && sump >= 0;
}

int currentLayer(PwDocument& d)
{
    QString name;
    bool cur = false, shown = false, f3 = false;
    int layer = 0;
    mdlZsh2::FindCurrentLayer(name, cur, shown, f3, &d, layer);
    return layer;
}

bool isPipeCode(int k)
{
    return k == 100 || k == 101 || k == 110 || k == 111 || k == 300 || k == 301 || k == 310 || k == 311 || k == 320 ||
           k == 321;
}

// Whether the pipe's drawing-attribute entry asks its axis to be exploded into strokes.
bool explodesFigure(short code, const mdlSelmPipe::PipeRecord& p)
{
    // The style lookup takes its key from this shared record and not from arguments. It is reset
    // first so that no field of an earlier query takes part, and whatever it held before is lost.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.HotWater = p.SupplyKind;
    a.Name = p.PipeName;
    a.Kind = p.PutKind;
    a.Diameter = p.Diameter;
    a.SewerKind = p.SewerKind;
    a.SumpType = 0;
    a.SewerValueB = p.BranchFlag;
    int index = -1;
    bool individual = false;
    // The lookup also tells which list the index belongs to: the individual entries or the
    // defaults of the current kind of work.
    if (!mdlZsh::GetSpecialElementStyleIndex(index, individual) || index < 0)
        return false;
    const int kind = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0;
    mdlWorkFile::WorkRecord& w = mdlWorkFile::Current().Work[size_t(kind)];
    auto& list = individual ? w.UniqPipe : w.DefPipe;
    return index < list.size() && mdlWorkFile::PipeExplodeFigure(list[index]) == 1;
}

}  // namespace

// Works in a fixed order: sort the elements of layers 21 and 22, mark pipes to be exploded,
// dissolve the groups, delete marker circles, save the drawing order, cut at the cover areas, then
// change layers and tidy up. Each stage relies on the earlier ones, such as the cuts on ungrouped
// elements and saved orders. A null control does nothing; the active drawing is not used instead.
// toCurrentLayer is also an output, cleared when the named layers were used.
void DecomposeSpecialElements(::Plotweaver* control, bool keepGroups, bool& toCurrentLayer, bool joinAndExplode,
                              bool named)
{
    ::Plotweaver* c = control ? control : nullptr;
    if (!c)
        return;
    PwDocument& d = c->Doc();
    // The caller may already hold the lock, so its state is remembered and put back rather than
    // simply released.
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    double vx1, vy1, vx2, vy2;
    c->GetViewArea(vx1, vy1, vx2, vy2);
    bool viewChanged = false;
    try {
        int pipeLayer = -1, fixtureLayer = -1, sumpLayer = -1;
        // False when a name could not be placed; the elements are then treated as if no named
        // layers had been asked for.
        const bool haveNamed = named && namedLayers(d, pipeLayer, fixtureLayer, sumpLayer);
        if (haveNamed) {
            const int current = currentLayer(d);
            // Sorted by element kind before the groups are dissolved below. Later stages pick out
            // layers 1 to 20 and 27, so they would not move these.
            for (int n : where(d, [](int, int l) { return l == 21 || l == 22; })) {
                int k = 0;
                mdlZsh::GetElementKind(n, k, &d);
                const int to = isPipeCode(k) ? pipeLayer
                               : (k == 400 || k == 401) ? sumpLayer
                               : mdlZsh::IsPartCode(k, -1) ? fixtureLayer
                                                           : current;
                moveTo(d, n, to);
            }
        }

        if (!keepGroups) {
            // A pass of its own, because the pipe's record and axis can be found only while the
            // group exists. The mark stays on the axis element and is used by the explode step
            // near the end.
            for (int rec : where(d, [](int t, int) { return t == mdlZsh::ElmGroupRecord; })) {
                const QString g = d.ElementByNo(rec).GetGroupData();
                if (g.isEmpty() || mdlZsh::GetGroupKind(g, &d) != mdlZsh::GroupPipe)
                    continue;
                short code = 0;
                mdlSelmPipe::PipeRecord p;
                int axis = 0;
                if (mdlSelmPipe::ReadPipeGroup(g, code, p, c) && explodesFigure(code, p) &&
                    mdlSelmPipe::GetPipeAxisElement(g, axis, c) && axis > 0)
                    d.ElementByNo(axis).SetUserAreaInt(mdlEditCommonElm::ExplodeMarkOffset,
                                                       mdlEditCommonElm::ExplodeMark);
            }
            // The members leave with their record: our control keeps a member's group name after
            // its record is gone, and the cuts below take only ungrouped elements.
            for (int rec : where(d, [](int t, int) { return t == mdlZsh::ElmGroupRecord; })) {
                if (d.IsDeleted(rec))
                    continue;
                const QString g = d.ElementByNo(rec).GetGroupData();
                for (int n : std::vector<int>(d.ElementsOfGroup(g).numbers()))
                    if (!d.IsDeleted(n))
                        d.SetGroup(n, QString());
                if (!d.IsDeleted(rec))
                    d.Delete(1, {rec});
            }
        }

        std::vector<int> markers;
        // Base and angle markers serve the special elements; left in, they would remain as
        // ordinary circles in the plain drawing.
        for (int n : where(d, [](int t, int) { return t == mdlZsh::ElmCircle; })) {
            const PwElement e = d.ElementByNo(n);
            if (e.GetUserAreaStr(100) == mdlZsh::AnglePointMark || short(e.GetUserAreaInt(0)) == mdlZsh::PartMarkerMark)
                markers.push_back(n);
        }
        if (!markers.empty())
            d.Delete(int(markers.size()), markers);

        const auto plain = [](int t) { return t != 13 && t != mdlZsh::ElmGroupRecord; };
        for (int n : where(d, [&](int t, int l) { return plain(t) && (l == 0 || (l >= 21 && l <= 26) || l >= 28); }))
            d.ElementByNo(n).SetDrawOrder(1);
        const std::vector<int> polys = where(d, [&](int t, int l) { return t == mdlZsh::ElmPoly && l == 27; });
        for (int n : polys)
            d.ElementByNo(n).SetDrawOrder(1);
        // Saved orders count from the front, so that none is negative (-1 means no threshold).
        double front = 0;
        // Taken after both SetDrawOrder passes, since those change the order. The smallest value
        // becomes 0: with a front of -12, an element at -7 is saved as 5.
        bool any = false;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const double z = all.Item(i).GetZOrder();
            front = any ? std::min(front, z) : z;
            any = true;
        }
        auto save = [&](int n) {
            PwElement e = d.ElementByNo(n);
            e.SetUserAreaLong(mdlEditCommonElm::SavedOrderOffset, int(std::lround(e.GetZOrder() - front)));
        };
        // Orders are saved for all three sets before the first cut, so the comparison with a cover
        // does not depend on elements that cuts and deletions add or remove meanwhile.
        for (int n : polys)
            save(n);
        for (int n : where(d, [&](int t, int l) { return plain(t) && l >= 1 && l <= 10; }))
            save(n);
        const std::vector<int> covers = where(d, [&](int t, int l) { return t == mdlZsh::ElmPaint && l == 27; });
        for (int n : covers)
            save(n);

        double ax1, ay1, ax2, ay2, scale;
        c->GetDrawArea(ax1, ay1, ax2, ay2, scale);
        c->SetViewArea(ax1, ay1, ax1 + 20, ay1 + 20);
        // Set so that the view is also restored when a cut throws.
        viewChanged = true;
        // Each paint element on layer 27 serves as a cutting window: its rectangle gives the area
        // and its saved order the threshold. Afterwards it is deleted, also when it has no
        // readable area and nothing was cut.
        for (int cover : covers) {
            if (d.IsDeleted(cover))
                continue;
            double x1, y1, x2, y2;
            if (d.ElementByNo(cover).GetArea(x1, y1, x2, y2))
                mdlEditCommonElm::CutElementsAtWindow({}, 0, x1, y1, x2, y2, cover,
                                                      d.ElementByNo(cover).GetUserAreaLong(
                                                          mdlEditCommonElm::SavedOrderOffset),
                                                      c, true);
            // The cut may already have removed the cover itself.
            if (!d.IsDeleted(cover))
                d.Delete(1, {cover});
        }
        c->SetViewArea(vx1, vy1, vx2, vy2);
        viewChanged = false;

        if (haveNamed) {
            for (int n : where(d, [](int t, int l) { return t != mdlZsh::ElmGroupRecord && ((l >= 1 && l <= 20) || l == 27); })) {
                const int l = attrOf(d.ElementByNo(n)).layer;
                // Layers 1 to 10 go to the pipe layer and 19 to the sump layer; the rest of 11 to
                // 20, and 27, go to the fixture layer.
                moveTo(d, n, l <= 10 ? pipeLayer : l == 19 ? sumpLayer : fixtureLayer);
                if (d.ElementByNo(n).Type() == mdlZsh::ElmPart)
                    d.PartDecomp(n);
            }
            // The layers are settled, so the move to the current layer below is skipped, and the
            // caller sees this through the reference.
            toCurrentLayer = false;
        }
        if (!keepGroups) {
            const PwElements rest = d.AllElements();
            // The earlier pass went by group records; this one catches elements that still carry a
            // group name without a record.
            for (int i = 0; i < rest.Count(); ++i)
                if (rest.Item(i).Type() != mdlZsh::ElmGroupRecord && !rest.Item(i).GetGroupData().isEmpty())
                    d.SetGroup(rest.Item(i).ElmNo(), QString());
        }
        if (toCurrentLayer) {
            // Takes layers 21 and 22 as well, unlike the named move, because here they have not
            // been sorted beforehand.
            const int current = currentLayer(d);
            for (int n : where(d, [](int t, int l) { return t != mdlZsh::ElmGroupRecord && ((l >= 1 && l <= 22) || l == 27); })) {
                moveTo(d, n, current);
                if (d.ElementByNo(n).Type() == mdlZsh::ElmPart)
                    d.PartDecomp(n);
            }
        }
        // Elements that are not visible are deleted for good; group records are exempt, so kept
        // groups do not lose theirs.
        std::vector<int> hidden;
        for (int n : where(d, [](int t, int) { return t != mdlZsh::ElmGroupRecord; }))
            if (!d.ElementByNo(n).Visible())
                hidden.push_back(n);
        if (!hidden.empty())
            d.Delete(int(hidden.size()), hidden);
        if (joinAndExplode) {
            // Joining comes before exploding, so that lines are put together before the marked
            // ones are split into strokes. With keepGroups the marking pass was skipped, so this
            // call has set no marks.
            mdlEditCommonElm::JoinFigureLines(c);
            mdlEditCommonElm::ExplodeMarkedFigureLines(c);
        }
        mdlZsh::RecreateTextElements(c);
        SendPaintElementsToBack(c);
    } catch (const std::exception&) {
    }
    // The view comes back on every way out.
    if (viewChanged)
        c->SetViewArea(vx1, vy1, vx2, vy2);
    c->DrawLock(lock);
}

}  // namespace mdlEditSpecialElm
