#pragma once
// The compiled form of a script text: its symbols read once, and its expressions as trees.
#include "vorn150d/grid/Dgridlib.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct TSymbol;

// The entry a name was last found as, and the scope it was found in: valid while the
// interpreter's tables stand as they were.
struct GscSeen {
    const void* calc = nullptr;
    uint64_t epoch = 0;
    const void* tables[2] = {nullptr, nullptr};
    std::size_t sizes[3] = {0, 0, 0};
    TSymbol* entry = nullptr;
    // Found (or missed) among the own table's entries alone, with no label anywhere: holds in
    // every scope of that calculator while its own table keeps its size.
    bool ownOnly = false;
    uint64_t calcId = 0; // the calculator's own stamp: another one may come at the same address
};

// One symbol as the reader cuts it at a position, with what the interpreter derives from it.
struct GscToken {
    enum Kind : uint8_t { Other, LineEnd, Slash, String, Name, TrueName, FalseName, Hash, Number, BadNumber };
    QString sym;
    QString folded; // names: the case-folded name the symbol tables are searched by
    TSymbolType type = 0;
    int end = 0;    // where the next symbol starts to be read
    Kind kind = Other;
    TSymbolType numType = 0;
    double number = 0;
    mutable GscSeen keyword; // names: the keyword or label entry the name was last read as
    mutable GscSeen entry;   // names: the entry the name was last found as, of any kind
};

// Looks up whether a name is a keyword: its symbol type, 0 for a plain name, -1 when it is a
// label (an expression holding it is left to the reading interpreter).
using GscKeywordOf = TSymbolType (*)(void* calc, const GscToken& name);

// A name an expression reads.
struct GscName {
    QString name;
    QString folded;
    GscSeen seen;
};

struct GscNode {
    enum Op : uint8_t {
        Lit, Var, Neg, Add, Sub, Cat, Mul, Pow, Div, IDiv, Mod, Eq, Ne, Lt, Le, Gt, Ge, And, Or, Xor, Not,
        Call, // a Sub called with its arguments (read only where calls are asked for)
        // member chains: a name followed by members or an index (GridlibMemberCode.cpp)
        Member,
        // ranges "$[a, b]" and "$[a, b, c, d]": ref indexes the expression's ranges
        Range,
        // the value the reader holds as the expression starts: a comment read as an empty
        // operand leaves it as the first one (gscParseHeldExpr)
        Held,
        // a comment read as the right operand: the reader's value is still the left one's
        Again,
    };
    Op op = Lit;
    bool readsEnd = false; // the symbol after the expression is read as this node finishes
    bool again = false;    // the right operand is the left one's value (Again, a sign or not on it)
    int a = -1, b = -1;    // operands
    int ref = -1;          // literal or name index; Call: the call's index
};

// a node that calls something or can fail other than at its names and its nesting
inline bool gscNodeMayFail(const GscNode& n)
{
    switch (n.op) {
    case GscNode::Div:
    case GscNode::IDiv:
    case GscNode::Mod:
    case GscNode::Call:
    case GscNode::Member:
    case GscNode::Range: return true;
    default: return false;
    }
}

// an operator down a value's right-hand spine that fails at nothing of its operands: the reader
// computes its left operand before it reads the right one
inline bool gscSpineOp(GscNode::Op op)
{
    switch (op) {
    case GscNode::Add:
    case GscNode::Sub:
    case GscNode::Cat:
    case GscNode::Mul:
    case GscNode::Pow:
    case GscNode::Ne:
    case GscNode::Lt:
    case GscNode::Le:
    case GscNode::Gt:
    case GscNode::Ge: return true;
    default: return false;
    }
}

// an operator of two operands that is no division, mod or list: computed over whatever its
// operands hold
inline bool gscPlainBinary(GscNode::Op op)
{
    switch (op) {
    case GscNode::Add:
    case GscNode::Sub:
    case GscNode::Cat:
    case GscNode::Mul:
    case GscNode::Pow:
    case GscNode::Eq:
    case GscNode::Ne:
    case GscNode::Lt:
    case GscNode::Le:
    case GscNode::Gt:
    case GscNode::Ge:
    case GscNode::And:
    case GscNode::Or:
    case GscNode::Xor: return true;
    default: return false;
    }
}

// one level deeper in the reader's nesting count for as long as it stands
struct GscDeeper {
    int& n;
    explicit GscDeeper(int& v) : n(v) { ++n; }
    ~GscDeeper() { --n; }
    GscDeeper(const GscDeeper&) = delete;
    GscDeeper& operator=(const GscDeeper&) = delete;
};

// A call inside an expression: the name called, its arguments' nodes, and how deep it stands
// among the expressions the reader would be inside.
struct GscCall {
    GscName name;
    std::vector<int> args;
    int depth = 0;
    bool lead = false; // its name is the expression's first symbol
    int end = 0;       // the position after its ")"
    // the header of the Sub last called from here, by the Sub's text (held, so the same data
    // means the same text)
    QString calledText;
    std::shared_ptr<const void> calledDecl;
    uint64_t calledGeneration = 0;
    // the Sub last found among the own table's entries, while that table keeps its size
    TSymbol* own = nullptr;
    uint64_t ownCalc = 0;
    std::size_t ownSize = 0;
    // A list after its ")" where it stands as an argument: the value's class member reads the
    // list if the value has one, else the argument ends at its "(" (GridlibParse.cpp); divides:
    // the operator it is the divisor of (Div, IDiv, Mod; Lit: none), negated: under a sign.
    // argOf: the call whose argument it is.
    bool listed = false;
    bool negated = false;
    GscNode::Op divides = GscNode::Lit;
    int argOf = -1;
    // A Sub taking no arguments called with "()" as a whole argument of the call at this
    // index (set while binding): the reader calls it by its name and meets the "(" there.
    int emptyArgOf = -1;
    // the same, the last operand of that argument (not inside a group there): the operators
    // above it in the argument are computed before the ")" is found missing
    bool emptyArgLast = false;
    // first in a group (emptyArgOf then past the calls): the reader fails at the "(" at once,
    // the group's ")" missing; first in the argument itself, the call's
    bool emptyArgGroup = false;
    // last in a range's corner (emptyArgOf then past the calls): the corners read so far, the
    // reader failing at the "(" where the next "," or the "]" should stand
    int emptyArgCorner = 0;
    // last in a group or a corner as the divisor of a division there ("(1 / z0())"): a zero
    // value fails at the division before the ")" or the corner is found missing
    GscNode::Op emptyArgDivides = GscNode::Lit;
    bool emptyArgNegated = false; // that divisor under a sign ("(1 / -z0())")
    // -- values over line ends holding calls: line ends read before it in the value (-1: some
    // inside its arguments), and those after it to the value's end, set where the value is
    // computed on its last line (gscParseSpanCallExpr): the call runs on its own line
    int lineAt = 0;
    int linesAfter = 0;
    int closedAt = 0; // line ends read up to its ")", where its arguments cross one
    bool listBelow = false; // its "(" first on a later line than its name
};

