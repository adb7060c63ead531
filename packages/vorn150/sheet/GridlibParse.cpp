// Reads an expression (or a plain assignment) of a script text into a tree, symbol by symbol
// as the interpreter reads it, and gives up on anything but literals, names and operators.
#include "GridlibCode.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {
// past the rest of the line from p, as the reader passes over a comment
int restOfLine(GscUnit& unit, int p)
{
    const int n = int(unit.text.size());
    while (p < n && !gscode::lineEndAt(unit.text, p)) {
        const int before = p;
        p = unit.tokenAt(p).end;
        if (p == before)
            ++p;
    }
    return p;
}


// past the reader's nesting limit, so that the forms raise its nesting error themselves; far
// deeper ones are left to the reader, which stops at the limit (the parse's stack stays bounded)
constexpr int kMaxDepth = 420;
constexpr int kNestLimitRead = 400; // the reader's own limit

} // namespace

// A member's "(" on a later line: run, the reader calls the member with the list it finds there,
// so a chain is not read past it; while a statement is built for its skipped reading
// (gscListsBelowRead), the chain ends at the member, the list below read as a group of its own,
// as the reader reads it skipping. Met: such a chain was read.
thread_local int gscListsBelowRead = 0;
thread_local bool gscListsBelowMet = false;
// While the statements of a list are built (not a loop's), a "#" passing over a line end onto
// a plain name or a number is read as the reader reads it: those lists count their lines from
// where each statement ends
thread_local int gscHashLeadsRead = 0;

// The line ends in the list after a chain's member at nameEnd that stand before anything but
// literals and commas: those a running reading crosses before the member's call; with until,
// -1 where anything else stands before it
int gscChainListLines(GscUnit& u, int nameEnd, int until)
{
    const int n = int(u.text.size());
    if (nameEnd >= n || u.tokenAt(nameEnd).sym != QLatin1String("("))
        return until < 0 ? 0 : -1;
    int lines = 0;
    for (int p = u.tokenAt(nameEnd).end; p < n && (until < 0 || p < until);) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            break;
        if (t.kind == GscToken::LineEnd)
            ++lines;
        else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                   || t.kind == GscToken::FalseName || (t.kind == GscToken::Other && t.sym == QLatin1String(","))))
            return until < 0 ? lines : -1;
        p = t.end;
    }
    return lines;
}

namespace {

class Reader {
public:
    Reader(GscUnit& u, GscKeywordOf k, void* c, GscExpr& x) : unit(u), keywordOf(k), calc(c), x(x) {}

    // The symbol the interpreter's reader would hold after reading from pos.
    bool read(int from)
    {
        start = from;
        pos = from;
        lineBefore = false;
        readLines = 0;
        sym.clear();
        lit = -1;
        rangeAt = -1;
        usable = true;
        comment = false;
        quoteHeld = false;
        const int n = int(unit.text.size());
        if (pos >= n) {
            type = stDelimiter;
            return true;
        }
        const GscToken* t = &unit.tokenAt(pos);
        pos = t->end;
        while (t->kind == GscToken::LineEnd) {
            lineBefore = true;
            ++readLines;
            if (pos >= n) {
                type = stDelimiter;
                return true;
            }
            t = &unit.tokenAt(pos);
            pos = t->end;
        }
        sym = t->sym;
        type = t->type;
        switch (t->kind) {
        case GscToken::Slash:
            if (pos < n && unit.text[pos] == QLatin1Char('/')) {
                // a comment: it ends the expression as a command would
                type = stCommand;
                sym.clear();
                usable = false;
                comment = true;
            }
            return true;
        case GscToken::String: {
            GscValue v;
            v.type = stString;
            v.text = t->sym;
            lit = addLiteral(std::move(v));
            return true;
        }
        case GscToken::Hash: {
            // "#" takes the symbol after it as it stands: a number is read as the number
            if (pos >= n || hashReadsToEnd(unit.tokenAt(pos))) {
                // "#", "# x", "#\r\n" last: what it reads is the text's end, the line end
                // passed over never counted
                pos = n;
                sym.clear();
                type = stDelimiter;
                return true;
            }
            const GscToken* numAt = &unit.tokenAt(pos);
            if (numAt->kind != GscToken::Number) {
                // anything else is passed over, and the symbol after it read as it stands: taken
                // where that is a number and nothing passed over ends a line, the reader's count
                // of lines knowing nothing of such a line end
                // ("true" and "false" are passed over as any name is: only read as an operand are
                // they numbers)
                // read skipping, a line end passed over is taken too: the reading is then kept
                // only where it fails before its statement ends (hashLine), the line uncounted
                const bool lineOver = numAt->kind == GscToken::LineEnd && steps;
                // "#\r\nend sub" ending a Sub's text, "#\r\nend if", "#\r\nelse": the closing word
                // read, the line end never counted (the list it closes ends on the "#"'s line)
                const bool closes = numAt->kind == GscToken::LineEnd && !steps && closingWordAt(numAt->end);
                // "x = 2\r\n#\r\ny": so is a plain name or a number after it, the lines below one short
                const bool leads = numAt->kind == GscToken::LineEnd && !steps && !closes && gscHashLeadsRead > 0
                                   && plainLeadAt(numAt->end);
                if ((numAt->kind == GscToken::LineEnd && !lineOver && !closes && !leads) || numAt->kind == GscToken::BadNumber
                    || numAt->type == stNumber || numAt->end <= pos || numAt->end >= n)
                    return false;
                hashLine = hashLine || lineOver;
                const bool overLine = numAt->kind == GscToken::LineEnd;
                numAt = &unit.tokenAt(numAt->end);
                if (!steps && !overLine && gscHashLeadsRead > 0 && numAt->kind == GscToken::LineEnd && numAt->end > pos
                    && numAt->end < n) {
                    // "c = c + a\r\n# x\r\nend sub": the line end after the symbol passed over is
                    // the symbol read, raw, never counted; it ends the value (and is an empty
                    // operand of a statement of its own)
                    pos = numAt->end;
                    sym = numAt->sym;
                    type = stDelimiter;
                    usable = false;
                    return true;
                }
                if (steps && hashStops(*numAt)) {
                    // read skipping, a line end or a text there is the reader's bare symbol: right
                    // after an operand it ends a list short of its ")" on the statement's line,
                    // the only reading of it kept; anywhere else it is left to the reader
                    pos = numAt->end;
                    sym = QLatin1String(kHashStop);
                    type = stDelimiter;
                    usable = false;
                    hashLine = true;
                    return true;
                }
                if (numAt->kind == GscToken::TrueName || numAt->kind == GscToken::FalseName) {
                    // read as the number it names
                    pos = numAt->end;
                    sym = numAt->sym;
                    type = stNumber;
                    GscValue v;
                    v.type = stInteger;
                    v.value = numAt->kind == GscToken::TrueName ? 1 : 0;
                    lit = addLiteral(std::move(v));
                    return true;
                }
                if (numAt->kind == GscToken::Name) {
                    // "# true x", "# true s(2)", "# x g.ROWCOUNT": read as the name would be read
                    // in the place of "#", a keyword as that keyword
                    const TSymbolType k = keywordOf(calc, *numAt);
                    if (k == -1)
                        return false;
                    // "return # q z = 5": a return's value is read as a statement, which assigns
                    if (k == 0 && numAt->end < n && unit.tokenAt(numAt->end).type == stOperator
                        && unit.tokenAt(numAt->end).sym == QLatin1String("="))
                        return false;
                    pos = numAt->end;
                    sym = numAt->sym;
                    type = numAt->type;
                    if (k != 0)
                        type = k;
                    else
                        name = numAt;
                    return true;
                }
                if ((numAt->kind == GscToken::Other && !(numAt->type == stDelimiter && numAt->sym == QLatin1String("$[")))
                    || numAt->kind == GscToken::BadNumber) {
                    // an operator or a delimiter is read as it would be in the place of "#"; a bad
                    // number fails there as well ("/", a string, a line end or another "#" are
                    // read otherwise after "#"; a range's steps count from the "#": the reader's)
                    pos = numAt->end;
                    sym = numAt->sym;
                    type = numAt->type;
                    if (numAt->kind == GscToken::BadNumber)
                        usable = false;
                    return true;
                }
                if (numAt->kind != GscToken::Number)
                    return false;
            }
            const GscToken& num = *numAt;
            pos = num.end;
            sym = num.sym;
            type = num.type;
            GscValue v;
            v.type = num.numType;
            v.value = num.number;
            lit = addLiteral(std::move(v));
            return true;
        }
        case GscToken::TrueName:
        case GscToken::FalseName: {
            GscValue v;
            v.type = stInteger;
            v.value = t->kind == GscToken::TrueName ? 1 : 0;
            type = stNumber;
            lit = addLiteral(std::move(v));
            return true;
        }
        case GscToken::Name: {
            const TSymbolType k = keywordOf(calc, *t);
            if (k == -1)
                return false;
            if (k != 0)
                type = k;
            else
                name = t;
            return true;
        }
        case GscToken::Number: {
            GscValue v;
            v.type = t->numType;
            v.value = t->number;
            lit = addLiteral(std::move(v));
            return true;
        }
        case GscToken::BadNumber: usable = false; return true; // reading it is the error
        default: break;
        }
        if (quoteComment && t->kind == GscToken::Other && type == stVariant && sym.isEmpty() && pos > start
            && pos < n && unit.tokenAt(pos).kind == GscToken::LineEnd) [[unlikely]] {
            // a quote left open at its line's end: the reader passes over it as over a comment
            type = stCommand;
            usable = false;
            comment = true;
            quoteHeld = true;
            ++quotesOpen;
            return true;
        }
        if (type == stDelimiter && sym == QLatin1String("$["))
            return range();
        return true;
    }

    // "$[" read: the reader reads the corners there and then, as arguments one deeper than
    // where it stands; anything the reader would refuse is left to it
    bool range()
    {
        // read skipping, the corners are read all the same: what they leave is recorded
        // where asked for
        if (steps && !rangeSteps)
            return false;
        const bool before = lineBefore;
        const int linesBefore = readLines;
        const std::size_t stepsBefore = steps ? steps->size() : 0;
        if (steps) {
            steps->push_back({GscSkipStep::RangeOpen, start});
            rangeDepthNow = std::max(rangeDepthNow, ++rangeNest);
        }
        ++takes; // a call among the corners is not the expression's first symbol
        if (!read(pos) || lineBefore)
            return false;
        GscRange rg;
        // "$[]" is the reader's type error, raised before anything after it is read
        for (bool first = true; !(first && type == stDelimiter && sym == QLatin1String("]")); first = false) {
            const int e = expr();
            if (e < 0)
                return false;
            rg.parts.push_back(e);
            ++rg.count;
            if (!(type == stDelimiter && sym == QLatin1String(",")))
                break;
            if (steps)
                steps->push_back({GscSkipStep::RangeNext, -1});
            if (!take())
                return false;
            // the reader reads the next corner on a later line as well: it is computed there
            if (lineBefore && (steps ? openSkip : rangeLines) && usable
                && !(type == stDelimiter && sym == QLatin1String("]"))) {
                rg.partLines.resize(std::size_t(rg.count) + 1, 0);
                rg.partLines.back() = readLines;
                lineBefore = false;
            }
        }
        // the "]" on a later line closes the range there: the count fails on its line, and so
        // do the last corner's operations computed once it is read
        if (type == stDelimiter && sym == QLatin1String("]") && lineBefore && usable && (steps ? openSkip : rangeLines)) {
            rg.closeLines = readLines;
            rg.lateLeaf = steps ? -1 : lateLeaf(rg.parts.back(), true);
            if (!steps && rg.lateLeaf < 0)
                return false;
        } else if (!(type == stDelimiter && sym == QLatin1String("]")) || lineBefore || !usable) {
            // a count other than two or four is the reader's error once every corner is read
            // so is a missing "]", once the symbol in its place is read: taken where reading
            // that symbol does nothing more, the range the whole expression
            if (!(steps ? openSkip : openRanges) || !usable || openRange >= 0 || !endsOpenRange())
                return false;
            rg.openLines = readLines;
            if (readLines > 0)
                rg.lateLeaf = lateLeaf(rg.parts.back());
            openRange = int(x.ranges.size());
        }
        if (steps) {
            // a member read among the corners changes the context: the reader's own reading
            for (std::size_t i = stepsBefore; i < steps->size(); ++i)
                if ((*steps)[i].kind == GscSkipStep::Dot || (*steps)[i].kind == GscSkipStep::Own)
                    return false;
            steps->push_back({GscSkipStep::RangeClose, rg.count});
            --rangeNest;
        }
        x.ranges.push_back(rg);
        // the range stands as one symbol ending after its "]"
        lineBefore = before;
        if (rangeLines || openSkip || linesBeforeRanges)
            readLines = linesBefore;
        type = symRangeValue;
        name = nullptr;
        lit = -1;
        rangeAt = int(x.ranges.size()) - 1;
        return true;
    }

    // Down the right side of an open range's last corner, the operand the reader has computed
    // before it reads the symbol after the corner: a literal, a name or a group; the operations
    // above it wait for that symbol. -1 where that order is not known here.
    // ranges: a range there is one, computed as its own "]" is read
    int lateLeaf(int i, bool ranges = false) const
    {
        bool divided = false;
        for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
            const GscNode& m = x.nodes[std::size_t(i)];
            if (m.op == GscNode::Lit || m.op == GscNode::Var || (ranges && m.op == GscNode::Range)
                || std::find(grouped.begin(), grouped.end(), i) != grouped.end())
                return i;
            // a power under a division is computed before the symbol after it is read
            if (m.op == GscNode::Pow && divided)
                return -1;
            if (m.op == GscNode::Neg || m.op == GscNode::Not)
                i = m.a;
            else if (m.op >= GscNode::Add && m.op <= GscNode::Xor) {
                divided = divided || m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod;
                i = m.b;
            } else
                return -1;
        }
        return -1;
    }

    // the symbol read where a range's "]" is missing: the text's end, a name found nowhere
    // or a statement's word
    bool endsOpenRange() const
    {
        if (rangeAt >= 0)
            return false;
        if (type == stDelimiter)
            return sym.isEmpty() && pos >= int(unit.text.size());
        return (type == stName && name) || type == stCommand || type == stBlockEnd;
    }

    // Takes the symbol as part of the expression and reads the next one.
    bool take()
    {
        if (!usable)
            return false;
        if (lineBefore) {
            // the reader reads on across the line ends, counting them; a division read before
            // them would fail on the line it stood on then
            if (!spans || (divided && !steps && !divLines) || inChain)
                return false;
            spanLines += readLines;
            listLines = listLines || listsOpen > 0;
        }
        lastTaken = pos;
        ++takes;
        name = nullptr;
        return read(pos);
    }

