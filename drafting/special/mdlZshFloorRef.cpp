/*
 * Brings one floor's drawing into another as a single-colour background and offers small utilities
 * for layers. CopyFloorReference picks elements from the source control, passes them over the
 * clipboard onto one reference layer, then rebuilds or recolours what arrived. The layer functions
 * take their working lists from onLayer as snapshots of element numbers, so elements can be added
 * or deleted while a list is walked. Functions that clear the selection save it first and select
 * the surviving elements again at the end.
 */
#include "mdlZshFloorRef.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmPart.h"

#include <QStringList>
#include <stdexcept>

namespace mdlZshFloorRef {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// Never copied into a reference.
constexpr short NotReferencedMark = 111;

// An element whose attributes cannot be read gives -1 and so matches no real layer.
int layerOf(const PwElement& e)
{
    int c, t, w, l;
    double v;
    return e.GetAttr(c, t, w, v, l) ? l : -1;
}

// Group records are left out, so callers deal with the elements themselves. Each call scans the
// whole document.
std::vector<int> onLayer(PwDocument& d, int layer)
{
    std::vector<int> out;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() != mdlZsh::ElmGroupRecord && layerOf(all.Item(i)) == layer)
            out.push_back(all.Item(i).ElmNo());
    return out;
}

bool copiedType(int t) { return (t >= 0 && t <= 8) || t == 10 || t == 12 || t == 13 || t == 18; }

}  // namespace

int ReferenceColour(int layer) { return layer == 23 ? 26 : layer == 24 ? 24 : layer == 25 ? 25 : -1; }

