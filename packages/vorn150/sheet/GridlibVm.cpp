// Runs compiled expressions and assignments with exactly the effects of reading them.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {
// nothing but blanks before `at` on its line
bool firstOnItsLine(const QString& text, int at)
{
    for (int a = at; a > 0;) {
        const QChar ch = text.at(--a);
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            return true;
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t'))
            return false;
    }
    return true;
}

// a sign and, past blanks, another: the least a sign after a sign needs, looked for once in
// the text before any token is read
bool signsMeetIn(const QString& text)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    auto isSign = [](char16_t ch) { return ch == u'-' || ch == u'+'; };
    for (; p < end; ++p) {
        if (!isSign(*p))
            continue;
        const char16_t* q = p + 1;
        while (q < end && *q != u'\r' && *q != u'\n' && QChar(*q).isSpace())
            ++q;
        if (q < end && isSign(*q))
            return true;
    }
    return false;
}

bool isNumber(TSymbolType t) { return t == symInteger || t == symDouble; }

// fmod(trunc(l), d) for a whole divisor, as loop passes compute it (GridlibLoop.cpp): below 2^53
// the remainder of whole numbers comes out exact through integers, with the dividend's sign (a
// zero one too), without the library's long division
[[gnu::always_inline]] inline double wholeModulo(double l, double d)
{
    constexpr double kExact = 9007199254740992.0;
    if (std::fabs(l) < kExact && std::fabs(d) < kExact) {
        const double t = double(static_cast<long long>(l));
        const double r = t - double(static_cast<long long>(t / d)) * d;
        return r == 0 ? std::copysign(0.0, l) : r;
    }
    return std::fmod(std::trunc(l), d);
}

double toDoubleV(const GscValue& v)
{
    if (isNumber(v.type))
        return v.value;
    if (v.type == symString)
        return Utild::datof(v.text);
    return 0;
}

long long toIntV(const GscValue& v)
{
    if (isNumber(v.type))
        return Util::round(v.value);
    if (v.type == symString) {
        const double d = std::trunc(Utild::datof(v.text));
        return std::fabs(d) < 9e18 ? static_cast<long long>(d) : 0;
    }
    return 0;
}

} // namespace

bool gscZeroDivisor(GscNode::Op op, const GscValue& R)
{
    if (op == GscNode::Div)
        return R.value == 0;
    if (op == GscNode::IDiv)
        return R.value == 0 || toIntV(R) == 0;
    return Util::round(R.value) == 0 || double(Util::round(toDoubleV(R))) == 0;
}

namespace {

constexpr int kNestLimit = 400; // as the reading interpreter counts nesting
constexpr std::size_t kInlineNames = 16;

} // namespace

// "x = 1 / 0 + ((((…": a value without calls whose left operands down its right-hand spine hold
// no groups, its last right operand failing at nothing but its names and its nesting. The
// reader computes those left operands in turn, then fails at the first group past room levels
// deep. "x = y / 2 + ((((…)))) & z": a group too deep in a left operand, the operands after it
// never read. The left operands, or false for any other value or where no group goes past room;
// namesRead: how many of the value's names are read before that group.
bool leftsBeforeDeepGroup(GscUnit& u, const GscExpr& x, int start, int room, std::vector<int>& lefts, int& namesRead)
{
    lefts.clear();
    namesRead = 0;
    // no room: the value's own expression is already too deep, read before any operand
    if (room < 0 || !x.ok || x.root < 0 || x.spanLines != 0 || !x.chains.empty() || !x.ranges.empty())
        return false;
    // the names and literals read before the first group too deep, each a symbol of its own
    int d = 0;
    int read = 0;
    bool past = false;
    int pastAt = x.endPos;
    for (int i = start; i < x.endPos && !past;) {
        const GscToken& t = u.tokenAt(i);
        if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
            past = ++d > room;
            pastAt = i;
        } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                   || t.kind == GscToken::FalseName
                   || (t.kind == GscToken::Name && !gscode::wordIs(t, "and") && !gscode::wordIs(t, "or")
                       && !gscode::wordIs(t, "xor") && !gscode::wordIs(t, "not") && !gscode::wordIs(t, "mod"))) {
            ++read;
            namesRead += t.kind == GscToken::Name;
        }
        if (t.end <= i)
            return false;
        i = t.end;
    }
    if (!past)
        return false;
    // calls inside the group too deep only ("y / 2 + ((((w(1)…"): never reached; the names a
    // Sub may be called by bare are the caller's to find as variables
    if (x.calls.empty() && !x.bare.empty())
        return false;
    for (const GscCall& cl : x.calls)
        if (cl.end <= pastAt)
            return false;
    // the names and literals under a node, read in the order the tree holds them
    auto leaves = [&x](int at) {
        int count = 0;
        std::vector<int> todo{at};
        while (!todo.empty()) {
            const GscNode& n = x.nodes[std::size_t(todo.back())];
            todo.pop_back();
            if (n.op == GscNode::Lit || n.op == GscNode::Var) {
                ++count;
            } else {
                if (n.a >= 0)
                    todo.push_back(n.a);
                if (n.b >= 0)
                    todo.push_back(n.b);
            }
        }
        return count;
    };
    auto callsUnder = [&x](int at) {
        std::vector<int> todo{at};
        while (!todo.empty()) {
            const GscNode& n = x.nodes[std::size_t(todo.back())];
            todo.pop_back();
            if (n.op == GscNode::Call)
                return true;
            if (n.a >= 0)
                todo.push_back(n.a);
            if (n.b >= 0)
                todo.push_back(n.b);
        }
        return false;
    };
    // down the spine to the operand the group stands in: a left operand holding a symbol not
    // read before it holds the group (no group is empty); every operand before it is computed.
    // "y / 2 + ((((y / 0…": a last operand that may fail is never computed where it reads
    // nothing before its group too deep
    // a division, an "=" or a logical operator too: the group fails before either is applied
    auto walks = [](GscNode::Op op) {
        return gscSpineOp(op) || op == GscNode::Div || op == GscNode::IDiv || op == GscNode::Mod || op == GscNode::Eq
            || op == GscNode::And || op == GscNode::Or || op == GscNode::Xor;
    };
    bool opaque = false;
    int before = 0;
    for (int at = x.root;;) {
        const GscNode& n = x.nodes[std::size_t(at)];
        if (!walks(n.op)) {
            if (lefts.empty())
                return false;
            opaque = !gscPlainOperand(x, at);
            break;
        }
        const int left = leaves(n.a);
        if (read < before + left) {
            at = n.a;
            continue;
        }
        if (callsUnder(n.a))
            return false; // computed, it would call
        lefts.push_back(n.a);
        before += left;
        if (gscPlainOperand(x, n.b))
            break;
        if (!walks(x.nodes[std::size_t(n.b)].op)) {
            opaque = true;
            break;
        }
        at = n.b;
    }
    return (opaque ? read == before : read >= before) && namesRead <= int(x.names.size());
}

// "x = ((((…" with more groups than the parser follows: the reader fails at the first group
// past room levels deep, reading nothing but the parentheses before it (and one sign, which
// the operand reads at its own level). Where the last group ends, else -1
static int groupsPastEnd(GscUnit& u, int start, int room, int end)
{
    if (start < end) {
        const GscToken& s = u.tokenAt(start);
        if (s.type == stOperator && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+")) && s.end > start)
            start = s.end;
    }
    int i = start;
    for (int open = 0; open <= room; ++open) {
        if (i >= end)
            return -1;
        const GscToken& t = u.tokenAt(i);
        if (!(t.type == stDelimiter && t.sym == QLatin1String("(")) || t.end <= i)
            return -1;
        i = t.end;
    }
    return i;
}

bool gscOpensPast(GscUnit& u, int start, int room, int end);

// The symbol after the last group is read before the nesting fails: a bad number (one after
// a "#" too) fails first, and a range's "$[" reads on into its own symbols
static bool readsQuietly(const GscToken& t)
{
    switch (t.kind) {
    case GscToken::Name:
    case GscToken::TrueName:
    case GscToken::FalseName:
    case GscToken::String:
    case GscToken::Number:
    case GscToken::Slash: return true;
    case GscToken::Other:
        return (t.type == stDelimiter || t.type == stOperator) && t.sym != QLatin1String("$[");
    default: return false;
    }
}

// It reads the symbol after the last group before it fails (over line ends, a comment being
// one), so the error names that symbol's line: the line ends before it, else -1
int gscOpensPastLines(GscUnit& u, int start, int room, int end)
{
    if (room < 0) // no group read: the value fails where it stands
        return gscOpensPast(u, start, room, end) ? 0 : -1;
    int i = groupsPastEnd(u, start, room, end);
    if (i < 0)
        return -1;
    int lines = 0;
    for (; i < end; ++lines) {
        const GscToken& t = u.tokenAt(i);
        if (t.kind != GscToken::LineEnd || t.end <= i)
            break;
        i = t.end;
    }
    return i >= end || readsQuietly(u.tokenAt(i)) ? lines : -1;
}

// so with the symbol after them on their own line, no slash: the error names the statement's
bool gscOpensPast(GscUnit& u, int start, int room, int end)
{
    const int i = groupsPastEnd(u, start, room, end);
    if (i < 0)
        return false;
    if (i < end) {
        const GscToken& t = u.tokenAt(i);
        if (t.kind == GscToken::LineEnd || t.kind == GscToken::Slash)
            return false;
    }
    return true;
}

namespace {

// a value led by a sign whose operand starts with another on the same line
constexpr int kMaxSignOpenings = 32; // more before a sign after a sign are the reader's

bool signAfterSign(GscUnit& u, int start)
{
    auto sign = [&u](int at) {
        if (at >= int(u.text.size()))
            return -1;
        const GscToken& t = u.tokenAt(at);
        const bool is = t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        return is && t.end > at ? t.end : -1;
    };
    const int next = sign(start);
    return next >= 0 && sign(next) >= 0;
}

// "w(1, - -1)": a statement led by a name and its "(", a sign after a sign in the list on the
// name's line (no division or comment before it)
[[gnu::noinline]] bool nowhereBeforeSignList(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name || t.type != stName || t.end >= n)
        return false;
    const GscToken& open = u.tokenAt(t.end);
    if (open.type != stDelimiter || open.sym != QLatin1String("("))
        return false;
    for (int p = open.end; p < n;) {
        const GscToken& x = u.tokenAt(p);
        if (x.kind == GscToken::LineEnd || x.kind == GscToken::Slash || x.end <= p)
            return false;
        if (signAfterSign(u, p))
            return true;
        p = x.end;
    }
    return false;
}

// "w(1, -c)", "s(n - 1)" on one line, each argument a literal or a plain name, a sign before
// it or not, or more of them between arithmetic operators (read skipping, nothing is computed,
// so nothing there fails): where its list ends, or -1
int plainListEnd(GscUnit& u, GscKeywordOf keywordOf, void* calc, int open)
{
    const int n = int(u.text.size());
    auto arith = [&u, n](const GscToken& t) {
        if (t.kind == GscToken::Name)
            return t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0;
        if (t.kind == GscToken::Slash) // a slash with another after it opens a comment
            return !(t.end < n && u.text.at(t.end) == QLatin1Char('/'));
        return t.type == stOperator && t.kind == GscToken::Other
               && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("&")
                   || t.sym == QLatin1String("*") || t.sym == QLatin1String("^") || t.sym == QLatin1String("\\"));
    };
    int i = u.tokenAt(open).end;
    for (bool first = true, lead = true;; first = false) {
        if (i >= n)
            return -1;
        const GscToken* t = &u.tokenAt(i);
        if (t->end <= i)
            return -1;
        if (first && t->type == stDelimiter && t->sym == QLatin1String(")"))
            return t->end;
        if (lead && t->type == stOperator && (t->sym == QLatin1String("-") || t->sym == QLatin1String("+"))) {
            i = t->end;
            if (i >= n || (t = &u.tokenAt(i))->end <= i)
                return -1;
        }
        const bool atom = t->kind == GscToken::Number || t->kind == GscToken::String
                          || (t->kind == GscToken::Name && t->type == stName && keywordOf(calc, *t) == 0);
        if (!atom)
            return -1;
        i = t->end;
        if (i >= n)
            return -1;
        const GscToken& sep = u.tokenAt(i);
        if (sep.end > i && arith(sep)) {
            lead = false;
            i = sep.end;
            continue;
        }
        if (sep.end <= i || sep.type != stDelimiter)
            return -1;
        if (sep.sym == QLatin1String(")"))
            return sep.end;
        if (sep.sym != QLatin1String(","))
            return -1;
        lead = true;
        i = sep.end;
    }
}

// "y = c & -((((…" read skipping: the operands read before the groups, on the value's line,
// each a literal or a plain name (nothing read skipping can fail at), one operator between each
// two; where the groups after them start, or -1. Those groups stand as deep as right after the
// "=": no operand before them opens an expression of its own. strayNot, if given, is set where
// a not stands in an operand's place after such operands ("c <> not …", "c & -not …"): the
// reader reads no operand there and fails at it, whatever follows. calls: a call whose list
// holds plain arguments is passed over as one operand (skipping, nothing is called), a list
// opening a group is where the groups start, and a second sign in an operand's place fails as
// a stray not does.
int skippedOperandsEnd(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, int* strayNot = nullptr,
                       bool calls = false)
{
    auto word = [](const GscToken& t, const char* w) {
        return t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    const int n = int(u.text.size());
    // the symbol after t, i moved to it; null at the text's end
    auto after = [&](int& i, const GscToken& t) -> const GscToken* {
        i = t.end;
        if (i >= n)
            return nullptr;
        const GscToken* next = &u.tokenAt(i);
        return next->end <= i ? nullptr : next;
    };
    bool compared = false, any = false, headed = true; // headed: an and's or an or's first operand
    for (int i = start;;) {
        if (i >= n)
            return -1;
        const GscToken* t = &u.tokenAt(i);
        if (t->end <= i)
            return -1;
        // an operand: "not" first in an and's or an or's, or one sign
        if (word(*t, "not") && headed) {
            any = true;
            if (!(t = after(i, *t)))
                return -1;
        }
        const int operandAt = i;
        if (t->type == stOperator && (t->sym == QLatin1String("-") || t->sym == QLatin1String("+")))
            if (!(t = after(i, *t)))
                return -1;
        if (t->type == stDelimiter && t->sym == QLatin1String("("))
            return any ? operandAt : -1;
        if (calls && strayNot && t->type == stOperator && (t->sym == QLatin1String("-") || t->sym == QLatin1String("+"))) {
            *strayNot = i;
            return -1;
        }
        if (strayNot && any && word(*t, "not")) {
            *strayNot = i;
            return -1;
        }
        const bool atom = t->kind == GscToken::Number || t->kind == GscToken::String
                          || (t->kind == GscToken::Name && t->type == stName && keywordOf(calc, *t) == 0);
        if (!atom)
            return -1;
        any = true;
        i = t->end;
        if (i >= n)
            return -1;
        if (calls && t->kind == GscToken::Name) {
            const GscToken& list = u.tokenAt(i);
            if (list.end > i && list.type == stDelimiter && list.sym == QLatin1String("(")) {
                const int past = plainListEnd(u, keywordOf, calc, i);
                if (past < 0) {
                    // "c ((((…": the groups start at the list, its argument read one deeper
                    const GscToken* in = list.end < n ? &u.tokenAt(list.end) : nullptr;
                    return in && in->end > list.end && in->type == stDelimiter && in->sym == QLatin1String("(") ? i : -1;
                }
                i = past;
                if (i >= n)
                    return -1;
                // "w(1) = …" first in a statement assigns to the call's place
                const GscToken& eq = u.tokenAt(i);
                if (operandAt == start && eq.type == stOperator && eq.sym == QLatin1String("="))
                    return -1;
            }
        }
        const GscToken& op = u.tokenAt(i);
        if (op.end <= i)
            return -1;
        headed = word(op, "and") || word(op, "or") || word(op, "xor");
        if (headed) {
            compared = false;
        } else if (op.type == stOperator
                   && (op.sym == QLatin1String("=") || op.sym == QLatin1String("<") || op.sym == QLatin1String(">"))) {
            if (compared)
                return -1; // a second comparison ends the value
            compared = true;
            // "<>", "<=", ">=": the reader takes the second symbol as part of the comparison
            if (op.sym != QLatin1String("=") && op.end < n) {
                const GscToken& second = u.tokenAt(op.end);
                if (second.end > op.end && second.type == stOperator && second.kind == GscToken::Other
                    && (second.sym == QLatin1String("=") || (op.sym == QLatin1String("<") && second.sym == QLatin1String(">")))) {
                    i = second.end;
                    continue;
                }
            }
        } else if (!(word(op, "mod")
                     || (op.type == stOperator && op.kind == GscToken::Other
                         && (op.sym == QLatin1String("+") || op.sym == QLatin1String("-") || op.sym == QLatin1String("&")
                             || op.sym == QLatin1String("*") || op.sym == QLatin1String("^")
                             || op.sym == QLatin1String("\\")))
                     || (op.kind == GscToken::Slash && !(op.end < n && u.text.at(op.end) == QLatin1Char('/'))))) {
            return -1; // (a slash with another after it opens a comment)
        }
        i = op.end;
    }
}

// no parenthesis in the text opens a list after a name or member: each one is a group of its own
bool groupsOnly(GscUnit& u, int from, int to)
{
    bool named = false;
    for (int i = from; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i || (named && t.type == stDelimiter && t.sym == QLatin1String("(")))
            return false;
        named = t.kind == GscToken::Name;
        i = t.end;
    }
    return true;
}

// The entries an expression's names are bound to: on the stack unless there are many.
struct NameEntries {
    TSymbol* inlineEntries[kInlineNames];
    std::vector<TSymbol*> more;
    TSymbol** of(const GscExpr& x)
    {
        if (x.names.size() <= kInlineNames)
            return inlineEntries;
        more.resize(x.names.size());
        return more.data();
    }
};

} // namespace

int gscStrayNotAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start)
{
    int at = -1;
    skippedOperandsEnd(u, keywordOf, calc, start, &at);
    return at;
}

int gscSignAfterOpenings(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, std::vector<int>* lists,
                         bool overLines)
{
    const int n = int(u.text.size());
    auto sign = [&u, n](int at) {
        if (at >= n)
            return -1;
        const GscToken& t = u.tokenAt(at);
        const bool is = t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        return is && t.end > at ? t.end : -1;
    };
    auto opens = [&u, n](int at) {
        const GscToken& t = u.tokenAt(at);
        return t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("(") && t.end > at;
    };
    // the names are looked up only once the shape is found: most statements are no such shape,
    // and a keyword lookup costs more than the walk
    std::array<int, kMaxSignOpenings + 1> names;
    int named = 0;
    int count = 0;
    for (int p = start; p < n && count <= kMaxSignOpenings;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return -1;
        if (const int next = sign(p); next >= 0) {
            if (count == 0 || sign(next) < 0)
                return -1;
            for (int i = 0; i < named; ++i)
                if (keywordOf(calc, u.tokenAt(names[std::size_t(i)])) != 0)
                    return -1;
            if (lists)
                lists->assign(names.begin(), names.begin() + named);
            return count;
        }
        if (opens(p)) {
            ++count;
            p = t.end;
            // the reader reads on past line ends inside a list or group
            while (overLines && p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
                p = u.tokenAt(p).end;
            continue;
        }
        // a name whose list follows it at once
        if (t.kind != GscToken::Name || t.type != stName || t.end >= n || u.text.at(t.end) != QLatin1Char('(')
            || !opens(t.end))
            return -1;
        names[std::size_t(named++)] = p;
        ++count;
        p = u.tokenAt(t.end).end;
        while (overLines && p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
    }
    return -1;
}

int gscSkippedGroupsAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start)
{
    int strayNot = -1;
    return skippedOperandsEnd(u, keywordOf, calc, start, &strayNot, true);
}

int gscSignAfterOperands(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, int* groups)
{
    const int at = gscSkippedGroupsAt(u, keywordOf, calc, start);
    if (at < 0)
        return -1;
    if (groups)
        *groups = at;
    return gscSignAfterOpenings(u, keywordOf, calc, at, nullptr, true);
}

int gscPlainGroupsAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start)
{
    return skippedOperandsEnd(u, keywordOf, calc, start);
}

QString gscFormatNum(TSymbolType type, double value, const QString& text)
{
    if (isNumber(type)) {
        // whole numbers print the same under both formats
        const double r = Util::round2(value, -9);
        if (r == std::trunc(r) && std::fabs(r) < 1e15)
            return QString::number(static_cast<long long>(r));
    }
    switch (type) {
    case symInteger: return Utild::FormatFloat(QStringLiteral("0"), Util::round2(value, -9));
    case symDouble: return Utild::FormatFloat(QStringLiteral("0.###"), Util::round2(value, -9));
    case symString: return text;
    default: return QString();
    }
}

void gscFresh(TSymbol& s, TSymbolType type, double value, QString&& text)
{
    s.type = type;
    s.valtype = 0;
    if (!s.name.isNull())
        s.name = QString();
    s.text = std::move(text);
    s.owner = nullptr;
    s.object = nullptr;
    s.grid = nullptr;
    s.index = -1;
    if (!s.decl.isNull())
        s.decl = QString();
    s.value = value;
    // a range is made in place, its corners put there as it is read (see rangeNode)
    if (type != symRange)
        s.left = s.top = s.right = s.bottom = 0;
}

void gscFresh(TSymbol& s, GscValue&& v)
{
    gscFresh(s, v.type, v.value, std::move(v.text));
    if (v.type == symRange) {
        s.left = v.left;
        s.top = v.top;
        s.right = v.right;
        s.bottom = v.bottom;
    }
}

GscUnit& TGridCalc::unit()
{
    if (!unitRef || text.constData() != unitText.constData() || text.size() != unitText.size()) {
        unitRef = unitOf(text);
        unitText = text;
    }
    return *unitRef;
}

std::shared_ptr<GscUnit> TGridCalc::unitOf(const QString& t)
{
    // a call and its return switch between two texts: neither is hashed again
    const uint64_t gen = gscGeneration();
    for (const RecentUnit& r : recentUnits)
        if (r.unit && r.generation == gen && r.text.constData() == t.constData() && r.text.size() == t.size())
            return r.unit;
    RecentUnit& r = recentUnits[recentNext++ % 4];
    r.unit = gscUnitFor(t);
    r.text = t;
    r.generation = gen;
    return r.unit;
}

void TGridCalc::scopeChanged() { scopeEpoch = gscNextStamp(); }

TSymbolType TGridCalc::keywordOf(void* calc, const GscToken& name)
{
    auto* c = static_cast<TGridCalc*>(calc);
    const TSymbol* e = c->getvarFolded(name.sym, name.folded, symOperator);
    if (!e)
        return 0;
    return e->type == symLabel ? -1 : e->type;
}

GscExpr* TGridCalc::compiledExprAt(int at)
{
    // loop passes and numbers-only steps compute aside, where a range cannot be made
    GscExpr* x = compiledExprWithRanges(at);
    return x && x->ranges.empty() ? x : nullptr;
}

namespace {
// a second reading of the value at at, asked only where the plain reading failed, kept in
// base's slot so it is parsed once
template <typename Parse>
GscExpr* otherReading(TGridCalc& c, GscUnit& u, int at, std::shared_ptr<GscExpr> GscExpr::*slot, Parse parse)
{
    GscExpr* base = at >= 0 && at <= c.text.size() ? u.exprAt(at) : nullptr;
    if (!base)
        return nullptr;
    if (!(base->*slot)) {
        base->*slot = std::make_shared<GscExpr>();
        parse(*(base->*slot));
    }
    return (base->*slot)->ok ? (base->*slot).get() : nullptr;
}
} // namespace

