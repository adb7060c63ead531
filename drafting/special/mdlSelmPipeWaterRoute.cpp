/*
 * Keeps the settings of the automatic water piping in an ini file, seeds them from the catalog,
 * and turns walks along an outline into pipes. A walk appends edges to one route buffer shared by
 * the whole process; a flush copies and empties it, picks pipe item, diameter and height by kind,
 * drops the straight points and lays the rest. A walk that ends without reaching its target leaves
 * its points in the buffer, so the caller has to flush or clear it before starting an unrelated
 * route.
 */
#include "mdlSelmPipeWaterRoute.h"
#include "mdlSelmHidePipe.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "sys/Profile.h"
#include "text/SafeFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

namespace mdlSelmPipeWater {

namespace {

// Reading, writing and the extra keys all use this one section, so a changed name would orphan the
// stored settings.
const QString kSection = QStringLiteral("給水自動配管設定");

// Fifteen significant digits bring a typed decimal back unchanged: 0.1 is written as 0.1, where 17
// digits would give 0.10000000000000001.
QString number(double v) { return QString::number(v, 'g', 15); }

// Empty text, text that is no number, and infinite or NaN values leave the field as it was, so the
// value the caller put there acts as the default. A short field drops the fraction: "1.9" gives 1.
template <typename T>
void readNumber(const QString& text, T& field)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        field = T(v);
}

// xs[i] and ys[i] are one point, so both lists must grow and shrink together.
struct Route {
    QVector<double> xs, ys;
};
Route& route()
{
    // Made on first use and kept until the program ends; every route function works on this same
    // object.
    static Route r;
    return r;
}

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

}  // namespace

QString AutoPipingSettingsPath()
{
    return mdlSystemPath::AreaFolder() + QStringLiteral("/PipeAutoSetting.ini");
}

// Number fields with a missing or damaged key keep what the struct came in with, but text fields
// are overwritten by whatever the read returns. Pass a fresh struct if old values must not show
// through.
void ReadWaterAutoPipingSettings(WaterAutoPipingSettings& s)
{
    const QString path = AutoPipingSettingsPath();
    auto v = [&](const char* key) { return mdlIniFile::ReadIniValue(path, kSection, QLatin1String(key)); };
    readNumber(v("HeaderFlg"), s.HeaderFlg);
    readNumber(v("PipeRoot"), s.PipeRoot);
    readNumber(v("WallPipeDist"), s.WallPipeDist);
    readNumber(v("WallPipeDistAdjust"), s.WallPipeDistAdjust);
    readNumber(v("MeterPipeOutLeng"), s.MeterPipeOutLeng);
    readNumber(v("MeterPipeLRLeng"), s.MeterPipeLRLeng);
    readNumber(v("MeterPipeReturnLeng"), s.MeterPipeReturnLeng);
    s.PipeType = v("PipeType");
    readNumber(v("PipeCaliber"), s.PipeCaliber);
    readNumber(v("PipeHeight"), s.PipeHeight);
    s.PartPipeType = v("PartPipeType");
    readNumber(v("PartPipeCaliber"), s.PartPipeCaliber);
    readNumber(v("PartPipeHeight"), s.PartPipeHeight);
    readNumber(v("HeaderType"), s.HeaderType);
    readNumber(v("HeaderRType"), s.HeaderRType);
    readNumber(v("HeaderR"), s.HeaderR);
    s.HeaderPartPipeType = v("HeaderPartPipeType");
    readNumber(v("HeaderPartPipeCaliber"), s.HeaderPartPipeCaliber);
    readNumber(v("HeaderPartPipeHeight"), s.HeaderPartPipeHeight);
    readNumber(v("SettingPartCnt"), s.SettingPartCnt);
    // A damaged count must not size the rows.
    s.SettingPartCnt = std::clamp<short>(s.SettingPartCnt, 0, 9999);
    // One spare row follows the listed ones: a count of 3 gives 4 rows, and the loop below fills
    // only rows 0 to 2.
    s.Rows.resize(s.SettingPartCnt + 1);
    for (int i = 0; i < s.SettingPartCnt; ++i) {
        // A row is one comma-separated value in the field order of AutoPipingPartRow, for example
        // "A,1,HIVP,20,-300,XPEP,16,0". A line with fewer fields leaves the remaining ones of the
        // row untouched. The order must match the list built in WriteWaterAutoPipingSettings.
        const QStringList f = mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("SettingPart%1").arg(i))
                                  .split(QLatin1Char(','));
        AutoPipingPartRow& r = s.Rows[i];
        r.Name = f.value(0);
        if (f.size() > 1) readNumber(f[1], r.FixedOutside);
        if (f.size() > 2) r.PartPipeType = f[2];
        if (f.size() > 3) readNumber(f[3], r.PartPipeCaliber);
        if (f.size() > 4) readNumber(f[4], r.PartPipeHeight);
        if (f.size() > 5) r.HeaderPartPipeType = f[5];
        if (f.size() > 6) readNumber(f[6], r.HeaderPartPipeCaliber);
        if (f.size() > 7) readNumber(f[7], r.HeaderPartPipeHeight);
    }
}

