// Assignments whose value the reader ends by reading a range as the symbol after it.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

#include <functional>
#include <memory>

namespace {

bool rangeOpens(const GscToken& t) { return t.kind == GscToken::Other && t.sym == QLatin1String("$["); }

// operands and operations only: nothing read calls, lists or reads text of its own
bool plainNodes(const GscExpr& x)
{
    for (const GscNode& m : x.nodes)
        if (m.op == GscNode::Call || m.op == GscNode::Member || m.op == GscNode::Range || m.op == GscNode::Held
            || m.op == GscNode::Again || m.again)
            return false;
    return true;
}

// Down the value's right side to the node whose finishing reads the symbol after it: only
// operations of two operands, computed once the range is read, a division there failing on the
// range's last line over the empty operand it leaves. A sign or a not there is applied after
// the range is read, over that operand's number alone.
bool operationsDownToEnd(const GscExpr& x, int from = -1)
{
    int i = from < 0 ? x.root : from;
    for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
        const GscNode& m = x.nodes[std::size_t(i)];
        if (m.readsEnd)
            return k > 0 && (m.op == GscNode::Lit || m.op == GscNode::Var);
        if (!gscPlainBinary(m.op) && m.op != GscNode::Div && m.op != GscNode::IDiv && m.op != GscNode::Mod)
            return false;
        i = m.b;
    }
    return false;
}

// the operation over the operand whose finishing reads the symbol after the value divides by it
bool dividesEnd(const GscExpr& x)
{
    int i = x.root, parent = -1;
    for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
        const GscNode& m = x.nodes[std::size_t(i)];
        if (m.readsEnd) {
            if (parent < 0)
                return false;
            const GscNode::Op op = x.nodes[std::size_t(parent)].op;
            return op == GscNode::Div || op == GscNode::IDiv || op == GscNode::Mod;
        }
        parent = i;
        i = m.b;
    }
    return false;
}

// the line ends from `from` before the first name of x found nowhere (bound to nowhere), that
// name's token in first; -1 where none is read or a comment stands before it
int firstNowhereLines(GscUnit& u, const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere, int from,
                      const GscToken*& first)
{
    int lines = 0;
    for (int p = from; p < x.endPos;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return -1;
        if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
            return -1;
        if (t.kind == GscToken::LineEnd) {
            ++lines;
        } else if (t.kind == GscToken::Name) {
            for (std::size_t i = 0; i < x.names.size(); ++i)
                if (x.names[i].folded == t.folded && entries[i] == nowhere) {
                    first = &t;
                    return lines;
                }
        }
        p = gscode::readOnAfter(u, t);
    }
    return -1;
}

// where the range opening at `at` ends, past its "]"; -1 where none closes it
int rangeCloseAt(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    int depth = 0;
    for (int p = at, k = 0; p < n && k < 4096; ++k) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return -1;
        if (rangeOpens(t))
            ++depth;
        else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0)
            return t.end;
        p = t.end;
    }
    return -1;
}

// The value led by the range opening at `at` (its "$[" ending at from) and closing before
// `close`, read with its corners put as "0,0", as rangeLedParsed reads it
[[gnu::noinline]] std::shared_ptr<GscExpr> rangeLedRead(const QString& text, int at, int from, int close, bool failing,
                                                        GscKeywordOf keywordOf, void* calc, uint64_t stamp)
{
    auto y = std::make_shared<GscExpr>();
    QString put = text;
    put.replace(from, close - 1 - from, QStringLiteral("0,0").leftJustified(close - 1 - from));
    GscUnit whole(put);
    const bool read = failing ? gscParseSpanRangeDivExpr(whole, at, keywordOf, calc, *y)
                              : gscParseSpanRangesExpr(whole, at, keywordOf, calc, *y);
    if (!read || y->firstEnd != close)
        y->ok = false;
    y->keywords = stamp;
    y->firstEnd = close;
    return y;
}

