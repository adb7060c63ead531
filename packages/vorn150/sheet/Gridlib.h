#pragma once
// The sheet script interpreter: values, symbol tables, statements, expressions and calls.
#include "CalcGrid.h"
#include "vorn150d/grid/Dgridlib.h"
#include "vorn150/Util.h"

#include <QString>
#include <QStringList>
#include <QSet>
#include <QHash>
#include <deque>
#include <exception>
#include <memory>
#include <vector>
#include <stdexcept>

class TGridCalc;
class TGridList;
class GscUnit;
struct GscExpr;
struct GscFormula;
struct GscLoop;
struct GscAssign;
struct GscSkip;
struct GscSkipStep;
struct GscName;
struct GscCall;
struct GscSeen;
struct GscHashHeld;
struct GscOpenGroup;
struct GscOpenList;
struct GscToken;
struct GscValue;
struct GscChain; // member chains (GridlibMemberCode.cpp)
struct GscLink;
uint64_t gscNextStamp();

constexpr TSymbolType symVariant = stVariant;
constexpr TSymbolType symNumber = stNumber;
constexpr TSymbolType symInteger = stInteger;
constexpr TSymbolType symDouble = stDouble;
constexpr TSymbolType symString = stString;
constexpr TSymbolType symRange = stRange;
constexpr TSymbolType symGrid = stGrid;
constexpr TSymbolType symVarray = stVArray;
constexpr TSymbolType symItem = stItem;
constexpr TSymbolType symCellInfo = stCellInfo;
constexpr TSymbolType symStrings = stStrings;
constexpr TSymbolType symSheets = stSheets;
constexpr TSymbolType symOperator = stOperator;
constexpr TSymbolType symCommand = stCommand;
constexpr TSymbolType symLabel = stLabel;
constexpr TSymbolType symDelimiter = stDelimiter;
constexpr TSymbolType symBlockEnd = stBlockEnd;
constexpr TSymbolType symTransfer = stJump;
constexpr TSymbolType symName = stName;
constexpr TSymbolType symFunction = stFunction;
constexpr TSymbolType symVariable = stVariable;
constexpr TSymbolType symByRef = TSymbolType(0x80000000u);
constexpr TSymbolType symArray = 0x40000000;

struct TSymbol {
    TSymbolType type = 0;
    TSymbolType valtype = 0;
    QString name;
    QString text;
    TGridCalc* owner = nullptr;
    void* object = nullptr; // TCalcGrid*, TCalcCellInfo* or TCalcStrings* by type
    TCalcGrid* grid = nullptr;
    int index = -1;
    QString decl;
    // Value area: a number, or a range's corners.
    double value = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    void clear()
    {
        type = 0;
        index = -1;
        value = 0;
        left = top = right = bottom = 0;
        owner = nullptr;
        object = nullptr;
        name.clear();
        text.clear();
        decl.clear();
    }
};

// Symbol tables keep their entries in place as they grow: resolved entries are held by address.
using TSymbolTable = std::deque<TSymbol>;

