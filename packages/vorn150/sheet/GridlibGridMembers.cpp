// Members of grid values: reading cells, sums, searches, row and column editing, files.
#include "Gridlib.h"
#include "GridlibCalc.h"
#include "GridlibMembers.h"
#include "GridlibSheet.h"
#include "ExgridCalc.h"
#include "Formcalcunit.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/Vorndefp.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>

namespace {
// A sheet is never grown beyond what a sheet can sensibly hold.
constexpr int kMaxGrow = 1000000;

int truncArg(const TSymbol& a)
{
    return calcClampInt(TGridCalc::toDouble(a));
}

QString textOf(const TSymbol& a)
{
    // Numbers are compared and stored in the calculator's own number text, so a search for a
    // number finds only cells written in that same form.
    return TGridCalc::issymnumbar(a.type) ? calcFloatToStr(a.value) : a.text;
}

// Also turns away the -1 that colOf() and rowOf() return for a name they did not find.
bool inGrid(const TCalcGrid* g, int c, int r)
{
    return c >= 0 && r >= 0 && c < g->ColCount() && r < g->RowCount();
}

// A column named by its row-0 caption, or its number.
int colOf(const TCalcGrid* g, const TSymbol& a)
{
    // A text is always looked up as a caption, even when it consists of digits: "3" is the column
    // headed 3, not column number 3. The first match wins, regardless of case, and -1 means none.
    // A number is returned without a check against the sheet.
    if (a.type != symString)
        return truncArg(a);
    for (int c = 0; c < g->ColCount(); ++c)
        if (g->Cell(c, 0).compare(a.text, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// A row named by its column-0 label, or its number.
int rowOf(const TCalcGrid* g, const TSymbol& a)
{
    // The lookup starts at row 0, so the corner cell counts as a label too.
    if (a.type != symString)
        return truncArg(a);
    for (int r = 0; r < g->RowCount(); ++r)
        if (g->Cell(0, r).compare(a.text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

QStringList rowTexts(const TCalcGrid* g, int r)
{
    QStringList t;
    for (int c = 0; c < g->ColCount(); ++c)
        t.append(g->Cell(c, r));
    return t;
}

QStringList colTexts(const TCalcGrid* g, int c)
{
    QStringList t;
    for (int r = 0; r < g->RowCount(); ++r)
        t.append(g->Cell(c, r));
    return t;
}

QStringList textsFrom(const TSymbolTable& argl, std::size_t from)
{
    // The callers pass as from the number of arguments that stand before the patterns or values,
    // so that index and range arguments stay out of the list.
    QStringList t;
    for (std::size_t i = from; i < argl.size(); ++i)
        t.append(textOf(argl[i]));
    return t;
}
} // namespace

double gridSumRect(const TCalcGrid* g, int x1, int y1, int x2, int y2, int skipx, int skipy)
{
    // Both corners are inclusive and cut to the sheet. A column name that was not found gives -1
    // for both x1 and x2; x1 becomes 0, x2 stays -1, and the sum is 0.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, g->ColCount() - 1);
    y2 = std::min(y2, g->RowCount() - 1);
    double sum = 0;
    // Only the one cell at skipx, skipy is left out, not its whole row or column. The callers pass
    // the cell being calculated, so a total inside its own range does not add itself.
    for (int r = y1; r <= y2; ++r)
        for (int c = x1; c <= x2; ++c)
            if (c != skipx || r != skipy)
                sum += SheetCalc::cellNumber(g->Cell(c, r));
    return sum;
}

double gridSumIf(const TCalcGrid* g, int keycol, int valcol, int fromrow, int torow, double lo, double hi)
{
    double sum = 0;
    // Unlike in gridSumRect() the end row is not included: rows 1 to 4 add up 1, 2 and 3.
    fromrow = std::max(fromrow, 0);
    torow = std::min(torow, g->RowCount());
    for (int r = fromrow; r < torow; ++r) {
        const double k = SheetCalc::cellNumber(g->Cell(keycol, r));
        // Two zero bounds mean no condition at all, so this pair cannot be used to pick the rows
        // whose key is 0. Otherwise both bounds are inclusive.
        if ((lo == 0 && hi == 0) || (lo <= k && k <= hi))
            sum += SheetCalc::cellNumber(g->Cell(valcol, r));
    }
    return sum;
}

// Turns a row reference into a number. Without a leading "#" the reference is a plain number and
// is returned without a range check; with it, the labels in column 0 are searched. An empty
// reference or an unknown label gives -1.
int gridRowIndex(const TCalcGrid* g, const QString& ref, int limit)
{
    if (ref.isEmpty())
        return -1;
    if (!ref.startsWith(QLatin1Char('#')))
        return Utild::dval(ref).toInt();
    // The search runs upwards from the row before limit, so when a label is repeated the nearest
    // one above limit wins. A negative limit starts at the last row.
    int r = limit < 0 ? g->RowCount() - 1 : std::min(limit - 1, g->RowCount() - 1);
    for (; r >= 0; --r) {
        const QString label = g->Cell(0, r);
        if (!label.startsWith(QLatin1Char('#')))
            continue;
        // What follows a colon in the label is ignored: "#A:note" is found by "#A".
        const int colon = label.indexOf(QLatin1Char(':'));
        if ((colon < 0 ? label : label.left(colon)) == ref)
            return r;
    }
    return -1;
}

// Subtotal and total rows are left out of a column's sum.
double calcGridColumnSum(const TCalcGrid* g, int col)
{
    double sum = 0;
    // Row 0 holds the captions and is not added. With rows 10, 20 and a subtotal of 30 the result
    // is 30; adding the subtotal as well would double it.
    for (int r = 1; r < g->RowCount(); ++r) {
        const QString f = g->FormCell(col, r);
        if (f.contains(QLatin1String("%SYOUKEI")) || f.contains(QLatin1String("%GOUKEI")))
            continue;
        sum += SheetCalc::cellNumber(g->Cell(col, r));
    }
    return sum;
}

TCalcStrings* TGridCalc::lineOf(TCalcGrid* g, bool column, int index)
{
    // One entry is kept for each line of a grid, so asking again for the same line gives the same
    // object. The caller stores the address in a symbol, so entries must keep their place while
    // others are added.
    for (TCalcStrings& s : lines)
        if (s.g == g && s.column == column && s.index == index)
            return &s;
    lines.push_back(TCalcStrings{g, column, index});
    return &lines.back();
}

// Carries out one member call on the grid in context. The result goes into current, whose type
// builtinEnter() has already set from the declaration. It returns false only for a name that is
// not a grid member, and true even when the member had nothing to do.
bool TGridCalc::gridMember(const QString& name, const TSymbolTable& argl, const TSymbol& fn)
{
    enum M {
        mLOADFILE, mSAVEFILE, mLOADDATA, mCOLSTRINGS, mROWSTRINGS, mCELLS, mCELL, mSELECTION, mISEMPTY,
        mSORT, mCLEAR, mCLEARFORMULA, mCALC, mCOPY, mSETSIZE, mCOLCLEAR, mROWCLEAR, mROWINS, mROWDEL,
        mCOLINS, mCOLDEL, mROWADD, mCOLADD, mCOLSET, mROWSET, mROWMOVE, mCOLMOVE, mCOLSAME, mROWSAME,
        mROWFIND, mGRIDSUM, mSUM, mCOLSUM, mROWSUM, mCSUM, mCODESUM, mFILESUM, mFIND, mFINDNEXT, mCOUNTOF,
        mINDEXOF, mSETDEFAULT, mAUTOFIT,
    };
    static const QHash<QString, int> names = {
        {"LOADFILE", mLOADFILE}, {"SAVEFILE", mSAVEFILE}, {"LOADDATA", mLOADDATA},
        {"COLSTRINGS", mCOLSTRINGS}, {"ROWSTRINGS", mROWSTRINGS}, {"CELLS", mCELLS}, {"CELL", mCELL},
        {"SELECTION", mSELECTION}, {"ISEMPTY", mISEMPTY}, {"SORT", mSORT}, {"CLEAR", mCLEAR},
        {"CLEARFORMULA", mCLEARFORMULA}, {"CALC", mCALC}, {"COPY", mCOPY}, {"SETSIZE", mSETSIZE},
        {"COLCLEAR", mCOLCLEAR}, {"ROWCLEAR", mROWCLEAR}, {"ROWINS", mROWINS}, {"ROWDEL", mROWDEL},
        {"COLINS", mCOLINS}, {"COLDEL", mCOLDEL}, {"ROWADD", mROWADD}, {"COLADD", mCOLADD},
        {"COLSET", mCOLSET}, {"ROWSET", mROWSET}, {"ROWMOVE", mROWMOVE}, {"COLMOVE", mCOLMOVE},
        {"COLSAME", mCOLSAME}, {"ROWSAME", mROWSAME}, {"ROWFIND", mROWFIND}, {"GRIDSUM", mGRIDSUM},
        {"SUM", mSUM}, {"COLSUM", mCOLSUM}, {"ROWSUM", mROWSUM}, {"CSUM", mCSUM}, {"CODESUM", mCODESUM},
        {"FILESUM", mFILESUM}, {"FIND", mFIND}, {"FINDNEXT", mFINDNEXT}, {"COUNTOF", mCOUNTOF},
        {"INDEXOF", mINDEXOF}, {"SETDEFAULT", mSETDEFAULT}, {"AUTOFIT", mAUTOFIT},
    };
    static const GscNameFilter filter(names);
    // A cheap test ahead of the hash lookup. It may let a foreign name through, which the lookup
    // then rejects.
    if (!filter.mayHold(name))
        return false;
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    auto* G = static_cast<TCalcGrid*>(context.object);
    if (!G)
        return true; // no sheet: the empty value of the result type
    // only the file members ask for the sheet behind the grid: a cell read makes no cast
    auto exSheet = [G]() {
        // Gives null for a grid that is not a TExGridCalc; the members that need the sheet then do
        // no work on it.
        auto* ex = dynamic_cast<TExGridCalc*>(G);
        return ex ? ex->sheet() : nullptr;
    };
    static const TSymbol none;
    const std::size_t n = argl.size();
    auto arg = [&](std::size_t i) -> const TSymbol& { return i < n ? argl[i] : none; };
    auto num = [&](std::size_t i) { return truncArg(arg(i)); };
    auto firstIsNumber = [&]() { return n > 0 && issymnumbar(argl[0].type); };
    auto setNumber = [&](double v) {
        // A numeric type declared for the member is kept, so an Integer result stays an Integer;
        // any other type becomes symDouble.
        if (!issymnumbar(current.type))
            current.type = symDouble;
        current.value = v;
    };
    auto setRange = [&](int l, int t, int r, int b) {
        current.type = symRange;
        current.left = l;
        current.top = t;
        current.right = r;
        current.bottom = b;
    };
    const int lastCol = G->ColCount() - 1, lastRow = G->RowCount() - 1;
    auto needForms = [&](const TCalcGrid* g) {
        if (!g->HasForms())
            error(l("%s：数式のないシートです", name));
    };
    auto needWindow = [&]() {
        // The callers use FormCalc directly after this check, so it relies on error() not
        // returning. The same holds for needForms() and for the parameter check in COPY.
        if (!FormCalc)
            error(l("%s：計算ウィンドウがありません", name));
    };

    switch (*it) {
    case mCELL: {
        const int c = colOf(G, arg(0));
        // With only a column given, the row is irow, that of the cell being calculated.
        const int r = n > 1 ? rowOf(G, arg(1)) : irow;
        if (!inGrid(G, c, r)) {
            // A cell outside the sheet is a warning and an empty text, so the calculation goes on.
            current.type = symString;
            current.text.clear();
            erradd(n > 1 ? l("警告:範囲外のセルです　%d,%d %s %s", c, r, textOf(arg(0)), textOf(arg(1)))
                         : l("警告:範囲外のセルです　%d,%d %s", c, r, textOf(arg(0))));
            break;
        }
        const QString t = G->Cell(c, r);
        int type = G->CellType(c, r);
        // A cell without a type of its own takes the type of its column's caption cell. Type 2 is
        // read as a number whatever the text is, type 0 only if the text looks like one; under any
        // other type "12" stays text.
        if (type == 0)
            type = G->CellType(c, 0);
        if ((type == 0 && Utild::disnumber(t)) || type == 2) {
            current.type = symDouble;
            current.value = SheetCalc::cellNumber(t); // datof's value, without its copies
        } else {
            current.type = symString;
            current.text = t;
        }
        break;
    }
    case mCELLS: {
        const int c = colOf(G, arg(0));
        const int r = n > 1 ? rowOf(G, arg(1)) : irow;
        current.clear();
        current.type = symCellInfo;
        // The type is set first because memberTable() is given the symbol itself.
        current.owner = memberTable(current);
        current.grid = G;
        if (inGrid(G, c, r))
            current.object = G->CellInfoRec(c, r, true);
        else
            erradd(l("警告:範囲外のセルです　%d,%d", c, r));
        // Makes the cell the scope of the member name that follows. This happens for a cell
        // outside the sheet as well, only without an object.
        context = current;
        break;
    }
    case mCOLSTRINGS:
    case mROWSTRINGS: {
        const bool column = *it == mCOLSTRINGS;
        const int i = column ? colOf(G, arg(0)) : rowOf(G, arg(0));
        current.clear();
        current.type = symStrings;
        current.owner = memberTable(current);
        current.grid = G;
        // The other coordinate is 0 because only the index of the requested line is in question.
        if (column ? inGrid(G, i, 0) : inGrid(G, 0, i))
            current.object = lineOf(G, column, i);
        else
            erradd(l("警告:範囲外のセルです　%d,%d", i, 0));
        context = current;
        break;
    }
    case mSELECTION: {
        int a, b, c, d;
        G->Selection(a, b, c, d);
        setRange(a, b, c, d);
        break;
    }
    case mISEMPTY: {
        bool empty = true;
        // Row 0 is left out: a sheet with nothing but captions counts as empty.
        for (int r = 1; r <= lastRow && empty; ++r)
            for (int c = 0; c <= lastCol && empty; ++c)
                empty = G->Cell(c, r).isEmpty();
        current.type = symInteger;
        current.value = empty ? 1 : 0;
        break;
    }
    case mFIND: {
        const QString want = textOf(arg(0));
        setRange(0, 0, 0, 0);
        for (int r = 0; r <= lastRow; ++r)
            for (int c = 0; c <= lastCol; ++c)
                if (G->Cell(c, r).compare(want, Qt::CaseInsensitive) == 0) {
                    setRange(c, r, c, r);
                    break;
                }
        break;
    }
    case mFINDNEXT: setRange(0, 0, 0, 0); break;
    case mCOUNTOF:
    case mINDEXOF: {
        // All arguments are patterns here. One pass from row 1 serves both members: COUNTOF takes
        // the number of matching rows, INDEXOF the first one, or -1 when there is none.
        const QStringList pats = textsFrom(argl, 0);
        int count = 0, first = -1;
        for (int r = 1; r <= lastRow; ++r)
            if (Utild::stringscompare(rowTexts(G, r), pats)) {
                ++count;
                if (first < 0)
                    first = r;
            }
        setNumber(*it == mCOUNTOF ? count : first);
        break;
    }
    case mROWSAME:
    case mCOLSAME: {
        // Without a number in first place the member does nothing, and the empty result prepared
        // by the caller stands.
        if (!firstIsNumber())
            break;
        const int i = num(0);
        const QStringList pats = textsFrom(argl, 1);
        bool same;
        // The index is tested before the texts are collected, so a line outside the sheet is
        // simply not the same and gives 0.
        if (*it == mROWSAME)
            same = i >= 0 && i <= lastRow && Utild::stringscompare(rowTexts(G, i), pats);
        else
            same = i >= 0 && i <= lastCol && Utild::stringscompare(colTexts(G, i), pats);
        setNumber(same ? 1 : 0);
        break;
    }
    case mROWFIND: setNumber(0); break;
    case mSUM: {
        double s = 0;
        // The number of arguments picks the form: one range; four for left, top, right, bottom;
        // three for a column with its first and last row. Anything else sums to 0.
        if (n == 1 && arg(0).type == symRange) {
            const TSymbol& a = arg(0);
            s = gridSumRect(G, a.left, a.top, a.right, a.bottom, icol, irow);
        } else if (n == 4) {
            s = gridSumRect(G, colOf(G, arg(0)), rowOf(G, arg(1)), colOf(G, arg(2)), rowOf(G, arg(3)), icol, irow);
        } else if (n == 3) {
            const int c = colOf(G, arg(0));
            s = gridSumRect(G, c, rowOf(G, arg(1)), c, rowOf(G, arg(2)), icol, irow);
        }
        setNumber(s);
        break;
    }
    case mCOLSUM: {
        const int c = colOf(G, arg(0));
        // Without rows the sum starts at 1 to pass over the caption. Rows that are given are
        // inclusive at both ends.
        const int r1 = n > 1 ? rowOf(G, arg(1)) : 1, r2 = n > 2 ? rowOf(G, arg(2)) : lastRow;
        setNumber(gridSumRect(G, c, r1, c, r2, icol, irow));
        break;
    }
    case mROWSUM: {
        const int r = rowOf(G, arg(0));
        // Starts at column 1 by default, since column 0 holds the row labels.
        const int c1 = n > 1 ? colOf(G, arg(1)) : 1, c2 = n > 2 ? colOf(G, arg(2)) : lastCol;
        setNumber(gridSumRect(G, c1, r, c2, r, icol, irow));
        break;
    }
    case mCSUM:
        // The fourth argument is the row after the last one, as gridSumIf() expects, while COLSUM
        // and CODESUM include their last row.
        setNumber(gridSumIf(G, colOf(G, arg(0)), colOf(G, arg(1)), rowOf(G, arg(2)), rowOf(G, arg(3)),
                            toDouble(arg(4)), toDouble(arg(5))));
        break;
    case mCODESUM: {
        const int c = colOf(G, arg(0));
        const int r1 = std::max(rowOf(G, arg(1)), 0), r2 = std::min(rowOf(G, arg(2)), lastRow);
        const QStringList pats = textsFrom(argl, 3);
        double s = 0;
        for (int r = r1; r <= r2; ++r)
            if (Utild::stringscompare(rowTexts(G, r), pats))
                s += SheetCalc::cellNumber(G->Cell(c, r));
        setNumber(s);
        break;
    }
    case mGRIDSUM: {
        // only in the calculator's own scope; a page's member gives 0
        double s = 0;
        const TSymbol& g = arg(0);
        if (context.owner == this && g.type == symGrid && g.object) {
            needForms(static_cast<TCalcGrid*>(g.object));
            // The sheet summed is the one passed as argument, not the one in context. Its column
            // is counted without the label column, so 0 means column 1.
            s = calcGridColumnSum(static_cast<TCalcGrid*>(g.object), num(1) + 1);
        }
        setNumber(s);
        break;
    }
    case mFILESUM: {
        double s = 0;
        // The files themselves are not opened here. Only their bare names are used, each as a
        // section of the form list, from which the value under the second argument is added.
        const QStringList files =
            Utild::d_findfile(PRM.CONSTRUC, textOf(arg(0)) + QStringLiteral(".drf")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        needWindow();
        const QStringList* form = FormCalc->FormList;
        for (const QString& f : files)
            s += Utild::datof(Util::getProfileString(QFileInfo(f).fileName(), textOf(arg(1)), QString(), form));
        setNumber(s);
        break;
    }
    case mCLEAR: G->Clear(); break;
    case mCLEARFORMULA:
        needForms(G);
        G->ClearForms();
        break;
    case mCALC: {
        // The calculation uses this same calculator, so the scanner state and current are saved
        // and put back. Without that the script could not continue after CALC.
        const QString savedText = text;
        const int savedPos = pos, savedSympos = sympos;
        const QString savedSymbol = symbol;
        const TSymbolType savedType = symtype;
        const TSymbol savedCurrent = current;
        // a formula computing its own sheet would never end
        if (SheetCalc::busy())
            error(QStringLiteral("CALC：計算中のシートは計算できません"));
        SheetCalc::calc(this, G);
        text = savedText;
        pos = savedPos;
        sympos = savedSympos;
        symbol = savedSymbol;
        symtype = savedType;
        current = savedCurrent;
        // Comes after the state is back, so that the change is announced for the restored scope.
        scopeChanged();
        break;
    }
    case mSETSIZE: {
        const int c = num(0), r = num(1);
        // Zero or less keeps that dimension, so SETSIZE(0,50) changes only the number of rows.
        G->SetSize(c > 0 ? std::min(c, kMaxGrow) : G->ColCount(), r > 0 ? std::min(r, kMaxGrow) : G->RowCount());
        break;
    }
    case mCOLCLEAR:
    case mROWCLEAR:
    case mROWINS:
    case mROWDEL:
    case mCOLINS:
    case mCOLDEL:
    case mROWMOVE:
    case mCOLMOVE: {
        if (!firstIsNumber())
            break;
        const int a = num(0), b = num(1);
        // For the moves the second argument is a target and not a count, so they use b as given
        // and the others the limited cnt.
        const int cnt = std::clamp(b, 0, kMaxGrow);
        switch (*it) {
        case mCOLCLEAR: G->ColClear(a, cnt); break;
        case mROWCLEAR: G->RowClear(a, cnt); break;
        case mROWINS: G->RowInsert(a, cnt); break;
        case mROWDEL: G->RowDelete(a, cnt); break;
        case mCOLINS: G->ColInsert(a, cnt); break;
        case mCOLDEL: G->ColDelete(a, cnt); break;
        case mROWMOVE: G->RowMove(a, b); break;
        default: G->ColMove(a, b); break;
        }
        // The two clearing members give no number; the rest return 0.
        if (*it != mCOLCLEAR && *it != mROWCLEAR)
            setNumber(0);
        break;
    }
    case mROWADD:
    case mCOLADD: {
        if (!firstIsNumber())
            break;
        const int add = std::clamp(num(0), 0, kMaxGrow);
        if (*it == mCOLADD) {
            // Worked out before SetSize(), which changes ColCount(). The result is the index of
            // the last added column: 5 columns and COLADD(2) give 5 + 2 - 1 = 6.
            setNumber(G->ColCount() + num(0) - 1);
            G->SetSize(std::min(G->ColCount() + add, kMaxGrow), G->RowCount());
        } else {
            setNumber(G->RowCount() + num(0) - 1);
            G->SetSize(G->ColCount(), std::min(G->RowCount() + add, kMaxGrow));
        }
        break;
    }
    case mROWSET: {
        if (!firstIsNumber())
            break;
        const int r = num(0);
        // Argument i goes to column i - 1. Values beyond the last column are dropped; the sheet
        // does not grow for them.
        for (std::size_t i = 1; i < n && int(i - 1) <= lastCol; ++i) {
            const int c = int(i - 1);
            const TSymbol& v = argl[i];
            // A text that begins with "=" is stored as a formula without that sign, so the sheet
            // must have formulas. COLSET makes no such distinction and writes the text as it is.
            if (v.type == symString && v.text.startsWith(QLatin1Char('='))) {
                needForms(G);
                G->SetFormCell(c, r, v.text.mid(1));
            } else
                G->SetCell(c, r, textOf(v));
        }
        setNumber(r);
        break;
    }
    case mCOLSET: {
        if (!firstIsNumber())
            break;
        const int c = num(0);
        for (std::size_t i = 1; i < n && int(i - 1) <= lastRow; ++i)
            G->SetCell(c, int(i - 1), textOf(argl[i]));
        setNumber(c);
        break;
    }
    case mCOPY: {
        const TSymbol& s = arg(0);
        auto* src = s.type == symGrid ? static_cast<TCalcGrid*>(s.object) : nullptr;
        if (!src || (n != 1 && n != 7 && n != 9))
            error(l("%s：パラメータの数が間違っています", fn.decl));
        // One argument copies everything; seven are the target corner and a source rectangle; nine
        // are a target and a source rectangle.
        if (n == 1) {
            G->CopyAll(src);
        } else if (n == 7) {
            G->Copy(num(1), num(2), src, num(3), num(4), num(5), num(6));
        } else {
            // the destination rectangle cuts the source to its size and to the sheet's
            const int dl = num(1), dt = num(2), dr = std::min(num(3), lastCol), db = std::min(num(4), lastRow);
            int sl = num(5), st = num(6), sr = num(7), sb = num(8);
            // A negative right or bottom edge means the end of the source. With target columns 2
            // to 4 and source columns 1 to -1 of a 10-column sheet, sr is 9 and then min(9, 1 + 4
            // - 2) = 3, so columns 1 to 3 are copied.
            if (sr < 0)
                sr = src->ColCount() - 1;
            if (sb < 0)
                sb = src->RowCount() - 1;
            sr = std::min(sr, sl + dr - dl);
            sb = std::min(sb, st + db - dt);
            const int cols = G->ColCount(), rows = G->RowCount();
            if (sr >= sl && sb >= st) {
                G->Copy(dl, dt, src, sl, st, sr, sb);
                // Puts the sheet back to the size it had before the copy.
                G->SetSize(cols, rows);
            }
        }
        break;
    }
    case mSORT: G->Sort(num(0), num(1), num(2), num(3), num(4)); break;
    case mAUTOFIT: G->Expand(); break;
    case mSETDEFAULT:
        needWindow();
        if (exSheet())
            FormCalc->LoadDefault(exSheet());
        break;
    case mLOADFILE: {
        const QString file = textOf(arg(0));
        // The result tells only whether the file exists under the name as given. The path lookup
        // is tried in either case, and a failed load adds a message without changing the number.
        setNumber(1);
        if (!QFileInfo::exists(file)) {
            erradd(l("警告:ファイルが開けません %s", file));
            setNumber(0);
        }
        QString path;
        if (getfilepath(file, path, QString()) && exSheet()) {
            QString err;
            if (!gridLoadEx(exSheet(), path, &err))
                erradd(err);
        }
        break;
    }
    case mSAVEFILE:
        if (exSheet()) {
            // A failed save is reported through erradd() and does not stop the script.
            QString err;
            if (!gridSaveEx(exSheet(), textOf(arg(0)), exSheet()->Title, &err))
                erradd(err);
        }
        break;
    case mLOADDATA:
        needWindow();
        setNumber(1);
        if (exSheet() && FormCalc->DataList)
            gridGetSaveData(exSheet(), textOf(arg(0)), FormCalc->DataList);
        break;
    }
    return true;
}