// The same value ending before a range after it, on its last line or first on a later one,
// which the reader reads as the symbol after it, corners and all: parsed from the text cut at
// that range (the first one the value's last operand ends before). Not ok where none is so read.
[[gnu::noinline]] std::shared_ptr<GscExpr> rangeLedCutRead(GscUnit& u, int at, int from, int close,
                                                           GscKeywordOf keywordOf, void* calc, uint64_t stamp)
{
    auto y = std::make_shared<GscExpr>();
    y->ok = false;
    const QString& text = u.text;
    const int n = int(text.size());
    for (int p = close, k = 0, tries = 0; p < n && k < 4096 && tries < 8; ++k) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            break;
        if (!rangeOpens(t)) {
            p = t.end;
            continue;
        }
        const int q = p;
        p = rangeCloseAt(u, q); // the next try past it; none where it is left open
        ++tries;
        QString put = text.left(q);
        put.replace(from, close - 1 - from, QStringLiteral("0,0").leftJustified(close - 1 - from));
        GscUnit cut(put);
        GscExpr x;
        if (!gscParseSpanRangesExpr(cut, at, keywordOf, calc, x) || !x.ok) {
            x = GscExpr();
            if (!gscParseExpr(cut, at, keywordOf, calc, x))
                x.ok = false;
        }
        if (!x.ok) { // a division before a line end
            x = GscExpr();
            if (!gscParseSpanRangeDivExpr(cut, at, keywordOf, calc, x))
                x.ok = false;
        }
        int e = x.endPos;
        while (x.ok && e < q && u.tokenAt(e).kind == GscToken::LineEnd && u.tokenAt(e).end > e)
            e = u.tokenAt(e).end;
        if (x.ok && x.firstType == 0 && x.firstEnd == close && e == q) {
            *y = std::move(x);
            y->ok = true;
            break;
        }
        if (p <= q)
            break;
    }
    y->keywords = stamp;
    y->firstEnd = close;
    return y;
}

} // namespace

// The value from `at` as the reader reads it up to a range it meets as the symbol after its
// last operand, on the value's line or first on a later one: parsed from the text cut at that
// range. Null where none is so read.
GscExpr* TGridCalc::valueBeforeRangeAt(int at)
{
    GscUnit& u = unit();
    std::shared_ptr<GscExpr>& slot = u.beforeRangeExprs[at];
    if (slot && slot->keywords == keywordStamp)
        return slot->ok ? slot.get() : nullptr;
    auto found = std::make_shared<GscExpr>();
    found->ok = false;
    found->keywords = keywordStamp;
    const int n = int(text.size());
    int cand[8], k = 0;
    int p = at;
    while (p < n && !gscode::lineEndAt(text, p) && k < 7) {
        const GscToken& t = u.tokenAt(p);
        if (rangeOpens(t))
            cand[k++] = p;
        if (t.end <= p)
            break;
        p = t.end;
    }
    while (p < n && !gscode::lineEndAt(text, p)) {
        const int before = p;
        p = u.tokenAt(p).end;
        if (p <= before)
            break;
    }
    int q = p;
    while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
        q = u.tokenAt(q).end;
    if (q > p && q < n && rangeOpens(u.tokenAt(q)))
        cand[k++] = q;
    for (int i = 0; i < k; ++i) {
        const int r = cand[i];
        GscUnit cut(text.left(r));
        GscExpr x;
        if (!gscParseExpr(cut, at, &TGridCalc::keywordOf, this, x) || !x.ok)
            continue;
        int e = x.endPos;
        while (e < r && u.tokenAt(e).kind == GscToken::LineEnd && u.tokenAt(e).end > e)
            e = u.tokenAt(e).end;
        if (e != r)
            continue;
        *found = std::move(x);
        found->keywords = keywordStamp;
        break;
    }
    slot = std::move(found);
    return slot->ok ? slot.get() : nullptr;
}