GscExpr* TGridCalc::spanExprAt(int at)
{
    // the same expression read across line ends, the symbol after it read as it ends
    if (lazyEnd || compiledExprWithRanges(at))
        return nullptr;
    GscUnit& u = unit();
    return otherReading(*this, u, at, &GscExpr::spanned, [&](GscExpr& x) {
        if (!gscParseSpanExpr(u, at, &TGridCalc::keywordOf, this, x))
            if (!gscParseSpanDivExpr(u, at, &TGridCalc::keywordOf, this, x))
                gscParseCommentLastExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
}

GscExpr* TGridCalc::commentHeldExprAt(int at)
{
    // its names must all be variables (see compiledAssign)
    if (lazyEnd || compiledExprWithRanges(at))
        return nullptr;
    GscUnit& u = unit();
    return otherReading(*this, u, at, &GscExpr::commentHeld,
                        [&](GscExpr& x) { gscParseCommentHeldExpr(u, at, &TGridCalc::keywordOf, this, x); });
}

// "s = w & nope & // c", "s = p & // c": a name found nowhere, or a Sub taking parameters named
// bare, fails as it is read (unboundName), after the calls before it
bool TGridCalc::bareFailsWhereRead(const GscExpr& x, std::size_t i)
{
    const GscName& nm = x.names[i];
    const TSymbol* f = getvarFolded(nm.name, nm.folded, -1);
    return (!f || (f->type == symFunction && !f->text.isEmpty())) && !listAfterBare(x, i);
}

bool TGridCalc::compiledCommentLastBare()
{
    // the value's names variables or Subs called by their bare names, a comment standing for
    // the last operand, all on the statement's line: the calls run there, the comment taking
    // the value of the operator's left operand
    if (skip || operandReady || lazyEnd || SDEBUG == 4 || symtype != stName || sympos < 0 || sympos >= text.size())
        return false;
    GscAssign* a = assignFor(sympos);
    if (!a->ok || pos != a->nameEnd || compiledExprWithRanges(a->exprStart))
        return false;
    GscUnit& u = unit();
    GscExpr* x = otherReading(*this, u, a->exprStart, &GscExpr::commentLastBare, [&](GscExpr& e) {
        gscParseCommentLastBareExpr(u, a->exprStart, &TGridCalc::keywordOf, this, e);
    });
    if (!x || nesting + 1 + x->nest > kNestLimit || readsFileHere(*x))
        return false;
    TSymbol* target = bindName(a->target);
    if (!target && getvarFolded(a->target.name, a->target.folded, -1))
        return false;
    if (target && (target->valtype == symCellInfo || target->valtype == symStrings || target->valtype == symItem))
        return false;
    NameEntries held;
    TSymbol** ents = held.of(*x);
    bool called = false, failing = false;
    for (std::size_t i = 0; i < x->names.size(); ++i) {
        TSymbol* e = bindName(x->names[i]);
        if (!e && (e = bindBare(*x, i)))
            called = true;
        if (!e && bareFailsWhereRead(*x, i)) {
            ents[i] = &unboundEntry;
            failing = true;
            continue;
        }
        if (!e || gridProps.contains(e) || e->valtype == symItem
            || (e->type != symVariable && !(e->type == symFunction && !e->text.isEmpty())))
            return false;
        ents[i] = e;
    }
    if (!called && !failing) // variables alone: spanExprAt's
        return false;
    // the target read first, as a name is read
    const QString name = readAssignTarget(target);
    GscValue v = evalNode(*x, x->root, ents, x->literals.data());
    callsRead = false;
    if (const int ln = gscode::lastNameNode(*x); ln >= 0)
        resolved = ents[x->nodes[std::size_t(ln)].ref];
    leaveValue(*x, x->root, ents, std::move(v));
    storeAssigned(target, name);
    return true;
}

GscExpr* TGridCalc::compiledExprWithRanges(int at)
{
    if (at < 0 || at > text.size())
        return nullptr;
    GscUnit& u = unit();
    GscExpr* x = u.exprAt(at);
    if (!x) {
        x = &u.newExpr(at);
    } else if (x->keywords == keywordStamp) {
        return x->ok ? x : nullptr;
    }
    gscParseExpr(u, at, &TGridCalc::keywordOf, this, *x);
    x->keywords = keywordStamp;
    return x->ok ? x : nullptr;
}

bool TGridCalc::seenHere(const GscSeen& s) const
{
    return s.calc == this && s.epoch == scopeEpoch && s.tables[0] == locals && s.tables[1] == outer
        && s.sizes[0] == calcTableMark(locals) && s.sizes[1] == calcTableMark(outer)
        && s.sizes[2] == calcTableMark(&symbols);
}

void TGridCalc::remember(GscSeen& s, TSymbol* e) const
{
    s.calc = this;
    s.epoch = scopeEpoch;
    s.tables[0] = locals;
    s.tables[1] = outer;
    s.sizes[0] = calcTableMark(locals);
    s.sizes[1] = calcTableMark(outer);
    s.sizes[2] = calcTableMark(&symbols);
    s.entry = e;
    s.ownOnly = false;
    s.calcId = calcId;
}

bool TGridCalc::keywordsOwnOnly() const
{
    // a label is the only keyword-like entry a script adds, and adding one moves the stamp;
    // the scopes are looked through in case an entry came in by another way
    if (keywordStamp != 0 || symbols.size() < indexed)
        return false;
    const std::size_t ls = locals ? locals->size() : 0, os = outer ? outer->size() : 0;
    OwnOnly& m = ownOnlyMemo;
    if (m.epoch == scopeEpoch && m.locals == locals && m.outer == outer && m.sizes[0] == ls && m.sizes[1] == os)
        return m.value;
    m = {scopeEpoch, locals, outer, {ls, os}, true};
    for (const TSymbolTable* t : {locals, outer})
        if (t && t != &symbols)
            for (const TSymbol& e : *t)
                if (uint32_t(e.type) & uint32_t(symOperator))
                    m.value = false;
    return m.value;
}

bool TGridCalc::keywordSeen(const GscSeen& s) const
{
    if (!(s.ownOnly && s.calcId == calcId && keywordStamp == 0 && s.sizes[2] == calcTableMark(&symbols)))
        return false;
    // the scope of this reading has no entry of its own that a keyword lookup could find
    return keywordsOwnOnly();
}

TSymbol* TGridCalc::bindName(GscName& n)
{
    if (seenHere(n.seen))
        return n.seen.entry;
    TSymbol* e = getvarFolded(n.name, n.folded, -1);
    // only a plain variable reads as its value; anything else is read by the interpreter
    if (e && (e->type != symVariable || gridProps.contains(e)))
        e = nullptr;
    remember(n.seen, e);
    return e;
}

bool TGridCalc::bindNames(GscExpr& x, TSymbol** entries)
{
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        TSymbol* e = bindName(x.names[i]);
        if (!e && !x.bare.empty())
            e = bindBare(x, i);
        if (!e || (e->valtype == symItem && !bareItems))
            return false;
        entries[i] = e;
    }
    return true;
}

bool TGridCalc::bindNamesWithItems(GscExpr& x, TSymbol** entries)
{
    // an item read alone is its entry's value: the reader reads no member of it
    bareItems = true;
    const bool bound = bindNames(x, entries);
    bareItems = false;
    return bound;
}

void TGridCalc::divideByZero(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& R)
{
    if (pureEval)
        throw GscPureFail();
    // what the reader holds when it stops: the divisor just read, as it read it
    holdValue(x, node, entries, GscValue(R));
    // a division waiting, in an open range's last corner, for the symbol read in place of "]"
    for (const GscRange& rg : x.ranges)
        if (rg.lateLeaf >= 0)
            for (int i = rg.parts.back(); i >= 0;) {
                if (i == node) {
                    line += rg.openLines >= 0 ? rg.openLines : rg.closeLines;
                    break;
                }
                if (i == rg.lateLeaf)
                    break;
                const GscNode& m = x.nodes[std::size_t(i)];
                i = m.op == GscNode::Neg || m.op == GscNode::Not ? m.a : m.b;
            }
    // computed on an earlier line than the value's last, where the reader stood then
    if (!x.divBack.empty())
        line -= x.divBack[std::size_t(node)];
    error(QStringLiteral("ゼロ除算エラー"));
}

TSymbol TGridCalc::unboundEntry;
const GscExpr* gscLateOwnLine = nullptr;

void TGridCalc::unboundName(const GscExpr& x, int ref, TSymbol* const* entries)
{
    // a built-in named bare, not found as a value to read (see bareWithoutList); or a name a call
    // before it may have declared meanwhile (a global Sub, a text run): a variable reads as its
    // entry's value, a Sub without parameters is called by its bare name
    readerOnBody(); // the name's text is looked at from here on
    // computed on its last line, the value reads this name on the line it stands on
    const int back = &x == gscLateOwnLine && ref < int(x.bare.size()) && x.bare[std::size_t(ref)].lineAt >= 0
                         ? x.spanLines - x.bare[std::size_t(ref)].lineAt
                         : 0;
    line -= back;
    const gscode::LineBack lineBack{line, back};
    GscName& nm = const_cast<GscExpr&>(x).names[std::size_t(ref)];
    TSymbol* e = lateEntry(nm.name, nm.folded);
    if (e->type == symFunction && !(ref < int(x.bare.size()) && bindBare(const_cast<GscExpr&>(x), std::size_t(ref)) == e)) {
        if (bareWithoutList(x, std::size_t(ref), *e))
            noListAfter(x.bare[std::size_t(ref)].end, *e);
        // a Sub taking parameters: its header read, then its "(" looked for (none follows, see
        // listAfterBare)
        if (!e->text.isEmpty() && ref < int(x.bare.size()) && subDeclOf(*e)->params.size() > 1)
            noListAfter(x.bare[std::size_t(ref)].end, *e);
        undefinedName(nm.name);
    }
    const_cast<TSymbol**>(entries)[ref] = e; // the buffer is the binder's own
}

TSymbol* TGridCalc::lateEntry(const QString& name, const QString& folded)
{
    TSymbol* e = getvarFolded(name, folded, -1);
    if (!e)
        undefinedName(name);
    if (e->type == symLabel) {
        // read as a label's word, where an operand should stand
        if (pureEval)
            throw GscPureFail();
        readerOnBody();
        error(QStringLiteral("式の構文エラー"));
    }
    if (e->type != symVariable && e->type != symFunction)
        undefinedName(name);
    return e;
}

void TGridCalc::undefinedName(const QString& name)
{
    if (pureEval)
        throw GscPureFail();
    // what reading the name leaves: the script's own context, the name, nothing found
    readerOnBody();
    ownContext();
    current.name = name;
    resolved = nullptr;
    error(l("エラー：%s は未定義です", name));
}

void TGridCalc::readExprEnd(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& r)
{
    // the last operand is complete: the reader moves on to the symbol after the expression
    pos = x.endPos;
    readSymbolAfter(x, node, entries, r);
}

// the symbol after a value, read where the reader stands; failing, the value stays held
void TGridCalc::readSymbolAfter(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& r)
{
    try {
        getsymbol();
    } catch (const TScriptError&) {
        holdValue(x, node, entries, GscValue(r));
        throw;
    }
}

namespace {
// A number read straight from its literal or entry: no value is made for it.
inline bool numLeaf(const GscExpr& x, int k, TSymbol* const* entries, const GscValue* lits, double& v)
{
    const GscNode& m = x.nodes[std::size_t(k)];
    if (m.readsEnd)
        return false;
    if (m.op == GscNode::Lit) {
        const GscValue& l = lits[m.ref];
        v = l.value;
        return isNumber(l.type);
    }
    if (m.op == GscNode::Var) {
        const TSymbol* e = entries[m.ref];
        v = e->value;
        return isNumber(e->valtype) && e->type == symVariable;
    }
    return false;
}
} // namespace

namespace {
// the left operand's value, taken by a comment read as the right one (GscNode::Again); set
// just before that operand is computed, so nothing computed between can change it
thread_local GscValue againValue;
} // namespace

GscValue TGridCalc::evalNode(const GscExpr& x, int i, TSymbol* const* entries, const GscValue* lits)
{
    const GscNode& n = x.nodes[std::size_t(i)];
    GscValue r;
    double fa = 0, fb = 0;
    if (n.op >= GscNode::Add && n.op <= GscNode::Ge && n.op != GscNode::Cat && n.op != GscNode::Pow
        && n.op != GscNode::IDiv && n.op != GscNode::Mod && numLeaf(x, n.a, entries, lits, fa)
        && numLeaf(x, n.b, entries, lits, fb)
        && !(n.op == GscNode::Div && fb == 0)) {
        if (callsRead && (x.nodes[std::size_t(n.a)].op == GscNode::Var || x.nodes[std::size_t(n.b)].op == GscNode::Var)) {
            ownContext(); // a name read in the script's own context
            callsRead = false;
        }
        r.type = symDouble;
        const bool unordered = std::isnan(fa) || std::isnan(fb);
        switch (n.op) {
        case GscNode::Add: r.value = fa + fb; break;
        case GscNode::Sub: r.value = fa - fb; break;
        case GscNode::Mul: r.value = fa * fb; break;
        case GscNode::Div: r.value = fa / fb; break;
        case GscNode::Eq: r.value = !unordered && fa == fb ? 1 : 0; break;
        case GscNode::Ne: r.value = unordered || fa != fb ? 1 : 0; break;
        case GscNode::Lt: r.value = !unordered && fa < fb ? 1 : 0; break;
        case GscNode::Le: r.value = !unordered && fa <= fb ? 1 : 0; break;
        case GscNode::Gt: r.value = !unordered && fa > fb ? 1 : 0; break;
        default: r.value = !unordered && fa >= fb ? 1 : 0; break;
        }
    } else {
    switch (n.op) {
    case GscNode::Lit: {
        const GscValue& l = lits[n.ref];
        r.type = l.type;
        r.value = l.value;
        if (!l.text.isNull())
            r.text = l.text;
        break;
    }
    case GscNode::Call:
        if ((n.ref == x.indexedCall && !lazyEnd) || x.calls[std::size_t(n.ref)].listed
            || x.calls[std::size_t(n.ref)].emptyArgOf >= 0) [[unlikely]] {
            r = indexedCallNode(x, i, entries, lits); // reads the symbol after it itself
            return r;
        }
        // callNode's own call, made here: one frame less on every call's path
        r = callEntry(x, x.calls[std::size_t(n.ref)], entries[x.names.size() + std::size_t(n.ref)], entries, lits);
        break;
    case GscNode::Member: r = memberNode(x, x.chains[std::size_t(n.ref)], entries, lits); break;
    case GscNode::Range: r = rangeNode(x, i, entries, lits); break;
    case GscNode::Var: {
        if (entries[n.ref] == &unboundEntry) [[unlikely]]
            unboundName(x, n.ref, entries);
        if (entries[n.ref]->type == symFunction) { // a Sub called by its bare name
            if (n.ref == x.emptyName) [[unlikely]] {
                if (emptyListNode(x, i, entries, lits, r))
                    return r; // the symbol after it read already
                break;
            }
            r = callEntry(x, x.bare[std::size_t(n.ref)], entries[n.ref], entries, lits);
            break;
        }
        if (callsRead) { // the name is read in the script's own context
            ownContext();
            callsRead = false;
        }
        const TSymbol* e = entries[n.ref];
        r.type = e->valtype;
        r.value = e->value;
        if (!e->text.isNull())
            r.text = e->text;
        if (r.type == symRange) {
            r.left = e->left;
            r.top = e->top;
            r.right = e->right;
            r.bottom = e->bottom;
        }
        break;
    }
    case GscNode::Held: // read first, before anything of the expression is left held
        r.type = current.type;
        r.value = current.value;
        r.text = current.text;
        r.left = current.left;
        r.top = current.top;
        r.right = current.right;
        r.bottom = current.bottom;
        break;
    case GscNode::Again: r = againValue; break;
    case GscNode::Neg:
        r = evalNode(x, n.a, entries, lits);
        r.value *= -1;
        break;
    case GscNode::Not:
        r = evalNode(x, n.a, entries, lits);
        r.value = r.value == 0 ? 1 : 0;
        break;
    case GscNode::And:
    case GscNode::Or:
    case GscNode::Xor: {
        const GscValue left = evalNode(x, n.a, entries, lits);
        if (n.again) [[unlikely]]
            againValue = left;
        const double L = left.value;
        r = evalNode(x, n.b, entries, lits);
        const double R = r.value;
        if (n.op == GscNode::And)
            r.value = (L != 0 && R != 0) ? 1 : 0;
        else if (n.op == GscNode::Or)
            r.value = (L != 0 || R != 0) ? 1 : 0;
        else
            r.value = (L != 0 && R != 0) ? 0 : 1;
        break;
    }
    case GscNode::Eq:
    case GscNode::Ne:
    case GscNode::Lt:
    case GscNode::Le:
    case GscNode::Gt:
    case GscNode::Ge: {
        const GscValue L = evalNode(x, n.a, entries, lits);
        if (n.again) [[unlikely]]
            againValue = L;
        const GscValue R = evalNode(x, n.b, entries, lits);
        int c = 0;
        bool eq = false;
        bool unordered = false;
        if (R.type == symString) {
            eq = Utild::stringcompare(L.text, R.text);
            c = QString::compare(L.text, R.text, Qt::CaseSensitive);
        } else {
            const double a = L.type == symString ? Utild::datof(L.text) : L.value;
            const double b = R.value;
            unordered = std::isnan(a) || std::isnan(b);
            eq = a == b;
            c = a < b ? -1 : (a > b ? 1 : 0);
        }
        bool res;
        switch (n.op) {
        case GscNode::Eq: res = !unordered && eq; break;
        case GscNode::Ne: res = unordered || !eq; break;
        case GscNode::Lt: res = !unordered && c < 0; break;
        case GscNode::Le: res = !unordered && c <= 0; break;
        case GscNode::Gt: res = !unordered && c > 0; break;
        default: res = !unordered && c >= 0; break;
        }
        r.type = symDouble;
        r.value = res ? 1 : 0;
        break;
    }
    case GscNode::Add:
    case GscNode::Sub:
    case GscNode::Cat: {
        const GscValue L = evalNode(x, n.a, entries, lits);
        if (n.again) [[unlikely]]
            againValue = L;
        const GscValue R = evalNode(x, n.b, entries, lits);
        if (n.op == GscNode::Cat) {
            r.type = symString;
            r.text = gscFormatNum(L.type, L.value, L.text) + gscFormatNum(R.type, R.value, R.text);
        } else if (n.op == GscNode::Add && L.type == symString) {
            r.type = symString;
            r.text = L.text + gscFormatNum(R.type, R.value, R.text);
        } else {
            r.type = symDouble;
            r.value = n.op == GscNode::Add ? L.value + toDoubleV(R) : L.value - toDoubleV(R);
        }
        break;
    }
    default: {
        const GscValue left = evalNode(x, n.a, entries, lits);
        if (n.again) [[unlikely]]
            againValue = left;
        const double L = left.value;
        const GscValue R = evalNode(x, n.b, entries, lits);
        double res = 0;
        switch (n.op) {
        case GscNode::Mul: res = L * toDoubleV(R); break;
        case GscNode::Pow: res = std::pow(L, toDoubleV(R)); break;
        case GscNode::Div:
            if (R.value == 0)
                divideByZero(x, n.b, entries, R);
            res = L / toDoubleV(R);
            break;
        case GscNode::IDiv: {
            const long long d = toIntV(R);
            if (R.value == 0 || d == 0)
                divideByZero(x, n.b, entries, R);
            res = std::trunc(double(Util::round(L)) / double(d));
            break;
        }
        default: {
            const std::int64_t whole = Util::round(R.value);
            if (whole == 0)
                divideByZero(x, n.b, entries, R);
            // a number's value is the one just rounded
            const double d = double(isNumber(R.type) ? whole : Util::round(toDoubleV(R)));
            if (d == 0)
                divideByZero(x, n.b, entries, R);
            res = wholeModulo(L, d);
            break;
        }
        }
        r.type = symDouble;
        r.value = res;
        break;
    }
    }
    }
    if (n.readsEnd && !pureEval) {
        if (lazyEnd) { // a compiled statement goes on without the symbol after it: only its line is counted
            line += lazyLines;
        } else if (endClears) [[unlikely]] {
            // the range read there clears the operand the reader holds: what is left is computed
            // over an empty one (the corners' own statements know nothing of it)
            endClears = false;
            readExprEnd(x, i, entries, r);
            r = GscValue();
        } else {
            readExprEnd(x, i, entries, r);
        }
    }
    return r;
}

GscValue TGridCalc::rangeNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits)
{
    // made in current, which nothing computed aside may touch
    if (pureEval)
        throw GscPureFail();
    const GscRange& rg = x.ranges[std::size_t(x.nodes[std::size_t(node)].ref)];
    if (&rg == rangeGiven) {
        // read already as the statement's first symbol, its corners with it
        rangeGiven = nullptr;
        GscValue r;
        r.type = symRange;
        r.left = symvalue.left;
        r.top = symvalue.top;
        r.right = symvalue.right;
        r.bottom = symvalue.bottom;
        gscFresh(current, GscValue(r));
        return r;
    }
    logadd(QStringLiteral("$["));
    current.clear();
    if (rg.count == 0)
        error(QStringLiteral("エラー：型が合いません"));
    // each corner an argument of its own; past the fourth they are read for their effects only
    int v[4] = {0, 0, 0, 0};
    ++argdepth;
    for (int k = 0; k < rg.count; ++k) {
        if (k > 0) {
            current.clear();
            current.type = symVariant;
        }
        if (std::size_t(k) < rg.partLines.size())
            line += rg.partLines[std::size_t(k)];
        const GscValue c = evalNode(x, rg.parts[std::size_t(k)], entries, lits);
        if (k < 4)
            v[k] = calcClampInt(c.value);
    }
    --argdepth;
    // no "]": the symbol read in its place stands that many lines on, the count failing there too
    if (rg.openLines > 0)
        line += rg.openLines;
    line += rg.closeLines;
    if (rg.count != 2 && rg.count != 4)
        error(QStringLiteral("エラー：引数の個数が合いません"));
    if (rg.openLines >= 0)
        error(QStringLiteral("エラー：']'がありません"));
    GscValue r;
    r.type = symRange;
    r.left = v[0];
    r.top = v[1];
    r.right = rg.count == 4 ? v[2] : v[0];
    r.bottom = rg.count == 4 ? v[3] : v[1];
    // the reader holds the range as the literal it read
    gscFresh(current, GscValue(r));
    return r;
}

