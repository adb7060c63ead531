/*
 * Works out which riser and joint a plan point needs where pipes meet at different levels, and
 * updates the drawing there. UpdatePipeConnections measures the levels through levelSpan, edits
 * the riser it finds or creates one, then calls RebuildPipeJointAt, which places the elbow and
 * turns the gap in the riser symbol. The riser edits change only a record in memory, so the caller
 * has to store it. Spans hold absolute levels, height plus GL, while a riser record holds levels
 * relative to its RiserGL. LayPipesAlong runs this at each vertex once its legs are drawn.
 */
#include "mdlSelmPart.h"
#include "mdlSelmPartSewer.h"
#include "mdlSelmPartWater.h"
#include "mdlSelmPipe.h"
#include "mdlSelmHidePipe.h"
#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipeWater.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Derives segment lengths from the levels, so it must run after a level or an end has changed.
// With the bottom at 0, a second segment at 1200 and the top at 3000, the lengths become 1200 and
// 1800. Part entries and segments with PillarAvoid set keep the lengths they have.
void riserLengths(mdlSelmPart::RiserRecord& r)
{
    for (int i = 0; i < r.Entries.size(); ++i) {
        mdlSelmPart::PartOption& o = r.Entries[i];
        if (o.PartEntry || o.PillarAvoid)
            continue;
        // The first segment is measured from BottomLevel and not from its own Level, so a moved
        // bottom takes effect here even if the entry still holds the old value.
        const double lower = i == 0 ? r.BottomLevel : o.Level;
        const double upper = i + 1 < r.Entries.size() ? r.Entries[i + 1].Level : r.TopLevel;
        o.PieceLength[0] = o.SegLength = std::abs(upper - lower);
    }
}

}  // namespace

namespace mdlSelmPipe {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }
bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }

