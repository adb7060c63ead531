/*
 * Rebuilds, restyles and looks up placed parts through their group name and record. A reload reads
 * the record, refreshes it from the catalogue, draws a new riser group, merges the standing part
 * into it, restyles the result and only then stores the record. Style lookups go through one
 * shared attribute record, which must be filled just before each lookup. The remaining functions
 * find a part's base point, follow a marker to a riser in another open drawing, and turn special
 * elements into plain ones by way of a scratch control.
 */
#include "mdlSelmPartUpkeep.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlZshFloorRef.h"
#include "SpecialStyle.h"

#include <stdexcept>

namespace mdlSelmPartUpkeep {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// Either mark is enough, but the element must be a circle. Restyling and the attribute search both
// skip markers, so that they deal with the visible figure only.
bool isMarker(const PwElement& e)
{
    return e.Type() == mdlZsh::ElmCircle &&
           (short(e.GetUserAreaInt(0)) == mdlZsh::PartMarkerMark || e.GetUserAreaStr(100) == mdlZsh::AnglePointMark);
}
bool isJoint(const PwElement& e)
{
    return (e.Type() == mdlZsh::ElmCircle || e.Type() == mdlZsh::ElmArc) &&
           short(e.GetUserAreaInt(0)) == mdlZsh::JointElementMark;
}

// Part name, tally name and supply kind of a catalogue item.
void fromCatalogue(const mdlToolboxCatalog::CatalogOption& o, short code, mdlSelmPart::PartOption& e)
{
    e.EntryCatPartName = o.Text[14];
    e.EntryTallyName = o.Text[15];
    // The flag sits in a different catalogue column for each family: column 13 for 220 and 221,
    // column 4 for 440 and 441. Any other code leaves SupplyKind as it was.
    if (code == 220 || code == 221)
        e.SupplyKind = o.Text[13] == QLatin1String("1") ? 1 : 0;
    else if (code == 440 || code == 441)
        e.SupplyKind = o.Text[4] == QLatin1String("1") ? 1 : 0;
}

}  // namespace

bool CreateRiserElement(const RiserItem& item, short code, ::Plotweaver* control, QString& groupName, int& count,
                        std::vector<int>& elmNos)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    const QString group = d.GetCurrentGroup();
    bool ok = false;
    // A name supplied by the caller is kept; only an empty one is generated, and it goes back
    // through the reference.
    if (groupName.isEmpty())
        mdlZsh::MakeSpecialGroupName(QStringLiteral("UpDown"), code, &d, groupName);
    // Trimming works on a copy, so the caller's record keeps all its entries for storing later.
    // With three entries at levels 500, 900 and 1200 and a bottom level of 200, the figure is
    // drawn from the first entry alone, at level 200.
    mdlSelmPart::RiserRecord rec = item.Record;
    while (rec.Entries.size() > 1)
        rec.Entries.removeLast();
    if (!rec.Entries.isEmpty())
        rec.Entries[0].Level = rec.BottomLevel;
    // This is a reference to shared state, and GetSpecialElementStyle receives no attributes as
    // arguments. Resetting the record first keeps values from an earlier lookup out of this one.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.Name = QStringLiteral("UpDown");
    a.Kind = rec.PutKind;
    mdlZsh::DrawAttrRecord style;
    // If no name could be made or no style is found, nothing is drawn and ok stays false, yet
    // control still reaches the restoring lines below.
    if (!groupName.isEmpty() && mdlZsh::GetSpecialElementStyle(style)) {
        d.SetCurrentGroup(groupName);
        ok = mdlSelmPart::DrawRiserFigure(rec, rec.X, rec.Y, style, c, count, elmNos);
    }
    d.SetCurrentGroup(group);
    d.PopAttr();
    c->DrawLock(lock);
    return ok;
}