// The script error: carries the message already added to the error list.
class TScriptError : public std::runtime_error {
public:
    explicit TScriptError(const QString& msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

class TGridCalc {
public:
    TGridCalc();
    TGridCalc(TGridCalc* parentCalc, TSymbolType kind);
    ~TGridCalc();
    // False once the calculator is gone (the owner of a value taken from a removed sheet).
    static bool alive(const TGridCalc* c);
    TGridCalc(const TGridCalc&) = delete;
    TGridCalc& operator=(const TGridCalc&) = delete;

    // Values, symbols and declarations
    static TSymbolType gettype(TSymbolType t) { return TSymbolType(uint32_t(t) & 0xFF000000u); }
    static bool issymnumbar(TSymbolType t) { return t == symInteger || t == symDouble; }
    static QString paramtype2str(TSymbolType t);
    static TSymbolType string2paramtype(const QString& word);
    int setparamtype(TSymbolTable* list, const QString& decl);
    // the same, saying what is wrong in why instead of raising it
    static int paramTypesOf(TSymbolTable* list, const QString& decl, const char** why);
    TSymbol* addsym(TSymbolType kind, const QString& decl);
    TSymbol* addsym(TSymbolType kind, int tableFlag, const QString& decl);
    TSymbol* getvar(const QString& name, TSymbolType mask);
    void setvar(const QString& name, const TSymbol* value);
    void assignEntry(TSymbol* e, const TSymbol* value); // what setvar writes into an entry it found
    void declareFromCurrent(const QString& name); // a new variable holding current, as an assignment makes it
    void assignToTarget(TSymbol* target, const TSymbol& ctx, const QString& name); // an assignment's end, in ctx
    void checkArgument(const TSymbol& fn, TSymbolType T, TSymbol& slot);
    void setvars(const QString& name, const QString& s);
    void setvard(const QString& name, double d);
    void setvari(const QString& name, int i);
    bool getvars(const QString& name, QString& s);
    bool getvard(const QString& name, double& d);
    bool getvari(const QString& name, int& i);
    static void getret(const TSymbol* sym, QString& value, QString& typeName);
    static QString formatnum(const TSymbol* sym);
    QString symlistout(TSymbolTable* table);
    bool savesymlist(TSymbolTable* table, const QString& path);
    bool getfilepath(const QString& name, QString& path, const QString& folder);

    // Running and errors
    TSymbol runtext(const QString& script, const QString& name, bool show);
    TSymbol run(int col, int row, const QString& formula);
    // Runs a compiled cell formula with its references' texts, as run would run the formula
    // with them put in; false when it must be run as text.
    bool runFormula(GscFormula& f, const std::vector<QString>& values, int col, int row, TSymbol& result);
    [[noreturn]] void error(const QString& msg);
    void erradd(const QString& msg);
    void logadd(const QString& msg);
    template <typename... A>
    static QString l(const QString& fmt, const A&... a)
    {
        return format(fmt, {TFmtArg(a)...});
    }
    static QString format(const QString& fmt, std::initializer_list<TFmtArg> args);
    [[noreturn]] void abort();

    // Reading and statements
    void getsymbol();
    void statement();
    void statementrun();
    void statementskip();
    void statementcom();
    QChar nextchr() const;
    bool nextreturn() const;
    void nextline();
    bool isend() const;
    bool isreturn() const;
    bool isbreak() const;

    // Expressions
    void expression();
    void object();
    // one name of a chain read in its context; null: the script's own table has no such name
    TSymbol* readMember();
    void statements(TSymbolTable* list);
    void addparam(TSymbolTable* list);
    static bool paramchk(const TSymbolTable& list, int n, std::initializer_list<TSymbolType> types);
    static double toDouble(const TSymbol& v);
    static long long toInt(const TSymbol& v);

    TSymbol loaditem(const TSymbol* item);
    void showvariable();

    // Assignment and properties
    void loadsym(const TSymbol* entry);
    void savesym(TSymbol* target, bool props = true);
    void readprop();
    void writeprop();

    // Calls
    void function();
    void Create();
    void CreateMember();
    void CreateSheetsMember();
    void CreateStringsMember();
    void CreateItemMember();
    void CreateCellMember();

    // Public state
    bool errorflag = false;
    bool globaldef = false;
    // Set by the take-off while it runs a part line's script.
    uint8_t partflag = 0;
    TCalcGrid* grid = nullptr;
    QString errtext;
    TSymbol current;
    TSymbolTable symbols;
    // Guards against runaway scripts: statements per outermost run, and nesting of calls.
    long long steplimit = 50000000;
    // Set by the host (a close request) to end a running script at its next goto or loop pass.
    static inline bool stopRequest = false;
    int depthlimit = 64;

    // Reading state (exposed for the entry points of other units and for tests)
    QString text;
    int pos = 0;
    int sympos = 0;
    int line = 0;
    QString symbol;
    TSymbolType symtype = 0;
    bool inloop = false;
    int argdepth = 0;
    int level = 0;
    TSymbol* resolved = nullptr;
    TSymbol retval;
    TSymbol context;
    bool skip = false;
    bool exitflag = false;
    bool contflag = false;
    QString classname;
    int icol = 0;
    int irow = 0;
    TSymbolTable* locals = nullptr;
    TSymbolTable* outer = nullptr;
    QList<TGridCalc*> children;
    TGridCalc* cellmembers = nullptr;
    TGridCalc* stringsmembers = nullptr;
    TGridCalc* sheetsmembers = nullptr;
    TGridCalc* itemmembers = nullptr;
    TGridList* sheets = nullptr;
    TGridList* sheets2 = nullptr;
    TGridCalc* parent = nullptr;
    QStringList* args = nullptr;
    QString prefix;
    // Folder of the script files of RUN and INPORT; empty: the current folder.
    QString scriptdir;
    QStringList importing; // script files being read by RUN and INPORT, innermost last

private:
    TSymbolType rawsym();
    void runif();
    void runwhile();
    void rununtil();
    void runfor();
    void runsub();
    // where a Sub's body read from from ends after its "End Sub" (-1: the text ends first),
    // lines counting the line ends passed
    int subBodyEnd(int from, int& lines);
    void runinsert();
    bool compiledInsert(); // run without the reader's own statement, read skipping too
    bool compiledValueStatement(); // a statement led by a value or an operator, computed compiled
    void andor();
    void notlevel();
    void compare();
    void addsub();
    void muldiv();
    void factor();
    TGridCalc* memberTable(const TSymbol& ctx);
    TSymbol* ownEntry(); // the own tables' entry of the name just read
    void ownContext();
    void readArgs(TSymbolTable* list);
    bool builtin(const QString& upper, const TSymbolTable& argl, double x, double n2);
    // Built-ins on settings, files, dialogs and sheets; the members of grid, strings and sheets
    // values; the sheet-list built-ins tried after every call.
    bool sheetBuiltin(const QString& upper, const TSymbolTable& argl);
    bool gridMember(const QString& upper, const TSymbolTable& argl, const TSymbol& fn);
    bool stringsMember(const QString& upper, const TSymbolTable& argl);
    bool sheetsMember(const QString& upper, const TSymbolTable& argl);
    bool listBuiltin(const QString& upper, const TSymbolTable& argl);
    TGridList* ownSheets();
    TCalcStrings* lineOf(TCalcGrid* g, bool column, int index);
    std::deque<TCalcStrings> lines; // the live rows and columns handed to scripts
    std::unique_ptr<TGridList> ownedSheets, ownedSheets2;
    void countStep();
    void passLimit(int& passes);
    void pendingEvents(bool pump);
    void loopPass();
    void initFields();
    // a one-character symbol, compared without a call
    bool symChar(char c) const { return symbol.size() == 1 && symbol.front() == QLatin1Char(c); }
    // a keyword by its literal: the length is known without reading the word
    template <std::size_t N>
    bool symIs(const char (&word)[N]) const
    {
        return gettype(symtype) == stOperator && symbol.size() == qsizetype(N - 1)
            && symbol.compare(QLatin1String(word, qsizetype(N - 1)), Qt::CaseInsensitive) == 0;
    }
    TSymbol* getvarFolded(const QString& name, const QString& folded, TSymbolType mask);

    // The compiled form of the text being read: its symbols, expressions and assignments.
    GscUnit& unit();
    static TSymbolType keywordOf(void* calc, const GscToken& name);
    GscExpr* compiledExprAt(int at);
    bool bindNames(GscExpr& x, TSymbol** entries);
    TSymbol* bindName(GscName& n);
    bool seenHere(const GscSeen& s) const;
    void remember(GscSeen& s, TSymbol* e) const;
    // Keywords while no label exists: only the own table holds them, whatever the scope.
    bool keywordsOwnOnly() const;
    bool keywordSeen(const GscSeen& s) const;
    struct OwnOnly {
        uint64_t epoch = 0;
        const TSymbolTable* locals = nullptr;
        const TSymbolTable* outer = nullptr;
        std::size_t sizes[2] = {0, 0};
        bool value = false;
    };
    mutable OwnOnly ownOnlyMemo;
    const uint64_t calcId = gscNextStamp();
    bool compiledExpression();
    bool readsPlainlyHere(const GscExpr& x); // reading it here fails at nothing but its nesting
    bool readsPlainlyWithProps(const GscExpr& x); // the same, grid properties read by name among its names
    bool compiledCallExpression(); // compiledExpression's form with calls
    bool compiledCommentHeldValue(); // compiledExpression's form whose and keeps a comment's entry
    bool compiledHeldGroupOverLines(); // "(\r\ni)" as a statement: the variable's entry held
    void commentHeldNowhere(const GscExpr& x); // its first name found nowhere: fails there
    bool compiledAssign();
    bool compiledAssignBeforeRange();
    bool compiledValueBeforeRange(); // "x = c + 1 $[1, 2]": operations over the operand the range clears
    GscExpr* valueBeforeRangeAt(int at);
    bool compiledRangeLedOverLines(); // "$[2,\r\n1] +\r\nc": the range held, the value going on below
    // a range-led value, the range held; nowhereBefore >= 0: names found nowhere may stand on
    // the value's last line, before that position
    bool runRangeLed(GscExpr& x, int lines, bool variablesOnly, int nowhereBefore = -1);
    std::shared_ptr<GscExpr> rangeLedParsed(bool failing); // its parse, cached per range
    bool compiledRangeLedFailing(); // the same with divisions, or a name found nowhere on its last line
    bool plainVariables(const GscExpr& x, TSymbol* const* entries) const; // every name a plain variable
    // an assignment's target bound (none: a new name); false where it is the reader's (a Sub, a
    // built-in, a property, cell info, a string list, an item)
    bool plainTarget(GscName& target, TSymbol*& e);
    QString readTargetAsName(TSymbol* e); // the target read as object() reads a name: a new one's name
    void storeIntoTarget(TSymbol* e, const TSymbol& ctx, const QString& declared); // the value left into it
    bool nowhereAfterEquals(); // "x =" with a name found nowhere alone on a later line
    bool nowhereLeadsValue(); // "y = nope & …": the value's first name found nowhere, fails there
    bool plainTarget(const GscToken& t, TSymbol*& e); // a variable or nothing, as the reader reads a target
    bool readHeldTarget(TSymbol* e); // that target read before a value the reader holds
    bool compiledCommentValue(); // "y = // q", "return // q" run: the comment stands for the value held
    bool heldCommentValue(); // the comment read, the value's expression from it
    bool signOverLinesAfterEquals(); // "y = -\r\n-1": a sign as the operand of a sign
    int signsOverLinesAt(int at); // a sign, line ends, a sign: how many line ends, or 0
    bool compiledCallAssign(); // "name = expression" with calls in it (GridlibSub.cpp)
    bool compiledCallStatement(); // an expression with calls in it standing as a statement
    int compiledChainOfAName(const GscExpr& x, bool named);
    bool compiledDeepCondition(); // an if's condition led by calls, failing at its nesting after them
    bool compiledListStatement(); // a list left after a call's value, read as a statement
    void heldReadsUnfound(const GscExpr& x); // fails where the reader meets a name found nowhere
    bool compiledSkipRest(); // the ")" such a list leaves, read skipping
    bool skippedRestCornersFit(const GscSkip& k); // near the limit: fits, or fails where the reader does
    bool skippedRangedRestBelow(GscSkip& k, std::vector<int>& closeLines); // a close's rest with ranges going on over line ends
    bool skippedCloseLines(const GscSkip& k, std::vector<int>& closeLines); // the line ends before each "]" read skipping
    [[gnu::noinline]] bool skippedRestLists(const GscSkip& k) const; // ") + h(7)" read skipping, on its line
    bool skippedEmptyGroupRest(); // "() + $[i, x]) & i", read skipping
    bool compiledSkipValue(); // a statement led by a literal, read skipping
    bool compiledGroupOpen(); // a group of literals (and names, read skipping) left open: "(2", "(n, 2)"
    [[gnu::noinline]] bool openGroupFailsFirst(const GscOpenGroup& g); // run: its name or division failing first
    bool divisorHolds(char op, double sign, int lines, const TSymbol& e); // a variable divisor: false where not a value here
    bool compiledSkippedWord(); // a flow word read skipping: end, exit, return, continue, goto
    bool compiledSkippedIfContinue(); // "if i = 1 then continue" read skipping
    bool compiledReturnOverLines(); // "return g(1) & t() &\r\np": the word, then its value as a statement
    void returnValueRead(); // a return's value read as a statement, the return then taken
    bool compiledDeepLed(); // an if, a return or a value led by more groups than the nesting limit allows
    [[gnu::noinline]] bool skippedEmptyGroupPast();
    bool compiledSkippedReturn(); // a return read skipping whose value, read next, fails at once
    // a range's step read skipping: "$[" logged, each corner taken, the range made at its "]"
    // (openLines >= 0: the "]" is missing, the error on the line it is missed at)
    struct SkippedCorners {
        int from, count;
        int v[4];
    };
    void skippedRangeStep(const GscSkipStep& st, std::vector<SkippedCorners>& open, int openLines = -1);
    void skippedNamesClear(int from, int end); // a name read skipping leaves the own context, nothing resolved
    void skippedStepsRead(const GscSkip& k); // the value a skipped value's literals and signs leave held
    bool emptyGroupThenClose();
    bool emptyGroupThenRest(int at, int shape);
    [[gnu::noinline]] bool heldRestWithCalls(int at, int shape); // ") + h(2)": calls in the rest on its line
    [[gnu::noinline]] bool heldRestWithChains(int at, int shape); // ") + g.CELL(1, i)": chains in it on its line
    [[gnu::noinline]] bool heldRestCallsPast(int at);
    [[gnu::noinline]] bool bindRestCallNowhere(GscExpr& x, TSymbol** entries);
    static bool heldWholeLogic(const GscExpr& x); // ") and // c" over the value held
    static bool againOnHeld(const GscExpr& x);
    static bool againOnHeldItself(const GscExpr& x);
    void heldRestFailsAtOnce(int at);
    void heldRestRangeFails(int at); // a range on the close's line whose count fails, nothing before it failing
    void heldRestFailsPastOperand(int at, int closeLines);
    bool listLeftAfterCall(const std::shared_ptr<GscExpr>& x, int at);
    // the expression with calls (or a list after a call) read from at, compiled once per keyword stamp
    // (callFirst: a statement's own, whose first name may end it before lists and an operator)
    std::shared_ptr<GscExpr> callExprFrom(int at, bool callFirst = false);
    std::shared_ptr<GscExpr> deepCallExprFrom(int at); // groups past the parser's depth after calls
    bool groupsPastAfterEmpty(int at, int deeper = 0);
    // the same with the "(" after a name ending it, for a Sub or built-in taking no arguments
    std::shared_ptr<GscExpr> emptyListExprFrom(int at);
    [[gnu::noinline]] std::shared_ptr<GscExpr> emptyLedListsExprFrom(int at); // the same where nothing else parses
    std::shared_ptr<GscExpr> callFirstExprFrom(int at);
    std::shared_ptr<GscExpr> emptyAfterCallsExprFrom(int at);
    std::shared_ptr<GscExpr> takingNoneExprFrom(int at); // null unless the name read alone takes none
    void tighterAfterClassList(int at, GscValue& r, int below);
    std::shared_ptr<GscExpr> emptyBeforeDeepExprFrom(int at);
    std::shared_ptr<GscExpr> listRestExprFrom(std::shared_ptr<GscExpr> x, int at);
    bool listRestGoesOn(const GscExpr& x);
    bool classListGoesOn(const GscExpr& x, int at);
    bool compiledSkipAssign();
    void skippedArgumentEnds(); // raises the reader's error where a skipped argument ends short of its ")"
    int signBehindOpenings(int start); // a sign after a sign behind groups and lists: where it fails first, or -1
    void failBehindOpenings(int start, int at); // on at's line: fails there at a list's name, else returns
    int skippedSignAt(int start, bool limited); // the same read skipping: where the sign stands, or -1
    bool compiledSignAfterSign(); // a statement failing at a sign after a sign
    struct BadNumberScan;
    bool compiledBadNumberRun(); // a statement run failing at a number that is none in its value
    int badNumberReachedAt(int at, int& lines); // the same read from at, names unlooked-up: the number's place or -1
    // an assignment's value over line ends with divisions, its names plain variables or found
    // nowhere; the divisions computed before the name found nowhere (name) is read
    bool divisionsBesideNowhere(GscExpr& x, TSymbol** entries, bool chained);
    void divisionsBefore(const GscExpr& x, TSymbol* const* entries, const GscToken& name, const TSymbol* target);
    GscSkip* laterSkipAt(int at);
    // "y =\r\n…" as compiledSkipAssign reads it at level, none of its failures before the value met
    const GscSkip* laterSkipWalked(int at, int level);
    GscSkip* skipReadingOf(int at, int level, int& deep);
    // a statement led by a name, its lists or groups over line ends, read skipping: its reading
    // from the name as a value, and how deep it stands (spannedLeadDeep)
    GscSkip* spannedLedReading(int at);
    int spannedLeadDeep(int at, int level, const GscSkip& k, int& failLines);
    GscAssign* assignFor(int at);
    GscSkip* skipFor(int at);
    // Loops whose passes run from their compiled body (GridlibLoop.cpp): a for loop's body from
    // its first symbol, a while loop's from its condition.
    GscLoop* loopFor(int at, bool isWhile);
    bool buildLoop(GscLoop& loop, int from, const char* closing);
    bool condReads(int at);
    // A do loop's passes from its compiled body, by the position of its "do".
    GscLoop* doLoopFor(int doAt);
    bool condReadsToEnd(int at); // as condReads, the text's end after it too
    // The passes of a for loop over var, or of a while loop (var null); true when a pass goes
    // on in the reader, false with the reader at the top of a pass.
    bool fastPasses(GscLoop& loop, const QString* var, const QString* folded, double endv, double stepv,
                    int& passes, int limitPasses, int top, int topLine);
    // loops in compiled bodies: fastPasses stops, the reader on it, at a statement it does not compute
    bool passesHandFlow = false;
    GscValue evalNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits);
    bool pureEval = false; // computing aside: a failure is no script error
    void scopeChanged();
    std::shared_ptr<GscUnit> unitRef;
    QString unitText; // keeps the bound text's data, so the same data means the same text
    // Units of the texts met lately (a Sub's body and the text calling it), by their data.
    struct RecentUnit {
        QString text; // held: while it is, the same data means the same text
        std::shared_ptr<GscUnit> unit;
        uint64_t generation = 0;
    };
    RecentUnit recentUnits[4];
    unsigned recentNext = 0;
    // The unit of the body a call last left, put aside on its return: the next call of the same
    // text takes it back without looking it up.
    RecentUnit leftUnit;
    std::shared_ptr<GscUnit> unitOf(const QString& t);
    uint64_t keywordStamp = 0; // 0 until a label is added: keywords read the same in every run
    uint64_t sharedLabels = 0; // the stamp last moved by a label outside a running Sub's own table
    TSymbolTable* runTable = nullptr; // the own table of the text RUN runs: its labels go with it
    uint64_t scopeEpoch = 0;

    // A built-in's parameters and its name as the built-ins are looked up by.
    struct BuiltinDecl {
        TSymbolTable params;
        QString name, upper;
    };
    QHash<QString, std::shared_ptr<BuiltinDecl>> declCache;
    std::shared_ptr<BuiltinDecl> builtinDeclOf(const TSymbol& fn);
    // Checks a built-in's arguments, computes it and leaves its value in current.
    void builtinEnter(const TSymbol& fn, BuiltinDecl& bd, TSymbolTable& argl);
    QHash<QString, std::vector<TSymbol*>> symIndex; // folded name -> entries of symbols, in order
    std::size_t indexed = 0;
    QString foldBuf;
    QSet<const TSymbol*> gridProps; // the grid property entries of CreateMember
    TSymbol symvalue;     // value of the literal symbol just read
    bool literal = false; // the current symbol is a literal whose value is in symvalue
    bool operandReady = false; // the statement resolved the first operand already
    bool returning = false;
    bool ending = false; // an end statement ran: nothing more runs in this text
    static constexpr int kNestLimit = 400;
    int nesting = 0; // statements and expressions being read, one inside another
    long long steps = 0;
    unsigned loopPasses = 0;
    int depth = 0;

    // Sub calls (GridlibSub.cpp): a Sub's header read once, its body compiled once and run
    // with the reader's effects, calls inside compiled expressions made without reading them.
    struct SubDecl {
        TSymbolTable params;
        int bodyStart = 0;
        int headerLines = 0; // line ends before the body
    };
    std::shared_ptr<const SubDecl> subDeclOf(const TSymbol& fn, bool read = true);
    // Checks and takes the arguments, runs the body and leaves the call's value in current.
    void subEnter(const TSymbol& fn, TSymbolTable& params, int bodyStart, TSymbolTable& argl, bool ownCtx = false,
                  int headerLines = -1);
    bool runSubBody(const TSymbol& fn, TSymbolTable& params, int bodyStart, int headerLines = -1);
    struct SubRun;
    friend struct SubRun;
    // the compiled body running the insert being read: its block, row by row, compiled where it can
    struct InsertBlock;
    InsertBlock* insertBlock = nullptr;
    bool insertBlockSkipped();
    bool insertBlockRun();
    struct SubBuild; // reads a body into the statements SubRun runs (GridlibSubBuild.cpp)
    friend struct SubBuild;
    GscValue callNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits);
    // unboundOk: a name found nowhere is bound to unboundEntry, said to be undefined where it is
    // read, unless the expression reads a file in the caller's scope (readsFileHere)
    bool bindCalls(GscExpr& x, TSymbol** entries, bool unboundOk = false);
    // INPORT is called: the file may declare anything here, the reader looks names up as it comes to them
    static bool readsFileHere(const GscExpr& x);
    void leaveValue(const GscExpr& x, int node, TSymbol* const* entries, GscValue&& v);
    std::vector<std::unique_ptr<TSymbolTable>> tablePool; // frames and argument lists, innermost last
    std::size_t tablesUsed = 0;
    // A table of the pool taken while a call runs: innermost last, kept for the next call.
    struct PoolTake {
        TGridCalc& c;
        std::size_t at;
        explicit PoolTake(TGridCalc& cc) : c(cc), at(cc.tablesUsed)
        {
            if (c.tablePool.size() <= at)
                c.tablePool.push_back(std::make_unique<TSymbolTable>());
            ++c.tablesUsed;
        }
        ~PoolTake() { c.tablesUsed = at; }
        TSymbolTable& table() const { return *c.tablePool[at]; }
    };
    int exprBase = 0;   // nesting where the expression being computed was started
    int depthShift = 0; // the leading call of a statement is read one expression less deep
    bool callsRead = false; // a call ran since the script's own context was last taken
    bool leadShift = false; // the expression being computed is a statement's: its leading call is shallower
    const void* deepLastArg = nullptr; // the call whose last argument goes past the nesting limit
    bool endClears = false; // the symbol after the expression clears its last operand (a range)
    bool lazyEnd = false;   // the symbol after the expression is not read, only its line ends counted
    int lazyLines = 0;

