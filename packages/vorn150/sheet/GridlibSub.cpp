// Sub calls: the header read once per text, the body compiled once into statements that run
// with exactly the effects of reading them, and calls inside compiled expressions made
// without reading their arguments. Whatever the compiled form does not cover is read by the
// interpreter from where reading the text would have been.
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150d/Utild.h"
#include "vorn150/Vorndefp.h"

#include <QSet>

#include <cmath>

namespace {

constexpr int kNestLimit = 400; // as the reading interpreter counts nesting
constexpr int kPassLimit = 0xFFFF; // and loop passes

using gscode::charAt;
using gscode::lastNameNode;
using gscode::lineEndAt;
using gscode::wordIs;

struct Stmt {
    enum Kind : uint8_t {
        Assign, // name = an expression with calls
        Return,
        Expr,   // an expression with calls standing as a statement
        If,
        Loop,   // for, while or do: the reader's own loop, each pass's body run from thenPart
        Quiet,  // a comment or rem: a step, and the symbol after it read
        Reader, // the reader runs it
    };
    Kind kind = Reader;
    int from = 0, fromLines = 0;    // where reading it starts; line ends before that
    int at = 0, lines = 0;          // its first symbol
    int nextAt = -1, nextLines = 0; // the symbol after it; -1: not known
    GscExpr* x = nullptr;           // the value, the returned expression or the condition
    int lastName = -1;              // the node of the name read last (a variable or a call)
    bool stmtContext = false;       // the expression is read as a statement (a name first)
    bool bare = false;              // a return without a value
    int retEnd = 0;                 // a return: where the symbol after it is read from
    bool lazy = false;              // the symbol after its expression needs no reading
    bool quick = false;             // a return the reader would leave the body from at once
    std::vector<int> places;         // each name of x that is a parameter: its place in the frame
    GscName target;
    // if
    bool block = false, hasElse = false;
    int thenFrom = 0;                // after "then"
    int elseFrom = 0, elseLines = 0; // after a block's "else"
    std::vector<Stmt> thenPart, elsePart;
    // a one-line "if … then return value" read skipped passes over the return alone: its value
    // is then read as a statement of its own
    std::vector<Stmt> valueAfter;
    // this statement read while skipped: its steps (-1: only the reader knows), nesting, names
    int skipSteps = -1, skipNest = 0;
    bool skipNames = false;
    // a loop: its body's first symbol and its closing word (lines before each), and whether
    // the body has anything compiled for the passes to run
    int bodyAt = 0, bodyLines = 0, closeAt = 0, closeLines = 0;
    bool useBody = false;
    int quietNest = 0; // a comment or rem: how deep reading it goes
    bool isAssign = false; // "name = …": read skipped, it leaves what its literals leave
    bool skipKeeps = false; // read skipped, it leaves the value held as it is
    uint8_t flow = 0;       // 1 exit, 2 continue, 3 end, 4 label, 5 goto: run by the compiled body
    int word = 0;           // a label or goto: where its name ends
    // a loop the compiled body runs itself: for's first assignment, end and step; while's
    // condition; do's conditions at its top and after its loop (-1: none; 1 while, 2 until)
    bool own = false;
    uint8_t loopKind = 0; // 0 for, 1 while, 2 do
    std::vector<Stmt> head;
    int topIx = -1, bottomIx = -1;
    int8_t topCond = 0, bottomCond = 0;
};

struct Body {
    uint64_t keywords = 0;
    // no name of the text but the labels' own is a label's: making one changes how nothing reads
    bool labelsAlone = false;
    std::vector<Stmt> top;
    std::vector<std::unique_ptr<GscExpr>> exprs;
};

// What a list of statements read skipped does.
struct PartSkip {
    int steps = 0, nest = 0;
    bool names = false, simple = true;
};

PartSkip partSkip(const std::vector<Stmt>& part)
{
    PartSkip p;
    for (const Stmt& s : part) {
        if (s.skipSteps < 0) {
            p.simple = false;
            break;
        }
        p.steps += s.skipSteps;
        p.nest = std::max(p.nest, s.skipNest);
        p.names = p.names || s.skipNames;
    }
    return p;
}

} // namespace

// ---------------------------------------------------------------- the compiled body

struct TGridCalc::SubRun {
    enum Flow {
        Next,
        Handed,   // the reader goes on from where it stands
        Returned, // a return left the body: what reading on would do changes nothing the call keeps
        // an exit or continue set the reader skipping: the reader is not placed; a list
        // returning it has read the rest of its statements skipping, as the reader would
        Skipped,
        // a goto jumped: the reader stands where the goto leaves it
        Jump,
    };

    // -------- building

    struct Builder {
        TGridCalc& c;
        GscUnit& u;
        Body& b;
        const int n;
        int loopDepth = 0; // loops around the statements being read

        // where reading the rest of a line stops, as the reader's nextline stops
        int lineRest(int p) const
        {
            while (p < n && !lineEndAt(u.text, p)) {
                const int before = p;
                p = u.tokenAt(p).end;
                if (p == before)
                    ++p;
            }
            return p;
        }
        // a statement the reader runs, whose end is known
        static bool byReader(Stmt& st, int end, int skipSteps)
        {
            st.kind = Stmt::Reader;
            st.nextAt = end;
            st.skipSteps = skipSteps;
            st.skipNest = 4;
            return true;
        }

        static bool flowWord(Stmt& st, uint8_t flow, int end, int skipSteps)
        {
            byReader(st, end, skipSteps);
            st.flow = flow;
            st.skipKeeps = true;
            return true;
        }

        TSymbolType keyword(const GscToken& t) const { return keywordOf(&c, t); }
        bool isOp(const GscToken& t, const char* w) const
        {
            if (!wordIs(t, w))
                return false;
            const TSymbolType k = keyword(t);
            return k != TSymbolType(-1) && k != 0 && gettype(k) == stOperator;
        }
        GscExpr* expr(int at)
        {
            auto x = std::make_unique<GscExpr>();
            if (!gscParseCallExpr(u, at, &TGridCalc::keywordOf, &c, *x))
                return nullptr;
            b.exprs.push_back(std::move(x));
            return b.exprs.back().get();
        }
        // the symbol the reader holds next, read from pos: its position and the line ends before it
        void skipLines(int& at, int& lines) const
        {
            while (at < n && u.tokenAt(at).kind == GscToken::LineEnd) {
                at = u.tokenAt(at).end;
                ++lines;
            }
        }
        // an expression read as a statement: a name first must not be followed by "="
        bool statementExpr(Stmt& st, int at)
        {
            GscExpr* x = expr(at);
            if (!x)
                return false;
            const GscToken& t = u.tokenAt(at);
            if (t.kind == GscToken::Name) {
                st.stmtContext = true;
                int after = t.end;
                for (const GscCall& cl : x->calls)
                    if (cl.lead)
                        after = cl.end;
                if (charAt(u.text, after) == QLatin1Char('='))
                    return false;
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName
                         || (t.type == stDelimiter && t.sym == QLatin1String("(")))) {
                return false;
            }
            st.x = x;
            st.lastName = lastNameNode(*x);
            return true;
        }
        // read skipped, a statement of one step: where it ends, how deep it goes, and whether
        // it leaves a name read
        static void oneStep(Stmt& st, int end, int nest, bool names)
        {
            st.nextAt = end;
            st.skipSteps = 1;
            st.skipNest = 2 + nest + 2;
            st.skipNames = names;
        }
        // an expression standing as a statement (a name first always leaves a name read)
        bool exprStatement(Stmt& st, int at, bool nameFirst)
        {
            if (!statementExpr(st, at))
                return false;
            st.kind = Stmt::Expr;
            oneStep(st, st.x->endPos, st.x->nest, nameFirst || !st.x->names.empty() || !st.x->calls.empty());
            return true;
        }
        static bool benignAfter(const GscToken& t)
        {
            // reading it has no effect beyond holding it
            if (t.kind == GscToken::Hash || t.kind == GscToken::BadNumber || t.kind == GscToken::Slash)
                return false;
            return !(t.type == stDelimiter && t.sym == QLatin1String("$["));
        }

