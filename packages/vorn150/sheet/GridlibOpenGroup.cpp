// A statement led by a group never closed (a sign may stand before it): "(1, 2)", "(n\r\nend",
// "(1 / 0 // c", "- (n) + (c"; a return's value, a plain assignment's value or an if's
// condition led by one reads it the same way. Its operands
// are literals, names with no member or list after them and groups of them, and calls whose
// list closes (the reader's when run); a comment ends the expression where it stands. Read
// skipping, nothing is looked up, called or computed. Run, each name is
// looked up where the reader reads it and a division by a literal or by a variable holding a
// number or a text is computed once the symbol after its divisor is read, so what fails first
// fails on the reader's line; anything else read first is the reader's. The reader fails at
// the symbol standing where a ")" should be, on that symbol's line, or, inside the group, at an
// operator standing where an operand should ("(1 + * 2").
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <initializer_list>

namespace {

// a step standing where the divisor is no literal or name: run, the reader's from there
constexpr int kReaderFromHere = -2;

// closeAt of a group read that the nesting fails in first: the group opened one level deeper
// than the room fails on the line of the symbol after its "(" (lines)
constexpr int kNestingFails = -2;

// The reader's descent over the group, symbol by symbol as getsymbol reads them: Open where a
// group's close is missing, Fails where an operator stands inside it where an operand should,
// Going where the statement's expression ends with every group closed, Refused where a symbol
// is one this reading leaves to the reader.
class OpenGroupReader {
public:
    enum Result { Going, Open, Fails, Refused, Deep };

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
        // a sign or a not reads its operand at the depth it stands at; a call's list is read as
        // statements, deeper
        if (r == Deep && !calls) {
            g.depth = deepest;
            g.lines = lines;
            g.computes = !names && !divides;
            g.runs = !unknown;
            g.closeAt = kNestingFails;
            if (g.runs)
                g.steps = std::move(steps);
            return r;
        }
        if (r == Deep)
            return Refused;
        if (r == Open || r == Fails) {
            g.syntax = r == Fails;
            g.depth = deepest;
            g.lines = lines;
            g.computes = !names && !divides;
            g.runs = !unknown;
            g.closeAt = cur;
            g.closeFirst = crossed;
            if (g.runs)
                g.steps = std::move(steps);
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
    bool crossed = false; // a line end passed just before it
    int depth = 0;   // groups open
    int deepest = 0; // the most open at once
    bool names = false, divides = false; // read before the group fails
    bool calls = false; // read before the nesting fails: its arguments a level deeper each
    // run: the names and the failing division, as the reader meets them; unknown where a call
    // is read, failed once a division fails for sure or its divisor is one whose value is not
    // known here (the reader's from there)
    std::vector<GscOpenGroup::Step> steps;
    bool unknown = false, failed = false;
    const GscToken* literal = nullptr; // the factor just read: a number, its sign
    double literalSign = 1;
    int nameStep = -1; // or a name: its step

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
        case GscToken::Slash: return true; // a comment is read as a command is: it ends the expression
        case GscToken::Other: {
            static const QString safe = QStringLiteral("(),+-*^\\&=<>");
            // a text left open at its line's end is read as an empty symbol of its own there
            if (t.type == stVariant && t.sym.isEmpty())
                return t.end > cur && t.end < n && u.tokenAt(t.end).kind == GscToken::LineEnd;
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
        if (comment()) { // read to its line's end
            while (p < n && !gscode::lineEndAt(u.text, p)) {
                const int e = u.tokenAt(p).end;
                if (e <= p)
                    return false;
                p = e;
            }
        }
        crossed = false;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd) {
            const int e = u.tokenAt(p).end;
            if (e <= p)
                return false;
            ++lines;
            crossed = true;
            p = e;
        }
        cur = p < n ? p : n;
        return land();
    }

    bool opIs(QChar c) const
    {
        const GscToken* t = sym();
        return t && (t->kind == GscToken::Other || (t->kind == GscToken::Slash && !comment())) && t->type == stOperator
            && t->sym.size() == 1 && t->sym.front() == c;
    }
    bool comment() const
    {
        const GscToken& t = u.tokenAt(cur);
        return t.kind == GscToken::Slash && t.end < n && u.text.at(t.end) == QLatin1Char('/');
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
            const QChar op = k > 0 ? QLatin1Char('m') : sym()->sym.front();
            divides = divides || k > 0 || opIs('/') || opIs('\\');
            if (!next())
                return Refused;
            r = factor();
            if (r == Going && (op == QLatin1Char('/') || op == QLatin1Char('\\') || op == QLatin1Char('m')))
                divided(op);
        }
    }

