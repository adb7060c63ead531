/*
 * Brings the records, end points, stacking order and groups of special elements back in line after
 * plain figures in the drawing were changed. The functions on the drawing pick elements by number
 * or by an element mask, find the group each belongs to, and then treat the group as a whole.
 * Scope objects restore attributes and selection where they are used, ahead of the redraw. The two
 * preset functions at the end are separate from this: they write and read the selection-mask lists
 * in one ini section and must agree on its comma-separated layout.
 */
#include "mdlEditSpecialElm.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlErrorLog.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace mdlEditSpecialElm {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// Pushes the attributes for the scope and pops them on every way out.
struct AttrScope {
    PwDocument& d;
    explicit AttrScope(PwDocument& doc) : d(doc) { d.PushAttr(); }
    ~AttrScope() { d.PopAttr(); }
};

// Remembers the selection and puts it back on every way out.
struct SelectionScope {
    PwDocument& d;
    std::vector<int> kept;
    // Numbers are kept rather than elements, because the work done inside the scope may delete
    // some of them; the destructor skips those.
    explicit SelectionScope(PwDocument& doc) : d(doc)
    {
        const PwElements s = d.SelectedElements();
        for (int i = 0; i < s.Count(); ++i)
            kept.push_back(s.Item(i).ElmNo());
        d.ClearSelect();
    }
    ~SelectionScope()
    {
        d.ClearSelect();
        for (int n : kept)
            if (!d.IsDeleted(n))
                d.AddSelect(n);
    }
};

// Copies the numbers of the masked elements into a plain list, so that a caller can delete
// elements or set another mask while it walks the list.
std::vector<int> maskedNumbers(PwDocument& d)
{
    std::vector<int> out;
    const PwElements m = d.MaskedElements();
    for (int i = 0; i < m.Count(); ++i)
        out.push_back(m.Item(i).ElmNo());
    return out;
}

int layerOf(const PwElement& e)
{
    int color, lt, w, layer;
    double v;
    // A failed read gives -1, which lies below any layer range tested by the caller, so such an
    // element is passed over.
    return e.GetAttr(color, lt, w, v, layer) ? layer : -1;
}


// Shared by saving and loading; the keys in the section are the list indexes 0 to 4. Presets
// already written are no longer found if this text changes.
const QString kMaskSection = QStringLiteral("マスク設定");

}  // namespace

// Works in two passes: the group names are collected first, then each group's record is read,
// multiplied and written back by the functions for its kind. The result is true whenever there is
// a control, even if no record was scaled.
bool ScaleSpecialRecords(int count, const std::vector<int>& elmNos, double factor, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    AttrScope attrs(d);
    QStringList groups;
    // The smaller of the two limits guards against a count larger than the list; a count of zero
    // or less does nothing.
    const int n = std::min<int>(count, int(elmNos.size()));
    for (int i = 0; i < n; ++i) {
        const QString g = d.ElementByNo(elmNos[size_t(i)]).GetGroupData();
        // A group is taken once however many of its elements are listed. With three elements of
        // one part and a factor of 2, a scale of 1 becomes 2; without this test it would become 8.
        if (!g.isEmpty() && !groups.contains(g))
            groups << g;
    }
    for (const QString& g : groups) {
        short code = 0;
        switch (mdlZsh::GetGroupKind(g, &d)) {
        case mdlZsh::GroupPipe: {
            mdlSelmPipe::PipeRecord p;
            // The code filled in by the read is handed back unchanged to the write, and a record
            // that can't be read is left as it is.
            if (mdlSelmPipe::ReadPipeGroup(g, code, p, c)) {
                p.PartScale *= factor;
                mdlSelmPipe::WritePipeGroup(g, code, p, c);
            }
            break;
        }
        case mdlZsh::GroupPart: {
            mdlSelmPart::PartRecord p;
            if (mdlSelmPart::ReadPartGroup(g, code, p, c, true, true)) {
                p.Scale *= factor;
                mdlSelmPart::WritePartGroup(g, code, p, c);
            }
            break;
        }
        // Risers hold their scale in another field and have their own pair of read and store
        // functions.
        case mdlZsh::GroupRiser: {
            mdlSelmPart::RiserRecord r;
            if (mdlSelmPart::ReadPartPlacement(g, code, r, c)) {
                r.FigureScale *= factor;
                mdlSelmPart::StorePartRecord(g, code, r, c);
            }
            break;
        }
        default:
            break;
        }
    }
    return true;
}

