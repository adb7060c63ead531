// "w(1, c, - -1)", "x = w('a',\r\n- -1)": a name's list whose arguments before a sign after a sign
// are single literals or names, line ends between them. Reading the list, the reader takes the
// arguments before it one by one, then fails at the second sign, whatever follows.
#include "Gridlib.h"
#include "GridlibCode.h"

#include <initializer_list>

namespace {

bool signAt(const GscToken& t)
{
    return t.type == stOperator && t.kind == GscToken::Other && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
}

// words the reader's operators are read by, whatever the tables say of them
bool operatorWord(const GscToken& t)
{
    for (const char* w : {"not", "and", "or", "xor", "mod", "true", "false"})
        if (t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// A name that is no keyword nor an operator's word.
bool gscPlainListName(const GscToken& t, GscKeywordOf keywordOf, void* calc)
{
    return t.kind == GscToken::Name && t.type == stName && keywordOf(calc, t) == 0 && !operatorWord(t);
}

// A literal or a plain name read as one operand at p; a string on one line only (its line ends
// are no line end tokens).
bool gscPlainListAtom(GscUnit& u, int p, GscKeywordOf keywordOf, void* calc)
{
    const GscToken& t = u.tokenAt(p);
    if (t.kind == GscToken::Number || t.kind == GscToken::TrueName || t.kind == GscToken::FalseName)
        return true;
    if (t.kind == GscToken::String) {
        for (int i = p; i < t.end; ++i)
            if (u.text.at(i) == QLatin1Char('\n') || u.text.at(i) == QLatin1Char('\r'))
                return false;
        return true;
    }
    return gscPlainListName(t, keywordOf, calc);
}

// From start: a plain name and "=" when assigned allows it (target set to the name, else -1),
// then a name and its "(" (listName), one or more atoms each before a "," (their places in args),
// then a sign and another (second). The reader reads on over line ends inside the list, blanks
// alone on them. Returns where the first sign stands, or -1.
int gscSignInPlainList(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, bool assigned, int& target,
                       int& listName, std::vector<int>& args, int& second)
{
    const int n = int(u.text.size());
    auto at = [&u, n](int p) -> const GscToken* {
        if (p < 0 || p >= n)
            return nullptr;
        const GscToken& t = u.tokenAt(p);
        return t.end > p ? &t : nullptr;
    };
    // past line ends holding nothing but blanks
    auto over = [&u, n](int p) {
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            for (int i = p; i < u.tokenAt(p).end; ++i) {
                const QChar ch = u.text.at(i);
                if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
                    return -1;
            }
            p = u.tokenAt(p).end;
        }
        return p;
    };
    target = -1;
    listName = -1;
    args.clear();
    const GscToken* t = at(start);
    if (!t || !gscPlainListName(*t, keywordOf, calc))
        return -1;
    int p = start;
    if (const GscToken* eq = at(t->end);
        assigned && eq && eq->type == stOperator && eq->kind == GscToken::Other && eq->sym == QLatin1String("=")) {
        target = start;
        p = eq->end;
        t = at(p);
        if (!t || !gscPlainListName(*t, keywordOf, calc))
            return -1;
    }
    listName = p;
    const GscToken* open = at(t->end);
    if (!open || open->kind != GscToken::Other || open->type != stDelimiter || open->sym != QLatin1String("("))
        return -1;
    p = over(open->end);
    for (;;) {
        const GscToken* x = at(p);
        if (!x)
            return -1;
        if (signAt(*x)) {
            second = over(x->end);
            const GscToken* y = at(second);
            return !args.empty() && y && signAt(*y) ? p : -1;
        }
        if (!gscPlainListAtom(u, p, keywordOf, calc))
            return -1;
        args.push_back(p);
        const int c = over(x->end);
        const GscToken* comma = at(c);
        if (!comma || comma->kind != GscToken::Other || comma->type != stDelimiter || comma->sym != QLatin1String(","))
            return -1;
        p = over(comma->end);
    }
}
