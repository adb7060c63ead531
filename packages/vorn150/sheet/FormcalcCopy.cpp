// Find-and-copy between sheets: a short line script selects source rows by key and writes rows
// of copied cells, texts, formulas and sums into the target.
#include "FormcalcCopy.h"
#include "Formcalcunit.h"
#include "ExgridCalc.h"
#include "GridlibCalc.h"
#include "Gridlib.h"

#include "vorn150d/Utild.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/Util.h"

#include <memory>

// Runs a small line script that searches a source sheet and writes the rows it finds into a target
// sheet and its parallel formula grid, dst->Form. gridFindCopy takes the columns, script and
// formats from a section of the form definition, prepares the target and hands over to
// gridFindCopyRowKey. That method maps target columns to source columns, cuts the script into
// lines and runs them in order: commands edit the grids, other lines filter the source and write
// rows. The output row, the pending label and the last rows found carry over from line to line, so
// line order matters.
double gridSumRect(const TCalcGrid* g, int x1, int y1, int x2, int y2, int skipx, int skipy);
int gridRowIndex(const TCalcGrid* g, const QString& ref, int limit);

namespace {
constexpr int kMaxCols = 255;

// Yields a half-open range: r2 is the first row past it. If the two ends of "3-5" resolve to 3 and
// 5, callers handle 5 - 3 = 2 rows, 3 and 4. A start that is not found becomes the row count, and
// the clamp on r2 then leaves the range empty.
void gridRowRange(TExGrid* form, const QString& word, int& r1, int& r2)
{
    TExGridCalc view(form);
    const int dash = word.indexOf(QLatin1Char('-'));
    const int n = form->RowCount();
    r1 = gridRowIndex(&view, dash < 0 ? word : word.left(dash), -1);
    if (r1 < 0)
        r1 = n;
    if (dash < 0) {
        r2 = r1 + 1;
    } else {
        r2 = gridRowIndex(&view, word.mid(dash + 1), -1);
        if (r2 < 0)
            r2 = n;
    }
    r2 = std::min(r2, n);
}

// Two spaces in a row give an empty second field, because section() does not skip empty parts.
QString field2(const QString& line)
{
    return line.section(QLatin1Char(' '), 1, 1);
}

// The rows of f whose column col matches term ("*" any run; an empty term only empty cells).
void filterRows(const TStringGrid* f, TStringGrid* out, int col, const QString& term)
{
    // out must be a different grid from f: it is cut to one row before the rows of f are read. Row
    // 0 is copied untested, so a result without matches still has one row.
    out->SetColCount(f->ColCount());
    out->SetRowCount(1);
    for (int c = 0; c < f->ColCount(); ++c)
        out->SetCells(c, 0, f->Cells(c, 0));
    for (int r = 1; r < f->RowCount(); ++r) {
        const QString cell = f->Cells(col, r);
        if (term.isEmpty() ? !cell.isEmpty() : !Utild::stringcompare(cell, term))
            continue;
        const int at = out->RowCount();
        out->SetRowCount(at + 1);
        for (int c = 0; c < f->ColCount(); ++c)
            out->SetCells(c, at, f->Cells(c, r));
    }
}

void copyAllCells(const TStringGrid* from, TStringGrid* to)
{
    to->SetColCount(from->ColCount());
    to->SetRowCount(from->RowCount());
    for (int r = 0; r < from->RowCount(); ++r)
        for (int c = 0; c < from->ColCount(); ++c)
            to->SetCells(c, r, from->Cells(c, r));
}
} // namespace