bool RestylePartGroup(const QString& groupName, short code, const mdlSelmPart::RiserRecord& rec,
                      ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || (code != 220 && code != 440))
        return false;
    PwDocument& d = c->Doc();
    // An index past the end of the entries, as with an empty list, falls back to a default
    // PartOption instead of reading outside the list.
    const short ai = mdlSelmPart::FindActiveOption(rec);
    const mdlSelmPart::PartOption entry = ai < rec.Entries.size() ? rec.Entries[ai] : mdlSelmPart::PartOption();
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.HotWater = entry.SupplyKind;
    a.Name = rec.FigureName;
    a.Kind = entry.PutKind;
    a.Diameter = entry.Diameter;
    a.SewerKind = entry.SupplyKind;
    mdlZsh::DrawAttrRecord style;
    const bool riserStyle = mdlZsh::GetSpecialElementStyle(style);
    // The first lookup asks for the riser's own style. If that was applied individually it takes
    // precedence over the pipe's style, so the group is left alone and the call still counts as a
    // success.
    if (riserStyle && style.IndividualApplied != 0)
        return true;
    a = mdlZsh::SpecialAttrRecord();
    // The second lookup poses as the pipe the riser belongs to. Code 220 becomes 110 with
    // HeaderPipe set and 100 without. Code 440 becomes 320 with HeaderPipe set, otherwise 310 if
    // SewerPipeKind is set and 300 if not, so HeaderPipe outranks SewerPipeKind.
    a.TypeCode = code == 220 ? (rec.HeaderPipe ? 110 : 100) : (rec.HeaderPipe ? 320 : entry.SewerPipeKind ? 310 : 300);
    a.Name = entry.PieceName[0];
    a.HotWater = entry.SupplyKind;
    a.Kind = entry.PutKind;
    a.Diameter = entry.Diameter;
    a.SewerKind = code == 440 ? entry.SupplyKind : 0;
    if (!mdlZsh::GetSpecialElementStyle(style))
        return true;
    const PwElements m = d.ElementsOfGroup(groupName);
    for (int i = 0; i < m.Count(); ++i) {
        PwElement e = m.Item(i);
        if (e.Type() == mdlZsh::ElmGroupRecord || isMarker(e) || isJoint(e))
            continue;
        int col, lt, w, layer;
        double v;
        // Only colour, line type and line width change; v and the layer are read from the element
        // and written back, so each element stays on its own layer.
        if (e.GetAttr(col, lt, w, v, layer))
            e.SetElementAttr(style.Color, style.LineType, style.LineWidth, v, layer);
    }
    return true;
}

bool ReloadPartGroup(const QString& groupName, ::Plotweaver* control, QString& newName, QString& catalogName)
{
    // Clearing the name makes CreateRiserElement generate a fresh one. The old group is not
    // deleted here, so that is left to the caller.
    newName.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    short code = 0;
    mdlSelmPart::RiserRecord rec;
    if (!mdlSelmPart::ReadPartPlacement(groupName, code, rec, c))
        return false;
    for (mdlSelmPart::PartOption& e : rec.Entries) {
        mdlToolboxCatalog::CatalogOption o;
        if (e.PartEntry) {
            // An item no longer in the catalogue keeps the values read from the record, and the
            // reload goes on.
            if (mdlToolboxCatalog::FindCatalogEntry(e.EntryText, o)) {
                e.EntryPartName = o.Text[0];
                e.EntryFilePath = o.Text[12];
                fromCatalogue(o, code, e);
            }
        } else {
            // Several pieces may be found, and each one overwrites the names and supply kind from
            // the one before, so the last match decides.
            for (const QString& item : e.PieceName)
                if (!item.isEmpty() && mdlToolboxCatalog::FindCatalogEntry(item, o))
                    fromCatalogue(o, code, e);
        }
    }
    // The item copies the record, so it has to be built after the catalogue refresh for the riser
    // to be drawn with the new supply kinds.
    RiserItem item{QString(), rec};
    int count = 0;
    std::vector<int> elms;
    if (!CreateRiserElement(item, code, c, newName, count, elms))
        return false;

    mdlToolboxCatalog::CatalogOption o;
    if (rec.RiserKind != 0 && mdlToolboxCatalog::FindCatalogEntry(rec.FigureName, o)) {
        const QString partName = o.Text[0];
        rec.CatPartName = o.Text[14];
        short partCode = code == 440 ? 410 : 200;
        mdlSelmPart::Definition def;
        if (mdlSelmPart::LoadPartDefinition(partCode, partName, def, true)) {
            mdlSelmPart::PartRecord p;
            p.PartName = partName;
            p.IdentName = rec.FigureName;
            p.X = rec.X, p.Y = rec.Y;
            p.Angle = rec.RiserAngle;
            // Scales of 0.1 or less count as unset: a stored 0 gives 1, while 0.5 is used as it
            // is.
            p.Scale = rec.FigureScale > 0.1 ? rec.FigureScale : 1;
            QString partGroup;
            int pc = 0;
            std::vector<int> pe;
            if (mdlSelmPart::CreatePartElement(p, partCode, rec.X, rec.Y, c, partGroup, pc, pe, 1)) {
                // The part is created as a group of its own, then its elements are moved into the
                // riser's group and flagged as members, so that the riser and its part are handled
                // under one name.
                for (int n : pe) {
                    d.SetGroup(n, newName);
                    d.ElementByNo(n).PartMember(true);
                }
                // The lookup still uses the part's own group name. A record left there would
                // describe a part whose elements now belong to the riser, so it is deleted.
                const PwElement r = d.GroupRecordElement(partGroup);
                if (r.IsValid())
                    d.Delete(1, {r.ElmNo()});
                if (!pe.empty())
                    d.EditMove(int(pe.size()), pe, rec.X, rec.Y, p.Angle, p.Scale, false, rec.X, rec.Y);
                // Restyling walks the elements of newName, so it must wait until the part's
                // elements have joined that group.
                RestylePartGroup(newName, code, rec, c);
            }
        }
    }
    // CreateRiserElement draws without writing a record. This stores the full one, with every
    // entry, the refreshed catalogue values and the CatPartName set above.
    mdlSelmPart::StorePartRecord(newName, code, rec, c);
    catalogName = rec.FigureName;
    return true;
}