bool TGridCalc::compiledValueBeforeRange()
{
    // "x = c + 1 $[1, 2]": the range is read as the symbol after the last operand, corners and
    // all, which clears the operand the reader holds; the operations over it are computed from
    // the empty value so left, and the assignment takes what they give
    // (a statement led by a literal reads its expression from it as one led by a name does)
    const bool valueLed = gettype(symtype) == stValue && symtype != symRange;
    if (skip || operandReady || !(symtype == stName || valueLed) || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    GscUnit& u = unit();
    // "x = $[2,\r\n1] + c +\r\nc", "x = $[2, 1] + c +\r\nc": the range read as the reader reads
    // it after the "=", corners and all, its value from it computed on its lines as a statement
    // led by it is, else read by the reader's expression
    auto assignedRangeLed = [&](GscAssign& a) __attribute__((noinline)) {
        // "x = $[] + c": a range with no corners, which the reader fails on as it reads its "]"
        // (on a later line too)
        const GscToken& open = u.tokenAt(a.exprStart);
        int at = open.end;
        while (at < text.size() && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at)
            at = u.tokenAt(at).end;
        const GscToken& shut = u.tokenAt(at);
        const bool empty = at < text.size() && shut.end > at && shut.kind != GscToken::String
            && shut.type == stDelimiter && shut.sym == QLatin1String("]");
        // read as rangeLedParsed reads it once the range is read: going on below its "]"'s line
        const int close = rangeCloseAt(u, a.exprStart);
        if (!empty && (close <= open.end + 3 || text.at(close - 1) != QLatin1Char(']')))
            return false;
        bool below = empty;
        for (const bool failing : {false, true}) {
            if (empty)
                break;
            std::shared_ptr<GscExpr>& slot = (failing ? u.rangeLedFailExprs : u.rangeLedSpanExprs)[a.exprStart];
            if (!slot || slot->keywords != keywordStamp || slot->firstEnd != close)
                slot = rangeLedRead(text, a.exprStart, u.tokenAt(a.exprStart).end, close, failing, &TGridCalc::keywordOf, this, keywordStamp);
            below = below || (slot->ok && slot->spanLines > 0);
        }
        if (!below) {
            std::shared_ptr<GscExpr>& slot = u.rangeLedCutExprs[a.exprStart];
            if (!slot || slot->keywords != keywordStamp || slot->firstEnd != close)
                slot = rangeLedCutRead(u, a.exprStart, u.tokenAt(a.exprStart).end, close, &TGridCalc::keywordOf, this, keywordStamp);
            below = slot->ok;
        }
        if (!below)
            return false;
        TSymbol* e = nullptr;
        if (!plainTarget(a.target, e))
            return false;
        const QString declared = readTargetAsName(e);
        const TSymbol ctx = context;
        getsymbol(); // "="
        getsymbol();
        if (symtype != symRange || !(compiledRangeLedOverLines() || compiledRangeLedFailing()))
            expression();
        if (!skip)
            storeIntoTarget(e, ctx, declared);
        return true;
    };
    GscAssign* a = nullptr;
    GscExpr* x = nullptr;
    if (const GscToken& eq = u.tokenAt(pos); valueLed || eq.end <= pos || eq.type != stOperator || eq.sym != QLatin1String("=")) {
        // "k / 2 $[3, 4]" as a statement: the division over the operand the range clears fails
        // once the range is read (other such values are computed as the value statement's)
        x = valueBeforeRangeAt(sympos);
        if (!x || symtype != x->firstType || pos != x->firstEnd || !dividesEnd(*x))
            return false;
    } else {
        a = assignFor(sympos);
        if (!a->ok || pos != a->nameEnd)
            return false;
        const int n = int(text.size());
        if (a->exprStart >= n || gscode::lineEndAt(text, a->exprStart))
            return false;
        x = valueBeforeRangeAt(a->exprStart);
        // one led by a range on its line, up to a range after it, is read from the range too
        if ((!x || !x->ranges.empty()) && rangeOpens(u.tokenAt(a->exprStart)))
            return assignedRangeLed(*a);
    }
    // "x = not c / 0 + zz $[2, 1]": a not leading the value is applied once all the rest is
    // computed, so a name found nowhere in the rest fails as it does without the not (a second
    // not there is no operand the reader reads: left to it)
    bool notLed = false;
    if (a && x && x->root >= 0 && std::size_t(x->root) < x->nodes.size()
        && x->nodes[std::size_t(x->root)].op == GscNode::Not) {
        int nots = 0;
        for (const GscNode& m : x->nodes)
            nots += m.op == GscNode::Not;
        notLed = nots == 1 && operationsDownToEnd(*x, x->nodes[std::size_t(x->root)].a);
    }
    if (!x || !x->calls.empty() || !x->chains.empty() || !x->ranges.empty() || !x->bare.empty() || x->spanLines != 0
        || !plainNodes(*x) || !(operationsDownToEnd(*x) || notLed) || nesting + 1 + x->nest > kNestLimit)
        return false;
    TSymbol* e = nullptr;
    if (a && !plainTarget(a->target, e))
        return false;
    // every name a variable found here: reading them fails at nothing
    GscEntryBuffer held(x->names.size());
    TSymbol** entries = held.data();
    // "c = c + zz $[2, 1]": a name found nowhere where no operation can fail before it is read,
    // the others variables, fails as it is read, before the range after the value is. A division
    // is computed once its divisor is read: only one wholly before the name fails first.
    auto nowhereFails = [&]() __attribute__((noinline)) {
        for (const GscNode& m : x->nodes)
            if (m.op == GscNode::Not && !notLed)
                return;
        if (!bindFoundNowhere(*x, entries))
            return;
        bool seen = false, divisionFirst = false;
        std::function<void(int, int)> walk = [&](int i, int depth) {
            if (i < 0 || std::size_t(i) >= x->nodes.size() || depth > 4096 || divisionFirst) {
                divisionFirst = divisionFirst || depth > 4096;
                return;
            }
            const GscNode& m = x->nodes[std::size_t(i)];
            walk(m.a, depth + 1);
            walk(m.b, depth + 1);
            if (m.op == GscNode::Var && m.ref >= 0 && std::size_t(m.ref) < x->names.size()
                && entries[std::size_t(m.ref)] == &unboundEntry)
                seen = true;
            else if (!seen && (m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod))
                divisionFirst = true;
        };
        walk(x->root, 0);
        for (std::size_t i = 0; i < x->names.size(); ++i) {
            const TSymbol* v = entries[i];
            if (v != &unboundEntry
                && (v->type != symVariable || gridProps.contains(v) || v->valtype == symItem
                    || v->valtype == symCellInfo || v->valtype == symStrings))
                return;
        }
        const GscToken* first = nullptr;
        if (firstNowhereLines(u, *x, entries, &unboundEntry, a ? a->exprStart : sympos, first) != 0)
            return;
        if (divisionFirst) {
            // "x = c / 0 + zz $[2, 1]": the operands left of the name are computed as the reader
            // reaches it, a division among them failing first, on the value's line
            int ref = -1;
            for (std::size_t i = 0; i < x->names.size() && ref < 0; ++i)
                if (x->names[i].folded == first->folded)
                    ref = int(i);
            std::vector<int> lefts;
            if (ref < 0 || !gscLeftsBefore(*x, x->root, ref, lefts))
                return;
            for (const int at : lefts)
                evalNode(*x, at, entries, x->literals.data());
        }
        undefinedName(first->sym);
    };
    if (!bindNames(*x, entries) || !plainVariables(*x, entries)) {
        // a statement's leading name is read as the statement's own, before its expression
        if (a || valueLed || (!x->names.empty() && x->names[0].folded == u.tokenAt(sympos).folded && bindName(x->names[0])))
            nowhereFails();
        return false;
    }
    if (notLed) // computed over the cleared operand: the reader's
        return false;
    const QString declared = a ? readTargetAsName(e) : QString();
    const TSymbol ctx = context;
    {
        GscDeeper inner(nesting); // the value is an expression of its own
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (!x->names.empty()) {
            ownContext();
            resolved = entries[x->names.size() - 1];
        }
        memberBase = nesting;
        struct Clears {
            bool& f;
            ~Clears() { f = false; }
        } clears{endClears};
        endClears = true;
        GscValue v = evalNode(*x, x->root, entries, x->literals.data());
        gscFresh(current, std::move(v));
    }
    if (a && !skip)
        storeIntoTarget(e, ctx, declared);
    return true;
}

// The statement led by the range just read whose value goes on over line ends, parsed from the
// text with the corners put as "0,0" (never computed here) and kept per range in slots; null
// where the range is no such statement's lead.
std::shared_ptr<GscExpr> TGridCalc::rangeLedParsed(bool failing)
{
    if (skip || operandReady || symtype != symRange || rangeFrom < 0 || rangeFrom >= text.size() || SDEBUG == 4)
        return nullptr;
    GscUnit& u = unit();
    const GscToken& open = u.tokenAt(rangeFrom);
    const int close = pos;
    if (!rangeOpens(open) || close <= open.end + 3 || close > text.size() || text.at(close - 1) != QLatin1Char(']'))
        return nullptr;
    std::shared_ptr<GscExpr>& slot = (failing ? u.rangeLedFailExprs : u.rangeLedSpanExprs)[rangeFrom];
    if (!slot || slot->keywords != keywordStamp || slot->firstEnd != close) {
        auto y = std::make_shared<GscExpr>();
        QString put = text;
        put.replace(open.end, close - 1 - open.end, QStringLiteral("0,0").leftJustified(close - 1 - open.end));
        GscUnit whole(put);
        const bool read = failing ? gscParseSpanRangeDivExpr(whole, rangeFrom, &TGridCalc::keywordOf, this, *y)
                                  : gscParseSpanRangesExpr(whole, rangeFrom, &TGridCalc::keywordOf, this, *y);
        if (!read || y->firstEnd != close)
            y->ok = false;
        y->keywords = keywordStamp;
        y->firstEnd = close;
        slot = std::move(y);
    }
    return slot; // a copy: a label made meanwhile reads the slot anew
}

bool TGridCalc::compiledRangeLedOverLines()
{
    // "$[2,\r\n1] +\r\nc" as a statement: the reader holds the range, corners and all, and reads
    // the value on from it over line ends. Its names all variables and nothing in it able to
    // fail, it is computed on its last line as the reader computes it.
    const std::shared_ptr<GscExpr> keep = rangeLedParsed(false);
    if (!keep)
        return false;
    // "$[2,\r\n1] + c\r\n$[1, 2]": a range first on a later line is read as the symbol after the
    // value, corners and all, which clears the last operand the reader holds; what is over it is
    // computed from the empty value so left, once that range is read
    auto beforeRange = [this]() __attribute__((noinline)) {
        GscUnit& u = unit();
        std::shared_ptr<GscExpr>& slot = u.rangeLedCutExprs[rangeFrom];
        if (!slot || slot->keywords != keywordStamp || slot->firstEnd != pos)
            slot = rangeLedCutRead(u, rangeFrom, u.tokenAt(rangeFrom).end, pos, &TGridCalc::keywordOf, this, keywordStamp);
        const std::shared_ptr<GscExpr> held = slot; // a label made meanwhile reads the slot anew
        GscExpr& y = *held;
        if (!y.ok || (y.ranges.size() != 1 && !gscPlainLaterRanges(y)) || !y.calls.empty() || !y.chains.empty()
            || !y.bare.empty() || !operationsDownToEnd(y) || lazyEnd || nesting + 1 + y.nest > kNestLimit)
            return false;
        // a division only over the operand cleared, which fails once the range is read, there
        int divisions = 0;
        for (const GscNode& m : y.nodes) {
            divisions += m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod;
            if (m.op == GscNode::Call || m.op == GscNode::Member || m.op == GscNode::Held || m.op == GscNode::Again
                || m.again)
                return false;
        }
        if (divisions > 1 || (divisions == 1 && !dividesEnd(y)))
            return false;
        struct Clears {
            bool& f;
            ~Clears() { f = false; }
        } clears{endClears};
        endClears = true;
        return runRangeLed(y, gscLinesTo(u, pos, y.endPos), true);
    };
    GscExpr* x = keep.get();
    if (!x->ok)
        return beforeRange();
    if ((x->ranges.size() != 1 && !gscPlainLaterRanges(*x)) || !x->calls.empty() || !x->chains.empty()
        || !x->bare.empty() || x->spanLines <= 0 || nesting + 1 + x->nest > kNestLimit)
        return false;
    for (const GscNode& m : x->nodes)
        if (m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod || m.op == GscNode::Call
            || m.op == GscNode::Member || m.op == GscNode::Held || m.op == GscNode::Again || m.again)
            return false;
    // a line end before a later range is read with it: every one up to the value's end counted
    return runRangeLed(*x, x->ranges.size() == 1 ? x->spanLines : gscLinesTo(unit(), pos, x->endPos), true);
}

int gscLinesTo(GscUnit& u, int from, int to)
{
    int lines = 0;
    for (int p = from; p < to && p < u.text.size();) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            break;
        lines += t.kind == GscToken::LineEnd;
        p = t.end;
    }
    return lines;
}

