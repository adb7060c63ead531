/*
 * Runs sheet scripts and cell formulas, and keeps the symbol tables they read and write. The two
 * entry points, runtext and run, put the reader's state aside, stack a fresh table as locals over
 * the caller's, run the text and bring the state back. A name is looked for in locals, then in
 * outer, then in the own table symbols, where an index stands in for a linear search. Entries are
 * handed out by address, so tables may only grow at their end while such pointers are held. A
 * script error is added to errtext and thrown, and the entry points turn it into a result of type
 * 0 with the text "error".
 */
#include "Gridlib.h"
#include "GridlibSheet.h"
#include "GridlibCode.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150/Vorndefp.h"

#include <QFileInfo>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unordered_map>

TCalcItemHost* CalcItemHost = nullptr;

namespace {
// erradd compares prefix with this very text to decide whether the line number goes in front, so a
// script's line prefix must be this constant.
const QString kLinePrefix = QStringLiteral("行目 : ");

void showBox(const QString& text, const QString& caption)
{
    Utild::d_messagebox(text, caption, 0);
}
} // namespace

QString calcExceptionText(const std::exception& e)
{
    // a script that grows a text or table without end runs out of memory before any limit
    if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
        return QStringLiteral("エラー：メモリが足りません");
    // TScriptError stores its message as UTF-8, which fromStdString reads back unchanged, Japanese
    // text included.
    return QString::fromStdString(e.what());
}

// Whole numbers below 1e15 print all their digits, the rest at most 15 significant ones. The
// exponent is written with a capital E, no plus sign and no leading zeros.
QString calcFloatToStr(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero equals 0 as well, so it prints without a sign.
    if (v == 0)
        return QStringLiteral("0");
    // whole numbers below 1e15 print their digits under 'g' with 15 places
    if (std::fabs(v) < 1e15 && v == std::trunc(v))
        return QString::number(static_cast<long long>(v));
    QString s = QString::number(v, 'g', 15);
    const int e = s.indexOf(QLatin1Char('e'));
    // Qt writes 1.5e20 as "1.5e+20", which becomes "1.5E20"; 0.00001 comes as "1e-05" and becomes
    // "1E-5".
    if (e >= 0) {
        QString mant = s.left(e);
        QString ex = s.mid(e + 1);
        const bool neg = ex.startsWith(QLatin1Char('-'));
        if (ex.startsWith(QLatin1Char('+')) || neg)
            ex.remove(0, 1);
        // The size test keeps the last digit, so an exponent is never left empty.
        while (ex.size() > 1 && ex.startsWith(QLatin1Char('0')))
            ex.remove(0, 1);
        s = mant + QLatin1Char('E') + (neg ? QStringLiteral("-") : QString()) + ex;
    }
    return s;
}

// ---------------------------------------------------------------- construction

void TGridCalc::initFields()
{
    // Resets the running state alone. Both constructors call this first and set outer, args,
    // parent and the member calculators afterwards.
    current.clear();
    retval.clear();
    context.clear();
    locals = nullptr;
    scopeChanged();
    errorflag = skip = exitflag = contflag = false;
    level = icol = irow = 0;
    grid = nullptr;
}

namespace {
QSet<const TGridCalc*>& liveCalcs()
{
    // Made on first use, so a calculator built during static initialisation already finds the set.
    static QSet<const TGridCalc*> set;
    return set;
}
} // namespace

// Compares the address without reading through it, so a pointer to a deleted calculator may be
// asked about.
bool TGridCalc::alive(const TGridCalc* c) { return c && liveCalcs().contains(c); }

