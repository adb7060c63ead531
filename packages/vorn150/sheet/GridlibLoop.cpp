// Runs the passes of for and while loops from their compiled body. Plain assignments, one-line
// ifs and block ifs of plain assignments are computed on the variables' entries directly; the
// reader is put where reading the text would have left it whenever anything else is to run
// (another statement, an error, the window).
#include "Gridlib.h"
#include "GridlibCode.h"

#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

bool isNumber(TSymbolType t) { return t == symInteger || t == symDouble; }

using gscode::lineEndAt;
using gscode::wordIs;

[[gnu::always_inline]] inline double modulo(double l, double d)
{
    // fmod of whole numbers: below 2^53 the rounded quotient never reaches the next whole
    // number, so the remainder comes out exact, with the dividend's sign (a zero one too)
    // (truncated through integers: without SSE4.1 std::trunc is a long sequence)
    constexpr double kExact = 9007199254740992.0;
    if (std::fabs(l) < kExact && std::fabs(d) < kExact) {
        const double t = double(static_cast<long long>(l));
        const double r = t - double(static_cast<long long>(t / d)) * d;
        return r == 0 ? std::copysign(0.0, l) : r;
    }
    return std::fmod(std::trunc(l), d);
}

// The same by a whole divisor held with its reciprocal: a product in place of a division, put
// right by one step (below 2^52 the product is never off by more than one).
[[gnu::always_inline]] inline double moduloBy(double l, double k, double inv)
{
    const double a = std::fabs(l);
    if (!(a < 4503599627370496.0))
        return modulo(l, k);
    const double K = std::fabs(k);
    const double t = std::trunc(a);
    double r = t - std::trunc(t * inv) * K;
    if (r < 0)
        r += K;
    else if (r >= K)
        r -= K;
    return r == 0 ? std::copysign(0.0, l) : (l < 0 ? -r : r);
}

// Rounds half away from zero, as Util::round does (inlined: it runs on every integer division).
inline long long roundHalf(double x)
{
    const double v = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (std::isnan(v))
        return 0;
    if (v >= 9.2e18)
        return INT64_MAX;
    if (v <= -9.2e18)
        return INT64_MIN;
    return static_cast<long long>(v);
}

constexpr std::size_t kNumStack = 64;

// The type the expression's value has: operators make numbers afresh, signs and logic keep
// their operand's (a variable's would make it 0: the value is then not fresh, never compiled).
TSymbolType valueType(const GscExpr& x, int i)
{
    const GscNode& n = x.nodes[std::size_t(i)];
    switch (n.op) {
    case GscNode::Lit: return x.literals[std::size_t(n.ref)].type;
    case GscNode::Var: return 0;
    case GscNode::Neg:
    case GscNode::Not: return valueType(x, n.a);
    case GscNode::And:
    case GscNode::Or:
    case GscNode::Xor: return valueType(x, n.b);
    default: return symDouble;
    }
}

bool emitNum(const GscExpr& x, int i, std::vector<GscInstr>& out, std::size_t depth)
{
    if (depth >= kNumStack)
        return false;
    const GscNode& n = x.nodes[std::size_t(i)];
    GscInstr in;
    switch (n.op) {
    case GscNode::Lit: {
        const GscValue& v = x.literals[std::size_t(n.ref)];
        if (!isNumber(v.type))
            return false;
        in.op = GscInstr::Lit;
        in.k = v.value;
        out.push_back(in);
        return true;
    }
    case GscNode::Var:
        in.op = GscInstr::Var;
        in.ref = n.ref;
        out.push_back(in);
        return true;
    case GscNode::Neg:
    case GscNode::Not:
        if (!emitNum(x, n.a, out, depth))
            return false;
        in.op = n.op == GscNode::Neg ? GscInstr::Neg : GscInstr::Not;
        out.push_back(in);
        return true;
    case GscNode::Cat: return false;
    default: break;
    }
    if (n.op == GscNode::Again || n.again)
        return false; // the value a comment stands for is no number step
    static const GscInstr::Op plain[] = {
        GscInstr::Lit, GscInstr::Var, GscInstr::Neg, GscInstr::Add, GscInstr::Sub, GscInstr::Lit, GscInstr::Mul,
        GscInstr::Pow, GscInstr::Div, GscInstr::IDiv, GscInstr::Mod, GscInstr::Eq, GscInstr::Ne, GscInstr::Lt,
        GscInstr::Le, GscInstr::Gt, GscInstr::Ge, GscInstr::And, GscInstr::Or, GscInstr::Xor, GscInstr::Not,
    };
    static_assert(sizeof(plain) / sizeof(plain[0]) == GscNode::Not + 1);
    in.op = plain[n.op];
    // a variable on the left of such a step is read by the step itself
    const bool varLeft = x.nodes[std::size_t(n.a)].op == GscNode::Var;
    const bool litRight = x.nodes[std::size_t(n.b)].op == GscNode::Lit;
    if (varLeft && litRight)
        in.ref = x.nodes[std::size_t(n.a)].ref;
    else if (!emitNum(x, n.a, out, depth))
        return false;
    // a number on the right is held in the step; a divisor only when it cannot fail
    const GscNode& b = x.nodes[std::size_t(n.b)];
    if (b.op == GscNode::Lit && isNumber(x.literals[std::size_t(b.ref)].type)) {
        const double k = x.literals[std::size_t(b.ref)].value;
        switch (n.op) {
        case GscNode::Eq: in.op = GscInstr::EqK; break;
        case GscNode::Ne: in.op = GscInstr::NeK; break;
        case GscNode::Lt: in.op = GscInstr::LtK; break;
        case GscNode::Le: in.op = GscInstr::LeK; break;
        case GscNode::Gt: in.op = GscInstr::GtK; break;
        case GscNode::Ge: in.op = GscInstr::GeK; break;
        case GscNode::Add: in.op = GscInstr::AddK; break;
        case GscNode::Sub: in.op = GscInstr::SubK; break;
        case GscNode::Mul: in.op = GscInstr::MulK; break;
        case GscNode::Div:
            if (k != 0)
                in.op = GscInstr::DivK;
            break;
        case GscNode::IDiv:
            if (k != 0 && roundHalf(k) != 0)
                in.op = GscInstr::IDivK;
            break;
        case GscNode::Mod:
            if (roundHalf(k) != 0)
                in.op = GscInstr::ModK;
            break;
        default: break;
        }
        if (in.op >= GscInstr::EqK) {
            in.k = (n.op == GscNode::IDiv || n.op == GscNode::Mod) ? double(roundHalf(k)) : k;
            if (in.op == GscInstr::ModK)
                in.inv = 1.0 / std::fabs(in.k);
            out.push_back(in);
            return true;
        }
    }
    if (in.ref >= 0) { // no step takes the literal: the variable is read on its own after all
        GscInstr v;
        v.op = GscInstr::Var;
        v.ref = in.ref;
        out.push_back(v);
        in.ref = -1;
    }
    if (!emitNum(x, n.b, out, depth + 1))
        return false;
    out.push_back(in);
    return true;
}