// A value inside an expression: the parts of a symbol that operators look at.
struct GscValue {
    TSymbolType type = 0;
    double value = 0;
    QString text;
    // a range's corners
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One step of an expression over numbers alone, on a stack of numbers.
struct GscInstr {
    enum Op : uint8_t {
        Lit, Var, Neg, Not, And, Or, Xor, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Pow, Div, IDiv, Mod,
        // the same with a literal right operand held in k
        EqK, NeK, LtK, LeK, GtK, GeK, AddK, SubK, MulK, DivK, IDivK, ModK,
    };
    Op op = Lit;
    int ref = -1; // a variable read before the step (Var: that alone)
    double k = 0;
    double inv = 0; // ModK: 1 / |k|
};

// Member chains (GridlibMemberCode.cpp): one name or member of a chain "a(i).b.c(x, y)".
struct GscLink {
    QString name, folded;
    bool args = false;     // "(" follows its name on the line
    std::vector<int> argNodes;
    int nameEnd = 0;       // where the symbol after its name is read from
    mutable GscSeen seen;  // the entry its table gave last, while that table stands as it was
    // the built-in's parsed declaration, kept by the declaration's text (held: same data, same text)
    mutable QString declText;
    mutable std::shared_ptr<const void> decl;
    // a list after the last one, "ROWSTRINGS(r)(c)": no name of its own, the value's class
    // member takes it
    bool classList = false;
    // -- member chains: line ends between the dot before it and its name
    int linesBefore = 0;
};

// A name read with its members, and how deep it stands among the expressions read.
struct GscChain {
    std::vector<GscLink> links;
    int depth = 0;
    int end = 0;            // after its last name or ")"
    mutable GscSeen bound;  // the scope its members were last found in, and its first name's entry
    mutable GscSeen refused; // the scope in which its members were last found not to be read as it
    // -- member chains: line ends between its dots and the members after them
    int dotLines = 0;
    // line ends read after it but before the value's last line, none a chain's own dots: the
    // chain is computed that many lines above the line the value is computed on
    int linesAfter = 0;
};

// A range "$[…]": the expressions of its corners, as many as the text gives (two or four
// make a range; any other count is the reader's error once they are all read).
struct GscRange {
    std::vector<int> parts;
    int count = 0;
    // no "]" after the corners: the line ends before the symbol read in its place, on whose
    // line the reader fails (-1: closed)
    int openLines = -1;
    // open across line ends: the node down the last corner's right side computed on the
    // corner's own line, the operations above it on the line of the symbol after it
    int lateLeaf = -1;
    int closeLines = 0;         // the line ends before a "]" standing on a later line
    std::vector<int> partLines; // the line ends before each corner (none: all on one line)
};

// One expression, from the symbol it starts with to the symbol after it.
struct GscExpr {
    bool ok = false;
    uint64_t keywords = 0;  // the keyword tables it was read under
    TSymbolType firstType = 0;
    int firstEnd = 0;       // position after its first symbol
    int endPos = 0;         // where the symbol after it is read from
    int root = -1;
    int nest = 0;           // parentheses inside each other
    std::vector<GscNode> nodes;
    std::vector<GscValue> literals;
    std::vector<int> literalEnds; // where each literal's symbol ends
    std::vector<GscName> names;
    std::vector<GscCall> calls;
    // Over numbers alone (every literal a number): its steps, and the type of its value.
    int8_t numState = 0; // 0: not tried, 1: usable, -1: not
    TSymbolType numType = 0;
    std::vector<GscInstr> numCode;
    // Read with calls: each name where a call without arguments may stand, by the name's index
    // (a call when the name is found as a Sub without parameters).
    std::vector<GscCall> bare;
    // member chains: ref of a Member node (GridlibMemberCode.cpp)
    std::vector<GscChain> chains;
    // ranges: ref of a Range node (never computed over numbers alone, nor by loop passes)
    std::vector<GscRange> ranges;
    // gscode::lastNameNode, found once the expression is read (-2: not yet)
    int lastName = -2;
    // A call ending the expression with a list after it (GridlibParse.cpp): the list is read
    // by the value's class member if the value has one, else the expression ends at its "(".
    int indexedCall = -1;
    // "-( … )": each sign's node and where its group's ")" ends
    std::vector<std::pair<int, int>> signedGroups;
    // that call first, its list followed by an operator on its line: the expression ends after
    // the list, a class member's value going on with the rest as the reader reads it
    bool listRest = false;
    // emptyList: a call with "()" at the top, or one at the top found taking no arguments: read
    // anew by gscParseEmptyListExpr when its name takes none; emptyName: in the expression read
    // so, that name's index.
    bool emptyList = false;
    int emptyName = -1;
    // read by gscParseCallFirstExpr, a comparison above the name and one after its lists: the
    // reader's comparison is made once, so a class member's value ends the expression there
    bool listsEndAtCompare = false;
    // read by gscParseCallTakingNoneExpr, "a + g() * (1))", and gscParseEmptyAfterCallsExpr,
    // "w(1) + g() * (1))": a class member's value goes on through the operators binding
    // tighter than the "+" above the name, then the rest
    bool listsTighter = false;
    // the level of the operator above the name so read: 3 a "+", "-" or "&", 2 a comparison,
    // 1 and, or, xor ("1 and g() + (2))"); the class member's value goes on up to it
    int tighterBelow = 3;
    // read by gscParseRestNoneExpr, ") * g() - 1": an operator after the name's lists, which a
    // class member's value goes on with
    bool listsBeforeOp = false;
    // Values continued on later lines: the line ends crossed inside it, and where this is none
    // the same expression read across them (gscParseSpanExpr).
    int spanLines = 0;
    std::shared_ptr<GscExpr> spanned;
    // the same expression as an assignment's value whose comment operand leaves a variable's
    // entry held (gscParseCommentHeldExpr)
    std::shared_ptr<GscExpr> commentHeld;
    // the same read with names a Sub may be called by bare, a comment its last operand
    // (gscParseCommentLastBareExpr)
    std::shared_ptr<GscExpr> commentLastBare;
    // by divisor node, the line ends from where its division is computed to the value's last
    // line (gscParseSpanDivExpr); empty where none is computed before it
    std::vector<int> divBack;
    // -- member chains: of those line ends, the ones between chains' dots and their members,
    // crossed as each chain is read
    int dotLines = 0;
    // -- member chains: a statement led by a chain ending in a member named "not" (notLed), read
    // as the reader's statement reads it: the word, the one symbol after it passed over as the
    // operand held read already (the chain's value), the rest from there (gscParseNotLedExpr);
    // notForm: that reading of the statement this expression leads
    bool notLed = false;
    std::shared_ptr<GscExpr> notForm;
    // -- chain statements near the nesting limit: the deepest parenthesis as the reader counts
    // it when the expression leads a statement, -1 until counted
    mutable int statementDepth = -1;
    // -- groups deeper than are parsed: reading went past the parser's depth (gscParseDeepExpr)
    bool tooDeep = false;
    // -- a comment read as the empty operand with no operator after it (gscParseHeldExpr's alone)
    bool heldAlone = false;
};

// the chain whose first name ends at nameEnd: the one a statement standing there is led by
inline const GscChain* gscChainLedAt(const GscExpr& x, int nameEnd)
{
    for (const GscChain& ch : x.chains)
        if (ch.links[0].nameEnd == nameEnd)
            return &ch;
    return nullptr;
}

// reading the node at `at` calls nothing and fails at nothing but its names and its nesting;
// its names' nodes go to names when given
inline bool gscPlainOperand(const GscExpr& x, int at, std::vector<int>* names = nullptr)
{
    std::vector<int> todo{at};
    while (!todo.empty()) {
        const GscNode& n = x.nodes[std::size_t(todo.back())];
        todo.pop_back();
        if (gscNodeMayFail(n))
            return false;
        if (n.op == GscNode::Var) {
            if (names)
                names->push_back(n.ref);
        } else if (n.op != GscNode::Lit) {
            if (n.a >= 0)
                todo.push_back(n.a);
            if (n.b >= 0)
                todo.push_back(n.b);
        }
    }
    return true;
}

// A statement "name = expression" whose name and expression are plain.
struct GscAssign {
    bool ok = false;
    uint64_t keywords = 0;
    GscName target;
    int nameEnd = 0;
    int exprStart = 0; // the expression's first symbol
};

// Where a statement's second operator stands in place of an operand, as found from its first
// symbol: the text and the keyword table alone decide it, so it is looked for once per table.
struct GscOperatorAfter {
    bool made = false;
    uint64_t keywords = 0;
    int at = -1, target = -1, operand = -1, groups = 0;
    std::vector<int> rest; // the names among the operands after the first
};

// A plain assignment read while its branch is skipped: nothing is looked up or computed, but
// the literals read and the signs and argument lists met still leave their mark on the value
// the reader holds.
struct GscSkipStep {
    // Dot: a member's dot, the value held there the context; Own: a name read after one
    // -- ranges: "$[" read (lit: where its symbol starts), a corner ended by ",", and "]" read
    // (lit: the corner count), the range then the operand
    enum Kind : uint8_t { Load, Negate, NextArg, Dot, Own, RangeOpen, RangeNext, RangeClose };
    Kind kind = Load;
    int lit = -1;
};

struct GscSkip {
    bool ok = false;
    uint64_t keywords = 0;
    int nameEnd = 0;
    int endPos = 0;
    int nest = 0;
    int lines = 0; // line ends passed inside it (after a dot)
    bool lists = false; // an argument list in it: nest counts its arguments a level deeper than the reader
    int readerNest = 0; // how deep the reader's own reading of it goes, each list one level
    std::vector<GscSkipStep> steps;
    std::vector<GscValue> literals;
    // where this is none: the statement led by a name as read skipping, members and all
    std::shared_ptr<GscSkip> led;
    // a value continued on later lines: the line ends crossed inside it; where this is none,
    // the assignment read across them (gscParseSpanSkip)
    int spanLines = 0;
    std::shared_ptr<GscSkip> spanned;
    // -- ranges: where this is none, the assignment read with its ranges' corners
    // (gscParseRangeSkip); how deep ranges stand inside each other's corners
    std::shared_ptr<GscSkip> ranged;
    int rangeDepth = 0;
    // the last range has no "]": read skipping it fails where the symbol in its place stands,
    // this many line ends on (-1: none such); where this is none, that reading (gscOpenRangeSkip)
    int openLines = -1;
    std::shared_ptr<GscSkip> opened;
    // where this is none: "y =\r\n…", the value read from its first symbol on a later line
    // (its nameEnd the name's, lines before it in laterLines)
    std::shared_ptr<GscSkip> later;
    int laterLines = 0;
    // the steps read before each depth (1, 2, ...) is first reached: near the nesting limit the
    // reader logs and counts the ranges before the group too deep, then fails
    std::vector<int> rangeDeeper;
    // not ok: the reading fails at a list after a value inside a call's arguments (or a group:
    // listGroup), the ")" missing at its "(" (the end of the symbol before it, on the line it
    // starts on), this deep
    int listFails = -1, listNest = 0;
    bool listGroup = false;
    // not ok: the reading fails at a dot after a skipped call's list, read as a number (where it
    // stands, on the line it starts on), this deep
    int dotFails = -1, dotNest = 0;
    int listReaderNest = 0; // readerNest up to that "("
    // where this is none: the statement led by a name read from it as a value, its lists over
    // line ends (gscParseSpanListSkipExpr)
    std::shared_ptr<GscSkip> spannedLed;
};

// A cell formula with its percent references cut out, compiled once: each reference is read
// as a number put in where it stands.
struct GscFormula {
    std::vector<QString> pieces;                      // the text around the references
    std::vector<std::pair<QString, TSymbolType>> refs; // each reference's name and kind
    bool tried = false;
    uint64_t keywords = 0;
    GscExpr expr;                                     // over the text with every reference as 0
    std::vector<int> refLiteral;                      // the literal each reference is
};

// Reads the formula's expression; false unless it is literals and references under operators,
// the whole text.
bool gscParseFormula(GscFormula& f, GscKeywordOf keywordOf, void* calc);

// One statement of a loop body, as the loop's passes run it.
struct GscStep {
    enum Kind : uint8_t {
        Assign, // a plain assignment
        If,     // a one-line if whose then-part is an assignment
        Block,  // a block if whose parts are plain assignments
        Other,  // anything else: the reader runs it
        Quiet,  // loops: a rem or comment line, a step with nothing computed
        Leave,  // loops: a one-line if whose then-part is exit or continue
    };
    Kind kind = Other;
    int from = 0;      // where its first symbol is read from
    int fromLines = 0; // line ends before that, counted from the body's start
    int at = 0;        // its first symbol
    int lines = 0;     // line ends before its first symbol
    int cond = 0;      // If: the condition's first symbol
    int then = 0;      // If: the then-part's first symbol
    int end = -1;      // where the symbol after it is read from; -1: not known beforehand
    // Block: each part's assignments (their first symbols, and where each expression ends)
    std::vector<int> thenAts, thenEnds, elseAts, elseEnds;
};

// The body of a for loop up to its next.
struct GscLoop {
    bool built = false;
    bool ok = false;     // some step is computed without the reader
    bool closed = false; // every step's end is known, up to the next
    uint64_t keywords = 0;
    std::vector<GscStep> steps;
    int nextFrom = 0, nextFromLines = 0, nextAt = 0, nextLines = 0; // its next (or wend)
    int maxNest = 0;
    int cond = -1; // a while loop: its condition's first symbol
    // a do loop: its conditions at the top (cond) and after "loop" (0 none, 1 while, 2 until)
    bool isDo = false;
    int8_t doTop = 0, doBottom = 0;
    int bottomCond = -1; // the condition after "loop"; -1: the reader reads it
};

// A computation aside from the reader that cannot be done: the reader does it after all.
struct GscPureFail {};

// Everything compiled from one text. Shared by every run of the same text.
// "g.CELLS(1, 2" with its list open at its line's end: a name, a dot, a member and "(", then
// literals and names between commas (gscParseOpenList)
struct GscOpenList {
    bool parsed = false, ok = false;
    int memberAt = -1;         // the member's token
    std::vector<int> argNames; // the arguments that are names: their tokens
    int lines = 0;             // line ends passed to the symbol after the last argument
    int after = -1;            // that symbol's token, -1 where the text ends first
    int callAt = -1, callEnd = -1; // the last argument a call closed on its line: its name, past its ")"
    std::shared_ptr<GscExpr> call; // that call's expression, parsed on its first run
    uint64_t callKeywords = 0;
};

// "(1, 2)", "(2 + (3)\r\nend": a statement led by a group of literals, names and operators that
// the reader finds not closed (gscParseOpenGroup)
struct GscOpenGroup {
    bool parsed = false, ok = false;
    bool computes = false; // run, nothing in it fails first: no names, nothing divided
    uint64_t keywords = 0;
    int depth = 0; // the most groups open at once before the symbol found in place of a ")"
    int lines = 0; // line ends passed to that symbol
    int room = -1; // the groups read was cut at where deeper ones stand: read again given more
    // run, what may fail before the missing ")": each name in reading order (its token, the line
    // ends before it; a divisor: the operator, its sign and the line ends before the symbol after
    // it), then a division by a literal that fails (at -1, lines: the symbol after its divisor);
    // runs where nothing else read first can fail
    struct Step {
        int at = -1, lines = 0;
        TSymbolType type = 0;
        double divisor = 0;
        char op = 0; // '/', '\\', 'm'
        int divLines = 0;
    };
    std::vector<Step> steps;
    bool runs = false;
    int closeAt = -1;        // the symbol found in place of the ")"
    bool closeFirst = false; // first on its line
    bool syntax = false;     // that symbol is an operator where an operand should be: it fails so
};

// "x = # 'a'", "x = # y )": "#" passes over the symbol after it, and the one after that (a line
// end, a delimiter other than "(" or "$[", or the text's end) is read as an empty operand, the
// value the reader holds standing for the whole value; a number after a line end passed over
// is the value itself (gscParseHashHeld)
struct GscHashHeld {
    bool parsed = false, ok = false;
    int resume = 0;  // where the symbol after the empty operand is read from
    int number = -1; // a number read in its place, after a line end passed over: its token
    int bad = -1;    // a number that is none read for the "#": the "#", where reading fails
    bool misplaced = false; // an operator no sign is read for the "#": the operand fails at it
    // "x = # -'a' + 2", "x = #\r\n5 + 1": an operator after the empty operand (or the number): the
    // expression goes on from the value held, the symbol at rest its empty operand
    int rest = -1;
    std::shared_ptr<GscExpr> restExpr;
    std::shared_ptr<GscSkip> restSkip; // the same read skipping
};

class GscUnit {
public:
    explicit GscUnit(const QString& text);
    const QString text;