bool GetPartBasePoint(const QString& groupName, double& x, double& y, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || groupName.isEmpty())
        return false;
    int count = 0, highest = -1;
    // Slots are indexed by marker number and hold element numbers, with 0 for a marker that was
    // not found.
    std::vector<int> markers(256, 0);
    mdlSelmPart::GetPartMarkerElements(c, groupName, count, highest, markers);
    c->Doc().ClearElementMask();
    double r = 0;
    // The tests run from left to right, so slot 0 is looked up as an element only when it holds a
    // number above zero.
    return count > 0 && markers[0] > 0 && c->Doc().ElementByNo(markers[0]).GetCircleData(x, y, r);
}

bool ResolveFloorReference(int markerElm, mdlSelmPart::RiserRecord& rec, int attrs[4], short& mode, double& height)
{
    mode = 0;
    height = 0;
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c || c->Doc().IsDeleted(markerElm))
        return false;
    const PwElement m = c->Doc().ElementByNo(markerElm);
    double cx, cy, r;
    int col, lt, w, layer;
    double v;
    if (!m.GetCircleData(cx, cy, r) || !m.GetAttr(col, lt, w, v, layer))
        return false;
    const auto& floors = mdlWorkFile::Current().Floors;
    QString drawing;
    short kind = 0, workKind = 0, floor = -1, index = 0;
    QString name;
    mdlDrawingTable::GetCurrentDrawingInfo(kind, workKind, floor, index, name);
    // The marker's layer selects the target. Floor neighbours are used only from a drawing with
    // index 0 on a known floor: from floor 2, layer 24 leads to the first drawing of floor 3 and
    // layer 25 to that of floor 1. Because mode is set before the target is opened, it can be
    // nonzero even when the result is false.
    if (layer == 23) {
        mdlDrawingHeader::DrawingInfoRecord h;
        int count = 0, flag = 0;
        if (mdlDrawingHeader::ReadDrawingHeader(c, h, count, flag))
            drawing = h.FreeFloorReference;
        mode = 2;
    } else if ((layer == 24 || layer == 25) && index == 0 && floor >= 0) {
        const int other = layer == 24 ? floor + 1 : floor - 1;
        if (other >= 0 && other < floors.size() && !floors[other].Drawings.isEmpty())
            drawing = floors[other].Drawings[0].Name;
        mode = layer == 24 ? 1 : -1;
    } else {
        return false;
    }
    // The target drawing must have a tab with a control; otherwise the reference cannot be
    // followed and the call fails.
    const short tab = drawing.isEmpty() ? short(-1) : mdlDrawingTable::FindDrawingTab(drawing);
    ::Plotweaver* s = tab >= 0 ? mdlDrawingTable::GetDrawingControl(tab) : nullptr;
    if (!s)
        return false;
    int count = 0;
    QStringList names;
    // The marker's centre is used unchanged as the point to search in the other drawing, so the
    // two drawings must share coordinates. If several risers lie there, the first name is taken.
    if (mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer)
        mdlSelmPartSewer::FindSewerPartsAt(s, cx, cy, false, 0, 3, count, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(s, cx, cy, false, 2, 0, count, names, false);
    short code = 0;
    if (names.isEmpty() || !mdlSelmPart::ReadPartPlacement(names[0], code, rec, s))
        return false;
    // Height converts the riser's level to the current floor. Below, a top level of 3000 on a
    // floor 2800 high gives 200; above, a bottom level of 100 over a current floor of 2800 gives
    // 2900. Mode 2 leaves it at 0.
    if (mode == -1 && floor - 1 >= 0)
        height = rec.TopLevel - floors[floor - 1].Height;
    else if (mode == 1 && floor >= 0 && floor < floors.size())
        height = rec.BottomLevel + floors[floor].Height;
    const PwElements members = s->Doc().ElementsOfGroup(names[0]);
    // The first element that is neither record, marker nor joint stands for the whole riser. If
    // there is none, attrs keeps the caller's values and the result is still true.
    for (int i = 0; i < members.Count(); ++i) {
        const PwElement e = members.Item(i);
        if (e.Type() == mdlZsh::ElmGroupRecord || isMarker(e) || isJoint(e))
            continue;
        if (e.GetAttr(col, lt, w, v, layer)) {
            attrs[0] = col, attrs[1] = lt, attrs[2] = w, attrs[3] = col;
            break;
        }
    }
    return true;
}