        // One statement from `from`; false when the list cannot go on past it.
        bool statement(Stmt& st, bool oneLine)
        {
            int at = st.from, lines = st.fromLines;
            skipLines(at, lines);
            st.at = at;
            st.lines = lines;
            const GscToken& t = u.tokenAt(at);
            const TSymbolType k = t.kind == GscToken::Name ? keyword(t) : 0;
            if (k == TSymbolType(-1))
                return false;
            if (t.kind == GscToken::Slash && t.end < n && u.text[t.end] == QLatin1Char('/')) {
                // a comment is read as an empty operand: the expression goes on with the symbol
                // after it unless that is a name
                const int e = lineRest(t.end);
                int nx = e, nxLines = lines;
                skipLines(nx, nxLines);
                if (nx < n) {
                    const GscToken& f = u.tokenAt(nx);
                    if (f.kind != GscToken::Name || wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor")
                        || wordIs(f, "mod"))
                        return false;
                }
                byReader(st, e, 1);
                st.kind = Stmt::Quiet;
                st.quietNest = 2; // read as an expression statement
                return true;
            }
            if (t.kind == GscToken::Name && k != 0) {
                if (isOp(t, "rem")) {
                    byReader(st, lineRest(t.end), 1);
                    st.kind = Stmt::Quiet;
                    st.quietNest = 1;
                    st.skipKeeps = true;
                    return true;
                }
                if (isOp(t, "end"))
                    return flowWord(st, 3, t.end, 1);
                if (isOp(t, "continue")) // outside a loop even a skipped one fails
                    return flowWord(st, 2, t.end, loopDepth > 0 ? 1 : -1);
                if (isOp(t, "exit")) {
                    // "exit sub" leaves the same way; any other word after it is a statement of its own
                    int nx = t.end, nxLines = lines;
                    skipLines(nx, nxLines);
                    if (nx < n && isOp(u.tokenAt(nx), "sub"))
                        return nxLines == lines && flowWord(st, 1, u.tokenAt(nx).end, 1);
                    return flowWord(st, 1, t.end, 1);
                }
                if (!oneLine && (isOp(t, "for") || isOp(t, "while") || isOp(t, "do")))
                    return loop(st, t);
                if (isOp(t, "label") || isOp(t, "goto")) {
                    // its name on its line; read skipped, a label is still made and a goto
                    // still looks its label up
                    if (t.end >= n || lineEndAt(u.text, t.end))
                        return false;
                    const GscToken& nm = u.tokenAt(t.end);
                    const TSymbolType nk = nm.kind == GscToken::Name ? keyword(nm) : 1;
                    if (nm.type != stName || (nk != 0 && nk != TSymbolType(-1)))
                        return false;
                    int nx = nm.end, nxLines = lines;
                    skipLines(nx, nxLines);
                    if (nx < n && !benignAfter(u.tokenAt(nx)))
                        return false;
                    flowWord(st, isOp(t, "label") ? 4 : 5, nm.end, -1);
                    st.skipKeeps = false;
                    st.word = nm.end;
                    st.target.name = nm.sym;
                    return true;
                }
            }
            if (t.kind == GscToken::Name && k == 0 && t.type == stName) {
                GscAssign a;
                if (gscParseAssign(u, at, &TGridCalc::keywordOf, &c, a) && a.nameEnd == t.end) {
                    GscExpr* x = expr(a.exprStart);
                    if (x && !x->calls.empty()) {
                        st.kind = Stmt::Assign;
                        st.x = x;
                        st.lastName = lastNameNode(*x);
                        st.target = a.target;
                        st.isAssign = true;
                        oneStep(st, x->endPos, x->nest, true);
                        return true;
                    }
                    // without calls the reader computes it itself; where it ends is known
                    GscSkip sk;
                    if (gscParseSkip(u, at, &TGridCalc::keywordOf, &c, sk) && sk.nameEnd == t.end) {
                        st.kind = Stmt::Reader;
                        st.isAssign = true;
                        oneStep(st, sk.endPos, sk.nest, true);
                        return true;
                    }
                    return false;
                }
                return exprStatement(st, at, true);
            }
            if (t.kind != GscToken::Name)
                return exprStatement(st, at, false);
            if (isOp(t, "return")) {
                if (t.end >= n)
                    return false;
                if (lineEndAt(u.text, t.end)) {
                    st.kind = Stmt::Return;
                    st.bare = true;
                    st.retEnd = t.end;
                    st.nextAt = t.end;
                    st.skipSteps = 1;
                    st.skipNest = 2;
                    return true;
                }
                const GscToken& e = u.tokenAt(t.end);
                if (e.kind == GscToken::Name && keyword(e) != 0)
                    return false;
                if (e.kind == GscToken::Name) {
                    GscAssign a;
                    if (gscParseAssign(u, t.end, &TGridCalc::keywordOf, &c, a))
                        return false;
                }
                if (!statementExpr(st, t.end))
                    return false;
                st.kind = Stmt::Return;
                st.retEnd = t.end;
                st.nextAt = st.x->endPos;
                st.skipSteps = 2;
                st.skipNest = 2 + st.x->nest + 2;
                st.skipNames = !st.x->names.empty() || !st.x->calls.empty();
                return true;
            }
            if (isOp(t, "if") && !oneLine) {
                if (t.end >= n)
                    return false;
                if (lineEndAt(u.text, t.end)) { // an if alone: its condition's line is read on its own
                    byReader(st, t.end, 1);
                    st.kind = Stmt::Quiet;
                    st.quietNest = 1;
                    st.skipKeeps = true;
                    return true;
                }
                GscExpr* x = expr(t.end);
                if (!x || x->endPos >= n)
                    return false;
                const GscToken& th = u.tokenAt(x->endPos);
                if (!isOp(th, "then") || th.end >= n)
                    return false;
                st.x = x;
                st.lastName = lastNameNode(*x);
                st.thenFrom = th.end;
                if (lineEndAt(u.text, th.end)) {
                    st.block = true;
                    int termAt = 0, termLines = 0;
                    if (!list(th.end, lines, 1, st.thenPart, termAt, termLines))
                        return false;
                    const GscToken* term = &u.tokenAt(termAt);
                    if (isOp(*term, "end")) {
                        // an else after the end still belongs to the if
                        int nx = term->end, nxLines = termLines;
                        skipLines(nx, nxLines);
                        if (nx < n && isOp(u.tokenAt(nx), "else")) {
                            termAt = nx;
                            termLines = nxLines;
                            term = &u.tokenAt(nx);
                        }
                    }
                    int after = term->end, afterLines = termLines;
                    if (isOp(*term, "else")) {
                        if (!lineEndAt(u.text, term->end))
                            return false;
                        st.hasElse = true;
                        st.elseFrom = term->end;
                        st.elseLines = termLines;
                        int endAt = 0, endLines = 0;
                        if (!list(term->end, termLines, 2, st.elsePart, endAt, endLines))
                            return false;
                        after = u.tokenAt(endAt).end;
                        afterLines = endLines;
                    }
                    // the symbol read after "end"
                    int nx = after, nxLines = afterLines;
                    skipLines(nx, nxLines);
                    if (nx >= n || !benignAfter(u.tokenAt(nx)) || (!st.hasElse && isOp(u.tokenAt(nx), "else")))
                        return false;
                    st.nextAt = after; // where the next statement is read from
                    st.nextLines = afterLines;
                } else {
                    Stmt th1;
                    th1.from = th.end;
                    th1.fromLines = lines;
                    if (!statement(th1, true) || th1.nextAt < 0)
                        return false;
                    int nx = th1.nextAt, nxLines = th1.lines;
                    skipLines(nx, nxLines);
                    if (nx < n && isOp(u.tokenAt(nx), "else")) {
                        // "if … then … else …" on one line (a skipped return would leave its value
                        // to be read instead of the else)
                        const GscToken& el = u.tokenAt(nx);
                        if (nxLines != lines || th1.kind == Stmt::Return || el.end >= n || lineEndAt(u.text, el.end))
                            return false;
                        Stmt th2;
                        th2.from = el.end;
                        th2.fromLines = lines;
                        if (!statement(th2, true) || th2.nextAt < 0 || th2.kind == Stmt::Return)
                            return false;
                        int nx2 = th2.nextAt, nx2Lines = th2.lines;
                        skipLines(nx2, nx2Lines);
                        st.hasElse = true;
                        st.elseFrom = el.end;
                        st.elseLines = lines;
                        st.nextAt = th2.nextAt;
                        st.nextLines = th2.lines;
                        th1.nextAt = nx;
                        th1.nextLines = nxLines;
                        th2.nextAt = nx2;
                        th2.nextLines = nx2Lines;
                        st.thenPart.push_back(std::move(th1));
                        st.elsePart.push_back(std::move(th2));
                        return ifRead(st, x);
                    }
                    st.nextAt = th1.nextAt;
                    st.nextLines = th1.lines;
                    th1.nextAt = nx;
                    th1.nextLines = nxLines;
                    if (th1.kind == Stmt::Return && !th1.bare) {
                        Stmt e = th1;
                        e.kind = Stmt::Expr;
                        e.skipSteps = 1;
                        e.from = e.at = th1.retEnd;
                        e.fromLines = th1.lines;
                        st.valueAfter.push_back(std::move(e));
                    }
                    st.thenPart.push_back(std::move(th1));
                }
                return ifRead(st, x);
            }
            return false;
        }
        // an if whose parts are read: what reading it skipped does
        static bool ifRead(Stmt& st, const GscExpr* x)
        {
            const PartSkip ps = partSkip(st.thenPart), es = partSkip(st.elsePart);
            st.kind = Stmt::If;
            if (ps.simple && es.simple) {
                st.skipSteps = 1 + ps.steps + es.steps;
                st.skipNest = 1 + std::max({2 + x->nest + 2, ps.nest, es.nest});
                st.skipNames = true;
            }
            return true;
        }

