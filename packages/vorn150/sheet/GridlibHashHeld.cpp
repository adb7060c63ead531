// "x = # 'a'", "x = # y )", "x = # -'a' 2": "#" before anything but a number passes over the
// symbol after it and reads the one after that as it stands. Where that one is a line end, a
// delimiter other than "(" or "$[", the text's end, or a text (its literal never taken there),
// the reader's operand reads nothing: the value it holds as the value starts stands for the
// whole value (the target's own where it is a variable, else the one the statement before left). A line end so passed over is read raw,
// uncounted, as the reader's count of lines knows nothing of it; a number after such a line end
// ("x = #\r\n5"), a sign before it with it ("x = #\r\n- 5"), is the value, and so is a group,
// a name or a text there with what goes on from it ("x = #\r\n(k + 1) * 2"); an operator word
// there fails as an operator does ("x = # 'a' mod 2").
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

bool wordIn(const GscToken& t, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The symbol the reader reads after the empty operand (over line ends, counted) ends the value:
// no operator, no word an operator is read by, nothing read otherwise ("#", a range).
bool endsValue(GscUnit& u, int p)
{
    const int n = int(u.text.size());
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    if (p >= n)
        return true;
    const GscToken& t = u.tokenAt(p);
    if (t.sym.isEmpty())
        return t.end >= n;
    if (t.kind == GscToken::Slash)
        return t.end < n && u.text.at(t.end) == QLatin1Char('/'); // a comment
    if (t.type == stOperator || t.kind == GscToken::Hash || t.sym == QLatin1String("$["))
        return false;
    return !(t.kind == GscToken::Name && wordIn(t, {"and", "or", "xor", "mod"}));
}

// "x = # …" from the target at at: the "#"'s position, something after it, or -1. Line ends
// before the "#" ("x =\r\n# 'a'") are read as the value's first symbol is.
int hashAfterEquals(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    const GscToken& name = u.tokenAt(at);
    if (name.kind != GscToken::Name || name.end <= at || name.end >= n)
        return -1;
    const GscToken& eq = u.tokenAt(name.end);
    if (eq.kind != GscToken::Other || eq.sym != QLatin1String("=") || eq.end <= name.end || eq.end >= n)
        return -1;
    int p = eq.end;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    if (p >= n || u.tokenAt(p).kind != GscToken::Hash || u.tokenAt(p).end <= p || u.tokenAt(p).end >= n)
        return -1;
    return p;
}

bool gscParseHashHeld(GscUnit& u, int at, GscHashHeld& h)
{
    const int n = int(u.text.size());
    const int at2 = hashAfterEquals(u, at);
    if (at2 < 0)
        return false;
    const GscToken& hash = u.tokenAt(at2);
    // "x = # 4.5.6", "x = # - 4.5.6": a number that is none, read for the "#" or after the
    // symbol it passes over, fails as it is read
    const GscToken& over = u.tokenAt(hash.end);
    if (over.end > hash.end) {
        const GscToken* bad = over.kind == GscToken::BadNumber ? &over : nullptr;
        if (!bad && over.type != stNumber && over.end < n && u.tokenAt(over.end).kind == GscToken::BadNumber
            && u.tokenAt(over.end).end > over.end)
            bad = &u.tokenAt(over.end);
        if (bad) {
            h.bad = at2;
            h.resume = bad->end;
            return true;
        }
    }
    // the symbol passed over: a number there is read as the value
    if (over.end <= hash.end || over.type == stNumber || (over.sym.isEmpty() && over.kind != GscToken::String))
        return false;
    const int e = over.end;
    const GscToken& empty = u.tokenAt(e);
    if (empty.end > e && (empty.kind == GscToken::Other || empty.kind == GscToken::Slash) && empty.type == stOperator
        && empty.sym != QLatin1String("+") && empty.sym != QLatin1String("-")) {
        // "x = # 'a' * 2": read as the operand, it is no operand
        h.misplaced = true;
        h.resume = empty.end;
        return true;
    }
    if (empty.end > e && empty.kind == GscToken::Name && wordIn(empty, {"and", "or", "xor", "mod", "div"})) {
        // "x = # 'a' mod 2": so is an operator word ("not" is read before the operand)
        h.misplaced = true;
        h.resume = empty.end;
        return true;
    }
    if (empty.end > e && empty.end < n && empty.kind == GscToken::Other && empty.type == stOperator
        && (empty.sym == QLatin1String("+") || empty.sym == QLatin1String("-"))) {
        // "x = #\r\n- 2": a sign before such a number is read with it, the operand's own
        const GscToken& num = u.tokenAt(empty.end);
        if (num.kind != GscToken::Number || num.end <= empty.end)
            return false;
        h.number = e;
        h.resume = num.end;
        if (!endsValue(u, h.resume))
            h.rest = empty.end;
        return true;
    }
    if (empty.kind == GscToken::Number && empty.end > e) {
        // "x = #\r\n5": the number after a line end passed over is the value
        h.number = e;
        h.resume = empty.end;
        if (!endsValue(u, h.resume))
            h.rest = e;
        return true;
    }
    if (empty.kind == GscToken::String && empty.end > e) {
        // "x = # -'a' 2": a text read so is a value whose literal is never taken
        h.resume = empty.end;
        if (!endsValue(u, h.resume))
            h.rest = e;
        return true;
    }
    if (empty.type != stDelimiter || empty.kind == GscToken::Slash || empty.sym == QLatin1String("(")
        || empty.sym == QLatin1String("$["))
        return false;
    if (empty.sym.isEmpty() ? empty.end < n : empty.end <= e)
        return false;
    h.resume = empty.sym.isEmpty() ? n : empty.end;
    if (!endsValue(u, h.resume))
        h.rest = e;
    return true;
}

// the line ends between the "=" after the target (ending at at) and the "#", counted as read
int linesBeforeHash(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    int lines = 0;
    for (int p = u.tokenAt(at).end; p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p;
         p = u.tokenAt(p).end)
        ++lines;
    return lines;
}

// the number read as the value (h.number at its sign, where one leads it; sign 0 where none)
const GscToken& heldNumber(GscUnit& u, const GscHashHeld& h, double& sign)
{
    const GscToken* t = &u.tokenAt(h.number);
    sign = 0;
    if (t->kind != GscToken::Number) {
        sign = t->sym == QLatin1String("-") ? -1 : 1;
        t = &u.tokenAt(t->end);
    }
    return *t;
}

// a value the held operand stands for as it is: a number, a text, or nothing held yet
bool heldPlain(const TSymbol& v)
{
    if (v.type == symInteger || v.type == symDouble || v.type == symString)
        return true;
    return v.type == 0 && v.text.isEmpty() && v.owner == nullptr && v.object == nullptr;
}

// the value after the line end passed over, all on its line, with no calls, chains or ranges;
// one that is a variable's own as well as one made afresh
bool lineEndValue(GscUnit& u, int v, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!gscParseExpr(u, v, keywordOf, calc, x) && !gscParseHeldValueExpr(u, v, keywordOf, calc, x))
        return false;
    return x.ok && x.spanLines == 0 && x.calls.empty() && x.chains.empty() && x.ranges.empty() && x.bare.empty();
}

