// Expressions, name resolution, assignment and member properties.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibCopy.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"

#include <cmath>
#include <utility>

namespace {
// Script names are matched without regard to case, so "colcount" and "COLCOUNT" name the same
// property.
bool nameIs(const QString& name, const char* word)
{
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

constexpr double kMaxSheetSize = 1000000;

// These two test the kind and a non-null pointer; whether the sheet behind the pointer still
// exists is a separate question put to TCalcGrid::alive.
bool liveGrid(const TSymbol& s) { return s.type == symGrid && s.object; }
bool liveCell(const TSymbol& s) { return s.type == symCellInfo && s.object; }
} // namespace

// Numeric kinds give their value and text is parsed by datof. Any other kind counts as 0 rather
// than failing, so a caller that must reject such an operand has to test the type itself.
double TGridCalc::toDouble(const TSymbol& v)
{
    if (issymnumbar(v.type))
        return v.value;
    if (v.type == symString)
        return Utild::datof(v.text);
    return 0;
}

// A number is rounded but a text is truncated: the number 2.7 gives 3, the text "2.7" gives 2.
long long TGridCalc::toInt(const TSymbol& v)
{
    if (issymnumbar(v.type))
        return Util::round(v.value);
    if (v.type == symString) {
        const double d = std::trunc(Utild::datof(v.text));
        // The bound stays below the long long limit of about 9.22e18, because converting a double
        // beyond it is undefined. NaN fails the comparison too and gives 0.
        return std::fabs(d) < 9e18 ? static_cast<long long>(d) : 0;
    }
    return 0;
}

// Entry point for a whole value, also re-entered by factor() for a group and by the argument and
// index readers, so each of those levels counts towards the nesting limit.
void TGridCalc::expression()
{
    // Nesting is bounded by the text alone; a damaged or hostile text must not exhaust the stack.
    GscDeeper nest(nesting);
    if (nesting > kNestLimit)
        error(QStringLiteral("エラー：式の入れ子が深すぎます"));
    // When the compiled form answers true it has dealt with the expression, and the
    // symbol-by-symbol reader below must not run over the same text again.
    if (compiledExpression())
        return;
    andor();
}

// and, or and xor share one level and group from the left: "1 or 0 and 0" is (1 or 0) and 0, which
// gives 0. Both sides are read in every case; there is no short circuit, so a call on the right
// still runs when the left already decides.
void TGridCalc::andor()
{
    notlevel();
    double L = current.value;
    for (;;) {
        int op;
        if (symIs("and"))
            op = 0;
        else if (symIs("or"))
            op = 1;
        else if (symIs("xor"))
            op = 2;
        else
            break;
        getsymbol();
        notlevel();
        // Under skip the operands are still read to move past them, but nothing is computed.
        if (skip)
            continue;
        const double R = current.value;
        double res;
        if (op == 0)
            res = (L != 0 && R != 0) ? 1 : 0;
        else if (op == 1)
            res = (L != 0 || R != 0) ? 1 : 0;
        else
            res = (L != 0 && R != 0) ? 0 : 1;
        current.value = res;
        L = res;
    }
}

// not binds looser than a comparison and tighter than and: "not a = b" negates the result of a =
// b. The operand is read by compare(), not by this method, so one not is taken per operand.
void TGridCalc::notlevel()
{
    if (symIs("not")) {
        getsymbol();
        compare();
        if (!skip)
            current.value = current.value == 0 ? 1 : 0;
        return;
    }
    compare();
}

// Reads at most one comparison and yields 1 or 0 as a double. Without a comparison sign, current
// passes through untouched with its type, text and owner, which assignments and arguments depend
// on.
void TGridCalc::compare()
{
    addsub();
    if (symtype != stOperator)
        return;
    if (!symChar('=') && !symChar('<') && !symChar('>'))
        return;
    QString op = symbol;
    // The left side must be copied, since reading the right side overwrites current.
    const TSymbol L = current;
    getsymbol();
    // Two-character signs arrive as two symbols and are joined here: "<" then ">" becomes "<>",
    // ">" then "=" becomes ">=". Anything else stays for the right operand, so in "a = -1" the
    // minus is left for factor() to take as a sign.
    if (symtype == stOperator) {
        if (op == QLatin1String("<") && symChar('>')) {
            op = QStringLiteral("<>");
            getsymbol();
        } else if (op != QLatin1String("=") && symChar('=')) {
            op += QLatin1Char('=');
            getsymbol();
        }
    }
    addsub();
    if (skip)
        return;
    const TSymbol& R = current;
    int c = 0;        // ordering for <, >
    bool eq = false;  // equality for =, <>
    bool unordered = false;
    // The right operand's type picks the kind of comparison. Against a text, "10" < "9" is true
    // because '1' sorts before '9'; against the number 9 the left text is parsed to 10 and the
    // result is false. Text equality goes through stringcompare, while the ordering is case
    // sensitive.
    if (R.type == symString) {
        eq = Utild::stringcompare(L.text, R.text);
        c = QString::compare(L.text, R.text, Qt::CaseSensitive);
    } else {
        const double a = L.type == symString ? Utild::datof(L.text) : L.value;
        const double b = R.value;
        // NaN on either side makes every comparison false except "<>", which is true. Without the
        // flag c would be 0, and "<=" and ">=" would hold.
        unordered = std::isnan(a) || std::isnan(b);
        eq = a == b;
        c = a < b ? -1 : (a > b ? 1 : 0);
    }
    bool res;
    if (op == QLatin1String("="))
        res = !unordered && eq;
    else if (op == QLatin1String("<>"))
        res = unordered || !eq;
    else if (unordered)
        res = false;
    else if (op == QLatin1String("<"))
        res = c < 0;
    else if (op == QLatin1String("<="))
        res = c <= 0;
    else if (op == QLatin1String(">"))
        res = c > 0;
    else
        res = c >= 0;
    // A fresh symbol keeps the right operand's text, name, index and owner from clinging to the
    // result.
    TSymbol r;
    r.type = symDouble;
    r.value = res ? 1 : 0;
    current = std::move(r);
}

// +, & and - share one level and group from the left. For + the left operand decides: a text on
// the left joins, anything else adds with the right side turned into a number. & turns both sides
// into text whatever they are.
void TGridCalc::addsub()
{
    muldiv();
    while (symtype == stOperator
           && (symChar('+') || symChar('&') || symChar('-'))) {
        const QChar op = symbol.at(0);
        const TSymbol L = current;
        getsymbol();
        muldiv();
        // The loop goes on under skip so that the whole chain of operands is passed.
        if (skip)
            continue;
        TSymbol r;
        if (op == QLatin1Char('+')) {
            if (L.type == symString) {
                r.type = symString;
                r.text = L.text + formatnum(&current);
            } else {
                r.type = symDouble;
                r.value = L.value + toDouble(current);
            }
        } else if (op == QLatin1Char('&')) {
            r.type = symString;
            r.text = formatnum(&L) + formatnum(&current);
        } else {
            r.type = symDouble;
            r.value = L.value - toDouble(current);
        }
        current = std::move(r);
    }
}

// *, /, \, ^ and mod share one level and group from the left, so ^ does not bind tighter: "2 * 3 ^
// 2" is (2 * 3) ^ 2 = 36, and "2 ^ 3 ^ 2" is 8 ^ 2 = 64.
void TGridCalc::muldiv()
{
    factor();
    double L = current.value;
    for (;;) {
        QChar op;
        if (symtype == stOperator && symbol.size() == 1
            && (symbol.at(0) == QLatin1Char('*') || symbol.at(0) == QLatin1Char('^') || symbol.at(0) == QLatin1Char('/')
                || symbol.at(0) == QLatin1Char('\\')))
            op = symbol.at(0);
        else if (symIs("mod"))
            op = QLatin1Char('m');
        else
            break;
        getsymbol();
        factor();
        if (skip)
            continue;
        const TSymbol& R = current;
        double res = 0;
        switch (op.unicode()) {
        case '*': res = L * toDouble(R); break;
        case '^': res = std::pow(L, toDouble(R)); break;
        case '/':
            if (R.value == 0)
                error(QStringLiteral("ゼロ除算エラー"));
            res = L / toDouble(R);
            break;
        case '\\': {
            const long long d = toInt(R);
            if (R.value == 0 || d == 0)
                error(QStringLiteral("ゼロ除算エラー"));
            res = std::trunc(double(Util::round(L)) / double(d));
            break;
        }
        default: {
            if (Util::round(R.value) == 0)
                error(QStringLiteral("ゼロ除算エラー"));
            // The divisor is rounded but the left side is truncated: 7.9 mod 2.6 is 7 mod 3 = 1.
            // The result takes the sign of the left side, as fmod does, so -7 mod 3 is -1.
            const double d = double(Util::round(toDouble(R)));
            if (d == 0)
                error(QStringLiteral("ゼロ除算エラー"));
            res = std::fmod(std::trunc(L), d);
            break;
        }
        }
        TSymbol r;
        r.type = symDouble;
        r.value = res;
        current = std::move(r);
        L = res;
    }
}

// Reads one operand into current and leaves the reader on the symbol after it; the levels above
// rely on that to find their operator.
void TGridCalc::factor()
{
    // The operand's value already stands in current, so it is enough to step past its symbol. The
    // flag is cleared at once, or the next operand would be taken as ready too.
    if (operandReady) {
        operandReady = false;
        getsymbol();
        return;
    }
    // 0 means no sign was written. One sign is taken here and applied at the end, after the
    // operand is read.
    double sign = 0;
    if (symtype == stOperator && (symChar('+') || symChar('-'))) {
        sign = symChar('+') ? 1 : -1;
        getsymbol();
    }
    const TSymbolType cls = gettype(symtype);
    if (cls == stValue) {
        if (literal)
            current = symvalue;
        getsymbol();
    } else if (cls == stOperator) {
        // A group goes back through expression(), so its inner text may hold any operator level
        // and counts as one level of nesting.
        if (symtype == stDelimiter && symChar('(')) {
            getsymbol();
            expression();
            if (!(symtype == stDelimiter && symChar(')')))
                error(QStringLiteral("')'がありません"));
            getsymbol();
        } else if (symtype == stDelimiter || symtype == symCommand || symtype == symBlockEnd) {
            // Another delimiter, a command word or a block end in place of an operand is stepped
            // over, and current stays as it was.
            getsymbol();
        } else {
            error(QStringLiteral("式の構文エラー"));
        }
    } else if (cls == stName) {
        // The name is kept because object() moves symbol along the chain, and the message below
        // has to show the name the chain began with.
        const QString name = symbol;
        object();
        if (!resolved && !skip)
            error(l("エラー：%s は未定義です", name));
        getsymbol();
    } else {
        abort();
    }
    // The sign belongs to the operand, so it is applied before any operator: "-2 ^ 2" is (-2) ^ 2
    // = 4. It changes the value alone, not a text.
    if (sign != 0)
        current.value *= sign;
}

// ---------------------------------------------------------------- names

void TGridCalc::ownContext() { calcOwnContext(*this); }

// Picks the table in which a member of ctx is looked up. Null means ctx has no members, which
// readMember() turns into an error.
TGridCalc* TGridCalc::memberTable(const TSymbol& ctx)
{
    // The tables for items, cells, string lists and sheets are taken from the outermost
    // calculator, so a nested one climbs to it first.
    TGridCalc* main = this;
    while (main->parent)
        main = main->parent;
    switch (ctx.type) {
    case symString: return nullptr;
    case symItem: return main->itemmembers;
    case symCellInfo: return main->cellmembers;
    case symStrings: return main->stringsmembers;
    case symSheets: return main->sheetsmembers;
    default:
        // The owner and its sheet are checked before the owner's table is handed out; a script may
        // still hold a sheet that has since been deleted.
        if (ctx.owner) {
            if (!alive(ctx.owner) || (ctx.type == symGrid && ctx.object && !TCalcGrid::alive(static_cast<TCalcGrid*>(ctx.object))))
                error(QStringLiteral("エラー：シートは削除されています"));
            return ctx.owner;
        }
        // A sheet handed in by the host resolves its members here.
        return ctx.type == symGrid ? this : nullptr;
    }
}

// Called while the next character is "(", so the first read takes the bracket and the second the
// first argument. It ends on ")" without passing it; the caller reads on. An empty list adds
// nothing, since statements() would push at least one entry.
void TGridCalc::readArgs(TSymbolTable* list)
{
    getsymbol(); // "("
    getsymbol();
    if (!(symtype == stDelimiter && symChar(')')))
        statements(list);
    if (!symbol.startsWith(QLatin1Char(')')))
        error(QStringLiteral(")がありません"));
}

TSymbol* TGridCalc::ownEntry()
{
    // the name as its symbol was read: its folded form is there, and where it was found last
    if (sympos >= 0 && sympos < text.size()) {
        const GscToken& t = unit().tokenAt(sympos);
        // Comparing the buffer pointers tells cheaply whether symbol is still the token's own
        // string. When object() has put a class name in its place, the token's folded form and
        // cached entry do not apply and the lookup goes by name.
        if (t.kind == GscToken::Name && t.sym.constData() == symbol.constData() && t.sym.size() == symbol.size()) {
            if (seenHere(t.entry))
                return t.entry.entry;
            TSymbol* e = getvarFolded(symbol, t.folded, -1);
            // The result is stored even when nothing was found, and seenHere() decides whether it
            // may be used again.
            remember(t.entry, e);
            return e;
        }
    }
    return getvar(symbol, -1);
}

// Resolves symbol as a member of context, then either runs the function or loads the variable into
// current. It returns the entry found, or null for a name unknown in this calculator's own table.
TSymbol* TGridCalc::readMember()
{
    current.name = symbol;
    TGridCalc* table = memberTable(context);
    auto notMember = [&]() {
        error(l("エラー：%s は %s %s のメンバーではありません", symbol, context.name, paramtype2str(context.type)));
    };
    if (!table)
        notMember();
    TSymbol* e = table == this ? ownEntry() : table->getvar(symbol, -1);
    if (!e) {
        // An unknown name in the own table is left to the caller, which can report it as
        // undefined; in another object's table it is an error at once.
        if (table == this) {
            resolved = nullptr;
            return nullptr;
        }
        notMember();
    }
    resolved = e;
    if (e->type == symFunction) {
        function();
        symtype = current.type;
    } else if (e->type == symVariable) {
        loadsym(e);
        // -1 stands for "no index"; readprop() and savesym() take values from 0 up as an index.
        current.index = -1;
        if (nextchr() == QLatin1Char('(')) {
            if (!(e->valtype == symString || (e->valtype & symArray)))
                error(QStringLiteral("配列ではありません"));
            getsymbol();
            getsymbol();
            expression();
            if (!(symtype == stDelimiter && symChar(')')))
                error(QStringLiteral(")がありません"));
            // The index is truncated, and NaN or a size beyond int becomes -1, that is, no index.
            const double idx = std::trunc(current.value);
            // Reading the index expression has overwritten current, so the variable is loaded
            // again before the index is attached.
            loadsym(e);
            current.index = std::fabs(idx) < 2e9 ? int(idx) : -1;
            // The indexed text becomes the context, where readprop() looks for it: with s holding
            // "abc", s(2) sets index 2 here and is later read as "b".
            context = current;
        }
        if (current.type == symItem)
            current.owner = memberTable(current);
        symtype = symVariable;
    }
    return e;
}

// Walks a dotted chain from left to right, each link becoming the context of the next. For
// "SELF.COLCOUNT" the first round loads SELF and reads it live, that sheet becomes the context,
// and the second round finds COLCOUNT and reads the column count. It ends on the chain's last
// symbol, not past it.
void TGridCalc::object()
{
    ownContext();
    resolved = nullptr;
    TSymbol* found = nullptr;
    for (;;) {
        // Under skip nothing is looked up or run; the dots and brackets alone are followed.
        if (skip) {
            context.grid = grid;
        } else {
            found = readMember();
            if (!found)
                return;
        }
        const QChar nc = nextchr();
        if (nc == QLatin1Char('.')) {
            // a property met on the way (SELF, an item's member) is read live before its members
            if (!skip && found && found->type == symVariable)
                readprop();
            context = current;
            rawsym(); // the dot
            getsymbol();
            // a member may bear a keyword's name (SHEETS.INSERT)
            const bool word = !symbol.isEmpty() && (symbol.at(0).isLetter() || symbol.at(0) == QLatin1Char('_'));
            if (gettype(symtype) != stName && !word && !skip)
                error(l("エラー：%s は %s %s のメンバーではありません", symbol, context.name,
                        paramtype2str(context.type)));
            continue;
        }
        if (nc == QLatin1Char('(')) {
            if (skip) {
                // The arguments of a skipped call go into a throwaway list so that the reader gets
                // past them.
                TSymbolTable tmp;
                readArgs(&tmp);
                break;
            }
            // A bracket after a value whose owner has a class name is read as a call of the member
            // bearing that name: the name replaces symbol, and the next round resolves it with the
            // value as context.
            if (current.owner && !current.owner->classname.isEmpty()) {
                symbol = current.owner->classname;
                context = current;
                continue;
            }
        }
        break;
    }
    // Arguments and index expressions run object() themselves and change resolved, so it is set
    // back before readprop() tests it.
    resolved = found;
    if (!skip && found)
        readprop();
}

// Reads arguments separated by commas and pushes each into list, ending on the symbol after the
// last one. At least one entry is pushed, so callers test for an empty list first.
void TGridCalc::statements(TSymbolTable* list)
{
    ++argdepth;
    expression();
    while (!isend() && symtype == stDelimiter && symChar(',')) {
        addparam(list);
        // Clearing current after it was pushed keeps one argument's value from showing up in the
        // next.
        current.clear();
        current.type = symVariant;
        getsymbol();
        expression();
    }
    addparam(list);
    --argdepth;
}

void TGridCalc::addparam(TSymbolTable* list)
{
    list->push_back(current);
}

// Demands exactly n arguments. Kinds missing from types accept anything: with n = 2 and {symGrid},
// a sheet and any second value pass, while one argument alone fails.
bool TGridCalc::paramchk(const TSymbolTable& list, int n, std::initializer_list<TSymbolType> types)
{
    if (int(list.size()) > n)
        return false;
    auto t = types.begin();
    for (int i = 0; i < n; ++i) {
        if (i >= int(list.size()))
            return false;
        const TSymbolType want = t != types.end() ? *t++ : -1;
        // A wanted number or text is not checked, as those convert into each other; other kinds
        // must match exactly.
        if (!issymnumbar(want) && want != symString && want != -1 && want != list[std::size_t(i)].type)
            return false;
    }
    return true;
}

TSymbol TGridCalc::loaditem(const TSymbol* item)
{
    TSymbol v;
    v.type = symString;
    if (item && CalcItemHost)
        v.text = CalcItemHost->itemMember(item->name, QStringLiteral("DATA"));
    return v;
}

void TGridCalc::showvariable()
{
    QString t;
    // When locals is the calculator's own table it is left out here, because that table is listed
    // last anyway.
    if (locals && locals != &symbols)
        t += symlistout(locals);
    t += QStringLiteral("\r\n");
    if (outer)
        t += symlistout(outer);
    t += QStringLiteral("\r\n");
    t += symlistout(&symbols);
    Utild::sheetentryBox(nullptr, QStringLiteral("予約語"), t, -1, -1, 400, 300);
}

// ---------------------------------------------------------------- assignment

void TGridCalc::loadsym(const TSymbol* entry)
{
    if (!entry)
        return;
    gscode::copySymbol(current, *entry);
    // An entry's type says it is a variable, its valtype what it holds; as an operand, current
    // must carry the latter.
    current.type = entry->valtype;
}

// Stores current in target. Kinds must be equal or both numeric; no text is converted to a number
// here or the other way round. Records and lists that already exist are copied into, not replaced.
void TGridCalc::savesym(TSymbol* target, bool props)
{
    if (!target)
        return;
    const TSymbolType T = target->valtype;
    if (current.type & symByRef)
        current.type &= ~symByRef;
    const TSymbolType V = current.type;
    if (!((V == T && V != 0) || (issymnumbar(V) && issymnumbar(T))))
        error(l("%s %s に %sは 代入できません", target->name, paramtype2str(T), paramtype2str(V)));

    if (T == symCellInfo || T == symStrings) {
        // The left side's record (or list) takes a copy; a variable without one yet refers
        // to the right side's.
        void* left = target->object ? target->object
                                    : (context.type == T && context.object && context.owner != this ? context.object
                                                                                                    : nullptr);
        if (left) {
            if (!current.object)
                error(T == symCellInfo ? QStringLiteral("CellInfo : 代入できません")
                                       : QStringLiteral("Strings : 代入できません"));
            // Assigning a record to itself needs no copy.
            if (left != current.object) {
                if (T == symCellInfo)
                    static_cast<TCalcCellInfo*>(left)->Assign(*static_cast<TCalcCellInfo*>(current.object));
                else {
                    // a live row or column keeps its length: the items it has take the copy
                    auto* dst = static_cast<TCalcStrings*>(left);
                    const auto* src = static_cast<const TCalcStrings*>(current.object);
                    // A row of 5 items given a list of 3 takes the first 3 and keeps items 4 and
                    // 5; surplus items of a longer list are dropped.
                    for (int i = 0; i < std::min(dst->count(), src->count()); ++i)
                        dst->set(i, src->at(i));
                }
            }
            return;
        }
        if (!current.object)
            error(T == symCellInfo ? QStringLiteral("CellInfo : 代入できません")
                                   : QStringLiteral("Strings : 代入できません"));
    }

    if (target->type != symVariable)
        error(QStringLiteral("代入できない左辺値"));

    // Assignment to one character, counted from 1: with "abc" and index 2, "X" gives "aXc" and an
    // empty text gives "ac". Just the first character of the right side is used.
    if (context.index >= 0 && context.type == symString) {
        const int i = context.index;
        QString& t = target->text;
        if (i == 0 || i > t.size())
            error(QStringLiteral("インデックスが範囲外"));
        if (!current.text.isEmpty())
            t[i - 1] = current.text.at(0);
        else
            t.remove(i - 1, 1); // an empty text removes the character instead of cutting the text
        return;
    }
    if (context.index >= 0)
        return;
    // the target keeps its kind, name and declaration
    gscode::copyValue(*target, current);
    // The declared kind is put back because a value of another numeric kind may have been
    // assigned.
    target->valtype = T;
    if (props)
        writeprop();
}

// Replaces the stored value in current with the live one from context. Names that are no property
// keep what loadsym() put there.
void TGridCalc::readprop()
{
    if (context.type == symString && context.index >= 0) {
        const int i = context.index;
        if (i == 0 || i > context.text.size())
            error(QStringLiteral("インデックスが範囲外"));
        current.text = context.text.mid(i - 1, 1);
        return;
    }
    // n refers into current, so the SELF branch, which overwrites current as a whole, must be the
    // last use of the name.
    const QString& n = current.name;
    if (liveGrid(context)) {
        auto* g = static_cast<TCalcGrid*>(context.object);
        context.grid = g;
        // a page's properties are entries of the page's own table
        const TGridCalc* table = context.owner && alive(context.owner) ? context.owner : this;
        // The test goes by entry, not by name, so a script variable that happens to share a
        // property's name keeps its own value.
        if (!gridProps.contains(resolved) && !table->gridProps.contains(resolved))
            return;
        if (nameIs(n, "SELF")) {
            current = context;
            current.type = symGrid;
        } else if (nameIs(n, "COLCOUNT")) {
            current.value = g->ColCount();
        } else if (nameIs(n, "ROWCOUNT")) {
            current.value = g->RowCount();
        } else if (nameIs(n, "NAME")) {
            current.text = g->Title();
        } else if (nameIs(n, "INDEX")) {
            current.value = g->Index();
        }
        return;
    }
    if (liveCell(context)) {
        auto* ci = static_cast<TCalcCellInfo*>(context.object);
        TCalcGrid* g = context.grid;
        // The record is synchronised before its fields are read; writeprop() makes the same call
        // with true after its changes.
        if (g && TCalcGrid::alive(g))
            g->CellInfoSync(ci, false);
        if (nameIs(n, "TYPE"))
            current.value = ci->ctype;
        else if (nameIs(n, "ALIGN"))
            current.value = ci->align;
        else if (nameIs(n, "COLOR"))
            current.value = ci->color;
        else if (nameIs(n, "WIDTH"))
            current.value = g ? g->ColWidth(ci->x) : 0;
        else if (nameIs(n, "HEIGHT"))
            current.value = g ? g->RowHeight(ci->y) : 0;
        else if (nameIs(n, "TEXT"))
            current.text = g ? g->Cell(ci->x, ci->y) : QString();
        else if (nameIs(n, "FORMAT"))
            current.text = ci->cformat;
        else if (nameIs(n, "FORMULA"))
            current.text = g ? g->FormCell(ci->x, ci->y) : QString();
        else if (nameIs(n, "FONTSIZE"))
            current.value = ci->fontsize;
        else if (nameIs(n, "FONTCOLOR"))
            current.value = ci->fontcolor;
        return;
    }
    if (context.type == symItem) {
        if (!CalcItemHost)
            error(QStringLiteral("ITEM関数が使用できません"));
        if (n.compare(context.name, Qt::CaseInsensitive) == 0) {
            // The reader's text, position and symbol are kept across the host call and put back,
            // so reading goes on at the same symbol. The answer waits in v until then.
            const QString savedText = text;
            const int savedPos = pos, savedSympos = sympos;
            const QString savedPrefix = prefix, savedSymbol = symbol;
            const TSymbolType savedType = symtype;
            const QString v = CalcItemHost->itemText(context.name, true);
            text = savedText;
            pos = savedPos;
            sympos = savedSympos;
            prefix = savedPrefix;
            symbol = savedSymbol;
            symtype = savedType;
            current.text = v;
        } else {
            current.text = CalcItemHost->itemMember(context.name, n.toUpper());
        }
    }
}

// The counterpart of readprop(): current holds the assigned value and context the object that owns
// the property.
void TGridCalc::writeprop()
{
    if (skip)
        return;
    const QString& n = current.name;
    if (liveGrid(context)) {
        auto* g = static_cast<TCalcGrid*>(context.object);
        context.grid = g;
        // a page's properties are entries of the page's own table
        const TGridCalc* table = context.owner && alive(context.owner) ? context.owner : this;
        if (!gridProps.contains(resolved) && !table->gridProps.contains(resolved))
            return;
        if (nameIs(n, "selection"))
            g->Select(current.left, current.top, current.right, current.bottom);
        else if (nameIs(n, "name"))
            g->SetTitle(current.text);
        // a sheet is never sized below nothing or beyond what a sheet can sensibly hold
        else if (nameIs(n, "colcount"))
            g->SetSize(calcClampInt(current.value, 0, kMaxSheetSize), g->RowCount());
        else if (nameIs(n, "rowcount"))
            g->SetSize(g->ColCount(), calcClampInt(current.value, 0, kMaxSheetSize));
        return;
    }
    if (liveCell(context)) {
        auto* ci = static_cast<TCalcCellInfo*>(context.object);
        TCalcGrid* g = context.grid;
        // Converting an out-of-range double to int is undefined, so beyond 2e9 or for NaN the
        // value becomes 0; 12.7 becomes 12.
        const double tv = std::trunc(current.value);
        const int iv = std::fabs(tv) < 2e9 ? int(tv) : 0;
        // The low 8 bits are kept: 300 is stored as 44.
        if (nameIs(n, "TYPE"))
            ci->ctype = std::int8_t(iv & 0xFF);
        else if (nameIs(n, "ALIGN"))
            ci->align = std::uint8_t(iv & 0xFF);
        else if (nameIs(n, "COLOR"))
            ci->color = iv;
        else if (nameIs(n, "WIDTH")) {
            if (g)
                g->SetColWidth(ci->x, iv);
        } else if (nameIs(n, "HEIGHT")) {
            if (g)
                g->SetRowHeight(ci->y, iv);
        } else if (nameIs(n, "TEXT")) {
            if (g)
                g->SetCell(ci->x, ci->y, current.type == symString ? current.text : formatnum(&current));
        } else if (nameIs(n, "FORMULA")) {
            if (g)
                g->SetFormCell(ci->x, ci->y, current.text);
        } else if (nameIs(n, "FORMAT"))
            ci->cformat = current.text;
        else if (nameIs(n, "FONTNAME"))
            ci->fontname = current.text;
        else if (nameIs(n, "FONTSIZE"))
            ci->fontsize = iv;
        else if (nameIs(n, "FONTCOLOR"))
            ci->fontcolor = iv;
        // The sheet is checked again after the setters above and before the changed record is
        // passed to it.
        if (g && TCalcGrid::alive(g))
            g->CellInfoSync(ci, true);
        return;
    }
    // An item's own name cannot be assigned, and among its members DATA is the one passed on to
    // the host.
    if (context.type == symItem && CalcItemHost && n.compare(context.name, Qt::CaseInsensitive) != 0) {
        if (nameIs(n, "DATA"))
            CalcItemHost->setItemData(context.name, formatnum(&current));
    }
}
