/*
 * Carries one pattern phase along a whole polyline, so a dash cut by a vertex goes on along the
 * next piece instead of starting again. The callbacks fire in path order, and an empty one is
 * skipped.
 */
#include "PwLineWalk.h"

#include <QLineF>
#include <cmath>

bool pwWalkPattern(const QPolygonF& pts, const std::vector<double>& pat, const PwPatternWalk& cb, long maxSteps)
{
    const int n = int(pat.size());
    if (n == 0 || pts.size() < 2)
        return true;
    double period = 0;
    for (double v : pat)
        period += std::abs(v);
    // Negated so that NaN fails too; a pattern of zeros would never use up any length.
    if (!(period > 0) || !std::isfinite(period))
        return false;
    int seg = 0;
    long steps = 0;
    double segLeft = std::abs(pat[0]);
    bool segStarted = false;
    QPointF a = pts[0];
    for (int i = 0; i + 1 < pts.size(); ++i) {
        const QPointF b = pts[i + 1];
        double len = QLineF(a, b).length();
        if (!(len > 0)) {
            a = b;
            continue;
        }
        const QPointF dir = (b - a) / len;
        QPointF cur = a;
        while (len > 0) {
            if (!segStarted) {
                if (cb.segmentStart)
                    cb.segmentStart(seg, cur, dir);
                if (pat[seg] == 0 && cb.dot)
                    cb.dot(cur, dir);
                segStarted = true;
            }
            const double step = std::min(len, segLeft);
            // The last piece ends exactly on the vertex so pieces meet end to end.
            const QPointF next = step >= len ? b : cur + dir * step;
            if (pat[seg] > 0 && step > 0 && cb.dash)
                cb.dash(cur, next);
            cur = next;
            len -= step;
            segLeft -= step;
            // Rounding can leave a sliver of a segment, so up to 1e-9 counts as used up. A zero
            // pitch starts with segLeft 0 and passes here after a step of 0, taking no length from
            // the line.
            if (segLeft <= 1e-9) {
                seg = (seg + 1) % n;
                segLeft = std::abs(pat[seg]);
                segStarted = false;
                if (++steps > maxSteps)
                    return false;
            }
        }
        a = b;
    }
    return true;
}