// The number a level text starts with (blanks skipped); 0 when it starts with none.
double levelValue(const QString& t, bool* numericStart = nullptr)
{
    // The exponent is accepted too, so a level formatted with 'g' reads back whole. "1200mm" gives
    // 1200, "FL+100" gives 0 and leaves numericStart false.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?)"));
    const auto m = re.match(t);
    if (numericStart)
        *numericStart = m.hasMatch();
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// Compares the centres of the group extents with the point. Groups without an extent are passed
// over; if that leaves none, the first name is returned, so the result is empty only for an empty
// list or an empty first name.
QString nearest(PwDocument& d, const QStringList& names, double x, double y)
{
    QString best;
    double bestDist = 1e300;
    for (const QString& g : names) {
        std::vector<double> ext(4, 0);
        if (!mdlZsh::GetGroupExtent(&d, g, ext))
            continue;
        const double dd = std::hypot((ext[0] + ext[2]) / 2 - x, (ext[1] + ext[3]) / 2 - y);
        if (dd < bestDist) {
            bestDist = dd;
            best = g;
        }
    }
    return best.isEmpty() && !names.isEmpty() ? names.first() : best;
}

// Collects the highest and lowest absolute level of the pipes and parts at the point. It looks for
// a riser first, because State 1 must stay as it is when the levels differ; only a State of 0 can
// turn into -1 at the end.
bool levelSpan(::Plotweaver* c, double x, double y, const QString& exclude, bool skipFixed, LevelSpan& s, bool sewer)
{
    s = LevelSpan();
    PwDocument& d = c->Doc();
    int count = 0;
    QStringList names;
    if (sewer)
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 3, count, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, skipFixed, 2, 0, count, names);
    if (!names.isEmpty()) {
        s.State = 1;
        s.RiserName = sewer || names.size() > 1 ? nearest(d, names, x, y) : names.first();
        short code = 0;
        mdlSelmPart::RiserRecord r;
        // A riser marked as fixed ends the search before any pipe is read, so the span keeps its
        // defaults: levels 0, no LowestPipe and both Known flags false. Callers must test
        // FixedRiser before using them.
        if (skipFixed && mdlSelmPart::ReadRiserRecord(&d, s.RiserName, code, r) && r.InfoFixed == 1) {
            s.FixedRiser = true;
            s.State = 0;
            return true;
        }
    }
    names.clear();
    if (sewer)
        mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, count, names, false, 0, 0, 0);
    else
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, count, names, false, 0, 0, 0);
    s.NoPipes = names.isEmpty();
    bool any = false;
    // Returns true when the level given becomes the lowest so far. On a tie it returns false, so
    // the first pipe found at the lowest level stays LowestPipe.
    auto widen = [&](double hi, double lo) {
        if (!any) {
            s.Highest = hi;
            s.Lowest = lo;
            any = true;
            return true;
        }
        s.Highest = std::max(s.Highest, hi);
        if (lo < s.Lowest) {
            s.Lowest = lo;
            return true;
        }
        return false;
    };
    for (const QString& g : names) {
        if (g.compare(exclude, Qt::CaseInsensitive) == 0 && !exclude.isEmpty())
            continue;
        short code = 0;
        PipeRecord p;
        if (!ReadPipeGroup(g, code, p, c))
            continue;
        if (sewer && code == 300)
            continue;
        // Absolute level of the start: a PipeHeight of -600 with a PipeGL of 200 gives -400. The
        // end differs only when SlopeFlg is 1.
        const double sl = p.PipeHeight + p.PipeGL;
        const double el = p.SlopeFlg == 1 ? p.EpntHeight + p.PipeGL : sl;
        double hi, lo;
        // At an end of the pipe only that end's level counts. At a point along the pipe both ends
        // are taken, so a sloped pipe passing through widens the span by its whole fall.
        if (d.Get2PDist(x, y, p.StartX, p.StartY) < 0.25) {
            hi = lo = sl;
        } else if (d.Get2PDist(x, y, p.EndX, p.EndY) < 0.25) {
            hi = lo = el;
        } else {
            hi = std::max(sl, el);
            lo = std::min(sl, el);
        }
        const bool first = !any;
        if (widen(hi, lo) || first) {
            s.LowestPipe = p;
            s.LowestCode = code;
        }
    }
    names.clear();
    if (sewer)
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 0, count, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, false, 1, 0, count, names);
    for (const QString& g : names) {
        if (g.compare(exclude, Qt::CaseInsensitive) == 0 && !exclude.isEmpty())
            continue;
        short code = 0;
        mdlSelmPart::PartRecord p;
        // With skipFixed, joint parts are left out, so an elbow placed by RebuildPipeJointAt does
        // not count as a level of its own.
        if (!mdlSelmPart::ReadPartRecord(&d, g, code, p) || (skipFixed && p.JointPartMark == 1) || p.MainPipeFlag == 1)
            continue;
        // 440 is the sewer riser code; counting a riser as a part here would mix its own height
        // into the span it is to bridge.
        if (sewer && (code == 440 || (skipFixed && code == 400)))
            continue;
        // The result is ignored on purpose of the record: a part can lower Lowest without becoming
        // LowestPipe, so LowestPipe may lie above Lowest.
        widen(p.Height + p.GL, p.Height + p.GL);
    }
    s.UpperKnown = s.LowerKnown = any;
    const double extent = std::abs(s.Highest - s.Lowest);
    // Differences up to 0.25 count as one level. Pipes at -600 and -599.9 need no riser, pipes at
    // -600 and -300 do.
    if (s.State == 0 && any && extent > 0.25)
        s.State = -1;
    // With a single level, its sign tells which side is known: one pipe at -600 leaves only
    // LowerKnown true, one at 2400 only UpperKnown. A level of exactly 0 leaves both true.
    if (any && extent < 0.25) {
        if (s.Highest < 0)
            s.UpperKnown = false;
        if (s.Lowest > 0)
            s.LowerKnown = false;
    }
    return true;
}

// The masks are deleted by group name before the group's elements go, while the group still
// exists.
bool deleteJointPartsAt(::Plotweaver* c, double x, double y)
{
    int count = 0;
    QStringList names;
    if (sewerWork())
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, true, 0, 4, count, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, true, 3, 0, count, names);
    for (const QString& g : names) {
        mdlSelmHidePipe::DeletePartMasksOf(c, g);
        mdlZsh::DeleteGroupElements(g, true, true, &c->Doc());
    }
    return true;
}

}  // namespace

