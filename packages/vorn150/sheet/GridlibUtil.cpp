// Sorts, filters, merges and the ini-text sheet data of sheets.
#include "GridlibSheet.h"

#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "ExgridCalc.h"
#include "Gridlib.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"

#include <algorithm>
#include <vector>

namespace {

// A negative or too large end stands for the whole range: with n = 8, both -1 and 9 give 8, while
// 0 stays 0 and makes the range empty.
int clampEnd(int v, int n) { return v < 0 || v > n ? n : v; }

// Two rows are the same record when columns 1 to 4 hold identical text. Column 0 does not count,
// so rows that differ only there still match.
bool sameKey(const TStringGrid* a, int ra, const TStringGrid* b, int rb)
{
    for (int c = 1; c <= 4; ++c)
        if (a->Cells(c, ra) != b->Cells(c, rb))
            return false;
    return true;
}

int lastKeyRow(const TStringGrid* grid, const TStringGrid* keyGrid, int keyRow)
{
    // Searching upwards makes the lowest of several matching rows win. Stopping at 1 keeps the
    // heading row from ever matching.
    for (int r = grid->RowCount() - 1; r >= 1; --r)
        if (sameKey(grid, r, keyGrid, keyRow))
            return r;
    return -1;
}

// Leading integer as the C library reads it: blanks, an optional sign, digits.
long long leadingInt(const QString& s)
{
    int i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        neg = s[i++] == u'-';
    long long v = 0;
    // isDigit also accepts digits of other scripts, hence the limit to codes below 128. Capping v
    // at 2^53 on every step keeps v * 10 far inside long long, however many digits follow.
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i)
        v = std::min<long long>(v * 10 + (s[i].unicode() - '0'), 1LL << 53);
    return neg ? -v : v;
}

// Tests the character set only, not the form: an empty string, "-" and "1-2" all pass, while "+5"
// or "1 000" counts as a word.
bool numericKey(const QString& s)
{
    for (QChar ch : s)
        if (!((ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'.'))
            return false;
    return true;
}

// Sort key of the single-key gridSort2: numbers compare by value among themselves and as
// right-aligned text against words, so a blank or a number sorts before letters.
struct Key2 {
    // Needed beside number because an empty cell passes numericKey as well, and gridSort2 treats
    // it specially.
    bool empty;
    bool number;
    double value;
    QString text;
};

Key2 makeKey2(const QString& s)
{
    Key2 k{s.isEmpty(), numericKey(s), 0, s};
    if (k.number) {
        k.value = Utild::datof(s);
        // Only NaN differs from itself. It would compare as neither less nor greater than
        // anything, so it becomes 0.
        if (!(k.value == k.value))
            k.value = 0;
        // Padding to width 10 puts blanks in front, and a blank sorts before letters: "42" becomes
        // eight blanks and "42". Only the whole part is used, so "12.7" is padded as 12.
        k.text = QStringLiteral("%1").arg(leadingInt(s), 10);
    }
    return k;
}

int compare2(const Key2& a, const Key2& b)
{
    if (a.number && b.number)
        return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
    return a.text.compare(b.text, Qt::CaseSensitive);
}

// Keeps the companion grid in step with the main one. If either row lies beyond the end of g2,
// only g is changed.
void exchange(TStringGrid* g, TStringGrid* g2, int a, int b)
{
    g->ExchangeRows(a, b);
    if (g2 && a < g2->RowCount() && b < g2->RowCount())
        g2->ExchangeRows(a, b);
}

void copyRow(TStringGrid* dst, int dr, const TStringGrid* src, int sr)
{
    // Columns that only dst has keep their present content.
    const int n = std::min(dst->ColCount(), src->ColCount());
    for (int c = 0; c < n; ++c)
        dst->SetCells(c, dr, src->Cells(c, sr));
}

} // namespace

TSymbolType getsym(const QChar*& p, QString& dest) { return Dgridlib::dsymget(p, dest, QLatin1Char('\'')); }
TSymbolType getsym(const QChar*& p, QString& dest, QChar quote) { return Dgridlib::dsymget(p, dest, quote); }

// ---------------------------------------------------------------- ini-text sheet data

