// Sub calls: the header read once per text, the body compiled once into statements that run
// with exactly the effects of reading them, and calls inside compiled expressions made
// without reading their arguments. Whatever the compiled form does not cover is read by the
// interpreter from where reading the text would have been.
#include "GridlibCopy.h"
#include "GridlibSubCode.h"

#include "vorn150d/Utild.h"
#include "vorn150/Vorndefp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <cstring>
#include <utility>

using namespace gscsub;
using gscode::charAt;
using gscode::copyString;
using gscode::copySymbol;
using gscode::lastNameNode;
using gscode::lineEndAt;
using gscode::skippedLiteral;
using gscode::wordIs;

// the value whose names found nowhere are each looked up on their own line (see unboundName)
extern const GscExpr* gscLateOwnLine;
// the line ends before an assignment's value read at the nesting limit itself (GridlibVm.cpp)
int gscLinesBeforeValue(GscUnit& u, int nameEnd);

namespace {
// the nesting one level out while it lives: a value read after its if, as the reader reads it
struct OneLevelOut {
    int& n;
    explicit OneLevelOut(int& n) : n(n) { --n; }
    ~OneLevelOut() { ++n; }
    OneLevelOut(const OneLevelOut&) = delete;
    OneLevelOut& operator=(const OneLevelOut&) = delete;
};
// computing aside while it lives: a failure is no script error
struct PureRun {
    bool& flag;
    explicit PureRun(bool& f) : flag(f) { flag = true; }
    ~PureRun() { flag = false; }
    PureRun(const PureRun&) = delete;
    PureRun& operator=(const PureRun&) = delete;
};
} // namespace

// ---------------------------------------------------------------- the compiled body

struct TGridCalc::InsertBlock {
    SubRun* run;
    const Stmt* st;
    const QChar* text; // the body's text the insert stands in
    qsizetype size;
    int8_t runs = -1; // whether a row taken runs the block compiled (-1: not yet known)
    int8_t flagged = -1; // the same for a row taken after an earlier row's exit, continue or return
};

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
    bool valueOut = false; // a one-line if left a skipped return's value to the if around it
    bool eachSkipped = false; // the list asked for is read statement by statement as statementskip reads it
    // -- else-parts after a taken continue: the loop whose pass runs innermost, 1 a while's,
    // 0 a for's or a do's, -1 none known (the reader's after a continue)
    int8_t passWhile = -1;
    // -- an insert's row run with an earlier row's flag standing: the flag leaves its first
    // if's else-part read skipping whichever part the condition takes, and a skipped return's
    // value after it
    bool flagElse = false;
    bool flagsHeld[3] = {}; // the exit, continue and return standing, put back where the reader reads the if
    void flagsBack()
    {
        c.exitflag = c.exitflag || flagsHeld[0];
        c.contflag = c.contflag || flagsHeld[1];
        c.returning = c.returning || flagsHeld[2];
    }
    struct PassOf {
        int8_t& at;
        const int8_t was;
        PassOf(int8_t& a, int8_t v) : at(a), was(a) { at = v; }
        ~PassOf() { at = was; }
    };

    using Nest = GscDeeper;

    void prologue(const Stmt& st)
    {
        c.line = base + st.lines;
        c.countStep();
    }

    // a statement of an if's part read by the reader; "sub" ending the text (an if pending
    // outside the one that took "end sub"'s end as its own) fails where the definition's name
    // is looked for, past the text's end
    void statementOrSub()
    {
        if ((c.symtype == symCommand || c.symtype == symBlockEnd) && !c.heldReader && c.sympos >= 0
            && c.sympos < c.text.size() && c.symIs("sub") && c.unit().tokenAt(c.sympos).end >= c.text.size()) {
            c.countStep();
            if (c.nesting + 1 > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            c.error(QStringLiteral("構文エラー"));
        }
        c.statement();
    }

    // the rest of an if, read as the reader reads it from inside the part it is in
    void finishIf(const IfFrame& f)
    {
        auto restore = [&](bool skipped) {
            if (skipped)
                copySymbol(c.current, *f.saved);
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
                    statementOrSub();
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
                    statementOrSub();
                }
                c.getsymbol();
            } else {
                c.getsymbol();
                statementOrSub();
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
            statementOrSub();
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
            || st.nextAt < 0)
            return Handed;
        if (c.sympos == st.nextAt ? c.line == base + st.nextLines : holdsRange(st.nextAt, st.nextLines))
            return Next;
        return Handed;
    }

    // the reader holds the range read from at, its "$[" on the given line, as the symbol after
    // a statement; the statement it leads goes on from it
    bool holdsRange(int at, int lines) const
    {
        if (c.heldReader || c.symtype != symRange || !c.literal || c.rangeFrom != at)
            return false;
        return c.line == base + lines || (c.line > base + lines && c.line == base + lines + lineEndsIn(at, c.pos));
    }

    // the line ends a range's corners span, read from at up to the reader's position
    int lineEndsIn(int from, int to) const
    {
        int k = 0;
        for (int i = std::max(from, 0); i < to && i < c.text.size(); ++i)
            k += c.text.at(i) == QLatin1Char('\n');
        return k;
    }

    // an if's parts read by the reader from its "then" on, as skip says
    Flow readerReadsIf(const Stmt& st, const IfFrame& f)
    {
        c.pos = st.thenFrom;
        c.line = base + st.lines;
        c.getsymbol();
        if (!st.block)
            c.statement();
        finishIf(f);
        return goOn(st);
    }

    // an if's else-part read by the reader, as skip says
    Flow readerReadsElse(const Stmt& st, const IfFrame& f)
    {
        c.pos = st.elseFrom;
        c.line = base + st.elseLines;
        c.getsymbol();
        if (f.oneLineElse)
            c.statement();
        finishIf(f);
        return goOn(st);
    }

    Flow byReader(const Stmt& st)
    {
        if (std::exchange(flagElse, false))
            flagsBack(); // the reader's if ends as the flag leaves it
        if (!holdsRange(st.at, st.lines)) {
            c.pos = st.from;
            c.line = base + st.fromLines;
            c.getsymbol();
        }
        if (st.kind == Stmt::Reader && st.nextAt < 0)
            return Handed; // the reader goes on from here
        if (st.kind == Stmt::Reader && c.symtype == symCommand && c.symIs("sub"))
            return subDefinition(st);
        if (st.insert && st.insertThen >= 0)
            return insertRead(st);
        if (!(st.plainAssign && plainAssignRuns(st)))
            c.statement();
        return goOn(st);
    }

    // the reader on the name read from at (blanks before it)
    bool atName(int at) const
    {
        int p = at;
        while (p < c.sympos && (c.text.at(p) == QLatin1Char(' ') || c.text.at(p) == QLatin1Char('\t')))
            ++p;
        return p == c.sympos && c.sympos >= 0 && c.sympos < c.text.size() && c.pos == c.unit().tokenAt(at).end;
    }

    // "s = s - 1" the reader stands at, as its statement reads it: a step, one deeper, then
    // compiledAssign, the forms before it taking none (Stmt::plainAssign) where the target is
    // no Sub or built-in; false when it does not take it (the step and the nesting as they were)
    bool plainAssignRuns(const Stmt& st)
    {
        if (c.skip || c.operandReady || c.keywordStamp != stamp || SDEBUG == 4 || !atName(st.at)
            || gscode::charAt(c.text, c.pos) != QLatin1Char('='))
            return false;
        TSymbol* target;
        if (c.seenHere(st.plainSeen)) {
            target = st.plainSeen.entry;
        } else {
            const GscToken& t = c.unit().tokenAt(st.at);
            target = c.getvarFolded(t.sym, t.folded, -1);
            c.remember(st.plainSeen, target);
        }
        if (target && target->type == symFunction)
            return false;
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (plainValueAssigned(st) || c.compiledAssign())
            return true;
        --c.steps;
        return false;
    }

    // compiledAssign's own run of "s = s - 1" onto a plain variable or a name found nowhere,
    // every name of the value a variable: the value is no sign, line end or bad number
    // (plainAssignAt), so none of the forms it tries first takes it, and a name alone in it is
    // found. False, with nothing read, where any of that does not hold: compiledAssign decides,
    // from the start while the scope stands as it was then.
    bool plainValueAssigned(const Stmt& st)
    {
        if (c.seenHere(st.plainRefused))
            return false;
        if (!plainValueRun()) {
            c.remember(st.plainRefused, nullptr);
            return false;
        }
        return true;
    }
    bool plainValueRun()
    {
        if (c.symtype != stName || c.sympos < 0 || c.sympos >= c.text.size() || c.pos >= c.text.size())
            return false;
        GscUnit& u = c.unit();
        const GscToken& eq = u.tokenAt(c.pos);
        if (eq.end <= c.pos || eq.end >= c.text.size() || eq.kind != GscToken::Other || eq.type != stOperator
            || eq.sym != QLatin1String("="))
            return false;
        if (const GscToken& v = u.tokenAt(eq.end);
            v.end <= eq.end || !(v.kind == GscToken::Number || v.kind == GscToken::String || v.kind == GscToken::Name))
            return false;
        GscAssign* a = c.assignFor(c.sympos);
        if (!a->ok || c.pos != a->nameEnd)
            return false;
        // no entry at all: the assignment declares its name from the value
        TSymbol* e = c.bindName(a->target);
        if (!e && c.getvarFolded(a->target.name, a->target.folded, -1))
            return false;
        const TSymbolType T = e ? e->valtype : 0;
        if (T == symCellInfo || T == symStrings || T == symItem)
            return false;
        GscExpr* x = c.compiledExprWithRanges(a->exprStart);
        if (!x || !x->ranges.empty() || !x->calls.empty() || !x->chains.empty() || !x->bare.empty()
            || c.nesting + 1 + x->nest > kNestLimit)
            return false;
        GscEntryBuffer buf(x->names.size());
        TSymbol** entries = buf.data();
        if (!c.bindNamesWithItems(*x, entries))
            return false;
        for (std::size_t i = 0; i < x->names.size(); ++i)
            if (entries[i]->type != symVariable)
                return false;
        QString declared;
        c.ownContext();
        if (!e) {
            declared = c.symbol;
            c.current.name = declared; // the target read first, as a name is read
        }
        c.resolved = x->names.empty() ? e : entries[x->names.size() - 1];
        c.memberBase = c.nesting + 1; // the reader reads the value as an expression of its own
        c.line += x->spanLines - x->dotLines;
        GscValue v = c.evalNode(*x, x->root, entries, x->literals.data());
        if (!e) { // the value computed first, then the name declared from it as the reader does
            c.leaveValue(*x, x->root, entries, std::move(v));
            c.ownContext();
            c.declareFromCurrent(declared);
            return true;
        }
        // current the value alone, named as the target (written in place, field by field)
        static_assert(sizeof(TSymbol) == 4 * 2 + 24 * 3 + 8 * 3 + 8 + 8 + 16, "a new field must be written here");
        TSymbol& r = c.current;
        r.type = v.type;
        r.valtype = 0;
        copyString(r.name, e->name);
        r.text = std::move(v.text);
        r.owner = nullptr;
        r.object = nullptr;
        r.grid = nullptr;
        r.index = -1;
        if (!r.decl.isNull())
            r.decl = QString();
        r.value = v.value;
        r.left = v.left;
        r.top = v.top;
        r.right = v.right;
        r.bottom = v.bottom;
        auto number = [](TSymbolType t) { return t == symInteger || t == symDouble; };
        if (!((v.type == T && T != 0) || (number(v.type) && number(T)))) {
            c.savesym(e); // says why it cannot be assigned
            return true;
        }
        // the entry takes the value and keeps its kind, name, declaration and type
        e->text = c.current.text;
        e->owner = nullptr;
        e->object = nullptr;
        e->grid = nullptr;
        e->index = -1;
        e->value = c.current.value;
        e->left = c.current.left;
        e->top = c.current.top;
        e->right = c.current.right;
        e->bottom = c.current.bottom;
        return true;
    }

    // an insert with a block, read by the reader: each row runs the block, or reads it skipping,
    // in compiled form where it can
    [[gnu::noinline]] Flow insertRead(const Stmt& st)
    {
        TGridCalc::InsertBlock ib{this, &st, c.text.constData(), c.text.size()};
        struct Hook {
            TGridCalc& c;
            TGridCalc::InsertBlock* was;
            ~Hook() { c.insertBlock = was; }
        } hook{c, c.insertBlock};
        c.insertBlock = &ib;
        c.statement();
        return goOn(st);
    }

    // "sub name(…) … end sub" read as the reader's statement() reads it, its failures raised
    // as the reader raises them: the header and the pass over the body depend on the text
    // alone, made once (by the builder, or on the first run) and kept with the statement
    [[gnu::noinline]] Flow subDefinition(const Stmt& st)
    {
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (c.nextreturn()) { // no name on the line: nothing is declared
            c.getsymbol();
            return goOn(st);
        }
        const int start = c.pos;
        const int defLine = c.line;
        c.getsymbol();
        if (TGridCalc::gettype(c.symtype) != stName)
            c.error(QStringLiteral("構文エラー"));
        if (!c.skip && c.getvar(c.symbol, -1))
            c.error(TGridCalc::l("Sub：%s は定義済です ", c.symbol));
        if (!st.sub || st.sub->start != start)
            st.sub = scanSub(start);
        const SubDef& d = *st.sub;
        c.line += d.lines;
        c.pos = d.end;
        if (!c.skip) {
            TSymbol s;
            s.type = symFunction;
            s.name = d.name;
            s.valtype = d.valtype;
            s.text = d.text;
            s.decl = d.decl;
            s.top = defLine; // errors in the body report the script's own line numbers
            (c.globaldef || !c.locals ? &c.symbols : c.locals)->push_back(std::move(s));
        }
        c.getsymbol();
        return goOn(st);
    }

    // the header and the pass over the body up to "End Sub", the reader on the name just read;
    // a wrong header or a text ending first fails as the reader fails
    std::shared_ptr<const SubDef> scanSub(int start) const
    {
        const QString& text = c.text;
        TSymbolTable header;
        const int headerLen = c.setparamtype(&header, text.mid(start));
        int lines = 0;
        const int p = c.subBodyEnd(c.pos, lines);
        if (p < 0) {
            c.line += lines;
            c.error(QStringLiteral("SubのEndがありません"));
        }
        auto d = std::make_shared<SubDef>();
        d->name = c.symbol;
        d->valtype = header[0].type;
        d->text = text.mid(start, p - start);
        d->decl = text.mid(start, headerLen).trimmed();
        d->start = start;
        d->end = p;
        d->lines = lines;
        return d;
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
            // a while's continue leaves the reader unplaced: its next pass reads the condition afresh
            switch (r.passBody(st, wordIs(c.unit().tokenAt(st.at), "while"))) {
            case SubRun::AtClose:
                r.readerAt(st.closeAt, r.base + st.closeLines);
                return LoopPass::AtClose;
            case SubRun::ReaderAt: return NotRun;
            default: return Ran;
            }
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

    // the symbol at p, read, fails as a bad number ("1.2.3", "#.")
    bool badNumberAt(int p) { return gscode::badNumberRead(c.unit(), p) >= 0; }

    PassEnd readerAt(int at, int line)
    {
        c.pos = at;
        c.line = line;
        c.getsymbol();
        return ReaderAt;
    }

    PassEnd passBody(const Stmt& st) { return passBody(st, st.loopKind == 1); }
    PassEnd passBody(const Stmt& st, bool isWhile)
    {
        if (c.keywordStamp != stamp)
            return readerAt(st.bodyAt, base + st.bodyLines);
        return pendOn(st, passFrom(st, 0, isWhile), isWhile);
    }

    // A pass left by a goto to a statement of the body's own list: the loop stays pending
    // there, the statements from the landing read as its own up to its closing word.
    PassEnd pendOn(const Stmt& st, PassEnd pe, bool isWhile)
    {
        if (pe != ReaderOn || !body)
            return pe;
        const GscToken& w = c.unit().tokenAt(st.at);
        const char* close = wordIs(w, "for") ? "next" : wordIs(w, "while") ? "wend" : "loop";
        return runPending(close, isWhile) ? ReaderOn : Continued;
    }

    // The pass from the body's statement i on. Where a statement hands over, the rest goes on
    // compiled from the statement the reader then holds, or is read skipping in compiled form
    // after an exit, continue or return.
    PassEnd passFrom(const Stmt& st, std::size_t i, bool isWhile)
    {
        const PassOf pass(passWhile, isWhile ? 1 : 0);
        const std::vector<Stmt>& body = st.thenPart;
        for (;;) {
            bool handed = false;
            for (; i < body.size(); ++i) {
                const Stmt& s = body[i];
                if (s.kind == Stmt::Reader && s.nextAt < 0) {
                    if (s.leadKind != Stmt::Reader) [[unlikely]] {
                        readerLeadFails(s);
                        readerLeadListed(s);
                    }
                    return holdsRange(s.at, s.lines) ? ReaderAt : readerAt(s.from, base + s.fromLines);
                }
                const Flow f = runStmt(s);
                if (f == Next)
                    continue;
                if (f == Handed) {
                    handed = true;
                    break;
                }
                if (f != Skipped)
                    return ReaderOn;
                if (isWhile && c.contflag) {
                    // a while's pass ends at its continue: the rest is not read (a range after
                    // it was, up to its "]"), but for the symbol after the word, which fails
                    // there where it is a bad number
                    if (!holdsRange(s.nextAt, s.nextLines)) {
                        c.line = base + s.nextLines;
                        if (badNumberAt(s.nextAt))
                            readerAt(s.nextAt, c.line);
                    }
                    return Continued;
                }
                if (!skipRest(body, i + 1, false)) {
                    placeAfter(s);
                    return ReaderOn;
                }
                return AtClose;
            }
            if (!handed)
                return AtClose;
            std::size_t k = heldIn(body);
            if (k >= body.size() && groupAfterCall(body[i]))
                k = heldIn(body);
            if (k >= body.size())
                return ReaderOn;
            if (c.skip || c.exitflag || c.contflag || c.returning)
                return skipHeld(body, k, isWhile);
            i = k;
        }
    }

    // s ended at the "(" after its first name, a Sub or built-in taking no arguments: the group
    // there is read as the reader's list reads the statement after it (a comment or statement
    // after the group may then be the body's own again)
    bool groupAfterCall(const Stmt& s)
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp
            || (s.kind != Stmt::Expr && s.kind != Stmt::Assign) || c.sympos <= s.at || c.sympos >= s.nextAt
            || c.line != base + s.lines || !(c.symtype == stDelimiter && c.symChar('(')))
            return false;
        c.statement();
        return true;
    }

    // the body's statement the reader holds (where a statement it ran left it); past the end: none
    std::size_t heldIn(const std::vector<Stmt>& body) const
    {
        if (c.keywordStamp != stamp || c.ending)
            return body.size();
        return standingAt(body);
    }

    // the statement of list whose first symbol the reader holds; past the end: none
    std::size_t standingAt(const std::vector<Stmt>& list) const
    {
        std::size_t k = 0;
        while (k < list.size() && !(list[k].at == c.sympos && base + list[k].lines == c.line))
            ++k;
        return k;
    }

    // the reader holds body[k] after an exit, continue or return set it skipping: the rest of
    // the pass read skipping as the reader reads it (a while's continue reads none of it)
    PassEnd skipHeld(const std::vector<Stmt>& body, std::size_t k, bool isWhile)
    {
        if (!c.skip || !(c.exitflag || c.contflag || c.returning) || (isWhile && c.contflag))
            return ReaderOn;
        return skipRest(body, k, false) ? AtClose : ReaderOn;
    }

    // The numeric passes handed over inside a pass, the reader on the statement they stopped
    // at or after one it ran: the pass goes on as passFrom goes on after a hand-over.
    PassEnd afterPasses(const Stmt& st)
    {
        const std::size_t k = heldIn(st.thenPart);
        if (k >= st.thenPart.size())
            return ReaderOn;
        if (c.skip || c.exitflag || c.contflag || c.returning)
            return skipHeld(st.thenPart, k, st.loopKind == 1);
        return pendOn(st, passFrom(st, k, st.loopKind == 1), st.loopKind == 1);
    }

    // the numeric passes, handing a taken "if … then exit/continue" to the compiled body
    bool numericRun(GscLoop& l, const QString* var, const QString* folded, double endv, double stepv, int& passes,
                    int limitPasses, int top, int topLine)
    {
        gscode::FlagFor hand(c.passesHandFlow);
        return c.fastPasses(l, var, folded, endv, stepv, passes, limitPasses, top, topLine);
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

    // a while's body after its last pass, read as the reader's statementskip reads it: ranges
    // read skipping among its statements too
    bool skipWhileBody(const Stmt& st)
    {
        struct Each {
            bool& f;
            ~Each() { f = false; }
        } each{eachSkipped};
        eachSkipped = true;
        return skipRead(st, true);
    }

    // The statements of a list from i on read skipping, as the reader reads them up to the
    // list's closing word; false: the reader is to read them.
    bool skipRest(const std::vector<Stmt>& list, std::size_t from, bool keepCurrent, std::size_t end = SIZE_MAX)
    {
        if (c.keywordStamp != stamp)
            return false;
        const PartSkip p = partSkip(list, from, end);
        if (!p.simple) [[unlikely]]
            return end >= list.size() && skipRanges(list, from, keepCurrent);
        if (p.dot != SIZE_MAX) { // the value held at the dot is known to an if's part, or to statementskip
            const Stmt& d = list[p.dot];
            if (d.dotHeld && (d.kind == Stmt::Loop || eachSkipped))
                return dotHeldSkipped(list, from, p, keepCurrent, end);
            if (d.dotHeld && d.kind != Stmt::Expr && d.kind != Stmt::Return && d.kind != Stmt::If)
                return heldAtDotSkipped(list, from, p, keepCurrent, end);
            return heldDotSkipped(list, from, p, keepCurrent, end);
        }
        return skipSimple(list, from, p, keepCurrent, end);
    }

    // a list partSkip finds simple, read skipping; the value held left as the reader leaves it
    [[gnu::always_inline]] inline bool skipSimple(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                                  bool keepCurrent, std::size_t end)
    {
        if (!skipFits(p, list, from, end))
            return false;
        if (!keepCurrent && !heldKnown(list, from, 0, end))
            return false;
        readSkipped(list, from, p, end);
        if (!keepCurrent)
            leaveHeld(list, from, end);
        return true;
    }

    // The last statement reading names ends in a dot after values, read by statementskip (a
    // while's body): each statement starts from a cleared value, so the context is what the
    // literals and signs before the dot leave, whatever was held before.
    [[gnu::noinline]] bool dotHeldSkipped(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                          bool keepCurrent, std::size_t end)
    {
        const Stmt& d = list[p.dot];
        if (d.kind != Stmt::Loop && !eachSkipped)
            return false; // read by statement(), it starts from the value held
        if (!skipSimple(list, from, p, keepCurrent, end))
            return false;
        contextFromCleared(*d.dotHeld);
        return true;
    }

    // The last statement reading names ends in a dot hanging on the value held (read by
    // statement(), each statement goes on from the one before): the context is the value the
    // statements before it leave, then its own literals and signs before the dot (an if's part
    // starts with the value held before the if); a for's or do's, what its header and its body
    // up to that dot leave after them.
    [[gnu::noinline]] bool heldDotSkipped(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                          bool keepCurrent, std::size_t end)
    {
        const Stmt& d = list[p.dot];
        if (keepCurrent || eachSkipped || c.keywordStamp != stamp || (d.kind == Stmt::Loop && d.loopKind == 1)
            || (d.dotHeld && d.kind != Stmt::Expr && d.kind != Stmt::Return && d.kind != Stmt::If)
            || !heldKnown(list, from, 0, end))
            return false;
        const Stmt* ds = &d; // the statement the dot stands in
        const TSymbol held = c.current;
        int signs = 0;
        bool found = false;
        if (d.kind == Stmt::Loop) {
            const PartSkip b = partSkip(d.thenPart);
            if (!b.simple || b.dot == SIZE_MAX || d.thenPart[b.dot].kind == Stmt::Loop)
                return false;
            ds = &d.thenPart[b.dot];
            found = heldBack(d.thenPart, 0, signs, b.dot);
            if (!found && d.loopKind == 0)
                found = heldBack(d.head, 0, signs);
            else if (!found && d.topIx >= 0)
                found = stepsBack(*d.head[std::size_t(d.topIx)].heldSkip, signs);
        }
        if (!found && !heldBack(list, from, signs, p.dot))
            negate(signs);
        if (ds->dotHeld)
            throughDot(*ds->dotHeld, c.current); // its own literals and signs go on from it
        TSymbol at = c.current;
        copySymbol(c.current, held);
        if (!skipSimple(list, from, p, false, end))
            return false;
        c.context = std::move(at);
        c.context.grid = c.grid;
        return true;
    }

    // Read by statement(), the statement with the dot (an if: its part's first) starts from the
    // value held, the one the statements before it leave: the context is what its literals
    // and signs before the dot leave of that.
    [[gnu::noinline]] bool heldAtDotSkipped(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                            bool keepCurrent, std::size_t end)
    {
        if (!heldKnown(list, from, 0, p.dot))
            return false;
        const TSymbol entry = c.current;
        leaveHeld(list, from, p.dot);
        TSymbol at = c.current;
        c.current = entry;
        if (!skipSimple(list, from, p, keepCurrent, end))
            return false;
        throughDot(*list[p.dot].dotHeld, at);
        c.context = at;
        c.context.grid = c.grid;
        return true;
    }

    // the context k's literals and signs before its last dot leave, read from a cleared value
    void contextFromCleared(const GscSkip& k)
    {
        TSymbol at;
        at.clear();
        throughDot(k, at);
        c.context = at;
        c.context.grid = c.grid;
    }

    // what k's steps before its last dot leave of the value held, as compiledSkipAssign reads them
    static void throughDot(const GscSkip& k, TSymbol& at)
    {
        std::size_t last = k.steps.size();
        while (last > 0 && k.steps[last - 1].kind != GscSkipStep::Dot)
            --last;
        for (std::size_t j = 0; j + 1 < last; ++j) {
            const GscSkipStep& ks = k.steps[j];
            switch (ks.kind) {
            case GscSkipStep::Load: at = skippedLiteral(k.literals[std::size_t(ks.lit)]); break;
            case GscSkipStep::Negate: at.value *= -1; break;
            case GscSkipStep::NextArg:
                at.clear();
                at.type = symVariant;
                break;
            default: break; // a dot or a name sets the context only
            }
        }
    }

    // -------- what a list read skipping by statement() leaves in the value held: each
    // assignment or value standing as a statement what its literals and signs leave, a loop
    // what its header's parts, its conditions and its body leave (a while's body is read by
    // statementskip(), which puts the value back); depth: the loops around the statement

    bool heldKnown(const std::vector<Stmt>& list, std::size_t from, int depth, std::size_t end = SIZE_MAX)
    {
        for (std::size_t i = from, n = std::min(end, list.size()); i < n; ++i)
            if (!heldKnown(list[i], depth))
                return false;
        return true;
    }

    bool heldKnown(const Stmt& s, int depth)
    {
        if (s.listPieces) [[unlikely]]
            return piecesHeld(s); // the last list read as a statement leaves its value
        if (s.insert) [[unlikely]]
            return insertHeld(s, depth);
        // an if puts back the value it found, but a skipped "then return value" leaves its
        // value to be read after it
        if (s.kind == Stmt::If)
            return s.valueAfter.empty() || heldValue(s.valueAfter[0], s.valueAfter[0].at);
        if (s.marksSkip) [[unlikely]]
            return true;
        if (s.restNest > 0)
            return restHeld(s);
        if (s.skipKeeps)
            return true;
        if (s.isAssign || s.heldLed) {
            // compiledSkipAssign reads it wherever it reads within the limit
            int deep = 0;
            const GscSkip* r = c.skipReadingOf(s.at, c.nesting + 1 + depth, deep);
            if (!r) // "y =\r\n…": the value's reading from its first symbol, as deep as it stands
                r = laterReading(s, depth);
            return r && deep == 0 && r == heldAssign(s);
        }
        switch (s.kind) {
        case Stmt::Expr: return !s.rangeLed && (heldValue(s, s.at) || ledHeld(s, depth));
        case Stmt::Return: return s.bare || heldValue(s, s.retEnd); // its value is read after it
        case Stmt::Loop: break;
        default: return false;
        }
        if (!s.own || s.skipSteps < 0)
            return false;
        if (s.loopKind == 1)
            return condHeld(s.head[0]);
        if (s.loopKind == 0) {
            for (const Stmt& h : s.head)
                if (!heldKnown(h, depth + 1))
                    return false;
        } else if ((s.topIx >= 0 && !condHeld(s.head[std::size_t(s.topIx)]))
                   || (s.bottomIx >= 0 && !condHeld(s.head[std::size_t(s.bottomIx)]))) {
            return false;
        }
        return heldKnown(s.thenPart, 0, depth + 1);
    }

    // A statement led by a name with members that heldValue does not read ("g.x = -1"):
    // compiledSkipAssign takes it by the reading led by its name, at its level within the limit
    bool ledHeld(const Stmt& s, int depth)
    {
        const GscToken& t = c.unit().tokenAt(s.at);
        if (s.skipSteps != 1 || !s.x || s.x->chains.empty() || t.kind != GscToken::Name || c.skipFor(s.at)->ok)
            return false;
        int deep = 0;
        const GscSkip* r = c.skipReadingOf(s.at, c.nesting + 1 + depth, deep);
        return r && deep == 0 && r == ledReading(s) && r->nameEnd == t.end && r->rangeDepth == 0;
    }

    // the unit's skipped reading led by s's name (a label made since drops the unit's readings)
    const GscSkip* ledReading(const Stmt& s)
    {
        GscSkip* k = c.skipFor(s.at);
        if (!k->led) {
            k->led = std::make_shared<GscSkip>();
            gscParseSkipLed(c.unit(), s.at, &TGridCalc::keywordOf, &c, *k->led);
        }
        return k->led->ok ? k->led.get() : nullptr;
    }

    // s's value from `at` read skipping, as the reader reads it; null where it reads otherwise
    const GscSkip* heldValue(const Stmt& s, int at)
    {
        if (!s.x)
            return nullptr;
        if (!s.heldSkip || s.heldSkip->keywords != c.keywordStamp) {
            auto k = std::make_shared<GscSkip>();
            // a value led by no name reads its chains' dots, on whatever lines their members stand
            const bool dots = !s.x->chains.empty() && c.unit().tokenAt(at).kind != GscToken::Name;
            const bool read = gscHeldLed(*s.x) ? (s.kind == Stmt::Return && !s.x->calls.empty()
                                                      ? gscParseHeldCallSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k)
                                                      : gscParseHeldSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k))
                              : dots ? gscParseDotSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k)
                                       && k->lines == s.x->spanLines
                              : s.x->spanLines ? gscParseSpanSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k)
                                                     || ((s.kind == Stmt::Expr || s.kind == Stmt::Return)
                                                         && gscParseSpanListSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k))
                                               : gscParseSkipExpr(c.unit(), at, &TGridCalc::keywordOf, &c, *k);
            if (!read || k->endPos != s.x->endPos)
                k->ok = false;
            if (dots) {
                // a dot and a name read after one leave the value held as it is
                std::erase_if(k->steps, [](const GscSkipStep& ks) {
                    return ks.kind == GscSkipStep::Dot || ks.kind == GscSkipStep::Own;
                });
            }
            k->keywords = c.keywordStamp;
            s.heldSkip = std::move(k);
        }
        return s.heldSkip->ok ? s.heldSkip.get() : nullptr;
    }

    // a while's or do's condition read skipping, its ranges' corners (no calls among them)
    // read as the reader reads them, each "$[" clearing the value held
    const GscSkip* condHeld(const Stmt& h)
    {
        if (const GscSkip* k = heldValue(h, h.at))
            return k;
        if (!h.x || h.x->ranges.empty() || !h.x->calls.empty() || !h.x->chains.empty() || h.x->spanLines
            || (LOGLEVEL & DM_CALC))
            return nullptr;
        auto k = std::make_shared<GscSkip>();
        if (!gscParseRangedSkipExpr(c.unit(), h.at, &TGridCalc::keywordOf, &c, *k) || !k->ok
            || k->endPos != h.x->endPos || k->openLines >= 0 || k->lines != 0 || k->spanLines != 0) {
            // corners on later lines: the reader reads across them, each one counted
            if (!gscParseCornersSkipExpr(c.unit(), h.at, &TGridCalc::keywordOf, &c, *k) || !k->ok
                || k->endPos != h.x->endPos || k->spanLines <= 0)
                return nullptr;
        }
        k->keywords = c.keywordStamp;
        h.heldSkip = std::move(k);
        return h.heldSkip.get();
    }

    // where a rest's reading starts: its ")", or the group's close in "()) * h(i)"
    int restFrom(const Stmt& s) const
    {
        GscUnit& u = c.unit();
        const GscToken& t = u.tokenAt(s.at);
        if (!(t.kind == GscToken::Other && t.type == stDelimiter && t.sym == QLatin1String("(")))
            return s.at;
        return u.tokenAt(t.end).end;
    }

    // ") * i" read skipping: what its literals and signs leave, the ")" leaving nothing
    bool restHeld(const Stmt& s)
    {
        if (!s.heldSkip || s.heldSkip->keywords != c.keywordStamp) {
            auto k = std::make_shared<GscSkip>();
            if (!(s.restDots ? gscParseRestDotSkipExpr(c.unit(), s.at, &TGridCalc::keywordOf, &c, *k)
                             : gscParseRestSkipExpr(c.unit(), restFrom(s), &TGridCalc::keywordOf, &c, *k, s.spanLines != 0))
                || k->endPos != s.restEnd)
                k->ok = false;
            k->keywords = c.keywordStamp;
            s.heldSkip = std::move(k);
        }
        return s.heldSkip->ok;
    }

    // "y =\r\n…" read skipping by compiledSkipAssign: its value's reading from its first symbol,
    // found as the reader stands on the name inside the statement (depth: below the list's own)
    GscSkip* laterReading(const Stmt& s, int depth)
    {
        if ((s.kind != Stmt::Reader && !s.valueBelow) || s.readsRanges)
            return nullptr;
        const int pos = c.pos, nesting = c.nesting;
        c.pos = c.unit().tokenAt(s.at).end;
        c.nesting += 1 + depth;
        GscSkip* k = c.laterSkipAt(s.at);
        c.pos = pos;
        c.nesting = nesting;
        return k;
    }

    // the assignment s read skipping, as compiledSkipAssign() reads it; null where it does not
    const GscSkip* heldAssign(const Stmt& s)
    {
        const GscSkip* k = assignSkip(s);
        return k && k->nameEnd == c.unit().tokenAt(s.at).end ? k : nullptr;
    }

    // the unit's own skipped reading of the assignment s, its ranges' corners read where it holds any
    const GscSkip* assignSkip(const Stmt& s)
    {
        GscSkip* k = c.skipFor(s.at);
        if (k->ok)
            return k;
        if (s.heldLed) { // members in the value: the reading led by its name, as skipReadingOf takes it
            if (!k->led) { // a label made since drops the unit's readings
                k->led = std::make_shared<GscSkip>();
                gscParseSkipLed(c.unit(), s.at, &TGridCalc::keywordOf, &c, *k->led);
            }
            return k->led->ok ? k->led.get() : nullptr;
        }
        if (s.spanLines > 0 && !s.readsRanges) { // its value over line ends, read across them
            int deep = 0;
            if (GscSkip* r = c.skipReadingOf(s.at, 0, deep))
                return r;
            return laterReading(s, 0);
        }
        if (s.spanRanges) {
            int deep = 0;
            return c.skipReadingOf(s.at, 0, deep);
        }
        return s.readsRanges ? gscRangedSkip(c.unit(), *k, s.at, &TGridCalc::keywordOf, &c) : nullptr;
    }

    // where heldKnown says it is known: found from the list's end, the last literal or argument
    // list read, then each sign read after it
    void leaveHeld(const std::vector<Stmt>& list, std::size_t from, std::size_t end = SIZE_MAX)
    {
        int signs = 0;
        if (!heldBack(list, from, signs, end))
            negate(signs);
    }

    bool heldBack(const std::vector<Stmt>& list, std::size_t from, int& signs, std::size_t end = SIZE_MAX)
    {
        for (std::size_t i = std::min(end, list.size()); i-- > from;)
            if (heldBack(list[i], signs))
                return true;
        return false;
    }

    // each list read as a statement after it leaves what its literals and signs leave, the
    // last one leaving a value first; where none does, what the statement's own reading leaves
    // a variable holding a plain value: no grid property, record, list of texts or item, whose
    // reading the reader does its own way
    bool plainVariable(const TSymbol* v) const
    {
        return v->type == symVariable && !c.gridProps.contains(v) && v->valtype != symCellInfo
            && v->valtype != symStrings && v->valtype != symItem;
    }

    static bool piecesHeld(const Stmt& s)
    {
        if (s.pieceSkips.size() != std::size_t(s.listPieces))
            return false;
        if (s.pieceHead)
            return true;
        return std::any_of(s.pieceSkips.begin(), s.pieceSkips.end(), [](const std::shared_ptr<const GscSkip>& k) {
            return k->rangeDepth > 0 || std::any_of(k->steps.begin(), k->steps.end(), [](const GscSkipStep& ks) {
                return ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Dot && ks.kind != GscSkipStep::Own;
            });
        });
    }

    // an insert read skipping leaves what its block's statements leave, or else its condition
    bool insertHeld(const Stmt& s, int depth)
    {
        if (s.insertCond.empty() || !heldKnown(s.insertPart, 0, depth + 1))
            return false;
        const GscSkip* k = heldValue(s.insertCond[0], s.insertCond[0].at);
        return k && k->rangeDepth == 0 && std::any_of(k->steps.begin(), k->steps.end(), [](const GscSkipStep& ks) {
                   return ks.kind != GscSkipStep::Negate && ks.kind != GscSkipStep::Dot && ks.kind != GscSkipStep::Own;
               });
    }

    bool heldBack(const Stmt& s, int& signs)
    {
        if (s.insert) [[unlikely]]
            return heldBack(s.insertPart, 0, signs)
                   || (!s.insertCond.empty() && s.insertCond[0].heldSkip && stepsBack(*s.insertCond[0].heldSkip, signs));
        if (s.listPieces) [[unlikely]] { // see piecesHeld
            for (std::size_t i = s.pieceSkips.size(); i-- > 0;)
                if (stepsBack(*s.pieceSkips[i], signs))
                    return true;
            return s.pieceHead && stepsBack(*s.pieceHead, signs);
        }
        if (s.kind == Stmt::If)
            return !s.valueAfter.empty() && stepsBack(*s.valueAfter[0].heldSkip, signs);
        if (s.marksSkip) [[unlikely]]
            return stepsBack(*s.marksSkip, signs);
        if (s.skipKeeps || (s.kind == Stmt::Return && s.bare))
            return false;
        if (s.restNest > 0)
            return stepsBack(*s.heldSkip, signs);
        if (s.isAssign || s.heldLed) { // the unit's own skipped reading of it
            const GscSkip* k = assignSkip(s);
            return stepsBack(k ? *k : *c.skipFor(s.at), signs);
        }
        if (s.kind == Stmt::Expr && !(s.heldSkip && s.heldSkip->ok)) // known by ledHeld
            return stepsBack(*ledReading(s), signs);
        if (s.kind != Stmt::Loop)
            return stepsBack(*s.heldSkip, signs);
        if (s.loopKind == 1)
            return stepsBack(*s.head[0].heldSkip, signs);
        if (s.loopKind == 2 && s.bottomIx >= 0 && stepsBack(*s.head[std::size_t(s.bottomIx)].heldSkip, signs))
            return true;
        if (heldBack(s.thenPart, 0, signs))
            return true;
        if (s.loopKind == 0)
            return heldBack(s.head, 0, signs);
        return s.topIx >= 0 && stepsBack(*s.head[std::size_t(s.topIx)].heldSkip, signs);
    }

    bool stepsBack(const GscSkip& k, int& signs)
    {
        if (k.rangeDepth > 0) [[unlikely]] {
            rangedHeld(k);
            negate(signs);
            return true;
        }
        for (std::size_t i = k.steps.size(); i-- > 0;) {
            const GscSkipStep& ks = k.steps[i];
            if (ks.kind == GscSkipStep::Negate) {
                ++signs;
                continue;
            }
            if (ks.kind == GscSkipStep::Dot || ks.kind == GscSkipStep::Own)
                continue; // sets the context only
            if (ks.kind == GscSkipStep::Load) {
                c.current = skippedLiteral(k.literals[std::size_t(ks.lit)]);
            } else {
                c.current.clear();
                c.current.type = symVariant;
            }
            negate(signs);
            return true;
        }
        return false;
    }

    // A statement led by a range whose rest holds ranges, "$[1, 2] & $[2, 2]", read skipping on
    // its line: the rest's ranges' corners read as an assignment's are (every count two or four,
    // no range logged)
    // (from: where the rest starts; "$[1,\r\n2] + $[1, 2]\r\n$[1, 2]": after the lead's corners over
    // lines, whose line ends the statement's own lines count)
    bool rangedRest(GscUnit& cut, const Stmt& s, GscSkip& r, int from)
    {
        if ((LOGLEVEL & DM_CALC) || !gscParseRangedSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r) || r.openLines >= 0
            || r.spanLines || r.lines || rangeFails(r))
            return false;
        for (int p = from; p < r.endPos; p = c.unit().tokenAt(p).end)
            if (c.unit().tokenAt(p).kind == GscToken::LineEnd || c.unit().tokenAt(p).end <= p)
                return false;
        return true;
    }

    // "$[2, 1] &\r\n$[1, 2] & c": the rest going on over line ends after an operator, ranges in
    // it, read as the value's compiled form reads it; every count two or four, no range logged
    bool rangedRestBelow(GscUnit& cut, const Stmt& s, GscSkip& r, int spanLines)
    {
        r = GscSkip();
        return !(LOGLEVEL & DM_CALC) && !s.rangeAfter && spanLines > 0
            && gscParseRangedSpanSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r, false) && r.ok && !r.lists
            && r.lines == 0 && r.openLines < 0 && r.spanLines == spanLines
            && r.spanLines == gscLinesTo(cut, cut.tokenAt(s.at).end, r.endPos) && !rangeFails(r);
    }

    // "$[a, 2] & $[m,\r\n2]": the rest's corners over line ends read as on one line, no
    // count failing; near the nesting limit the reader's (see rangeMargin)
    bool rangedRestOverLines(GscUnit& cut, const Stmt& s, GscSkip& r)
    {
        return !(LOGLEVEL & DM_CALC) && !s.rangeAfter
            && gscParseRangedCornersSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r) && r.spanLines == s.spanLines
            && !rangeFails(r);
    }

    // what an assignment holding ranges leaves, read skipping: its corners' values make each
    // range, which the operand then holds (every count is two or four, every range read clears);
    // from: the step it starts at, what is held before it standing
    [[gnu::noinline]] void rangedHeld(const GscSkip& k, std::size_t from = 0)
    {
        struct Corners {
            int count;
            int v[4];
        };
        std::vector<Corners> open;
        TSymbol& cur = c.current;
        for (std::size_t j = from; j < k.steps.size(); ++j) {
            const GscSkipStep& ks = k.steps[j];
            switch (ks.kind) {
            case GscSkipStep::Load: cur = skippedLiteral(k.literals[std::size_t(ks.lit)]); break;
            case GscSkipStep::Negate: cur.value *= -1; break;
            case GscSkipStep::RangeOpen:
                cur.clear();
                open.push_back({0, {0, 0, 0, 0}});
                break;
            case GscSkipStep::RangeNext:
            case GscSkipStep::RangeClose: {
                Corners& rc = open.back();
                if (rc.count < 4)
                    rc.v[rc.count] = calcClampInt(cur.value);
                ++rc.count;
                cur.clear();
                if (ks.kind == GscSkipStep::RangeNext) {
                    cur.type = symVariant;
                    break;
                }
                const bool four = rc.count == 4;
                cur.type = symRange;
                cur.left = rc.v[0];
                cur.top = rc.v[1];
                cur.right = four ? rc.v[2] : rc.v[0];
                cur.bottom = four ? rc.v[3] : rc.v[1];
                open.pop_back();
                break;
            }
            default:
                cur.clear();
                cur.type = symVariant;
                break;
            }
        }
    }

    void negate(int signs)
    {
        for (; signs > 0; --signs)
            c.current.value *= -1;
    }

    // A loop's condition read as the reader's expression() reads it; false: the reader read
    // it and holds the symbol after it
    bool loopCond(const Stmt& cs, int lazyLines)
    {
        GscEntryBuffer buf(cs.x->names.size() + cs.x->calls.size());
        TSymbol** ents = buf.data();
        c.line = base + cs.lines;
        // over line ends, a name found nowhere fails on the line it is read on: the reader's
        if (c.keywordStamp != stamp || !fits(cs, 3) || !bind(cs, ents) || (cs.spanLines && foundNowhere(cs, ents))) {
            readerAt(cs.from, base + cs.lines);
            c.expression();
            return false;
        }
        c.line += cs.spanLines; // over line ends: computed on its last line
        // its ranges count the line ends among their corners as they are computed
        GscValue v = compute(cs, ents, false, true, lazyLines - cs.spanLines - gscRangeLines(*cs.x));
        c.leaveValue(*cs.x, cs.x->root, ents, std::move(v));
        return true;
    }

    // A header's last part before a body led by a range on a later line (bodyRange): its names
    // read as the reader reads them, then the range as the symbol after it, corners and all,
    // then the operators over its cleared last operand. statement: the part is read as a
    // statement (a for's), else as a condition's expression. false: the reader read it.
    [[gnu::noinline]] bool clearedPart(const Stmt& cs, const Stmt& st, bool statement)
    {
        GscEntryBuffer buf(cs.x->names.size() + cs.x->calls.size());
        TSymbol** ents = buf.data();
        c.line = base + cs.lines;
        // names a Sub may be called by bare, or found nowhere: the reader's
        if (c.keywordStamp != stamp || !fits(cs, 3) || !plainNames(cs) || !bind(cs, ents) || foundNowhere(cs, ents)) {
            readerAt(cs.from, base + cs.lines);
            if (statement)
                c.statement();
            else
                c.expression();
            return false;
        }
        Nest outer(c.nesting);
        if (statement) {
            c.countStep();
            if (c.nesting > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
        if (statement) {
            Nest inner(c.nesting); // the statement's expression
            if (c.nesting > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            if (cs.clearedFails) [[unlikely]]
                offSpine(cs, ents);
            symbolAt(st.bodyAt, st.bodyLines);
        } else {
            if (cs.clearedFails) [[unlikely]]
                offSpine(cs, ents);
            symbolAt(st.bodyAt, st.bodyLines);
        }
        GscValue v = compute(cs, ents, false, true, 0);
        c.leaveValue(*cs.x, cs.x->root, ents, std::move(v));
        return true;
    }

    // the operands off the spine of a part the range clears, computed as the reader computes
    // them once it has read the operator after them: before the range, where a division fails
    [[gnu::noinline]] void offSpine(const Stmt& cs, TSymbol* const* ents)
    {
        const GscExpr& x = *cs.x;
        c.exprBase = c.nesting;
        c.depthShift = 0;
        c.leadShift = false;
        for (int i = x.root, k = 0; i >= 0 && std::size_t(i) < x.nodes.size() && k < 4096; ++k) {
            const GscNode& m = x.nodes[std::size_t(i)];
            if (m.op == GscNode::Neg || m.op == GscNode::Not) {
                i = m.a;
                continue;
            }
            if (m.op == GscNode::Lit || m.op == GscNode::Var)
                break;
            c.callsRead = true;
            c.evalNode(x, m.a, ents, x.literals.data());
            c.callsRead = false;
            i = m.b;
        }
    }

    // a condition the reader read may end short of its line ("h(1)", h taking none): the
    // reader then holds the statement its pass reads first
    bool heldAtBody(const Stmt& st) const { return c.sympos == st.bodyAt && c.line == base + st.bodyLines; }
    // a condition ending short of its line ("while h(1)") leaves a statement the reader reads
    // before the body: past it, with nothing standing, the pass goes on from the body's first
    bool passStartsHere(const Stmt& st) const
    {
        return !c.skip && !c.exitflag && !c.contflag && !c.returning && !c.ending && c.keywordStamp == stamp
            && heldAtBody(st);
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

    // closeWord for a for or while: a range after the closing word is read as the reader's loop
    // reads it, skipping or not as the loop leaves the reader (not at all after an end)
    bool closeAfter(const Stmt& st, bool& atClose)
    {
        if (!st.rangeAfter)
            return closeWord(st, atClose);
        if (atClose && c.ending)
            atClose = false; // the reader stands at the text's end
        if (!closeWord(st, atClose))
            return false;
        symbolAt(st.nextAt, st.nextLines); // the statement the range leads goes on from it
        return true;
    }

    // The numeric passes the reader's own loop takes, where they follow the body to its
    // closing word computing every statement; null: the compiled statements run the passes.
    GscLoop* numericPasses(int at, bool isWhile) { return c.keywordStamp != stamp ? nullptr : numeric(c.loopFor(at, isWhile)); }
    // a do loop's, by its "do"
    GscLoop* numericDoPasses(int doAt) { return c.keywordStamp != stamp ? nullptr : numeric(c.doLoopFor(doAt)); }
    static GscLoop* numeric(GscLoop* l)
    {
        if (!l || !l->closed)
            return nullptr;
        for (const GscStep& s : l->steps)
            if (s.kind == GscStep::Other)
                return nullptr;
        return l;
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
        // the variable found again on each pass: the same entry while the tables stand as they
        // were when it was last looked up
        GscSeen varSeen;
        auto loopVar = [&]() -> TSymbol* {
            if (varSeen.entry && c.seenHere(varSeen) && varSeen.entry->type)
                return varSeen.entry;
            TSymbol* v = c.getvarFolded(varname, varfold, -1);
            c.remember(varSeen, v);
            return v;
        };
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
        if (st.bodyRange && !synced && st.head.size() == 2)
            synced = !clearedPart(st.head[1], st, true);
        else
            part(st.head[1]);
        const double endv = std::trunc(c.current.value);
        double stepv = 1;
        if (synced ? c.symIs("step") : st.head.size() > 2) {
            if (synced) {
                c.getsymbol();
                c.statement();
            } else if (st.bodyRange) {
                synced = !clearedPart(st.head[2], st, true);
            } else {
                part(st.head[2]);
            }
            stepv = std::trunc(c.current.value);
        }
        const int bodyAt = synced ? c.sympos : st.bodyAt;
        const int bodyLine = synced ? c.line : base + st.bodyLines;
        const bool compiledPasses = bodyAt == st.bodyAt && bodyLine == base + st.bodyLines;
        // a range leading the body read by the header: each pass starts on the line of its "]"
        const int passLine = compiledPasses && !st.heldPass.empty() ? base + st.heldPass[0].lines : bodyLine;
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
        GscLoop* quick = compiledPasses ? numericPasses(st.bodyAt, false) : nullptr;
        const std::shared_ptr<GscUnit> keepUnit = quick ? c.unitRef : nullptr; // its loop outlives runs inside it
        // the variable as the last pass's step found it, where nothing could touch the tables since
        TSymbol* stepped = nullptr;
        for (;;) {
            TSymbol* const known = std::exchange(stepped, nullptr);
            if (quick && c.keywordStamp != stamp)
                quick = nullptr;
            PassEnd pe = ReaderAt;
            // numeric passes hand over at the top of a pass, or inside one the reader goes on with
            if (quick && !c.skip
                && numericRun(*quick, &varname, &varfold, endv, stepv, passes, limitPasses, bodyAt, bodyLine)) {
                pe = afterPasses(st);
            } else {
                c.line = passLine;
                const TSymbol* v = known ? known : loopVar();
                if (!v)
                    c.error(QStringLiteral("エラー：for文の変数がありません"));
                if ((stepv > 0 && v->value > endv) || (stepv < 0 && v->value < endv)) {
                    c.skip = true;
                    if (passes > 0 && compiledPasses && !st.heldPass.empty()) [[unlikely]] {
                        if (skipHeldPass(st))
                            pe = AtClose;
                    } else if (compiledPasses && skipRead(st, false))
                        pe = AtClose;
                    else
                        readerAt(bodyAt, bodyLine);
                } else if (passes > 0 && compiledPasses && !st.heldPass.empty()) [[unlikely]] {
                    pe = heldPassBody(st);
                } else {
                    pe = compiledPasses ? passBody(st) : readerAt(bodyAt, bodyLine);
                }
            }
            atClose = pe == AtClose;
            if (atClose && st.openEnd) {
                c.line = base + st.closeLines; // the pass read to the text's end
                break;
            }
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
            TSymbol* v = loopVar();
            if (!v)
                c.error(QStringLiteral("エラー：for文の変数がありません"));
            v->value += stepv;
            c.loopPass();
            if (++passes > limitPasses)
                c.error(QStringLiteral("エラー：ループ回数上限を超えました"));
            // a pass that let no events in ran nothing after the step: the next finds the same entry
            if ((c.loopPasses & 0xFF) != 0)
                stepped = v;
        }
        if (atClose && st.openEnd && !c.ending) {
            c.readerOnBody();
            c.error(QStringLiteral("for文にnextがありません"));
        }
        if (closeAfter(st, atClose)) {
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

    // A later pass of a for whose body opens with a range (heldPass): the reader's pass reads
    // on from the range's "]", the value held going on from there, not the corners again
    PassEnd heldPassAt(const Stmt& st)
    {
        const Stmt& h = st.heldPass[0];
        return readerAt(h.at, base + h.lines);
    }
    // its last pass read skipping from there; false: the reader reads it
    [[gnu::noinline]] bool skipHeldPass(const Stmt& st)
    {
        if (!heldRangesFit(st.heldPass[0]) || !skipRest(st.heldPass, 0, false)) {
            heldPassAt(st);
            return false;
        }
        c.line = base + st.closeLines;
        return true;
    }
    // "] & $[1, m]" read skipping: the later ranges' corners are read, each range then the
    // operand, which the value held ends with (every count two or four, none logged); near the
    // nesting limit the reader's. False where the reader reads the pass.
    // ("] & $[1, m] &\r\nc": the value going on below after an operator, each line end it
    // crosses one after an operator, none inside a range's corners)
    bool heldRangesFit(const Stmt& h)
    {
        if (h.kind != Stmt::Expr || !h.x || h.x->ranges.empty() || !gscHeldLed(*h.x))
            return true; // as any statement is read skipping
        if (!h.heldSkip || h.heldSkip->keywords != c.keywordStamp) {
            if (heldValue(h, h.at))
                return true;
            auto k = std::make_shared<GscSkip>();
            if (!gscParseHeldRangedSkipExpr(c.unit(), h.at, &TGridCalc::keywordOf, &c, *k) || !k->ok
                || k->endPos != h.x->endPos || k->lines != 0 || k->spanLines != h.x->spanLines
                || (k->spanLines && k->spanLines != gscLinesTo(c.unit(), c.unit().tokenAt(h.at).end, k->endPos))
                || k->lists || rangeFails(*k))
                k->ok = false;
            k->keywords = c.keywordStamp;
            h.heldSkip = std::move(k);
        }
        const GscSkip& k = *h.heldSkip;
        if (k.rangeDepth == 0)
            return true;
        return k.ok && !(LOGLEVEL & DM_CALC) && c.nesting + k.nest + 8 * (k.rangeDepth + 1) + 4 <= kNestLimit;
    }
    [[gnu::noinline]] PassEnd heldPassBody(const Stmt& st)
    {
        if (c.keywordStamp != stamp)
            return heldPassAt(st);
        const Flow f = runStmt(st.heldPass[0]);
        if (f == Next)
            return pendOn(st, passFrom(st, 1, false), false);
        if (f != Handed)
            return ReaderOn;
        const std::size_t k = heldIn(st.thenPart);
        if (k >= st.thenPart.size())
            return ReaderOn;
        if (c.skip || c.exitflag || c.contflag || c.returning)
            return skipHeld(st.thenPart, k, false);
        return pendOn(st, passFrom(st, k, false), false);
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
        GscLoop* quick = st.condRange ? nullptr : numericPasses(cs.from, true);
        const std::shared_ptr<GscUnit> keepUnit = quick ? c.unitRef : nullptr; // its loop outlives runs inside it
        for (;;) {
            if (quick && c.keywordStamp != stamp)
                quick = nullptr;
            PassEnd pe = ReaderOn;
            // numeric passes hand over at the top of a pass, or inside one the reader goes on with
            if (quick && !c.skip && numericRun(*quick, nullptr, nullptr, 0, 0, passes, kPassLimit, cs.from, base + cs.lines)) {
                pe = afterPasses(st);
            } else {
                const bool compiledCond = st.bodyRange ? clearedPart(cs, st, false) : loopCond(cs, st.bodyLines - cs.lines);
                if (st.condRange && compiledCond && !st.bodyRange) {
                    // the range after it read as the symbol ending the condition's expression:
                    // it clears the value, and the reader holds it for the body's first statement
                    Nest expr(c.nesting);
                    symbolAt(st.bodyAt, st.bodyLines);
                }
                if (!(!c.skip && c.current.value != 0)) {
                    if (compiledCond && skipWhileBody(st)) {
                        atClose = true;
                    } else {
                        if (compiledCond && !st.condRange)
                            readerAt(st.bodyAt, base + st.bodyLines);
                        while (!c.isend() && !c.symIs("wend")) {
                            c.statementskip();
                            // past the statement a condition ending short of its line leaves
                            if (compiledCond || !heldAtBody(st) || c.keywordStamp != stamp)
                                continue;
                            if (skipWhileBody(st)) {
                                atClose = true;
                                break;
                            }
                            readerAt(st.bodyAt, base + st.bodyLines);
                        }
                    }
                    break;
                }
                pe = compiledCond || heldAtBody(st) ? passBody(st) : ReaderAt;
            }
            bool cont = false;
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
                    if (!passStartsHere(st))
                        continue;
                    pe = passBody(st);
                    if (pe == Continued) {
                        c.skip = S;
                        c.contflag = c.exitflag = false;
                        cont = true;
                        break;
                    }
                    if (pe == AtClose) {
                        atClose = true;
                        c.line = base + st.closeLines;
                        break;
                    }
                    ranOne = pe == ReaderOn;
                }
            } else {
                c.line = base + st.closeLines;
            }
            if (!cont && (c.exitflag || c.skip))
                break;
            c.loopPass();
            c.passLimit(passes);
        }
        if (closeAfter(st, atClose)) {
            leaveLoop(S, savedInloop);
            return Next;
        }
        c.getsymbol();
        leaveLoop(S, savedInloop);
        return goOn(st);
    }

    // a do loop's pass after its top condition
    PassEnd topPass(const Stmt& st)
    {
        if (!c.skip)
            return passBody(st);
        if (skipRead(st, false))
            return AtClose;
        return readerAt(st.bodyAt, base + st.bodyLines);
    }

    // the condition after the "loop" the reader holds, read as the reader's do reads it:
    // whether it leaves the loop
    bool readLoopEnd(bool S)
    {
        c.getsymbol();
        bool leave = S;
        if (c.symIs("while")) {
            c.getsymbol();
            c.expression();
            if (!c.skip && c.current.value == 0)
                leave = true;
        } else if (c.symIs("until")) {
            c.getsymbol();
            c.expression();
            if (!c.skip && c.current.value != 0)
                leave = true;
        }
        return leave;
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
        bool ended = false; // a do with no "loop" after it: its pass read to the text's end
        GscLoop* quick = numericDoPasses(st.at);
        const std::shared_ptr<GscUnit> keepUnit = quick ? c.unitRef : nullptr; // its loop outlives runs inside it
        for (;;) {
            after = false;
            if (quick && c.keywordStamp != stamp)
                quick = nullptr;
            PassEnd pe = ReaderAt;
            // numeric passes hand over at the top of a pass, or inside one the reader goes on with
            if (quick && !c.skip && numericRun(*quick, nullptr, nullptr, 0, 0, passes, kPassLimit, st.at, base + st.lines)) {
                pe = afterPasses(st);
            } else if (st.topIx >= 0) {
                const Stmt& cs = st.head[std::size_t(st.topIx)];
                const bool compiledCond = st.bodyRange ? clearedPart(cs, st, false) : loopCond(cs, st.bodyLines - cs.lines);
                const double v = c.current.value;
                if (!c.skip && (st.topCond == 1 ? v == 0 : v != 0))
                    c.exitflag = c.skip = true;
                pe = compiledCond || heldAtBody(st) ? topPass(st) : ReaderAt;
            } else {
                pe = topPass(st);
            }
            if (pe == AtClose && st.openEnd) {
                c.line = base + st.closeLines; // the pass read to the text's end
                ended = true;
                break;
            }
            if (pe != AtClose) {
                while (!c.isend() && !c.symIs("loop")) {
                    c.statement();
                    if (passStartsHere(st) && (pe = passBody(st)) == AtClose)
                        break;
                }
                if (pe == AtClose && st.openEnd) {
                    c.line = base + st.closeLines;
                    ended = true;
                    break;
                }
                if (pe != AtClose && c.isend())
                    break;
            }
            c.skip = S;
            bool leave = S;
            after = true;
            if (pe != AtClose && !(c.sympos == st.closeAt && c.line == base + st.closeLines)) {
                // the pass left by a goto came to another "loop": its condition is the one read
                leave = readLoopEnd(S);
                after = false;
            } else if (st.bottomIx >= 0) {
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
        if (ended && closeWord(st, ended))
            return Next;
        if (after) {
            if (c.keywordStamp == stamp && !c.exitflag && !c.skip && !c.contflag)
                return Next;
            readerAt(st.nextAt, base + st.nextLines);
        }
        return goOn(st);
    }

    [[gnu::noinline]] Flow loopStmt(const Stmt& st)
    {
        // a body of statements the reader runs still has its header and passes run here
        if (!st.own)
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
        // where the numeric passes follow the body the reader's loop takes them instead
        const GscToken& w = c.unit().tokenAt(st.at);
        const bool isWhile = wordIs(w, "while");
        const bool isDo = wordIs(w, "do");
        if (st.useBody && !(isDo ? numericDoPasses(st.at) : numericPasses(isWhile ? w.end : st.bodyAt, isWhile)))
            c.pendingLoop = &p;
        return byReader(st);
    }

    // binds the expression's names and calls; false: the reader reads it
    [[gnu::always_inline]] bool bind(const Stmt& st, TSymbol** ents)
    {
        GscExpr& x = *st.x;
        TSymbolTable* frame = c.locals;
        const FrameSlots* fs = c.frameSlots && c.frameSlots->frame == frame ? c.frameSlots : nullptr;
        std::size_t frameSize = std::size_t(-1); // taken when first needed
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const int k = st.places[i];
            TSymbol* e = nullptr;
            if (k > 0 && fs && std::size_t(k) < fs->count) {
                e = fs->at[k];
            } else if (k > 0 && fs // an insert's block has a table of its own before the frame
                       && std::size_t(k) < (frameSize != std::size_t(-1) ? frameSize : (frameSize = frame ? frame->size() : 0))) {
                e = &(*frame)[std::size_t(k)];
            } else {
                // a name of the own table stays the entry found while that table keeps its
                // size and neither the frame nor the caller's table holds the name
                GscName& nm = x.names[i];
                GscSeen& seen = nm.seen;
                if (seen.ownOnly && seen.entry && seen.calc == &c && seen.calcId == c.calcId
                    && seen.sizes[2] == calcTableMark(&c.symbols) && c.symbols.size() >= c.indexed
                    && (c.seenHere(seen) || !c.heldAbove(nm.name))) {
                    e = seen.entry;
                    // the scope looked through is kept: its next reading needs no look again
                    // while its tables stand as they are
                    seen.epoch = c.scopeEpoch;
                    seen.tables[0] = c.locals;
                    seen.tables[1] = c.outer;
                    seen.sizes[0] = calcTableMark(c.locals);
                    seen.sizes[1] = calcTableMark(c.outer);
                } else {
                    // found as it was while the tables stand as they were, and so is whether a
                    // scope above holds it
                    const bool again = c.seenHere(seen);
                    e = again ? seen.entry : c.bindName(nm);
                    if (!e && !x.bare.empty()) {
                        c.readerOnBody(); // a built-in named bare is told by what follows it
                        e = c.bindBare(x, i); // a Sub called by its bare name
                    }
                    // over line ends, anything else found is the reader's (a built-in wanting its list)
                    if (!e && st.bareSpan && c.getvarFolded(nm.name, nm.folded, -1))
                        return false;
                    if (!e && !(e = unbound(x, i)))
                        return false;
                    if (!again && e->type == symVariable && !c.heldAbove(nm.name))
                        seen.ownOnly = true;
                }
            }
            if (e->valtype == symItem)
                return false;
            ents[i] = e;
        }
        // neither finds anything to bind in an expression without calls or chains
        return (x.calls.empty() || c.bindCalls(x, ents + x.names.size(), true)) && (x.chains.empty() || c.bindChains(x));
    }

    // A name bound to no value: unboundEntry where it is found nowhere, or is a built-in or a
    // Sub taking parameters that reading stops at (an expression with calls binds such a one
    // itself); null where the reader reads it as what it is found as.
    [[gnu::noinline]] TSymbol* unbound(GscExpr& x, std::size_t i) const
    {
        const GscName& nm = x.names[i];
        const TSymbol* found = c.getvarFolded(nm.name, nm.folded, -1);
        const auto stops = [&] {
            return x.spanLines == 0 ? c.namedBareWithoutList(x, i) : c.bareWithoutList(x, i, *found);
        };
        if ((found && !(x.calls.empty() && stops())) || TGridCalc::readsFileHere(x)
            || c.listAfterBare(x, i))
            return nullptr;
        return &TGridCalc::unboundEntry;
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
        c.lazyEnd = lazy && !st.listsRead; // a list after a call reads on from the text
        c.lazyLines = lazyLines;
        gscode::FlagFor chains(c.chainsInCalls);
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
    // (touched: whether it may have changed the value held)
    [[gnu::always_inline]] double condition(const Stmt& st, TSymbol* const* ents, bool& touched)
    {
        GscExpr& x = *st.x;
        double v = 0;
        touched = true;
        if (propCond) [[unlikely]]
            return propCondition();
        if (!gscNumbers(x, ents, v)) {
            v = compute(st, ents, false, true, 0).value;
            // what the condition called may leave the if's parts to the reader
            if (c.heldReader && (c.keywordStamp != stamp || !offTextNow(st)))
                c.setHeldReader();
            return v;
        }
        touched = false;
        c.exprBase = c.nesting;
        c.depthShift = 0;
        c.leadShift = false;
        c.callsRead = false;
        c.lazyEnd = false;
        c.lazyLines = 0;
        if (!x.names.empty())
            calcOwnContext(c);
        if (st.lastName >= 0)
            c.resolved = ents[x.nodes[std::size_t(st.lastName)].ref];
        return v;
    }

    bool fits(const Stmt& st, int extra) const { return c.nesting + extra + st.x->nest <= kNestLimit; }

    // "if ROWCOUNT > 11 then": the condition's names variables, a grid's property among them,
    // which the reader's expression reads as the chain of its name; the form taking the
    // properties so, bound for the if's condition to compute (propCond, cleared once read)
    const GscExpr* propCond = nullptr;
    TSymbol** propEnts = nullptr;
    struct PropCond {
        std::shared_ptr<GscExpr> x; // held: the unit keeps it only while its names stay properties
        std::vector<TSymbol*> ents;
    };
    // nothing called, no chain or range; every name a variable found, a grid's property among
    // them; a division that fails does so on the if's line, before anything after it is read
    bool propsPlainly(const GscExpr& x) const
    {
        if (!x.ok || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || !x.divBack.empty())
            return false;
        bool prop = false;
        for (const GscName& nm : x.names) {
            const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
            if (!e)
                continue; // said to be undefined where it is read (propsNowhereBound)
            if (e->type != symVariable || e->valtype == symItem)
                return false;
            prop = prop || c.gridProps.contains(e);
        }
        return prop;
    }
    // "if ROWCOUNT > nope then": the names the properties' form cannot bind found nowhere at
    // all, each failing where the reader reads it, after what stands before it
    [[gnu::noinline]] bool propsNowhereBound(GscExpr& x, TSymbol** e)
    {
        if (!c.bindFoundNowhere(x, e))
            return false;
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (e[i] != &TGridCalc::unboundEntry && c.gridProps.contains(e[i]))
                return false; // a property the form reads as a chain is no name of it
        return true;
    }
    [[gnu::noinline]] bool propConditionFor(const Stmt& st, PropCond& pc)
    {
        const GscExpr& x = *st.x;
        if (SDEBUG == 4 || st.noThen || st.thenAfter || st.condRange || st.listsRead || st.spanLines || x.spanLines
            || c.keywordStamp != stamp || !propsPlainly(x))
            return false;
        const int from = c.unit().tokenAt(st.at).end;
        // every name a variable: none where a Sub may stand bare is called
        GscExpr plain = x;
        plain.bare.clear();
        pc.x = c.propExprAt(from, plain);
        if (!pc.x || pc.x.get() == &x || !pc.x->ok || pc.x->spanLines || !pc.x->calls.empty() || !pc.x->ranges.empty()
            || !pc.x->bare.empty() || pc.x->endPos != x.endPos)
            return false;
        // a chain read goes deeper than a variable: near the limit the reader says where it fails
        if (c.nesting + 8 + pc.x->nest > kNestLimit)
            return false;
        pc.ents.assign(std::max<std::size_t>(pc.x->names.size(), 1), nullptr);
        TSymbol** e = pc.ents.data();
        if (!c.bindChains(*pc.x) || !(c.bindNamesWithItems(*pc.x, e) || propsNowhereBound(*pc.x, e)))
            return false;
        for (std::size_t i = 0; i < pc.x->names.size(); ++i)
            if (!e[i] || (e[i] != &TGridCalc::unboundEntry && (e[i]->type != symVariable || e[i]->valtype == symItem)))
                return false;
        propCond = pc.x.get();
        propEnts = e;
        return true;
    }
    // computed as the reader's expression computes it, one deeper than the if
    [[gnu::noinline]] double propCondition()
    {
        const GscExpr& p = *std::exchange(propCond, nullptr);
        TSymbol** e = std::exchange(propEnts, nullptr);
        if (!p.names.empty()) {
            calcOwnContext(c);
            c.resolved = e[p.names.size() - 1];
        }
        c.memberBase = c.nesting + 1;
        GscValue v = c.evalNode(p, p.root, e, p.literals.data());
        c.lastNameRead(p, e);
        c.holdValue(p, p.root, e, std::move(v));
        return c.current.value;
    }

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

    void placeAfter(const Stmt& st)
    {
        if (!holdsRange(st.nextAt, st.nextLines)) // a range there is read once
            readerAt(st.nextAt, base + st.nextLines);
    }

    // a failing word read as the operand of a value (a for without its name is read as a for)
    static bool operatorLed(const Stmt& st, const GscToken& w)
    {
        return w.kind != GscToken::Name || (st.subFails && !wordIs(w, "for"));
    }

    static QString strayWordError(const GscToken& w)
    {
        return wordIs(w, "next") ? QStringLiteral("nextの位置が誤っている")
               : wordIs(w, "loop") ? QStringLiteral("loopの位置が誤っている")
                                   : QStringLiteral("elseの位置が誤っている");
    }

    // a statement run by the compiled body that only changes how the rest is read
    [[gnu::noinline]] Flow runFlow(const Stmt& st)
    {
        if (c.keywordStamp != stamp)
            return byReader(st);
        if (c.nesting + 1 > kNestLimit)
            tooDeep(st); // the reader's statement() fails before it reads the word
        if (st.flow == 2 && !c.inloop) {
            prologue(st); // outside a loop a continue fails where it stands, as the reader's does
            c.readerOnBody();
            c.error(QStringLiteral("continueがループの中にない"));
        }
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
        if (st.flow == 6) {
            c.readerOnBody();
            const GscToken& w = c.unit().tokenAt(st.at);
            if (operatorLed(st, w)) { // an operator leading it: read as an operand, one deeper
                if (c.nesting + 2 > kNestLimit)
                    c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
                c.error(QStringLiteral("式の構文エラー"));
            }
            if (st.subFails)
                c.error(QString::fromUtf8(st.subFails));
            c.error(strayWordError(w));
        }
        if (st.flow == 4 || st.flow == 5)
            c.line += st.spanLines; // the name read on its own line
        if (st.flow == 4) {
            const bool current = c.keywordStamp == stamp;
            makeLabel(st);
            if (current && body && body->labelsAlone) {
                stamp = c.keywordStamp;
                body->keywords = stamp;
            }
            return goOnAfterFlow(st);
        }
        if (st.flow == 5) {
            const TSymbol& e = labelOf(st);
            c.pos = int(e.value);
            c.line = e.top;
            c.getsymbol();
            // Keep the window responsive during long goto loops, without waiting for a message.
            c.pendingEvents(true);
            jumpSym = c.sympos;
            return Jump;
        }
        if (st.rangeAfter && st.flow == 1)
            readRangeAfter(st);
        if (st.flow == 2)
            c.contflag = true;
        c.exitflag = c.skip = true;
        if (st.rangeAfter && st.flow == 2)
            readRangeAfter(st);
        return Skipped;
    }

    // the range after an exit or continue, read as the word's statement reads it: one deeper
    void readRangeAfter(const Stmt& st)
    {
        Nest nest(c.nesting);
        c.pos = st.nextAt;
        c.line = base + st.nextLines;
        c.getsymbol();
    }

    // "label name" made as the reader makes it, on the line it stands at
    void makeLabel(const Stmt& st)
    {
        TSymbol* e = st.target.name.isEmpty() ? nullptr : c.addsym(symLabel, 0, st.target.name);
        if (!e)
            c.error(TGridCalc::l("label：%s は定義済です ", st.target.name));
        e->value = st.word;
        e->top = c.line; // a jump keeps the line count right
        e->object = const_cast<QChar*>(c.text.constData());
    }

    // the label "goto name" jumps to, looked up as the reader looks it up
    const TSymbol& labelOf(const Stmt& st) const
    {
        const TSymbol* e = c.getvar(st.target.name, symOperator);
        if (!e || e->type != symLabel || e->object != c.text.constData())
            c.error(QStringLiteral("未定義のラベル"));
        return *e;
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
    Flow runTop(const std::vector<Stmt>& top, std::size_t from = 0)
    {
        for (std::size_t i = from; i < top.size(); ++i) {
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

    // The script's own level: its statements compiled while they run as listed; wherever one
    // hands over, the reader reads on, and compiled running takes up again at the first
    // statement of the list the reader comes to with nothing pending.
    void runWhole(const std::vector<Stmt>& top, const QString* linePrefix, bool reading)
    {
        std::size_t i = 0;
        for (;; reading = false) {
            Flow f = reading ? Handed : Next;
            while (!reading && i < top.size()) {
                if (linePrefix)
                    c.prefix = *linePrefix;
                f = runStmt(top[i]);
                if (f == Next) {
                    ++i;
                    continue;
                }
                if (f == Jump) {
                    i = landAt(top);
                    if (i < top.size())
                        continue;
                    f = Handed;
                } else if (f == Skipped) {
                    f = skipOn(top, i);
                }
                break;
            }
            if (f != Handed)
                return; // at the text's end, the rest read skipping, or returned
            for (;;) {
                if (c.isend() || c.returning)
                    return;
                i = landAt(top);
                if (i < top.size())
                    break;
                if (linePrefix)
                    c.prefix = *linePrefix;
                if (skipAfterEnd(top) || skipAfterExit(top))
                    return;
                if (const Flow p = landedInPart(top, linePrefix); p != Next) {
                    if (p != Handed)
                        return;
                    continue;
                }
                c.statement();
            }
        }
    }

    // A goto landed in a part of a block if of the list, the if not running: the reader reads
    // the part's statements one by one as the list's own, then the if's closing word as a
    // statement of its own. Run so compiled; Next: the reader reads the statement it holds.
    [[gnu::noinline]] Flow landedInPart(const std::vector<Stmt>& top, const QString* linePrefix)
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.heldReader || c.keywordStamp != stamp
            || c.symtype == symRange || !landsHere() || c.unit().tokenAt(c.sympos).kind == GscToken::Slash)
            return Next;
        for (std::size_t i = 0; i < top.size(); ++i) {
            const Stmt& s = top[i];
            if (s.kind != Stmt::If || !s.block || s.nextAt < 0 || c.sympos < s.at || c.sympos >= s.nextAt)
                continue;
            for (const std::vector<Stmt>* part : {&s.thenPart, &s.elsePart}) {
                if (part == &s.elsePart && s.elseOneLine)
                    break;
                if (const std::size_t k = standingAt(*part); k < part->size())
                    return runLandedPart(top, i, *part, k, linePrefix);
            }
            return Next;
        }
        return Next;
    }

    Flow runLandedPart(const std::vector<Stmt>& top, std::size_t i, const std::vector<Stmt>& part, std::size_t k,
                       const QString* linePrefix)
    {
        for (const std::size_t first = k; k < part.size(); ++k) {
            const Stmt& s = part[k];
            if (closesPending(s, nullptr)) {
                if (k == first)
                    return Next;
                placeAfter(part[k - 1]);
                return Handed;
            }
            if (linePrefix)
                c.prefix = *linePrefix;
            const Flow r = runStmt(s);
            if (r == Next)
                continue;
            if (r == Skipped)
                return exitInPart(top, i, part, k);
            return r == Jump ? Handed : r;
        }
        // the if's "end" ends the script; its "else" fails
        placeAfter(part.back());
        closingWordRead();
        return Handed;
    }

    // an exit at part[k]: the rest of the part read skipping, then the if's "end" as a statement
    // of its own (a step, the symbol after it read one deeper), then the rest of the list
    Flow exitInPart(const std::vector<Stmt>& top, std::size_t i, const std::vector<Stmt>& part, std::size_t k)
    {
        const Stmt& last = part.back();
        const Stmt& s = top[i];
        const int n = int(c.text.size());
        const bool plain = c.skip && c.exitflag && !c.contflag && !c.returning && !c.ending && !c.heldReader
                           && c.keywordStamp == stamp && last.nextAt >= 0 && last.nextAt < n
                           && wordIs(c.unit().tokenAt(last.nextAt), "end")
                           && (s.nextAt >= n || (c.unit().tokenAt(s.nextAt).kind != GscToken::Hash
                                                 && c.unit().tokenAt(s.nextAt).kind != GscToken::BadNumber
                                                 && c.unit().tokenAt(s.nextAt).kind != GscToken::Slash
                                                 && !(c.unit().tokenAt(s.nextAt).type == stDelimiter
                                                      && c.unit().tokenAt(s.nextAt).sym == QLatin1String("$["))));
        if (!plain || !skipRest(part, k + 1, false)) {
            placeAfter(part[k]);
            return Handed;
        }
        readerAt(last.nextAt, base + last.nextLines);
        c.countStep();
        if (c.nesting + 1 > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        {
            Nest nest(c.nesting);
            c.getsymbol();
        }
        return skipRest(top, i + 1, false) ? Skipped : Handed;
    }

    // A file read by INPORT ended the run in a statement the reader read: the reader reads the
    // rest of the list skipping from the statement it stands at; read so here where that is
    // known (false: the reader reads it).
    [[gnu::noinline]] bool skipAfterEnd(const std::vector<Stmt>& top)
    {
        if (!c.ending || !c.skip || !c.exitflag || c.contflag || c.returning || c.keywordStamp != stamp
            || c.symtype == symRange)
            return false;
        return skipFromReader(top);
    }

    // An exit the reader met (ending a block a goto left pending, say): the rest of the list read
    // skipping from the statement it stands at, where that is known (false: the reader reads it).
    [[gnu::noinline]] bool skipAfterExit(const std::vector<Stmt>& top)
    {
        if (c.ending || c.heldReader || !c.skip || !c.exitflag || c.contflag || c.returning || c.keywordStamp != stamp
            || c.symtype == symRange)
            return false;
        return skipFromReader(top);
    }

    // the rest of the list read skipping from the statement the reader stands at, where that is
    // one of the list's own on the reader's line
    bool skipFromReader(const std::vector<Stmt>& top)
    {
        const auto it = body->landings.find(c.sympos);
        if (it == body->landings.end() || base + top[std::size_t(it->second)].lines != c.line)
            return false;
        return skipRest(top, std::size_t(it->second), false);
    }

    // the statement of the list the reader stands at, with nothing pending; past the end: none
    std::size_t landAt(const std::vector<Stmt>& top) const
    {
        // a range read ends on its "]": no statement of the list starts there
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp
            || c.symtype == symRange)
            return top.size();
        const auto it = body->landings.find(c.sympos);
        if (it == body->landings.end() || base + top[std::size_t(it->second)].lines != c.line)
            return top.size();
        return std::size_t(it->second);
    }

    // the list after a stray closing word of the body holding the statement the reader stands
    // at, with nothing pending (from: its place); null: none
    const std::vector<Stmt>* tailAt(std::size_t& from) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp
            || c.symtype == symRange)
            return nullptr;
        for (const Body::Tail& t : body->tails) {
            const auto it = t.landings.find(c.sympos);
            if (it != t.landings.end() && base + t.list[std::size_t(it->second)].lines == c.line) {
                from = std::size_t(it->second);
                return &t.list;
            }
        }
        return nullptr;
    }

    // the statement a goto landed on, among the body's own; past the end: none
    [[gnu::noinline]] std::size_t landing(const std::vector<Stmt>& top) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp)
            return top.size();
        return standingAt(top);
    }

    // Whether the statement, however it goes short of an error or a hand-over, reads nothing
    // of the body's text: kept with it, with the steps it may count and how deep a part of it
    // read skipping goes.
    static bool offText(const Stmt& st) { return st.offText >= 0 ? st.offText != 0 : offTextFirst(st); }
    [[gnu::noinline]] static bool offTextFirst(const Stmt& st)
    {
        const auto plain = [](const GscExpr* x) {
            return x && x->chains.empty() && x->ranges.empty() && !readsLists(*x);
        };
        bool ok = false;
        int steps = 0, nest = 0;
        switch (st.kind) {
        case Stmt::Assign:
        case Stmt::Expr:
            ok = st.lazy && plain(st.x);
            steps = 1;
            break;
        case Stmt::Return:
            ok = !st.bare && st.quick && plain(st.x);
            steps = 2;
            break;
        case Stmt::If: {
            ok = plain(st.x) && st.valueAfter.empty() && !st.endRange; // its end reads the range after it
            for (const std::vector<Stmt>* part : {&st.thenPart, &st.elsePart})
                for (const Stmt& s : *part) {
                    ok = offText(s) && ok;
                    steps += s.offSteps;
                }
            const PartSkip t = partSkip(st.thenPart), e = partSkip(st.elsePart);
            ok = ok && t.simple && e.simple && t.dot == SIZE_MAX && e.dot == SIZE_MAX;
            // an else-part is read skipping after the then-part has run: only as counted if
            // nothing in the then-part calls (a Sub named bare included), or it leaves the body
            // by a return
            if (ok && st.hasElse && callsIn(st.thenPart)
                && !(!st.thenPart.empty() && st.thenPart.back().kind == Stmt::Return))
                ok = false;
            steps += 1 + t.steps + e.steps;
            nest = std::max(t.nest, e.nest);
            break;
        }
        default: break;
        }
        st.offSteps = steps;
        st.offNest = nest;
        st.offText = ok ? 1 : 0;
        return ok;
    }

    static bool callsIn(const std::vector<Stmt>& list)
    {
        for (const Stmt& s : list)
            if ((s.x && !(s.x->calls.empty() && s.x->bare.empty())) || callsIn(s.thenPart) || callsIn(s.elsePart))
                return true;
        return false;
    }

    // the statement runs now without the reader on the body's text; an if's parts read
    // skipping stay within the step and nesting limits however it goes
    bool offTextNow(const Stmt& st) const
    {
        if (!offText(st))
            return false;
        return st.kind != Stmt::If
            || (c.steps + 4ll * st.offSteps + 4 <= c.steplimit && c.nesting + 1 + st.offNest <= kNestLimit);
    }

    // a statement whose names do not all bind, or too deep for its parse: the forms that fail
    // where the reader does, else the reader. Out of line: a Sub's call passes twice through
    // runStmt's frame.
    [[gnu::noinline]] Flow unboundRun(const Stmt& st, TSymbol** ents, int reach)
    {
        // the forms below read the body's text: a statement run off it has it taken up now
        c.readerOnBody();
        if (!fits(st, reach)) {
            deepAtOnce(st);
            plainTooDeep(st);
            leadElementDeep(st);
            if (st.kind == Stmt::If)
                deepCondition(st);
        }
        if (st.spanLines && fits(st, reach)) [[unlikely]] {
            leadCallNowhere(st);
            leadElementRefused(st, nullptr);
            leadElementListed(st);
            laterElementListed(st);
            argsDivideByZero(st);
        }
        if (const GscCall* cl = nullptr; fits(st, reach) && nameNoSub(st) && (cl = nameNowhere(st))) [[unlikely]]
            undefinedAlone(st, cl->name.name);
        if (fits(st, reach) && aloneNowhere(st)) [[unlikely]]
            undefinedAlone(st, st.x->names.front().name);
        if (!st.noneRest.empty() && fits(st, reach) && noneBelow(st)) [[unlikely]]
            return noneSplitRun(st);
        if (!st.nameValue.empty() && fits(st, reach) && nameNoSub(st)) [[unlikely]] {
            if (st.kind == Stmt::Return)
                return runStmt(st.nameValue.front());
            // a skipped return's value: the name alone, then its list's line on its own
            if (const Flow f = runStmt(st.nameValue.front()); f != Next)
                return f;
            return runStmt(st.nameRest.front());
        }
        if (st.kind == Stmt::If && fits(st, reach)) {
            PropCond pc;
            if (propConditionFor(st, pc))
                return runIf(st, ents);
        }
        // what the expression cannot bind (a grid's property, a call left to the chains)
        // goes through the forms the reader's statement tries; a value over line ends
        // the reader reads whole
        if (st.spanLines && fits(st, reach)) [[unlikely]] {
            propsBeforeNowhere(st);
            divisionBeforeBare(st, *st.x);
            if (!st.divBare.empty() && divBareRuns(st.divBare.front()))
                return runStmt(st.divBare.front());
            listWantedOverLines(st);
        }
        if (st.spanLines && !propsOverLines(st)) {
            c.readerOnBody();
            return noneOrReader(st);
        }
        if (st.kind == Stmt::Return)
            return hookedReturn(st, st.spanLines > 0);
        if (st.kind == Stmt::Expr)
            return hookedStatement(st, st.spanLines > 0);
        c.readerOnBody();
        return byReader(st);
    }
    // each call with its list first on a later line goes to a built-in or to a Sub taking
    // parameters, as the statement run in another's place was read (Stmt::subBelow)
    [[gnu::noinline]] bool subsBelowBound(const Stmt& st) const
    {
        for (const GscCall& cl : st.x->calls) {
            if (!cl.listBelow)
                continue;
            const TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
            if (!e || e->type != symFunction || (!e->text.isEmpty() && c.subDeclOf(*e)->params.size() <= 1))
                return false;
        }
        return true;
    }
    // a value read after a one-line if ends past the list on a later line, where the statement
    // read without it does not: the reader goes on from there
    [[gnu::noinline]] Flow subBelowFlow(const Stmt& st, const Stmt& run)
    {
        const Flow f = runStmt(run);
        if (f != Next || run.kind != Stmt::Expr || run.nextAt == st.nextAt)
            return f;
        placeAfter(run);
        return Handed;
    }
    Flow runStmt(const Stmt& st)
    {
        if (st.readerRuns) [[unlikely]] {
            c.readerOnBody();
            return byReader(st);
        }
        if (!st.subBelow.empty() && !c.skip && subsBelowBound(st.subBelow.front())) [[unlikely]]
            return subBelowFlow(st, st.subBelow.front());
        if (c.heldReader && !offTextNow(st))
            c.setHeldReader();
        if (st.kind == Stmt::Reader) {
            if (st.leadKind != Stmt::Reader) [[unlikely]] {
                readerLeadFails(st);
                readerLeadListed(st);
            }
            if (st.deepRun) [[unlikely]]
                deepRunFails(st);
            if (st.divAside && !st.flow && !c.skip) [[unlikely]] {
                divisionBeforeBare(st, *st.divAside);
                if (!st.divBare.empty() && divBareRuns(st.divBare.front()))
                    return runStmt(st.divBare.front());
            }
            if (st.formsReturn)
                return hookedReturn(st);
            return st.flow ? runFlow(st) : noneOrReader(st);
        }
        if (st.kind == Stmt::Loop)
            return loopStmt(st);
        if (st.kind == Stmt::Quiet) {
            if (st.nextAt < 0)
                return byReader(st);
            if (c.nesting + st.quietNest > kNestLimit)
                tooDeep(st); // at the statement, or a comment's empty operand one deeper
            prologue(st);
            c.pos = st.nextAt;
            c.line = base + st.nextLines;
            {
                // as deep as the reader reads the symbol after it (a range's corners go deeper)
                struct Deeper {
                    int& n;
                    int k;
                    ~Deeper() { n -= k; }
                } deeper{c.nesting, st.quietNest};
                c.nesting += st.quietNest;
                c.getsymbol();
            }
            return goOn(st);
        }
        if (st.kind == Stmt::Return && st.bare) {
            if (st.elseNext || st.emptyNext) [[unlikely]]
                return wordForValue(st);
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
        if (st.hooked)
            return st.kind == Stmt::Return ? hookedReturn(st) : hookedStatement(st);
        if (st.loneValue && !loneProperty(st)) {
            c.readerOnBody();
            return byReader(st);
        }
        if (st.rangeLed) [[unlikely]]
            return rangeLed(st);
        if (!st.cutPart.empty()) [[unlikely]]
            return divisionThenBare(st);
        if (st.operandBeforeRange && !plainNames(st)) [[unlikely]] {
            // a division read before such a name may fail first: the reader's
            if (!dividesAny(*st.x)) {
                if (const GscName* nm = nowhereBeforeRange(st))
                    undefinedAlone(st, nm->name);
                if (const TSymbol* fn = bareBeforeRange(st))
                    listWantedBeforeRange(st, *fn);
                listWantedOverLines(st, true);
            } else if (const GscName* nm = nowhereBeforeRange(st); nm && !divisionBefore(*st.x, *nm)) {
                undefinedAlone(st, nm->name);
            } else if (nm) {
                divisionsBeforeNowhere(st, *nm);
            }
            c.readerOnBody();
            return byReader(st);
        }
        if (st.divBeforeRange) [[unlikely]] {
            c.readerOnBody();
            return byReader(st);
        }
        if (st.notFails && st.kind == Stmt::Return) [[unlikely]]
            return notFailingReturn(st);
        GscEntryBuffer buf(st.x->names.size() + st.x->calls.size());
        TSymbol** ents = buf.data();
        // as deep as the reader goes: its value's expression inside the statement, a return's
        // inside the statement of its own
        const int reach = st.kind == Stmt::Return ? 2 : 1;
        if (st.thenAfter && !thenAfterFits(st)) [[unlikely]] {
            c.readerOnBody();
            return byReader(st);
        }
        if (!fits(st, reach) || !bind(st, ents)) {
            if (st.spanLines && fits(st, reach) && lateBeforeSubWanted(st, ents)) [[unlikely]]
                return lateNamesRun(st, ents);
            return unboundRun(st, ents, reach);
        }
        if (st.rangeAfter) [[unlikely]]
            return st.kind != Stmt::Return                        ? valueBeforeRange(st, ents)
                   : st.x->nodes[std::size_t(st.x->root)].readsEnd ? returnBeforeRange(st, ents)
                                                                    : returnClearedOperand(st, ents);
        if (st.spanLines && !argsOverLinesBound(st, ents) && !elementsOverLinesBound(st, ents)) [[unlikely]] {
            c.readerOnBody();
            leadCallUnbound(st, ents);
            leadCallNowhere(st);
            leadElementRefused(st, ents);
            laterElementListed(st);
            argsDivideByZero(st);
            c.readerOnBody();
            return byReader(st);
        }
        if (st.spanLines && !spanBound(st, ents) && !unboundOnLastLine(st, ents) && !bareOnLastLine(st, ents)
            && !callsBeforeUnbound(st, ents) && !bareThenNowhere(st, ents) && !bareAmongCalls(st, ents)) [[unlikely]] {
            c.readerOnBody();
            leadElementListed(st);
            laterElementListed(st);
            argsDivideByZero(st);
            leadArgsComment(st);
            if (st.kind == Stmt::Return || st.kind == Stmt::Expr
                || (st.kind == Stmt::Assign && st.bareSpan
                    && !readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1))))
                spanUnbound(st, ents);
            listWantedOverLines(st);
            bareBeforeNowhere(st, ents);
            if (bareThenLate(st, ents))
                return lateNamesRun(st, ents);
            c.readerOnBody();
            return byReader(st);
        }
        switch (st.kind) {
        case Stmt::Assign: return assign(st, ents);
        case Stmt::Return: {
            prologue(st);
            Nest nest(c.nesting);
            returnStep();
            Nest inner(c.nesting);
            c.line += st.spanLines - st.x->dotLines; // computed on its last line; chains cross their own
            // after a return the call keeps nothing the reader would read next, but its line
            GscValue v = compute(st, ents, st.stmtContext, st.quick, st.nextLines - st.lines - st.spanLines);
            c.leaveValue(*st.x, st.x->root, ents, std::move(v));
            c.retval = std::move(c.current); // the reader's current is not read again before the call ends
            c.returning = true;
            c.exitflag = c.skip = true;
            if (st.quick && !st.listsRead)
                return Returned;
            return Handed; // the reader reads what is left of the blocks around it, skipping
        }
        case Stmt::Expr: {
            prologue(st);
            Nest nest(c.nesting);
            c.line += st.spanLines - st.x->dotLines;
            GscValue v = compute(st, ents, st.stmtContext, st.lazy,
                                 st.notFails ? 0 : st.nextLines - st.lines - st.spanLines);
            c.leaveValue(*st.x, st.x->root, ents, std::move(v));
            if (st.notFails) [[unlikely]] { // cut where it fails, on its own line
                c.line = base + st.lines;
                c.error(QStringLiteral("式の構文エラー"));
            }
            return goOnAfterCompiled(st);
        }
        case Stmt::If:
            // a call whose arguments cross line ends found nowhere or as a variable fails on its
            // name's line: the reader's
            if (st.thenAfter && (!spanBound(st, ents) || !argsOverLinesBound(st, ents))) [[unlikely]] {
                conditionUnbound(st, ents);
                conditionDivUnbound(st, ents);
                cornersUnbound(st, ents);
                c.readerOnBody();
                return byReader(st);
            }
            return runIf(st, ents);
        default: return byReader(st);
        }
    }

    // The statement the reader stands at, as the reader's statement reads it: a step, one
    // deeper, then the compiled forms it tries first; false when none takes it (the step and
    // the nesting are as they were before).
    bool statementForms(bool spans = false)
    {
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        // a variable alone is taken by none of the forms: it is read at once (not where the
        // value goes on past its line's end)
        if ((!spans && loneName()) || c.compiledForms() || (spans && propsLed()))
            return true;
        --c.steps;
        return false;
    }

    // a statement run from its first symbol: by the forms the reader's statement tries, else
    // by the reader's statement
    [[gnu::noinline]] Flow hookedStatement(const Stmt& st, bool spans = false)
    {
        c.readerOnBody();
        if (SDEBUG == 4)
            return byReader(st);
        c.pos = st.from;
        c.line = base + st.fromLines;
        c.getsymbol();
        if (c.skip || !statementForms(spans))
            c.statement();
        return goOn(st);
    }

    // "return value": a step, one deeper, the value read as a statement of its own
    [[gnu::noinline]] Flow hookedReturn(const Stmt& st, bool spans = false)
    {
        c.readerOnBody();
        if (SDEBUG == 4)
            return byReader(st);
        // reading "return" itself: no compiled form takes a statement led by it
        c.line = base + st.lines;
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        c.symtype = symTransfer;
        c.retval.clear();
        c.current.clear();
        c.pos = st.retEnd;
        c.getsymbol();
        if (c.skip || !statementForms(spans)) {
            if (!c.skip && c.symtype == symRange && st.x && !st.x->ranges.empty())
                rangeValue(st);
            else
                c.statement();
        }
        c.retval = c.current;
        c.returning = true;
        c.exitflag = c.skip = true;
        return Handed; // the reader reads what is left of the blocks around it, skipping
    }

    // a value led by the range the reader holds, read as the reader's statement reads it once
    // no compiled form takes it
    void rangeValue(const Stmt& st)
    {
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (st.spanLines && heldOverLines(st, 0, base + st.lines))
            return;
        if (!c.compiledRangeFirst())
            c.expression();
    }

    // the value from the range held going on over line ends, its names all variables: computed
    // on its last line, where the reader computes it, the symbol after it read as the reader
    // reads it (lazy: not read, its lines counted on). False, nothing done, where it cannot be.
    bool heldOverLines(const Stmt& st, int extra, int line, bool lazy = false, int lazyLines = 0)
    {
        GscEntryBuffer buf(st.x->names.size() + st.x->calls.size());
        TSymbol** ents = buf.data();
        if (!fits(st, extra) || !bind(st, ents) || !spanBound(st, ents))
            return false;
        struct Given {
            const GscRange*& r;
            ~Given() { r = nullptr; }
        } given{c.rangeGiven};
        c.rangeGiven = &st.x->ranges[0];
        c.line = line + st.spanLines;
        GscValue v = compute(st, ents, false, lazy, lazyLines);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        return true;
    }

    // the name alone a value is: a grid's property, read as the chain of that name
    bool loneProperty(const Stmt& st) const
    {
        const GscLink& lk = st.x->chains[0].links[0];
        const TSymbol* e = c.getvarFolded(lk.name, lk.folded, -1);
        return c.gridProperty(e);
    }

    // "return SELF": a name alone on its line (or before a one-line if's else) read as the
    // reader reads a statement's first name, a variable's value or a grid's property, and the
    // symbol after it, which no operator is
    bool loneName() { return c.compiledLoneName(); }

    // A statement led by a range, the range held by the reader: counted and nested as the
    // reader's statement, the expression going on compiled from the range where it can.
    [[gnu::noinline]] Flow rangeLed(const Stmt& st)
    {
        if (SDEBUG == 4 || c.nesting + 1 > kNestLimit)
            return byReader(st);
        if (!holdsRange(st.at, st.lines)) {
            // not read yet (a body's first statement): read as byReader reads it
            c.pos = st.from;
            c.line = base + st.fromLines;
            c.getsymbol();
            if (!holdsRange(st.at, st.lines)) {
                c.statement();
                return goOn(st);
            }
        }
        if (st.rangeSpan || st.rangeAfter)
            return rangeHeldRest(st);
        if (st.spanLines) [[unlikely]] {
            c.countStep();
            Nest nest(c.nesting);
            const int line = base + st.lines;
            if (!heldOverLines(st, 0, line, st.lazy, base + st.nextLines - line - st.spanLines)) {
                if (!c.compiledRangeFirst())
                    c.expression();
                return goOn(st);
            }
            return goOnFrom(st, line + st.spanLines);
        }
        c.countStep();
        Nest nest(c.nesting);
        if (!c.compiledRangeFirst())
            c.expression();
        return goOn(st);
    }

    // rangeLed for the forms the reader's compiled forms do not read (corners over lines, a
    // range after it): the expression from the range held goes on from the body's own form,
    // the range given as read; the reader's line stands after the corners
    [[gnu::noinline]] Flow rangeHeldRest(const Stmt& st)
    {
        GscEntryBuffer buf(st.x->names.size() + st.x->calls.size());
        TSymbol** ents = buf.data();
        if (!fits(st, 1) || !bind(st, ents)) {
            c.countStep();
            Nest nest(c.nesting);
            if (!c.compiledRangeFirst())
                c.expression();
            return goOn(st);
        }
        const int line = base + st.lines + st.rangeSpan;
        c.countStep();
        Nest nest(c.nesting);
        struct Given {
            const GscRange*& r;
            ~Given() { r = nullptr; }
        } given{c.rangeGiven};
        c.rangeGiven = &st.x->ranges[0];
        const bool lazy = st.lazy || st.rangeAfter;
        GscValue v = compute(st, ents, false, lazy, st.lazy ? base + st.nextLines - line : 0);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        if (st.rangeAfter) {
            c.pos = st.x->endPos;
            c.line = line;
            {
                Nest inner(c.nesting);
                c.getsymbol();
            }
            return goOn(st);
        }
        return goOnFrom(st, line);
    }

    // after a value computed on its last line (line): the reader's if something made it stop,
    // the symbol it was spared read
    Flow goOnFrom(const Stmt& st, int line) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp) {
            c.readerOnBody();
            if (st.lazy) { // the reader goes on: it reads the symbol it was spared
                c.pos = st.x->endPos;
                c.line = line;
                c.getsymbol();
            }
            return Handed;
        }
        return Next;
    }

    // A list read skipping that holds ranges read as symbols: a value ended by a range and a
    // statement led by one are read one by one, each range read by the reader (skipping) as
    // the symbol ending the statement before it; the statements between as readSkipped reads
    // them. False, with nothing changed, where the reader is to read the list. led: an if's
    // part whose first statement's range the if reads, as the symbol after its "then" or "else".
    [[gnu::noinline]] bool skipRanges(const std::vector<Stmt>& list, std::size_t from, bool keepCurrent, bool led = false)
    {
        if (SDEBUG == 4 || !(c.skip || (eachSkipped && keepCurrent)) || from >= list.size())
            return false;
        RangePlan p;
        if (!planRanges(list, from, keepCurrent, 0, led, p))
            return false;
        if (!p.ranges || (p.stop == list.size() && c.steps + p.steps > c.steplimit) || c.nesting + p.nest > kNestLimit)
            return false;
        const TSymbol saved = keepCurrent ? c.current : TSymbol();
        const int line = c.line;
        // statementskip sets skipping for each statement it reads (an error leaves it set)
        const bool each = !c.skip;
        c.skip = true;
        if (led)
            readLedRange(list);
        runRanges(list, from, p, keepCurrent);
        if (keepCurrent)
            c.current = saved;
        if (each)
            c.skip = false;
        if (!rangeEnds(list.back()))
            c.line = line; // else the reader holds the range read, on its line
        return true;
    }

    // the list's last statement leaves the range after it read, as the symbol after it
    static bool rangeEnds(const Stmt& s) { return flowBeforeRange(s) || (s.rangeAfter && s.kind == Stmt::Expr); }

    // what reading a list of ranges skipping takes: its steps and nesting, and where it stops
    // (the step limit met at a statement's first step, or a word failing there)
    struct RangePlan {
        long long steps = 0;
        int nest = 0;
        std::size_t stop = SIZE_MAX;
        const char* fails = nullptr;
        bool ranges = false;
        // the limit met at the second step of the statement it stops at: a one-line if's word,
        // or the value after a return's range
        bool inside = false;
        // the limit met inside the loop it stops at: walked as the reader reads it
        bool walked = false;
        // the block if it stops at fails at its condition, too deep
        bool deepIf = false;
        // the limit met in the header or the body of the for holding ranges it stops at
        bool forInside = false;
        // the same for a while or do holding ranges: at its step or in its body
        bool loopInside = false;
        // the line the failing word stands on, below the body's first (-1: the statement's own)
        int failLine = -1;
    };

    // The list from `from` read skipping, before: the steps counted ahead of it; nested: an if's
    // part, the if reading its first symbol (a range too) after its "then" or "else". False
    // where the reader is to read it.
    bool planRanges(const std::vector<Stmt>& list, std::size_t from, bool keepCurrent, long long before0, bool nested,
                    RangePlan& plan, int depth = 0)
    {
        long long steps = 0;
        int nest = 0;
        bool ranges = false;
        // the step limit met at the first step of a statement: the reader reads up to it
        std::size_t stop = list.size();
        // a continue outside any loop or a failing Sub definition: read up to it, it fails
        const char* fails = nullptr;
        bool inside = false, walked = false, deepIf = false, forInside = false, loopInside = false;
        int failLine = -1;
        auto limitIn = [&](std::size_t i, long long before, long long own) {
            if (stop < list.size() || c.steps + before0 + before + own <= c.steplimit)
                return true;
            if (c.steps + before0 + before + 1 <= c.steplimit)
                return false; // met inside it
            stop = i;
            return true;
        };
        for (std::size_t i = from; i < list.size(); ++i) {
            if (stop < list.size())
                break; // the limit met at an earlier statement's step: nothing after it is read
            const Stmt& s = list[i];
            if (const char* why = failsSkipped(s)) {
                // its step first: the limit met there is the error
                limitIn(i, steps, 1);
                if (stop == list.size()) {
                    stop = i;
                    fails = why;
                }
                nest = std::max(nest, 4);
                ranges = true;
                break;
            }
            const bool flow = flowBeforeRange(s);
            if (flow || commentBeforeRange(s)) {
                // the range leads the statement after it; a one-line if's word may be the list's
                // last, its range then the statement after the list
                const bool last = i + 1 >= list.size();
                if (!(last ? flow && !nested : list[i + 1].rangeLed && list[i + 1].at == s.nextAt))
                    return false;
                if (!limitIn(i, steps, 1))
                    return false;
                ++steps;
                nest = std::max(nest, 4);
                ranges = true;
                continue;
            }
            if (loopBeforeRange(s)) {
                if (!(i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == s.nextAt))
                    return false;
                if (stop == list.size() && c.steps + before0 + steps + s.rangeLoopSteps > c.steplimit) {
                    // the limit met inside it: where the walk of it meets the limit
                    const PartSkip lp = rangeLoopSkip(s);
                    SkipWalk dry{lp, c.steps + before0 + steps, false};
                    if (walkLoop(dry, s, c.nesting + depth + 1) != 1)
                        return false;
                    stop = i;
                    walked = true;
                    ranges = true;
                    break;
                }
                steps += s.rangeLoopSteps;
                nest = std::max(nest, s.rangeLoopNest);
                ranges = true;
                continue;
            }
            if (forHoldsRanges(s)) {
                // its step and its parts', then its body's statements one deeper, the range after
                // its next read as the symbol after it: read whole within the limit, else the reader's
                if (s.rangeAfter && !(i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == s.nextAt))
                    return false;
                int headNest = 0;
                const long long head = forHeadSteps(s, headNest);
                RangePlan bp;
                if (!planLoopBody(s.thenPart, before0 + steps + head, bp, depth + 1)
                    || (bp.fails && !bodyFails(bp.fails)) || bp.deepIf)
                    return false;
                if (bp.fails || bp.stop < s.thenPart.size() || bp.inside || bp.walked
                    || c.steps + before0 + steps + head + bp.steps > c.steplimit) {
                    // the limit met at its step, in its header or in its body, or a statement
                    // there too deep: read up to it
                    for (std::size_t j = 0; j < s.head.size(); ++j)
                        if (s.head[j].skipSteps != 1 && !clearedHeadPart(s, j))
                            return false;
                    stop = i;
                    forInside = true;
                    fails = bp.fails;
                    nest = std::max(nest, 4 + std::max(headNest, bp.nest));
                    ranges = true;
                    break;
                }
                steps += head + bp.steps;
                nest = std::max(nest, loopNest(4 + headNest, bp));
                ranges = true;
                continue;
            }
            if (whileHoldsRanges(s) || doHoldsRanges(s)) {
                // its step, its condition read as an expression, then its body's statements one
                // deeper, each by statementskip: read whole within the limit, else the reader's
                RangePlan bp;
                if (!keepCurrent || !planLoopBody(s.thenPart, before0 + steps + 1, bp, depth + 1)
                    || (bp.fails && !bodyFails(bp.fails)) || bp.deepIf)
                    return false;
                nest = std::max(nest, loopNest(8 + condNest(s), bp));
                ranges = true;
                if (stop == list.size()
                    && (bp.fails || bp.stop < s.thenPart.size() || bp.inside || bp.walked
                        || c.steps + before0 + steps + 1 + bp.steps > c.steplimit)) {
                    // the limit met at its step or in its body, or a statement there too deep:
                    // read up to it
                    stop = i;
                    loopInside = true;
                    fails = bp.fails;
                    break;
                }
                steps += 1 + bp.steps;
                continue;
            }
            if (operandBeforeRange(s)) {
                // the word passed over, then its value read as a statement of its own, the range
                // below it read as the symbol ending the value's expression
                const GscSkip* k = rangeLedNext(list, i) ? operandSkipOf(s, list[i + 1].at) : nullptr;
                if (!k)
                    return false;
                nest = std::max(nest, 4 + k->nest);
                ranges = true;
                if (!limitIn(i, steps, 2)) {
                    stop = i; // met at its value's step, its first symbol read
                    inside = true;
                    break;
                }
                steps += 2;
                continue;
            }
            if (returnsRange(s)) {
                const GscSkip* k = returnSkipOf(s);
                if (!k || (s.rangeAfter && !rangeLedNext(list, i)))
                    return false;
                nest = std::max(nest, 4 + k->nest);
                ranges = true;
                if (!limitIn(i, steps, 2)) {
                    stop = i; // met at its value's step, the range read
                    inside = true;
                    break;
                }
                steps += 2;
                continue;
            }
            if (const bool operand = ifOperandBeforeRange(s); operand || ifReturnsRange(s)) {
                // the if, its return's word, then the value after the if: ended by the range that
                // leads the next statement, or led by the range it returns
                const Stmt& r = s.thenPart[0];
                const GscSkip* k = !operand                ? returnSkipOf(r)
                                   : rangeLedNext(list, i) ? operandSkipOf(r, list[i + 1].at)
                                                           : nullptr;
                if (!k || (!operand && r.rangeAfter && !rangeLedNext(list, i)))
                    return false;
                nest = std::max(nest, 1 + std::max(s.x->nest, 4 + k->nest)); // its condition as deep as its parse
                ranges = true;
                if (!limitIn(i, steps, 3)) {
                    stop = i; // met at its return's step or its value's
                    inside = true;
                    break;
                }
                steps += 3;
                continue;
            }
            if (ifBeforeRange(s)) {
                const Stmt& w = s.thenPart[0];
                if (c.nesting + depth + 1 + s.x->nest > kNestLimit && s.x->spanLines == 0 && !s.thenAfter) {
                    // its condition too deep (no lists: as deep as its parse): it fails at the if
                    // once its step is read, the limit met there first
                    limitIn(i, steps, 1);
                    if (stop == list.size()) {
                        stop = i;
                        fails = "エラー：式の入れ子が深すぎます";
                    }
                    nest = std::max(nest, 4);
                    ranges = true;
                    break;
                }
                nest = std::max(nest, 1 + std::max(s.x->nest, 4)); // its condition as deep as its parse
                ranges = true;
                if (w.flow == 2 && !c.inloop) {
                    // the word fails where it is read, the limit met at either step first
                    const bool both = limitIn(i, steps, 2);
                    if (!both || stop == list.size()) {
                        stop = i;
                        inside = true;
                        fails = both ? "continueがループの中にない" : nullptr;
                    }
                    break;
                }
                if (!(i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == w.nextAt))
                    return false;
                if (!limitIn(i, steps, 2)) {
                    stop = i; // met at its word's step, the condition read
                    inside = true;
                    break;
                }
                steps += 2;
                continue;
            }
            if (ifHoldsRanges(s)) {
                // a range after its end leads the statement after it
                if (s.endRange && !(i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == s.nextAt))
                    return false;
                if (!limitIn(i, steps, 1))
                    return false;
                if (stop < list.size())
                    continue; // the limit met before it, or at its own step
                if (c.nesting + depth + 1 + s.x->nest > kNestLimit && s.x->spanLines == 0) {
                    // its condition too deep (no lists: as deep as its parse): it fails at the if
                    stop = i;
                    fails = "エラー：式の入れ子が深すぎます";
                    deepIf = true;
                    nest = std::max(nest, 4);
                    ranges = true;
                    break;
                }
                // its parts as the statements of a list of their own, one deeper
                RangePlan tp, ep;
                if (!planRanges(s.thenPart, 0, true, before0 + steps + 1, true, tp, depth + 1))
                    return false;
                const bool inThen = tp.stop < s.thenPart.size();
                if (!inThen && !planRanges(s.elsePart, 0, true, before0 + steps + 1 + tp.steps, true, ep, depth + 1))
                    return false;
                // its condition read by its statement's own expression, as deep as its parse
                nest = std::max(nest, 1 + std::max({s.x->nest, tp.nest, ep.nest}));
                ranges = true;
                if (inThen || ep.stop < s.elsePart.size()) {
                    stop = i;
                    fails = inThen ? tp.fails : ep.fails;
                    break;
                }
                steps += 1 + tp.steps + ep.steps;
                continue;
            }
            if (s.rangeValue) {
                // an assignment ended by a range: one step, the range leading the statement after it
                const GscSkip* k = assignRangeSkip(s);
                if (!k || !(i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == s.nextAt))
                    return false;
                if (!limitIn(i, steps, 1))
                    return false;
                ranges = true;
                if (stop == i)
                    break; // the limit met at its step: nothing of it is read
                ++steps;
                nest = std::max(nest, 4 + k->nest); // its name read as object() reads it
                continue;
            }
            if (s.rangeLed || (s.rangeAfter && s.kind == Stmt::Expr)) {
                if (s.rangeLed
                    && (i == from ? !nested && !holdsRange(s.at, s.lines)
                                  : !(list[i - 1].rangeAfter || list[i - 1].rangeValue || list[i - 1].endRange
                                      || ifBeforeRange(list[i - 1])
                                      || ifOperandBeforeRange(list[i - 1])
                                      || (ifReturnsRange(list[i - 1]) && list[i - 1].thenPart[0].rangeAfter))))
                    return false; // its range read by a statement not read here
                const GscSkip* k = rangeSkipOf(s);
                if (!k) {
                    // a range of a wrong count in the rest fails once the statement's step is read
                    int line = -1;
                    const char* why = stop == list.size() ? restCountFails(s, c.nesting + depth + 1, line) : nullptr;
                    if (!why || !limitIn(i, steps, 1))
                        return false;
                    ranges = true;
                    nest = std::max(nest, 4);
                    if (stop == list.size()) {
                        stop = i;
                        fails = why;
                        failLine = line;
                    }
                    break;
                }
                // a one-line if's part may end with it, its range then the statement after the list
                if (s.rangeAfter
                    && !(i + 1 < list.size() ? list[i + 1].rangeLed && list[i + 1].at == s.nextAt : !nested))
                    return false;
                if (!limitIn(i, steps, 1))
                    return false;
                if (stop == i) {
                    ranges = true;
                    break; // the limit met at its step: nothing after its range is read
                }
                // ranges in the rest read their corners deeper than its parse: near the limit, the reader's
                const int rangeMargin = k->rangeDepth > 0 && rangedDeepLine(s, *k, -1) == -1 ? 8 * (k->rangeDepth + 1) : 0;
                if (rangeMargin && c.nesting + depth + 1 + k->nest + rangeMargin > kNestLimit)
                    return false;
                // a rest over line ends too deep fails on its deep group's own line
                if (s.rangeLed && k->spanLines > 0 && c.nesting + depth + 1 + k->nest > kNestLimit) {
                    failLine = k->rangeDepth > 0 ? rangedDeepLine(s, *k, c.nesting + depth + 1) : deepGroupLine(s, *k, c.nesting + depth + 1);
                    if (failLine < 0)
                        return false;
                    stop = i;
                    fails = "エラー：式の入れ子が深すぎます";
                    nest = std::max(nest, 4);
                    ranges = true;
                    break;
                }
                if (s.rangeLed && !k->lists && stop == list.size() && c.nesting + depth + 1 + k->nest > kNestLimit) {
                    // the rest too deep (no lists: its parse is as deep as the reader reads): it fails once
                    // the statement's step is read
                    stop = i;
                    fails = "エラー：式の入れ子が深すぎます";
                    nest = std::max(nest, 4);
                    ranges = true;
                    break;
                }
                if (!s.rangeLed && c.unit().tokenAt(s.at).kind != GscToken::Name && !k->lists && k->rangeDepth == 0
                    && k->lines == 0 && k->spanLines == 0 && stop == list.size()
                    && c.nesting + depth + 1 + k->nest > kNestLimit) {
                    // a value led by no name, on its line and too deep: it fails at its own step,
                    // its range never read
                    stop = i;
                    fails = "エラー：式の入れ子が深すぎます";
                    nest = std::max(nest, 4);
                    ranges = true;
                    break;
                }
                ++steps;
                // led by the range, or by no name (which object() would read): the value is read by
                // the statement's own expression, no deeper than its parse
                const bool plain = s.rangeLed || c.unit().tokenAt(s.at).kind != GscToken::Name;
                nest = std::max(nest, (plain ? 1 : 4) + k->nest + rangeMargin);
                ranges = true;
                continue;
            }
            if (s.skipSteps < 0 || s.skipLabel || s.skipDot || (!keepCurrent && !heldKnown(s, 0))
                || (s.readsRanges && (LOGLEVEL & DM_CALC)))
                return false;
            if ((s.skipInLoop && !c.inloop) || s.skipFails)
                return false; // a continue outside any loop or a failing Sub definition fails here
            if (!limitIn(i, steps, s.skipSteps))
                return false;
            if (stop == i)
                break; // the limit met at its first step: nothing of it is read
            steps += s.skipSteps;
            nest = std::max(nest, s.skipNest);
        }
        plan.steps = steps;
        plan.nest = nest;
        plan.stop = stop;
        plan.fails = fails;
        plan.ranges = ranges;
        plan.inside = inside;
        plan.walked = walked;
        plan.deepIf = deepIf;
        plan.forInside = forInside;
        plan.loopInside = loopInside;
        plan.failLine = failLine;
        return true;
    }

    // A statement led by a range, its rest over line ends holding groups alone (no list, range,
    // or comment): the line of the symbol after the "(" whose group passes the nesting limit,
    // the statement read from `at` deep; -1 where another reading may go deeper.
    // The same with ranges in the rest, their corners read a level deeper than the operand's
    // expression, as its parse reads them: the line of the symbol after the "(" or "$[" that
    // passes the limit, the statement read from `at` deep (at -1: -2 where the corners stand
    // as parsed). A range right after "(", "$[" or ",", read before the expression it stands
    // in is entered, has its corners as deep as that expression. -1 where the reader reads
    // them otherwise: groups in the leading range; a count failing first; "$[]" failing its
    // type; a comment; the log kept.
    [[gnu::noinline]] int rangedDeepLine(const Stmt& s, const GscSkip& k, int at)
    {
        if (k.lists || k.rangeDepth == 0 || !s.rangeLed || (LOGLEVEL & DM_CALC))
            return -1;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        auto isSym = [](const GscToken& t, const char* w) {
            return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(w);
        };
        int p = s.at, lines = 0;
        while (p < k.endPos && !isSym(u.tokenAt(p), "$[")) {
            if (u.tokenAt(p).end <= p)
                return -1;
            lines += u.tokenAt(p).kind == GscToken::LineEnd;
            p = gscode::readOnAfter(u, u.tokenAt(p));
        }
        if (p >= k.endPos)
            return -1;
        // the leading range: its corners hold no group or range
        for (p = gscode::readOnAfter(u, u.tokenAt(p)); p < k.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Slash || t.kind == GscToken::Hash || isSym(t, "(") || isSym(t, "$["))
                return -1;
            lines += t.kind == GscToken::LineEnd;
            p = gscode::readOnAfter(u, t);
            if (isSym(t, "]"))
                break;
        }
        int level = at + 1, failAt = -1;
        bool afterOpen = false;
        std::vector<int> corners; // the corners read so far in each range open
        // each "(" or "$[" open: 'g' a group, 'r' a range a level deeper, 's' a range read right
        // after "(", "$[" or ",", its corners as deep as the expression it was read for
        std::vector<char> opens;
        for (; p < k.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Slash || t.kind == GscToken::Hash)
                return -1;
            const int next = gscode::readOnAfter(u, t);
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                p = next;
                continue;
            }
            const bool range = isSym(t, "$["), group = isSym(t, "(");
            const bool level0 = range && afterOpen;
            if (at >= 0 && failAt < 0 && (range || group) && !level0 && level + 1 > kNestLimit) {
                failAt = p;
                int q = next;
                bool rangeLast = range;
                for (;;) {
                    while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q) {
                        ++lines;
                        q = gscode::readOnAfter(u, u.tokenAt(q));
                    }
                    // a range read as the symbol after it: its first corner is the expression too deep
                    if (q >= n || !isSym(u.tokenAt(q), "$["))
                        break;
                    rangeLast = true;
                    q = gscode::readOnAfter(u, u.tokenAt(q));
                }
                if (rangeLast && q < n && isSym(u.tokenAt(q), "]"))
                    return -1;
                break;
            }
            if (range) {
                level += !level0;
                corners.push_back(1);
                opens.push_back(level0 ? 's' : 'r');
            } else if (group) {
                ++level;
                opens.push_back('g');
            } else if (isSym(t, ",") && !corners.empty()) {
                if (opens.empty() || opens.back() == 'g')
                    return -1;
                ++corners.back();
            } else if (isSym(t, "]")) {
                if (corners.empty() || (corners.back() != 2 && corners.back() != 4) || afterOpen)
                    return -1;
                if (opens.empty() || opens.back() == 'g')
                    return -1;
                corners.pop_back();
                level -= opens.back() != 's';
                opens.pop_back();
            } else if (isSym(t, ")")) {
                if (opens.empty() || opens.back() != 'g')
                    return -1;
                opens.pop_back();
                --level;
            }
            afterOpen = range || group || isSym(t, ",");
            p = next;
        }
        if (at < 0)
            return -2;
        return failAt < 0 ? -1 : s.lines + lines;
    }

    int deepGroupLine(const Stmt& s, const GscSkip& k, int at)
    {
        if (k.lists || k.rangeDepth != 0)
            return -1;
        GscUnit& u = c.unit();
        auto isSym = [](const GscToken& t, const char* w) { return t.type == stDelimiter && t.sym == QLatin1String(w); };
        // the leading range's corners hold no group; the deepest group of the rest sets where
        // the parse's nesting starts
        int groups = 0, deepest = 0;
        bool inRange = true;
        for (int p = s.at; p < k.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Slash || (p != s.at && isSym(t, "$[")))
                return -1;
            if (isSym(t, "("))
                deepest = std::max(deepest, ++groups);
            else if (isSym(t, ")"))
                --groups;
            else if (isSym(t, "]") && inRange)
                inRange = false;
            if (inRange && deepest > 0)
                return -1;
            p = gscode::readOnAfter(u, t);
        }
        if (deepest == 0)
            return -1;
        const int base0 = at + k.nest - deepest;
        int lines = 0;
        groups = 0;
        for (int p = s.at; p < k.endPos;) {
            const GscToken& t = u.tokenAt(p);
            p = gscode::readOnAfter(u, t);
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (isSym(t, "(")) {
                if (base0 + ++groups > kNestLimit) {
                    while (p < k.endPos && u.tokenAt(p).kind == GscToken::LineEnd) {
                        ++lines;
                        p = gscode::readOnAfter(u, u.tokenAt(p));
                    }
                    return s.lines + lines;
                }
            } else if (isSym(t, ")")) {
                --groups;
            }
        }
        return -1;
    }

    // the list read skipping as planRanges found it, raising the limit or the failing word where
    // it stops
    // the reader reads on from at, lines below the body's first line: the symbol there
    void symbolAt(int at, int lines)
    {
        c.readerOnBody();
        c.pos = at;
        c.line = base + lines;
        c.getsymbol();
    }

    void runRanges(const std::vector<Stmt>& list, std::size_t from, const RangePlan& p, bool keepCurrent)
    {
        const std::size_t stop = std::min(p.stop, list.size());
        for (std::size_t i = from; i < stop; ++i) {
            const Stmt& s = list[i];
            if (flowBeforeRange(s)) {
                // the word read skipping, and the range after it as the word's symbol after
                ++c.steps;
                Nest stmt(c.nesting);
                symbolAt(s.nextAt, s.nextLines);
                continue;
            }
            if (ifBeforeRange(s)) {
                // the if and its word read skipping, the range after the word as its symbol
                // after, which leaves nothing of the condition held
                const Stmt& w = s.thenPart[0];
                c.steps += 2;
                c.ownContext();
                c.resolved = nullptr;
                Nest stmt(c.nesting), word(c.nesting);
                symbolAt(w.nextAt, w.nextLines);
                continue;
            }
            if (ifHoldsRanges(s)) {
                runRangeIf(s);
                continue;
            }
            if (commentBeforeRange(s)) {
                // the empty operand, the range after it read as the symbol after it, inside
                // the statement's expression
                ++c.steps;
                Nest stmt(c.nesting), expr(c.nesting);
                symbolAt(s.nextAt, s.nextLines);
                continue;
            }
            if (loopBeforeRange(s)) {
                // read skipped up to its closing word, which starts it without a continue; the
                // range after the word as its symbol after
                c.steps += s.rangeLoopSteps;
                if (s.rangeLoopNames) {
                    c.ownContext();
                    c.resolved = nullptr;
                }
                c.contflag = false;
                Nest stmt(c.nesting);
                symbolAt(s.nextAt, s.nextLines);
                continue;
            }
            if (forHoldsRanges(s)) {
                int headNest = 0;
                c.steps += forHeadSteps(s, headNest);
                forRangesBody(s);
                continue;
            }
            if (whileHoldsRanges(s) || doHoldsRanges(s)) {
                ++c.steps;
                whileDoRangesBody(s);
                continue;
            }
            if (s.rangeValue) {
                // its name read skipping, then its value, the range after it read as the symbol
                // ending the value's expression
                const GscSkip& k = *s.rangeSkip;
                ++c.steps;
                c.ownContext();
                c.resolved = nullptr;
                applySkipped(k, 0);
                Nest stmt(c.nesting), expr(c.nesting);
                symbolAt(s.rangeValue->endPos, s.lines);
                continue;
            }
            if (ifOperandBeforeRange(s)) {
                // the if and its return's word read skipping, the return passing over its word
                // alone; its value is read after the if as a statement of its own
                const Stmt& r = s.thenPart[0];
                c.steps += 2;
                c.ownContext();
                c.resolved = nullptr;
                {
                    Nest stmt(c.nesting), word(c.nesting);
                    symbolAt(r.retEnd, r.lines);
                }
                ++c.steps;
                if (r.rangeNames) {
                    c.ownContext();
                    c.resolved = nullptr;
                }
                applySkipped(*r.rangeSkip, 0);
                Nest stmt(c.nesting), expr(c.nesting);
                symbolAt(r.x->endPos, r.lines);
                continue;
            }
            if (operandBeforeRange(s)) {
                const GscSkip& k = *s.rangeSkip;
                c.steps += 2;
                if (s.rangeNames) {
                    c.ownContext();
                    c.resolved = nullptr;
                }
                applySkipped(k, 0); // the value a statement after the word's, no deeper
                Nest stmt(c.nesting), expr(c.nesting);
                symbolAt(s.x->endPos, s.lines);
                continue;
            }
            const bool onLine = ifReturnsRange(s);
            const Stmt& r = onLine ? s.thenPart[0] : s; // the return
            const bool returned = onLine || returnsRange(s);
            if (onLine) {
                // the if and its return's word read skipping, the range as the word's symbol
                // after; the if ends there, its value read as the statement after it
                c.steps += 2;
                c.ownContext();
                c.resolved = nullptr;
                Nest stmt(c.nesting), word(c.nesting);
                symbolAt(r.retEnd, r.lines);
            } else if (returned) {
                // the word read skipping, the range after it as its symbol after
                ++c.steps;
                Nest stmt(c.nesting);
                symbolAt(s.retEnd, s.lines);
            } else if (!(s.rangeLed || (s.rangeAfter && s.kind == Stmt::Expr))) {
                c.steps += s.skipSteps;
                if (s.skipNames) {
                    c.ownContext();
                    c.resolved = nullptr;
                }
                if (s.skipLoop)
                    c.contflag = false; // a loop read starts without one
                int signs = 0;
                if (!keepCurrent && !heldBack(s, signs))
                    negate(signs);
                continue;
            }
            const GscSkip& k = *r.rangeSkip;
            ++c.steps;
            if (r.rangeNames) {
                c.ownContext();
                c.resolved = nullptr;
            }
            if (s.rangeLed || returned)
                c.current = c.symvalue; // the range, read as the expression's first operand
            if (k.rangeDepth > 0) [[unlikely]]
                rangedHeld(k, 1); // ranges in the rest, only after a range leading it
            else
                applySkipped(k, s.rangeLed || returned ? 1 : 0);
            if (r.rangeAfter) {
                // the next range, read as the symbol ending this statement's expression (a
                // return's value on an if's line: read after the if, as a statement of its own)
                Nest stmt(c.nesting), expr(c.nesting);
                symbolAt(r.x->endPos, r.lines + r.rangeSpan);
            }
        }
        if (stop < list.size() && p.forInside) {
            rangeForLimit(list[stop]);
            return;
        }
        if (stop < list.size() && p.loopInside) {
            rangeLoopLimit(list[stop]);
            return;
        }
        if (stop < list.size() && p.inside) {
            limitInside(list[stop], p.fails);
            return;
        }
        if (stop < list.size() && p.walked) {
            const PartSkip lp = rangeLoopSkip(list[stop]);
            SkipWalk live{lp, c.steps, true};
            walkLoop(live, list[stop], c.nesting + 1); // raises the limit
            return;
        }
        if (stop < list.size()) {
            if (ifHoldsRanges(list[stop]) && !p.deepIf && (p.fails || c.steps + 1 <= c.steplimit)) {
                runRangeIf(list[stop]); // the limit met, or a word failing, inside one of its parts
                return;
            }
            // a statement led by a range starts on the line the reader holds the range at
            ++c.steps;
            c.readerOnBody();
            if (!list[stop].rangeLed)
                c.line = base + wordLine(list[stop]);
            if (p.failLine >= 0)
                c.line = base + p.failLine;
            c.error(p.fails ? QString::fromUtf8(p.fails) : QStringLiteral("エラー：実行ステップ数の上限を超えました"));
        }
    }

    // what a value's skipped reading leaves held, from its step `from` on
    void applySkipped(const GscSkip& k, std::size_t from)
    {
        for (std::size_t j = from; j < k.steps.size(); ++j) {
            const GscSkipStep& ks = k.steps[j];
            if (ks.kind == GscSkipStep::Load) {
                c.current = skippedLiteral(k.literals[std::size_t(ks.lit)]);
            } else if (ks.kind == GscSkipStep::Negate) {
                c.current.value *= -1;
            } else {
                c.current.clear();
                c.current.type = symVariant;
            }
        }
    }

    // A for holding ranges read skipping, the limit met at its step, at a part of its header
    // (each on its line) or in its body: read as runRanges reads it, up to the limit
    void rangeForLimit(const Stmt& s)
    {
        const auto limit = [this](int line) {
            c.steps = c.steplimit + 1;
            c.readerOnBody();
            c.line = base + line;
            c.error(QStringLiteral("エラー：実行ステップ数の上限を超えました"));
        };
        if (c.steps + 1 > c.steplimit)
            return limit(s.lines);
        ++c.steps;
        for (const Stmt& h : s.head) {
            if (c.steps + 1 > c.steplimit)
                return limit(h.lines);
            ++c.steps;
        }
        forRangesBody(s); // raises the limit
    }

    // A for holding ranges read skipping, its header's steps counted: its variable's name read,
    // the body's range as the symbol after the header's last part, the body, a range after it
    void forRangesBody(const Stmt& s)
    {
        c.ownContext(); // its variable's name read
        c.resolved = nullptr;
        c.contflag = false;
        Nest stmt(c.nesting);
        if (s.bodyRange) {
            // the header's last part read as a statement, the range as the symbol after it
            Nest part(c.nesting), expr(c.nesting);
            symbolAt(s.bodyAt, s.bodyLines);
        }
        runLoopBody(s.thenPart);
        c.contflag = false;
        if (s.rangeAfter)
            symbolAt(s.nextAt, s.nextLines);
    }

    // A while or do holding ranges read skipping, its step counted: its top condition's names,
    // the body's range as the symbol after its word or its condition, the body, its bottom
    // condition's names
    void whileDoRangesBody(const Stmt& s)
    {
        const int top = s.loopKind == 1 ? 0 : s.topIx;
        if (top >= 0 && conditionNames(s.head[std::size_t(top)])) {
            c.ownContext();
            c.resolved = nullptr;
        }
        c.contflag = false;
        Nest stmt(c.nesting);
        if (s.bodyRange && s.loopKind == 2 && s.topIx < 0) {
            symbolAt(s.bodyAt, s.bodyLines); // a bare do: the range as the symbol after its word
        } else if (s.bodyRange) {
            Nest expr(c.nesting); // the range as the symbol ending the condition's expression
            symbolAt(s.bodyAt, s.bodyLines);
        }
        runLoopBody(s.thenPart);
        if (s.loopKind == 2 && s.bottomIx >= 0 && conditionNames(s.head[std::size_t(s.bottomIx)])) {
            c.ownContext();
            c.resolved = nullptr;
        }
    }

    // A while or do holding ranges read skipping, the limit met at its step or in its body, or a
    // statement there too deep: read as runRanges reads it, up to there
    [[gnu::noinline]] void rangeLoopLimit(const Stmt& s)
    {
        if (c.steps + 1 > c.steplimit) {
            c.steps = c.steplimit + 1;
            c.readerOnBody();
            c.line = base + s.lines;
            c.error(QStringLiteral("エラー：実行ステップ数の上限を超えました"));
            return;
        }
        ++c.steps;
        whileDoRangesBody(s); // raises the limit
    }

    // how deep a loop holding ranges read skipping goes: its own reading (its header or
    // condition, the range after it one deeper still), and its body's statements one deeper
    // than the loop, as deep as they go in their list
    static int loopNest(int own, const RangePlan& bp) { return std::max({own, 8, 1 + bp.nest}); }

    static bool nestFails(const char* why) { return std::strcmp(why, "エラー：式の入れ子が深すぎます") == 0; }
    // a loop's body failing read skipping where its statements stand: too deep, or a range's
    // count or type wrong
    static bool bodyFails(const char* why)
    {
        return nestFails(why) || std::strcmp(why, "エラー：引数の個数が合いません") == 0
            || std::strcmp(why, "エラー：型が合いません") == 0;
    }

    // A loop's body read skipping as the reader reads it, inside a loop: a continue there is
    // no failure
    bool planLoopBody(const std::vector<Stmt>& body, long long before0, RangePlan& bp, int depth)
    {
        const bool inloop = std::exchange(c.inloop, true);
        const bool ok = planRanges(body, 0, true, before0, true, bp, depth);
        c.inloop = inloop;
        return ok;
    }
    [[gnu::noinline]] void runLoopBody(const std::vector<Stmt>& body)
    {
        const bool inloop = std::exchange(c.inloop, true);
        RangePlan bp;
        planRanges(body, 0, true, 0, true, bp);
        runRanges(body, 0, bp, true); // a failure leaves it set, as the reader's loop does
        c.inloop = inloop;
    }

    // the step limit met at the second step of a one-line if before a range (its word's, on its
    // line) or of a return led by one (its value's, on the line the reader holds the range at);
    // fails: the if's continue, outside any loop, failing at its word
    void limitInside(const Stmt& s, const char* fails)
    {
        ++c.steps;
        if (ifReturnsRange(s) || ifOperandBeforeRange(s)) {
            // the if's step; the return's word next, and if that is read, its range
            const Stmt& ret = s.thenPart[0];
            c.ownContext();
            c.resolved = nullptr;
            c.readerOnBody();
            c.line = base + ret.lines;
            if (c.steps < c.steplimit) {
                ++c.steps;
                Nest stmt(c.nesting), word(c.nesting);
                c.pos = ret.retEnd;
                c.getsymbol();
            }
        } else if (ifBeforeRange(s)) {
            c.ownContext();
            c.resolved = nullptr;
            c.readerOnBody();
            c.line = base + s.thenPart[0].lines;
        } else {
            Nest stmt(c.nesting);
            symbolAt(s.retEnd, s.lines); // the range, corners and all
        }
        ++c.steps;
        c.error(fails ? QString::fromUtf8(fails) : QStringLiteral("エラー：実行ステップ数の上限を超えました"));
    }

    // A block if read skipping whose parts hold ranges: its step, its condition read skipping
    // (no call made), then each part's statements one deeper; it puts back the value it found.
    // Each part is planned again here, from the steps counted so far.
    void runRangeIf(const Stmt& s)
    {
        ++c.steps;
        c.ownContext();
        c.resolved = nullptr;
        Nest stmt(c.nesting);
        const TSymbol held = c.current;
        for (const std::vector<Stmt>* part : {&s.thenPart, &s.elsePart}) {
            RangePlan p;
            if (part->empty())
                continue;
            planRanges(*part, 0, true, 0, true, p);
            readLedRange(*part);
            runRanges(*part, 0, p, true);
            if (p.stop < part->size())
                return; // it raised the limit or the failing word
        }
        if (s.endRange)
            symbolAt(s.nextAt, s.nextLines); // read by its end, before the value held is put back
        c.current = held;
    }

    // an if's part led by a range: the if reads that range, skipping, as the symbol after its
    // "then" or "else", where its statement's nesting stands
    void readLedRange(const std::vector<Stmt>& part)
    {
        if (!part[0].rangeLed)
            return;
        symbolAt(part[0].at, part[0].lines);
    }

    // the line of a statement's first word: an if whose "then" stands on a later line holds
    // the then's line as its own
    int wordLine(const Stmt& s) const
    {
        return s.thenAfter ? s.fromLines + lineEndsIn(s.from, s.at) : s.lines;
    }

    // a block if read skipping with ranges among its parts' statements
    static bool ifHoldsRanges(const Stmt& s)
    {
        return s.kind == Stmt::If && s.block && s.skipSteps < 0 && !s.noThen && !s.elseOneLine && !s.rangeAfter
            && s.valueAfter.empty() && !s.elseValue && s.x && s.x->ranges.empty() && s.x->chains.empty()
            && !readsLists(*s.x) && !s.thenPart.empty();
    }

    // a loop before a range read skipping, for the walk: the names it reads, the continue it forgets
    static PartSkip rangeLoopSkip(const Stmt& s)
    {
        PartSkip p;
        p.steps = s.rangeLoopSteps;
        p.names = s.rangeLoopNames;
        p.loops = true;
        return p;
    }

    // a comment with a range first on a line after it
    static bool commentBeforeRange(const Stmt& s) { return s.kind == Stmt::Quiet && s.rangeAfter; }

    // a for read skipping with a range after its next, its body holding ranges read skipping
    // (no walk of it as a whole is known)
    static bool forHoldsRanges(const Stmt& s)
    {
        if (!(s.kind == Stmt::Loop && s.own && s.loopKind == 0 && (s.rangeAfter ? s.rangeLoopSteps < 0 : forRangesOnly(s))
              && !s.thenPart.empty() && !s.openEnd && s.nextAt >= 0))
            return false;
        for (std::size_t i = 0; i < s.head.size(); ++i) {
            const Stmt& h = s.head[i];
            if (h.listFails || h.skipFails || (h.skipSteps < 0 && !clearedHeadPart(s, i)))
                return false;
        }
        return true;
    }
    // a body led by a range on a later line: the header's last part, its last operand cleared,
    // read skipping as a statement of one step whose symbol after it is that range
    static bool clearedHeadPart(const Stmt& s, std::size_t i)
    {
        if (!s.bodyRange || s.loopKind != 0 || i + 1 != s.head.size() || i == 0)
            return false;
        const Stmt& h = s.head[i];
        return h.kind == Stmt::Expr && h.skipSteps < 0 && plainCondition(h) && s.thenPart[0].rangeLed;
    }
    // a for with nothing after its next but a statement of its own, which its body's ranges
    // alone keep from a skipped reading as a whole; its header reads no range
    static bool forRangesOnly(const Stmt& s)
    {
        if (s.skipSteps >= 0 || s.skipLoop)
            return false;
        for (const Stmt& h : s.head)
            if (h.x && !h.x->ranges.empty())
                return false;
        return true;
    }

    // a while read skipping, its body holding ranges read skipping, nothing after its wend but a
    // statement of its own; its condition plain names and literals
    static bool whileHoldsRanges(const Stmt& s)
    {
        // (a body led by a range: the condition, its last operand cleared, ends at that range)
        const bool led = s.bodyRange && s.condRange;
        if (!(s.kind == Stmt::Loop && s.own && s.loopKind == 1 && !s.rangeAfter && (led || (!s.condRange && !s.bodyRange))
              && !s.openEnd && s.skipSteps < 0 && !s.skipLoop && s.nextAt >= 0 && !s.thenPart.empty() && s.head.size() == 1))
            return false;
        return plainCondition(s.head[0]) && (!led || s.thenPart[0].rangeLed);
    }
    static bool plainCondition(const Stmt& h)
    {
        return h.x && !h.listFails && !h.skipFails && h.x->ranges.empty() && h.x->chains.empty() && h.x->calls.empty()
            && h.x->spanLines == 0 && !readsLists(*h.x);
    }
    static bool conditionNames(const Stmt& h) { return !h.x->names.empty() || !h.x->bare.empty(); }
    // a do read skipping, the same way: its body read by statement(), a condition at its top
    // read before the body and one after its loop read after it
    static bool doHoldsRanges(const Stmt& s)
    {
        // (a body led by a range: read as the symbol after the word, or ending the top condition,
        // its last operand cleared)
        if (!(s.kind == Stmt::Loop && s.own && s.loopKind == 2 && !s.rangeAfter && !s.condRange && !s.openEnd
              && s.skipSteps < 0 && !s.skipLoop && s.nextAt >= 0 && !s.thenPart.empty() && s.head.size() <= 2))
            return false;
        if (s.bodyRange && !s.thenPart[0].rangeLed)
            return false;
        for (const Stmt& h : s.head)
            if (!plainCondition(h))
                return false;
        return true;
    }
    static int condNest(const Stmt& s)
    {
        int k = 0;
        for (const Stmt& h : s.head)
            k = std::max(k, h.x->nest);
        return k;
    }

    // the steps reading a for's header skipping takes: its own and its parts', each a statement
    static long long forHeadSteps(const Stmt& s, int& nest)
    {
        long long steps = 1;
        for (std::size_t i = 0; i < s.head.size(); ++i) {
            const Stmt& h = s.head[i];
            if (clearedHeadPart(s, i)) {
                ++steps;
                nest = std::max(nest, 2 + h.x->nest + 2);
                continue;
            }
            steps += h.skipSteps;
            nest = std::max(nest, h.skipNest);
        }
        return steps;
    }

    // a for or while read skipping with a range after its closing word
    static bool loopBeforeRange(const Stmt& s)
    {
        return s.kind == Stmt::Loop && s.rangeAfter && s.rangeLoopSteps >= 0;
    }

    // "return $[…]" read skipping: the word, the range after it as its symbol after, then the
    // value led by that range read as a statement of its own (a range after the value read as
    // the symbol ending it, leading the statement after)
    static bool returnsRange(const Stmt& s)
    {
        return s.kind == Stmt::Return && s.hooked && !s.bare && s.x && !s.x->ranges.empty();
    }

    // "return m" with a range first on a later line, read skipping (so is "return m / 0 + g":
    // nothing is computed, so the division before the name changes nothing of the reading)
    static bool operandBeforeRange(const Stmt& s)
    {
        return s.kind == Stmt::Return && (s.operandBeforeRange || !s.cutPart.empty()) && s.rangeAfter && !s.hooked
            && !s.bare && s.x && s.x->ranges.empty() && s.x->spanLines == 0;
    }

    // "if cond then return m" on its line, a range first on a later one, read skipping
    static bool ifOperandBeforeRange(const Stmt& s)
    {
        return s.kind == Stmt::If && !s.block && !s.hasElse && !s.noThen && !s.elseValue && !s.valueNested
            && s.valueAfter.size() == 1 && s.thenPart.size() == 1 && operandBeforeRange(s.thenPart[0]) && s.x
            && s.x->ranges.empty() && s.x->chains.empty() && !readsLists(*s.x);
    }

    // its value read skipping as a value statement ended by the range at rangeAt
    const GscSkip* operandSkipOf(const Stmt& s, int rangeAt)
    {
        Stmt v;
        v.kind = Stmt::Expr;
        v.rangeAfter = true;
        v.at = s.retEnd;
        v.lines = s.lines;
        v.x = s.x;
        v.nextAt = rangeAt;
        v.rangeSkip = s.rangeSkip;
        const GscSkip* k = rangeSkipOf(v);
        s.rangeSkip = v.rangeSkip;
        s.rangeNames = v.rangeNames;
        return k;
    }

    // the statement after list[i] is led by the range ending list[i]'s value, read with it
    static bool rangeLedNext(const std::vector<Stmt>& list, std::size_t i)
    {
        return i + 1 < list.size() && list[i + 1].rangeLed && list[i + 1].at == list[i].nextAt;
    }

    // the value of a "return $[…]" read as a statement led by its range
    const GscSkip* returnSkipOf(const Stmt& s)
    {
        bool names = false;
        const GscSkip* k = valueRangeSkip(s, s.retEnd, s.x, true, names);
        s.rangeNames = names;
        return k;
    }

    // the value of an assignment ended by a range, read skipping as a value statement ended
    // by one is
    const GscSkip* assignRangeSkip(const Stmt& s)
    {
        bool names = false;
        return valueRangeSkip(s, s.rangeValueAt, s.rangeValue, false, names);
    }

    // s's value x from at read skipping as a value statement led by its range (led) or ended
    // by one; the reading kept in s
    const GscSkip* valueRangeSkip(const Stmt& s, int at, GscExpr* x, bool led, bool& names)
    {
        Stmt v;
        v.kind = Stmt::Expr;
        v.rangeLed = led;
        v.rangeAfter = !led || s.rangeAfter;
        v.at = at;
        v.lines = s.lines;
        v.x = x;
        v.nextAt = s.nextAt;
        v.rangeSkip = s.rangeSkip;
        const GscSkip* k = rangeSkipOf(v);
        s.rangeSkip = v.rangeSkip;
        names = v.rangeNames;
        return k;
    }

    // a word read skipping that fails all the same, at its step: a continue outside any loop
    // (a range after it is never read), a Sub definition whose name or header fails
    const char* failsSkipped(const Stmt& s) const
    {
        if (s.kind != Stmt::Reader)
            return nullptr;
        if (s.flow == 2 && !c.inloop)
            return "continueがループの中にない";
        return s.flow || s.failLines > 0 ? nullptr : s.subFails;
    }

    // exit, continue or end with a range after it: read skipping, a step and the range
    static bool flowBeforeRange(const Stmt& s)
    {
        return s.kind == Stmt::Reader && s.rangeAfter && (s.flow == 1 || s.flow == 2 || s.flow == 3);
    }

    // "if cond then continue" (or exit) on its line, a range after the word: read skipping, the
    // if's step, its condition read skipping (no call made), the word's step and the range
    static bool ifBeforeRange(const Stmt& s)
    {
        return s.kind == Stmt::If && !s.block && !s.hasElse && !s.noThen && s.valueAfter.empty()
            && s.thenPart.size() == 1 && flowBeforeRange(s.thenPart[0]) && s.x && s.x->ranges.empty()
            && s.x->chains.empty() && !readsLists(*s.x);
    }

    // "if cond then return $[…] …" on its line, read skipping: as ifBeforeRange, the return's
    // value (led by its range) read after the if as a statement of its own
    static bool ifReturnsRange(const Stmt& s)
    {
        return s.kind == Stmt::If && !s.block && !s.hasElse && !s.noThen && !s.elseValue && !s.valueNested
            && s.valueAfter.size() == 1 && s.valueAfter[0].rangeLed && s.thenPart.size() == 1
            && returnsRange(s.thenPart[0]) && s.x && s.x->ranges.empty() && s.x->chains.empty() && !readsLists(*s.x);
    }

    // s read skipping, led by a range or ended by one: its value read from the text with a
    // range leading it put as the literal 0, cut at a range ending it; the symbol after it
    // reading nothing but that range. Null where it reads otherwise.
    const GscSkip* rangeSkipOf(const Stmt& s)
    {
        if (s.rangeSkip && s.rangeSkip->keywords == c.keywordStamp)
            return s.rangeSkip->ok ? s.rangeSkip.get() : nullptr;
        auto k = std::make_shared<GscSkip>();
        k->keywords = c.keywordStamp;
        s.rangeSkip = k;
        c.readerOnBody();
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        if (!s.x || s.at < 0 || s.at >= n || s.x->endPos > n)
            return nullptr;
        auto rangeAt = [&](int p) {
            return p < n && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("$[");
        };
        int nx = s.x->endPos;
        while (nx < n && u.tokenAt(nx).kind == GscToken::LineEnd)
            nx = u.tokenAt(nx).end;
        const bool after = rangeAt(nx);
        if (after != s.rangeAfter || (after && nx != s.nextAt))
            return nullptr;
        if (nx < n && !after) {
            const GscToken& t = u.tokenAt(nx);
            if (t.kind == GscToken::Hash || t.kind == GscToken::BadNumber)
                return nullptr; // reading it reads on, or fails (a comment only skips its line)
        }
        QString text = after ? c.text.left(nx) : c.text;
        int close = s.at, open = s.at;
        if (s.rangeLed) {
            // the "$[" itself, after the blanks its symbol is read past
            open = int(c.text.indexOf(QLatin1String("$["), s.at));
            if (!rangeAt(s.at) || open < 0 || open + 2 != u.tokenAt(s.at).end || (open > 0 && !c.text.at(open - 1).isSpace()))
                return nullptr;
            int depth = 0;
            close = -1;
            for (int p = s.at, i = 0; p < n && i < 4096; ++i) {
                const GscToken& t = u.tokenAt(p);
                if (t.end <= p)
                    return nullptr;
                if (rangeAt(p))
                    ++depth;
                else if (t.type == stDelimiter && t.sym == QLatin1String("]") && --depth == 0) {
                    close = t.end;
                    break;
                }
                p = t.end;
            }
            if (close < 0 || close > s.x->endPos)
                return nullptr;
            text.replace(open, close - open, QStringLiteral("0").leftJustified(close - open));
        }
        GscUnit cut(text);
        GscSkip r;
        bool read = gscParseSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r);
        if (!read && s.rangeLed && s.kind == Stmt::Expr)
            read = rangedRest(cut, s, r, s.rangeAfter && s.rangeSpan > 0 ? close : s.at);
        if (!read && s.rangeLed && s.rangeCorners)
            read = rangedRestOverLines(cut, s, r) || rangedRestBelow(cut, s, r, s.spanLines);
        // the rest over line ends, as the value's compiled form reads it
        if (!read && s.rangeLed && s.x->spanLines > 0 && !after)
            read = gscParseSpanSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r) && r.spanLines == s.x->spanLines;
        if (s.rangeLed && r.endPos == open + 1)
            r.endPos = close; // the range alone
        if (!read || r.endPos != s.x->endPos)
            return nullptr;
        if (s.rangeLed
            && (r.steps.empty() || r.steps[0].kind != GscSkipStep::Load || r.steps[0].lit < 0
                || r.literals[std::size_t(r.steps[0].lit)].type != symInteger
                || r.literals[std::size_t(r.steps[0].lit)].value != 0))
            return nullptr;
        bool names = false;
        for (int p = close; p < r.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return nullptr;
            names = names || (t.kind == GscToken::Name && TGridCalc::keywordOf(&c, t) == 0);
            p = t.end;
        }
        const uint64_t stampNow = k->keywords;
        *k = std::move(r);
        k->keywords = stampNow;
        s.rangeNames = names;
        return k.get();
    }

    // A statement led by a range read skipping whose rest holds a range of a wrong count, the
    // rest no deeper than the limit allows at level n: the error that range raises once its
    // corners are read, and the line its "]" stands on (null: not such a statement)
    [[gnu::noinline]] const char* restCountFails(const Stmt& s, int n, int& line)
    {
        if (!s.rangeLed || s.rangeAfter || !(s.kind == Stmt::Expr || s.rangeCorners) || !s.x || (LOGLEVEL & DM_CALC))
            return nullptr;
        c.readerOnBody();
        GscUnit& u = c.unit();
        const int size = int(c.text.size());
        if (s.at < 0 || s.at >= size || s.x->endPos > size)
            return nullptr;
        auto isSym = [](const GscToken& t, const char* w) {
            return t.kind != GscToken::String && t.type == stDelimiter && t.sym == QLatin1String(w);
        };
        const int open = int(c.text.indexOf(QLatin1String("$["), s.at));
        if (!isSym(u.tokenAt(s.at), "$[") || open < 0 || open + 2 != u.tokenAt(s.at).end
            || (open > 0 && !c.text.at(open - 1).isSpace()))
            return nullptr;
        // the leading range's close, and the line ends before it
        int close = -1, lines = 0;
        for (int p = s.at, depth = 0, i = 0; p < size && i < 4096; ++i) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return nullptr;
            lines += t.kind == GscToken::LineEnd;
            if (isSym(t, "$["))
                ++depth;
            else if (isSym(t, "]") && --depth == 0) {
                close = t.end;
                break;
            }
            p = t.end;
        }
        if (close < 0 || close > s.x->endPos)
            return nullptr;
        QString text = c.text;
        text.replace(open, close - open, QStringLiteral("0").leftJustified(close - open));
        GscUnit cut(text);
        GscSkip r;
        std::vector<int> closeLines;
        bool read = gscParseRangedSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r);
        if (!read) { // its corners over line ends
            r = GscSkip();
            read = gscParseRestCornersFailSkipExpr(cut, s.at, &TGridCalc::keywordOf, &c, r, closeLines);
        }
        if (!read) { // the rest going on below, the failing range on the first line
            r = GscSkip();
            read = gscParseRestCountFailsAbove(cut, s.at, &TGridCalc::keywordOf, &c, r);
        }
        if (!read)
            return nullptr;
        if (r.endPos != s.x->endPos || r.lists || r.openLines >= 0 || n + r.nest + 8 * (r.rangeDepth + 1) > kNestLimit)
            return nullptr;
        const char* why = rangeFails(r);
        if (!why)
            return nullptr;
        // the failing range's "]": the closes counted in the order the ranges close
        std::size_t failAt = 0;
        for (const GscSkipStep& ks : r.steps) {
            if (ks.kind != GscSkipStep::RangeClose)
                continue;
            if (ks.lit != 2 && ks.lit != 4)
                break;
            ++failAt;
        }
        std::size_t closes = 0;
        for (int p = close; p < r.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Hash || t.kind == GscToken::Slash)
                return nullptr;
            lines += t.kind == GscToken::LineEnd;
            if (isSym(t, "]") && closes++ == failAt) {
                line = s.lines + lines;
                return why;
            }
            p = t.end;
        }
        return nullptr;
    }

    // a return's word read: its value is a statement of its own, its step counted
    void returnStep()
    {
        c.symtype = symTransfer;
        c.retval.clear();
        c.current.clear();
        c.countStep();
    }

    // A statement entered as the reader enters it: its step, one level deeper, and a return's
    // word read with its value one level deeper still, both held while in scope.
    struct Entered {
        Nest nest;
        std::optional<Nest> inner;
        Entered(SubRun& r, const Stmt& st, bool returned) : nest((r.prologue(st), r.c.nesting))
        {
            if (returned) {
                r.returnStep();
                inner.emplace(r.c.nesting);
            }
        }
    };

    // the value computed and left as the reader leaves it, then the range after it read, one
    // deeper, as the symbol that ends the expression (which drops what the value held)
    void valueThenRange(const Stmt& st, TSymbol** ents)
    {
        GscValue v = compute(st, ents, st.stmtContext, true, 0);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        c.pos = st.x->endPos;
        c.line = base + st.lines;
        Nest deeper(c.nesting);
        c.getsymbol();
    }

    // A value read as a statement, the range after it read by the reader as the symbol that
    // ends the expression: one deeper, where the reader's expression reads it. The range's
    // reading drops the value (as the reader's does); the statement led by it goes on from it.
    [[gnu::noinline]] Flow valueBeforeRange(const Stmt& st, TSymbol** ents)
    {
        prologue(st);
        Nest nest(c.nesting);
        valueThenRange(st, ents);
        return goOn(st);
    }

    // a name found as anything but a plain variable (a Sub's or a built-in's, called or failing
    // once the range after it is read, a property) leaves the statement to the reader
    bool plainNames(const Stmt& st) const
    {
        for (GscName& nm : st.x->names) {
            const TSymbol* e = c.bindName(nm);
            if (!e || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem)
                return false;
        }
        return true;
    }

    // "return m + nope" with a range first on a later line: the first name found nowhere, every
    // name before it a plain variable, fails where it is read, the range never read
    const GscName* nowhereBeforeRange(const Stmt& st) const
    {
        if (st.kind != Stmt::Return || !fits(st, 2) || TGridCalc::readsFileHere(*st.x))
            return nullptr;
        for (GscName& nm : st.x->names) {
            const TSymbol* e = c.bindName(nm);
            if (!e)
                return c.getvarFolded(nm.name, nm.folded, -1) ? nullptr : &nm;
            if (e->type != symVariable || e->valtype == symCellInfo || e->valtype == symStrings
                || e->valtype == symItem)
                return nullptr;
        }
        return nullptr;
    }

    // "return g" with a range first on a later line, g a Sub or a built-in taking parameters;
    // or "g" alone, a skipped one-line if's return value read after the if
    const TSymbol* bareBeforeRange(const Stmt& st) const
    {
        GscExpr& x = *st.x;
        const bool ret = st.kind == Stmt::Return;
        if (!(ret || st.kind == Stmt::Expr) || !fits(st, ret ? 2 : 1) || x.names.size() != 1 || x.bare.empty() || x.root < 0
            || TGridCalc::readsFileHere(x))
            return nullptr;
        const GscNode& m = x.nodes[std::size_t(x.root)];
        if (m.op != GscNode::Var || m.ref != 0 || !m.readsEnd || c.bindName(x.names[0]))
            return nullptr;
        const GscName& nm = x.names[0];
        const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
        if (!e || e->type != symFunction || !c.namedBareWithoutList(x, 0))
            return nullptr;
        return e;
    }

    // "return n\r\n& LEN", "y = n\r\n+ h": a value over line ends reading, after plain variables
    // alone, a built-in or a Sub wanting its list named bare: nothing read before it can fail, so
    // the call fails for want of its "(" at the symbol after its name, on that symbol's line.
    // onLine: "return m + bump + nope" on its line, a range first on a later one, the name not
    // its last operand (the range would be that symbol)
    static bool isWordOperator(const GscToken& t)
    {
        for (const char* w : {"and", "or", "not", "xor"})
            if (t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    [[gnu::noinline]] void listWantedOverLines(const Stmt& st, bool onLine = false)
    {
        // an assignment's value read with names told apart, or with calls (as bareThenLate's)
        const bool ret = st.kind == Stmt::Return, assignCalls = st.kind == Stmt::Assign && !st.bareSpan && !onLine,
                   assign = st.kind == Stmt::Assign && (st.bareSpan || (assignCalls && st.x && !st.x->calls.empty()));
        if (!(ret || st.kind == Stmt::Expr || assign) || (onLine ? !ret || st.spanLines : !st.spanLines)
            || !fits(st, ret ? 2 : 1))
            return;
        if (assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        GscExpr& x = *st.x;
        if (x.names.empty() || x.bare.size() != x.names.size() || !x.chains.empty() || !x.ranges.empty()
            || TGridCalc::readsFileHere(x) || (!x.calls.empty() && onLine))
            return;
        c.readerOnBody();
        GscUnit& u = c.unit();
        // a variable alone before a group below, read again after it ("c\r\n(nope) / p(-c, 2)"):
        // two statements, the reader's steps there its own
        {
            std::vector<QString> seen;
            bool twice = false, groupBelow = false;
            for (int p = valueFrom(st); p < x.endPos;) {
                const GscToken& t = u.tokenAt(p);
                if (t.end <= p)
                    return;
                if (t.kind == GscToken::Name && !isWordOperator(t)) {
                    twice = twice || std::find(seen.begin(), seen.end(), t.folded) != seen.end();
                    seen.push_back(t.folded);
                    int q = t.end;
                    if (q < x.endPos && u.tokenAt(q).kind == GscToken::LineEnd) {
                        while (q < x.endPos && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
                            q = u.tokenAt(q).end;
                        groupBelow = groupBelow || (q < x.endPos && u.tokenAt(q).sym == QLatin1String("("));
                    }
                }
                p = t.end;
            }
            if (twice && groupBelow)
                return;
        }
        int lines = 0;
        // Subs called by their bare names and calls with lists before it, in turn (calls:
        // past the names); a call's list read on its name's line, holding no call
        std::vector<std::size_t> called;
        std::size_t nextCall = 0;
        int listEnd = -1;
        for (int p = valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            // inside a call's list: what callBeforeListWanted let stand there is computed with it
            if (p < listEnd && (listDivision(u, t) || (t.kind == GscToken::Name && !c.getvarFolded(t.sym, t.folded, -1)))) {
                p = t.end;
                continue;
            }
            if (t.kind == GscToken::Slash || (t.type == stOperator && t.sym == QLatin1String("\\")))
                return; // a division or a comment: read on their own
            if (p >= listEnd)
                listEnd = -1;
            if (t.kind == GscToken::LineEnd) {
                if (listEnd >= 0)
                    return;
                ++lines;
            } else if (t.kind == GscToken::Name && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('(')) {
                if (listEnd >= 0 || nextCall >= x.calls.size())
                    return;
                if (!callBeforeListWanted(x, nextCall, t)) {
                    // calls among its arguments, each on its line too: made as it is, its list
                    // passed over (they come before it in x.calls, all inside that list)
                    const int k = callListedAt(x, t);
                    std::vector<std::size_t> none;
                    if (k <= int(nextCall) || !callBeforeListWanted(x, std::size_t(k), t, -1, &none)
                        || (!none.empty() && !noneFailsInList(x, none)))
                        return;
                    for (std::size_t i = nextCall; i < std::size_t(k); ++i)
                        if (x.calls[i].end <= t.end)
                            return;
                    nextCall = std::size_t(k) + 1;
                    called.push_back(x.names.size() + std::size_t(k));
                    p = x.calls[std::size_t(k)].end;
                    continue;
                }
                listEnd = x.calls[nextCall].end;
                called.push_back(x.names.size() + nextCall++);
            } else if (t.kind == GscToken::Name) {
                if (t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0)
                    return;
                // a name that is none of the value's names is a call whose list stands below
                // it: the reader makes it before anything after it can fail
                if (!isWordOperator(t) && std::none_of(x.names.begin(), x.names.end(),
                                                       [&](const GscName& nm) { return nm.folded == t.folded; }))
                    return;
                for (std::size_t i = 0; i < x.names.size(); ++i) {
                    if (x.names[i].folded != t.folded)
                        continue;
                    const TSymbol* e = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
                    if (!e) {
                        // found nowhere before any call: it fails on its own line, the
                        // variables read before it unable to fail. Beside calls, a list below
                        // a name may read it first: the reader's. After calls it fails there
                        // once they are made, where none of them can declare it
                        if (onLine || c.listAfterBare(x, i))
                            return;
                        if (!called.empty())
                            callsThenNowhere(st, called, lines, i, t.sym);
                        if (assignCalls || !called.empty())
                            return;
                        failAtOnce(st, lines, t.sym);
                    }
                    if (e->type == symFunction) {
                        if (!c.namedBareWithoutList(x, i)) {
                            if (onLine || listEnd >= 0 || e->text.isEmpty() || !bareCallable(x, i))
                                return;
                            called.push_back(i);
                            break;
                        }
                        if (listEnd >= 0 || nextCall != x.calls.size())
                            return; // a call after it, or this one inside a list
                        const bool corners = onLine && gscode::readOnAfter(u, t) >= x.endPos && !plainRangeAfter(t.end);
                        if (corners && (!called.empty() || !callRangeAfter(t.end)))
                            return;
                        if (!called.empty())
                            callsThenListWanted(st, called, lines, t.end, e);
                        prologue(st);
                        Nest nest(c.nesting);
                        if (ret) {
                            returnStep();
                            Nest inner(c.nesting);
                            c.line = base + st.lines + lines;
                            rangeAfterName(t.end, *e, corners);
                        }
                        c.line = base + st.lines + lines;
                        c.noListAfter(t.end, *e);
                    }
                    // a grid's property is read as the chain of its name, which cannot fail
                    if (e->type != symVariable || (onLine && c.gridProps.contains(e))
                        || (!c.gridProps.contains(e)
                            && ((e->valtype & symArray) || e->valtype == symCellInfo || e->valtype == symStrings
                                || e->valtype == symItem || e->valtype == symRange)))
                        return;
                    break;
                }
            } else if (t.kind != GscToken::Other && t.kind != GscToken::Number && t.kind != GscToken::String) {
                return;
            }
            p = gscode::readOnAfter(u, t);
        }
    }

    // "return m + bump\r\n$[1, 2]": the symbol read after the name is the range below, its
    // corners on its line holding no group, list or Sub, well inside the nesting limit: reading
    // it calls nothing and nests no deeper than the reader would
    bool plainRangeAfter(int from) const
    {
        if (c.nesting + 8 > kNestLimit)
            return false;
        GscUnit& u = c.unit();
        const int n = int(u.text.size());
        int p = from;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n || u.tokenAt(p).type != stDelimiter || u.tokenAt(p).sym != QLatin1String("$["))
            return false;
        for (p = u.tokenAt(p).end; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::LineEnd || t.kind == GscToken::Slash)
                return false;
            if (t.type == stDelimiter && t.sym == QLatin1String("]"))
                return true;
            if (t.kind == GscToken::Name) {
                if (TGridCalc::keywordOf(&c, t) != 0)
                    return false;
                const TSymbol* e = c.getvarFolded(t.sym, t.folded, -1);
                if (e && e->type != symVariable)
                    return false;
            } else if (t.kind != GscToken::Number && t.kind != GscToken::String
                       && !(t.kind == GscToken::Other
                            && (t.sym == QLatin1String(",") || t.sym == QLatin1String("+") || t.sym == QLatin1String("-")
                                || t.sym == QLatin1String("&")))) {
                return false;
            }
            p = t.end;
        }
        return false;
    }

    // the same with calls and groups in its corners: they are read, and the calls made, by the
    // reader's own reading of the symbol after the name, at the nesting it reads the range at
    [[gnu::noinline]] bool callRangeAfter(int from) const
    {
        GscUnit& u = c.unit();
        const int n = int(u.text.size());
        int p = from;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p >= n || u.tokenAt(p).type != stDelimiter || u.tokenAt(p).sym != QLatin1String("$["))
            return false;
        int open = 0;
        for (p = u.tokenAt(p).end; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::LineEnd || t.kind == GscToken::Slash)
                return false;
            const bool delimiter = t.kind != GscToken::String && t.type == stDelimiter;
            if (delimiter && t.sym == QLatin1String("]"))
                return open == 0;
            if (t.kind == GscToken::Name) {
                if (TGridCalc::keywordOf(&c, t) != 0)
                    return false;
            } else if (delimiter && (t.sym == QLatin1String("(") || t.sym == QLatin1String(")"))) {
                open += t.sym == QLatin1String("(") ? 1 : -1;
                if (open < 0)
                    return false;
            } else if (t.kind != GscToken::Number && t.kind != GscToken::String
                       && !(t.kind == GscToken::Other
                            && (t.sym == QLatin1String(",") || t.sym == QLatin1String("+") || t.sym == QLatin1String("-")
                                || t.sym == QLatin1String("&") || t.sym == QLatin1String("*")))) {
                return false;
            }
            p = t.end;
        }
        return false;
    }
    // the name's Sub or built-in failing for want of its "(" at the range after it; corners with
    // calls read one deeper, inside the expression the reader reads the symbol in
    [[noreturn, gnu::noinline]] void rangeAfterName(int nameEnd, const TSymbol& fn, bool corners)
    {
        if (corners) {
            Nest deeper(c.nesting);
            c.noListAfter(nameEnd, fn);
        }
        c.noListAfter(nameEnd, fn);
    }

    // a Sub named bare, called so: its list on no later line, and with global Subs naming none
    // of the value's names (it may change a variable read after it)
    bool bareCallable(GscExpr& x, std::size_t i)
    {
        GscUnit& u = c.unit();
        int p = x.bare[i].end;
        while (p < x.endPos && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
            p = u.tokenAt(p).end;
        if (p < u.text.size() && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("("))
            return false;
        if (!c.globaldef)
            return true;
        std::vector<TSymbol*> ents(x.names.size());
        for (std::size_t k = 0; k < x.names.size(); ++k) {
            TSymbol* e = c.getvarFolded(x.names[k].name, x.names[k].folded, -1);
            if (!e)
                return false;
            ents[k] = e;
        }
        std::vector<const TSymbol*> seen;
        return !subMayTouch(*ents[i], x, ents.data(), x.names.size() - 1, seen);
    }

    // the call of x whose list opens right after the name at t: the one of that name ending at
    // the list's ")", which stands on the name's line; -1 where there is none
    int callListedAt(const GscExpr& x, const GscToken& t) const
    {
        GscUnit& u = c.unit();
        int open = 0;
        for (int p = t.end; p < u.text.size();) {
            const GscToken& a = u.tokenAt(p);
            if (a.end <= p || a.kind == GscToken::LineEnd)
                return -1;
            const bool delimiter = a.kind == GscToken::Other && a.type == stDelimiter;
            if (delimiter && a.sym == QLatin1String("(")) {
                ++open;
            } else if (delimiter && a.sym == QLatin1String(")") && --open <= 0) {
                for (std::size_t k = 0; k < x.calls.size(); ++k)
                    if (x.calls[k].end == a.end && x.calls[k].name.folded == t.folded)
                        return int(k);
                return -1;
            }
            p = gscode::readOnAfter(u, a);
        }
        return -1;
    }

    // The call k of x, its name at t, made before a Sub wanting its list: found as a Sub or a
    // built-in, its list on its name's line holding plain variables and literals alone, made on
    // that line; a global Sub one that names none of the value's names
    // inLine: the line the call's list stands on where it is an argument of another call, run on
    // that one's line (a call among its arguments checked the same way)
    // none: where given, a Sub taking none with "()" in the list of the call it stands in may
    // be among them (its index added): called by its bare name, the reader meets the "(" where
    // that list's "," or ")" should stand and fails there, as the call's binding tells
    bool callBeforeListWanted(GscExpr& x, std::size_t k, const GscToken& t, int inLine = -1,
                              std::vector<std::size_t>* none = nullptr)
    {
        const GscCall& cl = x.calls[k];
        if (cl.name.folded != t.folded || cl.end <= t.end || cl.listed || cl.lineAt < 0 || cl.argOf >= 0
            || (inLine < 0 ? cl.linesAfter != x.spanLines - cl.lineAt : cl.linesAfter != 0 || cl.lineAt != inLine))
            return false;
        TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
        if (!e || e->type != symFunction)
            return false;
        const bool takesNone = !e->text.isEmpty() && c.subDeclOf(*e)->params.size() <= 1;
        if (takesNone && none && inLine >= 0 && cl.args.empty() && cl.end == t.end + 2) {
            none->push_back(k);
        } else {
            if (cl.args.empty() || cl.emptyArgOf >= 0)
                return false;
            // a Sub taking none is called by its bare name, its list read as a statement of its own
            if (takesNone)
                return false;
        }
        for (const char* f : {"inport", "run", "insert", "item", "setitem"})
            if (cl.name.name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                return false;
        GscUnit& u = c.unit();
        for (int p = t.end; p < cl.end;) {
            const GscToken& a = u.tokenAt(p);
            if (a.end <= p || a.kind == GscToken::LineEnd || a.kind == GscToken::Hash)
                return false;
            if (a.kind == GscToken::Name && a.end < cl.end && u.text.at(a.end) == QLatin1Char('(')) {
                const int j = callListedAt(x, a);
                if (j < 0 || std::size_t(j) >= k || !callBeforeListWanted(x, std::size_t(j), a, cl.lineAt, none))
                    return false;
                p = x.calls[std::size_t(j)].end;
                continue;
            }
            // a division inside the list fails on its line, where the call is computed; a name
            // found nowhere there too, with local Subs none called before it can declare
            if (listDivision(u, a)) {
                p = a.end;
                continue;
            }
            if (a.kind == GscToken::Name) {
                const TSymbol* v = c.getvarFolded(a.sym, a.folded, -1);
                if (!v && !c.globaldef && TGridCalc::keywordOf(&c, a) == 0) {
                    p = a.end;
                    continue;
                }
                if (!v || v->type != symVariable || c.gridProps.contains(v) || (v->valtype & symArray)
                    || v->valtype == symCellInfo || v->valtype == symStrings || v->valtype == symItem
                    || v->valtype == symRange)
                    return false;
            } else if (a.kind != GscToken::Other && a.kind != GscToken::Number && a.kind != GscToken::String) {
                return false;
            }
            p = gscode::readOnAfter(u, a);
        }
        if (!c.globaldef || e->text.isEmpty())
            return true;
        // a name found nowhere it must not name either: it might declare it
        std::vector<TSymbol*> ents(x.names.size());
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (!(ents[i] = c.getvarFolded(x.names[i].name, x.names[i].folded, -1)))
                ents[i] = &TGridCalc::unboundEntry;
        // nor the calls' own names, which it might declare anew
        // (its own name stands in its header: a call of it is the same Sub, made as it is)
        for (const GscCall& other : x.calls)
            if (other.name.folded != cl.name.folded && namesWord(e->text, other.name.name))
                return false;
        std::vector<const TSymbol*> seen;
        return x.names.empty() || !subMayTouch(*e, x, ents.data(), x.names.size() - 1, seen);
    }

    // whether text holds name as a word of its own (as subMayTouch reads words): "t" inside
    // "return" names nothing
    static bool namesWord(const QString& text, const QString& name)
    {
        auto wordChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == QLatin1Char('_'); };
        for (qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + name.size();
            if ((at == 0 || !wordChar(text.at(at - 1))) && (end >= text.size() || !wordChar(text.at(end))))
                return true;
        }
        return false;
    }

    // each Sub taking none of none bound as standing a whole argument, or the last operand of
    // one, of the call around it: the call's computing fails at its "(" (a value of a class has
    // its member read the list there, and the value goes on)
    bool noneFailsInList(GscExpr& x, const std::vector<std::size_t>& none)
    {
        std::vector<TSymbol*> ents(x.calls.size(), nullptr);
        // a binding refused marks the value to be read anew: this one only looks
        const bool emptyList = x.emptyList;
        const bool bound = c.bindCalls(x, ents.data());
        x.emptyList = emptyList;
        if (!bound)
            return false;
        for (const std::size_t j : none) {
            const GscCall& cl = x.calls[j];
            if (cl.emptyArgOf < 0 || std::size_t(cl.emptyArgOf) >= x.calls.size() || std::size_t(cl.emptyArgOf) <= j
                || cl.emptyArgGroup || cl.emptyArgCorner != 0 || cl.emptyArgDivides != GscNode::Lit)
                return false;
        }
        return true;
    }

    // "/" (no comment's), "\\" or mod standing in a call's list
    static bool listDivision(GscUnit& u, const GscToken& a)
    {
        if (a.kind == GscToken::Slash)
            return a.end < u.text.size() && u.text.at(a.end) != QLatin1Char('/') && u.tokenAt(a.end).kind != GscToken::Slash
                   && a.end >= 2 && u.text.at(a.end - 2) != QLatin1Char('/');
        if (a.kind == GscToken::Other && a.type == stOperator && a.sym == QLatin1String("\\"))
            return true;
        return a.kind == GscToken::Name && a.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0;
    }

    // "return g +\r\nLEN": the Subs called bare before the one wanting its list run on their
    // names' lines, in turn, then the call fails for want of its list
    // (fn null: the name found nowhere fails there instead)
    [[noreturn, gnu::noinline]] void callsThenListWanted(const Stmt& st, const std::vector<std::size_t>& called,
                                                          int lines, int nameEnd, const TSymbol* fn,
                                                          const QString& nowhere = {})
    {
        GscExpr& x = *st.x;
        const std::size_t names = x.names.size();
        std::vector<TSymbol*> ents(names + x.calls.size(), &TGridCalc::unboundEntry);
        for (std::size_t k = 0; k < names; ++k)
            if (TSymbol* e = c.getvarFolded(x.names[k].name, x.names[k].folded, -1))
                ents[k] = e;
        for (std::size_t k = 0; k < x.calls.size(); ++k)
            ents[names + k] = c.getvarFolded(x.calls[k].name.name, x.calls[k].name.folded, -1);
        const Entered entered(*this, st, st.kind == Stmt::Return);
        // the calls nest from the value's own level, deep in its groups as the reader reads them
        c.exprBase = c.nesting;
        c.depthShift = 0;
        c.leadShift = st.stmtContext;
        const int last = base + st.lines + st.spanLines;
        for (const std::size_t i : called)
            for (std::size_t n = 0; n < x.nodes.size(); ++n)
                if (x.nodes[n].op == (i < names ? GscNode::Var : GscNode::Call)
                    && x.nodes[n].ref == int(i < names ? i : i - names)) {
                    c.line = last; // each call counts back to its name's line
                    c.evalNode(x, int(n), ents.data(), x.literals.data());
                    break;
                }
        c.line = base + st.lines + lines;
        if (!fn)
            c.undefinedName(nowhere);
        c.noListAfter(nameEnd, *fn);
    }

    // "x = g(1) +\r\nnope - p": the name k found nowhere after the calls made before it (see
    // listWantedOverLines), none of whose Subs, nor any they may call, names it or may read a
    // file, insert or ask for an item: the calls are made on their lines, then the name fails on
    // its own. Returns where one of them might declare it.
    [[gnu::noinline]] void callsThenNowhere(const Stmt& st, const std::vector<std::size_t>& called, int lines,
                                            std::size_t k, const QString& name)
    {
        GscExpr& x = *st.x;
        std::vector<TSymbol*> ents(x.names.size(), &TGridCalc::unboundEntry);
        for (std::size_t i = 0; i < k; ++i)
            if (!(ents[i] = c.getvarFolded(x.names[i].name, x.names[i].folded, -1)))
                return;
        std::vector<const TSymbol*> seen;
        for (std::size_t i = 0; i < x.names.size() + x.calls.size(); ++i) {
            if (i < x.names.size() && (i >= k || ents[i]->type != symFunction))
                continue;
            const GscName& nm = i < x.names.size() ? x.names[i] : x.calls[i - x.names.size()].name;
            const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
            if (!e && i >= x.names.size())
                return;
            if (e && !e->text.isEmpty() && subMayTouch(*e, x, ents.data(), k, seen))
                return;
        }
        callsThenListWanted(st, called, lines, 0, nullptr, name);
    }

    // its "(" looked for in the symbol after its name: the range, corners and all, read and
    // computed there, then the call fails for want of its list where the range ends
    [[gnu::noinline, noreturn]] void listWantedBeforeRange(const Stmt& st, const TSymbol& fn)
    {
        prologue(st);
        Nest nest(c.nesting);
        if (st.kind == Stmt::Return) {
            returnStep();
            Nest inner(c.nesting);
            c.line = base + st.lines;
            c.noListAfter(st.x->bare[0].end, fn);
        }
        c.line = base + st.lines;
        c.noListAfter(st.x->bare[0].end, fn);
    }

    // "return m / 0 + bump", a range first on a later line: its operands plain variables, the
    // divisions before the name are computed as the reader reads them (one failing there, on
    // the return's line), then the name, a Sub or built-in wanting its list, fails at the range
    [[gnu::noinline]] Flow divisionThenBare(const Stmt& st)
    {
        GscExpr& x = *st.x;
        // every name a plain variable, the last one too: nothing is called bare, the range
        // clears the last operand and the return computes what is left as it reaches it
        if (st.clearsAfterCut && fits(st, 2) && !TGridCalc::readsFileHere(x) && plainVariablesAll(x)) {
            GscEntryBuffer buf(x.names.size() + x.calls.size());
            TSymbol** ents = buf.data();
            if (bind(st, ents))
                return returnClearedOperand(st, ents);
        }
        const std::size_t last = x.names.size() - 1;
        const GscName& nm = x.names[last];
        const TSymbol* fn = c.getvarFolded(nm.name, nm.folded, -1);
        bool plain = fits(st, 2) && !TGridCalc::readsFileHere(x);
        std::size_t nowhere = SIZE_MAX; // the first name found nowhere, every one before it plain
        for (std::size_t i = 0; plain && i < last; ++i) {
            const TSymbol* e = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
            if (!e) {
                nowhere = i;
                break;
            }
            plain = e->type == symVariable && !c.gridProps.contains(e) && !(e->valtype & symArray)
                    && e->valtype != symCellInfo && e->valtype != symStrings && e->valtype != symItem
                    && e->valtype != symRange;
        }
        if (plain && nowhere != SIZE_MAX) [[unlikely]]
            nowhereAfterDivisions(st, nowhere);
        if (plain && nowhere == SIZE_MAX && !fn) [[unlikely]]
            nowhereLastAfterDivisions(st);
        const bool corners = !plainRangeAfter(x.bare[last].end);
        plain = plain && nowhere == SIZE_MAX && fn && c.namedBareWithoutList(x, last)
                && (!corners || callRangeAfter(x.bare[last].end));
        const Stmt& cut = st.cutPart.front();
        GscEntryBuffer buf(cut.x->names.size() + cut.x->calls.size());
        TSymbol** ents = buf.data();
        if (!plain || !bind(cut, ents)) {
            c.readerOnBody();
            return byReader(st);
        }
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        c.line = base + st.lines;
        GscValue v = compute(cut, ents, false, true, 0);
        (void)v;
        c.line = base + st.lines;
        rangeAfterName(x.bare[last].end, *fn, corners);
        return Handed;
    }

    bool plainVariablesAll(const GscExpr& x) const
    {
        for (const GscName& nm : x.names) {
            const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
            // the last name, read once, is the operand the range clears: what it holds is never
            // computed with, a range as well as a number
            if (!e || e->type != symVariable || c.gridProps.contains(e) || (e->valtype & symArray)
                || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                || (e->valtype == symRange && &nm != &x.names.back()))
                return false;
        }
        return true;
    }

    // the same with a name found nowhere among the operands: what is read before it is computed
    // (a division there failing first), then it fails; where that is not known, nothing is done
    void nowhereAfterDivisions(const Stmt& st, std::size_t name)
    {
        if (st.cutPart.size() <= name + 1)
            return;
        const Stmt& before = st.cutPart[name + 1];
        if (before.kind == Stmt::Reader)
            return;
        GscEntryBuffer buf(before.x ? before.x->names.size() : 0);
        TSymbol** ents = buf.data();
        if (before.x && !bind(before, ents))
            return;
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        c.line = base + st.lines;
        if (before.x) {
            GscValue v = compute(before, ents, false, true, 0);
            (void)v;
            c.line = base + st.lines;
        }
        c.undefinedName(st.x->names[name].name);
    }

    // the last name found nowhere, the others plain variables: what is computed before it is
    // read (a division there failing first), then it fails on the return's line, the range
    // below never read
    void nowhereLastAfterDivisions(const Stmt& st)
    {
        const GscExpr& x = *st.x;
        const std::size_t last = x.names.size() - 1;
        std::vector<int> lefts;
        if (!gscLeftsBefore(x, x.root, int(last), lefts))
            return;
        std::vector<TSymbol*> ents(x.names.size(), &TGridCalc::unboundEntry);
        for (std::size_t i = 0; i < last; ++i)
            ents[i] = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        for (const int at : lefts) {
            c.line = base + st.lines;
            c.evalNode(x, at, ents.data(), x.literals.data());
        }
        c.line = base + st.lines;
        c.undefinedName(x.names[last].name);
    }

    // "return k / 0 + nope $[0, 0]": the operands before the name are computed as the reader
    // reaches it (a division among them failing first), then the name fails on the return's line
    [[gnu::noinline]] void divisionsBeforeNowhere(const Stmt& st, const GscName& nm)
    {
        const GscExpr& x = *st.x;
        if (x.spanLines != 0 || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.root < 0)
            return;
        for (const GscNode& nd : x.nodes)
            if (nd.again || !(nd.op == GscNode::Lit || nd.op == GscNode::Var || nd.op == GscNode::Neg
                              || gscPlainBinary(nd.op) || nd.op == GscNode::Div || nd.op == GscNode::IDiv
                              || nd.op == GscNode::Mod))
                return;
        const std::size_t ref = std::size_t(&nm - x.names.data());
        std::vector<int> lefts;
        if (ref >= x.names.size() || !gscLeftsBefore(x, x.root, int(ref), lefts))
            return;
        // each name computed before it found before it, as a plain variable
        std::function<bool(int, int)> before = [&](int i, int depth) {
            if (i < 0)
                return true;
            const GscNode& nd = x.nodes[std::size_t(i)];
            if (depth > 4096 || (nd.op == GscNode::Var && (nd.ref < 0 || std::size_t(nd.ref) >= ref)))
                return false;
            return before(nd.a, depth + 1) && before(nd.b, depth + 1);
        };
        std::vector<TSymbol*> ents(x.names.size(), &TGridCalc::unboundEntry);
        for (std::size_t i = 0; i < ref; ++i) {
            TSymbol* e = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
            if (!e || e->type != symVariable || c.gridProps.contains(e) || (e->valtype & symArray)
                || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                || e->valtype == symRange)
                return;
            ents[i] = e;
        }
        for (const int at : lefts)
            if (!before(at, 0))
                return;
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        for (const int at : lefts) {
            c.line = base + st.lines;
            c.evalNode(x, at, ents.data(), x.literals.data());
        }
        c.line = base + st.lines;
        c.undefinedName(nm.name);
    }

    // no call, member, range or division: reading its operands fails only at a name found nowhere
    // a division computed before the name nm is read (each once its divisor is), or a not
    // anywhere: what fails first is the reader's to find
    static bool divisionBefore(const GscExpr& x, const GscName& nm)
    {
        const std::size_t ref = std::size_t(&nm - x.names.data());
        bool seen = false, before = false;
        std::function<void(int, int)> walk = [&](int i, int depth) {
            if (seen || before || i < 0 || std::size_t(i) >= x.nodes.size() || depth > 4096) {
                before = before || depth > 4096;
                return;
            }
            const GscNode& m = x.nodes[std::size_t(i)];
            if (m.op == GscNode::Not) {
                before = true;
                return;
            }
            walk(m.a, depth + 1);
            walk(m.b, depth + 1);
            if (m.op == GscNode::Var && m.ref >= 0 && std::size_t(m.ref) == ref)
                seen = true;
            else if (!seen && (m.op == GscNode::Div || m.op == GscNode::IDiv || m.op == GscNode::Mod))
                before = true;
        };
        walk(x.root, 0);
        return before || !seen;
    }
    static bool dividesAny(const GscExpr& x)
    {
        for (const GscNode& nd : x.nodes)
            if (nd.op == GscNode::Div || nd.op == GscNode::IDiv || nd.op == GscNode::Mod)
                return true;
        return false;
    }
    static bool noFailingOps(const GscExpr& x)
    {
        if (!x.calls.empty() || !x.chains.empty() || !x.ranges.empty())
            return false;
        for (const GscNode& nd : x.nodes)
            if (nd.op != GscNode::Lit && nd.op != GscNode::Var && nd.op != GscNode::Neg && nd.op != GscNode::Not
                && nd.op != GscNode::Add && nd.op != GscNode::Sub && nd.op != GscNode::Cat && nd.op != GscNode::Mul
                && nd.op != GscNode::Pow && !(nd.op >= GscNode::Eq && nd.op <= GscNode::Xor))
                return false;
        return true;
    }

    // "return m & not 0": its value computed up to the operator before the not, which then fails
    // on the return's line; what binds otherwise the reader runs
    [[gnu::noinline]] Flow notFailingReturn(const Stmt& st)
    {
        GscEntryBuffer buf(st.x->names.size() + st.x->calls.size());
        TSymbol** ents = buf.data();
        if (!fits(st, 2) || !bind(st, ents)) {
            // plain variables before a name found nowhere, nothing computed that can fail: the
            // reader fails at that name
            if (const GscName* nm = fits(st, 2) && noFailingOps(*st.x) ? nowhereBeforeRange(st) : nullptr)
                undefinedAlone(st, nm->name);
            c.readerOnBody();
            return byReader(st);
        }
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        // a name first: the value's statement reads its lead call as its own operand
        GscValue v = compute(st, ents, st.stmtContext, st.lazy, 0);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        c.line = base + st.lines;
        c.error(QStringLiteral("式の構文エラー"));
        return Handed;
    }

    // "return m" with a range first on a later line: the value's statement reads its one operand,
    // then the range, corners and all, as the symbol after it, which clears what it held: the
    // call returns that. The reader reads the rest from the range on, skipping.
    [[gnu::noinline]] Flow returnBeforeRange(const Stmt& st, TSymbol** ents)
    {
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        valueThenRange(st, ents);
        c.retval = c.current;
        c.returning = true;
        c.exitflag = c.skip = true;
        return Handed;
    }

    // "return m + 1" with a range first on a later line: the range, read as the symbol after the
    // last operand, clears that operand; the operations over it are computed from the empty
    // value so left, and the call returns what they give
    [[gnu::noinline]] Flow returnClearedOperand(const Stmt& st, TSymbol** ents)
    {
        prologue(st);
        Nest nest(c.nesting);
        returnStep();
        Nest inner(c.nesting);
        c.line = base + st.lines;
        {
            Nest deeper(c.nesting);
            struct Clears {
                bool& f;
                ~Clears() { f = false; }
            } clears{c.endClears};
            c.endClears = true;
            GscValue v = compute(st, ents, st.stmtContext, false, 0);
            gscFresh(c.current, std::move(v));
        }
        c.retval = c.current;
        c.returning = true;
        c.exitflag = c.skip = true;
        return Handed;
    }

    // Reading the statement goes deeper than it may at once: at the statement itself, or at the
    // first step into its value (an if's condition, a return's statement), before anything of it
    // is computed. Raised here as the reader raises it; else the reader reads it.
    [[gnu::noinline]] void deepAtOnce(const Stmt& st)
    {
        const int n = c.nesting;
        if (n + 1 <= kNestLimit) {
            // a range is computed as the reader reads its first symbol
            if (!st.x->ranges.empty())
                return;
            if (n + 2 <= kNestLimit) {
                // a return's value read as a statement at the limit: the expression its first
                // symbol starts goes one deeper, unless reading that symbol calls
                if (!(st.kind == Stmt::Return && n + 2 == kNestLimit && firstReadsNothing(st.retEnd)))
                    return;
            } else if (st.kind == Stmt::Assign) {
                const TSymbol* t = c.getvarFolded(st.target.name, st.target.folded, -1);
                if (t && !plainVariable(t))
                    return;
            } else if (st.kind == Stmt::Expr) {
                if (!firstReadsNothing(st.at))
                    return; // a statement's first name may be a call made before its value is read
            } else if (st.kind != Stmt::If && st.kind != Stmt::Return) {
                return;
            }
        }
        prologue(st);
        if (n + 1 <= kNestLimit && st.kind == Stmt::Return)
            c.countStep(); // the returned expression is a statement of its own
        c.readerOnBody();
        c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }

    // an if whose "then" stands on a later line runs compiled where its own step and nesting
    // cannot fail (they would name the if's line)
    bool thenAfterFits(const Stmt& st) const
    {
        return c.steps < c.steplimit && c.nesting + 8 + st.x->nest <= kNestLimit;
    }

    // a value over line ends binds as the reader's compiled value does: every name a variable
    // found, else the reader reads it and names the line it fails on
    bool spanBound(const Stmt& st, TSymbol* const* ents) const
    {
        for (std::size_t i = 0; i < st.x->names.size(); ++i)
            if (ents[i] == &TGridCalc::unboundEntry || ents[i]->type != symVariable)
                return false;
        return true;
    }

    // "n\r\n+ ROWCOUNT" led by a name, which no compiled form takes: the expression the
    // reader reads, one deeper, where its compiled form reads the property as the chain of its
    // name (nothing else taken)
    bool propsLed()
    {
        if (c.skip || c.operandReady || c.symtype != stName || c.sympos < 0 || c.sympos >= c.text.size()
            || c.compiledExprWithRanges(c.sympos) || c.memberExprAt(c.sympos))
            return false;
        const GscExpr* x = c.spanExprAt(c.sympos);
        if (!x || !c.propsAmongVariables(*x))
            return false;
        const std::shared_ptr<GscExpr> p = c.spanPropExprAt(c.sympos, *x);
        if (!p || p->firstType != c.symtype || p->firstEnd != c.pos || c.nesting + 1 + p->nest > kNestLimit)
            return false;
        Nest nest(c.nesting);
        return c.compiledExpression();
    }

    // "return n\r\n+ ROWCOUNT": the value's names variables, a grid's property among them, read
    // by the forms the reader's statement tries (the property as the chain of its name)
    // the name leading a return's value, its list on a later line, found as a plain variable or
    // nowhere: the reader reads the name alone (Stmt::nameValue)
    bool nameNoSub(const Stmt& st) const
    {
        if (st.kind != Stmt::Return && !(st.kind == Stmt::Expr && !st.nameRest.empty()))
            return false;
        for (const GscCall& cl : st.x->calls) {
            if (!cl.lead || !cl.listBelow)
                continue;
            const TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
            return !e
                || (e->type == symVariable && !c.gridProps.contains(e) && e->valtype != symCellInfo
                    && e->valtype != symStrings && e->valtype != symItem);
        }
        return false;
    }

    // the Sub named last on the value's line, its list below, takes none: the reader calls it
    // by its name there, the list a statement of its own
    // the value up to its line's end, then the list below as a statement of its own
    [[gnu::noinline]] Flow noneSplitRun(const Stmt& st)
    {
        if (const Flow f = runStmt(st.noneValue.front()); f != Next)
            return f;
        return runStmt(st.noneRest.front());
    }
    // "return k(n,\r\nnope)" run, k a Sub taking none: the return of k alone (Stmt::noneValue)
    // a statement the reader runs, or the return of k alone where k is a Sub taking none
    [[gnu::noinline]] Flow noneOrReader(const Stmt& st)
    {
        if (!st.noneValue.empty() && noneLeads(st)) [[unlikely]]
            return runStmt(st.noneValue.front());
        return byReader(st);
    }
    [[gnu::noinline]] bool noneLeads(const Stmt& st) const
    {
        if (c.skip || !st.noneRest.empty())
            return false;
        const GscName& nm = st.noneValue.front().x->names.front();
        const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
        return e && e->type == symFunction && !e->text.isEmpty() && c.subDeclOf(*e)->params.size() <= 1;
    }
    [[gnu::noinline]] bool noneBelow(const Stmt& st) const
    {
        for (const GscCall& cl : st.x->calls) {
            if (!cl.listBelow)
                continue;
            const TSymbol* e = c.getvarFolded(cl.name.name, cl.name.folded, -1);
            return e && e->type == symFunction && !e->text.isEmpty() && c.subDeclOf(*e)->params.size() <= 1;
        }
        return false;
    }

    // "return nope" with nope's list first on a later line, nope found nowhere: the reader
    // looks no further than the name's line for an "=" and fails there, after the return's
    // step and its value's (after the value's alone where that is read after a skipped if)
    const GscCall* nameNowhere(const Stmt& st) const
    {
        if (st.kind == Stmt::Return && st.bare)
            return nullptr;
        for (const GscCall& cl : st.x->calls) {
            if (!cl.lead || !cl.listBelow)
                continue;
            return c.getvarFolded(cl.name.name, cl.name.folded, -1) ? nullptr : &cl;
        }
        return nullptr;
    }
    // the same where the list is none the value's parse takes ("(\r\nn)", "()"): the name alone
    // is the value, a statement led by it too, found nowhere, a list after it
    bool aloneNowhere(const Stmt& st) const
    {
        if (!((st.kind == Stmt::Return && !st.bare) || (st.kind == Stmt::Expr && st.stmtContext)))
            return false;
        const GscExpr& x = *st.x;
        if (x.names.size() != 1 || x.nodes.size() != 1 || !x.calls.empty() || !x.chains.empty() || x.spanLines != 0)
            return false;
        const GscName& nm = x.names.front();
        return !c.getvarFolded(nm.name, nm.folded, -1) && !TGridCalc::readsFileHere(x) && c.listAfterBare(x, 0);
    }
    [[noreturn]] void undefinedAlone(const Stmt& st, const QString& name)
    {
        prologue(st);
        Nest nest(c.nesting);
        if (st.kind == Stmt::Return) {
            returnStep();
        }
        c.undefinedName(name);
    }

    bool propsOverLines(const Stmt& st)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr) || !x.calls.empty() || !x.chains.empty()
            || !x.ranges.empty() || !fits(st, st.kind == Stmt::Return ? 2 : 1))
            return false;
        c.readerOnBody();
        return c.propsAmongVariables(x);
    }

    // "return ROWCOUNT\r\n+ nope": a grid's property among variables, names found nowhere and
    // no division: reading the rest fails at nothing, so the reader fails at the first of those
    // names, on its line. Returns where anything else may come first.
    [[gnu::noinline]] void propsBeforeNowhere(const Stmt& st)
    {
        const GscExpr& x = *st.x;
        // an assignment's target read first: a plain variable or a new name cannot fail there
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr && st.kind != Stmt::Assign) || !x.calls.empty()
            || !x.chains.empty()
            || !x.ranges.empty() || x.names.empty()
            || std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
                   return gscNodeMayFail(n) || n.op == GscNode::Held || n.op == GscNode::Again || n.again;
               }))
            return;
        std::vector<TSymbol*> ents(x.names.size());
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            TSymbol* e = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
            if (e && (e->type != symVariable
                      || (!c.gridProps.contains(e)
                          && (e->valtype == symItem || e->valtype == symCellInfo || e->valtype == symStrings))))
                return;
            ents[i] = e ? e : &TGridCalc::unboundEntry;
        }
        c.readerOnBody();
        GscUnit& u = c.unit();
        int lines = 0;
        for (int p = valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd)
                ++lines;
            else if (t.kind == GscToken::Name)
                for (std::size_t i = 0; i < x.names.size(); ++i)
                    if (x.names[i].folded == t.folded && ents[i] == &TGridCalc::unboundEntry)
                        failAtOnce(st, lines, t.sym);
            p = gscode::readOnAfter(u, t);
        }
    }

    // a call whose arguments cross line ends runs on its ")"'s line, but one found nowhere or
    // a variable's element fails on its name's: the reader's
    [[gnu::noinline]] bool argsOverLinesBound(const Stmt& st, TSymbol* const* ents) const
    {
        const GscExpr& x = *st.x;
        for (std::size_t k = 0; k < x.calls.size(); ++k)
            if (x.calls[k].closedAt > 0
                && (ents[x.names.size() + k] == &TGridCalc::unboundEntry || ents[x.names.size() + k]->type != symFunction))
                return false;
        return true;
    }

    // "y = t(n +\r\n1)": a text's character or an array's element whose index goes on over line
    // ends, read as a Sub's arguments are, its ")"'s line the one the element is taken on; a
    // variable of any other kind is refused on its name's line (leadElementRefused), the reader's
    bool elementsOverLinesBound(const Stmt& st, TSymbol* const* ents) const
    {
        const GscExpr& x = *st.x;
        bool element = false;
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            if (x.calls[k].closedAt <= 0)
                continue;
            if (e == &TGridCalc::unboundEntry)
                return false;
            if (e->type == symFunction)
                continue;
            if (e->type != symVariable || x.calls[k].args.size() != 1 || c.gridProps.contains(e)
                || !(e->valtype == symString || (e->valtype & symArray)))
                return false;
            element = true;
        }
        return element;
    }

    // an assignment's target the reader takes: a built-in, a Sub, a grid property, cell info,
    // a string list or an item (a plain variable or a new name is the compiled form's)
    bool readersTarget(const TSymbol* target) const
    {
        return target
            && !plainVariable(target);
    }

    // A value failing before anything in it is read: the statement's step and a return's second
    // (its value is a statement of its own, one level deeper), then the error on the line
    // "lines" below the statement's; name: a name found nowhere, else message.
    [[noreturn]] void failAtOnce(const Stmt& st, int lines, const QString& name, const QString& message = {})
    {
        failAtOnceAs(st, st.kind == Stmt::Return, lines, name, message);
    }

    // the same where the statement is a return or not as returned says (a reader statement's lead)
    [[noreturn]] void failAtOnceAs(const Stmt& st, bool returned, int lines, const QString& name,
                                   const QString& message)
    {
        const Entered entered(*this, st, returned);
        c.line = base + st.lines + lines;
        if (!name.isEmpty())
            c.undefinedName(name);
        c.error(message);
    }

    // "return f(n +\r\n1)": the value led by a call found nowhere whose arguments cross line
    // ends. The reader reads the arguments first, then fails at the name on the return's line;
    // with nothing in them able to fail (variables, no division, no other call) that is all.
    // Returns where something else may come first.
    [[gnu::noinline]] void leadCallUnbound(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || x.calls.size() != 1
            || !x.calls[0].lead || x.calls[0].closedAt <= 0
            || x.calls[0].listBelow || ents[x.names.size()] != &TGridCalc::unboundEntry || !x.chains.empty()
            || !x.ranges.empty() || !x.divBack.empty() || x.emptyName >= 0)
            return;
        // (names a Sub could be called by bare are variables here)
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (ents[i] == &TGridCalc::unboundEntry || ents[i]->type != symVariable)
                return;
        for (const GscNode& nd : x.nodes)
            if (nd.op == GscNode::Held || nd.op == GscNode::Again || nd.again
                || (gscNodeMayFail(nd) && nd.op != GscNode::Call))
                return;
        // a target other than a plain variable or a new name is the reader's
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        const QString name = x.calls[0].name.name;
        failAtOnce(st, 0, name);
    }

    // "return q(nope +\r\n1)": the value led by a call whose name the reader finds nowhere, its
    // arguments going on over line ends. The reader fails at the name before reading anything
    // after it, so what the arguments hold never counts.
    [[gnu::noinline]] void leadCallNowhere(const Stmt& st)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || st.valueBelow
            || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.emptyName >= 0)
            return;
        std::size_t k = 0;
        while (k < x.calls.size() && !x.calls[k].lead)
            ++k;
        if (k == x.calls.size() || x.calls[k].closedAt <= 0 || x.calls[k].listBelow
            || c.getvarFolded(x.calls[k].name.name, x.calls[k].name.folded, -1))
            return;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        failAtOnce(st, 0, x.calls[k].name.name);
    }

    // A statement the reader runs led by a name and its list: found nowhere, or as a variable
    // neither a text nor an array, the reader fails at it before it reads the list, after the
    // statement's steps. Returns where the reader reads on.
    [[gnu::noinline]] void readerLeadFails(const Stmt& st)
    {
        if (c.keywordStamp != stamp || c.nesting + 4 > kNestLimit)
            return;
        if (st.leadKind == Stmt::Assign && readersTarget(c.getvarFolded(st.leadTarget.name, st.leadTarget.folded, -1)))
            return;
        if (st.leadPrefixEnd >= 0 && !leadPrefixPlain(st))
            return;
        const TSymbol* e = c.getvarFolded(st.leadName.name, st.leadName.folded, -1);
        if (e && (e->type != symVariable || c.gridProps.contains(e) || e->valtype == symString
                  || (e->valtype & symArray) || e->valtype == symCellInfo || e->valtype == symStrings
                  || e->valtype == symItem))
            return;
        const Entered entered(*this, st, st.leadKind == Stmt::Return);
        c.line = base + st.lines;
        if (!e)
            c.undefinedName(st.leadName.name);
        c.error(QStringLiteral("配列ではありません"));
    }

    // "return v(n &\r\n2)": the value led by a variable given an index over line ends, the
    // variable neither a text nor an array. The reader refuses it as its "(" is met, before
    // anything after it is read, on the statement's line.
    // ents: the entries bound, none where the binder refused the value (the variable is then
    // looked for as the reader looks for it; any count of arguments)
    [[gnu::noinline]] void leadElementRefused(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || x.calls.empty())
            return;
        std::size_t k = 0;
        while (k < x.calls.size() && !x.calls[k].lead)
            ++k;
        if (k == x.calls.size() || x.calls[k].closedAt <= 0 || x.calls[k].listBelow
            || (ents && x.calls[k].args.size() != 1))
            return;
        const TSymbol* e = ents ? ents[x.names.size() + k]
                                : c.getvarFolded(x.calls[k].name.name, x.calls[k].name.folded, -1);
        if (!e || e == &TGridCalc::unboundEntry || e->type != symVariable || c.gridProps.contains(e)
            || e->valtype == symString || (e->valtype & symArray) || e->valtype == symCellInfo
            || e->valtype == symStrings || e->valtype == symItem)
            return;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        failAtOnce(st, 0, {}, QStringLiteral("配列ではありません"));
    }

    // the call leading a value of a return, an assignment or a statement standing alone whose
    // closed list goes on over line ends, with no chain, range or empty name in the value
    const GscCall* leadListOverLines(const Stmt& st) const
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || st.valueBelow
            || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.emptyName >= 0)
            return nullptr;
        std::size_t k = 0;
        while (k < x.calls.size() && !x.calls[k].lead)
            ++k;
        if (k == x.calls.size() || x.calls[k].closedAt <= 0 || x.calls[k].listBelow)
            return nullptr;
        return &x.calls[k];
    }

    // the call leading a value of a return, an assignment or a statement standing alone, its "("
    // straight after its name, with no chain, range or empty name in the value
    const GscCall* leadCall(const Stmt& st) const
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || st.valueBelow
            || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.emptyName >= 0)
            return nullptr;
        for (const GscCall& cl : x.calls)
            if (cl.lead)
                return cl.listBelow ? nullptr : &cl;
        return nullptr;
    }

    // "return t(n,\r\n1)", "y = t(n +\r\nnope)": the value led by a text or an array whose
    // list goes on over line ends. The reader reads the first index and fails at the first name
    // in it found nowhere, else at a "," after it, each on its own line; an index that may fail
    // otherwise first (a division, a call, a member) is left to the reader.
    [[gnu::noinline]] void leadElementListed(const Stmt& st)
    {
        const GscCall* lead = leadListOverLines(st);
        if (!lead)
            return;
        const GscCall& cl = *lead;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        int lines = 0;
        QString name, failure;
        if (elementListFails(st.kind, st.at, valueFrom(st), cl.name, 0, lines, name, &failure))
            failAtOnce(st, lines, name, !failure.isEmpty() ? failure : name.isEmpty() ? QStringLiteral(")がありません") : QString());
    }

    // "y = t(((…(n)…)),\r\n1)" too deep for the compiled value: the value led by a text or an
    // array whose index opens groups straight after its "(" past the nesting limit. The reader
    // fails at the group past it, before anything in the index is read, so whether the list
    // goes on over line ends after the groups ("y = t(((…(n)…)) + nope)") makes no difference.
    [[gnu::noinline]] void leadElementDeep(const Stmt& st)
    {
        const GscCall* lead = leadCall(st);
        if (!lead || (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1))))
            return;
        // Up to the limit the groups are read, their innermost holding one plain operand where
        // it stands past the levels to spare, and the index then fails as where it fits
        // ("return t(((…(n)…)),\r\n1)": the ")" wanted at the ",")
        // (the statement itself standing that deep leaves the reader no room for what follows the
        // groups: only the group past the limit is known then)
        int lines = 0;
        QString name, failure;
        if (elementListFails(st.kind, st.at, valueFrom(st), lead->name, 4, lines, name, &failure,
                             st.kind == Stmt::Expr ? 2 : 3)
            && (c.nesting + 4 + 1 <= kNestLimit || failure == QStringLiteral("エラー：式の入れ子が深すぎます")))
            failAtOnce(st, lines, failure.isEmpty() ? name : QString(),
                       !failure.isEmpty() ? failure : name.isEmpty() ? QStringLiteral(")がありません") : QString());
        // "y = g(((…(n)…)), nope)": a Sub's argument of groups, read as where the value fits
        // (leadArgs), the group past the limit failing there
        name.clear();
        failure.clear();
        if (argsCommentFails(st.kind, st.at, valueFrom(st), lead->name, 6, lines, name, failure,
                             st.kind == Stmt::Expr ? 2 : 3))
            failAtOnce(st, lines, failure.isEmpty() ? name : QString(),
                       failure.isEmpty() ? QStringLiteral(")がありません") : failure);
    }

    // "return g(n, // c\r\n+ nope)": the value led by a Sub's call whose argument starts with a
    // comment, read as the reader reads it (argsCommentFails): the name it fails at found nowhere
    [[gnu::noinline]] void leadArgsComment(const Stmt& st)
    {
        const GscCall* lead = leadListOverLines(st);
        if (!lead)
            return;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        int lines = 0;
        QString name, failure;
        hashOperandEnded = false;
        if (!argsCommentFails(st.kind, st.at, valueFrom(st), lead->name, 6, lines, name, failure))
            return;
        if (failure.isEmpty() && !name.isEmpty())
            failAtOnce(st, lines, name);
        // "+ # x)": the list's ")" wanted past it
        if (hashOperandEnded && name.isEmpty())
            failAtOnce(st, lines, QString(), failure);
    }
    bool hashOperandEnded = false; // argsCommentFails ended an argument at a "#" after its operator

    // "y = k & t(n,\r\n1)": the same with the text or array after an operand and an operator on
    // the statement's line. The reader reads the operand and the operator, applying nothing
    // yet, then fails in the list as when it leads; after two operands it applies the first
    // operator, which for "+", "-", "*" and "&" over plain values and literals never fails.
    [[gnu::noinline]] void laterElementListed(const Stmt& st)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Assign && st.kind != Stmt::Expr) || st.valueBelow
            || x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.emptyName >= 0)
            return;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        int p = valueFrom(st);
        if (st.kind == Stmt::Assign) {
            if (p >= n || u.tokenAt(p).sym != QLatin1String("="))
                return;
            p = u.tokenAt(p).end;
        }
        int operands = 0;
        bool joinsOnly = true, plainValues = true;
        for (;;) {
            if (p >= n)
                return;
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Name) {
                if (t.end < n && c.text.at(t.end) == QLatin1Char('('))
                    break;
                if (t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0
                    || t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0
                    || t.sym.compare(QLatin1String("and"), Qt::CaseInsensitive) == 0
                    || t.sym.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0
                    || t.sym.compare(QLatin1String("xor"), Qt::CaseInsensitive) == 0)
                    return;
                const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
                if (!v)
                    nowhereBeforeList(st, p, t.sym);
                if (!v || !plainVariable(v))
                    return;
                plainValues = plainValues
                    && (v->valtype == symNumber || v->valtype == symInteger || v->valtype == symDouble
                        || v->valtype == symString);
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName)) {
                return;
            }
            ++operands;
            p = t.end;
            if (p >= n)
                return;
            const GscToken& o = u.tokenAt(p);
            if (o.end <= p || o.type != stOperator || o.kind == GscToken::String)
                return;
            if (o.sym != QLatin1String("&")) {
                if (o.sym != QLatin1String("+") && o.sym != QLatin1String("-") && o.sym != QLatin1String("*"))
                    return;
                joinsOnly = false;
            }
            p = o.end;
        }
        // an operator applied before the list: only over numbers and texts, which it never fails at
        if (operands == 0 || (!joinsOnly && operands > 1 && !plainValues))
            return;
        // the operands and operators on the statement's first line
        for (int i = st.at; i < p; ++i)
            if (c.text.at(i) == QLatin1Char('\n') || c.text.at(i) == QLatin1Char('\r'))
                return;
        const GscToken& nt = u.tokenAt(p);
        if (!c.getvarFolded(nt.sym, nt.folded, -1))
            nowhereBeforeList(st, p, nt.sym);
        const GscCall* cl = nullptr;
        for (const GscCall& k : x.calls)
            if (!k.lead && gscode::sameText(k.name.folded, nt.folded)) {
                cl = &k;
                break;
            }
        if (!cl || cl->closedAt <= 0 || cl->listBelow)
            return;
        int lines = 0;
        QString name, failure;
        // levels to spare against the nesting limit: an operator's operand may stand one deeper,
        // and after operators of mixed precedence deeper still
        const int deeper = joinsOnly || operands == 1 ? 1 : 4;
        if (elementListFails(Stmt::Expr, p, p, cl->name, deeper, lines, name, &failure))
            failAtOnce(st, lines, name, !failure.isEmpty() ? failure : name.isEmpty() ? QStringLiteral(")がありません") : QString());
    }

    // "y = k & nope & t(n,\r\n1)", "y = k & nope(1,\r\n2)": a name found nowhere among those
    // operands, or naming the list, on the statement's line: the reader fails at it as it reads
    // it, nothing before it applied yet
    void nowhereBeforeList(const Stmt& st, int at, const QString& name)
    {
        for (int i = st.at; i < at; ++i)
            if (c.text.at(i) == QLatin1Char('\n') || c.text.at(i) == QLatin1Char('\r'))
                return;
        failAtOnce(st, 0, name);
    }

    // The same for a statement the reader runs, led on its line by such a text or array and
    // its list (Stmt::leadName), which no compiled form takes.
    [[gnu::noinline]] void readerLeadListed(const Stmt& st)
    {
        if (st.leadKind == Stmt::Reader || c.keywordStamp != stamp || c.nesting + 4 > kNestLimit)
            return;
        if (st.leadKind == Stmt::Assign && readersTarget(c.getvarFolded(st.leadTarget.name, st.leadTarget.folded, -1)))
            return;
        // "if t(n,\r\n1) = 'a' then": the condition's list read as a value's, but for one whose
        // first argument is empty ("if t(,"), which the if's condition reads otherwise
        if (st.leadKind == Stmt::If) {
            const int open = leadListOpens(Stmt::If, st.at, c.unit().tokenAt(st.at).end, st.leadName);
            if (open < 0 || open >= c.text.size())
                return;
            const GscToken& first = c.unit().tokenAt(open);
            if (first.type == stDelimiter && first.kind != GscToken::String && first.sym == QLatin1String(",")
                && first.end > open) {
                const int lines = conditionEmptyFirst(st, first.end);
                if (lines >= 0)
                    failAtOnceAs(st, false, lines, QString(), QStringLiteral(")がありません"));
                subEmptyFirstFails(st, first.end);
                return;
            }
            if (first.end <= open || first.kind == GscToken::LineEnd
                || (first.type == stDelimiter && first.kind != GscToken::String
                    && (first.sym == QLatin1String(",") || first.sym == QLatin1String(")"))))
                return;
        }
        const int from = st.leadKind == Stmt::Return || st.leadKind == Stmt::If ? c.unit().tokenAt(st.at).end
                         : st.leadKind == Stmt::Assign ? c.unit().tokenAt(st.at).end
                                                        : st.at;
        int lines = 0;
        QString name, failure;
        if (st.leadPrefixEnd >= 0) {
            // a level to spare against the nesting limit: an operator's operand may stand deeper
            if (!leadPrefixPlain(st))
                return;
            // "y = 1 & g(x,\r\n// c\r\nx)": a comment in the Sub's list after them, as where it leads
            // (the list an operand: a return's a level deeper still, whatever the operators)
            if (!elementListFails(Stmt::Expr, st.leadPrefixEnd, st.leadPrefixEnd, st.leadName, 5, lines, name, &failure,
                                  st.leadKind == Stmt::Return ? 4 : 3)
                && !argsCommentFails(Stmt::Expr, st.leadPrefixEnd, st.leadPrefixEnd, st.leadName, 7, lines, name, failure,
                                     st.leadKind == Stmt::Return ? 4 : 3)
                && !operandCommentFails(Stmt::Expr, st.leadPrefixEnd, st.leadPrefixEnd, st.leadName, lines, name, failure)) {
                // "y = k & h(,\r\n1)": the Sub's call after them as where it leads
                const int open = leadListOpens(Stmt::Expr, st.leadPrefixEnd, st.leadPrefixEnd, st.leadName);
                if (open >= 0 && open < c.text.size()) {
                    const GscToken& first = c.unit().tokenAt(open);
                    if (first.type == stDelimiter && first.kind != GscToken::String
                        && first.sym == QLatin1String(",") && first.end > open)
                        subEmptyFirstFails(st, first.end);
                }
                return;
            }
        } else if (!elementListFails(st.leadKind, st.at, from, st.leadName, 4, lines, name, &failure,
                                     st.leadKind == Stmt::Expr ? 2 : 3)) {
            QString nowhere;
            QString wanted;
            if (argsDivisionFails(st.leadKind, st.at, from, st.leadName, 6, lines, &nowhere, &wanted)) {
                name = nowhere;
                failure = !wanted.isEmpty() ? wanted : nowhere.isEmpty() ? QStringLiteral("ゼロ除算エラー") : QString();
            } else if (!argsCommentFails(st.leadKind, st.at, from, st.leadName, 6, lines, name, failure,
                                         st.leadKind == Stmt::Expr ? 2 : 3)
                       && !operandCommentFails(st.leadKind, st.at, from, st.leadName, lines, name, failure)) {
                const int open = leadListOpens(st.leadKind, st.at, from, st.leadName);
                if (open >= 0 && open < c.text.size()) {
                    const GscToken& first = c.unit().tokenAt(open);
                    if (first.type == stDelimiter && first.kind != GscToken::String
                        && first.sym == QLatin1String(",") && first.end > open)
                        subEmptyFirstFails(st, first.end);
                }
                return;
            }
        }
        failAtOnceAs(st, st.leadKind == Stmt::Return, lines, failure.isEmpty() ? name : QString(),
                     failure.isEmpty() ? QStringLiteral(")がありません") : failure);
    }

    // "if t(,\r\n\r\n1) then": a condition led by a text or an array whose first index is empty.
    // The reader passes the "," and the line ends after it, and wants the list's ")" at the
    // symbol it then finds, never reading it: a literal, a plain name, a "(", a "," or a comment.
    // The line ends before that symbol, else -1 (left to the reader).
    [[gnu::noinline]] int conditionEmptyFirst(const Stmt& st, int p)
    {
        const TSymbol* e = c.getvarFolded(st.leadName.name, st.leadName.folded, -1);
        if (!e || e->type != symVariable || c.gridProps.contains(e) || !(e->valtype == symString || (e->valtype & symArray)))
            return -1;
        return afterEmptyFirst(p);
    }
    // "y = h(,\r\n1)", "if h(, 1) then": a Sub taking some called with an empty first argument
    // past the "," at p. The reader passes the line ends after it and wants the call's ")" at
    // the symbol it then finds, as a text's list does, failing there; a "," there (too many
    // arguments) or a text the reader may take for the close is left to it.
    [[gnu::noinline]] void subEmptyFirstFails(const Stmt& st, int p)
    {
        const TSymbol* fn = c.getvarFolded(st.leadName.name, st.leadName.folded, -1);
        if (!fn || fn->type != symFunction || fn->text.isEmpty() || c.subDeclOf(*fn)->params.size() <= 1
            || c.nesting + 6 + 1 > kNestLimit)
            return;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        int q = p;
        while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q)
            q = u.tokenAt(q).end;
        if (q >= n)
            return;
        const GscToken& t = u.tokenAt(q);
        if ((t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(","))
            || (t.kind == GscToken::String && t.sym.startsWith(QLatin1Char(')'))))
            return;
        int lines = afterEmptyFirst(p);
        if (lines < 0) {
            // a name before its list or member, "not", a number of any form, true or false too
            const bool word = t.kind == GscToken::Name && t.type == stName
                && (keywordOf(&c, t) == 0 || t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0);
            if (!(word || t.kind == GscToken::Number || t.kind == GscToken::BadNumber || t.kind == GscToken::TrueName
                  || t.kind == GscToken::FalseName))
                return;
            for (const char* w : {"mod", "and", "or", "xor"})
                if (t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                    return;
            lines = 0;
            for (int r = p; r < q; r = u.tokenAt(r).end)
                ++lines;
        }
        // a bad number fails as the reader reads it, before the list is looked at
        failAtOnceAs(st, st.leadKind == Stmt::Return, lines, QString(),
                     t.kind == GscToken::BadNumber ? l("'%s' は数値ではありません", t.sym)
                                                   : l("%s：関数呼び出しに')'がありません", fn->name));
    }

    // the same past the "," at p of any such list, as a value's index reads it too
    int afterEmptyFirst(int p)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        int lines = 0;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++lines;
            p = u.tokenAt(p).end;
        }
        if (p >= n)
            return -1;
        const GscToken& t = u.tokenAt(p);
        if (t.end <= p)
            return -1;
        const bool comment = t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/');
        const bool opens = t.type == stDelimiter && t.kind != GscToken::String
            && (t.sym == QLatin1String("(") || t.sym == QLatin1String(","));
        const bool literal = (t.kind == GscToken::Number && !t.sym.startsWith(QLatin1Char('.'))) || t.kind == GscToken::String;
        const bool name = t.kind == GscToken::Name && t.type == stName && TGridCalc::keywordOf(&c, t) == 0
            && t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) != 0
            && t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) != 0
            && t.sym.compare(QLatin1String("and"), Qt::CaseInsensitive) != 0
            && t.sym.compare(QLatin1String("or"), Qt::CaseInsensitive) != 0
            && t.sym.compare(QLatin1String("xor"), Qt::CaseInsensitive) != 0
            && (t.end >= n || (c.text.at(t.end) != QLatin1Char('(') && c.text.at(t.end) != QLatin1Char('.')));
        return comment || opens || literal || name ? lines : -1;
    }

    // a name read as a plain operand: -1 where the form is refused (a word, a call, a member, a
    // name holding more than a plain value), 0 found nowhere (its name in name), 1 a plain variable
    int plainOperandName(const GscToken& t, int n, QString& name)
    {
        if (t.type != stName || keywordOf(&c, t) != 0 || t.end >= n || c.text.at(t.end) == QLatin1Char('(')
            || c.text.at(t.end) == QLatin1Char('.'))
            return -1;
        const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
        if (!v) {
            name = t.sym;
            return 0;
        }
        return plainVariable(v) ? 1 : -1;
    }

    // "return g(i,\r\n// c\r\nnope)": a comment first in an argument of a Sub taking some is
    // read as an empty operand, and a name or a number after it ends the argument: the reader
    // wants the list's ")" there, on that symbol's line. The arguments before it plain
    // variables and literals, the first found nowhere failing first, on its line. A "#" after
    // one whose symbol ends it (hashEndsIndex) wants the ")" there too.
    // opening, where known: the levels the reader stands below the statement as it opens an
    // argument's first group (groupedArgument).
    bool argsCommentFails(Stmt::Kind kind, int at, int p, const GscName& lead, int deeper, int& lines, QString& name,
                          QString& failure, int opening = 0)
    {
        const TSymbol* fn = c.getvarFolded(lead.name, lead.folded, -1);
        if (!fn || fn->type != symFunction || fn->text.isEmpty() || c.subDeclOf(*fn)->params.size() <= 1
            || c.nesting + deeper + 1 > kNestLimit)
            return false;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        p = leadListOpens(kind, at, p, lead);
        if (p < 0)
            return false;
        lines = 0;
        bool argStart = true;
        while (p < n) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                p = t.end;
                continue;
            }
            if (t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/')) {
                if (!argStart)
                    return false;
                int q = t.end;
                while (q < n && c.text.at(q) != QLatin1Char('\r') && c.text.at(q) != QLatin1Char('\n'))
                    ++q;
                while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q) {
                    ++lines;
                    q = u.tokenAt(q).end;
                }
                if (q >= n)
                    return false;
                // (a text whose first character is ")" the reader takes for the close)
                const GscToken& o = u.tokenAt(q);
                if (o.end > q && o.type == stOperator && o.kind != GscToken::String && o.kind != GscToken::Slash
                    && o.sym != QLatin1String("\\"))
                {
                    if (c.nesting + deeper + 2 > kNestLimit)
                        return false;
                    if (hashOperandEnds(o.end, lines)) {
                        failure = l("%s：関数呼び出しに')'がありません", fn->name);
                        hashOperandEnded = true;
                        return true;
                    }
                    return nowhereAfterOperator(o.end, lines, name);
                }
                if (!(o.kind == GscToken::Number || (o.kind == GscToken::String && !o.sym.startsWith(QLatin1Char(')')))
                      || (o.kind == GscToken::Name && o.type == stName && keywordOf(&c, o) == 0)))
                    return false;
                failure = l("%s：関数呼び出しに')'がありません", fn->name);
                return true;
            }
            if (!argStart) {
                // "h(n # 1)": the symbol a "#" stands for ends the argument, as it ends an index
                if (t.kind == GscToken::Hash) {
                    if (!hashEndsIndex(t))
                        return false;
                    failure = l("%s：関数呼び出しに')'がありません", fn->name);
                    return true;
                }
                if (t.kind == GscToken::String || t.type != stDelimiter || t.sym != QLatin1String(","))
                    return false;
                argStart = true;
                p = t.end;
                continue;
            }
            if (opening > 0 && t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String("(")) {
                const int q = groupedArgument(p, opening, lines, name, failure);
                if (q <= 0)
                    return q == 0;
                argStart = false;
                p = q;
                continue;
            }
            if (t.kind == GscToken::Name) {
                if (const int o = plainOperandName(t, n, name); o <= 0)
                    return o == 0;
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName)) {
                return false;
            }
            argStart = false;
            p = t.end;
        }
        return false;
    }

    // "h(((n)) # 1)": an argument of groups, one straight inside another, holding one plain
    // operand. The reader reads each a level below the one around it, the first opening levels
    // below the statement; one opened past the limit fails once the symbol inside it is held.
    // Line ends straight inside the innermost are passed over, counted in lines where the
    // argument is read. Returns where the argument ends; 0 where the reader fails in it (a name
    // found nowhere in name, else failure), -1 for any other form.
    int groupedArgument(int p, int opening, int& lines, QString& name, QString& failure)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        const auto delim = [](const GscToken& t, const char* d) {
            return t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(d);
        };
        const auto lineEndsFrom = [&](int& q) {
            int below = 0;
            for (; q < n && u.tokenAt(q).end > q && u.tokenAt(q).kind == GscToken::LineEnd; ++below)
                q = u.tokenAt(q).end;
            return below;
        };
        int groups = 0;
        while (p < n && u.tokenAt(p).end > p && delim(u.tokenAt(p), "(")) {
            int in = u.tokenAt(p).end;
            if (c.nesting + opening + ++groups > kNestLimit) {
                const int below = lineEndsFrom(in);
                const GscToken& s = u.tokenAt(in);
                if (in >= n || s.end <= in || s.kind == GscToken::Slash)
                    return -1;
                lines += below;
                name.clear();
                failure = QStringLiteral("エラー：式の入れ子が深すぎます");
                return 0;
            }
            p = in;
        }
        const int below = groups > 0 ? lineEndsFrom(p) : 0;
        if (p >= n)
            return -1;
        const GscToken& o = u.tokenAt(p);
        if (o.end <= p)
            return -1;
        if (o.kind == GscToken::Name) {
            for (const char* w : {"mod", "not", "and", "or", "xor"})
                if (o.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                    return -1;
            if (const int k = plainOperandName(o, n, name); k <= 0) {
                if (k < 0)
                    return -1;
                lines += below;
                return 0;
            }
        } else if (!((o.kind == GscToken::Number && !o.sym.startsWith(QLatin1Char('.'))) || o.kind == GscToken::String
                     || o.kind == GscToken::TrueName || o.kind == GscToken::FalseName)) {
            return -1;
        }
        p = o.end;
        for (; groups > 0; --groups) {
            if (p >= n || u.tokenAt(p).end <= p || !delim(u.tokenAt(p), ")"))
                return -1;
            p = u.tokenAt(p).end;
        }
        lines += below;
        return p;
    }

    // "return k(n - # 3 and n // c\r\n)", "return k(n 'a\r\n)": in the list of a Sub taking
    // some, a comment after an operand, or a text left open at its line's end, ends the
    // argument: the reader wants the list's ")" there, on that line. Before it only literals,
    // "#" before a number, plain variables (the first found nowhere failing first, on its line),
    // operators that cannot fail and divisions by a literal number, the nesting limit well away.
    bool operandCommentFails(Stmt::Kind kind, int at, int p, const GscName& lead, int& lines, QString& name,
                             QString& failure)
    {
        const TSymbol* fn = c.getvarFolded(lead.name, lead.folded, -1);
        if (!fn || fn->type != symFunction || fn->text.isEmpty() || c.subDeclOf(*fn)->params.size() <= 1
            || c.nesting + 16 > kNestLimit)
            return false;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        p = leadListOpens(kind, at, p, lead);
        if (p < 0)
            return false;
        lines = 0;
        bool operand = false, compared = false;
        // "w(1, - -nope)": a sign straight after a sign is the reader's syntax error, before
        // anything after it is read
        bool signRead = false;
        const auto word = [](const GscToken& t, const char* w) {
            return t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        };
        while (p < n) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                p = t.end;
                continue;
            }
            const bool comment = t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/');
            const bool openText = t.type == stVariant && t.sym.isEmpty() && t.end < n
                                  && u.tokenAt(t.end).kind == GscToken::LineEnd;
            if (comment || openText) {
                if (!operand)
                    return false; // first in an argument or after an operator: argsCommentFails'
                failure = l("%s：関数呼び出しに')'がありません", fn->name);
                return true;
            }
            if (operand) {
                if (t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(",")) {
                    compared = false; // however many: the list is read whole before the call counts them
                } else if (t.kind == GscToken::Other && t.type == stOperator && t.sym != QLatin1String("\\")) {
                    // a second comparison at the argument's level ends it there: the reader's own
                    const bool comparison = t.sym == QLatin1String("=") || t.sym == QLatin1String("<")
                                            || t.sym == QLatin1String(">") || t.sym == QLatin1String("<>")
                                            || t.sym == QLatin1String("<=") || t.sym == QLatin1String(">=");
                    if (comparison && compared)
                        return false;
                    compared = compared || comparison;
                } else if (word(t, "and") || word(t, "or") || word(t, "xor")) {
                    compared = false; // the logic words join comparisons: one may follow each
                } else if (const bool rounds =
                               word(t, "mod") || (t.kind == GscToken::Other && t.sym == QLatin1String("\\"));
                           rounds
                           || (t.type == stOperator && t.kind != GscToken::String && t.sym == QLatin1String("/"))) {
                    // by a literal number: a zero fails once the symbol after it is read, on its line
                    int below = 0, end = 0;
                    const int by = literalDivisorOver(t, below, true, rounds, &end);
                    if (by < 0)
                        return false;
                    if (by == 0) {
                        lines += below;
                        failure = QStringLiteral("ゼロ除算エラー");
                        return true;
                    }
                    p = end; // the divisor read: an operand
                    continue;
                } else {
                    return false; // a list or anything else
                }
                operand = false;
                p = t.end;
                continue;
            }
            if (t.kind == GscToken::Hash) {
                // "# 3": the number after it read as the operand
                if (t.end >= n || u.tokenAt(t.end).kind != GscToken::Number || u.tokenAt(t.end).end <= t.end)
                    return false;
                operand = true;
                signRead = false;
                p = u.tokenAt(t.end).end;
                continue;
            }
            if (t.kind == GscToken::Name) {
                if (const int o = plainOperandName(t, n, name); o <= 0)
                    return o == 0;
            } else if (t.kind == GscToken::Other && t.type == stOperator
                       && (t.sym == QLatin1String("+") || t.sym == QLatin1String("-"))) {
                if (signRead)
                    return false;
                signRead = true;
                p = t.end; // a sign: the operand still wanted
                continue;
            } else if (t.kind == GscToken::String && t.sym.startsWith(QLatin1Char(')'))) {
                return false; // taken for the close
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName)) {
                return false;
            }
            operand = true;
            signRead = false;
            p = t.end;
        }
        return false;
    }

    // "g(n, // c\r\n+ nope)": after the comment's empty operand and its operator, a name found
    // nowhere (past line ends, counted) the reader fails at as it reads it, nothing applied yet
    // "g(n, // c\r\n+ # x)": the ")" a "#" there stands for read as that operand, empty; the
    // argument ends at the symbol after it (past line ends, counted) where that one neither goes
    // on with the value nor with the list (the text's end, a literal, a word)
    bool hashOperandEnds(int p, int& lines)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        int below = 0;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++below;
            p = u.tokenAt(p).end;
        }
        if (p >= n)
            return false;
        const GscToken& h = u.tokenAt(p);
        if (h.kind != GscToken::Hash || h.end <= p || h.end >= n)
            return false;
        // the symbol passed over, read raw (a line end there uncounted)
        const GscToken& over = u.tokenAt(h.end);
        if (over.end <= h.end || over.end >= n || over.type == stNumber || over.kind == GscToken::BadNumber)
            return false;
        // (any delimiter but one opening a group or a range is read so: ")", ",", "]")
        const GscToken& close = u.tokenAt(over.end);
        if (close.end <= over.end || close.kind == GscToken::String || close.type != stDelimiter || close.sym.isEmpty()
            || close.sym == QLatin1String("(") || close.sym == QLatin1String("$["))
            return false;
        int q = close.end;
        while (q < n && u.tokenAt(q).kind == GscToken::LineEnd && u.tokenAt(q).end > q) {
            ++below;
            q = u.tokenAt(q).end;
        }
        if (q < n) {
            const GscToken& a = u.tokenAt(q);
            if (a.end <= q)
                return false;
            const bool word = (a.kind == GscToken::Name || a.kind == GscToken::TrueName || a.kind == GscToken::FalseName)
                              && a.type != stOperator;
            if (!(a.kind == GscToken::Number || (a.kind == GscToken::String && !a.sym.startsWith(QLatin1Char(')')))
                  || word))
                return false;
            for (const char* x : {"mod", "and", "or", "xor"})
                if (a.sym.compare(QLatin1String(x), Qt::CaseInsensitive) == 0)
                    return false;
        }
        lines += below;
        return true;
    }

    bool nowhereAfterOperator(int p, int& lines, QString& name)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        int below = 0;
        while (p < n && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p) {
            ++below;
            p = u.tokenAt(p).end;
        }
        if (p >= n)
            return false;
        const GscToken& w = u.tokenAt(p);
        // (a list or a member after it is never read: the name fails first)
        if (w.end <= p || w.end >= n || w.kind != GscToken::Name || w.type != stName || keywordOf(&c, w) != 0)
            return false;
        for (const char* x : {"mod", "not", "and", "or", "xor"})
            if (w.sym.compare(QLatin1String(x), Qt::CaseInsensitive) == 0)
                return false;
        if (c.getvarFolded(w.sym, w.folded, -1))
            return false;
        lines += below;
        name = w.sym;
        return true;
    }

    // Whether what the reader reads before the lead name of a statement it runs (Stmt::leadPrefixEnd)
    // cannot fail: plain variables and literals, nothing applied yet (one operand, or "&" alone)
    bool leadPrefixPlain(const Stmt& st)
    {
        GscUnit& u = c.unit();
        int p = st.leadKind == Stmt::Expr ? st.at : u.tokenAt(st.at).end;
        if (st.leadKind == Stmt::Assign)
            p = u.tokenAt(p).end; // its "="
        int operands = 0;
        bool joinsOnly = true;
        while (p < st.leadPrefixEnd) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.type == stOperator && t.kind != GscToken::String) {
                joinsOnly = joinsOnly && t.sym == QLatin1String("&");
            } else {
                ++operands;
                if (t.kind == GscToken::Name) {
                    const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
                    if (!v || !plainVariable(v))
                        return false;
                }
            }
            p = t.end;
        }
        return operands == 1 || joinsOnly;
    }

    // A "/" (token t) straight before a literal number and, on its line, a token ending that
    // operand: 0 for a zero divisor, 1 for another, -1 for anything else
    int literalDivisor(const GscToken& t)
    {
        int below = 0;
        const int by = literalDivisorOver(t, below);
        return below > 0 ? -1 : by;
    }

    // the same where line ends may stand between the divisor and that token ("n / 0\r\n+ 1"):
    // the reader divides once it holds the token, so a zero fails on its line, below those
    // line ends below the divisor's
    // hashed: "# 0" taken as the number too; whole: only a whole number (for "\\" and mod, which
    // round it); end: where the divisor ends
    int literalDivisorOver(const GscToken& t, int& below, bool hashed = false, bool whole = false, int* end = nullptr)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        below = 0;
        if (t.end >= n)
            return -1;
        const GscToken* dp = &u.tokenAt(t.end);
        if (hashed && dp->kind == GscToken::Hash && dp->end > t.end && dp->end < n)
            dp = &u.tokenAt(dp->end);
        const GscToken& d = *dp;
        if (d.end <= t.end || d.kind != GscToken::Number || d.end >= n)
            return -1;
        bool ok = false;
        const double divisor = d.sym.toDouble(&ok);
        if (whole && (d.sym.contains(QLatin1Char('.')) || d.sym.size() > 15))
            return -1;
        if (hashed) // digits and a point alone: read alike however the number is reached
            for (const QChar ch : d.sym)
                if (!ch.isDigit() && ch != QLatin1Char('.'))
                    return -1;
        if (end)
            *end = d.end;
        int at = d.end;
        while (at < n && u.tokenAt(at).kind == GscToken::LineEnd && u.tokenAt(at).end > at) {
            ++below;
            at = u.tokenAt(at).end;
        }
        if (at >= n)
            return -1;
        const GscToken& a = u.tokenAt(at);
        if (!ok || a.end <= at || a.kind == GscToken::LineEnd)
            return -1;
        const bool comment = a.kind == GscToken::Slash && a.end < n && c.text.at(a.end) == QLatin1Char('/');
        const bool delimiter = a.type == stDelimiter && a.kind != GscToken::String
            && (a.sym == QLatin1String(",") || a.sym == QLatin1String(")"));
        const bool word = a.kind == GscToken::Name
            && (a.sym.compare(QLatin1String("and"), Qt::CaseInsensitive) == 0
                || a.sym.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0);
        const bool op = a.type == stOperator && a.kind != GscToken::String
            && (a.sym == QLatin1String("+") || a.sym == QLatin1String("-") || a.sym == QLatin1String("*")
                || a.sym == QLatin1String("/") || a.sym == QLatin1String("&") || a.sym == QLatin1String("=")
                || a.sym == QLatin1String("<") || a.sym == QLatin1String(">") || a.sym == QLatin1String("<>")
                || a.sym == QLatin1String("<=") || a.sym == QLatin1String(">="));
        if (!(comment || delimiter || word || op))
            return -1;
        return divisor == 0 ? 0 : 1;
    }

    // Where the list of the name lead opens, first in the value at p (after the "=" of an
    // assignment) with nothing but the statement's first word before it on its line: just
    // after its "(", else -1.
    int leadListOpens(Stmt::Kind kind, int at, int p, const GscName& lead)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        if (kind == Stmt::Assign) {
            if (p >= n || u.tokenAt(p).sym != QLatin1String("="))
                return -1;
            p = u.tokenAt(p).end;
        }
        for (int i = at; i < p && i < n; ++i)
            if (c.text.at(i) == QLatin1Char('\n') || c.text.at(i) == QLatin1Char('\r'))
                return -1;
        if (p >= n || u.tokenAt(p).kind != GscToken::Name || !gscode::sameText(u.tokenAt(p).folded, lead.folded))
            return -1;
        p = u.tokenAt(p).end;
        if (p >= n)
            return -1;
        const GscToken& open = u.tokenAt(p);
        if (!(open.type == stDelimiter && open.kind != GscToken::String && open.sym == QLatin1String("(")))
            return -1;
        return open.end;
    }

    // "return g(n / 0 +\r\n1)": the value led by a Sub's call whose arguments cross line ends.
    // The reader reads all of them before the call, so a division by a literal zero among them,
    // with nothing before it able to fail (plain variables and literals, divisions by other
    // literals), fails on its line after the statement's steps.
    [[gnu::noinline]] void argsDivideByZero(const Stmt& st)
    {
        const GscCall* lead = leadListOverLines(st);
        if (!lead)
            return;
        if (st.kind == Stmt::Assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        int lines = 0;
        QString nowhere;
        if (argsDivisionFails(st.kind, st.at, valueFrom(st), lead->name, 2, lines, &nowhere))
            failAtOnce(st, lines, nowhere, nowhere.isEmpty() ? QStringLiteral("ゼロ除算エラー") : QString());
    }

    static bool signOrNot(const GscToken& t)
    {
        return (t.type == stOperator && t.kind != GscToken::String
                && (t.sym == QLatin1String("-") || t.sym == QLatin1String("+")))
            || (t.kind == GscToken::Name && t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0);
    }

    // Whether the reader fails at such a division in the arguments of the Sub named lead, first
    // in the value at p (after the "=" of an assignment), lines below the statement's first
    // line. deeper: the levels the reader stands below this statement's own as it reads them.
    // nowhere, where given, takes a name found nowhere before any such division, which the
    // reader fails at as it reads it. wanted, where given, takes the failure where the reader
    // wants a ")" first: at a "," ending a group's expression, or at a literal or plain name
    // after a "," it read as an empty operand.
    bool argsDivisionFails(Stmt::Kind kind, int at, int p, const GscName& lead, int deeper, int& lines,
                           QString* nowhere = nullptr, QString* wanted = nullptr)
    {
        const TSymbol* fn = c.getvarFolded(lead.name, lead.folded, -1);
        if (!fn || fn->type != symFunction)
            return false;
        // a Sub or a built-in taking none is called bare: a return then ends at its name, the
        // list unread
        if ((fn->text.isEmpty() ? c.builtinDeclOf(*fn)->params.size() : c.subDeclOf(*fn)->params.size()) <= 1)
            return false;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        auto delim = [](const GscToken& t, const char* d) {
            return t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(d);
        };
        auto word = [](const GscToken& t) {
            for (const char* w : {"mod", "not", "and", "or", "xor"})
                if (t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        p = leadListOpens(kind, at, p, lead);
        if (p < 0)
            return false;
        lines = 0;
        int comparisons = 0;
        bool afterOp = false, afterOperand = false;
        for (int depth = 0; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::LineEnd) {
                ++lines;
                p = t.end;
                continue;
            }
            if (t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/'))
                return false; // a comment, read as an operand of its own
            const bool op = (t.type == stOperator && t.kind != GscToken::String) || word(t);
            if (op && afterOp)
                return false;
            // where an operand is wanted only a sign or "not" may stand: the reader fails at any
            // other operator before it reads a name after it
            if (op && !afterOperand && !signOrNot(t))
                return false;
            if (afterOperand && t.kind == GscToken::Name && t.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
                return false;
            if (t.type == stOperator && t.kind != GscToken::String
                && (t.sym == QLatin1String("=") || t.sym == QLatin1String("<") || t.sym == QLatin1String(">")
                    || t.sym == QLatin1String("<>") || t.sym == QLatin1String("<=") || t.sym == QLatin1String(">="))
                && ++comparisons > 1)
                return false;
            const bool operand = !op && !delim(t, ")") && !delim(t, ",");
            if (operand && afterOperand)
                return false;
            // "h((1, n)": a "," inside a group ends its expression, the group's ")" wanted there;
            // "h(1 + , n)", "h((, n)": one where an operand is wanted is read as an empty one, and
            // a literal or a plain name after it ends the expression. Either way the reader fails
            // before what follows it
            if (delim(t, ",") && depth > 0 && afterOperand) {
                if (!wanted)
                    return false;
                *wanted = QStringLiteral("')'がありません");
                return true;
            }
            if (delim(t, ",") && !afterOperand) {
                int q = t.end, below = 0;
                for (; q < n && u.tokenAt(q).end > q && u.tokenAt(q).kind == GscToken::LineEnd; ++below)
                    q = u.tokenAt(q).end;
                if (!wanted || q >= n || u.tokenAt(q).end <= q)
                    return false;
                const GscToken& o = u.tokenAt(q);
                const bool plain = (o.kind == GscToken::Number && !o.sym.startsWith(QLatin1Char('.')))
                    || (o.kind == GscToken::String && !o.sym.startsWith(QLatin1Char(')')))
                    || (o.kind == GscToken::Name && o.type == stName && !word(o) && keywordOf(&c, o) == 0
                        && o.sym.compare(QLatin1String("not"), Qt::CaseInsensitive) != 0
                        && (o.end >= n || (c.text.at(o.end) != QLatin1Char('(') && c.text.at(o.end) != QLatin1Char('.'))));
                if (!plain)
                    return false;
                lines += below;
                *wanted = depth > 0 ? QStringLiteral("')'がありません") : l("%s：関数呼び出しに')'がありません", fn->name);
                return true;
            }
            // "h((), n)": a ")" where an operand is wanted is read as one, the group left open
            if (delim(t, ")") && !afterOperand && (depth > 0 || afterOp))
                return false;
            afterOp = op;
            afterOperand = !op && !delim(t, "(") && !delim(t, ",");
            if (delim(t, "(")) {
                if (c.nesting + deeper + ++depth > kNestLimit)
                    return false;
            } else if (delim(t, ")")) {
                if (--depth < 0)
                    return false; // the list's end, nothing in it failing
            } else if (delim(t, ",")) {
                comparisons = 0;
            } else if (t.kind == GscToken::Name) {
                if (word(t)) {
                    if (t.sym.compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0)
                        return false;
                } else {
                    if (t.end < n && c.text.at(t.end) == QLatin1Char('('))
                        return false;
                    const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
                    if (!v && nowhere) {
                        *nowhere = t.sym;
                        return true;
                    }
                    if (!v || !plainVariable(v))
                        return false;
                }
            } else if (t.type == stOperator && t.kind != GscToken::String && t.sym == QLatin1String("/")) {
                int below = 0;
                const int by = literalDivisorOver(t, below);
                if (by < 0)
                    return false;
                if (by == 0) {
                    lines += below;
                    return true;
                }
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName || (t.type == stOperator && t.sym != QLatin1String("\\")))) {
                return false;
            }
            p = t.end;
        }
        return false;
    }

    // The ")" the reader wants where its index ends: the list's at depth 0 (the usual failure,
    // name empty), else the innermost group's, which only a caller taking a failure can show
    bool groupOrListWanted(int depth, QString& name, QString* failure)
    {
        name.clear();
        if (depth == 0)
            return true;
        if (!failure)
            return false;
        *failure = QStringLiteral("')'がありません");
        return true;
    }

    // "t(n + // c\r\n1)", "t(( // c\r\n1), 2)": where the reader reads on after a comment it
    // takes as an operand, at the comment at p: the first token past the line ends after it
    // (lines counting them), else -1
    int afterCommentOperand(int p, int& lines)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        while (p < n && c.text.at(p) != QLatin1Char('\r') && c.text.at(p) != QLatin1Char('\n'))
            ++p;
        while (p < n) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (t.kind != GscToken::LineEnd)
                return p;
            ++lines;
            p = t.end;
        }
        return -1;
    }

    // Whether token t, read straight after an operand, ends the reader's index there: a literal,
    // a plain name, a comment or a ","; a "(", a "." or a mark after a name it may read on
    bool endsAfterOperand(const GscToken& t)
    {
        const int n = int(c.text.size());
        if (t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/'))
            return true;
        if (t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(","))
            return true;
        bool word = false;
        for (const char* w : {"mod", "not", "and", "or", "xor"})
            word = word || t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        return (t.kind == GscToken::Number && !t.sym.startsWith(QLatin1Char('.'))) || t.kind == GscToken::String
            || t.kind == GscToken::TrueName || t.kind == GscToken::FalseName
            || (t.kind == GscToken::Name && t.type == stName && !word && TGridCalc::keywordOf(&c, t) == 0
                && (t.end >= n || (c.text.at(t.end) != QLatin1Char('(') && c.text.at(t.end) != QLatin1Char('.'))));
    }

    // Whether the symbol the reader takes for "#" at t, read straight after an operand, ends its
    // index: the number after "#", else the symbol after the one passed over (a line end among
    // them read raw, never counted), where that is a literal, a plain name, a line end or the
    // text's end. An operator, a "(", a "," or a ")" reads on.
    bool hashEndsIndex(const GscToken& t)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        if (t.end >= n)
            return true;
        const GscToken& over = u.tokenAt(t.end);
        if (over.end <= t.end)
            return over.end >= n && over.sym.isEmpty();
        if (over.type == stNumber)
            return over.kind == GscToken::Number && !over.sym.startsWith(QLatin1Char('.'));
        if (over.end >= n)
            return true;
        const GscToken& s = u.tokenAt(over.end);
        if (s.end <= over.end)
            return s.end >= n && s.sym.isEmpty();
        if (s.kind == GscToken::LineEnd)
            return true;
        if (s.kind == GscToken::Slash || s.kind == GscToken::Hash)
            return false;
        return endsAfterOperand(s) && !(s.type == stDelimiter && s.kind != GscToken::String);
    }

    // Where the symbol the reader takes for the "#" at t stands, where it is read as it stands
    // (neither the number after "#" nor past the text's end), else -1
    int hashReadsAs(const GscToken& t)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        if (t.end >= n)
            return -1;
        const GscToken& over = u.tokenAt(t.end);
        if (over.end <= t.end || over.type == stNumber || over.end >= n)
            return -1;
        const GscToken& s = u.tokenAt(over.end);
        return s.end > over.end && !s.sym.isEmpty() ? over.end : -1;
    }
    // a "/" read at p as a division, its operand the name after it on its line, found nowhere:
    // the reader fails reading it, nothing divided
    bool nowhereDivisor(int p, QString& name)
    {
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        const GscToken& d = u.tokenAt(p);
        if (d.sym != QLatin1String("/") || d.end >= n)
            return false;
        const GscToken& w = u.tokenAt(d.end);
        if (w.end <= d.end || w.kind != GscToken::Name || w.type != stName || keywordOf(&c, w) != 0)
            return false;
        for (const char* x : {"mod", "not", "and", "or", "xor", "true", "false"})
            if (w.sym.compare(QLatin1String(x), Qt::CaseInsensitive) == 0)
                return false;
        if (c.getvarFolded(w.sym, w.folded, -1))
            return false;
        name = w.sym;
        return true;
    }

    // "n (1)": a "(" after the name of a plain variable holding neither a text nor an array, on
    // its line past blanks: the reader takes it for the name's index and fails there
    bool listAfterScalar(const GscToken& t) const
    {
        const int n = int(c.text.size());
        int q = t.end;
        while (q < n && (c.text.at(q) == QLatin1Char(' ') || c.text.at(q) == QLatin1Char('\t')))
            ++q;
        if (q >= n || c.text.at(q) != QLatin1Char('('))
            return false;
        const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
        return v && plainVariable(v) && v->valtype != symString && !(v->valtype & symArray);
    }

    // Whether the reader fails in the list of the text or array named lead, first in the value
    // at p (after the "=" of an assignment): at a name found nowhere in its first index (name),
    // else at a "," after that index (name empty), lines below the statement's first line. deeper:
    // the levels the reader stands below this statement's own as it reads the index. failure,
    // where given, takes a division by a literal zero in the index (its message, name empty).
    // opening: where known, the levels the reader stands below the statement as it opens the
    // index's first group; the groups opened straight after the list's "(" then go past deeper,
    // one opened past the limit failing there, on its line (failure given).
    bool elementListFails(Stmt::Kind kind, int at, int p, const GscName& lead, int deeper, int& lines, QString& name,
                          QString* failure = nullptr, int opening = 0)
    {
        const TSymbol* e = c.getvarFolded(lead.name, lead.folded, -1);
        if (!e || e->type != symVariable || c.gridProps.contains(e) || !(e->valtype == symString || (e->valtype & symArray)))
            return false;
        GscUnit& u = c.unit();
        const int n = int(c.text.size());
        auto delim = [](const GscToken& t, const char* d) {
            return t.type == stDelimiter && t.kind != GscToken::String && t.sym == QLatin1String(d);
        };
        auto word = [](const GscToken& t, const char* w) {
            return t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
        };
        p = leadListOpens(kind, at, p, lead);
        if (p < 0)
            return false;
        const int listOpen = p;
        lines = 0;
        // "t(((…(n)…)) # 1)": while only "(" has been read, each group stands one level deeper than
        // the one around it, nothing between. Past the levels to spare, the run's innermost group
        // holds its one plain operand (line ends before it) and then only closes.
        bool run = opening > 0 && failure;
        bool pastSpare = false, operandRead = false, linesInside = false;
        // one comparison at most, and no operator straight after another: the reader's expression
        // ends at a second comparison, and a sign after a sign fails
        int comparisons = 0, outerComparisons = 0;
        std::vector<int> outside; // the comparisons of the levels around a group, each its own
        bool afterOp = false, afterOperand = false, closedOrLiteral = false;
        auto isComparison = [](const GscToken& t) {
            return t.type == stOperator
                && (t.sym == QLatin1String("=") || t.sym == QLatin1String("<") || t.sym == QLatin1String(">")
                    || t.sym == QLatin1String("<>") || t.sym == QLatin1String("<=") || t.sym == QLatin1String(">="));
        };
        for (int depth = 0; p < n;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (run && !delim(t, "("))
                run = false;
            // "t(((\r\n)) # 1)": a ")" where a group's operand is wanted is read as an empty
            // operand, the group left open to want its own ")" further on
            if (delim(t, ")") && depth > 0 && !afterOperand) {
                if (pastSpare)
                    return false;
                afterOp = false;
                afterOperand = closedOrLiteral = true;
                p = t.end;
                continue;
            }
            if (pastSpare && !run && depth > 0 && t.kind == GscToken::LineEnd && !operandRead) {
                linesInside = true;
            } else if (pastSpare && !run && depth > 0) {
                // (a group holding only line ends the reader reads otherwise)
                if (delim(t, ")") && linesInside && !operandRead)
                    return false;
                if (delim(t, ")")) {
                    if (c.nesting + deeper + depth - 1 <= kNestLimit)
                        pastSpare = false;
                } else if (operandRead || t.sym.startsWith(QLatin1Char('.')) || word(t, "mod") || word(t, "not")
                           || word(t, "and") || word(t, "or") || word(t, "xor")
                           || !(t.kind == GscToken::Number || t.kind == GscToken::String
                                || (t.kind == GscToken::Name && t.type == stName && keywordOf(&c, t) == 0))) {
                    return false;
                }
                operandRead = true;
            }
            // a comment straight after an operand ends the reader's index: it wants the ")" there,
            // on the comment's line; elsewhere (after a sign, inside parentheses) it reads on
            if (t.kind == GscToken::Slash && t.end < n && c.text.at(t.end) == QLatin1Char('/')) {
                if (afterOperand)
                    return groupOrListWanted(depth, name, failure);
                // after a sign or an opening the reader reads the comment as an operand of its own
                p = afterCommentOperand(p, lines);
                if (p < 0)
                    return false;
                const GscToken& a = u.tokenAt(p);
                if (delim(a, ")")) {
                    afterOp = false;
                    afterOperand = true;
                    continue;
                }
                return (endsAfterOperand(a) || delim(a, "(")) && groupOrListWanted(depth, name, failure);
            }
            // where an operand is wanted only a sign or "not" may stand (see argsDivisionFails)
            if (t.kind != GscToken::LineEnd && !afterOperand && !afterOp && !signOrNot(t)
                && ((t.type == stOperator && t.kind != GscToken::String) || word(t, "mod") || word(t, "and")
                    || word(t, "or") || word(t, "xor")))
                return false;
            // "n / 2", "n / 0": a division by a literal, the token after it on its line. The reader
            // divides once it holds that token, failing at a zero there
            bool division = false;
            if (t.type == stOperator && t.kind != GscToken::String && t.sym == QLatin1String("/")) {
                int below = 0;
                const int by = literalDivisorOver(t, below);
                if (by < 0)
                    return false;
                if (by == 0) {
                    if (!failure || afterOp)
                        return false;
                    name.clear();
                    *failure = QStringLiteral("ゼロ除算エラー");
                    lines += below;
                    return true;
                }
                division = true;
            }
            const bool op = t.type == stOperator || word(t, "mod") || word(t, "not") || word(t, "and")
                            || word(t, "or") || word(t, "xor");
            const bool operandBefore = afterOperand;
            if (t.kind != GscToken::LineEnd) {
                if (op && afterOp)
                    return false;
                // "not" takes no left operand: the reader's index ends there, the ")" wanted there
                // (inside a group, the group's)
                if (word(t, "not") && afterOperand)
                    return groupOrListWanted(depth, name, failure);
                // a second comparison beside the first, outside any parentheses: the reader's
                // index has ended, the ")" wanted there
                if (isComparison(t) && depth == 0 && comparisons == 1 && outerComparisons == 1) {
                    name.clear();
                    return true;
                }
                // inside a group, its own expression ends there: the group's ")" wanted
                if (isComparison(t) && depth > 0 && comparisons == 1)
                    return groupOrListWanted(depth, name, failure);
                // "and", "or" and "xor" join comparisons: each side holds one of its own
                if (word(t, "and") || word(t, "or") || word(t, "xor")) {
                    comparisons = 0;
                    if (depth == 0)
                        outerComparisons = 0;
                }
                if (isComparison(t) && depth == 0)
                    ++outerComparisons;
                if (isComparison(t) && ++comparisons > 1)
                    return false;
                afterOp = op;
                // an operand straight after an operand ("ar(1e10)": 1, then e10) ends the
                // reader's index there, the ")" wanted on its line, the operand never read
                // (inside a group, the group's)
                const bool operand = !op && !delim(t, ")") && !delim(t, ",");
                // "t((n)\r\n(1),": a "(" after a group or a literal (not a name, whose list it
                // would open) ends the reader's index there too
                if (operand && afterOperand && delim(t, "(") && closedOrLiteral)
                    return groupOrListWanted(depth, name, failure);
                // "t(n # 1)", "t(n #\r\n1)": the symbol "#" stands for ends the index there too
                if (t.kind == GscToken::Hash && afterOperand) {
                    // "t(n # x ,": the "," it stands for ends the index as a "," does; "t(n # // c":
                    // the "/" it stands for divides by the comment's first word, read as a name
                    const int read = hashReadsAs(t);
                    if (read >= 0 && delim(u.tokenAt(read), ",")) {
                        name.clear();
                        return depth == 0;
                    }
                    if (read >= 0 && u.tokenAt(read).kind == GscToken::Slash)
                        return nowhereDivisor(read, name);
                    return hashEndsIndex(t) && groupOrListWanted(depth, name, failure);
                }
                if (operand && afterOperand) {
                    // a literal or a plain name; a "(", a "." or a mark after an operand the
                    // reader may read on as a list, a member or a mark
                    const bool plain = (t.kind == GscToken::Number && !t.sym.startsWith(QLatin1Char('.')))
                        || t.kind == GscToken::String
                        || (t.kind == GscToken::Name && t.type == stName && TGridCalc::keywordOf(&c, t) == 0
                            && (t.end >= n || (c.text.at(t.end) != QLatin1Char('(') && c.text.at(t.end) != QLatin1Char('.'))));
                    if (!plain)
                        return false;
                    return groupOrListWanted(depth, name, failure);
                }
                afterOperand = !op && !delim(t, "(") && !delim(t, ",");
                closedOrLiteral = delim(t, ")") || (t.kind == GscToken::Number && !t.sym.startsWith(QLatin1Char('.')))
                    || t.kind == GscToken::String;
            }
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (delim(t, "(")) {
                ++depth;
                if (run && c.nesting + opening + depth > kNestLimit) {
                    // the reader fails once it holds the symbol inside, on that symbol's line,
                    // past any line ends straight after the "("
                    int q = t.end, below = 0;
                    for (; q < n && u.tokenAt(q).end > q && u.tokenAt(q).kind == GscToken::LineEnd; ++below)
                        q = u.tokenAt(q).end;
                    const GscToken& in = u.tokenAt(q);
                    if (q >= n || in.end <= q || in.kind == GscToken::Slash)
                        return false;
                    lines += below;
                    name.clear();
                    *failure = QStringLiteral("エラー：式の入れ子が深すぎます");
                    return true;
                }
                if (c.nesting + deeper + depth > kNestLimit) {
                    if (!run)
                        return false;
                    pastSpare = true;
                }
                outside.push_back(comparisons);
                comparisons = 0;
            } else if (delim(t, ")")) {
                if (--depth < 0)
                    return false;
                comparisons = outside.back();
                outside.pop_back();
            } else if (delim(t, ",")) {
                name.clear();
                // inside a group its expression ends there, the group's ")" wanted at the ","
                // (where an operand is wanted the reader reads the "," as one)
                if (depth > 0)
                    return operandBefore && groupOrListWanted(depth, name, failure);
                if (depth == 0 && (p == listOpen || !operandBefore)) {
                    // an empty first index, or a "," read as the operand after an operator
                    // ("t(1 + ,"): the reader wants the ")" at what follows the ","
                    const int below = afterEmptyFirst(t.end);
                    if (below < 0)
                        return false;
                    lines += below;
                }
                return depth == 0;
            } else if (t.kind == GscToken::Name) {
                if (word(t, "mod") || word(t, "not") || word(t, "and") || word(t, "or") || word(t, "xor")) {
                    if (word(t, "mod"))
                        return false;
                } else {
                    if (failure && listAfterScalar(t)) {
                        name.clear();
                        *failure = QStringLiteral("配列ではありません");
                        return true;
                    }
                    if (t.end < n && c.text.at(t.end) == QLatin1Char('('))
                        return false; // a call, or an element read by its own index
                    const TSymbol* v = c.getvarFolded(t.sym, t.folded, -1);
                    if (!v) {
                        name = t.sym;
                        return true;
                    }
                    if (!plainVariable(v))
                        return false;
                }
            } else if (!(t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::TrueName
                         || t.kind == GscToken::FalseName
                         || (t.type == stOperator && ((t.sym != QLatin1String("/") && t.sym != QLatin1String("\\")) || division)))) {
                return false; // a division, a range, a comment, anything else the reader may fail at first
            }
            p = t.end;
        }
        return false;
    }

    // "z = x and\r\ng and\r\nnope": the same with names found nowhere, all on the last line:
    // each Sub runs on its name's line, then the first of those names fails on the last.
    bool bareThenNowhere(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr && !(st.kind == Stmt::Assign && st.bareSpan))
            || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.bare.size() != x.names.size())
            return false;
        bool called = false, unbound = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            if (ents[i] == &TGridCalc::unboundEntry) {
                // a built-in or a Sub wanting its list is the reader's
                if (c.getvarFolded(x.names[i].name, x.names[i].folded, -1))
                    return false;
                unbound = true;
            } else if (ents[i]->type == symFunction) {
                called = true;
            } else if (ents[i]->type != symVariable) {
                return false;
            }
        }
        if (!called || !unbound)
            return false;
        c.readerOnBody();
        GscUnit& u = c.unit();
        int lines = 0;
        for (int p = valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return false; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (t.kind == GscToken::Name && lines < st.spanLines) {
                for (std::size_t i = 0; i < x.names.size(); ++i)
                    if (x.names[i].folded == t.folded && ents[i] == &TGridCalc::unboundEntry)
                        return false;
            }
            p = gscode::readOnAfter(u, t);
        }
        return lines == st.spanLines;
    }

    // With global Subs a Sub may declare the name as it runs, or change a variable read beside
    // it: true where its text, or that of a Sub it may call, names the name k or a variable read
    // before it, or may read a file, insert, or ask the host for an item
    bool subMayTouch(const TSymbol& sub, const GscExpr& x, TSymbol* const* ents, std::size_t k,
                     std::vector<const TSymbol*>& seen)
    {
        if (std::find(seen.begin(), seen.end(), &sub) != seen.end())
            return false;
        seen.push_back(&sub);
        const QString& t = sub.text;
        if (t.contains(QLatin1Char('#')))
            return true;
        auto named = [&](const QString& w) {
            for (const char* f : {"inport", "run", "insert", "item", "setitem"})
                if (w.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
                    return true;
            for (std::size_t i = 0; i <= k; ++i)
                if ((i == k || ents[i]->type != symFunction) && w.compare(x.names[i].name, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        auto wordChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == QLatin1Char('_'); };
        bool header = true; // the text's first word names the Sub itself, which running it leaves
        for (qsizetype p = 0; p < t.size();) {
            if (!wordChar(t.at(p))) {
                ++p;
                continue;
            }
            qsizetype e = p;
            while (e < t.size() && wordChar(t.at(e)))
                ++e;
            const QString w = t.mid(p, e - p);
            p = e;
            const TSymbol* f = c.getvarFolded(w, w.toCaseFolded(), -1);
            const bool own = header && f == &sub;
            header = false;
            if (!own && named(w))
                return true;
            if (f && f->type == symFunction && !f->text.isEmpty() && subMayTouch(*f, x, ents, k, seen))
                return true;
        }
        return false;
    }

    // "return g +\r\nq *\r\n1": a name found nowhere above the value's last line, read after
    // plain variables and Subs called bare alone: those Subs run on their names' lines, in turn,
    // then the name fails on its own line (nothing else read before it can fail)
    [[gnu::noinline]] void bareBeforeNowhere(const Stmt& st, TSymbol* const* ents)
    {
        // a global Sub may declare the name as it runs: the reader then reads on with it
        GscExpr& x = *st.x;
        const bool ret = st.kind == Stmt::Return, assign = st.kind == Stmt::Assign && st.bareSpan;
        if (!(ret || st.kind == Stmt::Expr || assign) || !x.calls.empty() || !x.chains.empty()
            || !x.ranges.empty() || !x.divBack.empty() || x.bare.size() != x.names.size() || TGridCalc::readsFileHere(x))
            return;
        if (assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return;
        std::size_t k = 0;
        bool called = false;
        for (; k < x.names.size() && ents[k] != &TGridCalc::unboundEntry; ++k) {
            const TSymbol* e = ents[k];
            if (e->type == symFunction && !e->text.isEmpty() && !c.namedBareWithoutList(x, k))
                called = true;
            else if (e->type != symVariable || c.gridProps.contains(e) || (e->valtype & symArray)
                     || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                     || e->valtype == symRange)
                return;
        }
        if (!called || k >= x.names.size() || x.bare[k].lineAt < 0 || x.bare[k].lineAt >= st.spanLines
            || c.getvarFolded(x.names[k].name, x.names[k].folded, -1))
            return;
        if (c.globaldef) {
            std::vector<const TSymbol*> seen;
            for (std::size_t i = 0; i < k; ++i)
                if (ents[i]->type == symFunction && subMayTouch(*ents[i], x, ents, k, seen))
                    return;
        }
        c.readerOnBody();
        GscUnit& u = c.unit();
        for (int p = valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            p = gscode::readOnAfter(u, t);
        }
        // a Sub's list on a later line is the reader's
        for (std::size_t i = 0; i < k; ++i) {
            if (ents[i]->type != symFunction)
                continue;
            int p = x.bare[i].end;
            while (p < x.endPos && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
                p = u.tokenAt(p).end;
            if (p < u.text.size() && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("("))
                return;
        }
        const Entered entered(*this, st, ret);
        const int last = base + st.lines + st.spanLines;
        for (std::size_t i = 0; i < k; ++i) {
            if (ents[i]->type != symFunction)
                continue;
            for (std::size_t n = 0; n < x.nodes.size(); ++n)
                if (x.nodes[n].op == GscNode::Var && x.nodes[n].ref == int(i)) {
                    c.line = last; // each call counts back to its name's line
                    c.evalNode(x, int(n), ents, x.literals.data());
                    break;
                }
        }
        c.line = base + st.lines + x.bare[k].lineAt;
        c.undefinedName(x.names[k].name);
    }

    // "return g +\r\nq\r\n* 2", "t = g(n) &\r\nk & q": q found nowhere, though a global Sub
    // called before it may declare it as it runs. Its names plain variables, Subs called by
    // their bare names or found nowhere, its calls each to a Sub on a line of its own: read as
    // the reader reads it, each Sub called on its name's line, each name found nowhere looked up
    // as it is read, failing on its own line
    [[gnu::noinline]] bool bareThenLate(const Stmt& st, TSymbol* const* ents)
    {
        GscExpr& x = *st.x;
        // an assignment's value read with names told apart, or with calls
        const bool assign = st.kind == Stmt::Assign && (st.bareSpan || !x.calls.empty());
        if (!(st.kind == Stmt::Return || st.kind == Stmt::Expr || assign) || !x.chains.empty() || !x.ranges.empty()
            || !x.divBack.empty() || x.bare.size() != x.names.size() || x.spanLines != st.spanLines || st.notFails
            || TGridCalc::readsFileHere(x))
            return false;
        if (assign && readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1)))
            return false;
        // calls each to a Sub or found nowhere, on a line of their own (see callsBeforeUnbound):
        // one found nowhere fails on its line once its arguments are read
        bool late = false;
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            const GscCall& cl = x.calls[k];
            if (cl.listed || cl.listBelow || cl.lineAt < 0)
                return false;
            if (e == &TGridCalc::unboundEntry) {
                if (c.getvarFolded(cl.name.name, cl.name.folded, -1))
                    return false;
                late = true;
            } else if (e->type != symFunction || e->text.isEmpty()) {
                return false;
            }
        }
        // a Sub or built-in wanting its list named bare after a name found nowhere is never
        // reached, where no Sub called before can declare that name (local Subs, or global ones
        // that name none of the value's names) and the value up to it is read left to right (no
        // division or sign to fail apart)
        int firstLate = -1;
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (ents[i] == &TGridCalc::unboundEntry && (firstLate < 0 || x.bare[i].end < firstLate))
                firstLate = x.bare[i].end;
        bool wanted = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = ents[i];
            if (e != &TGridCalc::unboundEntry && e->type == symFunction && c.namedBareWithoutList(x, i)) {
                if (firstLate < 0 || x.bare[i].end <= firstLate)
                    return false;
                wanted = true;
                continue;
            }
            if (e == &TGridCalc::unboundEntry) {
                // a built-in or a Sub found there is the reader's
                if (x.bare[i].lineAt < 0 || x.bare[i].lineAt > st.spanLines
                    || c.getvarFolded(x.names[i].name, x.names[i].folded, -1))
                    return false;
                late = true;
            } else if (e->type == symFunction ? e->text.isEmpty() || c.namedBareWithoutList(x, i)
                                                    // called on its own line
                                                    || x.bare[i].lineAt < 0
                                                    || x.bare[i].linesAfter != st.spanLines - x.bare[i].lineAt
                                              : e->type != symVariable || c.gridProps.contains(e)
                                                    || (e->valtype & symArray) || e->valtype == symCellInfo
                                                    || e->valtype == symStrings || e->valtype == symItem
                                                    || e->valtype == symRange) {
                return false;
            }
        }
        if (!late || (wanted && c.globaldef && !callsLeaveNames(x, ents)))
            return false;
        // a call's arguments are read on its own line already: names there plain variables
        for (const GscCall& cl : x.calls)
            for (const int arg : cl.args)
                if (!variablesUnder(x, arg, ents))
                    return false;
        c.readerOnBody();
        GscUnit& u = c.unit();
        const int from = valueFrom(st);
        for (int p = from; p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return false;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return false; // a comment is read as an operand of its own
            // an assignment's value is read from past its "="; whatever follows the name found
            // nowhere is never read
            if (wanted && p < firstLate && !plainOrderToken(t) && !bothSidesRead(t)
                && !(assign && p == from && t.sym == QLatin1String("=")))
                return false;
            p = gscode::readOnAfter(u, t);
        }
        // a list after a name on a later line is the reader's
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            int p = x.bare[i].end;
            while (p < x.endPos && u.tokenAt(p).kind == GscToken::LineEnd && u.tokenAt(p).end > p)
                p = u.tokenAt(p).end;
            if (p < u.text.size() && u.tokenAt(p).type == stDelimiter && u.tokenAt(p).sym == QLatin1String("("))
                return false;
        }
        return true;
    }

    // a global Sub called before a name found nowhere may declare it as it runs: the reader
    // then reads on to the Sub wanting its list. None called names any of the value's names
    // (nor another call's), none is found nowhere.
    bool callsLeaveNames(const GscExpr& x, TSymbol* const* ents)
    {
        std::vector<const TSymbol*> called;
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            if (e == &TGridCalc::unboundEntry)
                return false;
            called.push_back(e);
        }
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (ents[i] != &TGridCalc::unboundEntry && ents[i]->type == symFunction && !ents[i]->text.isEmpty()
                && !c.namedBareWithoutList(const_cast<GscExpr&>(x), i))
                called.push_back(ents[i]);
        for (const TSymbol* e : called) {
            for (const GscCall& cl : x.calls)
                if (cl.name.folded != e->name.toCaseFolded() && e->text.contains(cl.name.name, Qt::CaseInsensitive))
                    return false;
            std::vector<const TSymbol*> seen;
            if (subMayTouch(*e, x, ents, x.names.size() - 1, seen))
                return false;
        }
        return true;
    }

    // "x = g(1) &\r\nzz & p": bareThenLate's statement with a Sub of the script wanting its
    // list named bare after the name found nowhere, which binding refuses; as the bound value
    // would go, only where bareThenLate is the form that takes it
    [[gnu::noinline]] bool lateBeforeSubWanted(const Stmt& st, TSymbol** ents)
    {
        GscExpr& x = *st.x;
        if (st.rangeAfter || x.calls.empty() || x.bare.size() != x.names.size() || !x.chains.empty())
            return false;
        bool wanted = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            TSymbol* e = c.bindName(x.names[i]);
            if (!e) {
                c.readerOnBody();
                e = c.bindBare(x, i);
            }
            if (!e) {
                TSymbol* f = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
                if (f && f->type == symFunction && !f->text.isEmpty() && c.namedBareWithoutList(x, i)) {
                    e = f;
                    wanted = true;
                } else if (!(e = unbound(x, i))) {
                    return false;
                }
            }
            if (e->valtype == symItem)
                return false;
            ents[i] = e;
        }
        if (!wanted || !c.bindCalls(x, ents + x.names.size(), true))
            return false;
        if (!argsOverLinesBound(st, ents) && !elementsOverLinesBound(st, ents))
            return false;
        if (spanBound(st, ents) || unboundOnLastLine(st, ents) || bareOnLastLine(st, ents)
            || callsBeforeUnbound(st, ents) || bareThenNowhere(st, ents) || bareAmongCalls(st, ents))
            return false;
        return bareThenLate(st, ents);
    }

    // "and", "or", "xor" and the comparisons: the reader reads their right operands whatever
    // the left ones give, as the compiled value computes them
    static bool bothSidesRead(const GscToken& t)
    {
        for (const char* o : {"and", "or", "xor"})
            if (t.kind == GscToken::Name && t.sym.compare(QLatin1String(o), Qt::CaseInsensitive) == 0)
                return true;
        if (t.kind != GscToken::Other)
            return false;
        for (const char* o : {"=", "<>", "<", ">", "<=", ">="})
            if (t.sym == QLatin1String(o))
                return true;
        return false;
    }

    // names, literals, line ends, parentheses, commas and the operators read straight on
    bool plainOrderToken(const GscToken& t) const
    {
        if (t.kind == GscToken::Name)
            return TGridCalc::keywordOf(&c, t) == 0;
        if (t.kind == GscToken::Number || t.kind == GscToken::String || t.kind == GscToken::LineEnd)
            return true;
        if (t.kind != GscToken::Other)
            return false;
        for (const char* o : {"+", "-", "&", "*", "(", ")", ","})
            if (t.sym == QLatin1String(o))
                return true;
        return false;
    }

    static bool variablesUnder(const GscExpr& x, int node, TSymbol* const* ents)
    {
        if (node < 0)
            return true;
        const GscNode& n = x.nodes[std::size_t(node)];
        if (n.op == GscNode::Var)
            return ents[n.ref] != &TGridCalc::unboundEntry && ents[n.ref]->type == symVariable;
        if (n.op == GscNode::Call)
            return true; // its own arguments checked as its own
        return variablesUnder(x, n.a, ents) && variablesUnder(x, n.b, ents);
    }

    // the value of bareThenLate's statement computed on its last line, its late names each read
    // on its own
    [[gnu::noinline]] Flow lateNamesRun(const Stmt& st, TSymbol** ents)
    {
        struct Scope {
            const GscExpr* saved = gscLateOwnLine;
            ~Scope() { gscLateOwnLine = saved; }
        } scope;
        gscLateOwnLine = st.x;
        if (st.kind == Stmt::Assign)
            return assign(st, ents);
        prologue(st);
        Nest nest(c.nesting);
        if (st.kind == Stmt::Expr) {
            c.line += st.spanLines;
            GscValue v = compute(st, ents, st.stmtContext, st.lazy, st.nextLines - st.lines - st.spanLines);
            c.leaveValue(*st.x, st.x->root, ents, std::move(v));
            return goOnAfterCompiled(st);
        }
        returnStep();
        Nest inner(c.nesting);
        c.line += st.spanLines;
        GscValue v = compute(st, ents, st.stmtContext, st.quick, st.nextLines - st.lines - st.spanLines);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        c.retval = std::move(c.current);
        c.returning = true;
        c.exitflag = c.skip = true;
        if (st.quick && !st.listsRead)
            return Returned;
        return Handed;
    }

    // "return 1 / n\r\n+ g" once no division before the Sub fails: its names plain variables or
    // Subs of the script, one of them at least
    bool divBareRuns(const Stmt& alt) const
    {
        if (c.skip || (alt.kind != Stmt::Return && alt.kind != Stmt::Expr && !(alt.kind == Stmt::Assign && alt.bareSpan)))
            return false;
        if (alt.kind == Stmt::Assign && readersTarget(c.getvarFolded(alt.target.name, alt.target.folded, -1)))
            return false;
        bool called = false;
        for (const GscName& nm : alt.x->names) {
            const TSymbol* e = c.getvarFolded(nm.name, nm.folded, -1);
            if (!e)
                return false;
            if (e->type == symFunction && !e->text.isEmpty()) {
                called = true;
                continue;
            }
            if (e->type != symVariable || c.gridProps.contains(e) || (e->valtype & symArray)
                || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                || e->valtype == symRange)
                return false;
        }
        // an assignment's names all variables: its divisions were all computed aside
        return called || alt.kind == Stmt::Assign;
    }

    // A return's or value's names over line ends are variables but Subs called by their bare
    // names: nothing else read can fail, each call runs on its own name's line.
    bool bareOnLastLine(const Stmt& st, TSymbol* const* ents) const
    {
        const GscExpr& x = *st.x;
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr && !(st.kind == Stmt::Assign && st.bareSpan))
            || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.bare.size() != x.names.size())
            return false;
        bool called = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            if (ents[i] == &TGridCalc::unboundEntry)
                return false;
            if (ents[i]->type == symVariable)
                continue;
            if (ents[i]->type != symFunction)
                return false;
            called = true;
        }
        return called;
    }

    // "return 1\r\n+ g + LEN(1)": as bareOnLastLine with calls among the value, each found as a
    // Sub or a built-in: the bare Subs run on their names' lines, the calls on their own; a
    // return's or a value's divisions fail on the lines the reader computes them on (divBack)
    [[gnu::noinline]] bool bareAmongCalls(const Stmt& st, TSymbol* const* ents) const
    {
        const GscExpr& x = *st.x;
        // an assignment's target a plain variable or a new name, read before the value
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr
             && !(st.kind == Stmt::Assign && !readersTarget(c.getvarFolded(st.target.name, st.target.folded, -1))))
            || x.calls.empty() || !x.chains.empty() || !x.ranges.empty()
            || (!x.divBack.empty() && st.kind == Stmt::Assign) || x.bare.size() != x.names.size())
            return false;
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            if (e == &TGridCalc::unboundEntry || e->type != symFunction || x.calls[k].listed || x.calls[k].lineAt < 0)
                return false;
        }
        bool called = false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            if (ents[i] == &TGridCalc::unboundEntry)
                return false;
            if (ents[i]->type == symVariable)
                continue;
            // a built-in named bare fails on the line of the symbol after it: the reader's
            if (ents[i]->type != symFunction || ents[i]->text.isEmpty())
                return false;
            // an assignment's or a held value's bare Sub standing before the calls behind it
            // runs on its name's line, where a call too deep fails too
            if ((st.kind == Stmt::Assign || gscHeldLed(x))
                && (x.bare[i].lineAt < 0 || x.bare[i].linesAfter != st.spanLines - x.bare[i].lineAt)
                && std::any_of(x.calls.begin(), x.calls.end(), [&](const GscCall& cl) { return cl.end > x.bare[i].end; }))
                return false;
            called = true;
        }
        return called;
    }

    // A return's or value's names over line ends are variables but those found nowhere, and
    // those are read on its last line alone: only a division before them can fail first, on the
    // line it is computed on, so the value computed on its last line fails as the reader does.
    [[gnu::noinline]] bool unboundOnLastLine(const Stmt& st, TSymbol* const* ents)
    {
        // "z = x and\r\nnope": an assignment read so too, its target read before the value
        if (st.kind != Stmt::Return && st.kind != Stmt::Expr && !(st.kind == Stmt::Assign && st.bareSpan))
            return false;
        const GscExpr& x = *st.x;
        if (!x.chains.empty() || !x.calls.empty() || !x.ranges.empty())
            return false;
        c.readerOnBody();
        return gscNowhereOnLastLine(c.unit(), x, ents, &TGridCalc::unboundEntry, valueFrom(st), st.spanLines);
    }

    // where a statement's value is read from: after a return's word, after an assignment's
    // target (found nowhere, that name is no value's)
    int valueFrom(const Stmt& st)
    {
        if (st.kind == Stmt::Return)
            return st.retEnd;
        return st.kind == Stmt::Assign ? c.unit().tokenAt(st.at).end : st.at;
    }

    // "t = g(n) +\r\nnope": so with calls among the value, each found as a Sub: they run on
    // their own lines as ever, the name found nowhere fails on the last line after them
    [[gnu::noinline]] bool callsBeforeUnbound(const Stmt& st, TSymbol* const* ents)
    {
        if (st.kind != Stmt::Return && st.kind != Stmt::Expr && st.kind != Stmt::Assign)
            return false;
        const GscExpr& x = *st.x;
        if (x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || !x.divBack.empty())
            return false;
        for (std::size_t k = 0; k < x.calls.size(); ++k) {
            const TSymbol* e = ents[x.names.size() + k];
            if (e == &TGridCalc::unboundEntry || e->type != symFunction || x.calls[k].listed || x.calls[k].lineAt < 0)
                return false;
        }
        c.readerOnBody();
        return gscNowhereOnLastLine(c.unit(), x, ents, &TGridCalc::unboundEntry,
                                    st.kind == Stmt::Return ? st.retEnd : st.at, st.spanLines);
    }

    // A value over line ends reading a name found nowhere before its last line end: nothing
    // there can fail before it, so the reader fails at that name, on its line. Returns where
    // something else may come first (a name found as no variable, a comment, the name on the
    // last line).
    [[gnu::noinline]] void spanUnbound(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if (!x.chains.empty() || !x.calls.empty() || !x.ranges.empty())
            return;
        // a comment or a held operand among divisions: the reader's
        if (!x.divBack.empty() && std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
                return n.op == GscNode::Held || n.op == GscNode::Again || n.again;
            }))
            return;
        c.readerOnBody(); // the body's text: what reading it here would read
        GscUnit& u = c.unit();
        const GscToken* bad = nullptr;
        std::size_t badRef = 0;
        int lines = 0;
        bool lineAfter = false;
        for (int p = valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd) {
                if (bad) {
                    lineAfter = true;
                    break;
                }
                ++lines;
            } else if (!bad && t.kind == GscToken::Name) {
                for (std::size_t i = 0; i < x.names.size(); ++i) {
                    if (x.names[i].folded != t.folded)
                        continue;
                    if (ents[i] == &TGridCalc::unboundEntry) {
                        // a built-in or a Sub wanting its list stops at its "(": the reader's
                        if (c.getvarFolded(x.names[i].name, x.names[i].folded, -1))
                            return;
                        bad = &t;
                        badRef = i;
                    } else if (ents[i]->type != symVariable) {
                        return;
                    }
                    break;
                }
            }
            p = gscode::readOnAfter(u, t);
        }
        if (!bad || !lineAfter)
            return;
        const QString name = bad->sym;
        if (x.divBack.empty())
            failAtOnce(st, lines, name);
        // the divisions read before the name are computed first, each on the line the reader
        // computes it on (divBack counts back from the value's last)
        std::vector<int> lefts;
        if (!gscLeftsBefore(x, x.root, int(badRef), lefts))
            return;
        const Entered entered(*this, st, st.kind == Stmt::Return);
        for (const int at : lefts) {
            c.line = base + st.lines + st.spanLines;
            c.evalNode(x, at, ents, x.literals.data());
        }
        c.line = base + st.lines + lines;
        c.undefinedName(name);
    }

    // "return n / 0\r\n+ g", g a Sub called by its bare name: the reader computes the divisions
    // read before the first such name, each on its line, before it calls the Sub. Where one of
    // them fails it fails so here; else the reader reads it all (nothing computed here counts).
    // An assignment the reader runs ("z = 1 / x and\r\nnope") stops so at a name found nowhere
    // too, which fails on its line once those divisions pass; its names all variables, any of
    // its divisions may fail.
    // a built-in taking parameters named bare: the reader looks for its "(" past line ends
    bool builtinWithoutList(const TSymbol& e, int nameEnd)
    {
        if (e.type != symFunction || !e.text.isEmpty() || c.builtinDeclOf(e)->params.size() <= 1)
            return false;
        GscUnit& u = c.unit();
        int at = nameEnd;
        while (at < u.text.size() && u.tokenAt(at).kind == GscToken::LineEnd)
            at = u.tokenAt(at).end;
        return !(at < u.text.size() && u.tokenAt(at).sym.startsWith(QLatin1Char('(')));
    }
    [[gnu::noinline]] void divisionBeforeBare(const Stmt& st, const GscExpr& x)
    {
        const bool assign = st.kind == Stmt::Assign || (st.kind == Stmt::Reader && st.isAssign);
        if ((st.kind != Stmt::Return && st.kind != Stmt::Expr && !assign) || x.divBack.empty()
            || c.nesting + (st.kind == Stmt::Return ? 2 : 1) + x.nest > kNestLimit
            || !x.calls.empty() || !x.chains.empty() || !x.ranges.empty() || x.root < 0
            || std::any_of(x.nodes.begin(), x.nodes.end(), [](const GscNode& n) {
                   return n.op == GscNode::Held || n.op == GscNode::Again || n.again || n.op == GscNode::Call;
               }))
            return;
        c.readerOnBody();
        GscUnit& u = c.unit();
        if (assign) {
            const GscToken& t = u.tokenAt(st.at);
            if (t.kind != GscToken::Name || readersTarget(c.getvarFolded(t.sym, t.folded, -1)))
                return;
        }
        // run by the reader, its value may stop at a name found nowhere as well
        const bool nowhere = st.kind == Stmt::Reader;
        std::vector<TSymbol*> ents(x.names.size());
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            TSymbol* e = c.getvarFolded(x.names[i].name, x.names[i].folded, -1);
            if (!e && !nowhere)
                return;
            ents[i] = e ? e : &TGridCalc::unboundEntry;
        }
        int sub = -1, lines = 0, stopEnd = -1;
        QString stop;
        const TSymbol* wants = nullptr; // a built-in or a Sub named bare, wanting its list
        for (int p = assign ? u.tokenAt(st.at).end : valueFrom(st); p < x.endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd && sub < 0)
                ++lines;
            if (t.kind == GscToken::Name && sub < 0)
                for (std::size_t i = 0; i < x.names.size(); ++i) {
                    if (x.names[i].folded != t.folded)
                        continue;
                    const TSymbol* e = ents[i];
                    if (e != &TGridCalc::unboundEntry && builtinWithoutList(*e, t.end)) {
                        sub = int(i);
                        stopEnd = t.end;
                        wants = e;
                    } else if (e == &TGridCalc::unboundEntry || (e->type == symFunction && !e->text.isEmpty())) {
                        sub = int(i);
                        stop = t.sym;
                    } else if (e->type != symVariable || c.gridProps.contains(e) || (e->valtype & symArray)
                               || e->valtype == symCellInfo || e->valtype == symStrings || e->valtype == symItem
                               || e->valtype == symRange) {
                        return;
                    }
                    break;
                }
            p = gscode::readOnAfter(u, t);
        }
        std::vector<int> lefts;
        if (sub < 0 && nowhere)
            lefts.push_back(x.root); // variables alone: every division is computed
        else if (sub < 0 || !gscLeftsBefore(x, x.root, sub, lefts))
            return;
        const bool unbound = sub >= 0 && ents[std::size_t(sub)] == &TGridCalc::unboundEntry;
        if (lefts.empty() && !unbound && !wants)
            return;
        // computed aside first: where none fails the reader's reading is all there is
        const int line = c.line;
        bool fails = false;
        try {
            PureRun pure(c.pureEval);
            for (const int at : lefts)
                c.evalNode(x, at, ents.data(), x.literals.data());
        } catch (const GscPureFail&) {
            fails = true;
        }
        c.line = line;
        if (!fails && !unbound && !wants)
            return;
        const Entered entered(*this, st, st.kind == Stmt::Return);
        for (const int at : lefts) {
            c.line = base + st.lines + st.spanLines;
            c.evalNode(x, at, ents.data(), x.literals.data());
        }
        c.line = base + st.lines + lines;
        if (wants) // none failing: the call looks for its "(" in the symbol after its name
            c.noListAfter(stopEnd, *wants);
        c.undefinedName(stop);
    }

    // a name of the value by its entry: 1 found nowhere, -1 found as no plain variable, else 0
    int entryOfName(const GscExpr& x, TSymbol* const* ents, const GscToken& t) const
    {
        for (std::size_t i = 0; i < x.names.size(); ++i)
            if (x.names[i].folded == t.folded)
                return ents[i] == &TGridCalc::unboundEntry ? 1 : ents[i]->type != symVariable ? -1 : 0;
        return 0;
    }

    // the if's step counted, the reader fails at the name on its line
    [[noreturn]] void unboundOnLine(const Stmt& st, QString name, int lines)
    {
        prologue(st);
        Nest nest(c.nesting);
        c.line = base + wordLine(st) + lines;
        c.undefinedName(name);
    }

    // An if's condition going on to a later then, reading a name found nowhere: nothing else in
    // it can fail (the builder's), so once the if's step is counted the reader fails at the
    // first such name on its line. Returns where a name is found as no variable, or calls run.
    [[gnu::noinline]] void conditionUnbound(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        // (a division read before the name may fail first, as the reader reads on: its own)
        if (!x.chains.empty() || !x.calls.empty() || !x.ranges.empty() || !x.divBack.empty())
            return;
        c.readerOnBody();
        GscUnit& u = c.unit();
        const GscToken* bad = nullptr;
        int lines = 0;
        for (int p = u.tokenAt(st.at).end; p < x.endPos && !bad;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (t.kind == GscToken::Name) {
                const int e = entryOfName(x, ents, t);
                if (e < 0)
                    return;
                if (e > 0)
                    bad = &t;
            }
            p = gscode::readOnAfter(u, t);
        }
        if (bad)
            unboundOnLine(st, bad->sym, lines);
    }

    // "if 1 mod\r\nx mod nope then": the same with divisions read before the name, each
    // computed on the line the reader computes it on (divBack counts back from the value's
    // last); none failing, the name fails on its own. Nothing else in it may fail.
    [[gnu::noinline]] void conditionDivUnbound(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if (!x.chains.empty() || !x.calls.empty() || !x.ranges.empty() || x.divBack.empty() || x.root < 0)
            return;
        for (const GscNode& nd : x.nodes)
            if (nd.op == GscNode::Held || nd.op == GscNode::Again || nd.again
                || (gscNodeMayFail(nd) && nd.op != GscNode::Div && nd.op != GscNode::IDiv && nd.op != GscNode::Mod))
                return;
        c.readerOnBody();
        GscUnit& u = c.unit();
        if (u.tokenAt(st.at).end >= x.endPos || u.tokenAt(u.tokenAt(st.at).end).kind == GscToken::LineEnd)
            return; // the value read from its word's line
        const GscToken* bad = nullptr;
        int lines = 0;
        for (int p = u.tokenAt(st.at).end; p < x.endPos && !bad;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Slash && t.end < u.text.size() && u.text.at(t.end) == QLatin1Char('/'))
                return; // a comment is read as an operand of its own
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (t.kind == GscToken::Name && t.folded != QLatin1String("mod")) {
                const int e = entryOfName(x, ents, t);
                if (e < 0)
                    return;
                if (e > 0)
                    bad = &t;
                // a variable computed in a division before it: its value a plain one
                for (std::size_t i = 0; e == 0 && i < x.names.size(); ++i)
                    if (const TSymbol* v = ents[i]; x.names[i].folded == t.folded
                        && (c.gridProps.contains(v) || (v->valtype & symArray) || v->valtype == symCellInfo
                            || v->valtype == symStrings || v->valtype == symItem || v->valtype == symRange))
                        return;
            }
            p = gscode::readOnAfter(u, t);
        }
        if (!bad)
            return;
        std::size_t ref = 0;
        while (ref < x.names.size() && !(x.names[ref].folded == bad->folded && ents[ref] == &TGridCalc::unboundEntry))
            ++ref;
        std::vector<int> lefts;
        if (ref >= x.names.size() || !gscLeftsBefore(x, x.root, int(ref), lefts))
            return;
        prologue(st);
        Nest nest(c.nesting);
        for (const int at : lefts) {
            c.line = base + wordLine(st) + x.spanLines;
            c.evalNode(x, at, ents, x.literals.data());
        }
        c.line = base + wordLine(st) + lines;
        c.undefinedName(bad->sym);
    }

    // The same with ranges in the condition, the name found nowhere read before any division:
    // reading the ranges, corners over lines too, the reader fails at it on its line. A range
    // before it, computed at its "]", fails first only for a count of corners other than two or
    // four (a range's value fails in no operation).
    [[gnu::noinline]] void cornersUnbound(const Stmt& st, TSymbol* const* ents)
    {
        const GscExpr& x = *st.x;
        if (!x.chains.empty() || !x.calls.empty() || x.ranges.empty() || !x.divBack.empty())
            return;
        c.readerOnBody();
        GscUnit& u = c.unit();
        const GscToken* bad = nullptr;
        int lines = 0;
        std::vector<int> corners; // of each range open, 0 while none is read
        for (int p = u.tokenAt(st.at).end; p < x.endPos && !bad;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p || t.kind == GscToken::Slash || t.sym == QLatin1String("\\"))
                return; // a comment read as an operand, or a division computed first
            const bool delim = t.type == stDelimiter;
            if (delim && t.sym == QLatin1String("$[")) {
                corners.push_back(0);
            } else if (delim && t.sym == QLatin1String("]")) {
                if (corners.empty() || (corners.back() != 2 && corners.back() != 4))
                    return;
                corners.pop_back();
            } else if (delim && t.sym == QLatin1String(",")) {
                if (corners.empty() || corners.back() == 0)
                    return;
                ++corners.back();
            } else if (t.kind != GscToken::LineEnd && !corners.empty() && corners.back() == 0) {
                corners.back() = 1;
            }
            if (t.kind == GscToken::LineEnd) {
                ++lines;
            } else if (t.kind == GscToken::Name) {
                if (t.folded == QLatin1String("mod"))
                    return;
                const int e = entryOfName(x, ents, t);
                if (e < 0)
                    return;
                if (e > 0)
                    bad = &t;
            }
            p = gscode::readOnAfter(u, t);
        }
        if (bad)
            unboundOnLine(st, bad->sym, lines);
    }

    // a value the reader reads up to groups past the limit, only plain names and literals
    // before them: each name is loaded in turn, the first found nowhere failing there, else
    // the groups fail; anything else found (a Sub named bare, a property) is the reader's
    [[gnu::noinline]] void deepRunFails(const Stmt& st)
    {
        // the statement, its value's expression (a return's one deeper still), then a level
        // for each group: the first past the limit fails
        const int value = c.nesting + (st.deepRun == 3 ? 3 : 2);
        if (value + st.deepOpens <= kNestLimit || value > kNestLimit)
            return;
        if (c.keywordStamp != stamp || flagElse || holdsRange(st.at, st.lines))
            return;
        const bool ret = st.deepRun == 3;
        if (st.deepRun == 2) {
            const TSymbol* t = c.getvarFolded(st.deepTarget.name, st.deepTarget.folded, -1);
            if (t && !plainVariable(t))
                return;
        }
        GscUnit& u = c.unit();
        const GscToken* nowhere = nullptr;
        for (int p = st.deepFrom; p < st.deepGroups && !nowhere;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return;
            if (t.kind == GscToken::Name && t.type == stName && TGridCalc::keywordOf(&c, t) == 0) {
                const TSymbol* e = c.getvarFolded(t.sym, t.folded, -1);
                if (!e)
                    nowhere = &t;
                else if (e->type != symVariable || c.gridProps.contains(e) || e->valtype == symItem)
                    return;
            }
            p = t.end;
        }
        const Entered entered(*this, st, ret);
        if (nowhere)
            c.undefinedName(nowhere->sym);
        c.readerOnBody();
        c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }

    // a plain value whose deepest group is past the limit: the reader reads up to that group,
    // loading names only, and fails there
    [[gnu::noinline]] void plainTooDeep(const Stmt& st)
    {
        if (st.x->spanLines != 0) // the error would name the deep group's line
            return;
        if (st.kind == Stmt::Assign) {
            const TSymbol* t = c.getvarFolded(st.target.name, st.target.folded, -1);
            if (t && !plainVariable(t))
                return;
        } else if (st.kind == Stmt::If) {
            if (st.x->spanLines != 0) // the error would name the deep group's line
                return;
        } else if (st.kind != Stmt::Expr && st.kind != Stmt::Return) {
            return;
        }
        if (!c.readsPlainlyHere(*st.x))
            return;
        prologue(st);
        if (st.kind == Stmt::Return)
            c.countStep(); // the returned expression is a statement of its own
        c.readerOnBody();
        c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }

    // an if whose condition's calls are made before its group too deep fails after them, as
    // the reader's statement reads it; returns where the reader is to read it
    [[gnu::noinline]] void deepCondition(const Stmt& st)
    {
        c.readerOnBody();
        if (SDEBUG == 4 || st.x->spanLines != 0 || holdsRange(st.at, st.lines))
            return;
        c.pos = st.from;
        c.line = base + st.fromLines;
        c.getsymbol();
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        c.compiledDeepCondition();
        --c.steps;
    }

    // a statement read one level past the nesting limit, or read on one line up to it
    [[noreturn]] void tooDeep(const Stmt& st)
    {
        prologue(st);
        c.readerOnBody();
        c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    }

    // An expression read as a statement, its first symbol at `at`: reading that symbol does
    // nothing before the expression starts (a literal, a parenthesis or a sign, a plain variable
    // not indexed), so the expression's own level is where reading it fails.
    bool firstReadsNothing(int at) const
    {
        c.readerOnBody();
        if (at < 0 || at >= c.text.size())
            return false;
        const GscToken& t = c.unit().tokenAt(at);
        switch (t.kind) {
        case GscToken::Number:
        case GscToken::String:
        case GscToken::TrueName:
        case GscToken::FalseName: return true;
        case GscToken::Name: {
            if (TGridCalc::keywordOf(&c, t) != 0)
                return false;
            const TSymbol* e = c.getvarFolded(t.sym, t.folded, -1);
            const QChar after = charAt(c.text, t.end);
            return e && e->type == symVariable && !c.gridProps.contains(e) && e->valtype != symCellInfo
                && e->valtype != symStrings && e->valtype != symItem && after != QLatin1Char('(')
                && after != QLatin1Char('.') && after != QLatin1Char('=');
        }
        default:
            return t.type == stDelimiter
                && (t.sym == QLatin1String("(") || t.sym == QLatin1String("-") || t.sym == QLatin1String("+"));
        }
    }

    // a compiled statement leaves the reader after it unless something made it stop
    Flow goOnAfterCompiled(const Stmt& st) const
    {
        if (c.exitflag || c.contflag || c.skip || c.returning || c.ending || c.keywordStamp != stamp) {
            c.readerOnBody();
            if (st.lazy && !st.listsRead) { // the reader goes on: it reads the symbol it was spared
                c.pos = st.x->endPos;
                c.line = base + st.lines + st.spanLines;
                c.getsymbol();
            }
            return Handed;
        }
        // the value's list may have ended it short of where it was read to end
        if (st.listsRead && (c.sympos != st.nextAt || c.line != base + st.nextLines))
            return Handed;
        return Next;
    }

    Flow assign(const Stmt& st, TSymbol** ents)
    {
        // the target as the reader finds it
        TSymbol* target;
        if (c.seenHere(st.targetSeen)) {
            target = st.targetSeen.entry;
        } else {
            target = c.getvarFolded(st.target.name, st.target.folded, -1);
            c.remember(st.targetSeen, target);
        }
        if (readersTarget(target)) {
            if (target->type == symFunction && target->text.isEmpty())
                builtinTarget(st, *target);
            c.readerOnBody();
            return byReader(st);
        }
        prologue(st);
        Nest nest(c.nesting);
        // the target read first, as a name is read
        calcOwnContext(c);
        if (target) {
            c.loadsym(target); // the name read with it
            c.current.index = -1;
        } else {
            copyString(c.current.name, st.target.name);
        }
        // a value over line ends (holding calls) is computed on its last line
        c.line += st.spanLines;
        // cut before a not, the symbol after the value stands on its own line
        GscValue v = compute(st, ents, false, st.lazy, st.notFails ? 0 : st.nextLines - st.lines - st.spanLines);
        c.leaveValue(*st.x, st.x->root, ents, std::move(v));
        if (st.notFails) [[unlikely]] {
            c.line = base + st.lines; // the word stands on the statement's line
            c.error(QStringLiteral("式の構文エラー"));
        }
        calcOwnContext(c);
        if (target) {
            copyString(c.current.name, target->name);
            c.savesym(target);
        } else {
            c.declareFromCurrent(st.target.name);
        }
        return goOnAfterCompiled(st);
    }

    // a built-in taking parameters as the target: reading it stops for want of its "("
    [[gnu::noinline]] void builtinTarget(const Stmt& st, const TSymbol& fn)
    {
        if (c.builtinDeclOf(fn)->params.size() <= 1)
            return;
        prologue(st);
        Nest nest(c.nesting);
        c.readerOnBody();
        c.noListAfter(c.unit().tokenAt(st.at).end, fn);
    }

    // a part read skipped: counted and left as the reader leaves it, or read by the reader
    [[gnu::always_inline]] bool skipPart(const Stmt& st, bool elsePart)
    {
        const PartSkip& p = elsePart ? st.elseSkip : st.thenSkip;
        if (!p.simple) [[unlikely]]
            return partWithRanges(st, elsePart);
        if (!skipFits(p, elsePart ? st.elsePart : st.thenPart, 0))
            return false;
        if (p.dot != SIZE_MAX) [[unlikely]]
            return dotSkipped(elsePart ? st.elsePart : st.thenPart, p);
        readSkipped(elsePart ? st.elsePart : st.thenPart, 0, p);
        return true;
    }

    // A part passed over whose last name read ends in a dot: the reader leaves the value held
    // there as the context, the value the part's statements before it leave (a then-part starts
    // with the value held before the if, an else-part with the one the then-part left; each put
    // back once it is read)
    [[gnu::noinline]] bool dotSkipped(const std::vector<Stmt>& part, const PartSkip& p)
    {
        const Stmt& d = part[p.dot];
        if (d.kind == Stmt::Loop && !d.dotHeld)
            return false; // its dot's value hangs on the loop's own reading
        if (d.kind == Stmt::Loop && d.dotHeld && c.keywordStamp == stamp) {
            // a while's body is read by statementskip: its dot hangs on nothing held before it
            readSkipped(part, 0, p);
            contextFromCleared(*d.dotHeld);
            return true;
        }
        if ((d.dotHeld && ((d.kind != Stmt::Expr && d.kind != Stmt::Return && d.kind != Stmt::If) || c.keywordStamp != stamp))
            || !heldKnown(part, 0, 0, p.dot))
            return false;
        readSkipped(part, 0, p);
        const TSymbol held = c.current;
        int signs = 0;
        if (!heldBack(part, 0, signs, p.dot))
            negate(signs);
        if (d.dotHeld) {
            // a value read before the dot in its own statement: its literals and signs go on
            // from the value held before it
            throughDot(*d.dotHeld, c.current);
        }
        c.context = c.current;
        c.context.grid = c.grid;
        copySymbol(c.current, held);
        return true;
    }

    // kept out of skipPart, which is inlined on the Sub body's path
    [[gnu::noinline]] bool partWithRanges(const Stmt& st, bool elsePart)
    {
        const std::vector<Stmt>& part = elsePart ? st.elsePart : st.thenPart;
        const bool led = st.block && !(elsePart && st.elseOneLine) && !part.empty() && part[0].rangeLed;
        return c.keywordStamp == stamp && skipRanges(part, 0, true, led);
    }

    // statements read skipping stay within the limits, and the labels they make change how
    // nothing reads
    [[gnu::always_inline]] bool skipFits(const PartSkip& p, const std::vector<Stmt>& list, std::size_t from,
                                         std::size_t end = SIZE_MAX)
    {
        if (!p.simple || (p.labels && !(body && body->labelsAlone && c.keywordStamp == stamp)))
            return false;
        if (p.ranges && (LOGLEVEL & DM_CALC)) [[unlikely]]
            return false; // the reader logs each range it reads
        if (p.fails || (p.inLoop && !c.inloop)) [[unlikely]]
            return nearLimit(p, list, from, end); // a statement there fails where the reader reads it
        if (c.steps + p.steps <= c.steplimit && c.nesting + p.nest <= kNestLimit)
            return true;
        return nearLimit(p, list, from, end);
    }

    // Near a limit: read as the reader reads it, statement by statement; a limit met is raised
    // where the reader meets it, with the labels before it made and looked up.
    [[gnu::noinline]] bool nearLimit(const PartSkip& p, const std::vector<Stmt>& list, std::size_t from,
                                     std::size_t end = SIZE_MAX)
    {
        if (c.keywordStamp != stamp)
            return false;
        c.readerOnBody(); // the walk reads the body's text
        SkipWalk dry{p, c.steps, false};
        const int r = walkPart(dry, list, from, c.nesting, end);
        if (r <= 0)
            return r == 0;
        SkipWalk live{p, c.steps, true};
        walkPart(live, list, from, c.nesting, end);
        return false; // not reached: the walk raised the limit
    }

    // -------- a part read skipping near the step or nesting limit: each walk returns 0 within
    // the limits, 1 at a limit met (raised by a live walk), -1 where only the reader knows

    struct SkipWalk {
        const PartSkip& p;
        long long steps; // as the reader counts them
        bool live;
        int loops = 0; // loops read skipping around the statement walked: a continue there is in one
    };

    // the reader's statement() for a statement read skipping: a step, then one level deeper
    int stepIn(SkipWalk& w, int n, int line)
    {
        if (++w.steps > c.steplimit)
            return limitMet(w, line, QStringLiteral("エラー：実行ステップ数の上限を超えました"));
        if (n > kNestLimit)
            return limitMet(w, line, QStringLiteral("エラー：式の入れ子が深すぎます"));
        return 0;
    }

    // an expression from `from` to `end` read by expression() under a statement at level n,
    // its parentheses inside each other nest deep
    int exprIn(SkipWalk& w, int n, int nest, int from, int end, int line)
    {
        if (n + nest <= kNestLimit)
            return 0;
        if (!sameLine(from, end))
            return -1;
        return limitMet(w, line, QStringLiteral("エラー：式の入れ子が深すぎます"));
    }

    bool sameLine(int from, int end) const
    {
        GscUnit& u = c.unit();
        for (int q = from; q < end && q < c.text.size();) {
            const GscToken& t = u.tokenAt(q);
            if (t.kind == GscToken::LineEnd)
                return false;
            q = t.end > q ? t.end : q + 1;
        }
        return true;
    }

    // what the reader has done up to the limit it meets, and the error it raises there
    int limitMet(const SkipWalk& w, int line, const QString& why)
    {
        if (!w.live)
            return 1;
        c.steps = w.steps;
        if (w.p.names) {
            c.ownContext();
            c.resolved = nullptr;
        }
        if (w.p.loops)
            c.contflag = false;
        c.readerOnBody();
        c.line = base + line;
        c.error(why);
    }

    // a label made or looked up on the way to the limit, as labelsSkipped does
    void labelOnTheWay(const SkipWalk& w, const Stmt& s)
    {
        const long long steps = c.steps;
        const int line = c.line;
        c.steps = w.steps;
        c.readerOnBody();
        skippedLabel(s);
        c.line = line;
        c.steps = steps;
    }

    int walkPart(SkipWalk& w, const std::vector<Stmt>& list, std::size_t from, int n, std::size_t end = SIZE_MAX)
    {
        for (std::size_t i = from, e = std::min(end, list.size()); i < e; ++i)
            if (const int r = walkStmt(w, list[i], n + 1))
                return r;
        return 0;
    }

    // An expression read as a statement of its own at level n, its first symbol at `at`: a name
    // first is read by object(), which goes no deeper only when nothing follows it in
    // parentheses and no call is made; otherwise the builder's margin must fit.
    int valueStatement(SkipWalk& w, const Stmt& s, int at, int n, int margin)
    {
        const GscExpr& x = *s.x;
        const GscToken& t = c.unit().tokenAt(at);
        const bool plainName = t.kind == GscToken::Name && x.calls.empty() && x.bare.empty() && x.chains.empty()
            && charAt(c.text, t.end) != QLatin1Char('(');
        if ((t.kind != GscToken::Name && x.chains.empty()) || plainName)
            return exprIn(w, n, x.nest, at, x.endPos, s.lines);
        if (n - 1 + margin <= kNestLimit)
            return 0;
        if (s.chainValueNest > 0 && t.kind != GscToken::Name)
            return groupsIn(w, s, at, n);
        // past the margin: as compiledSkipAssign reads the statement, at the limit or not (chains
        // led by a value go deeper than its own nesting: the reader's)
        return skipAssignIn(w, s, n, at);
    }

    // A value led by a literal or a sign with chains, read skipping at level n as deep as its
    // groups: it fails at the first "(" past the limit, on that one's line
    int groupsIn(SkipWalk& w, const Stmt& s, int at, int n)
    {
        if (n + s.chainValueNest <= kNestLimit)
            return 0;
        GscUnit& u = c.unit();
        int d = 0, lines = 0;
        for (int p = at; p < s.x->endPos;) {
            const GscToken& t = u.tokenAt(p);
            if (t.end <= p)
                return -1;
            if (t.kind == GscToken::LineEnd)
                ++lines;
            else if (t.type == stDelimiter && t.sym == QLatin1String("(") && n + 1 + ++d > kNestLimit)
                return limitMet(w, s.lines + lines, QStringLiteral("エラー：式の入れ子が深すぎます"));
            else if (t.type == stDelimiter && t.sym == QLatin1String(")"))
                --d;
            p = t.end;
        }
        return -1;
    }

    // ") + h(((…": near the limit, the reader counts each group and list open one level, past
    // its statement's own two
    [[gnu::noinline]] int restListsNear(SkipWalk& w, const Stmt& s, int n)
    {
        if (s.restParens <= 0)
            return -1;
        const int r = stepIn(w, n, s.lines);
        if (r == 0 && n + s.restParens + 1 > kNestLimit)
            return limitMet(w, s.lines, QStringLiteral("エラー：式の入れ子が深すぎます"));
        return r;
    }

    // A statement led by a name that the reader runs, read skipping at level n: the reader's
    // statement() takes it by compiledSkipAssign, which fails at the limit as it finds it
    int skipAssignIn(SkipWalk& w, const Stmt& s, int n, int at = -1)
    {
        if (at < 0)
            at = s.at;
        const GscToken& t = c.unit().tokenAt(at);
        if (t.kind != GscToken::Name || t.type != stName || TGridCalc::keywordOf(&c, t) != 0)
            return -1;
        int deep = 0;
        const GscSkip* k = c.skipReadingOf(at, n, deep);
        if (!k && s.kind == Stmt::Reader && !s.readsRanges && c.laterSkipWalked(at, n))
            return 0; // "y =\r\n…" within the limit: read with no failure
        if (!k || k->nameEnd != t.end || deep < 0)
            return -1;
        // a range's corners of a wrong count fail once read, before a group too deep after them
        const char* why = rangeFails(*k, deep > 0 ? gscStepsBefore(*k, kNestLimit - n + 1) : k->steps.size());
        int line = s.lines;
        if (!why && deep > 0) {
            why = "エラー：式の入れ子が深すぎます";
            const int value = n + 1 > kNestLimit ? gscLinesBeforeValue(c.unit(), k->nameEnd) : -1;
            line += value >= 0 ? value : gscLinesBeforeGroup(c.unit(), at, k->endPos, n + k->nest - kNestLimit);
        }
        return why ? limitMet(w, line, QString::fromUtf8(why)) : 0;
    }

    // s read skipping, its statement() at level n
    int walkStmt(SkipWalk& w, const Stmt& s, int n)
    {
        if (s.insert) [[unlikely]]
            return s.insertCond.size() == 2 ? insertWalked(w, s, n) : -1;
        if (s.skipSteps < 0)
            return -1;
        if (s.marksSkip) [[unlikely]] // its step; deeper than that the reader reads it
            return n + s.skipNest > kNestLimit ? -1 : stepIn(w, n, s.lines);
        if (s.listFails) [[unlikely]]
            return listFailed(w, s, n);
        if (s.listPieces) [[unlikely]]
            return listPiecesRead(w, s, n);
        if (s.skipTaken)
            return 0; // read as the operand of the statement before it
        const long long before = w.steps;
        int r = 0;
        auto then = [&r](int next) {
            if (r == 0)
                r = next;
        };
        switch (s.kind) {
        case Stmt::Reader:
            if (s.groupNest > 0 && n + s.groupNest > kNestLimit)
                return -1;
            if (s.flow || s.skipKeeps) { // a flow word or a Sub definition: passed over on its level
                r = stepIn(w, n, s.lines);
                if (r == 0 && s.flow == 2 && s.skipInLoop && !c.inloop && !w.loops)
                    r = limitMet(w, s.lines, QStringLiteral("continueがループの中にない"));
                if (r == 0 && s.flow == 6 && n + 1 > kNestLimit
                    && operatorLed(s, c.unit().tokenAt(s.at))) // an operator leading it: read as an operand
                    r = limitMet(w, s.lines, QStringLiteral("エラー：式の入れ子が深すぎます"));
                if (r == 0 && s.subFails)
                    r = limitMet(w, s.lines + s.failLines, QString::fromUtf8(s.subFails));
                else if (r == 0 && s.flow == 6 && s.skipFails) // a closing word out of place
                    r = limitMet(w, s.lines, strayWordError(c.unit().tokenAt(s.at)));
                if (r == 0 && w.live && (s.flow == 4 || s.flow == 5))
                    labelOnTheWay(w, s);
            } else if (s.restNest > 0) {
                if (s.restLists && n + s.restNest + 2 > kNestLimit) {
                    r = restListsNear(w, s, n);
                    break;
                }
                r = stepIn(w, n, s.lines);
                then(exprIn(w, n, s.restNest, s.at, s.nextAt, s.lines));
            } else {
                r = stepIn(w, n, s.lines);
                then(skipAssignIn(w, s, n));
            }
            break;
        case Stmt::Quiet:
            r = stepIn(w, n, s.lines);
            // a comment is read as an empty operand of an expression
            if (r == 0 && s.quietNest > 1 && n + 1 > kNestLimit)
                r = limitMet(w, s.lines, QStringLiteral("エラー：式の入れ子が深すぎます"));
            break;
        case Stmt::Assign:
            r = stepIn(w, n, s.lines);
            then(exprIn(w, n, s.x->nest, s.at, s.x->endPos, s.lines));
            break;
        case Stmt::Expr:
            r = stepIn(w, n, s.lines);
            then(valueStatement(w, s, s.at, n, s.skipNest));
            break;
        case Stmt::Return:
            if (!s.nameRest.empty()) [[unlikely]] {
                // the word, the name alone as its value's statement, then the list's line
                const Stmt& a = s.nameValue.front();
                r = stepIn(w, n, s.lines);
                then(stepIn(w, n, s.lines));
                then(valueStatement(w, a, a.retEnd, n, a.skipNest));
                then(walkStmt(w, s.nameRest.front(), n - s.restUp));
                break;
            }
            r = stepIn(w, n, s.lines);
            if (!s.bare) { // its value is read after it, as a statement of its own
                then(stepIn(w, n, s.lines));
                then(valueStatement(w, s, s.retEnd, n, s.skipNest));
            } else if (s.emptyNext && s.nextAt >= s.retEnd) { // and so is the word after it, an empty operand
                then(stepIn(w, n, s.lines));
                if (r == 0 && n + 1 > kNestLimit)
                    r = limitMet(w, s.lines, QStringLiteral("エラー：式の入れ子が深すぎます"));
            }
            break;
        case Stmt::If:
            if (s.noThen) [[unlikely]] {
                r = stepIn(w, n, s.lines);
                then(exprIn(w, n, s.x->nest, s.at, s.x->endPos, s.lines));
                if (r == 0)
                    r = limitMet(w, s.thenLines, QStringLiteral("エラー：'then'がありません"));
                break;
            }
            // a range of a wrong count in the condition fails before the value after the part is
            // read: which comes first there only the reader knows
            if (!s.valueAfter.empty() && s.condFails)
                return -1;
            if (!s.valueAfter.empty()) {
                if (s.valueOuter)
                    return valueChain(w, s, n); // the value is read after the outermost
                r = valueIf(w, s, n);
                break;
            }
            // which of a group too deep and a range of a wrong count the reader meets first: its own
            if (s.condFails && n + s.x->nest > kNestLimit)
                return -1;
            // the step and a condition too deep fail on the if's own line
            r = stepIn(w, n, wordLine(s));
            then(exprIn(w, n, s.x->nest, s.at, s.x->endPos, wordLine(s)));
            if (r == 0 && s.condFails) // a range of a wrong count: its corners read, none computed
                return limitMet(w, wordLine(s) + s.condFailLines, QString::fromUtf8(s.condFails));
            then(walkPart(w, s.thenPart, 0, n));
            then(walkPart(w, s.elsePart, 0, n));
            break;
        case Stmt::Loop: r = walkLoop(w, s, n); break;
        }
        // what the builder counted is what was walked
        if (r == 0 && w.steps - before != s.skipSteps)
            return -1;
        return r;
    }

    // the error k's first range of a wrong count raises once its corners are read
    static const char* rangeFails(const GscSkip& k, std::size_t stop = SIZE_MAX)
    {
        for (std::size_t i = 0, n = std::min(stop, k.steps.size()); i < n; ++i)
            if (const GscSkipStep& ks = k.steps[i]; ks.kind == GscSkipStep::RangeClose && ks.lit != 2 && ks.lit != 4)
                return ks.lit == 0 ? "エラー：型が合いません" : "エラー：引数の個数が合いません";
        return nullptr;
    }

    // Read skipping, a list after a value: its steps (a return's word, then its value as a
    // statement), then the error where the list's "(" stands. Deep enough for the nesting
    // limit inside it, the reader's unless how deep its reading goes is known: then the
    // nesting error once past the limit before the list.
    int listFailed(SkipWalk& w, const Stmt& s, int n)
    {
        const bool deep = n + s.skipNest > kNestLimit;
        if (!s.valueAfter.empty() || (deep && s.listDeep <= 0))
            return -1;
        int r = stepIn(w, n, s.lines);
        if (r == 0 && (s.kind == Stmt::Return || s.listFailReturn))
            r = stepIn(w, n, s.lines);
        if (r == 0)
            r = limitMet(w, s.lines + s.listFailLines,
                         deep && n + s.listDeep > kNestLimit ? QStringLiteral("エラー：式の入れ子が深すぎます")
                                                              : QString::fromUtf8(s.listFails));
        return r;
    }

    // An insert read skipping at level n: its step, the control read as a statement, the
    // condition by expression(), then the block's statements
    int insertWalked(SkipWalk& w, const Stmt& s, int n)
    {
        const long long before = w.steps;
        const Stmt& cond = s.insertCond[0];
        int r = stepIn(w, n, s.lines);
        if (r == 0)
            r = walkStmt(w, s.insertCond[1], n + 1);
        if (r == 0)
            r = exprIn(w, n, cond.x->nest, cond.at, cond.x->endPos, s.lines);
        if (r == 0)
            r = walkPart(w, s.insertPart, 0, n);
        if (r == 0 && w.steps - before != s.skipSteps)
            return -1;
        return r;
    }

    // Read skipping, a list after a value ending the statement: its steps, then each list a
    // statement of its own, all on its line at its level
    int listPiecesRead(SkipWalk& w, const Stmt& s, int n)
    {
        if (n + s.skipNest > kNestLimit)
            return -1;
        int r = 0;
        for (int i = 0; i < s.skipSteps && r == 0; ++i)
            r = stepIn(w, n, s.lines + (i > 0 ? s.pieceLines : 0));
        return r;
    }

    // A one-line if leaving a skipped return's value, read skipping: the if with its parts, the
    // return passing over its word alone, then the value read as the list's next statement
    int valueIf(SkipWalk& w, const Stmt& s, int n)
    {
        int r = 0;
        if (s.elseValue) {
            r = stepIn(w, n, wordLine(s));
            if (r == 0)
                r = exprIn(w, n, s.x->nest, s.at, s.x->endPos, wordLine(s));
            if (r == 0)
                r = walkPart(w, s.thenPart, 0, n);
            if (r == 0)
                r = stepIn(w, n + 1, s.elsePart.front().lines);
        } else if (!s.hasElse) {
            r = valueChain(w, s, n);
        } else { // "then return value else …": the else read after the value fails
            if (s.valueNested || s.thenPart.size() != 1)
                return -1;
            r = stepIn(w, n, wordLine(s));
            if (r == 0)
                r = exprIn(w, n, s.x->nest, s.at, s.x->endPos, wordLine(s));
            if (r == 0)
                r = stepIn(w, n + 1, s.thenPart.front().lines);
        }
        const Stmt& v = s.valueAfter.front();
        if (r == 0)
            r = stepIn(w, n, v.lines);
        if (!v.nameRest.empty()) [[unlikely]] {
            // the name alone, then its list's line as the next statement
            const Stmt& a = v.nameValue.front();
            if (r == 0)
                r = valueStatement(w, a, a.at, n, a.skipNest);
            if (r == 0)
                r = walkStmt(w, v.nameRest.front(), n);
        } else if (r == 0) {
            r = valueStatement(w, v, v.at, n, v.skipNest);
            if (r == 0 && v.notFails) // cut where it fails, on its own line
                r = limitMet(w, v.lines, QStringLiteral("式の構文エラー"));
        }
        if (r == 0 && s.hasElse && !s.elseValue) {
            r = stepIn(w, n, s.lines);
            if (r == 0)
                r = limitMet(w, s.lines, QStringLiteral("elseの位置が誤っている"));
        }
        return r;
    }

    // One-line ifs inside each other ending in "return value", read skipping: each if and its
    // condition, then the return's word alone (its value is read after the outermost if)
    int valueChain(SkipWalk& w, const Stmt& s, int n)
    {
        if (s.hasElse || s.elseValue || s.thenPart.size() != 1 || (s.valueNested && !s.thenSkip.simple))
            return -1;
        const Stmt& in = s.thenPart.front();
        if (s.valueNested ? in.kind != Stmt::If : (in.kind != Stmt::Return || in.bare))
            return -1;
        const long long before = w.steps;
        int r = stepIn(w, n, wordLine(s));
        if (r == 0)
            r = exprIn(w, n, s.x->nest, s.at, s.x->endPos, wordLine(s));
        if (r == 0)
            r = s.valueNested ? valueChain(w, in, n + 1) : stepIn(w, n + 1, in.lines);
        if (r == 0 && w.steps - before != (s.valueNested ? 1 + s.thenSkip.steps : 2))
            return -1;
        return r;
    }

    // a while's condition ending in a range with no "]", read skipping: every corner read (none
    // computed), then its count, then the "]", failing where the symbol in its place stands
    int openCondFails(SkipWalk& w, const Stmt& h)
    {
        if (LOGLEVEL & DM_CALC)
            return -1; // the reader logs each range it reads
        const GscRange& rg = h.x->ranges.back();
        for (std::size_t i = 0; i + 1 < h.x->ranges.size(); ++i)
            if (h.x->ranges[i].openLines >= 0 || (h.x->ranges[i].count != 2 && h.x->ranges[i].count != 4))
                return -1;
        const bool counted = rg.count == 2 || rg.count == 4;
        return limitMet(w, h.lines + gscRangeLines(*h.x),
                        counted ? QStringLiteral("エラー：']'がありません")
                                : rg.count == 0 ? QStringLiteral("エラー：型が合いません")
                                                : QStringLiteral("エラー：引数の個数が合いません"));
    }

    int walkLoop(SkipWalk& w, const Stmt& s, int n)
    {
        if (!s.own)
            return -1;
        int r = stepIn(w, n, s.lines);
        auto cond = [&](const Stmt& h, int line) {
            if (r == 0)
                r = h.x ? exprIn(w, n, h.x->nest, h.from, h.x->endPos, line) : -1;
            if (r == 0 && !h.x->ranges.empty() && h.x->ranges.back().openLines >= 0)
                r = openCondFails(w, h);
        };
        if (s.loopKind == 0) {
            for (const Stmt& h : s.head)
                if (r == 0)
                    r = walkStmt(w, h, n + 1);
        } else if (s.loopKind == 1) {
            cond(s.head[0], s.lines);
        } else if (s.topIx >= 0) {
            cond(s.head[std::size_t(s.topIx)], s.lines);
        }
        if (r == 0) {
            ++w.loops;
            r = walkPart(w, s.thenPart, 0, n);
            --w.loops;
        }
        if (s.loopKind == 2 && s.bottomIx >= 0)
            cond(s.head[std::size_t(s.bottomIx)], s.closeLines);
        return r;
    }

    // what reading list[from…] skipping leaves, where skipFits says it can be known
    [[gnu::always_inline]] void readSkipped(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                            std::size_t end = SIZE_MAX)
    {
        c.steps += p.steps;
        if (p.names) {
            c.ownContext();
            c.resolved = nullptr;
        }
        if (p.loops || p.labels)
            loopsAndLabelsSkipped(list, from, p, end);
    }

    [[gnu::noinline]] void loopsAndLabelsSkipped(const std::vector<Stmt>& list, std::size_t from, const PartSkip& p,
                                                 std::size_t end)
    {
        if (p.loops)
            c.contflag = false; // each loop read starts without one
        if (p.labels) {
            const int line = c.line;
            c.readerOnBody(); // a label belongs to the body's text
            labelsSkipped(list, from, end);
            c.line = line;
        }
    }

    // the labels a list read skipping makes and the ones its gotos look up, in reading order
    void labelsSkipped(const std::vector<Stmt>& list, std::size_t from, std::size_t end = SIZE_MAX)
    {
        for (std::size_t i = from, n = std::min(end, list.size()); i < n; ++i) {
            const Stmt& s = list[i];
            if (!s.skipLabel)
                continue;
            if (s.flow != 4 && s.flow != 5) {
                labelsSkipped(s.thenPart, 0);
                labelsSkipped(s.elsePart, 0);
                continue;
            }
            skippedLabel(s);
        }
    }

    // a label read skipping is still made, and a goto read skipping still looks its label up
    // and takes a close request
    void skippedLabel(const Stmt& s)
    {
        c.line = base + s.lines + s.spanLines;
        if (s.flow == 4) {
            makeLabel(s);
            stamp = c.keywordStamp;
            body->keywords = stamp;
        } else {
            labelOf(s);
            c.line = base + s.nextLines; // the symbol after it has been read
            c.pendingEvents(true);
        }
    }

    // the value held before the if, held again
    [[gnu::flatten]] void putBack(const TSymbol& saved) const { copySymbol(c.current, saved); }

    Flow runIf(const Stmt& st, TSymbol** ents)
    {
        if (st.noThen) [[unlikely]] {
            if (st.thenLater
                && (!variablesOrBareSubs(*st.x, ents)
                    || (st.divLater && !fits(st, 4)))) { // too deep fails on the if's line, before it
                c.readerOnBody();
                return byReader(st);
            }
            thenMissing(st, ents);
        }
        bool valueAfter = false;
        const bool flagged = flagElse;
        const Flow f = runIfParts(st, ents, valueAfter);
        if (valueOut) { // an if inside left a skipped return's value
            valueOut = false;
            valueAfter = f == Next;
        }
        if (!valueAfter)
            return f;
        if (flagged) [[unlikely]] {
            // the flag leaves the skipped return's value read skipping, with the rest
            c.skip = true;
            if (skipRest(st.valueAfter, 0, false))
                return Next;
            const Stmt& v = st.valueAfter.front();
            readerAt(v.from, base + v.fromLines);
            return Handed;
        }
        if (st.valueOuter) { // read after the if around this one
            valueOut = true;
            return Next;
        }
        const Flow r = runStmt(st.valueAfter.front());
        if (r == Next && ((st.hasElse && !st.elseValue) || st.valueElse))
            misplacedElse(st);
        return r;
    }

    // a block if with a range first after its "end": the end reads it as the if's own symbol
    // after its part, skipping as the part leaves it; the statement it leads goes on from it
    void endRangeRead(const Stmt& st)
    {
        if (st.endRange)
            symbolAt(st.nextAt, st.nextLines);
    }

    // every name a variable, found nowhere or a Sub called by its bare name
    static bool variablesOrBareSubs(const GscExpr& x, TSymbol* const* ents)
    {
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = ents[i];
            if (e != &TGridCalc::unboundEntry && e->type != symVariable
                && !(e->type == symFunction && !e->text.isEmpty()))
                return false;
        }
        return true;
    }

    // the condition computed, the symbol after it read, and no "then" there
    [[noreturn, gnu::noinline]] void thenMissing(const Stmt& st, TSymbol** ents)
    {
        prologue(st);
        Nest nest(c.nesting);
        bool touched = true;
        if (st.divLater && !foundNowhere(st, ents))
            c.line = base + st.thenLines;
        condition(st, ents, touched);
        if (st.condRange) {
            Nest expr(c.nesting); // a range read as the symbol ending the condition's expression
            symbolAt(st.x->endPos, st.lines);
        } else {
            symbolAt(st.x->endPos, st.lines);
        }
        c.error(QStringLiteral("エラー：'then'がありません"));
    }

    // a name found nowhere in the condition fails as it is read, on the if's line, before any
    // division last in it is computed
    static bool foundNowhere(const Stmt& st, TSymbol* const* ents)
    {
        for (std::size_t i = 0; i < st.x->names.size(); ++i)
            if (ents[i] == &TGridCalc::unboundEntry)
                return true;
        return false;
    }

    // "if … then return value else …" with the return skipped: after its value the reader
    // reads the else as a statement of its own, which fails
    [[noreturn, gnu::noinline]] void misplacedElse(const Stmt& st)
    {
        c.line = base + st.lines;
        c.countStep();
        Nest nest(c.nesting);
        c.readerOnBody();
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        c.error(QStringLiteral("elseの位置が誤っている"));
    }

    // "if … then return else …", "return then": the return reads the word as its value's
    // statement. An else fails there; any other word is an empty operand whose expression reads
    // the symbol after it, and the value returned is the one cleared
    [[gnu::noinline]] Flow wordForValue(const Stmt& st)
    {
        prologue(st);
        Nest nest(c.nesting);
        c.readerOnBody();
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        c.retval.clear();
        c.current.clear();
        c.countStep();
        Nest inner(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (st.elseNext)
            c.error(QStringLiteral("elseの位置が誤っている"));
        {
            Nest expr(c.nesting);
            if (c.nesting > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            c.pos = st.retEnd;
            c.getsymbol();
        }
        c.retval = c.current;
        c.returning = true;
        c.exitflag = c.skip = true;
        return Handed;
    }

    // "if … then return $[…] …" not taken: the return's word read skipping, the range after it as
    // its symbol after (corners read skipping); the value it leads is read after the if. False:
    // the reader is to read the part (nothing read).
    [[gnu::noinline]] bool rangeSkippedOnLine(const Stmt& st)
    {
        if (c.steps >= c.steplimit || c.nesting + 1 > kNestLimit || c.keywordStamp != stamp)
            return false;
        const Stmt& ret = st.thenPart.front();
        ++c.steps;
        Nest stmt(c.nesting);
        symbolAt(ret.retEnd, ret.lines);
        return true;
    }

    // "… else return $[…]" skipped: the return's word read skipping, the range after it as its
    // symbol after (corners read skipping); the value it leads is read after the if. False: the
    // reader is to read the part (nothing read).
    [[gnu::noinline]] bool rangeSkippedInElse(const Stmt& st)
    {
        if (c.steps >= c.steplimit || c.nesting + 1 > kNestLimit || c.keywordStamp != stamp)
            return false;
        const Stmt& ret = st.elsePart.front();
        ++c.steps;
        Nest stmt(c.nesting);
        symbolAt(ret.retEnd, ret.lines);
        return true;
    }

    Flow runIfParts(const Stmt& st, TSymbol** ents, bool& valueAfter)
    {
        const bool flagged = std::exchange(flagElse, false);
        prologue(st);
        Nest nest(c.nesting);
        const TSymbol saved = c.current;
        // "then" stands on the condition's line
        bool touched = true;
        if (st.thenAfter) // its chains cross the line ends after their dots, its ranges those in them
            c.line -= st.x->dotLines + gscRangeLines(*st.x);
        const bool cond = std::trunc(condition(st, ents, touched)) != 0;
        // a list after a call may end the condition short of its "then"
        if (st.listsRead && !c.symIs("then"))
            c.error(QStringLiteral("エラー：'then'がありません"));
        if (touched)
            copySymbol(c.current, saved);
        IfFrame f{&saved, cond, st.block, false, !cond, base + st.lines, st.hasElse && (!st.block || st.elseOneLine)};
        if (c.keywordStamp != stamp) {
            // the condition made a label: the parts read as the reader reads them now, a
            // skipped one too
            if (flagged)
                flagsBack();
            c.skip = !cond;
            return readerReadsIf(st, f);
        }
        if (cond) {
            if (Flow r = run(st.thenPart); r != Next) {
                if (r == Returned) {
                    if (!st.hasElse || elseAfterReturn(st, saved)) {
                        endRangeRead(st);
                        return Returned;
                    }
                    r = Handed; // the reader reads the else-part and says what it meets
                }
                if (r == Skipped)
                    return skippedOut(st, f, saved);
                if (r == Handed && st.topElse && elseReturnRead(st, saved))
                    return Returned;
                if (r == Handed && !st.topElse && returnsBoth(st) && elseReturnRead(st, saved, false))
                    return Handed; // the reader reads on from the symbol after the else's word
                if (r == Handed && elseSkipped(st, saved))
                    return goOn(st);
                const int landed = c.sympos;
                if (st.block)
                    pendingIf(f);
                else
                    finishIf(f);
                if (r == Jump && c.sympos == landed && landed == jumpSym)
                    return Jump; // the if ended where the goto left the reader
                if (st.block && exitAfter(st))
                    return Skipped; // the statements after the if are read skipping
                return goOn(st);
            }
            endRangeRead(st);
        } else if (st.valueNested) {
            // the ifs inside and the return read skipping, the value read after the if
            c.skip = true;
            if (!skipPart(st, false))
                return readerReadsIf(st, f);
            putBack(saved);
            c.skip = false;
            valueAfter = true;
            return Next;
        } else if (!st.valueAfter.empty() && !st.elseValue && st.valueAfter.front().rangeLed) [[unlikely]] {
            c.skip = true;
            if (!rangeSkippedOnLine(st))
                return readerReadsIf(st, f);
            copySymbol(c.current, saved);
            c.skip = false;
            valueAfter = true;
            return Next;
        } else if (!st.valueAfter.empty() && !st.elseValue && c.steps < c.steplimit) {
            ++c.steps; // the return, skipped
            copySymbol(c.current, saved);
            c.skip = false;
            valueAfter = true;
            return Next;
        } else {
            c.skip = true;
            if (!skipPart(st, false))
                return readerReadsIf(st, f);
            endRangeRead(st);
            putBack(saved);
        }
        c.skip = false;
        if (!st.hasElse)
            return Next;
        f.inElse = true;
        if (cond || flagged) {
            c.skip = true;
            f.skipped = true;
            if (st.elseValue) {
                if (c.steps >= c.steplimit)
                    return readerReadsElse(st, f);
                if (st.valueAfter.front().rangeLed) [[unlikely]] {
                    if (!rangeSkippedInElse(st))
                        return readerReadsElse(st, f);
                } else {
                    ++c.steps; // the return, skipped: its value is read after the if
                }
                copySymbol(c.current, saved);
                c.skip = false;
                valueAfter = true;
                return Next;
            }
            if (!skipPart(st, true))
                return readerReadsElse(st, f);
            copySymbol(c.current, saved);
            c.skip = false;
            return Next;
        }
        f.skipped = false;
        const Flow r = run(st.elsePart);
        const bool elseBlock = st.block && !st.elseOneLine;
        if (r == Handed || (r == Jump && elseBlock)) {
            // a goto out of a block's else-part leaves the if pending up to its "end"
            if (elseBlock)
                pendingIf(f);
            else
                finishIf(f);
            return goOn(st);
        }
        if (r == Skipped)
            c.skip = true; // the exit it met stands after the if
        return r;
    }

    // the pending if ended by an exit met in it, the reader on the symbol after it
    bool exitAfter(const Stmt& st) const
    {
        return c.skip && c.exitflag && !c.contflag && !c.returning && !c.ending && !c.heldReader
            && c.keywordStamp == stamp && st.nextAt >= 0 && c.sympos == st.nextAt && c.line == base + st.nextLines
            && c.symtype != symRange && landsHere();
    }

    // a statement of the list the reader's if would take as its own else or end
    bool endsIf(const Stmt& s) const
    {
        const GscToken& t = c.unit().tokenAt(s.at);
        return wordIs(t, "else") || wordIs(t, "end");
    }

    // The reader's if goes on reading statements from where a goto out of its part landed
    // until it meets an "else" or "end", one level deeper on every such pass: the body's own
    // statements run compiled while the reader would stand at them; whatever they cannot
    // follow, and the if's end, the reader reads as before.
    void pendingIf(const IfFrame& f)
    {
        if (body)
            runPending(nullptr, false);
        finishIf(f);
    }

    // a statement of the list the pending block takes as its own (close: a loop's closing
    // word; null: an if's "else" or "end"), or one the reader is to read from its start
    bool closesPending(const Stmt& s, const char* close) const
    {
        if (!close)
            return s.nextAt < 0 || s.flow == 3 || (s.kind == Stmt::Reader && (!s.flow || s.flow == 6) && endsIf(s));
        // a loop whose end is not known hands over after it has run
        if (s.nextAt < 0)
            return s.kind != Stmt::Loop;
        // a stray wend read as an empty operand still ends a while's pass
        return (s.kind == Stmt::Quiet || (s.kind == Stmt::Reader && (!s.flow || s.flow == 6)))
            && wordIs(c.unit().tokenAt(s.at), close);
    }

    // The body's own statements from where the reader stands, run compiled as the reader
    // reads them while a block is pending, up to one the block takes as its own; the reader
    // is left on the symbol it reads next. False: a continue ended a while's pass, the reader
    // not placed (the pass reads its condition afresh).
    bool runPending(const char* close, bool isWhile)
    {
        const PassOf pass(passWhile, -1); // a pending block's statements: the reader's after a continue
        const std::vector<Stmt>* list = &body->top;
        std::size_t k = pendingAt(list);
        bool placed = true; // the reader holds the symbol (*list)[k] starts with
        for (bool stopped = false; !stopped;) {
            while (k < list->size()) {
                const Stmt& s = (*list)[k];
                stopped = closesPending(s, close);
                if (stopped)
                    break; // the reader reads on from here
                const Flow r = runStmt(s);
                if (r == Next) {
                    ++k;
                    placed = false;
                    continue;
                }
                placed = true;
                if (r == Handed && close && skipFromHeld(*list, k, close, isWhile)) {
                    stopped = true;
                    break;
                }
                // after an exit or a return the reader reads on skipping, from after the statement
                // (a return left at once is one of the list's, or the last of one of its ifs)
                if (r == Skipped || r == Returned) {
                    if (isWhile && r == Skipped && c.contflag) {
                        c.line = base + s.nextLines;
                        return false;
                    }
                    skipPending(*list, k, close);
                    stopped = true;
                    break;
                }
                k = pendingAt(list);
            }
            // a landed loop's body run to its closing word: the block reads the word as a
            // statement of its own, then whatever follows the loop
            const Stmt* w = stopped || placed ? nullptr : strayWordOf(*list, close);
            if (!w)
                break;
            placeAfter((*list)[k - 1]);
            placed = true;
            if (runStmt(*w) != Next)
                break; // the reader goes on after it
            placeAfter(*w);
            k = pendingAt(list);
        }
        // at a part's end the reader takes the if's "else" or "end" as a statement of the block
        if (!placed)
            placeAfter((*list)[k - 1]);
        else if (close && c.skip && (c.exitflag || c.contflag || c.returning) && !c.ending && c.keywordStamp == stamp
                 && !c.heldReader && endSubAt(c.sympos))
            endSubRead(c.line); // a loop pending inside this one left the reader there
        if (close)
            closingWordRead();
        return true;
    }

    // the closing word of the loop whose body is list, where the pending block reads it as a
    // statement (a pending loop takes its own closing word); null: none known
    const Stmt* strayWordOf(const std::vector<Stmt>& list, const char* close) const
    {
        const Stmt* s = loopOf(body->top, list);
        if (!s || s->stray.empty() || (close && wordIs(c.unit().tokenAt(s->closeAt), close)))
            return nullptr;
        return &s->stray[0];
    }

    static const Stmt* loopOf(const std::vector<Stmt>& in, const std::vector<Stmt>& part)
    {
        for (const Stmt& s : in) {
            if (s.kind == Stmt::Loop && &s.thenPart == &part)
                return &s;
            for (const std::vector<Stmt>* p : {&s.thenPart, &s.elsePart})
                if (const Stmt* f = loopOf(*p, part))
                    return f;
        }
        return nullptr;
    }

    // After an exit or a return at list[k] of a pending loop: the statements after it read
    // skipping as the reader reads them, up to one the loop takes as its own (its closing
    // word), the reader placed there; else (the list ends first, say) the reader reads them
    // from after list[k].
    void skipPending(const std::vector<Stmt>& list, std::size_t k, const char* close)
    {
        std::size_t e = k + 1;
        while (close && e < list.size() && !closesPending(list[e], close))
            ++e;
        const bool skipping = c.skip && (c.exitflag || c.contflag || c.returning);
        if (!close && skipping && ifPartSkipped(list, k))
            return;
        if (e > k + 1 && e < list.size() && list[e - 1].nextAt >= 0 && skipping && skipRest(list, k + 1, false, e))
            placeAfter(list[e - 1]);
        else if (e == list.size() && skipping && &list == &body->top && pastBodyEnd(list, k, close))
            return;
        else
            placeAfter(list[k]);
    }

    // A pending if after an exit at list[k]: the statements after it read skipping up to one
    // the if takes as its own ("else" or "end", after the list if it is a part), the reader
    // placed there; false: the reader reads them, nothing changed.
    bool ifPartSkipped(const std::vector<Stmt>& list, std::size_t k)
    {
        if (!c.exitflag || c.contflag || c.returning || c.ending || c.heldReader || c.keywordStamp != stamp)
            return false;
        std::size_t e = k + 1;
        while (e < list.size() && !closesPending(list[e], nullptr))
            ++e;
        if (e == k + 1 || list[e - 1].nextAt < 0 || (e == list.size() && &list == &body->top)
            || !skipRest(list, k + 1, false, e))
            return false;
        placeAfter(list[e - 1]);
        return true;
    }

    // A statement at list[k] handed over with the reader reading on skipping from a later
    // statement of the list (a loop pending inside it left by a return): the rest read skipping
    // as after an exit or return there; false: the reader reads it, nothing changed.
    [[gnu::noinline]] bool skipFromHeld(const std::vector<Stmt>& list, std::size_t k, const char* close, bool isWhile)
    {
        if (!c.skip || !(c.exitflag || c.contflag || c.returning) || (isWhile && c.contflag) || c.ending
            || c.keywordStamp != stamp)
            return false;
        const std::size_t j = standingAt(list);
        if (j >= list.size() && &list == &body->top)
            return skipTail(close);
        if (j <= k || j >= list.size())
            return false;
        std::size_t e = j;
        while (e < list.size() && !closesPending(list[e], close))
            ++e;
        if (e > j && e < list.size() && list[e - 1].nextAt >= 0 && skipRest(list, j, false, e)) {
            placeAfter(list[e - 1]);
            return true;
        }
        return e == list.size() && &list == &body->top && pastBodyEnd(list, j - 1, close);
    }

    // The reader on the first statement of a list after a stray closing word of the body: read
    // skipping up to the word it ends at, the pending loop's own (the reader placed there) or
    // "end sub", read as two statements of their own; false: the reader reads it.
    bool skipTail(const char* close)
    {
        for (const Body::Tail& t : body->tails) {
            if (t.list.empty() || standingAt(t.list) != 0)
                continue;
            const bool closing = wordIs(c.unit().tokenAt(t.termAt), close);
            if ((!closing && !endSubAt(t.termAt)) || t.list.back().nextAt < 0)
                return false;
            if (!skipRest(t.list, 0, c.returning || !closing))
                return false;
            if (closing) {
                placeAfter(t.list.back());
                return true;
            }
            endSubRead(base + t.termLines);
        }
        return false;
    }

    // The rest of a Sub's body read skipping up to the word its list ends at: the pending
    // loop's closing word, where the reader is placed; or "end sub", which the reader reads as
    // two statements, the second failing for want of a name. False: the reader reads the rest.
    [[gnu::noinline]] bool pastBodyEnd(const std::vector<Stmt>& list, std::size_t k, const char* close)
    {
        if (!close || body->termAt < 0 || c.keywordStamp != stamp || (k + 1 < list.size() && list.back().nextAt < 0))
            return false;
        const bool closing = wordIs(c.unit().tokenAt(body->termAt), close);
        if (!closing && !endSubAt(body->termAt))
            return false;
        // after a return the call keeps its value alone; past "end sub" nothing is kept
        if (!skipRest(list, k + 1, c.returning || !closing))
            return false;
        if (closing) {
            placeAfter(list.back());
            return true;
        }
        endSubRead(base + body->termLines);
    }

    // "end sub" ends the text at `at`
    bool endSubAt(int at) const
    {
        if (at < 0 || at >= c.text.size())
            return false;
        GscUnit& u = c.unit();
        const GscToken& t = u.tokenAt(at);
        return wordIs(t, "end") && t.end < c.text.size() && wordIs(u.tokenAt(t.end), "sub")
            && u.tokenAt(t.end).end >= c.text.size();
    }

    // a pending loop reading skipping reads "end" and "sub" as statements of its own: the
    // Sub's text ends where the definition's name is looked for
    [[noreturn, gnu::noinline]] void endSubRead(int line)
    {
        c.readerOnBody();
        c.line = line;
        for (int i = 0; i < 2; ++i) {
            c.countStep();
            if (c.nesting + 1 > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        }
        c.error(QStringLiteral("構文エラー"));
    }

    // The pending loop's reader would read the "end" or "else" it holds (a part's or the body's
    // closing word) as a statement of its own: the script ends there, or the else fails.
    void closingWordRead()
    {
        if (c.skip || c.exitflag || c.contflag || c.returning || c.ending || c.keywordStamp != stamp)
            return;
        const bool isEnd = c.symtype == symBlockEnd && c.symIs("end");
        if (!isEnd && !(c.symtype == symCommand && c.symIs("else")))
            return;
        c.readerOnBody();
        c.countStep();
        if (c.nesting + 1 > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (!isEnd)
            c.error(QStringLiteral("elseの位置が誤っている"));
        c.pos = int(c.text.size());
        c.symbol.clear();
        c.ending = true;
        c.exitflag = c.skip = true;
    }

    // Where the reader stands while a block is pending: a statement of the body's own list,
    // or one of a block if's part or a loop's body there (a goto lands inside it, not running);
    // list is set to the one it is in. Past the list's end: none.
    std::size_t pendingAt(const std::vector<Stmt>*& list) const
    {
        list = &body->top;
        const std::size_t k = landAt(body->top);
        if (k < body->top.size() || c.exitflag || c.contflag || c.skip || c.returning || c.ending
            || c.keywordStamp != stamp || c.symtype == symRange || !landsHere())
            return k;
        for (const Stmt& s : body->top)
            if (const std::vector<Stmt>* in = partHolding(s)) {
                const std::size_t j = standingAt(*in);
                // a comment held is taken up only as a comment's statement, as the body's own are
                if (j < in->size() && (*in)[j].kind != Stmt::Quiet && c.unit().tokenAt(c.sympos).kind == GscToken::Slash)
                    return k;
                list = in;
                return j;
            }
        std::size_t from = 0;
        if (const std::vector<Stmt>* t = tailAt(from)) { // past a stray closing word an inner block took
            list = t;
            return from;
        }
        return k;
    }

    // reading the symbol held did nothing a statement starting there would do again
    bool landsHere() const
    {
        if (c.sympos < 0 || c.sympos >= c.text.size())
            return false;
        const GscToken& t = c.unit().tokenAt(c.sympos);
        // a comment held has been read to its line end, which is all a statement reads of it
        if (t.kind == GscToken::Slash)
            return t.end < c.text.size() && c.text.at(t.end) == QLatin1Char('/');
        return !(t.kind == GscToken::Hash || t.kind == GscToken::BadNumber
                 || (t.type == stDelimiter && t.sym == QLatin1String("$[")));
    }

    // the part of s (a block if, a loop's body, or one inside them) holding a statement the
    // reader stands at, one it reads on from after it has run: the loop is not running there,
    // its body's statements are read as the pending block's own up to the loop's closing word
    const std::vector<Stmt>* partHolding(const Stmt& s) const
    {
        const bool loop = s.kind == Stmt::Loop;
        if ((!loop && (s.kind != Stmt::If || !s.block)) || c.sympos < (loop ? s.bodyAt : s.at)
            || (s.nextAt >= 0 && c.sympos >= s.nextAt))
            return nullptr;
        for (const std::vector<Stmt>* part : {&s.thenPart, &s.elsePart}) {
            if (part == &s.elsePart && (loop || s.elseOneLine))
                break;
            const std::size_t k = standingAt(*part);
            if (k < part->size()) {
                const Stmt& h = (*part)[k];
                return h.kind == Stmt::Reader && h.nextAt < 0 && !h.flow ? nullptr : part;
            }
            for (const Stmt& in : *part)
                if (const std::vector<Stmt>* p = partHolding(in))
                    return p;
        }
        return nullptr;
    }

    // The then-part of a block if read to its end (a return in it, say), the reader on its
    // "else": the else-part is read skipping as the reader would, its steps counted, and the if
    // ends where the reader ends it; false: the reader is to read it. The else must be the
    // block's own: a return taken in a one-line if before it leaves that else to the inner if.
    bool elseSkipped(const Stmt& st, const TSymbol& saved)
    {
        if (!st.takenElse.empty()) [[unlikely]]
            return takenElseSkipped(st, saved);
        if (!st.block || !st.hasElse || st.elseValue || st.nextAt < 0 || c.keywordStamp != stamp || !c.symIs("else")
            || c.pos != st.elseFrom || !lineEndAt(c.text, c.pos) || !skipPart(st, true))
            return false;
        c.pos = st.nextAt;
        c.line = base + st.nextLines;
        c.getsymbol();
        copySymbol(c.current, saved);
        c.skip = c.exitflag;
        return true;
    }

    // "if … then return value else return value" on one line
    static bool returnsBoth(const Stmt& st)
    {
        return !st.block && st.hasElse && st.thenPart.size() == 1 && st.thenPart[0].kind == Stmt::Return
            && !st.thenPart[0].bare && st.elsePart.size() == 1 && st.elsePart[0].kind == Stmt::Return
            && !st.elsePart[0].bare;
    }

    // A one-line if of the body's own list left by its then-part's return, the reader on the
    // else: the else-part's return read skipping is a step, its word passed over, and nothing
    // after it is read (the body's loop stops on the return). False: the reader reads it.
    // Not at the body's level (top false), the reader reads on from the symbol after the word
    // (a range, corners and all), the if ended.
    [[gnu::noinline]] bool elseReturnRead(const Stmt& st, const TSymbol& saved, bool top = true)
    {
        if (!c.returning || c.contflag || c.keywordStamp != stamp || !c.symIs("else") || c.pos != st.elseFrom
            || c.line != base + st.lines || c.steps >= c.steplimit || c.nesting + 1 > kNestLimit)
            return false;
        ++c.steps;
        const Stmt& r = st.elsePart.front();
        if (!top || (r.hooked && r.retEnd < c.text.size() && c.unit().tokenAt(r.retEnd).type == stDelimiter
                     && c.unit().tokenAt(r.retEnd).sym == QLatin1String("$["))) {
            // the range after the word is read, its corners skipping
            Nest nest(c.nesting);
            symbolAt(r.retEnd, r.lines);
        }
        copySymbol(c.current, saved); // the if puts back the value held before it
        c.skip = true;
        return true;
    }

    // A one-line if in a block's then-part left by its return, the reader on the else after it
    // (the block's else-part read skipped): the else is this if's, its statement read skipping
    // here, a return's value then read skipping as the block's next statement, one level out.
    // False: the reader is to read them (nothing counted).
    [[gnu::noinline]] bool takenElseSkipped(const Stmt& st, const TSymbol& saved)
    {
        const Stmt& e = st.takenElse.front();
        if (!c.returning || c.contflag || c.keywordStamp != stamp || !c.symIs("else") || c.pos != e.from
            || c.line != base + st.lines)
            return false;
        if (e.kind == Stmt::Return) {
            if (c.steps >= c.steplimit || c.nesting + 1 > kNestLimit)
                return false;
            const OneLevelOut out(c.nesting);
            const long long steps = c.steps++; // the return passes over its word
            const TSymbol held = c.current;
            copySymbol(c.current, saved);
            if (!skipRest(st.takenElse, 1, false)) {
                c.steps = steps;
                copySymbol(c.current, held);
                return false;
            }
        } else {
            if (!skipRest(st.takenElse, 0, true))
                return false;
            copySymbol(c.current, saved);
        }
        c.pos = st.takenNext;
        c.line = base + st.takenNextLines;
        c.getsymbol();
        c.skip = c.exitflag;
        return true;
    }

    // The then-part of a block if left by a return that leaves the body at once: the else-part
    // read skipping is counted as the reader counts it; false: the reader holds the symbol
    // after the return's value, to read the else-part itself.
    [[gnu::noinline]] bool elseAfterReturn(const Stmt& st, const TSymbol& saved)
    {
        if (c.keywordStamp == stamp && (st.elseValue ? elseReturnPassed(st) : skipPart(st, true))) {
            copySymbol(c.current, saved);
            return true;
        }
        const Stmt& ret = st.thenPart.back();
        symbolAt(ret.x->endPos, ret.lines);
        return false;
    }

    // The one-line "else return value" after a return taken: read skipping, the return passes
    // over its word alone, a step one level in, the value's first symbol read after it and
    // nothing more (the call ends). False: the reader is to read it (nothing done yet).
    [[gnu::noinline]] bool elseReturnPassed(const Stmt& st)
    {
        if (st.elsePart.size() != 1)
            return false;
        const Stmt& r = st.elsePart.front();
        if (r.kind != Stmt::Return || r.bare || !r.x || r.retEnd >= c.text.size())
            return false;
        const GscToken& v = c.unit().tokenAt(r.retEnd);
        const bool range = v.type == stDelimiter && v.sym == QLatin1String("$[");
        if (v.kind == GscToken::Hash || v.kind == GscToken::BadNumber || v.kind == GscToken::Slash
            || v.kind == GscToken::LineEnd || (range && st.valueAfter.empty()))
            return false;
        c.line = base + r.lines;
        c.countStep();
        Nest nest(c.nesting);
        if (c.nesting > kNestLimit)
            c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        if (range) { // the range after the word is read, its corners skipping
            const bool s = c.skip;
            c.skip = true;
            symbolAt(r.retEnd, r.lines);
            c.skip = s;
        }
        return true;
    }

    // A part left by an exit or continue, its rest read skipping: the if ends as the reader
    // ends it, an else-part after it read skipping too.
    Flow skippedOut(const Stmt& st, IfFrame& f, const TSymbol& saved)
    {
        c.skip = true;
        if (!st.hasElse) {
            endRangeRead(st);
            return Skipped;
        }
        f.inElse = true;
        f.skipped = true;
        if (st.elseValue && f.oneLineElse)
            return valueSkipped(st, saved) ? Skipped : elseReturnSkipped(st, f);
        if (st.elseValue || !skipPart(st, true))
            return readerReadsElse(st, f);
        copySymbol(c.current, saved);
        c.skip = true;
        return Skipped;
    }

    // The one-line "else return value" read skipping after an exit, compiled: the return's word
    // a step inside the if, then its value read skipping as the list's next statement, one level
    // out; false: the reader is to read them (nothing counted). After a continue a while's pass
    // ends with the if, its value unread; a for's or a do's reads on as after an exit.
    [[gnu::noinline]] bool valueSkipped(const Stmt& st, const TSymbol& saved)
    {
        if ((c.contflag && passWhile != 0) || c.keywordStamp != stamp || c.steps >= c.steplimit
            || c.nesting + 1 > kNestLimit || st.valueAfter.front().skipSteps < 0)
            return false;
        const OneLevelOut out(c.nesting);
        const long long steps = c.steps++;
        const TSymbol held = c.current;
        copySymbol(c.current, saved);
        if (skipRest(st.valueAfter, 0, false))
            return true;
        c.steps = steps;
        copySymbol(c.current, held);
        return false;
    }

    // The one-line "else return value" read skipping after an exit or continue: the return
    // passes over its word alone, a step of its own, and what follows is read on from its value.
    [[gnu::noinline]] Flow elseReturnSkipped(const Stmt& st, const IfFrame& f)
    {
        c.pos = st.elseFrom;
        c.line = base + st.elseLines;
        c.getsymbol();
        if (c.symtype != symCommand || !c.symIs("return")) {
            c.statement();
        } else {
            c.countStep();
            Nest nest(c.nesting);
            if (c.nesting > kNestLimit)
                c.error(QStringLiteral("エラー：式の入れ子が深すぎます"));
            c.symtype = symTransfer;
            c.getsymbol();
        }
        finishIf(f);
        return goOn(st);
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
    int built = 0; // statements built for all of them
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
        Stmt& st = lb->st;
        st.from = st.at = at;
        if (!SubBuild::loop(*this, u, lb->body, st, &all->built))
            st = Stmt();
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

bool TGridCalc::insertBlockSkipped()
{
    // the reader on the "then" of the insert the compiled body handed over, nothing read since
    InsertBlock& ib = *insertBlock;
    SubRun& r = *ib.run;
    const Stmt& st = *ib.st;
    if (text.constData() != ib.text || text.size() != ib.size || sympos != st.insertThen || line != r.base + st.lines
        || keywordStamp != r.stamp || !symIs("then") || !r.skipRest(st.insertPart, 0, false))
        return false;
    // on the symbol after its "end", as reading the block leaves the reader
    r.readerAt(st.closeAt, r.base + st.closeLines);
    getsymbol();
    return true;
}

// a list a row taken may run compiled: nothing in it leaves the Sub at once past the
// insert's other rows, nor leaves a value to an if around it
static bool insertRuns(const std::vector<Stmt>& list, bool top)
{
    for (const Stmt& s : list) {
        if (s.quick || s.topElse || (top && s.valueOuter))
            return false;
        for (const std::vector<Stmt>* part : {&s.thenPart, &s.elsePart, &s.valueAfter, &s.head, &s.insertPart})
            if (!insertRuns(*part, false))
                return false;
    }
    return true;
}

// an if's part that ends as it would with no flag standing: no if, loop, insert or jump in it,
// nor an else after it
static bool flatPart(const std::vector<Stmt>& list)
{
    for (const Stmt& s : list)
        if (s.kind == Stmt::If || s.kind == Stmt::Loop || s.insert || s.flow == 4 || s.flow == 5
            || !s.insertPart.empty() || !s.head.empty() || !flatPart(s.thenPart) || !flatPart(s.elsePart))
            return false;
    return true;
}

// a block a row runs with an earlier row's flag standing and nothing skipped: its statements
// up to its first if (or exit, continue, return) read as with no flag, the rest skipping
static bool flaggedRuns(const std::vector<Stmt>& list, GscUnit& u)
{
    for (const Stmt& s : list) {
        if (s.kind == Stmt::Loop || s.insert || !s.insertPart.empty() || s.flow == 4 || s.flow == 5)
            return false;
        if (s.kind == Stmt::Reader && !s.flow) {
            const GscToken& w = u.tokenAt(s.at);
            if (w.kind == GscToken::Name
                && (wordIs(w, "if") || wordIs(w, "for") || wordIs(w, "while") || wordIs(w, "do")
                    || wordIs(w, "insert") || wordIs(w, "goto") || wordIs(w, "label") || wordIs(w, "sub")))
                return false;
        }
        if (s.kind == Stmt::If)
            // an else-part or a skipped return's value is left as the exit standing leaves it (with
            // a return standing alone, as with no flag)
            return (!s.hasElse || (s.block && !s.elseOneLine && !s.elseValue && flatPart(s.elsePart)))
                && (s.valueAfter.empty()
                    || (!s.block && !s.hasElse && !s.valueNested && !s.valueOuter && !s.valueElse
                        && !s.valueAfter.front().rangeLed))
                && flatPart(s.thenPart);
        if (s.flow || s.kind == Stmt::Return)
            return true;
    }
    return true;
}

bool TGridCalc::insertBlockRun()
{
    // the reader on the "then" of the insert the compiled body handed over, nothing skipped
    InsertBlock& ib = *insertBlock;
    SubRun& r = *ib.run;
    const Stmt& st = *ib.st;
    if (text.constData() != ib.text || text.size() != ib.size || sympos != st.insertThen || line != r.base + st.lines
        || keywordStamp != r.stamp || !symIs("then") || skip || ending)
        return false;
    if (ib.runs < 0)
        ib.runs = insertRuns(st.insertPart, true) ? 1 : 0;
    if (!ib.runs)
        return false;
    const bool flagged = exitflag || contflag || returning;
    if (flagged && ib.flagged < 0)
        ib.flagged = flaggedRuns(st.insertPart, unit()) ? 1 : 0;
    if (flagged && !ib.flagged)
        return false;
    // with a flag standing the reader's if ends skipping, as the flag stands: the statements
    // before it run as with none standing, the rest is read skipping
    auto flaggedRow = [this](SubRun& r, const std::vector<Stmt>& list) {
        const bool ef = exitflag, cf = contflag, rf = returning;
        exitflag = contflag = returning = false;
        auto stand = [&] {
            exitflag = exitflag || ef;
            contflag = contflag || cf;
            returning = returning || rf;
        };
        if (!ef) {
            // a return standing without the exit (a loop around took that): the reader's ifs
            // end as with no flag, so the row runs whole
            const SubRun::Flow f = r.run(list);
            stand();
            return f;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Stmt& s = list[i];
            r.flagElse = ef && s.kind == Stmt::If && (s.hasElse || !s.valueAfter.empty());
            r.flagsHeld[0] = ef, r.flagsHeld[1] = cf, r.flagsHeld[2] = rf;
            const SubRun::Flow f = r.runStmt(s);
            r.flagElse = false;
            if (f == SubRun::Next && s.kind != Stmt::If)
                continue;
            stand();
            if (f == SubRun::Skipped || (f == SubRun::Next && s.kind == Stmt::If)) {
                skip = true;
                return r.skipOn(list, i);
            }
            if (f == SubRun::Handed && s.kind == Stmt::If)
                skip = true; // the reader stands past the if's end
            return f;
        }
        stand();
        return SubRun::Next;
    };
    SubRun::Flow f;
    {
        // the block's statements are read as the reader's own are after a continue
        const SubRun::PassOf pass(r.passWhile, -1);
        f = flagged ? flaggedRow(r, st.insertPart) : r.run(st.insertPart);
    }
    if (f == SubRun::Next || f == SubRun::Skipped) {
        // run to its end, or the rest read skipping: on the symbol after its "end"
        r.readerAt(st.closeAt, r.base + st.closeLines);
        getsymbol();
        return true;
    }
    if (f == SubRun::Handed && skip && text.constData() == ib.text && text.size() == ib.size && keywordStamp == r.stamp) {
        // a return (or an if ending on a flag) left the reader skipping on one of the block's
        // own statements: the rest read skipping as the reader reads it, then its "end"
        const std::vector<Stmt>& list = st.insertPart;
        std::size_t at = list.size();
        for (std::size_t j = 0; j < list.size() && at == list.size(); ++j)
            if (list[j].at == sympos)
                at = j;
        // a range first there is read already, as the symbol after the statement before it
        if (at < list.size() && line == r.base + list[at].lines && !list[at].rangeLed
            && !(at > 0 && list[at - 1].rangeAfter) && r.skipRest(list, at, false)) {
            r.readerAt(st.closeAt, r.base + st.closeLines);
            getsymbol();
            return true;
        }
    }
    // handed over, or a goto: the reader reads on up to the block's "end" from where it stands
    while (!symIs("end")) {
        if (isend())
            error(QStringLiteral("ifのEndがありません"));
        statement();
    }
    getsymbol();
    return true;
}

// ---------------------------------------------------------------- running a body

void TGridCalc::runTopLevel(const QString* linePrefix, int firstLine, bool reading)
{
    if (SDEBUG == 4 || text.isEmpty()) {
        if (!reading)
            getsymbol();
        while (!isend() && !returning) {
            if (linePrefix)
                prefix = *linePrefix;
            statement();
        }
        return;
    }
    GscUnit& u = unit();
    std::shared_ptr<Body> body = std::static_pointer_cast<Body>(u.topBody);
    if (!body || body->keywords != keywordStamp) {
        body = SubBuild::buildTop(*this, u);
        u.topBody = body;
    }
    // the compiled body outlives a rebuild while it runs
    SubRun run{*this, firstLine, keywordStamp, body.get()};
    run.runWhole(body->top, linePrefix, reading);
}

void TGridCalc::setHeldReader()
{
    // where the body's reader stands is already set: only the text is taken up, the caller's
    // text, symbol and prefix put aside
    HeldReader& h = *heldReader;
    heldReader = nullptr;
    h.set = true;
    new (h.caller[0]) QString(std::move(text));
    new (h.caller[1]) QString(std::move(symbol));
    new (h.caller[2]) QString(prefix);
    text = *h.bodyText;
}

bool TGridCalc::runSubBody(const TSymbol& fn, TSymbolTable& params, int bodyStart, int headerLines)
{
    if (depth >= depthlimit)
        error(QStringLiteral("エラー：呼び出しの入れ子が深すぎます"));
    struct Back {
        TGridCalc* c;
        int pos, sympos, line;
        TSymbolType symtype;
        TSymbolTable *locals, *outer;
        bool skip, exitflag, contflag, returning, ending, inloop;
        uint64_t epoch;
        // the reader's text, symbol and prefix, the caller's until the body hands over
        HeldReader* held;
        FrameSlots* outerSlots = nullptr;
        // the caller's unit, put aside while the body's text is another: found again at once
        std::shared_ptr<GscUnit> unit = {};
        QString unitText = {};
        uint64_t generation = 0;
        // the keywords at the call, and the body that read right under them
        uint64_t keywords = 0;
        std::shared_ptr<Body> body = {};
        bool bodyRead = false; // body read right under keywords
        ~Back()
        {
            // Labels made only in the call's own table go with it: every table left reads as
            // at the call, so what was read right then is right again.
            if (c->keywordStamp != keywords && c->sharedLabels <= keywords) {
                c->keywordStamp = keywords;
                if (body && bodyRead)
                    body->keywords = keywords;
            }
            if (unit && generation == gscGeneration()) {
                if (c->unitRef) {
                    c->leftUnit.unit = std::move(c->unitRef);
                    c->leftUnit.text = std::move(c->unitText);
                    c->leftUnit.generation = generation;
                }
                c->unitRef = std::move(unit);
                c->unitText = std::move(unitText);
            }
            if (held->set) {
                QString* caller[3];
                for (int i = 0; i < 3; ++i)
                    caller[i] = std::launder(reinterpret_cast<QString*>(held->caller[i]));
                c->text = std::move(*caller[0]);
                c->symbol = std::move(*caller[1]);
                c->prefix = std::move(*caller[2]);
                for (QString* q : caller)
                    q->~QString();
            }
            c->heldReader = held->outer;
            c->frameSlots = outerSlots;
            c->pos = pos;
            c->sympos = sympos;
            c->line = line;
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
            --c->depth;
        }
    };
    HeldReader held;
    held.bodyText = &fn.text;
    held.outer = heldReader;
    Back back{this, pos, sympos, line, symtype, locals, outer, skip, exitflag, contflag, returning, ending, inloop,
              scopeEpoch, &held};
    back.keywords = keywordStamp;
    heldReader = &held;
    ++depth;
    if (!(unitRef && fn.text.constData() == unitText.constData() && fn.text.size() == unitText.size())) {
        if (unitRef) {
            back.unit = std::move(unitRef);
            back.unitText = std::move(unitText);
            back.generation = gscGeneration();
            RecentUnit& left = leftUnit;
            if (left.unit && left.generation == back.generation && left.text.constData() == fn.text.constData()
                && left.text.size() == fn.text.size()) {
                unitRef = std::move(left.unit);
                unitText = std::move(left.text);
            }
        }
        // the body's unit, as unit() finds it once the reader is on the body's text
        if (!unitRef) {
            unitRef = unitOf(fn.text);
            unitText = fn.text;
        }
    }
    GscUnit& u = *unitRef;
    pos = 0;
    line = fn.top;
    // the header's line ends, counted once with the header where it is the one read
    if (headerLines < 0 && u.subDecl) {
        const auto* d = static_cast<const SubDecl*>(u.subDecl.get());
        if (d->bodyStart == bodyStart)
            headerLines = d->headerLines;
    }
    if (headerLines >= 0) {
        line += headerLines;
        pos = bodyStart;
    } else {
        for (; pos < bodyStart && pos < fn.text.size(); ++pos)
            if (fn.text.at(pos) == QLatin1Char('\n'))
                ++line;
    }
    outer = locals;
    locals = &params;
    FrameSlots own;
    own.frame = &params;
    for (auto it = params.begin(), end = params.end(); it != end && own.count < std::size(own.at); ++it)
        own.at[own.count++] = &*it;
    back.outerSlots = frameSlots;
    frameSlots = &own;
    scopeChanged();
    inloop = false;
    returning = ending = false;
    skip = exitflag = contflag = false;
    if (SDEBUG != 4) {
        // held by back: its stamp is put back on return without another count of the body
        std::shared_ptr<Body>& body = back.body;
        body = std::static_pointer_cast<Body>(u.subBody);
        if (!body || body->keywords != keywordStamp) {
            setHeldReader();
            body = SubBuild::build(*this, u, bodyStart, params);
            u.subBody = body;
        }
        back.bodyRead = keywordStamp == back.keywords;
        // the compiled body outlives a rebuild while it runs
        SubRun run{*this, line, keywordStamp, body.get()};
        const std::vector<Stmt>* list = &body->top;
        std::size_t from = 0;
        for (;;) {
            if (run.runTop(*list, from) != SubRun::Handed)
                return returning;
            readerOnBody();
            // the reader reads on; compiled running takes up again at a statement of the body
            for (;;) {
                if (isend() || returning || symtype == symBlockEnd || symIs("sub"))
                    return returning;
                list = &body->top;
                from = run.landAt(body->top);
                if (from < body->top.size())
                    break;
                if ((list = run.tailAt(from))) // past a stray closing word the pending blocks took
                    break;
                if (run.skipAfterEnd(body->top))
                    return returning;
                statement();
            }
        }
    }
    setHeldReader();
    getsymbol();
    while (!isend() && !returning) {
        if (symtype == symBlockEnd || symIs("sub"))
            break;
        statement();
    }
    return returning;
}
