// An assignment's value led by a sign whose operand stands on a later line.
#include "Gridlib.h"
#include "GridlibCode.h"

int TGridCalc::signsOverLinesAt(int at)
{
    // a sign at at, line ends, then another sign: how many line ends, or 0
    GscUnit& u = unit();
    const int n = int(text.size());
    auto signAt = [&u, n](int p) {
        if (p >= n)
            return -1;
        const GscToken& s = u.tokenAt(p);
        const bool is = s.kind == GscToken::Other && s.type == stOperator
                        && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+"));
        return is && s.end > p ? s.end : -1;
    };
    int p = signAt(at);
    if (p < 0)
        return 0;
    int lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        ++lines;
        p = u.tokenAt(p).end;
    }
    return signAt(p) < 0 ? 0 : lines;
}

bool TGridCalc::signOverLinesAfterEquals()
{
    // "y = -\r\n-1": the sign's operand is read past the line ends, and a sign is none, so the
    // value fails there on that line before anything is computed
    if (skip || operandReady || sympos < 0 || sympos >= text.size() || pos >= text.size())
        return false;
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.type != stName || t.end != pos || keywordOf(this, t) != 0)
        return false;
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    const int lines = signsOverLinesAt(eq.end);
    if (lines == 0)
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
