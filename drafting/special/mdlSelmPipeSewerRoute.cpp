#include "mdlSelmPipeSewerRoute.h"
#include "mdlSelmHidePipe.h"
#include "mdlSelmPipe.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

using mdlSelmPart::PartRecord;

namespace mdlSelmPipeSewer {

namespace {

const QString kSection = QStringLiteral("排水自動配管設定");

QString number(double v) { return QString::number(v, 'g', 15); }

template <typename T>
void readNumber(const QString& text, T& field)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(v))
        field = T(v);
}

struct Route {
    QVector<double> xs, ys;
};
Route& route()
{
    static Route r;
    return r;
}

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

const SewerPipingSet& setOf(const SewerAutoPipingSettings& s, short flag) { return flag ? s.Rain : s.Drain; }

// The set's keys in file order, each with its field.
template <typename F>
void eachSetKey(SewerPipingSet& p, F f)
{
    f("PipeRoot", &p.PipeRoot, nullptr, nullptr);
    f("WallPipeDist", nullptr, &p.WallPipeDist, nullptr);
    f("WallPipeDistAdjust", &p.WallPipeDistAdjust, nullptr, nullptr);
    f("StartSumpDepth", nullptr, &p.StartSumpDepth, nullptr);
    f("StartSumpMudStore", nullptr, &p.StartSumpMudStore, nullptr);
    f("LastSumpSpecailName", nullptr, nullptr, &p.LastSumpSpecailName);
    f("LastSumpCaliber", nullptr, &p.LastSumpCaliber, nullptr);
    f("LastSumpDist", nullptr, &p.LastSumpDist, nullptr);
    f("LastSumpVect", &p.LastSumpVect, nullptr, nullptr);
    f("PipeType", nullptr, nullptr, &p.PipeType);
    f("PipeCaliber", nullptr, &p.PipeCaliber, nullptr);
    f("PipeHeight", nullptr, &p.PipeHeight, nullptr);
    f("PipeSlope", nullptr, &p.PipeSlope, nullptr);
    f("PartPipeType", nullptr, nullptr, &p.PartPipeType);
    f("PartPipeCaliber", nullptr, &p.PartPipeCaliber, nullptr);
    f("PartPipeHeightOut", nullptr, &p.PartPipeHeightOut, nullptr);
    f("PartPipeHeightIn", nullptr, &p.PartPipeHeightIn, nullptr);
    f("SumpNameConer", nullptr, nullptr, &p.SumpNameConer);
    f("SumpNameEachT", nullptr, nullptr, &p.SumpNameEachT);
    f("SumpNameSideT", nullptr, nullptr, &p.SumpNameSideT);
    f("SumpCaliber", nullptr, &p.SumpCaliber, nullptr);
}

}  // namespace

void ReadSewerAutoPipingSettings(SewerAutoPipingSettings& s)
{
    const QString path = mdlSelmPipeWater::AutoPipingSettingsPath();
    auto v = [&](const QString& key) { return mdlIniFile::ReadIniValue(path, kSection, key); };
    readNumber(v(QStringLiteral("DrainType")), s.DrainType);
    for (int k = 0; k < 2; ++k) {
        const QString prefix = k == 0 ? QStringLiteral("Drain_") : QStringLiteral("Rain_");
        eachSetKey(k == 0 ? s.Drain : s.Rain, [&](const char* key, short* i, double* d, QString* t) {
            const QString text = v(prefix + QLatin1String(key));
            if (i)
                readNumber(text, *i);
            else if (d)
                readNumber(text, *d);
            else
                *t = text;
        });
    }
    readNumber(v(QStringLiteral("SettingPartCnt")), s.SettingPartCnt);
    s.SettingPartCnt = std::clamp<short>(s.SettingPartCnt, 0, 9999);
    s.Rows.resize(s.SettingPartCnt + 1);
    for (int i = 0; i < s.SettingPartCnt; ++i) {
        const QStringList f = v(QStringLiteral("SettingPart%1").arg(i)).split(QLatin1Char(','));
        SewerAutoPipingPartRow& r = s.Rows[i];
        r.Name = f.value(0);
        if (f.size() > 1) r.SumpNameA = f[1];
        if (f.size() > 2) r.SumpNameB = f[2];
        if (f.size() > 3) r.PartPipeType = f[3];
        if (f.size() > 4) readNumber(f[4], r.PartPipeCaliber);
        if (f.size() > 5) readNumber(f[5], r.PartPipeHeightOut);
        if (f.size() > 6) readNumber(f[6], r.PartPipeHeightIn);
    }
}

