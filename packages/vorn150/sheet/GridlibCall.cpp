// Sub calls: a Sub's header read once per text, the frame filled from the arguments, and calls
// inside compiled expressions made without reading their arguments from the text.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

#include "vorn150d/Utild.h"
#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <numeric>
#include <optional>

int gscOpensPastLines(GscUnit& u, int start, int room, int end); // GridlibVm.cpp

namespace {

using gscode::wordIs;
using gscode::charAt;
using gscode::copyString;
using gscode::copySymbol;
using gscode::copyValue;
using gscode::lastNameNode;
using gscode::sameText;

constexpr int kNestLimit = 400; // as the reading interpreter counts nesting

// The file of one of the statement's INPORTs returned or ended: the reader reads the rest of the
// statement from its ")" on.
struct InportLeft {
    const GscCall* call;
};

// While a statement read by the reader is bound, INPORT may be its first operand; the calls
// bound so stay the statement's own while it is computed.
struct InportScope {
    bool& first;
    const GscCall*& lead;
    bool savedFirst;
    const GscCall* savedLead;
    InportScope(bool& f, const GscCall*& l) : first(f), lead(l), savedFirst(f), savedLead(l) { lead = nullptr; }
    ~InportScope()
    {
        first = savedFirst;
        lead = savedLead;
    }
};

// "g(n - 1) & ((((…", "y + g() * ((((…": a value whose calls all stand before an operator on its
// right-hand spine, the operand after it groups, literals, signs and names alone. The reader
// computes the left operands down that spine in turn, then reads the last right operand loading
// names only, up to the group too deep. Its parentheses inside each other, those before it, the
// left operands and the names it reads; right is -1 for any other value.
struct GroupsAfterCalls {
    int right = -1;
    int left = 0;
    std::vector<int> lefts;
    std::vector<int> names;
    int from = -1; // where the last right operand starts (groupsAfterCalls)
    int base = 0;  // the groups open where it starts
    int end = -1;
    std::vector<int> unread; // names after the group too deep, never looked up
};

// where the node's text ends: after a call's ")", a name a call may stand bare at or a literal,
// and the groups' ")" closing after it; -1 where that is not known
int gscNodeEnd(GscUnit& u, const GscExpr& x, int last)
{
    for (;;) {
        const GscNode& n = x.nodes[std::size_t(last)];
        if (n.op == GscNode::Neg || n.op == GscNode::Not)
            last = n.a;
        else if (n.op != GscNode::Call && n.b >= 0)
            last = n.b;
        else
            break;
    }
    const GscNode& tail = x.nodes[std::size_t(last)];
    int at;
    if (tail.op == GscNode::Call)
        at = x.calls[std::size_t(tail.ref)].end;
    else if (tail.op == GscNode::Var && x.bare.size() == x.names.size())
        at = x.bare[std::size_t(tail.ref)].end;
    else if (tail.op == GscNode::Lit && std::size_t(tail.ref) < x.literalEnds.size())
        at = x.literalEnds[std::size_t(tail.ref)]; // "w(c) * 2 + ((((…"
    else
        return -1;
    while (at < x.endPos) {
        const GscToken& t = u.tokenAt(at);
        if (!(t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(")")) || t.end <= at)
            break;
        at = t.end; // "(w(c) * 2) + ((((…"
    }
    return at;
}

// the names the node's operands read, calls' arguments included
void gscNodeNames(const GscExpr& x, int at, std::vector<int>& names)
{
    std::vector<int> todo{at};
    while (!todo.empty()) {
        const GscNode& n = x.nodes[std::size_t(todo.back())];
        todo.pop_back();
        if (n.op == GscNode::Var)
            names.push_back(n.ref);
        if (n.op == GscNode::Call)
            for (const int a : x.calls[std::size_t(n.ref)].args)
                todo.push_back(a);
        if (n.a >= 0)
            todo.push_back(n.a);
        if (n.b >= 0)
            todo.push_back(n.b);
    }
}

// the names the left operands read that are found nowhere: bound as such, failing where read
template <class Found>
void nowhereAmongLefts(const GscExpr& x, GroupsAfterCalls& deep, Found found)
{
    std::vector<int> read;
    for (const int at : deep.lefts)
        gscNodeNames(x, at, read);
    for (const int i : read)
        if (!found(x.names[std::size_t(i)]))
            deep.unread.push_back(i);
}

// the names never read join those after the group too deep
void neverRead(GroupsAfterCalls& g)
{
    g.unread.insert(g.unread.end(), g.names.begin(), g.names.end());
    g.names.clear();
}

// the value's walk down the right-hand spine from at, the node's text ending at end
// eq: a condition, where "=" compares as the other comparisons do
// nesting >= 0: a last right operand that calls or divides only inside its group too deep, where
// the reader never reads, is taken too
GroupsAfterCalls spineBeforeGroup(GscUnit& u, const GscExpr& x, int start, int at, int end, bool named, bool eq,
                                  int nesting = -1)
{
    GroupsAfterCalls g;
    bool opaque = false;
    for (;;) {
        const GscNode& n = x.nodes[std::size_t(at)];
        if (!gscSpineOp(n.op) && !(eq && n.op == GscNode::Eq))
            return g;
        g.lefts.push_back(n.a);
        if (gscPlainOperand(x, n.b, &g.names))
            break;
        g.names.clear();
        const GscNode& b = x.nodes[std::size_t(n.b)];
        if (nesting >= 0 && !gscSpineOp(b.op) && !(eq && b.op == GscNode::Eq)) {
            gscNodeNames(x, n.b, g.names);
            opaque = true;
            break;
        }
        at = n.b;
    }
    // the last left operand ends with a call's ")" or a name a call may stand bare at, the
    // operator right after it
    const int opAt = gscNodeEnd(u, x, g.lefts.back());
    if (opAt < 0 || opAt >= end || u.tokenAt(opAt).type != stOperator)
        return g;
    auto depth = [&u](int from, int to) {
        int d = 0;
        int most = 0;
        for (int i = from; i < to;) {
            const GscToken& t = u.tokenAt(i);
            if (t.type == stDelimiter && t.sym == QLatin1String("("))
                most = std::max(most, ++d);
            else if (t.type == stDelimiter && t.sym == QLatin1String(")"))
                --d;
            if (t.end <= i)
                break;
            i = t.end;
        }
        return most;
    };
    g.left = depth(start, opAt);
    // a statement's first name is read by the statement itself: its call's list one less deep
    const GscCall* lead = nullptr;
    int leads = 0;
    for (const GscCall& cl : x.calls)
        if (named && cl.lead) {
            lead = &cl;
            ++leads;
        }
    if (leads == 1 && lead->end <= opAt)
        g.left = std::max(depth(start, lead->end) - 1, depth(lead->end, opAt));
    g.from = u.tokenAt(opAt).end;
    g.end = end;
    // the groups the last right operand stands in count too: "(w(1) & ((((…)))) & g"
    for (int i = start; i < g.from;) {
        const GscToken& t = u.tokenAt(i);
        const bool delim = t.type == stDelimiter && t.kind != GscToken::String;
        if (delim && t.sym == QLatin1String("("))
            ++g.base;
        else if (delim && t.sym == QLatin1String(")"))
            --g.base;
        if (t.end <= i)
            return GroupsAfterCalls{};
        i = t.end;
    }
    g.right = g.base + depth(g.from, end);
    // "w(1) + ((((w(5)…", "w(1) + ((((c / 0…": before the group too deep nothing but groups,
    // names read as such, literals and signs
    for (int i = g.from, d = 0; opaque;) {
        if (i >= end)
            return GroupsAfterCalls{};
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return GroupsAfterCalls{};
        const bool delim = t.type == stDelimiter && t.kind != GscToken::String;
        if (delim && t.sym == QLatin1String("(")) {
            if (nesting + 1 + g.base + ++d > kNestLimit)
                break;
        } else if (delim && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.kind == GscToken::Name) {
            if (wordIs(t, "mod") || wordIs(t, "and") || wordIs(t, "or") || wordIs(t, "xor") || wordIs(t, "not")
                || charAt(u.text, t.end) == QLatin1Char('(') || charAt(u.text, t.end) == QLatin1Char('.'))
                return GroupsAfterCalls{};
        } else if (t.kind != GscToken::Number && t.kind != GscToken::String
                   && !(t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("*")
                        || t.sym == QLatin1String("&") || t.sym == QLatin1String("^"))) {
            return GroupsAfterCalls{};
        }
        i = t.end;
    }
    return g;
}

GroupsAfterCalls groupsAfterCalls(GscUnit& u, const GscExpr& x, int start, int nesting, bool named = false,
                                  bool eq = false)
{
    if (!x.ok || x.spanLines != 0 || (x.calls.empty() && x.bare.empty()) || !x.chains.empty() || !x.ranges.empty()
        || x.root < 0)
        return GroupsAfterCalls{};
    GroupsAfterCalls whole = spineBeforeGroup(u, x, start, x.root, x.endPos, named, eq);
    if (whole.right < 0)
        whole = spineBeforeGroup(u, x, start, x.root, x.endPos, named, eq, nesting);
    // "w(1) & ((((…)))) & w(3)": the group too deep in a left operand, the operands after it
    // never read; their names are never looked up, their calls never made
    GroupsAfterCalls g = whole;
    std::vector<int> after;
    for (int at = x.root; g.right < 0 || nesting + 1 + g.left > kNestLimit;) {
        const GscNode& n = x.nodes[std::size_t(at)];
        const int end = gscSpineOp(n.op) || (eq && n.op == GscNode::Eq) ? gscNodeEnd(u, x, n.a) : -1;
        if (end < 0 || end >= x.endPos || u.tokenAt(end).type != stOperator)
            return whole;
        gscNodeNames(x, n.b, after);
        at = n.a;
        g = spineBeforeGroup(u, x, start, at, end, named, eq);
    }
    g.unread = std::move(after);
    return g;
}

// the last right operand's groups go past the limit where the expression stands at nesting + 1,
// its left operands' inside it: the reader reads each parenthesis before the operator, a group's
// or a call's list, one expression deeper, so none of them fails at its nesting
bool deepAfterCalls(const GroupsAfterCalls& g, int nesting)
{
    return g.right >= 0 && nesting + 1 + g.right > kNestLimit && nesting + 1 + g.left <= kNestLimit;
}

// "w(1) + ((((zz…": the last right operand reads no name before its group past the limit, so
// what its names are found as never matters
bool noNameBeforeDeepGroup(GscUnit& u, const GroupsAfterCalls& g, int nesting)
{
    if (g.from < 0)
        return false;
    for (int i = g.from, d = 0; i < g.end;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return false;
        if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
            if (nesting + 1 + g.base + ++d > kNestLimit)
                return true;
        } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.kind == GscToken::Name) {
            return false;
        }
        i = t.end;
    }
    return false;
}

// "if w(1) + zz * ((((…": the last right operand's names read in turn up to the group too deep,
// the first found nowhere failing there (found: 1 a plain variable, 0 nowhere, -1 anything
// else); null where none is, or one is read among the left operands too. Its names are then
// never bound.
template <class Found>
const GscToken* nowhereBeforeDeepGroup(GscUnit& u, const GscExpr& x, GroupsAfterCalls& g, int nesting, Found found)
{
    const GscToken* first = nullptr;
    for (int i = g.from, d = 0; i < g.end && !first;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return nullptr;
        if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
            if (nesting + 1 + g.base + ++d > kNestLimit)
                return nullptr;
        } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.kind == GscToken::Name && !wordIs(t, "and") && !wordIs(t, "or") && !wordIs(t, "xor")
                   && !wordIs(t, "not") && !wordIs(t, "mod")) {
            const int f = found(t);
            if (f == 0)
                first = &t;
            else if (f < 0)
                return nullptr;
        }
        i = t.end;
    }
    if (!first)
        return nullptr;
    std::vector<int> read;
    for (const int at : g.lefts)
        gscNodeNames(x, at, read);
    for (const int n : g.names)
        if (std::find(read.begin(), read.end(), n) != read.end())
            return nullptr;
    neverRead(g);
    return first;
}

// the same names read again once the left operands are computed: a call among them may have
// declared one (global Subs). The first found nowhere now, null where none is.
template <class Found>
const GscToken* nowhereAfterLefts(GscUnit& u, const GroupsAfterCalls& g, int nesting, Found found)
{
    for (int i = g.from, d = 0; i < g.end;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return nullptr;
        if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
            if (nesting + 1 + g.base + ++d > kNestLimit)
                return nullptr;
        } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.kind == GscToken::Name && !wordIs(t, "and") && !wordIs(t, "or") && !wordIs(t, "xor")
                   && !wordIs(t, "not") && !wordIs(t, "mod") && found(t) == 0) {
            return &t;
        }
        i = t.end;
    }
    return nullptr;
}

// "x = w(((((…", "x = 1 + h(2, ((((…": no list is closed, no division or comparison read and
// nothing but literals, names and lists opened before the first parenthesis past room: the
// reader calls nothing and computes nothing that fails before its nesting error there (the
// names are to be variables, the lists' names Subs or built-ins)
// lead: a statement led by its call, whose own list the statement reads one level less deep
bool failsBeforeCalls(GscUnit& u, const GscExpr& x, int start, int room, bool lead = false)
{
    std::vector<bool> lists; // each parenthesis open: a list after a name, or a group
    bool named = false;
    for (int i = start, d = 0; i < x.endPos;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return false;
        const bool delim = t.type == stDelimiter && t.kind != GscToken::String;
        if (delim && t.sym == QLatin1String("(")) {
            if (lead && named && i == u.tokenAt(start).end)
                --d;
            if (++d > room)
                return true;
            lists.push_back(named);
        } else if (delim && t.sym == QLatin1String(")")) {
            if (lists.empty() || lists.back())
                return false;
            lists.pop_back();
            --d;
        } else if (delim && t.sym == QLatin1String(",")) {
            if (lists.empty() || !lists.back())
                return false;
        } else if (t.kind == GscToken::Name) {
            if (wordIs(t, "and") || wordIs(t, "or") || wordIs(t, "xor") || wordIs(t, "not") || wordIs(t, "mod"))
                return false;
        } else if (t.type == stOperator) {
            if (!(t.sym == QLatin1String("+") || t.sym == QLatin1String("-") || t.sym == QLatin1String("*")
                  || t.sym == QLatin1String("&") || t.sym == QLatin1String("^")))
                return false;
        } else if (t.kind != GscToken::Number && t.kind != GscToken::String && t.kind != GscToken::TrueName
                   && t.kind != GscToken::FalseName) {
            return false;
        }
        named = t.kind == GscToken::Name;
        i = t.end;
    }
    return false;
}

// "x = w(g * ((((…", "h(1, g * ((((…" as failsBeforeCalls reads them, but for one name before
// the parenthesis past room that is a Sub called by its bare name, the last read before it with
// one operator and groups after it: the reader calls that Sub, then fails at its nesting. The
// name's Var node, or -1 (every other name read before is to be a variable).
int bareCallBeforeOpen(GscUnit& u, const GscExpr& x, TSymbol* const* ents, const QSet<const TSymbol*>& props, int start,
                       int room, bool lead)
{
    if (x.bare.size() != x.names.size() || x.emptyName >= 0)
        return -1;
    int p = -1;
    bool named = false;
    for (int i = start, d = 0; i < x.endPos && p < 0;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return -1;
        const bool delim = t.type == stDelimiter && t.kind != GscToken::String;
        if (delim && t.sym == QLatin1String("(")) {
            if (lead && named && i == u.tokenAt(start).end)
                --d;
            if (++d > room)
                p = i;
        } else if (delim && t.sym == QLatin1String(")")) {
            --d;
        } else if (t.type == stOperator
                   && (t.sym == QLatin1String("/") || t.sym == QLatin1String("\\")
                       || t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0
                       || t.sym.compare(QLatin1String("div"), Qt::CaseInsensitive) == 0)) {
            return -1; // a division read before may fail first
        }
        named = t.kind == GscToken::Name;
        i = t.end;
    }
    if (p < 0)
        return -1;
    int called = -1;
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        if (x.bare[i].end > p)
            continue; // never read
        const TSymbol* e = ents[i];
        if (e && e->type == symVariable && !props.contains(e) && e->valtype != symItem)
            continue;
        if (!e || e->type != symFunction || e->text.isEmpty() || called >= 0)
            return -1;
        called = int(i);
    }
    if (called < 0)
        return -1;
    // one operator after it, then only the groups up to p
    const int after = x.bare[std::size_t(called)].end;
    const GscToken& o = u.tokenAt(after);
    if (o.end <= after || o.type != stOperator
        || !(o.sym == QLatin1String("+") || o.sym == QLatin1String("-") || o.sym == QLatin1String("*")
             || o.sym == QLatin1String("&") || o.sym == QLatin1String("^")))
        return -1;
    for (int i = o.end; i < p;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i || !(t.type == stDelimiter && t.sym == QLatin1String("(")))
            return -1;
        i = t.end;
    }
    for (std::size_t i = 0; i < x.nodes.size(); ++i)
        if (x.nodes[i].op == GscNode::Var && x.nodes[i].ref == called)
            return int(i);
    return -1;
}

// "w(1) + g * ((((…": the Sub named bare (bareCall, from bareCallBeforeOpen) first in the last
// right operand, the reader calling it after the left operands; -1 where it stands elsewhere
int bareFirstInLastOperand(GscUnit& u, const GscExpr& x, const GroupsAfterCalls& deep, int bareCall)
{
    if (bareCall < 0 || deep.from < 0 || deep.from >= x.endPos)
        return -1;
    const int ref = x.nodes[std::size_t(bareCall)].ref;
    if (std::find(deep.names.begin(), deep.names.end(), ref) == deep.names.end())
        return -1;
    const GscToken& t = u.tokenAt(deep.from);
    return t.kind == GscToken::Name && t.end == x.bare[std::size_t(ref)].end ? bareCall : -1;
}

// A call alone whose last argument alone goes past the limit: the reader reads the other
// arguments, then fails at the nesting there. right: the last argument's own groups.
GroupsAfterCalls deepLastArgument(GscUnit& u, const GscExpr& x, int start)
{
    GroupsAfterCalls g;
    if (!x.ok || x.spanLines != 0 || !x.chains.empty() || !x.ranges.empty() || x.root < 0)
        return g;
    const GscNode& root = x.nodes[std::size_t(x.root)];
    if (root.op != GscNode::Call || root.ref == x.indexedCall)
        return g;
    const GscCall& cl = x.calls[std::size_t(root.ref)];
    if (cl.listed || cl.args.empty() || cl.end != x.endPos || !gscPlainOperand(x, cl.args.back(), &g.names))
        return g;
    // where the last argument starts: after the call's "(" or its last "," outside groups
    int d = 0;
    int most = 0;
    int split = -1;
    for (int i = start; i < cl.end;) {
        const GscToken& t = u.tokenAt(i);
        if (t.end <= i)
            return GroupsAfterCalls{};
        if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
            if (++d == 1 && split < 0)
                split = t.end;
            most = std::max(most, d);
        } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
            --d;
        } else if (d == 1 && t.type == stDelimiter && t.sym == QLatin1String(",")) {
            split = t.end;
            g.left = most;
        }
        i = t.end;
        if (i == split)
            g.left = most;
    }
    if (split < 0 || d != 0)
        return GroupsAfterCalls{};
    g.right = 0;
    d = 0;
    for (int i = split; i < cl.end;) {
        const GscToken& t = u.tokenAt(i);
        if (t.type == stDelimiter && t.sym == QLatin1String("("))
            g.right = std::max(g.right, ++d);
        else if (t.type == stDelimiter && t.sym == QLatin1String(")"))
            --d;
        i = t.end;
    }
    g.lefts.assign(cl.args.begin(), cl.args.end() - 1);
    return g;
}

// the other arguments inside the limit (the expression is past it): each parenthesis before the
// last argument, the call's own included, read one expression deeper
bool deepInLastArgument(const GroupsAfterCalls& g, int nesting)
{
    return g.right >= 0 && nesting + 1 + g.left <= kNestLimit;
}

// the call the expression is is bound to a Sub or a built-in (not a variable's element)
bool rootCallsFunction(const GscExpr& x, TSymbol* const* ents)
{
    const TSymbol* e = ents[x.names.size() + std::size_t(x.nodes[std::size_t(x.root)].ref)];
    return e && e->type == symFunction;
}

// the call the expression is is a variable holding text, indexed by its characters
bool rootIndexesText(const GscExpr& x, TSymbol* const* ents)
{
    const TSymbol* e = ents[x.names.size() + std::size_t(x.nodes[std::size_t(x.root)].ref)];
    return e && e->type == symVariable && e->valtype == symString;
}

// "x = v((((…": the call the expression is is a variable holding neither text nor an array,
// which fails as its "(" is met, before its argument is read
bool rootIndexesNoArray(const GscExpr& x, TSymbol* const* ents)
{
    const TSymbol* e = ents[x.names.size() + std::size_t(x.nodes[std::size_t(x.root)].ref)];
    return e && e->type == symVariable && !(e->valtype == symString || (e->valtype & symArray));
}

// the names the last right operand reads are variables, which reading only loads
bool plainNames(const GroupsAfterCalls& g, TSymbol* const* ents, const QSet<const TSymbol*>& props)
{
    for (const int i : g.names) {
        const TSymbol* e = ents[i];
        if (!e || e->type != symVariable || props.contains(e) || e->valtype == symItem)
            return false;
    }
    return true;
}

// the indices of all x's names
std::vector<int> everyName(const GscExpr& x)
{
    std::vector<int> r(x.names.size());
    std::iota(r.begin(), r.end(), 0);
    return r;
}

// every call of x found a Sub (ents: its names' entries, then its calls')
bool callsOnlySubs(const GscExpr& x, TSymbol* const* ents)
{
    for (std::size_t i = 0; i < x.calls.size(); ++i)
        if (!ents[x.names.size() + i] || ents[x.names.size() + i]->type != symFunction)
            return false;
    return true;
}

// frame = params, writing only what differs: a frame taken from the pool mostly holds the same
// Sub's entries from its last call.
void fillFrame(TSymbolTable& frame, const TSymbolTable& params)
{
    auto p = params.begin();
    const auto pend = params.end();
    auto f = frame.begin();
    for (const auto fend = frame.end(); f != fend && p != pend; ++f, ++p) {
        f->type = p->type;
        copyString(f->name, p->name);
        copyString(f->decl, p->decl);
        copyValue(*f, *p);
    }
    if (p == pend) {
        if (f != frame.end())
            frame.erase(f, frame.end());
        return;
    }
    for (; p != pend; ++p)
        frame.push_back(*p);
}

// The call's header kept from its last call is the Sub's (held: the same data, the same text).
inline bool calledAgain(const GscCall& cl, const TSymbol& e)
{
    return cl.calledDecl && cl.calledGeneration == gscGeneration() && cl.calledText.constData() == e.text.constData()
        && cl.calledText.size() == e.text.size();
}

// A comparison is the symbol read after an expression ending at end (line ends aside).
bool comparisonAfter(const QString& text, int end)
{
    int i = end;
    while (i < text.size()
           && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\r')
               || text[i] == QLatin1Char('\n')))
        ++i;
    return i < text.size() && (text[i] == QLatin1Char('=') || text[i] == QLatin1Char('<') || text[i] == QLatin1Char('>'));
}

// Something in the expression is called: a call with arguments, or a Sub named bare.
bool callsAny(const GscExpr& x, TSymbol* const* entries)
{
    if (!x.calls.empty())
        return true;
    for (std::size_t i = 0; i < x.names.size(); ++i)
        if (entries[i]->type == symFunction)
            return true;
    return false;
}

bool isInport(const GscCall& c) { return c.name.folded == QLatin1String("inport"); }

// nothing but a comparison or the line's end after end, blanks aside
bool sideEndsAfter(const QString& text, int end)
{
    int i = end;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    return i >= text.size() || text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n') || comparisonAfter(text, i);
}

// after the ")" of the group the sign at node stands before; -1: it stands before no group
int signedGroupEnd(const GscExpr& x, int node)
{
    for (const auto& [neg, end] : x.signedGroups)
        if (neg == node)
            return end;
    return -1;
}

// The groups opened before from that close between from and to; -1 where that is not known.
int groupsClosed(GscUnit& u, int from, int to)
{
    int open = 0, closed = 0;
    for (int at = from; at < to;) {
        const GscToken& t = u.tokenAt(at);
        if (t.end <= at)
            return -1;
        if (t.kind != GscToken::String && (t.sym.contains(QLatin1Char('(')) || t.sym.contains(QLatin1Char(')')))) {
            if (t.type != stDelimiter || t.sym.size() != 1)
                return -1;
            if (t.sym == QLatin1String("("))
                ++open;
            else if (open > 0)
                --open;
            else
                ++closed;
        }
        at = t.end;
    }
    return closed;
}

// The deepest its parentheses go in the list from at on, its own "(" counted; the text's
// length where it does not close.
int listDepth(GscUnit& u, int at)
{
    const int n = int(u.text.size());
    int open = 0, most = 0;
    while (at < n) {
        const GscToken& t = u.tokenAt(at);
        if (t.end <= at)
            return n;
        if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
            most = std::max(most, ++open);
        } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")) {
            if (--open == 0)
                return most;
        }
        at = t.end;
    }
    return n;
}

// "1 = INPORT(…) = 2": the call on the right side of the comparison x is, with another after it;
// the reader reads the rest of that side alone, the comparison after it read as a statement
bool rightOfComparison(const QString& text, const GscExpr& x, std::size_t call)
{
    const GscNode& r = x.nodes[std::size_t(x.root)];
    if (!(r.op >= GscNode::Eq && r.op <= GscNode::Ge) || !comparisonAfter(text, x.endPos))
        return false;
    std::vector<int> todo{r.b};
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        if (n < 0)
            continue;
        const GscNode& nd = x.nodes[std::size_t(n)];
        if (nd.op == GscNode::Call) {
            if (std::size_t(nd.ref) == call)
                return true;
        } else if (nd.op != GscNode::Lit && nd.op != GscNode::Var && nd.op != GscNode::Member && nd.op != GscNode::Range) {
            todo.push_back(nd.a);
            todo.push_back(nd.b);
        }
    }
    return false;
}

// cl is one of x's INPORTs from lead, the first of them not reached yet, on
bool leadInport(const GscExpr& x, const GscCall* lead, const GscCall& cl)
{
    const std::less<const GscCall*> before;
    const GscCall* const b = x.calls.data();
    const GscCall* const e = b + x.calls.size();
    return !before(lead, b) && before(lead, e) && !before(&cl, lead) && before(&cl, e) && isInport(cl);
}

// the INPORT of x after cl; null: none
const GscCall* nextInport(const GscExpr& x, const GscCall& cl)
{
    for (const GscCall *c = &cl + 1, *e = x.calls.data() + x.calls.size(); c != e; ++c)
        if (isInport(*c))
            return c;
    return nullptr;
}

// slot's expression, parsed anew by parse where the keywords changed since it was read
template <class Parse>
std::shared_ptr<GscExpr>& parsedSlot(std::shared_ptr<GscExpr>& slot, uint64_t stamp, Parse&& parse)
{
    if (!slot || slot->keywords != stamp) {
        auto x = std::make_shared<GscExpr>();
        if (!parse(*x))
            x->ok = false;
        x->keywords = stamp;
        slot = std::move(x);
    }
    return slot;
}

} // namespace