        // A for, while or do loop: the reader reads its header and runs its passes; the body is
        // compiled for them up to the closing word. A body that cannot be followed to its end
        // still runs compiled as far as it goes, and the statements after the loop are read.
        bool loop(Stmt& st, const GscToken& t)
        {
            const bool isFor = isOp(t, "for"), isDo = isOp(t, "do");
            // the header is the rest of the line; reading it leaves the reader at the body
            if (t.end >= n || (!isDo && lineEndAt(u.text, t.end)))
                return false;
            if (isFor) {
                const GscToken& v = u.tokenAt(t.end);
                if (v.kind != GscToken::Name || v.type != stName || keyword(v) != 0)
                    return false;
            }
            int h = t.end;
            while (h < n && u.tokenAt(h).kind != GscToken::LineEnd) {
                const GscToken& x = u.tokenAt(h);
                if (x.end <= h || !benignAfter(x))
                    return false;
                h = x.end;
            }
            if (h >= n)
                return false;
            int bodyAt = h, bodyLines = st.lines;
            skipLines(bodyAt, bodyLines);
            if (bodyAt >= n)
                return false;
            // a do alone on its line takes a while or until on the next one as its condition
            if (isDo && lineEndAt(u.text, t.end)
                && (isOp(u.tokenAt(bodyAt), "while") || isOp(u.tokenAt(bodyAt), "until")))
                return false;
            st.kind = Stmt::Loop;
            st.bodyAt = bodyAt;
            st.bodyLines = bodyLines;
            st.nextAt = -1;
            int termAt = 0, termLines = 0;
            ++loopDepth;
            const bool closed = list(h, st.lines, isFor ? 3 : isDo ? 5 : 4, st.thenPart, termAt, termLines);
            --loopDepth;
            for (const Stmt& s : st.thenPart)
                st.useBody = st.useBody || s.kind != Stmt::Reader || s.flow;
            if (!closed) {
                // the passes must end in a statement the reader goes on from
                const bool handed = !st.thenPart.empty() && st.thenPart.back().nextAt < 0
                    && (st.thenPart.back().kind == Stmt::Reader || st.thenPart.back().kind == Stmt::Loop);
                st.useBody = st.useBody && handed;
                return true;
            }
            st.closeAt = termAt;
            st.closeLines = termLines;
            int after = u.tokenAt(termAt).end, afterLines = termLines;
            if (isDo) {
                // the closing word reads its condition, even from a later line
                int nx = after, nxLines = afterLines;
                skipLines(nx, nxLines);
                if (nx < n && (isOp(u.tokenAt(nx), "while") || isOp(u.tokenAt(nx), "until"))) {
                    const int ce = u.tokenAt(nx).end;
                    GscExpr* x = ce < n && !lineEndAt(u.text, ce) ? expr(ce) : nullptr;
                    if (!x)
                        return true;
                    after = x->endPos;
                    afterLines = nxLines;
                }
            }
            st.nextAt = after;
            st.nextLines = afterLines;
            ownControl(st, t, termAt, termLines);
            return true;
        }

        // the loop's header and conditions compiled, so that the compiled body runs its passes
        // itself; left to the reader where any part is more than a statement read on its line
        void ownControl(Stmt& st, const GscToken& t, int termAt, int termLines)
        {
            const int after = st.nextAt;
            int nx = after, nxLines = st.nextLines;
            skipLines(nx, nxLines);
            if ((nx < n && !benignAfter(u.tokenAt(nx))) || !benignAfter(u.tokenAt(st.bodyAt)))
                return;
            auto cond = [&](int from) -> Stmt* {
                if (from >= n || lineEndAt(u.text, from))
                    return nullptr;
                GscExpr* x = expr(from);
                if (!x)
                    return nullptr;
                // "f()" with nothing inside is left to the reader's own reading
                for (const GscCall& cl : x->calls)
                    if (cl.args.empty())
                        return nullptr;
                Stmt p;
                p.kind = Stmt::Expr;
                p.from = p.at = from;
                p.lines = st.lines;
                p.x = x;
                p.lastName = lastNameNode(*x);
                p.nextAt = x->endPos;
                st.head.push_back(std::move(p));
                return &st.head.back();
            };
            auto part = [&](int from, bool assign) -> Stmt* {
                if (from >= n || lineEndAt(u.text, from))
                    return nullptr;
                Stmt p;
                p.from = from;
                p.fromLines = st.lines;
                if (!statement(p, true) || p.nextAt < 0 || p.lines != st.lines
                    || (assign ? !p.isAssign : p.kind != Stmt::Expr)) {
                    // a sign or not first: the statement is the expression
                    const GscToken& f = u.tokenAt(from);
                    if (assign || !(f.sym == QLatin1String("-") || isOp(f, "not")))
                        return nullptr;
                    Stmt* e = cond(from);
                    if (e)
                        e->nextLines = e->lines;
                    return e;
                }
                p.nextLines = p.lines;
                st.head.push_back(std::move(p));
                return &st.head.back();
            };
            auto endsLine = [&](int p) { return p >= n || u.tokenAt(p).kind == GscToken::LineEnd; };
            st.head.reserve(3);
            if (isOp(t, "for")) {
                const GscToken& v = u.tokenAt(t.end);
                GscAssign a;
                if (!gscParseAssign(u, t.end, &TGridCalc::keywordOf, &c, a) || a.nameEnd != v.end)
                    return;
                const Stmt* init = part(t.end, true);
                if (!init || init->nextAt >= n || !isOp(u.tokenAt(init->nextAt), "to"))
                    return;
                const Stmt* to = part(u.tokenAt(init->nextAt).end, false);
                if (!to)
                    return;
                int e = to->nextAt;
                if (e < n && isOp(u.tokenAt(e), "step")) {
                    const Stmt* stp = part(u.tokenAt(e).end, false);
                    if (!stp)
                        return;
                    e = stp->nextAt;
                }
                if (!endsLine(e))
                    return;
                st.target = a.target;
                st.loopKind = 0;
            } else if (isOp(t, "while")) {
                const Stmt* w = cond(t.end);
                if (!w || !endsLine(w->nextAt))
                    return;
                st.loopKind = 1;
            } else {
                st.loopKind = 2;
                if (!lineEndAt(u.text, t.end)) {
                    const GscToken& w = u.tokenAt(t.end);
                    st.topCond = isOp(w, "while") ? 1 : isOp(w, "until") ? 2 : 0;
                    const Stmt* x = st.topCond ? cond(w.end) : nullptr;
                    if (!x || !endsLine(x->nextAt))
                        return;
                    st.topIx = 0;
                }
                const GscToken& lp = u.tokenAt(termAt);
                int bx = lp.end, bxLines = termLines;
                skipLines(bx, bxLines);
                if (bx < n && (isOp(u.tokenAt(bx), "while") || isOp(u.tokenAt(bx), "until"))) {
                    // a condition on a later line is left to the reader
                    if (bxLines != termLines)
                        return;
                    st.bottomCond = isOp(u.tokenAt(bx), "while") ? 1 : 2;
                    Stmt* x = cond(u.tokenAt(bx).end);
                    if (!x || x->nextAt != after)
                        return;
                    x->lines = termLines;
                    st.bottomIx = int(st.head.size()) - 1;
                }
            }
            st.own = true;
        }