bool TGridCalc::compiledExpression()
{
    if (skip || operandReady)
        return false;
    if (symtype == symRange && literal && symvalue.type == symRange) {
        // "if $[1, 1, c, r] = v then": the range is read already, corners and all; it goes on
        // compiled as a statement led by a range does, at the level this expression counted
        --nesting;
        struct Nest {
            int& n;
            ~Nest() { ++n; }
        } nest{nesting};
        if (compiledRangeFirst())
            return true;
    }
    GscExpr* x = compiledExprWithRanges(sympos);
    std::shared_ptr<GscExpr> chained; // held: a chain's call may read the text anew
    if (!x) {
        chained = memberExprAt(sympos);
        x = chained.get();
    }
    if (!x)
        x = spanExprAt(sympos);
    if (!x) {
        chained = spanChainAt(sympos);
        x = chained.get();
    }
    // "n\r\n+ ROWCOUNT": a grid's property among the variables, read as the chain of its name
    if (x && !chained && x->spanLines > 0 && propsAmongVariables(*x))
        if (std::shared_ptr<GscExpr> p = spanPropExprAt(sympos, *x)) {
            chained = std::move(p);
            x = chained.get();
        }
    if (!x)
        return compiledCommentHeldValue() || compiledCallExpression();
    if (symtype != x->firstType || pos != x->firstEnd)
        return compiledCallExpression();
    if (nesting + x->nest > kNestLimit) {
        // a plain value goes no deeper than its groups, the deepest nest - 1 below this level;
        // one over lines is left to the reader, which names the line it gave out on
        const bool plain = x->spanLines == 0 && readsPlainlyHere(*x);
        if (plain && nesting - 1 + x->nest > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (!plain)
            return compiledCallExpression();
    }
    NameEntries held;
    TSymbol** entries = held.of(*x);
    if ((chained && !bindChains(*x)) || !bindNamesWithItems(*x, entries))
        return compiledCallExpression();
    if (!x->names.empty()) {
        // each name read leaves the reader in the script's own context, on the entry found
        ownContext();
        resolved = entries[x->names.size() - 1];
    }
    memberBase = nesting;
    // nothing read before its last line end can fail (gscParseSpanExpr); a chain crosses its own
    line += x->spanLines - x->dotLines;
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    if (chained) {
        lastNameRead(*x, entries);
        holdValue(*x, x->root, entries, std::move(v));
        return true;
    }
    gscFresh(current, std::move(v));
    return true;
}

bool TGridCalc::compiledCommentHeldValue()
{
    // "(i) xor // c": an and, or or xor whose comment stands for its operand keeps the entry
    // of the variable before it, the number alone changed, as the value held
    GscExpr* x = commentHeldExprAt(sympos);
    if (!x || symtype != x->firstType || pos != x->firstEnd || nesting + x->nest > kNestLimit)
        return false;
    NameEntries held;
    TSymbol** entries = held.of(*x);
    if (!bindNamesWithItems(*x, entries)) {
        commentHeldNowhere(*x);
        return false;
    }
    for (std::size_t i = 0; i < x->names.size(); ++i) {
        const TSymbol* e = entries[i];
        if (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem)
            return false;
    }
    if (!x->names.empty()) {
        ownContext();
        resolved = entries[x->names.size() - 1];
    }
    memberBase = nesting;
    line += x->spanLines; // nothing before its last line end can fail (gscParseCommentHeldExpr)
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    leaveValue(*x, x->root, entries, std::move(v));
    return true;
}

void TGridCalc::commentHeldNowhere(const GscExpr& x)
{
    // "(nope) xor // c": a name found nowhere read first, right after the groups leading the
    // statement on its line, fails as it is read (well within the nesting limit)
    GscUnit& u = unit();
    const int n = int(text.size());
    int at = sympos, open = 0;
    while (at < n) {
        const GscToken& t = u.tokenAt(at);
        if (t.kind != GscToken::Other || t.type != stDelimiter || t.sym != QLatin1String("(") || t.end <= at)
            break;
        at = t.end;
        ++open;
    }
    if (open == 0 || at >= n || x.names.empty() || nesting + open + 4 > kNestLimit)
        return;
    const GscToken& t = u.tokenAt(at);
    const GscName& first = x.names[0];
    if (t.kind == GscToken::Name && keywordOf(this, t) == 0 && t.sym.compare(first.name, Qt::CaseInsensitive) == 0
        && !getvarFolded(first.name, first.folded, -1))
        undefinedName(t.sym);
}

bool TGridCalc::readsPlainlyHere(const GscExpr& x)
{
    // every name a variable found as the reader finds it, which reading only loads
    if (!gscReadsPlainly(x))
        return false;
    for (const GscName& nm : x.names) {
        const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
        if (!e || e->type != symVariable || gridProps.contains(e) || e->valtype == symItem)
            return false;
    }
    return true;
}

bool TGridCalc::readsPlainlyWithProps(const GscExpr& x)
{
    // as readsPlainlyHere, a grid's property found by its name among the variables, and one at least
    if (!gscReadsPlainly(x))
        return false;
    bool prop = false;
    for (const GscName& nm : x.names) {
        const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
        if (!e || e->type != symVariable || e->valtype == symItem)
            return false;
        prop |= gridProps.contains(e);
    }
    return prop;
}

bool TGridCalc::compiledCallExpression()
{
    // "if LEN(s) > 0 then", "f(g(i), 2)" read by the reader: the expression with its calls, read
    // where this expression stands, as a statement led by a value reads its own
    if (SDEBUG == 4 || lazyEnd || sympos < 0 || sympos >= text.size())
        return false;
    std::shared_ptr<GscExpr> keep = callExprFrom(sympos); // a call meanwhile may read the text anew
    int lines = 0;
    if (!keep->ok) {
        // over line ends, a Sub called by its bare name on the last line: computed there
        if (!keep->spanned) {
            keep->spanned = std::make_shared<GscExpr>();
            gscParseSpanBareExpr(unit(), sympos, &TGridCalc::keywordOf, this, *keep->spanned);
        }
        if (keep->spanned->ok) {
            keep = keep->spanned;
            lines = keep->spanLines;
        }
    }
    GscExpr& x = *keep;
    if (!x.ok || (x.calls.empty() && x.bare.empty()) || x.firstEnd != pos || x.firstType != symtype
        || nesting - 1 + x.nest > kNestLimit)
        return false;
    // a file read in the caller's scope is left to the reader, which knows what it stands in
    if (readsFileHere(x))
        return false;
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    // an expression computed inside another (a list read for a class member) leaves the one
    // around it as it stood
    const OwnReading own(*this);
    gscode::FlagFor noInportFirst(inportFirst, false);
    gscode::PointerFor<const GscCall> keepLead(inportLead, nullptr);
    if (!bindNamesWithItems(x, ents) || !bindCalls(x, ents + x.names.size()))
        return false;
    bool anyCall = !x.calls.empty();
    for (std::size_t i = 0; i < x.names.size() && !anyCall; ++i)
        anyCall = ents[i]->type == symFunction;
    if (!anyCall || !bindChains(x))
        return false;
    gscode::FlagFor among(chainsInCalls); // chains computed among calls
    exprBase = nesting - 1; // this expression's own level is counted already
    depthShift = 0;
    leadShift = false;
    callsRead = true;
    line += lines; // nothing before its last line end can fail (gscParseSpanBareExpr)
    GscValue v = evalNode(x, x.root, ents, x.literals.data());
    callsRead = false;
    if (const int ln = gscode::lastNameNode(x); ln >= 0) {
        const GscNode& n = x.nodes[std::size_t(ln)];
        resolved = n.op == GscNode::Var ? ents[n.ref] : ents[x.names.size() + std::size_t(n.ref)];
    }
    leaveValue(x, x.root, ents, std::move(v));
    return true;
}

bool TGridCalc::bindTargetNames(GscExpr& x, TSymbol** entries)
{
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        const GscName& nm = x.names[i];
        TSymbol* e = bindName(x.names[i]);
        if (!e && !x.bare.empty())
            e = bindBare(x, i);
        if (!e) {
            // found nowhere: said to be undefined where the target's list reads it
            if (getvarFolded(nm.name, nm.folded, -1) || readsFileHere(x) || listAfterBare(x, i))
                return false;
            e = &unboundEntry;
        } else if (e->valtype == symItem && !bareItems) {
            return false;
        }
        entries[i] = e;
    }
    return true;
}

namespace {
int chainStatementDepth(GscUnit& u, int from, int leadEnd, int to, bool emptyLists = true);
bool chainFailsAtNesting(GscUnit& u, int from, int leadEnd, int to, int room, bool* computed = nullptr);
} // namespace

bool TGridCalc::compiledChainAssign()
{
    // "c.TEXT = v", "s(2) = v": the target as the reader leaves it, then its "=" and the value,
    // assigned as the reader assigns it
    std::shared_ptr<GscExpr> x = targetChainAt(sympos);
    if (!x)
        x = propTargetAt(sympos);
    if (!x || symtype != x->firstType || pos != x->firstEnd)
        return false;
    const GscChain& ch = x->chains.back();
    if (nesting + 1 + x->nest > kNestLimit) {
        // the target's lists are read as a statement's name reads them, each parenthesis one
        // level deeper than the statement: past the count it may still read, or fail at once
        if (x->spanLines != 0 || nesting - 1 + x->nest > kNestLimit
            || nesting + 1 + chainStatementDepth(unit(), sympos, ch.end, ch.end) > kNestLimit) {
            return false; // failing there: compiledMemberStatement
        }
    }
    return assignChainMember(*x);
}

bool TGridCalc::assignChainMember(GscExpr& x)
{
    // the target's names bound and its chain read, then its "=" and the value, assigned as the
    // reader assigns a member
    const GscChain& ch = x.chains.back();
    NameEntries held;
    TSymbol** entries = held.of(x);
    if (!bindChains(x) || !bindTargetNames(x, entries))
        return false;
    memberBase = nesting;
    memberNode(x, ch, entries, x.literals.data());
    TSymbol* target = resolved;
    const TSymbol ctx = context;
    pos = ch.end;
    getsymbol(); // "="
    if (!leadingRange()) {
        getsymbol();
        expression();
    }
    if (skip)
        return true; // a file read in the value returned or ended: nothing is assigned
    context = ctx;
    if (!target) {
        // a last member a Sub's value lacks: the script's own name, declared from the value
        const QString& name = ch.links.back().name;
        if (ctx.owner != this)
            error(l("エラー：%s は %sのメンバではありません", name, paramtype2str(ctx.type)));
        declareFromCurrent(name);
        return true;
    }
    current.name = target->name;
    savesym(target);
    return true;
}

bool TGridCalc::leadingRange()
{
    // a value led by a range ("g.SELECTION = $[1, 1, c, r]"), computed before the reader would
    // read the range as the value's first symbol; the value is an expression of its own
    if (pos >= text.size())
        return false;
    const GscToken& t = unit().tokenAt(pos);
    if (!(t.type == stDelimiter && t.sym == QLatin1String("$[")))
        return false;
    GscExpr* x = compiledExprWithRanges(pos);
    if (!x || x->firstType != 0 || nesting + 1 + x->nest > kNestLimit)
        return false;
    NameEntries held;
    TSymbol** entries = held.of(*x);
    if (!bindNames(*x, entries))
        return false;
    if (!x->names.empty()) {
        ownContext();
        resolved = entries[x->names.size() - 1];
    }
    GscDeeper nest(nesting);
    memberBase = nesting;
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    gscFresh(current, std::move(v));
    return true;
}

namespace {

// a one-character delimiter, compared without a string comparison: these walks run every pass
bool delimIs(const GscToken& t, char16_t c)
{
    return t.type == stDelimiter && t.sym.size() == 1 && t.sym.front() == QChar(c);
}

// a member's dot, not a string holding one
bool dotIs(const GscToken& t)
{
    return t.type != stString && t.sym.size() == 1 && t.sym.front() == QLatin1Char('.');
}

// The deepest parenthesis of a statement led by a chain, as the reader counts it: the lead
// chain's own lists are read as the statement's name, one level less deep than groups after it.
// emptyLists: whether a list with nothing in it counts, which the reader opens no expression for
int chainStatementDepth(GscUnit& u, int from, int leadEnd, int to, bool emptyLists)
{
    int d = 0;
    int most = 0;
    for (int i = from; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return kNestLimit + 1; // unreadable: never inside the limit
        if (delimIs(t, u'(') && !emptyLists && t.end < to && delimIs(u.tokenAt(t.end), u')'))
            ++d;
        else if (delimIs(t, u'('))
            most = std::max(most, ++d - (i < leadEnd ? 1 : 0));
        else if (delimIs(t, u')'))
            --d;
        i = t.end;
    }
    return most;
}

// The first parenthesis of a statement led by a chain that goes past room, counted as
// chainStatementDepth counts; -1 where none does or the text is unreadable.
int firstPastRoom(GscUnit& u, int from, int leadEnd, int to, int room)
{
    int d = 0;
    for (int i = from; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return -1;
        if (delimIs(t, u'(') && ++d - (i < leadEnd ? 1 : 0) > room)
            return i;
        if (delimIs(t, u')'))
            --d;
        i = t.end;
    }
    return -1;
}

// The lead chain's argument the parenthesis at p opens, where nothing but parentheses stands in
// it before p: its link and the argument's place in the link's list.
bool argumentOpenedAt(GscUnit& u, int from, int p, int& link, int& arg)
{
    link = 0;
    arg = 0;
    int d = 0;
    int argStart = -1;
    for (int i = from; i < p;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return false;
        if (delimIs(t, u'(')) {
            if (++d == 1) {
                arg = 0;
                argStart = t.end;
            }
        } else if (delimIs(t, u')')) {
            --d;
        } else if (d == 0 && dotIs(t)) {
            ++link;
        } else if (d == 1 && delimIs(t, u',')) {
            ++arg;
            argStart = t.end;
        }
        i = t.end;
    }
    if (d < 1 || argStart < 0)
        return false;
    for (int i = argStart; i < p;) {
        const GscToken& t = u.tokenAt(i);
        if (!delimIs(t, u'('))
            return false;
        i = t.end;
    }
    return true;
}

// After the lead chain, one operator and then parentheses only up to p.
bool operatorThenGroups(GscUnit& u, int leadEnd, int p)
{
    const GscToken& o = u.tokenAt(leadEnd);
    if (o.end <= leadEnd || o.type != stOperator
        || !(o.sym == QLatin1String("+") || o.sym == QLatin1String("-") || o.sym == QLatin1String("*")
             || o.sym == QLatin1String("&") || o.sym == QLatin1String("/")))
        return false;
    for (int i = o.end; i < p;) {
        const GscToken& t = u.tokenAt(i);
        if (!delimIs(t, u'('))
            return false;
        i = t.end;
    }
    return true;
}

// Where a statement's first operand ends as it is read skipping: its name, a list after it and
// members after dots with their lists; -1 where an "=" or a member "not" follows it, or the
// text is unreadable.
int skippedLeadEnd(GscUnit& u, int at, int to)
{
    for (int i = at;;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i || t.kind != GscToken::Name || t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
            return -1;
        i = t.end;
        if (i < to && delimIs(u.tokenAt(i), u'(')) {
            for (int d = 0;;) {
                const GscToken& p = u.tokenAt(i);
                if (p.end <= i || i >= to)
                    return -1;
                d += delimIs(p, u'(') ? 1 : delimIs(p, u')') ? -1 : 0;
                i = p.end;
                if (d == 0)
                    break;
            }
        }
        if (i >= to)
            return i;
        const GscToken& n = u.tokenAt(i);
        if (n.end <= i)
            return -1;
        if (n.type == stOperator && n.sym == QLatin1String("="))
            return -1;
        if (!dotIs(n))
            return i;
        i = n.end;
    }
}

// Where a statement's first operand "g.not" ends, a chain of names without lists whose last
// member is named not, a literal or a name alone after it as the word's operand: read
// skipping, it is as deep as any chain without lists. -1 for anything else.
int skippedNotEnd(GscUnit& u, int at, int to)
{
    int dots = 0;
    for (int i = at; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i || t.kind != GscToken::Name)
            return -1;
        if (dots > 0 && t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0) {
            if (t.end >= to)
                return -1;
            const GscToken& o = u.tokenAt(t.end);
            const bool literal = o.kind == GscToken::String || o.kind == GscToken::Number
                                 || o.kind == GscToken::TrueName || o.kind == GscToken::FalseName;
            const QChar after = gscode::charAt(u.text, o.end);
            const bool alone = o.kind == GscToken::Name && o.type == stName && after != QLatin1Char('(')
                               && after != QLatin1Char('.');
            return literal || alone ? t.end : -1;
        }
        if (t.end >= to)
            return -1;
        const GscToken& n = u.tokenAt(t.end);
        if (n.end <= t.end || !dotIs(n))
            return -1;
        ++dots;
        i = n.end;
    }
    return -1;
}

// "g.x = …": a target of names and members without lists, then "=". object() reads it without
// going deeper, so the value after it is read as a plain assignment's is. plain: a name alone too
bool namesTarget(GscUnit& u, int at, int to, bool plain = false)
{
    for (int i = at; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i || t.kind != GscToken::Name || t.type != stName
            || t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0 || t.end >= to)
            return false;
        const GscToken& n = u.tokenAt(t.end);
        if (n.end <= t.end)
            return false;
        if (n.type == stOperator && n.sym == QLatin1String("="))
            return plain || i > at;
        if (!dotIs(n))
            return false;
        i = n.end;
    }
    return false;
}


// A statement led by a chain whose parentheses go past room: whether the reader fails at the
// first one too deep having read nothing that can fail or call before it, only the chain's
// names and then literals in its lists, or a chain without lists and one operator.
// computed: given, a chain with lists of literals and one operator too, the chain computed
// before the group ("SELF.CELL(1, 2) & ((((…"); set where that is so
bool chainFailsAtNesting(GscUnit& u, int from, int leadEnd, int to, int room, bool* computed)
{
    int d = 0;
    bool listed = false; // inside the lead chain's lists
    bool joined = false; // the operator after a chain without lists
    for (int i = from; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return false;
        if (delimIs(t, u'(')) {
            listed = listed || i < leadEnd;
            if (++d - (i < leadEnd ? 1 : 0) > room) {
                if (computed)
                    *computed = joined && listed;
                return true;
            }
        } else if (i < leadEnd) {
            if (!listed ? !(t.kind == GscToken::Name || (t.sym.size() == 1 && t.sym.front() == QLatin1Char('.')))
                        : !(t.kind == GscToken::Number || t.kind == GscToken::String
                            || delimIs(t, u',') || delimIs(t, u')')))
                return false;
            if (delimIs(t, u')'))
                --d;
        } else {
            if ((listed && !computed) || joined || d != 0 || t.type != stOperator
                || !(t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("*")
                     || t.sym == QLatin1String("&")))
                return false;
            joined = true;
        }
        i = t.end;
    }
    return false;
}

} // namespace

bool TGridCalc::targetComputedToNesting(GscExpr& t)
{
    const GscChain& ch = t.chains.back();
    const int p = firstPastRoom(unit(), sympos, ch.end, ch.end, kNestLimit - nesting - 1);
    int link = -1, arg = -1;
    if (p < 0 || !argumentOpenedAt(unit(), sympos, p, link, arg) || link >= int(ch.links.size()))
        return false;
    for (const GscLink& lk : ch.links)
        if (lk.classList)
            return false;
    const GscLink& opened = ch.links[std::size_t(link)];
    if (!opened.args || arg >= int(opened.argNodes.size()))
        return false;
    NameEntries held;
    TSymbol** entries = held.of(t);
    if (!bindChains(t, p) || !bindTargetNames(t, entries))
        return false;
    struct KeepStop {
        TGridCalc& c;
        const GscExpr* x;
        int node, at;
        ~KeepStop()
        {
            c.deepArgOf = x;
            c.deepArgNode = node;
            c.deepArgAt = at;
        }
    } keepStop{*this, deepArgOf, deepArgNode, deepArgAt};
    deepArgOf = &t;
    deepArgNode = opened.argNodes[std::size_t(arg)];
    deepArgAt = nesting;
    // read as compiledChainAssign reads the target, up to the argument
    memberBase = nesting;
    memberNode(t, ch, entries, t.literals.data());
    return true;
}

// "SELF.not -k xor nope": the plain reading of the line refuses what follows the word, which the
// reader never reads with the chain: the statement the word leads, read on its own (kept beside
// the plain reading, which a change of keywords drops with it)
[[gnu::noinline]] static std::shared_ptr<GscExpr> notLedAlone(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc)
{
    const auto it = u.memberExprs.find(at);
    if (it == u.memberExprs.end() || !it->second)
        return nullptr;
    GscExpr& plain = *it->second;
    if (!plain.notForm) {
        auto y = std::make_shared<GscExpr>();
        if (!gscParseNotLedExpr(u, at, keywordOf, calc, *y, false))
            y->ok = false;
        plain.notForm = std::move(y);
    }
    return plain.notForm->ok ? plain.notForm : nullptr;
}