TGridCalc::TGridCalc()
{
    liveCalcs().insert(this);
    initFields();
    // With outer on the own table, getvarFolded leaves out its linear search of outer and goes to
    // the index. The first run replaces outer with its caller's locals, which are null at the
    // outermost level.
    outer = &symbols;
    args = new QStringList;
    try {
        // Each member calculator holds the member names of one kind of value and has this one as
        // its parent. The destructor deletes all four.
        cellmembers = new TGridCalc(this, symCellInfo);
        stringsmembers = new TGridCalc(this, symStrings);
        sheetsmembers = new TGridCalc(this, symSheets);
        itemmembers = new TGridCalc(this, symItem);
        Create();
    } catch (const std::exception&) {
        // The exception stops here: the calculator still exists, holding whatever was created
        // before the failure.
        showBox(QStringLiteral("初期化エラー"), QString());
    }
}

// A calculator for the members of one kind of value: kind picks the routine that fills its table,
// and a kind not listed leaves the table empty. args and the four member calculators stay null,
// which the destructor's deletes accept.
TGridCalc::TGridCalc(TGridCalc* parentCalc, TSymbolType kind)
{
    liveCalcs().insert(this);
    initFields();
    outer = nullptr;
    parent = parentCalc;
    try {
        switch (kind) {
        case symGrid: CreateMember(); break;
        case symCellInfo: CreateCellMember(); break;
        case symSheets: CreateSheetsMember(); break;
        case symStrings: CreateStringsMember(); break;
        case symItem: CreateItemMember(); break;
        default: break;
        }
    } catch (const std::exception&) {
        showBox(QStringLiteral("初期化エラー"), QString());
    }
}

TGridCalc::~TGridCalc()
{
    // Taken out of the live set before anything is freed, so alive already answers false while the
    // members and children are being deleted.
    liveCalcs().remove(this);
    delete args;
    delete cellmembers;
    delete stringsmembers;
    delete sheetsmembers;
    delete itemmembers;
    qDeleteAll(children);
}

// ---------------------------------------------------------------- types

QString TGridCalc::paramtype2str(TSymbolType t)
{
    QString s = t < 0 ? QStringLiteral("var ") : QString();
    switch (t) {
    case symVariant: return s + QStringLiteral("variant");
    case symInteger: return s + QStringLiteral("integer");
    case symDouble: return s + QStringLiteral("double");
    case symString: return s + QStringLiteral("string");
    case symRange: return s + QStringLiteral("range");
    case symGrid: return s + QStringLiteral("grid");
    case symVarray: return s + QStringLiteral("varray");
    case symItem: return s + QStringLiteral("item");
    case symCellInfo: return s + QStringLiteral("cellinfo");
    case symStrings: return s + QStringLiteral("strings");
    case symSheets: return s + QStringLiteral("sheets");
    case symOperator: return s + QStringLiteral("operator");
    case symCommand: return s + QStringLiteral("command");
    case symFunction: return s + QStringLiteral("function");
    case symVariable: return s + QStringLiteral("Variable");
    default: return s + QStringLiteral("error");
    }
}

// Returns 0 for a word that is no type, which paramTypesOf takes as "this is a parameter's name,
// its type must follow". A leading "var " is dropped and leaves no mark in the result. Items are
// written "formitem" here, while paramtype2str prints "item".
TSymbolType TGridCalc::string2paramtype(const QString& word)
{
    QStringView w(word);
    if (w.size() >= 4 && w.left(4).compare(QLatin1String("var "), Qt::CaseInsensitive) == 0)
        w = w.mid(4);
    static const struct { const char* n; TSymbolType t; } names[] = {
        {"variant", symVariant}, {"double", symDouble}, {"integer", symInteger}, {"string", symString},
        {"grid", symGrid}, {"range", symRange}, {"formitem", symItem}, {"cellinfo", symCellInfo},
        {"strings", symStrings}, {"sheets", symSheets}, {"varray", symVarray},
    };
    for (const auto& n : names) {
        if (w.compare(QLatin1String(n.n), Qt::CaseInsensitive) == 0)
            return n.t;
    }
    return 0;
}

// ---------------------------------------------------------------- declarations