bool WriteWaterAutoPipingSettings(const WaterAutoPipingSettings& s, const QList<QPair<QString, QString>>& extra,
                                  QString* error)
{
    const QString path = AutoPipingSettingsPath();
    // Every key goes into a copy first and the copy replaces the file in one step: a write that
    // fails half way leaves the file as it was.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        if (error)
            *error = QStringLiteral("作業用の一時フォルダを作成できません。");
        return false;
    }
    const QString stage = dir.filePath(QStringLiteral("PipeAutoSetting.ini"));
    // The present file is the base of the copy, so other sections and keys not written here
    // survive. Without a file the copy starts from nothing.
    if (QFileInfo::exists(path)) {
        QByteArray old;
        if (!ptext::readFile(path, old, error) || !ptext::replaceFile(stage, old, error, false))
            return false;
    }
    bool ok = true;
    auto w = [&](const QString& key, const QString& value) {
        // After the first failed write the remaining keys are no longer tried, and ok stays false
        // until it is checked below.
        ok = ok && mdlIniFile::WriteIniValue(stage, kSection, key, value);
    };
    auto wl = [&](const char* key, const QString& value) { w(QLatin1String(key), value); };
    wl("HeaderFlg", QString::number(s.HeaderFlg));
    wl("PipeRoot", QString::number(s.PipeRoot));
    wl("WallPipeDist", number(s.WallPipeDist));
    wl("WallPipeDistAdjust", QString::number(s.WallPipeDistAdjust));
    wl("MeterPipeOutLeng", number(s.MeterPipeOutLeng));
    wl("MeterPipeLRLeng", number(s.MeterPipeLRLeng));
    wl("MeterPipeReturnLeng", number(s.MeterPipeReturnLeng));
    wl("PipeType", s.PipeType);
    wl("PipeCaliber", number(s.PipeCaliber));
    wl("PipeHeight", number(s.PipeHeight));
    wl("PartPipeType", s.PartPipeType);
    wl("PartPipeCaliber", number(s.PartPipeCaliber));
    wl("PartPipeHeight", number(s.PartPipeHeight));
    wl("HeaderType", QString::number(s.HeaderType));
    wl("HeaderRType", QString::number(s.HeaderRType));
    wl("HeaderR", number(s.HeaderR));
    wl("HeaderPartPipeType", s.HeaderPartPipeType);
    wl("HeaderPartPipeCaliber", number(s.HeaderPartPipeCaliber));
    wl("HeaderPartPipeHeight", number(s.HeaderPartPipeHeight));
    wl("SettingPartCnt", QString::number(s.SettingPartCnt));
    // The spare last row is not written: a count of 2 with 3 rows gives SettingPart0 and
    // SettingPart1. Higher numbers from an earlier, longer list stay in the file, but reading
    // stops at the count and ignores them.
    for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i) {
        const AutoPipingPartRow& r = s.Rows[i];
        const QStringList f{r.Name,
                            QString::number(r.FixedOutside),
                            r.PartPipeType,
                            number(r.PartPipeCaliber),
                            number(r.PartPipeHeight),
                            r.HeaderPartPipeType,
                            number(r.HeaderPartPipeCaliber),
                            number(r.HeaderPartPipeHeight)};
        w(QStringLiteral("SettingPart%1").arg(i), f.join(QLatin1Char(',')));
    }
    for (const auto& [key, value] : extra)
        w(key, value);
    QByteArray staged;
    // Checked before the copy is read back, so an incomplete copy cannot replace the settings
    // file.
    if (!ok) {
        if (error)
            *error = QStringLiteral("設定ファイル「%1」に書き込めない値があります。").arg(path);
        return false;
    }
    if (!ptext::readFile(stage, staged, error) || !ptext::replaceFile(path, staged, error))
        return false;
    // The file was replaced without going through the ini calls, so cached values are dropped for
    // the next read to see the new ones.
    psys::clearProfileCache();
    return true;
}

