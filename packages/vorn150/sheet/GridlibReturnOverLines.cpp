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

#include <algorithm>
#include <cmath>
#include <vector>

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
    // a value read as a statement of its own (a return's among them), its step and level
    // counted already: taken where it goes on over line ends and ends at a Sub taking none
    // whose lists end its last line or are left open there. The reader makes each call on
    // its own line, calls that Sub by its name, and the "(" ends the value. Not run, it only
    // tells whether it would be taken.
    auto noneValue = [this](bool run) -> bool {
        GscUnit& u = unit();
        const int n = int(text.size());
        if (operandReady || lazyEnd || sympos < 0 || sympos >= n)
            return false;
        const int first = sympos;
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
        // left open); a line led by an operator below would go on from a value of a class.
        // An operator after lists closed on their line goes on from such a value too; from any
        // other the "(" has ended the value and the rest is the next statement's.
        const GscToken& open = u.tokenAt(x.endPos);
        if (x.endPos >= n || open.end <= x.endPos || open.kind == GscToken::String || open.sym != QLatin1String("("))
            return false;
        int at = x.endPos, depth = 0;
        bool crossed = false, more = false;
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
                more = true;
                break;
            }
            at = t.end;
        }
        // after a list left open over line ends, only the line's end
        if (depth != 0 || (more && crossed) || (x.spanLines == 0 && !crossed && !more))
            return false;
        while (!more && at < n && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at)
            at = u.tokenAt(at).end;
        if (!more && at < n && opToken(u.tokenAt(at)))
            return false;
        GscEntryBuffer buf(x.names.size() + x.calls.size());
        TSymbol** ents = buf.data();
        // a name found nowhere (not the last, whose lists follow it) fails where it is read
        bool nowhere = false;
        if (!bindNamesAfterFile(x, ents)) {
            gscode::FlagFor items(bareItems, true);
            for (std::size_t i = 0; i < x.names.size(); ++i) {
                TSymbol* e = bindName(x.names[i]);
                if (!e)
                    e = bindBare(x, i);
                if (!e) {
                    if (int(i) == x.emptyName || getvarFolded(x.names[i].name, x.names[i].folded, -1))
                        return false;
                    e = &unboundEntry;
                    nowhere = true;
                }
                ents[i] = e;
            }
            if (!nowhere)
                return false;
        }
        if (!bindCalls(x, ents + x.names.size()))
            return false;
        auto subTakingNone = [this](const TSymbol* e) {
            return e->type == symFunction && !e->text.isEmpty() && subDeclOf(*e)->params.size() <= 1;
        };
        auto plainVariable = [this](const TSymbol* e) {
            return e->type == symVariable && !gridProps.contains(e) && e->valtype != symItem && e->valtype != symCellInfo
                && e->valtype != symStrings;
        };
        // the last name a plain variable that is no text nor array: its "(" fails at once
        bool notArray = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = ents[i];
            if (!e || (e == &unboundEntry && !nowhere))
                return false;
            if (e == &unboundEntry)
                continue;
            if (int(i) == x.emptyName || e->type == symFunction) {
                if (int(i) == x.emptyName && plainVariable(e) && e->valtype != symString && !(e->valtype & symArray))
                    notArray = true;
                else if (!subTakingNone(e))
                    return false;
            } else if (!plainVariable(e)) {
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
        // failing so: what is read before the name is computed first, each call on its own
        // line; nothing else there may fail (a division would on its own line)
        int failRef = -1, failLines = 0;
        std::vector<int> lefts;
        if (nowhere || notArray) {
            if (std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& nd) {
                    return nd.op == GscNode::Div || nd.op == GscNode::IDiv || nd.op == GscNode::Mod;
                }))
                return false;
            // the first name found nowhere, outside any list or group (the first read); else
            // the last name, down the value's right-hand spine
            int lines = 0, depth = 0;
            for (int p = first; nowhere && p < x.endPos && failRef < 0;) {
                const GscToken& t = u.tokenAt(p);
                if (t.end <= p)
                    return false;
                if (t.kind == GscToken::LineEnd) {
                    ++lines;
                } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
                    ++depth;
                } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")) {
                    --depth;
                } else if (t.kind == GscToken::Name) {
                    for (std::size_t i = 0; i < x.names.size(); ++i)
                        if (x.names[i].folded == t.folded && ents[i] == &unboundEntry) {
                            if (depth != 0)
                                return false;
                            failRef = int(i);
                            failLines = lines;
                            break;
                        }
                }
                p = t.end;
            }
            if (nowhere) {
                if (failRef < 0 || !gscLeftsBefore(x, x.root, failRef, lefts))
                    return false;
            } else {
                for (int i = x.root; i >= 0 && x.nodes[std::size_t(i)].op != GscNode::Var;) {
                    const GscNode& nd = x.nodes[std::size_t(i)];
                    if (nd.op != GscNode::Neg)
                        lefts.push_back(nd.a);
                    i = nd.op == GscNode::Neg ? nd.a : nd.b;
                }
                failRef = x.emptyName;
                failLines = x.bare[std::size_t(x.emptyName)].lineAt;
            }
        }
        if (!run)
            return true;
        gscode::FlagFor among(chainsInCalls);
        exprBase = nesting;
        depthShift = 0;
        leadShift = named;
        callsRead = true;
        if (failRef >= 0) {
            const int atLine = line;
            line += x.spanLines;
            for (const int at : lefts)
                evalNode(x, at, ents, x.literals.data());
            leadShift = false;
            callsRead = false;
            line = atLine + failLines;
            if (ents[failRef] == &unboundEntry)
                undefinedName(x.names[std::size_t(failRef)].name);
            TSymbol* e = ents[failRef];
            ownContext();
            resolved = e;
            loadsym(e);
            current.index = -1;
            error(QStringLiteral("配列ではありません"));
        }
        // computed on its last line, each call going back to its own
        line += x.spanLines;
        GscValue v = evalNode(x, x.root, ents, x.literals.data());
        leadShift = false;
        callsRead = false;
        if (const int ln = gscode::lastNameNode(x); ln >= 0) {
            const GscNode& nd = x.nodes[std::size_t(ln)];
            resolved = nd.op == GscNode::Var ? ents[nd.ref] : ents[x.names.size() + std::size_t(nd.ref)];
        }
        if (more && sympos != x.endPos && x.nodes[std::size_t(x.root)].op != GscNode::Var) {
            // a value of a class had its class member read the lists: the value goes on with
            // the operator after them
            leaveValue(x, x.root, ents, GscValue(v));
            if (classListGoesOn(x, first))
                return true;
        }
        leaveValue(x, x.root, ents, std::move(v));
        return true;
    };
    if (!skip && SDEBUG != 4 && symtype != symCommand && symtype != symBlockEnd)
        return noneValue(true);
    if (!skip && SDEBUG != 4 && symtype == symCommand && symIs("if") && !operandReady && !lazyEnd) {
        // "if i = 2 then return g(i) &\r\nc & t()", or a block whose part that return leads (a
        // loop's pass hands it over as its own statement): the condition plain variables and
        // literals alone, or a name alone, the returned value one noneValue takes. Read as the
        // reader's runif reads it: the condition, the return's word and its value each a level
        // deeper; the condition false, the word alone is read skipping and the value is the next
        // statement (in a block, of the part). The rest of a block's parts are statements of
        // their own.
        GscUnit& u = unit();
        const int n = int(text.size());
        if (sympos < 0 || sympos >= n || pos >= n || pos != u.tokenAt(sympos).end || nextreturn())
            return false;
        auto plainToken = [](const GscToken& t) {
            return t.kind == GscToken::Name || t.kind == GscToken::Number || t.kind == GscToken::String
                || t.kind == GscToken::Other;
        };
        const GscToken& c0 = u.tokenAt(pos);
        if (c0.end <= pos || !plainToken(c0))
            return false;
        // a variable alone before the "then" is no value parsed: the reader loads its entry, the
        // condition that entry's number; a Sub of the script's taking none is called by its name,
        // as in any value; a name found nowhere fails as it is read
        TSymbol* lone = nullptr;
        bool loneSub = false, nowhere = false;
        if (c0.kind == GscToken::Name && c0.type == stName && keywordOf(this, c0) == 0 && c0.end < n
            && gscode::wordIs(u.tokenAt(c0.end), "then")) {
            lone = getvarFolded(c0.sym, c0.folded, -1);
            nowhere = !lone;
            loneSub = lone && lone->type == symFunction && !lone->text.isEmpty() && subDeclOf(*lone)->params.size() <= 1;
            if (loneSub)
                lone = nullptr;
            if (nesting + 2 > kNestLimit
                || (lone && (lone->type != symVariable || gridProps.contains(lone) || lone->valtype == symItem
                             || lone->valtype == symCellInfo || lone->valtype == symStrings || (lone->valtype & symArray))))
                return false;
        }
        const bool named = lone || loneSub || nowhere;
        GscExpr* cx = named ? nullptr : compiledExprWithRanges(pos);
        if (!named
            && (!cx || !cx->ranges.empty() || !cx->calls.empty() || !cx->chains.empty() || !cx->bare.empty()
                || cx->spanLines != 0 || cx->dotLines != 0 || cx->emptyName >= 0 || cx->endPos >= n
                || nesting + 1 + cx->nest > kNestLimit))
            return false;
        const int thenAt = named ? c0.end : cx->endPos;
        const GscToken& th = u.tokenAt(thenAt);
        if (th.end <= thenAt || !gscode::wordIs(th, "then") || keywordOf(this, th) != symCommand || th.end >= n)
            return false;
        // a block's return first on the part's first line (blank lines before it)
        const bool block = gscode::lineEndAt(text, th.end);
        int retAt = th.end;
        while (block && retAt < n && u.tokenAt(retAt).kind == GscToken::LineEnd && u.tokenAt(retAt).end > retAt)
            retAt = u.tokenAt(retAt).end;
        const GscToken& rt = u.tokenAt(retAt);
        if (retAt >= n || rt.end <= retAt || !gscode::wordIs(rt, "return") || keywordOf(this, rt) != symCommand
            || rt.end >= n || gscode::lineEndAt(text, rt.end))
            return false;
        const int valueAt = rt.end;
        const GscToken& v0 = u.tokenAt(valueAt);
        if (v0.end <= valueAt || !(v0.kind == GscToken::Name || v0.kind == GscToken::Number || v0.kind == GscToken::String))
            return false;
        // the reader's symbols at the condition's and the value's first, read aside and put back
        struct Held {
            TGridCalc& c;
            int pos, sympos, nesting;
            QString symbol;
            TSymbolType symtype;
            bool literal;
            TSymbol symvalue;
            void back()
            {
                c.pos = pos;
                c.sympos = sympos;
                c.nesting = nesting;
                c.symbol = symbol;
                c.symtype = symtype;
                c.literal = literal;
                c.symvalue = symvalue;
            }
        } held{*this, pos, sympos, nesting, symbol, symtype, literal, symvalue};
        const int atLine = line;
        getsymbol();
        const bool condFirst = named ? gettype(symtype) == stName && symbol == c0.sym && pos == c0.end
                                    : symtype == cx->firstType && pos == cx->firstEnd;
        held.back();
        if (!condFirst || line != atLine)
            return false;
        if (cx) {
            GscEntryBuffer cbuf(cx->names.size());
            TSymbol** cents = cbuf.data();
            if (!bindNamesWithItems(*cx, cents))
                return false;
            for (std::size_t i = 0; i < cx->names.size(); ++i) {
                const TSymbol* e = cents[i];
                if (!e || e == &unboundEntry || e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
                    || e->valtype == symCellInfo || e->valtype == symStrings)
                    return false;
            }
        }
        pos = valueAt;
        getsymbol();
        nesting += 2;
        const bool takes = noneValue(false);
        held.back();
        line = atLine;
        if (!takes)
            return false;

        const TSymbol saved = current;
        getsymbol();
        bool computed, cond;
        if (nowhere)
            undefinedName(c0.sym);
        if (lone) {
            // read in the script's own context, the entry resolved; the value loaded is dropped
            // with the if's
            ownContext();
            resolved = lone;
            cond = std::trunc(lone->value) != 0;
            getsymbol();
        } else {
            {
                GscDeeper nest(nesting);
                computed = compiledExpression();
            }
            if (!computed) {
                held.back(); // not reached: the condition is one it computes
                return false;
            }
            cond = std::trunc(current.value) != 0;
        }
        if (!symIs("then"))
            error(QStringLiteral("エラー：'then'がありません"));
        current = saved;
        if (!cond)
            skip = true;
        const bool skipped = skip;
        // the then-part's return: its word, and run, its value
        auto returnRead = [&] {
            countStep();
            GscDeeper nest(nesting);
            symtype = symTransfer;
            if (skip) {
                getsymbol();
                return;
            }
            retval.clear();
            current.clear();
            getsymbol();
            countStep();
            GscDeeper inner(nesting);
            if (!noneValue(true))
                error(QStringLiteral("構文エラー")); // not reached: checked above
            retval = current;
            returning = true;
            exitflag = skip = true;
        };
        auto settle = [&](bool wasSkipped) {
            if (wasSkipped)
                current = saved;
            skip = exitflag;
        };
        int ifline = line;
        getsymbol(); // return
        returnRead();
        if (block) {
            // the rest of the part, each statement as the reader's block reads it
            for (;;) {
                if (isend())
                    error(QStringLiteral("if文のElse又はEndがありません"));
                if (symIs("else") || symIs("end"))
                    break;
                statement();
            }
            if (symIs("end"))
                getsymbol();
        }
        settle(skipped);
        if (!symIs("else") || (!block && line != ifline))
            return true;
        if (cond && !skip)
            skip = true;
        const bool elseSkipped = skip;
        if (nextreturn()) {
            getsymbol();
            while (!symIs("end")) {
                if (isend())
                    error(QStringLiteral("ifのEndがありません"));
                statement();
            }
            getsymbol();
        } else {
            getsymbol();
            statement();
        }
        settle(elseSkipped);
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