bool CopyFloorReference(short floor, short layer, ::Plotweaver* control)
{
    ::Plotweaver* t = use(control);
    const int colour = ReferenceColour(layer);
    if (!t || colour < 0)
        return false;
    PwDocument& d = t->Doc();
    // PushAttr and PopAttr frame the whole job, because the recolouring loop changes the current
    // text and dimension attributes for each element.
    d.PushAttr();
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    d.ClearSelect();
    ::Plotweaver* s = nullptr;
    bool ok = true;
    // Failures are thrown and caught below, so that selection, attributes and masks are put back
    // on that path too; the caller sees just false.
    try {
        const auto& floors = mdlWorkFile::Current().Floors;
        if (floor < 0 || floor >= floors.size() || floors[floor].Drawings.isEmpty())
            throw std::runtime_error("no such floor");
        const QString name = floors[floor].Drawings[0].Name;
        const short tab = mdlDrawingTable::FindDrawingTab(name);
        s = tab >= 0 ? mdlDrawingTable::GetDrawingControl(tab) : nullptr;
        // A drawing cannot be its own reference.
        if (!s || s == t)
            throw std::runtime_error("no tab");
        PwDocument& src = s->Doc();

        std::vector<int> copy;
        QStringList hot;
        const PwElements all = src.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            const int l = layerOf(e);
            QString lname;
            bool active = false, visible = false, select = false;
            // Layers 23 to 25 of the source are passed over, so a reference is not built from
            // another reference; hidden layers are left out as well.
            if (!copiedType(e.Type()) || l < 0 || (l >= 23 && l <= 25) ||
                !src.GetLayerNoInfo(l, lname, active, visible, select) || !visible)
                continue;
            const QString g = e.GetGroupData();
            if (g.isEmpty()) {
                if (short(e.GetUserAreaInt(0)) != NotReferencedMark)
                    copy.push_back(e.ElmNo());
                continue;
            }
            int kind = 0;
            mdlZsh::GetElementKind(e.ElmNo(), kind, &src);
            // Of the grouped elements, those of risers with a non-zero RiserKind are copied; other
            // groups stay out.
            if (kind != 220 && kind != 440)
                continue;
            short code = 0;
            mdlSelmPart::RiserRecord r;
            if (!mdlSelmPart::ReadPartPlacement(g, code, r, s) || r.RiserKind == 0)
                continue;
            copy.push_back(e.ElmNo());
            const short active0 = mdlSelmPart::FindActiveOption(r);
            // This runs for each element of a riser, so the group name is stored once and the
            // riser gets one label.
            if (code == 220 && active0 < r.Entries.size() && r.Entries[active0].SupplyKind == 1 &&
                !hot.contains(g, Qt::CaseInsensitive))
                hot << g;
        }

        // The user's clipboard content outlives the transfer.
        PwClipboard::KeepContent keep;
        // The guard above has to exist before the clipboard is emptied; it lives to the end of the
        // try block, also when something throws.
        if (t->IsClipboardAvailable())
            t->ClipboardEmpty();
        const bool copied = !copy.empty() && s->ClipboardCopy(int(copy.size()), copy, 0, 0);

        // The old content goes even when nothing was copied, so a floor with nothing to show
        // leaves the layer empty.
        const std::vector<int> old = onLayer(d, layer);
        if (!old.empty())
            d.Delete(int(old.size()), old);
        QString lname;
        bool active = false, visible = true, select = true;
        d.GetLayerNoInfo(layer, lname, active, visible, select);
        // The steps below add elements without naming a layer, so the target is made the active
        // one first. Its visible and select flags go back as they were read.
        d.SetLayerNoInfo(layer, lname, true, visible, select);
        if (copied)
            t->ClipboardPastEx(0, 0, 0, 1, false, true, false, true, true);

        double ax1, ay1, ax2, ay2, scale = 1;
        d.GetDrawArea(ax1, ay1, ax2, ay2, scale);
        for (const QString& g : hot) {
            short code = 0;
            mdlSelmPart::RiserRecord r;
            if (!mdlSelmPart::ReadPartPlacement(g, code, r, s))
                continue;
            d.TextFrameType(0);
            d.TextUnderLine(false);
            d.TextColor(colour);
            d.TextArrowColor(colour);
            d.TextArrowType(0);
            d.TextItalic(false);
            d.TextPosition(6);
            d.TextAngle(0);
            d.TextDir(0);
            double px, py;
            // The label stands at 315 degrees from the riser, 5 divided by the scale away: at
            // scale 0.01 that is 500 drawing units. A scale of zero or less counts as 1.
            d.GetAngPos(r.X, r.Y, 315, 5 / (scale > 0 ? scale : 1), px, py);
            d.AddString(2, {r.X, px}, {r.Y, py}, QStringLiteral("湯"));
        }

        // Parts are broken up first because their pieces are recoloured one by one; the layer is
        // then listed again to take in the pieces.
        for (int n : onLayer(d, layer))
            if (d.ElementByNo(n).Type() == mdlZsh::ElmPart)
                d.PartDecomp(n);
        std::vector<int> markers;
        for (int n : onLayer(d, layer)) {
            if (d.IsDeleted(n))
                continue;
            // Makes the element's own attributes the current ones and then overrides the colours,
            // so a text or dimension recreated below keeps its style but takes the reference
            // colour.
            mdlZsh::ApplyElementAttr(&d, n);
            d.TextColor(colour);
            d.TextArrowColor(colour);
            d.TextFrameColor(colour);
            d.DimTextColor(colour);
            d.DimSlineColor(colour);
            d.DimArrowColor(colour);
            PwElement e = d.ElementByNo(n);
            switch (e.Type()) {
            case mdlZsh::ElmDimension: {
                QString text;
                // The old dimension is deleted after the new one exists, so a failed attempt
                // leaves it in place.
                if (mdlZsh2::RecreateDimension(n, text, &d, false, 0, 0, 0, 0, false) > 0)
                    d.Delete(1, {n});
                break;
            }
            case mdlZsh::ElmText:
                if (RecreateTextInCurrentStyle(n, t))
                    d.Delete(1, {n});
                break;
            case mdlZsh::ElmHatch: {
                int count = 0;
                std::vector<int> made;
                if (mdlZsh::DecomposeHatchCopy(&d, n, count, made, false))
                    for (int m : made) {
                        PwElement p = d.ElementByNo(m);
                        int c, lt, w, l;
                        double v;
                        if (p.Visible() && p.GetAttr(c, lt, w, v, l))
                            p.ChangeAttr(colour, lt, w, l);
                    }
                break;
            }
            case mdlZsh::ElmPaint:
                e.SetRGBColor(d.PaletteColor(colour));
                break;
            default:
                // Angle-point circles are gathered and deleted together after the loop.
                if (e.Type() == mdlZsh::ElmCircle && e.GetUserAreaStr(100) == mdlZsh::AnglePointMark)
                    markers.push_back(n);
                else
                    d.AttrChange(n, colour, -1, -1, layer);
            }
        }
        if (!markers.empty())
            d.Delete(int(markers.size()), markers);

        // Layer 23 may show any floor, so the name of the drawing is kept in the header; for 24
        // and 25 nothing is written.
        if (layer == 23) {
            mdlDrawingHeader::DrawingInfoRecord rec;
            int count = 0, flag = 0;
            mdlDrawingHeader::ReadDrawingHeader(t, rec, count, flag);
            rec.FreeFloorReference = name;
            mdlDrawingHeader::WriteDrawingHeader(t, rec, count);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    d.ClearSelect();
    // Runs after success and failure alike. Elements of the old reference may have been selected
    // and are gone by now, hence the test.
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    d.PopAttr();
    if (s)
        s->Doc().ClearElementMask();
    d.ClearElementMask();
    mdlEditSpecialElm::SendPaintElementsToBack(t);
    t->ReDraw();
    return ok;
}

void ClearReferenceLayer(short layer)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c || ReferenceColour(layer) < 0)
        return;
    PwDocument& d = c->Doc();
    std::vector<int> gone;
    // Elements of type 13 stay on the layer, and without anything to delete there is no repaint.
    for (int n : onLayer(d, layer))
        if (d.ElementByNo(n).Type() != 13)
            gone.push_back(n);
    if (!gone.empty()) {
        d.Delete(int(gone.size()), gone);
        c->ReDraw();
    }
}

