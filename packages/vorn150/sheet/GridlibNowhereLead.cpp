// "y = nope & h(,\r\n1)": an assignment whose value starts with a name found nowhere. The reader
// reads the target, the "=" and the name (over line ends, counted) and fails at the name before
// it reads anything after it, so whatever follows it, read or not, is never looked at.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

#include <initializer_list>

[[gnu::noinline]] bool TGridCalc::nowhereLeadsValue()
{
    if (skip || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.type != stName || pos != t.end || t.end >= n || keywordOf(this, t) != 0)
        return false;
    const GscToken& eq = u.tokenAt(t.end);
    if (eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("=") || eq.end <= t.end
        || eq.end >= n)
        return false;
    int p = eq.end, lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        p = u.tokenAt(p).end;
        ++lines;
    }
    if (p >= n)
        return false;
    const GscToken& v = u.tokenAt(p);
    if (v.kind != GscToken::Name || v.type != stName || v.end <= p || keywordOf(this, v) != 0)
        return false;
    // words the reader's operators are read by, whatever the tables say of them
    for (const char* w : {"not", "and", "or", "xor", "mod", "true", "false"})
        if (v.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return false;
    if (getvarFolded(v.sym, v.folded, -1))
        return false;
    TSymbol* e = nullptr;
    if (!plainTarget(t, e))
        return false;
    if (nesting + 1 > kNestLimit)
        return false;
    ownContext();
    if (memberTable(context) != this)
        return false;
    if (!e)
        current.name = symbol; // the target read first, as a name is read
    line += lines;
    undefinedName(v.sym);
    return true;
}

// The target of an assignment whose value the reader holds, read as it reads it: the script's
// own context taken, then the variable e loaded (null: a name found nowhere). False where that
// context's members are not this calculator's.
bool TGridCalc::readHeldTarget(TSymbol* e)
{
    ownContext();
    resolved = nullptr;
    current.name = symbol;
    if (memberTable(context) != this)
        return false;
    if (e) {
        resolved = e;
        loadsym(e);
        current.index = -1;
        symtype = symVariable;
        readprop();
    }
    return true;
}

// An assignment's target read as the reader reads it: a variable holding a plain value, or
// nothing (e null); false where it is anything else, or a Sub would be called for it.
bool TGridCalc::plainTarget(const GscToken& t, TSymbol*& e)
{
    GscName target;
    target.name = t.sym;
    target.folded = t.folded;
    e = bindName(target);
    if (!e && getvarFolded(target.name, target.folded, -1))
        return false;
    return !e
        || (e->type == symVariable && e->valtype != symCellInfo && e->valtype != symStrings && e->valtype != symItem
            && !gridProps.contains(e));
}