// Writes the defaults only while the HeaderFlg key has no value. The writer stores that key even
// when it is 0, so after one successful run later calls return at once and the user's settings
// stay. If the write fails, the key is still missing and the next call builds the defaults again.
void InitWaterAutoPipingDefaults()
{
    const QString path = AutoPipingSettingsPath();
    if (!mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("HeaderFlg")).isEmpty())
        return;
    QStringList pipes, parts;
    // Names are sorted by the command behind the catalog entry. An entry with a pipe code goes to
    // pipes without its part code being asked, and one with neither code is left out.
    for (const mdlToolboxCatalog::CatalogEntry& e : mdlToolboxCatalog::Catalog(mdlSystemPath::WorkKind())) {
        if (mdlSelmPipe::PipeCodeOfCommand(e.CommandNumber) != 0)
            pipes << e.Name;
        else if (mdlSelmPart::PartCodeOfCommand(e.CommandNumber) != 0)
            parts << e.Name;
    }
    WaterAutoPipingSettings s;
    // When no pipe name matches, the first pipe of the catalog is taken; with no pipes at all the
    // type stays empty.
    s.PipeType = s.PartPipeType = MatchCatalogName(QStringLiteral("HIVP"), int(pipes.size()), pipes);
    s.HeaderPartPipeType = MatchCatalogName(QStringLiteral("XPEP"), int(pipes.size()), pipes);
    s.WallPipeDist = 500;
    s.MeterPipeOutLeng = s.MeterPipeLRLeng = s.MeterPipeReturnLeng = 500;
    s.PipeCaliber = 20;
    s.PipeHeight = -300;
    s.PartPipeCaliber = 20;
    s.PartPipeHeight = -300;
    s.HeaderR = 100;
    s.HeaderPartPipeCaliber = 16;
    s.HeaderPartPipeHeight = 0;
    for (const mdlSystemFile::WaterFixtureGroup& g : mdlSystemFile::PipeAutoCatalog().Water) {
        const QString pipe = MatchCatalogName(g.OutdoorType, int(pipes.size()), pipes);
        const QString header = MatchCatalogName(g.HeaderType, int(pipes.size()), pipes);
        for (const QString& id : g.Identifications) {
            int start = 0;
            // Collects further parts matching the same identification. A hit at index 4 sets next
            // to 5 and the search resumes there; since next is always past start, the loop comes
            // to an end.
            for (;;) {
                int next = 0;
                const QString found = MatchCatalogNameFrom(id, int(parts.size()), parts, start, next);
                if (found.isEmpty() || next == 0)
                    break;
                start = next;
                bool listed = false;
                // A part matched by several groups or identifications gets one row, with the
                // values of the group that came first.
                for (const AutoPipingPartRow& r : s.Rows)
                    listed = listed || r.Name == found;
                mdlToolboxCatalog::CatalogOption o;
                if (listed || !mdlToolboxCatalog::FindCatalogEntry(found, o))
                    continue;
                AutoPipingPartRow r;
                r.Name = found;
                r.FixedOutside = short(g.IndoorOutdoor);
                r.PartPipeType = pipe;
                r.PartPipeCaliber = g.OutdoorDiameter;
                r.PartPipeHeight = g.OutdoorHeight;
                r.HeaderPartPipeType = header;
                r.HeaderPartPipeCaliber = g.HeaderDiameter;
                r.HeaderPartPipeHeight = g.HeaderHeight;
                s.Rows << r;
            }
        }
    }
    // The count is taken before the spare row is added, which keeps the rule of SettingPartCnt + 1
    // entries: 12 parts give 13 rows.
    s.SettingPartCnt = short(s.Rows.size());
    s.Rows << AutoPipingPartRow{};
    WriteWaterAutoPipingSettings(s);
}