void WriteSewerAutoPipingSettings(const SewerAutoPipingSettings& settings)
{
    SewerAutoPipingSettings s = settings;
    const QString path = mdlSelmPipeWater::AutoPipingSettingsPath();
    auto w = [&](const QString& key, const QString& value) { mdlIniFile::WriteIniValue(path, kSection, key, value); };
    w(QStringLiteral("DrainType"), QString::number(s.DrainType));
    for (int k = 0; k < 2; ++k) {
        const QString prefix = k == 0 ? QStringLiteral("Drain_") : QStringLiteral("Rain_");
        eachSetKey(k == 0 ? s.Drain : s.Rain, [&](const char* key, short* i, double* d, QString* t) {
            w(prefix + QLatin1String(key), i ? QString::number(*i) : d ? number(*d) : *t);
        });
    }
    w(QStringLiteral("SettingPartCnt"), QString::number(s.SettingPartCnt));
    for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i) {
        const SewerAutoPipingPartRow& r = s.Rows[i];
        w(QStringLiteral("SettingPart%1").arg(i),
          QStringList{r.Name, r.SumpNameA, r.SumpNameB, r.PartPipeType, number(r.PartPipeCaliber),
                      number(r.PartPipeHeightOut), number(r.PartPipeHeightIn)}
              .join(QLatin1Char(',')));
    }
}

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
const QVector<double>& RouteXs() { return route().xs; }
void ClearRoute() { route() = {}; }

bool FlushSewerRoute(::Plotweaver* control, short kind, short setFlag, const SewerAutoPipingSettings& settings,
                     short routeNo, const QString& partName)
{
    Route r = route();
    ClearRoute();
    if (r.xs.size() < 2)
        return true;
    int count = int(r.xs.size());
    return CreateSewerRoutePipes(control, kind, setFlag, count, r.xs, r.ys, settings, routeNo, partName);
}

bool LaySewerRouteSegment(::Plotweaver* control, short kind, short setFlag, double x1, double y1, double x2,
                          double y2, const SewerAutoPipingSettings& settings, short routeNo, const QString& partName)
{
    QVector<double> xs{x1, x2}, ys{y1, y2};
    int count = 2;
    return CreateSewerRoutePipes(control, kind, setFlag, count, xs, ys, settings, routeNo, partName);
}

bool CreateSewerRoutePipes(::Plotweaver* control, short kind, short setFlag, int& count, QVector<double>& xs,
                           QVector<double>& ys, const SewerAutoPipingSettings& s, short routeNo,
                           const QString& partName)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const SewerPipingSet& set = setOf(s, setFlag);
    QString item = kind == 0 ? set.PipeType : set.PartPipeType;
    double dia = kind == 0 ? set.PipeCaliber : set.PartPipeCaliber;
    double height = kind == 0 ? set.PipeHeight : kind == 1 ? set.PartPipeHeightOut : set.PartPipeHeightIn;
    const double slope = kind == 0 ? set.PipeSlope : 0;
    if (kind != 0 && !partName.isEmpty())
        for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i)
            if (s.Rows[i].Name == partName) {
                item = s.Rows[i].PartPipeType;
                dia = s.Rows[i].PartPipeCaliber;
                height = kind == 1 ? s.Rows[i].PartPipeHeightOut : s.Rows[i].PartPipeHeightIn;
                break;
            }
    count = std::min(count, int(std::min(xs.size(), ys.size())));
    mdlSelmPipeWater::DropStraightPoints(c, count, xs, ys);
    if (!CreateSewerPipesAlong(c, count, xs, ys, kind, setFlag, routeNo, item, dia, height, slope))
        return false;
    if (kind != 0)
        return true;
    PwDocument& d = c->Doc();
    for (int i = 1; i <= count - 2; ++i) {
        const double a = std::fabs(
            d.Get2VectAngle(xs[i - 1] - xs[i], ys[i - 1] - ys[i], xs[i + 1] - xs[i], ys[i + 1] - ys[i]));
        if (a > 0.1 && a < 179.9 && !PlaceSewerRouteSump(c, 2, setFlag, xs[i], ys[i], s, partName))
            return false;
    }
    return true;
}

bool CreateSewerPipesAlong(::Plotweaver* control, int count, const QVector<double>& xs, const QVector<double>& ys,
                           short kind, short setFlag, short routeNo, const QString& pipeItem, double diameter,
                           double height, double slope)
{
    mdlSelmPipe::PipeRecord rec;
    rec.PipeName = pipeItem;
    rec.Diameter = diameter;
    rec.PipeHeight = height;
    rec.SewerKind = setFlag ? 1 : 0;
    rec.RouteNo = routeNo;
    rec.Slope = slope;
    rec.SupplyKind = 0;
    rec.EndPointsFlag = kind == 0 ? 1 : 0;
    return mdlSelmPipe::LayPipesAlong(control, count, xs, ys, kind == 0 ? 300 : 310, rec);
}

