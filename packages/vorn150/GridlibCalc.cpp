#include "GridlibCalc.h"

#include "GridlibSheet.h"
#include "Gridlib.h"
#include "Utild.h"

namespace {

int passDepth = 0;

const QString kSub = QStringLiteral("%SYOUKEI");
const QString kTotal = QStringLiteral("%GOUKEI");
const QString kSubClear = QStringLiteral("%SCLEAR");
const QString kTotalClear = QStringLiteral("%GCLEAR");

struct Marks {
    bool sub = false, total = false, subClear = false, totalClear = false;
};

Marks marksOf(const TCalcGrid* g, int c, int r)
{
    const QString f = g->FormCell(c, r);
    Marks m;
    if (f.size() >= 7 && f.contains(QLatin1Char('%'))) {
        m.sub = f.contains(kSub);
        m.total = f.contains(kTotal);
        m.subClear = f.contains(kSubClear);
        m.totalClear = f.contains(kTotalClear);
    }
    return m;
}

QString fmt3(long double v) { return Utild::FormatFloat(QStringLiteral("0.000"), double(v)); }

// Text of another column of the same row; "0" when the column is outside or the cell empty.
QString columnText(const TCalcGrid* g, int k, int r)
{
    if (k < 0 || k >= g->ColCount())
        return QStringLiteral("0");
    const QString t = g->Cell(k, r);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

int headerIndex(const TCalcGrid* g, const QString& name)
{
    for (int k = 0; k < g->ColCount(); ++k)
        if (g->Cell(k, 0).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

QString replacement(TGridCalc* calc, const TCalcGrid* g, int c, int r, const QString& n, TSymbolType kind)
{
    if (n == QLatin1String("KEI")) {
        int k = -1;
        for (int i = r - 1; i >= 0; --i) {
            const Marks m = marksOf(g, c, i);
            if (m.sub || m.total)
                k = i;
        }
        return fmt3(k < 0 ? 0.0L : (long double)Utild::datof(g->Cell(c, k)));
    }
    if (n == QLatin1String("SUM")) {
        long double s = 0;
        for (int i = r - 1; i >= 0; --i)
            s += Utild::datof(g->Cell(c, i));
        return fmt3(s);
    }
    if (n == QLatin1String("SYOUKEI")) {
        long double s = 0;
        for (int i = r - 1; i >= 0; --i) {
            const Marks m = marksOf(g, c, i);
            if (m.sub || m.subClear || m.totalClear)
                break;
            const QString t = g->Cell(c, i);
            if (r <= 10)
                calc->logadd(t);
            s += Utild::datof(t);
        }
        return fmt3(s);
    }
    if (n == QLatin1String("GOUKEI")) {
        long double s = 0;
        for (int i = r - 1; i >= 0; --i) {
            const Marks m = marksOf(g, c, i);
            if (m.sub || m.total)
                continue;
            if (m.totalClear)
                break;
            s += Utild::datof(g->Cell(c, i));
        }
        return fmt3(s);
    }
    if (kind == symNumber) {
        const double v = Utild::datof(n);
        const int k = v == v ? calcClampInt(v, -2147483647.0, 2147483646.0) + 1 : 0;
        return columnText(g, k, r);
    }
    return columnText(g, headerIndex(g, n), r);
}

struct GridSwitch {
    TGridCalc* calc;
    TCalcGrid* saved;
    GridSwitch(TGridCalc* c, TCalcGrid* g) : calc(c), saved(c->grid)
    {
        calc->grid = g;
        ++passDepth;
    }
    ~GridSwitch()
    {
        calc->grid = saved;
        --passDepth;
    }
};

bool computeRow(TGridCalc* calc, TCalcGrid* sheet, int r)
{
    bool failed = false;
    for (int c = 1; c < sheet->ColCount(); ++c) {
        calc->prefix = QStringLiteral("%1,%2:").arg(c).arg(r);
        SheetCalc::calcCell(calc, c, r);
        failed = failed || calc->errorflag;
    }
    return failed;
}

bool calcList(TGridCalc* calc, TGridList* list)
{
    bool failed = false;
    if (!list)
        return false;
    for (int i = 0; i < list->count; ++i) {
        calc->errtext += QStringLiteral("GRID ") + list->GetName(i) + QStringLiteral("\r\n");
        SheetCalc::calc(calc, list->CalcGrids(i));
        failed = failed || calc->errorflag;
    }
    return failed;
}

} // namespace

namespace SheetCalc {

bool busy() { return passDepth > 0; }

void calc(TGridCalc* calc)
{
    if (!calc)
        return;
    bool failed = calcList(calc, calc->sheets);
    failed = calcList(calc, calc->sheets2) || failed;
    calc->errorflag = failed;
}

void calc(TGridCalc* calc, TCalcGrid* sheet)
{
    if (!calc || !sheet)
        return;
    GridSwitch sw(calc, sheet);
    bool failed = false;
    for (int r = 1; r < sheet->RowCount(); ++r)
        failed = computeRow(calc, sheet, r) || failed;
    calc->errorflag = failed;
}

void calcrow(TGridCalc* calc, TCalcGrid* sheet, int row)
{
    if (!calc || !sheet)
        return;
    GridSwitch sw(calc, sheet);
    calc->errorflag = computeRow(calc, sheet, row);
}

void calcCell(TGridCalc* calc, int col, int row)
{
    if (!calc)
        return;
    TCalcGrid* g = calc->grid;
    if (!g || col < 0 || row < 0 || col >= g->ColCount() || row >= g->RowCount())
        return;
    QString f = g->FormCell(col, row);
    if (f.isEmpty())
        f = g->FormCell(col, 0);
    if (f.isEmpty() || f.startsWith(QLatin1Char('@')))
        return;
    CalcCellReplase(calc, col, row, f);
    const TSymbol result = calc->run(col, row, f);
    // A formula may have resized the sheet; a cell that is gone takes nothing.
    g->SetCell(col, row, result.text);
}

void CalcCellReplase(TGridCalc* calc, int col, int row, QString& formula)
{
    if (!calc || formula.isEmpty())
        return;
    const TCalcGrid* g = calc->grid;
    int i = 0;
    while (i < formula.size()) {
        const QChar ch = formula[i];
        if (ch == u'\'') {
            int j = i + 1;
            while (j < formula.size() && formula[j] != u'\'' && formula[j] != u'\n')
                ++j;
            if (j >= formula.size())
                return;
            i = j + 1;
            continue;
        }
        if (ch != u'%') {
            ++i;
            continue;
        }
        const QChar* p = formula.constData() + i + 1;
        QString n;
        const TSymbolType kind = Dgridlib::dsymget(p, n);
        const QString r = g ? replacement(calc, g, col, row, n, kind) : QStringLiteral("0");
        formula.replace(i, std::min<qsizetype>(n.size() + 1, formula.size() - i), r);
        i += int(r.size());
    }
}

} // namespace SheetCalc