// "x = #\r\n(k + 1) * 2": the "#" passes over the line end right after it, read raw, and the
// value is the expression read from the symbol after that as from a value's start; its first
// symbol's position, or -1. Numbers and signs before them there are read as gscParseHashHeld
// says; a sign or a "not" before anything else is read as at a value's start ("- x"); an
// operator word, another operator or a delimiter other than "(" are left as the reader reads
// them.
int lineEndValueAt(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    const int p = hashAfterEquals(u, at);
    if (p < 0)
        return -1;
    const int o = u.tokenAt(p).end;
    const GscToken& over = u.tokenAt(o);
    if (over.kind != GscToken::LineEnd || over.end <= o || over.end >= n)
        return -1;
    const int v = over.end;
    const GscToken& t = u.tokenAt(v);
    if (t.end <= v)
        return -1;
    if (t.kind == GscToken::Other)
        return (t.type == stDelimiter && t.sym == QLatin1String("("))
                || (t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+")))
            ? v
            : -1;
    if (t.kind == GscToken::Name)
        return wordIn(t, {"and", "or", "xor", "mod", "div"}) ? -1 : v;
    return t.kind == GscToken::String ? v : -1;
}

// "w = #\r\n- - x", "w = #\r\nnot not x": the operand after a sign (or a "not", and a sign
// after it) is read first, and a sign or a "not" is none: the reader fails there, on the line it
// stands on, whatever follows
bool signBeforeSign(GscUnit& u, int v, GscKeywordOf keywordOf, void* calc)
{
    const int n = int(u.text.size());
    auto sign = [&u, n](int at) {
        if (at >= n)
            return false;
        const GscToken& t = u.tokenAt(at);
        return t.end > at && t.kind == GscToken::Other && t.type == stOperator
            && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
    };
    auto isNot = [&](int at) {
        if (at >= n)
            return false;
        const GscToken& t = u.tokenAt(at);
        return t.end > at && t.kind == GscToken::Name && wordIn(t, {"not"}) && keywordOf(calc, t) == symOperator;
    };
    int p = v;
    if (isNot(p)) {
        p = u.tokenAt(p).end;
        if (isNot(p))
            return true;
    }
    if (!sign(p))
        return false;
    p = u.tokenAt(p).end;
    return sign(p) || isNot(p);
}

} // namespace