    // The symbol read from pos (memoized: a text is cut once, however often it is read).
    const GscToken& tokenAt(int pos)
    {
        const int32_t i = at[std::size_t(pos)];
        return i > 0 ? chunks[std::size_t(i - 1) >> shift][std::size_t(i - 1) & mask] : lex(pos);
    }
    // Compiled forms by the position of their first symbol; null when not yet tried.
    GscExpr* exprAt(int pos);
    GscExpr& newExpr(int pos);
    GscAssign* assignAt(int pos);
    GscAssign& newAssign(int pos);
    GscSkip* skipAt(int pos);
    GscSkip& newSkip(int pos);
    GscLoop& loopAt(int pos);
    // Expressions that may call Subs, by their first symbol's position (GridlibSub.cpp); held
    // by whoever computes them, since a changed keyword table reads them anew.
    std::shared_ptr<GscExpr>& callExprAt(int pos);
    // by the statement's first symbol
    GscOperatorAfter& operatorAfterAt(int pos) { return operatorsAfter[pos]; }
    // A Sub's body as its calls run it, compiled on the first call (GridlibSub.cpp).
    std::shared_ptr<void> subBody;
    // A Sub's text: its parameter table and where its body starts, read once (GridlibFunctions.cpp).
    std::shared_ptr<void> subDecl;
    // Loops of the text run outside compiled Sub bodies, their bodies compiled as statements,
    // by the loop's first symbol (GridlibSub.cpp).
    std::shared_ptr<void> loopBodies;
    // The text's own level as runtext and run read it, compiled on its first run (GridlibSub.cpp).
    std::shared_ptr<void> topBody;
    // Expressions read with member chains, by their first symbol (GridlibMemberCode.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> memberExprs;
    // Expressions read by gscParseEmptyListExpr, by their first symbol (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> emptyListExprs;
    // And by gscParseCallFirstExpr (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> callFirstExprs;
    // And by gscParseEmptyAfterCallsExpr (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> emptyAfterCallsExprs;
    // And by gscParseCallTakingNoneExpr (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> takingNoneExprs;
    // And by gscParseSpanCallsToNoneExpr (GridlibReturnOverLines.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> callsToNoneExprs;
    // Values led by a group over line ends that may stay a variable's, by the "(" (gscParseSpanHeldExpr).
    std::unordered_map<int, std::shared_ptr<GscExpr>> heldSpanExprs;
    // gscDotAfterListBelow's reading from a position: the line ends it crosses (-1: not that
    // form) and the levels it needs, for the keywords it was read with
    struct DotBelow {
        bool read = false;
        uint64_t keywords = 0;
        int lines = -1, needs = 0;
    };
    std::unordered_map<int, DotBelow> dotsBelow;
    // And by gscParseEmptyBeforeDeepExpr (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> emptyBeforeDeepExprs;
    // And by gscParseListRestExpr (GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> listRestExprs;
    // Expressions ending in an operand the text's end stands for, by their first symbol
    // (gscParseEndOperandExpr, GridlibMemberCode.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> endOperandExprs;
    // Values read up to a range read as the symbol after them, by their first symbol
    // (GridlibRangeAfter.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> beforeRangeExprs;
    // Values led by a range going on over line ends, its corners put as read, by the "$[".
    std::unordered_map<int, std::shared_ptr<GscExpr>> rangeLedSpanExprs;
    // the same with divisions or names found nowhere in it (compiledRangeLedFailing)
    std::unordered_map<int, std::shared_ptr<GscExpr>> rangeLedFailExprs;
    // the same ending before a range first on a later line, read as the symbol after the value
    std::unordered_map<int, std::shared_ptr<GscExpr>> rangeLedCutExprs;
    // Expressions going on from "())", by the closing ")" (gscParseRestExpr, GridlibCall.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> restExprs;
    // And those with ranges in them or ending the text (gscParseRestRangeExpr, gscParseRestEndExpr).
    std::unordered_map<int, std::shared_ptr<GscExpr>> restRangeExprs;
    // And those with calls on the ")"'s own line (gscParseRestCallExpr).
    std::unordered_map<int, std::shared_ptr<GscExpr>> restCallExprs;
    std::unordered_map<int, std::shared_ptr<GscExpr>> restNoneExprs; // the same, a name with "()" last
    // And those with chains on it (gscParseRestChainExpr).
    std::unordered_map<int, std::shared_ptr<GscExpr>> restChainExprs;
    // Chains written to, "a.b(1).c = …", by their first symbol (GridlibMemberCode.cpp).
    std::unordered_map<int, std::shared_ptr<GscExpr>> targetChains;
    std::unordered_map<int, std::shared_ptr<GscExpr>> dotNumberChains; // gscParseDotNumberChain
    std::unordered_map<int, std::shared_ptr<GscExpr>> dotNumberMembers; // the same, its member after the number
    // the same going on past the member ("TEXT\r\n& 'q'"), and what it goes on with (gscParseRestExpr)
    std::unordered_map<int, std::shared_ptr<GscExpr>> dotNumberGoingOn, dotNumberRests;
    std::unordered_map<int, std::shared_ptr<GscExpr>> dotNumberTargets; // the member assigned ("TEXT = v")
    std::unordered_map<int, GscOpenList> openLists; // gscParseOpenList
    std::unordered_map<int, GscOpenGroup> openGroups; // gscParseOpenGroup, by the group's "("
    std::unordered_map<int, GscHashHeld> hashHelds; // gscParseHashHeld, by the target's name
    // Expressions read with the grid's properties among their names as chains, and properties
    // assigned to, by their first symbol, with the names so read (GridlibMemberCode.cpp).
    struct PropExpr {
        std::vector<QString> names;
        std::shared_ptr<GscExpr> x;
        GscSeen seen; // the scope the names were last found properties in
        using Parse = bool (*)(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                               const std::vector<QString>& names, GscExpr& x);
        // x read again at pos with names read as chains where they or the keyword tables (stamp)
        // changed; not ok unless it ends at end (and crosses lines line ends, where lines >= 0)
        void refresh(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, uint64_t stamp,
                     std::vector<QString>&& props, Parse parse, int end, int lines = -1);
    };
    std::unordered_map<int, PropExpr> propExprs, propTargets, propCallExprs, listChainExprs;
    std::unordered_map<int, PropExpr> propBareExprs; // spanned values with Subs called bare beside the properties
    int8_t signsMeet = -1; // a sign followed, past blanks, by another anywhere in the text: -1 not yet looked for

private:
    const GscToken& lex(int pos);
    std::vector<int32_t> at;
    // Symbols in blocks that never move: readers hold them by reference.
    // Blocks are as small as a short formula needs, at most 32 symbols.
    std::size_t shift = 0, mask = 0;
    std::vector<std::unique_ptr<GscToken[]>> chunks;
    std::size_t count = 0;
    std::vector<int32_t> exprIndex, assignIndex, skipIndex;
    std::vector<std::unique_ptr<GscExpr>> exprs;
    std::vector<std::unique_ptr<GscAssign>> assigns;
    std::vector<std::unique_ptr<GscSkip>> skips;
    std::unordered_map<int, std::unique_ptr<GscLoop>> loops;
    std::unordered_map<int, std::shared_ptr<GscExpr>> callExprs;
    std::unordered_map<int, GscOperatorAfter> operatorsAfter;
};

namespace gscode {
// The name symbol is the word w, in any case.
inline bool wordIs(const GscToken& t, const char* w)
{
    return t.kind == GscToken::Name && t.sym.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

// The first character from i on that is not a blank; a null one at the end.
inline QChar charAt(const QString& t, int i)
{
    while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')))
        ++i;
    return i < t.size() ? t[i] : QChar();
}

// The node of the name the expression reads last (a variable or a call); -1: none, or a
// chain, which leaves its own entry resolved.
inline int lastNameNode(const GscExpr& x)
{
    if (x.lastName != -2)
        return x.lastName;
    int last = -1;
    for (std::size_t i = 0; i < x.nodes.size(); ++i)
        if (x.nodes[i].op == GscNode::Var || x.nodes[i].op == GscNode::Call || x.nodes[i].op == GscNode::Member)
            last = int(i);
    return last >= 0 && x.nodes[std::size_t(last)].op == GscNode::Member ? -1 : last;
}

// Where the symbol after t is read from: "#" passes over the one after it, unless that is a
// number (never read, a name there neither).
inline int readOnAfter(GscUnit& u, const GscToken& t)
{
    if (t.kind == GscToken::Hash && t.end < u.text.size()) {
        const GscToken& over = u.tokenAt(t.end);
        if (over.kind != GscToken::Number && over.end > t.end)
            return over.end;
    }
    return t.end;
}

// A "#" whose symbol passed over is over (no number) reads the text's end: nothing after it
// but an empty symbol.
inline bool hashReadsToEnd(GscUnit& u, const GscToken& over)
{
    const int n = int(u.text.size());
    if (over.type == stNumber)
        return false;
    if (over.end >= n)
        return true;
    const GscToken& last = u.tokenAt(over.end);
    return last.sym.isEmpty() && last.end >= n;
}

// The number that is none the symbol at p fails on as it is read: p itself, or the one a "#"
// there passes over ("#."); -1: none.
inline int badNumberRead(GscUnit& u, int p)
{
    const int n = int(u.text.size());
    if (p < 0 || p >= n)
        return -1;
    const GscToken& t = u.tokenAt(p);
    if (t.end <= p)
        return -1;
    if (t.kind == GscToken::BadNumber)
        return p;
    return t.kind == GscToken::Hash && t.end < n && u.tokenAt(t.end).end > t.end
            && u.tokenAt(t.end).kind == GscToken::BadNumber
        ? t.end
        : -1;
}

// The operand of an and, or or xor whose value the reader holds after it: the right one, unless
// that is a comment (a sign or not on it) standing for the left one, which the reader still holds.
inline int heldSide(const GscExpr& x, const GscNode& n)
{
    if (n.again) [[unlikely]] {
        int i = n.b;
        while (x.nodes[std::size_t(i)].op == GscNode::Neg || x.nodes[std::size_t(i)].op == GscNode::Not)
            i = x.nodes[std::size_t(i)].a;
        if (x.nodes[std::size_t(i)].op == GscNode::Again)
            return n.a;
    }
    return n.b;
}

// The operand whose value the reader holds after the node: a sign or not passes its operand's
// on, and and/or/xor their right one's (heldSide).
inline int heldOperand(const GscExpr& x, int node)
{
    for (;;) {
        const GscNode& n = x.nodes[std::size_t(node)];
        if (n.op == GscNode::Neg || n.op == GscNode::Not)
            node = n.a;
        else if (n.op == GscNode::And || n.op == GscNode::Or || n.op == GscNode::Xor)
            node = heldSide(x, n);
        else
            return node;
    }
}

// A line end follows, blanks aside (the reader's nextreturn).
inline bool lineEndAt(const QString& text, int i)
{
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i >= text.size())
        return false;
    return text[i] == QLatin1Char('\n')
        || (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'));
}
} // namespace gscode

// The entries an expression's names and calls are bound to: on the stack for the usual few.
class GscEntryBuffer {
public:
    GscEntryBuffer(const GscEntryBuffer&) = delete;
    GscEntryBuffer& operator=(const GscEntryBuffer&) = delete;
    [[gnu::always_inline]] explicit GscEntryBuffer(std::size_t n)
    {
        if (n > kInline) {
            more_.resize(n);
            p_ = more_.data();
        }
    }
    TSymbol** data() { return p_; }

private:
    static constexpr std::size_t kInline = 16;
    TSymbol* inline_[kInline];
    std::vector<TSymbol*> more_;
    TSymbol** p_ = inline_;
};

// The compiled unit of a text, from the cache of every text compiled so far.
std::shared_ptr<GscUnit> gscUnitFor(const QString& text);
// The pass over a Sub's body up to "End Sub" from `from`: where it ends (-1: the text ends
// first), adding the line ends it passes to `lines`.
int gscSubBodyEnd(GscUnit& u, int from, int& lines);
// A number never handed out before (stamps of scopes and keyword tables).
uint64_t gscNextStamp();
// The formula as written, cut by cut and compiled on its first run, from the cache of formulas.
std::shared_ptr<GscFormula> gscFormulaFor(const QString& formula, void (*cut)(const QString&, GscFormula&));
// Drops every compiled text (the next runs compile afresh).
void gscForgetAll();
// Whether dividing by R fails, as the operator op (Div, IDiv or Mod) tests its divisor.
bool gscZeroDivisor(GscNode::Op op, const GscValue& R);
// As gscParseExpr, where groups go deeper than it follows: each past its depth reads as an empty
// literal, never computed (the reader fails at its nesting limit before); false for any other.
bool gscParseDeepExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseCallChainExpr, with groups past its depth read so.
bool gscParseDeepCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseDeepExpr, a run of groups past the reader's limit left open to the text's end
// standing in for all after it.
bool gscParseDeepOpenExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// From start, one sign at most and more than room "(" in a row (GridlibVm.cpp).
bool gscOpensPast(GscUnit& u, int start, int room, int end);
// "x = 1 / 0 + ((((…": the left operands a value without calls computes before its group too
// deep, room levels below the value's own expression (GridlibVm.cpp)
bool leftsBeforeDeepGroup(GscUnit& u, const GscExpr& x, int start, int room, std::vector<int>& lefts, int& namesRead);
// From start, plain names and literals between operators, then a not where an operand stands
// ("c <> not …", "c & -not …"): where that not is, or -1 (GridlibVm.cpp).
int gscStrayNotAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start);
// From start, a statement whose value meets an operator where the operand after another is
// wanted ("z = c / / 1"): where the failing operator stands, or -1 (GridlibVm.cpp). Led: a
// return's value, which fails at an operator first too ("return * 1"). Rest: the names among
// operands after the first ("1 - c & & 1"); without it only one operand is taken.
int gscOperatorAfterOperatorAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, int& target, int& operand,
                               int& groups, bool led = false, std::vector<int>* rest = nullptr);