// Unlike MatchCatalogNameFrom, this falls back to the first name when nothing matches, and returns
// empty text for an empty list or a count of 0. The value of next, not the text, tells whether
// there was a hit.
QString MatchCatalogName(const QString& wanted, int count, const QStringList& names)
{
    count = std::min(count, int(names.size()));
    if (count <= 0)
        return {};
    int next = 0;
    const QString found = MatchCatalogNameFrom(wanted, count, names, 0, next);
    return next ? found : names.front();
}

// Each tier scans the whole range before the next one starts: equal names, then the wanted text
// followed by a bracket, then the text anywhere, all ignoring case. For "HIVP" in {"HIVP-X",
// "HIVP(20)", "hivp"} the result is "hivp" with next 3; without that last name it is "HIVP(20)"
// with next 2. A next of 0 means no match.
QString MatchCatalogNameFrom(const QString& wanted, int end, const QStringList& names, int start, int& next)
{
    next = 0;
    end = std::min(end, int(names.size()));
    start = std::max(start, 0);
    const QString bracket = wanted + QLatin1Char('(');
    for (int tier = 0; tier < 3; ++tier)
        for (int i = start; i < end; ++i) {
            const QString& n = names[i];
            const bool hit = tier == 0   ? n.compare(wanted, Qt::CaseInsensitive) == 0
                             : tier == 1 ? n.contains(bracket, Qt::CaseInsensitive)
                                         : n.contains(wanted, Qt::CaseInsensitive);
            if (hit) {
                next = i + 1;
                return n;
            }
        }
    return {};
}

// Without continued, or with an empty buffer, the segment starts a new route. Otherwise it is
// joined at whichever of its ends lies within 0.001 of the route's last point, and only the other
// end is added: with the route ending at (10,0), the segment (20,0)-(10,0) adds (20,0). A segment
// touching the last point with neither end leaves the route unchanged.
void AppendRouteSegment(bool continued, double x1, double y1, double x2, double y2)
{
    Route& r = route();
    if (r.xs.isEmpty() || !continued) {
        r.xs = {x1, x2};
        r.ys = {y1, y2};
        return;
    }
    const double lx = r.xs.back(), ly = r.ys.back();
    if (std::fabs(lx - x1) < 0.001 && std::fabs(ly - y1) < 0.001)
        r.xs << x2, r.ys << y2;
    else if (std::fabs(lx - x2) < 0.001 && std::fabs(ly - y2) < 0.001)
        r.xs << x1, r.ys << y1;
}
// The reference shows the live buffer, so a later append, flush or clear changes what the caller
// sees. Copy the list to keep it.
const QVector<double>& RouteXs() { return route().xs; }
const QVector<double>& RouteYs() { return route().ys; }
void ClearRoute() { route() = {}; }

bool FlushWaterRoute(::Plotweaver* control, short kind, const WaterAutoPipingSettings& settings,
                     const QString& partName)
{
    // The route is copied and the buffer emptied before laying, so a failed creation does not leak
    // its points into the next route. Fewer than two points count as success with nothing laid.
    Route r = route();
    ClearRoute();
    if (r.xs.size() < 2)
        return true;
    int count = int(r.xs.size());
    return CreateWaterRoutePipes(control, kind, count, r.xs, r.ys, settings, partName);
}

// Lays a single segment from its own lists; a route being collected in the buffer is not touched.
bool LayWaterRouteSegment(::Plotweaver* control, short kind, double x1, double y1, double x2, double y2,
                          const WaterAutoPipingSettings& settings, const QString& partName)
{
    QVector<double> xs{x1, x2}, ys{y1, y2};
    int count = 2;
    return CreateWaterRoutePipes(control, kind, count, xs, ys, settings, partName);
}

