/*
 * Gives a string grid per-cell attributes (colours, font, alignment, value type, lock, mark), held
 * in TCellInfo objects attached to the cells. An attribute missing on a cell can come from the
 * header cells in column 0 and row 0, and drawing goes through these lookups. Form, a second grid
 * made by InitializeForm, holds a parallel layer of texts; while it exists, cells are also drawn
 * with type formatting and alignment. Change the size through SetSize so both grids keep equal
 * counts and infos of dropped cells are cleared.
 */
#include "Exgrid.h"
#include "vorn150d/Utild.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

using namespace Dgridlib;

// The delegated constructor finishes first, so both fallback infos exist by the time ensureEditors
// runs.
TExGrid::TExGrid(QWidget* owner) : TExGrid(owner, CellsOnly{})
{
    ensureEditors();
}

TExGrid::TExGrid(QWidget* owner, CellsOnly) : TStringGrid(owner)
{
    // These two infos stand in for cells that have none: GetCellInfo hands out CellInfoNull,
    // CellInfo and CellInfoCreate hand out CI. The unique_ptr members own them; the raw pointers
    // are aliases and must not be deleted.
    m_null = std::make_unique<TCellInfo>();
    m_ci = std::make_unique<TCellInfo>();
    CellInfoNull = m_null.get();
    CI = m_ci.get();
    SetOptions(Options() & ~goEditing);
}

TExGrid::~TExGrid()
{
    // A borrowed editor control goes back to its owner before the panel holding it is freed.
    if (EditMode)
        HideObject(false);
    // Form was created without a parent, so Qt's child cleanup does not cover it.
    delete Form;
    if (m_pickViewport)
        m_pickViewport->removeEventFilter(this);
    m_pickViewport = nullptr;
    delete CmbBox; // a top-level window: not a child of the grid
}