bool TGridCalc::compiledMemberStatement()
{
    if (compiledChainAssign())
        return true;
    // past the limit, where nothing before the parenthesis too deep is computed: the reader's
    // error at once, its chain's first name a sheet's variable or a grid's property
    auto chainFails = [&](GscExpr& e, const GscChain& lead, bool* computed = nullptr) {
        if (!bindChains(e, firstPastRoom(unit(), sympos, lead.end, e.endPos, kNestLimit - nesting - 1)))
            return false;
        const GscLink& first = lead.links[0];
        const TSymbol* h = first.args ? nullptr : getvarFolded(first.name, first.folded, -1);
        if (!h || h->type != symVariable || (h->valtype != symGrid && !gridProps.contains(h)))
            return false;
        // each member up to the first list is the sheet's own, found before its list is read
        for (std::size_t k = 1; k < lead.links.size(); ++k) {
            const GscLink& lk = lead.links[k];
            const TSymbol* m = lk.classList ? nullptr : getvarFolded(lk.name, lk.folded, -1);
            if (!m)
                return false;
            // a list only after a built-in taking one, a property read only without one
            const bool fits = lk.args ? m->type == symFunction && m->text.isEmpty() && builtinDeclOf(*m)->params.size() > 1
                                      : m->type == symVariable && gridProps.contains(m);
            if (!fits)
                return false;
            if (lk.args)
                break;
        }
        return chainFailsAtNesting(unit(), sympos, lead.end, e.endPos, kNestLimit - nesting - 1, computed);
    };
    // an assigned chain whose lists go past the limit before any closes: fails as it is read
    if (const std::shared_ptr<GscExpr> t = targetChainAt(sympos);
        t && symtype == t->firstType && pos == t->firstEnd && t->spanLines == 0 && nesting + 1 + t->nest > kNestLimit
        && chainFails(*t, t->chains.back()))
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    // one whose argument opens past the limit after others: those computed first, their calls
    // made and their names looked up, then the reader's error
    if (const std::shared_ptr<GscExpr> t = targetChainAt(sympos);
        t && symtype == t->firstType && pos == t->firstEnd && t->spanLines == 0 && nesting + 1 + t->nest > kNestLimit
        && targetComputedToNesting(*t))
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    // a statement led by a chain, "SHEETS.ADD('A')" or "g.ROWDEL(2, 1) + 1": the reader reads
    // the chain as the statement's first operand and the expression goes on from its value; so
    // too a grid's property read by its name, "ROWCOUNT & ',' & n"
    std::shared_ptr<GscExpr> x = memberExprAt(sympos);
    if (!x) {
        if (const GscExpr* plain = compiledExprWithRanges(sympos))
            x = propExprAt(sympos, *plain);
    }
    // "x & ROWCOUNT", "x - g.NAME": a variable first, read as a statement's first name is, the
    // chains and properties after it
    auto nameLed = [&](const GscExpr& e) {
        return symtype == stName && pos == e.firstEnd && symtype == e.firstType && !e.chains.empty()
               && !gscChainLedAt(e, e.firstEnd) && pos < text.size() && unit().tokenAt(pos).sym != QLatin1String("=");
    };
    if (!x)
        x = spanChainAt(sympos); // "SELF.\r\nROWCOUNT + 1": its member on a later line
    bool notLed = false;
    if (!x && gettype(symtype) == stName) {
        x = notLedAlone(unit(), sympos, &TGridCalc::keywordOf, this);
        notLed = x != nullptr;
    }
    if (!notLed && x && !x->chains.empty()) {
        // led by a chain ending in a member "not": the reader's statement takes the member as
        // the word, and the one symbol after it as the operand it holds read already
        const GscChain* lead = gscChainLedAt(*x, x->firstEnd);
        // "SELF.not (k & 1)": the list after the word is no list of its own, "(" the symbol passed over
        if (lead && lead->links.size() > 1
            && lead->links.back().name.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0) {
            if (!x->notForm) {
                auto y = std::make_shared<GscExpr>();
                // over lines where the chain's members are on lines after its dots
                if (!gscParseNotLedExpr(unit(), sympos, &TGridCalc::keywordOf, this, *y, x->spanLines != 0))
                    y->ok = false;
                x->notForm = std::move(y);
            }
            if (x->notForm->ok) {
                x = x->notForm;
                notLed = true;
            } else if (!lead->links.back().args) {
                return false;
            }
        }
    }
    // counted once: a loop's passes read the same statement again
    auto statementDepthOf = [&](const GscExpr& e, int leadEnd) {
        if (e.statementDepth < 0)
            e.statementDepth = chainStatementDepth(unit(), sympos, leadEnd, e.endPos);
        return e.statementDepth;
    };
    // the chain read first (chains inside its lists are finished before it), not a target
    auto leadOf = [&](const GscExpr& e) -> const GscChain* {
        if (symtype != e.firstType || pos != e.firstEnd)
            return nullptr;
        const GscChain* lead = gscChainLedAt(e, e.firstEnd);
        return lead && gscode::charAt(text, lead->end) != QLatin1Char('=') ? lead : nullptr;
    };
    auto usable = [&](const GscExpr& e) {
        if (nameLed(e))
            return nesting + e.nest <= kNestLimit;
        const GscChain* lead = leadOf(e);
        if (!lead)
            return false;
        if (nesting + e.nest <= kNestLimit)
            return true;
        // one past the count: taken where the reader's parentheses stay inside the limit too
        return !notLed && e.spanLines == 0 && nesting + e.nest - 1 <= kNestLimit
               && nesting + 1 + statementDepthOf(e, lead->end) <= kNestLimit;
    };
    // computed: set where the chain is computed before the reader's error (its lists literals)
    auto failsAtNesting = [&](GscExpr& e, bool& computed) {
        const GscChain* lead = leadOf(e);
        return lead && chainFails(e, *lead, &computed);
    };
    // past the limit, the lead chain computed up to an argument opening past it, or whole
    // before one operator and the groups past it: then the reader's error
    auto computedToNesting = [&](GscExpr& e) {
        const GscChain* lead = leadOf(e);
        if (!lead)
            return false;
        const int p = firstPastRoom(unit(), sympos, lead->end, e.endPos, kNestLimit - nesting - 1);
        if (p < 0)
            return false;
        int link = -1, arg = -1;
        if (p < lead->end ? !argumentOpenedAt(unit(), sympos, p, link, arg) : !operatorThenGroups(unit(), lead->end, p))
            return false;
        if (link >= int(lead->links.size()))
            return false;
        for (const GscLink& lk : lead->links)
            if (lk.classList)
                return false;
        if (link >= 0 && (!lead->links[std::size_t(link)].args || arg >= int(lead->links[std::size_t(link)].argNodes.size())))
            return false;
        int node = -1;
        const int ref = int(lead - e.chains.data());
        for (std::size_t i = 0; i < e.nodes.size() && node < 0; ++i)
            if (e.nodes[i].op == GscNode::Member && e.nodes[i].ref == ref)
                node = int(i);
        if (node < 0)
            return false;
        NameEntries held;
        TSymbol** entries = held.of(e);
        // a name found nowhere is said to be undefined where the chain reads it
        if (!bindChains(e, p) || !(bindNames(e, entries) || bindTargetNames(e, entries)))
            return false;
        struct KeepStop {
            TGridCalc& c;
            const GscExpr* x;
            int node, at;
            ~KeepStop()
            {
                c.deepArgOf = x;
                c.deepArgNode = node;
                c.deepArgAt = at;
            }
        } keepStop{*this, deepArgOf, deepArgNode, deepArgAt};
        if (link >= 0) {
            deepArgOf = &e;
            deepArgNode = lead->links[std::size_t(link)].argNodes[std::size_t(arg)];
            deepArgAt = nesting;
        }
        memberBase = nesting + 1;
        memberLead = &e;
        evalNode(e, node, entries, e.literals.data());
        memberLead = nullptr;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        return true;
    };
    if (!x)
        return false;
    // the statement's chain alone, as the reader computes it before the operand after it
    auto computeLeadChain = [&](const GscExpr& e) {
        const GscChain* lead = leadOf(e);
        int at = -1;
        for (std::size_t i = 0; i < e.nodes.size() && lead; ++i)
            if (e.nodes[i].op == GscNode::Member && &e.chains[std::size_t(e.nodes[i].ref)] == lead)
                at = int(i);
        if (at < 0)
            return false;
        NameEntries held;
        TSymbol** entries = held.of(e);
        std::fill(entries, entries + e.names.size(), nullptr); // its lists hold literals only
        memberBase = nesting + 1;
        memberLead = &e;
        evalNode(e, at, entries, e.literals.data());
        memberLead = nullptr;
        return true;
    };
    // "SELF.not k < ROWCOUNT or q": led by the word, a grid's property after it read as its chain,
    // kept apart from the plain reading's (its key below any position's)
    auto notPropExprAt = [&](const GscExpr& led) -> std::shared_ptr<GscExpr> {
        if (led.names.empty() || !led.calls.empty() || !led.bare.empty() || !led.ranges.empty() || led.spanLines != 0)
            return nullptr;
        std::vector<QString> props = propNamesIn(led);
        if (props.empty())
            return nullptr;
        GscUnit::PropExpr& slot = unit().propExprs[std::numeric_limits<int>::min() + sympos];
        slot.refresh(unit(), sympos, &TGridCalc::keywordOf, this, keywordStamp, std::move(props),
                     gscParseNotLedPropExpr, led.endPos);
        return slot.x->ok ? slot.x : nullptr;
    };
    // "g.not 1 + ((((…": past the limit, with nothing before the groups that calls or fails and
    // every name found, the reader fails at the nesting once it has read the chain
    auto notPastLimit = [&](GscExpr& e) {
        const GscChain* lead = leadOf(e);
        if (!lead || e.spanLines != 0 || e.dotLines != 0 || nesting + e.nest <= kNestLimit)
            return false;
        for (const GscLink& lk : lead->links)
            if (lk.args)
                return false;
        int members = 0;
        for (const GscNode& n : e.nodes)
            if (gscNodeMayFail(n) && (n.op != GscNode::Member || ++members > 1))
                return false;
        NameEntries held;
        return bindChains(e) && bindNames(e, held.of(e));
    };
    if (!usable(*x)) {
        if (notLed && notPastLimit(*x))
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        bool computed = false;
        if (!notLed && x->spanLines == 0 && nesting + x->nest > kNestLimit
            && (failsAtNesting(*x, computed) || computedToNesting(*x))) {
            if (computed && !computeLeadChain(*x))
                return false;
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
        return false;
    }
    NameEntries held;
    TSymbol** entries = held.of(*x);
    // an item beside the chains, "z.DATA & z", is its entry's value: no member of it is read
    // "COLCOUNT + zz": properties read by their names, a name found nowhere after them
    // "SELF.not k or q": a name found nowhere after the word, said to be undefined where it is read
    if ((!bindChains(*x) || !bindNamesWithItems(*x, entries)) && !propsLedNowhere(*x, entries)
        && !(notLed && bindChains(*x) && propsThenNowhere(*x, entries))) {
        // a grid's property among the names after the chain, "g.NAME & ROWCOUNT"
        std::shared_ptr<GscExpr> p = notLed ? notPropExprAt(*x) : propExprAt(sympos, *x);
        if (!p || p == x || !usable(*p))
            return false;
        x = std::move(p);
        entries = held.of(*x);
        if (!bindChains(*x) || (!bindNamesWithItems(*x, entries) && !(notLed && propsThenNowhere(*x, entries))))
            return false;
    }
    // the reader reads the chain as the statement's name, the rest as an expression one deeper
    memberBase = nesting + 1;
    memberLead = x.get();
    line += x->spanLines - x->dotLines; // the chains cross the line ends after their dots
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    memberLead = nullptr;
    lastNameRead(*x, entries);
    holdValue(*x, x->root, entries, std::move(v));
    return true;
}

bool TGridCalc::compiledDotNumberChain()
{
    // "SELF.CELLS(1, 2).5": the reader takes the number for the member's dot and the symbol after
    // it, on whichever line it stands, for the member, which a cell's or a text's value lacks
    if (skip || operandReady || gettype(symtype) != stName || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    // "x = SELF.CELLS(1, 2).5": the target read as a name, then the value as the reader's
    // expression reads it, one deeper than the statement (deeper), failing the same way
    int at = sympos, deeper = 0;
    if (const GscToken& t = u.tokenAt(sympos); t.kind == GscToken::Name && t.end == pos && pos < text.size()
                                                && u.tokenAt(pos).type == stOperator
                                                && u.tokenAt(pos).sym == QLatin1String("=")) {
        const GscToken& eq = u.tokenAt(pos);
        if (eq.end >= text.size() || u.tokenAt(eq.end).kind != GscToken::Name || keywordOf(this, t) != 0)
            return false;
        for (int i = sympos; i < eq.end; ++i)
            if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n'))
                return false;
        // a plain variable or a name found nowhere: reading it as the target does nothing else
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (e && (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem || e->valtype == symCellInfo
                  || e->valtype == symStrings))
            return false;
        at = eq.end;
        deeper = 1;
    }
    std::shared_ptr<GscExpr>& slot = u.dotNumberChains[at];
    if (!slot || slot->keywords != keywordStamp) {
        auto y = std::make_shared<GscExpr>();
        if (!gscParseDotNumberChain(u, at, &TGridCalc::keywordOf, this, *y))
            y->ok = false;
        y->keywords = keywordStamp;
        slot = std::move(y);
    }
    const std::shared_ptr<GscExpr> x = slot; // held: a call may read the text anew
    // as deep as the reader reads the list; past that it fails as it reads it
    if (!x->ok || nesting - 1 + deeper + x->nest > kNestLimit)
        return false;
    if (deeper ? x->firstType != stName || u.tokenAt(at).end != x->firstEnd : symtype != x->firstType || pos != x->firstEnd)
        return false;
    const GscChain& ch = x->chains.back();
    const GscLink& head = ch.links[0];
    const GscLink& last = ch.links.back();
    if (ch.links.size() != 2 || head.args
        || (last.folded != QLatin1String("cells") && last.folded != QLatin1String("cell")))
        return false;
    // the sheet's own CELLS or CELL, whose values are a cell's and a text
    const TSymbol* h = getvarFolded(head.name, head.folded, -1);
    if (!h && keywordOf(this, u.tokenAt(at)) == 0 && u.tokenAt(at).sym == head.name)
        undefinedName(head.name); // read first: nothing of the list is computed
    if (!h || h->type != symVariable || h->valtype != symGrid)
        return false;
    TGridCalc* sheet = h->owner ? h->owner : this;
    if (!alive(sheet))
        return false;
    const TSymbol* fn = sheet->getvar(last.name, -1);
    if (!fn || fn->type != symFunction || !fn->text.isEmpty())
        return false;
    // the member: the symbol after the number, line ends passed
    const int n = int(text.size());
    int p = u.tokenAt(ch.end).end, lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd) {
        ++lines;
        p = u.tokenAt(p).end;
    }
    QString member;
    bool word = true; // read as a member's name: its table is looked up first
    if (p < n) {
        const GscToken& m = u.tokenAt(p);
        if (m.sym.isEmpty() && m.end >= n) {
            // blanks to the text's end: nothing read
        } else if (m.kind == GscToken::Slash || (m.kind == GscToken::Other && !m.sym.isEmpty()
                                                  && (m.type == stOperator || m.type == stDelimiter)
                                                  && m.sym != QLatin1String("$["))) {
            // an operator or a delimiter fails as it is read, before any table; "//" is read as
            // a comment to the line's end, nothing left
            word = false;
            if (!(m.kind == GscToken::Slash && m.end < n && text.at(m.end) == QLatin1Char('/')))
                member = m.sym;
        } else if (m.kind != GscToken::Name || m.sym.isEmpty()
                   || !(m.sym.at(0).isLetter() || m.sym.at(0) == QLatin1Char('_'))) {
            return false;
        } else {
            TGridCalc* main = this;
            while (main->parent)
                main = main->parent;
            if (last.folded == QLatin1String("cells") && main->cellmembers->getvar(m.sym, -1))
                return dotNumberMember(x, p, lines, deeper != 0); // a cell's member: the chain goes on with it
            member = m.sym;
        }
    }
    NameEntries held;
    TSymbol** entries = held.of(*x);
    if (!bindChains(*x) || !bindListNames(*x, entries))
        return false;
    std::optional<GscDeeper> value; // the value's expression
    if (deeper)
        value.emplace(nesting);
    memberBase = nesting + 1;
    memberLead = x.get();
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    memberLead = nullptr;
    holdValue(*x, x->root, entries, std::move(v));
    context = current;
    line += lines;
    if (word && !member.isEmpty())
        memberTable(context);
    error(l("エラー：%s は %s %s のメンバーではありません", member, context.name, paramtype2str(context.type)));
}

bool TGridCalc::bindListNames(GscExpr& x, TSymbol** entries)
{
    // a chain's list: a name found nowhere is said to be undefined as the list reaches it, the
    // calls before it made
    gscode::FlagFor items(bareItems, true);
    return bindNames(x, entries) || bindTargetNames(x, entries);
}

bool TGridCalc::dotNumberMember(const std::shared_ptr<GscExpr>& x, int at, int lines, bool assigned)
{
    // "SELF.CELLS(1, 2).5\r\nTEXT": the cell's member read after the number, as after a dot on
    // its line, and the statement ends with it: at the text's end, or its line ends before a
    // name or a word no expression goes on with
    GscUnit& u = unit();
    const int n = int(text.size());
    const GscToken& m = u.tokenAt(at);
    if (m.kind != GscToken::Name || keywordOf(this, m) != 0)
        return false;
    int p = m.end;
    while (p < n && (text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t')))
        ++p;
    // the statement ends at p: the text's end, or a name or a word no expression goes on with
    auto endsAt = [&](int q) {
        while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
            q = u.tokenAt(q).end;
        if (q >= n)
            return 1;
        const GscToken& t = u.tokenAt(q);
        if (t.kind != GscToken::Name)
            return 0;
        const TSymbolType k = keywordOf(this, t);
        return k != 0 && k != symCommand && k != symBlockEnd ? -1 : 1;
    };
    bool goesOn = false; // the value goes on past the member, "TEXT\r\n& 'q'"
    if (p < n) {
        const int ends = gscode::lineEndAt(text, m.end) ? endsAt(m.end) : 0;
        if (ends < 0)
            return false;
        goesOn = ends == 0;
        // "TEXT = v": the member assigned ("=" first on a later line compares)
        if (goesOn && u.tokenAt(m.end).type == stOperator && u.tokenAt(m.end).sym == QLatin1String("="))
            return !assigned && dotNumberAssign(x, at, lines);
    }
    std::shared_ptr<GscExpr> rest; // what it goes on with, from the member's value as its first operand
    if (goesOn) {
        // the member stands as the operand read already
        std::shared_ptr<GscExpr>& rs = u.dotNumberRests[at];
        if (!rs || rs->keywords != keywordStamp) {
            auto z = std::make_shared<GscExpr>();
            if (!gscParseRestExpr(u, at, &TGridCalc::keywordOf, this, *z))
                z->ok = false;
            z->keywords = keywordStamp;
            rs = std::move(z);
        }
        rest = rs;
        if (!rest->ok || endsAt(rest->endPos) != 1 || nesting + 2 + (assigned ? 1 : 0) + rest->nest > kNestLimit)
            return false;
    }
    std::shared_ptr<GscExpr>& slot = goesOn ? u.dotNumberGoingOn[at] : u.dotNumberMembers[at];
    if (!slot || slot->keywords != keywordStamp) {
        auto y = std::make_shared<GscExpr>(*x);
        GscChain& ch = y->chains.back();
        GscLink lk;
        lk.name = m.sym;
        lk.folded = m.folded;
        lk.nameEnd = m.end;
        lk.linesBefore = lines;
        ch.links.push_back(std::move(lk));
        ch.end = m.end;
        ch.dotLines = lines;
        y->endPos = m.end;
        y->spanLines = y->dotLines = lines;
        y->nodes[std::size_t(y->root)].readsEnd = !goesOn; // going on, the rest reads the symbol after it
        y->keywords = keywordStamp;
        slot = std::move(y);
    }
    const std::shared_ptr<GscExpr> y = slot; // held: a call may read the text anew
    NameEntries held;
    TSymbol** entries = held.of(*y);
    if (!bindChains(*y) || !bindListNames(*y, entries))
        return false;
    std::vector<TSymbol*> restEntries(rest ? rest->names.size() : 0); // no inline buffer: the frame stays small
    // a name found nowhere in it, on its last line, is said to be undefined where it is read
    if (rest && !bindNamesWithItems(*rest, restEntries.data())
        && !(bindFoundNowhere(*rest, restEntries.data())
             && (rest->spanLines == 0
                 || gscNowhereOnLastLine(u, *rest, restEntries.data(), &unboundEntry, at, rest->spanLines))))
        return false;
    // "x = …": a plain variable or a name found nowhere, read first as the target
    TSymbol* e = nullptr;
    QString declared;
    if (assigned) {
        const GscToken& t = u.tokenAt(sympos);
        e = getvarFolded(t.sym, t.folded, -1);
        ownContext();
        if (!e) {
            declared = symbol;
            current.name = declared;
        }
    }
    {
        std::optional<GscDeeper> value; // the value's expression
        if (assigned)
            value.emplace(nesting);
        memberBase = nesting + 1;
        memberLead = y.get();
        GscValue v = evalNode(*y, y->root, entries, y->literals.data());
        memberLead = nullptr;
        lastNameRead(*y, entries);
        holdValue(*y, y->root, entries, std::move(v));
        if (rest) {
            std::vector<GscValue> lits = rest->literals;
            lits[0].type = current.type;
            lits[0].value = current.value;
            lits[0].text = current.text;
            if (!rest->names.empty()) {
                // each name read leaves the reader in the script's own context, on the entry found
                ownContext();
                resolved = restEntries.back();
            }
            memberBase = nesting;
            line += rest->spanLines; // nothing read before its last line end can fail (gscParseRestExpr)
            gscFresh(current, evalNode(*rest, rest->root, restEntries.data(), lits.data()));
        }
    }
    if (!assigned)
        return true;
    // the value as the chain left it, taken by the target as the reader's assignment takes it
    ownContext();
    if (!e) {
        declareFromCurrent(declared);
        return true;
    }
    current.name = e->name;
    savesym(e);
    return true;
}

bool TGridCalc::dotNumberAssign(const std::shared_ptr<GscExpr>& x, int at, int lines)
{
    // "SELF.CELLS(1, 2).5\r\nTEXT = v": the chain with the member after the number read as the
    // statement's target, then its "=" and the value, assigned as the reader assigns a member
    GscUnit& u = unit();
    const GscToken& m = u.tokenAt(at);
    std::shared_ptr<GscExpr>& slot = u.dotNumberTargets[at];
    if (!slot || slot->keywords != keywordStamp) {
        auto y = std::make_shared<GscExpr>(*x);
        GscChain& ch = y->chains.back();
        GscLink lk;
        lk.name = m.sym;
        lk.folded = m.folded;
        lk.nameEnd = m.end;
        lk.linesBefore = lines;
        ch.links.push_back(std::move(lk));
        ch.end = m.end;
        ch.dotLines = lines;
        y->endPos = m.end;
        y->spanLines = y->dotLines = lines;
        y->nodes[std::size_t(y->root)].readsEnd = false; // the "=" is read here
        y->keywords = keywordStamp;
        slot = std::move(y);
    }
    const std::shared_ptr<GscExpr> y = slot; // held: a call may read the text anew
    // near the nesting limit the reader says where its lists fail
    if (nesting + 2 + y->nest > kNestLimit)
        return false;
    targetChain = y.get();
    return assignChainMember(*y);
}

bool TGridCalc::compiledOpenList()
{
    // "return SELF.CELLS(1, 2" ending its line: the reader reads the arguments, literals and
    // variables, then the symbol after them on a later line, which goes on with no operand, for
    // the list's ")": nothing is computed before it fails there
    // the list's arguments are read no deeper than the statement: only a return's value, one
    // deeper, can stand past the limit
    if (skip || operandReady || gettype(symtype) != stName || sympos < 0 || sympos >= text.size()
        || nesting + 1 > kNestLimit)
        return false;
    GscUnit& u = unit();
    GscOpenList& o = u.openLists[sympos];
    if (!o.parsed) {
        gscParseOpenList(u, sympos, o);
        o.parsed = true;
    }
    const GscToken& h = u.tokenAt(sympos);
    if (!o.ok || h.end != pos)
        return false;
    // a plain variable read, or a keyword or a name nowhere found
    auto plain = [&](const GscToken& t, bool keywords) {
        const TSymbolType k = keywordOf(this, t);
        if (k != 0)
            return keywords && (k == symCommand || k == symBlockEnd || k == symTransfer);
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        return e ? e->type == symVariable && !gridProps.contains(e) : keywords;
    };
    const TSymbol* head = getvarFolded(h.sym, h.folded, -1);
    if (!head || head->type != symVariable || head->valtype != symGrid || keywordOf(this, h) != 0)
        return false;
    TGridCalc* sheet = head->owner ? head->owner : this;
    if (!alive(sheet))
        return false;
    const GscToken& m = u.tokenAt(o.memberAt);
    const TSymbol* fn = sheet == this ? getvarFolded(m.sym, m.folded, -1) : sheet->getvar(m.sym, -1);
    if (!fn || fn->type != symFunction || !fn->text.isEmpty() || builtinDeclOf(*fn)->params.size() <= 1)
        return false;
    for (int a : o.argNames)
        if (!plain(u.tokenAt(a), false)) {
            // a name found nowhere fails as the list reaches it: nothing before it computes
            const GscToken& t = u.tokenAt(a);
            if (keywordOf(this, t) != 0)
                return false;
            const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
            if (!e)
                undefinedName(t.sym);
            // the sheet's own property ("ROWCOUNT") is read with nothing that fails
            if (!(e->type == symVariable && e->valtype != symItem && gridProps.contains(e)))
                return false;
        }
    if (o.after >= 0 && u.tokenAt(o.after).kind == GscToken::Name && !plain(u.tokenAt(o.after), true))
        return false;
    if (o.callAt >= 0 && !openListCall(o))
        return false;
    line += o.lines;
    error(l("%s：関数呼び出しに')'がありません", fn->name));
}

bool TGridCalc::openListCall(GscOpenList& o)
{
    // "SELF.CELLS(1, w(k)": the call is made as the reader reads the list, at the depth of a
    // call in a list closed on its line, before the symbol after it fails as the list's ")"
    if (!o.call || o.callKeywords != keywordStamp) {
        auto y = std::make_shared<GscExpr>();
        if (!gscParseCallExpr(unit(), o.callAt, &TGridCalc::keywordOf, this, *y))
            y->ok = false;
        o.call = std::move(y);
        o.callKeywords = keywordStamp;
    }
    const std::shared_ptr<GscExpr> held = o.call; // a call may read the text anew
    GscExpr& x = *held;
    if (!x.ok || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.spanLines != 0
        || x.endPos < o.callEnd || nesting + 1 + x.nest > kNestLimit || readsFileHere(x))
        return false;
    for (int i = o.callEnd; i < x.endPos; ++i)
        if (!text.at(i).isSpace())
            return false;
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    if (!bindNamesWithItems(x, ents) || !bindCalls(x, ents + x.names.size()) || !bindChains(x))
        return false;
    gscode::FlagFor among(chainsInCalls);
    exprBase = nesting;
    depthShift = 0;
    leadShift = false;
    callsRead = true;
    const int at = line; // the symbol after the call is counted from the list's line
    evalNode(x, x.root, ents, x.literals.data());
    callsRead = false;
    line = at;
    return true;
}

void TGridCalc::lastNameRead(const GscExpr& x, TSymbol* const* entries)
{
    // a chain leaves the entry it ended on; a variable read after it is the one found last
    int last = -1;
    for (std::size_t i = 0; i < x.nodes.size(); ++i)
        if (x.nodes[i].op == GscNode::Var || x.nodes[i].op == GscNode::Member)
            last = int(i);
    if (last >= 0 && x.nodes[std::size_t(last)].op == GscNode::Var)
        resolved = entries[x.nodes[std::size_t(last)].ref];
}

GscAssign* TGridCalc::assignFor(int at)
{
    GscUnit& u = unit();
    GscAssign* a = u.assignAt(at);
    if (!a || a->keywords != keywordStamp) {
        if (!a)
            a = &u.newAssign(at);
        gscParseAssign(u, at, &TGridCalc::keywordOf, this, *a);
        a->keywords = keywordStamp;
    }
    return a;
}

GscSkip* TGridCalc::skipFor(int at)
{
    GscUnit& u = unit();
    GscSkip* k = u.skipAt(at);
    if (!k || k->keywords != keywordStamp) {
        if (!k)
            k = &u.newSkip(at);
        gscParseSkip(u, at, &TGridCalc::keywordOf, this, *k);
        k->keywords = keywordStamp;
    }
    return k;
}

bool gscVariablesOrNowhere(const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere)
{
    for (std::size_t i = 0; i < x.names.size(); ++i)
        if (entries[i] != nowhere && entries[i]->type != symVariable)
            return false;
    return true;
}

bool gscNowhereOnLastLine(GscUnit& u, const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere, int from,
                          int spanLines)
{
    if (!gscVariablesOrNowhere(x, entries, nowhere))
        return false;
    int lines = 0;
    for (int p = from; p < x.endPos;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return false;
        if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
            return false; // a comment is read as an operand of its own
        if (t.kind == GscToken::LineEnd) {
            ++lines;
        } else if (t.kind == GscToken::Name && lines < spanLines) {
            for (std::size_t i = 0; i < x.names.size(); ++i)
                if (x.names[i].folded == t.folded && entries[i] == nowhere)
                    return false;
        }
        p = gscode::readOnAfter(u, t);
    }
    return lines == spanLines;
}

bool gscLeftsBefore(const GscExpr& x, int node, int ref, std::vector<int>& lefts)
{
    if (node < 0)
        return false;
    const GscNode& n = x.nodes[std::size_t(node)];
    if (n.op == GscNode::Var)
        return n.ref == ref;
    if (gscLeftsBefore(x, n.a, ref, lefts))
        return true;
    if (n.b < 0)
        return false;
    lefts.push_back(n.a);
    if (gscLeftsBefore(x, n.b, ref, lefts))
        return true;
    lefts.pop_back();
    return false;
}

namespace {

// "name = other", other a name on the assignment's line ending it: other's symbol, else null.
// lines given: other may stand on a later line (lines: the line ends before it) and a comment
// may end its line
const GscToken* loneName(GscUnit& u, int nameEnd, int at, TSymbolType (*keywordOf)(void*, const GscToken&), void* calc,
                         int* lines = nullptr)
{
    const int n = int(u.text.size());
    if (lines)
        *lines = 0;
    for (int p = nameEnd; p < at; p = u.tokenAt(p).end) {
        if (u.tokenAt(p).end <= p || (u.tokenAt(p).kind == GscToken::LineEnd && !lines))
            return nullptr;
        if (u.tokenAt(p).kind == GscToken::LineEnd)
            ++*lines;
    }
    if (at >= n)
        return nullptr;
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name || t.type != stName || keywordOf(calc, t) != 0)
        return nullptr;
    if (t.end < n && !gscode::lineEndAt(u.text, t.end)) {
        const GscToken& c = u.tokenAt(t.end);
        if (!lines || c.kind != GscToken::Slash || c.end >= n || u.text[c.end] != QLatin1Char('/'))
            return nullptr;
    }
    return &t;
}

// "y = -((nope))": after one sign or none and groups opened, a name with nothing after it but
// ")" to the line's end: the name's symbol and how many groups stand open at it, else null
const GscToken* groupedName(GscUnit& u, int at, TSymbolType (*keywordOf)(void*, const GscToken&), void* calc, int& open)
{
    const int n = int(u.text.size());
    open = 0;
    if (at >= n)
        return nullptr;
    if (const GscToken& s = u.tokenAt(at);
        s.type == stOperator && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+")) && s.end > at)
        at = s.end;
    for (; at < n; ++open) {
        const GscToken& t = u.tokenAt(at);
        if (!(t.type == stDelimiter && t.sym == QLatin1String("(")) || t.end <= at)
            break;
        at = t.end;
    }
    if (at >= n)
        return nullptr;
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name || t.type != stName || keywordOf(calc, t) != 0)
        return nullptr;
    for (int p = t.end; p < n && !gscode::lineEndAt(u.text, p);) {
        const GscToken& c = u.tokenAt(p);
        if (!(c.type == stDelimiter && c.kind != GscToken::String && c.sym == QLatin1String(")")) || c.end <= p)
            return nullptr;
        p = c.end;
    }
    return &t;
}

// A value over line ends (its names variables or found nowhere) whose first name read that is
// found nowhere stands before its last line end: nothing read before that name can fail (no
// division before a line end), so the reader fails there. That name as read, lines: the line
// ends before it; null where a comment comes first or none stands before the last line end.
const GscToken* nowhereBeforeLastLine(GscUnit& u, const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere, int from,
                          int spanLines, int& lines)
{
    lines = 0;
    for (int p = from; p < x.endPos && lines < spanLines;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return nullptr;
        if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
            return nullptr; // a comment is read as an operand of its own
        if (t.kind == GscToken::LineEnd) {
            ++lines;
        } else if (t.kind == GscToken::Name) {
            for (std::size_t i = 0; i < x.names.size(); ++i)
                if (x.names[i].folded == t.folded && entries[i] == nowhere)
                    return &t;
        }
        p = gscode::readOnAfter(u, t);
    }
    return nullptr;
}
} // namespace

namespace {
// "y =\r\n…": the name at at, no keyword, read up to pos, and an "=" ending its line: where the
// line ends after it stop (lines: how many), or -1
int afterEqualsLineEnds(GscUnit& u, int at, int pos, TSymbolType (*keywordOf)(void*, const GscToken&), void* calc,
                        int& lines)
{
    const int n = int(u.text.size());
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name || t.type != stName || pos != t.end || t.end >= n)
        return -1;
    // the "=" and its line end first: a statement that is no assignment looks nothing up
    const GscToken& eq = u.tokenAt(t.end);
    if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= n
        || u.tokenAt(eq.end).kind != GscToken::LineEnd || keywordOf(calc, t) != 0)
        return -1;
    int p = eq.end;
    lines = 0;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        p = u.tokenAt(p).end;
        ++lines;
    }
    return p;
}

} // namespace