    bool isOp(const char* word) const
    {
        return (uint32_t(type) & 0xFF000000u) == uint32_t(stOperator)
            && sym.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isPlainOp(QChar c) const { return type == stOperator && sym.size() == 1 && sym[0] == c; }

    // the name just read, standing bare: its index among the names; where it may be a call
    // standing bare, its call too
    int bareName(bool call)
    {
        GscName nm;
        nm.name = name->sym;
        nm.folded = name->folded;
        if (call) {
            GscCall c;
            c.name = nm;
            c.depth = depth;
            c.lead = takes == 0;
            c.end = name->end;
            c.lineAt = spanLines + (lineBefore ? readLines : 0); // the line ends before the name
            x.bare.push_back(std::move(c));
        }
        x.names.push_back(std::move(nm));
        return int(x.names.size()) - 1;
    }

    // an operator's node; a comment first in its right operand stands for the left one's value
    int binary(GscNode::Op op, int a, int b)
    {
        const int k = node(op, a, b);
        // the comment is the first operand read on the right: down its left side
        int i = b;
        while (i >= 0 && x.nodes[std::size_t(i)].op != GscNode::Again && x.nodes[std::size_t(i)].op >= GscNode::Neg
               && x.nodes[std::size_t(i)].op <= GscNode::Not)
            i = x.nodes[std::size_t(i)].a;
        for (const auto& [again, left] : agains)
            if (again == i && left == a)
                x.nodes[std::size_t(k)].again = true;
        return k;
    }

    int node(GscNode::Op op, int a, int b = -1, int ref = -1)
    {
        GscNode nd;
        nd.op = op;
        nd.a = a;
        nd.b = b;
        nd.ref = ref;
        x.nodes.push_back(nd);
        return int(x.nodes.size()) - 1;
    }

    // Past the parser's depth, deeper than the reader's limit at any nesting: the rest of the
    // group is never read, so it stands as an empty literal, its parentheses passed over up to
    // the ")" that closes it.
    int passDeep()
    {
        x.nest = kMaxDepth + 1;
        for (int open = 0; !(type == stDelimiter && sym == QLatin1String(")") && open == 0);) {
            if (type == stDelimiter && sym == QLatin1String("("))
                ++open;
            else if (type == stDelimiter && sym == QLatin1String(")"))
                --open;
            // a group left open to the text's end is no such group: the end reads on as itself
            if ((type == stDelimiter && sym.isEmpty() && pos >= int(unit.text.size())) || !take())
                return -1;
        }
        return node(GscNode::Lit, -1, -1, addLiteral(GscValue()));
    }

    bool atTextEnd() const { return type == stDelimiter && sym.isEmpty() && pos >= int(unit.text.size()); }

    // "((((…" opening more groups in a row on its line than the reader's limit, none of them
    // closed before the text's end: the reader fails inside the run at any nesting
    [[gnu::noinline]] bool opensPastToEnd() const
    {
        const int n = int(unit.text.size());
        int i = start, run = 0;
        for (; i < n; ++run) {
            const GscToken& t = unit.tokenAt(i);
            if (!(t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String("(")) || t.end <= i)
                break;
            i = t.end;
        }
        if (run <= kNestLimitRead)
            return false;
        for (int open = run; i < n;) {
            const GscToken& t = unit.tokenAt(i);
            if (t.end <= i)
                return false;
            if (t.type == stDelimiter && t.kind != GscToken::String) {
                if (t.sym == QLatin1String("("))
                    ++open;
                else if (t.sym == QLatin1String(")") && --open == 0)
                    return false;
            }
            i = t.end;
        }
        return true;
    }
    // the run and all after it to the text's end stand as an empty literal, never read
    [[gnu::noinline]] int passOpenToEnd()
    {
        x.nest = kMaxDepth + 1;
        x.tooDeep = true;
        while (!atTextEnd())
            if (!take())
                return -1;
        if (lineBefore) // the text's end on a later line: the error would be named there
            return -1;
        openEnded = true;
        return node(GscNode::Lit, -1, -1, addLiteral(GscValue()));
    }

    // "a, b, …": each an expression of its own, up to the symbol after the last
    bool argList(std::vector<int>& into)
    {
        for (;;) {
            const int a = expr();
            if (a < 0)
                return false;
            into.push_back(a);
            if (!(type == stDelimiter && sym == QLatin1String(",")))
                return true;
            if (!take())
                return false;
            commaTakes = takes;
            if (lineBefore && listSpanFrom >= 0 && listSpansHere()) {
                spanLines += readLines;
                readLines = 0;
                lineBefore = false;
            }
        }
    }
    bool dotBelow(int p) const
    {
        const int n = int(unit.text.size());
        const int from = p;
        while (p < n && unit.tokenAt(p).kind == GscToken::LineEnd && unit.tokenAt(p).end > p)
            p = unit.tokenAt(p).end;
        return p != from && p < n && unit.tokenAt(p).sym == QLatin1String(".");
    }
    // a line end after a comma in the chain's list: nothing read before it can fail, so the
    // chain is computed on the line after it as the reader computes it
    bool listSpansHere() const
    {
        if (!spans || steps || divided || inChain != 1 || !usable || comment || hashLine || listsOpen > 0)
            return false;
        for (std::size_t i = std::size_t(listSpanFrom); i < x.nodes.size(); ++i)
            if (x.nodes[i].op != GscNode::Lit)
                return false;
        return gscChainListLines(unit, listSpanAt, start) >= 0;
    }

    int expr()
    {
        // a skipped call's list counts a level of its own: the guard bounds the recursion only
        if (++depth - listsOpen > kMaxDepth) {
            x.tooDeep = true;
            const int n = standIn ? passDeep() : -1;
            --depth;
            return n;
        }
        x.nest = std::max(x.nest, depth);
        readerNest = std::max(readerNest, depth - listsOpen);
        if (rangeSteps && steps)
            while (int(rangeDeeper.size()) < depth - listsOpen)
                rangeDeeper.push_back(int(steps->size()));
        const int n = andor();
        --depth;
        return n;
    }

    int andor()
    {
        int n = notlevel();
        while (n >= 0) {
            GscNode::Op op;
            if (isOp("and"))
                op = GscNode::And;
            else if (isOp("or"))
                op = GscNode::Or;
            else if (isOp("xor"))
                op = GscNode::Xor;
            else
                break;
            if (!take())
                return -1;
            againLeft = n;
            const int r = notlevel();
            if (r < 0)
                return -1;
            n = binary(op, n, r);
        }
        return n;
    }

    int notlevel()
    {
        if (notLed) {
            // the chain is the operand the word applies to, its one symbol after it passed over
            notLed = false;
            notLead = true;
            const int head = factor();
            notLead = false;
            if (head < 0 || x.nodes[std::size_t(head)].op != GscNode::Member)
                return -1;
            const GscChain& ch = x.chains[std::size_t(x.nodes[std::size_t(head)].ref)];
            if (ch.links.size() < 2 || ch.links.back().args || ch.end != lastTaken
                || ch.links.back().name.compare(QLatin1String("not"), Qt::CaseInsensitive) != 0 || !notOperand())
                return -1;
            ready = true;
            readyNode = head;
            const int c = compare();
            return c < 0 ? -1 : node(GscNode::Not, c);
        }
        // the value held is the expression's first operand: a "not" after it is no prefix
        if (!held && isOp("not")) {
            if (!take())
                return -1;
            const int c = compare();
            return c < 0 ? -1 : node(GscNode::Not, c);
        }
        return compare();
    }

    int compare()
    {
        const int n = addsub();
        if (n < 0 || type != stOperator)
            return n;
        QString op = sym;
        if (op != QLatin1String("=") && op != QLatin1String("<") && op != QLatin1String(">"))
            return n;
        if (!take())
            return -1;
        if (type == stOperator) {
            if (op == QLatin1String("<") && sym == QLatin1String(">")) {
                op = QStringLiteral("<>");
                if (!take())
                    return -1;
            } else if (op != QLatin1String("=") && sym == QLatin1String("=")) {
                op += QLatin1Char('=');
                if (!take())
                    return -1;
            }
        }
        againLeft = n;
        const int r = addsub();
        if (r < 0)
            return -1;
        GscNode::Op k = GscNode::Ge;
        if (op == QLatin1String("="))
            k = GscNode::Eq;
        else if (op == QLatin1String("<>"))
            k = GscNode::Ne;
        else if (op == QLatin1String("<"))
            k = GscNode::Lt;
        else if (op == QLatin1String("<="))
            k = GscNode::Le;
        else if (op == QLatin1String(">"))
            k = GscNode::Gt;
        return binary(k, n, r);
    }

    int addsub()
    {
        int n = muldiv();
        while (n >= 0 && type == stOperator
               && (sym == QLatin1String("+") || sym == QLatin1String("&") || sym == QLatin1String("-"))) {
            const GscNode::Op op = sym[0] == QLatin1Char('+') ? GscNode::Add
                                 : sym[0] == QLatin1Char('&') ? GscNode::Cat
                                                              : GscNode::Sub;
            if (!take())
                return -1;
            againLeft = n;
            const int r = muldiv();
            if (r < 0)
                return -1;
            n = binary(op, n, r);
        }
        return n;
    }

    int muldiv()
    {
        int n = factor();
        while (n >= 0) {
            GscNode::Op op;
            if (isPlainOp(QLatin1Char('*')))
                op = GscNode::Mul;
            else if (isPlainOp(QLatin1Char('^')))
                op = GscNode::Pow;
            else if (isPlainOp(QLatin1Char('/')))
                op = GscNode::Div;
            else if (isPlainOp(QLatin1Char('\\')))
                op = GscNode::IDiv;
            else if (isOp("mod"))
                op = GscNode::Mod;
            else
                break;
            if (!take())
                return -1;
            againLeft = n;
            const int r = factor();
            if (r < 0)
                return -1;
            if (op == GscNode::Div || op == GscNode::IDiv || op == GscNode::Mod) {
                divisor(r, op);
                const GscNode& d = x.nodes[std::size_t(r)];
                // by a literal that cannot fail it never fails
                if (!(d.op == GscNode::Lit && d.ref >= 0 && (x.literals[std::size_t(d.ref)].type == stInteger || x.literals[std::size_t(d.ref)].type == stDouble)
                      && !gscZeroDivisor(op, x.literals[std::size_t(d.ref)]))) {
                    divided = true;
                    // computed once the symbol after the divisor is read, on that one's line
                    if (divLines)
                        divLines->push_back({r, spanLines + (lineBefore ? readLines : 0)});
                }
            }
            n = binary(op, n, r);
        }
        return n;
    }

    // The call just read takes the calls with lists after them among its arguments, read from
    // the call at first on.
    void owns(std::size_t first)
    {
        const int k = int(x.calls.size()) - 1;
        for (std::size_t j = first; j + 1 < x.calls.size(); ++j)
            if (x.calls[j].listed && x.calls[j].argOf < 0)
                x.calls[j].argOf = k;
    }

    // "h(n, // c\r\n+ 1)": a comment first in an argument after a comma is an empty operand, the
    // reader's value cleared for that argument; it reads on from the next line's symbol
    [[gnu::noinline]] int emptyArgument()
    {
        // a call read before it that takes none fails on its own line: the reader's
        if (!x.calls.empty())
            return -1;
        emptyArgs = true;
        pos = restOfLine(unit, pos);
        usable = true;
        comment = false;
        int l = -1; // read skipping it loads nothing: the comma has cleared the value
        if (!steps) {
            GscValue v;
            v.type = stVariant;
            l = addLiteral(std::move(v));
        }
        if (!take())
            return -1;
        finished = node(GscNode::Lit, -1, -1, l);
        return finished;
    }

    // A call with a list after it as the divisor: should its argument end at the list, the
    // division is made with its value alone
    void divisor(int r, GscNode::Op op)
    {
        const GscNode& d = x.nodes[std::size_t(r)];
        const bool negated = d.op == GscNode::Neg;
        const GscNode& c = negated ? x.nodes[std::size_t(d.a)] : d;
        if (c.op != GscNode::Call || !x.calls[std::size_t(c.ref)].listed)
            return;
        x.calls[std::size_t(c.ref)].divides = op;
        x.calls[std::size_t(c.ref)].negated = negated;
    }

    int factor()
    {
        const int left = againLeft; // the operand this one is the right one of, if any
        againLeft = -1;
        if (held) [[unlikely]] {
            held = false; // nothing read: the comment before it was the operand
            finished = node(GscNode::Held, -1);
            return finished;
        }
        if (ready) {
            ready = false;
            if (!take())
                return -1;
            finished = readyNode >= 0 ? readyNode : node(GscNode::Lit, -1, -1, -1);
            readyNode = -1;
            return finished;
        }
        bool negate = false;
        if (type == stOperator && (sym == QLatin1String("+") || sym == QLatin1String("-"))) {
            negate = sym == QLatin1String("-");
            if (!take())
                return -1;
        }
        int n = -1;
        int groupEnd = -1; // after the ")" of a group read here
        if (endAgain && left >= 0 && !lineBefore && type == stDelimiter && sym.isEmpty()
            && pos >= int(unit.text.size())) [[unlikely]] {
            // the reader's operand reads nothing there: its value stays the left operand's
            n = node(GscNode::Again, -1);
            finished = n;
            agains.push_back({n, left});
            if (negate && steps)
                steps->push_back({GscSkipStep::Negate, -1}); // read skipping, the sign is applied all the same
            return negate ? node(GscNode::Neg, n) : n;
        }
        if (comment && left >= 0 && spans) [[unlikely]] {
            // the reader passes over the comment's line and reads on, its value still the left
            // operand's; the line ends after it are crossed as any others (read across line ends
            // only: the forms reading a value on its line alone know nothing of the line ended)
            if (quoteHeld)
                ++quotesTaken;
            pos = restOfLine(unit, pos);
            usable = true;
            comment = false;
            // the symbol after it is read as any symbol after a value, an open quote too
            const bool quotes = quoteComment;
            quoteComment = false;
            const bool took = take();
            quoteComment = quotes;
            if (!took)
                return -1;
            n = node(GscNode::Again, -1);
            finished = n;
            agains.push_back({n, left});
            if (negate && steps)
                steps->push_back({GscSkipStep::Negate, -1});
            return negate ? node(GscNode::Neg, n) : n;
        }
        if (comment && left < 0 && spans && takes == commaTakes) [[unlikely]]
            return emptyArgument();
        if (textEndAgain && left >= 0 && type == stDelimiter && sym.isEmpty()
            && pos >= int(unit.text.size())) [[unlikely]] {
            // the reader's empty operand there leaves the value held, the left operand's; line
            // ends before it are crossed to reach it (take counts them)
            if (!take())
                return -1;
            n = node(GscNode::Again, -1);
            finished = n;
            agains.push_back({n, left});
            return negate ? node(GscNode::Neg, n) : n;
        }
        if (steps && dots && type == stName && name) {
            if (dotted)
                steps->push_back({GscSkipStep::Own, -1}); // each name is read in the script's own context
            if (nextChar(name->end) == QLatin1Char('.') && !skippedMembers())
                return -1;
        }
        const uint32_t cls = uint32_t(type) & 0xFF000000u;
        if (rangeAt >= 0) {
            n = node(GscNode::Range, -1, -1, rangeAt);
            if (rangeAt == openRange) {
                // the reader fails at the symbol already read: nothing after it is
                rangeAt = -1;
                type = stDelimiter;
                sym.clear();
                name = nullptr;
                lit = -1;
                lineBefore = false;
            } else if (!take()) {
                return -1;
            }
        } else if (cls == uint32_t(stValue)) {
            if (lit < 0)
                return -1;
            if (steps)
                steps->push_back({GscSkipStep::Load, lit});
            n = node(GscNode::Lit, -1, -1, lit);
            if (!take())
                return -1;
        } else if (type == stDelimiter && sym == QLatin1String("(")) {
            if (openDeep && opensPastToEnd()) [[unlikely]]
                return passOpenToEnd();
            if (!take())
                return -1;
            n = expr();
            if (n >= 0 && !(type == stDelimiter && sym == QLatin1String(")")))
                listFailed(true);
            if (n >= 0 && openEnded && atTextEnd()) {
                // the groups around the run left open end with the text, never read past it
                grouped.push_back(n);
                groupEnd = pos;
                return n;
            }
            if (n < 0 || !(type == stDelimiter && sym == QLatin1String(")")))
                return -1;
            grouped.push_back(n);
            groupEnd = pos;
            if (!take())
                return -1;
        } else if (type == stName && name && steps && nextChar(name->end) == QLatin1Char('(')) {
            // skipped: the arguments are read, never the call
            skippedCall = true;
            if (!take() || !take())
                return -1;
            skipLists = true;
            if (!(type == stDelimiter && sym == QLatin1String(")"))) {
                ++listsOpen;
                if (++depth - listsOpen > kMaxDepth || expr() < 0)
                    return -1;
                while (type == stDelimiter && sym == QLatin1String(",")) {
                    steps->push_back({GscSkipStep::NextArg, -1});
                    if (!take())
                        return -1;
                    commaTakes = takes;
                    if (expr() < 0)
                        return -1;
                }
                --depth;
                --listsOpen;
                // a text opening with ")" held after the last argument is taken for the close
                if (!(type == stDelimiter && sym == QLatin1String(")"))
                    && !(type == stString && sym.startsWith(QLatin1Char(')')))) {
                    listFailed(false);
                    return -1;
                }
            }
            if (!take())
                return -1;
            if (!usable && (!lineBefore || dotBelowList) && sym == QLatin1String(".") && dotFails < 0) {
                // a member after the list: the reader reads its dot as a number, and fails there
                dotFails = start;
                dotNest = x.nest;
            }
            n = node(GscNode::Lit, -1, -1, -1);
        } else if (type == stName && name && emptyEnds && depth == 1
                   && (emptyEnds == 4   ? takes == 0 && nextChar(name->end) == QLatin1Char('(')
                       : emptyEnds == 6 ? listsEndLine(name->end) || listOpenAtLineEnd(name->end)
                                        : (emptyEnds != 3 || emptyListAfter(name->end))
                                            && (listsEndLine(name->end)
                                                || (emptyEnds >= 2 && listsBeforeOperator(name->end, emptyEnds == 5))))) {
            // a name taking no arguments: the reader calls it by its name, and the "(" ends
            // the expression
            x.emptyName = bareName(true);
            n = node(GscNode::Var, -1, -1, x.emptyName);
            if (!take())
                return -1;
        } else if (type == stName && name && calls && (nextChar(name->end) == QLatin1Char('(') || listOnLaterLine(name->end))
                   && !(listChains && nextChar(name->end) == QLatin1Char('(')
                        && std::find(listChains->begin(), listChains->end(), name->folded) != listChains->end())) {
            const Mark mark = this->mark();
            GscCall c;
            c.name.name = name->sym;
            c.name.folded = name->folded;
            c.depth = depth;
            c.lead = takes == 0;
            if (!take() || !(type == stDelimiter && sym == QLatin1String("(")))
                return -1;
            // the reader looks for the "(" past line ends: the call stands on the line of its list
            c.listBelow = lineBefore;
            const int linesAt = c.lineAt = spanLines + (lineBefore ? readLines : 0);
            if (!take())
                return -1;
            const std::size_t inner = x.calls.size(); // the calls read among its arguments
            if (type == stDelimiter && sym == QLatin1String(")") && depth == 1)
                x.emptyList = true;
            if (!(type == stDelimiter && sym == QLatin1String(")"))) {
                // each argument an expression of its own, one deeper
                const int outerArgs = argDepth;
                argDepth = depth + 1;
                if (!argList(c.args))
                    return -1;
                argDepth = outerArgs;
                if (!(type == stDelimiter && sym == QLatin1String(")")))
                    return -1;
            }
            // the reader looks past ")" for a member or an element of the value
            const QChar after = nextChar(pos);
            if (after == QLatin1Char('.') && chains) {
                // a call heading a member: read again from its name as a chain
                back(mark);
                n = chain();
                if (n < 0)
                    return -1;
            } else if (after == QLatin1Char('(') && indexed && !lineBefore && usable
                       && ((x.indexedCall < 0 && depth == 1) || depth == argDepth)) {
                // a list after the call, read at run time: at the top the expression must end
                // after it; standing as an argument (not inside parentheses there) the argument
                // goes on after it. After a file read in the caller's scope, whose return
                // leaves the list skipped, only at the top (see evalInportLed)
                const bool top = x.indexedCall < 0 && depth == 1;
                if (!top && c.name.folded.compare(QLatin1String("inport"), Qt::CaseInsensitive) == 0)
                    return -1;
                c.end = pos;
                const bool inport = c.name.folded.compare(QLatin1String("inport"), Qt::CaseInsensitive) == 0;
                const int listEnd = listAfter(pos, top && c.lead && inport);
                if (listEnd < 0)
                    return -1;
                c.listed = !top;
                x.calls.push_back(std::move(c));
                if (top)
                    x.indexedCall = int(x.calls.size()) - 1;
                n = node(GscNode::Call, -1, -1, int(x.calls.size()) - 1);
                owns(inner);
                lastTaken = listEnd;
                ++takes;
                name = nullptr;
                if (!read(listEnd))
                    return -1;
                if (restAfterList && top && x.calls.back().lead && !lineBefore && usable && type == stOperator
                    && sym != QLatin1String("=")) {
                    // read no further: it ends here as at a comment
                    x.listRest = true;
                    type = stCommand;
                    sym.clear();
                    usable = false;
                } else if (top && x.calls.back().lead && !lineBefore && usable && type == stDelimiter
                           && sym == QLatin1String("(") && inport) {
                    // "INPORT(…)(2)(3)": the reader's expression ends at the first list either
                    // way (skipped as the call's own once its file returns or ends), the second
                    // read after it as a statement of its own
                    type = stCommand;
                    sym.clear();
                    usable = false;
                } else if (top && inport && !lineBefore && usable && type == stOperator) {
                    // "y = 'a' & INPORT(…)(2) & 5": the reader's expression ends at the list here
                    // too, the operator after it read on from the list (skipping, once the file
                    // returns or ends) or leading a statement of its own
                    type = stCommand;
                    sym.clear();
                    usable = false;
                }
            } else {
                if (after == QLatin1Char('.') || after == QLatin1Char('('))
                    return -1;
                c.end = pos;
                x.calls.push_back(std::move(c));
                const int k = int(x.calls.size()) - 1;
                n = node(GscNode::Call, -1, -1, k);
                owns(inner);
                if (!take())
                    return -1;
                if (spanLines != linesAt) {
                    x.calls[std::size_t(k)].lineAt = -1; // a line end read inside its arguments
                    x.calls[std::size_t(k)].closedAt = spanLines; // and before its ")", taken
                }
            }
        } else if (type == stName && name && chains && !steps
                   && (nextChar(name->end) == QLatin1Char('.') || nextChar(name->end) == QLatin1Char('(')
                       || (asChains && std::find(asChains->begin(), asChains->end(), name->folded) != asChains->end()))) {
            n = chain();
            if (n < 0)
                return -1;
        } else if (type == stName && name) {
            // a call, an element or a member is read by the interpreter itself
            const QChar nc = nextChar(name->end);
            if (nc == QLatin1Char('(') || nc == QLatin1Char('.'))
                return -1;
            n = node(GscNode::Var, -1, -1, bareName(calls));
            if (!take())
                return -1;
        } else {
            return -1;
        }
        finished = n;
        if (negate && steps)
            steps->push_back({GscSkipStep::Negate, -1});
        if (!negate)
            return n;
        const int neg = node(GscNode::Neg, n);
        if (groupEnd >= 0)
            x.signedGroups.emplace_back(neg, groupEnd);
        return neg;
    }

    // Read skipping, "a.b.c": each dot makes the value held there the context, and the name
    // after it is read; the last one stands as the symbol read, a list after it read as a call's.
    bool skippedMembers()
    {
        // the line ends before the name are crossed as it is taken
        if (lineBefore && !(dotsBelow && spans && !inChain))
            return false;
        const GscToken* t = name;
        int at = t->end;
        while (nextChar(t->end) == QLatin1Char('.')) {
            const GscToken& dot = unit.tokenAt(t->end);
            if (dot.sym != QLatin1String(".") || dot.end >= unit.text.size())
                return false;
            // the member is the symbol read after the dot, on whichever line it stands
            int from = dot.end;
            const GscToken* m = &unit.tokenAt(from);
            while (m->kind == GscToken::LineEnd && m->end < unit.text.size()) {
                ++linesCrossed;
                from = m->end;
                m = &unit.tokenAt(from);
            }
            if (m->kind != GscToken::Name || m->type != stName)
                return false;
            steps->push_back({GscSkipStep::Dot, -1});
            dotted = true;
            at = from;
            t = m;
        }
        // a member is read as a name whatever word it is
        lastTaken = at;
        ++takes;
        pos = t->end;
        sym = t->sym;
        type = stName;
        name = t;
        lit = -1;
        rangeAt = -1;
        usable = true;
        const TSymbolType k = keywordOf(calc, *t);
        if (k != 0 && (uint32_t(k) & 0xFF000000u) == uint32_t(stOperator)
            && t->sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
            notEnd = t->end;
        return true;
    }

    // The symbol after a member "not" is one the word's operand may be taken as read already:
    // a literal, or a name with no member after it (a list after it is no call: "(" is read
    // after the word's value).
    bool notOperand() const
    {
        if (!lineBefore && usable && notPassedSymbol())
            return true;
        if (lineBefore || !usable || !(lit >= 0 || (type == stName && name)))
            return false;
        return !name || gscode::charAt(unit.text, name->end) != QLatin1Char('.');
    }

    static bool notWordLink(const GscChain& ch, const GscLink& lk)
    {
        return !ch.links.empty() && lk.name.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0;
    }

    // A sign, an operator or an opening parenthesis after the word is passed over as well: the
    // reader takes whatever symbol stands there, the rest a statement of its own ("SELF.not -k").
    bool notPassedSymbol() const
    {
        if (sym.size() != 1)
            return false;
        const QChar c = sym[0];
        if (type == stDelimiter)
            return c == QLatin1Char('(');
        return type == stOperator
            && (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/')
                || c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>'));
    }

    // Where the reading stands, to read a part again another way.
    struct Mark {
        int pos, lastTaken, takes, depth, nest, lit, rangeAt, listsOpen, readerNest;
        bool lineBefore, usable;
        QString sym;
        TSymbolType type;
        const GscToken* name;
        std::size_t nodes, literals, names, calls, bare, chains, ranges;
    };
    Mark mark() const
    {
        return {pos,      lastTaken,           takes,           depth,          x.nest,
                lit,      rangeAt,             listsOpen,       readerNest,     lineBefore,
                usable,   sym,
                type,     name,                x.nodes.size(),  x.literals.size(), x.names.size(),
                x.calls.size(), x.bare.size(), x.chains.size(), x.ranges.size()};
    }
    void back(const Mark& m)
    {
        pos = m.pos;
        lastTaken = m.lastTaken;
        takes = m.takes;
        depth = m.depth;
        x.nest = m.nest;
        lit = m.lit;
        rangeAt = m.rangeAt;
        listsOpen = m.listsOpen;
        readerNest = m.readerNest;
        lineBefore = m.lineBefore;
        usable = m.usable;
        sym = m.sym;
        type = m.type;
        name = m.name;
        x.nodes.resize(m.nodes);
        x.literals.resize(m.literals);
        x.literalEnds.resize(m.literals);
        x.names.resize(m.names);
        x.calls.resize(m.calls);
        x.bare.resize(m.bare);
        x.chains.resize(m.chains);
        x.ranges.resize(m.ranges);
        grouped.erase(std::remove_if(grouped.begin(), grouped.end(), [&](int g) { return g >= int(m.nodes); }),
                      grouped.end());
        x.signedGroups.erase(std::remove_if(x.signedGroups.begin(), x.signedGroups.end(),
                                            [&](const std::pair<int, int>& g) { return g.first >= int(m.nodes); }),
                             x.signedGroups.end());
        agains.erase(std::remove_if(agains.begin(), agains.end(),
                                    [&](const std::pair<int, int>& g) { return g.first >= int(m.nodes); }),
                     agains.end());
        if (x.indexedCall >= int(x.calls.size()))
            x.indexedCall = -1;
    }

    // A name with its members and indexes: "a(i).b.c(x, y)", each on the line of the one before.
    int chain()
    {
        // a chain read after a line end leaves the reader on a line of its own count; read on to
        // after an operator, the line ends are counted before it
        if (lineBefore) {
            if (!spans || (divided && !(divLines && chainsBelowDivisions)) || inChain)
                return -1;
            spanLines += readLines;
        }
        const bool nested = inChain > 0;
        const bool ownLine = !nested && (lineBefore || takes == 0);
        // the chain the word a member "not" ends: no list is read after the word
        const bool wordLast = notLead;
        notLead = false;
        struct InChain {
            int& n;
            explicit InChain(int& k) : n(k) { ++n; }
            ~InChain() { --n; }
        } inside(inChain);
        GscChain ch;
        ch.depth = depth;
        const GscToken* t = name;
        int crossed = 0; // line ends after the last dot
        for (;;) {
            GscLink lk;
            lk.name = t->sym;
            lk.folded = t->folded;
            lk.nameEnd = t->end;
            lk.linesBefore = crossed;
            crossed = 0;
            // the name taken, the symbol after it read
            lastTaken = t->end;
            ++takes;
            name = nullptr;
            if (!read(t->end))
                return -1;
            int after = t->end;
            if (nextChar(t->end) == QLatin1Char('(') && !(wordLast && notWordLink(ch, lk))) {
                if (lineBefore || !(type == stDelimiter && sym == QLatin1String("(")))
                    return -1;
                lk.args = true;
                if (!take())
                    return -1;
                if (!(type == stDelimiter && sym == QLatin1String(")"))) {
                    // the first member's list on a line of its own, or the value's first: line
                    // ends after its commas may be crossed where only literals stand before them
                    const int listFrom = listSpanFrom;
                    const bool spanned = ownLine && ch.links.size() == 1 && !ch.links[0].args && !wordLast;
                    listSpanFrom = spanned ? int(x.nodes.size()) : -1;
                    listSpanAt = lk.nameEnd;
                    const int linesBefore = spanLines;
                    const bool listed = argList(lk.argNodes);
                    listSpanFrom = listFrom;
                    if (!listed)
                        return -1;
                    if (!(type == stDelimiter && sym == QLatin1String(")")))
                        return -1;
                    // a dot below such a list is the reader's
                    if (spanLines != linesBefore && dotBelow(pos))
                        return -1;
                } else if (!ch.links.empty()) {
                    return -1; // an empty list after a member may not be read as one
                }
                if (lineBefore || !usable)
                    return -1;
                after = pos;
                ch.end = pos;
                ch.links.push_back(std::move(lk));
                QChar c = nextChar(pos);
                bool classRead = false;
                while (c == QLatin1Char('(') && !classRead) {
                    // a list after the list, read by the value's class member; the value it
                    // leaves has no class, so a list after that ends the chain
                    classRead = true;
                    GscLink cl;
                    cl.classList = true;
                    cl.args = true;
                    cl.nameEnd = pos;
                    if (!take() || !(type == stDelimiter && sym == QLatin1String("(")) || !take())
                        return -1;
                    if (type == stDelimiter && sym == QLatin1String(")"))
                        return -1; // an empty one is the reader's
                    if (!argList(cl.argNodes))
                        return -1;
                    if (!(type == stDelimiter && sym == QLatin1String(")")) || lineBefore || !usable)
                        return -1;
                    after = pos;
                    ch.end = pos;
                    ch.links.push_back(std::move(cl));
                    c = nextChar(pos);
                }
                if (c != QLatin1Char('.') || (dotNumberEnds && !nested && numberDotAt(pos))) {
                    if (!take())
                        return -1;
                    break;
                }
            } else {
                // a "(" below the member: run, the reader calls a member taking a list with the
                // list it finds there past the line ends, and goes on after it; left to it
                if (!ch.links.empty() && lineBefore && type == stDelimiter && sym == QLatin1String("(")) {
                    gscListsBelowMet = true;
                    if (gscListsBelowRead == 0)
                        return -1;
                }
                ch.end = t->end;
                ch.links.push_back(std::move(lk));
                if (nextChar(t->end) != QLatin1Char('.'))
                    break; // the symbol after it is read already
            }
            // a dot, then a member's name on the same line
            if (after >= unit.text.size())
                return -1;
            const GscToken& dot = unit.tokenAt(after);
            if (dot.sym != QLatin1String(".") || dot.end >= unit.text.size())
                return -1;
            const GscToken* m = &unit.tokenAt(dot.end);
            if (m->kind == GscToken::LineEnd) {
                // "g.\r\nNAME": the reader reads the member on whichever line it stands. Taken
                // after a name without a list; the line ends are crossed as the chain is
                // computed, so what fails before them fails on its own line
                if (!spans || inChain != 1 || ch.links.back().args)
                    return -1;
                for (int from = dot.end; m->kind == GscToken::LineEnd; m = &unit.tokenAt(from)) {
                    from = m->end;
                    ++crossed;
                    if (from >= unit.text.size())
                        return -1;
                }
                ch.dotLines += crossed;
                spanLines += crossed;
            }
            if (m->kind != GscToken::Name)
                return -1;
            t = m;
        }
        if (chainLines) {
            // line ends may follow: the lines read up to its end, made its lines after once all
            // is read (a chain inside another's list is computed on that one's line)
            ch.linesAfter = nested ? -1 : spanLines;
        } else {
            divided = true; // a chain may fail as it is read: no line end may be read before it
        }
        x.chains.push_back(std::move(ch));
        return node(GscNode::Member, -1, -1, int(x.chains.size()) - 1);
    }

    // The end of the list "( … )" starting at at, all on one line; -1 if there is none there, or
    // if a member or another list follows it.
    int listAfter(int at, bool listAfterIt = false) const
    {
        const int n = int(unit.text.size());
        int open = 0;
        for (int p = at; p < n;) {
            const GscToken& t = unit.tokenAt(p);
            if (t.kind == GscToken::LineEnd || t.kind == GscToken::BadNumber)
                return -1;
            if (t.kind == GscToken::Slash && t.end < n && unit.text[t.end] == QLatin1Char('/'))
                return -1;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("(")) {
                ++open;
            } else if (delimiter && t.sym == QLatin1String(")") && open > 0) {
                if (--open == 0) {
                    const QChar c = nextChar(t.end);
                    return c == QLatin1Char('.') || (c == QLatin1Char('(') && !listAfterIt) ? -1 : t.end;
                }
            } else if (open == 0) {
                return -1;
            }
            p = t.end;
        }
        return -1;
    }

    // Lists "( … )( … )" from at on to the line's end, or to a ")" (at the top it ends the
    // expression, the statement with it): a value of a class reads them as its class member's,
    // so nothing the expression would go on with may follow them, on a later line either.
    // "f\r\n(5)": a name, then its list first on a later line, read over the line ends as the
    // reader reads a call's "(" (a file read keeps its list on its own line)
    bool listOnLaterLine(int at) const
    {
        const int n = int(unit.text.size());
        if (!listsBelow || at >= n || unit.tokenAt(at).kind != GscToken::LineEnd
            || name->folded.compare(QLatin1String("inport"), Qt::CaseInsensitive) == 0)
            return false;
        while (at < n && unit.tokenAt(at).kind == GscToken::LineEnd)
            at = unit.tokenAt(at).end;
        return at < n && unit.tokenAt(at).type == stDelimiter && unit.tokenAt(at).sym == QLatin1String("(");
    }

    bool listsEndLine(int at) const
    {
        const int n = int(unit.text.size());
        if (nextChar(at) != QLatin1Char('('))
            return false;
        int open = 0;
        for (int p = at; p < n;) {
            const GscToken& t = unit.tokenAt(p);
            if (t.kind == GscToken::LineEnd)
                return open == 0 && endsOperand(p);
            const bool comment = t.kind == GscToken::Slash && t.end < n && unit.text[t.end] == QLatin1Char('/');
            if (comment && open == 0)
                return true; // read as the symbol after the lists, it ends the expression
            // a member's dot inside a list ("(SELF.ROWCOUNT)"): the list is read by the reader's
            // own reading, after the call or by the value's class member, never here
            const bool memberDot = t.kind == GscToken::BadNumber && open > 0 && t.sym == QLatin1String(".");
            if ((t.kind == GscToken::BadNumber && !memberDot) || comment)
                return false;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("("))
                ++open;
            else if (delimiter && t.sym == QLatin1String(")") && open > 0)
                --open;
            else if (open == 0)
                return delimiter && t.sym == QLatin1String(")");
            p = t.end;
        }
        return open == 0;
    }

    // a list from at on still open where its line ends
    bool listOpenAtLineEnd(int at) const
    {
        const int n = int(unit.text.size());
        if (nextChar(at) != QLatin1Char('('))
            return false;
        int open = 0;
        for (int p = at; p < n;) {
            const GscToken& t = unit.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::BadNumber || t.kind == GscToken::Slash)
                return false;
            if (t.kind == GscToken::LineEnd)
                return open > 0;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("("))
                ++open;
            else if (delimiter && t.sym == QLatin1String(")") && --open == 0)
                return false;
            p = t.end;
        }
        return false;
    }

    // Lists "( … )( … )" on one line from at on, followed by an operator (on a later line too):
    // the name first in the expression read alone before them (the value's class member, if it
    // has one, reads the lists and the expression goes on with that operator)
    // eq: an "=" after them counts too
    bool listsBeforeOperator(int at, bool eq = false) const
    {
        const int n = int(unit.text.size());
        if (nextChar(at) != QLatin1Char('('))
            return false;
        int open = 0;
        bool crossed = false; // a line end after the lists: no list follows
        for (int p = at; p < n;) {
            const GscToken& t = unit.tokenAt(p);
            if (t.kind == GscToken::LineEnd && open == 0) {
                crossed = true;
                p = t.end;
                continue;
            }
            // a member's dot inside them is read with them by the reader, as in listsEndLine
            const bool memberDot = t.kind == GscToken::BadNumber && open > 0 && t.sym == QLatin1String(".");
            if (t.kind == GscToken::LineEnd || (t.kind == GscToken::BadNumber && !memberDot)
                || (t.kind == GscToken::Slash && t.end < n && unit.text[t.end] == QLatin1Char('/')))
                return false;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("(") && !crossed) {
                ++open;
            } else if (delimiter && t.sym == QLatin1String(")") && open > 0) {
                --open;
            } else if (open == 0) {
                if (t.kind == GscToken::Name)
                    return gscode::wordIs(t, "and") || gscode::wordIs(t, "or") || gscode::wordIs(t, "xor")
                        || gscode::wordIs(t, "mod");
                static const char* const kOps[] = {"+", "-", "*", "/", "\\", "^", "&", "<", ">"};
                return (t.kind == GscToken::Other || t.kind == GscToken::Slash) && t.type == stOperator
                    && (std::any_of(std::begin(kOps), std::end(kOps), [&](const char* o) { return t.sym == QLatin1String(o); })
                        || (eq && t.sym == QLatin1String("=")));
            }
            p = t.end;
        }
        return false;
    }

    // the symbol after the line ends from at on, read after an operand, goes on with no
    // operator: a name (not and, or, xor, mod), a literal, a comment, a ")", the text's end
    bool endsOperand(int at) const
    {
        const int n = int(unit.text.size());
        while (at < n && unit.tokenAt(at).kind == GscToken::LineEnd)
            at = unit.tokenAt(at).end;
        if (at >= n)
            return true;
        const GscToken& t = unit.tokenAt(at);
        switch (t.kind) {
        case GscToken::String:
        case GscToken::Number:
        case GscToken::TrueName:
        case GscToken::FalseName: return true;
        case GscToken::Slash: return t.end < n && unit.text[t.end] == QLatin1Char('/');
        case GscToken::Name:
            return !gscode::wordIs(t, "and") && !gscode::wordIs(t, "or") && !gscode::wordIs(t, "xor")
                && !gscode::wordIs(t, "mod");
        default: return t.type == stDelimiter && t.sym == QLatin1String(")");
        }
    }

    // "()" after the name, on its line
    bool emptyListAfter(int i) const
    {
        const QString& t = unit.text;
        auto blank = [&](int at) {
            while (at < t.size() && (t[at] == QLatin1Char(' ') || t[at] == QLatin1Char('\t')))
                ++at;
            return at;
        };
        i = blank(i);
        if (i >= t.size() || t[i] != QLatin1Char('('))
            return false;
        i = blank(i + 1);
        return i < t.size() && t[i] == QLatin1Char(')');
    }

    QChar nextChar(int i) const
    {
        const QString& t = unit.text;
        while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')))
            ++i;
        return i < t.size() ? t[i] : QChar();
    }

    int addLiteral(GscValue v)
    {
        x.literals.push_back(std::move(v));
        x.literalEnds.push_back(pos);
        return int(x.literals.size()) - 1;
    }

    GscUnit& unit;
    GscKeywordOf keywordOf;
    void* calc;
    GscExpr& x;
    int start = 0, pos = 0, lastTaken = 0;
    bool lineBefore = false, usable = true;
    QString sym;
    TSymbolType type = 0;
    int lit = -1;
    int rangeAt = -1; // the symbol is a range read whole: its index among the expression's
    static constexpr TSymbolType symRangeValue = stRange;
    const GscToken* name = nullptr;
    int depth = 0;
    bool standIn = false; // past kMaxDepth a group reads as an empty literal (gscParseDeepExpr)
    bool openDeep = false;   // and a run of groups past the reader's limit left open to the text's end
    bool openEnded = false;  // such a run has been read
    // a range with no "]" after its corners is the whole expression: its index (openRange)
    bool openRanges = false;
    bool rangeLines = false; // a range's corners and "]" may stand on later lines
    // spans: the line ends before a range are counted as it is taken, as before any operand
    bool linesBeforeRanges = false;
    bool openSkip = false;   // read skipping, the last range may have no "]" (it fails there)
    int openRange = -1;
    std::vector<int> grouped; // nodes read as groups "( )"
    std::vector<GscSkipStep>* steps = nullptr; // reading a skipped branch: what it does to the value
    // a "#" has passed over a line end, which the reader never counts: every later line it
    // names stands one short, so only a reading failing in this statement is kept
    bool hashLine = false;
    bool dots = false;   // read skipping, names take members after dots
    bool dotsBelow = false; // and a name taking them may stand on a line after an operator
    bool dotBelowList = false; // and the dot after a skipped call's list on a later line than its ")"
    bool dotted = false; // a dot has been read: the context is the value held there
    bool skipLists = false; // a skipped call's list read: its arguments counted one level deeper
    // -- skipped lists near the nesting limit: the lists open around the symbol read, and how
    // deep the reader's own reading goes, each list one level
    int listsOpen = 0, readerNest = 0;
    int notEnd = -1; // where the last member named as the operator "not" ends
    bool ready = false; // the next operand stands read already: its one symbol is passed over
    int readyNode = -1;  // and its value is that node's (-1: a literal standing for it)
    bool notLed = false; // the first operand is a chain ending in a member "not", taken as the word
    bool notLead = false; // reading that chain: a "(" after the word is the symbol passed over
    bool held = false;  // the first operand is the value held, read as nothing
    bool comment = false; // the symbol held is a comment
    bool quoteComment = false; // a quote left open at its line's end is read as a comment
    bool quoteHeld = false;    // the symbol held is such a quote
    int quotesOpen = 0;        // such quotes read, each to be taken as an operand standing for its left one
    int quotesTaken = 0;
    int againLeft = -1;   // the left operand of the operator just taken
    bool endAgain = false; // the text's end read as an operand: the reader's value is still the left one's
    bool textEndAgain = false; // the text's end read as a right operand stands for the left one's value
    std::vector<std::pair<int, int>> agains; // each comment read as an operand, and the left one it stands for
    int linesCrossed = 0; // read skipping, line ends passed between a dot and its member
    bool calls = false; // calls are read as calls
    bool chains = false; // names with members or indexes are read as chains
    const std::vector<QString>* asChains = nullptr; // and these names alone too (folded)
    // names read as chains before a list too, the list read by the class member of their value (folded)
    const std::vector<QString>* listChains = nullptr;
    bool indexed = false; // a list after the last call, or after a call as an argument, is left to run time
    // the first call's list at the top ends the expression where an operator follows it on its
    // line: the rest is read at run time, from the value the list leaves (GscExpr::listRest)
    bool restAfterList = false;
    // a name with lists after it to the line's end, at the top, is read alone; 2: the first
    // name too where an operator follows its lists on their line
    int emptyEnds = 0;
    int argDepth = -1;    // the depth a call's arguments are read at
    int commaTakes = -1;  // the symbols taken as the last comma between arguments was
    bool emptyArgs = false; // a comment read as such an argument (emptyArgument)
    int takes = 0;
    int finished = -1; // the last operand finished: it ends as the symbol after it is read
    // values continued on later lines: taken across line ends, and the line ends so taken
    bool spans = false;
    // a list followed by a number led by its dot (".5") ends the chain: the reader takes that
    // number for the dot and the symbol after it for the member
    bool dotNumberEnds = false;
    bool numberDotAt(int p) const
    {
        if (p >= unit.text.size())
            return false;
        const GscToken& t = unit.tokenAt(p);
        return t.type == stNumber && t.sym.startsWith(QLatin1Char('.'));
    }
    bool listsBelow = false; // a call's "(" may stand first on a later line than its name
    int readLines = 0; // the line ends before the symbol held
    int spanLines = 0;
    bool divided = false;     // a division (or a chain) is read
    // where given, divisions may stand before line ends: each divisor and the line ends before
    // the symbol read after it
    std::vector<std::pair<int, int>>* divLines = nullptr;
    int inChain = 0;          // reading a chain's links
    int listSpanFrom = -1;    // the nodes of the chain's list that may stand before its line ends
    int listSpanAt = 0;       // and where its member's name ends
    bool chainLines = false;  // line ends may follow a chain (gscParseSpanChainsExpr)
    bool chainsBelowDivisions = false; // a chain may follow a line end read after a division (divLines)
    bool skippedCall = false; // read skipping, a call's arguments are read
    bool listLines = false;   // and line ends crossed inside them
    // read skipping: ranges are read, their corners' steps recorded; how deep they stand
    bool rangeSteps = false;
    int rangeNest = 0, rangeDepthNow = 0;
    std::vector<int> rangeDeeper; // the steps recorded before each depth is first read (GscSkip)
    // read skipping, where a list after a value inside a call's arguments or a group fails (see GscSkip)
    int listFails = -1, listNest = 0;
    bool listGroup = false;
    int dotFails = -1, dotNest = 0; // read skipping, a dot after a skipped call's list (see GscSkip)
    // a name or a literal held right after an operand: no operator goes on with it, so the
    // argument (or the group) ends short of its ")" there as it does at a list
    bool operandAfter() const
    {
        if (heldHashStop())
            return true;
        if (!usable || comment || rangeAt >= 0 || start >= unit.text.size())
            return false;
        const GscToken& t = unit.tokenAt(start);
        if (t.kind == GscToken::Name)
            return (uint32_t(type) & 0xFF000000u) == uint32_t(stName);
        // "n # 1", "n # x y": the number or the name a "#" stands for
        if (t.kind == GscToken::Hash)
            return name ? (uint32_t(type) & 0xFF000000u) == uint32_t(stName) : lit >= 0 && type == stNumber;
        return lit >= 0 && (t.kind == GscToken::Number || t.kind == GscToken::String);
    }
    // the symbol a "#" passes over (no number) is the last but an empty one
    bool hashReadsToEnd(const GscToken& over) const { return gscode::hashReadsToEnd(unit, over); }
    // a word closing a list at p: "end" or "else" (a loop's word is left to the reader's loops)
    bool closingWordAt(int p) const
    {
        const int n = int(unit.text.size());
        if (p >= n)
            return false;
        const GscToken& e = unit.tokenAt(p);
        if (e.kind != GscToken::Name || e.end <= p)
            return false;
        for (const char* w : {"end", "else"})
            if (e.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // a name no keyword bears, or a number, at p; not a name a "=" follows (a return's value
    // read as a statement assigns to it)
    bool plainLeadAt(int p) const
    {
        const int n = int(unit.text.size());
        if (p >= n)
            return false;
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p)
            return false;
        if (t.kind == GscToken::Number)
            return true;
        return t.kind == GscToken::Name && keywordOf(calc, t) == 0 && gscode::charAt(unit.text, t.end) != QLatin1Char('=')
            && !(t.end < n && unit.tokenAt(t.end).sym == QLatin1String("="));
    }
    // what a "#" read skipping takes for a line end or a text after the symbol it passes over
    static constexpr const char* kHashStop = "#\n";
    static bool hashStops(const GscToken& t)
    {
        if (t.kind == GscToken::LineEnd)
            return true;
        // (a text led by ")" is taken for the list's close: the reader reads on after it)
        return t.kind == GscToken::String && !t.sym.startsWith(QLatin1Char(')'));
    }
    bool heldHashStop() const
    {
        return !usable && type == stDelimiter && sym == QLatin1String(kHashStop) && start < unit.text.size()
            && unit.tokenAt(start).kind == GscToken::Hash;
    }
    // a plain name, a number or a text held on a later line than the operand before it: the
    // reader passes the line ends, counting them, and reads it as it would on the same line
    bool operandBelow() const
    {
        if (!lineBefore || !usable || comment || rangeAt >= 0 || dotFails >= 0)
            return false;
        const int n = int(unit.text.size());
        int s = start;
        while (s < n && unit.tokenAt(s).kind == GscToken::LineEnd && unit.tokenAt(s).end > s)
            s = unit.tokenAt(s).end;
        if (s >= n)
            return false;
        const GscToken& t = unit.tokenAt(s);
        if (t.kind == GscToken::Name)
            return (uint32_t(type) & 0xFF000000u) == uint32_t(stName);
        return lit >= 0
            && (t.kind == GscToken::Number || (t.kind == GscToken::String && !t.sym.startsWith(QLatin1Char(')'))));
    }
    // the symbol held ends a group or a skipped call's arguments short of their ")": a list
    // after a value ends them at its "(" (no class is known skipping), where the reader fails
    void listFailed(bool group)
    {
        if (steps && listFails < 0
            && (((operandAfter() || (type == stDelimiter && sym == QLatin1String("("))) && !lineBefore) || operandBelow())) {
            listFails = lastTaken;
            listNest = x.nest;
            listGroup = group;
        }
    }

    // Whether the value is made afresh; a variable's value carries its whole entry along.
    bool fresh(int i) const
    {
        const GscNode& n = x.nodes[std::size_t(i)];
        switch (n.op) {
        case GscNode::Var:
        case GscNode::Member: return false;
        case GscNode::Neg:
        case GscNode::Not: return fresh(n.a);
        case GscNode::And:
        case GscNode::Or:
        case GscNode::Xor: return fresh(gscode::heldSide(x, n));
        default: return true;
        }
    }
    // The value is a chain's, only its number changed since.
    bool heldByChain(int i) const
    {
        const GscNode& n = x.nodes[std::size_t(i)];
        switch (n.op) {
        case GscNode::Member: return true;
        case GscNode::Neg:
        case GscNode::Not: return heldByChain(n.a);
        case GscNode::And:
        case GscNode::Or:
        case GscNode::Xor: return heldByChain(gscode::heldSide(x, n));
        default: return false;
        }
    }
};

} // namespace