// ---------------------------------------------------------------- headers and calls

std::shared_ptr<const TGridCalc::SubDecl> TGridCalc::subDeclOf(const TSymbol& fn, bool read)
{
    const bool cur = fn.text.constData() == unitText.constData() && fn.text.size() == unitText.size();
    const std::shared_ptr<GscUnit> u = cur && unitRef ? unitRef : unitOf(fn.text);
    if (u->subDecl)
        return std::static_pointer_cast<const SubDecl>(u->subDecl);
    if (!read)
        return nullptr;
    auto d = std::make_shared<SubDecl>();
    d->bodyStart = setparamtype(&d->params, fn.text);
    for (int i = 0; i < d->bodyStart && i < fn.text.size(); ++i)
        if (fn.text.at(i) == QLatin1Char('\n'))
            ++d->headerLines;
    u->subDecl = d;
    return d;
}

void TGridCalc::subEnter(const TSymbol& fn, TSymbolTable& params, int bodyStart, TSymbolTable& argl, bool ownCtx,
                         int headerLines)
{
    bool checkMany = true;
    auto pit = params.begin();
    const auto pend = params.end();
    // what current keeps of the last argument moved into it once it is cleared
    const TSymbol* last = nullptr;
    for (auto ait = argl.begin(), aend = argl.end(); ait != aend; ++ait) {
        if (pit != pend && std::next(pit) != pend) {
            TSymbol& par = *++pit;
            TSymbolType T = par.valtype;
            if (T == symVarray)
                checkMany = false;
            if (ownCtx) {
                // a value the parameter takes as it stands: no check can fail or change it
                const TSymbolType V = ait->type;
                const TSymbolType P = T == symVariant || T == symVarray ? V : T;
                if (!(V & symByRef) && V != symName && V != 0 && par.type == symVariable && P != symCellInfo
                    && P != symStrings && context.index < 0 && (V == P || (issymnumbar(V) && issymnumbar(P)))) {
                    copyValue(par, *ait);
                    par.valtype = P;
                    last = &*ait;
                    continue;
                }
            }
            last = nullptr;
            current = std::move(*ait); // read from current alone from here on
            if (T == symVariant || T == symVarray)
                T = par.valtype = current.type;
            checkArgument(fn, T, *ait);
            if (ownCtx) { // the context stays the script's own
                // what savesym writes into a plain parameter in the script's own context
                if (current.type & symByRef)
                    current.type &= ~symByRef;
                const TSymbolType V = current.type;
                if (par.type == symVariable && T != symCellInfo && T != symStrings && context.index < 0
                    && ((V == T && V != 0) || (issymnumbar(V) && issymnumbar(T)))) {
                    copyValue(par, current);
                    par.valtype = T;
                    continue;
                }
                current.name = par.name;
                savesym(&par, false);
            } else {
                current.name = par.name;
                TSymbol ctx = context;
                ownContext();
                savesym(&par, false);
                context = ctx;
            }
        } else if (checkMany) {
            error(l("引数の数が間違っています %s", fn.decl));
        }
    }
    if (last) {
        current.valtype = last->valtype;
        current.grid = last->grid;
    }
    current.clear();
    retval.clear();
    const bool didReturn = runSubBody(fn, params, bodyStart, headerLines);
    current.type = params.front().type;
    // A Sub gives a value only through its own return.
    if (retval.type && didReturn)
        current = std::move(retval); // nothing reads it before the next return sets it
    if (LOGLEVEL & DM_CALC) {
        QString v, t;
        getret(&current, v, t);
        logadd(QStringLiteral("  ret: ") + v + QLatin1Char(' ') + t);
        logadd(QString());
    }
}


// ---------------------------------------------------------------- calls inside expressions

// The call whose argument the call at index call is, the whole of it and not inside a group,
// when that call has no arguments; else -1.
static int wholeEmptyArgumentOf(const GscExpr& x, std::size_t call)
{
    const GscCall& c = x.calls[call];
    if (!c.args.empty() || c.listed || int(call) == x.indexedCall || c.depth < 2 || c.end < 2)
        return -1;
    int node = -1;
    for (std::size_t n = 0; n < x.nodes.size() && node < 0; ++n)
        if (x.nodes[n].op == GscNode::Call && std::size_t(x.nodes[n].ref) == call)
            node = int(n);
    for (std::size_t k = call + 1; k < x.calls.size(); ++k) {
        const GscCall& o = x.calls[k];
        if (o.depth + 1 == c.depth && std::find(o.args.begin(), o.args.end(), node) != o.args.end())
            return int(k);
    }
    return -1;
}

// The call whose argument ends with the call at index call, its last operand under operators
// ("1 + g()"), when that call has no arguments; else -1. Whether a group stands around it is
// seen in the text (see closesArgument).
static int lastEmptyOperandOf(const GscExpr& x, std::size_t call)
{
    const GscCall& c = x.calls[call];
    if (!c.args.empty() || c.listed || int(call) == x.indexedCall || c.depth < 2 || c.end < 2 || x.spanLines != 0)
        return -1;
    int node = -1;
    for (std::size_t n = 0; n < x.nodes.size() && node < 0; ++n)
        if (x.nodes[n].op == GscNode::Call && std::size_t(x.nodes[n].ref) == call)
            node = int(n);
    // down the right operands from an argument's top to the call
    auto lastOf = [&](int i) {
        while (i >= 0 && i != node) {
            const GscNode& nd = x.nodes[std::size_t(i)];
            switch (nd.op) {
            case GscNode::Neg: case GscNode::Not: i = nd.a; break;
            case GscNode::Add: case GscNode::Sub: case GscNode::Cat: case GscNode::Mul: case GscNode::Pow:
            case GscNode::Div: case GscNode::IDiv: case GscNode::Mod: case GscNode::Eq: case GscNode::Ne:
            case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge: case GscNode::And:
            case GscNode::Or: case GscNode::Xor:
                i = nd.b;
                break;
            default: return false;
            }
        }
        return i == node;
    };
    for (std::size_t k = call + 1; k < x.calls.size(); ++k) {
        const GscCall& o = x.calls[k];
        if (o.depth + 1 != c.depth)
            continue;
        for (int a : o.args)
            if (a != node && lastOf(a))
                return int(k);
    }
    return -1;
}