// From start, groups and lists opened after plain names only, on one line, then a sign after
// a sign ("h(- -1, 2)", "((+ -1))"): how many were opened, or -1; lists gets where each list's
// name stands (GridlibVm.cpp). With overLines, line ends after an opening are passed over as the
// reader passes them ("h(\r\n- -1)").
int gscSignAfterOpenings(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, std::vector<int>* lists = nullptr,
                         bool overLines = false);
// read skipping from start: where the groups after operands passed over (plain ones, calls of
// plain arguments) start, or -1
int gscSkippedGroupsAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start);
// "w(i) & (- -i)": operands passed over as read skipping (gscSkippedGroupsAt), then openings and
// a sign after a sign as gscSignAfterOpenings reads them over lines: how many were opened, or -1;
// groups gets where the openings start
int gscSignAfterOperands(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start, int* groups = nullptr);
// run from start: where the groups after plain names and literals start (no call before
// them), or -1
int gscPlainGroupsAt(GscUnit& u, GscKeywordOf keywordOf, void* calc, int start);
// Counts the times everything compiled was dropped: units held aside are stale once it moves.
// Read inline: it is asked on every call.
extern uint64_t gscForgotten;
inline uint64_t gscGeneration() { return gscForgotten; }


// Reads the expression starting at pos into x, as the interpreter would read it; false when it
// holds anything but literals, plain names and operators on one line.
bool gscParseExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// "x = # 'a'" read from its target at at (gscParseHashHeld): where the symbol after its value is
// read from, and the line ends counted before its "#"
bool gscHashHeldAt(GscUnit& unit, int at, int& resume, int& linesBefore);
// the same going on with an operator ("x = # -'a' + 2"): where the symbol after the whole value
// is read from, the line ends counted before its "#" and inside its rest, and its groups
bool gscHashHeldRestAt(GscUnit& unit, int at, GscKeywordOf keywordOf, void* calc, int& resume, int& linesBefore,
                       int& restLines, int& nest);