namespace {

// x as r has read it, root its value: it ends where r took its last symbol, as the symbol
// after it is read
void takeReading(GscExpr& x, const Reader& r, int root)
{
    x.root = root;
    x.endPos = r.lastTaken;
    x.spanLines = r.spanLines;
    x.nodes[std::size_t(r.finished)].readsEnd = true;
    x.lastName = gscode::lastNameNode(x);
}

// An expression from pos to the symbol after it; with calls, names followed by their
// arguments are read as calls and the value may stay a variable's or a call's own.
bool parseExpression(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool calls,
                     bool chains = false, bool indexed = false, const std::vector<QString>* asChains = nullptr,
                     int emptyEnds = 0, bool spans = false, bool notLed = false, bool restHeld = false,
                     bool standIn = false, bool openRanges = false, bool rangeLines = false, bool restAfterList = false,
                     bool chainLines = false, bool listsBelow = false,
                     const std::vector<QString>* listChains = nullptr, bool endAgain = false, bool openDeep = false,
                     bool linesBeforeRanges = false, bool quoteComment = false,
                     std::vector<std::pair<int, int>>* divLines = nullptr, bool heldValue = false)
{
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.divLines = divLines;
    r.quoteComment = quoteComment && spans;
    r.linesBeforeRanges = linesBeforeRanges && spans;
    r.openDeep = openDeep && standIn && !spans;
    r.endAgain = endAgain && !spans;
    r.listChains = listChains;
    r.listsBelow = listsBelow && spans;
    r.chainLines = chainLines && spans;
    r.restAfterList = restAfterList;
    r.rangeLines = rangeLines && !spans;
    r.standIn = standIn;
    r.openRanges = openRanges && !spans;
    r.notLed = notLed;
    r.emptyEnds = emptyEnds;
    r.spans = spans;
    r.calls = calls;
    r.chains = chains;
    r.asChains = asChains;
    r.indexed = indexed;
    if (pos < 0 || pos > unit.text.size() || !r.read(pos) || r.lineBefore)
        return false;
    // a range first has been read already by whoever holds it as its symbol: no reader's
    // symbol type is 0, so none takes the compiled form then
    x.firstType = r.rangeAt >= 0 ? 0 : r.type;
    x.firstEnd = r.pos;
    if (restHeld) {
        // the first symbol stands for the value held: literal 0, put in at run time
        r.addLiteral(GscValue());
        r.ready = true;
    }
    const int root = r.expr();
    // led by the word a member "not" stands for, the value may end a variable's own ("… or k"),
    // left as a name read last leaves it
    auto heldVariable = [&] { return x.nodes[std::size_t(gscode::heldOperand(x, root))].op == GscNode::Var; };
    if (root < 0 || r.finished < 0
        || (!calls && !heldValue && !r.fresh(root) && !(chains && r.heldByChain(root))
            && !(notLed && chains && heldVariable())))
        return false;
    if (chains && !calls && x.chains.empty())
        return false;
    // What follows is read at run time; a range read there drops the value just computed.
    if (r.rangeAt >= 0 || (r.type == stDelimiter && r.sym == QLatin1String("$[")))
        return false;
    if (!x.ranges.empty())
        x.numState = -1; // a range is no number
    if (x.indexedCall >= 0) {
        // the call is the last operand: what follows its list ends the expression either way
        const GscNode& f = x.nodes[std::size_t(r.finished)];
        if (f.op != GscNode::Call || f.ref != x.indexedCall)
            return false;
    }
    if (r.openRange >= 0) {
        const GscNode& top = x.nodes[std::size_t(root)];
        if (top.op != GscNode::Range || top.ref != r.openRange)
            return false;
        // the last corner is computed once the symbol after it is read: across line ends
        // only one whose operations computed there (down its right side) cannot fail
        const GscRange& rg = x.ranges[std::size_t(r.openRange)];
        if (rg.openLines > 0 && rg.lateLeaf < 0)
            return false;
    }
    if (r.emptyArgs && std::any_of(x.calls.begin(), x.calls.end(), [&r](const GscCall& c) {
            return c.lineAt >= 0 && c.lineAt < r.spanLines;
        }))
        return false; // a call on a line before the last might take none and fail there
    // an open quote read other than as an operand ends the value where the reader does otherwise
    if (r.quotesOpen != r.quotesTaken)
        return false;
    takeReading(x, r, root);
    for (const GscChain& ch : x.chains)
        x.dotLines += ch.dotLines;
    x.notLed = notLed;
    x.ok = true;
    return true;
}
} // namespace

