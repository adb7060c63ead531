// Network preparation: classes from attributes, drop sumps and their depths, pipe ends at
// symbols and sumps, mean pipe depths, then the chain and route walks.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace Hiroidasi {

namespace {

bool hasMarker(const QString& remark) { return remark.contains(u'&') || remark.contains(QChar(0x83B0)); }

bool anyOf(const QString& s, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words)
        if (s.contains(QString::fromUtf16(w)))
            return true;
    return false;
}

int sizeOf(const TKIGU& r) { return Utild::datoi(r.size); }

// Truncated distance test of the linking steps.
bool touches(double px, double py, double x, double y, double hit)
{
    // The test is a square, not a circle, and a distance equal to hit misses. Truncation matters
    // only when hit has a fraction: with 10.5 a distance of 10.9 becomes 10 and still links.
    const double dx = std::trunc(std::abs(px - x)), dy = std::trunc(std::abs(py - y));
    return dx < hit && dy < hit;
}

void classify(TKIGU& r, bool pipe)
{
    // The decimal digits of attr are separate codes. 232 gives units 2, tens 3 and hundreds 2, so
    // a pipe gets kfUnits2, kfOutflow and kfLevel2, while a sump gets kfFinal in place of
    // kfOutflow. The hundreds part is not cut to one digit: 1200 gives 12 and sets no level.
    const int units = r.attr % 10;
    const int tens = (r.attr % 100) / 10;
    const int hundreds = r.attr / 100;
    if (pipe) {
        if (tens == 2)
            r.flags |= kfExcluded;
        if (tens == 3)
            r.flags |= kfOutflow;
    } else {
        if (tens == 1)
            r.flags |= kfMarker;
        if (tens == 3)
            r.flags |= kfFinal;
    }
    if (hundreds == 2)
        r.flags |= kfLevel2;
    if (units == 2)
        r.flags |= kfUnits2;
    if (units == 3)
        r.flags |= kfUnits3;
}

int clampInt(long long v)
{
    return int(std::max<long long>(std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), v)));
}

} // namespace

// Later rules overwrite earlier ones, so their order is the priority: part name, type in the name,
// code in the remark, 副管, and last the two conditions that cancel the drop. A second remark field
// of "D-3" ends as 13 unless one of the last three rules applies. The result is also stored in
// dropKind.
int masuDropKind(int i)
{
    if (!sumps().has(i))
        return 0;
    TKIGU& m = sumps().recs[i];
    int kind = 0;
    if (anyOf(m.partName, {u"DR", u"ＤＲ", u"ドロップ", u"ﾄﾞﾛｯﾌﾟ", u"グリ－ス", u"ｸﾞﾘ-ｽ"})) {
        kind = 1;
        static const char16_t* types[] = {u"1型", u"2型", u"3型", u"4型", u"5型", u"6型"};
        for (int t = 0; t < 6; ++t)
            if (m.name.contains(QString::fromUtf16(types[t])))
                kind = 11 + t;
    }
    const QString code = Utild::d_col(m.remark, 1, u';', QString()).remove(u'"');
    if (code == QStringLiteral("DR"))
        kind = 1;
    for (int t = 1; t <= 6; ++t)
        if (code == QStringLiteral("D-") + QString::number(t))
            kind = 10 + t;
    if (m.partName.contains(QStringLiteral("副管")) || m.title.contains(QStringLiteral("副管")))
        kind = 10;
    if (m.flags & kfFinal)
        kind = 0;
    if (PRM.meminis && Utild::datoi(PRM.meminis->getconst(QStringLiteral("Dparamet"), QStringLiteral("MasuBukaDrop"))) == 1)
        kind = 0;
    m.dropKind = kind;
    return kind;
}

void masuDepthSet(int i)
{
    if (!sumps().has(i))
        return;
    // Kinds 10 to 16 are calculated like an ordinary sump. With digDepth 800, drop1 100, seal 50
    // and sediment 150, kind 1 gives out 1100 and in 800; the other branch gives out 600 and in
    // 500.
    const bool drop = masuDropKind(i) == 1;
    TKIGU& m = sumps().recs[i];
    // Widened so that the sums are made in 64 bits before clampInt limits them.
    const long long dig = m.digDepth;
    if (drop) {
        m.depthOut = clampInt(dig + m.drop1 + m.seal + m.sediment);
        m.depthIn = m.digDepth;
    } else {
        m.depthOut = clampInt(dig - m.seal - m.sediment);
        m.depthIn = clampInt((long long)m.depthOut - m.drop1);
    }
}