// The same ending at the text's end right after an operator: that operand reads nothing, its
// value the left one's (GscNode::Again); false unless it does.
bool gscParseEndOperandExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with calls of names read as calls (a name followed by its arguments), and with a
// value that may be a variable's or a call's own.
bool gscParseCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with member chains and indexed names (GridlibMemberCode.cpp); false unless it holds one.
bool gscParseMemberExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with each of names (folded) read as a chain of that name alone where it stands alone.
bool gscParsePropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                      GscExpr& x);
// The same with calls and chains, as a statement led by a property reads them.
bool gscParseCallPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                          GscExpr& x);
// Calls and member chains together (GridlibCall.cpp): a name followed by "(" is a call.
bool gscParseCallChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same, the names given read as chains before their lists too ("ACTIVE(SHEETS(2))": the list
// read by the class member of the value the name gives).
bool gscParseCallListChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                               const std::vector<QString>& names, GscExpr& x);
// The same, a list after its last call allowed (GscExpr::indexedCall).
bool gscParseIndexedCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same, the first call's list at the top followed by an operator ending it (GscExpr::listRest).
bool gscParseListRestExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// Calls and chains, the first name at the top with lists after it to its line's end read as a
// name alone: the reader ends the expression at its "(" when the name is a Sub or built-in
// taking no arguments, or the value's class member reads the lists.
bool gscParseEmptyListExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// "k(…" read as k alone, called by its bare name where it is a Sub taking none
bool gscParseNoneLedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseEmptyListExpr, the name first in the expression read alone also where its lists
// are followed on their line by an operator ("g() + (1))").
bool gscParseCallFirstExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseCallFirstExpr, the name read alone the first whose list is "()": the calls given
// arguments before it are made as calls ("w(1) & g() & 1").
bool gscParseEmptyAfterCallsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseCallFirstExpr, any operator after the lists: only for a name found taking none
// ("2 + g() * (3))"), which the reader calls bare whatever comes after it.
bool gscParseCallTakingNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// As gscParseCallFirstExpr, whatever the operators above the name: for lists the groups past
// the nesting limit follow, where the rest fails before anything after the name is computed.
bool gscParseEmptyBeforeDeepExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// An expression going on from an operand the reader holds already, its one symbol at pos (the
// ")" closing "())"): that operand is literal 0, to be put in at run time; no calls or chains.
bool gscParseRestExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with ranges in it, all on its line.
bool gscParseRestRangeExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// ") + h(2)": the same with calls in it, on the ")"'s own line
bool gscParseRestCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
bool gscParseRestNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// ") + g.CELL(1, i)": the same with chains in it and no calls, on the ")"'s own line
bool gscParseRestChainExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same ending the text with an operator, the reader's empty operand after it (") +").
bool gscParseRestEndExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// ")\r\n+ $[1, 2]": the ranges' rest on the line below the ")", nothing else read before it
bool gscParseRestRangeBelowExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with divisions before its line ends, each failing on its own line.
bool gscParseRestDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same read skipping: the ")" an empty operand, nothing held read from it.
bool gscParseRestSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool spans);
// the same on its line with members' dots in it (") + g.CELL(1, i)")
bool gscParseRestDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the same on its line (a group's or a ")"'s rest), its ranges read with their corners
bool gscParseRangedSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest = false);
bool gscParseRangedSpanSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest);
// "] & $[1, m]" read skipping from a range's close, its ranges' corners and all
bool gscParseHeldRangedSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// Read skipping, a range-led value going on over line ends after an operator whose later range
// of a wrong count closes before the first of them: it fails at that "]", on its first line.
bool gscParseRestCountFailsAbove(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
bool gscParseRangedCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the rest from a held operand so, its ranges' corners and "]" standing on later lines too (no
// range left open); spanLines the line ends it crosses
bool gscParseRestCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the same where a range's count fails with line ends before it: closeLines, the line ends
// before each "]" in the order the ranges close (the count fails on its "]"'s line)
bool gscParseRestCornersFailSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k,
                                     std::vector<int>& closeLines);
