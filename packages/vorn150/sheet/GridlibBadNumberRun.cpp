// A statement run whose value, read as far as a number that is none ("y = 2 + 1.2.3",
// "return 0.1.", "if x > 1.2.3 then"), holds nothing before it that can fail: literals, plain
// variables, operators, signs, "not", groups within the nesting limit and line ends. The
// reader fails as it reads the number, on the number's line, after the steps of the statements
// it started on the way; nothing is assigned.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "vorn150/Vorndefp.h"

#include <vector>

namespace {

enum class Scan {
    On,      // read on: the symbol after it is held
    Failed,  // a number that is none read
    Deep,    // an expression entered past the nesting limit
    Refused, // a form the reader is to read itself
};

} // namespace

// the reader's expression over the text's symbols, holding one ahead as it does, computing
// nothing: only where the number is reached matters
struct TGridCalc::BadNumberScan {
    TGridCalc& c;
    GscUnit& u;
    int n;
    int level = 0;      // the reader's nesting the expression stands at
    int p = 0;          // the symbol held
    int lines = 0;      // line ends read past to reach it
    int bad = -1;       // the number that is none
    bool ready = false; // the statement's first operand, a variable, read already
    bool unbound = false; // names taken as variables unlooked-up: read skipping, or where a body is built
    bool skipping = false;

    const GscToken& tok() const { return u.tokenAt(p); }
    bool atEnd() const { return p >= n || u.tokenAt(p).end <= p; }
    bool opIs(const char* s) const
    {
        const GscToken& t = tok();
        return !atEnd() && t.kind == GscToken::Other && t.type == stOperator && t.sym == QLatin1String(s);
    }
    bool delimIs(const char* s) const
    {
        const GscToken& t = tok();
        return !atEnd() && t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(s);
    }
    bool wordIs(const char* s) const
    {
        const GscToken& t = tok();
        return !atEnd() && t.kind == GscToken::Name && keywordOf(&c, t) != 0
            && t.sym.compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
    }
    // the symbol at q read as getsymbol reads it, past line ends; "#." fails at its dot
    Scan at(int q)
    {
        p = q;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++lines;
            p = u.tokenAt(p).end;
        }
        bad = gscode::badNumberRead(u, p);
        return bad >= 0 ? Scan::Failed : Scan::On;
    }
    Scan next() { return at(tok().end); }

    // a name read as an operand or a target: a plain variable's, with no member or list after it
    bool plainName(const GscToken& t, bool target)
    {
        if (t.kind != GscToken::Name || t.type != stName || keywordOf(&c, t) != 0)
            return false;
        if (t.end < n) {
            const GscToken& after = u.tokenAt(t.end);
            if (after.end > t.end && after.kind != GscToken::String
                && (after.sym.startsWith(QLatin1Char('.')) || after.sym == QLatin1String("(") || after.sym == QLatin1String("[")))
                return false;
        }
        if (unbound)
            return true;
        TSymbol* e = nullptr;
        if (target)
            return c.plainTarget(t, e);
        GscName name;
        name.name = t.sym;
        name.folded = t.folded;
        e = c.bindName(name);
        if (!e || e->type != symVariable || c.gridProps.contains(e))
            return false;
        const TSymbolType v = e->valtype;
        return v == 0 || v == symInteger || v == symDouble || v == symString || v == symVariant;
    }

    Scan expression(int depth)
    {
        // past the limit the nesting fails as the expression is entered, its first symbol read
        if (level + depth > kNestLimit)
            return Scan::Deep;
        Scan r = notlevel(depth);
        while (r == Scan::On && (wordIs("and") || wordIs("or") || wordIs("xor"))) {
            if ((r = next()) != Scan::On)
                return r;
            r = notlevel(depth);
        }
        return r;
    }
    Scan notlevel(int depth)
    {
        if (!ready && wordIs("not")) {
            if (const Scan r = next(); r != Scan::On)
                return r;
        }
        return compare(depth);
    }
    Scan compare(int depth)
    {
        Scan r = addsub(depth);
        if (r != Scan::On || !(opIs("=") || opIs("<") || opIs(">")))
            return r;
        const QString op = tok().sym;
        if ((r = next()) != Scan::On)
            return r;
        if (!atEnd() && tok().type == stOperator) {
            if (op == QLatin1String("<") && opIs(">"))
                r = next();
            else if (op != QLatin1String("=") && opIs("="))
                r = next();
            if (r != Scan::On)
                return r;
        }
        return addsub(depth);
    }
    Scan addsub(int depth)
    {
        Scan r = muldiv(depth);
        while (r == Scan::On && (opIs("+") || opIs("&") || opIs("-"))) {
            if ((r = next()) != Scan::On)
                return r;
            r = muldiv(depth);
        }
        return r;
    }
    Scan muldiv(int depth)
    {
        Scan r = factor(depth);
        while (r == Scan::On && (opIs("*") || opIs("^") || opIs("/") || opIs("\\") || wordIs("mod"))) {
            const bool divides = !opIs("*") && !opIs("^");
            if ((r = next()) != Scan::On)
                return r;
            r = factor(depth);
            // a division computed may fail before the number is read
            if (r == Scan::On && divides)
                return Scan::Refused;
        }
        return r;
    }
    Scan factor(int depth)
    {
        if (ready) {
            ready = false;
            return next();
        }
        if (opIs("+") || opIs("-")) {
            if (const Scan r = next(); r != Scan::On)
                return r;
        }
        if (atEnd())
            return Scan::Refused;
        const GscToken& t = tok();
        switch (t.kind) {
        case GscToken::Number:
        case GscToken::String:
        case GscToken::TrueName:
        case GscToken::FalseName:
            return next();
        case GscToken::Name:
            return plainName(t, false) ? next() : Scan::Refused;
        default: break;
        }
        if (!delimIs("("))
            return Scan::Refused;
        Scan r = next();
        if (r == Scan::On)
            r = expression(depth + 1);
        if (r != Scan::On)
            return r;
        return delimIs(")") ? next() : Scan::Refused;
    }

    // the statement from the symbol held, run at level (its own nesting) or read as a one-line
    // if's part (run or skipped, read alike for the forms taken here); steps: where the
    // statements started on the way count theirs, as lines past the first
    Scan statement(int nest, bool part, std::vector<int>& steps)
    {
        const GscToken& t = tok();
        if (atEnd())
            return Scan::Refused;
        const bool lineEndAfter = t.end >= n || u.tokenAt(t.end).kind == GscToken::LineEnd;
        if (wordIs("return")) {
            // read skipping (a part perhaps not taken) or with no value, the symbol after the
            // word is read and the return ends; else the value is a statement of its own, one
            // deeper
            if (part || skipping || lineEndAfter) {
                if (lineEndAfter && !gscode::lineEndAt(u.text, t.end))
                    return Scan::Refused;
                const Scan r = next();
                return r == Scan::Failed ? r : Scan::Refused;
            }
            if (const Scan r = next(); r != Scan::On)
                return r;
            steps.push_back(lines);
            return valueStatement(nest + 1);
        }
        if (wordIs("if")) {
            if (part || lineEndAfter)
                return Scan::Refused;
            Scan r = next();
            if (r == Scan::On) {
                level = nest;
                r = expression(1);
            }
            if (r != Scan::On)
                return r;
            if (!wordIs("then") || tok().end >= n || u.tokenAt(tok().end).kind == GscToken::LineEnd)
                return Scan::Refused;
            if ((r = next()) != Scan::On)
                return r;
            steps.push_back(lines);
            return valueStatement(nest + 1);
        }
        return valueStatement(nest);
    }
    // an assignment, or a value led by a literal, a sign, a group or a variable
    Scan valueStatement(int nest)
    {
        if (atEnd())
            return Scan::Refused;
        if (nest > kNestLimit)
            return Scan::Deep;
        level = nest;
        const GscToken& t = tok();
        if (t.kind == GscToken::Name) {
            const bool assigns = t.end < n && u.tokenAt(t.end).end > t.end && u.tokenAt(t.end).kind == GscToken::Other
                && u.tokenAt(t.end).type == stOperator && u.tokenAt(t.end).sym == QLatin1String("=");
            if (!plainName(t, assigns))
                return Scan::Refused;
            if (assigns) {
                const Scan r = at(u.tokenAt(t.end).end);
                return r == Scan::On ? expression(1) : r;
            }
            ready = true;
            return expression(1);
        }
        if (t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
            || t.kind == GscToken::FalseName || opIs("+") || opIs("-") || delimIs("("))
            return expression(1);
        return Scan::Refused;
    }
};