void compileNum(GscExpr& x)
{
    x.numState = -1;
    x.numCode.clear();
    x.numType = valueType(x, x.root);
    if (isNumber(x.numType) && emitNum(x, x.root, x.numCode, 0))
        x.numState = 1;
    else
        x.numCode.clear();
}

inline bool compare(GscInstr::Op op, double a, double b)
{
    const bool unordered = std::isnan(a) || std::isnan(b);
    switch (op) {
    case GscInstr::Eq:
    case GscInstr::EqK: return !unordered && a == b;
    case GscInstr::Ne:
    case GscInstr::NeK: return unordered || a != b;
    case GscInstr::Lt:
    case GscInstr::LtK: return a < b;
    case GscInstr::Le:
    case GscInstr::LeK: return a <= b;
    case GscInstr::Gt:
    case GscInstr::GtK: return a > b;
    default: return a >= b;
    }
}

// The numbers' expression with the general evaluator's value; false where a variable holds
// anything but a number or a division would fail (the general evaluator or the reader does it).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// where the processor rounds in one instruction, truncating is no longer the long way round
__attribute__((target_clones("sse4.1", "default")))
#endif
bool runNum(const GscExpr& x, TSymbol* const* entries, double& out)
{
    // the top of the stack stays in a register; below it the values wait in st
    double st[kNumStack + 1];
    int n = 0;
    double top = 0;
    for (const GscInstr& in : x.numCode) {
        if (in.ref >= 0) { // a variable read first: alone, or as the left operand of a step
            const TSymbol* e = entries[in.ref];
            if (!isNumber(e->valtype))
                return false;
            st[n++] = top;
            top = e->value;
        }
        switch (in.op) {
        case GscInstr::Lit:
            st[n++] = top;
            top = in.k;
            break;
        case GscInstr::Var: break;
        case GscInstr::Neg: top *= -1; break;
        case GscInstr::Not: top = top == 0 ? 1 : 0; break;
        case GscInstr::And: top = (st[--n] != 0 && top != 0) ? 1 : 0; break;
        case GscInstr::Or: top = (st[--n] != 0 || top != 0) ? 1 : 0; break;
        case GscInstr::Xor: top = (st[--n] != 0 && top != 0) ? 0 : 1; break;
        case GscInstr::Eq:
        case GscInstr::Ne:
        case GscInstr::Lt:
        case GscInstr::Le:
        case GscInstr::Gt:
        case GscInstr::Ge: --n; top = compare(in.op, st[n], top) ? 1 : 0; break;
        case GscInstr::EqK:
        case GscInstr::NeK:
        case GscInstr::LtK:
        case GscInstr::LeK:
        case GscInstr::GtK:
        case GscInstr::GeK: top = compare(in.op, top, in.k) ? 1 : 0; break;
        case GscInstr::Add: top = st[--n] + top; break;
        case GscInstr::Sub: top = st[--n] - top; break;
        case GscInstr::Mul: top = st[--n] * top; break;
        case GscInstr::Pow: top = std::pow(st[--n], top); break;
        case GscInstr::Div:
            if (top == 0)
                return false;
            top = st[--n] / top;
            break;
        case GscInstr::IDiv: {
            const long long d = roundHalf(top);
            if (top == 0 || d == 0)
                return false;
            top = std::trunc(double(roundHalf(st[--n])) / double(d));
            break;
        }
        case GscInstr::Mod: {
            const long long d = roundHalf(top);
            if (d == 0)
                return false;
            top = modulo(st[--n], double(d));
            break;
        }
        case GscInstr::AddK: top += in.k; break;
        case GscInstr::SubK: top -= in.k; break;
        case GscInstr::MulK: top *= in.k; break;
        case GscInstr::DivK: top /= in.k; break;
        case GscInstr::IDivK: top = std::trunc(double(roundHalf(top)) / in.k); break;
        case GscInstr::ModK: top = moduloBy(top, in.k, in.inv); break;
        }
    }
    out = top;
    return true;
}