// The symbol after the "()" ending at end is the "," after the argument or the call's own ")"
// ending at callEnd: no group closes there first.
static bool closesArgument(const QString& text, int end, int callEnd)
{
    int p = end;
    while (p < text.size() && (text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t')))
        ++p;
    if (p >= text.size())
        return false;
    return text.at(p) == QLatin1Char(',') || (text.at(p) == QLatin1Char(')') && p + 1 == callEnd);
}

// The call whose argument holds the call at index call as the first operand of the argument or
// of a group in it ("h(g() + 1, 2)", "h(1, (g() * 2))"), when that call has no arguments; else
// -1; in a group with no call around it, the number of calls. Which of the two it is is seen in
// the text (see opensOperand); in a group the call found may be one closing after it.
static int firstEmptyOperandOf(const GscExpr& x, std::size_t call)
{
    const GscCall& c = x.calls[call];
    if (!c.args.empty() || c.listed || int(call) == x.indexedCall || c.depth < 2 || c.end < 2 || x.spanLines != 0)
        return -1;
    // the calls are kept in the order they close: the first one less deep is the one around it
    // (each group a level deeper)
    for (std::size_t k = call + 1; k < x.calls.size(); ++k)
        if (x.calls[k].depth < c.depth)
            return int(k);
    return int(x.calls.size());
}

// What the name of the call "name()" ending at end stands first in: 1 the argument list of the
// call named outer (after its "(" or a ","), 2 a group with more in it, 3 a group of the call
// alone, 0 neither (an operand before it). A "(" ending at first opens the value: what stands
// before it is not read with it ("while h(k())", its group read as a statement).
static int opensOperand(const QString& text, int end, const QString& name, const QString& outer, int first)
{
    auto blank = [&](int p) { return text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t'); };
    auto wordChar = [&](int p) { return text.at(p).isLetterOrNumber() || text.at(p) == QLatin1Char('_'); };
    int after = end;
    while (after < text.size() && blank(after))
        ++after;
    const bool closes = after < text.size() && text.at(after) == QLatin1Char(')');
    int p = end - 2 - int(name.size());
    if (p < 1 || text.mid(p, name.size()).compare(name, Qt::CaseInsensitive) != 0 || wordChar(p - 1))
        return 0;
    --p;
    while (p > 0 && blank(p))
        --p;
    // one sign or not on it first: computed on the value, failing at nothing
    const bool minus = text.at(p) == QLatin1Char('-');
    const bool notWord = p >= 3 && text.mid(p - 2, 3).compare(QLatin1String("not"), Qt::CaseInsensitive) == 0 && !wordChar(p - 3);
    if (minus || notWord) {
        p -= minus ? 1 : 3;
        while (p > 0 && blank(p))
            --p;
        if (p < 0)
            return 0;
    }
    if (text.at(p) == QLatin1Char(','))
        return 1;
    if (text.at(p) != QLatin1Char('('))
        return 0;
    if (p + 1 == first)
        return closes ? 3 : 2;
    --p;
    while (p >= 0 && blank(p))
        --p;
    if (p < 0 || !wordChar(p))
        return closes ? 3 : 2;
    const int wordEnd = p + 1;
    while (p >= 0 && wordChar(p))
        --p;
    const QString word = text.mid(p + 1, wordEnd - p - 1);
    if (word.compare(outer, Qt::CaseInsensitive) == 0 && (p < 0 || text.at(p) != QLatin1Char('.')))
        return 1;
    // an operator's word before a group; any other name is a call this one is not read in
    static const char* const kWords[] = {"and", "or", "xor", "not", "mod"};
    for (const char* w : kWords)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return closes ? 3 : 2;
    return 0;
}

// Whether the call "name()" at index call, ending at end, is the last operand of a group ("(1 +
// g())", "(a & b * g())") whose operators above it fail at nothing: the reader computes them and
// then meets the "(" where the group's ")" should stand, so failing at the call itself leaves
// the same. An operator that may fail, a sign or a not above it inside the group (or where it
// cannot be told whether the group holds it) is left to the reader. Given divides and negated,
// signs, nots, ands, ors, xors and "=" fail at nothing, and a division the call (or the call
// under a sign) is the divisor of is kept to be computed first; operators outside the group,
// never computed, fail at nothing either.
static bool endsGroup(const GscExpr& x, std::size_t call, const QString& text, int end,
                      GscNode::Op* divides = nullptr, bool* negated = nullptr, GscUnit* u = nullptr)
{
    auto blank = [&](int p) { return text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t'); };
    auto wordChar = [&](int p) { return text.at(p).isLetterOrNumber() || text.at(p) == QLatin1Char('_'); };
    int after = end;
    while (after < text.size() && blank(after))
        ++after;
    if (after >= text.size() || text.at(after) != QLatin1Char(')'))
        return false;
    // the group's "(": back over what stands before the name, over texts in quotes (a doubled
    // quote inside one reads as two texts side by side), ranges refused
    const int nameStart = end - 2 - int(x.calls[call].name.name.size());
    int level = 0, p = nameStart - 1;
    for (; p >= 0; --p) {
        const QChar ch = text.at(p);
        if (ch == QLatin1Char('\'')) {
            --p;
            while (p >= 0 && text.at(p) != QLatin1Char('\'') && text.at(p) != QLatin1Char('\r') && text.at(p) != QLatin1Char('\n'))
                --p;
            if (p < 0 || text.at(p) != QLatin1Char('\''))
                return false;
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('[') || ch == QLatin1Char(']')
            || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            return false;
        if (ch == QLatin1Char(')'))
            ++level;
        else if (ch == QLatin1Char('(') && level-- == 0)
            break;
    }
    if (p < 0)
        return false;
    // a group, not a call's list: no name right before its "(", or an operator's word
    int q = p + 1 == x.firstEnd ? -1 : p - 1;
    while (q >= 0 && blank(q))
        --q;
    if (q >= 0 && wordChar(q)) {
        const int wordEnd = q + 1;
        while (q >= 0 && wordChar(q))
            --q;
        const QString word = text.mid(q + 1, wordEnd - q - 1);
        static const char* const kWords[] = {"and", "or", "xor", "not", "mod"};
        bool op = false;
        for (const char* w : kWords)
            op = op || word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        if (!op)
            return false;
    }
    int node = -1;
    for (std::size_t n = 0; n < x.nodes.size() && node < 0; ++n)
        if (x.nodes[n].op == GscNode::Call && std::size_t(x.nodes[n].ref) == call)
            node = int(n);
    if (node < 0)
        return false;
    // up the right operands: the group's top is among them, its parent (if any) holding it on
    // the left or as an argument
    int signed_ = -1;
    for (int i = node;;) {
        int parent = -1;
        for (std::size_t n = 0; n < x.nodes.size() && parent < 0; ++n)
            if (x.nodes[n].a == i || x.nodes[n].b == i)
                parent = int(n);
        if (parent < 0)
            return true;
        const GscNode& pn = x.nodes[std::size_t(parent)];
        // a sign or a not on the way up fails at nothing (two in a row never parse)
        const bool unary = (pn.op == GscNode::Neg || pn.op == GscNode::Not) && pn.a == i && pn.b < 0 && !pn.again;
        if (divides && negated && unary) {
            if (pn.op == GscNode::Neg && i == node)
                signed_ = parent;
            i = parent;
            continue;
        }
        if (pn.b != i || pn.a == i)
            return pn.op != GscNode::Neg && pn.op != GscNode::Not && pn.op != GscNode::Held && pn.op != GscNode::Again;
        // the call itself the divisor, or under one sign: the division is computed with its
        // value alone. Any division higher up divides by more than the call, and an and, or,
        // xor or "=" fails at nothing
        const bool divide = pn.op == GscNode::Div || pn.op == GscNode::IDiv || pn.op == GscNode::Mod;
        const bool plain = pn.op == GscNode::And || pn.op == GscNode::Or || pn.op == GscNode::Xor || pn.op == GscNode::Eq;
        if (divides && !pn.again && ((divide && (i == node || (negated && i == signed_))) || plain)) {
            if (divide) {
                *divides = pn.op;
                *negated = i != node;
            }
            i = parent;
            continue;
        }
        // an operator whose left operand ends before the group's "(" is outside it: the group
        // fails before it is computed
        if (!gscSpineOp(pn.op) || pn.again) {
            const int leftEnd = divides && u && !pn.again ? gscNodeEnd(*u, x, pn.a) : -1;
            return leftEnd >= 0 && leftEnd <= p;
        }
        i = parent;
    }
}

// The corners of a range read up to the one the call at index call ends ("$[1, g()]", "$[1, 2 +
// g(), 3, 4]"), its value under operators failing at nothing or a sign, all on one line; else 0.
static int endsCorner(const GscExpr& x, std::size_t call, const QString& text, int end, GscNode::Op* divides = nullptr,
                      bool* negated = nullptr)
{
    if (x.spanLines != 0 || x.ranges.empty())
        return 0;
    int after = end;
    while (after < text.size() && (text.at(after) == QLatin1Char(' ') || text.at(after) == QLatin1Char('\t')))
        ++after;
    if (after >= text.size() || (text.at(after) != QLatin1Char(',') && text.at(after) != QLatin1Char(']')))
        return 0;
    int i = -1;
    for (std::size_t n = 0; n < x.nodes.size() && i < 0; ++n)
        if (x.nodes[n].op == GscNode::Call && std::size_t(x.nodes[n].ref) == call)
            i = int(n);
    for (; i >= 0;) {
        for (const GscRange& rg : x.ranges)
            for (std::size_t k = 0; k < rg.parts.size(); ++k)
                if (rg.parts[k] == i)
                    return rg.partLines.empty() && rg.openLines < 0 && rg.closeLines == 0 ? int(k) + 1 : 0;
        int parent = -1;
        for (std::size_t n = 0; n < x.nodes.size() && parent < 0; ++n)
            if (x.nodes[n].a == i || x.nodes[n].b == i)
                parent = int(n);
        if (parent < 0)
            return 0;
        const GscNode& pn = x.nodes[std::size_t(parent)];
        // the call itself the divisor (or under one sign), an and, or, xor, "=" or not: computed
        // as in a group
        const bool right = pn.b == i && pn.a != i && !pn.again;
        const bool divide = pn.op == GscNode::Div || pn.op == GscNode::IDiv || pn.op == GscNode::Mod;
        const bool plain = pn.op == GscNode::And || pn.op == GscNode::Or || pn.op == GscNode::Xor || pn.op == GscNode::Eq;
        const GscNode& in = x.nodes[std::size_t(i)];
        const bool direct = in.op == GscNode::Call
                            || (negated && in.op == GscNode::Neg && x.nodes[std::size_t(in.a)].op == GscNode::Call);
        if (divides && right && ((divide && direct) || plain)) {
            if (divide) {
                *divides = pn.op;
                if (negated)
                    *negated = in.op == GscNode::Neg;
            }
            i = parent;
            continue;
        }
        if (divides && negated && pn.op == GscNode::Not && pn.a == i && pn.b < 0 && !pn.again) {
            i = parent;
            continue;
        }
        const bool spine = right && gscSpineOp(pn.op);
        if (!spine && !(pn.op == GscNode::Neg && pn.a == i && !pn.again))
            return 0;
        i = parent;
    }
    return 0;
}

// Where the "(" of the empty list ending at end stands, blanks inside it passed over ("g( )");
// -1 where no such list ends there.
static int emptyListOpen(const QString& text, int end)
{
    if (end < 2 || end > text.size() || text.at(end - 1) != QLatin1Char(')'))
        return -1;
    int p = end - 2;
    while (p >= 0 && (text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t')))
        --p;
    return p >= 0 && text.at(p) == QLatin1Char('(') ? p : -1;
}

bool TGridCalc::bindCalls(GscExpr& x, TSymbol** entries, bool unboundOk)
{
    bool emptyArgs = false;
    for (std::size_t i = 0; i < x.calls.size(); ++i) {
        GscCall& c0 = x.calls[i];
        c0.emptyArgOf = -1;
        GscName& nm = c0.name;
        // found as it was while the tables stand as they were
        TSymbol* e = nm.seen.entry;
        // the same name called earlier in the expression is bound to the same entry
        std::size_t same = 0;
        while (same < i && !sameText(x.calls[same].name.folded, nm.folded))
            ++same;
        if (same < i) {
            e = entries[same];
        } else if (!seenHere(nm.seen)) {
            // a Sub of the own table stays the one found while no scope above holds the name
            if (c0.own && c0.ownCalc == calcId && c0.ownSize == calcTableMark(&symbols) && symbols.size() >= indexed
                && !heldAbove(nm.name)) {
                e = c0.own;
            } else {
                e = getvarFolded(nm.name, nm.folded, -1);
                remember(nm.seen, e);
                c0.own = nullptr;
                if (e && !heldAbove(nm.name)) {
                    c0.own = e;
                    c0.ownCalc = calcId;
                    c0.ownSize = calcTableMark(&symbols);
                }
            }
        }
        // a character of a text variable or an element of an array, read by its index; any
        // other variable given one index is refused as the reader refuses it
        if (e && e->type == symVariable && c0.args.size() == 1 && !gridProps.contains(e) && !c0.listBelow) {
            entries[i] = e;
            continue;
        }
        // a Sub whose header has been read, or a built-in computed from its arguments alone,
        // taking arguments: anything else the reader calls
        if (!e || e->type != symFunction) {
            // found nowhere: said to be so where the call stands, before its arguments are read
            // (a list on a later line: on its name's line, the reader's)
            if (unboundOk && (!e || e == &unboundEntry) && !readsFileHere(x) && !x.calls[i].listBelow) {
                entries[i] = &unboundEntry;
                continue;
            }
            return false;
        }
        if (e->text.isEmpty()) {
            GscCall& cb = x.calls[i];
            // kept with the call by the built-in's declaration (held: the same data, the same text)
            if (!(cb.calledDecl && cb.calledText.constData() == e->decl.constData() && cb.calledText.size() == e->decl.size()
                  && cb.calledGeneration == gscGeneration())) {
                const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
                if (bd->params.size() <= 1) {
                    x.emptyList = x.emptyList || c0.depth == 1; // read anew, see callExprFrom
                    return false; // its "(" is read after the call, by the reader
                }
                cb.calledText = e->decl;
                cb.calledDecl = bd;
                cb.calledGeneration = gscGeneration();
            }
            // a file read in the caller's scope may return or end: the reader skips what is
            // left of the statement, so it is made here as a statement of its own, or as the
            // first operand of a statement the reader hands over, which reads the rest skipping
            const QString& up = static_cast<const BuiltinDecl*>(cb.calledDecl.get())->upper;
            if (up.size() == 6 && up == QLatin1String("INPORT"))
                readerOnBody(); // where the call stands is read from the body's text
            if (up.size() == 6 && up == QLatin1String("INPORT") && !wholeStatement(x, i)) {
                if (!(inportFirst && leadsExpression(x, i)))
                    return false;
                if (!inportLead)
                    inportLead = &cb; // the first; each is left to the reader if its file returns or ends
            }
            entries[i] = e;
            continue;
        }
        const SubDecl* d = calledAgain(c0, *e) ? static_cast<const SubDecl*>(c0.calledDecl.get()) : calledSub(c0, *e);
        if (d && d->params.size() <= 1) { // the Sub's own entry alone: it takes none
            c0.emptyArgOf = wholeEmptyArgumentOf(x, i);
            if (c0.emptyArgOf >= 0 && x.spanLines != 0) {
                // "h(g(),\r\n…": the reader fails on the line of the "," after the "()", which the
                // value's lines do not tell
                readerOnBody();
                GscUnit& u = unit();
                const int n = int(text.size());
                const GscToken* t = c0.end < n ? &u.tokenAt(c0.end) : nullptr;
                if (t && t->end > c0.end && t->type == stDelimiter && t->kind != GscToken::String
                    && t->sym == QLatin1String(",")) {
                    // a line end before the list around it closes
                    int depth = 0;
                    for (int p = t->end; p < n;) {
                        const GscToken& o = u.tokenAt(p);
                        if (o.end <= p || o.kind == GscToken::LineEnd) {
                            c0.emptyArgOf = -1;
                            break;
                        }
                        if (o.type == stDelimiter && o.kind != GscToken::String && o.sym == QLatin1String("("))
                            ++depth;
                        else if (o.type == stDelimiter && o.kind != GscToken::String && o.sym == QLatin1String(")")
                                 && --depth < 0)
                            break;
                        p = o.end;
                    }
                }
            }
            c0.emptyArgLast = c0.emptyArgGroup = false;
            c0.emptyArgCorner = 0;
            c0.emptyArgDivides = GscNode::Lit;
            c0.emptyArgNegated = false;
            if (c0.emptyArgOf < 0) {
                c0.emptyArgOf = lastEmptyOperandOf(x, i);
                c0.emptyArgLast = c0.emptyArgOf >= 0;
            }
            bool first = false;
            if (c0.emptyArgOf < 0) {
                c0.emptyArgOf = firstEmptyOperandOf(x, i);
                first = c0.emptyArgOf >= 0;
            }
            if (c0.emptyArgOf >= 0) {
                readerOnBody(); // the "()" is found in the body's text
                if (c0.end > text.size() || text.at(c0.end - 2) != QLatin1Char('(') || text.at(c0.end - 1) != QLatin1Char(')'))
                    c0.emptyArgOf = -1; // the name's end is not known
                else if (c0.emptyArgLast && !closesArgument(text, c0.end, x.calls[std::size_t(c0.emptyArgOf)].end))
                    c0.emptyArgOf = -1;
                else if (first) {
                    const GscCall* around = std::size_t(c0.emptyArgOf) < x.calls.size() ? &x.calls[std::size_t(c0.emptyArgOf)] : nullptr;
                    const int in = opensOperand(text, c0.end, c0.name.name, around ? around->name.name : QString(), x.firstEnd);
                    c0.emptyArgGroup = in == 2 || in == 3;
                    if (in == 0 && endsGroup(x, i, text, c0.end, &c0.emptyArgDivides, &c0.emptyArgNegated, &unit())) {
                        c0.emptyArgGroup = true;
                        c0.emptyArgOf = int(x.calls.size()); // the group's, once its operators are computed
                    } else if (in == 0 || (in == 1 && (!x.ranges.empty() || !(around && around->depth + 1 == c0.depth))))
                        c0.emptyArgOf = -1; // a range's corners are read apart by the reader: a "," there is no argument's
                    else if (in == 2 || in == 3)
                        c0.emptyArgOf = int(x.calls.size()); // the group's, whatever call is around it
                }
            }
            if (c0.emptyArgOf < 0 && !x.ranges.empty() && !c0.listed && int(i) != x.indexedCall && c0.args.empty()) {
                c0.emptyArgDivides = GscNode::Lit;
                c0.emptyArgNegated = false;
                readerOnBody(); // the "()" is found in the body's text
                if (emptyListOpen(text, c0.end) >= 0)
                    c0.emptyArgCorner = endsCorner(x, i, text, c0.end, &c0.emptyArgDivides, &c0.emptyArgNegated);
                if (c0.emptyArgCorner > 0)
                    c0.emptyArgOf = int(x.calls.size()); // the range's
            }
            if (c0.emptyArgOf >= 0) {
                emptyArgs = true;
                entries[i] = e;
                continue;
            }
        }
        if (!d || d->params.size() <= 1) {
            x.emptyList = x.emptyList || (d && c0.depth == 1); // read anew, see callExprFrom
            return false;
        }
        entries[i] = e;
    }
    // the "(" met where a call's "," or ")" should stand: that call a Sub or a built-in
    for (std::size_t i = 0; emptyArgs && i < x.calls.size(); ++i) {
        const int k = x.calls[i].emptyArgOf;
        if (k >= 0 && std::size_t(k) < x.calls.size() && entries[std::size_t(k)]->type != symFunction)
            return false;
    }
    return true;
}

bool TGridCalc::leadsExpression(const GscExpr& x, std::size_t call) const
{
    const auto unitNow = [this]() -> GscUnit& { return const_cast<TGridCalc*>(this)->unit(); };
    // the statement is not led by x: x is the value of the target the reader stands at
    const auto assignedValue = [&](const GscExpr& e) {
        return sympos >= 0 && sympos < text.size() && unitNow().tokenAt(sympos).end != e.firstEnd;
    };
    // reached from the root through operators: once the file returns or ends, the reader reads
    // the rest of the expression skipping from the call's ")" on, and reads it as it would have
    // read it in place. On a comparison's right side only where no comparison follows the
    // expression, which the rest read afresh would take; under a sign only as the call's own,
    // applied to the file's value as the reader applies it (evalInportLed). Another INPORT so
    // reached before it is an operand like any other once its file comes back; one whose file
    // returns or ends leaves the rest, this one too, to the reader.
    for (const GscCall& c : x.calls)
        if (c.listed)
            return false;
    // its list is read skipping once the file returns or ends: where the list could go past
    // the nesting limit the reader reads it
    if (int(call) == x.indexedCall && deepListLeft(x.calls[call].end))
        return false;
    int n = x.root;
    while (n >= 0) {
        const GscNode& nd = x.nodes[std::size_t(n)];
        if (nd.op == GscNode::Call)
            return std::size_t(nd.ref) == call;
        switch (nd.op) {
        case GscNode::And: case GscNode::Or: case GscNode::Xor:
        case GscNode::Add: case GscNode::Sub: case GscNode::Cat:
        case GscNode::Mul: case GscNode::Pow: case GscNode::Div: case GscNode::IDiv: case GscNode::Mod:
            n = holdsCall(x, nd.a, call) ? nd.a : nd.b;
            break;
        case GscNode::Eq: case GscNode::Ne: case GscNode::Lt: case GscNode::Le: case GscNode::Gt: case GscNode::Ge:
            if (holdsCall(x, nd.a, call)) {
                n = nd.a;
            } else {
                // a list after another call ends the expression before the comparison after it;
                // after this one's, only a comparison or the line's end tells where its side ends
                if (x.indexedCall >= 0 && (std::size_t(x.indexedCall) != call || !sideEndsAfter(text, x.endPos)))
                    return false;
                // "y = 1 = INPORT(…) = 2": the rest of its right side alone, the groups holding
                // it read whole; an assignment's value only (the reader stands at its target)
                if (comparisonAfter(text, x.endPos) && !(n == x.root && assignedValue(x) && groupsClosed(unitNow(), x.calls[call].end, x.endPos) >= 0))
                    return false;
                n = nd.b;
            }
            break;
        case GscNode::Not: n = nd.a; break; // applied to nothing while skipping
        case GscNode::Neg:
            // a group's sign falls on what the rest leaves once its ")" is read
            if (x.nodes[std::size_t(nd.a)].op != GscNode::Call && signedGroupEnd(x, n) < 0)
                return false;
            n = nd.a;
            break;
        default: return false;
        }
    }
    return false;
}

bool TGridCalc::holdsCall(const GscExpr& x, int node, std::size_t call) const
{
    if (node < 0)
        return false;
    const GscNode& nd = x.nodes[std::size_t(node)];
    switch (nd.op) {
    case GscNode::Call: return std::size_t(nd.ref) == call;
    case GscNode::Lit: case GscNode::Var: case GscNode::Member: case GscNode::Range: return false;
    default: return holdsCall(x, nd.a, call) || holdsCall(x, nd.b, call);
    }
}

// The list after a file's call near the nesting limit: the reader's limit met while it is read
// skipping, where it is closed on its line (in a Sub's body too, as deep as its callers stand).
[[gnu::noinline]] bool TGridCalc::deepListLeft(int listAt) const
{
    const int d = listDepth(const_cast<TGridCalc*>(this)->unit(), listAt);
    return nesting + d + 8 > kNestLimit && d >= int(text.size());
}

// the call alone or under its sign is all the statement's expression: the statement reads it
// as its first operand, one expression less deep than an assignment or an operand after another
static bool callLeadsAlone(const GscExpr& x, int call)
{
    int n = x.root;
    while (n >= 0 && x.nodes[std::size_t(n)].op == GscNode::Neg)
        n = x.nodes[std::size_t(n)].a;
    return n >= 0 && x.nodes[std::size_t(n)].op == GscNode::Call && x.nodes[std::size_t(n)].ref == call;
}

bool TGridCalc::evalInportLed(const GscExpr& x, TSymbol* const* entries, GscValue& v, bool assigned)
{
    try {
        v = evalNode(x, x.root, entries, x.literals.data());
        return true;
    } catch (const InportLeft& left) {
        const GscCall* const call = left.call;
        leadShift = false;
        callsRead = false;
        const int k = int(call - x.calls.data());
        int restAt = call->end;
        if (k == x.indexedCall) {
            // "INPORT(…)(2)": the name read takes the list after it, skipping, as its arguments,
            // one level deeper than where a statement reads the call as its first operand
            pos = call->end;
            if (nextchr() == QLatin1Char('(')) {
                TSymbolTable args;
                if (assigned || !callLeadsAlone(x, k)) {
                    GscDeeper nest(nesting);
                    readArgs(&args);
                } else {
                    readArgs(&args);
                }
                restAt = pos;
            }
        }
        // a sign before the call falls on the file's value (or what its list left), before the
        // rest is read
        for (const GscNode& nd : x.nodes)
            if (nd.op == GscNode::Neg && x.nodes[std::size_t(nd.a)].op == GscNode::Call && x.nodes[std::size_t(nd.a)].ref == k)
                current.value *= -1;
        // on a comparison's right side inside groups: each group read whole, the side alone
        // once the last of them closes
        const bool right = rightOfComparison(text, x, std::size_t(k));
        int groups = right ? groupsClosed(unit(), call->end, x.endPos) : 0;
        readRestSkipping(restAt, right && groups == 0);
        // a group closed before the expression ends goes on as the operand it stood for, its
        // sign applied to what the rest left in it
        while (sympos >= 0 && sympos < x.endPos && symtype == stDelimiter && symbol == QLatin1String(")")) {
            for (const auto& [neg, end] : x.signedGroups) {
                const GscNode& nd = x.nodes[std::size_t(neg)];
                // the call's own sign, "-(INPORT(…))", was applied already
                if (end == pos && nd.op == GscNode::Neg && x.nodes[std::size_t(nd.a)].op != GscNode::Call
                    && holdsCall(x, nd.a, std::size_t(k)))
                    current.value *= -1;
            }
            operandReady = true;
            if (groups > 0 && --groups == 0) {
                GscDeeper nest(nesting);
                if (nesting > kNestLimit)
                    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
                addsub();
            } else {
                expression();
            }
        }
        return false;
    }
}

void TGridCalc::readRestSkipping(int callEnd, bool rightSide)
{
    // where the reader stands once the call's name is read: its ")" taken, the value as the
    // expression's first operand, the rest of the statement read skipping
    pos = callEnd;
    symbol = QStringLiteral(")");
    symtype = stDelimiter;
    sympos = callEnd - 1;
    operandReady = true;
    if (!rightSide) {
        expression();
        return;
    }
    // on a comparison's right side: that side read alone, as deep as the expression's
    GscDeeper nest(nesting);
    if (nesting > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    addsub();
}

bool TGridCalc::wholeStatement(const GscExpr& x, std::size_t call) const
{
    const GscNode& root = x.nodes[std::size_t(x.root)];
    const GscCall& cl = x.calls[call];
    if (root.op != GscNode::Call || std::size_t(root.ref) != call || !cl.lead || int(call) == x.indexedCall)
        return false;
    // nothing but blanks between the line's start and the name
    int i = x.firstEnd - int(cl.name.name.size());
    while (i > 0 && (text.at(i - 1) == QLatin1Char(' ') || text.at(i - 1) == QLatin1Char('\t')))
        --i;
    return i == 0 || text.at(i - 1) == QLatin1Char('\n');
}

void TGridCalc::leaveValue(const GscExpr& x, int node, TSymbol* const* entries, GscValue&& v)
{
    // what the reader holds: the last operand read, for a value that came from a variable or a
    // call and only had its number changed since; otherwise a value made afresh
    const GscNode* from = &x.nodes[std::size_t(gscode::heldOperand(x, node))];
    if (from->op == GscNode::Var && entries[from->ref]->type != symFunction) {
        const TSymbol* e = entries[from->ref];
        copySymbol(current, *e);
        current.type = e->valtype;
        current.index = -1;
        current.value = v.value;
        if (current.type == symItem)
            current.owner = memberTable(current); // as a name read gives an item its members
        return;
    }
    if (from->op == GscNode::Call || from->op == GscNode::Var || from->op == GscNode::Member) { // a Sub called bare, a chain
        current.value = v.value;
        return;
    }
    gscFresh(current, v.type, v.value, std::move(v.text));
}

TSymbol* TGridCalc::bindBare(GscExpr& x, std::size_t name)
{
    // the name found as a Sub whose header has been read, or a built-in, taking no arguments
    GscCall& cl = x.bare[name];
    TSymbol* e = getvarFolded(cl.name.name, cl.name.folded, -1);
    if (!e || e->type != symFunction)
        return nullptr;
    if (e->text.isEmpty()) {
        // kept with the name by the built-in's declaration (held: the same data, the same text)
        if (!(cl.calledDecl && cl.calledText.constData() == e->decl.constData() && cl.calledText.size() == e->decl.size()
              && cl.calledGeneration == gscGeneration())) {
            const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
            // one taking parameters fails for want of its "(", unless the next symbol (line ends
            // aside) starts with one; an expression without calls may be computed over its
            // entries' numbers alone, where a built-in's entry would read as one, so the reader
            // takes that
            if (bd->params.size() > 1) {
                if (x.calls.empty())
                    return nullptr;
                GscUnit& u = unit();
                int at = cl.end;
                while (at < text.size() && u.tokenAt(at).kind == GscToken::LineEnd)
                    at = u.tokenAt(at).end;
                if (at < text.size() && u.tokenAt(at).sym.startsWith(QLatin1Char('(')))
                    return nullptr;
            }
            cl.calledText = e->decl;
            cl.calledDecl = bd;
            cl.calledGeneration = gscGeneration();
        }
        return e;
    }
    const SubDecl* d = calledSub(cl, *e);
    return d && d->params.size() <= 1 ? e : nullptr;
}

bool TGridCalc::readsFileHere(const GscExpr& x)
{
    static const QString inport = QStringLiteral("inport");
    auto isInport = [](const GscCall& cl) { return cl.name.folded == inport; };
    return std::any_of(x.calls.begin(), x.calls.end(), isInport) || std::any_of(x.bare.begin(), x.bare.end(), isInport);
}

bool TGridCalc::bareWithoutList(const GscExpr& x, std::size_t name, const TSymbol& e)
{
    if (e.type != symFunction || !e.text.isEmpty() || name >= x.bare.size() || builtinDeclOf(e)->params.size() <= 1)
        return false;
    // the reader looks for it past line ends
    GscUnit& u = unit();
    int at = x.bare[name].end;
    while (at < text.size() && u.tokenAt(at).kind == GscToken::LineEnd)
        at = u.tokenAt(at).end;
    return !(at < text.size() && u.tokenAt(at).sym.startsWith(QLatin1Char('(')));
}

bool TGridCalc::listAfterBare(const GscExpr& x, std::size_t name)
{
    if (name >= x.bare.size())
        return false;
    GscUnit& u = unit();
    int at = x.bare[name].end;
    while (at < text.size() && u.tokenAt(at).kind == GscToken::LineEnd)
        at = u.tokenAt(at).end;
    return at < text.size() && u.tokenAt(at).sym.startsWith(QLatin1Char('('));
}

bool TGridCalc::bindNamesAfterFile(GscExpr& x, TSymbol** entries, const std::vector<int>* unread)
{
    gscode::FlagFor items(bareItems, true); // an item read alone is its entry's value
    const bool unreadOk = unread && !unread->empty() && !readsFileHere(x);
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        GscName& nm = x.names[i];
        TSymbol* e = bindName(nm);
        if (!e && !x.bare.empty())
            e = bindBare(x, i);
        if (!e && unreadOk && std::find(unread->begin(), unread->end(), int(i)) != unread->end())
            e = &unboundEntry;
        if (!e && x.calls.empty() && x.spanLines == 0 && namedBareWithoutList(x, i))
            e = &unboundEntry; // fails where it is read, for want of its "(" (unboundName)
        if (!e) {
            // a file read in the caller's scope may declare it (a variable, a Sub, a label):
            // unboundName tells which as the reader would; a Sub taking parameters reads its
            // "(" even past line ends, so none may follow
            if (!readsFileHere(x) || getvarFolded(nm.name, nm.folded, -1) || listAfterBare(x, i))
                return false;
            e = &unboundEntry;
        }
        entries[i] = e;
    }
    return true;
}

bool TGridCalc::namedBareWithoutList(GscExpr& x, std::size_t name)
{
    // a built-in or a Sub, either taking parameters, with no "(" after its name
    const GscName& nm = x.names[name];
    const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
    if (!e || e->type != symFunction || name >= x.bare.size())
        return false;
    if (e->text.isEmpty())
        return bareWithoutList(x, name, *e);
    // its header read beforehand as the reader reads it (one failing is left to the reader)
    const SubDecl* d = listAfterBare(x, name) ? nullptr : calledSub(x.bare[name], *e);
    return d && d->params.size() > 1;
}

void TGridCalc::noListAfter(int nameEnd, const TSymbol& fn)
{
    // the reader looks for its "(" in the symbol after the name
    readerOnBody();
    // the symbol is the reader's own: a range there reads its corners as any expression does,
    // not as the rest of the computed statement
    lazyEnd = false;
    chainsInCalls = false;
    pos = nameEnd;
    getsymbol();
    error(l("%s：関数呼び出しに'('がありません", fn.name));
}

bool TGridCalc::heldAbove(const QString& name) const
{
    const qsizetype n = name.size();
    const QChar* const nd = name.constData();
    // the same name, as the case-blind comparison finds it: the same characters first, then a
    // first character that folds apart settles it without the comparison
    auto same = [&](const QString& s) {
        if (s.size() != n)
            return false;
        const QChar* const sd = s.constData();
        if (n == 0 || std::memcmp(sd, nd, std::size_t(n) * sizeof(QChar)) == 0)
            return true;
        if (!sd->isSurrogate() && !nd->isSurrogate() && sd->toCaseFolded() != nd->toCaseFolded())
            return false;
        return s.compare(name, Qt::CaseInsensitive) == 0;
    };
    auto holds = [&](const TSymbolTable* t) {
        if (!t || t == &symbols)
            return false;
        for (const TSymbol& s : *t)
            if (s.type && same(s.name))
                return true;
        return false;
    };
    return holds(locals) || holds(outer);
}

GscValue TGridCalc::finishName(TSymbol* fe)
{
    resolved = fe;
    if (fe->type == symFunction && context.type == symGrid) {
        // what reading the properties does there: no grid property is a function's entry
        if (context.object)
            context.grid = static_cast<TCalcGrid*>(context.object);
    } else {
        readprop();
    }
    callsRead = true; // the next name is read in the script's own context
    GscValue r;
    r.type = current.type;
    r.value = current.value;
    if (!current.text.isNull())
        r.text = current.text;
    return r;
}

const TGridCalc::SubDecl* TGridCalc::calledSub(GscCall& cl, const TSymbol& e)
{
    // kept with the call by the Sub's text (held: the same data, the same text)
    if (!calledAgain(cl, e)) {
        std::shared_ptr<const SubDecl> d = subDeclOf(e, false);
        if (!d && !(LOGLEVEL & DM_CALC)) {
            // read here as the reader reads it on the first call; one it refuses is left to the
            // reader, which tells it where the call stands
            const QString told = errtext;
            try {
                d = subDeclOf(e);
            } catch (const TScriptError&) {
                errtext = told;
            }
        }
        if (!d)
            return nullptr;
        cl.calledText = e.text;
        cl.calledDecl = d;
        cl.calledGeneration = gscGeneration();
    }
    return static_cast<const SubDecl*>(cl.calledDecl.get());
}

GscValue TGridCalc::callNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits)
{
    const GscNode& n = x.nodes[std::size_t(node)];
    return callEntry(x, x.calls[std::size_t(n.ref)], entries[x.names.size() + std::size_t(n.ref)], entries, lits);
}

GscValue TGridCalc::callEntry(const GscExpr& x, const GscCall& cl, TSymbol* fe, TSymbol* const* entries,
                              const GscValue* lits)
{
    // a value computed on its last line: the call is read on its own line, and the line the
    // value goes on on is back once it returns (an error leaves the line it names)
    line -= cl.linesAfter;
    const gscode::LineBack lineBack{line, cl.linesAfter};
    if (fe == &unboundEntry) [[unlikely]] {
        // declared meanwhile by a call before it: a variable's element is read by its index
        fe = lateEntry(cl.name.name, cl.name.folded);
        if (!(fe->type == symVariable && cl.args.size() == 1))
            undefinedName(cl.name.name);
        // the entry the statement ends on, as its last name (the buffer is the binder's own)
        const_cast<TSymbol**>(entries)[x.names.size() + std::size_t(&cl - x.calls.data())] = fe;
    }
    const bool lead = cl.lead && leadShift;
    leadShift = false;
    const bool stopAtLast = deepLastArg == &cl; // taken before anything nested is computed
    deepLastArg = nullptr;
    // read before anything nested can bind its own: each INPORT of the statement from the
    // first not reached yet on is left to the reader (see bindCalls)
    const bool leftToReader = inportLead && leadInport(x, inportLead, cl);
    if (leftToReader)
        inportLead = nextInport(x, cl);
    const int shift = lead ? -1 : depthShift;
    const int savedBase = exprBase, savedShift = depthShift;
    if (fe->type == symVariable) {
        // the name read, then its index as an expression of its own, then the character
        calcOwnContext(*this);
        resolved = fe;
        loadsym(fe);
        current.index = -1;
        if (!(fe->valtype == symString || (fe->valtype & symArray)))
            error(QStringLiteral("配列ではありません"));
        depthShift = shift;
        GscValue v = evalNode(x, cl.args[0], entries, lits);
        leaveValue(x, cl.args[0], entries, std::move(v));
        depthShift = savedShift;
        exprBase = savedBase;
        const double idx = std::trunc(current.value);
        loadsym(fe);
        current.index = std::fabs(idx) < 2e9 ? int(idx) : -1;
        context = current;
        symtype = symVariable;
        return finishName(fe);
    }

    // the name read: the script's own context, the Sub found (a Sub's entry is never written)
    calcOwnContext(*this);
    resolved = fe;
    TCalcGrid* const nameGrid = grid;
    const TSymbol& fn = *fe;
    const bool savedInloop = inloop;
    inloop = false;
    const bool isSub = !fn.text.isEmpty();
    // bound just before (a call meanwhile may have bound the same place to another Sub)
    std::shared_ptr<BuiltinDecl> bd;
    if (!isSub)
        bd = cl.calledText.constData() == fn.decl.constData() && cl.calledText.size() == fn.decl.size()
            ? std::const_pointer_cast<BuiltinDecl>(std::static_pointer_cast<const BuiltinDecl>(cl.calledDecl))
            : builtinDeclOf(fn);
    else if (!(cl.calledText.constData() == fn.text.constData() && cl.calledText.size() == fn.text.size()))
        subDeclOf(fn); // its errors before the arguments'

    const std::less<const GscCall*> before;
    if (!isSub && bd->params.size() > 1 && !x.bare.empty() && !before(&cl, x.bare.data())
        && before(&cl, x.bare.data() + x.bare.size())) {
        noListAfter(cl.end, fn); // named bare
    }

    PoolTake argTake(*this);
    TSymbolTable& argl = argTake.table();
    auto slot = argl.begin();
    ++argdepth;
    depthShift = shift;
    for (std::size_t i = 0; i < cl.args.size(); ++i) {
        if (i > 0) {
            current.clear();
            current.type = symVariant;
        }
        if (stopAtLast && i + 1 == cl.args.size()) [[unlikely]]
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        // each argument is an expression of its own, one deeper
        emptyArgOpen = nullptr;
        GscValue v = evalNode(x, cl.args[i], entries, lits);
        if (emptyArgOpen == &cl) [[unlikely]]
            error(l("%s：関数呼び出しに')'がありません", fn.name));
        leaveValue(x, cl.args[i], entries, std::move(v));
        // the arguments' checks take current from them; a table taken from the pool keeps its
        // entries (and its blocks: no allocation per call), each made again in place
        if (slot != argl.end()) {
            slot->~TSymbol();
            new (&*slot) TSymbol(std::move(current));
            ++slot;
        } else {
            argl.push_back(std::move(current));
            slot = argl.end();
        }
    }
    if (slot != argl.end())
        argl.erase(slot, argl.end());
    --argdepth;
    depthShift = savedShift;
    exprBase = savedBase;
    calcOwnContext(*this); // as it was when the name was read
    inloop = savedInloop;

    // the reader finishes the name it read
    auto finish = [&]() {
        symtype = current.type;
        return finishName(fe);
    };
    // where the reader stands as it calls; a Sub, and a built-in running a script file, item
    // or sheet, read statements there with compiled expressions of their own
    struct Restore {
        TGridCalc& c;
        int nesting, base, shift, lines;
        bool lazy;
        bool chains;
        ~Restore()
        {
            c.chainsInCalls = chains;
            c.nesting = nesting;
            c.exprBase = base;
            c.depthShift = shift;
            c.leadShift = false;
            c.lazyEnd = lazy;
            c.lazyLines = lines;
        }
    };
    if (!isSub) {
        // a built-in may read statements, or a script file in the caller's scope
        readerOnBody();
        // the sheet the name was read on, whatever the arguments made the calculator's own
        context.object = context.grid = nameGrid;
        {
            Restore restore{*this, nesting, savedBase, savedShift, lazyLines, lazyEnd, chainsInCalls};
            nesting = exprBase + cl.depth + shift;
            lazyEnd = false;
            chainsInCalls = false;
            builtinEnter(fn, *bd, argl);
            if (skip && leftToReader)
                throw InportLeft{&cl};
        }
        return finish();
    }
    // the Sub's header as read from its text: the call's own while it stays bound to that text
    // (the entry holds the text, so its data is not another's), else the text's unit's; read
    // after the arguments, which may have bound the call anew, and used before the body runs
    const SubDecl* d;
    std::shared_ptr<const SubDecl> held;
    if (cl.calledText.constData() == fn.text.constData() && cl.calledText.size() == fn.text.size()) {
        d = static_cast<const SubDecl*>(cl.calledDecl.get());
    } else {
        held = subDeclOf(fn);
        d = held.get();
    }
    PoolTake frameTake(*this);
    TSymbolTable& frame = frameTake.table();
    fillFrame(frame, d->params);
    {
        Restore restore{*this, nesting, savedBase, savedShift, lazyLines, lazyEnd, chainsInCalls};
        nesting = exprBase + cl.depth + shift;
        lazyEnd = false;
        chainsInCalls = false;
        subEnter(fn, frame, d->bodyStart, argl, true, d->headerLines);
    }
    return finish();
}

// ---------------------------------------------------------------- assignments read by the reader

// a call at the expression's first symbol given arguments
static bool leadCalledWithArgs(const GscExpr& x)
{
    return std::any_of(x.calls.begin(), x.calls.end(), [](const GscCall& c) { return c.lead && !c.args.empty(); });
}

std::shared_ptr<GscExpr> TGridCalc::callExprFrom(int at, bool callFirst)
{
    GscUnit& u = unit();
    std::shared_ptr<GscExpr>& slot = parsedSlot(u.callExprAt(at), keywordStamp, [&](GscExpr& x) {
        return gscParseCallChainExpr(u, at, &TGridCalc::keywordOf, this, x)
               || gscParseIndexedCallExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    if (slot->emptyList && !lazyEnd) {
        std::shared_ptr<GscExpr> e = emptyListExprFrom(at);
        if (e->ok && bindBare(*e, std::size_t(e->emptyName))) {
            // "h(1) & '|' & h(2)": where the first name takes none the reader calls it by its
            // name, never with the list after it, before it comes to the later one
            if (callFirst && leadCalledWithArgs(*e)) {
                const std::shared_ptr<GscExpr> f = callFirstExprFrom(at);
                const std::size_t k = std::size_t(f->emptyName);
                if (f->ok && k < f->bare.size() && f->bare[k].lead && bindBare(*f, k))
                    return f;
            }
            return e;
        }
        if (callFirst) {
            e = callFirstExprFrom(at);
            if (e->ok && bindBare(*e, std::size_t(e->emptyName)))
                return e;
            // "y = w(1) & g() & 1": the name first read alone takes arguments, called with its list;
            // a later one with "()" taking none is called by its name
            e = emptyAfterCallsExprFrom(at);
            if (e->ok && bindBare(*e, std::size_t(e->emptyName)))
                return e;
            if (std::shared_ptr<GscExpr> f = takingNoneExprFrom(at))
                return f;
        }
    } else if (!slot->ok && callFirst && !lazyEnd) {
        if (std::shared_ptr<GscExpr> e = emptyLedListsExprFrom(at))
            return e;
    }
    if ((!slot->ok || slot->emptyList) && callFirst && !lazyEnd) {
        if (std::shared_ptr<GscExpr> e = emptyBeforeDeepExprFrom(at))
            return e;
    }
    return slot;
}

// "y = w(1) + g() * ((((…", g taking none: the reader computes the value up to g whole, then
// fails at the groups after its lists before anything more is read. Null for any other.
std::shared_ptr<GscExpr> TGridCalc::emptyBeforeDeepExprFrom(int at)
{
    GscUnit& u = unit();
    std::shared_ptr<GscExpr> e = parsedSlot(u.emptyBeforeDeepExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseEmptyBeforeDeepExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    if (!e->ok || e->spanLines != 0 || e->endPos >= text.size() || readsFileHere(*e))
        return nullptr;
    const GscToken& open = u.tokenAt(e->endPos);
    if (open.end <= e->endPos || open.end >= text.size() || !(open.type == stDelimiter && open.sym == QLatin1String("(")))
        return nullptr;
    const GscToken& close = u.tokenAt(open.end);
    if (close.end <= open.end || !(close.type == stDelimiter && close.sym == QLatin1String(")")))
        return nullptr;
    // read where the value is, the lists one deeper than at the statement read after it
    if (!groupsPastAfterEmpty(open.end, 1) || !bindBare(*e, std::size_t(e->emptyName)))
        return nullptr;
    return e;
}

std::shared_ptr<GscExpr> TGridCalc::emptyLedListsExprFrom(int at)
{
    // "x = hh(- -1)", hh taking none: lists the parser cannot read at all are no call's, the
    // reader calls the name bare and reads them as a statement of its own
    std::shared_ptr<GscExpr> e = emptyListExprFrom(at);
    if (e->ok && e->emptyName >= 0 && bindBare(*e, std::size_t(e->emptyName)))
        return e;
    return nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::callFirstExprFrom(int at)
{
    GscUnit& u = unit();
    return parsedSlot(u.callFirstExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseCallFirstExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
}

std::shared_ptr<GscExpr> TGridCalc::takingNoneExprFrom(int at)
{
    // "x = 2 + g() * (3))", g taking none: called bare, its lists read as a statement of their own
    GscUnit& u = unit();
    std::shared_ptr<GscExpr> e = parsedSlot(u.takingNoneExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseCallTakingNoneExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    const TSymbol* f = e->ok ? bindBare(*e, std::size_t(e->emptyName)) : nullptr;
    return f ? e : nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::emptyAfterCallsExprFrom(int at)
{
    GscUnit& u = unit();
    return parsedSlot(u.emptyAfterCallsExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseEmptyAfterCallsExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
}

// "x = g() + ((((…" with more groups than are parsed: the value up to the deep group, which
// stands in as a literal never computed (the reader fails at its nesting before it); on the
// statement's line only
std::shared_ptr<GscExpr> TGridCalc::deepCallExprFrom(int at)
{
    auto x = std::make_shared<GscExpr>();
    GscUnit& u = unit();
    if (!gscParseDeepCallExpr(u, at, &TGridCalc::keywordOf, this, *x))
        return x;
    bool lines = x->spanLines != 0 || x->emptyName >= 0 || x->listRest || x->endPos > text.size();
    for (int i = at; i < x->endPos && !lines; ++i)
        lines = text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r');
    if (lines)
        x->ok = false;
    return x;
}

// x where it was read, else the expression read from at whose first call's list an operator
// follows (GscExpr::listRest)
std::shared_ptr<GscExpr> TGridCalc::listRestExprFrom(std::shared_ptr<GscExpr> x, int at)
{
    if (x->ok || lazyEnd)
        return x;
    GscUnit& u = unit();
    std::shared_ptr<GscExpr> r = parsedSlot(u.listRestExprs[at], keywordStamp, [&](GscExpr& e) {
        return gscParseListRestExpr(u, at, &TGridCalc::keywordOf, this, e);
    });
    return r->ok ? r : x;
}

// After x's first call with its list and an operator after it: a value of a class had its class
// member read the list, and the reader's expression goes on from the list's ")" with the value
// as its operand. False where the expression ended at the list's "(" (held now).
bool TGridCalc::listRestGoesOn(const GscExpr& x)
{
    if (!x.listRest || (symtype == stDelimiter && symbol == QLatin1String("(")))
        return false;
    pos = x.endPos - 1;
    getsymbol();
    operandReady = true;
    expression();
    return true;
}

// After a statement's first name read alone before its lists and an operator (x, read from
// at): a value of a class had its class member read the lists, and the expression goes on with
// the operator as the reader's goes on from an operand read already. False where the "(" ended it.
bool TGridCalc::classListGoesOn(const GscExpr& x, int at)
{
    if (x.emptyName < 0 || sympos == x.endPos)
        return false;
    if (x.listsTighter) {
        // the operators binding tighter read already, the symbol after them held: read again
        // from its start where the expression goes on with it (above a comparison or a logic
        // operator only the logic operators go on)
        if ((symtype == stOperator && x.tighterBelow == 3) || symIs("and") || symIs("or") || symIs("xor")) {
            pos = sympos;
            operandReady = true;
            expression();
        }
        return true;
    }
    const auto it = unit().callFirstExprs.find(at);
    const auto later = unit().emptyAfterCallsExprs.find(at);
    const auto deep = unit().emptyBeforeDeepExprs.find(at);
    const auto rest = unit().restNoneExprs.find(at);
    const auto none = unit().callsToNoneExprs.find(at);
    if ((it == unit().callFirstExprs.end() || it->second.get() != &x)
        && (none == unit().callsToNoneExprs.end() || none->second.get() != &x)
        && (later == unit().emptyAfterCallsExprs.end() || later->second.get() != &x)
        && (deep == unit().emptyBeforeDeepExprs.end() || deep->second.get() != &x)
        && (rest == unit().restNoneExprs.end() || rest->second.get() != &x))
        return false;
    // the reader held the lists' ")" when the operand ended: read it again, from where the
    // symbol before it ended, on its line (the line ends after it are read again after it)
    GscUnit& u = unit();
    int before = x.endPos, close = -1, lines = 0;
    for (int p = x.endPos, open = 0; p < sympos;) {
        const GscToken& t = u.tokenAt(p);
        if (t.kind == GscToken::LineEnd) {
            ++lines;
        } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
            ++open;
        } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")") && --open == 0) {
            close = before;
            lines = 0;
        }
        before = t.end;
        p = t.end;
    }
    if (close < 0)
        return false;
    pos = close;
    line -= lines;
    getsymbol();
    if (x.listsEndAtCompare) {
        getsymbol(); // the comparison after the lists, where the expression ends
        return true;
    }
    operandReady = true;
    expression();
    return true;
}

std::shared_ptr<GscExpr> TGridCalc::emptyListExprFrom(int at)
{
    GscUnit& u = unit();
    return parsedSlot(u.emptyListExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseEmptyListExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
}

namespace {
bool recordNamedAlone(const GscExpr& x)
{
    return x.names.size() == 1 && x.nodes.size() == 1 && x.root == 0 && x.nodes[0].op == GscNode::Var && x.calls.empty()
        && x.chains.empty() && x.ranges.empty() && x.spanLines == 0 && x.emptyName < 0 && x.indexedCall < 0;
}

// "s =\r\ns + f(i)": a value with calls on one later line, ending there; a name the reader
// may call bare last on that line would take a list first on the next
// listBelow: the same with a "(" first on the line after it
bool callsOnLaterLine(GscUnit& u, const GscExpr& x, bool listBelow = false)
{
    if (!x.ok || x.spanLines != 0 || x.emptyName >= 0 || x.indexedCall >= 0 || !x.chains.empty() || !x.ranges.empty()
        || x.listRest || (x.calls.empty() && x.bare.empty()))
        return false;
    const QString& text = u.text;
    const int n = int(text.size());
    int p = x.endPos;
    if (p < n && !gscode::lineEndAt(text, p))
        return false;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
        p = u.tokenAt(p).end;
    return listBelow == (p < n && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("("));
}

} // namespace

QString TGridCalc::readAssignTarget(TSymbol* target)
{
    const QString name = symbol;
    ownContext();
    current.name = name;
    if (target) {
        loadsym(target);
        current.index = -1;
    }
    exprBase = nesting;
    depthShift = 0;
    leadShift = false;
    callsRead = true;
    return name;
}

void TGridCalc::storeAssigned(TSymbol* target, const QString& name)
{
    ownContext();
    if (target) {
        current.name = target->name;
        savesym(target);
    } else {
        declareFromCurrent(name);
    }
}

bool TGridCalc::compiledCallAssign()
{
    if (skip || symtype != stName || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    GscAssign* a = assignFor(sympos);
    // a variable named alone on a later line: read there as on the "=" line
    GscAssign later;
    int below = 0;
    if (!a->ok && gscValueOnLaterLine(unit(), sympos, pos, &TGridCalc::keywordOf, this, later, below))
        a = &later;
    if (!a->ok || pos != a->nameEnd)
        return false;
    std::shared_ptr<GscExpr> keep = listRestExprFrom(callExprFrom(a->exprStart, true), a->exprStart); // a call meanwhile may read the text anew
    const bool standIn = !keep->ok && !below && (keep = deepCallExprFrom(a->exprStart))->ok;
    GscExpr& x = *keep;
    if (!x.ok || (x.listRest && nesting + x.nest > kNestLimit))
        return false;
    // anything else on the later line: calls made there as on the "=" line, where the value
    // stands on that line alone, no list after a name ending it (the reader calls the name
    // with that list) and no depth to fail at
    const bool alone = below && recordNamedAlone(x);
    // "n =\r\nn + h\r\n(2)", h a Sub taking none: the reader calls it by its name and never
    // looks past its line, the list there a statement of its own
    const auto noneEndsBeforeList = [&] {
        if (x.bare.empty() || !callsOnLaterLine(unit(), x, true))
            return false;
        for (const GscCall& cl : x.bare) {
            if (cl.end != x.endPos)
                continue;
            const TSymbol* e = getvarFolded(cl.name.name, cl.name.folded, -1);
            return e && e->type == symFunction && !e->text.isEmpty() && subDeclOf(*e)->params.size() <= 1;
        }
        return false;
    };
    if (below && !alone && (readsFileHere(x) || !(callsOnLaterLine(unit(), x) || noneEndsBeforeList())))
        return false;
    if (below && (x.listRest || nesting + 1 + x.nest > kNestLimit))
        return false;
    if (alone) {
        // found as a plain variable (no Sub named bare, no grid's property)
        const TSymbol* v = getvarFolded(x.names[0].name, x.names[0].folded, -1);
        if (!v || v->type != symVariable || gridProps.contains(v) || v->valtype == symItem)
            return false;
    }
    // too deep for the reader: its calls made, then the nesting error, as for a statement; a
    // value calling nothing (a name alone in its groups) fails at its nesting at once
    GroupsAfterCalls deep;
    bool callsNothing = false;
    bool lastArg = false;
    bool openFails = false; // the nesting error before any call
    // "x = w(1) + zz * ((((…": the last right operand's names read in turn up to the group too
    // deep, the first found nowhere failing there; null where each is a plain variable. Its
    // names are then left unbound: they are not the left operands' too.
    const GscToken* nowhere = nullptr;
    auto foundNowhereBeforeGroup = [&](GroupsAfterCalls& g) -> const GscToken* {
        GscUnit& u = unit();
        const GscToken* first = nullptr;
        for (int i = g.from, d = 0; i < g.end && !first;) {
            const GscToken& t = u.tokenAt(i);
            if (t.end <= i)
                return nullptr;
            if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
                if (nesting + 1 + g.base + ++d > kNestLimit)
                    return nullptr; // every name found
            } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
                --d;
            } else if (t.kind == GscToken::Name && !wordIs(t, "and") && !wordIs(t, "or") && !wordIs(t, "xor")
                       && !wordIs(t, "not") && !wordIs(t, "mod")) {
                const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
                if (!e)
                    first = &t;
                else if (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem)
                    return nullptr;
            }
            i = t.end;
        }
        if (!first || readsFileHere(x))
            return nullptr;
        std::vector<int> read;
        for (const int at : g.lefts)
            gscNodeNames(x, at, read);
        for (const int n : g.names)
            if (std::find(read.begin(), read.end(), n) != read.end())
                return nullptr;
        neverRead(g);
        return first;
    };
    // the names read before the first parenthesis past room, lists' names aside, in turn: the
    // first found nowhere, or null where every one is a plain variable or none is found nowhere
    auto nowhereBeforeOpen = [&](int room) -> const GscToken* {
        GscUnit& u = unit();
        if (readsFileHere(x))
            return nullptr;
        for (int i = a->exprStart, d = 0; i < x.endPos;) {
            const GscToken& t = u.tokenAt(i);
            if (t.end <= i)
                return nullptr;
            const bool delim = t.type == stDelimiter && t.kind != GscToken::String;
            if (delim && t.sym == QLatin1String("(")) {
                if (++d > room)
                    return nullptr;
            } else if (delim && t.sym == QLatin1String(")")) {
                --d;
            } else if (t.kind == GscToken::Name && charAt(text, t.end) != QLatin1Char('(') && !wordIs(t, "and")
                       && !wordIs(t, "or") && !wordIs(t, "xor") && !wordIs(t, "not") && !wordIs(t, "mod")) {
                const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
                if (!e)
                    return &t;
                if (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem)
                    return nullptr;
            }
            i = t.end;
        }
        return nullptr;
    };
    if (nesting + x.nest > kNestLimit) {
        deep = groupsAfterCalls(unit(), x, a->exprStart, nesting);
        const bool afterCalls = deepAfterCalls(deep, nesting);
        if (afterCalls && noNameBeforeDeepGroup(unit(), deep, nesting))
            neverRead(deep);
        else if (afterCalls)
            nowhere = foundNowhereBeforeGroup(deep);
        if (!afterCalls) {
            deep = deepLastArgument(unit(), x, a->exprStart);
            lastArg = deepInLastArgument(deep, nesting);
        }
        if (!afterCalls && !lastArg) {
            deep = GroupsAfterCalls{};
            openFails = !x.calls.empty() && x.chains.empty() && x.ranges.empty() && x.spanLines == 0
                        && failsBeforeCalls(unit(), x, a->exprStart, kNestLimit - nesting - 1);
            if (openFails) {
                deep.names = everyName(x);
                // "x = h(nope, ((((…": a name found nowhere read before that parenthesis fails
                // there, nothing after it read
                if ((nowhere = nowhereBeforeOpen(kNestLimit - nesting - 1)))
                    neverRead(deep);
            } else if (!x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.spanLines != 0 || x.root < 0
                       || !gscPlainOperand(x, x.root, &deep.names)) {
                return false;
            }
            callsNothing = true;
        }
    }
    // the deep group stands in: only where it fails before the value is computed
    if (standIn && lastArg)
        return false;
    // a name found nowhere among the left operands (or the arguments before the last) is said
    // to be so where they are computed
    if (deep.right >= 0)
        nowhereAmongLefts(x, deep, [this](const GscName& m) { return getvarFolded(m.name, m.folded, -1) != nullptr; });
    // a plain variable (remembered as found), or no entry at all
    TSymbol* target = bindName(a->target);
    if (!target && getvarFolded(a->target.name, a->target.folded, -1))
        return false;
    // "d = c": a CellInfo's record takes a copy of another's named alone, whose whole entry is
    // the value; any other value of a record is the reader's
    const bool record = target && target->valtype == symCellInfo;
    if (record && (nesting + x.nest > kNestLimit || !recordNamedAlone(x)))
        return false;
    if (target && (target->valtype == symStrings || target->valtype == symItem))
        return false;
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    const InportScope inport(inportFirst, inportLead);
    inportFirst = true;
    // a call found nowhere among the left operands fails where it is computed, after the calls
    // before it and before its arguments (the last right operand calls nothing)
    bool bound = bindNamesAfterFile(x, ents, &deep.unread)
                 && bindCalls(x, ents + x.names.size(), deep.right >= 0 && !lastArg);
    inportFirst = false;
    // "b = h + q": Subs named bare beside a name found nowhere, which is said to be so where it
    // is read, after the calls before it
    if (!bound && !below && x.calls.empty() && !x.bare.empty() && x.chains.empty() && x.ranges.empty()
        && x.spanLines == 0 && nesting + x.nest <= kNestLimit)
        bound = bindFoundNowhere(x, ents);
    if (!bound && below)
        return false;
    if (!bound && !x.listRest && !standIn && listLeftAfterCall(keep, a->exprStart))
        return compiledCallAssign();
    // the target read first, as a name is read; its name kept for the store
    auto readTarget = [&] { return readAssignTarget(target); };
    // the value left as the reader's current symbol, stored into the target or declared by it
    auto store = [&](const QString& name) {
        storeAssigned(target, name);
        return true;
    };
    // the value e leaves, its last name read the one the reader resolved last
    auto leaveLast = [&](const GscExpr& e, TSymbol* const* es, GscValue v) {
        if (const int ln = lastNameNode(e); ln >= 0) {
            const GscNode& n = e.nodes[std::size_t(ln)];
            resolved = n.op == GscNode::Var ? es[n.ref] : es[e.names.size() + std::size_t(n.ref)];
        }
        leaveValue(e, e.root, es, std::move(v));
    };
    // read as the chain of a name, the calls beside it made as ever: a grid's property among
    // them ("x = w(1) + SELF"), or a list of sheets' list among the arguments ("v = ACTIVE(SHEETS(2))")
    if (!bound && !x.listRest && deep.right < 0 && !lastArg && !openFails && !callsNothing && nesting + x.nest <= kNestLimit
        && !readsFileHere(x))
        for (const bool listed : {false, true})
            if (const std::shared_ptr<GscExpr> p =
                    listed ? listChainExprAt(a->exprStart, x) : propCallExprAt(a->exprStart, x);
                p && p->nest <= x.nest + 1 && p->emptyName < 0 && !readsFileHere(*p)) {
                GscEntryBuffer pbuf(p->names.size() + p->calls.size());
                TSymbol** pents = pbuf.data();
                inportFirst = false;
                inportLead = nullptr;
                if (!(bindNames(*p, pents) || (listed && bindNowhereInList(*p, pents)))
                    || !bindCalls(*p, pents + p->names.size()) || !bindChains(*p) || inportLead)
                    return false;
                gscode::FlagFor among(chainsInCalls);
                const QString name = readTarget();
                GscValue v = evalNode(*p, p->root, pents, p->literals.data());
                callsRead = false;
                leaveLast(*p, pents, std::move(v));
                return store(name);
            }
    // without calls it is what the plain form refused, such as a name alone, passed on whole
    if (!bound || !bindChains(x))
        return false;
    if (record && (ents[0]->type != symVariable || ents[0]->valtype != symCellInfo || gridProps.contains(ents[0])))
        return false;
    const GscCall* const inportCall = inportLead;
    if (x.listRest && inportCall)
        return false;
    // "x = w(g * ((((…": the Sub named bare before the parenthesis past room called first
    // (after the call's other arguments: literals and variables only)
    bool lastBare = deep.right >= 0 && !lastArg && !nowhere && !openFails && !callsNothing;
    int bareCall = ((openFails && !nowhere) || (lastArg && x.calls.size() == 1) || lastBare) && inportCall == nullptr
                           && !plainNames(deep, ents, gridProps)
                       ? bareCallBeforeOpen(unit(), x, ents, gridProps, a->exprStart, kNestLimit - nesting - 1, false)
                       : -1;
    if (lastBare) {
        bareCall = bareFirstInLastOperand(unit(), x, deep, bareCall);
        lastBare = bareCall >= 0;
    }
    if ((deep.right >= 0 || callsNothing) && bareCall < 0 && !(inportCall == nullptr && plainNames(deep, ents, gridProps)))
        return false;
    // "x = v((((…" on a text: its one argument read to the nesting error, nothing before it
    const bool textIndexed = lastArg && bareCall < 0
                             && x.calls[std::size_t(x.nodes[std::size_t(x.root)].ref)].args.size() == 1
                             && rootIndexesText(x, ents);
    if (lastArg && !rootCallsFunction(x, ents) && !(bareCall < 0 && rootIndexesNoArray(x, ents)) && !textIndexed)
        return false;
    if (textIndexed)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    if (openFails && !callsOnlySubs(x, ents))
        return false;
    if (callsNothing && nowhere)
        undefinedName(nowhere->sym);
    if (callsNothing && bareCall < 0)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    if (alone && (ents[0]->type != symVariable || gridProps.contains(ents[0]) || ents[0]->valtype == symItem))
        return false;
    if (below && (inportCall || bareCall >= 0 || lastArg || deep.right >= 0))
        return false;
    line += below; // computed on the value's line
    gscode::FlagFor among(chainsInCalls); // chains computed among calls
    const QString name = readTarget();
    if (bareCall >= 0 && !lastBare) {
        evalNode(x, bareCall, ents, x.literals.data());
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (lastArg) {
        deepLastArg = &x.calls[std::size_t(x.nodes[std::size_t(x.root)].ref)];
        evalNode(x, x.root, ents, x.literals.data()); // fails at its last argument
    }
    if (deep.right >= 0 && !lastArg) {
        for (const int at : deep.lefts)
            evalNode(x, at, ents, x.literals.data());
        if (lastBare)
            evalNode(x, bareCall, ents, x.literals.data());
        if (nowhere && (nowhere = nowhereAfterLefts(unit(), deep, nesting, [this](const GscToken& nt) {
                 const TSymbol* e = getvarFolded(nt.sym, nt.folded, -1);
                 return e ? 1 : 0;
             })))
            undefinedName(nowhere->sym);
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    GscValue v;
    if (!inportCall)
        v = evalNode(x, x.root, ents, x.literals.data());
    else if (!evalInportLed(x, ents, v, true))
        return true; // read skipping: nothing is assigned
    callsRead = false;
    // the rest read by the reader may read a file that returns or ends: then, as the reader
    // reads an assignment skipping, nothing is assigned
    if (listRestGoesOn(x))
        return skip || store(name);
    if (x.emptyName >= 0 && sympos != x.endPos && x.nodes[std::size_t(x.root)].op != GscNode::Var)
        leaveValue(x, x.root, ents, GscValue(v)); // the value the rest goes on from
    if (x.emptyName >= 0 && classListGoesOn(x, a->exprStart))
        return skip || store(name);
    leaveLast(x, ents, std::move(v));
    return store(name);
}

// "if w(0) + ((((…": a condition led by calls, its last right operand past the limit. The reader
// at the if, its statement counted: the left operands computed, then the nesting error on the
// if's line; false where the reader reads it
bool TGridCalc::compiledDeepCondition()
{
    if (skip || sympos < 0 || sympos >= text.size() || SDEBUG == 4 || !symIs("if"))
        return false;
    GscUnit& u = unit();
    const int from = u.tokenAt(sympos).end;
    if (from <= sympos || from >= text.size())
        return false;
    const std::shared_ptr<GscExpr> keep = callExprFrom(from); // a call meanwhile may read the text anew
    GscExpr& x = *keep;
    // "if c / 0 + ((((…": no calls, the operands before the group too deep computed in turn (a
    // division failing there, a name found nowhere said to be undefined), then the nesting error
    struct WithoutCalls {
        [[gnu::noinline]] static void fail(TGridCalc& c, int from)
        {
            GscUnit& un = c.unit();
            std::optional<GscExpr> deepForm;
            GscExpr* p = c.compiledExprWithRanges(from);
            if (!p) {
                const GscExpr* tried = un.exprAt(from);
                if (!tried || !tried->tooDeep || !gscParseDeepExpr(un, from, &TGridCalc::keywordOf, &c, deepForm.emplace()))
                    return;
                p = &*deepForm;
            }
            std::vector<int> lefts;
            int namesRead = 0;
            if (!p->ok || p->spanLines != 0 || !p->calls.empty()
                || !leftsBeforeDeepGroup(un, *p, from, kNestLimit - c.nesting - 1, lefts, namesRead))
                return;
            GscEntryBuffer buf(p->names.size());
            TSymbol** ents = buf.data();
            if (!c.bindNamesWithItems(*p, ents) && !(p->chains.empty() && c.bindFoundNowhere(*p, ents)))
                return;
            for (std::size_t i = 0; i < p->names.size(); ++i) {
                const TSymbol* n = ents[i];
                if (n == &TGridCalc::unboundEntry)
                    continue; // said to be undefined where it is read
                if (!n || n->type != symVariable || c.gridProps.contains(n) || n->valtype == symItem)
                    return;
            }
            for (const int at : lefts)
                c.evalNode(*p, at, ents, p->literals.data());
            for (int i = 0; i < namesRead; ++i)
                if (ents[i] == &TGridCalc::unboundEntry)
                    c.unboundName(*p, i, ents);
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
    };
    if (x.ok && x.calls.empty() && x.spanLines == 0 && nesting + x.nest > kNestLimit && !readsFileHere(x))
        WithoutCalls::fail(*this, from);
    if (!x.ok || x.calls.empty() || x.spanLines != 0 || nesting + x.nest <= kNestLimit || readsFileHere(x))
        return false;
    GroupsAfterCalls deep = groupsAfterCalls(u, x, from, nesting, false, true);
    if (!deepAfterCalls(deep, nesting))
        return false;
    const GscToken* nowhere = nullptr;
    if (noNameBeforeDeepGroup(u, deep, nesting))
        neverRead(deep);
    else if (!(nowhere = nowhereBeforeDeepGroup(u, x, deep, nesting, [this](const GscToken& t) {
                 const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
                 if (!e)
                     return 0;
                 return e->type != symVariable || gridProps.contains(e) || e->valtype == symItem ? -1 : 1;
             })))
        return false;
    nowhereAmongLefts(x, deep, [this](const GscName& m) { return getvarFolded(m.name, m.folded, -1) != nullptr; });
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    const InportScope inport(inportFirst, inportLead);
    inportFirst = false;
    if (!bindNamesAfterFile(x, ents, &deep.unread) || !bindCalls(x, ents + x.names.size()) || !bindChains(x))
        return false;
    if (inportLead || !plainNames(deep, ents, gridProps))
        return false;
    gscode::FlagFor among(chainsInCalls);
    ownContext();
    exprBase = nesting;
    depthShift = 0;
    leadShift = false;
    callsRead = true;
    for (const int at : deep.lefts)
        evalNode(x, at, ents, x.literals.data());
    if (nowhere && (nowhere = nowhereAfterLefts(u, deep, nesting, [this](const GscToken& nt) {
             const TSymbol* e = getvarFolded(nt.sym, nt.folded, -1);
             return e ? 1 : 0;
         })))
        undefinedName(nowhere->sym);
    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
}

// "ACTIVE(SHEETS(nope))": a name found nowhere on the statement's line is said to be undefined
// where the reader reads it, after what stands before it (unboundName); a Sub called before it
// may have declared it meanwhile
[[gnu::noinline]] bool TGridCalc::bindNowhereInList(GscExpr& x, TSymbol** entries)
{
    if (x.spanLines != 0)
        return false;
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
        } else if (e->valtype == symItem && !bareItems) {
            return false;
        }
        entries[i] = e;
    }
    return nowhere;
}

// the statement at sympos read as the chain of a name (compiledCallStatement): -1 where it is
// not so read. Out of line: its entries stay off the frame every call passes through.
[[gnu::noinline]] int TGridCalc::compiledChainOfAName(const GscExpr& x, bool named)
{
    for (const bool listed : {false, true})
        if (const std::shared_ptr<GscExpr> p = listed ? listChainExprAt(sympos, x) : propCallExprAt(sympos, x);
            p && p->firstEnd == pos && (named || p->firstType == symtype) && !p->listRest && p->emptyName < 0
            && nesting + p->nest <= kNestLimit && !readsFileHere(*p) && !gscChainLedAt(*p, p->firstEnd)) {
            GscEntryBuffer pbuf(p->names.size() + p->calls.size());
            TSymbol** pents = pbuf.data();
            inportFirst = false;
            inportLead = nullptr;
            if (!(bindNames(*p, pents) || (listed && bindNowhereInList(*p, pents)))
                || !bindCalls(*p, pents + p->names.size()) || inportLead || !callsAny(*p, pents) || !bindChains(*p))
                return 0;
            gscode::FlagFor among(chainsInCalls);
            exprBase = nesting;
            depthShift = 0;
            leadShift = named; // a first name is read by the statement
            callsRead = true;
            GscValue v = evalNode(*p, p->root, pents, p->literals.data());
            leadShift = false;
            callsRead = false;
            if (const int ln = lastNameNode(*p); ln >= 0) {
                const GscNode& n = p->nodes[std::size_t(ln)];
                resolved = n.op == GscNode::Var ? pents[n.ref] : pents[p->names.size() + std::size_t(n.ref)];
            }
            leaveValue(*p, p->root, pents, std::move(v));
            return 1;
        }
    return -1;
}

bool TGridCalc::compiledCallStatement()
{
    if (skip || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    // a name first, or what the reader reads as an expression from its first symbol on: a
    // literal, a parenthesis, a sign, "not"
    const bool named = symtype == stName;
    const TSymbolType cls = gettype(symtype);
    if (!named && cls != stValue && !(cls == stOperator && symtype != symCommand && symtype != symBlockEnd))
        return false;
    GscUnit& u = unit();
    const GscToken& t = u.tokenAt(sympos);
    if (named && (t.kind != GscToken::Name || pos != t.end || assignFor(sympos)->ok))
        return false;
    // "((((…", "-((((…": the statement's expression reads nothing but its groups before the first
    // past the limit, where it fails
    if (const int lines = !named && (t.type == stDelimiter || t.type == stOperator) && symtype != symCommand
                && symtype != symBlockEnd && (t.sym == QLatin1String("(") || t.sym == QLatin1String("-") || t.sym == QLatin1String("+"))
            ? gscOpensPastLines(u, sympos, kNestLimit - nesting - 1, int(text.size()))
            : -1;
        lines >= 0) {
        readerOnBody();
        line += lines;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    const int first = sympos;
    // led by a literal the reader reads the expression from it as from a first name's value
    std::shared_ptr<GscExpr> keep = listRestExprFrom(callExprFrom(sympos, named || cls == stValue), sympos); // a call meanwhile may read the text anew
    const bool standIn = !keep->ok && (named || cls == stValue) && (keep = deepCallExprFrom(sympos))->ok;
    GscExpr& x = *keep;
    if (!x.ok || (x.calls.empty() && x.bare.empty()) || x.firstEnd != pos || (!named && x.firstType != symtype))
        return false;
    if (x.listRest && nesting + x.nest > kNestLimit)
        return false;
    // too deep for the reader: taken only where it makes its calls and fails after them, or
    // fails before any
    GroupsAfterCalls deep;
    bool lastArg = false;
    bool openFails = false;
    // "w(1) + zz * ((((…": the first name found nowhere before the group too deep, said to be
    // undefined once the left operands are computed
    const GscToken* nowhere = nullptr;
    if (nesting + x.nest > kNestLimit) {
        // led by its name or by a literal, the reader reads the rest as an expression one deeper
        deep = named || cls == stValue ? groupsAfterCalls(u, x, sympos, nesting, named) : GroupsAfterCalls{};
        if (deepAfterCalls(deep, nesting) && noNameBeforeDeepGroup(u, deep, nesting))
            neverRead(deep);
        else if (deepAfterCalls(deep, nesting) && !readsFileHere(x))
            nowhere = nowhereBeforeDeepGroup(u, x, deep, nesting, [this](const GscToken& nt) {
                const TSymbol* e = getvarFolded(nt.sym, nt.folded, -1);
                if (!e)
                    return 0;
                return e->type != symVariable || gridProps.contains(e) || e->valtype == symItem ? -1 : 1;
            });
        if (!deepAfterCalls(deep, nesting)) {
            deep = named ? deepLastArgument(u, x, sympos) : GroupsAfterCalls{};
            // its leading call is read one less deep
            const bool led = named && deepInLastArgument(deep, nesting)
                             && x.calls[std::size_t(x.nodes[std::size_t(x.root)].ref)].lead
                             && charAt(text, x.endPos) != QLatin1Char('=');
            lastArg = led && nesting + x.nest - 1 > kNestLimit;
            openFails = !led && (named || cls == stValue) && !x.calls.empty() && x.chains.empty() && x.ranges.empty()
                        && x.spanLines == 0 && charAt(text, x.endPos) != QLatin1Char('=')
                        && failsBeforeCalls(u, x, sympos, kNestLimit - nesting - 1, named);
            if (openFails) {
                deep = GroupsAfterCalls{};
                deep.names = everyName(x);
            } else if (!led) {
                return false;
            }
            if (!lastArg && !openFails)
                deep = GroupsAfterCalls{}; // within the limit after all
        }
    }
    // the deep group stands in: only where it fails before the value is computed
    if (standIn && lastArg)
        return false;
    // a chain read first is the statement's own operand, read where the statement stands
    if (const GscChain* ch = gscChainLedAt(x, x.firstEnd)) {
        if (!named)
            return false;
        if (compiledChainLedCalls(keep, *ch))
            return true;
        // "g.NAME & ROWCOUNT & LEN(s)": a grid's property read by its name after the chain,
        // read as the chain of that name
        if (x.listRest || deep.right >= 0 || lastArg || openFails || nesting + x.nest > kNestLimit || readsFileHere(x))
            return false;
        const std::shared_ptr<GscExpr> p = propCallExprAt(sympos, x);
        const GscChain* pc = p ? gscChainLedAt(*p, p->firstEnd) : nullptr;
        return pc && p->firstEnd == pos && !p->listRest && p->emptyName < 0 && nesting + p->nest <= kNestLimit
            && !readsFileHere(*p) && compiledChainLedCalls(p, *pc);
    }
    if (named) {
        // the first name followed by "=" would make it an assignment
        int after = t.end;
        std::size_t lead = x.calls.size();
        for (std::size_t i = 0; i < x.calls.size(); ++i)
            if (x.calls[i].lead) {
                after = x.calls[i].end;
                lead = i;
            }
        if (charAt(text, after) == QLatin1Char('='))
            return !openFails && lead < x.calls.size() && compiledCallTarget(keep, lead);
    }
    // a name found nowhere among the left operands (or the arguments before the last) is said
    // to be so where they are computed
    if (deep.right >= 0)
        nowhereAmongLefts(x, deep, [this](const GscName& m) { return getvarFolded(m.name, m.folded, -1) != nullptr; });
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    const InportScope inport(inportFirst, inportLead);
    // a statement led by its name, or by a value: the reader reads either's rest as an expression
    inportFirst = named || cls == stValue;
    // a call found nowhere among the left operands fails where it is computed (as an assignment's)
    const bool bound = bindNamesAfterFile(x, ents, &deep.unread)
                       && bindCalls(x, ents + x.names.size(), deep.right >= 0 && !lastArg);
    inportFirst = false;
    // "ROWCOUNT + ((((…", "NAME & ((((…)))) & w(1)": nothing before the group calls or fails, and
    // a grid's property read by its name gives its value only. Each name a variable or a
    // property, each call a Sub's or a built-in's, no file read: the reader finds each and
    // computes nothing before the nesting error.
    auto foundBeforeCalls = [&] {
        if (readsFileHere(x))
            return false;
        for (const GscName& nm : x.names) {
            const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
            if (!e || e->type != symVariable || e->valtype == symItem || e->valtype == symCellInfo)
                return false;
        }
        for (const GscCall& cl : x.calls) {
            const TSymbol* e = getvarFolded(cl.name.name, cl.name.folded, -1);
            if (!e || e->type != symFunction || isInport(cl))
                return false;
        }
        return true;
    };
    const bool leftsPlain = deep.right >= 0 && !lastArg
                            && std::all_of(deep.lefts.begin(), deep.lefts.end(),
                                           [&x](int at) { return gscPlainOperand(x, at); });
    if (!bound && (openFails || leftsPlain) && foundBeforeCalls())
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    // led by a grid's property read by its name: the reader reads it as a chain of that name
    // leads a statement, "ROWCOUNT & SELF.CELL(1, f(2))"
    if (!bound && !x.listRest && named && deep.right < 0 && !lastArg && !openFails && nesting + x.nest <= kNestLimit
        && gridProperty(getvarFolded(t.sym, t.folded, -1)))
        if (const std::shared_ptr<GscExpr> p = propCallExprAt(sympos, x)) {
            const GscChain* ch = gscChainLedAt(*p, p->firstEnd);
            if (ch && p->firstEnd == pos && nesting + p->nest <= kNestLimit && compiledChainLedCalls(p, *ch))
                return true;
        }
    if (!bound && !x.listRest && !standIn && listLeftAfterCall(keep, sympos))
        return compiledCallStatement();
    // read as the chain of a name, the calls beside it made as ever: a grid's property after the
    // first symbol ("CELL(1, 1) & ROWCOUNT"), or a built-in taking none followed by a list among
    // the arguments, the list read by the class member of its value ("ACTIVE(SHEETS(2))")
    if (!bound && !x.listRest && deep.right < 0 && !lastArg && !openFails && nesting + x.nest <= kNestLimit
        && !readsFileHere(x))
        if (const int r = compiledChainOfAName(x, named); r >= 0)
            return r != 0;
    if (!bound || !callsAny(x, ents) || !bindChains(x))
        return false;
    const GscCall* const inportCall = inportLead;
    if (x.listRest && inportCall)
        return false;
    // "h(1, g * ((((…": the Sub named bare before the parenthesis past room called first
    bool lastBare = deep.right >= 0 && !lastArg && !openFails && !nowhere;
    int bareCall = (openFails || (lastArg && x.calls.size() == 1) || lastBare) && inportCall == nullptr
                           && !plainNames(deep, ents, gridProps)
                       ? bareCallBeforeOpen(u, x, ents, gridProps, sympos, kNestLimit - nesting - 1, named)
                       : -1;
    if (lastBare) {
        bareCall = bareFirstInLastOperand(u, x, deep, bareCall);
        lastBare = bareCall >= 0;
    }
    if ((deep.right >= 0 || openFails) && bareCall < 0 && !(inportCall == nullptr && plainNames(deep, ents, gridProps)))
        return false;
    if (lastArg && !rootCallsFunction(x, ents))
        return false;
    if (openFails) {
        if (!callsOnlySubs(x, ents))
            return false;
        if (bareCall < 0)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    gscode::FlagFor among(chainsInCalls); // chains computed among calls
    exprBase = nesting;
    depthShift = 0;
    // a first name is read by the statement, not by an expression; anything else starts the
    // expression the statement reads
    leadShift = named;
    callsRead = true;
    if (bareCall >= 0 && !lastBare) {
        evalNode(x, bareCall, ents, x.literals.data());
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    GscValue v;
    if (lastArg) {
        deepLastArg = &x.calls[std::size_t(x.nodes[std::size_t(x.root)].ref)];
        evalNode(x, x.root, ents, x.literals.data()); // fails at its last argument
    }
    if (deep.right >= 0 && !lastArg) {
        for (const int a : deep.lefts)
            evalNode(x, a, ents, x.literals.data());
        if (lastBare)
            evalNode(x, bareCall, ents, x.literals.data());
        if (nowhere && (nowhere = nowhereAfterLefts(u, deep, nesting, [this](const GscToken& nt) {
                 const TSymbol* e = getvarFolded(nt.sym, nt.folded, -1);
                 return e ? 1 : 0;
             })))
            undefinedName(nowhere->sym);
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (!inportCall)
        v = evalNode(x, x.root, ents, x.literals.data());
    else if (!evalInportLed(x, ents, v))
        return true;
    leadShift = false;
    callsRead = false;
    if (listRestGoesOn(x))
        return true;
    if (x.emptyName >= 0 && sympos != x.endPos && x.nodes[std::size_t(x.root)].op != GscNode::Var)
        leaveValue(x, x.root, ents, GscValue(v)); // the value the rest goes on from
    if (x.emptyName >= 0 && classListGoesOn(x, first))
        return true;
    if (const int ln = lastNameNode(x); ln >= 0) {
        const GscNode& n = x.nodes[std::size_t(ln)];
        resolved = n.op == GscNode::Var ? ents[n.ref] : ents[x.names.size() + std::size_t(n.ref)];
    }
    leaveValue(x, x.root, ents, std::move(v));
    return true;
}

std::shared_ptr<GscExpr> TGridCalc::listChainExprAt(int at, const GscExpr& x)
{
    // the calls among the arguments to a built-in taking none whose value is a list of sheets,
    // read as chains of their names, the calls beside them as ever
    std::vector<QString> names;
    for (const GscCall& c : x.calls) {
        if (c.lead || std::find(names.begin(), names.end(), c.name.folded) != names.end())
            continue;
        const TSymbol* e = getvarFolded(c.name.name, c.name.folded, -1);
        if (!e || e->type != symFunction || !e->text.isEmpty())
            continue;
        const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
        if (bd->params.size() <= 1 && !bd->params.empty() && bd->params[0].type == symSheets)
            names.push_back(c.name.folded);
    }
    if (names.empty())
        return nullptr;
    GscUnit::PropExpr& slot = unit().listChainExprs[at];
    slot.refresh(unit(), at, &TGridCalc::keywordOf, this, keywordStamp, std::move(names), gscParseCallListChainExpr,
                 x.endPos);
    return slot.x->ok ? slot.x : nullptr;
}

bool TGridCalc::listLeftAfterCall(const std::shared_ptr<GscExpr>& x, int at)
{
    // A call at the top whose arguments failed to bind may be to a name taking none: the reader
    // calls it by its name and reads the list as a statement of its own, never its names. The
    // expression read so is kept for the statement from now on (see callExprFrom).
    if (lazyEnd || readsFileHere(*x)
        || std::none_of(x->calls.begin(), x->calls.end(), [](const GscCall& c) { return c.depth == 1; }))
        return false;
    const std::shared_ptr<GscExpr> e = emptyListExprFrom(at);
    if (e.get() == x.get())
        return false;
    if (e->ok && bindBare(*e, std::size_t(e->emptyName))) {
        x->emptyList = true;
        return true;
    }
    // its lists followed by an operator ("g() + (1))", "s + g() * (1))"): the same, the class
    // member of a value of a class reading the lists as the expression goes on. Read so only
    // where callExprFrom reads it so: an assignment's value, a statement led by a name
    if (at == sympos && symtype != stName && gettype(symtype) != stValue)
        return false;
    const std::shared_ptr<GscExpr> f = callFirstExprFrom(at);
    if (!f->ok || f.get() == x.get() || !bindBare(*f, std::size_t(f->emptyName))) {
        const std::shared_ptr<GscExpr> t = takingNoneExprFrom(at);
        if (!t || t.get() == x.get())
            return false;
    }
    x->emptyList = true;
    return true;
}

// the symbol at at (line ends after it skipped) goes on with no operator after an operand: a
// name (not and, or, xor, mod), a literal, a comment, the text's end
static bool endsAnOperand(GscUnit& u, const QString& text, int at)
{
    const int n = int(text.size());
    while (at < n && u.tokenAt(at).kind == GscToken::LineEnd)
        at = u.tokenAt(at).end;
    if (at >= n)
        return true;
    const GscToken& t = u.tokenAt(at);
    return t.kind == GscToken::String || t.kind == GscToken::Number || t.kind == GscToken::TrueName
        || t.kind == GscToken::FalseName || (t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/'))
        || (t.kind == GscToken::Name && !wordIs(t, "and") && !wordIs(t, "or") && !wordIs(t, "xor") && !wordIs(t, "mod"));
}

// the symbol after at, line ends aside, is a quote left open at its line's end
static bool openQuoteAfter(GscUnit& u, const QString& text, int at)
{
    const int n = int(text.size());
    while (at < n && u.tokenAt(at).kind == GscToken::LineEnd)
        at = u.tokenAt(at).end;
    if (at >= n)
        return false;
    const GscToken& t = u.tokenAt(at);
    return t.end > at && t.type == stVariant && t.sym.isEmpty() && t.kind != GscToken::String;
}

// the symbol after at, line ends aside, opens a range: read as the symbol after the operand,
// corners and all, it ends the expression
static bool rangeAfter(GscUnit& u, const QString& text, int at)
{
    const int n = int(text.size());
    while (at < n && u.tokenAt(at).kind == GscToken::LineEnd)
        at = u.tokenAt(at).end;
    return at < n && u.tokenAt(at).type == stDelimiter && u.tokenAt(at).sym == QLatin1String("$[");
}

// "// c\r\n/ x + q": a held value going on from the comment at `at` whose names found nowhere all
// stand on its last line, the others plain variables, no other comment after it: whatever is
// read before such a name there (a division too) is computed first, on that line, as the reader
// computes it, and the name fails there
[[gnu::noinline]] static bool heldNowhereOnLastLine(GscUnit& u, const GscExpr& x, TSymbol* const* ents,
                                                   const TSymbol* nowhere, const QSet<const TSymbol*>& props, int at)
{
    for (std::size_t i = 0; i < x.names.size(); ++i)
        if (const TSymbol* e = ents[i]; e != nowhere
            && (e->type != symVariable || props.contains(e) || (e->valtype & symArray) || e->valtype == symCellInfo
                || e->valtype == symStrings || e->valtype == symItem || e->valtype == symRange))
            return false;
    // from the comment's line end on
    int p = at;
    while (p < x.endPos && u.tokenAt(p).kind != GscToken::LineEnd) {
        if (u.tokenAt(p).end <= p)
            return false;
        p = u.tokenAt(p).end;
    }
    return p < x.endPos && gscNowhereOnLastLine(u, x, ents, nowhere, p, x.spanLines);
}

void TGridCalc::heldReadsUnfound(const GscExpr& x)
{
    // "// c" then "+ q" with q found nowhere: the reader fails on q's line. Taken where nothing
    // read before q can fail but a division by a literal or a plain number, computed once the
    // symbol after its divisor is read and failing on that symbol's line; no comment or word
    if (!x.ok || !x.bare.empty() || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty())
        return;
    GscUnit& u = unit();
    const int n = std::min(int(text.size()), x.endPos);
    int lines = 0;
    int zeroLines = -1; // the lines down to the first division failing
    for (int p = pos; p < n;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return;
        const bool intDiv = t.kind == GscToken::Other && t.sym.startsWith(QLatin1Char('\\'));
        const bool mod = t.kind == GscToken::Name && t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0;
        if (t.kind == GscToken::LineEnd) {
            ++lines;
        } else if (t.kind == GscToken::Hash || t.kind == GscToken::BadNumber) {
            return; // a comment
        } else if (t.kind == GscToken::Slash || intDiv || mod) {
            if ((t.kind == GscToken::Slash && (t.end >= n || text.at(t.end) == QLatin1Char('/')))
                || (intDiv && t.sym.size() != 1) || (mod && keywordOf(this, t) == 0))
                return;
            const GscToken& d = u.tokenAt(t.end);
            double v = 0;
            if (d.kind == GscToken::Number) {
                v = d.number;
            } else if (d.kind == GscToken::Name && keywordOf(this, d) == 0) {
                const TSymbol* e = getvarFolded(d.sym, d.folded, -1);
                if (!e) {
                    p = t.end; // the divisor fails first, on its own line
                    continue;
                }
                if (e->type != symVariable || gridProps.contains(e)
                    || (e->valtype != symInteger && e->valtype != symDouble))
                    return;
                v = e->value;
            } else {
                return;
            }
            if (t.kind != GscToken::Slash && !(std::isfinite(v) && std::fabs(v) < 9e18))
                return;
            const bool fails = t.kind == GscToken::Slash ? v == 0 : Util::round(v) == 0;
            if (fails && zeroLines < 0) {
                // computed where the symbol after the divisor is read, over the line ends before it
                int q = d.end, below = 0;
                for (; q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q; q = u.tokenAt(q).end)
                    ++below;
                if (q >= n)
                    return;
                zeroLines = lines + below;
            }
        } else if (t.kind == GscToken::Name) {
            const TSymbolType k = keywordOf(this, t);
            if (k != 0) {
                if (k == TSymbolType(-1) || gettype(k) != stOperator || k == symCommand || k == symBlockEnd)
                    return;
            } else if (const TSymbol* e = getvarFolded(t.sym, t.folded, -1)) {
                // a sheet's count, index or name is read with nothing to fail
                const GscToken& after = u.tokenAt(t.end);
                const bool prop = gridProps.contains(e) && e->valtype != symGrid
                                  && !(after.type == stDelimiter
                                       && (after.sym == QLatin1String("(") || after.sym == QLatin1String(".")));
                if (e->type != symVariable || (gridProps.contains(e) && !prop) || e->valtype == symItem)
                    return;
            } else {
                GscDeeper nest(nesting); // the statement's expression
                if (nesting > kNestLimit)
                    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
                if (zeroLines >= 0) {
                    line += zeroLines;
                    error(QStringLiteral("ゼロ除算エラー"));
                }
                line += lines;
                error(l("エラー：%s は未定義です", t.sym));
            }
        }
        p = t.end;
    }
}

static int afterOperator(GscUnit& u, int n, int first);
static bool groupPastBeforeAnything(GscUnit& u, int n, int nesting, int p, int open,
                                    TSymbolType (*keyword)(void*, const GscToken&), void* calc);

bool TGridCalc::compiledListStatement()
{
    // the empty operand at sympos, the value held, the expression going on from it on a later
    // line with an operator
    auto heldRest = [&]() -> bool {
        GscUnit& u = unit();
        // nothing held yet (the script's first statement) reads as no number and no text
        const bool cleared = current.type == 0 && current.text.isEmpty() && current.owner == nullptr
                             && current.object == nullptr;
        if (current.type != symInteger && current.type != symDouble && current.type != symString && !cleared)
            return false;
        // kept with the rests read from a ")": a comment stands where no ")" does
        std::shared_ptr<GscExpr>& slot = parsedSlot(u.restExprs[sympos], keywordStamp, [&](GscExpr& x) {
            bool alone = false;
            const bool read = gscParseHeldExpr(u, sympos, &TGridCalc::keywordOf, this, x, alone);
            x.heldAlone = alone;
            return read;
        });
        const std::shared_ptr<GscExpr> keep = slot;
        GscExpr& x = *keep;
        if (x.heldAlone) {
            // no operator after it: the expression takes the comment as its operand and ends at
            // the symbol after it (over line ends), the value held as it is
            GscDeeper nest(nesting);
            if (nesting > kNestLimit)
                error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            getsymbol();
            return true;
        }
        // its deepest group as deep as the reader's, which fails past the limit
        if (!x.ok || nesting + x.nest > kNestLimit)
            return false;
        GscEntryBuffer buf(x.names.size());
        TSymbol** ents = buf.data();
        if (!bindNamesWithItems(x, ents)) {
            heldReadsUnfound(x);
            if (!x.chains.empty() || !x.ranges.empty() || !bindFoundNowhere(x, ents)
                || !heldNowhereOnLastLine(u, x, ents, &unboundEntry, gridProps, sympos))
                return false;
        }
        GscDeeper nest(nesting); // the statement's expression
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (!x.names.empty()) {
            // each name read leaves the reader in the script's own context, on the entry found
            ownContext();
            resolved = ents[x.names.size() - 1];
        }
        memberBase = nesting;
        line += x.spanLines; // nothing read before its last line end can fail (gscParseHeldExpr)
        GscValue v = evalNode(x, x.root, ents, x.literals.data());
        gscFresh(current, std::move(v));
        return true;
    };
    // "// q" then "+ w(2)": the rest calls, each call made on its line; plain variables and Subs
    // taking arguments alone, all found beforehand
    auto heldCallsBelow = [&]() -> bool {
        if (!(current.type == symInteger || current.type == symDouble || current.type == symString) || lazyEnd)
            return false;
        GscUnit& u = unit();
        const int n = int(text.size());
        int q = u.tokenAt(sympos).end;
        while (q < n && !gscode::lineEndAt(text, q) && u.tokenAt(q).end > q)
            q = u.tokenAt(q).end;
        if (q != pos || q >= n || u.tokenAt(q).kind != GscToken::LineEnd)
            return false;
        int below = 1, f = u.tokenAt(q).end; // the line ends up to the operator
        for (; f < n && u.tokenAt(f).kind == GscToken::LineEnd && u.tokenAt(f).end > f; f = u.tokenAt(f).end)
            ++below;
        // read on from the comment's line end, the operand before it the value held: on one
        // line, or over line ends with each call made on its own line
        const std::shared_ptr<GscExpr> keep = parsedSlot(u.restCallExprs[q], keywordStamp, [&](GscExpr& y) {
            return (gscParseHeldCallExpr(u, q, &TGridCalc::keywordOf, this, y) && y.spanLines == below - 1)
                   || gscParseHeldArgsExpr(u, q, &TGridCalc::keywordOf, this, y);
        });
        GscExpr& x = *keep;
        const bool oneLine = x.spanLines == below - 1;
        if (!x.ok || x.calls.empty() || x.emptyName >= 0 || x.indexedCall >= 0 || x.listRest || x.emptyList
            || !x.chains.empty() || readsFileHere(x) || (!oneLine && (!x.divBack.empty() || nesting + x.nest > kNestLimit))
            || (oneLine && std::any_of(x.calls.begin(), x.calls.end(), [&x](const GscCall& k) { return k.lineAt != x.spanLines; })))
            return false;
        GscEntryBuffer buf(x.names.size() + x.calls.size());
        TSymbol** ents = buf.data();
        const OwnReading own(*this);
        gscode::FlagFor noInportFirst(inportFirst, false);
        gscode::PointerFor<const GscCall> keepLead(inportLead, nullptr);
        if (!bindNamesWithItems(x, ents) || !bindCalls(x, ents + x.names.size()) || inportLead)
            return false;
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (const TSymbol* e = ents[i]; e == &unboundEntry || e->type != symVariable || gridProps.contains(e)
                || (e->valtype & symArray) || e->valtype == symCellInfo || e->valtype == symStrings
                || e->valtype == symItem || e->valtype == symRange)
                return false;
        for (std::size_t i = 0; i < x.calls.size(); ++i)
            if (const TSymbol* e = ents[x.names.size() + i]; e == &unboundEntry || e->type != symFunction
                || e->text.isEmpty() || subDeclOf(*e)->params.size() <= 1)
                return false;
        // its deepest group past the limit: taken where the reader meets it before anything is
        // computed or called
        const bool deep = nesting + x.nest > kNestLimit;
        const int from = deep ? afterOperator(u, n, f) : -1;
        if (deep && (from < 0 || !groupPastBeforeAnything(u, n, nesting + 1, from, 0, &TGridCalc::keywordOf, this)))
            return false;
        GscDeeper nest(nesting); // the statement's expression
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        // the rest's line, where its calls are made; over line ends its last, each call made back on its own
        line += oneLine ? below : 1 + x.spanLines;
        if (deep)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        exprBase = nesting - 1; // the statement's expression is counted already
        depthShift = 0;
        leadShift = false;
        callsRead = true;
        gscode::FlagFor among(chainsInCalls);
        GscValue v = evalNode(x, x.root, ents, x.literals.data()); // its first operand the value held
        callsRead = false;
        if (const int ln = gscode::lastNameNode(x); ln >= 0) {
            const GscNode& nd = x.nodes[std::size_t(ln)];
            resolved = nd.op == GscNode::Var ? ents[nd.ref] : ents[x.names.size() + std::size_t(nd.ref)];
        }
        leaveValue(x, x.root, ents, std::move(v));
        return true;
    };
    if (symtype == symCommand && symbol.isEmpty() && !skip && !operandReady && sympos >= 0 && sympos < text.size()
        && SDEBUG != 4) {
        // a comment held as a statement's first symbol (after "())"): the expression reads it as
        // an empty operand, the value held, and goes on from it on the next line with an operator
        const GscToken& c = unit().tokenAt(sympos);
        if (c.kind != GscToken::Slash || charAt(text, c.end) != QLatin1Char('/'))
            return false;
        return heldRest() || heldCallsBelow();
    }
    // a stray "wend" (after a jump into its loop) is an empty operand too, the value held going
    // on with an operator after it
    if (symtype == symBlockEnd && symIs("wend") && !skip && !operandReady && sympos >= 0 && sympos < text.size()
        && SDEBUG != 4) {
        const GscToken& w = unit().tokenAt(sympos);
        if (w.kind != GscToken::Name || w.end != pos)
            return false;
        return heldRest();
    }
    // a quote left open at its line's end ("a = b ' c"): the expression reads it as an empty
    // operand, the value held stays, where nothing after it goes on with it
    // read skipping it is read the same, the value held staying too
    if (symtype == stVariant && symbol.isEmpty() && !literal && !operandReady && sympos >= 0
        && sympos < text.size() && SDEBUG != 4) {
        GscUnit& u = unit();
        const GscToken& t = u.tokenAt(sympos);
        if (t.end != pos || t.type != stVariant || t.kind == GscToken::String)
            return false;
        if (!(endsAnOperand(u, text, pos) || openQuoteAfter(u, text, pos) || rangeAfter(u, text, pos)))
            return !skip && (heldRest() || heldCallsBelow()); // "' c" then "- 3": goes on from the value held, as after a comment
        GscDeeper nest(nesting); // the statement's expression
        if (nesting > kNestLimit)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        getsymbol();
        return true;
    }
    // a statement led by "(": a list left standing after a call's value, "z = g(i)" or
    // "z = g())", which the reader reads as an expression of its own
    if (skip || operandReady || symtype != stDelimiter || sympos < 0 || sympos >= text.size() || SDEBUG == 4)
        return false;
    // the ")" a list leaves after it ("g(i))"): the expression reads it as an empty operand,
    // the value held stays as it is, where nothing after it goes on with it
    const bool close = symChar(')');
    if (!close && !symChar('('))
        return false;
    if (close && pos != unit().tokenAt(sympos).end)
        return false;
    // ") + 1": the expression goes on from the value held
    const bool rest = close && !endsAnOperand(unit(), text, unit().tokenAt(sympos).end);
    GscDeeper nest(nesting); // the statement's expression
    if (nesting > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    if (rest)
        return emptyGroupThenRest(sympos, 0);
    if (close) {
        getsymbol();
        return true;
    }
    if (emptyGroupThenClose())
        return true;
    // read as the call statement reads its own (a name in parentheses leaves its whole entry);
    // anything else as the expression the reader reads
    const std::shared_ptr<GscExpr> keep = callExprFrom(sympos);
    GscExpr& x = *keep;
    // more groups than are parsed: the expression fails at the first one past the limit
    if (const int lines = x.ok ? -1 : gscOpensPastLines(unit(), sympos, kNestLimit - nesting, int(text.size())); lines >= 0) {
        line += lines;
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (!x.ok || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.firstEnd != pos
        || x.firstType != symtype || x.spanLines != 0 || nesting + 4 + x.nest > kNestLimit)
        return compiledExpression();
    // names where a Sub may stand bare: a Sub found among them was the call statement's
    GscEntryBuffer buf(x.names.size());
    TSymbol** ents = buf.data();
    if (!bindNamesAfterFile(x, ents)) {
        // "(SELF)": a grid's property among the names, read as the chain of its name
        if (x.bare.size() == x.names.size()) {
            GscExpr plain = x;
            plain.bare.clear();
            const std::shared_ptr<GscExpr> p = propExprAt(sympos, plain);
            if (p && p->firstEnd == pos && p->firstType == symtype && p->spanLines == 0 && p->ranges.empty()
                && nesting + 4 + p->nest <= kNestLimit) {
                GscEntryBuffer pbuf(p->names.size());
                TSymbol** pe = pbuf.data();
                if (bindChains(*p) && bindNames(*p, pe)) {
                    if (!p->names.empty()) {
                        ownContext();
                        resolved = pe[p->names.size() - 1];
                    }
                    memberBase = nesting;
                    GscValue v = evalNode(*p, p->root, pe, p->literals.data());
                    lastNameRead(*p, pe);
                    holdValue(*p, p->root, pe, std::move(v));
                    return true;
                }
            }
        }
        // "(nope)": the name read first is found nowhere, and nothing before it is computed
        int first = x.root;
        while (first >= 0 && x.nodes[std::size_t(first)].op != GscNode::Var && x.nodes[std::size_t(first)].op != GscNode::Lit)
            first = x.nodes[std::size_t(first)].a;
        if (first >= 0 && x.nodes[std::size_t(first)].op == GscNode::Var && !readsFileHere(x)) {
            const GscName& nm = x.names[std::size_t(x.nodes[std::size_t(first)].ref)];
            if (!getvarFolded(nm.name, nm.folded, -1))
                error(l("エラー：%s は未定義です", nm.name));
        }
        return compiledExpression();
    }
    if (callsAny(x, ents))
        return compiledExpression();
    if (!x.names.empty())
        ownContext(); // each name read leaves the reader in the script's own context
    memberBase = nesting;
    exprBase = nesting;
    depthShift = 0;
    leadShift = false;
    callsRead = true;
    GscValue v = evalNode(x, x.root, ents, x.literals.data());
    callsRead = false;
    if (const int ln = lastNameNode(x); ln >= 0)
        resolved = ents[x.nodes[std::size_t(ln)].ref];
    leaveValue(x, x.root, ents, std::move(v));
    return true;
}

bool TGridCalc::compiledSkipRest()
{
    // a ")" read skipping, alone or with the expression going on after it (") * i"): one
    // step, its literals and signs left held, its names leaving nothing resolved. Calls,
    // members and ranges in it are the reader's.
    // A group standing as a statement ("(3)", "(2)(3)" after a class member's list, "(i) & ','")
    // is read so too, on its line, its value held as the reader's skipped reading leaves it.
    // A range read as the statement's first symbol ("$[m, 1] & i") is read so too from its
    // "]", the range held as the operand the reader's factor takes.
    if (!skip || operandReady || sympos < 0 || sympos >= text.size() || pos != unit().tokenAt(sympos).end)
        return false;
    const bool ranged = symtype == symRange && literal && symvalue.type == symRange && rangeFrom >= 0
                        && unit().tokenAt(sympos).type == stDelimiter && unit().tokenAt(sympos).sym == QLatin1String("]");
    // a stray "wend" is an empty operand to the reader as a ")" is
    const bool word = !ranged && symtype == symBlockEnd && symIs("wend");
    if (!ranged && !word && symtype != stDelimiter)
        return false;
    const bool group = !ranged && !word && symChar('(');
    if (!group && !ranged && !word && !symChar(')'))
        return false;
    // "()) xor // c": the group's expression an empty operand, its close right after it; what
    // follows is read as a ")"'s rest is, from the close
    int emptyClose = -1;
    if (group) {
        GscUnit& u = unit();
        const int n = int(text.size());
        auto closeAt = [&](int at) {
            return at < n && u.tokenAt(at).kind == GscToken::Other && u.tokenAt(at).type == stDelimiter
                && u.tokenAt(at).sym == QLatin1String(")");
        };
        const int first = u.tokenAt(sympos).end;
        if (closeAt(first) && closeAt(u.tokenAt(first).end))
            emptyClose = u.tokenAt(first).end;
        // "()" with a word after it, on its line or a later one: the empty operand's expression
        // ends at the word, which fails as the group's close, on the word's line
        if (closeAt(first) && emptyClose < 0 && nesting + 3 <= kNestLimit) {
            int at = u.tokenAt(first).end, lines = 0;
            while (at < n && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at) {
                ++lines;
                at = u.tokenAt(at).end;
            }
            if (at < n) {
                const GscToken& w = u.tokenAt(at);
                if (w.kind == GscToken::Name && !wordIs(w, "and") && !wordIs(w, "or") && !wordIs(w, "xor")
                    && !wordIs(w, "mod") && !wordIs(w, "not") && !wordIs(w, "rem")) {
                    line += lines;
                    error(QStringLiteral("')'がありません"));
                }
            }
        }
    }
    // "$[i, 2] $[m, 1] & i": the rest ends on its line where another range stands after a value,
    // read as the symbol after the statement (corners and all) as the reader reads it. Read from
    // the text cut there, the rest must take every symbol up to it.
    auto beforeRange = [&](GscSkip& k) {
        GscUnit& u = unit();
        const int n = int(text.size());
        int last = sympos;
        int p = u.tokenAt(sympos).end;
        while (p < n) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::LineEnd)
                return false;
            if (t.type == stDelimiter && t.sym == QLatin1String("$["))
                break;
            last = p;
            p = t.end;
        }
        if (p >= n)
            return false;
        const GscToken& lt = u.tokenAt(last);
        // an operator or a word before it would take the range as its operand
        const bool ends = last == sympos || lt.kind == GscToken::Number || lt.kind == GscToken::String
                          || lt.kind == GscToken::TrueName || lt.kind == GscToken::FalseName
                          || (lt.kind == GscToken::Name && keywordOf(this, lt) == 0)
                          || (lt.kind == GscToken::Other && lt.type == stDelimiter && lt.sym == QLatin1String(")"));
        if (!ends)
            return false;
        // the rest alone, from its "]": nothing before it is read
        GscUnit cut(text.mid(sympos, p - sympos));
        if (!gscParseRestSkipExpr(cut, 0, &TGridCalc::keywordOf, this, k, false) || k.endPos + sympos != lt.end
            || k.lines != 0 || k.spanLines != 0)
            return false;
        k.endPos += sympos;
        return true;
    };
    GscSkip own;
    GscSkip* kept = &own;
    bool cornersRead = false, emptyBelow = false;
    // a count failing over line ends: the line ends before each "]" (see below)
    std::vector<int> closeLines;
    auto emptyRestBelow = [&]() __attribute__((noinline)) {
        GscUnit& u = unit();
        closeLines.clear();
        if (!gscParseRangedSpanSkipExpr(u, emptyClose, &TGridCalc::keywordOf, this, own, true) || !own.ok || own.lists
            || own.lines != 0 || own.spanLines <= 0 || own.openLines >= 0
            || own.spanLines != gscLinesTo(u, u.tokenAt(emptyClose).end, own.endPos)
            || nesting + own.nest + 8 * (own.rangeDepth + 1) + 3 > kNestLimit)
            return false;
        std::size_t closes = 0;
        for (const GscSkipStep& st : own.steps)
            closes += st.kind == GscSkipStep::RangeClose;
        for (int p = u.tokenAt(sympos).end, lines = 0; p < own.endPos; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            lines += t.kind == GscToken::LineEnd;
            if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("]"))
                closeLines.push_back(lines);
        }
        return closes == closeLines.size();
    };
    // "()) / (n - 2) +\r\n1": no range in it, going on over line ends after an operator; read
    // skipping nothing is divided, so only the line ends crossed matter. Well within the limit.
    auto emptyRestOverLines = [&](GscSkip& k, int close) __attribute__((noinline)) {
        GscUnit& u = unit();
        return gscParseRestSkipExpr(u, close, &TGridCalc::keywordOf, this, k, true) && k.ok && !k.lists
            && k.rangeDepth == 0 && k.lines == 0 && k.spanLines > 0 && k.openLines < 0
            && k.spanLines == gscLinesTo(u, u.tokenAt(close).end, k.endPos) && nesting + k.nest + 3 <= kNestLimit;
    };
    if (ranged) {
        // kept by the unit at the "]", where no statement led by a name stands to keep one
        GscUnit& u = unit();
        kept = u.skipAt(sympos);
        if (!kept || kept->keywords != keywordStamp) {
            if (!kept)
                kept = &u.newSkip(sympos);
            if (!gscParseRestSkipExpr(u, sympos, &TGridCalc::keywordOf, this, *kept, false)
                && !gscParseRestSkipExpr(u, sympos, &TGridCalc::keywordOf, this, *kept, true) && !beforeRange(*kept)
                && !gscParseRestCornersSkipExpr(u, sympos, &TGridCalc::keywordOf, this, *kept)
                && !gscParseRestEndSkipExpr(u, sympos, &TGridCalc::keywordOf, this, *kept))
                kept->ok = false;
            kept->keywords = keywordStamp;
        }
        // "$[2, 1] + $[1, 2] -\r\nc": ranges in the rest on their lines, the rest going on over
        // line ends after an operator; every count two or four, well within the nesting limit
        auto rangesBelow = [&]() __attribute__((noinline)) {
            if (!gscParseRangedSpanSkipExpr(u, sympos, &TGridCalc::keywordOf, this, own, true) || !own.ok || own.lists
                || own.lines != 0 || own.spanLines <= 0 || own.openLines >= 0
                || own.spanLines != gscLinesTo(u, u.tokenAt(sympos).end, own.endPos)
                || nesting + own.nest + 8 * (own.rangeDepth + 1) > kNestLimit)
                return false;
            for (const GscSkipStep& st : own.steps)
                if (st.kind == GscSkipStep::RangeClose && st.lit != 2 && st.lit != 4)
                    return false;
            return true;
        };
        if (!kept->ok && !rangesBelow()
            && !gscParseRestCornersFailSkipExpr(u, sympos, &TGridCalc::keywordOf, this, own, closeLines))
            return false;
        if (!kept->ok)
            kept = &own;
    } else if (emptyClose >= 0) {
        if (!gscParseRestSkipExpr(unit(), emptyClose, &TGridCalc::keywordOf, this, own, false)
            && !gscParseCommentLastSkipExpr(unit(), emptyClose, &TGridCalc::keywordOf, this, own, true)) {
            // "()) & $[n, 1, 2]": ranges after the close have their corners read, on its line,
            // well within the limit
            if (!gscParseRangedSkipExpr(unit(), emptyClose, &TGridCalc::keywordOf, this, own, true) || own.lines != 0
                || own.spanLines != 0 || own.openLines >= 0
                || nesting + own.nest + 8 * (own.rangeDepth + 1) + 3 > kNestLimit) {
                // "()) &\r\n$[n, 1]": going on over line ends, read as a ")"'s rest below is
                if (!emptyRestBelow() && !emptyRestOverLines(own, emptyClose))
                    return false;
                emptyBelow = true;
            }
            cornersRead = true;
        }
    } else if (group ? !gscParseSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own)
                           && !gscParseCommentLastSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own, false)
                     : !gscParseRestSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own, false)
                           && !gscParseRestSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own, true)
                           && !gscParseCommentLastSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own, true)) {
        // "($[1, 1])", ") + $[i, 2]": ranges on its line have their corners read all the same,
        // well within the nesting limit
        if ((!gscParseRangedSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, own, !group) || own.lines != 0
             || own.spanLines != 0 || own.openLines >= 0 || nesting + own.nest + 2 > kNestLimit)
            && (group || !skippedRangedRestBelow(own, closeLines)))
            return group && skippedEmptyGroupRest();
        cornersRead = true;
    }
    const GscSkip& k = *kept;
    // "$[1, 2] & $[1,\r\n2]": the rest's ranges read with their corners, on whatever lines they
    // stand; near the nesting limit the corners' depth is the reader's to count
    if (ranged && k.rangeDepth > 0) {
        if (nesting + k.nest + 8 * (k.rangeDepth + 1) > kNestLimit && !skippedRestCornersFit(k))
            return false;
        cornersRead = true;
    }
    // "((cs()))", the rest of "while hh((cs()))" with hh taking none: a group's calls are read
    // for their arguments only, as an assignment's are skipped (each list a level deeper in
    // k.nest than the reader counts: refused near the limit below)
    const bool groupLists = group && emptyClose < 0 && k.lists && k.ok && !cornersRead;
    // ") + h(7)", "()) + h(7)": the rest's calls read so too, on its line
    const bool restLists = (!group || emptyClose >= 0) && !ranged && !word && !cornersRead && skippedRestLists(k);
    if ((k.lists && !groupLists && !restLists) || (k.rangeDepth > 0 && !cornersRead))
        return false;
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own
            && !((groupLists || restLists) && st.kind == GscSkipStep::NextArg)
            && !(cornersRead && (st.kind == GscSkipStep::RangeOpen || st.kind == GscSkipStep::RangeNext
                                 || st.kind == GscSkipStep::RangeClose)))
            return false;
    // near the nesting limit a group's depth is the reader's to count
    if (group && (k.lines != 0 || (k.spanLines != 0 && !emptyBelow) || nesting + k.nest + (emptyClose >= 0 ? 3 : 2) > kNestLimit))
        return false;
    GscDeeper nest(nesting); // the statement's expression
    if (nesting + k.nest - 1 > kNestLimit) {
        if (k.spanLines != 0)
            return false; // the line it fails on is the reader's
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }
    if (ranged)
        current = symvalue;
    // each range read as the symbol the reader reads: its corners, then the range as the operand
    std::vector<SkippedCorners> corners;
    const int firstLine = line;
    std::size_t closes = 0;
    for (const GscSkipStep& st : k.steps) {
        // a count failing fails on the line its "]" stands on
        if (st.kind == GscSkipStep::RangeClose && closes < closeLines.size())
            line = firstLine + closeLines[closes++];
        switch (st.kind) {
        case GscSkipStep::Load: current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]); break;
        case GscSkipStep::Negate: current.value *= -1; break;
        case GscSkipStep::NextArg:
            current.clear();
            current.type = symVariant;
            break;
        case GscSkipStep::RangeOpen:
        case GscSkipStep::RangeNext:
        case GscSkipStep::RangeClose: skippedRangeStep(st, corners); break;
        default: break;
        }
    }
    line = firstLine;
    skippedNamesClear(unit().tokenAt(sympos).end, k.endPos);
    pos = k.endPos;
    line += k.lines + k.spanLines;
    getsymbol();
    return true;
}

// ")\r\n+ $[i, 2] + i" read skipping: the rest over line ends, each range's corners read with
// it; a count failing (or "$[]") fails on the line of its "]": the line ends before each "]",
// in the order the ranges close. Near the nesting limit the depth is the reader's to count.
[[gnu::noinline]] bool TGridCalc::skippedRangedRestBelow(GscSkip& k, std::vector<int>& closeLines)
{
    closeLines.clear();
    if (!gscParseRangedSpanSkipExpr(unit(), sympos, &TGridCalc::keywordOf, this, k, true) || !k.ok || k.lists
        || k.lines != 0 || k.spanLines <= 0 || k.openLines >= 0 || nesting + k.nest + 8 * (k.rangeDepth + 1) > kNestLimit)
        return false;
    std::size_t closes = 0;
    for (const GscSkipStep& st : k.steps)
        closes += st.kind == GscSkipStep::RangeClose;
    GscUnit& u = unit();
    for (int p = u.tokenAt(sympos).end, lines = 0; p < k.endPos; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return false;
        lines += t.kind == GscToken::LineEnd;
        if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("]"))
            closeLines.push_back(lines);
    }
    return closes == closeLines.size();
}

// a ")"'s rest read skipping with lists in it, on its line: each list's arguments a level
// deeper in k.nest than the reader counts, so none near the limit (the reader's to count)
bool TGridCalc::skippedRestLists(const GscSkip& k) const
{
    return k.ok && k.lists && k.lines == 0 && k.spanLines == 0 && k.rangeDepth == 0 && nesting + k.nest + 2 <= kNestLimit;
}

// "$[1, 2] & $[1,\r\n((((…))))]" read skipping near the nesting limit: false where the depth
// is the reader's to count. Each corner reads an expression a level deeper than the symbol's
// reader, which is the operand's expression, except right after "(", "$[" or ",", where the
// reader reads the range before it enters the expression: its corners stand as deep as the
// expression after that "(" or as the corners around it. Too deep, the steps before the group
// too deep are read (ranges logged), then it fails on the line of the symbol after that
// group's opening (after the ranges read right after it, whose first corner fails).
bool TGridCalc::skippedRestCornersFit(const GscSkip& k)
{
    if (!k.ok || k.lists || k.lines != 0 || k.openLines >= 0 || int(k.rangeDeeper.size()) < k.nest)
        return false;
    GscUnit& u = unit();
    const int n = int(text.size());
    auto delim = [](const GscToken& t, const char* s) {
        return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(s);
    };
    const int from = u.tokenAt(sympos).end;
    int level = nesting + 1; // the rest's expression
    int failAt = -1;
    bool afterOpen = false;
    std::vector<char> opens; // each "(" or "$[" open: 'g' a group, 'r' a range a level deeper, 's' one read at its level
    for (int p = from; p < k.endPos;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return false;
        if (t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/'))
            return false; // a comment
        if (t.kind == GscToken::LineEnd) {
            p = t.end;
            continue;
        }
        const bool range = delim(t, "$["), group = delim(t, "(");
        if (range && afterOpen) {
            opens.push_back('s');
        } else if (range || group) {
            opens.push_back(range ? 'r' : 'g');
            if (++level > kNestLimit && failAt < 0)
                failAt = p;
        } else if (delim(t, ")") || delim(t, "]")) {
            if (opens.empty() || (opens.back() == 'g') != delim(t, ")"))
                return false;
            level -= opens.back() != 's';
            opens.pop_back();
        } else if (delim(t, ",") && (opens.empty() || opens.back() == 'g')) {
            return false;
        }
        afterOpen = range || group || delim(t, ",");
        p = t.end;
    }
    if (nesting + k.nest > kNestLimit) {
        if (failAt < 0)
            return false;
    } else {
        return failAt < 0;
    }
    // the symbol after the opening is read before the expression too deep: its line is the error's
    int lines = 0;
    int at = u.tokenAt(failAt).end;
    for (int p = from; p < at;) {
        const GscToken& t = u.tokenAt(p);
        lines += t.kind == GscToken::LineEnd;
        p = t.end;
    }
    bool rangeLast = delim(u.tokenAt(failAt), "$[");
    for (;;) {
        while (at < n && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at) {
            ++lines;
            at = u.tokenAt(at).end;
        }
        // a range read as the symbol after it: its first corner is the expression too deep
        if (at >= n || !delim(u.tokenAt(at), "$["))
            break;
        rangeLast = true;
        at = u.tokenAt(at).end;
    }
    if (rangeLast && at < n && delim(u.tokenAt(at), "]"))
        return false; // "$[]" fails its type first
    const std::size_t stop = gscStepsBefore(k, kNestLimit - nesting + 1);
    // a count failing before it fails on the line of its "]": the line ends before each "]",
    // the ranges' closes in the order the steps read them
    std::vector<int> closeLines, closeAt;
    for (int p = from, le = 0; p < failAt; p = u.tokenAt(p).end) {
        le += u.tokenAt(p).kind == GscToken::LineEnd;
        if (delim(u.tokenAt(p), "]")) {
            closeLines.push_back(le);
            closeAt.push_back(p);
        }
    }
    current = symvalue;
    std::vector<SkippedCorners> corners;
    const int firstLine = line;
    std::size_t closes = 0;
    for (std::size_t i = 0; i < stop && i < k.steps.size(); ++i) {
        const GscSkipStep& st = k.steps[i];
        if (st.kind == GscSkipStep::RangeClose) {
            if (closes >= closeLines.size())
                return false; // no such "]" before the group too deep: not where the parse stands
            if (st.lit != 2 && st.lit != 4)
                skippedNamesClear(from, closeAt[closes]); // the names read before it
            line = firstLine + closeLines[closes++];
        }
        switch (st.kind) {
        case GscSkipStep::Load: current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]); break;
        case GscSkipStep::Negate: current.value *= -1; break;
        case GscSkipStep::RangeOpen:
        case GscSkipStep::RangeNext:
        case GscSkipStep::RangeClose: skippedRangeStep(st, corners); break;
        default: break;
        }
    }
    line = firstLine;
    skippedNamesClear(from, failAt);
    line += lines;
    error(QStringLiteral("エラー：式の入れ子が深すぎます"));
}

// "() + $[i, x]) & i" read skipping: the group's expression an empty operand, the value held
// going on as a ")"'s rest does up to the group's close, and the rest after the close the same.
// On one line, well within the nesting limit.
bool TGridCalc::skippedEmptyGroupRest()
{
    GscUnit& u = unit();
    const int n = int(text.size());
    auto closeAt = [&](int at) {
        return at < n && u.tokenAt(at).kind == GscToken::Other && u.tokenAt(at).type == stDelimiter
            && u.tokenAt(at).sym == QLatin1String(")");
    };
    const int first = u.tokenAt(sympos).end;
    if (!closeAt(first) || closeAt(u.tokenAt(first).end))
        return false;
    auto restAt = [&](int at, GscSkip& k, bool empty) {
        if (!gscParseRestSkipExpr(u, at, &TGridCalc::keywordOf, this, k, false)
            && !gscParseRangedSkipExpr(u, at, &TGridCalc::keywordOf, this, k, true))
            return false;
        if (!k.ok || k.lists || k.lines != 0 || k.spanLines != 0 || k.openLines >= 0
            || (!empty && k.endPos <= u.tokenAt(at).end))
            return false;
        for (const GscSkipStep& st : k.steps)
            if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own
                && st.kind != GscSkipStep::RangeOpen && st.kind != GscSkipStep::RangeNext
                && st.kind != GscSkipStep::RangeClose)
                return false;
        return nesting + 2 + k.nest + 8 * (k.rangeDepth + 1) + 2 <= kNestLimit;
    };
    GscSkip inner, after;
    if (!restAt(first, inner, false) || !closeAt(inner.endPos) || gscode::lineEndAt(text, inner.endPos))
        return false;
    const int close = inner.endPos;
    // the rest after the close, which may go on below it: none where the text ends there
    const bool goesOn = u.tokenAt(close).end < n;
    if (goesOn && !restAt(close, after, true))
        return false;
    std::vector<SkippedCorners> corners;
    auto run = [&](const GscSkip& k) {
        for (const GscSkipStep& st : k.steps) {
            switch (st.kind) {
            case GscSkipStep::Load: current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]); break;
            case GscSkipStep::Negate: current.value *= -1; break;
            case GscSkipStep::RangeOpen:
            case GscSkipStep::RangeNext:
            case GscSkipStep::RangeClose: skippedRangeStep(st, corners); break;
            default: break;
            }
        }
    };
    GscDeeper nest(nesting); // the statement's expression
    run(inner);
    skippedNamesClear(first, close);
    int end = u.tokenAt(close).end;
    if (goesOn) {
        run(after);
        skippedNamesClear(u.tokenAt(close).end, after.endPos);
        end = after.endPos;
    }
    pos = end;
    getsymbol();
    return true;
}

// "1 +\r\nSELF.CELLS(1, 2).TEXT" read skipping from `from`: the chain's call list is passed over
// and the dot after it read as a number, which fails on the chain's line before anything after it
// is read. The line ends crossed to it, wherever the reading crosses them (before an operator,
// inside the list); -1 where a comment, a "#", a range or a text but the first stands before the
// dot, or the reading comes near `room` levels.
namespace {
// gscDotAfterListBelow read afresh; needs: the levels the reading takes
int dotLinesBelow(GscUnit& u, int from, GscKeywordOf keywordOf, void* calc, int& needs)
{
    GscSkip k;
    gscParseSpanDotSkipExpr(u, from, keywordOf, calc, k);
    // "SELF.CELLS(1,\r\n2).TEXT": the line ends inside the list are crossed on the way to the dot
    if (k.dotFails < 0)
        gscParseSpanDotListSkipExpr(u, from, keywordOf, calc, k);
    needs = 2 + k.nest + k.dotNest + 4;
    if (k.dotFails <= from || k.rangeDepth > 0 || k.listFails >= 0 || k.openLines >= 0)
        return -1;
    const QString& text = u.text;
    const int n = int(text.size());
    int lines = 0;
    for (int p = from; p < k.dotFails;) {
        const GscToken& t = u.tokenAt(p);
        const bool comment = t.kind == GscToken::Slash && t.end < n && text.at(t.end) == QLatin1Char('/');
        // a member's dot is held as a number that is none until the reader reads it
        const bool badNumber = t.kind == GscToken::BadNumber && t.sym != QLatin1String(".");
        if (t.end <= p || comment || t.kind == GscToken::Hash || badNumber
            || (t.kind == GscToken::String && p != from) || (t.kind == GscToken::Other && t.sym == QLatin1String("$[")))
            return -1;
        if (t.kind == GscToken::LineEnd)
            ++lines;
        p = t.end;
    }
    // "SELF.CELLS(1, 2)\r\n.TEXT": the reading stood after the ")", the line ends before the dot
    // passed as it is read
    for (int p = k.dotFails; p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p;
         p = u.tokenAt(p).end)
        ++lines;
    return lines > 0 ? lines : -1;
}
} // namespace

int gscDotAfterListBelow(GscUnit& u, int from, GscKeywordOf keywordOf, void* calc, uint64_t keywords, int room)
{
    GscUnit::DotBelow& d = u.dotsBelow[from];
    if (!d.read || d.keywords != keywords) {
        d.read = true;
        d.keywords = keywords;
        d.lines = dotLinesBelow(u, from, keywordOf, calc, d.needs);
    }
    if (d.lines > 0 && d.needs > room) {
        // near the limit: the reader goes one level deeper for the value, then one for each
        // group and list open on the way to the dot; deeper than room, it fails there first
        GscSkip k;
        gscParseSpanDotSkipExpr(u, from, keywordOf, calc, k);
        if (k.dotFails < 0)
            gscParseSpanDotListSkipExpr(u, from, keywordOf, calc, k);
        int open = 0, deepest = 0;
        for (int p = from; p < k.dotFails && p < int(u.text.size()); p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("("))
                deepest = std::max(deepest, ++open);
            else if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")"))
                --open;
        }
        return 1 + deepest > room ? -1 : d.lines;
    }
    return d.needs > room ? -1 : d.lines;
}

