// An assignment's value led by a sign whose operand stands on a later line or is a comment, and
// one whose first number (after a sign or not) is none.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "vorn150/Vorndefp.h"

#include <memory>

namespace {
// "y = - // x": where the comment stands after the sign (over line ends), or -1
int commentAfterSign(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    if (at >= n)
        return -1;
    const GscToken& s = u.tokenAt(at);
    if (s.end <= at || s.kind != GscToken::Other || s.type != stOperator
        || (s.sym != QLatin1String("-") && s.sym != QLatin1String("+")))
        return -1;
    int p = s.end;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    if (p >= n || u.tokenAt(p).kind != GscToken::Slash || u.tokenAt(p).end >= n || u.text.at(u.tokenAt(p).end) != QLatin1Char('/'))
        return -1;
    return p;
}
} // namespace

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
    auto commentOperand = [this](int at) -> bool {
        // "y = - // x": the comment is the sign's operand, read as an empty one, and ends the value:
        // the value held (the target's own where it is a variable, else what the statement before
        // left) is signed and assigned, and the comment leads the statement after
        if (SDEBUG == 4)
            return false;
        GscUnit& u = unit();
        const int c = commentAfterSign(u, at);
        if (c < 0)
            return false;
        const double sign = u.tokenAt(at).sym == QLatin1String("-") ? -1 : 1;
        TSymbol* const e = ownEntry();
        if (e && (e->type != symVariable || gridProps.contains(e)
                  || !(e->valtype == 0 || e->valtype == symInteger || e->valtype == symDouble || e->valtype == symString)))
            return false;
        std::shared_ptr<GscExpr>& slot = u.restExprs[c];
        if (!slot || slot->keywords != keywordStamp) {
            auto x = std::make_shared<GscExpr>();
            bool alone = false;
            if (!gscParseHeldExpr(u, c, &TGridCalc::keywordOf, this, *x, alone))
                x->ok = false;
            x->heldAlone = alone;
            x->keywords = keywordStamp;
            slot = std::move(x);
        }
        const std::shared_ptr<GscExpr> keep = slot;
        GscExpr& x = *keep;
        // an operator after it on a later line goes on from the signed value held, its names
        // bound before anything is read; a group that may reach the limit is left to the reader
        if (!x.heldAlone && (!x.ok || nesting + 1 + x.nest > kNestLimit))
            return false;
        GscEntryBuffer buf(x.heldAlone ? 0 : x.names.size());
        TSymbol** ents = buf.data();
        if (!x.heldAlone && !bindNamesWithItems(x, ents)) {
            // "y = - // x\r\n- nope": read from the comment on, the reader fails at the name on
            // its line where nothing read before it can fail
            const QString sym = symbol;
            const TSymbolType type = symtype;
            const int at0 = sympos, pos0 = pos, line0 = line;
            const bool lit = literal;
            pos = u.tokenAt(at).end;
            getsymbol(); // the comment, over the line ends before it
            heldReadsUnfound(x);
            symbol = sym;
            symtype = type;
            sympos = at0;
            pos = pos0;
            line = line0;
            literal = lit;
            return false;
        }
        auto plain = [](const TSymbol& v) { return v.type == symInteger || v.type == symDouble || v.type == symString; };
        if (!e && !plain(current))
            return false;
        const QString name = symbol;
        if (!readHeldTarget(e) || (e && !plain(current)))
            return false;
        const TSymbol ctx = context;
        {
            GscDeeper nest(nesting); // the value's expression
            if (nesting > kNestLimit)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            if (x.heldAlone) {
                pos = u.tokenAt(at).end;
                getsymbol(); // the comment, over the line ends before it
                current.value *= sign;
            } else {
                current.value *= sign; // the sign's, on the empty operand alone
                if (!x.names.empty()) {
                    // each name read leaves the reader in the script's own context, on the entry found
                    ownContext();
                    resolved = ents[x.names.size() - 1];
                }
                memberBase = nesting;
                // the line ends between the sign and the comment, then the rest's: nothing read
                // before its last line end can fail (gscParseHeldExpr)
                for (int p = u.tokenAt(at).end; p < c; p = u.tokenAt(p).end)
                    ++line;
                line += x.spanLines;
                GscValue v = evalNode(x, x.root, ents, x.literals.data());
                gscFresh(current, std::move(v));
            }
        }
        assignToTarget(e, ctx, name);
        return true;
    };
    auto badNumber = [this](int at) -> bool {
        // "k = 4.5.6", "k = -\r\n4.5.6": the number that is none fails as it is read, on its
        // line past the line ends before it; after a sign it is the sign's operand
        GscUnit& u = unit();
        const int n = int(text.size());
        int p = at, lines = 0;
        auto overLines = [&] {
            while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
                ++lines;
                p = u.tokenAt(p).end;
            }
        };
        overLines();
        if (p < n && u.tokenAt(p).end > p && u.tokenAt(p).kind == GscToken::Other && u.tokenAt(p).type == stOperator
            && (u.tokenAt(p).sym == QLatin1String("-") || u.tokenAt(p).sym == QLatin1String("+"))) {
            p = u.tokenAt(p).end;
            overLines();
        }
        if (p >= n || u.tokenAt(p).end <= p || u.tokenAt(p).kind != GscToken::BadNumber)
            return false;
        TSymbol* e = nullptr;
        if (!plainTarget(u.tokenAt(sympos), e))
            return false;
        // at the limit's edge the nesting fails first: left to the forms after this one
        if (nesting + 1 > kNestLimit)
            return false;
        ownContext();
        if (!e)
            current.name = symbol; // the target read first, as a name is read
        readerOnBody();
        line += lines;
        pos = p;
        getsymbol(); // fails there
        error(l("'%s' は数値ではありません", u.tokenAt(p).sym));
    };
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    if (t.kind != GscToken::Name || t.type != stName || t.end != pos)
        return false;
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    // each of the values below starts at a sign, or past line ends at a sign or a number that is
    // none: a plain value is refused before its target is looked up
    auto signAt = [&u](int p) {
        const GscToken& s = u.tokenAt(p);
        return s.end > p && s.kind == GscToken::Other && s.type == stOperator
            && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+"));
    };
    if (const int n = int(text.size()); eq.end >= n || !signAt(eq.end)) {
        int p = eq.end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n || (!signAt(p) && u.tokenAt(p).kind != GscToken::BadNumber))
            return false;
    }
    if (keywordOf(this, t) != 0)
        return false;
    const int lines = signsOverLinesAt(eq.end);
    if (lines == 0)
        return badNumber(eq.end) || commentOperand(eq.end);
    // a variable's name reads nothing that fails; the value's expression stands one deeper
    TSymbol* e = nullptr;
    if (!plainTarget(t, e))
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