    // The script's own level run as a compiled body (GridlibSub.cpp), each statement under
    // linePrefix (null: the prefix is left as it is); reading: the reader holds a statement of
    // it already, the text's first line being firstLine.
    void runTopLevel(const QString* linePrefix, int firstLine, bool reading);

    // Loops inside compiled Sub bodies (GridlibSub.cpp): the reader's own loop runs, and each
    // pass's body runs from its compiled statements.
    struct LoopPass {
        int at = -1;                   // the loop's first symbol
        int bodyAt = -1, bodyLine = 0; // the body's first symbol, where every pass starts
        enum Left {
            AtClose, // the reader holds the loop's closing word
            Ran,     // a statement ran and the reader goes on after it
            NotRun,  // the reader holds a statement it is to run
        };
        virtual Left pass() = 0;
        virtual ~LoopPass() = default;
    };
    LoopPass* pendingLoop = nullptr; // set for the loop statement about to be read
    LoopPass* takeLoop();            // the compiled body of the loop whose first symbol is held
    bool atPassBody(const LoopPass* b) const; // on the body's first statement, nothing standing
    // The same for a loop read outside a compiled body, from its first symbol on the line given;
    // null when its body has nothing compiled for the passes to run.
    std::unique_ptr<LoopPass> compiledLoop(int at, int atLine);

