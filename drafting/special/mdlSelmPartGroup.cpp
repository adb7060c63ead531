/*
 * Reads, creates and updates part groups in the drawing, each a set of elements with a packed
 * record. InitPartRecordFromCommand fills a record from the catalogue and CreatePartElement draws
 * the figure but leaves storing the record to a following WritePartGroup. ReadPartGroup goes the
 * other way and takes the attributes and the position from the drawn elements, with the marker
 * circles giving the base point. The current attribute record, the document's element mask and
 * LastPartLevel are shared state, so the order of calls matters. The upgrade of old drawings and
 * the property panel text build on the same record readers.
 */
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlNumber.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmPart {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

bool numeric(const QString& t, double& v)
{
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}
double num(const QStringList& v, int i)
{
    double d = 0;
    return i >= 0 && i < v.size() && numeric(v[i], d) ? d : 0.0;
}
QString txt(const QStringList& v, int i) { return i >= 0 && i < v.size() ? v[i] : QString(); }

// Compatibility normalisation folds half-width kana, so ﾍｯﾀﾞ matches as well as ヘッダ.
bool isHeaderName(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).contains(QStringLiteral("ヘッダ"));
}

// Part files written with a z on their base points use the full element layout; older ones the flat one.
FigureView toView(const mdlManageFileIO::PartView& v)
{
    FigureView f;
    bool full = false;
    for (const QStringList& b : v.BasePoints) {
        f.BaseX << num(b, 1);
        f.BaseY << num(b, 2);
        // A row with a fourth field has a z, and one such row switches the whole view to the full
        // layout.
        full = full || b.size() >= 4;
    }
    for (const mdlManageFileIO::PartElement& e : v.Elements) {
        FigureElement g;
        g.Type = e.Type;
        g.Color = int(num(e.Attr, 0));
        g.LineType = int(num(e.Attr, 1));
        g.LineWidth = int(num(e.Attr, 2));
        if (full) {
            g.TextHeight = num(e.Attr, 3);
            g.TextWidth = num(e.Attr, 4);
            g.TextAngle = num(e.Attr, 5);
            g.TextPosition = int(num(e.Attr, 6));
            g.Font = txt(e.Attr, 7);
            const QStringList& d = e.Data;
            // The full layout shares its fields between shapes: 0 and 1 are a line's start or a
            // circle's centre, 3 and 4 a line's end or an arc's angles. Both sets are filled and
            // Type decides which is drawn, so the data 10, 20, 5, 0, 90 of an arc gives centre
            // (10, 20), radius 5 and angles 0 to 90.
            g.X1 = g.Cx = num(d, 0);
            g.Y1 = g.Cy = num(d, 1);
            g.R = num(d, 2);
            g.X2 = g.Start = num(d, 3);
            g.Y2 = g.End = num(d, 4);
            g.Text = txt(d, 6);
        } else {
            const QStringList& d = e.Data;
            g.X1 = num(d, 0);
            g.Y1 = num(d, 1);
            g.X2 = num(d, 2);
            g.Y2 = num(d, 3);
            g.Cx = num(d, 4);
            g.Cy = num(d, 5);
            g.R = num(d, 6);
            g.Start = num(d, 7);
            g.End = num(d, 8);
            if (g.Type == 11 || g.Type == 1) {
                if (g.Type == 11) {
                    g.X1 = num(d, 12);
                    g.Y1 = num(d, 13);
                }
                g.Text = txt(d, 14);
            }
        }
        f.Elements << g;
    }
    return f;
}

}  // namespace

double& LastPartLevel()
{
    static double level = 0;
    return level;
}

short PartCodeOfCommand(int command)
{
    switch (command) {
    case 1095: case 1122: return 200;
    case 1200: return 400;
    case 1210: return 410;
    case 1211: return 420;
    default: return 0;
    }
}