int TFormCalc::gridFindCopyRowKey(TExGrid* dst, TExGrid* src, FORMCOPYOP op, QString key, TGridCalc* calc)
{
    if (!dst || !src)
        return 0;
    if (!dst->Form)
        dst->InitializeForm();
    TExGrid* form = dst->Form;
    TExGridCalc view(dst);
    // p is the next row to write. It starts at 1 or later, which keeps the heading in row 0.
    int p = std::max(dst->RowCount(), 1);

    // column map: target column j takes source column map[j]
    std::vector<int> map(kMaxCols + 1, -1);
    int lastMapped = 0;
    // Without outcol, headings are compared ignoring case and the first source match wins. With
    // outcol, the comparison is exact and the last match wins. Columns that match nothing keep -1
    // and receive empty text.
    if (op.outcol.isEmpty()) {
        lastMapped = std::min(dst->ColCount() - 1, kMaxCols);
        for (int j = 1; j <= lastMapped; ++j)
            for (int c = 0; c < src->ColCount(); ++c)
                if (src->Cells(c, 0).compare(dst->Cells(j, 0), Qt::CaseInsensitive) == 0) {
                    map[std::size_t(j)] = c;
                    break;
                }
    } else {
        const QStringList names = op.outcol.split(QLatin1Char(','));
        const int n = std::min(int(names.size()), kMaxCols);
        // One column more than there are names, since column 0 holds the row label: "NAME,QTY"
        // fills columns 1 and 2 of a three-column target.
        dst->SetSize(n + 1, dst->RowCount());
        lastMapped = n;
        for (int i = 0; i < n; ++i) {
            dst->SetCells(i + 1, 0, names[i]);
            for (int c = 0; c < src->ColCount(); ++c)
                if (src->Cells(c, 0) == names[i])
                    map[std::size_t(i + 1)] = c;
        }
    }

    key = key.trimmed();
    if (key.isEmpty())
        key = QStringLiteral("*");
    // A backslash followed by the letter n counts as a line break, so a script can be stored on a
    // single line.
    key.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    QStringList lines = key.split(QStringLiteral("\r\n"));
    // A script without line breaks is a comma list of lines. Commas inside quotes do not separate:
    // A1,"x,y",B2 counts as three fields.
    if (lines.size() == 1) {
        lines.clear();
        const QString one = key;
        int fields = 1;
        bool inside = false;
        for (QChar c : one) {
            if (c == QLatin1Char('"'))
                inside = !inside;
            else if (c == QLatin1Char(',') && !inside)
                ++fields;
        }
        for (int i = 0; i < fields; ++i)
            lines.append(Utild::d_col(one, i));
    }

    auto work1 = std::make_unique<TStringGrid>();
    auto work2 = std::make_unique<TStringGrid>();
    auto found = std::make_unique<TStringGrid>(); // F
    found->SetColCount(src->ColCount());
    found->SetRowCount(0);
    QString label;
    int result = 0;

    // Sets the target to end at row p, which also cuts off later rows when p was moved back, while
    // the formula grid is only ever enlarged here. Both must reach row p before its cells are set.
    auto startRow = [&]() {
        dst->SetRowCount(p + 1);
        if (form->RowCount() < p + 1)
            form->SetRowCount(p + 1);
        if (form->ColCount() < dst->ColCount())
            form->SetColCount(dst->ColCount());
        dst->SetCells(0, p, label);
        form->SetCells(0, p, label);
    };
    // The label serves one row: it is cleared once that row is done, so the following rows of the
    // same line have none.
    auto endRow = [&]() {
        if (calc)
            SheetCalc::calcrow(calc, &view, p);
        ++p;
        label.clear();
    };

    const int count = int(lines.size());
    for (int li = 0; li < count; ++li) {
        QString line = lines[li];
        if (line.startsWith(QLatin1String("//")))
            continue;
        // Tags are tested before "%SRC" is replaced, so a replacement cannot introduce a section
        // tag.
        if (line.startsWith(QLatin1Char('<'))) {
            const int gt = line.lastIndexOf(QLatin1Char('>'));
            if (gt > 0) {
                const QString tag = line.mid(1, gt - 1);
                if (tag == QLatin1String("BODY"))
                    continue;
                if (tag == QLatin1String("HEADER")) {
                    if (op.page > 1) {
                        // Stops with li on the <BODY> line, and the loop's own increment then
                        // steps past it. Without a <BODY> line the script ends here.
                        while (li + 1 < count && lines[li + 1] != QLatin1String("<BODY>"))
                            ++li;
                        ++li;
                    }
                    continue;
                }
                if (tag == QLatin1String("FOOTER")) {
                    if (op.lastpage == op.page)
                        continue;
                    // On any page but the last, the footer and everything after it is dropped.
                    break;
                }
                line = line.left(gt + 1);
            }
        }
        line.replace(QLatin1String("%SRC"), op.src);
        // The label keeps its "#" and waits for the next row written; a second label line before
        // that replaces it.
        if (line.startsWith(QLatin1Char('#'))) {
            label = line.left(1279);
            continue;
        }
        if (line.left(4).compare(QLatin1String("PAGE"), Qt::CaseInsensitive) == 0) {
            const int n = Utild::dval(field2(line)).toInt();
            if (n != op.page) {
                // Skips the block of another page. The next line containing PAGE ends it and is
                // itself consumed, as the loop increments once more.
                while (li + 1 < count && !lines[li + 1].contains(QLatin1String("PAGE")))
                    ++li;
                ++li;
            }
            continue;
        }
        if (line.startsWith(QLatin1Char('R')) || line.startsWith(QLatin1Char('C'))) {
            // The first prefix that fits wins, so ROWCLEARFORM has to stand before ROWCLEAR. A
            // search key must not begin with one of these words, or it runs as a command.
            static const char* const commands[] = {"ROWCLEARFORM", "ROWCLEAR", "ROWINS", "ROWDEL",
                                                   "COLINS",       "COLDEL",   "CALC",   "CLEAR"};
            QString cmd;
            for (const char* c : commands)
                if (line.startsWith(QLatin1String(c), Qt::CaseInsensitive)) {
                    cmd = QLatin1String(c);
                    break;
                }
            if (!cmd.isEmpty()) {
                int r1 = 0, r2 = 0;
                gridRowRange(form, field2(line), r1, r2);
                if (cmd == QLatin1String("CALC")) {
                    if (calc)
                        SheetCalc::calcrow(calc, &view, p);
                } else if (cmd == QLatin1String("CLEAR")) {
                    // Clears below the heading and restarts output at row 1. The next row written
                    // then shrinks the target to two rows through startRow.
                    if (dst->RowCount() > 1)
                        Dgridlib::gridRowClear(dst, 1, dst->RowCount() - 1);
                    p = 1;
                } else if (cmd == QLatin1String("ROWCLEARFORM")) {
                    if (r2 > r1)
                        Dgridlib::gridRowClear(form, r1, r2 - r1);
                } else if (cmd == QLatin1String("ROWCLEAR")) {
                    if (r2 > r1)
                        Dgridlib::gridRowClear(dst, r1, r2 - r1);
                } else if (cmd == QLatin1String("ROWINS")) {
                    // The formula for a cell sits at the same position in form, so both grids must
                    // shift together or formulas would end up beside the wrong cells.
                    if (r2 > r1) {
                        Dgridlib::gridRowInsert(dst, r1, r2 - r1);
                        Dgridlib::gridRowInsert(form, r1, r2 - r1);
                    }
                    p = dst->RowCount() - 1;
                } else if (cmd == QLatin1String("ROWDEL")) {
                    if (r2 > r1) {
                        Dgridlib::gridRowDelete(dst, r1, r2 - r1);
                        Dgridlib::gridRowDelete(form, r1, r2 - r1);
                    }
                    p = dst->RowCount();
                } else if (cmd == QLatin1String("COLINS")) {
                    if (r2 > r1) {
                        Dgridlib::gridColInsert(dst, r1, r2 - r1);
                        Dgridlib::gridColInsert(form, r1, r2 - r1);
                    }
                    p = dst->RowCount() - 1;
                } else {
                    if (r2 > r1) {
                        Dgridlib::gridColDelete(dst, r1, r2 - r1);
                        Dgridlib::gridColDelete(form, r1, r2 - r1);
                    }
                    p = dst->RowCount();
                }
                continue;
            }
        }

        // ordinary line: key part, then an optional quoted text
        QString keyPart = line, txt;
        bool hasText = false;
        const int q = line.indexOf(QLatin1Char('"'));
        if (q >= 0) {
            hasText = true;
            txt = Utild::d_undquotedstr(line.mid(q)).left(1023);
            keyPart = line.left(q);
        }
        int rows = 0; // the count: found rows plus the header
        bool bracket = false;
        if (!keyPart.isEmpty()) {
            int N = 0;
            // "[key]N" fixes the number of rows written: "[A1]3" gives the key A1 and N = 3, while
            // "[]" selects the whole source.
            if (keyPart.startsWith(QLatin1Char('[')) && keyPart.contains(QLatin1Char(']'))) {
                bracket = true;
                const int close = keyPart.indexOf(QLatin1Char(']'));
                N = Utild::dval(keyPart.mid(close + 1)).toInt();
                keyPart = keyPart.mid(1, close - 1);
                if (keyPart.isEmpty() && hasText)
                    ++result;
            }
            if (!keyPart.isEmpty() || !bracket) {
                copyAllCells(src, found.get());
                const QStringList terms = keyPart.split(QLatin1Char(' '));
                TStringGrid* a = work1.get();
                TStringGrid* b = work2.get();
                // Term k is tested against source column k + 1, and each pass narrows what the
                // previous one left. "A1 * B" asks for A1 in column 1 and B in column 3.
                for (int k = 0; k < terms.size(); ++k) {
                    filterRows(found.get(), a, k + 1, terms[k].left(1023));
                    copyAllCells(a, found.get());
                    std::swap(a, b);
                }
            } else {
                copyAllCells(src, found.get());
            }
            rows = found->RowCount();
            // The returned count takes in just the rows with text in both columns 1 and 2, and
            // ignores N, so it can differ from the number of rows written.
            for (int r = 1; r < found->RowCount(); ++r)
                if (!found->Cells(1, r).isEmpty() && !found->Cells(2, r).isEmpty())
                    ++result;
            // Without N, one row is written if anything matched. With N, exactly N rows are: for
            // "[A1]3" and two matches, found has 3 rows, rows becomes 4, and the third row written
            // is blank.
            if (bracket) {
                if (N == 0 && rows > 1)
                    rows = 2;
                else if (N > 0)
                    rows = N + 1;
            }
        }
        const bool emptyKey = keyPart.isEmpty();
        if (!hasText) {
            // A blank line does nothing, whereas "[]" goes on and copies source rows.
            if (emptyKey && !bracket)
                continue;
            for (int k = 1; k < rows; ++k) {
                startRow();
                for (int j = 1; j <= lastMapped; ++j) {
                    const int s = map[std::size_t(j)];
                    const bool have = k < found->RowCount() && s >= 0;
                    dst->SetCells(j, p, have ? found->Cells(s, k) : QString());
                    form->SetCells(j, p, QString());
                }
                // endRow is not used here: the row's mapped formula cells were just emptied, so it
                // is not recalculated.
                ++p;
                label.clear();
            }
            continue;
        }
        if (!emptyKey && (rows <= 1 || txt.isEmpty()))
            continue;
        // A text without a key is written once. If no brackets were given either, found still
        // holds the rows of the previous key line, and "%s" reads from those.
        if (emptyKey)
            rows = 2;
        // Tests the key as written, so "[]" before the text allows a sum over the whole source,
        // while a text standing alone does not get one.
        const bool summed = !line.left(q).isEmpty();
        for (int k = 1; k < rows; ++k) {
            startRow();
            for (int j = 1; j <= lastMapped; ++j) {
                const int s = map[std::size_t(j)];
                QString field = Utild::d_col(txt, j - 1);
                QString fmt;
                const int bars = field.indexOf(QLatin1String("||"));
                if (bars >= 0) {
                    // The bars stay in the format: "12||0.0" splits into the field "12" and the
                    // format "||0.0".
                    fmt = field.mid(bars).left(255);
                    field = field.left(bars);
                }
                if (field.contains(QLatin1String("%s"))) {
                    const QString v = s >= 0 && k < found->RowCount() ? found->Cells(s, k) : QString();
                    // Just the first "%s" is replaced, and "@TXT" then overrides a format given
                    // after the bars.
                    field.replace(field.indexOf(QLatin1String("%s")), 2, v);
                    fmt = QStringLiteral("@TXT");
                }
                dst->SetCells(j, p, field);
                if (!fmt.isEmpty())
                    if (TCellInfo* ci = dst->CellInfoCreate(j, p))
                        ci->cformat = fmt;
                // The total covers all rows in found, whatever N allows, so "[A1]" with a "%SUM"
                // text writes one row that sums every match. With a total of 15, "%SUM*2" becomes
                // "15.0000*2" before it is evaluated. The result is stored as a value, not as a
                // live formula.
                if (field.contains(QLatin1String("%SUM")) && s >= 0 && summed) {
                    double S = 0;
                    for (int r = 0; r < found->RowCount(); ++r)
                        S += Utild::datof(found->Cells(s, r));
                    field.replace(field.indexOf(QLatin1String("%SUM")), 4, QString::asprintf("%.4f", S));
                    dst->SetCells(j, p, calcFloatToStr(Util::calcStr(field)));
                    form->SetCells(j, p, QStringLiteral("@TXT"));
                } else if (field.startsWith(QLatin1Char('='))) {
                    dst->SetCells(j, p, QString());
                    form->SetCells(j, p, field.mid(1));
                } else if (field.contains(QLatin1Char('%')) || Util::hasSheetRef(field)) {
                    dst->SetCells(j, p, QString());
                    form->SetCells(j, p, field);
                }
            }
            // Calculation waits until all columns are stored, so a formula can use cells to its
            // right.
            endRow();
        }
    }
    return result;
}