    // Calls of Subs without parameters, written as their bare names (GridlibCall.cpp).
    TSymbol* bindBare(GscExpr& x, std::size_t name);
    // a built-in taking parameters named bare with no "(" after it, which reading it stops at
    bool bareWithoutList(const GscExpr& x, std::size_t name, const TSymbol& e);
    [[noreturn, gnu::noinline]] void noListAfter(int nameEnd, const TSymbol& fn);
    // the symbol after a bare name, line ends aside, starts with "(": a Sub found there late reads it
    bool listAfterBare(const GscExpr& x, std::size_t name);
    bool bareFailsWhereRead(const GscExpr& x, std::size_t name);
    bool namedBareWithoutList(GscExpr& x, std::size_t name);
    // names the reader reads after a file read in the caller's scope: one found nowhere yet is
    // looked up where it is read; unread: names the reader never reaches (failing before them),
    // bound to unboundEntry when found nowhere
    bool bindNamesAfterFile(GscExpr& x, TSymbol** entries, const std::vector<int>* unread = nullptr);
    // a plain value's names, those found nowhere bound to unboundEntry; false: none such
    bool bindFoundNowhere(GscExpr& x, TSymbol** entries);
    // a list of sheets' chain among a call's arguments, its names found nowhere bound so; false: none such
    bool bindNowhereInList(GscExpr& x, TSymbol** entries);
    bool propsThenNowhere(GscExpr& x, TSymbol** entries); // a value reading properties, a name found nowhere
    bool propsLedNowhere(GscExpr& x, TSymbol** entries); // the same led by a property
    // The header of the Sub a call found, kept with the call; null while it has not been read.
    const SubDecl* calledSub(GscCall& cl, const TSymbol& e);
    // A table above the own one (the frame or the caller's) holds an entry of this name.
    bool heldAbove(const QString& name) const;
    // The reader's end of a name it read as a call or an element: its properties, and the value held.
    GscValue finishName(TSymbol* fe);
    GscValue callEntry(const GscExpr& x, const GscCall& cl, TSymbol* fe, TSymbol* const* entries,
                       const GscValue* lits);
    // Built-ins called from compiled expressions (GridlibCall.cpp): the call is the whole
    // expression, standing first on its line.
    bool wholeStatement(const GscExpr& x, std::size_t call) const;
    // Statements assigning to a call (GridlibCall.cpp): the statement's call is x's call lead.
    bool compiledCallTarget(const std::shared_ptr<GscExpr>& x, std::size_t lead);