// a value from pos read skipping, its ranges' corners and "]" standing on later lines too (no
// range left open, no count failing on a line between); spanLines the line ends it crosses
bool gscParseCornersSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the rest from a held operand so, ending at the text's end right after an operator: that
// operand reads nothing (what the reader holds stays)
bool gscParseRestEndSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the rest from a held operand, or a group from its "(", read skipping where a comment on its
// line stands for its last operand (") and // c"): the next line's symbol is read after it
bool gscParseCommentLastSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k, bool rest);
// A chain followed by "=" on its line: the chain alone, its root the chain's node.
// asChains: names (folded) read as a chain of that name alone, a grid's property as the target
bool gscParseTargetChain(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                         const std::vector<QString>* asChains = nullptr);
// A chain ending in a list with a number led by a dot after it ("g.CELLS(1, 2).5"): the chain
// alone, ending before that number.
bool gscParseDotNumberChain(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// Reads an open list at pos into o; false unless it is one.
bool gscParseOpenList(GscUnit& unit, int pos, GscOpenList& o);
// A value of literals, plain names and operators continued on later lines after its operators,
// as the interpreter reads on across line ends; false unless it crosses one.
bool gscParseSpanExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same whose value may stay a variable's own ("(\r\ni)").
bool gscParseSpanHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// read across line ends from a range held first: that range alone, no calls, no chains
bool gscParseSpanRangeExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
bool gscParseSpanRangesExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// the line ends read inside a value's ranges, their corners and before their "]"
int gscRangeLines(const GscExpr& x);
// A value whose last operand is a comment ending its operator's line ("y = 2 - - // c"): no
// line crossed, no calls, chains or ranges.
bool gscParseCommentLastExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// "s = w & // c": the same with names a Sub may be called by bare, the value made afresh by an
// operator that cannot fail, no and, or or xor keeping an entry
bool gscParseCommentLastBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// A value where an and, or or xor keeps the entry of a variable its comment operand stands for
// ("z = k and // c"), on its line or over line ends, for an assignment to take: no calls, chains
// or ranges, and over line ends no divisions.
bool gscParseCommentHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same for a value that may stay a variable's own ("not\r\nx").
bool gscParseSpanOwnExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with divisions before its last line end, each failing on the line it is computed on
// (divBack).
bool gscParseSpanDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same where the value may stay the entry of a name it ends with ("x / y and\r\nz"): only its
// divisions to compute, never its value.
bool gscParseSpanDivAsideExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same whose names may be Subs called by their bare names, each run on its name's line
// (linesAfter), the divisions computed where the reader computes them (divBack). heldToo: the
// value may stay the entry of a name it ends with ("x / y and\r\nz").
bool gscParseSpanDivBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                             bool heldToo = false);
// The same led by a range already read ("$[2,\r\n1] /\r\nc"), its one range the first operand.
bool gscParseSpanRangeDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// A value over line ends holding calls, none of them crossing a line end and nothing else
// before the last line end able to fail: each call keeps the line ends after it (linesAfter).
// oneLine: one on a single line is taken too (an if's then on a later line). listsBelow: a
// call's list may start on a later line than its name (GscCall::listBelow).
bool gscParseSpanCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x,
                          bool oneLine = false, bool listsBelow = false);