bool IsSumpKindName(short kind, const QString& name)
{
    switch (kind) {
    case 0:
        return QStringList{QStringLiteral("D-1"), QStringLiteral("D-2"), QStringLiteral("D-3"), QStringLiteral("D-4"),
                           QStringLiteral("D-5"), QStringLiteral("D-6"), QStringLiteral("副管")}
            .contains(name);
    case 1: return name == QStringLiteral("掃除口");
    case 2: return name == QStringLiteral("浄化槽");
    case 3: return name == QStringLiteral("DR");
    case 4: return name == QStringLiteral("WH");
    default: return false;
    }
}

void ClearPartOptionList(RiserRecord& rec) { rec.Entries.clear(); }

// A result of 0 can mean that the first entry is a segment, that all entries are parts or that the
// list is empty, so a caller has to check the list before indexing with it.
short FindActiveOption(const RiserRecord& rec)
{
    for (int i = 0; i < rec.Entries.size(); ++i)
        if (!rec.Entries[i].PartEntry)
            return short(i);
    return 0;
}

// The mark at offset 0 tells a marker from an ordinary circle, offset 2 holds the base point index
// and 4 the sub index, as WritePartMarker stores them. index keeps its old value when false is
// returned.
bool ReadPartMarker(::Plotweaver* control, int elmNo, short& index, short readSub, short* subIndex)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const PwElement e = c->Doc().ElementByNo(elmNo);
    if (!e.IsValid() || e.Type() != mdlZsh::ElmCircle || short(e.GetUserAreaInt(0)) != mdlZsh::PartMarkerMark)
        return false;
    index = short(e.GetUserAreaInt(2));
    if (readSub != 0 && subIndex)
        *subIndex = short(e.GetUserAreaInt(4));
    return true;
}

bool WritePartMarker(int elmNo, short index, ::Plotweaver* control, short subIndex)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwElement e = c->Doc().ElementByNo(elmNo);
    if (!e.IsValid() || e.Type() != mdlZsh::ElmCircle)
        return false;
    return e.SetUserAreaInt(0, mdlZsh::PartMarkerMark) && e.SetUserAreaInt(2, index) && e.SetUserAreaInt(4, subIndex);
}

bool GetPartMarkerElements(::Plotweaver* control, const QString& groupName, int& count, int& highest,
                           std::vector<int>& markers, int lowest)
{
    count = 0;
    highest = -1;
    // The caller fixes the size of markers and it is not grown here. With 64 slots a marker of
    // index 70 still counts and raises highest to 70, but gets no slot.
    std::fill(markers.begin(), markers.end(), 0);
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    // These are the two layers markerLayer chooses from when a figure is drawn. The mask stays set
    // in the document after the return, so the caller has to clear it, as ReadPartGroup does.
    d.SetElementMask(2, 2, {14, 20});
    const PwElements m = d.ElementsOfGroup(groupName);
    bool any = false;
    for (int i = 0; i < m.Count(); ++i) {
        const int n = m.Item(i).ElmNo();
        if (!d.PassesMask(n))
            continue;
        any = true;
        short index = 0;
        // Elements numbered at or below lowest are passed over. any is set before this test, so a
        // true result means that something passed the mask, not that a marker was found; count
        // tells that.
        if (n <= lowest || !ReadPartMarker(c, n, index))
            continue;
        ++count;
        if (index >= 0 && size_t(index) < markers.size())
            markers[size_t(index)] = n;
        highest = std::max(highest, int(index));
    }
    return any;
}

bool GetGroupElementNumbers(::Plotweaver* control, const QString& groupName, int& count, std::vector<int>& elmNos)
{
    ::Plotweaver* c = use(control);
    elmNos.clear();
    count = 0;
    if (!c)
        return false;
    elmNos = c->Doc().ElementsOfGroup(groupName).numbers();
    count = int(elmNos.size());
    return true;
}

bool MarkJointElement(int elmNo, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || c->Doc().IsDeleted(elmNo))
        return false;
    return c->Doc().ElementByNo(elmNo).SetUserAreaInt(0, mdlZsh::JointElementMark);
}

