#include "GridlibCalc.h"

#include "ExgridCalc.h"
#include "GridlibSheet.h"
#include "Gridlib.h"
#include "GridlibCode.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/Exgrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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


// The sheet as the formulas of a pass see it, with a stamp that moves whenever the sheet changes,
// so the pass's column sums know when a formula changed it under them. A sheet grid stays a
// sheet grid (derived from its view), so rows copied from it keep their formats and formulas.
class PassGrid : public TExGridCalc {
public:
    explicit PassGrid(TCalcGrid* s)
        : TExGridCalc(dynamic_cast<TExGridCalc*>(s) ? static_cast<TExGridCalc*>(s)->sheet() : nullptr),
          other(dynamic_cast<TExGridCalc*>(s) ? nullptr : s)
    {
    }
    // Whether this view still stands for the sheet (an address may be reused by another sheet).
    bool standsFor(TCalcGrid* s) const
    {
        const auto* v = dynamic_cast<TExGridCalc*>(s);
        return v ? !other && v->sheet() == sheet() : other == s;
    }
    // A sheet grid stamps its own changes, whichever view (another sheet value, a list of sheets)
    // made them; any other sheet counts those made through this view.
    std::uint64_t stamp() const
    {
        const TExGrid* s = other ? nullptr : sheet();
        if (!s)
            return writes;
        return s->Form ? std::max(s->LastEdit(), s->Form->LastEdit()) : s->LastEdit();
    }
    std::uint64_t writes = 0;

    int ColCount() const override { return alt() ? other->ColCount() : TExGridCalc::ColCount(); }
    int RowCount() const override { return alt() ? other->RowCount() : TExGridCalc::RowCount(); }
    void SetSize(int c, int r) override
    {
        ++writes;
        alt() ? other->SetSize(c, r) : TExGridCalc::SetSize(c, r);
    }
    QString Cell(int c, int r) const override { return alt() ? other->Cell(c, r) : TExGridCalc::Cell(c, r); }
    void SetCell(int c, int r, const QString& t) override
    {
        ++writes;
        alt() ? other->SetCell(c, r, t) : TExGridCalc::SetCell(c, r, t);
    }
    QString FormCell(int c, int r) const override
    {
        return alt() ? other->FormCell(c, r) : TExGridCalc::FormCell(c, r);
    }
    void SetFormCell(int c, int r, const QString& t) override
    {
        ++writes;
        alt() ? other->SetFormCell(c, r, t) : TExGridCalc::SetFormCell(c, r, t);
    }
    QString Title() const override { return alt() ? other->Title() : TExGridCalc::Title(); }
    void SetTitle(const QString& t) override { alt() ? other->SetTitle(t) : TExGridCalc::SetTitle(t); }
    int Index() const override { return alt() ? other->Index() : TExGridCalc::Index(); }
    int ColWidth(int c) const override { return alt() ? other->ColWidth(c) : TExGridCalc::ColWidth(c); }
    void SetColWidth(int c, int w) override { alt() ? other->SetColWidth(c, w) : TExGridCalc::SetColWidth(c, w); }
    int RowHeight(int r) const override { return alt() ? other->RowHeight(r) : TExGridCalc::RowHeight(r); }
    void SetRowHeight(int r, int h) override
    {
        alt() ? other->SetRowHeight(r, h) : TExGridCalc::SetRowHeight(r, h);
    }
    void Select(int l, int t, int r, int b) override
    {
        alt() ? other->Select(l, t, r, b) : TExGridCalc::Select(l, t, r, b);
    }
    void RowInsert(int r, int n) override
    {
        ++writes;
        alt() ? other->RowInsert(r, n) : TExGridCalc::RowInsert(r, n);
    }
    void RowDelete(int r, int n) override
    {
        ++writes;
        alt() ? other->RowDelete(r, n) : TExGridCalc::RowDelete(r, n);
    }
    void RowSet(int y, const TCalcGrid* src, int sr, bool join) override
    {
        ++writes;
        alt() ? other->RowSet(y, src, sr, join) : TExGridCalc::RowSet(y, src, sr, join);
    }

private:
    // Another kind of sheet while it lives; a sheet grid that is gone reads as an empty sheet.
    TCalcGrid* alt() const { return other && TCalcGrid::alive(other) ? other : nullptr; }
    TCalcGrid* other;
};

