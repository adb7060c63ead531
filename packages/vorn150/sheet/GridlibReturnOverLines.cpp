// A return whose value goes on past its line with calls in it ("return g(1) & t() &\r\np",
// "return then\r\n& t() * LEN"): no compiled form takes the statement whole, but the word itself
// reads nothing more than the reader's return does. It is read here as the reader reads it, and
// the value then as a statement of its own, which goes through the compiled forms first (and to
// the reader only where none of them takes it). A value that ends at a Sub taking none after
// line ends ("return g(1) &\r\nc & t()") is one no other form takes: it is taken here, wherever
// it is read as a statement of its own.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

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
    if (!skip && SDEBUG != 4 && symtype != symCommand && symtype != symBlockEnd) {
        // a value read as a statement of its own (a return's among them), its step and level
        // counted already: taken where it goes on over line ends and ends at a Sub taking none
        // whose lists end its last line or are left open there. The reader makes each call on
        // its own line, calls that Sub by its name, and the "(" ends the value.
        GscUnit& u = unit();
        const int n = int(text.size());
        if (operandReady || lazyEnd || sympos < 0 || sympos >= n)
            return false;
        const GscToken& f = u.tokenAt(sympos);
        const bool named = symtype == stName && f.kind == GscToken::Name && keywordOf(this, f) == 0;
        if (f.end != pos || !(named || (gettype(symtype) == stValue && symtype != symRange
                                         && (f.kind == GscToken::Number || f.kind == GscToken::String))))
            return false;
        std::shared_ptr<GscExpr>& slot = u.callsToNoneExprs[sympos];
        if (!slot || slot->keywords != keywordStamp) {
            auto parsed = std::make_shared<GscExpr>();
            if (!gscParseSpanCallsToNoneExpr(u, sympos, &TGridCalc::keywordOf, this, *parsed))
                parsed->ok = false;
            parsed->keywords = keywordStamp;
            slot = std::move(parsed);
        }
        const std::shared_ptr<GscExpr> keep = slot; // the map may grow while it runs
        GscExpr& x = *keep;
        if (!x.ok || x.firstType != symtype
            || x.firstEnd != pos || x.bare.size() != x.names.size() || nesting + x.nest > kNestLimit || readsFileHere(x))
            return false;
        if (named) {
            // the first name before an "=" is an assignment's target
            int after = f.end;
            for (const GscCall& cl : x.calls)
                if (cl.lead)
                    after = cl.end;
            if (gscode::charAt(text, after) == QLatin1Char('='))
                return false;
        }
        // the lists after the name, to the line's end (or over line ends to the end of one
        // left open); a line led by an operator below would go on from a value of a class
        const GscToken& open = u.tokenAt(x.endPos);
        if (x.endPos >= n || open.end <= x.endPos || open.kind == GscToken::String || open.sym != QLatin1String("("))
            return false;
        int at = x.endPos, depth = 0;
        bool crossed = false;
        while (at < n) {
            const GscToken& t = u.tokenAt(at);
            if (t.end <= at || t.kind == GscToken::BadNumber || t.kind == GscToken::Slash)
                return false;
            if (t.kind == GscToken::LineEnd) {
                if (depth == 0)
                    break;
                crossed = true;
            } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
                ++depth;
            } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")) {
                --depth;
            } else if (depth == 0) {
                return false;
            }
            at = t.end;
        }
        if (depth != 0 || (x.spanLines == 0 && !crossed))
            return false;
        while (at < n && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at)
            at = u.tokenAt(at).end;
        if (at < n && opToken(u.tokenAt(at)))
            return false;
        GscEntryBuffer buf(x.names.size() + x.calls.size());
        TSymbol** ents = buf.data();
        if (!bindNamesAfterFile(x, ents) || !bindCalls(x, ents + x.names.size()))
            return false;
        auto subTakingNone = [this](const TSymbol* e) {
            return e->type == symFunction && !e->text.isEmpty() && subDeclOf(*e)->params.size() <= 1;
        };
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = ents[i];
            if (!e || e == &unboundEntry)
                return false;
            if (int(i) == x.emptyName || e->type == symFunction) {
                if (!subTakingNone(e))
                    return false;
            } else if (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
                       || e->valtype == symCellInfo || e->valtype == symStrings) {
                return false;
            }
        }
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            // one taking none would be called by its name, its list ending the value
            if (!e || e == &unboundEntry || e->type != symFunction
                || (e->text.isEmpty() ? builtinDeclOf(*e)->params.size() : subDeclOf(*e)->params.size()) <= 1)
                return false;
        }
        gscode::FlagFor among(chainsInCalls);
        exprBase = nesting;
        depthShift = 0;
        leadShift = named;
        callsRead = true;
        // computed on its last line, each call going back to its own
        line += x.spanLines;
        GscValue v = evalNode(x, x.root, ents, x.literals.data());
        leadShift = false;
        callsRead = false;
        if (const int ln = gscode::lastNameNode(x); ln >= 0) {
            const GscNode& nd = x.nodes[std::size_t(ln)];
            resolved = nd.op == GscNode::Var ? ents[nd.ref] : ents[x.names.size() + std::size_t(nd.ref)];
        }
        leaveValue(x, x.root, ents, std::move(v));
        return true;
    }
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