// Several arcs may end at one point at different heights, so the absolute level picks the pipe,
// within 0.1. The first match wins, and its stored DispLength is halved, not a length computed
// from the geometry.
double GetArcPipeHalfLength(double x, double y, double level, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return 0;
    int count = 0;
    QStringList names;
    if (sewerWork())
        mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 3, 0, count, names);
    else
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 2, count, names);
    for (const QString& g : names) {
        short code = 0;
        PipeRecord p;
        if (ReadPipeGroup(g, code, p, c) && p.AxisType == 4 && std::abs(p.PipeHeight + p.PipeGL - level) <= 0.1)
            return p.DispLength / 2;
    }
    return 0;
}

bool GetLevelSpanAtWaterPoint(::Plotweaver* control, double x, double y, const QString& exclude, bool skipFixed,
                              LevelSpan& span)
{
    ::Plotweaver* c = use(control);
    return c && levelSpan(c, x, y, exclude, skipFixed, span, false);
}

bool GetLevelSpanAtSewerPoint(::Plotweaver* control, double x, double y, const QString& exclude, bool skipFixed,
                              LevelSpan& span)
{
    ::Plotweaver* c = use(control);
    return c && levelSpan(c, x, y, exclude, skipFixed, span, true);
}

}  // namespace mdlSelmPipe

