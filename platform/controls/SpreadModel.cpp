/*
 * Stores a sheet as rows of cells and presents it to Qt views as a table model. Index 0 of every
 * row and column holds the headers, so the vectors are one longer than rows_ and cols_, and Qt's
 * zero-based indexes are shifted by one on the way in and out. Changes of size emit
 * structureAboutToChange first, then alter the cells together with the parallel height, width,
 * hidden and template vectors between Qt's begin and end calls. Content reaches the views through
 * data, headerData and flags, while notify turns a range of sheet cells into Qt change signals.
 */
#include "SpreadModel.h"

#include "NumberFormat.h"

#include <QBrush>
#include <QColor>

namespace pctl {

bool Block::contains(int c, int r) const
{
    // A start of -1 matches every column and ignores col2. Otherwise the corners may come in
    // either order: col 5 with col2 3 covers columns 3 to 5.
    const bool inCols = col == -1 || (c >= std::min(col, col2) && c <= std::max(col, col2));
    const bool inRows = row == -1 || (r >= std::min(row, row2) && r <= std::max(row, row2));
    return inCols && inRows;
}

SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent)
{
    resizeStore();
}

void SpreadModel::resizeStore()
{
    cells_.resize(size_t(rows_ + 1));
    // Rows must be filled before colTemplate_ grows below, since its old length decides which new
    // cells have a template to copy. Columns beyond it start as plain cells, and the header row
    // never takes the template.
    for (size_t r = 0; r < cells_.size(); ++r) {
        auto& line = cells_[r];
        const size_t old = line.size();
        line.resize(size_t(cols_ + 1));
        if (r > 0)
            for (size_t c = old; c < line.size(); ++c)
                line[c] = colTemplate_.size() > c ? colTemplate_[c] : Cell();
    }
    colTemplate_.resize(size_t(cols_ + 1));
    // A height of -1 means the row follows defaultRowHeight_; columns instead get the default
    // width stored as a real value.
    rowHeight_.resize(size_t(rows_ + 1), -1);
    colWidth_.resize(size_t(cols_ + 1), defaultColWidth_);
    colHidden_.resize(size_t(cols_ + 1), 0);
}

void SpreadModel::setMaxRows(int n)
{
    n = std::max(n, 0);
    if (n == rows_)
        return;
    emit structureAboutToChange();
    if (n > rows_) {
        // Growing from 5 to 8 rows announces Qt rows 5 to 7, which are sheet rows 6 to 8. Qt
        // requires this call before the row count changes.
        beginInsertRows({}, rows_, n - 1);
        const int old = rows_;
        rows_ = n;
        cells_.resize(size_t(rows_ + 1));
        for (int r = old + 1; r <= rows_; ++r) {
            // New rows start with the column templates, so settings made for a whole column also
            // hold in rows added later.
            cells_[size_t(r)].assign(colTemplate_.begin(), colTemplate_.end());
            cells_[size_t(r)].resize(size_t(cols_ + 1));
        }
        rowHeight_.resize(size_t(rows_ + 1), -1);
        endInsertRows();
    } else {
        beginRemoveRows({}, n, rows_ - 1);
        rows_ = n;
        cells_.resize(size_t(rows_ + 1));
        rowHeight_.resize(size_t(rows_ + 1));
        endRemoveRows();
    }
    // Pulls the active row back inside after shrinking, for example from 10 to 7, without emitting
    // activeCellChanged. An emptied sheet allows 0 or 1.
    activeRow_ = std::clamp(activeRow_, rows_ > 0 ? 1 : 0, std::max(rows_, 1));
}

void SpreadModel::setMaxCols(int n)
{
    n = std::max(n, 0);
    if (n == cols_)
        return;
    emit structureAboutToChange();
    if (n > cols_) {
        beginInsertColumns({}, cols_, n - 1);
        cols_ = n;
        resizeStore();
        endInsertColumns();
    } else {
        beginRemoveColumns({}, n, cols_ - 1);
        cols_ = n;
        for (auto& line : cells_)
            line.resize(size_t(cols_ + 1));
        colTemplate_.resize(size_t(cols_ + 1));
        colWidth_.resize(size_t(cols_ + 1));
        colHidden_.resize(size_t(cols_ + 1));
        endRemoveColumns();
    }
    activeCol_ = std::clamp(activeCol_, cols_ > 0 ? 1 : 0, std::max(cols_, 1));
}

