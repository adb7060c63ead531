// A statement led by a group never closed: "(1, 2)", "(n\r\nend". Its operands are literals,
// names with no member or list after them (read skipping, nothing is looked up) and groups of
// them; run, literals only and nothing that divides, so nothing fails before the group does.
// The reader fails at the symbol standing where a ")" should be, on that symbol's line.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The reader's descent over the group, symbol by symbol as getsymbol reads them: Open where a
// group's close is missing, Going where the statement's expression ends with every group
// closed, Refused where a symbol is one this reading leaves to the reader.
class OpenGroupReader {
public:
    enum Result { Going, Open, Refused };

    OpenGroupReader(GscUnit& u, GscKeywordOf keywordOf, void* calc, int room)
        : u(u), n(int(u.text.size())), keywordOf(keywordOf), calc(calc), room(room)
    {
    }

    // from the lead "(" at at: the statement's expression, its first factor the group
    Result read(int at, GscOpenGroup& g)
    {
        cur = at;
        if (!land())
            return Refused;
        const Result r = expression();
        if (r == Open) {
            g.depth = deepest;
            g.lines = lines;
            g.computes = !names && !divides;
        }
        return r;
    }

    bool cut = false; // refused for want of room

private:
    GscUnit& u;
    const int n;
    GscKeywordOf keywordOf;
    void* calc;
    const int room;  // groups the nesting leaves room for: deeper, the reader fails there first
    int cur = 0;     // the symbol read, n at the text's end
    int lines = 0;   // line ends passed before it
    int depth = 0;   // groups open
    int deepest = 0; // the most open at once
    bool names = false, divides = false; // read before the group fails

    const GscToken* sym() const { return cur < n ? &u.tokenAt(cur) : nullptr; }

    // the symbol at cur is one getsymbol reads with no effect beyond reading it
    bool land()
    {
        if (cur >= n)
            return true;
        const GscToken& t = u.tokenAt(cur);
        switch (t.kind) {
        case GscToken::Number:
        case GscToken::String:
        case GscToken::TrueName:
        case GscToken::FalseName:
        case GscToken::Name: return true;
        case GscToken::Slash: return !(t.end < n && u.text.at(t.end) == QLatin1Char('/')); // a comment
        case GscToken::Other: {
            static const QString safe = QStringLiteral("(),+-*^\\&=<>");
            return t.sym.size() == 1 && safe.contains(t.sym.front())
                && (t.type == stOperator || t.type == stDelimiter);
        }
        default: return false;
        }
    }