namespace mdlSelmPart {

// Takes a level relative to RiserGL. For RiserKind 0 a level at or beyond an end pulls that end in
// to the neighbouring segment; otherwise an inner division is removed. It returns true even when
// no division matches, so true does not prove a change. The last remaining segment is not removed.
bool RemoveRiserLevel(RiserRecord& rec, double level)
{
    if (rec.Entries.isEmpty())
        return true;
    RiserRecord r = rec;
    if (r.RiserKind == 0 && r.Entries.size() > 1 && level >= r.TopLevel - 0.000001) {
        const PartOption top = r.Entries.takeLast();
        r.Entries.last().SegLength += top.SegLength;
        r.TopLevel = top.Level;
    } else if (r.RiserKind == 0 && r.Entries.size() > 1 && level <= r.BottomLevel + 0.000001) {
        const PartOption bottom = r.Entries.takeFirst();
        r.Entries.first().SegLength += bottom.SegLength;
        r.BottomLevel = r.Entries.first().Level;
        r.Entries.first().Level = r.BottomLevel;
    } else {
        for (int i = 0; i + 1 < r.Entries.size(); ++i) {
            if (r.Entries[i].PartEntry || std::abs(r.Entries[i + 1].Level - level) >= 0.1)
                continue;
            // The segment below absorbs the one above. With divisions at 0, 1200 and 2400,
            // removing 1200 leaves a first segment of 1200 + 1200 = 2400.
            r.Entries[i].SegLength += r.Entries[i + 1].SegLength;
            r.Entries[i].PieceLength[0] = r.Entries[i].SegLength;
            r.Entries.removeAt(i + 1);
            break;
        }
    }
    rec = r;
    return true;
}

// Makes sure the riser has a division or an end at the level, which is relative to RiserGL. Inside
// the riser a segment is split; beyond an end, only RiserKind 0 may grow. On false the record is
// unchanged.
bool InsertRiserLevel(RiserRecord& rec, double level)
{
    if (rec.Entries.isEmpty())
        return false;
    if (rec.RiserKind != 0 && !(level > rec.BottomLevel + 0.001 && level < rec.TopLevel - 0.001))
        return false;
    int position = -1;
    PartOption added;
    bool newEntry = false;
    const bool outside = level > rec.TopLevel + 0.001 || level < rec.BottomLevel - 0.001;
    if (!(rec.RiserKind == 0 && outside)) {
        double lower = rec.BottomLevel;
        for (int i = 0; i < rec.Entries.size(); ++i) {
            const PartOption& o = rec.Entries[i];
            const double upper = i + 1 < rec.Entries.size() ? rec.Entries[i + 1].Level : rec.TopLevel;
            if (!o.PartEntry && level <= upper) {
                // Within 0.25 of an existing division nothing is inserted, but the position is
                // still set so that the call counts as a success. This prevents slivers and
                // duplicate divisions when the same level is inserted twice.
                if (std::abs(level - lower) < 0.25) {
                    position = i;
                } else if (std::abs(level - upper) < 0.25) {
                    // Splitting copies the segment, so the upper half inherits its pipe data. A
                    // segment with PillarAvoid set cannot be split; position stays -1 and the call
                    // fails.
                    position = i + 1;
                } else if (!o.PillarAvoid) {
                    added = o;
                    added.Level = level;
                    position = i + 1;
                    newEntry = true;
                }
                break;
            }
            lower = upper;
        }
    }
    if (rec.RiserKind == 0) {
        auto firstPipe = std::find_if(rec.Entries.begin(), rec.Entries.end(), [](const PartOption& o) { return !o.PartEntry; });
        auto lastPipe = std::find_if(rec.Entries.rbegin(), rec.Entries.rend(), [](const PartOption& o) { return !o.PartEntry; });
        if (level > rec.TopLevel + 0.00001 || level < rec.BottomLevel - 0.00001) {
            // This one test also covers lastPipe: if a pipe entry exists from the front, one
            // exists from the back.
            if (firstPipe == rec.Entries.end())
                return false;
            if (level > rec.TopLevel) {
                // Growing upwards adds a segment that starts at the old top. With the top at 3000
                // and a level of 3500, the new entry has Level 3000 and length 500, and TopLevel
                // becomes 3500 below.
                added = *lastPipe;
                added.Level = rec.TopLevel;
                added.PieceLength[0] = std::abs(level - rec.TopLevel);
                position = int(rec.Entries.size());
            } else {
                added = *firstPipe;
                added.Level = level;
                added.PieceLength[0] = std::abs(rec.BottomLevel - level);
                position = 0;
            }
            // The copied end segment may carry an offset around a pillar; the straight extension
            // must not repeat it, so only PieceLength[0] keeps a value.
            added.PillarAvoid = false;
            for (int k = 1; k < 5; ++k)
                added.PieceLength[k] = 0;
            newEntry = true;
        }
    }
    if (position < 0)
        return false;
    RiserRecord r = rec;
    if (newEntry)
        r.Entries.insert(position, added);
    // The ends have to be extended before riserLengths runs, since it measures the outer segments
    // against them.
    if (level > r.TopLevel)
        r.TopLevel = level;
    else if (level < r.BottomLevel)
        r.BottomLevel = level;
    riserLengths(r);
    rec = r;
    return true;
}

// Mode 0 moves the top, mode 1 the bottom, mode 2 the inner division found at oldLevel. Levels are
// relative to RiserGL. The work is done on a copy, so a false return leaves the record as it was.
bool MoveRiserLevel(RiserRecord& rec, short mode, double level, double oldLevel)
{
    if (rec.RiserKind != 0 && !(level > rec.BottomLevel + 0.001 && level < rec.TopLevel - 0.001))
        return false;
    RiserRecord r = rec;
    QList<PartOption>& e = r.Entries;
    if (mode == 0) {
        // A top moved below the bottom turns the riser over. For one segment from 0 to 3000 and a
        // new level of -500, the old bottom 0 becomes the top and -500 the bottom.
        if (level < r.BottomLevel && !e.isEmpty()) {
            const int from = e.last().PartEntry && e.size() > 1 ? int(e.size()) - 2 : int(e.size()) - 1;
            r.TopLevel = e[from].Level;
            if (e.size() > 1)
                e.removeLast();
            r.BottomLevel = level;
        } else {
            r.TopLevel = level;
        }
    } else if (mode == 1) {
        if (level > r.TopLevel && !e.isEmpty()) {
            r.TopLevel = level;
            r.BottomLevel = e[0].PartEntry && e.size() > 1 ? e[1].Level : e[0].Level + e[0].SegLength;
            if (e.size() > 1)
                e.removeFirst();
        } else {
            r.BottomLevel = level;
        }
    }
    QList<PartOption> kept;
    QList<double> again;
    for (int i = 0; i < e.size(); ++i) {
        PartOption o = e[i];
        if (mode == 2) {
            // The first entry is left out because its lower level is the riser's bottom, which
            // mode 1 moves.
            if (i > 0 && !o.PartEntry && std::abs(o.Level - oldLevel) < 0.001)
                o.Level = level;
            kept << o;
            continue;
        }
        // Divisions above the new top are set aside and inserted again later, so pipes joined
        // there stay connected. With divisions at 0, 1200 and 2400, moving the top from 3000 to
        // 2000 sets 2400 aside; for RiserKind 0 its insertion then raises the top to 2400.
        const bool aboveTop = o.PartEntry ? o.Level > r.TopLevel + 0.001 : o.Level > r.TopLevel - 0.001;
        if (aboveTop && i > 0) {
            again << o.Level;
            continue;
        }
        if (i + 1 == e.size() || e[i + 1].Level > r.BottomLevel - 0.0001)
            kept << o;
        else
            again << o.Level;
    }
    if (kept.isEmpty())
        return false;
    auto noJog = [](PartOption& o) {
        for (int k = 1; k < 5; ++k)
            o.PieceLength[k] = 0;
        o.PillarAvoid = false;
    };
    if (mode == 0)
        noJog(kept.last());
    if (mode == 1) {
        kept.first().Level = r.BottomLevel;
        noJog(kept.first());
    }
    r.Entries = kept;
    riserLengths(r);
    for (double l : again)
        InsertRiserLevel(r, l);
    rec = r;
    return true;
}

}  // namespace mdlSelmPart