// "y =\r\nx": the value first on a later line: a as the assignment with the value where it
// stands; lines: the line ends before it
bool gscValueOnLaterLine(GscUnit& u, int at, int pos, GscKeywordOf keywordOf, void* calc, GscAssign& a, int& lines)
{
    const int p = afterEqualsLineEnds(u, at, pos, keywordOf, calc, lines);
    // a comment there is read as an empty operand
    if (p < 0 || p >= int(u.text.size()) || u.tokenAt(p).kind == GscToken::Slash)
        return false;
    const GscToken& t = u.tokenAt(at);
    a.target.name = t.sym;
    a.target.folded = t.folded;
    a.nameEnd = t.end;
    a.exprStart = p;
    a.ok = true;
    return true;
}

bool TGridCalc::bindFoundNowhere(GscExpr& x, TSymbol** entries)
{
    // a plain value whose names are variables or found nowhere at all; the one found nowhere is
    // said to be undefined where it is read (unboundName), after the names before it (over line
    // ends the caller sees it is read on the last line)
    // chains the caller has bound: their members and lists are read in the text's order
    if (!x.calls.empty() || readsFileHere(x))
        return false;
    gscode::FlagFor items(bareItems, true); // an item read alone is its entry's value
    bool nowhere = false;
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        GscName& nm = x.names[i];
        TSymbol* e = bindName(nm);
        if (!e && !x.bare.empty())
            e = bindBare(x, i);
        if (!e) {
            if (getvarFolded(nm.name, nm.folded, -1) || listAfterBare(x, i))
                return false;
            e = &unboundEntry;
            nowhere = true;
        }
        entries[i] = e;
    }
    return nowhere;
}

bool TGridCalc::propsThenNowhere(GscExpr& x, TSymbol** entries)
{
    // "r = ROWCOUNT + nope": the properties read as chains, the other names variables or found
    // nowhere; on one line whatever fails first fails on it, in the reader's order
    if (x.spanLines != 0 || !bindFoundNowhere(x, entries))
        return false;
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        const TSymbol* n = entries[i];
        if (n != &unboundEntry && (n->type != symVariable || gridProps.contains(n) || n->valtype == symItem))
            return false;
    }
    return true;
}

bool TGridCalc::propsLedNowhere(GscExpr& x, TSymbol** entries)
{
    // every chain a property named alone, found as such; the rest as propsThenNowhere reads it
    if (x.chains.empty())
        return false;
    for (const GscChain& c : x.chains)
        if (c.links.size() != 1 || c.links[0].args || c.dotLines != 0
            || !gridProps.contains(getvarFolded(c.links[0].name, c.links[0].folded, -1)))
            return false;
    return bindChains(x) && propsThenNowhere(x, entries);
}

bool TGridCalc::nowhereAfterEquals()
{
    // "x =\r\nnope": the value, a name found nowhere alone on a later line, fails where it is read
    GscUnit& u = unit();
    int lines = 0;
    const int at = afterEqualsLineEnds(u, sympos, pos, &TGridCalc::keywordOf, this, lines);
    if (at < 0)
        return false;
    const GscToken& t = u.tokenAt(sympos);
    GscName target;
    target.name = t.sym;
    target.folded = t.folded;
    TSymbol* e = bindName(target);
    if (!e && getvarFolded(target.name, target.folded, -1))
        return false;
    const TSymbolType T = e ? e->valtype : 0;
    if (T == symCellInfo || T == symStrings || T == symItem)
        return false;
    lines = 0;
    const GscToken* v = loneName(u, t.end, at, &TGridCalc::keywordOf, this, &lines);
    if (!v || nesting + 1 > kNestLimit || getvarFolded(v->sym, v->folded, -1))
        return false;
    ownContext();
    if (!e)
        current.name = symbol; // the target read first, as a name is read
    line += lines;
    undefinedName(v->sym);
    return true;
}

namespace {
// a chain read before a line end the value goes on over (gscParseSpanChainsExpr)
bool chainsBeforeLines(const GscExpr& x)
{
    for (const GscChain& ch : x.chains)
        if (ch.linesAfter > 0)
            return true;
    return false;
}
} // namespace

bool TGridCalc::propsAmongVariables(const GscExpr& x)
{
    bool prop = false;
    for (const GscName& nm : x.names) {
        const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
        if (!e || e->type != symVariable)
            return false;
        prop = prop || gridProperty(e);
    }
    return prop;
}

bool TGridCalc::propsBesideBare(const GscExpr& x)
{
    // a built-in named bare is told by what follows it: the reader's
    bool prop = false, sub = false;
    for (const GscName& nm : x.names) {
        const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
        if (!e || (e->type != symVariable && !(e->type == symFunction && !e->text.isEmpty())))
            return false;
        prop = prop || gridProperty(e);
        sub = sub || e->type == symFunction;
    }
    return prop && sub;
}

namespace {
// a value whose chains are members alone, none with a list, any line ends in it after their dots
// only: nothing called, no range
bool chainsWithoutLists(const GscExpr& x)
{
    if (x.chains.empty() || !x.calls.empty() || !x.ranges.empty() || !x.bare.empty() || x.spanLines != x.dotLines)
        return false;
    for (const GscChain& ch : x.chains)
        for (const GscLink& lk : ch.links)
            if (lk.args || lk.classList || !lk.argNodes.empty())
                return false;
    return true;
}
} // namespace

bool TGridCalc::divisionsBesideNowhere(GscExpr& x, TSymbol** entries, bool chained)
{
    if (chained || !x.chains.empty() || !x.calls.empty() || !x.ranges.empty()
        || std::any_of(x.nodes.begin(), x.nodes.end(),
                       [](const GscNode& n) { return n.op == GscNode::Held || n.op == GscNode::Again || n.again; })
        || !bindFoundNowhere(x, entries))
        return false;
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        const TSymbol* n = entries[i];
        if (n != &unboundEntry
            && (n->type != symVariable || gridProps.contains(n) || n->valtype == symItem || n->valtype == symCellInfo
                || n->valtype == symStrings))
            return false;
    }
    return true;
}

void TGridCalc::divisionsBefore(const GscExpr& x, TSymbol* const* entries, const GscToken& name, const TSymbol* target)
{
    std::size_t ref = 0;
    while (ref < x.names.size() && !(x.names[ref].folded == name.folded && entries[ref] == &unboundEntry))
        ++ref;
    std::vector<int> lefts;
    if (ref == x.names.size() || !gscLeftsBefore(x, x.root, int(ref), lefts))
        return;
    ownContext();
    if (!target)
        current.name = symbol; // the target read first, as a name is read
    memberBase = nesting + 1;
    // divBack counts back from the value's last line
    const int at = line;
    line = at + x.spanLines;
    for (const int l : lefts)
        evalNode(x, l, entries, x.literals.data());
    line = at;
}

int TGridCalc::signBehindOpenings(int start)
{
    std::vector<int> lists;
    GscUnit& u = unit();
    const int opened = gscSignAfterOpenings(u, &TGridCalc::keywordOf, this, start, &lists, true);
    if (opened < 0 || nesting + 8 * (opened + 1) > kNestLimit)
        return -1;
    // a Sub or a built-in taking none is called before its "(" is read; one taking arguments
    // reads them as the other does. A name found nowhere, or a variable neither a string nor an
    // array, fails as its list is met
    for (const int p : lists) {
        const GscToken& t = u.tokenAt(p);
        TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (!e || (e->type == symVariable && !(e->valtype == symString || (e->valtype & symArray))))
            return p;
        // a string's or an array's list is its index, read as an argument is
        if (e->type == symVariable)
            continue;
        if (e->type != symFunction
            || (e->text.isEmpty() ? builtinDeclOf(*e)->params.size() : subDeclOf(*e)->params.size()) <= 1)
            return -1;
    }
    // the first sign: only openings, names and line ends stand before it
    int p = start;
    while (!signAfterSign(u, p))
        p = u.tokenAt(p).end;
    return p;
}

// read skipping, "w(i) & (- -i)": where the second sign's operand fails, or -1; the openings
// stand as deep as after the operands, one more for a list among them
[[gnu::noinline]] static int skippedSignAfterOperands(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start,
                                                      int nesting)
{
    int p = -1;
    const int opened = gscSignAfterOperands(u, keywordOf, calc, start, &p);
    if (opened < 0 || nesting + 8 * (opened + 2) > kNestLimit)
        return -1;
    while (!signAfterSign(u, p))
        p = u.tokenAt(p).end;
    return p;
}

int TGridCalc::skippedSignAt(int start, bool limited)
{
    // skipping, no list's name is looked up beyond being no keyword
    GscUnit& u = unit();
    const int opened = gscSignAfterOpenings(u, &TGridCalc::keywordOf, this, start, nullptr, true);
    if (opened < 0 || (limited && nesting + 8 * (opened + 1) > kNestLimit))
        return -1;
    int p = start;
    while (!signAfterSign(u, p))
        p = u.tokenAt(p).end;
    return p;
}

void TGridCalc::failBehindOpenings(int start, int at)
{
    GscUnit& u = unit();
    for (int p = start; p < at; p = u.tokenAt(p).end)
        if (u.tokenAt(p).kind == GscToken::LineEnd)
            ++line;
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name)
        return;
    // as the name is read: in the script's own context, the name first
    ownContext();
    resolved = nullptr;
    current.name = t.sym;
    TSymbol* e = getvarFolded(t.sym, t.folded, -1);
    if (!e)
        error(l("エラー：%s は未定義です", t.sym));
    resolved = e;
    loadsym(e);
    current.index = -1;
    error(QStringLiteral("配列ではありません"));
}

// read skipping, "w(a, 1, - -1)": a name's list of plain names and numbers before a sign after
// a sign on its line: where the first sign stands, or -1
[[gnu::noinline]] static int skippedSignInPlainList(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start)
{
    const int n = int(u.text.size());
    const GscToken& t = u.tokenAt(start);
    if (t.kind != GscToken::Name || t.type != stName || keywordOf(calc, t) != 0 || t.end >= n)
        return -1;
    const GscToken& open = u.tokenAt(t.end);
    if (open.type != stDelimiter || open.sym != QLatin1String("("))
        return -1;
    bool operand = false; // an operand stands, a comma wanted before the next
    for (int p = open.end; p < n;) {
        const GscToken& x = u.tokenAt(p);
        if (x.end <= p)
            return -1;
        if (signAfterSign(u, p))
            return operand ? -1 : p;
        const bool plain = (x.kind == GscToken::Name && x.type == stName && keywordOf(calc, x) == 0)
            || x.kind == GscToken::Number;
        if (plain && !operand)
            operand = true;
        else if (operand && x.type == stDelimiter && x.sym == QLatin1String(","))
            operand = false;
        else
            return -1;
        p = x.end;
    }
    return -1;
}

// "z = c / / 1", "c * and 1", "z = -(c) < * 1": an operator where the reader wants the operand
// after another (neither a sign nor "not", which lead one): the reader reads the operand before
// it, then fails at the second operator, crossing the line ends before it. The statement's first
// symbol at start; the operand a literal or a name (found or not, looked up by the caller) inside
// as many groups as set in groups, before it a plain name and "=" or nothing, or none after the
// "=" ("z = * 1", operand -1). Returns where the failing operator stands, or -1.
[[gnu::noinline]] int gscOperatorAfterOperatorAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start,
                                                  int& target, int& operand, int& groups, bool led,
                                                  std::vector<int>* rest)
{
    const int n = int(u.text.size());
    auto next = [&u, n](int at) { return at < n && u.tokenAt(at).end > at ? u.tokenAt(at).end : -1; };
    auto plainName = [&](const GscToken& t) {
        return t.kind == GscToken::Name && !gscode::wordIs(t, "and") && !gscode::wordIs(t, "or") && !gscode::wordIs(t, "xor")
            && !gscode::wordIs(t, "not") && !gscode::wordIs(t, "mod") && keywordOf(calc, t) == 0;
    };
    // a binary operator no sign could be; a slash another follows opens a comment
    auto binary = [&u, n](const GscToken& t) {
        if (t.kind == GscToken::Name)
            return gscode::wordIs(t, "mod") || gscode::wordIs(t, "and") || gscode::wordIs(t, "or") || gscode::wordIs(t, "xor");
        if (t.kind == GscToken::Slash)
            return !(t.end < n && u.text.at(t.end) == QLatin1Char('/'));
        return t.type == stOperator && t.kind == GscToken::Other
            && (t.sym == QLatin1String("*") || t.sym == QLatin1String("\\") || t.sym == QLatin1String("^")
                || t.sym == QLatin1String("&") || t.sym == QLatin1String("+") || t.sym == QLatin1String("-"));
    };
    // where an operand is wanted, what the reader fails at
    auto failing = [&](const GscToken& t) {
        const bool compare = t.type == stOperator && t.kind == GscToken::Other
            && (t.sym == QLatin1String("<") || t.sym == QLatin1String(">") || t.sym == QLatin1String("="));
        return compare || (binary(t) && t.sym != QLatin1String("+") && t.sym != QLatin1String("-"));
    };
    // the reader reads on over line ends after an operator, an operand or the "=": only those,
    // no comment
    auto overLineEnds = [&u, n, &next](int p) {
        while (p >= 0 && p < n && u.tokenAt(p).kind == GscToken::LineEnd) {
            for (int i = p; i < u.tokenAt(p).end; ++i) {
                const QChar ch = u.text.at(i);
                if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
                    return -1;
            }
            p = next(p);
        }
        return p;
    };
    target = -1;
    operand = -1;
    int at = start;
    if (at >= n)
        return -1;
    if (plainName(u.tokenAt(at))) {
        const int eq = next(at);
        if (eq >= 0 && eq < n && u.tokenAt(eq).type == stOperator && u.tokenAt(eq).sym == QLatin1String("=")) {
            target = at;
            at = overLineEnds(next(eq));
            if (at < 0 || at >= n)
                return -1;
            // "z = * 1": no operand at all
            if (failing(u.tokenAt(at)))
                return at;
        }
    }
    // "return * 1": the value, read as a statement of its own, fails at its first symbol
    if (led && failing(u.tokenAt(at)))
        return at;
    auto sym = [&u, n](int p, const char* s) {
        return p >= 0 && p < n && u.tokenAt(p).type == stOperator && u.tokenAt(p).kind == GscToken::Other
            && u.tokenAt(p).sym == QLatin1String(s);
    };
    // one sign before the operand is applied to it (two are a sign after a sign)
    if (sym(at, "-") || sym(at, "+"))
        at = overLineEnds(next(at));
    // "(c) * * 1": the operand inside groups on its line, each a level deeper, a sign inside too
    auto delim = [&u, n](int p, const char* s) {
        return p >= 0 && p < n && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String(s);
    };
    groups = 0;
    if (rest)
        rest->clear();
    // "1 - 'ab' & & 1": more operands between operators before the failing one, each read as the
    // first is; a name among them looked up in its turn
    for (bool first = true;; first = false) {
        if (!first && (sym(at, "-") || sym(at, "+")))
            at = overLineEnds(next(at));
        int opened = 0;
        while (delim(at, "(")) {
            ++opened;
            at = overLineEnds(next(at));
        }
        if (opened > 0 && (sym(at, "-") || sym(at, "+")))
            at = next(at);
        if (at < 0 || at >= n)
            return -1;
        const GscToken& o = u.tokenAt(at);
        // "true" and "false" are read as literals
        if (!(o.kind == GscToken::Number || o.kind == GscToken::String || o.kind == GscToken::TrueName
              || o.kind == GscToken::FalseName || plainName(o)))
            return -1;
        if (first)
            operand = at;
        else if (!rest)
            return -1;
        else if (o.kind == GscToken::Name)
            rest->push_back(at);
        groups = std::max(groups, opened);
        int closed = next(at);
        for (int i = 0; i < opened; ++i) {
            closed = overLineEnds(closed);
            if (!delim(closed, ")"))
                return -1;
            closed = next(closed);
        }
        int op = overLineEnds(closed);
        if (op < 0 || op >= n)
            return -1;
        const bool compares = sym(op, "<") || sym(op, ">") || sym(op, "=");
        if (compares) {
            // a comparison takes the ">" or "=" after "<", the "=" after ">", as its own, over line
            // ends too
            const int after = overLineEnds(next(op));
            if ((sym(op, "<") && (sym(after, ">") || sym(after, "="))) || (sym(op, ">") && sym(after, "=")))
                op = after;
        } else if (!binary(u.tokenAt(op))) {
            return -1;
        }
        const int p = overLineEnds(next(op));
        if (p < 0 || p >= n)
            return -1;
        if (failing(u.tokenAt(p)))
            return p;
        // an operand after it: a division is computed as the operator after that is read, and
        // may fail there; a comparison's right operand is read as the reader's own
        const GscToken& d = u.tokenAt(op);
        if (compares || d.kind == GscToken::Slash || (d.kind == GscToken::Other && d.sym == QLatin1String("\\"))
            || gscode::wordIs(d, "mod"))
            return -1;
        at = p;
    }
}

// GridlibSignLists.cpp
bool gscPlainListAtom(GscUnit& u, int p, GscKeywordOf keywordOf, void* calc);
int gscSignInPlainList(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, bool assigned, int& target,
                       int& listName, std::vector<int>& args, int& second);

