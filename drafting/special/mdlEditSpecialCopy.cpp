// mdlEditSpecialElm, second file: copies regrouped into special elements of their own, and
// part labels made upright.
#include "mdlEditSpecialElm.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QSet>

namespace mdlEditSpecialElm {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The -1 for unreadable attributes fits none of the layer tests in RegroupCopiedSpecialElements,
// so such an element is passed over there.
int layerOf(const PwElement& e)
{
    int color, lt, w, layer;
    double v;
    return e.GetAttr(color, lt, w, v, layer) ? layer : -1;
}

// The copied members of the group (numbers above lastBefore) moved into the new group.
std::vector<int> moveCopies(PwDocument& d, const QString& from, const QString& to, int lastBefore)
{
    std::vector<int> moved;
    // The number list is copied before the walk because SetGroup takes elements out of the very
    // group being walked. With lastBefore 120 and members 95, 96, 131 and 132, the originals 95
    // and 96 stay and 131 and 132 move. The group record is left behind; the caller writes a new
    // one under the new name.
    for (int n : std::vector<int>(d.ElementsOfGroup(from).numbers())) {
        if (n <= lastBefore || d.IsDeleted(n) || d.ElementByNo(n).Type() == mdlZsh::ElmGroupRecord)
            continue;
        // The number SetGroup hands back is the one kept, so callers must go on with the returned
        // list and not with the numbers they passed in.
        const int now = d.SetGroup(n, to);
        if (now > 0)
            moved.push_back(now);
    }
    return moved;
}

// The centre of marker `index`, else of the first marker found (index -1: the first).
bool copiedMarkerCentre(::Plotweaver* c, const QString& group, int lastBefore, int index, double& x, double& y)
{
    int count = 0, highest = -1;
    std::vector<int> markers(256, 0);
    mdlSelmPart::GetPartMarkerElements(c, group, count, highest, markers, lastBefore);
    c->Doc().ClearElementMask();
    // A 0 in the table means no marker under that index. An empty slot or an index outside the
    // table falls through to the loop, which takes the lowest index that has one; with highest
    // still -1 the loop does not run and the result is false.
    int elm = index >= 0 && index < int(markers.size()) ? markers[size_t(index)] : 0;
    for (int i = 0; i <= highest && elm == 0; ++i)
        elm = markers[size_t(i)];
    double r = 0;
    return elm > 0 && c->Doc().ElementByNo(elm).GetCircleData(x, y, r);
}

// A part label at text position 4 re-made upright in the current group; its new number.
int remakeUpright(PwDocument& d, int n)
{
    // Callers have just run ApplyElementAttr on this label, so AddString draws with the label's
    // own attributes and the angle alone is overridden. Calling this without that step would give
    // the text whatever attributes were last current.
    d.TextAngle(0);
    int count = 0;
    std::vector<double> xs, ys;
    QString text;
    const PwElement e = d.ElementByNo(n);
    // The first call passes size 0 to learn the number of strings, the second fetches them.
    if (!e.GetTextData(count, 0, xs, ys, text) || count < 1)
        return n;
    if (!e.GetTextData(count, count, xs, ys, text))
        return n;
    d.SetGroup(n, QString());
    d.Delete(1, {n});
    const int now = d.AddString(count, xs, ys, text);
    if (now <= 0)
        return n;
    PwElement fresh = d.ElementByNo(now);
    // A newly added text lacks the old one's user data, so the part label mark is written again.
    fresh.SetUserAreaInt(0, 0);
    fresh.SetUserAreaStr(2, mdlZsh::PartTextMark);
    return now;
}

bool isLabel(PwDocument& d, const PwElement& e) { return e.Type() == mdlZsh::ElmText && mdlZsh::IsPartText(e.ElmNo(), &d, false); }

// The flag a part file keeps after its plan view's element count: the plan is drawn reversed.
bool planReversed(short code, const QString& partName)
{
    // The first view in the part file is taken as the plan. An unreadable file or one without
    // views counts as not reversed.
    mdlManageFileIO::PartFileDefinition def;
    if (!mdlManageFileIO::ReadPartInfo(code, partName, def) || def.Views.isEmpty())
        return false;
    const QString v = def.Views[0].PlanReversed.trimmed();
    return v == QLatin1String("-1") || v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Takes the numbers of freshly copied elements, whose group names are still those of the
// originals, and gives each copied pipe, part or riser a group name and record of its own. The
// first suitable member of a group triggers the work for the whole group. Records are read from
// the source drawing and written to the target. lastBefore must be the highest element number from
// before the copy, as it alone tells copies from originals. On return elmNos and count hold the
// resulting elements, which may differ in number and order from the input.
bool RegroupCopiedSpecialElements(int& count, std::vector<int>& elmNos, int lastBefore, double rotation,
                                  double scale, short mirror, ::Plotweaver* target, ::Plotweaver* source)
{
    ::Plotweaver* t = use(target);
    ::Plotweaver* s = source ? source : t;
    if (!t || !s)
        return false;
    PwDocument& d = t->Doc();
    const bool mirrored = mirror == -1;
    d.PushAttr();
    QString layerName;
    bool cur = false, shown = false, f3 = false;
    int currentLayer = 0;
    // Looked up before anything is changed; the elements of layers 21 and 22 are put on this layer
    // at the end.
    mdlZsh2::FindCurrentLayer(layerName, cur, shown, f3, &d, currentLayer);

    std::vector<int> result, system;
    QSet<QString> made;      // new groups: their members are already in the result
    QSet<QString> regrouped; // copied-from groups already handled
    const int n = std::min<int>(count, int(elmNos.size()));
    for (int i = 0; i < n; ++i) {
        const int no = elmNos[size_t(i)];
        if (d.IsDeleted(no))
            continue;
        const PwElement e = d.ElementByNo(no);
        if (!e.IsValid())
            continue;
        const int layer = layerOf(e);
        const QString g = e.GetGroupData();
        // One pass over a group moves all its copies, so its other members, under the old or the
        // new name, are skipped here.
        if (!g.isEmpty() && (made.contains(g) || regrouped.contains(g)))
            continue;
        if (layer == 21 || layer == 22) {
            system.push_back(no);
            continue;
        }
        // Ungrouped copies on layers 1 to 20 are dropped from the list but not deleted from the
        // drawing.
        if (g.isEmpty()) {
            if (layer == 0 || layer >= 23)
                result.push_back(no);
            continue;
        }
        if (layer >= 1 && layer <= 10 && (e.Type() == mdlZsh::ElmLine || e.Type() == mdlZsh::ElmArc)) {
            short code = 0;
            mdlSelmPipe::PipeRecord p;
            if (mdlZsh::GetGroupKind(g, &s->Doc()) != mdlZsh::GroupPipe || !mdlSelmPipe::ReadPipeGroup(g, code, p, s))
                continue;
            // The record holds the size of the original, so the copy's factor is multiplied in:
            // 1.5 copied at scale 2 becomes 3.
            p.PartScale *= scale;
            QString name;
            if (!mdlZsh::MakeSpecialGroupName(p.PipeName, code, &d, name))
                continue;
            // The old group is noted as handled only after its record was read and a new name
            // made. If either fails, a later member of the same group tries again.
            regrouped << g;
            made << name;
            const std::vector<int> moved = moveCopies(d, g, name, lastBefore);
            result.insert(result.end(), moved.begin(), moved.end());
            mdlSelmPipe::WritePipeGroup(name, code, p, t);
            continue;
        }
        // Members on layers 11 to 13 and 15 to 19 do not start the work themselves; they move
        // along when a member on layer 14 or 20 does.
        if (layer != 14 && layer != 20)
            continue;
        const short kind = mdlZsh::GetGroupKind(g, &d);
        short code = 0;
        if (kind == mdlZsh::GroupPart) {
            mdlSelmPart::PartRecord p;
            if (!mdlSelmPart::ReadPartGroup(g, code, p, s, true, true))
                continue;
            // The record read from the source still has the original's position, so X and Y are
            // taken from the copied base marker. This has to happen before moveCopies, while the
            // copies are still found under the old group name.
            if (!copiedMarkerCentre(t, g, lastBefore, p.BasePointId, p.X, p.Y))
                continue;
            // Mirroring turns the angle's sign before the rotation is added: 30 mirrored and
            // turned by 90 gives 60, and 300 turned by 90 gives 390, stored as 30. A negative
            // result is left for CopyPartLabels to bring into range.
            p.Angle = (mirrored ? -p.Angle : p.Angle) + rotation;
            if (p.Angle > 360)
                p.Angle -= 360;
            // Mirroring a mirrored part gives the unmirrored one, so the flag toggles between 0
            // and 1.
            if (mirrored && p.MainPipeFlag == 1)
                p.MirrorFlag = short(1 - p.MirrorFlag);
            p.Scale *= scale;
            QString name;
            if (!mdlZsh::MakeSpecialGroupName(p.IdentName, code, &d, name))
                continue;
            regrouped << g;
            made << name;
            // Not const: CopyPartLabels replaces the numbers of re-made labels in this list, so it
            // may be added to the result only after that call.
            std::vector<int> moved = moveCopies(d, g, name, lastBefore);
            // The labels are re-made from the new group's own record.
            mdlSelmPart::WritePartGroup(name, code, p, t);
            CopyPartLabels(int(moved.size()), moved, name, t);
            result.insert(result.end(), moved.begin(), moved.end());
            // CopyPartLabels has stored the angle in its normal range, for example 330 for -30.
            // That value is read back so that the final write does not put the old one in its
            // place.
            mdlSelmPart::PartRecord again;
            short c2 = 0;
            if (mdlSelmPart::ReadPartRecord(&d, name, c2, again))
                p.Angle = again.Angle;
            mdlSelmPart::WritePartGroup(name, code, p, t);
        } else if (kind == mdlZsh::GroupRiser) {
            mdlSelmPart::RiserRecord r;
            if (!mdlSelmPart::ReadPartPlacement(g, code, r, s))
                continue;
            // Risers have no base point index to ask for, so -1 takes the first copied marker.
            if (!copiedMarkerCentre(t, g, lastBefore, -1, r.X, r.Y))
                continue;
            r.FigureScale *= scale;
            QString name;
            if (!mdlZsh::MakeSpecialGroupName(QStringLiteral("UpDown"), code, &d, name))
                continue;
            regrouped << g;
            made << name;
            const std::vector<int> moved = moveCopies(d, g, name, lastBefore);
            result.insert(result.end(), moved.begin(), moved.end());
            mdlSelmPart::StorePartRecord(name, code, r, t);
        }
    }

    // Left until the groups are done: these elements lose their group and go to the current layer
    // with colour, line type and width unchanged. Any regrouping above may have replaced some of
    // them, hence the check for deleted numbers.
    for (int no : system) {
        if (d.IsDeleted(no))
            continue;
        const int now = d.SetGroup(no, QString());
        PwElement e = d.ElementByNo(now > 0 ? now : no);
        int color, lt, w, layer;
        double v;
        if (e.GetAttr(color, lt, w, v, layer))
            e.ChangeAttr(color, lt, w, currentLayer);
        result.push_back(e.ElmNo());
    }
    elmNos = result;
    count = int(result.size());
    SendPaintElementsToBack(mdlGlobal::ActiveDrawingControl());
    t->ReDraw();
    d.PopAttr();
    return true;
}

// Walks the given elements of one part group and re-makes its labels at text position 4 upright,
// replacing their numbers in elmNos in place. The group's record must already be written, since
// angle and code are read from it. True means that the record was read and rewritten, even when no
// label needed changing.
bool CopyPartLabels(int count, std::vector<int>& elmNos, const QString& groupName, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    // AddString puts re-made labels into the current group; without this they would end up outside
    // the part.
    d.SetCurrentGroup(groupName);
    bool ok = false;
    short code = 0;
    mdlSelmPart::PartRecord p;
    if (d.ElementsOfGroup(groupName).Count() > 0 && mdlSelmPart::ReadPartGroup(groupName, code, p, c, true, true)) {
        // Brings the angle below 360 and up from negative values, so 360 becomes 0 and -30 becomes
        // 330. The margin of 0.001 leaves a tiny negative rounding error near 0 instead of turning
        // it into almost 360.
        while (p.Angle >= 360)
            p.Angle -= 360;
        while (p.Angle <= -0.001)
            p.Angle += 360;
        const int n = std::min<int>(count, int(elmNos.size()));
        for (int i = 0; i < n; ++i) {
            const int no = elmNos[size_t(i)];
            if (d.IsDeleted(no))
                continue;
            // Makes the label's attributes the current ones, which is what the TextPosition test
            // and remakeUpright work from.
            mdlZsh::ApplyElementAttr(&d, no);
            const PwElement e = d.ElementByNo(no);
            if (e.GetGroupData() == groupName && isLabel(d, e) && d.TextPosition() == 4)
                elmNos[size_t(i)] = remakeUpright(d, no);
        }
        mdlSelmPart::WritePartGroup(groupName, code, p, c);
        ok = true;
    }
    d.SetCurrentGroup(QString());
    d.PopAttr();
    c->ReDraw();
    return ok;
}

// Does for a whole existing group what CopyPartLabels does for a list, and with mirrorFix first
// replaces the figure by a turned copy of itself about its base point. The stored record changes
// in its angle range only; its mirror flag is written back as read.
bool RebuildPartLabels(const QString& groupName, ::Plotweaver* control, bool mirrorFix)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    d.SetCurrentGroup(groupName);
    bool ok = false;
    std::vector<int> list;
    for (int n : std::vector<int>(d.ElementsOfGroup(groupName).numbers())) {
        const PwElement e = d.ElementByNo(n);
        // The record and texts that are not labels stay out of the list, so the turned copy below
        // does not include them.
        if (e.Type() == mdlZsh::ElmGroupRecord || (e.Type() == mdlZsh::ElmText && !isLabel(d, e)))
            continue;
        list.push_back(n);
    }
    short code = 0;
    mdlSelmPart::PartRecord p;
    if (!list.empty() && mdlSelmPart::ReadPartGroup(groupName, code, p, c, true, true)) {
        // Unlike in CopyPartLabels, an angle of exactly 360 stays 360 here.
        while (p.Angle > 360)
            p.Angle -= 360;
        while (p.Angle < 0)
            p.Angle += 360;
        const bool mirroredPart = p.MainPipeFlag == 1 && p.MirrorFlag == 1;
        // Both limits are exclusive: a part at exactly 90 or 270 does not count as upside down.
        const bool upsideDown = p.Angle > 90 && p.Angle < 270 && planReversed(code, p.PartName);
        if (mirrorFix && (mirroredPart || upsideDown)) {
            // The turn is worked out from the part's angle: 120 gives (180 - 120) * -2 = -120, and
            // 200 gives 40.
            if (d.EditCopy(int(list.size()), list, p.X, p.Y, (180 - p.Angle) * -2, 1.0, true, p.X, p.Y)) {
                std::vector<int> groups, fresh;
                // Asked with size 0 for the number of new elements, then again for their numbers.
                // The originals are deleted only once the copies are known; if the copy fails, the
                // list still names the originals and the labels are handled on them.
                const int made = d.GetUpdatedElmNo(0, groups, fresh);
                if (made > 0) {
                    d.GetUpdatedElmNo(made, groups, fresh);
                    std::vector<int> old;
                    for (int n : list)
                        if (!d.IsDeleted(n))
                            old.push_back(n);
                    if (!old.empty())
                        d.Delete(int(old.size()), old);
                    // The label pass below must work on the copies, as the originals are gone by
                    // now.
                    list = fresh;
                }
            }
        }
        for (int& no : list) {
            if (d.IsDeleted(no))
                continue;
            mdlZsh::ApplyElementAttr(&d, no);
            const PwElement e = d.ElementByNo(no);
            if (isLabel(d, e) && d.TextPosition() == 4)
                no = remakeUpright(d, no);
        }
        mdlSelmPart::WritePartGroup(groupName, code, p, c);
        ok = true;
    }
    d.SetCurrentGroup(QString());
    d.PopAttr();
    c->ReDraw();
    return ok;
}

}  // namespace mdlEditSpecialElm