// The section's outcol replaces the caller's, even when it is empty. In that case the target takes
// over the source's headings, and the "format" entry has no effect.
int TFormCalc::gridFindCopy(TExGrid* dst, TExGrid* src, FORMCOPYOP op, const QStringList* form, TGridCalc* calc)
{
    if (!dst || !src)
        return 0;
    const QString cols = Util::getProfileString(op.section, QStringLiteral("outcol"), QString(), form);
    if (cols.isEmpty()) {
        dst->SetSize(src->ColCount(), std::max(dst->RowCount(), 1));
        for (int c = 0; c < src->ColCount(); ++c)
            dst->SetCells(c, 0, src->Cells(c, 0));
    }
    const QString key = Util::getProfileString(op.section, QStringLiteral("outrow"), QString(), form);
    const QString formats = Util::getProfileString(op.section, QStringLiteral("format"), QString(), form);
    // The formula grid must exist and be wide enough before its row 0 is filled below. It is
    // widened here but not narrowed.
    if (!dst->Form)
        dst->InitializeForm();
    const int n = cols.isEmpty() ? 0 : int(cols.split(QLatin1Char(',')).size());
    if (dst->Form->ColCount() < n + 1)
        dst->Form->SetColCount(n + 1);
    for (int i = 0; i < n; ++i)
        dst->Form->SetCells(i + 1, 0, getFormData(Utild::d_col(formats, i), form));
    // op is passed by value, so the caller's options stay unchanged.
    op.outcol = cols;
    return gridFindCopyRowKey(dst, src, op, key, calc);
}