int TGridCalc::setparamtype(TSymbolTable* list, const QString& decl)
{
    // The throwing form: error does not return, so a caller that gets a number back has a complete
    // list.
    const char* why = nullptr;
    const int n = paramTypesOf(list, decl, &why);
    if (why)
        error(QString::fromUtf8(why));
    return n;
}

// Entry 0 of list is the result and the parameters follow from 1. "f(a As integer, b As string) As
// double" gives a result of type double, then a as integer and b as string. The return value is
// the offset just past the last symbol read: the result's type or, without an "As", the symbol
// that was read to look for it. On a fault why is set, 0 comes back and list holds the parameters
// read so far.
int TGridCalc::paramTypesOf(TSymbolTable* list, const QString& decl, const char** why)
{
    *why = nullptr;
    list->clear();
    TSymbol res;
    res.name = QStringLiteral("result");
    // The result is a variant unless an "As" after the header says otherwise.
    res.type = res.valtype = symVariant;
    list->push_back(res);

    const QChar* base = decl.constData();
    const QChar* p = base;
    QString sym;
    auto next = [&]() { return Dgridlib::dsymget(p, sym, QLatin1Char('\'')); };
    auto isAs = [&]() { return sym.compare(QLatin1String("As"), Qt::CaseInsensitive) == 0; };
    // Line ends inside a header are blanks to the declaration reader.
    auto nextNoLine = [&]() {
        TSymbolType t = next();
        while (t == stDelimiter && (sym == QLatin1String("\r\n") || sym == QLatin1String("\n")))
            t = next();
        return t;
    };
    next();           // the name
    next();           // what follows it
    if (sym == QLatin1String("(")) {
        for (;;) {
            TSymbolType t = nextNoLine();
            // An empty symbol at the text's closing null means the header ended without ")";
            // without this test the loop would not stop there.
            if (sym.isEmpty() && p->isNull())
                break;
            if (sym == QLatin1String(")"))
                break;
            // Commas are merely passed over, so they separate parameters without being counted.
            if (t == stDelimiter && sym == QLatin1String(","))
                continue;
            if (isAs()) {
                *why = "Asの前に識別子が必要です";
                return 0;
            }
            TSymbol par;
            par.type = symVariable;
            par.name = sym;
            // A type may stand alone as the parameter: in "f(integer)" the entry has both the name
            // and the type integer. A word that is no type must be followed by "As" and one.
            par.valtype = string2paramtype(sym);
            if (par.valtype == 0) {
                nextNoLine();
                if (isAs()) {
                    nextNoLine();
                    par.valtype = string2paramtype(sym);
                }
                if (par.valtype == 0) {
                    *why = "型が指定されていません";
                    return 0;
                }
            }
            list->push_back(par);
        }
        // Reads the symbol after the ")", so that the test for "As" works the same with and
        // without a parameter list.
        next();
    }
    if (isAs()) {
        next();
        (*list)[0].type = string2paramtype(sym);
    }
    return int(p - base);
}

TSymbol* TGridCalc::addsym(TSymbolType kind, const QString& decl)
{
    // Flag 1 puts the entry into the calculator's own table, even while a run has locals.
    return addsym(kind, 1, decl);
}

namespace {
// the stamp a label in a call's own table leads to from the stamp before it, by calc, depth and name
uint64_t frameLabelStamp(uint64_t calc, uint64_t from, int depth, const QString& name)
{
    struct Key {
        uint64_t calc, from;
        int depth;
        QString name;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const { return qHashMulti(0, k.calc, k.from, k.depth, k.name); }
    };
    // Shared by all calculators, hence calc in the key. The name is folded, so a label written in
    // another case leads to the same stamp.
    static std::unordered_map<Key, uint64_t, Hash> known;
    if (known.size() > 4096) // only a cost: fresh stamps are always right
        known.clear();
    // Must come after the clearing above, which would leave the reference dangling. A new key
    // starts at 0, which stands for "no stamp yet".
    uint64_t& to = known[Key{calc, from, depth, name.toCaseFolded()}];
    if (!to)
        to = gscNextStamp();
    return to;
}
} // namespace