bool IsCopyableElement(int elmNo, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const PwElement e = c->Doc().ElementByNo(elmNo);
    if (e.Type() == mdlZsh::ElmGroupRecord)
        return false;
    int color, lt, w, layer;
    double v;
    if (e.Type() == mdlZsh::ElmPaint && e.GetAttr(color, lt, w, v, layer) && layer == 27)
        return false;
    return true;
}

bool LoadPartDefinition(short code, const QString& partName, Definition& def, bool measure)
{
    def = Definition();
    if (partName.isEmpty())
        return false;
    // No part file is read for these codes; CreatePartElement draws them as a plain circle. They
    // succeed with no views, so a caller must not index Views without a check.
    if (code == 420 || code == 421)
        return true;
    mdlManageFileIO::PartFileDefinition file;
    if (!mdlManageFileIO::ReadPartInfo(code, partName, file))
        return false;
    def.Path = file.Path;
    for (const mdlManageFileIO::PartView& v : file.Views)
        def.Views << toView(v);
    if (measure && (code == 400 || code == 401) && !def.Views.isEmpty())
        GetPartFigureSize(def.Views[0], def.FigureSize);
    return true;
}

bool GetPartFigureSize(const FigureView& view, double& size)
{
    size = 0;
    // Every element is tried as the start of an outline and the largest wins: a circle of radius
    // 100 inside a square of side 300 gives 300, not 200. A figure without an outline gives 0.
    for (int i = 0; i < view.Elements.size(); ++i) {
        int count = 0;
        std::vector<int> members;
        double s = 0;
        if (MeasureFigureOutline(i, view, count, members, s))
            size = std::max(size, s);
    }
    return true;
}

bool ReadPartGroup(const QString& groupName, short& code, PartRecord& rec, ::Plotweaver* control,
                   bool loadDefinition, bool readAttr, Definition* def)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    if (!ReadPartRecord(&d, groupName, code, rec))
        return false;
    if (code == 400)
        rec.Height = 0;
    const PwElements m = d.ElementsOfGroup(groupName);
    if (readAttr) {
        bool got = false;
        // The first element that is neither paint nor the group record stands for the whole group.
        // A group with nothing else counts as unreadable.
        for (int i = 0; i < m.Count() && !got; ++i) {
            const PwElement e = m.Item(i);
            if (e.Type() == mdlZsh::ElmPaint || e.Type() == mdlZsh::ElmGroupRecord)
                continue;
            int color, lt, w, layer;
            double v;
            if (!e.GetAttr(color, lt, w, v, layer))
                return false;
            rec.Color = short(color);
            rec.LineType = short(lt);
            rec.LineWidth = short(w);
            rec.Layer = short(layer);
            got = true;
        }
        if (!got)
            return false;
    }
    if (loadDefinition && rec.JointPartMark != 1) {
        Definition local;
        if (!LoadPartDefinition(code, rec.PartName, def ? *def : local, true))
            return false;
    }
    int count = 0, highest = -1;
    std::vector<int> markers(64, 0);
    GetPartMarkerElements(c, groupName, count, highest, markers);
    d.ClearElementMask();
    const int base = rec.BasePointId;
    // The 64 slots limit usable base point ids to 0 to 63. A missing marker fails the read
    // although rec is already filled from the record by then.
    if (base < 0 || size_t(base) >= markers.size() || markers[size_t(base)] == 0)
        return false;
    double r = 0;
    // The position comes from the marker circle and not from the record, so it stays right after
    // the elements have been moved.
    return d.ElementByNo(markers[size_t(base)]).GetCircleData(rec.X, rec.Y, r);
}

bool WritePartGroup(const QString& groupName, short& code, PartRecord& rec, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    if (isHeaderName(rec.PartName)) {
        if (code == 200) code = 210;
        else if (code == 410) code = 430;
        else if (code == 201) code = 211;
        else if (code == 411) code = 431;
    }
    return WritePartRecord(&c->Doc(), groupName, code, rec);
}

