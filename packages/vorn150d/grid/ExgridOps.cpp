#include "Exgrid.h"
#include "vorn150d/Utild.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

using namespace Dgridlib;

namespace {

int textW(const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s); }
int textH(const QFont& f, const QString& s) { return QFontMetrics(f).boundingRect(s).height(); }

TCellInfo* infoOf(const TExGrid* g, int c, int r) { return dynamic_cast<TCellInfo*>(g->Objects(c, r)); }

// Inserting before column col / row row moves every reference at or past it, both corners
// alike, so that a later delete of the same rows gives the formulas back as they were.
QString shiftForInsert(const QString& text, int col, int row, int dcol, int drow)
{
    if (!text.contains(QLatin1String("$[")))
        return text;
    QString out;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (c == u'$' && i + 1 < text.size() && text[i + 1] == u'[') {
            const int close = int(text.indexOf(u']', i + 2));
            if (close > 0) {
                const QStringList parts = text.mid(i + 2, close - i - 2).split(u',');
                QStringList moved;
                bool ok = true;
                for (int k = 0; ok && k < parts.size(); ++k) {
                    int v = parts[k].trimmed().toInt(&ok);
                    if (k % 2 == 0 && v >= col)
                        v += dcol;
                    else if (k % 2 == 1 && v >= row)
                        v += drow;
                    moved << QString::number(v);
                }
                if (ok) {
                    out += QStringLiteral("$[") + moved.join(u',') + u']';
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

void formInsertShift(TExGrid* form, int col, int row, int dcol, int drow)
{
    for (int r = 1; r < form->RowCount(); ++r)
        for (int c = 1; c < form->ColCount(); ++c) {
            const QString t = form->Cells(c, r);
            if (t.isEmpty())
                continue;
            const QString n = shiftForInsert(t, col, row, dcol, drow);
            if (n != t)
                form->SetCells(c, r, n);
        }
}

} // namespace

// ---------------------------------------------------------------- menu operations

void TExGrid::Del()
{
    if (EditMode || !GridBuf)
        return;
    const TGridRect s = Selection();
    HistoryAdd(GRID_CHANGE, false, s, QString(), QStringLiteral("削除"));
    gridEditDel(this, GridBuf);
}

void TExGrid::ClipCut()
{
    if (EditMode || !GridBuf)
        return;
    HistoryAdd(GRID_CHANGE, false, Selection(), QString(), QStringLiteral("切り取り"));
    gridEditCut(this, GridBuf);
}

void TExGrid::ClipCopy()
{
    if (EditMode || !GridBuf)
        return;
    gridEditCopy(this, GridBuf);
}

void TExGrid::ClipPaste()
{
    if (EditMode || !GridBuf)
        return;
    const TGridRect s = Selection();
    const TGridRect target{s.Left, s.Top, std::min(ColCount() - 1, s.Left + GridBuf->ColCount() - 1),
                           std::min(RowCount() - 1, s.Top + GridBuf->RowCount() - 1)};
    HistoryAdd(GRID_CHANGE, false, target, QString(), QStringLiteral("貼り付け"));
    gridEditPaste(this, GridBuf);
}

void TExGrid::RowCut()
{
    HideObject(true);
    if (!GridBuf)
        return;
    const TGridRect s = Selection();
    const int n = s.Bottom - s.Top + 1;
    HistoryAdd(GRID_CHANGE, false, {0, s.Top, ColCount() - 1, s.Bottom}, QString(), QStringLiteral("行切り取り"));
    HistoryAdd(GRID_SIZE, true, {0, s.Top, 0, -n}, QString(), QStringLiteral("行切り取り"));
    gridSetSize(GridBuf, ColCount(), n);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = 0; c < ColCount(); ++c)
            GridBuf->SetCells(c, r - s.Top, Cells(c, r));
    RowDelete(s.Top, n);
}

void TExGrid::RowCopy()
{
    if (EditMode || !GridBuf)
        return;
    const TGridRect s = Selection();
    gridSetSize(GridBuf, ColCount(), s.Bottom - s.Top + 1);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = 0; c < ColCount(); ++c)
            GridBuf->SetCells(c, r - s.Top, Cells(c, r));
}

void TExGrid::RowPaste()
{
    if (EditMode || !GridBuf)
        return;
    const int top = Selection().Top, n = GridBuf->RowCount();
    HistoryAdd(GRID_SIZE, false, {0, top, 0, n}, QString(), QStringLiteral("行追加"));
    RowInsert(top, n);
    const int at = top < RowCount() - n ? top : RowCount() - n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < GridBuf->ColCount(); ++c)
            SetCells(c, at + r, GridBuf->Cells(c, r));
}