bool TGridCalc::compiledSkipValue()
{
    // a statement led by a number or a string read skipping (the value a skipped "return" leaves
    // to be read as its own statement): read as an assignment's value is, its literals left held,
    // its names leaving nothing resolved. Over line ends its lists are read, no call made (a
    // statement led by a group so too); members, ranges, lists crossing line ends, or the
    // nesting limit near, are the reader's, but for members read after the last line end.
    if (!skip || operandReady || sympos < 0 || sympos >= text.size() || symtype == symRange)
        return false;
    GscUnit& u = unit();
    const GscToken& first = u.tokenAt(sympos);
    // "(\r\n1)", what a return's value ending at a Sub taking none leaves: led by a group, read
    // over the line ends so too
    const bool group = first.kind != GscToken::String && first.type == stDelimiter && first.sym == QLatin1String("(");
    if ((!group && gettype(symtype) != stValue) || pos != first.end
        || (!group && first.kind != GscToken::Number && first.kind != GscToken::String))
        return false;
    auto chainsBelow = [&]() {
        // "1 +\r\nSELF.ROWCOUNT": over line ends, its chains read after the last one with their
        // dots, each dot leaving the value held there as the context
        GscSkip k;
        if (!gscParseSpanDotSkipExpr(u, sympos, &TGridCalc::keywordOf, this, k) || !k.ok || k.lists || k.rangeDepth > 0
            || k.lines != 0 || k.spanLines == 0 || k.dotFails >= 0 || nesting + k.nest + 2 > kNestLimit
            || k.endPos <= first.end)
            return false;
        bool dot = false;
        for (const GscSkipStep& st : k.steps) {
            if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own
                && st.kind != GscSkipStep::Dot)
                return false;
            dot = dot || st.kind == GscSkipStep::Dot;
        }
        if (!dot)
            return false;
        ownContext();
        resolved = nullptr;
        for (const GscSkipStep& st : k.steps) {
            switch (st.kind) {
            case GscSkipStep::Load: current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]); break;
            case GscSkipStep::Negate: current.value *= -1; break;
            case GscSkipStep::Dot:
                context = current;
                context.grid = grid;
                break;
            case GscSkipStep::Own: ownContext(); break;
            default: break;
            }
        }
        pos = k.endPos;
        line += k.spanLines;
        getsymbol();
        return true;
    };
    // "1 +\r\nSELF.CELLS(1, 2).TEXT": fails at the dot after the list, on the chain's line
    auto dotAfterListBelow = [&]() {
        const int lines = gscDotAfterListBelow(u, sympos, &TGridCalc::keywordOf, this, keywordStamp, kNestLimit - nesting);
        if (lines <= 0)
            return false;
        ownContext();
        resolved = nullptr;
        line += lines;
        error(QStringLiteral("'.' は数値ではありません"));
        return true;
    };
    // "'a' &\r\nc & t()": over line ends with lists in it, read as an assignment's skipped value
    // is, each list's arguments read and no call made
    auto listsOverLines = [&]() {
        GscSkip k;
        if (!gscParseSpanSkipExpr(u, sympos, &TGridCalc::keywordOf, this, k) || !k.ok || k.rangeDepth > 0
            || k.lines != 0 || k.spanLines == 0 || k.dotFails >= 0 || k.listFails >= 0 || k.openLines >= 0
            || nesting + std::max(k.nest, k.readerNest) + 2 > kNestLimit || k.endPos <= first.end)
            return false;
        for (const GscSkipStep& st : k.steps)
            if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own
                && st.kind != GscSkipStep::NextArg)
                return false;
        skippedStepsRead(k);
        skippedNamesClear(first.end, k.endPos);
        pos = k.endPos;
        line += k.spanLines;
        getsymbol();
        return true;
    };
    if (group)
        return listsOverLines();
    GscSkip k;
    if (!gscParseSkipExpr(u, sympos, &TGridCalc::keywordOf, this, k) || !k.ok || k.lists || k.rangeDepth > 0
        || k.lines != 0 || k.spanLines != 0 || nesting + k.nest + 2 > kNestLimit || k.endPos <= sympos)
        return chainsBelow() || dotAfterListBelow() || listsOverLines();
    for (const GscSkipStep& st : k.steps)
        if (st.kind != GscSkipStep::Load && st.kind != GscSkipStep::Negate && st.kind != GscSkipStep::Own)
            return false;
    for (const GscSkipStep& st : k.steps) {
        if (st.kind == GscSkipStep::Load)
            current = gscode::skippedLiteral(k.literals[std::size_t(st.lit)]);
        else if (st.kind == GscSkipStep::Negate)
            current.value *= -1;
    }
    skippedNamesClear(first.end, k.endPos);
    pos = k.endPos;
    getsymbol();
    return true;
}