void SpreadModel::insertRowsAt(int row, int count)
{
    if (count <= 0)
        return;
    // rows_ + 1 is accepted and appends. Inserting 2 rows at row 3 announces Qt rows 2 to 3.
    row = std::clamp(row, 1, rows_ + 1);
    emit structureAboutToChange();
    beginInsertRows({}, row - 1, row - 1 + count - 1);
    std::vector<Cell> fresh(colTemplate_.begin(), colTemplate_.end());
    fresh.resize(size_t(cols_ + 1));
    cells_.insert(cells_.begin() + row, size_t(count), fresh);
    rowHeight_.insert(rowHeight_.begin() + row, size_t(count), -1);
    rows_ += count;
    endInsertRows();
}

void SpreadModel::deleteRowsAt(int row, int count)
{
    if (row < 1 || row > rows_ || count <= 0)
        return;
    // Trims the count to the rows that exist: with 10 rows, deleting 5 from row 9 removes 2.
    // Without this the erase would run past the end of the vectors.
    count = std::min(count, rows_ - row + 1);
    emit structureAboutToChange();
    beginRemoveRows({}, row - 1, row - 1 + count - 1);
    cells_.erase(cells_.begin() + row, cells_.begin() + row + count);
    rowHeight_.erase(rowHeight_.begin() + row, rowHeight_.begin() + row + count);
    rows_ -= count;
    endRemoveRows();
    activeRow_ = std::clamp(activeRow_, rows_ > 0 ? 1 : 0, std::max(rows_, 1));
}

void SpreadModel::insertColsAt(int col, int count)
{
    if (count <= 0)
        return;
    col = std::clamp(col, 1, cols_ + 1);
    emit structureAboutToChange();
    beginInsertColumns({}, col - 1, col - 1 + count - 1);
    // The header row is widened too, because every row must keep cols_ + 1 cells. Inserted columns
    // take plain cells and a plain template, not their neighbour's settings.
    for (size_t r = 0; r < cells_.size(); ++r)
        cells_[r].insert(cells_[r].begin() + col, size_t(count), Cell());
    colTemplate_.insert(colTemplate_.begin() + col, size_t(count), Cell());
    colWidth_.insert(colWidth_.begin() + col, size_t(count), defaultColWidth_);
    colHidden_.insert(colHidden_.begin() + col, size_t(count), 0);
    cols_ += count;
    endInsertColumns();
}

void SpreadModel::deleteColsAt(int col, int count)
{
    if (col < 1 || col > cols_ || count <= 0)
        return;
    count = std::min(count, cols_ - col + 1);
    emit structureAboutToChange();
    beginRemoveColumns({}, col - 1, col - 1 + count - 1);
    for (auto& line : cells_)
        line.erase(line.begin() + col, line.begin() + col + count);
    colTemplate_.erase(colTemplate_.begin() + col, colTemplate_.begin() + col + count);
    colWidth_.erase(colWidth_.begin() + col, colWidth_.begin() + col + count);
    colHidden_.erase(colHidden_.begin() + col, colHidden_.begin() + col + count);
    cols_ -= count;
    endRemoveColumns();
    activeCol_ = std::clamp(activeCol_, cols_ > 0 ? 1 : 0, std::max(cols_, 1));
}

const Cell& SpreadModel::cell(int col, int row) const
{
    // One shared default cell answers reads outside the sheet, so callers can use the reference
    // without a range check. References to real cells are invalidated when rows or columns are
    // added or removed.
    static const Cell empty;
    if (!isCell(col, row))
        return empty;
    return cells_[size_t(row)][size_t(col)];
}

