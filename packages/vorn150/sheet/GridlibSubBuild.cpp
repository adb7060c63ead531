// Reads a Sub body into compiled statements, symbol by symbol as the interpreter would read
// it, noting for each what reading it skipped would do; what it cannot follow becomes a
// statement the interpreter reads.
#include "GridlibSubCode.h"

#include <QSet>

#include <mutex>
#include <optional>
#include <set>
#include <string>

using namespace gscsub;

using gscode::charAt;
using gscode::lastNameNode;
using gscode::lineEndAt;
using gscode::wordIs;

// a value with divisions above the member chains on its last line (GridlibMemberCode.cpp)
bool gscDivisionsBeforeChains(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// a value's last operand a name and its dot, only line ends after it (GridlibDotAtTextEnd.cpp)
bool gscDotAtTextEnd(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int& end, int& lines);
// an assignment's value led by a group, after line ends or a "#" (GridlibOpenGroup.cpp)
int assignedGroupAt(GscUnit& u, int at, int& lines);
// "x = #\r\n(k + 1) * 2": the value after the line end "#" passes over (GridlibHashHeld.cpp)
bool gscHashLineEndAt(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int& resume, int& linesBefore, int& nest,
                      std::shared_ptr<GscSkip>& skipped);
// "// q\r\n+ w(2)" read skipping as compiledSkipAssign reads it: the calls' arguments, never the calls
bool heldCallsRest(GscKeywordOf keywordOf, void* calc, GscUnit& u, const QString& text, int comment, int lineEnd,
                   int q, int room, GscSkip& k);

// a member's list below it read as a group of its own (GridlibParse.cpp)
extern thread_local int gscListsBelowRead;
extern thread_local bool gscListsBelowMet;
extern thread_local int gscHashLeadsRead;

struct TGridCalc::SubBuild::Builder {
    TGridCalc& c;
    GscUnit& u;
    Body& b;
    const int n;
    int loopDepth = 0; // loops around the statements being read
    int ifsInLine = 0; // one-line ifs around the statement being read, each the then-statement of the one before
    int listTerm = kTop; // what ends the list the statement being read is one of
    int cutBudget = 1 << 24; // characters of the text copied to read values ended by a range
    bool belowOk = false; // a range-led statement standing alone may go on below (valueBelow)
    bool belowPart = false; // that statement a one-line if's part: its lead the value's one range
    int miscounted = 0; // expressions read holding a range of other than two or four corners
    int miscountFails = 0; // of those, the ones in assignments that fail read skipping alone
    bool partReturn = false; // the part of a one-line if being read: its return's value (or an assignment's) may go on over line ends
    bool thenReturn = false; // and it is the then-part
    int openBlockCond = -1; // the condition of the last if read failing at it, its block read (openGroupBlockIf)
    bool nameAlone = false; // a return's value read on its own line only (nameReturned)
    bool subsBelow = false; // a Sub's list first on a later line read as a built-in's (subBelowRun)
    bool subRefusedBelow = false; // and one was met reading without that
    // Statements built, failed tries counted: a block refused deep inside is tried again at
    // every level the reader then stands at, which grows as the square of the nesting. Past
    // the budget the reader reads on, as past a list's length.
    int built = 0;
    int* builtShared = nullptr; // the loops the reader compiles in one text share one count
    bool overBudget()
    {
        int& k = builtShared ? *builtShared : built;
        return ++k > kBuiltFloor + n;
    }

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

    bool flowWord(Stmt& st, uint8_t flow, int end, int skipSteps)
    {
        // the symbol after the word is read as the word stands: a range there has its corners
        // read before an exit takes effect, after a continue does (skipping), not at all after
        // an end that runs; read skipped, the reader alone follows it
        bool range = false;
        if (flow == 1 || flow == 2 || flow == 3) {
            int nx = end, nxLines = 0;
            skipLines(nx, nxLines);
            range = nx < n && rangeStarts(u.tokenAt(nx));
        }
        byReader(st, end, range ? -1 : skipSteps);
        st.flow = flow;
        st.skipKeeps = !range;
        st.rangeAfter = range;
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
    // lists: a list after a call may stand in it, read where it runs; in: the text cut short
    // (the same symbols up to where it ends)
    // members: built-ins' calls with lists after them may be read as members
    GscExpr* expr(int at, bool lists = false, GscUnit* in = nullptr, bool members = true)
    {
        GscUnit& pu = in ? *in : u;
        auto x = std::make_unique<GscExpr>();
        if (!gscParseCallChainExpr(pu, at, &TGridCalc::keywordOf, &c, *x)) {
            if (!lists)
                return nullptr;
            GscExpr m;
            if (!gscParseIndexedCallExpr(pu, at, &TGridCalc::keywordOf, &c, *x)) {
                // a list after a built-in's value inside the expression, "COLSTRINGS(1)(2) = 0":
                // its class member reads it, as members do
                if (!members || !gscParseMemberExpr(pu, at, &TGridCalc::keywordOf, &c, m) || !builtinHeads(m))
                    return nullptr;
                *x = std::move(m);
            } else if (members && builtinsOnly(*x) && !plainValued(*x)
                       && gscParseMemberExpr(pu, at, &TGridCalc::keywordOf, &c, m)) {
                // with built-ins alone it reads as members, computed without reading a list
                *x = std::move(m);
            }
        }
        if (!cornersCounted(*x))
            ++miscounted;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // groups deeper than are parsed, past the reader's limit at any nesting: the value as far as
    // the reader reads it, its deep group an empty stand-in (null where it parses whole)
    GscExpr* deepExpr(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseDeepExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // the same where the groups are left open to the text's end
    GscExpr* deepOpenExpr(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseDeepOpenExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // "if 1 then y = -((((…": an assignment whose value goes past the parser's depth fails at
    // its nesting wherever it is read, running or skipping; the reader reads it (in a block's
    // part too, where reading it skipped fails so)
    bool deepPart(Stmt& st, const GscAssign& a)
    {
        const GscExpr* x = deepExpr(a.exprStart);
        if (!x || x->spanLines != 0 || x->endPos <= a.exprStart)
            return false;
        byReader(st, x->endPos, -1);
        st.isAssign = true;
        deepRunAfterPlain(st, a.exprStart, 2);
        return true;
    }
    // "y = w(1) & ((((…", "w(1) & ((((…", deeper than are parsed: the operands before the
    // groups passed over read skipping (plain ones, calls of plain arguments), nothing in them
    // failing, the groups past the limit at any level and closed on their line. Run, the reader
    // makes its calls and fails; read skipped, it fails at its step on its line, as deepLed's
    bool deepAfterLead(Stmt& st, int valueAt, bool assign)
    {
        const int groups = gscSkippedGroupsAt(u, &TGridCalc::keywordOf, &c, valueAt);
        if (groups < 0 || !gscOpensPast(u, groups, kNestLimit + 1, n))
            return false;
        const int end = lineRest(valueAt);
        int open = 0;
        for (int p = groups; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.type == stDelimiter && t.sym == QLatin1String("("))
                ++open;
            else if (t.type == stDelimiter && t.sym == QLatin1String(")"))
                --open;
            p = t.end;
        }
        // left open, the run goes on to the text's end, where nothing after it is read
        if (open != 0 && !(open > 0 && end >= n))
            return false;
        byReader(st, end, 1);
        st.isAssign = assign;
        deepRunAfterPlain(st, valueAt, assign ? 2 : 1);
        st.skipNest = 2;
        st.skipKeeps = true;
        st.subFails = "エラー：式の入れ子が深すぎます";
        st.skipFails = true;
        return true;
    }
    // "s = s - 1", "s = 0": a name, "=", then names, numbers and strings between binary
    // operators, ending (at end) at a keyword, or at its line's end with a word no operator next.
    // No group, list, sign, comment or literal leading an operator: the forms the reader's
    // statement tries before compiledAssign (a name leading a value, signs meeting, a group left
    // open, deep groups, a skipped return) take none of it; the one left, a Sub or a built-in as
    // the target, is looked at as it runs (SubRun::plainAssignRuns)
    bool plainAssignAt(int at, int end) const
    {
        auto word = [](const GscToken& t) {
            return wordIs(t, "and") || wordIs(t, "or") || wordIs(t, "xor") || wordIs(t, "not") || wordIs(t, "mod");
        };
        auto name = [&](const GscToken& t) {
            return t.kind == GscToken::Name && t.type == stName && !word(t) && TGridCalc::keywordOf(&c, t) == 0;
        };
        auto binary = [&](const GscToken& t) {
            if (t.kind == GscToken::Name)
                return wordIs(t, "mod") || wordIs(t, "and") || wordIs(t, "or") || wordIs(t, "xor");
            if (t.kind == GscToken::Slash)
                return !(t.end < n && u.text.at(t.end) == QLatin1Char('/'));
            return t.kind == GscToken::Other && t.type == stOperator && t.sym.size() == 1
                && QStringView(u"+-*\\^&<>=").contains(t.sym.at(0));
        };
        if (at >= n || !name(u.tokenAt(at)))
            return false;
        const GscToken& eq = u.tokenAt(u.tokenAt(at).end);
        if (u.tokenAt(at).end >= n || eq.end <= u.tokenAt(at).end || eq.kind != GscToken::Other || eq.type != stOperator
            || eq.sym != QLatin1String("="))
            return false;
        int lines = 0;
        if (assignedGroupAt(u, at, lines) >= 0 || gscGroupLeads(u, at))
            return false;
        int p = eq.end;
        for (;;) {
            if (p >= n)
                return false;
            const GscToken& o = u.tokenAt(p);
            if (o.end <= p || !(o.kind == GscToken::Number || o.kind == GscToken::String || name(o)))
                return false;
            p = o.end;
            if (p >= n)
                return false;
            const GscToken& op = u.tokenAt(p);
            if (op.kind == GscToken::LineEnd) {
                if (p != end)
                    return false;
                break;
            }
            // "i = 1 to n": ended by a word no expression goes on with
            if (const TSymbolType k = op.kind == GscToken::Name ? TGridCalc::keywordOf(&c, op) : 0;
                k != 0 && k != TSymbolType(-1) && op.type != stOperator && !word(op))
                return p == end;
            if (op.end <= p || !binary(op))
                return false;
            p = op.end;
        }
        // blank line ends only, as the reader reads on over them
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd) {
            const GscToken& le = u.tokenAt(p);
            if (le.end <= p)
                return false;
            for (int i = p; i < le.end; ++i)
                if (const QChar ch = u.text.at(i); ch != QLatin1Char(' ') && ch != QLatin1Char('\t')
                    && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
                    return false;
            p = le.end;
        }
        if (p >= n)
            return false;
        const GscToken& w = u.tokenAt(p);
        return w.end > p && w.kind == GscToken::Name && w.type != stOperator && !word(w);
    }
    // run, a value whose groups open after plain names and literals only, on its line: no
    // operator before them divides (which would compute and may fail). How many open on the
    // line is kept: run, they fail where that passes the room left at the nesting then
    void deepRunAfterPlain(Stmt& st, int valueAt, uint8_t kind)
    {
        int groups = gscPlainGroupsAt(u, &TGridCalc::keywordOf, &c, valueAt);
        if (groups < 0 && valueAt < n) {
            // "x = ((((…", "return -((((…": the groups first, nothing read before them
            const GscToken& f = u.tokenAt(valueAt);
            const GscToken* g = &f;
            if (f.type == stOperator && (f.sym == QLatin1String("-") || f.sym == QLatin1String("+")) && f.end > valueAt
                && f.end < n)
                g = &u.tokenAt(f.end);
            if (g->type == stDelimiter && g->sym == QLatin1String("("))
                groups = valueAt;
        }
        if (groups < 0)
            return;
        int p = valueAt;
        for (; p < groups;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Slash || (t.type == stOperator && t.sym == QLatin1String("\\"))
                || wordIs(t, "mod"))
                return;
            p = t.end;
        }
        const GscToken& s = u.tokenAt(p);
        if (s.type == stOperator && s.end > p)
            p = s.end;
        int opens = 0;
        for (; opens <= kNestLimit + 1 && p < n; ++opens) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || !(t.type == stDelimiter && t.sym == QLatin1String("(")))
                break;
            p = t.end;
        }
        for (int i = st.at; i < p; ++i)
            if (u.text.at(i) == QLatin1Char('\n') || u.text.at(i) == QLatin1Char('\r'))
                return;
        if (opens == 0)
            return;
        if (kind == 2) {
            const GscToken& t = u.tokenAt(st.at);
            if (t.kind != GscToken::Name || t.end <= st.at)
                return;
            st.deepTarget.name = t.sym;
            st.deepTarget.folded = t.folded;
        }
        st.deepRun = kind;
        st.deepFrom = valueAt;
        st.deepGroups = groups;
        st.deepOpens = opens;
    }
    // "c & ((((…" as a statement, its value past the parser's depth: it fails at its nesting
    // wherever it is read, as an assignment's (deepPart)
    bool deepStatement(Stmt& st, int at)
    {
        const GscExpr* x = deepExpr(at);
        if (!x || x->spanLines != 0 || x->endPos <= at)
            return false;
        byReader(st, x->endPos, -1);
        deepRunAfterPlain(st, at, 1);
        return true;
    }
    // "not ((((…", "-((((…", "((((…" as a statement: more groups after the not or the sign, on
    // its line, than any level leaves room for, and nothing read before them; it fails at its
    // nesting wherever it is read: run, the reader's statement fails so; read skipped, after
    // its step, as a failing Sub definition does
    bool deepLed(Stmt& st, int at)
    {
        const GscToken& t = u.tokenAt(at);
        const int from = isOp(t, "not") ? t.end : at;
        if (from <= at && !(t.kind == GscToken::Other && (t.type == stDelimiter || t.type == stOperator)))
            return false;
        if (!gscOpensPast(u, from, kNestLimit, n))
            return false;
        byReader(st, lineRest(t.end), 1);
        st.skipNest = 2;
        st.skipKeeps = true;
        st.subFails = "エラー：式の入れ子が深すぎます";
        st.skipFails = true;
        return true;
    }
    // "return w(1) & ((((…": its value, led by a plain name, fails as a statement of its own
    // (deepAfterLead); read skipped, the word alone is a step, the value then fails at its own
    bool deepLeadReturn(Stmt& st, int valueAt)
    {
        const GscToken& v = u.tokenAt(valueAt);
        if (v.end <= valueAt || v.kind != GscToken::Name || v.type != stName || keyword(v) != 0)
            return false;
        Stmt value;
        if (!deepAfterLead(value, valueAt, false))
            return false;
        byReader(st, valueAt, 1);
        st.skipKeeps = true;
        deepRunAfterPlain(st, valueAt, 3);
        // run, the word is read here and the value through the forms the reader's statement
        // tries: its calls made there, then its groups fail
        st.formsReturn = true;
        st.retEnd = valueAt;
        return true;
    }
    // "return c & ((((…", its value past the parser's depth: run, the reader fails in its value;
    // read skipped, the word alone is read, the value then as a statement of its own
    bool deepReturn(Stmt& st, int valueAt)
    {
        const GscExpr* x = deepExpr(valueAt);
        if (!x)
            x = deepOpenExpr(valueAt);
        if (!x || x->spanLines != 0 || x->endPos <= valueAt)
            return false;
        byReader(st, valueAt, -1);
        deepRunAfterPlain(st, valueAt, 3);
        return true;
    }
    // the end of a "+" or "-" standing at at; -1 where none does
    int signEnd(int at) const
    {
        if (at >= n)
            return -1;
        const GscToken& t = u.tokenAt(at);
        const bool is = t.kind == GscToken::Other && t.type == stOperator
                        && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        return is && t.end > at ? t.end : -1;
    }
    // where the line ends from p stop, counted into lines
    int pastLineEnds(int p, int& lines) const
    {
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++lines;
            p = u.tokenAt(p).end;
        }
        return p;
    }
    // "k = …": where the value starts after the "=" of a plain name's assignment, the name
    // ending at nameEnd; -1 where the statement is none
    int valueAfterName(const Stmt& st, int nameEnd) const
    {
        const GscToken& t = u.tokenAt(st.at);
        if (t.kind != GscToken::Name || t.end != nameEnd || TGridCalc::keywordOf(&c, t) != 0 || nameEnd >= n)
            return -1;
        const GscToken& eq = u.tokenAt(nameEnd);
        if (eq.end <= nameEnd || eq.kind != GscToken::Other || eq.type != stOperator || eq.sym != QLatin1String("="))
            return -1;
        return eq.end;
    }
    // "y = - -1": the operand after the value's sign is a sign, which no operand starts with:
    // it fails there wherever it is read, running or skipping; the reader reads it
    bool signedSign(Stmt& st, const GscAssign& a)
    {
        const int next = signEnd(a.exprStart);
        if (next < 0 || signEnd(next) < 0)
            return false;
        byReader(st, lineRest(next), -1);
        st.isAssign = true;
        return true;
    }
    // "y = -\r\n-1": the sign's operand, read past the line ends, is another sign, so the value
    // fails there on that line, run (compiledAssign) or read skipped (compiledSkipAssign)
    bool signedSignBelow(Stmt& st, const GscAssign& a)
    {
        int p = signEnd(a.exprStart), lines = 0;
        if (p < 0)
            return false;
        p = pastLineEnds(p, lines);
        if (lines == 0 || signEnd(p) < 0)
            return false;
        byReader(st, lineRest(p), 1);
        st.spanLines = lines; // the statement after it is read from the second sign's line
        st.isAssign = true;
        st.skipKeeps = true;
        st.skipNest = 2;
        st.groupNest = 1; // read skipped with no room for the value: the reader's
        st.subFails = "式の構文エラー";
        st.skipFails = true;
        st.failLines = lines;
        return true;
    }
    // "k = 4.5.6": the value's first symbol, past line ends, a number that is none: it fails as
    // it is read, run or read skipped, before anything of the value's nesting. After a sign
    // ("k = -4.5.6") the number is the sign's operand, read inside the value's nesting
    bool badNumberValue(Stmt& st, int nameEnd)
    {
        int p = valueAfterName(st, nameEnd), lines = 0;
        if (p < 0)
            return false;
        p = pastLineEnds(p, lines);
        const int signedEnd = signEnd(p);
        const bool signed_ = signedEnd >= 0;
        if (signed_)
            p = pastLineEnds(signedEnd, lines);
        if (p >= n || u.tokenAt(p).end <= p || u.tokenAt(p).kind != GscToken::BadNumber)
            return false;
        byReader(st, lineRest(p), 1);
        st.spanLines = lines;
        st.isAssign = true;
        st.skipKeeps = true;
        st.skipNest = 2;
        if (signed_)
            st.groupNest = 1; // read skipped with no room for the value: the reader's
        st.subFails = badNumberError(u.tokenAt(p).sym);
        st.skipFails = true;
        st.failLines = lines;
        return true;
    }
    // "y = - // x" in a block's or a loop's list: the comment is the sign's operand, read as an
    // empty one, and leads the statement after it, or with an operator on a later line the value
    // goes on from it ("y = - // x\r\n-1") and ends where that rest does. Run, the reader's
    // statement takes it in compiled form; read skipped, the reader reads it
    bool commentSignValue(Stmt& st, int nameEnd, bool restOnly)
    {
        const int value = valueAfterName(st, nameEnd);
        int p = value < 0 ? -1 : signEnd(value), lines = 0;
        if (p < 0)
            return false;
        p = pastLineEnds(p, lines);
        if (p >= n || !commentAt(p))
            return false;
        GscExpr rest;
        bool alone = false;
        if (gscParseHeldExpr(u, p, &TGridCalc::keywordOf, &c, rest, alone) && rest.ok) {
            // the symbol after it is read over the line ends, as within the value
            lines += rest.spanLines;
            byReader(st, pastLineEnds(rest.endPos, lines), -1);
            st.spanLines = lines;
            return true;
        }
        if (restOnly)
            return false;
        byReader(st, p, -1);
        st.spanLines = lines;
        return true;
    }
    // "z = // q" with no operator going on after the comment's line: the comment is the whole
    // value's empty operand, the symbol after it read over the line ends. Read skipped
    // (compiledSkipAssign) it is one step keeping the value held; run, the reader's
    bool commentValue(Stmt& st, int nameEnd)
    {
        const int value = valueAfterName(st, nameEnd);
        int lines = 0;
        const int p = value < 0 ? -1 : pastLineEnds(value, lines);
        if (p < 0 || p >= n || !commentAt(p))
            return false;
        const int q = pastLineEnds(lineRest(u.tokenAt(p).end), lines);
        if (q < n && !commentAt(q)) {
            const GscToken& f = u.tokenAt(q);
            if (f.end <= q || f.kind != GscToken::Name || wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor")
                || wordIs(f, "mod"))
                return heldRestValue(st, p, q, lines);
        }
        byReader(st, q, 1);
        st.spanLines = lines;
        st.isAssign = true;
        st.skipKeeps = true;
        st.groupNest = 1; // read skipped with no room for the value: the reader's
        return true;
    }
    // "z = // q\r\n- 1": an operator below goes on from the value held; read skipped
    // (compiledSkipAssign) one step whose literals and signs leave their mark on it, where
    // nothing but those is read. Run, the reader's
    bool heldRestValue(Stmt& st, int comment, int q, int lines)
    {
        auto k = std::make_shared<GscSkip>();
        if (!gscParseHeldSkipExpr(u, comment, &TGridCalc::keywordOf, &c, *k) || !k->ok || k->lists
            || k->openLines >= 0 || k->rangeDepth != 0 || k->endPos <= q)
            return false;
        for (const GscSkipStep& ks : k->steps)
            if (ks.kind != GscSkipStep::Load && ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Own)
                return false;
        for (int r = q; r < k->endPos; r = u.tokenAt(r).end) {
            const GscToken& t = u.tokenAt(r);
            if (t.end <= r || commentAt(r))
                return false;
            lines += t.kind == GscToken::LineEnd;
        }
        byReader(st, pastLineEnds(k->endPos, lines), 1);
        st.spanLines = lines;
        st.isAssign = true;
        st.skipNest = 4 + k->nest; // deeper than that the reader reads it
        st.marksSkip = std::move(k); // what it leaves held
        return true;
    }
    // "// q\r\n+ w(2)" read skipped (compiledSkipAssign): one step leaving what the arguments'
    // literals and signs leave, each "," clearing the value held, never a call made. The reader
    // goes readerNest levels below the statement, each list one; past the limit it reads it (and
    // fails). Run, the reader's. lineEnd: the comment's line end
    bool heldCallsRead(Stmt& st, int lineEnd)
    {
        int lines = 0;
        const int q = pastLineEnds(lineEnd, lines);
        auto k = std::make_shared<GscSkip>();
        if (!heldCallsRest(&TGridCalc::keywordOf, &c, u, u.text, st.at, lineEnd, q, 0, *k))
            return false;
        bool names = false; // one read leaves the context owned and no name resolved
        for (int r = q; r < k->endPos && !names; r = u.tokenAt(r).end)
            names = u.tokenAt(r).kind == GscToken::Name && keyword(u.tokenAt(r)) == 0;
        if (!names && std::any_of(k->steps.begin(), k->steps.end(),
                                  [](const GscSkipStep& ks) { return ks.kind == GscSkipStep::Own; }))
            return false;
        byReader(st, pastLineEnds(k->endPos, lines), 1);
        st.spanLines = lines;
        st.skipNest = 1 + k->readerNest;
        st.skipNames = names;
        st.marksSkip = std::move(k);
        return true;
    }
    // its error, kept for as long as statements may name it
    static const char* badNumberError(const QString& number)
    {
        static std::mutex guard;
        static std::set<std::string> texts;
        std::string t = ("'" + number + QStringLiteral("' は数値ではありません")).toStdString();
        const std::lock_guard<std::mutex> hold(guard);
        return texts.insert(std::move(t)).first->c_str();
    }
    // "() mod ((((…" (read skipping after a return): the group's inner expression reads the ")"
    // as an empty operand, then the operator's right operand opens more groups in a row than any
    // level leaves room for; read skipped it fails at its step on its line (skippedEmptyGroupPast),
    // run the reader's statement takes it
    bool emptyGroupDeep(Stmt& st, int at)
    {
        auto delim = [this](int p, const char* s) {
            const GscToken& d = u.tokenAt(p);
            return p < n && d.end > p && d.kind != GscToken::String && d.type == stDelimiter && d.sym == QLatin1String(s);
        };
        if (!delim(at, "("))
            return false;
        const int close = u.tokenAt(at).end;
        if (!delim(close, ")") || u.tokenAt(close).end >= n)
            return false;
        const int opAt = u.tokenAt(close).end;
        const GscToken& op = u.tokenAt(opAt);
        if (op.end <= opAt || op.kind == GscToken::Slash || op.kind == GscToken::String)
            return false;
        const bool word = isOp(op, "and") || isOp(op, "or") || isOp(op, "xor") || isOp(op, "mod");
        if (!word && !(op.kind == GscToken::Other && op.type == stOperator))
            return false;
        int from = op.end;
        if (!word && (op.sym == QLatin1String("<") || op.sym == QLatin1String(">")) && from < n) {
            const GscToken& second = u.tokenAt(from);
            if (second.end > from && second.kind == GscToken::Other && second.type == stOperator
                && (second.sym == QLatin1String("=") || (op.sym == QLatin1String("<") && second.sym == QLatin1String(">"))))
                from = second.end;
        }
        if (!gscOpensPast(u, from, kNestLimit, n))
            return false;
        // closed on its line, or left open: the reader reads nothing past the group that fails,
        // so what it would have read after the line as inside the groups is never read
        const int end = lineRest(from);
        int open = 0;
        for (int p = at; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (delim(p, "("))
                ++open;
            else if (delim(p, ")"))
                --open;
            p = t.end;
        }
        if (open < 0)
            return false;
        byReader(st, end, 1);
        st.skipKeeps = true;
        st.skipNest = 2;
        st.groupNest = 2; // read skipped with no room inside the group: the reader's
        st.subFails = "エラー：式の入れ子が深すぎます";
        st.skipFails = true;
        return true;
    }
    // "y = h(- -1, 2)", "y = ((- -1))": the same behind groups and lists opened on its line,
    // before anything is read; the reader reads it
    bool openedSign(Stmt& st, const GscAssign& a)
    {
        if (gscSignAfterOpenings(u, &TGridCalc::keywordOf, &c, a.exprStart) < 0)
            return false;
        byReader(st, lineRest(a.exprStart), -1);
        st.isAssign = true;
        return true;
    }
    // "z = i + * 1", "c mod mod 1", "return c / / 1": an operator where the operand after another
    // is wanted fails there, run or read skipped; the reader's statement takes it (its names looked
    // up as it reads them), the line ends up to the failing operator's line read inside it
    bool operatorAfterOperator(Stmt& st, int at, bool returned = false)
    {
        int target = -1, operand = -1, groups = 0;
        std::vector<int> rest;
        const int fails = gscOperatorAfterOperatorAt(u, &TGridCalc::keywordOf, &c, at, target, operand, groups, returned, &rest);
        if (fails < 0)
            return false;
        const int end = lineRest(fails);
        byReader(st, end, -1);
        st.isAssign = target >= 0;
        for (int p = at; p < end; p = u.tokenAt(p).end)
            if (u.tokenAt(p).kind == GscToken::LineEnd)
                ++st.spanLines;
        return true;
    }
    // "y = c <> not 1": a not in an operand's place after plain operands fails there wherever
    // it is read, running (its operands read first) or skipping; the reader reads it
    bool strayNot(Stmt& st, const GscAssign& a)
    {
        const int at = gscStrayNotAt(u, &TGridCalc::keywordOf, &c, a.exprStart);
        if (at < 0)
            return false;
        byReader(st, lineRest(at), -1);
        st.isAssign = true;
        return true;
    }
    // "c <> not 1" as a statement, and "return c <> not 1": as an assignment's (strayNot); read
    // skipped, the return's word alone is read, its value then as a statement of its own
    bool strayNotStatement(Stmt& st, int at)
    {
        const int bad = gscStrayNotAt(u, &TGridCalc::keywordOf, &c, at);
        if (bad < 0)
            return false;
        byReader(st, lineRest(bad), -1);
        return true;
    }
    bool strayNotReturn(Stmt& st, int valueAt)
    {
        if (gscStrayNotAt(u, &TGridCalc::keywordOf, &c, valueAt) < 0)
            return false;
        byReader(st, valueAt, -1);
        return true;
    }
    // "return m = not v": the value read as a statement is an assignment. Run, the word is read
    // here and the assignment through the forms the reader's statement tries; read skipped, the
    // word alone is read, the assignment then as the list's next statement
    [[gnu::noinline]] bool assignedReturn(Stmt& st, int valueAt, const GscAssign& a)
    {
        if (a.nameEnd <= valueAt || a.exprStart >= n || !onOneLine(st.at, a.exprStart))
            return false;
        byReader(st, valueAt, 1);
        st.skipNest = 2;
        st.skipKeeps = true;
        st.formsReturn = true;
        st.retEnd = valueAt;
        return true;
    }
    // "return n =\r\nnope": the same with the assignment's value first on a later line
    [[gnu::noinline]] bool belowAssignedReturn(Stmt& st, int valueAt)
    {
        int p = 0, lines = 0;
        if (!valueBelowEquals(u.tokenAt(valueAt), p, lines) || !onOneLine(st.at, u.tokenAt(valueAt).end))
            return false;
        byReader(st, valueAt, 1);
        st.skipNest = 2;
        st.skipKeeps = true;
        st.formsReturn = true;
        st.retEnd = valueAt;
        return true;
    }
    // "- -1", "h(- -1, 2)" as a statement, and "return h(- -1, 2)": as an assignment's
    // (openedSign); read skipped, the return's word alone is read, its value then on its own
    bool signLeads(int at) const
    {
        auto sign = [this](int p) {
            if (p >= n)
                return -1;
            const GscToken& t = u.tokenAt(p);
            const bool is = t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
            return is && t.end > p ? t.end : -1;
        };
        const int next = sign(at);
        return (next >= 0 && sign(next) >= 0) || gscSignAfterOpenings(u, &TGridCalc::keywordOf, &c, at) >= 0;
    }
    bool openedSignStatement(Stmt& st, int at)
    {
        if (!signLeads(at))
            return false;
        byReader(st, lineRest(at), -1);
        return true;
    }
    // the same as a one-line if's part: it fails at the sign, run or skipped, before any else
    [[gnu::noinline]] bool openedSignPart(Stmt& st, int at)
    {
        // (inside its openings the reader reads on over line ends: "if 1 then (\r\n- -1)")
        // ("if c then w(c) & (- -1)": run, the reader makes the calls before it fails)
        if (!signLeads(at) && gscSignAfterOpenings(u, &TGridCalc::keywordOf, &c, at, nullptr, true) < 0
            && gscSignAfterOperands(u, &TGridCalc::keywordOf, &c, at) < 0 && !signInLeadList(at))
            return false;
        byReader(st, lineRest(at), -1);
        return true;
    }
    // "w(nope, - -1)": a name whose list holds a sign after a sign behind its arguments, on its
    // line (found nowhere when it runs, it fails at its name, the list never read)
    bool signInLeadList(int at) const
    {
        const GscToken& t = u.tokenAt(at);
        if (t.kind != GscToken::Name || t.type != stName || keyword(t) != 0 || t.end >= n)
            return false;
        const GscToken& open = u.tokenAt(t.end);
        if (open.type != stDelimiter || open.sym != QLatin1String("("))
            return false;
        auto sign = [this](int p) {
            if (p >= n)
                return -1;
            const GscToken& s = u.tokenAt(p);
            const bool is = s.type == stOperator && (s.sym == QLatin1String("-") || s.sym == QLatin1String("+"));
            return is && s.end > p ? s.end : -1;
        };
        for (int p = open.end; p < n;) {
            const GscToken& x = u.tokenAt(p);
            if (x.kind == GscToken::LineEnd || x.kind == GscToken::Slash || x.end <= p)
                return false;
            if (const int next = sign(p); next >= 0 && sign(next) >= 0)
                return true;
            p = x.end;
        }
        return false;
    }
    bool openedSignReturn(Stmt& st, int valueAt)
    {
        if (!signLeads(valueAt))
            return false;
        byReader(st, valueAt, -1);
        noneSignReturn(st, valueAt);
        return true;
    }
    // "return hh(- -1)": where hh is a Sub taking none (known when it runs) the reader calls it
    // by its name and the return ends at its "(", the signs never read; that return is kept
    // beside the statement (Stmt::noneValue), as noneLedReturn keeps it
    [[gnu::noinline]] void noneSignReturn(Stmt& st, int valueAt)
    {
        if (!st.noneValue.empty() || !st.noneRest.empty() || valueAt >= n)
            return;
        const GscToken& nm = u.tokenAt(valueAt);
        if (nm.kind != GscToken::Name || nm.type != stName || keyword(nm) != 0 || nm.end >= n
            || charAt(u.text, nm.end) != QLatin1Char('('))
            return;
        int at = st.from, lines = st.fromLines;
        skipLines(at, lines);
        if (at >= n || !isOp(u.tokenAt(at), "return") || u.tokenAt(at).end != valueAt)
            return;
        noneAloneReturn(st, at, lines, valueAt, nm);
    }
    // a range of other than two or four corners, or with no "]", fails where the reader reads
    // it, skipping too; a body reads past skipped values unread, so it leaves those to the reader (see
    // statement)
    // a range with no "]", every other one counted right
    static bool openRange(const GscExpr& x)
    {
        bool open = false;
        for (const GscRange& r : x.ranges) {
            if (r.openLines < 0 && r.count != 2 && r.count != 4)
                return false;
            open = open || r.openLines >= 0;
        }
        return open;
    }
    // every range has its "]", whatever its count
    static bool cornersClosed(const GscExpr& x)
    {
        for (const GscRange& r : x.ranges)
            if (r.openLines >= 0)
                return false;
        return true;
    }
    static bool cornersCounted(const GscExpr& x)
    {
        for (const GscRange& r : x.ranges)
            if ((r.count != 2 && r.count != 4) || r.openLines >= 0)
                return false;
        return true;
    }
    // every chain is led by a built-in's call, as the names stand now
    bool builtinHeads(const GscExpr& x) const
    {
        for (const GscChain& ch : x.chains) {
            const GscLink& lk = ch.links[0];
            const TSymbol* e = c.getvarFolded(lk.name, lk.folded, -1);
            if (!lk.args || !e || e->type != symFunction || !e->text.isEmpty())
                return false;
        }
        return !x.chains.empty() && x.calls.empty();
    }
    // every call is one of a built-in, as the names stand now
    bool builtinsOnly(const GscExpr& x) const
    {
        for (const GscCall& cl : x.calls) {
            const TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
            if (!e || e->type != symFunction || !e->text.isEmpty())
                return false;
        }
        return true;
    }
    // the call the list stands after at the top gives a number or a text: no class member
    // reads the list there, the expression ends at its "(" (members could not follow it)
    bool plainValued(const GscExpr& x) const
    {
        if (x.indexedCall < 0)
            return false;
        const GscCall& cl = x.calls[std::size_t(x.indexedCall)];
        TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
        if (!e || e->type != symFunction || !e->text.isEmpty())
            return false;
        const TSymbolType t = c.builtinDeclOf(*e)->params[0].type;
        return t == symInteger || t == symDouble || t == symString;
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
    // spans: a value without calls may go on over line ends after it, as the reader reads it
    bool statementExpr(Stmt& st, int at, GscUnit* in = nullptr, bool spans = false)
    {
        GscExpr* x = expr(at, true, in);
        // "USER\r\n('a', 'b')": a name read bare at its line's end is called with the list on
        // a later line
        if (x && spans && !in && listAfterBareLine(*x))
            if (GscExpr* y = callsBelow(at))
                x = y;
        if (!x && spans && !in) {
            x = spanned(at);
            if (!x) // divisions before its line ends, each failing on its own line
                x = dividedOverLines(at);
            if (!x) // so among calls
                x = callsDividedOverLines(at);
            // its names read as Subs may be called bare: the runner tells which each is found as
            if (x && !x->names.empty() && x->bare.empty() && x->calls.empty() && x->chains.empty())
                if (GscExpr* y = spannedBare(at); y && y->endPos == x->endPos && y->spanLines == x->spanLines) {
                    x = y;
                    st.bareSpan = true;
                }
            if (!x || listAfterBareLine(*x))
                x = listBelowSpanned(x, at);
        }
        if (!x)
            return false;
        const GscToken& t = u.tokenAt(at);
        if (t.kind == GscToken::Name && !isOp(t, "not")) {
            // a chain read first is the statement's own operand: the reader's; a built-in's
            // call with a list after it is read as a call instead
            auto leads = [&](const GscExpr* e) { return gscChainLedAt(*e, t.end) != nullptr; };
            if (leads(x) && (!(x = expr(at, true, in, false)) || leads(x)))
                return false;
            st.stmtContext = true;
            int after = t.end;
            for (const GscCall& cl : x->calls)
                if (cl.lead)
                    after = cl.end;
            if (charAt(u.text, after) == QLatin1Char('='))
                return false;
        } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                     || t.kind == GscToken::FalseName
                     || t.kind == GscToken::Hash // "# 3": parsed only before a number, read as it
                     || (t.type == stDelimiter && t.sym == QLatin1String("("))
                     || (t.type == stOperator && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+")))
                     || isOp(t, "not"))) {
            return false;
        }
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.spanLines = x->spanLines;
        return true;
    }
    // "return 1 +\r\nLEN\r\n(1)": over line ends, a built-in named at a line's end called with
    // the list first on the line after (as callsBelow reads it); else what was read before. A
    // Sub there may take none, a name be found nowhere: the forms after this one tell those.
    // A built-in named bare fails on the line of the symbol after its name, before any later
    // list is read: the reader's.
    [[gnu::noinline]] GscExpr* listBelowSpanned(GscExpr* x, int at)
    {
        GscExpr* y = callsBelow(at);
        if (!y)
            return x;
        for (const GscName& nm : y->names) {
            const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
            if (e && e->type == symFunction && e->text.isEmpty())
                return x;
        }
        for (const GscCall& cl : y->calls) {
            if (!cl.listBelow)
                continue;
            const TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
            if (e && e->type != symFunction)
                return x;
            // a Sub taking parameters is called with the list as a built-in is (subBelowRun),
            // one found nowhere yet may be one once the script's Subs are read: which it is
            // is told when run
            if (!e || !e->text.isEmpty()) {
                if (!subsBelow || (e && c.subDeclOf(*e)->params.size() <= 1)) {
                    subRefusedBelow = true;
                    return x;
                }
            }
        }
        return y;
    }
    // a value over line ends, nothing before its last one able to fail (gscParseSpanExpr)
    GscExpr* spanned(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanExpr(u, at, &TGridCalc::keywordOf, &c, *x) && !dotsSpanned(at, *x)
            && !(gscParseSpanMemberExpr(u, at, &TGridCalc::keywordOf, &c, *x) && membersOnly(*x)) // "1 +\r\nSELF.ROWCOUNT"
            && !gscParseSpanCallExpr(u, at, &TGridCalc::keywordOf, &c, *x)
            && !gscParseSpanOwnExpr(u, at, &TGridCalc::keywordOf, &c, *x)
            && !gscParseSpanArgsExpr(u, at, &TGridCalc::keywordOf, &c, *x)
            && !gscParseSpanArgsListedExpr(u, at, &TGridCalc::keywordOf, &c, *x)
            && !gscParseSpanListDivExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        // a Sub called by its bare name runs on its name's line, as spannedBare's do
        for (GscCall& cl : x->bare)
            cl.linesAfter = x->spanLines - cl.lineAt;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // divisions among its calls, each failing on the line the reader computes it on
    // (gscParseSpanCallDivExpr); a Sub called bare runs on its name's line
    GscExpr* callsDividedOverLines(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanCallDivExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        for (GscCall& cl : x->bare)
            cl.linesAfter = x->spanLines - cl.lineAt;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // the same value read with a bare name standing for a call (gscParseSpanOwnExpr)
    GscExpr* spannedBare(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanOwnExpr(u, at, &TGridCalc::keywordOf, &c, *x) || x->bare.size() != x->names.size())
            return nullptr;
        // each call runs on its name's line, the value computed on its last
        for (GscCall& cl : x->bare)
            cl.linesAfter = x->spanLines - cl.lineAt;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // each chain a name taking no list followed by members: a name's list is a call's
    static bool membersOnly(const GscExpr& x)
    {
        return std::all_of(x.chains.begin(), x.chains.end(), [](const GscChain& ch) {
            return ch.links.size() >= 2 && !ch.links[0].args && !ch.links.back().classList;
        });
    }
    // "1 + SELF.\r\nROWCOUNT": the line ends are those between chains' first dots and their
    // members alone, nothing before them able to fail (gscParseSpanMemberExpr)
    bool dotsSpanned(int at, GscExpr& x) const
    {
        if (!gscParseSpanMemberExpr(u, at, &TGridCalc::keywordOf, &c, x))
            return false;
        int dots = 0;
        for (const GscChain& ch : x.chains)
            dots += ch.dotLines;
        return dots == x.spanLines;
    }
    // the value over line ends whose calls may have their lists on later lines
    GscExpr* callsBelow(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanCallExpr(u, at, &TGridCalc::keywordOf, &c, *x, false, true) || !listsBelowIn(*x))
            return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    static bool listsBelowIn(const GscExpr& x)
    {
        return std::any_of(x.calls.begin(), x.calls.end(), [](const GscCall& cl) { return cl.listBelow; });
    }
    // a name the value may call bare, last on its line, a "(" first on a later line
    bool listAfterBareLine(const GscExpr& x) const
    {
        for (const GscCall& b : x.bare) {
            int p = b.end, lines = 0;
            skipLines(p, lines);
            if (lines > 0 && p < n && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("("))
                return true;
        }
        return false;
    }
    // "name = value" holding calls, its value going on over line ends: computed on its last
    // line, each call on its own (gscParseSpanCallExpr)
    bool callsOverLines(Stmt& st, const GscAssign& a)
    {
        auto x = std::make_unique<GscExpr>();
        // read skipped, lists after values are the reader's; divisions in the calls' lists
        // are computed with their arguments
        if (gscParseSpanCallExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *x, false, true)
                ? readsLists(*x)
                : !gscParseSpanListDivExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *x) || readsLists(*x))
            return false;
        GscExpr* y = spannedCallsAssign(st, a, std::move(x));
        // read skipping, a call's name ends its line: the reader reads the list as what follows
        if (listsBelowIn(*y))
            st.skipSteps = -1;
        return true;
    }
    // "y = g(n,\r\n1)": a call whose arguments go on over line ends runs on its ")"'s line
    // (gscParseSpanArgsExpr); read skipped it is one step, as a value over line ends is
    bool argsOverLines(Stmt& st, const GscAssign& a)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanArgsExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *x) || readsLists(*x))
            return listedArgsOverLines(st, a);
        spannedCallsAssign(st, a, std::move(x));
        return true;
    }
    // "a = LEN(COLSTRINGS(1)(2)\r\n)": the same with a list after a value among the arguments
    // (gscParseSpanArgsListedExpr); read skipped it is the reader's, as every list is (oneStep)
    bool listedArgsOverLines(Stmt& st, const GscAssign& a)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanArgsListedExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *x))
            return false;
        spannedCallsAssign(st, a, std::move(x));
        return true;
    }
    // a Sub called by its bare name runs on its name's line (a call too deep fails there)
    static void bareOnTheirLines(GscExpr& x)
    {
        for (GscCall& cl : x.bare)
            if (cl.lineAt >= 0 && cl.lineAt <= x.spanLines)
                cl.linesAfter = x.spanLines - cl.lineAt;
    }
    // the assignment of a value with calls over line ends, one step on its last line
    GscExpr* spannedCallsAssign(Stmt& st, const GscAssign& a, std::unique_ptr<GscExpr> x)
    {
        bareOnTheirLines(*x);
        b.exprs.push_back(std::move(x));
        GscExpr* y = b.exprs.back().get();
        st.kind = Stmt::Assign;
        st.x = y;
        st.lastName = lastNameNode(*y);
        st.target = a.target;
        st.isAssign = true;
        st.spanLines = y->spanLines;
        oneStep(st, y->endPos, y->nest, true);
        return y;
    }
    // the assignment of a value over line ends whose names the runner tells apart, read
    // skipped the one step its skipped reading counts
    void bareSpanAssign(Stmt& st, const GscAssign& a, GscExpr* y, const GscSkip& sk)
    {
        st.kind = Stmt::Assign;
        st.x = y;
        st.lastName = lastNameNode(*y);
        st.target = a.target;
        st.isAssign = true;
        st.bareSpan = true;
        st.spanLines = y->spanLines;
        oneStep(st, sk.endPos, sk.nest, true);
    }
    // "s = s & i\r\n& g": a value over line ends whose names a Sub may be called by bare;
    // read skipped it is the one step spannedAssign counts, run the runner tells each name
    bool bareSpannedAssign(Stmt& st, const GscAssign& a, int at)
    {
        GscSkip sk;
        if (!gscParseSpanSkip(u, at, &TGridCalc::keywordOf, &c, sk) || sk.nameEnd != u.tokenAt(at).end)
            return false;
        GscExpr* x = spanned(a.exprStart);
        if (!x || x->names.empty() || !x->bare.empty() || !x->calls.empty() || !x->chains.empty() || !x->ranges.empty())
            return false;
        GscExpr* y = spannedBare(a.exprStart);
        if (!y || y->endPos != x->endPos || y->spanLines != x->spanLines || y->endPos != sk.endPos
            || y->spanLines != sk.spanLines || !y->calls.empty() || !y->chains.empty() || !y->ranges.empty())
            return false;
        bareSpanAssign(st, a, y, sk);
        return true;
    }
    // "z = x and\r\ny", "z = not\r\nx": the value over line ends stays the entry of the name
    // its and, or, xor, not or sign ends with (a variable's, or a Sub's called bare), which the
    // fresh reading above refuses; read skipped it is the one step spannedAssign counts, run
    // the runner tells each name
    bool heldSpannedAssign(Stmt& st, const GscAssign& a, int at)
    {
        GscSkip sk;
        if (!gscParseSpanSkip(u, at, &TGridCalc::keywordOf, &c, sk) || sk.nameEnd != u.tokenAt(at).end)
            return false;
        GscExpr fresh;
        if (gscParseSpanExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, fresh))
            return false;
        GscExpr* y = spannedBare(a.exprStart);
        if (!y || y->names.empty() || y->root < 0 || y->endPos != sk.endPos || y->spanLines != sk.spanLines
            || !y->calls.empty() || !y->chains.empty() || !y->ranges.empty())
            return false;
        bareSpanAssign(st, a, y, sk);
        return true;
    }
    // "name = value" without calls, its value going on over line ends after an operator: the
    // reader runs it (compiled where it can), read skipped it is one step
    bool spannedAssign(Stmt& st, int at)
    {
        GscSkip sk;
        if (!gscParseSpanSkip(u, at, &TGridCalc::keywordOf, &c, sk) || sk.nameEnd != u.tokenAt(at).end)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        oneStep(st, sk.endPos, sk.nest, true);
        st.spanLines = sk.spanLines;
        // "y = t(n\r\n')a')": read skipped the text closes the list; run, the list fails there
        // as the reader's statement led by its name and "(" fails
        if (textClosesList(u.tokenAt(at).end, sk.endPos))
            readerLead(st);
        return true;
    }
    // a text opening with ")" inside a list between from and to
    bool textClosesList(int from, int to) const
    {
        int depth = 0;
        for (int p = from; p < to && p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::String) {
                if (depth > 0 && t.sym.startsWith(QLatin1Char(')')))
                    return true;
            } else if (t.type == stDelimiter && (t.sym == QLatin1String("(") || t.sym == QLatin1String("$["))) {
                ++depth;
            } else if (t.type == stDelimiter && (t.sym == QLatin1String(")") || t.sym == QLatin1String("]"))) {
                --depth;
            }
            p = t.end;
        }
        return false;
    }
    // "y = n / 0\r\n+ g": the value read with its divisions, for the runner to compute those
    // before a Sub called bare
    void divisionsAside(Stmt& st, const GscAssign& a)
    {
        GscExpr* x = dividedOverLines(a.exprStart);
        if (!x)
            x = heldDivisions(a.exprStart);
        if (x && x->endPos == st.nextAt && x->spanLines == st.spanLines && x->calls.empty() && x->chains.empty()
            && x->ranges.empty())
            st.divAside = x;
    }
    // "y = 1 / n\r\n+ g": the assignment with its value read as one whose names may be Subs
    // called bare, as bareSpannedAssign's (run once none of the divisions before a Sub fails)
    [[gnu::noinline]] void divBareAssign(Stmt& st, const GscAssign& a, int at)
    {
        const GscExpr* x = st.divAside;
        if (!x || x->divBack.empty() || !x->bare.empty() || x->names.empty())
            return;
        GscSkip sk;
        if (!gscParseSpanSkip(u, at, &TGridCalc::keywordOf, &c, sk) || sk.nameEnd != u.tokenAt(at).end)
            return;
        // one that may stay a name's entry only where its divisions are read as heldDivisions reads them
        auto y = std::make_unique<GscExpr>();
        if (!(gscParseSpanDivBareExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *y)
              || (x->root >= 0 && !x->nodes.empty() && !heldLogicDivisor(*x)
                  && gscParseSpanDivBareExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, *y, true)))
            || y->endPos != x->endPos
            || y->spanLines != x->spanLines || y->endPos != sk.endPos || y->spanLines != sk.spanLines
            || y->names.size() != x->names.size() || listAfterBareLine(*y))
            return;
        for (const GscNode& nd : y->nodes)
            if (gscNodeMayFail(nd) && nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod)
                return;
        b.exprs.push_back(std::move(y));
        Stmt alt = st;
        alt.divAside = nullptr;
        bareSpanAssign(alt, a, b.exprs.back().get(), sk);
        st.divBare.push_back(std::move(alt));
    }
    // the value assigned after a chain target's "=" on its line (none: the reader's)
    const GscExpr* targetValue(const GscChain& lead)
    {
        const GscToken& eq = u.tokenAt(lead.end);
        if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= n || lineEndAt(u.text, eq.end))
            return nullptr;
        return expr(eq.end);
    }
    // A statement led by a chain, "g.NAME & LEN(s)" or "h(1).CELLS(2, 3).TEXT = 'q'": run by
    // the forms the reader's statement tries, from its first symbol. end: where the symbol
    // after it is read from (after the value, for a chain followed by "=").
    bool chainLed(Stmt& st, int at, int& end)
    {
        const GscToken& t = u.tokenAt(at);
        if (t.kind != GscToken::Name)
            return false;
        GscExpr* x = expr(at);
        if (!x)
            return false;
        const GscChain* lead = gscChainLedAt(*x, t.end);
        if (!lead)
            return false;
        end = x->endPos;
        if (charAt(u.text, lead->end) == QLatin1Char('=')) {
            const GscExpr* v = targetValue(*lead);
            if (!v)
                return false;
            end = v->endPos;
        } else if (GscExpr* w = notWordEnds(*lead, at, end)) {
            x = w;
        }
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.stmtContext = true;
        st.hooked = true;
        return true;
    }
    // "SELF.not -k xor q", "SELF.not (k & 1) = q": the word a member "not" stands for passes over
    // the sign or the "(" after it, and what follows is a statement of its own; the statement is
    // the word's reading, ending where it does (null where it is the plain one's)
    [[gnu::noinline]] GscExpr* notWordEnds(const GscChain& lead, int at, int& end)
    {
        if (lead.links.size() < 2 || lead.links.back().name.compare(QLatin1String("not"), Qt::CaseInsensitive) != 0)
            return nullptr;
        const GscToken& w = u.tokenAt(lead.links.back().nameEnd);
        if (lead.links.back().nameEnd >= n || w.kind != GscToken::Other || w.sym.size() != 1
            || (w.type != stOperator && !(w.type == stDelimiter && w.sym == QLatin1String("("))))
            return nullptr;
        auto y = std::make_unique<GscExpr>();
        if (!gscParseNotLedExpr(u, at, &TGridCalc::keywordOf, &c, *y) || y->endPos >= end || y->spanLines != 0)
            return nullptr;
        end = y->endPos;
        b.exprs.push_back(std::move(y));
        return b.exprs.back().get();
    }
    // "q(2) = v": an item of a list (or a member after it) assigned, run by the forms the
    // reader's statement tries; end: where the value ends
    bool listTarget(Stmt& st, int at, int& end)
    {
        auto t = std::make_unique<GscExpr>();
        if (!gscParseTargetChain(u, at, &TGridCalc::keywordOf, &c, *t) || t->spanLines != 0)
            return false;
        const GscChain& lead = t->chains.back();
        if (lead.links.empty() || lead.links[0].nameEnd != u.tokenAt(at).end || !lead.links[0].args)
            return false;
        const GscExpr* v = targetValue(lead);
        if (!v || v->spanLines != 0)
            return false;
        end = v->endPos;
        b.exprs.push_back(std::move(t));
        st.x = b.exprs.back().get(); // the target, as a chain led by the name is held
        st.lastName = lastNameNode(*st.x);
        st.stmtContext = true;
        st.hooked = true;
        return true;
    }
    // Read skipped, a statement led by a name with chains in it (at: its first symbol, end:
    // where the builder ends it) is one step where the skipped reading of names takes it whole
    // and leaves the script's own context, as a name read last leaves it; nest: how deep it goes.
    // A member named "not" ending the chain ("g.not 1"): read skipped, the symbol after the word
    // is its operand, while run it is a statement of its own; the skipped reading's end is kept
    // (skipEnd) for the statement after it to be taken in (see throughNot).
    bool chainsSkipped(Stmt& st, int at, int end, int& nest) const
    {
        if (!st.x || st.x->chains.empty() || readsLists(*st.x) || u.tokenAt(at).kind != GscToken::Name)
            return false;
        GscSkip k;
        if (!gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k) || k.lines != 0)
            return false;
        if (k.endPos != end && (k.endPos < end || st.kind != Stmt::Expr))
            return false;
        bool held = false;
        const int dot = lastNameDot(k);
        if (dot >= 0) {
            // the value held at the dot stays the context: known where no value is read before
            // the dot, and the statement is no return's value; where literals, signs and lists
            // are read before it, to one that starts from a value known (dotHeld)
            if (st.kind == Stmt::Return || !valuesBefore(k, dot, held) || (held && k.endPos != end))
                return false;
        }
        st.skipDot = dot >= 0;
        if (k.endPos != end) {
            st.skipEnd = k.endPos;
            st.skipEndNest = std::max(nest, 2 + k.nest + 2);
            return false;
        }
        nest = std::max(nest, 2 + k.nest + 2);
        if (held)
            st.dotHeld = std::make_shared<GscSkip>(std::move(k));
        return true;
    }
    // Read skipped, a value with chains standing as a statement or returned, "1 + SELF.NAME",
    // "return 'a' & g.\r\nCELL(1, k)" (led: a return's value led by its chain): one step where
    // the skipped reading takes it whole, the line ends after its dots with it. A dot ending its
    // last name leaves the value held there as the context: known where only literals and
    // signs are read before it (dotHeld); a return's word holds nothing, so its value is the
    // same, led by its chain or not.
    bool valueChainsSkipped(Stmt& st, int at, int end, int& nest, bool led = false) const
    {
        if (!st.x || st.x->chains.empty() || readsLists(*st.x)
            || (u.tokenAt(at).kind == GscToken::Name) != led || (led && st.kind != Stmt::Return))
            return false;
        GscSkip k;
        const bool read = led ? gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k)
                              : gscParseDotSkipExpr(u, at, &TGridCalc::keywordOf, &c, k);
        if (!read || k.endPos != end || k.lines != st.x->spanLines || k.spanLines != 0 || (led && k.lines == 0))
            return false;
        if (dotHeldFrom(st, k) < 0)
            return false;
        st.skipNames = true;
        nest = std::max(nest, 2 + (st.dotHeld ? st.dotHeld->nest : k.nest) + 2);
        // near the nesting limit: known where the reading goes as deep as the groups do
        if (const int deep = k.lists ? k.readerNest : k.nest; !led && deep == 1 + groupsDepth(at, end))
            st.chainValueNest = deep;
        return true;
    }
    // The same, "1 +\r\nSELF.ROWCOUNT", its line ends all before its chains (one led by a name is
    // read as a statement led by it)
    bool chainsBelowSkipped(Stmt& st, int at, int end, int& nest) const
    {
        if (!st.x || st.x->chains.empty() || st.x->spanLines == 0 || st.x->dotLines != 0 || readsLists(*st.x)
            || !membersOnly(*st.x))
            return false;
        GscSkip k;
        const bool read = u.tokenAt(at).kind == GscToken::Name
                              ? gscParseSpanSkipLed(u, at, &TGridCalc::keywordOf, &c, k)
                              : gscParseSpanDotSkipExpr(u, at, &TGridCalc::keywordOf, &c, k);
        if (!read || k.endPos != end || k.lines != 0
            || k.spanLines != st.x->spanLines || k.dotFails >= 0 || dotHeldFrom(st, k) < 0)
            return false;
        st.skipNames = true;
        nest = std::max(nest, 2 + (st.dotHeld ? st.dotHeld->nest : k.nest) + 2);
        return true;
    }
    // how deep the parentheses from at to end stand inside each other; -1 where a list is
    // empty (the reader opens nothing for it) or the text is unreadable
    int groupsDepth(int at, int end) const
    {
        int d = 0, most = 0;
        for (int p = at; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
                if (t.end < end && u.tokenAt(t.end).type == stDelimiter && u.tokenAt(t.end).sym == QLatin1String(")"))
                    return -1;
                most = std::max(most, ++d);
            } else if (t.type == stDelimiter && t.sym == QLatin1String(")")) {
                --d;
            }
            p = t.end;
        }
        return most;
    }
    // "z = g.NAME", chains and no calls in the value: the reader runs it (compiled where it can);
    // read skipped it is one step where the skipped reading of names takes it whole, ending
    // where running it ends, and leaves the script's own context
    // a dot read after the last name leaves the value held there as the context: known where
    // only literals and signs are read before it; false where it is not known
    static bool heldAtDot(Stmt& st, GscSkip& k)
    {
        const int dot = dotHeldFrom(st, k);
        if (dot < 0)
            return false;
        st.pieceHead = dot ? st.dotHeld : std::make_shared<GscSkip>(std::move(k));
        return true;
    }
    // the dot read after k's last name, where only literals and signs come before it: taken
    // into st as the value held there (1); 0: no such dot, k left as it is; -1: not known
    static int dotHeldFrom(Stmt& st, GscSkip& k)
    {
        const int dot = lastNameDot(k);
        if (dot < 0)
            return 0;
        if (!stepsBeforeAre(k, dot, {GscSkipStep::Load, GscSkipStep::Negate}))
            return -1;
        st.skipDot = true;
        st.dotHeld = std::make_shared<GscSkip>(std::move(k));
        return 1;
    }
    // the step of the dot the last name read ends in (searched back to a name read after a
    // dot, which ends none), or -1
    static int lastNameDot(const GscSkip& k)
    {
        for (std::size_t i = k.steps.size(); i-- > 0;) {
            if (k.steps[i].kind == GscSkipStep::Dot)
                return int(i);
            if (k.steps[i].kind == GscSkipStep::Own)
                return -1;
        }
        return -1;
    }
    static bool stepsBeforeAre(const GscSkip& k, int at, std::initializer_list<GscSkipStep::Kind> kinds)
    {
        return std::all_of(k.steps.begin(), k.steps.begin() + at, [&kinds](const GscSkipStep& b) {
            return std::find(kinds.begin(), kinds.end(), b.kind) != kinds.end();
        });
    }
    // the steps before at read only literals, signs, lists, names and dots; held: a value
    // among them (a literal, a sign or a list)
    static bool valuesBefore(const GscSkip& k, int at, bool& held)
    {
        held = std::any_of(k.steps.begin(), k.steps.begin() + at, [](const GscSkipStep& b) {
            return b.kind == GscSkipStep::Load || b.kind == GscSkipStep::Negate || b.kind == GscSkipStep::NextArg;
        });
        return stepsBeforeAre(k, at,
                              {GscSkipStep::Load, GscSkipStep::Negate, GscSkipStep::NextArg, GscSkipStep::Dot,
                               GscSkipStep::Own});
    }
    // oneLine: a one-line if's part, one statement whatever its lists
    bool chainValue(Stmt& st, int at, const GscExpr& x, bool oneLine) const
    {
        GscSkip k;
        if (x.chains.empty() || readsLists(x) || !gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k)
            || k.nameEnd != u.tokenAt(at).end || k.lines != 0)
            return false;
        st.kind = Stmt::Reader;
        st.nextAt = x.endPos;
        st.skipSteps = -1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        if (k.endPos != x.endPos) {
            // a member after a skipped call's list: read skipped, it fails at the dot
            if (const char* why = nullptr; k.dotFails >= 0 && listFailsSkipped(st, at, true, &why)) {
                listFails(st, 1, why);
            } else if (k.dotFails < 0 && !oneLine) {
                // a class member's list after a member's own: read skipped nothing knows a
                // class, so each list is a statement of its own
                st.skipSteps = 1;
                if (!listPiecesSkipped(st, at, true, x.endPos) || !heldAtDot(st, k))
                    st.skipSteps = -1;
            }
            return true;
        }
        st.heldLed = k.rangeDepth == 0;
        if (const int dot = lastNameDot(k); dot >= 0) {
            // the value held at the dot stays the context: known where only literals, signs
            // and lists (and the names and dots between them) are read before it
            if (bool held; !valuesBefore(k, dot, held))
                return true;
            st.skipDot = true;
            st.dotHeld = std::make_shared<GscSkip>(std::move(k));
        }
        st.skipSteps = 1;
        return true;
    }
    // "x = $[a, 2] & b", no calls: the reader runs it (compiled where it can); read skipped it
    // is one step reading the ranges' corners, which go deeper than the value's own nesting
    bool rangedAssign(Stmt& st, int at, int nameEnd) const
    {
        GscSkip k;
        if (!gscParseRangeSkip(u, at, &TGridCalc::keywordOf, &c, k) || k.nameEnd != nameEnd || k.openLines >= 0)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.readsRanges = true;
        oneStep(st, k.endPos, k.nest + 8 * (k.rangeDepth + 1), true);
        return true;
    }
    // "x = $[a, 2" with no "]", no calls: it fails wherever it is read, run or read skipping,
    // so nothing after it in its list is reached; the reader runs it (compiled where it can)
    bool openRangeAssign(Stmt& st, const GscExpr& x) const
    {
        if (!x.calls.empty() || !x.chains.empty() || x.endPos <= st.at)
            return false;
        bool open = false;
        for (const GscRange& r : x.ranges)
            open = open || r.openLines >= 0;
        if (!open)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.readsRanges = true;
        st.nextAt = x.endPos;
        st.skipSteps = -1;
        st.skipNest = 4;
        st.skipNames = true;
        return true;
    }
    // "x = $[a,\r\nb]", no calls: a range whose corners or "]" stand on later lines. The reader
    // runs it (compiled where it can), and reads it skipped
    bool rangeLinesAssign(Stmt& st, const GscAssign& a) const
    {
        GscExpr x;
        if (!gscParseExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, x) || x.endPos <= st.at)
            return false;
        int lines = 0;
        for (const GscRange& r : x.ranges) {
            if (r.openLines >= 0)
                return false;
            lines += r.closeLines;
            for (const int l : r.partLines)
                lines += l;
        }
        if (lines == 0)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.readsRanges = true;
        st.nextAt = x.endPos;
        st.spanLines = lines;
        st.skipSteps = -1;
        st.skipNest = 4;
        st.skipNames = true;
        return true;
    }
    // "x = $[i,\r\n1] + c +\r\n1": the corners and the value after them over line ends. The
    // reader runs it (compiled where it can); read skipped, compiledSkipAssign reads it
    bool rangeSpanAssign(Stmt& st, int at, int nameEnd) const
    {
        GscSkip k;
        if (!gscParseRangeSpanSkip(u, at, &TGridCalc::keywordOf, &c, k) || k.nameEnd != nameEnd)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.readsRanges = true;
        st.spanRanges = true;
        st.nextAt = k.endPos;
        st.spanLines = k.spanLines;
        st.skipSteps = -1;
        st.skipNest = 4;
        st.skipNames = true;
        return true;
    }
    // "name = value" ended by a range on its line or first on a later one: the reader runs it,
    // reading the range as the symbol after the value; read skipped, the value is taken as
    // beforeRange takes a value statement's, read skipping only
    bool assignBeforeRange(Stmt& st, const GscAssign& a)
    {
        if (a.exprStart >= n || lineEndAt(u.text, a.exprStart))
            return false;
        Stmt v;
        if (!beforeRange(v, a.exprStart, true))
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.rangeValue = v.x;
        st.rangeValueAt = a.exprStart;
        st.nextAt = v.x->endPos;
        st.skipSteps = -1; // read skipping, the range after it is read too: see planRanges
        st.skipNest = 2 + v.x->nest + 2;
        st.skipNames = true;
        return true;
    }
    // "z = g.\r\nNAME": a member on a line after its dot, no list in the value. The reader runs
    // it; read skipped it is what chainValue makes of a value on one line, its lines counted on
    bool dotLines(Stmt& st, int at) const
    {
        GscSkip k;
        if (!gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k) || k.nameEnd != u.tokenAt(at).end || k.lines <= 0)
            return false;
        st.kind = Stmt::Reader;
        st.nextAt = k.endPos;
        st.spanLines = k.lines;
        st.skipSteps = 1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        dotHeldFrom(st, k);
        return true;
    }
    // the value at `at` read as running it reads it, to where it ends (line ends after its
    // chains, divisions above them)
    bool dotListRunEnd(int at, GscExpr& x) const
    {
        if (gscParseSpanMemberExpr(u, at, &TGridCalc::keywordOf, &c, x))
            return x.endPos > at;
        x = GscExpr();
        if (gscParseSpanChainsExpr(u, at, &TGridCalc::keywordOf, &c, x))
            return x.endPos > at;
        x = GscExpr();
        return gscDivisionsBeforeChains(u, at, &TGridCalc::keywordOf, &c, x) && x.endPos > at;
    }
    // "1 / 0 +\r\ng.CELLS(1, 2).TEXT", led by a literal, read skipped (compiledSkipValue): one
    // step, then the dot after the chain's list is read as a number, which fails on the chain's
    // line; not where its first line is read whole, nor too near the limit for that reading
    bool dotAfterListFails(Stmt& st, int at) const
    {
        // or by a sign before a literal ("-1 *\r\n…"): the reader's own reading fails alike, at
        // that dot, one step and no deeper than the literal's
        const GscToken& sign = u.tokenAt(at);
        const int lit = sign.kind == GscToken::Other && sign.type == stOperator && sign.sym == QLatin1String("-")
                && sign.end > at && sign.end < n ? sign.end : at;
        const GscToken& first = u.tokenAt(lit);
        if (first.end <= lit || (first.kind != GscToken::Number && first.kind != GscToken::String))
            return false;
        GscSkip k;
        if (gscParseSkipExpr(u, at, &TGridCalc::keywordOf, &c, k) && k.ok && !k.lists && k.rangeDepth == 0
            && k.lines == 0 && k.spanLines == 0 && k.endPos > at)
            return false;
        const int lines = gscDotAfterListBelow(u, at, &TGridCalc::keywordOf, &c, c.keywordStamp, INT_MAX);
        if (lines <= 0)
            return false;
        st.skipNest = std::max(st.skipNest, u.dotsBelow[at].needs);
        st.listDeep = 0;
        st.listFailLines = lines;
        listFails(st, 1, "'.' は数値ではありません");
        return true;
    }
    // the same where its value is no expression the runner computes: the reader runs it
    // (compiled where it can)
    bool dotAfterListLed(Stmt& st, int at) const
    {
        GscExpr x;
        if (!dotListRunEnd(at, x) && !dotListRunGuess(at, x))
            return false;
        byReader(st, x.endPos, -1);
        st.spanLines = x.spanLines;
        st.skipNames = true;
        return dotAfterListFails(st, at);
    }
    // where no reading above runs it (line ends inside the chain's list, or before its dot): the
    // member after the dot, a line end or the text's end after it, taken for the value's end; a
    // run of the reader ending elsewhere goes on from there itself
    bool dotListRunGuess(int at, GscExpr& x) const
    {
        GscSkip k;
        gscParseSpanDotSkipExpr(u, at, &TGridCalc::keywordOf, &c, k);
        if (k.dotFails < 0)
            gscParseSpanDotListSkipExpr(u, at, &TGridCalc::keywordOf, &c, k);
        int p = k.dotFails;
        if (p <= at)
            return false;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n || u.tokenAt(p).sym != QLatin1String(".") || u.tokenAt(p).end <= p || u.tokenAt(p).end >= n)
            return false;
        const GscToken& m = u.tokenAt(u.tokenAt(p).end);
        if (m.kind != GscToken::Name || (m.end < n && u.tokenAt(m.end).kind != GscToken::LineEnd))
            return false;
        x = GscExpr();
        x.endPos = m.end;
        x.spanLines = 0;
        for (int q = at; q < m.end && u.tokenAt(q).end > q; q = u.tokenAt(q).end)
            x.spanLines += u.tokenAt(q).kind == GscToken::LineEnd;
        return true;
    }
    // "x = 'q' &\r\nSELF.CELLS(1, 2).TEXT": the reader runs it (compiled where it can). Read
    // skipped (compiledSkipAssign) it is one step, then the dot after the chain's list is read as
    // a number, which fails on the chain's line; too near the limit for that reading, the reader's
    bool dotAfterListAssign(Stmt& st, int at) const
    {
        const GscToken& t = u.tokenAt(at);
        const GscToken& eq = u.tokenAt(t.end);
        if (eq.end <= t.end || eq.type != stOperator || eq.sym != QLatin1String("="))
            return false;
        const int lines = gscDotAfterListBelow(u, eq.end, &TGridCalc::keywordOf, &c, c.keywordStamp, INT_MAX);
        GscExpr x;
        if (lines <= 0 || (!dotListRunEnd(eq.end, x) && !dotListRunGuess(eq.end, x)))
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.nextAt = x.endPos;
        st.spanLines = x.spanLines;
        st.skipNames = true;
        // within the margin compiledSkipAssign keeps to
        st.skipNest = u.dotsBelow[eq.end].needs + 1;
        st.listDeep = 0;
        st.listFailLines = lines;
        listFails(st, 1, "'.' は数値ではありません");
        return true;
    }
    // "x = 1 +\r\nSELF.ROWCOUNT": a value going on over line ends, its chains read after the
    // last one (gscParseSpanMemberExpr). The reader runs it (compiled where it can); read
    // skipped it is one step where the skipped reading crosses the same line ends
    bool chainsBelowAssign(Stmt& st, const GscAssign& a, int at) const
    {
        GscExpr x;
        GscSkip k;
        // divisions may stand above the chains: the reader's statement computes them where it does
        if (!(gscParseSpanMemberExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, x)
              || gscDivisionsBeforeChains(u, a.exprStart, &TGridCalc::keywordOf, &c, x))
            || x.dotLines != 0 || !membersOnly(x)
            || !gscParseSpanDotSkip(u, at, &TGridCalc::keywordOf, &c, k) || k.nameEnd != u.tokenAt(at).end
            || k.endPos != x.endPos || k.spanLines != x.spanLines || k.lines != 0)
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.nextAt = x.endPos;
        st.spanLines = x.spanLines;
        st.skipSteps = lastNameDot(k) < 0 && k.dotFails < 0 ? 1 : -1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        return true;
    }
    // "x = # 'a'": the reader runs it (compiledHashHeld), and reads it skipping. The line end
    // "#" passes over is read raw, so the statement after it stands a line higher than it looks
    // (a form read otherwise first, as it is read skipped, stays so)
    bool hashHeldAssign(Stmt& st)
    {
        const int from = st.from, fromLines = st.fromLines;
        int at = from, lines = fromLines, resume = 0, before = 0;
        skipLines(at, lines);
        const GscToken& t = u.tokenAt(at);
        if (at >= n || t.kind != GscToken::Name || t.type != stName || keyword(t) != 0)
            return false;
        // "x = # -'a' + 2": going on with an operator, over the line ends inside its rest
        int restLines = 0, nest = 1;
        auto placed = [&]() {
            cleared(st);
            st.from = from;
            st.fromLines = fromLines;
            st.at = at;
            st.lines = lines;
        };
        if (!gscHashHeldAt(u, at, resume, before)
            && !gscHashHeldRestAt(u, at, &TGridCalc::keywordOf, &c, resume, before, restLines, nest)) {
            if (hashGroupAssign(st, at, lines))
                return true;
            if (hashSignAfterSign(st, at, lines))
                return true;
            std::shared_ptr<GscSkip> k;
            if (!gscHashLineEndAt(u, at, &TGridCalc::keywordOf, &c, resume, before, nest, k))
                return false;
            // "x = #\r\n(k + 1) * 2": the line end passed over is read raw, uncounted. Read
            // skipped it is one step; compiledHashHeld reads it so only well within the limit
            placed();
            readOverLines(st, resume, before, nest);
            st.skipSteps = 1;
            st.skipNest = k->nest + 10;
            st.marksSkip = std::move(k);
            return true;
        }
        placed();
        if (const GscHashHeld& h = u.hashHelds[at]; h.bad >= 0) {
            // "k = # x 4.5.6": the number read for the "#" fails as "k = 4.5.6" does (badNumberValue),
            // run or read skipped; one after a line end passed over is left as it was
            const GscToken& over = u.tokenAt(u.tokenAt(h.bad).end);
            if (over.kind != GscToken::LineEnd) {
                const GscToken& bad = over.kind == GscToken::BadNumber ? over : u.tokenAt(over.end);
                byReader(st, lineRest(h.resume), 1);
                st.spanLines = before;
                st.isAssign = true;
                st.skipKeeps = true;
                st.skipNest = 2;
                st.groupNest = 1; // read inside the value's expression: with no room for it, the reader's
                st.subFails = badNumberError(bad.sym);
                st.skipFails = true;
                st.failLines = before;
                return true;
            }
        }
        readOverLines(st, resume, before + restLines, nest);
        if (const GscHashHeld& h = u.hashHelds[at]; h.rest < 0 && !h.misplaced && h.bad < 0)
            numberHeldSkip(st, h);
        return true;
    }
    // "w = #\r\n- - x", "w = #\r\nnot not x": the line end passed over read raw, the second sign
    // (or not) is read as the operand of the first, which fails on the "#"'s line, run or read
    // skipped; the reader's statement takes it where it stands (compiledSignAfterSign)
    bool hashSignAfterSign(Stmt& st, int at, int lines)
    {
        const int h = hashAfterEqualsAt(at);
        if (h < 0)
            return false;
        const GscToken& over = u.tokenAt(u.tokenAt(h).end);
        if (over.kind != GscToken::LineEnd || over.end >= n)
            return false;
        auto notAt = [&](int p) { return p < n && u.tokenAt(p).end > p && isOp(u.tokenAt(p), "not"); };
        int p = over.end;
        if (notAt(p))
            p = u.tokenAt(p).end;
        const int sign = signEnd(p);
        if (!(notAt(p) || (sign >= 0 && (signEnd(sign) >= 0 || notAt(sign)))))
            return false;
        clearedAt(st, at, lines);
        byReader(st, lineRest(p), -1);
        st.isAssign = true;
        return true;
    }
    // "x = …" with "#" first in its value (line ends before it passed over): the "#"'s place, or -1
    int hashAfterEqualsAt(int at) const
    {
        const GscToken& nm = u.tokenAt(at);
        if (nm.end >= n)
            return -1;
        const GscToken& eq = u.tokenAt(nm.end);
        if (eq.type != stOperator || eq.sym != QLatin1String("=") || eq.end >= n)
            return -1;
        int p = eq.end;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        return p < n && u.tokenAt(p).kind == GscToken::Hash ? p : -1;
    }
    // "x = # 'a'", "x = #\r\n2", "x = #\r\n- 2" read skipped (compiledHashHeld): one step; a
    // number after the symbol passed over, signed or not, is read as the operand and leaves its
    // mark, and nothing else read leaves one
    void numberHeldSkip(Stmt& st, const GscHashHeld& h)
    {
        auto k = std::make_shared<GscSkip>();
        k->ok = true;
        if (h.number >= 0) {
            const GscToken& lead = u.tokenAt(h.number);
            const bool hasSign = lead.kind != GscToken::Number;
            const GscToken& num = hasSign ? u.tokenAt(lead.end) : lead;
            GscValue v;
            v.type = num.numType;
            v.value = num.number;
            k->literals.push_back(v);
            k->steps.push_back({GscSkipStep::Load, 0});
            if (hasSign && lead.sym == QLatin1String("-"))
                k->steps.push_back({GscSkipStep::Negate, -1});
        }
        st.skipSteps = 1;
        st.skipNest = 10;
        st.marksSkip = std::move(k);
    }
    // "x = # 'a' ( 2": the group after the symbol "#" passes over leads the value as in "x = ( 2"
    // (openGroupAssign); the line ends before the "#" counted, the one it passes over not
    bool hashGroupAssign(Stmt& st, int at, int lines)
    {
        int p = u.tokenAt(at).end < n ? u.tokenAt(u.tokenAt(at).end).end : n;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        int below = 0;
        const int lead = p < n && u.tokenAt(p).kind == GscToken::Hash ? assignedGroupAt(u, at, below) : -1;
        if (lead < 0)
            return false;
        Stmt kept = st;
        clearedAt(st, at, lines);
        if (!signedOpenGroup(st, lead)) {
            st = std::move(kept);
            return false;
        }
        st.nextLines += below;
        st.failLines += below;
        return true;
    }
    // the reader runs the statement, to next over spans line ends, and reads it skipping
    static void readOverLines(Stmt& st, int next, int spans, int nest)
    {
        st.kind = Stmt::Reader;
        st.nextAt = next;
        st.spanLines = spans;
        st.skipSteps = -1;
        st.skipNest = 2 + nest + 2;
        st.skipNames = true;
    }
    // "g.x = g.\r\nNAME & 1": a target on one line, a member of its value on a line after its
    // dot. The reader runs it; read skipped it is one step where the skipped reading of names
    // takes it whole, its lines counted on; literals, signs and lists read before the last dot
    // leave the value held there (dotHeld)
    bool targetOverLines(Stmt& st, int at, const GscExpr& x)
    {
        if (x.dotLines != x.spanLines)
            return false;
        readOverLines(st, x.endPos, x.spanLines, x.nest);
        GscSkip k;
        if (!gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k) || k.endPos != x.endPos || k.lines != x.spanLines)
            return true;
        bool held = false;
        if (const int dot = lastNameDot(k); dot >= 0) {
            if (!valuesBefore(k, dot, held))
                return true;
            st.skipDot = true;
        }
        st.skipSteps = 1;
        st.skipNest = std::max(st.skipNest, 2 + k.nest + 2);
        if (held)
            st.dotHeld = std::make_shared<GscSkip>(std::move(k));
        return true;
    }
    // "SELF.\r\nROWCOUNT + 1": a statement led by a chain whose member stands on a line after
    // its first dot. The reader runs it (compiled where it can); read skipped it is what
    // chainsSkipped makes of one on one line, its lines counted on
    bool ledOverLines(Stmt& st, int at)
    {
        GscExpr x;
        if (!gscParseSpanMemberExpr(u, at, &TGridCalc::keywordOf, &c, x))
            return targetChainsBelow(st, at);
        const GscChain* lead = gscChainLedAt(x, u.tokenAt(at).end);
        if (lead && lead->dotLines == 0 && charAt(u.text, lead->end) == QLatin1Char('='))
            return targetOverLines(st, at, x);
        if (!lead || lead->dotLines == 0 || lead->dotLines != x.spanLines)
            return false;
        if (charAt(u.text, lead->end) == QLatin1Char('=')) {
            // a target: the reader runs the assignment (compiled where it can), its value on
            // the member's line, and reads it skipping
            const GscExpr* v = targetValue(*lead);
            if (!v)
                return false;
            readOverLines(st, v->endPos, lead->dotLines, std::max(x.nest, v->nest));
            return true;
        }
        if (!lead->links.back().args && lead->links.back().name.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0) {
            // a member named not taken as the word, its operand passed over: the reader runs
            // it (compiled where it can) and reads it skipping
            GscExpr y;
            if (!gscParseNotLedExpr(u, at, &TGridCalc::keywordOf, &c, y, true))
                return false;
            readOverLines(st, y.endPos, y.spanLines, y.nest);
            ledSkippedOverLines(st, at, y.endPos, y.spanLines, true);
            return true;
        }
        readOverLines(st, x.endPos, x.spanLines, x.nest);
        ledSkippedOverLines(st, at, x.endPos, x.spanLines);
        return true;
    }
    // "SELF.NAME = 'n' &\r\nSELF.ROWCOUNT": a target on one line, its value going on over line
    // ends with its chains after the last one (divisions above them too). The reader runs it
    // (compiled where it can) and reads it skipping
    bool targetChainsBelow(Stmt& st, int at)
    {
        GscExpr t, v;
        if (!gscParseTargetChain(u, at, &TGridCalc::keywordOf, &c, t) || t.spanLines != 0 || t.chains.empty())
            return false;
        const GscChain& lead = t.chains.back();
        if (lead.links.empty() || lead.links[0].nameEnd != u.tokenAt(at).end || charAt(u.text, lead.end) != QLatin1Char('='))
            return false;
        const GscToken& eq = u.tokenAt(lead.end);
        if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= n || lineEndAt(u.text, eq.end)
            || !(gscParseSpanMemberExpr(u, eq.end, &TGridCalc::keywordOf, &c, v)
                 || gscDivisionsBeforeChains(u, eq.end, &TGridCalc::keywordOf, &c, v))
            || v.dotLines != 0 || !membersOnly(v))
            return false;
        readOverLines(st, v.endPos, v.spanLines, std::max(t.nest, v.nest));
        return true;
    }
    // st read by the reader over its lines, read skipped: one step where the skipped reading of
    // names takes it whole to end, over as many lines; a dot ending its last name with nothing
    // but names and dots before it leaves the value held there as the context; dotsOnly: every
    // one of those lines ends after a dot
    void ledSkippedOverLines(Stmt& st, int at, int end, int lines, bool dotsOnly = false) const
    {
        GscSkip k;
        if (!gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k) || k.endPos != end || k.lines != lines
            || (dotsOnly && k.spanLines != 0))
            return;
        if (const int dot = lastNameDot(k); dot >= 0) {
            if (!stepsBeforeAre(k, dot, {GscSkipStep::Dot, GscSkipStep::Own}))
                return;
            st.skipDot = true;
        }
        st.skipSteps = 1;
        st.skipNest = std::max(st.skipNest, 2 + k.nest + 2);
    }
    // "SELF.CELLS(1, 2).5", "return SELF.CELLS(1, 2).5": a number after a list ending a chain.
    // Run, the chain is the reader's statement (a return's word read here, its value through the
    // forms the reader's statement tries); read skipped it is the return's word (words: 1, else
    // 0), the chain as a statement of its own and the number ending its line, each a step
    bool chainBeforeNumber(Stmt& st, int at, int words)
    {
        const GscToken& e = u.tokenAt(at);
        if (e.kind != GscToken::Name || keyword(e) != 0)
            return false;
        GscSkip k;
        if (!gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k) || k.lines != 0 || k.spanLines != 0 || k.dotFails >= 0
            || k.listFails >= 0 || k.rangeDepth != 0 || k.endPos <= at || k.endPos >= n)
            return false;
        const GscToken& num = u.tokenAt(k.endPos);
        if (num.kind != GscToken::Number || !num.sym.startsWith(QLatin1Char('.')))
            return false;
        int tailEnd = 0, tailSteps = 0;
        if (!afterNumber(num.end, tailEnd, tailSteps))
            return false;
        // a sign first on a later line goes on with the number read skipped, as its operator:
        // with one operand ending that line, the reading spans the lines up to it
        int spans = 0;
        for (;;) {
            int nx = tailEnd, nl = 0;
            skipLines(nx, nl);
            if (!(nx < n && u.tokenAt(nx).kind == GscToken::Other
                  && (u.tokenAt(nx).sym == QLatin1String("+") || u.tokenAt(nx).sym == QLatin1String("-"))))
                break;
            if (u.tokenAt(num.end).kind == GscToken::Slash || u.tokenAt(nx).end >= n)
                return false;
            const GscToken& o = u.tokenAt(u.tokenAt(nx).end);
            if (!((o.kind == GscToken::Name && keyword(o) == 0 && o.type == stName) || o.kind == GscToken::Number
                  || o.kind == GscToken::String)
                || o.end >= n || !lineEndAt(u.text, o.end))
                return false;
            tailEnd = o.end;
            spans += nl;
        }
        for (const GscSkipStep& ks : k.steps)
            if (ks.kind == GscSkipStep::RangeOpen)
                return false;
        if (const int dot = lastNameDot(k); dot >= 0 && !stepsBeforeAre(k, dot, {GscSkipStep::Dot, GscSkipStep::Own}))
            return false;
        st.kind = Stmt::Reader;
        st.nextAt = tailEnd;
        st.spanLines = spans;
        if (words == 1) {
            st.formsReturn = true;
            st.retEnd = at;
        }
        st.skipSteps = words + 2 + tailSteps;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        st.skipDot = lastNameDot(k) >= 0;
        return true;
    }
    // what may follow a number read for a member's dot on its line (run, it is the member and
    // fails there): read skipped, nothing; a name, a statement of its own (steps: 1); a comment
    // to the line's end, a step too; or an operator and one operand, the number's (or the
    // name's) statement going on. end: where it ends, before its line end
    bool afterNumber(int from, int& end, int& steps) const
    {
        end = from;
        steps = 0;
        if (from >= n)
            return false;
        if (lineEndAt(u.text, from))
            return true;
        const GscToken& m = u.tokenAt(from);
        if (m.kind == GscToken::Slash && m.end < n && u.text.at(m.end) == QLatin1Char('/')) {
            int e = m.end;
            while (e < n && u.text.at(e) != QLatin1Char('\r') && u.text.at(e) != QLatin1Char('\n'))
                ++e;
            if (e >= n || !lineEndAt(u.text, e))
                return false;
            end = e;
            steps = 1;
            return true;
        }
        const GscToken* op = &m;
        if (m.kind == GscToken::Name && keyword(m) == 0 && m.type == stName) {
            if (m.end >= n || charAt(u.text, m.end) == QLatin1Char('('))
                return false;
            end = m.end;
            steps = 1;
            if (lineEndAt(u.text, m.end))
                return true;
            op = &u.tokenAt(m.end); // the name's statement going on with an operator
        }
        const bool sign = op->type == stOperator
            && (op->kind == GscToken::Slash || op->sym == QLatin1String("+") || op->sym == QLatin1String("-")
                || op->sym == QLatin1String("*") || op->sym == QLatin1String("&"));
        if (!sign || op->end >= n)
            return false;
        const GscToken& o = u.tokenAt(op->end);
        if (!((o.kind == GscToken::Name && keyword(o) == 0 && o.type == stName) || o.kind == GscToken::Number
              || o.kind == GscToken::String)
            || o.end >= n || !lineEndAt(u.text, o.end))
            return false;
        end = o.end;
        return true;
    }
    // "x = SELF.CELLS(1, 2).5": an assignment whose value is a chain's list followed by a number
    // led by its dot. Run, the reader's statement (its forms take it); read skipped, the
    // assignment reads the chain, then the number stands as a statement of its own
    [[gnu::noinline]] bool chainBeforeNumberAssign(Stmt& st, const GscAssign& a)
    {
        const int at = a.exprStart;
        if (at >= n)
            return false;
        for (int i = a.nameEnd; i < at; ++i)
            if (u.text.at(i) == QLatin1Char('\r') || u.text.at(i) == QLatin1Char('\n'))
                return false;
        Stmt y;
        if (!chainBeforeNumber(y, at, 0))
            return false;
        st.kind = Stmt::Reader;
        st.isAssign = true;
        st.nextAt = y.nextAt;
        st.spanLines = y.spanLines;
        st.skipSteps = y.skipSteps;
        st.skipNest = y.skipNest + 1;
        st.skipNames = true;
        st.skipDot = y.skipDot;
        return true;
    }
    // "return SELF.\r\nROWCOUNT + k": a returned value led by a chain whose member stands on a
    // line after its first dot, run through the forms the reader's statement tries (as chainLed)
    bool ledReturn(Stmt& st, int at, int& end)
    {
        auto x = std::make_unique<GscExpr>();
        if (!dotsSpanned(at, *x))
            return false;
        const GscChain* lead = gscChainLedAt(*x, u.tokenAt(at).end);
        if (!lead || lead->dotLines == 0 || charAt(u.text, lead->end) == QLatin1Char('='))
            return false;
        b.exprs.push_back(std::move(x));
        st.x = b.exprs.back().get();
        st.lastName = lastNameNode(*st.x);
        st.stmtContext = true;
        st.hooked = true;
        st.spanLines = st.x->spanLines;
        end = st.x->endPos;
        return true;
    }
    // prev read skipped ends where next, the statement read from its end on its line, ends: next is read
    // as its operand, no step of its own, leaving the value held as it is
    static void throughNot(Stmt& prev, Stmt& next, int nextEnd)
    {
        if (prev.skipEnd <= 0 || prev.skipEnd != nextEnd || prev.lines != next.lines
            || next.flow || next.sub || next.kind == Stmt::If || next.kind == Stmt::Loop || next.skipLoop
            || next.skipLabel || next.skipInLoop || next.skipFails || next.rangeLed || next.rangeAfter)
            return;
        prev.skipSteps = 1;
        prev.skipNest = prev.skipEndNest;
        next.skipSteps = 0;
        next.skipNest = 0;
        next.skipNames = false;
        next.skipKeeps = true;
        next.skipDot = false;
        next.skipTaken = true;
    }
    // A name alone ending its line (or a one-line if's then-part, its else after it), as a chain
    // of that name alone: what the reader reads it as where it is a grid's property. Null for
    // anything else.
    GscExpr* loneChain(const GscExpr& x)
    {
        if (x.nodes.size() != 1 || x.root != 0 || x.nodes[0].op != GscNode::Var || x.names.size() != 1
            || !x.chains.empty() || !x.ranges.empty() || !x.calls.empty() || x.endPos >= n
            || !(lineEndAt(u.text, x.endPos) || (thenReturn && isOp(u.tokenAt(x.endPos), "else"))))
            return nullptr;
        auto y = std::make_unique<GscExpr>(x);
        GscLink lk;
        lk.name = x.names[0].name;
        lk.folded = x.names[0].folded;
        lk.nameEnd = x.firstEnd;
        GscChain ch;
        ch.depth = 1; // the value's own expression
        ch.end = x.firstEnd;
        ch.links.push_back(std::move(lk));
        y->chains.push_back(std::move(ch));
        y->nodes[0].op = GscNode::Member;
        y->nodes[0].ref = 0;
        y->names.clear();
        y->bare.clear();
        y->numState = -1;
        y->numCode.clear();
        y->lastName = -2;
        b.exprs.push_back(std::move(y));
        return b.exprs.back().get();
    }
    // read skipped, a statement of one step: where it ends, how deep it goes, and whether
    // it leaves a name read
    static void oneStep(Stmt& st, int end, int nest, bool names)
    {
        st.nextAt = end;
        // a chain read skipped is the reader's own
        st.skipSteps = st.x && (!st.x->chains.empty() || readsLists(*st.x)) ? -1 : 1;
        st.skipNest = 2 + nest + 2;
        st.skipNames = names;
    }
    // Read skipping, nothing knows a value's class: a list after a value inside a call's
    // arguments (or a group) ends it at its "(", where the call's ")" (the group's) is missing.
    // The statement's skipped reading from at (led: by its name, as object() reads it), failing
    // so on its line; why: its error. The reader goes as deep before the list as the skipped
    // reading finds (st.listDeep), each list one level.
    bool listFailsSkipped(Stmt& st, int at, bool led, const char** why = nullptr) const
    {
        GscSkip k;
        // a value led by no name reads its chains' dots as valueChainsSkipped reads them
        const bool dots = !led && st.x && !st.x->chains.empty();
        const bool read = led    ? gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k)
                          : dots ? gscParseDotSkipExpr(u, at, &TGridCalc::keywordOf, &c, k)
                                 : gscParseSkipExpr(u, at, &TGridCalc::keywordOf, &c, k);
        // or a member after a skipped call's list, its dot read as a number: the reader reads
        // the symbol after the list, which fails, where the skipped reading ends or fails
        const bool dot = k.dotFails >= 0 && (read ? k.dotFails >= k.endPos : k.listFails < 0);
        if (read && !dot)
            return false;
        const int fails = dot ? k.dotFails : k.listFails;
        if (fails < 0)
            return false;
        // (a line end a "#" passes over the reader never counts)
        for (int p = at, hash = -1; p < fails && p < n; p = u.tokenAt(p).end > p ? u.tokenAt(p).end : p + 1) {
            if (u.tokenAt(p).kind == GscToken::LineEnd && hash != p)
                return false;
            hash = u.tokenAt(p).kind == GscToken::Hash ? u.tokenAt(p).end : -1;
        }
        // the symbol it fails at may stand below the operand before it, the line ends counted
        int below = 0;
        for (int p = fails; !dot && p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p;
             p = u.tokenAt(p).end)
            ++below;
        st.listFailLines = below;
        st.skipNest = std::max(st.skipNest, 2 + (dot ? k.dotNest : k.listNest) + 2 + 1);
        // the depth is known for a list's failure; a dot's keeps the reader's past skipNest
        st.listDeep = dot ? 0 : k.listReaderNest;
        if (why)
            *why = dot ? "'.' は数値ではありません" : k.listGroup ? "')'がありません" : ")がありません";
        return true;
    }
    // Read skipping, a list after a value at the top of the statement's value (read from at,
    // led by its name or not) ends the statement at its "(": the lists are then read as
    // statements of their own, on its line, up to end, where running it ends. In a block's
    // list only (a one-line if's part is one statement). st's steps grow by one for each.
    bool listPiecesSkipped(Stmt& st, int at, bool led, int end) const
    {
        GscSkip k;
        if (!(led ? gscParseSkipLed(u, at, &TGridCalc::keywordOf, &c, k)
                  : gscParseSkipExpr(u, at, &TGridCalc::keywordOf, &c, k))
            || k.lines != 0 || k.spanLines != 0)
            return false;
        int nest = k.nest, pieces = 0, p = k.endPos;
        std::vector<std::shared_ptr<const GscSkip>> read;
        while (p < end && pieces < 16) {
            const GscToken& o = u.tokenAt(p);
            if (o.kind == GscToken::String || o.type != stDelimiter || o.sym != QLatin1String("("))
                return false;
            auto g = std::make_shared<GscSkip>();
            if (!gscParseSkipExpr(u, p, &TGridCalc::keywordOf, &c, *g) || g->spanLines != 0 || g->endPos <= p)
                return false;
            nest = std::max(nest, g->nest);
            ++pieces;
            p = g->endPos;
            read.push_back(std::move(g));
        }
        if (p != end || pieces == 0)
            return false;
        for (int q = at; q < end && q < n; q = u.tokenAt(q).end > q ? u.tokenAt(q).end : q + 1)
            if (u.tokenAt(q).kind == GscToken::LineEnd)
                return false;
        st.listPieces = pieces;
        st.pieceSkips = std::move(read);
        st.skipSteps += pieces;
        st.skipNest = std::max(st.skipNest, 2 + nest + 2 + 1);
        st.skipNames = true;
        return true;
    }
    // st read skipping fails so after its steps (see listFailsSkipped)
    static void listFails(Stmt& st, int steps, const char* why)
    {
        st.skipSteps = steps;
        st.skipFails = true;
        st.listFails = why;
    }
    // an expression standing as a statement (a name first always leaves a name read)
    bool exprStatement(Stmt& st, int at, bool nameFirst, bool spans = false)
    {
        if (rangeStarts(u.tokenAt(at))) {
            belowOk = spans;
            const bool read = rangeStatement(st, at);
            belowOk = false;
            return read;
        }
        std::optional<Stmt> fresh;
        if (!nameFirst && spans)
            fresh = st;
        if (!statementExpr(st, at, nullptr, spans)) {
            if (fresh && dotAfterListLed(*fresh, at)) {
                st = std::move(*fresh);
                return true;
            }
            if (!beforeRange(st, at) && !divisionBeforeRange(st, at))
                return false;
            st.kind = Stmt::Expr;
            oneStep(st, st.x->endPos, st.x->nest, true);
            st.skipSteps = -1; // read skipped, the range after it is read skipping: the reader's
            return true;
        }
        st.kind = Stmt::Expr;
        oneStep(st, st.x->endPos, st.x->nest, nameFirst || !st.x->names.empty() || !st.x->calls.empty());
        if (nameFirst && st.skipSteps < 0 && chainsSkipped(st, at, st.nextAt, st.skipNest))
            st.skipSteps = 1;
        if (!nameFirst && st.skipSteps < 0 && valueChainsSkipped(st, at, st.nextAt, st.skipNest))
            st.skipSteps = 1;
        if (st.skipSteps < 0 && spans && chainsBelowSkipped(st, at, st.nextAt, st.skipNest))
            st.skipSteps = 1;
        if (const char* why = nullptr; st.skipSteps < 0 && listFailsSkipped(st, at, nameFirst, &why))
            listFails(st, 1, why);
        if (st.skipSteps < 0 && spans) { // spans: not a one-line if's part
            st.skipSteps = 1;
            if (!listPiecesSkipped(st, at, nameFirst, st.nextAt))
                st.skipSteps = -1;
        }
        if (st.skipSteps < 0 && !nameFirst && spans)
            dotAfterListFails(st, at);
        if (listsBelowIn(*st.x))
            st.skipSteps = -1; // read skipping, a call's name ends its line: the reader's
        if (spans)
            divBareAlt(st, at);
        return true;
    }
    // "k / j $[j, 1]": the range clears the divisor, so the division fails once its corners are
    // read; the reader runs it (compiled where it can), read skipped it is as beforeRange takes it
    bool divisionBeforeRange(Stmt& st, int at)
    {
        if (!beforeRange(st, at, false, true))
            return false;
        const GscExpr& x = *st.x;
        int i = x.root, parent = -1;
        for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096 && !x.nodes[std::size_t(i)].readsEnd; ++k) {
            parent = i;
            i = x.nodes[std::size_t(i)].b;
        }
        if (parent < 0 || i < 0 || std::size_t(i) >= x.nodes.size() || !x.nodes[std::size_t(i)].readsEnd
            || !dividing(x.nodes[std::size_t(parent)].op) || x.spanLines != 0 || !x.calls.empty()) {
            st.x = nullptr;
            st.lastName = -1;
            st.stmtContext = false;
            st.rangeAfter = false;
            return false;
        }
        st.divBeforeRange = true;
        return true;
    }
    // "return 1 / n\r\n+ g": the same statement with its value read as one whose names may be
    // Subs called bare (gscParseSpanDivBareExpr), its divisions where the reader computes them
    [[gnu::noinline]] void divBareAlt(Stmt& st, int at)
    {
        const GscExpr* x = st.x;
        if (!x || x->divBack.empty() || !x->bare.empty() || x->names.empty() || !x->calls.empty()
            || !x->chains.empty() || !x->ranges.empty() || x->spanLines == 0)
            return;
        auto y = std::make_unique<GscExpr>();
        if (!gscParseSpanDivBareExpr(u, at, &TGridCalc::keywordOf, &c, *y) || y->endPos != x->endPos
            || y->spanLines != x->spanLines || y->names.size() != x->names.size() || listAfterBareLine(*y))
            return;
        for (const GscNode& nd : y->nodes)
            if (gscNodeMayFail(nd) && nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod)
                return;
        b.exprs.push_back(std::move(y));
        Stmt alt = st;
        alt.x = b.exprs.back().get();
        alt.lastName = lastNameNode(*alt.x);
        st.divBare.push_back(std::move(alt));
    }
    // the symbol ending at end, read from at on, ends an operand (no operator waits for one)
    bool operandEndsAt(int at, int end) const
    {
        const GscToken* last = nullptr;
        for (int p = at; p < end;) {
            last = &u.tokenAt(p);
            if (last->end <= p)
                return false;
            p = last->end;
        }
        if (!last || last->end != end)
            return false;
        switch (last->kind) {
        case GscToken::Number:
        case GscToken::String:
        case GscToken::TrueName:
        case GscToken::FalseName: return true;
        case GscToken::Name: return keyword(*last) == 0;
        default:
            return last->type == stDelimiter && (last->sym == QLatin1String(")") || last->sym == QLatin1String("]"));
        }
    }
    // An expression statement ended by a range, on its line or first on a later one: the
    // reader reads the range, corners and all, as the symbol after the value. The value is
    // read from the text cut at the range; only a value whose last step is reading that symbol
    // (one operand, a call or a name) is taken, so nothing of it is computed after the range;
    // read skipping only (skipped), nothing of it is computed at all.
    bool beforeRange(Stmt& st, int at, bool skipped = false, bool divides = false)
    {
        int cand[8], k = 0;
        int p = at;
        while (p < n && !lineEndAt(u.text, p) && k < 7) {
            const GscToken& t = u.tokenAt(p);
            if (rangeStarts(t))
                cand[k++] = p;
            if (t.end <= p)
                break;
            p = t.end;
        }
        p = lineRest(p);
        int lines = 0;
        skipLines(p, lines);
        if (lines > 0 && p < n && rangeStarts(u.tokenAt(p)))
            cand[k++] = p;
        for (int i = 0; i < k; ++i) {
            const int r = cand[i];
            if (r > cutBudget)
                return false; // each cut copies the text up to it
            cutBudget -= r;
            GscUnit cut(u.text.left(r));
            if (!statementExpr(st, at, &cut))
                continue;
            const GscExpr& x = *st.x;
            int nx = x.endPos, nxLines = 0;
            skipLines(nx, nxLines);
            if (nx == r && (skipped || readsEndLast(x, divides)) && x.chains.empty() && x.ranges.empty()
                && !readsLists(x) && operandEndsAt(at, x.endPos)) {
                st.rangeAfter = true;
                return true;
            }
            st.x = nullptr;
            st.lastName = -1;
            st.stmtContext = false;
        }
        return false;
    }
    // "return m" alone on its line, a range first on a later one (or on the return's own line,
    // sameLine): the range is read as the symbol after the value's last operand, a division
    // over that operand failing once it is read (a name found as anything but a plain variable
    // is left to the reader when run). Read skipped, the reader's.
    bool returnBeforeRange(Stmt& st, int at, bool sameLine)
    {
        const Stmt was = st;
        if (!beforeRange(st, at, false, true))
            return false;
        const GscExpr& x = *st.x;
        int nx = x.endPos, nxLines = 0;
        skipLines(nx, nxLines);
        // a name last after a division, which may be a Sub called bare: divisionBeforeBare's
        if (Stmt probe = was; nxLines > 0 && dividesIn(x) && sameLine && divisionBeforeBare(probe, at)) {
            st = was;
            return false;
        }
        // a division with the range first on a later line is the division-before-a-bare-name form's
        // where a one-line if holds it; the body's own return reads its names as plain variables
        if ((nxLines == 0 && !sameLine) || (nxLines > 0 && dividesIn(x) && !sameLine) || x.spanLines != 0 || !x.calls.empty()
            || !(x.nodes[std::size_t(x.root)].readsEnd || operationsOverEnd(x, at, true))) {
            st.x = nullptr;
            st.lastName = -1;
            st.stmtContext = false;
            st.rangeAfter = false;
            return false;
        }
        st.kind = Stmt::Return;
        st.operandBeforeRange = true;
        st.retEnd = at;
        st.nextAt = x.endPos;
        st.skipSteps = -1;
        st.skipNest = 2 + x.nest + 2;
        st.skipNames = true;
        return true;
    }
    // "m + 1", "-m": operations of two operands, signs and nots down the right side to a name or
    // literal whose finishing reads the symbol after it, nothing else read (no call, group or
    // range); a division over the empty operand a range leaves there fails as it is computed.
    // (groups: "m / (m - 1) + c", closed groups among the operands before the last one, a name
    // outside any group, which the value's own expression reads as it does without them)
    bool operationsOverEnd(const GscExpr& x, int at, bool groups = false) const
    {
        if (!x.chains.empty() || !x.ranges.empty() || readsLists(x))
            return false;
        const GscToken* last = nullptr;
        bool opens = false;
        for (int p = at; p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.type == stDelimiter && t.sym == QLatin1String("(")) {
                if (!groups)
                    return false;
                opens = true;
            }
            last = &t;
            p = t.end;
        }
        if (opens && (!last || last->kind != GscToken::Name || keyword(*last) != 0))
            return false;
        bool divides = false;
        for (const GscNode& m : x.nodes) {
            divides = divides || dividing(m.op);
            if (!(m.op == GscNode::Lit || m.op == GscNode::Var || m.op == GscNode::Neg || m.op == GscNode::Not
                  || gscPlainBinary(m.op) || dividing(m.op))
                || m.again)
                return false;
        }
        int i = x.root;
        for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
            const GscNode& m = x.nodes[std::size_t(i)];
            if (m.readsEnd)
                return k > 0 && (m.op == GscNode::Lit || m.op == GscNode::Var);
            // a division by what a sign leaves over the emptied operand stays the reader's
            if ((m.op == GscNode::Neg || m.op == GscNode::Not) && !divides)
                i = m.a; // applied over the emptied operand's number
            else if (gscPlainBinary(m.op) || dividing(m.op))
                i = m.b;
            else
                return false;
        }
        return false;
    }
    static bool dividing(GscNode::Op op) { return op == GscNode::Div || op == GscNode::IDiv || op == GscNode::Mod; }
    static bool dividesIn(const GscExpr& x)
    {
        for (const GscNode& m : x.nodes)
            if (dividing(m.op))
                return true;
        return false;
    }
    // The symbol after the value is read as its last operand finishes; the reader computes
    // what is left of it after that symbol, from the value the symbol's reading leaves (a
    // range's corners computed over it). Taken only where no operation left can fail (no
    // division): its value is never read again, the range leading the statement after it.
    // (divides: a division there too, failing once the range is read, as a return computes it)
    static bool readsEndLast(const GscExpr& x, bool divides = false)
    {
        int i = x.root;
        for (int k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
            const GscNode& m = x.nodes[std::size_t(i)];
            if (m.readsEnd)
                return true;
            if (m.op == GscNode::Neg || m.op == GscNode::Not)
                i = m.a;
            else if (gscPlainBinary(m.op) || (divides && dividing(m.op)))
                i = m.b;
            else
                return false;
        }
        return false;
    }
    bool commentAt(int p) const
    {
        const GscToken& t = u.tokenAt(p);
        return t.kind == GscToken::Slash && t.end < n && u.text.at(t.end) == QLatin1Char('/');
    }
    // a "#" read up to the text's end: it takes the symbol after it raw, and the one after that
    // where that is no number, so the reader holds nothing at the end ("#", "# x", "#\r\n")
    bool hashEndsAt(int p) const
    {
        const GscToken& t = u.tokenAt(p);
        if (t.kind != GscToken::Hash)
            return false;
        return t.end >= n || gscode::hashReadsToEnd(u, u.tokenAt(t.end));
    }
    // "#\r\nend sub" ending a Sub's text: the "#" reads the line end raw, then the "end" the body
    // ends at, as the reader reads it (the "#" the list's end, nothing after it read compiled)
    bool hashEndsSubAt(int p) const
    {
        const GscToken& t = u.tokenAt(p);
        if (t.kind != GscToken::Hash || t.end >= n)
            return false;
        const GscToken& over = u.tokenAt(t.end);
        if (over.type == stNumber || over.end <= t.end || over.end >= n)
            return false;
        const GscToken& e = u.tokenAt(over.end);
        return wordIs(e, "end") && e.end < n && wordIs(u.tokenAt(e.end), "sub") && u.tokenAt(e.end).end >= n;
    }
    // "#\r\nword": where the word (or a number) a "#" reads after the line end it passes over stands, or -1
    int hashLineEndWordAt(int p, bool number = false) const
    {
        const GscToken& t = u.tokenAt(p);
        if (p >= n || t.kind != GscToken::Hash || t.end >= n)
            return -1;
        const GscToken& over = u.tokenAt(t.end);
        if (over.kind != GscToken::LineEnd || over.end <= t.end || over.end >= n)
            return -1;
        const GscToken& w = u.tokenAt(over.end);
        return (w.kind == GscToken::Name || (number && w.kind == GscToken::Number)) && w.end > over.end ? over.end : -1;
    }
    bool plainLead(const GscToken& t) const { return t.kind == GscToken::Number || (t.kind == GscToken::Name && keyword(t) == 0); }
    // "# x\r\n": the line end after the symbol a "#" passes over is read raw, an empty operand
    // of a statement of its own (a step), the statement after it (led by a name) read on the
    // "#"'s line
    bool hashLineEndHeld(Stmt& st, int at, int lines)
    {
        const GscToken& t = u.tokenAt(at);
        if (at >= n || t.kind != GscToken::Hash || t.end >= n)
            return false;
        const GscToken& over = u.tokenAt(t.end);
        if (over.end <= t.end || over.end >= n || over.type == stNumber || over.kind == GscToken::LineEnd)
            return false;
        const GscToken& e = u.tokenAt(over.end);
        // (an operator after it goes on from the empty operand, as after a stray ")")
        if (e.kind != GscToken::LineEnd || e.end <= over.end || e.end >= n || !operandEnds(e.end, lines))
            return false;
        st.at = at;
        st.lines = lines;
        byReader(st, e.end, 1);
        st.kind = Stmt::Quiet;
        st.quietNest = 2;
        st.skipKeeps = true;
        return true;
    }
    // the word ends an if's then-part or else-part, as term says
    bool closesList(const GscToken& t, int term) const
    {
        const TSymbolType k = keyword(t);
        if (k == 0 || k == TSymbolType(-1))
            return false;
        return term == 1 ? (isOp(t, "else") || isOp(t, "end")) : term == 2 && isOp(t, "end");
    }
    // an operator no operand starts with (nor a sign): read where an operand stands, it fails
    bool noOperandAt(int p) const
    {
        const GscToken& t = u.tokenAt(p);
        if (t.kind == GscToken::Other && t.type == stOperator)
            return t.sym == QLatin1String("<") || t.sym == QLatin1String(">") || t.sym == QLatin1String("=")
                || t.sym == QLatin1String("*") || t.sym == QLatin1String("^") || t.sym == QLatin1String("&")
                || t.sym == QLatin1String("\\") || t.sym == QLatin1String("|");
        if (t.kind == GscToken::Slash)
            return !commentAt(p);
        return isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") || isOp(t, "div") || isOp(t, "mod") || isOp(t, "not");
    }
    // the symbol at p is the second of a comparison whose first, "<" or ">", stands at opAt
    bool comparisonSecond(int opAt, int p) const
    {
        if (opAt < 0 || u.tokenAt(opAt).end != p)
            return false;
        const GscToken& f = u.tokenAt(opAt);
        const GscToken& t = u.tokenAt(p);
        if (f.kind != GscToken::Other || t.kind != GscToken::Other || f.type != stOperator || t.type != stOperator)
            return false;
        return (f.sym == QLatin1String("<") && (t.sym == QLatin1String(">") || t.sym == QLatin1String("=")))
            || (f.sym == QLatin1String(">") && t.sym == QLatin1String("="));
    }
    // "f(0) + * 1", "f(0) and mod 1": at p an operator no sign or not could be, where the operand
    // after the operator at opAt is wanted (a comparison takes a "<", ">" or "=" after it as its own)
    bool operatorAfterOperand(int opAt, int p) const
    {
        if (opAt < 0)
            return false;
        const GscToken& t = u.tokenAt(p);
        if (t.kind == GscToken::Slash)
            return !commentAt(p);
        if (t.kind == GscToken::Name)
            return isOp(t, "mod") || isOp(t, "and") || isOp(t, "or") || isOp(t, "xor");
        if (t.kind != GscToken::Other || t.type != stOperator)
            return false;
        const GscToken& f = u.tokenAt(opAt);
        if (f.kind == GscToken::Other && f.type == stOperator
            && ((f.sym == QLatin1String("<") && (t.sym == QLatin1String(">") || t.sym == QLatin1String("=")))
                || (f.sym == QLatin1String(">") && t.sym == QLatin1String("="))))
            return false;
        return t.sym == QLatin1String("*") || t.sym == QLatin1String("\\") || t.sym == QLatin1String("^")
            || t.sym == QLatin1String("&") || t.sym == QLatin1String("<") || t.sym == QLatin1String(">")
            || t.sym == QLatin1String("=");
    }
    // "y = f(0) & not x": a not where an operand stands, outside any group, fails there once
    // what stands before it is computed. That is computed from the text cut at the operator
    // before the word: what it computes beyond the reader (the operators left pending, at
    // lower levels than a division) cannot fail.
    bool notOperandAssign(Stmt& st, const GscAssign& a)
    {
        const GscToken& eq = u.tokenAt(a.nameEnd);
        if (eq.kind != GscToken::Other || eq.sym != QLatin1String("="))
            return false;
        int depth = 0, opAt = -1, cut = -1, notAfter = -1, opAny = -1;
        for (int p = a.exprStart; p < n && cut < 0;) {
            const GscToken& t = u.tokenAt(p);
            if (t.kind == GscToken::LineEnd || t.end <= p || commentAt(p))
                return false;
            if (comparisonSecond(opAt, p)) { // "<>", "<=", ">=": one operator, cut at its first symbol
                notAfter = -1;
                p = t.end;
                continue;
            }
            // "y = f(0) + * 1": an operator where the operand is wanted fails the same way
            if (depth == 0 && operatorAfterOperand(opAny, p)) {
                cut = opAny;
                break;
            }
            // (a division fails as the symbol after its divisor is read: one on this line, the
            // not's or an operator before it)
            const bool failing = (t.kind == GscToken::Other && t.type == stOperator
                                  && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-")
                                      || t.sym == QLatin1String("&") || t.sym == QLatin1String("*")
                                      || t.sym == QLatin1String("^") || t.sym == QLatin1String("\\")
                                      || t.sym == QLatin1String("=") || t.sym == QLatin1String("<")
                                      || t.sym == QLatin1String(">")))
                || t.kind == GscToken::Slash || isOp(t, "mod");
            if (t.type == stDelimiter && (t.sym == QLatin1String("(") || t.sym == QLatin1String("$[")))
                ++depth;
            else if (t.type == stDelimiter && (t.sym == QLatin1String(")") || t.sym == QLatin1String("]")))
                --depth;
            else if (t.kind == GscToken::Name && keyword(t) != 0 && !isOp(t, "not") && !isOp(t, "and")
                     && !isOp(t, "or") && !isOp(t, "xor") && !isOp(t, "mod"))
                return false; // a word ending the value, or a label
            if (depth < 0)
                return false;
            if (depth == 0 && isOp(t, "not")) {
                if (opAt >= 0)
                    cut = opAt;
                else if (!(p == a.exprStart || (notAfter >= 0 && notAfter == p)))
                    return false; // after a sign or another not: the reader's
            }
            opAt = depth == 0 && failing && operandEndsAt(a.exprStart, p) ? p : -1;
            opAny = depth == 0 && (failing || isOp(t, "and") || isOp(t, "or") || isOp(t, "xor"))
                    && operandEndsAt(a.exprStart, p) ? p : -1;
            // a not after these leads an operand of its own
            notAfter = isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") ? t.end : -1;
            p = t.end;
        }
        if (cut <= a.exprStart || cut > cutBudget)
            return false;
        cutBudget -= cut;
        GscUnit part(u.text.left(cut));
        GscExpr* x = expr(a.exprStart, true, &part);
        if (!x || x->endPos != cut || x->spanLines != 0 || !x->chains.empty() || !x->ranges.empty() || readsLists(*x))
            return false;
        st.kind = Stmt::Assign;
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.target = a.target;
        st.isAssign = true;
        oneStep(st, lineRest(cut), x->nest, true);
        listFails(st, 1, "式の構文エラー"); // read skipped it fails there too, at its step
        st.notFails = true;
        return true;
    }
    // "return m & not 0": as notOperandAssign, the return's value failing at a not standing as
    // an operand after an operator ("=" here compares, a not may follow it)
    [[gnu::noinline]] bool notOperandReturn(Stmt& st, int at) { return cutValueFails(st, at, true); }
    // "w(1) + * 1", "f(0) & not x" as a statement: the same, its value's one step
    [[gnu::noinline]] bool notOperandStatement(Stmt& st, int at) { return cutValueFails(st, at, false); }
    bool cutValueFails(Stmt& st, int at, bool returned)
    {
        int depth = 0, opAt = -1, cut = -1, notAfter = -1, opAny = -1;
        for (int p = at; p < n && cut < 0;) {
            const GscToken& t = u.tokenAt(p);
            if (t.kind == GscToken::LineEnd || t.end <= p || commentAt(p))
                return false;
            // "return f(0) + * 1": an operator where the operand is wanted fails the same way
            if (depth == 0 && operatorAfterOperand(opAny, p)) {
                cut = opAny;
                break;
            }
            const bool failing = (t.kind == GscToken::Other && t.type == stOperator
                                  && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-")
                                      || t.sym == QLatin1String("&") || t.sym == QLatin1String("*")
                                      || t.sym == QLatin1String("^") || t.sym == QLatin1String("\\")
                                      || t.sym == QLatin1String("<") || t.sym == QLatin1String(">")))
                || t.kind == GscToken::Slash || isOp(t, "mod");
            if (t.type == stDelimiter && (t.sym == QLatin1String("(") || t.sym == QLatin1String("$[")))
                ++depth;
            else if (t.type == stDelimiter && (t.sym == QLatin1String(")") || t.sym == QLatin1String("]")))
                --depth;
            else if (t.kind == GscToken::Name && keyword(t) != 0 && !isOp(t, "not") && !isOp(t, "and")
                     && !isOp(t, "or") && !isOp(t, "xor") && !isOp(t, "mod"))
                return false;
            if (depth < 0)
                return false;
            if (depth == 0 && isOp(t, "not")) {
                if (opAt >= 0)
                    cut = opAt;
                else if (!(p == at || (notAfter >= 0 && notAfter == p)))
                    return false;
            }
            opAt = depth == 0 && failing && operandEndsAt(at, p) ? p : -1;
            opAny = depth == 0 && (failing || isOp(t, "and") || isOp(t, "or") || isOp(t, "xor")) && operandEndsAt(at, p)
                    ? p : -1;
            notAfter = isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") ? t.end : -1;
            p = t.end;
        }
        if (cut <= at || cut > cutBudget)
            return false;
        // a statement led by no name failing after a comparison, at another: the reader counts
        // a step more
        if (!returned && u.tokenAt(at).kind != GscToken::Name) {
            const GscToken& k = u.tokenAt(cut);
            const bool compares = k.type == stOperator && (k.sym == QLatin1String("<") || k.sym == QLatin1String(">"));
            for (int p = at, depth = 0; compares && p < cut; p = u.tokenAt(p).end) {
                const GscToken& t = u.tokenAt(p);
                depth += t.type == stDelimiter && t.sym == QLatin1String("(") ? 1 : t.type == stDelimiter && t.sym == QLatin1String(")") ? -1 : 0;
                if (depth == 0 && t.kind == GscToken::Other && t.type == stOperator
                    && (t.sym == QLatin1String("<") || t.sym == QLatin1String(">") || t.sym == QLatin1String("=")))
                    return false;
            }
        }
        cutBudget -= cut;
        GscUnit part(u.text.left(cut));
        GscExpr* x = expr(at, true, &part);
        if (!x || x->endPos != cut || x->spanLines != 0 || !x->chains.empty() || !x->ranges.empty() || readsLists(*x))
            return false;
        st.kind = returned ? Stmt::Return : Stmt::Expr;
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.stmtContext = u.tokenAt(at).kind == GscToken::Name && !isOp(u.tokenAt(at), "not");
        if (returned)
            st.retEnd = at;
        st.nextAt = lineRest(cut);
        st.skipNest = 2 + x->nest + 2;
        st.skipNames = !x->names.empty() || !x->calls.empty();
        // read skipped it fails there too, at its step (a return's: at its value's)
        listFails(st, returned ? 2 : 1, "式の構文エラー");
        st.notFails = true;
        return true;
    }
    static bool groupSym(const GscToken& t)
    {
        return t.kind != GscToken::String && t.type == stDelimiter
               && (t.sym == QLatin1String("(") || t.sym == QLatin1String(")"));
    }
    // "return m / 0 + bump" with a range first on a later line: plain operands on the return's
    // line with a division among them, a name last after an operator binding no tighter than a
    // division. Run, the divisions are computed before the name is read (its Sub, named bare,
    // then fails at the range); read skipped, as a return of a plain operand is
    [[gnu::noinline]] bool divisionBeforeBare(Stmt& st, int at)
    {
        int toks[3] = {-1, -1, -1}; // the last three symbols on the line
        bool div = false;
        int p = at;
        for (; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || commentAt(p))
                return false;
            if (t.kind == GscToken::LineEnd)
                break;
            // groups among the operands are computed with them; any other delimiter is the reader's
            if ((t.type == stDelimiter && !groupSym(t)) || t.kind == GscToken::Hash || t.kind == GscToken::BadNumber)
                return false;
            if (t.kind == GscToken::Name && keyword(t) != 0 && !isOp(t, "mod") && !isOp(t, "and") && !isOp(t, "or")
                && !isOp(t, "xor"))
                return false;
            if (t.kind == GscToken::Slash || (t.type == stOperator && t.sym == QLatin1String("\\")) || isOp(t, "mod"))
                div = true;
            toks[0] = toks[1];
            toks[1] = toks[2];
            toks[2] = p;
            p = t.end;
        }
        if (!div || toks[0] < 0)
            return false;
        int nx = p, nxLines = 0;
        skipLines(nx, nxLines);
        if (nxLines == 0 || nx >= n || !rangeStarts(u.tokenAt(nx)))
            return false;
        const GscToken& name = u.tokenAt(toks[2]);
        const GscToken& op = u.tokenAt(toks[1]);
        const GscToken& before = u.tokenAt(toks[0]);
        if (name.kind != GscToken::Name || name.type != stName || keyword(name) != 0)
            return false;
        const bool binary = (op.kind == GscToken::Other && op.type == stOperator && op.sym != QLatin1String("^"))
                            || op.kind == GscToken::Slash || isOp(op, "mod") || isOp(op, "and") || isOp(op, "or")
                            || isOp(op, "xor");
        const bool operandBefore = (before.kind == GscToken::Name && keyword(before) == 0) || before.kind == GscToken::Number
                                   || before.kind == GscToken::String
                                   || (before.type == stDelimiter && before.sym == QLatin1String(")"));
        if (!binary || !operandBefore)
            return false;
        const int cut = toks[1];
        if (cut <= at || cut > cutBudget)
            return false;
        cutBudget -= cut;
        GscUnit part(u.text.left(cut));
        GscExpr* cx = expr(at, true, &part);
        if (!cx || cx->endPos != cut || cx->spanLines != 0 || !cx->chains.empty() || !cx->ranges.empty()
            || !cx->calls.empty() || readsLists(*cx))
            return false;
        if (!beforeRange(st, at))
            return false;
        const GscExpr& x = *st.x;
        if (x.spanLines != 0 || !x.calls.empty() || x.names.empty() || x.bare.size() != x.names.size()
            || x.bare.back().end != name.end || x.names.back().folded != name.folded) {
            st.x = nullptr;
            st.lastName = -1;
            st.stmtContext = false;
            st.rangeAfter = false;
            return false;
        }
        for (std::size_t i = 0; i + 1 < x.names.size(); ++i)
            if (x.names[i].folded == name.folded)
                return false;
        st.kind = Stmt::Return;
        st.retEnd = at;
        st.nextAt = x.endPos;
        st.skipSteps = -1;
        st.skipNest = 2 + x.nest + 2;
        st.skipNames = true;
        st.clearsAfterCut = operationsOverEnd(x, at, true);
        Stmt& c0 = st.cutPart.emplace_back();
        c0.kind = Stmt::Expr;
        c0.x = cx;
        c0.lastName = lastNameNode(*cx);
        c0.at = st.at;
        c0.lines = st.lines;
        // for each of the first names, what is read before it: the value cut before the operator
        // ahead of it (Quiet: nothing, it leads the value; Reader: not known)
        for (std::size_t i = 0; i < cx->names.size() && i < 8; ++i) {
            // a name read again is found where it was first: never the first found nowhere
            const auto same = [&](const GscName& e) { return e.folded == cx->names[i].folded; };
            if (std::any_of(cx->names.begin(), cx->names.begin() + std::ptrdiff_t(i), same))
                nameCutAgain(st);
            else
                nameCut(st, at, cx->names[i].folded);
        }
        return true;
    }
    // "m / (-(nope": the operator before the groups (and the signs among them) the name is first
    // in; what stands before it is all the reader has read when the name fails. -1: none
    template <typename Sign, typename Operand>
    int beforeOpenings(int at, int open, const Sign& sign, const Operand& operand) const
    {
        std::vector<int> toks;
        for (int p = at; p < open && p < n; p = u.tokenAt(p).end) {
            if (u.tokenAt(p).end <= p)
                return -1;
            toks.push_back(p);
        }
        for (std::size_t i = toks.size(); i-- > 0;) {
            const GscToken& t = u.tokenAt(toks[i]);
            if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("("))
                continue;
            if (sign(toks[i]) && (i == 0 || !operand(toks[i - 1])))
                continue;
            return toks[i];
        }
        return -1;
    }
    // how many groups are left open between at and cut, the operators taking one left open as
    // their divisor put in divisors ("m / -(z - nope": the signs before a group belong to it)
    int openGroupsBefore(int at, int cut, std::vector<int>& divisors) const
    {
        const auto groupSymAt = [this](int q, const char* sym) {
            const GscToken& t = u.tokenAt(q);
            return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(sym);
        };
        const auto sign = [this](int q) {
            const GscToken& t = u.tokenAt(q);
            return t.kind == GscToken::Other && t.type == stOperator
                   && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        };
        const auto operand = [this](int q) {
            const GscToken& t = u.tokenAt(q);
            return (t.kind == GscToken::Name && keyword(t) == 0) || t.kind == GscToken::Number || t.kind == GscToken::String
                   || (t.type == stDelimiter && t.sym == QLatin1String(")"));
        };
        std::vector<int> toks;
        std::vector<int> opens; // each open group: the division taking it, or -1
        for (int p = at; p < cut && p < n; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (groupSymAt(p, "(")) {
                std::size_t i = toks.size();
                while (i > 0 && sign(toks[i - 1]) && (i == 1 || !operand(toks[i - 2])))
                    --i;
                int divisor = -1;
                if (i > 0) {
                    const GscToken& b = u.tokenAt(toks[i - 1]);
                    if (b.kind == GscToken::Slash || (b.type == stOperator && b.sym == QLatin1String("\\"))
                        || isOp(b, "mod") || (b.type == stOperator && b.sym == QLatin1String("^")))
                        divisor = toks[i - 1];
                }
                opens.push_back(divisor);
            } else if (groupSymAt(p, ")")) {
                if (opens.empty())
                    return -1;
                opens.pop_back();
            }
            toks.push_back(p);
        }
        for (int d : opens)
            if (d >= 0)
                divisors.push_back(d);
        return int(opens.size());
    }
    static void nameCutAgain(Stmt& st)
    {
        Stmt& k = st.cutPart.emplace_back();
        k.kind = Stmt::Reader;
        k.at = st.at;
        k.lines = st.lines;
    }
    void nameCut(Stmt& st, int at, const QString& folded)
    {
        Stmt& k = st.cutPart.emplace_back();
        k.kind = Stmt::Reader;
        k.at = st.at;
        k.lines = st.lines;
        int prev = -1, prev2 = -1, p = at;
        for (; p < n; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.kind == GscToken::Name && keyword(t) == 0 && t.folded == folded)
                break;
            prev2 = prev;
            prev = p;
        }
        if (p == at) {
            k.kind = Stmt::Quiet;
            return;
        }
        if (prev < 0)
            return;
        auto sign = [this](int q) {
            const GscToken& t = u.tokenAt(q);
            return t.kind == GscToken::Other && t.type == stOperator
                   && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        };
        auto operand = [this](int q) {
            const GscToken& t = u.tokenAt(q);
            return (t.kind == GscToken::Name && keyword(t) == 0) || t.kind == GscToken::Number || t.kind == GscToken::String
                   || (t.type == stDelimiter && t.sym == QLatin1String(")"));
        };
        // a sign before the name belongs to its operand: the operator before the sign is cut at
        int cut = prev;
        if (sign(prev) && prev2 >= 0 && !operand(prev2))
            cut = prev2;
        if (u.tokenAt(cut).type == stDelimiter && u.tokenAt(cut).sym == QLatin1String("("))
            cut = beforeOpenings(at, cut, sign, operand);
        if (cut < 0)
            return;
        const GscToken& o = u.tokenAt(cut);
        const bool binary = (o.kind == GscToken::Other && o.type == stOperator && o.sym != QLatin1String("^"))
                            || o.kind == GscToken::Slash || isOp(o, "mod") || isOp(o, "and") || isOp(o, "or")
                            || isOp(o, "xor");
        if (!binary || cut <= at || cut > cutBudget)
            return;
        // "m + (v / 0 - nope": groups left open before the cut are closed there, what the reader
        // has read in them computed with them. A division taking one as its divisor is not
        // computed when the name fails: it is read as a product, of its rank and never failing
        std::vector<int> divisors;
        const int open = openGroupsBefore(at, cut, divisors);
        if (open < 0)
            return;
        cutBudget -= cut;
        QString head = u.text.left(cut);
        for (int d : divisors) {
            const GscToken& t = u.tokenAt(d);
            const int len = int(t.sym.size());
            while (d < t.end && (head.at(d) == QLatin1Char(' ') || head.at(d) == QLatin1Char('\t')))
                ++d;
            if (len < 1 || d + len > cut || head.mid(d, len).compare(t.sym, Qt::CaseInsensitive) != 0)
                return;
            head.replace(d, len, QLatin1Char('*') + QString(len - 1, QLatin1Char(' ')));
        }
        GscUnit part(head + QString(open, QLatin1Char(')')));
        GscExpr* x = expr(at, true, &part);
        if (!x || x->endPos != cut + open || x->spanLines != 0 || !x->chains.empty() || !x->ranges.empty()
            || !x->calls.empty() || readsLists(*x))
            return;
        k.kind = Stmt::Expr;
        k.x = x;
        k.lastName = lastNameNode(*x);
    }
    // "' c" at its line's end: the quote, left open, is cut at the line end into an empty
    // symbol, read where it stands as an empty operand, as a comment is
    bool openQuoteAt(int p) const
    {
        const GscToken& t = u.tokenAt(p);
        return t.type == stVariant && t.kind != GscToken::String && t.sym.isEmpty() && t.end > p && t.end < n
            && u.tokenAt(t.end).kind == GscToken::LineEnd;
    }
    // a comment or a rem: read as a statement, it passes over the rest of its line
    bool remarkAt(int p) const { return commentAt(p) || isOp(u.tokenAt(p), "rem"); }
    // a literal first on a later line: the statement after an empty operand ending its line
    bool literalAfter(int from, int lines) const
    {
        int nx = from, l = lines;
        skipLines(nx, l);
        if (nx >= n || l == lines)
            return false;
        const GscToken& f = u.tokenAt(nx);
        return f.kind == GscToken::Number || f.kind == GscToken::String || f.kind == GscToken::TrueName
               || f.kind == GscToken::FalseName;
    }
    // nothing but a comment after from on its line
    bool endsLine(int from, int lines) const
    {
        int nx = from, l = lines;
        skipLines(nx, l);
        return nx >= n || l != lines || commentAt(nx);
    }
    // an empty operand read at `from`: the expression it stands for ends there, what follows
    // being no operator (a name other than and, or, xor, mod; another comment; the text's end)
    bool operandEnds(int from, int lines) const
    {
        int nx = from;
        skipLines(nx, lines);
        if (nx >= n || commentAt(nx))
            return true;
        const GscToken& f = u.tokenAt(nx);
        return f.kind == GscToken::Name && !wordIs(f, "and") && !wordIs(f, "or") && !wordIs(f, "xor")
            && !wordIs(f, "mod");
    }
    // ") * i": the expression goes on from the value held, run by the reader as it reads it
    // (emptyGroupThenRest). Read skipped it is one step; without calls, chains or ranges
    // nothing in it fails but its nesting, and its names leave nothing resolved.
    bool closeRest(Stmt& st, int at) const
    {
        GscExpr x;
        if (!gscParseRestExpr(u, at, &TGridCalc::keywordOf, &c, x))
            return closeRangeRest(st, at) || closeDivRest(st, at) || closeCallRest(st, at) || closeChainRest(st, at);
        if (!x.bare.empty() || x.emptyList)
            return false;
        byReader(st, x.endPos, 1);
        st.skipNest = 2 + x.nest + 2;
        st.skipNames = !x.names.empty();
        st.spanLines = x.spanLines;
        st.restNest = x.nest;
        st.restEnd = x.endPos;
        return true;
    }
    // a syntax error where the statement stands, after its symbol at from, run or read skipped
    bool failsWhereItStands(Stmt& st, int from) const
    {
        byReader(st, lineRest(from), 1);
        st.flow = 6;
        st.skipNest = 2;
        st.skipKeeps = true;
        st.subFails = "式の構文エラー";
        st.skipFails = true;
        return true;
    }
    // ") + not", ") * not": a not after an operator other than and, or and xor stands where the
    // operand should, so the statement fails there at once, read skipped too (as a comparison
    // leading a statement does)
    bool closeNotFails(Stmt& st, int at) const
    {
        const int op = u.tokenAt(at).end;
        if (op >= n)
            return false;
        const GscToken& o = u.tokenAt(op);
        const bool symbol = o.end > op
            && ((o.type == stOperator && o.kind == GscToken::Other) || (o.kind == GscToken::Slash && !commentAt(op)));
        if (!(symbol || isOp(o, "mod") || isOp(o, "div")) || o.end >= n || !isOp(u.tokenAt(o.end), "not"))
            return false;
        return failsWhereItStands(st, o.end);
    }
    // ") * 2 - not", ") and 'a' & not", ") or not not": a literal and a second operator before
    // the not, or a not after and, or or xor and then another not. Nothing read before the not
    // can fail (no name, no division by a literal below one), so the statement fails there,
    // read skipped too.
    bool closeOperandNotFails(Stmt& st, int at) const
    {
        const int op = u.tokenAt(at).end;
        if (op >= n)
            return false;
        const GscToken& o = u.tokenAt(op);
        if (o.end <= op || o.end >= n)
            return false;
        auto level = [&](const GscToken& t, int p) {
            if (t.end <= p)
                return 0;
            if (t.kind == GscToken::Slash)
                return commentAt(p) ? 0 : 4;
            if (t.kind == GscToken::Name)
                return isOp(t, "mod") ? 4 : isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") ? 1 : 0;
            if (t.kind != GscToken::Other || t.type != stOperator || t.sym.size() != 1)
                return 0;
            const QChar c = t.sym.at(0);
            if (c == QLatin1Char('*') || c == QLatin1Char('\\') || c == QLatin1Char('^'))
                return 4;
            if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('&'))
                return 3;
            return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') ? 2 : 0;
        };
        const int first = level(o, op);
        if (first == 0)
            return false;
        const GscToken& a = u.tokenAt(o.end);
        int last = -1;
        if (first == 1 && isOp(a, "not") && a.end < n && isOp(u.tokenAt(a.end), "not")) {
            last = a.end;
        } else {
            if (a.end <= o.end || a.end >= n || !(a.kind == GscToken::Number || a.kind == GscToken::String))
                return false;
            // a division by it computed first must not fail
            const bool divides = o.kind == GscToken::Slash || isOp(o, "mod") || o.sym == QLatin1String("\\");
            bool ok = false;
            const double v = a.sym.toDouble(&ok);
            if (divides && !(a.kind == GscToken::Number && ok && std::abs(v) >= 1))
                return false;
            const GscToken& o2 = u.tokenAt(a.end);
            const int second = level(o2, a.end);
            if (second < 2 || (first == 2 && second == 2) || o2.end >= n || !isOp(u.tokenAt(o2.end), "not"))
                return false;
            last = o2.end;
        }
        return failsWhereItStands(st, last);
    }
    // "()) + 1", "()) xor // c", "(1) or // c": a group whose expression is an empty operand, or
    // whose last operand is a comment on its line, run by the reader as it reads it (its
    // compiled forms take it). Read skipped, the reader reads it too. Where it ends is known
    // from its rest's reading; the symbol after it must be one the reader reads as plainly.
    bool groupHeldRest(Stmt& st, int at) const
    {
        auto closeAt = [&](int p) {
            return p < n && u.tokenAt(p).kind == GscToken::Other && u.tokenAt(p).type == stDelimiter
                && u.tokenAt(p).sym == QLatin1String(")");
        };
        const int first = u.tokenAt(at).end;
        int end = -1, spans = 0;
        bool innerRest = false; // "() + …)": read skipped, the reader's
        if (closeAt(first) && closeAt(u.tokenAt(first).end)) {
            const int close = u.tokenAt(first).end;
            GscExpr x;
            if (operandEnds(u.tokenAt(close).end, st.lines) && !commentAt(u.tokenAt(close).end))
                end = u.tokenAt(close).end;
            else if (gscParseRestExpr(u, close, &TGridCalc::keywordOf, &c, x) && x.bare.empty() && !x.emptyList)
                end = x.endPos; // "()) &\r\nn": the statement after it read from the rest's last line
            else if (GscExpr y; gscParseRestRangeExpr(u, close, &TGridCalc::keywordOf, &c, y) && y.bare.empty()
                     && !y.emptyList)
                end = y.endPos; // "()) & $[n, 1, 2]", "()) &\r\n$[n, 1]": ranges in the rest
            else if (GscExpr d; gscParseRestDivExpr(u, close, &TGridCalc::keywordOf, &c, d) && d.bare.empty()
                     && !d.emptyList)
                end = d.endPos; // "()) / 0 +\r\n$[n, 1]": divisions before its line ends
            else
                return groupCallRest(st, close);
            spans = lineEndsBetween(close, end);
            if (spans < 0)
                return false;
        } else if (closeAt(first)) {
            // "() + $[i, x]) & i": the group's expression goes on from its empty operand with ranges,
            // closes on its line, and the statement's goes on from the group
            GscExpr y, z;
            if (!gscParseRestRangeExpr(u, first, &TGridCalc::keywordOf, &c, y) || !y.bare.empty() || y.emptyList
                || y.spanLines != 0 || !closeAt(y.endPos) || !onOneLine(first, y.endPos))
                return false;
            const int close = y.endPos, after = u.tokenAt(close).end;
            if (after >= n || lineEndAt(u.text, after))
                end = after;
            else if (gscParseRestExpr(u, close, &TGridCalc::keywordOf, &c, z) && z.bare.empty() && !z.emptyList
                     && z.spanLines == 0 && z.ranges.empty() && onOneLine(close, z.endPos))
                end = z.endPos;
            else
                return false;
            innerRest = true;
        } else {
            GscSkip k;
            if (gscParseCommentLastSkipExpr(u, at, &TGridCalc::keywordOf, &c, k, false) && k.ok && !k.lists)
                end = k.endPos;
        }
        if (end <= at || end >= n || !lineEndAt(u.text, end))
            return false;
        int nx = end, nxLines = 0;
        skipLines(nx, nxLines);
        if (nx >= n || nxLines == 0)
            return false;
        const GscToken& f = u.tokenAt(nx);
        // a word no expression goes on with ("next", a name), on a line of its own, or a group
        // leading the next statement
        if (f.kind == GscToken::Name ? wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor") || wordIs(f, "mod")
                                     : !groupOpensLine(f))
            return false;
        byReader(st, end, -1);
        st.spanLines = spans;
        if (!closeAt(first))
            groupNamesSkipped(st, at, end);
        else if (!innerRest)
            emptyGroupNamesSkipped(st, u.tokenAt(first).end, end);
        return true;
    }
    // "()) * h(i) - 6": calls in the rest after the group's close, on its line. Run, the reader's
    // statement (emptyGroupThenRest); read skipped, as the ")"'s rest is (closeCallRest), the
    // group read first and closed before the rest goes deeper
    [[gnu::noinline]] bool groupCallRest(Stmt& st, int close) const
    {
        GscExpr x;
        if (!gscParseRestCallExpr(u, close, &TGridCalc::keywordOf, &c, x) || x.emptyList || !x.ok || x.spanLines != 0
            || x.endPos >= n || !lineEndAt(u.text, x.endPos))
            return false;
        int nx = x.endPos, nxLines = 0;
        skipLines(nx, nxLines);
        if (nx >= n || nxLines == 0)
            return false;
        const GscToken& f = u.tokenAt(nx);
        if (f.kind != GscToken::Name || wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor") || wordIs(f, "mod"))
            return false;
        byReader(st, x.endPos, -1);
        GscSkip k;
        if (!gscParseRestSkipExpr(u, close, &TGridCalc::keywordOf, &c, k, false) || !k.ok || !k.lists || k.lines != 0
            || k.spanLines != 0 || k.rangeDepth != 0 || k.endPos != x.endPos || k.nest <= 0)
            return true;
        for (const GscSkipStep& ks : k.steps)
            if (ks.kind != GscSkipStep::Load && ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Own
                && ks.kind != GscSkipStep::NextArg)
                return true;
        bool names = false;
        for (int p = u.tokenAt(close).end; p < k.endPos && !names;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return true;
            names = t.kind == GscToken::Name && keyword(t) == 0;
            p = t.end;
        }
        st.skipSteps = 1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = names;
        st.restNest = k.nest;
        st.restEnd = k.endPos;
        st.restLists = true;
        st.restParens = parensOpen(close, k.endPos);
        return true;
    }
    static bool groupOpensLine(const GscToken& f)
    {
        return f.kind == GscToken::Other && f.type == stDelimiter && f.sym == QLatin1String("(");
    }
    // "()) + i", "()) and // c", "())" read skipping: one step, and after the group only names
    // between binary operators (a comment last), so the value held stays and nothing is left
    // resolved; a literal or a sign would leave its own value, which the reader alone follows.
    // Line ends after an operator are passed over as the operand is looked for.
    [[gnu::noinline]] void emptyGroupNamesSkipped(Stmt& st, int close, int end) const
    {
        bool names = false, wantOp = true;
        for (int p = u.tokenAt(close).end; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::LineEnd) {
                if (wantOp)
                    return;
                p = t.end;
                continue;
            }
            if (commentAt(p)) {
                if (wantOp)
                    return;
                wantOp = true;
                break;
            }
            const bool op = (t.kind == GscToken::Other && t.type == stOperator && t.sym != QLatin1String("|"))
                || t.kind == GscToken::Slash || isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") || isOp(t, "mod");
            const bool name = t.kind == GscToken::Name && keyword(t) == 0;
            if (op ? !wantOp : !name || wantOp)
                return;
            if (name) {
                const GscToken& after = u.tokenAt(t.end);
                if (t.end < n && after.kind == GscToken::Other
                    && (after.sym == QLatin1String("(") || after.sym == QLatin1String(".")))
                    return;
                names = true;
            }
            wantOp = !wantOp;
            p = t.end;
        }
        if (!wantOp)
            return;
        st.skipSteps = 1;
        st.skipKeeps = true;
        st.skipNames = names;
        st.skipNest = 8;
        st.groupNest = st.skipNest;
    }
    // "(i) xor // c" read skipping: one step, names alone in it (no literal, sign, call or
    // range), so the value held stays and nothing is left resolved; near the nesting limit
    // the reader's
    [[gnu::noinline]] void groupNamesSkipped(Stmt& st, int at, int end) const
    {
        GscSkip plain, k;
        if (gscParseSkipExpr(u, at, &TGridCalc::keywordOf, &c, plain)
            || !gscParseCommentLastSkipExpr(u, at, &TGridCalc::keywordOf, &c, k, false) || !k.ok || k.lists
            || k.rangeDepth != 0 || k.openLines >= 0 || k.endPos != end
            || std::any_of(k.steps.begin(), k.steps.end(), [](const GscSkipStep& ks) { return ks.kind != GscSkipStep::Own; }))
            return;
        bool names = false;
        for (int p = u.tokenAt(at).end; p < end && !names; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            names = t.kind == GscToken::Name && TGridCalc::keywordOf(&c, t) == 0;
        }
        st.skipSteps = 1;
        st.skipKeeps = true;
        st.skipNames = names;
        st.skipNest = k.nest + 4;
        st.groupNest = st.skipNest;
    }
    // ") + $[i, 2]", ") +" ending the text: run as closeRest's; read skipped, its ranges' corners
    // are read and a count other than two or four fails, which the reader alone follows
    bool closeRangeRest(Stmt& st, int at) const
    {
        GscExpr x;
        if (!(gscParseRestRangeExpr(u, at, &TGridCalc::keywordOf, &c, x)
              || gscParseRestEndExpr(u, at, &TGridCalc::keywordOf, &c, x))
            || !x.bare.empty() || x.emptyList)
            return false;
        byReader(st, x.endPos, -1);
        st.spanLines = x.spanLines; // the statement after it is read past the rest's last line
        return true;
    }
    // ") / (n - 2) +\r\n1": divisions before the rest's line ends, no range in it. Run or read
    // skipped, the reader's statement, which reads on over the line ends it crosses.
    [[gnu::noinline]] bool closeDivRest(Stmt& st, int at) const
    {
        GscExpr x;
        if (!gscParseRestDivExpr(u, at, &TGridCalc::keywordOf, &c, x) || !x.bare.empty() || x.emptyList
            || !x.ranges.empty() || lineEndsBetween(at, x.endPos) != x.spanLines)
            return false;
        byReader(st, x.endPos, -1);
        st.spanLines = x.spanLines;
        return true;
    }
    // the most of the groups and lists open at once from the symbol after at up to end
    [[gnu::noinline]] int parensOpen(int at, int end) const
    {
        int d = 0, most = 0;
        for (int p = u.tokenAt(at).end; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("("))
                most = std::max(most, ++d);
            else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")"))
                --d;
            p = t.end;
        }
        return most;
    }
    // ") + h(2)": calls in the rest on the ")"'s line. Run, the reader's statement (which
    // computes it where no Sub taking none stands in it); read skipped, the reader alone
    [[gnu::noinline]] bool closeCallRest(Stmt& st, int at) const
    {
        GscExpr x;
        if (!gscParseRestCallExpr(u, at, &TGridCalc::keywordOf, &c, x) || x.emptyList)
            return false;
        byReader(st, x.endPos, -1);
        // read skipped, its lists read for their arguments on its line (compiledSkipRest): one
        // step, its literals and signs left held, a "," leaving no value, its names nothing
        GscSkip k;
        if (!gscParseRestSkipExpr(u, at, &TGridCalc::keywordOf, &c, k, false) || !k.ok || !k.lists || k.lines != 0
            || k.spanLines != 0 || k.rangeDepth != 0 || k.endPos != x.endPos || k.nest <= 0)
            return true;
        for (const GscSkipStep& ks : k.steps)
            if (ks.kind != GscSkipStep::Load && ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Own
                && ks.kind != GscSkipStep::NextArg)
                return true;
        bool names = false;
        for (int p = u.tokenAt(at).end; p < k.endPos && !names;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return true;
            names = t.kind == GscToken::Name && keyword(t) == 0;
            p = t.end;
        }
        st.skipSteps = 1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = names;
        st.restNest = k.nest;
        st.restEnd = k.endPos;
        st.restLists = true;
        st.restParens = parensOpen(at, k.endPos);
        return true;
    }
    // ") + g.CELL(1, i)": chains in the rest on the ")"'s line. Run, the reader's statement
    // (heldRestWithChains computes it); read skipped, one step where the skipped reading takes
    // it on its line with its lists
    [[gnu::noinline]] bool closeChainRest(Stmt& st, int at) const
    {
        GscExpr x;
        if (!gscParseRestChainExpr(u, at, &TGridCalc::keywordOf, &c, x) || x.emptyList)
            return false;
        byReader(st, x.endPos, -1);
        GscSkip k;
        if (!gscParseRestDotSkipExpr(u, at, &TGridCalc::keywordOf, &c, k) || !k.ok || k.lines != 0
            || k.spanLines != 0 || k.rangeDepth != 0 || k.endPos != x.endPos || k.nest <= 0)
            return true;
        // a dot whose value stays the context after it is the reader's to follow
        if (lastNameDot(k) >= 0)
            return true;
        for (const GscSkipStep& ks : k.steps)
            if (ks.kind != GscSkipStep::Load && ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Own
                && ks.kind != GscSkipStep::NextArg && ks.kind != GscSkipStep::Dot)
                return true;
        st.skipSteps = 1;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        st.restNest = k.nest;
        st.restEnd = k.endPos;
        st.restLists = true;
        st.restDots = true;
        return true;
    }
    // A statement led by a range on one line. Read skipped, its corners are read with the
    // symbol before it, skipping or not as that stands: the reader alone follows that.
    bool rangeStatement(Stmt& st, int at)
    {
        GscExpr* x = expr(at, true);
        if (!x || x->firstType != 0 || x->ranges.empty())
            return rangeHeld(st, at) || rangeCornersRest(st, at);
        return rangeLedExpr(st, x, false, 0);
    }
    // "$[a, 2] & $[m,\r\n2]": led by a range on its line, the rest's ranges going over line
    // ends, the statement ending its last line with no range after it. Run, the reader's; read
    // skipped, its corners are read from the text with the leading range put as the literal 0
    [[gnu::noinline]] bool rangeCornersRest(Stmt& st, int at)
    {
        const GscToken& open = u.tokenAt(at);
        const int d = int(u.text.indexOf(QLatin1String("$["), at));
        if (d < 0 || d + 2 != open.end || (d > 0 && !u.text.at(d - 1).isSpace()))
            return false;
        int depth = 1, p = open.end, close = -1;
        for (int k = 0; p < n && k < 4096; ++k) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::LineEnd)
                return false;
            if (rangeStarts(t))
                ++depth;
            else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0) {
                close = t.end;
                break;
            }
            p = t.end;
        }
        if (close < 0 || close > cutBudget)
            return false;
        cutBudget -= close;
        QString text = u.text;
        text.replace(d, close - d, QStringLiteral("0").leftJustified(close - d));
        GscUnit whole(text);
        GscSkip k;
        if (!(gscParseRangedCornersSkipExpr(whole, at, &TGridCalc::keywordOf, &c, k) || cornersCountFail(whole, at, k)
              || gscParseRestCountFailsAbove(whole, at, &TGridCalc::keywordOf, &c, k))
            || k.spanLines == 0 || k.endPos <= close || k.endPos >= n || !lineEndAt(u.text, k.endPos))
            return false;
        int nx = k.endPos, nxLines = 0;
        skipLines(nx, nxLines);
        if (nx < n && (rangeStarts(u.tokenAt(nx)) || u.tokenAt(nx).kind == GscToken::Hash))
            return false;
        auto x = std::make_unique<GscExpr>();
        x->endPos = k.endPos;
        b.exprs.push_back(std::move(x));
        byReader(st, k.endPos, -1);
        st.x = b.exprs.back().get();
        st.rangeLed = true;
        st.rangeCorners = true;
        st.spanLines = k.spanLines;
        st.skipNest = 2 + k.nest + 2;
        st.skipNames = true;
        return true;
    }
    // the same, a range's count in the rest wrong: read skipped, it fails where that range closes
    [[gnu::noinline]] bool cornersCountFail(GscUnit& whole, int at, GscSkip& k) const
    {
        std::vector<int> closeLines;
        k = GscSkip();
        return gscParseRestCornersFailSkipExpr(whole, at, &TGridCalc::keywordOf, &c, k, closeLines);
    }
    // A statement led by a range whose corners span lines, or ended by another range: what
    // follows the range is read from the text with the corners put as "0,0" (the reader holds
    // the range read, corners and all, so they are never computed here), cut at a range after
    // it (read by the reader as the symbol after it, as beforeRange reads one).
    bool rangeHeld(Stmt& st, int at)
    {
        const GscToken& open = u.tokenAt(at);
        const int d = int(u.text.indexOf(QLatin1String("$["), at));
        if (d < 0 || d + 2 != open.end)
            return false;
        int depth = 1, span = 0, p = open.end, close = -1;
        for (int k = 0; p < n && k < 4096; ++k) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd)
                ++span;
            else if (rangeStarts(t))
                ++depth;
            else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0) {
                close = t.end;
                break;
            }
            p = t.end;
        }
        if (close < 0 || u.text.at(close - 1) != QLatin1Char(']') || close - 1 - open.end < 3 || close > cutBudget)
            return false;
        cutBudget -= close;
        QString text = u.text;
        text.replace(open.end, close - 1 - open.end, QStringLiteral("0,0").leftJustified(close - 1 - open.end));
        auto usable = [&](const GscExpr* x) {
            return x && x->firstType == 0 && x->firstEnd == close && x->ranges.size() == 1 && x->chains.empty()
                && !readsLists(*x);
        };
        GscUnit whole(text);
        GscExpr* x = expr(at, true, &whole);
        bool after = false;
        if (!usable(x) && span == 0) {
            // the rest going on over line ends, its names variables computed on its last line
            auto y = std::make_unique<GscExpr>();
            if (gscParseSpanRangeExpr(whole, at, &TGridCalc::keywordOf, &c, *y) && y->firstEnd == close
                && !readsLists(*y) && cornersCounted(*y)) {
                b.exprs.push_back(std::move(y));
                rangeLedExpr(st, b.exprs.back().get(), false, 0);
                st.spanLines = st.x->spanLines;
                return true;
            }
        }
        if (!usable(x) && span > 0 && laterRangesOnClose(x, close))
            return rangeLedExpr(st, x, false, span);
        if (!usable(x) && span > 0 && laterRangesBeforeRange(st, text, at, close, span))
            return true;
        if (!usable(x)) {
            // a range after it: on the line of its "]", or first on a later line
            int q = close, lines = 0;
            while (q < n && !lineEndAt(u.text, q) && !rangeStarts(u.tokenAt(q)) && u.tokenAt(q).end > q)
                q = u.tokenAt(q).end;
            if (q < n && !rangeStarts(u.tokenAt(q))) {
                q = lineRest(q);
                skipLines(q, lines);
            }
            if (span > 0 && (q >= n || !rangeStarts(u.tokenAt(q))))
                return valueBelow(st, whole, at, close, span);
            if (q >= n || !rangeStarts(u.tokenAt(q)) || q > cutBudget)
                return false;
            cutBudget -= q;
            GscUnit cut(text.left(q));
            x = expr(at, true, &cut);
            int nx = x ? x->endPos : 0, nxLines = 0;
            skipLines(nx, nxLines);
            if (!usable(x) || nx != q || !readsEndLast(*x) || !operandEndsAt(at, x->endPos))
                return rangesBelow(st, whole, at, close, span, q);
            after = true;
        }
        return rangeLedExpr(st, x, after, span);
    }
    // "$[1,\r\n2] + $[1, 2, 3]": the lead's corners over lines, the value ending the line of its
    // "]" with more ranges, closed on that line; run from the lead the reader holds, a later
    // count failing on that line
    [[gnu::noinline]] bool laterRangesOnClose(const GscExpr* x, int close) const
    {
        // (a name that may be a Sub called bare is bound as it runs: one that is none leaves the
        // statement to the reader's own expression there)
        if (!x || x->firstType != 0 || x->firstEnd != close || x->ranges.size() < 2 || !x->chains.empty()
            || !x->calls.empty() || readsLists(*x) || x->spanLines != 0 || x->dotLines != 0
            || !onOneLine(close, x->endPos) || !(x->endPos >= n || lineEndAt(u.text, x->endPos)))
            return false;
        for (std::size_t i = 1; i < x->ranges.size(); ++i)
            if (x->ranges[i].openLines >= 0 || x->ranges[i].closeLines != 0)
                return false;
        // a range or "#" first on a later line is read as the symbol after the value
        int nx = x->endPos, nxLines = 0;
        skipLines(nx, nxLines);
        return !(nx < n && (rangeStarts(u.tokenAt(nx)) || u.tokenAt(nx).kind == GscToken::Hash));
    }
    // "$[1,\r\n2] + $[1, 2]\r\n$[1, 2]": as laterRangesOnClose's, but a range first on a later line
    // is read as the symbol after the value, as the last operand finishes: run as "+ c\r\n$[1, 2]"
    // is, the value read from the text cut at that range (text: the lead's corners put as "0,0")
    [[gnu::noinline]] bool laterRangesBeforeRange(Stmt& st, const QString& text, int at, int close, int span)
    {
        int q = lineRest(close), lines = 0;
        skipLines(q, lines);
        if (lines == 0 || q >= n || !rangeStarts(u.tokenAt(q)) || q > cutBudget)
            return false;
        cutBudget -= q;
        GscUnit cut(text.left(q));
        GscExpr* x = expr(at, true, &cut);
        if (!x || x->firstType != 0 || x->firstEnd != close || x->ranges.size() < 2 || !x->chains.empty()
            || !x->calls.empty() || readsLists(*x) || x->spanLines != 0 || x->dotLines != 0
            || !onOneLine(close, x->endPos) || !readsEndLast(*x) || !operandEndsAt(at, x->endPos))
            return false;
        for (std::size_t i = 1; i < x->ranges.size(); ++i)
            if (x->ranges[i].openLines >= 0 || x->ranges[i].closeLines != 0)
                return false;
        // a name last would take the range below as its list, where it is a Sub's
        int last = x->root;
        for (int k = 0; last >= 0 && std::size_t(last) < x->nodes.size() && !x->nodes[std::size_t(last)].readsEnd && k < 4096; ++k)
            last = x->nodes[std::size_t(last)].b;
        if (last < 0 || std::size_t(last) >= x->nodes.size()
            || !(x->nodes[std::size_t(last)].op == GscNode::Range || x->nodes[std::size_t(last)].op == GscNode::Lit))
            return false;
        int nx = x->endPos, nxLines = 0;
        skipLines(nx, nxLines);
        if (nx != q)
            return false;
        return rangeLedExpr(st, x, true, span);
    }
    // "$[2,\r\n1] + $[1, 2] -\r\nc", "$[2, 1] + $[1, 2] -\r\nc": the range after the lead's "]" an
    // operand of the value going on below, not the symbol after it (at q)
    [[gnu::noinline]] bool rangesBelow(Stmt& st, GscUnit& whole, int at, int close, int span, int q) const
    {
        GscExpr y;
        if (!gscParseSpanRangesExpr(whole, at, &TGridCalc::keywordOf, &c, y) || y.ranges.size() < 2 || y.endPos <= q)
            return false;
        // the lead on its line and every line end among later ranges' corners: rangeCornersRest's
        int outside = 0;
        for (int p = close, depth = 0; span == 0 && p < y.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            outside += t.kind == GscToken::LineEnd && depth == 0;
            if (rangeStarts(t))
                ++depth;
            else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("]"))
                --depth;
            p = t.end;
        }
        if (span == 0 && outside == 0)
            return false;
        return valueBelow(st, whole, at, close, span);
    }
    // "$[2,\r\n1] +\r\nc", "$[2,\r\n1] /\r\n0": corners over lines, the value going on below
    // with no range after it: run by statement() from the range it holds, which computes it on
    // its lines (compiledRangeLedOverLines, compiledRangeLedFailing); read skipped, the reader's
    bool valueBelow(Stmt& st, GscUnit& whole, int at, int close, int span) const
    {
        GscExpr y;
        if (!belowOk
            || !(gscParseSpanRangesExpr(whole, at, &TGridCalc::keywordOf, &c, y)
              || gscParseSpanRangeDivExpr(whole, at, &TGridCalc::keywordOf, &c, y))
            || y.firstEnd != close || (y.ranges.size() != 1 && (belowPart || !gscPlainLaterRanges(y))) || !y.calls.empty() || !y.chains.empty() || !y.bare.empty()
            || y.spanLines <= 0 || y.endPos <= close)
            return false;
        for (const GscNode& m : y.nodes)
            if (m.op == GscNode::Call || m.op == GscNode::Member || m.op == GscNode::Held || m.op == GscNode::Again
                || m.again)
                return false;
        byReader(st, y.endPos, -1);
        st.rangeSpan = span;
        st.spanLines = y.ranges.size() == 1 ? y.spanLines : gscLinesTo(u, close, y.endPos);
        if (span == 0 && y.ranges.size() > 1) {
            // the lead on its line, later ranges in the value: read skipped, read from the
            // text with the lead put as the literal 0, as rangeCornersRest's are
            auto x = std::make_unique<GscExpr>();
            x->endPos = y.endPos;
            b.exprs.push_back(std::move(x));
            st.x = b.exprs.back().get();
            st.rangeLed = true;
            st.rangeCorners = true;
            st.skipNest = 2 + y.nest + 2;
            st.skipNames = true;
        }
        return true;
    }
    // "if c then $[2,\r\n1] +\r\nc": a one-line if's part led by a range whose corners go over
    // lines, its value going on below as a statement's alone does (valueBelow); the if's else
    // is then on no line of its own and the reader's caller reads it
    [[gnu::noinline]] bool rangePart(Stmt& st, int at)
    {
        belowOk = belowPart = true;
        const bool read = rangeStatement(st, at);
        belowOk = belowPart = false;
        st.partBelow = read && st.kind == Stmt::Reader && st.rangeSpan > 0;
        if (!st.partBelow)
            return read;
        // the if ends on the value's last line: every line end up to its end counted
        int lines = 0;
        for (int p = at; p < st.nextAt && p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            lines += t.kind == GscToken::LineEnd;
            p = t.end;
        }
        return lines == st.rangeSpan + st.spanLines;
    }
    // "return $[…]": the reader reads the range, corners and all, as the symbol after the word,
    // and the value from it as a statement of its own (hookedReturn). Read skipped, the range
    // is left to lead the statement after it: the reader's. A range after the value ends it
    // (rangeAfter), read as the symbol after it: it leads what the reader reads next.
    bool rangeReturn(Stmt& st, int at, bool below = false)
    {
        Stmt v;
        v.at = at;
        v.lines = st.lines;
        belowOk = below;
        const bool read = rangeStatement(v, at);
        belowOk = false;
        if (!read)
            return false;
        if (v.kind == Stmt::Reader) {
            // corners over lines, the value going on below (valueBelow): the word read, the
            // value run by the forms the reader's statement tries; read skipped, the reader's
            st.kind = Stmt::Reader;
            st.formsReturn = true;
            st.retEnd = at;
            st.nextAt = v.nextAt;
            st.rangeSpan = v.rangeSpan;
            st.spanLines = v.spanLines;
            st.skipSteps = -1;
            st.skipNest = 4;
            st.skipNames = true;
            return true;
        }
        st.kind = Stmt::Return;
        st.hooked = true;
        st.retEnd = at;
        st.x = v.x;
        st.lastName = v.lastName;
        st.nextAt = v.nextAt;
        st.rangeSpan = v.rangeSpan;
        st.rangeAfter = v.rangeAfter;
        st.spanLines = v.spanLines;
        st.skipSteps = -1;
        st.skipNest = 2 + v.x->nest + 2;
        st.skipNames = true;
        return true;
    }
    // a one-line if's part "return $[…]" skipped leaves the range read skipping to lead the
    // statement after the if: the reader's
    bool rangeReturned(const Stmt& s) const
    {
        return s.kind == Stmt::Return && !s.bare && s.retEnd >= 0 && s.retEnd < n && rangeStarts(u.tokenAt(s.retEnd));
    }
    // a statement led by a range, run from the range the reader holds; read skipped, the
    // reader reads it, corners and all
    static bool rangeLedExpr(Stmt& st, GscExpr* x, bool after, int span)
    {
        st.kind = Stmt::Expr;
        st.rangeLed = true;
        st.rangeAfter = after;
        st.rangeSpan = span;
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.nextAt = x->endPos;
        st.skipSteps = -1;
        st.skipNest = 2 + x->nest + 2;
        st.skipNames = true;
        return true;
    }
    static bool rangeStarts(const GscToken& t) { return t.type == stDelimiter && t.sym == QLatin1String("$["); }
    // "# -2": the symbol at at passed over, on its line, and a number after it
    bool hashPastOne(int at) const
    {
        const GscToken& t = u.tokenAt(at);
        if (t.kind == GscToken::LineEnd || t.kind == GscToken::BadNumber || t.type == stNumber || t.end <= at || t.end >= n)
            return false;
        // "true", "false" or a name there are read as they stand too, an operator or a delimiter
        // as in the place of "#" (a range there counts its steps from the "#")
        const GscToken& a = u.tokenAt(t.end);
        const GscToken::Kind k = a.kind;
        return k == GscToken::Number || k == GscToken::TrueName || k == GscToken::FalseName || k == GscToken::Name
               || (k == GscToken::Other && !rangeStarts(a));
    }
    static bool benignAfter(const GscToken& t)
    {
        // reading it has no effect beyond holding it (a range's corners are read with it)
        if (t.kind == GscToken::Hash || t.kind == GscToken::BadNumber || t.kind == GscToken::Slash)
            return false;
        return !rangeStarts(t);
    }

    static constexpr int kTop = 6; // the script's own level: the list ends with the text
    static constexpr std::size_t kListLength = 16384; // statements a list holds; the reader reads on past them
    static constexpr int kBuiltFloor = 4096; // statements built in any text before the budget counts its length

    // "sub name(…) … end sub": declared by the compiled body as the reader declares it; read
    // skipped, one step passing over the body. Where reading it fails (a name that is none, a
    // wrong header, no "end sub") the reader reads it.
    bool subStatement(Stmt& st, const GscToken& t, int lines)
    {
        if (t.end >= n)
            return false;
        if (lineEndAt(u.text, t.end)) { // "sub" alone on its line reads the symbol after it
            byReader(st, t.end, 1);
            st.skipNest = 2;
            st.skipKeeps = true;
            return true;
        }
        const GscToken& nm = u.tokenAt(t.end);
        if (nm.kind != GscToken::Name || keyword(nm) != 0 || gettype(nm.type) != stName) {
            // a number or a keyword where the name stands fails before the body is looked for
            const TSymbolType nk = nm.kind == GscToken::Name ? keyword(nm) : 0;
            if (nm.kind == GscToken::Number || (nk != 0 && nk != TSymbolType(-1)))
                return failingSub(st, "構文エラー", lines);
            return false;
        }
        TSymbolTable header;
        const char* why = nullptr;
        const int headerLen = TGridCalc::paramTypesOf(&header, u.text.mid(t.end), &why);
        if (why)
            return failingSub(st, why, lines);
        int bodyLines = 0;
        const int end = gscSubBodyEnd(u, nm.end, bodyLines);
        if (end < 0) {
            // no "end sub" after it: once its header is read it fails on the text's last line
            failingSub(st, "SubのEndがありません", lines);
            st.failLines = bodyLines;
            return true;
        }
        auto d = std::make_shared<SubDef>();
        d->name = nm.sym;
        d->valtype = header[0].type;
        d->text = u.text.mid(t.end, end - t.end);
        d->decl = u.text.mid(t.end, headerLen).trimmed();
        d->start = t.end;
        d->end = end;
        d->lines = bodyLines;
        st.sub = std::move(d);
        byReader(st, end, 1);
        st.nextLines = lines + bodyLines; // the statement after it is read from a later line
        st.skipNest = 2;
        st.skipKeeps = true;
        return true;
    }

    // A Sub definition failing where its name or header is read, run or read skipped: the
    // definition raises it as the reader does. Nothing reads on after it but a goto landing
    // there: the statement after it is where the reader's would be guessed.
    bool failingSub(Stmt& st, const char* why, int lines)
    {
        int l = lines;
        // in an if's part nothing after it is ever read: the part goes on after its line, so
        // the if's end is still found
        const bool inIf = listTerm == 1 || listTerm == 2;
        int nx = inIf ? lineRest(u.tokenAt(st.at).end) : resumeAt(st, l);
        skipLines(nx, l);
        byReader(st, nx, 1);
        st.nextLines = l;
        st.skipNest = 2;
        st.skipKeeps = true;
        st.subFails = why;
        st.skipFails = true;
        return true;
    }

    // Where the statement after st probably starts, for a statement the reader runs: after a
    // Sub's "end sub", else at the next line. lines: the line ends before it.
    int resumeAt(const Stmt& st, int& lines) const
    {
        const GscToken& t = u.tokenAt(st.at);
        int p = t.end > st.at ? t.end : st.at + 1;
        if (isOp(t, "sub")) {
            // the body is passed over up to "end" followed by "sub", as the reader passes it
            bool afterEnd = false;
            while (p < n) {
                const GscToken& x = u.tokenAt(p);
                const int next = x.end > p ? x.end : p + 1;
                if (x.kind == GscToken::LineEnd)
                    ++lines;
                if (afterEnd && wordIs(x, "sub"))
                    return next;
                afterEnd = wordIs(x, "end");
                p = next;
            }
            return n;
        }
        return lineRest(p);
    }

    // A comment whose empty operand the line after it goes on from with an operator: the value
    // held as the statement starts is its first operand, the rest read over the line ends as
    // any value is (at: the comment, f: the symbol after it). No operator after it (a group,
    // a literal): the comment alone is the statement, left to the caller (st.x unset).
    bool heldLed(Stmt& st, int at, const GscToken& f)
    {
        auto x = std::make_unique<GscExpr>();
        bool alone = false;
        if (rangeStarts(f) || !gscParseHeldExpr(u, at, &TGridCalc::keywordOf, &c, *x, alone))
            return alone
                && (f.kind == GscToken::Number || f.kind == GscToken::String || f.kind == GscToken::TrueName
                    || f.kind == GscToken::FalseName || (f.type == stDelimiter && f.sym == QLatin1String("(")));
        b.exprs.push_back(std::move(x));
        st.x = b.exprs.back().get();
        st.kind = Stmt::Expr;
        st.lastName = lastNameNode(*st.x);
        st.spanLines = st.x->spanLines;
        oneStep(st, st.x->endPos, st.x->nest, !st.x->names.empty());
        return true;
    }

    // "x =" ending its line: p is where the value starts on a later line, lines the line ends
    // passed; false where none can start there
    bool valueBelowEquals(const GscToken& t, int& p, int& lines)
    {
        if (t.end >= n)
            return false;
        const GscToken& eq = u.tokenAt(t.end);
        if (!(eq.type == stOperator && eq.sym == QLatin1String("=")) || eq.end >= n
            || u.tokenAt(eq.end).kind != GscToken::LineEnd)
            return false;
        p = eq.end;
        lines = 0;
        skipLines(p, lines);
        if (p >= n || commentAt(p))
            return false;
        // "#" before a number on its line reads just that number; before anything else it
        // passes over that symbol to a number after it
        const GscToken& f = u.tokenAt(p);
        if (f.kind == GscToken::Hash)
            return f.end < n
                && (u.tokenAt(f.end).kind == GscToken::Number
                    || (hashPastOne(f.end) && u.tokenAt(u.tokenAt(f.end).end).kind == GscToken::Number));
        return benignAfter(f);
    }
    // "s =\r\ns + f\r\n(i)": the value on a later line, a name read bare at its line's end
    // called with the list first on the line after: computed on its last line, each call on
    // its own, as callsOverLines computes it on the "=" line
    bool listBelowAfterEquals(Stmt& st, const GscToken& t)
    {
        int p, lines;
        if (!valueBelowEquals(t, p, lines))
            return false;
        const GscExpr* x = expr(p, true);
        if (!x || !listAfterBareLine(*x))
            return false;
        GscExpr* y = callsBelow(p);
        if (!y || readsLists(*y) || !y->chains.empty() || !y->ranges.empty())
            return false;
        assignBelow(st, t, y, lines);
        st.skipSteps = -1; // read skipping, the reader reads the list as what follows the name
        listBelowSkipped(st, p, y->endPos);
        noneSplit(st, t);
        return true;
    }
    // the same where the name ending its line is a Sub taking none (known when it runs): the
    // value as valueAfterEqualsLine reads it, up to that line's end, and the list after it
    [[gnu::noinline]] void noneSplit(Stmt& st, const GscToken& t)
    {
        Stmt alone;
        alone.from = st.from;
        alone.fromLines = st.fromLines;
        alone.at = st.at;
        alone.lines = st.lines;
        if (!valueAfterEqualsLine(alone, t) || alone.nextAt < 0 || alone.nextAt >= n
            || u.tokenAt(alone.nextAt).kind != GscToken::LineEnd)
            return;
        int nx = alone.nextAt, nxLines = alone.lines + alone.spanLines;
        skipLines(nx, nxLines);
        if (nx >= n || u.tokenAt(nx).type != stDelimiter || u.tokenAt(nx).sym != QLatin1String("("))
            return;
        alone.nextAt = nx;
        alone.nextLines = nxLines;
        Stmt rest;
        rest.from = nx;
        rest.fromLines = nxLines;
        const bool read = lineStatement(rest);
        if (!read || rest.kind != Stmt::Expr || rest.nextAt != st.nextAt || rest.lines != nxLines || rest.hooked
            || rest.rangeLed || !rest.valueAfter.empty())
            return;
        int rx = rest.nextAt, rxLines = rest.lines + rest.rangeSpan + rest.spanLines;
        skipLines(rx, rxLines);
        rest.nextAt = rx;
        rest.nextLines = rxLines;
        if (rx < n && benignAfter(u.tokenAt(rx)))
            rest.lazy = true;
        st.noneValue.push_back(std::move(alone));
        st.noneRest.push_back(std::move(rest));
    }
    // the assignment to t of y, which stands lines below its "=": one step
    static void assignBelow(Stmt& st, const GscToken& t, GscExpr* y, int lines)
    {
        st.kind = Stmt::Assign;
        st.x = y;
        st.lastName = lastNameNode(*y);
        st.target.name = t.sym;
        st.target.folded = t.folded;
        st.isAssign = true;
        st.spanLines = lines + y->spanLines;
        oneStep(st, y->endPos, y->nest, true);
    }
    // Read skipped, the value from its first symbol (at) ends at the name ending its line: the
    // list on a later line is read as a statement of its own, up to end, where running it
    // ends. Two steps, the second on the list's line.
    void listBelowSkipped(Stmt& st, int at, int end) const
    {
        auto k = std::make_shared<GscSkip>();
        if (!gscParseSkipExpr(u, at, &TGridCalc::keywordOf, &c, *k) || !k->ok || k->lines != 0 || k->spanLines != 0
            || k->lists || k->rangeDepth > 0 || k->openLines >= 0 || k->dotFails >= 0 || k->listFails >= 0
            || k->endPos >= n || u.tokenAt(k->endPos).kind != GscToken::LineEnd)
            return;
        int q = k->endPos, lines = 0;
        skipLines(q, lines);
        if (q >= n || u.tokenAt(q).type != stDelimiter || u.tokenAt(q).sym != QLatin1String("("))
            return;
        auto g = std::make_shared<GscSkip>();
        if (!gscParseSkipExpr(u, q, &TGridCalc::keywordOf, &c, *g) || !g->ok || g->lines != 0 || g->spanLines != 0
            || g->rangeDepth > 0 || g->openLines >= 0 || g->dotFails >= 0 || g->listFails >= 0
            || g->endPos != end)
            return;
        st.listPieces = 1;
        st.pieceSkips = {g};
        st.pieceHead = k;
        st.pieceLines = st.spanLines; // the list is the value's last line
        st.skipSteps = 2;
        // a list in the group is read a level deeper, as the reader reads it
        st.skipNest = 2 + std::max({k->nest, g->nest, g->lists ? g->readerNest : 0}) + 2 + 1;
        st.skipNames = true;
    }
    // "s =\r\ns & f(i)": the value on a later line calling Subs, on its line or over line ends
    // as callsOverLines reads one: computed on its last line, each call on its own; read
    // skipped it is one step, the reader crossing the line ends to read the value skipping
    bool callsBelowEquals(Stmt& st, const GscToken& t)
    {
        int p, lines;
        if (!valueBelowEquals(t, p, lines))
            return false;
        auto x = std::make_unique<GscExpr>();
        GscExpr* y = nullptr;
        if (gscParseSpanCallExpr(u, p, &TGridCalc::keywordOf, &c, *x, true, false)) {
            if (readsLists(*x) || listsBelowIn(*x))
                return false;
            // a Sub called by its bare name runs on its name's line
            for (GscCall& cl : x->bare)
                cl.linesAfter = x->spanLines - cl.lineAt;
            b.exprs.push_back(std::move(x));
            y = b.exprs.back().get();
        } else {
            // on its own line, "h()" among its calls: computed on that line, its calls with it
            y = expr(p);
            if (!y || y->calls.empty() || y->spanLines != 0 || !y->chains.empty() || !y->ranges.empty()
                || y->indexedCall >= 0 || readsLists(*y))
                return false;
        }
        assignBelow(st, t, y, lines);
        st.valueBelow = true;
        return true;
    }
    // "y =\r\nx + 1": the reader runs it (compiled where it can), the value read from the line
    // after the "=" calling nothing; read skipped it is the reader's
    bool valueAfterEqualsLine(Stmt& st, const GscToken& t)
    {
        int p, lines;
        if (!valueBelowEquals(t, p, lines))
            return false;
        GscExpr* x = expr(p);
        if (!x)
            x = spanned(p);
        // a name in it may be a Sub called bare: the reader runs it, and compiled running goes
        // on only where the reader stands after the value
        if (!x || !x->calls.empty() || !x->chains.empty() || !x->ranges.empty())
            return false;
        byReader(st, x->endPos, -1);
        st.isAssign = true;
        st.spanLines = lines + x->spanLines;
        // read skipped it is one step, as its value read from the later line reads it
        GscSkip sk;
        if ((gscParseSkipExpr(u, p, &TGridCalc::keywordOf, &c, sk)
             || gscParseSpanSkipExpr(u, p, &TGridCalc::keywordOf, &c, sk))
            && sk.ok && sk.endPos == x->endPos && !sk.lists && sk.openLines < 0 && sk.dotFails < 0 && sk.listFails < 0
            && std::all_of(sk.steps.begin(), sk.steps.end(), [](const GscSkipStep& k) {
                   return k.kind == GscSkipStep::Load || k.kind == GscSkipStep::Negate || k.kind == GscSkipStep::Own;
               })) {
            st.skipSteps = 1;
            st.skipNest = 2 + sk.nest + 2;
            st.skipNames = true;
        }
        return true;
    }

    // "return then\r\n+ 2": the word its value's statement, an empty operand an operator on a
    // later line goes on from, the value held (cleared by the return) its first operand
    bool heldReturn(Stmt& st, int at, int lines)
    {
        const GscToken& w = u.tokenAt(at);
        int nx = w.end, nxLines = lines;
        skipLines(nx, nxLines);
        if (nxLines == lines || nx >= n || commentAt(nx))
            return false;
        const GscToken& f = u.tokenAt(nx);
        if (rangeStarts(f) || f.kind == GscToken::Number || f.kind == GscToken::String || f.kind == GscToken::TrueName
            || f.kind == GscToken::FalseName || (f.kind == GscToken::Name && !wordIs(f, "and") && !wordIs(f, "or")
                                                 && !wordIs(f, "xor") && !wordIs(f, "mod")))
            return false;
        Stmt v;
        if (!heldLed(v, at, f) || !v.x || !v.x->calls.empty() || !v.x->chains.empty() || !v.x->ranges.empty())
            return heldCallReturn(st, at);
        st.kind = Stmt::Return;
        st.x = v.x;
        st.lastName = v.lastName;
        st.spanLines = v.spanLines;
        st.retEnd = at;
        st.nextAt = v.x->endPos;
        st.skipSteps = 2; // the return, then its value read as a statement
        st.skipNest = 2 + v.x->nest + 2;
        return true;
    }

    // "* g(\r\nn)": the call's "(" ending its line, all of its list on the value's last line (the
    // reader makes the call at its ")", every argument read there)
    bool listOpensLastLine(int at, const GscCall& k, int lastLine) const
    {
        int lines = 0, open = -1, depth = 0;
        for (int p = at, prev = -1; p < k.end && p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                if (prev >= 0 && groupSym(u.tokenAt(prev)) && u.tokenAt(prev).sym == QLatin1String("(")) {
                    open = prev; // the "(" the last line end follows
                    depth = 1;
                } else {
                    open = -1;
                }
            } else {
                if (open >= 0 && groupSym(t) && t.sym == QLatin1String("("))
                    ++depth;
                else if (open >= 0 && groupSym(t) && t.sym == QLatin1String(")") && --depth < 0)
                    return false;
                prev = p;
            }
            p = t.end;
        }
        // the ")" at k.end closes the "(" the line end follows: that "(" is the call's own
        return open >= 0 && depth == 0 && lines == lastLine;
    }

    // "return then\r\n+ n\r\n& g(n)": the same with calls, each of them on the value's last line
    // (no line end in their lists), so each is made on the line the reader makes it on
    [[gnu::noinline]] bool heldCallReturn(Stmt& st, int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseHeldCallExpr(u, at, &TGridCalc::keywordOf, &c, *x)
            || std::any_of(x->calls.begin(), x->calls.end(),
                           [&](const GscCall& k) { return k.lineAt != x->spanLines && !listOpensLastLine(at, k, x->spanLines); })) {
            if (!gscParseHeldArgsExpr(u, at, &TGridCalc::keywordOf, &c, *x))
                return false;
        }
        bareOnTheirLines(*x);
        b.exprs.push_back(std::move(x));
        GscExpr* v = b.exprs.back().get();
        st.kind = Stmt::Return;
        st.x = v;
        st.lastName = lastNameNode(*v);
        st.spanLines = v->spanLines;
        st.retEnd = at;
        st.nextAt = v->endPos;
        st.skipSteps = 2;
        st.skipNest = 2 + v->nest + 2;
        return true;
    }

    // A then, a break, a stray wend or delimiter read as an empty operand, no name after it: an
    // operator after it goes on from the value held as a comment's does (heldLed); a literal
    // or a group after it is the statement after it, the word alone this one.
    bool emptyOperandLed(Stmt& st, int at, const GscToken& t, int lines)
    {
        int nx = t.end, nxLines = lines;
        skipLines(nx, nxLines);
        if (nx >= n || commentAt(nx))
            return false;
        const GscToken& f = u.tokenAt(nx);
        if (rangeStarts(f) || (f.kind == GscToken::Name && !wordIs(f, "and") && !wordIs(f, "or") && !wordIs(f, "xor")
                               && !wordIs(f, "mod")))
            return false;
        if (!heldLed(st, at, f))
            return false;
        if (st.x)
            return true;
        byReader(st, t.end, 1);
        st.kind = Stmt::Quiet;
        st.quietNest = 2;
        st.skipKeeps = true;
        return true;
    }

    // A to, a step or an until after another statement on its line: no loop reads it there (a
    // for's "to # ( 3 ) step 2" ends its value at the ")", which leads the body's first
    // statement), so it is an empty operand as a then is. First on its line it may be its loop's,
    // read on from the line before: the reader's.
    bool loopWordAfter(Stmt& st, int at, const GscToken& t, int lines, bool oneLine)
    {
        int p = at;
        while (p > 0 && u.text[p - 1] != QLatin1Char('\n') && u.text[p - 1] != QLatin1Char('\r') && u.text[p - 1].isSpace())
            --p;
        if (p == 0 || u.text[p - 1] == QLatin1Char('\n') || u.text[p - 1] == QLatin1Char('\r'))
            return false;
        if (operandEnds(t.end, lines)) {
            byReader(st, t.end, 1);
            st.kind = Stmt::Quiet;
            st.quietNest = 2;
            st.skipKeeps = true;
            return true;
        }
        if (oneLine)
            return false;
        if (emptyOperandLed(st, at, t, lines))
            return true;
        // "step # x (k - 1)": the "#" reads on to a literal or a group on its line, which the
        // reader holds as the statement after this one
        int nx = t.end, nxLines = lines;
        skipLines(nx, nxLines);
        if (nx >= n || nxLines != lines || u.tokenAt(nx).kind != GscToken::Hash)
            return false;
        const GscToken& h = u.tokenAt(nx);
        if (h.end >= n)
            return false;
        const GscToken* r = &u.tokenAt(h.end);
        if (r->kind != GscToken::Number) {
            if (r->kind == GscToken::LineEnd || r->kind == GscToken::BadNumber || r->type == stNumber || r->end <= h.end
                || r->end >= n)
                return false;
            r = &u.tokenAt(r->end);
        }
        const bool alone = r->kind == GscToken::Number || r->kind == GscToken::TrueName || r->kind == GscToken::FalseName
                           || (r->kind == GscToken::Other && r->type == stDelimiter && r->sym == QLatin1String("("));
        if (!alone)
            return false;
        GscExpr x;
        bool held = false;
        if (gscParseHeldExpr(u, at, &TGridCalc::keywordOf, &c, x, held) || !held)
            return false;
        byReader(st, t.end, 1);
        st.kind = Stmt::Quiet;
        st.quietNest = 2;
        st.skipKeeps = true;
        return true;
    }

    // One statement from `from`; false when the list cannot go on past it.
    // A range miscounted fails once its corners are read, run or read skipping: the statement
    // holding one runs compiled, and is read skipping by the reader.
    // "for 1 = …": the symbol after the word, on its line, is one the reader takes for no name
    // (a literal number, an operator or a delimiter, a keyword) and reading it does nothing else
    bool forWithoutName(const GscToken& t) const
    {
        if (t.end >= n || lineEndAt(u.text, t.end))
            return false;
        const GscToken& nm = u.tokenAt(t.end);
        if (nm.kind == GscToken::Number)
            return true;
        if (nm.kind == GscToken::Other)
            return (nm.type == stOperator || nm.type == stDelimiter) && nm.sym != QLatin1String("$[");
        if (nm.kind != GscToken::Name)
            return false;
        const TSymbolType k = keyword(nm);
        return k != 0 && k != TSymbolType(-1) && gettype(k) == stOperator;
    }

    // a while read skipped failing at its condition's range with no "]", its body known
    static bool openWhileFails(const Stmt& st)
    {
        return st.kind == Stmt::Loop && st.loopKind == 1 && st.skipSteps > 0 && st.skipFails && !st.head.empty()
               && st.head[0].x && openRange(*st.head[0].x);
    }
    // "1 +\r\nSELF.CELLS\r\n(1, 2).TEXT": run, the reader calls the member with the list below
    // it (which members take one is known only then), so the reader runs it; read skipped, the
    // list is a group of its own, the statement ending at the member as it was built so
    bool statement(Stmt& st, bool oneLine)
    {
        const bool metBefore = std::exchange(gscListsBelowMet, false);
        const Stmt fresh = st;
        const int before = miscounted, failsBefore = miscountFails;
        bool read = statementBuilt(st, oneLine);
        const bool met = std::exchange(gscListsBelowMet, metBefore || gscListsBelowMet);
        if (!met || oneLine || (read && (st.kind != Stmt::Reader || st.skipSteps >= 0)))
            return read;
        const int after = miscounted, failsAfter = miscountFails;
        miscounted = before;
        miscountFails = failsBefore;
        Stmt alt = fresh;
        ++gscListsBelowRead;
        const bool altRead = statementBuilt(alt, oneLine);
        --gscListsBelowRead;
        gscListsBelowMet = metBefore || met;
        if (!altRead || alt.nextAt < 0
            || !(alt.kind == Stmt::Reader ? !alt.flow && !alt.insert
                                          : alt.skipSteps >= 0
                                                && (alt.kind == Stmt::Expr || alt.kind == Stmt::Assign
                                                    || alt.kind == Stmt::Return))) {
            miscounted = after;
            miscountFails = failsAfter;
            return read;
        }
        st = std::move(alt);
        st.readerRuns = true;
        return true;
    }
    bool statementBuilt(Stmt& st, bool oneLine)
    {
        const int before = miscounted, failsBefore = miscountFails;
        const bool refusedBefore = std::exchange(subRefusedBelow, false);
        bool read = statementRead(st, oneLine);
        if (read && subRefusedBelow && !subsBelow && !nameAlone
            && (oneLine ? partReturn && thenReturn : !partReturn && ifsInLine == 0)) [[unlikely]]
            subBelowRun(st, oneLine);
        subRefusedBelow = refusedBefore;
        if (!read && !oneLine) [[unlikely]]
            read = hashHeldAssign(st);
        if (read && !oneLine && st.kind == Stmt::Return && st.spanLines > 0) [[unlikely]]
            noneLedReturn(st);
        if (!read && !oneLine && listTerm != kTop && listTerm != 0) [[unlikely]]
            read = commentedListReturn(st) || commentInListReturn(st) || openListInBlock(st);
        if (!read && !oneLine && listTerm != kTop && listTerm != 0) [[unlikely]]
            read = dotAtTextEnd(st);
        if (!read && !oneLine && listTerm != kTop && listTerm != 0) [[unlikely]]
            read = badNumberRun(st);
        const int own = miscounted - before - (miscountFails - failsBefore);
        if (own > 0 && st.kind == Stmt::Reader && st.isAssign && st.readsRanges && st.skipSteps == 1) {
            // an assignment holding ranges with no calls: read skipped it fails at its own step
            st.skipFails = true;
            miscountFails += own;
        } else if (own > 0 && openWhileFails(st)) {
            miscountFails += own; // read skipped it fails at its condition (loopSkip)
        } else if (own > 0) {
            st.skipSteps = -1;
        }
        return read;
    }

    // "y = 2 + 1.2.3" in a block or a loop: run, its value read as far as a number that is none
    // fails there (compiledBadNumberRun); read skipped, the reader reads it. The list around it
    // stays compiled
    bool badNumberRun(Stmt& st)
    {
        int lines = 0;
        const int bad = c.badNumberReachedAt(st.at, lines);
        if (bad < 0)
            return false;
        clearedAt(st, st.at, st.lines);
        byReader(st, lineRest(bad), -1);
        st.spanLines = lines;
        return true;
    }
    // "return g." last in the text, in a block: the reader's statement, ending at its dot;
    // read skipped, the reader's too
    bool dotAtTextEnd(Stmt& st)
    {
        int at = st.from, atLines = st.fromLines, end = 0, lines = 0;
        skipLines(at, atLines);
        if (!gscDotAtTextEnd(u, at, &TGridCalc::keywordOf, &c, end, lines))
            return false;
        clearedAt(st, at, atLines);
        byReader(st, end, -1);
        st.spanLines = lines;
        st.formsTake = true;
        return true;
    }

    // "return n &\r\nh\r\n(n)", h a Sub taking parameters: run, the call is made with the list
    // below as a built-in's is; read skipping the statement stays as read without it. The one
    // run in its place is never quick: the reader reads on from where it ends. A one-line if's
    // then-part only as a return: skipped, its value is read after the if (valueOf) past the
    // list as well, and the reader goes on from there.
    [[gnu::noinline]] void subBelowRun(Stmt& st, bool oneLine = false)
    {
        if (st.kind == Stmt::If || st.kind == Stmt::Loop || (oneLine && st.kind != Stmt::Return))
            return;
        const int counted = miscounted, fails = miscountFails;
        Stmt run;
        run.from = st.from;
        run.fromLines = st.fromLines;
        subsBelow = true;
        const bool read = statementRead(run, oneLine);
        subsBelow = false;
        miscounted = counted;
        miscountFails = fails;
        // read without it, the list's line may be a statement of its own after this one: only
        // a return, which leaves before that one, may end elsewhere
        if (!read || !run.x || !listsBelowIn(*run.x) || run.lines != st.lines
            || !(run.kind == Stmt::Return || ((run.kind == Stmt::Expr || run.kind == Stmt::Assign) && run.nextAt == st.nextAt))
            || run.bare || !run.subBelow.empty() || (oneLine && run.kind != Stmt::Return))
            return;
        st.subBelow.push_back(std::move(run));
    }

    bool statementRead(Stmt& st, bool oneLine)
    {
        int at = st.from, lines = st.fromLines;
        skipLines(at, lines);
        st.at = at;
        st.lines = lines;
        const GscToken& t = u.tokenAt(at);
        const TSymbolType k = t.kind == GscToken::Name ? keyword(t) : 0;
        if (k == TSymbolType(-1))
            return false;
        if (commentAt(at) || openQuoteAt(at)) {
            // a comment, or a quote left open, is read as an empty operand: the expression goes
            // on with the symbol after it unless that is a name
            const int e = commentAt(at) ? lineRest(t.end) : t.end;
            int nx = e, nxLines = lines;
            skipLines(nx, nxLines);
            // a range after it is read as the symbol after the empty operand: it leads the
            // statement after it
            const bool range = nx < n && rangeStarts(u.tokenAt(nx));
            const bool quoteAfter = nx < n && openQuoteAt(at) && openQuoteAt(nx);
            if (nx < n && !commentAt(nx) && !range && !quoteAfter) { // a comment after it is an empty symbol too
                const GscToken& f = u.tokenAt(nx);
                if ((f.kind != GscToken::Name || wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor")
                     || wordIs(f, "mod"))
                    && (oneLine || !heldLed(st, at, f)))
                    return !oneLine && commentAt(at) && heldCallsRead(st, e);
                if (st.x)
                    return true;
            }
            byReader(st, e, range ? -1 : 1);
            st.kind = Stmt::Quiet;
            st.quietNest = 2; // read as an expression statement
            st.skipKeeps = !range; // an empty operand leaves the value held as it is
            st.rangeAfter = range;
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
            if (k == symBlockEnd && isOp(t, "wend")) {
                // a wend with no while of its own is read as an empty operand, as a comment is;
                // an operator after it goes on from the value held, as after a then
                if (!operandEnds(t.end, lines))
                    return !oneLine && emptyOperandLed(st, at, t, lines);
                byReader(st, t.end, 1);
                st.kind = Stmt::Quiet;
                st.quietNest = 2;
                st.skipKeeps = true;
                return true;
            }
            if (k == symCommand && (isOp(t, "then") || isOp(t, "break")) && operandEnds(t.end, lines)) {
                // a then with no if of its own (its condition read as a statement) is an empty
                // operand too, as is a break: no statement starts with either. A to, a step or an
                // until may be its loop's, on a later line
                byReader(st, t.end, 1);
                st.kind = Stmt::Quiet;
                st.quietNest = 2;
                st.skipKeeps = true;
                return true;
            }
            if (k == symCommand && (isOp(t, "then") || isOp(t, "break")) && !oneLine && emptyOperandLed(st, at, t, lines))
                return true;
            if (k == symCommand && (isOp(t, "to") || isOp(t, "step") || isOp(t, "until")) && loopWordAfter(st, at, t, lines, oneLine))
                return true;
            // a closing word with no block of its own to close fails where it stands, read
            // skipped too, after its step; nothing after it on its line is read
            if ((k == symCommand || k == symBlockEnd) && (isOp(t, "next") || isOp(t, "loop") || isOp(t, "else"))) {
                byReader(st, lineRest(t.end), 1);
                st.flow = 6;
                st.skipKeeps = true;
                st.skipFails = true;
                return true;
            }
            if (isOp(t, "continue")) { // outside a loop even a skipped one fails
                flowWord(st, 2, t.end, 1);
                // inside one too: a goto may land in the body with the loop not running
                st.skipInLoop = true;
                return true;
            }
            if (isOp(t, "exit")) {
                // "exit sub" leaves the same way; any other word after it is a statement of its own
                int nx = t.end, nxLines = lines;
                skipLines(nx, nxLines);
                if (nx < n && isOp(u.tokenAt(nx), "sub")) {
                    // the reader takes the word from a later line too (an exit before the
                    // script's Sub definitions), in a one-line if's part as well: the if ends there
                    flowWord(st, 1, u.tokenAt(nx).end, 1);
                    st.spanLines = nxLines - lines;
                    return true;
                }
                return flowWord(st, 1, t.end, 1);
            }
            if (isOp(t, "for") && forWithoutName(t)) {
                // no name after the word: it fails there, run or read skipped, reading nothing else
                byReader(st, lineRest(t.end), 1);
                st.flow = 6;
                st.skipKeeps = true;
                st.subFails = "エラー：for文の変数がありません";
                st.skipFails = true;
                return true;
            }
            if (!oneLine && (isOp(t, "for") || isOp(t, "while") || isOp(t, "do")))
                return loop(st, t);
            if (!oneLine && k == symCommand && isOp(t, "insert"))
                return insertStatement(st, t, lines);
            if (k == symCommand && isOp(t, "sub"))
                return subStatement(st, t, lines);
            if (isOp(t, "label") || isOp(t, "goto")) {
                // read skipped, a label is still made and a goto still looks its label up; the
                // reader takes the name from a later line too, in a one-line if's part as well
                int nmAt = t.end, nmLines = lines;
                skipLines(nmAt, nmLines);
                if (nmAt >= n)
                    return false;
                const GscToken& nm = u.tokenAt(nmAt);
                const TSymbolType nk = nm.kind == GscToken::Name ? keyword(nm) : 1;
                // a number names a label by its text, as the reader takes it
                const bool number = nm.kind == GscToken::Number;
                if (!number && (nm.type != stName || (nk != 0 && nk != TSymbolType(-1))))
                    return false;
                int nx = nm.end, nxLines = lines;
                skipLines(nx, nxLines);
                // a comment after the name is read as the statement after it
                if (nx < n && !(benignAfter(u.tokenAt(nx)) || commentAt(nx)))
                    return false;
                flowWord(st, isOp(t, "label") ? 4 : 5, nm.end, 1);
                st.spanLines = nmLines - lines;
                st.skipLabel = true;
                st.word = nm.end;
                st.target.name = nm.sym;
                return true;
            }
        }
        if (t.kind == GscToken::Name && k == 0 && t.type == stName) {
            GscAssign a;
            if (gscParseAssign(u, at, &TGridCalc::keywordOf, &c, a) && a.nameEnd == t.end) {
                if (!oneLine && badNumberValue(st, a.nameEnd))
                    return true;
                if (!oneLine && commentSignValue(st, a.nameEnd, listTerm == kTop || listTerm == 0))
                    return true;
                if (!oneLine && commentValue(st, a.nameEnd))
                    return true;
                GscExpr* x = expr(a.exprStart, true);
                // in a one-line if's part as in a block: nothing after it on its line but the not's operand
                if (!x && notOperandAssign(st, a))
                    return true;
                // "x = 1 + f\r\n(5)": the reader calls a name read bare at its line's end with
                // the list on a later line, the value going on over the line ends
                if (x && !oneLine && listAfterBareLine(*x) && callsOverLines(st, a))
                    return true;
                if (x && !x->calls.empty()) {
                    st.kind = Stmt::Assign;
                    st.x = x;
                    st.lastName = lastNameNode(*x);
                    st.target = a.target;
                    st.isAssign = true;
                    st.readsRanges = !x->ranges.empty(); // read skipped, its corners are read
                    oneStep(st, x->endPos, x->nest, true);
                    if (st.skipSteps < 0 && chainsSkipped(st, at, x->endPos, st.skipNest))
                        st.skipSteps = 1;
                    if (const char* why = nullptr; st.skipSteps < 0 && listFailsSkipped(st, at, true, &why))
                        listFails(st, 1, why);
                    if (st.skipSteps < 0 && !oneLine) {
                        st.skipSteps = 1;
                        if (!listPiecesSkipped(st, at, true, x->endPos))
                            st.skipSteps = -1;
                    }
                    return true;
                }
                // without calls the reader computes it itself; where it ends is known
                GscSkip sk;
                // (a skipped reading ending short of the value's, at a member after a list, is
                // not where running it ends)
                if (gscParseSkip(u, at, &TGridCalc::keywordOf, &c, sk) && sk.nameEnd == t.end
                    && (!x || sk.endPos == x->endPos)) {
                    st.kind = Stmt::Reader;
                    st.isAssign = true;
                    oneStep(st, sk.endPos, sk.nest, true);
                    if (GscExpr* y = x ? loneChain(*x) : nullptr) {
                        st.kind = Stmt::Assign;
                        st.x = y;
                        st.lastName = lastNameNode(*y);
                        st.target = a.target;
                        st.loneValue = true;
                    } else {
                        deepRunAfterPlain(st, a.exprStart, 2);
                        st.plainAssign = st.kind == Stmt::Reader && plainAssignAt(at, st.nextAt);
                    }
                    return true;
                }
                if (x && !x->ranges.empty() && rangedAssign(st, at, t.end))
                    return true;
                if (x && !oneLine && openRangeAssign(st, *x))
                    return true;
                if (!oneLine && rangeLinesAssign(st, a))
                    return true;
                if (!oneLine && !x && rangeSpanAssign(st, at, t.end))
                    return true;
                if (x && chainValue(st, at, *x, oneLine))
                    return true;
                if (const char* why = nullptr; x && listFailsSkipped(st, at, true, &why)) {
                    // the reader runs it; read skipped it fails
                    st.kind = Stmt::Reader;
                    st.nextAt = x->endPos;
                    st.skipNames = true;
                    listFails(st, 1, why);
                    return true;
                }
                if (!oneLine && !x && dotAfterListAssign(st, at))
                    return true;
                if (!oneLine && !x && dotLines(st, at))
                    return true;
                if (!oneLine && !x && chainsBelowAssign(st, a, at))
                    return true;
                if (!oneLine && !x && callsOverLines(st, a))
                    return true;
                if (!oneLine && !x && argsOverLines(st, a))
                    return true;
                if (!x && deepPart(st, a))
                    return true;
                if (!x && deepAfterLead(st, a.exprStart, true))
                    return true;
                if (!x && signedSign(st, a))
                    return true;
                if (!x && !oneLine && signedSignBelow(st, a))
                    return true;
                if (!x && openedSign(st, a))
                    return true;
                if (!x && oneLine && signInLeadList(a.exprStart)) {
                    byReader(st, lineRest(a.exprStart), -1);
                    st.isAssign = true;
                    return true;
                }
                if (!x && strayNot(st, a))
                    return true;
                // a one-line if's part may go on over line ends as a return's value does there
                if (!oneLine && !x && bareSpannedAssign(st, a, at))
                    return true;
                if (!oneLine && !x && heldSpannedAssign(st, a, at))
                    return true;
                if ((!oneLine || partReturn) && spannedAssign(st, at)) {
                    divisionsAside(st, a);
                    if (!oneLine)
                        divBareAssign(st, a, at);
                    return true;
                }
                if (!x && openGroupAssign(st, a, oneLine))
                    return true;
                if (!x && (!oneLine || partReturn) && operatorAfterOperator(st, at))
                    return true;
                return !oneLine && (assignBeforeRange(st, a) || chainBeforeNumberAssign(st, a));
            }
            if (!oneLine && (badNumberValue(st, t.end) || commentValue(st, t.end)))
                return true;
            if (!oneLine && (listBelowAfterEquals(st, t) || valueAfterEqualsLine(st, t) || openGroupBelow(st, t)))
                return true;
            if (!oneLine && callsBelowEquals(st, t))
                return true;
            // led by a chain: its name followed by a member or a list
            const QChar after = charAt(u.text, t.end);
            int end = 0;
            if ((after == QLatin1Char('.') || after == QLatin1Char('(')) && chainLed(st, at, end)) {
                st.kind = Stmt::Expr;
                oneStep(st, end, st.x->nest, true);
                if (st.skipSteps < 0 && chainsSkipped(st, at, end, st.skipNest))
                    st.skipSteps = 1;
                return true;
            }
            if (!oneLine && after == QLatin1Char('.') && ledOverLines(st, at))
                return true;
            if (after == QLatin1Char('(') && listTarget(st, at, end)) {
                st.kind = Stmt::Expr;
                oneStep(st, end, st.x->nest, true);
                if (st.skipSteps < 0 && chainsSkipped(st, at, end, st.skipNest))
                    st.skipSteps = 1;
                return true;
            }
            return exprStatement(st, at, true, !oneLine) || (!oneLine && chainBeforeNumber(st, at, 0))
                || (!oneLine && deepStatement(st, at)) || (!oneLine && strayNotStatement(st, at))
                || (!oneLine && deepAfterLead(st, at, false)) || (!oneLine && openedSignStatement(st, at))
                || (oneLine && openedSignPart(st, at)) || (!oneLine && operatorAfterOperator(st, at))
                || ((!oneLine || partReturn) && notOperandStatement(st, at));
        }
        if ((t.kind != GscToken::Name || isOp(t, "not")) && deepLed(st, at))
            return true;
        if (t.kind != GscToken::Name && !oneLine && openedSignStatement(st, at))
            return true;
        if (t.kind != GscToken::Name && oneLine && openedSignPart(st, at))
            return true;
        if (t.kind == GscToken::Other && t.type == stDelimiter
            && (t.sym == QLatin1String(")") || t.sym == QLatin1String(":") || t.sym == QLatin1String(";")
                || t.sym == QLatin1String(",") || t.sym == QLatin1String("]") || t.sym == QLatin1String("}"))
            && operandEnds(t.end, lines)) {
            // a ")" left standing after a list (a skipped call's "g())") is read as an empty
            // operand, as a stray wend is; so is any delimiter but one opening a group or a range
            byReader(st, t.end, 1);
            st.kind = Stmt::Quiet;
            st.quietNest = 2;
            st.skipKeeps = true;
            return true;
        }
        if (t.kind == GscToken::Other && t.type == stDelimiter
            && (t.sym == QLatin1String(":") || t.sym == QLatin1String(";") || t.sym == QLatin1String(",")
                || t.sym == QLatin1String("]") || t.sym == QLatin1String("}"))
            && !oneLine && emptyOperandLed(st, at, t, lines))
            return true;
        if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")") && closeRest(st, at))
            return true;
        if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")") && closeNotFails(st, at))
            return true;
        if (t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String(")") && closeOperandNotFails(st, at))
            return true;
        if ((t.kind == GscToken::Other && t.type == stOperator
             && (t.sym == QLatin1String("<") || t.sym == QLatin1String(">") || t.sym == QLatin1String("=")
                 || t.sym == QLatin1String("*") || t.sym == QLatin1String("^") || t.sym == QLatin1String("&")
                 || t.sym == QLatin1String("\\") || t.sym == QLatin1String("|")))
            || (t.kind == GscToken::Slash && !commentAt(at))
            || (isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") || isOp(t, "div") || isOp(t, "mod"))
            || (isOp(t, "not") && t.end < n && u.tokenAt(t.end).kind != GscToken::LineEnd && noOperandAt(t.end))) {
            // a comparison after the one a value ended with, an operator other than a sign: no
            // operand starts with it, so it fails where it stands, read skipped too; so does a
            // not's operand in "not not x", "not * 2"
            return failsWhereItStands(st, t.end);
        }
        if (!oneLine && emptyGroupDeep(st, at))
            return true;
        if (t.kind != GscToken::Name || isOp(t, "not")) { // a value, "not" first as a sign first
            if (!oneLine && operatorAfterOperator(st, at))
                return true;
            if ((!oneLine || partReturn) && notOperandStatement(st, at))
                return true;
            if (oneLine && partReturn && rangeStarts(t))
                return rangePart(st, at);
            if (!oneLine && t.type == stOperator && gscGroupLeads(u, at))
                return signedGroupStatement(st, at);
            if (!oneLine && (t.kind == GscToken::Number || t.kind == GscToken::String) && gscGroupLeads(u, at))
                return literalLedGroupStatement(st, at);
            if (oneLine || !(t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("(")))
                return exprStatement(st, at, false, !oneLine);
            return groupLedStatement(st, at);
        }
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
            if (rangeStarts(e))
                return rangeReturn(st, t.end, !oneLine);
            if (thenReturn && isOp(e, "else")) {
                st.kind = Stmt::Return;
                st.bare = true;
                st.elseNext = true;
                st.retEnd = t.end;
                st.nextAt = t.end;
                st.skipSteps = 1;
                st.skipNest = 2;
                return true;
            }
            if (!oneLine && keyword(e) == symCommand && (isOp(e, "then") || isOp(e, "break"))
                && (operandEnds(e.end, lines) || literalAfter(e.end, lines))) {
                // "return then": the word is its value's statement, read as an empty operand
                st.kind = Stmt::Return;
                st.bare = true;
                st.emptyNext = true;
                st.retEnd = e.end;
                st.nextAt = e.end;
                st.skipSteps = 2;
                st.skipNest = 4;
                return true;
            }
            if (!oneLine && keyword(e) == symCommand && (isOp(e, "then") || isOp(e, "break")) && heldReturn(st, t.end, lines))
                return true;
            if (oneLine && partReturn && keyword(e) == symCommand && (isOp(e, "then") || isOp(e, "break"))
                && endsLine(e.end, lines) && (operandEnds(e.end, lines) || literalAfter(e.end, lines))) {
                // "if … then return then" ending its line: read skipped, the return passes over
                // its word alone and the word after it is read after the if, a statement of the
                // list as a stray then is
                st.kind = Stmt::Return;
                st.bare = true;
                st.emptyNext = true;
                st.retEnd = e.end;
                st.nextAt = t.end;
                st.skipSteps = 1;
                st.skipNest = 2;
                return true;
            }
            if (e.kind == GscToken::Name && keyword(e) != 0 && !isOp(e, "not")) // "not" leads a value
                return false;
            if (e.kind == GscToken::Name && !isOp(e, "not")) {
                GscAssign a;
                if (gscParseAssign(u, t.end, &TGridCalc::keywordOf, &c, a))
                    return !oneLine && assignedReturn(st, t.end, a);
                if (!oneLine && belowAssignedReturn(st, t.end))
                    return true;
            }
            int end = 0;
            if (!statementExpr(st, t.end, nullptr, (!oneLine || partReturn) && !nameAlone)) {
                if (!chainLed(st, t.end, end) && !(!oneLine && ledReturn(st, t.end, end)))
                    return (!oneLine
                            && (chainBeforeNumber(st, t.end, 1) || deepReturn(st, t.end) || notOperandReturn(st, t.end)
                                || strayNotReturn(st, t.end) || deepLeadReturn(st, t.end) || openedSignReturn(st, t.end)
                                || operatorAfterOperator(st, t.end, true)))
                        || ((!oneLine || (partReturn && thenReturn))
                            && (notOperandReturn(st, t.end) || operatorAfterOperator(st, t.end, true)))
                        || ((!oneLine || (partReturn && thenReturn)) && returnBeforeRange(st, t.end, !oneLine))
                        || (!oneLine && divisionBeforeBare(st, t.end))
                        || ((!oneLine || (partReturn && thenReturn)) && openGroupReturn(st, t.end));
            } else {
                end = st.x->endPos;
            }
            st.kind = Stmt::Return;
            st.retEnd = t.end;
            st.nextAt = end;
            st.skipSteps = st.x->chains.empty() && !readsLists(*st.x) ? 2 : -1;
            st.skipNest = 2 + st.x->nest + 2;
            if (st.skipSteps < 0 && chainsSkipped(st, t.end, end, st.skipNest))
                st.skipSteps = 2; // the return, then its value read as a statement
            if (st.skipSteps < 0
                && valueChainsSkipped(st, t.end, end, st.skipNest, u.tokenAt(t.end).kind == GscToken::Name))
                st.skipSteps = 2;
            if (st.skipSteps < 0 && !oneLine && chainsBelowSkipped(st, t.end, end, st.skipNest))
                st.skipSteps = 2;
            // on an if's line its value is read after the if (valueAfter): the reader's
            if (const char* why = nullptr; st.skipSteps < 0 && !oneLine
                && listFailsSkipped(st, t.end, u.tokenAt(t.end).kind == GscToken::Name, &why))
                listFails(st, 2, why);
            if (st.skipSteps < 0 && !oneLine) {
                st.skipSteps = 2;
                if (!listPiecesSkipped(st, t.end, u.tokenAt(t.end).kind == GscToken::Name, end))
                    st.skipSteps = -1;
            }
            if (listsBelowIn(*st.x)) {
                // an if's part: the reader's, but for the then-part of an if alone on its line
                if (oneLine && !(partReturn && thenReturn))
                    return false;
                st.skipSteps = -1; // read skipping, a call's name ends its line: the reader's
                if (oneLine || (!st.listFails && !st.listPieces))
                    nameReturned(st, t.end, oneLine);
            }
            st.skipNames = !st.x->names.empty() || !st.x->calls.empty();
            if (!oneLine)
                divBareAlt(st, t.end);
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
            const int miscountedBefore = miscounted;
            GscExpr* x = expr(t.end, true);
            int thenAt = x ? x->endPos : n;
            if (!x || (thenAt < n && !isOp(u.tokenAt(thenAt), "then"))) {
                cornersCond = nullptr;
                if (GscExpr* y = conditionOverLines(t.end, thenAt, lines)) {
                    x = y;
                    st.thenAfter = true;
                    st.lines = lines;
                    if (y == cornersCond && !cornersCounted(*y)) {
                        cornersMiscounted(st, t.end, *y);
                        // its failure is walked where it stands, not left to the reader
                        miscounted = miscountedBefore;
                    }
                }
            }
            if (!x && !oneLine) {
                int r = 0;
                if (GscExpr* y = rangeEndsCondition(t.end, r); y && thenMissing(st, y, t.end, true)) {
                    st.condRange = true;
                    return true;
                }
            }
            if (!x && openGroupIf(st, t.end))
                return true;
            if (!x || thenAt >= n)
                return false;
            const GscToken& th = u.tokenAt(thenAt);
            if (!isOp(th, "then"))
                return thenMissing(st, x, t.end);
            if (th.end >= n)
                return false;
            // on its line, a range of a wrong count among values nothing else reads skipped
            // fails at its "]" read skipped too
            if (!st.thenAfter && !cornersCounted(*x) && cornersClosed(*x) && x->spanLines == 0 && x->dotLines == 0
                && x->chains.empty() && x->calls.empty() && !x->emptyList && !readsLists(*x)
                && onOneLine(t.end, x->endPos) && cornersMiscounted(st, t.end, *x))
                miscounted = miscountedBefore;
            st.x = x;
            st.lastName = lastNameNode(*x);
            st.thenFrom = th.end;
            if (lineEndAt(u.text, th.end)) {
                st.block = true;
                int termAt = 0, termLines = 0;
                if (!list(th.end, lines, 1, st.thenPart, termAt, termLines))
                    return leadEnds(st, st.thenPart);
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
                        return elseOnItsLine(st, x, term->end, termLines);
                    st.hasElse = true;
                    st.elseFrom = term->end;
                    st.elseLines = termLines;
                    int endAt = 0, endLines = 0;
                    if (!list(term->end, termLines, 2, st.elsePart, endAt, endLines))
                        return leadEnds(st, st.elsePart);
                    after = u.tokenAt(endAt).end;
                    afterLines = endLines;
                }
                // the symbol read after "end"
                int nx = after, nxLines = afterLines;
                skipLines(nx, nxLines);
                // an if that ends the text leaves nothing after it to read; a comment after it
                // only passes over its line when read
                // a range there is read by the if's end, skipping or not as the then-part
                // leaves it, and leads the statement after the if
                st.endRange = nx < n && !st.hasElse && rangeStarts(u.tokenAt(nx));
                if (nx < n && !st.endRange
                    && (!(benignAfter(u.tokenAt(nx)) || commentAt(nx) || hashEndsAt(nx))
                        || (!st.hasElse && isOp(u.tokenAt(nx), "else"))))
                    return false;
                st.nextAt = after; // where the next statement is read from
                st.nextLines = afterLines;
            } else {
                // the parts on the heap: this frame stands once for every block the if is nested in
                const auto th1Held = std::make_unique<Stmt>();
                Stmt& th1 = *th1Held;
                th1.from = th.end;
                th1.fromLines = lines;
                if (!thenStatement(th1, th.end) || (rangeReturned(th1) && !(th1.hooked && th1.x)))
                    return false;
                // a Sub defined in the then-part ends on a later line, a returned value (or the
                // corners of a range leading it) may too
                int th1Lines = th1.sub || openBlockThen(th1, th.end) ? th1.nextLines
                                       : th1.lines + th1.spanLines + (rangeReturned(th1) || th1.partBelow ? th1.rangeSpan : 0);
                // an if inside whose part goes on over line ends ends on that part's last line
                if (th1.kind == Stmt::If && !th1.block && spansPart(th1))
                    th1Lines = std::max(th1Lines, th1.nextLines);
                int nx = th1.nextAt, nxLines = th1Lines;
                skipLines(nx, nxLines);
                // an else on a later line is not this if's: it ends before it. After a skipped
                // "return value" in a block's then-part the value is read first, then the else
                // is the block's: this if ends before it as if none followed
                const bool blockElse = listTerm == 1 && ifsInLine == 0 && th1.kind == Stmt::Return && !th1.bare
                    && !th1.sub && th1.valueAfter.empty();
                if (nx < n && nxLines == lines && isOp(u.tokenAt(nx), "else") && rangeReturned(th1))
                    return false;
                if (nx < n && nxLines == lines && isOp(u.tokenAt(nx), "else") && !blockElse) {
                    // "if … then … else …" on one line
                    const GscToken& el = u.tokenAt(nx);
                    if (!th1.valueAfter.empty() || el.end >= n || lineEndAt(u.text, el.end))
                        return false;
                    const auto th2Held = std::make_unique<Stmt>();
                    Stmt& th2 = *th2Held;
                    th2.from = el.end;
                    th2.fromLines = lines;
                    // "then return value else return $[…]" only in the body's own list, where the
                    // then-part's return taken ends the body once the else's range is read, or in a
                    // loop's, where the reader reads on from that range (a range after the value,
                    // corners over lines and all)
                    const bool loopList = listTerm == 3 || listTerm == 4 || listTerm == 5;
                    if (!onePart(th2, false) || th2.nextAt < 0 || th2.sub
                        || (rangeReturned(th2)
                            && (!(rangeElse(th2)
                                  || (loopList && th1.kind == Stmt::Return && !th1.bare && th2.hooked && th2.x))
                                || (th1.kind == Stmt::Return
                                    && (th1.bare || (listTerm != 0 && listTerm != kTop && !loopList) || ifsInLine != 0)))))
                        return false;
                    // a returned value going on over line ends ends the if on its last line (so do
                    // the corners of a range leading it)
                    const int th2Lines = th2.lines + th2.spanLines + (rangeReturned(th2) || th2.partBelow ? th2.rangeSpan : 0);
                    int nx2 = th2.nextAt, nx2Lines = th2Lines;
                    skipLines(nx2, nx2Lines);
                    st.hasElse = true;
                    st.elseFrom = el.end;
                    st.elseLines = lines;
                    st.nextAt = th2.nextAt;
                    st.nextLines = th2Lines;
                    th1.nextAt = nx;
                    th1.nextLines = nxLines;
                    th2.nextAt = nx2;
                    th2.nextLines = nx2Lines;
                    // a skipped "return value" leaves its value and then the else to be read as
                    // statements of their own, the else misplaced (even read skipping); in a
                    // block's then-part that else is the block's
                    const bool misplaced = th1.kind == Stmt::Return && !th1.bare;
                    if (misplaced && listTerm == 1)
                        return false;
                    if (misplaced)
                        st.valueAfter.push_back(valueOf(th1));
                    else
                        elseReturn(st, th2);
                    st.thenPart.push_back(std::move(th1));
                    st.elsePart.push_back(std::move(th2));
                    ifRead(st, x);
                    if (misplaced) {
                        // read skipped: the if, the return's word, its value, then the else read
                        // as a statement of the list, which fails (inside an if on the line, the
                        // value and the else are read after the outermost)
                        const bool known = st.skipSteps >= 0 && st.thenPart.front().skipSteps == 2;
                        st.skipSteps = known ? 4 : -1;
                        st.skipFails = known;
                    }
                    return true;
                }
                st.nextAt = th1.nextAt;
                st.nextLines = th1Lines;
                th1.nextAt = nx;
                th1.nextLines = nxLines;
                if (th1.kind == Stmt::Return && !th1.bare)
                    st.valueAfter.push_back(rangeReturned(th1) ? rangeValueOf(th1) : valueOf(th1));
                const bool nested = th1.kind == Stmt::If && !th1.valueAfter.empty();
                if (nested && th1.valueAfter.front().rangeLed)
                    return false; // the inner if's range is read skipping inside this one's part
                if (nested) {
                    st.valueAfter = th1.valueAfter;
                    th1.valueOuter = true;
                }
                st.thenPart.push_back(std::move(th1));
                if (nested) {
                    ifRead(st, x);
                    return valueThrough(st) || listBelowThrough(st);
                }
            }
            ifRead(st, x);
            if (st.endRange)
                st.skipSteps = -1; // read skipping, its parts and then the range are read one by one
            return true;
        }
        return false;
    }
    // "if n then return v" with "(n)" first on a later line: the reader looks for the list only
    // when v is a Sub's name; found as a variable or nowhere, v alone is the value, read on its
    // own line. That return is kept beside the one calling v.
    // a statement led by "(": the value's forms first, then a held rest after it. Out of line:
    // the copy kept aside would otherwise sit in every nested statement's frame.
    [[gnu::noinline]] bool groupLedStatement(Stmt& st, int at)
    {
        const Stmt was = st;
        if (exprStatement(st, at, false, true))
            return true;
        st = was;
        if (groupHeldRest(st, at))
            return true;
        st = was;
        return openGroupFails(st, at);
    }
    // "- (1 / 0) + (c": a sign before a group the reader finds never closed, as openGroupFails
    // reads it, the sign's operand a level deeper
    [[gnu::noinline]] bool signedGroupStatement(Stmt& st, int at)
    {
        const Stmt was = st;
        if (exprStatement(st, at, false, true))
            return true;
        st = was;
        if (!openGroupFails(st, at))
            return false;
        st.skipNest += 4;
        st.groupNest += 4;
        return true;
    }
    // "1 / 0 + (c": a literal first, a group after it the reader finds never closed
    [[gnu::noinline]] bool literalLedGroupStatement(Stmt& st, int at)
    {
        const Stmt was = st;
        if (exprStatement(st, at, false, true))
            return true;
        st = was;
        return openGroupFails(st, at);
    }
    // "(1, 2)", "(nope, 2)", "()\r\nend": a group the reader finds never closed. It fails however
    // it is read: run, the reader's statement takes it; read skipped, at the symbol in its close's
    // place, on that symbol's line, unless its groups pass the nesting limit first (the reader's).
    // Nothing after it is read: the list goes on after that symbol's line, or from the symbol
    // where it is first on its line, so the block around it still finds its end.
    [[gnu::noinline]] bool openGroupFails(Stmt& st, int at)
    {
        GscOpenGroup g;
        if (!gscParseOpenGroup(u, at, &TGridCalc::keywordOf, &c, kNestLimit, g) || g.room >= 0 || g.closeAt < at)
            return false;
        int nx = g.closeAt, l = st.lines + g.lines;
        if (nx < n && !g.closeFirst) {
            nx = lineRest(nx);
            skipLines(nx, l);
        }
        byReader(st, std::min(nx, n), 1);
        st.nextLines = l;
        st.skipNest = g.depth + 4;
        st.groupNest = g.depth + 2;
        st.skipKeeps = true;
        st.subFails = g.syntax ? "式の構文エラー" : "')'がありません";
        st.skipFails = true;
        st.failLines = g.lines;
        return true;
    }

    // "x = (1 / 0) + (c": an assignment whose value, on the "="'s line, is led by a group the
    // reader finds never closed. Run, the reader's statement takes it; read skipped, the target
    // is a plain name read with nothing looked up and the value fails as the statement led by
    // the group does (a sign before it reads it a level deeper)
    // In a one-line if's part it ends the if's line, as the statement the if reads fails there.
    [[gnu::noinline]] bool openGroupAssign(Stmt& st, const GscAssign& a, bool oneLine)
    {
        const int lead = a.exprStart;
        if (lead >= n || !gscGroupLeads(u, lead))
            return false;
        if (!signedOpenGroup(st, lead))
            return false;
        if (oneLine)
            endsItsLine(st, lead);
        return true;
    }
    // the group-led statement's reading from lead, a sign before the group a level deeper
    [[gnu::noinline]] bool signedOpenGroup(Stmt& st, int lead)
    {
        const GscToken& f = u.tokenAt(lead);
        if (!openGroupFails(st, lead))
            return false;
        if (f.kind == GscToken::Other && f.type == stOperator) {
            st.skipNest += 4;
            st.groupNest += 4;
        }
        return true;
    }
    // "x =\r\n(1 / 0) + (c": the value on a later line, the line ends before it counted
    [[gnu::noinline]] bool openGroupBelow(Stmt& st, const GscToken& t)
    {
        int p = 0, lines = 0;
        if (!valueBelowEquals(t, p, lines) || !gscGroupLeads(u, p) || !signedOpenGroup(st, p))
            return false;
        st.nextLines += lines;
        st.failLines += lines;
        return true;
    }
    // the statement ends with the line from stands on, as a one-line if's part does
    void endsItsLine(Stmt& st, int from)
    {
        st.nextAt = lineRest(from);
        st.nextLines = st.lines;
    }

    // "if (1 / 0) + (c then v = 1": a one-line if whose condition is led by a group the reader
    // finds never closed. It fails at the condition however it is read (the reader's statement
    // takes it run and skipped), so nothing of its parts is read; the if ends with its line,
    // taken only where nothing on the line could open a block going on below it
    [[gnu::noinline]] bool openGroupIf(Stmt& st, int condAt)
    {
        if (condAt >= n || lineEndAt(u.text, condAt) || !gscGroupLeads(u, condAt))
            return false;
        GscOpenGroup g;
        if (!gscParseOpenGroup(u, condAt, &TGridCalc::keywordOf, &c, kNestLimit, g) || g.room >= 0 || g.closeAt < condAt
            || g.lines != 0 || g.closeAt >= n)
            return false;
        bool then = false, part = false;
        int lineEnd = g.closeAt;
        for (int p = g.closeAt; p < n && !lineEndAt(u.text, p); lineEnd = p) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || commentAt(p))
                return false;
            if (t.kind == GscToken::Name) {
                for (const char* w : {"for", "while", "do", "insert", "sub", "if", "label", "goto", "rem"})
                    if (isOp(t, w))
                        return false;
                if (then && !part && keyword(t) != 0 && !isOp(t, "return"))
                    return false;
            }
            if (then)
                part = true;
            else if (t.kind == GscToken::Name && isOp(t, "then"))
                then = true;
            p = t.end;
        }
        if (!part)
            return then && openGroupBlockIf(st, condAt, lineEnd);
        if (!signedOpenGroup(st, condAt))
            return false;
        endsItsLine(st, condAt);
        return true;
    }
    // "if (n) + (c then" ending its line: its block is read for where the if ends, the list
    // going on after its end; nothing in it is run or read skipped
    [[gnu::noinline]] bool openGroupBlockIf(Stmt& st, int condAt, int thenEnd)
    {
        const int lines = st.lines;
        std::vector<Stmt> part;
        int termAt = 0, termLines = 0;
        if (!list(thenEnd, lines, 1, part, termAt, termLines))
            return false;
        const GscToken* term = &u.tokenAt(termAt);
        int after = term->end, afterLines = termLines;
        if (isOp(*term, "else")) {
            if (!lineEndAt(u.text, term->end))
                return false;
            part.clear();
            int endAt = 0, endLines = 0;
            if (!list(term->end, termLines, 2, part, endAt, endLines) || !isOp(u.tokenAt(endAt), "end"))
                return false;
            after = u.tokenAt(endAt).end;
            afterLines = endLines;
        } else if (!isOp(*term, "end")) {
            return false;
        }
        // an else or a range after the end, a label a goto may land on inside or a Sub defined
        // there is the reader's
        int nx = after, nxLines = afterLines;
        skipLines(nx, nxLines);
        if (nx < n && (!(benignAfter(u.tokenAt(nx)) || commentAt(nx)) || isOp(u.tokenAt(nx), "else")))
            return false;
        for (int p = condAt; p < after;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::Name && (isOp(t, "label") || isOp(t, "goto") || isOp(t, "sub")))
                return false;
            p = t.end;
        }
        if (!signedOpenGroup(st, condAt))
            return false;
        st.nextAt = after;
        st.nextLines = afterLines;
        openBlockCond = condAt;
        return true;
    }

    // "return (1 / 0) + (c": a value led by a group the reader finds never closed. Run, the word
    // is read here and the value through the forms the reader's statement tries; read skipped,
    // the word alone is read, the value then as the list's next statement, led by its group (a
    // one-line if's then-part so skipped leaves the value to be read after the if)
    [[gnu::noinline]] bool openGroupReturn(Stmt& st, int valueAt)
    {
        if (valueAt >= n)
            return false;
        if (!gscGroupLeads(u, valueAt))
            return false;
        GscOpenGroup g;
        if (!gscParseOpenGroup(u, valueAt, &TGridCalc::keywordOf, &c, kNestLimit, g) || g.room >= 0 || g.closeAt < valueAt)
            return false;
        byReader(st, valueAt, 1);
        st.skipNest = 2;
        st.skipKeeps = true;
        st.formsReturn = true;
        st.retEnd = valueAt;
        return true;
    }

    void nameReturned(Stmt& st, int valueAt, bool oneLine)
    {
        const GscToken& e = u.tokenAt(valueAt);
        if (e.kind != GscToken::Name || !lineEndAt(u.text, e.end) || nameAlone)
            return;
        const bool leads = std::any_of(st.x->calls.begin(), st.x->calls.end(), [&](const GscCall& cl) {
            return cl.lead && cl.listBelow && cl.name.name.compare(e.sym, Qt::CaseInsensitive) == 0;
        });
        if (!leads)
            return;
        Stmt alone;
        alone.from = st.from;
        alone.fromLines = st.fromLines;
        nameAlone = true;
        const bool read = statementRead(alone, oneLine);
        nameAlone = false;
        if (read && alone.kind == Stmt::Return && !alone.bare && alone.x && alone.x->calls.empty()
            && alone.x->chains.empty() && alone.x->ranges.empty() && alone.x->names.size() == 1 && alone.spanLines == 0
            && alone.valueAfter.empty() && !alone.hooked && !alone.rangeLed)
            st.nameValue.push_back(std::move(alone));
        else
            return;
        const Stmt& a = st.nameValue.front();
        Stmt rest;
        rest.from = a.nextAt;
        rest.fromLines = a.lines;
        const bool restRead = lineStatement(rest);
        // the list's line a value of its own ending that line, nothing of it held as a context
        if (!restRead || rest.kind != Stmt::Expr || rest.skipSteps < 0 || rest.nextAt != st.nextAt
            || !(st.nextAt >= n || u.tokenAt(st.nextAt).kind == GscToken::LineEnd) || rest.skipDot || a.skipSteps < 0
            || a.skipDot || !rest.valueAfter.empty())
            return;
        st.skipSteps = a.skipSteps + rest.skipSteps;
        st.skipNest = std::max(a.skipNest, rest.skipNest);
        st.skipFails = rest.skipFails;
        st.readsRanges = rest.readsRanges;
        st.restUp = ifsInLine; // as it stands around this statement
        st.nameRest.push_back(std::move(rest));
    }
    // "return value" read skipped passes over the return alone: the value, read as a statement
    // of its own after the if
    static Stmt valueOf(const Stmt& ret)
    {
        Stmt e = ret;
        e.kind = Stmt::Expr;
        e.skipSteps = e.x->chains.empty() && !readsLists(*e.x) ? 1 : -1;
        e.from = e.at = ret.retEnd;
        e.fromLines = ret.lines;
        if (!ret.nameValue.empty()) {
            e.nameValue.clear();
            e.nameValue.push_back(valueOf(ret.nameValue.front()));
        }
        if (!e.nameRest.empty()) { // the list's line ends the value where the if's next statement starts
            e.nameRest.front().nextAt = ret.nextAt;
            e.nameRest.front().nextLines = ret.nextLines;
        }
        if (!e.subBelow.empty()) { // ends past the list, on the value's last line
            Stmt& run = e.subBelow.front();
            run = valueOf(run);
            run.nextLines = run.lines + run.spanLines;
        }
        return e;
    }
    // "return $[…]" skipped on an if's line: the return reads the range as its symbol after, and
    // the value from it is the statement after the if, led by that range
    static Stmt rangeValueOf(const Stmt& ret)
    {
        Stmt e = valueOf(ret);
        e.hooked = false;
        e.rangeLed = true;
        e.rangeAfter = ret.rangeAfter; // a range after the value ends it, as it ended the return's
        e.skipSteps = -1;
        return e;
    }
    // An else-part that is "return value" on the if's line: skipped after the then-part, its
    // value is read after the if. The if read skipped whole, the return passes over its word and
    // its value is read skipping as a statement of its own; the else-part alone read skipping
    // after the then-part is the reader's.
    void elseReturn(Stmt& st, const Stmt& th2) const
    {
        if (th2.kind != Stmt::Return || th2.bare)
            return;
        st.valueAfter.push_back(rangeReturned(th2) ? rangeValueOf(th2) : valueOf(th2));
        st.elseValue = true;
    }
    // "else return $[…]" on the if's line, the range on that line and nothing after it: skipped,
    // the return's word reads the range, corners and all, and the value it leads is read after
    // the if (elseReturn)
    bool rangeElse(const Stmt& th2) const
    {
        return th2.hooked && th2.x && !th2.rangeAfter && th2.rangeSpan == 0 && th2.spanLines == 0;
    }
    // An if's condition whose "then" stands on a later line: over line ends, or the then first on
    // a line after it. Only one that cannot fail (names aside) and calls nothing: the then's
    // line is the if's line from there on. thenAt: the then; lines: its line.
    // "if x > 1 and\r\ny then": an and, or or xor keeping a variable's entry, which only the
    // condition's truth reads (a name found as anything but a variable where it runs is the
    // reader's there)
    [[gnu::noinline]] GscExpr* ownOverLines(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanOwnExpr(u, at, &TGridCalc::keywordOf, &c, *x) || x->bare.size() != x->names.size())
            return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    GscExpr* conditionOverLines(int at, int& thenAt, int& lines)
    {
        // an operator leading a later line goes on with the condition
        GscExpr* x = nullptr;
        bool calls = false, dots = false, divs = false, corners = false, args = false, listed = false;
        if (auto y = std::make_unique<GscExpr>(); gscParseSpanExpr(u, at, &TGridCalc::keywordOf, &c, *y)) {
            b.exprs.push_back(std::move(y));
            x = b.exprs.back().get();
        } else if (GscExpr* o = ownOverLines(at)) {
            x = o;
        } else if (auto z = std::make_unique<GscExpr>(); gscParseSpanCallExpr(u, at, &TGridCalc::keywordOf, &c, *z, true)) {
            b.exprs.push_back(std::move(z));
            x = b.exprs.back().get();
            calls = true;
        } else if (auto w = std::make_unique<GscExpr>(); gscParseSpanArgsExpr(u, at, &TGridCalc::keywordOf, &c, *w)) {
            // "if h(n,\r\n1) = 2 then": a call made on its ")"'s line, as the reader reads it
            b.exprs.push_back(std::move(w));
            x = b.exprs.back().get();
            calls = args = true;
        } else if (auto lw = std::make_unique<GscExpr>(); gscParseSpanArgsListedExpr(u, at, &TGridCalc::keywordOf, &c, *lw)) {
            // "if LEN(COLSTRINGS(1)(2)\r\n) then": the same, the list read on its value's line
            b.exprs.push_back(std::move(lw));
            x = b.exprs.back().get();
            calls = args = listed = true;
        } else if (auto d = std::make_unique<GscExpr>(); dotsSpanned(at, *d)) {
            // "if SELF.\r\nROWCOUNT = 9 then": its line ends only those after chains' dots,
            // which the chains cross as they are computed; all else is computed on the line it
            // stands on
            b.exprs.push_back(std::move(d));
            x = b.exprs.back().get();
            dots = true;
        } else if (GscExpr* v = dividedOverLines(at)) {
            x = v;
            divs = true;
        } else if (GscExpr* h = heldDivisions(at)) { // an and, or or xor keeping a variable's entry
            x = h;
            divs = true;
        } else if (GscExpr* r = cornersBeforeThen(at)) {
            x = r; // computed from the if's line: its corners cross the line ends as they are read
            corners = true;
        } else if (!(x = expr(at, true)) || x->spanLines != 0) {
            return nullptr;
        }
        // a name that is a Sub where it runs is left to the reader there
        if (!divs && !corners
            && (calls ? !(listed ? failsAtNothing(*x, true) : callsAlone(*x))
                      : !(x->ok && x->calls.empty() && (dots || x->chains.empty()) && x->ranges.empty()
                          && (dots || failsAtNothing(*x) || failsAtThen(*x, at))))) {
            if ((calls && !args) || dots || !((x = dividedOverLines(at)) || (x = heldDivisions(at))))
                return nullptr;
            divs = true;
            calls = args = false;
        }
        int p = x->endPos, l = lines + (corners ? gscRangeLines(*x) : x->spanLines);
        skipLines(p, l);
        if (p >= n || l == lines || !isOp(u.tokenAt(p), "then") || u.tokenAt(p).end >= n)
            return nullptr;
        // each division fails on the line the symbol after its divisor stands on, counted back
        // from the value's last line, the then's
        if (divs && l != lines + x->spanLines)
            return nullptr;
        // the then on a later line than the last ")": the calls' lines counted back from there
        // would lose those of calls among a crossing call's arguments
        if (args && l != lines + x->spanLines)
            return nullptr;
        if (calls && !args) // computed on the then's line: each call on its own
            gscCallLines(*x, l - lines - x->spanLines);
        thenAt = p;
        lines = l;
        return x;
    }
    // "if $[1,\r\n1] = x then": only its ranges' corners cross line ends, every range closed (one
    // of a wrong count fails at its "]", run or read skipped), nothing else able to fail (names
    // aside), no call
    GscExpr* cornersBeforeThen(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseExpr(u, at, &TGridCalc::keywordOf, &c, *x) || x->ranges.empty() || !cornersClosed(*x)
            || x->spanLines || x->dotLines || !x->chains.empty() || !x->calls.empty() || !x->bare.empty()
            || gscRangeLines(*x) <= 0)
            return nullptr;
        int crossed = 0;
        for (int p = at; p < x->endPos; p = u.tokenAt(p).end) {
            if (u.tokenAt(p).end <= p)
                return nullptr;
            crossed += u.tokenAt(p).kind == GscToken::LineEnd;
        }
        if (crossed != gscRangeLines(*x))
            return nullptr;
        for (const GscRange& r : x->ranges)
            if (r.openLines >= 0)
                return nullptr;
        // a division fails where the reader stands as it computes it: the corner's line, or the
        // "]"'s for the last corner's operations
        for (const GscNode& nd : x->nodes)
            if (gscNodeMayFail(nd) && nd.op != GscNode::Range && nd.op != GscNode::Div && nd.op != GscNode::IDiv
                && nd.op != GscNode::Mod)
                return nullptr;
        if (Stmt probe; !cornersCounted(*x) && !cornersMiscounted(probe, at, *x))
            return nullptr;
        b.exprs.push_back(std::move(x));
        cornersCond = b.exprs.back().get();
        return cornersCond;
    }
    GscExpr* cornersCond = nullptr; // the last condition cornersBeforeThen read
    // the line ends read from at up to end; -1 where a symbol there reads nothing
    int lineEndsBetween(int at, int end) const
    {
        int k = 0;
        for (int p = at; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            k += t.kind == GscToken::LineEnd;
            p = t.end;
        }
        return k;
    }
    bool onOneLine(int at, int end) const
    {
        for (int p = at; p < end;) {
            const GscToken& t = u.tokenAt(p);
            if (t.kind == GscToken::LineEnd || t.end <= p)
                return false;
            p = t.end;
        }
        return true;
    }
    // The condition read by cornersBeforeThen holding a range of a wrong count: read skipped,
    // the reader reads every corner without computing any and fails at the first such "]".
    // Ranges inside ranges are left to the reader.
    bool cornersMiscounted(Stmt& st, int at, const GscExpr& x)
    {
        int depth = 0, lines = 0, k = 0, inside = 0;
        const int count = int(x.ranges.size());
        for (int p = at; p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                inside += depth > 0;
            } else if (rangeStarts(t)) {
                if (++depth > 1)
                    return false;
                inside = 0;
            } else if (depth > 0 && t.type == stDelimiter && t.sym == QLatin1String("]")) {
                --depth;
                if (k >= count)
                    return false;
                const GscRange& r = x.ranges[k++];
                int own = r.closeLines;
                for (const int l : r.partLines)
                    own += l;
                if (own != inside)
                    return false;
                if (!st.condFails && r.count != 2 && r.count != 4) {
                    st.condFails = r.count == 0 ? "エラー：型が合いません" : "エラー：引数の個数が合いません";
                    st.condFailLines = lines;
                }
            }
            p = t.end;
        }
        return depth == 0 && k == count && st.condFails;
    }
    // the same whose value may stay a name's entry, read for its divisions alone: no divisor
    // holding an and, or, xor or not, whose value the reader may leave a name's entry
    GscExpr* heldDivisions(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanDivAsideExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        for (const GscNode& nd : x->nodes) {
            if (gscNodeMayFail(nd) && nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod)
                return nullptr;
            if ((nd.op == GscNode::Div || nd.op == GscNode::IDiv || nd.op == GscNode::Mod) && holdsLogic(*x, nd.b))
                return nullptr;
        }
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    static bool heldLogicDivisor(const GscExpr& x)
    {
        for (const GscNode& nd : x.nodes)
            if ((nd.op == GscNode::Div || nd.op == GscNode::IDiv || nd.op == GscNode::Mod) && holdsLogic(x, nd.b))
                return true;
        return false;
    }
    static bool holdsLogic(const GscExpr& x, int i)
    {
        if (i < 0)
            return false;
        const GscNode& nd = x.nodes[std::size_t(i)];
        return nd.op == GscNode::And || nd.op == GscNode::Or || nd.op == GscNode::Xor || nd.op == GscNode::Not
            || holdsLogic(x, nd.a) || holdsLogic(x, nd.b);
    }
    // over line ends, nothing but its divisions can fail (names aside) (gscParseSpanDivExpr)
    GscExpr* dividedOverLines(int at)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseSpanDivExpr(u, at, &TGridCalc::keywordOf, &c, *x))
            return nullptr;
        for (const GscNode& nd : x->nodes)
            if (gscNodeMayFail(nd) && nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod)
                return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // over line ends, nothing but its calls can fail (names aside), nor reads a list after them
    static bool callsAlone(const GscExpr& x)
    {
        return !readsLists(x) && failsAtNothing(x, true);
    }
    // no node but a call (where calls are allowed) can fail: a division by a number literal
    // other than zero never fails, so the line it is computed on does not matter
    static bool failsAtNothing(const GscExpr& x, bool calls = false)
    {
        for (const GscNode& nd : x.nodes) {
            if (!gscNodeMayFail(nd) || (calls && nd.op == GscNode::Call))
                continue;
            if (nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod)
                return false;
            const GscNode& d = x.nodes[std::size_t(nd.b)];
            if (d.op != GscNode::Lit || d.ref < 0)
                return false;
            const GscValue& v = x.literals[std::size_t(d.ref)];
            if ((v.type != stInteger && v.type != stDouble) || gscZeroDivisor(nd.op, v))
                return false;
        }
        return true;
    }
    // "if x /\r\n0 then": a division down the right operands from the top, no group in the
    // condition, is computed as the reader reads the then, on the then's line, where the
    // condition is computed; the rest fails at nothing
    bool failsAtThen(const GscExpr& x, int at) const
    {
        for (int p = at; p < x.endPos; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || (t.type == stDelimiter && t.sym == QLatin1String("(")))
                return false;
        }
        std::vector<char> last(x.nodes.size(), 0);
        for (int i = x.root; i >= 0 && x.nodes[std::size_t(i)].b >= 0; i = x.nodes[std::size_t(i)].b)
            last[std::size_t(i)] = 1;
        for (std::size_t i = 0; i < x.nodes.size(); ++i) {
            const GscNode& nd = x.nodes[i];
            if (gscNodeMayFail(nd) && !(last[i] && (nd.op == GscNode::Div || nd.op == GscNode::IDiv || nd.op == GscNode::Mod)))
                return false;
        }
        return true;
    }
    // nothing down the right operands from the top can fail: what can is a left operand, computed
    // as the operator after it is read
    static bool spineFailsAtNothing(const GscExpr& x)
    {
        int i = x.root;
        for (; i >= 0 && x.nodes[std::size_t(i)].b >= 0; i = x.nodes[std::size_t(i)].b)
            if (gscNodeMayFail(x.nodes[std::size_t(i)]))
                return false;
        return i >= 0 && gscPlainOperand(x, i);
    }
    // "(…)" from `from` to `end`: all of it is computed as its ")" is read
    bool oneGroup(int from, int end) const
    {
        const GscToken& f = u.tokenAt(from);
        if (!(f.type == stDelimiter && f.sym == QLatin1String("(")))
            return false;
        int depth = 0;
        for (int p = from; p < end; p = u.tokenAt(p).end) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.type == stDelimiter && t.sym == QLatin1String("("))
                ++depth;
            else if (t.type == stDelimiter && t.sym == QLatin1String(")") && --depth == 0)
                return t.end == end;
        }
        return false;
    }
    // An if whose condition, on the if's line, is followed there by no "then": reading it computes
    // the condition, reads the symbol after it and fails, even read skipping.
    // rangeAfter: x is a range alone, another range after it on its line
    bool thenMissing(Stmt& st, GscExpr* x, int from, bool rangeAfter = false)
    {
        if (readsLists(*x) || !x->chains.empty())
            return false;
        for (int p = from; p < x->endPos; p = u.tokenAt(p).end)
            if (u.tokenAt(p).kind == GscToken::LineEnd || u.tokenAt(p).end <= p)
                return false;
        // the symbol after it, read past line ends as the reader reads it (the error then names
        // that symbol's line); an error computing it names the if's line either way. On a later
        // line only a name or a literal ends the condition there: an operator goes on with it,
        // a "then" makes an if after all.
        int nx = x->endPos, nxLines = 0;
        skipLines(nx, nxLines);
        if (nx >= n)
            return false;
        // "#" before a number reads just that number
        const GscToken& f0 = u.tokenAt(nx);
        const bool hashNumber = f0.kind == GscToken::Hash && f0.end < n && u.tokenAt(f0.end).kind == GscToken::Number;
        // a range there on its line: its corners are read (and may fail) before the then is missed
        const bool range = rangeAfter && nxLines == 0 && rangeStarts(f0);
        if (!benignAfter(f0) && !hashNumber && !range)
            return false;
        if (nxLines > 0) {
            // what the condition computes last is computed once that symbol is read: only a
            // name found nowhere may fail, and it fails before (its names must be variables or
            // found nowhere where it runs); what fails before its last operator fails on the
            // if's line
            if (!x->calls.empty() || !x->ranges.empty())
                return false;
            // a division last in it, no group around, is computed once that symbol is read
            if (!gscPlainOperand(*x, x->root) && !spineFailsAtNothing(*x) && !oneGroup(from, x->endPos)) {
                if (!failsAtThen(*x, from))
                    return false;
                st.divLater = true;
            }
            st.thenLater = true;
            const GscToken& f = u.tokenAt(nx);
            const bool word = f.kind == GscToken::Name && !isOp(f, "then") && !wordIs(f, "and") && !wordIs(f, "or")
                && !wordIs(f, "xor") && !wordIs(f, "mod") && !wordIs(f, "not");
            if (!word && !hashNumber && f.kind != GscToken::Number && f.kind != GscToken::String)
                return false;
        }
        st.kind = Stmt::If;
        st.x = x;
        st.lastName = lastNameNode(*x);
        st.noThen = true;
        st.nextAt = lineRest(x->endPos); // not reached
        st.nextLines = st.lines;
        st.thenLines = st.lines + nxLines;
        if (x->calls.empty() && x->ranges.empty()) {
            // read skipped: its step, its condition, and the missing then
            st.skipSteps = 1;
            st.skipNest = 1 + x->nest;
            st.skipNames = !x->names.empty();
            st.skipFails = true;
        }
        return true;
    }
    // A one-line if's then-statement. Another one-line if there nests one level deeper each; so
    // deep that running or reading it must fail at the nesting limit before, the rest of the line
    // is the reader's (never reached).
    bool thenStatement(Stmt& th1, int at)
    {
        int p = at, l = th1.fromLines;
        skipLines(p, l);
        if (p >= n || l != th1.fromLines || !isOp(u.tokenAt(p), "if"))
            return onePart(th1, true) && th1.nextAt >= 0;
        if (ifsInLine > kNestLimit + 8) {
            th1.at = p;
            th1.lines = l;
            byReader(th1, lineRest(p), 1);
            return true;
        }
        ++ifsInLine;
        const bool read = statement(th1, false);
        --ifsInLine;
        // a skipped return inside leaves its value to be read after the outer if, unless an
        // else follows it; an if failing at its condition fails however the part is read, so
        // the block it opens only says where the outer if ends
        return read && th1.nextAt >= 0
            && ((th1.kind == Stmt::If && !th1.block && !th1.elseValue) || openConditionIf(th1)
                || openBlockThen(th1, at));
    }
    // the then-part at at is such an if opening its block (openGroupBlockIf)
    bool openBlockThen(const Stmt& th1, int at) const
    {
        int p = at, l = th1.fromLines;
        skipLines(p, l);
        return th1.kind == Stmt::Reader && th1.subFails && p < n && isOp(u.tokenAt(p), "if")
            && openBlockCond == u.tokenAt(p).end;
    }
    // an if failing at a condition led by a group never closed, ending with its line (openGroupIf)
    bool openConditionIf(const Stmt& st) const
    {
        return st.kind == Stmt::Reader && st.subFails && !st.flow && isOp(u.tokenAt(st.at), "if")
            && st.nextLines == st.lines && st.nextAt < n && lineEndAt(u.text, st.nextAt);
    }

    // a one-line if's then- or else-statement going on over line ends
    static bool spansPart(const Stmt& st)
    {
        for (const std::vector<Stmt>* part : {&st.thenPart, &st.elsePart})
            for (const Stmt& s : *part)
                if (s.spanLines > 0)
                    return true;
        return false;
    }

    // A list's line read as a statement of its own, outside any one-line if around it.
    bool lineStatement(Stmt& st)
    {
        const bool was = partReturn, wasThen = thenReturn;
        const int ifs = ifsInLine;
        partReturn = thenReturn = false;
        ifsInLine = 0;
        const bool read = statement(st, false);
        partReturn = was;
        thenReturn = wasThen;
        ifsInLine = ifs;
        return read;
    }

    // A one-line if's then- or else-statement. A return's value there goes on over line ends as
    // it does anywhere, also inside an if nested on the line, but not deeper (those end on the
    // line they start).
    bool onePart(Stmt& st, bool thenPart)
    {
        const bool was = partReturn, wasThen = thenReturn;
        partReturn = ifsInLine <= 1;
        thenReturn = partReturn && thenPart;
        const bool read = statement(st, true);
        partReturn = was;
        thenReturn = wasThen;
        return read;
    }

    // A one-line if whose then-statement is an if leaving a skipped return's value to be read
    // after it: the value is read after this if too. Its then-part read skipping is then the
    // ifs and the return alone, a step each.
    // The value followed by the inner if's else ("if a then if b then return v else …"): that
    // else, read after the value, is misplaced; passing over the ifs reads neither.
    static bool valueThrough(Stmt& st)
    {
        const Stmt& in = st.thenPart.front();
        st.valueNested = true;
        st.thenSkip.steps = 1 + (in.valueNested ? in.thenSkip.steps : 1);
        st.thenSkip.names = true;
        st.thenSkip.simple = st.thenSkip.simple && (!in.valueNested || in.thenSkip.simple);
        st.valueElse = in.valueNested ? in.valueElse : in.hasElse;
        if (st.valueElse)
            st.thenSkip.fails = in.valueNested && in.thenSkip.fails;
        return st.thenSkip.simple;
    }

    // "if 1 then if n then return f\r\n(n)": only the inner return's list on a later line
    // leaves the then-part's skipping to the reader, which reads it whenever the part is skipped
    static bool listBelowThrough(const Stmt& st)
    {
        const Stmt& in = st.thenPart.front();
        if (in.valueNested || in.hasElse || in.thenPart.size() != 1 || in.noThen)
            return false;
        const Stmt& ret = in.thenPart.front();
        return ret.kind == Stmt::Return && !ret.bare && ret.x && listsBelowIn(*ret.x) && in.x->chains.empty()
            && in.x->ranges.empty() && !readsLists(*in.x);
    }

    // "else if …": the else-part is that if alone, read as one standing in a list (a block
    // one takes the "end" after its parts as its own). Not one whose return read skipping
    // leaves its value to be read after it: that value would be read past this if.
    bool chainedIf(Stmt& th2, int from, int lines)
    {
        int p = from, l = lines;
        skipLines(p, l);
        if (p >= n || l != lines || !isOp(u.tokenAt(p), "if"))
            return false;
        Stmt in;
        in.from = from;
        in.fromLines = lines;
        struct Term {
            int& t;
            const int saved;
            ~Term() { t = saved; }
        } keep{listTerm, listTerm};
        listTerm = 2;
        if (!statement(in, false) || in.kind != Stmt::If || in.nextAt < 0 || !in.valueAfter.empty() || in.valueNested
            || in.valueOuter || in.elseValue || (!in.block && returnsOnLine(in)))
            return false;
        th2 = std::move(in);
        return true;
    }
    // a return in a one-line if's parts, or in a one-line if there
    static bool returnsOnLine(const Stmt& st)
    {
        for (const std::vector<Stmt>* part : {&st.thenPart, &st.elsePart})
            for (const Stmt& s : *part)
                if (s.kind == Stmt::Return || (s.kind == Stmt::If && !s.block && returnsOnLine(s)))
                    return true;
        return false;
    }

    // a block if's "else statement": the else-part is that statement alone and the if ends
    // after it, what follows read as the list's own (a skipped return would leave its value
    // to be read instead)
    bool elseOnItsLine(Stmt& st, const GscExpr* x, int from, int lines)
    {
        Stmt th2;
        th2.from = from;
        th2.fromLines = lines;
        if (from >= n || (u.tokenAt(from).sym.isEmpty() && u.tokenAt(from).end >= n)) {
            // "end else" ending the text: its statement is the empty symbol there, read as an
            // empty operand
            th2.at = from;
            th2.lines = lines;
            byReader(th2, n, 1);
            th2.kind = Stmt::Quiet;
            th2.quietNest = 2;
            th2.skipKeeps = true;
            th2.nextLines = lines;
            st.hasElse = true;
            st.elseOneLine = true;
            st.elseFrom = from;
            st.elseLines = lines;
            st.nextAt = n;
            st.nextLines = lines;
            st.elsePart.push_back(std::move(th2));
            return ifRead(st, x);
        }
        bool read = statement(th2, true);
        if (!read && chainedIf(th2, from, lines))
            read = true;
        if (!read || th2.nextAt < 0 || th2.sub || th2.lines != lines || (rangeReturned(th2) && !rangeElse(th2)))
            return false;
        // an if there ends where its own reading ends, a block's after its "end"
        // (an exit taking its sub from a later line ends on that line)
        const int th2Ends = th2.kind == Stmt::If ? th2.nextLines : th2.lines + (th2.flow == 1 ? th2.spanLines : 0);
        int nx = th2.nextAt, nxLines = th2Ends;
        skipLines(nx, nxLines);
        if (nx < n && !(benignAfter(u.tokenAt(nx)) || commentAt(nx)))
            return false;
        st.hasElse = true;
        st.elseOneLine = true;
        st.elseFrom = from;
        st.elseLines = lines;
        st.nextAt = th2.nextAt;
        st.nextLines = th2Ends;
        th2.nextAt = nx;
        th2.nextLines = nxLines;
        elseReturn(st, th2);
        takenElse(st, th2);
        st.elsePart.push_back(std::move(th2));
        return ifRead(st, x);
    }

    // The else ending a block's then-part on the line of a one-line "if … then return value":
    // with that return taken the else is the inner if's, its statement read skipping there
    // and, a return's, its value after it in the block's then-part. Kept on the inner if.
    void takenElse(Stmt& st, const Stmt& th2) const
    {
        if (st.thenPart.empty())
            return;
        Stmt& in = st.thenPart.back();
        if (in.kind != Stmt::If || in.block || in.hasElse || in.lines != st.elseLines || in.valueAfter.size() != 1
            || in.valueNested || in.valueOuter || in.thenPart.size() != 1)
            return;
        const Stmt& ret = in.thenPart.front();
        if (ret.kind != Stmt::Return || ret.bare || ret.sub || ret.spanLines || rangeReturned(ret))
            return;
        if (th2.kind == Stmt::Return && !th2.bare) {
            Stmt v = valueOf(th2);
            if (v.skipSteps < 0 || v.spanLines || th2.sub || rangeReturned(th2))
                return;
            in.takenElse.push_back(th2);
            in.takenElse.push_back(std::move(v));
        } else if ((th2.kind == Stmt::Assign || th2.kind == Stmt::Expr) && th2.valueAfter.empty()) {
            in.takenElse.push_back(th2);
        } else {
            return;
        }
        in.takenNext = st.nextAt;
        in.takenNextLines = st.nextLines;
    }

    // an if whose parts are read: what reading it skipped does
    static bool readsListsOrChains(const GscExpr& x) { return readsLists(x) || !x.chains.empty(); }
    // the if's condition read skipping from the symbol after its word: failing at a list inside
    // a call's arguments, or ended by a list after a value at its top, where "then" is missing
    bool condFails(Stmt& st) const
    {
        const int from = u.tokenAt(st.at).end;
        if (from >= n || u.tokenAt(from).kind == GscToken::LineEnd)
            return false;
        // a condition over line ends before its then, a list in it: the reader's, counted from
        // the if's own line
        if (st.thenAfter && st.x && st.x->spanLines > 0 && readsLists(*st.x))
            return false;
        st.skipNest = std::max(st.skipNest, 1);
        if (const char* why = nullptr; listFailsSkipped(st, from, false, &why)) {
            listFails(st, 1, why);
            return true;
        }
        GscSkip k;
        if (!gscParseSkipExpr(u, from, &TGridCalc::keywordOf, &c, k) || k.spanLines != 0 || k.endPos >= n)
            return false;
        const GscToken& e = u.tokenAt(k.endPos);
        if (e.kind == GscToken::String || e.type != stDelimiter || e.sym != QLatin1String("("))
            return false;
        for (int p = from; p < k.endPos; p = u.tokenAt(p).end > p ? u.tokenAt(p).end : p + 1)
            if (u.tokenAt(p).kind == GscToken::LineEnd)
                return false;
        st.skipNest = std::max(st.skipNest, 1 + 2 + k.nest + 2 + 1);
        st.listDeep = k.readerNest;
        listFails(st, 1, "エラー：'then'がありません");
        return true;
    }
    bool ifRead(Stmt& st, const GscExpr* x)
    {
        const PartSkip ps = partSkip(st.thenPart), es = partSkip(st.elsePart);
        st.kind = Stmt::If;
        st.thenSkip = ps;
        st.elseSkip = es;
        // a part leaving a dot's value as the context is read skipped on its own only, but for one
        // led by it: each part starts from the value held before the if, so the if leaves what
        // that statement leaves. The else-part is read last: where it reads a name, it decides.
        const std::vector<Stmt>& last = es.names ? st.elsePart : st.thenPart;
        const PartSkip& lp = es.names ? es : ps;
        const bool dotFirst = lp.dot == 0 && last[0].kind != Stmt::Loop && last[0].kind != Stmt::If;
        if (ps.simple && es.simple && (lp.dot == SIZE_MAX || dotFirst) && x->chains.empty() && !readsLists(*x)) {
            st.skipSteps = 1 + ps.steps + es.steps;
            st.skipNest = 1 + std::max({2 + x->nest + 2, ps.nest, es.nest});
            st.skipNames = true;
            st.skipLoop = ps.loops || es.loops;
            st.skipLabel = ps.labels || es.labels;
            st.skipInLoop = ps.inLoop || es.inLoop;
            st.skipFails = ps.fails || es.fails || st.condFails;
            st.readsRanges = ps.ranges || es.ranges;
            if (dotFirst) {
                st.skipDot = true;
                st.dotHeld = last[0].dotHeld;
            }
        } else if (st.valueAfter.empty() && x && readsListsOrChains(*x)) {
            condFails(st); // at its condition, its parts unread
        }
        return true;
    }

    // a literal read before k's last dot: the value there hangs on nothing held before
    static bool loadsBeforeDot(const GscSkip& k)
    {
        std::size_t last = k.steps.size();
        while (last > 0 && k.steps[last - 1].kind != GscSkipStep::Dot)
            --last;
        for (std::size_t j = 0; j + 1 < last; ++j)
            if (k.steps[j].kind == GscSkipStep::Load)
                return true;
        return false;
    }

    // A loop read skipped reads its header and its body once, skipping, and leaves at its
    // closing word: its steps are known where its header is compiled (a for's parts are
    // statements; a while's or do's conditions are expressions, read without a step).
    static void loopSkip(Stmt& st)
    {
        const PartSkip b = partSkip(st.thenPart);
        if (!st.own || !b.simple || st.condRange || st.bodyRange)
            return;
        // a condition holding a range with no "]" fails read skipping too: a while's on the
        // symbol in its place, before its body (the walk raises it); a do's is the reader's
        bool openFails = false;
        for (const Stmt& h : st.head)
            if (h.x && openRange(*h.x)) {
                if (st.loopKind != 1 || b.labels)
                    return;
                openFails = true;
            }
        // a dot's value left as the context: the body's passes only, but for a while's body read
        // by statementskip, where the value at the dot does not hang on what was held before
        // (each statement starts from a cleared value: a dot with no value read before it in
        // its own statement leaves that cleared value)
        if (b.dot != SIZE_MAX && st.loopKind == 1 && !st.thenPart[b.dot].dotHeld && st.thenPart[b.dot].kind != Stmt::Loop) {
            auto k = std::make_shared<GscSkip>();
            k->ok = true;
            k->steps.push_back({GscSkipStep::Dot, -1});
            st.thenPart[b.dot].dotHeld = std::move(k);
        }
        // a for's or do's body starts from the value held, which a literal before the dot puts aside
        const bool dotHeld = b.dot != SIZE_MAX && st.thenPart[b.dot].dotHeld
                             && (st.loopKind == 1 || st.thenPart[b.dot].kind == Stmt::Loop
                                 || loadsBeforeDot(*st.thenPart[b.dot].dotHeld));
        // otherwise the value at the dot hangs on what the header and the body held before it:
        // known to no list holding the loop, but left behind once a name is read after it
        const bool dotUnknown = b.dot != SIZE_MAX && !dotHeld;
        if (dotUnknown && st.rangeAfter)
            return;
        int steps = 1 + b.steps, nest = 2 + b.nest;
        bool names = b.names;
        for (const Stmt& h : st.head) {
            if (st.loopKind == 0) {
                if (h.skipSteps < 0 || h.listFails) // a part failing read skipping: the reader's
                    return;
                steps += h.skipSteps;
                nest = std::max(nest, 2 + h.skipNest);
            } else {
                if (!h.x || !h.x->chains.empty())
                    return;
                nest = std::max(nest, 4 + h.x->nest + 2);
                names = names || !h.x->names.empty() || !h.x->calls.empty() || !h.x->bare.empty();
            }
        }
        if (st.rangeAfter) {
            // the range after it is read skipping: known to a list of ranges read skipping alone
            if (st.loopKind != 2 && !dotHeld && !b.labels && !b.fails) {
                st.rangeLoopSteps = steps;
                st.rangeLoopNest = 2 + nest;
                st.rangeLoopNames = names || st.loopKind == 0;
            }
            return;
        }
        st.skipSteps = steps;
        st.skipNest = 2 + nest;
        st.skipNames = names || st.loopKind == 0; // a for reads its variable's name
        st.skipLoop = true;
        st.skipLabel = b.labels;
        st.skipFails = b.fails || openFails;
        st.readsRanges = b.ranges;
        if (dotHeld) {
            st.skipDot = true;
            st.dotHeld = st.thenPart[b.dot].dotHeld;
        }
        // a do's condition after its body reads its names after the dot
        const GscExpr* bottom = st.loopKind == 2 && st.bottomIx >= 0 ? st.head[std::size_t(st.bottomIx)].x : nullptr;
        const bool namesAfter = bottom && (!bottom->names.empty() || !bottom->calls.empty() || !bottom->bare.empty());
        st.skipDot = st.skipDot || (dotUnknown && !namesAfter);
    }

    // a while's or do's condition from at holds a range and ends its line
    // open: a range with no "]" may end it (the condition fails where the symbol in its place stands)
    bool rangeInCondition(int at, bool open = false)
    {
        if (at >= n || lineEndAt(u.text, at))
            return false;
        GscExpr x;
        if (!gscParseCallChainExpr(u, at, &TGridCalc::keywordOf, &c, x) || x.ranges.empty()
            || !(cornersCounted(x) || (open && openRange(x)) || miscountedOnLine(at, x)))
            return false;
        return x.endPos >= n || u.tokenAt(x.endPos).kind == GscToken::LineEnd;
    }
    // "while $[1] + c": every range closed, one of a wrong count, all on the header's line: run,
    // the condition fails at that range as it is first read (read skipped, the reader's)
    bool miscountedOnLine(int at, const GscExpr& x) const
    {
        return cornersClosed(x) && !cornersCounted(x) && x.spanLines == 0 && x.dotLines == 0 && onOneLine(at, x.endPos);
    }

    // the line ends inside a value from at ending at a line's end (-1: it does not)
    int linesCrossed(int at, const GscExpr& x) const
    {
        if (!(x.endPos >= n || u.tokenAt(x.endPos).kind == GscToken::LineEnd))
            return -1;
        int crossed = 0;
        for (int p = at; p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            crossed += t.kind == GscToken::LineEnd;
            p = t.end;
        }
        return crossed;
    }
    // a condition from at ending its line, only its ranges' corners crossing line ends (null
    // where it crosses none)
    // (open: a while's, which may end in a range with no "]")
    GscExpr* cornersOverLines(int at, bool open = false)
    {
        auto x = std::make_unique<GscExpr>();
        if (at >= n || lineEndAt(u.text, at) || !gscParseExpr(u, at, &TGridCalc::keywordOf, &c, *x) || x->ranges.empty()
            || !(cornersCounted(*x) || (open && openRange(*x))) || x->spanLines || !x->chains.empty()
            || linesCrossed(at, *x) <= 0)
            return nullptr;
        b.exprs.push_back(std::move(x));
        return b.exprs.back().get();
    }
    // such a condition: h moved to its end, its line ends counted on lines
    bool cornersPassed(int at, int& h, int& lines, bool open = false)
    {
        const GscExpr* x = cornersOverLines(at, open);
        if (!x)
            return false;
        lines += linesCrossed(at, *x);
        h = x->endPos;
        return true;
    }

    // where a while's or do's condition starts (at -1: a do without one), and the word
    // before a do's (1 while, 2 until)
    struct Head {
        int at = -1, lines = 0;
        int8_t word = 0;
    };

    // "insert [move|join|set] source control condition [then … end]" on one line (its block
    // after it): the reader runs it whole, row by row; where it ends is known, so the statements
    // after it (and a loop around it) run compiled. Read skipped, only the reader follows it.
    bool insertStatement(Stmt& st, const GscToken& t, int lines)
    {
        auto onLine = [&](int p) { return p < n && u.tokenAt(p).kind != GscToken::LineEnd; };
        int p = t.end;
        while (onLine(p) && u.tokenAt(p).kind == GscToken::Name
               && (wordIs(u.tokenAt(p), "move") || wordIs(u.tokenAt(p), "join") || wordIs(u.tokenAt(p), "set")))
            p = u.tokenAt(p).end;
        if (!onLine(p))
            return false;
        // the source: a name alone (no member or list after it) or a text
        const GscToken& sr = u.tokenAt(p);
        if (sr.kind == GscToken::Name) {
            if (sr.type != stName || keyword(sr) != 0)
                return false;
            const QChar after = sr.end < n ? u.text.at(sr.end) : QChar();
            if (after != QLatin1Char(' ') && after != QLatin1Char('\t'))
                return false;
        } else if (sr.kind != GscToken::String) {
            return false;
        }
        p = sr.end;
        // the control, read as a statement of its own
        if (!onLine(p))
            return false;
        const GscToken& cv = u.tokenAt(p);
        if (cv.kind != GscToken::Name || cv.type != stName || keyword(cv) != 0)
            return false;
        Stmt ctl;
        ctl.from = p;
        ctl.fromLines = lines;
        if (!statement(ctl, true) || ctl.nextAt <= p || ctl.lines != lines || ctl.spanLines || ctl.rangeSpan
            || ctl.rangeAfter || ctl.rangeLed || ctl.flow || ctl.sub || (ctl.kind != Stmt::Assign && ctl.kind != Stmt::Expr
                                                                        && !(ctl.kind == Stmt::Reader && ctl.isAssign))
            || (ctl.x && (!ctl.x->ranges.empty() || readsLists(*ctl.x))))
            return false;
        for (int q = p; q < ctl.nextAt; q = std::max(q + 1, u.tokenAt(q).end))
            if (u.tokenAt(q).kind == GscToken::LineEnd || rangeStarts(u.tokenAt(q)))
                return false;
        // the condition, read again for every row
        p = ctl.nextAt;
        if (!onLine(p))
            return false;
        GscExpr* x = expr(p);
        if (!x || !x->ranges.empty() || readsLists(*x) || x->endPos <= p)
            return false;
        for (int q = p; q < x->endPos; q = std::max(q + 1, u.tokenAt(q).end))
            if (u.tokenAt(q).kind == GscToken::LineEnd)
                return false;
        int end = x->endPos, endLines = lines;
        if (onLine(end)) {
            const GscToken& th = u.tokenAt(end);
            if (!isOp(th, "then") || !lineEndAt(u.text, th.end))
                return false;
            // the block, read by the reader's statements up to its "end" (an else in it fails)
            std::vector<Stmt> block;
            int termAt = 0, termLines = 0;
            if (!list(th.end, lines, 1, block, termAt, termLines) || !isOp(u.tokenAt(termAt), "end"))
                return false;
            st.insertPart = std::move(block);
            st.insertThen = end;
            st.closeAt = termAt;
            st.closeLines = termLines;
            end = u.tokenAt(termAt).end;
            endLines = termLines;
            int nx = end, nxLines = endLines;
            skipLines(nx, nxLines);
            if (nx < n && !(benignAfter(u.tokenAt(nx)) || commentAt(nx)))
                return false;
        } else if (end < n && !(lineEndAt(u.text, end) || u.tokenAt(end).end >= n)) {
            return false;
        }
        byReader(st, end, -1);
        st.insert = true;
        st.nextLines = endLines;
        insertSkipped(st, ctl, x, p, lines);
        return true;
    }

    // Read skipped, the reader passes over the source, reads the control as a statement, the
    // condition as its expression and the block's statements up to its "end": known where each
    // part's skipped reading is, no label or dot among them
    static void insertSkipped(Stmt& st, const Stmt& ctl, GscExpr* x, int at, int lines)
    {
        if (ctl.skipSteps < 0 || ctl.skipLoop || ctl.skipLabel || ctl.skipDot || ctl.skipFails || ctl.listFails
            || ctl.listPieces || ctl.skipTaken || ctl.readsRanges || !x->chains.empty() || readsLists(*x))
            return;
        const PartSkip b = partSkip(st.insertPart);
        if (!b.simple || b.labels || b.fails || b.dot != SIZE_MAX)
            return;
        Stmt h;
        h.kind = Stmt::Expr;
        h.from = h.at = at;
        h.fromLines = h.lines = lines;
        h.x = x;
        st.insertCond.push_back(std::move(h));
        st.insertCond.push_back(ctl);
        st.skipSteps = 1 + ctl.skipSteps + b.steps;
        st.skipNest = 1 + std::max({ctl.skipNest, 2 + x->nest + 2, b.nest});
        st.skipNames = true;
        st.skipLoop = b.loops;
        st.skipInLoop = b.inLoop;
        st.readsRanges = b.ranges;
    }

    // A for, while or do loop: the reader reads its header and runs its passes; the body is
    // compiled for them up to the closing word. A body that cannot be followed to its end
    // still runs compiled as far as it goes, and the statements after the loop are read.
    bool loop(Stmt& st, const GscToken& t)
    {
        // a loop's header and body are read with their lines counted from the text
        struct Leads {
            int saved;
            ~Leads() { gscHashLeadsRead = saved; }
        } leads{std::exchange(gscHashLeadsRead, 0)};
        const bool isFor = isOp(t, "for"), isDo = isOp(t, "do");
        // the header is the rest of the line; reading it leaves the reader at the body
        if (t.end >= n)
            return false;
        int h = t.end, hLines = st.lines;
        if (isFor) {
            // the name is read from a later line where the word ends its own
            skipLines(h, hLines);
            if (h >= n)
                return false;
            const GscToken& v = u.tokenAt(h);
            if (v.kind != GscToken::Name || v.type != stName || keyword(v) != 0)
                return false;
        }
        // a while's condition, or that of the while or until after a do, is read from the
        // symbol after the word, on a later line where the word ends its own
        Head hd;
        if (!isFor) {
            int w = t.end, wLines = st.lines;
            if (isDo) {
                skipLines(w, wLines);
                if (w < n && (isOp(u.tokenAt(w), "while") || isOp(u.tokenAt(w), "until"))) {
                    hd.word = isOp(u.tokenAt(w), "while") ? 1 : 2;
                    w = u.tokenAt(w).end;
                } else {
                    w = -1;
                }
            }
            if (w >= 0) {
                skipLines(w, wLines);
                if (w >= n)
                    return false;
                hd.at = h = w;
                hd.lines = hLines = wLines;
            }
        }
        // a range in a condition ending the line is read with the condition, pass by pass
        const bool rangeCond = !isFor && hd.at >= 0 && rangeInCondition(hd.at, !isDo);
        // its corners going on over line ends: the body starts after the condition's last line
        const bool corners = !isFor && hd.at >= 0 && !rangeCond && cornersPassed(hd.at, h, hLines, !isDo);
        // a while's condition that is a range alone with another range after it on its line
        GscExpr* const rangeEnded = !isFor && !isDo && hd.at >= 0 && !rangeCond && hd.lines == st.lines
            ? rangeEndsCondition(hd.at, h) : nullptr;
        // a while's condition going on over line ends: the body starts after its last line
        if (!isFor && !isDo && hd.at >= 0 && !rangeCond && !rangeEnded && !corners && !expr(hd.at)) {
            GscExpr y;
            if (gscParseSpanExpr(u, hd.at, &TGridCalc::keywordOf, &c, y)) {
                h = y.endPos;
                hLines += y.spanLines;
            }
        }
        auto walk = [&]() {
            while (!rangeEnded && h < n && u.tokenAt(h).kind != GscToken::LineEnd) {
                // a comment ending the header's line is the body's first statement, read on each pass
                if (remarkAt(h))
                    break;
                const GscToken& x = u.tokenAt(h);
                // "#" before a number reads just that number; before anything else it reads on,
                // past one symbol on its line to a number or a name (the parts' parse takes that)
                const bool hashNumber = x.kind == GscToken::Hash && x.end < n
                                        && (u.tokenAt(x.end).kind == GscToken::Number || hashPastOne(x.end));
                // a "/" short of a comment divides
                const bool divides = x.kind == GscToken::Slash;
                if (x.end <= h || !(benignAfter(x) || hashNumber || divides || (rangeCond && rangeStarts(x))))
                    return false;
                h = x.end;
            }
            return true;
        };
        // a while's condition ending short of its line at a name: the reader's first statement of
        // each pass starts there, on the condition's line
        bool bodyOnLine = false;
        if (!isFor && !isDo && hd.at >= 0 && !rangeCond && !rangeEnded && h == hd.at) {
            GscExpr y;
            if (gscParseCallChainExpr(u, hd.at, &TGridCalc::keywordOf, &c, y) && y.spanLines == 0 && y.endPos > hd.at
                && y.endPos < n && !lineEndAt(u.text, y.endPos)) {
                const GscToken& f = u.tokenAt(y.endPos);
                bodyOnLine = f.kind == GscToken::Name && f.type == stName && keyword(f) == 0;
                if (bodyOnLine)
                    h = y.endPos;
            }
        }
        if (!bodyOnLine && !walk())
            return false;
        // a for's first part going on over line ends: the header goes on from its "to"
        int nameLines = st.lines;
        int toAt = -1, toLines = st.lines;
        if (isFor && h < n && forStartOverLines(forName(t, nameLines), h, hLines)) {
            toAt = h;
            toLines = hLines;
            if (!walk())
                return false;
        }
        // "for i = 1 to 3 x = 1": the body's first statement starts on the header's line
        if (isFor) {
            const int past = h;
            forBodyOnLine(t, toAt, toLines, h, hLines);
            if (h == past)
                forBodyAtClose(t, toAt, toLines, h, hLines);
        }
        if (h >= n)
            return false;
        int bodyAt = h, bodyLines = hLines;
        skipLines(bodyAt, bodyLines);
        if (bodyAt >= n)
            return false;
        st.kind = Stmt::Loop;
        st.bodyAt = bodyAt;
        st.bodyLines = bodyLines;
        st.nextAt = -1;
        int termAt = 0, termLines = 0;
        ++loopDepth;
        const bool closed = list(h, hLines, isFor ? 3 : isDo ? 5 : 4, st.thenPart, termAt, termLines);
        --loopDepth;
        // that comment read as a plain empty operand, or one an operator on the next line goes on
        // from (the value held as each pass starts)
        if (bodyAt == h && remarkAt(h)
            && (st.thenPart.empty() || st.thenPart[0].at != h
                || !(st.thenPart[0].kind == Stmt::Quiet
                     || (st.thenPart[0].kind == Stmt::Expr && st.thenPart[0].x && gscHeldLed(*st.thenPart[0].x)))))
            return false;
        for (const Stmt& s : st.thenPart)
            st.useBody = st.useBody || s.kind != Stmt::Reader || s.flow || s.sub || s.insert
                || s.leadKind != Stmt::Reader || s.formsTake || returningIfHanded(s, st.lines);
        // a comment ending the text is no statement of the passes
        const bool commentEnds = termAt > st.at && commentAt(termAt) && lineRest(u.tokenAt(termAt).end) >= n;
        // a pass ends at it as at the text's end
        const bool emptyEnds = termAt > st.at && termAt < n && u.tokenAt(termAt).sym.isEmpty()
            && u.tokenAt(termAt).end >= n;
        if (rangeEnded && !closed)
            return false;
        if (!closed && (termAt >= n || commentEnds || emptyEnds)) {
            // each pass reads to the text's end, where a for fails, a while reads its
            // condition again and a do ends
            st.closeAt = termAt;
            st.closeLines = termLines;
            st.nextAt = termAt;
            st.nextLines = termLines;
            st.openEnd = isFor || isDo;
            ownControl(st, t, hd, termAt, termLines);
            // read skipped, a do's pass ends there as well; a for fails for its next
            if (isDo)
                loopSkip(st);
            return true;
        }
        if (!closed) {
            // the passes must end in a statement the reader goes on from
            const bool handed = !st.thenPart.empty() && st.thenPart.back().nextAt < 0
                && (st.thenPart.back().kind == Stmt::Reader || st.thenPart.back().kind == Stmt::Loop);
            st.useBody = st.useBody && handed;
            // a for or while whose passes end at a statement the reader goes on from still
            // runs its passes itself: a goto out of one leaves it pending as the reader would
            // (a do's closing word and what it reads are not known)
            if (st.useBody && !isDo)
                ownControl(st, t, hd, termAt, termLines);
            return true;
        }
        st.closeAt = termAt;
        st.closeLines = termLines;
        strayWord(st, termAt, termLines);
        int after = u.tokenAt(termAt).end, afterLines = termLines;
        if (isDo) {
            // the closing word reads its condition, even from a later line
            int nx = after, nxLines = afterLines;
            skipLines(nx, nxLines);
            if (nx < n && (isOp(u.tokenAt(nx), "while") || isOp(u.tokenAt(nx), "until"))) {
                int ce = u.tokenAt(nx).end, ceLines = nxLines;
                skipLines(ce, ceLines);
                GscExpr* x = ce < n ? expr(ce) : nullptr;
                int crossed = 0;
                // its ranges' corners going on over line ends: the loop ends on its last line
                if (!x && ce < n && (x = cornersOverLines(ce)))
                    crossed = linesCrossed(ce, *x);
                if (!x)
                    return true;
                after = x->endPos;
                afterLines = ceLines + crossed;
            }
        }
        st.nextAt = after;
        st.nextLines = afterLines;
        st.condRange = rangeEnded;
        ownControl(st, t, hd, termAt, termLines, rangeEnded);
        if (rangeEnded && !st.own)
            return false;
        loopSkip(st);
        return true;
    }

    // "while $[1, 2] $[3, 4]": the condition from at is a range alone, ended by another range on
    // its line (h: where that one starts, the body's first statement); read from the text cut
    // there, as the reader's expression ends at it
    GscExpr* rangeEndsCondition(int at, int& h)
    {
        if (at >= n || !rangeStarts(u.tokenAt(at)))
            return nullptr;
        int depth = 0, q = at;
        for (int k = 0; q < n && k < 4096; ++k) {
            const GscToken& t = u.tokenAt(q);
            if (t.end <= q || t.kind == GscToken::LineEnd)
                return nullptr;
            if (rangeStarts(t))
                ++depth;
            else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0)
                break;
            q = t.end;
        }
        if (q >= n || depth != 0)
            return nullptr;
        q = u.tokenAt(q).end;
        if (q >= n || !rangeStarts(u.tokenAt(q)) || q > cutBudget)
            return nullptr;
        cutBudget -= q;
        GscUnit cut(u.text.left(q));
        GscExpr* x = expr(at, false, &cut);
        if (!x || x->root < 0 || x->nodes[std::size_t(x->root)].op != GscNode::Range || x->ranges.size() != 1
            || !cornersCounted(*x) || x->endPos != q || !x->chains.empty() || !x->calls.empty())
            return nullptr;
        h = q;
        return x;
    }

    // where a for's name stands: after the word, on a later line where the word ends its own
    int forName(const GscToken& t, int& lines) const
    {
        int at = t.end;
        skipLines(at, lines);
        return at;
    }
    // a for's last part ending short of its line at a name (plain values, nothing called): the
    // reader's first statement of each pass starts there. toAt: the "to" where the first part
    // goes on over line ends, else -1. h and hLines are left as they are otherwise.
    void forBodyOnLine(const GscToken& t, int toAt, int toLines, int& h, int& hLines)
    {
        if (toAt < 0) {
            int nameLines = toLines;
            const int nameAt = forName(t, nameLines);
            GscAssign a;
            if (nameAt >= n || !gscParseAssign(u, nameAt, &TGridCalc::keywordOf, &c, a) || nameLines != toLines)
                return;
            GscExpr y;
            if (!gscParseCallChainExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, y) || y.spanLines != 0
                || y.endPos >= n || !isOp(u.tokenAt(y.endPos), "to"))
                return;
            toAt = y.endPos;
        }
        int e = u.tokenAt(toAt).end;
        for (int k = 0; k < 2; ++k) {
            GscExpr y;
            if (!gscParseCallChainExpr(u, e, &TGridCalc::keywordOf, &c, y) || y.spanLines != 0 || y.endPos <= e
                || y.endPos >= n || !y.calls.empty() || !y.chains.empty() || !y.ranges.empty() || !y.bare.empty())
                return;
            for (int p = e; p < y.endPos;) {
                const GscToken& x = u.tokenAt(p);
                if (x.end <= p || !benignAfter(x) || x.kind == GscToken::LineEnd)
                    return;
                p = x.end;
            }
            e = y.endPos;
            if (k == 0 && isOp(u.tokenAt(e), "step"))
                e = u.tokenAt(e).end;
            else
                break;
        }
        if (e >= n || lineEndAt(u.text, e))
            return;
        const GscToken& f = u.tokenAt(e);
        if (f.kind != GscToken::Name || f.type != stName || keyword(f) != 0)
            return;
        h = e;
        hLines = toLines;
    }

    // "for i = 1 to # ( 3 ) step 2": the "#" passes over the "(", so the to's value (or the
    // step's) ends at the ")", where the reader's first statement of each pass starts, on the
    // header's line (the header's own parts must end there too, or the reader reads it)
    void forBodyAtClose(const GscToken& t, int toAt, int toLines, int& h, int& hLines)
    {
        if (toAt >= 0)
            return;
        int nameLines = toLines;
        const int nameAt = forName(t, nameLines);
        GscAssign a;
        if (nameAt >= n || !gscParseAssign(u, nameAt, &TGridCalc::keywordOf, &c, a) || nameLines != toLines)
            return;
        GscExpr y;
        if (!gscParseCallChainExpr(u, a.exprStart, &TGridCalc::keywordOf, &c, y) || y.spanLines != 0
            || y.endPos >= n || !isOp(u.tokenAt(y.endPos), "to"))
            return;
        int e = u.tokenAt(y.endPos).end;
        GscExpr z;
        if (!gscParseCallChainExpr(u, e, &TGridCalc::keywordOf, &c, z) || z.spanLines != 0 || z.endPos <= e
            || z.endPos >= n)
            return;
        if (isOp(u.tokenAt(z.endPos), "step")) { // or the step's value ending so
            e = u.tokenAt(z.endPos).end;
            if (!gscParseCallChainExpr(u, e, &TGridCalc::keywordOf, &c, z) || z.spanLines != 0 || z.endPos <= e
                || z.endPos >= n)
                return;
        }
        const GscToken& f = u.tokenAt(z.endPos);
        if (f.kind != GscToken::Other || f.type != stDelimiter || f.sym != QLatin1String(")"))
            return;
        h = z.endPos;
        hLines = toLines;
    }

    // "for i = 1 +\r\n1 to 3": the first part's value goes on over line ends, read as it is
    // read where it stands alone, with nothing but plain operands and operators in it; its
    // "to" on its last line. h: that "to", hLines: its line.
    bool forStartOverLines(int at, int& h, int& hLines)
    {
        GscSkip sk;
        if (!gscParseSpanSkip(u, at, &TGridCalc::keywordOf, &c, sk) || sk.nameEnd != u.tokenAt(at).end
            || sk.spanLines == 0 || sk.endPos >= n || !isOp(u.tokenAt(sk.endPos), "to"))
            return false;
        GscAssign a;
        if (!gscParseAssign(u, at, &TGridCalc::keywordOf, &c, a) || a.nameEnd != sk.nameEnd)
            return false;
        GscExpr* x = spanned(a.exprStart);
        if (!x || x->endPos != sk.endPos || x->spanLines != sk.spanLines || !x->calls.empty() || !x->chains.empty())
            return false;
        for (int p = at; p < sk.endPos;) {
            const GscToken& y = u.tokenAt(p);
            if (y.end <= p || commentAt(p) || (y.kind != GscToken::LineEnd && !benignAfter(y)))
                return false;
            p = y.end;
        }
        h = sk.endPos;
        hLines += sk.spanLines;
        return true;
    }

    // the loop's closing word at termAt read as a statement where no loop runs: a wend read as
    // an empty operand, a next or loop failing where it stands
    void strayWord(Stmt& st, int termAt, int termLines)
    {
        Stmt w;
        w.from = termAt;
        w.fromLines = termLines;
        if (!statement(w, false) || w.nextAt < 0 || !(w.kind == Stmt::Quiet || (w.kind == Stmt::Reader && w.flow == 6)))
            return;
        int nx = w.nextAt, nxLines = w.lines;
        skipLines(nx, nxLines);
        w.nextAt = nx;
        w.nextLines = nxLines;
        st.stray.push_back(std::move(w));
    }

    // the loop's header and conditions compiled, so that the compiled body runs its passes
    // itself; left to the reader where any part is more than a statement read on its line
    // A header's last part alone on its line, the body led by a range below it: the range is
    // read as the symbol after that part's last operand, which clears that operand before the
    // operators over it compute. The value read from the text cut at the line's end, that
    // operand put as a cleared literal; null where it is the reader's (calls, groups, ranges,
    // chains or lists).
    GscExpr* clearedLast(int at)
    {
        if (at >= n || lineEndAt(u.text, at))
            return nullptr;
        const int q = lineRest(at);
        if (q >= n || q > cutBudget)
            return nullptr;
        const GscToken* last = nullptr;
        for (int p = at; p < q;) {
            last = &u.tokenAt(p);
            if (last->end <= p || last->kind == GscToken::Hash || remarkAt(p))
                return nullptr;
            p = last->end;
        }
        if (!last || last->end != q
            || !(last->kind == GscToken::Number || last->kind == GscToken::String || last->kind == GscToken::TrueName
                 || last->kind == GscToken::FalseName || (last->kind == GscToken::Name && keyword(*last) == 0)))
            return nullptr;
        cutBudget -= q;
        GscUnit cut(u.text.left(q));
        GscExpr* x = expr(at, false, &cut);
        if (!x || x->root < 0 || x->endPos != q || x->spanLines != 0 || !x->chains.empty() || !x->calls.empty()
            || !x->ranges.empty() || readsLists(*x))
            return nullptr;
        // the operators over the last operand compute once the range is read; those wholly
        // before it computed as their right operand was read, so none of those may fail
        std::vector<char> over(x->nodes.size(), 0);
        int i = x->root, leaf = -1;
        for (int k = 0; k < 4096 && leaf < 0; ++k) {
            if (i < 0 || std::size_t(i) >= x->nodes.size())
                return nullptr;
            over[std::size_t(i)] = 1;
            const GscNode& m = x->nodes[std::size_t(i)];
            if (m.op == GscNode::Lit || m.op == GscNode::Var)
                leaf = i;
            else if (m.op == GscNode::Neg || m.op == GscNode::Not)
                i = m.a;
            else if (gscPlainBinary(m.op) || m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod)
                i = m.b;
            else
                return nullptr;
        }
        if (leaf < 0)
            return nullptr;
        bool offFails = false;
        for (std::size_t k = 0; k < x->nodes.size(); ++k)
            if (!over[k] && gscNodeMayFail(x->nodes[k]))
                offFails = true;
        auto y = std::make_unique<GscExpr>(*x);
        GscNode& m = y->nodes[std::size_t(leaf)];
        m.op = GscNode::Lit;
        m.ref = int(y->literals.size());
        y->literals.push_back(GscValue());
        if (y->literalEnds.size() + 1 == y->literals.size())
            y->literalEnds.push_back(q);
        b.exprs.push_back(std::move(y));
        if (offFails)
            failingCleared.push_back(b.exprs.back().get());
        return b.exprs.back().get();
    }

    // a name and "=" after it from at
    bool assignAt(int at) const
    {
        if (at >= n || u.tokenAt(at).kind != GscToken::Name)
            return false;
        int e = u.tokenAt(at).end;
        while (e < n && charAt(u.text, e) == QLatin1Char(' '))
            ++e;
        return e < n && charAt(u.text, e) == QLatin1Char('=');
    }

    // the loop's body opens with a statement led by a range on a line below the header's
    bool bodyLedByRange(const Stmt& st, const Head& hd, bool isFor) const
    {
        if (st.bodyAt >= n || !rangeStarts(u.tokenAt(st.bodyAt)) || st.thenPart.empty())
            return false;
        const Stmt& f = st.thenPart[0];
        const int headLines = hd.at >= 0 ? hd.lines : st.lines;
        // (a for's later passes start from the range's "]": heldPassFirst; of those the reader
        // runs, only one whose value goes on below: heldBelow)
        return f.rangeLed && f.at == st.bodyAt && st.bodyLines > headLines && (!f.rangeCorners || heldBelow(f));
    }

    // the cleared parts whose operators off the spine may fail (clearedLast)
    std::vector<const GscExpr*> failingCleared{};
    void markCleared(Stmt& st) const
    {
        for (Stmt& h : st.head)
            h.clearedFails = h.x && std::find(failingCleared.begin(), failingCleared.end(), h.x) != failingCleared.end();
    }

    // the "]" alone its statement, the next one a name first on a later line: what the reader's
    // expression reads after that empty operand, no operator
    bool heldAlone(Stmt& h, int close, int lines)
    {
        const int e = u.tokenAt(close).end;
        int nx = e, nxLines = lines;
        skipLines(nx, nxLines);
        if (nxLines == lines || nx >= n || commentAt(nx))
            return false;
        const GscToken& f = u.tokenAt(nx);
        if (f.kind != GscToken::Name || wordIs(f, "and") || wordIs(f, "or") || wordIs(f, "xor") || wordIs(f, "mod")
            || wordIs(f, "not"))
            return false;
        byReader(h, e, 1);
        h.kind = Stmt::Quiet;
        h.quietNest = 2;
        h.skipKeeps = true;
        return true;
    }

    // A for whose body opens with a range: its later passes start from the range's "]" (the
    // reader's body position once the header has read the range), the value held going on
    // from there. Built into heldPass; false where that statement is the reader's.
    [[gnu::noinline]] bool heldPassFirst(Stmt& st)
    {
        const Stmt& f = st.thenPart[0];
        int p = st.bodyAt, lines = st.bodyLines, depth = 0, close = -1;
        for (int k = 0; p < n && k < 4096; ++k) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || commentAt(p))
                return false;
            if (t.kind == GscToken::LineEnd)
                ++lines;
            else if (rangeStarts(t))
                ++depth;
            else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0) {
                close = p;
                break;
            }
            p = t.end;
        }
        if (close < 0 || lines != f.lines + f.rangeSpan)
            return false;
        Stmt h;
        h.from = h.at = close;
        h.fromLines = h.lines = lines;
        const bool held = emptyOperandLed(h, close, u.tokenAt(close), lines) || heldAlone(h, close, lines);
        if (held && !(h.kind == Stmt::Quiet || (h.kind == Stmt::Expr && h.x)))
            return false;
        if (!held && !heldRangesRest(h, f, close, lines))
            return false;
        int nx = h.nextAt, nxLines = h.lines + h.spanLines;
        skipLines(nx, nxLines);
        if (nx != f.nextAt || nxLines != f.nextLines)
            return false;
        h.nextAt = nx;
        h.nextLines = nxLines;
        h.lazy = h.kind != Stmt::Reader && nx < n && benignAfter(u.tokenAt(nx));
        // the rest of the body after it, so that the last pass is read skipping as one list
        st.heldPass.reserve(st.thenPart.size());
        st.heldPass.push_back(std::move(h));
        st.heldPass.insert(st.heldPass.end(), st.thenPart.begin() + 1, st.thenPart.end());
        return true;
    }

    // "$[m, 1] & $[1, m] &\r\nc": the lead on its line, the value going on below, run by
    // statement() from the range it holds (valueBelow); a later pass's value read from the "]"
    static bool heldBelow(const Stmt& f)
    {
        return f.kind == Stmt::Reader && f.rangeLed && f.rangeCorners && f.rangeSpan == 0 && f.x;
    }

    // "$[m, 1] & $[1, m]": later ranges in the value going on from the "]" the reader stands at,
    // read by the reader there on each later pass, compiled running taken up after it
    bool heldRangesRest(Stmt& h, const Stmt& f, int close, int lines) const
    {
        const bool below = heldBelow(f);
        if (!(f.kind == Stmt::Expr || below) || !f.rangeLed || f.rangeAfter || !f.x || (f.x->ranges.size() < 2 && !below)
            || f.x->endPos <= u.tokenAt(close).end)
            return false;
        h = Stmt();
        h.from = h.at = close;
        h.fromLines = h.lines = lines;
        auto x = std::make_unique<GscExpr>();
        if (gscParseHeldRangesExpr(u, close, &TGridCalc::keywordOf, &c, *x) && x->endPos == f.x->endPos) {
            b.exprs.push_back(std::move(x));
            h.x = b.exprs.back().get();
            h.kind = Stmt::Expr;
            h.lastName = lastNameNode(*h.x);
            h.spanLines = h.x->spanLines;
            oneStep(h, h.x->endPos, h.x->nest, !h.x->names.empty());
            return true;
        }
        byReader(h, f.x->endPos, -1);
        h.spanLines = gscLinesTo(u, close, f.x->endPos);
        return true;
    }

    void ownControl(Stmt& st, const GscToken& t, const Head& hd, int termAt, int termLines, GscExpr* rangeEnded = nullptr)
    {
        const int after = st.nextAt;
        int nx = after, nxLines = st.nextLines;
        if (after >= 0)
            skipLines(nx, nxLines);
        // a comment there only passes over its line when read
        // (a "#" reading up to the text's end too: nothing is read after it)
        auto benign = [&](int p) { return benignAfter(u.tokenAt(p)) || commentAt(p) || hashEndsAt(p); };
        // a range after a for's "next" or a while's "wend" is read as the loop leaves the reader
        const bool rangeNext = nx >= 0 && nx < n && rangeStarts(u.tokenAt(nx)) && !isOp(t, "do");
        // the body's first statement led by a range on a later line: the header's last part reads
        // it as the symbol after its value, which clears that value
        const bool bodyRange = !st.condRange && bodyLedByRange(st, hd, isOp(t, "for"));
        if ((nx >= 0 && nx < n && !benign(nx) && !rangeNext) || !(benign(st.bodyAt) || st.condRange || bodyRange))
            return;
        auto cond = [&](int from, int lines, GscExpr* deep = nullptr, bool spans = false) -> Stmt* {
            if (from >= n || lineEndAt(u.text, from))
                return nullptr;
            GscExpr* x = deep ? deep : expr(from);
            if (!x)
                x = deepExpr(from); // the reader fails at its nesting there
            if (!x)
                x = cornersOverLines(from, isOp(t, "while"));
            if (!x && spans) {
                // a while's condition going on over line ends, nothing before its last able to fail
                auto y = std::make_unique<GscExpr>();
                if (gscParseSpanExpr(u, from, &TGridCalc::keywordOf, &c, *y)) {
                    b.exprs.push_back(std::move(y));
                    x = b.exprs.back().get();
                }
            }
            if (!x)
                return nullptr;
            // "f()" with nothing inside is left to the reader's own reading where it stands at
            // the top; inside a group or an argument binding finds whether it is computed
            for (const GscCall& cl : x->calls)
                if (cl.args.empty() && cl.depth <= 1)
                    return nullptr;
            Stmt p;
            p.kind = Stmt::Expr;
            p.from = p.at = from;
            p.fromLines = p.lines = lines;
            p.x = x;
            p.lastName = lastNameNode(*x);
            p.nextAt = x->endPos;
            p.spanLines = x->spanLines;
            st.head.push_back(std::move(p));
            return &st.head.back();
        };
        auto part = [&](int from, bool assign, int lines) -> Stmt* {
            if (from >= n || lineEndAt(u.text, from))
                return nullptr;
            Stmt p;
            p.from = from;
            p.fromLines = lines;
            const bool read = statement(p, true);
            if (assign && !read) {
                // the first part going on over line ends (forStartOverLines): the reader runs it
                p = Stmt();
                p.from = from;
                p.fromLines = lines;
                // (the body found after its last line)
                if (!spannedAssign(p, from) || p.spanLines == 0 || p.nextAt < 0 || p.nextAt >= st.bodyAt
                    || !isOp(u.tokenAt(p.nextAt), "to"))
                    return nullptr;
                p.at = from;
                p.lines = lines;
                p.nextLines = lines + p.spanLines;
                st.head.push_back(std::move(p));
                return &st.head.back();
            }
            if (!read || p.nextAt < 0 || p.lines != lines || p.hooked || (assign ? !p.isAssign : p.kind != Stmt::Expr)) {
                // a sign or not first, or groups deeper than are parsed: the statement is the expression
                const GscToken& f = u.tokenAt(from);
                const bool sign = f.sym == QLatin1String("-") || f.sym == QLatin1String("+") || isOp(f, "not");
                GscExpr* deep = assign || sign ? nullptr : deepExpr(from);
                if (assign || (!sign && !deep))
                    return nullptr;
                Stmt* e = cond(from, lines, deep);
                if (e) {
                    e->nextLines = e->lines;
                    oneStep(*e, e->x->endPos, e->x->nest, true); // read skipped, a statement still
                }
                return e;
            }
            p.nextLines = p.lines;
            st.head.push_back(std::move(p));
            return &st.head.back();
        };
        // the header's last part may end at a comment: the body's first statement
        auto endsLine = [&](int p) { return p >= n || u.tokenAt(p).kind == GscToken::LineEnd || remarkAt(p); };
        st.head.reserve(3);
        if (isOp(t, "for")) {
            int nameLines = st.lines;
            const int nameAt = forName(t, nameLines);
            if (nameAt >= n)
                return;
            const GscToken& v = u.tokenAt(nameAt);
            GscAssign a;
            if (!gscParseAssign(u, nameAt, &TGridCalc::keywordOf, &c, a) || a.nameEnd != v.end)
                return;
            const Stmt* init = part(nameAt, true, nameLines);
            if (!init || init->nextAt >= n || !isOp(u.tokenAt(init->nextAt), "to"))
                return;
            const int toLines = nameLines + init->spanLines; // the line the first part ends on
            const int toFrom = u.tokenAt(init->nextAt).end;
            // (read as a statement: "to g = 1" assigns)
            GscExpr* y = bodyRange && !assignAt(toFrom) ? clearedLast(toFrom) : nullptr;
            const Stmt* to = y ? cond(u.tokenAt(init->nextAt).end, toLines, y) : part(u.tokenAt(init->nextAt).end, false, toLines);
            if (!to)
                return;
            int e = to->nextAt;
            bool clearedStep = false;
            if (e < n && isOp(u.tokenAt(e), "step")) {
                // a step last on the line is the part the range clears
                const int stepFrom = u.tokenAt(e).end;
                GscExpr* z = bodyRange && !y && !assignAt(stepFrom) ? clearedLast(stepFrom) : nullptr;
                const Stmt* stp = z ? cond(stepFrom, toLines, z) : part(stepFrom, false, toLines);
                if (!stp)
                    return;
                e = stp->nextAt;
                clearedStep = z != nullptr;
            }
            if (bodyRange && !(y || clearedStep))
                return;
            if (bodyRange && !heldPassFirst(st))
                return;
            st.bodyRange = bodyRange;
            markCleared(st);
            if (!endsLine(e) && !(e == st.bodyAt && st.bodyLines == toLines))
                return;
            st.target = a.target;
            st.loopKind = 0;
        } else if (isOp(t, "while")) {
            if (bodyRange) {
                GscExpr* y = clearedLast(hd.at);
                if (!y || !cond(hd.at, hd.lines, y))
                    return;
                st.condRange = st.bodyRange = true;
                markCleared(st);
                st.loopKind = 1;
                st.own = true;
                st.rangeAfter = rangeNext;
                return;
            }
            const Stmt* w = cond(hd.at, hd.lines, rangeEnded, !rangeEnded);
            // (or ending where the body's first statement starts on its line)
            if (!w || !(endsLine(w->nextAt) || (rangeEnded && w->nextAt == st.bodyAt)
                        || (w->nextAt == st.bodyAt && st.bodyLines == hd.lines && w->spanLines == 0)))
                return;
            st.loopKind = 1;
        } else {
            st.loopKind = 2;
            if (hd.word) {
                st.topCond = hd.word;
                GscExpr* y = bodyRange ? clearedLast(hd.at) : nullptr;
                if (bodyRange && !y)
                    return;
                st.bodyRange = bodyRange;
                const Stmt* x = cond(hd.at, hd.lines, y);
                if (!x || !endsLine(x->nextAt))
                    return;
                markCleared(st);
                st.topIx = 0;
            } else if (!lineEndAt(u.text, t.end) && !(t.end < n && remarkAt(t.end))) {
                return; // the body's first statement on the do's line (but a comment)
            } else {
                st.bodyRange = bodyRange; // the range read as the symbol after the word
            }
            if (st.openEnd) {
                st.own = true;
                return;
            }
            const GscToken& lp = u.tokenAt(termAt);
            int bx = lp.end, bxLines = termLines;
            skipLines(bx, bxLines);
            if (bx < n && (isOp(u.tokenAt(bx), "while") || isOp(u.tokenAt(bx), "until"))) {
                // read from the symbol after the word, on whatever line that stands
                st.bottomCond = isOp(u.tokenAt(bx), "while") ? 1 : 2;
                int cx = u.tokenAt(bx).end, cxLines = bxLines;
                skipLines(cx, cxLines);
                Stmt* x = cond(cx, cxLines);
                if (!x || x->nextAt != after)
                    return;
                st.bottomIx = int(st.head.size()) - 1;
            }
        }
        st.own = true;
        st.rangeAfter = rangeNext;
    }

    // A block if of the body's own list whose then-part ends at a statement led by a name and
    // its "(" that no form takes: the condition and the statements before it run compiled, and
    // the reader goes on from it (or reads the parts, the condition false) with the block
    // pending. Before it only statements that neither leave nor skip, so the else is not needed.
    // An else-part ending so: the condition and the then-part run compiled and the reader
    // reads the else-part skipped after them; run, the reader goes on from that statement.
    bool leadEnds(Stmt& st, const std::vector<Stmt>& part)
    {
        if ((listTerm != 0 && listTerm != kTop) || ifsInLine != 0 || loopDepth != 0 || part.empty())
            return false;
        const Stmt& last = part.back();
        if (last.kind != Stmt::Reader || last.nextAt >= 0 || last.leadKind == Stmt::Reader)
            return false;
        for (std::size_t i = 0; i + 1 < part.size(); ++i) {
            const Stmt& s = part[i];
            const bool plain = s.kind == Stmt::Quiet
                || (s.kind == Stmt::Reader && s.nextAt >= 0 && !s.flow && !s.sub && !s.insert)
                || ((s.kind == Stmt::Assign || s.kind == Stmt::Expr) && s.valueAfter.empty() && s.nameValue.empty()
                    && !s.hooked && !s.rangeLed);
            if (!plain)
                return false;
        }
        ifRead(st, st.x);
        st.nextAt = -1;
        return true;
    }

    // the list's last statement: the reader goes on from it
    // an if the reader goes on from, on a line of its own below the loop's header, a value
    // returned after its "then" (on its line or the block's first, blank lines before it): the
    // passes run here all the same, the reader taking the if on each as it takes one after a
    // compiled statement
    bool returningIfHanded(const Stmt& s, int headerLines) const
    {
        if (s.kind != Stmt::Reader || s.nextAt >= 0 || s.flow || s.lines <= headerLines || s.at < 0 || s.at >= n
            || !isOp(u.tokenAt(s.at), "if"))
            return false;
        int p = u.tokenAt(s.at).end;
        bool then = false;
        while (p < n && !then) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::LineEnd)
                return false;
            p = t.end;
            then = keyword(t) == symCommand && isOp(t, "then");
        }
        if (!then)
            return false;
        int lines = 0;
        skipLines(p, lines);
        if (p >= n || !isOp(u.tokenAt(p), "return"))
            return false;
        const int after = u.tokenAt(p).end;
        return after < n && !lineEndAt(u.text, after);
    }

    [[gnu::noinline]] static void readerGoesOn(std::vector<Stmt>& out, int from, int lines, int at, int atLines)
    {
        Stmt st;
        st.from = from;
        st.fromLines = lines;
        st.at = at;
        st.lines = atLines;
        out.push_back(std::move(st));
    }

    // past operands (a name, a number, a text, true or false) each with an operator "&", "+",
    // "-" or "*" after it, from p; where a name and its "(" follow them, else p
    int afterLeadPrefix(int p) const
    {
        int q = p;
        for (;;) {
            if (q >= n)
                return p;
            const GscToken& t = u.tokenAt(q);
            if (t.end <= q)
                return p;
            if (t.kind == GscToken::Name) {
                if (t.type != stName || keyword(t) != 0)
                    return p;
                if (charAt(u.text, t.end) == QLatin1Char('('))
                    return q == p ? p : q;
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName)) {
                return p;
            }
            q = t.end;
            if (q >= n)
                return p;
            const GscToken& o = u.tokenAt(q);
            if (o.end <= q || o.type != stOperator || o.kind == GscToken::String
                || !(o.sym == QLatin1String("&") || o.sym == QLatin1String("+") || o.sym == QLatin1String("-")
                     || o.sym == QLatin1String("*")))
                return p;
            q = o.end;
        }
    }

    // A statement no form takes, led on its line by a name and its "(": a return's value, an
    // assignment's or the statement itself
    void readerLead(Stmt& st)
    {
        int p = st.at;
        Stmt::Kind kind = Stmt::Expr;
        const GscToken& t = u.tokenAt(p);
        if (t.kind != GscToken::Name)
            return;
        if (isOp(t, "return")) {
            if (t.end >= n || lineEndAt(u.text, t.end))
                return;
            kind = Stmt::Return;
            p = t.end;
        } else if (isOp(t, "if")) {
            // the condition's first name, read before anything after it
            if (t.end >= n || lineEndAt(u.text, t.end))
                return;
            kind = Stmt::If;
            p = t.end;
        } else if (keyword(t) == 0 && t.type == stName && charAt(u.text, t.end) != QLatin1Char('(')) {
            GscAssign a;
            if (!gscParseAssign(u, p, &TGridCalc::keywordOf, &c, a) || a.nameEnd != t.end || a.exprStart >= n)
                return;
            kind = Stmt::Assign;
            st.leadTarget = a.target;
            p = a.exprStart;
        }
        for (int i = st.at; i < p; ++i)
            if (u.text.at(i) == QLatin1Char('\n') || u.text.at(i) == QLatin1Char('\r'))
                return;
        const int valueAt = p;
        if (kind != Stmt::If)
            p = afterLeadPrefix(p);
        for (int i = valueAt; i < p; ++i)
            if (u.text.at(i) == QLatin1Char('\n') || u.text.at(i) == QLatin1Char('\r'))
                return;
        const GscToken& nm = u.tokenAt(p);
        if (nm.kind != GscToken::Name || nm.type != stName || keyword(nm) != 0
            || charAt(u.text, nm.end) != QLatin1Char('('))
            return;
        if (p != valueAt)
            st.leadPrefixEnd = p;
        st.leadKind = kind;
        st.leadName.name = nm.sym;
        st.leadName.folded = nm.folded;
    }

    // "return SELF.CELLS(1, a" ending its line, its list never closed: run, the word is read here
    // and the value through the forms the reader's statement tries, the open list's among them
    void openListReturn(Stmt& st)
    {
        const GscToken& t = u.tokenAt(st.at);
        if (t.kind != GscToken::Name || !isOp(t, "return") || t.end >= n || lineEndAt(u.text, t.end))
            return;
        const GscToken& e = u.tokenAt(t.end);
        if (e.kind != GscToken::Name || keyword(e) != 0)
            return;
        GscOpenList& o = u.openLists[t.end];
        if (!o.parsed) {
            gscParseOpenList(u, t.end, o);
            o.parsed = true;
        }
        if (!o.ok)
            return;
        st.formsReturn = true;
        st.retEnd = t.end;
    }

    // "return SELF.CELLS(i, nope" ending its line in a block: run, the word is read here and
    // the value through the forms the reader's statement tries, the open list's among them,
    // which fails at a name found nowhere or at the symbol after the list; read skipped, the
    // word's step and its value's, then the list fails at that symbol's line. The block's next
    // statement is read from the next line on.
    [[gnu::noinline]] bool openListInBlock(Stmt& st)
    {
        const int from = st.from, fromLines = st.fromLines;
        int at = from, lines = fromLines;
        skipLines(at, lines);
        if (at >= n)
            return false;
        const GscToken& t = u.tokenAt(at);
        if (t.kind == GscToken::Name && t.type == stName && keyword(t) == 0)
            return openListStatement(st, at, lines);
        if (t.kind == GscToken::Number || t.kind == GscToken::String)
            return openListAfterLiteral(st, at, lines);
        if (t.kind != GscToken::Name || !isOp(t, "return") || t.end >= n || lineEndAt(u.text, t.end))
            return false;
        const GscToken& e = u.tokenAt(t.end);
        if (e.kind != GscToken::Name || e.type != stName || keyword(e) != 0)
            return false;
        GscOpenList& o = u.openLists[t.end];
        if (!o.parsed) {
            gscParseOpenList(u, t.end, o);
            o.parsed = true;
        }
        if (!o.ok)
            return false;
        const int valueAt = t.end;
        cleared(st);
        st.from = from;
        st.fromLines = fromLines;
        st.at = at;
        st.lines = lines;
        byReader(st, lineRest(valueAt), -1);
        st.formsReturn = true;
        st.retEnd = valueAt;
        if (openListEnds(o)) {
            listFails(st, 2, ")がありません");
            st.listFailReturn = true;
            st.listFailLines = o.lines;
        }
        return true;
    }
    // "g.CELL(1, 2" as a statement of its own in a block: run, the reader's statement, whose
    // open list's form takes it; read skipped, its step, then the list fails as a return's does
    bool openListStatement(Stmt& st, int at, int lines)
    {
        GscOpenList& o = u.openLists[at];
        if (!o.parsed) {
            gscParseOpenList(u, at, o);
            o.parsed = true;
        }
        if (!o.ok)
            return false;
        clearedAt(st, at, lines);
        byReader(st, lineRest(at), -1);
        if (openListEnds(o)) {
            listFails(st, 1, ")がありません");
            st.listFailLines = o.lines;
        }
        return true;
    }
    // "'a' & SELF.CELL(1, 2": a literal and an operator before it on its line. Run, the reader's;
    // read skipped, its step, then the list fails at the symbol after it
    [[gnu::noinline]] bool openListAfterLiteral(Stmt& st, int at, int lines)
    {
        const GscToken& t = u.tokenAt(at);
        if (t.end >= n || lineEndAt(u.text, t.end))
            return false;
        const GscToken& op = u.tokenAt(t.end);
        if (!(op.kind == GscToken::Other && op.type == stOperator
              && (op.sym == QLatin1String("&") || op.sym == QLatin1String("+") || op.sym == QLatin1String("-")
                  || op.sym == QLatin1String("*")))
            || op.end >= n || lineEndAt(u.text, op.end))
            return false;
        const int head = op.end;
        const GscToken& h = u.tokenAt(head);
        if (h.kind != GscToken::Name || h.type != stName || keyword(h) != 0)
            return false;
        GscOpenList& o = u.openLists[head];
        if (!o.parsed) {
            gscParseOpenList(u, head, o);
            o.parsed = true;
        }
        if (!o.ok || !openListEnds(o))
            return false;
        clearedAt(st, at, lines);
        byReader(st, lineRest(at), -1);
        listFails(st, 1, ")がありません");
        st.listFailLines = o.lines;
        st.skipNest = 8; // the operand's chain and its list read below the statement
        return true;
    }
    // the symbol after an open list's last argument goes on with no operand of it: a text (one
    // opening with ")" is taken for the close), a name, or a word ending a statement
    bool openListEnds(const GscOpenList& o) const
    {
        if (o.after < 0)
            return false;
        const GscToken& a = u.tokenAt(o.after);
        if (a.kind == GscToken::String)
            return !a.sym.startsWith(QLatin1Char(')'));
        if (a.kind != GscToken::Name || a.type != stName || isOp(a, "not") || isOp(a, "and") || isOp(a, "or")
            || isOp(a, "xor") || isOp(a, "mod") || isOp(a, "div"))
            return false;
        const TSymbolType k = keyword(a);
        return k == 0 || k == symCommand || k == symBlockEnd || k == symTransfer;
    }

    // "return NAME(": where the list after the call leading the return's value starts (at and
    // lines moved to the word), or -1
    int returnedListAt(int& at, int& lines) const
    {
        skipLines(at, lines);
        if (at >= n || !isOp(u.tokenAt(at), "return"))
            return -1;
        const int valueAt = u.tokenAt(at).end;
        if (valueAt >= n || lineEndAt(u.text, valueAt))
            return -1;
        const GscToken& nm = u.tokenAt(valueAt);
        if (nm.kind != GscToken::Name || nm.type != stName || keyword(nm) != 0 || nm.end >= n
            || charAt(u.text, nm.end) != QLatin1Char('('))
            return -1;
        return u.tokenAt(nm.end).end;
    }
    int commentEnd(int p) const
    {
        while (p < n && u.text.at(p) != QLatin1Char('\r') && u.text.at(p) != QLatin1Char('\n'))
            ++p;
        return p;
    }
    // past a comment in a list and the line ends after it, to the symbol the reader wants the
    // list's ")" at: a name, a number or a text (one whose first character is ")" the reader
    // takes for the close)
    bool wantedPastComment(int& p, int& ln) const
    {
        p = commentEnd(p);
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++ln;
            p = u.tokenAt(p).end;
        }
        if (p >= n)
            return false;
        const GscToken& o = u.tokenAt(p);
        return o.kind == GscToken::Number || (o.kind == GscToken::String && !o.sym.startsWith(QLatin1Char(')')))
            || (o.kind == GscToken::Name && o.type == stName && keyword(o) == 0);
    }
    // a return whose list fails failLines below its word, read skipping: after the return's two
    // steps; what follows is read from the end of the line the list closes on (p within the list)
    bool listFailsAt(Stmt& st, int at, int lines, int p, int ln, int failLines, int open = 1)
    {
        for (int depth = open; depth > 0;) {
            if (p >= n)
                return false;
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++ln;
            } else if (commentAt(p)) {
                p = commentEnd(p);
                continue;
            } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String("(")) {
                ++depth;
            } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")) {
                --depth;
            }
            p = t.end;
        }
        const int end = lineRest(p);
        if (end < n && !lineEndAt(u.text, end))
            return false;
        clearedAt(st, at, lines);
        byReader(st, end, -1);
        listFails(st, 2, ")がありません");
        st.listFailLines = failLines;
        st.listFailReturn = true;
        st.listDeep = 0;
        st.skipNest = 2 + 2 + 1 + 4 * (open - 1); // (each call inside at least that deeper)
        st.skipNames = true;
        st.spanLines = ln; // the next statement's lines are counted from here
        readerLead(st);
        return true;
    }

    // "return h(i,\r\n// c\r\nk)" in a block: a comment first in an argument of the call leading
    // the value, a name, a number or a text after it. Run, it is the reader's, which returns or
    // fails there; read skipping, the reader wants the list's ")" at that symbol's line, after
    // the return's two steps. What follows is read from the end of the line the list closes on.
    [[gnu::noinline]] bool commentedListReturn(Stmt& st)
    {
        int at = st.from, lines = st.fromLines;
        const int listAt = returnedListAt(at, lines);
        if (listAt < 0)
            return false;
        int p = listAt, ln = 0, failLines = -1;
        for (bool argStart = true; p < n && failLines < 0;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++ln;
                p = t.end;
                continue;
            }
            if (commentAt(p)) {
                if (!argStart)
                    return false;
                if (!wantedPastComment(p, ln))
                    return false;
                failLines = ln;
                break;
            }
            if (!argStart) {
                if (t.kind == GscToken::String || t.type != stDelimiter || t.sym != QLatin1String(","))
                    return false;
                argStart = true;
            } else if (t.kind == GscToken::Name) {
                if (t.type != stName || keyword(t) != 0 || charAt(u.text, t.end) == QLatin1Char('(')
                    || charAt(u.text, t.end) == QLatin1Char('.'))
                    return false;
                argStart = false;
            } else if (t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                       || t.kind == GscToken::FalseName) {
                argStart = false;
            } else {
                return false;
            }
            p = t.end;
        }
        return failLines >= 0 && listFailsAt(st, at, lines, p, ln, failLines);
    }

    // "return t(k * 2 // c\r\n)", "return t(k + // c\r\n'x')": a comment in the list leading the
    // value, after an operand or an operator. Run, it is the reader's; read skipping, the reader
    // wants the list's ")" at the comment after an operand, at the symbol after it (a name, a
    // number, a text) after an operator, after the return's two steps.
    [[gnu::noinline]] bool commentInListReturn(Stmt& st)
    {
        int at = st.from, lines = st.fromLines;
        const int listAt = returnedListAt(at, lines);
        if (listAt < 0)
            return false;
        auto plainOperator = [](const GscToken& t) { return t.kind == GscToken::Other && t.type == stOperator; };
        // 0: an operand wanted after "(" or ","; 1: after an operator; 2: after an operand
        int p = listAt, ln = 0, failLines = -1, state = 0;
        bool compared = false;
        // the lists of calls among the arguments read skipping as the leading one's: how
        // deep, and whether each one's argument had a comparison before its list
        std::vector<char> outer;
        bool signRead = false;
        while (p < n && failLines < 0) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++ln;
                p = t.end;
                continue;
            }
            const bool afterSign = signRead;
            signRead = false;
            if (commentAt(p)) {
                if (state == 2) {
                    failLines = ln;
                    break;
                }
                if (state != 1)
                    return false; // first in an argument: commentedListReturn's
                if (!wantedPastComment(p, ln))
                    return false;
                failLines = ln;
                break;
            }
            if (state == 2 && t.type == stVariant && t.sym.isEmpty() && t.end < n
                && u.tokenAt(t.end).kind == GscToken::LineEnd) {
                // "k(n ' c" ending its line: a text left open, read as a symbol of its own where an
                // operator should be, ends the argument; the reader wants the ")" there
                failLines = ln;
                break;
            }
            if (state == 2) {
                if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(",")) {
                    state = 0;
                    compared = false;
                } else if (t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(")")
                           && !outer.empty()) {
                    compared = outer.back() != 0; // the inner call is the outer argument's operand
                    outer.pop_back();
                } else if (plainOperator(t) || (t.kind == GscToken::Slash && t.type == stOperator)) {
                    // a second comparison at the argument's level ends it there: the reader's own
                    const bool comparison = t.sym == QLatin1String("=") || t.sym == QLatin1String("<")
                                            || t.sym == QLatin1String(">") || t.sym == QLatin1String("<>")
                                            || t.sym == QLatin1String("<=") || t.sym == QLatin1String(">=");
                    if (comparison && compared)
                        return false;
                    compared = compared || comparison;
                    state = 1;
                } else if (isOp(t, "and") || isOp(t, "or") || isOp(t, "xor") || isOp(t, "mod")) {
                    // the logic words join comparisons: one may follow each
                    if (!isOp(t, "mod"))
                        compared = false;
                    state = 1;
                } else {
                    return false;
                }
            } else if (t.kind == GscToken::Hash) {
                // "# 3": the number after it read as the operand
                if (t.end >= n || u.tokenAt(t.end).kind != GscToken::Number || u.tokenAt(t.end).end <= t.end)
                    return false;
                state = 2;
                p = u.tokenAt(t.end).end;
                continue;
            } else if (t.kind == GscToken::Name && t.type == stName && keyword(t) == 0
                       && charAt(u.text, t.end) == QLatin1Char('(') && outer.size() < 4) {
                // "k(": a call's list inside, read skipping as the outer one is
                outer.push_back(compared ? 1 : 0);
                compared = false;
                state = 0;
                p = u.tokenAt(t.end).end;
                continue;
            } else if (t.kind == GscToken::Name) {
                if (t.type != stName || keyword(t) != 0 || charAt(u.text, t.end) == QLatin1Char('(')
                    || charAt(u.text, t.end) == QLatin1Char('.'))
                    return false;
                state = 2;
            } else if (t.kind == GscToken::Number || t.kind == GscToken::String) {
                state = 2;
            } else if (t.kind == GscToken::Other && t.type == stOperator
                       && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-"))) {
                // a sign: the operand still wanted; a second one straight after is the reader's
                // syntax error, before anything after it is read
                if (afterSign)
                    return false;
                signRead = true;
            } else {
                return false;
            }
            p = t.end;
        }
        return failLines >= 0 && listFailsAt(st, at, lines, p, ln, failLines, 1 + int(outer.size()));
    }

    // "return k(n,\r\nnope)", the list not closed on its line: where k is a Sub taking none
    // (known when it runs) the reader calls it by its name and the return ends at its "(",
    // the list never read. That return is kept beside the statement (Stmt::noneValue).
    [[gnu::noinline]] void noneLedReturn(Stmt& st)
    {
        if (!st.noneValue.empty() || !st.noneRest.empty())
            return;
        int at = st.from, lines = st.fromLines;
        skipLines(at, lines);
        if (at >= n || !isOp(u.tokenAt(at), "return"))
            return;
        const int valueAt = u.tokenAt(at).end;
        if (valueAt >= n || lineEndAt(u.text, valueAt))
            return;
        const GscToken& nm = u.tokenAt(valueAt);
        if (nm.kind != GscToken::Name || nm.type != stName || keyword(nm) != 0 || nm.end >= n
            || charAt(u.text, nm.end) != QLatin1Char('('))
            return;
        int open = 0;
        for (int p = nm.end; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::LineEnd || commentAt(p))
                break;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("("))
                ++open;
            else if (delimiter && t.sym == QLatin1String(")") && --open == 0)
                return; // closed on its line: the value's own forms read it
            p = t.end;
        }
        if (open <= 0)
            return;
        noneAloneReturn(st, at, lines, valueAt, nm);
    }
    // the return of the name at valueAt alone, kept beside st
    void noneAloneReturn(Stmt& st, int at, int lines, int valueAt, const GscToken& nm)
    {
        auto x = std::make_unique<GscExpr>();
        if (!gscParseNoneLedExpr(u, valueAt, &TGridCalc::keywordOf, &c, *x) || x->endPos != nm.end)
            return;
        b.exprs.push_back(std::move(x));
        Stmt alone;
        alone.kind = Stmt::Return;
        alone.from = st.from;
        alone.fromLines = st.fromLines;
        alone.at = at;
        alone.lines = lines;
        alone.x = b.exprs.back().get();
        alone.lastName = lastNameNode(*alone.x);
        alone.stmtContext = true;
        alone.retEnd = valueAt;
        alone.nextAt = nm.end;
        alone.nextLines = lines;
        alone.skipSteps = -1;
        alone.skipNest = 2 + alone.x->nest + 2;
        alone.skipNames = true;
        st.noneValue.push_back(std::move(alone));
    }

    // Statements from `from` up to the list's end: the body's (a block end or "sub"), a
    // then-part's ("else" or "end") or an else-part's ("end"). False when it cannot be
    // followed to its end: its last statement is then one the reader goes on from.
    [[gnu::noinline]] static void cleared(Stmt& st) { st = Stmt(); }
    // st built anew from its first symbol at (lines below the list's first), where it is read from kept
    [[gnu::noinline]] static void clearedAt(Stmt& st, int at, int lines)
    {
        const int from = st.from, fromLines = st.fromLines;
        st = Stmt();
        st.from = from;
        st.fromLines = fromLines;
        st.at = at;
        st.lines = lines;
    }

    bool list(int from, int lines, int term, std::vector<Stmt>& out, int& termAt, int& termLines)
    {
        struct Term {
            int& t;
            const int saved;
            ~Term() { t = saved; }
        } keep{listTerm, listTerm};
        listTerm = term;
        struct Leads {
            int saved;
            ~Leads() { gscHashLeadsRead = saved; }
        } leads{gscHashLeadsRead};
        const bool leadsRead = term == kTop || term == 0 || term == 1 || term == 2;
        gscHashLeadsRead = leadsRead ? 1 : 0;
        for (;;) {
            int at = from, l = lines;
            skipLines(at, l);
            if (at < n && out.size() >= kListLength) {
                // the reader reads the rest: a list ending here would leave it unread
                readerGoesOn(out, from, lines, at, l);
                return false;
            }
            // an empty symbol read up to the text's end (an empty text literal, a comment
            // ending the text, a "#" reading up to it) is the end
            if (at >= n || (u.tokenAt(at).sym.isEmpty() && u.tokenAt(at).end >= n)
                || (commentAt(at) && lineRest(u.tokenAt(at).end) >= n) || hashEndsAt(at)
                || (term == 0 && hashEndsSubAt(at))) {
                termAt = at;
                termLines = l;
                return term == 0 || term == kTop;
            }
            // "#\r\nend if": the "#" reads the line end raw, then the word closing the list,
            // which the reader finds on the "#"'s line
            if (const int w = term != 0 && term != kTop ? hashLineEndWordAt(at) : -1; w >= 0 && closesList(u.tokenAt(w), term))
                at = w;
            // "#\r\ny = 5": a plain name or a number there is read as it stands, the statement it
            // leads read from it on the "#"'s line
            if (const int w = leadsRead ? hashLineEndWordAt(at, true) : -1; w >= 0 && plainLead(u.tokenAt(w))) {
                at = from = w;
                lines = l;
            }
            const GscToken& t = u.tokenAt(at);
            const TSymbolType k = t.kind == GscToken::Name ? keyword(t) : 0;
            if (k != 0 && k != TSymbolType(-1)) {
                const bool ends = term == 0 ? (k == symBlockEnd || isOp(t, "sub"))
                                : term == 1 ? (isOp(t, "else") || isOp(t, "end"))
                                : term == 2 ? isOp(t, "end")
                                : term == 3 ? isOp(t, "next")
                                : term == 4 ? isOp(t, "wend")
                                : term == 5 ? isOp(t, "loop")
                                            : false;
                if (ends) {
                    termAt = at;
                    termLines = l;
                    return true;
                }
            }
            if (overBudget()) {
                readerGoesOn(out, from, lines, at, l);
                return false;
            }
            // on the heap: this frame stands once for every block the statement is nested in
            const auto held = std::make_unique<Stmt>();
            Stmt& st = *held;
            st.from = from;
            st.fromLines = lines;
            const bool read = (leadsRead && hashLineEndHeld(st, at, l)) || statement(st, false);
            if ((term == kTop || term == 0) && (!read || st.nextAt < 0)) {
                // the reader runs it; compiled running takes up again wherever the reader
                // stands at a statement of the list
                if (!read) {
                    cleared(st);
                    st.from = from;
                    st.fromLines = lines;
                    st.at = at;
                    st.lines = l;
                    readerLead(st);
                    openListReturn(st);
                    noneLedReturn(st);
                }
                st.skipSteps = -1;
                lines = l;
                from = resumeAt(st, lines);
                int nx = from, nxLines = lines;
                skipLines(nx, nxLines);
                // compiled running goes on at the guess if the reader stands there after it
                st.nextAt = nx;
                st.nextLines = nxLines;
                out.push_back(std::move(st));
                continue;
            }
            if (read && st.kind == Stmt::Loop && st.nextAt < 0) {
                // a loop whose end is not known: the reader goes on after it
                out.push_back(std::move(st));
                return false;
            }
            if (!read || st.nextAt < 0) {
                readerGoesOn(out, from, lines, at, l);
                // led by a name and its "(", it may fail at the name before the reader goes on
                if (!read)
                    readerLead(out.back());
                return false;
            }
            if (!out.empty())
                throughNot(out.back(), st, st.nextAt);
            // the next statement is read from where this one ends
            from = st.nextAt;
            int nx = st.nextAt,
                nxLines = st.kind == Stmt::If || st.kind == Stmt::Loop || st.sub || st.insert ? st.nextLines
                                                                                 : st.lines + st.rangeSpan + st.spanLines;
            // one the reader runs may be known to end past the line ends after it: "(n, 'b')\r\n"
            if (st.kind == Stmt::Reader && st.nextLines > nxLines)
                nxLines = st.nextLines;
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
void TGridCalc::SubBuild::placeNames(std::vector<Stmt>& list, const TSymbolTable& params)
{
    for (Stmt& st : list) {
        if (st.x) {
            st.listsRead = readsLists(*st.x);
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
        placeNames(st.nameValue, params);
        placeNames(st.divBare, params);
        placeNames(st.nameRest, params);
        placeNames(st.noneValue, params);
        placeNames(st.noneRest, params);
        placeNames(st.insertPart, params);
        placeNames(st.head, params);
        placeNames(st.cutPart, params);
        placeNames(st.heldPass, params);
        placeNames(st.subBelow, params);
    }
}

// Returns after which reading on meets no statement, only the symbols closing the blocks
// around them (and nothing in reading those symbols can fail or act): at the body's own
// level, and last in a part of an if at that level. After the last of a block's then-part
// the else-part is read skipping: its steps are counted as the return leaves, so it must be
// one whose skipping is known.
void TGridCalc::SubBuild::markQuick(Builder& bl, std::vector<Stmt>& top)
{
    auto benignNext = [&](const Stmt& r) {
        return r.nextAt >= bl.n || (r.nextAt >= 0 && Builder::benignAfter(bl.u.tokenAt(r.nextAt)));
    };
    for (Stmt& first : top) {
        if (first.kind == Stmt::Return && benignNext(first))
            first.quick = true;
        // "else if …": the if after the else ends the one before it, so its parts' returns
        // are followed by its own closing symbols alone, as the first if's are
        for (Stmt* st = &first; st && st->kind == Stmt::If;
             st = st->elseOneLine && st->elsePart.size() == 1 ? &st->elsePart.front() : nullptr) {
            if (!st->thenPart.empty()) {
                Stmt& last = st->thenPart.back();
                // (an "else return $[…]" on its line is passed over by its word and its range alone)
                const bool rangeElse = st->elseValue && st->valueAfter.size() == 1 && st->valueAfter[0].rangeLed;
                if (last.kind == Stmt::Return
                    && (st->hasElse ? st->block
                                          && ((partSkip(st->elsePart).simple && partSkip(st->elsePart).dot == SIZE_MAX)
                                              || rangeElse)
                                    : st->block || benignNext(last)))
                    last.quick = true;
            }
            if (st->block && !st->elsePart.empty() && st->elsePart.back().kind == Stmt::Return)
                st->elsePart.back().quick = true;
        }
        // the then-part's return leaves the reader on the else: the else-part's return is read
        // skipping, and the body's loop ends before the symbol it leaves is read as a statement
        if (first.kind == Stmt::If && !first.block && first.hasElse && first.thenPart.size() == 1 && first.thenPart[0].kind == Stmt::Return
            && !first.thenPart[0].bare && first.elsePart.size() == 1 && first.elsePart[0].kind == Stmt::Return
            && !first.elsePart[0].bare && first.elsePart[0].retEnd < bl.n
            && (!Builder::rangeStarts(bl.u.tokenAt(first.elsePart[0].retEnd)) || first.elsePart[0].hooked))
            first.topElse = true;
    }
}

bool TGridCalc::SubBuild::labelsAlone(const Builder& bl)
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
        if (!(afterWord && t.kind == GscToken::LineEnd)) // the name may stand on a later line
            afterWord = false;
        p = next;
    }
    for (const QString& l : labels)
        if (others.contains(l))
            return false;
    return true;
}

std::shared_ptr<Body> TGridCalc::SubBuild::buildTop(TGridCalc& c, GscUnit& u)
{
    auto b = std::make_shared<Body>();
    b->keywords = c.keywordStamp;
    Builder bl{c, u, *b, int(u.text.size())};
    int termAt = 0, termLines = 0;
    bl.list(0, 0, Builder::kTop, b->top, termAt, termLines);
    b->labelsAlone = labelsAlone(bl);
    placeNames(b->top, TSymbolTable());
    markQuick(bl, b->top);
    landings(bl, *b);
    return b;
}

// The statements of the body's own list that compiled running can take up at, by their
// first symbol: each is read from there as the reader reads it, and reading that symbol
// did nothing the statement would do again.
void TGridCalc::SubBuild::landings(const Builder& bl, Body& b)
{
    landings(bl, b.top, b.landings);
}

void TGridCalc::SubBuild::landings(const Builder& bl, const std::vector<Stmt>& top, std::unordered_map<int, int>& out)
{
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Stmt& s = top[i];
        if (s.at >= bl.n || (s.kind == Stmt::Reader && s.nextAt < 0 && !s.flow))
            continue;
        // a comment held has been read to its line end, all its statement reads beyond that
        const bool comment = s.kind == Stmt::Quiet && s.nextAt >= 0 && bl.commentAt(s.at);
        if (!comment && !Builder::benignAfter(bl.u.tokenAt(s.at)))
            continue;
        out.emplace(s.at, int(i));
    }
}

// After a stray closing word ending the body's list: the lists up to "end sub", one after each
// such word; none where one ends otherwise (the text's end, a "sub").
void TGridCalc::SubBuild::tails(Builder& bl, Body& b, const TSymbolTable& params)
{
    GscUnit& u = bl.u;
    const auto endSub = [&](const GscToken& t) {
        return wordIs(t, "end") && t.end < bl.n && wordIs(u.tokenAt(t.end), "sub") && u.tokenAt(t.end).end >= bl.n;
    };
    const auto stray = [&](const GscToken& t) {
        return (wordIs(t, "next") || wordIs(t, "wend") || wordIs(t, "loop") || wordIs(t, "end")) && !endSub(t);
    };
    std::vector<Body::Tail> found;
    int at = b.termAt, lines = b.termLines;
    while (stray(u.tokenAt(at))) {
        if (found.size() >= 64)
            return;
        Body::Tail t;
        if (!bl.list(u.tokenAt(at).end, lines, 0, t.list, t.termAt, t.termLines) || t.termAt >= bl.n)
            return;
        at = t.termAt;
        lines = t.termLines;
        placeNames(t.list, params);
        landings(bl, t.list, t.landings);
        found.push_back(std::move(t));
    }
    if (!endSub(u.tokenAt(at)))
        return;
    b.tails = std::move(found);
}

std::shared_ptr<Body> TGridCalc::SubBuild::build(TGridCalc& c, GscUnit& u, int bodyStart, const TSymbolTable& params)
{
    auto b = std::make_shared<Body>();
    b->keywords = c.keywordStamp;
    Builder bl{c, u, *b, int(u.text.size())};
    int termAt = 0, termLines = 0;
    if (bl.list(bodyStart, 0, 0, b->top, termAt, termLines) && termAt < bl.n) {
        b->termAt = termAt;
        b->termLines = termLines;
    }
    if (b->termAt >= 0)
        tails(bl, *b, params);
    b->labelsAlone = labelsAlone(bl);
    placeNames(b->top, params);
    markQuick(bl, b->top);
    landings(bl, *b);
    return b;
}


bool TGridCalc::SubBuild::loop(TGridCalc& c, GscUnit& u, Body& body, Stmt& st, int* built)
{
    Builder bl{c, u, body, int(u.text.size())};
    bl.builtShared = built;
    if (!bl.statement(st, false) || st.kind != Stmt::Loop)
        return false;
    placeNames(st.thenPart, TSymbolTable());
    return true;
}