bool TGridCalc::compiledHeldGroupOverLines()
{
    // "(\r\ni)", the list a value ending at a Sub taking none leaves, run as a statement: a
    // group going on over line ends whose value is a variable's own, its entry held with the
    // number computed; nothing before its last line end can fail (gscParseSpanExpr)
    if (skip || operandReady || lazyEnd || SDEBUG == 4 || sympos < 0 || sympos >= text.size())
        return false;
    GscUnit& u = unit();
    const GscToken& first = u.tokenAt(sympos);
    if (first.kind == GscToken::String || first.type != stDelimiter || first.sym != QLatin1String("(") || pos != first.end)
        return false;
    const std::shared_ptr<GscExpr> keep = parsedSlot(u.heldSpanExprs[sympos], keywordStamp, [&](GscExpr& y) {
        return gscParseSpanHeldExpr(u, sympos, &TGridCalc::keywordOf, this, y);
    });
    GscExpr& x = *keep;
    // the statement's expression a level deeper
    if (!x.ok || x.names.empty() || symtype != x.firstType || pos != x.firstEnd || nesting + 1 + x.nest > kNestLimit)
        return false;
    GscEntryBuffer buf(x.names.size());
    TSymbol** ents = buf.data();
    if (!bindNamesWithItems(x, ents))
        return false;
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        const TSymbol* e = ents[i];
        if (!e || e == &unboundEntry || e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
            || e->valtype == symCellInfo || e->valtype == symStrings || (e->valtype & symArray))
            return false;
    }
    GscDeeper nest(nesting);
    ownContext();
    resolved = ents[x.names.size() - 1];
    memberBase = nesting;
    line += x.spanLines;
    GscValue v = evalNode(x, x.root, ents, x.literals.data());
    leaveValue(x, x.root, ents, std::move(v));
    return true;
}