bool gscReadsPlainly(const GscExpr& x)
{
    // a name where a call may stand bare is a call only if it is found as a Sub: see its entry
    if (!x.ok || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty())
        return false;
    for (const GscNode& n : x.nodes)
        if (gscNodeMayFail(n))
            return false;
    return true;
}

bool gscParseExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, false, false, false, false,
                           true, true);
}

bool gscParseEndOperandExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, false, false, false, false,
                        true, true, false, false, false, nullptr, true)
        && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) { return n.op == GscNode::Again; }))
        return true;
    x.ok = false;
    return false;
}

bool gscParseDeepExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, false, false, false, true)
        && x.nest > kMaxDepth;
}

bool gscParseDeepOpenExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, false, false, false, true, false,
                        false, false, false, false, nullptr, false, true)
        && x.nest > kMaxDepth)
        return true;
    x.ok = false;
    return false;
}

bool gscParseDeepCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 0, false, false, false, true, true,
                        false, false, false, false, nullptr, false, true)
        && x.nest > kMaxDepth)
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanMemberExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, true, false, nullptr, false, true) && x.spanLines > 0
        && x.calls.empty() && !x.chains.empty() && x.ranges.empty())
        return true;
    x.ok = false;
    return false;
}

namespace {
// each chain's lines after it, less the dots of the chains read after it, which they cross
// themselves; false where those dots are not all the value's own. after: a chain has lines after it
bool chainLinesAfter(GscExpr& x, bool& after)
{
    int laterDots = 0;
    for (auto ch = x.chains.rbegin(); ch != x.chains.rend(); ++ch) {
        if (ch->linesAfter < 0) {
            ch->linesAfter = 0;
            continue;
        }
        ch->linesAfter = x.spanLines - ch->linesAfter - laterDots;
        laterDots += ch->dotLines;
        after = after || ch->linesAfter > 0;
    }
    return laterDots == x.dotLines;
}
} // namespace