        // Statements from `from` up to the list's end: the body's (a block end or "sub"), a
        // then-part's ("else" or "end") or an else-part's ("end"). False when it cannot be
        // followed to its end: its last statement is then one the reader goes on from.
        bool list(int from, int lines, int term, std::vector<Stmt>& out, int& termAt, int& termLines)
        {
            for (;;) {
                if (out.size() >= 4096)
                    return false;
                int at = from, l = lines;
                skipLines(at, l);
                if (at >= n) {
                    termAt = at;
                    termLines = l;
                    return term == 0;
                }
                const GscToken& t = u.tokenAt(at);
                const TSymbolType k = t.kind == GscToken::Name ? keyword(t) : 0;
                if (k != 0 && k != TSymbolType(-1)) {
                    const bool ends = term == 0 ? (k == symBlockEnd || isOp(t, "sub"))
                                    : term == 1 ? (isOp(t, "else") || isOp(t, "end"))
                                    : term == 2 ? isOp(t, "end")
                                    : term == 3 ? isOp(t, "next")
                                    : term == 4 ? isOp(t, "wend")
                                                : isOp(t, "loop");
                    if (ends) {
                        termAt = at;
                        termLines = l;
                        return true;
                    }
                }
                Stmt st;
                st.from = from;
                st.fromLines = lines;
                const bool read = statement(st, false);
                if (read && st.kind == Stmt::Loop && st.nextAt < 0) {
                    // a loop whose end is not known: the reader goes on after it
                    out.push_back(std::move(st));
                    return false;
                }
                if (!read || st.nextAt < 0) {
                    st = Stmt();
                    st.from = from;
                    st.fromLines = lines;
                    st.at = at;
                    st.lines = l;
                    out.push_back(std::move(st));
                    return false;
                }
                // the next statement is read from where this one ends
                from = st.nextAt;
                int nx = st.nextAt, nxLines = st.kind == Stmt::If || st.kind == Stmt::Loop ? st.nextLines : st.lines;
                lines = nxLines;
                skipLines(nx, nxLines);
                st.nextAt = nx;
                st.nextLines = nxLines;
                if ((st.kind == Stmt::Assign || st.kind == Stmt::Expr) && nx < n && benignAfter(u.tokenAt(nx)))
                    st.lazy = true;
                out.push_back(std::move(st));
            }
        }
    };

    // A parameter's name is found in the frame, where the parameters stand in their order
    // before anything the call adds: the first entry of that name, if it is the parameter's.
    static void placeNames(std::vector<Stmt>& list, const TSymbolTable& params)
    {
        for (Stmt& st : list) {
            if (st.x) {
                st.places.assign(st.x->names.size(), -1);
                for (std::size_t i = 0; i < st.x->names.size(); ++i) {
                    const QString& nm = st.x->names[i].name;
                    for (std::size_t k = 0; k < params.size(); ++k) {
                        const TSymbol& e = params[k];
                        if (e.type && e.name.size() == nm.size() && e.name.compare(nm, Qt::CaseInsensitive) == 0) {
                            if (k > 0 && e.type == symVariable)
                                st.places[i] = int(k);
                            break;
                        }
                    }
                }
            }
            placeNames(st.thenPart, params);
            placeNames(st.elsePart, params);
            placeNames(st.valueAfter, params);
            placeNames(st.head, params);
        }
    }

    // Returns after which reading on meets no statement, only the symbols closing the blocks
    // around them (and nothing in reading those symbols can fail or act): at the body's own
    // level, and last in a then-part that its "end" closes, with no else, at that level.
    static void markQuick(Builder& bl, std::vector<Stmt>& top)
    {
        auto benignNext = [&](const Stmt& r) {
            return r.nextAt >= bl.n || (r.nextAt >= 0 && Builder::benignAfter(bl.u.tokenAt(r.nextAt)));
        };
        for (Stmt& st : top) {
            if (st.kind == Stmt::Return && benignNext(st))
                st.quick = true;
            if (st.kind == Stmt::If && !st.hasElse && !st.thenPart.empty()) {
                Stmt& last = st.thenPart.back();
                if (last.kind == Stmt::Return && (st.block || benignNext(last)))
                    last.quick = true;
            }
        }
    }

    static bool labelsAlone(const Builder& bl)
    {
        GscUnit& u = bl.u;
        QSet<QString> labels, others;
        bool afterWord = false, labelWord = false;
        for (int p = 0; p < bl.n;) {
            const GscToken& t = u.tokenAt(p);
            const int next = t.end > p ? t.end : p + 1;
            if ((t.kind == GscToken::Slash && t.end < bl.n && u.text[t.end] == QLatin1Char('/')) || wordIs(t, "rem")) {
                p = bl.lineRest(next); // a comment's words are not read
                afterWord = false;
                continue;
            }
            if (t.kind == GscToken::Name) {
                const QString f = t.sym.toCaseFolded();
                if (!afterWord)
                    others.insert(f);
                else if (labelWord)
                    labels.insert(f);
                if (!afterWord && (wordIs(t, "label") || wordIs(t, "goto"))) {
                    afterWord = true;
                    labelWord = wordIs(t, "label");
                    p = next;
                    continue;
                }
            }
            afterWord = false;
            p = next;
        }
        for (const QString& l : labels)
            if (others.contains(l))
                return false;
        return true;
    }

    static std::shared_ptr<Body> build(TGridCalc& c, GscUnit& u, int bodyStart, const TSymbolTable& params)
    {
        auto b = std::make_shared<Body>();
        b->keywords = c.keywordStamp;
        Builder bl{c, u, *b, int(u.text.size())};
        int termAt = 0, termLines = 0;
        bl.list(bodyStart, 0, 0, b->top, termAt, termLines);
        b->labelsAlone = labelsAlone(bl);
        placeNames(b->top, params);
        markQuick(bl, b->top);
        return b;
    }

    // -------- running

    struct IfFrame {
        const TSymbol* saved;
        bool cond, block, inElse, skipped;
        int ifline;
        bool oneLineElse = false; // "… else statement" on the if's own line
    };

    TGridCalc& c;
    const int base;
    uint64_t stamp;
    Body* body = nullptr; // the Sub's body being run (a label made may leave it valid)
    int jumpSym = -1;     // where the last goto landed

    struct Nest {
        int& n;
        explicit Nest(int& v) : n(v) { ++n; }
        ~Nest() { --n; }
    };

    void prologue(const Stmt& st)
    {
        c.line = base + st.lines;
        c.countStep();
    }

    // the rest of an if, read as the reader reads it from inside the part it is in
    void finishIf(const IfFrame& f)
    {
        auto restore = [&](bool skipped) {
            if (skipped)
                c.current = *f.saved;
        };
        auto settle = [&]() {
            c.skip = false;
            if (c.exitflag)
                c.skip = true;
        };
        bool skipped = f.skipped;
        if (!f.inElse) {
            if (f.block) {
                for (;;) {
                    if (c.isend())
                        c.error(QStringLiteral("if文のElse又はEndがありません"));
                    if (c.symIs("else") || c.symIs("end"))
                        break;
                    c.statement();
                }
                if (c.symIs("end"))
                    c.getsymbol();
            }
            restore(skipped);
            settle();
            if (!c.symIs("else"))
                return;
            if (!f.block && c.line != f.ifline)
                return;
            if (f.cond && !c.skip)
                c.skip = true;
            skipped = c.skip;
            if (c.nextreturn()) {
                c.getsymbol();
                while (!c.symIs("end")) {
                    if (c.isend())
                        c.error(QStringLiteral("ifのEndがありません"));
                    c.statement();
                }
                c.getsymbol();
            } else {
                c.getsymbol();
                c.statement();
            }
            restore(skipped);
            settle();
            return;
        }
        if (f.oneLineElse) { // its statement has been read
            restore(skipped);
            settle();
            return;
        }
        while (!c.symIs("end")) {
            if (c.isend())
                c.error(QStringLiteral("ifのEndがありません"));
            c.statement();
        }
        c.getsymbol();
        restore(skipped);
        settle();
    }

    // the reader holds the symbol after the statement: compiled running goes on if it is where
    // the compiled body says, with nothing leaving the statements around it
    Flow goOn(const Stmt& st) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp
            || st.nextAt < 0 || c.sympos != st.nextAt || c.line != base + st.nextLines)
            return Handed;
        return Next;
    }

    Flow byReader(const Stmt& st)
    {
        c.pos = st.from;
        c.line = base + st.fromLines;
        c.getsymbol();
        if (st.kind == Stmt::Reader && st.nextAt < 0)
            return Handed; // the reader goes on from here
        c.statement();
        return goOn(st);
    }

    // One pass's body of a loop the reader runs, from the body's first symbol on.
    struct Pass final : TGridCalc::LoopPass {
        SubRun& r;
        const Stmt& st;
        Pass(SubRun& run, const Stmt& s) : r(run), st(s)
        {
            at = s.at;
            bodyAt = s.bodyAt;
            bodyLine = run.base + s.bodyLines;
        }
        Left pass() override
        {
            TGridCalc& c = r.c;
            if (c.keywordStamp != r.stamp)
                return NotRun;
            for (const Stmt& s : st.thenPart) {
                if (s.kind == Stmt::Reader && s.nextAt < 0) {
                    c.pos = s.from;
                    c.line = r.base + s.fromLines;
                    c.getsymbol();
                    return NotRun;
                }
                if (const Flow f = r.runStmt(s); f != Next) {
                    if (f == Skipped)
                        r.placeAfter(s);
                    return Ran;
                }
            }
            c.pos = st.closeAt;
            c.line = r.base + st.closeLines;
            c.getsymbol();
            return AtClose;
        }
    };

    // -------- loops the compiled body runs itself, as the reader's runfor, runwhile and
    // rununtil run them: wherever a statement hands over, the reader goes on with the pass

    enum PassEnd {
        AtClose,  // compiled to the closing word; the reader is not placed there
        ReaderOn, // a statement ran and the reader holds the symbol after it
        ReaderAt, // the reader holds a statement it is to run
        Continued, // a while's continue ended the pass; the reader is not placed
    };

    PassEnd readerAt(int at, int line)
    {
        c.pos = at;
        c.line = line;
        c.getsymbol();
        return ReaderAt;
    }

    PassEnd passBody(const Stmt& st)
    {
        if (c.keywordStamp != stamp)
            return readerAt(st.bodyAt, base + st.bodyLines);
        const std::vector<Stmt>& body = st.thenPart;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const Stmt& s = body[i];
            if (s.kind == Stmt::Reader && s.nextAt < 0)
                return readerAt(s.from, base + s.fromLines);
            const Flow f = runStmt(s);
            if (f == Next)
                continue;
            if (f != Skipped)
                return ReaderOn;
            if (st.loopKind == 1 && c.contflag) {
                // a while's pass ends at its continue: the rest is not read
                c.line = base + s.nextLines;
                return Continued;
            }
            if (!skipRest(body, i + 1, false)) {
                placeAfter(s);
                return ReaderOn;
            }
            return AtClose;
        }
        return AtClose;
    }

    // The body read skipped up to its closing word; false: the reader reads it. Read by
    // statement() each skipped assignment leaves what its literals leave; read by
    // statementskip() nothing is left.
    bool skipRead(const Stmt& st, bool keepCurrent)
    {
        if (!skipRest(st.thenPart, 0, keepCurrent))
            return false;
        c.line = base + st.closeLines;
        return true;
    }

    // The statements of a list from i on read skipping, as the reader reads them up to the
    // list's closing word; false: the reader is to read them.
    bool skipRest(const std::vector<Stmt>& list, std::size_t from, bool keepCurrent)
    {
        if (c.keywordStamp != stamp)
            return false;
        PartSkip p;
        for (std::size_t i = from; i < list.size(); ++i) {
            const Stmt& s = list[i];
            if (s.skipSteps < 0)
                return false;
            p.steps += s.skipSteps;
            p.nest = std::max(p.nest, s.skipNest);
            p.names = p.names || s.skipNames;
        }
        if (c.steps + p.steps > c.steplimit || c.nesting + p.nest > kNestLimit)
            return false;
        GscUnit& u = c.unit();
        if (!keepCurrent)
            for (std::size_t i = from; i < list.size(); ++i) {
                const Stmt& s = list[i];
                // an if puts back the value it found, but a skipped "then return value" leaves
                // its value to be read after it
                if ((s.kind == Stmt::If && s.valueAfter.empty()) || s.skipKeeps)
                    continue;
                if (!s.isAssign)
                    return false;
                const GscSkip* k = c.skipFor(s.at);
                if (!k->ok || k->nameEnd != u.tokenAt(s.at).end || c.nesting + 2 + k->nest > kNestLimit)
                    return false;
            }
        c.steps += p.steps;
        if (p.names) {
            c.ownContext();
            c.resolved = nullptr;
        }
        if (!keepCurrent)
            for (std::size_t i = from; i < list.size(); ++i) {
                const Stmt& s = list[i];
                if (!s.isAssign)
                    continue;
                const GscSkip* k = c.skipFor(s.at);
                for (const GscSkipStep& ks : k->steps) {
                    switch (ks.kind) {
                    case GscSkipStep::Load: {
                        const GscValue& v = k->literals[std::size_t(ks.lit)];
                        TSymbol r;
                        r.type = v.type;
                        r.value = v.value;
                        r.text = v.text;
                        c.current = std::move(r);
                        break;
                    }
                    case GscSkipStep::Negate: c.current.value *= -1; break;
                    case GscSkipStep::NextArg:
                        c.current.clear();
                        c.current.type = symVariant;
                        break;
                    }
                }
            }
        return true;
    }

    // A loop's condition read as the reader's expression() reads it; false: the reader read
    // it and holds the symbol after it
    bool loopCond(const Stmt& cs, int lazyLines)
    {
        GscEntryBuffer buf(cs.x->names.size() + cs.x->calls.size());
        TSymbol** ents = buf.data();
        c.line = base + cs.lines;
        if (c.keywordStamp != stamp || !fits(cs, 3) || !bind(cs, ents)) {
            readerAt(cs.from, base + cs.lines);
            c.expression();
            return false;
        }
        GscValue v = compute(cs, ents, false, true, lazyLines);
        c.leaveValue(*cs.x, cs.x->root, ents, std::move(v));
        return true;
    }

    // what leaving a loop leaves
    void leaveLoop(bool S, bool savedInloop)
    {
        c.skip = S;
        if (!c.skip)
            c.exitflag = false;
        if (c.returning || c.ending)
            c.skip = c.exitflag = true;
        c.inloop = savedInloop;
    }

    // the reader is to hold the closing word it would hold
    bool closeWord(const Stmt& st, bool& atClose)
    {
        if (atClose) {
            // a continue a do loop left set acts on the loops around it: the reader goes on
            if (!c.returning && !c.ending && !c.contflag && c.keywordStamp == stamp)
                return true; // compiled running goes on after the loop
            readerAt(st.closeAt, base + st.closeLines);
            atClose = false;
        }
        return false;
    }

    // kept out of line: the statements a call runs most stay small enough to inline
    [[gnu::noinline]] Flow ownFor(const Stmt& st)
    {
        if (c.nesting + 1 > kNestLimit)
            return runLoop(st);
        prologue(st);
        Nest nest(c.nesting);
        const bool savedInloop = c.inloop;
        const bool S = c.skip;
        const QString& varname = st.target.name;
        QString varfold(varname.size(), QChar());
        for (qsizetype i = 0; i < varname.size(); ++i)
            varfold[i] = varname[i].toCaseFolded();
        // the header: compiled while nothing hands over, then the reader's own reading
        bool synced = false;
        auto part = [&](const Stmt& p) {
            if (synced) {
                c.getsymbol();
                c.statement();
            } else if (c.keywordStamp != stamp) {
                readerAt(p.from, base + p.fromLines);
                c.statement();
                synced = true;
            } else if (runStmt(p) == Handed) {
                synced = true;
            }
        };
        part(st.head[0]);
        if (synced && c.nextreturn())
            c.error(QStringLiteral("不正な改行"));
        if (!c.getvar(varname, -1))
            c.error(QStringLiteral("エラー：for文の変数がありません"));
        if (synced && !c.symIs("to"))
            c.error(QStringLiteral("エラー：'to'がありません"));
        part(st.head[1]);
        const double endv = std::trunc(c.current.value);
        double stepv = 1;
        if (synced ? c.symIs("step") : st.head.size() > 2) {
            if (synced) {
                c.getsymbol();
                c.statement();
            } else {
                part(st.head[2]);
            }
            stepv = std::trunc(c.current.value);
        }
        const int bodyAt = synced ? c.sympos : st.bodyAt;
        const int bodyLine = synced ? c.line : base + st.bodyLines;
        const bool compiledPasses = bodyAt == st.bodyAt && bodyLine == base + st.bodyLines;
        c.inloop = true;
        c.contflag = false;
        int limitPasses = kPassLimit;
        if (stepv != 0) {
            const TSymbol* v = c.getvar(varname, -1);
            const double natural = v ? std::floor((endv - v->value) / stepv) + 1 : 0;
            if (natural > limitPasses)
                limitPasses = natural > 2e9 ? 2000000000 : int(natural);
        }
        int passes = 0;
        bool atClose = false;
        for (;;) {
            c.line = bodyLine;
            TSymbol* v = c.getvarFolded(varname, varfold, -1);
            if (!v)
                c.error(QStringLiteral("エラー：for文の変数がありません"));
            PassEnd pe = ReaderAt;
            if ((stepv > 0 && v->value > endv) || (stepv < 0 && v->value < endv)) {
                c.skip = true;
                if (compiledPasses && skipRead(st, false))
                    pe = AtClose;
                else
                    readerAt(bodyAt, bodyLine);
            } else {
                pe = compiledPasses ? passBody(st) : readerAt(bodyAt, bodyLine);
            }
            atClose = pe == AtClose;
            if (!atClose) {
                while (!c.isend() && !c.symIs("next"))
                    c.statement();
                if (c.isend())
                    break;
            }
            if (c.contflag) {
                c.skip = S;
                c.contflag = c.exitflag = false;
            } else if (c.exitflag || c.skip) {
                break;
            }
            if (atClose)
                c.line = base + st.closeLines;
            v = c.getvarFolded(varname, varfold, -1);
            if (!v)
                c.error(QStringLiteral("エラー：for文の変数がありません"));
            v->value += stepv;
            c.loopPass();
            if (++passes > limitPasses)
                c.error(QStringLiteral("エラー：ループ回数上限を超えました"));
        }
        if (closeWord(st, atClose)) {
            leaveLoop(S, savedInloop);
            return Next;
        }
        if (c.symIs("next"))
            c.getsymbol();
        else if (!c.ending)
            c.error(QStringLiteral("for文にnextがありません"));
        leaveLoop(S, savedInloop);
        return goOn(st);
    }

    [[gnu::noinline]] Flow ownWhile(const Stmt& st)
    {
        if (c.nesting + 1 > kNestLimit)
            return runLoop(st);
        prologue(st);
        Nest nest(c.nesting);
        const bool savedInloop = c.inloop;
        const bool S = c.skip;
        const Stmt& cs = st.head[0];
        int passes = 0;
        c.inloop = true;
        c.contflag = false;
        bool atClose = false;
        for (;;) {
            const bool compiledCond = loopCond(cs, st.bodyLines - cs.lines);
            if (!(!c.skip && c.current.value != 0)) {
                if (compiledCond && skipRead(st, true)) {
                    atClose = true;
                } else {
                    if (compiledCond)
                        readerAt(st.bodyAt, base + st.bodyLines);
                    while (!c.isend() && !c.symIs("wend"))
                        c.statementskip();
                }
                break;
            }
            bool cont = false;
            const PassEnd pe = passBody(st);
            bool ranOne = pe == ReaderOn;
            atClose = pe == AtClose;
            if (pe == Continued) {
                c.skip = S;
                c.contflag = c.exitflag = false;
                cont = true;
            } else if (pe != AtClose) {
                while (ranOne || (!c.isend() && !c.symIs("wend"))) {
                    if (!ranOne)
                        c.statement();
                    ranOne = false;
                    if (c.contflag) {
                        c.skip = S;
                        c.contflag = c.exitflag = false;
                        cont = true;
                        break;
                    }
                }
            } else {
                c.line = base + st.closeLines;
            }
            if (!cont && (c.exitflag || c.skip))
                break;
            c.loopPass();
            c.passLimit(passes);
        }
        if (closeWord(st, atClose)) {
            leaveLoop(S, savedInloop);
            return Next;
        }
        c.getsymbol();
        leaveLoop(S, savedInloop);
        return goOn(st);
    }

    [[gnu::noinline]] Flow ownDo(const Stmt& st)
    {
        if (c.nesting + 1 > kNestLimit)
            return runLoop(st);
        prologue(st);
        Nest nest(c.nesting);
        const bool savedInloop = c.inloop;
        const bool S = c.skip;
        int passes = 0;
        c.inloop = true;
        c.contflag = false;
        bool after = false; // the reader is not placed on the symbol after the loop
        for (;;) {
            after = false;
            if (st.topIx >= 0) {
                const Stmt& cs = st.head[std::size_t(st.topIx)];
                loopCond(cs, st.bodyLines - cs.lines);
                const double v = c.current.value;
                if (!c.skip && (st.topCond == 1 ? v == 0 : v != 0))
                    c.exitflag = c.skip = true;
            }
            PassEnd pe = ReaderAt;
            if (!c.skip)
                pe = passBody(st);
            else if (skipRead(st, false))
                pe = AtClose;
            else
                readerAt(st.bodyAt, base + st.bodyLines);
            if (pe != AtClose) {
                while (!c.isend() && !c.symIs("loop"))
                    c.statement();
                if (c.isend())
                    break;
            }
            c.skip = S;
            bool leave = S;
            after = true;
            if (st.bottomIx >= 0) {
                const Stmt& cs = st.head[std::size_t(st.bottomIx)];
                after = loopCond(cs, st.nextLines - cs.lines);
                const double v = c.current.value;
                if (!c.skip && (st.bottomCond == 1 ? v == 0 : v != 0))
                    leave = true;
            } else {
                c.line = base + st.nextLines;
            }
            if (leave)
                break;
            if (c.contflag)
                c.contflag = c.exitflag = false;
            if (c.exitflag)
                break;
            c.loopPass();
            c.passLimit(passes);
        }
        leaveLoop(S, savedInloop);
        if (after) {
            if (c.keywordStamp == stamp && !c.exitflag && !c.skip && !c.contflag)
                return Next;
            readerAt(st.nextAt, base + st.nextLines);
        }
        return goOn(st);
    }

    [[gnu::noinline]] Flow loopStmt(const Stmt& st)
    {
        if (!st.own || !st.useBody)
            return runLoop(st);
        return st.loopKind == 0 ? ownFor(st) : st.loopKind == 1 ? ownWhile(st) : ownDo(st);
    }

    Flow runLoop(const Stmt& st)
    {
        Pass p(*this, st);
        struct Clear {
            TGridCalc& c;
            ~Clear() { c.pendingLoop = nullptr; }
        } clear{c};
        if (st.useBody)
            c.pendingLoop = &p;
        return byReader(st);
    }

    // binds the expression's names and calls; false: the reader reads it
    [[gnu::always_inline]] bool bind(const Stmt& st, TSymbol** ents)
    {
        GscExpr& x = *st.x;
        TSymbolTable* frame = c.locals;
        const std::size_t frameSize = frame && !x.names.empty() ? frame->size() : 0;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const int k = st.places[i];
            TSymbol* e = nullptr;
            if (k > 0 && std::size_t(k) < frameSize) {
                e = &(*frame)[std::size_t(k)];
            } else {
                // a name of the own table stays the entry found while that table keeps its
                // size and neither the frame nor the caller's table holds the name
                GscName& nm = x.names[i];
                GscSeen& seen = nm.seen;
                if (seen.ownOnly && seen.entry && seen.calc == &c && seen.calcId == c.calcId
                    && seen.sizes[2] == calcTableMark(&c.symbols) && c.symbols.size() >= c.indexed
                    && !c.heldAbove(nm.name)) {
                    e = seen.entry;
                } else {
                    e = c.bindName(nm);
                    if (!e && !x.bare.empty())
                        e = c.bindBare(x, i); // a Sub called by its bare name
                    if (!e)
                        return false;
                    if (e->type == symVariable && !c.heldAbove(nm.name))
                        seen.ownOnly = true;
                }
            }
            if (e->valtype == symItem)
                return false;
            ents[i] = e;
        }
        return c.bindCalls(x, ents + x.names.size());
    }

    [[gnu::always_inline]] GscValue compute(const Stmt& st, TSymbol* const* ents, bool stmtContext, bool lazy, int lazyLines)
    {
        GscExpr& x = *st.x;
        c.exprBase = c.nesting;
        c.depthShift = 0;
        c.leadShift = stmtContext;
        c.callsRead = true; // the first name read takes the script's own context
        struct Lazy {
            TGridCalc& c;
            ~Lazy() { c.lazyEnd = false; }
        } lz{c};
        c.lazyEnd = lazy;
        c.lazyLines = lazyLines;
        GscValue v = c.evalNode(x, x.root, ents, x.literals.data());
        c.lazyEnd = false;
        c.leadShift = false;
        c.callsRead = false;
        if (st.lastName >= 0) {
            const GscNode& ln = x.nodes[std::size_t(st.lastName)];
            c.resolved = ln.op == GscNode::Var ? ents[ln.ref] : ents[x.names.size() + std::size_t(ln.ref)];
        }
        return v;
    }

    // an if's condition: over numbers alone without the general evaluator, leaving what
    // computing it leaves (the script's own context once a name is read, the last name resolved)
    double condition(const Stmt& st, TSymbol* const* ents)
    {
        GscExpr& x = *st.x;
        double v = 0;
        if (!gscNumbers(x, ents, v))
            return compute(st, ents, false, true, 0).value;
        c.exprBase = c.nesting;
        c.depthShift = 0;
        c.leadShift = false;
        c.callsRead = false;
        c.lazyEnd = false;
        c.lazyLines = 0;
        if (!x.names.empty())
            c.ownContext();
        if (st.lastName >= 0)
            c.resolved = ents[x.nodes[std::size_t(st.lastName)].ref];
        return v;
    }

    bool fits(const Stmt& st, int extra) const { return c.nesting + extra + st.x->nest <= kNestLimit; }

    Flow run(const std::vector<Stmt>& list)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (const Flow f = runStmt(list[i]); f != Next)
                return f == Skipped ? skipOn(list, i) : f;
        return Next;
    }

    // the statements after list[i] read skipping; else the reader reads them from there
    [[gnu::noinline]] Flow skipOn(const std::vector<Stmt>& list, std::size_t i)
    {
        if (skipRest(list, i + 1, false))
            return Skipped;
        placeAfter(list[i]);
        return Handed;
    }

    void placeAfter(const Stmt& st) { readerAt(st.nextAt, base + st.nextLines); }

    // a statement run by the compiled body that only changes how the rest is read
    [[gnu::noinline]] Flow runFlow(const Stmt& st)
    {
        if (c.nesting + 1 > kNestLimit || (st.flow == 2 && !c.inloop) || c.keywordStamp != stamp)
            return byReader(st);
        if (st.flow == 3) {
            // the script's end: the reader stands at the end of the text
            readerAt(st.from, base + st.fromLines);
            c.countStep();
            c.pos = int(c.text.size());
            c.symbol.clear();
            c.ending = true;
            c.exitflag = c.skip = true;
            return Handed;
        }
        prologue(st);
        if (st.flow == 4) {
            const bool current = c.keywordStamp == stamp;
            TSymbol* e = st.target.name.isEmpty() ? nullptr : c.addsym(symLabel, 0, st.target.name);
            if (!e)
                c.error(TGridCalc::l("label：%s は定義済です ", st.target.name));
            e->value = st.word;
            e->top = c.line; // a jump keeps the line count right
            e->object = const_cast<QChar*>(c.text.constData());
            if (current && body && body->labelsAlone) {
                stamp = c.keywordStamp;
                body->keywords = stamp;
            }
            return goOnAfterFlow(st);
        }
        if (st.flow == 5) {
            const TSymbol* e = c.getvar(st.target.name, symOperator);
            if (!e || e->type != symLabel || e->object != c.text.constData())
                c.error(QStringLiteral("未定義のラベル"));
            c.pos = int(e->value);
            c.line = e->top;
            c.getsymbol();
            // Keep the window responsive during long goto loops, without waiting for a message.
            c.pendingEvents(true);
            jumpSym = c.sympos;
            return Jump;
        }
        if (st.flow == 2)
            c.contflag = true;
        c.exitflag = c.skip = true;
        return Skipped;
    }

    // after a label: compiled running goes on while the body stays valid
    Flow goOnAfterFlow(const Stmt& st)
    {
        if (c.keywordStamp == stamp)
            return Next;
        placeAfter(st);
        return Handed;
    }

    // The body's own statements: a goto to a label standing among them goes on there.
    Flow runTop(const std::vector<Stmt>& top)
    {
        for (std::size_t i = 0; i < top.size(); ++i) {
            const Flow f = runStmt(top[i]);
            if (f == Next)
                continue;
            if (f != Jump)
                return f == Skipped ? skipOn(top, i) : f;
            i = landing(top);
            if (i >= top.size())
                return Handed;
            --i;
        }
        return Next;
    }

    // the statement a goto landed on, among the body's own; past the end: none
    [[gnu::noinline]] std::size_t landing(const std::vector<Stmt>& top) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp)
            return top.size();
        std::size_t k = 0;
        while (k < top.size() && !(top[k].at == c.sympos && base + top[k].lines == c.line))
            ++k;
        return k;
    }

    Flow runStmt(const Stmt& st)
    {
        if (st.kind == Stmt::Reader)
            return st.flow ? runFlow(st) : byReader(st);
        if (st.kind == Stmt::Loop)
            return loopStmt(st);
        if (st.kind == Stmt::Quiet) {
            if (c.nesting + st.quietNest > kNestLimit || st.nextAt < 0)
                return byReader(st);
            prologue(st);
            c.pos = st.nextAt;
            c.line = base + st.nextLines;
            c.getsymbol();
            return goOn(st);
        }
        if (st.kind == Stmt::Return && st.bare) {
            prologue(st);
            Nest nest(c.nesting);
            c.symtype = symTransfer;
            c.retval.clear();
            c.pos = st.retEnd;
            c.getsymbol();
            c.returning = true;
            c.exitflag = c.skip = true;
            return Handed;
        }
        GscEntryBuffer buf(st.x->names.size() + st.x->calls.size());
        TSymbol** ents = buf.data();
        if (!fits(st, 4) || !bind(st, ents))
            return byReader(st);
        switch (st.kind) {
        case Stmt::Assign: return assign(st, ents);
        case Stmt::Return: {
            prologue(st);
            Nest nest(c.nesting);
            c.symtype = symTransfer;
            c.retval.clear();
            c.current.clear();
            c.countStep(); // the returned expression is a statement of its own
            Nest inner(c.nesting);
            // after a return the call keeps nothing the reader would read next, but its line
            GscValue v = compute(st, ents, st.stmtContext, st.quick, st.nextLines - st.lines);
            c.leaveValue(*st.x, st.x->root, ents, std::move(v));
            c.retval = std::move(c.current); // the reader's current is not read again before the call ends
            c.returning = true;
            c.exitflag = c.skip = true;
            if (st.quick)
                return Returned;
            return Handed; // the reader reads what is left of the blocks around it, skipping
        }
        case Stmt::Expr: {
            prologue(st);
            Nest nest(c.nesting);
            GscValue v = compute(st, ents, st.stmtContext, st.lazy, st.nextLines - st.lines);
            c.leaveValue(*st.x, st.x->root, ents, std::move(v));
            return goOnAfterCompiled(st);
        }
        case Stmt::If: return runIf(st, ents);
        default: return byReader(st);
        }
    }

    // a compiled statement leaves the reader after it unless something made it stop
    Flow goOnAfterCompiled(const Stmt& st) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp) {
            if (st.lazy) { // the reader goes on: it reads the symbol it was spared
                c.pos = st.x->endPos;
                c.line = base + st.lines;
                c.getsymbol();
            }
            return Handed;
        }
        return Next;
    }

    Flow assign(const Stmt& st, TSymbol** ents)
    {
        // the target as the reader finds it
        TSymbol* target = c.getvarFolded(st.target.name, st.target.folded, -1);
        if (target
            && (target->type != symVariable || c.gridProps.contains(target) || target->valtype == symCellInfo
                || target->valtype == symStrings || target->valtype == symItem))
            return byReader(st);
        prologue(st);
        Nest nest(c.nesting);
        // the target read first, as a name is read
        c.ownContext();
        c.current.name = st.target.name;
        if (target) {
            c.loadsym(target);
            c.current.index = -1;
        }
        GscValue v = compute(st, ents, false, st.lazy, st.nextLines - st.lines);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        c.ownContext();
        if (target) {
            c.current.name = target->name;
            c.savesym(target);
        } else {
            c.declareFromCurrent(st.target.name);
        }
        return goOnAfterCompiled(st);
    }

    // a part read skipped: counted and left as the reader leaves it, or read by the reader
    bool skipPart(const std::vector<Stmt>& part) const
    {
        const PartSkip p = partSkip(part);
        if (!p.simple || c.steps + p.steps > c.steplimit || c.nesting + p.nest > kNestLimit)
            return false;
        c.steps += p.steps;
        if (p.names) {
            c.ownContext();
            c.resolved = nullptr;
        }
        return true;
    }

    Flow runIf(const Stmt& st, TSymbol** ents)
    {
        bool valueAfter = false;
        const Flow f = runIfParts(st, ents, valueAfter);
        return valueAfter ? runStmt(st.valueAfter.front()) : f;
    }

    Flow runIfParts(const Stmt& st, TSymbol** ents, bool& valueAfter)
    {
        prologue(st);
        Nest nest(c.nesting);
        const TSymbol saved = c.current;
        // "then" stands on the condition's line
        const bool cond = std::trunc(condition(st, ents)) != 0;
        c.current = saved;
        IfFrame f{&saved, cond, st.block, false, !cond, base + st.lines, st.hasElse && !st.block};
        if (cond) {
            if (const Flow r = run(st.thenPart); r != Next) {
                if (r == Returned)
                    return Returned;
                if (r == Skipped)
                    return skippedOut(st, f, saved);
                const int landed = c.sympos;
                finishIf(f);
                if (r == Jump && c.sympos == landed && landed == jumpSym)
                    return Jump; // the if ended where the goto left the reader
                return goOn(st);
            }
        } else if (!st.valueAfter.empty() && c.steps < c.steplimit) {
            ++c.steps; // the return, skipped
            c.current = saved;
            c.skip = false;
            valueAfter = true;
            return Next;
        } else {
            c.skip = true;
            if (!skipPart(st.thenPart)) {
                c.pos = st.thenFrom;
                c.line = base + st.lines;
                c.getsymbol();
                if (!st.block)
                    c.statement();
                finishIf(f);
                return goOn(st);
            }
            c.current = saved;
        }
        c.skip = false;
        if (!st.hasElse)
            return Next;
        f.inElse = true;
        if (cond) {
            c.skip = true;
            f.skipped = true;
            if (!skipPart(st.elsePart)) {
                c.pos = st.elseFrom;
                c.line = base + st.elseLines;
                c.getsymbol();
                if (f.oneLineElse)
                    c.statement();
                finishIf(f);
                return goOn(st);
            }
            c.current = saved;
            c.skip = false;
            return Next;
        }
        f.skipped = false;
        const Flow r = run(st.elsePart);
        if (r == Handed) {
            finishIf(f);
            return goOn(st);
        }
        if (r == Skipped)
            c.skip = true; // the exit it met stands after the if
        return r;
    }

    // A part left by an exit or continue, its rest read skipping: the if ends as the reader
    // ends it, an else-part after it read skipping too.
    Flow skippedOut(const Stmt& st, IfFrame& f, const TSymbol& saved)
    {
        c.skip = true;
        if (!st.hasElse)
            return Skipped;
        f.inElse = true;
        f.skipped = true;
        if (!skipPart(st.elsePart)) {
            c.pos = st.elseFrom;
            c.line = base + st.elseLines;
            c.getsymbol();
            if (f.oneLineElse)
                c.statement();
            finishIf(f);
            return goOn(st);
        }
        c.current = saved;
        c.skip = true;
        return Skipped;
    }
};