void TExGrid::RowDel()
{
    HideObject(true);
    const TGridRect s = Selection();
    const int n = s.Bottom - s.Top + 1;
    HistoryAdd(GRID_CHANGE, false, {0, s.Top, ColCount() - 1, s.Bottom}, QString(), QStringLiteral("行削除"));
    HistoryAdd(GRID_SIZE, true, {0, s.Top, 0, -n}, QString(), QStringLiteral("行削除"));
    RowDelete(s.Top, n);
}

void TExGrid::RowIns()
{
    HideObject(true);
    const TGridRect s = Selection();
    const int n = s.Bottom - s.Top + 1;
    HistoryAdd(GRID_SIZE, false, {0, s.Top, 0, n}, QString(), QStringLiteral("行追加"));
    RowInsert(s.Top, n);
}

void TExGrid::ColDel()
{
    HideObject(true);
    const TGridRect s = Selection();
    const int n = s.Right - s.Left + 1;
    HistoryAdd(GRID_CHANGE, false, {s.Left, 0, s.Right, RowCount() - 1}, QString(), QStringLiteral("列削除"));
    HistoryAdd(GRID_SIZE, true, {s.Left, 0, -n, 0}, QString(), QStringLiteral("列削除"));
    ColDelete(s.Left, n);
}

void TExGrid::ColIns()
{
    HideObject(true);
    const TGridRect s = Selection();
    const int n = s.Right - s.Left + 1;
    HistoryAdd(GRID_SIZE, false, {s.Left, 0, n, 0}, QString(), QStringLiteral("列追加"));
    ColInsert(s.Left, n);
}

// ---------------------------------------------------------------- primitives

void TExGrid::RowDelete(int y, int h)
{
    gridRowDelete(this, y, h);
    if (Form) {
        gridFormMove(Form, 0, y, 0, -h);
        gridRowDelete(Form, y, h);
    }
}

void TExGrid::ColDelete(int x, int w)
{
    gridColDelete(this, x, w);
    if (Form) {
        gridFormMove(Form, x, 0, -w, 0);
        gridColDelete(Form, x, w);
    }
}

void TExGrid::RowInsert(int y, int h)
{
    if (h <= 0)
        return;
    if (ingrid(0, y)) {
        if (Form)
            formInsertShift(Form, INT_MAX, y, 0, h);
        InsertRows(y, h);
        if (Form)
            Form->InsertRows(y, h);
    } else {
        InsertRows(RowCount(), h);
        if (Form)
            Form->InsertRows(Form->RowCount(), h);
    }
}

void TExGrid::ColInsert(int x, int w)
{
    if (w <= 0)
        return;
    if (x >= 0 && x < ColCount()) {
        if (Form)
            formInsertShift(Form, x, INT_MAX, w, 0);
        InsertCols(x, w);
        if (Form)
            Form->InsertCols(x, w);
    } else {
        InsertCols(ColCount(), w);
        if (Form)
            Form->InsertCols(Form->ColCount(), w);
    }
}