namespace mdlSelmPipe {

// Brings riser and joint at the point into line with the pipes there. Without allowInsert no riser
// is created and no level is added, though moveExisting can still remove the old level. A false
// return can come after the drawing has already been changed.
bool UpdatePipeConnections(::Plotweaver* control, double x, double y, const QString& lowerText,
                           const QString& upperText, bool moveExisting, double existingLevel, bool allowInsert,
                           bool forceJoint)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    if (mdlWorkFile::GetDrawingType(c, -1, 0, 0) == 1)
        return true;
    // Clears the element mask on each way out from here on, including the early returns.
    struct ClearMask {
        PwDocument& d;
        ~ClearMask() { d.ClearElementMask(); }
    } clearMask{d};

    const bool sewer = sewerWork();
    LevelSpan s;
    const bool spanOk = sewer ? GetLevelSpanAtSewerPoint(c, x, y, QString(), true, s)
                              : GetLevelSpanAtWaterPoint(c, x, y, QString(), true, s);
    const bool header = s.LowestCode == (sewer ? 320 : 110);
    short state = s.State;
    // Without a named lowest pipe there is no source for the riser's GL, diameter and catalogue
    // data, so even an existing riser is left alone.
    if (!spanOk || s.FixedRiser || s.LowestPipe.PipeName.isEmpty() || (state == -1 && !allowInsert))
        state = 0;

    short endMatch = 0;
    if (!lowerText.isEmpty())
        endMatch = std::abs(levelValue(lowerText) - s.Lowest) < 1 ? 1 : 0;
    else if (!upperText.isEmpty())
        endMatch = std::abs(levelValue(upperText) - s.Highest) < 1 ? 1 : 0;