// Both end points are kept, and without a drawing or with fewer than three points nothing changes.
// Otherwise the lists are rebuilt from the first count points, so entries beyond count are lost.
void DropStraightPoints(::Plotweaver* control, int& count, QVector<double>& xs, QVector<double>& ys)
{
    ::Plotweaver* c = use(control);
    if (!c || count < 3)
        return;
    PwDocument& d = c->Doc();
    QVector<double> nx{xs[0]}, ny{ys[0]};
    for (int i = 1; i <= count - 2; ++i) {
        // The angle lies between the vectors from the point to its two neighbours, so straight on
        // is 180: for (0,0), (5,0), (10,0) they are (-5,0) and (5,0), and the middle point goes.
        // Neighbours come from the original lists, even if they were dropped themselves.
        const double a = d.Get2VectAngle(xs[i - 1] - xs[i], ys[i - 1] - ys[i], xs[i + 1] - xs[i], ys[i + 1] - ys[i]);
        if (std::fabs(a) > 179.9)
            continue;
        nx << xs[i], ny << ys[i];
    }
    nx << xs[count - 1], ny << ys[count - 1];
    xs = nx;
    ys = ny;
    count = int(xs.size());
}

// Takes the common values for the kind, lets a part's own row replace them, and lays the pipes.
// The caller's count and lists come back thinned by DropStraightPoints.
bool CreateWaterRoutePipes(::Plotweaver* control, short kind, int& count, QVector<double>& xs, QVector<double>& ys,
                           const WaterAutoPipingSettings& s, const QString& partName)
{
    QString item = kind == 1 ? s.PartPipeType : kind == 2 ? s.HeaderPartPipeType : s.PipeType;
    double dia = kind == 1 ? s.PartPipeCaliber : kind == 2 ? s.HeaderPartPipeCaliber : s.PipeCaliber;
    double height = kind == 1 ? s.PartPipeHeight : kind == 2 ? s.HeaderPartPipeHeight : s.PipeHeight;
    // The main pipe, kind 0, never uses a part row. The first row with the name wins and replaces
    // all three values, including empty or zero ones; there is no mixing with the common settings.
    if (!partName.isEmpty() && kind != 0)
        for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i)
            if (s.Rows[i].Name == partName) {
                const AutoPipingPartRow& r = s.Rows[i];
                item = kind == 1 ? r.PartPipeType : r.HeaderPartPipeType;
                dia = kind == 1 ? r.PartPipeCaliber : r.HeaderPartPipeCaliber;
                height = kind == 1 ? r.PartPipeHeight : r.HeaderPartPipeHeight;
                break;
            }
    mdlToolboxCatalog::CatalogOption o;
    // A pipe item that the catalog does not know lays nothing and still counts as success.
    if (!mdlToolboxCatalog::FindCatalogEntry(item, o))
        return true;
    // The count is cut to the shorter list before the points are indexed.
    count = std::min(count, int(std::min(xs.size(), ys.size())));
    DropStraightPoints(control, count, xs, ys);
    const bool hot = o.Present[13] && o.Text[13] == QLatin1String("1");
    return CreateWaterPipesAlong(control, count, xs, ys, item, dia, height, hot);
}

// The record is built from scratch, so whatever is not set here keeps the defaults of PipeRecord.
bool CreateWaterPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys,
                           const QString& pipeItem, double diameter, double height, bool hotWater)
{
    mdlSelmPipe::PipeRecord rec;
    rec.PipeName = pipeItem;
    rec.Diameter = diameter;
    rec.PipeHeight = height;
    rec.SupplyKind = hotWater ? 1 : 0;
    rec.MainPipeFlag = 0;
    return mdlSelmPipe::LayPipesAlong(control, count, xs, ys, 100, rec);
}

bool TargetOnEdge(::Plotweaver* control, double ax, double ay, double bx, double by, double x, double y)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    double fx = 0, fy = 0;
    // The distance is measured only after GetOnPoint has answered 0, because fx and fy are read
    // from its result.
    return c->Doc().GetOnPoint(ax, ay, bx, by, x, y, fx, fy) == 0 && c->Doc().Get2PDist(fx, fy, x, y) <= 0.001;
}