bool TGridCalc::compiledSignAfterSign()
{
    // "x = h(1, - -1)" run: a plain target, its value led by a name found nowhere and a list
    // holding a sign after a sign
    auto valueBeforeSignList = [this]() -> const GscToken* {
        GscUnit& u = unit();
        const int n = int(text.size());
        const GscToken& t = u.tokenAt(sympos);
        if (gettype(symtype) != stName || t.kind != GscToken::Name || keywordOf(this, t) != 0 || t.end >= n)
            return nullptr;
        const GscToken& eq = u.tokenAt(t.end);
        if (eq.type != stOperator || eq.sym != QLatin1String("=") || eq.end >= n)
            return nullptr;
        const GscToken& h = u.tokenAt(eq.end);
        if (h.kind != GscToken::Name || h.type != stName || keywordOf(this, h) != 0
            || !nowhereBeforeSignList(u, eq.end) || getvarFolded(h.sym, h.folded, -1))
            return nullptr;
        // the target is read first: only a plain variable, or a name found nowhere, reads nothing
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (e && (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
                  || e->valtype == symCellInfo || e->valtype == symStrings))
            return nullptr;
        return &h;
    };
    // "- -1", "h(- -1, 2)", "((+ -1))" as a statement (a return's value is one): the second sign
    // is read as the first one's operand, which no sign is, so it fails there on its line.
    // Running, only behind lists of Subs and built-ins taking arguments (one taking none is
    // called first), or failing first at a list's name found nowhere or a plain variable's;
    // skipped, no call is made. Inside the openings the reader goes on over line ends
    if (operandReady || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    GscUnit& u = unit();
    // "z = c / / 1" and the like fail at the second operator (gscOperatorAfterOperatorAt); a return's
    // value is read as a statement of its own, one step more and a level deeper
    const bool returned = !skip && symIs("return");
    const int start = returned ? int(pos) : sympos;
    if (pos == u.tokenAt(sympos).end && nesting + (returned ? 2 : 1) <= kNestLimit
        && (!returned || (pos < text.size() && !gscode::lineEndAt(text, pos))) && !(skip && symIs("return"))) {
        // plain statements run often and almost never hold it: looked for once per keyword table
        GscOperatorAfter& seen = u.operatorAfterAt(start);
        if (const uint64_t stamp = keywordStamp; !seen.made || seen.keywords != stamp) {
            seen = GscOperatorAfter();
            seen.at = gscOperatorAfterOperatorAt(u, &TGridCalc::keywordOf, this, start, seen.target, seen.operand, seen.groups,
                                                  returned, &seen.rest);
            seen.keywords = stamp;
            seen.made = true;
        }
        const int target = seen.target, operand = seen.operand, groups = seen.groups;
        if (const int at = seen.at; at >= 0 && nesting + (returned ? 2 : 1) + groups <= kNestLimit) {
            // the names are looked up as the reader reads them: the target, then the operands up to
            // one found nowhere; read skipping, none is
            if (skip) {
                for (int p = sympos; p < at; p = u.tokenAt(p).end)
                    if (u.tokenAt(p).kind == GscToken::LineEnd)
                        ++line;
                ownContext();
                resolved = nullptr;
                error(QStringLiteral("式の構文エラー"));
            }
            auto plain = [this](const TSymbol* x) { return x->type == symVariable && !gridProps.contains(x); };
            TSymbol* t = target >= 0 ? getvarFolded(u.tokenAt(target).sym, u.tokenAt(target).folded, -1) : nullptr;
            bool taken = !t || plain(t);
            TSymbol* ents[8];
            int names[8];
            int named = 0;
            auto look = [&](int p) {
                const GscToken& o = u.tokenAt(p);
                if (!taken || (named > 0 && !ents[named - 1]) || o.kind != GscToken::Name)
                    return;
                if (named == 8) {
                    taken = false;
                    return;
                }
                TSymbol* e = getvarFolded(o.sym, o.folded, -1);
                taken = !e || plain(e);
                names[named] = p;
                ents[named++] = e;
            };
            if (operand >= 0)
                look(operand);
            for (const int p : seen.rest)
                look(p);
            if (taken) {
                if (returned) {
                    retval.clear();
                    current.clear();
                    countStep();
                }
                ownContext();
                resolved = nullptr;
                int from = start;
                auto linesTo = [&](int to) {
                    for (; from < to; from = u.tokenAt(from).end)
                        if (u.tokenAt(from).kind == GscToken::LineEnd)
                            ++line;
                };
                for (int i = 0; i < named; ++i) {
                    const GscToken& o = u.tokenAt(names[i]);
                    linesTo(names[i]);
                    current.name = o.sym;
                    if (!ents[i])
                        error(l("エラー：%s は未定義です", o.sym));
                    loadsym(ents[i]);
                    current.index = -1;
                }
                linesTo(at);
                resolved = nullptr;
                error(QStringLiteral("式の構文エラー"));
            }
        }
    }
    if (u.signsMeet < 0)
        u.signsMeet = signsMeetIn(u.text) ? 1 : 0;
    if (!u.signsMeet || pos != u.tokenAt(sympos).end)
        return false;
    // "w(1, c, - -1)", "x = w('a', - -1)", "return w(1, - -1)" run, w a Sub or a built-in taking
    // arguments: its arguments are read one by one (a name found nowhere among them fails there),
    // then the second sign fails. An operand after it that is read first (a call, a name found
    // nowhere) is the reader's
    if (!skip) {
        const bool returned = symIs("return");
        const int start = returned ? int(pos) : sympos;
        int target = -1, listName = -1, second = -1;
        std::vector<int> args;
        const int at = !returned || (pos < text.size() && !gscode::lineEndAt(text, pos))
            ? gscSignInPlainList(u, &TGridCalc::keywordOf, this, start, !returned, target, listName, args, second)
            : -1;
        auto linesTo = [&u, start](int to) {
            int k = 0;
            for (int p = start; p < to; p = u.tokenAt(p).end)
                k += u.tokenAt(p).kind == GscToken::LineEnd;
            return k;
        };
        auto plainVar = [this](const TSymbol* e) {
            const TSymbolType T = e->valtype;
            return e->type == symVariable && !gridProps.contains(e)
                && (T == symVariant || T == symNumber || T == symInteger || T == symDouble || T == symString);
        };
        auto closes = [&u, this](int p) {
            const GscToken& t = u.tokenAt(p);
            return p < text.size() && t.end > p && t.kind == GscToken::Other && t.type == stDelimiter
                && t.sym == QLatin1String(")");
        };
        TSymbol* e = nullptr;
        const TSymbol* f = at >= 0 ? getvarFolded(u.tokenAt(listName).sym, u.tokenAt(listName).folded, -1) : nullptr;
        bool taken = f && f->type == symFunction && nesting + (returned ? 24 : 16) <= kNestLimit
            && (target < 0 || plainTarget(u.tokenAt(target), e))
            && (f->text.isEmpty() ? builtinDeclOf(*f)->params.size() : subDeclOf(*f)->params.size()) > 1;
        int nowhere = -1;
        for (std::size_t i = 0; taken && nowhere < 0 && i < args.size(); ++i) {
            const GscToken& a = u.tokenAt(args[i]);
            if (a.kind != GscToken::Name)
                continue;
            const TSymbol* v = getvarFolded(a.sym, a.folded, -1);
            if (!v)
                nowhere = args[i];
            else
                taken = plainVar(v);
        }
        if (taken && nowhere < 0) {
            // the second sign's operand and the list's end straight after it
            const int o = u.tokenAt(second).end;
            taken = o < text.size() && gscPlainListAtom(u, o, &TGridCalc::keywordOf, this) && closes(u.tokenAt(o).end);
            if (taken && u.tokenAt(o).kind == GscToken::Name) {
                const TSymbol* v = getvarFolded(u.tokenAt(o).sym, u.tokenAt(o).folded, -1);
                taken = v && plainVar(v);
            }
        }
        if (taken) {
            if (returned) {
                retval.clear();
                current.clear();
                countStep();
            }
            ownContext();
            resolved = nullptr;
            if (target >= 0 && !e)
                current.name = symbol; // the target read first, as a name is read
            if (nowhere >= 0) {
                line += linesTo(nowhere);
                undefinedName(u.tokenAt(nowhere).sym);
            }
            line += linesTo(second);
            readerOnBody();
            error(QStringLiteral("式の構文エラー"));
        }
    }
    // a return's value is read as a statement of its own, one step more and a level deeper
    // (read skipping, first on its line: the word alone, then the value at the same nesting; in
    // a one-line if's part the statement around the if reads it)
    if (symIs("return")) {
        if (pos >= text.size() || gscode::lineEndAt(text, pos))
            return false;
        if (skip && !firstOnItsLine(text, sympos))
            return false;
        GscDeeper nest(nesting);
        if (nesting + 8 * (kMaxSignOpenings + 1) > kNestLimit)
            return false;
        const int valueAt = pos;
        int failAt = -1;
        if (skip ? !signAfterSign(unit(), pos) && (failAt = skippedSignAt(pos, false)) < 0
                 : !signAfterSign(unit(), pos) && (failAt = signBehindOpenings(pos)) < 0)
            return false;
        if (!skip) {
            retval.clear();
            current.clear();
        }
        countStep();
        if (failAt >= 0)
            failBehindOpenings(valueAt, failAt);
        ownContext();
        resolved = nullptr;
        error(QStringLiteral("式の構文エラー"));
    }
    if (signAfterSign(unit(), sympos)) {
        if (nesting + 8 > kNestLimit)
            return false;
    } else if (skip) {
        int at = skippedSignAt(sympos, true);
        if (at < 0)
            at = skippedSignAfterOperands(unit(), &TGridCalc::keywordOf, this, sympos, nesting);
        if (at < 0 && nesting + 16 <= kNestLimit)
            at = skippedSignInPlainList(unit(), &TGridCalc::keywordOf, this, sympos);
        // "x = w('a', true, - -1)": nothing looked up, the target's name or the list's; it fails
        // on the second sign's line
        if (at < 0 && nesting + 16 <= kNestLimit) {
            int target = -1, listName = -1, second = -1;
            std::vector<int> args;
            if (gscSignInPlainList(unit(), &TGridCalc::keywordOf, this, sympos, true, target, listName, args, second) >= 0)
                at = second;
        }
        if (at < 0)
            return false;
        failBehindOpenings(sympos, at);
    } else if (const int at = signBehindOpenings(sympos); at >= 0) {
        failBehindOpenings(sympos, at);
    } else if (gettype(symtype) == stName && keywordOf(this, unit().tokenAt(sympos)) == 0
               && nowhereBeforeSignList(unit(), sympos) && !getvarFolded(symbol, unit().tokenAt(sympos).folded, -1)) {
        // "w(nope, - -1)": the name found nowhere fails as it is read, before its list
        undefinedName(symbol);
    } else if (const GscToken* h = valueBeforeSignList(); h) {
        // "x = h(1, - -1)": the target read, then the value's name found nowhere fails
        ownContext();
        if (!getvarFolded(symbol, unit().tokenAt(sympos).folded, -1))
            current.name = symbol; // the target read first, as a name is read
        undefinedName(h->sym);
    } else {
        return false;
    }
    ownContext();
    resolved = nullptr;
    error(QStringLiteral("式の構文エラー"));
}

// a number that is none in the value's first line after an "=" at pos: the reader fails on it as
// it reads it, before or after the value's nesting by where it stands, so the reader reads it
static bool badNumberInValue(GscUnit& u, int pos, int n)
{
    if (pos >= n)
        return false;
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    int p = eq.end;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    // a lone "." is a member's dot after a name or a group's close, a number that is none elsewhere
    bool member = false;
    for (; p < n && u.tokenAt(p).end > p && u.tokenAt(p).kind != GscToken::LineEnd; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.kind == GscToken::BadNumber && (t.sym != QLatin1String(".") || !member))
            return true;
        member = t.kind == GscToken::Name || t.kind == GscToken::TrueName || t.kind == GscToken::FalseName
            || t.sym == QLatin1String(")");
    }
    return false;
}

int gscLinesBeforeCorner(GscUnit& u, int at);

