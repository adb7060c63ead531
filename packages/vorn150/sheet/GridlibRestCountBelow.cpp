// "$[2, 1] + $[1, 2, 3] -\r\nc" read skipping, the leading range put as the literal 0: the rest
// goes on over line ends after an operator, and a later range of a wrong count closes before
// the first of them. Reading fails at that range's "]" whatever follows, on the statement's own
// first line, so no line end is counted before the failure. Anything else is left to the other
// readings.
#include "Gridlib.h"
#include "GridlibCode.h"

bool gscParseRestCountFailsAbove(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    if (!gscParseRangedSpanSkipExpr(unit, pos, keywordOf, calc, k, false) || !k.ok || k.lists || k.lines != 0
        || k.spanLines <= 0 || k.openLines >= 0 || k.rangeDepth == 0
        || k.spanLines != gscLinesTo(unit, unit.tokenAt(pos).end, k.endPos))
        return k.ok = false;
    // the first range of a wrong count, in the order the ranges close
    std::size_t failAt = 0;
    bool fails = false;
    for (const GscSkipStep& ks : k.steps) {
        if (ks.kind != GscSkipStep::RangeClose)
            continue;
        if (ks.lit != 2 && ks.lit != 4) {
            fails = true;
            break;
        }
        ++failAt;
    }
    if (!fails)
        return k.ok = false;
    std::size_t closes = 0;
    for (int p = pos; p < k.endPos;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd || t.kind == GscToken::Hash || t.kind == GscToken::Slash)
            return k.ok = false;
        if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("]") && closes++ == failAt)
            return true;
        p = t.end;
    }
    return k.ok = false;
}
