// A return whose value goes on past its line with calls in it ("return g(1) & t() &\r\np",
// "return then\r\n& t() * LEN"): no compiled form takes the statement whole, but the word itself
// reads nothing more than the reader's return does. It is read here as the reader reads it, and
// the value then as a statement of its own, which goes through the compiled forms first (and to
// the reader only where none of them takes it).
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

namespace {

bool opToken(const GscToken& t)
{
    return t.kind == GscToken::Other && t.type == stOperator && !t.sym.isEmpty();
}

bool openToken(const GscToken& t)
{
    return t.kind == GscToken::Other && t.type == stDelimiter
        && (t.sym == QLatin1String("(") || t.sym == QLatin1String(","));
}

} // namespace

[[gnu::noinline]] bool TGridCalc::compiledReturnOverLines()
{
    if (skip || SDEBUG == 4 || (symtype != symCommand && symtype != symBlockEnd) || sympos < 0 || sympos >= text.size() || !symIs("return"))
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    if (pos != u.tokenAt(sympos).end || pos >= n || nextreturn())
        return false;
    // the lines the value is read over: each ending with an operator, a "(" or a ",", or the
    // next one led by an operator; a call (a name and its "(") among them
    bool called = false, over = false;
    int p = pos, lines = 0;
    const GscToken* last = nullptr;
    while (p < n && lines < 8) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return false;
        if (t.kind == GscToken::LineEnd) {
            int q = t.end;
            while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
                q = u.tokenAt(q).end;
            const bool goesOn = (last && (opToken(*last) || openToken(*last))) || (q < n && opToken(u.tokenAt(q)));
            if (!goesOn || q >= n)
                break;
            over = true;
            ++lines;
            last = nullptr;
            p = q;
            continue;
        }
        if (t.kind == GscToken::Name && t.end < n && text.at(t.end) == QLatin1Char('('))
            called = true;
        last = &t;
        p = t.end;
    }
    if (!over || !called)
        return false;
    returnValueRead();
    return true;
}