void TExGrid::RowClear(int y, int h)
{
    for (int r = std::max(y, 0); r < y + h && r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            clearCellAll(c, r);
}

void TExGrid::ColClear(int x, int w)
{
    for (int c = std::max(x, 0); c < x + w && c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            clearCellAll(c, r);
}

void TExGrid::Clear() { Clear({0, 0, ColCount() - 1, RowCount() - 1}); }

void TExGrid::Clear(TGridRect rect)
{
    if (rect.Bottom < rect.Top)
        rect.Bottom = RowCount() - 1;
    if (rect.Right < rect.Left)
        rect.Right = ColCount() - 1;
    for (int r = std::max(rect.Top, 0); r <= rect.Bottom && r < RowCount(); ++r)
        for (int c = std::max(rect.Left, 0); c <= rect.Right && c < ColCount(); ++c)
            clearCellAll(c, r);
    Repaint();
}

void TExGrid::RowMove(int from, int to)
{
    if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount())
        return;
    MoveRow(from, to);
    if (Form)
        Form->MoveRow(from, to);
}

void TExGrid::ColMove(int from, int to)
{
    if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount())
        return;
    MoveColumn(from, to);
    if (Form)
        Form->MoveColumn(from, to);
}

void TExGrid::RowMoved(int from, int to)
{
    HistoryAdd(GRID_MOVE, false, {0, from, 0, to}, QString(), QStringLiteral("行の移動"));
    if (Form)
        Form->MoveRow(from, to);
    MoveRow(from, to);
}

void TExGrid::ColumnMoved(int from, int to)
{
    HistoryAdd(GRID_MOVE, false, {from, 0, to, 0}, QString(), QStringLiteral("列の移動"));
    if (Form)
        Form->MoveColumn(from, to);
    MoveColumn(from, to);
}

int TExGrid::RowAdd(const QStringList& strings)
{
    gridRowAdd(this, strings);
    return RowCount() - 1;
}

void TExGrid::RowFit()
{
    int last = -1;
    for (int r = RowCount() - 1; r >= 0 && last < 0; --r)
        if (!RowEmpty(r))
            last = r;
    SetRowCount(last + 1);
}

int TExGrid::ColAdd(const QString& name, int x)
{
    const int found = listIndexOf(Rows(0), name);
    if (found >= 0)
        return found;
    if (x < 0) {
        SetSize(ColCount() + 1, 0);
        SetCells(ColCount() - 1, 0, name);
        return ColCount() - 1;
    }
    ColInsert(x, 1);
    const int at = x < ColCount() - 1 ? x : ColCount() - 1;
    SetCells(at, 0, name);
    return at;
}

TGridRect TExGrid::Rect(int left, int top, int right, int bottom) const
{
    const int mc = ColCount() - 1, mr = RowCount() - 1;
    left = std::min(std::max(left, 0), mc);
    top = std::min(std::max(top, 0), mr);
    right = right < 0 ? mc : std::min(right, mc);
    bottom = bottom < 0 ? mr : std::min(bottom, mr);
    return {left, top, right, bottom};
}

QSize TExGrid::GetGridSize() const
{
    int w = 4, h = 4;
    for (int c = 0; c < ColCount(); ++c)
        w += ColWidths(c) + GridLineWidth();
    for (int r = 0; r < RowCount(); ++r)
        h += RowHeights(r) + GridLineWidth();
    return {w, h};
}

// ---------------------------------------------------------------- fitting

QSize TExGrid::Expand() { return Expand(0, 10); }

QSize TExGrid::Expand(int tgw, int min)
{
    const QFont f = font();
    int tw = 4, th = 4;
    for (int c = 0; c < ColCount(); ++c) {
        if (ColWidths(c) < tgw)
            continue;
        int w = 0;
        for (int r = 0; r < RowCount(); ++r)
            w = std::max(w, textW(f, FormatCellText(c, r)));
        w = std::max(w + 5, min);
        if (w > width() - 10)
            w = width() - ColWidths(0) * FixedCols() - 20;
        SetColWidths(c, std::max(w, 0));
        tw += ColWidths(c) + GridLineWidth();
    }
    std::vector<int> keep(RowCount());
    for (int r = 0; r < RowCount(); ++r)
        keep[r] = RowHeights(r);
    const int def = textH(f, QStringLiteral("あ")) + 2 + (Ctl3D() ? 3 : 0);
    SetDefaultRowHeight(def);
    for (int r = 0; r < RowCount(); ++r) {
        if (keep[r] < tgw) {
            SetRowHeights(r, keep[r]);
            continue;
        }
        int h = 0;
        for (int c = 0; c < ColCount(); ++c)
            h = std::max(h, textH(f, FormatCellText(c, r)));
        SetRowHeights(r, std::max(h + 2, def));
        th += RowHeights(r) + GridLineWidth();
    }
    return {tw, th};
}