// "$[2,\r\n1] +\r\nc +\r\n$[1, 1]": the ranges after the lead closed on their own lines with
// two or four corners, which fail at nothing; computed with the rest on the value's last line
bool gscPlainLaterRanges(const GscExpr& x)
{
    if (x.ranges.size() < 2)
        return false;
    for (std::size_t i = 1; i < x.ranges.size(); ++i) {
        const GscRange& rg = x.ranges[i];
        if ((rg.count != 2 && rg.count != 4) || rg.openLines >= 0 || rg.closeLines != 0)
            return false;
        for (int l : rg.partLines)
            if (l != 0)
                return false;
    }
    return true;
}

bool TGridCalc::compiledRangeLedFailing()
{
    // "$[2,\r\n1] /\r\n0", "$[2,\r\n1] +\r\nzz": as above, but a division fails on the line
    // of the symbol after its divisor (divBack), and a name found nowhere, standing on the last
    // line, fails there as the reader reads it
    const std::shared_ptr<GscExpr> keep = rangeLedParsed(true);
    if (!keep)
        return false;
    GscExpr& x = *keep;
    // "$[2,\r\n1] + $[1, 2, 3] /\r\n0": the first later range of a wrong count, its corners numbers
    // on its own line, fails as the reader reads it, on that line, where nothing read before it can
    // fail: no division computed first, no call, every name a variable. Read with its corners put
    // as "0,0" too.
    auto laterCountFails = [&]() __attribute__((noinline)) {
        GscUnit& u = unit();
        const int n = int(text.size());
        const GscToken& open = u.tokenAt(rangeFrom);
        const int close = pos;
        if (!rangeOpens(open) || close <= open.end + 3 || close > n || text.at(close - 1) != QLatin1Char(']'))
            return false;
        // the first range after the lead whose count is wrong, and the line ends before it
        int at = -1, from = -1, to = -1, lines = 0, before = 0, ranges = 0;
        for (int p = close, k = 0; p < n && k < 4096 && at < 0; ++k) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd)
                ++lines;
            if (!rangeOpens(t)) {
                p = t.end;
                continue;
            }
            ++ranges;
            int count = 1, q = t.end;
            bool numbers = true;
            for (int j = 0; q < n && j < 64; ++j) {
                const GscToken& c = u.tokenAt(q);
                if (c.end <= q || c.kind == GscToken::LineEnd)
                    return false;
                if (c.type == stDelimiter && c.sym == QLatin1String("]"))
                    break;
                if (c.type == stDelimiter && c.sym == QLatin1String(","))
                    ++count;
                else if (c.kind != GscToken::Number)
                    numbers = false;
                q = c.end;
            }
            if (q >= n || !(u.tokenAt(q).type == stDelimiter && u.tokenAt(q).sym == QLatin1String("]")))
                return false;
            if (count != 2 && count != 4) {
                if (!numbers || q - t.end < 3)
                    return false;
                at = p;
                from = t.end;
                to = q;
                before = lines;
            }
            p = u.tokenAt(q).end;
        }
        if (at < 0)
            return false;
        QString put = text;
        put.replace(open.end, close - 1 - open.end, QStringLiteral("0,0").leftJustified(close - 1 - open.end));
        put.replace(from, to - from, QStringLiteral("0,0").leftJustified(to - from));
        GscUnit whole(put);
        GscExpr y;
        if (!gscParseSpanRangeDivExpr(whole, rangeFrom, &TGridCalc::keywordOf, this, y) || !y.ok || y.firstEnd != close
            || y.endPos <= to || int(y.ranges.size()) <= ranges || !y.calls.empty() || !y.chains.empty() || !y.bare.empty()
            || nesting + 3 + y.nest > kNestLimit)
            return false;
        // a division (or a power) made before the range is read is computed before it: one whose
        // node comes after the range's holds it or stands after it
        int rangeNode = -1;
        for (std::size_t i = 0; i < y.nodes.size(); ++i)
            if (y.nodes[i].op == GscNode::Range && y.nodes[i].ref == ranges)
                rangeNode = int(i);
        if (rangeNode < 0)
            return false;
        for (std::size_t i = 0; i < y.nodes.size(); ++i) {
            const GscNode& m = y.nodes[i];
            if (((m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod || m.op == GscNode::Pow)
                 && int(i) < rangeNode)
                || m.op == GscNode::Call || m.op == GscNode::Member || m.op == GscNode::Held || m.op == GscNode::Again
                || m.again)
                return false;
        }
        // each range read in the order it stands, none inside another's corners
        for (std::size_t i = 1; i < y.ranges.size(); ++i) {
            const GscRange& rg = y.ranges[i];
            if (rg.openLines >= 0 || rg.closeLines != 0)
                return false;
            for (const int l : rg.partLines)
                if (l != 0)
                    return false;
            for (const int p : rg.parts)
                if (p < 0 || std::size_t(p) >= y.nodes.size()
                    || (y.nodes[std::size_t(p)].op != GscNode::Lit && y.nodes[std::size_t(p)].op != GscNode::Var))
                    return false;
        }
        GscEntryBuffer held(y.names.size());
        TSymbol** entries = held.data();
        if (!bindNames(y, entries) || !plainVariables(y, entries))
            return false;
        for (int i = 0; i < ranges; ++i)
            logadd(QStringLiteral("$["));
        line += before;
        error(QStringLiteral("エラー：引数の個数が合いません"));
        return true;
    };
    if (!x.ok && laterCountFails())
        return true;
    // "$[2,\r\n1] + $[1, 2] /\r\n0", "$[2,\r\n1] + $[c, 1] /\r\n0": later ranges whose corners are
    // literals or names on their own lines, which fail at nothing computed (a corner computed
    // would fail on its own line, not the value's last); a name found nowhere fails as read
    auto literalLaterRanges = [&x] {
        if (!gscPlainLaterRanges(x))
            return false;
        for (std::size_t i = 1; i < x.ranges.size(); ++i)
            for (const int p : x.ranges[i].parts)
                if (p < 0 || std::size_t(p) >= x.nodes.size()
                    || (x.nodes[std::size_t(p)].op != GscNode::Lit && x.nodes[std::size_t(p)].op != GscNode::Var))
                    return false;
        return true;
    };
    if (!x.ok || (x.ranges.size() != 1 && !literalLaterRanges()) || !x.calls.empty() || !x.chains.empty()
        || !x.bare.empty() || x.spanLines <= 0 || nesting + 1 + x.nest > kNestLimit)
        return false;
    for (const GscNode& m : x.nodes)
        if (m.op == GscNode::Call || m.op == GscNode::Member || m.op == GscNode::Held || m.op == GscNode::Again
            || m.again)
            return false;
    // "$[2,\r\n1] & zz &\r\nc": a name found nowhere before the value's last line fails as it
    // is read, on its own line, where nothing computed before it can fail
    auto failsAbove = [&]() __attribute__((noinline)) {
        for (const GscNode& m : x.nodes)
            if (m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod || m.op == GscNode::Not)
                return;
        GscEntryBuffer held(x.names.size());
        TSymbol** entries = held.data();
        if (bindNames(x, entries) || !bindFoundNowhere(x, entries))
            return;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = entries[i];
            if (e != &unboundEntry
                && (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
                    || e->valtype == symCellInfo || e->valtype == symStrings))
                return;
        }
        const GscToken* first = nullptr;
        const int lines = firstNowhereLines(unit(), x, entries, &unboundEntry, pos, first);
        if (lines < 0 || lines >= x.spanLines)
            return;
        line += lines;
        undefinedName(first->sym);
    };
    // the lines of the failures are reckoned from spanLines: each line end up to the value's end
    // counted there, those before a later range too
    if (x.ranges.size() != 1 && gscLinesTo(unit(), pos, x.endPos) != x.spanLines)
        return false;
    failsAbove();
    return runRangeLed(x, x.spanLines, true, pos);
}

bool TGridCalc::plainTarget(GscName& target, TSymbol*& e)
{
    e = bindName(target);
    if (!e)
        return !getvarFolded(target.name, target.folded, -1); // none at all: declared from the value
    return e->type == symVariable && !gridProps.contains(e) && e->valtype != symCellInfo && e->valtype != symStrings
        && e->valtype != symItem;
}

QString TGridCalc::readTargetAsName(TSymbol* e)
{
    ownContext();
    resolved = e;
    if (e)
        return QString();
    current.name = symbol;
    return symbol;
}

void TGridCalc::storeIntoTarget(TSymbol* e, const TSymbol& ctx, const QString& declared)
{
    context = ctx;
    if (e) {
        current.name = e->name;
        savesym(e);
        return;
    }
    declareFromCurrent(declared);
}