bool ReadPartPlacement(const QString& groupName, short& code, RiserRecord& rec, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || !ReadRiserRecord(&c->Doc(), groupName, code, rec))
        return false;
    const PwElements m = c->Doc().ElementsOfGroup(groupName);
    bool base = false, angle = false;
    double ax = 0, ay = 0;
    for (int i = 0; i < m.Count(); ++i) {
        const PwElement e = m.Item(i);
        if (e.Type() != mdlZsh::ElmCircle)
            continue;
        int color, lt, w, layer;
        double v, r;
        if (e.GetAttr(color, lt, w, v, layer))
            rec.BaseAttr = layer;
        if (short(e.GetUserAreaInt(0)) == mdlZsh::PartMarkerMark) {
            base = e.GetCircleData(rec.X, rec.Y, r);
        } else if (e.GetUserAreaStr(100) == mdlZsh::AnglePointMark) {
            angle = e.GetCircleData(ax, ay, r);
        }
    }
    // With the base at (100, 100) and the angle marker at (100, 102) the vector (0, 2) gives 90
    // degrees. DrawRiserFigure adds no angle marker, so a riser drawn by it reads as 0.
    rec.RiserAngle = base && angle ? c->Doc().GetVectAngle(ax - rec.X, ay - rec.Y) : 0;
    return true;
}

bool StorePartRecord(const QString& groupName, short code, RiserRecord& rec, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    // The riser takes its kind from the first pipe segment, or from entry 0 when all entries are
    // parts. The bounds check covers the empty list, where FindActiveOption also gives 0 and
    // PutKind stays as it was.
    const int active = FindActiveOption(rec);
    if (active < rec.Entries.size())
        rec.PutKind = rec.Entries[active].PutKind;
    for (const PartOption& o : rec.Entries) {
        if (o.PartEntry)
            continue;
        mdlToolboxCatalog::CatalogOption opt;
        double v = 0;
        // The first segment found in the catalogue decides and ends the search; unlisted ones are
        // passed over. HeaderPipe is only set here and not cleared, so a flag that is already true
        // stays true.
        if (mdlToolboxCatalog::FindCatalogEntry(o.PieceName[0], opt)) {
            if (opt.Present[16] && numeric(opt.Text[16], v))
                rec.HeaderPipe = true;
            break;
        }
    }
    return WriteRiserRecord(&c->Doc(), groupName, code, rec);
}

bool InitPartRecordFromCommand(PartRecord& rec, short& code)
{
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    if (!lv)
        return false;
    mdlToolboxCatalog::CatalogEntry item;
    if (!mdlToolboxCatalog::FindCatalogEntry(lv->Start.Catalog.PartName, item) || item.Option.OptionCount <= 0)
        return false;
    const mdlToolboxCatalog::CatalogOption& o = item.Option;
    auto has = [&](int i) { return i < mdlToolboxCatalog::kCatalogOptions && o.Present[size_t(i)] != 0; };
    auto text = [&](int i) { return has(i) ? o.Text[size_t(i)] : QString(); };
    auto number = [&](int i, double fallback = 0) {
        double v = 0;
        return has(i) && numeric(o.Text[size_t(i)], v) ? v : fallback;
    };
    code = PartCodeOfCommand(lv->CommandNumber);
    const QString name = code == 420 ? QStringLiteral("[[雨樋]]") : text(0);
    if (code != 420) {
        Definition def;
        if (!LoadPartDefinition(code, name, def, true))
            return false;
    }
    rec.PartName = rec.DisplayName = name;
    rec.PutKind = short(number(1));
    double h = number(2);
    // A height less than 2 away from its rounded value takes the rounded one; at 2 or more the
    // catalogue height is kept.
    const double snapped = mdlNumber::RoundByMode(-1, 1, h);
    if (std::abs(snapped - h) < 2)
        h = snapped;
    rec.Height = h;
    rec.SupplyKind = short(number(13));
    rec.Diameter = number(3);
    rec.SewerKind = rec.SumpSewerKind = number(4) != 0 ? 1 : 0;
    // Only this option type fills the sump fields; for others they keep what the caller had.
    // Option 3 serves twice: when it is missing, Diameter is 0 but SumpDiameter becomes 300.
    if (o.OptionType == 6) {
        rec.SumpDiameter = number(3, 300);
        rec.SumpKind = short(number(7));
        rec.SumpDepth = number(8, 300);
        rec.SealDepth = number(9);
        rec.DropStep = rec.DropStep2 = number(10);
        rec.MudDepth = number(11);
    }
    rec.CatPartName = text(14);
    rec.TallyName = text(15);
    rec.IdentName = text(17);
    rec.KindName = mdlToolboxCatalog::PickSumpKindCode(0, text(18));
    return true;
}