int TExGrid::ColExpand(int col, int min)
{
    int w = 0;
    for (int r = 0; r < RowCount(); ++r)
        w = std::max(w, textW(font(), FormatCellText(col, r)));
    w = std::max(w + 5, min);
    SetColWidths(col, w);
    return w + GridLineWidth() + 4;
}

int TExGrid::ColClose(const QString& names)
{
    QStringList list;
    for (int i = 0, n = Utild::dcolcnt(names, u','); i < n; ++i)
        list << Utild::d_col(names, i);
    int total = 0;
    for (int c = 0; c < ColCount(); ++c) {
        if (!list.contains(Cells(c, 0)))
            SetColWidths(c, 0);
        total += ColWidths(c);
    }
    return total;
}

// ---------------------------------------------------------------- copying

void TExGrid::Copy(int x, int y, int xx, int yy, TExGrid* grid, int xs, int ys, int xe, int ye)
{
    if (!grid || !ingrid(x, y))
        return;
    if (xe < 0)
        xe = grid->ColCount() - 1;
    if (ye < 0)
        ye = grid->RowCount() - 1;
    xx = xx < 0 ? ColCount() - 1 : std::min(xx, ColCount() - 1);
    yy = yy < 0 ? RowCount() - 1 : std::min(yy, RowCount() - 1);
    const bool forms = Form && grid->Form;
    // A copy within one grid reads a saved block so overlapping moves stay whole.
    for (int sr = ys, r = y; sr <= ye && r <= yy; ++sr, ++r)
        for (int sc = xs, c = x; sc <= xe && c <= xx; ++sc, ++c) {
            if (grid == this && sr == r && sc == c)
                continue;
            SetCells(c, r, grid->Cells(sc, sr));
            if (forms)
                Form->SetCells(c, r, grid->Form->Cells(sc, sr));
            if (TCellInfo* src = infoOf(grid, sc, sr)) {
                auto* dst = new TCellInfo;
                dst->Assign(src);
                dst->lock = src->lock;
                SetObjects(c, r, dst);
            } else
                CellInfoDelete(c, r);
        }
}

void TExGrid::Copy(int x, int y, TExGrid* grid, int xs, int ys, int xe, int ye)
{
    if (!grid)
        return;
    if (xe < 0)
        xe = grid->ColCount() - 1;
    if (ye < 0)
        ye = grid->RowCount() - 1;
    const int needC = x + (xe - xs + 1), needR = y + (ye - ys + 1);
    SetSize(std::max(ColCount(), needC), std::max(RowCount(), needR));
    Copy(x, y, -1, -1, grid, xs, ys, xe, ye);
}

void TExGrid::Copy(int x, int y, TExGrid* grid) { Copy(x, y, grid, 0, 0, -1, -1); }