bool InitSumpRecordFromCatalog(const QString& item, short code, PartRecord& rec)
{
    mdlToolboxCatalog::CatalogOption o;
    if (!mdlToolboxCatalog::FindCatalogEntry(item, o))
        return false;
    auto has = [&](int i) { return i < mdlToolboxCatalog::kCatalogOptions && o.Present[size_t(i)] == 1; };
    auto text = [&](int i) { return has(i) ? o.Text[size_t(i)] : QString(); };
    auto numeric = [&](int i, double& v) {
        bool ok = false;
        v = has(i) ? o.Text[size_t(i)].trimmed().toDouble(&ok) : 0;
        return ok && std::isfinite(v);
    };
    auto number = [&](int i, double fallback) {
        double v = 0;
        return numeric(i, v) ? v : fallback;
    };
    QString name = text(0);
    if (code == 420) {
        name = QStringLiteral("[[雨樋]]");
    } else {
        mdlSelmPart::Definition def;
        if (!mdlSelmPart::LoadPartDefinition(code, name, def, true))
            return true;
    }
    rec.PartName = rec.DisplayName = name;
    rec.PutKind = short(number(1, 0));
    double h = 0;
    if (numeric(2, h)) {
        const double tens = mdlNumber::RoundByMode(-1, 1, h);
        rec.Height = std::fabs(tens - h) < 2 ? tens : h;
    }
    rec.SupplyKind = short(number(13, rec.SupplyKind));
    rec.Diameter = number(3, 0);
    rec.SewerKind = rec.SumpSewerKind = number(4, 0) != 0 ? 1 : 0;
    if (code == 400) {
        rec.SumpDiameter = number(3, 300);
        rec.SumpKind = short(number(7, 0));
        rec.SumpDepth = number(8, 300);
        rec.SealDepth = number(9, 0);
        rec.DropStep = rec.DropStep2 = number(10, 0);
        rec.MudDepth = number(11, 0);
    }
    if (has(14)) rec.CatPartName = text(14);
    if (has(15)) rec.TallyName = text(15);
    if (has(17)) rec.IdentName = text(17);
    if (has(18)) rec.KindName = mdlToolboxCatalog::PickSumpKindCode(0, text(18));
    return true;
}

bool PlaceSewerRouteSump(::Plotweaver* control, short mode, short setFlag, double x, double y,
                         const SewerAutoPipingSettings& s, const QString& partName, QString* groupName)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const SewerPipingSet& set = setOf(s, setFlag);
    QString item;
    switch (mode) {
    case 0:
    case 1:
        for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i)
            if (s.Rows[i].Name == partName) {
                item = mode == 0 ? s.Rows[i].SumpNameA : s.Rows[i].SumpNameB;
                break;
            }
        break;
    case 2: item = set.SumpNameConer; break;
    case 3: item = set.SumpNameEachT; break;
    case 4: item = set.SumpNameSideT; break;
    case 5: item = set.LastSumpSpecailName; break;
    default: break;
    }
    if (item.isEmpty())
        return true;
    PartRecord rec;
    InitSumpRecordFromCatalog(item, 400, rec);
    rec.Scale = 1;
    rec.SumpKind = mode == 0 ? 0 : 1;
    rec.SumpDiameter = mode == 5 ? set.LastSumpCaliber : set.SumpCaliber;
    rec.SumpDepth = mode == 0 ? set.StartSumpDepth : 300;
    for (const auto& ratio : mdlWorkFile::Current().Sump.Ratios)
        if (std::fabs(ratio.first - rec.SumpDiameter) <= 0.01) {
            rec.Scale = ratio.second;
            break;
        }
    short code = 400;
    QString g;
    int count = 0;
    std::vector<int> elms;
    if (!mdlSelmPart::CreatePartElement(rec, code, x, y, c, g, count, elms, 0, rec.Scale) ||
        !mdlSelmPart::WritePartGroup(g, code, rec, c))
        return false;
    PwDocument& d = c->Doc();
    const PwElements members = d.ElementsOfGroup(g);
    for (int i = 0; i < members.Count(); ++i)
        members.Item(i).Visible(true);
    mdlSelmHidePipe::RefreshGroupHiddenPipe(c, g, false);
    if (groupName)
        *groupName = g;
    return true;
}