    // a name with its list right after it: read skipping, the list's arguments are read as
    // expressions a level deeper and nothing is called; run, it is the reader's
    bool callHere(const GscToken& t) const
    {
        return t.kind == GscToken::Name && keywordOf(calc, t) == 0 && t.end < n && u.text.at(t.end) == QLatin1Char('(')
            && u.tokenAt(t.end).kind == GscToken::Other && u.tokenAt(t.end).type == stDelimiter
            && u.tokenAt(t.end).sym == QLatin1String("(");
    }
    Result call()
    {
        names = true;
        unknown = true;
        calls = true;
        if (!next() || !next()) // the name, then its "("
            return Refused;
        if (++depth > room) {
            cut = true;
            return Refused;
        }
        deepest = std::max(deepest, depth);
        if (!delimIs(')')) {
            for (;;) {
                const Result r = expression();
                if (r != Going)
                    return r;
                if (!delimIs(','))
                    break;
                if (!next())
                    return Refused;
            }
            // a text opening with ")" is taken for the close; a list left open fails as a list does
            if (!delimIs(')') && !(sym() && sym()->kind == GscToken::String && sym()->sym.startsWith(QLatin1Char(')'))))
                return Refused;
        }
        --depth;
        literal = nullptr;
        nameStep = -1;
        if (!next())
            return Refused;
        return Going;
    }

    // a symbol the reader reads as an operator and no sign of an operand: "*", "=", "/", "and",
    // "not", a sign after a sign
    bool operatorHere(const GscToken& t) const
    {
        if (t.kind == GscToken::Slash)
            return !comment() && t.type == stOperator;
        if (t.kind == GscToken::Other) {
            static const QString ops = QStringLiteral("+-*^\\&=<>");
            return t.type == stOperator && t.sym.size() == 1 && ops.contains(t.sym.front());
        }
        return wordIs("and") > 0 || wordIs("or") > 0 || wordIs("xor") > 0 || wordIs("mod") > 0 || wordIs("not") > 0;
    }

    // the division just read, its divisor read and the symbol after it: the reader computes it
    // there, failing on that symbol's line
    void divided(QChar op)
    {
        if (failed || unknown)
            return;
        if (nameStep >= 0) {
            GscOpenGroup::Step& s = steps[std::size_t(nameStep)];
            s.op = char(op.unicode());
            s.divisor = literalSign;
            s.divLines = lines;
            return;
        }
        if (!literal) {
            // a group or a text divides: what was read before it is looked up and divided as
            // the reader does, and where none of it fails the reader takes the rest
            GscOpenGroup::Step s;
            s.at = kReaderFromHere;
            steps.push_back(s);
            failed = true;
            return;
        }
        const double v = literalSign * literal->number;
        const bool zero = op == QLatin1Char('/')    ? v == 0
                          : op == QLatin1Char('\\') ? v == 0 || Util::round(v) == 0
                                                     : Util::round(v) == 0;
        if (!zero)
            return;
        GscOpenGroup::Step s;
        s.lines = lines;
        s.type = literal->numType;
        s.divisor = v;
        steps.push_back(s);
        failed = true;
    }