// decl is one name as the declaration reader reads it, nothing before or after it
static bool loneName(const QString& decl)
{
    if (decl.isEmpty() || Dgridlib::ISNUMBER(decl.at(0)) || Dgridlib::dsymcheck(decl))
        return false;
    // paramTypesOf takes a null character for the end of the text, so a declaration containing one
    // is not accepted as a bare name.
    return std::none_of(decl.begin(), decl.end(), [](QChar c) { return c.isNull(); });
}

// Adds an entry and returns its address, or null when the table already holds the same declaration
// in any case. The whole declaration is compared, not the name: "f(a)" and "f(b)" can stand side
// by side, and a lookup meets the earlier one first.
TSymbol* TGridCalc::addsym(TSymbolType kind, int tableFlag, const QString& decl)
{
    TSymbol s;
    s.type = kind;
    s.decl = decl;
    if (loneName(decl)) {
        // a name alone, as a variable is declared on its first assignment (in a Sub, on every
        // call): no header to read, a Variant
        s.name = decl;
        s.valtype = symVariant;
    } else {
        const QChar* p = decl.constData();
        QString first;
        Dgridlib::dsymget(p, first);
        s.name = first;
        TSymbolTable tmp;
        // A malformed header throws here, before the table has been touched.
        setparamtype(&tmp, decl);
        s.valtype = tmp[0].type;
    }
    // An entry goes to locals only with flag 0, a run in progress and globaldef off; otherwise it
    // goes to the own table.
    TSymbolTable* target = (!globaldef && tableFlag == 0 && locals) ? locals : &symbols;
    for (const TSymbol& e : *target) {
        // texts of different lengths never fold to the same
        if (e.decl.size() == decl.size() && e.decl.compare(decl, Qt::CaseInsensitive) == 0)
            return nullptr;
    }
    // keywordStamp tells whether keywords still read as they did when something was compiled. A
    // label in a call's frame takes a repeatable stamp, and one in the table of the text that run
    // is running takes a fresh one. A label in any other table also moves sharedLabels, which
    // keeps run from taking the stamp back at its end.
    if (kind == symLabel) { // a label's name reads as a symbol of its own from now on
        // One in the running Sub's own table goes with the call (runSubBody). The same label
        // made at the same depth from the same keywords reads the same again: the same stamp,
        // so what a former call read after it holds in the next.
        if (frameSlots && target == frameSlots->frame)
            keywordStamp = frameLabelStamp(calcId, keywordStamp, depth, s.name);
        else if (target == runTable)
            keywordStamp = gscNextStamp();
        else
            keywordStamp = sharedLabels = gscNextStamp();
    }
    target->push_back(s);
    return &target->back();
}

// Folds the name for the index and passes both spellings on. An empty name finds nothing.
TSymbol* TGridCalc::getvar(const QString& name, TSymbolType mask)
{
    const qsizetype len = name.size();
    if (len == 0)
        return nullptr;
    // The member buffer is reused, sparing an allocation on each lookup. Its contents last only
    // until the next call.
    foldBuf.resize(len);
    for (qsizetype i = 0; i < len; ++i)
        foldBuf[i] = name[i].toCaseFolded();
    return getvarFolded(name, foldBuf, mask);
}

// A character case-folded as QChar folds it, letters of the plain Latin range in place.
static inline char16_t foldedFirst(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return ch.toCaseFolded().unicode();
}