double MeasureOutlineDistance(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                              bool forward, int startVertex, int stopVertex, double targetX, double targetY)
{
    ::Plotweaver* pw = use(control);
    n = std::min(n, int(std::min(xs.size(), ys.size())));
    double sum = 0;
    if (!pw || n < 2)
        return sum;
    PwDocument& d = pw->Doc();
    mdlSelmPipeWater::WalkOutlineEdges(n, forward, startVertex, stopVertex, [&](int c, int other) {
        if (mdlSelmPipeWater::TargetOnEdge(pw, xs[c], ys[c], xs[other], ys[other], targetX, targetY)) {
            sum += d.Get2PDist(xs[c], ys[c], targetX, targetY);
            return true;
        }
        sum += d.Get2PDist(xs[c], ys[c], xs[other], ys[other]);
        return false;
    });
    return sum;
}

bool WalkOutlineLaySewer(::Plotweaver* control, int n, const QVector<double>& xs, const QVector<double>& ys,
                         bool forward, int startVertex, int stopVertex, double targetX, double targetY,
                         short routeNo, const SewerAutoPipingSettings& settings, bool hasBreak, double breakX,
                         double breakY)
{
    n = std::min(n, int(std::min(xs.size(), ys.size())));
    if (n < 2)
        return false;
    short flag = settings.DrainType == 1 ? 1 : 0;
    bool laid = false;
    using mdlSelmPipeWater::OutlineWalk;
    const OutlineWalk w = mdlSelmPipeWater::WalkOutlineEdges(n, forward, startVertex, stopVertex, [&](int c, int other) {
        double fromX = xs[c], fromY = ys[c];
        if (hasBreak && mdlSelmPipeWater::TargetOnEdge(control, fromX, fromY, xs[other], ys[other], breakX, breakY)) {
            AppendRouteSegment(true, fromX, fromY, breakX, breakY);
            if (!FlushSewerRoute(control, 0, flag, settings, routeNo, QString()))
                return true;
            flag = 1;
            hasBreak = false;
            fromX = breakX, fromY = breakY;
        }
        if (mdlSelmPipeWater::TargetOnEdge(control, fromX, fromY, xs[other], ys[other], targetX, targetY)) {
            AppendRouteSegment(true, fromX, fromY, targetX, targetY);
            laid = FlushSewerRoute(control, 0, flag, settings, routeNo, QString());
            return true;
        }
        AppendRouteSegment(true, fromX, fromY, xs[other], ys[other]);
        return false;
    });
    return w == OutlineWalk::Visited ? laid : w == OutlineWalk::ReachedStop;
}

bool FindFirstPointOnOutlineByKind(::Plotweaver* control, int n, const QVector<double>& xs,
                                   const QVector<double>& ys, bool backward, int stopVertex, int startVertex, int m,
                                   const QVector<short>& kinds, const QVector<double>& cxs,
                                   const QVector<double>& cys, double& x, double& y, bool& hasSecond, double& x2,
                                   double& y2)
{
    hasSecond = false;
    ::Plotweaver* pw = use(control);
    n = std::min(n, int(std::min(xs.size(), ys.size())));
    m = std::min({m, int(cxs.size()), int(cys.size()), int(kinds.size())});
    if (!pw || n < 2)
        return false;
    PwDocument& d = pw->Doc();
    bool found = false;
    mdlSelmPipeWater::WalkOutlineEdges(n, !backward, startVertex, stopVertex, [&](int c, int other) {
        QVector<int> on;
        for (int k = 0; k < m; ++k)
            if (mdlSelmPipeWater::TargetOnEdge(pw, xs[c], ys[c], xs[other], ys[other], cxs[k], cys[k]))
                on << k;
        if (on.isEmpty())
            return false;
        auto dist = [&](int k) { return d.Get2PDist(xs[c], ys[c], cxs[k], cys[k]); };
        if (!found) {
            int best = on[0];
            for (int k : on)
                if (dist(k) < dist(best))
                    best = k;
            x = cxs[best], y = cys[best];
            found = true;
            if (kinds[best] != 1)
                return true;
        }
        // Farthest first: the first sewage candidate in that order is the second point.
        std::stable_sort(on.begin(), on.end(), [&](int a, int b) { return dist(a) > dist(b); });
        for (int k : on)
            if (kinds[k] == 0) {
                x2 = cxs[k], y2 = cys[k];
                hasSecond = true;
                return true;
            }
        return false;
    });
    return found;
}

}  // namespace mdlSelmPipeSewer