    Result factor()
    {
        literal = nullptr;
        nameStep = -1;
        double sign = 1;
        if (opIs('+') || opIs('-')) {
            sign = opIs('-') ? -1 : 1;
            if (!next())
                return Refused;
        }
        const GscToken* t = sym();
        if (!t)
            return Refused;
        if (depth > 0 && operatorHere(*t))
            return Fails; // no operand starts with it
        if (plainName(*t)) {
            names = true;
            if (!failed && !unknown) {
                GscOpenGroup::Step s;
                s.at = cur;
                s.lines = lines;
                steps.push_back(s);
                nameStep = int(steps.size()) - 1;
                literalSign = sign;
            }
        }
        if (t->kind == GscToken::Number && TGridCalc::issymnumbar(t->numType)) {
            literal = t;
            literalSign = sign;
        }
        if (t->kind == GscToken::Number || t->kind == GscToken::String || t->kind == GscToken::TrueName
            || t->kind == GscToken::FalseName || plainName(*t)) {
            if (!next())
                return Refused;
            return Going;
        }
        // a ")", a "," or a comment where an operand should be is read as an empty one, the
        // value as it was; what follows stands where an operator should
        if (delimIs(')') || delimIs(',') || comment()) {
            if (!next())
                return Refused;
            return Going;
        }
        if (callHere(*t))
            return call();
        if (!delimIs('('))
            return Refused; // members and words are the reader's
        if (++depth > room) {
            // the reader reads the symbol after the "(" and fails as it reads its expression
            cut = true;
            return next() ? Deep : Refused;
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
        literal = nullptr; // the group's value is no literal's
        nameStep = -1;
        if (!next())
            return Refused;
        return Going;
    }
};

// a sign before the group: its operand read a level deeper, left to the reader near the limit
int signRoom(const GscToken& t)
{
    return t.type == stOperator ? 4 : 0;
}

// the group read fails as the nesting does, its lead a literal or a not: a value led by a group
// or a sign is read at a depth of its own
bool nestingFailsIn(const GscOpenGroup& g, const GscToken& lead, bool notLed = false)
{
    return !g.ok && g.closeAt == kNestingFails && g.room >= 0
        && (notLed || lead.kind == GscToken::Number || lead.kind == GscToken::String);
}

// "x = not ((((... c": the "not" after the name at at and its "=", or -1; lines: the line ends
// before it. Whether the word is the operator here is the group reader's to say.
int notLedGroupAt(GscUnit& u, int at, int& lines)
{
    lines = 0;
    const int n = int(u.text.size());
    const GscToken& name = u.tokenAt(at);
    if (name.kind != GscToken::Name || name.end <= at || name.end >= n)
        return -1;
    const GscToken& eq = u.tokenAt(name.end);
    if (eq.kind != GscToken::Other || eq.type != stOperator || eq.sym.size() != 1 || eq.sym.at(0) != QLatin1Char('=')
        || eq.end <= name.end || eq.end >= n)
        return -1;
    int p = eq.end;
    int below = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        p = u.tokenAt(p).end;
        ++below;
    }
    if (p >= n)
        return -1;
    const GscToken& t = u.tokenAt(p);
    if (t.kind != GscToken::Name || t.sym.size() != 3 || !gscode::wordIs(t, "not") || t.end <= p)
        return -1;
    // its operand a group or a literal and an operator; a sign after it is left to the reader
    int q = t.end;
    while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
        q = u.tokenAt(q).end;
    if (q >= n || u.tokenAt(q).type == stOperator || !gscGroupLeads(u, q))
        return -1;
    lines = below;
    return p;
}

// "x = # 1 (c": the assignment's value passed over by a "#"
bool hashLeads(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    int p = u.tokenAt(at).end;
    if (p <= at || p >= n)
        return true;
    p = u.tokenAt(p).end; // the "="
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    return p >= n || u.tokenAt(p).kind == GscToken::Hash;
}

} // namespace