// Brings a cell into a consistent state for its type: check cells hold exactly "1" or "0", where
// any nonzero number counts as ticked and unparsable text as not, and a combo index outside the
// list becomes -1.
void SpreadModel::normalize(Cell& c)
{
    if (c.type == CellType::CheckBox) {
        double v = 0;
        const bool on = c.text == u"1" || (parseNumber(c.text, v) && v != 0);
        c.text = on ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (c.type == CellType::ComboBox && (c.listIndex < -1 || c.listIndex >= c.items.size()))
        c.listIndex = -1;
}

QString SpreadModel::value(int col, int row) const
{
    return cell(col, row).text;
}

// Gives the display form, whereas value returns the stored text. Number cells with decimals of 0
// or more are formatted to exactly that many places, so 2.5 with 2 decimals shows two decimal
// digits; text that does not parse is returned unchanged.
QString SpreadModel::text(int col, int row) const
{
    const Cell& c = cell(col, row);
    if (c.type == CellType::Number && c.decimals >= 0) {
        double v = 0;
        if (parseNumber(c.text, v)) {
            NumberPicture p;
            p.intMin = 1;
            p.decMin = p.decMax = c.decimals;
            return formatNumber(v, p);
        }
    }
    return c.text;
}

void SpreadModel::setText(int col, int row, const QString& t)
{
    change(col, row, [&](Cell& c) {
        c.text = t;
        if (c.type == CellType::ComboBox)
            c.listIndex = int(c.items.indexOf(t));
    });
}

void SpreadModel::setProtect(bool on)
{
    if (protect_ == on)
        return;
    protect_ = on;
    // Editability and the locked role depend on protection, so all data cells are reported
    // changed. An empty sheet has no valid index to report.
    if (rows_ > 0 && cols_ > 0)
        notify(1, 1, cols_, rows_);
}

bool SpreadModel::isEditable(int col, int row) const
{
    if (isHeaderCell(col, row) || !isCell(col, row))
        return false;
    const Cell& c = cell(col, row);
    // The lock flag counts only while the sheet is protected. Unlocked cells of other types, such
    // as check boxes, are still refused because they take no text editor.
    if (protect_ && c.lock)
        return false;
    return c.type == CellType::Edit || c.type == CellType::Number || c.type == CellType::ComboBox;
}

int SpreadModel::rowHeight(int row) const
{
    if (row < 0 || row > rows_)
        return 0;
    const int h = rowHeight_[size_t(row)];
    return h < 0 ? defaultRowHeight_ : h;
}

void SpreadModel::setRowHeight(int row, int h)
{
    // Row -1 sets all data rows but leaves the header row alone, with one signal per row.
    if (row == -1) {
        for (int r = 1; r <= rows_; ++r)
            setRowHeight(r, h);
        return;
    }
    if (row < 0 || row > rows_)
        return;
    // Negative heights become 0, so the -1 default marker cannot be restored through here.
    rowHeight_[size_t(row)] = std::max(h, 0);
    emit rowHeightChanged(row);
}

int SpreadModel::colWidth(int col) const
{
    return col >= 0 && col <= cols_ ? colWidth_[size_t(col)] : 0;
}

void SpreadModel::setColWidth(int col, int w)
{
    if (col < 0 || col > cols_)
        return;
    colWidth_[size_t(col)] = std::max(w, 0);
    emit colLayoutChanged(col);
}

bool SpreadModel::colHidden(int col) const
{
    return col >= 0 && col <= cols_ && colHidden_[size_t(col)];
}

void SpreadModel::setColHidden(int col, bool hidden)
{
    if (col < 0 || col > cols_)
        return;
    // The width is kept apart from the hidden flag, so showing the column again brings back its
    // former width.
    colHidden_[size_t(col)] = hidden;
    emit colLayoutChanged(col);
}

void SpreadModel::setActiveCell(int col, int row)
{
    // Requests outside the sheet go to the nearest data cell; a sheet with no columns or no rows
    // gives 0 in that direction.
    col = std::clamp(col, std::min(1, cols_), std::max(cols_, 0));
    row = std::clamp(row, std::min(1, rows_), std::max(rows_, 0));
    if (col == activeCol_ && row == activeRow_)
        return;
    activeCol_ = col;
    activeRow_ = row;
    emit activeCellChanged(col, row);
}

void SpreadModel::selectBlock(const Block& b, bool add)
{
    if (!add)
        blocks_.clear();
    blocks_.push_back(b);
    emit selectionChanged();
}

// Swaps the newest block with a single signal, leaving earlier blocks selected. With nothing
// selected it simply adds the block.
void SpreadModel::replaceLastBlock(const Block& b)
{
    if (!blocks_.isEmpty())
        blocks_.pop_back();
    blocks_.push_back(b);
    emit selectionChanged();
}

void SpreadModel::clearSelection()
{
    if (blocks_.isEmpty())
        return;
    blocks_.clear();
    emit selectionChanged();
}

bool SpreadModel::isSelected(int col, int row) const
{
    for (const Block& b : blocks_)
        if (b.contains(col, row))
            return true;
    return false;
}

void SpreadModel::notify(int col, int row, int col2, int row2)
{
    // Splits a sheet range into data and header parts, since Qt signals them separately. Columns 0
    // to 3 with rows 0 to 5 give data rows 0 to 4 and columns 0 to 2, plus header sections 0 to 2
    // across and 0 to 4 down.
    if (row2 >= 1 && col2 >= 1) {
        const int r1 = std::max(row, 1), c1 = std::max(col, 1);
        emit dataChanged(index(r1 - 1, c1 - 1), index(row2 - 1, col2 - 1));
    }
    if (row == 0 && cols_ > 0 && col2 >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(col, 1) - 1, col2 - 1);
    if (col == 0 && rows_ > 0 && row2 >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(row, 1) - 1, row2 - 1);
}

int SpreadModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int SpreadModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column() + 1, row = index.row() + 1;
    const Cell& c = cell(col, row);
    switch (role) {
    case Qt::DisplayRole:
        return text(col, row);
    case Qt::EditRole:
        // Editors get the stored text rather than the formatted one, so opening a cell does not
        // round its number.
        return c.text;
    case Qt::BackgroundRole:
        // An unset colour returns an empty variant, which leaves the choice to the view.
        return c.back ? QVariant(QBrush(toQColor(*c.back))) : QVariant();
    case Qt::ForegroundRole:
        return c.fore ? QVariant(QBrush(toQColor(*c.fore))) : QVariant();
    case Qt::TextAlignmentRole: {
        Qt::Alignment h = Qt::AlignLeft;
        if (c.align == HAlign::Center)
            h = Qt::AlignHCenter;
        else if (c.align == HAlign::Right || (c.align == HAlign::Default && c.type == CellType::Number))
            h = Qt::AlignRight;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case CellTypeRole:
        return int(c.type);
    case LockedRole:
        return isLockedNow(col, row);
    case ButtonTextRole:
        return c.buttonText;
    case ButtonColorRole:
        return toQColor(c.buttonColor);
    case CheckCenterRole:
        return c.checkCenter;
    default:
        return {};
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, o, role);
    const int n = section + 1;
    const QString& t = o == Qt::Horizontal ? cell(n, 0).text : cell(0, n).text;
    if (!t.isEmpty())
        return t;
    if (o == Qt::Vertical)
        return QString::number(n);
    // Unnamed columns are lettered A … Z, AA … as a sheet is.
    QString letters;
    // Letters have no zero digit, hence k - 1 in both steps. For 28, 27 % 26 gives B and 27 / 26
    // leaves 1, which gives A: "AB".
    for (int k = n; k > 0; k = (k - 1) / 26)
        letters.prepend(QChar(u'A' + (k - 1) % 26));
    return letters;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditable(index.column() + 1, index.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

bool SpreadModel::setData(const QModelIndex& index, const QVariant& v, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int col = index.column() + 1, row = index.row() + 1;
    // Edits arriving through Qt respect locks and cell types; direct calls to setText do not make
    // this check.
    if (!isEditable(col, row))
        return false;
    setText(col, row, v.toString());
    return true;
}

} // namespace pctl