// ---------------------------------------------------------------- loops outside compiled bodies

namespace {
struct LoopBody {
    Body body;
    Stmt st;
};
struct LoopBodies {
    uint64_t keywords = 0;
    std::unordered_map<int, std::shared_ptr<LoopBody>> byAt;
};
} // namespace

std::unique_ptr<TGridCalc::LoopPass> TGridCalc::compiledLoop(int at, int atLine)
{
    if (SDEBUG == 4 || at < 0 || at >= text.size())
        return nullptr;
    GscUnit& u = unit();
    auto all = std::static_pointer_cast<LoopBodies>(u.loopBodies);
    if (!all || all->keywords != keywordStamp) {
        all = std::make_shared<LoopBodies>();
        all->keywords = keywordStamp;
        u.loopBodies = all;
    }
    std::shared_ptr<LoopBody>& lb = all->byAt[at];
    if (!lb) {
        lb = std::make_shared<LoopBody>();
        SubRun::Builder bl{*this, u, lb->body, int(u.text.size())};
        Stmt& st = lb->st;
        st.from = st.at = at;
        if (!bl.statement(st, false) || st.kind != Stmt::Loop) {
            st = Stmt();
        } else {
            SubRun::placeNames(st.thenPart, TSymbolTable());
        }
    }
    if (lb->st.kind != Stmt::Loop || !lb->st.useBody)
        return nullptr;
    struct Own final : LoopPass {
        std::shared_ptr<LoopBody> keep; // the compiled body outlives a rebuild while it runs
        SubRun run;
        SubRun::Pass inner;
        Own(TGridCalc& c, std::shared_ptr<LoopBody> b, int base)
            : keep(std::move(b)), run{c, base, c.keywordStamp}, inner(run, keep->st)
        {
            at = inner.at;
            bodyAt = inner.bodyAt;
            bodyLine = inner.bodyLine;
        }
        Left pass() override { return inner.pass(); }
    };
    return std::make_unique<Own>(*this, lb, atLine);
}