// "x = (1 / 0) + (c": the value's lead after the name at at and its "=", or -1; lines: the line
// ends before it, the "=" ending its line
int assignedGroupAt(GscUnit& u, int at, int& lines)
{
    lines = 0;
    const int n = int(u.text.size());
    const GscToken& name = u.tokenAt(at);
    if (name.kind != GscToken::Name || name.end <= at || name.end >= n)
        return -1;
    const GscToken& eq = u.tokenAt(name.end);
    // one character compared, not a text: every plain assignment passes here
    if (eq.kind != GscToken::Other || eq.type != stOperator || eq.sym.size() != 1 || eq.sym.at(0) != QLatin1Char('=')
        || eq.end <= name.end
        || eq.end >= n)
        return -1;
    int p = eq.end;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        p = u.tokenAt(p).end;
        ++lines;
    }
    // "x = # 'a' (1 + c": "#" passes over the symbol after it (a line end there read raw, uncounted)
    // and the "(" after that, or a sign and then "(", is read as it stands
    if (p < n && u.tokenAt(p).kind == GscToken::Hash && u.tokenAt(p).end > p && u.tokenAt(p).end < n) {
        const int o = u.tokenAt(p).end;
        const GscToken& over = u.tokenAt(o);
        if (over.end <= o || over.end >= n || over.type == stNumber || over.kind == GscToken::BadNumber
            || (over.sym.isEmpty() && over.kind != GscToken::String))
            return -1;
        const GscToken& t = u.tokenAt(over.end);
        if (t.kind != GscToken::Other || t.end <= over.end
            || !(t.type == stDelimiter ? t.sym == QLatin1String("(")
                                        : t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"))))
            return -1;
        return gscGroupLeads(u, over.end) ? over.end : -1;
    }
    return gscGroupLeads(u, p) ? p : -1;
}

// "(", a sign and then "(", or a literal and then an operator: an expression read from at that
// may open a group never closed
bool gscGroupLeads(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    if (at < 0 || at >= n)
        return false;
    auto open = [](const GscToken& t) {
        return t.kind == GscToken::Other && t.type == stDelimiter && t.sym.size() == 1 && t.sym.at(0) == QLatin1Char('(');
    };
    const GscToken& t = u.tokenAt(at);
    if (open(t))
        return true;
    // a literal first: the group after its operator ("1 / 0 + (c", "2 mod (c"), which may stand
    // on a later line ("0\r\n- (n) * (c"), the expression going on over the line ends; whether
    // a word is the operator here is the group reader's to say
    if ((t.kind == GscToken::Number || t.kind == GscToken::String) && t.end > at && t.end < n) {
        int p = t.end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n)
            return false;
        const GscToken& op = u.tokenAt(p);
        if (op.type == stOperator)
            return true;
        // most literals end their statement ("s = 0" and then "for"): a name of another length
        // or first letter is none of the words, and is turned away without comparing it
        if (op.kind != GscToken::Name || op.sym.size() < 2 || op.sym.size() > 3)
            return false;
        const char16_t c = op.sym.at(0).unicode() | 0x20;
        if (c != u'm' && c != u'a' && c != u'o' && c != u'x')
            return false;
        return gscode::wordIs(op, "mod") || gscode::wordIs(op, "and") || gscode::wordIs(op, "or")
            || gscode::wordIs(op, "xor");
    }
    if (t.kind != GscToken::Other || t.type != stOperator || (t.sym != QLatin1String("-") && t.sym != QLatin1String("+"))
        || t.end <= at || t.end >= n)
        return false;
    return open(u.tokenAt(t.end));
}

// "(1, 2)": ok where the reader finds a group of it not closed (GscOpenGroup)
bool gscParseOpenGroup(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int room, GscOpenGroup& g)
{
    g = GscOpenGroup();
    OpenGroupReader r(u, keywordOf, calc, room);
    const auto read = r.read(at, g);
    g.ok = read == OpenGroupReader::Open || read == OpenGroupReader::Fails;
    g.room = r.cut ? room : -1;
    return g.ok;
}

