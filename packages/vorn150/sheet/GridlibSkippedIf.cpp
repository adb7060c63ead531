// A one-line if whose part is a continue ending its line, read skipping ("if i = 1 then
// continue"): the condition is passed over as a skipped value is, nothing looked up or computed,
// then the continue is read as a statement of its own, one step more and a level deeper, and
// still wants a loop around it.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

[[gnu::noinline]] bool TGridCalc::compiledSkippedIfContinue()
{
    if (!skip || operandReady || symtype != symCommand || sympos < 0 || sympos >= text.size() || SDEBUG == 4
        || !symIs("if"))
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    if (pos != u.tokenAt(sympos).end || pos >= n || u.tokenAt(pos).kind == GscToken::LineEnd)
        return false;
    GscSkip k;
    if (!gscParseSkipExpr(u, pos, &TGridCalc::keywordOf, this, k) || !k.ok || k.lists || k.rangeDepth > 0
        || k.lines != 0 || k.spanLines != 0 || k.endPos <= pos || k.endPos >= n
        || nesting + k.nest + 8 > kNestLimit)
        return false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own)
            return false;
    // nothing but the condition's symbols before its "then", all on the if's line
    for (int p = pos; p < k.endPos; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd || t.kind == GscToken::Slash || t.kind == GscToken::Hash)
            return false;
    }
    auto word = [&](const GscToken& t, const char* w) {
        return t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0
            && keywordOf(this, t) == symCommand;
    };
    const GscToken& then = u.tokenAt(k.endPos);
    if (!word(then, "then") || then.end >= n)
        return false;
    const GscToken& cont = u.tokenAt(then.end);
    if (!word(cont, "continue") || cont.end <= then.end)
        return false;
    // the continue ends its line (or the text): no else or comment after it
    if (cont.end < n && u.tokenAt(cont.end).kind != GscToken::LineEnd)
        return false;
    skippedNamesClear(pos, k.endPos);
    // the part: a statement of its own
    countStep();
    if (!inloop)
        error(QStringLiteral("continueがループの中にない"));
    pos = cont.end;
    getsymbol();
    return true;
}