// A local entry hides one of the same name in outer, and that one hides the own table's. mask is
// tested bit by bit against an entry's type, so -1 accepts every entry whose type is not 0. Of
// several matches in one table, the first added wins.
TSymbol* TGridCalc::getvarFolded(const QString& name, const QString& folded, TSymbolType mask)
{
    const qsizetype len = name.size();
    if (len == 0)
        return nullptr;
    // Cheap tests first: small tables are searched linearly on every name read.
    const char16_t first = foldedFirst(name.at(0));
    const QChar* const nd = name.constData();
    auto find = [&](TSymbolTable* t) -> TSymbol* {
        if (!t)
            return nullptr;
        for (TSymbol& e : *t) {
            // Equal lengths, with len above 0, also make sure that at(0) below is valid.
            if (!(uint32_t(e.type) & uint32_t(mask)) || e.name.size() != len)
                continue;
            // read through the constant view: a written-to index would copy a shared name
            if (foldedFirst(e.name.at(0)) != first)
                continue;
            // the same characters are the same name in any case
            if (std::memcmp(e.name.constData(), nd, std::size_t(len) * sizeof(QChar)) == 0
                || e.name.compare(name, Qt::CaseInsensitive) == 0)
                return &e;
        }
        return nullptr;
    };
    if (TSymbol* e = find(locals))
        return e;
    // The own table is left out here because the index below covers it without a linear pass.
    if (outer != &symbols) {
        if (TSymbol* e = find(outer))
            return e;
    }
    // The own table holds the built-ins: an index by folded name, kept up as it grows
    // (entries are only ever appended and keep their place).
    if (symbols.size() < indexed) { // the table was emptied from outside
        // The index holds pointers into the table, so after the table has been emptied it must go
        // before anything is looked up in it. Names may also read differently now, hence the new
        // stamps.
        symIndex.clear();
        indexed = 0;
        keywordStamp = sharedLabels = gscNextStamp();
        scopeChanged();
    }
    // Only entries added since the last lookup are indexed, in table order. An entry's name must
    // therefore stay as it is once it has been indexed.
    for (std::size_t i = indexed; i < symbols.size(); ++i)
        symIndex[symbols[i].name.toCaseFolded()].push_back(&symbols[i]);
    indexed = symbols.size();
    const auto it = symIndex.constFind(folded);
    if (it == symIndex.constEnd())
        return nullptr;
    for (TSymbol* e : *it) {
        if (uint32_t(e->type) & uint32_t(mask))
            return e;
    }
    return nullptr;
}

// Writes to the first entry of that name found in any table in reach. Only when there is none is a
// variable made, in locals during a run and in the own table otherwise. A null value changes
// nothing.
void TGridCalc::setvar(const QString& name, const TSymbol* value)
{
    if (!value)
        return;
    if (TSymbol* e = getvar(name, -1)) {
        assignEntry(e, value);
        return;
    }
    // The value's own type moves to valtype and the entry becomes a variable: a new name set to
    // integer 3 is stored with type symVariable, valtype symInteger and value 3.
    TSymbol s = *value;
    s.type = symVariable;
    s.valtype = value->type;
    s.name = name;
    if (s.decl.isEmpty())
        s.decl = name;
    (locals ? locals : &symbols)->push_back(s);
}

void TGridCalc::assignEntry(TSymbol* e, const TSymbol* value)
{
    // The entry's name, type, declaration and index stay, so it remains findable under its name;
    // the value and valtype are replaced together.
    e->value = value->value;
    e->left = value->left;
    e->top = value->top;
    e->right = value->right;
    e->bottom = value->bottom;
    e->text = value->text;
    e->valtype = value->type;
    // Object values carry their object across, or members would read a stale one.
    e->object = value->object;
    e->owner = value->owner;
    e->grid = value->grid;
}

void TGridCalc::setvars(const QString& name, const QString& s)
{
    TSymbol v;
    v.type = symString;
    v.text = s;
    setvar(name, &v);
}

void TGridCalc::setvard(const QString& name, double d)
{
    TSymbol v;
    v.type = symDouble;
    v.value = d;
    setvar(name, &v);
}

void TGridCalc::setvari(const QString& name, int i)
{
    TSymbol v;
    v.type = symInteger;
    v.value = i;
    setvar(name, &v);
}

// Hands out the text field with no conversion: a variable set by setvard gives true and an empty
// text. false means that the name was not found.
bool TGridCalc::getvars(const QString& name, QString& s)
{
    s.clear();
    TSymbol* e = getvar(name, -1);
    if (!e)
        return false;
    s = e->text;
    return true;
}