bool gscHashHeldAt(GscUnit& u, int at, int& resume, int& linesBefore)
{
    GscHashHeld& h = u.hashHelds[at];
    if (!h.parsed) {
        h.parsed = true;
        h.ok = gscParseHashHeld(u, at, h);
    }
    if (!h.ok || h.rest >= 0)
        return false;
    resume = h.resume;
    linesBefore = linesBeforeHash(u, u.tokenAt(at).end);
    return true;
}

bool gscHashHeldRestAt(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int& resume, int& linesBefore,
                       int& restLines, int& nest)
{
    GscHashHeld& h = u.hashHelds[at];
    if (!h.parsed) {
        h.parsed = true;
        h.ok = gscParseHashHeld(u, at, h);
    }
    if (!h.ok || h.rest < 0 || h.bad >= 0 || h.misplaced)
        return false;
    GscExpr x;
    bool alone = false;
    if (!gscParseHeldExpr(u, h.rest, keywordOf, calc, x, alone) || !x.ok)
        return false;
    resume = x.endPos;
    linesBefore = linesBeforeHash(u, u.tokenAt(at).end);
    restLines = x.spanLines;
    nest = 1 + x.nest;
    return true;
}

// "x = #\r\n(k + 1) * 2" read from its target at at: where the symbol after its value is read
// from, the line ends counted before its "#", its depth and its skipped reading; only where the
// value is one that compiledHashHeld runs, all on its line, read skipping to the same end
bool gscHashLineEndAt(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int& resume, int& linesBefore, int& nest,
                      std::shared_ptr<GscSkip>& skipped)
{
    GscHashHeld& h = u.hashHelds[at];
    if (!h.parsed) {
        h.parsed = true;
        h.ok = gscParseHashHeld(u, at, h);
    }
    if (h.ok)
        return false;
    const int v = lineEndValueAt(u, at);
    if (v < 0)
        return false;
    GscExpr x;
    if (!lineEndValue(u, v, keywordOf, calc, x))
        return false;
    GscSkip k;
    if (!gscParseSkipExpr(u, v, keywordOf, calc, k) || !k.ok || k.endPos != x.endPos || k.lists || k.openLines >= 0
        || k.lines != 0 || k.spanLines != 0 || k.spanned || k.ranged || k.opened || k.later || k.led)
        return false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate)
            return false;
    resume = x.endPos;
    linesBefore = linesBeforeHash(u, u.tokenAt(at).end);
    nest = 1 + std::max(x.nest, k.nest);
    skipped = std::make_shared<GscSkip>(std::move(k));
    return true;
}

// the value's first symbol read where the statement reads it, before its expression: the
// number read for the "#" fails there
void TGridCalc::failAtHash(const GscHashHeld& h)
{
    pos = h.bad;
    getsymbol();
    error(l("'%s' は数値ではありません", symbol));
}

