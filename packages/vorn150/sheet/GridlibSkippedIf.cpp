// A one-line if whose part is a continue ending its line, read skipping ("if i = 1 then
// continue"): the condition is passed over as a skipped value is, nothing looked up or computed,
// then the continue is read as a statement of its own, one step more and a level deeper, and
// still wants a loop around it. A goto there ("if c < 3 then goto top") is read so too: its
// label is looked up all the same, and must be one of this text's, though no jump is made.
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
        || k.lines != 0 || k.spanLines != 0 || k.endPos <= pos || k.endPos >= n)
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
    if (cont.end <= then.end)
        return false;
    auto endsLine = [&](const GscToken& t) { return t.end >= n || u.tokenAt(t.end).kind == GscToken::LineEnd; };
    if (word(cont, "goto")) {
        // the condition stands a level deeper than the if, its groups deeper still; the goto a
        // level deeper: near the limit only where neither fails
        const GscToken& label = u.tokenAt(cont.end);
        if (cont.end >= n || label.end <= cont.end || label.kind != GscToken::Name || !endsLine(label)
            || nesting + k.nest > kNestLimit || nesting + 1 > kNestLimit)
            return false;
        skippedNamesClear(pos, k.endPos);
        countStep();
        const TSymbol* e = getvarFolded(label.sym, label.folded, symOperator);
        if (!e || e->type != symLabel || e->object != text.constData())
            error(QStringLiteral("未定義のラベル"));
        pos = label.end;
        getsymbol();
        pendingEvents(true);
        return true;
    }
    if (nesting + k.nest + 8 > kNestLimit || !word(cont, "continue"))
        return false;
    // the continue ends its line (or the text): no else or comment after it
    if (!endsLine(cont))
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