void TExGrid::CopyAll(TExGrid* fg)
{
    if (!fg || fg == this)
        return;
    Clear();
    hist.clear();
    for (const TGridHistoryItem& it : fg->hist) {
        TGridHistoryItem c = it;
        // Each grid replays into its own snapshots.
        if (it.grid) {
            c.grid = std::make_shared<TExGrid>(nullptr, CellsOnly{});
            c.grid->CopyAll(it.grid.get());
        }
        hist.push_back(std::move(c));
    }
    histidx = fg->histidx;
    histprev = fg->histprev;
    histcnt = fg->histcnt;
    histmax = fg->histmax;
    m_grpSerial = fg->m_grpSerial;
    Title = fg->Title;
    Index = fg->Index;
    setFont(fg->font());
    SetColor(fg->Color());
    ColorSelect = fg->ColorSelect;
    ColorSelectSub = fg->ColorSelectSub;
    ColorRow1 = fg->ColorRow1;
    ColorRow2 = fg->ColorRow2;
    SetFixedCols(0);
    SetFixedRows(0);
    if (fg->Form && !Form)
        Form = new TExGrid(nullptr, CellsOnly{});
    SetSize(fg->ColCount(), fg->RowCount());
    for (int r = 0; r < fg->RowCount(); ++r) {
        SetRows(r, fg->Rows(r));
        if (Form)
            Form->SetRows(r, fg->Form ? fg->Form->Rows(r) : QStringList());
        for (int c = 0; c < fg->ColCount(); ++c)
            if (TCellInfo* src = infoOf(fg, c, r)) {
                auto* dst = new TCellInfo;
                dst->Assign(src);
                dst->lock = src->lock;
                SetObjects(c, r, dst);
            }
    }
    SetFixedCols(fg->FixedCols());
    SetFixedRows(fg->FixedRows());
    for (int c = 0; c < ColCount(); ++c)
        SetColWidths(c, fg->ColWidths(c));
    for (int r = 0; r < RowCount(); ++r)
        SetRowHeights(r, fg->RowHeights(r));
    SetSelection(fg->Selection());
}

void TExGrid::CopySelect(TExGrid* ig, const QString& cols)
{
    if (!ig)
        return;
    QStringList caps;
    for (int i = 0, n = Utild::dcolcnt(cols, u','); i < n; ++i)
        caps << Utild::d_col(cols, i);
    SetSize(std::max(1, int(caps.size())), ig->RowCount());
    Clear();
    const QStringList head = ig->Rows(0);
    for (int i = 0; i < caps.size(); ++i) {
        SetCells(i, 0, caps[i]);
        const int c = listIndexOf(head, caps[i]);
        if (c >= 0)
            for (int r = 0; r < ig->RowCount(); ++r)
                SetCells(i, r, ig->Cells(c, r));
    }
}

void TExGrid::rowSetImpl(int y, TExGrid* g, int row, bool join)
{
    if (!g)
        return;
    const QStringList mine = Rows(0);
    const bool forms = Form && g->Form;
    for (int gc = 0; gc < g->ColCount(); ++gc) {
        const int c = listIndexOf(mine, g->Cells(gc, 0));
        if (c < 0)
            continue;
        const QString v = g->Cells(gc, row);
        if (join && v.isEmpty())
            continue;
        SetCells(c, y, v);
        if (forms)
            Form->SetCells(c, y, g->Form->Cells(gc, row));
    }
}

void TExGrid::RowSet(int y, TExGrid* g, int row) { rowSetImpl(y, g, row, false); }
void TExGrid::RowSetJoin(int y, TExGrid* g, int row) { rowSetImpl(y, g, row, true); }

// ---------------------------------------------------------------- searches

int TExGrid::LineNo(const QStringList& list, const QString& s)
{
    return int(list.indexOf(s));
}

bool TExGrid::LineEmpty(const QStringList& list)
{
    return std::all_of(list.begin(), list.end(), [](const QString& s) { return s.isEmpty(); });
}

int TExGrid::MachRow(TExGrid* ogrid, int row, const QString& keys)
{
    if (RowCount() <= 0)
        return -1;
    if (!ogrid)
        return 0;
    struct Pair {
        int mine, theirs;
    };
    std::vector<Pair> cols;
    for (int i = 0, n = Utild::dcolcnt(keys, u','); i < n; ++i) {
        const QString k = Utild::d_col(keys, i);
        const int a = ColNo(0, k), b = ogrid->ColNo(0, k);
        if (a >= 0 && b >= 0)
            cols.push_back({a, b});
    }
    for (int r = RowCount() - 1; r >= 1; --r) {
        bool all = true;
        for (const Pair& p : cols)
            if (Cells(p.mine, r) != ogrid->Cells(p.theirs, row)) {
                all = false;
                break;
            }
        if (all)
            return r;
    }
    return 0;
}