bool CreatePartElement(PartRecord& rec, short& code, double baseX, double baseY, ::Plotweaver* control,
                       QString& groupName, int& count, std::vector<int>& elmNos, short mode, double scale,
                       short secondCode, const QString& secondName, bool* individual)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c || !std::isfinite(baseX) || !std::isfinite(baseY) || rec.PartName.isEmpty())
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    // From here on every exit has to go through done, or the drawing keeps its lock, the pushed
    // attributes and the current group. The lock goes back to its earlier state, so a caller that
    // already holds it keeps it.
    auto done = [&](bool ok) {
        d.SetCurrentGroup(QString());
        d.PopAttr();
        c->DrawLock(lock);
        return ok;
    };

    // The code must be settled before the group name is made, because both the name and the style
    // lookup below use it.
    if (isHeaderName(rec.PartName)) {
        if (code == 200) code = 210;
        else if (code == 410) code = 430;
    }
    // An empty groupName asks for a new group; a given one is drawn into as it stands.
    QString name = groupName;
    if (name.isEmpty() && !mdlZsh::MakeSpecialGroupName(rec.IdentName.isEmpty() ? rec.PartName : rec.IdentName, code,
                                                        &d, name))
        return done(false);

    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    a = mdlZsh::SpecialAttrRecord();
    const bool second = mode == 2 || mode == 3;
    a.TypeCode = second ? secondCode : code;
    a.HotWater = rec.SupplyKind;
    a.Name = second ? secondName : rec.IdentName;
    a.Kind = rec.PutKind;
    a.Diameter = (code == 400 || code == 401) ? rec.SumpDiameter : 0;
    a.SewerKind = rec.SewerKind;
    a.SumpType = rec.SumpKind;
    mdlZsh::DrawAttrRecord style;
    if (!mdlZsh::GetSpecialElementStyle(style))
        return done(false);
    if (mode == 2)
        style.Layer = code == 200 ? 11 : 16;

    d.SetCurrentGroup(name);
    bool ok = true;
    if (code == 420 || code == 421) {
        QString layerName;
        bool ac, vi, se;
        if (d.GetLayerNoInfo(style.Layer, layerName, ac, vi, se))
            d.SetLayerNameInfo(layerName, true, true, true);
        mdlZsh::ApplyStyleLineAttributes(d, style);
        const int circle = d.AddCircle(baseX, baseY, 75);
        const int marker = circle > 0 ? d.AddCircle(baseX, baseY, 0.005) : 0;
        // Both circles are listed as soon as they exist, so the cleanup below also removes the
        // large one when the marker fails. Layer 20 is one of the two that GetPartMarkerElements
        // searches.
        if (circle > 0) elmNos.push_back(circle);
        if (marker > 0) {
            elmNos.push_back(marker);
            PwElement e = d.ElementByNo(marker);
            int col, lt, w, layer;
            double v;
            e.GetAttr(col, lt, w, v, layer);
            ok = e.SetAttr(col, lt, w, 20) && WritePartMarker(marker, 0, c, 1);
        } else {
            ok = false;
        }
        rec.BasePointId = 0;
    } else {
        // Joint parts carry no part file: marks across the pipes, with the base point at the joint.
        Definition def;
        if (mode == 2) {
            def.Views << FigureView();
            def.Views[0].BaseX << 0;
            def.Views[0].BaseY << 0;
        }
        else
            ok = LoadPartDefinition(code, rec.PartName, def, true) && !def.Views.isEmpty();
        // DrawPartFigure resets an index the figure does not have to 0. Without storing the result
        // back, ReadPartGroup would look for a marker that was not drawn.
        short baseIndex = rec.BasePointId;
        if (ok)
            ok = DrawPartFigure(def.Views[0], baseX, baseY, style, c, count, elmNos, baseIndex, mode, scale);
        rec.BasePointId = baseIndex;
        // A sump figure is scaled about the insertion point to the diameter in the record:
        // measured 300 and wanted 450 gives a factor of 1.5. A factor within 0.1 % of 1 is left
        // alone, as is a figure without a measurable outline.
        if (ok && (code == 400 || code == 401) && def.FigureSize > 0.25 && rec.SumpDiameter > 0.25 &&
            std::abs(rec.SumpDiameter / def.FigureSize - 1) >= 0.001) {
            // The scaling can renumber the elements. A copy goes in, and elmNos takes the new
            // numbers only when the call succeeds with none lost, because the visibility and count
            // steps below work from elmNos.
            std::vector<int> moved = elmNos;
            const size_t before = moved.size();
            ok = mdlZsh::MoveElementsAndRenumber(int(moved.size()), moved, baseX, baseY,
                                                 rec.SumpDiameter / def.FigureSize, &d, 0, false, 0, 0, false) &&
                 moved.size() == before;
            if (ok)
                elmNos = moved;
        }
        if (ok && elmNos.empty()) {
            PwElement r = d.GroupRecordElement(name);
            if (r.IsValid())
                d.Delete(1, {r.ElmNo()});
            ok = false;
        }
    }
    if (!ok) {
        if (!elmNos.empty())
            d.Delete(int(elmNos.size()), elmNos);
        elmNos.clear();
        count = 0;
        return done(false);
    }
    if (mdlWorkFile::GetDrawingType(c, -1, 0, 0) == 1 && mode != 2)
        for (int n : elmNos)
            d.ElementByNo(n).Visible(false);
    count = int(elmNos.size());
    if (individual)
        *individual = style.IndividualApplied != 0;
    // These results reach rec, LastPartLevel and groupName only once the figure stands. After a
    // failure only code and rec.BasePointId can differ from what the caller passed in.
    rec.Color = style.Color;
    rec.LineType = style.LineType;
    rec.LineWidth = style.LineWidth;
    rec.StyleAttr4 = style.TextColor;
    rec.X = baseX;
    rec.Y = baseY;
    LastPartLevel() = rec.Height + rec.GL;
    groupName = name;
    return done(true);
}