// Red goes in the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 0x0080FF.
// Black becomes 0, which the info colour lookups read as "not set".
int TExGrid::toTColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QColor TExGrid::fromTColor(int c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

// ---------------------------------------------------------------- size

void TExGrid::InitializeForm()
{
    if (!Form) {
        // CellsOnly picks the constructor that skips ensureEditors, so the layer grid gets no
        // editors of its own.
        Form = new TExGrid(nullptr, CellsOnly{});
        Form->hide();
    }
    // The counts do not change here; the call is made to bring Form to the size of this grid.
    SetSize(ColCount(), RowCount());
}

void TExGrid::clearCellAll(int col, int row)
{
    ClearCell(col, row);
    if (Form)
        Form->ClearCell(col, row);
}

// A count of zero or less keeps the present one, so SetSize(0, 2) changes the rows alone.
void TExGrid::SetSize(int x, int y)
{
    if (x <= 0)
        x = ColCount();
    if (y <= 0)
        y = RowCount();
    // Cells that go away are cleared first, so their infos are freed with them.
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (c >= x || r >= y)
                clearCellAll(c, r);
    // The old counts must be read before resizing, because the last loop clears just the cells
    // that are new. Growing from 3 to 5 columns clears columns 3 and 4 and leaves 0 to 2 as they
    // were.
    const int oc = ColCount(), orow = RowCount();
    SetColCount(x);
    SetRowCount(y);
    if (Form) {
        Form->SetColCount(x);
        Form->SetRowCount(y);
    }
    for (int r = 0; r < y; ++r)
        for (int c = 0; c < x; ++c)
            if (c >= oc || r >= orow)
                clearCellAll(c, r);
}

// The grid is first grown to two columns or rows if needed, then a fixed count is applied only
// when it is below the total. With one column and x = 2 the grid grows to 2 columns, but 2 < 2
// fails and the fixed columns stay unchanged.
void TExGrid::SetFixed(int x, int y)
{
    if (x > 0 && ColCount() < 2)
        SetSize(2, 0);
    if (y > 0 && RowCount() < 2)
        SetSize(0, 2);
    if (x < ColCount())
        SetFixedCols(x);
    if (y < RowCount())
        SetFixedRows(y);
}

bool TExGrid::ingrid(int x, int y) const
{
    return x >= 0 && y >= 0 && x < ColCount() && y < RowCount();
}

// ---------------------------------------------------------------- cell infos

TCellInfo* TExGrid::CellInfoCreate(int x, int y)
{
    // Outside the grid the shared CI is returned, so callers need no null check.
    TCellInfo* ci = CI;
    if (ingrid(x, y)) {
        ci = dynamic_cast<TCellInfo*>(Objects(x, y));
        if (!ci) {
            ci = new TCellInfo;
            // Starting from the grid's own font colour makes CellFontColor treat the new info as
            // having no colour set.
            ci->fontcolor = toTColor(FontColor());
            SetObjects(x, y, ci);
        }
    }
    ci->x = x;
    ci->y = y;
    return ci;
}

// Meant for reading: the result is not null, but for cells without an info it is the one shared
// object, whose x and y are overwritten by the next such call. Do not keep the pointer.
TCellInfo* TExGrid::GetCellInfo(int x, int y)
{
    TCellInfo* ci = dynamic_cast<TCellInfo*>(Objects(x, y));
    if (!ci)
        ci = CellInfoNull;
    ci->x = x;
    ci->y = y;
    return ci;
}

// Unlike CellInfoCreate, this attaches nothing to a cell that has no info; it returns the shared
// CI.
TCellInfo* TExGrid::CellInfo(int x, int y)
{
    TCellInfo* ci = dynamic_cast<TCellInfo*>(Objects(x, y));
    if (!ci)
        ci = CI;
    ci->x = x;
    ci->y = y;
    return ci;
}

void TExGrid::CellInfoDelete(int x, int y)
{
    if (dynamic_cast<TCellInfo*>(Objects(x, y)))
        SetObjects(x, y, nullptr);
}

// Returns null when the cell holds no info, without a fallback, so the lookups below can tell "not
// set" and move on to the headers.
static TCellInfo* infoOf(const TExGrid* g, int c, int r)
{
    return dynamic_cast<TCellInfo*>(g->Objects(c, r));
}

// The first nonzero type wins, in the order cell, column 0 of its row, row 0 of its column, and
// the format comes from that same info. With type 1 on the row header and 2 on the column header,
// an unset cell gets 1.
int TExGrid::CellType(int col, int row, QString* format)
{
    for (TCellInfo* ci : {infoOf(this, col, row), infoOf(this, 0, row), infoOf(this, col, 0)})
        if (ci && ci->ctype != 0) {
            if (format)
                *format = ci->cformat;
            return ci->ctype;
        }
    if (format)
        format->clear();
    return 0;
}

int TExGrid::CellAlign(int col, int row)
{
    for (TCellInfo* ci : {infoOf(this, col, row), infoOf(this, 0, row), infoOf(this, col, 0)})
        if (ci && ci->align != 0)
            return ci->align;
    return 0;
}

// A colour equal to the grid's font colour counts as unset. In a black grid, a black cell under a
// row header with font colour 255 is therefore drawn red.
int TExGrid::CellFontColor(int col, int row)
{
    const int def = toTColor(FontColor());
    for (TCellInfo* ci : {infoOf(this, col, row), infoOf(this, 0, row), infoOf(this, col, 0)})
        if (ci && ci->fontcolor != def)
            return ci->fontcolor;
    return def;
}

// Locks add up: a cell cannot opt out of a lock set on its row or column header.
bool TExGrid::CellLocked(int col, int row)
{
    for (TCellInfo* ci : {infoOf(this, col, row), infoOf(this, 0, row), infoOf(this, col, 0)})
        if (ci && ci->lock)
            return true;
    return false;
}

// Here the column header is asked before the row header, the reverse of the lookups above, and a
// header counts only if the grid has fixed rows or columns.
QObject* TExGrid::CellObject(int col, int row)
{
    if (TCellInfo* ci = infoOf(this, col, row); ci && ci->pobject)
        return ci->pobject;
    if (FixedRows() > 0)
        if (TCellInfo* ci = infoOf(this, col, 0); ci && ci->pobject)
            return ci->pobject;
    if (FixedCols() > 0)
        if (TCellInfo* ci = infoOf(this, 0, row); ci && ci->pobject)
            return ci->pobject;
    return nullptr;
}

// ---------------------------------------------------------------- cell access

int TExGrid::colByCaption(const QVariant& x) const
{
    // A string is a caption searched in row 0, even if it looks like a number: the text "2" is not
    // column index 2. Other values are converted to an index.
    if (x.typeId() == QMetaType::QString)
        return listIndexOf(Rows(0), x.toString());
    return x.toInt();
}

int TExGrid::rowByCaption(const QVariant& y) const
{
    if (y.typeId() == QMetaType::QString)
        return listIndexOf(Cols(0), y.toString());
    return y.toInt();
}

// Returns 0 when the text was stored and -1, changing nothing, when the position falls outside the
// grid.
int TExGrid::SetCell(const QString& s, const QVariant& x, const QVariant& y)
{
    const int c = colByCaption(x), r = rowByCaption(y);
    if (!ingrid(c, r))
        return -1;
    SetCells(c, r, s);
    return 0;
}

int TExGrid::SetCell(const QString& s, const QVariant& x) { return SetCell(s, x, Row()); }
int TExGrid::SetCell(const QString& s) { return SetCell(s, Col(), Row()); }

QString TExGrid::GetCell(const QVariant& x, const QVariant& y) const
{
    return Cells(colByCaption(x), rowByCaption(y));
}

QString TExGrid::GetCell(const QVariant& x) const { return GetCell(x, Row()); }

// Captions are looked up in this grid's headers, not in Form's; the resulting indexes are then
// applied to Form.
QString TExGrid::GetCellForm(const QVariant& x, const QVariant& y) const
{
    return Form ? Form->Cells(colByCaption(x), rowByCaption(y)) : QString();
}

QString TExGrid::GetCellForm(const QVariant& x) const { return GetCellForm(x, Row()); }

QString TExGrid::GetComma(int col, int row) { return gridGetRowCsv(this, col, row); }

int TExGrid::SetComma(int col, int row, const QString& line)
{
    const int n = gridSetRowCsv(this, col, row, line);
    // Passing the current counts gives Form the same size again in case the row write changed this
    // grid's.
    SetSize(ColCount(), RowCount());
    return n;
}

// Affects the displayed text, not the stored one. Type 2 shows nothing for empty or non-numeric
// text, type 1 applies a text format if there is one, and fixed cells are shown as stored.
QString TExGrid::FormatCellText(int col, int row)
{
    const QString text = Cells(col, row);
    if (col < FixedCols() || row < FixedRows())
        return text;
    QString fmt;
    switch (CellType(col, row, &fmt)) {
    case 2:
        if (text.isEmpty() || !Utild::disnumber(text))
            return QString();
        return Utild::FormatFloat(fmt, Utild::dval(text).toDouble());
    case 1:
        return fmt.isEmpty() ? text : formatText(fmt, text);
    default:
        return text;
    }
}

void TExGrid::CopyColorRow(int y, int y2, TExGrid* G)
{
    if (!G || y2 < 0 || y2 >= G->RowCount())
        return;
    // Columns beyond the narrower of the two grids are left alone.
    const int n = std::min(ColCount(), G->ColCount());
    for (int c = 0; c < n; ++c)
        CellInfo(c, y)->color = G->GetCellInfo(c, y2)->color;
}

// This mark is separate from the cursor selection. Set on a cell in column 0 or row 0, it makes
// DrawCell show the whole row or column as marked, provided that header is fixed.
void TExGrid::SetSelect(int x, int y, bool on)
{
    if (!ingrid(x, y))
        return;
    CellInfoCreate(x, y)->select = on;
    InvalidateCell(x, y);
}

bool TExGrid::GetSelect(int x, int y)
{
    if (!ingrid(x, y))
        return false;
    InvalidateCell(x, y);
    return GetCellInfo(x, y)->select;
}

void TExGrid::Select(int left, int top, int right, int bottom)
{
    // HideObject runs before the selection moves, while the cursor is still on the old cell.
    HideObject(true);
    gridSelect(this, left, top, right, bottom);
}

void TExGrid::Select(const TGridRect& rect)
{
    HideObject(true);
    SetSelection(rect);
}

// The rectangle is used as two points: Left and Top are the first visible column and row, Right
// and Bottom the cursor. {2, 5, 3, 7} means scrolled to column 2, row 5 with the cursor on column
// 3, row 7.
TGridRect TExGrid::GetPosition() const { return {LeftCol(), TopRow(), Col(), Row()}; }

void TExGrid::SetPosition(const TGridRect& rect)
{
    SetTopRow(rect.Top);
    SetLeftCol(rect.Left);
    Select(rect.Right, rect.Bottom, rect.Right, rect.Bottom);
}

// Exact, case-sensitive match, unlike the caption lookup; the first hit wins, and -1 means no
// match or a bad row.
int TExGrid::ColNo(int row, const QString& s) const
{
    if (row < 0 || row >= RowCount())
        return -1;
    for (int c = 0; c < ColCount(); ++c)
        if (Cells(c, row) == s)
            return c;
    return -1;
}

bool TExGrid::RowEmpty(int row) const { return gridRowEmpty(const_cast<TExGrid*>(this), row) == 1; }

// cl and clr become the stripe colours of even and odd rows, cf colours cells that have text in
// Form, and ccf colours the matching headers. Cells without Form text go back to 0, so repeated
// calls drop outdated marks.
void TExGrid::SetFormColor(int cl, int clr, int cf, int ccf)
{
    if (!Form)
        return;
    ColorRow1 = cl;
    ColorRow2 = clr;
    static const QStringList marks{QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"),
                                   QStringLiteral("c4")};
    for (int c = 1; c < ColCount(); ++c) {
        if (marks.contains(Cells(c, 0)) || !Form->Cells(c, 0).isEmpty())
            CellInfoCreate(c, 0)->color = ccf;
        else if (TCellInfo* ci = infoOf(this, c, 0))
            ci->color = 0;
    }
    for (int r = 1; r < std::min(RowCount(), Form->RowCount()); ++r)
        for (int c = 1; c < std::min(ColCount(), Form->ColCount()); ++c) {
            if (!Form->Cells(c, r).isEmpty())
                CellInfoCreate(c, r)->color = cf;
            else if (TCellInfo* ci = infoOf(this, c, r))
                ci->color = 0;
        }
    Repaint();
}

// ---------------------------------------------------------------- drawing

// The darker of two colours (by the mean of the channels), darkened a little more.
static int blend(int a, int b)
{
    // Of 0xFFFFFF (mean 255) and 0x00FFFF (mean 170) the second is taken; on a tie, a is.
    auto mean = [](int c) { return ((c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff)) / 3.0; };
    const int d = mean(b) < mean(a) ? b : a;
    return int(Utild::colorsub(Utild::TColor(d), 0x050505));
}

// The cell's own colour overrides everything. Otherwise the row stripe is merged into the row
// header's colour first, and that result competes with the column header's colour.
int TExGrid::CellBackground(int col, int row)
{
    if (TCellInfo* ci = infoOf(this, col, row); ci && ci->color != 0)
        return ci->color;
    int bg = toTColor(Color());
    TCellInfo* ch = infoOf(this, col, 0);
    TCellInfo* rh = infoOf(this, 0, row);
    const int colc = ch ? ch->color : 0;
    int rowc = rh ? rh->color : 0;
    const int stripe = (row % 2 == 0) ? ColorRow1 : ColorRow2;
    if (stripe != 0)
        rowc = rowc < 1 ? stripe : blend(rowc, stripe);
    if (colc > 0)
        bg = colc;
    if (rowc > 0)
        bg = rowc;
    if (colc > 0 && rowc > 0) {
        // Reached when both row and column have a colour: 1 favours the row, 2 the column, and
        // other values take the darker one.
        switch (FColorCompose) {
        case 1: bg = int(Utild::colorsub(Utild::TColor(rowc), 0x111111)); break;
        case 2: bg = int(Utild::colorsub(Utild::TColor(colc), 0x111111)); break;
        default: bg = blend(colc, rowc); break;
        }
    }
    return bg;
}

void TExGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect, TGridDrawState state)
{
    if (!DefaultDrawing() || !ingrid(col, row)) {
        TStringGrid::DrawCell(p, col, row, rect, state);
        return;
    }
    // Cells without an info report the colour of these shared objects, so it is refreshed to
    // follow the grid's font.
    CellInfoNull->fontcolor = CI->fontcolor = toTColor(FontColor());
    if (state & gdFixed) {
        // The headers of the cursor's column and row are drawn highlighted.
        const bool follow = !(Options() & goRowSelect);
        // With the cursor at column 3, row 5 and one fixed row and column, headers (3, 0) and (0,
        // 5) light up. Under row selection only gdSelected counts.
        const bool hot = (state & gdSelected)
                         || (follow && row < FixedRows() && col == Col() && col >= FixedCols())
                         || (follow && col < FixedCols() && row == Row() && row >= FixedRows());
        int bg = toTColor(FixedColor());
        if (TCellInfo* ci = infoOf(this, col, row); ci && ci->color != 0)
            bg = ci->color;
        p.fillRect(rect, hot ? QColor(0x80, 0x80, 0x80) : fromTColor(bg));
        p.setPen(hot ? QColor(Qt::white) : FontColor());
        DrawCellText(p, rect, Cells(col, row), Qt::AlignLeft);
        if (Ctl3D()) {
            p.setPen(QColor(255, 255, 255));
            p.drawLine(rect.topLeft(), rect.topRight());
            p.drawLine(rect.topLeft(), rect.bottomLeft());
            p.setPen(QColor(160, 160, 160));
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
            p.drawLine(rect.topRight(), rect.bottomRight());
        }
        return;
    }
    QColor bg = fromTColor(CellBackground(col, row));
    QColor fg = fromTColor(CellFontColor(col, row));
    const bool marked = GetCellInfo(col, row)->select || (FixedCols() > 0 && GetCellInfo(0, row)->select)
                        || (FixedRows() > 0 && GetCellInfo(col, 0)->select);
    // The order sets precedence: marks hide the sub-selection, which hides the normal selection.
    if (marked) {
        bg = QColor(0x00, 0x00, 0x77);
        fg = Qt::white;
    } else if (gridPosInRect(col, row, SubSelection)) {
        bg = fromTColor(ColorSelectSub);
    } else if ((state & gdSelected) && (Options() & goDrawFocusSelected)) {
        bg = palette().color(QPalette::Highlight);
        fg = palette().color(QPalette::HighlightedText);
    } else if (state & gdSelected) {
        bg = palette().color(QPalette::Highlight);
        fg = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(rect, bg);
    p.setPen(fg);
    // Size and styles take effect only together with a font name on the cell itself; header fonts
    // are not consulted.
    if (TCellInfo* ci = infoOf(this, col, row); ci && !ci->fontname.isEmpty()) {
        QFont f(ci->fontname);
        if (ci->fontsize > 0)
            f.setPointSize(ci->fontsize);
        f.setBold(ci->fontstyles & fsBold);
        f.setItalic(ci->fontstyles & fsItalic);
        f.setUnderline(ci->fontstyles & fsUnderline);
        f.setStrikeOut(ci->fontstyles & fsStrikeOut);
        p.setFont(f);
    }
    if (!Form) {
        p.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Cells(col, row));
        return;
    }
    int h = Qt::AlignLeft;
    // Alignment codes repeat horizontally in threes, so 2, 5 and 8 all centre; vertically the text
    // is centred whatever the code.
    switch (CellAlign(col, row)) {
    case 2: case 5: case 8: h = Qt::AlignHCenter; break;
    case 3: case 6: case 9: h = Qt::AlignRight; break;
    default: break;
    }
    p.drawText(rect.adjusted(2, 1, -2, -1), h | Qt::AlignVCenter | Qt::TextSingleLine, FormatCellText(col, row));
}

void TExGrid::DrawFixedColRow(int col, int row, int oldcol, int oldrow)
{
    if (!ingrid(col, row) || (Options() & goRowSelect))
        return;
    // Header highlighting follows the cursor; repainting the headers is enough here.
    if (FixedRows() > 0) {
        // Both old and new headers need repainting: moving from (2, 3) to (4, 6) invalidates (4,
        // 0), (2, 0), (0, 6) and (0, 3).
        InvalidateCell(col, 0);
        InvalidateCell(oldcol, 0);
    }
    if (FixedCols() > 0) {
        InvalidateCell(0, row);
        InvalidateCell(0, oldrow);
    }
}

bool TExGrid::SelectCell(int col, int row)
{
    // Col() and Row() must still give the old cursor here, since they are passed as the headers to
    // unlight.
    if (parentWidget())
        DrawFixedColRow(col, row, Col(), Row());
    // Selecting the current cell again leaves an open editor in place.
    if (col != Col() || row != Row())
        HideObject(true);
    return true;
}

// Scrolling moves the cells, so an editor placed over one would no longer line up with it.
void TExGrid::TopLeftChanged() { HideObject(true); }