    const short riserCode = sewer ? 440 : 220;
    bool riserUpdated = false;
    if (state == 1) {
        short code = 0;
        mdlSelmPart::RiserRecord r;
        if (!mdlSelmPart::ReadPartPlacement(s.RiserName, code, r, c))
            return false;
        const double gl = r.RiserGL;
        bool upperNumeric = false;
        const double upper = levelValue(upperText, &upperNumeric);
        // The upper text supplies the level only when there is no lower text and it starts with a
        // number. Otherwise the level of the pipe created last is used; the value of the lower
        // text itself serves only for endMatch.
        const double wanted = lowerText.isEmpty() && upperNumeric ? upper : LastPipeLevel();
        int edit = 0;
        if (moveExisting && allowInsert) {
            if (std::abs(existingLevel - (r.BottomLevel + gl)) < 0.001) {
                edit = 1;
            } else if (std::abs(existingLevel - (r.TopLevel + gl)) < 0.001) {
                edit = 2;
            } else {
                QList<double> levels;
                for (const mdlSelmPart::PartOption& o : r.Entries)
                    if (!o.PartEntry)
                        levels << o.Level;
                // An inner division may be moved directly only while it stays between its
                // neighbours. With divisions at 0, 1200 and 2400, moving 1200 to 1500 is a move;
                // moving it to 2600 leaves edit at 0, so it is removed here and inserted anew
                // below.
                const double n0 = wanted - gl;
                for (int a = 1; a < levels.size(); ++a)
                    if (std::abs(existingLevel - gl - levels[a]) < 0.001) {
                        const double above = a + 1 < levels.size() ? levels[a + 1] : r.TopLevel;
                        if (levels[a - 1] < n0 && n0 < above)
                            edit = 3;
                        break;
                    }
            }
        }
        if (edit == 0 && moveExisting)
            mdlSelmPart::RemoveRiserLevel(r, existingLevel - gl);
        // Rebases the riser on the pipe's GL without moving it. With a riser GL of 200 and a pipe
        // GL of 50, a level of 1000 becomes 1150, still 1200 absolute. The removal above needs the
        // old GL, the edits below the new one.
        const double shift = gl - s.LowestPipe.PipeGL;
        r.TopLevel += shift;
        r.BottomLevel += shift;
        for (mdlSelmPart::PartOption& o : r.Entries)
            o.Level += shift;
        r.RiserGL = s.LowestPipe.PipeGL;
        const double n = wanted - r.RiserGL;
        if (edit == 1)
            mdlSelmPart::MoveRiserLevel(r, 1, n);
        else if (edit == 2)
            mdlSelmPart::MoveRiserLevel(r, 0, n);
        else if (edit == 3)
            mdlSelmPart::MoveRiserLevel(r, 2, n, existingLevel - r.RiserGL);
        else if (allowInsert)
            mdlSelmPart::InsertRiserLevel(r, n);
        if (!mdlSelmPart::StorePartRecord(s.RiserName, riserCode, r, c))
            return false;
        // The record read back is not used; the read only has to succeed before the joint is
        // redrawn.
        mdlSelmPart::RiserRecord back;
        if (!mdlSelmPart::ReadPartPlacement(s.RiserName, code, back, c))
            return false;
        riserUpdated = true;
    } else if (state == -1) {
        const PipeRecord& p = s.LowestPipe;
        mdlSelmPart::RiserRecord r;
        r.HeaderPipe = header;
        // The span is absolute and the record relative: levels of -500 and 900 with a GL of 100
        // give a riser from -600 to 800, with one segment of 1400.
        r.TopLevel = s.Highest - p.PipeGL;
        r.BottomLevel = s.Lowest - p.PipeGL;
        r.EndMatch = endMatch;
        r.RiserMark = -1;
        r.RiserKind = 0;
        r.X = x;
        r.Y = y;
        mdlSelmPart::PartOption seg;
        seg.PieceName[0] = p.PipeName;
        seg.SupplyKind = sewer ? p.SewerKind : p.SupplyKind;
        if (sewer)
            seg.SewerPipeKind = s.LowestCode == 310 ? 1 : 0;
        seg.Diameter = p.Diameter;
        seg.PutKind = r.PutKind = p.PutKind;
        mdlToolboxCatalog::CatalogOption opt;
        if (mdlToolboxCatalog::FindCatalogEntry(p.PipeName, opt)) {
            seg.EntryCatPartName = opt.Present[14] ? opt.Text[14] : QString();
            seg.EntryTallyName = opt.Present[15] ? opt.Text[15] : QString();
        }
        r.RiserGL = p.PipeGL;
        r.JointFlag = p.JointFlag;
        r.JointScale = p.JointScale;
        seg.SegLength = seg.PieceLength[0] = std::abs(s.Highest - s.Lowest);
        r.Entries << seg;
        QString name;
        if (!mdlSelmPart::CreateRiserElement(r, riserCode, c, name))
            return false;
    }
    if (!moveExisting || forceJoint) {
        deleteJointPartsAt(c, x, y);
        RebuildPipeJointAt(x, y, c, riserUpdated, 1);
    }
    return true;
}