// The last vertex is taken as a repeat of the first, so n - 1 and 0 are one corner and n must be
// at least 2. With n = 5, forward from 3 to stop 1, the visits are (3,4) and (0,1). Going forward
// the corner is compared as 0, going backward as n - 1; a stopVertex given as the other number is
// not recognised.
OutlineWalk WalkOutlineEdges(int n, bool forward, int startVertex, int stopVertex,
                             const std::function<bool(int, int)>& visit)
{
    int c = startVertex;
    // Bounds the walk when neither the visitor nor the stop vertex ends it.
    for (int guard = 0; guard <= n; ++guard) {
        if (forward && c >= n - 1)
            c = 0;
        if (!forward && c <= 0)
            c = n - 1;
        // After the wrapping above, this catches a negative start going forward or a start of n or
        // more going backward.
        if (c < 0 || c >= n)
            return OutlineWalk::NotReached;
        const int other = forward ? c + 1 : c - 1;
        if (visit(c, other))
            return OutlineWalk::Visited;
        c = other;
        if (forward && c >= n - 1)
            c = 0;
        if (!forward && c <= 0)
            c = n - 1;
        // Tested only after a move, so equal start and stop vertices walk the full round instead
        // of ending at once.
        if (c == stopVertex)
            return OutlineWalk::ReachedStop;
    }
    return OutlineWalk::NotReached;
}

// Collects edges up to the one holding the target, cuts that edge at the target and lays
// everything as main pipe. Points already in the buffer are continued, so the route may begin
// before the outline.
bool WalkOutlineLayWater(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                         bool forward, int startVertex, int stopVertex, double targetX, double targetY,
                         const WaterAutoPipingSettings& settings)
{
    n = std::min(n, int(std::min(xs.size(), ys.size())));
    if (n < 2)
        return false;
    bool laid = false;
    const OutlineWalk w = WalkOutlineEdges(n, forward, startVertex, stopVertex, [&](int c, int other) {
        if (TargetOnEdge(control, xs[c], ys[c], xs[other], ys[other], targetX, targetY)) {
            AppendRouteSegment(true, xs[c], ys[c], targetX, targetY);
            laid = FlushWaterRoute(control, 0, settings, QString());
            return true;
        }
        AppendRouteSegment(true, xs[c], ys[c], xs[other], ys[other]);
        return false;
    });
    // True has two meanings: the pipes were laid up to the target, or the stop vertex came first.
    // In the second case nothing is laid and the edges stay in the buffer for the caller to go on
    // with.
    return w == OutlineWalk::Visited ? laid : w == OutlineWalk::ReachedStop;
}

// Finds the candidate the walk meets first. The direction flag is the reverse of the one in
// WalkOutlineLayWater, and stopVertex comes before startVertex here. When no candidate lies on a
// walked edge, x and y keep their values.
bool FindFirstPointOnOutline(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                             bool backward, int stopVertex, int startVertex, int m, const QVector<double>& cxs,
                             const QVector<double>& cys, double& x, double& y)
{
    ::Plotweaver* pw = use(control);
    n = std::min(n, int(std::min(xs.size(), ys.size())));
    m = std::min(m, int(std::min(cxs.size(), cys.size())));
    if (!pw || n < 2)
        return false;
    const OutlineWalk w = WalkOutlineEdges(n, !backward, startVertex, stopVertex, [&](int c, int other) {
        int best = -1;
        double bestDist = 0;
        for (int k = 0; k < m; ++k) {
            if (!TargetOnEdge(pw, xs[c], ys[c], xs[other], ys[other], cxs[k], cys[k]))
                continue;
            // Measured from the vertex the walk comes from. On the edge (0,0)-(10,0) with
            // candidates (7,0) and (3,0), a forward walk takes (3,0), while a backward one starts
            // at (10,0) and takes (7,0).
            const double dist = pw->Doc().Get2PDist(xs[c], ys[c], cxs[k], cys[k]);
            if (best < 0 || dist < bestDist)
                best = k, bestDist = dist;
        }
        if (best < 0)
            return false;
        x = cxs[best];
        y = cys[best];
        return true;
    });
    return w == OutlineWalk::Visited;
}

// Inserts after the lower of the two indices and returns the new point's index, or -1 when that
// index is outside the list. Indices 2 and 1 put the point at 2, and the old point 2 moves to 3.
short InsertRoutePoint(int& count, QVector<double>& xs, QVector<double>& ys, int index1, int index2, double x,
                       double y)
{
    const int at = std::min(index1, index2);
    count = std::min(count, int(std::min(xs.size(), ys.size())));
    if (at < 0 || at > count - 1)
        return -1;
    // Entries beyond count are cut off first, so that count and both list sizes agree after the
    // insertion.
    xs.resize(count);
    ys.resize(count);
    xs.insert(at + 1, x);
    ys.insert(at + 1, y);
    ++count;
    return short(at + 1);
}

}  // namespace mdlSelmPipeWater