bool UpgradeSpecialRecords(::Plotweaver* control, short kind, int level)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    if (level >= 106)
        return true;
    PwDocument& d = c->Doc();
    QStringList groups;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() == mdlZsh::ElmGroupRecord) {
            const QString g = e.GetGroupData();
            if (!g.isEmpty() && !groups.contains(g, Qt::CaseInsensitive))
                groups << g;
        }
    }
    bool ok = true;
    for (const QString& g : groups) {
        const short code = short(d.GroupRecordElement(g).GetUserAreaInt(0));
        if (mdlSelmPipe::IsWaterPipeClass(code) || mdlSelmPipe::IsSewerPipeClass(code)) {
            short cd = 0;
            mdlSelmPipe::PipeRecord p;
            // Below level 105 the scale is set to 1 whatever was stored; a pipe already at 1 is
            // not written again.
            if (level < 105 && mdlSelmPipe::ReadPipeRecord(&d, g, cd, p) && std::abs(p.PartScale - 1) > 1e-9) {
                p.PartScale = 1;
                // The write stands to the left of && so that it still runs after an earlier group
                // has failed.
                ok = mdlSelmPipe::WritePipeRecord(&d, g, cd, p) && ok;
            }
        } else if (code == 220 || code == 221 || code == 440 || code == 441) {
            short cd = 0;
            RiserRecord r;
            if (!ReadRiserRecord(&d, g, cd, r))
                continue;
            bool changed = false;
            // Of the two riser steps a drawing at level 101 gets both, one at 102 only the second,
            // and one at 103 or 104 neither, which leaves just the pipe scale to change.
            if (level < 102)
                for (PartOption& o : r.Entries) {
                    mdlToolboxCatalog::CatalogOption opt;
                    const QString n = o.PartEntry ? o.EntryPartName : o.PieceName[0];
                    if (n.isEmpty() || !mdlToolboxCatalog::FindCatalogEntry(n, opt))
                        continue;
                    // An option the catalogue entry lacks clears the field, while an entry whose
                    // name is not in the catalogue keeps its old values.
                    o.EntryCatPartName = opt.Present[14] ? opt.Text[14] : QString();
                    o.EntryTallyName = opt.Present[15] ? opt.Text[15] : QString();
                    o.EntryFilePath = opt.Present[12] ? opt.Text[12] : QString();
                    changed = true;
                }
            if (level < 103 && r.RiserKind != 0 && !r.Entries.isEmpty() &&
                std::abs(r.Entries[0].Level - r.BottomLevel) > 1e-9) {
                r.Entries[0].Level = r.BottomLevel;
                changed = true;
            }
            if (changed)
                ok = WriteRiserRecord(&d, g, cd, r) && ok;
        }
    }
    Q_UNUSED(kind);
    return ok;
}

}  // namespace mdlSelmPart

