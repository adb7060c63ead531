// Member chains and indexed names inside compiled expressions: "g.CELL(i, 1)",
// "SHEETS(2).CELLS(1, 1).TEXT", "s(i)", read as the reader reads them, with their arguments
// computed from the compiled tree.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

#include "vorn150/Vorndefp.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

// line ends in a member's list before anything but literals (GridlibParse.cpp)
int gscChainListLines(GscUnit& u, int nameEnd, int until);

namespace {

// Members computed from a chain. Those reading files or running the sheet's formulas (CALC runs
// them on this calculator and puts its reading state back) are called as the reader calls them,
// with the compiled state put back around the call.
bool gridMemberKept(const QString& up)
{
    static const QSet<QString> s = {
        "COLSTRINGS", "ROWSTRINGS", "CELLS", "CELL", "SELECTION", "ISEMPTY", "SORT", "CLEAR", "CLEARFORMULA",
        "COPY", "SETSIZE", "COLCLEAR", "ROWCLEAR", "ROWINS", "ROWDEL", "COLINS", "COLDEL", "ROWADD", "COLADD",
        "COLSET", "ROWSET", "ROWMOVE", "COLMOVE", "COLSAME", "ROWSAME", "ROWFIND", "GRIDSUM", "SUM", "COLSUM",
        "ROWSUM", "CSUM", "CODESUM", "FIND", "FINDNEXT", "COUNTOF", "INDEXOF", "AUTOFIT",
        "LOADFILE", "SAVEFILE", "LOADDATA", "CALC", "SETDEFAULT", "FILESUM",
    };
    return s.contains(up);
}

bool stringsMemberKept(const QString& up)
{
    static const QSet<QString> s = {"STRINGS", "INDEXOF", "COUNTOF", "SUM", "CLEAR"};
    return s.contains(up);
}

bool sheetsMemberKept(const QString& up)
{
    static const QSet<QString> s = {"COUNT", "ACTIVEINDEX", "ADD",   "INDEXOF", "DELETE", "INSERT", "MOVE",
                                    "CLEAR", "SHEET",       "OPEN",  "SAVE",    "ADDFILE"};
    return s.contains(up);
}

// The last name read (a variable or a chain) in the subtree of node i; -1: none.
int lastNameIn(const GscExpr& x, int i)
{
    const GscNode& n = x.nodes[std::size_t(i)];
    if (n.op == GscNode::Var || n.op == GscNode::Member || n.op == GscNode::Call)
        return i; // a chain's or a call's arguments are read before it ends
    int r = -1;
    if (n.a >= 0)
        r = std::max(r, lastNameIn(x, n.a));
    if (n.b >= 0)
        r = std::max(r, lastNameIn(x, n.b));
    return r;
}

// The member "not" ending a statement's leading chain on a grid: the word's entry, read as a
// member it leaves the grid as the value (its name the member's), the entry the name found.
bool notLink(const GscChain& ch, std::size_t k, TSymbolType kind, const TSymbol& e)
{
    const GscLink& lk = ch.links[k];
    return e.type == symOperator && kind == symGrid && k > 0 && k + 1 == ch.links.size() && !lk.args
        && lk.name.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0;
}

// A value that is one chain ending in a member "not" with the line ending after it,
// "a = g.not": the reader takes the word's entry and leaves the grid as the value.
bool notAlone(const GscExpr& x, const GscChain& ch, const QString& text)
{
    if (x.chains.size() != 1 || x.spanLines != 0 || x.dotLines != 0 || x.root < 0
        || x.nodes[std::size_t(x.root)].op != GscNode::Member || &x.chains[0] != &ch)
        return false;
    for (int i = ch.end; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}

} // namespace

std::shared_ptr<GscExpr> TGridCalc::memberExprAt(int at)
{
    if (at < 0 || at > text.size())
        return nullptr;
    GscUnit& u = unit();
    std::shared_ptr<GscExpr>& slot = u.memberExprs[at];
    if (!slot || slot->keywords != keywordStamp) {
        // read anew into a tree of its own: one being computed stays as it was
        auto x = std::make_shared<GscExpr>();
        if (!gscParseMemberExpr(u, at, &TGridCalc::keywordOf, this, *x))
            x->ok = false;
        x->keywords = keywordStamp;
        slot = std::move(x);
    }
    return slot->ok ? slot : nullptr;
}

// "x = 1 / 0 +\r\nSELF.ROWCOUNT": divisions before the last line end, each failing on the line
// the reader computes it on (divBack), every chain on the last line with no line end after its
// dot: what fails before the chains fails where the reader stands then
bool gscDivisionsBeforeChains(GscUnit& u, int at, GscKeywordOf keywordOf, void* calc, GscExpr& x)
{
    static const std::vector<QString> noNames;
    if (!gscParseSpanPropDivExpr(u, at, keywordOf, calc, noNames, x) || x.dotLines != 0
        || std::none_of(x.divBack.begin(), x.divBack.end(), [](int back) { return back > 0; })
        || std::any_of(x.chains.begin(), x.chains.end(),
                       [](const GscChain& ch) { return ch.linesAfter != 0 || ch.dotLines != 0; }))
        return x.ok = false;
    return true;
}

std::shared_ptr<GscExpr> TGridCalc::spanChainAt(int at)
{
    // where the plain reading reads no chain: one read after a line end the value goes on over
    if (lazyEnd || memberExprAt(at))
        return nullptr;
    std::shared_ptr<GscExpr>& slot = unit().memberExprs[at];
    if (!slot->spanned) {
        auto x = std::make_shared<GscExpr>();
        if (!gscParseSpanMemberExpr(unit(), at, &TGridCalc::keywordOf, this, *x)
            && !gscParseSpanChainsExpr(unit(), at, &TGridCalc::keywordOf, this, *x))
            gscDivisionsBeforeChains(unit(), at, &TGridCalc::keywordOf, this, *x);
        slot->spanned = std::move(x);
    }
    return slot->spanned->ok ? slot->spanned : nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::targetChainAt(int at)
{
    if (at < 0 || at > text.size())
        return nullptr;
    GscUnit& u = unit();
    std::shared_ptr<GscExpr>& slot = u.targetChains[at];
    if (!slot || slot->keywords != keywordStamp) {
        auto x = std::make_shared<GscExpr>();
        if (!gscParseTargetChain(u, at, &TGridCalc::keywordOf, this, *x))
            x->ok = false;
        x->keywords = keywordStamp;
        slot = std::move(x);
    }
    targetChain = slot.get();
    return slot->ok ? slot : nullptr;
}

bool TGridCalc::gridProperty(const TSymbol* e) const
{
    return e && e->type == symVariable && e->valtype != symItem && gridProps.contains(e);
}

void GscUnit::PropExpr::refresh(GscUnit& unit, int pos, GscKeywordOf keywordOf, void* calc, uint64_t stamp,
                                std::vector<QString>&& props, Parse parse, int end, int lines)
{
    if (x && x->keywords == stamp && names == props)
        return;
    auto p = std::make_shared<GscExpr>();
    if (!parse(unit, pos, keywordOf, calc, props, *p) || p->endPos != end || (lines >= 0 && p->spanLines != lines))
        p->ok = false;
    p->keywords = stamp;
    names = std::move(props);
    x = std::move(p);
}

std::vector<QString> TGridCalc::propNamesIn(const GscExpr& x)
{
    // the names that are a grid's properties as the scope stands now, each once, folded
    std::vector<QString> props;
    for (const GscName& nm : x.names) {
        const TSymbol* e = getvarFolded(nm.name, nm.folded, -1);
        if (gridProperty(e) && std::find(props.begin(), props.end(), nm.folded) == props.end())
            props.push_back(nm.folded);
    }
    return props;
}

std::shared_ptr<GscExpr> TGridCalc::propExprAt(int at, const GscExpr& plain)
{
    // A grid's property read by its name alone, "ROWCOUNT + 1", "g.NAME & ROWCOUNT", is read as
    // the chain of that name: the names that are properties as the scope stands now, each read
    // so where it stands
    if (plain.names.empty() || !plain.calls.empty() || !plain.bare.empty() || !plain.ranges.empty())
        return nullptr;
    GscUnit& u = unit();
    if (const auto it = u.propExprs.find(at);
        it != u.propExprs.end() && it->second.x && it->second.x->keywords == keywordStamp && seenHere(it->second.seen))
        return it->second.x->ok ? it->second.x : nullptr;
    std::vector<QString> props = propNamesIn(plain);
    if (props.empty())
        return nullptr;
    GscUnit::PropExpr& slot = u.propExprs[at];
    slot.refresh(u, at, &TGridCalc::keywordOf, this, keywordStamp, std::move(props), gscParsePropExpr, plain.endPos);
    remember(slot.seen, nullptr);
    return slot.x->ok ? slot.x : nullptr;
}

namespace {
// a value over line ends read with names alone (plain) whose names may be read as chains: one
// that calls, holds ranges or chains already is not
bool namesOverLines(const GscExpr& plain, int at)
{
    return !plain.names.empty() && plain.spanLines != 0 && plain.calls.empty() && plain.ranges.empty()
           && plain.chains.empty() && at >= 0;
}
} // namespace

std::shared_ptr<GscExpr> TGridCalc::spanPropExprAt(int at, const GscExpr& plain)
{
    // as propExprAt, the value going on over line ends (plain: its reading with the names alone)
    if (!namesOverLines(plain, at))
        return nullptr;
    std::vector<QString> props = propNamesIn(plain);
    if (props.empty())
        return nullptr;
    // kept apart from the reading on its line by a key of its own; divisions before its line ends
    // read as the plain reading reads them
    GscUnit::PropExpr& slot = unit().propExprs[-1 - at];
    slot.refresh(unit(), at, &TGridCalc::keywordOf, this, keywordStamp, std::move(props),
                 plain.divBack.empty() ? gscParseSpanPropExpr : gscParseSpanPropDivExpr, plain.endPos, plain.spanLines);
    return slot.x->ok ? slot.x : nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::spanPropBareExprAt(int at, const GscExpr& plain)
{
    // as spanPropExprAt, its other names variables or Subs called by their bare names
    if (!namesOverLines(plain, at))
        return nullptr;
    std::vector<QString> props = propNamesIn(plain);
    if (props.empty())
        return nullptr;
    GscUnit::PropExpr& slot = unit().propBareExprs[at];
    slot.refresh(unit(), at, &TGridCalc::keywordOf, this, keywordStamp, std::move(props), gscParseSpanPropBareExpr,
                 plain.endPos, plain.spanLines);
    return slot.x->ok ? slot.x : nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::propCallExprAt(int at, const GscExpr& x)
{
    // "ROWCOUNT & SELF.CELL(1, f(2))": the properties among the names read as chains, as
    // propExprAt reads them, the calls and chains beside them as ever
    if (x.names.empty() || x.calls.empty() || !x.ranges.empty())
        return nullptr;
    std::vector<QString> props = propNamesIn(x);
    if (props.empty())
        return nullptr;
    GscUnit::PropExpr& slot = unit().propCallExprs[at];
    slot.refresh(unit(), at, &TGridCalc::keywordOf, this, keywordStamp, std::move(props), gscParseCallPropExpr,
                 x.endPos);
    return slot.x->ok ? slot.x : nullptr;
}

std::shared_ptr<GscExpr> TGridCalc::propTargetAt(int at)
{
    // "ROWCOUNT = v": the property assigned to, read first as the chain of its name
    if (at < 0 || at >= text.size())
        return nullptr;
    GscUnit& u = unit();
    const auto it = u.propTargets.find(at);
    if (it != u.propTargets.end() && it->second.x && it->second.x->keywords == keywordStamp && seenHere(it->second.seen)) {
        targetChain = it->second.x.get();
        return it->second.x->ok ? it->second.x : nullptr;
    }
    const GscToken& t = u.tokenAt(at);
    if (t.kind != GscToken::Name)
        return nullptr;
    const TSymbol* e = getvarFolded(t.sym, t.folded, -1);
    if (!gridProperty(e))
        return nullptr;
    GscUnit::PropExpr& slot = u.propTargets[at];
    if (!slot.x || slot.x->keywords != keywordStamp || slot.names.size() != 1 || slot.names[0] != t.folded) {
        auto x = std::make_shared<GscExpr>();
        slot.names.assign(1, t.folded);
        if (!gscParseTargetChain(unit(), at, &TGridCalc::keywordOf, this, *x, &slot.names))
            x->ok = false;
        x->keywords = keywordStamp;
        slot.x = std::move(x);
    }
    remember(slot.seen, nullptr);
    targetChain = slot.x.get();
    return slot.x->ok ? slot.x : nullptr;
}

bool TGridCalc::bindChains(GscExpr& x, int before)
{
    // Every member is found beforehand in the table its value will have, so that each list in
    // the text is known to be read as the reader reads it: a member's own, an index, or the
    // class member of a list of sheets. Anything else is left to the reader.
    TGridCalc* main = this;
    while (main->parent)
        main = main->parent;
    // A Sub heading a chain: its header read as the reader reads it, its list its own, and
    // every member after it read as the reader reads it on whatever kind of value it returns.
    auto subHeadFits = [&](const GscChain& ch, const TSymbol& fn) {
        std::shared_ptr<const SubDecl> d = subDeclOf(fn, false);
        if (!d && !(LOGLEVEL & DM_CALC)) {
            const QString told = errtext;
            try {
                d = subDeclOf(fn);
            } catch (const TScriptError&) {
                errtext = told; // refused: the reader tells it where the call stands
            }
        }
        if (!d || (ch.links[0].args && d->params.size() <= 1))
            return false;
        TGridCalc* const tables[] = {this, main->stringsmembers, main->cellmembers, main->sheetsmembers,
                                     main->itemmembers};
        constexpr unsigned anyTable = 0x1f;
        // the tables a value of the kind has its members in; a kind not known, any of them
        auto tablesOf = [](TSymbolType kind) -> unsigned {
            if (kind == symString || issymnumbar(kind))
                return 0; // no members: the reader's error there
            return kind == symGrid ? 1u : kind == symStrings ? 2u : kind == symCellInfo ? 4u : kind == symSheets ? 8u
                 : kind == symItem ? 16u : anyTable;
        };
        unsigned reach = anyTable; // the Sub's value may be of any kind
        for (std::size_t k = 1; k < ch.links.size() && reach; ++k) {
            const GscLink& lk = ch.links[k];
            if (lk.classList)
                return false;
            if (heldAbove(lk.name)) {
                // a frame's entry hides the member: read as that variable, whatever it holds
                const TSymbol* v = getvarFolded(lk.name, lk.folded, -1);
                if (!v || v->type != symVariable || gridProps.contains(v) || v->valtype == symItem)
                    return false;
            }
            unsigned next = 0;
            for (std::size_t t = 0; t < std::size(tables); ++t) {
                TGridCalc* const table = tables[t];
                if (!table || !(reach & (1u << t)))
                    continue;
                const TSymbol* e = table == this ? getvarFolded(lk.name, lk.folded, -1) : table->getvar(lk.name, -1);
                if (!e)
                    continue; // not a member there: the reader's error either way
                if (table == main->itemmembers)
                    return false; // an item's members are read through its host
                if (e->type == symFunction) {
                    if (!e->text.isEmpty())
                        return false;
                    const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
                    const QString& up = bd->upper;
                    const bool kept = table == this ? gridMemberKept(up)
                                    : table == main->stringsmembers ? stringsMemberKept(up)
                                    : table == main->sheetsmembers ? sheetsMemberKept(up)
                                                                   : false;
                    if (!kept || (lk.args && bd->params.size() <= 1))
                        return false;
                    next |= tablesOf(bd->params[0].type);
                } else if (e->type == symVariable) {
                    if (e->valtype == symItem || (lk.args && lk.argNodes.empty()))
                        return false;
                    // only a grid's property keeps its kind whatever the Sub does
                    next |= table == this && gridProps.contains(e) && !lk.args ? tablesOf(e->valtype) : anyTable;
                } else {
                    return false;
                }
            }
            reach = next;
        }
        return true;
    };
    // a call followed by a member: the expression is not read as calls
    // (a chain led from past before is never read: the reader fails ahead of it)
    auto unread = [before](const GscChain& ch) { return before >= 0 && ch.links[0].nameEnd > before; };
    bool callsLeft = false;
    for (const GscChain& ch : x.chains)
        callsLeft = callsLeft || (!unread(ch) && ch.links.size() > 1 && ch.links[0].args);
    // whether a chain is read as the reader reads it, its first name's entry in head
    // the assignment's target ending in the word's entry, "SELF.not = 3": the entry refuses the
    // value as the reader's assignment does, once the value is read
    auto notTarget = [&](const GscExpr& t, const GscChain& ch) { return targetChain == &t && &t.chains.back() == &ch; };
    auto fits = [&](const GscChain& ch, TSymbol*& head) {
        TSymbolType kind = 0;
        for (std::size_t k = 0; k < ch.links.size(); ++k) {
            const GscLink& lk = ch.links[k];
            TSymbol* e = nullptr;
            if (lk.classList) {
                // only a line of a sheet's cells has a class member taking a list
                TGridCalc* const table = main->stringsmembers;
                if (kind != symStrings || !table)
                    return false;
                e = table->getvar(table->classname, -1);
                if (!e || e->type != symFunction || !e->text.isEmpty())
                    return false;
                const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
                if (!stringsMemberKept(bd->upper) || bd->params.size() <= 1)
                    return false;
                kind = bd->params[0].type;
                continue;
            }
            if (k == 0) {
                e = head = getvarFolded(lk.name, lk.folded, -1);
                // its member on a later line: the first name is read on its own line, a
                // variable's value, a Sub called or a name missing
                if (ch.dotLines && !(e && e->type == symVariable && e->valtype != symItem)
                    && !(!e || (e->type == symFunction && !e->text.isEmpty())))
                    return false;
            } else {
                TGridCalc* table = nullptr;
                if (kind == symGrid) {
                    // a page's table holds the same members; a frame's entry hides one here: a
                    // variable is read as the reader finds it, as that variable
                    if (heldAbove(lk.name)) {
                        const TSymbol* v = getvarFolded(lk.name, lk.folded, -1);
                        if (!v || v->type != symVariable || gridProps.contains(v))
                            return false;
                    }
                    table = this;
                } else if (kind == symStrings) {
                    table = main->stringsmembers;
                } else if (kind == symCellInfo) {
                    table = main->cellmembers;
                } else if (kind == symSheets) {
                    table = main->sheetsmembers;
                } else if (kind == symItem && k == 1) {
                    table = main->itemmembers; // read through the item host
                } else if (kind == symString || issymnumbar(kind)) {
                    return true; // a text or a number has no members: reading stops there with the reader's error
                }
                if (!table)
                    return false;
                e = table == this ? getvarFolded(lk.name, lk.folded, -1) : table->getvar(lk.name, -1);
            }
            if (!e)
                return true; // reading stops there with the reader's error, or a target declared
            if (e->type == symFunction) {
                if (!e->text.isEmpty()) {
                    // its value's kind is known only once it returns; as a target, a last
                    // member missing from the script's own table is met as the reader meets it
                    return k == 0 && subHeadFits(ch, *e);
                }
                const std::shared_ptr<BuiltinDecl> bd = builtinDeclOf(*e);
                const QString& up = bd->upper;
                // a built-in's call of its own, where the calls' reading of the expression gives
                // up on a call followed by a member; a file read in the caller's scope may
                // return or end, and the reader skips what is left of the statement
                const bool alone = k == 0 && ch.links.size() == 1;
                if (alone && up != QLatin1String("SHEETS") && !(callsLeft && lk.args && up != QLatin1String("INPORT")))
                    return false;
                const bool kept = alone ? true
                                : k == 0 ? (up == QLatin1String("SHEETS") || gridMemberKept(up))
                                : kind == symGrid ? gridMemberKept(up)
                                : kind == symStrings ? stringsMemberKept(up)
                                : kind == symSheets ? sheetsMemberKept(up)
                                                     : false;
                if (!kept)
                    return false;
                const bool takes = bd->params.size() > 1;
                if (lk.args && !takes) {
                    // the list goes to the class member of the value: a list of sheets' SHEET
                    if (bd->params[0].type != symSheets)
                        return false;
                    kind = symGrid;
                    continue;
                }
                kind = bd->params[0].type;
            } else if (e->type == symVariable) {
                if ((e->valtype == symItem && k > 0) || (lk.args && lk.argNodes.empty()))
                    return false;
                kind = e->valtype;
            } else if (!((x.notLed || notAlone(x, ch, text) || notTarget(x, ch)) && notLink(ch, k, kind, *e))) {
                return false;
            }
        }
        return true;
    };
    // A class member's list is read only on a line of a sheet's cells: with no sheet behind the
    // grid the line has no class and the reader's chain ends before the list. Taken only where
    // the sheet is known before the chain is computed: the calculator's own, or a variable's.
    auto classListOnSheet = [&](const GscChain& ch) {
        std::size_t j = 0;
        while (j < ch.links.size() && !ch.links[j].classList)
            ++j;
        if (j == ch.links.size())
            return true;
        if (j == 1)
            return grid != nullptr;
        const GscLink& h = ch.links[0];
        const TSymbol* e = j == 2 && !h.args ? getvarFolded(h.name, h.folded, -1) : nullptr;
        if (!e || e->type != symVariable)
            return false;
        return gridProps.contains(e) ? grid != nullptr : e->valtype == symGrid && e->object != nullptr;
    };
    for (const GscChain& ch : x.chains) {
        if (unread(ch))
            continue;
        if (!classListOnSheet(ch))
            return false;
        if (before < 0 && seenHere(ch.bound))
            continue; // the scope stands as it was when its members were found
        if (seenHere(ch.refused))
            return false; // and as it was when they were found wanting
        TSymbol* head = nullptr;
        if (!fits(ch, head)) {
            remember(ch.refused, nullptr);
            return false;
        }
        remember(ch.bound, head);
    }
    return true;
}

const TGridCalc::BuiltinDecl& TGridCalc::linkDecl(const GscLink& lk, const TSymbol& fn)
{
    if (!(lk.decl && lk.declText.constData() == fn.decl.constData() && lk.declText.size() == fn.decl.size())) {
        lk.decl = builtinDeclOf(fn);
        lk.declText = fn.decl;
    }
    return *static_cast<const BuiltinDecl*>(lk.decl.get());
}

void TGridCalc::holdValue(const GscExpr& x, int node, TSymbol* const* entries, GscValue&& v)
{
    const GscNode* from = &x.nodes[std::size_t(gscode::heldOperand(x, node))];
    if (from->op == GscNode::Member) {
        // the chain's value as it left it, its number changed since
        current.value = v.value;
        return;
    }
    leaveValue(x, node, entries, std::move(v));
}

GscValue TGridCalc::memberNode(const GscExpr& x, const GscChain& ch, TSymbol* const* entries, const GscValue* lits)
{
    // among calls the chain stands where a call of its depth would; a statement's leading one,
    // and what its lists call, one less deep
    const bool lead = chainsInCalls && leadShift && ch.links[0].nameEnd == x.firstEnd;
    if (lead)
        leadShift = false;
    struct Keep {
        int& n;
        int v;
        ~Keep() { n = v; }
    };
    // a member statement's own name, and the chains in its lists, a level above its rest
    const bool statementName = &x == memberLead && !chainsInCalls && ch.links[0].nameEnd == x.firstEnd;
    struct KeepMembers {
        int* n;
        int v;
        ~KeepMembers()
        {
            if (n)
                *n = v;
        }
    } keepMembers{statementName ? &memberBase : nullptr, memberBase};
    if (statementName) {
        memberLead = nullptr;
        --memberBase;
    }
    const int base = chainsInCalls ? exprBase + (lead ? 0 : 1 + depthShift) : memberBase;
    Keep keep{nesting, nesting}, keepShift{depthShift, depthShift};
    if (lead)
        depthShift = -1;
    const int at = base + ch.depth - 1; // where the reader stands as it reads the chain
    nesting = at;
    // read before line ends the value goes on over: computed on its own line, the value's line
    // back once it is (an error leaves the line it names)
    line -= ch.linesAfter;
    const gscode::LineBack lineBack{line, ch.linesAfter};
    // a Sub it calls may read targets of its own; chains in the target's lists are values
    const bool asTarget = &x == targetChain && &ch == &x.chains.back();

    // an argument: an expression of its own, one deeper, leaving the reader on its last name
    auto argument = [&](int node) {
        if (node == deepArgNode && &x == deepArgOf && at == deepArgAt)
            error(QStringLiteral("エラー：式の入れ子が深すぎます"));
        nesting = at + 1;
        GscValue v = evalNode(x, node, entries, lits);
        holdValue(x, node, entries, std::move(v));
        nesting = at;
        const int ln = lastNameIn(x, node);
        if (ln >= 0 && x.nodes[std::size_t(ln)].op == GscNode::Var)
            resolved = entries[x.nodes[std::size_t(ln)].ref];
    };

    // line ends after the commas of the first member's list: the reader finds the member on the
    // list's first line and calls it on its last (an index stops at the first comma)
    struct ListLines {
        int& line;
        int lines;
        const int unwinding = lines ? std::uncaught_exceptions() : 0;
        void crossed()
        {
            line += lines;
            lines = 0;
        }
        ~ListLines()
        {
            if (lines && std::uncaught_exceptions() == unwinding)
                line += lines;
        }
    } listLines{line, x.spanLines != 0 && ch.links.size() > 1 && ch.links[1].args
                          ? gscChainListLines(unit(), ch.links[1].nameEnd, -1) : 0};
    line -= listLines.lines;

    ownContext();
    resolved = nullptr;
    TSymbol* found = nullptr;
    std::size_t k = 0;
    const GscLink* lk = &ch.links[0];
    QString name = lk->name;
    bool classMember = false; // the name is the value's class member, taking the link's list
    bool listLeft = lk->args; // the link's list is still to be read
    for (;;) {
        current.name = name;
        TGridCalc* table = memberTable(context);
        auto notMember = [&]() {
            error(l("エラー：%s は %s %s のメンバーではありません", name, context.name, paramtype2str(context.type)));
        };
        if (!table)
            notMember();
        TSymbol* e;
        if (classMember) {
            e = table->getvar(name, -1);
        } else if (k == 0 && table == this && seenHere(ch.bound)) {
            e = ch.bound.entry; // found so as the members were bound, just before
        } else if (table->seenHere(lk->seen)) {
            e = lk->seen.entry;
        } else {
            e = table == this ? getvarFolded(name, lk->folded, -1) : table->getvar(name, -1);
            table->remember(lk->seen, e);
        }
        if (!e) {
            if (table == this) {
                resolved = nullptr;
                if (asTarget && k + 1 == ch.links.size() && !lk->args && !classMember) {
                    callsRead = true;
                    return GscValue(); // the assignment goes on without a target, as the reader's does
                }
                error(l("エラー：%s は未定義です", ch.links[0].name));
            }
            notMember();
        }
        found = resolved = e;
        if (e->type == symFunction) {
            const bool isSub = !e->text.isEmpty();
            // a built-in's entry is never written; a Sub's is taken as it stands at the call,
            // with its frame (a built-in's call makes neither: even an empty table allocates)
            std::optional<TSymbol> subFn;
            if (isSub)
                subFn.emplace(*e);
            const TSymbol& fn = isSub ? *subFn : *e;
            TSymbol savedContext = std::move(context); // nothing reads it while the list is read
            const bool savedInloop = inloop;
            inloop = false;
            std::optional<TSymbolTable> frame;
            BuiltinDecl* bd = nullptr;
            int bodyStart = 0;
            if (isSub) {
                const std::shared_ptr<const SubDecl> d = subDeclOf(fn);
                frame.emplace(d->params);
                bodyStart = d->bodyStart;
            } else {
                bd = const_cast<BuiltinDecl*>(classMember ? builtinDeclOf(fn).get() : &linkDecl(*lk, fn));
            }
            const TSymbolTable& params = isSub ? *frame : bd->params;
            const PoolTake take(*this);
            TSymbolTable& argl = take.table();
            argl.clear();
            if (params.size() > 1) {
                if (!listLeft) {
                    // the reader asks for the list where the name ends
                    context = std::move(savedContext);
                    pos = lk->nameEnd;
                    getsymbol();
                    error(l("%s：関数呼び出しに'('がありません", fn.name));
                }
                if (k == 1)
                    listLines.crossed();
                ++argdepth;
                for (std::size_t i = 0; i < lk->argNodes.size(); ++i) {
                    if (i > 0) {
                        current.clear();
                        current.type = symVariant;
                    }
                    argument(lk->argNodes[i]);
                    argl.push_back(std::move(current)); // the checks take current from the list
                }
                --argdepth;
                listLeft = false;
            }
            context = std::move(savedContext);
            inloop = savedInloop;
            {
                const OwnReading own(*this);
                if (isSub)
                    subEnter(fn, *frame, bodyStart, argl);
                else
                    builtinEnter(fn, *bd, argl);
            }
            memberBase = base;
            nesting = at;
            symtype = current.type;
        } else if (e->type == symVariable) {
            loadsym(e);
            current.index = -1;
            if (listLeft) {
                if (!(e->valtype == symString || (e->valtype & symArray)))
                    error(QStringLiteral("配列ではありません"));
                if (lk->argNodes.empty())
                    error(QStringLiteral("構文エラー")); // not reached: an empty index is the reader's
                argument(lk->argNodes[0]);
                if (lk->argNodes.size() > 1)
                    error(QStringLiteral(")がありません"));
                const double idx = std::trunc(current.value);
                loadsym(e);
                current.index = std::fabs(idx) < 2e9 ? int(idx) : -1;
                context = current;
                listLeft = false;
            }
            if (current.type == symItem)
                current.owner = memberTable(current);
            symtype = symVariable;
        }
        if (listLeft) {
            // a list after a name that takes none: the value's class member takes it
            if (!(current.owner && !current.owner->classname.isEmpty()))
                error(QStringLiteral("構文エラー")); // not reached: such chains are the reader's
            name = current.owner->classname;
            classMember = true;
            context = current;
            continue;
        }
        if (k + 1 < ch.links.size() && ch.links[k + 1].classList) {
            // a list after the list: the value's class member takes it, the value its context
            if (!(current.owner && !current.owner->classname.isEmpty()))
                error(QStringLiteral("構文エラー")); // not reached: such chains are the reader's
            name = current.owner->classname;
            classMember = true;
            context = current;
            lk = &ch.links[++k];
            listLeft = true;
            continue;
        }
        if (k + 1 < ch.links.size()) {
            // a property met on the way is read live before its members
            if (found->type == symVariable) {
                if (context.type == symItem) {
                    const OwnReading own(*this);
                    readprop();
                } else {
                    readprop();
                }
            }
            context = current;
            lk = &ch.links[++k];
            line += lk->linesBefore; // the member after a dot is read on its own line
            name = lk->name;
            classMember = false;
            listLeft = lk->args;
            continue;
        }
        break;
    }
    resolved = found;
    if (found->type == symFunction && context.type == symGrid) {
        // what reading the properties does there: no grid property is a function's entry
        if (context.object)
            context.grid = static_cast<TCalcGrid*>(context.object);
    } else if (context.type == symItem) {
        const OwnReading own(*this); // an item's own value is read by running its script
        readprop();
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

bool TGridCalc::compiledChainLedCalls(const std::shared_ptr<GscExpr>& keep, const GscChain& lead)
{
    // "g.NAME & LEN(s)": followed by "=" it is an assignment; read without calls where it can be
    if (gscode::charAt(text, lead.end) == QLatin1Char('='))
        return false;
    if (compiledMemberStatement())
        return true;
    GscExpr& x = *keep;
    GscEntryBuffer buf(x.names.size() + x.calls.size());
    TSymbol** ents = buf.data();
    // INPORT is never first here: none is bound as the statement's own
    struct Inport {
        bool& first;
        const GscCall*& call;
        bool savedFirst;
        const GscCall* savedCall;
        ~Inport()
        {
            first = savedFirst;
            call = savedCall;
        }
    } inport{inportFirst, inportLead, inportFirst, inportLead};
    inportFirst = false;
    inportLead = nullptr;
    if (!bindNames(x, ents) || !bindCalls(x, ents + x.names.size()) || !bindChains(x))
        return false;
    bool anyCall = !x.calls.empty();
    for (std::size_t i = 0; i < x.names.size() && !anyCall; ++i)
        anyCall = ents[i]->type == symFunction;
    if (!anyCall)
        return false;
    gscode::FlagFor among(chainsInCalls);
    exprBase = nesting;
    depthShift = 0;
    leadShift = true; // the chain is read as the statement's name, the rest as its expression
    callsRead = true;
    GscValue v = evalNode(x, x.root, ents, x.literals.data());
    leadShift = false;
    callsRead = false;
    if (const int ln = gscode::lastNameNode(x); ln >= 0) {
        const GscNode& n = x.nodes[std::size_t(ln)];
        resolved = n.op == GscNode::Var ? ents[n.ref] : ents[x.names.size() + std::size_t(n.ref)];
    }
    holdValue(x, x.root, ents, std::move(v));
    return true;
}

bool TGridCalc::rangeBeforeRange()
{
    // "$[1, 2] $[3, 4]": the range read is the value, the next one, on its line or a later one,
    // is read as the symbol after it, which clears the value; that range leads the next statement
    GscUnit& u = unit();
    const int n = int(text.size());
    int p = pos;
    while (p < n && u.tokenAt(p).kind == GscToken::LineEnd)
        p = u.tokenAt(p).end;
    if (p >= n || u.tokenAt(p).kind != GscToken::Other || u.tokenAt(p).sym != QLatin1String("$[")
        || nesting + 1 > kNestLimit)
        return false;
    GscDeeper expr(nesting); // as the reader's expression
    current = symvalue;
    getsymbol();
    return true;
}

bool TGridCalc::compiledRangeFirst()
{
    // "$[1, 1, c, r] + x" as a statement: the reader has read the range as the statement's first
    // symbol, corners and all; the expression from its "$[" goes on compiled with that range
    if (skip || operandReady || rangeFrom < 0 || rangeFrom >= text.size() || SDEBUG == 4)
        return false;
    GscExpr* x = compiledExprWithRanges(rangeFrom);
    // "$[2, 3] +" ending the text: the operand after the operator is the range again
    std::shared_ptr<GscExpr> endKept;
    if (!x && pos < text.size()) {
        std::shared_ptr<GscExpr>& slot = unit().endOperandExprs[rangeFrom];
        if (!slot || slot->keywords != keywordStamp) {
            auto y = std::make_shared<GscExpr>();
            gscParseEndOperandExpr(unit(), rangeFrom, &TGridCalc::keywordOf, this, *y);
            y->keywords = keywordStamp;
            slot = std::move(y);
        }
        if (slot->ok) {
            endKept = slot; // held while it runs: a label made meanwhile reads the slot anew
            x = endKept.get();
        }
    }
    if (!x)
        return rangeBeforeRange();
    if (x->firstType != 0 || pos != x->firstEnd || nesting + 1 + x->nest > kNestLimit)
        return false;
    return runRangeLed(*x, 0, false);
}

bool TGridCalc::runRangeLed(GscExpr& x, int lines, bool variablesOnly, int nowhereBefore)
{
    int lead = x.root;
    while (x.nodes[std::size_t(lead)].op != GscNode::Range && x.nodes[std::size_t(lead)].a >= 0)
        lead = x.nodes[std::size_t(lead)].a;
    if (x.nodes[std::size_t(lead)].op != GscNode::Range)
        return false;
    GscEntryBuffer held(x.names.size());
    TSymbol** entries = held.data();
    if (!bindNames(x, entries) || (variablesOnly && !plainVariables(x, entries))) {
        // names found nowhere, all on the value's last line, fail there as the reader reads them
        if (nowhereBefore < 0 || !bindFoundNowhere(x, entries)
            || !gscNowhereOnLastLine(unit(), x, entries, &unboundEntry, nowhereBefore, x.spanLines))
            return false;
        for (std::size_t i = 0; i < x.names.size(); ++i) {
            const TSymbol* e = entries[i];
            if (e != &unboundEntry
                && (e->type != symVariable || gridProps.contains(e) || e->valtype == symItem
                    || e->valtype == symCellInfo || e->valtype == symStrings))
                return false;
        }
    }
    // as the reader's expression: one deeper, the names read leaving their context
    ++nesting;
    struct Nest {
        int& n;
        const GscRange*& given;
        ~Nest()
        {
            --n;
            given = nullptr;
        }
    } nest{nesting, rangeGiven};
    if (!x.names.empty()) {
        ownContext();
        resolved = entries[x.names.size() - 1];
    }
    rangeGiven = &x.ranges[std::size_t(x.nodes[std::size_t(lead)].ref)];
    memberBase = nesting;
    line += lines;
    GscValue v = evalNode(x, x.root, entries, x.literals.data());
    gscFresh(current, std::move(v));
    return true;
}

bool TGridCalc::plainVariables(const GscExpr& x, TSymbol* const* entries) const
{
    for (std::size_t i = 0; i < x.names.size(); ++i) {
        const TSymbol* v = entries[i];
        if (v->type != symVariable || gridProps.contains(v) || v->valtype == symItem || v->valtype == symCellInfo
            || v->valtype == symStrings)
            return false;
    }
    return true;
}
