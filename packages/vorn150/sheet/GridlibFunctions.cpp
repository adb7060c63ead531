// Declaration tables, the call of functions and Subs, and the built-ins on numbers and text.
#include "Gridlib.h"
#include "GridlibCode.h"
#include "GridlibMembers.h"

#include "vorn150d/Utild.h"
#include "vorn150/Vorndefp.h"
#include "text/Trim.h"

#include <QHash>
#include <cmath>

namespace {
// The letter before each word picks the kind that Create() gives it: "o" becomes symOperator, "b"
// symBlockEnd and anything else symCommand. A new word therefore needs the right letter as well as
// its spelling.
const char* const kKeywords[][2] = {
    {"o", "or"}, {"o", "and"}, {"o", "not"}, {"o", "xor"}, {"o", "div"}, {"o", "mod"},
    {"c", "goto"}, {"c", "if"}, {"c", "then"}, {"c", "else"}, {"c", "for"}, {"c", "to"}, {"c", "step"},
    {"c", "while"}, {"c", "do"}, {"c", "until"}, {"c", "exit"}, {"c", "continue"}, {"c", "break"},
    {"c", "label"}, {"c", "return"}, {"c", "insert"},
    {"b", "end"}, {"b", "wend"}, {"b", "loop"}, {"b", "next"},
    {"c", "sub"}, {"c", "rem"},
};

// Each entry is a whole declaration, which builtinDeclOf() later hands to setparamtype(). In the
// parsed table slot 0 is the result and the parameters start at slot 1. An entry here only makes
// the name callable; its work is done in builtin() or in one of the functions that builtinEnter()
// tries after it.
const char* const kBuiltins[] = {
    "INT(String) As Integer",
    "DOUBLE(String)As Double",
    "STRING(Double) As String",
    "RANGE(String) As range",
    "GRID(String) As grid",
    "TRUNC  (Double) As Double",
    "CEIL   (Double,Integer) As Double",
    "FLOOR  (Double,Integer) As Double",
    "MROUND (Double,Integer) As Double",
    "ROUND  (Double,Integer) As Double",
    "ROUNDUP(Double,Integer) As Double",
    "ROUNDDOWN(Double,Integer) As Double",
    "ABS    (Double) As Double",
    "SQRT   (Double) As Double",
    "SIN    (Double) As Double",
    "COS    (Double) As Double",
    "TAN    (Double) As Double",
    "ASIN   (Double) As Double",
    "ACOS   (Double) As Double",
    "ATAN   (Double) As Double",
    "EXP    (Double) As Double",
    "LOG    (Double) As Double",
    "LOG10  (Double) As Double",
    "POWER  (Double,Double) As Double",
    "RANDOM (Integer) As Integer",
    "COMPARE(String,String,Integer) As Integer",
    "POS    (String,String) As Integer",
    "FORMAT (String,varray) As String",
    "FORMATFLOAT(String,Double) As String",
    "LEN    (String) As Integer",
    "VAL    (Variant) As Double",
    "CHR    (varray) As String",
    "STR    (Variant) As String",
    "SEPARATE(String,Integer,String) As String",
    "REPLACE (String,String,String,Integer) As String",
    "IIF    (Integer,Variant,Variant) As Variant",
    "SEPARATE(String,Integer,String) As String",
    "TRIM(String) As String",
    "TRIMLEFT(String) As String",
    "TRIMRIGHT(String) As String",
    "LEFT(String,Integer) As String",
    "RIGHT(String,Integer) As String",
    "MID(String,Integer,Integer) As String",
    "USER (varray) As String",
    "CONST(varray) As String",
    "DATAINI(String,String) As String",
    "FORMINI(String,String) As String",
    "TABLE(String,String,String) As String",
    "FILEEXISTS(String) As Integer",
    "OPEN(String) As Integer",
    "SAVE(String) As Integer",
    "ADDFILE(String) As Integer",
    "SHEETS As sheets",
    "ACTIVE(Variant)",
    "ITEM(Variant) As String",
    "SETITEM(String,Variant)",
    "RUN(String) As String",
    "INPORT(String)",
    "GetCurrentDir  As  String",
    "GetFormDir     As  String",
    "GetDataDir     As  String",
    "SetCurrentDir(String) As String",
    "SetFormDir   (String) As String",
    "SetDataDir  (String) As String",
    "FINDFILEPREV(String) As String",
    "FINDFILENEXT(String) As String",
    "GETINISTRING(String,String,String) As String",
    "WRITEINISTRING(String,String,String,String)",
    "MESSAGEBOX(String,String) As Integer",
    "EDITBOX(String,String) As Integer",
    "LISTBOX(String,String) As Integer",
    "CHECKBOX(String,String) As Integer",
    "GRIDEDIT(grid,String) As Integer",
    "COLINDEX(grid,String) As Integer",
    "ROWINDEX(grid,varray) As Integer",
};

// The generator of RANDOM: never seeded, so every run of the program draws the same numbers.
std::uint64_t randomState = 1ull * 22695477ull + 1ull;

// Advances the shared state, which wraps at 64 bits, and returns its upper half without the sign
// bit. The result is 0 to 2147483647, so callers can take a remainder without meeting a negative
// number.
int nextRandom()
{
    randomState = randomState * 22695477ull + 1ull;
    return int(std::uint32_t(randomState >> 32) & 0x7FFFFFFFu);
}

// Part of s from position p (from 1), c characters long.
QString part(const QString& s, long long p, long long c)
{
    // A start past the end or a length below 1 gives an empty text. A start below 1 moves to 1
    // without shortening c, so part("abc", 0, 2) is "ab".
    if (p > s.size() || c < 1)
        return QString();
    if (p < 1)
        p = 1;
    // Computed as long long so that the smaller of c and avail always fits the int that mid()
    // takes. For part("abc", 2, 5) avail is 3 - 1 = 2 and the result is "bc".
    const long long avail = s.size() - (p - 1);
    return s.mid(int(p - 1), int(std::min(c, avail)));
}

// Cuts the fraction off. Casting a NaN or an out-of-range double to an integer is undefined in
// C++, so NaN becomes 0 and larger magnitudes, infinities included, stop at 9e18 with their sign.
long long truncInt(double v)
{
    const double t = std::trunc(v);
    if (std::isnan(t))
        return 0;
    if (t > 9e18)
        return 9000000000000000000ll;
    if (t < -9e18)
        return -9000000000000000000ll;
    return static_cast<long long>(t);
}

// One directive of FORMAT applied to one argument; the piece as written when it does not fit.
QString formatPiece(const QString& piece, const TSymbol& arg)
{
    // "%" [index ":"] ["-"] [width] ["." precision] type, then literal text
    int i = 1;
    const int n = int(piece.size());
    // Reads a run of digits at i and moves i past it. With no digit there it returns false and
    // leaves out as it was, which is how width and precision keep their -1 for "not given".
    auto digits = [&](int& out) {
        const int st = i;
        while (i < n && piece[i].isDigit())
            ++i;
        if (i == st)
            return false;
        out = piece.mid(st, i - st).toInt();
        return true;
    };
    int idx = -1;
    {
        // Digits are an index only when ":" follows them; otherwise i goes back so that they are
        // read again as the width. In "%5d" the 5 is tried as an index first and then becomes the
        // width.
        const int save = i;
        int v = 0;
        if (digits(v) && i < n && piece[i] == QLatin1Char(':'))
            idx = v, ++i;
        else
            i = save;
    }
    if (idx > 0)
        return piece; // only one argument per piece
    bool leftAlign = false;
    if (i < n && piece[i] == QLatin1Char('-'))
        leftAlign = true, ++i;
    // A width of -1 means no padding, and a precision of -1 lets each type choose its own default.
    // A "." without digits is precision 0, which is not the same as leaving the precision out.
    int width = -1, prec = -1;
    digits(width);
    if (i < n && piece[i] == QLatin1Char('.')) {
        ++i;
        if (!digits(prec))
            prec = 0;
    }
    // widths come from the script: keep the text it asks for within reason
    width = std::min(width, 4096);
    prec = std::min(prec, 4096);
    // The directive ended before its type letter, as in "%-5", so there is nothing to convert and
    // the text stays as written.
    if (i >= n)
        return piece;
    const QChar type = piece[i].toLower();
    const QString rest = piece.mid(i + 1);
    QString body;
    // The argument's type has to match the directive exactly, since nothing is converted between
    // integer, double and text here. "%d" given a double comes out as the text "%d".
    const bool isInt = arg.type == symInteger;
    const bool isDbl = arg.type == symDouble;
    const bool isStr = arg.type == symString;
    switch (type.unicode()) {
    case 'd':
    case 'u': {
        if (!isInt)
            return piece;
        long long v = truncInt(arg.value);
        // A negative number shown as unsigned wraps at 32 bits: -1 becomes 4294967295.
        if (type == QLatin1Char('u') && v < 0)
            v = static_cast<long long>(std::uint32_t(v));
        // Negating v cannot overflow, because truncInt() stops at -9e18, which is still inside the
        // long long range.
        QString digitsText = QString::number(v < 0 ? -v : v);
        // Precision is a minimum count of digits and the sign is added afterwards, so "%.5d" turns
        // -42 into "-00042".
        if (prec > 0 && digitsText.size() < prec)
            digitsText = QString(prec - digitsText.size(), QLatin1Char('0')) + digitsText;
        body = (v < 0 ? QStringLiteral("-") : QString()) + digitsText;
        break;
    }
    case 'x': {
        if (!isInt)
            return piece;
        // Only the low 32 bits are shown, so -1 gives FFFFFFFF. Precision fills with zeros on the
        // left: "%.4x" turns 255 into "00FF".
        QString h = QString::number(std::uint64_t(truncInt(arg.value)) & 0xFFFFFFFFull, 16).toUpper();
        if (prec > 0 && h.size() < prec)
            h = QString(prec - h.size(), QLatin1Char('0')) + h;
        body = h;
        break;
    }
    case 'e': {
        if (!isDbl)
            return piece;
        // Precision counts all significant digits here, while QString::number() counts those after
        // the point, hence p - 1. "%.3e" of 1234.5 gives "1.23E+03" first and "1.23E+003" once the
        // exponent is filled up.
        const int p = prec < 0 ? 15 : std::max(1, prec);
        QString s = QString::number(arg.value, 'E', p - 1);
        // three exponent digits at least
        const int e = s.indexOf(QLatin1Char('E'));
        // Infinity and NaN are printed without an exponent and skip this step.
        if (e >= 0) {
            QString sign = s.mid(e + 1, 1);
            QString ex = s.mid(e + 2);
            while (ex.size() < 3)
                ex.prepend(QLatin1Char('0'));
            s = s.left(e + 1) + sign + ex;
        }
        body = s;
        break;
    }
    case 'f':
    case 'n':
    case 'm': {
        if (!isDbl)
            return piece;
        // Without a precision, "f" and "n" show two decimals and "m" shows none.
        const int p = prec < 0 ? (type == QLatin1Char('m') ? 0 : 2) : prec;
        // The value is rounded first and the sign is taken from the rounded r, not from the
        // argument. A small negative number that rounds to zero therefore prints without a minus.
        const double r = Util::round2(arg.value, -p);
        QString s = QString::number(std::fabs(r), 'f', p);
        if (type != QLatin1Char('f')) {
            const int dot = s.indexOf(QLatin1Char('.'));
            int intEnd = dot < 0 ? int(s.size()) : dot;
            // Commas go in from right to left so that the positions still to come do not shift.
            // For "1234567.50" the point is at 7, k is 4 and then 1, and the result is
            // "1,234,567.50". Stopping at k > 0 keeps "123456" from getting a leading comma.
            for (int k = intEnd - 3; k > 0; k -= 3)
                s.insert(k, QLatin1Char(','));
        }
        // The yen sign goes in before the minus is added, so the minus ends up in front of it.
        if (type == QLatin1Char('m'))
            s.prepend(QChar(0x00A5));
        body = (r < 0 ? QStringLiteral("-") : QString()) + s;
        break;
    }
    case 'g': {
        if (!isDbl)
            return piece;
        // A missing or zero precision uses the calculator's usual number text. A positive one
        // counts significant digits and drops the plus of the exponent, so "1.5E+10" becomes
        // "1.5E10".
        body = calcFloatToStr(arg.value);
        if (prec > 0)
            body = QString::number(arg.value, 'g', prec).toUpper().replace(QLatin1String("E+"), QLatin1String("E"));
        break;
    }
    case 's': {
        if (!isStr)
            return piece;
        // Precision is the longest length taken from the text, so "%.0s" yields nothing and a text
        // shorter than the precision stays whole.
        body = prec >= 0 ? arg.text.left(prec) : arg.text;
        break;
    }
    case 'p': {
        if (!isInt)
            return piece;
        body = QString::number(std::uint64_t(truncInt(arg.value)) & 0xFFFFFFFFull, 16).toUpper().rightJustified(8, QLatin1Char('0'));
        break;
    }
    default:
        return piece;
    }
    // Width is a minimum filled with blanks and never cuts the body. The literal text after the
    // directive is added later and does not count towards it.
    if (width > body.size())
        body = leftAlign ? body.leftJustified(width) : body.rightJustified(width);
    return body + rest;
}

// Cuts the format at each "%" so that a piece holds one directive and the literal text up to the
// next "%", and gives the pieces the arguments in order. A piece with no argument left is copied
// as written.
QString builtinFormat(const QString& fmt, const TSymbolTable& argl)
{
    int at = fmt.indexOf(QLatin1Char('%'));
    QString result = at < 0 ? fmt : fmt.left(at);
    std::size_t next = 1; // argument 0 is the format itself
    while (at >= 0) {
        // The used-up place shifts the directives that follow: in "%d%% %s" the "%d" takes
        // argument 1, "%%" takes place 2 and "%s" reads argument 3.
        if (at + 1 < fmt.size() && fmt[at + 1] == QLatin1Char('%')) {
            // a doubled %% stands for one "%" and uses up one argument place
            result += QLatin1Char('%');
            ++next;
            const int nx = fmt.indexOf(QLatin1Char('%'), at + 2);
            result += nx < 0 ? fmt.mid(at + 2) : fmt.mid(at + 2, nx - at - 2);
            at = nx;
            continue;
        }
        const int from = at + 1;
        const int nx = fmt.indexOf(QLatin1Char('%'), from);
        QString piece = QLatin1Char('%') + (nx < 0 ? fmt.mid(from) : fmt.mid(from, nx - from));
        if (piece == QLatin1String("%"))
            piece = QStringLiteral("%%"); // a format ending in "%" keeps it doubled
        else if (next < argl.size())
            piece = formatPiece(piece, argl[next]);
        ++next;
        result += piece;
        at = nx;
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------- tables

void TGridCalc::Create()
{
    for (const auto& k : kKeywords) {
        const TSymbolType kind = k[0][0] == 'o' ? symOperator : (k[0][0] == 'b' ? symBlockEnd : symCommand);
        addsym(kind, QString::fromLatin1(k[1]));
    }
    for (const char* d : kBuiltins)
        addsym(symFunction, QString::fromLatin1(d));
    // The grid members are declared in the same table as the keywords and built-ins, which lets
    // one calculator resolve all three; builtinEnter() later picks the handler from context.
    CreateMember();
}

void TGridCalc::CreateMember()
{
    // Properties of a grid value; read from and written to the sheet itself.
    static const char* const props[] = {
        "SELF As grid", "NAME As String", "COLCOUNT As Integer", "ROWCOUNT As Integer", "ROW As Integer",
        "COL As Integer", "AROW As Integer", "ACOL As Integer", "INDEX As Integer",
    };
    for (const char* d : props) {
        // Only entries that addsym() really returned are kept. gridProps remembers them by
        // address, so it is valid only as long as these entries stay where they are.
        if (TSymbol* e = addsym(symVariable, QString::fromLatin1(d))) {
            // Properties are typed even before anything is assigned to them.
            gridProps.insert(e);
        }
    }
    for (const char* d : kGridMemberDecls)
        addsym(symFunction, QString::fromLatin1(d));
}

void TGridCalc::CreateSheetsMember()
{
    // The first letter of the declaration decides its kind: "F" makes a property, anything else a
    // function. A new function whose name starts with "F" would be declared as a variable, so
    // check this test when the list changes.
    for (const char* d : kSheetsMemberDecls)
        addsym(d[0] == 'F' ? symVariable : symFunction, QString::fromLatin1(d));
    classname = QStringLiteral("SHEET");
}

void TGridCalc::CreateStringsMember()
{
    // Same rule as for the sheets members, but here the letter that marks a property is "T".
    for (const char* d : kStringsMemberDecls)
        addsym(d[0] == 'T' ? symVariable : symFunction, QString::fromLatin1(d));
    classname = QStringLiteral("STRINGS");
}

void TGridCalc::CreateItemMember()
{
    for (const char* d : {"DATA As String", "FORMAT As String", "FORM As String", "FONT As String",
                          "LABEL As String"})
        addsym(symVariable, QString::fromLatin1(d));
    addsym(symFunction, QStringLiteral("CLEAR"));
    classname = QStringLiteral("string");
}

void TGridCalc::CreateCellMember()
{
    // Unlike the member tables above, this one sets no classname.
    for (const char* d : {"TYPE As Integer", "ALIGN As Integer", "COLOR As Integer", "WIDTH As Integer",
                          "HEIGHT As Integer", "TEXT As String", "FORMAT As String", "FORMULA As String"})
        addsym(symVariable, QString::fromLatin1(d));
}

// ---------------------------------------------------------------- calls

// The argument in current against its parameter's type T: numbers handed to a text parameter
// become text (in slot too), a mismatch or an undefined name is refused.
void TGridCalc::checkArgument(const TSymbol& fn, TSymbolType T, TSymbol& slot)
{
    // This test stands first because the next branch accepts every type for symVariant and
    // symVarray, an undefined name included. With symByRef in T the name gets past it but still
    // has to meet the tests below.
    if (current.type == symName && !(T & symByRef)) {
        error(l("エラー：%sの引数　%s が未定義です", fn.name, current.name));
    } else if (T == symVariant || T == symVarray || current.type == T) {
    } else if (issymnumbar(current.type) && T == symString) {
        // The text is made before clear(), which would drop the number it is made from.
        const QString s = formatnum(&current);
        current.clear();
        current.type = symString;
        current.text = s;
        // The built-ins read the argument table and not current, so the converted text has to go
        // back into the slot.
        slot = current;
    } else if (issymnumbar(current.type) && issymnumbar(T)) {
    } else {
        // Reached, for example, by a text given to a numeric parameter. A number given to a
        // parameter of another numeric type took the empty branch above and keeps its own type and
        // value, so an Integer parameter can still hold a fraction.
        error(l("引数の型が間違っています %s", fn.decl));
    }
}

// Runs the call whose symbol is in resolved: finds the parameter table, reads the arguments from
// the script text, then hands over to subEnter() or builtinEnter(). The symbol is copied first
// because an argument can itself contain a call that changes resolved.
void TGridCalc::function()
{
    const TSymbol fn = *resolved;
    // Evaluating the arguments may move context and inloop. Both are put back before the call,
    // since the member functions work on context.object: the call must see the grid named before
    // it, not one used inside its arguments.
    const TSymbol savedContext = context;
    const bool savedInloop = inloop;
    inloop = false;

    // A symbol that carries text is a Sub; a built-in has only its declaration.
    const bool isSub = !fn.text.isEmpty();
    TSymbolTable frame; // a Sub's parameters and locals, its own for this call
    std::shared_ptr<BuiltinDecl> bdecl; // a built-in's: shared, never written
    int bodyStart = 0;
    if (isSub) {
        // the header is read once per text: every call starts from a copy of its table
        const std::shared_ptr<const SubDecl> d = subDeclOf(fn);
        frame = d->params;
        bodyStart = d->bodyStart;
    } else {
        bdecl = builtinDeclOf(fn);
    }
    TSymbolTable& params = isSub ? frame : bdecl->params;

    TSymbolTable argl;
    // Slot 0 is the result, so a table of size 1 means no parameters. Such a call is written
    // without parentheses, and no further symbol is read for it.
    if (params.size() > 1) {
        getsymbol();
        if (!symbol.startsWith(QLatin1Char('(')))
            error(l("%s：関数呼び出しに'('がありません", fn.name));
        getsymbol();
        // statements() is called only when something stands between the parentheses; "()" leaves
        // argl empty.
        if (!(symtype == stDelimiter && symChar(')')))
            statements(&argl);
        if (!symbol.startsWith(QLatin1Char(')')))
            error(l("%s：関数呼び出しに')'がありません", fn.name));
    }
    context = savedContext;
    inloop = savedInloop;
    // While skipping, the arguments are still read so that the scanner ends up behind the call,
    // but the function itself does not run.
    if (skip)
        return;
    if (isSub) {
        subEnter(fn, frame, bodyStart, argl);
        return;
    }

    builtinEnter(fn, *bdecl, argl);
}

std::shared_ptr<TGridCalc::BuiltinDecl> TGridCalc::builtinDeclOf(const TSymbol& fn)
{
    // A built-in's declaration never changes: parse it once.
    std::shared_ptr<BuiltinDecl> bdecl;
    auto it = declCache.constFind(fn.decl);
    if (it == declCache.constEnd()) {
        bdecl = std::make_shared<BuiltinDecl>();
        setparamtype(&bdecl->params, fn.decl);
        declCache.insert(fn.decl, bdecl);
    } else {
        bdecl = *it;
    }
    // Compares the address and length of the name instead of its characters. The entry holds a
    // reference to that string's data, so the same address means the same name; an equal name
    // stored elsewhere only costs another toUpper().
    if (bdecl->name.constData() != fn.name.constData() || bdecl->name.size() != fn.name.size()) {
        bdecl->name = fn.name;
        bdecl->upper = fn.name.toUpper();
    }
    return bdecl;
}

// Checks and converts the arguments, then offers the upper-case name to the function groups, which
// leave their result in current. Too many arguments are refused; missing ones are not, and the
// groups read them as an empty symbol.
void TGridCalc::builtinEnter(const TSymbol& fn, BuiltinDecl& bd, TSymbolTable& argl)
{
    TSymbolTable& params = bd.params;
    const BuiltinDecl* bdecl = &bd;
    double x = 0, x2 = 0;
    bool checkMany = true;
    for (std::size_t i = 0; i < argl.size(); ++i) {
        // Argument i belongs to params[i + 1]. Once a varray parameter has been passed, further
        // arguments are accepted without a type check: FORMAT(String,varray) checks its first two
        // and takes the rest as they are.
        if (i + 1 < params.size()) {
            TSymbol& par = params[i + 1];
            TSymbolType T = par.valtype;
            if (T == symVarray)
                checkMany = false;
            // checkArgument() looks at current and writes to the slot, so both have to start as
            // the same argument.
            current = argl[i];
            checkArgument(fn, T, argl[i]);
        } else if (checkMany) {
            error(l("引数の数が間違っています %s", fn.decl));
        }
        // Taken after the check, so x and x2 come from the slots as converted.
        if (i == 0)
            x = toDouble(argl[i]);
        else if (i == 1)
            x2 = toDouble(argl[i]);
    }

    current.clear();
    retval.clear();

    // The declared result type is set before the call. Most built-ins then fill in only value or
    // text, and one that does nothing leaves an empty value of that type.
    current.type = params[0].type;
    {
        const QString& up = bdecl->upper;
        // The plain built-ins apply only in the calculator's own scope. The member groups below
        // are tested separately and not as an alternative, so one call may be offered to several;
        // each group has to ignore names that are not its own.
        if (context.owner == this && !builtin(up, argl, x, x2))
            sheetBuiltin(up, argl);
        if (context.type == symGrid)
            gridMember(up, argl, fn);
        else if (context.type == symStrings)
            stringsMember(up, argl);
        else if (context.type == symSheets && sheetsmembers)
            sheetsMember(up, argl);
        if (sheetsmembers)
            listBuiltin(up, argl);
    }

    if (LOGLEVEL & DM_CALC) {
        QString v, t;
        getret(&current, v, t);
        logadd(QStringLiteral("  ret: ") + v + QLatin1Char(' ') + t);
        logadd(QString());
    }
}

// Returns false for a name it does not hold, so that the caller can try sheetBuiltin(). The name
// must already be in upper case; x and x2 are the first two arguments as numbers, or 0 when
// absent.
bool TGridCalc::builtin(const QString& name, const TSymbolTable& argl, double x, double x2)
{
    enum B {
        bTRUNC, bCEIL, bFLOOR, bMROUND, bROUND, bROUNDUP, bROUNDDOWN, bABS, bSQRT, bSIN, bCOS, bTAN, bASIN,
        bACOS, bATAN, bEXP, bLOG, bLOG10, bRANDOM, bCOMPARE, bPOS, bFORMAT, bFORMATFLOAT, bLEN, bVAL, bCHR,
        bSTR, bSEPARATE, bREPLACE, bIIF, bTRIM, bTRIMLEFT, bTRIMRIGHT, bLEFT, bRIGHT, bMID,
    };
    static const QHash<QString, int> names = {
        {"TRUNC", bTRUNC}, {"CEIL", bCEIL}, {"FLOOR", bFLOOR}, {"MROUND", bMROUND}, {"ROUND", bROUND},
        {"ROUNDUP", bROUNDUP}, {"ROUNDDOWN", bROUNDDOWN}, {"ABS", bABS}, {"SQRT", bSQRT}, {"SIN", bSIN},
        {"COS", bCOS}, {"TAN", bTAN}, {"ASIN", bASIN}, {"ACOS", bACOS}, {"ATAN", bATAN}, {"EXP", bEXP},
        {"LOG", bLOG}, {"LOG10", bLOG10}, {"RANDOM", bRANDOM}, {"COMPARE", bCOMPARE}, {"POS", bPOS},
        {"FORMAT", bFORMAT}, {"FORMATFLOAT", bFORMATFLOAT}, {"LEN", bLEN}, {"VAL", bVAL}, {"CHR", bCHR},
        {"STR", bSTR}, {"SEPARATE", bSEPARATE}, {"REPLACE", bREPLACE}, {"IIF", bIIF}, {"TRIM", bTRIM},
        {"TRIMLEFT", bTRIMLEFT}, {"TRIMRIGHT", bTRIMRIGHT}, {"LEFT", bLEFT}, {"RIGHT", bRIGHT}, {"MID", bMID},
    };
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    static const TSymbol empty;
    // Keeps an omitted argument from reading past the end of argl: it is read as a default symbol.
    auto arg = [&](std::size_t i) -> const TSymbol& { return i < argl.size() ? argl[i] : empty; };
    auto argStr = [&](std::size_t i) { return arg(i).text; };
    const long long n = truncInt(x2);
    const int ni = int(std::clamp<long long>(n, -400, 400)); // digit counts beyond this are all the same

    switch (*it) {
    case bTRUNC: current.value = Util::floor2(x, 0); break;
    case bCEIL: current.value = Util::ceil2(x, ni); break;
    case bFLOOR: current.value = Util::floor2(x, ni); break;
    case bMROUND: current.value = Util::mround2(x, ni); break;
    case bROUND: current.value = Util::round2(x, ni); break;
    // The helpers take a decimal count with its sign turned, as in formatPiece(). ROUNDUP and
    // ROUNDDOWN turn it themselves, so 2 means two decimals; CEIL, FLOOR and ROUND pass theirs on,
    // so two decimals are written as -2.
    case bROUNDUP: current.value = Util::ceil2(x, -ni); break;
    case bROUNDDOWN: current.value = Util::floor2(x, -ni); break;
    case bABS: current.value = std::fabs(x); break;
    case bSQRT: current.value = std::sqrt(x); break;
    case bSIN: current.value = std::sin(x); break;
    case bCOS: current.value = std::cos(x); break;
    case bTAN: current.value = std::tan(x); break;
    case bASIN: current.value = std::asin(x); break;
    case bACOS: current.value = std::acos(x); break;
    case bATAN: current.value = std::atan(x); break;
    case bEXP: current.value = std::exp(x); break;
    case bLOG: current.value = std::log(x); break;
    case bLOG10: current.value = std::log10(x); break;
    case bRANDOM: {
        const long long m = truncInt(x);
        // A remainder by 0 is undefined, so RANDOM(0) is 0 and draws nothing from the sequence.
        if (m == 0) {
            current.value = 0;
        } else {
            const long long r = nextRandom();
            // Since r is never negative, neither is the remainder: RANDOM(6) and RANDOM(-6) both
            // give 0 to 5.
            current.value = double(r % m);
        }
        break;
    }
    case bCOMPARE: {
        const QString a = argStr(0), b = argStr(1);
        // A third argument changes the meaning of the result. With mode 0 or 1 it is an ordering
        // of -1, 0 or 1, where 0 means equal; with two arguments it is 1 for a match and 0 for
        // none.
        if (argl.size() >= 3) {
            const long long m = truncInt(arg(2).value);
            if (m == 0 || m == 1) {
                QString aa = a, bb = b;
                if (m == 1) {
                    // only the ASCII letters are folded
                    for (QChar& c : aa)
                        if (c.unicode() >= 'a' && c.unicode() <= 'z')
                            c = QChar(c.unicode() - 32);
                    for (QChar& c : bb)
                        if (c.unicode() >= 'a' && c.unicode() <= 'z')
                            c = QChar(c.unicode() - 32);
                }
                const int c = QString::compare(aa, bb, Qt::CaseSensitive);
                current.value = c < 0 ? -1 : (c > 0 ? 1 : 0);
            } else {
                current.value = 0;
            }
        } else {
            current.value = Utild::stringcompare(a, b) ? 1 : 0;
        }
        break;
    }
    // Positions count from 1, so the -1 of a failed search becomes 0. An empty search text is
    // handled apart because indexOf() would find it at the start and give 1.
    case bPOS: current.value = argStr(1).isEmpty() ? 0 : argStr(0).indexOf(argStr(1)) + 1; break;
    case bFORMAT: current.text = builtinFormat(argStr(0), argl); break;
    // Rounding to nine decimals first keeps binary leftovers, such as those of 0.1 + 0.2, out of
    // the formatted text.
    case bFORMATFLOAT: current.text = Utild::FormatFloat(argStr(0), Util::round2(x2, -9)); break;
    case bLEN: current.value = argStr(0).size(); break;
    case bVAL: {
        const TSymbol& a = arg(0);
        if (a.type == symString)
            current.value = a.text.contains(QLatin1Char('.')) ? Utild::datof(a.text)
                                                               : Utild::dval(a.text).toDouble();
        else
            current.value = a.value;
        break;
    }
    case bCHR: {
        QString s;
        // Each argument gives one UTF-16 unit, so CHR(65,66) is "AB". Higher bits are dropped; a
        // character above 0xFFFF needs its two surrogates as two arguments.
        for (const TSymbol& a : argl)
            s += QChar(char16_t(truncInt(toDouble(a)) & 0xFFFF));
        current.text = s;
        break;
    }
    case bSTR: {
        const TSymbol& a = arg(0);
        current.text = a.type == symString ? a.text : calcFloatToStr(a.value);
        break;
    }
    case bSEPARATE: {
        const long long k = truncInt(arg(1).value);
        // The range is tested before the cast to int. A negative index gives an empty text, unless
        // the separator does not occur at all, when the next step returns the whole text.
        current.text = k < 0 || k > INT32_MAX ? QString() : Utild::stringindexstring(argStr(0), int(k), argStr(2));
        if (k < 0 && !argStr(0).contains(argStr(2)))
            current.text = argStr(0);
        break;
    }
    case bREPLACE: {
        // The fourth argument is a set of bits: 1 replaces every occurrence, 2 ignores case, 3
        // does both and 0 replaces the first exact occurrence.
        const long long m = Util::round(arg(3).value);
        const QString s = argStr(0), from = argStr(1), to = argStr(2);
        const Qt::CaseSensitivity cs = (m & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        QString r = s;
        // An empty search text would match between all characters, so it leaves the text
        // unchanged.
        if (!from.isEmpty()) {
            if (m & 1) {
                r.replace(from, to, cs);
            } else {
                const int at = s.indexOf(from, 0, cs);
                if (at >= 0)
                    r = s.left(at) + to + s.mid(at + from.size());
            }
        }
        current.text = r;
        break;
    }
    // Only exactly 1 counts as true; 2 or -1 picks the third argument. The chosen symbol replaces
    // current whole, its type included. Both values were evaluated before the call, so IIF does
    // not keep the unused one from running.
    case bIIF: current = arg(0).value == 1 ? arg(1) : arg(2); break;
    case bTRIM: current.text = ptext::trimmed(argStr(0), ptext::Blanks::Controls); break;
    case bTRIMLEFT: current.text = ptext::trimmedLeft(argStr(0), ptext::Blanks::Controls); break;
    case bTRIMRIGHT: current.text = ptext::trimmedRight(argStr(0), ptext::Blanks::Controls); break;
    case bLEFT: current.text = part(argStr(0), 1, truncInt(arg(1).value)); break;
    case bRIGHT: {
        const QString s = argStr(0);
        const long long c = truncInt(arg(1).value);
        // For "abcde" and 2 the start is 5 - 2 + 1 = 4, giving "de". A count beyond the length
        // makes the start less than 1, which part() raises to 1, so the whole text comes back.
        current.text = part(s, s.size() - c + 1, c);
        break;
    }
    case bMID: current.text = part(argStr(0), truncInt(arg(1).value), truncInt(arg(2).value)); break;
    }
    return true;
}