bool gscParseSpanChainsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, true, false, nullptr, false, true, false, false, false,
                         false, false, false, true)
        || x.spanLines == 0 || !x.calls.empty() || x.chains.empty() || !x.ranges.empty()) {
        x.ok = false;
        return false;
    }
    bool after = false;
    if (!chainLinesAfter(x, after) || !after) {
        x.ok = false;
        return false;
    }
    return true;
}

namespace {
// where the comment at pos ends, as the reader passes over the rest of its line
int commentEnd(GscUnit& unit, int pos)
{
    const int n = int(unit.text.size());
    if (pos < 0 || pos >= n || unit.tokenAt(pos).kind != GscToken::Slash)
        return -1;
    return restOfLine(unit, unit.tokenAt(pos).end);
}

// the symbol after the comment at pos read, on a later line: its first operand the value held.
// Any other symbol at pos (a then, a break, a stray delimiter) is an empty operand read alone,
// the symbol after it read on its line or a later one.
bool readHeld(GscUnit& unit, int pos, Reader& r)
{
    const bool comment = pos >= 0 && pos < unit.text.size() && unit.tokenAt(pos).kind == GscToken::Slash;
    const int e = comment ? commentEnd(unit, pos) : pos >= 0 && pos < unit.text.size() ? unit.tokenAt(pos).end : -1;
    r.spans = true;
    r.held = true;
    // a range there is read with its corners
    return e >= 0 && r.read(e) && (r.lineBefore || !comment) && r.rangeAt < 0
        && !(r.type == stDelimiter && r.sym == QLatin1String("$["));
}
} // namespace

bool gscParseHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool& alone)
{
    x = GscExpr();
    alone = false;
    Reader r(unit, keywordOf, calc, x);
    if (!readHeld(unit, pos, r))
        return false;
    x.firstType = 0; // no symbol the reader holds leads it
    x.firstEnd = r.pos;
    const int root = r.expr();
    if (root < 0 || r.finished < 0)
        return false;
    if (r.takes == 0) {
        alone = true;
        return false;
    }
    if (!r.fresh(root) || r.rangeAt >= 0 || (r.type == stDelimiter && r.sym == QLatin1String("$["))
        || !x.ranges.empty() || !x.calls.empty() || !x.chains.empty()
        || (r.spanLines == 0 && unit.tokenAt(pos).kind == GscToken::Slash))
        return false;
    takeReading(x, r, root);
    x.numState = -1; // the value held is no number known before it runs
    x.ok = true;
    return true;
}

// as gscParseHeldExpr, ranges whole on their lines kept among the operands: "] & $[1, m]" read
// on from a range's close
bool gscParseHeldRangesExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.linesBeforeRanges = true; // a range first on a later line: the line ends before it crossed
    if (!readHeld(unit, pos, r))
        return false;
    x.firstType = 0;
    x.firstEnd = r.pos;
    const int root = r.expr();
    if (root < 0 || r.finished < 0 || r.takes == 0)
        return false;
    if (!r.fresh(root) || r.rangeAt >= 0 || r.openRange >= 0 || (r.type == stDelimiter && r.sym == QLatin1String("$["))
        || x.ranges.empty() || !x.calls.empty() || !x.chains.empty() || unit.tokenAt(pos).kind == GscToken::Slash)
        return false;
    takeReading(x, r, root);
    x.numState = -1;
    x.ok = true;
    return true;
}

// divLines: divisions may stand before line ends, each divisor kept with the line of the symbol
// read after it (where the reader computes it)
static bool parseHeldCalls(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                           std::vector<std::pair<int, int>>* divLines)
{
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.calls = true;
    r.divLines = divLines;
    if (!readHeld(unit, pos, r))
        return false;
    x.firstType = 0;
    x.firstEnd = r.pos;
    const int root = r.expr();
    if (root < 0 || r.finished < 0 || r.takes == 0)
        return false;
    if (!r.fresh(root) || r.rangeAt >= 0 || (r.type == stDelimiter && r.sym == QLatin1String("$["))
        || !x.ranges.empty() || x.calls.empty() || !x.chains.empty()
        || unit.tokenAt(pos).kind == GscToken::Slash)
        return false;
    takeReading(x, r, root);
    x.numState = -1;
    x.ok = true;
    return true;
}

bool gscParseHeldCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // as gscParseHeldExpr, its calls kept: the caller takes it only where each call stands on its
    // last line, so each is made on the line the reader makes it on
    return parseHeldCalls(unit, pos, keywordOf, calc, x, nullptr);
}

bool gscParseCommentLastExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "y = 2 - // c": a comment standing for the last operand on the value's own line; the reader
    // passes over it and holds the next line's first symbol, as after any value ending its line;
    // a quote left open at the line's end is passed over alike
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, false, false,
                        false, false, false, false, false, nullptr, false, false, false, true)
        && x.spanLines == 0
        && x.calls.empty() && x.chains.empty() && x.ranges.empty()
        && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) { return n.op == GscNode::Again; })
        // "x and // c": the reader's and, or and xor keep the entry the comment stands for; a
        // literal has none
        && std::none_of(x.nodes.begin(), x.nodes.end(), [&x](const GscNode& n) {
               return n.again && (n.op == GscNode::And || n.op == GscNode::Or || n.op == GscNode::Xor)
                   && x.nodes[std::size_t(n.a)].op != GscNode::Lit;
           }))
        return true;
    x.ok = false;
    return false;
}

bool gscParseCommentLastBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 0, true) && x.spanLines == 0
        && x.calls.empty() && x.chains.empty() && x.ranges.empty() && x.emptyName < 0 && !x.bare.empty()
        && x.bare.size() == x.names.size() && x.root >= 0
        && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) { return n.op == GscNode::Again; })
        // a division is computed as the next line's symbol is read, past the comment
        && std::none_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
               return gscNodeMayFail(n) || n.op == GscNode::And || n.op == GscNode::Or || n.op == GscNode::Xor
                   || n.op == GscNode::Held;
           })) {
        const GscNode::Op top = x.nodes[std::size_t(x.root)].op;
        if (top >= GscNode::Add && top <= GscNode::Ge)
            return true;
    }
    x.ok = false;
    return false;
}

bool gscParseCommentHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // read as a value that may stay a variable's own, on its line or over line ends (nothing
    // in it fails before its last); a comment standing for an and's operand keeps what the
    // reader holds of it, a variable's entry, the number alone changed
    if (parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 0, true)
        && x.calls.empty() && x.chains.empty() && x.ranges.empty() && x.emptyName < 0
        && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
               return n.again && (n.op == GscNode::And || n.op == GscNode::Or || n.op == GscNode::Xor);
           })
        // a division over line ends fails on the line it is computed on: the other forms'
        && (x.spanLines == 0 || std::none_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
               return n.op == GscNode::Div || n.op == GscNode::IDiv || n.op == GscNode::Mod;
           })))
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true) && x.spanLines > 0
        && x.calls.empty() && x.chains.empty() && x.ranges.empty())
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, true, false, false, false,
                        false, false, false, false, false, nullptr, false, false, false, false, nullptr, true)
        && x.spanLines > 0 && x.calls.empty() && x.chains.empty() && x.ranges.empty())
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanRangeExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true) && x.spanLines > 0
        && x.calls.empty() && x.chains.empty() && x.ranges.size() == 1 && x.firstType == 0)
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanRangesExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // the same with plain ranges after the lead among its operands
    if (parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, false, false,
                        false, false, false, false, false, nullptr, false, false, true)
        && x.spanLines > 0
        && x.calls.empty() && x.chains.empty() && x.firstType == 0
        && (x.ranges.size() == 1 || gscPlainLaterRanges(x)))
        return true;
    x.ok = false;
    return false;
}

int gscRangeLines(const GscExpr& x)
{
    int lines = 0;
    for (const GscRange& r : x.ranges) {
        lines += r.closeLines + std::max(0, r.openLines);
        for (const int l : r.partLines)
            lines += l;
    }
    return lines;
}

bool gscParseSpanOwnExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // read as a value that may stay a variable's own ("not x"), but calling nothing
    if (parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 0, true) && x.spanLines > 0
        && x.calls.empty() && x.chains.empty() && x.ranges.empty() && x.emptyName < 0)
        return true;
    x.ok = false;
    return false;
}

bool gscParseSpanBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "not\r\nh": names a Sub may be called by bare, each on the last line, where the value is
    // computed
    if (!gscParseSpanOwnExpr(unit, pos, keywordOf, calc, x) || x.bare.empty())
        return x.ok = false;
    for (const GscCall& b : x.bare)
        if (b.lineAt != x.spanLines)
            return x.ok = false;
    return true;
}

// A value over line ends whose divisions are read where the reader reads them; with names,
// those names are read as chains (the grid's properties), each chain's line ends counted.
static bool parseSpanDivisions(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                               const std::vector<QString>* names, GscExpr& x, bool heldToo = false,
                               bool bare = false, bool rangeFirst = false)
{
    x = GscExpr();
    std::vector<std::pair<int, int>> lines;
    Reader r(unit, keywordOf, calc, x);
    r.spans = true;
    r.calls = bare; // its names may be Subs called bare; a list after one is not taken
    if (names) {
        r.chains = true;
        r.asChains = names;
        r.chainLines = true;
        // no names read as chains: the value's own chains, which may stand below its divisions
        r.chainsBelowDivisions = names->empty();
    }
    r.divLines = &lines;
    r.linesBeforeRanges = rangeFirst;
    if (pos < 0 || pos > unit.text.size() || !r.read(pos) || r.lineBefore)
        return false;
    x.firstType = r.rangeAt >= 0 ? 0 : r.type;
    x.firstEnd = r.pos;
    const int root = r.expr();
    if (root < 0 || r.finished < 0 || (!heldToo && !r.fresh(root)) || r.rangeAt >= 0
        || (r.type == stDelimiter && r.sym == QLatin1String("$[")) || r.spanLines == 0 || !x.calls.empty()
        || x.chains.empty() == bool(names)
        || (rangeFirst ? (x.ranges.size() != 1 && !gscPlainLaterRanges(x)) || x.firstType != 0 : !x.ranges.empty())) {
        x.ok = false;
        return false;
    }
    takeReading(x, r, root);
    bool after = false;
    if (names && !chainLinesAfter(x, after)) {
        x.ok = false;
        return false;
    }
    // one whose divisor's next symbol is the one after the value fails where that is read
    x.divBack.assign(x.nodes.size(), 0);
    for (const auto& [node, at] : lines)
        x.divBack[std::size_t(node)] = std::max(0, x.spanLines - at);
    if (bare) {
        if (x.bare.empty() || x.bare.size() != x.names.size() || x.emptyName >= 0) {
            x.ok = false;
            return false;
        }
        // each Sub runs on its name's line
        for (GscCall& cl : x.bare) {
            if (cl.lineAt < 0 || cl.lineAt > x.spanLines) {
                x.ok = false;
                return false;
            }
            cl.linesAfter = x.spanLines - cl.lineAt;
        }
    }
    x.ok = true;
    return true;
}

bool gscParseSpanDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseSpanDivisions(unit, pos, keywordOf, calc, nullptr, x);
}

bool gscParseSpanDivAsideExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseSpanDivisions(unit, pos, keywordOf, calc, nullptr, x, true);
}

bool gscParseSpanDivBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool heldToo)
{
    return parseSpanDivisions(unit, pos, keywordOf, calc, nullptr, x, heldToo, true);
}

bool gscParseSpanRangeDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseSpanDivisions(unit, pos, keywordOf, calc, nullptr, x, false, false, true);
}

namespace {
// the value is made afresh (as the reader's fresh)
bool freshNode(const GscExpr& x, int i)
{
    const GscNode& n = x.nodes[std::size_t(i)];
    switch (n.op) {
    case GscNode::Var:
    case GscNode::Member: return false;
    case GscNode::Neg:
    case GscNode::Not: return freshNode(x, n.a);
    case GscNode::And:
    case GscNode::Or:
    case GscNode::Xor: return freshNode(x, gscode::heldSide(x, n));
    default: return true;
    }
}
} // namespace

namespace {
// the calls among the given nodes and their operands (not inside those calls' own arguments);
// f(call) false stops the walk, and then it is false
template <class F>
bool eachCallUnder(const GscExpr& x, std::vector<int> open, F f)
{
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        if (i < 0)
            continue;
        const GscNode& nd = x.nodes[std::size_t(i)];
        if (nd.op == GscNode::Call) {
            if (!f(nd.ref))
                return false;
        } else {
            open.push_back(nd.a);
            open.push_back(nd.b);
        }
    }
    return true;
}
} // namespace

void gscCallLines(GscExpr& x, int past)
{
    // a call among another's arguments runs on that one's line already
    std::vector<char> inner(x.calls.size(), 0);
    std::vector<int> open;
    for (const GscCall& cl : x.calls)
        open.insert(open.end(), cl.args.begin(), cl.args.end());
    eachCallUnder(x, std::move(open), [&inner](int call) {
        inner[std::size_t(call)] = 1;
        return true;
    });
    for (std::size_t i = 0; i < x.calls.size(); ++i)
        x.calls[i].linesAfter = inner[i] ? 0 : x.spanLines - x.calls[i].lineAt + past;
}

namespace {
// A call whose arguments cross line ends is made once its ")" is read, on that line, each call
// among them on its own: false where a call's list is read below it or is listed (listedOnItsLine:
// but for one on its own line), or one crossing holds another crossing; crossed: whether any did.
bool callsOnTheirLines(GscExpr& x, bool listedOnItsLine, bool& crossed)
{
    crossed = false;
    for (GscCall& cl : x.calls) {
        if (cl.listBelow || (cl.listed && !(listedOnItsLine && cl.lineAt >= 0)))
            return false;
        if (cl.lineAt >= 0)
            continue;
        if (cl.closedAt <= 0
            || !eachCallUnder(x, cl.args, [&x](int k) { return x.calls[std::size_t(k)].lineAt >= 0; }))
            return false;
        cl.lineAt = cl.closedAt;
        crossed = true;
    }
    return true;
}

// the calls' lines back from the last (gscCallLines), each call among the arguments of one
// crossing line ends going back from that one's ")"
void crossedCallLines(GscExpr& x)
{
    gscCallLines(x, 0);
    for (const GscCall& cl : x.calls)
        if (cl.closedAt > 0 && cl.lineAt == cl.closedAt)
            eachCallUnder(x, cl.args, [&x, &cl](int k) {
                x.calls[std::size_t(k)].linesAfter = cl.closedAt - x.calls[std::size_t(k)].lineAt;
                return true;
            });
}
} // namespace

namespace {
// A value whose calls go on over line ends, each call made on the line its ")" is read on;
// listed: a list read where its call stands, as one after an index ("COLSTRINGS(1)(2)").
bool spanArgsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool listed)
{
    bool crossed = false;
    if (!(parseExpression(unit, pos, keywordOf, calc, x, true, false, listed, nullptr, 0, true)
          && x.spanLines > 0 && !x.calls.empty() && x.chains.empty() && x.ranges.empty()
          && x.indexedCall < 0 && !x.emptyList && freshNode(x, x.root) && callsOnTheirLines(x, listed, crossed)
          && crossed
          && (!listed || std::any_of(x.calls.begin(), x.calls.end(), [](const GscCall& cl) { return cl.listed; })))) {
        x.ok = false;
        return false;
    }
    crossedCallLines(x);
    return true;
}
} // namespace

bool gscParseSpanArgsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "g(n +\r\n1) * 2": the reader calls it once its ")" is read, on that line; a call among
    // its arguments on one line runs on that line, as the reader reads it there
    return spanArgsExpr(unit, pos, keywordOf, calc, x, false);
}