    // Member chains and indexed names in compiled expressions (GridlibMemberCode.cpp).
    std::shared_ptr<GscExpr> memberExprAt(int at);
    std::shared_ptr<GscExpr> spanChainAt(int at); // the same continued on later lines, where it reads none
    std::shared_ptr<GscExpr> targetChainAt(int at);
    std::vector<QString> propNamesIn(const GscExpr& x); // x's names that are a grid's properties now
    std::shared_ptr<GscExpr> propExprAt(int at, const GscExpr& plain); // plain's grid properties as chains
    std::shared_ptr<GscExpr> spanPropExprAt(int at, const GscExpr& plain); // the same over line ends
    std::shared_ptr<GscExpr> spanPropBareExprAt(int at, const GscExpr& plain); // the same with Subs called bare
    std::shared_ptr<GscExpr> propCallExprAt(int at, const GscExpr& x); // the same where x makes calls
    std::shared_ptr<GscExpr> listChainExprAt(int at, const GscExpr& x); // a list of sheets' list as a chain
    std::shared_ptr<GscExpr> propTargetAt(int at); // a grid's property assigned to, as a chain
    bool propsAmongVariables(const GscExpr& x); // every name of x a variable, a grid's property among them
    bool propsBesideBare(const GscExpr& x); // the same, Subs called by their bare names beside them
    bool compiledMemberStatement(); // a statement whose first operand is a chain
    bool compiledDotNumberChain(); // "g.CELLS(1, 2).5": a number read for a member's dot
    bool compiledOpenList(); // "g.CELLS(1, 2" ending its line: no ")" found for it
    [[gnu::noinline]] bool openListCall(GscOpenList& o); // its last argument a call, made before the failure
    bool dotNumberMember(const std::shared_ptr<GscExpr>& x, int at, int lines, bool assigned); // its cell's member after the number
    [[gnu::noinline]] bool dotNumberAssign(const std::shared_ptr<GscExpr>& x, int at, int lines); // that member assigned to
    bool bindListNames(GscExpr& x, TSymbol** entries); // the chain's names, those found nowhere too
    bool bindTargetNames(GscExpr& x, TSymbol** entries); // an assigned chain's list: names found nowhere too
    bool compiledForms(); // the compiled forms a statement not read skipping tries first
    bool compiledLoneName(); // a variable alone as a statement ("return SELF")
    bool compiledDotNoMember(); // "x = g." ending the text, "SELF.\r\n5": no name read after the dot
    [[gnu::noinline]] bool compiledNotMemberValue(); // "y = g.not (x)": the grid assigned, the rest a statement
    [[gnu::noinline]] bool compiledDeepMemberList(); // "x = SELF.CELLS(1, ((((…": a group past the limit
    [[gnu::noinline]] bool compiledHashHeld(); // "x = # 'a'": the value held, "#" passing over a symbol
    [[noreturn]] void failAtHash(const GscHashHeld& h); // its number, one that is none, read
    bool compiledNameLedValue(); // variables and operators led by a name ("ICOL * 10 + IROW")
    bool compiledCallAsTarget(); // a built-in or a Sub taking parameters assigned to ("LEN = n")
    bool gridProperty(const TSymbol* e) const; // a grid's property, read by its name alone
    bool compiledChainAssign();     // a chain's member or element assigned to
    [[gnu::noinline]] bool assignChainMember(GscExpr& x); // its target read, then "=" and the value
    bool targetComputedToNesting(GscExpr& t); // its lists computed up to one opening past the limit
    bool bindChains(GscExpr& x, int before = -1); // before: only the chains led from ahead of it
    const BuiltinDecl& linkDecl(const GscLink& lk, const TSymbol& fn); // kept with the link
    GscValue memberNode(const GscExpr& x, const GscChain& ch, TSymbol* const* entries, const GscValue* lits);
    // What the reader holds after the operand node, a chain's value included.
    void holdValue(const GscExpr& x, int node, TSymbol* const* entries, GscValue&& v);
    void lastNameRead(const GscExpr& x, TSymbol* const* entries); // resolved as the last name read leaves it
    int memberBase = 0; // the reader's nesting where the expression being computed stands
    const GscExpr* memberLead = nullptr; // a member statement's: its leading chain stands a level above the rest
    // a member statement's argument opening past the nesting limit: the reader fails reaching it
    const GscExpr* deepArgOf = nullptr;
    int deepArgNode = -1, deepArgAt = -1;
    // Chains in expressions with calls (GridlibCall.cpp): a chain stands where a call would.
    bool chainsInCalls = false;