// With jointPartMode 1 an elbow is placed where at least two pipes with JointFlag 1 meet; other
// modes only redraw the riser symbols. It returns false when fewer such pipes are found and no
// riser was updated.
bool RebuildPipeJointAt(double x, double y, ::Plotweaver* control, bool riserUpdated, short jointPartMode)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    // Each return after PushAttr goes through this, or the attribute stack and the current group
    // would stay changed for later drawing.
    auto done = [&](bool ok) {
        d.SetCurrentGroup(QString());
        d.PopAttr();
        c->ReDraw();
        return ok;
    };
    const bool sewer = sewerWork();
    bool placed = false;
    double direction = 0;
    short lowestColor = 0;
    if (jointPartMode == 1) {
        int count = 0;
        QStringList names;
        if (sewer)
            mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, count, names);
        else
            mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, count, names, false, 0, 0, 0);
        struct Pipe {
            short code;
            PipeRecord rec;
            double height, level;
        };
        QVector<Pipe> pipes;
        for (const QString& g : names) {
            Pipe p{};
            if (!ReadPipeGroup(g, p.code, p.rec, c))
                return done(false);
            if (p.rec.JointFlag != 1)
                continue;
            const bool nearStart = d.Get2PDist(x, y, p.rec.StartX, p.rec.StartY) < d.Get2PDist(x, y, p.rec.EndX, p.rec.EndY);
            p.height = nearStart ? p.rec.PipeHeight : (p.rec.SlopeFlg == 1 ? p.rec.EpntHeight : p.rec.PipeHeight);
            p.level = p.height + p.rec.PipeGL;
            pipes << p;
        }
        if (pipes.size() < 2 && !riserUpdated)
            return done(false);
        if (pipes.size() >= 2) {
            // The lowest pipe supplies the elbow's data and colour, the highest its direction. The
            // stable sort keeps pipes of equal level in the order found.
            std::stable_sort(pipes.begin(), pipes.end(), [](const Pipe& a, const Pipe& b) { return a.level < b.level; });
            const Pipe& low = pipes.first();
            const Pipe& high = pipes.last();
            mdlSelmPart::PartRecord part;
            part.PartName = part.DisplayName = QStringLiteral("W_ｴﾙﾎﾞ");
            part.PutKind = low.rec.PutKind;
            part.SupplyKind = low.rec.SupplyKind;
            part.Diameter = low.rec.Diameter;
            part.GL = low.rec.PipeGL;
            part.SewerKind = low.rec.SewerKind;
            part.Height = low.height;
            part.X = x;
            part.Y = y;
            double scale = low.rec.JointScale;
            if (std::abs(scale) < 0.00001)
                scale = pipes[1].rec.JointScale;
            short code = sewer ? 410 : 200;
            deleteJointPartsAt(c, x, y);
            QString group;
            int count2 = 0;
            std::vector<int> elms;
            if (mdlSelmPart::CreatePartElement(part, code, x, y, c, group, count2, elms, 2, scale, low.code,
                                               low.rec.PipeName)) {
                part.JointPartMark = 1;
                mdlSelmPart::WritePartGroup(group, code, part, c);
                placed = true;
            }
            lowestColor = low.rec.Color;
            const bool startHere = std::abs(high.rec.StartX - x) <= 0.1 && std::abs(high.rec.StartY - y) <= 0.1;
            direction = startHere ? d.GetVectAngle(high.rec.EndX - x, high.rec.EndY - y)
                                  : d.GetVectAngle(high.rec.StartX - x, high.rec.StartY - y);
        }
    }

    int count = 0;
    QStringList risers;
    if (sewer)
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 3, count, risers);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, true, 2, 0, count, risers);
    for (const QString& g : risers) {
        short code = 0;
        mdlSelmPart::RiserRecord r;
        if (!mdlSelmPart::ReadPartPlacement(g, code, r, c) || r.RiserKind != 0 || (r.InfoFixed != 0 && !riserUpdated))
            continue;
        // Without a new elbow the old gap is kept: the 22.5 taken off here is added again below.
        const double dir = placed ? direction : r.JointStartAngle - 22.5;
        const PwElements members = d.ElementsOfGroup(g);
        for (int i = 0; i < members.Count(); ++i) {
            const PwElement e = members.Item(i);
            int col, lt, w, layer;
            double v;
            if (!e.GetAttr(col, lt, w, v, layer) || (layer != 13 && layer != 18))
                continue;
            double cx, cy, rad, s0, s1;
            if (e.Type() == mdlZsh::ElmCircle) {
                if (!e.GetCircleData(cx, cy, rad) || short(e.GetUserAreaInt(0)) == mdlZsh::PartMarkerMark)
                    continue;
            } else if (e.Type() == mdlZsh::ElmArc) {
                if (!e.GetArcData(cx, cy, rad, s0, s1))
                    continue;
            } else {
                continue;
            }
            // The attributes have to be taken from the old element before it is deleted, and the
            // group set so that the replacement joins it.
            mdlZsh::ApplyElementAttr(&d, e.ElmNo());
            d.SetCurrentGroup(g);
            d.Delete(1, {e.ElmNo()});
            // The arc leaves a gap of 45 degrees centred on the direction. For 90 it runs from
            // 112.5 to 427.5, which is 67.5, so the opening lies between 67.5 and 112.5.
            double start = dir + 22.5;
            if (start >= 360)
                start -= 360;
            const double end = start + 315;
            int n = 0;
            // Only an updated riser whose JointFlag is not 1 gets a closed circle.
            const bool arc = !riserUpdated || r.JointFlag == 1;
            if (arc) {
                if (placed)
                    d.LineColor(lowestColor);
                n = d.AddArc2(cx, cy, rad, start, end);
                r.JointFlag = 1;
            } else {
                n = d.AddCircle(cx, cy, rad);
            }
            if (n > 0)
                mdlSelmPart::MarkJointElement(n, c);
            r.JointStartAngle = start;
            r.JointEndAngle = end;
            mdlSelmPart::StorePartRecord(g, code, r, c);
        }
    }
    return done(true);
}