void TGridCalc::skippedNamesClear(int from, int end)
{
    GscUnit& u = unit();
    for (int p = from; p < end; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            break;
        if (t.kind == GscToken::Name && keywordOf(this, t) == 0) {
            ownContext();
            resolved = nullptr;
            break;
        }
    }
}

bool TGridCalc::emptyGroupThenClose()
{
    // "())": the inner expression reads the first ")" as an empty operand and the symbol after
    // it (over line ends) as the group's close; the value held stays as it is. Only where what
    // follows ends each expression (no operator goes on with it: a name, a literal, a comment);
    // a group left open fails at the symbol that should close it.
    GscUnit& u = unit();
    const int n = int(text.size());
    auto closes = [&](int at) {
        if (at >= n)
            return false;
        const GscToken& t = u.tokenAt(at);
        return t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")");
    };
    auto next = [&](int at) {
        while (at < n && u.tokenAt(at).kind == GscToken::LineEnd)
            at = u.tokenAt(at).end;
        return at;
    };
    auto operand = [&](int at) { return at >= n || endsAnOperand(u, text, at); };
    const int first = u.tokenAt(sympos).end;
    if (pos != first || !closes(first))
        return false;
    const int close = next(u.tokenAt(first).end);
    const bool closed = closes(close);
    // a range after the close is the next statement's symbol, read with its corners as the
    // reader reads the symbol after the group
    auto range = [&](int at) {
        return at < n && u.tokenAt(at).kind != GscToken::String && u.tokenAt(at).type == stDelimiter
            && u.tokenAt(at).sym == QLatin1String("$[");
    };
    if (!operand(closed ? next(u.tokenAt(close).end) : close) && !(closed && range(next(u.tokenAt(close).end)))) {
        return closed ? emptyGroupThenRest(close, 1) : emptyGroupThenRest(first, 2);
    }
    getsymbol(); // the first ")"
    if (nesting + 1 > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます")); // the inner expression
    getsymbol();
    if (!closed)
        error(QStringLiteral("')'がありません"));
    getsymbol();
    return true;
}