bool TGridCalc::getvard(const QString& name, double& d)
{
    d = 0;
    TSymbol* e = getvar(name, -1);
    if (!e)
        return false;
    d = e->value;
    return true;
}

bool TGridCalc::getvari(const QString& name, int& i)
{
    i = 0;
    TSymbol* e = getvar(name, -1);
    if (!e)
        return false;
    // Cuts to the int range and drops the fraction: 2.7 gives 2, 3e9 gives 2147483647 and
    // not-a-number gives 0.
    i = calcClampInt(e->value);
    return true;
}

// ---------------------------------------------------------------- value texts

void TGridCalc::getret(const TSymbol* sym, QString& value, QString& typeName)
{
    typeName = paramtype2str(sym->type);
    switch (sym->type) {
    case symInteger: {
        // Integers are kept as doubles. From 9e18 on, the conversion to long long could overflow,
        // so such values print as floats: 9.5e18 gives "9.5E18".
        const double t = std::trunc(sym->value);
        value = std::fabs(t) < 9e18 ? QString::number(static_cast<long long>(t)) : calcFloatToStr(t);
        break;
    }
    case symDouble: value = calcFloatToStr(sym->value); break;
    case symString: value = sym->text; break;
    case symRange:
        value = QStringLiteral("%1 %2 %3 %4").arg(sym->left).arg(sym->top).arg(sym->right).arg(sym->bottom);
        break;
    // Other types have no printed value, but typeName has been filled all the same.
    default: value.clear(); break;
    }
}

QString TGridCalc::formatnum(const TSymbol* sym)
{
    if (issymnumbar(sym->type)) {
        // whole numbers print the same under both formats
        const double r = Util::round2(sym->value, -9);
        // The bound keeps the conversion to long long in range. Larger values and those with a
        // fraction go on to FormatFloat.
        if (r == std::trunc(r) && std::fabs(r) < 1e15)
            return QString::number(static_cast<long long>(r));
    }
    switch (sym->type) {
    case symInteger:
        return Utild::FormatFloat(QStringLiteral("0"), Util::round2(sym->value, -9));
    case symDouble:
        return Utild::FormatFloat(QStringLiteral("0.###"), Util::round2(sym->value, -9));
    case symString: return sym->text;
    default: return QString();
    }
}

QString TGridCalc::symlistout(TSymbolTable* table)
{
    QString out;
    if (!table)
        return out;
    // loadsym below puts each variable's value into current, which would otherwise lose what the
    // script is holding.
    const TSymbol saved = current;
    for (const TSymbol& e : *table) {
        QString v, t;
        getret(&e, v, t);
        out += l("%s , %s : %s", e.name, t, v);
        if (e.type == symFunction) {
            out += e.decl;
        } else if (e.type == symVariable) {
            // For a variable, getret gave only the word "Variable" and an empty value, so what it
            // holds is loaded and printed after it.
            loadsym(&e);
            getret(&current, v, t);
            out += l(" %s : %s", t, v);
        }
        out += QStringLiteral("\r\n");
    }
    current = saved;
    return out;
}

bool TGridCalc::savesymlist(TSymbolTable* table, const QString& path)
{
    QString listing = symlistout(table);
    // Without this, the split would turn the last line's end into an extra empty line in the file.
    if (listing.endsWith(QLatin1String("\r\n")))
        listing.chop(2);
    return Utild::saveconf(listing.split(QStringLiteral("\r\n")), path);
}

