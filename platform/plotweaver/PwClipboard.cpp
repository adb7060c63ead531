/*
 * Carries drawing elements between documents through one buffer shared by the process. copy()
 * gathers the chosen elements, their group records and the definitions of the parts they place
 * into a fresh set, which replaces the buffer when at least one element or definition was
 * gathered. paste() leaves the buffer as it is, so one copy can be pasted many times. It moves the
 * figures by one common placement, adds them through the document's own calls, and steers group
 * and tag through the document's current ones, which it puts back at the end.
 */
#include "PwClipboard.h"

#include "PwDocument.h"
#include "PwGeometry.h"

#include <QSet>
#include <cmath>

PwClipboard::Data& PwClipboard::data()
{
    static Data d;
    return d;
}

static void partNamesOf(const pw::Elm& e, QSet<QString>& out)
{
    // Names are collected in upper case to match partDefOf(), which ignores case. The walk below
    // also finds parts nested among the members.
    if (e.type == pw::kPart && !e.ex().name.isEmpty())
        out.insert(e.ex().name.toUpper());
    if (e.extra)
        for (const pw::Elm& m : e.ex().members)
            partNamesOf(m, out);
}

static const pw::Elm* partDefOf(const PwDocument& doc, const QString& upperName)
{
    // Runs from the highest number down, so of two definitions with the same name the later one is
    // found.
    for (int n = doc.lastElmNo(); n >= 1; --n) {
        const pw::Elm* e = doc.elm(n);
        if (e && e->type == pw::kPartDef && e->ex().name.toUpper() == upperName)
            return e;
    }
    return nullptr;
}

bool PwClipboard::copy(const PwDocument& doc, int nCount, const std::vector<int>& nos, double baseX, double baseY)
{
    if (nCount <= 0 || size_t(nCount) > nos.size() || !std::isfinite(baseX) || !std::isfinite(baseY))
        return false;
    Data d;
    d.bx = baseX;
    d.by = baseY;
    QSet<QString> seen, groups, parts;
    for (int i = 0; i < nCount; ++i) {
        const pw::Elm* e = doc.elm(nos[size_t(i)]);
        // Records travel with their group, definitions with their parts, not as figures.
        if (!e || e->type == pw::kGroupRec)
            continue;
        if (seen.contains(QString::number(e->no)))
            continue;
        seen.insert(QString::number(e->no));
        if (e->type == pw::kPartDef) {
            d.partDefs.push_back(*e);
            continue;
        }
        d.elms.push_back(*e);
        if (!e->group.isEmpty())
            groups.insert(e->group);
        partNamesOf(*e, parts);
    }
    if (d.elms.empty() && d.partDefs.empty())
        return false;
    // GroupRecordElement() is not const, but it only looks the group up, so the source document
    // stays unchanged.
    auto& self = const_cast<PwDocument&>(doc);
    for (const QString& g : groups) {
        const PwElement r = self.GroupRecordElement(g);
        if (const pw::Elm* rec = r.rec())
            d.records.push_back(*rec);
    }
    for (const QString& name : parts) {
        bool have = false;
        for (const pw::Elm& p : d.partDefs)
            have = have || p.ex().name.toUpper() == name;
        if (!have)
            if (const pw::Elm* def = partDefOf(doc, name))
                d.partDefs.push_back(*def);
    }
    // Replaced whole: the clipboard holds exactly the figures of this copy.
    data() = std::move(d);
    return true;
}

// Adds a placeholder (which picks up the current group, tag and a new number) and turns it into
// the record given.
static int insertAs(PwDocument& doc, const pw::Elm& src)
{
    // AddPoint() makes the group's record when it is missing and gives the new element its depth.
    // Both z and group are carried over the overwrite below, while modify() sets the number again.
    const int no = doc.AddPoint(0, 0);
    if (no <= 0)
        return 0;
    if (!doc.modify(no, [&](pw::Elm& x) {
            const double z = x.z;
            const QString group = x.group;
            x = src;
            x.z = z;
            x.group = group;
            return true;
        })) {
        doc.Delete(1, {no});
        return 0;
    }
    return no;
}

bool PwClipboard::paste(PwDocument& doc, double baseX, double baseY, double angle, double scale, bool rev,
                        bool curLayer, bool group, bool addGroup, bool addPart)
{
    const Data& d = data();
    if (d.elms.empty() && d.partDefs.empty())
        return false;
    pw::geo::Placement t;
    t.bx = d.bx;
    t.by = d.by;
    t.angle = angle;
    t.scale = scale;
    t.rev = rev;
    t.px = baseX;
    t.py = baseY;
    if (!t.valid())
        return false;
    const QString keepGroup = doc.GetCurrentGroup();
    const int keepTag = doc.GetCurrentTag();
    const int layer = doc.currentAttr().line.layer;
    bool ok = true;

    if (addPart) {
        for (const pw::Elm& def : d.partDefs) {
            if (partDefOf(doc, def.ex().name.toUpper()))
                continue;  // the drawing's own definition wins
            doc.SetCurrentGroup(QString());
            doc.SetCurrentTag(0);
            pw::Elm c = def;
            c.group.clear();
            // insertAs() stands left of the &&, so the remaining items are still tried after one
            // has failed.
            ok = insertAs(doc, c) > 0 && ok;
        }
    }
    // Groups the drawing has before the paste keep their own records.
    QSet<QString> existing;
    // Must be noted before the figures go in: adding a figure to an unknown group makes its
    // record, and afterwards old and new groups would look alike.
    if (group)
        for (const pw::Elm& r : d.records)
            if (doc.GroupRecordElement(r.group).rec())
                existing.insert(r.group);
    for (const pw::Elm& src : d.elms) {
        pw::Elm c = src;
        c.visible = src.visible;
        pw::geo::transform(c, t);
        if (curLayer)
            c.attr.layer = layer;
        if (!group)
            c.group.clear();
        doc.SetCurrentGroup(c.group);
        doc.SetCurrentTag(c.tag);
        ok = insertAs(doc, c) > 0 && ok;
    }
    if (group && addGroup) {
        for (const pw::Elm& r : d.records) {
            if (existing.contains(r.group))
                continue;
            // Inserting the figures has already made this record, so only its user area, tag and
            // attributes are taken from the copy.
            const PwElement rec = doc.GroupRecordElement(r.group);
            if (const pw::Elm* now = rec.rec())
                doc.modify(now->no, [&](pw::Elm& x) {
                    x.ua = r.ua;
                    x.tag = r.tag;
                    x.attr = r.attr;
                    if (curLayer)
                        x.attr.layer = layer;
                    return true;
                });
        }
    }
    doc.SetCurrentGroup(keepGroup);
    doc.SetCurrentTag(keepTag);
    return ok;
}

bool PwClipboard::available()
{
    const Data& d = data();
    return !d.elms.empty() || !d.partDefs.empty();
}

void PwClipboard::empty() { data() = Data{}; }