void gridWriteSection(const QString& section, TExGrid* grid, int firstCol, int firstRow, QStringList* list)
{
    if (!grid || !list)
        return;
    QString current = section;
    for (int r = std::max(firstRow, 0); r < grid->RowCount(); ++r) {
        int c = std::max(firstCol, 0);
        int empty = 0;
        // Leading blank cells are counted as indentation, starting from firstCol and not from
        // column 0.
        while (c < grid->ColCount() && grid->Cells(c, r).trimmed().isEmpty()) {
            ++c;
            ++empty;
        }
        if (c >= grid->ColCount())
            continue; // an empty row writes nothing
        const QString name = grid->Cells(c, r).trimmed();
        // A bracketed name writes no entry itself but redirects the rows below it: after "[Abc]"
        // they go to section Abc, until the next such row.
        if (Utild::stringcompare(name, QStringLiteral("[*]"))) {
            current = name.mid(1, name.size() - 2);
            continue;
        }
        // The indentation is kept as tabs in the key: a name two cells to the right of firstCol
        // gets two tabs in front.
        const QString key = QString(empty, QLatin1Char('\t')) + name;
        Util::writeProfileString(current, key, grid->GetComma(c + 1, r), list);
    }
}

void gridGetData(const QString& section, TExGrid* grid, QStringList* list)
{
    if (!grid || !list)
        return;
    grid->InitializeForm();
    const int rows = std::max(0, calcClampInt(Utild::datof(
                                      Util::getProfileString(section, QStringLiteral("count"), QString(), list))));
    // The grid keeps at least one row even when the stored count is 0; the loop below then fills
    // nothing.
    grid->SetSize(grid->ColCount(), std::max(rows, 1));
    for (int r = 0; r < rows; ++r) {
        grid->SetComma(0, r, Util::getProfileString(section, QString::number(r), QString(), list));
        // Each row has two entries: row 3 takes its cells from key "3" and its Form from key "F3".
        grid->Form->SetComma(0, r, Util::getProfileString(section, QLatin1Char('F') + QString::number(r), QString(), list));
    }
    grid->SetSize(std::max(grid->ColCount(), grid->Form->ColCount()), grid->RowCount());
}

void gridWriteData(const QString& section, TExGrid* grid, QStringList* list)
{
    if (!grid || !list)
        return;
    grid->InitializeForm();
    const int rows = grid->RowCount();
    // Must be read before the new count is written over it, as it tells how many row entries the
    // section already holds.
    const int old = calcClampInt(Utild::datof(Util::getProfileString(section, QStringLiteral("count"), QString(), list)));
    const int n = std::max(old, rows);
    Util::writeProfileString(section, QStringLiteral("count"), QString::number(rows), list);
    // Runs on past the current rows to blank entries left from a longer sheet: with 10 stored rows
    // and 7 now, keys 7 to 9 and F7 to F9 get an empty string.
    for (int r = 0; r < n; ++r) {
        Util::writeProfileString(section, QString::number(r), r < rows ? grid->GetComma(0, r) : QString(), list);
        Util::writeProfileString(section, QLatin1Char('F') + QString::number(r),
                                 r < rows ? grid->Form->GetComma(0, r) : QString(), list);
    }
}

// ---------------------------------------------------------------- sorts

void gridSort(TStringGrid* grid, int col, int first, int end, int mode)
{
    if (!grid || col < 0)
        return;
    const int rc = grid->RowCount();
    col = std::min(col, grid->ColCount());
    first = std::clamp(first, 0, rc);
    end = clampEnd(end, rc);
    for (int i = first; i < end; ++i)
        for (int j = i + 1; j < end; ++j) {
            // Read again for each pair, since a swap puts another row at i. Rows with equal keys
            // may change their relative order: 2a, 2b, 1 ends as 1, 2b, 2a.
            const QString a = grid->Cells(col, i), b = grid->Cells(col, j);
            bool swap = false;
            // Modes 0 and 1 sort by number, up and down; 2 and 3 sort by text, up and down.
            // Another mode leaves the rows as they are.
            switch (mode) {
            case 0: swap = Utild::datof(a) > Utild::datof(b); break;
            case 1: swap = Utild::datof(a) < Utild::datof(b); break;
            case 2: swap = a.compare(b) > 0; break;
            case 3: swap = a.compare(b) < 0; break;
            default: break;
            }
            if (swap)
                grid->ExchangeRows(i, j);
        }
}