bool TGridCalc::compiledHashHeld()
{
    if (operandReady || symtype != stName || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.end != pos || nextchr() != QLatin1Char('='))
        return false;
    // "x = #\r\n5 + nope": names found nowhere, all on the value's last line, the others plain
    // variables: what is read before such a name is computed as the reader computes it, and the
    // name fails where it is read
    auto nowhereLast = [&](GscExpr& x, TSymbol** ents, int from) {
        if (!x.chains.empty() || !x.ranges.empty() || !bindFoundNowhere(x, ents))
            return false;
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (const TSymbol* e = ents[i]; e != &unboundEntry
                && (e->type != symVariable || gridProps.contains(e) || (e->valtype & symArray)
                    || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                    || e->valtype == symRange))
                return false;
        return gscNowhereOnLastLine(u, x, ents, &unboundEntry, from, x.spanLines);
    };
    // the target a variable holding a plain value, or a name found nowhere
    auto heldTarget = [this](const TSymbol* e) {
        return !e
            || (e->type == symVariable && !gridProps.contains(e)
                && (e->valtype == 0 || e->valtype == symInteger || e->valtype == symDouble || e->valtype == symString));
    };
    // "w = #\r\n((( x )))" near the nesting limit: from v, the first "(" opening more than room
    // groups is found before end, and what is read before it is literals, signs, operators that
    // cannot fail and names of variables holding a plain value, none read with a list or a member;
    // or such a reading up to a name found nowhere (nowhere: its position), which fails first
    auto plainBeforeTooDeep = [&](int v, int end, int room, int& nowhere) {
        nowhere = -1;
        if (room < 0)
            return true; // the value itself stands past the limit
        int depth = 0;
        for (int p = v; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("(")) {
                if (++depth > room)
                    return true;
            } else if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")")) {
                --depth;
            } else if (t.kind == GscToken::Name && !wordIn(t, {"not", "and", "or", "xor"})) {
                if (wordIn(t, {"mod", "div"}) || keywordOf(this, t) != 0 || t.end >= end)
                    return false;
                if (const QChar c = u.text.at(t.end); c == QLatin1Char('(') || c == QLatin1Char('.'))
                    return false;
                const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
                if (!e) {
                    nowhere = p;
                    return true;
                }
                if (e->type != symVariable || gridProps.contains(e)
                    || !(e->valtype == 0 || e->valtype == symInteger || e->valtype == symDouble
                         || e->valtype == symString))
                    return false;
            } else if (t.kind == GscToken::Name) {
                // an operator word, which cannot fail
            } else if (t.kind == GscToken::Other && t.type == stOperator) {
                if (!(t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("*")
                      || t.sym == QLatin1String("&") || t.sym == QLatin1String("^") || t.sym == QLatin1String("=")
                      || t.sym == QLatin1String("<") || t.sym == QLatin1String(">")))
                    return false;
            } else if (t.kind != GscToken::Number && t.kind != GscToken::String && t.kind != GscToken::TrueName
                       && t.kind != GscToken::FalseName) {
                return false;
            }
            p = t.end;
        }
        return false;
    };
    GscHashHeld& h = u.hashHelds[sympos];
    if (!h.parsed) {
        h.parsed = true;
        h.ok = gscParseHashHeld(u, sympos, h);
    }
    if (!h.ok && !skip) {
        // "x = #\r\n(k + 1) * 2": the expression after the line end passed over, all on its line,
        // read as a value's own; the line end uncounted
        const int v = lineEndValueAt(u, sympos);
        if (v < 0)
            return false;
        if (signBeforeSign(u, v, &TGridCalc::keywordOf, this)) {
            TSymbol* const e = ownEntry();
            if (!heldTarget(e) || !readHeldTarget(e))
                return false;
            line += linesBeforeHash(u, t.end);
            GscDeeper nest(nesting);
            if (nesting > kNestLimit)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            error(QStringLiteral("式の構文エラー"));
        }
        if (!h.restExpr || h.restExpr->keywords != keywordStamp) {
            auto r = std::make_shared<GscExpr>();
            if (!lineEndValue(u, v, &TGridCalc::keywordOf, this, *r))
                r->ok = false;
            r->keywords = keywordStamp;
            h.restExpr = std::move(r);
        }
        GscExpr& x = *h.restExpr;
        if (!x.ok)
            return false;
        // the value is read a level deeper than the statement, each group in it one more (its
        // nest counts both): one opening past the limit fails there, taken only where nothing
        // read before it can fail
        const bool tooDeep = nesting + x.nest > kNestLimit;
        int nowhere = -1;
        if (tooDeep && !plainBeforeTooDeep(v, x.endPos, kNestLimit - nesting - 1, nowhere))
            return false;
        TSymbol* const e = ownEntry();
        if (!heldTarget(e))
            return false;
        if (nowhere >= 0) {
            // "w = #\r\n'a' & nope & (( x ))": the name fails where it is read, before the group
            if (!readHeldTarget(e))
                return false;
            line += linesBeforeHash(u, t.end);
            GscDeeper nest(nesting);
            undefinedName(u.tokenAt(nowhere).sym);
        }
        GscEntryBuffer buf(x.names.size());
        TSymbol** ents = buf.data();
        if (!bindNamesWithItems(x, ents) && !nowhereLast(x, ents, v))
            return false;
        // a variable's own value ("x", "-(x)"): the reader holds its entry, so only one of a
        // plain value is taken
        const GscNode& held = x.nodes[std::size_t(gscode::heldOperand(x, x.root))];
        const bool own = held.op == GscNode::Var;
        if (own && ents[held.ref] != &unboundEntry && !heldTarget(ents[held.ref]))
            return false;
        const QString name = symbol;
        if (!readHeldTarget(e))
            return false;
        const TSymbol ctx = context;
        {
            line += linesBeforeHash(u, t.end);
            GscDeeper nest(nesting);
            if (tooDeep)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            pos = v;
            if (!x.names.empty()) {
                ownContext();
                resolved = ents[x.names.size() - 1];
            }
            memberBase = nesting;
            GscValue r = evalNode(x, x.root, ents, x.literals.data());
            if (own)
                leaveValue(x, x.root, ents, std::move(r));
            else
                gscFresh(current, std::move(r));
        }
        assignToTarget(e, ctx, name);
        return true;
    }
    if (!h.ok) {
        // read skipping: nothing is looked up, its literals and signs leave their mark on the
        // value held
        const int v = lineEndValueAt(u, sympos);
        if (v < 0)
            return false;
        if (signBeforeSign(u, v, &TGridCalc::keywordOf, this)) {
            ownContext();
            resolved = nullptr;
            context.grid = grid;
            line += linesBeforeHash(u, t.end);
            GscDeeper nest(nesting);
            if (nesting > kNestLimit)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            error(QStringLiteral("式の構文エラー"));
        }
        if (!h.restSkip || h.restSkip->keywords != keywordStamp) {
            auto r = std::make_shared<GscSkip>();
            if (!gscParseSkipExpr(u, v, &TGridCalc::keywordOf, this, *r) || r->lists || r->openLines >= 0
                || r->lines != 0 || r->spanLines != 0 || r->spanned || r->ranged || r->opened || r->later || r->led)
                r->ok = false;
            for (const GscSkipStep& st : r->steps)
                if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate)
                    r->ok = false;
            r->keywords = keywordStamp;
            h.restSkip = std::move(r);
        }
        // the value stands a level deeper than the statement, its groups deeper still: taken up
        // to the limit itself, past which the reader fails at the group opening there
        const GscSkip& k = *h.restSkip;
        if (!k.ok || nesting + k.nest > kNestLimit)
            return false;
        ownContext();
        resolved = nullptr;
        context.grid = grid;
        line += linesBeforeHash(u, t.end);
        GscDeeper nest(nesting);
        for (const GscSkipStep& st : k.steps) {
            if (st.kind == GscSkipStep::Load)
                current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]);
            else
                current.value *= -1;
        }
        pos = k.endPos;
        getsymbol();
        return true;
    }
    if (skip) {
        // the rest read skipping: its literals and signs leave their mark on the value held
        const GscSkip* k = nullptr;
        if (h.rest >= 0) {
            if (!h.restSkip || h.restSkip->keywords != keywordStamp) {
                auto r = std::make_shared<GscSkip>();
                if (!gscParseHeldSkipExpr(u, h.rest, &TGridCalc::keywordOf, this, *r))
                    r->ok = false;
                r->keywords = keywordStamp;
                h.restSkip = std::move(r);
            }
            k = h.restSkip.get();
            // the rest stands in the value's expression, a level deeper than the statement
            if (!k->ok || k->lists || k->openLines >= 0 || nesting + k->nest > kNestLimit)
                return false;
            for (const GscSkipStep& st : k->steps)
                if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate)
                    return false;
        }
        // read skipping: nothing is looked up, the value's symbols are read all the same
        ownContext();
        resolved = nullptr;
        context.grid = grid;
        line += linesBeforeHash(u, t.end);
        if (h.bad >= 0)
            failAtHash(h);
        GscDeeper nest(nesting);
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (h.misplaced)
            error(QStringLiteral("式の構文エラー"));
        if (k) {
            if (h.number >= 0) {
                double sign = 0;
                const GscToken& num = heldNumber(u, h, sign);
                GscValue v;
                v.type = num.numType;
                v.value = num.number;
                current = gscode::skippedLiteral(v);
                if (sign != 0)
                    current.value *= sign;
            }
            for (const GscSkipStep& st : k->steps) {
                if (st.kind == GscSkipStep::Load)
                    current = gscode::skippedLiteral(k->literals[std::size_t(st.lit)]);
                else
                    current.value *= -1;
            }
            pos = k->endPos;
            line += k->lines + k->spanLines;
        } else {
            if (h.number >= 0) {
                // "x = #\r\n2", "x = #\r\n- 2": the number is read as the operand, signed or
                // not, and leaves its mark
                double sign = 0;
                const GscToken& num = heldNumber(u, h, sign);
                GscValue v;
                v.type = num.numType;
                v.value = num.number;
                current = gscode::skippedLiteral(v);
                if (sign != 0)
                    current.value *= sign;
            }
            pos = h.resume;
        }
        getsymbol();
        return true;
    }
    // the target read as the reader reads a statement's first name: a variable's value loaded
    TSymbol* const e = ownEntry();
    if (!heldTarget(e))
        return false;
    // going on from the value held: read as the reader reads an empty operand's rest, its names
    // bound before anything is read
    GscExpr* x = nullptr;
    bool restTooDeep = false;
    int restNowhere = -1; // too deep, a name found nowhere read before the group past the limit
    std::optional<GscEntryBuffer> buf;
    TSymbol** ents = nullptr;
    if (h.rest >= 0) {
        if (!h.restExpr || h.restExpr->keywords != keywordStamp) {
            auto r = std::make_shared<GscExpr>();
            bool alone = false;
            if (!gscParseHeldExpr(u, h.rest, &TGridCalc::keywordOf, this, *r, alone))
                r->ok = false;
            r->keywords = keywordStamp;
            h.restExpr = std::move(r);
        }
        x = h.restExpr.get();
        // near the nesting limit a group opening past it fails, taken only where nothing read
        // before it can fail
        if (!x->ok)
            return false;
        restTooDeep = nesting + x->nest > kNestLimit;
        if (restTooDeep
            && (x->spanLines != 0 || !plainBeforeTooDeep(h.rest, x->endPos, kNestLimit - nesting - 1, restNowhere)))
            return false;
        if (!e && h.number < 0 && !heldPlain(current))
            return false;
        if (restNowhere < 0) {
            buf.emplace(x->names.size());
            ents = buf->data();
            if (!bindNamesWithItems(*x, ents) && !nowhereLast(*x, ents, u.tokenAt(h.rest).end))
                return false;
        }
    }
    const QString name = symbol;
    if (!readHeldTarget(e) || (e && x && h.number < 0 && !heldPlain(current)))
        return false;
    const TSymbol ctx = context;
    {
        line += linesBeforeHash(u, t.end);
        if (h.bad >= 0)
            failAtHash(h);
        // the value's expression, one deeper: its operand reads nothing and the symbol after it
        GscDeeper nest(nesting);
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (h.misplaced)
            error(QStringLiteral("式の構文エラー"));
        if (restNowhere >= 0)
            undefinedName(u.tokenAt(restNowhere).sym);
        if (restTooDeep)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        pos = h.resume;
        if (h.number >= 0) {
            // read as a literal: a fresh value of the number's own type
            double sign = 0;
            const GscToken& num = heldNumber(u, h, sign);
            symvalue.clear();
            symvalue.type = num.numType;
            symvalue.value = num.number;
            current = symvalue;
            if (sign != 0)
                current.value *= sign; // the sign's, on the operand alone
        }
        if (x) {
            if (!x->names.empty()) {
                // each name read leaves the reader in the script's own context, on the entry found
                ownContext();
                resolved = ents[x->names.size() - 1];
            }
            memberBase = nesting;
            line += x->spanLines; // nothing read before its last line end can fail (gscParseHeldExpr)
            GscValue v = evalNode(*x, x->root, ents, x->literals.data());
            gscFresh(current, std::move(v));
        } else {
            getsymbol();
        }
    }
    assignToTarget(e, ctx, name);
    return true;
}