bool TGridCalc::compiledAssign()
{
    if (skip || symtype != stName || sympos < 0 || sympos >= text.size())
        return false;
    if (badNumberInValue(unit(), pos, int(text.size())))
        return false;
    const int equals = pos;
    if (signOverLinesAfterEquals()) { // a comment held after it leads the statement after, in this step
        if (!(symtype == symCommand && symbol.isEmpty()))
            return true;
        // the comment after the sign's rest is a statement of its own
        GscUnit& u = unit();
        const int n = int(text.size());
        int p = u.tokenAt(u.tokenAt(equals).end).end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        return sympos != p;
    }
    GscAssign* a = assignFor(sympos);
    // the line ends between the "=" and a value on a later line, crossed as its first symbol is read
    GscAssign later;
    int before = 0;
    if (!a->ok) {
        // both forms below stand on an "=" after the name: nothing else looks further
        if (nextchr() != QLatin1Char('='))
            return false;
        if (nowhereAfterEquals())
            return true;
        if (!gscValueOnLaterLine(unit(), sympos, pos, &TGridCalc::keywordOf, this, later, before))
            return false;
        a = &later;
    }
    if (pos != a->nameEnd)
        return false;
    TSymbol* e = bindName(a->target);
    // no entry at all: the assignment declares its name from the value
    if (!e && getvarFolded(a->target.name, a->target.folded, -1))
        return false;
    const TSymbolType T = e ? e->valtype : 0;
    if (T == symCellInfo || T == symStrings || T == symItem)
        return false;
    // a name found nowhere alone in its groups: the reader reaches it and fails there, within
    // the limit (past it, its nesting fails first)
    if (int open = 0; (!e || e->type == symVariable)) {
        const GscToken* t = groupedName(unit(), a->exprStart, &TGridCalc::keywordOf, this, open);
        for (int p = a->nameEnd; t && p < a->exprStart; p = unit().tokenAt(p).end)
            if (unit().tokenAt(p).kind == GscToken::LineEnd || unit().tokenAt(p).end <= p)
                t = nullptr;
        if (t && nesting + 1 + open <= kNestLimit && !getvarFolded(t->sym, t->folded, -1)
            && loneName(unit(), a->nameEnd, a->exprStart, &TGridCalc::keywordOf, this) != t) {
            ownContext();
            if (!e)
                current.name = symbol; // the target read first, as a name is read
            undefinedName(t->sym);
        }
    }
    GscExpr* x = compiledExprWithRanges(a->exprStart);
    std::shared_ptr<GscExpr> chained; // held: a chain's call may read the text anew
    std::optional<GscExpr> deepForm;  // groups past the parser's depth (gscParseDeepExpr)
    if (!x) {
        chained = memberExprAt(a->exprStart);
        x = chained.get();
    }
    if (!x)
        x = spanExprAt(a->exprStart);
    // "z = k and // c": the and keeps the entry its comment stands for, a variable's whole
    bool commentHeld = false;
    if (!x && !before && (x = commentHeldExprAt(a->exprStart))) {
        if (nesting + 1 + x->nest > kNestLimit)
            return false;
        commentHeld = true;
    }
    if (!x) {
        chained = spanChainAt(a->exprStart);
        x = chained.get();
    }
    std::shared_ptr<GscExpr> propsRead; // the value read by its names, where x reads them as chains
    if (!x) {
        // "y = -((SELF))": a grid's property under signs and groups, its value the chain's with
        // only its number changed (a variable's would carry its whole entry)
        if (const std::shared_ptr<GscExpr> plain = callExprFrom(a->exprStart);
            plain->ok && plain->calls.empty() && plain->chains.empty() && propsAmongVariables(*plain)) {
            GscExpr names = *plain;
            names.bare.clear(); // none a Sub called by its bare name
            chained = propExprAt(a->exprStart, names);
            x = chained.get();
            if (x)
                propsRead = plain;
        }
    }
    if (!x && before)
        return false;
    if (!x) {
        // a name found nowhere alone as the value (on a later line, before a comment): read,
        // it fails at once
        int lines = 0;
        const GscToken* t = loneName(unit(), a->nameEnd, a->exprStart, &TGridCalc::keywordOf, this, &lines);
        if (t && nesting + 1 <= kNestLimit && !getvarFolded(t->sym, t->folded, -1)) {
            ownContext();
            if (!e)
                current.name = symbol; // the target read first, as a name is read
            line += lines;
            undefinedName(t->sym);
        }
        if (const int deep = gscOpensPastLines(unit(), a->exprStart, kNestLimit - nesting - 1, int(text.size()));
            (!e || e->type == symVariable) && deep >= 0) {
            // at the limit itself a range first fails inside its corners
            const GscToken& r = unit().tokenAt(a->exprStart);
            if (nesting + 1 > kNestLimit && r.type == stDelimiter && r.sym == QLatin1String("$[")) {
                const int corner = gscLinesBeforeCorner(unit(), a->exprStart);
                if (corner < 0)
                    return false;
                line += corner;
            }
            line += deep;
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
        // "y = - -((((…": the operand after a sign is read first, and a sign is none: the reader
        // fails there, whatever follows
        if ((!e || e->type == symVariable) && nesting + 1 <= kNestLimit && signAfterSign(unit(), a->exprStart)) {
            ownContext();
            if (!e)
                current.name = symbol;
            readerOnBody();
            error(QStringLiteral("式の構文エラー"));
        }
        // "y = h(- -1, 2)", "y = ((- -1))": the same behind groups and lists of Subs taking
        // arguments, read before anything is called (or at a list's name that fails first)
        if (const int at = !e || e->type == symVariable ? signBehindOpenings(a->exprStart) : -1; at >= 0) {
            ownContext();
            if (!e)
                current.name = symbol;
            readerOnBody();
            failBehindOpenings(a->exprStart, at);
            error(QStringLiteral("式の構文エラー"));
        }
        // groups deeper than are parsed after operands: those are computed, the group never
        const GscExpr* tried = unit().exprAt(a->exprStart);
        if (!tried || !tried->tooDeep
            || !gscParseDeepExpr(unit(), a->exprStart, &TGridCalc::keywordOf, this, deepForm.emplace()))
            return false;
        x = &*deepForm;
    }
    // near the limit a value with divisions but no calls reads its names as variables only;
    // past it, its left operands before the group too deep are computed, then the nesting error
    bool divisionsNear = false;
    bool propsNear = false;
    std::vector<int> lefts;
    int namesRead = 0;
    if (nesting + 1 + x->nest > kNestLimit && before)
        return false;
    if (nesting + 1 + x->nest > kNestLimit) {
        // a plain value goes no deeper than its groups, the deepest nest below this statement
        const bool plain = x->spanLines == 0 && readsPlainlyHere(*x);
        if (plain && nesting + x->nest > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        // the grid's properties read by their names among them read nothing that fails either,
        // as deep as the names are read
        const GscExpr& byNames = propsRead ? *propsRead : *x;
        if (!plain && byNames.spanLines == 0 && nesting + byNames.nest > kNestLimit && readsPlainlyWithProps(byNames))
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        // a grid's property read by its name goes no deeper than a variable: within the limit
        // the value is read below as the chain of its name
        propsNear = !plain && x->spanLines == 0 && nesting + x->nest <= kNestLimit && readsPlainlyWithProps(*x);
        // members read by their chains with no list among them, on their lines or on lines after
        // their dots, go no deeper than their groups either: within the limit they are read below
        const bool membersNear = !plain && !propsNear && nesting + x->nest <= kNestLimit && chainsWithoutLists(*x);
        if (!plain && !propsNear && !membersNear) {
            if (chained || x->spanLines != 0 || !x->calls.empty() || !x->chains.empty() || !x->ranges.empty())
                return false;
            if (nesting + x->nest > kNestLimit
                && !leftsBeforeDeepGroup(unit(), *x, a->exprStart, kNestLimit - nesting - 1, lefts, namesRead))
                return false;
            divisionsNear = true;
        }
    }
    NameEntries held;
    TSymbol** entries = held.of(*x);
    if (divisionsNear) {
        if (!bindNamesWithItems(*x, entries) && !(x->chains.empty() && bindFoundNowhere(*x, entries)))
            return false;
        for (std::size_t i = 0; i < x->names.size(); ++i) {
            const TSymbol* n = entries[i];
            if (n == &unboundEntry)
                continue; // said to be undefined where it is read
            if (!n || n->type != symVariable || gridProps.contains(n) || n->valtype == symItem)
                return false;
        }
        if (!lefts.empty()) {
            for (const int at : lefts)
                evalNode(*x, at, entries, x->literals.data());
            // names are held in reading order: one found nowhere before the deep group is said
            // to be undefined first
            for (int i = 0; i < namesRead; ++i)
                if (entries[i] == &unboundEntry)
                    unboundName(*x, i, entries);
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
    }
    bool chainsBound = false;
    if (commentHeld) {
        // a Sub called by its bare name, a grid's property or a name found nowhere: the reader's
        if (!bindNamesWithItems(*x, entries))
            return false;
        for (std::size_t i = 0; i < x->names.size(); ++i)
            if (entries[i]->type != symVariable)
                return false;
    } else if (!divisionsNear && ((chained && !(chainsBound = bindChains(*x))) || !bindNamesWithItems(*x, entries))) {
        // names read after a division that may fail before them: the reader's, but for plain
        // variables beside names found nowhere, the divisions read first computed first
        const bool divisions = !x->divBack.empty();
        if (divisions && !divisionsBesideNowhere(*x, entries, bool(chained)))
            return false;
        // a grid's property among the names, "r = ROWCOUNT + 1": read as the chain of its name
        std::shared_ptr<GscExpr> p = propExprAt(a->exprStart, *x);
        if (divisions && p && p.get() != x)
            return false;
        // "s = n\r\n& ROWCOUNT": so over line ends, the names all variables
        if (!p && !chained && !before && x->spanLines > 0 && propsAmongVariables(*x))
            p = spanPropExprAt(a->exprStart, *x);
        // "s = n\r\n& w\r\n& ROWCOUNT": so with Subs called by their bare names beside them
        if (!p && !chained && !before && x->spanLines > 0 && x->calls.empty() && propsBesideBare(*x))
            p = spanPropBareExprAt(a->exprStart, *x);
        // beside chains on one line, or read after the last line end (none crossing one itself),
        // whose members are found already
        // (a chain before a line end may fail on its own line first: the reader's)
        const bool beside = chained ? chainsBound && (x->spanLines == 0 || x->dotLines == 0) && !chainsBeforeLines(*x)
                                    : x->chains.empty();
        const bool nowhere = (!p || p.get() == x) && beside && bindFoundNowhere(*x, entries);
        const GscToken* early = nullptr;
        int earlyLines = 0;
        if (nowhere
            && (x->spanLines == 0 || gscNowhereOnLastLine(unit(), *x, entries, &unboundEntry, a->exprStart, x->spanLines))) {
            // read as it is: the value fails at the name found nowhere, where the reader reads it
        } else if (nowhere && !before && gscVariablesOrNowhere(*x, entries, &unboundEntry)
                   && (early = nowhereBeforeLastLine(unit(), *x, entries, &unboundEntry, a->exprStart, x->spanLines,
                                                     earlyLines))) {
            // the name found nowhere on an earlier line fails there, before the value is computed
            if (divisions)
                divisionsBefore(*x, entries, *early, e);
            line += earlyLines;
            undefinedName(early->sym);
        } else if (!p || p.get() == x) {
            return false;
        } else {
            chained = std::move(p);
            x = chained.get();
            if (nesting + (propsNear ? 0 : 1) + x->nest > kNestLimit)
                return false;
            entries = held.of(*x);
            if (!bindChains(*x) || (!bindNamesWithItems(*x, entries) && !propsThenNowhere(*x, entries)))
                return false;
        }
    }
    // no entry: the value is computed first, then the name declared from it as the reader does
    QString declared;
    ownContext();
    if (!e) {
        declared = symbol;
        current.name = declared; // the target read first, as a name is read
    }
    resolved = x->names.empty() ? e : entries[x->names.size() - 1];
    memberBase = nesting + 1; // the reader reads the value as an expression of its own
    // a value continued on later lines: no division is read before its last line end, so
    // nothing can fail on an earlier line; a chain crosses the line ends after its dot itself
    line += before + x->spanLines - x->dotLines;
    GscValue v = evalNode(*x, x->root, entries, x->literals.data());
    if (chained || !e || commentHeld) {
        if (chained) { // the value as the chain left it
            lastNameRead(*x, entries);
            holdValue(*x, x->root, entries, std::move(v));
        } else { // a name alone (in parentheses, with signs) leaves its whole entry, declaration included
            leaveValue(*x, x->root, entries, std::move(v));
        }
        ownContext();
        if (!e) {
            declareFromCurrent(declared);
            return true;
        }
        current.name = e->name;
        savesym(e);
        return true;
    }
    TSymbol r;
    r.type = v.type;
    r.value = v.value;
    r.text = std::move(v.text);
    r.name = e->name;
    r.left = v.left;
    r.top = v.top;
    r.right = v.right;
    r.bottom = v.bottom;
    current = std::move(r);
    if (!((v.type == T && T != 0) || (isNumber(v.type) && isNumber(T)))) {
        savesym(e); // says why it cannot be assigned
        return true;
    }
    // the entry takes the value and keeps its kind, name, declaration and type
    e->text = current.text;
    e->owner = nullptr;
    e->object = nullptr;
    e->grid = nullptr;
    e->index = -1;
    e->value = current.value;
    e->left = current.left;
    e->top = current.top;
    e->right = current.right;
    e->bottom = current.bottom;
    return true;
}

bool TGridCalc::compiledAssignBeforeRange()
{
    // "x = 5 $[1, 2]": a value of one operand (a sign before it at most), then a range read as
    // the symbol after it, on its line or a later one. Reading the range clears the value held,
    // so the assignment fails as the reader's does; the range itself is the reader's reading.
    if (skip || operandReady || symtype != stName || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    // no "=" after the name: no assignment, nothing looked up (every formula comes here)
    if (const GscToken& eq = u.tokenAt(pos); eq.end <= pos || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    GscAssign* a = assignFor(sympos);
    if (!a->ok || pos != a->nameEnd)
        return false;
    const int n = int(text.size());
    int p = a->exprStart;
    if (p >= n)
        return false;
    double sign = 0;
    if (const GscToken& t = u.tokenAt(p); t.kind == GscToken::Other && t.type == stOperator
                                           && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"))) {
        sign = t.sym == QLatin1String("+") ? 1 : -1;
        p = t.end;
    }
    if (p >= n)
        return false;
    const GscToken& v = u.tokenAt(p);
    // a call or a chain is ruled out before the name's keyword lookup: formulas start so
    bool name = v.kind == GscToken::Name && v.type == stName;
    if (name && (gscode::charAt(text, v.end) == QLatin1Char('.') || gscode::charAt(text, v.end) == QLatin1Char('(')))
        return false;
    name = name && keywordOf(this, v) == 0;
    if (!name && v.kind != GscToken::Number && v.kind != GscToken::String)
        return false;
    int r = v.end;
    while (r < n && u.tokenAt(r).kind == GscToken::LineEnd)
        r = u.tokenAt(r).end;
    if (r >= n || u.tokenAt(r).kind != GscToken::Other || u.tokenAt(r).sym != QLatin1String("$["))
        return false;
    TSymbol* e = nullptr;
    if (!plainTarget(a->target, e))
        return false;
    TSymbol* operand = nullptr;
    if (name) {
        GscName nm;
        nm.name = v.sym;
        nm.folded = v.folded;
        operand = bindName(nm);
        if (operand ? operand->type != symVariable || gridProps.contains(operand) || operand->valtype == symItem
                    : getvarFolded(v.sym, v.folded, -1) != nullptr)
            return false;
    }
    const QString declared = readTargetAsName(e);
    const TSymbol ctx = context;
    {
        GscDeeper inner(nesting); // the value is an expression of its own
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (name) {
            ownContext();
            resolved = operand;
            if (!operand)
                error(l("エラー：%s は未定義です", v.sym));
            loadsym(operand);
        }
        pos = v.end;
        getsymbol(); // the range, corners and all
        if (sign != 0)
            current.value *= sign;
    }
    if (!skip)
        storeIntoTarget(e, ctx, declared);
    return true;
}

// The line ends from `from` before the first "(" too deep, `excess` levels past the limit at
// the deepest group up to `to`: the line the reader stands on when it fails there.
int gscLinesBeforeGroup(GscUnit& u, int from, int to, int excess)
{
    int deepest = 0;
    for (int i = from, d = 0; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            break;
        if (delimIs(t, u'('))
            deepest = std::max(deepest, ++d);
        else if (delimIs(t, u')'))
            --d;
        i = t.end;
    }
    const int depth = deepest - excess + 1;
    int d = 0, lines = 0;
    for (int i = from; i < to;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            break;
        if (t.kind == GscToken::LineEnd)
            ++lines;
        else if (delimIs(t, u'(') && ++d >= depth)
            break;
        else if (delimIs(t, u')'))
            --d;
        i = t.end;
    }
    return lines;
}

// "k = $[\r\n1, 2]" read at the nesting limit itself: the range's corners are read as its "$["
// is, so the reader fails on the line of the first corner's first symbol (a range's there too).
// The line ends from after the "$[" at `at` before it, or -1 where no corner starts there.
int gscLinesBeforeCorner(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    int lines = 0;
    for (int p = at;;) {
        const GscToken& r = u.tokenAt(p);
        if (r.end <= p)
            return -1;
        for (p = r.end; p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p; p = u.tokenAt(p).end)
            ++lines;
        if (p >= n)
            return -1;
        const GscToken& f = u.tokenAt(p);
        if (f.type == stDelimiter && f.sym == QLatin1String("$["))
            continue;
        const bool starts = f.kind == GscToken::Name || f.kind == GscToken::Number || f.kind == GscToken::String
                            || f.kind == GscToken::TrueName || f.kind == GscToken::FalseName
                            || f.kind == GscToken::Hash || f.kind == GscToken::Slash || delimIs(f, u'(')
                            || (f.kind == GscToken::Other && f.type == stOperator
                                && (f.sym == QLatin1String("-") || f.sym == QLatin1String("+")));
        return starts ? lines : -1;
    }
}

// "k = (\r\n1)" read at the nesting limit itself: the value's own expression is past it, so the
// reader fails as soon as the value's first symbol is read, before anything in a group. The line
// ends from the name's end before that symbol, or -1 where no "=" follows the name or the first
// symbol reads on as it is read (a "#", a comment). A range there is read corners and all.
int gscLinesBeforeValue(GscUnit& u, int nameEnd)
{
    const int n = int(u.text.size());
    if (nameEnd >= n)
        return -1;
    const GscToken& eq = u.tokenAt(nameEnd);
    if (eq.end <= nameEnd || eq.type != stOperator || eq.sym != QLatin1String("="))
        return -1;
    int lines = 0;
    int p = eq.end;
    for (; p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p; p = u.tokenAt(p).end)
        ++lines;
    if (p >= n)
        return -1;
    const GscToken& f = u.tokenAt(p);
    if (f.type == stDelimiter && f.sym == QLatin1String("$[")) {
        const int corner = gscLinesBeforeCorner(u, p);
        return corner >= 0 ? lines + corner : -1;
    }
    const bool plain = f.kind == GscToken::Name || f.kind == GscToken::Number || f.kind == GscToken::String
                       || f.kind == GscToken::TrueName || f.kind == GscToken::FalseName || delimIs(f, u'(')
                       || (f.kind == GscToken::Other && f.type == stOperator
                           && (f.sym == QLatin1String("-") || f.sym == QLatin1String("+")));
    return plain ? lines : -1;
}

// The skipped reading compiledSkipAssign takes for a statement first named at `at`, read at
// nesting level `level`; null where it takes none. deep: 1 where its groups fail at the limit
// there, -1 where they go too deep for it to know (the reader's own reading), else 0.
GscSkip* TGridCalc::skipReadingOf(int at, int level, int& deep)
{
    deep = 0;
    GscSkip* k = skipFor(at);
    const bool assign = k->ok; // "name = value", not a statement led by the name
    bool led = false;
    if (!k->ok) {
        GscSkip* plain = k;
        // a statement led by a name that is no plain assignment: its target or operand first
        if (!k->led) {
            k->led = std::make_shared<GscSkip>();
            gscParseSkipLed(unit(), at, &TGridCalc::keywordOf, this, *k->led);
        }
        k = k->led.get();
        led = k->ok;
        if (!k->ok) { // an assignment whose value goes on over line ends
            if (!plain->spanned) {
                plain->spanned = std::make_shared<GscSkip>();
                if (!gscParseSpanSkip(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned)
                    && !gscParseSpanDotSkip(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned)
                    && !gscParseSpanSkipLed(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned)
                    && !gscParseSkipNotOverLines(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned)
                    && !gscParseSpanListSkip(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned))
                    gscParseRangeSpanSkip(unit(), at, &TGridCalc::keywordOf, this, *plain->spanned);
            }
            k = plain->spanned.get();
        }
    }
    if (!k->ok && !assign && !led) {
        // a plain assignment holding ranges: their corners are read all the same
        if (GscSkip* r = gscRangedSkip(unit(), *skipFor(at), at, &TGridCalc::keywordOf, this)) {
            k = r;
            // near the nesting limit: read on its line with no lists, the corners stand as deep
            // as the parse found them, each range read before the group too deep
            if (level + 1 + k->nest > kNestLimit) {
                if (k->lists || k->lines || k->spanLines || int(k->rangeDeeper.size()) < k->nest) {
                    deep = -1;
                    return k;
                }
                deep = level + k->nest > kNestLimit ? 1 : 0;
                return k;
            }
        }
    }
    if (!k->ok)
        return nullptr;
    if (level + 1 + k->nest > kNestLimit) {
        // skipped, the value reads nothing but its nesting; its deepest group nest deeper than
        // this statement, so one at the limit itself still reads. A name alone assigned a value
        // with members reads it so too, on the statement's line; an assigned value on its line
        // with lists in it, members or not, reads each list a level deeper.
        // A member target read on its line reads its value so too.
        const bool target = led && k->lines == 0 && k->spanLines == 0 && namesTarget(unit(), at, k->endPos);
        // Its members on later lines than their dots, no list in it: as deep, wherever its groups
        // stand (the error names the line the group too deep stands on).
        const bool overLines = led && !k->lists && k->lines > 0 && k->spanLines == 0 && k->rangeDepth == 0
                               && namesTarget(unit(), at, k->endPos, true);
        const bool exact = !k->lists
                           ? assign || target || overLines
                                 || (led && k->lines == 0 && k->spanLines == 0 && assignFor(at)->ok
                                     && groupsOnly(unit(), at, k->endPos))
                           : (assign || target || (led && assignFor(at)->ok)) && k->lines == 0 && k->spanLines == 0;
        deep = !exact ? -1 : level + (k->lists ? k->readerNest : k->nest) > kNestLimit ? 1 : 0;
        if (!exact && led && !assign && k->lines == 0 && k->spanLines == 0) {
            // no assignment: the first operand's lists are read as a statement's name reads
            // them, one level less deep than the groups after it, as when not skipping
            if (const int head = skippedLeadEnd(unit(), at, k->endPos); head > 0)
                deep = level + 1 + chainStatementDepth(unit(), at, head, k->endPos, false) > kNestLimit ? 1 : 0;
            else if (const int notEnd = skippedNotEnd(unit(), at, k->endPos); notEnd > 0)
                deep = level + 1 + chainStatementDepth(unit(), notEnd, notEnd, k->endPos, false) > kNestLimit ? 1 : 0;
        }
    }
    return k;
}

// "w(((…\r\n)", "w(1) + (((…\r\n)" read skipping: the statement's own reading, its lists and
// groups closed on later lines, stands as deep as on one line (its own name's list one level
// less deep than the groups after it). 1 where its groups pass the limit at level (failLines:
// the line ends the reader crosses before the symbol after the first "(" past it), 0 where
// they do not, -1 where it is no such statement.
int TGridCalc::spannedLeadDeep(int at, int level, const GscSkip& k, int& failLines)
{
    failLines = 0;
    if (!k.ok || k.lines + k.spanLines == 0 || k.rangeDepth > 0 || k.openLines >= 0 || k.dotFails >= 0
        || k.listFails >= 0)
        return -1;
    for (const GscSkipStep& st : k.steps)
        if (st.kind == GscSkipStep::RangeOpen || st.kind == GscSkipStep::Dot)
            return -1;
    GscUnit& u = unit();
    // nothing but names, literals, operators, parentheses and commas, its line ends among them
    int lines = 0;
    for (int i = at; i < k.endPos;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return -1;
        if (t.kind == GscToken::LineEnd)
            ++lines;
        else if (!(t.kind == GscToken::Name || t.kind == GscToken::Number || t.kind == GscToken::String
                   || t.type == stOperator || delimIs(t, u'(') || delimIs(t, u')') || delimIs(t, u',')))
            return -1;
        else if (dotIs(t))
            return -1;
        i = t.end;
    }
    if (lines != k.lines + k.spanLines)
        return -1;
    const int head = skippedLeadEnd(u, at, k.endPos);
    if (head <= 0)
        return -1;
    const int room = kNestLimit - level - 1;
    if (chainStatementDepth(u, at, head, k.endPos, false) <= room)
        return 0;
    const int p = firstPastRoom(u, at, head, k.endPos, room);
    if (p < 0)
        return -1;
    if (room < 0 && p >= head) {
        // at the limit itself the statement's expression fails once its name alone is read, on
        // the name's line: so only where no list on a later line can be read as the name's
        const GscToken& t = u.tokenAt(at);
        int q = head;
        while (q < k.endPos && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
            q = u.tokenAt(q).end;
        const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
        if (head != t.end || delimIs(u.tokenAt(q), u'(') || (e && e->type == symFunction))
            return -1;
        return 1;
    }
    // the symbol after it is read across the line ends before it
    for (int i = at; i < k.endPos;) {
        const GscToken& t = u.tokenAt(i);
        if (i > p && t.kind != GscToken::LineEnd)
            break;
        failLines += t.kind == GscToken::LineEnd;
        i = t.end;
    }
    return 1;
}

namespace {
// The reader reads the symbol after a "(" past the limit before the nesting fails: a bad number
// fails as it is read (after a "#" too, whose symbols are read raw, no line end counted), and a
// range's "$[" reads on into its first corner, an empty one failing on its type. The error the
// reader gives, lines the line ends it crosses from `after`; empty where it reads on otherwise.
QString readAfterOpening(GscUnit& u, int after, int& lines)
{
    const QString deep = QStringLiteral("エラー：式の入れ子が深すぎます");
    const int n = int(u.text.size());
    lines = 0;
    for (int p = after;;) {
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++lines;
            p = u.tokenAt(p).end;
        }
        if (p >= n)
            return deep;
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return {};
        if (t.kind == GscToken::BadNumber)
            return TGridCalc::l("'%s' は数値ではありません", t.sym);
        if (t.kind == GscToken::Hash) {
            // the symbol after it, or the one after that where the first is no number
            const GscToken* r = nullptr;
            for (int q = t.end, reads = 0; reads < 2; ++reads) {
                if (q >= n)
                    return deep; // the text's end reads as an empty delimiter
                if (u.tokenAt(q).end <= q)
                    return {};
                r = &u.tokenAt(q);
                if (r->type == stNumber)
                    break;
                q = r->end;
            }
            if (r->type == stNumber)
                return r->kind == GscToken::BadNumber ? TGridCalc::l("'%s' は数値ではありません", r->sym)
                       : r->kind == GscToken::Number  ? deep
                                                      : QString();
            return r->type == stDelimiter && r->sym == QLatin1String("$[") ? QString() : deep;
        }
        if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("$[")) {
            p = t.end;
            while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
                ++lines;
                p = u.tokenAt(p).end;
            }
            if (p < n && u.tokenAt(p).kind == GscToken::Other && delimIs(u.tokenAt(p), u']'))
                return QStringLiteral("エラー：型が合いません");
            continue; // its first corner's first symbol
        }
        return deep;
    }
}

// "w(1, ((((…", "y = w(w(1)) + ((((…" read skipping, too deep to parse, on one line or over line
// ends: the reader reads plain operands, lists and groups up to the first "(" past the limit
// and fails there (a statement's own list counted a level less deep), once it has read the
// symbol after it. Where that "(" stands, or -1 where something else is read before it or the
// reader reads on after it; failLines as spannedLeadDeep sets it, fails the error it gives.
int skippedLedPastLimit(GscUnit& u, GscKeywordOf keywordOf, void* calc, int at, int level, int& failLines,
                        QString& fails)
{
    failLines = 0;
    const int n = int(u.text.size());
    if (at < 0 || at >= n)
        return -1;
    const GscToken& lead = u.tokenAt(at);
    if (lead.kind != GscToken::Name || lead.type != stName || keywordOf(calc, lead) != 0)
        return -1;
    auto plainName = [&](const GscToken& t) {
        return t.kind == GscToken::Name && t.type == stName && keywordOf(calc, t) == 0 && !gscode::wordIs(t, "and")
               && !gscode::wordIs(t, "or") && !gscode::wordIs(t, "xor") && !gscode::wordIs(t, "not")
               && !gscode::wordIs(t, "mod");
    };
    auto plainOperator = [](const GscToken& t) {
        return t.type == stOperator && t.kind == GscToken::Other
               && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("&")
                   || t.sym == QLatin1String("*"));
    };
    // the lead's own list, read a level less deep: to its ")" or, never closed, the text's end
    int head = lead.end;
    if (head < n && delimIs(u.tokenAt(head), u'(')) {
        for (int d = 0; head < n;) {
            const GscToken& p = u.tokenAt(head);
            if (p.end <= head)
                return -1;
            d += delimIs(p, u'(') ? 1 : delimIs(p, u')') ? -1 : 0;
            head = p.end;
            if (d == 0)
                break;
        }
    }
    // "y = …": the value read from after the "=", every list and group as deep as it stands
    auto isEq = [&](int p) {
        return p < n && u.tokenAt(p).type == stOperator && u.tokenAt(p).sym == QLatin1String("=");
    };
    int from = at;
    if (isEq(lead.end)) {
        from = u.tokenAt(lead.end).end;
        head = -1;
    } else if (head < n && (dotIs(u.tokenAt(head)) || isEq(head))) {
        return -1; // a target or a member after it is read otherwise
    }
    const int room = kNestLimit - level - 1;
    // at the limit itself the value fails as its first symbol is read, before any group in it
    const int valueLines = room < 0 && head < 0 ? gscLinesBeforeValue(u, lead.end) : -1;
    std::vector<bool> lists; // each parenthesis open: a list after a name, else a group
    bool operand = true;     // an operand is read next
    int lines = 0;
    // the "(" past the room, the symbol after it at `after`: false where the reader reads on
    auto pastRoom = [&](int after) {
        if (valueLines >= 0) {
            failLines = valueLines;
            fails = QStringLiteral("エラー：式の入れ子が深すぎます");
            return true;
        }
        int below = 0;
        fails = readAfterOpening(u, after, below);
        failLines = lines + below;
        return !fails.isEmpty();
    };
    for (int i = from; i < n;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return -1;
        if (t.kind == GscToken::LineEnd) {
            // where the value goes on: before an operand, or a ")" closing a list or a group
            if (!operand && (lists.empty() || !(t.end < n && delimIs(u.tokenAt(t.end), u')'))))
                return -1;
            ++lines;
        } else if (operand) {
            if (delimIs(t, u'(')) {
                lists.push_back(false);
                if (int(lists.size()) - (i < head ? 1 : 0) > room)
                    return pastRoom(t.end) ? i : -1;
            } else if (plainName(t) || t.kind == GscToken::Number || t.kind == GscToken::String) {
                operand = false;
                // a name's list
                if (t.kind == GscToken::Name && t.end < n && delimIs(u.tokenAt(t.end), u'(')) {
                    const GscToken& o = u.tokenAt(t.end);
                    if (o.end < n && delimIs(u.tokenAt(o.end), u')')) {
                        i = u.tokenAt(o.end).end; // an empty list opens no expression
                        continue;
                    }
                    lists.push_back(true);
                    if (int(lists.size()) - (t.end < head ? 1 : 0) > room)
                        return pastRoom(o.end) ? t.end : -1;
                    operand = true;
                    i = o.end;
                    continue;
                }
            } else {
                return -1;
            }
        } else if (delimIs(t, u')')) {
            if (lists.empty())
                return -1;
            lists.pop_back();
        } else if (delimIs(t, u',')) {
            if (lists.empty() || !lists.back())
                return -1;
            operand = true;
        } else if (plainOperator(t)) {
            operand = true;
        } else {
            return -1;
        }
        i = t.end;
    }
    return -1;
}
} // namespace

// "// q\r\n+ w(2)": a rest at q as plainHeldRest reads it, but with calls whose arguments are read
// skipping, all on the operator's line; each list's arguments a level deeper in k.nest than the
// reader counts, so the bound is loose near the limit (the reader's there)
bool heldCallsRest(GscKeywordOf keywordOf, void* calc, GscUnit& u, const QString& text, int comment, int lineEnd,
                   int q, int room, GscSkip& k)
{
    const int n = int(text.size());
    int below = 0; // the line ends from the comment's to the operator, all its reading crosses
    for (int r = lineEnd; r < q; r = u.tokenAt(r).end)
        ++below;
    if (q >= n || !gscParseHeldCallSkipExpr(u, comment, keywordOf, calc, k) || !k.ok || !k.lists || k.lines != 0
        || k.spanLines != below || k.openLines >= 0 || k.rangeDepth != 0 || k.dotFails >= 0 || k.listFails >= 0
        || room + std::max(k.nest, k.readerNest) + 1 > kNestLimit || k.endPos <= q)
        return false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own
            && st.kind != GscSkipStep::NextArg)
            return false;
    for (int r = q; r < k.endPos; r = u.tokenAt(r).end) {
        const GscToken& t = u.tokenAt(r);
        if (t.end <= r || t.kind == GscToken::LineEnd || t.kind == GscToken::Hash
            || (t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/')))
            return false;
    }
    return true;
}

GscSkip* TGridCalc::spannedLedReading(int at)
{
    GscSkip* plain = skipFor(at);
    if (plain->ok)
        return nullptr;
    if (!plain->spannedLed) {
        plain->spannedLed = std::make_shared<GscSkip>();
        GscSkip& k = *plain->spannedLed;
        const GscToken& t = unit().tokenAt(at);
        if (t.kind == GscToken::Name && t.type == stName && keywordOf(this, t) == 0
            && gscParseSpanListSkipExpr(unit(), at, &TGridCalc::keywordOf, this, k))
            k.nameEnd = t.end;
        else
            k.ok = false;
    }
    return plain->spannedLed->ok ? plain->spannedLed.get() : nullptr;
}

// "y =\r\n…" read skipping, the value on a later line: its skipped reading from its first
// symbol, well within the nesting limit and reading no range (null where it is none such)
GscSkip* TGridCalc::laterSkipAt(int at)
{
    GscSkip* plain = skipFor(at);
    if (!plain->later) {
        plain->later = std::make_shared<GscSkip>();
        GscSkip& k = *plain->later;
        GscAssign a;
        int lines = 0;
        if (gscValueOnLaterLine(unit(), at, pos, &TGridCalc::keywordOf, this, a, lines)
            && (gscParseSkipExpr(unit(), a.exprStart, &TGridCalc::keywordOf, this, k)
                || gscParseSpanSkipExpr(unit(), a.exprStart, &TGridCalc::keywordOf, this, k))) {
            k.nameEnd = a.nameEnd;
            k.laterLines = lines;
            for (const GscSkipStep& st : k.steps)
                if (st.kind == GscSkipStep::RangeOpen)
                    k.ok = false;
            k.ok = k.ok && k.openLines < 0 && k.dotFails < 0 && k.listFails < 0;
        } else {
            k.ok = false;
        }
    }
    GscSkip* k = plain->later.get();
    return k->ok && nesting + 1 + (k->lists ? std::max(k->nest, k->readerNest) : k->nest) + 1 <= kNestLimit ? k : nullptr;
}

const GscSkip* TGridCalc::laterSkipWalked(int at, int level)
{
    const int was = pos, wasNesting = nesting;
    pos = unit().tokenAt(at).end;
    nesting = level;
    const GscToken& eq = unit().tokenAt(pos);
    const GscSkip* k = nullptr;
    if (eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=")
        && !gscOpensPast(unit(), eq.end, kNestLimit - nesting - 1, int(text.size())) && !signAfterSign(unit(), eq.end)) {
        const int groups = skippedOperandsEnd(unit(), &TGridCalc::keywordOf, this, eq.end);
        if (!(groups > 0 && gscOpensPast(unit(), groups, kNestLimit - nesting - 1, int(text.size())))
            && !gscOpenRangeSkip(unit(), *skipFor(at), at, &TGridCalc::keywordOf, this))
            k = laterSkipAt(at);
    }
    if (k && (k->nameEnd != pos || k->openLines >= 0 || k->rangeDepth > 0))
        k = nullptr;
    pos = was;
    nesting = wasNesting;
    return k;
}

bool TGridCalc::compiledSkippedReturn()
{
    // "return c & ((((…" read skipping, first on its line: the word alone is read, then the block
    // around it reads the value as a statement of its own, at the same nesting. Where that value
    // fails whatever it reads (plain operands before groups past the limit, or a not in an
    // operand's place), both fail together at the value's step. (In a one-line if's part the
    // value is read by the statement around the if, so it is left to the reader there.)
    if (!skip || !symIs("return") || SDEBUG == 4 || sympos < 0 || pos >= text.size())
        return false;
    if (!firstOnItsLine(text, sympos))
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    const GscToken& v = u.tokenAt(pos);
    if (v.end <= pos || v.kind != GscToken::Name || v.type != stName || keywordOf(this, v) != 0 || v.end >= n)
        return false;
    if (u.tokenAt(v.end).end <= v.end)
        return false;
    // "return m = not v": the value read as a statement is an assignment, its value after the "="
    if (const GscToken& eq = u.tokenAt(v.end); eq.type == stOperator && eq.sym == QLatin1String("="))
        return false;
    int strayNot = -1;
    int groups = skippedOperandsEnd(u, &TGridCalc::keywordOf, this, pos, &strayNot, true);
    if (groups == v.end)
        groups = -1; // the list of the statement's own name is read a level less deep: the reader's
    const int deepLines = groups > 0 ? gscOpensPastLines(u, groups, kNestLimit - nesting - 1, n) : -1;
    const bool deep = deepLines >= 0;
    if (!deep && !(strayNot > 0 && nesting + 1 <= kNestLimit)) {
        // "return g() + ((((…", "return w(1,\r\n((((…": read as a statement led by its name
        int lines = 0;
        QString fails;
        if (skippedLedPastLimit(u, &TGridCalc::keywordOf, this, pos, nesting, lines, fails) < 0)
            return false;
        countStep();
        ownContext();
        resolved = nullptr;
        line += lines;
        error(fails);
    }
    countStep();
    ownContext();
    resolved = nullptr;
    if (deep)
        line += deepLines;
    error(deep ? QStringLiteral("エラー：式の入れ子が深すぎます") : QStringLiteral("式の構文エラー"));
}

// "f(n As Variant)", "y = f(1, n 2)" read skipping: an argument (or a group) ends at the
// name or literal after its operand, or at a list after a value, short of its ")": the reader
// fails there, on the statement's line, nothing after it read. Ranges, dots and line ends
// before it, and anything near the nesting limit, are the reader's.
[[gnu::noinline]] void TGridCalc::skippedArgumentEnds()
{
    GscSkip* plain = skipFor(sympos);
    const GscSkip* k = plain->listFails >= 0 ? plain
                     : plain->led && plain->led->listFails >= 0 ? plain->led.get()
                                                                : nullptr;
    if (!k || k->dotFails >= 0 || k->listFails <= sympos
        || nesting + 2 + std::max(k->listNest, k->listReaderNest) + 4 > kNestLimit)
        return;
    for (const GscSkipStep& st : k->steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::NextArg
            && st.kind != GscSkipStep::Own)
            return;
    GscUnit& u = unit();
    for (int p = sympos; p < k->listFails;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd || t.kind == GscToken::Hash
            || (t.kind == GscToken::Slash && t.end < text.size() && text.at(t.end) == QLatin1Char('/')))
            return;
        p = t.end;
    }
    // the symbol it ends at may stand on a later line: the reader counts the line ends before it
    int below = 0;
    for (int p = k->listFails; p < text.size() && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p;
         p = u.tokenAt(p).end)
        ++below;
    ownContext();
    resolved = nullptr;
    line += below;
    error(k->listGroup ? QStringLiteral("')'がありません") : QStringLiteral(")がありません"));
}

// the value's first symbol after an "=" at pos, past line ends, a number that is none
static bool badNumberAfterEquals(GscUnit& u, int pos, int n, bool signed_ = false)
{
    if (pos >= n)
        return false;
    const GscToken& eq = u.tokenAt(pos);
    if (eq.end <= pos || eq.type != stOperator || eq.sym != QLatin1String("="))
        return false;
    int p = eq.end;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    if (signed_) { // "y = -4.5.6": a sign first, the number its operand over line ends
        if (p >= n)
            return false;
        const GscToken& s = u.tokenAt(p);
        if (s.end <= p || s.kind != GscToken::Other || s.type != stOperator
            || (s.sym != QLatin1String("-") && s.sym != QLatin1String("+")))
            return false;
        p = s.end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
    }
    return p < n && u.tokenAt(p).end > p && u.tokenAt(p).kind == GscToken::BadNumber;
}

// where the comment whose text starts at from ends its line, as nextline() reads it
static int commentLineEnd(GscUnit& u, const QString& text, int from)
{
    const int n = int(text.size());
    int q = from;
    while (q < n && !gscode::lineEndAt(text, q)) {
        const int before = q;
        q = u.tokenAt(q).end;
        if (q == before)
            ++q;
    }
    return q;
}

// the symbol at q (past line ends) ends an expression whose operand was just read: the text's
// end, a comment, or a name no operator is written as
static bool endsAfterOperand(GscUnit& u, const QString& text, int q)
{
    const int n = int(text.size());
    while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
        q = u.tokenAt(q).end;
    if (q >= n)
        return true;
    const GscToken& f = u.tokenAt(q);
    if (f.kind == GscToken::Slash)
        return f.end < n && text.at(f.end) == QLatin1Char('/');
    return f.end > q && f.kind == GscToken::Name && !gscode::wordIs(f, "and") && !gscode::wordIs(f, "or")
           && !gscode::wordIs(f, "xor") && !gscode::wordIs(f, "mod");
}

// "// q\r\n- 1": the rest an operator at q (past the comment's line) goes on with from the value
// held, read skipping from the comment; plain where only literals, signs and names' contexts are
// read in it, no comment among its symbols, and its groups leave room (room: the levels open)
static bool plainHeldRest(GscKeywordOf keywordOf, void* calc, GscUnit& u, const QString& text, int comment, int q,
                          int room, GscSkip& k, int& lines)
{
    const int n = int(text.size());
    if (q >= n || !gscParseHeldSkipExpr(u, comment, keywordOf, calc, k) || !k.ok || k.lists
        || k.openLines >= 0 || k.rangeDepth != 0 || room + k.nest > kNestLimit || k.endPos <= q)
        return false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own)
            return false;
    lines = 0;
    for (int r = q; r < k.endPos; r = u.tokenAt(r).end) {
        const GscToken& t = u.tokenAt(r);
        if (t.end <= r || (t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/')))
            return false;
        lines += t.kind == GscToken::LineEnd;
    }
    return true;
}

// A skipped value's literals and signs leave their mark on the value held; each argument
// after the first starts from an empty one; a name leaves the own context.
void TGridCalc::skippedStepsRead(const GscSkip& k)
{
    for (const GscSkipStep& st : k.steps) {
        if (st.kind == GscSkipStep::Load) {
            current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]);
        } else if (st.kind == GscSkipStep::Negate) {
            current.value *= -1;
        } else if (st.kind == GscSkipStep::NextArg) {
            current.clear();
            current.type = symVariant;
        } else {
            ownContext();
        }
    }
}

bool TGridCalc::compiledSkipAssign()
{
    // a plain held rest read: its literals and signs leave their mark on the value held, then the
    // symbol after it is read
    auto heldRestRead = [this](const GscSkip& k, int lines) {
        for (const GscSkipStep& st : k.steps) {
            if (st.kind == GscSkipStep::Load)
                current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]);
            else if (st.kind == GscSkipStep::Negate)
                current.value *= -1;
            else
                ownContext();
        }
        pos = k.endPos;
        line += lines;
        getsymbol();
    };
    if (skip && !operandReady && symtype == symCommand && symbol.isEmpty() && sympos >= 0 && sympos < text.size()) {
        // "// q" read skipping as a statement: an empty operand, the symbol after its line read
        // over the line ends; it ends there where no operator goes on with it
        GscUnit& u = unit();
        const int n = int(text.size());
        const GscToken& c = u.tokenAt(sympos);
        if (c.kind != GscToken::Slash || c.end >= n || text.at(c.end) != QLatin1Char('/'))
            return false;
        if (commentLineEnd(u, text, c.end) != pos)
            return false;
        if (!endsAfterOperand(u, text, pos)) {
            // "// q\r\n* 2": the operator below goes on from the value held, its literals and
            // signs leaving their mark, nothing else computed
            int q = pos, lines = 0;
            while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
                q = u.tokenAt(q).end;
            GscSkip k;
            if (!plainHeldRest(&TGridCalc::keywordOf, this, u, text, sympos, q, nesting + 3, k, lines)) {
                if (!heldCallsRest(&TGridCalc::keywordOf, this, u, text, sympos, pos, q, nesting + 3, k))
                    return false;
                // "// q\r\n+ w(2)": the calls' arguments are read, never the calls
                GscDeeper nest(nesting); // the expression it stands in
                getsymbol(); // the operator
                skippedNamesClear(q, k.endPos);
                skippedStepsRead(k);
                pos = k.endPos;
                getsymbol();
                return true;
            }
            GscDeeper nest(nesting); // the expression it stands in
            getsymbol(); // the operator
            heldRestRead(k, lines);
            return true;
        }
        GscDeeper nest(nesting); // the expression it stands in
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        getsymbol();
        return true;
    }
    if (!skip || symtype != stName || sympos < 0 || sympos >= text.size())
        return false;
    // "y = 'q' &\r\nSELF.CELLS(1, 2).TEXT": the name read skipping, then its value, which fails at
    // the dot after the chain's list on the chain's line
    if (!operandReady && pos < text.size()) {
        GscUnit& u = unit();
        const GscToken& t = u.tokenAt(sympos);
        const GscToken& eq = u.tokenAt(pos);
        const TSymbol* e = t.kind == GscToken::Name ? getvarFolded(t.sym, t.folded, -1) : nullptr;
        if (t.kind == GscToken::Name && t.end == pos && keywordOf(this, t) == 0 && (!e || e->type == symVariable)
            && eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=")) {
            if (const int lines = gscDotAfterListBelow(u, eq.end, &TGridCalc::keywordOf, this, keywordStamp,
                                                   kNestLimit - nesting - 1); lines > 0) {
                ownContext();
                resolved = nullptr;
                line += lines;
                error(QStringLiteral("'.' は数値ではありません"));
            }
        }
    }
    // a number that is none first in the value fails as the reader reads it, before the value's
    // nesting is checked: the name read skipping, the "=", then the number over the line ends
    if (badNumberAfterEquals(unit(), pos, int(text.size()))) {
        GscUnit& u = unit();
        const GscToken& t = u.tokenAt(sympos);
        if (t.kind != GscToken::Name || t.end != pos || keywordOf(this, t) != 0)
            return false;
        ownContext();
        resolved = nullptr;
        context.grid = grid;
        pos = u.tokenAt(pos).end;
        getsymbol();
        return false; // not reached: the number fails as it is read
    }
    // after a sign the number is read as its operand, within the value's nesting
    if (nesting + 1 <= kNestLimit && badNumberAfterEquals(unit(), pos, int(text.size()), true)) {
        GscUnit& u = unit();
        const GscToken& t = u.tokenAt(sympos);
        if (t.kind != GscToken::Name || t.end != pos || keywordOf(this, t) != 0)
            return false;
        ownContext();
        resolved = nullptr;
        context.grid = grid;
        pos = u.tokenAt(pos).end;
        getsymbol(); // the sign
        getsymbol();
        return false; // not reached
    }
    // one later in the value ("k = # 4.5.6"): the reader's own
    if (badNumberInValue(unit(), pos, int(text.size())))
        return false;
    // "y = - // x": the comment is the sign's operand, read as an empty one, then the symbol after
    // its line, which ends the value where no operator goes on with it; the sign works on the
    // value held all the same
    if (!operandReady && nesting + 1 <= kNestLimit && pos < text.size()) {
        GscUnit& u = unit();
        const int n = int(text.size());
        const GscToken& t = u.tokenAt(sympos);
        const GscToken& eq = u.tokenAt(pos);
        const int at = eq.end;
        if (t.kind == GscToken::Name && t.end == pos && keywordOf(this, t) == 0 && eq.end > pos
            && eq.kind == GscToken::Other && eq.type == stOperator && eq.sym == QLatin1String("=") && at < n
            && u.tokenAt(at).end > at && u.tokenAt(at).kind == GscToken::Other && u.tokenAt(at).type == stOperator
            && (u.tokenAt(at).sym == QLatin1String("-") || u.tokenAt(at).sym == QLatin1String("+"))) {
            int p = u.tokenAt(at).end;
            while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
                p = u.tokenAt(p).end;
            const bool comment = p < n && u.tokenAt(p).kind == GscToken::Slash && u.tokenAt(p).end < n
                                 && text.at(u.tokenAt(p).end) == QLatin1Char('/');
            int q = comment ? commentLineEnd(u, text, u.tokenAt(p).end) : p;
            while (comment && q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
                q = u.tokenAt(q).end;
            const GscToken* f = comment && q < n ? &u.tokenAt(q) : nullptr;
            // the sign, then, a level deeper, the comment and the symbol after it: the sign works
            // on the value held
            auto signedComment = [&]() {
                const double sign = u.tokenAt(at).sym == QLatin1String("-") ? -1 : 1;
                ownContext();
                resolved = nullptr;
                context.grid = grid;
                pos = at;
                getsymbol();
                {
                    GscDeeper nest(nesting);
                    getsymbol();
                    getsymbol();
                }
                current.value *= sign;
            };
            if (comment && (q >= n || (f->end > q && f->kind == GscToken::Name && !gscode::wordIs(*f, "and")
                                       && !gscode::wordIs(*f, "or") && !gscode::wordIs(*f, "xor")
                                       && !gscode::wordIs(*f, "mod")))) {
                signedComment();
                return true;
            }
            // "y = - // x\r\nmod 2": an operator below goes on from the signed value held; its
            // literals and signs leave their mark on it, nothing else is computed
            if (comment && q < n) {
                GscSkip k;
                if (int lines = 0; plainHeldRest(&TGridCalc::keywordOf, this, u, text, p, q, nesting + 2, k, lines)) {
                    signedComment(); // the symbol after the comment its rest's operator
                    GscDeeper nest(nesting); // the rest, in the value's expression
                    heldRestRead(k, lines);
                    return true;
                }
            }
        }
        // "z = // q": the comment is the value's empty operand, the symbol after its line read
        // over the line ends; where no operator goes on with it nothing else is read
        if (t.kind == GscToken::Name && t.end == pos && keywordOf(this, t) == 0 && eq.end > pos
            && eq.kind == GscToken::Other && eq.type == stOperator && eq.sym == QLatin1String("=") && at < n) {
            int p = at;
            while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
                p = u.tokenAt(p).end;
            auto commentAt = [&](int c) {
                return c < n && u.tokenAt(c).kind == GscToken::Slash && u.tokenAt(c).end < n
                       && text.at(u.tokenAt(c).end) == QLatin1Char('/');
            };
            if (commentAt(p)) {
                int q = commentLineEnd(u, text, u.tokenAt(p).end);
                // "z = // q\r\n- 1": an operator below goes on from the value held, as after a
                // sign's comment; its literals and signs leave their mark, nothing else is computed
                const bool alone = endsAfterOperand(u, text, q);
                while (!alone && q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
                    q = u.tokenAt(q).end;
                GscSkip k;
                int lines = 0;
                if (alone || plainHeldRest(&TGridCalc::keywordOf, this, u, text, p, q, nesting + 3, k, lines)) {
                    ownContext();
                    resolved = nullptr;
                    context.grid = grid;
                    pos = at;
                    getsymbol(); // the comment, over the line ends before it
                    GscDeeper nest(nesting); // the value's expression
                    getsymbol(); // and the symbol after it, or the operator going on
                    if (!alone)
                        heldRestRead(k, lines);
                    return true;
                }
            }
        }
    }
    int deep = 0;
    GscSkip* k = skipReadingOf(sympos, nesting, deep);
    if (!k && pos == unit().tokenAt(sympos).end && pos < text.size()) {
        // "y = -((((…" with more groups than are parsed: nothing but the name, its "=" and one
        // sign read before them, the reader fails at the first past the limit (as many as the
        // parser follows, a sign before them, pass it too)
        const GscToken& eq = unit().tokenAt(pos);
        if (eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=")) {
            if (const int lines = gscOpensPastLines(unit(), eq.end, kNestLimit - nesting - 1, int(text.size())); lines >= 0) {
                // at the limit itself a range first fails inside its corners
                const GscToken& r = unit().tokenAt(eq.end);
                if (nesting + 1 > kNestLimit && r.type == stDelimiter && r.sym == QLatin1String("$[")) {
                    const int corner = gscLinesBeforeCorner(unit(), eq.end);
                    if (corner < 0)
                        return false;
                    line += corner;
                }
                line += lines;
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            }
        }
        // "y = c & ((((…": the operands before the groups read and passed over, the same; led
        // by the name ("c & ((((…", a return's value), the name is the first of them
        const bool assigns = eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=");
        if (eq.end > pos) {
            int strayNot = -1;
            int groups = skippedOperandsEnd(unit(), &TGridCalc::keywordOf, this, assigns ? eq.end : sympos, &strayNot, true);
            if (!assigns && groups == pos)
                groups = -1; // the list of the statement's own name is read a level less deep: the reader's
            if (const int lines = groups > 0 ? gscOpensPastLines(unit(), groups, kNestLimit - nesting - 1, int(text.size())) : -1;
                lines >= 0) {
                ownContext();
                resolved = nullptr;
                line += lines;
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            }
            if (strayNot > 0 && nesting + 1 <= kNestLimit) {
                ownContext();
                resolved = nullptr;
                error(QStringLiteral("式の構文エラー"));
            }
        }
        // "y = - -…": the operand after a sign is read first, and a sign is none: the reader
        // fails there, whatever follows, once it stands inside the limit
        if (eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=") && nesting + 1 <= kNestLimit
            && signAfterSign(unit(), eq.end)) {
            ownContext();
            resolved = nullptr;
            error(QStringLiteral("式の構文エラー"));
        }
        // so with line ends between the signs, failing on the second one's line
        if (eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=") && nesting + 1 <= kNestLimit) {
            if (const int lines = signsOverLinesAt(eq.end); lines > 0) {
                ownContext();
                resolved = nullptr;
                line += lines;
                error(QStringLiteral("式の構文エラー"));
            }
        }
        // behind groups and lists ("y = h(- -1, 2)"): skipped, no call is made before it
        // (over line ends inside them too, failing on the sign's line)
        if (eq.end > pos && eq.type == stOperator && eq.sym == QLatin1String("=")) {
            if (const int at = skippedSignAt(eq.end, true); at >= 0) {
                ownContext();
                resolved = nullptr;
                failBehindOpenings(eq.end, at);
                error(QStringLiteral("式の構文エラー"));
            }
        }
    }
    if (!k) {
        // "x = $[a, 2" with no "]": its corners read, it fails where the symbol in its place stands
        k = gscOpenRangeSkip(unit(), *skipFor(sympos), sympos, &TGridCalc::keywordOf, this);
        if (k && nesting + 1 + k->nest > kNestLimit)
            return false;
    }
    // "y =\r\n…": the line ends after the "=" are crossed as the value's first symbol is read
    int before = 0;
    if (!k && (k = laterSkipAt(sympos)))
        before = k->laterLines;
    // "w(((…\r\n)": read as on one line, failing on the line the reader stands on there
    int spannedFail = -1;
    if ((!k || deep < 0) && before == 0)
        if (GscSkip* led = spannedLedReading(sympos)) {
            int lines = 0;
            if (const int d = spannedLeadDeep(sympos, nesting, *led, lines); d >= 0) {
                k = led;
                deep = d;
                spannedFail = d > 0 ? lines : -1;
            }
        }
    // "w(1, ((((…\r\n…": too deep to parse, it fails at the first group past the limit
    if ((!k || deep < 0) && spannedFail < 0 && before == 0 && pos == unit().tokenAt(sympos).end) {
        int lines = 0;
        QString fails; // the symbol after the "(" past the limit may fail first
        if (skippedLedPastLimit(unit(), &TGridCalc::keywordOf, this, sympos, nesting, lines, fails) >= 0) {
            ownContext();
            resolved = nullptr;
            line += lines;
            error(fails);
        }
    }
    if (!k && before == 0 && spannedFail < 0 && pos == unit().tokenAt(sympos).end)
        skippedArgumentEnds();
    if (!k || pos != k->nameEnd || deep < 0)
        return false;
    // "x = $[j,\r\n1, 2] +\r\nc": over line ends, a count failing fails on the line of its "]"
    std::vector<int> closeLines;
    if (before == 0 && spannedFail < 0 && k->spanLines > 0 && k->rangeDepth > 0 && k->openLines < 0
        && !skippedCloseLines(*k, closeLines))
        return false;
    const int firstLine = line;
    std::size_t closes = 0;
    line += before;
    // the last range read is the one with no "]"
    std::size_t openAt = SIZE_MAX;
    if (k->openLines >= 0)
        for (std::size_t i = 0; i < k->steps.size(); ++i)
            if (k->steps[i].kind == GscSkipStep::RangeClose)
                openAt = i;
    // too deep: the ranges read before the group too deep are read first (logged, counted)
    const std::size_t stop = deep > 0 ? gscStepsBefore(*k, kNestLimit - nesting + 1) : k->steps.size();
    if (deep > 0 && stop == 0) {
        const int value = nesting + 1 > kNestLimit && before == 0 && spannedFail < 0 ? gscLinesBeforeValue(unit(), k->nameEnd) : -1;
        line += spannedFail >= 0 ? spannedFail
                : value >= 0     ? value
                                 : gscLinesBeforeGroup(unit(), sympos, k->endPos, nesting + k->nest - kNestLimit);
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    // every name read while skipping leaves the script's own context and nothing resolved
    ownContext();
    resolved = nullptr;
    std::vector<SkippedCorners> corners;
    for (std::size_t i = 0; i < stop; ++i) {
        const GscSkipStep& st = k->steps[i];
        switch (st.kind) {
        case GscSkipStep::Load: current = gscode::skippedLiteral(k->literals[std::size_t(st.lit)]); break;
        case GscSkipStep::Negate: current.value *= -1; break;
        case GscSkipStep::NextArg:
            current.clear();
            current.type = symVariant;
            break;
        case GscSkipStep::Dot:
            context = current;
            context.grid = grid;
            break;
        case GscSkipStep::Own: ownContext(); break;
        case GscSkipStep::RangeOpen:
        case GscSkipStep::RangeNext:
        case GscSkipStep::RangeClose:
            if (st.kind == GscSkipStep::RangeClose && closes < closeLines.size() && st.lit != 2 && st.lit != 4)
                line = firstLine + closeLines[closes];
            closes += st.kind == GscSkipStep::RangeClose;
            skippedRangeStep(st, corners, i == openAt ? k->openLines : -1);
            break;
        }
    }
    if (deep > 0)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    pos = k->endPos;
    line += k->lines + k->spanLines;
    getsymbol();
    return true;
}

// The line ends from the statement's first symbol before each "]" of k's ranges, in the order
// they close; false where a count is wrong and they are not all found so
bool TGridCalc::skippedCloseLines(const GscSkip& k, std::vector<int>& closeLines)
{
    closeLines.clear();
    std::size_t closes = 0;
    bool wrong = false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind == GscSkipStep::RangeClose) {
            ++closes;
            wrong = wrong || (st.lit != 2 && st.lit != 4);
        }
    if (!wrong)
        return true;
    GscUnit& u = unit();
    for (int p = sympos, lines = 0; p < k.endPos; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return false;
        lines += t.kind == GscToken::LineEnd;
        if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("]"))
            closeLines.push_back(lines);
    }
    return closes == closeLines.size();
}

