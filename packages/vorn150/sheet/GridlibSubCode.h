#pragma once
// A compiled Sub body: its statements as the builder reads them from the text, shared by the
// builder and the runner.
#include "Gridlib.h"
#include "GridlibCode.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace gscsub {

constexpr int kNestLimit = 400; // as the reading interpreter counts nesting
constexpr int kPassLimit = 0xFFFF; // and loop passes


// A Sub definition as the reader makes it: the parts that depend on the text alone.
struct SubDef {
    QString name, text, decl;
    TSymbolType valtype = 0;
    int start = -1;         // where its header is read from (the "sub" word's end)
    int end = 0, lines = 0; // where the pass over its body ended, and the line ends it passed
};

// What a list of statements read skipped does.
struct PartSkip {
    int steps = 0, nest = 0;
    bool names = false, simple = true;
    bool loops = false, labels = false;
    bool inLoop = false; // a continue no loop of the body holds: read only while a loop runs
    bool fails = false;  // a statement that fails however it is read: read by the walk
    bool ranges = false; // -- ranges: an assignment's range read, its "$[" logged as it is read
    // -- member chains: the last statement reading a name, where its chain ends in a dot: the value
    // held at that dot left as the context (SIZE_MAX: none)
    std::size_t dot = SIZE_MAX;
};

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
    bool topElse = false;           // a one-line if of the body's own list: then return …, else return …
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
    // a return whose value is a name ending its line, a "(" first on a later one: the value
    // as that name alone, as the reader reads it when the name is no Sub's
    std::vector<Stmt> nameValue;
    // a return's or value's divisions over line ends before a Sub called by its bare name: the
    // statement with its names read as such Subs may be (run once none of those divisions fails)
    std::vector<Stmt> divBare;
    // read skipping, the reader never looks past that name's line: the list's line is then the
    // list's next statement, read after the name alone
    std::vector<Stmt> nameRest;
    // "n =\r\nn + h\r\n(2)" run with h a Sub taking none: the value ending at h's line (the
    // reader's), then the list's line as a statement of its own
    std::vector<Stmt> noneValue, noneRest;
    int restUp = 0; // the one-line ifs around the return: the list's line is read that much higher
    // this statement read while skipped: its steps (-1: only the reader knows), nesting, names
    int skipSteps = -1, skipNest = 0;
    bool skipNames = false;
    // a loop: its body's first symbol and its closing word (lines before each), and whether
    // the body has anything compiled for the passes to run
    int bodyAt = 0, bodyLines = 0, closeAt = 0, closeLines = 0;
    bool useBody = false;
    int quietNest = 0; // a comment or rem: how deep reading it goes
    bool isAssign = false; // "name = …": read skipped, it leaves what its literals leave
    // an assignment the reader runs, its value over line ends with divisions (gscParseSpanDivExpr):
    // those before a Sub called by its bare name are computed aside first
    const GscExpr* divAside = nullptr;
    bool skipKeeps = false; // read skipped, it leaves the value held as it is
    bool insert = false;    // an insert the reader runs whole, its block up to its "end" (next*: after it)
    int insertThen = -1;    // and its block: where its "then" is read from (close*: its "end"), run row by row
    std::vector<Stmt> insertPart;
    // read skipped, an insert's condition, read as a while's is, then its control (empty: the
    // reader reads the insert)
    std::vector<Stmt> insertCond;
    uint8_t flow = 0;       // 1 exit, 2 continue, 3 end, 4 label, 5 goto, 6 a stray closing word:
                            // run by the compiled body
    int word = 0;           // a label or goto: where its name ends
    // a loop the compiled body runs itself: for's first assignment, end and step; while's
    // condition; do's conditions at its top and after its loop (-1: none; 1 while, 2 until)
    bool own = false;
    uint8_t loopKind = 0; // 0 for, 1 while, 2 do
    std::vector<Stmt> head;
    // a Sub definition: what declaring it makes, for every run (set by the builder, or as it runs)
    mutable std::shared_ptr<const SubDef> sub;
    int topIx = -1, bottomIx = -1;
    int8_t topCond = 0, bottomCond = 0;
    // an assignment: its target's entry as last found, whatever it is, while the scope stands
    mutable GscSeen targetSeen;
    // "s = s - 1" the reader runs: none of the forms its statement tries before compiledAssign
    // takes it (Builder::plainAssignAt), unless the target is a Sub or a built-in
    bool plainAssign = false;
    mutable GscSeen plainSeen;
    // the scope in which its value was last found not to be variables alone (a grid's property,
    // a name found nowhere, ...): compiledAssign takes it from the start while the scope stands
    mutable GscSeen plainRefused;
    // -- run with the reader still on the caller's text: whether it can be (-1: not yet known),
    // the steps it may count and how deep a part of it read skipping goes
    mutable int8_t offText = -1;
    mutable int offSteps = 0, offNest = 0;
    // -- read skipped: whether it reads a loop (which forgets a continue met before it) and
    // whether it makes a label or looks one up, as the reader does even while skipping;
    // a block if's "else statement" on the else's line, the if ending after it
    bool skipLoop = false, skipLabel = false;
    bool elseOneLine = false;
    PartSkip thenSkip, elseSkip; // an if: what reading each part skipped does
    // -- led by a chain (or, for a return, a value the expression cannot bind): run from its
    // first symbol through the forms the reader's statement would try, without the reader's
    // statement; what none of them takes the reader reads after all
    bool hooked = false;
    // run by the reader, read skipped as built (a member's list below it: Builder::statement)
    bool readerRuns = false;
    // "return SELF.CELLS(1, 2).5", "return SELF.CELLS(1, a" ending its line: run, the word is
    // read here and its value through those forms (read skipped it stays the reader's statement)
    bool formsReturn = false;
    // "name = SELF": a name alone as the value, read as a chain of that name where it is a
    // grid's property (x); anything else it is found as is the reader's
    bool loneValue = false;
    // -- an expression led by a range: the reader reads the range, corners and all, as the
    // symbol after the statement before it; run from the range the reader holds
    bool rangeLed = false;
    // led by a range on its line, its rest holding ranges whose corners go over line ends:
    // run by the reader, read skipping from its skipped reading
    bool rangeCorners = false;
    // a one-line if's part so led, its corners and its value over lines: the if ends on the
    // value's last line
    bool partBelow = false;
    // x reads a list after a call from the text (set once the body is read): the reader holds
    // the symbol after it, which may stand short of where the builder read it to end
    bool listsRead = false;
    // -- a value read skipped as a statement of its own (a loop's condition or part, a return's
    // value): what its literals and signs leave held, read from the text when first wanted
    mutable std::shared_ptr<GscSkip> heldSkip;
    // -- a for or do with no closing word after it: its passes end with the text, where a
    // for fails
    bool openEnd = false;
    // -- conditions: a one-line "else return value" (valueAfter holds the value, read after
    // the if when the else-part is skipped)
    bool elseValue = false;
    // a one-line if holding one that leaves a skipped return's value: the value is read after
    // this if (valueNested), not after the inner one (valueOuter)
    bool valueNested = false, valueOuter = false;
    bool noThen = false; // the condition is followed by no "then"
    // -- a value read as a statement, ended by a range on its line or first on a later one:
    // the reader reads the range, corners and all, as the symbol after the value
    bool rangeAfter = false;
    // a return's one operand ended so, the range on a later line (or that operand read after
    // the return's skipped if): its names bound as plain variables only
    bool operandBeforeRange = false;
    // a division over the operand it clears, computed once its corners are read: the reader runs it
    bool divBeforeRange = false;
    // a division's return whose last operand the range clears: run so where that operand is no Sub
    bool clearsAfterCut = false;
    // -- a block if with a range first after its "end": the if's end reads it, as its parts
    // leave skipping, and it leads the statement after the if
    bool endRange = false;
    // -- a while's or an if's condition that is a range alone, another range after it on its
    // line, read one deeper as the symbol ending it: that clears the value, so no while's pass
    // runs (the range leads the body's first statement), and no "then" follows the if's
    bool condRange = false;
    // -- a loop whose body opens with a range on a later line: its header's last part (x there
    // with its last operand cleared) is computed once the range is read as the symbol after it
    bool bodyRange = false;
    // -- a for whose body opens with such a range: the reader reads each later pass from the
    // range's "]", the value held going on from there as that pass's first statement (the
    // body's list with that statement first)
    std::vector<Stmt> heldPass;
    // -- a header's part such a range clears: an operator off its right-hand spine may fail, so
    // those operands are computed as they are read, before the range
    bool clearedFails = false;
    int rangeSpan = 0; // led by a range: the line ends its corners span
    // -- values continued on later lines: the line ends read inside the statement's value
    int spanLines = 0;
    // "x = #\r\n( 2 ) + 1", "z = // q\r\n- 1": read skipped, one step leaving what the value's
    // literals and signs leave on the value held; null for any other statement
    std::shared_ptr<const GscSkip> marksSkip;
    bool bareSpan = false; // its value over line ends read with names a Sub may be called by bare
    bool valueBelow = false; // "x =" ends its line: read skipped, the value is read from its first symbol
    // -- read skipping, led by a range or ended by one: its value's skipped reading (a range
    // leading it put as the literal 0, its first step), and whether that reads a name
    mutable std::shared_ptr<GscSkip> rangeSkip;
    mutable bool rangeNames = false;
    // -- gotos and flow words: a continue outside the body's loops, or a part holding one, read
    // skipped counts a step while a loop runs (a goto out of one leaves it pending) and fails
    // outside any
    bool skipInLoop = false;
    // a Sub definition whose name or header fails, read or read skipped: why; a statement
    // holding one in its parts fails read skipped too
    const char* subFails = nullptr;
    bool skipFails = false;
    bool formsTake = false; // the reader's statement, run whole by its compiled forms
    int failLines = 0; // a Sub definition with no end: the line ends passed before it fails
    // -- an assignment whose value fails at a not standing as an operand: x is its value up to
    // the operator before the word, computed before the failure
    bool notFails = false;
    // -- member chains: read skipped, its last chain ends in a dot ("g.not 1") with no value read
    // before it, so the value held as the statement starts is left as the context
    bool skipDot = false;
    int skipEnd = 0, skipEndNest = 0; // where its skipped reading ends past the statement, how deep
    bool skipTaken = false; // read skipped, taken in by the statement before it: nothing of its own
    // -- a member's dot after values read in the same statement: its skipped reading, whose
    // steps up to that dot leave the value held there as the context (skipDot is set too)
    std::shared_ptr<GscSkip> dotHeld;
    // -- ranges read skipping: a for or while with a range after its closing word, read
    // skipped up to that word (its steps, -1: only the reader knows; its nesting; whether it
    // reads a name); the range is then read as the symbol after the word
    int rangeLoopSteps = -1, rangeLoopNest = 0;
    bool rangeLoopNames = false;
    // -- one-line ifs whose parts return: a bare return followed by the if's else on its line
    // takes the else for its value's statement, which fails; read skipped it passes over its word
    bool elseNext = false;
    // a bare return followed by a then or a break on its line reads the word as its value's
    // statement, an empty operand leaving the value cleared; read skipped that is a step too
    bool emptyNext = false;
    // -- values over line ends and one-line if parts: one-line ifs inside each other leaving a
    // skipped return's value, the innermost's else after it (misplaced once the value is read)
    bool valueElse = false;
    bool thenLater = false; // no "then": the symbol read after the condition is on a later line
    // -- gotos into loops: a loop's closing word read as a statement of its own (none: only the
    // reader knows), where a goto landed in the body with the loop not running and its
    // statements have run to that word
    std::vector<Stmt> stray;
    // -- ranges in assignments: read skipped, an assignment holding ranges reads their corners
    // as the reader reads them; set on it and on a statement holding one in its parts
    bool readsRanges = false;
    // its corners and its value over line ends: read skipped as compiledSkipAssign reads it
    bool spanRanges = false;
    // -- conditions over line ends: an if whose "then" stands on a later line than its word
    // (lines: the then's line; its word's is reached from `from`); its own step, nesting and
    // names are left to the reader wherever they could fail
    bool thenAfter = false;
    // its condition's corners over line ends holding a range of a wrong count: read skipped,
    // the error raised at that range's "]", the line ends after the if's word before it
    const char* condFails = nullptr;
    int condFailLines = 0;
    // -- class values followed by lists: read skipping, a list after a value fails at its "("
    // after the statement's steps, with this error (inside a call's arguments the call's ")"
    // is missing; ending an if's condition its "then")
    const char* listFails = nullptr;
    int listFailLines = 0;        // the line ends before the symbol it fails at
    bool listFailReturn = false;  // a return the reader runs: its word's step, then its value's
    // a list after a value at the top of its value ends it at its "(": each list is read as a
    // statement of its own after it (how many), up to where running it ends
    int listPieces = 0;
    std::vector<std::shared_ptr<const GscSkip>> pieceSkips; // each list's skipped reading
    std::shared_ptr<const GscSkip> pieceHead; // and the statement's before them, where known
    int pieceLines = 0; // line ends before the lists, below the statement's line
    // -- returns taken before a block's else: a one-line if in a block's then-part whose return
    // is taken owns the else after it on its line (read skipping, the block's else-part when
    // read skipped): that statement, and where reading goes on after it (its value, if a return's)
    std::vector<Stmt> takenElse;
    int takenNext = -1, takenNextLines = 0;
    // -- lists left after calls: a ")" the expression goes on after (") * i"), run by the
    // reader; read skipped, how deep its value's reading goes (0: not one) and where it ends
    int restNest = 0, restEnd = 0;
    bool restLists = false; // lists in it: their arguments counted a level deeper than the reader's
    bool restDots = false; // members' dots in it, read skipping as gscParseRestDotSkipExpr reads them
    int restParens = 0; // with lists: the most of its groups and lists open at once on its line
    // -- a group of names with a comment for its last operand ("(i) xor // c"), read skipping:
    // how deep its reading may go, past which the reader reads it (0: not one)
    int groupNest = 0;
    // -- values led by a literal or a sign with chains, read skipping: how deep the reader's
    // reading of the value goes below its statement, as deep as its groups (0: not known)
    int chainValueNest = 0;
    // -- loops read skipping near the nesting limit: "z = 'a' & g.x", no calls, read skipped by the
    // skipped reading of its name (compiledSkipAssign), which leaves what its literals leave
    bool heldLed = false;
    // -- assignments ended by a range: "name = value" with a range after the value, run by the
    // reader; read skipping, the value (from rangeValueAt) is read as a value ended by a range
    // is, the range left to lead the statement after it
    GscExpr* rangeValue = nullptr;
    int rangeValueAt = -1;
    // -- conditions with no "then": a division last in the condition is computed as the symbol
    // after it is read, on that symbol's line (thenLines), where read skipped it fails too
    bool divLater = false;
    int thenLines = 0;
    // -- lists read skipping near the nesting limit: how deep the reader's reading goes below
    // the statement before it fails at the list (0: not known, the reader's past skipNest)
    int listDeep = 0;
    // -- statements the reader runs led by a name and its list ("return q(1 / 0,\r\n2)"): the
    // statement's kind (Reader: none) and that name, which found nowhere, or as a variable no
    // list can follow, fails before anything after it is read
    Kind leadKind = Reader;
    GscName leadName, leadTarget; // (an assignment's target)
    // where that name stands after operands and operators the reader reads first ("k & t(n,"),
    // -1 where it leads the value
    int leadPrefixEnd = -1;
    // -- statements the reader runs whose value's groups pass the nesting limit after plain
    // names and literals alone: run, they fail at the groups (or at a name found nowhere
    // before them) with nothing computed that can fail. 1 a statement, 2 an assignment
    // (target: deepTarget), 3 a return; its operands from deepFrom up to deepGroups, and the
    // groups opening there on its line (deepOpens)
    uint8_t deepRun = 0;
    int deepFrom = 0, deepGroups = 0, deepOpens = 0;
    GscName deepTarget;
    // -- a return's value, a range first on a later line, with divisions among plain operands
    // before a Sub named bare last: those operands cut before the operator ahead of the name,
    // computed first (x is the whole value, its names as read)
    std::vector<Stmt> cutPart;
    // -- a value calling a Sub named at a line's end with its list first on a later line: the
    // statement so read, run in its place (read skipping, this one stands as it is read)
    std::vector<Stmt> subBelow;
};