bool TGridCalc::getfilepath(const QString& name, QString& path, const QString& folder)
{
    // A colon as the second character marks a path with a drive, which is used as it is; any other
    // name is joined to folder.
    if (name.size() >= 2 && name[1] == QLatin1Char(':'))
        path = name;
    else
        path = Utild::d_incbs(folder) + name;
    if (!QFileInfo::exists(path)) {
        // A missing file is recorded but not thrown: the caller has to test the result, and path
        // keeps the name that was tried.
        erradd(l("ファイルが開けません %s", path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- errors and log

QString TGridCalc::format(const QString& fmt, std::initializer_list<TFmtArg> a)
{
    return stringprintf(fmt, a);
}

void TGridCalc::erradd(const QString& msg)
{
    const QString tabs(level, QLatin1Char('\t'));
    QString head = prefix == kLinePrefix ? QString::number(line) + kLinePrefix : prefix;
    errtext += tabs + head + msg + QStringLiteral("\r\n");
    LOGADDLINE(DM_CALC, tabs + prefix + msg);
}

void TGridCalc::logadd(const QString& msg)
{
    // Tested first, so that no text is put together when this kind of logging is off.
    if (!(LOGLEVEL & DM_CALC))
        return;
    LOGADDLINE(DM_CALC, QString(level, QLatin1Char('\t')) + prefix + msg);
}

void TGridCalc::error(const QString& msg)
{
    // The message is recorded before the throw. That is why runtext and run add the text of other
    // exceptions only; adding a TScriptError's too would list it twice.
    erradd(msg);
    throw TScriptError(msg);
}

void TGridCalc::abort()
{
    error(QStringLiteral("abort"));
}

// ---------------------------------------------------------------- entry points

TSymbol TGridCalc::runtext(const QString& script, const QString& name, bool show)
{
    // Runs nest (RUN, item readers): the caller's reading state comes back afterwards.
    const QString savedText = text;
    // errtext, errorflag and current are not among what is saved: after the call they describe
    // this run, not the caller's.
    const int savedPos = pos, savedSympos = sympos, savedLine = line;
    const QString savedSymbol = symbol;
    const TSymbolType savedSymtype = symtype;
    const bool savedReturning = returning, savedEnding = ending;
    const bool savedSkip = skip, savedExit = exitflag, savedCont = contflag, savedInloop = inloop;
    // Only an outermost run starts the count anew, so nested runs use up the same limit together.
    if (depth == 0)
        steps = 0;

    line = 1;
    TSymbolTable table;
    TSymbolTable* savedOuter = outer;
    TSymbolTable* savedLocals = locals;
    // The caller's variables stay in reach through outer, while new ones go into the table made
    // here and vanish with it.
    outer = locals;
    locals = &table;
    scopeChanged();

    errorflag = false;
    text = script;
    pos = 0;
    errtext.clear();
    current.clear();
    skip = exitflag = contflag = returning = ending = inloop = false;
    operandReady = false;
    // Raised before the try, so the decrement after it matches on both paths. The limit is tested
    // inside, which makes passing it an ordinary script error: with a depthlimit of 64, the run
    // that brings depth to 65 fails.
    ++depth;
    try {
        if (depth > depthlimit)
            error(QStringLiteral("エラー：呼び出しの入れ子が深すぎます"));
        prefix = kLinePrefix;
        runTopLevel(&kLinePrefix, line, false);
        // A return leaves its value in retval; without one, the result is whatever the last
        // statement left in current.
        if (returning)
            current = retval;
    } catch (const std::exception& e) {
        if (!dynamic_cast<const TScriptError*>(&e))
            erradd(calcExceptionText(e));
        errorflag = true;
        if (show)
            showBox(errtext, l("%d スクリプトの中断 %s", line, name));
        // No std::exception leaves this method. A caller recognises failure by type 0 and the text
        // "error", or by errorflag.
        current.type = 0;
        current.text = QStringLiteral("error");
    }
    --depth;
    operandReady = false; // an error can leave a statement's first operand marked as read
    // These pointers must be put back before the method ends, because table is destroyed with it.
    outer = savedOuter;
    locals = savedLocals;
    scopeChanged();
    logadd(name);
    logadd(errtext);
    logadd(QStringLiteral("end"));
    TSymbol result = current;

    text = savedText;
    pos = savedPos;
    sympos = savedSympos;
    line = savedLine;
    symbol = savedSymbol;
    symtype = savedSymtype;
    returning = savedReturning;
    ending = savedEnding;
    skip = savedSkip;
    exitflag = savedExit;
    contflag = savedCont;
    inloop = savedInloop;
    return result;
}

// Runs a cell's formula, which sees its own position as ICOL and IROW. The result carries its
// printed form in text beside the value, so an integer 5 comes back with the text "5" as well. On
// failure no box is shown; the caller gets type 0 and "error".
TSymbol TGridCalc::run(int col, int row, const QString& formula)
{
    const QString savedText = text;
    const int savedPos = pos, savedSympos = sympos, savedLine = line;
    const QString savedSymbol = symbol;
    const TSymbolType savedSymtype = symtype;
    const bool savedReturning = returning, savedEnding = ending;
    if (depth == 0)
        steps = 0;

    ++level;
    icol = col;
    irow = row;
    text = formula;
    pos = 0;
    current.type = symVariant;
    current.clear();
    errorflag = skip = exitflag = contflag = returning = ending = operandReady = false;
    argdepth = 0;
    line = 0;
    TSymbolTable table;
    TSymbolTable* savedOuter = outer;
    TSymbolTable* savedLocals = locals;
    TSymbolTable* const savedRunTable = runTable;
    // Kept to take the stamp back afterwards. If it was 0 and a label in this run's table moved it
    // to 57, sharedLabels is still 0 and the stamp returns to 0, so what was compiled before can
    // be used again. A label in a shared table moves both, and the new stamp stays.
    const uint64_t keywords = keywordStamp;
    outer = locals;
    locals = &table;
    // Lets addsym recognise labels that will disappear with this run's table.
    runTable = &table;
    scopeChanged();
    ++depth;
    try {
        if (depth > depthlimit)
            error(QStringLiteral("エラー：呼び出しの入れ子が深すぎます"));
        setvari(QStringLiteral("ICOL"), col);
        setvari(QStringLiteral("IROW"), row);
        current.clear();
        // Reads one symbol ahead, since the choice below depends on how the formula begins. This
        // is also why runTopLevel is told here that the reader already holds a statement.
        getsymbol();
        // a formula led by a block, or of more statements, runs as a compiled body; one
        // statement alone is cheaper read
        if (!isend() && !returning && symtype == symCommand) {
            runTopLevel(nullptr, 0, true);
        } else if (!isend() && !returning) {
            statement();
            // The first statement has been read directly; only if text is left after it does the
            // rest run as a body.
            if (!isend() && !returning)
                runTopLevel(nullptr, 0, true);
        }
        if (returning)
            current = retval;
    } catch (const std::exception& e) {
        if (!dynamic_cast<const TScriptError*>(&e))
            erradd(calcExceptionText(e));
        errorflag = true;
    }
    --depth;
    operandReady = false; // an error can leave a statement's first operand marked as read
    if (errorflag) {
        logadd(l("ret : 中断 %s", symbol));
        current.type = 0;
        current.text = QStringLiteral("error");
    } else {
        QString v, t;
        getret(&current, v, t);
        // Overwrites the text with the printed value. A result without one, such as a grid, ends
        // with an empty text.
        current.text = v;
        logadd(l("ret : %s %s", v, t));
    }
    outer = savedOuter;
    locals = savedLocals;
    runTable = savedRunTable;
    // labels made only in the text's own table (or in the frames of its calls) go with it:
    // every table left reads as before the run
    if (keywordStamp != keywords && sharedLabels <= keywords)
        keywordStamp = keywords;
    scopeChanged();
    --level;
    TSymbol result = current;

    text = savedText;
    pos = savedPos;
    sympos = savedSympos;
    line = savedLine;
    symbol = savedSymbol;
    symtype = savedSymtype;
    returning = savedReturning;
    ending = savedEnding;
    skip = exitflag = contflag = false;
    return result;
}