void gridSort(TStringGrid* grid, int firstCol, int endCol, int first, int end, int order)
{
    if (!grid)
        return;
    const int rc = grid->RowCount();
    firstCol = std::max(firstCol, 0);
    endCol = clampEnd(endCol, grid->ColCount());
    first = std::clamp(first, 0, rc);
    end = clampEnd(end, rc);
    // Indexed by the grid's own row number, so entries before first exist but stay empty.
    std::vector<QString> keys(std::max(end, 0));
    for (int r = first; r < end; ++r)
        for (int c = firstCol; c < endCol; ++c) {
            const QString t = grid->Cells(c, r);
            const int v = Utild::datoi(t);
            // The columns are joined into one text key. Zero padding makes text order follow
            // number order: 7 becomes "00007" and sorts before "00012". A cell that reads as 0
            // keeps its text, so words stay comparable.
            keys[r] += v != 0 ? QString::asprintf("%05d", v) : t;
        }
    for (int i = first; i < end; ++i)
        for (int j = i + 1; j < end; ++j) {
            const int cmp = keys[i].compare(keys[j]);
            if ((order == 0 && cmp > 0) || (order == 1 && cmp < 0)) {
                grid->ExchangeRows(i, j);
                // The keys were built once up front, so they must move along with their rows.
                std::swap(keys[i], keys[j]);
            }
        }
}

void gridSort2(TStringGrid* grid, TStringGrid* grid2, int col, int first, int last, int order)
{
    if (!grid || col < 0)
        return;
    const int rc = grid->RowCount();
    if (rc <= 0 || grid->ColCount() <= 0)
        return;
    col = std::min(col, grid->ColCount() - 1);
    first = std::max(first, 0);
    // Here last is the final row itself, unlike the exclusive end of gridSort.
    if (last < 0 || last >= rc)
        last = rc - 1;
    if (first >= rc)
        first = rc - 1;
    for (int i = first; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j) {
            const Key2 a = makeKey2(grid->Cells(col, i)), b = makeKey2(grid->Cells(col, j));
            const int cmp = compare2(a, b);
            // Ascending, an empty lower cell is never moved up; descending, an empty upper cell is
            // never moved down. Any order other than 0 sorts descending.
            const bool swap = order == 0 ? (!b.empty && cmp > 0) : (!a.empty && cmp < 0);
            if (swap)
                exchange(grid, grid2, i, j);
        }
}

// Sorts by firstCol, then calls itself with the next column for each run of equal cells, up to and
// including lastCol. With A, A, B in rows 1 to 3, only rows 1 and 2 are sorted again by the next
// column.
void gridSort2(TStringGrid* grid, TStringGrid* grid2, int firstCol, int first, int lastCol, int last, int order)
{
    if (!grid)
        return;
    const int rc = grid->RowCount();
    if (rc <= 0)
        return;
    firstCol = std::max(firstCol, 0);
    if (lastCol < 0)
        lastCol = grid->ColCount();
    first = std::max(first, 0);
    if (last < 0)
        last = rc;
    if (first >= rc)
        first = rc - 1;
    if (last >= rc)
        last = rc - 1;
    gridSort2(grid, grid2, firstCol, first, last, order);
    if (firstCol >= lastCol || firstCol + 1 >= grid->ColCount())
        return;
    for (int i = first; i <= last;) {
        int j = i;
        // Runs are formed by exact text, though the sort compares numbers by value: "1" and "1.0"
        // rank equal but belong to different runs.
        while (j + 1 <= last && grid->Cells(firstCol, j + 1) == grid->Cells(firstCol, i))
            ++j;
        if (j > i)
            gridSort2(grid, grid2, firstCol + 1, i, lastCol, j, order);
        i = j + 1;
    }
}

// ---------------------------------------------------------------- filters and merges