    // getsymbol: the next symbol, past line ends
    bool next()
    {
        if (cur >= n)
            return false;
        int p = u.tokenAt(cur).end;
        if (p <= cur)
            return false;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd) {
            const int e = u.tokenAt(p).end;
            if (e <= p)
                return false;
            ++lines;
            p = e;
        }
        cur = p < n ? p : n;
        return land();
    }

    bool opIs(QChar c) const
    {
        const GscToken* t = sym();
        return t && (t->kind == GscToken::Other || t->kind == GscToken::Slash) && t->type == stOperator
            && t->sym.size() == 1 && t->sym.front() == c;
    }
    bool delimIs(QChar c) const
    {
        const GscToken* t = sym();
        return t && t->kind == GscToken::Other && t->type == stDelimiter && t->sym.size() == 1 && t->sym.front() == c;
    }
    // an operator word as symIs reads it: 1 it is, 0 it is not, -1 the word is no keyword here
    int wordIs(const char* w) const
    {
        const GscToken* t = sym();
        if (!t || t->kind != GscToken::Name || !gscode::wordIs(*t, w))
            return 0;
        return keywordOf(calc, *t) == symOperator ? 1 : -1;
    }
    // -1: refused
    int words(std::initializer_list<const char*> ws) const
    {
        for (const char* w : ws)
            if (const int k = wordIs(w))
                return k;
        return 0;
    }

    // a name read skipping with no member or list after it: nothing is looked up
    bool plainName(const GscToken& t) const
    {
        if (t.kind != GscToken::Name || keywordOf(calc, t) != 0)
            return false;
        int i = t.end;
        while (i < n && (u.text.at(i) == QLatin1Char(' ') || u.text.at(i) == QLatin1Char('\t')))
            ++i;
        return i >= n || (u.text.at(i) != QLatin1Char('.') && u.text.at(i) != QLatin1Char('('));
    }

    Result expression()
    {
        // andor
        Result r = notlevel();
        for (;;) {
            if (r != Going)
                return r;
            const int k = words({"and", "or", "xor"});
            if (k < 0)
                return Refused;
            if (k == 0)
                return Going;
            if (!next())
                return Refused;
            r = notlevel();
        }
    }

    Result notlevel()
    {
        const int k = wordIs("not");
        if (k < 0)
            return Refused;
        if (k > 0 && !next())
            return Refused;
        return compare();
    }

    Result compare()
    {
        Result r = addsub();
        if (r != Going)
            return r;
        const GscToken* t = sym();
        if (!t || t->type != stOperator || !(opIs('=') || opIs('<') || opIs('>')))
            return Going;
        const QChar op = t->sym.front();
        if (!next())
            return Refused;
        if (sym() && sym()->type == stOperator) {
            if ((op == QLatin1Char('<') && opIs('>')) || (op != QLatin1Char('=') && opIs('='))) {
                if (!next())
                    return Refused;
            }
        }
        return addsub();
    }

    Result addsub()
    {
        Result r = muldiv();
        while (r == Going && (opIs('+') || opIs('&') || opIs('-'))) {
            if (!next())
                return Refused;
            r = muldiv();
        }
        return r;
    }

    Result muldiv()
    {
        Result r = factor();
        for (;;) {
            if (r != Going)
                return r;
            const int k = wordIs("mod");
            if (k < 0)
                return Refused;
            if (!(k > 0 || opIs('*') || opIs('^') || opIs('/') || opIs('\\')))
                return Going;
            divides = divides || k > 0 || opIs('/') || opIs('\\');
            if (!next())
                return Refused;
            r = factor();
        }
    }

    Result factor()
    {
        if (opIs('+') || opIs('-')) {
            if (!next())
                return Refused;
        }
        const GscToken* t = sym();
        if (!t)
            return Refused;
        if (plainName(*t))
            names = true;
        if (t->kind == GscToken::Number || t->kind == GscToken::String || t->kind == GscToken::TrueName
            || t->kind == GscToken::FalseName || plainName(*t)) {
            if (!next())
                return Refused;
            return Going;
        }
        // a ")" or a "," where an operand should be is read as an empty one, the value as it was
        if (delimIs(')') || delimIs(',')) {
            if (!next())
                return Refused;
            return Going;
        }
        if (!delimIs('('))
            return Refused; // calls, members and words are the reader's
        if (++depth > room) {
            cut = true;
            return Refused;
        }
        deepest = std::max(deepest, depth);
        if (!next())
            return Refused;
        const Result r = expression();
        if (r != Going)
            return r;
        if (!delimIs(')'))
            return Open;
        --depth;
        if (!next())
            return Refused;
        return Going;
    }
};

} // namespace

// "(1, 2)": ok where the reader finds a group of it not closed (GscOpenGroup)
static bool gscParseOpenGroup(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int room, GscOpenGroup& g)
{
    g = GscOpenGroup();
    OpenGroupReader r(u, keywordOf, calc, room);
    g.ok = r.read(at, g) == OpenGroupReader::Open;
    g.room = r.cut ? room : -1;
    return g.ok;
}

bool TGridCalc::compiledGroupOpen()
{
    // the statement's expression opens the group; the reader fails at the symbol found where
    // its close should be, unless its nesting fails first
    if (symtype != stDelimiter || operandReady || !symChar('(') || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    if (pos != u.tokenAt(sympos).end)
        return false;
    GscOpenGroup& g = u.openGroups[sympos];
    // the statement's expression, then one for each group open
    const int room = kNestLimit - nesting - 1;
    if (!g.parsed || g.keywords != keywordStamp || (g.room >= 0 && room > g.room)) {
        gscParseOpenGroup(u, sympos, &TGridCalc::keywordOf, this, room, g);
        g.parsed = true;
        g.keywords = keywordStamp;
    }
    if (!g.ok || (!skip && !g.computes) || nesting + 1 + g.depth > kNestLimit)
        return false;
    line += g.lines;
    error(QStringLiteral("')'がありません"));
}