// One step's compiled parts bound to the entries they read in this run.
struct Bound {
    bool ok = false;
    GscExpr* x = nullptr;
    TSymbol* target = nullptr;
    TSymbol* last = nullptr; // the entry the reader is left on
    std::size_t at = 0;      // its entries in the run's list
};

struct StepRun {
    Bound main; // the assignment, or the if's then-part
    std::vector<Bound> thenPart, elsePart; // a block if's assignments
    bool condOk = false;
    GscExpr* cond = nullptr;
    std::size_t condAt = 0;
};

struct PureGuard {
    bool& flag;
    explicit PureGuard(bool& f) : flag(f) { flag = true; }
    ~PureGuard() { flag = false; }
};

} // namespace

bool gscNumbers(GscExpr& x, TSymbol* const* entries, double& out)
{
    if (!x.calls.empty() || !x.chains.empty())
        return false;
    if (x.numState == 0)
        compileNum(x);
    return x.numState > 0 && runNum(x, entries, out);
}

GscLoop* TGridCalc::loopFor(int at, bool isWhile)
{
    if (at < 0 || at >= text.size())
        return nullptr;
    GscLoop& l = unit().loopAt(at * 2 + int(isWhile));
    if (!l.built || l.keywords != keywordStamp) {
        l = GscLoop();
        if (!isWhile) {
            buildLoop(l, at, "next");
        } else if (!lineEndAt(text, at) && condReads(at)) {
            buildLoop(l, compiledExprAt(at)->endPos, "wend");
            l.cond = at;
            l.maxNest = std::max(l.maxNest, compiledExprAt(at)->nest);
        }
        l.built = true;
        l.keywords = keywordStamp;
    }
    return l.ok ? &l : nullptr;
}

GscLoop* TGridCalc::doLoopFor(int doAt)
{
    if (doAt < 0 || doAt >= text.size())
        return nullptr;
    // kept apart from the for and while loops' keys, which are never negative
    GscLoop& l = unit().loopAt(-1 - doAt);
    if (!l.built || l.keywords != keywordStamp) {
        l = GscLoop();
        l.isDo = true;
        GscUnit& u = unit();
        const int n = int(text.size());
        // "while" or "until" right after "do" or "loop", read as the reader's symIs reads it
        auto condWord = [&](int at) -> int8_t {
            if (at >= n)
                return 0;
            const GscToken& t = u.tokenAt(at);
            if (t.kind != GscToken::Name)
                return 0;
            const TSymbolType k = keywordOf(this, t);
            if (k == TSymbolType(-1) || k == 0 || gettype(k) != stOperator)
                return 0;
            return wordIs(t, "while") ? 1 : wordIs(t, "until") ? 2 : 0;
        };
        // a condition the passes compute: on the word's line, read as reading the text reads it
        auto condAt = [&](int at) { return at < n && !lineEndAt(text, at) && condReads(at) ? at : -1; };
        // the condition after "loop" may end the text, where no text literal ends it (an empty
        // one last is the text's end to the reader)
        auto bottomAt = [&](int at) {
            if (at >= n || lineEndAt(text, at) || !condReadsToEnd(at))
                return -1;
            const int end = compiledExprAt(at)->endPos;
            if (end < n)
                return at;
            int last = at;
            for (int p = at; p < end; p = u.tokenAt(p).end)
                last = p;
            return u.tokenAt(last).kind == GscToken::String ? -1 : at;
        };
        // the symbol the reader reads next from at, over line ends (counted in lines)
        auto symbolFrom = [&](int at, int& lines) {
            while (at < n && u.tokenAt(at).kind == GscToken::LineEnd) {
                at = u.tokenAt(at).end;
                ++lines;
            }
            return at;
        };
        bool fits = true;
        int body = u.tokenAt(doAt).end;
        int bodyLines = 0; // line ends between the do and where the body is read from
        // "do" and "loop" read the word and its condition from later lines too
        int w = symbolFrom(body, bodyLines);
        if ((l.doTop = condWord(w))) {
            l.cond = condAt(symbolFrom(u.tokenAt(w).end, bodyLines));
            if (l.cond < 0) {
                fits = false;
            } else {
                body = compiledExprAt(l.cond)->endPos;
                l.maxNest = std::max(l.maxNest, compiledExprAt(l.cond)->nest);
            }
        } else {
            bodyLines = 0;
        }
        if (fits && buildLoop(l, body, "loop")) {
            // the steps' lines count from the do's
            for (GscStep& st : l.steps) {
                st.fromLines += bodyLines;
                st.lines += bodyLines;
            }
            l.nextFromLines += bodyLines;
            l.nextLines += bodyLines;
        }
        if (fits && l.ok && l.closed) {
            int lines = 0;
            const int nx = symbolFrom(u.tokenAt(l.nextAt).end, lines);
            if ((l.doBottom = condWord(nx))) {
                l.bottomCond = bottomAt(symbolFrom(u.tokenAt(nx).end, lines));
                if (l.bottomCond >= 0)
                    l.maxNest = std::max(l.maxNest, compiledExprAt(l.bottomCond)->nest);
            }
        }
        if (!fits)
            l.ok = false;
        l.built = true;
        l.keywords = keywordStamp;
    }
    return l.ok ? &l : nullptr;
}