// The same where a call's arguments cross line ends, none holding a call: it runs on its ")"'s line.
bool gscParseSpanArgsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with a list after a call's value among the arguments, on that call's line
// (GscCall::listed): read at run time there, as on one line.
bool gscParseSpanArgsListedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same where each division stands inside a call's list on one line, the symbol after its
// divisor read there too: computed with the call's arguments, on the call's line.
bool gscParseSpanListDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// The same with divisions anywhere, each computed where the reader computes it (divBack).
bool gscParseSpanCallDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// A value over line ends whose last operand down its right-hand spine is a name with its lists
// ending the last line or open there ("g(1) &\r\nc & t()"): a Sub taking none is called by
// its name, the "(" ending the value.
bool gscParseSpanCallsToNoneExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// Its calls' line ends after them, computed past more line ends after the value.
void gscCallLines(GscExpr& x, int past);
// A comment (at pos) read as an empty operand, the expression going on with an operator
// leading a later line: its first operand the value held (Held). alone: no operator follows,
// the comment is all the expression takes.
bool gscParseHeldExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool& alone);
// The same with ranges whole on their lines among the operands ("] & $[1, m]" read on from a
// range's close).
bool gscParseHeldRangesExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// A value that may be a variable's own ("x", "(x)"): the reader holds that variable's entry as
// the value.
bool gscParseHeldValueExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// "1 +\r\nSELF.CELLS(1, 2).TEXT" read skipping from `from`: the line ends crossed to the dot
// after the chain's list, which fails there; -1 where it is not that form within `room` levels.
int gscDotAfterListBelow(GscUnit& u, int from, GscKeywordOf keywordOf, void* calc, uint64_t keywords, int room);
// the same with calls in it (a then or break, never a comment, at pos)
bool gscParseHeldCallExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// the same, its calls on any of its lines, one whose list crosses line ends made on its ")"'s line
bool gscParseHeldArgsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
inline bool gscHeldLed(const GscExpr& x) { return !x.nodes.empty() && x.nodes[0].op == GscNode::Held; }
// The same with member chains (as gscParseMemberExpr), none read before a line end.
bool gscParseSpanMemberExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// "n\r\n+ ROWCOUNT": a value over line ends, the names given read as chains of their names alone
bool gscParseSpanPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, const std::vector<QString>& names,
                          GscExpr& x);