void TGridCalc::skippedRangeStep(const GscSkipStep& st, std::vector<SkippedCorners>& open, int openLines)
{
    if (st.kind == GscSkipStep::RangeOpen) {
        logadd(QStringLiteral("$["));
        current.clear();
        open.push_back({st.lit, 0, {0, 0, 0, 0}});
        return;
    }
    SkippedCorners& rc = open.back();
    if (st.kind == GscSkipStep::RangeClose && st.lit == 0)
        error(QStringLiteral("エラー：型が合いません"));
    if (rc.count < 4)
        rc.v[rc.count] = calcClampInt(current.value);
    ++rc.count;
    current.clear();
    if (st.kind == GscSkipStep::RangeNext) {
        current.type = symVariant;
        return;
    }
    if (openLines >= 0)
        line += openLines;
    if (rc.count != 2 && rc.count != 4)
        error(QStringLiteral("エラー：引数の個数が合いません"));
    if (openLines >= 0)
        error(QStringLiteral("エラー：']'がありません"));
    // the range read as a symbol, then taken as the operand
    symvalue.clear();
    symvalue.type = symRange;
    symvalue.left = rc.v[0];
    symvalue.top = rc.v[1];
    symvalue.right = rc.count == 4 ? rc.v[2] : rc.v[0];
    symvalue.bottom = rc.count == 4 ? rc.v[3] : rc.v[1];
    rangeFrom = rc.from;
    current = symvalue;
    open.pop_back();
}

bool TGridCalc::runFormula(GscFormula& f, const std::vector<QString>& values, int col, int row, TSymbol& result)
{
    if (!f.tried || f.keywords != keywordStamp) {
        if (!gscParseFormula(f, &TGridCalc::keywordOf, this) || f.refLiteral.size() != f.refs.size())
            f.expr.ok = false;
        f.tried = true;
        f.keywords = keywordStamp;
    }
    if (!f.expr.ok || values.size() != f.refLiteral.size() || SDEBUG == 4 || depth + 1 > depthlimit
        || (depth == 0 ? 0 : steps) + 1 > steplimit)
        return false;
    // the literals with the references put in, in a list kept from the last formula (computing
    // aside runs no formula inside)
    std::vector<GscValue>& lits = formulaLits;
    lits = f.expr.literals;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // a reference reads as one number, as the reader would read the text put in its place
        const QString& v = values[k];
        if (v.isEmpty())
            return false;
        for (QChar c : v)
            if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
                return false;
        // the number as the reader reads it
        GscValue n;
        bool ok = false;
        n.type = v.contains(QLatin1Char('.')) ? symDouble : symInteger;
        if (n.type == symInteger && v.size() <= 15) {
            long long w = 0;
            for (QChar c : v)
                w = w * 10 + (c.unicode() - '0');
            n.value = double(w);
            ok = true;
        } else if (v.size() <= 30) {
            // digits and dots alone: read as correctly rounded as the text's own reading, without it
            char digits[32];
            for (qsizetype c = 0; c < v.size(); ++c)
                digits[c] = char(v.at(c).unicode());
            const char* end = digits + v.size();
            const std::from_chars_result fr = std::from_chars(digits, end, n.value, std::chars_format::fixed);
            ok = fr.ec == std::errc() && fr.ptr == end;
        } else {
            n.value = v.toDouble(&ok);
        }
        if (!ok)
            return false;
        GscValue& lit = lits[std::size_t(f.refLiteral[k])];
        lit.type = n.type;
        lit.value = n.value;
    }
    GscValue v;
    pureEval = true;
    try {
        v = evalNode(f.expr, f.expr.root, nullptr, lits.data());
    } catch (const GscPureFail&) {
        pureEval = false;
        return false;
    }
    pureEval = false;

    // what running the formula's text leaves behind
    if (depth == 0)
        steps = 0;
    ++level;
    icol = col;
    irow = row;
    errorflag = skip = exitflag = contflag = false;
    argdepth = 0;
    TSymbolTable table;
    TSymbolTable* savedOuter = outer;
    TSymbolTable* savedLocals = locals;
    outer = locals;
    locals = &table;
    scopeChanged();
    ++depth;
    // ICOL and IROW would go into the formula's own table, dropped below unread: only an entry
    // of that name outside it takes the value
    static const QString kIcol = QStringLiteral("ICOL"), kIcolFolded = QStringLiteral("icol");
    static const QString kIrow = QStringLiteral("IROW"), kIrowFolded = QStringLiteral("irow");
    auto place = [&](const QString& name, const QString& folded, int v) {
        if (TSymbol* e = getvarFolded(name, folded, -1)) {
            TSymbol s;
            s.type = symInteger;
            s.value = v;
            assignEntry(e, &s);
        }
    };
    place(kIcol, kIcolFolded, col);
    place(kIrow, kIrowFolded, row);
    ++steps;
    gscFresh(current, v.type, v.value, std::move(v.text));
    --depth;
    QString text, type;
    getret(&current, text, type);
    current.text = text;
    if (LOGLEVEL & DM_CALC)
        logadd(l("ret : %s %s", text, type));
    outer = savedOuter;
    locals = savedLocals;
    scopeChanged();
    --level;
    result = current;
    return true;
}