namespace {
constexpr int kNoLine = std::numeric_limits<int>::min();

// The line each node is computed on (kNoLine: not reached), the root on rootLine and a call's
// arguments on argLine(call, the call's line); false where a node is reached twice.
template <class ArgLine>
bool nodeLines(const GscExpr& x, int rootLine, ArgLine argLine, std::vector<int>& lineOf)
{
    lineOf.assign(x.nodes.size(), kNoLine);
    std::vector<char> seen(x.nodes.size(), 0);
    std::vector<std::pair<int, int>> open{{x.root, rootLine}};
    while (!open.empty()) {
        const auto [i, at] = open.back();
        open.pop_back();
        if (i < 0)
            continue;
        if (std::size_t(i) >= x.nodes.size() || seen[std::size_t(i)])
            return false;
        seen[std::size_t(i)] = 1;
        lineOf[std::size_t(i)] = at;
        const GscNode& nd = x.nodes[std::size_t(i)];
        if (nd.op == GscNode::Call) {
            const GscCall& cl = x.calls[std::size_t(nd.ref)];
            for (const int a : cl.args)
                open.push_back({a, argLine(cl, at)});
        } else {
            open.push_back({nd.a, at});
            open.push_back({nd.b, at});
        }
    }
    return true;
}

// Run, a node is computed on the value's last line less the lines its calls go back by
// (linesAfter), each call's arguments on its call's line: divBack takes each division from there
// back to the line the reader computes it on.
bool heldDivisionLines(GscExpr& x, const std::vector<std::pair<int, int>>& divs)
{
    std::vector<int> lineOf;
    if (!nodeLines(x, x.spanLines, [](const GscCall& cl, int at) { return at - cl.linesAfter; }, lineOf))
        return false;
    x.divBack.assign(x.nodes.size(), 0);
    bool back = false;
    for (const auto& [node, at] : divs) {
        const int run = node >= 0 && std::size_t(node) < lineOf.size() ? lineOf[std::size_t(node)] : -1;
        if (run < 0)
            return false;
        // its divisor's next symbol the one after the value: computed on the last line
        if (at > x.spanLines)
            continue;
        if (at > run)
            return false;
        x.divBack[std::size_t(node)] = run - at;
        back = back || run > at;
    }
    if (!back)
        x.divBack.clear(); // each computed on the line it runs on
    return true;
}
} // namespace

bool gscParseHeldArgsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "return then\r\n& w(n,\r\nx)", "return then\r\n+ g(1)\r\n& 2": the held value's calls, one
    // whose arguments cross line ends made on its ")"'s line as in gscParseSpanArgsExpr, the
    // others each on its own line; a division ("& w(n / 0,\r\nn)") fails on the line of the
    // symbol after its divisor
    std::vector<std::pair<int, int>> divs;
    if (!parseHeldCalls(unit, pos, keywordOf, calc, x, &divs) || x.spanLines == 0 || x.indexedCall >= 0 || x.emptyList) {
        x.ok = false;
        return false;
    }
    bool crossed = false;
    if (!callsOnTheirLines(x, false, crossed)
        || std::any_of(x.calls.begin(), x.calls.end(), [&x](const GscCall& cl) { return cl.lineAt > x.spanLines; })) {
        x.ok = false;
        return false;
    }
    crossedCallLines(x);
    if (!divs.empty() && !heldDivisionLines(x, divs)) {
        x.ok = false;
        return false;
    }
    return true;
}

bool gscParseSpanCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool oneLine,
                          bool listsBelow)
{
    // a division before a line end stops the reading over it (Reader::take); a call does not,
    // its errors name its own line
    if (!(parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 0, true, false, false, false,
                          false, false, false, false, listsBelow)
          && (x.spanLines > 0 || oneLine) && !x.calls.empty() && x.chains.empty() && x.ranges.empty()
          && x.indexedCall < 0 && !x.emptyList && freshNode(x, x.root))) {
        x.ok = false;
        return false;
    }
    bool ok = true;
    for (const GscCall& cl : x.calls)
        ok = ok && cl.lineAt >= 0 && !cl.listed && cl.lineAt <= x.spanLines;
    if (ok)
        gscCallLines(x, 0);
    if (!ok)
        x.ok = false;
    return ok;
}

// "g(1) &\r\nc & t()", "1 + t(\r\n- -n)": the last operand down the right-hand spine a name
// whose lists end the value's last line or are still open there: where it is a Sub taking none
// the reader calls it by its name and the "(" ends the value; each call runs on its own line
static bool emptyNameOnSpine(GscUnit& unit, GscExpr& x, bool anyLevel);

bool gscParseSpanCallsToNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // a list crossing its line's end is a call's where the value has one ending a later line;
    // an empty list with an operator after it ("g(1) & t() &\r\np") ends the value there too, a
    // value of a class going on from it only where nothing above the name binds looser
    if (!(parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 1, true) && x.emptyName >= 0)
        && !(parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 6, true) && x.emptyName >= 0)
        && !(parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 3, true) && x.emptyName >= 0
             && emptyNameOnSpine(unit, x, false))) {
        x.ok = false;
        return false;
    }
    if (!(x.chains.empty() && x.ranges.empty() && x.emptyName >= 0
          && x.indexedCall < 0 && !x.emptyList && !x.listRest && std::size_t(x.emptyName) < x.bare.size()
          && x.bare[std::size_t(x.emptyName)].lineAt == x.spanLines)) {
        x.ok = false;
        return false;
    }
    int i = x.root;
    while (i >= 0) {
        const GscNode& nd = x.nodes[std::size_t(i)];
        if (nd.op == GscNode::Var)
            break;
        if (nd.op == GscNode::Neg) {
            i = nd.a;
            continue;
        }
        switch (nd.op) {
        case GscNode::And: case GscNode::Or: case GscNode::Xor:
        case GscNode::Eq: case GscNode::Ne: case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge:
        case GscNode::Add: case GscNode::Sub: case GscNode::Cat:
        case GscNode::Mul: case GscNode::Pow: case GscNode::Div: case GscNode::IDiv: case GscNode::Mod:
            i = nd.b;
            continue;
        default: i = -1; break;
        }
    }
    bool ok = i >= 0 && i != x.root && x.nodes[std::size_t(i)].ref == x.emptyName;
    // one whose arguments cross line ends runs on its ")"'s line, as gscParseSpanArgsExpr has it
    bool crossed = false;
    ok = ok && callsOnTheirLines(x, false, crossed);
    for (const GscCall& cl : x.calls)
        ok = ok && cl.lineAt <= x.spanLines;
    for (const GscCall& cl : x.bare)
        ok = ok && cl.lineAt >= 0 && cl.lineAt <= x.spanLines;
    if (!ok) {
        x.ok = false;
        return false;
    }
    crossedCallLines(x);
    for (GscCall& cl : x.bare)
        cl.linesAfter = x.spanLines - cl.lineAt;
    return true;
}

namespace {
// A value over line ends with calls, each on a line of its own reading, and divisions (each
// node with the line of the symbol after its divisor in divs); no chain, range or list read.
bool spanCallsDivided(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                      std::vector<std::pair<int, int>>& divs)
{
    if (!(parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, 0, true, false, false, false,
                          false, false, false, false, false, nullptr, false, false, false, false, &divs)
          && x.spanLines > 0 && !divs.empty() && !x.calls.empty() && x.chains.empty() && x.ranges.empty()
          && x.indexedCall < 0 && !x.emptyList && freshNode(x, x.root)))
        return false;
    for (const GscCall& cl : x.calls)
        if (cl.lineAt < 0 || cl.listed || cl.listBelow || cl.lineAt > x.spanLines)
            return false;
    return true;
}
} // namespace

bool gscParseSpanListDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "x = g(g(1) \\ 0) +\r\np": each division inside a call's list on one line, the symbol after
    // its divisor read there too, is computed with the call's arguments, on the call's line
    std::vector<std::pair<int, int>> divs;
    if (!spanCallsDivided(unit, pos, keywordOf, calc, x, divs)) {
        x.ok = false;
        return false;
    }
    // the line of the call whose arguments each node is computed among (-1: none)
    std::vector<int> lineOf;
    if (!nodeLines(x, -1, [](const GscCall& cl, int) { return cl.lineAt; }, lineOf)) {
        x.ok = false;
        return false;
    }
    for (const auto& [node, at] : divs)
        if (node < 0 || std::size_t(node) >= lineOf.size() || lineOf[std::size_t(node)] < 0
            || lineOf[std::size_t(node)] != at) {
            x.ok = false;
            return false;
        }
    gscCallLines(x, 0);
    // none counts back from the line its call is computed on (see heldDivisionLines)
    x.divBack.assign(x.nodes.size(), 0);
    return true;
}

bool gscParseSpanCallDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "return g(1) / 0 +\r\nh": divisions anywhere among the calls, each computed on the line
    // of the symbol after its divisor, counted back from the line its node runs on (divBack)
    std::vector<std::pair<int, int>> divs;
    if (!spanCallsDivided(unit, pos, keywordOf, calc, x, divs)) {
        x.ok = false;
        return false;
    }
    gscCallLines(x, 0);
    if (!heldDivisionLines(x, divs)) {
        x.ok = false;
        return false;
    }
    return true;
}

bool gscParseSpanArgsListedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "a = LEN(COLSTRINGS(1)(2)\r\n)": the reader reads the list where the call stands, then
    // crosses the line ends to the outer call's ")"
    return spanArgsExpr(unit, pos, keywordOf, calc, x, true);
}

bool gscParseCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true);
}

// a value that may be a variable's own ("x", "(x)", "-x"): the reader holds that variable's
// entry as the value, its number alone changed
bool gscParseHeldValueExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, 0, false, false, false, false,
                           true, true, false, false, false, nullptr, false, false, false, false, nullptr, true);
}

bool gscParseMemberExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, false, true);
}

bool gscParseNotLedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool spans)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, true, false, nullptr, false, spans, true)
        && (!spans || x.spanLines == x.dotLines))
        return true;
    x.ok = false;
    return false;
}

bool gscParseNotLedPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                             const std::vector<QString>& names, GscExpr& x)
{
    if (parseExpression(unit, pos, keywordOf, calc, x, false, true, false, &names, 0, false, true))
        return true;
    x.ok = false;
    return false;
}

bool gscParsePropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                      GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, false, true, false, &names);
}

bool gscParseSpanPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                          GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, true, false, &names, 0, true, false, false, false, false,
                         false, false, true)
        || x.spanLines == 0 || !x.calls.empty() || x.chains.empty() || !x.ranges.empty()) {
        x.ok = false;
        return false;
    }
    // each chain computed on its own line
    bool after = false;
    if (!chainLinesAfter(x, after)) {
        x.ok = false;
        return false;
    }
    return true;
}

bool gscParseSpanPropDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                             const std::vector<QString>& names, GscExpr& x)
{
    return parseSpanDivisions(unit, pos, keywordOf, calc, &names, x);
}

bool gscParseSpanPropBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                              const std::vector<QString>& names, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, true, false, &names, 0, true, false, false, false, false,
                         false, false, true)
        || x.spanLines == 0 || !x.calls.empty() || x.bare.empty() || x.bare.size() != x.names.size()
        || x.chains.empty() || !x.ranges.empty() || x.emptyName >= 0) {
        x.ok = false;
        return false;
    }
    bool after = false;
    if (!chainLinesAfter(x, after)) {
        x.ok = false;
        return false;
    }
    // each Sub runs on its name's line, the value computed on its last (the chains cross
    // their own dots)
    for (GscCall& cl : x.bare) {
        if (cl.lineAt < 0 || cl.lineAt > x.spanLines) {
            x.ok = false;
            return false;
        }
        cl.linesAfter = x.spanLines - cl.lineAt;
    }
    return true;
}

bool gscParseCallPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                          GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, false, &names, 0, false, false, false, false,
                           true);
}

bool gscParseCallListChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                               const std::vector<QString>& names, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 0, false, false, false, false,
                           true, false, false, false, false, &names);
}

bool gscParseCallChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 0, false, false, false, false,
                           true);
}

bool gscParseEmptyListExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, true) && x.emptyName >= 0;
}

// The reader's level of the operator at at, after a name's lists: 1 and/or/xor, 2 a comparison,
// 3 + - &, 4 * / \\ ^ mod
static int levelAfterLists(GscUnit& unit, int at)
{
    const int n = int(unit.text.size());
    for (int p = at, open = 0; p < n;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p)
            return 0;
        const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
        if (t.kind == GscToken::LineEnd || (delimiter && t.sym == QLatin1String("("))) {
            open += t.kind == GscToken::LineEnd ? 0 : 1;
        } else if (delimiter && t.sym == QLatin1String(")") && open > 0) {
            --open;
        } else if (open == 0) {
            if (t.kind == GscToken::Name)
                return gscode::wordIs(t, "mod") ? 4 : 1;
            if (t.sym == QLatin1String("<") || t.sym == QLatin1String(">"))
                return 2;
            if (t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("&"))
                return 3;
            return 4;
        }
        p = t.end;
    }
    return 0;
}

static bool emptyNameOnSpine(GscUnit& unit, GscExpr& x, bool anyLevel);

static bool callFirstExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, int emptyEnds,
                          bool anyLevel = false)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, emptyEnds) || x.emptyName < 0)
        return false;
    return emptyNameOnSpine(unit, x, anyLevel);
}

// a name not first: a value of a class has the lists read and the reader goes on at the name's
// own level, the same as going on from the whole value only where no operator above the name
// binds looser than the one after the lists (a comparison is made once)
static bool emptyNameOnSpine(GscUnit& unit, GscExpr& x, bool anyLevel)
{
    const int after = levelAfterLists(unit, x.endPos);
    bool endsAtCompare = false;
    for (int i = x.root; i >= 0;) {
        const GscNode& nd = x.nodes[std::size_t(i)];
        int level = 0;
        switch (nd.op) {
        case GscNode::Var:
            x.listsEndAtCompare = endsAtCompare && nd.ref == x.emptyName;
            return nd.ref == x.emptyName;
        case GscNode::Neg: i = nd.a; continue;
        case GscNode::Not: level = after == 1 ? 5 : 0; break;
        case GscNode::And: case GscNode::Or: case GscNode::Xor: level = 1; break;
        case GscNode::Eq: case GscNode::Ne: case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge:
            level = 2;
            break;
        case GscNode::Add: case GscNode::Sub: case GscNode::Cat: level = 3; break;
        case GscNode::Mul: case GscNode::Pow: case GscNode::Div: case GscNode::IDiv: case GscNode::Mod: level = 4; break;
        default: return false;
        }
        if (after == 0 || (!anyLevel && level < after))
            return false;
        endsAtCompare = endsAtCompare || (level == after && level == 2);
        i = nd.op == GscNode::Not ? nd.a : nd.b;
    }
    return false;
}

bool gscParseCallFirstExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return callFirstExpr(unit, pos, keywordOf, calc, x, 2);
}

static bool tighterAfterNone(GscUnit& unit, GscExpr& x);

bool gscParseEmptyAfterCallsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 3) || x.emptyName < 0)
        return false;
    // "w(1) + g() * (2))": the "(" ends the expression there as well, whatever binds after the
    // lists; a value of a class goes on from them through the tighter operators
    return emptyNameOnSpine(unit, x, false) || tighterAfterNone(unit, x);
}

bool gscParseNoneLedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // the first name called by its bare name whatever its list holds: the "(" ends the value
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 4) && x.emptyName == 0
        && x.names.size() == 1 && x.nodes.size() == 1 && x.calls.empty() && x.spanLines == 0;
}

// "1 and g() + (2))", "1 = g() * (2))": an operator looser than those after the lists above the
// name, 0 for any other
static int takingNoneLooserLevel(GscNode::Op op)
{
    switch (op) {
    case GscNode::And: case GscNode::Or: case GscNode::Xor: return 1;
    case GscNode::Eq: case GscNode::Ne: case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge: return 2;
    default: return 0;
    }
}

bool gscParseCallTakingNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // a name taking none ends the reader's expression at its "(" whatever binds after its lists,
    // an "=" there too (5: as 2, the "=" counted)
    if (!callFirstExpr(unit, pos, keywordOf, calc, x, 5, true))
        return false;
    // the name the right operand of the top "+", "-" or "&", a "*", "/", "\\", "^" or mod
    // after its lists: where its value is of a class the reader goes on from it at that level
    const GscNode& top = x.nodes[std::size_t(x.root)];
    const bool added = top.op == GscNode::Add || top.op == GscNode::Sub || top.op == GscNode::Cat;
    const int level = added ? 3 : takingNoneLooserLevel(top.op);
    if (level == 0 || top.b < 0 || x.nodes[std::size_t(top.b)].op != GscNode::Var || x.nodes[std::size_t(top.b)].ref != x.emptyName
        || (added ? levelAfterLists(unit, x.endPos) != 4 : levelAfterLists(unit, x.endPos) <= level)) {
        x.ok = false;
        return false;
    }
    x.tighterBelow = level;
    x.listsEndAtCompare = false;
    x.listsTighter = true;
    return true;
}

bool gscParseEmptyBeforeDeepExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, true, false, nullptr, 3) || x.emptyName < 0)
        return false;
    // the name the last operand down the right-hand spine: the value ends with it
    for (int i = x.root; i >= 0;) {
        const GscNode& nd = x.nodes[std::size_t(i)];
        switch (nd.op) {
        case GscNode::Var: return x.ok = nd.ref == x.emptyName;
        case GscNode::Neg: i = nd.a; continue;
        case GscNode::And: case GscNode::Or: case GscNode::Xor:
        case GscNode::Eq: case GscNode::Ne: case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge:
        case GscNode::Add: case GscNode::Sub: case GscNode::Cat:
        case GscNode::Mul: case GscNode::Pow: case GscNode::Div: case GscNode::IDiv: case GscNode::Mod:
            i = nd.b;
            continue;
        default: break;
        }
        break;
    }
    return x.ok = false;
}