// the same with divisions before its line ends, each failing on the line it is computed on
bool gscParseSpanPropDivExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                             const std::vector<QString>& names, GscExpr& x);
// the same where its other names a Sub may be called by bare, each on its name's line
bool gscParseSpanPropBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                              const std::vector<QString>& names, GscExpr& x);
// a value over line ends with names a Sub may be called by bare, all on its last line
bool gscParseSpanBareExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// the same with line ends after chains, each chain computed on its own line (GscChain::linesAfter)
bool gscParseSpanChainsExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x);
// Reads "name = expression" at pos; false when it is anything else.
bool gscParseAssign(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscAssign& a);

// Reading it calls nothing and can fail at nothing but its nesting, its names found as
// variables: literals, names and operators other than divisions, its nest one level deeper for
// each group as the reader reads it.
bool gscReadsPlainly(const GscExpr& x);

// Reads "name = expression" at pos as a skipped branch reads it; calls may stand in it.
bool gscParseSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The expression at pos alone, read so.
bool gscParseSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// Reads a statement led by the name at pos as a skipped branch reads it: a target or an operand,
// with its members and lists, then its value or the rest of its expression.
bool gscParseSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the same led by a chain ending in a member "not" whose rest goes on over line ends (spanLines)
bool gscParseSkipNotOverLines(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the same led by a name whose expression goes on over line ends (spanLines), names with members
// after them standing on the later lines
bool gscParseSpanSkipLed(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// A statement led by a chain ending in a member named "not", read as the reader runs it; spans:
// the chain's members may stand on lines after its dots.
bool gscParseNotLedExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscExpr& x, bool spans = false);
// as gscParseNotLedExpr, the names given (a grid's properties) read as chains
bool gscParseNotLedPropExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc,
                            const std::vector<QString>& names, GscExpr& x);
// "name = value" read skipping, its value continued on later lines; false unless it crosses one.
bool gscParseSpanSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the same with the chains in it read as the reader reads them skipping, their dots and members
bool gscParseSpanDotSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// the value at pos alone, read so
bool gscParseSpanDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The same with a call's arguments over line ends, read across them as the reader reads them
// skipping ("y = g(i,\r\ni * 2)").
bool gscParseSpanListSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// gscParseSpanDotSkipExpr with the line ends inside its calls' lists read too, and those after a
// list's ")" up to the dot after it ("1 +\r\nSELF.CELLS(1,\r\n2).TEXT")
bool gscParseSpanDotListSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// A plain assignment on its line read skipping, its ranges' corners read as the reader reads them
bool gscParseRangeSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The same over line ends: ranges' corners on later lines and the value going on below after
// an operator ("y = $[i,\r\n1] + c +\r\n1"), every count two or four
bool gscParseRangeSpanSkip(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// "y =\r\nx": the value first on a later line: a as the assignment with the value where it
// stands; lines: the line ends before it
bool gscValueOnLaterLine(GscUnit& u, int at, int pos, GscKeywordOf keywordOf, void* calc, GscAssign& a, int& lines);
// plain's assignment read so (kept with it, as its keywords stand); null where it is not one
GscSkip* gscRangedSkip(GscUnit& unit, GscSkip& plain, int pos, GscKeywordOf keywordOf, void* calc);
GscSkip* gscOpenRangeSkip(GscUnit& unit, GscSkip& plain, int pos, GscKeywordOf keywordOf, void* calc);
// The steps k reads before it first stands `depth` deep (none where it holds no ranges).
std::size_t gscStepsBefore(const GscSkip& k, int depth);
// The line ends from `from` before the first "(" too deep, the deepest up to `to` `excess` past the limit.
int gscLinesBeforeGroup(GscUnit& unit, int from, int to, int excess);
// The expression at pos alone, read so; false unless it crosses one.
bool gscParseSpanSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The same with a call's arguments over line ends, read across them as a statement read
// skipping reads them.
bool gscParseSpanListSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The expression at pos alone read so with its members, as a statement led by a value reads
// them: each dot's value the context, the member read on whatever line it stands.
bool gscParseDotSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The same for a comment at pos leading an operator (gscParseHeldExpr): the value held is no step.
bool gscParseHeldSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);
// The same with calls in it, their arguments read and never the call (a then's or break's value).
bool gscParseHeldCallSkipExpr(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, GscSkip& k);

// A number or text as the & operator and the grid print it.
QString gscFormatNum(TSymbolType type, double value, const QString& text);

// Makes s a value of its own, as assigning a new symbol with these fields would.
void gscFresh(TSymbol& s, TSymbolType type, double value, QString&& text);
void gscFresh(TSymbol& s, GscValue&& v); // a range with its corners

// The value of an expression without calls over numbers alone, as the general evaluator computes
// it; false where it is not one or a step of it would fail (GridlibLoop.cpp).
bool gscNumbers(GscExpr& x, TSymbol* const* entries, double& out);

// every name of x a variable or found nowhere (bound to nowhere): reading them calls nothing
// "(1, 2)": ok where the reader finds a group of it not closed
bool gscParseOpenGroup(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, int room, GscOpenGroup& g);
// "(", a sign then "(", or a literal then an operator, at at
bool gscGroupLeads(GscUnit& u, int at);
bool gscVariablesOrNowhere(const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere);
// A value over line ends from `from` (spanLines line ends), its names variables or found nowhere
// (nowhere), those read on its last line alone: nothing before that line can fail, so it fails
// there as on one line.
bool gscNowhereOnLastLine(GscUnit& u, const GscExpr& x, TSymbol* const* entries, const TSymbol* nowhere, int from,
                          int spanLines);
// The left operands the reader computes before it reads the first name of index ref below node,
// the outermost first: that of each operator whose right operand holds the name; false where
// no such name is read.
bool gscLeftsBefore(const GscExpr& x, int node, int ref, std::vector<int>& lefts);
// A range-led value's ranges after its lead: all closed on their own lines with two or four
// corners, which fail at nothing (GridlibRangeAfter.cpp)
bool gscPlainLaterRanges(const GscExpr& x);
// the line ends read from `from` up to `to`
int gscLinesTo(GscUnit& u, int from, int to);