    // -- a compiled call's reader kept on the caller's text until the body hands over (GridlibSub.cpp)
    // The innermost call whose body runs compiled without the reader (null once the reader is on
    // it): the reader's text, symbol and prefix are still the caller's, put aside only once
    // something is to read the body's text.
    struct HeldReader {
        HeldReader() {} // the caller's strings are made only once set
        const QString* bodyText = nullptr;
        HeldReader* outer = nullptr;
        bool set = false;
        alignas(QString) unsigned char caller[3][sizeof(QString)]; // text, symbol, prefix, once set
    };
    HeldReader* heldReader = nullptr;
    void setHeldReader();
    // The first entries of the running call's frame, found without indexing the table (entries
    // are only added to a frame while its call runs).
    struct FrameSlots {
        const TSymbolTable* frame = nullptr;
        std::size_t count = 0;
        TSymbol* at[6];
    };
    FrameSlots* frameSlots = nullptr;
    // the reader on the body's text before anything reads it
    void readerOnBody()
    {
        if (heldReader)
            setHeldReader();
    }

    // Ranges in compiled expressions (GridlibVm.cpp): "$[…]" read as the reader reads it.
    GscValue rangeNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits);
    GscExpr* compiledExprWithRanges(int at); // compiledExprAt, ranges kept (never for loop passes)
    GscExpr* spanExprAt(int at); // a value continued on later lines, where compiledExprAt reads none
    GscExpr* commentHeldExprAt(int at); // an assignment's value whose and keeps a comment's entry
    bool compiledCommentLastBare(); // "s = w & // c": a Sub called bare before the comment
    QString readAssignTarget(TSymbol* target); // an assignment's target read first, as a name is read
    void storeAssigned(TSymbol* target, const QString& name); // the value left into it, or declared by name
    bool leadingRange(); // a member's value led by a range, computed where the reader stands after "="
    // A statement led by a range (GridlibMemberCode.cpp): the range the reader read as its first
    // symbol stands in the compiled expression from where "$[" began.
    bool compiledRangeFirst();
    bool rangeBeforeRange();
    int rangeFrom = -1;                  // where the last range read began
    const struct GscRange* rangeGiven = nullptr; // the range the reader read already: rangeNode takes it
    std::vector<GscValue> formulaLits;       // a compiled cell formula's literals as it runs
    // The cold ends of computing a node, kept out of evalNode's own frame.
    [[noreturn, gnu::noinline]] void divideByZero(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& R);
    [[gnu::noinline]] void readExprEnd(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& r);
    void readSymbolAfter(const GscExpr& x, int node, TSymbol* const* entries, const GscValue& r);
    // A name a compiled body found nowhere as it bound the expression, or a built-in named bare
    // that reading stops at: its entry until it is read, where it is looked up again, or the
    // reader's error raised.
    static TSymbol unboundEntry;
    [[gnu::noinline]] void unboundName(const GscExpr& x, int ref, TSymbol* const* entries);
    [[gnu::noinline]] TSymbol* lateEntry(const QString& name, const QString& folded);
    [[noreturn, gnu::noinline]] void undefinedName(const QString& name);

    // A chain reaching a Sub, a formula or an item's script (GridlibMemberCode.cpp): the
    // expression around it goes on as it stood.
    struct OwnReading;
    const GscExpr* targetChain = nullptr; // the assignment's target last read: no Sub heads it here

    // INPORT as the first operand of a statement read by the reader (GridlibCall.cpp): a file
    // that returns or ends leaves the rest of the statement to be read skipping.
    bool inportFirst = false;               // such a call may be bound
    const GscCall* inportLead = nullptr;    // the first not reached yet of those bound in the statement being computed
    bool leadsExpression(const GscExpr& x, std::size_t call) const;
    // INPORT reached through operators
    bool holdsCall(const GscExpr& x, int node, std::size_t call) const;
    void readRestSkipping(int callEnd, bool rightSide = false);
    // x computed with such calls; false: a file returned or ended, the rest read skipping
    bool evalInportLed(const GscExpr& x, TSymbol* const* entries, GscValue& v, bool assigned = false);
    bool deepListLeft(int listAt) const;

    // A statement led by a chain among calls (GridlibMemberCode.cpp): the chain read where the
    // statement stands, the rest as its expression; out of line, off the calls' own path.
    [[gnu::noinline]] bool compiledChainLedCalls(const std::shared_ptr<GscExpr>& x, const GscChain& lead);

    // Item variables alone among an expression's names (GridlibVm.cpp): bound only where the
    // value is computed and held as the reader holds it.
    bool bareItems = false;
    bool bindNamesWithItems(GscExpr& x, TSymbol** entries);

    // A name taking no arguments with lists after it (GridlibCall.cpp): false when the expression
    // ends at the "(", true when the value's class member read them and the symbol after them.
    [[gnu::noinline]] bool emptyListNode(const GscExpr& x, int node, TSymbol* const* entries, const GscValue* lits,
                                         GscValue& r);
    // A Sub taking no arguments called with "()" as an argument (GridlibCall.cpp): the call's
    // ")" missing, or the value's class member reads the "()".
    [[gnu::noinline]] GscValue emptyArgNode(const GscExpr& x, int node, TSymbol* const* entries,
                                            const GscValue* lits);
    // The call whose ")" the reader finds missing once the argument ending with such a Sub's
    // value is computed (its "(" stands where the ")" should): set by emptyArgNode.
    const GscCall* emptyArgOpen = nullptr;
    // A call's value followed by a list (GridlibCall.cpp): the value's class member reads it.
    [[gnu::noinline]] GscValue indexedCallNode(const GscExpr& x, int node, TSymbol* const* entries,
                                               const GscValue* lits);
    void classList(const QString& called);
    GscValue classListRead(const QString& called, int at);
};