int gridFind(TStringGrid* src, TStringGrid* dst, int col, const QString& op, const QString& value)
{
    if (!src || !dst)
        return 0;
    // The result is reset before the value is checked, so an empty value leaves just the heading
    // row and returns 0.
    dst->SetColCount(src->ColCount());
    dst->SetRowCount(1);
    copyRow(dst, 0, src, 0);
    if (value.isEmpty())
        return 0;
    const QString v = value.left(255);
    const long long n = leadingInt(v);
    int found = 0;
    for (int r = 1; r < src->RowCount(); ++r) {
        const QString cell = src->Cells(col, r);
        // Stays false for an unknown operator, which therefore selects no rows.
        bool pass = false;
        // The order operators compare whole numbers, with the value reduced to its leading
        // integer: "12abc" counts as 12. The conversion runs only for those operators, not for the
        // text ones.
        const auto num = [&] { return static_cast<long long>(Util::round(Utild::dval(cell).toDouble())); };
        if (op == QLatin1String("="))
            pass = Utild::stringcompare(cell, v);
        else if (op == QLatin1String("!="))
            pass = cell != v;
        else if (op == QLatin1String("<"))
            pass = num() < n;
        else if (op == QLatin1String(">"))
            pass = num() > n;
        else if (op == QLatin1String("<="))
            pass = num() <= n;
        else if (op == QLatin1String(">="))
            pass = num() >= n;
        else if (op == QLatin1String("/"))
            pass = cell.contains(v);
        if (!pass)
            continue;
        const int t = dst->RowCount();
        dst->SetRowCount(t + 1);
        copyRow(dst, t, src, r);
        ++found;
    }
    return found;
}

// Merges by the key in columns 1 to 4. Appended rows are searched too, so two source rows with one
// new key and amounts 3 and 4 end as a single row with 7. A negative sumCol merges without adding
// up. Returns the target row of the last source row, or -1 if there was none.
int gridAdd(TStringGrid* src, TStringGrid* dst, int sumCol)
{
    if (!src || !dst)
        return -1;
    int t = -1;
    for (int s = 1; s < src->RowCount(); ++s) {
        t = lastKeyRow(dst, src, s);
        if (t >= 0) {
            if (sumCol >= 0) {
                const QString add = src->Cells(sumCol, s).left(1023);
                // An amount that is not a number leaves the existing sum untouched.
                if (Utild::disnumber(add)) {
                    const double sum = Utild::dval(dst->Cells(sumCol, t)).toDouble() + Utild::dval(add).toDouble();
                    dst->SetCells(sumCol, t, calcFloatToStr(sum));
                }
            }
        } else {
            t = dst->RowCount();
            dst->SetRowCount(t + 1);
            copyRow(dst, t, src, s);
        }
    }
    return t;
}

// Adds only the records dst lacks; rows already there are not changed. Cells are placed by
// heading, but the key test still goes by position, columns 1 to 4.
int gridAdd(TStringGrid* src, TStringGrid* dst)
{
    if (!src || !dst)
        return -1;
    dst->SetSelection(TGridRect{1, 1, 1, 1});
    const QStringList heads = dst->Rows(0);
    int t = -1;
    for (int s = 1; s < src->RowCount(); ++s) {
        t = lastKeyRow(dst, src, s);
        if (t >= 0)
            continue;
        t = dst->RowCount();
        dst->SetRowCount(t + 1);
        // Clears the whole new row first, because columns without a matching source heading get no
        // value below.
        for (int c = 0; c < dst->ColCount(); ++c)
            dst->SetCells(c, t, QString());
        for (int c = 1; c < src->ColCount(); ++c) {
            const int k = Util::gridColNo(heads, src->Cells(c, 0));
            // A source column whose heading dst does not have is left out.
            if (k >= 0)
                dst->SetCells(k, t, src->Cells(c, s));
        }
    }
    return t;
}

int gridMachRow(TStringGrid* grid, TStringGrid* keyGrid, int keyRow)
{
    if (!grid || !keyGrid)
        return -1;
    return lastKeyRow(grid, keyGrid, keyRow);
}

bool gridFormCopy(TExGrid*, TExGrid* src, TGridCalc* calc, const QString& script, const QString& name, bool)
{
    if (!calc)
        return false;
    QString text = script;
    // Turns the two characters backslash and n in the script into real line breaks before it is
    // run.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    // The interpreter sees the sheet only for this run: its grid is put back afterwards.
    TExGridCalc view(src);
    TCalcGrid* saved = calc->grid;
    calc->grid = src ? &view : nullptr;
    // Empties c1 to c4 first, so that the script does not start with values from an earlier run.
    calc->runtext(QStringLiteral("c1='' c2='' c3='' c4=''"), name, false);
    const TSymbol r = calc->runtext(text, name, false);
    // Has to happen before returning: view is a local object, and calc would otherwise keep a
    // pointer to it after its end.
    calc->grid = saved;
    return r.type == 0;
}