// The operand read already is the one Lit node with no literal of its own: it takes the
// held value's place; a rest of nothing but that operand is no rest.
static bool heldOperandIn(GscExpr& x)
{
    int heldNodes = 0;
    for (GscNode& n : x.nodes)
        if (n.op == GscNode::Lit && n.ref < 0) {
            n.ref = 0;
            ++heldNodes;
        }
    const GscNode& root = x.nodes[std::size_t(x.root)];
    if (heldNodes != 1 || (root.op == GscNode::Lit && root.ref == 0))
        x.ok = false;
    return x.ok;
}

bool gscParseRestExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, true)
        || x.literals.empty() || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty()) {
        x.ok = false;
        return false;
    }
    return heldOperandIn(x);
}

bool gscParseRestCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, false, true, false, true)
        || x.literals.empty() || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.spanLines != 0) {
        x.ok = false;
        return false;
    }
    return heldOperandIn(x);
}

// the name the right operand of the top "+", "-" or "&" with a "*", "/", "\\", "^" or mod after
// its lists, or of a comparison or a logic operator with a tighter one after them: a value of
// a class goes on from the lists through the tighter operators (as gscParseCallTakingNoneExpr)
static bool tighterAfterNone(GscUnit& unit, GscExpr& x)
{
    const GscNode& top = x.nodes[std::size_t(x.root)];
    const bool added = top.op == GscNode::Add || top.op == GscNode::Sub || top.op == GscNode::Cat;
    const int level = added ? 3 : takingNoneLooserLevel(top.op);
    if (level == 0 || top.b < 0 || x.nodes[std::size_t(top.b)].op != GscNode::Var
        || x.nodes[std::size_t(top.b)].ref != x.emptyName
        || (added ? levelAfterLists(unit, x.endPos) != 4 : levelAfterLists(unit, x.endPos) <= level))
        return false;
    x.tighterBelow = level;
    x.listsEndAtCompare = false;
    x.listsTighter = true;
    return true;
}

// ") + g()", ") + h(1) * g(nope)": the rest's last operand a name whose lists end its line, or
// ") * g() - 1", ") < g() - 1" a name with "()" before an operator, where a value of a class
// reads the lists and goes on with it as the reader does; where it is a Sub taking none the
// reader calls it by its name and the "(" ends the expression
bool gscParseRestNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    for (const int ends : {1, 3}) {
        if (!parseExpression(unit, pos, keywordOf, calc, x, true, false, false, nullptr, ends, true, false, true)
            || x.literals.empty() || x.emptyName < 0 || !x.chains.empty() || !x.ranges.empty() || x.spanLines != 0
            || x.emptyList || x.listRest || x.indexedCall >= 0 || x.bare.size() != x.names.size()
            || x.endPos >= int(unit.text.size()) || unit.tokenAt(x.endPos).sym != QLatin1String("("))
            continue;
        if (ends == 3 && !emptyNameOnSpine(unit, x, false) && !tighterAfterNone(unit, x))
            continue;
        x.listsBeforeOp = ends == 3;
        return heldOperandIn(x);
    }
    x.ok = false;
    return false;
}

bool gscParseRestChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, true, false, nullptr, false, true, false, true)
        || x.literals.empty() || !x.calls.empty() || x.chains.empty() || !x.ranges.empty() || x.spanLines != 0
        || x.dotLines != 0) {
        x.ok = false;
        return false;
    }
    return heldOperandIn(x);
}

bool gscParseRestRangeExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // ") + $[i, 2]": ranges on the rest's own line, each closed there, made as the reader makes
    // them once their corners are read; line ends before a range's "$[" are crossed as it is read
    x = GscExpr();
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, true, false,
                         false, false, false, false, false, nullptr, false, false, true)) {
        x.ok = false;
        return false;
    }
    // a line end after a range's "$[": that range stands above the rest's last line, where it
    // would be made, so it must fail nowhere (two corners or four)
    bool endBelowRange = false;
    for (int p = pos, ranges = 0; p < x.endPos && !endBelowRange;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p) {
            endBelowRange = true;
            break;
        }
        if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("$["))
            ++ranges;
        else if (t.kind == GscToken::LineEnd && ranges > 0)
            endBelowRange = true;
        p = t.end;
    }
    if (x.literals.empty() || !x.calls.empty() || !x.chains.empty() || x.ranges.empty()
        || std::any_of(x.ranges.begin(), x.ranges.end(), [&](const GscRange& g) {
               return g.openLines >= 0 || g.closeLines != 0 || !g.partLines.empty()
                   || (endBelowRange && g.count != 2 && g.count != 4);
           })) {
        x.ok = false;
        return false;
    }
    return heldOperandIn(x);
}

bool gscParseRestDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // "()) / 0 +\r\n$[n, 1]": divisions before the rest's line ends, each computed once the
    // symbol after its divisor is read, on that symbol's line (divBack); ranges as
    // gscParseRestRangeExpr takes them over line ends, two corners or four
    x = GscExpr();
    std::vector<std::pair<int, int>> lines;
    if (!parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, true, false,
                         false, false, false, false, false, nullptr, false, false, true, false, &lines)
        || lines.empty() || x.literals.empty() || !x.calls.empty() || !x.chains.empty()
        || std::any_of(x.ranges.begin(), x.ranges.end(), [](const GscRange& g) {
               return g.openLines >= 0 || g.closeLines != 0 || !g.partLines.empty() || (g.count != 2 && g.count != 4);
           })) {
        x.ok = false;
        return false;
    }
    // it crosses a line end (else the other rest forms take it). Where a range is first on a
    // later line it is taken only where a division by a literal zero, computed on the rest's
    // first line, fails before anything below is read.
    bool crosses = false, rangeBelow = false;
    for (int p = pos, ends = 0; p < x.endPos;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p) {
            x.ok = false;
            return false;
        }
        if (t.kind == GscToken::LineEnd) {
            crosses = true;
            ++ends;
        } else {
            if (ends > 0 && t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("$["))
                rangeBelow = true;
            ends = 0;
        }
        p = t.end;
    }
    // the first division on the rest's first line that may fail: by a literal zero, the symbol
    // after it on that line too (by digits not all zeros it never fails)
    auto digits = [](const GscToken& d, bool point) {
        int dots = 0;
        for (const QChar ch : d.sym)
            if (ch == QLatin1Char('.') && point)
                ++dots;
            else if (!ch.isDigit())
                return false;
        return !d.sym.isEmpty() && dots <= 1;
    };
    bool zeroFirst = false;
    for (int p = pos; p < x.endPos;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd || t.end >= x.endPos)
            break;
        const bool divides = (t.kind == GscToken::Slash && gscode::charAt(unit.text, t.end) != QLatin1Char('/'))
                             || (t.kind == GscToken::Other && t.type == stOperator && t.sym == QLatin1String("\\"))
                             || (t.kind == GscToken::Name && gscode::wordIs(t, "mod"));
        if (!divides) {
            p = t.end;
            continue;
        }
        const GscToken& d = unit.tokenAt(t.end);
        if (d.end <= t.end || d.kind != GscToken::Number || d.end >= x.endPos)
            break;
        if (digits(d, false) && d.sym.toLongLong() != 0) {
            p = d.end;
            continue;
        }
        const GscToken& after = unit.tokenAt(d.end);
        zeroFirst = digits(d, true) && d.sym.toDouble() == 0 && after.end > d.end && after.kind != GscToken::LineEnd
                    && after.sym != QLatin1String("^");
        break;
    }
    if (!crosses || (rangeBelow && !zeroFirst)) {
        x.ok = false;
        return false;
    }
    x.divBack.assign(x.nodes.size(), 0);
    for (const auto& [node, at] : lines)
        x.divBack[std::size_t(node)] = std::max(0, x.spanLines - at);
    return heldOperandIn(x);
}

bool gscParseRestRangeBelowExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // the ")" ends its line: the line ends after it are the only ones the rest crosses, so what
    // can fail in it fails on its own line
    x = GscExpr();
    const int n = int(unit.text.size());
    if (pos < 0 || pos >= n)
        return false;
    int p = unit.tokenAt(pos).end;
    int ends = 0;
    while (p < n && unit.tokenAt(p).kind == GscToken::LineEnd && unit.tokenAt(p).end > p) {
        ++ends;
        p = unit.tokenAt(p).end;
    }
    if (ends == 0
        || !parseExpression(unit, pos, keywordOf, calc, x, false, false, false, nullptr, false, true, false, true, false,
                            false, false, false, false, false, nullptr, false, false, true)
        || x.literals.empty() || !x.calls.empty() || !x.chains.empty() || x.ranges.empty() || x.spanLines != ends
        || std::any_of(x.ranges.begin(), x.ranges.end(), [](const GscRange& g) {
               return g.openLines >= 0 || g.closeLines != 0 || !g.partLines.empty();
           })) {
        x.ok = false;
        return false;
    }
    return heldOperandIn(x);
}

bool gscParseRestEndExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    // ") +" ending the text: the right operand read there is the reader's empty one; ranges on
    // the rest's line as gscParseRestRangeExpr takes them
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.spans = true;
    r.linesBeforeRanges = true;
    r.textEndAgain = true;
    if (pos < 0 || pos >= unit.text.size() || !r.read(pos) || r.lineBefore)
        return false;
    x.firstType = r.type;
    x.firstEnd = r.pos;
    r.addLiteral(GscValue()); // the value held, put in at run time
    r.ready = true;
    const int root = r.expr();
    if (root < 0 || r.finished < 0 || !r.fresh(root) || r.rangeAt >= 0 || r.openRange >= 0
        || x.nodes[std::size_t(r.finished)].op != GscNode::Again || !x.calls.empty() || !x.chains.empty()
        || !x.bare.empty() || x.emptyList
        || std::any_of(x.ranges.begin(), x.ranges.end(), [](const GscRange& g) {
               return g.openLines >= 0 || g.closeLines != 0 || !g.partLines.empty();
           }))
        return false;
    takeReading(x, r, root);
    // line ends before the text's end: what is computed after them is what the empty operand
    // stands in, counted on the last line; a range read before them fails nowhere with two
    // corners or four, else on its own line
    if (x.endPos != unit.text.size()
        || (x.spanLines != 0 && std::any_of(x.ranges.begin(), x.ranges.end(), [](const GscRange& g) {
               return g.count != 2 && g.count != 4;
           })))
        return false;
    if (!x.ranges.empty())
        x.numState = -1;
    x.ok = true;
    return heldOperandIn(x);
}

bool gscParseIndexedCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    if (!parseExpression(unit, pos, keywordOf, calc, x, true, true, true))
        return false;
    return x.indexedCall >= 0
        || std::any_of(x.calls.begin(), x.calls.end(), [](const GscCall& c) { return c.listed; });
}

bool gscParseListRestExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    return parseExpression(unit, pos, keywordOf, calc, x, true, true, true, nullptr, 0, false, false, false, false,
                           false, false, true)
        && x.listRest && x.indexedCall >= 0 && !x.emptyList;
}

bool gscParseTargetChain(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                         const std::vector<QString>* asChains)
{
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.chains = true;
    r.asChains = asChains;
    r.spans = true; // members on lines after the target's dots: crossed as the chain is read
    if (pos < 0 || pos >= unit.text.size() || !r.read(pos) || r.lineBefore || r.type != stName || !r.name)
        return false;
    x.firstType = r.type;
    x.firstEnd = r.pos;
    r.depth = 1; // read where an expression's first operand stands
    x.nest = 1;
    const int root = r.factor();
    // the target is the chain read last; chains in its lists are finished before it
    if (root < 0 || x.nodes[std::size_t(root)].op != GscNode::Member || x.chains.empty()
        || x.nodes[std::size_t(root)].ref != int(x.chains.size()) - 1 || r.lineBefore)
        return false;
    if (!(r.type == stOperator && r.sym == QLatin1String("=")))
        return false;
    const GscChain& target = x.chains.back();
    for (const GscLink& lk : target.links)
        if (lk.classList)
            return false; // the class member's entry as a target is the reader's
    // the reader counts the lines it crosses: only those after the target's dots are taken
    int lines = 0;
    for (int i = pos; i < target.end; ++i) {
        const QChar c = unit.text.at(i);
        if (c == QLatin1Char('\r') && !(i + 1 < target.end && unit.text.at(i + 1) == QLatin1Char('\n')))
            return false;
        lines += c == QLatin1Char('\n');
    }
    if (lines != target.dotLines || r.spanLines != target.dotLines)
        return false;
    x.root = root;
    x.endPos = target.end;
    x.spanLines = x.dotLines = target.dotLines;
    x.ok = true;
    return true;
}

bool gscParseDotNumberChain(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    x = GscExpr();
    Reader r(unit, keywordOf, calc, x);
    r.chains = true;
    r.dotNumberEnds = true;
    if (pos < 0 || pos >= unit.text.size() || !r.read(pos) || r.lineBefore || r.type != stName || !r.name)
        return false;
    x.firstType = r.type;
    x.firstEnd = r.pos;
    r.depth = 1; // read where an expression's first operand stands
    x.nest = 1;
    const int root = r.factor();
    if (root < 0 || x.nodes[std::size_t(root)].op != GscNode::Member || x.chains.empty()
        || x.nodes[std::size_t(root)].ref != int(x.chains.size()) - 1 || r.lineBefore || r.spanLines != 0)
        return false;
    const GscChain& ch = x.chains.back();
    if (ch.links.size() < 2 || !ch.links.back().args || ch.links.back().classList || ch.dotLines != 0
        || !r.numberDotAt(ch.end) || r.sym != unit.tokenAt(ch.end).sym)
        return false;
    for (int i = pos; i < ch.end; ++i)
        if (unit.text.at(i) == QLatin1Char('\r') || unit.text.at(i) == QLatin1Char('\n'))
            return false;
    x.root = root;
    x.endPos = ch.end;
    x.ok = true;
    return true;
}

bool gscParseOpenList(GscUnit& unit, int pos, GscOpenList& o)
{
    o.ok = false;
    o.argNames.clear();
    o.lines = 0;
    o.after = -1;
    o.callAt = o.callEnd = -1;
    o.call.reset();
    const int n = int(unit.text.size());
    auto tok = [&](int p) -> const GscToken* { return p >= 0 && p < n ? &unit.tokenAt(p) : nullptr; };
    const GscToken* h = tok(pos);
    const GscToken* dot = h && h->kind == GscToken::Name ? tok(h->end) : nullptr;
    if (!dot || dot->type == stString || dot->sym != QLatin1String("."))
        return false;
    const GscToken* m = tok(dot->end);
    if (!m || m->kind != GscToken::Name)
        return false;
    const GscToken* open = tok(m->end);
    if (!open || open->type != stDelimiter || open->sym != QLatin1String("("))
        return false;
    o.memberAt = dot->end;
    int p = open->end;
    const GscToken* c = nullptr;
    for (;;) {
        const GscToken* a = tok(p);
        if (!a)
            return false;
        const GscToken* l = a->kind == GscToken::Name ? tok(a->end) : nullptr;
        if (l && l->type == stDelimiter && l->sym == QLatin1String("(")) {
            // a call closed on the list's line, its last argument
            const int at = p;
            int depth = 0;
            for (;;) {
                const GscToken* t = tok(p);
                if (!t || t->end <= p || t->kind == GscToken::LineEnd)
                    return false;
                if (t->type == stDelimiter && t->sym == QLatin1String("("))
                    ++depth;
                else if (t->type == stDelimiter && t->sym == QLatin1String(")") && --depth == 0)
                    break;
                p = t->end;
            }
            p = tok(p)->end;
            c = tok(p);
            if (!c || c->kind != GscToken::LineEnd)
                return false;
            o.callAt = at;
            o.callEnd = p;
            break;
        }
        if (a->kind == GscToken::Name)
            o.argNames.push_back(p);
        else if (a->kind != GscToken::Number && a->kind != GscToken::String)
            return false;
        p = a->end;
        c = tok(p);
        if (c && c->type == stDelimiter && c->sym == QLatin1String(",")) {
            p = c->end;
            continue;
        }
        break;
    }
    // the last argument's expression reads on past line ends to the next symbol
    while (c && c->kind == GscToken::LineEnd) {
        ++o.lines;
        p = c->end;
        c = tok(p);
    }
    if (c && !(c->sym.isEmpty() && c->end >= n)) {
        if (c->kind != GscToken::Name && c->kind != GscToken::String)
            return false;
        if (c->kind == GscToken::String && c->sym.startsWith(QLatin1Char(')')))
            return false; // a text opening with ")" is taken for the close
        if (o.lines == 0)
            return false; // on the list's own line: read as the argument's
        o.after = p;
    }
    o.ok = true;
    return true;
}

bool gscParseAssign(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscAssign& a)
{
    a = GscAssign();
    if (pos < 0 || pos >= unit.text.size())
        return false;
    const GscToken& t = unit.tokenAt(pos);
    if (t.kind != GscToken::Name || keywordOf(calc, t) != 0)
        return false;
    const GscToken& eq = unit.tokenAt(t.end);
    if (!(eq.type == stOperator && eq.sym == QLatin1String("=")))
        return false;
    if (eq.end >= unit.text.size() || unit.tokenAt(eq.end).kind == GscToken::LineEnd)
        return false;
    a.target.name = t.sym;
    a.target.folded = t.folded;
    a.nameEnd = t.end;
    a.exprStart = eq.end;
    a.ok = true;
    return true;
}

bool gscParseSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a) || !gscParseSkipExpr(unit, a.exprStart, keywordOf, calc, k))
        return false;
    k.nameEnd = a.nameEnd;
    return true;
}