// Whether the compiled expression at this position is what reading its first symbol leads to.
bool TGridCalc::condReads(int at) { return condReadsToEnd(at) && compiledExprAt(at)->endPos < text.size(); }

bool TGridCalc::condReadsToEnd(int at)
{
    GscExpr* cx = compiledExprAt(at);
    if (!cx)
        return false;
    const GscToken& c0 = unit().tokenAt(at);
    TSymbolType first = 0;
    switch (c0.kind) {
    case GscToken::Name: {
        const TSymbolType k = keywordOf(this, c0);
        if (k == TSymbolType(-1))
            return false;
        first = k ? k : c0.type;
        break;
    }
    case GscToken::Number:
    case GscToken::String: first = c0.type; break;
    case GscToken::TrueName:
    case GscToken::FalseName: first = stNumber; break;
    default: return false;
    }
    return first == cx->firstType && c0.end == cx->firstEnd;
}

bool TGridCalc::buildLoop(GscLoop& loop, int body, const char* closing)
{
    GscUnit& u = unit();
    const int n = int(text.size());
    int from = body;
    int lines = 0;
    bool computed = false;
    // "//": the reader's getsymbol passes over the rest of the line (text read as const: a
    // copy made here would no longer be the text labels were made in)
    auto commentAt = [&](int p) {
        const GscToken& c = u.tokenAt(p);
        return c.kind == GscToken::Slash && c.end < n && std::as_const(text).at(c.end) == QLatin1Char('/');
    };
    // where the reader's nextline stops
    auto lineRest = [&](int e) {
        while (e < n && !lineEndAt(text, e)) {
            const int before = e;
            e = u.tokenAt(e).end;
            if (e == before)
                ++e;
        }
        return e;
    };
    auto isOp = [&](const GscToken& t, const char* w) {
        if (!wordIs(t, w))
            return false;
        const TSymbolType k = keywordOf(this, t);
        return k != TSymbolType(-1) && k != 0 && gettype(k) == stOperator;
    };
    // "if condition then": its "then", with the condition read as reading the text reads it
    auto thenOf = [&](GscStep& st, const GscToken& t) -> const GscToken* {
        if (lineEndAt(text, t.end) || t.end >= n)
            return nullptr;
        st.cond = t.end;
        if (!condReads(st.cond))
            return nullptr;
        const GscToken& th = u.tokenAt(compiledExprAt(st.cond)->endPos);
        return isOp(th, "then") && th.end < n ? &th : nullptr;
    };
    auto ifStep = [&](GscStep& st, const GscToken& t) {
        const GscToken* thp = thenOf(st, t);
        if (!thp || lineEndAt(text, thp->end))
            return false;
        const GscToken& th = *thp;
        GscExpr* cx = compiledExprAt(st.cond);
        st.then = th.end;
        const GscToken& s0 = u.tokenAt(st.then);
        // "then exit", "then exit sub", "then continue": passed over while the condition fails;
        // where it holds the if is run by what goes on with the pass
        const bool flow = isOp(s0, "exit") || isOp(s0, "continue");
        if (flow) {
            st.end = s0.end;
            if (wordIs(s0, "exit")) {
                int nx = s0.end;
                while (nx < n && u.tokenAt(nx).kind == GscToken::LineEnd)
                    nx = u.tokenAt(nx).end;
                if (nx < n && isOp(u.tokenAt(nx), "sub")) {
                    if (nx != s0.end && lineEndAt(text, s0.end))
                        return false; // "sub" on a later line is still read by the exit
                    st.end = u.tokenAt(nx).end;
                }
            }
            if (st.end >= n)
                return false;
        } else {
            if (s0.kind != GscToken::Name || s0.type != stName || keywordOf(this, s0) != 0)
                return false;
            GscSkip* k = skipFor(st.then);
            if (!k->ok || k->nameEnd != s0.end)
                return false;
            st.end = k->endPos;
            loop.maxNest = std::max(loop.maxNest, k->nest + 1); // the then-part stands one deeper
        }
        // an else after it belongs to the if: left to the reader
        int i = st.end;
        while (i < n && u.tokenAt(i).kind == GscToken::LineEnd)
            i = u.tokenAt(i).end;
        if (i < n && wordIs(u.tokenAt(i), "else"))
            return false;
        loop.maxNest = std::max(loop.maxNest, cx->nest);
        if (flow) {
            st.kind = GscStep::Leave;
            return true;
        }
        GscAssign* a = assignFor(st.then);
        if (a->ok)
            if (GscExpr* x = compiledExprAt(a->exprStart))
                loop.maxNest = std::max(loop.maxNest, x->nest + 1);
        return true;
    };
    // "if cond then", its then-part, an optional "else" part, "end": plain assignments alone
    auto blockStep = [&](GscStep& st, const GscToken& t) {
        const GscToken* thp = thenOf(st, t);
        if (!thp || !lineEndAt(text, thp->end))
            return false;
        const GscToken& th = *thp;
        GscExpr* cx = compiledExprAt(st.cond);
        int nest = cx->nest;
        int p = th.end;
        // assignments up to a word closing the part; where that word stands
        auto part = [&](std::vector<int>& ats, std::vector<int>& ends, bool inElse, int& term) {
            for (;;) {
                while (p < n && u.tokenAt(p).kind == GscToken::LineEnd)
                    p = u.tokenAt(p).end;
                if (p >= n || ats.size() >= 64)
                    return false;
                const GscToken& a0 = u.tokenAt(p);
                if (a0.kind != GscToken::Name)
                    return false;
                const TSymbolType k = keywordOf(this, a0);
                if (k == TSymbolType(-1))
                    return false;
                if (k != 0) {
                    if (!(isOp(a0, "end") || (!inElse && isOp(a0, "else"))))
                        return false;
                    term = p;
                    return !ats.empty();
                }
                if (a0.type != stName)
                    return false;
                GscAssign* a = assignFor(p);
                if (!a->ok || a->nameEnd != a0.end)
                    return false;
                GscExpr* x = compiledExprAt(a->exprStart);
                if (!x)
                    return false;
                ats.push_back(p);
                ends.push_back(x->endPos);
                nest = std::max(nest, x->nest);
                p = x->endPos;
            }
        };
        st.thenAts.clear(), st.thenEnds.clear(), st.elseAts.clear(), st.elseEnds.clear();
        int term = 0;
        if (!part(st.thenAts, st.thenEnds, false, term))
            return false;
        if (wordIs(u.tokenAt(term), "else")) {
            if (!lineEndAt(text, u.tokenAt(term).end))
                return false;
            p = u.tokenAt(term).end;
            if (!part(st.elseAts, st.elseEnds, true, term))
                return false;
        }
        st.end = u.tokenAt(term).end;
        // the symbol read after "end": nothing that acts when read, and no else of this if
        int i = st.end;
        while (i < n && u.tokenAt(i).kind == GscToken::LineEnd)
            i = u.tokenAt(i).end;
        if (i >= n)
            return false;
        const GscToken& after = u.tokenAt(i);
        if (wordIs(after, "else") || after.kind == GscToken::Hash || after.kind == GscToken::BadNumber
            || after.kind == GscToken::Slash || (after.type == stDelimiter && after.sym == QLatin1String("$[")))
            return false;
        // the parts' statements stand one deeper than the loop's own
        loop.maxNest = std::max(loop.maxNest, nest + 2);
        return true;
    };
    // a value read on from a later line ("x =" ending its line): the statements after it stand lower
    auto linesIn = [&](int p, int e) {
        int k = 0;
        for (; p < e; p = u.tokenAt(p).end)
            if (u.tokenAt(p).kind == GscToken::LineEnd)
                ++k;
        return k;
    };
    // where "x =" with its value on a later line ends (-1: not that form, or the value not known)
    auto valueLaterEnd = [&](int at) {
        const GscToken& nm = u.tokenAt(at);
        if (nm.end >= n)
            return -1;
        const GscToken& eq = u.tokenAt(nm.end);
        if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= n
            || u.tokenAt(eq.end).kind != GscToken::LineEnd)
            return -1;
        int p = eq.end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n || u.tokenAt(p).kind == GscToken::Slash)
            return -1;
        const GscExpr* x = compiledExprAt(p);
        return x && x->endPos < n ? x->endPos : -1;
    };
    for (;;) {
        if (from >= n || loop.steps.size() >= 1024)
            break;
        GscStep st;
        st.from = from;
        st.fromLines = lines;
        int at = from;
        const GscToken* t = &u.tokenAt(at);
        while (t->kind == GscToken::LineEnd) {
            ++lines;
            at = t->end;
            if (at >= n)
                break;
            t = &u.tokenAt(at);
        }
        if (at >= n)
            break;
        // an empty text literal ending the text ends a pass as the text's end does: such
        // passes are left to the compiled body
        if (t->sym.isEmpty() && t->end >= n)
            break;
        st.at = at;
        st.lines = lines;
        if (commentAt(at)) {
            // a comment is read as an empty operand: the expression goes on with the symbol
            // after it unless that is another comment or a name no operator is written as
            const int e = lineRest(t->end);
            int nx = e;
            while (nx < n && u.tokenAt(nx).kind == GscToken::LineEnd)
                nx = u.tokenAt(nx).end;
            if (nx >= n)
                break; // a comment ending the text is its end, as the reader reads it
            {
                const GscToken& f = u.tokenAt(nx);
                if (commentAt(nx)
                    || (f.kind == GscToken::Name && !wordIs(f, "and") && !wordIs(f, "or") && !wordIs(f, "xor")
                        && !wordIs(f, "mod"))) {
                    st.kind = GscStep::Quiet;
                    st.end = e;
                    loop.steps.push_back(st);
                    from = e;
                    continue;
                }
            }
        }
        if (t->kind == GscToken::Name) {
            const TSymbolType k = keywordOf(this, *t);
            if (k != 0 && k != TSymbolType(-1)) {
                if (gettype(k) == stOperator && wordIs(*t, closing)) {
                    loop.closed = true;
                    loop.nextFrom = from;
                    loop.nextFromLines = st.fromLines;
                    loop.nextAt = at;
                    loop.nextLines = lines;
                    break;
                }
                if ((k == symCommand || k == symBlockEnd) && wordIs(*t, "rem")) {
                    // the rest of its line passed over as the reader's nextline passes it
                    const int e = lineRest(t->end);
                    if (e < n) {
                        st.kind = GscStep::Quiet;
                        st.end = e;
                        loop.steps.push_back(st);
                        from = e;
                        continue;
                    }
                }
                if ((k == symCommand || k == symBlockEnd) && wordIs(*t, "if") && ifStep(st, *t)) {
                    if (st.kind != GscStep::Leave)
                        st.kind = GscStep::If;
                    computed = true;
                    loop.steps.push_back(st);
                    lines += linesIn(at, st.end);
                    from = st.end;
                    continue;
                }
                if ((k == symCommand || k == symBlockEnd) && wordIs(*t, "if") && blockStep(st, *t)) {
                    st.kind = GscStep::Block;
                    computed = true;
                    loop.steps.push_back(st);
                    // the line ends inside it count for the statements after it
                    for (int p = at; p < st.end; p = u.tokenAt(p).end)
                        if (u.tokenAt(p).kind == GscToken::LineEnd)
                            ++lines;
                    from = st.end;
                    continue;
                }
            } else if (k == 0 && t->type == stName) {
                GscAssign* a = assignFor(at);
                if (a->ok && a->nameEnd == t->end) {
                    if (GscExpr* x = compiledExprAt(a->exprStart)) {
                        st.kind = GscStep::Assign;
                        st.end = x->endPos;
                        loop.maxNest = std::max(loop.maxNest, x->nest);
                        computed = true;
                        loop.steps.push_back(st);
                        lines += linesIn(at, st.end);
                        from = st.end;
                        continue;
                    }
                    // with calls in it: the reader runs it, and where it ends is known
                    GscSkip* s = skipFor(at);
                    if (s->ok && s->nameEnd == t->end) {
                        st.end = s->endPos;
                        loop.steps.push_back(st);
                        lines += linesIn(at, st.end);
                        from = st.end;
                        continue;
                    }
                }
                // "x =" ending its line, the value on a later one: the reader runs it, and the
                // pass goes on compiled where it lands on the statement after it
                if (const int e = valueLaterEnd(at); e > at) {
                    st.end = e;
                    loop.steps.push_back(st);
                    lines += linesIn(at, st.end);
                    from = st.end;
                    continue;
                }
            }
        }
        // anything else is run by the reader, and the rest of the pass after it
        loop.steps.push_back(st);
        break;
    }
    // a body cut short ends in a statement the reader runs, with the rest of the pass
    loop.ok = computed
        && (loop.closed || (!loop.steps.empty() && loop.steps.back().kind == GscStep::Other && loop.steps.back().end < 0));
    return loop.ok;
}