// ---------------------------------------------------------------- running a body

bool TGridCalc::runSubBody(const TSymbol& fn, TSymbolTable& params, int bodyStart, int headerLines)
{
    if (depth >= depthlimit)
        error(QStringLiteral("エラー：呼び出しの入れ子が深すぎます"));
    struct Back {
        TGridCalc* c;
        QString text, symbol, prefix;
        int pos, sympos, line;
        TSymbolType symtype;
        TSymbolTable *locals, *outer;
        bool skip, exitflag, contflag, returning, ending, inloop;
        uint64_t epoch;
        ~Back()
        {
            c->text = std::move(text);
            c->pos = pos;
            c->sympos = sympos;
            c->line = line;
            c->symbol = std::move(symbol);
            c->symtype = symtype;
            c->locals = locals;
            c->outer = outer;
            // the caller's tables are back as they were (a table that grew meanwhile shows
            // by its size): what the caller's names were found as holds again
            c->scopeEpoch = epoch;
            // The call ends the exit or return that left its body.
            c->skip = skip;
            c->exitflag = exitflag;
            c->contflag = contflag;
            c->returning = returning;
            c->ending = ending;
            c->inloop = inloop;
            c->prefix = std::move(prefix);
            --c->depth;
        }
    } back{this,   std::move(text), std::move(symbol), prefix, pos,    sympos, line,
           symtype, locals,          outer,             skip,   exitflag, contflag, returning,
           ending,  inloop,          scopeEpoch};
    ++depth;
    // the caller's text and symbol were moved aside: nothing in the body reads them before
    // it reads its own
    text = fn.text;
    pos = 0;
    line = fn.top;
    // count the header's own line ends, then start at the body
    if (headerLines >= 0) {
        line += headerLines;
        pos = bodyStart;
    }
    while (pos < bodyStart) {
        const QChar ch = text.at(pos++);
        if (ch == QLatin1Char('\n'))
            ++line;
    }
    outer = locals;
    locals = &params;
    scopeChanged();
    inloop = false;
    returning = ending = false;
    skip = exitflag = contflag = false;
    if (SDEBUG != 4) {
        GscUnit& u = unit();
        std::shared_ptr<Body> body = std::static_pointer_cast<Body>(u.subBody);
        if (!body || body->keywords != keywordStamp) {
            body = SubRun::build(*this, u, bodyStart, params);
            u.subBody = body;
        }
        // the compiled body outlives a rebuild while it runs
        SubRun run{*this, line, keywordStamp, body.get()};
        if (run.runTop(body->top) != SubRun::Handed)
            return returning;
    } else {
        getsymbol();
    }
    while (!isend() && !returning) {
        if (symtype == symBlockEnd || symIs("sub"))
            break;
        statement();
    }
    return returning;
}