namespace {
// a skipped reading failing at a list after a value: where, and how deep it went (false)
bool failedAtList(const Reader& r, GscSkip& k)
{
    k.listFails = r.listFails;
    k.listNest = r.listNest;
    k.listGroup = r.listGroup;
    k.dotFails = r.dotFails;
    k.dotNest = r.dotNest;
    k.listReaderNest = r.readerNest;
    return false;
}

// what a skipped reading leaves, once read
bool skipRead(const Reader& r, GscExpr& x, GscSkip& k)
{
    if (r.hashLine)
        return false;
    k.literals = std::move(x.literals);
    k.endPos = r.lastTaken;
    k.nest = x.nest;
    k.lists = r.skipLists;
    k.readerNest = r.readerNest;
    k.spanLines = r.spanLines;
    k.dotFails = r.dotFails;
    k.dotNest = r.dotNest;
    k.ok = true;
    return true;
}

bool parseSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool spans,
                   bool ranges = false, bool dots = false, bool restHeld = false, bool openSkip = false,
                   bool commentLast = false, bool endAgain = false, bool listLines = false,
                   bool countsAcross = false, bool cornersSpan = false, bool dotsBelow = false,
                   bool linesBeforeRanges = false, bool quoteComment = false, bool dotBelowList = false)
{
    k = GscSkip();
    GscExpr x;
    // a reading given up keeps the literals its steps name: what was read up to there is held
    struct KeepLiterals {
        GscExpr& x;
        GscSkip& k;
        ~KeepLiterals()
        {
            if (!k.ok)
                k.literals = std::move(x.literals);
        }
    } keep{x, k};
    Reader r(unit, keywordOf, calc, x);
    r.steps = &k.steps;
    r.spans = spans;
    r.dots = dots;
    r.dotsBelow = dotsBelow;
    r.dotBelowList = dotBelowList && dotsBelow;
    r.rangeSteps = ranges;
    r.openSkip = openSkip && ranges && (!spans || cornersSpan);
    r.linesBeforeRanges = linesBeforeRanges && spans && ranges;
    r.endAgain = endAgain && !spans;
    r.quoteComment = quoteComment && commentLast && spans;
    if (!r.read(pos) || r.lineBefore)
        return false;
    r.ready = restHeld; // the first symbol is an empty operand: nothing of it is held
    if (r.expr() < 0 || r.finished < 0)
        return failedAtList(r, k);
    if (r.type == stDelimiter && r.sym == QLatin1String("$["))
        return false;
    // a range read as the symbol after the value, its corners and all: the reader's
    if (r.rangeAt >= 0)
        return false;
    // a call's arguments over line ends are left to the reader; on one line only a value whose
    // last operand is a comment ending it, the next line's symbol read after it
    if (spans && ((r.listLines && !listLines)
                  || (r.spanLines == 0
                      && !(commentLast && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
                               return n.op == GscNode::Again;
                           })))))
        return false;
    if (r.quotesOpen != r.quotesTaken)
        return false;
    k.rangeDepth = r.rangeDepthNow;
    k.lines = r.linesCrossed;
    k.rangeDeeper = std::move(r.rangeDeeper);
    if (!skipRead(r, x, k))
        return false;
    if (openSkip) {
        // the line ends read inside the ranges, all before the symbol in place of a missing "]"
        int lines = 0;
        bool miscounted = false;
        for (std::size_t i = 0; i < x.ranges.size(); ++i) {
            const GscRange& rg = x.ranges[i];
            lines += rg.closeLines;
            for (const int l : rg.partLines)
                lines += l;
            miscounted = miscounted || (int(i) != r.openRange && rg.count != 2 && rg.count != 4);
        }
        if (lines > 0 && miscounted && !countsAcross)
            return k.ok = false; // a count failing on a line between
        if (r.openRange >= 0)
            k.openLines = lines + x.ranges[std::size_t(r.openRange)].openLines;
        else
            k.spanLines += lines;
    }
    return true;
}
} // namespace

bool gscParseSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, false);
}

bool gscParseSpanSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true);
}

bool gscParseSpanListSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true, false, false, false, false, false, false, true);
}

bool gscParseDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, false, false, true);
}

bool gscParseRestSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool spans)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, spans, false, false, true);
}

bool gscParseRestDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, false, false, true, true);
}

bool gscParseRangedSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, false, true, false, rest) && k.rangeDepth > 0;
}

// ") \r\n+ $[i, 2] + i": the same going on over line ends, its corners read where they stand
bool gscParseRangedSpanSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true, true, false, rest, false, false, false, false, false, false,
                         false, true)
        && k.rangeDepth > 0;
}

bool gscParseRestEndSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, false, false, false, true, false, false, true)
        && (k.endPos >= int(unit.text.size()) || unit.tokenAt(k.endPos).end >= int(unit.text.size()));
}

bool gscParseCommentLastSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true, false, false, rest, false, true, false, false, false,
                         false, false, false, true)
        && k.spanLines == 0 && k.lines == 0;
}

// the line ends among the symbols from "from" up to "to" (-1: a symbol that does not move on)
static int lineEndsIn(GscUnit& unit, int from, int to)
{
    int lines = 0;
    for (int p = from; p < to;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p)
            return -1;
        lines += t.kind == GscToken::LineEnd;
        p = t.end;
    }
    return lines;
}

// every line end in it stands among its ranges' corners: the reader counts each as it reads it
static bool cornersOverLinesSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest)
{
    if (!parseSkipExpr(unit, pos, keywordOf, calc, k, false, true, false, rest, true) || k.rangeDepth == 0
        || k.openLines >= 0)
        return k.ok = false;
    const int lines = lineEndsIn(unit, pos, k.endPos);
    if (lines < 0)
        return k.ok = false;
    k.lines = 0;
    k.spanLines = lines;
    return true;
}

bool gscParseRestCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return cornersOverLinesSkip(unit, pos, keywordOf, calc, k, true);
}

// "0 & $[m,\r\n2]": a value read from its first operand, its ranges' corners over line ends
bool gscParseRangedCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return cornersOverLinesSkip(unit, pos, keywordOf, calc, k, false);
}

bool gscParseRestCornersFailSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k,
                                     std::vector<int>& closeLines)
{
    closeLines.clear();
    if (!parseSkipExpr(unit, pos, keywordOf, calc, k, false, true, false, true, true, false, false, false, true)
        || k.rangeDepth == 0 || k.openLines >= 0)
        return k.ok = false;
    // the line ends before each "]", in the order the ranges close (the first symbol, the
    // operand held, is none of them)
    int lines = 0;
    for (int p = unit.tokenAt(pos).end; p < k.endPos;) {
        const GscToken& t = unit.tokenAt(p);
        if (t.end <= p)
            return k.ok = false;
        lines += t.kind == GscToken::LineEnd;
        if (t.type == stDelimiter && t.sym == QLatin1String("]"))
            closeLines.push_back(lines);
        p = t.end;
    }
    std::size_t closes = 0;
    bool fails = false;
    for (const GscSkipStep& ks : k.steps)
        if (ks.kind == GscSkipStep::RangeClose) {
            ++closes;
            fails = fails || (ks.lit != 2 && ks.lit != 4);
        }
    if (!fails || lines == 0 || closes != closeLines.size())
        return k.ok = false;
    k.lines = 0;
    k.spanLines = lines;
    return true;
}

bool gscParseCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    if (!parseSkipExpr(unit, pos, keywordOf, calc, k, false, true, false, false, true) || k.rangeDepth == 0
        || k.openLines >= 0 || k.lines != 0)
        return k.ok = false;
    // every line end in it stands among its ranges' corners: the reader counts each as it reads it
    const int lines = lineEndsIn(unit, pos, k.endPos);
    if (lines < 0)
        return k.ok = false;
    if (lines != k.spanLines)
        return k.ok = false;
    return true;
}

// the value held read skipping; calls: with calls in it, their arguments read (and no range)
static bool heldSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool calls)
{
    k = GscSkip();
    GscExpr x;
    Reader r(unit, keywordOf, calc, x);
    r.steps = &k.steps;
    // the value held is no step: what the statements before it left stays held
    if (!readHeld(unit, pos, r) || r.expr() < 0 || r.finished < 0 || r.takes == 0)
        return false;
    if ((r.type == stDelimiter && r.sym == QLatin1String("$[")) || (calls ? r.rangeAt >= 0 : r.skippedCall))
        return false;
    return skipRead(r, x, k);
}

bool gscParseHeldSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return heldSkip(unit, pos, keywordOf, calc, k, false);
}

bool gscParseHeldCallSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return heldSkip(unit, pos, keywordOf, calc, k, true);
}

// "] & $[1, m]" read skipping from a range's close: the value held going on over ranges whole on
// their lines, each range's corners read as the reader reads them
bool gscParseHeldRangedSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscExpr x;
    Reader r(unit, keywordOf, calc, x);
    r.steps = &k.steps;
    r.rangeSteps = true;
    r.linesBeforeRanges = true; // as gscParseHeldRangesExpr counts them
    if (!readHeld(unit, pos, r) || r.expr() < 0 || r.finished < 0 || r.takes == 0)
        return false;
    if ((r.type == stDelimiter && r.sym == QLatin1String("$[")) || r.rangeAt >= 0 || r.skippedCall || r.openRange >= 0
        || r.quotesOpen != r.quotesTaken)
        return false;
    k.rangeDepth = r.rangeDepthNow;
    k.lines = r.linesCrossed;
    k.rangeDeeper = std::move(r.rangeDeeper);
    return skipRead(r, x, k) && k.rangeDepth > 0;
}

bool gscParseSpanSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a)
        || !parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, true, false, false, false, false, true, false, false,
                          false, false, false, false, true))
        return false;
    k.nameEnd = a.nameEnd;
    return true;
}

bool gscParseSpanDotSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a)
        || !parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, true, false, true, false, false, false, false, false,
                          false, false, true))
        return false;
    k.nameEnd = a.nameEnd;
    return true;
}

bool gscParseSpanDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true, false, true, false, false, false, false, false, false,
                         false, true);
}

// the same with the line ends inside a call's list read too, and those after its ")" before the
// dot (as far as the dot)
bool gscParseSpanDotListSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipExpr(unit, pos, keywordOf, calc, k, true, false, true, false, false, false, false, true, false,
                         false, true, false, false, true);
}

bool gscParseSpanListSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a)
        || !parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, true, false, false, false, false, false, false, true))
        return false;
    k.nameEnd = a.nameEnd;
    return true;
}

bool gscParseRangeSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a) || !parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, false, true)
        || k.rangeDepth == 0)
        return false;
    k.nameEnd = a.nameEnd;
    return true;
}

bool gscParseRangeSpanSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    k = GscSkip();
    GscAssign a;
    if (!gscParseAssign(unit, pos, keywordOf, calc, a)
        || !parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, true, true, false, false, true, false, false, false,
                          true, true)
        || k.rangeDepth == 0 || k.openLines >= 0 || k.lists)
        return k.ok = false;
    // a count failing names the line of its "]" (compiledSkipAssign finds it)
    const int lines = lineEndsIn(unit, a.exprStart, k.endPos);
    if (lines <= 0)
        return k.ok = false;
    k.lines = 0;
    k.spanLines = lines;
    k.nameEnd = a.nameEnd;
    return true;
}

GscSkip* gscOpenRangeSkip(GscUnit& unit, GscSkip& plain, int pos, GscKeywordOf keywordOf, void* calc)
{
    if (!plain.opened) {
        plain.opened = std::make_shared<GscSkip>();
        GscSkip& k = *plain.opened;
        GscAssign a;
        if (gscParseAssign(unit, pos, keywordOf, calc, a)
            && parseSkipExpr(unit, a.exprStart, keywordOf, calc, k, false, true, false, false, true))
            k.nameEnd = a.nameEnd;
        k.ok = k.ok && (k.openLines >= 0 || k.spanLines > 0) && k.rangeDepth > 0;
    }
    return plain.opened->ok ? plain.opened.get() : nullptr;
}

GscSkip* gscRangedSkip(GscUnit& unit, GscSkip& plain, int pos, GscKeywordOf keywordOf, void* calc)
{
    if (!plain.ranged) {
        plain.ranged = std::make_shared<GscSkip>();
        gscParseRangeSkip(unit, pos, keywordOf, calc, *plain.ranged);
    }
    return plain.ranged->ok ? plain.ranged.get() : nullptr;
}

std::size_t gscStepsBefore(const GscSkip& k, int depth)
{
    if (k.rangeDepth == 0 || depth < 1 || depth > int(k.rangeDeeper.size()))
        return 0;
    return std::size_t(k.rangeDeeper[std::size_t(depth - 1)]);
}

namespace {
// Read skipping, "g.not 1 + x": the symbol after the word passed over (a value or a name alone),
// then the expression goes on after it.
bool skippedNotOperand(GscUnit&, Reader& r)
{
    if (!r.notOperand())
        return false;
    r.ready = true;
    return r.expr() >= 0 && r.finished >= 0;
}
} // namespace

namespace {
bool parseSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool notOverLines,
                  bool chainsBelow = false);
} // namespace

bool gscParseSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipLed(unit, pos, keywordOf, calc, k, false);
}

bool gscParseSpanSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipLed(unit, pos, keywordOf, calc, k, false, true) && k.spanLines > 0;
}

bool gscParseSkipNotOverLines(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k)
{
    return parseSkipLed(unit, pos, keywordOf, calc, k, true);
}

namespace {
// notOverLines: only the form led by a member "not", its rest read across line ends;
// chainsBelow: only the expression going on from the operand (or a member target's value after
// its "="), across line ends, names with members after them standing on the later lines
bool parseSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool notOverLines,
                  bool chainsBelow)
{
    k = GscSkip();
    if (pos < 0 || pos >= unit.text.size())
        return false;
    const GscToken& t = unit.tokenAt(pos);
    if (t.kind != GscToken::Name || t.type != stName || keywordOf(calc, t) != 0)
        return false;
    // the statement's first operand as object() reads it; "=" right after it makes it a target
    GscExpr x;
    Reader r(unit, keywordOf, calc, x);
    r.steps = &k.steps;
    r.dots = true;
    if (!r.read(pos) || r.lineBefore)
        return false;
    if (r.factor() < 0)
        return failedAtList(r, k);
    const int headEnd = r.lastTaken;
    if (!r.lineBefore && r.usable && r.type == stOperator && r.sym == QLatin1String("=")) {
        if (!r.take() || r.lineBefore)
            return false;
        // a member target's value going on over line ends, chains standing on the later lines
        r.spans = r.dotsBelow = chainsBelow;
        if (r.expr() < 0)
            return chainsBelow ? false : failedAtList(r, k);
        if (chainsBelow && (r.listLines || r.rangeAt >= 0))
            return false;
        // each list in the value read a level deeper, as in a plain assignment's
        k.lists = r.skipLists;
        k.readerNest = r.readerNest;
        k.spanLines = r.spanLines;
    } else if (gscode::charAt(unit.text, headEnd) == QLatin1Char('=')) {
        return false;
    } else if (r.notEnd == headEnd) {
        // a member named "not" ending the first operand: the reader's expression takes it as the
        // word, and the one symbol after it as the operand it holds read already
        r.spans = notOverLines;
        if (!skippedNotOperand(unit, r) || (notOverLines && (r.spanLines == 0 || r.listLines)))
            return false;
        k.spanLines = r.spanLines;
    } else if (notOverLines) {
        return false;
    } else {
        // the expression goes on from the operand: read whole from it
        x = GscExpr();
        k.steps.clear();
        Reader e(unit, keywordOf, calc, x);
        e.steps = &k.steps;
        e.dots = true;
        e.spans = e.dotsBelow = chainsBelow;
        if (!e.read(pos))
            return false;
        if (e.expr() < 0)
            return chainsBelow ? false : failedAtList(e, k);
        if (e.finished < 0 || e.lastTaken < headEnd || e.hashLine || (chainsBelow && (e.listLines || e.rangeAt >= 0)))
            return false;
        k.spanLines = e.spanLines;
        r.type = e.type;
        r.sym = e.sym;
        r.lastTaken = e.lastTaken;
        r.finished = e.finished;
        r.linesCrossed = e.linesCrossed;
        if (r.dotFails < 0) {
            r.dotFails = e.dotFails;
            r.dotNest = e.dotNest;
        }
    }
    if (r.finished < 0 || r.hashLine || (r.type == stDelimiter && r.sym == QLatin1String("$[")))
        return false;
    k.dotFails = r.dotFails;
    k.dotNest = r.dotNest;
    k.literals = std::move(x.literals);
    k.nameEnd = t.end;
    k.endPos = r.lastTaken;
    k.nest = x.nest;
    k.lines = r.linesCrossed;
    k.ok = true;
    return true;
}
} // namespace

bool gscParseFormula(GscFormula& f, GscKeywordOf keywordOf, void* calc)
{
    f.refLiteral.clear();
    QString text = f.pieces.empty() ? QString() : f.pieces[0];
    std::vector<int> at;
    for (std::size_t k = 1; k < f.pieces.size(); ++k) {
        at.push_back(int(text.size()));
        text += QLatin1Char('0') + f.pieces[k];
    }
    GscUnit unit(text);
    if (!gscParseExpr(unit, 0, keywordOf, calc, f.expr) || !f.expr.names.empty() || !f.expr.ranges.empty())
        return false;
    // a name first is read as a statement, not as an expression
    if ((uint32_t(f.expr.firstType) & 0xFF000000u) == uint32_t(stName))
        return false;
    // nothing may follow but blanks and line ends
    for (int i = f.expr.endPos; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'));
        if (!(c == QLatin1Char(' ') || c == QLatin1Char('\t') || lineEnd))
            return false;
    }
    for (int o : at) {
        if (o > 0 && (text[o - 1].isDigit() || text[o - 1] == QLatin1Char('.')))
            return false;
        int lit = -1;
        for (std::size_t i = 0; i < f.expr.literals.size(); ++i)
            if (f.expr.literalEnds[i] == o + 1 && f.expr.literals[i].type == stInteger)
                lit = int(i);
        if (lit < 0)
            return false;
        f.refLiteral.push_back(lit);
    }
    return true;
}