// Takes the angle of a part from its marker circle, since the circle has followed a rotation that
// the stored angle knows nothing of. For a drawing of another kind the result is false, though the
// redraw still happens.
bool UpdateMovedPartRecord(int count, const std::vector<int>& elmNos, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    bool done = false;
    {
        AttrScope attrs(d);
        if (mdlGlobal::DrawingKind() == 0) {
            QStringList handled;
            const int n = std::min<int>(count, int(elmNos.size()));
            for (int i = 0; i < n; ++i) {
                const PwElement e = d.ElementByNo(elmNos[size_t(i)]);
                const QString g = e.GetGroupData();
                const int layer = layerOf(e);
                if (g.isEmpty() || layer < 11 || layer > 20 || handled.contains(g))
                    continue;
                // Noted before the kind is known, so the first listed element of the group on
                // layers 11 to 20 decides for the whole group.
                handled << g;
                int kind = 0;
                mdlZsh::GetElementKind(e.ElmNo(), kind, &d);
                if (kind != 200 && kind != 210 && kind != 400 && kind != 410 && kind != 420 && kind != 430)
                    continue;
                short code = 0;
                mdlSelmPart::PartRecord p;
                if (!mdlSelmPart::ReadPartGroup(g, code, p, c, true, true))
                    continue;
                bool angle = false;
                const PwElements m = d.ElementsOfGroup(g);
                for (int k = 0; k < m.Count(); ++k) {
                    const PwElement a = m.Item(k);
                    double cx, cy, r;
                    // The circle data is read last, after type and mark have matched, and fills
                    // the centre used below.
                    if (a.Type() == mdlZsh::ElmCircle && a.GetUserAreaStr(100) == mdlZsh::AnglePointMark &&
                        a.GetCircleData(cx, cy, r)) {
                        // The angle is that of the vector from the base point to the circle's
                        // centre: base (100, 100) and centre (100, 150) give the vector (0, 50).
                        // If several circles carry the mark, the last one counts.
                        p.Angle = d.GetVectAngle(cx - p.X, cy - p.Y);
                        angle = true;
                    }
                }
                // Without a marker there is no new angle, and the record is not rewritten.
                if (angle)
                    mdlSelmPart::WritePartGroup(g, code, p, c);
            }
            done = true;
        }
    }
    // The inner block has ended here, so the attributes are popped before the drawing is shown
    // again.
    c->ReDraw();
    return done;
}

