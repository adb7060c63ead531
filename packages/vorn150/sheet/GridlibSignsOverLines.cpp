// An assignment's value led by a sign whose operand stands on a later line.
#include "Gridlib.h"
#include "GridlibCode.h"

bool TGridCalc::signOverLinesAfterEquals()
{
    // "y = -\r\n-1": the sign's operand is read past the line ends, and a sign is none, so the
    // value fails there on that line before anything is computed
    if (skip || operandReady || sympos < 0 || sympos >= text.size() || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.type != stName || t.end != pos || keywordOf(this, t) != 0)
        return false;
    auto signAt = [&u, n](int at) {
        if (at >= n)
            return -1;
        const GscToken& s = u.tokenAt(at);
        const bool is = s.kind == GscToken::Other && s.type == stOperator
                        && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+"));
        return is && s.end > at ? s.end : -1;
    };
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    int p = signAt(eq.end);
    if (p < 0)
        return false;
    int lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        ++lines;
        p = u.tokenAt(p).end;
    }
    if (lines == 0 || signAt(p) < 0)
        return false;
    GscName target;
    target.name = t.sym;
    target.folded = t.folded;
    TSymbol* e = bindName(target);
    if (!e && getvarFolded(target.name, target.folded, -1))
        return false;
    // a variable's name reads nothing that fails; the value's expression stands one deeper
    if (e && (e->type != symVariable || gridProps.contains(e) || e->valtype == symCellInfo || e->valtype == symStrings
              || e->valtype == symItem))
        return false;
    if (nesting + 1 > kNestLimit)
        return false;
    ownContext();
    if (!e)
        current.name = symbol; // the target read first, as a name is read
    readerOnBody();
    line += lines;
    error(QStringLiteral("式の構文エラー"));
}