// "\r\n+ nope\r\n+ 1" in a rest read from `at` over line ends: the first name found nowhere, standing
// above the last line, and the line ends before it; null unless each other name is a plain
// variable and no range or comment is read. Nothing before it can fail: a division read before a
// line end leaves the rest to the reader.
static const GscToken* nowhereAboveLastLine(GscUnit& u, const GscExpr& x, TSymbol* const* ents, const TSymbol* nowhere,
                                            int at, int& lines)
{
    if (!x.ranges.empty() || !gscVariablesOrNowhere(x, ents, nowhere))
        return nullptr;
    const GscToken* first = nullptr;
    int n = 0;
    for (int p = at; p < x.endPos;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return nullptr;
        if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
            return nullptr; // a comment is read as an operand of its own
        if (t.kind == GscToken::LineEnd) {
            ++n;
        } else if (t.kind == GscToken::Name && !first) {
            for (std::size_t i = 0; i < x.names.size() && !first; ++i)
                if (x.names[i].folded == t.folded && ents[i] == nowhere) {
                    first = &t;
                    lines = n;
                }
        }
        p = gscode::readOnAfter(u, t);
    }
    return first && n == x.spanLines && lines < x.spanLines ? first : nullptr;
}

namespace {
// "(", "((" from p with nothing after them but line ends: how many, and the line ends
int opensToEnd(GscUnit& u, int n, int p, int& lines)
{
    int k = 0;
    while (p < n && u.tokenAt(p).end > p && u.tokenAt(p).kind == GscToken::Other && u.tokenAt(p).type == stDelimiter
           && u.tokenAt(p).sym == QLatin1String("(")) {
        ++k;
        p = u.tokenAt(p).end;
    }
    lines = 0;
    while (k > 0 && p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
        ++lines;
        p = u.tokenAt(p).end;
    }
    return p >= n ? k : 0;
}
} // namespace

// ") + not", ") * (" ending the text: the right operand after the ")" at `at` fails as it is
// read, before anything is computed, on the statement's line
void TGridCalc::heldRestFailsAtOnce(int at)
{
    GscUnit& u = unit();
    const int n = int(text.size());
    auto delimiter = [&](const GscToken& t, const char* d) {
        return t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(d);
    };
    const GscToken& close = u.tokenAt(at);
    if (!delimiter(close, ")") || close.end >= n)
        return;
    const GscToken& op = u.tokenAt(close.end);
    const bool logic = op.kind == GscToken::Name && (wordIs(op, "and") || wordIs(op, "or") || wordIs(op, "xor"));
    bool binary = logic || (op.kind == GscToken::Name && wordIs(op, "mod"));
    if (op.kind == GscToken::Other && op.type == stOperator && op.sym.size() == 1)
        binary = QStringLiteral("+-&*/\\^=<>").contains(op.sym.at(0));
    if (op.kind == GscToken::Slash) // a division, not a comment
        binary = op.end < n && text.at(op.end) != QLatin1Char('/');
    if (!binary || op.end >= n)
        return;
    const GscToken& right = u.tokenAt(op.end);
    int closeLines = 0;
    for (int p = pos; p < at;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            break;
        closeLines += t.kind == GscToken::LineEnd ? 1 : 0;
        p = t.end;
    }
    // "()\r\n) + not": the close stands lines below the symbol held, and fails on its own line
    auto onCloseLine = [&] { line += closeLines; };
    // and, or and xor read their right operand past a not
    if (!logic && right.kind == GscToken::Name && wordIs(right, "not")) {
        onCloseLine();
        error(QStringLiteral("式の構文エラー"));
    }
    if (delimiter(right, "(") && right.end >= n) {
        onCloseLine();
        error(QStringLiteral("')'がありません"));
    }
    // ") or not not": the second not stands where the first one's operand should
    if (logic && right.kind == GscToken::Name && wordIs(right, "not") && right.end < n
        && u.tokenAt(right.end).kind == GscToken::Name && wordIs(u.tokenAt(right.end), "not")) {
        onCloseLine();
        error(QStringLiteral("式の構文エラー"));
    }
    // ") + ((", ") + (" with nothing but line ends after it: each group's expression reads on
    // to the end, the innermost one deepest
    int lines = 0;
    if (const int k = opensToEnd(u, n, op.end, lines); k > 0 && nesting + k <= kNestLimit) {
        line += closeLines + lines;
        error(QStringLiteral("')'がありません"));
    }
    heldRestFailsPastOperand(at, closeLines);
}

// ") * 2 - (", ") / 0 + not", ") + nope * not": one operand and a second operator before the
// failing symbol. The operand is read first; the first operator is computed before the failure
// where it binds as tight as the second one (a division by zero fails first).
[[gnu::noinline]] void TGridCalc::heldRestFailsPastOperand(int at, int closeLines)
{
    GscUnit& u = unit();
    const int n = int(text.size());
    if (nesting + 2 > kNestLimit
        || !(current.type == symInteger || current.type == symDouble || current.type == symString))
        return;
    // the reader's levels: 4 * / \ ^ mod, 3 + - &, 2 = < > (one of them, never chained), 1 and
    // or xor, 0 none
    auto level = [&](int p) {
        if (p >= n)
            return 0;
        const GscToken& o = u.tokenAt(p);
        if (o.end <= p)
            return 0;
        if (o.kind == GscToken::Slash)
            return o.end < n && text.at(o.end) != QLatin1Char('/') ? 4 : 0;
        if (o.kind == GscToken::Name)
            return wordIs(o, "mod") ? 4 : wordIs(o, "and") || wordIs(o, "or") || wordIs(o, "xor") ? 1 : 0;
        if (o.kind != GscToken::Other || o.type != stOperator || o.sym.size() != 1)
            return 0;
        const QChar c = o.sym.at(0);
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('^'))
            return 4;
        if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('&'))
            return 3;
        return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') ? 2 : 0;
    };
    const int op1 = u.tokenAt(at).end;
    const int first = level(op1);
    if (first == 0)
        return;
    const int a = u.tokenAt(op1).end;
    if (a >= n)
        return;
    const GscToken& operand = u.tokenAt(a);
    if (operand.end <= a
        || !(operand.kind == GscToken::Number || operand.kind == GscToken::String
             || (operand.kind == GscToken::Name && keywordOf(this, operand) == 0)))
        return;
    const int op2 = operand.end;
    const int second = level(op2);
    // and, or and xor read their right operand past a not; a comparison ends its level
    if (second < 2 || (first == 2 && second == 2) || u.tokenAt(op2).end >= n)
        return;
    const GscToken& right = u.tokenAt(u.tokenAt(op2).end);
    const bool notThere = right.kind == GscToken::Name && wordIs(right, "not");
    int openLines = 0;
    const int opens = opensToEnd(u, n, u.tokenAt(op2).end, openLines);
    const bool openAtEnd = opens > 0 && nesting + opens <= kNestLimit;
    if (!notThere && !openAtEnd)
        return;
    // the held value, the operator and the operand, cut from the text
    // (the text before it kept, so positions stay the script's)
    GscUnit cut(text.left(operand.end));
    GscExpr x;
    if (!gscParseRestExpr(cut, at, &TGridCalc::keywordOf, this, x) || !x.ok || x.endPos != operand.end
        || x.spanLines != 0 || x.names.size() > 1)
        return;
    GscEntryBuffer buf(x.names.size());
    TSymbol** ents = buf.data();
    if (!bindNamesWithItems(x, ents) && !(x.chains.empty() && bindFoundNowhere(x, ents)))
        return;
    line += closeLines;
    std::vector<GscValue> lits = x.literals;
    lits[0].type = current.type;
    lits[0].value = current.value;
    lits[0].text = current.text;
    if (!x.names.empty()) {
        ownContext();
        resolved = ents[0];
    }
    memberBase = nesting;
    GscValue v = evalNode(x, x.root, ents, lits.data());
    if (first >= second)
        gscFresh(current, std::move(v));
    line += openAtEnd ? openLines : 0;
    error(notThere ? QStringLiteral("式の構文エラー") : QStringLiteral("')'がありません"));
}

namespace {
bool isHeldLiteral(const GscExpr& x, int i)
{
    const GscNode& n = x.nodes[std::size_t(i)];
    return n.op == GscNode::Lit && n.ref == 0;
}
} // namespace

// ") and // c": and, or or xor over the value held and the empty operand after it, nothing else
bool TGridCalc::heldWholeLogic(const GscExpr& x)
{
    if (x.root < 0)
        return false;
    const GscNode& r = x.nodes[std::size_t(x.root)];
    if (!((r.op == GscNode::And || r.op == GscNode::Or || r.op == GscNode::Xor) && r.again && isHeldLiteral(x, r.a)))
        return false;
    // ") and not": the not's operand the empty one too, the value held
    int b = r.b;
    while (b >= 0 && x.nodes[std::size_t(b)].op == GscNode::Not)
        b = x.nodes[std::size_t(b)].a;
    return b >= 0 && x.nodes[std::size_t(b)].op == GscNode::Again;
}

// an empty operand standing for the value held itself, or one whose left operand is not known
bool TGridCalc::againOnHeld(const GscExpr& x)
{
    for (std::size_t j = 0; j < x.nodes.size(); ++j) {
        if (x.nodes[j].op != GscNode::Again)
            continue;
        bool known = false;
        for (const GscNode& k : x.nodes) {
            if (!k.again || k.b < 0)
                continue;
            int i = k.b;
            while (i >= 0 && std::size_t(i) != j && x.nodes[std::size_t(i)].op >= GscNode::Neg
                   && x.nodes[std::size_t(i)].op <= GscNode::Not)
                i = x.nodes[std::size_t(i)].a;
            if (std::size_t(i) == j && !isHeldLiteral(x, k.a))
                known = true;
        }
        if (!known)
            return true;
    }
    return false;
}

// ") +" ending the text over a sheet or a range held: the empty operand stands for the value held
// itself, so the operation reads it twice; none of logic, whose reading sets its number alone
bool TGridCalc::againOnHeldItself(const GscExpr& x)
{
    if (x.root < 0)
        return false;
    const GscNode& r = x.nodes[std::size_t(x.root)];
    const bool divides = r.op == GscNode::Div || r.op == GscNode::IDiv || r.op == GscNode::Mod;
    if (!r.again || !(gscPlainBinary(r.op) || divides) || r.op == GscNode::And || r.op == GscNode::Or
        || r.op == GscNode::Xor || !isHeldLiteral(x, r.a) || r.b < 0 || x.nodes[std::size_t(r.b)].op != GscNode::Again)
        return false;
    int agains = 0;
    for (const GscNode& k : x.nodes)
        agains += k.op == GscNode::Again;
    return agains == 1;
}

// "() + ((((…" after a value: the open group's inner expression reads the ")" at at as an empty
// operand, then the operator's right operand opens more groups in a row on the line than the
// room left below the limit; the first past it fails before anything is read or computed
bool TGridCalc::groupsPastAfterEmpty(int at, int deeper)
{
    GscUnit& u = unit();
    const int n = int(text.size());
    const GscToken& close = u.tokenAt(at);
    if (close.end <= at || close.end >= n)
        return false;
    const GscToken& op = u.tokenAt(close.end);
    if (op.end <= close.end || op.kind == GscToken::Slash || op.kind == GscToken::String)
        return false;
    const bool word = op.kind == GscToken::Name && (wordIs(op, "and") || wordIs(op, "or") || wordIs(op, "xor")
                                                    || wordIs(op, "mod"));
    if (!word && !(op.kind == GscToken::Other && op.type == stOperator))
        return false;
    int from = op.end;
    // "<>", "<=", ">=": the reader takes the second symbol as part of the comparison
    if (!word && (op.sym == QLatin1String("<") || op.sym == QLatin1String(">")) && from < n) {
        const GscToken& second = u.tokenAt(from);
        if (second.end > from && second.kind == GscToken::Other && second.type == stOperator
            && (second.sym == QLatin1String("=") || (op.sym == QLatin1String("<") && second.sym == QLatin1String(">"))))
            from = second.end;
    }
    const int room = kNestLimit - nesting - deeper - 1; // the inner expression, then each group one deeper
    return room >= 0 && gscOpensPast(u, from, room, n);
}

// ") + $[1]\r\n- 1": the rest's first range failing its count (or "$[]" its type) on the close's
// own line fails there once read, whatever follows; before it only literals, ranges of two or
// four literal corners and operators that cannot fail (no name, no division, no group).
[[gnu::noinline]] void TGridCalc::heldRestRangeFails(int at)
{
    if (LOGLEVEL & DM_CALC)
        return; // the reader logs each range it reads
    GscUnit& u = unit();
    const int n = int(text.size());
    auto delim = [](const GscToken& t, const char* s) {
        return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(s);
    };
    auto plainOp = [](const GscToken& t) {
        return t.kind != GscToken::String && t.type == stOperator && t.sym.size() == 1
            && (t.sym[0] == QLatin1Char('+') || t.sym[0] == QLatin1Char('-') || t.sym[0] == QLatin1Char('*')
                || t.sym[0] == QLatin1Char('&'));
    };
    auto literal = [](const GscToken& t) { return t.kind == GscToken::Number || t.kind == GscToken::String; };
    // a name found nowhere, read where an operand stands: it fails as it is read, nothing before
    // it able to fail (a list or a member after it never read)
    auto nowhere = [&](const GscToken& t) {
        if (!(current.type == symInteger || current.type == symDouble || current.type == symString || current.type == symRange)
            || t.kind != GscToken::Name || t.type != stName || keywordOf(this, t) != 0 || getvarFolded(t.sym, t.folded, -1))
            return;
        undefinedName(t.sym);
    };
    // an operator, then an operand; in a range: its first corner (or "]"), a corner, "," or "]" after one
    enum { Op, Operand, First, Corner, After } state = Op;
    int corners = 0;
    for (int p = u.tokenAt(at).end; p < n; p = u.tokenAt(p).end) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd)
            return;
        switch (state) {
        case Op:
            if (!plainOp(t))
                return;
            state = Operand;
            break;
        case Operand:
            if (literal(t)) {
                state = Op;
            } else if (delim(t, "$[")) {
                state = First;
                corners = 0;
            } else {
                nowhere(t);
                return;
            }
            break;
        case First:
            if (delim(t, "]"))
                error(QStringLiteral("エラー：型が合いません"));
            [[fallthrough]];
        case Corner:
            if (!literal(t)) {
                nowhere(t);
                return;
            }
            ++corners;
            state = After;
            break;
        case After:
            if (delim(t, ",")) {
                state = Corner;
            } else if (delim(t, "]")) {
                if (corners != 2 && corners != 4)
                    error(QStringLiteral("エラー：引数の個数が合いません"));
                state = Op;
            } else {
                return;
            }
            break;
        }
    }
}