long double TExGrid::SumSelect(int xs, int ys, int xe, int ye)
{
    long double sum = 0;
    for (int r = ys; r <= ye; ++r)
        for (int c = xs; c <= xe; ++c)
            sum += Utild::stringtodouble(Cells(c, r));
    return sum;
}

void TExGrid::CommonRow(TExGrid* g, int col)
{
    if (!g)
        return;
    const QStringList keys = g->Cols(col);
    for (int r = RowCount() - 1; r >= 0; --r) {
        const int i = listIndexOf(keys, Cells(col, r));
        if (i < 0)
            RowDelete(r, 1);
        else if (Cells(col + 1, r) != g->Cells(col + 1, i))
            SetCells(col + 1, r, QString());
    }
}

// ---------------------------------------------------------------- sorting

void TExGrid::sortRows(int ys, int ye, const std::vector<QString>* tk, const std::vector<double>* nk,
                       bool desc, bool moveForm)
{
    // Keys are indexed from ys; rows are exchanged as the keys are.
    std::vector<QString> t = tk ? *tk : std::vector<QString>();
    std::vector<double> n = nk ? *nk : std::vector<double>();
    auto before = [&](int s, int r) {
        if (nk)
            return desc ? n[s] > n[r] : n[s] < n[r];
        const int cmp = QString::compare(t[s], t[r], Qt::CaseSensitive);
        return desc ? cmp > 0 : cmp < 0;
    };
    const int count = ye - ys;
    for (int r = 0; r < count - 1; ++r)
        for (int s = r + 1; s < count; ++s)
            if (before(s, r)) {
                ExchangeRows(ys + r, ys + s);
                if (moveForm && Form)
                    Form->ExchangeRows(ys + r, ys + s);
                if (nk)
                    std::swap(n[r], n[s]);
                else
                    std::swap(t[r], t[s]);
            }
    Repaint();
}

void TExGrid::Sort(int col, int ys, int ye, int sorttype)
{
    if (sorttype < 0 || sorttype > 3)
        return;
    if (ys < 0)
        ys = 0;
    if (ye < 0 || ye > RowCount())
        ye = RowCount();
    if (ys >= ye)
        return;
    const bool inside = col >= 0 && col < ColCount();
    if (sorttype <= 1) {
        std::vector<double> keys;
        for (int r = ys; r < ye; ++r)
            keys.push_back(inside ? Utild::dval(Cells(col, r)).toDouble() : 0.0);
        sortRows(ys, ye, nullptr, &keys, sorttype == 1, true);
    } else {
        std::vector<QString> keys;
        for (int r = ys; r < ye; ++r)
            keys.push_back(inside ? Cells(col, r) : QString());
        sortRows(ys, ye, &keys, nullptr, sorttype == 3, true);
    }
}

void TExGrid::Sort(int xs, int xe, int ys, int ye, int sorttype)
{
    if (sorttype != 0 && sorttype != 1)
        return;
    if (xs < 0)
        xs = 0;
    if (xe < 0 || xe > ColCount())
        xe = ColCount();
    if (ys < 0)
        ys = 0;
    if (ye < 0 || ye > RowCount())
        ye = RowCount();
    if (ys >= ye)
        return;
    std::vector<QString> keys;
    for (int r = ys; r < ye; ++r) {
        QString k;
        for (int c = xs; c < xe; ++c) {
            const QString s = Cells(c, r);
            bool ok = false;
            const int v = s.toInt(&ok);
            // Numbers pad so 7 sorts before 12; the key has no length limit.
            k += (ok && v != 0) ? QString::asprintf("%05d", v) : s;
        }
        keys.push_back(k);
    }
    // Formulas move with their rows here too, or they would end up beside other rows' values.
    sortRows(ys, ye, &keys, nullptr, sorttype == 1, true);
}