void hiroiInit()
{
    // These calls come first because the loops below use the hit distances and dropDepthOption,
    // and masuDropKind reads meminis, which hiroiParamRead may reload.
    hiroiHitDistances();
    hiroiParamRead();
    hiroiCodeSettings();

    KiguTable& P = pipes();
    KiguTable& K = symbols();
    KiguTable& M = sumps();
    KiguTable& R = risers();
    for (int i = 0; i < P.count; ++i) {
        TKIGU& p = P.recs[i];
        if (hasMarker(p.remark))
            p.flags |= kfMarker;
        classify(p, true);
    }
    for (int i = 0; i < M.count; ++i) {
        // The flags must be set before the depths, since kfFinal cancels the drop kind.
        classify(M.recs[i], false);
        masuDepthSet(i);   // sets dropKind through masuDropKind
    }
    for (int i = 0; i < R.count; ++i)
        if (hasMarker(R.recs[i].remark))
            R.recs[i].flags |= kfMarker;

    for (int k = 0; k < K.count; ++k) {
        TKIGU& s = K.recs[k];
        for (int i = 0; i < P.count; ++i) {
            const TKIGU& p = P.recs[i];
            if (!touches(p.x1, p.y1, s.x, s.y, PRM.KIGOHIT) && !touches(p.x2, p.y2, s.x, s.y, PRM.KIGOHIT))
                continue;
            // The first two touching pipes are kept, the smaller in joinPipe1, and outPipe takes
            // the largest of all touching ones. Sizes 100, 50 and 75 in table order give joinPipe1
            // the 50, joinPipe2 the 100 and outPipe the 100. On equal sizes the earlier pipe
            // stays.
            if (s.joinPipe1 == -1)
                s.joinPipe1 = i;
            else if (s.joinPipe2 == -1)
                s.joinPipe2 = i;
            if (s.joinPipe1 >= 0 && s.joinPipe2 >= 0 && sizeOf(P.at(s.joinPipe2)) < sizeOf(P.at(s.joinPipe1)))
                std::swap(s.joinPipe1, s.joinPipe2);
            if (s.outPipe == -1 || sizeOf(p) > sizeOf(P.at(s.outPipe)))
                s.outPipe = i;
        }
    }

    const TSettings& set = settings();
    for (int i = 0; i < P.count; ++i) {
        TKIGU& p = P.recs[i];
        if (p.next > 0 || p.prev > 0)
            continue;
        for (int k = 0; k < K.count; ++k) {
            // A touch within KANHIT replaces the outPipe chosen by size above. The loop does not
            // stop at a match, so the last touching symbol is the one the pipe keeps.
            if (touches(p.x1, p.y1, K.recs[k].x, K.recs[k].y, PRM.KANHIT)) {
                p.startKigo = k;
                K.recs[k].outPipe = i;
            }
            if (touches(p.x2, p.y2, K.recs[k].x, K.recs[k].y, PRM.KANHIT)) {
                p.endKigo = k;
                K.recs[k].outPipe = i;
            }
        }
        for (int m = 0; m < M.count; ++m) {
            if (touches(p.x1, p.y1, M.recs[m].x, M.recs[m].y, PRM.MASUHIT))
                p.startMasu = m;
            if (touches(p.x2, p.y2, M.recs[m].x, M.recs[m].y, PRM.MASUHIT))
                p.endMasu = m;
        }
        if (p.startMasu < 0 || p.endMasu < 0)
            continue;
        // The sump with the higher invertLow becomes the start. Only the indexes change places, so
        // startMasu may lie at the x2, y2 end.
        if (M.recs[p.startMasu].invertLow < M.recs[p.endMasu].invertLow)
            std::swap(p.startMasu, p.endMasu);
        const TKIGU& up = M.recs[p.startMasu];
        long long out = up.depthOut;
        if (set.dropDepthOption == 0
            && anyOf(up.partName, {u"DR", u"ﾄﾞﾛｯﾌﾟ", u"グリース", u"ｸﾞﾘｰｽ", u"グリ－ス", u"ｸﾞﾘ-ｽ"}))
            out = up.depthIn;
        const long long in = M.recs[p.endMasu].depthIn;
        p.digDepth = clampInt((long long)Util::round2(double((out + in) / 2), 1));
    }

    // Both walks start from links set above, so they cannot move before the pipe loop.
    for (int k = 0; k < K.count; ++k)
        if (!(K.recs[k].flags & kfOmitted))
            kigoChainTag(K.recs[k].outPipe, K.recs[k].outPipe, k);
    for (int i = 0; i < P.count; ++i)
        if (!(P.recs[i].flags & kfOmitted))
            kanChainMerge(i, i);

    LOGADD(209, QStringLiteral("syokika"));
    if (LOGLEVEL > 0) {
        for (int i = 0; i < P.count; ++i) {
            const TKIGU& p = P.recs[i];
            LOGADD(209, QStringLiteral("%2d r%2d n%3d p%3d %08x %03d %2d-%2d %s %d len %.0f %.0f"), i, p.route,
                         p.next, p.prev, (long long)p.flags, p.attr, p.startMasu, p.endMasu, p.name, 0, p.length,
                         p.length2);
        }
        for (int k = 0; k < K.count; ++k)
            LOGADD(209, QStringLiteral("%s %d"), K.recs[k].name, K.recs[k].outPipe);
    }
    masuWalkAll();
}

} // namespace Hiroidasi