bool TGridCalc::fastPasses(GscLoop& loop, const QString* var, const QString* folded, double endv, double stepv,
                           int& passes, int limitPasses, int top, int topLine)
{
    // the body's statements stand one deeper than the loop's own
    if (SDEBUG == 4 || nesting + 1 + loop.maxNest > kNestLimit)
        return false;
    const uint64_t stamp = keywordStamp;
    TSymbol* v = nullptr;
    std::vector<StepRun> runs(loop.steps.size());
    StepRun head; // a while loop's condition, or a do loop's at its top
    StepRun tail; // a do loop's after its "loop"
    std::vector<TSymbol*> ents;

    // binds every step, as the compiled assignment and expression bind theirs
    auto bindAssign = [&](int at, Bound& b) {
        b = Bound();
        GscAssign* a = assignFor(at);
        if (!a->ok)
            return;
        TSymbol* e = bindName(a->target);
        if (!e)
            return;
        const TSymbolType T = e->valtype;
        if (T == symCellInfo || T == symStrings || T == symItem)
            return;
        GscExpr* x = compiledExprAt(a->exprStart);
        if (!x)
            return;
        const std::size_t off = ents.size();
        ents.resize(off + x->names.size());
        if (!bindNames(*x, ents.data() + off))
            return;
        if (x->numState == 0)
            compileNum(*x);
        b.ok = true;
        b.x = x;
        b.target = e;
        b.at = off;
        b.last = x->names.empty() ? e : ents[off + x->names.size() - 1];
    };
    auto bindCond = [&](int at, StepRun& r) {
        GscExpr* cx = compiledExprAt(at);
        if (!cx)
            return;
        const std::size_t off = ents.size();
        ents.resize(off + cx->names.size());
        if (cx->numState == 0)
            compileNum(*cx);
        if (bindNames(*cx, ents.data() + off)) {
            r.condOk = true;
            r.cond = cx;
            r.condAt = off;
        }
    };
    auto bindAll = [&]() {
        ents.clear();
        v = var ? getvarFolded(*var, *folded, -1) : nullptr;
        head = StepRun();
        tail = StepRun();
        if (!var && loop.cond >= 0)
            bindCond(loop.cond, head);
        if (loop.bottomCond >= 0)
            bindCond(loop.bottomCond, tail);
        for (std::size_t j = 0; j < loop.steps.size(); ++j) {
            const GscStep& st = loop.steps[j];
            StepRun& r = runs[j];
            r = StepRun();
            if (st.kind == GscStep::Assign) {
                bindAssign(st.at, r.main);
            } else if (st.kind == GscStep::If) {
                bindCond(st.cond, r);
                bindAssign(st.then, r.main);
                if (r.main.ok && r.main.x->endPos != st.end)
                    r.main.ok = false;
            } else if (st.kind == GscStep::Leave) {
                bindCond(st.cond, r);
            } else if (st.kind == GscStep::Block) {
                bindCond(st.cond, r);
                // a part is run only when each of its assignments is bound where it was read
                auto bindPart = [&](const std::vector<int>& ats, const std::vector<int>& ends, std::vector<Bound>& out) {
                    out.resize(ats.size());
                    for (std::size_t i = 0; i < ats.size(); ++i) {
                        bindAssign(ats[i], out[i]);
                        if (!out[i].ok || out[i].x->endPos != ends[i])
                            r.condOk = false;
                    }
                };
                bindPart(st.thenAts, st.thenEnds, r.thenPart);
                bindPart(st.elseAts, st.elseEnds, r.elsePart);
            }
        }
        return !var || v != nullptr;
    };
    if (!bindAll())
        return false;

    // What the steps computed here leave in the reader's hands, put there when it reads on.
    bool ran = false, held = false; // the context and entry left / the value held
    TSymbolType lastType = 0;
    double lastValue = 0;
    QString lastText;
    TSymbol* lastTarget = nullptr;
    TSymbol* lastResolved = nullptr;
    auto settle = [&](int from, int fromLines) {
        if (ran) {
            ownContext();
            resolved = lastResolved;
        }
        if (held) {
            TSymbol r;
            r.type = lastType;
            r.value = lastValue;
            r.text = lastText;
            if (lastTarget)
                r.name = lastTarget->name;
            current = std::move(r);
        }
        ran = held = false;
        pos = from;
        line = topLine + fromLines;
        getsymbol();
    };
    auto assignGeneral = [&](const Bound& b) {
        TSymbol* const* E = ents.data() + b.at;
        TSymbol* e = b.target;
        {
            GscValue w;
            try {
                PureGuard pure(pureEval);
                w = evalNode(*b.x, b.x->root, E, b.x->literals.data());
            } catch (const GscPureFail&) {
                return false;
            }
            const TSymbolType T = e->valtype;
            if (!((w.type == T && T != 0) || (isNumber(w.type) && isNumber(T))))
                return false; // the reader says why
            e->text = w.text;
            e->value = w.value;
            lastType = w.type;
            lastValue = w.value;
            lastText = std::move(w.text);
        }
        e->owner = nullptr;
        e->object = nullptr;
        e->grid = nullptr;
        e->index = -1;
        e->left = e->top = e->right = e->bottom = 0;
        lastTarget = e;
        lastResolved = b.last;
        ran = held = true;
        return true;
    };
    // the common case inline: numbers into a number variable
    auto assign = [&](const Bound& b) __attribute__((always_inline)) {
        TSymbol* e = b.target;
        double r;
        if (!(b.x->numState > 0 && isNumber(e->valtype) && runNum(*b.x, ents.data() + b.at, r)))
            return assignGeneral(b);
        if (!e->text.isNull())
            e->text = QString();
        e->value = r;
        e->owner = nullptr;
        e->object = nullptr;
        e->grid = nullptr;
        e->index = -1;
        e->left = e->top = e->right = e->bottom = 0;
        lastType = b.x->numType;
        lastValue = r;
        if (!lastText.isNull())
            lastText = QString();
        lastTarget = e;
        lastResolved = b.last;
        ran = held = true;
        return true;
    };
    auto condition = [&](const StepRun& r, double& c) {
        TSymbol* const* E = ents.data() + r.condAt;
        if (r.cond->numState > 0 && runNum(*r.cond, E, c))
            return true;
        try {
            PureGuard pure(pureEval);
            c = evalNode(*r.cond, r.cond->root, E, r.cond->literals.data()).value;
        } catch (const GscPureFail&) {
            return false;
        }
        return true;
    };

    // a loop's condition read with the value it leaves; false: the reader reads it
    auto holds = [&](const StepRun& cr, bool until) {
        if (!cr.condOk)
            return false;
        const GscExpr& x = *cr.cond;
        TSymbol* const* E = ents.data() + cr.condAt;
        // until: the loop goes on while the value is 0, as the reader's test leaves it
        auto goesOn = [until](double c) { return until ? !(c != 0) : c != 0; };
        double c;
        if (x.numState > 0 && runNum(x, E, c)) {
            if (!goesOn(c))
                return false; // the loop ends: the reader reads the condition again, and the closing pass
            lastType = x.numType;
            lastValue = c;
            if (!lastText.isNull())
                lastText = QString();
        } else {
            GscValue w;
            try {
                PureGuard pure(pureEval);
                w = evalNode(x, x.root, E, x.literals.data());
            } catch (const GscPureFail&) {
                return false;
            }
            if (!goesOn(w.value))
                return false;
            lastType = w.type;
            lastValue = w.value;
            lastText = std::move(w.text);
        }
        if (!x.names.empty()) {
            ran = true;
            lastResolved = E[x.names.size() - 1];
        }
        held = true;
        lastTarget = nullptr;
        return true;
    };

    // A block if: its condition, the part it takes, and the part it reads skipping. A part that
    // cannot be computed here is taken back, and the reader runs the whole if.
    struct Undo {
        TSymbol* e;
        QString text;
        double value;
        TGridCalc* owner;
        void* object;
        TCalcGrid* grid;
        int index, left, top, right, bottom;
    };
    std::vector<Undo> undo;
    auto block = [&](const GscStep& st, const StepRun& r) {
        double c = 0;
        if (!condition(r, c))
            return false;
        const bool taken = !(c > -1.0 && c < 1.0);
        // what the reader holds as the if starts: a part read skipping puts it back
        const bool heldS = held, ranS = ran;
        const TSymbolType typeS = lastType;
        const double valueS = lastValue;
        const QString textS = lastText;
        TSymbol* const targetS = lastTarget;
        TSymbol* const resolvedS = lastResolved;
        auto skipped = [&]() {
            ran = true;
            lastResolved = nullptr;
            held = heldS;
            lastType = typeS;
            lastValue = valueS;
            lastText = textS;
            lastTarget = targetS;
        };
        auto runPart = [&](const std::vector<Bound>& part) {
            for (const Bound& b : part) {
                TSymbol* e = b.target;
                // the last one writes nothing when it fails: nothing after it to take back
                if (&b != &part.back())
                    undo.push_back({e, e->text, e->value, e->owner, e->object, e->grid, e->index, e->left, e->top,
                                    e->right, e->bottom});
                if (!assign(b))
                    return false;
            }
            return true;
        };
        undo.clear();
        bool ok;
        if (taken) {
            ok = runPart(r.thenPart);
            if (ok && !r.elsePart.empty())
                skipped();
        } else {
            skipped();
            ok = runPart(r.elsePart);
        }
        if (ok)
            return true;
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            TSymbol* e = it->e;
            e->text = std::move(it->text);
            e->value = it->value;
            e->owner = it->owner;
            e->object = it->object;
            e->grid = it->grid;
            e->index = it->index;
            e->left = it->left;
            e->top = it->top;
            e->right = it->right;
            e->bottom = it->bottom;
        }
        held = heldS;
        ran = ranS;
        lastType = typeS;
        lastValue = valueS;
        lastText = textS;
        lastTarget = targetS;
        lastResolved = resolvedS;
        return false;
    };

    const std::size_t count = loop.steps.size();
    for (;;) {
        if (var ? ((stepv > 0 && v->value > endv) || (stepv < 0 && v->value < endv))
                : (!loop.isDo || loop.doTop) && !holds(head, loop.doTop == 2)) {
            settle(top, 0);
            return false;
        }
        for (std::size_t j = 0; j < count; ++j) {
            const GscStep& st = loop.steps[j];
            const StepRun& r = runs[j];
            if (st.kind == GscStep::Assign) {
                if (r.main.ok && steps < steplimit && assign(r.main)) {
                    ++steps;
                    continue;
                }
            } else if (st.kind == GscStep::If && r.condOk && steps + 2 <= steplimit) {
                double c = 0;
                if (condition(r, c)) {
                    if (c > -1.0 && c < 1.0) { // trunc(c) == 0
                        // the then-part is read skipping: the value stays, nothing is left resolved
                        lastResolved = nullptr;
                        ran = true;
                        steps += 2;
                        continue;
                    }
                    if (r.main.ok && assign(r.main)) {
                        steps += 2;
                        continue;
                    }
                }
            } else if (st.kind == GscStep::Block && r.condOk
                       && steps + 1 + int(st.thenAts.size() + st.elseAts.size()) <= steplimit) {
                if (block(st, r)) {
                    steps += 1 + int(st.thenAts.size() + st.elseAts.size());
                    continue;
                }
            } else if (st.kind == GscStep::Quiet) {
                if (steps < steplimit) {
                    ++steps;
                    continue;
                }
            } else if (st.kind == GscStep::Leave && r.condOk && steps + 2 <= steplimit) {
                double c = 0;
                if (condition(r, c) && c > -1.0 && c < 1.0) {
                    // exit or continue read skipping leaves what the condition left
                    const GscExpr& x = *r.cond;
                    if (!x.names.empty()) {
                        const int ln = gscode::lastNameNode(x);
                        ran = true;
                        lastResolved = ln >= 0 ? ents[r.condAt + std::size_t(x.nodes[std::size_t(ln)].ref)] : nullptr;
                    }
                    steps += 2;
                    continue;
                }
            }
            // the reader runs this statement
            settle(st.from, st.fromLines);
            // a compiled body runs it and the rest of the pass itself (a loop read by the reader
            // runs it too)
            if (passesHandFlow)
                return true;
            statement();
            if (exitflag || contflag || skip || returning || ending || keywordStamp != stamp || st.end < 0)
                return true;
            const bool last = j + 1 == count;
            if (last && !loop.closed)
                return true;
            const int nextAt = last ? loop.nextAt : loop.steps[j + 1].at;
            const int nextLines = last ? loop.nextLines : loop.steps[j + 1].lines;
            if (sympos != nextAt || line != topLine + nextLines || !bindAll())
                return true;
        }
        // at loop: the reader reads on from there where the loop ends or anything else is due
        if (loop.isDo) {
            if (steps >= steplimit || ((loopPasses + 1) & 0xFF) == 0 || stopRequest || passes + 1 > limitPasses
                || (loop.doBottom && !holds(tail, loop.doBottom == 2))) {
                settle(loop.nextFrom, loop.nextFromLines);
                return true;
            }
            ++steps;
            ++loopPasses;
            ++passes;
            continue;
        }
        // at next (or wend)
        if (var)
            v->value += stepv;
        if (steps >= steplimit || ((loopPasses + 1) & 0xFF) == 0 || stopRequest) {
            settle(loop.nextFrom, loop.nextFromLines);
            loopPass();
            if (keywordStamp != stamp || !bindAll()) {
                if (++passes > limitPasses)
                    error(QStringLiteral("エラー：ループ回数上限を超えました"));
                settle(top, 0);
                return false;
            }
        } else {
            ++steps;
            ++loopPasses;
        }
        if (++passes > limitPasses) {
            settle(loop.nextFrom, loop.nextFromLines);
            error(QStringLiteral("エラー：ループ回数上限を超えました"));
        }
    }
}