// Starts from points and texts on the masked layers and looks at the whole group behind each one.
// A group survives if it still holds a line, an arc or a part text.
bool DeleteOrphanPipeRemains(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    {
        AttrScope attrs(d);
        // Declared after the attribute scope and therefore destroyed before it: the selection is
        // put back first, then the attributes are popped.
        SelectionScope selection(d);
        d.ClearElementMask();
        d.SetElementMask(1, 2, {mdlZsh::ElmPoint, mdlZsh::ElmText});
        d.SetElementMask(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QStringList seen;
        for (int n : maskedNumbers(d)) {
            // The list was taken before any deletion, so a number in it may have gone with its
            // group in an earlier pass.
            if (d.IsDeleted(n))
                continue;
            const PwElement e = d.ElementByNo(n);
            const QString g = e.GetGroupData();
            if (g.isEmpty()) {
                // Without a group, a point is a leftover, but a text may be ordinary lettering and
                // stays.
                if (e.Type() == mdlZsh::ElmPoint)
                    d.Delete(1, {n});
                continue;
            }
            if (seen.contains(g))
                continue;
            seen << g;
            bool axis = false;
            std::vector<int> rest;
            const PwElements m = d.ElementsOfGroup(g);
            for (int i = 0; i < m.Count(); ++i) {
                const PwElement x = m.Item(i);
                if (x.Type() == mdlZsh::ElmLine || x.Type() == mdlZsh::ElmArc ||
                    (x.Type() == mdlZsh::ElmText && mdlZsh::IsPartText(x.ElmNo(), &d, false)))
                    axis = true;
                else if (x.Type() != mdlZsh::ElmGroupRecord)
                    rest.push_back(x.ElmNo());
            }
            // An empty rest means that nothing but the group record was found; such a group is
            // left to DeleteEmptyGroupRecords.
            if (axis || rest.empty())
                continue;
            // The record's number is fetched while the group still has its members. It is tested
            // again after they are deleted, because the record may have gone with them.
            const int record = d.GroupRecordElement(g).ElmNo();
            d.Delete(int(rest.size()), rest);
            if (record > 0 && !d.IsDeleted(record))
                d.Delete(1, {record});
        }
    }
    c->ReDraw();
    return true;
}

// Compares the points in each sewer pipe group with the two ends of its axis line, and replaces
// all of them unless there are exactly two, one at either end. The result is false without a
// control or for other work kinds.
bool RestoreSewerPipeEndPoints(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || mdlSystemPath::WorkKind() != mdlSystemPath::WorkSewer)
        return false;
    PwDocument& d = c->Doc();
    {
        AttrScope attrs(d);
        SelectionScope selection(d);
        d.ClearElementMask();
        d.SetElementMask(1, 1, {mdlZsh::ElmLine});
        d.SetElementMask(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QStringList seen;
        for (int n : maskedNumbers(d)) {
            const QString g = d.ElementByNo(n).GetGroupData();
            if (g.isEmpty() || seen.contains(g))
                continue;
            int kind = 0;
            // The group is marked as seen after this test, so a line of another kind does not keep
            // the remaining lines of its group from being tried.
            if (!mdlZsh::GetElementKind(n, kind, &d) || kind != 300)
                continue;
            seen << g;
            std::vector<int> points;
            int axis = 0;
            const PwElements m = d.ElementsOfGroup(g);
            for (int i = 0; i < m.Count(); ++i) {
                if (m.Item(i).Type() == mdlZsh::ElmPoint)
                    points.push_back(m.Item(i).ElmNo());
                else if (m.Item(i).Type() == mdlZsh::ElmLine)
                    axis = m.Item(i).ElmNo();
            }
            if (axis == 0)
                continue;
            double x1, y1, x2, y2;
            if (!d.ElementByNo(axis).GetLineData(x1, y1, x2, y2))
                continue;
            // Each coordinate is compared with the end: a point anywhere on the line x + y = const
            // is no end point.
            auto atEnd = [](double px, double py, double ex, double ey) {
                return std::abs(px - ex) <= 0.0005 && std::abs(py - ey) <= 0.0005;
            };
            int misses = 0;
            bool start = false, end = false;
            for (int p : points) {
                double px, py;
                d.ElementByNo(p).GetPointData(px, py);
                const bool s = atEnd(px, py, x1, y1), e = atEnd(px, py, x2, y2);
                misses += (s ? 0 : 1) + (e ? 0 : 1);
                start = start || s;
                end = end || e;
            }
            // Two correct points give two misses, as each misses the opposite end, and the pipe is
            // kept. Two points at the start also give two misses, but no point is at the end, so
            // both are replaced.
            const bool replace = misses > int(points.size()) || points.size() != 2 || !start || !end;
            if (!replace)
                continue;
            if (!points.empty())
                d.Delete(int(points.size()), points);
            // The new points join the pipe's group and take their attributes from the axis, so
            // both must be set before the points are added. The current group is cleared
            // afterwards, or later elements would join this pipe.
            d.SetCurrentGroup(g);
            mdlZsh::ApplyElementAttr(&d, axis);
            d.AddPoint(x1, y1);
            d.AddPoint(x2, y2);
            d.SetCurrentGroup(QString());
        }
    }
    c->ReDraw();
    // Leaves no current group behind, also when no pipe needed new points.
    d.SetCurrentGroup(QString());
    return true;
}

bool SendPaintElementsToBack(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    d.SetElementMask(1, 2, {mdlZsh::ElmPaint, mdlZsh::ElmBitmap});
    std::vector<int> paints, bitmaps;
    for (int n : maskedNumbers(d)) {
        const PwElement e = d.ElementByNo(n);
        // Paints and bitmaps that belong to a group are part of a larger figure and keep their
        // place.
        if (!e.GetGroupData().isEmpty())
            continue;
        (e.Type() == mdlZsh::ElmPaint ? paints : bitmaps).push_back(n);
    }
    for (std::vector<int>* list : {&paints, &bitmaps}) {
        std::stable_sort(list->begin(), list->end(), [&](int a, int b) {
            return d.ElementByNo(a).GetZOrder() < d.ElementByNo(b).GetZOrder();
        });
        for (int n : *list)
            d.ElementByNo(n).SetDrawOrder(2);
    }
    // This comes after the paints and bitmaps have been moved, because the elements on these
    // layers have to end up behind both. Their numbers are collected before the first one is
    // moved.
    d.ClearElementMask();
    d.SetElementMask(2, 3, {23, 24, 25});
    const std::vector<int> floors = maskedNumbers(d);
    for (auto it = floors.rbegin(); it != floors.rend(); ++it)
        d.ElementByNo(*it).SetDrawOrder(2);
    return true;
}

// Goes through the group records and deletes a group with nothing left to show: one without useful
// members, or a fixture or pipe whose deciding element is invisible. It works on the active
// drawing and does nothing if there is none.
void CheckDrawingGroups(const QString& checkpoint)
{
    Q_UNUSED(checkpoint);
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    const std::vector<int> records = maskedNumbers(d);
    d.ClearElementMask();
    bool logged = false;
    for (int rec : records) {
        if (d.IsDeleted(rec))
            continue;
        const QString g = d.ElementByNo(rec).GetGroupData();
        if (g.isEmpty())
            continue;
        std::vector<PwElement> members;
        const PwElements m = d.ElementsOfGroup(g);
        for (int i = 0; i < m.Count(); ++i)
            if (m.Item(i).ElmNo() != rec)
                members.push_back(m.Item(i));
        // A record alone, or with a single paint or a second record beside it, has no figure left.
        // A single line beside the record is enough to pass this test.
        bool broken = members.empty() ||
                      (members.size() == 1 && (members[0].Type() == mdlZsh::ElmPaint ||
                                               members[0].Type() == mdlZsh::ElmGroupRecord));
        bool hidden = false;
        if (!broken) {
            const short kind = mdlZsh::GetGroupKind(g, &d);
            if (kind == mdlZsh::GroupPart || kind == mdlZsh::GroupRiser) {
                int count = 0, highest = -1;
                std::vector<int> markers(256, 0);
                mdlSelmPart::GetPartMarkerElements(c, g, count, highest, markers);
                d.ClearElementMask();
                int first = 0;
                // The lowest marker present decides, as numbers may be missing: with markers 0 and
                // 1 absent, marker 2 is looked at. A part without any marker counts as hidden.
                for (int i = 0; i <= highest && first == 0; ++i)
                    first = markers[size_t(i)];
                hidden = first == 0 || !d.ElementByNo(first).Visible();
            } else if (kind == mdlZsh::GroupPipe) {
                int axis = 0;
                // Unlike a part without markers, a pipe whose axis can't be found is not treated
                // as hidden.
                hidden = mdlSelmPipe::GetPipeAxisElement(g, axis, c) && axis > 0 && !d.ElementByNo(axis).Visible();
            }
            broken = hidden;
        }
        if (!broken)
            continue;
        const int running = mdlManageCommand::RunningCommandNumber();
        // Logged once per call at most, and just for hidden fixtures; groups broken for want of
        // members are deleted without an entry.
        if (hidden && !logged && running != 0 && running != 500 && running != 501) {
            logged = true;
            const CommandLevel* lv = mdlManageCommand::CurrentLevel();
            const QString name = lv ? lv->CommandName : QString();
            mdlErrorLog::WriteLogLine(false, DrawingCheckLog, QStringLiteral("日付"),
                                      QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
            mdlErrorLog::WriteLogLine(true, DrawingCheckLog, QStringLiteral("コマンド名"), name);
            mdlErrorLog::WriteLogLine(true, DrawingCheckLog, QStringLiteral("詳細"), HiddenFixtureRemoved);
        }
        mdlZsh::DeleteGroupElements(g, true, true, &d);
    }
}

void DeleteEmptyGroupRecords(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    for (int rec : maskedNumbers(d)) {
        const QString g = d.ElementByNo(rec).GetGroupData();
        if (g.isEmpty())
            continue;
        const PwElements m = d.ElementsOfGroup(g);
        bool any = false;
        // The record is itself listed among the members, so it takes an element with another
        // number to keep the group.
        for (int i = 0; i < m.Count() && !any; ++i)
            any = m.Item(i).ElmNo() != rec;
        if (!any)
            d.Delete(1, {rec});
    }
}

// Looks for risers by the placement stored in their records, not by their drawn figures, and
// deletes whole groups. The result is true even if none was found, and redrawing is left to the
// caller.
bool DeleteRisersAt(double x, double y, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const PwElements all = d.AllElements();
    QStringList done;
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        const QString g = e.GetGroupData();
        if (g.isEmpty() || done.contains(g) || d.IsDeleted(e.ElmNo()))
            continue;
        int kind = 0;
        mdlZsh::GetElementKind(e.ElmNo(), kind, &d);
        if (kind != 220 && kind != 221 && kind != 440 && kind != 441)
            continue;
        done << g;
        short code = 0;
        mdlSelmPart::RiserRecord r;
        // Both coordinates together must agree almost exactly: a riser 0.0001 away stays.
        if (!mdlSelmPart::ReadPartPlacement(g, code, r, c) || d.Get2PDist(r.X, r.Y, x, y) >= 0.00005)
            continue;
        const int record = d.GroupRecordElement(g).ElmNo();
        // Walks a copy of the numbers, since the group shrinks during the loop; the record goes
        // last.
        for (int n : std::vector<int>(d.ElementsOfGroup(g).numbers()))
            if (n != record && !d.IsDeleted(n))
                d.Delete(1, {n});
        if (record > 0 && !d.IsDeleted(record))
            d.Delete(1, {record});
    }
    return true;
}

// Writes one entry per list. Two values 3 and 5 with flags -1 and 0 become
// "マスク数,2,マスク番号,3,5,マスクフラグ,1,0".
bool SaveMaskPresets()
{
    const QString path = mdlSystemPath::SpcSettingsIniPath();
    const mdlZshSelect::SelectionMaskRecord& m = mdlZshSelect::SelectionMask();
    for (int k = 0; k < 5; ++k) {
        const mdlZshSelect::MaskList& l = m.Lists[k];
        QStringList v{QStringLiteral("マスク数"), QString::number(l.Count), QStringLiteral("マスク番号")};
        // Missing values are written as 0 and missing flags as 0, so the entry holds as many items
        // as its count promises; loading refuses it otherwise.
        for (int i = 0; i < l.Count; ++i)
            v << QString::number(i < int(l.Values.size()) ? l.Values[size_t(i)] : 0);
        v << QStringLiteral("マスクフラグ");
        for (int i = 0; i < l.Count; ++i)
            v << QString::number(i < int(l.Flags.size()) && l.Flags[size_t(i)] == -1 ? 1 : 0);
        mdlIniFile::WriteIniValue(path, kMaskSection, QString::number(k), v.join(QLatin1Char(',')));
    }
    return true;
}

// An empty or absent entry leaves its list as it is. A malformed one ends the loading with false,
// and lists read before it stay replaced.
bool LoadMaskPresets()
{
    const QString path = mdlSystemPath::SpcSettingsIniPath();
    mdlZshSelect::SelectionMaskRecord& m = mdlZshSelect::SelectionMask();
    for (int k = 0; k < 5; ++k) {
        const QString value = mdlIniFile::ReadIniValue(path, kMaskSection, QString::number(k));
        if (value.isEmpty())
            continue;
        const QStringList items = value.split(QLatin1Char(','));
        // Parsed into a fresh list and copied over at the end, so a malformed entry does not leave
        // its own list half filled.
        mdlZshSelect::MaskList l;
        bool counted = false;
        for (int i = 0; i < items.size(); ++i) {
            const QString& it = items[i];
            if (it == QStringLiteral("マスク数") && i + 1 < items.size()) {
                bool ok = false;
                const int n = items[++i].toInt(&ok);
                // A count is believed only as far as the entry holds items for it.
                if (!ok || n < 0 || n > items.size())
                    return false;
                l.Count = short(n);
                counted = true;
            } else if (it == QStringLiteral("マスク番号") && counted) {
                // The index still stands on the label, so the last item needed is at i plus the
                // count. In an entry of 8 items with count 2 and the flag label at 5, item 7 is
                // the last and just fits.
                if (i + l.Count >= items.size())
                    return false;
                for (int j = 0; j < l.Count; ++j)
                    l.Values.push_back(short(items[++i].toInt()));
            } else if (it == QStringLiteral("マスクフラグ") && counted) {
                if (i + l.Count >= items.size())
                    return false;
                for (int j = 0; j < l.Count; ++j)
                    l.Flags.push_back(items[++i] == QLatin1String("1") ? -1 : 0);
            }
        }
        // Catches a missing or repeated label; with a count of 0 the number and flag labels may be
        // absent.
        if (!counted || l.Values.size() != size_t(l.Count) || l.Flags.size() != size_t(l.Count))
            return false;
        m.Lists[k] = l;
    }
    return true;
}

}  // namespace mdlEditSpecialElm