// A script number as an int, cut into [lo, hi] (and 0 for not-a-number).
inline int calcClampInt(double v, double lo = -2147483648.0, double hi = 2147483647.0)
{
    if (!(v == v))
        return 0;
    const double t = v < lo ? lo : (v > hi ? hi : v);
    return int(t < 0 ? -static_cast<long long>(-t) : static_cast<long long>(t));
}

// The platform's general float text (15 significant digits), as scripts print a double.
QString calcFloatToStr(double v);
// The error a script run reports for an exception that is not the script's own.
QString calcExceptionText(const std::exception& e);

// Loads a sheet file for the insert statement; the caller owns the result (null: not loaded).
// Set by the unit that reads sheet files; while unset, insert takes sheets only.
extern TCalcGrid* (*TGridCalcLoadSheet)(const QString& path);

// Where a table ends, cheaper to take than its size and moved by every entry added: the
// address just past its last entry, 0 when it is empty.
inline std::size_t calcTableMark(const TSymbolTable* t)
{
    return t && !t->empty() ? reinterpret_cast<std::size_t>(&t->back()) + 1 : 0;
}

// The script's own context taken in place, as ownContext takes it: inline where calls are made.
inline void calcOwnContext(TGridCalc& c)
{
    TSymbol& x = c.context;
    x.type = symGrid;
    x.value = 0;
    x.left = x.top = x.right = x.bottom = 0;
    x.name.clear();
    x.text.clear();
    x.decl.clear();
    x.owner = &c;
    x.object = c.grid;
    x.grid = c.grid;
    x.index = -1;
}
