/*
 * Keeps a sheet as sparse maps with 1-based keys and builds the export's grid, marker and table
 * operations on them. Their writes all go through setCell, which drops positions outside the sheet
 * and cuts long texts, so the callers need no range checks of their own. Empty texts are not
 * stored, so the map's keys are the used range. tableMarkerColumn needs the marker cell's text,
 * which has to be fetched before writeTableRows clears that cell.
 */
#include "XlsSheet.h"

#include <cmath>

namespace pxlsx {

namespace {

bool inSheet(int row, int col) { return row >= 1 && row <= kMaxRows && col >= 1 && col <= kMaxColumns; }

// The column of a grid export: columns A to BZ are formatted as text.
constexpr int kGridTextColumns = 78;

} // namespace

bool XlsSheet::setCell(int row, int col, const QString& text)
{
    if (!inSheet(row, col))
        return false;
    if (text.isEmpty())
        cells_.erase({row, col});
    else
        cells_[{row, col}] = text.left(kMaxCellText);
    return true;
}

QString XlsSheet::cell(int row, int col) const
{
    auto it = cells_.find({row, col});
    return it == cells_.end() ? QString() : it->second;
}

bool XlsSheet::setColumnWidth(int col, double width)
{
    // The finite test is needed for NaN, which would pass each of the comparisons.
    if (col < 1 || col > kMaxColumns || !std::isfinite(width) || width < 0 || width > 255)
        return false;
    widths_[col] = width;
    return true;
}

bool XlsSheet::setRowHeight(int row, double height)
{
    if (row < 1 || row > kMaxRows || !std::isfinite(height) || height < 0 || height > 409)
        return false;
    heights_[row] = height;
    return true;
}

// Keys sort by row first, so the last key holds the greatest row.
int XlsSheet::usedRows() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }

int XlsSheet::usedColumns() const
{
    int n = 0;
    // The key order says nothing about the greatest column, so every cell is visited.
    for (const auto& [pos, text] : cells_)
        n = std::max(n, pos.second);
    return n;
}

QList<CellPos> XlsSheet::find(const QString& text) const
{
    QList<CellPos> out;
    if (text.isEmpty())
        return out;
    for (const auto& [pos, value] : cells_) {
        if (value.contains(text))
            out.append({pos.first, pos.second});
    }
    return out;
}

QString columnName(int index)
{
    QString name;
    // The letters have no zero digit, hence the − 1: index 27 gives B (27 % 26 = 1), then 27 / 26
    // − 1 = 0 gives A, then −1 ends the loop with "AB".
    for (int n = index; n >= 0; n = n / 26 - 1)
        name.prepend(QChar(u'A' + n % 26));
    return name;
}

QString cellName(int index, int row) { return columnName(index) + QString::number(row); }

XlsSheet copyTemplate(const XlsSheet& tpl, const QString& name)
{
    XlsSheet s;
    s.name = name;
    s.page = tpl.page;
    s.textColumns = tpl.textColumns;
    for (const auto& [pos, text] : tpl.cells())
        s.setCell(pos.first, pos.second, text);
    for (const auto& [col, w] : tpl.columnWidths())
        s.setColumnWidth(col, std::round(w));
    for (const auto& [row, h] : tpl.rowHeights())
        s.setRowHeight(row, std::round(h));
    return s;
}

void placeGridRows(XlsSheet& sheet, const QList<QStringList>& rows, const QList<int>& widths, int firstRow)
{
    sheet.textColumns = std::max(sheet.textColumns, kGridTextColumns);
    for (int r = std::max(0, firstRow); r < rows.size(); ++r) {
        const QStringList& texts = rows[r];
        const int n = int(texts.size());
        const int wsRow = r + 3;
        int col = 3;
        // col advances only for exported texts, which closes the gaps: with four texts and
        // widths[2] == 0, text 1 goes to C and text 3 to D. A column without an entry in widths
        // counts as visible.
        for (int c = 1; c < n; ++c) {
            if (c < widths.size() && widths[c] == 0)
                continue;
            sheet.setCell(wsRow, col++, texts[c]);
        }
        // The rest of the written range is emptied, as the row's unused entries clear it.
        for (; col <= n + 3; ++col)
            sheet.setCell(wsRow, col, QString());
    }
}

int fillMarker(XlsSheet& sheet, const QString& label, const QString& value)
{
    const QString marker = QStringLiteral("{{") + label + QStringLiteral("}}");
    int changed = 0;
    // Counts cells, not occurrences. A cell left empty by the replacement is erased from the map,
    // which does not disturb the loop because find returned its own list.
    for (const CellPos& p : sheet.find(marker)) {
        QString text = sheet.cell(p.row, p.col);
        text.replace(marker, value, Qt::CaseSensitive);
        sheet.setCell(p.row, p.col, text);
        ++changed;
    }
    return changed;
}

QList<CellPos> findTableMarkers(const XlsSheet& sheet, const QString& label)
{
    // The closing braces are left off so that markers with ":" and a column number match too.
    return sheet.find(QStringLiteral("{{") + label);
}

int tableMarkerColumn(const QString& cellText)
{
    const qsizetype colon = cellText.indexOf(u':');
    if (colon < 0)
        return 0;
    // The first number of the rest, as the settings' number reader takes it.
    qsizetype i = colon + 1;
    while (i < cellText.size() && !cellText[i].isDigit() && cellText[i] != u'-')
        ++i;
    qsizetype j = i;
    if (j < cellText.size() && cellText[j] == u'-')
        ++j;
    // At most nine characters are taken, which keeps the number within an int. "{{T:3}}" gives 3;
    // a lone "-" fails the conversion and gives 0.
    while (j < cellText.size() && cellText[j].isDigit() && j - i < 9)
        ++j;
    bool ok = false;
    const int v = cellText.mid(i, j - i).toInt(&ok);
    return ok ? v : 0;
}

int writeTableRows(XlsSheet& sheet, int row, int col, const QList<QStringList>& grid, int cols, int start,
                   int per, int filter, bool header, const std::function<bool()>& stop, bool* stopped)
{
    bool halted = false;
    int r = row;
    sheet.setCell(r, col, QString());
    // Table rows may be shorter than cols; the missing entries read as empty and so clear their
    // target cells.
    auto cellOf = [&](int c, int gr) {
        return gr >= 0 && gr < grid.size() && c < grid[gr].size() ? grid[gr][c] : QString();
    };
    if (header) {
        int c2 = col;
        for (int c = 1; c <= cols; ++c) {
            if (filter != 0 && c != filter)
                continue;
            sheet.setCell(r, c2++, cellOf(c, 0));
        }
        ++r;
    }
    for (int k = 0; k < per && !halted && start + k < grid.size(); ++k) {
        // A negative table row uses up one of the per rows but no sheet row: start = −1 with per =
        // 3 writes table rows 0 and 1.
        if (start + k < 0)
            continue;
        int c2 = col;
        for (int c = 1; c <= cols; ++c) {
            if (filter != 0 && c != filter)
                continue;
            // A row interrupted here is not counted, so the answer is then the row in which
            // writing stopped.
            if (stop && stop()) {
                halted = true;
                break;
            }
            sheet.setCell(r, c2++, cellOf(c, start + k));
        }
        if (halted)
            break;
        ++r;
    }
    if (stopped)
        *stopped = halted;
    return r;
}

} // namespace pxlsx