bool CopyElementsToDrawing(int& count, std::vector<int>& elmNos, int groupCount, const QStringList& groups,
                           const std::vector<short>& flags, ::Plotweaver* control, ::Plotweaver* areaFrom,
                           short drawingKind)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    // The drawing kind is global, so it is switched for the conversion and put back after the
    // catch block, which covers a std::exception as well as normal completion.
    const short keptKind = mdlGlobal::DrawingKind();
    mdlGlobal::DrawingKind() = drawingKind;
    bool ok = true;
    try {
        Plotweaver scratch;
        ::Plotweaver* from = areaFrom ? areaFrom : c;
        double x1, y1, x2, y2, scale;
        // The scratch control takes over the draw area and scale, and then the layer names, before
        // anything is pasted into it.
        from->GetDrawArea(x1, y1, x2, y2, scale);
        scratch.SetDrawArea(x1, y1, x2, y2, scale);
        mdlZshFloorRef::CopyLayerNames(from, &scratch, true);
        PwClipboard::KeepContent keep;
        d.ClearSelect();
        if (c->IsClipboardAvailable())
            c->ClipboardEmpty();
        const int n = std::min<int>(count, int(elmNos.size()));
        if (n > 0 && c->ClipboardCopy(n, elmNos, 0, 0))
            scratch.ClipboardPastEx(0, 0, 0, 1.0, false, false, true, true, true);
        short kind = -1;
        mdlSelmHidePipe::RefreshDrawingHiddenPipes(&scratch, kind, false, 0, 0, false, false);
        bool toCurrent = false;
        mdlEditSpecialElm::DecomposeSpecialElements(&scratch, false, toCurrent, false, false);
        // Originals are deleted only after the copy to the scratch control, because that copy
        // needs them still in the document. A group flagged 1 also loses its masks and hidden
        // pipe; a group without a flag is just deleted.
        for (int i = 0; i < std::min<int>(groupCount, int(groups.size())); ++i) {
            if (i < int(flags.size()) && flags[size_t(i)] == 1) {
                mdlSelmHidePipe::DeletePartMasksOf(c, groups[i]);
                mdlSelmHidePipe::DeleteHiddenPipeOf(c, groups[i]);
            }
            mdlZsh::DeleteGroupElements(groups[i], true, true, &d);
        }
        std::vector<int> all;
        const PwElements made = scratch.Doc().AllElements();
        for (int i = 0; i < made.Count(); ++i)
            all.push_back(made.Item(i).ElmNo());
        // The highest element number before the paste separates old from new: if it is 120,
        // elements numbered 121 and up are taken as pasted.
        int last = 0;
        const PwElements before = d.AllElements();
        for (int i = 0; i < before.Count(); ++i)
            last = std::max(last, before.Item(i).ElmNo());
        elmNos.clear();
        if (!all.empty() && scratch.ClipboardCopy(int(all.size()), all, 0, 0) &&
            c->ClipboardPastEx(0, 0, 0, 1.0, false, true, false, true, true)) {
            const PwElements now = d.AllElements();
            // Walking backwards puts the latest elements first in the list. Elements of type 13
            // stay in the drawing but are not reported.
            for (int i = now.Count() - 1; i >= 0; --i)
                if (now.Item(i).ElmNo() > last && now.Item(i).Type() != 13)
                    elmNos.push_back(now.Item(i).ElmNo());
        }
        count = int(elmNos.size());
    } catch (const std::exception&) {
        ok = false;
    }
    mdlGlobal::DrawingKind() = keptKind;
    return ok;
}

}  // namespace mdlSelmPartUpkeep