// One view per sheet, kept for the process: a grid value a formula stored away stays valid.
PassGrid* passGridOf(TCalcGrid* sheet)
{
    static std::unordered_map<TCalcGrid*, std::unique_ptr<PassGrid>> views;
    static std::vector<std::unique_ptr<PassGrid>> retired;
    if (auto* p = dynamic_cast<PassGrid*>(sheet))
        return p;
    auto& v = views[sheet];
    if (v && !v->standsFor(sheet))
        retired.push_back(std::move(v));
    if (!v)
        v = std::make_unique<PassGrid>(sheet);
    return v.get();
}

// Column sums of the rows above the row being computed, built as the pass goes down.
struct ColumnSums {
    int built = 0;
    std::vector<long double> all{0};   // prefix sums of every row
    std::vector<long double> plain{0}; // prefix sums of rows that are neither subtotal nor total
    std::vector<int> subStop{-1};      // the last row above that ends a SYOUKEI sum
    std::vector<int> totalStop{-1};    // the last row above that ends a GOUKEI sum
    std::vector<double> values;
    int firstMarked = -1;              // the topmost subtotal or total row

    void truncate(int rows)
    {
        if (rows >= built)
            return;
        built = rows;
        all.resize(rows + 1);
        plain.resize(rows + 1);
        subStop.resize(rows + 1);
        totalStop.resize(rows + 1);
        values.resize(rows);
        if (firstMarked >= rows)
            firstMarked = -1;
    }
};

// How a pass finds one percent reference of a formula.
struct RefPlan {
    enum Kind { Kei, Sum, Syoukei, Goukei, Column, Header } kind = Header;
    int column = -1;       // the column read (a header's once found)
    std::uint64_t era = 0; // the pass's era the header was found in
};

// The last formula met in a column, kept with its cut form and its references' plans.
struct FormulaPlan {
    QString text;
    std::shared_ptr<GscFormula> cut;
    std::vector<RefPlan> refs;
};

struct PassCache {
    PassGrid* grid = nullptr;
    std::uint64_t seen = 0; // the sheet's stamp the sums below were read at
    std::uint64_t era = 1;  // moves whenever they are dropped: headers are found afresh then
    std::vector<ColumnSums> cols;
    std::vector<FormulaPlan> formulas; // two slots a column, see planFor
    std::vector<QString> spare; // the reference texts of the last cell, kept for their storage
    int lastCol = -1, lastRow = -1; // the last cell the pass came to

    // Drops what was read from the sheet when a formula changed it.
    void sync()
    {
        const std::uint64_t now = grid->stamp();
        if (now != seen) {
            cols.clear();
            ++era;
            seen = now;
        }
    }

    ColumnSums& upTo(int c, int r)
    {
        sync();
        if (c >= int(cols.size()))
            cols.resize(c + 1);
        ColumnSums& s = cols[c];
        for (int i = s.built; i < r; ++i) {
            const double v = SheetCalc::cellNumber(grid->Cell(c, i));
            const Marks m = marksOf(grid, c, i);
            const bool counted = m.sub || m.total;
            s.values.push_back(v);
            s.all.push_back(s.all.back() + v);
            s.plain.push_back(s.plain.back() + (counted ? 0.0L : (long double)v));
            s.subStop.push_back(m.sub || m.subClear || m.totalClear ? i : s.subStop.back());
            s.totalStop.push_back(!counted && m.totalClear ? i : s.totalStop.back());
            if (counted && s.firstMarked < 0)
                s.firstMarked = i;
        }
        s.built = std::max(s.built, r);
        return s;
    }
};