// The expression going on from the value held, as from a literal of that value, over line ends
// as the reader reads a value continued on later lines. shape: 0 ") + 1", the ")" read as an
// empty operand; 1 "()) + 1", the group's value; 2 "() + 1", the inner expression going on from
// the first ")" as ") + 1" does, then the group must close (taken where it closes with nothing
// going on after it, or where it is left open). at: the symbol the rest starts from.
bool TGridCalc::emptyGroupThenRest(int at, int shape)
{
    // one deeper the group's expression would fail first: the reader's
    if (shape != 2 && nesting + 1 <= kNestLimit)
        heldRestFailsAtOnce(at);
    // held by a Variant with no text (a Sub left by exit, "and" over one) or by nothing yet (the
    // script's first statement): its number as the reader reads it, no text
    const bool emptyVariant = (current.type == symVariant || current.type == 0) && current.text.isEmpty()
                              && current.owner == nullptr && current.object == nullptr;
    // a sheet or a range: its number and its text, as any operand not a number nor a text
    const bool sheetOrRange = current.type == symGrid || current.type == symRange;
    if (current.type != symInteger && current.type != symDouble && current.type != symString && !emptyVariant
        && !sheetOrRange)
        return false;
    if (shape == 2 && groupsPastAfterEmpty(at))
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    GscUnit& u = unit();
    std::shared_ptr<GscExpr>& slot = parsedSlot(u.restExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseRestExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    // ") + $[i, 2]", "()) & $[1, 1]": ranges in the rest; ") +" ending the text
    const std::shared_ptr<GscExpr> keep = slot->ok ? slot
        : parsedSlot(u.restRangeExprs[at], keywordStamp, [&](GscExpr& x) {
              return gscParseRestRangeExpr(u, at, &TGridCalc::keywordOf, this, x)
                     || gscParseRestEndExpr(u, at, &TGridCalc::keywordOf, this, x)
                     || gscParseRestRangeBelowExpr(u, at, &TGridCalc::keywordOf, this, x)
                     || gscParseRestDivExpr(u, at, &TGridCalc::keywordOf, this, x);
          });
    // divisions before the rest's line ends are taken after a group's close alone
    const bool taken = keep->ok && (keep->divBack.empty() || shape != 2);
    if (!taken && shape == 0)
        heldRestRangeFails(at);
    if (!taken && shape != 2)
        return heldRestWithCalls(at, shape) || heldRestWithChains(at, shape);
    if (!taken)
        return false;
    GscExpr& x = *keep;
    // a comment or the text's end read as an operand ("and // c") leaves the value held itself, a
    // sheet or a range whole: and, or and xor over it set its number alone, as the reader's do
    const bool heldWhole = sheetOrRange && shape != 2 && heldWholeLogic(x);
    if (sheetOrRange && !heldWhole && againOnHeld(x) && !(shape != 2 && againOnHeldItself(x)))
        return false;
    const bool open = shape == 2;
    bool goesOn = false;
    // an open group's inner expression stands one deeper than the statement's; its deepest group
    // as deep as the reader's, which fails past the limit
    if (!x.ok || nesting + (open ? 0 : -1) + x.nest > kNestLimit)
        return false;
    if (open) {
        const int n = int(text.size());
        int close = x.endPos;
        while (close < n && u.tokenAt(close).kind == GscToken::LineEnd)
            close = u.tokenAt(close).end;
        const bool closes = close < n && u.tokenAt(close).kind == GscToken::Other
                            && u.tokenAt(close).type == stDelimiter && u.tokenAt(close).sym == QLatin1String(")");
        // the statement's expression goes on from the group: read on by the reader, its value
        // the operand held
        goesOn = closes && !endsAnOperand(u, text, u.tokenAt(close).end);
    }
    GscEntryBuffer buf(x.names.size());
    TSymbol** ents = buf.data();
    // a name found nowhere is said to be undefined where it is read, after what is read before it
    int aboveLines = 0;
    const GscToken* above = nullptr;
    if (!bindNamesWithItems(x, ents)
        && !(x.chains.empty() && x.divBack.empty() && bindFoundNowhere(x, ents)
             && (x.spanLines == 0 || gscNowhereOnLastLine(u, x, ents, &unboundEntry, at, x.spanLines)
                 || (above = nowhereAboveLastLine(u, x, ents, &unboundEntry, at, aboveLines))))) {
        // ") & $[1, nope]\r\n& 1": taken, a name found nowhere on the close's line still fails
        // there as it is read, nothing before it able to fail
        if (shape == 0)
            heldRestRangeFails(at);
        return false;
    }
    std::optional<GscDeeper> inner;
    if (open)
        inner.emplace(nesting);
    if (shape != 0)
        getsymbol(); // the first ")", an empty operand
    if (shape == 1)
        getsymbol(); // the group's close, the operand held
    if (above) {
        line += aboveLines;
        undefinedName(above->sym);
    }
    std::vector<GscValue> lits = x.literals;
    lits[0].type = current.type;
    lits[0].value = current.value;
    lits[0].text = current.text;
    if (!x.names.empty()) {
        // each name read leaves the reader in the script's own context, on the entry found
        ownContext();
        resolved = ents[x.names.size() - 1];
    }
    memberBase = nesting;
    line += x.spanLines; // nothing read before its last line end can fail (gscParseSpanExpr)
    GscValue v = evalNode(x, x.root, ents, lits.data());
    if (heldWhole)
        current.value = v.value;
    else
        gscFresh(current, std::move(v));
    if (open) {
        if (!(symtype == stDelimiter && symChar(')')))
            error(QStringLiteral("')'がありません"));
        if (goesOn) {
            // at the statement's expression's level, which the reader's expression counts itself
            inner.reset();
            --nesting;
            struct Nest {
                int& n;
                ~Nest() { ++n; }
            } nest{nesting};
            operandReady = true;
            expression();
            return true;
        }
        getsymbol();
    }
    return true;
}

// where the operand after the operator at first starts, "<>", "<=" and ">=" one comparison;
// -1 where no operator stands there
static int afterOperator(GscUnit& u, int n, int first)
{
    if (first >= n)
        return -1;
    const GscToken& op = u.tokenAt(first);
    if (op.end <= first || op.kind == GscToken::String || op.kind == GscToken::LineEnd)
        return -1;
    const bool word = op.kind == GscToken::Name && (wordIs(op, "and") || wordIs(op, "or") || wordIs(op, "xor") || wordIs(op, "mod"));
    if (!word && !(op.kind == GscToken::Other && op.type == stOperator) && op.kind != GscToken::Slash)
        return -1;
    int p = op.end;
    if (!word && (op.sym == QLatin1String("<") || op.sym == QLatin1String(">")) && p < n) {
        const GscToken& second = u.tokenAt(p);
        if (second.end > p && second.kind == GscToken::Other && second.type == stOperator
            && (second.sym == QLatin1String("=") || (op.sym == QLatin1String("<") && second.sym == QLatin1String(">"))))
            p = second.end;
    }
    return p;
}

// From p on, the reader opens a group or a list past the limit before computing anything: only
// signs, groups and lists opening, the callees' names and literals each ending an argument stand
// before it. open: the groups open at p.
static bool groupPastBeforeAnything(GscUnit& u, int n, int nesting, int p, int open,
                                    TSymbolType (*keyword)(void*, const GscToken&), void* calc)
{
    auto delim = [](const GscToken& t, const char* d) {
        return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(d);
    };
    auto sign = [&](const GscToken& t) {
        return (t.kind == GscToken::Other && t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+")))
            || (t.kind == GscToken::Name && wordIs(t, "not"));
    };
    while (p < n) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd)
            return false;
        if (delim(t, "(")) {
            if (nesting + ++open > kNestLimit)
                return true;
            p = t.end;
            continue;
        }
        if (sign(t)) {
            p = t.end;
            continue;
        }
        if (t.end >= n)
            return false;
        const GscToken& next = u.tokenAt(t.end);
        if ((t.kind == GscToken::Number || t.kind == GscToken::String) && delim(next, ",")) {
            p = next.end;
            continue;
        }
        if (t.kind == GscToken::Name && keyword(calc, t) == 0 && delim(next, "(")) {
            p = t.end;
            continue;
        }
        return false;
    }
    return false;
}

// ") + h(2)", "()) * h(2)": the rest after the ")" calls, on its own line, as the reader's
// expression calls from the value held. A Sub taking none ends the expression at its "(": taken
// last with its lists ending the line, any other the reader's; so is a file read in the rest,
// which may return or end.
bool TGridCalc::heldRestWithCalls(int at, int shape)
{
    if (!(current.type == symInteger || current.type == symDouble || current.type == symString) || lazyEnd)
        return false;
    GscUnit& u = unit();
    const std::shared_ptr<GscExpr> keep = parsedSlot(u.restCallExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseRestCallExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    GscExpr& x = *keep;
    if (!x.ok || x.calls.empty() || x.spanLines != 0 || x.emptyName >= 0 || x.indexedCall >= 0 || x.listRest
        || readsFileHere(x))
        return false;
    const bool deep = nesting - 1 + x.nest > kNestLimit;
    // The rest read from the value held: past the ")" and the group's close (shape 1), the value
    // held its first literal, the calls read as the rest's own until it is left.
    struct HeldCalls {
        TGridCalc& c;
        std::vector<GscValue> lits;
        gscode::FlagFor among;
        HeldCalls(TGridCalc& calc, const GscExpr& x, int shape)
            : c(calc), lits(held(calc, x, shape)), among(calc.chainsInCalls)
        {
            c.exprBase = c.nesting - 1; // the statement's expression is counted already
            c.depthShift = 0;
            c.leadShift = false;
            c.callsRead = true;
        }
        static std::vector<GscValue> held(TGridCalc& c, const GscExpr& x, int shape)
        {
            if (shape == 1) {
                c.getsymbol(); // the first ")", an empty operand
                c.getsymbol(); // the group's close, the operand held
            }
            std::vector<GscValue> lits = x.literals;
            lits[0].type = c.current.type;
            lits[0].value = c.current.value;
            lits[0].text = c.current.text;
            return lits;
        }
        // the whole value computed and left as the reader leaves it, its last name resolved
        void leave(GscExpr& x, TSymbol** ents)
        {
            GscValue v = c.evalNode(x, x.root, ents, lits.data());
            c.callsRead = false;
            if (const int ln = gscode::lastNameNode(x); ln >= 0) {
                const GscNode& n = x.nodes[std::size_t(ln)];
                c.resolved = n.op == GscNode::Var ? ents[n.ref] : ents[x.names.size() + std::size_t(n.ref)];
            }
            c.leaveValue(x, x.root, ents, std::move(v));
        }
    };
    // ") + h(1) * g()": the rest's last operand a Sub taking none whose lists end the line. The
    // reader calls it by its name and its "(" ends the expression, the lists read as a statement
    // of their own; false where anything else stands in it. Out of line: its frame stays off
    // the calls' own.
    struct TakingNone {
        [[gnu::noinline]] static bool run(TGridCalc& c, int at, int shape)
        {
            GscUnit& u = c.unit();
            const std::shared_ptr<GscExpr> keep = parsedSlot(u.restNoneExprs[at], c.keywordStamp, [&](GscExpr& y) {
                return gscParseRestNoneExpr(u, at, &TGridCalc::keywordOf, &c, y);
            });
            GscExpr& x = *keep;
            if (!x.ok || c.readsFileHere(x) || c.nesting - 1 + x.nest > kNestLimit)
                return false;
            GscEntryBuffer buf(x.names.size() + x.calls.size());
            TSymbol** ents = buf.data();
            // a name found nowhere is said to be undefined where it is read, after the calls before it
            if ((!c.bindNamesWithItems(x, ents) && !c.bindRestCallNowhere(x, ents))
                || !c.bindCalls(x, ents + x.names.size(), true) || c.inportLead)
                return false;
            const TSymbol* none = ents[std::size_t(x.emptyName)];
            if (none == &c.unboundEntry || none->type != symFunction || none->text.isEmpty())
                return false;
            for (std::size_t i = 0; i < x.names.size(); ++i)
                if (int(i) != x.emptyName && ents[i] != &c.unboundEntry
                    && (ents[i]->type != symVariable || c.gridProps.contains(ents[i])))
                    return false;
            for (std::size_t i = 0; i < x.calls.size(); ++i) {
                const TSymbol* e = ents[x.names.size() + i];
                if (e == &c.unboundEntry)
                    continue;
                if ((e->type == symFunction && !e->text.isEmpty() && c.subDeclOf(*e)->params.size() <= 1)
                    || (e->type != symFunction && e->type != symVariable))
                    return false;
            }
            HeldCalls held(c, x, shape);
            held.leave(x, ents);
            // a value of a class read the lists: the expression goes on with the operator after them
            if (x.listsBeforeOp)
                c.classListGoesOn(x, at);
            return true;
        }
    };
    // ") + h(1) + h(((…", ") / 0 + h(((…" past the limit: the operands before the last one down
    // the value's right-hand spine computed in turn, a call made or a division by zero failing
    // there, then the last one's group past the limit, nothing computed in it before that. Out
    // of line: its frame stays off the calls' own.
    struct ComputedBeforePast {
        [[gnu::noinline]] static bool run(TGridCalc& c, GscExpr& x, TSymbol** ents, int at, int shape)
        {
            GscUnit& u = c.unit();
            const int n = int(c.text.size());
            for (int p = c.pos; p < at;) {
                const GscToken& t = u.tokenAt(p);
                if (t.end <= p || t.kind == GscToken::LineEnd)
                    return false;
                p = t.end;
            }
            std::vector<int> lefts;
            for (int node = x.root; node >= 0 && gscSpineOp(x.nodes[std::size_t(node)].op);) {
                lefts.push_back(x.nodes[std::size_t(node)].a);
                node = x.nodes[std::size_t(node)].b;
            }
            if (lefts.empty())
                return false;
            const GscNode& last = x.nodes[std::size_t(lefts.back())];
            const int opAt = last.op == GscNode::Lit && last.ref == 0 ? u.tokenAt(at).end : gscNodeEnd(u, x, lefts.back());
            if (opAt < 0 || opAt >= x.endPos || u.tokenAt(opAt).type != stOperator)
                return false;
            // the groups and lists the left operands open stay inside the limit
            int open = 0;
            for (int p = u.tokenAt(at).end; p < opAt;) {
                const GscToken& t = u.tokenAt(p);
                if (t.end <= p || t.kind == GscToken::LineEnd)
                    return false;
                if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
                    if (c.nesting + ++open > kNestLimit)
                        return false;
                } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")) {
                    --open;
                }
                p = t.end;
            }
            const int from = afterOperator(u, n, opAt);
            if (open < 0 || from < 0
                || !groupPastBeforeAnything(u, n, c.nesting, from, open, &TGridCalc::keywordOf, &c))
                return false;
            HeldCalls held(c, x, shape);
            for (const int left : lefts)
                c.evalNode(x, left, ents, held.lits.data());
            c.callsRead = false;
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
    };
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    const OwnReading own(*this);
    gscode::FlagFor noInportFirst(inportFirst, false);
    gscode::PointerFor<const GscCall> keepLead(inportLead, nullptr);
    // a call found nowhere is said to be so where it stands, before its arguments are read
    if (!bindNamesWithItems(x, ents) && !bindRestCallNowhere(x, ents))
        return false;
    if (!bindCalls(x, ents + x.names.size(), true))
        return x.emptyList && !deep && !inportLead && TakingNone::run(*this, at, shape);
    if (inportLead)
        return false;
    for (std::size_t i = 0; i < x.names.size(); ++i)
        if (ents[i] != &unboundEntry && (ents[i]->type != symVariable || gridProps.contains(ents[i])))
            return false;
    for (std::size_t i = 0; i < x.calls.size(); ++i) {
        const TSymbol* e = ents[x.names.size() + i];
        if (e == &unboundEntry)
            continue;
        if (e->type == symFunction && !e->text.isEmpty() && subDeclOf(*e)->params.size() <= 1)
            return false;
        if (e->type != symFunction && e->type != symVariable)
            return false;
    }
    if (!bindChains(x))
        return false;
    if (deep) {
        // a callee found nowhere is said to be so before its list is read, a variable's list is its own
        for (std::size_t i = 0; i < x.calls.size(); ++i)
            if (ents[x.names.size() + i] == &unboundEntry || ents[x.names.size() + i]->type != symFunction)
                return false;
        return heldRestCallsPast(at) || ComputedBeforePast::run(*this, x, ents, at, shape);
    }
    HeldCalls(*this, x, shape).leave(x, ents);
    return true;
}

// ") + g.CELL(1, i)", "()) & g.NAME": the rest after the ")" reads chains on its own line, each
// member found beforehand as the reader's expression finds it from the value held. Near the
// nesting limit the reader counts the chain's lists itself.
bool TGridCalc::heldRestWithChains(int at, int shape)
{
    if (!(current.type == symInteger || current.type == symDouble || current.type == symString) || lazyEnd)
        return false;
    GscUnit& u = unit();
    const std::shared_ptr<GscExpr> keep = parsedSlot(u.restChainExprs[at], keywordStamp, [&](GscExpr& x) {
        return gscParseRestChainExpr(u, at, &TGridCalc::keywordOf, this, x);
    });
    GscExpr& x = *keep;
    if (!x.ok || x.chains.empty() || !x.calls.empty() || !x.bare.empty() || x.spanLines != 0 || x.emptyName >= 0
        || x.indexedCall >= 0 || x.listRest || x.emptyList || nesting + x.nest + 2 > kNestLimit)
        return false;
    GscEntryBuffer buf(x.names.size());
    TSymbol** entries = buf.data();
    if (!bindChains(x) || !bindNamesWithItems(x, entries))
        return false;
    for (std::size_t i = 0; i < x.names.size(); ++i)
        if (entries[i]->type != symVariable || gridProps.contains(entries[i]))
            return false;
    if (shape == 1) {
        getsymbol(); // the first ")", an empty operand
        getsymbol(); // the group's close, the operand held
    }
    std::vector<GscValue> lits = x.literals;
    lits[0].type = current.type;
    lits[0].value = current.value;
    lits[0].text = current.text;
    if (!x.names.empty()) {
        ownContext();
        resolved = entries[x.names.size() - 1];
    }
    memberBase = nesting;
    GscValue v = evalNode(x, x.root, entries, lits.data());
    lastNameRead(x, entries);
    holdValue(x, x.root, entries, std::move(v));
    return true;
}

// ") + h(nope)": the rest's names variables or found nowhere, one found nowhere said to be
// undefined where it is read, after the calls before it are made
[[gnu::noinline]] bool TGridCalc::bindRestCallNowhere(GscExpr& x, TSymbol** entries)
{
    gscode::FlagFor items(bareItems, true); // an item read alone is its entry's value
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        GscName& nm = x.names[i];
        TSymbol* e = bindName(nm);
        if (!e && !x.bare.empty())
            e = bindBare(x, i);
        if (!e) {
            if (getvarFolded(nm.name, nm.folded, -1) || listAfterBare(x, i))
                return false;
            e = &unboundEntry;
        }
        entries[i] = e;
    }
    return true;
}

// ") + h(((…", ") * k(1, ((((…" past the limit: the reader fails at the first group or list
// it opens past it, on the statement's line. Taken where nothing before that is computed.
[[gnu::noinline]] bool TGridCalc::heldRestCallsPast(int at)
{
    GscUnit& u = unit();
    const int n = int(text.size());
    for (int p = pos; p < at;) {
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p || t.kind == GscToken::LineEnd)
            return false;
        p = t.end;
    }
    const int p = afterOperator(u, n, u.tokenAt(at).end);
    if (p < 0)
        return false;
    if (groupPastBeforeAnything(u, n, nesting, p, 0, &TGridCalc::keywordOf, this))
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    return false;
}

bool TGridCalc::compiledCallTarget(const std::shared_ptr<GscExpr>& keep, std::size_t lead)
{
    // "call(…) = value": the call is made, the value computed, and the call's entry refuses to
    // take it, as the reader refuses it
    GscExpr& x = *keep;
    GscUnit& u = unit();
    const GscToken& eq = u.tokenAt(x.calls[lead].end);
    if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= text.size()
        || u.tokenAt(eq.end).kind == GscToken::LineEnd)
        return false;
    const std::shared_ptr<GscExpr> rkeep = callExprFrom(eq.end); // a call meanwhile may read the text anew
    GscExpr& r = *rkeep;
    if (!r.ok || nesting + std::max(x.nest, r.nest) > kNestLimit)
        return false;
    int leadNode = -1;
    for (std::size_t i = 0; i < x.nodes.size() && leadNode < 0; ++i)
        if (x.nodes[i].op == GscNode::Call && std::size_t(x.nodes[i].ref) == lead)
            leadNode = int(i);
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    auto bindTarget = [&] {
        if (bindNamesWithItems(x, ents))
            return true;
        // the names past the "=" are the value's, bound with it and never read from here: only
        // the call's own must be found
        std::vector<int> own;
        gscNodeNames(x, leadNode, own);
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            if (std::find(own.begin(), own.end(), int(i)) == own.end()) {
                ents[i] = &unboundEntry;
                continue;
            }
            TSymbol* e = bindName(x.names[i]);
            if (!e && !x.bare.empty())
                e = bindBare(x, i);
            if (!e || e->valtype == symItem)
                return false;
            ents[i] = e;
        }
        return true;
    };
    if (leadNode < 0 || !x.chains.empty() || !bindTarget() || !bindCalls(x, ents + x.names.size()))
        return false;
    // a built-in or a Sub: an element, a record or a list taken by the entry is the reader's
    TSymbol* const target = ents[x.names.size() + lead];
    const TSymbolType T = target->valtype;
    if (target->type != symFunction || T == symCellInfo || T == symStrings || T == symItem)
        return false;
    GscEntryBuffer rbuf(r.names.size() + r.calls.size());
    TSymbol** rents = rbuf.data();
    // a name of the value found nowhere is said to be undefined where it is read, after the call
    if ((!bindNamesWithItems(r, rents) && !(r.chains.empty() && r.spanLines == 0 && bindFoundNowhere(r, rents)))
        || !bindCalls(r, rents + r.names.size()) || !bindChains(r))
        return false;
    gscode::FlagFor among(chainsInCalls); // chains computed among calls
    // the call read as the statement reads its first name
    exprBase = nesting;
    depthShift = 0;
    leadShift = true;
    callsRead = true;
    callNode(x, leadNode, ents, x.literals.data());
    leadShift = false;
    const TSymbol ctx = context;
    // then the value, as an expression of its own
    exprBase = nesting;
    depthShift = 0;
    callsRead = true;
    GscValue v = evalNode(r, r.root, rents, r.literals.data());
    callsRead = false;
    if (const int ln = lastNameNode(r); ln >= 0) {
        const GscNode& n = r.nodes[std::size_t(ln)];
        resolved = n.op == GscNode::Var ? rents[n.ref] : rents[r.names.size() + std::size_t(n.ref)];
    }
    leaveValue(r, r.root, rents, std::move(v));
    context = ctx;
    current.name = target->name;
    savesym(target);
    return true;
}

// ---------------------------------------------------------------- a list after a call's value

GscValue TGridCalc::indexedCallNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits)
{
    const GscNode& n = x.nodes[std::size_t(node)];
    const GscCall& cl = x.calls[std::size_t(n.ref)];
    if (cl.emptyArgOf >= 0)
        return emptyArgNode(x, node, entries, lits); // never the indexed call nor a listed one
    // where the reader reads the call's name: as a statement's first operand, one less deep
    const bool lead = cl.lead && leadShift;
    const int at = exprBase + cl.depth + (lead ? -1 : depthShift);
    GscValue v = callNode(x, node, entries, lits);
    if (current.owner && !current.owner->classname.isEmpty()) {
        // the value's class member takes the list, read by the reader from the call's ")" on
        pos = cl.end;
        symbol = QStringLiteral(")");
        symtype = stDelimiter;
        sympos = cl.end - 1;
        if (cl.listed && cl.linesAfter) [[unlikely]] {
            // an argument's list read on its call's line, the reader crossing the line ends after
            // it; the value goes on on its last line
            const int last = line;
            line -= cl.linesAfter;
            v = classListRead(cl.name.name, at);
            line = last;
        } else {
            v = classListRead(cl.name.name, at);
        }
    } else if (cl.listed) {
        line -= cl.linesAfter; // the argument ends on its call's line
        // an argument's reading ends at the list's "(": a division the value is the divisor of
        // is made, then the "(" is found where the argument list's ")" should stand
        if (cl.divides != GscNode::Lit) {
            GscValue R = v;
            if (cl.negated)
                R.value *= -1;
            if (gscZeroDivisor(cl.divides, R))
                divideByZero(x, node, entries, R);
        }
        const TSymbol* in = cl.argOf >= 0 ? entries[x.names.size() + std::size_t(cl.argOf)] : nullptr;
        if (in && in->type == symFunction)
            error(l("%s：関数呼び出しに')'がありません", in->name));
        error(QStringLiteral(")がありません")); // an element's index
    } else {
        pos = cl.end; // the expression ends before the list
    }
    callsRead = true; // the next name is read in the script's own context
    if (n.readsEnd && !pureEval)
        readSymbolAfter(x, node, entries, v);
    return v;
}

GscValue TGridCalc::emptyArgNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits)
{
    const GscNode& n = x.nodes[std::size_t(node)];
    const GscCall& cl = x.calls[std::size_t(n.ref)];
    const bool lead = cl.lead && leadShift;
    const int at = exprBase + cl.depth + (lead ? -1 : depthShift);
    GscValue r = callNode(x, node, entries, lits);
    if ((!current.owner || current.owner->classname.isEmpty()) && cl.emptyArgLast) {
        // the argument ends at the "(": its operators are computed with the value first
        emptyArgOpen = &x.calls[std::size_t(cl.emptyArgOf)];
        return r;
    }
    if ((!current.owner || current.owner->classname.isEmpty()) && (cl.emptyArgGroup || cl.emptyArgCorner > 0)
        && cl.emptyArgDivides != GscNode::Lit) {
        GscValue R = r;
        if (cl.emptyArgNegated)
            R.value *= -1;
        if (gscZeroDivisor(cl.emptyArgDivides, R))
            divideByZero(x, node, entries, R);
    }
    if ((!current.owner || current.owner->classname.isEmpty()) && cl.emptyArgGroup)
        error(QStringLiteral("')'がありません")); // the group's
    if ((!current.owner || current.owner->classname.isEmpty()) && cl.emptyArgCorner > 0)
        error(cl.emptyArgCorner == 2 || cl.emptyArgCorner == 4 ? QStringLiteral("エラー：']'がありません")
                                                                : QStringLiteral("エラー：引数の個数が合いません"));
    if (!current.owner || current.owner->classname.isEmpty())
        error(l("%s：関数呼び出しに')'がありません", entries[x.names.size() + std::size_t(cl.emptyArgOf)]->name));
    // a value of a class: its class member takes the "()", read from the name's end on
    const int open = emptyListOpen(text, cl.end);
    const int nameEnd = open >= 0 ? open : cl.end - 2;
    pos = nameEnd;
    symbol = cl.name.name;
    symtype = stName;
    sympos = nameEnd - int(cl.name.name.size());
    r = classListRead(cl.name.name, at);
    callsRead = true; // the next name is read in the script's own context
    // ending the value in a group, the groups' ")" are read before the symbol after it
    if (n.readsEnd && !pureEval && cl.emptyArgGroup)
        readExprEnd(x, node, entries, r);
    else if (n.readsEnd && !pureEval)
        readSymbolAfter(x, node, entries, r);
    return r;
}

bool TGridCalc::emptyListNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits, GscValue& r)
{
    const GscNode& n = x.nodes[std::size_t(node)];
    const GscCall& cl = x.bare[std::size_t(n.ref)];
    const bool lead = cl.lead && leadShift;
    const int at = exprBase + cl.depth + (lead ? -1 : depthShift);
    r = callEntry(x, cl, entries[n.ref], entries, lits);
    if (!current.owner || current.owner->classname.isEmpty())
        return false; // the expression ends at the "("
    // a value of a class: its class member takes the lists, read from the name's end on
    pos = cl.end;
    symbol = cl.name.name;
    symtype = stName;
    sympos = cl.end - int(cl.name.name.size());
    r = classListRead(cl.name.name, at);
    callsRead = true; // the next name is read in the script's own context
    if (x.listsTighter && n.readsEnd && !pureEval) {
        tighterAfterClassList(at, r, x.tighterBelow);
        return true;
    }
    if (n.readsEnd && !pureEval)
        readSymbolAfter(x, node, entries, r);
    return true;
}

void TGridCalc::tighterAfterClassList(int at, GscValue& r, int below)
{
    // the operand read, the reader's levels binding tighter than the operator above the name go
    // on from it at the name's level: the multiplying one below an adding operator (3), the
    // adding one below a comparison (2), a comparison's after the adding one's below a logic
    // operator (1)
    const int keep = nesting;
    nesting = at;
    try {
        operandReady = true;
        if (below == 1)
            compare();
        else if (below == 2)
            addsub();
        else
            muldiv();
    } catch (...) {
        nesting = keep;
        throw;
    }
    nesting = keep;
    r = GscValue();
    r.type = current.type;
    r.value = current.value;
    if (!current.text.isNull())
        r.text = current.text;
}

// The class member of the value held reads the lists after it, at the call's level; the value
// it leaves is the expression's.
GscValue TGridCalc::classListRead(const QString& called, int at)
{
    struct Keep {
        TGridCalc& c;
        int nesting;
        bool lazy, chains;
        ~Keep()
        {
            c.nesting = nesting;
            c.lazyEnd = lazy;
            c.chainsInCalls = chains;
        }
    } keep{*this, nesting, lazyEnd, chainsInCalls};
    nesting = at;
    lazyEnd = false;
    chainsInCalls = false;
    leadShift = false;
    classList(called);
    GscValue v;
    v.type = current.type;
    v.value = current.value;
    if (!current.text.isNull())
        v.text = current.text;
    return v;
}

void TGridCalc::classList(const QString& called)
{
    // what the reader's name reading does once a value is followed by "(": the value's class
    // member of the class's own name is read as the next name, with the value as its context
    TSymbol* found = nullptr;
    symbol = current.owner->classname;
    context = current;
    for (;;) {
        found = readMember();
        if (!found)
            error(l("エラー：%s は未定義です", called)); // the name the reading started from
        if (nextchr() == QLatin1Char('(') && current.owner && !current.owner->classname.isEmpty()) {
            symbol = current.owner->classname;
            context = current;
            continue;
        }
        break;
    }
    resolved = found;
    readprop();
}