namespace mdlSelmPart {

namespace {
QString putKindName(int k) { return k == 1 ? QStringLiteral("既設") : k == 2 ? QStringLiteral("撤去") : QStringLiteral("新設"); }
// Anything between -1 and 1 shows as zero, so 0.4 and -0.4 give the same text.
QString heightText(double h) { return std::abs(h) < 1 ? QStringLiteral("±0.0") : mdlZshGrab::PropertyNumber(h); }

// kind is the type code the group must have: 100 and 110 are read as pipes, anything else as a
// part. A group with a different code returns false and leaves out untouched. Each line begins
// with the line break, so the text can follow directly on earlier lines.
bool propertyLines(::Plotweaver* c, const QString& group, int kind, QString& out)
{
    const QString nl = QStringLiteral("\r\n");
    if (kind == 100 || kind == 110) {
        short code = 0;
        mdlSelmPipe::PipeRecord p;
        if (!mdlSelmPipe::ReadPipeGroup(group, code, p, c) || code != kind)
            return false;
        out = nl + QStringLiteral(" 管名称：") + p.PipeName + nl + QStringLiteral(" 管種別：") + putKindName(p.PutKind) +
              nl + QStringLiteral(" 口径：") + mdlZshGrab::PropertyNumber(p.Diameter) + nl +
              QStringLiteral(" 配置高さ：") + heightText(p.PipeHeight);
        return true;
    }
    short code = 0;
    PartRecord p;
    if (!ReadPartGroup(group, code, p, c, false, true) || code != kind)
        return false;
    out = nl + QStringLiteral(" ﾌｧｲﾙ名称：") + p.PartName + nl + QStringLiteral(" 部品名称：") + p.DisplayName + nl +
          QStringLiteral(" 部品種別：") + putKindName(p.PutKind) + nl + QStringLiteral(" 配置高さ：") + heightText(p.Height) +
          nl + QStringLiteral(" 基準点ID：") + QString::number(p.BasePointId) + nl + QStringLiteral(" 基準点X：") +
          mdlZshGrab::PropertyNumber(p.X) + nl + QStringLiteral(" 基準点Y：") + mdlZshGrab::PropertyNumber(p.Y) + nl +
          QStringLiteral(" 配置角度：") + mdlZshGrab::PropertyNumber(p.Angle);
    return true;
}
}  // namespace

void RegisterSpecialServices() { mdlZshGrab::SetSpecialLinesReader(&propertyLines); }

}  // namespace mdlSelmPart