int TGridCalc::badNumberReachedAt(int at, int& lines)
{
    GscUnit& u = unit();
    BadNumberScan s{*this, u, int(text.size())};
    s.p = at;
    s.unbound = true; // run, it fails; read skipped, the reader reads it
    std::vector<int> steps;
    if (at < 0 || at >= s.n || s.statement(0, false, steps) != Scan::Failed)
        return -1;
    lines = s.lines;
    return s.bad;
}

bool TGridCalc::compiledBadNumberRun()
{
    if (operandReady || SDEBUG == 4 || sympos < 0 || sympos >= text.size() || pos != unit().tokenAt(sympos).end)
        return false;
    GscUnit& u = unit();
    BadNumberScan s{*this, u, int(text.size())};
    s.p = sympos;
    s.unbound = s.skipping = skip; // read skipping, a name is not looked up
    std::vector<int> steps;
    const Scan r = s.statement(nesting, false, steps);
    int lines = 0;
    // past the limit before the number: the nesting fails first, where a number that is none
    // is reached with room enough
    if (r != Scan::Failed && (r != Scan::Deep || badNumberReachedAt(sympos, lines) < 0))
        return false;
    const int first = line;
    for (const int at : steps) {
        line = first + at;
        countStep();
    }
    line = first + s.lines;
    ownContext();
    resolved = nullptr;
    readerOnBody();
    if (r == Scan::Deep)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    error(l("'%s' は数値ではありません", u.tokenAt(s.bad).sym));
}