struct Body {
    uint64_t keywords = 0;
    // no name of the text but the labels' own is a label's: making one changes how nothing reads
    bool labelsAlone = false;
    std::vector<Stmt> top;
    std::vector<std::unique_ptr<GscExpr>> exprs;
    // statements of top that running can take up at, by their first symbol
    std::unordered_map<int, int> landings;
    // -- a Sub's body: the word its list ends at ("end" of "end sub", or a stray closing word),
    // and the line ends before it; -1: the list ends otherwise
    int termAt = -1, termLines = 0;
    // -- flow: a body whose list ends at a stray closing word (a loop's, or an if's "end"): the
    // list after each such word and the word it ends at, the last one "end sub": read skipping
    // after a return in a pending block, run where the blocks that took the words leave off
    struct Tail {
        std::vector<Stmt> list;
        int termAt = -1, termLines = 0;
        std::unordered_map<int, int> landings; // as the body's own
    };
    std::vector<Tail> tails;
};


// The expression reads a list after a call where it runs: by the value's class member, or
// ending at the list's "(".
inline bool readsLists(const GscExpr& x)
{
    if (x.indexedCall >= 0)
        return true;
    for (const GscCall& c : x.calls)
        if (c.listed)
            return true;
    return false;
}

inline PartSkip partSkip(const std::vector<Stmt>& part, std::size_t from = 0, std::size_t end = SIZE_MAX)
{
    PartSkip p;
    for (std::size_t i = from, n = std::min(end, part.size()); i < n; ++i) {
        const Stmt& s = part[i];
        if (s.skipSteps < 0) {
            p.simple = false;
            break;
        }
        p.steps += s.skipSteps;
        p.nest = std::max(p.nest, s.skipNest);
        p.names = p.names || s.skipNames;
        if (s.skipNames)
            p.dot = s.skipDot ? i : SIZE_MAX;
        p.loops = p.loops || s.skipLoop;
        p.labels = p.labels || s.skipLabel;
        p.inLoop = p.inLoop || s.skipInLoop;
        p.fails = p.fails || s.skipFails;
        p.ranges = p.ranges || s.readsRanges;
        if ((s.flow == 6 || s.failLines > 0) && s.skipFails)
            break; // read skipped it fails where it stands: nothing after it is read
    }
    return p;
}

} // namespace gscsub

// Reads a Sub body (or one loop) into compiled statements.
struct TGridCalc::SubBuild {
    struct Builder;
    static std::shared_ptr<gscsub::Body> build(TGridCalc& c, GscUnit& u, int bodyStart, const TSymbolTable& params);
    // The script's own level: its list ends with the text, a Sub definition among its statements.
    static std::shared_ptr<gscsub::Body> buildTop(TGridCalc& c, GscUnit& u);
    // The loop statement starting at st.at, for a loop outside a compiled body; false when it is not one.
    static bool loop(TGridCalc& c, GscUnit& u, gscsub::Body& b, gscsub::Stmt& st, int* built = nullptr);

private:
    static void placeNames(std::vector<gscsub::Stmt>& list, const TSymbolTable& params);
    static void markQuick(Builder& bl, std::vector<gscsub::Stmt>& top);
    static bool labelsAlone(const Builder& bl);
    static void landings(const Builder& bl, gscsub::Body& b);
    static void landings(const Builder& bl, const std::vector<gscsub::Stmt>& list, std::unordered_map<int, int>& out);
    static void tails(Builder& bl, gscsub::Body& b, const TSymbolTable& params);
};