// Adds the new text and leaves the old one in place; CopyFloorReference deletes it when this
// returns true. False covers another element type, a text without anchor points and a failed
// AddString.
bool RecreateTextInCurrentStyle(int elmNo, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    d.ClearSelect();
    bool ok = false;
    const PwElement e = d.ElementByNo(elmNo);
    int count = 0;
    std::vector<double> xs, ys;
    QString text;
    // The first GetTextData call asks for 0 points to learn the count, the second fetches that
    // many.
    if (e.Type() == mdlZsh::ElmText && e.GetTextData(count, 0, xs, ys, text) && count > 0 &&
        e.GetTextData(count, count, xs, ys, text))
        ok = d.AddString(count, xs, ys, text) > 0;
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    c->ReDraw();
    return ok;
}

// Fills gaps and overwrites nothing: a name is copied where the target layer has none, and the
// target's own flags are passed back unchanged. Without allLayers, the source must also hold at
// least one element of the accepted types on that layer.
void CopyLayerNames(::Plotweaver* source, ::Plotweaver* target, bool allLayers)
{
    if (!source || !target)
        return;
    PwDocument& s = source->Doc();
    PwDocument& t = target->Doc();
    for (int n = 0; n < 256; ++n) {
        if (!allLayers) {
            bool any = false;
            for (int e : onLayer(s, n)) {
                const int type = s.ElementByNo(e).Type();
                if (type >= 1 && type <= 18 && type != 13 && type != mdlZsh::ElmGroupRecord) {
                    any = true;
                    break;
                }
            }
            if (!any)
                continue;
        }
        QString sn, tn;
        bool a, v, sel, ta, tv, tsel;
        if (!s.GetLayerNoInfo(n, sn, a, v, sel) || !t.GetLayerNoInfo(n, tn, ta, tv, tsel))
            continue;
        if (!sn.isEmpty() && tn.isEmpty())
            t.SetLayerNoInfo(n, sn, ta, tv, tsel);
    }
}

// Lists the visible elements on layers without a name. Layers whose data cannot be read are passed
// over, and without a control the list comes back empty with count 0.
void ListUnnamedLayerElements(::Plotweaver* control, int& count, std::vector<int>& elmNos)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    for (int l = 0; l < 256; ++l) {
        QString name;
        bool a, v, s;
        if (!d.GetLayerNoInfo(l, name, a, v, s) || !name.isEmpty())
            continue;
        for (int n : onLayer(d, l))
            if (d.ElementByNo(n).Visible())
                elmNos.push_back(n);
    }
    count = int(elmNos.size());
}

// Deletes the paint elements that belong to a group, on whatever layer; paints without a group
// stay. True means the pass ran, even if it found nothing.
bool DeleteGroupedHiddenPipeLines(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    d.ClearSelect();
    d.ClearElementMask();
    const PwElements all = d.AllElements();
    std::vector<int> covers;
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == mdlZsh::ElmPaint && !all.Item(i).GetGroupData().isEmpty())
            covers.push_back(all.Item(i).ElmNo());
    // The numbers were gathered beforehand because deleting changes the document; IsDeleted covers
    // a paint that went together with an earlier one.
    for (int n : covers)
        if (!d.IsDeleted(n))
            d.Delete(1, {n});
    d.ClearSelect();
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    d.PopAttr();
    c->ReDraw();
    return true;
}

}  // namespace mdlZshFloorRef