std::vector<PassCache*> passes;

PassCache* cacheFor(const TCalcGrid* g)
{
    for (auto it = passes.rbegin(); it != passes.rend(); ++it)
        if ((*it)->grid == g)
            return *it;
    return nullptr;
}

QString replacement(TGridCalc* calc, const TCalcGrid* g, int c, int r, const QString& n, TSymbolType kind)
{
    PassCache* pc = cacheFor(g);
    // rows up to 10 log the cells a SYOUKEI adds, so they are summed one by one
    const bool sums = n == QLatin1String("KEI") || n == QLatin1String("SUM") || n == QLatin1String("GOUKEI") ||
                      (n == QLatin1String("SYOUKEI") && r > 10);
    if (pc && sums && r >= 0) {
        const ColumnSums& s = pc->upTo(c, r);
        if (n == QLatin1String("KEI"))
            return fmt3(s.firstMarked >= 0 && s.firstMarked < r ? (long double)s.values[s.firstMarked] : 0.0L);
        if (n == QLatin1String("SUM"))
            return fmt3(s.all[r]);
        if (n == QLatin1String("SYOUKEI"))
            return fmt3(s.all[r] - s.all[s.subStop[r] + 1]);
        return fmt3(s.plain[r] - s.plain[s.totalStop[r] + 1]);
    }
    if (n == QLatin1String("KEI")) {
        int k = -1;
        for (int i = r - 1; i >= 0; --i) {
            const Marks m = marksOf(g, c, i);
            if (m.sub || m.total)
                k = i;
        }
        return fmt3(k < 0 ? 0.0L : (long double)SheetCalc::cellNumber(g->Cell(c, k)));
    }
    if (n == QLatin1String("SUM")) {
        long double s = 0;
        for (int i = r - 1; i >= 0; --i)
            s += SheetCalc::cellNumber(g->Cell(c, i));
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
            s += SheetCalc::cellNumber(t);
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
            s += SheetCalc::cellNumber(g->Cell(c, i));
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
    PassCache cache;
    GridSwitch(TGridCalc* c, TCalcGrid* g) : calc(c), saved(c->grid)
    {
        cache.grid = passGridOf(g);
        cache.seen = cache.grid->stamp();
        calc->grid = cache.grid;
        passes.push_back(&cache);
        ++passDepth;
    }
    ~GridSwitch()
    {
        passes.pop_back();
        // a formula may have deleted the sheet the interpreter had before the pass
        calc->grid = TCalcGrid::alive(saved) ? saved : nullptr;
        --passDepth;
    }
};

void computeCell(TGridCalc* calc, int c, int r, bool inPass);

// "col,row:" written into the string's own buffer, for the cells that run a formula: formatting
// it through arg() for every cell cost more than many formulas do.
void setCellPrefix(QString& out, int c, int r)
{
    char16_t buf[32];
    int n = 0;
    const auto put = [&](int v) {
        char16_t digits[12];
        int k = 0;
        unsigned u = v < 0 ? 0u - unsigned(v) : unsigned(v);
        do {
            digits[k++] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            buf[n++] = u'-';
        while (k)
            buf[n++] = digits[--k];
    };
    put(c);
    buf[n++] = u',';
    put(r);
    buf[n++] = u':';
    out.resize(n);
    std::copy(buf, buf + n, reinterpret_cast<char16_t*>(out.data()));
}

// The pass leaves the prefix of the last cell it came to, formula or not.
void endPass(TGridCalc* calc, const PassCache& pc)
{
    if (pc.lastCol >= 0)
        setCellPrefix(calc->prefix, pc.lastCol, pc.lastRow);
}

bool computeRow(TGridCalc* calc, PassCache& pc, int r)
{
    bool failed = false;
    for (int c = 1; c < pc.grid->ColCount(); ++c) {
        // A cell that runs nothing must not carry an earlier cell's failure.
        calc->errorflag = false;
        computeCell(calc, c, r, true);
        failed = failed || calc->errorflag;
        pc.lastCol = c;
        pc.lastRow = r;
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

// A formula cut at its percent references, as CalcCellReplase finds them.
void cutFormula(const QString& formula, GscFormula& f)
{
    QString piece;
    int start = 0;
    int i = 0;
    while (i < formula.size()) {
        const QChar ch = formula[i];
        if (ch == u'\'') {
            int j = i + 1;
            while (j < formula.size() && formula[j] != u'\'' && formula[j] != u'\n')
                ++j;
            if (j >= formula.size())
                break;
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
        f.pieces.push_back(formula.mid(start, i - start));
        f.refs.emplace_back(n, kind);
        start = i + int(std::min<qsizetype>(n.size() + 1, formula.size() - i));
        i = start;
    }
    f.pieces.push_back(formula.mid(start));
}

RefPlan planOf(const QString& n, TSymbolType kind)
{
    RefPlan p;
    if (n == QLatin1String("KEI"))
        p.kind = RefPlan::Kei;
    else if (n == QLatin1String("SUM"))
        p.kind = RefPlan::Sum;
    else if (n == QLatin1String("SYOUKEI"))
        p.kind = RefPlan::Syoukei;
    else if (n == QLatin1String("GOUKEI"))
        p.kind = RefPlan::Goukei;
    else if (kind == symNumber) {
        p.kind = RefPlan::Column;
        const double v = Utild::datof(n);
        p.column = v == v ? calcClampInt(v, -2147483647.0, 2147483646.0) + 1 : 0;
    }
    return p;
}

// The formula of a cell as the pass last met it in the slot (a column's own formula, or the
// last one a row of the column had of its own), or cut afresh.
FormulaPlan& planFor(PassCache& pc, int slot, const QString& f)
{
    if (slot >= int(pc.formulas.size()))
        pc.formulas.resize(slot + 1);
    FormulaPlan& p = pc.formulas[std::size_t(slot)];
    // the same text held (not an equal one): what was cut from it still stands
    if (p.cut && p.text.constData() == f.constData() && p.text.size() == f.size())
        return p;
    p.text = f;
    p.cut = gscFormulaFor(f, cutFormula);
    p.refs.clear();
    for (const auto& [name, kind] : p.cut->refs)
        p.refs.push_back(planOf(name, kind));
    return p;
}

// What replacement gives, found through the reference's plan.
QString planned(TGridCalc* calc, PassCache& pc, int c, int r, RefPlan& p, const QString& n, TSymbolType kind)
{
    const TCalcGrid* g = pc.grid;
    switch (p.kind) {
    case RefPlan::Column:
        return columnText(g, p.column, r);
    case RefPlan::Header:
        pc.sync();
        if (p.era != pc.era) {
            p.column = headerIndex(g, n);
            p.era = pc.era;
        }
        return columnText(g, p.column, r);
    case RefPlan::Syoukei:
        if (r <= 10)
            break; // its cells are logged one by one
        [[fallthrough]];
    default: {
        const ColumnSums& s = pc.upTo(c, r);
        if (p.kind == RefPlan::Kei)
            return fmt3(s.firstMarked >= 0 && s.firstMarked < r ? (long double)s.values[s.firstMarked] : 0.0L);
        if (p.kind == RefPlan::Sum)
            return fmt3(s.all[r]);
        if (p.kind == RefPlan::Syoukei)
            return fmt3(s.all[r] - s.all[s.subStop[r] + 1]);
        return fmt3(s.plain[r] - s.plain[s.totalStop[r] + 1]);
    }
    }
    return replacement(calc, g, c, r, n, kind);
}

// Computes one cell of the interpreter's grid.
void computeCell(TGridCalc* calc, int col, int row, bool inPass)
{
    TCalcGrid* g = calc->grid;
    if (!g || col < 0 || row < 0 || col >= g->ColCount() || row >= g->RowCount())
        return;
    QString f = g->FormCell(col, row);
    const bool own = !f.isEmpty();
    if (!own)
        f = g->FormCell(col, 0);
    if (f.isEmpty() || f.startsWith(QLatin1Char('@')))
        return;
    if (inPass)
        setCellPrefix(calc->prefix, col, row);
    PassCache* pc = cacheFor(g);
    std::shared_ptr<GscFormula> keep;
    std::vector<QString> values;
    if (pc) {
        FormulaPlan& plan = planFor(*pc, 2 * col + (own ? 1 : 0), f);
        keep = plan.cut;
        values = std::move(pc->spare);
        values.clear();
        values.reserve(keep->refs.size());
        // finding the texts runs no formula, so the plan stays in place meanwhile
        for (std::size_t k = 0; k < plan.refs.size(); ++k)
            values.push_back(planned(calc, *pc, col, row, plan.refs[k], keep->refs[k].first, keep->refs[k].second));
    } else {
        keep = gscFormulaFor(f, cutFormula);
        values.reserve(keep->refs.size());
        for (const auto& [name, kind] : keep->refs)
            values.push_back(replacement(calc, g, col, row, name, kind));
    }
    GscFormula& cut = *keep;
    TSymbol result;
    if (!calc->runFormula(cut, values, col, row, result)) {
        QString text = cut.pieces[0];
        for (std::size_t k = 0; k < values.size(); ++k)
            text += values[k] + cut.pieces[k + 1];
        result = calc->run(col, row, text);
    }
    // A formula may have resized the sheet; a cell that is gone takes nothing.
    pc = cacheFor(g);
    const bool clean = pc && row > 0 && pc->grid->stamp() == pc->seen;
    g->SetCell(col, row, result.text);
    if (clean) {
        // only the cell's own result changed: the sums above it hold
        pc->seen = pc->grid->stamp();
        if (col < int(pc->cols.size()))
            pc->cols[col].truncate(row);
    }
    if (pc)
        pc->spare = std::move(values);
}

} // namespace

namespace SheetCalc {

// Utild::datof for the texts sums mostly meet (an optional minus, digits, an optional fraction,
// whatever follows), without the copy datof builds and parses; any other text goes through datof. Digits
// below 2^53 over an exact power of ten divide to the correctly rounded value, as parsing does.
double cellNumber(const QString& t)
{
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const qsizetype n = t.size();
    if (n == 0)
        return 0.0;
    const QChar* p = t.constData();
    qsizetype i = 0;
    const bool negative = p[0] == u'-';
    if (negative)
        ++i;
    std::uint64_t m = 0;
    int significant = 0, fraction = 0;
    bool point = false, digit = false;
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            if (m != 0 || c != u'0')
                ++significant;
            if (significant > 15)
                return Utild::datof(t);
            m = m * 10 + (c - u'0');
            if (point && ++fraction > 22)
                return Utild::datof(t);
        } else if (c == u'.' && digit && !point) {
            point = true;
        } else if (c == u'.' || !digit) {
            return Utild::datof(t);
        } else {
            break; // datof reads the number up to here ("1.5E+20", "12円")
        }
    }
    if (!digit || p[i - 1] == u'.')
        return Utild::datof(t);
    const double v = double(m) / kTens[fraction];
    return negative ? -v : v;
}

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
    for (int r = 1; r < sw.cache.grid->RowCount(); ++r)
        failed = computeRow(calc, sw.cache, r) || failed;
    endPass(calc, sw.cache);
    calc->errorflag = failed;
}

void calcrow(TGridCalc* calc, TCalcGrid* sheet, int row)
{
    if (!calc || !sheet)
        return;
    GridSwitch sw(calc, sheet);
    calc->errorflag = computeRow(calc, sw.cache, row);
    endPass(calc, sw.cache);
}

void calcCell(TGridCalc* calc, int col, int row)
{
    if (calc)
        computeCell(calc, col, row, false);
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