bool TGridCalc::compiledGroupOpen()
{
    // "return (1 / 0) + (c": the return's value is a statement of its own, read a level deeper,
    // which the form below takes; the return is read as the reader reads it
    if (symtype == symCommand && !skip && SDEBUG != 4 && symIs("return")) {
        if (pos < 0 || pos >= text.size() || gscode::lineEndAt(text, pos))
            return false;
        GscUnit& u = unit();
        const GscToken& t = u.tokenAt(pos);
        if (t.end <= pos || !gscGroupLeads(u, pos))
            return false;
        GscOpenGroup& g = u.openGroups[pos];
        const int room = kNestLimit - nesting - 2;
        if (!g.parsed || g.keywords != keywordStamp || (g.room >= 0 && room != g.room)) {
            gscParseOpenGroup(u, pos, &TGridCalc::keywordOf, this, room, g);
            g.parsed = true;
            g.keywords = keywordStamp;
        }
        if (nestingFailsIn(g, t)) {
            if (!g.computes && !g.runs)
                return false;
        } else if (!g.ok || (!g.computes && !g.runs) || nesting + 2 + g.depth + signRoom(t) > kNestLimit)
            return false;
        returnValueRead();
        return true;
    }
    // the statement's expression opens the group; the reader fails at the symbol found where
    // its close should be, unless its nesting fails first
    if (operandReady || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    if (pos != u.tokenAt(sympos).end)
        return false;
    int below = 0; // line ends between the "=" and the value
    int lead = !skip && gettype(symtype) == stName ? assignedGroupAt(u, sympos, below) : -1;
    const bool notLed = lead < 0 && !skip && gettype(symtype) == stName && (lead = notLedGroupAt(u, sympos, below)) >= 0;
    // "if (1 / 0) + (c then": the condition is read as that statement's expression is
    if (symtype == symCommand && symIs("if")) {
        if (pos >= text.size() || gscode::lineEndAt(text, pos) || u.tokenAt(pos).end <= pos || !gscGroupLeads(u, pos))
            return false;
        lead = pos;
        below = 0;
    }
    if (lead < 0 && !gscGroupLeads(u, sympos))
        return false;
    const int at = lead < 0 ? sympos : lead;
    GscOpenGroup& g = u.openGroups[at];
    // the statement's expression, then one for each group open
    const int room = kNestLimit - nesting - 1;
    if (!g.parsed || g.keywords != keywordStamp || (g.room >= 0 && room != g.room)) {
        gscParseOpenGroup(u, at, &TGridCalc::keywordOf, this, room, g);
        g.parsed = true;
        g.keywords = keywordStamp;
    }
    const bool deep = nestingFailsIn(g, u.tokenAt(at), notLed);
    const bool hashed = lead >= 0 && hashLeads(u, sympos);
    // an assignment's sign reads its group at the depth it stands at
    const int margin = lead >= 0 && gettype(symtype) == stName && !hashed ? 0 : signRoom(u.tokenAt(at));
    if (deep) {
        if ((!skip && !g.computes && !g.runs) || hashed)
            return false;
    } else if (!g.ok || (!skip && !g.computes && !g.runs) || nesting + 1 + g.depth + margin > kNestLimit)
        return false;
    // "x = (1 / 0) + (c": the target is read first, as a variable or a name found nowhere it
    // calls nothing and fails nothing, and the value fails before anything is assigned
    if (lead >= 0 && gettype(symtype) == stName) {
        const GscToken& name = u.tokenAt(sympos);
        const TSymbol* e = getvarFolded(name.sym, name.folded, -1);
        const TSymbolType T = e ? e->valtype : 0;
        if (e && (e->type != symVariable || gridProps.contains(e) || T == symItem || T == symCellInfo || T == symStrings))
            return false;
    }
    line += below;
    if (!skip && !g.computes && !openGroupFailsFirst(g)) {
        line -= below;
        return false;
    }
    line += g.lines;
    if (deep)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    error(g.syntax ? QStringLiteral("式の構文エラー") : QStringLiteral("')'がありません"));
}

bool TGridCalc::openGroupFailsFirst(const GscOpenGroup& g)
{
    // each name is looked up as it is read: one found nowhere fails there; one found as
    // anything but a plain variable is the reader's. A division by a literal zero fails once
    // the symbol after its divisor is read.
    GscUnit& u = unit();
    for (const GscOpenGroup::Step& s : g.steps) {
        if (s.at == kReaderFromHere)
            return false;
        if (s.at < 0) {
            line += s.lines;
            TSymbol r;
            r.type = s.type;
            r.value = s.divisor;
            current = std::move(r);
            error(QStringLiteral("ゼロ除算エラー"));
        }
        const GscToken& t = u.tokenAt(s.at);
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (!e) {
            line += s.lines;
            undefinedName(t.sym);
        }
        if (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem)
            return false;
        if (s.op && !divisorHolds(s.op, s.divisor, s.divLines, *e))
            return false;
    }
    return true;
}

bool TGridCalc::divisorHolds(char op, double sign, int lines, const TSymbol& e)
{
    // the variable's value as the reader holds it read, its sign applied: a number or a text
    if (e.valtype != symInteger && e.valtype != symDouble && e.valtype != symString)
        return false;
    TSymbol r;
    r.type = e.valtype;
    r.value = e.value * sign;
    r.text = e.text;
    const bool zero = op == '/'    ? r.value == 0
                      : op == '\\' ? r.value == 0 || toInt(r) == 0
                                    : Util::round(r.value) == 0 || Util::round(toDouble(r)) == 0;
    if (!zero)
        return true;
    line += lines;
    current = std::move(r);
    error(QStringLiteral("ゼロ除算エラー"));
}