// Fewer than two usable points is a success with nothing drawn. A failing leg stops the loop, and
// legs already drawn stay in the drawing; the connections are then not updated.
bool LayPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys, short code,
                   PipeRecord rec)
{
    ::Plotweaver* c = control ? control : mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    count = std::min(count, int(std::min(xs.size(), ys.size())));
    if (count < 2)
        return true;
    const double height = rec.PipeHeight;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    const bool flicker = c->FlickerFree();
    d.PushAttr();
    rec.EpntHeight = height;
    mdlToolboxCatalog::CatalogOption o;
    if (mdlToolboxCatalog::FindCatalogEntry(rec.PipeName, o)) {
        rec.PartName = o.Text[14];
        rec.TallyName = o.Text[15];
        for (int k = 0; k < 3; ++k)
            rec.EndPartName[k] = o.Text[size_t(19 + k)];
    }
    rec.PartScale = 1;
    bool ok = true;
    QStringList made;
    for (int i = 1; i < count && ok; ++i) {
        rec.AxisType = 2;
        rec.StartX = xs[i - 1], rec.StartY = ys[i - 1], rec.EndX = xs[i], rec.EndY = ys[i];
        QString g;
        int n = 0;
        std::vector<int> elms;
        ok = CreatePipeElement(rec, code, c, g, n, elms);
        if (!ok)
            break;
        // The record is reused for the next leg, so the length of this one must not be carried
        // along.
        rec.DispLength = 0;
        rec.EpntHeight = rec.PipeHeight;
        ok = WritePipeGroup(g, code, rec, c);
        made << g;
    }
    c->DrawLock(false);
    c->FlickerFree(true);
    c->ReDraw();
    if (ok) {
        // Passed as the upper text with an empty lower text, so that the connection update takes
        // this level and not LastPipeLevel.
        const QString level = QString::number(height + rec.PipeGL, 'g', 15);
        // Runs only after the legs exist, so that an inner vertex finds both of its pipes.
        for (int i = 0; i < count; ++i)
            UpdatePipeConnections(c, xs[i], ys[i], QString(), level, false, 0, true, false);
        for (const QString& g : made) {
            mdlSelmHidePipe::RefreshGroupHiddenPipe(c, g, false);
            int axis = 0;
            if (GetPipeAxisElement(g, axis, c))
                mdlSelmHidePipe::RefreshHiddenPipesAround(c, axis, false);
        }
        c->ReDraw();
    }
    d.PopAttr();
    c->FlickerFree(flicker);
    c->DrawLock(lock);
    return ok;
}

}  // namespace mdlSelmPipe
